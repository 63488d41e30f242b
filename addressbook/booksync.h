#pragma once

#include <QList>
#include <QString>

class IAddressBookOptions;
class ISyncServerAccounts;
class TAddressBook;
class TConnection;
class TConnectionStore;
class TGroup;
class TMyMessage;

// Synchronised address books, as far as the connection manager takes part:
// whether a book's server account is signed in and offers it, posting the
// local edits of a book to that account (messages 530, 540, 550, 560),
// asking for the content of books, and the list of server books the person
// declined (the skip list, in the options). Works on the manager's store,
// under its lock; the accounts (ISyncServerAccounts) take their locks after
// that one, never before.
class TBookSync
{
public:
    // Messages posted to an address-book server account.
    static constexpr qint32 MsgAddEditEntities = 530;
    static constexpr qint32 MsgDeleteConnections = 540;
    static constexpr qint32 MsgDeleteGroups = 550;
    static constexpr qint32 MsgMoveEntities = 560;

    explicit TBookSync(TConnectionStore& store) : fStore(store) {}

    void setOptions(IAddressBookOptions* options) { fOptions = options; }
    // None: no book counts as connected.
    void setAccounts(ISyncServerAccounts* accounts) { fAccounts = accounts; }

    // Active, synchronised, its content received, and its account signed in
    // and offering it; refreshes the book's content flag from the account.
    bool isBookConnected(TAddressBook& book);
    bool isBookConnected(const QString& bookId);
    // Queues a copy of the message on the book's account; false when the
    // book is not connected.
    bool syncSendMessage(const QString& bookId, TMyMessage& message);
    bool postAddEditEntities(const QString& bookId, const QList<TConnection*>& connections,
                             const QList<TGroup*>& groups);
    bool postDeleteEntities(const QString& bookId, const QList<QString>& connectionIds,
                            const QList<QString>& groupIds);
    bool postMoveEntities(const QString& sourceBookId, const QString& targetBookId, const QString& targetGroupId,
                          const QList<QString>& connectionIds, const QList<QString>& groupIds);
    // Asks the accounts (one, or every account of an active synchronised
    // book when the id is empty) for the content of their books.
    void updateSyncBooks(const QString& accountId);

    void addToSkipList(const QString& id);
    void removeFromSkipList(const QString& id);
    bool isInSkipList(const QString& id);

private:
    TConnectionStore& fStore;
    IAddressBookOptions* fOptions = nullptr;
    ISyncServerAccounts* fAccounts = nullptr;
};
