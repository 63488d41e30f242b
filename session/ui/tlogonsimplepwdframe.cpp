/*
 * Keeps the password and the save choice in the widgets of the generated form, with no copy in the
 * class, so the getters return what the fields hold at that moment.
 */
#include "tlogonsimplepwdframe.h"

#include "ui_tlogonsimplepwdframe.h"

TLogonSimplePwdFrame::TLogonSimplePwdFrame(QWidget* parent)
    : QWidget(parent)
    , fUi(std::make_unique<Ui::TLogonSimplePwdFrame>())
{
    fUi->setupUi(this);
}

// Defaulted here because unique_ptr needs the complete form class to delete it, and the header
// only declares that class.
TLogonSimplePwdFrame::~TLogonSimplePwdFrame() = default;

QString TLogonSimplePwdFrame::password() const
{
    return fUi->edPassword->text();
}

void TLogonSimplePwdFrame::setPassword(const QString& password)
{
    fUi->edPassword->setText(password);
}

bool TLogonSimplePwdFrame::savePassword() const
{
    return fUi->cbSavePassword->isChecked();
}

void TLogonSimplePwdFrame::setSavePassword(bool save)
{
    fUi->cbSavePassword->setChecked(save);
}

void TLogonSimplePwdFrame::displayIt()
{
    if (parentWidget())
        fUi->edPassword->setFocus(Qt::OtherFocusReason);
}

void TLogonSimplePwdFrame::selectPassword()
{
    if (!parentWidget())
        return;
    fUi->edPassword->setFocus(Qt::OtherFocusReason);
    fUi->edPassword->selectAll();
}

// Disabling the field that has the focus takes the focus away, and enabling it does not bring it
// back.
void TLogonSimplePwdFrame::lockUI(bool locked)
{
    fUi->edPassword->setEnabled(!locked);
    fUi->cbSavePassword->setEnabled(!locked);
}
