// The start and the end of a logon in the connection manager.

#include "linelog.h"
#include "seamfixture.h"
#include "addressbook/connection.h"
#include "core/globalviewer.h"
#include "core/universallog.h"
#include "network/transportcontext.h"
#include "session/channelopener.h"
#include "session/commandprocessor.h"
#include "session/connectionmanager.h"
#include "session/viewerauthcredentials.h"
#include "session/viewerauththread.h"
#include "host_logon.h"
#include "testhost.h"

#include <QMutex>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

} // namespace

// Checks what the connection manager records, logs and signals when a logon starts and ends.
// Before each test, init builds a manager with one connection and routes its signals into a shared
// event list, so a test compares both which signals came and in what order. Some tests fill in a
// logon thread's results by hand and pass it to the manager's end handler; others start a logon
// through tryLogin and wait for its end. Cleanup waits until no worker holds a connection before
// it takes the manager and the globals down.
class TstLogonOrchestration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void endOfLogon_data();
    void endOfLogon();
    void connectionGone();
    void secondLogonRefused();
    void credentialsAndUnreachableHost();
    void connectionDeletedDuringLogon();

private:
    std::unique_ptr<TConnectionManager> fManager;
    std::unique_ptr<TTransportContextManager> fContexts;
    std::unique_ptr<xvmtest::SeamFixture> fSeam;
    xvmtest::LineLog fLog;
    // Handed to fManager in init and not deleted here; after a deletion through the manager it
    // must not be used.
    TConnection* fConnection = nullptr;
    QStringList fEvents;
    // Atomic because a channel may be opened on a worker thread while the test thread polls the
    // count.
    std::atomic<int> fCommandChannels{0};
    int fForms = 0;
};

void TstLogonOrchestration::init()
{
    fEvents.clear();
    fCommandChannels = 0;
    fForms = 0;
    GlobalViewer::Log = &fLog;
    fContexts = std::make_unique<TTransportContextManager>();
    GlobalViewer::ContextManager = fContexts.get();
    fManager = std::make_unique<TConnectionManager>();
    fConnection = new TConnection();
    fConnection->Caption = QStringLiteral("Office");
    fConnection->PeerHost = QStringLiteral("127.0.0.1");
    {
        // Listening without a port number lets the system choose a free one. The probe closes at
        // the end of the block, so a logon to that port finds no listener unless a test puts its
        // own port in.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        fConnection->Port = probe.serverPort();
    }
    fManager->addConnection(*fConnection);
    GlobalViewer::FindConnectionById = [this](const QString& id) { return fManager->holdConnectionById(id); };
    // Command channels are only counted here.
    fSeam = std::make_unique<xvmtest::SeamFixture>();
    fSeam->setChannelOpener([this](const TConnectionHold&, int mode) -> std::optional<TOpenChannel> {
        if (mode == TCommandProcessorThread::ChannelMode)
            ++fCommandChannels;
        // No channel is ever handed out, so a command gets no further than being counted.
        return std::nullopt;
    });
    // Counts the request instead of building a window, which could not exist under the guiless
    // main.
    fManager->setAuthFormFactory([this](TConnectionManager&, TViewerAuthThread&, const QString&) { ++fForms; });
    // These connections end with the manager, so the next init does not record each event twice.
    connect(fManager.get(), &TConnectionManager::connectionViewUpdated, this,
            [this](const QString&) { fEvents << "view"; });
    connect(fManager.get(), &TConnectionManager::startActionRequired, this,
            [this](const QString&, TMainAction action) { fEvents << QStringLiteral("action %1").arg(int(action)); });
    connect(fManager.get(), &TConnectionManager::authThreadFinished, this,
            [this](TViewerAuthThread*) { fEvents << "finished"; });
}

void TstLogonOrchestration::cleanup()
{
    // A worker may still hold the connection and use the manager, the contexts or the log, so all
    // holds must be gone before anything is torn down.
    QTRY_COMPARE(fManager->holdCount(), 0);
    fSeam.reset();
    // The lookup calls into fManager, so it is cleared before the manager goes.
    GlobalViewer::FindConnectionById = nullptr;
    fManager.reset();
    GlobalViewer::ContextManager = nullptr;
    fContexts.reset();
    GlobalViewer::Log = nullptr;
}

