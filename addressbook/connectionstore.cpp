/*
 * Keeps the loaded connections and groups in two flat lists, with the tree given by parent ids,
 * and one root group per active book. Plain lookups scan the lists; questions about a subtree
 * build a TTreeIndex for the call. Objects taken out are parked in fRemoved, from which
 * trimRemoved frees the oldest beyond a limit, passing over connections still held. Changes are
 * reported to fChanges while fLock is held. Methods call each other with fLock taken, so it has to
 * be recursive.
 */
#include "connectionstore.h"

#include "treeindex.h"

#include "addressbook/addressbookoptions.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "core/optbase.h"
#include "core/universallog.h"

#include <QMutexLocker>

TConnectionStore::~TConnectionStore()
{
    QMutexLocker locker(&fLock);
    // Everything the store owns goes now, parked objects included; the set
    // keeps an object listed twice from being freed twice.
    QSet<TMyXmlBase*> owned;
    for (TConnection* c : std::as_const(fConnections))
        owned.insert(c);
    for (TGroup* g : std::as_const(fGroups))
        owned.insert(g);
    for (TMyXmlBase* o : std::as_const(fRemoved))
        owned.insert(o);
    // The lists are emptied before anything is freed, so no destructor can come across a dead
    // entry. Holds are not consulted: each has to end before the store does.
    fConnections.clear();
    fGroups.clear();
    fRemoved.clear();
    fRemovedSet.clear();
    qDeleteAll(owned);
    qDeleteAll(fRoots);
    fRoots.clear();
}

// ---- lookups

TConnection* TConnectionStore::connectionById(const QString& id)
{
    if (id.isEmpty())
        return nullptr;
    QMutexLocker locker(&fLock);
    // The pointer is protected only while fLock is held; a worker that goes on using the
    // connection takes it through holdConnectionById.
    for (TConnection* c : std::as_const(fConnections)) {
        if (c->fRuntimeId == id)
            return c;
    }
    return nullptr;
}

TConnectionHold TConnectionStore::holdConnectionById(const QString& id)
{
    // The lookup and the hold are one step under the lock: between them the
    // user-interface thread can neither take the connection out nor free it.
    QMutexLocker locker(&fLock);
    TConnection* c = connectionById(id);
    if (!c)
        return {};
    return TConnectionHold(*this, *c);
}

int TConnectionStore::holdCount(const TConnection& connection)
{
    QMutexLocker locker(&fLock);
    // value() reads without creating an entry. An entry left at 0 would count as a hold, because
    // trimRemoved tests only whether the key exists.
    return fHolds.value(&connection, 0);
}

int TConnectionStore::holdCount()
{
    QMutexLocker locker(&fLock);
    int total = 0;
    for (const int n : std::as_const(fHolds))
        total += n;
    return total;
}

void TConnectionStore::addConnectionHold(TConnection& connection)
{
    QMutexLocker locker(&fLock);
    ++fHolds[&connection];
}

void TConnectionStore::releaseConnectionHold(TConnection& connection)
{
    QMutexLocker locker(&fLock);
    auto it = fHolds.find(&connection);
    if (it == fHolds.end())
        return;
    if (--it.value() > 0)
        return;
    fHolds.erase(it);
    // The connection may have been parked beyond the limit, waiting for this last hold, and can
    // then be freed here. The caller must not touch it afterwards.
    trimRemoved();
}

bool TConnectionStore::isConnectionListed(TConnection& connection)
{
    // A held connection is either listed or parked; it is never freed.
    QMutexLocker locker(&fLock);
    // Only the parked set is asked, so the answer has meaning for a connection the store has taken
    // in; one never added would give true as well.
    return !fRemovedSet.contains(&connection);
}

// Takes no lock of its own; the caller holds fLock. A root's fRuntimeId is its book's id, so
// withRoots lets a book id find the root.
TGroup* TConnectionStore::groupById(const QString& id, bool withRoots)
{
    if (id.isEmpty())
        return nullptr;
    for (TGroup* g : std::as_const(fGroups)) {
        if (g->fRuntimeId == id)
            return g;
    }
    if (withRoots) {
        for (TGroup* g : std::as_const(fRoots)) {
            if (g->fRuntimeId == id)
                return g;
        }
    }
    return nullptr;
}

TAddressBook* TConnectionStore::bookById(const QString& id)
{
    QMutexLocker locker(&fLock);
    return fBooks.getAddressBookById(id);
}

