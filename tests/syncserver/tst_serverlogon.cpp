// A Host logon with custom-server security (credential kind 8) against the
// test Host, with the session id and the phrase coming from an account
// signed in at the test address-book server: the server pushes the phrase
// with message 140, the logon thread takes it through the context's hook.

#include "logonfixture.h"

#include "host_logon.h"
#include "testabserver.h"
#include "testhost.h"

#include "session/viewerauth.h"
#include "session/viewerauththread.h"
#include "syncserver/syncserverconnect.h"

#include <QTest>

#include <csignal>

using namespace xvmpeer;
using namespace xvmtest;

namespace {

const QString kServerUser = QStringLiteral("alice");
const QString kServerPassword = QStringLiteral("S3rver-Secret!");
const QString kSid = QStringLiteral("sid-custom-77");
const QString kPhrase = QStringLiteral("Phrase-from-the-server");
constexpr qint32 kPhraseRequest = 4711;
constexpr int kWaitMs = 60000;

} // namespace

class TestServerLogon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { std::signal(SIGPIPE, SIG_IGN); }
    void customServerLogon();
};

void TestServerLogon::customServerLogon()
{
    LogonFixture fixture;

    TestAbServer server;
    server.setAccount(kServerUser, kServerPassword);
    server.setSession(kSid, QString());
    WireMessage phrase;
    phrase.code = 140;
    phrase.intParam = kPhraseRequest;
    phrase.stringParam = kPhrase;
    server.setAfterLogin({phrase});
    QVERIFY(server.listen());
    server.start();

    TestHost host;
    QVERIFY(host.listen());
    HostLogon hostLogon(host);
    hostLogon.setOfferedKinds(TMyViewerAuth::KindCustomServer);
    hostLogon.setServerSession(kSid);
    hostLogon.setCustomPhrase(kPhraseRequest, kPhrase);
    host.start();

    // The account list in place of the fixture's stand-in.
    TSyncServerConnectContext context;
    context.installLogonHooks();
    auto* account = new TSyncServerConnect();
    account->host = QStringLiteral("127.0.0.1");
    account->port = server.port();
    context.addServer(account);
    context.startProcessing();
    QVERIFY(account->connectToServer(kServerUser, kServerPassword));
    QTRY_VERIFY_WITH_TIMEOUT(account->authorized, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(context.authPhraseCount(), qsizetype(1), kWaitMs);

    TConnection* c = fixture.addConnection();
    c->PeerHost = QStringLiteral("127.0.0.1");
    c->Port = host.port();
    c->priority_auth_kind = 4; // custom-server security
    auto credentials = std::make_unique<TMyViewerAuthCredentials>();
    TViewerAuthThread thread(c->fRuntimeId, credentials.get());
    thread.fOpeningPauseMs = 0;
    thread.start();
    QVERIFY(thread.wait(kWaitMs));
    QVERIFY(thread.fResultLoggedOn);
    QCOMPARE(thread.fAuth->fStatus, 30);

    QCOMPARE(hostLogon.logonCount(), 1);
    const HostLogonRecord record = hostLogon.logons().first();
    QCOMPARE(record.credentialKind, 8);
    QVERIFY(record.credentialsAccepted);
    QVERIFY(record.phraseAccepted);
    // The phrase was handed out once.
    QCOMPARE(context.authPhraseCount(), qsizetype(0));

    account->disconnectAsync();
    QTRY_VERIFY_WITH_TIMEOUT(!account->getConnected(), kWaitMs);
    host.stop();
}

QTEST_GUILESS_MAIN(TestServerLogon)
#include "tst_serverlogon.moc"
