#pragma once

// Paths as the file manager handles them, local and remote alike, so that a
// Host with drive-letter paths and one with slash paths both work: a path
// splits at the later of its last "/" and last "\", a drive root is "C:" or
// "C:\", and the computer root above every drive and "/" is the token
// TMyFtpFileHeader::Special_Folder_Computer.
//
// Functions of strings only: any thread.

#include <QString>

class TFtpPaths
{
public:
    static bool isComputerRoot(const QString& path);
    // A folder to work in: neither empty (the local drive list) nor the
    // computer root.
    static bool isFolder(const QString& path);
    static bool isSeparator(QChar c);
    // The later of the last "/" and the last "\"; -1 when there is neither.
    static qsizetype lastSeparator(const QString& path);
    // Trailing "/" and "\" removed while longer than one character, a
    // three-character drive root such as C:\ kept.
    static QString withoutTrailingSeparators(const QString& path);
    // The last part of a path; a drive root keeps its backslash.
    static QString baseNameOf(const QString& path);
    // The parent folder; the computer root above "/", a drive root and a
    // path without a separator.
    static QString parentPathOf(const QString& path);
    // A folder and a name joined with the folder's own kind of separator.
    static QString joinPath(const QString& folder, const QString& name);
    // A name that stays one item inside its folder on either side: not
    // empty, not "." or "..", without "/", "\" or NUL.
    static bool isPlainName(const QString& name);
};
