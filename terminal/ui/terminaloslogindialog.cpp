/*
 * Builds a modal dialog with a user-name and a password field and lets it be accepted only while
 * both are filled. Each change of a field runs one check that enables or disables the sign-in
 * button, and the caller reads the values through the getters once the dialog is accepted. The
 * name is trimmed before it is checked or returned, the password is not.
 */
#include "terminaloslogindialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TTerminalOsLoginDialog::TTerminalOsLoginDialog(const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Sign in with an OS account"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Enter the user name and password of an account on %1.").arg(caption), this);
    intro->setObjectName(QStringLiteral("lbIntro"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* form = new QFormLayout();
    edUserName = new QLineEdit(this);
    edUserName->setObjectName(QStringLiteral("edUserName"));
    edUserName->setMaxLength(MaxUserNameLength);
    form->addRow(tr("User name:"), edUserName);
    edPassword = new QLineEdit(this);
    edPassword->setObjectName(QStringLiteral("edPassword"));
    edPassword->setEchoMode(QLineEdit::Password);
    edPassword->setMaxLength(MaxPasswordLength);
    form->addRow(tr("Password:"), edPassword);
    layout->addLayout(form);

    auto* note = new QLabel(
        tr("The password is sent to the Host over the encrypted connection and is not saved."), this);
    note->setObjectName(QStringLiteral("lbNote"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("QLabel{color:gray;}"));
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnOk = buttons->button(QDialogButtonBox::Ok);
    // The box owns the button; updateOkButton() uses this pointer, so it has to be set before the
    // first check below.
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setText(tr("Sign in"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(edUserName, &QLineEdit::textChanged, this, &TTerminalOsLoginDialog::updateOkButton);
    connect(edPassword, &QLineEdit::textChanged, this, &TTerminalOsLoginDialog::updateOkButton);
    // No textChanged has come yet, so the empty fields are checked once here to start with the
    // button disabled.
    updateOkButton();
    resize(400, sizeHint().height());
}

void TTerminalOsLoginDialog::setUserName(const QString& userName)
{
    // A changed text raises textChanged, so the button's state follows without a further call.
    edUserName->setText(userName);
    if (userName.isEmpty())
        edUserName->setFocus();
    else
        edPassword->setFocus();
}

QString TTerminalOsLoginDialog::userName() const
{
    return edUserName->text().trimmed();
}

QString TTerminalOsLoginDialog::password() const
{
    return edPassword->text();
}

void TTerminalOsLoginDialog::updateOkButton()
{
    // A name of blanks alone counts as empty because userName() trims it, while a password of
    // blanks is accepted.
    btnOk->setEnabled(!userName().isEmpty() && !edPassword->text().isEmpty());
}
