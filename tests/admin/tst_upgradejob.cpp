// The Host upgrade job with a clock of its own and fake logons and commands:
// every transition of an item by table, the time limits at their edges, the
// bound on outstanding probes, stop and late results, the log lines, the
// report text, and the class-level texts.

#include "addressbook/group.h"

#include "upgradejobbench.h"

#include <QSignalSpy>

using S = TSuState;

namespace {

const QString kAddress = QStringLiteral("10.0.0.7"); // of every connection the bench adds

// The bench with the job's own steps the tables use.
class Bench : public xvmtest::UpgradeJobBench
{
public:
    // An empty text leaves the job to make the target's text from the build, so the defaults aim
    // at 7.9.2.0. Up-to-date Hosts are skipped unless the last argument is true.
    void start(const QList<TConnection*>& list, int target = 70920, const QString& text = QString(),
               bool includeUpToDate = false)
    {
        job->start(list, target, text, includeUpToDate);
    }

    // An item that waits for its Host: logged on, command answered.
    void toWaiting(TConnection& c)
    {
        // Set before the start so that the job sends the command at once without a logon.
        // bench.logons then holds nothing but probes, and tests can count them from 0.
        c.fLoggedOn = true;
        start({&c});
        // The two flags are whether the connection was lost and whether the command was written.
        // The wait is timed from this call, so the bench's clock now is its start.
        finishCommand(c, false, true);
    }

    // The check returns from this helper only, not from the test that called it. A caller that
    // needs the connection's id later copies it before the removal.
    void removeFromBooks(TConnection& c) { QVERIFY(manager.deleteConnection(c.fRuntimeId)); }

    // The index must be within the job's list, so this can be used only after a start that made an
    // item.
    TSimpleUpgradeItem& item(int i = 0) { return *job->items().at(i); }
    int logonsOf(const TConnection& c) const
    {
        int n = 0;
        for (const auto& l : logons)
            n += l.first == c.fRuntimeId ? 1 : 0;
        return n;
    }
    // Picks the lines about one item by its caption and address, leaving out the lines on the
    // start and end of a run. It finds something only for a connection called PC-12 at the bench's
    // usual address.
    QStringList finalLines()
    {
        QStringList lines = log.lines().filter(QStringLiteral("Update Hosts: PC-12 (10.0.0.7): "));
        return lines;
    }
};

using Script = std::function<void(Bench& bench, TConnection& c)>;

} // namespace

// Lets a table column hold a function, so that a row can carry its own steps.
Q_DECLARE_METATYPE(Script)

class TstUpgradeJob : public QObject
{
    Q_OBJECT

private slots:
    void transitions_data();
    void transitions();
    void startFillsItems();
    void startEdgeCases();
    void timeLimitsAtTheirEdges();
    void probesOutstandingAtMostTen();
    void outstandingProbeForgotten();
    void noTargetNeedsAHigherBuild();
    void stopIgnoresLateResults();
    void settledItemEndsItsLogon_data();
    void settledItemEndsItsLogon();
    void logLinesOfARun();
    void report();
    void failedConnectionIds();
    void versionTexts_data();
    void versionTexts();
    void elapsedTexts_data();
    void elapsedTexts();
    void stateClasses();
};

