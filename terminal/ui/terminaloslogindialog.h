#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// Asks for the user name and password of an account on the remote
// computer, for a terminal session under that account. The window opens it
// modally and takes the two values when the person signs in; the dialog
// keeps nothing.
class TTerminalOsLoginDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxUserNameLength = 256;
    static constexpr int MaxPasswordLength = 1024;

    explicit TTerminalOsLoginDialog(const QString& caption, QWidget* parent = nullptr);

    // Puts the name in and the focus where typing goes next: the password
    // field after a name, else the user-name field.
    void setUserName(const QString& userName);
    // Trimmed.
    QString userName() const;
    // Exactly as typed.
    QString password() const;

private:
    void updateOkButton();

    QLineEdit* edUserName = nullptr;
    QLineEdit* edPassword = nullptr;
    QPushButton* btnOk = nullptr;
};
