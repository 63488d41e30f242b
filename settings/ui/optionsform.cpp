/*
 * Shows the program's options on several pages and writes them back when the dialog is accepted.
 * The constructor fills the navigation list and the combo boxes, then load() copies a
 * TOptionsValues into the widgets; save() gathers a new one, stores it and applies the theme, and
 * with a main window present also the event log and backup settings. Resetting the notifications
 * and clicking the link labels act at once, without waiting for OK.
 */
#include "optionsform.h"

#include "ui_optionsform.h"

#include "admin/notificationmanager.h"
#include "admin/ui/viewerupdatechecker.h"
#include "core/globalviewer.h"
#include "options/opts.h"
#include "settings/optionsvalues.h"
#include "settings/ui/eventlogview.h"
#include "widgets/appglobals.h"
#include "widgets/apptheme.h"
#include "widgets/languagemanager.h"
#include "widgets/modal.h"
#include "widgets/windowregistry.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

namespace {

// palette(link) takes the colour from the label's palette instead of fixing it here; eventFilter()
// swaps the two styles as the mouse enters and leaves.
const QString LinkStyle = QStringLiteral("QLabel { color: palette(link); }");
const QString LinkHoverStyle = QStringLiteral("QLabel { color: palette(link); text-decoration: underline; }");

} // namespace

TOptionsForm::TOptionsForm(QWidget* parent) : QDialog(parent), ui(new Ui_TOptionsForm)
{
    ui->setupUi(this);
    // Has to come before load(), which picks the language and theme by searching the items added
    // here.
    initNavList();
    // A plain QLabel has no clicked signal, so presses and hovering on these three are caught by
    // eventFilter().
    for (QLabel* link : {ui->lbUpdateCheckNow, ui->lbLogsFolder, ui->lbBackupsFolder}) {
        link->setStyleSheet(LinkStyle);
        link->installEventFilter(this);
    }
    // "Show backups folder" stays usable whether backups are on or off.
    connect(ui->gbBackup, &QGroupBox::toggled, this, [this] { ui->lbBackupsFolder->setEnabled(true); });
    connect(this, &QDialog::accepted, this, &TOptionsForm::save);
    load();
}

TOptionsForm::~TOptionsForm()
{
    delete ui;
}

void TOptionsForm::install(TWindowRegistry& registry)
{
    registry.registerMenuEntry(TWindowRegistry::TMenuEntry::Options, [] {
        // The form lives for one run only, so each opening reads the options afresh.
        TOptionsForm form(GlobalViewer::AppMainForm);
        Modal::run(form);
    });
}

void TOptionsForm::initNavList()
{
    // Each item carries its page index as data, so the order of the list need not match the order
    // of the stacked pages.
    const std::pair<QString, int> pages[] = {
        {tr(" Update"), 0}, {tr("Interface"), 1}, {tr("Connection log"), 2}, {tr("Backup"), 3}};
    for (const auto& [text, page] : pages) {
        auto* item = new QListWidgetItem(text, ui->lwNavigation);
        item->setData(Qt::UserRole, page);
    }
    ui->lwNavigation->setCurrentRow(0);

    // The system's choice has to be the first item in both combo boxes, because load() falls back
    // to index 0.
    ui->cbLanguage->addItem(tr("System default"), QString());
    for (const TLanguageInfo& language : TLanguageManager::availableLanguages())
        ui->cbLanguage->addItem(language.nativeName, language.code);
    ui->cbTheme->addItem(tr("System"), QString());
    ui->cbTheme->addItem(tr("Light"), QStringLiteral("light"));
    ui->cbTheme->addItem(tr("Dark"), QStringLiteral("dark"));
}

void TOptionsForm::load()
{
    // Without options the widgets keep the state they were set up with, and save() likewise writes
    // nothing.
    TOpts* opts = GlobalViewer::Opt;
    if (!opts)
        return;
    const TOptionsValues values = TOptionsValues::load(*opts);
    updateLastCheckLabel();
    ui->cbUpdatesKind->setCurrentIndex(values.updateKind);
    // Needs the combo box set first, as it reads the period from there. The explicit call also
    // covers a stored kind equal to the current index, for which currentIndexChanged is not
    // emitted.
    updateNextCheckLabel();
    ui->cbNotificationsDisableAutoRetrieve->setChecked(values.notificationsDisableAutoRetrieve);
    // A value no item offers shows the first item, the system's choice.
    const auto select = [](QComboBox* combo, const QString& value) {
        // findData gives -1 when nothing matches, which must not reach setCurrentIndex, as that
        // would leave the box without a selection. The match is case-sensitive: "dark" finds index
        // 2 of the theme box, "Dark" finds nothing and shows index 0.
        const int index = combo->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        combo->setCurrentIndex(index > 0 ? index : 0);
    };
    select(ui->cbLanguage, values.language);
    select(ui->cbTheme, values.theme);
    ui->gbLog->setChecked(values.logEnabled);
    ui->cbLogErrors->setChecked(values.logErrors);
    ui->cbLogSave->setChecked(values.logStoreToDisk);
    ui->gbBackup->setChecked(values.backupEnabled);
    ui->edBackupDir->setText(values.backupDir);
}

