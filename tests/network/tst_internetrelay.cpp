// The Internet-ID relay handshake and the direct-address probes: the reading
// of what servers and Hosts send, fed from memory, and whole channels over
// loopback through the test ID server, a hub on a second loopback address
// and the test Host.

#include "channelsupport.h"
#include "memoryiohandler.h"
#include "testdata.h"
#include "testhost.h"
#include "testidserver.h"

#include "addressbook/connection.h"
#include "buildsettings.h"
#include "core/commonutils.h"
#include "core/globalviewer.h"
#include "core/hashutils.h"
#include "core/version.h"
#include "network/internetrelay.h"
#include "network/transportcontext.h"

#include <QTest>

using namespace xvmtest;
using xvmpeer::HostChannel;
using xvmpeer::IdHello;
using xvmpeer::TestHost;
using xvmpeer::TestIdServer;

namespace {

const QString kHostId = QStringLiteral("123 456 789");
const QString kServer = QStringLiteral("127.0.0.1");
const QString kHub = QStringLiteral("127.0.0.2");

QByteArray utf16(const QString& s)
{
    return TCommonUtils::stringToUtf16ByteArray(s);
}

QByteArray listBytes(const QStringList& items)
{
    return TCommonUtils::saveTextAsStringListUtf16(items);
}

QStringList numberedAddresses(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out.append(QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250 + 1));
    return out;
}

} // namespace

// Qt Test runs init before and cleanup after each data row, so every row gets fresh peers, a fresh
// context manager and fresh relay endpoints. The tests from memory need none of these and feed
// TRelayWire directly; the others open channels with openChannel and compare what the viewer
// cached and logged with what the peers recorded.
class TestInternetRelay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // What servers and Hosts send, read from memory.
    void replies_data();
    void replies();
    void addressLists_data();
    void addressLists();
    void probePlan_data();
    void probePlan();
    void directAnswers_data();
    void directAnswers();
    void quotedSecrets_data();
    void quotedSecrets();

    // Whole channels on loopback.
    void relayedChannel();
    void movesToProbedDirectAddress();
    void hubIsCachedAndProbesAreNotRepeated();
    void staleDirectAddressFallsBackToRelay();
    void redirectLoopIsBounded();
    void serverChoiceAndPin_data();
    void serverChoiceAndPin();
    void transportSecretFromSignedInAccount();
    void fallbackPort_data();
    void fallbackPort();
    void handshakeFailures_data();
    void handshakeFailures();
    void refusedDirectAddressForgetsBoth();

private:
    std::unique_ptr<TConnection> relayConnection(const Session& session);

    std::unique_ptr<TTransportContextManager> fManager;
    std::unique_ptr<TestHost> fHost;
    std::unique_ptr<TestIdServer> fServer;
    std::unique_ptr<TestIdServer> fHub;
};

// Later tests dereference TVersion::current(), and Qt Test skips them all when this fails.
void TestInternetRelay::initTestCase()
{
    // The viewer's own Internet ID goes into every hello.
    QVERIFY(TVersion::current());
}

// Order matters: the hub must take over the server's port, both learn the Host's relay port before
// they start, and the endpoints come last, when the server's port is known.
void TestInternetRelay::init()
{
    fManager = std::make_unique<TTransportContextManager>();
    GlobalViewer::ContextManager = fManager.get();

    fHost = std::make_unique<TestHost>();
    QVERIFY(fHost->listen("127.0.0.1"));
    QVERIFY(fHost->listenRelay("127.0.0.1"));
    fHost->setAddressList({QStringLiteral("127.0.0.1")});
    fHost->start();

    // The server and the hub share a port number on two loopback addresses,
    // as a redirect keeps the port.
    for (int attempt = 0; attempt < 20 && !fHub; ++attempt) {
        // A port that is free on the server's address may be taken on the hub's. A failed hub is
        // dropped, and the next round replaces the server too, so that another port can be tried;
        // after 20 rounds QVERIFY gives up.
        fServer = std::make_unique<TestIdServer>();
        QVERIFY(fServer->listen(kServer.toLatin1()));
        auto hub = std::make_unique<TestIdServer>();
        if (hub->listen(kHub.toLatin1(), fServer->port()))
            fHub = std::move(hub);
    }
    QVERIFY(fHub);
    fServer->addHost(kHostId, "127.0.0.1", fHost->relayPort());
    fHub->addHost(kHostId, "127.0.0.1", fHost->relayPort());
    fServer->start();
    fHub->start();

    TRelayEndpoints endpoints;
    endpoints.server = kServer;
    endpoints.port = fServer->port();
    endpoints.fallbackPort = closedPort();
    TRelayEndpoints::setCurrent(endpoints);
}

