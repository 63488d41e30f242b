#include "connectionmanager.h"

#include "treeindex.h"

#include "addressbook/addressbookfile.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "core/optbase.h"

#include <QMutexLocker>
#include <QThread>

#include <vector>

const QString& TConnectionManager::XmlTagNameAddressBook = TAddressBookFile::XmlTagAddressBook;
const QString& TConnectionManager::XmlTagNameConnections = TAddressBookFile::XmlTagConnections;
const QString& TConnectionManager::XmlTagNameGroups = TAddressBookFile::XmlTagGroups;
const QString TConnectionManager::AddressBookSubfolder = QStringLiteral("address_books");
const QString TConnectionManager::GeneralAddressBookFileName = QStringLiteral("general_ab.xml");
const QString TConnectionManager::GeneralAddressBookCaption = QStringLiteral("General");
const QString TConnectionManager::ImportRootId = QStringLiteral("import-root");

namespace GlobalViewer {
TConnectionManager* ConnectionManager = nullptr;
} // namespace GlobalViewer

// ---- TConnectionManager

TConnectionManager::TConnectionManager(QObject* parent) : QObject(parent) {}

TConnectionManager::~TConnectionManager()
{
    QMutexLocker locker(&fLock);
    // Everything the manager owns goes now, parked objects included; the set
    // keeps an object listed twice from being freed twice.
    QSet<TMyXmlBase*> owned;
    for (TConnection* c : std::as_const(fConnections))
        owned.insert(c);
    for (TGroup* g : std::as_const(fGroups))
        owned.insert(g);
    for (TMyXmlBase* o : std::as_const(fRemoved))
        owned.insert(o);
    fConnections.clear();
    fGroups.clear();
    fRemoved.clear();
    fRemovedSet.clear();
    qDeleteAll(owned);
    qDeleteAll(fRoots);
    fRoots.clear();
}

TConnection* TConnectionManager::getConnectionById(const QString& id)
{
    // A worker thread would keep the pointer across its blocking steps; it
    // takes a hold instead.
    Q_ASSERT_X(QThread::currentThread() == thread(), "TConnectionManager::getConnectionById",
               "worker threads hold connections through holdConnectionById");
    return findConnection(id);
}

TConnection* TConnectionManager::findConnection(const QString& id)
{
    if (id.isEmpty())
        return nullptr;
    QMutexLocker locker(&fLock);
    for (TConnection* c : std::as_const(fConnections)) {
        if (c->fRuntimeId == id)
            return c;
    }
    return nullptr;
}

TConnectionHold TConnectionManager::holdConnectionById(const QString& id)
{
    // The lookup and the hold are one step under the lock: between them the
    // user-interface thread can neither take the connection out nor free it.
    QMutexLocker locker(&fLock);
    TConnection* c = findConnection(id);
    if (!c)
        return {};
    return TConnectionHold(*this, *c);
}

int TConnectionManager::holdCount(const TConnection& connection)
{
    QMutexLocker locker(&fLock);
    return fHolds.value(&connection, 0);
}

int TConnectionManager::holdCount()
{
    QMutexLocker locker(&fLock);
    int total = 0;
    for (const int n : std::as_const(fHolds))
        total += n;
    return total;
}

void TConnectionManager::addConnectionHold(TConnection& connection)
{
    QMutexLocker locker(&fLock);
    ++fHolds[&connection];
}

void TConnectionManager::releaseConnectionHold(TConnection& connection)
{
    QMutexLocker locker(&fLock);
    auto it = fHolds.find(&connection);
    if (it == fHolds.end())
        return;
    if (--it.value() > 0)
        return;
    fHolds.erase(it);
    trimRemoved();
}

bool TConnectionManager::isConnectionListed(TConnection& connection)
{
    // A held connection is either listed or parked; it is never freed.
    QMutexLocker locker(&fLock);
    return !fRemovedSet.contains(&connection);
}

TGroup* TConnectionManager::getGroupById(const QString& id, bool withRoots)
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

TAddressBook* TConnectionManager::getAddressBookById(const QString& id)
{
    QMutexLocker locker(&fLock);
    return fBooks.getAddressBookById(id);
}

TGroup* TConnectionManager::getRootByAddressBookId(const QString& bookId)
{
    QMutexLocker locker(&fLock);
    for (TGroup* g : std::as_const(fRoots)) {
        if (g->ab_id == bookId)
            return g;
    }
    return nullptr;
}

TGroup* TConnectionManager::mainRoot()
{
    return fRoots.isEmpty() ? nullptr : fRoots.first();
}

QList<TGroup*> TConnectionManager::getRoots()
{
    QMutexLocker locker(&fLock);
    return fRoots;
}

QList<TConnection*> TConnectionManager::allConnections()
{
    QMutexLocker locker(&fLock);
    return fConnections;
}

QList<TGroup*> TConnectionManager::allGroups()
{
    QMutexLocker locker(&fLock);
    return fGroups;
}

