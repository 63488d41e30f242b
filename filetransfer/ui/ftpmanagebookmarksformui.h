/*
 * Holds the dialog's layouts and widgets as plain pointers, null until setupUi runs; Qt's parent
 * links make the dialog their owner, so nothing is deleted here.
 */
#pragma once

// The widgets of the "Manage bookmarks" dialog, built in code.

#include <QCoreApplication>

class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

class Ui_TFtpManageBookmarksForm
{
    // Supplies tr() with the dialog's translation context, as this class is no QObject.
    Q_DECLARE_TR_FUNCTIONS(TFtpManageBookmarksForm)

public:
    QVBoxLayout* loMain = nullptr;
    QHBoxLayout* loBody = nullptr;
    QTableWidget* twBookmarks = nullptr;
    QVBoxLayout* loButtons = nullptr;
    QPushButton* pbAdd = nullptr;
    QPushButton* pbDelete = nullptr;
    QPushButton* pbUp = nullptr;
    QPushButton* pbDown = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
