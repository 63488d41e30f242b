#pragma once

#include "recipientform.h"

#include <QPointer>
#include <QString>

class TWindowRegistry;
class Ui_TPowerControlForm;

// The one window that applies a power action (restart, shut down, log off
// the remote user, lock, sleep, hibernate, display off or on) to many remote
// computers at once. Main action 5 adds a logged-on connection to it each
// time it runs; OK sends command 12 to every recipient still in the address
// books, asking first when there are several. Nothing is waited for, read
// back or logged. The recipients and the window's life are
// TRecipientForm's. GUI thread only.
class TPowerControlForm : public TRecipientForm
{
    Q_OBJECT

public:
    // Command 12's action codes.
    enum TAction : int {
        Restart = 0,
        Shutdown = 1,
        Logoff = 2,
        Lock = 3,
        Sleep = 4,
        Hibernate = 5,
        MonitorOff = 6,
        MonitorOn = 7,
    };

    // The one window, created with the parent when there is none.
    static TPowerControlForm* ensure(QWidget* parent);
    // Main action 5: the logged-on connection added to the one window,
    // which is shown, raised and activated.
    static void install(TWindowRegistry& registry);

    ~TPowerControlForm() override;

    int selectedAction() const;
    // Sends command 12 with the chosen action to every recipient.
    void applyIt();

public Q_SLOTS:
    void onAccept() override;

protected:
    QString titleText(const QString& caption) const override;

private:
    explicit TPowerControlForm(QWidget* parent);

    static inline QPointer<TPowerControlForm> sInstance;

    Ui_TPowerControlForm* ui;
};
