// The update check against the test web server (HTTPS with a test authority
// added to this process's TLS configuration): the result codes, the refused
// redirect to plain HTTP, a server that never answers, two checks at once,
// the Host targets every download stores, the schedule and the outdated-Host
// test by tables, and what the person is asked and shown.

#include "admin/hosttargetversions.h"
#include "admin/updateendpoints.h"
#include "admin/updateschedule.h"
#include "admin/ui/viewerupdatechecker.h"
#include "addressbook/connection.h"
#include "options/opts.h"
#include "buildsettings.h"
#include "core/globalconst.h"
#include "core/version.h"
#include "session/connectionmanager.h"

#include "linelog.h"
#include "mockclock.h"
#include "seamfixture.h"
#include "updateserverfixture.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <memory>

using xvmpeer::WebServer;

// The schedule table has a column of this type, and Qt Test passes column values through Qt's
// metatype system. The macro has to stand at global scope, so it comes before the unnamed
// namespace.
Q_DECLARE_METATYPE(TUpdateSchedule::TDecision)

namespace {

// Serves both as the path on the test server and, appended to the server's base URL, as the tail
// of the address expected in the log lines.
const QString kIni = QStringLiteral("/upgrade.ini");
// Long enough for a loaded machine; the cases that wait for it shorten it.
constexpr int kLimitMs = 20000;

// The [general] version, 70920, is above this viewer's 70910, so a check that read the wrong
// section would report a new version in the "same viewer" row. The section is written in capitals,
// so each use also needs section names to match whatever their case.
QByteArray iniWithMac(const QByteArray& macVersion)
{
    return "[general]\nversion=70920\ntext_version=7.9.2.0\n[MAC]\nversion=" + macVersion +
           "\npage_url=https://example.test/download\n";
}

} // namespace

// Receives the pages the check opens instead of the system's browser.
class TUrlCatcher : public QObject
{
    Q_OBJECT

public:
    // URL handlers are set for the whole process. Qt calls the receiver's method by its name, so
    // "open" must remain a slot taking a QUrl.
    TUrlCatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    // Without this, later openings would still be sent to a destroyed object, and noBrowserSaysSo
    // would not reach the platform's own attempt to start a browser.
    ~TUrlCatcher() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    // A list rather than the last address: comparing it whole also catches a page that is opened
    // twice.
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// The server is started once for the whole run, while init and cleanup renew the options around
// each data row. The tests compare exact request counts on the same path, so those counts have to
// start at zero for each row.
class TstUpdateCheck : public QObject, private xvmtest::UpdateServerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void endpointsFromEnvironment();
    void resultCodes_data();
    void resultCodes();
    void redirectToHttpRefused();
    void silentServerTimesOut();
    void twoChecksAtOnce_data();
    void twoChecksAtOnce();
    void hostTargets_data();
    void hostTargets();
    void sameTargetsRedrawNothing();
    void hostTargetOfTheUpgrade_data();
    void hostTargetOfTheUpgrade();
    void outdated_data();
    void outdated();

    void schedule_data();
    void schedule();
    void scheduleKeptInOptions();

    void downloadPage_data();
    void downloadPage();
    void dialogue_data();
    void dialogue();
    void newVersionOpensPage_data();
    void newVersionOpensPage();
    void noBrowserSaysSo();
    void windowClosedDuringCheck();

private:
    void serve(const QByteArray& ini, WebServer::Answer answer = WebServer::Answer::Serve);

    // GlobalViewer::Log points here from initTestCase to cleanupTestCase, so the pointer is taken
    // back before this object goes away.
    xvmtest::LineLog fLog;
};

void TstUpdateCheck::initTestCase()
{
    // When this fails, QVERIFY leaves the function and Qt Test runs none of the test functions, so
    // no test has to check for the server itself.
    QVERIFY(startServer());
    GlobalViewer::Log = &fLog;
}

void TstUpdateCheck::cleanupTestCase()
{
    GlobalViewer::Log = nullptr;
    stopServer();
}

void TstUpdateCheck::init()
{
    // Qt Test calls init before each data row, not just before each test function, so a changed
    // option or a log line of one row does not reach the next.
    setUpOptions(kLimitMs);
    fLog.clear();
}

void TstUpdateCheck::cleanup()
{
    tearDownOptions();
}

void TstUpdateCheck::serve(const QByteArray& ini, WebServer::Answer answer)
{
    fServer->setFile(kIni, ini);
    fServer->setAnswer(kIni, answer);
}

