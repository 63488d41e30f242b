#include "optionsvalues.h"

#include "core/globalviewer.h"
#include "core/privatefiles.h"
#include "core/viewerbackup.h"
#include "core/viewerlog.h"
#include "options/opts.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

TOptionsValues TOptionsValues::load(TOpts& opts)
{
    TMyXmlLocker locker(&opts);
    TOptionsValues values;
    values.updateKind = opts.update_kind >= 0 && opts.update_kind < KindCount ? opts.update_kind : Daily;
    values.notificationsDisableAutoRetrieve = opts.notifications_disable_auto_retrieve;
    values.language = opts.language;
    values.theme = opts.theme;
    values.logEnabled = opts.log_enabled;
    values.logErrors = opts.log_errors;
    values.logStoreToDisk = opts.log_store_to_disk;
    values.backupEnabled = opts.backup_address_book;
    values.backupDir = QDir::fromNativeSeparators(opts.backup_address_book_dir);
    return values;
}

bool TOptionsValues::save(TOpts& opts) const
{
    TMyXmlLocker locker(&opts);
    opts.update_kind = updateKind;
    opts.notifications_disable_auto_retrieve = notificationsDisableAutoRetrieve;
    const bool languageChanged = opts.language != language;
    opts.language = language;
    opts.theme = theme;
    opts.log_enabled = logEnabled;
    opts.log_errors = logErrors;
    opts.log_store_to_disk = logStoreToDisk;
    opts.backup_address_book = backupEnabled;
    opts.backup_address_book_dir = backupDir.trimmed();
    opts.save(false);
    return languageChanged;
}

QDate TOptionsValues::nextCheckDate(int kind, qint64 lastCheck)
{
    int days = 0;
    switch (kind) {
    case Daily:
        days = 1;
        break;
    case Weekly:
        days = 7;
        break;
    case Monthly:
        days = 31;
        break;
    default:
        return {};
    }
    if (lastCheck == 0)
        return {};
    return QDateTime::fromSecsSinceEpoch(lastCheck).toLocalTime().date().addDays(days);
}

QString TOptionsValues::backupsFolderToShow(const QString& typedFolder, const QString& configFolder)
{
    const QString typed = typedFolder.trimmed();
    const QString target = TViewerBackup::backupsDir(typed, configFolder);
    if (target.isEmpty())
        return {};
    if (QFileInfo(target).isDir())
        return target;
    if (!typed.isEmpty())
        return QFileInfo(typed).isDir() ? typed : QString();
    // The default location is the viewer's own: made for the owner only.
    return PrivateFiles::makeFolder(target, configFolder) ? target : QString();
}

void TOptionsValues::applyEventLog()
{
    TOpts* opts = GlobalViewer::Opt;
    if (!opts || !GlobalViewer::ViewerLog)
        return;
    bool enabled, errors, toDisk;
    {
        TMyXmlLocker locker(opts);
        enabled = opts->log_enabled;
        errors = opts->log_errors;
        toDisk = opts->log_store_to_disk;
    }
    GlobalViewer::ViewerLog->applyOptions(enabled, errors, toDisk);
}

void TOptionsValues::applyBackup()
{
    TOpts* opts = GlobalViewer::Opt;
    if (!opts)
        return;
    bool enabled;
    QString folder;
    {
        TMyXmlLocker locker(opts);
        enabled = opts->backup_address_book;
        folder = opts->backup_address_book_dir;
    }
    TViewerBackup::configure(enabled, folder, GlobalViewer::ConfigPath);
}
