#include "addressbookuicontroller.h"

#include "buildsettings.h"

#include "abstandarditemmodel.h"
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
#include "widgets/appglobals.h"
#include "widgets/iconlib.h"
#include "widgets/modal.h"
#include "core/uiseam.h"
#include "session/checkidstate.h"
#include "session/connectionmanager.h"

#include <QDir>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QSet>
#include <QStandardItem>
#include <QTreeView>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

const QString TAddressBookUiController::MimeType = QStringLiteral("application/xvm.text.list");
const int TAddressBookUiController::MaxFolderDepth = XVM_MAX_FOLDER_DEPTH;

namespace GlobalViewer {
TAddressBookUiController* AddressBookUiController = nullptr;
}

namespace {

QString uidOf(const QString& bookId, const QString& runtimeId)
{
    return bookId + QLatin1Char('_') + runtimeId;
}

QString upRowUid(const QString& groupId)
{
    return QStringLiteral("arrow_up_") + groupId;
}

bool isFolder(const TGroup* group)
{
    return group && group->fKind == TGroup::KindFolder;
}

void* recordOf(const QModelIndex& index)
{
    return index.data(TListModelHelper::ObjectRole).value<void*>();
}

void* recordOf(const QStandardItem& item)
{
    return item.data(TListModelHelper::ObjectRole).value<void*>();
}

// The records of a tree's selected rows of one kind, in the selection's
// order.
template <typename Record, typename Convert>
QList<Record*> selectedRecords(const QTreeView& tree, Convert convert)
{
    QList<Record*> records;
    if (const QItemSelectionModel* selection = tree.selectionModel()) {
        for (const QModelIndex& index : selection->selectedRows(0)) {
            if (Record* record = convert(recordOf(index)))
                records.append(record);
        }
    }
    return records;
}

// The records of the list with one of the run-time ids, the first listed of
// an id winning: one pass over the list, whatever the number of ids.
template <typename Record>
QHash<QString, Record*> listedById(const QList<Record*>& records, const QStringList& ids)
{
    const QSet<QString> wanted(ids.cbegin(), ids.cend());
    QHash<QString, Record*> found;
    for (Record* record : records) {
        if (wanted.contains(record->fRuntimeId) && !found.contains(record->fRuntimeId))
            found.insert(record->fRuntimeId, record);
    }
    return found;
}

// Icons compare by their cache key; setting an equal icon again would only
// announce a change.
void setIcon(QStandardItem& item, const QIcon& icon)
{
    if (item.icon().cacheKey() != icon.cacheKey())
        item.setIcon(icon);
}

// The items of the row of a column-0 item, in column order.
QList<QStandardItem*> rowItems(QStandardItemModel& model, QStandardItem& first)
{
    QStandardItem* parent = first.parent() ? first.parent() : model.invisibleRootItem();
    const int row = first.row();
    QList<QStandardItem*> items;
    items.reserve(parent->columnCount());
    for (int column = 0; column < parent->columnCount(); ++column)
        items.append(parent->child(row, column));
    return items;
}

} // namespace