void TstUpdateCheck::endpointsFromEnvironment()
{
    const QByteArray saved = qgetenv("XVM_UPDATE_HOST");
    qputenv("XVM_UPDATE_HOST", " 127.0.0.1:4433 ");
    const TUpdateEndpoints replaced = TUpdateEndpoints::fromSettings();
    QCOMPARE(replaced.upgradeIni, QUrl("https://127.0.0.1:4433/upgrade.ini"));
    QCOMPARE(replaced.announcements, QUrl("https://127.0.0.1:4433/announce/"));
    // The limit is the one fromSettings() gives by itself, 15000 ms, not the 20000 ms that init
    // passed for the tests: the call builds a fresh value and does not return the current
    // endpoints.
    QCOMPARE(replaced.timeoutMs, 15000);
    qunsetenv("XVM_UPDATE_HOST");
    const TUpdateEndpoints built = TUpdateEndpoints::fromSettings();
    QCOMPARE(built.upgradeIni, QUrl(GlobalConst::UpdateCfgUrl));
    QCOMPARE(built.upgradeIni.path(), QStringLiteral("/upgrade.ini"));
    QCOMPARE(built.upgradeIni.scheme(), QStringLiteral("https"));
    QVERIFY(built.announcements.path().endsWith(QStringLiteral("/announce/")));
    qputenv("XVM_UPDATE_HOST", saved);
}

// ---- result codes

void TstUpdateCheck::resultCodes_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("bomCrlf");
    // 0 means nothing newer, 10 a newer viewer, 20 that the file could not be fetched, and 30 that
    // it was fetched but holds no usable version for this platform.
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("pageUrl");
    // Expected only where a file with content arrived and its [mac] version could not be read. A
    // failed download and an empty body leave this line out.
    QTest::addColumn<bool>("warning");

    const int serve = int(WebServer::Answer::Serve);
    const QString page = QStringLiteral("https://example.test/download");
    QTest::newRow("newer viewer, section in capitals") << iniWithMac("70911") << serve << false << 10 << page << false;
    QTest::newRow("the same viewer") << iniWithMac("70910") << serve << false << 0 << page << false;
    // -1 is a valid number, just lower than this viewer's build, so the result is 0 and not the 30
    // of an unreadable version.
    QTest::newRow("an older viewer") << iniWithMac("-1") << serve << false << 0 << page << false;
    QTest::newRow("byte-order mark and CR LF") << iniWithMac("70911") << serve << true << 10 << page << false;
    // A trailing comment stays part of the value, so "70911 ; beta" does not convert to a number
    // as a whole. The digits in front are not taken on their own.
    QTest::newRow("version with a comment is no number")
        << iniWithMac("70911 ; beta") << serve << false << 30 << QString() << true;
    QTest::newRow("version no number") << iniWithMac("seven") << serve << false << 30 << QString() << true;
    // The 70920 in [general] must not stand in for the missing section, although it is above this
    // viewer's build.
    QTest::newRow("no mac section") << QByteArray("[general]\nversion=70920\n") << serve << false << 30 << QString()
                                    << true;
    QTest::newRow("not an INI") << QByteArray("<html><body>Welcome</body></html>") << serve << false << 30
                                << QString() << true;
    // The version alone decides the result. An empty page address is left to
    // TViewerUpdateChecker::downloadPage, which then falls back to the main site.
    QTest::newRow("missing page") << QByteArray("[mac]\nversion=70911\n") << serve << false << 10 << QString()
                                  << false;
    QTest::newRow("404") << iniWithMac("70911") << int(WebServer::Answer::NotFound) << false << 20 << QString()
                         << false;
    // The server did answer, so this is 30 and not the 20 of a failed download.
    QTest::newRow("empty body") << iniWithMac("70911") << int(WebServer::Answer::Empty) << false << 30 << QString()
                                << false;
    // One byte over the limit counts as a failed download, 20. Had the file been accepted and
    // parsed, its lack of a [mac] section would have given 30.
    QTest::newRow("larger than the bound") << QByteArray(XVM_MAX_WEB_FILE_BYTES + 1, '#') << serve << false << 20
                                           << QString() << false;
}

