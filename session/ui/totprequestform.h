/*
 * Declares a dialog that owns its form through a forward-declared type, so the destructor is
 * defined where that type is complete.
 */
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TOTPRequestForm;
}

// Modal prompt for a one-time password.
class TOTPRequestForm : public QDialog
{
    Q_OBJECT

public:
    explicit TOTPRequestForm(QWidget* parent = nullptr);
    ~TOTPRequestForm() override;

    QString otp() const;

private slots:
    void on_btnOk_clicked();

private:
    std::unique_ptr<Ui::TOTPRequestForm> fUi;
};
