// Tunnels through real proxy daemons (tinyproxy, dante) that a CTest fixture
// starts on loopback (tests/network/proxydaemons.sh). The target is a plain
// echo peer on 127.0.0.1.
#include "netsupport.h"
#include "network/tcpsocket.h"

#include <QFile>
#include <QTest>

using network::TProxyParams;
using network::TTCPSocket;
using xvmtest::LoopbackPeer;

namespace {

// The credentials the fixture configures its daemons with.
constexpr const char* kHttpUser = "xvmuser";
constexpr const char* kHttpPassword = "xvm-proxy-pw";
constexpr const char* kSocksUser = "xvmsocks";
constexpr const char* kSocksPassword = "xvm-socks-pw";

// Reads the port from the file named after the daemon under XVM_BINARY_DIR. A file that cannot be
// opened gives 0, and so does text that is not a number, because toUInt() returns 0 for it; the
// caller takes 0 to mean that the daemon is not there.
uint16_t daemonPort(const QString& name)
{
    QFile f(qEnvironmentVariable("XVM_BINARY_DIR") + QStringLiteral("/tests/network/proxies/") + name
            + QStringLiteral(".port"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return uint16_t(f.readAll().trimmed().toUInt());
}

} // namespace

// Runs one test body over a table of proxy type, credentials and target. The error column decides
// what a row expects: with an empty text the tunnel must open and echo data, otherwise
// connectToHost() must fail with exactly that text.
class TestProxyDaemons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tunnels_data();
    void tunnels();
};

void TestProxyDaemons::tunnels_data()
{
    QTest::addColumn<QString>("daemon");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("error"); // empty: the tunnel must carry data

    const int http = TProxyParams::Http;
    const int socks4 = TProxyParams::Socks4;
    const int socks5 = TProxyParams::Socks5;
    // An empty user also switches authentication off in tunnels(), so rows with this value offer
    // the proxy no credentials.
    const QByteArray none;
    const QByteArray local("127.0.0.1");
    // Also a loopback address, but one the daemons are expected to refuse, so these rows fail at
    // the proxy's rule and not at its login.
    const QByteArray denied("127.0.0.2");

    QTest::newRow("HTTP open") << "tinyproxy-open" << http << none << none << local << QString();
    QTest::newRow("HTTP Basic auth") << "tinyproxy-auth" << http << QByteArray(kHttpUser)
                                     << QByteArray(kHttpPassword) << local << QString();
    QTest::newRow("HTTP without credentials") << "tinyproxy-auth" << http << none << none << local
                                              << QStringLiteral("proxy authentication required (407)");
    // The expected answer differs from the row above: missing credentials give the 407 text, wrong
    // ones a refused CONNECT with status 401.
    QTest::newRow("HTTP wrong password") << "tinyproxy-auth" << http << QByteArray(kHttpUser) << QByteArray("wrong")
                                         << local << QStringLiteral("proxy refused CONNECT: HTTP/1.0 401 Unauthorized");
    QTest::newRow("HTTP denied target") << "tinyproxy-open" << http << none << none << denied
                                        << QStringLiteral("proxy refused CONNECT: HTTP/1.1 403 Filtered");
    QTest::newRow("SOCKS5 without auth") << "danted" << socks5 << none << none << local << QString();
    QTest::newRow("SOCKS5 username/password") << "danted" << socks5 << QByteArray(kSocksUser)
                                              << QByteArray(kSocksPassword) << local << QString();
    QTest::newRow("SOCKS5 wrong password") << "danted" << socks5 << QByteArray(kSocksUser) << QByteArray("wrong")
                                           << local << QStringLiteral("SOCKS5 authentication rejected");
    QTest::newRow("SOCKS5 denied target") << "danted" << socks5 << none << none << denied
                                          << QStringLiteral("SOCKS5 connect failed: connection not allowed");
    // SOCKS4 carries a user name but no password. The name here is not the configured one, and the
    // tunnel must open all the same.
    QTest::newRow("SOCKS4") << "danted" << socks4 << QByteArray("someone") << none << local << QString();
    QTest::newRow("SOCKS4 denied target") << "danted" << socks4 << none << none << denied
                                          << QStringLiteral("SOCKS4 connect rejected by proxy");
}

void TestProxyDaemons::tunnels()
{
    QFETCH(QString, daemon);
    QFETCH(int, type);
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, target);
    QFETCH(QString, error);

    // Checked first, so that a missing fixture is reported as such and not as a failed connection
    // to port 0.
    const uint16_t proxyPort = daemonPort(daemon);
    QVERIFY2(proxyPort != 0, "the proxy daemons fixture did not start");
    LoopbackPeer peer(LoopbackPeer::echoScript());

    TTCPSocket socket;
    TProxyParams params;
    params.type = type;
    params.host = "127.0.0.1";
    params.port = proxyPort;
    params.auth = !user.isEmpty();
    params.user = user.toStdString();
    params.password = password.toStdString();
    // The proxy must be set before connectToHost(), which then dials the proxy and asks it for the
    // target.
    socket.fProxy = params;

    // Denied rows use the echo peer's port as well, so they differ from the accepted ones in the
    // address alone.
    const bool ok = socket.connectToHost(QString::fromLatin1(target), peer.port());
    // Compared before the result, so that a row that goes wrong shows the proxy's own error text.
    // After a successful connect the text must be empty.
    QCOMPARE(QString::fromStdString(socket.fProxyError), error);
    QCOMPARE(ok, error.isEmpty());
    if (!ok)
        return;
    QCOMPARE(socket.peerIp(), QStringLiteral("127.0.0.1"));
    const QByteArray payload("payload through the tunnel");
    QVERIFY(socket.writeData(payload));
    QByteArray echoed;
    // Asks for as many bytes as were sent, 26 here, since the peer returns them unchanged. This
    // shows that the tunnel carries data both ways and that nothing of the proxy's reply is left
    // in front of it.
    QVERIFY(socket.readData(payload.size(), echoed));
    QCOMPARE(echoed, payload);
}

QTEST_GUILESS_MAIN(TestProxyDaemons)
#include "tst_proxydaemons.moc"