TAddressBookUiController::TAddressBookUiController(TConnectionManager& manager, QListView& listView,
                                                   QTreeView& itemsTree, QTreeView& groupsTree)
    : fManager(manager)
    , fListView(listView)
    , fItemsTree(itemsTree)
    , fGroupsTree(groupsTree)
    , fCloudIcon(QStringLiteral(":/images/ab-cloud.svg"))
    , fCloudWarningIcon(QStringLiteral(":/images/ab-cloud_warning.svg"))
    , fBookIcon(QStringLiteral(":/images/filled-circle.svg"))
    , fOpenedFolderIcon(QStringLiteral(":/images/opened-folder.svg"))
{
    fDamagedBookIcon = QIcon(QStringLiteral(":/images/error-32.svg"));
    fItemsTree.setSelectionMode(QAbstractItemView::ExtendedSelection);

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
    fItemsTree.setModel(fItemsProxy);
    fGroupsProxy = new TMyItemsTreeSortFilterProxyModel(&fGroupsTree);
    fGroupsProxy->setSourceModel(fGroupsModel);
    fGroupsTree.setModel(fGroupsProxy);
    fGroupsTree.sortByColumn(0, Qt::AscendingOrder);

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
                followItems(groups, connections);
            });
    connect(&fManager, &TConnectionManager::itemsRemoved, this,
            [this](const QString&, const QStringList& groups, const QStringList& connections) {
                followItems(groups, connections);
            });
    connect(&fManager, &TConnectionManager::itemsMoved, this,
            [this](const QString&, const QString&, const QStringList& groups, const QStringList& connections) {
                followItems(groups, connections);
            });
    connect(&fManager, &TConnectionManager::itemsChanged, this,
            [this](const QStringList& groups, const QStringList& connections) { followItems(groups, connections); });
    connect(&fManager, &TConnectionManager::bookReset, this, [this](const QString&) { refillBoth(); });
    connect(&fManager, &TConnectionManager::booksReset, this, [this] {
        if (!std::exchange(fWaitingForBooks, false)) {
            refillBoth();
            return;
        }
        chooseStartGroup();
        syncGroupsTree();
        if (!gotoGroup(fCurrentGroupId))
            syncItemsTree();
    });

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
        if (TGroup* group = currentGroup()) {
            opts->last_xml_group_id = group->fXmlId;
            opts->last_address_book_id = group->ab_id;
            opts->save(false);
        }
    }
}

TAddressBookUiController::~TAddressBookUiController()
{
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
        if (auto* my = qobject_cast<QMyTreeView*>(tree))
            my->fEditHook = nullptr;
    }
    fItemsModel->disconnect(this);
    fGroupsModel->disconnect(this);
    fItemsTree.setModel(nullptr);
    fGroupsTree.setModel(nullptr);
    delete fItemsProxy;
    delete fGroupsProxy;
    if (fItemsLeftToProcessEnd && !ProcessEnd::FreesEverything) {
        // Nothing refers to the models any more; the trees no longer own
        // them, so nothing frees their items.
        fItemsModel->setParent(nullptr);
        fGroupsModel->setParent(nullptr);
    } else {
        delete fItemsModel;
        delete fGroupsModel;
    }
    if (GlobalViewer::AddressBookUiController == this)
        GlobalViewer::AddressBookUiController = nullptr;
}

// ---- navigation

void TAddressBookUiController::chooseStartGroup()
{
    TGroup* start = nullptr;
    if (TOpts* opts = GlobalViewer::Opt) {
        TMyXmlLocker locker(opts);
        start = fManager.getXmlGroupById(opts->last_xml_group_id, opts->last_address_book_id, true);
    }
    if (!start)
        start = fManager.mainRoot();
    fCurrentGroupId = start ? start->fRuntimeId : QString();
}

void TAddressBookUiController::startWhenBooksLoaded()
{
    fWaitingForBooks = true;
    fCurrentGroupId.clear();
}

TGroup* TAddressBookUiController::currentGroup()
{
    if (fCurrentGroupId.isEmpty())
        return nullptr;
    return fManager.getGroupById(fCurrentGroupId, true);
}

