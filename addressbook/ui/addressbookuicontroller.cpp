/*
 * Keeps the groups tree and the items tree in step with the connection manager's books and with
 * the group the person is in. Each tree shows a sorting proxy over its own item model, and rows
 * are tied to records by runtime id. Signals of the manager go to the binding, which fills and
 * updates the rows; choosing a group goes through gotoGroup, which stores its id, refills the
 * items tree and marks the group. Renaming is left to fRenames and the answers of id checks to
 * fIdStateAnswers, while selections are turned back into records here.
 */
#include "addressbookuicontroller.h"

#include "buildsettings.h"

#include "abidstateanswers.h"
#include "abstandarditemmodel.h"
#include "abtreerenames.h"
#include "abtreerows.h"
#include "connectioncolumns.h"
#include "itemssortproxymodel.h"
#include "listmodelhelper.h"
#include "mytreeview.h"
#include "processend.h"
#include "rowindex.h"

#include "addressbook/abfragment.h"
#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "options/opts.h"
#include "core/uiseam.h"
#include "session/checkidstate.h"
#include "session/connectionmanager.h"

#include <QHeaderView>
#include <QListView>
#include <QSet>
#include <QStandardItem>
#include <QTreeView>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

using namespace AbTreeRows;

const QString TAddressBookUiController::MimeType = QStringLiteral("application/xvm.text.list");
const int TAddressBookUiController::MaxFolderDepth = XVM_MAX_FOLDER_DEPTH;

namespace GlobalViewer {
TAddressBookUiController* AddressBookUiController = nullptr;
}

