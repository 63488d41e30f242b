// The Host's answers to a browse task: folder listings (20) with a parent
// entry first, the computer root as its drives, special-folder tokens
// resolved here, missing folders ("e" 10) and folders it may not read ("e"
// 100); renames (150) and new folders (170). Paths are the Host's own slash
// paths, or Windows-style drive paths when drives are set. Above the folder
// served a slash-path Host shows only the way down to it.

#include "host_ftp.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace xvmpeer {

namespace {

const QString kComputer = QStringLiteral(":COMPUTER:");

// Strict and purely textual: a folder is not its own ancestor, and the slash added keeps "/srv/a"
// from matching "/srv/ab". Both paths must be cleaned first.
bool isAncestorOf(const QString& folder, const QString& path)
{
    // "/" needs its own test, since adding a slash to it would look for a path starting with "//".
    if (folder == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/')) && path.size() > 1;
    return path.startsWith(folder + QLatin1Char('/'));
}

// Keeps a rename inside its folder: with no separator and no "..", the new name cannot reach
// another one.
bool plainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

} // namespace

void HostFileTransfer::setDrives(const QList<std::pair<QChar, QString>>& drives)
{
    std::lock_guard lock(fMutex);
    fDrives.clear();
    // Upper-case letters are what localPathOf() compares with, and cleaned folders have no
    // trailing slash, which the tests for folder + '/' there and in hostPathOf() rely on.
    for (const auto& [letter, folder] : drives)
        fDrives.append({letter.toUpper(), QDir::cleanPath(folder)});
}

// Returns a path of this machine, or an empty one for an unknown token, which the listing then
// answers with error 10. With drives set, the first drive's folder takes the place of the folder
// served, both as the base and as the fallback.
QString HostFileTransfer::resolveSpecialFolder(const QString& token) const
{
    static const QList<std::pair<QString, QString>> names = {
        {QStringLiteral(":DOCUMENTS:"), QStringLiteral("Documents")},
        {QStringLiteral(":DESKTOP_USER:"), QStringLiteral("Desktop")},
        {QStringLiteral(":DESKTOP_COMMON:"), QStringLiteral("Public Desktop")},
        {QStringLiteral(":PROGRAM_DATA:"), QStringLiteral("ProgramData")},
    };
    QString base = QDir::cleanPath(root());
    {
        std::lock_guard lock(fMutex);
        if (!fDrives.isEmpty())
            base = fDrives.first().second;
    }
    for (const auto& [name, folder] : names) {
        if (name == token) {
            const QString path = base + QLatin1Char('/') + folder;
            return QFileInfo(path).isDir() ? path : base;
        }
    }
    return {};
}

// Without drives this only cleans an absolute path and does not confine it to the folder served;
// callers check that with serves(). With drives the result is confined to the drive's folder.
QString HostFileTransfer::localPathOf(const QString& hostPath) const
{
    QList<std::pair<QChar, QString>> drives;
    {
        std::lock_guard lock(fMutex);
        drives = fDrives;
    }
    if (drives.isEmpty())
        return hostPath.startsWith(QLatin1Char('/')) ? QDir::cleanPath(hostPath) : QString();
    // "C:", "C:\" and "C:/a" match; "C:a" does not, as a separator must follow the colon. For the
    // first two the rest is empty and the path becomes the drive's folder itself.
    static const QRegularExpression drivePath(QStringLiteral("^([A-Za-z]):(?:[\\\\/](.*))?$"));
    const QRegularExpressionMatch match = drivePath.match(hostPath);
    if (!match.hasMatch())
        return {};
    const QChar letter = match.captured(1).at(0).toUpper();
    for (const auto& [driveLetter, folder] : drives) {
        if (driveLetter != letter)
            continue;
        QString rest = match.captured(2);
        rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // With C: on /tmp/x, "C:\a\..\b" gives /tmp/x/b, while "C:\..\y" gives /tmp/y, which the
        // next test turns into an empty path.
        const QString path = QDir::cleanPath(folder + QLatin1Char('/') + rest);
        // ".." parts must not lead out of the drive.
        return path == folder || path.startsWith(folder + QLatin1Char('/')) ? path : QString();
    }
    return {};
}

// The first drive in the list that holds the path wins, even if a later one has a longer matching
// folder. A path outside all drives gives an empty string.
QString HostFileTransfer::hostPathOf(const QString& localPath) const
{
    QList<std::pair<QChar, QString>> drives;
    {
        std::lock_guard lock(fMutex);
        drives = fDrives;
    }
    if (drives.isEmpty())
        return localPath;
    for (const auto& [letter, folder] : drives) {
        // A drive's root keeps its backslash ("C:\"), the three-character form by which the
        // listing recognises a drive root.
        if (localPath == folder)
            return QString(letter) + QStringLiteral(":\\");
        if (localPath.startsWith(folder + QLatin1Char('/'))) {
            QString rest = localPath.mid(folder.size() + 1);
            rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
            return QString(letter) + QStringLiteral(":\\") + rest;
        }
    }
    return {};
}

// Fills the table without locking, so no channel may be looking up operations meanwhile. The
// operations keep `this`, so the object must outlive their use.
void HostFileTransfer::installBrowseOperations()
{
    fOperations.insert(20, [this](HostFtpSession& session, const HostFtpMessage& message) {
        QList<std::pair<QChar, QString>> drives;
        {
            // The lock ends with this block: localPathOf() and hostPathOf() take fMutex again
            // below, and a std::mutex locked twice by one thread deadlocks.
            std::lock_guard lock(fMutex);
            drives = fDrives;
        }
        QString asked = message.stringParam;
        HostFileHeader listing;
        listing.id = HostFileHeader::newId();
        listing.sourcePlatform = drives.isEmpty() ? 2 : 1;
        // All answers to a listing leave through here, those with an error too, so the listing
        // hook can change each of them before it becomes XML.
        const auto send = [&] {
            changeListing(listing);
            HostFtpMessage answer;
            answer.code = 20;
            answer.data = listing.toXml();
            return session.send(20, answer);
        };

        // An empty path means the computer root as well. This branch returns before
        // injectedError(), so the error hook is not asked about it.
        if (asked.isEmpty() || asked == kComputer) {
            listing.kind = 5;
            const auto drive = [&](const QString& fn) {
                HostFileHeader d;
                d.id = HostFileHeader::newId();
                d.parentId = listing.id;
                d.fn = fn;
                d.kind = 4;
                d.driveKind = 3;
                listing.items.append(d);
            };
            if (drives.isEmpty())
                drive(QStringLiteral("/"));
            for (const auto& entry : std::as_const(drives))
                drive(QString(entry.first) + QStringLiteral(":\\"));
            return send();
        }

        QString local;
        if (asked.startsWith(QLatin1Char(':')) && asked.endsWith(QLatin1Char(':')) && asked.size() > 2) {
            local = resolveSpecialFolder(asked);
            // From here on the token is replaced by the path it stands for, so the error hook and
            // an error answer see a path.
            asked = hostPathOf(local);
        } else {
            local = localPathOf(asked);
        }
        listing.fn = asked;
        listing.kind = 3;
        const quint32 injected = injectedError(20, asked);
        const QString base = QDir::cleanPath(root());
        // True for a strict ancestor of the folder served: with /tmp/h/files served, /tmp and
        // /tmp/h are above it, /tmp/h/files is not.
        const bool above = drives.isEmpty() && !local.isEmpty() && isAncestorOf(local, base);
        if (injected != 0) {
            listing.error = injected;
            return send();
        }
        // With drives, localPathOf() has already confined the path, so serves() is asked only for
        // slash paths. A file instead of a folder also gets 10.
        if (local.isEmpty() || (!above && drives.isEmpty() && !serves(local)) || !QFileInfo(local).isDir()) {
            listing.error = 10;
            return send();
        }
        const QFileInfo info(local);
        // A folder needs the execute permission too, without which its entries cannot be reached.
        if (!info.isReadable() || !info.isExecutable()) {
            listing.error = 100;
            return send();
        }
        // Replaces the path as asked by its normal form: "c:" becomes "C:\", and "/a/../b" becomes
        // "/b".
        listing.fn = hostPathOf(local);
        listing.modified = info.lastModified().toSecsSinceEpoch();

        // The parent entry: its path is the parent folder, empty above a
        // drive root or "/".
        HostFileHeader parent;
        parent.id = HostFileHeader::newId();
        parent.parentId = listing.id;
        parent.kind = 6;
        const QString hostFn = listing.fn;
        const bool driveRoot = hostFn.size() == 3 && hostFn.at(1) == QLatin1Char(':');
        if (hostFn != QLatin1String("/") && !driveRoot)
            parent.fn = hostPathOf(QFileInfo(local).path());
        listing.items.append(parent);

        if (above) {
            // Only the way down to the folder served.
            const QString rest = base.mid(local == QLatin1String("/") ? 1 : local.size() + 1);
            // With /tmp/h/files served and /tmp asked for, the rest is "h/files" and the one entry
            // is /tmp/h; for "/" it is /tmp. A local "/" is left out of the join to avoid a double
            // slash.
            const QString next = (local == QLatin1String("/") ? QString() : local) + QLatin1Char('/') +
                                 rest.section(QLatin1Char('/'), 0, 0);
            HostFileHeader entry = entryHeader(next);
            entry.parentId = listing.id;
            listing.items.append(entry);
            return send();
        }
        // Hidden and system entries are asked for explicitly, as QDir leaves them out otherwise.
        // "." and ".." stay out because the parent entry added above serves for going up.
        const QStringList names = QDir(local).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& name : names) {
            HostFileHeader entry = entryHeader(local + QLatin1Char('/') + name);
            entry.fn = hostPathOf(entry.fn);
            entry.parentId = listing.id;
            // A Host with drive paths presents itself without POSIX attributes, whatever
            // entryHeader() read from this machine.
            if (!drives.isEmpty())
                entry.posixValid = false;
            listing.items.append(entry);
        }
        return send();
    });

