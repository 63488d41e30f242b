/*
 * Connects a viewer to a Host through an ID server and, where the Host offers it, over a direct
 * address instead. The handshake sends a hello, reads two replies, follows redirects to another
 * hub by starting over, then exchanges the viewer's ID for the Host's address list. It may probe
 * those addresses from short-lived threads before it asks for the final answer, relay or direct.
 * The wire readers put bounds on lengths before reading a body and report the outcome as an enum,
 * which the handshake turns into log lines. The hub, direct address and last probe time live on
 * the connection object and are touched under its lock.
 */
#include "internetrelay.h"

#include "tcpsocket.h"
#include "transportcontext.h"

#include "addressbook/connection.h"
#include "buildsettings.h"
#include "core/commonutils.h"
#include "core/globalconst.h"
#include "core/globalviewer.h"
#include "core/hashutils.h"
#include "core/tickcount.h"
#include "core/universallog.h"
#include "core/version.h"

#include <QMutex>
#include <QSet>

#include <memory>
#include <vector>

namespace {

constexpr int kServerConnectTimeoutMs = 10000;
// Ten minutes between probe rounds for one connection.
constexpr qint64 kProbeIntervalMs = 600000;
constexpr int kProbeSpacingMs = 100;
constexpr qint32 kHelloCode = 1;
constexpr qint32 kProbeMessageCode = 0;

// Guards gEndpoints, which stays null until setCurrent is called; until then current() falls back
// to the built-in values.
QMutex gEndpointsMutex;
std::unique_ptr<TRelayEndpoints> gEndpoints;

using GlobalViewer::logLine;

} // namespace

// ---- TRelayEndpoints

TRelayEndpoints TRelayEndpoints::builtIn()
{
    TRelayEndpoints e;
    e.server = GlobalConst::IdServerAddress;
    return e;
}

// Returns a copy made under the lock, so a later setCurrent cannot change the endpoints a running
// handshake works with.
TRelayEndpoints TRelayEndpoints::current()
{
    QMutexLocker lock(&gEndpointsMutex);
    return gEndpoints ? *gEndpoints : builtIn();
}

void TRelayEndpoints::setCurrent(const TRelayEndpoints& endpoints)
{
    QMutexLocker lock(&gEndpointsMutex);
    gEndpoints = std::make_unique<TRelayEndpoints>(endpoints);
}

// ---- TRelayWire

int TRelayWire::maxAddresses()
{
    return XVM_RELAY_MAX_ADDRESSES;
}

int TRelayWire::maxProbes()
{
    return XVM_RELAY_MAX_PROBES;
}

// Reads a 64-bit length and then a serialised message. A length that cannot be read counts as
// BadLength too, so a server that just closes the connection looks the same as one that sends an
// out-of-range length.
TRelayWire::TReplyResult TRelayWire::readReply(network::TIOHandlerQt& io, TMyMessage& message)
{
    qint64 length = 0;
    if (!io.readInt64(length, false) || length < MinReplyBytes || length > MaxReplyBytes)
        return TReplyResult::BadLength;
    QByteArray bytes;
    if (!io.readData(length, bytes) || !message.unSerialize(bytes))
        return TReplyResult::BadBody;
    return TReplyResult::Ok;
}

// On every result other than Ok the list is left empty. NoAnswer means that not even the length
// arrived, while a length of 0 is a valid answer from a Host with no addresses.
TRelayWire::TListResult TRelayWire::readAddressList(network::TIOHandlerQt& io, QStringList& addresses)
{
    addresses.clear();
    int length = 0;
    if (!io.readInt32(length, true))
        return TListResult::NoAnswer;
    if (length < 0 || length > MaxAddressListBytes)
        return TListResult::BadLength;
    if (length == 0)
        return TListResult::Ok;
    QByteArray bytes;
    if (!io.readData(length, bytes))
        return TListResult::BadBody;
    QSet<QString> seen;
    const qsizetype limit = maxAddresses();
    for (const QString& line : TCommonUtils::parseStringListUtf16(bytes)) {
        const QString address = line.trimmed();
        if (address.isEmpty() || seen.contains(address))
            continue;
        // Checked after blanks and duplicates are skipped, so only distinct addresses count. With
        // a limit of 2, "a, b, a" passes, but "a, b, c" is refused as a whole rather than cut.
        if (addresses.size() >= limit) {
            addresses.clear();
            return TListResult::TooMany;
        }
        seen.insert(address);
        addresses.append(address);
    }
    return TListResult::Ok;
}

