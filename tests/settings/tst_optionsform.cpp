// The options dialog in a temporary configuration folder: every key loaded
// and saved, the values no item offers, the last and next check labels (also
// after "Check for Updates now!" against the HTTPS test server), the theme
// applied on OK only, the language note, the enabled states of the two
// folder links, the backups folder it shows or creates, Browse, and
// "Retrieve all notifications" downloading at once.

#include "settings/optionsvalues.h"
#include "settings/ui/optionsform.h"

#include "admin/notificationmanager.h"
#include "admin/updateendpoints.h"
#include "core/globalviewer.h"
#include "core/viewerbackup.h"
#include "core/viewerlog.h"
#include "options/opts.h"
#include "widgets/appglobals.h"
#include "widgets/apptheme.h"
#include "widgets/windowregistry.h"

#include "seamfixture.h"
#include "tempconfigdir.h"
#include "testauthority.h"
#include "webserver.h"
#include "widgetgrab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTest>
#include <QUrl>

#include <memory>

using xvmpeer::WebServer;

namespace {

// Looks a widget up by object name and type T anywhere below the form. A null result ends the
// program through qFatal(), so callers can dereference the result without a check; a widget of
// that name but another type ends it too.
template <typename T>
T* child(QWidget& form, const char* name)
{
    T* w = form.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// click() runs the connected slots before it returns, so form.result() and the options can be
// compared right after this call. No event loop is needed, and the form need not be shown.
void pressOk(QWidget& form)
{
    child<QDialogButtonBox>(form, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

void pressCancel(QWidget& form)
{
    child<QDialogButtonBox>(form, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
}

// Sends a press with no release. The link labels are plain QLabels, not buttons, so the form has
// to act on the press itself for the tests that use this to pass.
void clickLink(QWidget& form, const char* label)
{
    QTest::mousePress(child<QLabel>(form, label), Qt::LeftButton);
}

} // namespace

// Takes over file URLs for as long as it lives, so a folder link ends up in a list instead of a
// file manager window. Create it before the click and keep it in scope until the list has been
// compared.
class TUrlCatcher : public QObject
{
    Q_OBJECT

public:
    // The handler is registered by method name and called through the meta-object system. open()
    // must therefore stay a slot with a single QUrl parameter, or Qt will not find it.
    TUrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~TUrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList folders;

public slots:
    // Stored as local paths, so the tests can compare them with folder names directly.
    void open(const QUrl& url) { folders.append(url.toLocalFile()); }
};

// init() gives each test function, and each data row, its own folder, options, dialog seam and
// main window. The server, the log and the notification manager are created once and shared by the
// whole run, which is why their state is reset around each test.
class TstOptionsForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pagesAndItems();
    void everyKeyLoadedAndSaved();
    void valuesNoItemOffers_data();
    void valuesNoItemOffers();
    void cancelChangesNothing();
    void checkLabels();
    void checkNowAgainstTheServer();
    void themeOnOkOnly();
    void languageNote_data();
    void languageNote();
    void folderLinksEnabled();
    void backupsFolder_data();
    void backupsFolder();
    void browse();
    void retrieveAllNotifications();
    void withoutOptions();

private:
    std::unique_ptr<WebServer> fServer;
    std::unique_ptr<xvmtest::TempConfigDir> fDir;
    // GlobalViewer::Opt is only a plain pointer to this object. It has to be cleared before the
    // object goes, as cleanup() does.
    std::unique_ptr<TOpts> fOpts;
    std::unique_ptr<xvmtest::SeamFixture> fSeam;
    std::unique_ptr<QWidget> fMainWindow;
};

// The server has to be listening before its certificate and base URL are used. From then on update
// and notification requests go to it, over HTTPS, with its test authority accepted.
void TstOptionsForm::initTestCase()
{
    fServer = std::make_unique<WebServer>();
    QVERIFY(fServer->listen());
    fServer->start();
    xvmtest::trustTestAuthority(fServer->caCertificatePem());
    TUpdateEndpoints::setCurrent(TUpdateEndpoints::onServer(fServer->baseUrl()));
    // One log and one notification manager serve the whole run; init() only points the log at the
    // new folder.
    GlobalViewer::ViewerLog = new TViewerLog();
    GlobalViewer::NotificationManager = new TMyNotificationManager();
}

// Downloads are stopped while the server still runs, so none is left talking to a server that is
// going away. The endpoints are process-wide and go back to those from the settings.
void TstOptionsForm::cleanupTestCase()
{
    GlobalViewer::NotificationManager->stopDownloads();
    TUpdateEndpoints::setCurrent(TUpdateEndpoints::fromSettings());
    fServer->stop();
}

// The folder comes first, because the configuration path, the options file and the log are all
// derived from it. load() is not called, so a test starts from the values a new TOpts has and sets
// only those it needs.
void TstOptionsForm::init()
{
    fDir = std::make_unique<xvmtest::TempConfigDir>();
    GlobalViewer::ConfigPath = fDir->path();
    fOpts = std::make_unique<TOpts>(fDir->filePath(TOpts::OptionsFileName));
    GlobalViewer::Opt = fOpts.get();
    GlobalViewer::ViewerLog->init(fDir->path());
    fSeam = std::make_unique<xvmtest::SeamFixture>();
    fMainWindow = std::make_unique<QWidget>();
    GlobalViewer::AppMainForm = fMainWindow.get();
    // Requests of the previous test must not count in the next one: checkNowAgainstTheServer()
    // expects exactly one, and retrieveAllNotifications() waits for the list to stop being empty.
    fServer->reset();
}

// Stops downloads first, since the manager outlives the options and folder of a single test. The
// global pointers are then cleared before the objects they point to are destroyed, and the folder
// goes last because the options file lies in it.
void TstOptionsForm::cleanup()
{
    GlobalViewer::NotificationManager->stopDownloads();
    // The theme belongs to a single instance for the process. Left at Dark by themeOnOkOnly(), it
    // would fail the comparison with System in whichever test came next.
    TAppTheme::instance()->setMode(TAppTheme::System);
    GlobalViewer::AppMainForm = nullptr;
    fMainWindow.reset();
    fSeam.reset();
    GlobalViewer::Opt = nullptr;
    fOpts.reset();
    GlobalViewer::ConfigPath.clear();
    fDir.reset();
}

void TstOptionsForm::pagesAndItems()
{
    TOptionsForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Options"));
    auto* nav = child<QListWidget>(form, "lwNavigation");
    auto* stack = child<QStackedWidget>(form, "stackedWidget");
    // The texts are compared exactly, so the space before "Update" is part of what is expected.
    const QStringList items{" Update", "Interface", "Connection log", "Backup"};
    const QStringList pages{"pageUpdate", "pageLanguage", "pageLog", "pageBackup"};
    QCOMPARE(nav->count(), 4);
    QCOMPARE(nav->currentRow(), 0);
    // Rows and pages have to keep the same order here: selecting row i must bring up pages[i],
    // which is compared by object name.
    for (int i = 0; i < nav->count(); ++i) {
        QCOMPARE(nav->item(i)->text(), items[i]);
        nav->setCurrentRow(i);
        QCOMPARE(stack->currentWidget()->objectName(), pages[i]);
    }
    auto* kinds = child<QComboBox>(form, "cbUpdatesKind");
    QCOMPARE(kinds->count(), 4);
    QCOMPARE(kinds->itemText(3), QStringLiteral("Monthly"));
    auto* languages = child<QComboBox>(form, "cbLanguage");
    QCOMPARE(languages->itemText(0), QStringLiteral("System default"));
    QCOMPARE(languages->itemData(0).toString(), QString());
    QCOMPARE(languages->itemData(1).toString(), QStringLiteral("en"));
    // Greater than 1 rules out both -1, which findData() returns for an unknown value, and the two
    // fixed entries at the top of the list.
    QVERIFY(languages->findData(QStringLiteral("pt_BR")) > 1);
    auto* themes = child<QComboBox>(form, "cbTheme");
    QCOMPARE(themes->count(), 3);
    // Other tests select "dark" by index 2, so the order of the themes matters beyond this
    // function.
    QCOMPARE(themes->itemData(2).toString(), QStringLiteral("dark"));
    for (const char* link : {"lbUpdateCheckNow", "lbLogsFolder", "lbBackupsFolder"})
        QCOMPARE(child<QLabel>(form, link)->styleSheet(), QStringLiteral("QLabel { color: palette(link); }"));
    QCOMPARE(child<QLineEdit>(form, "edBackupDir")->placeholderText(), QStringLiteral("Backup directory"));
}

// Checks the way in and the way out with opposite values. Each key is first set in the options and
// looked up in its widget, then the widget is changed and the key compared after OK. A key that is
// not loaded or not saved therefore shows up as a stale value.
void TstOptionsForm::everyKeyLoadedAndSaved()
{
    fOpts->update_kind = 3;
    fOpts->notifications_disable_auto_retrieve = true;
    fOpts->language = QStringLiteral("de");
    fOpts->theme = QStringLiteral("light");
    fOpts->log_enabled = true;
    fOpts->log_errors = false;
    fOpts->log_store_to_disk = true;
    fOpts->backup_address_book = false;
    fOpts->backup_address_book_dir = QStringLiteral("/srv/backups");
    TOptionsForm form;
    QCOMPARE(child<QComboBox>(form, "cbUpdatesKind")->currentIndex(), 3);
    QVERIFY(child<QCheckBox>(form, "cbNotificationsDisableAutoRetrieve")->isChecked());
    QCOMPARE(child<QComboBox>(form, "cbLanguage")->currentData().toString(), QStringLiteral("de"));
    QCOMPARE(child<QComboBox>(form, "cbTheme")->currentData().toString(), QStringLiteral("light"));
    QVERIFY(child<QGroupBox>(form, "gbLog")->isChecked());
    QVERIFY(!child<QCheckBox>(form, "cbLogErrors")->isChecked());
    QVERIFY(child<QCheckBox>(form, "cbLogSave")->isChecked());
    QVERIFY(!child<QGroupBox>(form, "gbBackup")->isChecked());
    QCOMPARE(child<QLineEdit>(form, "edBackupDir")->text(), QStringLiteral("/srv/backups"));

    // Every widget the other way, then OK.
    child<QComboBox>(form, "cbUpdatesKind")->setCurrentIndex(0);
    child<QCheckBox>(form, "cbNotificationsDisableAutoRetrieve")->setChecked(false);
    child<QComboBox>(form, "cbLanguage")->setCurrentIndex(0);
    child<QComboBox>(form, "cbTheme")->setCurrentIndex(0);
    child<QGroupBox>(form, "gbLog")->setChecked(false);
    child<QCheckBox>(form, "cbLogErrors")->setChecked(true);
    child<QCheckBox>(form, "cbLogSave")->setChecked(false);
    child<QGroupBox>(form, "gbBackup")->setChecked(true);
    // Typed with blanks around it: stored trimmed.
    child<QLineEdit>(form, "edBackupDir")->setText(QStringLiteral("  ") + fDir->path() + QStringLiteral("mine  "));
    // Cleared just before OK, so the flag seen afterwards can only have been set by the dialog's
    // saving.
    fOpts->fSavePending = false;
    pressOk(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(fOpts->update_kind, 0);
    QVERIFY(!fOpts->notifications_disable_auto_retrieve);
    // Index 0 of the language and theme boxes carries empty data, and that is what gets stored,
    // not the item's visible text.
    QCOMPARE(fOpts->language, QString());
    QCOMPARE(fOpts->theme, QString());
    QVERIFY(!fOpts->log_enabled);
    QVERIFY(fOpts->log_errors);
    QVERIFY(!fOpts->log_store_to_disk);
    QVERIFY(fOpts->backup_address_book);
    QCOMPARE(fOpts->backup_address_book_dir, fDir->path() + QStringLiteral("mine"));
    // Marked for the save timer's write, not written here.
    QVERIFY(fOpts->fSavePending);
    QVERIFY(!QFileInfo::exists(fOpts->fFileName));

    // The log took the switches at once: off, it keeps nothing.
    GlobalViewer::ViewerLog->log(QStringLiteral("dropped"), TLogLevel::Information);
    QVERIFY(GlobalViewer::ViewerLog->entries().isEmpty());
    // Written and read back by the options file, as the next start sees it.
    QVERIFY(fOpts->save(true));
    // A second TOpts on the same file name, so the values compared below come from the disk and
    // not from the object that was just saved.
    TOpts reread(fOpts->fFileName);
    QVERIFY(reread.load());
    const TOptionsValues values = TOptionsValues::load(reread);
    QCOMPARE(values.updateKind, 0);
    QCOMPARE(values.backupDir, fDir->path() + QStringLiteral("mine"));
    QVERIFY(values.logErrors);
}

// The update box has the items 0 to 3, so -1 and 4 lie just outside on either side and both fall
// back to 1. "DE" and "Dark" differ from real entries only in case and still count as unknown. In
// the last row kind 2 is valid and has to be kept.
void TstOptionsForm::valuesNoItemOffers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<int>("kindShown");
    QTest::newRow("kind below, language of no item") << -1 << "xx" << "blue" << 1;
    QTest::newRow("kind above, case differs") << 4 << "DE" << "Dark" << 1;
    QTest::newRow("weekly, empty") << 2 << "" << "" << 2;
}

void TstOptionsForm::valuesNoItemOffers()
{
    QFETCH(int, kind);
    QFETCH(QString, language);
    QFETCH(QString, theme);
    QFETCH(int, kindShown);
    fOpts->update_kind = kind;
    fOpts->language = language;
    fOpts->theme = theme;
    TOptionsForm form;
    QCOMPARE(child<QComboBox>(form, "cbUpdatesKind")->currentIndex(), kindShown);
    QCOMPARE(child<QComboBox>(form, "cbLanguage")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(form, "cbTheme")->currentIndex(), 0);
    // OK stores what the widgets show, so a value without an item is replaced even though nobody
    // touched the box: a stored kind of 4 comes back as 1, and "xx" as the system default.
    pressOk(form);
    QCOMPARE(fOpts->update_kind, kindShown);
    QCOMPARE(fOpts->language, QString());
    QCOMPARE(fOpts->theme, QString());
}

void TstOptionsForm::cancelChangesNothing()
{
    fOpts->update_kind = 2;
    TOptionsForm form;
    child<QComboBox>(form, "cbUpdatesKind")->setCurrentIndex(0);
    child<QGroupBox>(form, "gbLog")->setChecked(true);
    child<QComboBox>(form, "cbTheme")->setCurrentIndex(2);
    // Cleared after the widgets were changed, so the check below covers what Cancel does.
    fOpts->fSavePending = false;
    pressCancel(form);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(fOpts->update_kind, 2);
    // A new TOpts has the log switched off. The group box was checked in the dialog, so a true
    // here would mean that Cancel had saved it.
    QVERIFY(!fOpts->log_enabled);
    QVERIFY(!fOpts->fSavePending);
    QCOMPARE(TAppTheme::instance()->mode(), TAppTheme::System);
}

void TstOptionsForm::checkLabels()
{
    {
        // In its own block, so this dialog is gone before the options change. No check has been
        // recorded yet, which leaves both labels at a dash.
        TOptionsForm form;
        QCOMPARE(child<QLabel>(form, "lbUpdateLastCheck")->text(), QStringLiteral("-"));
        QCOMPARE(child<QLabel>(form, "lbUpdateNextCheck")->text(), QStringLiteral("-"));
    }
    const QDateTime last(QDate(2026, 3, 10), QTime(14, 30));
    // Stored as seconds since the epoch. The "last" label shows date and time, while the "next"
    // label shows only a date.
    fOpts->update_last = last.toSecsSinceEpoch();
    fOpts->update_kind = 2;
    TOptionsForm form;
    auto* kinds = child<QComboBox>(form, "cbUpdatesKind");
    auto* next = child<QLabel>(form, "lbUpdateNextCheck");
    QCOMPARE(child<QLabel>(form, "lbUpdateLastCheck")->text(), QLocale().toString(last, QLocale::ShortFormat));
    // Kind 2 adds seven days: from the tenth to the seventeenth.
    QCOMPARE(next->text(), QLocale().toString(QDate(2026, 3, 17), QLocale::ShortFormat));
    // The label follows the combo before anything is saved.
    kinds->setCurrentIndex(3);
    // Kind 3 adds a calendar month and not 30 days. From the tenth of a month with 31 days, 30
    // days would end on the ninth of the next one, but the tenth is expected.
    QCOMPARE(next->text(), QLocale().toString(QDate(2026, 4, 10), QLocale::ShortFormat));
    kinds->setCurrentIndex(1);
    QCOMPARE(next->text(), QLocale().toString(QDate(2026, 3, 11), QLocale::ShortFormat));
    kinds->setCurrentIndex(0);
    QCOMPARE(next->text(), QStringLiteral("-"));
    // Three changes of the combo box later the options still hold 2, because only OK writes them.
    QCOMPARE(fOpts->update_kind, 2);

    // The two inputs without a next date: a last check of 0, meaning none so far, and a kind
    // outside 0 to 3. Both give an invalid date, not one counted from the epoch.
    QVERIFY(!TOptionsValues::nextCheckDate(TOptionsValues::Weekly, 0).isValid());
    QVERIFY(!TOptionsValues::nextCheckDate(7, last.toSecsSinceEpoch()).isValid());
}

void TstOptionsForm::checkNowAgainstTheServer()
{
    // The version offered must not be newer than the running program, or the answer compared below
    // would be a different one.
    fServer->setFile(QStringLiteral("/upgrade.ini"), "[general]\nversion=70910\n[MAC]\nversion=70910\n");
    fOpts->update_kind = 2;
    TOptionsForm form;
    QCOMPARE(child<QLabel>(form, "lbUpdateLastCheck")->text(), QStringLiteral("-"));
    // Read before the click and compared with >=, because the stamp has whole seconds and may fall
    // into the same one.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    clickLink(form, "lbUpdateCheckNow");
    // There is no waiting here. The check has to be finished, with its message asked, when the
    // press handler returns.
    QCOMPARE(fServer->requestCount(QStringLiteral("/upgrade.ini")), 1);
    // A manual check that says so when nothing newer exists.
    QCOMPARE(fSeam->asked().size(), 1);
    QCOMPARE(fSeam->asked().first().text, QStringLiteral("You have the latest version."));
    // The check stamped the time itself; both labels show it at once.
    QVERIFY(fOpts->update_last >= before);
    // The expected texts are built from the stored stamp and not from the clock, so a minute or a
    // day that ends during the test does no harm.
    const QDateTime stamped = QDateTime::fromSecsSinceEpoch(fOpts->update_last);
    QCOMPARE(child<QLabel>(form, "lbUpdateLastCheck")->text(), QLocale().toString(stamped, QLocale::ShortFormat));
    QCOMPARE(child<QLabel>(form, "lbUpdateNextCheck")->text(),
             QLocale().toString(stamped.date().addDays(7), QLocale::ShortFormat));
    // The combo box still drives the label after a check, now with the new stamp: kind 0 has no
    // next date.
    child<QComboBox>(form, "cbUpdatesKind")->setCurrentIndex(0);
    QCOMPARE(child<QLabel>(form, "lbUpdateNextCheck")->text(), QStringLiteral("-"));
}

void TstOptionsForm::themeOnOkOnly()
{
    QCOMPARE(TAppTheme::instance()->mode(), TAppTheme::System);
    TOptionsForm form;
    // Index 2 is "dark". Choosing it must not touch the running theme, which the next comparison
    // shows before OK is pressed.
    child<QComboBox>(form, "cbTheme")->setCurrentIndex(2);
    QCOMPARE(TAppTheme::instance()->mode(), TAppTheme::System);
    pressOk(form);
    QCOMPARE(fOpts->theme, QStringLiteral("dark"));
    QCOMPARE(TAppTheme::instance()->mode(), TAppTheme::Dark);
}

// The note depends on whether the language stored before differs from the one chosen, not on
// whether the box was used. Going back to the system default counts as a change as well.
void TstOptionsForm::languageNote_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("note");
    QTest::newRow("same language again") << "de" << "de" << false;
    QTest::newRow("system default after de") << "de" << "" << true;
    QTest::newRow("another language") << "" << "fr" << true;
}

void TstOptionsForm::languageNote()
{
    QFETCH(QString, stored);
    QFETCH(QString, chosen);
    QFETCH(bool, note);
    fOpts->language = stored;
    TOptionsForm form;
    auto* languages = child<QComboBox>(form, "cbLanguage");
    // findData() returns -1 for a language that is not offered, which would clear the selection.
    // The comparison of the stored language after OK then fails for "de" and "fr", so a dropped
    // translation is noticed here.
    languages->setCurrentIndex(languages->findData(chosen));
    pressOk(form);
    QCOMPARE(fOpts->language, chosen);
    // The seam records the message instead of showing it, so OK returns at once and the number of
    // messages can be compared.
    QCOMPARE(fSeam->asked().size(), note ? 1 : 0);
    if (note) {
        QCOMPARE(fSeam->asked().first().title, QStringLiteral("Language"));
        QCOMPARE(fSeam->asked().first().text,
                 QStringLiteral("The language change will take effect after the application is restarted."));
    }
}

// An unchecked group box disables its children. That is wanted for the logs link and the directory
// field, but the backups link has to stay usable while backups are switched off.
void TstOptionsForm::folderLinksEnabled()
{
    TOptionsForm form;
    auto* log = child<QGroupBox>(form, "gbLog");
    auto* backup = child<QGroupBox>(form, "gbBackup");
    log->setChecked(false);
    QVERIFY(!child<QLabel>(form, "lbLogsFolder")->isEnabled());
    log->setChecked(true);
    QVERIFY(child<QLabel>(form, "lbLogsFolder")->isEnabled());
    backup->setChecked(false);
    QVERIFY(!child<QLineEdit>(form, "edBackupDir")->isEnabled());
    QVERIFY(child<QLabel>(form, "lbBackupsFolder")->isEnabled());

    // "Show logs folder" opens the event log's folder.
    TUrlCatcher catcher;
    // The log group was left checked above, so the link is enabled and takes the press; a disabled
    // label would ignore it.
    clickLink(form, "lbLogsFolder");
    QCOMPARE(catcher.folders, QStringList{GlobalViewer::ViewerLog->logFolder()});
}

// With an empty field the folder is created when it does not exist. A typed folder is not created:
// without "backups" below it the typed folder itself opens, and if that does not exist either,
// nothing does.
void TstOptionsForm::backupsFolder_data()
{
    QTest::addColumn<QString>("typed");     // "<config>" and "<tmp>" stand for the folders
    QTest::addColumn<bool>("backupsExist"); // the "backups" folder below it exists
    QTest::addColumn<QString>("opened");    // empty: nothing
    QTest::newRow("empty field: created") << "" << false << "<config>backups";
    QTest::newRow("empty field, existing") << "" << true << "<config>backups";
    QTest::newRow("typed, with backups") << "<tmp>" << true << "<tmp>/backups";
    QTest::newRow("typed, without backups") << "<tmp>" << false << "<tmp>";
    QTest::newRow("typed, missing") << "<tmp>/missing" << false << "";
    QTest::newRow("typed with blanks") << "  <tmp>  " << true << "<tmp>/backups";
}

void TstOptionsForm::backupsFolder()
{
    QFETCH(QString, typed);
    QFETCH(bool, backupsExist);
    QFETCH(QString, opened);
    QTemporaryDir other;
    // Takes the text by value and fills in both placeholders. The config path is joined without a
    // slash and the temporary one with it, as in the rows above. Blanks are kept: "  <tmp>  "
    // reaches the field with them and must still open "<tmp>/backups".
    const auto expand = [&](QString text) {
        return text.replace(QStringLiteral("<config>"), fDir->path()).replace(QStringLiteral("<tmp>"), other.path());
    };
    typed = expand(typed);
    opened = expand(opened);
    const QString below = TViewerBackup::backupsDir(typed, fDir->path());
    // Made by the test only in the rows that say so. In the first row the click itself has to
    // create the folder, and only there are its permissions compared, since mkpath() here uses the
    // default ones.
    if (backupsExist)
        QVERIFY(QDir().mkpath(below));
    TUrlCatcher catcher;
    TOptionsForm form;
    child<QLineEdit>(form, "edBackupDir")->setText(typed);
    clickLink(form, "lbBackupsFolder");
    QCOMPARE(catcher.folders, opened.isEmpty() ? QStringList() : QStringList{opened});
    if (!opened.isEmpty())
        QVERIFY(QFileInfo(opened).isDir());
    // The default location is the viewer's own: made for the owner only.
    if (typed.isEmpty() && !backupsExist)
        QCOMPARE(QFileInfo(below).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
    // Nothing is stored by showing a folder.
    QCOMPARE(fOpts->backup_address_book_dir, QString());
}

void TstOptionsForm::browse()
{
    QTemporaryDir chosen;
    TOptionsForm form;
    auto* edit = child<QLineEdit>(form, "edBackupDir");
    // A field that names no folder starts in the home folder.
    edit->setText(QStringLiteral("/no/such/folder"));
    // One answer is queued and the first Browse uses it up. The second Browse finds none, which
    // the seam treats as cancelled.
    fSeam->answerNextFiles({chosen.path()});
    child<QPushButton>(form, "btnBackupBrowse")->click();
    QCOMPARE(fSeam->asked().last().kind, UiSeam::TQuestion::Folder);
    QCOMPARE(fSeam->asked().last().title, QStringLiteral("Backup directory"));
    // For a folder question the recorded text is the folder the dialog starts in.
    QCOMPARE(fSeam->asked().last().text, QDir::homePath());
    QCOMPARE(edit->text(), chosen.path());
    // Then in the folder typed; cancelled, nothing changes.
    child<QPushButton>(form, "btnBackupBrowse")->click();
    QCOMPARE(fSeam->asked().last().text, chosen.path());
    QCOMPARE(edit->text(), chosen.path());
}

void TstOptionsForm::retrieveAllNotifications()
{
    fServer->setFile(QStringLiteral("/announce/index.ini"), QByteArray());
    // Automatic retrieval is off, so a request seen below can only come from the button.
    fOpts->notifications_disable_auto_retrieve = true;
    fOpts->notifications = QStringLiteral("stale");
    TOptionsForm form;
    QVERIFY(child<QCheckBox>(form, "cbNotificationsDisableAutoRetrieve")->isChecked());
    child<QPushButton>(form, "btnResetNotifications")->click();
    // The list is forgotten and stored so, and a download starts at once,
    // whatever the dialog's end.
    QVERIFY(fOpts->notifications != QStringLiteral("stale"));
    // The download runs through the event loop, so the test polls for its first request for up to
    // 20 seconds. Only the first path is compared, as more may follow.
    QTRY_VERIFY_WITH_TIMEOUT(!fServer->requests().isEmpty(), 20000);
    QVERIFY(fServer->requests().first().path.startsWith(QStringLiteral("/announce/")));
    pressCancel(form);
    QVERIFY(fOpts->notifications_disable_auto_retrieve);
}

// Only the global pointer is cleared; fOpts still exists. That way the test can see that OK
// without options neither crashes nor writes into the object used before.
void TstOptionsForm::withoutOptions()
{
    GlobalViewer::Opt = nullptr;
    TOptionsForm form;
    // These are the dialog's own values and differ from those of a new TOpts, which has kind 1 and
    // the log off.
    QCOMPARE(child<QComboBox>(form, "cbUpdatesKind")->currentIndex(), 0);
    QVERIFY(child<QGroupBox>(form, "gbLog")->isChecked());
    QCOMPARE(child<QLabel>(form, "lbUpdateLastCheck")->text(), QStringLiteral("-"));
    pressOk(form);
    // Still 1, although the box showed 0 when OK was pressed.
    QCOMPARE(fOpts->update_kind, 1);
    QVERIFY(!fOpts->fSavePending);
}

// The classes with Q_OBJECT are defined in this source file, so the moc output has to be included
// after them or the program does not link.
QTEST_MAIN(TstOptionsForm)
#include "tst_optionsform.moc"
