// Tunnels through the scripted fake proxy of tests/peers: the replies real
// proxies will not produce, proxies that stall or trickle, and how the socket
// reports a failed tunnel.
#include "netsupport.h"
#include "network/tcpsocket.h"
#include "testdata.h"

#include <QProcess>
#include <QTest>

using network::TProxyParams;
using network::TTCPSocket;
using xvmtest::StdErrCapture;
using xvmtest::lastErrorOf;
using xvmtest::hex;

namespace {

// Runs the fake proxy as a process of its own, with the script as its arguments. It prints "PORT
// n" once it can be reached and "RECEIVED" with the client's bytes in hex at the end; those two
// lines are all that comes back to the test.
class FakeProxy
{
public:
    // A constructor cannot report failure, so a proxy that did not start leaves the port at 0.
    // Tests check port() before they connect.
    explicit FakeProxy(const QStringList& steps)
    {
        fProcess.start(QStringLiteral(XVM_FAKEPROXY), steps);
        if (!fProcess.waitForStarted(10000))
            return;
        // One wake-up may bring just part of a line, so this waits until a whole line is there. It
        // ends as well when a wait fails or runs out.
        while (!fProcess.canReadLine() && fProcess.waitForReadyRead(10000)) {
        }
        const QByteArray line = fProcess.readLine().trimmed();
        if (line.startsWith("PORT "))
            fPort = uint16_t(line.mid(5).toUInt());
    }
    ~FakeProxy()
    {
        // A script may still be stalling when a test fails early. It is killed and waited for
        // here, so that no process outlives its test.
        if (fProcess.state() != QProcess::NotRunning) {
            fProcess.kill();
            fProcess.waitForFinished(5000);
        }
    }

    uint16_t port() const { return fPort; }

    // What the proxy read from the client, once its script has ended.
    QByteArray received()
    {
        // A script that ends in echo or stall finishes only after the client has closed, so the
        // socket must be closed before this is called. The texts returned on failure start with
        // '<', which tells them from the requests the tests expect.
        if (!fProcess.waitForFinished(20000))
            return "<still running>";
        // Reading drains the output, so the record can be fetched once per proxy.
        for (const QByteArray& line : fProcess.readAllStandardOutput().split('\n')) {
            if (line.startsWith("RECEIVED "))
                return QByteArray::fromHex(line.mid(9));
        }
        // Differs from an empty record: a proxy that received nothing still prints "RECEIVED " and
        // yields an empty array.
        return "<no record>";
    }

private:
    QProcess fProcess;
    uint16_t fPort = 0;
};

// The credentials are filled in whatever auth says, so a test without auth also shows that they
// stay unused.
TProxyParams proxyAt(uint16_t port, int type, bool auth = false)
{
    TProxyParams p;
    p.type = type;
    p.host = "127.0.0.1";
    p.port = port;
    p.auth = auth;
    p.user = "user";
    p.password = "secret";
    return p;
}

// Script steps travel as command line arguments, which cannot hold a zero byte. Hex carries any
// reply, line breaks included.
QString hexStep(const char* prefix, const QByteArray& bytes)
{
    return QString::fromLatin1(prefix) + QString::fromLatin1(bytes.toHex());
}

const QByteArray kHttpOk = "HTTP/1.1 200 Connection established\r\n\r\n";

} // namespace

class TestProxyTunnel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void httpTunnelCarriesData();
    void httpRefusals_data();
    void httpRefusals();
    void socks5ReplyCodes_data();
    void socks5ReplyCodes();
    void socks4Replies_data();
    void socks4Replies();
    void socks4aSendsName();
    void stallsAndTrickles_data();
    void stallsAndTrickles();
    void badTargetPortOrType_data();
    void badTargetPortOrType();
};

