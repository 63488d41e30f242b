#pragma once

#include <QDialog>
#include <QString>

class Ui_TLicAgreement;

// "License agreement": the end-user agreement compiled into the program,
// read-only (it can be selected and copied). No buttons: the window's close
// button or Escape closes it.
class TLicAgreement : public QDialog
{
    Q_OBJECT

public:
    explicit TLicAgreement(QWidget* parent = nullptr);
    ~TLicAgreement() override;

    // The agreement's text; empty when the resource cannot be read.
    static QString agreementText();

private:
    Ui_TLicAgreement* ui = nullptr;
};
