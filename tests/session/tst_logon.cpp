// Logons end to end over loopback, directly and through the Internet-ID
// relay, against the test Host: the opening phase, each credential kind,
// certificate pinning and its gate, one-time passwords, Hosts that break the
// protocol or stall, the session key binding later channels, and no secret
// in the event log.

#include "logonfixture.h"

#include "host_logon.h"
#include "testhost.h"
#include "testidserver.h"

#include "core/encryption.h"
#include "network/transportlimits.h"
#include "session/viewerauththread.h"

#include <QDeadlineTimer>
#include <QTest>

#include <csignal>

#include <memory>

using namespace xvmpeer;
using namespace xvmtest;

namespace {

const QString kHostId = QStringLiteral("123456789");
const QString kServerSid = QStringLiteral("sid-7c2f9a01");
const QString kPhrase = QStringLiteral("Phrase-from-the-server");
// Number under which the fixture hands out kPhrase and the test Host expects it; both sides must
// be set to the same pair.
constexpr int kPhraseRequest = 4711;
// Upper limit for one logon in milliseconds. A logon that hangs then shows up as finished ==
// false.
constexpr int kWaitMs = 60000;

enum class Route { Direct, Relay };

// The test Host with its logon part and an ID server that relays to it.
struct Peers
{
    // Members are destroyed in reverse order, so the ID server and the logon part go before the
    // host they work with.
    TestHost host;
    std::unique_ptr<HostLogon> logon;
    TestIdServer idServer;

    // The order matters: the listening calls come first because the port numbers exist only
    // afterwards, and the logon part is configured before the host starts serving. Returns false
    // as soon as one listen fails, so callers check the result.
    bool start()
    {
        if (!host.listen() || !host.listenRelay())
            return false;
        logon = std::make_unique<HostLogon>(host);
        logon->setPassword(kPassword);
        logon->setAccount(kAccount, kAccountPassword);
        logon->setServerSession(kServerSid);
        // Protocol 8: later channels answer the session query.
        logon->setHostVersion(HostLogon::versionXml(70910, 2, QStringLiteral("7.9.10"), 8, 4),
                              QStringLiteral("02:00:00:00:00:01"));
        host.start();
        if (!idServer.listen("127.0.0.1"))
            return false;
        idServer.addHost(kHostId, "127.0.0.1", host.relayPort());
        idServer.start();
        return true;
    }
    // The ID server relays to the host, so it is stopped first.
    ~Peers()
    {
        idServer.stop();
        host.stop();
    }

