// The announcements against the test web server (HTTPS with a test
// authority added to this process's TLS configuration): the version and
// platform conditions, the chosen language, one request per language and
// synchronisation, removal and dismissals, the texts of the INI files, the
// stored list, the download threads (two at once, a dismissal while one
// runs, their end at exit), and the panel and the message box.

#include "admin/notificationmanager.h"
#include "admin/ui/notificationview.h"
#include "admin/updateendpoints.h"
#include "core/globalviewer.h"
#include "options/opts.h"
#include "widgets/apptheme.h"
#include "widgets/pluginpaths.h"

#include "linelog.h"
#include "seamfixture.h"
#include "updateserverfixture.h"
#include "widgetgrab.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using xvmpeer::WebServer;

namespace {

const QString kIndex = QStringLiteral("/announce/_messages.ini");
const QString kEnglish = QStringLiteral("/announce/1033.ini");
const QString kGerman = QStringLiteral("/announce/1031.ini");
constexpr int kLimitMs = 20000;
// A download limit far longer than any test.
constexpr int kNeverMs = 600000;

// The ids of the list, in list order, with "*" after a dismissed one.
QStringList ids(TMyNotificationManager& manager)
{
    TMyXmlLocker locker(&manager);
    QStringList out;
    for (const TMyNotificationManagerMessage* m : manager.messages())
        out.append(m->fId + (m->dismissed ? QStringLiteral("*") : QString()));
    return out;
}

} // namespace