TAddressBookUiController::TAddressBookUiController(TConnectionManager& manager, QListView& listView,
                                                   QTreeView& itemsTree, QTreeView& groupsTree)
    : fManager(manager)
    , fListView(listView)
    , fItemsTree(itemsTree)
    , fGroupsTree(groupsTree)
{
    fItemsTree.setSelectionMode(QAbstractItemView::ExtendedSelection);

    // The models are children of the trees, so a tree would delete its model with itself; the
    // destructor has to settle their fate before that.
    fItemsModel = new TAbStandardItemModel(*this, false, &fItemsTree);
    fGroupsModel = new TAbStandardItemModel(*this, true, &fGroupsTree);
    // The groups tree has its one column before any row or sort.
    fGroupsModel->setColumnCount(1);
    fItemsIndex = new TRowIndex(*fItemsModel, RuntimeIdRole, this);
    fGroupsIndex = new TRowIndex(*fGroupsModel, RuntimeIdRole, this);

    const QAbstractItemView::EditTriggers triggers =
        QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed;
    fItemsTree.setEditTriggers(triggers);
    fGroupsTree.setEditTriggers(triggers);
    // The cast fails for a plain QTreeView, which then works without the hook. The hook captures
    // this, so the destructor must clear it.
    if (auto* tree = qobject_cast<QMyTreeView*>(&fItemsTree))
        tree->fEditHook = [this](const QModelIndex& index, QAbstractItemView::EditTrigger trigger) {
            return itemsEditingHandler(index, trigger);
        };
    if (auto* tree = qobject_cast<QMyTreeView*>(&fGroupsTree))
        tree->fEditHook = [this](const QModelIndex& index, QAbstractItemView::EditTrigger trigger) {
            return groupsEditingHandler(index, trigger);
        };

    fItemsProxy = new TMyItemsTreeSortFilterProxyModel(&fItemsTree);
    fItemsProxy->setSourceModel(fItemsModel);
    // The view sees only the proxy: an index taken from the tree must be mapped to the source
    // before it is used with fItemsModel.
    fItemsTree.setModel(fItemsProxy);
    fGroupsProxy = new TMyItemsTreeSortFilterProxyModel(&fGroupsTree);
    fGroupsProxy->setSourceModel(fGroupsModel);
    fGroupsTree.setModel(fGroupsProxy);
    // Sorting goes through the view's model, so this has to follow setModel.
    fGroupsTree.sortByColumn(0, Qt::AscendingOrder);

    // The parts: the binding fills and follows the models, the renames
    // answer the editing hooks above, the answers redraw through the binding.
    const TAbTreeBinding::TModels models{*fItemsModel, *fGroupsModel, *fItemsProxy,
                                         *fGroupsProxy, *fItemsIndex, *fGroupsIndex};
    fBinding = std::make_unique<TAbTreeBinding>(fManager, models, fCurrentGroupId);
    fRenames = std::make_unique<TAbTreeRenames>(fManager, fItemsTree, fGroupsTree,
                                                [this] { return currentAddressBook(); });
    // The binding is dereferenced here, so it must have been made before.
    fIdStateAnswers = std::make_unique<TAbIdStateAnswers>(fManager, *fBinding);

    // setModel gives a view a new selection model, so these connections must come after it; made
    // earlier, they would hang on an object the view no longer uses.
    connect(fItemsTree.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TAddressBookUiController::itemsTreeSelectionChangedHandler);
    connect(fGroupsTree.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TAddressBookUiController::groupsTreeCurrentRowChangedHandler);
    connect(fItemsTree.itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            &TAddressBookUiController::closeItemsEditorHandler);
    connect(&fManager, &TConnectionManager::connectionViewUpdated, this,
            &TAddressBookUiController::connectionViewUpdatedHandler);

    // The trees follow the changes of the books' structure.
    connect(&fManager, &TConnectionManager::itemsInserted, this,
            [this](const QString&, const QStringList& groups, const QStringList& connections) {
                fBinding->followItems(groups, connections);
            });
    connect(&fManager, &TConnectionManager::itemsRemoved, this,
            [this](const QString&, const QStringList& groups, const QStringList& connections) {
                fBinding->followItems(groups, connections);
            });
    connect(&fManager, &TConnectionManager::itemsMoved, this,
            [this](const QString&, const QString&, const QStringList& groups, const QStringList& connections) {
                fBinding->followItems(groups, connections);
            });
    connect(&fManager, &TConnectionManager::itemsChanged, this,
            [this](const QStringList& groups, const QStringList& connections) {
                fBinding->followItems(groups, connections);
            });
    connect(&fManager, &TConnectionManager::bookReset, this, [this](const QString&) { fBinding->refillBoth(); });
    connect(&fManager, &TConnectionManager::booksReset, this, [this] {
        // The exchange clears the flag while testing it, so only the first reset after
        // startWhenBooksLoaded() chooses a start group. Later resets just refill and leave the
        // current group id alone.
        if (!std::exchange(fWaitingForBooks, false)) {
            fBinding->refillBoth();
            return;
        }
        chooseStartGroup();
        syncGroupsTree();
        // gotoGroup fills the items tree itself when it finds the group. When it does not, for
        // instance with an empty id, the tree still has to be refilled here.
        if (!gotoGroup(fCurrentGroupId))
            syncItemsTree();
    });

    // Only the id of the group is chosen at this point; this call fills neither tree.
    chooseStartGroup();

    fIconTimer.setInterval(UiSeam::pauseMs(UiSeam::TPause::AddressBookIcons));
    connect(&fIconTimer, &QTimer::timeout, this, &TAddressBookUiController::updateGroupTreeIcons);
    fIconTimer.start();

    fRefillTimer.setSingleShot(true);
    fRefillTimer.setInterval(DropRefillMs);
    connect(&fRefillTimer, &QTimer::timeout, this, [this] {
        syncItemsTree();
        syncGroupsTree();
    });
}

void TAddressBookUiController::storeCurrentGroup()
{
    if (TOpts* opts = GlobalViewer::Opt) {
        TMyXmlLocker locker(opts);
        // With no current group the options keep the group saved before, and nothing is written.
        if (TGroup* group = currentGroup()) {
            opts->last_xml_group_id = group->fXmlId;
            opts->last_address_book_id = group->ab_id;
            opts->save(false);
        }
    }
}

