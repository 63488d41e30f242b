/*
 * Wraps the system's file calls for paths held as QString. Paths handed directly to the system go
 * through TPosixPath::encode and names read from a folder through its decode, while makeFolders
 * and setQtPermissions leave the encoding to Qt. Failures come back as false, null or a
 * TFolderResult, and nothing is logged. The functions share no state; only a TOwnerNames object
 * remembers anything, and its caches have no lock, so one object must not be used by several
 * threads at once.
 */
#include "ftplocalfs.h"

#include "core/posixpath.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace FtpLocalFs {

namespace {

// Takes errno as an argument because a later system call may overwrite it. A path that leads
// through a plain file gives ENOTDIR and counts as not found.
TFolderResult folderError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return TFolderResult::NotFound;
    case EACCES:
    case EPERM:
        return TFolderResult::AccessDenied;
    default:
        return TFolderResult::OtherError;
    }
}

// The reentrant database lookups want a work buffer; 2048 bytes holds an
// ordinary entry, a larger one is tried when the system asks for it. What
// the lookup returns points into the buffer: `lookup` takes what it needs
// before it returns.
template <typename Lookup>
bool withBuffer(Lookup lookup)
{
    std::vector<char> buffer(2048);
    // The size grows fourfold from 2048 bytes, so the sixth and last try has 2 MiB. Another error
    // ends the loop at once. True says only that the lookup worked, not that an entry was found.
    for (int tries = 0; tries < 6; ++tries) {
        const int rc = lookup(buffer.data(), buffer.size());
        if (rc != ERANGE)
            return rc == 0;
        buffer.resize(buffer.size() * 4);
    }
    return false;
}

} // namespace

