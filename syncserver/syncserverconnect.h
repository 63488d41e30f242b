#pragma once

#include "core/version.h"
#include "core/xmlbase.h"
#include "addressbook/syncserveraccounts.h"
#include "addressbook/abentities.h"
#include "addressbook/useraccessuser.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTimer>

#include <atomic>
#include <deque>

class TMyMessage;
class TSyncServerConnectThread;

// One address-book server account ("server_connect"); its id is the key by
// which books, the sign-in settings and the account list find it. It holds
// what the user edits (caption, host, port), the certificate pinned on first
// contact, the state of the current sign-in, and the two message queues
// through which the rest of the viewer talks to the server while its connect
// thread runs.
//
// Threads: the account lives on the GUI thread, where connectToServer,
// disconnectAsync, the finished handler and the dispatcher run. Its connect
// thread writes receivedCertificate, serverVersion and errorCode 60/70/80 and
// appends to the input queue; send() may be called from any thread. The
// record's lock guards the password, the session id, the transport secret,
// both certificates, serverVersion, userAccess, abList and both queues.
//
// An account must outlive its connect thread: the account list keeps an
// account it removes until the thread has finished (see
// TSyncServerConnectContext).
class TSyncServerConnect : public TMyXmlBaseWithId
{
public:
    static constexpr qint32 DefaultPort = 5655;
    // Why the last connection ended (errorCode).
    enum TError : qint32 {
        ErrorNone = 0,
        ErrorLoginRefused = 20,  // the login reply refused the credentials
        ErrorNoCertificate = 50, // the server presented no certificate
        ErrorServerVersion = 60, // the server's version is 69159 or lower
        ErrorConnect = 70,       // the TCP connection failed
        ErrorExchange = 80       // the version exchange, the TLS start or the transport failed, or the sign-in took too long
    };

    TSyncServerConnect();
    ~TSyncServerConnect() override;

    // Stored fields through the XML form, then the user name, the password
    // and the session id of the source; the thread, the queues, the received
    // certificate and the sign-in flags stay as they are.
    void assign(TMyXmlBase& other) override;
    // "sid" is always written empty, "pwd" only while fStorePassword is set:
    // neither the session id nor a password the user did not choose to keep
    // reaches the options file.
    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    // Starts a connect thread that signs in with these credentials; false,
    // and nothing changed, while a thread exists. GUI thread.
    bool connectToServer(const QString& user, const QString& password);
    // Asks the connect thread to end: its socket is stopped at once, so a
    // connect, the version exchange, the TLS handshake or a turn in progress
    // returns, and the connection ends with the error code it has (0 unless
    // set before). Nothing without a thread. The finished handler runs later.
    void disconnectAsync();
    // True while a connect thread exists.
    bool getConnected() const;
    // The dispatcher closed this connection (until the next connectToServer):
    // it hands no further message of it to the handlers.
    bool closing() const { return fClosing; }
    // GUI thread: counts the connections connectToServer started, so that
    // an answer given for one connection is never applied to a later one.
    quint64 connectionSerial() const { return fConnectionSerial; }
    // GUI thread: the connection with this serial is the one that runs now,
    // and the dispatcher has not closed it.
    bool isCurrentConnection(quint64 serial) const;
    TSyncServerConnectThread* thread() const { return fThread; }

    // Queues a copy of the message for the server; a null message is
    // ignored. The caller keeps its own message. Any thread.
    void send(TMyMessage* message);
    // Hands the oldest received message to the caller, who then owns it;
    // false (and null) when none waits.
    bool read(TMyMessage*& message);
    // Hands the oldest message waiting to be sent to the caller (the
    // connect thread's pump, and tests); false (and null) when none waits.
    bool takeOutput(TMyMessage*& message);
    // As takeOutput, for the pump: until the login is accepted only the
    // sign-in's own messages (45 and 50) go; the others wait for it, in
    // order.
    bool takeSendable(TMyMessage*& message);
    qsizetype outputCount() const;
    qsizetype inputCount() const;
    // Deletes every message waiting to be sent.
    void clearOutput();
    // Deletes every message of both queues.
    void clearMsgInputQueues();
    // Appends a received message (the account takes it) unless the input
    // queue would then hold more than TSyncServerLimits allows; false, with
    // the message deleted, when it would. `frameBytes` is the size the
    // message had on the wire.
    bool appendInput(TMyMessage* message, qint64 frameBytes);

    // The password of the current sign-in: kept encrypted with the
    // stored-password key; an empty password is kept empty.
    void setPassword(const QString& password);
    // Empty when none is kept or the kept one does not decrypt.
    QString password() const;

