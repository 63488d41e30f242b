// The Host upgrade wizard over a job of its own (clock and logons moved by
// the test): the hosts page's first fill, refills, counter and right-click
// rules, the page chosen by open, the progress page counting on each
// second, the report's groups, hint and buttons, Retry of the failed Hosts
// only, Copy and Save giving the same bytes, and the warning when the update
// server cannot be read.

#include "admin/ui/simpleupgradeform.h"
#include "admin/ui/upgradehostspage.h"
#include "admin/ui/upgradeprogresspage.h"

#include "core/universallog.h"
#include "widgets/apptheme.h"

#include "seamfixture.h"
#include "upgradejobbench.h"
#include "upgradewizardwidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using S = TSuState;
using Form = TSimpleUpgradeForm;
using xvmtest::child;
using xvmtest::rowByCaption;

namespace {

constexpr int kTarget = 70920;

// The job's bench with the wizard on it; its clock stands at a time the
// report's file name shows.
class Bench : public xvmtest::UpgradeJobBench
{
public:
    Bench() { now = QDateTime(QDate(2025, 3, 5), QTime(14, 7, 30)); }
    ~Bench()
    {
        if (Form* form = Form::current())
            delete form;
    }

    TConnection* add(const QString& caption, qint32 lastVersion, bool reached = true)
    {
        TConnection* c = UpgradeJobBench::add(caption, lastVersion);
        c->fHostReached = reached;
        return c;
    }

    Form* open(const QList<TConnection*>& selection)
    {
        return Form::open(selection, selection.isEmpty(), kTarget, QString(), job.get());
    }
};

// Captions of the list's rows, checked ones marked with "*".
QStringList rowsOf(QTreeWidget* list)
{
    QMap<QString, QString> byCaption;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        byCaption.insert(row->text(0),
                         row->text(0) + (row->checkState(0) == Qt::Checked ? QStringLiteral("*") : QString()));
    }
    return byCaption.values();
}

} // namespace

class TstUpgradeForm : public QObject
{
    Q_OBJECT

private slots:
    void firstFill_data();
    void firstFill();
    void refillAndCounter();
    void contextMenu();
    void pageChosenByOpen();
    void progressCountsEachSecond();
    void reportGroupsAndRetry();
    void stoppedReport();
    void copyAndSave();
    void saveFailure();
    void unreadableIniOpensNothing();
    void reopenedWithoutUpdateServer();
    void followsTheme();
};

void TstUpgradeForm::firstFill_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<bool>("upToDate");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<QStringList>("rows");
    // Outdated checked, unknown listed unchecked, nothing else shown.
    QTest::newRow("no selection") << QStringList() << false << false << QStringList{"Old*", "Unknown"};
    // An offline and an up-to-date Host turn both boxes on; only the
    // selection is checked.
    QTest::newRow("selection") << QStringList{"Current", "Offline"} << true << true
                               << QStringList{"Current*", "Offline*", "Old", "Unknown"};
    QTest::newRow("one outdated") << QStringList{"Old"} << false << false << QStringList{"Old*", "Unknown"};
}

void TstUpgradeForm::firstFill()
{
    QFETCH(QStringList, selection);
    QFETCH(bool, upToDate);
    QFETCH(bool, offline);
    QFETCH(QStringList, rows);

    Bench b;
    QMap<QString, TConnection*> hosts{{"Old", b.add("Old", 70900)},
                                      {"Current", b.add("Current", kTarget)},
                                      {"Unknown", b.add("Unknown", 0)},
                                      {"Offline", b.add("Offline", 70900, false)}};
    QList<TConnection*> chosen;
    for (const QString& caption : selection)
        chosen.append(hosts.value(caption));
    Form* form = b.open(chosen);
    QCOMPARE(form->step(), int(Form::HostsPage));
    QCOMPARE(child<QCheckBox>(form, "showUpToDate")->isChecked(), upToDate);
    QCOMPARE(child<QCheckBox>(form, "showOffline")->isChecked(), offline);
    QCOMPARE(rowsOf(child<QTreeWidget>(form, "hostsList")), rows);
    QVERIFY(child<QPushButton>(form, "update")->isEnabled());
}

