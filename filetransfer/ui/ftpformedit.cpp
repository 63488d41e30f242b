// Editing from the file manager: a local file is opened with the program the
// system associates with it; a remote file is first downloaded into a folder
// of its own in the temporary folder, and that copy is opened and recorded.
// Whenever the window becomes active again, every recorded copy whose
// modification time has changed is uploaded back into the folder it came
// from; an upload that does not complete says which remote file kept its old
// content. When the window closes (and at the program's end), the copies
// whose changes the remote computer does not have are named to the person,
// who chooses to upload them first (replacing the remote files without
// asking again) or to close without (ftpformclose.cpp); a download for an
// edit that ends once the window has closed opens nothing. An upload that
// does not complete is said before the close asks or ends. The window never
// waits for the editing program.

#include "ftpform.h"

#include "ftpcopyform.h"
#include "ftppaths.h"

#include "widgets/modal.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

QString formattedSize(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 2, QLocale::DataSizeTraditionalFormat);
}

// False when the system has no program to open it with.
bool openWithAssociatedProgram(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

qint64 modifiedMs(const QFileInfo& info)
{
    return info.lastModified().toMSecsSinceEpoch();
}

} // namespace

void TFtpForm::onEdit()
{
    editSelection(*activePane);
}

void TFtpForm::editSelection(TPane& pane)
{
    const QItemSelectionModel* selection = pane.view->selectionModel();
    if (!selection)
        return;
    const QModelIndexList rows = selection->selectedRows(0);
    if (rows.size() != 1 || rows.first().data(KindRole).toUInt() != TMyFtpFileHeader::KindFile)
        return;
    const QString path = rows.first().data(PathRole).toString();
    const qint64 size = rows.first().data(SizeRole).toLongLong();
    if (pane.isLocal) {
        if (!openWithAssociatedProgram(path))
            Modal::message(this, QMessageBox::Information, tr("Edit"),
                           tr("No program is associated with \"%1\": it cannot be opened.")
                               .arg(TFtpPaths::baseNameOf(path)),
                           QMessageBox::Ok);
        return;
    }
    if (!TFtpPaths::isFolder(pane.path))
        return;
    if (size > EditSizeLimit) {
        Modal::message(this, QMessageBox::Information, tr("Edit"),
                       tr("The file is too large to edit (%1).\nThe edit size limit is %2.")
                           .arg(formattedSize(size), formattedSize(EditSizeLimit)),
                       QMessageBox::Ok);
        return;
    }
    // The copy is named after the remote file: a name that is not a plain
    // file name would put it elsewhere.
    const QString name = TFtpPaths::baseNameOf(path);
    if (!TFtpPaths::isPlainName(name)) {
        Modal::message(this, QMessageBox::Information, tr("Edit"),
                       tr("This file cannot be edited: its name is not a plain file name."), QMessageBox::Ok);
        return;
    }
    // A folder of its own, made anew and readable by this user only: the
    // temporary folder is shared with the other users of the computer.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/xvm_edit_%1-XXXXXX")
                                                .arg(QDateTime::currentMSecsSinceEpoch()));
    if (!folder.isValid())
        return;
    folder.setAutoRemove(false);
    const QString localCopy = folder.path() + QLatin1Char('/') + name;

    TSelection one;
    one.folder = pane.path;
    one.paths = {path};
    one.kinds = {TMyFtpFileHeader::KindFile};
    one.sizes = {size};
    const QString remoteFolder = pane.path;
    TFtpCopyForm* copy = openCopyForm(TFtpCopyForm::Download, folder.path(), one);
    connect(copy, &TFtpCopyForm::completed, this, [this, localCopy, remoteFolder](bool ok) {
        if (ok && QFileInfo(localCopy).isFile())
            editDownloaded(localCopy, remoteFolder);
    });
}

void TFtpForm::editDownloaded(const QString& localCopy, const QString& remoteFolder)
{
    // The window that would upload the saves is gone.
    if (fClosing) {
        logEditNotOpened(remotePathOfEdit(remoteFolder, localCopy), localCopy);
        return;
    }
    // The close's question is open, or the window waits for what the answer
    // chose: whether it closes decides.
    if (fAsking || fCloseChosen) {
        fHeldEdits.append({localCopy, remoteFolder});
        return;
    }
    const QFileInfo info(localCopy);
    if (!info.isFile())
        return;
    editFiles.insert(localCopy, TEditFile{remoteFolder, modifiedMs(info)});
    // The copy stays recorded: opened with another program and saved, it
    // is uploaded all the same. Said once the download's dialog is gone.
    if (!openWithAssociatedProgram(localCopy))
        QTimer::singleShot(0, this, [this, name = info.fileName(), localCopy] {
            Modal::message(this, QMessageBox::Information, tr("Edit"),
                           tr("No program is associated with \"%1\": it cannot be opened.\nThe copy is at %2; "
                              "changes saved there are uploaded when this window becomes active again.")
                               .arg(name, QDir::toNativeSeparators(localCopy)),
                           QMessageBox::Ok);
        });
}