// Receives the links the message box opens instead of the system's browser,
// with whether the announcement was dismissed by then.
class TLinkCatcher : public QObject
{
    Q_OBJECT

public:
    explicit TLinkCatcher(TMyNotificationManager& manager) : fManager(manager)
    {
        for (const char* scheme : {"http", "https", "javascript", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~TLinkCatcher() override
    {
        for (const char* scheme : {"http", "https", "javascript", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> urls;
    bool dismissedFirst = false;

public slots:
    void open(const QUrl& url)
    {
        urls.append(url);
        TMyXmlLocker locker(&fManager);
        const TMyNotificationManagerMessage* m = fManager.getMessageById(QStringLiteral("a"));
        dismissedFirst = m && m->dismissed;
    }

private:
    TMyNotificationManager& fManager;
};

class TstNotifications : public QObject, private xvmtest::UpdateServerFixture
{
    Q_OBJECT

public:
    // Before the application exists: the program's own SVG icon engine
    // draws the icons, as in the viewer, so they follow the theme.
    static void initMain() { pluginpaths::hideInstalledIconEngines(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void conditions_data();
    void conditions();
    void chosenLanguage_data();
    void chosenLanguage();
    void oneRequestPerLanguage();
    void removalKeepsDismissals();
    void noRefreshInTheSameLanguage();
    void indexFailures();
    void textsOfTheFiles();
    void keptAsStored();
    void resetBringsThemBack();
    void storedList();

    void twoSynchronisationsAtOnce();
    void dismissalDuringADownload();
    void downloadsEndAtExit();

    void panelRows();
    void messageBox_data();
    void messageBox();

private:
    // One announcement "a" in English, with the index's extra lines.
    void serveOne(const QByteArray& indexLines, const QByteArray& texts = "title=Hello\n");

    std::unique_ptr<TMyNotificationManager> fManager;
    xvmtest::LineLog fLog;
};

void TstNotifications::initTestCase()
{
    // As the program starts: windows follow the theme's changes.
    TAppTheme::init(TAppTheme::System);
    QVERIFY(startServer());
    GlobalViewer::Log = &fLog;
}

void TstNotifications::cleanupTestCase()
{
    GlobalViewer::Log = nullptr;
    stopServer();
}

void TstNotifications::init()
{
    setUpOptions(kLimitMs);
    fManager = std::make_unique<TMyNotificationManager>();
    fLog.clear();
}

void TstNotifications::cleanup()
{
    fManager.reset();
    tearDownOptions();
}

void TstNotifications::serveOne(const QByteArray& indexLines, const QByteArray& texts)
{
    fServer->setFile(kIndex, "[a]\nlngs=1033\n" + indexLines);
    fServer->setFile(kEnglish, "[a]\n" + texts);
}

// ---- synchronisation

void TstNotifications::conditions_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("taken");
    QTest::newRow("no conditions") << QByteArray() << true;
    QTest::newRow("from 70910") << QByteArray("from=70910\n") << true;
    QTest::newRow("from 70911") << QByteArray("from=70911\n") << false;
    QTest::newRow("from not a number") << QByteArray("from=soon\n") << true;
    QTest::newRow("to 70909") << QByteArray("to=70909\n") << false;
    QTest::newRow("to 70910") << QByteArray("to=70910\n") << true;
    QTest::newRow("to 0") << QByteArray("to=0\n") << true;
    QTest::newRow("to -1") << QByteArray("to=-1\n") << true;
    QTest::newRow("platform 0") << QByteArray("platform=0\n") << true;
    QTest::newRow("platform 2") << QByteArray("platform=2\n") << true;
    QTest::newRow("platform 1") << QByteArray("platform=1\n") << false;
    QTest::newRow("platform 3") << QByteArray("platform=3\n") << false;
    QTest::newRow("platform not a number") << QByteArray("platform=mac\n") << true;
}

void TstNotifications::conditions()
{
    QFETCH(QByteArray, lines);
    QFETCH(bool, taken);
    serveOne(lines);
    QCOMPARE(fManager->downloadFromCloudAndSync(1033), taken);
    QCOMPARE(ids(*fManager), taken ? QStringList{"a"} : QStringList{});
    // Saved (marked for the deferred save) only when the list changed.
    QCOMPARE(!fOpts->notifications.isEmpty(), taken);
    QCOMPARE(fServer->requestCount(kEnglish), taken ? 1 : 0);
}

void TstNotifications::chosenLanguage_data()
{
    QTest::addColumn<int>("user");
    QTest::addColumn<QByteArray>("lngs");
    QTest::addColumn<int>("chosen");
    QTest::newRow("German offered") << 1031 << QByteArray("1033, 1031") << 1031;
    QTest::newRow("German not offered") << 1031 << QByteArray("1033,1049") << 1033;
    QTest::newRow("a language without LCID") << 0 << QByteArray("1031,1033") << 1033;
    QTest::newRow("no lngs") << 1031 << QByteArray() << 1033;
    QTest::newRow("blanks and empty items") << 1031 << QByteArray(" , 1031 ,,") << 1031;
}

void TstNotifications::chosenLanguage()
{
    QFETCH(int, user);
    QFETCH(QByteArray, lngs);
    QFETCH(int, chosen);
    fServer->setFile(kIndex, "[a]\nlngs=" + lngs + "\n");
    fServer->setFile(kEnglish, "[a]\ntitle=Hello\n");
    fServer->setFile(kGerman, "[a]\ntitle=Hallo\n");
    QVERIFY(fManager->downloadFromCloudAndSync(user));
    TMyXmlLocker locker(fManager.get());
    const TMyNotificationManagerMessage* a = fManager->getMessageById(QStringLiteral("a"));
    QVERIFY(a);
    QCOMPARE(a->lang_id, chosen);
    QCOMPARE(a->title, chosen == 1031 ? QStringLiteral("Hallo") : QStringLiteral("Hello"));
    QCOMPARE(fServer->requestCount(QStringLiteral("/announce/%1.ini").arg(chosen)), 1);
    QCOMPARE(fServer->requestCount(chosen == 1031 ? kEnglish : kGerman), 0);
}

void TstNotifications::oneRequestPerLanguage()
{
    fServer->setFile(kIndex, "[a]\nlngs=1033\nkind=1\n[b]\nlngs=1033\nkind=2\n");
    fServer->setFile(kEnglish, "[a]\ntitle=First\n[b]\ntitle=Second\n");
    fServer->setAnswer(kEnglish, WebServer::Answer::NotFound);
    // The language file fails: neither is added, and it is asked once.
    QVERIFY(!fManager->downloadFromCloudAndSync(1033));
    QVERIFY(ids(*fManager).isEmpty());
    QCOMPARE(fServer->requestCount(kEnglish), 1);
    QVERIFY(fLog.lines().isEmpty());
    // A failed language is tried again at the next synchronisation.
    fServer->setAnswer(kEnglish, WebServer::Answer::Serve);
    QVERIFY(fManager->downloadFromCloudAndSync(1033));
    QCOMPARE(fServer->requestCount(kEnglish), 2);
    QStringList sorted = ids(*fManager);
    sorted.sort();
    QCOMPARE(sorted, (QStringList{"a", "b"}));
    TMyXmlLocker locker(fManager.get());
    QCOMPARE(fManager->getMessageById(QStringLiteral("a"))->notification_kind, 1);
    QCOMPARE(fManager->getMessageById(QStringLiteral("b"))->notification_kind, 2);
    QVERIFY(fManager->getMessageById(QStringLiteral("b"))->tag >= 1);
}

void TstNotifications::removalKeepsDismissals()
{
    fServer->setFile(kIndex, "[a]\n[b]\n[c]\n");
    fServer->setFile(kEnglish, "[a]\ntitle=A\n[b]\ntitle=B\n[c]\ntitle=C\n");
    QVERIFY(fManager->downloadFromCloudAndSync(1033));
    fManager->dismiss(QStringLiteral("a"));
    fManager->dismiss(QStringLiteral("c"));
    // The index no longer lists c: it goes, dismissed or not; a stays
    // dismissed.
    fServer->setFile(kIndex, "[a]\n[b]\n");
    fOpts->notifications.clear();
    QVERIFY(fManager->downloadFromCloudAndSync(1033));
    QStringList sorted = ids(*fManager);
    sorted.sort();
    QCOMPARE(sorted, (QStringList{"a*", "b"}));
    QVERIFY(!fOpts->notifications.isEmpty());
    // An index without sections removes everything.
    fServer->setFile(kIndex, "; nothing now\n");
    QVERIFY(fManager->downloadFromCloudAndSync(1033));
    QVERIFY(ids(*fManager).isEmpty());
    TMyNotificationManager stored;
    QVERIFY(stored.unSerializeFromBase64(fOpts->notifications));
    QVERIFY(ids(stored).isEmpty());
}

void TstNotifications::noRefreshInTheSameLanguage()
{
    fServer->setFile(kIndex, "[a]\nlngs=1033,1031\n");
    fServer->setFile(kEnglish, "[a]\ntitle=Old\n");
    fServer->setFile(kGerman, "[a]\ntitle=Alt\ntext=Neu/n;Zeile\n");
    QVERIFY(fManager->downloadFromCloudAndSync(1033));
    fManager->dismiss(QStringLiteral("a"));
    // New texts in the same language: not fetched, not taken.
    fServer->setFile(kEnglish, "[a]\ntitle=New\n");
    QVERIFY(!fManager->downloadFromCloudAndSync(1033));
    QCOMPARE(fServer->requestCount(kEnglish), 1);
    // The person's language changed to one the index offers: new texts,
    // the dismissal stays.
    QVERIFY(fManager->downloadFromCloudAndSync(1031));
    TMyXmlLocker locker(fManager.get());
    const TMyNotificationManagerMessage* a = fManager->getMessageById(QStringLiteral("a"));
    QCOMPARE(a->lang_id, 1031);
    QCOMPARE(a->title, QStringLiteral("Alt"));
    QCOMPARE(a->text, QStringLiteral("Neu\nZeile"));
    QVERIFY(a->dismissed);
}

void TstNotifications::indexFailures()
{
    fServer->setAnswer(kIndex, WebServer::Answer::NotFound);
    QVERIFY(!fManager->downloadFromCloudAndSync(1033));
    QCOMPARE(fLog.lines(), QStringList{QStringLiteral("1 Notifications: unable to download %1/announce/_messages.ini")
                                           .arg(fServer->baseUrl().toString())});
    fLog.clear();
    fServer->setAnswer(kIndex, WebServer::Answer::Empty);
    QVERIFY(!fManager->downloadFromCloudAndSync(1033));
    QVERIFY(fLog.lines().isEmpty());
    QVERIFY(fOpts->notifications.isEmpty());
    // A redirect to plain HTTP is not followed.
    fServer->setFile(kIndex, "[a]\n");
    fServer->setAnswer(kIndex, WebServer::Answer::RedirectToHttp);
    QVERIFY(!fManager->downloadFromCloudAndSync(1033));
    QCOMPARE(fServer->requestCount(kIndex, false), 0);
}

void TstNotifications::textsOfTheFiles()
{
    fServer->setFile(kIndex, "\xEF\xBB\xBF; announcements\n[ 42 ]\nLNGS = 1033\n[Caps]\n");
    fServer->setForm(kIndex, {true, true});
    fServer->setFile(kEnglish, "# texts\n[42]\nTitle = first\ntitle = A /n; title\nTEXT=Line one/n;Line two\n"
                               "url=https://example.test/page?a=1&b=2\n[caps]\ntitle=lower case section\n");
    fServer->setForm(kEnglish, {true, true});
    QVERIFY(fManager->downloadFromCloudAndSync(1033));
    TMyXmlLocker locker(fManager.get());
    const TMyNotificationManagerMessage* m = fManager->getMessageById(QStringLiteral("42"));
    QVERIFY(m);
    QCOMPARE(m->title, QStringLiteral("A /n; title"));
    QCOMPARE(m->text, QStringLiteral("Line one\nLine two"));
    QCOMPARE(m->url, QStringLiteral("https://example.test/page?a=1&b=2"));
    // Section names keep their case: "Caps" finds no texts in "caps".
    const TMyNotificationManagerMessage* caps = fManager->getMessageById(QStringLiteral("Caps"));
    QVERIFY(caps);
    QVERIFY(caps->title.isEmpty());
}

// The list holds what its stored form keeps: an id that XML cannot hold is
// passed over (after a restart it would read as another's id), and the
// characters XML cannot hold leave the texts at once.
void TstNotifications::keptAsStored()
{
    fServer->setFile(kIndex, QByteArray("[a]\n[a\x01]\n[b\x02" "c]\nlngs=1033\n"));
    fServer->setFile(kEnglish, QByteArray("[a]\ntitle=A\x01 title\ntext=one\x02/n;two\n[a\x01]\ntitle=Other\n"));
    QVERIFY(fManager->downloadFromCloudAndSync(1033));
    QCOMPARE(ids(*fManager), QStringList{"a"});
    TMyNotificationManager stored;
    stored.unSerializeFromBase64(fManager->serializeToBase64());
    QCOMPARE(ids(stored), QStringList{"a"});
    TMyXmlLocker locker(fManager.get());
    QCOMPARE(fManager->getMessageById(QStringLiteral("a"))->title, QStringLiteral("A title"));
    QCOMPARE(fManager->getMessageById(QStringLiteral("a"))->text, QStringLiteral("one\ntwo"));
}

void TstNotifications::resetBringsThemBack()
{
    serveOne({});
    QVERIFY(fManager->downloadFromCloudAndSync(1033));
    fManager->dismiss(QStringLiteral("a"));
    QCOMPARE(ids(*fManager), QStringList{"a*"});
    // The options dialog's reset.
    fManager->clearList();
    fManager->saveToOptions();
    QVERIFY(fManager->downloadFromCloudAndSync(1033));
    QCOMPARE(ids(*fManager), QStringList{"a"});
}

void TstNotifications::storedList()
{
    serveOne({}, "title=<b>Hello</b> & more\ntext=two/n;lines\n");
    QVERIFY(fManager->downloadFromCloudAndSync(1033));
    fManager->dismiss(QStringLiteral("a"));
    TMyNotificationManager back;
    back.loadFromOptions();
    QCOMPARE(ids(back), QStringList{"a*"});
    {
        TMyXmlLocker locker(&back);
        const TMyNotificationManagerMessage* a = back.getMessageById(QStringLiteral("a"));
        QCOMPARE(a->title, QStringLiteral("<b>Hello</b> & more"));
        QCOMPARE(a->text, QStringLiteral("two\nlines"));
        QCOMPARE(a->lang_id, 1033);
    }
    // A value that does not read leaves the list empty.
    for (const QString& bad : {QStringLiteral("not base64 !"), QStringLiteral("PGE+"), QString()}) {
        fOpts->notifications = bad;
        back.loadFromOptions();
        QVERIFY(ids(back).isEmpty());
    }
    GlobalViewer::Opt = nullptr;
    back.loadFromOptions();
    back.saveToOptions();
    QVERIFY(ids(back).isEmpty());
    GlobalViewer::Opt = fOpts.get();
}

// ---- download threads

void TstNotifications::twoSynchronisationsAtOnce()
{
    fServer->setFile(kIndex, "[a]\n[b]\n[c]\n[d]\n");
    fServer->setFile(kEnglish, "[a]\ntitle=A\n[b]\ntitle=B\n[c]\ntitle=C\n[d]\ntitle=D\n");
    for (int round = 0; round < 5; ++round) {
        fManager->clearList();
        fManager->threadedDownloadFromCloudAndSync(0);
        fManager->threadedDownloadFromCloudAndSync(0);
        QTRY_COMPARE_WITH_TIMEOUT(fManager->runningDownloads(), 0, kLimitMs);
        QStringList sorted = ids(*fManager);
        sorted.sort();
        QCOMPARE(sorted, (QStringList{"a", "b", "c", "d"}));
    }
}

void TstNotifications::dismissalDuringADownload()
{
    fServer->setFile(kIndex, "[a]\n[gone]\n");
    fServer->setFile(kEnglish, "[a]\ntitle=A\n[gone]\ntitle=Gone\n");
    QVERIFY(fManager->downloadFromCloudAndSync(1033));
    // The next synchronisation removes "gone" and then waits for the German
    // file of the new "b", which never comes within its limit; "a" is
    // dismissed meanwhile.
    fServer->setFile(kIndex, "[a]\n[b]\nlngs=1031\n");
    fServer->setAnswer(kGerman, WebServer::Answer::Silent);
    // The limit ends the German request; the index comes well within it.
    setLimit(5000);
    fManager->setLanguageSource([] { return 1031; });
    fManager->threadedDownloadFromCloudAndSync(0);
    QTRY_COMPARE_WITH_TIMEOUT(fServer->requestCount(kGerman), 1, kLimitMs);
    fManager->dismiss(QStringLiteral("a"));
    QTRY_COMPARE_WITH_TIMEOUT(fManager->runningDownloads(), 0, kLimitMs);
    QCOMPARE(ids(*fManager), QStringList{"a*"});
    TMyNotificationManager stored;
    QVERIFY(stored.unSerializeFromBase64(fOpts->notifications));
    QCOMPARE(ids(stored), QStringList{"a*"});
}

void TstNotifications::downloadsEndAtExit()
{
    // One thread waits for the index, which never comes within the test;
    // one is still in its delay before the first request.
    serveOne({});
    fServer->setAnswer(kIndex, WebServer::Answer::Silent);
    setLimit(kNeverMs);
    fManager->threadedDownloadFromCloudAndSync(0);
    fManager->threadedDownloadFromCloudAndSync(60000);
    QTRY_COMPARE_WITH_TIMEOUT(fServer->requestCount(kIndex), 1, kLimitMs);
    QCOMPARE(fManager->runningDownloads(), 2);
    // Only the stop can end either thread within the stop's wait, which
    // logs a thread that has not ended by then (the log stays empty below).
    fManager->stopDownloads(kLimitMs);
    QCOMPARE(fManager->runningDownloads(), 0);
    // Nothing was written or logged by the ended threads.
    QVERIFY(fOpts->notifications.isEmpty());
    QVERIFY(fLog.lines().isEmpty());
    QCOMPARE(fServer->requestCount(kIndex), 1);
    // Later downloads run normally.
    fServer->setAnswer(kIndex, WebServer::Answer::Serve);
    fManager->threadedDownloadFromCloudAndSync(0);
    QTRY_COMPARE_WITH_TIMEOUT(ids(*fManager), QStringList{"a"}, kLimitMs);
}

// ---- the panel and the message box

void TstNotifications::panelRows()
{
    fServer->setFile(kIndex, "[i]\nkind=0\n[w]\nkind=1\n[e]\nkind=2\n[untitled]\n[hidden]\n");
    fServer->setFile(kEnglish, "[i]\ntitle=Information & news\n[w]\ntitle=<b>A warning</b>\n[e]\ntitle=An error\n"
                               "[hidden]\ntitle=Dismissed\n");
    QVERIFY(fManager->downloadFromCloudAndSync(1033));
    fManager->dismiss(QStringLiteral("hidden"));

    QWidget window;
    auto* panel = new QWidget(&window);
    panel->setObjectName(QStringLiteral("pnNotifications"));
    new QVBoxLayout(panel);
    auto* tree = new QWidget(&window);
    tree->setMinimumHeight(80);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(panel);
    layout->addWidget(tree);
    panel->hide();
    TNotificationView view(window, [panel] { return panel; });
    fManager->setView(&view);
    window.resize(560, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (TAppTheme::TMode theme : {TAppTheme::Light, TAppTheme::Dark}) {
        TAppTheme::instance()->setMode(theme);
        fManager->syncFormUI();
        QTRY_COMPARE(panel->findChildren<QFrame*>(QStringLiteral("announcement")).size(), 3);
        QVERIFY(panel->isVisible());
        QStringList titles;
        for (QToolButton* title : panel->findChildren<QToolButton*>(QStringLiteral("btnAnnouncementTitle")))
            titles.append(title->text());
        titles.sort();
        // As plain text; "&" is no shortcut mark.
        QCOMPARE(titles, (QStringList{"<b>A warning</b>", "An error", "Information && news"}));
        panel->layout()->activate();
        QCoreApplication::processEvents();
        xvmtest::grabForViewing(window, theme == TAppTheme::Light ? QStringLiteral("announcements-light")
                                                                  : QStringLiteral("announcements-dark"));
    }
    TAppTheme::instance()->setMode(TAppTheme::System);

    // The close buttons dismiss; the last one hides the panel.
    for (int left = 3; left > 0; --left) {
        QList<QToolButton*> close = panel->findChildren<QToolButton*>(QStringLiteral("btnAnnouncementClose"));
        QTRY_COMPARE(close.size(), left);
        close.first()->click();
        QTRY_COMPARE(panel->findChildren<QFrame*>(QStringLiteral("announcement")).size(), left - 1);
    }
    QVERIFY(panel->isHidden());
    QCOMPARE(ids(*fManager).filter(QStringLiteral("*")).size(), 4);
    fManager->setView(nullptr);
}

void TstNotifications::messageBox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("moreInfo");   // the button is offered
    QTest::addColumn<bool>("tick");       // the check box is ticked
    QTest::addColumn<bool>("pressMore");  // "More info" is pressed (else Ok)
    QTest::newRow("information, no link") << 0 << QString() << false << false << false;
    QTest::newRow("warning, ticked, Ok") << 1 << QString() << false << true << false;
    QTest::newRow("error, https link") << 2 << QStringLiteral("https://example.test/news") << true << false << true;
    QTest::newRow("http link, ticked") << 0 << QStringLiteral("http://example.test/news") << true << true << true;
    QTest::newRow("javascript link") << 0 << QStringLiteral("javascript:alert(1)") << false << false << false;
    QTest::newRow("file link") << 0 << QStringLiteral("file:///etc/passwd") << false << false << false;
    QTest::newRow("custom scheme") << 0 << QStringLiteral("xvm-run://do") << false << false << false;
}

void TstNotifications::messageBox()
{
    QFETCH(int, kind);
    QFETCH(QString, url);
    QFETCH(bool, moreInfo);
    QFETCH(bool, tick);
    QFETCH(bool, pressMore);
    serveOne("kind=" + QByteArray::number(kind) + "\n",
             "title=<i>Title</i>\ntext=<a href='x'>Body</a>/n;second line\nurl=" + url.toUtf8() + "\n");
    QVERIFY(fManager->downloadFromCloudAndSync(1033));

    QWidget window;
    auto* panel = new QWidget(&window);
    new QVBoxLayout(panel);
    TNotificationView view(window, [panel] { return panel; });
    fManager->setView(&view);
    TLinkCatcher links(*fManager);
    xvmtest::SeamFixture seam;
    QString title, text, informative, windowTitle;
    Qt::TextFormat format = Qt::RichText;
    Qt::TextFormat informativeFormat = Qt::RichText;
    bool offered = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    seam.answerNext([&](const UiSeam::TQuestion& q) {
        auto* box = qobject_cast<QMessageBox*>(q.dialog);
        if (!box)
            return UiSeam::TAnswer{};
        text = box->text();
        format = box->textFormat();
        informative = box->informativeText();
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == informative)
                informativeFormat = label->textFormat();
        }
        windowTitle = box->windowTitle();
        icon = box->icon();
        auto* more = box->findChild<QPushButton*>(QStringLiteral("btnMoreInfo"));
        offered = more != nullptr;
        // The box of each kind in both themes (the rows without a link).
        if (xvmtest::grabsWanted() && (url.isEmpty() || kind == 2)) {
            static const char* const kinds[] = {"information", "warning", "error"};
            for (TAppTheme::TMode theme : {TAppTheme::Light, TAppTheme::Dark}) {
                TAppTheme::instance()->setMode(theme);
                QCoreApplication::processEvents();
                xvmtest::grabForViewing(*box, QStringLiteral("announcement-box-%1-%2")
                                                  .arg(QLatin1String(kinds[kind]),
                                                       theme == TAppTheme::Light ? QLatin1String("light")
                                                                                 : QLatin1String("dark")));
            }
            TAppTheme::instance()->setMode(TAppTheme::System);
        }
        box->checkBox()->setChecked(tick);
        if (pressMore && more)
            more->click();
        else
            box->button(QMessageBox::Ok)->click();
        return UiSeam::TAnswer{};
    });
    fManager->titleClickHandler(QStringLiteral("a"));
    QCOMPARE(seam.asked().size(), 1);
    QCOMPARE(text, QStringLiteral("<i>Title</i>"));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(informative, QStringLiteral("<a href='x'>Body</a>\nsecond line"));
    QCOMPARE(informativeFormat, Qt::PlainText);
    QCOMPARE(windowTitle, kind == 1 ? QStringLiteral("Warning")
                                    : kind == 2 ? QStringLiteral("Error") : QStringLiteral("Information"));
    QCOMPARE(icon, kind == 1 ? QMessageBox::Warning : kind == 2 ? QMessageBox::Critical : QMessageBox::Information);
    QCOMPARE(offered, moreInfo);
    QCOMPARE(ids(*fManager), QStringList{tick ? QStringLiteral("a*") : QStringLiteral("a")});
    QCOMPARE(links.urls, pressMore ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
    // The dismissal comes before the link opens.
    if (pressMore)
        QCOMPARE(links.dismissedFirst, tick);
    // An announcement that has gone shows nothing.
    fManager->clearList();
    fManager->titleClickHandler(QStringLiteral("a"));
    QCOMPARE(seam.asked().size(), 1);
    fManager->setView(nullptr);
}

QTEST_MAIN(TstNotifications)

#include "tst_notifications.moc"