void TstLogonOrchestration::endOfLogon_data()
{
    QTest::addColumn<bool>("loggedOn");
    QTest::addColumn<bool>("reached");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("nextAction");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("events");

    // Also the events of a success without a follow-up action: the view is refreshed, then the end
    // is announced.
    const QStringList failed{"view", "finished"};
    QTest::newRow("success with action") << true << true << 0 << 1 << "0 Logon \"Office\": success"
                                         << QStringList{"view", "action 1", "finished"};
    // With -1 as the next action the logon still counts as a success, but no action event appears
    // between the other two.
    QTest::newRow("success, action -1") << true << true << 0 << -1 << "0 Logon \"Office\": success" << failed;
    QTest::newRow("canceled, unreached") << false << false << 80 << 1 << "0 Logon \"Office\": canceled" << failed;
    QTest::newRow("canceled, reached") << false << true << 80 << 1 << "0 Logon \"Office\": canceled" << failed;
    QTest::newRow("unreachable") << false << false << 10010 << 1 << "1 Logon \"Office\": host is unreachable"
                                 << failed;
    // Same status as the row above; only the reached flag differs. 10010 reads as unreachable when
    // the Host was not reached and as an invalid password when it was.
    QTest::newRow("invalid password") << false << true << 10010 << 1
                                      << "1 Logon \"Office\": failed (invalid password)" << failed;
    QTest::newRow("rejected on timeout") << false << true << 10170 << 1
                                         << "1 Logon \"Office\": failed (rejected on timeout)" << failed;
    // A status without a text of its own is logged as its number.
    QTest::newRow("status outside the table") << false << true << 12345 << 1
                                              << "1 Logon \"Office\": failed (state 12345)" << failed;
}

void TstLogonOrchestration::endOfLogon()
{
    QFETCH(bool, loggedOn);
    QFETCH(bool, reached);
    QFETCH(int, status);
    QFETCH(int, nextAction);
    QFETCH(QString, line);
    QFETCH(QStringList, events);

    TMyViewerAuthCredentials credentials;
    credentials.next_action = nextAction;
    // This thread is never started; it only carries the results set below into the handler.
    TViewerAuthThread thread(fConnection->fRuntimeId, &credentials);
    thread.fResultLoggedOn = loggedOn;
    thread.fResultHostReached = reached;
    thread.fAuth->fStatus = status;
    // Set by hand so that the check further down proves the handler clears it.
    fConnection->fLogonRunning = true;

    // The log is not emptied between rows, so only lines past this count belong to the handler;
    // with 4 lines before, mid(4) must yield exactly one.
    const int before = fLog.lines().size();
    fManager->authThreadFinishedHandler(thread);
    QCOMPARE(fEvents, events);
    QCOMPARE(fLog.lines().mid(before), QStringList{line});
    QVERIFY(!fConnection->fLogonRunning);
    QCOMPARE(fConnection->fLoggedOn, loggedOn);
    QCOMPARE(fConnection->fHostReached, reached);
    if (loggedOn)
        QTRY_COMPARE(fCommandChannels.load(), 1); // system information asked for
}

void TstLogonOrchestration::connectionGone()
{
    // No connection has this id, so the handler finds nothing to update. Even with a successful
    // result it must log nothing and refresh no view, yet still announce the end.
    TViewerAuthThread thread(QStringLiteral("{00000000-0000-0000-0000-000000000000}"), nullptr);
    thread.fResultLoggedOn = true;
    const int before = fLog.lines().size();
    fManager->authThreadFinishedHandler(thread);
    QCOMPARE(fEvents, QStringList{"finished"});
    QCOMPARE(fLog.lines().size(), before);
}

