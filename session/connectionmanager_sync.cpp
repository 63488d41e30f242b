// Synchronised address books: posting local edits to the book's server
// account (through ISyncServerAccounts), applying the content the server
// sends, and the skip list.
#include "connectionmanager.h"
#include "syncserveraccounts.h"

#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "core/commonutils.h"
#include "core/message.h"
#include "core/optbase.h"
#include "core/universallog.h"
#include "syncserver/records/abentities.h"
#include "syncserver/records/aboperationinfo.h"

#include <QMutexLocker>

namespace {

// Joins and splits the stored skip list, so an id must not contain it: "a;b" would come back as
// the two entries "a" and "b".
const QLatin1Char kSkipListSeparator(';');

} // namespace

// Besides answering, this updates the book: the account's reply is written back to
// fContentReceived. Once a book is found signed out, later calls stop at the first test without
// asking the account, until something else sets the flag again.
bool TConnectionManager::isBookConnected(TAddressBook& book)
{
    // fLock has to be recursive: this overload is also called by methods that already hold it.
    QMutexLocker locker(&fLock);
    if (!book.active || !book.enable_online_sync || !book.fContentReceived || !fSyncServerAccounts)
        return false;
    const std::optional<bool> signedIn = fSyncServerAccounts->bookSignedIn(book.server_connect_id, book.id);
    // An empty optional answers false but leaves fContentReceived as it was; only a definite reply
    // changes it.
    if (!signedIn)
        return false;
    book.fContentReceived = *signedIn;
    return book.fContentReceived;
}

bool TConnectionManager::isBookConnected(const QString& bookId)
{
    QMutexLocker locker(&fLock);
    TAddressBook* book = getAddressBookById(bookId);
    return book && isBookConnected(*book);
}

// The post methods below send through here. False covers an unknown book, a book that is not
// connected and a refused post alike, so callers cannot tell these apart.
bool TConnectionManager::syncSendMessage(const QString& bookId, TMyMessage& message)
{
    QMutexLocker locker(&fLock);
    TAddressBook* book = getAddressBookById(bookId);
    if (!book || !book->active || !book->enable_online_sync || !isBookConnected(*book))
        return false;
    return fSyncServerAccounts && fSyncServerAccounts->postToAccount(book->server_connect_id, message);
}

bool TConnectionManager::postAddEditEntities(const QString& bookId, const QList<TConnection*>& connections,
                                             const QList<TGroup*>& groups)
{
    QMutexLocker locker(&fLock);
    TAddressBook* book = getAddressBookById(bookId);
    if (!book || !isBookConnected(*book))
        return false;
    TMyABEntity entity;
    for (TConnection* c : connections) {
        auto* item = new TMyABConnectionEntity();
        c->assignToConnectionEntity(*item);
        entity.fConnections.append(item);
    }
    for (TGroup* g : groups) {
        auto* item = new TMyABGroupEntity();
        g->assignToGroupEntity(*item);
        entity.fGroups.append(item);
    }
    // Nothing to send counts as failure here, whereas postDeleteEntities returns true for two
    // empty lists.
    if (entity.fConnections.isEmpty() && entity.fGroups.isEmpty())
        return false;
    entity.fOptions.withContent = true;
    entity.fId = bookId;
    TMyMessage message;
    message.code = MsgAddEditEntities;
    if (!entity.serialize(message.data))
        return false;
    return syncSendMessage(bookId, message);
}

bool TConnectionManager::postAddEditConnection(const QString& bookId, TConnection& connection)
{
    return postAddEditEntities(bookId, {&connection}, {});
}

bool TConnectionManager::postAddEditGroup(const QString& bookId, TGroup& group)
{
    return postAddEditEntities(bookId, {}, {&group});
}

