#pragma once

#include "session/certificatepin.h"

#include <QDialog>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <memory>

class TConnection;
class TConnectionManager;
class TLogonSimplePwdFrame;
class TLogonUserPwdFrame;
class TMyViewerAuthCredentials;
class TViewerAuthThread;

namespace Ui {
class TAuthForm;
}

// The small window that accompanies one logon a person may take part in.
// It is created hidden with the logon thread and polls the thread's logon
// dialogue: it shows the state as a line of text with a busy indicator or an
// error icon, checks the Host's certificate against the pinned one (asking
// the person when they differ), offers the credential frame the Host's offer
// calls for or submits saved credentials at once, asks for one-time
// passwords, and after a failed attempt starts a new logon thread, up to
// five times. It shows itself only when the person has something to see or
// do, and deletes itself when it closes. Its boxes go through Modal (the
// seam of widgets/modal.h), its poll interval and reconnect delay are pauses of
// the seam (core/uiseam.h).
class TAuthForm : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int MaxAttempts = 5;
    static constexpr const char* KeyImage = ":/images/key-2-filled.svg";

    // How a row of the state display renders a dialogue status.
    struct TStateRow
    {
        const char* text = nullptr; // null: the status leaves the display as it was
        bool busy = false;
        bool error = false;
        bool shown = false;  // the window makes itself visible
        bool closes = false; // the window closes right after rendering
    };
    static TStateRow stateRow(qint32 status);

    // Makes the connection manager create this window for every logon that
    // may ask the person, with the application's main window as parent:
    // GlobalViewer::ConnectionManager, or the manager given.
    static void install();
    static void install(TConnectionManager& manager);

    TAuthForm(TConnectionManager& manager, TViewerAuthThread& thread, const QString& connectionId,
              QWidget* parent = nullptr);
    ~TAuthForm() override;

    // Identifier of the window, copied into the logon's credentials; empty
    // once the window closes.
    QString uid() const { return fUid; }
    TViewerAuthThread* thread() const { return fThread; }
    int attempts() const { return fAttempts; }

public slots:
    void authThreadFinishedHandler(TViewerAuthThread* thread);
    void reconnectTimeoutHandler();
    void processorTimeoutHandler();
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateUiState();
    void setGuiState(const QString& text, bool busy, bool error);
    void displayAuthFrame();
    void showFrame(QWidget* frame);
    void showSinglePasswordFrame();
    void showUsernamePasswordFrame();
    void autoStartAuth();
    void acceptSinglePasswordFrame();
    void acceptUsernamePasswordFrame();
    void startCustomServerAuth();
    void msgAuthInitHandler();
    void msgAuthNeedOTPHandler();
    void doReconnect();
    void setLogonRunning(bool running);

    // Disables (or enables again) OK and the frame's inputs; an unlocked
    // frame gets the focus.
    void lockInput(bool locked);
    // Input waits for the Host to ask for credentials (its offer of this
    // logon thread) and, after that, while the dialogue is busy.
    bool inputLocked() const;
    // The busy indicator's colour and the key image for the light or dark state.
    void applyTheme();
    // Certificate check, then the frame or an automatic submission.
    void goOnAfterCertificate();
    int runModal(QDialog& dialog);
    // The person's answer to a certificate that did not pass.
    TCertificatePin::TChoice askAboutCertificate();
    TConnection* connection() const;
    // A status that tells of the Host's refusal.
    static bool isRefusal(qint32 status);

    TConnectionManager& fManager;
    TViewerAuthThread* fThread = nullptr;
    const QString fConnectionId;
    qint32 fAttempts = 0;
    QTimer fReconnectTimer;
    QTimer fPollTimer;
    std::unique_ptr<TMyViewerAuthCredentials> fCredentials;
    qint32 fShownStatus = 0;
    QWidget* fCurrentFrame = nullptr;
    bool fLocked = true;
    bool fClosing = false;
    qint32 fModalDepth = 0;
    qint32 fPollDepth = 0;
    bool fDeletePending = false;
    QList<QWidget*> fFrames;
    QString fUid;
    TLogonSimplePwdFrame* fSimplePwdFrame = nullptr;
    TLogonUserPwdFrame* fUserPwdFrame = nullptr;
    std::unique_ptr<Ui::TAuthForm> fUi;
    // Saved credentials go out on their own once per logon thread: after the
    // Host refused them and offered again, the person decides.
    bool fAutoSubmitted = false;
    // The Host of the current logon thread has asked for credentials: the
    // person may type and press OK.
    bool fHostAsked = false;
    // The Host refused what it was sent (a status of 10010 and up) and
    // offered again: the prompt that follows keeps showing why, with the
    // password selected, until something is sent again.
    qint32 fRefusal = 0;
};
