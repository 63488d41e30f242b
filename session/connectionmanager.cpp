// The connection manager as a front: every operation goes to the part that
// does the work; changes of the tree's structure are announced at the end.
#include "connectionmanager.h"

#include "addressbook/connection.h"
#include "addressbook/group.h"

#include <QMutexLocker>
#include <QThread>

const QString& TConnectionManager::XmlTagNameAddressBook = TBookFiles::XmlTagNameAddressBook;
const QString& TConnectionManager::XmlTagNameConnections = TBookFiles::XmlTagNameConnections;
const QString& TConnectionManager::XmlTagNameGroups = TBookFiles::XmlTagNameGroups;
const QString& TConnectionManager::AddressBookSubfolder = TBookFiles::AddressBookSubfolder;
const QString& TConnectionManager::GeneralAddressBookFileName = TBookFiles::GeneralAddressBookFileName;
const QString& TConnectionManager::GeneralAddressBookCaption = TBookFiles::GeneralAddressBookCaption;
const QString& TConnectionManager::ImportRootId = TBookFiles::ImportRootId;

namespace GlobalViewer {
TConnectionManager* ConnectionManager = nullptr;
} // namespace GlobalViewer

TConnectionManager::TConnectionManager(QObject* parent) : QObject(parent), fUpMarker(std::make_unique<TGroup>())
{
    fUpMarker->fKind = TGroup::KindUpMarker;
}

TConnectionManager::~TConnectionManager() = default;

void TConnectionManager::setOptions(IAddressBookOptions* options)
{
    fOptions = options;
    fFiles.setOptions(options);
    fSync.setOptions(options);
}

void TConnectionManager::announceTreeChanges()
{
    QList<TTreeChange> changes;
    {
        QMutexLocker locker(&fStore.lock());
        if (fStore.changes().isEmpty())
            return;
        changes = fStore.changes().take();
    }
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

// ---- store, lookups and walks

TConnection* TConnectionManager::getConnectionById(const QString& id)
{
    // A worker thread would keep the pointer across its blocking steps; it
    // takes a hold instead.
    Q_ASSERT_X(QThread::currentThread() == thread(), "TConnectionManager::getConnectionById",
               "worker threads hold connections through holdConnectionById");
    return fStore.connectionById(id);
}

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

void TConnectionManager::doConnectionViewUpdate(const QString& id)
{
    Q_EMIT connectionViewUpdated(id);
}

// ---- address-book files

bool TConnectionManager::loadAddressBooks()
{
    const TAnnouncement announcement(*this);
    return fFiles.loadAddressBooks();
}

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
    return fFiles.saveAddressBooks(notWritten);
}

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
