#pragma once

#include "ilogonframe.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TLogonUserPwdFrame;
}

// User name and password with the "Save password" choice.
class TLogonUserPwdFrame : public QWidget, public ILogonFrame
{
    Q_OBJECT

public:
    explicit TLogonUserPwdFrame(QWidget* parent = nullptr);
    ~TLogonUserPwdFrame() override;

    QString userName() const;
    void setUserName(const QString& userName);
    QString password() const;
    void setPassword(const QString& password);
    bool savePassword() const;
    void setSavePassword(bool save);

    void displayIt() override;
    void lockUI(bool locked) override;
    // After the Host refused what was typed: the password gets the focus,
    // selected, so that typing replaces it.
    void selectPassword();

private:
    std::unique_ptr<Ui::TLogonUserPwdFrame> fUi;
};