bool examine(const QString& path, bool followLinks, TEntryInfo& info)
{
    // A failed call thus leaves defaults and no values of an earlier item.
    info = TEntryInfo();
    const QByteArray native = TPosixPath::encode(path);
    struct statx sx {};
    // Without following, a link reports itself: isLink is set, and isDir and isFile are both
    // false.
    const int flags = followLinks ? 0 : AT_SYMLINK_NOFOLLOW;
    if (statx(AT_FDCWD, native.constData(), flags, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0)
        return false;
    const mode_t mode = sx.stx_mode;
    info.isDir = S_ISDIR(mode);
    info.isFile = S_ISREG(mode);
    info.isLink = S_ISLNK(mode);
    info.size = qint64(sx.stx_size);
    // Keeps the permission, set-id and sticky bits and drops the file type: 0100644 becomes 0644.
    info.mode = quint32(mode) & 0xFFF;
    info.uid = sx.stx_uid;
    info.gid = sx.stx_gid;
    if (sx.stx_mask & STATX_MTIME)
        info.modified = qint64(sx.stx_mtime.tv_sec);
    // Not every file system records a creation time; the mask tells whether the field was filled,
    // and otherwise the default stays.
    if (sx.stx_mask & STATX_BTIME)
        info.created = qint64(sx.stx_btime.tv_sec);
    return true;
}

TFolderResult listNames(const QString& folder, QStringList& names)
{
    names.clear();
    DIR* dir = opendir(TPosixPath::encode(folder).constData());
    if (!dir)
        return folderError(errno);
    for (;;) {
        // readdir returns null both at the end and on an error, and only errno tells which. It is
        // reset on each round because the calls in the loop body may change it.
        errno = 0;
        const struct dirent* entry = readdir(dir);
        if (!entry)
            break;
        const char* name = entry->d_name;
        // Skips exactly "." and ".."; hidden names such as ".x" or "..x" are kept.
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        names.append(TPosixPath::decode(QByteArray(name)));
    }
    // Saved before closedir, which may change errno. After an error `names` holds what was read up
    // to then.
    const int error = errno;
    closedir(dir);
    return error == 0 ? TFolderResult::Ok : TFolderResult::OtherError;
}

TFolderResult probeFolder(const QString& folder)
{
    DIR* dir = opendir(TPosixPath::encode(folder).constData());
    if (!dir)
        return folderError(errno);
    closedir(dir);
    return TFolderResult::Ok;
}

bool isFolder(const QString& path)
{
    // stat follows links, so a link to a folder counts as one.
    struct stat st {};
    return ::stat(TPosixPath::encode(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const QString& path)
{
    struct stat st {};
    // False for a broken link as well, although its name is taken.
    return ::stat(TPosixPath::encode(path).constData(), &st) == 0;
}

bool makeFolders(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Qt hands the path to the system through QFile::encodeName, the same
    // form as nativePath.
    return QDir().mkpath(path) && isFolder(path);
}

bool removeFile(const QString& path)
{
    // Removes a link itself and not what it leads to.
    return ::unlink(TPosixPath::encode(path).constData()) == 0;
}

bool removeFolder(const QString& path)
{
    // Works only on an empty folder; the contents have to be removed first.
    return ::rmdir(TPosixPath::encode(path).constData()) == 0;
}

std::unique_ptr<QFile> openFile(const QString& path, QIODevice::OpenMode mode)
{
    const bool reads = mode & QIODevice::ReadOnly;
    const bool writes = mode & QIODevice::WriteOnly;
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    // WriteOnly alone becomes create and truncate, ReadWrite creates but keeps the contents, and
    // WriteOnly with Append creates and writes at the end.
    flags |= reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
    if (writes)
        flags |= O_CREAT;
    // As QFile would: writing alone starts the file anew.
    if (writes && ((mode & QIODevice::Truncate) || !(mode & (QIODevice::ReadOnly | QIODevice::Append))))
        flags |= O_TRUNC;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    // Without O_NONBLOCK, opening a named pipe waits for its other end for
    // ever; only a regular file is taken, the others closed again at once.
    const int fd = ::open(TPosixPath::encode(path).constData(), flags, 0666);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    // The open descriptor is checked and not the path, so the answer holds for the very file that
    // was opened. O_NONBLOCK has done its work by then and is taken off again.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    // Truncate is left out because the open above has already applied it. From here on the QFile
    // closes the descriptor; if it refuses it, that is done by hand.
    if (!file->open(fd, mode & ~QIODevice::Truncate, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

bool setQtPermissions(const QString& path, int permissions)
{
    return QFile::setPermissions(path, QFileDevice::Permissions(permissions));
}

bool changeMode(const QString& path, quint32 mode)
{
    // chmod sets the mode exactly and knows no umask, so a caller that wants the mask respected
    // has to take it off first, as applyAttrs does with creationMask().
    return ::chmod(TPosixPath::encode(path).constData(), mode_t(mode)) == 0;
}

quint32 creationMask()
{
    // umask() would set the mask to read it, and other threads create files
    // meanwhile; the kernel reports it here (Linux 4.7 and later).
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            // The value is octal: "Umask:", a tab and "0022" give 022, which is 18.
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return mask & 0777;
        }
    }
    // When the mask cannot be read the strict one is assumed, which leaves group and others
    // without rights.
    return 0077;
}

bool setModificationTime(const QString& path, qint64 secondsSinceEpoch)
{
    struct timespec times[2];
    times[0].tv_sec = 0;
    // The access time stays as it is; the seconds beside UTIME_OMIT are ignored.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(secondsSinceEpoch);
    times[1].tv_nsec = 0;
    return ::utimensat(AT_FDCWD, TPosixPath::encode(path).constData(), times, 0) == 0;
}

bool canSetCreationTime()
{
    // Linux has no call that sets a file's creation time. applyAttrs asks here before it tries.
    return false;
}

bool setCreationTime(const QString&, qint64)
{
    return false;
}

QString TOwnerNames::user(quint32 uid)
{
    const auto it = fUsers.constFind(uid);
    if (it != fUsers.constEnd())
        return *it;
    QString name;
    withBuffer([&](char* buffer, size_t size) {
        struct passwd pw {};
        struct passwd* found = nullptr;
        const int rc = getpwuid_r(uid_t(uid), &pw, buffer, size, &found);
        // The name lies in the buffer: taken before the buffer goes.
        if (rc == 0 && found)
            name = QString::fromLocal8Bit(found->pw_name);
        return rc;
    });
    // An unknown id, or a failed lookup, is stored with an empty name, so it is not asked for
    // again.
    fUsers.insert(uid, name);
    return name;
}

QString TOwnerNames::group(quint32 gid)
{
    const auto it = fGroups.constFind(gid);
    if (it != fGroups.constEnd())
        return *it;
    QString name;
    // A group entry carries its member list, so a large group may well need more than the first
    // buffer.
    withBuffer([&](char* buffer, size_t size) {
        struct group gr {};
        struct group* found = nullptr;
        const int rc = getgrgid_r(gid_t(gid), &gr, buffer, size, &found);
        if (rc == 0 && found)
            name = QString::fromLocal8Bit(found->gr_name);
        return rc;
    });
    fGroups.insert(gid, name);
    return name;
}

} // namespace FtpLocalFs
