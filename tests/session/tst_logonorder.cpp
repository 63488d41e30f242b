// Logons, logoffs and commands of one connection against the test Host, with
// the Host slow at each stage: a logoff on its way never undoes or corrupts
// the next logon, a logoff asked for during a logon ends what that logon
// leaves, and a command never reports into a later session. Every case ends
// with the connection's state matching the Host's and no worker left.

#include "host_commands.h"
#include "host_logon.h"
#include "managerfixture.h"
#include "seamfixture.h"
#include "tempconfigdir.h"
#include "testhost.h"

#include "core/globalviewer.h"
#include "network/transportcontext.h"
#include "session/commandprocessor.h"
#include "session/logonsequence.h"
#include "session/viewerauthcredentials.h"
#include "session/viewerauththread.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace xvmtest;
using xvmpeer::HostCommandChannel;
using xvmpeer::HostLogon;
using TKind = TLogonSequence::TKind;

namespace {

constexpr int kWaitMs = 60000;
const QString kPassword = QStringLiteral("Host-Pa55word!");

// Where the test Host is slow.
enum class TSlow {
    LogoffConnect, // the logoff channel's set-up
    LogoffSend,    // the Host reads the logoff word late
    LogoffAnswer,  // the Host ends the session, then answers late
    LogonConnect,  // the logon channel's set-up
    LogonOpening,  // before the Host's facts
    LogonOffer,    // before the offer
    LogonKey       // before the session key
};

} // namespace

class TstLogonOrder : public QObject
{
    Q_OBJECT

private slots:
    void sequence();
    void init();
    void cleanup();
    void logonWhileLogoffOnItsWay_data();
    void logonWhileLogoffOnItsWay();
    void logoffDuringLogon_data();
    void logoffDuringLogon();
    void commandKeepsItsSession();
    void logonCancelledWhileItWaits();

private:
    void slowDown(TSlow where, int ms);
    // A logon without a window; returns once it has ended.
    void logOn();
    // Nothing of the connection runs or waits, and no worker holds it.
    bool settled() const;
    // The connection's state is the Host's: logged on with the Host's key of
    // its session, or logged off with no key and no session at the Host.
    void verifyMatchesHost(bool loggedOn);
    // Command 26 goes out and is answered.
    void verifyCommandAnswered();
    // Sends a command; `done` gets the thread at its end.
    void send(TCommandCode code, std::function<void(TCommandProcessorThread&)> done);

    std::unique_ptr<TempConfigDir> fConfig;
    std::unique_ptr<TRecordingLog> fLog;
    std::unique_ptr<SeamFixture> fSeam;
    std::unique_ptr<TTransportContextManager> fContexts;
    std::unique_ptr<xvmpeer::TestHost> fHost;
    std::unique_ptr<HostLogon> fLogon;
    std::unique_ptr<HostCommandChannel> fCommands;
    std::unique_ptr<TConnectionManager> fManager;
    std::unique_ptr<QSignalSpy> fLogonEnds;
    TConnection* fConnection = nullptr;
    // Commands sent by hand; with one after every successful logon, each
    // has asked for its channel before it lets go of the connection.
    int fCommandsSent = 0;
    std::atomic<int> fCommandChannels{0};
    // The next command waits before it opens its channel until released.
    std::atomic<bool> fHoldNextCommand{false};
    QSemaphore fReleaseCommand;
};