void TstUpgradeForm::refillAndCounter()
{
    Bench b;
    b.add("Old", 70900);
    b.add("Old offline", 70900, false);
    Form* form = b.open({});
    auto* list = child<QTreeWidget>(form, "hostsList");
    auto* offline = child<QCheckBox>(form, "showOffline");
    auto* counter = child<QLabel>(form, "selectedCount");
    auto* update = child<QPushButton>(form, "update");
    QCOMPARE(counter->text(), QStringLiteral("Selected: 1 of 1"));

    // Shown again, the offline Host comes back unchecked; the marks of the
    // listed rows stay.
    offline->setChecked(true);
    QCOMPARE(rowsOf(list), (QStringList{"Old*", "Old offline"}));
    rowByCaption(list, "Old offline")->setCheckState(0, Qt::Checked);
    QCOMPARE(counter->text(), QStringLiteral("Selected: 2 of 2"));
    offline->setChecked(false);
    offline->setChecked(true);
    QCOMPARE(rowsOf(list), (QStringList{"Old*", "Old offline"}));

    form->hostsPage().setAllChecks(false);
    QCOMPARE(counter->text(), QStringLiteral("Selected: 0 of 2"));
    QVERIFY(!update->isEnabled());
    form->hostsPage().setAllChecks(true);
    QCOMPARE(counter->text(), QStringLiteral("Selected: 2 of 2"));
    QVERIFY(update->isEnabled());
}

void TstUpgradeForm::contextMenu()
{
    Bench b;
    b.add("A", 70900);
    b.add("B", 70900);
    b.add("C", 70900);
    Form* form = b.open({});
    auto* list = child<QTreeWidget>(form, "hostsList");
    QTRY_VERIFY(form->isVisible());
    auto chooseInMenu = [](int index) {
        QTimer::singleShot(0, [index] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menu->setActiveAction(menu->actions().at(index));
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
    };
    auto posOf = [list](const QString& caption) {
        return list->visualItemRect(rowByCaption(list, caption)).center();
    };

    // A right click on an unselected row selects only that row; "Uncheck
    // selected" unchecks only it.
    rowByCaption(list, "A")->setSelected(true);
    chooseInMenu(1);
    form->hostsPage().onHostsContextMenu(posOf("B"));
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->selectedItems().first()->text(0), QStringLiteral("B"));
    QCOMPARE(rowsOf(list), (QStringList{"A*", "B", "C*"}));

    // On empty space the selection stays.
    chooseInMenu(0);
    form->hostsPage().onHostsContextMenu(QPoint(5, list->viewport()->height() - 2));
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(rowsOf(list), (QStringList{"A*", "B*", "C*"}));

    // Without a selection no menu opens.
    list->clearSelection();
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
        if (auto* menu = QApplication::activePopupWidget()) {
            opened = true;
            menu->close();
        }
    });
    form->hostsPage().onHostsContextMenu(QPoint(5, list->viewport()->height() - 2));
    QCoreApplication::processEvents();
    QVERIFY(!opened);
}

void TstUpgradeForm::pageChosenByOpen()
{
    Bench b;
    TConnection* pc = b.add("PC", 70900);
    pc->fLoggedOn = true;
    Form* form = b.open({});
    child<QPushButton>(form, "update")->click();
    QCOMPARE(form->step(), int(Form::ProgressPage));
    QVERIFY(b.job->isRunning());

    // Closing leaves the job running; open shows the progress page.
    QPointer<Form> closed = form;
    form->close();
    QTRY_VERIFY(!closed);
    QVERIFY(b.job->isRunning());
    form = b.open({pc});
    QCOMPARE(form->step(), int(Form::ProgressPage));
    QCOMPARE(child<QTreeWidget>(form, "progressList")->topLevelItemCount(), 1);

    // Finished while closed: the report once, then the hosts page.
    form->close();
    QTRY_VERIFY(!Form::current());
    b.job->stop();
    form = b.open({});
    QCOMPARE(form->step(), int(Form::ReportPage));
    QVERIFY(b.job->reportShown());
    form->close();
    QTRY_VERIFY(!Form::current());
    form = b.open({});
    QCOMPARE(form->step(), int(Form::HostsPage));

    // A job that ends while the progress page is shown switches to the
    // report.
    form->hostsPage().fillHosts();
    child<QPushButton>(form, "update")->click();
    QCOMPARE(form->step(), int(Form::ProgressPage));
    b.job->stop();
    QCOMPARE(form->step(), int(Form::ReportPage));
}

