/*
 * Loads the agreement text from a resource once, at construction, and shows it in the dialog's
 * text widget.
 */
#include "licagreement.h"

#include "ui_licagreement.h"

#include "core/globalconst.h"

#include <QFile>
#include <QTextStream>

TLicAgreement::TLicAgreement(QWidget* parent) : QDialog(parent), ui(new Ui_TLicAgreement)
{
    ui->setupUi(this);
    ui->plainTextEdit->setPlainText(agreementText());
}

TLicAgreement::~TLicAgreement()
{
    delete ui;
}

QString TLicAgreement::agreementText()
{
    QFile file(GlobalConst::EulaResPath);
    // Text mode turns CRLF line ends into plain newlines while reading.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    return stream.readAll();
}