void TestProxyTunnel::httpTunnelCarriesData()
{
    FakeProxy proxy({QStringLiteral("readhttp"), hexStep("send:", kHttpOk), QStringLiteral("echo")});
    QVERIFY(proxy.port());
    TTCPSocket socket;
    // The proxy settings have to be in place before connectToHost(), which runs the dialogue as
    // part of connecting.
    socket.fProxy = proxyAt(proxy.port(), TProxyParams::Http, true);
    // The target is only named in the request; the fake proxy never contacts it.
    QVERIFY(socket.connectToHost(QStringLiteral("10.20.30.40"), 5650));
    QVERIFY(socket.fProxyError.empty());
    // The peer is the proxy, as that is where the TCP connection ends, and not the target
    // 10.20.30.40.
    QCOMPARE(socket.peerIp(), QStringLiteral("127.0.0.1"));
    QVERIFY(socket.writeData("through"));
    QByteArray echoed;
    QVERIFY(socket.readData(7, echoed));
    QCOMPARE(echoed, QByteArray("through"));
    // Ends the echo step, and with it the script; without this received() would wait in vain.
    socket.close();
    // The record holds everything the client sent, so the tunnelled "through" follows the blank
    // line of the request directly.
    QCOMPARE(proxy.received(), QByteArray("CONNECT 10.20.30.40:5650 HTTP/1.1\r\nHost: 10.20.30.40:5650\r\n"
                                          "Proxy-Authorization: Basic dXNlcjpzZWNyZXQ=\r\n"
                                          "Proxy-Connection: Keep-Alive\r\n\r\nthrough"));
}

// The expected errors are compared as beginnings only, because the last row's message goes on with
// a reason that is not pinned here.
void TestProxyTunnel::httpRefusals_data()
{
    QTest::addColumn<QStringList>("reply");
    QTest::addColumn<QString>("error");
    QTest::newRow("407") << QStringList{hexStep("send:", "HTTP/1.1 407 Proxy Authentication Required\r\n"
                                                         "Proxy-Authenticate: Basic realm=\"x\"\r\n\r\n")}
                         << QStringLiteral("proxy authentication required (407)");
    QTest::newRow("403") << QStringList{hexStep("send:", "HTTP/1.1 403 Forbidden\r\n\r\n")}
                         << QStringLiteral("proxy refused CONNECT: HTTP/1.1 403 Forbidden");
    // In plain HTTP 201 is a success too, but it does not mean that a tunnel is open.
    QTest::newRow("201 is no tunnel") << QStringList{hexStep("send:", "HTTP/1.1 201 Created\r\n\r\n")}
                                      << QStringLiteral("proxy refused CONNECT: HTTP/1.1 201 Created");
    QTest::newRow("blank line only") << QStringList{hexStep("send:", "\r\n\r\n")}
                                     << QStringLiteral("proxy refused CONNECT: no response");
    // 16 KiB of header without a blank line, then silence: the reply is
    // judged at 16384 bytes instead of waiting for the time-out.
    QTest::newRow("16 KiB header") << QStringList{hexStep("send:", "HTTP/1.1 403 Forbidden\r\nX-Long: "),
                                                  QStringLiteral("fill:20000:61"), QStringLiteral("stall")}
                                   << QStringLiteral("proxy refused CONNECT: HTTP/1.1 403 Forbidden");
    QTest::newRow("closed without reply") << QStringList{QStringLiteral("close")}
                                          << QStringLiteral("proxy read failed: ");
}

void TestProxyTunnel::httpRefusals()
{
    QFETCH(QStringList, reply);
    QFETCH(QString, error);
    // The request is read before each reply. A proxy that closed with bytes unread could reset the
    // connection and lose its own answer on the way.
    FakeProxy proxy(QStringList{QStringLiteral("readhttp")} + reply);
    QVERIFY(proxy.port());
    // A long time-out: none of these cases may need it.
    TTCPSocket socket(60000);
    socket.fProxy = proxyAt(proxy.port(), TProxyParams::Http);
    StdErrCapture err;
    QVERIFY(!socket.connectToHost(QStringLiteral("127.0.0.1"), 5650));
    QVERIFY2(QString::fromStdString(socket.fProxyError).startsWith(error), socket.fProxyError.c_str());
    QVERIFY(lastErrorOf(socket).startsWith("Proxy tunnel failed: " + error.toUtf8()));
    // The message is kept for the owner to ask for; nothing may go to stderr.
    QCOMPARE(err.text(), QByteArray());
    // The TCP connection to the proxy did succeed, so the socket has to drop it when the tunnel
    // fails.
    QVERIFY(!socket.connected());
}