// Each row drives a fresh bench with one connection, PC-12, to the state named after the arrow in
// the row's title. The last column says whether the item has settled, which is when its log line
// is due. The numbers in the titles are the values of TSuState.
void TstUpgradeJob::transitions_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("logged");

    const auto startIt = [](Bench& b, TConnection& c) { b.start({&c}); };
    const QString connecting = QStringLiteral("connecting; the Host downloads the package while the command runs");
    const QString offline = QStringLiteral("Host went offline (installing)");

    // From 0 (inside start)
    QTest::newRow("0: connection gone -> 10") << Script([](Bench& b, TConnection& c) {
        b.removeFromBooks(c);
        // A connection no longer in the books still gets an item, which settles inside start() and
        // writes its line like any other.
        b.start({&c});
    }) << int(S::Stopped) << "connection removed from the address book" << true;
    QTest::newRow("0: Agent -> 1") << Script([](Bench& b, TConnection& c) {
        c.fHostVersion = std::make_unique<TVersion>();
        c.fHostVersion->is_agent = true;
        // This mark makes the Agent flag count. The next row leaves it out, and there the job logs
        // in first instead of skipping the Host.
        c.fHostVersion->fFilled = true;
        b.start({&c});
    }) << int(S::SkippedAgent) << "Agents are updated by downloading a new file" << true;
    QTest::newRow("0: Agent flag of a record never read -> 3") << Script([](Bench& b, TConnection& c) {
        c.fHostVersion = std::make_unique<TVersion>();
        c.fHostVersion->is_agent = true;
        b.start({&c});
    }) << int(S::LoggingIn) << "logging in to send the command" << false;
    QTest::newRow("0: up to date -> 2") << Script([](Bench& b, TConnection& c) {
        c.last_version = 70920;
        c.last_text_version = QStringLiteral("7.9.2.0 (beta)");
        b.start({&c});
    }) << int(S::SkippedUpToDate) << "already 7.9.2.0 (beta)" << true;
    QTest::newRow("0: up to date, included -> 3") << Script([](Bench& b, TConnection& c) {
        c.last_version = 70920;
        // Including up-to-date Hosts turns off the skip of the row above, with the same build and
        // target.
        b.start({&c}, 70920, QString(), true);
    }) << int(S::LoggingIn) << "logging in to send the command" << false;
    QTest::newRow("0: no recorded version -> 3") << Script([](Bench& b, TConnection& c) {
        // Build 0 means unknown and must not be taken as up to date, so the job logs in to find
        // out.
        c.last_version = 0;
        b.start({&c});
    }) << int(S::LoggingIn) << "logging in to send the command" << false;
    QTest::newRow("0: logged on -> 4") << Script([](Bench& b, TConnection& c) {
        c.fLoggedOn = true;
        b.start({&c});
        // The command goes out within start() itself, with no tick needed and no logon asked for.
        QCOMPARE(b.commands.size(), 1);
        QVERIFY(b.logons.isEmpty());
    }) << int(S::Sending) << connecting << false;
    QTest::newRow("0: not logged on -> 3") << Script([](Bench& b, TConnection& c) {
        b.start({&c});
        // The true in the pair belongs to the job's logon before sending. Probes during the wait
        // are recorded with false, as timeLimitsAtTheirEdges() shows.
        QCOMPARE(b.logons, (QList<QPair<QString, bool>>{{c.fRuntimeId, true}}));
        QVERIFY(b.commands.isEmpty());
    }) << int(S::LoggingIn) << "logging in to send the command" << false;

    // From 3
    QTest::newRow("3: logged on, precheck passes -> 4") << Script([](Bench& b, TConnection& c) {
        b.start({&c});
        // The arguments are logged on, Host answered, and the build it reported. 70910 is below
        // the target, so the check repeated after the logon lets the command go out.
        b.finishLogon(c, true, true, 70910);
        QCOMPARE(b.commands.size(), 1);
    }) << int(S::Sending) << connecting << false;
    QTest::newRow("3: logged on, an Agent after all -> 1") << Script([](Bench& b, TConnection& c) {
        b.start({&c});
        // The version record appears only after the start, as if the logon had brought it. The
        // Agent check therefore has to run again before the command is sent.
        c.fHostVersion = std::make_unique<TVersion>();
        c.fHostVersion->is_agent = true;
        b.finishLogon(c, true, true, 70910);
    }) << int(S::SkippedAgent) << "Agents are updated by downloading a new file" << true;
    QTest::newRow("3: logged on, up to date after all -> 2") << Script([](Bench& b, TConnection& c) {
        c.last_version = 0;
        b.start({&c});
        // The start saw build 0 and let the item through; the logon then turns up the target's
        // build, and the item is skipped without a command.
        c.last_version = 70920;
        b.finishLogon(c, true, true, 70920);
    }) << int(S::SkippedUpToDate) << "already 7.9.2.0" << true;
    QTest::newRow("3: logged on, connection gone -> 10") << Script([](Bench& b, TConnection& c) {
        b.start({&c});
        // The id is copied first because the connection is not to be used once it is removed. The
        // result is then reported to the job by id.
        const QString id = c.fRuntimeId;
        b.removeFromBooks(c);
        b.job->logonFinished(id, true, true);
    }) << int(S::Stopped) << "connection removed from the address book" << true;
    QTest::newRow("3: refused -> 9") << Script([](Bench& b, TConnection& c) {
        b.start({&c});
        // Not logged on, but the Host answered: this reads as a refused login. The next row
        // differs in the second flag alone and reads as offline.
        b.finishLogon(c, false, true);
    }) << int(S::CannotConnect) << "authentication failed, command not sent" << true;
    QTest::newRow("3: unreachable -> 9") << Script([](Bench& b, TConnection& c) {
        b.start({&c});
        b.finishLogon(c, false, false);
    }) << int(S::CannotConnect) << "Host offline, command not sent" << true;
    QTest::newRow("3: failed, another logon runs -> 3") << Script([](Bench& b, TConnection& c) {
        b.start({&c});
        // The job is told directly and not through finishLogon(). While another logon of the same
        // connection runs, one failure does not settle the item.
        b.job->logonFinished(c.fRuntimeId, false, false); // fLogonRunning still set
    }) << int(S::LoggingIn) << "logging in to send the command" << false;
    QTest::newRow("3: more than 300 s -> 9") << Script([](Bench& b, TConnection& c) {
        b.start({&c});
        // One second over the limit; exactly 300 s would still be logging in.
        b.advance(301);
    }) << int(S::CannotConnect) << "login did not complete, command not sent" << true;

    // From 4
    QTest::newRow("4: never written -> 9") << Script([](Bench& b, TConnection& c) {
        c.fLoggedOn = true;
        b.start({&c});
        // Lost before the command was written, so the Host cannot have received it and there is
        // nothing to wait for.
        b.finishCommand(c, true, false);
    }) << int(S::CannotConnect) << "connection lost, command not delivered" << true;
    QTest::newRow("4: answered -> 5") << Script([](Bench& b, TConnection& c) {
        c.fLoggedOn = true;
        b.start({&c});
        // Moves the clock without a tick. The bench starts at 10:00:00, so the delivery is noted
        // as 10:00:07.
        b.now = b.now.addSecs(7);
        b.finishCommand(c, false, true);
    }) << int(S::Waiting) << "command delivered at 10:00:07, the Host is installing" << false;
    QTest::newRow("4: written, dropped -> 5") << Script([](Bench& b, TConnection& c) {
        c.fLoggedOn = true;
        b.start({&c});
        // Lost after the command was written. This counts as delivered, since a Host that installs
        // drops its connection; only the wording differs from an answered command.
        b.finishCommand(c, true, true);
    }) << int(S::Waiting) << "command sent at 10:00:00, connection dropped (the Host is probably installing)" << false;
    QTest::newRow("4: more than 900 s -> 9") << Script([](Bench& b, TConnection& c) {
        c.fLoggedOn = true;
        b.start({&c});
        // A command that gets no result at all is given 900 s, three times the limit of a logon,
        // and then ends like one that was not delivered.
        b.advance(901);
    }) << int(S::CannotConnect) << "connection lost, command not delivered" << true;

    // From 5
    QTest::newRow("5: online with the target -> 6") << Script([](Bench& b, TConnection& c) {
        b.toWaiting(c);
        b.advance(45);
        // The probe began at 45 s and is answered 20 s later, so the text shows 65 s from the
        // delivery: 1:05.
        b.now = b.now.addSecs(20);
        b.finishLogon(c, true, true, 70920);
    }) << int(S::Updated) << "7.9.1.0 -> 7.9.2.0 (1:05)" << true;
    QTest::newRow("5: online above the target -> 6") << Script([](Bench& b, TConnection& c) {
        b.toWaiting(c);
        b.advance(45);
        // The login is refused, yet the Host reported its build, and that settles it. 70990 is
        // above 70920: the target is a lower bound, not an exact match.
        b.finishLogon(c, false, true, 70990);
    }) << int(S::Updated) << "7.9.1.0 -> 7.9.9.0 (0:45)" << true;
    QTest::newRow("5: online below the target -> 5") << Script([](Bench& b, TConnection& c) {
        b.toWaiting(c);
        b.advance(45);
        // An answer with a lower build is recorded in the item but does not settle it, because the
        // installation may still be under way.
        b.finishLogon(c, true, true, 70915);
        QCOMPARE(b.item().newVersion, 70915);
        QVERIFY(b.item().online);
    }) << int(S::Waiting) << "Host is still online with 7.9.1.5" << false;
    QTest::newRow("5: online, build 0 -> 5") << Script([](Bench& b, TConnection& c) {
        b.toWaiting(c);
        b.advance(45);
        // No build is passed, so the Host counts as online with build 0, shown as "-". It cannot
        // prove an update.
        b.finishLogon(c, false, true);
        QCOMPARE(b.item().newVersion, 0);
    }) << int(S::Waiting) << "Host is still online with -" << false;
    QTest::newRow("5: still logged on counts as online -> 5") << Script([](Bench& b, TConnection& c) {
        b.toWaiting(c);
        b.advance(45);
        c.fHostVersion = std::make_unique<TVersion>();
        c.fHostVersion->version = 70910;
        // Logged on outweighs the flag that says the Host did not answer. The build comes from the
        // connection's version record, here 70910.
        b.finishLogon(c, true, false);
    }) << int(S::Waiting) << "Host is still online with 7.9.1.0" << false;
    QTest::newRow("5: not answering -> 5") << Script([](Bench& b, TConnection& c) {
        b.toWaiting(c);
        b.advance(45);
        b.finishLogon(c, false, false);
        // Remembered for the rest of the wait, as the verdict after 300 s depends on whether the
        // Host was ever away.
        QVERIFY(b.item().wentOffline);
        QVERIFY(!b.item().online);
    }) << int(S::Waiting) << offline << false;
    QTest::newRow("5: Internet ID not reached -> 5 without a logon") << Script([](Bench& b, TConnection& c) {
        c.use_internet_id = true;
        c.peer_id = QStringLiteral("123-456-789");
        b.toWaiting(c);
        // For an Internet-ID the reached flag is enough: the job takes the Host as offline without
        // spending a logon and looks again 20 s later.
        c.fHostReached = false;
        b.advance(45);
        QCOMPARE(b.logons.size(), 0);
        QCOMPARE(b.item().nextProbe, b.now.addSecs(20));
    }) << int(S::Waiting) << offline << false;
    QTest::newRow("5: probe, connection gone -> 10") << Script([](Bench& b, TConnection& c) {
        b.toWaiting(c);
        b.removeFromBooks(c);
        // The first probe is due at 45 s, and the job then finds that the connection is gone.
        b.advance(45);
    }) << int(S::Stopped) << "connection removed from the address book" << true;
    QTest::newRow("5: 300 s, went offline, back old -> 7") << Script([](Bench& b, TConnection& c) {
        b.toWaiting(c);
        b.advance(45);
        b.finishLogon(c, false, false);
        b.advance(20);
        b.finishLogon(c, false, true, 70910);
        // 45 + 20 + 236 = 301 s, just over the limit. The Host was away once and came back with
        // the old build, so the detail speaks of a restart.
        b.advance(236);
    }) << int(S::NotUpdated) << "Host restarted but still reports 7.9.1.0 after 5 min: see the Host log" << true;
    QTest::newRow("5: 300 s, never offline -> 7") << Script([](Bench& b, TConnection& c) {
        b.toWaiting(c);
        b.advance(45);
        b.finishLogon(c, false, true, 70910);
        // 45 + 256 = 301 s again, but here the Host answered throughout. Its detail points to
        // permission and Internet access instead of the Host log.
        b.advance(256);
    }) << int(S::NotUpdated)
       << "Host online with 7.9.1.0 after 5 min, never went offline: check the remote update permission and "
          "Internet access on the Host"
       << true;
    QTest::newRow("5: 300 s, not online -> 8") << Script([](Bench& b, TConnection& c) {
        b.toWaiting(c);
        b.advance(45);
        b.finishLogon(c, false, false);
        // The last probe found the Host offline, so the item ends as no response and not as not
        // updated.
        b.advance(256);
    }) << int(S::NoResponse) << "no connection for 5 min after the command" << true;

    // stop
    QTest::newRow("3: stop -> 10") << Script([startIt](Bench& b, TConnection& c) {
        startIt(b, c);
        // The next two rows stop the job in its other states that wait for something; the result
        // and its text are the same in all three.
        b.job->stop();
    }) << int(S::Stopped) << "stopped by user" << true;
    QTest::newRow("4: stop -> 10") << Script([](Bench& b, TConnection& c) {
        c.fLoggedOn = true;
        b.start({&c});
        b.job->stop();
    }) << int(S::Stopped) << "stopped by user" << true;
    QTest::newRow("5: stop -> 10") << Script([](Bench& b, TConnection& c) {
        b.toWaiting(c);
        b.job->stop();
    }) << int(S::Stopped) << "stopped by user" << true;
}

