/*
 * Runs one server connection from TCP connect to teardown on its own thread. run() connects,
 * trades version records in plain form and, if the server is new enough, hands the same socket to
 * runOpenSSLProcessor, which starts the TLS transport thread on top of it and shuttles messages
 * between that transport and the account's queues. Results go back solely through the account,
 * under its lock or in its atomics. One shared stopper cuts short whatever socket step is under
 * way, and a requested interruption keeps later failures from being recorded as errors.
 */
#include "syncserverconnectthread.h"

#include "syncserverconnect.h"
#include "syncserverlimits.h"

#include "core/message.h"
#include "core/threadpause.h"
#include "core/tickcount.h"
#include "core/universallog.h"
#include "core/version.h"
#include "network/openssltransport.h"
#include "network/socketstopper.h"
#include "network/tcpsocket.h"

#include <QDomDocument>

namespace {

// Lowest version accepted: 69160 goes on to TLS, 69159 ends with error 60.
constexpr qint32 MinServerVersion = 69160;

void logLine(const QString& text)
{
    SyncServerLog::log(text, TLogLevel::Information);
}

} // namespace

// The stopper is created with the thread object, not with the socket, which is a local of run();
// stopSocket() therefore has something to act on before the socket exists and after it is gone.
TSyncServerConnectThread::TSyncServerConnectThread(TSyncServerConnect& account)
    : fAccount(account), fStopper(std::make_shared<network::TSocketStopper>())
{
}

TSyncServerConnectThread::~TSyncServerConnectThread()
{
    // Destroying a running QThread aborts the program. The interruption is requested before the
    // socket stops, so the read or write that then fails records no error code.
    if (isRunning()) {
        requestInterruption();
        stopSocket();
        wait();
    }
}

void TSyncServerConnectThread::stopSocket()
{
    fStopper->stop();
}

QByteArray TSyncServerConnectThread::versionMessage()
{
    TVersion own;
    {
        // The shared record is copied under its lock; the kind is then changed on the copy alone,
        // and serializing needs no lock.
        TVersion* current = TVersion::current();
        TMyXmlLocker lock(current);
        own.assign(*current);
    }
    own.kind = VersionKind;
    TMyMessage message;
    message.code = TSyncServerConnectContext::MsgVersion;
    own.serialize(message.data);
    QByteArray bytes;
    message.serialize(bytes);
    return bytes;
}

bool TSyncServerConnectThread::readVersionReply(network::TIOHandlerQt& io, QByteArray& reply, bool& failed)
{
    reply.clear();
    // Set in advance so that each early return counts as a failure; cleared once all the bytes
    // have arrived.
    failed = true;
    qint64 length = 0;
    if (!io.readInt64(length, false))
        return false;
    // Checked before the read, so a length sent by the server cannot ask for a buffer beyond the
    // limit.
    if (length < 1 || length > TSyncServerLimits::maxVersionReplyBytes())
        return false;
    if (!io.readData(length, reply) || reply.size() != length) {
        reply.clear();
        return false;
    }
    failed = false;
    return true;
}

bool TSyncServerConnectThread::parseVersionReply(const QByteArray& reply, TVersion& version)
{
    TMyMessage message;
    message.unSerialize(reply);
    if (message.code != TSyncServerConnectContext::MsgVersion || message.data.isEmpty())
        return false;
    // Parsed here only to check that the data is well-formed XML; the caller's record is untouched
    // until this has passed.
    QDomDocument doc;
    if (!TMyXmlBase::parseDocument(message.data, doc))
        return false;
    version.unSerialize(message.data);
    return true;
}

TMyMessage* TSyncServerConnectThread::parseFrame(const QByteArray& frame)
{
    // The caller owns the returned message.
    auto* message = new TMyMessage();
    message->unSerialize(frame);
    return message;
}

bool TSyncServerConnectThread::signInOverdue()
{
    const qint64 now = TTickCount::getTickCount();
    // The clock is pushed forward while the person is being asked, so the full limit starts again
    // after the answer. Once authorized, the limit can no longer expire.
    if (fAccount.awaitingUser || fAccount.authorized) {
        fSignInClock = now;
        return false;
    }
    return now - fSignInClock > TSyncServerLimits::signInLimitMs();
}