void TstUpdateCheck::resultCodes()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, answer);
    QFETCH(bool, bomCrlf);
    serve(ini, WebServer::Answer(answer));
    fServer->setForm(kIni, WebServer::Form{bomCrlf, bomCrlf});

    // The text is in none of the files, so the rows expecting an empty address show that
    // checkVersion clears its output on failure too.
    QString pageUrl = QStringLiteral("left over");
    const int result = TUpgradeIni::checkVersion(pageUrl);
    QTEST(result, "result");
    QTEST(pageUrl, "pageUrl");
    QFETCH(bool, warning);
    const QString line = QStringLiteral("1 Update check: no [mac] section with version in ") +
                         fServer->baseUrl().toString() + kIni;
    QCOMPARE(fLog.lines().contains(line), warning);
    // One request in each row, the failing ones included: a check does not try again by itself.
    QCOMPARE(fServer->requestCount(kIni), 1);
}

void TstUpdateCheck::redirectToHttpRefused()
{
    // The same file over plain HTTP would do: only the policy stops it.
    serve(iniWithMac("70911"), WebServer::Answer::RedirectToHttp);
    QString pageUrl;
    QCOMPARE(TUpgradeIni::checkVersion(pageUrl), int(TUpgradeIni::NotDownloaded));
    // The second argument picks the protocol, true for HTTPS and false for plain HTTP. The first
    // request did arrive, and the redirect it received was not followed.
    QCOMPARE(fServer->requestCount(kIni, true), 1);
    QCOMPARE(fServer->requestCount(kIni, false), 0);

    // A redirect that stays on HTTPS is followed.
    fServer->setFile(QStringLiteral("/moved.ini"), iniWithMac("70911"));
    // Same path as before, now with a target on the test server's own HTTPS address. The count for
    // /moved.ini below shows that the result came from there.
    fServer->setRedirect(kIni, fServer->baseUrl().toString() + QStringLiteral("/moved.ini"));
    QCOMPARE(TUpgradeIni::checkVersion(pageUrl), int(TUpgradeIni::NewVersionAvailable));
    QCOMPARE(fServer->requestCount(QStringLiteral("/moved.ini")), 1);
}

void TstUpdateCheck::silentServerTimesOut()
{
    // Both calls below wait out the full limit, so this test takes about two seconds instead of
    // forty.
    setLimit(1000);
    serve(iniWithMac("70911"), WebServer::Answer::Silent);
    QString pageUrl;
    QCOMPARE(TUpgradeIni::checkVersion(pageUrl), int(TUpgradeIni::NotDownloaded));
    // A value the function would not leave by chance: the 0 expected below shows that a failed
    // read still sets the build.
    int build = -1;
    QString text;
    QVERIFY(!TUpgradeIni::readHostTargetVersion(build, text));
    QCOMPARE(build, 0);
    // The requests were given up: their connections are gone.
    QTRY_COMPARE_WITH_TIMEOUT(fServer->silentConnections(), 0, kLimitMs);
}

void TstUpdateCheck::twoChecksAtOnce_data()
{
    QTest::addColumn<bool>("firstAnswered");
    QTest::newRow("first answered, second silent") << true;
    QTest::newRow("first silent, second answered") << false;
}

void TstUpdateCheck::twoChecksAtOnce()
{
    // The second check starts as soon as the first one's loop runs, so it
    // runs inside it; each keeps its own deadline and result, whichever ends
    // first. (The second one asks for a file of its own, so that the server
    // can tell the two apart.)
    QFETCH(bool, firstAnswered);
    // The first check can return only after the second one, which runs inside its loop. With the
    // second one silent, the first has its answer early but resumes after about 1500 ms, near or
    // past its own deadline, and must still report 10 and not 20.
    const int limitMs = 1500;
    setLimit(limitMs);
    const QString secondPath = QStringLiteral("/second/upgrade.ini");
    fServer->setFile(kIni, iniWithMac("70911"));
    fServer->setFile(secondPath, iniWithMac("70911"));
    fServer->setAnswer(firstAnswered ? secondPath : kIni, WebServer::Answer::Silent);
    // -1 is no result code, so the comparison at the end fails if the timer never fired, that is,
    // if checkVersion ran no event loop.
    int second = -1;
    // A zero timer fires once an event loop runs, and the first one to run is inside the
    // checkVersion call below. The locals captured by reference are therefore still alive.
    QTimer::singleShot(0, this, [&] {
        TUpdateEndpoints endpoints = TUpdateEndpoints::current();
        endpoints.upgradeIni = fServer->baseUrl().resolved(QUrl(secondPath));
        // This replaces the endpoints for the whole process while the first check is under way.
        // The first one must have taken its address by then, which its single request for kIni
        // confirms.
        TUpdateEndpoints::setCurrent(endpoints);
        QString page;
        second = TUpgradeIni::checkVersion(page);
    });
    QString page;
    const int first = TUpgradeIni::checkVersion(page);
    QCOMPARE(fServer->requestCount(kIni), 1);
    QCOMPARE(fServer->requestCount(secondPath), 1);
    QCOMPARE(first, firstAnswered ? 10 : 20);
    QCOMPARE(second, firstAnswered ? 20 : 10);
}

