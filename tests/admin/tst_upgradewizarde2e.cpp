// The Host upgrade wizard as a person drives it, against test Hosts in their
// upgrade mode and the test web server's upgrade INI, with the program's
// logons (and logon window) and command threads and the job's clock running
// 25 times faster than real time: opened from the menu with four Hosts
// selected, Update clicked; one Host comes back with the target build, one
// never comes back, one stays online on its old build, and one whose
// version was unknown turns out to be current at its logon. The report page
// groups them; Retry runs over the two failed Hosts only, and Stop ends that
// run with the stopped report.

#include "admin/ui/simpleupgradeform.h"

#include "updateserverfixture.h"
#include "upgradee2efixture.h"
#include "upgradewizardwidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>


using xvmpeer::HostUpgrade;
using xvmpeer::WebServer;
using Form = TSimpleUpgradeForm;
using xvmtest::child;
using xvmtest::rowByCaption;
using S = TSuState;

namespace {

using HostRig = xvmtest::UpgradeHostRig;
constexpr int kWaitMs = xvmtest::kUpgradeWaitMs;

// "group: child, child" for each group row of the report, in display order.
QStringList groupsOf(QTreeWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = list->topLevelItem(i);
        QStringList children;
        for (int j = 0; j < group->childCount(); ++j)
            children.append(group->child(j)->text(0));
        out.append(group->text(0) + QStringLiteral(": ") + children.join(QStringLiteral(", ")));
    }
    return out;
}

QList<int> cardValues(Form* form, int page)
{
    // The cards are the big numbers of the page, in display order.
    QList<int> values;
    QWidget* pageWidget = form->findChild<QStackedWidget*>()->widget(page);
    for (QLabel* label : pageWidget->findChildren<QLabel*>(QStringLiteral("cardValue")))
        values.append(label->text().toInt());
    return values;
}

} // namespace

class TstUpgradeWizardE2e : public QObject,
                            private xvmtest::UpgradeE2eFixture,
                            private xvmtest::UpdateServerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void updateRetryAndStop();
};

void TstUpgradeWizardE2e::initTestCase()
{
    QVERIFY(startServer());
    fServer->setFile(QStringLiteral("/upgrade.ini"), "[general]\nversion=70920\ntext_version=7.9.2.0\n");
}

void TstUpgradeWizardE2e::cleanupTestCase()
{
    stopServer();
}

void TstUpgradeWizardE2e::init()
{
    setUp();
    makeJob();
}

void TstUpgradeWizardE2e::cleanup()
{
    delete Form::current();
    QVERIFY2(tearDown(), "a logon or command of the job is left");
}

