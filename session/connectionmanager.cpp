// The connection manager as a front: every operation goes to the part that
// does the work; changes of the tree's structure are announced at the end.
#include "connectionmanager.h"

#include "viewerauththread.h"

#include "addressbook/connection.h"
#include "addressbook/group.h"

#include <QMap>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

// These are references to the strings in TBookFiles, not copies. A copy made during static
// initialisation could run before the other source file has built its string.
const QString& TConnectionManager::XmlTagNameAddressBook = TBookFiles::XmlTagNameAddressBook;
const QString& TConnectionManager::XmlTagNameConnections = TBookFiles::XmlTagNameConnections;
const QString& TConnectionManager::XmlTagNameGroups = TBookFiles::XmlTagNameGroups;
const QString& TConnectionManager::AddressBookSubfolder = TBookFiles::AddressBookSubfolder;
const QString& TConnectionManager::GeneralAddressBookFileName = TBookFiles::GeneralAddressBookFileName;
const QString& TConnectionManager::GeneralAddressBookCaption = TBookFiles::GeneralAddressBookCaption;
const QString& TConnectionManager::ImportRootId = TBookFiles::ImportRootId;

namespace GlobalViewer {
// Null until the program stores a manager here. Neither the constructor nor the destructor touches
// it, so whoever sets it also has to clear it before the manager goes.
TConnectionManager* ConnectionManager = nullptr;
} // namespace GlobalViewer

// The manager is the context object of the connection below, so the lambda runs in the manager's
// thread even when the signal is emitted from another one, and it is disconnected when the manager
// is destroyed.
TConnectionManager::TConnectionManager(QObject* parent) : QObject(parent), fUpMarker(std::make_unique<TGroup>())
{
    fUpMarker->fKind = TGroup::KindUpMarker;
    // A logon writes what it learnt of the Host into the connection (its
    // version, its system, the pinned certificate).
    connect(this, &TConnectionManager::authThreadFinished, this, [this](TViewerAuthThread* thread) {
        if (!thread)
            return;
        // Looked up again by id, because the connection may have been deleted while the logon ran;
        // then there is no book to mark.
        if (TConnection* connection = fStore.connectionById(thread->fConnectionId))
            markBookChanged(connection->ab_id);
    });
}

// Defined here, where group.h has made TGroup a complete type: the unique_ptr member fUpMarker
// needs the full type to delete its object.
TConnectionManager::~TConnectionManager() = default;

// The files part and the sync part get the same pointer, so one call switches all three holders.
// The manager's own copy is what resetConnectionOptions hands to the store.
void TConnectionManager::setOptions(IAddressBookOptions* options)
{
    fOptions = options;
    fFiles.setOptions(options);
    fSync.setOptions(options);
}

// Empties the store's change list in one step, then works on the private copy without the lock:
// first the affected books are marked for saving, then one signal goes out per change, in the
// order recorded. A slot may therefore call back into the manager, and changes it causes go into a
// fresh list instead of the one being walked.
void TConnectionManager::announceTreeChanges()
{
    QList<TTreeChange> changes;
    QStringList books;
    {
        QMutexLocker locker(&fStore.lock());
        // The usual case of an operation that changed nothing: no book is marked and no signal
        // goes out.
        if (fStore.changes().isEmpty())
            return;
        changes = fStore.changes().take();
        // Resolved under the same lock as the take, so that no other thread can alter the tree
        // between the two and make a parent's id lead nowhere.
        books = booksOf(changes);
    }
    // Before the signals, so that a slot that triggers a save already finds the books marked.
    for (const QString& bookId : std::as_const(books))
        fSaver.markChanged(bookId);
    for (const TTreeChange& change : std::as_const(changes)) {
        switch (change.kind) {
        case TTreeChange::Inserted: Q_EMIT itemsInserted(change.parentId, change.groupIds, change.connectionIds); break;
        case TTreeChange::Removed: Q_EMIT itemsRemoved(change.parentId, change.groupIds, change.connectionIds); break;
        case TTreeChange::Moved:
            Q_EMIT itemsMoved(change.oldParentId, change.parentId, change.groupIds, change.connectionIds);
            break;
        case TTreeChange::Changed: Q_EMIT itemsChanged(change.groupIds, change.connectionIds); break;
        case TTreeChange::BookReset: Q_EMIT bookReset(change.bookId); break;
        case TTreeChange::BooksReset: Q_EMIT booksReset(); break;
        }
    }
}