// Connections and groups go as two separate messages, connections first. If the first is refused,
// the groups are not sent; if the second is refused, the first has already gone out, so false does
// not mean that nothing was posted.
bool TConnectionManager::postDeleteEntities(const QString& bookId, const QList<QString>& connectionIds,
                                            const QList<QString>& groupIds)
{
    QMutexLocker locker(&fLock);
    TAddressBook* book = getAddressBookById(bookId);
    if (!book || !isBookConnected(*book))
        return false;
    if (!connectionIds.isEmpty()) {
        TMyMessage message;
        message.code = MsgDeleteConnections;
        message.string_param = bookId;
        message.data = TCommonUtils::saveTextAsStringListUtf16(connectionIds);
        if (!syncSendMessage(bookId, message))
            return false;
    }
    if (!groupIds.isEmpty()) {
        TMyMessage message;
        message.code = MsgDeleteGroups;
        message.string_param = bookId;
        message.data = TCommonUtils::saveTextAsStringListUtf16(groupIds);
        return syncSendMessage(bookId, message);
    }
    return true;
}

bool TConnectionManager::postMoveEntities(const QString& sourceBookId, const QString& targetBookId,
                                          const QString& targetGroupId, const QList<QString>& connectionIds,
                                          const QList<QString>& groupIds)
{
    QMutexLocker locker(&fLock);
    TAddressBook* source = getAddressBookById(sourceBookId);
    TAddressBook* target = getAddressBookById(targetBookId);
    if (!source || !target || !isBookConnected(*source) || !isBookConnected(*target))
        return false;
    // A single message describes both source and target, and it is sent to the source book's
    // account alone, so both books must use that account.
    if (source->server_connect_id != target->server_connect_id)
        return false;
    TMyABOperationInfo info;
    info.source_address_book_id = sourceBookId;
    info.dest_address_book_id = targetBookId;
    info.dest_group_id = targetGroupId;
    info.data_1 = TCommonUtils::saveTextAsStringListUtf16(connectionIds);
    info.data_2 = TCommonUtils::saveTextAsStringListUtf16(groupIds);
    TMyMessage message;
    message.code = MsgMoveEntities;
    if (!info.serialize(message.data))
        return false;
    return syncSendMessage(sourceBookId, message);
}

// An empty accountId stands for every account that an active synchronised book uses. Each account
// gets one request naming all its books: with A and B on account 1 and C on account 2, the calls
// are (1, [A, B]) and (2, [C]).
void TConnectionManager::updateSyncBooks(const QString& accountId)
{
    QMutexLocker locker(&fLock);
    if (!fSyncServerAccounts)
        return;
    const QList<TAddressBook*> books = fBooks.fBooks;
    QStringList accounts;
    if (!accountId.isEmpty()) {
        accounts.append(accountId);
    } else {
        for (TAddressBook* book : books) {
            if (book->active && book->enable_online_sync && !book->server_connect_id.isEmpty() &&
                !accounts.contains(book->server_connect_id))
                accounts.append(book->server_connect_id);
        }
    }
    for (const QString& account : std::as_const(accounts)) {
        QList<QString> ids;
        for (TAddressBook* book : books) {
            if (book->active && book->enable_online_sync && book->server_connect_id == account)
                ids.append(book->id);
        }
        if (!ids.isEmpty())
            fSyncServerAccounts->requestABList(account, ids);
    }
}