// Plays the row's script and then checks what holds for any state: the detail, the change signal,
// the log line and whether the run is over.
void TstUpgradeJob::transitions()
{
    QFETCH(Script, script);
    QFETCH(int, state);
    QFETCH(QString, detail);
    QFETCH(bool, logged);
    Bench bench;
    // finalLines() looks for this caption, so another name would make it find no line.
    TConnection* c = bench.add(QStringLiteral("PC-12"));
    QSignalSpy changed(bench.job.get(), &TSimpleUpgradeJob::changed);
    script(bench, *c);
    // A failed check inside the script returns from the script only. Without this test the body
    // would go on and bury the first failure under others.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(int(bench.item().state), state);
    QCOMPARE(bench.item().detail, detail);
    QVERIFY(!changed.isEmpty());
    // The run's end is seen at the next tick (nothing is due at this time).
    bench.job->timerTick();
    // The extra tick must not move the item on: no limit and no probe falls due while the clock
    // stands still.
    QCOMPARE(int(bench.item().state), state);
    // A final state writes one line; an active one none.
    const QStringList lines = bench.finalLines();
    QCOMPARE(lines.size(), logged ? 1 : 0);
    if (logged) {
        // Both texts are filled in by a single arg() call, so a place marker inside one of them
        // would not be replaced by the other.
        QCOMPARE(lines.first(), QStringLiteral("0 Update Hosts: PC-12 (10.0.0.7): %1. %2")
                                    .arg(TSimpleUpgradeJob::stateCaption(S(state)), detail));
        // Holds because the last step of each settling script is the one that ends the item, and
        // the clock has not moved since.
        QCOMPARE(bench.item().endTime, bench.now);
        QVERIFY(!bench.item().probing);
    }
    // The run ends exactly when no item is active any more.
    QCOMPARE(bench.job->isRunning(), TSimpleUpgradeJob::isActiveState(S(state)));
    // With one item the run and the item end together, so the two flags are exact opposites here.
    QCOMPARE(bench.job->isFinished(), !TSimpleUpgradeJob::isActiveState(S(state)));
}