// Appends the extra candidate unless it is already listed, then cuts the plan to maxProbes; a
// negative maxProbes means no cap. For a, b, c with candidate x and a cap of 2, the full plan is
// a, b, c, x with x at index 3; the cut leaves a, b and x then replaces b, giving a, x. Had the
// candidate been b, at index 1, it would survive the cut and nothing is replaced.
QStringList TRelayWire::planProbes(const QStringList& addresses, const QString& extraCandidate, int maxProbes)
{
    QStringList plan = addresses;
    if (!extraCandidate.isEmpty() && !plan.contains(extraCandidate))
        plan.append(extraCandidate);
    if (maxProbes < 0 || plan.size() <= maxProbes)
        return plan;
    // The address the ID server saw is the likeliest to work: a cut keeps it
    // in the last place the cap leaves when the Host's own list would crowd
    // it out.
    const qsizetype at = extraCandidate.isEmpty() ? -1 : plan.indexOf(extraCandidate);
    plan.resize(maxProbes);
    // A cap of 0 leaves an empty list, on which last() must not be called.
    if (at >= maxProbes && maxProbes > 0)
        plan.last() = extraCandidate;
    return plan;
}

// An empty, negative or blank answer means that the Host wants the relay; only text left after
// trimming makes it Direct. The address is empty for every other result.
TRelayWire::TAnswerResult TRelayWire::readDirectAnswer(network::TIOHandlerQt& io, QString& address)
{
    address.clear();
    int length = 0;
    if (!io.readInt32(length, true))
        return TAnswerResult::Failed;
    if (length <= 0)
        return TAnswerResult::Relay;
    if (length > XVM_RELAY_MAX_DIRECT_ANSWER_BYTES)
        return TAnswerResult::TooLong;
    QByteArray bytes;
    if (!io.readData(length, bytes))
        return TAnswerResult::Failed;
    address = TCommonUtils::utf16ByteArrayToString(bytes).trimmed();
    return address.isEmpty() ? TAnswerResult::Relay : TAnswerResult::Direct;
}

