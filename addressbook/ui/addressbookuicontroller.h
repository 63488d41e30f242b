#pragma once

#include "abtreebinding.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QIcon>
#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class QListView;
class QStandardItem;
class QTreeView;
class QMyTreeView;
class TAbFragment;
class TAbIdStateAnswers;
class TAbStandardItemModel;
class TAbTreeRenames;
class TAddressBook;
class TConnection;
class TConnectionManager;
class TGroup;
class TListModelHelper;
class TMyItemsTreeSortFilterProxyModel;
class TMyXmlBase;
class TRowIndex;

// Binds the address books that the connection manager holds to the two
// trees of the main window: the groups tree (one root row per book, its
// folders below) and the items tree (the contents of the current folder,
// flat: the up row, the folders, the connections in fourteen columns). It
// owns the trees' models and sort proxies, keeps the current folder, refills
// both trees in place, keeps the icons of synchronised books current, decides
// which rows may be renamed, and offers the selection and fragment
// operations that the main window's actions, the main actions
// (TMainActions) and the item model use. The records and the books are the
// connection manager's: a rename or a drop in a tree is an operation of the
// manager, which the trees then follow.
//
// Both trees follow the manager: the changes of the tree's structure it
// announces (items inserted, removed, moved or changed) are applied row by
// row, a reset of a book or of all books refills the trees, and
// connectionViewUpdated redraws the connection's row. Refills are in place
// (TListModelHelper), so expansion, selection, current row and scroll
// position survive them.
//
// Rows are found by an index (TRowIndex) of the run-time id that every
// connection and group row keeps in RuntimeIdRole, so that redrawing one
// connection does not walk the tree.
//
// The controller is a front over three parts of its own, each in its
// files: the trees' binding to the books (TAbTreeBinding: filling, following
// the manager, the rows and the roots' icons), the renames
// (TAbTreeRenames) and the Internet-ID state checks' answers
// (TAbIdStateAnswers). It keeps the current folder and the navigation, the
// selection and fragments, the items tree's header, and wires the parts to
// the trees and the manager.
//
// One controller per main window (GlobalViewer::AddressBookUiController).
// GUI thread only; connectionViewUpdated from worker threads arrives queued.
class TAddressBookUiController : public QObject
{
    Q_OBJECT

public:
    // The MIME type of address-book fragments in drag and drop.
    static const QString MimeType; // "application/xvm.text.list"
    // The run-time id of the row's record, in the column-0 item of every
    // connection and group row (not of the up row).
    static constexpr int RuntimeIdRole = TAbTreeBinding::RuntimeIdRole;
    // A structure change naming more items than this refills the trees
    // instead of following them row by row.
    static constexpr int FollowItemLimit = TAbTreeBinding::FollowItemLimit;
    // The deepest folder level the groups tree shows (XVM_MAX_FOLDER_DEPTH;
    // a book's top-level folders are level 1). Deeper folders are opened
    // from the items tree.
    static const int MaxFolderDepth;
    // How long after a drop (or rows taken out by a view) both trees are
    // refilled.
    static constexpr int DropRefillMs = 500;

    // The list view is kept and not used; the two trees are the main
    // window's QMyTreeView (a plain QTreeView works, without editing hooks).
    TAddressBookUiController(TConnectionManager& manager, QListView& listView, QTreeView& itemsTree,
                             QTreeView& groupsTree);
    // Stores the current folder in the options (saved deferred).
    ~TAddressBookUiController() override;
    // The current folder and its book into the options, marked for their
    // next write.
    void storeCurrentGroup();
    // The process ends right after this controller: its destructor leaves
    // the trees' items to the end of the process instead of freeing them one
    // by one (see ProcessEnd), and takes only the trees' models away.
    void leaveItemsToProcessEnd() { fItemsLeftToProcessEnd = true; }

    // ---- navigation

    // The group whose contents the items tree shows; null when its id is
    // empty or names no group (roots included).
    TGroup* currentGroup();
    QString currentGroupId() const { return fCurrentGroupId; }
    // The book of the current group; empty or null when there is none.
    QString currentAddressBookId();
    TAddressBook* currentAddressBook();
    // Chooses the folder the items tree starts on: the one that was current
    // when the program last ended, else the main root; none while no book
    // is loaded. The constructor chooses it from the books loaded then.
    void chooseStartGroup();
    // For a controller made before the books are loaded: it shows nothing
    // until the next reset of the books (their load), which chooses the
    // start folder and shows it.
    void startWhenBooksLoaded();
    // Makes the group (or root) with the run-time id current, refills the
    // items tree and marks the group in the groups tree; false, changing
    // nothing, for an empty or unknown id.
    bool gotoGroup(const QString& groupId);

    // ---- refilling in place

    void syncGroupsTree();
    void syncItemsTree();
    // syncItemsTree, then syncGroupsTree, DropRefillMs from now; calls
    // before that run them once.
    void refillLater();
    bool refillPending() const { return fRefillTimer.isActive(); }
    // The groups of the book below the parent (a group's run-time id or the
    // book's id), under the parent item, at every depth.
    void fillGroupTree(TListModelHelper& helper, const QString& bookId, const QString& parentId,
                       QStandardItem* parentItem);
    // The same, for a parent item at the given folder level (0 for a root).
    void fillGroupTree(TListModelHelper& helper, const QString& bookId, const QString& parentId,
                       QStandardItem* parentItem, int parentLevel);
    // The root icons of synchronised books, by whether their server is
    // connected; every 3000 ms.
    void updateGroupTreeIcons();