// The test's own channels are locals and gone by now, so a remaining context is a leak. The peers
// may notice closed sockets a little later, hence the waiting comparisons. GlobalViewer lets go of
// the manager before the manager is destroyed, and the account callback is cleared so that it
// cannot reach the next test.
void TestInternetRelay::cleanup()
{
    // Whatever happened, every socket has been closed and every probe
    // thread has ended: nothing is left open at the peers, no context lives.
    QCOMPARE(fManager->contextCount(), 0);
    if (fHost)
        QTRY_COMPARE(fHost->openConnections(), 0);
    if (fServer)
        QTRY_COMPARE(fServer->openConnections(), 0);
    if (fHub)
        QTRY_COMPARE(fHub->openConnections(), 0);
    fHub.reset();
    fServer.reset();
    fHost.reset();
    GlobalViewer::GetLoggedOnServerInfo = nullptr;
    GlobalViewer::ContextManager = nullptr;
    fManager.reset();
}

// Registers the session key at the Host under the connection's runtime id, which is the id a
// channel names when it arrives. Port is the Host's direct port and matters once a direct address
// is tried; the ID server's port is set separately.
std::unique_ptr<TConnection> TestInternetRelay::relayConnection(const Session& session)
{
    auto c = makeConnection(fHost->port(), session);
    c->PeerHost = QStringLiteral("127.0.0.5"); // never used: the relay is
    c->use_internet_id = true;
    c->peer_id = kHostId;
    fHost->addSession(c->fRuntimeId, session.key);
    return c;
}

// ---- from memory

void TestInternetRelay::replies_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");

    TMyMessage m;
    m.code = 7;
    m.string_param = QStringLiteral("hub.example");
    QByteArray xml;
    QVERIFY(m.serialize(xml));
    using R = TRelayWire::TReplyResult;
    // A reply is a 64-bit little-endian length followed by that many bytes of XML.
    QTest::newRow("message") << le64(xml.size()) + xml << int(R::Ok);
    QTest::newRow("length 0") << le64(0) << int(R::BadLength);
    QTest::newRow("negative length") << le64(-5) << int(R::BadLength);
    // 1048577 is 1024 * 1024 + 1, one byte over the limit. The body behind it is much shorter, so
    // BadLength shows that the length is judged before the body is read.
    QTest::newRow("length above 1 MiB") << le64(1048577) + xml << int(R::BadLength);
    // The size is given because the bytes contain zeros, at which a plain literal would end. Three
    // of the eight length bytes arrive.
    QTest::newRow("length cut short") << QByteArray("\x10\x00\x00", 3) << int(R::BadLength);
    QTest::newRow("body cut short") << le64(xml.size() + 1) + xml << int(R::BadBody);
}

void TestInternetRelay::replies()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    network::TMemoryIOHandler io(bytes);
    TMyMessage m;
    QCOMPARE(int(TRelayWire::readReply(io, m)), result);
    if (result == int(TRelayWire::TReplyResult::Ok)) {
        QCOMPARE(m.code, 7);
        QCOMPARE(m.string_param, QStringLiteral("hub.example"));
    }
}

