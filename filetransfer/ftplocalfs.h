#pragma once

// The one way the file-transfer code reaches the local file system. Every
// path goes to the system through TPosixPath (core/posixpath.h), the form
// shared with the clipboard files, and names read back are decoded by the
// same rule, so a name listed here reaches the same file when it is handed
// back.
//
// Only the modification time of a file can be set on Linux; its creation
// (birth) time is kept by the file system and cannot be changed.

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>

class QFile;

namespace FtpLocalFs {

// What the system reports of one entry.
struct TEntryInfo
{
    bool isDir = false;
    bool isFile = false; // a regular file
    bool isLink = false; // only when the link itself was examined
    qint64 size = 0;
    quint32 mode = 0; // the low 12 bits of the file mode
    quint32 uid = 0;
    quint32 gid = 0;
    qint64 modified = 0; // seconds since 1970 UTC; 0 when not reported
    qint64 created = 0;  // birth time, likewise
};

// The entry itself (lstat) or what a link leads to (stat); false when it
// cannot be examined.
bool examine(const QString& path, bool followLinks, TEntryInfo& info);

enum class TFolderResult { Ok, NotFound, AccessDenied, OtherError };

// The names in a folder, "." and ".." left out, in the order the system
// gives them.
TFolderResult listNames(const QString& folder, QStringList& names);
// Opens the folder as a directory stream and closes it again.
TFolderResult probeFolder(const QString& folder);

bool isFolder(const QString& path);
bool exists(const QString& path);
// Creates the folder with every missing parent.
bool makeFolders(const QString& path);
bool removeFile(const QString& path);
bool removeFolder(const QString& path);
// A regular file opened in `mode` (made when writing, emptied when writing
// alone or with Truncate); null when it does not open or is anything but a
// regular file: a named pipe, a device or a socket is never waited on. The
// QFile holds the open descriptor and no file name.
std::unique_ptr<QFile> openFile(const QString& path, QIODevice::OpenMode mode);
// Qt's permission bits on an existing file.
bool setQtPermissions(const QString& path, int permissions);

bool changeMode(const QString& path, quint32 mode);
// The process's file-mode creation mask (umask), read without changing it;
// 077 when the system does not say.
quint32 creationMask();
bool setModificationTime(const QString& path, qint64 seconds);
// Whether the creation time of a file can be set here (never on Linux).
bool canSetCreationTime();
bool setCreationTime(const QString& path, qint64 seconds);

// User and group names by id, each looked up once for as long as the object
// lives (one listing); an id without a name gives an empty name.
class TOwnerNames
{
public:
    QString user(quint32 uid);
    QString group(quint32 gid);

private:
    QHash<quint32, QString> fUsers;
    QHash<quint32, QString> fGroups;
};

} // namespace FtpLocalFs
