// Tree edits: fragments, moves, copies, deletions and id renewal.
#include "connectionmanager.h"

#include "treeindex.h"

#include "addressbook/abfragment.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"

#include <QMutexLocker>

#include <memory>
#include <vector>

namespace {

using TItemKey = QPair<QString, QString>; // stored id, book id

// Run-time id to group, the first listed group winning and the roots after
// the groups, as getGroupById with roots finds them.
QHash<QString, TGroup*> groupsByRuntimeId(const QList<TGroup*>& groups, const QList<TGroup*>& roots)
{
    QHash<QString, TGroup*> byId;
    byId.reserve(groups.size() + roots.size());
    for (TGroup* g : groups) {
        if (!byId.contains(g->fRuntimeId))
            byId.insert(g->fRuntimeId, g);
    }
    for (TGroup* g : roots) {
        if (!byId.contains(g->fRuntimeId))
            byId.insert(g->fRuntimeId, g);
    }
    return byId;
}

// Whether `ancestorId` names a group above the item whose run-time parent is
// `parentId`; every group on the way is visited at most once.
bool hasAncestor(const QHash<QString, TGroup*>& byId, QString parentId, const QString& ancestorId)
{
    QSet<QString> seen;
    while (!parentId.isEmpty() && !seen.contains(parentId)) {
        // The direct parent counts as an ancestor too. The id is compared before it is looked up,
        // so it matches even when no listed group carries it. For a connection in C, with C inside
        // B, asking for B passes C and then matches.
        if (parentId == ancestorId)
            return true;
        seen.insert(parentId);
        TGroup* g = byId.value(parentId);
        if (!g)
            return false;
        parentId = g->fParentId;
    }
    return false;
}

// The sync requirement of a move or copy between two books.
struct TSyncPair
{
    bool sourceSync;
    bool targetSync;
};

} // namespace

// Reduces the selection to its topmost items and then adds each one's subtree. With A, its child B
// and a connection inside B selected, only A stays, and it brings the other two along once. With
// `copy` off the fragment receives the live objects themselves; with it on, new objects that
// somebody has to own.
void TConnectionManager::fillFragment(const QList<TConnection*>& connections, const QList<TGroup*>& groups,
                                      TAbFragment& fragment, bool copy)
{
    QMutexLocker locker(&fLock);
    const QHash<QString, TGroup*> byId = groupsByRuntimeId(fGroups, fRoots);
    QHash<QString, TConnection*> liveConnections;
    liveConnections.reserve(fConnections.size());
    for (TConnection* c : std::as_const(fConnections)) {
        if (!liveConnections.contains(c->fRuntimeId))
            liveConnections.insert(c->fRuntimeId, c);
    }

    // Whether a selected group other than `ownId` lies above the parent.
    QSet<QString> selectedGroupIds;
    // Reads selectedGroupIds by reference, so the answer follows the set's content at the time of
    // the call: all selected groups first, then only those that stay.
    auto belowSelected = [&](const QString& parentId, const QString& ownId) {
        QSet<QString> seen;
        QString id = parentId;
        while (!id.isEmpty() && !seen.contains(id)) {
            // Skipping the own id keeps a group that sits in a circle of parents from counting as
            // lying below itself.
            if (id != ownId && selectedGroupIds.contains(id))
                return true;
            seen.insert(id);
            TGroup* g = byId.value(id);
            if (!g)
                return false;
            id = g->fParentId;
        }
        return false;
    };

    // A group or connection below a selected group comes along with it.
    QList<TGroup*> workGroups = groups;
    for (TGroup* g : groups)
        selectedGroupIds.insert(g->fRuntimeId);
    workGroups.removeIf([&](TGroup* g) {
        TGroup* live = byId.value(g->fRuntimeId);
        return live && belowSelected(live->fParentId, live->fRuntimeId);
    });
    // A connection may be dropped only if a group that really enters the fragment brings it along,
    // so the set is rebuilt from the remaining groups.
    selectedGroupIds.clear();
    for (TGroup* g : std::as_const(workGroups))
        selectedGroupIds.insert(g->fRuntimeId);
    QList<TConnection*> workConnections = connections;
    workConnections.removeIf([&](TConnection* c) {
        TConnection* live = liveConnections.value(c->fRuntimeId);
        return live && belowSelected(live->fParentId, QString());
    });

    auto take = [copy](auto* item, bool root) {
        using T = std::remove_pointer_t<decltype(item)>;
        T* result = item;
        if (copy) {
            result = new T();
            result->assign(*item);
        }
        // Set after assign, so that a copy does not keep the flag of its original. Without copying
        // this marks the live object, and resetFragmentRoot clears such marks later.
        result->fragment_root = root;
        return result;
    };

    const TTreeIndex index(fConnections, fGroups);
    for (TConnection* c : std::as_const(workConnections))
        fragment.fConnections.append(take(c, true));
    for (TGroup* g : std::as_const(workGroups)) {
        // Only the selected items are flagged as roots. Moving and copying attach the top items to
        // the target and keep the structure beneath them.
        fragment.fGroups.append(take(g, true));
        index.walkGroups(g->fRuntimeId, g->ab_id, true, [&](TGroup& sub, int) {
            fragment.fGroups.append(take(&sub, false));
            return true;
        });
        index.walkConnections(g->fRuntimeId, g->ab_id, [&](TConnection& sub) {
            fragment.fConnections.append(take(&sub, false));
            return true;
        });
    }
}