void TestInternetRelay::addressLists_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("addresses");

    using R = TRelayWire::TListResult;
    // Here the length has 32 bits and is big-endian, unlike the 64-bit length of a reply.
    const QByteArray two = listBytes({QStringLiteral("192.168.1.5"), QStringLiteral("fe80::1")});
    QTest::newRow("two addresses") << be32(qint32(two.size())) + two << int(R::Ok)
                                   << QStringList{"192.168.1.5", "fe80::1"};
    QTest::newRow("empty list") << be32(0) << int(R::Ok) << QStringList();
    const QByteArray messy = listBytes({" 10.0.0.1 ", "", "10.0.0.1", "  ", "10.0.0.2"});
    QTest::newRow("blank and repeated lines") << be32(qint32(messy.size())) + messy << int(R::Ok)
                                              << QStringList{"10.0.0.1", "10.0.0.2"};
    const QByteArray most = listBytes(numberedAddresses(XVM_RELAY_MAX_ADDRESSES));
    QTest::newRow("as many as accepted") << be32(qint32(most.size())) + most << int(R::Ok)
                                         << numberedAddresses(XVM_RELAY_MAX_ADDRESSES);
    // One address over the limit refuses the whole list; it is not cut to the permitted number.
    const QByteArray tooMany = listBytes(numberedAddresses(XVM_RELAY_MAX_ADDRESSES + 1));
    QTest::newRow("one address too many") << be32(qint32(tooMany.size())) + tooMany << int(R::TooMany)
                                           << QStringList();
    QTest::newRow("negative length") << be32(-1) << int(R::BadLength) << QStringList();
    QTest::newRow("length above 1 MiB") << be32(1048577) << int(R::BadLength) << QStringList();
    QTest::newRow("body cut short") << be32(qint32(two.size())) + two.left(5) << int(R::BadBody) << QStringList();
    // Two of the four length bytes count as NoAnswer, whereas a reply with a cut length counts as
    // BadLength.
    QTest::newRow("no length") << QByteArray("\x00\x00", 2) << int(R::NoAnswer) << QStringList();
}

void TestInternetRelay::addressLists()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(QStringList, addresses);
    network::TMemoryIOHandler io(bytes);
    QStringList got;
    QCOMPARE(int(TRelayWire::readAddressList(io, got)), result);
    // Rows that fail expect an empty list, so a failed read must not hand over part of it.
    QCOMPARE(got, addresses);
}

void TestInternetRelay::probePlan_data()
{
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QStringList>("plan");

    const QStringList ab{"10.0.0.1", "10.0.0.2"};
    QTest::newRow("extra candidate added") << ab << "10.0.0.9" << QStringList{"10.0.0.1", "10.0.0.2", "10.0.0.9"};
    QTest::newRow("extra candidate listed already") << ab << "10.0.0.2" << ab;
    QTest::newRow("only the extra candidate") << QStringList() << "10.0.0.9" << QStringList{"10.0.0.9"};
    // A cut list still probes the address the ID server saw.
    const int cap = XVM_RELAY_MAX_PROBES;
    // Five more addresses than may be probed. The candidate takes the last place, so it pushes out
    // the listed address at index cap - 1 rather than being cut itself.
    const QStringList many = numberedAddresses(cap + 5);
    QTest::newRow("capped, candidate kept") << many << "10.9.9.9" << many.mid(0, cap - 1) + QStringList{"10.9.9.9"};
    QTest::newRow("a full list and the candidate") << many.mid(0, cap) << "10.9.9.9"
                                                    << many.mid(0, cap - 1) + QStringList{"10.9.9.9"};
    // many.last() is at index cap + 4 and would be cut with the end of the list, so it is given
    // the last place like an unlisted candidate.
    QTest::newRow("capped, candidate listed beyond the cap")
        << many << many.last() << many.mid(0, cap - 1) + QStringList{many.last()};
    QTest::newRow("capped, candidate listed within the cap") << many << many.at(2) << many.mid(0, cap);
    QTest::newRow("capped, no candidate") << many << QString() << many.mid(0, cap);
}

