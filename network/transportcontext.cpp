/*
 * Opens a viewer channel to a Host and checks that the Host still holds the session key.
 * makeConnection copies what it needs from the connection record, takes the direct or the relay
 * route, and then lets authConnection run authExchange on the connected socket. Results stay in
 * the context: the key handle, the Host version and the authorization-lost flag. The manager lists
 * the contexts it creates, so that a worker thread can be stopped through them. Cancellation goes
 * through a stopper that belongs to the context and not to a socket, so it still holds after the
 * socket is replaced.
 */
#include "transportcontext.h"

#include "proxyapply.h"

#include "addressbook/connection.h"
#include "buildsettings.h"
#include "core/encryption.h"
#include "core/globalconst.h"
#include "core/globalviewer.h"
#include "core/universallog.h"

#include <QThread>

#include <vector>

TTransportContextManager* GlobalViewer::ContextManager = nullptr;

namespace {

// Hosts with a lower protocol_version, or with no known version, are not asked the session query;
// the exchange then goes straight to the encrypted phrase.
constexpr qint32 kSessionQueryProtocol = 8;
// Upper bound for the reply length the Host announces, tested before that many bytes are read.
constexpr qint32 kMaxCheckReply = XVM_AUTH_CHECK_MAX_REPLY_BYTES;

using GlobalViewer::logLine;

} // namespace

// Has to run before connectToHost, which takes the proxy from the socket. The settings are copied
// under the record's lock and applied after its release. Both the connection and the socket must
// be set, as neither is tested here.
QString applyProxy(TTransportContext& ctx)
{
    QString settings;
    {
        TMyXmlLocker lock(ctx.fConnection.get());
        settings = ctx.fConnection->proxy_settings_new;
    }
    return network::applyProxySettingsToSocket(*ctx.fSocket, settings);
}

QString proxyErrorSuffix(TTransportContext& ctx)
{
    // Every connect empties fProxyError and a replaced socket takes it along, so the suffix must
    // be built right after the failed connect.
    if (!ctx.fSocket || ctx.fSocket->fProxyError.empty())
        return {};
    return QStringLiteral(" (proxy: ") + QString::fromStdString(ctx.fSocket->fProxyError) + QLatin1Char(')');
}

// ---- TTransportContext

TTransportContext::TTransportContext()
    : fSocket(std::make_unique<network::TTCPSocket>()),
      fStopper(std::make_shared<network::TSocketStopper>()),
      fOwnerThread(QThread::currentThread())
{
    // Joined before anyone can connect, so an abort() that comes before the first connect already
    // makes it fail.
    fSocket->joinStopper(fStopper);
}

TTransportContext::~TTransportContext() = default;

void TTransportContext::reCreateSocket()
{
    // The new socket has default time-outs and no proxy; a route that needs the proxy must apply
    // it again.
    setSocket(std::make_unique<network::TTCPSocket>());
}

void TTransportContext::setSocket(std::unique_ptr<network::TTCPSocket> socket)
{
    // The old socket closes before the new one exists.
    fSocket.reset();
    // Null is accepted and leaves the context without a socket; makeConnection then returns false.
    // When the channel has been aborted already, joining stops the new socket at once.
    fSocket = std::move(socket);
    if (fSocket)
        fSocket->joinStopper(fStopper);
}

void TTransportContext::abort()
{
    // Touches only the stopper, which never changes during the context's life, and not fSocket,
    // which the worker may be replacing at this moment.
    fStopper->stop();
}

bool TTransportContext::aborted() const
{
    return fStopper->stopped();
}

QString TTransportContext::modeName(qint32 mode)
{
    switch (mode) {
    case ModeScreen: return QStringLiteral("screen");
    case ModeCommands: return QStringLiteral("commands");
    case ModeLogon: return QStringLiteral("logon");
    case ModeFileTransferOld:
    case ModeFileTransfer: return QStringLiteral("file transfer");
    case ModeTerminal: return QStringLiteral("terminal");
    case ModeLogoff: return QStringLiteral("logoff");
    default: return QStringLiteral("mode %1").arg(mode);
    }
}

namespace {

// Direct route: connect (through the proxy, if any) and send [8][2].
bool connectDirect(TTransportContext& ctx, const QString& host, int port, const QString& prefix)
{
    const QString proxy = applyProxy(ctx);
    if (!proxy.isEmpty())
        logLine(prefix + QStringLiteral(": via proxy ") + proxy, TLogLevel::Information);
    if (!ctx.fSocket->connectToHost(host, port, TTransportContext::DirectConnectTimeoutMs)) {
        logLine(prefix + QStringLiteral(": unable to connect") + proxyErrorSuffix(ctx), TLogLevel::Warning);
        return false;
    }
    logLine(prefix + QStringLiteral(": connection established"), TLogLevel::Information);
    // A failed preamble write returns false without a log line of its own; makeConnection logs the
    // failure.
    return ctx.fSocket->writeInt32(TTransportContext::PreambleStart, true) &&
           ctx.fSocket->writeInt32(TTransportContext::PreambleDirect, true);
}

} // namespace