    QString caption;
    // Run-time: the user name of the current sign-in; never stored.
    QString login;
    // The encrypted password as Base64 text (see setPassword).
    QString pwd;
    QString host;
    // Run-time: the session id of the current sign-in, from the login reply.
    QString sid;
    // Run-time: the login reply's second string, lent to the Internet-ID
    // relay through the logged-on-server hook.
    QString transportSecret;
    qint32 port = DefaultPort;
    // Run-time: why the last connection ended (TError).
    std::atomic<qint32> errorCode{ErrorNone};
    // Stored and copied; the connection resolves the host without it.
    bool use_ip_v_6 = false;
    // Run-time, GUI thread: the certificate passed the check of message 45.
    std::atomic<bool> handshakeDone{false};
    // Run-time, GUI thread: the login reply accepted the credentials.
    std::atomic<bool> authorized{false};
    // Run-time: mirrors whether a connect thread exists (getConnected);
    // set and cleared on the GUI thread together with the thread.
    std::atomic<bool> connectionRunning{false};
    // Run-time, GUI thread: set by the finished handler, cleared by the
    // dispatcher when it reports the disconnect.
    bool threadFinished = false;
    // Run-time: the person is being asked about the server's certificate;
    // the sign-in time limit does not run meanwhile.
    std::atomic<bool> awaitingUser{false};
    // Run-time: the server's version record from the version exchange.
    TVersion serverVersion;
    // Run-time: the signed-in user's record from the login reply.
    TUserAccessUser userAccess;
    // Run-time: the books the server offers to the account, replaced by each
    // list message.
    TMyABList abList;
    // The pinned server certificate (PEM); empty until the first contact.
    QByteArray certificate;
    // Run-time: the certificate the server presented on this connection.
    QByteArray receivedCertificate;
    // Run-time: whether serializeToNode writes "pwd" (the account list sets
    // it for every account before it writes them).
    bool fStorePassword = false;

private:
    friend class TSyncServerConnectContext;
    void threadFinishedHandler();

    TSyncServerConnectThread* fThread = nullptr;
    QList<TMyMessage*> fInputQueue;
    QList<TMyMessage*> fOutputQueue;
    // The wire size of each waiting received message, and their sum.
    QList<qint64> fInputSizes;
    qint64 fInputBytes = 0;
    // Set by the account list when it has removed the account; it is
    // destroyed once its thread has finished and no dispatcher uses it.
    bool fRetired = false;
    // GUI thread: set when the dispatcher closes the connection.
    bool fClosing = false;
    quint64 fConnectionSerial = 0;
    // GUI thread: the person is being asked about this account's
    // certificate. The dispatcher leaves the account's messages waiting
    // until the answer (also those of a connection started meanwhile), so
    // that no second question stacks on the first.
    bool fAskingAboutCertificate = false;
};

// The viewer's account list ("server_connect_context") and the client side of
// the address-book server protocol. On the GUI thread, every 300 ms once
// started, the dispatcher takes the messages the connect threads have
// received, checks the server's certificate against the pinned one, signs in
// and hands each further message to a virtual handler; the base handlers are
// neutral, the viewer's subclass overrides those that change books or ask
// the person. It also serves the Host logon with custom-server security:
// the signed-in account's session id and the phrases the servers push.
//
// Its record lock guards the account list and the phrases; the connection
// manager takes it only after its own lock (through ISyncServerAccounts),
// and an account's lock is taken only after it.
class TSyncServerConnectContext : public TMyXmlBase, public ISyncServerAccounts
{
public:
    // Message codes of the address-book server protocol.
    enum TMessageCode : qint32 {
        MsgVersion = 1,
        MsgEnd10 = 10,
        MsgEnd20 = 20,
        MsgEnd30 = 30,
        MsgEnd40 = 40,
        MsgHandshake = 45,
        MsgLogin = 50,
        MsgABList = 100,
        MsgABChanged = 110,
        MsgUserContext = 130,
        MsgAuthPhrase = 140,
        MsgCheckSIDAccess = 150,
        MsgABContent = 500,
        MsgRequestABContent = 510
    };
    static constexpr int DispatchIntervalMs = 300;

    TSyncServerConnectContext();
    // Ends every connect thread and waits for it, then destroys the accounts;
    // clears the logon hooks when this context filled them.
    ~TSyncServerConnectContext() override;

    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    // Starts the dispatch timer (300 ms) unless it runs; it is never stopped.
    void startProcessing();
    bool processing() const { return fDispatchTimer.isActive(); }
    // One pass of the dispatcher over every account. The timer calls it; a
    // handler's nested event loop may call it again before it returns (the
    // messages of an account whose certificate is being asked about then
    // wait for the answer).
    void dispatchMessages();