void TestInternetRelay::probePlan()
{
    QFETCH(QStringList, addresses);
    QFETCH(QString, extra);
    QFETCH(QStringList, plan);
    QCOMPARE(TRelayWire::planProbes(addresses, extra, TRelayWire::maxProbes()), plan);
}

void TestInternetRelay::directAnswers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("address");

    using R = TRelayWire::TAnswerResult;
    // The length counts bytes, not characters: nine UTF-16 characters, with the trailing blank,
    // make 18. The blank is cut off the result.
    QTest::newRow("address") << be32(18) + utf16("10.1.2.3 ") << int(R::Direct) << "10.1.2.3";
    QTest::newRow("none") << be32(0) << int(R::Relay) << QString();
    QTest::newRow("negative") << be32(-3) << int(R::Relay) << QString();
    QTest::newRow("blank address") << be32(4) + utf16("  ") << int(R::Relay) << QString();
    QTest::newRow("too long") << be32(XVM_RELAY_MAX_DIRECT_ANSWER_BYTES + 1) << int(R::TooLong) << QString();
    // 18 bytes are promised and 8 arrive; the part 10.1 must not come out as an address.
    QTest::newRow("cut short") << be32(18) + utf16("10.1") << int(R::Failed) << QString();
    // A missing length is a failure, while a length of 0 is a valid answer meaning no direct
    // address.
    QTest::newRow("no answer") << QByteArray() << int(R::Failed) << QString();
}

void TestInternetRelay::directAnswers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(QString, address);
    network::TMemoryIOHandler io(bytes);
    QString got;
    QCOMPARE(int(TRelayWire::readDirectAnswer(io, got)), result);
    QCOMPARE(got, address);
}

void TestInternetRelay::quotedSecrets_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("sent");
    QTest::newRow("plain") << "s3cr3t" << "s3cr3t";
    // A blank or a comma is enough to put the secret in quotes, and a quote inside is doubled:
    // a,b"c has five characters and is sent with eight.
    QTest::newRow("blank") << "a b" << "\"a b\"";
    QTest::newRow("comma and quote") << "a,b\"c" << "\"a,b\"\"c\"";
}

void TestInternetRelay::quotedSecrets()
{
    QFETCH(QString, secret);
    QFETCH(QString, sent);
    QCOMPARE(TRelayWire::quoteSecret(secret), sent);
}

// ---- on loopback

void TestInternetRelay::relayedChannel()
{
    // Declared first and so destroyed last: the capture must outlive the channel, whose teardown
    // may still log. The session likewise outlives the connection and the channel that use its
    // key.
    LogCapture log;
    Session session;
    auto connection = relayConnection(session);

    OpenedChannel ch = openChannel(*connection, TTransportContext::ModeCommands);
    QVERIFY(ch.ok);
    // The Host may record the channel a little after the viewer is done, so the test waits before
    // it reads channels().at(0), which needs an entry.
    QTRY_COMPARE(fHost->establishedCount(), 1);
    const HostChannel seen = fHost->channels().at(0);
    QVERIFY(seen.viaRelay);
    // Preamble 3 marks a channel set up through the ID server. The next test sees it also on a
    // channel moved to a direct address, and 2 on one that starts at a cached address.
    QCOMPARE(seen.preamble, 3);
    QCOMPARE(seen.runtimeId, connection->fRuntimeId);
    QCOMPARE(seen.verdict, 1);

    const QString viewerId = TVersion::current()->id;
    QVERIFY(viewerId.startsWith(QStringLiteral("V-")));
    const IdHello hello = fServer->hellos().value(0);
    QCOMPARE(hello.code, 1);
    QCOMPARE(hello.peerId, kHostId);
    QCOMPARE(hello.viewerId, viewerId);
    QVERIFY(hello.pinHash.isEmpty());
    QVERIFY(hello.secret.isEmpty());
    QCOMPARE(fHost->relaySessions().value(0).viewerId, viewerId);
    QVERIFY(fHost->relaySessions().value(0).directQuestion);

    // The probe round reached the Host at its one address, with this viewer's id.
    QTRY_COMPARE(fHost->probes().size(), 1);
    QCOMPARE(fHost->probes().at(0).viewerId, viewerId);
    QCOMPARE(fHost->probes().at(0).address, QStringLiteral("127.0.0.1"));
    // The tick shows that a probe round took place. Both addresses stay empty: the Host gave no
    // direct address and the server did not redirect.
    QVERIFY(connection->fDirectProbeTick != 0);
    QVERIFY(connection->fDirectAddress.isEmpty());
    QVERIFY(connection->fHubAddress.isEmpty());

    const QString prefix = QStringLiteral("InternetConnection: 127.0.0.1:%1").arg(fServer->port());
    // levelOf gives no level for a missing line, so each comparison checks that the line exists
    // and that it has the right level.
    QCOMPARE(log.levelOf(QStringLiteral("Connection \"Test host\" (ID 123 456 789, commands): connecting...")),
             TLogLevel::Information);
    QCOMPARE(log.levelOf(prefix + QStringLiteral(": handshake, ID 123 456 789, PIN no, transport secret no")),
             TLogLevel::Information);
    QCOMPARE(log.levelOf(QStringLiteral("(ID 123 456 789, commands): security check - OK")), TLogLevel::Information);
}

