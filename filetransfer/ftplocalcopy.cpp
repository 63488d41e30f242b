/*
 * Copies a list of files and folders in three passes: run() refuses sources that would land on or
 * inside themselves, walks the others for the totals, then copies them one after another. TRun
 * does both walks and sorts items by the same kindOf, so that the item index reported during the
 * copy fits the count made before it. copyTree uses TRun without an owner, which switches off
 * progress, log and stopping. The stop flag is polled between items and between chunks, and a
 * failed item is logged while its siblings go on.
 */
#include "ftplocalcopy.h"

#include "ftplocalfs.h"

#include "core/posixpath.h"
#include "core/tickcount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <utility>
#include <system_error>

namespace {

// Other covers all that is left out, and also a path that cannot be examined.
enum class TKind { Other, File, Folder, FolderLink };

// What an item is, as the local listing sees it: a link to a folder is
// kept as a link; a link to a file counts as the file.
TKind kindOf(const QString& path)
{
    FtpLocalFs::TEntryInfo entry;
    if (!FtpLocalFs::examine(path, false, entry))
        return TKind::Other;
    if (!entry.isLink)
        return entry.isDir ? TKind::Folder : entry.isFile ? TKind::File : TKind::Other;
    FtpLocalFs::TEntryInfo target;
    // A broken link fails here and so counts as Other.
    if (!FtpLocalFs::examine(path, true, target))
        return TKind::Other;
    return target.isDir ? TKind::FolderLink : target.isFile ? TKind::File : TKind::Other;
}

QString joined(const QString& folder, const QString& name)
{
    // The root already ends in a slash: "/" and "a" give "/a", not "//a".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// The path with the links of its folder resolved and its last part kept as
// it is (a link stays the link).
QString locationOf(const QString& path)
{
    const QFileInfo info(path);
    // canonicalFilePath is empty for a folder that does not exist; the unresolved path serves
    // then. If /l leads to /data, then /l/x gives /data/x, even when x is itself a link.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName());
}

std::filesystem::path nativePath(const QString& path)
{
    // Encoded as FtpLocalFs does it, so both name the same file on disk.
    return std::filesystem::path(TPosixPath::encode(path).toStdString());
}

bool isLink(const QString& path)
{
    FtpLocalFs::TEntryInfo entry;
    return FtpLocalFs::examine(path, false, entry) && entry.isLink;
}

} // namespace

// One copy: the walk for the totals and the copy itself, reporting to the
// owner when there is one (none for copyTree).
class TFtpLocalCopy::TRun
{
public:
    explicit TRun(TFtpLocalCopy* owner) : fOwner(owner) {}

    // Without an owner there is no flag to read, so copyTree runs to its end.
    bool stopped() const { return fOwner && fOwner->fStop; }

    // Adds the bytes of the files and the number of items under `path`.
    void total(const QString& path, qint64& bytes, qint64& items) const
    {
        if (stopped())
            return;
        switch (kindOf(path)) {
        case TKind::Other: return;
        // Counts one item and no bytes, because only the link is made anew. Each case that counts
        // an item here has its call of next() in the copy.
        case TKind::FolderLink: ++items; return;
        case TKind::File: {
            FtpLocalFs::TEntryInfo entry;
            if (FtpLocalFs::examine(path, true, entry))
                bytes += entry.size;
            ++items;
            return;
        }
        case TKind::Folder: {
            ++items;
            QStringList names;
            // A folder that cannot be read just adds nothing below itself; the copy reports the
            // error later. A folder with files of 10 and 5 bytes adds 15 bytes and 3 items.
            FtpLocalFs::listNames(path, names);
            for (const QString& name : std::as_const(names))
                total(joined(path, name), bytes, items);
            return;
        }
        }
    }