QString TAddressBookUiController::currentAddressBookId()
{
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

bool TAddressBookUiController::gotoGroup(const QString& groupId)
{
    if (groupId.isEmpty())
        return false;
    TGroup* group = fManager.getGroupById(groupId, true);
    if (!group)
        return false;
    fCurrentGroupId = groupId;
    syncItemsTree();
    selectGroupsObject(group);
    return true;
}

// ---- refilling

void TAddressBookUiController::syncGroupsTree()
{
    TListModelHelper helper(*fGroupsModel, fGroupsProxy);
    for (TGroup* root : fManager.getRoots()) {
        TAddressBook* book = fManager.getAddressBookById(root->ab_id);
        if (!book)
            continue;
        const QList<QStandardItem*> items = helper.addOrGetRow(uidOf(root->ab_id, root->fRuntimeId), root->caption,
                                                               root, nullptr);
        QStandardItem& first = *items.first();
        first.setData(root->fRuntimeId, RuntimeIdRole);
        setIcon(first, rootIcon(*book));
        markDamagedRoot(first, *book);
        first.setEditable(false);
        fillGroupTree(helper, book->id, book->id, &first, 0);
    }
    helper.clearRemovedItems();
}

void TAddressBookUiController::fillGroupTree(TListModelHelper& helper, const QString& bookId,
                                             const QString& parentId, QStandardItem* parentItem)
{
    int level = 0;
    for (const QStandardItem* item = parentItem; item && item->parent(); item = item->parent())
        ++level;
    fillGroupTree(helper, bookId, parentId, parentItem, level);
}

void TAddressBookUiController::fillGroupTree(TListModelHelper& helper, const QString& bookId,
                                             const QString& parentId, QStandardItem* parentItem, int parentLevel)
{
    // Every group of the book by its parent, in the manager's order.
    QHash<QString, QList<TGroup*>> byParent;
    fManager.enumGroups(
        [&](TGroup& group, int) {
            if (bookId.isEmpty() || group.ab_id == bookId)
                byParent[group.fParentId].append(&group);
            return true;
        },
        QString(), bookId, true);

    // Depth first without recursion, down to MaxFolderDepth: the depth of a
    // book's folders comes from its file or its server. A group is placed
    // once, even when damaged parent links would lead to it again.
    struct TFrame
    {
        const QList<TGroup*>* groups;
        qsizetype next;
        QStandardItem* item;
        int level; // of the groups in this frame
    };
    const auto children = [&](const QString& id) -> const QList<TGroup*>* {
        const auto found = byParent.constFind(id);
        return found == byParent.cend() ? nullptr : &*found;
    };
    const QList<TGroup*>* top = children(parentId);
    if (!top || parentLevel >= MaxFolderDepth)
        return;
    QSet<QString> placed{parentId};
    std::vector<TFrame> stack{{top, 0, parentItem, parentLevel + 1}};
    while (!stack.empty()) {
        TFrame& frame = stack.back();
        if (frame.next >= frame.groups->size()) {
            stack.pop_back();
            continue;
        }
        TGroup* group = frame.groups->at(frame.next++);
        QStandardItem* parent = frame.item;
        const int level = frame.level;
        if (placed.contains(group->fRuntimeId))
            continue;
        placed.insert(group->fRuntimeId);
        const QList<QStandardItem*> items =
            helper.addOrGetRow(uidOf(group->ab_id, group->fRuntimeId), group->caption, group, parent);
        QStandardItem& first = *items.first();
        first.setData(group->fRuntimeId, RuntimeIdRole);
        setIcon(first, folderIcon(*group));
        if (const QList<TGroup*>* below = children(group->fRuntimeId); below && level < MaxFolderDepth)
            stack.push_back({below, 0, &first, level + 1});
    }
}

void TAddressBookUiController::syncItemsTree()
{
    TGroup* group = fManager.getGroupById(fCurrentGroupId, true);
    if (!group)
        group = fManager.mainRoot();
    TListModelHelper helper(*fItemsModel, fItemsProxy);
    if (!group) {
        // No book is loaded: the rows of the last folder go, as their
        // records are no longer loaded.
        helper.clearRemovedItems();
        fShownGroupId.clear();
        return;
    }
    const QString groupId = group->fRuntimeId;
    const QString bookId = group->ab_id;
    const qint32 kind = group->fKind;

    QList<TGroup*> groups;
    fManager.enumGroups(
        [&](TGroup& child, int) {
            groups.append(&child);
            return true;
        },
        groupId, bookId, false);
    QList<TConnection*> connections;
    fManager.enumConnections(
        [&](TConnection& connection) {
            connections.append(&connection);
            return true;
        },
        groupId, bookId, false);

    if (!groupId.isEmpty() && kind == TGroup::KindFolder) {
        const QList<QStandardItem*> items =
            helper.addOrGetRow(upRowUid(groupId), QString(), &fManager.upMarkerGroup(), nullptr);
        items.first()->setEditable(false);
        setIcon(*items.first(), libraryIcon(TIconLib::IconArrowUp));
    }
    for (TGroup* child : std::as_const(groups)) {
        helper.addOrGetRow(uidOf(child->ab_id, child->fRuntimeId), child->caption, child, nullptr,
                           [&](QList<QStandardItem*>& items) {
                               items.first()->setData(child->fRuntimeId, RuntimeIdRole);
                               setIcon(*items.first(), libraryIcon(TIconLib::IconFolder));
                           });
    }
    for (TConnection* connection : std::as_const(connections))
        addConnectionRow(helper, *connection);
    helper.clearRemovedItems();
    fShownGroupId = groupId;
}

void TAddressBookUiController::refillLater()
{
    fRefillTimer.start();
}

void TAddressBookUiController::refillBoth()
{
    syncGroupsTree();
    syncItemsTree();
}

void TAddressBookUiController::updateGroupTreeIcons()
{
    const QList<TGroup*> roots = fManager.getRoots();
    QStandardItem* top = fGroupsModel->invisibleRootItem();
    for (int row = 0; row < top->rowCount(); ++row) {
        QStandardItem* item = top->child(row, 0);
        if (!item)
            continue;
        // Only rows that stand for one of the roots now loaded are read.
        const void* record = recordOf(*item);
        TGroup* root = nullptr;
        for (TGroup* candidate : roots) {
            if (static_cast<const void*>(candidate) == record) {
                root = candidate;
                break;
            }
        }
        if (!root || root->fKind != TGroup::KindRoot)
            continue;
        TAddressBook* book = fManager.getAddressBookById(root->ab_id);
        if (book && book->enable_online_sync)
            setIcon(*item, rootIcon(*book));
    }
}

void TAddressBookUiController::markDamagedRoot(QStandardItem& item, TAddressBook& book)
{
    const bool damaged = fManager.failedBookIds().contains(book.id);
    const QString tip =
        damaged ? tr("The file of this address book is damaged and was not loaded. It is kept aside unchanged: "
                     "the book stays empty and is not saved until its file can be read again.\n\nFile: %1")
                      .arg(QDir::toNativeSeparators(book.file_name))
                : QString();
    if (item.toolTip() != tip)
        item.setToolTip(tip);
}

QIcon TAddressBookUiController::rootIcon(TAddressBook& book)
{
    if (fManager.failedBookIds().contains(book.id))
        return fDamagedBookIcon;
    if (!book.enable_online_sync)
        return fBookIcon;
    return fManager.isBookConnected(book) ? fCloudIcon : fCloudWarningIcon;
}

const QIcon& TAddressBookUiController::treeIcon(TTreeIcon icon) const
{
    switch (icon) {
    case LocalBookIcon: return fBookIcon;
    case SyncedBookIcon: return fCloudIcon;
    case OfflineBookIcon: return fCloudWarningIcon;
    case DamagedBookIcon: return fDamagedBookIcon;
    case OpenedFolderIcon: break;
    }
    return fOpenedFolderIcon;
}

const QIcon& TAddressBookUiController::folderIcon(const TGroup& group) const
{
    return group.fRuntimeId == fCurrentGroupId ? fOpenedFolderIcon : libraryIcon(TIconLib::IconFolder);
}

const QIcon& TAddressBookUiController::libraryIcon(int name)
{
    static const QIcon none;
    return GlobalViewer::IconLib ? GlobalViewer::IconLib->getIcon(TIconLib::IconName(name)) : none;
}

void TAddressBookUiController::writeGroupRow(QStandardItem& item, TGroup& group, const QIcon& icon)
{
    item.setText(group.caption);
    item.setData(uidOf(group.ab_id, group.fRuntimeId), TListModelHelper::UidRole);
    item.setData(QVariant::fromValue(static_cast<void*>(&group)), TListModelHelper::ObjectRole);
    item.setData(group.fRuntimeId, RuntimeIdRole);
    setIcon(item, icon);
}

void TAddressBookUiController::removeRows(TAbStandardItemModel& model, const QList<QStandardItem*>& rows)
{
    if (rows.isEmpty())
        return;
    // Whatever looks at a row while it goes (the view moving its current
    // row) finds no record in it, nor below it.
    TListModelHelper::clearRecords(rows);
    TListModelHelper::removeItemRows(model, rows);
}

// ---- following the manager

void TAddressBookUiController::followItems(const QStringList& groupIds, const QStringList& connectionIds)
{
    if (groupIds.size() + connectionIds.size() > FollowItemLimit) {
        refillBoth();
        return;
    }
    followInGroupsTree(groupIds);
    followInItemsTree(groupIds, connectionIds);
}

void TAddressBookUiController::followInGroupsTree(const QStringList& groupIds)
{
    if (groupIds.isEmpty())
        return;
    const QHash<QString, TGroup*> live = listedById(fManager.allGroups(), groupIds);
    // The row a group belongs under: the row of its parent (a folder of its
    // book or its book's root), recognised by its uid without reading its
    // record.
    const auto parentRow = [&](const TGroup& group) -> QStandardItem* {
        if (group.ab_id.isEmpty())
            return nullptr;
        const QString parentUid = uidOf(group.ab_id, group.fParentId);
        for (QStandardItem* item : fGroupsIndex->items(group.fParentId)) {
            if (item->data(TListModelHelper::UidRole).toString() == parentUid)
                return item;
        }
        return nullptr;
    };

    QList<QStandardItem*> gone;
    QList<TGroup*> toPlace;
    QSet<QString> seen;
    for (const QString& id : groupIds) {
        if (seen.contains(id))
            continue;
        seen.insert(id);
        TGroup* group = live.value(id);
        QStandardItem* parent = group ? parentRow(*group) : nullptr;
        bool kept = false;
        for (QStandardItem* item : fGroupsIndex->items(id)) {
            if (parent && !kept && item->parent() == parent) {
                kept = true;
                writeGroupRow(*item, *group, folderIcon(*group));
            } else {
                gone.append(item);
            }
        }
        if (group && !kept)
            toPlace.append(group);
    }
    removeRows(*fGroupsModel, gone);

    // A group whose parent has no row yet comes with its parent's subtree
    // when that is placed, or is not shown.
    for (TGroup* group : std::as_const(toPlace)) {
        QStandardItem* parent = parentRow(*group);
        if (!parent)
            continue;
        int parentLevel = 0;
        for (const QStandardItem* item = parent; item->parent(); item = item->parent())
            ++parentLevel;
        if (parentLevel >= MaxFolderDepth)
            continue;
        bool placed = false;
        for (QStandardItem* item : fGroupsIndex->items(group->fRuntimeId))
            placed = placed || item->parent() == parent;
        if (placed)
            continue;
        TListModelHelper helper(*fGroupsModel, nullptr);
        const QList<QStandardItem*> items =
            helper.addOrGetRow(uidOf(group->ab_id, group->fRuntimeId), group->caption, group, parent);
        writeGroupRow(*items.first(), *group, folderIcon(*group));
        fillGroupTree(helper, group->ab_id, group->fRuntimeId, items.first(), parentLevel + 1);
    }
}

void TAddressBookUiController::followInItemsTree(const QStringList& groupIds, const QStringList& connectionIds)
{
    TGroup* shown = currentGroup();
    if (!shown)
        shown = fManager.mainRoot();
    if (!shown || shown->fRuntimeId != fShownGroupId) {
        // The folder shown went, or another one is to be shown.
        syncItemsTree();
        return;
    }
    const QString shownId = shown->fRuntimeId;
    const QString bookId = shown->ab_id;
    const auto belongsHere = [&](const QString& parentId, const QString& itemBookId) {
        return parentId == shownId && itemBookId == bookId;
    };

    const QHash<QString, TGroup*> liveGroups =
        groupIds.isEmpty() ? QHash<QString, TGroup*>() : listedById(fManager.allGroups(), groupIds);
    const QHash<QString, TConnection*> liveConnections =
        connectionIds.isEmpty() ? QHash<QString, TConnection*>()
                                : listedById(fManager.allConnections(), connectionIds);

    QList<QStandardItem*> gone;
    QList<TGroup*> newGroups;
    QList<TConnection*> newConnections;
    QSet<QString> seen;
    for (const QString& id : groupIds) {
        if (seen.contains(id))
            continue;
        seen.insert(id);
        TGroup* group = liveGroups.value(id);
        const bool wanted = group && belongsHere(group->fParentId, group->ab_id);
        bool kept = false;
        for (QStandardItem* item : fItemsIndex->items(id)) {
            if (wanted && !kept && !item->parent()) {
                kept = true;
                writeGroupRow(*item, *group, libraryIcon(TIconLib::IconFolder));
            } else {
                gone.append(item);
            }
        }
        if (wanted && !kept)
            newGroups.append(group);
    }
    for (const QString& id : connectionIds) {
        if (seen.contains(id))
            continue;
        seen.insert(id);
        TConnection* connection = liveConnections.value(id);
        QString parentId;
        QString itemBookId;
        QString caption;
        if (connection) {
            TMyXmlLocker locker(connection);
            parentId = connection->fParentId;
            itemBookId = connection->ab_id;
            caption = connection->Caption;
        }
        const bool wanted = connection && belongsHere(parentId, itemBookId);
        bool kept = false;
        for (QStandardItem* item : fItemsIndex->items(id)) {
            if (wanted && !kept && !item->parent()) {
                kept = true;
                item->setData(uidOf(itemBookId, id), TListModelHelper::UidRole);
                item->setData(QVariant::fromValue(static_cast<void*>(connection)), TListModelHelper::ObjectRole);
                QList<QStandardItem*> items = rowItems(*fItemsModel, *item);
                updateTreeItemData(items, *connection);
            } else {
                gone.append(item);
            }
        }
        if (wanted && !kept)
            newConnections.append(connection);
    }
    removeRows(*fItemsModel, gone);
    if (newGroups.isEmpty() && newConnections.isEmpty())
        return;

    // New rows join the sorted view one by one (the proxy stays sorting).
    TListModelHelper helper(*fItemsModel, nullptr);
    for (TGroup* group : std::as_const(newGroups)) {
        const QList<QStandardItem*> items =
            helper.addOrGetRow(uidOf(group->ab_id, group->fRuntimeId), group->caption, group, nullptr);
        writeGroupRow(*items.first(), *group, libraryIcon(TIconLib::IconFolder));
    }
    for (TConnection* connection : std::as_const(newConnections))
        addConnectionRow(helper, *connection);
}

void TAddressBookUiController::addConnectionRow(TListModelHelper& helper, TConnection& connection)
{
    QString caption;
    {
        TMyXmlLocker locker(&connection);
        caption = connection.Caption;
    }
    helper.addOrGetRow(uidOf(connection.ab_id, connection.fRuntimeId), caption, &connection, nullptr,
                       [&](QList<QStandardItem*>& items) {
                           items.first()->setData(connection.fRuntimeId, RuntimeIdRole);
                           updateTreeItemData(items, connection);
                       });
}

// ---- groups tree

void TAddressBookUiController::groupsTreeCurrentRowChangedHandler(const QModelIndex& current,
                                                                  const QModelIndex& previous)
{
    const auto sourceItem = [this](const QModelIndex& index) -> QStandardItem* {
        if (!index.isValid() || index.model() != fGroupsProxy)
            return nullptr;
        return fGroupsModel->itemFromIndex(fGroupsProxy->mapToSource(index.siblingAtColumn(0)));
    };
    if (TGroup* group = TGroup::toGroup(recordOf(previous.siblingAtColumn(0)));
        group && group->fKind == TGroup::KindFolder) {
        if (QStandardItem* item = sourceItem(previous))
            setIcon(*item, libraryIcon(TIconLib::IconFolder));
    }
    TGroup* group = TGroup::toGroup(recordOf(current.siblingAtColumn(0)));
    if (!group)
        return;
    if (group->fKind == TGroup::KindFolder) {
        if (QStandardItem* item = sourceItem(current))
            setIcon(*item, fOpenedFolderIcon);
    }
    gotoGroup(group->fRuntimeId);
}

// ---- renaming

void TAddressBookUiController::showRefusal(const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QObject::tr("Address book error."), text, QMessageBox::Ok,
                                GlobalViewer::AppMainForm);
    box->setWindowModality(Qt::WindowModal);
    Modal::show(box);
}