void TstUpgradeWizardE2e::updateRetryAndStop()
{
    // Back: offline after the command, then back 4 s later with 7.9.2.0.
    HostRig back(70910, QStringLiteral("7.9.1.0"));
    back.upgrade.setRestart(100, 4000);
    back.upgrade.setBuildAfter(70920, QStringLiteral("7.9.2.0"));
    // Gone: answers the command, goes offline and never comes back.
    HostRig gone(70910, QStringLiteral("7.9.1.0"));
    gone.upgrade.setRestart(100, -1);
    // Stuck: takes the command and stays online on its old build.
    HostRig stuck(70910, QStringLiteral("7.9.1.0"));
    stuck.upgrade.setRestart(-1, -1);
    // Current: its version was never recorded; its logon tells 7.9.2.0.
    HostRig current(70920, QStringLiteral("7.9.2.0"));
    for (HostRig* rig : {&back, &gone, &stuck, &current})
        QVERIFY(rig->start());
    TConnection* pcBack = connectionTo(back, QStringLiteral("PC-Back"), 70910);
    TConnection* pcGone = connectionTo(gone, QStringLiteral("PC-Gone"), 70910);
    TConnection* pcStuck = connectionTo(stuck, QStringLiteral("PC-Stuck"), 70910);
    TConnection* pcCurrent = connectionTo(current, QStringLiteral("PC-Current"), 0);
    QVERIFY(pcBack && pcGone && pcStuck && pcCurrent);

    // Opened from the menu: the target comes from the update server.
    Form::openFromMenu({pcBack, pcGone, pcStuck, pcCurrent}, fJob.get());
    Form* form = Form::current();
    QVERIFY(form);
    QCOMPARE(form->step(), int(Form::HostsPage));
    QCOMPARE(form->targetVersion(), 70920);
    // Not reached yet: the offline filter is on so that the selection shows.
    QVERIFY(child<QCheckBox>(form, "showOffline")->isChecked());
    QVERIFY(!child<QCheckBox>(form, "showUpToDate")->isChecked());
    QCOMPARE(child<QLabel>(form, "selectedCount")->text(), QStringLiteral("Selected: 4 of 4"));

    auto* update = child<QPushButton>(form, "update");
    QTest::mouseClick(update, Qt::LeftButton);
    QCOMPARE(form->step(), int(Form::ProgressPage));
    QVERIFY(fJob->isRunning());
    auto* progress = child<QTreeWidget>(form, "progressList");
    QCOMPARE(progress->topLevelItemCount(), 4);
    QCOMPARE(child<QProgressBar>(form, "progressBar")->maximum(), 4);

    // While the Hosts restart, the waiting rows count down their time left.
    QTRY_VERIFY_WITH_TIMEOUT(rowByCaption(progress, "PC-Gone")->text(4).contains(QStringLiteral("left")), kWaitMs);
    const QString firstWait = rowByCaption(progress, "PC-Gone")->text(4);
    QTRY_VERIFY_WITH_TIMEOUT(rowByCaption(progress, "PC-Gone")->text(4) != firstWait || fJob->isFinished(), kWaitMs);

    QTRY_COMPARE_WITH_TIMEOUT(form->step(), int(Form::ReportPage), kWaitMs);
    QVERIFY2(fJob->isFinished(), qPrintable(fLog.lines().join("\n")));
    QVERIFY(fJob->reportShown());

    auto* report = child<QTreeWidget>(form, "reportList");
    QCOMPARE(groupsOf(report), (QStringList{"Needs attention (2): PC-Gone, PC-Stuck", "Skipped (1): PC-Current",
                                            "Updated (1): PC-Back"}));
    QCOMPARE(rowByCaption(report, "PC-Back")->text(3), QStringLiteral("7.9.2.0"));
    QCOMPARE(rowByCaption(report, "PC-Back")->text(4), QString::fromUtf8("\u2714  Updated"));
    QCOMPARE(rowByCaption(report, "PC-Gone")->text(4), QString::fromUtf8("\u26a0  No response"));
    QCOMPARE(rowByCaption(report, "PC-Gone")->text(5), QStringLiteral("no connection for 5 min after the command"));
    QCOMPARE(rowByCaption(report, "PC-Stuck")->text(3), QStringLiteral("7.9.1.0"));
    QCOMPARE(rowByCaption(report, "PC-Stuck")->text(4), QString::fromUtf8("\u2716  Not updated"));
    QVERIFY(rowByCaption(report, "PC-Stuck")->text(5).startsWith(QStringLiteral("Host online with 7.9.1.0 after 5 min")));
    QCOMPARE(rowByCaption(report, "PC-Current")->text(4), QString::fromUtf8("\u2013  Skipped: up to date"));
    QCOMPARE(child<QLabel>(form, "reportTitle")->text(), QStringLiteral("Update finished"));
    QCOMPARE(child<QLabel>(form, "reportCounts")->text(), QStringLiteral("3 Hosts sent, 1 skipped"));
    QVERIFY(child<QLabel>(form, "reportSummary")->text().startsWith(QStringLiteral("Update to Host version 7.9.2.0 finished at ")));
    QCOMPARE(cardValues(form, Form::ReportPage), (QList<int>{1, 1, 1, 0, 1}));
    QVERIFY(child<QLabel>(form, "noResponseHint")->isVisibleTo(form));
    // The Hosts took command 27 once each; the current one none.
    QCOMPARE(back.upgradeCommands(), 1);
    QCOMPARE(gone.upgradeCommands(), 1);
    QCOMPARE(stuck.upgradeCommands(), 1);
    QCOMPARE(current.upgradeCommands(), 0);

    // Copy report: the job's text on the clipboard.
    QTest::mouseClick(child<QPushButton>(form, "copyReport"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), fJob->buildReport());

    // Retry runs over the two failed Hosts only; the one that never came
    // back cannot be reached now, the stuck one is sent the command again.
    auto* retry = child<QPushButton>(form, "retry");
    QCOMPARE(retry->text(), QStringLiteral("Retry failed (2)"));
    QTest::mouseClick(retry, Qt::LeftButton);
    QCOMPARE(form->step(), int(Form::ProgressPage));
    QCOMPARE(progress->topLevelItemCount(), 2);
    QVERIFY(rowByCaption(progress, "PC-Gone") && rowByCaption(progress, "PC-Stuck"));
    QTRY_COMPARE_WITH_TIMEOUT(stuck.upgradeCommands(), 2, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(fJob->countState(S::CannotConnect) == 1, kWaitMs);

    // Closed while the retry runs and reopened from the menu while the
    // update server fails: the wizard opens on the running job without
    // asking the server, and the job can still be stopped.
    QPointer<Form> closed = form;
    form->close();
    QTRY_VERIFY(!closed);
    QVERIFY(fJob->isRunning());
    fServer->setAnswer(QStringLiteral("/upgrade.ini"), WebServer::Answer::NotFound);
    const int iniRequests = fServer->requestCount(QStringLiteral("/upgrade.ini"));
    Form::openFromMenu({pcBack}, fJob.get());
    form = Form::current();
    QVERIFY(form);
    QCOMPARE(form->step(), int(Form::ProgressPage));
    QCOMPARE(fServer->requestCount(QStringLiteral("/upgrade.ini")), iniRequests);
    QCOMPARE(child<QTreeWidget>(form, "progressList")->topLevelItemCount(), 2);
    report = child<QTreeWidget>(form, "reportList");
    retry = child<QPushButton>(form, "retry");

    // Stop ends the run at once: the stopped report.
    auto* stop = child<QPushButton>(form, "stop");
    QVERIFY(stop->isEnabled());
    QTest::mouseClick(stop, Qt::LeftButton);
    QCOMPARE(form->step(), int(Form::ReportPage));
    QCOMPARE(child<QLabel>(form, "reportTitle")->text(), QStringLiteral("Update stopped"));
    QCOMPARE(groupsOf(report), (QStringList{"Needs attention (2): PC-Gone, PC-Stuck", "Skipped (0): ",
                                            "Updated (0): "}));
    QCOMPARE(rowByCaption(report, "PC-Gone")->text(4), QString::fromUtf8("\u2716  Cannot connect"));
    QCOMPARE(rowByCaption(report, "PC-Stuck")->text(4), QString::fromUtf8("\u2013  Stopped"));
    QCOMPARE(retry->text(), QStringLiteral("Retry failed (1)"));
    QVERIFY(!child<QLabel>(form, "noResponseHint")->isVisibleTo(form));
    QCOMPARE(gone.upgradeCommands(), 1);

    // Closing the window leaves nothing running.
    QPointer<Form> closing = form;
    form->close();
    QTRY_VERIFY(!closing);
}

QTEST_MAIN(TstUpgradeWizardE2e)
#include "tst_upgradewizarde2e.moc"
