#pragma once

#include <QList>
#include <QString>

#include <optional>

class TMyMessage;

// The address-book server accounts as the connection manager uses them:
// whether an account offers a synchronised book and is signed in, and
// queueing the messages that post local edits and ask for content. The
// server client's account list implements it (syncserver/ sits above this
// library), and the application hands it to the manager with
// TConnectionManager::setSyncServerAccounts.
//
// The manager calls it on the user-interface thread under its own lock; an
// implementation takes its own locks after that one, never before.
class ISyncServerAccounts
{
public:
    virtual ~ISyncServerAccounts() = default;

    // Nothing when no account has the id or the account's list of books
    // lacks the book; otherwise whether the account is signed in.
    virtual std::optional<bool> bookSignedIn(const QString& accountId, const QString& bookId) = 0;
    // Queues a copy of the message on the account; false when no account has
    // the id. The caller keeps its message.
    virtual bool postToAccount(const QString& accountId, TMyMessage& message) = 0;
    // Queues a content request for the books on the account; nothing when
    // no account has the id.
    virtual void requestABList(const QString& serverId, const QList<QString>& bookIds) = 0;
};