    // Removes every account; a connected one is asked to disconnect and
    // destroyed once its thread has finished.
    void clearServers();
    // Takes ownership of the account and appends it.
    void addServer(TSyncServerConnect* account);
    // Removes the account (as clearServers removes accounts); nothing when
    // it is not in the list.
    void removeServer(TSyncServerConnect* account);
    // The first account whose id equals `id` ignoring case; null when none.
    // Any thread.
    TSyncServerConnect* getServerConnectById(const QString& id);
    qsizetype serverCount() const;
    // Makes this list's accounts match the source's by id (exact): matching
    // accounts take the source's settings, missing ones are created and
    // appended, and accounts the source lacks are removed (as clearServers
    // removes them). Connection and sign-in state stay as they are.
    void assignServers(TSyncServerConnectContext& source);
    // Applies to this list what was changed in `edited`, a copy of the list
    // taken as `opened` (both filled with assignServers): accounts added to
    // the copy are added, accounts taken out of it are removed (as
    // clearServers removes them), and of an account in both only the
    // settings that differ between the two copies (caption, host, port,
    // IPv6) are written. Everything else of a live account (its pinned
    // certificate, its sign-in and session) stays as it is now, also when
    // it changed while the copy was being edited; an account that left this
    // list meanwhile is not brought back.
    void applyServerEdits(TSyncServerConnectContext& opened, TSyncServerConnectContext& edited);
    // The first account that is signed in (authorised); null when none.
    TSyncServerConnect* getLoggedOnServer();
    // The first account with a connect thread; null when none.
    TSyncServerConnect* getConnectedServer();
    // Accounts removed while their thread ran, not yet destroyed.
    qsizetype retiredCount() const;

    // Queues message 510 (content request) with the book ids on the account,
    // connected or not; nothing when no account has that id. Any thread.
    void requestABList(const QString& serverId, const QList<QString>& bookIds) override;
    virtual void requestABList(const QString& serverId, const QString& bookId);

    // ISyncServerAccounts: the account's list of books and its signed-in
    // flag, each read under the account's lock after the list's.
    std::optional<bool> bookSignedIn(const QString& accountId, const QString& bookId) override;
    bool postToAccount(const QString& accountId, TMyMessage& message) override;

    // Removes and returns the phrase a server pushed for this request
    // number; empty when there is none. Any thread (the Host logon polls it).
    QString takeAuthPhrase(int requestNumber);
    qsizetype authPhraseCount() const;
    // The first signed-in account's session id, its user record's force flag
    // and its transport secret; false (outputs empty) when none is signed
    // in. Any thread.
    bool loggedOnServerInfo(QString& sid, bool& forceCustomServerSecurity, QString& transportSecret);
    // Fills GlobalViewer::GetLoggedOnServerInfo and
    // GlobalViewer::TakeServerAuthPhrase with this context.
    void installLogonHooks();

    QList<TSyncServerConnect*> fServers;

    static const QString XmlTagServers; // "xvm_servers"

protected:
    // Whether the accounts' passwords go into the stored form; the viewer's
    // sign-in settings decide. None by default.
    virtual bool savesPasswords() const { return false; }

    // Handlers of the dispatcher, on the GUI thread. A false result closes
    // the connection.
    virtual bool processABCheckSIDAccess(TSyncServerConnect& account, TMyMessage& message); // 150
    virtual bool processABCheckSID(TSyncServerConnect& account, TMyMessage& message);       // 140
    virtual bool processAccessGranted(TSyncServerConnect& account);                         // before 50 goes out
    virtual bool processAuthResult(TSyncServerConnect& account, TMyMessage& message);       // 50
    virtual bool processGetABList(TSyncServerConnect& account, TMyMessage& message);        // 100
    virtual bool processSetABContent(TSyncServerConnect& account, TMyMessage& message);     // 500
    virtual bool processABChangedNotify(TSyncServerConnect& account, TMyMessage& message);  // 110
    virtual bool processABGetUserContext(TSyncServerConnect& account, TMyMessage& message); // 130
    // Once per ended connection.
    virtual void disconnectServerHandler(TSyncServerConnect& account);
    // The server presented a certificate other than the pinned one: true
    // goes on signing in. The base refuses. A handler that asks the person
    // runs an event loop, in which the connection may end: its answer is
    // then not applied to whichever connection runs afterwards.
    virtual bool invalidPublicKeyHandler(TSyncServerConnect& account);

    // The sign-in step for messages 45 and 50.
    bool processAuth(TSyncServerConnect& account, TMyMessage& message);

private:
    // Handles one received message of a connected account.
    void dispatchOne(TSyncServerConnect& account, TMyMessage& message);
    // Closes the account's connection (disconnectAsync) on the dispatcher's
    // behalf.
    static void closeConnection(TSyncServerConnect& account);
    // Takes the account out of the list's ownership: destroyed now when it
    // has no thread and no dispatcher pass is under way, else later.
    void retire(TSyncServerConnect* account);
    // Destroys the retired accounts that may go now.
    void reapRetired();
    void storeAuthPhrase(qint32 requestNumber, const QString& phrase);

    QTimer fDispatchTimer;
    QList<TSyncServerConnect*> fRetired;
    // Dispatcher passes under way (nested ones counted).
    int fDispatchDepth = 0;
    QHash<qint32, QString> fAuthPhrases;
    std::deque<qint32> fPhraseOrder; // oldest first
    bool fHooksInstalled = false;
};
