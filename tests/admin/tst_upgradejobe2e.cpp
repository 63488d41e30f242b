// The Host upgrade job against test Hosts in their upgrade mode, with the
// program's logons (and logon window) and command threads and the job's
// clock running 25 times faster than real time (the first probe 1.8 s after
// the delivery, the wait 12 s): one Host answers command 27 and comes back with the target build,
// another drops the command's connection and comes back with the same
// build. And a run stopped while a probe's logon is under way, whose late
// result changes nothing. And two Hosts the job settles as "Cannot connect"
// while logging on, whose logon windows end with that.

#include "upgradee2efixture.h"

#include <QApplication>
#include <QHash>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>

using xvmpeer::HostLogon;
using xvmpeer::HostUpgrade;
using HostRig = xvmtest::UpgradeHostRig;
using S = TSuState;

namespace {

constexpr int kWaitMs = xvmtest::kUpgradeWaitMs;

// The logon windows open (closed ones are deleted).
QList<TAuthForm*> logonWindows()
{
    QList<TAuthForm*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<TAuthForm*>(widget))
            windows.append(window);
    }
    return windows;
}

} // namespace

class TstUpgradeJobE2e : public QObject, private xvmtest::UpgradeE2eFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void runAgainstHosts();
    void stopWhileProbing();
    void settledHostsEndTheirLogons();
};

void TstUpgradeJobE2e::init()
{
    setUp();
}

void TstUpgradeJobE2e::cleanup()
{
    QVERIFY2(tearDown(), "a logon or command of the job is left");
}

void TstUpgradeJobE2e::runAgainstHosts()
{
    // A answers and is back after 4 s with 7.9.2.0; B drops the command's
    // connection and is back after 4 s with 7.9.1.0. Both are offline when
    // the first probe comes (1.8 s after the delivery).
    HostRig a;
    HostRig b;
    a.upgrade.setRestart(100, 4000);
    a.upgrade.setBuildAfter(70920, QStringLiteral("7.9.2.0"));
    b.upgrade.setReply(HostUpgrade::Reply::Drop);
    b.upgrade.setRestart(100, 4000);
    b.upgrade.setBuildAfter(70910, QStringLiteral("7.9.1.0"));
    for (HostRig* rig : {&a, &b}) {
        QVERIFY(rig->host.listen());
        rig->host.start();
    }
    TConnection* pcA = connectionTo(a, QStringLiteral("PC-A"));
    TConnection* pcB = connectionTo(b, QStringLiteral("PC-B"));
    QVERIFY(pcA && pcB);

    makeJob();
    fJob->start({pcA, pcB}, 70920, QString(), false);
    QCOMPARE(fJob->countState(S::LoggingIn), 2);
    QTRY_VERIFY_WITH_TIMEOUT(fJob->isFinished(), kWaitMs);

    const TSimpleUpgradeItem& itemA = *fJob->items().at(0);
    const TSimpleUpgradeItem& itemB = *fJob->items().at(1);
    QVERIFY2(itemA.state == S::Updated, qPrintable(itemA.detail + " / " + fLog.lines().join("\n")));
    QCOMPARE(itemA.newVersion, 70920);
    QVERIFY2(itemA.detail.startsWith(QStringLiteral("7.9.1.0 -> 7.9.2.0 (")), qPrintable(itemA.detail));
    QCOMPARE(itemB.state, S::NotUpdated);
    QCOMPARE(itemB.detail, QStringLiteral("Host restarted but still reports 7.9.1.0 after 5 min: see the Host log"));
    QVERIFY(itemB.wentOffline);

    // Each Host got command 27 once, and nothing but its code.
    for (HostRig* rig : {&a, &b}) {
        QCOMPARE(rig->upgrade.commandCount(), 1);
        QCOMPARE(rig->upgrade.restarts(), 1);
        QStringList upgrades;
        for (const xvmpeer::HostCommand& command : rig->commands.commands()) {
            if (command.strings.last() == QLatin1String("27")) {
                QCOMPARE(command.strings, QStringList{QStringLiteral("27")});
                QVERIFY(command.data.isEmpty());
                upgrades.append(command.strings.last());
            }
        }
        QCOMPARE(upgrades.size(), 1);
    }
    // Logged on before sending, then probed: the Hosts took several logons.
    QVERIFY(a.logon.logonCount() >= 2);
    QVERIFY(b.logon.logonCount() >= 2);

    const QStringList lines = fLog.lines().filter(QStringLiteral("Update Hosts: "));
    QCOMPARE(lines.first(), QStringLiteral("0 Update Hosts: started for 2 Host(s), target version 7.9.2.0"));
    QVERIFY(lines.contains(QStringLiteral("0 Update Hosts: PC-A (127.0.0.1): Updated. ") + itemA.detail));
    QVERIFY(lines.contains(QStringLiteral("0 Update Hosts: PC-B (127.0.0.1): Not updated. ") + itemB.detail));
    QVERIFY2(lines.last().startsWith(QStringLiteral("0 Update Hosts: finished: 1 updated, 1 failed, 0 skipped (")),
             qPrintable(lines.last()));
    const QString report = fJob->buildReport();
    QVERIFY(report.contains(QStringLiteral("\nPC-A\t\t127.0.0.1\t7.9.2.0\tUpdated\t") + itemA.detail + "\n"));
    QVERIFY(report.contains(QStringLiteral("\nPC-B\t\t127.0.0.1\t7.9.1.0\tNot updated\t") + itemB.detail + "\n"));
    QCOMPARE(fJob->failedConnectionIds(), QList<QString>{pcB->fRuntimeId});
}