void TstUpgradeForm::progressCountsEachSecond()
{
    Bench b;
    TConnection* sending = b.add("Sending", 70900);
    sending->fLoggedOn = true;
    TConnection* waiting = b.add("Waiting", 70900);
    waiting->fLoggedOn = true;
    b.add("Queued", 70900); // its logon never ends
    Form* form = b.open({});
    child<QPushButton>(form, "update")->click();
    b.finishCommand(*waiting);
    auto* list = child<QTreeWidget>(form, "progressList");
    auto* bar = child<QProgressBar>(form, "progressBar");

    b.now = b.now.addSecs(7);
    form->progressPage().refreshProgress();
    QCOMPARE(rowByCaption(list, "Sending")->text(4), QString::fromUtf8("\u21bb  Sending... 0:07"));
    QCOMPARE(rowByCaption(list, "Waiting")->text(4), QString::fromUtf8("\u21bb  Waiting for Host... 4:53 left"));
    QCOMPARE(rowByCaption(list, "Queued")->text(4), QString::fromUtf8("\u21bb  Logging in..."));
    QCOMPARE(bar->maximum(), 3);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(child<QLabel>(form, "progressText")->text(), QStringLiteral("0 of 3 Hosts done, 0:07 elapsed"));

    // The UI timer counts on without a change of the job.
    b.now = b.now.addSecs(1);
    QTRY_COMPARE_WITH_TIMEOUT(rowByCaption(list, "Sending")->text(4), QString::fromUtf8("\u21bb  Sending... 0:08"),
                              5000);

    // The wait runs down to 0:00 and stays there.
    b.now = b.now.addSecs(400);
    form->progressPage().refreshProgress();
    QCOMPARE(rowByCaption(list, "Waiting")->text(4), QString::fromUtf8("\u21bb  Waiting for Host... 0:00 left"));

    // Sorted by Status, the rows follow their changing texts.
    list->sortByColumn(4, Qt::AscendingOrder);
    b.finishCommand(*sending);
    QStringList order;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        order.append(list->topLevelItem(i)->text(0) + QLatin1Char(' ') + list->topLevelItem(i)->text(4));
    QCOMPARE(order, (QStringList{QString::fromUtf8("Queued \u21bb  Logging in..."),
                                 QString::fromUtf8("Waiting \u21bb  Waiting for Host... 0:00 left"),
                                 QString::fromUtf8("Sending \u21bb  Waiting for Host... 5:00 left")}));

    // A single Host: the bar's range stays at least 1.
    Bench one;
    TConnection* pc = one.add("PC", kTarget);
    Form* single = one.open({pc});
    child<QPushButton>(single, "update")->click();
    QCOMPARE(child<QProgressBar>(single, "progressBar")->maximum(), 1);
}

void TstUpgradeForm::reportGroupsAndRetry()
{
    Bench b;
    TConnection* updated = b.add("Updated", 70900);
    TConnection* notUpdated = b.add("Not updated", 70900);
    TConnection* noResponse = b.add("No response", 70900);
    TConnection* cannot = b.add("Cannot connect", 70900);
    b.add("Current", kTarget);
    for (TConnection* c : {updated, notUpdated, noResponse})
        c->fLoggedOn = true;
    Form* form = b.open({});
    form->hostsPage().setAllChecks(true);
    child<QCheckBox>(form, "showUpToDate")->setChecked(true);
    rowByCaption(child<QTreeWidget>(form, "hostsList"), "Current")->setCheckState(0, Qt::Checked);
    // Skipped as up to date: the job is not told to include them.
    child<QCheckBox>(form, "showUpToDate")->blockSignals(true);
    child<QCheckBox>(form, "showUpToDate")->setChecked(false);
    child<QPushButton>(form, "update")->click();
    QCOMPARE(form->step(), int(Form::ProgressPage));

    for (TConnection* c : {updated, notUpdated, noResponse})
        b.finishCommand(*c);
    b.advance(1); // Cannot connect logs on
    b.finishLogon(*cannot, false, false);
    b.advance(50); // probes of the waiting ones
    b.finishLogon(*updated, true, true, kTarget);
    b.finishLogon(*noResponse, false, false);
    b.finishLogon(*notUpdated, true, true, 70900);
    b.advance(260);
    QVERIFY(!b.job->isRunning());
    QCOMPARE(form->step(), int(Form::ReportPage));

    auto* report = child<QTreeWidget>(form, "reportList");
    QCOMPARE(report->topLevelItemCount(), 3);
    QCOMPARE(report->topLevelItem(0)->text(0), QStringLiteral("Needs attention (3)"));
    QCOMPARE(report->topLevelItem(1)->text(0), QStringLiteral("Skipped (1)"));
    QCOMPARE(report->topLevelItem(2)->text(0), QStringLiteral("Updated (1)"));
    QCOMPARE(rowByCaption(report, "No response")->text(4), QString::fromUtf8("\u26a0  No response"));
    QCOMPARE(rowByCaption(report, "Updated")->text(3), QStringLiteral("7.9.2.0"));
    QCOMPARE(child<QLabel>(form, "reportTitle")->text(), QStringLiteral("Update finished"));
    QCOMPARE(child<QLabel>(form, "reportCounts")->text(), QStringLiteral("4 Hosts sent, 1 skipped"));
    QVERIFY(child<QLabel>(form, "noResponseHint")->isVisibleTo(form));
    auto* retry = child<QPushButton>(form, "retry");
    QCOMPARE(retry->text(), QStringLiteral("Retry failed (3)"));
    QVERIFY(retry->isEnabled());

    // Retry runs over the failed Hosts only, up-to-date ones included.
    retry->click();
    QCOMPARE(form->step(), int(Form::ProgressPage));
    QVERIFY(b.job->isRunning());
    QVERIFY(b.job->includeUpToDate());
    QStringList again;
    for (const TSimpleUpgradeItem* item : b.job->items())
        again.append(item->caption);
    again.sort();
    QCOMPARE(again, (QStringList{"Cannot connect", "No response", "Not updated"}));
}