void TstLogonOrder::sequence()
{
    // One at a time, in the order asked for; each start with a generation of
    // its own, which only the running operation's end matches.
    TLogonSequence s;
    QStringList started;
    QList<quint64> generations;
    auto start = [&](const QString& what) {
        return [&started, &generations, what](quint64 generation) {
            started.append(what);
            generations.append(generation);
        };
    };
    QVERIFY(s.isLatest(QStringLiteral("c"), 0));
    QVERIFY(s.request(QStringLiteral("c"), TKind::Logoff, start("logoff")));
    QVERIFY(!s.request(QStringLiteral("c"), TKind::Logon, start("logon")));
    QVERIFY(!s.request(QStringLiteral("c"), TKind::Logoff, start("second logoff")));
    QVERIFY(s.request(QStringLiteral("d"), TKind::Logon, start("other connection")));
    QCOMPARE(started, (QStringList{"logoff", "other connection"}));
    QCOMPARE(s.pending(QStringLiteral("c")), (QList<TKind>{TKind::Logoff, TKind::Logon, TKind::Logoff}));
    QVERIFY(s.isLatest(QStringLiteral("c"), generations[0]));
    QVERIFY(!s.isLatest(QStringLiteral("c"), 0));
    QVERIFY(!s.isLatest(QStringLiteral("c"), generations[1]));

    // Another generation's end changes nothing.
    s.finish(QStringLiteral("c"), generations[1]);
    QCOMPARE(started.size(), 2);
    s.finish(QStringLiteral("c"), generations[0]);
    QCOMPARE(started.last(), QStringLiteral("logon"));
    QVERIFY(generations.last() > generations[1]);
    s.finish(QStringLiteral("c"), generations.last());
    QCOMPARE(started.last(), QStringLiteral("second logoff"));
    s.finish(QStringLiteral("c"), generations.last());
    QVERIFY(s.pending(QStringLiteral("c")).isEmpty());
    QVERIFY(s.isLatest(QStringLiteral("c"), 0));

    // A start that ends at once lets the next one start in turn.
    TLogonSequence t;
    int ran = 0;
    std::function<void(quint64)> quick = [&](quint64 generation) {
        ++ran;
        t.finish(QStringLiteral("c"), generation);
    };
    t.request(QStringLiteral("c"), TKind::Logon, [&](quint64 generation) {
        ++ran;
        t.request(QStringLiteral("c"), TKind::Logoff, quick);
        t.finish(QStringLiteral("c"), generation);
    });
    QCOMPARE(ran, 2);
    QVERIFY(t.pending(QStringLiteral("c")).isEmpty());

    // A waiting operation can be taken out of the line; it never starts. A
    // running one cannot.
    TLogonSequence w;
    quint64 running = 0;
    quint64 queued = 0;
    quint64 runningGeneration = 0;
    bool queuedStarted = false;
    QVERIFY(w.request(QStringLiteral("c"), TKind::Logoff, [&](quint64 g) { runningGeneration = g; }, &running));
    QVERIFY(!w.request(QStringLiteral("c"), TKind::Logon, [&](quint64) { queuedStarted = true; }, &queued));
    QVERIFY(running != 0 && queued != 0 && running != queued);
    QVERIFY(!w.withdraw(QStringLiteral("c"), running));
    QVERIFY(!w.withdraw(QStringLiteral("d"), queued));
    QVERIFY(w.withdraw(QStringLiteral("c"), queued));
    QVERIFY(!w.withdraw(QStringLiteral("c"), queued));
    QCOMPARE(w.pending(QStringLiteral("c")), QList<TKind>{TKind::Logoff});
    w.finish(QStringLiteral("c"), runningGeneration);
    QVERIFY(!queuedStarted);
    QVERIFY(w.pending(QStringLiteral("c")).isEmpty());
}