TGroup* TConnectionStore::rootByBookId(const QString& bookId)
{
    QMutexLocker locker(&fLock);
    for (TGroup* g : std::as_const(fRoots)) {
        if (g->ab_id == bookId)
            return g;
    }
    return nullptr;
}

TGroup* TConnectionStore::mainRoot()
{
    return fRoots.isEmpty() ? nullptr : fRoots.first();
}

QList<TConnection*> TConnectionStore::connectionList(const QString& groupId, bool recursive)
{
    QMutexLocker locker(&fLock);
    if (!recursive) {
        QList<TConnection*> result;
        for (TConnection* c : std::as_const(fConnections)) {
            if (c->fParentId == groupId)
                result.append(c);
        }
        return result;
    }
    return TTreeIndex(fConnections, fGroups).subtreeConnections(groupId);
}

QList<TGroup*> TConnectionStore::groupList(const QString& groupId, bool recursive)
{
    QMutexLocker locker(&fLock);
    if (!recursive) {
        QList<TGroup*> result;
        for (TGroup* g : std::as_const(fGroups)) {
            if (g->fParentId == groupId)
                result.append(g);
        }
        return result;
    }
    return TTreeIndex(fConnections, fGroups).subtreeGroups(groupId);
}

bool TConnectionStore::hasGroupReadOnlyObjects(const QString& groupId)
{
    QMutexLocker locker(&fLock);
    const TTreeIndex index(fConnections, fGroups);
    for (TConnection* c : index.subtreeConnections(groupId)) {
        if (c->fReadOnly)
            return true;
    }
    for (TGroup* g : index.subtreeGroups(groupId)) {
        if (g->fReadOnly)
            return true;
    }
    return false;
}

void TConnectionStore::enumConnections(const std::function<bool(TConnection&)>& callback, const QString& groupId,
                                       const QString& bookId, bool recursive)
{
    QMutexLocker locker(&fLock);
    if (!recursive) {
        // The matches are collected first, so a callback that changes fConnections does not
        // disturb the loop. It runs under fLock and ends the walk by returning false.
        QList<TConnection*> level;
        for (TConnection* c : std::as_const(fConnections)) {
            if (c->fParentId == groupId && (bookId.isEmpty() || c->ab_id == bookId))
                level.append(c);
        }
        for (TConnection* c : std::as_const(level)) {
            if (!callback(*c))
                return;
        }
        return;
    }
    TTreeIndex(fConnections, fGroups).walkConnections(groupId, bookId, callback);
}

void TConnectionStore::enumGroups(const std::function<bool(TGroup&, int)>& callback, const QString& groupId,
                                  const QString& bookId, bool recursive)
{
    QMutexLocker locker(&fLock);
    if (recursive && groupId.isEmpty()) {
        // Every group of the book is in the flat list already: no descent.
        const QList<TGroup*> groups = fGroups;
        // The loop runs over a copy, so the callback may change fGroups. Its second argument is 0
        // for each group here, at whatever level the group stands.
        for (TGroup* g : groups) {
            if (!bookId.isEmpty() && g->ab_id != bookId)
                continue;
            if (!callback(*g, 0))
                return;
        }
        return;
    }
    TTreeIndex(fConnections, fGroups).walkGroups(groupId, bookId, recursive, callback);
}

QString TConnectionStore::connectionGroupPath(TConnection& connection)
{
    QMutexLocker locker(&fLock);
    // An item without a parent hangs directly under its book, whose root is found by ab_id. A
    // connection in group B inside group A of book Main gives Main\A\B.
    QString id = connection.fParentId.isEmpty() ? connection.ab_id : connection.fParentId;
    QStringList captions;
    // The depth limit ends the climb if parent ids form a ring; a parent that is not found ends it
    // too, with the captions gathered so far.
    while (!id.isEmpty() && captions.size() < MaxGroupPathDepth) {
        TGroup* g = groupById(id, true);
        if (!g)
            break;
        captions.prepend(g->caption);
        if (g->fKind == TGroup::KindRoot)
            break;
        id = g->fParentId.isEmpty() ? g->ab_id : g->fParentId;
    }
    return captions.join(QLatin1Char('\\'));
}

TConnection* TConnectionStore::connectionByStoredId(const QString& storedId, const QString& bookId)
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

