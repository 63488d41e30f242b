#pragma once

#include "treechanges.h"

#include "addressbook/addressbooklist.h"
#include "core/connectionhold.h"

#include <QHash>
#include <QList>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class IAddressBookOptions;
class TConnection;
class TGroup;
class TMyXmlBase;

// What the connection manager keeps, and its lookups: the connections and
// groups of every book in two flat lists, the list of books, one root group
// per active book, the removed objects that wait to be freed, the holds of
// the workers, and the books whose damaged file is kept. The tree is not
// stored as a tree: every item names its parent by run-time id (fParentId),
// and every lookup and walk follows those ids.
//
// Threads (the manager's rules, see TConnectionManager): the lists change
// only on the user-interface thread, always under lock(). Worker threads get
// a connection only as a hold. The lookups that give bare pointers are for
// the user-interface thread.
//
// Removed connections and groups are parked, not freed: the oldest are freed
// once more than RemovedListLimit wait, never one that is held.
//
// Every change of the tree's structure made here is recorded in changes().
class TConnectionStore : public IConnectionOwner
{
public:
    static constexpr qsizetype RemovedListLimit = 1000;
    static constexpr int MaxGroupPathDepth = 64;

    TConnectionStore() = default;
    // Frees every object the store owns, parked ones included.
    ~TConnectionStore();
    TConnectionStore(const TConnectionStore&) = delete;
    TConnectionStore& operator=(const TConnectionStore&) = delete;

    QRecursiveMutex& lock() { return fLock; }
    // The lists themselves, for the other parts of the manager: only under
    // lock() and only on the user-interface thread.
    QList<TConnection*>& connections() { return fConnections; }
    QList<TGroup*>& groups() { return fGroups; }
    QList<TGroup*>& roots() { return fRoots; }
    TAddressBookList& books() { return fBooks; }
    TTreeChanges& changes() { return fChanges; }

    // ---- lookups

    // Null for an empty id (without taking the lock).
    TConnection* connectionById(const QString& id);
    TConnectionHold holdConnectionById(const QString& id);
    int holdCount(const TConnection& connection);
    int holdCount();
    // Takes no lock.
    TGroup* groupById(const QString& id, bool withRoots);
    TAddressBook* bookById(const QString& id);
    TGroup* rootByBookId(const QString& bookId);
    // The root of the first active book.
    TGroup* mainRoot();
    QList<TConnection*> connectionList(const QString& groupId, bool recursive);
    QList<TGroup*> groupList(const QString& groupId, bool recursive);
    bool hasGroupReadOnlyObjects(const QString& groupId);
    void enumConnections(const std::function<bool(TConnection&)>& callback, const QString& groupId,
                         const QString& bookId, bool recursive);
    void enumGroups(const std::function<bool(TGroup&, int)>& callback, const QString& groupId, const QString& bookId,
                    bool recursive);
    QString connectionGroupPath(TConnection& connection);
    // By stored id within a book.
    TConnection* connectionByStoredId(const QString& storedId, const QString& bookId);
    TGroup* groupByStoredId(const QString& storedId, const QString& bookId, bool withRoots);
    bool isChildGroupOfParent(const QString& childId, const QString& parentId);
    bool isChildConnectionOfParent(const QString& connectionId, const QString& groupId);

    // ---- changes

    // One root per active book, made anew.
    void fillRoots();
    // Every connection and group out of the lists, into the removed list.
    void clearLists();
    // False when that object or another with its run-time id is listed, or
    // when its book's damaged file is kept; otherwise the store owns it.
    bool addConnection(TConnection& connection);
    bool addGroup(TGroup& group);
    void addToRemoved(TMyXmlBase& object);
    QList<TMyXmlBase*> removedObjects();
    // While kept (a book write reads them on a worker), removed objects are
    // parked and not freed; calls nest.
    void keepRemoved(bool keep);
    // An object about to be listed again leaves the removed list.
    void takeOutOfRemoved(TMyXmlBase* object);
    // Takes the given objects out of the lists into the removed list; the
    // items at the top of what was taken are recorded as removed.
    void removeFromLists(const QSet<TConnection*>& connections, const QSet<TGroup*>& groups);
    // The default settings of the options into the connection; it keeps its
    // identity and its place.
    void resetConnectionOptions(TConnection& connection, IAddressBookOptions* options);

    // ---- books whose damaged file is kept

    // The key of a book in the set of damaged books: its id and its file.
    static QString damagedBookKey(const TAddressBook& book);
    QSet<QString>& damagedBooks() { return fDamagedBooks; }
    // True, with a log line, when edits of the book are refused because its
    // damaged file is kept.
    bool refuseEditOfDamagedBook(const QString& bookId);

    // IConnectionOwner
    void addConnectionHold(TConnection& connection) override;
    void releaseConnectionHold(TConnection& connection) override;
    bool isConnectionListed(TConnection& connection) override;

private:
    void trimRemoved();

    QRecursiveMutex fLock;
    QList<TConnection*> fConnections;
    QList<TGroup*> fGroups;
    TAddressBookList fBooks;
    QList<TMyXmlBase*> fRemoved;
    QSet<TMyXmlBase*> fRemovedSet;
    QList<TGroup*> fRoots;
    QHash<const TConnection*, int> fHolds;
    int fKeepRemoved = 0;
    QSet<QString> fDamagedBooks;
    TTreeChanges fChanges;
};
