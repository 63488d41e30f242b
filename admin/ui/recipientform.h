#pragma once

#include "recipientlist.h"

#include <QDialog>
#include <QList>
#include <QString>

class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// What the windows that send one command to many Hosts (power control, text
// messages) share around their recipients: the list widget with its group
// and Remove button, the title with the first recipient's caption, the
// question before sending to several, and the window's life (a top-level
// window over the main window, deleted when closed). A window sets up its
// form, hands the shared widgets to bindRecipients and gives its texts;
// what it sends, and when OK is offered, is its own. GUI thread only.
class TRecipientForm : public QDialog
{
    Q_OBJECT

public:
    // Ignores an empty id and one already listed.
    void addRecipient(const QString& connectionId);
    const QList<QString>& recipients() const { return fRecipients.ids(); }

    // The list widget filled again from the recipients.
    void syncRecipientList();
    // The title with the caption of the first recipient added.
    void updateTitle();
    // As a main action adds a logged-on connection: added, then the window
    // is shown, raised and activated.
    void addAndShow(const QString& connectionId);

public Q_SLOTS:
    virtual void onAccept() = 0;
    // Removes the selected recipients, only while Remove is offered (so the
    // list's Delete cannot take a lone recipient); the window closes when
    // none is left, unless the window would lose something by it and the
    // person keeps it open (mayCloseWithoutRecipients).
    void onRemove();
    // Remove is offered for 2 or more recipients with a listed one selected.
    virtual void updateUi();

protected:
    // The widgets every such form has.
    struct TWidgets
    {
        QLabel* icon = nullptr;
        QListWidget* list = nullptr;
        QGroupBox* group = nullptr;
        QPushButton* remove = nullptr;
        QDialogButtonBox* buttons = nullptr;
    };

    explicit TRecipientForm(QWidget* parent);

    // After the form is set up: the window's flags, the header icon, and
    // OK, Cancel, Remove and the list's selection wired.
    void bindRecipients(const TWidgets& widgets, const QString& iconSvgPath);
    // The window title for the caption of the first recipient ("-" when
    // none), in the window's own words.
    virtual QString titleText(const QString& caption) const = 0;
    // Whether sending goes on: at once for one recipient, else only on Yes
    // to the question (No the default).
    bool confirmSending(const QString& title, const QString& question);
    // Whether the window closes once its last recipient was removed; by
    // default it does. A window that holds what the person wrote may ask
    // and stay open, without recipients, when told so.
    virtual bool mayCloseWithoutRecipients() { return true; }

    const TRecipientList& recipientList() const { return fRecipients; }

private:
    TRecipientList fRecipients;
    TWidgets fWidgets;
    QString fPlainTitle; // the form's own title, without a recipient
};