void TstUpgradeForm::stoppedReport()
{
    Bench b;
    b.add("A", 70900);
    b.add("B", 70900);
    Form* form = b.open({});
    child<QPushButton>(form, "update")->click();
    child<QPushButton>(form, "stop")->click();
    QCOMPARE(form->step(), int(Form::ReportPage));
    QCOMPARE(child<QLabel>(form, "reportTitle")->text(), QStringLiteral("Update stopped"));
    QVERIFY(child<QLabel>(form, "reportSummary")->text().startsWith(QStringLiteral("Update to Host version 7.9.2.0 stopped at 14:07:30")));
    auto* report = child<QTreeWidget>(form, "reportList");
    QCOMPARE(report->topLevelItem(0)->text(0), QStringLiteral("Needs attention (2)"));
    QCOMPARE(report->topLevelItem(1)->text(0), QStringLiteral("Skipped (0)"));
    QCOMPARE(report->topLevelItem(2)->text(0), QStringLiteral("Updated (0)"));
    QCOMPARE(rowByCaption(report, "A")->text(4), QString::fromUtf8("\u2013  Stopped"));
    QVERIFY(!child<QLabel>(form, "noResponseHint")->isVisibleTo(form));
    QCOMPARE(child<QPushButton>(form, "retry")->text(), QStringLiteral("Retry failed (0)"));
    QVERIFY(!child<QPushButton>(form, "retry")->isEnabled());
    QVERIFY(!child<QPushButton>(form, "selectInBook")->isEnabled());

    // "Update more Hosts..." goes back to the hosts page.
    child<QPushButton>(form, "newUpgrade")->click();
    QCOMPARE(form->step(), int(Form::HostsPage));
}

void TstUpgradeForm::copyAndSave()
{
    xvmtest::SeamFixture seam;
    QTemporaryDir dir;
    Bench b;
    b.add("PC \u00e9", 70900);
    Form* form = b.open({});
    child<QPushButton>(form, "update")->click();
    b.job->stop();

    child<QPushButton>(form, "copyReport")->click();
    const QByteArray copied = QApplication::clipboard()->text().toUtf8();
    QVERIFY(copied.contains("PC \xc3\xa9"));

    const QString path = dir.filePath(QStringLiteral("report.txt"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(10000, 'x'));
    }
    QString proposed;
    seam.answerNext([&](const UiSeam::TQuestion& q) {
        proposed = q.text;
        UiSeam::TAnswer answer;
        answer.paths = QStringList{path};
        return answer;
    });
    child<QPushButton>(form, "saveReport")->click();
    QCOMPARE(proposed, QStringLiteral("hosts-update-2025-03-05_14-07.txt"));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QCOMPARE(bytes, copied);
    QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));
    QVERIFY(seam.asked().size() == 1);
}

void TstUpgradeForm::saveFailure()
{
    xvmtest::SeamFixture seam;
    Bench b;
    b.add("PC", 70900);
    Form* form = b.open({});
    child<QPushButton>(form, "update")->click();
    b.job->stop();
    seam.answerNextFiles({QStringLiteral("/nonexistent-folder/report.txt")});
    seam.answerNext(QMessageBox::Ok);
    child<QPushButton>(form, "saveReport")->click();
    const auto asked = seam.asked();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[1].title, QStringLiteral("Warning"));
    QVERIFY(!asked[1].text.isEmpty());
    QCOMPARE(form->step(), int(Form::ReportPage));
}

void TstUpgradeForm::unreadableIniOpensNothing()
{
    // The update server is a closed loopback port for every test.
    xvmtest::SeamFixture seam;
    Bench b;
    seam.answerNext(QMessageBox::Ok);
    Form::openFromMenu({}, b.job.get());
    QVERIFY(!Form::current());
    const auto asked = seam.asked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].text, QStringLiteral("Unable to check the current Host version. Check the Internet connection and try again."));
}