bool TTransportContext::makeConnection(TTransportContext& ctx, bool checkSecurity)
{
    TConnection* connection = ctx.fConnection.get();
    if (!connection || !ctx.fSocket)
        return false;

    bool useId = false;
    QString peerHost;
    QString peerId;
    QString directAddress;
    QString caption;
    QString runtimeId;
    int port = 0;
    QString prefix;
    {
        // One consistent copy of the record, so the lock is not held during the network steps,
        // which can take seconds.
        TMyXmlLocker lock(connection);
        useId = connection->use_internet_id;
        peerHost = connection->PeerHost;
        port = connection->Port;
        peerId = connection->peer_id;
        directAddress = connection->fDirectAddress;
        caption = connection->Caption;
        runtimeId = connection->fRuntimeId;
    }
    // With use_internet_id set and peer_id "77", an empty fDirectAddress selects the relay, while
    // a filled one is connected to directly on Port. With an empty peer_id the ID setting has no
    // effect and the direct route is taken.
    const bool idConnection = useId && !peerId.isEmpty();
    const bool relay = idConnection && directAddress.isEmpty();
    const QString host = directAddress.isEmpty() ? peerHost : directAddress;
    const QString target = relay ? QStringLiteral("ID ") + peerId : host + QLatin1Char(':') + QString::number(port);
    prefix = QStringLiteral("Connection \"%1\" (%2, %3)").arg(caption, target, modeName(ctx.fMode));

    logLine(prefix + QStringLiteral(": connecting..."), TLogLevel::Information);
    bool ok = false;
    if (relay) {
        ok = internetConnection(ctx);
    } else {
        ok = connectDirect(ctx, host, port, prefix);
        if (!ok && idConnection && !directAddress.isEmpty() && !ctx.fSocket->connected()) {
            // The Host's direct address learnt earlier no longer answers: forget
            // it and reach the Host through the relay again, which may find a
            // new one.
            {
                TMyXmlLocker lock(connection);
                // Cleared only if it is still the address just tried; another channel may have
                // stored a newer one meanwhile.
                if (connection->fDirectAddress == directAddress)
                    connection->fDirectAddress.clear();
            }
            logLine(prefix + QStringLiteral(": the direct address no longer answers, trying the relay"),
                    TLogLevel::Warning);
            ctx.reCreateSocket();
            ok = internetConnection(ctx);
        }
    }

    if (ok) {
        {
            // Read after the connect, so the context gets the record's present key handle. A Host
            // version of 0 means that none is known.
            TMyXmlLocker lock(connection);
            ctx.fKeyHandle = connection->fSessionKeyHandle;
            ctx.fHostVersionNumber = connection->fHostVersion ? connection->fHostVersion->version : 0;
        }
        if (!checkSecurity)
            return true;
        if (authConnection(ctx)) {
            logLine(prefix + QStringLiteral(": security check - OK"), TLogLevel::Information);
            return true;
        }
        logLine(prefix + QStringLiteral(": unable to send mode or security check failed"), TLogLevel::Warning);
        ctx.fKeyHandle = 0;
        // A failure before the session part leaves the flag as it was, false in a new context, so
        // a lost link at that point reports no lost logon. The callback runs without the record's
        // lock.
        if (GlobalViewer::NotifyAuthorizationLost && ctx.fAuthorizationLost)
            GlobalViewer::NotifyAuthorizationLost(runtimeId);
    }
    logLine(prefix + QStringLiteral(": failed"), TLogLevel::Warning);
    return false;
}

bool TTransportContext::authConnection(TTransportContext& ctx)
{
    TConnection* connection = ctx.fConnection.get();
    if (!connection || !ctx.fSocket || !ctx.fSocket->connected())
        return false;

    QString runtimeId;
    bool askSession = false;
    quint32 keyHandle = 0;
    {
        TMyXmlLocker lock(connection);
        runtimeId = connection->fRuntimeId;
        askSession = connection->fHostVersion && connection->fHostVersion->protocol_version >= kSessionQueryProtocol;
        keyHandle = connection->fSessionKeyHandle;
    }
    return authExchange(*ctx.fSocket, ctx.fMode, runtimeId, askSession, keyHandle, ctx.fAuthorizationLost);
}

