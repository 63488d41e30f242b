// The upgrade wizard's progress page over a job of 5,000 Hosts whose Status
// texts all change every second (half of them sending, counting up; half
// waiting for their Host, counting down; each half spread over 250 seconds,
// so that 500 different texts are made each tick): one tick of the page
// (refreshProgress) against refilling a QTreeWidget with the same rows, the
// simple way to show them. Each case also with the list painted once after
// the tick, as the window does on screen, and once with the list sorted by
// its Status column, so that every tick moves rows.
//
// Goal: a tick well under 16 ms and at most 0.2 of the refill.
#include "benchsupport.h"

#include "admin/simpleupgradejob.h"
#include "admin/ui/simpleupgradeform.h"
#include "admin/ui/upgradeprogresspage.h"
#include "addressbook/connection.h"
#include "session/connectionmanager.h"
#include "widgets/apptheme.h"
#include "widgets/pluginpaths.h"

#include <QApplication>
#include <QHeaderView>
#include <QSet>
#include <QTreeWidget>

#include <array>
#include <cstdio>
#include <memory>

namespace {

constexpr int kHosts = 5000;
constexpr int kTicks = 21;
constexpr int kTarget = 70920;
constexpr int kSpreadSecs = 250;

struct TRig
{
    TRig()
    {
        TSimpleUpgradeJob::TEnvironment env;
        env.now = [this] { return now; };
        env.logOn = [](TConnection& c, bool) { c.fLogonRunning = true; };
        env.sendUpgradeCommand = [](const QString&, std::function<void(TCommandProcessorThread&)>) {};
        env.tickMs = 24 * 3600 * 1000;
        job = std::make_unique<TSimpleUpgradeJob>(manager, env);
        QList<TConnection*> connections;
        for (int i = 0; i < kHosts; ++i) {
            auto* c = new TConnection();
            c->fLoggedOn = i % 2 == 0;
            c->Caption = QStringLiteral("PC-%1").arg(i * 7919 % 100000, 5, 10, QLatin1Char('0'));
            c->PeerHost = QStringLiteral("10.%1.%2.%3").arg(i / 65536).arg(i / 256 % 256).arg(i % 256);
            c->last_version = 70900 + i % 10;
            manager.addConnection(*c);
            connections.append(c);
        }
        // Half the Hosts are logged on and sent the command at once; over the
        // next 250 s their commands are delivered one by one (they wait for
        // their Host, counting down), while the other half log on one by one
        // and are sent the command then (counting up).
        job->start(connections, kTarget, QStringLiteral("7.9.2.0"), true);
        for (int i = 0; i < kHosts; i += 2) {
            if (i % (kHosts / kSpreadSecs) == 0)
                now = now.addSecs(1);
            job->commandFinished(connections[i]->fRuntimeId, false, true);
            connections[i + 1]->fLogonRunning = false;
            connections[i + 1]->fLoggedOn = true;
            job->logonFinished(connections[i + 1]->fRuntimeId, true, true);
        }
        form = TSimpleUpgradeForm::open({}, true, kTarget, QStringLiteral("7.9.2.0"), job.get());
        form->resize(880, 640);
        list = form->findChild<QTreeWidget*>(QStringLiteral("progressList"));
    }
    ~TRig()
    {
        delete form;
        job.reset();
    }

    TConnectionManager manager;
    QDateTime now{QDate(2026, 12, 15), QTime(10, 0)};
    std::unique_ptr<TSimpleUpgradeJob> job;
    TSimpleUpgradeForm* form = nullptr;
    QTreeWidget* list = nullptr;
};

// The rows as the page shows them, for the reference.
using TRow = std::array<QString, 6>;

QList<TRow> rowsOf(const QTreeWidget& list)
{
    QList<TRow> rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list.topLevelItem(i);
        TRow row;
        for (int c = 0; c < 6; ++c)
            row[c] = item->text(c);
        rows.append(row);
    }
    return rows;
}