void TstLogonOrder::init()
{
    qRegisterMetaType<TViewerAuthThread*>();
    initStoredPasswordKey();
    fConfig = std::make_unique<TempConfigDir>();
    GlobalViewer::ConfigPath = fConfig->path();
    fLog = std::make_unique<TRecordingLog>();
    fSeam = std::make_unique<SeamFixture>();
    fCommandsSent = 0;
    fCommandChannels = 0;
    fHoldNextCommand = false;
    fSeam->setChannelOpener([this](const TConnectionHold& connection, int mode) {
        if (mode == TTransportContext::ModeCommands) {
            if (fHoldNextCommand.exchange(false))
                fReleaseCommand.tryAcquire(1, kWaitMs);
            ++fCommandChannels;
        }
        return SessionChannels::openTransportChannel(connection, mode);
    });
    fContexts = std::make_unique<TTransportContextManager>();
    GlobalViewer::ContextManager = fContexts.get();

    fHost = std::make_unique<xvmpeer::TestHost>();
    QVERIFY(fHost->listen());
    fLogon = std::make_unique<HostLogon>(*fHost);
    fLogon->setPassword(kPassword);
    fLogon->setLoggedOnFromSessions(true);
    // Its version record tells the viewer to expect the session query and
    // the logoff's answer.
    fLogon->setHostVersion(HostLogon::versionXml(70910, 0, QStringLiteral("2.1.2.0"), 8, 1),
                           QStringLiteral("00:11:22:33:44:55"));
    fCommands = std::make_unique<HostCommandChannel>();
    fCommands->install(*fHost);
    fCommands->setEndSessionOnLogoff(true);
    fHost->start();

    fManager = std::make_unique<TConnectionManager>();
    GlobalViewer::FindConnectionById = [this](const QString& id) { return fManager->holdConnectionById(id); };
    fLogonEnds = std::make_unique<QSignalSpy>(fManager.get(), &TConnectionManager::authThreadFinished);
    fConnection = new TConnection();
    fConnection->Caption = QStringLiteral("Office");
    fConnection->PeerHost = QStringLiteral("127.0.0.1");
    fConnection->Port = fHost->port();
    fConnection->SavePass = true;
    fConnection->setPassword(kPassword);
    QVERIFY(fManager->addConnection(*fConnection));
}

void TstLogonOrder::cleanup()
{
    const bool released = QTest::qWaitFor([this] { return settled(); }, kWaitMs);
    if (fHost)
        fHost->stop();
    GlobalViewer::FindConnectionById = nullptr;
    fLogonEnds.reset();
    if (fConnection && fConnection->fSessionKeyHandle)
        TMyEncryption::removeOpenSSLKey(fConnection->fSessionKeyHandle);
    if (released)
        fManager.reset();
    else
        (void)fManager.release();
    fCommands.reset();
    fLogon.reset();
    fHost.reset();
    GlobalViewer::ContextManager = nullptr;
    fContexts.reset();
    fSeam.reset();
    fLog.reset();
    GlobalViewer::ConfigPath.clear();
    fConfig.reset();
    QVERIFY2(released, "a worker of the connection is left");
}

bool TstLogonOrder::settled() const
{
    const int commands = fCommandsSent + int(fLog->lines().filter(QStringLiteral("Logon \"Office\": success")).size());
    return fManager->logonSequence().pending(fConnection->fRuntimeId).isEmpty() && !fConnection->fLogonRunning &&
           fCommandChannels.load() >= commands && fManager->holdCount() == 0 && fContexts->contextCount() == 0;
}

void TstLogonOrder::send(TCommandCode code, std::function<void(TCommandProcessorThread&)> done)
{
    ++fCommandsSent;
    TCommandProcessorThread::sendMessage(fConnection->fRuntimeId, code, {}, {}, {}, {}, nullptr, nullptr,
                                         std::move(done));
}

void TstLogonOrder::slowDown(TSlow where, int ms)
{
    switch (where) {
    case TSlow::LogoffConnect: fHost->setSetupDelay(TTransportContext::ModeLogoff, ms); break;
    case TSlow::LogoffSend: fCommands->setLogoffDelays(ms, 0); break;
    case TSlow::LogoffAnswer: fCommands->setLogoffDelays(0, ms); break;
    case TSlow::LogonConnect: fHost->setSetupDelay(TTransportContext::ModeLogon, ms); break;
    case TSlow::LogonOpening: fLogon->setDelay(HostLogon::Delay::BeforeFacts, ms); break;
    case TSlow::LogonOffer: fLogon->setDelay(HostLogon::Delay::BeforeOffer, ms); break;
    case TSlow::LogonKey: fLogon->setDelay(HostLogon::Delay::BeforeKey, ms); break;
    }
}