    // Call after start(), since it copies the ports in use. The direct address is filled in for
    // both routes; the relay route adds the ID and the test's own ID server on top.
    void route(TConnection* c, Route route) const
    {
        c->PeerHost = QStringLiteral("127.0.0.1");
        c->Port = host.port();
        if (route == Route::Relay) {
            c->use_internet_id = true;
            c->peer_id = kHostId;
            c->use_custom_inet_server = true;
            c->inet_server = QStringLiteral("127.0.0.1");
            c->inet_id_port = idServer.port();
        }
    }
};

// Password and account are both filled in, so the offered kinds and the priority decide which is
// used. The caller keeps ownership and must keep the object until the thread is done, as
// makeThread() passes on a bare pointer.
std::unique_ptr<TMyViewerAuthCredentials> credentials(bool interactive = false)
{
    auto c = std::make_unique<TMyViewerAuthCredentials>();
    c->password = kPassword;
    c->my_user_name = kAccount;
    c->my_user_password = kAccountPassword;
    c->allow_interact = interactive;
    return c;
}

// Plain copies, so the results can still be checked after logon() has destroyed its thread.
struct Outcome
{
    bool finished = false;
    bool loggedOn = false;
    bool hostReached = false;
    int status = -1;
};

// The thread gets the runtime ID and not the connection, which is what lets connectionGone()
// remove the connection before the start.
std::unique_ptr<TViewerAuthThread> makeThread(TConnection* c, TMyViewerAuthCredentials* creds)
{
    auto thread = std::make_unique<TViewerAuthThread>(c->fRuntimeId, creds);
    // Without the pause the many logons run faster; openingPhase() sets the regular pause again.
    thread->fOpeningPauseMs = 0;
    return thread;
}

// Blocks without running the caller's event loop, so nothing a logon needs may depend on events in
// the test's thread. The results are read even when the wait ran out, hence tests that may stall
// check finished first.
Outcome finish(TViewerAuthThread& thread)
{
    Outcome o;
    o.finished = thread.wait(kWaitMs);
    o.loggedOn = thread.fResultLoggedOn;
    o.hostReached = thread.fResultHostReached;
    o.status = thread.fAuth->fStatus;
    return o;
}

Outcome logon(TConnection* c, TMyViewerAuthCredentials* creds)
{
    auto thread = makeThread(c, creds);
    thread->start();
    return finish(*thread);
}

// A channel of mode 2 as the command channel opens it, with the security
// check under the session key.
bool commandChannelPasses(LogonFixture& fixture, TConnection* c)
{
    // The context stays local to this call; credentialKinds() expects the context count to be back
    // at 0 afterwards.
    const std::shared_ptr<TTransportContext> ctx = fixture.contexts().createSharedContext();
    ctx->fConnection = fixture.held().hold(*c);
    ctx->fMode = TTransportContext::ModeCommands;
    return TTransportContext::makeConnection(*ctx, true);
}

// Gives an empty array for an unknown handle, so a comparison with the key the Host sent fails
// instead of reading stale bytes. The bytes are copied out of the local buffer.
QByteArray storedKey(quint32 handle)
{
    TMyEncryption::Bytes key;
    if (!TMyEncryption::getOpenSSLKey(handle, key))
        return {};
    return QByteArray(reinterpret_cast<const char*>(key.data()), qsizetype(key.size()));
}

// Keeps the order of arrival. Tests look for code 3, the message that carries the credentials, to
// see whether any left the viewer.
QList<qint32> receivedCodes(const HostLogonRecord& record)
{
    QList<qint32> codes;
    for (const WireMessage& m : record.received)
        codes.append(m.code);
    return codes;
}

// The key store is reached through static calls and outlives the fixture, so each test drops its
// key here. Handle 0 means no key, which makes the call fit for failed logons too.
void forgetKey(TConnection* c)
{
    if (c->fSessionKeyHandle)
        TMyEncryption::removeOpenSSLKey(c->fSessionKeyHandle);
    c->fSessionKeyHandle = 0;
}

} // namespace

// Lets the test table carry the enum in a QVariant. The macro specializes a Qt template, so it
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Route)

class TestLogon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void credentialKinds_data();
    void credentialKinds();
    void openingPhase_data();
    void openingPhase();
    void connectionGone();
    void certificatePinning();
    void offerSkipped_data();
    void offerSkipped();
    void oneTimePassword_data();
    void oneTimePassword();
    void oneTimePasswordAtTheWindow();
    void hostileHost_data();
    void hostileHost();
    void noSecretInTheEventLog();
};

void TestLogon::initTestCase()
{
    // The test Host's TLS writes go through OpenSSL's socket calls, which
    // raise SIGPIPE when the viewer has already closed; in this process
    // that must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
}

void TestLogon::credentialKinds_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("status");

    // Six rows for each route, twelve in all. A successful logon ends with status 30, while each
    // kind has its own status for wrong credentials: 10010, 10090 and 10140.
    for (const Route route : {Route::Direct, Route::Relay}) {
        const char* r = route == Route::Direct ? "direct" : "relay";
        QTest::addRow("%s, password", r) << route << 1 << true << 30;
        QTest::addRow("%s, wrong password", r) << route << 1 << false << 10010;
        QTest::addRow("%s, account", r) << route << 2 << true << 30;
        QTest::addRow("%s, wrong account password", r) << route << 2 << false << 10090;
        QTest::addRow("%s, server security", r) << route << 8 << true << 30;
        QTest::addRow("%s, unknown server session", r) << route << 8 << false << 10140;
    }
}