    // Rename: answered with the result, which the viewer does not read.
    fOperations.insert(150, [this](HostFtpSession& session, const HostFtpMessage& message) {
        const QString local = localPathOf(message.stringParam);
        HostFtpMessage answer;
        answer.record = HostFtpMessage::Record::Chunk;
        answer.code = 150;
        answer.fileId = message.fileId;
        answer.fileName = message.fileName;
        answer.error = injectedError(150, message.stringParam);
        if (answer.error == 0) {
            // The old path comes in stringParam and the bare new name in fileName, so the target
            // is always in the same folder.
            const QString target = QFileInfo(local).path() + QLatin1Char('/') + message.fileName;
            // The rename itself comes last, so the disk changes only once all checks pass. An
            // existing target is refused, which includes renaming an entry to its present name.
            if (local.isEmpty() || !serves(local) || !plainName(message.fileName) || QFileInfo::exists(target) ||
                !QDir().rename(local, target))
                answer.error = 20;
        }
        return session.send(150, answer);
    });

    fOperations.insert(170, [this](HostFtpSession& session, const HostFtpMessage& message) {
        // Here fileName holds the whole path of the new folder, unlike in a rename.
        const QString local = localPathOf(message.fileName);
        HostFtpMessage answer;
        answer.record = HostFtpMessage::Record::Chunk;
        answer.code = 170;
        answer.fileName = message.fileName;
        answer.error = injectedError(170, message.fileName);
        // An injected error skips the work. mkdir() makes one level only, so a missing parent
        // gives 20, as does a folder that already exists.
        if (answer.error == 0 &&
            (local.isEmpty() || !serves(local) || QFileInfo::exists(local) || !QDir().mkdir(local)))
            answer.error = 20;
        return session.send(170, answer);
    });
}

} // namespace xvmpeer