bool TAddressBookUiController::itemsEditingHandler(const QModelIndex& index, QAbstractItemView::EditTrigger)
{
    if (index.column() != 0)
        return false;
    void* record = recordOf(index);
    TGroup* group = TGroup::toGroup(record);
    TConnection* connection = group ? nullptr : TConnection::toConnection(record);
    if (group && group->fKind != TGroup::KindFolder)
        return false;
    TAddressBook* book = currentAddressBook();
    if (!book)
        return false;
    if (book->enable_online_sync && !fManager.isBookConnected(*book)) {
        showRefusal(QObject::tr("Cannot perform action. The sync server is inaccessible or offline."));
        return false;
    }
    bool readOnly = false;
    if (group) {
        TMyXmlLocker locker(group);
        readOnly = group->fReadOnly;
    } else if (connection) {
        TMyXmlLocker locker(connection);
        readOnly = connection->fReadOnly;
    }
    if (readOnly) {
        showRefusal(QObject::tr("Access denied."));
        return false;
    }
    return group || connection;
}

bool TAddressBookUiController::groupsEditingHandler(const QModelIndex& index, QAbstractItemView::EditTrigger)
{
    if (index.column() != 0)
        return false;
    TGroup* group = TGroup::toGroup(recordOf(index));
    if (!group || group->fKind != TGroup::KindFolder)
        return false;
    TAddressBook* book = currentAddressBook();
    if (!book)
        return false;
    if (book->enable_online_sync) {
        if (!fManager.isBookConnected(group->ab_id)) {
            showRefusal(QObject::tr("Cannot perform action. The sync server is inaccessible or offline."));
            return false;
        }
        bool readOnly = false;
        {
            TMyXmlLocker locker(group);
            readOnly = group->fReadOnly;
        }
        if (readOnly) {
            showRefusal(QObject::tr("Access denied."));
            return false;
        }
    }
    return true;
}