// Translates recorded changes into the ids of the books they touch, each id once and empty ids
// left out. It walks the store's lists directly, so the caller must hold the store's lock, as
// announceTreeChanges does. Inserted, removed and moved items are traced through their parents,
// because a removed item can no longer be found itself; changed items are traced through their own
// record.
QStringList TConnectionManager::booksOf(const QList<TTreeChange>& changes)
{
    QStringList books;
    const auto add = [&books](const QString& bookId) {
        if (!bookId.isEmpty() && !books.contains(bookId))
            books.append(bookId);
    };
    // A parent is a group (or a book's root) by run-time id, or a book's id.
    const auto addParent = [&](const QString& parentId) {
        if (parentId.isEmpty())
            return;
        // Roots are included in this search, so a change directly under a book's root also finds
        // its book. A parent that is neither a known group nor a known book adds nothing.
        if (const TGroup* group = fStore.groupById(parentId, true))
            add(group->ab_id);
        else if (fStore.bookById(parentId))
            add(parentId);
    };
    // Ids of all Changed entries are gathered first and resolved by one pass over the store below.
    // Three entries with 100 ids each in a tree of 5000 connections cost one walk of 5000 set
    // lookups, not 300 separate searches.
    QSet<QString> changedItems;
    for (const TTreeChange& change : changes) {
        switch (change.kind) {
        case TTreeChange::Inserted:
        case TTreeChange::Removed: addParent(change.parentId); break;
        case TTreeChange::Moved:
            // Both ends count: moving a connection from book A to book B alters both files, while
            // a move inside A yields A only once.
            addParent(change.oldParentId);
            addParent(change.parentId);
            break;
        case TTreeChange::Changed:
            for (const QString& id : change.groupIds)
                changedItems.insert(id);
            for (const QString& id : change.connectionIds)
                changedItems.insert(id);
            break;
        case TTreeChange::BookReset: add(change.bookId); break;
        // Loading: nothing changed in the files.
        case TTreeChange::BooksReset: break;
        }
    }
    // Skips the walk over the whole tree when no entry was of the Changed kind. An id whose item
    // has gone in the meantime matches nothing and marks no book.
    if (!changedItems.isEmpty()) {
        for (const TGroup* group : std::as_const(fStore.groups())) {
            if (changedItems.contains(group->fRuntimeId))
                add(group->ab_id);
        }
        for (const TConnection* connection : std::as_const(fStore.connections())) {
            if (changedItems.contains(connection->fRuntimeId))
                add(connection->ab_id);
        }
    }
    return books;
}

// ---- store, lookups and walks

TConnection* TConnectionManager::getConnectionById(const QString& id)
{
    // A worker thread would keep the pointer across its blocking steps; it
    // takes a hold instead.
    Q_ASSERT_X(QThread::currentThread() == thread(), "TConnectionManager::getConnectionById",
               "worker threads hold connections through holdConnectionById");
    // Q_ASSERT_X compiles to nothing when QT_NO_DEBUG is defined, so such a build hands the bare
    // pointer to a worker thread without complaint.
    return fStore.connectionById(id);
}

// The way for worker threads: it has no thread check. The hold may be empty when the id is
// unknown, so test it before use.
TConnectionHold TConnectionManager::holdConnectionById(const QString& id)
{
    return fStore.holdConnectionById(id);
}

int TConnectionManager::holdCount(const TConnection& connection)
{
    return fStore.holdCount(connection);
}

int TConnectionManager::holdCount()
{
    return fStore.holdCount();
}

TGroup* TConnectionManager::getGroupById(const QString& id, bool withRoots)
{
    return fStore.groupById(id, withRoots);
}

TAddressBook* TConnectionManager::getAddressBookById(const QString& id)
{
    return fStore.bookById(id);
}

TGroup* TConnectionManager::getRootByAddressBookId(const QString& bookId)
{
    return fStore.rootByBookId(bookId);
}

