// The test Host and the test ID server checked on their own, with the
// conversation written out byte by byte on a plain socket, so that the
// viewer's tests stand on peers that are known to speak the wire as written.

#include "peercrypto.h"
#include "peerio.h"
#include "peerwire.h"
#include "testhost.h"
#include "testidserver.h"

#include "buildsettings.h"

#include <QTest>

using namespace xvmpeer;

namespace {

const QString kRuntimeId = QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}");
const QString kViewerId = QStringLiteral("V-0123456789ABCDEF01");
// Milliseconds. The limit applies to each single read or write, not to a test as a whole.
constexpr int kMs = 5000;

// Gives null when the connection fails, so a caller checks the pointer before using it. Dropping
// the stream ends the connection, which the first test uses to make the Host see a close.
std::unique_ptr<PlainStream> connectTo(quint16 port)
{
    const int fd = connectTcp("127.0.0.1", port, kMs);
    return fd < 0 ? nullptr : std::make_unique<PlainStream>(fd);
}

// Each word goes out on its own, big-endian. On a failure the words before it have already been
// sent.
bool sendWords(ByteStream& s, std::initializer_list<qint32> words)
{
    for (const qint32 w : words)
        if (!writeInt32BE(s, w, kMs))
            return false;
    return true;
}

// The frame is an 8-byte little-endian length followed by the XML. The viewer's ID travels inside
// the version record in `data`, where the server looks for the element "id"; `stringParam` names
// the peer that is wanted.
QByteArray hello(const QString& peerId)
{
    WireMessage m;
    m.code = 1;
    m.stringParam = peerId;
    m.data = QByteArray("<?xml version='1.0'?>\n<r_version version=\"70910\">\n <id>") + kViewerId.toLatin1() +
             "</id>\n</r_version>\n";
    const QByteArray xml = m.toXml();
    return int64LE(xml.size()) + xml;
}

// The length is handed out before it is judged. A refusal (length 0) therefore returns false with
// `*length` set to 0, while a failed read leaves the caller's value as it was.
bool readReply(ByteStream& s, WireMessage& m, qint64* length = nullptr)
{
    qint64 n = 0;
    QByteArray body;
    if (!s.readInt64LE(n, kMs))
        return false;
    if (length)
        *length = n;
    return n > 0 && s.readBytes(body, n, kMs) && WireMessage::fromXml(body, m);
}

} // namespace

class TestPeers : public QObject
{
    Q_OBJECT

private slots:
    void directChannelPassesTheCheck();
    void relayLeadsToProbedAddress();
    void serverRefusesAndRedirects_data();
    void serverRefusesAndRedirects();
};

void TestPeers::directChannelPassesTheCheck()
{
    const QByteArray key = randomBytes(32);
    TestHost host;
    QVERIFY(host.listen());
    host.addSession(kRuntimeId, key);
    host.start();

    auto s = connectTo(host.port());
    QVERIFY(s);
    // The second word, 2, marks a direct connection; the third is the mode, compared with `c.mode`
    // below.
    QVERIFY(sendWords(*s, {8, 2, 2}));
    QVERIFY(s->writeBytes(kRuntimeId.toLatin1() + "\r\n", kMs));
    // The Host answers the run-time id with its session query; 1 is expected here because
    // addSession registered this id.
    qint32 known = -1;
    QVERIFY(readInt32BE(*s, known, kMs));
    QCOMPARE(known, 1);
    // This is the viewer's word after the query, which the Host keeps as `sessionAnswer`.
    QVERIFY(sendWords(*s, {0}));
    const QByteArray phrase = utf16le(QString::fromUtf8(XVM_AUTH_TEST_PHRASE));
    const QByteArray blob = aesBlobEncrypt(key, phrase);
    QVERIFY(s->writeBytes(int32BE(qint32(blob.size())) + blob, kMs));
    qint32 n = 0;
    QByteArray reply;
    QVERIFY(readInt32BE(*s, n, kMs));
    QVERIFY(s->readBytes(reply, n, kMs));
    QVERIFY(reply != blob); // a fresh IV
    QByteArray plain;
    QVERIFY(aesBlobDecrypt(key, reply, plain));
    QCOMPARE(plain, phrase);
    // The viewer's verdict is the last step of the set-up. Until it arrives the channel does not
    // count as established.
    QVERIFY(sendWords(*s, {1}));
    // The Host works on its own thread, so its records are polled for instead of being read once.
    QTRY_COMPARE(host.establishedCount(), 1);
    s.reset();
    QTRY_VERIFY(host.channels().at(0).closed);
    // A copy taken after `closed` was seen, so the fields compared below are final.
    const HostChannel c = host.channels().at(0);
    QCOMPARE(c.runtimeId, kRuntimeId);
    QCOMPARE(c.mode, 2);
    QCOMPARE(c.sessionAnswer, 0);
    QCOMPARE(c.verdict, 1);
    QVERIFY(c.error.isEmpty());
}