void TestLogon::credentialKinds()
{
    QFETCH(Route, route);
    QFETCH(int, kind);
    QFETCH(bool, right);
    QFETCH(int, status);

    // Declared before the peers, so the peers are stopped while the fixture still exists.
    LogonFixture fixture;
    Peers peers;
    QVERIFY(peers.start());
    peers.logon->setOfferedKinds(kind);
    TConnection* c = fixture.addConnection();
    peers.route(c, route);
    // The preference counts differently from the offered kinds: 1 and 2 are the same in both, but
    // the offered kind 8 is chosen by preference 4.
    c->priority_auth_kind = kind == 8 ? 4 : kind;
    c->SavePass = true;
    // The stored password is right in every row. That the wrong password row is still refused
    // shows that the credentials handed to the thread are what counts.
    c->setPassword(kPassword);

    auto creds = credentials();
    // For this kind the wrong part is the server session and not a password, so the credentials
    // stay as they are.
    if (kind == 8) {
        // Custom server security: the signed-in account's session, then the
        // phrase the address-book server issues for the Host's request.
        fixture.setServerAccount(true, right ? kServerSid : QStringLiteral("sid-unknown"));
        fixture.setPhrase(kPhraseRequest, kPhrase, 3);
        peers.logon->setCustomPhrase(kPhraseRequest, kPhrase);
    } else if (!right) {
        creds->password = QStringLiteral("not the password");
        creds->my_user_password = QStringLiteral("not the account password");
    }

    const Outcome o = logon(c, creds.get());
    QVERIFY(o.finished);
    QCOMPARE(o.status, status);
    QCOMPARE(o.loggedOn, right);
    QVERIFY(o.hostReached);
    QCOMPARE(fixture.contexts().contextCount(), 0);

    // One logon at the Host also in the failing rows: refused credentials are not tried again.
    QCOMPARE(peers.logon->logonCount(), 1);
    const HostLogonRecord record = peers.logon->logons().first();
    QCOMPARE(record.credentialKind, kind);
    QCOMPARE(record.credentialsAccepted, right);
    QCOMPARE(record.tlsProtocolNumber, 70910);
    // From here to the certificate the checks hold for refused credentials too, because version,
    // MAC address and certificate are settled before the Host judges the credentials.
    QVERIFY(receivedCodes(record).contains(3));
    QCOMPARE(c->last_version, 70910);
    QCOMPARE(c->mac, QStringLiteral("02:00:00:00:00:01"));
    QCOMPARE(c->certificate, peers.logon->certificate().certPem);

    // A refused logon leaves no key behind, and without a key the security check of a command
    // channel cannot pass.
    if (!right) {
        QCOMPARE(c->fSessionKeyHandle, 0u);
        QVERIFY(!commandChannelPasses(fixture, c));
        return;
    }
    QCOMPARE(record.phraseAccepted, kind == 8);
    // The Host may read the confirmation after the viewer's thread has ended, so fetch the records
    // anew until it is there; the copy in record would never change.
    QTRY_VERIFY(peers.logon->logons().first().keyConfirmed);
    QVERIFY(c->fSessionKeyHandle != 0);
    QCOMPARE(storedKey(c->fSessionKeyHandle), record.sessionKey);

    // The key binds the next channel of this connection to the logon.
    peers.host.clearRecords();
    QVERIFY(commandChannelPasses(fixture, c));
    // The Host records the verdict once it has read it.
    QTRY_COMPARE(peers.host.establishedCount(), 1);
    const QList<HostChannel> channels = peers.host.channels();
    QCOMPARE(channels.size(), 1);
    QCOMPARE(channels[0].mode, 2);
    // The later channel has to take the same route as the logon did.
    QCOMPARE(channels[0].viaRelay, route == Route::Relay);
    QVERIFY(channels[0].viewerBlobValid);
    QCOMPARE(channels[0].verdict, 1);
    QCOMPARE(fixture.contexts().contextCount(), 0);
    forgetKey(c);
}