TGroup* TConnectionManager::mainRoot()
{
    return fStore.mainRoot();
}

// Returns a list by value, built while the lock is held, as do allConnections and allGroups. The
// lock covers the list only; once it is released, the objects behind the pointers can be changed
// or deleted by others.
QList<TGroup*> TConnectionManager::getRoots()
{
    QMutexLocker locker(&fStore.lock());
    return fStore.roots();
}

QList<TConnection*> TConnectionManager::allConnections()
{
    QMutexLocker locker(&fStore.lock());
    return fStore.connections();
}

QList<TGroup*> TConnectionManager::allGroups()
{
    QMutexLocker locker(&fStore.lock());
    return fStore.groups();
}

QList<TConnection*> TConnectionManager::getConnectionList(const QString& groupId, bool recursive)
{
    return fStore.connectionList(groupId, recursive);
}

QList<TGroup*> TConnectionManager::getGroupList(const QString& groupId, bool recursive)
{
    return fStore.groupList(groupId, recursive);
}

bool TConnectionManager::hasGroupReadOnlyObjects(const QString& groupId)
{
    return fStore.hasGroupReadOnlyObjects(groupId);
}

void TConnectionManager::enumConnections(const std::function<bool(TConnection&)>& callback, const QString& groupId,
                                         const QString& bookId, bool recursive)
{
    fStore.enumConnections(callback, groupId, bookId, recursive);
}

void TConnectionManager::enumGroups(const std::function<bool(TGroup&, int)>& callback, const QString& groupId,
                                    const QString& bookId, bool recursive)
{
    fStore.enumGroups(callback, groupId, bookId, recursive);
}

QString TConnectionManager::connectionGroupPath(TConnection& connection)
{
    return fStore.connectionGroupPath(connection);
}

void TConnectionManager::fillRoots()
{
    const TAnnouncement announcement(*this);
    fStore.fillRoots();
}

// Does exactly what fillRoots does: both end in the store's fillRoots, so a change to one has to
// be weighed for the other.
void TConnectionManager::fillNormalRoots()
{
    const TAnnouncement announcement(*this);
    fStore.fillRoots();
}

void TConnectionManager::clearLists()
{
    const TAnnouncement announcement(*this);
    fStore.clearLists();
}

// The result is fixed before the announcement object is destroyed, so by the time the caller sees
// true the insertion signal has been emitted. Slots thus run before this call returns.
bool TConnectionManager::addConnection(TConnection& connection)
{
    const TAnnouncement announcement(*this);
    return fStore.addConnection(connection);
}

bool TConnectionManager::addGroup(TGroup& group)
{
    const TAnnouncement announcement(*this);
    return fStore.addGroup(group);
}

// No announcement here, unlike addConnection and addGroup; whatever the store might record waits
// for the next operation that announces.
void TConnectionManager::addToRemoved(TMyXmlBase& object)
{
    fStore.addToRemoved(object);
}

QList<TMyXmlBase*> TConnectionManager::removedObjects()
{
    return fStore.removedObjects();
}

void TConnectionManager::resetConnectionOptions(TConnection& connection)
{
    const TAnnouncement announcement(*this);
    fStore.resetConnectionOptions(connection, fOptions);
}

// Only asks views to redraw. It bypasses the change list, so no book is marked for saving; use
// editConnection or connectionsEdited when stored data changed.
void TConnectionManager::doConnectionViewUpdate(const QString& id)
{
    Q_EMIT connectionViewUpdated(id);
}

// ---- address-book files

bool TConnectionManager::loadAddressBooks()
{
    // What was edited since the last write is not lost to the reload.
    fSaver.flush();
    const TAnnouncement announcement(*this);
    return fFiles.loadAddressBooks();
}

// Fills the caller's lists through a static function and leaves the manager's own store alone, so
// nothing is announced. loadAddressBookFromBytes does the same from memory.
bool TConnectionManager::loadAddressBooksFromFile(const QString& bookId, const QString& fileName,
                                                  QList<TConnection*>& connections, QList<TGroup*>& groups)
{
    return TBookFiles::loadAddressBooksFromFile(bookId, fileName, connections, groups);
}

