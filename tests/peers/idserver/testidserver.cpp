/*
 * Accepts viewers on one or more listeners and plays the ID server's side of the conversation.
 * start() gives each listener an accept loop, and each connection gets a thread running serve(),
 * which reads one hello, settles on an outcome, records it and sends the answer. Only the outcome
 * "relay" leads on to relay(), which copies bytes between the viewer and the Host until one side
 * ends. Settings and records share fMutex and are read anew for each hello, so a change applies to
 * the hellos that follow. Listeners have to be added before start(), which attaches only those it
 * finds.
 */
#include "testidserver.h"

#include "peerwire.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace xvmpeer {

namespace {

constexpr int kReadMs = 15000;
constexpr int kWriteMs = 15000;
constexpr int kConnectMs = 5000;
constexpr qint64 kMaxHello = 1048576;
// Merely declared as a length by the "too long" faults; no body follows it.
constexpr qint64 kTooLong = 2 * 1048576;
constexpr qint32 kCodeHello = 1;
constexpr qint32 kCodeRedirect = 7;
constexpr qint32 kCodeWelcome = 100;
constexpr qint32 kCodeRelay = 2;

// The length counts the bytes of the XML and does not include its own 8 bytes.
QByteArray framed(const WireMessage& message)
{
    const QByteArray xml = message.toXml();
    return int64LE(xml.size()) + xml;
}

} // namespace

TestIdServer::TestIdServer() = default;

TestIdServer::~TestIdServer()
{
    stop();
}

bool TestIdServer::listen(const QByteArray& address, quint16 port)
{
    // Held by pointer so that the listener stays at the same address when the vector grows. It
    // joins the list only once it is listening.
    auto listener = std::make_unique<Listener>();
    if (!listener->listen(address, port))
        return false;
    fListeners.push_back(std::move(listener));
    return true;
}

quint16 TestIdServer::port(int i) const
{
    return i >= 0 && size_t(i) < fListeners.size() ? fListeners[size_t(i)]->port() : 0;
}

void TestIdServer::start()
{
    fThreads.start();
    for (auto& listener : fListeners) {
        // The port is captured by value for each listener, so a hello can tell which port it
        // arrived on.
        fThreads.acceptOn(*listener, [this, localPort = listener->port()](int fd) {
            fThreads.spawn([this, fd, localPort] { serve(fd, localPort); });
        });
    }
}

void TestIdServer::stop()
{
    // The threads end first, because the accept loops were given references to the listeners
    // destroyed next.
    fThreads.stop();
    fListeners.clear();
}

void TestIdServer::addHost(const QString& id, const QByteArray& relayAddress, quint16 relayPort, const QString& pin)
{
    std::lock_guard lock(fMutex);
    // Adding an ID a second time replaces its entry.
    fHosts[id] = HostEntry{relayAddress, relayPort, pin};
}

void TestIdServer::setRedirect(const QString& hub)
{
    std::lock_guard lock(fMutex);
    fRedirect = hub;
}

void TestIdServer::setExtraCandidate(const QString& address)
{
    std::lock_guard lock(fMutex);
    fExtraCandidate = address;
}

QList<IdHello> TestIdServer::hellos() const
{
    std::lock_guard lock(fMutex);
    return fHellos;
}

int TestIdServer::helloCount() const
{
    std::lock_guard lock(fMutex);
    return int(fHellos.size());
}

void TestIdServer::clearRecords()
{
    // Only the hellos are dropped; the count of relays started goes on.
    std::lock_guard lock(fMutex);
    fHellos.clear();
}

