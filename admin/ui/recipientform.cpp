/*
 * Keeps the recipient ids, the list widget, the title and the Remove button in step. Each change
 * of the ids is followed by the same sequence: refill the widget, set the title, update the
 * buttons. These steps use the bound widgets without a check, so a derived window must call
 * bindRecipients before a recipient is added.
 */
#include "recipientform.h"

#include "widgets/modal.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TRecipientForm::TRecipientForm(QWidget* parent)
    : QDialog(parent)
{
}

void TRecipientForm::bindRecipients(const TWidgets& widgets, const QString& iconSvgPath)
{
    fWidgets = widgets;
    // Taken before a caption enters the title, so updateTitle can restore it.
    fPlainTitle = windowTitle();
    setWindowFlag(Qt::Window);
    // Closing destroys the object, so these windows must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    bindHeaderIcon(*fWidgets.icon, iconSvgPath);
    connect(fWidgets.buttons, &QDialogButtonBox::accepted, this, &TRecipientForm::onAccept);
    connect(fWidgets.buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    connect(fWidgets.remove, &QPushButton::clicked, this, &TRecipientForm::onRemove);
    connect(fWidgets.list, &QListWidget::itemSelectionChanged, this, &TRecipientForm::updateUi);
}

void TRecipientForm::addRecipient(const QString& connectionId)
{
    if (!fRecipients.add(connectionId))
        return;
    syncRecipientList();
    updateTitle();
    updateUi();
}

void TRecipientForm::addAndShow(const QString& connectionId)
{
    // An id already listed changes nothing here, but the window still comes to the front.
    addRecipient(connectionId);
    show();
    raise();
    activateWindow();
}

void TRecipientForm::syncRecipientList()
{
    fRecipients.fill(*fWidgets.list, *fWidgets.group);
}

void TRecipientForm::updateTitle()
{
    // Kept open with nobody left to send to, the window reads as it did
    // before its first recipient.
    setWindowTitle(fRecipients.isEmpty() ? fPlainTitle : titleText(fRecipients.titleCaption()));
}

void TRecipientForm::updateUi()
{
    fWidgets.remove->setEnabled(fRecipients.canRemove(*fWidgets.list));
}

void TRecipientForm::onRemove()
{
    if (!fRecipients.canRemove(*fWidgets.list))
        return;
    // The selection has to be read before syncRecipientList, which clears the widget and the
    // selection with it.
    fRecipients.remove(TRecipientList::selectedIds(*fWidgets.list));
    // The window shows what is left before it asks whether to close.
    syncRecipientList();
    updateTitle();
    updateUi();
    // Reached by selecting every recipient, for example both of two.
    if (fRecipients.isEmpty() && mayCloseWithoutRecipients())
        close();
}

bool TRecipientForm::confirmSending(const QString& title, const QString& question)
{
    // One recipient or none skips the question. The count includes recipients whose connection has
    // since gone.
    return fRecipients.count() <= 1 ||
           Modal::question(this, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
}