void TstUpgradeJobE2e::stopWhileProbing()
{
    // The Host stays online and takes its time over logons after the
    // command: the run is stopped while a probe's logon is under way, and
    // that logon's late result changes nothing.
    HostRig rig;
    rig.upgrade.setRestart(-1, -1);
    QVERIFY(rig.host.listen());
    rig.host.start();
    TConnection* pc = connectionTo(rig, QStringLiteral("PC-C"));
    QVERIFY(pc);
    makeJob();
    QSignalSpy logons(fManager.get(), &TConnectionManager::authThreadFinished);
    fJob->start({pc}, 70920, QStringLiteral("7.9.2.0"), false);
    QTRY_COMPARE_WITH_TIMEOUT(fJob->countState(S::Waiting), 1, kWaitMs);
    rig.logon.setDelay(HostLogon::Delay::BeforeFacts, 3000);
    const qsizetype before = logons.size();
    QTRY_VERIFY_WITH_TIMEOUT(fJob->items().first()->probing, kWaitMs);
    QVERIFY(pc->fLogonRunning);

    fJob->stop();
    QVERIFY(fJob->isStopped());
    QVERIFY(!fJob->isRunning());
    QCOMPARE(fJob->items().first()->state, S::Stopped);
    const QStringList linesAtStop = fLog.lines().filter(QStringLiteral("Update Hosts: "));
    QCOMPARE(linesAtStop.last(), QStringLiteral("0 Update Hosts: finished: 0 updated, 0 failed, 0 skipped (") +
                                     TSimpleUpgradeJob::elapsedText(fJob->startTime(), fJob->endTime()) + ")");

    QTRY_VERIFY_WITH_TIMEOUT(logons.size() > before, kWaitMs);
    QCOMPARE(fJob->items().first()->state, S::Stopped);
    QCOMPARE(fJob->items().first()->detail, QStringLiteral("stopped by user"));
    QCOMPARE(fLog.lines().filter(QStringLiteral("Update Hosts: ")), linesAtStop);
}

void TstUpgradeJobE2e::settledHostsEndTheirLogons()
{
    // Nothing listens on PC-Closed's port; PC-NoPass's Host asks for a
    // password the address book does not hold, so its logon window asks the
    // person, who does not answer. Once the job has settled a Host as
    // "Cannot connect", its logon window is gone: it neither tries again nor
    // goes on asking for a Host the report has given up on.
    HostRig rig;
    QVERIFY(rig.start());
    TConnection* closed = connectionTo(rig, QStringLiteral("PC-Closed"));
    TConnection* noPass = connectionTo(rig, QStringLiteral("PC-NoPass"));
    QVERIFY(closed && noPass);
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closed->Port = probe.serverPort();
    }
    noPass->SavePass = false;
    noPass->setPassword(QString());
    QHash<QString, int> logons;
    const QObject counting; // the count ends with this test
    connect(fManager.get(), &TConnectionManager::authThreadFinished, &counting,
            [&logons](TViewerAuthThread* thread) { ++logons[thread->fConnectionId]; });

    makeJob();
    fJob->start({closed, noPass}, 70920, QString(), false);
    QCOMPARE(fJob->countState(S::LoggingIn), 2);
    const TSimpleUpgradeItem& itemClosed = *fJob->items().at(0);
    const TSimpleUpgradeItem& itemNoPass = *fJob->items().at(1);

    // The closed port: settled when the first attempt fails.
    QTRY_COMPARE_WITH_TIMEOUT(itemClosed.state, S::CannotConnect, kWaitMs);
    QCOMPARE(itemClosed.detail, QStringLiteral("Host offline, command not sent"));
    // The password: the window asks until the job gives up after its 300 s.
    QTRY_VERIFY_WITH_TIMEOUT(!logonWindows().isEmpty() && logonWindows().first()->isVisible(), kWaitMs);
    QCOMPARE(itemNoPass.state, S::LoggingIn);
    QTRY_COMPARE_WITH_TIMEOUT(itemNoPass.state, S::CannotConnect, kWaitMs);
    QCOMPARE(itemNoPass.detail, QStringLiteral("login did not complete, command not sent"));
    QVERIFY(fJob->isFinished());

    // No logon window is left and none of the two logs on any more: each
    // Host had the one logon the job started.
    QTRY_VERIFY(logonWindows().isEmpty());
    QTRY_VERIFY(!closed->fLogonRunning && !noPass->fLogonRunning);
    QCOMPARE(logons.value(closed->fRuntimeId), 1);
    QCOMPARE(logons.value(noPass->fRuntimeId), 1);
    QCOMPARE(rig.upgradeCommands(), 0);
}

QTEST_MAIN(TstUpgradeJobE2e)
#include "tst_upgradejobe2e.moc"