QModelIndex TAddressBookUiController::rowToEdit(const QTreeView& tree)
{
    const QItemSelectionModel* selection = tree.selectionModel();
    if (!selection)
        return QModelIndex();
    const QModelIndex current = selection->currentIndex();
    if (current.isValid() && selection->isRowSelected(current.row(), current.parent()))
        return current.siblingAtColumn(0);
    const QModelIndexList rows = selection->selectedRows(0);
    return rows.isEmpty() ? QModelIndex() : rows.first();
}

bool TAddressBookUiController::renamesInItemsTree(const QModelIndex& row)
{
    void* record = recordOf(row);
    return TConnection::toConnection(record) || isFolder(TGroup::toGroup(record));
}

bool TAddressBookUiController::renamesInGroupsTree(const QModelIndex& row)
{
    return isFolder(TGroup::toGroup(recordOf(row))) && currentAddressBook();
}

void TAddressBookUiController::startEditing(QTreeView& tree, const QModelIndex& row)
{
    // The row becomes current in column 0, where its editor opens.
    tree.selectionModel()->setCurrentIndex(row, QItemSelectionModel::NoUpdate);
    tree.viewport()->update();
    if (auto* hooked = qobject_cast<QMyTreeView*>(&tree))
        hooked->edit(row);
    else if (row.flags().testFlag(Qt::ItemIsEditable))
        tree.edit(row);
}