// ---- Host targets

void TstUpdateCheck::hostTargets_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QList<int>>("targets"); // Windows, Linux, macOS after the check

    // Three different values, none of them in the files, so a target that was kept, or stored for
    // the wrong platform, shows up.
    const QList<int> before{70000, 70001, 70002};
    QTest::newRow("all three") << QByteArray("[general]\nversion=70920\n[linux]\nversion=70800\n[mac]\nversion=70911\n")
                               << QList<int>{70920, 70800, 70911};
    // A missing section sets its target to 0, meaning none. The old 70001 and 70002 are not kept.
    QTest::newRow("linux and mac missing") << QByteArray("[general]\nversion=70920\n") << QList<int>{70920, 0, 0};
    QTest::newRow("linux no number") << QByteArray("[general]\nversion=70920\n[linux]\nversion=new\n")
                                     << QList<int>{70920, 0, 0};
    // [general] decides whether the file counts at all: without a version above 0 there, the valid
    // [linux] and [mac] values are ignored too.
    QTest::newRow("general 0 changes nothing")
        << QByteArray("[general]\nversion=0\n[linux]\nversion=70800\n[mac]\nversion=70911\n") << before;
    QTest::newRow("general negative changes nothing") << QByteArray("[general]\nversion=-3\n[linux]\nversion=70800\n")
                                                      << before;
    QTest::newRow("no general section") << QByteArray("[linux]\nversion=70800\n[mac]\nversion=70911\n") << before;
    // Names that differ only in case are the same section, and the later value wins: 70930
    // replaces 70915, while [mac] between them keeps its 70911.
    QTest::newRow("last of two general sections")
        << QByteArray("[general]\nversion=70915\n[mac]\nversion=70911\n[General]\nversion=70930\n")
        << QList<int>{70930, 0, 70911};
}

void TstUpdateCheck::hostTargets()
{
    QFETCH(QByteArray, ini);
    QFETCH(QList<int>, targets);
    fOpts->host_target_windows = 70000;
    fOpts->host_target_linux = 70001;
    fOpts->host_target_mac = 70002;
    serve(ini);
    // Every download stores them, whatever the check was for.
    QString page;
    // The result is ignored on purpose. Several of these files have no [mac] section, so the check
    // itself fails, yet the targets must be stored.
    TUpgradeIni::checkVersion(page);
    QCOMPARE((QList<int>{fOpts->host_target_windows, fOpts->host_target_linux, fOpts->host_target_mac}), targets);
    // The Windows target is enough to tell: the rows that change anything move it away from 70000,
    // and the others leave all three alone.
    const bool changed = targets.first() != 70000;
    QCOMPARE(fOpts->fSavePending, changed);
}

void TstUpdateCheck::sameTargetsRedrawNothing()
{
    // A change of the targets redraws every connection's row (the manager
    // announces each); the same file again changes and redraws nothing.
    TConnectionManager manager;
    // The global points to a local object, so it is cleared at the end of the test, before the
    // manager is destroyed.
    GlobalViewer::ConnectionManager = &manager;
    auto* a = new TConnection();
    auto* b = new TConnection();
    QVERIFY(manager.addConnection(*a));
    QVERIFY(manager.addConnection(*b));
    // Created after both connections were added, so signals sent while adding them are not
    // counted.
    QSignalSpy redraws(&manager, &TConnectionManager::connectionViewUpdated);
    serve("[general]\nversion=70920\n[linux]\nversion=70800\n");
    int build = 0;
    QString text;
    QVERIFY(TUpgradeIni::readHostTargetVersion(build, text));
    // One signal for each of the two connections.
    QCOMPARE(redraws.size(), 2);
    // Cleared by hand, so that the check below tells whether the second download asked for another
    // save.
    fOpts->fSavePending = false;
    QVERIFY(TUpgradeIni::readHostTargetVersion(build, text));
    QCOMPARE(redraws.size(), 2);
    QVERIFY(!fOpts->fSavePending);
    GlobalViewer::ConnectionManager = nullptr;
}

