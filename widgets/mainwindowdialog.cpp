/*
 * Moves the window into a new QDialog and runs that modally; closeEvent() ends the dialog with
 * fResult, which showModal() then returns.
 */
#include "mainwindowdialog.h"

#include "modal.h"

#include <QCloseEvent>
#include <QDialog>
#include <QVBoxLayout>

TMainWindowDialog::TMainWindowDialog(QWidget* parent)
    : QMainWindow(parent)
{
}

TMainWindowDialog::~TMainWindowDialog()
{
    if (fDialog)
        fDialog->deleteLater();
}

int TMainWindowDialog::showModal()
{
    if (fDialog)
        return 0;
    // Read before addWidget(), which reparents this window into the dialog. Centring example: a
    // parent spanning x 0 to 799 has centre 399, so a window spanning 0 to 199 moves to 399 - 99 =
    // 300.
    QWidget* parent = parentWidget();
    QRect own = geometry();
    if (parent) {
        const QRect outer = parent->geometry();
        const QPoint centre((outer.left() + outer.right()) / 2, (outer.top() + outer.bottom()) / 2);
        own.moveTo(centre.x() - (own.right() - own.left()) / 2, centre.y() - (own.bottom() - own.top()) / 2);
    }
    fDialog = new QDialog(parent);
    fDialog->setWindowTitle(windowTitle());
    fDialog->setGeometry(own);
    auto* layout = new QVBoxLayout(fDialog);
    layout->addWidget(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Modal::run(*fDialog);
    return fResult;
}

void TMainWindowDialog::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (fDialog)
        fDialog->done(fResult);
}