void TOptionsForm::save()
{
    TOpts* opts = GlobalViewer::Opt;
    if (!opts)
        return;
    TOptionsValues values;
    values.updateKind = ui->cbUpdatesKind->currentIndex();
    values.notificationsDisableAutoRetrieve = ui->cbNotificationsDisableAutoRetrieve->isChecked();
    values.language = ui->cbLanguage->currentData().toString();
    values.theme = ui->cbTheme->currentData().toString();
    values.logEnabled = ui->gbLog->isChecked();
    values.logErrors = ui->cbLogErrors->isChecked();
    values.logStoreToDisk = ui->cbLogSave->isChecked();
    values.backupEnabled = ui->gbBackup->isChecked();
    values.backupDir = ui->edBackupDir->text();
    // The result is kept so that the restart message comes last, after the theme, log and backup
    // settings have been applied.
    const bool languageChanged = values.save(*opts);
    TAppTheme::instance()->setMode(TAppTheme::modeFromString(values.theme));
    if (GlobalViewer::AppMainForm) {
        TOptionsValues::applyEventLog();
        TOptionsValues::applyBackup();
    }
    if (languageChanged)
        Modal::message(this, QMessageBox::Information, tr("Language"),
                       tr("The language change will take effect after the application is restarted."));
}

void TOptionsForm::updateLastCheckLabel()
{
    qint64 last = 0;
    if (TOpts* opts = GlobalViewer::Opt) {
        // The locker covers only the reading of update_last; the text is formatted after it has
        // gone out of scope.
        TMyXmlLocker locker(opts);
        last = opts->update_last;
    }
    // The value counts seconds since 1970 in UTC and is shown in local time: 86400 is midnight UTC
    // on 2 January 1970. Zero or less, also the result of missing options, shows a dash.
    ui->lbUpdateLastCheck->setText(
        last > 0 ? QLocale().toString(QDateTime::fromSecsSinceEpoch(last).toLocalTime(), QLocale::ShortFormat)
                 : QStringLiteral("-"));
}

void TOptionsForm::updateNextCheckLabel()
{
    qint64 last = 0;
    if (TOpts* opts = GlobalViewer::Opt) {
        TMyXmlLocker locker(opts);
        last = opts->update_last;
    }
    // The period chosen now, not the one stored.
    const QDate next = TOptionsValues::nextCheckDate(ui->cbUpdatesKind->currentIndex(), last);
    ui->lbUpdateNextCheck->setText(next.isValid() ? QLocale().toString(next, QLocale::ShortFormat)
                                                  : QStringLiteral("-"));
}

void TOptionsForm::showBackupsFolder()
{
    // Uses the directory as it stands in the field, so an edit that has not been saved yet already
    // counts.
    const QString folder = TOptionsValues::backupsFolderToShow(ui->edBackupDir->text(), GlobalViewer::ConfigPath);
    if (!folder.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void TOptionsForm::on_lwNavigation_currentItemChanged(QListWidgetItem* current, QListWidgetItem*)
{
    // The current item is null when the list loses its selection or is emptied; the page shown
    // then stays.
    if (!current)
        return;
    bool isNumber = false;
    // toInt() returns 0 for data that is no number, which would look like the first page; the flag
    // tells the two apart. The range test keeps an index without a page from reaching the stack.
    const int page = current->data(Qt::UserRole).toInt(&isNumber);
    if (isNumber && page >= 0 && page < ui->stackedWidget->count())
        ui->stackedWidget->setCurrentIndex(page);
}

void TOptionsForm::on_cbUpdatesKind_currentIndexChanged(int)
{
    updateNextCheckLabel();
}

void TOptionsForm::on_btnResetNotifications_clicked()
{
    // Every announcement, the dismissed ones too, is forgotten and fetched
    // again at once, whatever the dialog's end.
    TMyNotificationManager* notifications = GlobalViewer::NotificationManager;
    if (!notifications)
        return;
    // The emptied list is saved and shown before the download is started.
    notifications->clearList();
    notifications->saveToOptions();
    notifications->syncFormUI();
    notifications->threadedDownloadFromCloudAndSync(0);
}

void TOptionsForm::on_btnBackupBrowse_clicked()
{
    const QString typed = ui->edBackupDir->text().trimmed();
    // The browser opens in the typed directory only if it exists; an empty field, a missing path
    // or the path of a file starts in the home directory.
    const QString start = !typed.isEmpty() && QFileInfo(typed).isDir() ? typed : QDir::homePath();
    // An empty result leaves the field alone. Otherwise the path is stored with forward slashes,
    // so on Windows C:\Backup becomes C:/Backup.
    const QString chosen = Modal::existingFolder(this, tr("Backup directory"), start);
    if (!chosen.isEmpty())
        ui->edBackupDir->setText(QDir::fromNativeSeparators(chosen));
}

bool TOptionsForm::eventFilter(QObject* watched, QEvent* event)
{
    // The cast gives null for anything but a label, and such objects go straight to the base
    // class.
    auto* label = qobject_cast<QLabel*>(watched);
    if (label && (label == ui->lbUpdateCheckNow || label == ui->lbLogsFolder || label == ui->lbBackupsFolder)) {
        switch (event->type()) {
        // Acts on the press, not the release, and for whichever mouse button was used.
        case QEvent::MouseButtonPress:
            if (label == ui->lbUpdateCheckNow) {
                TViewerUpdateChecker::checkForUpgrade(this, true, false);
                // Both labels are read again because the check may have changed update_last, from
                // which each of them is computed.
                updateLastCheckLabel();
                updateNextCheckLabel();
            } else if (label == ui->lbLogsFolder) {
                TEventLogView::showLogsFolder();
            } else {
                showBackupsFolder();
            }
            break;
        case QEvent::Enter:
            label->setStyleSheet(LinkHoverStyle);
            break;
        case QEvent::Leave:
            label->setStyleSheet(LinkStyle);
            break;
        default:
            break;
        }
    }
    // The event is passed on even after it was handled here, so the label still receives its own
    // mouse and hover events.
    return QDialog::eventFilter(watched, event);
}