bool TConnectionManager::loadAddressBookFromBytes(const QString& bookId, const QByteArray& bytes,
                                                  QList<TConnection*>& connections, QList<TGroup*>& groups,
                                                  const QString& fileNameForLog)
{
    return TBookFiles::loadAddressBookFromBytes(bookId, bytes, connections, groups, fileNameForLog);
}

bool TConnectionManager::saveAddressBooks(QStringList* notWritten)
{
    return fSaver.saveAll(notWritten);
}

// A running logon may already have written into its connection, but its book is marked only when
// authThreadFinished arrives. Books with such a connection are therefore marked here first, so
// that a save made in between, such as at the program's end, includes what is there. Three running
// logons in one book mark it once, thanks to the set.
bool TConnectionManager::saveChangedAddressBooks(QStringList* notWritten)
{
    QSet<QString> logonBooks;
    {
        QMutexLocker locker(&fStore.lock());
        for (TConnection* connection : std::as_const(fStore.connections())) {
            // The record's lock is taken inside the store's lock. renameItem, editConnection and
            // deleteItems use the same order; taking the two the other way round elsewhere could
            // deadlock.
            TMyXmlLocker record(connection);
            if (connection->fLogonRunning)
                logonBooks.insert(connection->ab_id);
        }
    }
    // Marked after the store's lock is released, so the saver is not called from within it.
    for (const QString& bookId : std::as_const(logonBooks))
        fSaver.markChanged(bookId);
    return fSaver.flush(notWritten);
}

void TConnectionManager::markBookChanged(const QString& bookId)
{
    fSaver.markChanged(bookId);
}

// Works on the lists passed in, not on the store, so the caller must keep the objects alive and
// unchanged for the duration of the call. The same goes for saveAddressBooksToFile.
QByteArray TConnectionManager::serializeAddressBook(const QString& bookId, const QList<TConnection*>& connections,
                                                   const QList<TGroup*>& groups)
{
    return TBookFiles::serializeAddressBook(bookId, connections, groups);
}

bool TConnectionManager::saveAddressBooksToFile(const QString& bookId, const QString& fileName,
                                                const QList<TConnection*>& connections, const QList<TGroup*>& groups,
                                                bool keepBackup)
{
    return TBookFiles::saveAddressBooksToFile(bookId, fileName, connections, groups, keepBackup);
}

bool TConnectionManager::createNewAddressBookFile(const QString& fileName)
{
    return TBookFiles::createNewAddressBookFile(fileName);
}

bool TConnectionManager::exportAddressBookToFile(const QString& bookId, const QString& fileName)
{
    return fFiles.exportAddressBookToFile(bookId, fileName);
}

// connections and groups are references that the files part can fill in; the imported items are
// announced once, when the whole import has ended.
bool TConnectionManager::importConnectionsFromFile(const QString& fileName, const QString& targetGroupId,
                                                   int& connections, int& groups)
{
    const TAnnouncement announcement(*this);
    return fFiles.importConnectionsFromFile(fileName, targetGroupId, connections, groups);
}

void TConnectionManager::setAddressBookList(TAddressBookList& list)
{
    fFiles.setAddressBookList(list);
}

void TConnectionManager::getAddressBookList(TAddressBookList& list)
{
    fFiles.getAddressBookList(list);
}

QStringList TConnectionManager::failedBookIds()
{
    return fFiles.failedBookIds();
}

void TConnectionManager::allowSavingFailedBook(const QString& bookId)
{
    fFiles.allowSavingFailedBook(bookId);
}

QString TConnectionManager::bookEditRefusal(const QString& bookId)
{
    return fFiles.bookEditRefusal(bookId);
}

QString TConnectionManager::generalAddressBookFileName()
{
    return TBookFiles::generalAddressBookFileName();
}

QString TConnectionManager::syncAddressBookFileName(const QString& bookId)
{
    return TBookFiles::syncAddressBookFileName(bookId);
}

bool TConnectionManager::isSafeSyncBookId(const QString& bookId)
{
    return TBookFiles::isSafeSyncBookId(bookId);
}

// ---- tree edits

