/*
 * Shows server accounts in a tree and edits them in a private copy. The constructor copies the
 * source list twice: fOpened is kept as the baseline, while fServers takes each addition, edit and
 * removal, and applyTo() hands both to the live list. Rows carry an account id rather than a
 * pointer, so the actions find their account through getCurrentServer(), change fServers and call
 * syncList() to rebuild the tree.
 */
#include "syncserverlistform.h"

#include "ui_syncserverlistform.h"

#include "syncserveraddedit.h"

#include "widgets/modal.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QTreeWidgetItem>

TSyncServerListForm::TSyncServerListForm(TSyncServerConnectContext& source, QWidget* parent)
    : TMainWindowDialog(parent)
    , ui(new Ui_TSyncServerListForm)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // The first column exists before the form sets the default width.
    ui->twServers->header()->resizeSection(0, ui->twServers->header()->defaultSectionSize());
    fOpened.assignServers(source);
    fServers.assignServers(source);
    syncList();
    updateUi();
}

void TSyncServerListForm::applyTo(TSyncServerConnectContext& live)
{
    live.applyServerEdits(fOpened, fServers);
}

TSyncServerListForm::~TSyncServerListForm()
{
    delete ui;
}

void TSyncServerListForm::syncList()
{
    // The id is read before clear() deletes the items, after which this pointer would dangle. The
    // row is found again by id because its position may have changed.
    const QTreeWidgetItem* current = ui->twServers->currentItem();
    const QString currentId = current ? current->data(0, IdRole).toString() : QString();
    // Refilling changes the current item: the signals would ask for
    // updateUi on a half-filled list.
    {
        const QSignalBlocker blocker(ui->twServers);
        ui->twServers->clear();
        QTreeWidgetItem* again = nullptr;
        // Locks are taken in the order list, then account, one account at a time.
        TMyXmlLocker locker(&fServers);
        for (TSyncServerConnect* account : std::as_const(fServers.fServers)) {
            // Giving the tree as parent appends the row, so rows follow the order of the list.
            auto* item = new QTreeWidgetItem(ui->twServers);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            TMyXmlLocker accountLock(account);
            item->setData(0, IdRole, account->fId);
            item->setText(0, account->caption);
            item->setText(1, account->host + QLatin1Char(':') + QString::number(account->port));
            // After a removal no account matches the remembered id; no row is made current, and
            // Edit and Remove stay disabled until one is selected.
            if (!currentId.isEmpty() && account->fId == currentId)
                again = item;
        }
        if (again)
            ui->twServers->setCurrentItem(again);
    }
    // The tree's signals were blocked during the refill, so the actions are brought up to date
    // here.
    updateUi();
}

void TSyncServerListForm::updateUi()
{
    const bool selected = !ui->twServers->selectedItems().isEmpty();
    ui->actAddServer->setEnabled(true);
    ui->actEditServer->setEnabled(selected);
    ui->actRemoveServer->setEnabled(selected);
}

TSyncServerConnect* TSyncServerListForm::getCurrentServer()
{
    // The actions are enabled by selection, but this goes by the current item, which Qt tracks
    // separately. Callers therefore still check for null.
    const QTreeWidgetItem* item = ui->twServers->currentItem();
    if (!item)
        return nullptr;
    const QVariant id = item->data(0, IdRole);
    if (!id.isValid())
        return nullptr;
    return fServers.getServerConnectById(id.toString());
}

void TSyncServerListForm::on_actAddServer_triggered()
{
    TSyncServerAddEdit dialog(nullptr, this);
    if (Modal::run(dialog) != QDialog::Accepted)
        return;
    // The dialog's record dies with the dialog, so its contents go into an account on the heap,
    // made only once OK was chosen. After addServer() nothing here deletes it; it is part of
    // fServers.
    auto* account = new TSyncServerConnect();
    account->assign(dialog.record());
    fServers.addServer(account);
    // syncList() restores the row that was current before, so the new account is listed but not
    // selected.
    syncList();
}

void TSyncServerListForm::on_actEditServer_triggered()
{
    TSyncServerConnect* account = getCurrentServer();
    if (!account)
        return;
    TSyncServerAddEdit dialog(account, this);
    if (Modal::run(dialog) != QDialog::Accepted)
        return;
    // The dialog ran an event loop; the copy belongs to this window, so the
    // account is still there.
    account->assign(dialog.record());
    syncList();
}

void TSyncServerListForm::on_actRemoveServer_triggered()
{
    TSyncServerConnect* account = getCurrentServer();
    if (!account)
        return;
    QString caption;
    {
        // The caption is copied so that the account is not locked while the question is on screen.
        TMyXmlLocker locker(account);
        caption = account->caption;
    }
    QMessageBox box(QMessageBox::Question, tr("Attention"),
                    tr("Are you sure you want to remove \"%1\" from the list?").arg(caption),
                    QMessageBox::Yes | QMessageBox::No, this);
    // The caption is the person's text: never read as rich text.
    box.setTextFormat(Qt::PlainText);
    // Pressing Enter by habit answers No and keeps the account.
    box.setDefaultButton(QMessageBox::No);
    if (Modal::run(box) != QMessageBox::Yes)
        return;
    // fOpened still holds its copy of this account, so the removal shows as a difference between
    // the two lists when applyTo() passes them on. The pointer must not be used after this call.
    fServers.removeServer(account);
    syncList();
}

void TSyncServerListForm::on_twServers_currentItemChanged(QTreeWidgetItem* /*current*/,
                                                          QTreeWidgetItem* /*previous*/)
{
    updateUi();
}

// Qt signals the selection and the current item separately, and one can change without the other:
// a row deselected with Ctrl+click may stay current. Both slots therefore refresh the actions.
void TSyncServerListForm::on_twServers_itemSelectionChanged()
{
    updateUi();
}

void TSyncServerListForm::on_twServers_itemActivated(QTreeWidgetItem* /*item*/, int /*column*/)
{
    // Going through the action keeps a single path for editing, on_actEditServer_triggered().
    ui->actEditServer->trigger();
}

void TSyncServerListForm::on_buttonBox_accepted()
{
    // The result is set before close(), so it is already in place when the window goes away.
    fResult = 1;
    close();
}

void TSyncServerListForm::on_buttonBox_rejected()
{
    fResult = 0;
    close();
}
