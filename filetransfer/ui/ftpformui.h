/*
 * Declares the holder of the file manager window's widgets, which the window's code reaches
 * through public pointers. setupUi must run once before any of them is used.
 */
#pragma once

// The widgets of the file manager, built in code.

#include <QCoreApplication>

class QAction;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;
class QStatusBar;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TFtpTreeView;

class Ui_TFtpForm
{
    // Gives this class a tr() with the context TFtpForm, so its texts are looked up under the
    // window's name and not under Ui_TFtpForm.
    Q_DECLARE_TR_FUNCTIONS(TFtpForm)

public:
    // All members are null until setupUi fills them. The widgets belong to their Qt parents,
    // ending at the window, so nothing is deleted here and the pointers must not be used once the
    // window is gone.
    QAction* actionRefresh = nullptr;
    QAction* actionExit = nullptr;
    QAction* actionAccessCurrentUser = nullptr;
    QAction* actionAccessSystem = nullptr;
    QAction* actionAddBookmark = nullptr;
    QAction* actionManageBookmarks = nullptr;
    QWidget* centralwidget = nullptr;
    QVBoxLayout* loMain = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* wLeft = nullptr;
    QWidget* wRight = nullptr;
    QVBoxLayout* loLeft = nullptr;
    QVBoxLayout* loRight = nullptr;
    QLabel* lbLeftTitle = nullptr;
    QLabel* lbRightTitle = nullptr;
    QHBoxLayout* loLeftPath = nullptr;
    QHBoxLayout* loRightPath = nullptr;
    QToolButton* tbLeftBack = nullptr;
    QToolButton* tbRightBack = nullptr;
    QToolButton* tbLeftForward = nullptr;
    QToolButton* tbRightForward = nullptr;
    QToolButton* tbLeftRoot = nullptr;
    QToolButton* tbRightRoot = nullptr;
    QComboBox* cmbLeftDrive = nullptr;
    QComboBox* cmbRightDrive = nullptr;
    QLineEdit* leLeftPath = nullptr;
    QLineEdit* leRightPath = nullptr;
    TFtpTreeView* twLeft = nullptr;
    TFtpTreeView* twRight = nullptr;
    QLabel* lbLeftStatus = nullptr;
    QLabel* lbRightStatus = nullptr;
    QFrame* lineButtons = nullptr;
    QHBoxLayout* loButtons = nullptr;
    QPushButton* pbRefresh = nullptr;
    QPushButton* pbEdit = nullptr;
    QPushButton* pbCopy = nullptr;
    QPushButton* pbMove = nullptr;
    QPushButton* pbMkDir = nullptr;
    QPushButton* pbDelete = nullptr;
    QMenuBar* menubar = nullptr;
    QMenu* menuFiles = nullptr;
    QMenu* menuMode = nullptr;
    QMenu* menuBookmarks = nullptr;
    QStatusBar* statusbar = nullptr;

    void setupUi(QMainWindow* window);
    // Needs a finished setupUi; may be called again to change the language.
    void retranslateUi(QMainWindow* window);
};