void TestIdServer::serve(int fd, quint16 localPort)
{
    PlainStream viewer(fd);
    ++fOpen;
    // When the stream is not taken on, the connection ends here without a record, and the count of
    // open ones is put back.
    if (!fThreads.registerStream(&viewer)) {
        --fOpen;
        return;
    }

    IdHello hello;
    hello.localPort = localPort;
    HostEntry host;
    bool relayNow = false;
    // Appends a copy, so the outcome has to be set before this is called.
    auto publish = [this, &hello] {
        std::lock_guard lock(fMutex);
        fHellos.append(hello);
    };

    qint64 length = 0;
    QByteArray body;
    WireMessage message;
    // The declared length is checked before the body is read, so a huge value cannot cause a huge
    // allocation. 1 to 1048576 bytes are accepted.
    if (!viewer.readInt64LE(length, kReadMs) || length < 1 || length > kMaxHello ||
        !viewer.readBytes(body, length, kReadMs) || !WireMessage::fromXml(body, message)) {
        hello.outcome = QStringLiteral("bad hello");
        publish();
    } else {
        hello.code = message.code;
        hello.peerId = message.stringParam;
        hello.pinHash = message.stringParam2;
        hello.secret = message.stringParam3;
        hello.version = message.data;
        hello.viewerId = xmlElementText(message.data, QStringLiteral("id"));

        QString redirect;
        QString candidate;
        bool found = false;
        {
            // The settings are copied out so that the lock is not held during network traffic.
            // relay() later works on this copy of the entry, even if addHost replaces it
            // meanwhile.
            std::lock_guard lock(fMutex);
            redirect = fRedirect;
            candidate = fExtraCandidate;
            const auto it = fHosts.find(hello.peerId);
            found = it != fHosts.end();
            if (found)
                host = it->second;
        }

        WireMessage welcome;
        welcome.code = kCodeWelcome;
        WireMessage second;
        QByteArray answer;
        const Fault fault = fFault;
        // The first branch that matches wins, so the order counts. A redirect applies even to an
        // unknown ID, and an unknown ID is refused even when one of the later faults is set.
        if (message.code != kCodeHello) {
            hello.outcome = QStringLiteral("not a hello");
        } else if (fault == Fault::Silent) {
            hello.outcome = QStringLiteral("silent");
        } else if (fault == Fault::FirstReplyTooLong) {
            hello.outcome = QStringLiteral("first reply too long");
            answer = int64LE(kTooLong);
        } else if (!redirect.isEmpty()) {
            hello.outcome = QStringLiteral("redirect");
            second.code = kCodeRedirect;
            second.stringParam = redirect;
            answer = framed(welcome) + framed(second);
        } else if (!found || (!host.pin.isEmpty() && hello.pinHash != pinHash(host.pin))) {
            // The viewer gets the same zero length in both cases; only the record tells them
            // apart.
            hello.outcome = found ? QStringLiteral("wrong PIN") : QStringLiteral("unknown ID");
            answer = int64LE(0);
        } else if (fault == Fault::CloseAfterFirstReply) {
            hello.outcome = QStringLiteral("closed after the first reply");
            answer = framed(welcome);
        } else if (fault == Fault::SecondReplyTooLong) {
            hello.outcome = QStringLiteral("second reply too long");
            answer = framed(welcome) + int64LE(kTooLong);
        } else {
            hello.outcome = QStringLiteral("relay");
            if (candidate.isEmpty()) {
                second.code = kCodeRelay;
            } else {
                // The same code as a redirect, but the address goes in `stringParam2` and
                // `stringParam`, which would name the hub, stays empty.
                second.code = kCodeRedirect;
                second.stringParam2 = candidate;
            }
            answer = framed(welcome) + framed(second);
        }
        // Recorded before the answer goes out: by the time the viewer has
        // read it, the test can see the hello.
        publish();
        // With nothing to send, as for "silent" or "not a hello", this is false and no relay
        // starts.
        const bool sent = !answer.isEmpty() && viewer.writeBytes(answer, kWriteMs);
        relayNow = sent && hello.outcome == QLatin1String("relay");
        // Keeps the connection open without a word until the viewer sends something, closes, or 15
        // seconds pass.
        if (fault == Fault::Silent)
            viewer.waitReadable(kReadMs);
    }

    if (relayNow)
        relay(viewer, host);
    else
        viewer.shutdownWrite();
    // Has to happen before `viewer` goes out of scope, as fThreads was given its address.
    fThreads.unregisterStream(&viewer);
    --fOpen;
}

// Runs on the viewer's thread and returns when either side ends, a write fails or the server
// stops. If the Host cannot be reached it returns at once, though the hello is already recorded as
// "relay".
void TestIdServer::relay(PlainStream& viewer, const HostEntry& host)
{
    const int hostFd = connectTcp(host.address, host.port, kConnectMs);
    if (hostFd < 0)
        return;
    PlainStream hostStream(hostFd);
    if (!fThreads.registerStream(&hostStream))
        return;
    ++fRelays;

    PlainStream* ends[2] = {&viewer, &hostStream};
    pollfd fds[2] = {{viewer.fd(), POLLIN, 0}, {hostStream.fd(), POLLIN, 0}};
    char buffer[16384];
    bool open = true;
    while (open && !fThreads.stopping()) {
        // The 50 ms limit lets the loop notice a stop while both sides are quiet.
        const int rc = ::poll(fds, 2, 50);
        if (rc < 0 && errno != EINTR)
            break;
        if (rc <= 0)
            continue;
        for (int i = 0; i < 2 && open; ++i) {
            // poll reports POLLHUP and POLLERR without being asked; recv then gives the remaining
            // bytes, the end or the error.
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t got = ::recv(fds[i].fd, buffer, sizeof buffer, 0);
            // Each piece is written out in full before the next recv, so one buffer serves both
            // directions and the order of the bytes is kept.
            if (got > 0)
                open = ends[1 - i]->writeAll(buffer, size_t(got), kWriteMs);
            else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                open = false;
        }
    }
    fThreads.unregisterStream(&hostStream);
}

} // namespace xvmpeer
