/*
 * Moves one settings record between a private copy and the widgets. The constructor copies the
 * record, fills the widgets from it and then sets which of them are enabled; accepting the dialog
 * runs save(), which writes the widgets back into that copy alone.
 */
#include "internetidsettingsform.h"

#include "ui_internetidsettingsform.h"

TInternetIdSettingsForm::TInternetIdSettingsForm(TInternetIdSettings& settings, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_TInternetIdSettingsForm)
{
    ui->setupUi(this);
    fSettings.assign(settings);
    connect(this, &QDialog::accepted, this, &TInternetIdSettingsForm::save);
    load();
    // setChecked() in load() does not emit clicked, so neither check box slot has run yet and the
    // enabled state has to be set here.
    updateUi();
}

TInternetIdSettingsForm::~TInternetIdSettingsForm()
{
    delete ui;
}

void TInternetIdSettingsForm::load()
{
    ui->cbUseDefault->setChecked(!fSettings.use_custom_inet_server);
    ui->leServerAddress->setText(fSettings.inet_server);
    ui->cbUseIPv6->setChecked(fSettings.use_inet_id_ipv6);
    ui->sbPort->setValue(fSettings.inet_id_port);
    ui->cbUsePin->setChecked(fSettings.inet_id_use_pin);
    ui->lePin->setText(fSettings.inet_id_pin);
}

void TInternetIdSettingsForm::save()
{
    fSettings.use_custom_inet_server = !ui->cbUseDefault->isChecked();
    fSettings.inet_server = ui->leServerAddress->text();
    fSettings.use_inet_id_ipv6 = ui->cbUseIPv6->isChecked();
    fSettings.inet_id_port = ui->sbPort->value();
    fSettings.inet_id_use_pin = ui->cbUsePin->isChecked();
    fSettings.inet_id_pin = ui->lePin->text();
}

void TInternetIdSettingsForm::updateUi()
{
    const bool custom = !ui->cbUseDefault->isChecked();
    ui->leServerAddress->setEnabled(custom);
    ui->cbUseIPv6->setEnabled(custom);
    ui->sbPort->setEnabled(custom);
    ui->cbUsePin->setEnabled(custom);
    // The PIN field needs both conditions: with the default server ticked it stays disabled even
    // if the PIN box is still ticked.
    ui->lePin->setEnabled(custom && ui->cbUsePin->isChecked());
}

void TInternetIdSettingsForm::on_cbUseDefault_clicked()
{
    updateUi();
}

void TInternetIdSettingsForm::on_cbUsePin_clicked()
{
    updateUi();
}