// Checks what start() copies from a connection into its item. One connection sits two groups deep
// with a plain address, the other has an Internet-ID and no recorded version.
void TstUpgradeJob::startFillsItems()
{
    Bench bench;
    auto* office = xvmtest::TTreeBuilder(bench.manager).group(QStringLiteral("book"), nullptr, QStringLiteral("Office"));
    auto* floor = xvmtest::TTreeBuilder(bench.manager).group(QStringLiteral("book"), office, QStringLiteral("Floor 1"));
    TConnection* a = bench.add(QStringLiteral("PC-12"), 70910, floor);
    TConnection* b = bench.add(QStringLiteral("PC-13"), 0);
    b->use_internet_id = true;
    b->peer_id = QStringLiteral("123 456 789");
    // The clock is set by hand, so the start time and the items' state time can be compared with
    // an exact value.
    bench.now = QDateTime(QDate(2026, 12, 15), QTime(10, 0, 0));
    bench.start({a, b}, 70920, QStringLiteral("7.9.2.0 beta"));
    QCOMPARE(bench.job->items().size(), 2);
    const TSimpleUpgradeItem& first = bench.item(0);
    QCOMPARE(first.connectionId, a->fRuntimeId);
    QCOMPARE(first.caption, QStringLiteral("PC-12"));
    QCOMPARE(first.address, kAddress);
    QCOMPARE(first.groupPath, bench.manager.connectionGroupPath(*a));
    QVERIFY(first.groupPath.endsWith(QStringLiteral("Office\\Floor 1")));
    QCOMPARE(first.oldVersion, 70910);
    QCOMPARE(first.stateTime, bench.now);
    // The wait has no start until the command is delivered, so an item still logging in has an
    // invalid time here.
    QVERIFY(!first.waitStart.isValid());
    // With an Internet-ID in use the item's address is that id, not the connection's host name.
    QCOMPARE(bench.item(1).address, QStringLiteral("123 456 789"));
    QCOMPARE(bench.item(1).oldVersion, 0);
    QCOMPARE(bench.job->targetText(), QStringLiteral("7.9.2.0 beta"));
    QCOMPARE(bench.job->startTime(), bench.now);
    QVERIFY(bench.job->isRunning());
    QCOMPARE(bench.log.lines().first(), QStringLiteral("0 Update Hosts: started for 2 Host(s), target version 7.9.2.0 beta"));
}

// The runs follow each other on one bench, so each also checks what start() resets from the run
// before it.
void TstUpgradeJob::startEdgeCases()
{
    Bench bench;
    // An empty run ends at once.
    bench.start({}, 70920);
    // No tick has passed: with nothing active, start() itself finishes the run and writes both log
    // lines.
    QVERIFY(!bench.job->isRunning());
    QVERIFY(bench.job->isFinished());
    QCOMPARE(bench.log.lines(), (QStringList{"0 Update Hosts: started for 0 Host(s), target version 7.9.2.0",
                                             "0 Update Hosts: finished: 0 updated, 0 failed, 0 skipped (0:00)"}));
    QCOMPARE(bench.job->endTime(), bench.now);

    // Repeats and null entries are left out; a blank text becomes the build.
    TConnection* c = bench.add(QStringLiteral("PC-12"));
    // Set on purpose so that the check below can show that a new start clears it.
    bench.job->setReportShown(true);
    // Three entries give one item: the null is dropped and the repeat is recognised. A text of
    // blanks counts as none, so 70920 supplies 7.9.2.0.
    bench.start({c, nullptr, c}, 70920, QStringLiteral("   "));
    QCOMPARE(bench.job->items().size(), 1);
    QCOMPARE(bench.job->targetText(), QStringLiteral("7.9.2.0"));
    QVERIFY(!bench.job->reportShown());
    QVERIFY(!bench.job->isFinished());

    // Nothing while running.
    TConnection* other = bench.add(QStringLiteral("PC-13"));
    // PC-12 is still logging in, so this call must change neither the items nor the target.
    bench.start({other}, 70930);
    QCOMPARE(bench.job->items().size(), 1);
    QCOMPARE(bench.job->targetVersion(), 70920);
    // Ends the run so that the next start() is accepted; it also sets the stopped flag, which that
    // start has to clear.
    bench.job->stop();

    // A target of 0 shows as "-".
    bench.start({other}, 0, QString());
    QCOMPARE(bench.job->targetText(), QStringLiteral("-"));
    QCOMPARE(bench.job->items().size(), 1);
    QVERIFY(!bench.job->isStopped());
}

