// The main window's keep-alive and system-information passes against the
// test Host, with the clock moved by the test: answered keep-alives reset the
// count, a Host that stops answering is taken as logged off after three
// misses, and the system information is asked for at its period.

#include "app/connectionpolling.h"
#include "app/mainwindow.h"
#include "addressbook/connection.h"
#include "core/globalviewer.h"
#include "core/version.h"
#include "session/commandprocessor.h"
#include "session/connectionmanager.h"

#include "channelsupport.h"
#include "host_commands.h"
#include "mockclock.h"
#include "shellfixture.h"
#include "tempconfigdir.h"
#include "testhost.h"

#include <QSignalSpy>
#include <QTest>

using xvmpeer::HostCommandChannel;

class TstShellPolling : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void passesAtTheirPeriods();
    void answeredKeepAlivesKeepTheLogon();
    void silentHostIsLoggedOff_data();
    void silentHostIsLoggedOff();
    void systemInformationAtItsPeriod();

private:
    // Moves the clock to `tick` and runs the window's tick.
    void tickAt(qint64 tick);
    // Runs one keep-alive pass: the clock moves on by one period and a bit.
    void keepAlivePass();
    qint32 missed();
    bool loggedOn();

    std::unique_ptr<xvmtest::TempConfigDir> fDir;
    std::unique_ptr<xvmtest::MockClock> fClock;
    std::unique_ptr<xvmtest::Session> fSession;
    std::unique_ptr<xvmpeer::TestHost> fHost;
    std::unique_ptr<HostCommandChannel> fCommands;
    std::unique_ptr<MainWindow> fWindow;
    TConnection* fConnection = nullptr;
    qint64 fTick = 0;
    int fStarted = 0;
    int fFinished = 0;
};

void TstShellPolling::init()
{
    fDir = std::make_unique<xvmtest::TempConfigDir>();
    fClock = std::make_unique<xvmtest::MockClock>();
    fTick = fClock->tickCount();
    fSession = std::make_unique<xvmtest::Session>();
    fHost = std::make_unique<xvmpeer::TestHost>();
    QVERIFY(fHost->listen());
    fCommands = std::make_unique<HostCommandChannel>(fSession->key);
    fCommands->install(*fHost);
    fHost->start();

    QVERIFY(xvmtest::writeBookFile(xvmtest::generalBookPath(fDir->path()), TAddressBook::GeneralAddressBookId, 1,
                                   QStringLiteral("127.0.0.1"), fHost->port()));
    fWindow = std::make_unique<MainWindow>();
    // The real command threads, counted so that each test waits for its own.
    fStarted = fFinished = 0;
    fWindow->setCommandSender([this](const QString& id, TCommandCode code) {
        ++fStarted;
        TCommandProcessorThread::sendMessage(id, code, QString(), QString(), QString(), QString(), nullptr, nullptr,
                                             [this](TCommandProcessorThread&) { ++fFinished; });
    });
    const QList<TConnection*> all = GlobalViewer::ConnectionManager->allConnections();
    QCOMPARE(all.size(), 1);
    fConnection = all[0];
    // Logged on as a logon would leave it.
    fConnection->fSessionKeyHandle = fSession->handle;
    fConnection->fHostVersion->version = 70910;
    fConnection->fHostVersion->protocol_version = 8;
    fConnection->fHostReached = true;
    fConnection->fLoggedOn = true;
    fHost->addSession(fConnection->fRuntimeId, fSession->key);
}