void TConnectionManager::fillFragment(const QList<TConnection*>& connections, const QList<TGroup*>& groups,
                                      TAbFragment& fragment, bool copy)
{
    fEdits.fillFragment(connections, groups, fragment, copy);
}

bool TConnectionManager::isChildGroupOfParent(const QString& childId, const QString& parentId)
{
    return fStore.isChildGroupOfParent(childId, parentId);
}

bool TConnectionManager::isChildConnectionOfParent(const QString& connectionId, const QString& groupId)
{
    return fStore.isChildConnectionOfParent(connectionId, groupId);
}

// Takes a stored id together with its book, whereas getConnectionById takes a run-time id alone.
// The two kinds are not interchangeable; getXmlGroupById follows the same pattern.
TConnection* TConnectionManager::getXmlConnectionById(const QString& storedId, const QString& bookId)
{
    return fStore.connectionByStoredId(storedId, bookId);
}

TGroup* TConnectionManager::getXmlGroupById(const QString& storedId, const QString& bookId, bool withRoots)
{
    return fStore.groupByStoredId(storedId, bookId, withRoots);
}

void TConnectionManager::resetFragmentRoot()
{
    fEdits.resetFragmentRoot();
}

// The announcement spans the whole move, so the views hear of it after the last object has been
// placed and not in the middle. moveObjectsEx, copyObjects and copyObjectsEx are built the same
// way.
bool TConnectionManager::moveObjects(TAbFragment& fragment, const QString& targetGroupId,
                                     const QString& targetBookId, TAbFragment& moved, bool checkReadOnly)
{
    const TAnnouncement announcement(*this);
    return fEdits.moveObjects(fragment, targetGroupId, targetBookId, moved, checkReadOnly);
}

bool TConnectionManager::moveObjectsEx(TAbFragment& fragment, const QString& targetGroupId)
{
    const TAnnouncement announcement(*this);
    return fEdits.moveObjectsEx(fragment, targetGroupId);
}

bool TConnectionManager::copyObjects(TAbFragment& fragment, const QString& targetGroupId,
                                     const QString& targetBookId, bool checkReadOnly)
{
    const TAnnouncement announcement(*this);
    return fEdits.copyObjects(fragment, targetGroupId, targetBookId, checkReadOnly);
}

bool TConnectionManager::copyObjectsEx(TAbFragment& fragment, const QString& targetGroupId)
{
    const TAnnouncement announcement(*this);
    return fEdits.copyObjectsEx(fragment, targetGroupId);
}

// A static helper on lists outside the store: it makes no announcement, so it suits items that
// have not been added yet.
void TConnectionManager::renewAllIds(QList<TConnection*>* connections, QList<TGroup*>* groups)
{
    TTreeEdits::renewAllIds(connections, groups);
}

void TConnectionManager::renewGroupsIds(QList<TConnection*>* connections, QList<TGroup*>* groups)
{
    TTreeEdits::renewGroupsIds(connections, groups);
}

void TConnectionManager::correctGroupsHierarchy(const QString& rootStoredId, const QString& rootRuntimeId,
                                                QList<TConnection*>& connections, QList<TGroup*>& groups)
{
    TTreeEdits::correctGroupsHierarchy(rootStoredId, rootRuntimeId, connections, groups);
}

// Changes the local tree and posts nothing to a book's server from here; deleteItems is the call
// that does both. The same holds for deleteGroup.
bool TConnectionManager::deleteConnection(const QString& id)
{
    const TAnnouncement announcement(*this);
    return fEdits.deleteConnection(id);
}

bool TConnectionManager::deleteGroup(const QString& id)
{
    const TAnnouncement announcement(*this);
    return fEdits.deleteGroup(id);
}

// ---- edits the person makes