TAddressBookUiController::~TAddressBookUiController()
{
    // This must come first: it looks the current group up through the manager and needs the
    // controller still whole.
    storeCurrentGroup();
    // The trees may outlive the controller (the main window's widgets go
    // after it): nothing of theirs, nor the manager, may call back into it,
    // also not while their models are taken away here.
    fManager.disconnect(this);
    for (QTreeView* tree : {&fItemsTree, &fGroupsTree}) {
        tree->disconnect(this);
        if (QItemSelectionModel* selection = tree->selectionModel())
            selection->disconnect(this);
        if (QAbstractItemDelegate* delegate = tree->itemDelegate())
            delegate->disconnect(this);
        // The hook is a plain function object, so disconnect() does not reach it; left in place it
        // would call a destroyed controller.
        if (auto* my = qobject_cast<QMyTreeView*>(tree))
            my->fEditHook = nullptr;
    }
    fItemsModel->disconnect(this);
    fGroupsModel->disconnect(this);
    // The views let go of the proxies before these are deleted, and the proxies go before the
    // source models they read from.
    fItemsTree.setModel(nullptr);
    fGroupsTree.setModel(nullptr);
    delete fItemsProxy;
    delete fGroupsProxy;
    // The models are deleted unless fItemsLeftToProcessEnd is set and ProcessEnd::FreesEverything
    // is false. In that case they lose their parent, since the trees would otherwise delete them
    // as their children.
    if (fItemsLeftToProcessEnd && !ProcessEnd::FreesEverything) {
        // Nothing refers to the models any more; the trees no longer own
        // them, so nothing frees their items.
        fItemsModel->setParent(nullptr);
        fGroupsModel->setParent(nullptr);
    } else {
        delete fItemsModel;
        delete fGroupsModel;
    }
    // Another controller may have been put there in the meantime; its pointer must stay.
    if (GlobalViewer::AddressBookUiController == this)
        GlobalViewer::AddressBookUiController = nullptr;
}

// ---- navigation

void TAddressBookUiController::chooseStartGroup()
{
    // The group saved by storeCurrentGroup() comes first, then the main root. When neither exists
    // the id becomes empty, which currentGroup() reads as no group.
    TGroup* start = nullptr;
    if (TOpts* opts = GlobalViewer::Opt) {
        // The lock covers both ids, so the group id and the book id read here belong together.
        TMyXmlLocker locker(opts);
        start = fManager.getXmlGroupById(opts->last_xml_group_id, opts->last_address_book_id, true);
    }
    if (!start)
        start = fManager.mainRoot();
    fCurrentGroupId = start ? start->fRuntimeId : QString();
}

// Puts the choice of the start group off until the manager's next booksReset. Until then the empty
// id makes currentGroup() return null, so callers must cope with having no group.
void TAddressBookUiController::startWhenBooksLoaded()
{
    fWaitingForBooks = true;
    fCurrentGroupId.clear();
}

// The controller keeps the runtime id and not a pointer. A group that was removed or loaded again
// is therefore looked up afresh, and a missing one gives null instead of a stale pointer.
TGroup* TAddressBookUiController::currentGroup()
{
    if (fCurrentGroupId.isEmpty())
        return nullptr;
    return fManager.getGroupById(fCurrentGroupId, true);
}

QString TAddressBookUiController::currentAddressBookId()
{
    // The result is empty both when there is no current group and when its book is no longer in
    // the manager's list.
    const TGroup* group = currentGroup();
    if (!group)
        return QString();
    const TAddressBook* book = fManager.getAddressBookById(group->ab_id);
    return book ? book->id : QString();
}

TAddressBook* TAddressBookUiController::currentAddressBook()
{
    const QString id = currentAddressBookId();
    return id.isEmpty() ? nullptr : fManager.getAddressBookById(id);
}

// Makes a group current in both trees. An empty or unknown id returns false before anything
// changes, so the group chosen before stays current.
bool TAddressBookUiController::gotoGroup(const QString& groupId)
{
    if (groupId.isEmpty())
        return false;
    TGroup* group = fManager.getGroupById(groupId, true);
    if (!group)
        return false;
    // The id is stored before the refill, because the items tree is to show the new group's
    // content.
    fCurrentGroupId = groupId;
    syncItemsTree();
    selectGroupsObject(group);
    return true;
}

// ---- refilling

void TAddressBookUiController::syncGroupsTree()
{
    fBinding->syncGroupsTree();
}

void TAddressBookUiController::fillGroupTree(TListModelHelper& helper, const QString& bookId,
                                             const QString& parentId, QStandardItem* parentItem)
{
    // Counts the items above parentItem. A top-level item has no parent() and gives 0, as does a
    // null item; for book, folder, subfolder the subfolder gives 2.
    int level = 0;
    for (const QStandardItem* item = parentItem; item && item->parent(); item = item->parent())
        ++level;
    fillGroupTree(helper, bookId, parentId, parentItem, level);
}

void TAddressBookUiController::fillGroupTree(TListModelHelper& helper, const QString& bookId,
                                             const QString& parentId, QStandardItem* parentItem, int parentLevel)
{
    fBinding->fillGroupTree(helper, bookId, parentId, parentItem, parentLevel);
}

void TAddressBookUiController::syncItemsTree()
{
    fBinding->syncItemsTree();
}