QList<TConnection*> TConnectionManager::getConnectionList(const QString& groupId, bool recursive)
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

QList<TGroup*> TConnectionManager::getGroupList(const QString& groupId, bool recursive)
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

bool TConnectionManager::hasGroupReadOnlyObjects(const QString& groupId)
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

void TConnectionManager::enumConnections(const std::function<bool(TConnection&)>& callback, const QString& groupId,
                                         const QString& bookId, bool recursive)
{
    QMutexLocker locker(&fLock);
    if (!recursive) {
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

void TConnectionManager::enumGroups(const std::function<bool(TGroup&, int)>& callback, const QString& groupId,
                                   const QString& bookId, bool recursive)
{
    QMutexLocker locker(&fLock);
    if (recursive && groupId.isEmpty()) {
        // Every group of the book is in the flat list already: no descent.
        const QList<TGroup*> groups = fGroups;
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

QString TConnectionManager::connectionGroupPath(TConnection& connection)
{
    QMutexLocker locker(&fLock);
    QString id = connection.fParentId.isEmpty() ? connection.ab_id : connection.fParentId;
    QStringList captions;
    while (!id.isEmpty() && captions.size() < MaxGroupPathDepth) {
        TGroup* g = getGroupById(id, true);
        if (!g)
            break;
        captions.prepend(g->caption);
        if (g->fKind == TGroup::KindRoot)
            break;
        id = g->fParentId.isEmpty() ? g->ab_id : g->fParentId;
    }
    return captions.join(QLatin1Char('\\'));
}

void TConnectionManager::fillRoots()
{
    QMutexLocker locker(&fLock);
    fillNormalRoots();
}

void TConnectionManager::fillNormalRoots()
{
    QMutexLocker locker(&fLock);
    qDeleteAll(fRoots);
    fRoots.clear();
    TMyXmlLocker booksLocker(&fBooks);
    int position = 0;
    for (TAddressBook* book : std::as_const(fBooks.fBooks)) {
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
}

void TConnectionManager::clearLists()
{
    QMutexLocker locker(&fLock);
    const QList<TConnection*> connections = fConnections;
    const QList<TGroup*> groups = fGroups;
    fConnections.clear();
    fGroups.clear();
    for (TConnection* c : connections)
        addToRemoved(*c);
    for (TGroup* g : groups)
        addToRemoved(*g);
}

bool TConnectionManager::addConnection(TConnection& connection)
{
    QMutexLocker locker(&fLock);
    if (refuseEditOfDamagedBook(connection.ab_id))
        return false;
    for (TConnection* c : std::as_const(fConnections)) {
        if (c == &connection || c->fRuntimeId == connection.fRuntimeId)
            return false;
    }
    takeOutOfRemoved(&connection);
    fConnections.append(&connection);
    return true;
}

bool TConnectionManager::addGroup(TGroup& group)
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
    return true;
}

void TConnectionManager::addToRemoved(TMyXmlBase& object)
{
    QMutexLocker locker(&fLock);
    if (fRemovedSet.contains(&object))
        return;
    fRemoved.append(&object);
    fRemovedSet.insert(&object);
    trimRemoved();
}

void TConnectionManager::trimRemoved()
{
    // Frees the oldest parked objects beyond the limit; a connection that a
    // worker still holds waits until its hold ends.
    qsizetype i = 0;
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

void TConnectionManager::takeOutOfRemoved(TMyXmlBase* object)
{
    if (fRemovedSet.remove(object))
        fRemoved.removeOne(object);
}

QList<TMyXmlBase*> TConnectionManager::removedObjects()
{
    QMutexLocker locker(&fLock);
    return fRemoved;
}

void TConnectionManager::removeFromLists(const QSet<TConnection*>& connections, const QSet<TGroup*>& groups)
{
    QMutexLocker locker(&fLock);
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
}

void TConnectionManager::resetConnectionOptions(TConnection& connection)
{
    QMutexLocker locker(&fLock);
    const QString runtimeId = connection.fRuntimeId;
    const QString internalId = connection.fInternalId;
    const QString parentId = connection.fParentId;
    const QString bookId = connection.ab_id;

    TConnection defaults;
    defaults.resetDefault();
    if (fOptions) {
        TOptBase& record = fOptions->optionsRecord();
        TMyXmlLocker optionsLocker(&record);
        defaults.unSerialize(fOptions->defaultConnection());
    } else {
        defaults.unSerialize(QByteArray());
    }
    connection.assign(defaults);

    TMyXmlLocker connectionLocker(&connection);
    connection.fRuntimeId = runtimeId;
    connection.fInternalId = internalId;
    connection.fParentId = parentId;
    connection.ab_id = bookId;
}

void TConnectionManager::doConnectionViewUpdate(const QString& id)
{
    Q_EMIT connectionViewUpdated(id);
}