bool TConnectionManager::renameItem(const QString& runtimeId, const QString& caption)
{
    // Declared before the locker on purpose: locals are destroyed in reverse order, so the store
    // is unlocked before the changes are announced and slots do not run under this lock. The other
    // edits below keep the same order.
    const TAnnouncement announcement(*this);
    QMutexLocker locker(&fStore.lock());
    if (TConnection* connection = fStore.connectionById(runtimeId)) {
        QString bookId;
        {
            TMyXmlLocker recordLocker(connection);
            connection->Caption = caption;
            bookId = connection->ab_id;
        }
        // Posted after the record's lock is released, with the book's id copied out, so that the
        // sync part can take the record's lock itself.
        fSync.postAddEditEntities(bookId, {connection}, {});
        // The first list of changed() holds groups, the second connections. Swapping them would
        // send the id out under the wrong kind in itemsChanged.
        fStore.changes().changed({}, {runtimeId});
        return true;
    }
    // Passing false keeps book roots out of the search, so a root's run-time id ends in the false
    // below and its caption stays.
    if (TGroup* group = fStore.groupById(runtimeId, false)) {
        QString bookId;
        {
            TMyXmlLocker recordLocker(group);
            group->caption = caption;
            bookId = group->ab_id;
        }
        fSync.postAddEditEntities(bookId, {}, {group});
        fStore.changes().changed({runtimeId}, {});
        return true;
    }
    return false;
}

bool TConnectionManager::createConnection(TConnection& connection)
{
    const TAnnouncement announcement(*this);
    QMutexLocker locker(&fStore.lock());
    // When the store refuses the connection, nothing is posted and the caller gets false.
    // createGroup behaves alike.
    if (!fStore.addConnection(connection))
        return false;
    const TAddressBook* book = fStore.bookById(connection.ab_id);
    // A connection in a book without online synchronisation stays local. The result of the post is
    // not passed on: true means that the item is in the tree, not that the server has it.
    if (book && book->enable_online_sync)
        fSync.postAddEditEntities(book->id, {&connection}, {});
    return true;
}

bool TConnectionManager::createGroup(TGroup& group)
{
    const TAnnouncement announcement(*this);
    QMutexLocker locker(&fStore.lock());
    if (!fStore.addGroup(group))
        return false;
    const TAddressBook* book = fStore.bookById(group.ab_id);
    if (book && book->enable_online_sync)
        fSync.postAddEditEntities(book->id, {}, {&group});
    return true;
}

// Deletes locally first and then tells the servers, in three steps: collect stored ids by book,
// delete from the tree, post per book. The deletion needs run-time ids while the server needs
// stored ones, and these cannot be read once the objects have gone. False means that at least one
// active synchronised book was not connected; the local deletion stands all the same.
bool TConnectionManager::deleteItems(const QStringList& connectionIds, const QStringList& groupIds)
{
    const TAnnouncement announcement(*this);
    // By book, each stored id once, read before anything goes.
    QMap<QString, QStringList> connectionsByBook;
    QMap<QString, QStringList> foldersByBook;
    {
        QMutexLocker locker(&fStore.lock());
        for (const QString& id : connectionIds) {
            if (TConnection* connection = fStore.connectionById(id)) {
                TMyXmlLocker recordLocker(connection);
                QStringList& ids = connectionsByBook[connection->ab_id];
                // The same run-time id given twice, or two items sharing a stored id within a
                // book, gives one entry in the posted list.
                if (!ids.contains(connection->internalId()))
                    ids.append(connection->internalId());
            }
        }
        for (const QString& id : groupIds) {
            if (TGroup* group = fStore.groupById(id, false)) {
                TMyXmlLocker recordLocker(group);
                QStringList& ids = foldersByBook[group->ab_id];
                if (!ids.contains(group->fXmlId))
                    ids.append(group->fXmlId);
            }
        }
    }
    for (const QString& id : connectionIds)
        fEdits.deleteConnection(id);
    for (const QString& id : groupIds)
        fEdits.deleteGroup(id);

    // A book whose server is not reachable keeps the local deletion.
    bool posted = true;
    // Books that are gone, inactive or not synchronised are passed over without affecting the
    // result. With one connected and one unconnected book, the first gets its post, the second
    // sets posted to false, and the loops carry on with the remaining books.
    const auto post = [&](const QString& bookId, const QStringList& connections, const QStringList& folders) {
        TAddressBook* book = fStore.bookById(bookId);
        if (!book || !book->active || !book->enable_online_sync)
            return;
        if (!fSync.isBookConnected(*book)) {
            posted = false;
            return;
        }
        fSync.postDeleteEntities(bookId, connections, folders);
    };
    // Connections and folders go in separate posts, so a book that lost both gets two calls,
    // connections first.
    for (auto it = connectionsByBook.cbegin(); it != connectionsByBook.cend(); ++it)
        post(it.key(), it.value(), {});
    for (auto it = foldersByBook.cbegin(); it != foldersByBook.cend(); ++it)
        post(it.key(), {}, it.value());
    return posted;
}