void TAddressBookUiController::refillLater()
{
    // start() on a running timer begins the interval again, so several calls within DropRefillMs
    // end in a single refill of both trees.
    fRefillTimer.start();
}

void TAddressBookUiController::updateGroupTreeIcons()
{
    fBinding->updateGroupTreeIcons();
}

const QIcon& TAddressBookUiController::treeIcon(TTreeIcon icon) const
{
    const TAbTreeBinding::TIcons& icons = fBinding->icons();
    switch (icon) {
    case LocalBookIcon: return icons.localBook;
    case SyncedBookIcon: return icons.syncedBook;
    case OfflineBookIcon: return icons.offlineBook;
    case DamagedBookIcon: return icons.damagedBook;
    // This case leaves the switch for the return below, which also serves any value outside the
    // enum, so a reference is returned in every case.
    case OpenedFolderIcon: break;
    }
    return icons.openedFolder;
}

// ---- groups tree

void TAddressBookUiController::groupsTreeCurrentRowChangedHandler(const QModelIndex& current,
                                                                  const QModelIndex& previous)
{
    // The icon is set on the model's own item, so the proxy index is mapped to the source first.
    // mapToSource accepts only indexes of its own proxy, hence the model test; column 0 is the one
    // that carries the record.
    const auto sourceItem = [this](const QModelIndex& index) -> QStandardItem* {
        if (!index.isValid() || index.model() != fGroupsProxy)
            return nullptr;
        return fGroupsModel->itemFromIndex(fGroupsProxy->mapToSource(index.siblingAtColumn(0)));
    };
    // Only folders swap between a closed and an opened icon. The row being left gets the closed
    // one back; rows of other kinds keep the icon they have.
    if (TGroup* group = TGroup::toGroup(recordOf(previous.siblingAtColumn(0)));
        group && group->fKind == TGroup::KindFolder) {
        if (QStandardItem* item = sourceItem(previous))
            setIcon(*item, libraryIcon(TIconLib::IconFolder));
    }
    TGroup* group = TGroup::toGroup(recordOf(current.siblingAtColumn(0)));
    // There may be no current row, or one without a record. The current group then stays as it
    // was, and so does the items tree.
    if (!group)
        return;
    if (group->fKind == TGroup::KindFolder) {
        if (QStandardItem* item = sourceItem(current))
            setIcon(*item, fBinding->icons().openedFolder);
    }
    gotoGroup(group->fRuntimeId);
}

// ---- renaming

void TAddressBookUiController::showRefusal(const QString& text)
{
    TAbTreeRenames::showRefusal(text);
}

bool TAddressBookUiController::itemsEditingHandler(const QModelIndex& index, QAbstractItemView::EditTrigger trigger)
{
    return fRenames->itemsEditingHandler(index, trigger);
}

bool TAddressBookUiController::groupsEditingHandler(const QModelIndex& index, QAbstractItemView::EditTrigger trigger)
{
    return fRenames->groupsEditingHandler(index, trigger);
}

void TAddressBookUiController::editSelectedItem()
{
    fRenames->editSelectedItem();
}

void TAddressBookUiController::editSelectedGroup()
{
    fRenames->editSelectedGroup();
}

bool TAddressBookUiController::canRenameSelected(bool groupsTree)
{
    return fRenames->canRenameSelected(groupsTree);
}

bool TAddressBookUiController::canDeleteSelected(bool groupsTree)
{
    return fRenames->canDeleteSelected(groupsTree);
}

void TAddressBookUiController::itemsTreeSelectionChangedHandler(const QItemSelection&, const QItemSelection&) {}

void TAddressBookUiController::closeItemsEditorHandler(QWidget*, QAbstractItemDelegate::EndEditHint) {}

// ---- selection

QList<TConnection*> TAddressBookUiController::getSelectedConnections()
{
    return selectedRecords<TConnection>(fItemsTree, [](void* p) { return TConnection::toConnection(p); });
}

QList<TGroup*> TAddressBookUiController::getSelectedGroups()
{
    return selectedRecords<TGroup>(fItemsTree, [](void* p) { return TGroup::toGroup(p); });
}

// Reads the groups tree, while getSelectedGroups() reads the items tree.
QList<TGroup*> TAddressBookUiController::getSelectedGroupGroups()
{
    return selectedRecords<TGroup>(fGroupsTree, [](void* p) { return TGroup::toGroup(p); });
}