void TstUpdateCheck::hostTargetOfTheUpgrade_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("build");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("warning");

    const int serve = int(WebServer::Answer::Serve);
    QTest::newRow("build and text") << QByteArray("[general]\nversion=70920\ntext_version=7.9.2.0 beta\n") << serve
                                    << true << 70920 << "7.9.2.0 beta" << false;
    // The text is optional: a valid build alone makes the read succeed.
    QTest::newRow("build without text") << QByteArray("[general]\nversion=70920\n") << serve << true << 70920 << ""
                                        << false;
    // The text is dropped although the file has one: without a usable build nothing of the section
    // is handed out.
    QTest::newRow("build 0") << QByteArray("[general]\nversion=0\ntext_version=x\n") << serve << false << 0 << ""
                             << true;
    // The build comes back as read, -7, although the call fails. Callers have to go by the return
    // value and not by a build other than 0.
    QTest::newRow("negative build") << QByteArray("[general]\nversion=-7\n") << serve << false << -7 << "" << true;
    QTest::newRow("no number") << QByteArray("[general]\nversion=new\n") << serve << false << 0 << "" << true;
    QTest::newRow("no general section") << QByteArray("[mac]\nversion=70911\n") << serve << false << 0 << "" << true;
    QTest::newRow("empty body") << QByteArray() << int(WebServer::Answer::Empty) << false << 0 << "" << false;
    QTest::newRow("404") << QByteArray() << int(WebServer::Answer::NotFound) << false << 0 << "" << false;
}

void TstUpdateCheck::hostTargetOfTheUpgrade()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, answer);
    serve(ini, WebServer::Answer(answer));
    // Neither start value occurs in the files, so each row shows that both outputs are written, on
    // failure as well.
    int build = 12345;
    QString text = QStringLiteral("left over");
    QTEST(TUpgradeIni::readHostTargetVersion(build, text), "ok");
    QTEST(build, "build");
    QTEST(text, "text");
    QFETCH(bool, warning);
    QCOMPARE(fLog.lines().contains(QStringLiteral("1 Update Hosts: no [general] version in ") +
                                   fServer->baseUrl().toString() + kIni),
             warning);
}

void TstUpdateCheck::outdated_data()
{
    QTest::addColumn<int>("os"); // -1: no OS record
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("beta");
    QTest::addColumn<bool>("outdated");

    // Targets: Windows 70920, Linux 70800, macOS 0 (none).
    QTest::newRow("never reported") << 1 << 0 << 0 << false;
    QTest::newRow("negative build never reported") << 1 << -5 << 0 << false;
    QTest::newRow("Windows below its target") << 1 << 70915 << 0 << true;
    QTest::newRow("Windows at its target") << 1 << 70920 << 0 << false;
    QTest::newRow("Windows above its target") << 1 << 70990 << 0 << false;
    // 70915 lies between this viewer's 70910 and the Windows target 70920, so only a comparison
    // with the Windows target gives true.
    QTest::newRow("unknown OS takes Windows'") << 0 << 70915 << 0 << true;
    QTest::newRow("no OS record takes Windows'") << -1 << 70915 << 0 << true;
    // 70800 is below both the Windows target and this viewer's build, so false is possible only
    // when Linux is measured by its own target.
    QTest::newRow("Linux at its own target") << 4 << 70800 << 0 << false;
    QTest::newRow("Linux below its own target") << 4 << 70799 << 0 << true;
    // A target of 0 means a comparison with this viewer's own build: 70909 is below 70910.
    QTest::newRow("macOS without target, below this viewer") << 5 << 70909 << 0 << true;
    QTest::newRow("macOS without target, this viewer's build") << 5 << 70910 << 0 << false;
    // When the builds are equal, the beta number decides.
    QTest::newRow("this viewer's build, older beta") << 5 << 70910 << -1 << true;
    QTest::newRow("iOS compared with this viewer") << 2 << 70900 << 0 << true;
    QTest::newRow("Android at this viewer's build") << 3 << 70910 << 0 << false;
    // 70915 is above this viewer's 70910 but below the Windows target, so false shows that the
    // Windows target is not used for kinds it does not know.
    QTest::newRow("kind above 5 compared with this viewer") << 9 << 70915 << 0 << false;
}

