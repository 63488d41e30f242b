// Wake-on-LAN: the magic packet byte for byte, and where it is sent. Sending
// goes to loopback listeners; the real destinations (the limited broadcast
// address and the host's .255 address) are only used inside a network
// namespace that the test creates with nothing but its loopback device.
#include "network/wol.h"
#include "testdata.h"

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QProcess>
#include <QTest>
#include <QUdpSocket>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <thread>

using xvmtest::hex;

namespace {

// The packet is six 0xFF bytes followed by the MAC sixteen times, so 6 + 16 * 6 = 102 bytes. The
// MAC is fixed here, so a test that compares against this result has to send some spelling of
// 00:11:22:AA:BB:CC.
QByteArray expectedPacket()
{
    return hex("FF FF FF FF FF FF") + hex("00 11 22 AA BB CC").repeated(16);
}

// UDP listeners on several loopback addresses, all on one port.
class Listeners
{
public:
    // Binds the first address to port 0 so that the system picks a free port, then asks for the
    // same number on the other addresses. That number may be taken on one of them, so a failed
    // round drops its sockets and starts again with a new port, up to 20 times.
    explicit Listeners(const QStringList& addresses)
    {
        // A failed round clears the map, so a non-empty map means that all addresses were bound.
        for (int attempt = 0; attempt < 20 && fSockets.empty(); ++attempt) {
            quint16 port = 0;
            bool ok = true;
            for (const QString& a : addresses) {
                auto socket = std::make_unique<QUdpSocket>();
                if (!socket->bind(QHostAddress(a), port)) {
                    ok = false;
                    break;
                }
                // Turns the 0 of the first bind into the number the system chose; for the later
                // sockets it changes nothing.
                port = socket->localPort();
                fSockets[a] = std::move(socket);
            }
            if (ok)
                fPort = port;
            else
                fSockets.clear();
        }
    }

    // Stays 0 when no common port was found, so a test checks it before sending.
    quint16 port() const { return fPort; }

    // Datagrams that reached each address.
    QList<QByteArray> take(const QString& address)
    {
        // Reads only what has already arrived and never waits, so callers have to retry. What is
        // read leaves the socket, which is why they add the results up. The address must be one
        // given to the constructor, as at() throws for others.
        QList<QByteArray> out;
        QUdpSocket& socket = *fSockets.at(address);
        while (socket.hasPendingDatagrams())
            out.append(socket.receiveDatagram().data());
        return out;
    }

private:
    std::map<QString, std::unique_ptr<QUdpSocket>> fSockets;
    quint16 fPort = 0;
};

// Succeeds only if the program ran to a normal end with exit code 0 within ten seconds. A missing
// program also ends as false, since waitForFinished() fails when nothing was started.
bool runIp(const QStringList& args)
{
    QProcess ip;
    ip.start(QStringLiteral("ip"), args);
    return ip.waitForFinished(10000) && ip.exitStatus() == QProcess::NormalExit && ip.exitCode() == 0;
}

} // namespace

class TestWol : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void macForms_data();
    void macForms();
    void sendsToLoopback_data();
    void sendsToLoopback();
    void wakeReportsMac();
    void realDestinationsInNamespace();
};

