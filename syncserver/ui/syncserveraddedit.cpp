/*
 * Moves one server account between a record and the widgets of a form. The constructor copies the
 * given account into fRecord, or keeps the freshly built record for a new one, and load() fills
 * the widgets from it. Edits then live only in the widgets until OK runs save() and accept(), so a
 * cancelled dialog leaves the record as it was loaded.
 */
#include "syncserveraddedit.h"

#include "ui_syncserveraddedit.h"

#include "core/opensslrsa.h"

#include <QPushButton>

#include <string>

TSyncServerAddEdit::TSyncServerAddEdit(TSyncServerConnect* account, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_TSyncServerAddEdit)
{
    // Besides building the widgets, setupUi() connects the on_<object>_<signal> slots by name, so
    // a renamed widget or slot loses its connection without a compile error.
    ui->setupUi(this);
    // The fingerprint's 40 digits are read whole.
    ui->leFingerprint->setMinimumWidth(ui->leFingerprint->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('0'))) +
                                       ui->leFingerprint->fontMetrics().averageCharWidth() * 2);
    if (account) {
        fRecord.assign(*account);
        QString caption;
        {
            TMyXmlLocker locker(&fRecord);
            caption = fRecord.caption;
        }
        setWindowTitle(tr("Edit server: %1").arg(caption));
    } else {
        fNew = true;
        setWindowTitle(tr("New server"));
    }
    load();
}

TSyncServerAddEdit::~TSyncServerAddEdit()
{
    delete ui;
}

void TSyncServerAddEdit::load()
{
    // The fields are copied out under the lock and shown after it is released, so no widget signal
    // runs while the record is locked.
    QString caption;
    QString host;
    qint32 port = TSyncServerConnect::DefaultPort;
    bool ipv6 = false;
    QByteArray certificate;
    {
        TMyXmlLocker locker(&fRecord);
        caption = fRecord.caption;
        host = fRecord.host;
        port = fRecord.port;
        ipv6 = fRecord.use_ip_v_6;
        certificate = fRecord.certificate;
    }
    ui->leName->setText(caption);
    ui->leAddress->setText(host);
    // A port the spin box cannot show (0 connects to 5655) shows as the
    // port it connects to.
    ui->sbPort->setValue(port >= ui->sbPort->minimum() && port <= ui->sbPort->maximum()
                             ? port
                             : TSyncServerConnect::DefaultPort);
    ui->cbUseIPv6->setChecked(ipv6);
    // The string is built with an explicit length, so a zero byte in the certificate does not end
    // it early. With nothing pinned the field stays empty instead of showing the fingerprint of no
    // data.
    ui->leFingerprint->setText(
        certificate.isEmpty()
            ? QString()
            : QString::fromStdString(TMyOpenSSLRSA::getCertificateFingerprint(
                  std::string(certificate.constData(), size_t(certificate.size())))));
    updateUi();
}

void TSyncServerAddEdit::updateUi()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!ui->leName->text().trimmed().isEmpty());
}

void TSyncServerAddEdit::save()
{
    // Only these four fields are written; the rest of the record, the pinned certificate included,
    // stays as loaded.
    TMyXmlLocker locker(&fRecord);
    fRecord.caption = ui->leName->text();
    fRecord.host = ui->leAddress->text();
    fRecord.port = ui->sbPort->value();
    fRecord.use_ip_v_6 = ui->cbUseIPv6->isChecked();
}

void TSyncServerAddEdit::on_leName_textEdited(const QString& /*text*/)
{
    updateUi();
}

void TSyncServerAddEdit::on_leAddress_textEdited(const QString& text)
{
    // setText() clears the modified flag, so a name set by load() or by this line still counts as
    // untouched.
    if (!ui->leName->isModified())
        ui->leName->setText(text);
    // setText() does not emit textEdited, so on_leName_textEdited() has not run for the name just
    // copied.
    updateUi();
}

void TSyncServerAddEdit::on_pbReset_clicked()
{
    ui->sbPort->setValue(TSyncServerConnect::DefaultPort);
}

void TSyncServerAddEdit::on_buttonBox_accepted()
{
    // The record must be complete before accept() ends the dialog, because the caller reads it
    // then.
    save();
    accept();
}