void TestInternetRelay::movesToProbedDirectAddress()
{
    LogCapture log;
    Session session;
    auto connection = relayConnection(session);
    // The first address does not answer; the probe reaches the second one.
    fHost->setAddressList({QStringLiteral("127.0.0.9"), QStringLiteral("127.0.0.1")});
    // The Host answers with the address a probe reached. It sees one probe, since nothing listens
    // on 127.0.0.9.
    fHost->setDirectAnswer(TestHost::DirectAnswer::Probed);

    {
        // Closed at the end of the block, so the next channel is a new one and depends on the
        // address cached in the connection.
        OpenedChannel ch = openChannel(*connection, TTransportContext::ModeFileTransfer);
        QVERIFY(ch.ok);
    }
    QCOMPARE(connection->fDirectAddress, QStringLiteral("127.0.0.1"));
    QTRY_COMPARE(fHost->establishedCount(), 1);
    HostChannel seen = fHost->channels().at(0);
    QVERIFY(!seen.viaRelay); // moved off the relay
    QCOMPARE(seen.preamble, 3);
    QCOMPARE(fHost->probes().size(), 1);
    QCOMPARE(fHost->relaySessions().value(0).directAnswer, QStringLiteral("127.0.0.1"));

    // A later channel goes straight to the cached address, past the server.
    OpenedChannel second = openChannel(*connection, TTransportContext::ModeCommands);
    QVERIFY(second.ok);
    QTRY_COMPARE(fHost->establishedCount(), 2);
    seen = fHost->channels().at(1);
    QCOMPARE(seen.preamble, 2);
    QVERIFY(!seen.viaRelay);
    // Still the one hello of the first channel: the second did not ask the server.
    QCOMPARE(fServer->helloCount(), 1);
    QCOMPARE(log.levelOf(QStringLiteral("Connection \"Test host\" (127.0.0.1:%1, commands): connection established")
                             .arg(fHost->port())),
             TLogLevel::Information);
}

void TestInternetRelay::hubIsCachedAndProbesAreNotRepeated()
{
    Session session;
    auto connection = relayConnection(session);
    // The redirect names an address without a port, which is why init gives both servers the same
    // one.
    fServer->setRedirect(kHub);

    // The returned channel is a temporary and closes at the end of this statement; what carries
    // over is the connection with its cached hub.
    QVERIFY(openChannel(*connection, TTransportContext::ModeCommands).ok);
    QCOMPARE(connection->fHubAddress, kHub);
    QCOMPARE(fServer->hellos().value(0).outcome, QStringLiteral("redirect"));
    QCOMPARE(fHub->helloCount(), 1);
    QTRY_COMPARE(fHost->probes().size(), 1);

    // Within the probe interval: the cached hub, no new probes, but the
    // direct question is asked again.
    QVERIFY(openChannel(*connection, TTransportContext::ModeTerminal).ok);
    QCOMPARE(fServer->helloCount(), 1);
    QCOMPARE(fHub->helloCount(), 2);
    QCOMPARE(fHost->probes().size(), 1);
    QCOMPARE(fHost->relaySessions().size(), 2);
    QVERIFY(fHost->relaySessions().at(1).directQuestion);
    QTRY_COMPARE(fHost->establishedCount(), 2);
}

