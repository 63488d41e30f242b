/*
 * Edits the groups and connections in the store's flat lists, where the tree exists only as the
 * parent ids each item carries. fillFragment gathers a selection and marks its top items with
 * fragment_root; the drop methods take the store's lock, split the fragment by source book, change
 * the local lists through moveObjects or copyObjects, and then post to a server if a synchronised
 * book is involved. Deletions and syncAddressBookContent work on the same lists directly. The
 * store's mutex is recursive, so methods that lock it can call each other while it is held. Moves,
 * copies and a server's content are recorded in fStore.changes() after the parent links are set.
 */
#include "treeedits.h"

#include "booksync.h"
#include "connectionstore.h"
#include "treeindex.h"

#include "addressbook/abfragment.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "core/universallog.h"
#include "addressbook/abentities.h"

#include <QMutexLocker>

#include <memory>
#include <vector>

namespace {

using TItemKey = QPair<QString, QString>; // stored id, book id

// The sync requirement of a move or copy between two books.
struct TSyncPair
{
    // Both flags come from enable_online_sync of the two books. Together they decide which request
    // goes to a server and which connections must be up beforehand.
    bool sourceSync;
    bool targetSync;
};

} // namespace

// Reduces the selection to its topmost items, then adds what lies below the kept groups. Without
// `copy` the fragment holds the passed objects and the store's own, so setting fragment_root here
// changes live records; with it, the fragment holds new objects that are in none of the store's
// lists. Items are appended, so earlier content of the fragment stays.
void TTreeEdits::fillFragment(const QList<TConnection*>& connections, const QList<TGroup*>& groups,
                                      TAbFragment& fragment, bool copy)
{
    QMutexLocker locker(&fStore.lock());
    // Parent ids are read from the store's own objects, since the passed items need not be those.
    // Roots are included so that a walk upwards can pass through them.
    const QHash<QString, TGroup*> byId = TTreeIndex::groupsByRuntimeId(fStore.groups(), fStore.roots());
    QHash<QString, TConnection*> liveConnections;
    liveConnections.reserve(fStore.connections().size());
    for (TConnection* c : std::as_const(fStore.connections())) {
        if (!liveConnections.contains(c->fRuntimeId))
            liveConnections.insert(c->fRuntimeId, c);
    }

    // Whether a selected group other than `ownId` lies above the parent.
    QSet<QString> selectedGroupIds;
    auto belowSelected = [&](const QString& parentId, const QString& ownId) {
        // Follows fParentId upwards. The set ends the walk if parent links form a circle, and an
        // id without a group ends it with false. With A > B > C and both A and C selected, the
        // walk for C starts at B, reaches A, finds it selected, and C is dropped from the
        // selection.
        QSet<QString> seen;
        QString id = parentId;
        while (!id.isEmpty() && !seen.contains(id)) {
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
    // selectedGroupIds holds the whole selection while this runs, so the outcome does not depend
    // on the order of the groups. A group without a live counterpart is kept.
    workGroups.removeIf([&](TGroup* g) {
        TGroup* live = byId.value(g->fRuntimeId);
        return live && belowSelected(live->fParentId, live->fRuntimeId);
    });
    // Rebuilt from the groups that stayed, since only their subtrees are walked below.
    selectedGroupIds.clear();
    for (TGroup* g : std::as_const(workGroups))
        selectedGroupIds.insert(g->fRuntimeId);
    QList<TConnection*> workConnections = connections;
    // There is no own id to leave out here: a connection directly inside a selected group is
    // dropped as well. The walk of that group brings it in, and otherwise it would be in the
    // fragment twice.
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
        // Set for items below the top too, because a live item may still carry the mark of an
        // earlier fragment.
        result->fragment_root = root;
        return result;
    };

    const TTreeIndex index(fStore.connections(), fStore.groups());
    for (TConnection* c : std::as_const(workConnections))
        fragment.fConnections.append(take(c, true));
    for (TGroup* g : std::as_const(workGroups)) {
        fragment.fGroups.append(take(g, true));
        // Passing ab_id keeps the walk inside the group's own book: a group of another book that
        // hangs below by its parent id is left out together with its subtree. Parents are appended
        // before their children.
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

// Covers the listed connections and groups, not the roots.
void TTreeEdits::resetFragmentRoot()
{
    QMutexLocker locker(&fStore.lock());
    for (TConnection* c : std::as_const(fStore.connections()))
        c->fragment_root = false;
    for (TGroup* g : std::as_const(fStore.groups()))
        g->fragment_root = false;
}

// Looks the group up by run-time id, or takes the book's root when no group id is given. Null
// stands for each reason to refuse: not found, a kind other than 0 or KindRoot, read-only when
// that is checked, or a damaged book. The caller holds the store's lock, as the result points into
// the store.
TGroup* TTreeEdits::findMoveTarget(const QString& targetGroupId, const QString& targetBookId,
                                           bool checkReadOnly)
{
    TGroup* target = !targetGroupId.isEmpty() ? fStore.groupById(targetGroupId, true)
                                              : fStore.rootByBookId(targetBookId);
    if (!target || (target->fKind != 0 && target->fKind != TGroup::KindRoot))
        return nullptr;
    if (checkReadOnly && target->fReadOnly)
        return nullptr;
    if (fStore.refuseEditOfDamagedBook(target->ab_id))
        return nullptr;
    return target;
}

// First resolves and checks everything, then changes it. The fragment's items only name what is to
// move; the work is done on the live objects found for them. targetBookId becomes the book of each
// moved item and is not compared with the target group's, so the caller has to pass the two
// matching.
bool TTreeEdits::moveObjects(TAbFragment& fragment, const QString& targetGroupId,
                                     const QString& targetBookId, TAbFragment& moved, bool checkReadOnly)
{
    QMutexLocker locker(&fStore.lock());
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
    // Removes marks left by an earlier fragment, so that among the listed items only the tops
    // moved here carry the flag afterwards.
    resetFragmentRoot();

    QHash<TItemKey, TConnection*> liveConnections;
    liveConnections.reserve(fStore.connections().size());
    for (TConnection* c : std::as_const(fStore.connections())) {
        // The book is part of the key so that items of two books stay apart even when their stored
        // ids are equal. If a pair occurs twice, the first listed item wins.
        const TItemKey key(c->internalId(), c->ab_id);
        if (!liveConnections.contains(key))
            liveConnections.insert(key, c);
    }
    QHash<TItemKey, TGroup*> liveGroups;
    liveGroups.reserve(fStore.groups().size() + fStore.roots().size());
    for (TGroup* g : std::as_const(fStore.groups())) {
        const TItemKey key(g->fXmlId, g->ab_id);
        if (!liveGroups.contains(key))
            liveGroups.insert(key, g);
    }
    for (TGroup* g : std::as_const(fStore.roots())) {
        const TItemKey key(g->fXmlId, g->ab_id);
        if (!liveGroups.contains(key))
            liveGroups.insert(key, g);
    }

    QList<TConnection*> movingConnections;
    for (TConnection* item : topConnections) {
        // An item with neither id could match a live record that has none either, so it ends the
        // move.
        if (item->internalId().isEmpty() && item->ab_id.isEmpty())
            return false;
        TConnection* live = liveConnections.value(TItemKey(item->internalId(), item->ab_id));
        if (!live || (checkReadOnly && live->fReadOnly))
            return false;
        movingConnections.append(live);
    }

    // Not const, because the index is switched along with each moved item and later subtree
    // lookups must see the new state. byId serves only the checks before the first change and is
    // not updated.
    TTreeIndex index(fStore.connections(), fStore.groups());
    const QHash<QString, TGroup*> byId = TTreeIndex::groupsByRuntimeId(fStore.groups(), fStore.roots());
    QList<TGroup*> movingGroups;
    // With A > B > C, moving A under C is refused, because the way up from C's parent B reaches A;
    // it would cut the three off from the book in a circle. Moving C under A passes, since C is
    // not above A.
    for (TGroup* item : topGroups) {
        if (item->fXmlId.isEmpty() && item->ab_id.isEmpty())
            return false;
        TGroup* live = liveGroups.value(TItemKey(item->fXmlId, item->ab_id));
        if (!live)
            return false;
        // Items below the group count too, because the move rewrites their book as well. One
        // read-only connection deep in the subtree refuses the whole move.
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
        if (live->fRuntimeId == target->fRuntimeId || TTreeIndex::hasAncestor(byId, target->fParentId, live->fRuntimeId))
            return false;
        // A book's root stands above every group of the book; it never moves.
        if (live->fKind == TGroup::KindRoot)
            return false;
        movingGroups.append(live);
    }

    // Everything checked: nothing has changed so far. Connections first.
    // The moves are announced by former parent, the items below a moved
    // group as changed when their book changes with it.
    TItemsByParent movedFrom;
    QStringList changedGroups;
    QStringList changedConnections;
    // Stored fields of listed records change under the record's lock: a
    // book write may be reading them on a worker.
    for (TConnection* c : std::as_const(movingConnections)) {
        // The former parent is read here and inside reparentConnection, so both calls must come
        // before fParentId is overwritten. Otherwise the index would search the wrong list and
        // keep the connection under its old parent.
        movedFrom.addConnection(c->fParentId, c->fRuntimeId);
        index.reparentConnection(c, target->fRuntimeId);
        TMyXmlLocker recordLocker(c);
        c->fragment_root = true;
        // Both parent links change together: fParentId forms the tree in memory, and fXmlParentId
        // is the stored link from which correctGroupsHierarchy can rebuild it.
        c->fParentId = target->fRuntimeId;
        c->fXmlParentId = target->fXmlId;
        c->ab_id = targetBookId;
        moved.fConnections.append(c);
    }
    for (TGroup* g : std::as_const(movingGroups)) {
        movedFrom.addGroup(g->fParentId, g->fRuntimeId);
        // Connections named as top items have already left their old lists in the index. One that
        // was chosen along with its group is therefore not met again in the group's subtree and
        // stays directly under the target.
        index.reparentGroup(g, target->fRuntimeId);
        {
            TMyXmlLocker recordLocker(g);
            g->fragment_root = true;
            g->fParentId = target->fRuntimeId;
            g->fXmlParentId = target->fXmlId;
            g->ab_id = targetBookId;
        }
        moved.fGroups.append(g);
        // Below the moved group only the book changes: parent links still fit, since a move keeps
        // the ids of the groups. A move within one book therefore reports nothing as changed.
        for (TGroup* sub : index.subtreeGroups(g->fRuntimeId)) {
            if (sub->ab_id != targetBookId)
                changedGroups.append(sub->fRuntimeId);
            TMyXmlLocker recordLocker(sub);
            sub->ab_id = targetBookId;
            moved.fGroups.append(sub);
        }
        for (TConnection* sub : index.subtreeConnections(g->fRuntimeId)) {
            if (sub->ab_id != targetBookId)
                changedConnections.append(sub->fRuntimeId);
            TMyXmlLocker recordLocker(sub);
            sub->ab_id = targetBookId;
            moved.fConnections.append(sub);
        }
    }
    // Items taken from two former parents give two records with the same target.
    movedFrom.forEach([&](const QString& oldParentId, const QStringList& groupIds, const QStringList& connectionIds) {
        fStore.changes().moved(oldParentId, target->fRuntimeId, groupIds, connectionIds);
    });
    fStore.changes().changed(changedGroups, changedConnections);
    return true;
}

// Checks neither read-only nor damage; findMoveTarget does that later, inside moveObjects or
// copyObjects. `book` is meaningful only when a group is returned.
TGroup* TTreeEdits::dropTarget(const QString& targetGroupId, TAddressBook*& book)
{
    TGroup* target = fStore.groupById(targetGroupId, true);
    if (!target || (target->fKind != 0 && target->fKind != TGroup::KindRoot))
        return nullptr;
    book = fStore.bookById(target->ab_id);
    return book ? target : nullptr;
}

// Connections are asked before groups. Top connections in books A, B and A and a top group in C
// give A, B, C.
QStringList TTreeEdits::sourceBookIds(TAbFragment& fragment)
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

struct TTreeEdits::TDrop
{
    // Takes the store's lock and reads the target; false when the target
    // group or its book is missing.
    TDrop(TTreeEdits& edits, TAbFragment& fragment, const QString& targetGroupId)
        : locker(&edits.fStore.lock())
    {
        TGroup* target = edits.dropTarget(targetGroupId, book);
        if (!target) {
            book = nullptr;
            return;
        }
        runtimeId = target->fRuntimeId;
        xmlId = target->fXmlId;
        bookId = book->id;
        sourceIds = sourceBookIds(fragment);
    }
    // When this is false the ids and the source list are still empty, so callers test the object
    // before they read them.
    explicit operator bool() const { return book != nullptr; }

    // Declared first, so it is locked before the target is read and released after the other
    // members are gone.
    QMutexLocker<QRecursiveMutex> locker;
    TAddressBook* book = nullptr;
    QString runtimeId;
    QString xmlId;
    QString bookId;
    QStringList sourceIds;
};

// The lock in `drop` spans the local move and the request built from it, so no other thread that
// takes this lock can change the items in between. Read-only and damage checks are left to
// moveObjects.
bool TTreeEdits::moveObjectsEx(TAbFragment& fragment, const QString& targetGroupId)
{
    const TDrop drop(*this, fragment, targetGroupId);
    if (!drop)
        return false;
    TAddressBook* targetBook = drop.book;
    const QString& targetBookId = drop.bookId;

    for (const QString& sourceId : drop.sourceIds) {
        TAbFragment sub;
        for (TConnection* c : std::as_const(fragment.fConnections)) {
            if (c->ab_id == sourceId)
                sub.fConnections.append(c);
        }
        for (TGroup* g : std::as_const(fragment.fGroups)) {
            if (g->ab_id == sourceId)
                sub.fGroups.append(g);
        }
        TAddressBook* sourceBook = fStore.bookById(sourceId);
        if (!sourceBook)
            continue;
        const TSyncPair pair{sourceBook->enable_online_sync, targetBook->enable_online_sync};
        // Checked before the local move, because a request that cannot be sent would leave the
        // server behind the local tree.
        if (pair.sourceSync && !fSync.isBookConnected(*sourceBook))
            return false;
        if (pair.targetSync && !fSync.isBookConnected(*targetBook))
            return false;

        TAbFragment moved;
        if (!moveObjects(sub, drop.runtimeId, targetBookId, moved, true))
            return false;

        bool posted = true;
        // The request depends on which side has a server. Both: a move, naming the top items by
        // stored ids, which the local move did not change. Source only: for that server the items
        // are gone, so they are deleted there. Target only: for that server they are new, so it
        // gets `moved`, which holds the subtrees with their new book. Neither: nothing is posted
        // and the result stays true.
        if (pair.sourceSync && pair.targetSync) {
            posted = fSync.postMoveEntities(sourceId, targetBookId, drop.xmlId, sub.getRootConnectionXmlIds(),
                                      sub.getRootGroupsXmlIds());
        } else if (pair.sourceSync) {
            posted = fSync.postDeleteEntities(sourceId, sub.getRootConnectionXmlIds(), sub.getRootGroupsXmlIds());
        } else if (pair.targetSync) {
            posted = fSync.postAddEditEntities(targetBookId, moved.fConnections, moved.fGroups);
        }
        if (!posted)
            return false;
    }
    return true;
}

// Returns a free caption unchanged, otherwise adds the lowest free counter, and marks the result
// as taken. With "Web" and "Web (1)" taken, "Web" becomes "Web (2)" and 2 is remembered, so the
// next "Web" starts at 3. The caller keeps both containers for a whole run.
QString TTreeEdits::uniqueCaption(const QString& caption, QSet<QString>& taken,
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

// The fragment must hold copies, as fillFragment makes them with `copy` set: ids are renewed in
// place, and live objects would lose theirs. A refusal comes before any change, so the fragment
// then still owns what it owned.
bool TTreeEdits::copyObjects(TAbFragment& fragment, const QString& targetGroupId,
                                     const QString& targetBookId, bool checkReadOnly)
{
    QMutexLocker locker(&fStore.lock());
    TGroup* target = findMoveTarget(targetGroupId, targetBookId, checkReadOnly);
    if (!target)
        return false;

    renewAllIds(&fragment.fConnections, &fragment.fGroups);
    // Given up before the items enter the store's lists, so that the fragment does not delete
    // objects the store now holds. Its own lists still name them, which copyObjectsEx needs for
    // its request.
    fragment.fOwnsItems = false;

    const QStringList connections =
        adoptCopies(fragment.fConnections, fStore.connections(), *target, targetBookId, &TConnection::Caption);
    const QStringList groups = adoptCopies(fragment.fGroups, fStore.groups(), *target, targetBookId, &TGroup::caption);
    fStore.changes().inserted(target->fRuntimeId, groups, connections);
    return true;
}

// The member pointer says which field holds the caption, so connections and groups share this
// code. Captions are compared within one type only: a group and a connection under the same parent
// may have the same one. Items below the top keep their caption and the parent link that
// renewAllIds gave them.
template <typename Item>
QStringList TTreeEdits::adoptCopies(const QList<Item*>& copies, QList<Item*>& live, const TGroup& target,
                                    const QString& bookId, QString Item::*caption)
{
    QStringList top;
    QSet<QString> taken;
    for (Item* item : std::as_const(live)) {
        if (item->fParentId == target.fRuntimeId)
            taken.insert(item->*caption);
    }
    QHash<QString, int> counters;
    for (Item* item : copies) {
        if (item->fragment_root) {
            item->fParentId = target.fRuntimeId;
            item->fXmlParentId = target.fXmlId;
            item->*caption = uniqueCaption(item->*caption, taken, counters);
            top.append(item->fRuntimeId);
        }
        // The book and the links are set before the append, so an item is complete when it enters
        // the live list.
        item->ab_id = bookId;
        fStore.takeOutOfRemoved(item);
        live.append(item);
    }
    return top;
}

// Gives each source book its own owning sub-fragment. Once the fragment is emptied, an item is in
// a pending list, in such a sub-fragment or in the store, and each way out deletes what is left in
// the first two.
bool TTreeEdits::copyObjectsEx(TAbFragment& fragment, const QString& targetGroupId)
{
    const TDrop drop(*this, fragment, targetGroupId);
    if (!drop)
        return false;
    TAddressBook* targetBook = drop.book;
    const QString& targetBookId = drop.bookId;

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
    auto discardPending = [&] {
        qDeleteAll(pendingConnections);
        qDeleteAll(pendingGroups);
        pendingConnections.clear();
        pendingGroups.clear();
    };

    for (const QString& sourceId : drop.sourceIds) {
        auto sub = std::make_unique<TAbFragment>();
        sub->fOwnsItems = true;
        // The predicate also does the transfer: what it removes from the pending list has just
        // been appended to `sub`, so exactly one of them holds the item.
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

        TAddressBook* sourceBook = fStore.bookById(sourceId);
        if (!sourceBook)
            continue; // the sub-fragment deletes its items
        const TSyncPair pair{sourceBook->enable_online_sync, targetBook->enable_online_sync};
        // A copy leaves the source book as it is, so the state of its connection counts only when
        // the target is synchronised too. Copying into a local book needs no connection at all.
        if (pair.targetSync && (!fSync.isBookConnected(*targetBook) || (pair.sourceSync && !fSync.isBookConnected(*sourceBook)))) {
            discardPending();
            return false;
        }
        // After a refusal `sub` still owns its items and deletes them on return; discardPending
        // deletes those of the books not yet reached.
        if (!copyObjects(*sub, drop.runtimeId, targetBookId, true)) {
            discardPending();
            return false;
        }
        // Ids and book are final by now, so the request carries what the store holds. If posting
        // fails, the copies already taken into the store stay there and only the pending ones are
        // deleted.
        if (pair.targetSync && !fSync.postAddEditEntities(targetBookId, sub->fConnections, sub->fGroups)) {
            discardPending();
            return false;
        }
    }
    // Items of books that no top item named never reach the manager.
    discardPending();
    return true;
}

void TTreeEdits::renewAllIds(QList<TConnection*>* connections, QList<TGroup*>* groups)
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
    // Without groups the connections have new ids but keep their parent links.
    if (!groups)
        return;
    QHash<QString, TNewGroupIds> renewed;
    renewed.reserve(groups->size());
    // Parent links wait for a second pass, since a child may be listed before its parent. If
    // groups 1 and 2, with 2 below 1, become 10 and 11, the map leads from 1 to 10 and the second
    // pass turns the parent of the second group from 1 into 10.
    for (TGroup* g : std::as_const(*groups)) {
        const TNewGroupIds ids{TMyXmlBaseWithId::generateId(), TMyXmlBaseWithId::generateId()};
        renewed.insert(g->fRuntimeId, ids);
        g->fRuntimeId = ids.runtimeId;
        g->fXmlId = ids.xmlId;
    }
    for (TGroup* g : std::as_const(*groups)) {
        auto it = renewed.constFind(g->fParentId);
        // A parent outside the list is not in the map and its link stays. This is the case for top
        // items, which adoptCopies then puts under the target.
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

// Unlike renewAllIds, leaves the stored ids and the connections' own ids alone. Without groups no
// parent gets a new id, so there is nothing to do.
void TTreeEdits::renewGroupsIds(QList<TConnection*>* connections, QList<TGroup*>* groups)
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

// Turns stored parent links into run-time ones. A group that cannot be reached from the root, or a
// connection that names an unknown parent, keeps the fParentId it had.
void TTreeEdits::correctGroupsHierarchy(const QString& rootStoredId, const QString& rootRuntimeId,
                                        QList<TConnection*>& connections, QList<TGroup*>& groups)
{
    QHash<QString, QList<TGroup*>> byParent;
    QHash<QString, TGroup*> byStoredId;
    for (TGroup* g : std::as_const(groups)) {
        byParent[g->fXmlParentId].append(g);
        // If a stored id occurs twice, connections that name it go to the group listed first.
        if (!byStoredId.contains(g->fXmlId))
            byStoredId.insert(g->fXmlId, g);
    }

    if (byParent.contains(rootStoredId)) {
        // Depth-first from the root. A stored id already on the way (a circle
        // in damaged data) is not entered again, and no group is placed twice
        // when duplicate ids make it reachable on several ways.
        struct Frame
        {
            // Points into byParent, which must not gain entries during the walk. Lookups inside
            // the loop therefore use constFind, as operator[] would insert a missing key.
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
            // Valid only until the push_back at the end of the loop, which may move the frames;
            // nothing reads `top` after it.
            Frame& top = stack.back();
            if (top.next >= top.children->size()) {
                onPath.remove(top.storedId);
                stack.pop_back();
                continue;
            }
            TGroup* g = top.children->at(top.next++);
            // Take root > X > Y, and a second group with X's stored id that names Y as its parent:
            // it is met while X is on the way and skipped, so the walk ends. If instead two
            // siblings share an id, the first gets the children and the second finds them already
            // placed.
            if (onPath.contains(g->fXmlId) || placed.contains(g))
                continue;
            placed.insert(g);
            g->fParentId = top.runtimeId;
            onPath.insert(g->fXmlId);
            auto children = byParent.constFind(g->fXmlId);
            if (children == byParent.cend()) {
                onPath.remove(g->fXmlId);
                continue;
            }
            stack.push_back({&children.value(), 0, g->fRuntimeId, g->fXmlId});
        }
    }

    for (TConnection* c : std::as_const(connections)) {
        // The root is asked first, so it wins over a group with the same stored id.
        if (c->fXmlParentId == rootStoredId) {
            c->fParentId = rootRuntimeId;
        } else if (TGroup* g = byStoredId.value(c->fXmlParentId)) {
            c->fParentId = g->fRuntimeId;
        }
    }
}

bool TTreeEdits::deleteConnection(const QString& id)
{
    QMutexLocker locker(&fStore.lock());
    QSet<TConnection*> removed;
    // Collected first and removed afterwards, as the list must not change while it is walked.
    // Connections that share the run-time id go together.
    for (TConnection* c : std::as_const(fStore.connections())) {
        if (c->fRuntimeId == id)
            removed.insert(c);
    }
    if (removed.isEmpty())
        return false;
    fStore.removeFromLists(removed, {});
    return true;
}

// Returns true for a root even when its book was already empty; false means that the id is blank
// or names no group.
bool TTreeEdits::deleteGroup(const QString& id)
{
    if (id.trimmed().isEmpty())
        return false;
    QMutexLocker locker(&fStore.lock());
    TGroup* group = fStore.groupById(id, true);
    if (!group)
        return false;
    const TTreeIndex index(fStore.connections(), fStore.groups());
    const QList<TConnection*> connections = index.subtreeConnections(id);
    const QList<TGroup*> groups = index.subtreeGroups(id);
    QSet<TConnection*> removedConnections(connections.cbegin(), connections.cend());
    QSet<TGroup*> removedGroups(groups.cbegin(), groups.cend());
    // subtreeGroups does not list the group it starts from, so an ordinary group is added here.
    // Leaving a root out is what keeps it in the store.
    if (group->fKind != TGroup::KindRoot)
        removedGroups.insert(group);
    fStore.removeFromLists(removedConnections, removedGroups);
    return true;
}

// Matches the server's items to the local ones by stored id. With 2, 3 and 4 here and 1, 2, 2 and
// 3 in the entity, 1 becomes a new object, 2 and 3 keep theirs, the second 2 is only counted, and
// 4 goes to the removed items. Pointers to the objects of 2 and 3 therefore stay valid.
void TTreeEdits::syncAddressBookContent(TMyABEntity& entity)
{
    QMutexLocker locker(&fStore.lock());
    const QString bookId = entity.fId;

    QList<TConnection*> oldConnections;
    QList<TGroup*> oldGroups;
    // The items only change lists here and are not deleted, since it is still open which of them
    // will be reused.
    fStore.connections().removeIf([&](TConnection* c) {
        if (c->ab_id != bookId)
            return false;
        oldConnections.append(c);
        return true;
    });
    fStore.groups().removeIf([&](TGroup* g) {
        if (g->ab_id != bookId)
            return false;
        oldGroups.append(g);
        return true;
    });

    QHash<QString, TConnection*> oldConnectionsById;
    for (TConnection* c : std::as_const(oldConnections)) {
        // If a stored id occurs twice locally, only the first object can be reused; the other ends
        // among the removed items.
        if (!oldConnectionsById.contains(c->internalId()))
            oldConnectionsById.insert(c->internalId(), c);
    }
    QHash<QString, TGroup*> oldGroupsById;
    for (TGroup* g : std::as_const(oldGroups)) {
        if (!oldGroupsById.contains(g->fXmlId))
            oldGroupsById.insert(g->fXmlId, g);
    }

    // An id the content names twice is taken once: a second entity would
    // otherwise reuse the same object again and list it twice.
    int duplicates = 0;
    QList<TGroup*> newGroups;
    QSet<QString> seenGroups;
    QSet<TGroup*> reusedGroups;
    for (TMyABGroupEntity* item : std::as_const(entity.fGroups)) {
        if (seenGroups.contains(item->fId)) {
            ++duplicates;
            continue;
        }
        seenGroups.insert(item->fId);
        TGroup* g = oldGroupsById.value(item->fId);
        if (g)
            reusedGroups.insert(g);
        else
            g = new TGroup();
        g->syncWithGroupEntity(*item);
        {
            TMyXmlLocker recordLocker(g);
            g->ab_id = bookId;
        }
        newGroups.append(g);
    }

    QList<TConnection*> newConnections;
    QSet<QString> seenConnections;
    QSet<TConnection*> reusedConnections;
    for (TMyABConnectionEntity* item : std::as_const(entity.fConnections)) {
        if (seenConnections.contains(item->fId)) {
            ++duplicates;
            continue;
        }
        seenConnections.insert(item->fId);
        TConnection* c = oldConnectionsById.value(item->fId);
        if (c) {
            reusedConnections.insert(c);
        } else {
            c = new TConnection();
            // The defaults come first, so that the server's values are laid over them.
            c->resetDefault();
            c->fRuntimeId = TMyXmlBaseWithId::generateId();
        }
        c->syncWithConnectionEntity(*item);
        {
            TMyXmlLocker recordLocker(c);
            c->ab_id = bookId;
        }
        newConnections.append(c);
    }
    if (duplicates > 0) {
        GlobalViewer::logLine(QStringLiteral("Address book \"%1\" from the server: %2 entries with an id "
                                             "named twice were skipped")
                                  .arg(entity.caption)
                                  .arg(duplicates),
                              TLogLevel::Warning);
    }

    // Has to wait until both lists are complete, because a child takes the run-time id of its
    // parent's object, whether new or reused. Items without a stored parent land directly under
    // the book's id.
    correctGroupsHierarchy(QString(), bookId, newConnections, newGroups);
    fStore.groups().append(newGroups);
    fStore.connections().append(newConnections);

    // The book keeps the flag too, so that roots rebuilt later carry it.
    if (TAddressBook* book = fStore.books().getAddressBookById(bookId))
        book->fReadOnly = entity.read_only;
    for (TGroup* root : std::as_const(fStore.roots())) {
        if (root->ab_id == bookId)
            root->fReadOnly = entity.read_only;
    }

    // Leftover items are handed to the store instead of being deleted, at a point where the live
    // lists no longer contain them.
    for (TConnection* c : std::as_const(oldConnections)) {
        if (!reusedConnections.contains(c))
            fStore.addToRemoved(*c);
    }
    for (TGroup* g : std::as_const(oldGroups)) {
        if (!reusedGroups.contains(g))
            fStore.addToRemoved(*g);
    }
    // One record for the whole book, since items and parents may have changed throughout.
    fStore.changes().bookReset(bookId);
}