void TSyncServerConnectThread::run()
{
    // Connecting and the version exchange use up sign-in time too, although the limit is first
    // checked in runOpenSSLProcessor.
    fSignInClock = TTickCount::getTickCount();
    QString host;
    int port = 0;
    {
        // Host and port are copied so that the lock is not held during the slow connect. A stored
        // port of 0 means 5655.
        TMyXmlLocker lock(&fAccount);
        host = fAccount.host;
        port = fAccount.port == 0 ? TSyncServerConnect::DefaultPort : fAccount.port;
    }
    const QString where = host + QLatin1Char(':') + QString::number(port);
    // A stop asked for by the user or the dispatcher ends the connection
    // without an error code, whatever step it cuts short.
    const auto fail = [this](qint32 code) {
        if (!isInterruptionRequested())
            fAccount.errorCode = code;
    };

    logLine(QStringLiteral("Sync server connection. Connecting...: %1").arg(where));
    network::TTCPSocket socket;
    // Joined before connecting, so that a stop can also end a connect in progress.
    socket.joinStopper(fStopper);
    if (!socket.connectToHost(host, port, 0)) {
        fail(TSyncServerConnect::ErrorConnect);
        logLine(QStringLiteral("Sync server connection. Error_1 unable to connect: %1").arg(where));
        // Must come after fail(), which records nothing once an interruption is requested.
        requestInterruption();
        return;
    }
    logLine(QStringLiteral("Sync server connection. Connected: %1").arg(where));

    const QByteArray version = versionMessage();
    if (!socket.writeInt64(version.size(), false) || !socket.writeData(version)) {
        fail(TSyncServerConnect::ErrorExchange);
        return;
    }
    logLine(QStringLiteral("Sync server connection. Version sent: %1").arg(where));

    QByteArray reply;
    bool failed = false;
    if (!readVersionReply(socket, reply, failed)) {
        fail(TSyncServerConnect::ErrorExchange);
        return;
    }
    qint32 serverVersion = 0;
    {
        // The reply is parsed straight into the account's record, hence the lock; the number is
        // copied out for use after it is released.
        TMyXmlLocker lock(&fAccount);
        if (!parseVersionReply(reply, fAccount.serverVersion))
            return;
        serverVersion = fAccount.serverVersion.version;
    }
    if (serverVersion < MinServerVersion) {
        // Older servers speak another protocol: tried again, they would
        // refuse again.
        fail(TSyncServerConnect::ErrorServerVersion);
        logLine(QStringLiteral("Sync server connection. Version not supported: %1 version: %2")
                    .arg(where)
                    .arg(serverVersion));
        return;
    }
    logLine(QStringLiteral("Sync server connection. Version received: %1 version: %2").arg(where).arg(serverVersion));
    // The transport refers to this local socket, so the call returns only after the transport
    // thread has ended.
    runOpenSSLProcessor(socket);
    socket.close();
}

void TSyncServerConnectThread::runOpenSSLProcessor(network::TTCPSocket& socket)
{
    const auto fail = [this](qint32 code) {
        if (!isInterruptionRequested())
            fAccount.errorCode = code;
    };
    int startWord = 0;
    if (!socket.readInt32(startWord, false)) {
        fail(TSyncServerConnect::ErrorExchange);
        return;
    }

    // From here on each way out must go through endTransport, because the transport thread uses
    // the caller's socket.
    auto transport = std::make_unique<TOpenSSLMsgTransportThread>(socket, false, QByteArray(), QByteArray());
    transport->start(QThread::InheritPriority);
    // The transport stops on its own only through a failure; the rest of
    // this function ends it by stopping the socket under it.
    const auto endTransport = [this, &transport] {
        // Stopping the socket releases a transport blocked in a read or write; without it the wait
        // could hang.
        transport->requestInterruption();
        stopSocket();
        transport->wait();
    };

    while (!transport->fInitialized) {
        const bool overdue = signInOverdue();
        // One exit serves three cases: a time limit passed and a transport that ended early give
        // error 80, while a requested stop leaves the code as it was.
        if (overdue || isInterruptionRequested() || transport->isFinished()) {
            if (overdue)
                logLine(QStringLiteral("Sync server connection. Sign-in not completed in time"));
            fail(TSyncServerConnect::ErrorExchange);
            endTransport();
            return;
        }
        msleep(StartPollMs);
    }

    {
        const QByteArray presented = transport->realCertificate();
        TMyXmlLocker lock(&fAccount);
        // Stored before message 45 is queued, so the certificate is in place by the time the
        // server can answer and the dispatcher compares it with the pinned one.
        fAccount.receivedCertificate = presented;
    }
    TMyMessage open;
    open.code = TSyncServerConnectContext::MsgHandshake;
    fAccount.send(&open);

    while (transport->isRunning() && !isInterruptionRequested()) {
        if (!ThreadPause::sleep(PumpIntervalMs))
            break;
        if (signInOverdue()) {
            logLine(QStringLiteral("Sync server connection. Sign-in not completed in time"));
            fail(TSyncServerConnect::ErrorExchange);
            break;
        }

        bool overflow = false;
        QByteArray frame;
        // Takes every waiting frame in one round. A refused message has already been deleted by
        // appendInput, so nothing is left to free here.
        while (!overflow && transport->readMsg(frame)) {
            const qint64 size = frame.size();
            overflow = !fAccount.appendInput(parseFrame(frame), size);
        }
        if (overflow) {
            logLine(QStringLiteral("Sync server connection. Too many messages from the server"));
            fail(TSyncServerConnect::ErrorExchange);
            break;
        }

        // Never wait for the account's lock here: a GUI thread that holds it
        // for a while only delays sending.
        QRecursiveMutex* lock = fAccount.mutex();
        // If the lock is busy, the messages stay queued and are tried again next round, about 150
        // ms later. The mutex is recursive, so account calls made inside this block may lock it
        // again.
        if (lock->tryLock()) {
            TMyMessage* message = nullptr;
            // Until the login is accepted this yields only messages 45 and 50. Each message taken
            // belongs to this loop, which deletes it once its bytes are made.
            while (fAccount.takeSendable(message)) {
                QByteArray bytes;
                message->serialize(bytes);
                delete message;
                transport->sendMsg(bytes);
            }
            lock->unlock();
        }
    }

    // Tested before endTransport, which stops the socket itself and could make a healthy transport
    // look failed. A code already set, such as 20 for a refused login, is kept.
    if (transport->isFinished() && transport->fErrorCode != TOpenSSLMsgTransportThread::ErrorNone &&
        fAccount.errorCode == TSyncServerConnect::ErrorNone)
        fail(TSyncServerConnect::ErrorExchange);
    endTransport();
}
