/*
 * Keeps the rows of the groups tree and the items tree in step with the connection manager, in two
 * ways. A full refill walks the manager's lists through a TListModelHelper, which adds or finds
 * rows by uid, and then drops the rows it did not meet. The follow path takes the ids of changed
 * items and rewrites, removes or adds just their rows. The two meet in fShownGroupId:
 * syncItemsTree notes there which folder it filled in, and followInItemsTree falls back to a full
 * sync when another folder is due. Rows hold plain record pointers, which may outlive their
 * records.
 */
#include "abtreebinding.h"

#include "buildsettings.h"

#include "abstandarditemmodel.h"
#include "abtreerows.h"
#include "connectioncolumns.h"
#include "itemssortproxymodel.h"
#include "listmodelhelper.h"
#include "rowindex.h"

#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "session/connectionmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QStandardItem>

#include <array>
#include <utility>
#include <vector>

using namespace AbTreeRows;

const int TAbTreeBinding::MaxFolderDepth = XVM_MAX_FOLDER_DEPTH;

TAbTreeBinding::TAbTreeBinding(TConnectionManager& manager, const TModels& models, const QString& currentGroupId)
    : fManager(manager)
    , fItemsModel(models.items)
    , fGroupsModel(models.groups)
    , fItemsProxy(models.itemsProxy)
    , fGroupsProxy(models.groupsProxy)
    , fItemsIndex(models.itemsIndex)
    , fGroupsIndex(models.groupsIndex)
    , fCurrentGroupId(currentGroupId)
    , fIcons{QIcon(QStringLiteral(":/images/filled-circle.svg")), QIcon(QStringLiteral(":/images/ab-cloud.svg")),
             QIcon(QStringLiteral(":/images/ab-cloud_warning.svg")),
             QIcon(QStringLiteral(":/images/opened-folder.svg")), QIcon(QStringLiteral(":/images/error-32.svg"))}
{
}

// ---- refilling

void TAbTreeBinding::syncGroupsTree()
{
    TListModelHelper helper(fGroupsModel, &fGroupsProxy);
    for (TGroup* root : fManager.getRoots()) {
        TAddressBook* book = fManager.getAddressBookById(root->ab_id);
        // A root without a book is not met in this pass, so a row it had goes with the removed
        // ones.
        if (!book)
            continue;
        const QList<QStandardItem*> items = helper.addOrGetRow(uidOf(root->ab_id, root->fRuntimeId), root->caption,
                                                               root, nullptr);
        QStandardItem& first = *items.first();
        first.setData(root->fRuntimeId, RuntimeIdRole);
        setIcon(first, rootIcon(*book));
        markDamagedRoot(first, *book);
        first.setEditable(false);
        // Folders directly in a book have the book's id as their parent id, so the walk starts
        // from it, with the root row as level 0.
        fillGroupTree(helper, book->id, book->id, &first, 0);
    }
    // Must follow the last root: a row not met by then counts as removed.
    helper.clearRemovedItems();
}