void TestLogon::openingPhase_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("echo");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("loggedOn");
    QTest::addColumn<bool>("resultLoggedOn");
    QTest::addColumn<bool>("hostReached");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("keyHeld"); // the connection holds a session key

    QTest::newRow("phrase asked") << 1 << 777 << 8 << 0 << true << true << 30 << false;
    QTest::newRow("no phrase") << 2 << 777 << 8 << 0 << true << true << 30 << false;
    // The right echo is 777; with 778 the viewer gives up before the logon proper, so the Host
    // does not count as reached and the status stays at 10.
    QTest::newRow("wrong echo") << 1 << 778 << 8 << 0 << false << false << 10 << false;
    // Version 5 is refused, while the rows below get past this check with version 6.
    QTest::newRow("host version 5") << 1 << 777 << 5 << 0 << false << false << 10 << false;
    // Both sides still have the session, so the connection counts as logged on without new
    // credentials. hostReached stays false and the status stays at 10 because the second phase
    // never runs.
    QTest::newRow("still logged on") << 1 << 777 << 6 << 1 << true << false << 10 << true;
    // The Host keeps a session whose key the viewer no longer has: no logon.
    QTest::newRow("still logged on, key gone") << 1 << 777 << 6 << 1 << false << true << 10150 << false;
}

void TestLogon::openingPhase()
{
    QFETCH(int, request);
    QFETCH(int, echo);
    QFETCH(int, version);
    QFETCH(int, loggedOn);
    QFETCH(bool, resultLoggedOn);
    QFETCH(bool, hostReached);
    QFETCH(int, status);
    QFETCH(bool, keyHeld);

    LogonFixture fixture;
    Peers peers;
    QVERIFY(peers.start());
    // The fixed 8 is the protocol number that the log line checked below repeats.
    peers.logon->setOpening(request, echo, version, 8, loggedOn);
    TConnection* c = fixture.addConnection();
    peers.route(c, Route::Direct);
    // Starts above 0 so that a reset can be told from an untouched count.
    c->fMissedKeepAlives = 2;
    // Stands for the key of an earlier logon. The same answer from the Host without this key is
    // the row that ends with 10150.
    if (keyHeld)
        c->fSessionKeyHandle = TMyEncryption::addOpenSSLKey(TMyEncryption::Bytes(32, 5));
    auto creds = credentials();

    auto thread = makeThread(c, creds.get());
    thread->fOpeningPauseMs = TViewerAuthThread::OpeningPauseMs;
    thread->start();
    const Outcome o = finish(*thread);
    QVERIFY(o.finished);
    QCOMPARE(o.loggedOn, resultLoggedOn);
    QCOMPARE(o.hostReached, hostReached);
    QCOMPARE(o.status, status);
    // A logged-on connection starts its keep-alive count afresh.
    QCOMPARE(c->fMissedKeepAlives, resultLoggedOn ? 0 : 2);
    QCOMPARE(fixture.contexts().contextCount(), 0);

    QTRY_COMPARE(peers.logon->finishedCount(), 1);
    const HostLogonRecord record = peers.logon->logons().first();
    QCOMPARE(record.phraseRequested, request == 1);
    // The product phrase never leaves the viewer: one zero byte stands in.
    if (request == 1)
        QCOMPARE(record.phrasePayload, QByteArray(1, '\0'));
    QCOMPARE(record.viewerEcho, 777);
    // After a wrong echo the viewer sends nothing more, so the record still has -1 where the zero
    // would be.
    if (echo == 777) {
        QCOMPARE(record.viewerZero, 0);
        QCOMPARE(record.viewerProtocol, 70910);
    } else {
        QCOMPARE(record.viewerZero, -1);
    }
    // TLS begins only when the logon goes beyond the opening phase and no session is open. With
    // the key gone, hostReached is true but loggedOn is 1, so no handshake is expected.
    QCOMPARE(record.tlsDone, hostReached && loggedOn == 0);
    // The log line must be there exactly when the echo was right. Version 5 is therefore logged as
    // well, before it is refused.
    QVERIFY(fixture.logLines().contains(QStringLiteral("Auth: host version %1, protocol 8, logged on %2")
                                            .arg(version)
                                            .arg(loggedOn)) == (echo == 777));
    forgetKey(c);
}