bool TConnectionManager::isChildGroupOfParent(const QString& childId, const QString& parentId)
{
    if (childId == parentId)
        return false;
    QMutexLocker locker(&fLock);
    TGroup* child = getGroupById(childId, true);
    if (!child)
        return false;
    return hasAncestor(groupsByRuntimeId(fGroups, fRoots), child->fParentId, parentId);
}

bool TConnectionManager::isChildConnectionOfParent(const QString& connectionId, const QString& groupId)
{
    QMutexLocker locker(&fLock);
    TConnection* c = getConnectionById(connectionId);
    if (!c)
        return false;
    return hasAncestor(groupsByRuntimeId(fGroups, fRoots), c->fParentId, groupId);
}

// A stored id is looked up together with its book. Only two empty ids together are refused; one
// empty id is compared like any other value. With duplicates the first listed connection is
// returned.
TConnection* TConnectionManager::getXmlConnectionById(const QString& storedId, const QString& bookId)
{
    if (storedId.isEmpty() && bookId.isEmpty())
        return nullptr;
    QMutexLocker locker(&fLock);
    for (TConnection* c : std::as_const(fConnections)) {
        if (c->internalId() == storedId && c->ab_id == bookId)
            return c;
    }
    return nullptr;
}

TGroup* TConnectionManager::getXmlGroupById(const QString& storedId, const QString& bookId, bool withRoots)
{
    if (storedId.isEmpty() && bookId.isEmpty())
        return nullptr;
    QMutexLocker locker(&fLock);
    for (TGroup* g : std::as_const(fGroups)) {
        if (g->fXmlId == storedId && g->ab_id == bookId)
            return g;
    }
    if (withRoots) {
        for (TGroup* g : std::as_const(fRoots)) {
            if (g->fXmlId == storedId && g->ab_id == bookId)
                return g;
        }
    }
    return nullptr;
}

void TConnectionManager::resetFragmentRoot()
{
    QMutexLocker locker(&fLock);
    for (TConnection* c : std::as_const(fConnections))
        c->fragment_root = false;
    for (TGroup* g : std::as_const(fGroups))
        g->fragment_root = false;
}

// A group id takes precedence, and targetBookId then plays no part in the search. The caller has
// to pass a pair that fits, because the moved or copied items get targetBookId as their book. The
// callers hold fLock.
TGroup* TConnectionManager::findMoveTarget(const QString& targetGroupId, const QString& targetBookId,
                                           bool checkReadOnly)
{
    TGroup* target = !targetGroupId.isEmpty() ? getGroupById(targetGroupId, true)
                                              : getRootByAddressBookId(targetBookId);
    if (!target || (target->fKind != 0 && target->fKind != TGroup::KindRoot))
        return nullptr;
    if (checkReadOnly && target->fReadOnly)
        return nullptr;
    if (refuseEditOfDamagedBook(target->ab_id))
        return nullptr;
    return target;
}