void TstUpdateCheck::outdated()
{
    QFETCH(int, os);
    QFETCH(int, version);
    QFETCH(int, beta);
    QVERIFY(THostTargetVersions::update(70920, 70800, 0));
    TConnection c;
    c.last_version = version;
    c.last_beta_version = beta;
    if (os < 0)
        c.last_os_info.reset();
    else if (c.last_os_info)
        c.last_os_info->client_os = os;
    QTEST(THostTargetVersions::isOutdated(c), "outdated");
    // Without options nothing has a target: this viewer's build counts.
    GlobalViewer::Opt = nullptr;
    // Without options the short form has to agree with the long one given a target of 0, which
    // falls back to this viewer's build.
    QCOMPARE(THostTargetVersions::isOutdated(c), THostTargetVersions::isOutdated(c, 0));
    // There is nowhere to store targets without options, and the call reports that with false.
    QVERIFY(!THostTargetVersions::update(1, 2, 3));
    GlobalViewer::Opt = fOpts.get();
}

// ---- schedule

void TstUpdateCheck::schedule_data()
{
    using D = TUpdateSchedule::TDecision;
    QTest::addColumn<bool>("automatic");
    // Seconds since the epoch, as is "now"; 0 means that no check has been stamped yet.
    QTest::addColumn<qint64>("last");
    // 0 is never, 1 daily, 2 weekly and 3 monthly.
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<D>("decision");

    const qint64 t = 1767225600; // 2026-01-01 00:00 UTC
    const qint64 day = TUpdateSchedule::DaySecs;
    QTest::newRow("first automatic occasion only stamps") << true << qint64(0) << 1 << t << D::StampOnly;
    QTest::newRow("... whatever the kind, never included") << true << qint64(0) << 0 << t << D::StampOnly;
    QTest::newRow("never") << true << t - 400 * day << 0 << t << D::NotDue;
    // 86399 seconds have passed, one less than a day. The next daily row has exactly 86400 and is
    // due, so the limit itself counts as reached.
    QTest::newRow("daily, a second short") << true << t - day + 1 << 1 << t << D::NotDue;
    QTest::newRow("daily, due") << true << t - day << 1 << t << D::Check;
    QTest::newRow("weekly, six days") << true << t - 6 * day << 2 << t << D::NotDue;
    QTest::newRow("weekly, due") << true << t - 7 * day << 2 << t << D::Check;
    // A month is a fixed 31 days and does not follow the calendar.
    QTest::newRow("monthly, 30 days") << true << t - 30 * day << 3 << t << D::NotDue;
    QTest::newRow("monthly, 31 days") << true << t - 31 * day << 3 << t << D::Check;
    // A kind outside 0 to 3 has no interval, so one second after the last check is already enough;
    // the next row does the same with no time passed at all.
    QTest::newRow("kind edited by hand") << true << t - 1 << 7 << t << D::Check;
    QTest::newRow("negative kind") << true << t << -1 << t << D::Check;
    // The last check lies in the future, so the time passed is -86400 seconds, less than the
    // interval.
    QTest::newRow("clock set back") << true << t + day << 1 << t << D::NotDue;
    // A manual check overrides both the kind "never" and a stamp of this very second. The next row
    // shows that it does not stop at stamping on the first occasion either.
    QTest::newRow("manual, never") << false << t << 0 << t << D::Check;
    QTest::newRow("manual, first") << false << qint64(0) << 1 << t << D::Check;
}

void TstUpdateCheck::schedule()
{
    QFETCH(bool, automatic);
    QFETCH(qint64, last);
    QFETCH(int, kind);
    QFETCH(qint64, now);
    QTEST(TUpdateSchedule::decide(automatic, last, kind, now), "decision");
}

void TstUpdateCheck::scheduleKeptInOptions()
{
    // A fresh options file, daily: the start-up check stamps, the first
    // request goes out at a start 24 hours or more later, and a failed check
    // counts as one.
    xvmtest::MockClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    const qint64 start = clock.currentDateTime().toSecsSinceEpoch();
    QVERIFY(!TUpdateSchedule::take(true));
    QCOMPARE(fOpts->update_last, start);
    QVERIFY(fOpts->fSavePending);
    clock.advance(23 * 3600 * 1000LL);
    QVERIFY(!TUpdateSchedule::take(true));
    // A refused start must leave the stamp alone. If it moved, a person who starts the program
    // more than once a day would never reach the 24 hours.
    QCOMPARE(fOpts->update_last, start);
    // 23 hours and this one make 86400 seconds, exactly the daily interval.
    clock.advance(3600 * 1000LL);
    QVERIFY(TUpdateSchedule::take(true));
    // take() stamps when it grants the check, before any download has begun, which is why a failed
    // one counts as well.
    QCOMPARE(fOpts->update_last, start + TUpdateSchedule::DaySecs);
    // A manual check with "never" still asks, and stamps.
    fOpts->update_kind = 0;
    clock.advance(1000);
    QVERIFY(TUpdateSchedule::take(false));
    // The clock moved on by 1000 ms, hence the one second on top of the previous stamp.
    QCOMPARE(fOpts->update_last, start + TUpdateSchedule::DaySecs + 1);
    QVERIFY(!TUpdateSchedule::take(true));
    GlobalViewer::Opt = nullptr;
    // Without options even a manual check, which is otherwise always granted, is refused.
    QVERIFY(!TUpdateSchedule::take(false));
    GlobalViewer::Opt = fOpts.get();
}