void TestProxyTunnel::socks5ReplyCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Indexed by code - 1: code 1 is "general failure", code 8 "address type not supported". Codes
    // without an entry are reported by number.
    const char* texts[] = {"general failure",   "connection not allowed", "network unreachable",
                           "host unreachable",  "connection refused",     "TTL expired",
                           "command not supported", "address type not supported"};
    for (int code = 1; code <= 8; ++code)
        QTest::addRow("reply %d", code) << code << QString::fromLatin1(texts[code - 1]);
    QTest::newRow("reply 9") << 9 << QStringLiteral("reply 9");
    // The code travels as byte FF. Read as a signed char it would come out as -1 instead of 255.
    QTest::newRow("reply 255") << 255 << QStringLiteral("reply 255");
}

void TestProxyTunnel::socks5ReplyCodes()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QByteArray reply = hex("05 00 00 01 00 00 00 00 00 00");
    // Turns the success reply into a refusal. The rest stays in place, so the reply is complete at
    // ten bytes.
    reply[1] = char(code);
    // The counts must match what the client sends: 3 bytes of greeting, then 4 + 4 + 2 for header,
    // IPv4 address and port. With a larger count the proxy would wait for bytes that do not come.
    FakeProxy proxy({QStringLiteral("read:3"), QStringLiteral("send:0500"), QStringLiteral("read:10"),
                     hexStep("send:", reply)});
    QVERIFY(proxy.port());
    TTCPSocket socket;
    socket.fProxy = proxyAt(proxy.port(), TProxyParams::Socks5);
    StdErrCapture err;
    QVERIFY(!socket.connectToHost(QStringLiteral("127.0.0.1"), 5650));
    QCOMPARE(QString::fromStdString(socket.fProxyError), QStringLiteral("SOCKS5 connect failed: ") + text);
    QCOMPARE(lastErrorOf(socket), "Proxy tunnel failed: SOCKS5 connect failed: " + text.toUtf8());
    QCOMPARE(err.text(), QByteArray());
    QCOMPARE(proxy.received(), hex("05 01 00  05 01 00 01 7F 00 00 01 16 12"));
}

void TestProxyTunnel::socks4Replies_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("error");
    QTest::newRow("90 granted") << 90 << QString();
    QTest::newRow("91") << 91 << QStringLiteral("SOCKS4 connect rejected by proxy");
    QTest::newRow("93") << 93 << QStringLiteral("SOCKS4 proxy rejected the user id");
}

void TestProxyTunnel::socks4Replies()
{
    QFETCH(int, code);
    QFETCH(QString, error);
    QByteArray reply = hex("00 5A 00 00 00 00 00 00");
    reply[1] = char(code);
    // 13 bytes are 8 for the fixed part, 4 for "user" and 1 for the closing zero.
    FakeProxy proxy({QStringLiteral("read:13"), hexStep("send:", reply)});
    QVERIFY(proxy.port());
    TTCPSocket socket;
    socket.fProxy = proxyAt(proxy.port(), TProxyParams::Socks4, true);
    // Covers both outcomes: the connect succeeds exactly in the row that expects no error.
    QCOMPARE(socket.connectToHost(QStringLiteral("10.1.2.3"), 5650), error.isEmpty());
    QCOMPARE(QString::fromStdString(socket.fProxyError), error);
    // The user id goes out, the password never.
    QCOMPARE(proxy.received(), hex("04 01 16 12 0A 01 02 03 75 73 65 72 00"));
}

void TestProxyTunnel::socks4aSendsName()
{
    // 19 bytes are the 8 fixed ones, the zero of the empty user id, the 9 of "host.test" and its
    // closing zero.
    FakeProxy proxy({QStringLiteral("read:19"), QStringLiteral("send:005a000000000000"), QStringLiteral("echo")});
    QVERIFY(proxy.port());
    TTCPSocket socket;
    socket.fProxy = proxyAt(proxy.port(), TProxyParams::Socks4a);
    QVERIFY(socket.connectToHost(QStringLiteral("host.test"), 5650));
    // One byte through the echo shows that the tunnel begins right behind the eight-byte reply.
    QVERIFY(socket.writeData("z"));
    QByteArray echoed;
    QVERIFY(socket.readData(1, echoed));
    socket.close();
    QCOMPARE(proxy.received(), hex("04 01 16 12 00 00 00 01 00") + "host.test" + hex("00") + "z");
}