QList<TConnection*> TAddressBookUiController::getConnections()
{
    QList<TConnection*> connections;
    QAbstractItemModel* model = fItemsTree.model();
    if (!model)
        return connections;
    // The view's model is the proxy, so the connections come in the order shown. Only top-level
    // rows are visited.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (TConnection* connection = TConnection::toConnection(recordOf(model->index(row, 0))))
            connections.append(connection);
    }
    return connections;
}

// Returns the first row that holds the record, or an invalid index when there is none. The index
// belongs to the model passed in, so a caller that needs an index for a view must pass that view's
// own model.
QModelIndex TAddressBookUiController::getModelIndexByData(QAbstractItemModel& model, void* record)
{
    if (!record)
        return QModelIndex();
    // Every row at every level in column 0, parents before their children.
    std::vector<QModelIndex> pending{QModelIndex()};
    while (!pending.empty()) {
        const QModelIndex parent = pending.back();
        pending.pop_back();
        if (parent.isValid() && recordOf(parent) == record)
            return parent;
        // The last index pushed is taken out first, so rows go in backwards: with three rows 2, 1,
        // 0 are pushed and row 0 is visited next, together with its children, before row 1.
        for (int row = model.rowCount(parent) - 1; row >= 0; --row)
            pending.push_back(model.index(row, 0, parent));
    }
    return QModelIndex();
}

// Replaces the selection in the items tree with the rows of the given records. Records without a
// row are skipped, and the first one that has a row also becomes the current row.
void TAddressBookUiController::selectItemsObjects(QList<TMyXmlBase*>& objects)
{
    QItemSelectionModel* selection = fItemsTree.selectionModel();
    QAbstractItemModel* model = fItemsTree.model();
    if (!selection || !model)
        return;
    selection->clearSelection();
    // The rows of the records, found in one walk of the tree.
    QHash<void*, QModelIndex> rows;
    // An invalid index marks a record as not found yet; the walk below replaces it.
    for (TMyXmlBase* object : objects)
        rows.insert(object, QModelIndex());
    std::vector<QModelIndex> pending{QModelIndex()};
    while (!pending.empty()) {
        const QModelIndex parent = pending.back();
        pending.pop_back();
        if (parent.isValid()) {
            const auto found = rows.find(recordOf(parent));
            // A record that appears in more than one row keeps the first row met, the uppermost
            // one.
            if (found != rows.end() && !found->isValid())
                *found = parent;
        }
        for (int row = model->rowCount(parent) - 1; row >= 0; --row)
            pending.push_back(model->index(row, 0, parent));
    }
    bool first = true;
    for (TMyXmlBase* object : objects) {
        const QModelIndex index = rows.value(object);
        if (!index.isValid())
            continue;
        // Each row joins the selection (with Qt's Current flag every row
        // would replace the one before).
        selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        fItemsTree.scrollTo(index, QAbstractItemView::EnsureVisible);
        if (first) {
            // NoUpdate moves the current index without touching the selection built so far.
            // "First" follows the order of the objects passed in, not that of the rows.
            selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            first = false;
        }
    }
}

void TAddressBookUiController::selectGroupsObject(TMyXmlBase* object)
{
    if (!object)
        return;
    QItemSelectionModel* selection = fGroupsTree.selectionModel();
    QAbstractItemModel* model = fGroupsTree.model();
    if (!selection || !model)
        return;
    const QModelIndex index = getModelIndexByData(*model, object);
    if (!index.isValid())
        return;
    // select() leaves the current index alone, so currentRowChanged is not emitted and the handler
    // does not enter gotoGroup() a second time for the same group.
    selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fGroupsTree.scrollTo(index);
    fGroupsTree.expand(index);
}