// The callback runs with the store's lock and the record's lock held, so it should be short and
// must not wait for another thread that needs either. It returns whether it changed anything. A
// false result from this method means either that the id was unknown or that the callback reported
// no change.
bool TConnectionManager::editConnection(const QString& runtimeId, const std::function<bool(TConnection&)>& edit)
{
    const TAnnouncement announcement(*this);
    QMutexLocker locker(&fStore.lock());
    TConnection* connection = fStore.connectionById(runtimeId);
    if (!connection)
        return false;
    bool changed;
    {
        TMyXmlLocker recordLocker(connection);
        changed = edit(*connection);
    }
    // Recorded only for a real change, so opening and confirming a dialog without edits neither
    // marks the book for saving nor redraws the item.
    if (changed)
        fStore.changes().changed({}, {runtimeId});
    return changed;
}

// For edits the caller has already made directly in the records: it only records them, so that
// their books are marked and the views told. Ids are not checked here; an unknown one marks no
// book.
void TConnectionManager::connectionsEdited(const QStringList& runtimeIds)
{
    const TAnnouncement announcement(*this);
    QMutexLocker locker(&fStore.lock());
    fStore.changes().changed({}, runtimeIds);
}

// ---- synchronised books

bool TConnectionManager::isBookConnected(TAddressBook& book)
{
    return fSync.isBookConnected(book);
}

bool TConnectionManager::isBookConnected(const QString& bookId)
{
    return fSync.isBookConnected(bookId);
}

bool TConnectionManager::syncSendMessage(const QString& bookId, TMyMessage& message)
{
    return fSync.syncSendMessage(bookId, message);
}

bool TConnectionManager::postAddEditEntities(const QString& bookId, const QList<TConnection*>& connections,
                                             const QList<TGroup*>& groups)
{
    return fSync.postAddEditEntities(bookId, connections, groups);
}

// Wraps the single connection in a one-element list; postAddEditGroup does so for a group. Neither
// touches the tree, so no announcement is needed.
bool TConnectionManager::postAddEditConnection(const QString& bookId, TConnection& connection)
{
    return fSync.postAddEditEntities(bookId, {&connection}, {});
}

bool TConnectionManager::postAddEditGroup(const QString& bookId, TGroup& group)
{
    return fSync.postAddEditEntities(bookId, {}, {&group});
}

bool TConnectionManager::postDeleteEntities(const QString& bookId, const QList<QString>& connectionIds,
                                            const QList<QString>& groupIds)
{
    return fSync.postDeleteEntities(bookId, connectionIds, groupIds);
}

bool TConnectionManager::postMoveEntities(const QString& sourceBookId, const QString& targetBookId,
                                          const QString& targetGroupId, const QList<QString>& connectionIds,
                                          const QList<QString>& groupIds)
{
    return fSync.postMoveEntities(sourceBookId, targetBookId, targetGroupId, connectionIds, groupIds);
}

void TConnectionManager::updateSyncBooks(const QString& accountId)
{
    fSync.updateSyncBooks(accountId);
}

// Content from a server passes through the same announcement as local edits, so the changes it
// records in the tree mark their books for saving and reach the views together, after the whole
// entity has been applied.
void TConnectionManager::syncAddressBookContent(TMyABEntity& entity)
{
    const TAnnouncement announcement(*this);
    fEdits.syncAddressBookContent(entity);
}

void TConnectionManager::addToSkipList(const QString& id)
{
    fSync.addToSkipList(id);
}

void TConnectionManager::removeFromSkipList(const QString& id)
{
    fSync.removeFromSkipList(id);
}

bool TConnectionManager::isInSkipList(const QString& id)
{
    return fSync.isInSkipList(id);
}
