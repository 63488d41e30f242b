/*
 * Posts edits of synchronised address books to the server account behind each book, asks accounts
 * for their books, and keeps the ids of skipped books in the options. A post looks its book up by
 * id, passes the isBookConnected gate, packs the change into a message and hands it to
 * syncSendMessage, which repeats the gate before posting. The store's lock is held from lookup to
 * post and is taken again by the nested calls, so it has to be recursive. The skip list uses the
 * lock of the options record instead.
 */
#include "booksync.h"

#include "connectionstore.h"
#include "syncserveraccounts.h"

#include "addressbook/addressbookoptions.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "core/commonutils.h"
#include "core/message.h"
#include "core/optbase.h"
#include "addressbook/abentities.h"
#include "addressbook/aboperationinfo.h"

#include <QMutexLocker>

namespace {

// An id holding this character would be read back as two entries.
const QLatin1Char kSkipListSeparator(';');

} // namespace

// Besides answering, this can clear the book's fContentReceived. Once cleared, later calls return
// false at the first test without asking the accounts, until the flag is set again elsewhere.
bool TBookSync::isBookConnected(TAddressBook& book)
{
    QMutexLocker locker(&fStore.lock());
    if (!book.active || !book.enable_online_sync || !book.fContentReceived || !fAccounts)
        return false;
    // No value leaves the flag as it was; only a definite false clears it.
    const std::optional<bool> signedIn = fAccounts->bookSignedIn(book.server_connect_id, book.id);
    if (!signedIn)
        return false;
    book.fContentReceived = *signedIn;
    return book.fContentReceived;
}

bool TBookSync::isBookConnected(const QString& bookId)
{
    QMutexLocker locker(&fStore.lock());
    TAddressBook* book = fStore.bookById(bookId);
    return book && isBookConnected(*book);
}

bool TBookSync::syncSendMessage(const QString& bookId, TMyMessage& message)
{
    QMutexLocker locker(&fStore.lock());
    TAddressBook* book = fStore.bookById(bookId);
    if (!book || !book->active || !book->enable_online_sync || !isBookConnected(*book))
        return false;
    return fAccounts && fAccounts->postToAccount(book->server_connect_id, message);
}

// Packs both lists into one message. Two empty lists give false, unlike postDeleteEntities, where
// having nothing to delete counts as success.
bool TBookSync::postAddEditEntities(const QString& bookId, const QList<TConnection*>& connections,
                                    const QList<TGroup*>& groups)
{
    QMutexLocker locker(&fStore.lock());
    TAddressBook* book = fStore.bookById(bookId);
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

// Connections and groups go out as separate messages, connections first: two connection ids and
// one group id make two messages. False can therefore also mean that the connections were posted
// and the groups were not.
bool TBookSync::postDeleteEntities(const QString& bookId, const QList<QString>& connectionIds,
                                   const QList<QString>& groupIds)
{
    QMutexLocker locker(&fStore.lock());
    TAddressBook* book = fStore.bookById(bookId);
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

bool TBookSync::postMoveEntities(const QString& sourceBookId, const QString& targetBookId,
                                 const QString& targetGroupId, const QList<QString>& connectionIds,
                                 const QList<QString>& groupIds)
{
    QMutexLocker locker(&fStore.lock());
    TAddressBook* source = fStore.bookById(sourceBookId);
    TAddressBook* target = fStore.bookById(targetBookId);
    if (!source || !target || !isBookConnected(*source) || !isBookConnected(*target))
        return false;
    // The single message goes out through the source book's account, so both books must belong to
    // that account.
    if (source->server_connect_id != target->server_connect_id)
        return false;
    TMyABOperationInfo info;
    info.source_address_book_id = sourceBookId;
    info.dest_address_book_id = targetBookId;
    info.dest_group_id = targetGroupId;
    // Connection ids travel in data_1 and group ids in data_2; swapping them would mix up the two
    // kinds.
    info.data_1 = TCommonUtils::saveTextAsStringListUtf16(connectionIds);
    info.data_2 = TCommonUtils::saveTextAsStringListUtf16(groupIds);
    TMyMessage message;
    message.code = MsgMoveEntities;
    if (!info.serialize(message.data))
        return false;
    return syncSendMessage(sourceBookId, message);
}

// An empty accountId stands for every account that has an active synchronised book. Each account
// gets one request: books on accounts A, A and B give a request to A with two ids and one to B
// with one. Received content is not required here.
void TBookSync::updateSyncBooks(const QString& accountId)
{
    QMutexLocker locker(&fStore.lock());
    if (!fAccounts)
        return;
    const QList<TAddressBook*> books = fStore.books().fBooks;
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
            fAccounts->requestABList(account, ids);
    }
}

void TBookSync::addToSkipList(const QString& id)
{
    // Splitting an empty list yields one empty entry, so blank ids are turned away before any
    // comparison. Trimming serves this test only; ids are stored and compared exactly as given.
    if (id.trimmed().isEmpty() || !fOptions)
        return;
    TOptBase& record = fOptions->optionsRecord();
    // Held from reading to saving, so that another holder of this lock cannot change the list in
    // between.
    TMyXmlLocker locker(&record);
    QStringList list = fOptions->skippedAbList().split(kSkipListSeparator);
    if (list.contains(id))
        return;
    list.append(id);
    fOptions->setSkippedAbList(list.join(kSkipListSeparator));
    record.save(false);
}

void TBookSync::removeFromSkipList(const QString& id)
{
    if (id.trimmed().isEmpty() || !fOptions)
        return;
    TOptBase& record = fOptions->optionsRecord();
    TMyXmlLocker locker(&record);
    QStringList list = fOptions->skippedAbList().split(kSkipListSeparator);
    // Drops repeated entries too, and saves only when something was removed.
    if (list.removeAll(id) == 0)
        return;
    fOptions->setSkippedAbList(list.join(kSkipListSeparator));
    record.save(false);
}

bool TBookSync::isInSkipList(const QString& id)
{
    if (id.trimmed().isEmpty() || !fOptions)
        return false;
    TOptBase& record = fOptions->optionsRecord();
    TMyXmlLocker locker(&record);
    return fOptions->skippedAbList().split(kSkipListSeparator).contains(id);
}