void TestProxyTunnel::stallsAndTrickles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("script");
    // The SOCKS5 proxy chooses a method and goes silent.
    QTest::newRow("SOCKS5 stalls mid-reply")
        << int(TProxyParams::Socks5)
        << QStringList{QStringLiteral("read:3"), QStringLiteral("send:0500"), QStringLiteral("read:10"),
                       QStringLiteral("send:0500"), QStringLiteral("stall")};
    // The status line already says 200, but without the blank line the header is not over, so this
    // must not count as success.
    QTest::newRow("HTTP stalls in its header")
        << int(TProxyParams::Http)
        << QStringList{QStringLiteral("readhttp"), hexStep("send:", "HTTP/1.1 200 Connection established\r\n"),
                       QStringLiteral("stall")};
    // Every byte comes well within the time-out, the whole reply does not:
    // the dialogue is bounded as a whole, not byte by byte.
    QTest::newRow("HTTP trickles")
        << int(TProxyParams::Http)
        << QStringList{QStringLiteral("readhttp"), hexStep("trickle:60:", kHttpOk), QStringLiteral("stall")};
}

void TestProxyTunnel::stallsAndTrickles()
{
    QFETCH(int, type);
    QFETCH(QStringList, script);
    FakeProxy proxy(script);
    QVERIFY(proxy.port());
    TTCPSocket socket;
    socket.fProxy = proxyAt(proxy.port(), type);
    // The 600 ms cover the whole dialogue. kHttpOk has 39 bytes, so a trickled reply would have to
    // average about 15 ms a byte to get through in time.
    QVERIFY(!socket.connectToHost(QStringLiteral("127.0.0.1"), 5650, 600));
    QVERIFY2(socket.fProxyError.rfind("proxy read failed: ", 0) == 0, socket.fProxyError.c_str());
    QVERIFY(!socket.connected());
    // The socket was closed, which ends the proxy's wait.
    QVERIFY(!proxy.received().startsWith('<'));
}

void TestProxyTunnel::badTargetPortOrType_data()
{
    QTest::addColumn<QByteArray>("port");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("error");
    QTest::newRow("port 0") << QByteArray("0") << int(TProxyParams::Socks5) << QStringLiteral("bad target port");
    // Cut down to 16 bits, 70000 would turn into the valid port 4464, so the range has to be
    // checked on the full number.
    QTest::newRow("port 70000") << QByteArray("70000") << int(TProxyParams::Http) << QStringLiteral("bad target port");
    // Starts with digits, so a parser that stopped at the first other character would accept it as
    // port 56.
    QTest::newRow("port text") << QByteArray("56x") << int(TProxyParams::Http) << QStringLiteral("bad target port");
    // The port is good here, which leaves the type as the sole reason to fail.
    QTest::newRow("type 7") << QByteArray("5650") << 7 << QStringLiteral("unknown proxy type");
}

void TestProxyTunnel::badTargetPortOrType()
{
    QFETCH(QByteArray, port);
    QFETCH(int, type);
    QFETCH(QString, error);
    FakeProxy proxy({QStringLiteral("stall")});
    QVERIFY(proxy.port());
    TTCPSocket socket;
    socket.fProxy = proxyAt(proxy.port(), type);
    StdErrCapture err;
    // The overload that takes the port as text is needed: a uint16_t could hold neither 70000 nor
    // "56x".
    QVERIFY(!socket.connectToHost(std::string("127.0.0.1"), port.toStdString(), 0));
    QCOMPARE(QString::fromStdString(socket.fProxyError), error);
    QCOMPARE(lastErrorOf(socket), "Proxy tunnel failed: " + error.toUtf8());
    QCOMPARE(err.text(), QByteArray());
    // Nothing was sent to the proxy.
    QCOMPARE(proxy.received(), QByteArray());
}

QTEST_GUILESS_MAIN(TestProxyTunnel)
#include "tst_proxytunnel.moc"