void TstLogonOrder::logOn()
{
    const qsizetype before = fLogonEnds->size();
    fManager->tryLogin(*fConnection, TMainAction::None, true, false, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(fLogonEnds->size(), before + 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(settled(), kWaitMs);
}

void TstLogonOrder::verifyMatchesHost(bool loggedOn)
{
    QTRY_VERIFY_WITH_TIMEOUT(settled(), kWaitMs);
    const QByteArray hostKey = fHost->sessionKey(fConnection->fRuntimeId);
    QCOMPARE(fConnection->fLoggedOn, loggedOn);
    QCOMPARE(!hostKey.isEmpty(), loggedOn);
    if (!loggedOn) {
        QCOMPARE(fConnection->fSessionKeyHandle, 0u);
        return;
    }
    TMyEncryption::Bytes key;
    QVERIFY(TMyEncryption::getOpenSSLKey(fConnection->fSessionKeyHandle, key));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(key.data()), qsizetype(key.size())), hostKey);
}

void TstLogonOrder::verifyCommandAnswered()
{
    int ends = 0;
    bool failed = true;
    send(TCommandCode::SystemInformation, [&](TCommandProcessorThread& t) {
        ++ends;
        failed = t.fFailed;
    });
    QTRY_COMPARE_WITH_TIMEOUT(ends, 1, kWaitMs);
    QVERIFY(!failed);
}

void TstLogonOrder::logonWhileLogoffOnItsWay_data()
{
    QTest::addColumn<TSlow>("slow");
    QTest::addColumn<int>("ms");
    QTest::newRow("logoff connects slowly, 300 ms") << TSlow::LogoffConnect << 300;
    QTest::newRow("logoff connects slowly, 1500 ms") << TSlow::LogoffConnect << 1500;
    QTest::newRow("logoff word read late") << TSlow::LogoffSend << 1500;
    QTest::newRow("logoff answered late") << TSlow::LogoffAnswer << 1500;
    QTest::newRow("logon connects slowly") << TSlow::LogonConnect << 1500;
    QTest::newRow("logon opening slow") << TSlow::LogonOpening << 1500;
    QTest::newRow("logon key late") << TSlow::LogonKey << 1500;
}

void TstLogonOrder::logonWhileLogoffOnItsWay()
{
    QFETCH(TSlow, slow);
    QFETCH(int, ms);
    logOn();
    verifyMatchesHost(true);
    const QByteArray firstKey = fHost->sessionKey(fConnection->fRuntimeId);

    // Log off and at once on again, with the Host slow somewhere.
    slowDown(slow, ms);
    fManager->logoffConnection(*fConnection);
    fManager->tryLogin(*fConnection, TMainAction::None, true, false, nullptr);
    QVERIFY(fConnection->fLogonRunning);
    QTRY_COMPARE_WITH_TIMEOUT(fLogonEnds->size(), 2, kWaitMs);

    // The logoff ended the first session; the logon made a new one.
    verifyMatchesHost(true);
    QCOMPARE(fCommands->logoffWords(), QList<qint32>{1});
    QVERIFY(fHost->sessionKey(fConnection->fRuntimeId) != firstKey);
    QCOMPARE(fLogon->logonCount(), 2);
    QCOMPARE(fLog->lines().filter(QStringLiteral("Logon \"Office\": success")).size(), 2);
    // No command of the new session met a Host that did not know it.
    QVERIFY(fLog->lines().filter(QStringLiteral("authorization is lost")).isEmpty());
    verifyCommandAnswered();
}

void TstLogonOrder::logoffDuringLogon_data()
{
    QTest::addColumn<TSlow>("slow");
    // Whether the Host has lost the session before the logon (it restarted):
    // the logon then goes through the whole dialogue and gets a new key.
    QTest::addColumn<bool>("hostForgot");
    QTest::newRow("logon connects slowly") << TSlow::LogonConnect << false;
    QTest::newRow("logon opening slow") << TSlow::LogonOpening << false;
    QTest::newRow("new logon, offer late") << TSlow::LogonOffer << true;
    QTest::newRow("new logon, key late") << TSlow::LogonKey << true;
}