// The simple way: the list emptied and every row made again.
void refill(QTreeWidget& list, const QList<TRow>& rows, const QList<QString>& ids, const QColor& grey,
            const QColor& blue)
{
    list.setSortingEnabled(false);
    list.clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        auto* item = new QTreeWidgetItem();
        for (int c = 0; c < 6; ++c)
            item->setText(c, rows[i][c]);
        item->setData(0, Qt::UserRole, ids[i]);
        item->setForeground(1, grey);
        item->setForeground(5, grey);
        item->setForeground(4, blue);
        items.append(item);
    }
    list.addTopLevelItems(items);
    list.setSortingEnabled(true);
}

struct TCase
{
    double ours = 0;
    double reference = 0;
};

TCase measure(bool paint, int sortColumn)
{
    TRig rig;
    QTreeWidget& list = *rig.list;
    list.sortByColumn(sortColumn, Qt::AscendingOrder);
    if (paint) {
        rig.form->show();
        QCoreApplication::processEvents();
    }
    const auto painted = [&](QTreeWidget& shown) {
        if (paint)
            shown.viewport()->repaint();
    };

    // The reference's rows of each tick, taken from the page before: the
    // same texts the page shows, one second apart.
    QList<QList<TRow>> ticks;
    for (int i = 0; i <= kTicks; ++i) {
        rig.now = rig.now.addSecs(1);
        rig.form->progressPage().refreshProgress();
        ticks.append(rowsOf(list));
    }
    if (!paint && sortColumn == 0) {
        int changed = 0;
        QSet<QString> distinct;
        for (qsizetype i = 0; i < ticks[0].size(); ++i) {
            changed += ticks[0][i][4] != ticks[1][i][4] ? 1 : 0;
            distinct.insert(ticks[1][i][4]);
        }
        std::printf("upgrade-ui: %d of %d Status texts change from one tick to the next, %d different ones\n",
                    changed, int(ticks[0].size()), int(distinct.size()));
    }
    QList<QString> ids;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        ids.append(list.topLevelItem(i)->data(0, Qt::UserRole).toString());

    TCase result;
    result.ours = xvmbench::medianSeconds(
        [&] {
            rig.now = rig.now.addSecs(1);
            rig.form->progressPage().refreshProgress();
            painted(list);
        },
        kTicks);

    QTreeWidget reference;
    reference.setHeaderLabels({"Connection", "Path", "Address or ID", "Version", "Status", "Details"});
    reference.setUniformRowHeights(true);
    reference.setRootIsDecorated(false);
    reference.resize(list.size());
    reference.sortByColumn(sortColumn, Qt::AscendingOrder);
    reference.setSortingEnabled(true);
    if (paint) {
        reference.show();
        QCoreApplication::processEvents();
    }
    const QColor grey = TAppTheme::instance()->color(TAppTheme::SecondaryText);
    const QColor blue = TAppTheme::instance()->color(TAppTheme::Accent);
    int tick = 0;
    result.reference = xvmbench::medianSeconds(
        [&] {
            refill(reference, ticks[tick++ % ticks.size()], ids, grey, blue);
            painted(reference);
        },
        kTicks);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    pluginpaths::hideInstalledIconEngines();
    QApplication app(argc, argv);
    xvmbench::printMachineNote();

    const TCase plain = measure(false, 0);
    const TCase shown = measure(true, 0);
    const TCase byStatus = measure(true, 4);

    std::printf("upgrade-ui: median time of one tick, %d Hosts whose Status changes every tick\n", kHosts);
    std::printf("  %-52s %10s %10s %8s\n", "case", "tick", "refill", "share");
    const auto line = [](const char* name, const TCase& c) {
        std::printf("  %-52s %7.2f ms %7.2f ms %8.3f\n", name, c.ours * 1e3, c.reference * 1e3, c.ours / c.reference);
    };
    line("refreshProgress, sorted by Connection", plain);
    line("refreshProgress and paint, sorted by Connection", shown);
    line("refreshProgress and paint, sorted by Status", byStatus);

    std::printf("  (painting the list's visible rows is the same work for both; the goal is a tick well\n"
                "   under 16 ms and at most 0.2 of the refill)\n");
    // Ours: one tick against one refill, higher is better (5 is the goal).
    xvmbench::printRatio(QStringLiteral("upgrade-ui"), 1.0 / plain.ours, 1.0 / plain.reference,
                         QStringLiteral("ticks or refills/s, 5000 Hosts"));
    return 0;
}