void TestPeers::relayLeadsToProbedAddress()
{
    TestHost host;
    QVERIFY(host.listen());
    QVERIFY(host.listenRelay());
    host.setAddressList({QStringLiteral("127.0.0.9"), QStringLiteral("127.0.0.1")});
    host.setDirectAnswer(TestHost::DirectAnswer::Probed);
    host.start();
    TestIdServer server;
    QVERIFY(server.listen("127.0.0.1"));
    // Needs listenRelay to have run: the port was left at 0, so the system picks it at that point.
    server.addHost(QStringLiteral("123 456 789"), "127.0.0.1", host.relayPort());
    server.start();

    auto s = connectTo(server.port());
    QVERIFY(s);
    QVERIFY(s->writeBytes(hello(QStringLiteral("123 456 789")), kMs));
    WireMessage m;
    // The welcome comes first. The second reply overwrites `m`, so the code checked is that of the
    // second one, and 7 would be a redirect.
    QVERIFY(readReply(*s, m));
    QVERIFY(readReply(*s, m));
    QVERIFY(m.code != 7);
    // From here on the server only passes bytes along, and the other end of this conversation is
    // the Host. The length counts bytes, not characters.
    const QByteArray id = utf16le(kViewerId);
    QVERIFY(s->writeBytes(int32BE(qint32(id.size())) + id, kMs));
    qint32 n = 0;
    QByteArray list;
    QVERIFY(readInt32BE(*s, n, kMs));
    QVERIFY(s->readBytes(list, n, kMs));
    QCOMPARE(list, utf16List({QStringLiteral("127.0.0.9"), QStringLiteral("127.0.0.1")}));

    // The probe at the address that answers.
    auto probe = connectTo(host.port());
    QVERIFY(probe);
    WireMessage pm;
    pm.stringParam = kViewerId;
    pm.stringParam2 = QStringLiteral("127.0.0.1");
    QVERIFY(sendWords(*probe, {8, 2, 22}));
    QVERIFY(probe->writeBytes(int32BE(qint32(pm.toXml().size())) + pm.toXml(), kMs));
    // The probe must be on record before the direct question is sent, as the answer is taken from
    // it.
    QTRY_COMPARE(host.probes().size(), 1);

    QVERIFY(sendWords(*s, {0}));
    QByteArray answer;
    QVERIFY(readInt32BE(*s, n, kMs));
    QVERIFY(s->readBytes(answer, n, kMs));
    QCOMPARE(fromUtf16le(answer), QStringLiteral("127.0.0.1"));

    // No waiting is needed, since the server records a hello before it answers. value(0) gives a
    // default record for an empty list, so a missing hello fails the comparison instead of
    // asserting.
    const IdHello h = server.hellos().value(0);
    QCOMPARE(h.viewerId, kViewerId);
    QCOMPARE(h.outcome, QStringLiteral("relay"));
    QCOMPARE(host.relaySessions().value(0).viewerId, kViewerId);
}

void TestPeers::serverRefusesAndRedirects_data()
{
    QTest::addColumn<QString>("peerId");
    QTest::addColumn<QString>("redirect");
    QTest::addColumn<qint64>("firstLength");
    QTest::addColumn<qint32>("secondCode");

    // With length 0 the test returns before it looks at a second reply, so the code in this row is
    // not used.
    QTest::newRow("unknown ID") << QStringLiteral("999") << QString() << qint64(0) << 0;
    // The ID is just as unknown here, but a redirect is decided before the Host is looked at. The
    // 1 stands for "positive"; the real length is not compared.
    QTest::newRow("redirect") << QStringLiteral("999") << QStringLiteral("127.0.0.2") << qint64(1) << 7;
}

void TestPeers::serverRefusesAndRedirects()
{
    QFETCH(QString, peerId);
    QFETCH(QString, redirect);
    QFETCH(qint64, firstLength);
    QFETCH(qint32, secondCode);

    TestIdServer server;
    QVERIFY(server.listen("127.0.0.1"));
    server.setRedirect(redirect);
    server.start();
    auto s = connectTo(server.port());
    QVERIFY(s);
    QVERIFY(s->writeBytes(hello(peerId), kMs));
    WireMessage m;
    // Starts at -1 so that a connection lost without a reply cannot pass for a refusal, which is a
    // length of 0.
    qint64 length = -1;
    const bool first = readReply(*s, m, &length);
    QCOMPARE(first, firstLength > 0);
    if (!first) {
        QCOMPARE(length, firstLength);
        return;
    }
    QVERIFY(readReply(*s, m));
    QCOMPARE(m.code, secondCode);
    QCOMPARE(m.stringParam, redirect);
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestPeers)
#include "tst_testpeers.moc"
