#pragma once

#include "recipientform.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class TWindowRegistry;
class Ui_TTextMessageForm;

// The one window that sends a text message to the Hosts of many remote
// computers at once. Main action 13 adds a logged-on connection to it each
// time it runs; OK, Ctrl+Return or Ctrl+Enter (Command on macOS) send
// command 16 with the lines and the sender to every recipient still in the
// address books, asking first when there are several; a blank text is never
// sent. The window closes after sending unless "Do not close this window
// after sending" is ticked. Removing the last recipient closes it too, but
// asks first when a text was typed: kept open, the window holds the text
// and no recipients, and sends nothing until a main action adds one.
// Nothing is waited for, read back or logged. The recipients and the
// window's life are TRecipientForm's. GUI thread only.
class TTextMessageForm : public TRecipientForm
{
    Q_OBJECT

public:
    // The one window, created with the parent when there is none.
    static TTextMessageForm* ensure(QWidget* parent);
    // Main action 13: the logged-on connection added to the one window,
    // which is shown, raised and activated.
    static void install(TWindowRegistry& registry);

    // Command 16's first string: the text's lines as typed, split at every
    // line feed (empty lines and an empty last line after a final line feed
    // kept), in comma-text form.
    static QString messageText(const QString& text);
    // Command 16's second string: "user (host)".
    static QString senderText();

    ~TTextMessageForm() override;

    // Sends command 16 with the text to every recipient.
    void post();

public Q_SLOTS:
    void onAccept() override;
    // Remove as the other forms; OK only with a text that is not blank and
    // a recipient to send it to.
    void updateUi() override;

protected:
    QString titleText(const QString& caption) const override;
    // Without a typed text at once; with one, only when the person agrees
    // to discard it (No, the default, keeps the window and the text).
    bool mayCloseWithoutRecipients() override;

private:
    explicit TTextMessageForm(QWidget* parent);
    bool hasText() const;
    // A text to send and someone to send it to.
    bool canSend() const;

    static inline QPointer<TTextMessageForm> sInstance;

    Ui_TTextMessageForm* ui;
};