// The connection vanishes between creating and starting the thread. The lookup by ID then finds
// nothing, so the status is still 0 and the Host never sees a channel. Do not use c after the
// removal.
void TestLogon::connectionGone()
{
    LogonFixture fixture;
    Peers peers;
    QVERIFY(peers.start());
    TConnection* c = fixture.addConnection();
    peers.route(c, Route::Direct);
    auto creds = credentials();
    auto thread = makeThread(c, creds.get());
    fixture.removeConnection(c->fRuntimeId);
    thread->start();
    const Outcome o = finish(*thread);
    QVERIFY(o.finished);
    QVERIFY(!o.loggedOn);
    QVERIFY(!o.hostReached);
    QCOMPARE(o.status, 0);
    QCOMPARE(peers.host.channelCount(), 0);
    QCOMPARE(fixture.contexts().contextCount(), 0);
}

void TestLogon::certificatePinning()
{
    LogonFixture fixture;
    Peers peers;
    QVERIFY(peers.start());
    TConnection* c = fixture.addConnection();
    peers.route(c, Route::Direct);
    auto creds = credentials();
    // Kept as a copy, because the Host's certificate is replaced below and put back at the end.
    const PeerCertificate first = peers.logon->certificate();

    // First logon: the Host's certificate is pinned.
    QCOMPARE(logon(c, creds.get()).status, 30);
    QCOMPARE(c->certificate, first.certPem);
    // The key must go before the next attempt, or the check for handle 0 after the refusal would
    // find the one from this logon.
    forgetKey(c);

    // The Host's certificate changed: refused before any credentials go out,
    // and the pinned one stays.
    peers.logon->setCertificate(PeerCertificate::generate("another host"));
    // Makes the refused logon the first record, which the check for code 3 reads.
    peers.logon->clearRecords();
    const Outcome refused = logon(c, creds.get());
    QVERIFY(refused.finished);
    QCOMPARE(refused.status, 10030);
    QVERIFY(!refused.loggedOn);
    QCOMPARE(c->certificate, first.certPem);
    QCOMPARE(c->fSessionKeyHandle, 0u);
    QTRY_COMPARE(peers.logon->finishedCount(), 1);
    QVERIFY(!receivedCodes(peers.logon->logons().first()).contains(3));

    // Back to the pinned certificate: accepted again.
    peers.logon->setCertificate(first);
    QCOMPARE(logon(c, creds.get()).status, 30);
    QCOMPARE(c->certificate, first.certPem);
    forgetKey(c);
}

// Each of the three scripts runs with and without a window, six rows in all, since the certificate
// gate has to hold in both modes.
void TestLogon::offerSkipped_data()
{
    QTest::addColumn<HostLogon::Script>("script");
    QTest::addColumn<bool>("interactive");
    for (const bool interactive : {false, true}) {
        const char* mode = interactive ? "with window" : "without window";
        QTest::addRow("session key first, %s", mode) << HostLogon::Script::SkipOfferSendKey << interactive;
        QTest::addRow("one-time password first, %s", mode) << HostLogon::Script::SkipOfferAskOtp << interactive;
        QTest::addRow("custom phrase first, %s", mode) << HostLogon::Script::SkipOfferCustomCode << interactive;
    }
}