// Selects top-level rows of the items tree by runtime id. Ids without a row are ignored, and
// unlike selectItemsObjects() this neither scrolls nor sets the current row.
void TAddressBookUiController::selectConnections(const QList<QString>& ids)
{
    QItemSelectionModel* selection = fItemsTree.selectionModel();
    QAbstractItemModel* model = fItemsTree.model();
    if (!selection || !model)
        return;
    selection->clearSelection();
    // The set keeps the test per row cheap and makes repeated ids harmless.
    const QSet<QString> wanted(ids.cbegin(), ids.cend());
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const TConnection* connection = TConnection::toConnection(recordOf(index));
        if (connection && wanted.contains(connection->fRuntimeId))
            selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void TAddressBookUiController::fillFragment(const QList<QModelIndex>& indexes, TAbFragment& fragment)
{
    QList<TConnection*> connections;
    QList<TGroup*> groups;
    for (const QModelIndex& index : indexes) {
        // A selected row brings one index for each of its columns. Without this test a row with
        // three selected columns would put its record into the fragment three times.
        if (index.column() != 0)
            continue;
        void* record = recordOf(index);
        // Groups other than folders and rows without a record are left out, so a selected book
        // root adds nothing to the fragment.
        if (TConnection* connection = TConnection::toConnection(record))
            connections.append(connection);
        else if (TGroup* group = TGroup::toGroup(record); group && group->fKind == TGroup::KindFolder)
            groups.append(group);
    }
    fManager.fillFragment(connections, groups, fragment, false);
}

// ---- connection rows

void TAddressBookUiController::initItemsTreeHeader()
{
    using namespace ConnectionColumns;
    QHeaderView* header = fItemsTree.header();
    // Columns hidden by an earlier call are shown again first, so the result depends only on the
    // column table and not on what was hidden before.
    for (int column = 0; column < fItemsModel->columnCount(); ++column)
        header->setSectionHidden(column, false);
    // The header has a section only for a column the model has, so the count is set before any
    // section is sized, hidden or moved.
    fItemsModel->setColumnCount(Count);
    for (int column = 0; column < Count; ++column)
        fItemsModel->setHeaderData(column, Qt::Horizontal, title(column), Qt::EditRole);
    static constexpr std::array<int, Count> order = {Title,  Ping,     Host,   LastIp,         InternetId,
                                                     Version, User,    SortOrder, ConnectionType, Status,
                                                     UpdateRequired, Comment, AutoLogon, Os};
    // The default widths are a minimum: a column is as wide as its title
    // (with room for the sort arrow) and the fixed texts of its cells need in
    // the language shown.
    header->setSortIndicatorShown(true);
    for (const int column : order) {
        const TColumnInfo& info = columnInfos()[size_t(column)];
        header->resizeSection(column, std::max(info.width, textWidth(fItemsTree, column)));
        if (!info.shown)
            header->setSectionHidden(column, true);
    }
    // moveSection works with places on the screen. With Version at place 4 and Os at 13, Os goes
    // to 5 and the columns from 5 to 12 shift one to the right. On a second call Os is already
    // there and nothing moves.
    header->moveSection(header->visualIndex(Os), header->visualIndex(Version) + 1);
    header->setSectionsClickable(true);
    fGroupsModel->setColumnCount(1);
    fGroupsModel->setHorizontalHeaderLabels({QStringLiteral("Title")});
}

void TAddressBookUiController::updateTreeItemIcon(QStandardItem& item, TConnection& connection)
{
    fBinding->updateTreeItemIcon(item, connection);
}

void TAddressBookUiController::updateTreeItemData(QList<QStandardItem*>& items, TConnection& connection)
{
    fBinding->updateTreeItemData(items, connection);
}

void TAddressBookUiController::updateConnectionItems(QList<TConnection*>& connections)
{
    fBinding->updateConnectionItems(connections);
}

void TAddressBookUiController::updateConnectionItem(TConnection& connection)
{
    // updateConnectionItems takes a non-const reference, so the list of one needs a name of its
    // own.
    QList<TConnection*> one{&connection};
    updateConnectionItems(one);
}

void TAddressBookUiController::updateAllConnectionItems()
{
    QList<TConnection*> all = fManager.allConnections();
    updateConnectionItems(all);
}

// The signal names a connection by its runtime id, the same key by which fItemsIndex finds rows.
void TAddressBookUiController::connectionViewUpdatedHandler(const QString& connectionId)
{
    // Connections the items tree does not show are not looked up at all.
    if (!fItemsIndex->first(connectionId))
        return;
    // A row with this id does not prove that the manager still has the connection, so a null
    // result is passed over.
    if (TConnection* connection = fManager.getConnectionById(connectionId))
        updateConnectionItem(*connection);
}

void TAddressBookUiController::checkIdStateThreadFinishedHandler()
{
    // sender() is set only while a signal is being delivered to this object. Called directly, or
    // by a sender of another class, the handler does nothing.
    if (auto* thread = qobject_cast<TCheckIDStateThread*>(sender()))
        fIdStateAnswers->threadFinished(*thread);
}