// ---- the person's side

void TstUpdateCheck::downloadPage_data()
{
    QTest::addColumn<QString>("pageUrl");
    QTest::addColumn<QUrl>("opened");
    // The fallback for an address that is not http or https with a host name. The address comes
    // from the downloaded file, so it must not start programs or open local files.
    const QUrl site(GlobalConst::MainSiteUrl);
    QTest::newRow("https") << "https://example.test/download?v=7.9.1.1" << QUrl("https://example.test/download?v=7.9.1.1");
    QTest::newRow("http") << "http://example.test/" << QUrl("http://example.test/");
    QTest::newRow("scheme in capitals") << "HTTPS://example.test/" << QUrl("https://example.test/");
    QTest::newRow("blanks around") << "  https://example.test/x  " << QUrl("https://example.test/x");
    QTest::newRow("empty") << "" << site;
    QTest::newRow("local file") << "file:///etc/passwd" << site;
    QTest::newRow("a program's own scheme") << "vantrel-run://install?silent=1" << site;
    QTest::newRow("script") << "javascript:alert(1)" << site;
    // The scheme is accepted, but the host is empty, so the address is turned down as a whole.
    QTest::newRow("no host") << "https:///download" << site;
    QTest::newRow("no scheme") << "example.test/download" << site;
    QTest::newRow("smb share") << "smb://server/share/setup.exe" << site;
}

void TstUpdateCheck::downloadPage()
{
    QFETCH(QString, pageUrl);
    QTEST(TViewerUpdateChecker::downloadPage(pageUrl), "opened");
}

void TstUpdateCheck::dialogue_data()
{
    // Stands for the server's answer as well as the version, and the test turns it into the
    // matching serve() call.
    QTest::addColumn<int>("macVersion"); // 0: the download fails; -1: empty body
    QTest::addColumn<bool>("showLatest");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("title");   // of the one box shown; empty: none
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("logLine");

    const QString warning = QStringLiteral("Warning");
    const QString newer = QStringLiteral("A new version is available. Open the download page?");
    QTest::newRow("newer, from the menu") << 70911 << true << false << warning << newer
                                          << "0 Update check: a new version is available";
    QTest::newRow("newer, at start-up") << 70911 << false << true << warning << newer
                                        << "0 Update check: a new version is available";
    QTest::newRow("latest, from the menu") << 70910 << true << false << "Information" << "You have the latest version."
                                           << "0 Update check: no new version";
    // At start-up only a new version is worth a box. This outcome and the two failures are just
    // logged.
    QTest::newRow("latest, at start-up") << 70910 << false << true << "" << "" << "0 Update check: no new version";
    QTest::newRow("unreachable, from the menu") << 0 << true << false << warning
                                                << "Unable to check for a new version."
                                                << "1 Update check: unable to connect";
    QTest::newRow("unreachable, at start-up") << 0 << false << true << "" << ""
                                              << "1 Update check: unable to connect";
    QTest::newRow("empty, from the menu") << -1 << true << false << warning
                                          << "An unknown error occurred while checking for updates."
                                          << "1 Update check: unknown error";
    QTest::newRow("empty, at start-up") << -1 << false << true << "" << "" << "1 Update check: unknown error";
}

void TstUpdateCheck::dialogue()
{
    QFETCH(int, macVersion);
    QFETCH(bool, showLatest);
    QFETCH(bool, automatic);
    if (macVersion == 0)
        serve({}, WebServer::Answer::NotFound);
    else if (macVersion < 0)
        serve({}, WebServer::Answer::Empty);
    else
        serve(iniWithMac(QByteArray::number(macVersion)));
    // An automatic check is due: the last one was two days ago.
    fOpts->update_last = QDateTime::currentSecsSinceEpoch() - 2 * TUpdateSchedule::DaySecs;

    xvmtest::SeamFixture seam;
    TUrlCatcher catcher;
    QWidget window;
    TViewerUpdateChecker::checkForUpgrade(&window, showLatest, automatic);

    // For the automatic rows this also shows that the schedule let the check through.
    QCOMPARE(fServer->requestCount(kIni), 1);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const QList<xvmtest::SeamFixture::Asked> asked = seam.asked();
    QCOMPARE(asked.size(), title.isEmpty() ? 0 : 1);
    if (!title.isEmpty()) {
        QCOMPARE(asked.first().title, title);
        QCOMPARE(asked.first().text, text);
    }
    QFETCH(QString, logLine);
    // The whole log is compared, so each outcome writes exactly one line, and the empty body adds
    // no warning about a missing [mac] section.
    QCOMPARE(fLog.lines(), QStringList{logLine});
    // No answer given: nothing opened.
    QVERIFY(catcher.urls.isEmpty());
}