void TstUpgradeForm::reopenedWithoutUpdateServer()
{
    // The update server is unreachable (a closed loopback port) while a job
    // runs or its report is unseen: the menu still opens the wizard on the
    // job, without asking the server, so the job can be watched and stopped.
    xvmtest::SeamFixture seam;
    Bench b;
    TConnection* pc = b.add("PC", 70900);
    pc->fLoggedOn = true;
    Form* form = b.open({});
    child<QPushButton>(form, "update")->click();
    QVERIFY(b.job->isRunning());
    QPointer<Form> closed = form;
    form->close();
    QTRY_VERIFY(!closed);

    Form::openFromMenu({pc}, b.job.get());
    form = Form::current();
    QVERIFY(form);
    QCOMPARE(form->step(), int(Form::ProgressPage));
    QVERIFY(seam.asked().isEmpty());
    auto* stop = child<QPushButton>(form, "stop");
    QVERIFY(stop->isEnabled());
    stop->click();
    QVERIFY(!b.job->isRunning());
    QCOMPARE(form->step(), int(Form::ReportPage));

    // Finished while closed and not seen yet: the report, once.
    form->close();
    QTRY_VERIFY(!Form::current());
    b.job->setReportShown(false);
    Form::openFromMenu({}, b.job.get());
    form = Form::current();
    QVERIFY(form);
    QCOMPARE(form->step(), int(Form::ReportPage));
    QVERIFY(seam.asked().isEmpty());
    // The job's target stays the wizard's for the next Hosts.
    QCOMPARE(form->targetVersion(), kTarget);

    // Seen: a new upgrade needs the server again.
    form->close();
    QTRY_VERIFY(!Form::current());
    seam.answerNext(QMessageBox::Ok);
    Form::openFromMenu({}, b.job.get());
    QVERIFY(!Form::current());
    QCOMPARE(seam.asked().size(), 1);
}

void TstUpgradeForm::followsTheme()
{
    // Grey and coloured texts of every page take the colours of the new
    // state when the theme changes between light and dark.
    TAppTheme::init(TAppTheme::Light);
    TAppTheme* theme = TAppTheme::instance();
    theme->setMode(TAppTheme::Light);
    QTRY_VERIFY(!theme->isDark());
    Bench b;
    TConnection* pc = b.add("PC", 70900);
    pc->fLoggedOn = true;
    Form* form = b.open({});
    QTreeWidget* hosts = child<QTreeWidget>(form, "hostsList");
    child<QPushButton>(form, "update")->click();
    auto* progress = child<QTreeWidget>(form, "progressList");
    auto* counter = child<QLabel>(form, "progressText");
    const QColor lightGrey = theme->color(TAppTheme::SecondaryText);
    const QColor lightBlue = theme->color(TAppTheme::Accent);
    QCOMPARE(progress->topLevelItem(0)->foreground(1).color(), lightGrey);
    QCOMPARE(progress->topLevelItem(0)->foreground(4).color(), lightBlue);

    QSignalSpy changed(theme, &TAppTheme::changed);
    theme->setMode(TAppTheme::Dark);
    QTRY_COMPARE(changed.count(), 1);
    const QColor darkGrey = theme->color(TAppTheme::SecondaryText);
    QVERIFY(darkGrey != lightGrey);
    QCOMPARE(progress->topLevelItem(0)->foreground(1).color(), darkGrey);
    QCOMPARE(progress->topLevelItem(0)->foreground(4).color(), theme->color(TAppTheme::Accent));
    QCOMPARE(hosts->topLevelItem(0)->foreground(6).color(), darkGrey);
    // The colour each label draws its letters with.
    const auto ink = [](QLabel* label) { return label->palette().color(QPalette::Active, label->foregroundRole()); };
    QCOMPARE(ink(counter), darkGrey);
    const QList<QLabel*> cards = form->findChildren<QLabel*>(QStringLiteral("cardValue"));
    QCOMPARE(cards.size(), 10);
    QCOMPARE(ink(cards.first()), theme->color(TAppTheme::Success));
    QCOMPARE(ink(cards[3]), theme->color(TAppTheme::Error));

    theme->setMode(TAppTheme::Light);
    QTRY_COMPARE(changed.count(), 2);
    QCOMPARE(progress->topLevelItem(0)->foreground(1).color(), lightGrey);
}

QTEST_MAIN(TstUpgradeForm)
#include "tst_upgradeform.moc"
