#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

class QStandardItem;
class TAbStandardItemModel;
class TAddressBook;
class TConnection;
class TConnectionManager;
class TGroup;
class TListModelHelper;
class TMyItemsTreeSortFilterProxyModel;
class TRowIndex;

// The trees' binding to the books, a part of TAddressBookUiController: fills
// the groups tree (one root row per book, its folders below) and the items
// tree (the up row, the folders and the connections of the folder shown) in
// place from the connection manager, follows the changes of the tree's
// structure the manager announces row by row, writes the rows of groups and
// connections, and keeps the icons of the books' roots current.
//
// Which folder is current is the controller's: the binding reads it (the
// id it is given lives as long as the binding) and remembers the folder it
// last filled the items tree with. The models, proxies and row indexes are
// the controller's too. GUI thread only.
class TAbTreeBinding
{
public:
    // The run-time id of the row's record, in the column-0 item of every
    // connection and group row (not of the up row).
    static constexpr int RuntimeIdRole = Qt::UserRole + 30;
    // A structure change naming more items than this refills the trees
    // instead of following them row by row.
    static constexpr int FollowItemLimit = 256;
    // The deepest folder level the groups tree shows (XVM_MAX_FOLDER_DEPTH;
    // a book's top-level folders are level 1).
    static const int MaxFolderDepth;

    // Icons of the groups tree besides the icon library's.
    struct TIcons
    {
        QIcon localBook;
        QIcon syncedBook;
        QIcon offlineBook;
        QIcon openedFolder;
        QIcon damagedBook;
    };

    struct TModels
    {
        TAbStandardItemModel& items;
        TAbStandardItemModel& groups;
        TMyItemsTreeSortFilterProxyModel& itemsProxy;
        TMyItemsTreeSortFilterProxyModel& groupsProxy;
        TRowIndex& itemsIndex;
        TRowIndex& groupsIndex;
    };

    TAbTreeBinding(TConnectionManager& manager, const TModels& models, const QString& currentGroupId);

    void syncGroupsTree();
    void syncItemsTree();
    void refillBoth();
    // The groups of the book below the parent (a group's run-time id or the
    // book's id), under the parent item at the given folder level (0 for a
    // root), at every depth down to MaxFolderDepth.
    void fillGroupTree(TListModelHelper& helper, const QString& bookId, const QString& parentId,
                       QStandardItem* parentItem, int parentLevel);
    // The root icons of synchronised books, by whether their server is
    // connected.
    void updateGroupTreeIcons();

    // The manager's structure changes: the named groups and connections
    // placed, rewritten or removed in both trees; past FollowItemLimit, a
    // refill.
    void followItems(const QStringList& groupIds, const QStringList& connectionIds);

    // The row's cells and state icon from the connection; a row of fewer
    // than fourteen items is left alone.
    void updateTreeItemData(QList<QStandardItem*>& items, TConnection& connection);
    void updateTreeItemIcon(QStandardItem& item, TConnection& connection);
    // Redraws the rows of the connections that the items tree shows.
    void updateConnectionItems(const QList<TConnection*>& connections);

    const TIcons& icons() const { return fIcons; }

private:
    void followInGroupsTree(const QStringList& groupIds);
    void followInItemsTree(const QStringList& groupIds, const QStringList& connectionIds);

    // Rows of one record.
    void addConnectionRow(TListModelHelper& helper, TConnection& connection);
    void writeGroupRow(QStandardItem& item, TGroup& group, const QIcon& icon);
    const QIcon& folderIcon(const TGroup& group) const;
    QIcon rootIcon(TAddressBook& book);
    // A book whose file failed to load: its root row says so.
    void markDamagedRoot(QStandardItem& item, TAddressBook& book);
    // Removes the rows (and what lies below them), their records taken out
    // of them first.
    void removeRows(TAbStandardItemModel& model, const QList<QStandardItem*>& rows);

    TConnectionManager& fManager;
    TAbStandardItemModel& fItemsModel;
    TAbStandardItemModel& fGroupsModel;
    TMyItemsTreeSortFilterProxyModel& fItemsProxy;
    TMyItemsTreeSortFilterProxyModel& fGroupsProxy;
    TRowIndex& fItemsIndex;
    TRowIndex& fGroupsIndex;
    const QString& fCurrentGroupId;
    // The group the items tree shows: the current one, or the main root
    // while the current one does not exist.
    QString fShownGroupId;
    TIcons fIcons;
};