// Works in two phases: first every top item is resolved to its live object and checked, then the
// changes are made. A refusal therefore leaves parents and books as they were, though the
// fragment_root marks may already be cleared. On success `moved` lists the live objects,
// descendants included, not copies.
bool TConnectionManager::moveObjects(TAbFragment& fragment, const QString& targetGroupId,
                                     const QString& targetBookId, TAbFragment& moved, bool checkReadOnly)
{
    QMutexLocker locker(&fLock);
    moved.clearLists();
    if (!fragment.isConsistent())
        return false;
    TGroup* target = findMoveTarget(targetGroupId, targetBookId, checkReadOnly);
    if (!target)
        return false;

    // The top items are taken before the live flags are cleared: the
    // fragment may carry the live objects themselves.
    const QList<TConnection*> topConnections = fragment.getRootConnections();
    const QList<TGroup*> topGroups = fragment.getRootGroups();
    resetFragmentRoot();

    // The fragment may hold copies, so its items are matched with live ones by stored id and book.
    // As in getXmlConnectionById, the first listed item wins.
    QHash<TItemKey, TConnection*> liveConnections;
    liveConnections.reserve(fConnections.size());
    for (TConnection* c : std::as_const(fConnections)) {
        const TItemKey key(c->internalId(), c->ab_id);
        if (!liveConnections.contains(key))
            liveConnections.insert(key, c);
    }
    QHash<TItemKey, TGroup*> liveGroups;
    liveGroups.reserve(fGroups.size() + fRoots.size());
    for (TGroup* g : std::as_const(fGroups)) {
        const TItemKey key(g->fXmlId, g->ab_id);
        if (!liveGroups.contains(key))
            liveGroups.insert(key, g);
    }
    for (TGroup* g : std::as_const(fRoots)) {
        const TItemKey key(g->fXmlId, g->ab_id);
        if (!liveGroups.contains(key))
            liveGroups.insert(key, g);
    }

    QList<TConnection*> movingConnections;
    for (TConnection* item : topConnections) {
        if (item->internalId().isEmpty() && item->ab_id.isEmpty())
            return false;
        TConnection* live = liveConnections.value(TItemKey(item->internalId(), item->ab_id));
        if (!live || (checkReadOnly && live->fReadOnly))
            return false;
        movingConnections.append(live);
    }

    TTreeIndex index(fConnections, fGroups);
    // Serves the ancestor test below: moving A to C, where C lies in B and B in A, starts at B,
    // the parent of the target, reaches A and is refused.
    const QHash<QString, TGroup*> byId = groupsByRuntimeId(fGroups, fRoots);
    QList<TGroup*> movingGroups;
    for (TGroup* item : topGroups) {
        if (item->fXmlId.isEmpty() && item->ab_id.isEmpty())
            return false;
        TGroup* live = liveGroups.value(TItemKey(item->fXmlId, item->ab_id));
        if (!live)
            return false;
        // One read-only item anywhere in the subtree stops the whole move, since the subtree can
        // only go as a unit.
        if (checkReadOnly) {
            if (live->fReadOnly)
                return false;
            for (TConnection* c : index.subtreeConnections(live->fRuntimeId)) {
                if (c->fReadOnly)
                    return false;
            }
            for (TGroup* g : index.subtreeGroups(live->fRuntimeId)) {
                if (g->fReadOnly)
                    return false;
            }
        }
        // Not into itself, and not into its own subtree.
        if (live->fRuntimeId == target->fRuntimeId || hasAncestor(byId, target->fParentId, live->fRuntimeId))
            return false;
        // A book's root stands above every group of the book; it never moves.
        if (live->fKind == TGroup::KindRoot)
            return false;
        movingGroups.append(live);
    }

    // Everything checked: nothing has changed so far. Connections first.
    for (TConnection* c : std::as_const(movingConnections)) {
        // Marked again after resetFragmentRoot: if the fragment holds live objects, moveObjectsEx
        // still asks it for the root ids once the move is done.
        c->fragment_root = true;
        // The index has to follow each change. If a connection and the group around it are both
        // top items, the connection has left the group by the time the group's subtree is read, so
        // `moved` lists it once.
        index.reparentConnection(c, target->fRuntimeId);
        c->fParentId = target->fRuntimeId;
        // The stored parent id has to change with the run-time one, as correctGroupsHierarchy
        // derives the run-time links from it.
        c->fXmlParentId = target->fXmlId;
        c->ab_id = targetBookId;
        moved.fConnections.append(c);
    }
    for (TGroup* g : std::as_const(movingGroups)) {
        g->fragment_root = true;
        index.reparentGroup(g, target->fRuntimeId);
        g->fParentId = target->fRuntimeId;
        g->fXmlParentId = target->fXmlId;
        g->ab_id = targetBookId;
        moved.fGroups.append(g);
        // Items beneath a moved group keep their parents, which travel with them; only their book
        // changes.
        for (TGroup* sub : index.subtreeGroups(g->fRuntimeId)) {
            sub->ab_id = targetBookId;
            moved.fGroups.append(sub);
        }
        for (TConnection* sub : index.subtreeConnections(g->fRuntimeId)) {
            sub->ab_id = targetBookId;
            moved.fConnections.append(sub);
        }
    }
    return true;
}