void TstUpdateCheck::newVersionOpensPage_data()
{
    QTest::addColumn<QByteArray>("pageLine");
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<QUrl>>("opened");
    const QList<QUrl> page{QUrl("https://example.test/download")};
    const QList<QUrl> site{QUrl(GlobalConst::MainSiteUrl)};
    QTest::newRow("yes") << QByteArray("page_url=https://example.test/download") << int(QMessageBox::Yes) << page;
    QTest::newRow("no") << QByteArray("page_url=https://example.test/download") << int(QMessageBox::No)
                        << QList<QUrl>();
    QTest::newRow("yes, no page") << QByteArray() << int(QMessageBox::Yes) << site;
    QTest::newRow("yes, a file page") << QByteArray("page_url=file:///tmp/setup.sh") << int(QMessageBox::Yes) << site;
}

void TstUpdateCheck::newVersionOpensPage()
{
    QFETCH(QByteArray, pageLine);
    QFETCH(int, button);
    serve("[mac]\nversion=70911\n" + pageLine + "\n");
    xvmtest::SeamFixture seam;
    // The box is answered while checkForUpgradeGui runs, so the answer has to be queued before the
    // call.
    seam.answerNext(button);
    TUrlCatcher catcher;
    // False is expected for both Yes and No, so the return value does not tell whether the page
    // was opened.
    QVERIFY(!TViewerUpdateChecker::checkForUpgradeGui(nullptr, false));
    QTEST(catcher.urls, "opened");
}

void TstUpdateCheck::noBrowserSaysSo()
{
    // Yes on a machine where no browser can be started (the offscreen
    // platform starts none): the person is told where the page is, and the
    // event log says why.
    serve("[mac]\nversion=70911\npage_url=https://example.test/download\n");
    // No TUrlCatcher here: its handler would take the address, and the failure to start a browser
    // would not occur.
    xvmtest::SeamFixture seam;
    seam.answerNext(QMessageBox::Yes);
    QVERIFY(!TViewerUpdateChecker::checkForUpgradeGui(nullptr, false));
    const QList<xvmtest::SeamFixture::Asked> asked = seam.asked();
    // The question comes first, then the notice. Only the question has an answer queued.
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[1].title, QStringLiteral("Warning"));
    QCOMPARE(asked[1].text,
             QStringLiteral("No web browser could be started. The new version is offered at "
                            "https://example.test/download"));
    QVERIFY(fLog.lines().contains(
        QStringLiteral("1 Update check: no web browser could be started for https://example.test/download")));
}

void TstUpdateCheck::windowClosedDuringCheck()
{
    // The window closes while the download waits: no box is shown over it.
    setLimit(1500);
    serve({}, WebServer::Answer::Silent);
    xvmtest::SeamFixture seam;
    auto* window = new QWidget;
    QTimer closer;
    // The timer runs inside the download's own event loop. It polls for the request to arrive, so
    // the window goes while the check is waiting and not before it began.
    closer.setInterval(5);
    connect(&closer, &QTimer::timeout, this, [&] {
        if (fServer->requestCount(kIni) >= 1 && window) {
            delete window;
            // Stops later ticks from deleting the window again, and lets the test see below that
            // it was closed during the check.
            window = nullptr;
        }
    });
    closer.start();
    // These are the flags of a check from the menu, which shows a box when the server cannot be
    // reached. That none appears is therefore due to the closed window.
    TViewerUpdateChecker::checkForUpgrade(window, true, false);
    QVERIFY(!window);
    QVERIFY(seam.asked().isEmpty());
}

// The tests create widgets and message boxes, so the macro has to set up a full QApplication. The
// moc file is included because the Q_OBJECT classes are defined in this source file and not in a
// header.
QTEST_MAIN(TstUpdateCheck)
#include "tst_updatecheck.moc"
