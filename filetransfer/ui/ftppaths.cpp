/*
 * Splits, joins and checks paths as text, without asking the file system. baseNameOf and
 * parentPathOf both cut at lastSeparator but trim differently: the first keeps "C:\" whole, the
 * second shortens it to "C:", the only form the drive-root pattern matches.
 */
#include "ftppaths.h"

#include "filetransfer/ftprecords.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QRegularExpression kDriveRootRe(QStringLiteral("^[A-Za-z]:$"));

} // namespace

bool TFtpPaths::isComputerRoot(const QString& path)
{
    return path == TMyFtpFileHeader::Special_Folder_Computer;
}

bool TFtpPaths::isFolder(const QString& path)
{
    return !path.isEmpty() && !isComputerRoot(path);
}

bool TFtpPaths::isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

qsizetype TFtpPaths::lastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

QString TFtpPaths::withoutTrailingSeparators(const QString& path)
{
    QString result = path;
    // The last character always stays, so "/" survives, while "/var//" becomes "/var".
    while (result.size() > 1 && isSeparator(result.back())) {
        // Only the colon is tested, so "C:/" is kept as well as "C:\".
        if (result.size() == 3 && result.at(1) == QLatin1Char(':'))
            break;
        result.chop(1);
    }
    return result;
}

QString TFtpPaths::baseNameOf(const QString& path)
{
    const QString trimmed = withoutTrailingSeparators(path);
    const qsizetype at = lastSeparator(trimmed);
    if (at < 0)
        return trimmed;
    // A drive root keeps its backslash: its name is the whole path.
    if (trimmed.size() == 3 && trimmed.at(1) == QLatin1Char(':') && at == 2)
        return trimmed;
    // For "/" the name is empty, since nothing follows its only separator.
    return trimmed.mid(at + 1);
}

QString TFtpPaths::parentPathOf(const QString& path)
{
    QString p = path;
    while (p.size() > 1 && isSeparator(p.back()))
        p.chop(1);
    if (p.isEmpty() || p == QLatin1String("/") || kDriveRootRe.match(p).hasMatch())
        return TMyFtpFileHeader::Special_Folder_Computer;
    const qsizetype at = lastSeparator(p);
    if (at < 0)
        return TMyFtpFileHeader::Special_Folder_Computer;
    // "C:\Temp" leaves "C:", which gets its backslash back below; "/etc" leaves an empty text,
    // which stands for "/".
    const QString parent = p.left(at);
    if (parent.isEmpty())
        return QStringLiteral("/");
    if (kDriveRootRe.match(parent).hasMatch())
        return parent + QLatin1Char('\\');
    return parent;
}

QString TFtpPaths::joinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    // "C:\Temp" compares 2 with -1 and gets a backslash; a folder without separators compares -1
    // with -1 and gets "/".
    const bool backslash = folder.lastIndexOf(QLatin1Char('\\')) > folder.lastIndexOf(QLatin1Char('/'));
    return folder + (backslash ? QLatin1Char('\\') : QLatin1Char('/')) + name;
}

bool TFtpPaths::isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}