void TFtpForm::releaseHeldEdits()
{
    for (const auto& [localCopy, remoteFolder] : std::exchange(fHeldEdits, {}))
        editDownloaded(localCopy, remoteFolder);
}

void TFtpForm::checkEditedFiles()
{
    const QList<QString> copies = editFiles.keys();
    for (const QString& localCopy : copies) {
        const QFileInfo info(localCopy);
        if (!info.isFile()) {
            editFiles.remove(localCopy);
            continue;
        }
        const auto entry = editFiles.find(localCopy);
        // One upload at a time: a change made meanwhile is seen afterwards.
        if (entry == editFiles.end() || entry->uploading)
            continue;
        // A failed upload waits for the next change.
        if (modifiedMs(info) == entry->modified)
            continue;
        uploadEditedFile(localCopy);
    }
}

void TFtpForm::uploadEditedFile(const QString& localPath, bool replace)
{
    const auto entry = editFiles.find(localPath);
    const QFileInfo info(localPath);
    if (entry == editFiles.end() || !info.isFile())
        return;
    const QString remoteFolder = entry->remoteFolder;
    // The version that goes: a later save is another change.
    entry->modified = modifiedMs(info);
    entry->uploading = true;
    TSelection one;
    one.folder = info.absolutePath();
    one.paths = {localPath};
    one.kinds = {TMyFtpFileHeader::KindFile};
    one.sizes = {info.size()};
    one.replace = replace;
    TFtpCopyForm* copy = openCopyForm(TFtpCopyForm::Upload, remoteFolder, one);
    // Did not complete (Skip, Cancel, an error, the dialog closed): said once
    // the dialog has gone, after its own report.
    const auto refused = std::make_shared<bool>(false);
    const auto ended = [this, localPath, refused](bool ok) {
        const auto edit = editFiles.find(localPath);
        if (edit != editFiles.end()) {
            edit->uploading = false;
            edit->notUploaded = !ok;
        }
        *refused = !ok;
    };
    connect(copy, &TFtpCopyForm::completed, this, [this, ended, remoteFolder](bool ok) {
        ended(ok);
        // Only while the pane still shows that folder.
        if (ok && remotePane.path == remoteFolder)
            reloadPane(remotePane);
    });
    connect(copy, &TFtpCopyForm::stopped, this, [ended] { ended(false); });
    connect(copy, &QDialog::finished, this, [this, localPath, remoteFolder, refused] {
        if (!*refused)
            return;
        // Said once the dialog has gone, or by the close, whichever comes
        // first: at the quit the window can be gone before a later event.
        fUnreported.append({localPath, remoteFolder});
        QTimer::singleShot(0, this, &TFtpForm::reportNotUploaded);
    });
}

void TFtpForm::reportNotUploaded()
{
    const QPointer<TFtpForm> self(this);
    while (self && !fUnreported.isEmpty()) {
        const auto [localCopy, remoteFolder] = fUnreported.takeFirst();
        editNotUploaded(localCopy, remoteFolder);
    }
}

QString TFtpForm::remotePathOfEdit(const QString& localCopy) const
{
    return remotePathOfEdit(editFiles.value(localCopy).remoteFolder, localCopy);
}

QString TFtpForm::remotePathOfEdit(const QString& remoteFolder, const QString& localCopy)
{
    return TFtpPaths::joinPath(remoteFolder, QFileInfo(localCopy).fileName());
}

void TFtpForm::editNotUploaded(const QString& localCopy, const QString& remoteFolder)
{
    const QString remote = remotePathOfEdit(remoteFolder, localCopy);
    logEditKept(remote, localCopy);
    if (fClosing)
        return;
    Modal::message(this, QMessageBox::Warning, tr("Edit"),
                   tr("The changes to %1 were not uploaded: the file on the remote computer keeps its old content.\n"
                      "Your edited copy is at %2.")
                       .arg(remote, QDir::toNativeSeparators(localCopy)),
                   QMessageBox::Ok);
}

QList<QString> TFtpForm::unsavedEdits() const
{
    QList<QString> out;
    for (auto it = editFiles.cbegin(); it != editFiles.cend(); ++it) {
        const QFileInfo info(it.key());
        if (it->uploading || !info.isFile())
            continue;
        if (it->notUploaded || modifiedMs(info) != it->modified)
            out.append(it.key());
    }
    std::sort(out.begin(), out.end());
    return out;
}

void TFtpForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !editFiles.isEmpty())
        checkEditedFiles();
}