// Each limit is tested at its last allowed second and one second later. Every block has its own
// bench, so no clock carries over.
void TstUpgradeJob::timeLimitsAtTheirEdges()
{
    // Logging in: 300 s is not yet more than 300 s.
    {
        Bench bench;
        TConnection* c = bench.add(QStringLiteral("PC-12"));
        bench.start({c});
        bench.advance(300);
        QCOMPARE(bench.item().state, S::LoggingIn);
        bench.advance(1);
        QCOMPARE(bench.item().state, S::CannotConnect);
    }
    // Sending: 900 s.
    {
        Bench bench;
        TConnection* c = bench.add(QStringLiteral("PC-12"));
        c->fLoggedOn = true;
        bench.start({c});
        bench.advance(900);
        QCOMPARE(bench.item().state, S::Sending);
        bench.advance(1);
        QCOMPARE(bench.item().state, S::CannotConnect);
    }
    // First probe at 45 s after the delivery, the next 20 s after the
    // result; waiting ends after more than 300 s.
    {
        Bench bench;
        TConnection* c = bench.add(QStringLiteral("PC-12"));
        bench.toWaiting(*c);
        bench.advance(44);
        QCOMPARE(bench.logons.size(), 0);
        bench.advance(1);
        // The false marks a probe, in contrast to the logon before sending.
        QCOMPARE(bench.logons, (QList<QPair<QString, bool>>{{c->fRuntimeId, false}}));
        QVERIFY(bench.item().probing);
        bench.advance(5);
        bench.finishLogon(*c, false, false);
        // The pause counts from the result, not from the start of the probe. Begun at 45 s and
        // answered at 50 s, the probe is followed by the next at 70 s.
        QCOMPARE(bench.item().nextProbe, bench.now.addSecs(20));
        // Brings the clock to 69 s, one second short, so the count of logons must not change yet.
        bench.advance(19);
        QCOMPARE(bench.logons.size(), 1);
        bench.advance(1);
        QCOMPARE(bench.logons.size(), 2);
        bench.finishLogon(*c, false, false);
        // 300 s after the delivery: still waiting; one second more ends it.
        bench.now = bench.item().waitStart.addSecs(300);
        bench.job->timerTick();
        QCOMPARE(bench.item().state, S::Waiting);
        QCOMPARE(bench.logons.size(), 3);
        // The probe has to be answered before the last second, because an outstanding one would
        // hold the end back, as the next block shows.
        bench.finishLogon(*c, false, false);
        bench.advance(1);
        QCOMPARE(bench.item().state, S::NoResponse);
    }
    // A probe outstanding keeps the wait going past 300 s until it is
    // answered.
    {
        Bench bench;
        TConnection* c = bench.add(QStringLiteral("PC-12"));
        bench.toWaiting(*c);
        bench.advance(290);
        QVERIFY(bench.item().probing);
        // Now 350 s after the delivery. The probe is 60 s old and not yet given up, so the item
        // keeps waiting.
        bench.advance(60);
        QCOMPARE(bench.item().state, S::Waiting);
        // Past the limit the remaining time stays at zero and does not turn negative.
        QCOMPARE(TSimpleUpgradeJob::waitRemainingText(bench.item(), bench.now), QStringLiteral("0:00"));
        // An answer after the 300 s still counts when it shows the target's build.
        bench.finishLogon(*c, false, true, 70920);
        QCOMPARE(bench.item().state, S::Updated);
    }
    // A logon of the connection that runs (started elsewhere) holds back
    // the probe; its result counts as the probe's.
    {
        Bench bench;
        TConnection* c = bench.add(QStringLiteral("PC-12"));
        bench.toWaiting(*c);
        // Set directly, as if the person had opened a logon. The job neither starts a second one
        // nor marks the item as probing, but takes the result that comes.
        c->fLogonRunning = true;
        bench.advance(45);
        QVERIFY(bench.logons.isEmpty());
        QVERIFY(!bench.item().probing);
        bench.finishLogon(*c, true, true, 70920);
        QCOMPARE(bench.item().state, S::Updated);
    }
}

// Twelve Hosts fall due in the same second, two more than may be probed at once.
void TstUpgradeJob::probesOutstandingAtMostTen()
{
    Bench bench;
    QList<TConnection*> list;
    for (int i = 0; i < 12; ++i) {
        TConnection* c = bench.add(QStringLiteral("PC-%1").arg(i));
        // Logged on, so the commands go out without logons and bench.logons counts probes only.
        c->fLoggedOn = true;
        list.append(c);
    }
    bench.start(list);
    for (TConnection* c : list)
        bench.finishCommand(*c, false, true);
    bench.advance(45);
    QCOMPARE(bench.logons.size(), 10);
    // A further tick with ten outstanding must not start the remaining two.
    bench.advance(1);
    QCOMPARE(bench.logons.size(), 10);
    // Three answer: the two never probed go next, up to ten outstanding.
    for (int i = 0; i < 3; ++i)
        bench.finishLogon(*list[i], false, false);
    // The three that answered at 46 s are due again at 66 s, so at 47 s only the last two of the
    // list can start.
    bench.advance(1);
    QCOMPARE(bench.logons.size(), 12);
    QCOMPARE(bench.logons.at(10).first, list[10]->fRuntimeId);
    QCOMPARE(bench.logons.at(11).first, list[11]->fRuntimeId);
    int probing = 0;
    for (const TSimpleUpgradeItem* item : bench.job->items())
        probing += item->probing ? 1 : 0;
    // 10 - 3 + 2 = 9: a place stays free, as no other item is due.
    QCOMPARE(probing, 9);
}

void TstUpgradeJob::outstandingProbeForgotten()
{
    Bench bench;
    TConnection* c = bench.add(QStringLiteral("PC-12"));
    bench.toWaiting(*c);
    bench.advance(45);
    QVERIFY(bench.item().probing);
    // The probe has been out for exactly 120 s, which is still within its time; the next second
    // gives it up.
    bench.advance(120);
    QVERIFY(bench.item().probing);
    bench.advance(1);
    // The mark is cleared without a result, so a probe that is lost does not hold one of the ten
    // places or block the end of the wait for good.
    QVERIFY(!bench.item().probing);
    // The logon that never ended still blocks a new one (as the manager's
    // tryLogin does); once it is gone the next probe starts.
    c->fLogonRunning = false;
    bench.advance(1);
    // The first probe and the one after it; nothing was started while the old logon was still
    // marked as running.
    QCOMPARE(bench.logons.size(), 2);
}

