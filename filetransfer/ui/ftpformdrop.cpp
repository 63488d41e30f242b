// Drag and drop onto the file manager's panes: a pane dragged onto the other
// pane copies as "Copy" does; files and folders from another program are
// copied into the pane's folder, directly into a local folder and through an
// upload into a remote one.

#include "ftpform.h"

#include "ftpcopyform.h"
#include "ftptreeview.h"

#include "widgets/modal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

bool isFolderPath(const QString& path)
{
    return !path.isEmpty() && path != TMyFtpFileHeader::Special_Folder_Computer;
}

// The path with the links of its folder resolved and its last part kept as
// it is (a link stays the link).
QString locationOf(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName());
}

bool isFolderLink(const QFileInfo& info)
{
    return info.isSymLink() && info.isDir();
}

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

void TFtpForm::onInternalDrop(TPane& pane, QObject* source)
{
    TPane* from = nullptr;
    if (source == localPane.view)
        from = &localPane;
    else if (source == remotePane.view)
        from = &remotePane;
    if (!from || from == &pane)
        return;
    startTransfer(*from, pane, false);
}

void TFtpForm::onExternalDrop(TPane& pane, const QList<QUrl>& urls)
{
    QList<QString> paths;
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    if (paths.isEmpty())
        return;
    if (!isFolderPath(pane.path)) {
        Modal::message(this, QMessageBox::Information, tr("File transfer"), tr("Open a folder first."),
                       QMessageBox::Ok);
        return;
    }
    if (pane.isLocal)
        copyExternalToLocal(paths, pane);
    else
        uploadExternalToRemote(paths, pane);
}

void TFtpForm::copyExternalToLocal(const QList<QString>& paths, TPane& pane)
{
    QStringList refused;
    for (const QString& path : paths) {
        const QString target = joinPath(pane.path, baseNameOf(path));
        // Onto itself the replace step would delete the source; into itself
        // a folder would copy its own copy.
        if (isSameOrInside(path, target)) {
            refused.append(QDir::toNativeSeparators(path));
            continue;
        }
        copyLocalTree(path, target);
    }
    reloadPane(pane);
    if (!refused.isEmpty())
        Modal::message(this, QMessageBox::Information, tr("File transfer"),
                       tr("Not copied, as the destination is the item itself or lies inside it:\n%1")
                           .arg(refused.join(QLatin1Char('\n'))),
                       QMessageBox::Ok);
}

void TFtpForm::uploadExternalToRemote(const QList<QString>& paths, TPane& pane)
{
    TSelection selection;
    selection.folder = QFileInfo(paths.first()).absolutePath();
    for (const QString& path : paths) {
        const QFileInfo info(path);
        selection.paths.append(path);
        selection.kinds.append(info.isDir() ? TMyFtpFileHeader::KindFolder : TMyFtpFileHeader::KindFile);
        selection.sizes.append(info.isDir() ? 0 : info.size());
    }
    TFtpCopyForm* copy = openCopyForm(TFtpCopyForm::Upload, pane.path, selection);
    connect(copy, &TFtpCopyForm::completed, this, [this, &pane](bool ok) {
        if (ok)
            reloadPane(pane);
    });
}

bool TFtpForm::isSameOrInside(const QString& source, const QString& target)
{
    const QString from = locationOf(source);
    const QString to = locationOf(target);
    if (from == to)
        return true;
    const QFileInfo info(source);
    if (!info.isDir() || info.isSymLink())
        return false;
    const QString folder = info.canonicalFilePath();
    return !folder.isEmpty() && (to == folder || to.startsWith(folder + QLatin1Char('/')));
}

bool TFtpForm::copyLocalTree(const QString& source, const QString& target)
{
    if (isSameOrInside(source, target))
        return false;
    const QFileInfo info(source);
    if (isFolderLink(info)) {
        // As a link: following it could lead back into its own folder.
        QFile::remove(target);
        std::error_code error;
        std::filesystem::copy_symlink(nativePath(source), nativePath(target), error);
        return !error;
    }
    if (info.isDir()) {
        if (!QDir().mkpath(target))
            return false;
        bool ok = true;
        const QFileInfoList entries =
            QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries)
            ok = copyLocalTree(entry.absoluteFilePath(), joinPath(target, entry.fileName())) && ok;
        return ok;
    }
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        QFile::remove(target);
    return QFile::copy(source, target);
}