void TestInternetRelay::staleDirectAddressFallsBackToRelay()
{
    LogCapture log;
    Session session;
    auto connection = relayConnection(session);
    connection->fDirectAddress = QStringLiteral("127.0.0.7"); // nothing listens there

    OpenedChannel ch = openChannel(*connection, TTransportContext::ModeCommands);
    QVERIFY(ch.ok);
    QVERIFY(connection->fDirectAddress.isEmpty());
    QTRY_COMPARE(fHost->establishedCount(), 1);
    QVERIFY(fHost->channels().at(0).viaRelay);
    // The label keeps the address the channel started with, so even the success over the relay is
    // logged under the address that failed.
    const QString prefix = QStringLiteral("Connection \"Test host\" (127.0.0.7:%1, commands)").arg(fHost->port());
    QCOMPARE(log.levelOf(prefix + QStringLiteral(": unable to connect")), TLogLevel::Warning);
    QCOMPARE(log.levelOf(prefix + QStringLiteral(": the direct address no longer answers, trying the relay")),
             TLogLevel::Warning);
    QCOMPARE(log.levelOf(prefix + QStringLiteral(": security check - OK")), TLogLevel::Information);
}

void TestInternetRelay::redirectLoopIsBounded()
{
    LogCapture log;
    Session session;
    auto connection = relayConnection(session);
    fServer->setRedirect(kHub);
    fHub->setRedirect(kServer);

    {
        OpenedChannel ch = openChannel(*connection, TTransportContext::ModeCommands);
        QVERIFY(!ch.ok);
        QVERIFY(!ch.ctx->fAuthorizationLost);
    }
    // One hello for the start and one for each redirect followed, shared between two servers that
    // send the viewer back and forth.
    QCOMPARE(fServer->helloCount() + fHub->helloCount(), XVM_RELAY_MAX_REDIRECTS + 1);
    // A hub from a failed chain must not stay cached, or the next channel would start inside the
    // loop.
    QVERIFY(connection->fHubAddress.isEmpty());
    QCOMPARE(log.levelOf(QStringLiteral(": too many redirects (%1), giving up").arg(XVM_RELAY_MAX_REDIRECTS + 1)),
             TLogLevel::Warning);
    QCOMPARE(log.levelOf(QStringLiteral("(ID 123 456 789, commands): failed")), TLogLevel::Warning);
    QCOMPARE(fHost->channelCount(), 0);
}

void TestInternetRelay::serverChoiceAndPin_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("usePin");
    QTest::addColumn<bool>("atHub"); // the hello arrives at the second address
    QTest::addColumn<bool>("pinSent");

    QTest::newRow("custom server with PIN") << true << kHub << true << true << true;
    QTest::newRow("custom server without PIN") << true << kHub << false << true << false;
    // Blanks count as no server: the hello goes to the default one, and the PIN is withheld even
    // though it is switched on.
    QTest::newRow("custom server of blanks: default, no PIN") << true << "   " << true << false << false;
    // The server field holds the hub, yet without the switch it is ignored together with the PIN.
    QTest::newRow("PIN without custom server is not sent") << false << kHub << true << false << false;
}