// Sets `book` to the book that owns the target, and gives null if either is unknown or the group
// is of another kind. Unlike findMoveTarget it tests neither the read-only flag nor damage;
// moveObjects and copyObjects do that afterwards.
TGroup* TConnectionManager::dropTarget(const QString& targetGroupId, TAddressBook*& book)
{
    TGroup* target = getGroupById(targetGroupId, true);
    if (!target || (target->fKind != 0 && target->fKind != TGroup::KindRoot))
        return nullptr;
    book = getAddressBookById(target->ab_id);
    return book ? target : nullptr;
}

// Lists each book once, in order of first appearance, with connections before groups. Only top
// items count, so a book that occurs just further down gives no entry.
QStringList TConnectionManager::sourceBookIds(TAbFragment& fragment)
{
    QStringList ids;
    for (TConnection* c : fragment.getRootConnections()) {
        if (!ids.contains(c->ab_id))
            ids.append(c->ab_id);
    }
    for (TGroup* g : fragment.getRootGroups()) {
        if (!ids.contains(g->ab_id))
            ids.append(g->ab_id);
    }
    return ids;
}

// Handles the fragment one source book at a time, because sync settings and server messages depend
// on the source book. Each share is moved locally first and then reported to the server. The first
// failure ends the call, and books handled before it stay moved.
bool TConnectionManager::moveObjectsEx(TAbFragment& fragment, const QString& targetGroupId)
{
    QMutexLocker locker(&fLock);
    TAddressBook* targetBook = nullptr;
    TGroup* target = dropTarget(targetGroupId, targetBook);
    if (!target)
        return false;
    const QString targetRuntimeId = target->fRuntimeId;
    const QString targetXmlId = target->fXmlId;
    const QString targetBookId = targetBook->id;
    const QStringList sourceIds = sourceBookIds(fragment);

    for (const QString& sourceId : std::as_const(sourceIds)) {
        TAbFragment sub;
        for (TConnection* c : std::as_const(fragment.fConnections)) {
            if (c->ab_id == sourceId)
                sub.fConnections.append(c);
        }
        for (TGroup* g : std::as_const(fragment.fGroups)) {
            if (g->ab_id == sourceId)
                sub.fGroups.append(g);
        }
        TAddressBook* sourceBook = getAddressBookById(sourceId);
        if (!sourceBook)
            continue;
        const TSyncPair pair{sourceBook->enable_online_sync, targetBook->enable_online_sync};
        // Connections are tested before the local move of this share, so that a book known to be
        // offline stops it while the share is still in place.
        if (pair.sourceSync && !isBookConnected(*sourceBook))
            return false;
        if (pair.targetSync && !isBookConnected(*targetBook))
            return false;

        TAbFragment moved;
        if (!moveObjects(sub, targetRuntimeId, targetBookId, moved, true))
            return false;

        // Two synchronised books need one move message. With only the source synchronised, the
        // server is told of a deletion by top ids; with only the target, every moved item is sent
        // as an addition. Between two local books nothing is sent and `posted` stays true.
        bool posted = true;
        if (pair.sourceSync && pair.targetSync) {
            posted = postMoveEntities(sourceId, targetBookId, targetXmlId, sub.getRootConnectionXmlIds(),
                                      sub.getRootGroupsXmlIds());
        } else if (pair.sourceSync) {
            posted = postDeleteEntities(sourceId, sub.getRootConnectionXmlIds(), sub.getRootGroupsXmlIds());
        } else if (pair.targetSync) {
            posted = postAddEditEntities(targetBookId, moved.fConnections, moved.fGroups);
        }
        if (!posted)
            return false;
    }
    return true;
}