void TestWol::macForms_data()
{
    QTest::addColumn<QString>("mac");
    QTest::addColumn<bool>("valid");
    QTest::newRow("colons, mixed case") << QStringLiteral("00:11:22:AA:bb:cc") << true;
    QTest::newRow("dashes") << QStringLiteral("00-11-22-AA-BB-CC") << true;
    QTest::newRow("blanks") << QStringLiteral("00 11 22 aa bb cc") << true;
    QTest::newRow("tabs and no-break spaces") << QStringLiteral("00\t11\u00a022 aa\t\tbb\u00a0cc") << true;
    QTest::newRow("blanks around") << QStringLiteral(" \t00:11:22:AA:BB:CC\u00a0") << true;
    // Without the line break this would be twelve good digits, so the row shows that a line break
    // does not count as a blank.
    QTest::newRow("line break") << QStringLiteral("001122\naabbcc") << false;
    QTest::newRow("bare") << QStringLiteral("001122aabbcc") << true;
    QTest::newRow("dots") << QStringLiteral("0011.22AA.BBCC") << false;
    // Twelve characters long, so the two letters G are the only reason to refuse it.
    QTest::newRow("not hex") << QStringLiteral("0011223344GG") << false;
    QTest::newRow("too short") << QStringLiteral("00:11:22:AA:BB") << false;
    QTest::newRow("too long") << QStringLiteral("00:11:22:AA:BB:CC:DD") << false;
    // Also twelve characters, so a length check alone would let it pass, and a number parser that
    // accepts a sign could read "+0" as a byte.
    QTest::newRow("sign") << QStringLiteral("+01122AABBCC") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestWol::macForms()
{
    QFETCH(QString, mac);
    QFETCH(bool, valid);
    // Starts with nine bytes of other content, so a builder that appended instead of replacing
    // would give 111 bytes, not 102.
    QByteArray packet("untouched");
    QCOMPARE(wol::buildMagicPacket(mac, packet), valid);
    if (valid) {
        QCOMPARE(packet.size(), 102);
        QCOMPARE(packet.toHex(), expectedPacket().toHex());
    }
}

void TestWol::sendsToLoopback_data()
{
    // The broadcast address is replaced by 127.0.0.3 for these cases.
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("mac");
    // Addresses that must get exactly one packet. An empty list also means that sendMagicPacket()
    // has to return false.
    QTest::addColumn<QStringList>("reached");
    const QString mac = QStringLiteral("00:11:22:AA:BB:CC");
    QTest::newRow("IPv4 host") << QStringLiteral("127.0.0.20") << mac
                               << QStringList{QStringLiteral("127.0.0.3"), QStringLiteral("127.0.0.20"),
                                              QStringLiteral("127.0.0.255")};
    // The blanks around the name must not prevent the lookup, and the .255 address is formed from
    // the resolved 127.0.0.1.
    QTest::newRow("name with IPv4") << QStringLiteral(" localhost ") << mac
                                    << QStringList{QStringLiteral("127.0.0.3"), QStringLiteral("127.0.0.1"),
                                                   QStringLiteral("127.0.0.255")};
    // Without a host the broadcast alone is enough for success.
    QTest::newRow("empty host") << QString() << mac << QStringList{QStringLiteral("127.0.0.3")};
    // An IPv6 host adds no destination of its own, neither itself nor a .255 address.
    QTest::newRow("IPv6 host") << QStringLiteral("::1") << mac << QStringList{QStringLiteral("127.0.0.3")};
    QTest::newRow("invalid MAC") << QStringLiteral("127.0.0.20") << QStringLiteral("0011.22AA.BBCC") << QStringList();
}

void TestWol::sendsToLoopback()
{
    QFETCH(QString, host);
    QFETCH(QString, mac);
    QFETCH(QStringList, reached);
    // Listens on all addresses used by any row, so a packet to an address the row does not name is
    // noticed too.
    const QStringList all{QStringLiteral("127.0.0.3"), QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.20"),
                          QStringLiteral("127.0.0.255")};
    Listeners listeners(all);
    QVERIFY(listeners.port() != 0);

    wol::TWolDestination destination;
    destination.broadcast = QHostAddress(QStringLiteral("127.0.0.3"));
    destination.port = listeners.port();
    // The listeners are bound before this call, so the packets wait in their sockets until they
    // are read below.
    QCOMPARE(wol::sendMagicPacket(mac, host, destination), !reached.isEmpty());

    for (const QString& address : all) {
        QList<QByteArray> got;
        // The macro evaluates the expression again on each try, so the packets are gathered in
        // got. The extra parentheses keep the comma from splitting the macro's argument.
        if (reached.contains(address))
            QTRY_VERIFY((got += listeners.take(address), !got.isEmpty()));
        // Picks up a second packet to an expected address, and is the only read for an address
        // that should get none.
        got += listeners.take(address);
        QCOMPARE(got.size(), reached.contains(address) ? 1 : 0);
        if (!got.isEmpty())
            QCOMPARE(got.first(), expectedPacket());
    }
}

void TestWol::wakeReportsMac()
{
    Listeners listeners({QStringLiteral("127.0.0.3")});
    QVERIFY(listeners.port() != 0);
    wol::TWolDestination destination;
    destination.broadcast = QHostAddress(QStringLiteral("127.0.0.3"));
    destination.port = listeners.port();

    QString used = QStringLiteral("before");
    // A MAC of blanks alone counts as none given: the call fails and the output string keeps its
    // old value.
    QVERIFY(!wol::wake(QStringLiteral("127.0.0.20"), QStringLiteral("   "), &used, destination));
    QCOMPARE(used, QStringLiteral("before"));

    // Text that is not a valid MAC fails as well, but is still reported, with its leading blank.
    QVERIFY(!wol::wake(QStringLiteral("127.0.0.20"), QStringLiteral(" 0011223344GG"), &used, destination));
    QCOMPARE(used, QStringLiteral(" 0011223344GG"));

    // On success the MAC is reported as it was passed in, neither trimmed nor changed in case. The
    // empty host leaves only the broadcast, so one listener is enough.
    QVERIFY(wol::wake(QString(), QStringLiteral(" 00:11:22:aa:bb:cc "), &used, destination));
    QCOMPARE(used, QStringLiteral(" 00:11:22:aa:bb:cc "));
    QVERIFY(wol::wake(QString(), QStringLiteral("001122AABBCC"), nullptr, destination));
    QList<QByteArray> got;
    // Two calls were accepted, the second with a null output pointer, so two packets are expected.
    QTRY_COMPARE((got += listeners.take(QStringLiteral("127.0.0.3")), got.size()), 2);
    QCOMPARE(got.first(), expectedPacket());
}

void TestWol::realDestinationsInNamespace()
{
    if (::geteuid() != 0)
        QSKIP("Creating a network namespace needs root; the real broadcast destinations are not exercised.");
    // The process id keeps test runs at the same time from using the same name.
    const QString ns = QStringLiteral("xvmtest-wol-%1").arg(QCoreApplication::applicationPid());
    if (!runIp({QStringLiteral("netns"), QStringLiteral("add"), ns}))
        QSKIP("'ip netns add' is not permitted here; the real broadcast destinations are not exercised.");
    // Runs on each way out from here on, including the early return of a failed QVERIFY.
    const auto removeNamespace = qScopeGuard([&] { runIp({QStringLiteral("netns"), QStringLiteral("del"), ns}); });

    // Only loopback, carrying 10.1.2.3/24 and a route for the limited
    // broadcast address, so that every packet stays inside the namespace.
    QVERIFY(runIp({QStringLiteral("-n"), ns, QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"),
                   QStringLiteral("up")}));
    QVERIFY(runIp({QStringLiteral("-n"), ns, QStringLiteral("addr"), QStringLiteral("add"), QStringLiteral("10.1.2.3/24"),
                   QStringLiteral("brd"), QStringLiteral("+"), QStringLiteral("dev"), QStringLiteral("lo")}));
    QVERIFY(runIp({QStringLiteral("-n"), ns, QStringLiteral("route"), QStringLiteral("add"), QStringLiteral("broadcast"),
                   QStringLiteral("255.255.255.255"), QStringLiteral("dev"), QStringLiteral("lo"),
                   QStringLiteral("table"), QStringLiteral("local")}));

    // QVERIFY only returns from the function it stands in, so the thread leaves its results in
    // these variables and they are checked after join().
    QString failure;
    bool sent = false;
    QList<QPair<QString, QByteArray>> received;
    // The namespace is entered by one thread only; the test's other threads stay outside.
    std::thread inside([&] {
        const int nsFd = ::open(("/run/netns/" + ns).toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
        // setns() moves only the calling thread. Sockets belong to the namespace of the thread
        // that creates them, so both the listener and the sender have to be created after this
        // point.
        if (nsFd < 0 || ::setns(nsFd, CLONE_NEWNET) != 0) {
            failure = QStringLiteral("cannot enter the namespace");
            if (nsFd >= 0)
                ::close(nsFd);
            return;
        }
        ::close(nsFd);
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        // IP_PKTINFO makes recvmsg() deliver the destination address with each datagram; the
        // payload is the same for all three, so nothing else tells them apart.
        const int one = 1;
        ::setsockopt(fd, IPPROTO_IP, IP_PKTINFO, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        // The send below passes no destination settings, so this also checks that the default port
        // is 9.
        addr.sin_port = htons(9);
        // One socket on the wildcard address receives both the broadcasts and the packet to the
        // host.
        addr.sin_addr.s_addr = htonl(INADDR_ANY);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            failure = QStringLiteral("cannot listen on port 9 in the namespace");
            ::close(fd);
            return;
        }
        sent = wol::sendMagicPacket(QStringLiteral("00:11:22:AA:BB:CC"), QStringLiteral("10.1.2.3"));
        pollfd pfd{fd, POLLIN, 0};
        // Waits up to ten seconds for each of the first three packets, then 200 ms for a fourth
        // that should not come. A good run therefore ends with a timeout and three entries.
        while (received.size() < 4 && ::poll(&pfd, 1, received.size() < 3 ? 10000 : 200) > 0) {
            char data[512];
            char control[256];
            iovec iov{data, sizeof data};
            msghdr msg{};
            msg.msg_iov = &iov;
            msg.msg_iovlen = 1;
            msg.msg_control = control;
            // recvmsg() overwrites this length with the size it used, so the structure is set up
            // anew for each packet.
            msg.msg_controllen = sizeof control;
            const ssize_t n = ::recvmsg(fd, &msg, 0);
            if (n < 0)
                break;
            QString destination;
            for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
                if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO) {
                    const auto* info = reinterpret_cast<const in_pktinfo*>(CMSG_DATA(c));
                    // QHostAddress takes an IPv4 number in host byte order, while the control
                    // message holds it in network order.
                    destination = QHostAddress(ntohl(info->ipi_addr.s_addr)).toString();
                }
            }
            received.append({destination, QByteArray(data, n)});
        }
        ::close(fd);
    });
    inside.join();
    // Checked first, so that a problem in setting up the thread is reported with its own text and
    // not as a missing packet.
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(sent);
    // The order is part of the check: limited broadcast, host, then the host's .255 address.
    QCOMPARE(received.size(), 3);
    QCOMPARE(received[0].first, QStringLiteral("255.255.255.255"));
    QCOMPARE(received[1].first, QStringLiteral("10.1.2.3"));
    QCOMPARE(received[2].first, QStringLiteral("10.1.2.255"));
    for (const auto& datagram : received)
        QCOMPARE(datagram.second, expectedPacket());
}

QTEST_GUILESS_MAIN(TestWol)
#include "tst_wol.moc"
