/*
 * Moves a proxy record between a private copy and the widgets. The constructor copies the caller's
 * record, fills the widgets and then derives which of them are enabled; a click on either check
 * box derives that again. OK leads through the address check, and only past it are the widgets
 * written back to the copy.
 */
#include "proxysettingsform.h"

#include "ui_proxysettingsform.h"

#include "widgets/modal.h"

TProxySettingsForm::TProxySettingsForm(TProxySettings& settings, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_TProxySettingsForm)
{
    ui->setupUi(this);
    fSettings.assign(settings);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &TProxySettingsForm::tryAccept);
    load();
    // Setting a check box from code emits no clicked(), so load() alone would leave the enabled
    // states unset.
    updateUi();
}

TProxySettingsForm::~TProxySettingsForm()
{
    delete ui;
}

void TProxySettingsForm::load()
{
    ui->cbUseProxy->setChecked(fSettings.use_proxy);
    ui->cbProxyType->setCurrentIndex(fSettings.proxy_type);
    ui->leHost->setText(fSettings.host);
    ui->sbPort->setValue(fSettings.port);
    ui->cbNeedAuth->setChecked(fSettings.need_auth);
    ui->leUsername->setText(fSettings.username);
    ui->lePassword->setText(fSettings.password);
}

void TProxySettingsForm::save()
{
    fSettings.use_proxy = ui->cbUseProxy->isChecked();
    fSettings.proxy_type = ui->cbProxyType->currentIndex();
    fSettings.host = ui->leHost->text().trimmed();
    fSettings.port = ui->sbPort->value();
    fSettings.need_auth = ui->cbNeedAuth->isChecked();
    fSettings.username = ui->leUsername->text();
    fSettings.password = ui->lePassword->text();
}

void TProxySettingsForm::updateUi()
{
    const bool useProxy = ui->cbUseProxy->isChecked();
    ui->cbProxyType->setEnabled(useProxy);
    ui->leHost->setEnabled(useProxy);
    ui->sbPort->setEnabled(useProxy);
    ui->cbNeedAuth->setEnabled(useProxy);
    // With the proxy off the group stays disabled even while cbNeedAuth is still ticked.
    ui->gbAuth->setEnabled(useProxy && ui->cbNeedAuth->isChecked());
}

void TProxySettingsForm::tryAccept()
{
    // Trimmed as in save(), so an address of blanks alone counts as empty.
    if (ui->cbUseProxy->isChecked() && ui->leHost->text().trimmed().isEmpty()) {
        Modal::message(this, QMessageBox::Warning, windowTitle(), tr("Specify the proxy server address."));
        ui->leHost->setFocus();
        return;
    }
    save();
    accept();
}

void TProxySettingsForm::on_cbUseProxy_clicked()
{
    updateUi();
}

void TProxySettingsForm::on_cbNeedAuth_clicked()
{
    updateUi();
}