void TestLogon::offerSkipped()
{
    QFETCH(HostLogon::Script, script);
    QFETCH(bool, interactive);

    LogonFixture fixture;
    Peers peers;
    QVERIFY(peers.start());
    peers.logon->setScript(script);
    // Phrase, server account and one-time password are all at hand, so the refusal below cannot
    // come from a missing secret.
    peers.logon->setCustomPhrase(kPhraseRequest, kPhrase);
    fixture.setServerAccount(true, kServerSid);
    fixture.setPhrase(kPhraseRequest, kPhrase);
    TConnection* c = fixture.addConnection();
    peers.route(c, Route::Direct);
    auto creds = credentials(interactive);
    creds->one_time_password = kOtp;

    const Outcome o = logon(c, creds.get());
    QVERIFY(o.finished);
    QCOMPARE(o.status, 10150);
    QVERIFY(!o.loggedOn);
    QCOMPARE(c->fSessionKeyHandle, 0u);
    // The certificate of a Host that skips its offer must not be pinned, and the address-book
    // server must not even be asked for a phrase.
    QVERIFY(c->certificate.isEmpty());
    QCOMPARE(fixture.phraseAsks(), 0);
    QTRY_COMPARE(peers.logon->finishedCount(), 1);
    // Nothing of the viewer's secrets went to this Host: at most the
    // acknowledgement of its version.
    const QList<qint32> received = receivedCodes(peers.logon->logons().first());
    // Code 9 is the acknowledgement. Whether it is sent before the refusal may vary, so both an
    // empty list and a single 9 pass.
    QVERIFY(received.isEmpty() || received == QList<qint32>{9});
    QVERIFY(fixture.logLines().join('\n').contains(QStringLiteral("before its certificate was accepted")));
}

void TestLogon::oneTimePassword_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("status");
    QTest::newRow("right") << kOtp << 30;
    QTest::newRow("wrong") << QStringLiteral("000000") << 10050;
}

void TestLogon::oneTimePassword()
{
    QFETCH(QString, given);
    QFETCH(int, status);

    LogonFixture fixture;
    Peers peers;
    QVERIFY(peers.start());
    peers.logon->setOneTimePassword(kOtp);
    TConnection* c = fixture.addConnection();
    peers.route(c, Route::Direct);
    auto creds = credentials();
    creds->one_time_password = given;

    // Uses makeThread() and not logon(), because the thread has to live on until its credentials
    // have been looked at below.
    auto thread = makeThread(c, creds.get());
    thread->start();
    const Outcome o = finish(*thread);
    QCOMPARE(o.status, status);
    QCOMPARE(o.loggedOn, status == 30);
    QCOMPARE(peers.logon->logons().first().otpAccepted, status == 30);
    // The one-time password is wiped after use, whether the Host took it or not.
    QVERIFY(thread->fAuth->fCredentials->one_time_password.isEmpty());
    forgetKey(c);
}

void TestLogon::oneTimePasswordAtTheWindow()
{
    LogonFixture fixture;
    Peers peers;
    QVERIFY(peers.start());
    peers.logon->setOneTimePassword(kOtp);
    TConnection* c = fixture.addConnection();
    peers.route(c, Route::Direct);
    // Interactive, and without a one-time password, so the logon can go on only through the
    // messages answered below.
    auto creds = credentials(true);
    auto thread = makeThread(c, creds.get());
    thread->start();

    // The window's part, as the logon window plays it: certificate check on
    // the offer, typed password, then the one-time password when asked.
    TMyViewerAuth& auth = *thread->fAuth;
    bool offered = false;
    bool asked = false;
    QDeadlineTimer deadline(kWaitMs);
    // The thread works by itself while this loop polls its messages. It ends with the thread or at
    // the deadline, so a message that never comes cannot hang the test.
    while (thread->isRunning() && !deadline.hasExpired()) {
        TMyMessage message;
        if (!auth.readMsgUI(message)) {
            QTest::qWait(20);
            continue;
        }
        if (message.code == TMyViewerAuth::MsgOffer) {
            offered = true;
            const QByteArray presented = auth.peerCertificate();
            QVERIFY(!presented.isEmpty());
            // The order is part of the protocol: look at the certificate, store it, accept it, and
            // only then let beginAuth() send the password.
            c->certificate = presented;
            auth.acceptPeerCertificate();
            TMyViewerAuthCredentials typed;
            typed.password = kPassword;
            QVERIFY(auth.beginAuth(typed, TMyViewerAuth::KindPassword));
        } else if (message.code == TMyViewerAuth::MsgNeedOtp) {
            asked = true;
            TMyMessage answer;
            answer.code = TMyViewerAuth::MsgOtp;
            answer.string_param = kOtp;
            auth.sendMsgUI(answer);
            auth.fStatus = TMyViewerAuth::StatusAuthenticating;
        }
    }
    const Outcome o = finish(*thread);
    // Without these two checks a logon that bypassed the window would pass as well.
    QVERIFY(offered);
    QVERIFY(asked);
    QVERIFY(o.loggedOn);
    QCOMPARE(o.status, 30);
    QVERIFY(peers.logon->logons().first().otpAccepted);
    forgetKey(c);
}