// Each side shows it has the key: the phrase goes out encrypted, and the reply must decrypt to the
// same phrase without being the same bytes. The steps are strictly ordered, as both ends count on
// the sequence.
bool TTransportContext::authExchange(network::TIOHandlerQt& io, qint32 mode, const QString& runtimeId,
                                     bool askSession, quint32 keyHandle, bool& authorizationLost)
{
    if (!io.writeInt32(mode, true))
        return false;
    if (!io.writeData((runtimeId + QStringLiteral("\r\n")).toLatin1()))
        return false;
    // A logon ends here with authorizationLost untouched.
    if (mode == ModeLogon)
        return true;

    // Set first, so that every early return below reports the loss; only the complete exchange
    // clears it.
    authorizationLost = true;
    if (askSession) {
        int known = 0;
        if (!io.readInt32(known, true))
            return false;
        io.writeInt32(0, true);
        if (known == 0) {
            logLine(QStringLiteral("AuthConnection: the host does not know this session - authorization is lost"),
                    TLogLevel::Warning);
            return false;
        }
    }

    const QString& phrase = GlobalConst::R_AUTH_TEST_PHRASE;
    QByteArray sent;
    if (!TMyEncryptionQt::encryptStrUtf16(keyHandle, phrase, sent))
        return false;
    // The length is that of the encrypted bytes, not of the phrase.
    if (!io.writeInt32(int(sent.size()), true) || !io.writeData(sent))
        return false;

    int length = 0;
    if (!io.readInt32(length, true) || length <= 0)
        return false;
    if (length > kMaxCheckReply) {
        logLine(QStringLiteral("AuthConnection: the host's answer of %1 bytes is too long").arg(length),
                TLogLevel::Warning);
        return false;
    }
    QByteArray reply;
    if (!io.readData(length, reply))
        return false;
    // A Host that holds the key encrypts afresh under a new IV; one that only
    // sends our bytes back proves nothing.
    if (reply == sent) {
        logLine(QStringLiteral("AuthConnection: the host's answer repeats the viewer's own bytes"), TLogLevel::Warning);
        io.writeInt32(0, true);
        return false;
    }
    QString text;
    if (!TMyEncryptionQt::decryptStrUtf16(keyHandle, reply, text))
        return false;
    if (text != phrase) {
        io.writeInt32(0, true);
        return false;
    }
    // The closing verdict to the Host is 1 for accepted and 0 for refused. The flag is cleared
    // only after the 1 has been written, so a failure here still counts as lost.
    if (!io.writeInt32(1, true))
        return false;
    authorizationLost = false;
    return true;
}

// ---- TTransportContextManager

TTransportContextManager::TTransportContextManager() : fMutex(std::make_unique<QRecursiveMutex>()) {}

TTransportContextManager::~TTransportContextManager() = default;

// The list's lock is held only to change or read the list: never while a
// socket is closed, a socket's thread is joined or a socket is aborted, as
// that may wait on another thread and would hold up every channel set-up
// meanwhile.

TTransportContext* TTransportContextManager::createContext()
{
    auto* ctx = new TTransportContext();
    bool stopped = false;
    {
        QMutexLocker lock(fMutex.get());
        fContexts.append(ctx);
        // A stopThread that listed the contexts before this one was added has
        // requested the interruption before it did (both under the lock).
        if (QThread* owner = ctx->fOwnerThread; owner && owner->isInterruptionRequested())
            stopped = true;
    }
    // Done after the lock is released, since aborting may wait on another thread.
    if (stopped)
        ctx->abort();
    return ctx;
}

bool TTransportContextManager::deleteContext(TTransportContext* ctx)
{
    if (!ctx)
        return false;
    {
        // The pointer is only compared until it is found in the list. Of two calls for the same
        // context, one removes it and deletes it; the other gets 0 and returns false.
        QMutexLocker lock(fMutex.get());
        if (fContexts.removeAll(ctx) == 0)
            return false;
    }
    // Unlisted: no other caller reaches it any more.
    delete ctx;
    return true;
}

std::shared_ptr<TTransportContext> TTransportContextManager::createSharedContext()
{
    return std::shared_ptr<TTransportContext>(createContext(), [this](TTransportContext* ctx) { deleteContext(ctx); });
}

int TTransportContextManager::contextCount() const
{
    QMutexLocker lock(fMutex.get());
    return int(fContexts.size());
}

bool TTransportContextManager::isListed(const TTransportContext* ctx) const
{
    // Compares pointers without following them, so a context already deleted may be asked about.
    QMutexLocker lock(fMutex.get());
    return fContexts.contains(ctx);
}

void TTransportContextManager::stopThread(QThread& thread)
{
    // Must come before the list is read. A context added before the lock below is taken is
    // collected there; one added later finds the interruption requested in createContext and is
    // aborted there. In the reverse order a context could slip between the two.
    thread.requestInterruption();
    // The stoppers outlive their contexts: a context deleted meanwhile is
    // no concern.
    std::vector<std::shared_ptr<network::TSocketStopper>> stoppers;
    {
        QMutexLocker lock(fMutex.get());
        for (TTransportContext* ctx : std::as_const(fContexts))
            if (ctx->fOwnerThread == &thread)
                stoppers.push_back(ctx->stopper());
    }
    for (const std::shared_ptr<network::TSocketStopper>& stopper : stoppers)
        stopper->stop();
}
