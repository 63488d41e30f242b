// The tunnel dialogues against canned proxy bytes: what is sent, and how each
// reply is judged.
#include "network/proxytunnel.h"

#include "memoryiohandler.h"
#include "testdata.h"

#include <QTest>

using network::TMemoryIOHandler;
using network::TProxyParams;
using namespace network::proxy;
using xvmtest::hex;

namespace {

struct Outcome
{
    bool ok = false;
    QString error;
    QByteArray written;
    // Reply bytes the dialogue did not read. They would be the first bytes of the tunnel, so a
    // count that is too low means it read too far.
    qsizetype left = 0;
};

// Plays one dialogue against replies that are all there from the start, so nothing ever waits. A
// script that is too short shows up as a read error, as in the "reply cut short" row. The type
// argument only selects the function to call; params.type is passed on separately.
Outcome run(int type, const TProxyParams& params, const std::string& host, uint16_t port, const QByteArray& replies)
{
    TMemoryIOHandler io(replies);
    TIOHandlerProxyStream stream(io);
    std::string error;
    Outcome out;
    switch (type) {
    case TProxyParams::Http: out.ok = runHttpConnect(stream, params, host, port, error); break;
    case TProxyParams::Socks5: out.ok = runSocks5(stream, params, host, port, error); break;
    // Takes both SOCKS4 and SOCKS4a: one function serves the two, and params.type tells it which
    // form to speak.
    default: out.ok = runSocks4(stream, params, host, port, error); break;
    }
    out.error = QString::fromStdString(error);
    out.written = io.written();
    out.left = io.inputLeft();
    return out;
}

// The proxy's host and port are mere filler, since the dialogue runs over memory and connects to
// nothing. User and password are filled in even when auth is false, which lets the tests show what
// the flag alone decides.
TProxyParams params(int type, bool auth = false, std::string user = {}, std::string password = {})
{
    TProxyParams p;
    p.type = type;
    p.host = "proxy.test";
    p.port = 1080;
    p.auth = auth;
    p.user = std::move(user);
    p.password = std::move(password);
    return p;
}

} // namespace

class TestProxyDialogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void base64_data();
    void base64();
    void httpStatus_data();
    void httpStatus();
    void describe();
    void httpRequest_data();
    void httpRequest();
    void httpLeavesTunnelBytes();
    void httpRejectsLineBreakInHost();
    void socks5_data();
    void socks5();
    void socks4_data();
    void socks4();
};

void TestProxyDialogue::base64_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("encoded");
    // The first three rows cover each length modulo 3: three bytes fill four characters, two need
    // one '=' and one needs two.
    QTest::newRow("three") << QByteArray("abc") << QByteArray("YWJj");
    QTest::newRow("two") << QByteArray("ab") << QByteArray("YWI=");
    QTest::newRow("one") << QByteArray("a") << QByteArray("YQ==");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // Bytes above 0x7F have to be encoded as unsigned values. The third group is 61 C3 A4 and
    // gives "YcOk"; sign extension would spill into its neighbours.
    QTest::newRow("user:password") << QByteArray("user:pa\xC3\xA4ss") << QByteArray("dXLbfyvsXhBpi8K=");
}

void TestProxyDialogue::base64()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, encoded);
    QCOMPARE(QByteArray::fromStdString(base64Encode(text.toStdString())), encoded);
}

void TestProxyDialogue::httpStatus_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("status");
    QTest::newRow("200") << QByteArray("HTTP/1.1 200 Connection established") << 200;
    QTest::newRow("407") << QByteArray("HTTP/1.0 407 Proxy Authentication Required") << 407;
    QTest::newRow("bare code") << QByteArray("HTTP/1.1 200") << 200;
    // Two digits are not a status. A code needs three characters after the blank, and the "no
    // digits" row below has three characters but still fails.
    QTest::newRow("too short after blank") << QByteArray("HTTP/1.1 20") << -1;
    QTest::newRow("no blank") << QByteArray("HTTP/1.1") << -1;
    QTest::newRow("not HTTP") << QByteArray("ICY 200 OK") << -1;
    QTest::newRow("no digits") << QByteArray("HTTP/1.1 OK!") << -1;
    // The expected nine nines still fit a 32-bit int (at most 2147483647); the twenty digits of
    // the input would overflow it.
    QTest::newRow("huge number") << QByteArray("HTTP/1.1 99999999999999999999") << 999999999;
    QTest::newRow("empty") << QByteArray() << -1;
}