// With target 0 there is no build to reach, so an item is updated only when the Host reports more
// than the build recorded at the start.
void TstUpgradeJob::noTargetNeedsAHigherBuild()
{
    Bench bench;
    TConnection* recorded = bench.add(QStringLiteral("PC-12"), 70910);
    TConnection* unknown = bench.add(QStringLiteral("PC-13"), 0);
    recorded->fLoggedOn = true;
    unknown->fLoggedOn = true;
    // Without a target, up-to-date means this viewer's build: include them.
    bench.start({recorded, unknown}, 0, QString(), true);
    bench.finishCommand(*recorded, false, true);
    bench.finishCommand(*unknown, false, true);
    bench.advance(45);
    // The same build as before proves nothing, so the item goes on waiting.
    bench.finishLogon(*recorded, false, true, 70910);
    // No old build was recorded, so even 70950 cannot be called higher, and this item stays
    // waiting too.
    bench.finishLogon(*unknown, false, true, 70950);
    QCOMPARE(bench.item(0).state, S::Waiting);
    QCOMPARE(bench.item(1).state, S::Waiting);
    bench.advance(20);
    // One above the recorded 70910 is enough.
    bench.finishLogon(*recorded, false, true, 70911);
    QCOMPARE(bench.item(0).state, S::Updated);
    QCOMPARE(bench.item(1).state, S::Waiting);
}

// Brings four items into four different states, stops the job, and then delivers every result that
// was still on its way.
void TstUpgradeJob::stopIgnoresLateResults()
{
    Bench bench;
    TConnection* loggingIn = bench.add(QStringLiteral("A"));
    TConnection* sending = bench.add(QStringLiteral("B"));
    TConnection* waiting = bench.add(QStringLiteral("C"));
    // Already at the target, so it is skipped inside start(). stop() must leave such a settled
    // item alone.
    TConnection* done = bench.add(QStringLiteral("D"), 70920);
    sending->fLoggedOn = true;
    waiting->fLoggedOn = true;
    bench.start({loggingIn, sending, waiting, done});
    // Only C gets its answer. B keeps its command open and A its logon, and 45 s later C has a
    // probe outstanding.
    bench.finishCommand(*waiting, false, true);
    bench.advance(45);
    QVERIFY(bench.item(2).probing);
    QSignalSpy changed(bench.job.get(), &TSimpleUpgradeJob::changed);

    bench.job->stop();
    QVERIFY(bench.job->isStopped());
    QVERIFY(!bench.job->isRunning());
    QVERIFY(bench.job->isFinished());
    // Stopped items are counted apart: the log line below lists none of the three as updated,
    // failed or skipped.
    QCOMPARE(bench.job->countState(S::Stopped), 3);
    QCOMPARE(bench.item(3).state, S::SkippedUpToDate);
    QVERIFY(!bench.item(2).probing);
    QVERIFY(!changed.isEmpty());
    // stop() ends the run itself without a tick, 45 s after the start.
    QCOMPARE(bench.log.lines().last(), QStringLiteral("0 Update Hosts: finished: 0 updated, 0 failed, 1 skipped (0:45)"));

    // Late results: the logon, the command, the probe; a tick; a second stop.
    const QStringList before = bench.log.lines();
    changed.clear();
    bench.finishLogon(*loggingIn, true, true, 70910);
    bench.finishCommand(*sending, false, true);
    bench.finishLogon(*waiting, true, true, 70920);
    // Far beyond the 300 s, 900 s and 120 s limits, so a timer still alive in a stopped item would
    // show.
    bench.advance(1000);
    bench.job->stop();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(bench.item(i).state, S::Stopped);
        QCOMPARE(bench.item(i).detail, QStringLiteral("stopped by user"));
    }
    QCOMPARE(bench.log.lines(), before);
    // Cleared after the stop, so any signal here would come from a late result, the tick or the
    // second stop.
    QVERIFY(changed.isEmpty());
    // A's late successful logon must not send its command after all.
    QVERIFY(bench.commands.isEmpty());
    // A new run starts afresh.
    bench.start({done}, 70930);
    QVERIFY(!bench.job->isStopped());
    QCOMPARE(bench.job->items().size(), 1);
}

// The last column says whether the job ends the logon when the item settles. That takes two
// things: the job started the logon itself, and the item failed while that logon was its current
// step.
void TstUpgradeJob::settledItemEndsItsLogon_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("ended");

    // The job's own logon before sending: its window closes when the item
    // settles, so that it neither asks the person nor tries again.
    QTest::newRow("refused") << Script([](Bench& b, TConnection& c) {
        b.start({&c});
        b.finishLogon(c, false, true);
    }) << int(S::CannotConnect) << true;
    QTest::newRow("unreachable") << Script([](Bench& b, TConnection& c) {
        b.start({&c});
        b.finishLogon(c, false, false);
    }) << int(S::CannotConnect) << true;
    QTest::newRow("more than 300 s") << Script([](Bench& b, TConnection& c) {
        b.start({&c});
        b.advance(301);
    }) << int(S::CannotConnect) << true;
    // Nothing to end: the logon succeeded, none was the job's, or the person
    // stopped the job (logons under way run on; their results are ignored).
    QTest::newRow("stopped") << Script([](Bench& b, TConnection& c) {
        b.start({&c});
        b.job->stop();
    }) << int(S::Stopped) << false;
    QTest::newRow("logged on, then sent") << Script([](Bench& b, TConnection& c) {
        b.start({&c});
        // The logon succeeded and its work is done. The failure comes later, from the command, so
        // there is no logon left to end.
        b.finishLogon(c, true, true, 70910);
        b.finishCommand(c, true, false);
    }) << int(S::CannotConnect) << false;
    QTest::newRow("the person's logon, more than 300 s") << Script([](Bench& b, TConnection& c) {
        // Set before the start, so the job finds a logon under way and starts none of its own. It
        // may wait for the result but must not close a logon that is not its own.
        c.fLogonRunning = true;
        b.start({&c});
        b.advance(301);
    }) << int(S::CannotConnect) << false;
    QTest::newRow("the person's logon fails") << Script([](Bench& b, TConnection& c) {
        c.fLogonRunning = true;
        b.start({&c});
        b.finishLogon(c, false, false);
    }) << int(S::CannotConnect) << false;
    QTest::newRow("stopped while probing") << Script([](Bench& b, TConnection& c) {
        b.toWaiting(c);
        b.advance(45);
        QVERIFY(b.item().probing);
        // A probe is the job's own logon too, but a stop by the person leaves it to run out.
        b.job->stop();
    }) << int(S::Stopped) << false;
}