// Returns the secret unchanged unless it holds a space, comma or double quote. Otherwise it is
// wrapped in quotes with inner quotes doubled, so a"b becomes "a""b".
QString TRelayWire::quoteSecret(const QString& secret)
{
    if (!secret.contains(QLatin1Char(' ')) && !secret.contains(QLatin1Char(',')) && !secret.contains(QLatin1Char('"')))
        return secret;
    QString inner = secret;
    inner.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// ---- TCheckDirectIpThread

TCheckDirectIpThread::TCheckDirectIpThread(const QString& address, const QString& viewerId, int port,
                                           std::shared_ptr<network::TSocketStopper> stopper)
    : fAddress(address), fViewerId(viewerId), fPort(port), fStopper(std::move(stopper))
{
}

// Connects to one address and announces the viewer there: two preamble numbers and the probe mode,
// then a length-prefixed message with the viewer's ID and the address tried. Any failure just ends
// the thread, since nothing is reported back; the Host's later answer in the handshake decides
// whether a direct address is used.
void TCheckDirectIpThread::run()
{
    network::TTCPSocket socket(ConnectTimeoutMs, ReadTimeoutMs);
    socket.joinStopper(fStopper);
    if (!socket.connectToHost(fAddress, fPort, ConnectTimeoutMs))
        return;
    if (!socket.writeInt32(TTransportContext::PreambleStart, true) ||
        !socket.writeInt32(TTransportContext::PreambleDirect, true) ||
        !socket.writeInt32(qint32(TTransportContext::ModeDirectProbe), true))
        return;
    TMyMessage message;
    message.code = kProbeMessageCode;
    message.string_param = fViewerId;
    message.string_param_2 = fAddress;
    QByteArray bytes;
    if (!message.serialize(bytes))
        return;
    if (!socket.writeInt32(int(bytes.size()), true) || !socket.writeData(bytes))
        return;
    // Give the Host time to read the announcement before the socket closes.
    msleep(LingerMs);
    requestInterruption();
}

// ---- the handshake

namespace {

// A copy of the connection's fields, taken under its lock so that the lock is not held during slow
// network calls.
struct TRelaySettings
{
    QString peerId;
    bool useCustomServer = false;
    QString server;
    int serverPort = 0;
    QString hub;
    QString pin;
    bool usePin = false;
    int hostPort = 0;
};

QString rejectionReason(bool pinInUse)
{
    return pinInUse ? QStringLiteral("wrong PIN, unknown ID, or the host is not connected to the server")
                    : QStringLiteral("unknown ID, or the host is not connected to the server");
}

// The viewer's version record with its Internet ID filled in, serialised,
// and that ID.
QByteArray helloVersion(QString& viewerId)
{
    TVersion* current = TVersion::current();
    // The lock covers both the check and the assignment, so two handshakes cannot each generate an
    // ID. The new ID stays in the shared record and later calls send the same one.
    TMyXmlLocker lock(current);
    if (current->id.isEmpty())
        current->id = TCommonUtils::generateViewerInternetId();
    viewerId = current->id;
    QByteArray bytes;
    current->serialize(bytes);
    return bytes;
}

QString transportSecret()
{
    // The callback may be unset; without it, or without a login, the hello carries an empty
    // secret.
    if (!GlobalViewer::GetLoggedOnServerInfo)
        return {};
    const GlobalViewer::TLoggedOnServerInfo info = GlobalViewer::GetLoggedOnServerInfo();
    if (!info.loggedOn || info.loginData.isEmpty())
        return {};
    return TRelayWire::quoteSecret(info.loginData);
}

// Probes every planned address, 100 ms apart, and waits for all of them;
// the probes stop with the channel.
void probeAddresses(const QStringList& plan, const QString& viewerId, int port, TTransportContext& ctx)
{
    std::vector<std::unique_ptr<TCheckDirectIpThread>> threads;
    threads.reserve(size_t(plan.size()));
    for (const QString& address : plan) {
        if (ctx.aborted())
            break;
        threads.push_back(std::make_unique<TCheckDirectIpThread>(address, viewerId, port, ctx.stopper()));
        threads.back()->start(QThread::InheritPriority);
        QThread::msleep(kProbeSpacingMs);
    }
    // Threads already started are waited for even after an abort, because destroying a QThread
    // that still runs ends the program.
    for (auto& thread : threads)
        thread->wait();
}

// Tries the given port and then the fallback port, each for up to ten seconds. The second attempt
// uses a recreated socket, so the proxy is applied again before connecting.
bool connectToServer(TTransportContext& ctx, const QString& host, int port, int fallbackPort)
{
    const QString proxy = applyProxy(ctx);
    if (!proxy.isEmpty())
        logLine(QStringLiteral("InternetConnection: via proxy %1").arg(proxy), TLogLevel::Information);
    if (ctx.fSocket->connectToHost(host, port, kServerConnectTimeoutMs))
        return true;
    logLine(QStringLiteral("InternetConnection: unable to connect to %1:%2%3, trying port %4")
                .arg(host)
                .arg(port)
                .arg(proxyErrorSuffix(ctx))
                .arg(fallbackPort),
            TLogLevel::Warning);
    ctx.reCreateSocket();
    applyProxy(ctx);
    if (ctx.fSocket->connectToHost(host, fallbackPort, kServerConnectTimeoutMs))
        return true;
    logLine(QStringLiteral("InternetConnection: unable to connect to %1:%2%3")
                .arg(host)
                .arg(fallbackPort)
                .arg(proxyErrorSuffix(ctx)),
            TLogLevel::Warning);
    return false;
}

bool relayHandshake(TTransportContext& ctx, int redirects)
{
    TConnection* connection = ctx.fConnection.get();
    TRelaySettings s;
    {
        TMyXmlLocker lock(connection);
        s.peerId = connection->peer_id;
        s.useCustomServer = connection->use_custom_inet_server;
        s.server = connection->inet_server.trimmed();
        s.serverPort = connection->inet_id_port;
        s.hub = connection->fHubAddress;
        s.pin = connection->inet_id_pin;
        s.usePin = connection->inet_id_use_pin;
        s.hostPort = connection->Port;
    }

    const TRelayEndpoints endpoints = TRelayEndpoints::current();
    // A custom server counts only when its address is not blank; otherwise both address and port
    // come from the current endpoints.
    const bool custom = s.useCustomServer && !s.server.isEmpty();
    QString host = custom ? s.server : endpoints.server;
    const int port = custom ? s.serverPort : endpoints.port;
    // A hub remembered from a redirect replaces the host but keeps the port.
    if (!s.hub.isEmpty())
        host = s.hub;

    if (!connectToServer(ctx, host, port, endpoints.fallbackPort)) {
        TMyXmlLocker lock(connection);
        // Forgets the hub so that the next attempt starts from the configured server instead of
        // the unreachable one.
        connection->fHubAddress.clear();
        return false;
    }
    // Taken only after connecting, because the fallback attempt may have recreated the socket.
    // Code that follows a later reCreateSocket goes through ctx.fSocket instead.
    network::TIOHandlerQt& io = *ctx.fSocket;

    // The PIN applies to custom servers only, and it is sent as a SHA-512 hash.
    const bool pinInUse = custom && s.usePin;
    QString viewerId;
    TMyMessage hello;
    hello.code = kHelloCode;
    hello.string_param = s.peerId;
    hello.string_param_2 = pinInUse ? THashUtils::sha512(s.pin) : QString();
    hello.string_param_3 = transportSecret();
    hello.data = helloVersion(viewerId);

    const QString prefix = QStringLiteral("InternetConnection: %1:%2").arg(host).arg(port);
    // Logs only whether a PIN and a secret are in use, not their values.
    logLine(prefix + QStringLiteral(": handshake, ID %1, PIN %2, transport secret %3")
                         .arg(s.peerId,
                              pinInUse ? QStringLiteral("yes") : QStringLiteral("no"),
                              hello.string_param_3.isEmpty() ? QStringLiteral("no") : QStringLiteral("yes")),
            TLogLevel::Information);

    QByteArray helloBytes;
    if (!hello.serialize(helloBytes) || !io.writeInt64(helloBytes.size(), false) || !io.writeData(helloBytes))
        return false;

    TMyMessage reply;
    switch (TRelayWire::readReply(io, reply)) {
    case TRelayWire::TReplyResult::BadLength:
        logLine(prefix + QStringLiteral(": server rejected the handshake (%1)").arg(rejectionReason(pinInUse)),
                TLogLevel::Warning);
        return false;
    case TRelayWire::TReplyResult::BadBody:
        return false;
    case TRelayWire::TReplyResult::Ok:
        break;
    }
    TMyMessage second;
    switch (TRelayWire::readReply(io, second)) {
    case TRelayWire::TReplyResult::BadLength:
        logLine(prefix + QStringLiteral(": no hub info from server"), TLogLevel::Warning);
        return false;
    case TRelayWire::TReplyResult::BadBody:
        return false;
    case TRelayWire::TReplyResult::Ok:
        break;
    }

    QString extraCandidate;
    // A reply with this code either names a hub to move to or, with the hub blank, gives an extra
    // address to probe.
    if (second.code == TRelayWire::RedirectCode) {
        const QString hub = second.string_param.trimmed();
        if (!hub.isEmpty()) {
            // The count starts at 0, so exactly the maximum number of redirects is followed. With
            // a maximum of 2, calls 0 and 1 follow theirs and call 2 gives up, logging 3. This
            // also ends loops between hubs that point at each other.
            if (redirects >= XVM_RELAY_MAX_REDIRECTS) {
                logLine(prefix + QStringLiteral(": too many redirects (%1), giving up").arg(redirects + 1),
                        TLogLevel::Warning);
                TMyXmlLocker lock(connection);
                connection->fHubAddress.clear();
                return false;
            }
            {
                TMyXmlLocker lock(connection);
                // Must be stored before the recursive call, which reads the hub from the
                // connection again.
                connection->fHubAddress = hub;
            }
            ctx.reCreateSocket();
            return relayHandshake(ctx, redirects + 1);
        }
        extraCandidate = second.string_param_2.trimmed();
    }

    const QByteArray idBytes = TCommonUtils::stringToUtf16ByteArray(viewerId);
    // The length is sent even for an empty ID, in which case no bytes follow.
    if (!io.writeInt32(int(idBytes.size()), true) || (!idBytes.isEmpty() && !io.writeData(idBytes)))
        return false;

    QStringList addresses;
    switch (TRelayWire::readAddressList(io, addresses)) {
    case TRelayWire::TListResult::NoAnswer:
        logLine(prefix + QStringLiteral(": host %1 did not answer").arg(s.peerId), TLogLevel::Warning);
        return false;
    case TRelayWire::TListResult::TooMany:
        logLine(prefix + QStringLiteral(": host %1 reported more than %2 addresses, refused")
                             .arg(s.peerId)
                             .arg(TRelayWire::maxAddresses()),
                TLogLevel::Warning);
        return false;
    case TRelayWire::TListResult::BadLength:
    case TRelayWire::TListResult::BadBody:
        logLine(prefix + QStringLiteral(": host %1 sent a malformed address list").arg(s.peerId), TLogLevel::Warning);
        return false;
    case TRelayWire::TListResult::Ok:
        break;
    }

    bool probe = false;
    {
        TMyXmlLocker lock(connection);
        const qint64 now = TTickCount::getTickCount();
        // The time is checked and set under one lock, before probing starts, so parallel
        // handshakes on this connection do not both probe. After a round at tick 50000, tick
        // 650000 is still too early and 650001 starts a new round.
        if (connection->fDirectProbeTick == 0 || now - connection->fDirectProbeTick > kProbeIntervalMs) {
            // 0 means "never"; a round in the clock's first millisecond still counts.
            connection->fDirectProbeTick = now > 0 ? now : 1;
            probe = true;
        }
    }
    // Blocks until all probes have ended, so the 0 written next reaches the other side only after
    // the Host had its chance to see them.
    if (probe)
        probeAddresses(TRelayWire::planProbes(addresses, extraCandidate, TRelayWire::maxProbes()), viewerId,
                       s.hostPort, ctx);

    if (!io.writeInt32(0, true))
        return false;
    QString direct;
    switch (TRelayWire::readDirectAnswer(io, direct)) {
    case TRelayWire::TAnswerResult::Failed:
        return false;
    case TRelayWire::TAnswerResult::TooLong:
        logLine(prefix + QStringLiteral(": host %1 sent an overlong direct address").arg(s.peerId), TLogLevel::Warning);
        return false;
    case TRelayWire::TAnswerResult::Relay:
        break;
    case TRelayWire::TAnswerResult::Direct:
        // Gives up the relay socket for a new one to the Host's own port. If that fails, both the
        // hub and the direct address are forgotten, so nothing from this attempt is reused.
        ctx.reCreateSocket();
        applyProxy(ctx);
        if (!ctx.fSocket->connectToHost(direct, s.hostPort, kServerConnectTimeoutMs)) {
            logLine(prefix + QStringLiteral(": direct address %1:%2 does not answer").arg(direct).arg(s.hostPort),
                    TLogLevel::Warning);
            TMyXmlLocker lock(connection);
            connection->fHubAddress.clear();
            connection->fDirectAddress.clear();
            return false;
        }
        {
            TMyXmlLocker lock(connection);
            connection->fDirectAddress = direct;
        }
        break;
    }

    // Uses ctx.fSocket because a direct answer has replaced the socket behind io; both routes end
    // with the same preamble.
    return ctx.fSocket->writeInt32(TTransportContext::PreambleStart, true) &&
           ctx.fSocket->writeInt32(TTransportContext::PreambleRelay, true);
}

} // namespace

// Needs both a connection and a socket; the redirect count starts afresh with each call.
bool TTransportContext::internetConnection(TTransportContext& ctx)
{
    if (!ctx.fConnection || !ctx.fSocket)
        return false;
    return relayHandshake(ctx, 0);
}
