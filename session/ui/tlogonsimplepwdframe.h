#pragma once

#include "ilogonframe.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TLogonSimplePwdFrame;
}

// Host password with its "Save password" choice.
class TLogonSimplePwdFrame : public QWidget, public ILogonFrame
{
    Q_OBJECT

public:
    explicit TLogonSimplePwdFrame(QWidget* parent = nullptr);
    ~TLogonSimplePwdFrame() override;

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
    std::unique_ptr<Ui::TLogonSimplePwdFrame> fUi;
};
