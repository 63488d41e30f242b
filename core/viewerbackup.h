#pragma once

#include <QDate>
#include <QString>

// Daily backups of the options file and the address-book files: before such
// a file is overwritten for the first time on a calendar day, its current
// content is packed into a ZIP archive under <root>/backups/yyyy/MM, where
// root is the chosen backup folder or else the configuration folder. After a
// failure the same file (or, when the month folder could not be made, every
// file) waits five minutes before the next attempt.
class TViewerBackup
{
public:
    static const QString BackupDirName; // "backups"
    static constexpr qint64 RetryDelayMs = 300000;

    static void configure(bool enabled, const QString& folder, const QString& configFolder);
    // Makes the day's backup of the file when one is due. Failures are
    // reported as a Qt warning only; the caller's own save goes on.
    static void backupFile(const QString& sourcePath, const QString& name);
    // root/backups; empty when both folders are empty.
    static QString backupsDir(const QString& folder, const QString& configFolder);
    // "yyyy-MM-dd_<base of the source>[_<name>].zip", at most 215 bytes.
    static QString backupFileName(const QString& sourcePath, const QString& name, const QDate& day);

private:
    enum TWriteResult { WriteOk = 0, WriteFileFailed = 1, WriteFolderFailed = 2 };

    // The text cut to maxBytes of UTF-8, ending in "~" and its CRC-32.
    static QString fitted(const QString& text, int maxBytes);
    static QString padded(int value, int width);
    static QString sanitizedName(const QString& name);
    // Folders and archive are private (see PrivateFiles); existing folders
    // from ownTop down are tightened.
    static int writeBackup(const QString& source, const QString& archiveFolder, const QString& archivePath,
                           const QString& ownTop, QString& error);
};
