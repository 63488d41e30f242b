/*
 * Asks ID servers which Hosts are reachable and writes the answers into the connections.
 * Connections are grouped by server, and one thread per group connects, exchanges a hello, sends
 * the group's IDs and waits for a single state message. The threads keep the answer to themselves;
 * applyStates() later carries it over to the connections under the manager's lock. It needs the
 * thread object, so it has to run before the finished thread is deleted.
 */
#include "checkidstate.h"

#include "addressbook/connection.h"
#include "core/commonutils.h"
#include "core/globalconst.h"
#include "core/message.h"
#include "core/universallog.h"
#include "core/tickcount.h"
#include "core/version.h"
#include "core/xmlbase.h"
#include "network/internetrelay.h"
#include "network/iohandler.h"
#include "network/msgtransport.h"
#include "network/proxyapply.h"
#include "network/tcpsocket.h"
#include "connectionmanager.h"

#include <QMutexLocker>

#include <memory>

// IDs are normalized here and again in applyStates(), so that an answer finds its connection
// however the ID was typed. An ID that normalizes to nothing is not asked for.
void TCheckIDStateThread::TMyIdServer::addId(const QString& id)
{
    const QString normalized = TCommonUtils::normalizeInternetId(id);
    if (!normalized.isEmpty())
        fIds.insert(normalized);
}

TCheckIDStateThread::TCheckIDStateThread(TMyIdServer& server, bool flag)
    : fIdServer(server)
    , fFlag(flag)
{
}

// The default server's port comes from the relay settings, whatever fServerPort holds; for a
// custom server, 0 stands for DefaultPort.
int TCheckIDStateThread::firstPort() const
{
    if (fIdServer.fIsDefaultServer)
        return TRelayEndpoints::current().port;
    if (fIdServer.fServerPort == 0)
        return DefaultPort;
    return fIdServer.fServerPort;
}

// Each line has the form id=state. A line "123=1" gives the state "1" for "123"; a line with no
// equals sign or with two is skipped, and the last line wins when an ID is repeated.
std::map<QString, QString> TCheckIDStateThread::parseStates(const QByteArray& data)
{
    std::map<QString, QString> states;
    const QList<QString> lines = TCommonUtils::parseStringListUtf16(data);
    for (const QString& line : lines) {
        const QList<QString> parts = line.split(QLatin1Char('='));
        if (parts.size() == 2)
            states[parts[0]] = parts[1];
    }
    return states;
}

QList<TCheckIDStateThread::TMyIdServer> TCheckIDStateThread::groupByServer(const QList<TConnection*>& connections)
{
    QList<TMyIdServer> servers;
    // The default ID server is the relay's (a setting tests point at loopback).
    const QString defaultAddress = TRelayEndpoints::current().server.toLower();
    for (TConnection* connection : connections) {
        if (!connection)
            continue;
        // The record lock is held to the end of this pass, as the address, port and ID are all
        // read from the connection.
        TMyXmlLocker lock(connection);
        if (!connection->use_internet_id)
            continue;
        const bool custom = connection->use_custom_inet_server;
        const QString address = custom ? connection->inet_server.toLower() : defaultAddress;
        const qint32 port = custom ? connection->inet_id_port : 0;

        TMyIdServer* entry = nullptr;
        for (TMyIdServer& server : servers) {
            if (server.fServerAddress.compare(address, Qt::CaseInsensitive) == 0) {
                entry = &server;
                break;
            }
        }
        if (!entry) {
            TMyIdServer server;
            server.fServerAddress = address;
            server.fServerPort = port;
            server.fIsDefaultServer = !custom;
            servers.append(server);
            // The pointer is taken after the append, which may move the list's elements, and is
            // used before the next one.
            entry = &servers.last();
        }
        entry->addId(connection->peer_id);
    }
    return servers;
}

// Called from run() for each message that could be read. Other codes are ignored and the wait goes
// on; the first state message stores the answer and ends both the transport and the loop in run().
void TCheckIDStateThread::processMsg(TMyMessage& message, TMsgTransportThread& transport)
{
    if (message.code != StateMessageCode)
        return;
    fStates = parseStates(message.data);
    // Set even when no line could be parsed: it tells an answer without states from no answer at
    // all.
    fAnswered = true;
    transport.requestInterruption();
    requestInterruption();
}

