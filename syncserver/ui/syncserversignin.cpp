/*
 * Collects an account, a user name and a password, and leaves the signing in to the caller. The
 * constructor copies the remembered values out of fContext, load() fills the account box, and
 * edits lead to updateUi(), which decides whether OK is available. The chosen account is resolved
 * from its id only on acceptance; until then fSelected is null.
 */
#include "syncserversignin.h"

#include "ui_syncserversignin.h"

#include "syncserverlistform.h"

#include "syncserver/syncserverviewercontext.h"

#include <QPushButton>

TSyncServerSignIn::TSyncServerSignIn(QWidget* parent, TSyncServerConnectContextOfViewer& context,
                                     const QString& selectedId)
    : QDialog(parent)
    , fContext(context)
    , fSelectedId(selectedId)
    , ui(new Ui_TSyncServerSignIn)
{
    ui->setupUi(this);
    QString user;
    QString saved;
    bool automatic = false;
    {
        // The values are copied under the lock and shown afterwards, because setting the widgets
        // can run slots of this dialog.
        TMyXmlLocker locker(&fContext);
        user = fContext.logon_user_name;
        saved = fContext.logon_password;
        automatic = fContext.auto_sign_in;
    }
    ui->leUsername->setText(user);
    ui->lePassword->setText(saved);
    // The box reflects whether a password is remembered. With none, updateUi(), reached through
    // load(), also clears the automatic sign-in box, even if auto_sign_in was set.
    ui->cbSavePassword->setChecked(!saved.isEmpty());
    ui->cbAutoSignIn->setChecked(automatic);
    load();
}

TSyncServerSignIn::~TSyncServerSignIn()
{
    delete ui;
}

void TSyncServerSignIn::load()
{
    fContext.sortServersByCaption();
    QList<std::pair<QString, QString>> accounts;
    {
        TMyXmlLocker locker(&fContext);
        for (TSyncServerConnect* account : std::as_const(fContext.fServers)) {
            TMyXmlLocker accountLock(account);
            accounts.append({account->caption, account->fId});
        }
    }
    {
        // Clearing and refilling change the current index; with signals blocked, updateUi() runs
        // once at the end instead of on a half-filled box.
        const QSignalBlocker blocker(ui->comboBox);
        ui->comboBox->clear();
        // With three accounts and fSelectedId matching the third, the index goes from 0 to 2;
        // without a match it stays 0, and an empty list gives -1, which keeps OK disabled.
        int index = accounts.isEmpty() ? -1 : 0;
        for (int i = 0; i < accounts.size(); ++i) {
            ui->comboBox->addItem(accounts[i].first, accounts[i].second);
            if (accounts[i].second == fSelectedId)
                index = i;
        }
        ui->comboBox->setCurrentIndex(index);
    }
    updateUi();
}

void TSyncServerSignIn::updateUi()
{
    // The box is cleared as well as disabled, since autoSignIn() reads only its check state.
    if (!ui->cbSavePassword->isChecked())
        ui->cbAutoSignIn->setChecked(false);
    ui->cbAutoSignIn->setEnabled(ui->cbSavePassword->isChecked());
    ui->buttonBox->button(QDialogButtonBox::Ok)
        ->setEnabled(!ui->leUsername->text().trimmed().isEmpty() && !ui->lePassword->text().trimmed().isEmpty() &&
                     ui->comboBox->currentIndex() >= 0);
}

QString TSyncServerSignIn::userName() const
{
    return ui->leUsername->text();
}

QString TSyncServerSignIn::password() const
{
    return ui->lePassword->text();
}

bool TSyncServerSignIn::savePassword() const
{
    return ui->cbSavePassword->isChecked();
}

bool TSyncServerSignIn::autoSignIn() const
{
    return ui->cbAutoSignIn->isChecked();
}

void TSyncServerSignIn::on_leUsername_textEdited(const QString& /*text*/)
{
    updateUi();
}

void TSyncServerSignIn::on_lePassword_textEdited(const QString& /*text*/)
{
    updateUi();
}

void TSyncServerSignIn::on_comboBox_currentIndexChanged(int /*index*/)
{
    updateUi();
}

void TSyncServerSignIn::on_cbSavePassword_stateChanged(int /*state*/)
{
    updateUi();
}

void TSyncServerSignIn::on_pbServers_clicked()
{
    TSyncServerListForm manager(fContext, this);
    if (manager.showModal() != 1)
        return;
    // These edits stay in the list even if the sign-in is cancelled afterwards. The account box is
    // then rebuilt, as accounts may have been added, renamed or removed.
    manager.applyTo(fContext);
    load();
}

void TSyncServerSignIn::on_TSyncServerSignIn_accepted()
{
    // Cleared first, so that having no current entry or an empty id leaves the selection null.
    fSelected = nullptr;
    if (ui->comboBox->currentIndex() < 0)
        return;
    const QString id = ui->comboBox->currentData().toString();
    if (!id.isEmpty())
        fSelected = fContext.getServerConnectById(id);
}