void TstUpgradeJob::settledItemEndsItsLogon()
{
    QFETCH(Script, script);
    QFETCH(int, state);
    QFETCH(bool, ended);
    Bench bench;
    TConnection* c = bench.add(QStringLiteral("PC-12"));
    script(bench, *c);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(int(bench.item().state), state);
    // The list holds one id per ended logon, so this checks which connection was meant as well as
    // whether it happened.
    QCOMPARE(bench.endedLogons, ended ? QStringList{c->fRuntimeId} : QStringList());
    // Late results and ticks end nothing more.
    bench.finishLogon(*c, false, false);
    bench.advance(1000);
    // The item has already settled, so a second failure report and 1000 more seconds must not end
    // the logon again.
    QCOMPARE(bench.endedLogons.size(), ended ? 1 : 0);
}

// Compares the whole log of a successful run: one line for the start, one for the item and one for
// the end, with nothing for the steps between.
void TstUpgradeJob::logLinesOfARun()
{
    Bench bench;
    TConnection* c = bench.add(QStringLiteral("PC-12"));
    bench.start({c});
    bench.finishLogon(*c, true, true, 70910);
    bench.finishCommand(*c, false, true);
    bench.advance(45);
    bench.now = bench.now.addSecs(20);
    bench.finishLogon(*c, true, true, 70920);
    // The end of the run is noticed at the next tick, one second after the item settled. That is
    // why the last line says 1:06 and the item's says 1:05.
    bench.advance(1);
    QCOMPARE(bench.log.lines(), (QStringList{
                                    "0 Update Hosts: started for 1 Host(s), target version 7.9.2.0",
                                    "0 Update Hosts: PC-12 (10.0.0.7): Updated. 7.9.1.0 -> 7.9.2.0 (1:05)",
                                    "0 Update Hosts: finished: 1 updated, 0 failed, 0 skipped (1:06)",
                                }));
    // No event log: nothing written, nothing fails.
    GlobalViewer::Log = nullptr;
    // log() is a static function that can be called without a job, so it has to cope with a null
    // log by itself.
    TSimpleUpgradeJob::log(QStringLiteral("nowhere"));
}

void TstUpgradeJob::report()
{
    Bench bench;
    auto* office = xvmtest::TTreeBuilder(bench.manager).group(QStringLiteral("book"), nullptr, QStringLiteral("Office"));
    auto* floor = xvmtest::TTreeBuilder(bench.manager).group(QStringLiteral("book"), office, QStringLiteral("Floor 1"));
    TConnection* a = bench.add(QStringLiteral("PC-12"), 70910, floor);
    TConnection* b = bench.add(QStringLiteral("PC-13"), 70920, office);
    b->use_internet_id = true;
    b->peer_id = QStringLiteral("123 456 789");
    // Only this Host gets a command. The other already has the target's build and is skipped at
    // the start.
    a->fLoggedOn = true;
    bench.start({a, b}, 70920);
    bench.finishCommand(*a, false, true);
    bench.advance(45);
    bench.now = bench.now.addSecs(20);
    bench.finishLogon(*a, true, true, 70920);
    // 45 + 20 + 386 = 451 s after the start, which gives 7:31 and the end at 10:07:31. The item
    // keeps its own 1:05.
    bench.now = bench.now.addSecs(386);
    bench.job->timerTick();
    const QString pathA = bench.manager.connectionGroupPath(*a);
    const QString pathB = bench.manager.connectionGroupPath(*b);
    // The whole text is compared, so the columns, their order and the TAB between them are fixed
    // here. The version column shows the new build for PC-12, not the old one.
    const QString expected = QStringLiteral("Host update report\n"
                                            "Target version: 7.9.2.0\n"
                                            "Started 15.12.2026 10:00:00, finished 10:07:31 (7:31)\n"
                                            "Hosts: 2, updated: 1, failed: 0, skipped: 1\n"
                                            "\n"
                                            "Connection\tPath\tAddress or ID\tVersion\tResult\tDetails\n") +
                             "PC-12\t" + pathA + "\t10.0.0.7\t7.9.2.0\tUpdated\t7.9.1.0 -> 7.9.2.0 (1:05)\n" +
                             "PC-13\t" + pathB + "\t123 456 789\t7.9.2.0\tSkipped: up to date\talready 7.9.2.0\n";
    QCOMPARE(bench.job->buildReport(), expected);

    // A caption, path or address from a server with TAB, CR or LF in it
    // stays in its column.
    Bench odd;
    auto* group = xvmtest::TTreeBuilder(odd.manager).group(QStringLiteral("book"), nullptr, QStringLiteral("Tab\there"));
    // A raw TAB would add a column and a raw LF a line, and the table could no longer be split by
    // either.
    TConnection* c = odd.add(QStringLiteral("PC\t12\nnext"), 70920, group);
    // CR and LF are replaced one by one, so the address ends in two spaces and not one.
    c->PeerHost = QStringLiteral("10.0.0.7\r\n");
    odd.start({c}, 70920);
    const QStringList lines = odd.job->buildReport().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 8); // seven lines and the empty rest after the last LF
    // Index 6 is the item's line: four lines of heading, an empty one and the column titles come
    // before it.
    const QStringList fields = lines.at(6).split(QLatin1Char('\t'));
    QCOMPARE(fields.size(), 6);
    QCOMPARE(fields.at(0), QStringLiteral("PC 12 next"));
    QVERIFY(fields.at(1).endsWith(QStringLiteral("Tab here")));
    QCOMPARE(fields.at(2), QStringLiteral("10.0.0.7  "));
    QCOMPARE(fields.at(4), QStringLiteral("Skipped: up to date"));
    // The items themselves keep what the connection holds.
    QCOMPARE(odd.item().caption, QStringLiteral("PC\t12\nnext"));
}