void TAddressBookUiController::editSelectedItem()
{
    const QModelIndex row = rowToEdit(fItemsTree);
    if (renamesInItemsTree(row))
        startEditing(fItemsTree, row);
}

void TAddressBookUiController::editSelectedGroup()
{
    const QModelIndex row = rowToEdit(fGroupsTree);
    if (renamesInGroupsTree(row))
        startEditing(fGroupsTree, row);
}

bool TAddressBookUiController::canRenameSelected(bool groupsTree)
{
    return groupsTree ? renamesInGroupsTree(rowToEdit(fGroupsTree)) : renamesInItemsTree(rowToEdit(fItemsTree));
}

bool TAddressBookUiController::canDeleteSelected(bool groupsTree)
{
    const QItemSelectionModel* selection = (groupsTree ? fGroupsTree : fItemsTree).selectionModel();
    if (!selection)
        return false;
    // The first row that counts ends the look: a large selection is not
    // walked on every change.
    for (const QItemSelectionRange& range : selection->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            void* record = recordOf(range.model()->index(row, 0, range.parent()));
            if (isFolder(TGroup::toGroup(record)) || (!groupsTree && TConnection::toConnection(record)))
                return true;
        }
    }
    return false;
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
    for (int row = 0; row < model->rowCount(); ++row) {
        if (TConnection* connection = TConnection::toConnection(recordOf(model->index(row, 0))))
            connections.append(connection);
    }
    return connections;
}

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
        for (int row = model.rowCount(parent) - 1; row >= 0; --row)
            pending.push_back(model.index(row, 0, parent));
    }
    return QModelIndex();
}