    // True when the item and everything in it was copied (or left out as
    // the listing leaves it out).
    bool copy(const QString& source, const QString& target)
    {
        if (stopped())
            return false;
        switch (kindOf(source)) {
        case TKind::Other:
            report(TFtpLocalCopy::tr("Not a file or folder, left out: %1").arg(source), TLogLevel::Warning);
            // An item left out does not make the folder around it fail, and it takes no index, as
            // total() did not count it.
            return true;
        case TKind::FolderLink: {
            next(source, target, 0);
            // exists() follows links and misses a broken one, hence the second test. A real folder
            // in the target's place is not removed by this; the link cannot be created then and
            // the item fails.
            if (FtpLocalFs::exists(target) || isLink(target))
                QFile::remove(target);
            std::error_code error;
            std::filesystem::copy_symlink(nativePath(source), nativePath(target), error);
            if (error)
                return failed(TFtpLocalCopy::tr("Unable to copy the link %1: %2")
                                  .arg(source, QString::fromLocal8Bit(error.message())));
            return true;
        }
        case TKind::Folder: {
            next(source, target, 0);
            // The link test comes first because makeFolders succeeds on a link to a folder, and
            // the contents would then be written into the folder it leads to. A real folder that
            // exists is kept and merged into.
            if (isLink(target) || !FtpLocalFs::makeFolders(target))
                return failed(TFtpLocalCopy::tr("Unable to create the folder %1").arg(target));
            QStringList names;
            if (FtpLocalFs::listNames(source, names) != FtpLocalFs::TFolderResult::Ok)
                return failed(TFtpLocalCopy::tr("Unable to read the folder %1").arg(source));
            bool ok = true;
            for (const QString& name : std::as_const(names)) {
                if (stopped())
                    return false;
                // The copy stands before `&& ok` so that it still runs after an earlier failure;
                // turned round, the first failed entry would skip the rest.
                ok = copy(joined(source, name), joined(target, name)) && ok;
            }
            return ok;
        }
        case TKind::File: return copyFile(source, target);
        }
        return false;
    }

private:
    bool copyFile(const QString& source, const QString& target)
    {
        const std::unique_ptr<QFile> in = FtpLocalFs::openFile(source, QIODevice::ReadOnly);
        // Reported even when the file could not be opened, so that the index keeps pace with the
        // count.
        next(source, target, in ? in->size() : 0);
        if (!in)
            return failed(TFtpLocalCopy::tr("Unable to read %1").arg(source));
        // A link in the target's place is replaced, not written through.
        if (isLink(target))
            QFile::remove(target);
        QSaveFile out(target);
        // With the fallback, a folder that allows no temporary file would have the target itself
        // overwritten, and a stop halfway would destroy the old contents.
        out.setDirectWriteFallback(false);
        if (!out.open(QIODevice::WriteOnly))
            return failed(TFtpLocalCopy::tr("Unable to write %1").arg(target));
        for (;;) {
            if (stopped()) {
                out.cancelWriting();
                return false;
            }
            const QByteArray chunk = in->read(ChunkBytes);
            // An empty read means the end or an error, and only atEnd() tells them apart. The
            // early returns leave `out` uncommitted, so its temporary file is dropped.
            if (chunk.isEmpty()) {
                if (!in->atEnd())
                    return failed(TFtpLocalCopy::tr("Unable to read %1").arg(source));
                break;
            }
            if (out.write(chunk) != chunk.size())
                return failed(TFtpLocalCopy::tr("Unable to write %1").arg(target));
            moved(chunk.size());
        }
        if (!out.commit())
            return failed(TFtpLocalCopy::tr("Unable to write %1").arg(target));
        // Only possible after the commit: until then the target path names the old file or
        // nothing.
        QFile::setPermissions(target, QFile::permissions(source));
        return true;
    }

    // The next item is under way.
    void next(const QString& from, const QString& to, qint64 size)
    {
        if (!fOwner)
            return;
        // All fields change under one lock, so a reader does not see the new name beside the old
        // position. The index of the first item is 0.
        QMutexLocker lock(&fOwner->progress->mutex);
        fOwner->progress->from = from;
        fOwner->progress->to = to;
        fOwner->progress->currentIndex = fIndex++;
        fOwner->progress->currentSize = size;
        fOwner->progress->currentPos = 0;
    }

    void moved(qint64 bytes)
    {
        if (!fOwner)
            return;
        QMutexLocker lock(&fOwner->progress->mutex);
        fOwner->progress->doneBytes += bytes;
        fOwner->progress->currentPos += bytes;
    }

    void report(const QString& text, TLogLevel level)
    {
        if (fOwner)
            fOwner->log(text, level);
    }

    bool failed(const QString& text)
    {
        report(text, TLogLevel::Error);
        return false;
    }

