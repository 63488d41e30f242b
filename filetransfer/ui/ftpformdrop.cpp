// Drag and drop onto the file manager's panes: a pane dragged onto the other
// pane copies as "Copy" does; files and folders from another program are
// copied into the pane's folder through a copy dialog: on this computer by
// a copy of its own off the GUI thread (TFtpLocalCopy), into a remote
// folder by an upload.

#include "ftpform.h"

#include "ftpcopyform.h"
#include "ftppaths.h"
#include "ftptreeview.h"

#include "filetransfer/ftplocalcopy.h"

#include "widgets/modal.h"

#include <QDir>
#include <QFileInfo>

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
            paths.append(TFtpLocalCopy::plainPath(url.toLocalFile()));
    }
    if (paths.isEmpty())
        return;
    if (!TFtpPaths::isFolder(pane.path)) {
        Modal::message(this, QMessageBox::Information, tr("File transfer"), tr("Open a folder first."),
                       QMessageBox::Ok);
        return;
    }
    // What the local listing leaves out is not copied either: opening a
    // named pipe would wait for ever.
    QList<QString> copied;
    QStringList notItems;
    QStringList intoItself;
    bool root = false;
    for (const QString& path : std::as_const(paths)) {
        const QString name = QFileInfo(path).fileName();
        // "/" has no name to copy it under, and holds every folder: the
        // pane's own, or (uploaded) the system's files that never end.
        if (name.isEmpty()) {
            root = true;
            continue;
        }
        if (!TFtpLocalCopy::isCopied(path)) {
            notItems.append(QDir::toNativeSeparators(path));
            continue;
        }
        // Onto itself the copy would replace the source by itself; into
        // itself a folder would copy its own copy.
        if (pane.isLocal && TFtpLocalCopy::isSameOrInside(path, TFtpPaths::joinPath(pane.path, name))) {
            intoItself.append(QDir::toNativeSeparators(path));
            continue;
        }
        copied.append(path);
    }
    if (!copied.isEmpty()) {
        if (pane.isLocal)
            copyExternalToLocal(copied, pane);
        else
            uploadExternalToRemote(copied, pane);
    }
    QStringList text;
    if (root)
        text.append(tr("The whole file system (\"/\") is not copied."));
    if (!intoItself.isEmpty())
        text.append(tr("Not copied, as the destination is the item itself or lies inside it:\n%1")
                        .arg(intoItself.join(QLatin1Char('\n'))));
    if (!notItems.isEmpty())
        text.append(tr("Not copied, as they are neither files nor folders:\n%1").arg(notItems.join(QLatin1Char('\n'))));
    if (!text.isEmpty())
        Modal::message(this, QMessageBox::Information, tr("File transfer"), text.join(QStringLiteral("\n\n")),
                       QMessageBox::Ok);
}

namespace {

TFtpForm::TSelection selectionOf(const QList<QString>& paths)
{
    TFtpForm::TSelection selection;
    selection.folder = QFileInfo(paths.first()).absolutePath();
    for (const QString& path : paths) {
        const QFileInfo info(path);
        selection.paths.append(path);
        selection.kinds.append(info.isDir() ? TMyFtpFileHeader::KindFolder : TMyFtpFileHeader::KindFile);
        selection.sizes.append(info.isDir() ? 0 : info.size());
    }
    return selection;
}

} // namespace

void TFtpForm::copyExternalToLocal(const QList<QString>& paths, TPane& pane)
{
    TFtpCopyForm* copy = openCopyForm(TFtpCopyForm::LocalCopy, pane.path, selectionOf(paths));
    // Whatever the result: what arrived is shown.
    connect(copy, &TFtpCopyForm::completed, this, [this, &pane](bool) { reloadPane(pane); });
}

void TFtpForm::uploadExternalToRemote(const QList<QString>& paths, TPane& pane)
{
    TFtpCopyForm* copy = openCopyForm(TFtpCopyForm::Upload, pane.path, selectionOf(paths));
    connect(copy, &TFtpCopyForm::completed, this, [this, &pane](bool ok) {
        if (ok)
            reloadPane(pane);
    });
}
