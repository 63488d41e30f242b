// The file manager's operations on its panes: refresh, copy and move in both
// directions, new folder, delete, rename and the context menu. Local work is
// done here on the file system; remote new folders and renames are requests
// of the browse task; copies, moves and remote deletes run in copy dialogs,
// each with a task and a channel of its own.

#include "ftpform.h"

#include "ftpcopyform.h"
#include "ftppaths.h"
#include "ftpsortproxy.h"

#include "filetransfer/ftptaskviewer.h"

#include "widgets/modal.h"

#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QTreeView>

// ---- helpers

void TFtpForm::refuseName()
{
    // A slash or "..", taken as it is, would make or rename an item in
    // another folder; NUL cuts the name short on its way to the system.
    warn(tr("This name cannot be used: a name may not be \".\" or \"..\" and may not hold \"/\", \"\\\" or a NUL "
            "character."));
}

// The three lists run in parallel: index i in paths, kinds and sizes is one and the same row, so
// all three must be appended together. A pane with no selection model gives a selection that names
// the folder but is empty, which callers take as nothing to do.
TFtpForm::TSelection TFtpForm::collectSelection(const TPane& pane) const
{
    TSelection selection;
    selection.folder = pane.path;
    const QItemSelectionModel* model = pane.view->selectionModel();
    if (!model)
        return selection;
    // One index per selected row, as the view selects whole rows. Rows that are neither file nor
    // folder are dropped, so a selection of such rows alone counts as empty.
    for (const QModelIndex& index : model->selectedRows(0)) {
        const quint32 kind = index.data(KindRole).toUInt();
        if (kind != TMyFtpFileHeader::KindFile && kind != TMyFtpFileHeader::KindFolder)
            continue;
        selection.paths.append(index.data(PathRole).toString());
        selection.kinds.append(kind);
        selection.sizes.append(index.data(SizeRole).toLongLong());
    }
    return selection;
}

// Turns a selection into the request tree a copy dialog starts from: a root that stands for the
// folder, with one child per selected item. Only the top items go in; the contents of a selected
// folder are not listed here.
void TFtpForm::fillRoot(TMyFtpFileHeader& header, const TSelection& selection)
{
    // Without this, a header used a second time would keep the items of the earlier selection.
    header.clearItems();
    header.fn = selection.folder;
    header.i_k = TMyFtpFileHeader::KindRequestRoot;
    for (qsizetype i = 0; i < selection.paths.size(); ++i) {
        auto* item = new TMyFtpFileHeader();
        item->fn = selection.paths.at(i);
        item->i_k = selection.kinds.value(i);
        item->s = selection.sizes.value(i);
        item->ovwr = selection.replace;
        header.addItem(item, false);
    }
}