void TestInternetRelay::serverChoiceAndPin()
{
    QFETCH(bool, custom);
    QFETCH(QString, server);
    QFETCH(bool, usePin);
    QFETCH(bool, atHub);
    QFETCH(bool, pinSent);

    LogCapture log;
    Session session;
    auto connection = relayConnection(session);
    connection->use_custom_inet_server = custom;
    connection->inet_server = server;
    connection->inet_id_port = fServer->port();
    connection->inet_id_use_pin = usePin;
    connection->inet_id_pin = QStringLiteral("4711");
    if (pinSent)
        fHub->addHost(kHostId, "127.0.0.1", fHost->relayPort(), QStringLiteral("4711"));

    QVERIFY(openChannel(*connection, TTransportContext::ModeCommands).ok);
    TestIdServer& reached = atHub ? *fHub : *fServer;
    QCOMPARE(reached.helloCount(), 1);
    QCOMPARE((atHub ? *fServer : *fHub).helloCount(), 0);
    // The PIN travels as its SHA-512 hash, and a row that sends none expects an empty field.
    QCOMPARE(reached.hellos().at(0).pinHash, pinSent ? THashUtils::sha512(QStringLiteral("4711")) : QString());
    QVERIFY(log.has(QStringLiteral(", PIN %1, transport secret no").arg(pinSent ? "yes" : "no")));
    QVERIFY(connection->fHubAddress.isEmpty());
}

void TestInternetRelay::transportSecretFromSignedInAccount()
{
    LogCapture log;
    Session session;
    auto connection = relayConnection(session);
    // Acts as a signed-in account until cleanup removes it. The comma and the quote force quoting:
    // top,xy"zzy goes out as "top,xy""zzy".
    GlobalViewer::GetLoggedOnServerInfo = [] {
        GlobalViewer::TLoggedOnServerInfo info;
        info.loggedOn = true;
        info.loginData = QStringLiteral("top,xy\"zzy");
        return info;
    };
    QVERIFY(openChannel(*connection, TTransportContext::ModeCommands).ok);
    QCOMPARE(fServer->hellos().value(0).secret, QStringLiteral("\"top,xy\"\"zzy\""));
    QVERIFY(log.has(QStringLiteral("PIN no, transport secret yes")));
    // Searches for zzy, the part after the quote, because it stays in one piece whether or not the
    // secret was quoted first.
    QVERIFY(!log.lines().join(QLatin1Char('\n')).contains(QStringLiteral("zzy")));
}

void TestInternetRelay::fallbackPort_data()
{
    QTest::addColumn<bool>("fallbackAnswers");
    QTest::newRow("fallback port answers") << true;
    QTest::newRow("neither port answers") << false;
}

void TestInternetRelay::fallbackPort()
{
    QFETCH(bool, fallbackAnswers);
    LogCapture log;
    Session session;
    auto connection = relayConnection(session);
    TRelayEndpoints endpoints = TRelayEndpoints::current();
    // The main port refuses, so success depends on the fallback. In the second row both are
    // closedPort(), and the log line below names the same number twice.
    endpoints.port = closedPort();
    endpoints.fallbackPort = fallbackAnswers ? fServer->port() : closedPort();
    TRelayEndpoints::setCurrent(endpoints);
    if (!fallbackAnswers)
        connection->fHubAddress = QStringLiteral("127.0.0.3"); // a cached hub that is gone

    const bool ok = openChannel(*connection, TTransportContext::ModeCommands).ok;
    QCOMPARE(ok, fallbackAnswers);
    const QString host = fallbackAnswers ? kServer : QStringLiteral("127.0.0.3");
    QCOMPARE(log.levelOf(QStringLiteral("InternetConnection: unable to connect to %1:%2, trying port %3")
                             .arg(host)
                             .arg(closedPort())
                             .arg(endpoints.fallbackPort)),
             TLogLevel::Warning);
    if (fallbackAnswers) {
        QCOMPARE(log.count(QStringLiteral("InternetConnection: unable to connect to")), 1);
        // The port on which the hello arrived is the proof that the fallback was used.
        QCOMPARE(fServer->hellos().value(0).localPort, fServer->port());
    } else {
        QCOMPARE(log.count(QStringLiteral("InternetConnection: unable to connect to")), 2);
        QVERIFY(connection->fHubAddress.isEmpty());
    }
}