    // ---- renaming

    // The trees' editing hooks: whether an editor may open for the index.
    // Refusals of synchronised or read-only items say why in a box.
    bool itemsEditingHandler(const QModelIndex& index, QAbstractItemView::EditTrigger trigger);
    bool groupsEditingHandler(const QModelIndex& index, QAbstractItemView::EditTrigger trigger);
    // Rename: inline editing of the tree's row to edit (rowToEdit) when it
    // holds what may be renamed there (a connection or a folder in the
    // items tree; a folder in the groups tree, while a book is current).
    // Nothing happens without such a row.
    void editSelectedItem();
    void editSelectedGroup();
    // Whether Rename and Delete have something to act on in that tree's
    // selection: the row to edit may be renamed, or the selection holds a
    // connection or folder (the groups tree: a folder). Read-only items
    // count: the action then says why it refuses them.
    bool canRenameSelected(bool groupsTree);
    bool canDeleteSelected(bool groupsTree);
    // A refused edit ("Address book error."): a warning box over the main
    // window that does not block.
    static void showRefusal(const QString& text);

    // ---- selection

    // Records of the items tree's selected rows, in the selection's order.
    QList<TConnection*> getSelectedConnections();
    QList<TGroup*> getSelectedGroups();
    // Groups of the groups tree's selected rows (roots included).
    QList<TGroup*> getSelectedGroupGroups();
    // Every connection of the items tree, in the order shown.
    QList<TConnection*> getConnections();
    void selectItemsObjects(QList<TMyXmlBase*>& objects);
    void selectGroupsObject(TMyXmlBase* object);
    // Selects the connection rows whose run-time id is listed.
    void selectConnections(const QList<QString>& ids);
    // The first column-0 index of the model, at any level, whose row holds
    // the record; invalid when none does.
    static QModelIndex getModelIndexByData(QAbstractItemModel& model, void* record);

    // The connections and ordinary folders of the indexes (column 0 only),
    // with everything below the folders, into the fragment.
    void fillFragment(const QList<QModelIndex>& indexes, TAbFragment& fragment);

    // ---- connection rows

    // The fourteen columns with their default widths and visibility, column
    // 13 right after column 10; the groups tree's one column.
    void initItemsTreeHeader();
    // The row's cells and state icon from the connection; a row of fewer
    // than fourteen items is left alone.
    void updateTreeItemData(QList<QStandardItem*>& items, TConnection& connection);
    void updateTreeItemIcon(QStandardItem& item, TConnection& connection);
    // Redraws the rows of the connections that the items tree shows.
    void updateConnectionItems(QList<TConnection*>& connections);
    void updateConnectionItem(TConnection& connection);
    void updateAllConnectionItems();

    // ---- the trees

    // Icons of the groups tree besides the icon library's.
    enum TTreeIcon { LocalBookIcon, SyncedBookIcon, OfflineBookIcon, OpenedFolderIcon, DamagedBookIcon };
    const QIcon& treeIcon(TTreeIcon icon) const;

    TConnectionManager& manager() { return fManager; }
    QListView& listView() { return fListView; }
    QTreeView& itemsTree() { return fItemsTree; }
    QTreeView& groupsTree() { return fGroupsTree; }
    TAbStandardItemModel& itemsModel() { return *fItemsModel; }
    TAbStandardItemModel& groupsModel() { return *fGroupsModel; }
    TMyItemsTreeSortFilterProxyModel& itemsProxy() { return *fItemsProxy; }
    TMyItemsTreeSortFilterProxyModel& groupsProxy() { return *fGroupsProxy; }

public slots:
    void groupsTreeCurrentRowChangedHandler(const QModelIndex& current, const QModelIndex& previous);
    // Connected, and do nothing.
    void itemsTreeSelectionChangedHandler(const QItemSelection& selected, const QItemSelection& deselected);
    void closeItemsEditorHandler(QWidget* editor, QAbstractItemDelegate::EndEditHint hint);
    // A finished Internet-ID state check (the sender): its answers applied to
    // the connections, the changed rows redrawn, the thread released.
    void checkIdStateThreadFinishedHandler();

private:
    void connectionViewUpdatedHandler(const QString& connectionId);

    TConnectionManager& fManager;
    QListView& fListView;
    QTreeView& fItemsTree;
    QTreeView& fGroupsTree;
    TAbStandardItemModel* fItemsModel = nullptr;
    TAbStandardItemModel* fGroupsModel = nullptr;
    TMyItemsTreeSortFilterProxyModel* fItemsProxy = nullptr;
    TMyItemsTreeSortFilterProxyModel* fGroupsProxy = nullptr;
    TRowIndex* fItemsIndex = nullptr;
    bool fItemsLeftToProcessEnd = false;
    TRowIndex* fGroupsIndex = nullptr;
    QString fCurrentGroupId;
    bool fWaitingForBooks = false;
    QTimer fIconTimer;
    QTimer fRefillTimer;
    std::unique_ptr<TAbTreeBinding> fBinding;
    std::unique_ptr<TAbTreeRenames> fRenames;
    std::unique_ptr<TAbIdStateAnswers> fIdStateAnswers;
};

namespace GlobalViewer {
// The main window's address-book controller; set by its constructor, null
// before and after.
extern TAddressBookUiController* AddressBookUiController;
} // namespace GlobalViewer