void TAbTreeBinding::fillGroupTree(TListModelHelper& helper, const QString& bookId, const QString& parentId,
                                   QStandardItem* parentItem, int parentLevel)
{
    // Every group of the book by its parent, in the manager's order.
    QHash<QString, QList<TGroup*>> byParent;
    fManager.enumGroups(
        [&](TGroup& group, int) {
            // An empty bookId lets groups of every book in; otherwise the book is compared, so
            // that equal parent ids in two books do not mix.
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
        // Points into byParent, which therefore must not change while the walk runs.
        const QList<TGroup*>* groups;
        qsizetype next;
        QStandardItem* item;
        int level; // of the groups in this frame
    };
    const auto children = [&](const QString& id) -> const QList<TGroup*>* {
        // constFind adds no entry for an unknown id, as operator[] would, so pointers already held
        // into the hash stay valid.
        const auto found = byParent.constFind(id);
        return found == byParent.cend() ? nullptr : &*found;
    };
    const QList<TGroup*>* top = children(parentId);
    if (!top || parentLevel >= MaxFolderDepth)
        return;
    // The start counts as placed from the outset. If A is the parent of B and B that of A, a walk
    // from A places B, then skips A instead of hanging it below its own child.
    QSet<QString> placed{parentId};
    std::vector<TFrame> stack{{top, 0, parentItem, parentLevel + 1}};
    while (!stack.empty()) {
        TFrame& frame = stack.back();
        if (frame.next >= frame.groups->size()) {
            stack.pop_back();
            continue;
        }
        TGroup* group = frame.groups->at(frame.next++);
        // Row and level are copied out of the frame because push_back below may move the stack's
        // storage, after which the frame reference is no longer valid.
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
        // With a limit of 3, a folder at level 3 still gets its row, but nothing below it does.
        // The pushed frame is worked off before the next sibling, which gives the depth-first
        // order.
        if (const QList<TGroup*>* below = children(group->fRuntimeId); below && level < MaxFolderDepth)
            stack.push_back({below, 0, &first, level + 1});
    }
}

void TAbTreeBinding::syncItemsTree()
{
    // An unset or vanished current folder falls back to the main root. followInItemsTree chooses
    // by the same rule; if the two differed, it would do a full sync at each change.
    TGroup* group = fManager.getGroupById(fCurrentGroupId, true);
    if (!group)
        group = fManager.mainRoot();
    TListModelHelper helper(fItemsModel, &fItemsProxy);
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

    // Groups and connections are gathered first and turned into rows afterwards, so the
    // enumeration callbacks do not touch the model.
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

    // A book's root gets no row leading up. The row's uid comes from the folder's id, so after a
    // change of folder the old up row is not met again and goes.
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
    // Set once the rows are in place, as followInItemsTree takes a match with this id to mean that
    // it can update single rows.
    fShownGroupId = groupId;
}

void TAbTreeBinding::refillBoth()
{
    syncGroupsTree();
    syncItemsTree();
}

void TAbTreeBinding::updateGroupTreeIcons()
{
    const QList<TGroup*> roots = fManager.getRoots();
    QStandardItem* top = fGroupsModel.invisibleRootItem();
    for (int row = 0; row < top->rowCount(); ++row) {
        QStandardItem* item = top->child(row, 0);
        if (!item)
            continue;
        // Only rows that stand for one of the roots now loaded are read.
        const void* record = recordOf(*item);
        TGroup* root = nullptr;
        for (TGroup* candidate : roots) {
            // The row's pointer is compared as an address and not followed, since its record may
            // be gone; fields are read through the candidate from the current list.
            if (static_cast<const void*>(candidate) == record) {
                root = candidate;
                break;
            }
        }
        if (!root || root->fKind != TGroup::KindRoot)
            continue;
        TAddressBook* book = fManager.getAddressBookById(root->ab_id);
        // A local book's icon does not depend on a connection, so its row needs no redraw here.
        if (book && book->enable_online_sync)
            setIcon(*item, rootIcon(*book));
    }
}

void TAbTreeBinding::markDamagedRoot(QStandardItem& item, TAddressBook& book)
{
    const bool damaged = fManager.failedBookIds().contains(book.id);
    // The empty tip removes the warning again once the book is no longer among the failed ones.
    const QString tip =
        damaged ? QCoreApplication::translate(
                      "TAddressBookUiController",
                      "The file of this address book is damaged and was not loaded. It is kept aside unchanged: "
                      "the book stays empty and is not saved until its file can be read again.\n\nFile: %1")
                      .arg(QDir::toNativeSeparators(book.file_name))
                : QString();
    // Comparing first spares the view a change signal for a root that has never had a tip.
    if (item.toolTip() != tip)
        item.setToolTip(tip);
}

QIcon TAbTreeBinding::rootIcon(TAddressBook& book)
{
    // Damage is tested before the sync state, so a damaged synchronised book shows the error icon
    // whether or not it is connected.
    if (fManager.failedBookIds().contains(book.id))
        return fIcons.damagedBook;
    if (!book.enable_online_sync)
        return fIcons.localBook;
    return fManager.isBookConnected(book) ? fIcons.syncedBook : fIcons.offlineBook;
}

const QIcon& TAbTreeBinding::folderIcon(const TGroup& group) const
{
    // The answer holds for the current folder at the time of the call; after a switch, a row keeps
    // its old icon until it is written again.
    return group.fRuntimeId == fCurrentGroupId ? fIcons.openedFolder : libraryIcon(TIconLib::IconFolder);
}

void TAbTreeBinding::writeGroupRow(QStandardItem& item, TGroup& group, const QIcon& icon)
{
    item.setText(group.caption);
    item.setData(uidOf(group.ab_id, group.fRuntimeId), TListModelHelper::UidRole);
    // The pointer is renewed along with the caption, so a row whose id now belongs to a new object
    // does not keep the old address.
    item.setData(QVariant::fromValue(static_cast<void*>(&group)), TListModelHelper::ObjectRole);
    item.setData(group.fRuntimeId, RuntimeIdRole);
    setIcon(item, icon);
}

void TAbTreeBinding::removeRows(TAbStandardItemModel& model, const QList<QStandardItem*>& rows)
{
    if (rows.isEmpty())
        return;
    // Whatever looks at a row while it goes (the view moving its current
    // row) finds no record in it, nor below it.
    TListModelHelper::clearRecords(rows);
    TListModelHelper::removeItemRows(model, rows);
}

// ---- following the manager

void TAbTreeBinding::followItems(const QStringList& groupIds, const QStringList& connectionIds)
{
    // Both lists count together, repeated ids included; past the limit one full refill replaces
    // the lookups by id.
    if (groupIds.size() + connectionIds.size() > FollowItemLimit) {
        refillBoth();
        return;
    }
    followInGroupsTree(groupIds);
    followInItemsTree(groupIds, connectionIds);
}

void TAbTreeBinding::followInGroupsTree(const QStringList& groupIds)
{
    if (groupIds.isEmpty())
        return;
    // An id missing from this hash has no loaded group any more; its lookup below gives null and
    // its rows are removed.
    const QHash<QString, TGroup*> live = listedById(fManager.allGroups(), groupIds);
    // The row a group belongs under: the row of its parent (a folder of its
    // book or its book's root), recognised by its uid without reading its
    // record.
    const auto parentRow = [&](const TGroup& group) -> QStandardItem* {
        if (group.ab_id.isEmpty())
            return nullptr;
        // The uid includes the book, so a row with the same id in another book is not taken for
        // the parent.
        const QString parentUid = uidOf(group.ab_id, group.fParentId);
        for (QStandardItem* item : fGroupsIndex.items(group.fParentId)) {
            if (item->data(TListModelHelper::UidRole).toString() == parentUid)
                return item;
        }
        return nullptr;
    };

    // Three steps: sort the existing rows, remove the wrong ones, then place what is missing. When
    // folder F moves from A to B, its row under A lands in gone and F in toPlace; the old row goes
    // with its subtree, and F is built anew under B.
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
        for (QStandardItem* item : fGroupsIndex.items(id)) {
            // The first row under the right parent is kept and rewritten; further rows with this
            // id, or rows under another parent, go.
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
    removeRows(fGroupsModel, gone);

    // A group whose parent has no row yet comes with its parent's subtree
    // when that is placed, or is not shown.
    for (TGroup* group : std::as_const(toPlace)) {
        // Looked up again, not remembered from the first loop: the removal may have deleted that
        // row, and an earlier round of this loop may have added a new one.
        QStandardItem* parent = parentRow(*group);
        if (!parent)
            continue;
        // Counts the steps up to the top row, whose parent() is null. For a parent at root/A/B
        // this gives 2, so the new group is at level 3.
        int parentLevel = 0;
        for (const QStandardItem* item = parent; item->parent(); item = item->parent())
            ++parentLevel;
        if (parentLevel >= MaxFolderDepth)
            continue;
        bool placed = false;
        // If new folder P and its child C are both listed, P first, then C has already come with
        // P's subtree and must not be placed twice.
        for (QStandardItem* item : fGroupsIndex.items(group->fRuntimeId))
            placed = placed || item->parent() == parent;
        if (placed)
            continue;
        // This helper meets just the new subtree, so clearRemovedItems must not be called on it:
        // the other rows would count as removed.
        TListModelHelper helper(fGroupsModel, nullptr);
        const QList<QStandardItem*> items =
            helper.addOrGetRow(uidOf(group->ab_id, group->fRuntimeId), group->caption, group, parent);
        writeGroupRow(*items.first(), *group, folderIcon(*group));
        fillGroupTree(helper, group->ab_id, group->fRuntimeId, items.first(), parentLevel + 1);
    }
}

void TAbTreeBinding::followInItemsTree(const QStringList& groupIds, const QStringList& connectionIds)
{
    TGroup* shown = fCurrentGroupId.isEmpty() ? nullptr : fManager.getGroupById(fCurrentGroupId, true);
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
    // Shared by the two loops below, so an id handled as a group is not taken up again as a
    // connection.
    QSet<QString> seen;
    for (const QString& id : groupIds) {
        if (seen.contains(id))
            continue;
        seen.insert(id);
        TGroup* group = liveGroups.value(id);
        // A renamed group is wanted and has a row, which is rewritten; one moved in is wanted
        // without a row and becomes new; one moved away or deleted is unwanted, and its rows go.
        const bool wanted = group && belongsHere(group->fParentId, group->ab_id);
        bool kept = false;
        for (QStandardItem* item : fItemsIndex.items(id)) {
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
            // Parent and book are copied under the record's lock, which ends before any row is
            // touched.
            TMyXmlLocker locker(connection);
            parentId = connection->fParentId;
            itemBookId = connection->ab_id;
            caption = connection->Caption;
        }
        const bool wanted = connection && belongsHere(parentId, itemBookId);
        bool kept = false;
        for (QStandardItem* item : fItemsIndex.items(id)) {
            if (wanted && !kept && !item->parent()) {
                kept = true;
                item->setData(uidOf(itemBookId, id), TListModelHelper::UidRole);
                item->setData(QVariant::fromValue(static_cast<void*>(connection)), TListModelHelper::ObjectRole);
                QList<QStandardItem*> items = rowItems(fItemsModel, *item);
                updateTreeItemData(items, *connection);
            } else {
                gone.append(item);
            }
        }
        if (wanted && !kept)
            newConnections.append(connection);
    }
    // Outdated rows come out before new ones are added, so that addOrGetRow cannot pick up a row
    // about to be deleted.
    removeRows(fItemsModel, gone);
    if (newGroups.isEmpty() && newConnections.isEmpty())
        return;

    // New rows join the sorted view one by one (the proxy stays sorting).
    TListModelHelper helper(fItemsModel, nullptr);
    for (TGroup* group : std::as_const(newGroups)) {
        const QList<QStandardItem*> items =
            helper.addOrGetRow(uidOf(group->ab_id, group->fRuntimeId), group->caption, group, nullptr);
        writeGroupRow(*items.first(), *group, libraryIcon(TIconLib::IconFolder));
    }
    for (TConnection* connection : std::as_const(newConnections))
        addConnectionRow(helper, *connection);
}

void TAbTreeBinding::addConnectionRow(TListModelHelper& helper, TConnection& connection)
{
    QString caption;
    {
        // The lock covers just the copy of the caption; the row is built without it.
        TMyXmlLocker locker(&connection);
        caption = connection.Caption;
    }
    helper.addOrGetRow(uidOf(connection.ab_id, connection.fRuntimeId), caption, &connection, nullptr,
                       [&](QList<QStandardItem*>& items) {
                           items.first()->setData(connection.fRuntimeId, RuntimeIdRole);
                           updateTreeItemData(items, connection);
                       });
}

void TAbTreeBinding::updateTreeItemIcon(QStandardItem& item, TConnection& connection)
{
    setIcon(item, libraryIcon(ConnectionColumns::stateIcon(connection)));
}

void TAbTreeBinding::updateTreeItemData(QList<QStandardItem*>& items, TConnection& connection)
{
    using namespace ConnectionColumns;
    // The cells are indexed by column up to Count below, so a shorter row is left as it is.
    if (items.size() < Count)
        return;
    if (items[Title])
        updateTreeItemIcon(*items[Title], connection);
    const std::array<QString, Count> texts = cellTexts(connection);
    // A new column needs an entry here too. A forgotten one still compiles, as the array is padded
    // with 0, but that column's cell is then not written.
    static constexpr std::array<int, Count> order = {Title,   Ping,      Host,           LastIp, InternetId,
                                                     Version, Os,        User,           SortOrder,
                                                     ConnectionType, Status, UpdateRequired, Comment, AutoLogon};
    for (const int column : order) {
        if (QStandardItem* item = items[column])
            item->setText(texts[size_t(column)]);
    }
}

void TAbTreeBinding::updateConnectionItems(const QList<TConnection*>& connections)
{
    for (TConnection* connection : std::as_const(connections)) {
        for (QStandardItem* item : fItemsIndex.items(connection->fRuntimeId)) {
            // A row with the same id whose record was cleared or replaced is skipped; the pointers
            // are compared without being followed.
            if (recordOf(*item) != static_cast<void*>(connection))
                continue;
            QList<QStandardItem*> items = rowItems(fItemsModel, *item);
            updateTreeItemData(items, *connection);
        }
    }
}
