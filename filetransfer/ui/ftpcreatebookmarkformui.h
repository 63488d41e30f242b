/*
 * Holds the bookmark dialog's widget pointers, filled by setupUi().
 */
#pragma once

// The widgets of the "Add bookmark" dialog, built in code.

#include <QCoreApplication>

class QDialog;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

class Ui_TFtpCreateBookmarkForm
{
    Q_DECLARE_TR_FUNCTIONS(TFtpCreateBookmarkForm)

public:
    // Null until setupUi() has run; the dialog then owns the objects as their Qt parent.
    QVBoxLayout* loMain = nullptr;
    QFormLayout* loForm = nullptr;
    QLabel* lbTitle = nullptr;
    QLineEdit* edTitle = nullptr;
    QLabel* lbPath = nullptr;
    QLineEdit* edPath = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