namespace {

using GlobalViewer::logLine;

} // namespace

// Sends this viewer's version record, framed as a 64-bit length and the document, and waits for a
// reply framed alike. It uses the socket directly, so it must be done before the transport thread
// starts reading there.
bool TCheckIDStateThread::sendHello(network::TIOHandlerQt& io)
{
    TMyMessage hello;
    hello.code = 1;
    hello.int_param = 2;
    {
        // The block frees the version record's lock before the network is used, so a slow server
        // does not hold up others who need the record.
        TVersion* own = TVersion::current();
        TMyXmlLocker lock(own);
        if (own->id.isEmpty())
            own->id = TCommonUtils::generateViewerInternetId();
        if (!own->serialize(hello.data))
            return false;
    }
    QByteArray document;
    if (!hello.serialize(document))
        return false;
    if (!io.writeInt64(document.size(), false) || !io.writeData(document))
        return false;

    qint64 length = 0;
    // The length comes from the server and is checked before anything is read by it, which bounds
    // the memory a reply can take.
    if (!io.readInt64(length, false) || length < 1 || length > MaxHelloReplyBytes)
        return false;
    // The reply's content does not matter; it only has to arrive in full, so that the next read
    // starts at a message boundary.
    QByteArray ignored;
    return io.readData(length, ignored) && ignored.size() == length;
}

void TCheckIDStateThread::run()
{
    const QString address = fIdServer.fServerAddress;
    int port = firstPort();

    // Declared before the transport, which works on this socket and is therefore destroyed first.
    auto socket = std::make_unique<network::TTCPSocket>();
    const QString proxy = network::applyProxySettingsToSocket(*socket, fIdServer.fProxySettings);
    logLine(QStringLiteral("Check ID Connection. Connecting...: %1:%2%3")
                .arg(address)
                .arg(port)
                .arg(proxy.isEmpty() ? QString() : QStringLiteral(" via proxy ") + proxy),
            TLogLevel::Information);
    if (!socket->connectToHost(address, port, 0)) {
        logLine(QStringLiteral("Check ID Connection. Error_1 unable to connect: %1:%2").arg(address).arg(port),
                TLogLevel::Warning);
        // Only the default server has a fallback port; a custom one gets a single attempt.
        if (!fIdServer.fIsDefaultServer)
            return;
        // The second attempt uses a new socket, so the proxy settings have to be applied again.
        socket = std::make_unique<network::TTCPSocket>();
        network::applyProxySettingsToSocket(*socket, fIdServer.fProxySettings);
        port = TRelayEndpoints::current().fallbackPort;
        logLine(QStringLiteral("Check ID Connection. Re-connecting...: %1:%2").arg(address).arg(port),
                TLogLevel::Information);
        if (!socket->connectToHost(address, port, 0)) {
            logLine(QStringLiteral("Check ID Connection. Error_2 unable to connect: %1:%2").arg(address).arg(port),
                    TLogLevel::Warning);
            return;
        }
    }
    logLine(QStringLiteral("Check ID Connection. Connected: %1:%2").arg(address).arg(port), TLogLevel::Information);

    if (!sendHello(*socket))
        return;

    auto transport = std::make_unique<TMsgTransportThread>(*socket, 0u);
    transport->start(QThread::InheritPriority);
    // Each way out after the start goes through this, because the thread must have ended before it
    // and the socket are destroyed.
    auto stopTransport = [&transport] {
        transport->requestInterruption();
        transport->wait();
    };
    if (!transport->waitForInit()) {
        stopTransport();
        return;
    }

    TMyMessage request;
    request.code = StateMessageCode;
    request.data = TCommonUtils::saveTextAsStringListUtf16(QList<QString>(fIdServer.fIds.begin(), fIdServer.fIds.end()));
    QByteArray requestDocument;
    if (request.serialize(requestDocument))
        transport->send(StateMessageCode, requestDocument);
    logLine(QStringLiteral("Check ID Connection. Request MsgTransportThread.Send. Host: %1:%2").arg(address).arg(port),
            TLogLevel::Information);

    // The waiting time counts from here, after the request was handed over, so slow connecting
    // does not use it up.
    const qint64 start = TTickCount::getTickCount();
    for (;;) {
        // Ends on an answer or the time limit, both seen as an interruption request, and also when
        // the socket or the transport has gone.
        if (isInterruptionRequested() || !socket->connected() || !transport->isRunning())
            break;
        int code = 0;
        QByteArray payload;
        if (transport->read(code, payload)) {
            if (!payload.isEmpty()) {
                TMyMessage message;
                if (message.unSerialize(payload))
                    processMsg(message, *transport);
                logLine(QStringLiteral("Check ID Connection. After process message. Host: %1:%2. MsgCode: %3")
                            .arg(address)
                            .arg(port)
                            .arg(code),
                        TLogLevel::Information);
            }
        } else {
            // Sleeps only when nothing was waiting, so queued messages are handled one after the
            // other without delay.
            QThread::msleep(PollIntervalMs);
        }
        // Only sets the flag; the test at the top of the loop acts on it in the next pass.
        if (TTickCount::getTickCount() - start > fAnswerWaitMs)
            requestInterruption();
    }
    stopTransport();
}