void TFtpForm::deleteLocalPaths(const QList<QString>& paths)
{
    // Results are not checked, so one item that cannot be removed does not stop the others. The
    // caller's reload then shows what is still there.
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // A link to a folder is removed as a link: removing it recursively
        // would empty the folder it points to, wherever that is.
        if (info.isDir() && !info.isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

namespace {

// Deletes one path if the upload reported it, going down into folders and checking every entry in
// turn. With /a and /a/x uploaded and /a/y left out, x is removed, y is skipped, and /a stays
// because it still holds y. A folder that is not in the set is not entered at all.
void removeUploaded(const QString& path, const QSet<QString>& uploaded)
{
    if (!uploaded.contains(QDir::cleanPath(path)))
        return;
    const QFileInfo info(path);
    // The link test comes first because isDir() follows links: a link to a folder must go as a
    // link and not be walked into.
    if (info.isSymLink() || !info.isDir()) {
        QFile::remove(path);
        return;
    }
    // Hidden and system entries have to be asked for, or they would go unseen and keep their
    // folder from being removed. "." and ".." have to be left out, or the recursion would climb
    // out of the folder.
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        removeUploaded(entry.absoluteFilePath(), uploaded);
    // Only once empty: what the upload left out stays, in its folder.
    QDir().rmdir(path);
}

} // namespace

void TFtpForm::deleteMovedPaths(const QList<QString>& paths, const QStringList& uploaded)
{
    // Both sides of the comparison go through cleanPath, here and in removeUploaded, so that
    // "/a//b" and "/a/b" count as the same item.
    QSet<QString> done;
    for (const QString& path : uploaded)
        done.insert(QDir::cleanPath(path));
    for (const QString& path : paths)
        removeUploaded(path, done);
}

void TFtpForm::reloadPane(TPane& pane)
{
    // An empty path means there is no folder to list again.
    if (pane.path.isEmpty())
        return;
    if (pane.isLocal)
        doLoadLocal(pane.path);
    else
        doLoadRemote(pane.path);
}

// Opens a dialog for one operation and returns while it is still at work; callers go on from its
// completed signal. A delete has no target, so it passes an empty folder.
TFtpCopyForm* TFtpForm::openCopyForm(int action, const QString& targetFolder, const TSelection& selection)
{
    TMyFtpFileHeader root;
    fillRoot(root, selection);
    // Being a direct child of this window is what lets runningCopyForms and closeCopyForms find
    // the dialog.
    auto* form = new TFtpCopyForm(connectionId, targetFolder, selection.folder, TFtpCopyForm::Action(action), root,
                                  &config, this);
    // The dialog deletes itself when closed, so the returned pointer must not be kept past that.
    form->setAttribute(Qt::WA_DeleteOnClose);
    connect(form, &QDialog::finished, this, &TFtpForm::copyFormEnded);
    form->show();
    return form;
}

QList<TFtpCopyForm*> TFtpForm::runningCopyForms() const
{
    // A dialog whose work is over may still be on screen, so isOver() decides here and not mere
    // existence.
    QList<TFtpCopyForm*> out;
    for (TFtpCopyForm* form : findChildren<TFtpCopyForm*>(Qt::FindDirectChildrenOnly)) {
        if (!form->isOver())
            out.append(form);
    }
    return out;
}

void TFtpForm::copyFormEnded()
{
    // The dialog that has just ended is still a child of the window at this point, so the close
    // goes ahead only if isOver() already holds for it.
    if (fCloseWhenSettled && runningCopyForms().isEmpty()) {
        fCloseWhenSettled = false;
        // Once the dialog's own end has run.
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void TFtpForm::closeCopyForms()
{
    // Closing one dialog can run code that destroys another in the list. A guarded pointer turns
    // null then, where a plain one would dangle.
    QList<QPointer<TFtpCopyForm>> forms;
    for (TFtpCopyForm* form : findChildren<TFtpCopyForm*>(Qt::FindDirectChildrenOnly))
        forms.append(form);
    for (const QPointer<TFtpCopyForm>& form : forms) {
        if (form)
            form->close();
    }
}

// ---- refresh, copy, move

void TFtpForm::onRefresh()
{
    reloadPane(localPane);
    reloadPane(remotePane);
}

void TFtpForm::onCopy()
{
    // The active pane is the source and the other one the destination, whichever of them is local.
    startTransfer(*activePane, otherPane(*activePane), false);
}

void TFtpForm::onMove()
{
    startTransfer(*activePane, otherPane(*activePane), true);
}

void TFtpForm::onNewFolder()
{
    newFolder(*activePane);
}

void TFtpForm::onDelete()
{
    deleteSelection(*activePane);
}

// Runs a copy, or a move as a copy followed by a delete. The panes are captured by reference and
// used long after this returns, so callers must pass the window's own panes and not temporary
// ones.
void TFtpForm::startTransfer(TPane& source, TPane& destination, bool move)
{
    if (!TFtpPaths::isFolder(source.path) || !TFtpPaths::isFolder(destination.path)) {
        Modal::message(this, QMessageBox::Information, tr("File transfer"),
                       tr("Open a source folder and a destination folder first."), QMessageBox::Ok);
        return;
    }
    const TSelection selection = collectSelection(source);
    if (selection.isEmpty())
        return;
    TFtpCopyForm* copy = openCopyForm(source.isLocal ? TFtpCopyForm::Upload : TFtpCopyForm::Download,
                                      destination.path, selection);
    // The selection is captured by value, so a move deletes what was selected at the start, even
    // if the user has since picked other rows or opened another folder.
    connect(copy, &TFtpCopyForm::completed, this, [this, copy, &source, &destination, move, selection](bool ok) {
        // A copy that failed or was cancelled leaves everything in place.
        if (!ok)
            return;
        // Taken before the reload, whose wait may let the dialog go.
        const QStringList uploaded =
            source.isLocal && copy->currentTask() ? copy->currentTask()->uploadedPaths() : QStringList();
        reloadPane(destination);
        if (!move)
            return;
        // Local originals are removed only as far as the task reported them uploaded. If the task
        // is already gone the list is empty and nothing is deleted.
        if (source.isLocal) {
            deleteMovedPaths(selection.paths, uploaded);
            reloadPane(source);
            return;
        }
        // Remote originals need a second dialog, opened only after the copy succeeded. The source
        // pane is reloaded whatever its result, as a delete that stopped halfway may have removed
        // some items.
        TFtpCopyForm* remove = openCopyForm(TFtpCopyForm::Delete, QString(), selection);
        connect(remove, &TFtpCopyForm::completed, this, [this, &source](bool) { reloadPane(source); });
    });
}

// ---- new folder

void TFtpForm::newFolder(TPane& pane)
{
    if (!TFtpPaths::isFolder(pane.path)) {
        Modal::message(this, QMessageBox::Information, tr("File transfer"), tr("Open a folder first."),
                       QMessageBox::Ok);
        return;
    }
    QInputDialog ask(this);
    ask.setInputMode(QInputDialog::TextInput);
    ask.setWindowTitle(tr("New folder"));
    ask.setLabelText(tr("Folder name:"));
    ask.setTextEchoMode(QLineEdit::Normal);
    ask.setTextValue(tr("New folder"));
    if (Modal::run(ask) != QDialog::Accepted)
        return;
    // Trimmed before the checks, so a name of blanks counts as empty and ends quietly, as Cancel
    // does.
    const QString name = ask.textValue().trimmed();
    if (name.isEmpty())
        return;
    if (!TFtpPaths::isPlainName(name)) {
        refuseName();
        return;
    }
    if (!pane.isLocal) {
        // remoteNewDir shows its own warning, so a failure is not reported again here.
        if (remoteNewDir(TFtpPaths::joinPath(pane.path, name)))
            reloadPane(pane);
        return;
    }
    // mkdir also returns false when the folder already exists, so a name in use ends in the
    // warning too.
    if (QDir(pane.path).mkdir(name))
        reloadPane(pane);
    else
        warn(tr("Unable to create the folder."));
}

// Asks the browse task for a folder and waits twice: first until the task is initialised, since
// the request may not go out earlier, then for the reply. True means that a reply came.
bool TFtpForm::remoteNewDir(const QString& path)
{
    if (!browseTask)
        return false;
    if (waitForTask([this] { return bool(browseTask->initDone); }) != FtpWait::Ready)
        return false;
    browseTask->newDir(path);
    // Only a task that ended or ran out of time is worth a warning; the other outcomes return
    // false without a message.
    switch (waitForTask([this] { return bool(browseTask->replyReceived); })) {
    case FtpWait::Ready: return true;
    case FtpWait::Ended:
    case FtpWait::TimedOut: warn(tr("Unable to create the folder.")); return false;
    case FtpWait::Gone:
    case FtpWait::Quit:
    case FtpWait::Waiting: return false;
    }
    return false;
}

// ---- delete

void TFtpForm::deleteSelection(TPane& pane)
{
    if (!TFtpPaths::isFolder(pane.path))
        return;
    // Taken before the question, so the items counted in it are the ones deleted. A folder counts
    // as one item, whatever it holds.
    const TSelection selection = collectSelection(pane);
    if (selection.isEmpty())
        return;
    if (Modal::question(this, tr("Delete"), tr("Delete %n selected item(s)?", nullptr, int(selection.paths.size())),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    if (pane.isLocal) {
        deleteLocalPaths(selection.paths);
        reloadPane(pane);
        return;
    }
    TFtpCopyForm* remove = openCopyForm(TFtpCopyForm::Delete, QString(), selection);
    connect(remove, &TFtpCopyForm::completed, this, [this, &pane](bool) { reloadPane(pane); });
}

// ---- rename

void TFtpForm::renameSelection(TPane& pane)
{
    // Only opens the editor in the row; the rename itself is done by performRename. With several
    // rows selected, just the first index in the list is edited.
    const QModelIndexList rows = pane.view->selectionModel() ? pane.view->selectionModel()->selectedRows(0)
                                                               : QModelIndexList();
    if (rows.isEmpty())
        return;
    const QModelIndex first = rows.first();
    const quint32 kind = first.data(KindRole).toUInt();
    if (kind != TMyFtpFileHeader::KindFile && kind != TMyFtpFileHeader::KindFolder)
        return;
    pane.view->setCurrentIndex(first);
    pane.view->edit(first);
}

void TFtpForm::commitRename(const QModelIndex& index, const QString& text)
{
    // The index comes from one of the two proxy models, and which one tells the pane. An index
    // from another model is ignored.
    TPane* pane = nullptr;
    if (index.model() == localPane.proxy)
        pane = &localPane;
    else if (index.model() == remotePane.proxy)
        pane = &remotePane;
    if (!pane)
        return;
    // Path and kind are read from the first column and copied now, because the index may no longer
    // be valid when the queued call runs.
    const QModelIndex name = index.siblingAtColumn(0);
    const QString oldPath = name.data(PathRole).toString();
    const quint32 kind = name.data(KindRole).toUInt();
    // After the editor has closed: the rename reloads the pane, which
    // replaces the rows the editor belongs to.
    QMetaObject::invokeMethod(
        this, [this, pane, oldPath, kind, text] { performRename(*pane, oldPath, kind, text); }, Qt::QueuedConnection);
}

void TFtpForm::performRename(TPane& pane, const QString& oldPath, quint32 kind, const QString& text)
{
    if (kind != TMyFtpFileHeader::KindFile && kind != TMyFtpFileHeader::KindFolder)
        return;
    // An unchanged name returns before anything is sent or reloaded, so leaving the editor without
    // an edit costs nothing.
    const QString name = text.trimmed();
    if (name.isEmpty() || name == TFtpPaths::baseNameOf(oldPath))
        return;
    if (!TFtpPaths::isPlainName(name)) {
        refuseName();
        return;
    }
    // The new path is built from the pane's folder, so the item stays where it is and only its
    // name changes. A name already in use makes rename fail and ends in the warning.
    if (pane.isLocal) {
        if (QDir().rename(oldPath, TFtpPaths::joinPath(pane.path, name)))
            reloadPane(pane);
        else
            warn(tr("Unable to rename."));
        return;
    }
    if (!browseTask)
        return;
    TMyFtpFileHeader item;
    item.fn = oldPath;
    item.i_k = kind;
    browseTask->rename(&item, name);
    reloadPane(pane);
}

// ---- context menu

QMenu* TFtpForm::buildContextMenu(TPane& pane, QWidget* parent)
{
    // Items are enabled by the state of the pane at this moment, but each operation collects the
    // selection again when it runs. The parent owns the menu; the caller shows it.
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ftpContextMenu"));
    const TSelection selection = collectSelection(pane);
    const bool selected = !selection.isEmpty();
    const auto add = [this, menu](const char* name, const QString& text, bool enabled, std::function<void()> run) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setEnabled(enabled);
        // Queued: the operation runs once the menu has closed.
        connect(action, &QAction::triggered, this, std::move(run), Qt::QueuedConnection);
        return action;
    };
    add("actCopy", tr("Copy"), selected, [this, &pane] { startTransfer(pane, otherPane(pane), false); });
    add("actMove", tr("Move"), selected, [this, &pane] { startTransfer(pane, otherPane(pane), true); });
    menu->addSeparator();
    const QModelIndexList rows =
        pane.view->selectionModel() ? pane.view->selectionModel()->selectedRows(0) : QModelIndexList();
    // Edit needs exactly one row, and that a file: with two files selected Copy stays on and Edit
    // is off.
    const bool oneFile = rows.size() == 1 && rows.first().data(KindRole).toUInt() == TMyFtpFileHeader::KindFile;
    // Off while the window waits to close, as the Edit button.
    add("actEdit", tr("Edit"), oneFile && !fCloseChosen, [this, &pane] { editSelection(pane); });
    add("actRename", tr("Rename"), selected, [this, &pane] { renameSelection(pane); });
    add("actNewFolder", tr("New folder"), TFtpPaths::isFolder(pane.path), [this, &pane] { newFolder(pane); });
    menu->addSeparator();
    add("actDelete", tr("Delete"), selected, [this, &pane] { deleteSelection(pane); });
    return menu;
}

void TFtpForm::showContextMenu(TPane& pane, const QPoint& position)
{
    // The clicked pane becomes the active one first, so that the buttons and the menu act on the
    // same side.
    setActivePane(pane);
    QMenu* menu = buildContextMenu(pane, this);
    // A menu hides before its chosen action fires. deleteLater keeps the action alive for that,
    // where a direct delete would destroy it first.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    menu->popup(pane.view->viewport()->mapToGlobal(position));
}
