/*
 * Holds pointers to the widgets, which setupUi() creates and retranslateUi() labels.
 */
#pragma once

// The widgets of the copy-progress dialog, built in code.

#include <QCoreApplication>

class QDialog;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

class Ui_TFtpCopyForm
{
    // Gives tr() the dialog's own translation context.
    Q_DECLARE_TR_FUNCTIONS(TFtpCopyForm)

public:
    // All null until setupUi() has run. Afterwards the dialog owns the objects through Qt's parent
    // links.
    QVBoxLayout* loMain = nullptr;
    QLabel* lbFrom = nullptr;
    QLabel* lbTo = nullptr;
    QLabel* lbCurrentCaption = nullptr;
    QProgressBar* pbCurrent = nullptr;
    QLabel* lbTotalCaption = nullptr;
    QProgressBar* pbTotal = nullptr;
    QLabel* lbSpeed = nullptr;
    QHBoxLayout* loButtons = nullptr;
    QPushButton* btnCancel = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