void TCheckIDStateThread::checkIdConnectionsState(TConnectionManager& manager, QObject& receiver,
                                                  const char* finishedSlot, bool flag)
{
    // Keeps the manager's connections from changing while they are grouped. The network work
    // happens in the threads, so the lock is not held for it.
    QMutexLocker locker(&manager.lock());
    const QList<TMyIdServer> servers = groupByServer(manager.allConnections());
    // Taken by value because the list is const and the constructor wants a reference it may
    // change.
    for (TMyIdServer server : servers) {
        auto* thread = new TCheckIDStateThread(server, flag);
        // Connected before the start, so that a thread that ends at once is still reported. The
        // slot is given as text and must have the form that SLOT() makes.
        QObject::connect(thread, SIGNAL(finished()), &receiver, finishedSlot);
        // After the receiver has had it (the calls are queued in this order),
        // the thread goes, also when the receiver went first.
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start(QThread::InheritPriority);
    }
}

// Returns the runtime IDs of the connections whose reached flag really changed, so the caller need
// refresh no others. Without an answer it changes nothing: a server that could not be asked says
// nothing about its Hosts.
QList<QString> TCheckIDStateThread::applyStates(TConnectionManager& manager, const TCheckIDStateThread& thread)
{
    QList<QString> changed;
    if (!thread.fAnswered)
        return changed;
    const TMyIdServer& server = thread.fIdServer;
    QMutexLocker locker(&manager.lock());
    const QList<TConnection*> connections = manager.allConnections();
    for (TConnection* connection : connections) {
        TMyXmlLocker record(connection);
        // A connection that is logged on or logging on keeps its flag; the answer may be older
        // than what that logon has found out.
        if (!connection->use_internet_id || connection->fLoggedOn || connection->fLogonRunning)
            continue;
        // The same ID may exist on several servers, so an answer counts only for connections that
        // use the server it came from.
        const bool belongs = connection->use_custom_inet_server
                                 ? !server.fIsDefaultServer
                                       && server.fServerAddress.compare(connection->inet_server, Qt::CaseInsensitive) == 0
                                 : server.fIsDefaultServer;
        if (!belongs)
            continue;
        const auto found = thread.fStates.find(TCommonUtils::normalizeInternetId(connection->peer_id));
        // An ID the server left out, or gave no state for, keeps its present flag.
        if (found == thread.fStates.end() || found->second.isEmpty())
            continue;
        // "1" means reached and any other text not reached. If "123=1" arrives for an unreached
        // connection, the flag is set and the connection listed; the same answer a second time
        // lists nothing.
        const bool reached = found->second == QLatin1String("1");
        if (connection->fHostReached != reached) {
            connection->fHostReached = reached;
            changed.append(connection->fRuntimeId);
        }
    }
    return changed;
}
