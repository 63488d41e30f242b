#pragma once

#include <QDate>
#include <QString>

class TOpts;

// The application-wide options of the options dialog as plain values: what
// the dialog loads into its widgets, what OK writes back, and the rules that
// need no widget (the next check date, the backups folder to show).
//
// The options object is read and written under its own lock.
struct TOptionsValues
{
    // The check periods of "update_kind", as the dialog lists them.
    enum TUpdateKind { Never = 0, Daily = 1, Weekly = 2, Monthly = 3, KindCount = 4 };

    int updateKind = Daily;
    bool notificationsDisableAutoRetrieve = false;
    QString language;
    QString theme;
    bool logEnabled = false;
    bool logErrors = true;
    bool logStoreToDisk = false;
    bool backupEnabled = true;
    QString backupDir;

    // The nine keys of the options; an "update_kind" outside the periods
    // reads as Daily, and the backup folder comes with "/" separators.
    static TOptionsValues load(TOpts& opts);
    // Writes the nine keys (the backup folder trimmed) and marks the options
    // for their deferred write. True when "language" changed.
    bool save(TOpts& opts) const;

    // The date of the next automatic check: `lastCheck` (seconds since
    // 1970-01-01 UTC, in local time) plus 1, 7 or 31 days for Daily, Weekly
    // and Monthly. Invalid for Never, another kind, or no check yet
    // (`lastCheck` 0).
    static QDate nextCheckDate(int kind, qint64 lastCheck);

    // What "Show backups folder" opens for the folder typed (saved or not):
    // the "backups" folder below it, or below `configFolder` when nothing is
    // typed; when that does not exist, the typed folder itself (if it
    // exists), or, for the default location, the "backups" folder created
    // for the owner only. Empty: nothing to open.
    static QString backupsFolderToShow(const QString& typedFolder, const QString& configFolder);

    // Hands the options' three log switches to the event log
    // (GlobalViewer::ViewerLog), and the backup switch and folder to the
    // backups; nothing without the options object.
    static void applyEventLog();
    static void applyBackup();
};
