/*
 * Shows the generated form and returns the typed text unchanged; setupUi connects the OK slot by
 * its name.
 */
#include "totprequestform.h"

#include "ui_totprequestform.h"

TOTPRequestForm::TOTPRequestForm(QWidget* parent)
    : QDialog(parent)
    , fUi(std::make_unique<Ui::TOTPRequestForm>())
{
    fUi->setupUi(this);
}

TOTPRequestForm::~TOTPRequestForm() = default;

QString TOTPRequestForm::otp() const
{
    return fUi->edOtpText->text();
}

void TOTPRequestForm::on_btnOk_clicked()
{
    accept();
}