void TestInternetRelay::handshakeFailures_data()
{
    QTest::addColumn<QString>("peerId");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("hostAddresses");    // -1: the default list
    QTest::addColumn<qint32>("listLength");    // -1: the real length
    QTest::addColumn<QString>("logLine");

    using F = TestIdServer::Fault;
    // levelOf looks for the text anywhere in a line, so the rows may stop in the middle, here
    // before the parenthesis closes.
    QTest::newRow("unknown ID") << "999" << int(F::None) << -1 << -1
                                << ": server rejected the handshake (unknown ID";
    QTest::newRow("first reply too long")
        << kHostId << int(F::FirstReplyTooLong) << -1 << -1 << ": server rejected the handshake (";
    QTest::newRow("no second reply") << kHostId << int(F::CloseAfterFirstReply) << -1 << -1
                                     << ": no hub info from server";
    QTest::newRow("second reply too long")
        << kHostId << int(F::SecondReplyTooLong) << -1 << -1 << ": no hub info from server";
    QTest::newRow("absurd address list")
        << kHostId << int(F::None) << 1000 << -1
        << QStringLiteral(": host 123 456 789 reported more than %1 addresses, refused").arg(XVM_RELAY_MAX_ADDRESSES);
    QTest::newRow("address list length above 1 MiB")
        << kHostId << int(F::None) << -1 << 2 * 1048576 << ": host 123 456 789 sent a malformed address list";
}

// Each failure comes before the probe round and before a channel reaches the Host, which the zero
// counts at the end verify. None may be mistaken for a lost logon, so fAuthorizationLost has to
// stay false.
void TestInternetRelay::handshakeFailures()
{
    QFETCH(QString, peerId);
    QFETCH(int, fault);
    QFETCH(int, hostAddresses);
    QFETCH(qint32, listLength);
    QFETCH(QString, logLine);

    LogCapture log;
    Session session;
    auto connection = relayConnection(session);
    connection->peer_id = peerId;
    fServer->setFault(TestIdServer::Fault(fault));
    if (hostAddresses >= 0)
        fHost->setAddressList(numberedAddresses(hostAddresses));
    if (listLength >= 0)
        fHost->setAddressListLengthOverride(listLength);

    {
        OpenedChannel ch = openChannel(*connection, TTransportContext::ModeCommands);
        QVERIFY(!ch.ok);
        QVERIFY(!ch.ctx->fAuthorizationLost);
    }
    QCOMPARE(log.levelOf(logLine), TLogLevel::Warning);
    QCOMPARE(log.levelOf(QStringLiteral("commands): failed")), TLogLevel::Warning);
    QCOMPARE(fHost->probes().size(), 0);
    QCOMPARE(fHost->channelCount(), 0);
}

void TestInternetRelay::refusedDirectAddressForgetsBoth()
{
    LogCapture log;
    Session session;
    auto connection = relayConnection(session);
    connection->fHubAddress = kHub;
    fHost->setDirectAnswer(TestHost::DirectAnswer::Fixed, QStringLiteral("127.0.0.8"));

    // Unlike a stale cached address, one the Host has just named gives no way back to the relay:
    // the channel fails, and both cached addresses are cleared so that the next attempt starts at
    // the default server.
    QVERIFY(!openChannel(*connection, TTransportContext::ModeCommands).ok);
    QCOMPARE(fHub->helloCount(), 1);
    QVERIFY(connection->fHubAddress.isEmpty());
    QVERIFY(connection->fDirectAddress.isEmpty());
    QCOMPARE(log.levelOf(QStringLiteral(": direct address 127.0.0.8:%1 does not answer").arg(fHost->port())),
             TLogLevel::Warning);
}

// Runs on QCoreApplication, so no display is needed. The .moc include has to follow the class, as
// it holds the meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestInternetRelay)
#include "tst_internetrelay.moc"