TGroup* TConnectionStore::groupByStoredId(const QString& storedId, const QString& bookId, bool withRoots)
{
    // An empty storedId with a book id is a valid question: fillRoots leaves the fXmlId of a root
    // empty, so with withRoots set this can find the book's root.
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

bool TConnectionStore::isChildGroupOfParent(const QString& childId, const QString& parentId)
{
    if (childId == parentId)
        return false;
    QMutexLocker locker(&fLock);
    TGroup* child = groupById(childId, true);
    if (!child)
        return false;
    return TTreeIndex::hasAncestor(TTreeIndex::groupsByRuntimeId(fGroups, fRoots), child->fParentId, parentId);
}

bool TConnectionStore::isChildConnectionOfParent(const QString& connectionId, const QString& groupId)
{
    QMutexLocker locker(&fLock);
    TConnection* c = connectionById(connectionId);
    if (!c)
        return false;
    return TTreeIndex::hasAncestor(TTreeIndex::groupsByRuntimeId(fGroups, fRoots), c->fParentId, groupId);
}

// ---- changes

void TConnectionStore::fillRoots()
{
    QMutexLocker locker(&fLock);
    // The roots are built anew, so root pointers fetched before this call are dead after it.
    qDeleteAll(fRoots);
    fRoots.clear();
    TMyXmlLocker booksLocker(&fBooks);
    int position = 0;
    for (TAddressBook* book : std::as_const(fBooks.fBooks)) {
        // Counted before the skip, so inactive books use up numbers: with the second of three
        // books inactive the roots get 1 and 3.
        ++position;
        if (!book->active || book->id.trimmed().isEmpty())
            continue;
        auto* root = new TGroup();
        root->fKind = TGroup::KindRoot;
        root->fRuntimeId = book->id;
        root->fXmlId.clear();
        root->ab_id = book->id;
        root->caption = book->caption;
        root->fOrderIndex = position;
        root->fReadOnly = book->fReadOnly;
        fRoots.append(root);
    }
    fChanges.booksReset();
}

void TConnectionStore::clearLists()
{
    QMutexLocker locker(&fLock);
    // The lists are emptied before parking, because addToRemoved can free older parked objects,
    // which must not still be listed. One reset at the end replaces a notice for each item.
    const QList<TConnection*> connections = fConnections;
    const QList<TGroup*> groups = fGroups;
    fConnections.clear();
    fGroups.clear();
    for (TConnection* c : connections)
        addToRemoved(*c);
    for (TGroup* g : groups)
        addToRemoved(*g);
    fChanges.booksReset();
}

// On true the store owns the connection. False leaves the store unchanged: the book is kept from
// edits, or the object or its runtime id is listed already.
bool TConnectionStore::addConnection(TConnection& connection)
{
    QMutexLocker locker(&fLock);
    if (refuseEditOfDamagedBook(connection.ab_id))
        return false;
    for (TConnection* c : std::as_const(fConnections)) {
        if (c == &connection || c->fRuntimeId == connection.fRuntimeId)
            return false;
    }
    // An object put back from the parked ones must leave them, or trimRemoved could free it while
    // it is listed.
    takeOutOfRemoved(&connection);
    fConnections.append(&connection);
    fChanges.inserted(connection.fParentId, {}, {connection.fRuntimeId});
    return true;
}

bool TConnectionStore::addGroup(TGroup& group)
{
    QMutexLocker locker(&fLock);
    if (refuseEditOfDamagedBook(group.ab_id))
        return false;
    for (TGroup* g : std::as_const(fGroups)) {
        if (g == &group || g->fRuntimeId == group.fRuntimeId)
            return false;
    }
    takeOutOfRemoved(&group);
    fGroups.append(&group);
    fChanges.inserted(group.fParentId, {group.fRuntimeId}, {});
    return true;
}

void TConnectionStore::addToRemoved(TMyXmlBase& object)
{
    QMutexLocker locker(&fLock);
    if (fRemovedSet.contains(&object))
        return;
    fRemoved.append(&object);
    fRemovedSet.insert(&object);
    trimRemoved();
}

void TConnectionStore::keepRemoved(bool keep)
{
    QMutexLocker locker(&fLock);
    // A counter, so the calls nest: after two calls with true, one with false still leaves 1 and
    // nothing is freed. Trimming catches up when it reaches 0.
    fKeepRemoved += keep ? 1 : -1;
    Q_ASSERT(fKeepRemoved >= 0);
    if (fKeepRemoved == 0)
        trimRemoved();
}

void TConnectionStore::trimRemoved()
{
    if (fKeepRemoved > 0)
        return;
    // Frees the oldest parked objects beyond the limit; a connection that a
    // worker still holds waits until its hold ends.
    qsizetype i = 0;
    // Runs under the caller's fLock. The index steps past held connections and stays put after a
    // removal, since the next object moves into its place. With a limit of 2 and A, B, C, D
    // parked, A held, B and C are freed while A and D stay.
    while (fRemoved.size() > RemovedListLimit && i < fRemoved.size()) {
        TMyXmlBase* oldest = fRemoved.at(i);
        if (auto* c = dynamic_cast<TConnection*>(oldest); c && fHolds.contains(c)) {
            ++i;
            continue;
        }
        fRemoved.removeAt(i);
        fRemovedSet.remove(oldest);
        delete oldest;
    }
}

void TConnectionStore::takeOutOfRemoved(TMyXmlBase* object)
{
    QMutexLocker locker(&fLock);
    if (fRemovedSet.remove(object))
        fRemoved.removeOne(object);
}

QList<TMyXmlBase*> TConnectionStore::removedObjects()
{
    QMutexLocker locker(&fLock);
    return fRemoved;
}

void TConnectionStore::removeFromLists(const QSet<TConnection*>& connections, const QSet<TGroup*>& groups)
{
    QMutexLocker locker(&fLock);
    // The items at the top of what is taken, by parent in list order: those
    // whose parent is not taken along.
    QSet<QString> takenGroupIds;
    for (TGroup* g : groups)
        takenGroupIds.insert(g->fRuntimeId);
    // Gathered before anything is taken out, and as id strings, because parking can free objects
    // and the notices come last. Taking group A with its subgroups and their connections reports
    // just A under its parent. Members are not looked up here: the caller passes the whole
    // subtree.
    TItemsByParent top;
    for (TGroup* g : std::as_const(fGroups)) {
        if (groups.contains(g) && !takenGroupIds.contains(g->fParentId))
            top.addGroup(g->fParentId, g->fRuntimeId);
    }
    for (TConnection* c : std::as_const(fConnections)) {
        if (connections.contains(c) && !takenGroupIds.contains(c->fParentId))
            top.addConnection(c->fParentId, c->fRuntimeId);
    }

    if (!connections.isEmpty()) {
        fConnections.removeIf([&](TConnection* c) { return connections.contains(c); });
        for (TConnection* c : connections)
            addToRemoved(*c);
    }
    if (!groups.isEmpty()) {
        fGroups.removeIf([&](TGroup* g) { return groups.contains(g); });
        for (TGroup* g : groups)
            addToRemoved(*g);
    }
    top.forEach([this](const QString& parentId, const QStringList& groupIds, const QStringList& connectionIds) {
        fChanges.removed(parentId, groupIds, connectionIds);
    });
}

void TConnectionStore::resetConnectionOptions(TConnection& connection, IAddressBookOptions* options)
{
    QMutexLocker locker(&fLock);
    const QString runtimeId = connection.fRuntimeId;
    const QString internalId = connection.fInternalId;
    const QString parentId = connection.fParentId;
    const QString bookId = connection.ab_id;

    TConnection defaults;
    defaults.resetDefault();
    if (options) {
        TOptBase& record = options->optionsRecord();
        TMyXmlLocker optionsLocker(&record);
        defaults.unSerialize(options->defaultConnection());
    } else {
        defaults.unSerialize(QByteArray());
    }
    connection.assign(defaults);

    TMyXmlLocker connectionLocker(&connection);
    // The four saved ids go back after assign(), so the connection keeps its place in the running
    // tree and lookups by its runtime id still find it.
    connection.fRuntimeId = runtimeId;
    connection.fInternalId = internalId;
    connection.fParentId = parentId;
    connection.ab_id = bookId;
    // A connection that is not in the list changes without a notice.
    if (fConnections.contains(&connection))
        fChanges.changed({}, {runtimeId});
}

// ---- books whose damaged file is kept

QString TConnectionStore::damagedBookKey(const TAddressBook& book)
{
    // The line break keeps the parts apart: without it, id 1 with file 23 and id 12 with file 3
    // would share a key. A book given another file gets another key and is no longer matched.
    return book.id + QLatin1Char('\n') + book.file_name;
}

// True means the edit is refused, and the refusal is logged. An empty set settles the matter
// without a search; an unknown book id is not refused either.
bool TConnectionStore::refuseEditOfDamagedBook(const QString& bookId)
{
    QMutexLocker locker(&fLock);
    if (fDamagedBooks.isEmpty())
        return false;
    const TAddressBook* book = fBooks.getAddressBookById(bookId);
    if (!book || !fDamagedBooks.contains(damagedBookKey(*book)))
        return false;
    GlobalViewer::logLine(
        QStringLiteral("Address book \"%1\": the change is refused, its damaged file is kept until it is replaced")
            .arg(book->caption),
        TLogLevel::Warning);
    return true;
}