// `taken` holds the captions in use and grows with every result, so later items see earlier ones.
// With "PC" and "PC (1)" taken, "PC" becomes "PC (2)"; asking for "PC" again starts from counter 2
// and gives "PC (3)".
QString TConnectionManager::uniqueCaption(const QString& caption, QSet<QString>& taken,
                                          QHash<QString, int>& lastCounter)
{
    QString candidate = caption;
    if (taken.contains(candidate)) {
        // Counters below the last one given for this caption are all taken
        // already, since captions are only ever added here.
        int counter = lastCounter.value(caption, 0);
        do {
            ++counter;
            candidate = caption + QStringLiteral(" (") + QString::number(counter) + QLatin1Char(')');
        } while (taken.contains(candidate));
        lastCounter.insert(caption, counter);
    }
    taken.insert(candidate);
    return candidate;
}

// On success the manager's lists hold the fragment's own objects, so the fragment gives up
// ownership but keeps its lists, which copyObjectsEx then posts. On refusal the fragment is
// unchanged and still owns what it owned.
bool TConnectionManager::copyObjects(TAbFragment& fragment, const QString& targetGroupId,
                                     const QString& targetBookId, bool checkReadOnly)
{
    QMutexLocker locker(&fLock);
    TGroup* target = findMoveTarget(targetGroupId, targetBookId, checkReadOnly);
    if (!target)
        return false;

    // Has to precede adoptCopies. When A is copied into itself, the copy still has A's run-time
    // id; renewing after the parent is set to A would turn that parent into the copy's own new id.
    renewAllIds(&fragment.fConnections, &fragment.fGroups);
    fragment.fOwnsItems = false;

    adoptCopies(fragment.fConnections, fConnections, *target, targetBookId, &TConnection::Caption);
    adoptCopies(fragment.fGroups, fGroups, *target, targetBookId, &TGroup::caption);
    return true;
}

template <typename Item>
void TConnectionManager::adoptCopies(const QList<Item*>& copies, QList<Item*>& live, const TGroup& target,
                                     const QString& bookId, QString Item::*caption)
{
    QSet<QString> taken;
    for (Item* item : std::as_const(live)) {
        if (item->fParentId == target.fRuntimeId)
            taken.insert(item->*caption);
    }
    QHash<QString, int> counters;
    for (Item* item : copies) {
        // Only top items get the target as parent and a checked caption. Those beneath already
        // point to their renewed parents through renewAllIds.
        if (item->fragment_root) {
            item->fParentId = target.fRuntimeId;
            item->fXmlParentId = target.fXmlId;
            item->*caption = uniqueCaption(item->*caption, taken, counters);
        }
        item->ab_id = bookId;
        takeOutOfRemoved(item);
        live.append(item);
    }
}

