#pragma once

#include <QByteArray>
#include <QString>

// The bytes a path is handed to POSIX file calls (open, openat, lstat,
// opendir...) as, and the path a name read from the file system stands
// for. On macOS paths go in Unicode normalisation form D as UTF-8, the form
// its file systems keep; elsewhere in the local file-name encoding
// (QFile::encodeName and QFile::decodeName). Every file call of the file
// transfer and the clipboard files goes through these two.
class TPosixPath
{
public:
    static QByteArray encode(const QString& path);
    // A name or path as the file system gave it.
    static QString decode(const QByteArray& name);
};