void TestProxyDialogue::httpStatus()
{
    QFETCH(QByteArray, line);
    QFETCH(int, status);
    QCOMPARE(parseHttpStatus(line.toStdString()), status);
}

void TestProxyDialogue::describe()
{
    // Plain numbers instead of the enum names pin the values themselves: renumbering the proxy
    // types would fail here.
    QCOMPARE(describeProxy(3, "10.0.0.5", 1080), std::string("SOCKS5 10.0.0.5:1080"));
    QCOMPARE(describeProxy(2, "p", 1), std::string("SOCKS4A p:1"));
    QCOMPARE(std::string(proxyTypeName(7)), std::string("?"));
}

void TestProxyDialogue::httpRequest_data()
{
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<bool>("auth");
    QTest::addColumn<QByteArray>("request");
    // An IPv6 address needs brackets in both places, or its own colons could not be told from the
    // one before the port. Credentials are set here too, but without auth no header carries them.
    QTest::newRow("IPv6 target") << QByteArray("2001:db8::1") << false
                                 << QByteArray("CONNECT [2001:db8::1]:5650 HTTP/1.1\r\nHost: [2001:db8::1]:5650\r\n"
                                               "Proxy-Connection: Keep-Alive\r\n\r\n");
    QTest::newRow("name with auth") << QByteArray("host.example") << true
                                    << QByteArray("CONNECT host.example:5650 HTTP/1.1\r\nHost: host.example:5650\r\n"
                                                  "Proxy-Authorization: Basic dXNlcjpzZWNyZXQ=\r\n"
                                                  "Proxy-Connection: Keep-Alive\r\n\r\n");
}

void TestProxyDialogue::httpRequest()
{
    QFETCH(QByteArray, host);
    QFETCH(bool, auth);
    QFETCH(QByteArray, request);
    // The request is compared as a whole, so the order of the header lines counts as well as their
    // text.
    const Outcome out = run(TProxyParams::Http, params(TProxyParams::Http, auth, "user", "secret"),
                            host.toStdString(), 5650, "HTTP/1.1 200 Connection established\r\n\r\n");
    QVERIFY2(out.ok, qPrintable(out.error));
    QCOMPARE(out.written, request);
}

void TestProxyDialogue::httpLeavesTunnelBytes()
{
    // Whatever follows the blank line already belongs to the tunnel.
    const Outcome out = run(TProxyParams::Http, params(TProxyParams::Http), "127.0.0.1", 80,
                            "HTTP/1.0 200 OK\r\nProxy-agent: x\r\n\r\nHOST-GREETING");
    QVERIFY(out.ok);
    // "HOST-GREETING" has 13 bytes. A dialogue that read its reply in larger blocks would swallow
    // some of them and leave fewer.
    QCOMPARE(out.left, qsizetype(13));
}

// A line break in the host would end the request line early and add a header line of its own. The
// canned reply grants the tunnel, so only the check of the host can make this fail, and it has to
// come before the first byte is written.
void TestProxyDialogue::httpRejectsLineBreakInHost()
{
    const Outcome out = run(TProxyParams::Http, params(TProxyParams::Http), "a.test:1 HTTP/1.1\r\nX-Evil: 1\r\n", 80,
                            "HTTP/1.1 200 OK\r\n\r\n");
    QVERIFY(!out.ok);
    QCOMPARE(out.error, QStringLiteral("HTTP proxy: bad target host"));
    QVERIFY(out.written.isEmpty());
}