void TstLogonOrder::logoffDuringLogon()
{
    QFETCH(TSlow, slow);
    QFETCH(bool, hostForgot);
    logOn();
    verifyMatchesHost(true);
    if (hostForgot)
        fHost->removeSession(fConnection->fRuntimeId);

    // A logon while the connection counts as logged on (the remote screen
    // does that after a lost authorization); the person logs off meanwhile.
    slowDown(slow, 1000);
    fManager->tryLogin(*fConnection, TMainAction::None, true, false, nullptr);
    fManager->logoffConnection(*fConnection);
    QTRY_COMPARE_WITH_TIMEOUT(fLogonEnds->size(), 2, kWaitMs);

    // The logoff came after the logon and ended the session it left.
    verifyMatchesHost(false);
    QCOMPARE(fCommands->logoffWords(), QList<qint32>{1});
    QCOMPARE(fLog->lines().filter(QStringLiteral("Logon \"Office\": success")).size(), 2);
}

void TstLogonOrder::commandKeepsItsSession()
{
    logOn();
    verifyMatchesHost(true);
    const auto commandsBefore = fCommands->commands().size();

    // A command whose channel opens only after the person has logged off
    // and on again: it belongs to the first session and never goes out under
    // the second.
    fHoldNextCommand = true;
    int ends = 0;
    bool sent = true;
    bool failed = false;
    send(TCommandCode::SystemInformation, [&](TCommandProcessorThread& t) {
        ++ends;
        sent = t.fSent;
        failed = t.fFailed;
    });
    fManager->logoffConnection(*fConnection);
    fManager->tryLogin(*fConnection, TMainAction::None, true, false, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(fLogonEnds->size(), 2, kWaitMs);
    QVERIFY(fConnection->fLoggedOn);
    // The new session's own command 26 has gone out meanwhile.
    QTRY_COMPARE_WITH_TIMEOUT(fCommands->commands().size(), commandsBefore + 1, kWaitMs);
    fReleaseCommand.release();
    QTRY_COMPARE_WITH_TIMEOUT(ends, 1, kWaitMs);
    QVERIFY(!sent);
    QVERIFY(failed);
    QCOMPARE(fCommands->commands().size(), commandsBefore + 1);

    verifyMatchesHost(true);
    verifyCommandAnswered();
}

void TstLogonOrder::logonCancelledWhileItWaits()
{
    logOn();
    const int logons = fLogon->logonCount();

    // A logon whose window the person closes while it waits behind a slow
    // logoff: it ends as cancelled, without a channel to the Host.
    TViewerAuthThread* waiting = nullptr;
    fManager->setAuthFormFactory(
        [&waiting](TConnectionManager&, TViewerAuthThread& thread, const QString&) { waiting = &thread; });
    fHost->setSetupDelay(TTransportContext::ModeLogoff, 1000);
    fManager->logoffConnection(*fConnection);
    fManager->tryLogin(*fConnection, TMainAction::FullControl, true, true, nullptr);
    QVERIFY(waiting);
    QVERIFY(!waiting->isRunning());
    QCOMPARE(fManager->logonSequence().pending(fConnection->fRuntimeId), (QList<TKind>{TKind::Logoff, TKind::Logon}));
    waiting->fAuth->fStopRequested = true;
    waiting->requestInterruption();

    QTRY_COMPARE_WITH_TIMEOUT(fLogonEnds->size(), 2, kWaitMs);
    verifyMatchesHost(false);
    QCOMPARE(fLogon->logonCount(), logons);
    QVERIFY(fLog->lines().contains(QStringLiteral("0 Logon \"Office\": canceled")));
}

QTEST_GUILESS_MAIN(TstLogonOrder)
#include "tst_logonorder.moc"