// Replaces the book's whole content with the entity's. Old items are matched by stored id and the
// same objects are reused, so pointers to them stay valid. With old ids 1 and 2 and content 2 and
// 3, item 2 is updated, 3 is created and 1 goes to addToRemoved.
void TConnectionManager::syncAddressBookContent(TMyABEntity& entity)
{
    QMutexLocker locker(&fLock);
    const QString bookId = entity.fId;

    // The removeIf calls take the old objects out of the live lists and park them here. A return
    // before the last two loops would leave them in neither the live lists nor the removed ones.
    QList<TConnection*> oldConnections;
    QList<TGroup*> oldGroups;
    fConnections.removeIf([&](TConnection* c) {
        if (c->ab_id != bookId)
            return false;
        oldConnections.append(c);
        return true;
    });
    fGroups.removeIf([&](TGroup* g) {
        if (g->ab_id != bookId)
            return false;
        oldGroups.append(g);
        return true;
    });

    // With duplicate ids among the old items the first one is reused; the others are never looked
    // up, so they are retired below.
    QHash<QString, TConnection*> oldConnectionsById;
    for (TConnection* c : std::as_const(oldConnections)) {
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
        g->ab_id = bookId;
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
            // A new connection starts from the defaults before the entity is applied, and it needs
            // a run-time id of its own; a reused one keeps its object.
            c = new TConnection();
            c->resetDefault();
            c->fRuntimeId = TMyXmlBaseWithId::generateId();
        }
        c->syncWithConnectionEntity(*item);
        c->ab_id = bookId;
        newConnections.append(c);
    }
    if (duplicates > 0) {
        GlobalViewer::logLine(QStringLiteral("Address book \"%1\" from the server: %2 entries with an id "
                                             "named twice were skipped")
                                  .arg(entity.caption)
                                  .arg(duplicates),
                              1);
    }

    // Run on the new lists before they join the live ones: parents are looked up by stored id, and
    // here only this book's items can match. Items with an empty stored parent id are hung under
    // bookId as their run-time parent.
    correctGroupsHierarchy(QString(), bookId, newConnections, newGroups);
    fGroups.append(newGroups);
    fConnections.append(newConnections);

    // The book keeps the flag too, so that roots rebuilt later carry it.
    if (TAddressBook* book = fBooks.getAddressBookById(bookId))
        book->fReadOnly = entity.read_only;
    for (TGroup* root : std::as_const(fRoots)) {
        if (root->ab_id == bookId)
            root->fReadOnly = entity.read_only;
    }

    for (TConnection* c : std::as_const(oldConnections)) {
        if (!reusedConnections.contains(c))
            addToRemoved(*c);
    }
    for (TGroup* g : std::as_const(oldGroups)) {
        if (!reusedGroups.contains(g))
            addToRemoved(*g);
    }
}

// The list lives in the options record and is guarded by that record's lock, not by fLock. A blank
// id or missing options leaves it untouched, and an id already listed causes no save.
void TConnectionManager::addToSkipList(const QString& id)
{
    if (id.trimmed().isEmpty() || !fOptions)
        return;
    TOptBase& record = fOptions->optionsRecord();
    // Held from reading to saving, so that two simultaneous changes cannot overwrite each other's
    // entry.
    TMyXmlLocker locker(&record);
    // Splitting an empty text gives one empty entry, so the first id "a" is stored as ";a". The
    // empty entry never matches, as blank ids are refused above.
    QStringList list = fOptions->skippedAbList().split(kSkipListSeparator);
    if (list.contains(id))
        return;
    list.append(id);
    fOptions->setSkippedAbList(list.join(kSkipListSeparator));
    record.save(false);
}

void TConnectionManager::removeFromSkipList(const QString& id)
{
    if (id.trimmed().isEmpty() || !fOptions)
        return;
    TOptBase& record = fOptions->optionsRecord();
    TMyXmlLocker locker(&record);
    QStringList list = fOptions->skippedAbList().split(kSkipListSeparator);
    if (list.removeAll(id) == 0)
        return;
    fOptions->setSkippedAbList(list.join(kSkipListSeparator));
    record.save(false);
}

bool TConnectionManager::isInSkipList(const QString& id)
{
    if (id.trimmed().isEmpty() || !fOptions)
        return false;
    TOptBase& record = fOptions->optionsRecord();
    TMyXmlLocker locker(&record);
    // Compares whole entries, so "12" is not found in a list holding only "123".
    return fOptions->skippedAbList().split(kSkipListSeparator).contains(id);
}