void TestProxyDialogue::socks5_data()
{
    QTest::addColumn<bool>("auth");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QByteArray>("replies");
    QTest::addColumn<QString>("error"); // empty: success
    QTest::addColumn<QByteArray>("written");

    const QByteArray okV4Reply = hex("05 00 00 01 7F 00 00 01 16 12");
    QTest::newRow("no auth, IPv4 target")
        << false << QByteArray() << QByteArray("192.168.1.20") << (hex("05 00") + okV4Reply) << QString()
        << hex("05 01 00  05 01 00 01 C0 A8 01 14 16 12");
    // With auth the greeting offers two methods, 00 and 02. The name in the reply carries its own
    // length: 04, then "abcd", then port 0x0050. A reader that assumed a four-byte address would
    // stop one byte short.
    QTest::newRow("auth, name target, name in reply")
        << true << QByteArray("pw") << QByteArray("host.test")
        << hex("05 02  01 00  05 00 00 03 04 61 62 63 64 00 50") << QString()
        << hex("05 02 00 02  01 04 75 73 65 72 02 70 77  05 01 00 03 09") + QByteArray("host.test") + hex("16 12");
    QTest::newRow("IPv6 target, IPv6 reply")
        << false << QByteArray() << QByteArray("2001:db8::1")
        << hex("05 00  05 00 00 04 00000000000000000000000000000001 16 12") << QString()
        << hex("05 01 00  05 01 00 04 20010db8000000000000000000000001 16 12");
    // The greeting offers method 00 alone, yet the dialogue follows the proxy's choice of 02: it
    // sends the user name and a password of length 00.
    QTest::newRow("method 02 although not offered")
        << false << QByteArray() << QByteArray("10.0.0.1") << (hex("05 02  01 00") + okV4Reply) << QString()
        << hex("05 01 00  01 04 75 73 65 72 00  05 01 00 01 0A 00 00 01 16 12");
    // Each credential is preceded by a single length byte, so 255 is the most it can hold. The
    // check comes once method 02 is chosen: the greeting is already out, but no part of the
    // credentials is.
    QTest::newRow("password of 256 bytes, method 02")
        << true << QByteArray(256, 'p') << QByteArray("10.0.0.1") << hex("05 02")
        << QStringLiteral("SOCKS5 username/password too long") << hex("05 02 00 02");
    // The same password does no harm when the proxy wants no login, because its length is not
    // looked at.
    QTest::newRow("password of 256 bytes, method 00")
        << true << QByteArray(256, 'p') << QByteArray("10.0.0.1") << (hex("05 00") + okV4Reply) << QString()
        << hex("05 02 00 02  05 01 00 01 0A 00 00 01 16 12");
    QTest::newRow("not SOCKS5") << false << QByteArray() << QByteArray("10.0.0.1") << hex("04 00")
                                << QStringLiteral("not a SOCKS5 proxy") << hex("05 01 00");
    QTest::newRow("no acceptable method") << false << QByteArray() << QByteArray("10.0.0.1") << hex("05 FF")
                                          << QStringLiteral("SOCKS5 proxy requires authentication") << hex("05 01 00");
    QTest::newRow("GSSAPI chosen") << false << QByteArray() << QByteArray("10.0.0.1") << hex("05 01")
                                   << QStringLiteral("SOCKS5 unsupported auth method") << hex("05 01 00");
    // Any credentials reply has two bytes, and the second one here, 01, is not success. The
    // dialogue stops there, so no connect request is written.
    QTest::newRow("credentials rejected")
        << true << QByteArray("bad") << QByteArray("10.0.0.1") << hex("05 02  01 01")
        << QStringLiteral("SOCKS5 authentication rejected") << hex("05 02 00 02  01 04 75 73 65 72 03 62 61 64");
    // A name also has a single length byte. Its length is judged after the method is settled,
    // which is why the greeting appears in the written bytes.
    QTest::newRow("target name of 256 bytes") << false << QByteArray() << QByteArray(256, 'h') << hex("05 00")
                                              << QStringLiteral("SOCKS5: bad target host") << hex("05 01 00");
    // The address type decides how many bytes follow. With an unknown one the end of the reply
    // cannot be found, so the dialogue has to give up.
    QTest::newRow("bad address type in reply")
        << false << QByteArray() << QByteArray("10.0.0.1") << hex("05 00  05 00 00 07")
        << QStringLiteral("SOCKS5: bad address type in reply") << hex("05 01 00  05 01 00 01 0A 00 00 01 16 12");
    QTest::newRow("reply cut short")
        << false << QByteArray() << QByteArray("10.0.0.1") << hex("05 00  05 00 00 01 7F 00")
        << QStringLiteral("proxy read failed: stream closed") << hex("05 01 00  05 01 00 01 0A 00 00 01 16 12");
}

