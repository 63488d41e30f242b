/*
 * Packs the current content of a file into a dated ZIP archive, at most one per key and calendar
 * day while backups are enabled. configure stores the switch and the folders in one process-wide
 * state, and backupFile reads them there, so configure has to run first. backupFile then passes
 * its checks from cheap to costly, works out the archive path and leaves reading, packing and
 * saving to writeBackup. The result goes back into the state as a finished day or a failure tick,
 * which decides whether later calls do any work.
 */
#include "viewerbackup.h"

#include "optbase.h"
#include "privatefiles.h"
#include "tickcount.h"
#include "zip.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QSaveFile>

const QString TViewerBackup::BackupDirName = QStringLiteral("backups");

namespace {

// The process-wide backup state; every member is guarded by fMutex.
struct TBackupState
{
    // Recursive because backupFile writes its warning while holding the lock: a Qt message handler
    // that calls back into this class on the same thread can lock again.
    QRecursiveMutex fMutex;
    bool fBackupEnabled = false;
    QString fBackupFolder;
    QString fConfigFolder;
    // Day on which each key was last backed up or found backed up.
    QHash<QString, QDate> fDoneToday;
    // Tick count of the last failure per key.
    QHash<QString, qint64> fKeyFailures;
    // Tick count of the last failure to create the month folder; -1: none.
    qint64 fFolderFailure = -1;
};

// Built on the first call, which C++ makes thread-safe, so no static initialization order matters.
TBackupState& state()
{
    static TBackupState instance;
    return instance;
}

// A negative tick means no failure and gives false. With a failure at tick 100000, tick 399999 is
// still recent and 400000 is not.
bool isRecent(qint64 failureTick, qint64 now)
{
    return failureTick >= 0 && now - failureTick < TViewerBackup::RetryDelayMs;
}

// UTF-8 length of one code point starting at text[i]; `units` gets the
// number of UTF-16 code units it takes. A lone surrogate is written as
// U+FFFD (3 bytes), as QString::toUtf8 does.
int utf8Length(const QString& text, qsizetype i, int& units)
{
    const char16_t c = text.at(i).unicode();
    units = 1;
    if (c < 0x80)
        return 1;
    if (c < 0x800)
        return 2;
    // A valid pair takes two units and four bytes; the bounds check keeps a high surrogate at the
    // end of the text from reading past it.
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
        units = 2;
        return 4;
    }
    return 3;
}

} // namespace

void TViewerBackup::configure(bool enabled, const QString& folder, const QString& configFolder)
{
    TBackupState& s = state();
    QMutexLocker locker(&s.fMutex);
    // Trimmed before the comparison, so blanks around an unchanged folder do not count as a new
    // place.
    const QString trimmed = folder.trimmed();
    // A new place means new backups.
    if (trimmed != s.fBackupFolder || configFolder != s.fConfigFolder)
        s.fDoneToday.clear();
    // A new configuration retries at once.
    s.fFolderFailure = -1;
    s.fKeyFailures.clear();
    s.fBackupEnabled = enabled;
    s.fBackupFolder = trimmed;
    s.fConfigFolder = configFolder;
}

QString TViewerBackup::backupsDir(const QString& folder, const QString& configFolder)
{
    QString root = folder.trimmed();
    if (root.isEmpty())
        root = configFolder;
    if (root.isEmpty())
        return {};
    if (!root.endsWith(QLatin1Char('/')) && !root.endsWith(QLatin1Char('\\')))
        root += QLatin1Char('/');
    return root + BackupDirName;
}

QString TViewerBackup::padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString TViewerBackup::fitted(const QString& text, int maxBytes)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= maxBytes)
        return text;
    // Nine ASCII characters, hence nine bytes. The checksum covers the whole text, so long names
    // with the same beginning normally still differ. With a limit of 80, 100 ASCII letters become
    // 71 letters plus the tag.
    const QString tag = QStringLiteral("~%1").arg(TZipSingleFile::crc32(utf8), 8, 16, QLatin1Char('0'));
    // The longest prefix that leaves room for the tag, never ending in half
    // of a surrogate pair.
    qsizetype keep = 0;
    qint64 bytes = 0;
    while (keep < text.size()) {
        int units = 0;
        const int length = utf8Length(text, keep, units);
        if (bytes + length + tag.size() > maxBytes) {
            // A high surrogate alone would still fit as U+FFFD; it is dropped.
            break;
        }
        bytes += length;
        keep += units;
    }
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + tag;
}

// Keeps ASCII letters, digits, "_" and "-" and other letters and digits of a single UTF-16 unit.
// Separators and dots drop out, so the name cannot add a path level: "Office/PC-1" becomes
// "OfficePC-1".
QString TViewerBackup::sanitizedName(const QString& name)
{
    QString result;
    result.reserve(name.size());
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        bool keep;
        if (u < 0x80)
            keep = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u == '-';
        else
            keep = !c.isSurrogate() && c.isLetterOrNumber();
        if (keep)
            result += c;
    }
    return result;
}