// Rows that break one thing keep the normal values for the rest: a key of 32 bytes and no unknown
// code. Stalls up to the protocol number end with status 10, those from the offer onwards with
// 10150.
void TestLogon::hostileHost_data()
{
    QTest::addColumn<HostLogon::Script>("script");
    QTest::addColumn<HostLogon::Stall>("stall");
    QTest::addColumn<int>("keyLength");
    QTest::addColumn<int>("unknownCode");
    QTest::addColumn<int>("status");

    using S = HostLogon::Stall;
    const auto honest = HostLogon::Script::Honest;
    // 31 and 33 lie right next to the valid length of 32, so a check for a minimum or a maximum
    // alone would let one of them through.
    QTest::newRow("key of 31 bytes") << honest << S::None << 31 << 0 << 10150;
    QTest::newRow("key of 33 bytes") << honest << S::None << 33 << 0 << 10150;
    QTest::newRow("oversized message") << HostLogon::Script::OversizedMessage << S::None << 32 << 0 << 10150;
    // Ends like the row that never offers: the unknown message does not replace the offer.
    QTest::newRow("unknown code, then silence") << honest << S::Offer << 32 << 99 << 10150;
    QTest::newRow("stall before the request") << honest << S::BeforeRequest << 32 << 0 << 10;
    QTest::newRow("stall before the echo") << honest << S::BeforeEcho << 32 << 0 << 10;
    QTest::newRow("stall before the facts") << honest << S::BeforeFacts << 32 << 0 << 10;
    QTest::newRow("stall before the reply to 0") << honest << S::BeforeZeroReply << 32 << 0 << 10;
    QTest::newRow("stall in the handshake") << honest << S::Handshake << 32 << 0 << 10;
    QTest::newRow("stall before the protocol number") << honest << S::ProtocolNumber << 32 << 0 << 10;
    QTest::newRow("never offers") << honest << S::Offer << 32 << 0 << 10150;
    QTest::newRow("stops taking turns") << honest << S::TurnsAfterOffer << 32 << 0 << 10150;
    QTest::newRow("silent after the credentials") << honest << S::AfterCredentials << 32 << 0 << 10150;
}

void TestLogon::hostileHost()
{
    QFETCH(HostLogon::Script, script);
    QFETCH(HostLogon::Stall, stall);
    QFETCH(int, keyLength);
    QFETCH(int, unknownCode);
    QFETCH(int, status);

    LogonFixture fixture;
    Peers peers;
    QVERIFY(peers.start());
    peers.logon->setScript(script);
    peers.logon->setStall(stall);
    peers.logon->setKeyLength(keyLength);
    peers.logon->setUnknownCodeFirst(unknownCode);
    TConnection* c = fixture.addConnection();
    peers.route(c, Route::Direct);
    auto creds = credentials();

    auto thread = makeThread(c, creds.get());
    // Two limits apply, one for reads on the channel and one for the logon phase. Both are cut to
    // 1500 ms before the start, so the stalling rows end far below kWaitMs.
    thread->fReadTimeoutMs = 1500;
    thread->fAuth->setIdleTimeoutMs(1500);
    thread->start();
    const Outcome o = finish(*thread);
    QVERIFY(o.finished);
    QCOMPARE(o.status, status);
    QVERIFY(!o.loggedOn);
    QCOMPARE(c->fSessionKeyHandle, 0u);
    // Nothing stays behind: the channel is closed and the context gone.
    QCOMPARE(fixture.contexts().contextCount(), 0);
    // The Host notices the closed channel a little later than the viewer's thread ends, so these
    // two are waited for.
    QTRY_COMPARE(peers.host.openConnections(), 0);
    QTRY_COMPARE(peers.logon->finishedCount(), 1);
}