void TestProxyDialogue::socks5()
{
    QFETCH(bool, auth);
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, host);
    QFETCH(QByteArray, replies);
    QFETCH(QString, error);
    QFETCH(QByteArray, written);
    const Outcome out = run(TProxyParams::Socks5, params(TProxyParams::Socks5, auth, "user", password.toStdString()),
                            host.toStdString(), 5650, replies);
    // The error is compared before the flag, so that an unexpected failure shows its message and
    // not just true against false.
    QCOMPARE(out.error, error);
    QCOMPARE(out.ok, error.isEmpty());
    QCOMPARE(out.written.toHex(' '), written.toHex(' '));
    // After success the reply must be used up exactly. Failed dialogues are not held to this,
    // since the connection is of no further use.
    if (out.ok)
        QCOMPARE(out.left, qsizetype(0));
}

void TestProxyDialogue::socks4_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("auth");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QByteArray>("replies");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QByteArray>("written");

    // Eight bytes, of which the second, 0x5A or 90, grants the request. The request rows below put
    // the port before the address, the reverse of SOCKS5, and close the user id with a zero byte.
    const QByteArray granted = hex("00 5A 00 00 00 00 00 00");
    QTest::newRow("IPv4 literal with user id")
        << int(TProxyParams::Socks4) << true << QByteArray("192.168.1.20") << granted << QString()
        << hex("04 01 16 12 C0 A8 01 14 75 73 65 72 00");
    QTest::newRow("user id only with auth")
        << int(TProxyParams::Socks4) << false << QByteArray("192.168.1.20") << granted << QString()
        << hex("04 01 16 12 C0 A8 01 14 00");
    QTest::newRow("name resolved here") << int(TProxyParams::Socks4) << false << QByteArray("localhost") << granted
                                        << QString() << hex("04 01 16 12 7F 00 00 01 00");
    // Fails before anything is written, although the canned reply would have granted the request.
    QTest::newRow("no IPv4 address") << int(TProxyParams::Socks4) << false << QByteArray("::1") << granted
                                     << QStringLiteral("SOCKS4: cannot resolve target host") << QByteArray();
    QTest::newRow("SOCKS4a name") << int(TProxyParams::Socks4a) << true << QByteArray("host.test") << granted
                                  << QString()
                                  << hex("04 01 16 12 00 00 00 01 75 73 65 72 00") + QByteArray("host.test") + hex("00");
    QTest::newRow("SOCKS4a IPv4 literal") << int(TProxyParams::Socks4a) << false << QByteArray("10.1.2.3") << granted
                                          << QString() << hex("04 01 16 12 0A 01 02 03 00");
    QTest::newRow("reply 91") << int(TProxyParams::Socks4) << false << QByteArray("10.1.2.3")
                              << hex("00 5B 00 00 00 00 00 00") << QStringLiteral("SOCKS4 connect rejected by proxy")
                              << hex("04 01 16 12 0A 01 02 03 00");
    QTest::newRow("reply 92") << int(TProxyParams::Socks4) << false << QByteArray("10.1.2.3")
                              << hex("00 5C 00 00 00 00 00 00") << QStringLiteral("SOCKS4 proxy rejected the user id")
                              << hex("04 01 16 12 0A 01 02 03 00");
    QTest::newRow("reply 93") << int(TProxyParams::Socks4) << false << QByteArray("10.1.2.3")
                              << hex("00 5D 00 00 00 00 00 00") << QStringLiteral("SOCKS4 proxy rejected the user id")
                              << hex("04 01 16 12 0A 01 02 03 00");
}

void TestProxyDialogue::socks4()
{
    QFETCH(int, type);
    QFETCH(bool, auth);
    QFETCH(QByteArray, host);
    QFETCH(QByteArray, replies);
    QFETCH(QString, error);
    QFETCH(QByteArray, written);
    // The first argument stays Socks4 for both variants; the type inside params makes the
    // difference. The password is set so that the comparison of the written bytes would reveal it.
    const Outcome out = run(TProxyParams::Socks4, params(type, auth, "user", "never-sent"), host.toStdString(), 5650,
                            replies);
    QCOMPARE(out.error, error);
    QCOMPARE(out.ok, error.isEmpty());
    QCOMPARE(out.written.toHex(' '), written.toHex(' '));
}

QTEST_GUILESS_MAIN(TestProxyDialogue)
#include "tst_proxydialogue.moc"