// The fragment must hold copies, never live objects: ids are rewritten, and what does not reach
// the manager is deleted. Its lists are empty afterwards, also on failure, except when the target
// is not found.
bool TConnectionManager::copyObjectsEx(TAbFragment& fragment, const QString& targetGroupId)
{
    QMutexLocker locker(&fLock);
    TAddressBook* targetBook = nullptr;
    TGroup* target = dropTarget(targetGroupId, targetBook);
    if (!target)
        return false;
    const QString targetRuntimeId = target->fRuntimeId;
    const QString targetBookId = targetBook->id;
    const QStringList sourceIds = sourceBookIds(fragment);

    // From here on every item of the fragment ends in the manager or is
    // deleted. The fragment's lists are emptied so that nothing outside holds
    // them afterwards.
    QList<TConnection*> pendingConnections = fragment.fConnections;
    QList<TGroup*> pendingGroups = fragment.fGroups;
    {
        TMyXmlLocker fragmentLocker(&fragment);
        fragment.fOwnsItems = false;
        fragment.fConnections.clear();
        fragment.fGroups.clear();
    }
    // Deletes what no sub-fragment has taken yet. Items already handed to `sub` are out of these
    // lists, so nothing is deleted twice.
    auto discardPending = [&] {
        qDeleteAll(pendingConnections);
        qDeleteAll(pendingGroups);
        pendingConnections.clear();
        pendingGroups.clear();
    };

    for (const QString& sourceId : std::as_const(sourceIds)) {
        // The sub-fragment owns its share until copyObjects passes it to the manager and switches
        // fOwnsItems off. Leaving the loop body before that deletes the share with it.
        auto sub = std::make_unique<TAbFragment>();
        sub->fOwnsItems = true;
        pendingConnections.removeIf([&](TConnection* c) {
            if (c->ab_id != sourceId)
                return false;
            sub->fConnections.append(c);
            return true;
        });
        pendingGroups.removeIf([&](TGroup* g) {
            if (g->ab_id != sourceId)
                return false;
            sub->fGroups.append(g);
            return true;
        });

        TAddressBook* sourceBook = getAddressBookById(sourceId);
        if (!sourceBook)
            continue; // the sub-fragment deletes its items
        const TSyncPair pair{sourceBook->enable_online_sync, targetBook->enable_online_sync};
        // The server matters only if the target synchronises; a synchronised source must then be
        // connected too. Copying into a local book needs neither connection.
        if (pair.targetSync && (!isBookConnected(*targetBook) || (pair.sourceSync && !isBookConnected(*sourceBook)))) {
            discardPending();
            return false;
        }
        if (!copyObjects(*sub, targetRuntimeId, targetBookId, true)) {
            discardPending();
            return false;
        }
        // The copies are already in the live lists here, so a failed post leaves them there and
        // deletes only the items still pending.
        if (pair.targetSync && !postAddEditEntities(targetBookId, sub->fConnections, sub->fGroups)) {
            discardPending();
            return false;
        }
    }
    // Items of books that no top item named never reach the manager.
    discardPending();
    return true;
}

// Gives every item new run-time and stored ids. With `groups` null the connections are still
// renewed, but their parent links stay.
void TConnectionManager::renewAllIds(QList<TConnection*>* connections, QList<TGroup*>* groups)
{
    struct TNewGroupIds
    {
        QString runtimeId;
        QString xmlId;
    };
    if (connections) {
        for (TConnection* c : std::as_const(*connections)) {
            c->fRuntimeId = TMyXmlBaseWithId::generateId();
            c->fInternalId = TMyXmlBaseWithId::generateId();
        }
    }
    if (!groups)
        return;
    // Maps the old run-time id to the new pair. All groups are renamed before any parent is
    // changed, because a child may be listed before its parent. If r1 becomes r9 with stored id
    // x9, a child of r1 gets r9 and x9 as its parent ids.
    QHash<QString, TNewGroupIds> renewed;
    renewed.reserve(groups->size());
    for (TGroup* g : std::as_const(*groups)) {
        const TNewGroupIds ids{TMyXmlBaseWithId::generateId(), TMyXmlBaseWithId::generateId()};
        renewed.insert(g->fRuntimeId, ids);
        g->fRuntimeId = ids.runtimeId;
        g->fXmlId = ids.xmlId;
    }
    for (TGroup* g : std::as_const(*groups)) {
        auto it = renewed.constFind(g->fParentId);
        if (it != renewed.cend()) {
            g->fParentId = it->runtimeId;
            g->fXmlParentId = it->xmlId;
        }
    }
    if (connections) {
        for (TConnection* c : std::as_const(*connections)) {
            auto it = renewed.constFind(c->fParentId);
            if (it != renewed.cend()) {
                c->fParentId = it->runtimeId;
                c->fXmlParentId = it->xmlId;
            }
        }
    }
}

// Renews only the run-time ids of groups and the links to them. Stored ids and stored parent ids
// remain, so items can still be matched by stored id and book.
void TConnectionManager::renewGroupsIds(QList<TConnection*>* connections, QList<TGroup*>* groups)
{
    if (!groups)
        return;
    QHash<QString, QString> renewed;
    renewed.reserve(groups->size());
    for (TGroup* g : std::as_const(*groups)) {
        const QString fresh = TMyXmlBaseWithId::generateId();
        renewed.insert(g->fRuntimeId, fresh);
        g->fRuntimeId = fresh;
    }
    for (TGroup* g : std::as_const(*groups)) {
        auto it = renewed.constFind(g->fParentId);
        if (it != renewed.cend())
            g->fParentId = *it;
    }
    if (connections) {
        for (TConnection* c : std::as_const(*connections)) {
            auto it = renewed.constFind(c->fParentId);
            if (it != renewed.cend())
                c->fParentId = *it;
        }
    }
}