// The ids come in the order of the items. The skipped Host is left out, and so is a failed one
// whose connection has since been removed.
void TstUpgradeJob::failedConnectionIds()
{
    Bench bench;
    TConnection* refused = bench.add(QStringLiteral("A"));
    TConnection* gone = bench.add(QStringLiteral("B"));
    TConnection* fine = bench.add(QStringLiteral("C"), 70920);
    TConnection* lost = bench.add(QStringLiteral("D"));
    lost->fLoggedOn = true;
    bench.start({refused, gone, fine, lost});
    bench.finishLogon(*refused, false, true);
    bench.finishLogon(*gone, false, false);
    bench.finishCommand(*lost, true, false);
    // Copied while the connection still exists, as it is removed further down.
    const QString goneId = gone->fRuntimeId;
    QCOMPARE(bench.job->failedConnectionIds(), (QList<QString>{refused->fRuntimeId, goneId, lost->fRuntimeId}));
    bench.removeFromBooks(*gone);
    QCOMPARE(bench.job->failedConnectionIds(), (QList<QString>{refused->fRuntimeId, lost->fRuntimeId}));
    // Still three after the removal: the item stays in the run with its result, and only the list
    // of ids drops it.
    QCOMPARE(bench.job->countStates(&TSimpleUpgradeJob::isFailedState), 3);
    QCOMPARE(bench.job->countStates(&TSimpleUpgradeJob::isFinalState), 4);
}

// The build holds four numbers: 123456 splits into 12, 34, 5 and 6, and 70910 into 7, 09, 1 and 0,
// giving 7.9.1.0. Zero and negative builds show as "-".
void TstUpgradeJob::versionTexts_data()
{
    QTest::addColumn<int>("build");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");     // last_text_version
    QTest::addColumn<QString>("shownText");  // versionText of a connection
    QTest::newRow("this viewer") << 70910 << "7.9.1.0" << "" << "7.9.1.0";
    QTest::newRow("stored text wins") << 70910 << "7.9.1.0" << "7.9.1 (2026)" << "7.9.1 (2026)";
    QTest::newRow("blank stored text") << 70921 << "7.9.2.1" << "  " << "7.9.2.1";
    // With no build the stored text is not used either, so a leftover text cannot pass for a known
    // version.
    QTest::newRow("no build") << 0 << "-" << "7.9.1" << "-";
    QTest::newRow("negative") << -3 << "-" << "" << "-";
    QTest::newRow("six digits") << 123456 << "12.34.5.6" << "" << "12.34.5.6";
    QTest::newRow("small") << 5 << "0.0.0.5" << "" << "0.0.0.5";
}

void TstUpgradeJob::versionTexts()
{
    QFETCH(int, build);
    QFETCH(QString, stored);
    // QTEST takes the expected value from the column named in its second argument, which is why
    // text and shownText are not fetched above.
    QTEST(TSimpleUpgradeJob::versionToText(build), "text");
    TConnection c;
    c.last_version = build;
    c.last_text_version = stored;
    QTEST(TSimpleUpgradeJob::versionText(c), "shownText");
}

// 425 s is 7 min 5 s. Hours appear from 3600 s on and are not turned into days: 90061 s is
// 25:01:01. A negative span shows as 0:00.
void TstUpgradeJob::elapsedTexts_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "0:00";
    QTest::newRow("59 s") << 59 << "0:59";
    QTest::newRow("7:05") << 425 << "7:05";
    QTest::newRow("59:59") << 3599 << "59:59";
    QTest::newRow("an hour") << 3600 << "1:00:00";
    QTest::newRow("25:01:01") << 90061 << "25:01:01";
    QTest::newRow("negative") << -30 << "0:00";
}

void TstUpgradeJob::elapsedTexts()
{
    QFETCH(int, seconds);
    const QDateTime from(QDate(2026, 12, 15), QTime(10, 0));
    QTEST(TSimpleUpgradeJob::elapsedText(from, from.addSecs(seconds)), "text");
    // The wait's remaining time counts down from five minutes.
    TSimpleUpgradeItem item;
    item.waitStart = from;
    // Chosen so that the remaining time equals the row's seconds, held between 0 and 300. For 59
    // the clock stands at 241 s, leaving 0:59; for 3600 it stands at the start, leaving 5:00.
    const QDateTime now = from.addSecs(300 - qBound(0, seconds, 300));
    QCOMPARE(TSimpleUpgradeJob::waitRemainingText(item, now),
             TSimpleUpgradeJob::elapsedText(from, from.addSecs(qBound(0, seconds, 300))));
}

// Goes through the values 0 to 10 by number, so reordering the enum breaks this test. The captions
// are listed in the same order.
void TstUpgradeJob::stateClasses()
{
    const QStringList captions{"Queued",       "Skipped: Agent", "Skipped: up to date", "Logging in...",
                               "Sending...",   "Waiting for Host... %1 left", "Updated", "Not updated",
                               "No response",  "Cannot connect", "Stopped"};
    for (int v = 0; v <= 10; ++v) {
        const S s = S(v);
        const bool active = v == 0 || v == 3 || v == 4 || v == 5;
        QCOMPARE(TSimpleUpgradeJob::isActiveState(s), active);
        QCOMPARE(TSimpleUpgradeJob::isFinalState(s), !active);
        // A stopped item (10) is final but not failed, so it does not count among the failures.
        QCOMPARE(TSimpleUpgradeJob::isFailedState(s), v >= 7 && v <= 9);
        QCOMPARE(TSimpleUpgradeJob::isSkippedState(s), v == 1 || v == 2);
        QCOMPARE(TSimpleUpgradeJob::stateCaption(s), captions.at(v));
        TSimpleUpgradeItem item;
        item.state = s;
        // The item's own method must agree with the class-level rule.
        QCOMPARE(item.isSkipped(), v == 1 || v == 2);
    }
    // Values just outside the enum give an empty caption, and 11 is not taken for a final state
    // merely because it is not an active one.
    QCOMPARE(TSimpleUpgradeJob::stateCaption(S(11)), QString());
    QCOMPARE(TSimpleUpgradeJob::stateCaption(S(-1)), QString());
    QVERIFY(!TSimpleUpgradeJob::isFinalState(S(11)));
}

QTEST_GUILESS_MAIN(TstUpgradeJob)
#include "tst_upgradejob.moc"