void TstLogonOrchestration::secondLogonRefused()
{
    fConnection->fLogonRunning = true;
    fManager->tryLogin(*fConnection, TMainAction::FullControl, true, true, nullptr);
    QVERIFY(fEvents.isEmpty());
    // The last flag allowed interaction, so a logon that got through would have asked for a
    // window.
    QCOMPARE(fForms, 0);
}

void TstLogonOrchestration::credentialsAndUnreachableHost()
{
    TMyViewerAuthCredentials given;
    given.password = QStringLiteral("given password");
    // The next three values contradict the arguments of tryLogin below, to show that the arguments
    // win and only the password is taken over.
    given.need_logon = false;
    given.allow_interact = true;
    given.next_action = 9;

    // Each starting value differs from the one expected later, so the checks fail if the slot
    // never runs.
    bool needLogon = false;
    bool allowInteract = true;
    int nextAction = 0;
    QString password;
    connect(fManager.get(), &TConnectionManager::authThreadFinished, this, [&](TViewerAuthThread* t) {
        needLogon = t->fAuth->fCredentials->need_logon;
        allowInteract = t->fAuth->fCredentials->allow_interact;
        nextAction = t->fAuth->fCredentials->next_action;
        password = t->fAuth->fCredentials->password;
    });

    fManager->tryLogin(*fConnection, TMainAction::FileTransfer, true, false, &given);
    QVERIFY(fConnection->fLogonRunning);
    QCOMPARE(fEvents, QStringList{"view"});
    // A second start while this one runs does nothing.
    fManager->tryLogin(*fConnection, TMainAction::FileTransfer, true, true, nullptr);
    QCOMPARE(fForms, 0);

    QTRY_COMPARE_WITH_TIMEOUT(fEvents.size(), 3, 30000);
    // One view update comes from the start, the other from the end; a failed logon leads to no
    // action.
    QCOMPARE(fEvents, (QStringList{"view", "view", "finished"}));
    QVERIFY(needLogon);
    QVERIFY(!allowInteract);
    QCOMPARE(nextAction, 3);
    QCOMPARE(password, QStringLiteral("given password"));
    QVERIFY(!fConnection->fLogonRunning);
    QVERIFY(!fConnection->fLoggedOn);
    QVERIFY(fLog.lines().contains(QStringLiteral("1 Logon \"Office\": host is unreachable")));
    QCOMPARE(fCommandChannels.load(), 0);
}


// A connection deleted while its logon runs against the test Host: the logon
// thread holds the connection across blocking steps, so the deletion must
// park it rather than free it (ASan reports a use-after-free otherwise).
void TstLogonOrchestration::connectionDeletedDuringLogon()
{
    xvmpeer::TestHost host;
    QVERIFY(host.listen());
    xvmpeer::HostLogon logon(host);
    logon.setPassword(QStringLiteral("right password"));
    logon.setStall(xvmpeer::HostLogon::Stall::AfterCredentials);
    host.start();

    fConnection->Port = host.port();
    // Copied now, because the connection cannot be asked for its id once it is deleted.
    const QString id = fConnection->fRuntimeId;
    TMyViewerAuthCredentials given;
    given.password = QStringLiteral("right password");
    fManager->tryLogin(*fConnection, TMainAction::FullControl, true, false, &given);
    QVERIFY(fConnection->fLogonRunning);

    // The Host has the credentials and now keeps the logon waiting.
    QTRY_VERIFY_WITH_TIMEOUT(logon.logonCount() == 1 && logon.logons().first().credentialKind != 0, 30000);
    // The deletion succeeds at once and the id is no longer found, although the logon is still
    // under way.
    QVERIFY(fManager->deleteConnection(id));
    QVERIFY(!fManager->getConnectionById(id));

    // Ending the Host ends the logon; it finishes on a connection that is gone.
    host.stop();
    QTRY_VERIFY_WITH_TIMEOUT(fEvents.contains(QStringLiteral("finished")), 60000);
    // The requested follow-up action must not start for a deleted connection.
    QVERIFY(!fEvents.contains(QStringLiteral("action 1")));
}

QTEST_GUILESS_MAIN(TstLogonOrchestration)
#include "tst_logonorchestration.moc"
