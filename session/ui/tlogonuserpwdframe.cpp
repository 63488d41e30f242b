/*
 * Holds a user name, a password and a save choice directly in the form's widgets; focus goes to
 * the name for a fresh entry and to the password for a retry.
 */
#include "tlogonuserpwdframe.h"

#include "ui_tlogonuserpwdframe.h"

TLogonUserPwdFrame::TLogonUserPwdFrame(QWidget* parent)
    : QWidget(parent)
    , fUi(std::make_unique<Ui::TLogonUserPwdFrame>())
{
    fUi->setupUi(this);
}

TLogonUserPwdFrame::~TLogonUserPwdFrame() = default;

QString TLogonUserPwdFrame::userName() const
{
    return fUi->edUserName->text();
}

void TLogonUserPwdFrame::setUserName(const QString& userName)
{
    fUi->edUserName->setText(userName);
}

QString TLogonUserPwdFrame::password() const
{
    return fUi->edPassword->text();
}

void TLogonUserPwdFrame::setPassword(const QString& password)
{
    fUi->edPassword->setText(password);
}

bool TLogonUserPwdFrame::savePassword() const
{
    return fUi->cbSavePassword->isChecked();
}

void TLogonUserPwdFrame::setSavePassword(bool save)
{
    fUi->cbSavePassword->setChecked(save);
}

void TLogonUserPwdFrame::displayIt()
{
    // Without a parent the frame is not embedded in a window, so the focus stays where it is.
    if (!parentWidget())
        return;
    setFocus(Qt::OtherFocusReason);
    fUi->edUserName->setFocus(Qt::OtherFocusReason);
}

void TLogonUserPwdFrame::selectPassword()
{
    if (!parentWidget())
        return;
    // Qt gives no focus to a disabled field, so lockUI(false) has to come before this call.
    fUi->edPassword->setFocus(Qt::OtherFocusReason);
    fUi->edPassword->selectAll();
}

// Locking leaves the typed text and the check mark in place, so they can still be read.
void TLogonUserPwdFrame::lockUI(bool locked)
{
    fUi->edUserName->setEnabled(!locked);
    fUi->edPassword->setEnabled(!locked);
    fUi->cbSavePassword->setEnabled(!locked);
}