void TAddressBookUiController::selectItemsObjects(QList<TMyXmlBase*>& objects)
{
    QItemSelectionModel* selection = fItemsTree.selectionModel();
    QAbstractItemModel* model = fItemsTree.model();
    if (!selection || !model)
        return;
    selection->clearSelection();
    // The rows of the records, found in one walk of the tree.
    QHash<void*, QModelIndex> rows;
    for (TMyXmlBase* object : objects)
        rows.insert(object, QModelIndex());
    std::vector<QModelIndex> pending{QModelIndex()};
    while (!pending.empty()) {
        const QModelIndex parent = pending.back();
        pending.pop_back();
        if (parent.isValid()) {
            const auto found = rows.find(recordOf(parent));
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
    selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fGroupsTree.scrollTo(index);
    fGroupsTree.expand(index);
}

void TAddressBookUiController::selectConnections(const QList<QString>& ids)
{
    QItemSelectionModel* selection = fItemsTree.selectionModel();
    QAbstractItemModel* model = fItemsTree.model();
    if (!selection || !model)
        return;
    selection->clearSelection();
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
        if (index.column() != 0)
            continue;
        void* record = recordOf(index);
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
    for (int column = 0; column < fItemsModel->columnCount(); ++column)
        header->setSectionHidden(column, false);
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
    header->moveSection(header->visualIndex(Os), header->visualIndex(Version) + 1);
    header->setSectionsClickable(true);
    fGroupsModel->setColumnCount(1);
    fGroupsModel->setHorizontalHeaderLabels({QStringLiteral("Title")});
}

void TAddressBookUiController::updateTreeItemIcon(QStandardItem& item, TConnection& connection)
{
    setIcon(item, libraryIcon(ConnectionColumns::stateIcon(connection)));
}

void TAddressBookUiController::updateTreeItemData(QList<QStandardItem*>& items, TConnection& connection)
{
    using namespace ConnectionColumns;
    if (items.size() < Count)
        return;
    if (items[Title])
        updateTreeItemIcon(*items[Title], connection);
    const std::array<QString, Count> texts = cellTexts(connection);
    static constexpr std::array<int, Count> order = {Title,   Ping,      Host,           LastIp, InternetId,
                                                     Version, Os,        User,           SortOrder,
                                                     ConnectionType, Status, UpdateRequired, Comment, AutoLogon};
    for (const int column : order) {
        if (QStandardItem* item = items[column])
            item->setText(texts[size_t(column)]);
    }
}

void TAddressBookUiController::updateConnectionItems(QList<TConnection*>& connections)
{
    for (TConnection* connection : std::as_const(connections)) {
        for (QStandardItem* item : fItemsIndex->items(connection->fRuntimeId)) {
            if (recordOf(*item) != static_cast<void*>(connection))
                continue;
            QList<QStandardItem*> items = rowItems(*fItemsModel, *item);
            updateTreeItemData(items, *connection);
        }
    }
}

void TAddressBookUiController::updateConnectionItem(TConnection& connection)
{
    QList<TConnection*> one{&connection};
    updateConnectionItems(one);
}

void TAddressBookUiController::updateAllConnectionItems()
{
    QList<TConnection*> all = fManager.allConnections();
    updateConnectionItems(all);
}

void TAddressBookUiController::connectionViewUpdatedHandler(const QString& connectionId)
{
    // Connections the items tree does not show are not looked up at all.
    if (!fItemsIndex->first(connectionId))
        return;
    if (TConnection* connection = fManager.getConnectionById(connectionId))
        updateConnectionItem(*connection);
}

void TAddressBookUiController::checkIdStateThreadFinishedHandler()
{
    auto* thread = qobject_cast<TCheckIDStateThread*>(sender());
    if (!thread)
        return;
    const QList<QString> changed = TCheckIDStateThread::applyStates(fManager, *thread);
    if (!changed.isEmpty()) {
        QList<TConnection*> connections = listedById(fManager.allConnections(), changed).values();
        updateConnectionItems(connections);
    }
    thread->deleteLater();
}
