/*
 * Creates folders and narrows existing files and folders to their owner's access. makeFolder first
 * finds what is missing, creates it from the top down, then walks from the target up to the top
 * folder and tightens what was already there. Both public functions change permissions through one
 * helper, which works on the mode bits.
 */
#include "privatefiles.h"

#include "globalviewer.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <sys/stat.h>

namespace PrivateFiles {

namespace {

constexpr mode_t kOthersBits = S_IRWXG | S_IRWXO;

QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

bool inside(const QString& path, const QString& top)
{
    // The added slash stops at a name boundary: with top /a/conf, /a/conf/x is inside and /a/conf2
    // is not.
    return path == top || path.startsWith(top.endsWith(QLatin1Char('/')) ? top : top + QLatin1Char('/'));
}

QString parentOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return path;
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// Removes the group and other bits; a folder shared by design keeps them.
bool tighten(const QString& path, bool folder)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st{};
    if (::stat(name.constData(), &st) != 0)
        return false;
    if ((st.st_mode & kOthersBits) == 0)
        return true;
    if (folder && (st.st_mode & S_ISVTX))
        return false;
    // The mask 07777 drops the file-type bits that stat reports; 0755 becomes 0700 and 0644
    // becomes 0600.
    return ::chmod(name.constData(), st.st_mode & ~kOthersBits & 07777) == 0;
}

} // namespace

bool makeFolder(const QString& folder, const QString& ownTop)
{
    if (folder.isEmpty())
        return false;
    const QString target = cleanAbsolute(folder);

    QStringList missing;
    // With only /a present, /a/b/c gives the list /a/b, /a/b/c, so parents are made first.
    for (QString path = target; !QFileInfo::exists(path);) {
        missing.prepend(path);
        const QString parent = parentOf(path);
        if (parent == path)
            break;
        path = parent;
    }
    for (const QString& path : std::as_const(missing)) {
        // mkdir takes away what the umask says, never adds.
        if (::mkdir(QFile::encodeName(path).constData(), S_IRWXU) != 0 && !QFileInfo(path).isDir())
            return false;
    }
    if (!QFileInfo(target).isDir())
        return false;

    const QString topSetting = ownTop.isEmpty() ? GlobalViewer::ConfigPath : ownTop;
    if (topSetting.isEmpty())
        return true;
    const QString top = cleanAbsolute(topSetting);
    if (!inside(target, top))
        return true;
    for (QString path = target;; path = parentOf(path)) {
        // The result is ignored: a folder that cannot be tightened does not make the call fail.
        if (!missing.contains(path))
            tighten(path, true);
        if (path == top || parentOf(path) == path)
            break;
    }
    return true;
}

bool restrictFile(const QString& file)
{
    return !file.isEmpty() && tighten(file, false);
}

} // namespace PrivateFiles