QString TViewerBackup::backupFileName(const QString& sourcePath, const QString& name, const QDate& day)
{
    const QString clean = sanitizedName(name);
    const QString suffix = clean.isEmpty() ? QString() : QLatin1Char('_') + fitted(clean, 80);
    const QString base = QFileInfo(sourcePath).completeBaseName();
    // Suffix and base share 200 bytes. The suffix takes at most 81, leaving the base at least 119;
    // the date (10), "_" and ".zip" add 15, which gives the limit of 215.
    const QString fittedBase = fitted(base, 200 - int(suffix.toUtf8().size()));
    // The arg overload with several strings replaces all markers in one pass, so a "%1" inside a
    // file name stays as it is.
    return QStringLiteral("%1-%2-%3_%4%5.zip")
        .arg(padded(day.year(), 4), padded(day.month(), 2), padded(day.day(), 2), fittedBase, suffix);
}

// Reads and packs the source before touching the backup folders, so an unreadable source creates
// no folder.
int TViewerBackup::writeBackup(const QString& source, const QString& archiveFolder, const QString& archivePath,
                               const QString& ownTop, QString& error)
{
    const QFileInfo sourceInfo(source);
    QFile input(sourceInfo.absoluteFilePath());
    if (!input.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the source file (%1)").arg(input.errorString());
        return WriteFileFailed;
    }
    if (input.size() > TSafeFile::maxReadSize()) {
        error = QStringLiteral("cannot read the source file (%1)").arg(QStringLiteral("file is too large"));
        return WriteFileFailed;
    }
    const QByteArray bytes = input.readAll();
    // readAll returns what it got even after an error, so only this check tells a broken read from
    // a complete one.
    if (input.error() != QFileDevice::NoError) {
        error = QStringLiteral("cannot read the source file (%1)").arg(input.errorString());
        return WriteFileFailed;
    }
    input.close();

    const QByteArray archive = TZipSingleFile::build(sourceInfo.fileName(), bytes, sourceInfo.lastModified());
    if (archive.isEmpty()) {
        error = QStringLiteral("cannot build the archive");
        return WriteFileFailed;
    }
    // The one step that returns WriteFolderFailed, which makes backupFile hold back every key and
    // not just this one.
    if (!PrivateFiles::makeFolder(archiveFolder, ownTop)) {
        error = QStringLiteral("cannot create the folder");
        return WriteFolderFailed;
    }
    // QSaveFile writes to a temporary file and renames it in commit. A partial archive under the
    // final name would be taken by backupFile for a finished backup.
    QSaveFile output(archivePath);
    if (!output.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("cannot create the archive (%1)").arg(output.errorString());
        return WriteFileFailed;
    }
    // Before the first byte: the archive holds the stored passwords too.
    output.setPermissions(PrivateFiles::FileMode);
    if (output.write(archive) != archive.size()) {
        error = QStringLiteral("cannot write the archive (%1)").arg(output.errorString());
        output.cancelWriting();
        return WriteFileFailed;
    }
    if (!output.commit()) {
        error = QStringLiteral("cannot save the archive (%1)").arg(output.errorString());
        return WriteFileFailed;
    }
    return WriteOk;
}

// Holds the lock through the file work too, so two threads cannot write the same archive at once.
void TViewerBackup::backupFile(const QString& sourcePath, const QString& name)
{
    TBackupState& s = state();
    QMutexLocker locker(&s.fMutex);
    if (!s.fBackupEnabled || sourcePath.isEmpty())
        return;
    const QDate today = TTickCount::currentDate();
    const QString key = sourcePath + QLatin1Char('|') + name;
    // A key without an entry yields a null date, which never equals today.
    if (s.fDoneToday.value(key) == today)
        return;
    const qint64 now = TTickCount::getTickCount();
    if (isRecent(s.fFolderFailure, now) || isRecent(s.fKeyFailures.value(key, -1), now))
        return;
    const QString root = backupsDir(s.fBackupFolder, s.fConfigFolder);
    // A source that does not exist yet is no failure: nothing is recorded, and the next call looks
    // again.
    if (!QFileInfo(sourcePath).isFile() || root.isEmpty())
        return;

    const QString archiveFolder = root + QLatin1Char('/') + padded(today.year(), 4) + QLatin1Char('/') +
                                  padded(today.month(), 2);
    const QString archivePath = archiveFolder + QLatin1Char('/') + backupFileName(sourcePath, name, today);
    const QFileInfo archiveInfo(archivePath);
    QString error;
    if (archiveInfo.isFile()) {
        // An earlier run already made today's backup.
        s.fDoneToday.insert(key, today);
        return;
    }
    // Something other than a file, such as a folder, has this name; the key waits like after a
    // failed write.
    if (archiveInfo.exists()) {
        error = QStringLiteral("the archive path is occupied and is not a file");
        s.fKeyFailures.insert(key, now);
    } else {
        // The viewer's own folders: the configuration folder with everything
        // below it, or "backups" and below in a folder the person chose.
        const QString ownTop = s.fBackupFolder.isEmpty() ? s.fConfigFolder : root;
        switch (writeBackup(sourcePath, archiveFolder, archivePath, ownTop, error)) {
        case WriteOk:
            s.fDoneToday.insert(key, today);
            // A written archive proves that the month folder works, so the wait shared by all keys
            // ends.
            s.fFolderFailure = -1;
            s.fKeyFailures.remove(key);
            return;
        case WriteFolderFailed:
            s.fFolderFailure = now;
            break;
        default:
            s.fKeyFailures.insert(key, now);
            break;
        }
    }
    qWarning().noquote() << QStringLiteral("Backup of \"%1\" to \"%2\" failed: %3. Next attempt in %4 min.")
                                .arg(QDir::fromNativeSeparators(sourcePath), QDir::fromNativeSeparators(archivePath),
                                     error, QString::number(RetryDelayMs / 60000));
}
