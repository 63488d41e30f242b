#pragma once

#include "core/xmlbase.h"
#include "session/syncserveraccounts.h"
#include "addressbook/abentities.h"

#include <QList>
#include <QString>

#include <atomic>

class TMyMessage;

// One address-book server account ("server_connect"); its id is the key by
// which books and the account list find it. This holds what the connection
// manager relies on: the signed-in flag, the server's list of books and the
// output queue that the account's connect thread sends from.
class TSyncServerConnect : public TMyXmlBaseWithId
{
public:
    static constexpr qint32 DefaultPort = 5655;

    TSyncServerConnect();
    ~TSyncServerConnect() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    // Queues a copy of the message; a null message is ignored. The caller
    // keeps its own message. Any thread may call it.
    void send(TMyMessage* message);
    // Hands the oldest queued message to the caller; false (and null) when
    // the queue is empty.
    bool takeOutput(TMyMessage*& message);
    // Number of queued messages.
    qsizetype outputCount() const;
    // Deletes every queued message.
    void clearOutput();

    QString caption;
    QString host;
    qint32 port = DefaultPort;

    // Run-time: the server accepted the account's login; cleared on sign-out
    // and when the connection ends.
    std::atomic<bool> authorized{false};
    // Run-time: the user name of the last sign-in; never stored.
    QString userName;
    // Run-time: the account's connection thread runs (signing in, or signed
    // in and connected); set and cleared by that thread.
    std::atomic<bool> connectionRunning{false};
    // Run-time: the books the server offers to the account, replaced by each
    // list answer. Guarded by its own lock.
    TMyABList abList;

private:
    QList<TMyMessage*> fOutputQueue;
};

// The viewer's account list ("server_connect_context"). Its record lock
// guards the list; the connection manager takes it only after its own lock,
// through the ISyncServerAccounts it implements.
class TSyncServerConnectContext : public TMyXmlBase, public ISyncServerAccounts
{
public:
    TSyncServerConnectContext();
    ~TSyncServerConnectContext() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    void clearServers();
    // Takes ownership of the account and appends it.
    void addServer(TSyncServerConnect* account);
    // The first account whose id equals `id` ignoring case; null when none.
    TSyncServerConnect* getServerConnectById(const QString& id);
    qsizetype serverCount() const;
    // The first account that is signed in (authorised); null when none.
    TSyncServerConnect* getLoggedOnServer();
    // The first account whose connection thread runs; null when none.
    TSyncServerConnect* getConnectedServer();
    // Stops the pending reconnections after a lost connection: the retry
    // count starts again and no further attempt is made until an account is
    // signed in anew (clearReconnectStop).
    void stopReConnection();
    void clearReconnectStop();
    bool reconnectStopped() const { return fReconnectStopped; }
    int reconnectAttempts() const { return fReconnectAttempts; }
    // Queues message 510 (content request) with the book ids on the account;
    // nothing when no account has that id.
    void requestABList(const QString& serverId, const QList<QString>& bookIds) override;
    virtual void requestABList(const QString& serverId, const QString& bookId);

    // ISyncServerAccounts: the account's list of books and its signed-in
    // flag, each read under the account's lock after the list's.
    std::optional<bool> bookSignedIn(const QString& accountId, const QString& bookId) override;
    bool postToAccount(const QString& accountId, TMyMessage& message) override;

    QList<TSyncServerConnect*> fServers;

    static const QString XmlTagServers; // "xvm_servers"
    static constexpr qint32 MsgRequestABContent = 510;

private:
    std::atomic<bool> fReconnectStopped{false};
    std::atomic<int> fReconnectAttempts{0};
};

namespace GlobalViewer {
// The account list, created at start-up and never deleted; null before. The
// start-up also hands it to the connection manager
// (TConnectionManager::setSyncServerAccounts).
extern TSyncServerConnectContext* ServerConnectContext;
} // namespace GlobalViewer
