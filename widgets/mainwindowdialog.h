#pragma once

#include <QMainWindow>

class QDialog;

// A main window that can run as a modal dialog: showModal wraps it in a
// QDialog centred over its parent and returns the result the window set
// (1 accepted, 0 cancelled) once it closes. The dialog runs through
// Modal::run (widgets/modal.h): under a test's answers it is never shown, the
// answer does what the person would (the dialog is the question's object,
// the window its child), and showModal gives the window's result.
class TMainWindowDialog : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainWindowDialog(QWidget* parent = nullptr);
    ~TMainWindowDialog() override;

    int showModal();

protected:
    void closeEvent(QCloseEvent* event) override;

    QDialog* fDialog = nullptr;
    int fResult = 0;
};
