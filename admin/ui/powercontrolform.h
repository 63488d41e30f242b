#pragma once

#include "recipientlist.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class TWindowRegistry;
class Ui_TPowerControlForm;

// The one window that applies a power action (restart, shut down, log off
// the remote user, lock, sleep, hibernate, display off or on) to many remote
// computers at once. Main action 5 adds a logged-on connection to it each
// time it runs; OK sends command 12 to every recipient still in the address
// books, asking first when there are several. Nothing is waited for, read
// back or logged. A top-level window over the main window, deleted when
// closed. GUI thread only.
class TPowerControlForm : public QDialog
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
    static constexpr int CommandCode = 12;

    // The one window, created with the parent when there is none.
    static TPowerControlForm* ensure(QWidget* parent);
    // Main action 5: the logged-on connection added to the one window,
    // which is shown, raised and activated.
    static void install(TWindowRegistry& registry);

    ~TPowerControlForm() override;

    // Ignores an empty id and one already listed.
    void addRecipient(const QString& connectionId);
    const QList<QString>& recipients() const { return fRecipients.ids(); }

    void syncRecipientList();
    void updateTitle();
    void updateUi();
    int selectedAction() const;
    // Sends command 12 with the chosen action to every recipient.
    void applyIt();

public Q_SLOTS:
    void onAccept();
    void onRemove();

private:
    explicit TPowerControlForm(QWidget* parent);

    static inline QPointer<TPowerControlForm> sInstance;

    TRecipientList fRecipients;
    Ui_TPowerControlForm* ui;
};