    TFtpLocalCopy* const fOwner;
    qint64 fIndex = 0;
};

TFtpLocalCopy::TFtpLocalCopy(const QStringList& sources, const QString& targetFolder)
    : progress(std::make_unique<TMyFtpProgress>()), fSources(sources), fTarget(targetFolder)
{
    QMutexLocker lock(&progress->mutex);
    // Stays true until run() has the totals, so a reader does not take the zeros for a finished
    // count.
    progress->preparing = true;
}

TFtpLocalCopy::~TFtpLocalCopy()
{
    // Has to happen here: run() uses members of this class, which are gone before the QThread
    // destructor runs, and destroying a running QThread ends the program.
    stop();
}

void TFtpLocalCopy::stop()
{
    // Set before the wait, which would otherwise last for the whole copy. The flag is not cleared
    // again, so an object serves for one copy.
    fStop = true;
    wait();
}

void TFtpLocalCopy::log(const QString& text, TLogLevel level)
{
    QMutexLocker lock(&fLogMutex);
    fLog.append({text, level});
    // Drained entries stay counted, so errorCount() covers the whole copy.
    if (level >= TLogLevel::Error)
        ++fErrors;
}

QList<std::pair<QString, TLogLevel>> TFtpLocalCopy::drainLog()
{
    QMutexLocker lock(&fLogMutex);
    QList<std::pair<QString, TLogLevel>> out;
    // The swap keeps the lock short and leaves the list empty for the next entries.
    out.swap(fLog);
    return out;
}

QString TFtpLocalCopy::plainPath(const QString& path)
{
    // Parts with ".." are removed as text, before links are looked at: "/a/./b/../c/" gives
    // "/a/c".
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool TFtpLocalCopy::isSameOrInside(const QString& source, const QString& target)
{
    const QString from = locationOf(plainPath(source));
    const QString to = locationOf(plainPath(target));
    if (from == to)
        return true;
    const QFileInfo info(plainPath(source));
    // Nothing can lie inside a file or a link that is copied as a link, so for these the
    // comparison above was enough.
    if (!info.isDir() || info.isSymLink())
        return false;
    const QString folder = info.canonicalFilePath();
    if (folder.isEmpty())
        return false;
    // The slash keeps neighbours apart: for the source /d/x the target /d/x/sub/x is inside, /d/xy
    // is not. The root has its slash already; a second one would match nothing.
    return to == folder || to.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

bool TFtpLocalCopy::isCopied(const QString& path)
{
    return kindOf(path) != TKind::Other;
}

bool TFtpLocalCopy::copyTree(const QString& source, const QString& target)
{
    if (isSameOrInside(source, target))
        return false;
    return TRun(nullptr).copy(plainPath(source), plainPath(target));
}

void TFtpLocalCopy::run()
{
    QThread::currentThread()->setObjectName(QStringLiteral("TFtpLocalCopy"));
    {
        QMutexLocker lock(&progress->mutex);
        progress->startTick = TTickCount::getTickCount();
    }
    // Refused first: "/" is not walked for its totals either.
    QList<std::pair<QString, QString>> accepted; // source, target
    for (const QString& path : fSources) {
        const QString source = plainPath(path);
        const QString name = QFileInfo(source).fileName();
        const QString target = joined(fTarget, name);
        // The name is empty for "/", which has no name to be copied under. Each refusal counts as
        // an error.
        if (name.isEmpty() || isSameOrInside(source, target))
            log(TFtpLocalCopy::tr("Not copied, as the destination is the item itself or lies inside it: %1").arg(source),
                TLogLevel::Error);
        else
            accepted.append({source, target});
    }
    // One TRun for both walks and all sources, so the item index runs on from one source to the
    // next.
    TRun copy(this);
    qint64 bytes = 0;
    qint64 items = 0;
    for (const auto& [source, target] : std::as_const(accepted))
        copy.total(source, bytes, items);
    {
        QMutexLocker lock(&progress->mutex);
        progress->totalBytes = bytes;
        progress->itemCount = items;
        // Cleared under the same lock that sets the totals, so whoever sees false also sees them.
        progress->preparing = false;
    }
    for (const auto& [source, target] : std::as_const(accepted)) {
        if (fStop)
            return;
        // The result is not needed: the failure is in the log already, and the next source is
        // tried all the same. Sources with the same name share a target, where a later file
        // replaces an earlier one.
        copy.copy(source, target);
    }
}