// Turns stored parent ids into run-time parent ids. Groups are reached from the root downwards,
// connections by direct lookup. A group the walk does not reach, and a connection whose stored
// parent is unknown, keep their fParentId.
void TConnectionManager::correctGroupsHierarchy(const QString& rootStoredId, const QString& rootRuntimeId,
                                                QList<TConnection*>& connections, QList<TGroup*>& groups)
{
    QMutexLocker locker(&fLock);
    QHash<QString, QList<TGroup*>> byParent;
    QHash<QString, TGroup*> byStoredId;
    for (TGroup* g : std::as_const(groups)) {
        byParent[g->fXmlParentId].append(g);
        if (!byStoredId.contains(g->fXmlId))
            byStoredId.insert(g->fXmlId, g);
    }

    if (byParent.contains(rootStoredId)) {
        // Depth-first from the root. A stored id already on the way (a circle
        // in damaged data) is not entered again, and no group is placed twice
        // when duplicate ids make it reachable on several ways.
        struct Frame
        {
            // Points into byParent, which must not change while the stack is in use.
            const QList<TGroup*>* children;
            qsizetype next;
            QString runtimeId;
            QString storedId;
        };
        QSet<QString> onPath{rootStoredId};
        QSet<TGroup*> placed;
        std::vector<Frame> stack;
        stack.push_back({&byParent[rootStoredId], 0, rootRuntimeId, rootStoredId});
        while (!stack.empty()) {
            // The push_back below may move the frames and so invalidate this reference; nothing
            // may read `top` after it.
            Frame& top = stack.back();
            if (top.next >= top.children->size()) {
                // Leaving a group frees its stored id, so the same id in a neighbouring branch is
                // not mistaken for a circle.
                onPath.remove(top.storedId);
                stack.pop_back();
                continue;
            }
            TGroup* g = top.children->at(top.next++);
            if (onPath.contains(g->fXmlId) || placed.contains(g))
                continue;
            placed.insert(g);
            g->fParentId = top.runtimeId;
            onPath.insert(g->fXmlId);
            auto children = byParent.constFind(g->fXmlId);
            // A group without children gets no frame that would take its id off the path later, so
            // that is done here.
            if (children == byParent.cend()) {
                onPath.remove(g->fXmlId);
                continue;
            }
            stack.push_back({&children.value(), 0, g->fRuntimeId, g->fXmlId});
        }
    }

    for (TConnection* c : std::as_const(connections)) {
        if (c->fXmlParentId == rootStoredId) {
            c->fParentId = rootRuntimeId;
        } else if (TGroup* g = byStoredId.value(c->fXmlParentId)) {
            c->fParentId = g->fRuntimeId;
        }
    }
}

bool TConnectionManager::deleteConnection(const QString& id)
{
    QMutexLocker locker(&fLock);
    QSet<TConnection*> removed;
    for (TConnection* c : std::as_const(fConnections)) {
        if (c->fRuntimeId == id)
            removed.insert(c);
    }
    if (removed.isEmpty())
        return false;
    removeFromLists(removed, {});
    return true;
}

// Deletes a group with everything beneath it; for a book's root it empties the book and keeps the
// root. The result is true even if the root had nothing beneath it.
bool TConnectionManager::deleteGroup(const QString& id)
{
    if (id.trimmed().isEmpty())
        return false;
    QMutexLocker locker(&fLock);
    TGroup* group = getGroupById(id, true);
    if (!group)
        return false;
    const TTreeIndex index(fConnections, fGroups);
    const QList<TConnection*> connections = index.subtreeConnections(id);
    const QList<TGroup*> groups = index.subtreeGroups(id);
    QSet<TConnection*> removedConnections(connections.cbegin(), connections.cend());
    QSet<TGroup*> removedGroups(groups.cbegin(), groups.cend());
    if (group->fKind != TGroup::KindRoot)
        removedGroups.insert(group);
    removeFromLists(removedConnections, removedGroups);
    return true;
}