void TstShellPolling::cleanup()
{
    // A Host that stalls lets its command threads go when it stops.
    fHost->stop();
    QTRY_COMPARE_WITH_TIMEOUT(fFinished, fStarted, 30000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fWindow.reset();
    fConnection = nullptr;
    fHost->stop();
    fHost.reset();
    fCommands.reset();
    fSession.reset();
    fClock.reset();
    fDir.reset();
}

void TstShellPolling::tickAt(qint64 tick)
{
    fClock->advance(tick - fTick);
    fTick = tick;
    fWindow->timerProcessorHandler();
}

void TstShellPolling::keepAlivePass()
{
    tickAt(fWindow->polling().fLastKeepAliveTick + TConnectionPolling::KeepAlivePeriodMs + 1);
}

qint32 TstShellPolling::missed()
{
    TMyXmlLocker locker(fConnection);
    return fConnection->fMissedKeepAlives;
}

bool TstShellPolling::loggedOn()
{
    TMyXmlLocker locker(fConnection);
    return fConnection->fLoggedOn;
}

void TstShellPolling::passesAtTheirPeriods()
{
    TConnectionPolling polling;
    // Both marks start at 0: the first pass runs on the first tick after
    // the period, not on the tick exactly at it.
    QVERIFY(!polling.due(60000).keepAlive);
    TConnectionPolling::TDue due = polling.due(60001);
    QVERIFY(due.keepAlive && !due.systemInformation);
    QVERIFY(!polling.due(120001).keepAlive);
    QVERIFY(polling.due(120002).keepAlive);
    due = polling.due(300000);
    QVERIFY(due.keepAlive && !due.systemInformation);
    due = polling.due(300001);
    QVERIFY(due.systemInformation && !due.keepAlive);
    QCOMPARE(polling.fLastKeepAliveTick, 300000);
    QCOMPARE(polling.fLastSystemInfoTick, 300001);
}

void TstShellPolling::answeredKeepAlivesKeepTheLogon()
{
    // Below the period nothing is sent.
    tickAt(60000);
    QCOMPARE(missed(), 0);

    for (int pass = 1; pass <= 3; ++pass) {
        keepAlivePass();
        // The count goes up with the keep-alive and back to 0 with the answer.
        QTRY_COMPARE_WITH_TIMEOUT(fCommands->commands().size(), pass, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(missed(), 0, 20000);
        QVERIFY(loggedOn());
    }
    for (const xvmpeer::HostCommand& command : fCommands->commands())
        QCOMPARE(command.strings, QStringList{"5"});
}

void TstShellPolling::silentHostIsLoggedOff_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::newRow("closes the channel") << int(HostCommandChannel::Behaviour::Drop);
    QTest::newRow("answers nothing") << int(HostCommandChannel::Behaviour::Stall);
}

void TstShellPolling::silentHostIsLoggedOff()
{
    QFETCH(int, behaviour);
    fCommands->setBehaviour(HostCommandChannel::Behaviour(behaviour));
    QSignalSpy redraws(GlobalViewer::ConnectionManager, &TConnectionManager::connectionViewUpdated);

    for (int pass = 1; pass <= 3; ++pass) {
        keepAlivePass();
        QCOMPARE(missed(), pass);
        QVERIFY(loggedOn());
        QTRY_COMPARE_WITH_TIMEOUT(fCommands->commands().size(), pass, 20000);
    }
    QVERIFY(redraws.isEmpty());

    // The fourth pass takes the connection as logged off, redraws its row
    // and sends nothing: a keep-alive would have raised the count.
    keepAlivePass();
    QVERIFY(!loggedOn());
    QCOMPARE(missed(), 0);
    QCOMPARE(redraws.size(), 1);
    QCOMPARE(redraws[0][0].toString(), fConnection->fRuntimeId);
    keepAlivePass();
    QCOMPARE(missed(), 0);
    QCOMPARE(fStarted, 3);
}

void TstShellPolling::systemInformationAtItsPeriod()
{
    TSystemInformation info;
    info.current_user_name = QStringLiteral("night shift");
    QByteArray document;
    QVERIFY(info.serialize(document));
    fCommands->setSystemInformation(document);

    // Keep-alives every minute; the system information only after five.
    for (int pass = 1; pass <= 4; ++pass) {
        keepAlivePass();
        QTRY_COMPARE_WITH_TIMEOUT(fCommands->commands().size(), pass, 20000);
    }
    QVERIFY(fConnection->fSystemInformation.current_user_name.isEmpty());
    QSignalSpy redraws(GlobalViewer::ConnectionManager, &TConnectionManager::connectionViewUpdated);
    tickAt(300001);
    QTRY_COMPARE_WITH_TIMEOUT(fCommands->commands().size(), 5, 20000);
    QStringList codes;
    for (const xvmpeer::HostCommand& command : fCommands->commands())
        codes.append(command.strings.last());
    QCOMPARE(codes, (QStringList{"5", "5", "5", "5", "26"}));
    QTRY_COMPARE_WITH_TIMEOUT(fConnection->fSystemInformation.current_user_name, QStringLiteral("night shift"), 20000);
    QTRY_VERIFY(!redraws.isEmpty());

    // A connection that is not logged on is asked nothing.
    fConnection->fLoggedOn = false;
    const int started = fStarted;
    tickAt(600002);
    QCOMPARE(fStarted, started);
}

QTEST_MAIN(TstShellPolling)
#include "tst_shellpolling.moc"