void TestLogon::noSecretInTheEventLog()
{
    LogonFixture fixture;
    Peers peers;
    QVERIFY(peers.start());
    // All three kinds are offered, 1 | 2 | 8 = 11, so the priority of each case decides which
    // secret is sent.
    peers.logon->setOfferedKinds(1 | 2 | 8);
    peers.logon->setCustomPhrase(kPhraseRequest, kPhrase);
    TConnection* c = fixture.addConnection();
    peers.route(c, Route::Direct);
    QList<QByteArray> keys;

    // Every kind of secret once: password with a one-time password, account,
    // custom server security, a wrong password, and a refused key.
    struct Case
    {
        int priority;
        bool otp;
        bool wrong;
        int keyLength;
    };
    // The columns are priority, one-time password, wrong password and key length. The last case
    // gets a key of 31 bytes, which the viewer refuses.
    for (const Case& k : {Case{1, true, false, 32}, Case{2, false, false, 32}, Case{4, false, false, 32},
                          Case{1, false, true, 32}, Case{1, false, false, 31}}) {
        peers.logon->setOneTimePassword(k.otp ? kOtp : QString());
        peers.logon->setKeyLength(k.keyLength);
        // The server account is signed in only for the custom server security case.
        fixture.setServerAccount(k.priority == 4, kServerSid);
        fixture.setPhrase(kPhraseRequest, kPhrase, 1);
        c->priority_auth_kind = k.priority;
        auto creds = credentials();
        // Given in every case, even when the Host does not ask for it, so that logging unused
        // credentials would be noticed too.
        creds->one_time_password = kOtp;
        if (k.wrong)
            creds->password = QStringLiteral("Wrong-Pa55word");
        peers.logon->clearRecords();
        logon(c, creds.get());
        QTRY_COMPARE(peers.logon->finishedCount(), 1);
        // Collects what the Host sent, whether or not the viewer accepted it.
        if (!peers.logon->logons().first().sessionKey.isEmpty())
            keys.append(peers.logon->logons().first().sessionKey);
        forgetKey(c);
    }
    // Four keys from five cases: three successful logons and the refused 31-byte key; the wrong
    // password earns none. This also keeps the key loop below from passing on an empty list.
    QCOMPARE(keys.size(), 4);

    // Covers both places where log text ends up, the lines in memory and the day file.
    const QString text = fixture.logLines().join(QLatin1Char('\n')) + QLatin1Char('\n') + fixture.dayFileText();
    // Proves that the logons were logged at all; an empty text would pass every check below.
    QVERIFY(text.contains(QStringLiteral("Auth: host version")));
    const QStringList secrets{kPassword, QStringLiteral("Wrong-Pa55word"), kAccountPassword, kOtp, kPhrase,
                              kServerSid};
    for (const QString& secret : secrets)
        QVERIFY2(!text.contains(secret), qPrintable(secret));
    for (const QByteArray& key : keys) {
        // A key could be written in several forms, so look for lower and upper case hex, Base64
        // and the raw bytes as Latin-1.
        for (const QString& form : {QString::fromLatin1(key.toHex()), QString::fromLatin1(key.toHex().toUpper()),
                                    QString::fromLatin1(key.toBase64()), QString::fromLatin1(key)})
            QVERIFY(!text.contains(form));
    }
}

QTEST_GUILESS_MAIN(TestLogon)
#include "tst_logon.moc"
