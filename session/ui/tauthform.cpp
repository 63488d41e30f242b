/*
 * Runs the logon window of one connection. A timer polls the logon thread: its status sets the
 * text and the visibility of the window, and its messages bring up the certificate question, a
 * credential frame or the one-time password prompt. The answers go back through beginAuth and
 * sendMsgUI. When an attempt ends without a logon, the window keeps the credentials and starts a
 * new thread after a pause, until the attempts are used up. fThread is null between attempts, and
 * dialogs run nested event loops, so handlers check their state again after each dialog.
 */
#include "tauthform.h"

#include "tlogonsimplepwdframe.h"
#include "tlogonuserpwdframe.h"
#include "totprequestform.h"
#include "ui_tauthform.h"

#include "addressbook/connection.h"
#include "widgets/appglobals.h"
#include "widgets/apptheme.h"
#include "widgets/themedsvgiconengine.h"
#include "widgets/modal.h"
#include "core/message.h"
#include "core/uiseam.h"
#include "core/xmlbase.h"
#include "session/connectionmanager.h"
#include "session/viewerauthcredentials.h"
#include "session/viewerauththread.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMargins>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QUuid>

namespace {

// A poll in progress; the window is deleted only once the last one returned.
struct TPollScope
{
    // The depth can pass 1: a handler that opens a dialog stays inside its poll while the dialog's
    // event loop lets the timer start another one. Tying the count to the scope keeps it right at
    // every return.
    explicit TPollScope(qint32& depth) : fDepth(depth) { ++fDepth; }
    ~TPollScope() { --fDepth; }
    qint32& fDepth;
};

// Layouts keep their left and right margins in a right-to-left window; the
// uneven margins of this window go to the mirrored sides there.
void setMirroredMargins(QLayout& layout, const QWidget& window, const QMargins& margins)
{
    // In a right-to-left window the margins 2, 3, 9, 4 (left, top, right, bottom) become 9, 3, 2,
    // 4.
    layout.setContentsMargins(window.isRightToLeft()
                                  ? QMargins(margins.right(), margins.top(), margins.left(), margins.bottom())
                                  : margins);
}

} // namespace

// The look of the window for each status: the text, then whether the busy indicator runs, whether
// the error icon shows, whether the window is brought up and, where given, whether it closes. The
// texts are only marked for translation here and translated when shown. An unknown status gives a
// row without text, which leaves the display as it was.
TAuthForm::TStateRow TAuthForm::stateRow(qint32 status)
{
    using A = TMyViewerAuth;
    switch (status) {
    case A::StatusConnecting:
    case A::StatusChannelOpen: return {QT_TR_NOOP("Initializing connection..."), true, false, false};
    case A::StatusAccessGranted: return {QT_TR_NOOP("Access granted"), false, false, false};
    case A::StatusWaitingForUser: return {QT_TR_NOOP("Please, enter your access credentials"), false, false, true};
    case A::StatusValidatingCertificate: return {QT_TR_NOOP("Validating certificate..."), true, false, false};
    case A::StatusInterrupted: return {QT_TR_NOOP("Authentication interrupted by user"), false, true, true};
    case A::StatusWaitingForConsent:
        return {QT_TR_NOOP("Waiting for remote user to accept connection..."), true, false, false};
    case A::StatusWaitingForHost: return {QT_TR_NOOP("Waiting for remote host..."), true, false, false};
    case A::StatusCustomServer: return {QT_TR_NOOP("Custom server security authentication..."), true, false, false};
    case A::StatusAuthenticating: return {QT_TR_NOOP("Authenticating..."), true, false, false};
    case A::StatusWrongPassword: return {QT_TR_NOOP("Wrong password"), false, true, true};
    case A::StatusPasswordNotSet: return {QT_TR_NOOP("Password not set on remote side"), false, true, true};
    // The one row that closes the window. msgAuthInitHandler shows the reason in a separate box
    // that does not depend on it.
    case A::StatusNoMethodEnabled: return {QT_TR_NOOP("Password not set on remote side"), false, true, false, true};
    case A::StatusWrongOtp: return {QT_TR_NOOP("Wrong one-time password"), false, true, true};
    case A::StatusRejectedByUser: return {QT_TR_NOOP("Connection rejected by remote user"), false, true, true};
    case A::StatusWindowsSecurityError:
        return {QT_TR_NOOP("Windows Security authentication error occurred"), false, true, true};
    case A::StatusAccessDenied: return {QT_TR_NOOP("Access denied"), false, true, true};
    case A::StatusWrongWindowsPassword: return {QT_TR_NOOP("Invalid user credentials"), false, true, true};
    case A::StatusSecurityContextRejected:
        return {QT_TR_NOOP("Unable to access the Host using the current security context. Enter valid "
                           "credentials, please"),
                false, true, true};
    case A::StatusServerSignInRequired: return {QT_TR_NOOP("Server sign-in required"), false, true, true};
    case A::StatusNoServerResponse: return {QT_TR_NOOP("No response from server"), false, true, true};
    case A::StatusCustomServerError:
        return {QT_TR_NOOP("Custom server security authentication error"), false, true, true};
    case A::StatusDeniedByServer: return {QT_TR_NOOP("Access denied"), false, true, true};
    case A::StatusUnknownError: return {QT_TR_NOOP("An unknown error occurred!"), false, true, true};
    case A::StatusNoSuitableMethod:
        return {QT_TR_NOOP("This authentication method is not enabled in remote Host settings"), false, true, true};
    case A::StatusRejectedOnTimeout: return {QT_TR_NOOP("Connection rejected on timeout"), false, true, true};
    default: return {};
    }
}

// Tells whether the Host turned down an attempt in a way the person can answer.
// StatusWrongPassword qualifies; StatusNoMethodEnabled does not, as its row does not bring up the
// window. The lower bound goes by the order of the status numbers, so a new refusal needs a number
// from StatusWrongPassword on.
bool TAuthForm::isRefusal(qint32 status)
{
    const TStateRow row = stateRow(status);
    return status >= TMyViewerAuth::StatusWrongPassword && row.text && row.error && row.shown;
}

void TAuthForm::install()
{
    if (GlobalViewer::ConnectionManager)
        install(*GlobalViewer::ConnectionManager);
}

// Gives the manager the function that makes a window for each interactive logon. tryLogin calls it
// before the thread starts. Nobody keeps the window: it deletes itself after it is closed.
void TAuthForm::install(TConnectionManager& manager)
{
    manager.setAuthFormFactory([](TConnectionManager& manager, TViewerAuthThread& thread, const QString& runtimeId) {
        auto* form = new TAuthForm(manager, thread, runtimeId, GlobalViewer::AppMainForm);
        {
            // The id of the window goes into the thread's credentials under their own lock.
            TMyXmlLocker lock(thread.fAuth->fCredentials.get());
            thread.fAuth->fCredentials->uid = form->uid();
        }
        connect(&manager, &TConnectionManager::authThreadFinished, form, &TAuthForm::authThreadFinishedHandler);
        // The signal reaches every open logon window, so each one answers to its own connection.
        connect(&manager, &TConnectionManager::logonWindowCloseRequested, form, [form](const QString& id) {
            if (id == form->fConnectionId)
                form->close();
        });
    });
}

// Builds the window without showing it. It comes up when a status asks for the person or an
// attempt fails, so a logon that needs no answer can pass without it.
TAuthForm::TAuthForm(TConnectionManager& manager, TViewerAuthThread& thread, const QString& connectionId,
                     QWidget* parent)
    : QMainWindow(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      fManager(manager),
      fThread(&thread),
      fConnectionId(connectionId),
      fCredentials(std::make_unique<TMyViewerAuthCredentials>()),
      fUid(QUuid::createUuid().toString(QUuid::WithBraces)),
      fUi(std::make_unique<Ui::TAuthForm>())
{
    fUi->setupUi(this);
    setMirroredMargins(*fUi->rightLayout, *this, fUi->rightLayout->contentsMargins());

    // A font set in pixels reports a point size of -1, so the pixel size is raised instead: 9
    // points become 11, 12 pixels become 15.
    QFont stateFont = fUi->lbState->font();
    if (stateFont.pointSizeF() > 0)
        stateFont.setPointSizeF(stateFont.pointSizeF() + 2);
    else
        stateFont.setPixelSize(stateFont.pixelSize() + 3);
    fUi->lbState->setFont(stateFont);
    fUi->lbErrorIcon->hide();
    QSizePolicy policy = fUi->pnIndicator->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Maximum);
    fUi->pnIndicator->setSizePolicy(policy);
    fUi->pnIndicator->hide();
    fUi->pnIndicator->setIndicatorStyle(BusyIndicator::RectStyle);
    applyTheme();
    connect(TAppTheme::instance(), &TAppTheme::changed, this, &TAuthForm::applyTheme);

    fSimplePwdFrame = new TLogonSimplePwdFrame(this);
    fSimplePwdFrame->hide();
    fUserPwdFrame = new TLogonUserPwdFrame(this);
    fUserPwdFrame->hide();
    fFrames = {fSimplePwdFrame, fUserPwdFrame};

    // No frame is chosen yet, so this just disables OK and records the lock. The input opens after
    // the Host's offer.
    lockInput(true);
    setGuiState(tr("Preparing..."), true, false);

    fReconnectTimer.setSingleShot(true);
    connect(&fReconnectTimer, &QTimer::timeout, this, &TAuthForm::reconnectTimeoutHandler);
    connect(&fPollTimer, &QTimer::timeout, this, &TAuthForm::processorTimeoutHandler);
    // The poll runs even before the thread has its turn. It shows the status until then and reads
    // messages once the thread runs.
    fPollTimer.start(UiSeam::pauseMs(UiSeam::TPause::LogonWindowPoll));

    if (TConnection* c = connection()) {
        TMyXmlLocker lock(c);
        setWindowTitle(tr("Authentication %1").arg(c->Caption));
    }
}

TAuthForm::~TAuthForm() = default;

// Looked up at each use and never kept, since the connection can be deleted or reloaded while the
// window is open. Callers have to expect null.
TConnection* TAuthForm::connection() const
{
    return fManager.getConnectionById(fConnectionId);
}

void TAuthForm::applyTheme()
{
    // The application's palette: when the theme changes, the window's own
    // palette follows only after this has run.
    const bool dark = TAppTheme::instance()->isDark();
    fUi->pnIndicator->setColor(dark ? QApplication::palette(this).color(QPalette::WindowText) : QColor(Qt::black));
    // Drawn by the program's own SVG engine, which inks it for the light or
    // dark state. As a style-sheet image it went through whichever SVG icon
    // engine Qt picked, and Qt's own keeps the file's dark ink.
    // (The file goes to the engine first: QIcon drops an engine that is
    // still empty when a file is added.)
    auto* engine = new TThemedSvgIconEngine;
    engine->addFile(QString::fromLatin1(KeyImage), QSize(), QIcon::Normal, QIcon::Off);
    const QIcon key(engine);
    // Rendered for the pixel ratio of the screen, so the image stays sharp on a scaled display.
    fUi->lbTitleImage->setPixmap(key.pixmap(fUi->lbTitleImage->minimumSize(), devicePixelRatioF()));
}

// Counts the dialogs open over the window. The poll timer goes on firing in the dialog's event
// loop; the count keeps it from reading further messages until the person has answered, while the
// status display stays alive. The window may be closed or lose its thread meanwhile, so callers
// check both afterwards.
int TAuthForm::runModal(QDialog& dialog)
{
    ++fModalDepth;
    const int result = Modal::run(dialog);
    --fModalDepth;
    return result;
}

// ---- state display

void TAuthForm::setGuiState(const QString& text, bool busy, bool error)
{
    fUi->pnIndicator->setVisible(busy);
    fUi->lbErrorIcon->setVisible(error);
    fUi->lbState->setText(text);
    adjustSize();
}

// Locks or opens OK and the current frame together. Opening also calls displayIt on the frame,
// which moves the focus, so updateUiState calls this on a change and not at each poll.
void TAuthForm::lockInput(bool locked)
{
    fLocked = locked;
    if (QPushButton* ok = fUi->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(!locked);
    // Null when no frame is chosen, as with custom server authentication; then only OK changes.
    if (auto* frame = dynamic_cast<ILogonFrame*>(fCurrentFrame)) {
        frame->lockUI(locked);
        if (!locked) {
            frame->displayIt();
            // After a refusal, typing replaces what the Host refused.
            if (fRefusal != 0 && fCurrentFrame == fSimplePwdFrame)
                fSimplePwdFrame->selectPassword();
            else if (fRefusal != 0 && fCurrentFrame == fUserPwdFrame)
                fUserPwdFrame->selectPassword();
        }
    }
    adjustSize();
}

// Brings the input lock and the display in line with the thread. Between two attempts it just
// keeps the input locked, so the line with the attempts left stays in view.
void TAuthForm::updateUiState()
{
    if (fReconnectTimer.isActive() || !fThread) {
        if (!fLocked)
            lockInput(true);
        return;
    }
    TMyViewerAuth& auth = *fThread->fAuth;
    const bool locked = inputLocked();
    if (locked != fLocked)
        lockInput(locked);

    const qint32 status = auth.fStatus;
    // Each status is shown once, when it changes. Without this check every poll would set the text
    // and resize the window again.
    if (status == fShownStatus)
        return;
    fShownStatus = status;
    // The prompt after a refusal says why it is back.
    const TStateRow row =
        stateRow(status == TMyViewerAuth::StatusWaitingForUser && fRefusal != 0 ? fRefusal : status);
    if (!row.text)
        return;
    setGuiState(tr(row.text), row.busy, row.error);
    if (row.closes) {
        close();
        return;
    }
    if (row.shown)
        show();
}

// ---- the poll

void TAuthForm::processorTimeoutHandler()
{
    {
        // In a block of its own, so the depth is down again before it is tested below.
        TPollScope scope(fPollDepth);
        updateUiState();
        // Tested anew for each message, because handling one can close the window, drop the thread
        // or leave a dialog open.
        while (fThread && !fThread->isInterruptionRequested() && fThread->isRunning() && fModalDepth == 0 &&
               !fClosing) {
            TMyMessage message;
            if (!fThread->fAuth->readMsgUI(message))
                break;
            if (message.code == TMyViewerAuth::MsgOffer)
                msgAuthInitHandler();
            else if (message.code == TMyViewerAuth::MsgNeedOtp)
                msgAuthNeedOTPHandler();
        }
    }
    // Say the person closes the window while a question from this poll is open: the depth is 1, so
    // closeEvent just notes the deletion. It is carried out here once the outermost poll is done,
    // and the handlers on the stack keep a valid window until then.
    if (fPollDepth == 0 && fDeletePending) {
        fDeletePending = false;
        deleteLater();
    }
}

// ---- the Host's offer

void TAuthForm::msgAuthInitHandler()
{
    if (!fThread)
        return;
    // Shows after the question whether the thread of this offer still exists.
    const QPointer<TViewerAuthThread> thread(fThread);
    TMyViewerAuth& auth = *fThread->fAuth;
    // An offer that follows a refusal: the Host lets the person try again.
    const qint32 status = auth.fStatus;
    // Read before the status is overwritten below. The refusal explains the new prompt and keeps
    // saved credentials from going out again.
    fRefusal = isRefusal(status) ? status : 0;

    if (auth.fAuthKind == 0) {
        // The row of this status closes the window at the next update. The message box belongs to
        // the main window and is not modal, so it stays open after that.
        auth.fStatus = TMyViewerAuth::StatusNoMethodEnabled;
        auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                    tr("At least one authentication method must be enabled on the remote Host."),
                                    QMessageBox::Ok, GlobalViewer::AppMainForm);
        box->setModal(false);
        Modal::show(box);
        return;
    }

    TConnection* c = connection();
    if (!c) {
        auth.fStatus = TMyViewerAuth::StatusUnknownError;
        return;
    }

    auth.fStatus = TMyViewerAuth::StatusValidatingCertificate;
    const TCertificatePin pin(auth.peerCertificate());
    // A certificate that passes the check goes on without a question; any other result asks the
    // person.
    if (pin.check(*c) == TCertificatePin::TCheck::Passed) {
        goOnAfterCertificate();
        return;
    }

    const TCertificatePin::TChoice choice = askAboutCertificate();
    // The answer belongs to the offer it was asked for. If the window is closing or the thread has
    // gone or been replaced, it is dropped.
    if (fClosing || thread.isNull() || fThread != thread.data())
        return;
    // Looked up again: the connection may have gone while the person read.
    switch (pin.decide(connection(), choice)) {
    // Going on covers both a replaced and a kept pin. A connection that has vanished is shown as
    // an unknown error, and no credentials go out.
    case TCertificatePin::TOutcome::GoOn: goOnAfterCertificate(); break;
    case TCertificatePin::TOutcome::Abandon: close(); break;
    case TCertificatePin::TOutcome::ConnectionGone: fThread->fAuth->fStatus = TMyViewerAuth::StatusUnknownError; break;
    }
}

// Asks what to do about a certificate that did not pass. Just an explicit Yes or No goes on:
// Cancel is the default button, and any other way out of the box counts as abandoning.
TCertificatePin::TChoice TAuthForm::askAboutCertificate()
{
    QMessageBox box(QMessageBox::Warning, tr("Security alert"),
                    tr("Certificate warning. Potential security breach."),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, GlobalViewer::AppMainForm);
    const QString info =
        tr("The host's key does not match the one Viewer has cached in the settings. This means that either the "
           "host administrator has changed the key, or you have actually connected to another computer pretending "
           "to be the host.") +
        QStringLiteral("\n\n") +
        tr("If you were expecting this change and trust the new key, hit \"Yes\" to update Viewer's cache and "
           "continue connecting.") +
        QStringLiteral("\n\n") +
        tr("If you want to carry on connecting but without updating the cache, hit \"No\".") +
        QStringLiteral("\n\n") +
        tr("If you want to abandon the connection completely, hit \"Cancel\". Hitting \"Cancel\" is the ONLY "
           "guaranteed safe choice.") +
        QStringLiteral("\n\n") + tr("Save the new key?");
    box.setInformativeText(info);
    box.setDefaultButton(QMessageBox::Cancel);
    switch (runModal(box)) {
    case QMessageBox::Yes: return TCertificatePin::TChoice::ReplacePin;
    case QMessageBox::No: return TCertificatePin::TChoice::KeepPin;
    default: return TCertificatePin::TChoice::Abandon;
    }
}

void TAuthForm::goOnAfterCertificate()
{
    // The dialogue sends no credentials before it hears that the
    // certificate passed or that the person chose to go on with it.
    fThread->fAuth->acceptPeerCertificate();
    displayAuthFrame();
    // Comes after the frame is chosen, because it decides by the current frame what can be sent.
    autoStartAuth();
    // Saved credentials that went out lock the input at once, not at the
    // next poll.
    updateUiState();
}

// Chooses the frame for the method that calcAuthKind picks from the Host's offer, and opens the
// input if the thread is not busy.
void TAuthForm::displayAuthFrame()
{
    if (!fThread) {
        lockInput(true);
        return;
    }
    TMyViewerAuth& auth = *fThread->fAuth;
    const int kind = auth.calcAuthKind(auth.fAuthKind.load());
    switch (kind) {
    case 0:
        // No offered method can be used. The busy mark keeps the input locked, as inputLocked goes
        // by it.
        auth.fBusy = true;
        auth.fStatus = TMyViewerAuth::StatusNoSuitableMethod;
        lockInput(true);
        return;
    case TMyViewerAuth::KindPassword:
        showSinglePasswordFrame();
        break;
    case TMyViewerAuth::KindUserPassword:
        showUsernamePasswordFrame();
        break;
    case TMyViewerAuth::KindCustomServer:
        // This method has no fields to fill in. The empty current frame is what tells
        // autoStartAuth and the OK button to use the custom server.
        for (QWidget* frame : std::as_const(fFrames))
            frame->hide();
        fCurrentFrame = nullptr;
        break;
    default:
        break;
    }
    // From now on the lock follows the thread's busy mark; before the first offer it holds
    // regardless.
    fHostAsked = true;
    updateUiState();
    // The update above may have closed the window and cleared the thread. The lock is set again
    // even if unchanged, because a newly chosen frame has not received it yet.
    if (fThread)
        lockInput(inputLocked());
}

bool TAuthForm::inputLocked() const
{
    return !fThread || !fHostAsked || fThread->fAuth->fBusy;
}

// Fills the frame from the connection, replacing what was in its fields. The last submitted
// password is stored there too, so after a refusal it comes back, and lockInput selects it for
// overtyping.
void TAuthForm::showSinglePasswordFrame()
{
    TConnection* c = connection();
    if (!c)
        return;
    const QString password = c->password();
    bool save = false;
    {
        TMyXmlLocker lock(c);
        save = c->SavePass;
    }
    fSimplePwdFrame->setPassword(password);
    fSimplePwdFrame->setSavePassword(save);
    showFrame(fSimplePwdFrame);
}

// Fills the frame from the connection. A password submitted without saving was not stored, so it
// does not come back here after a refusal.
void TAuthForm::showUsernamePasswordFrame()
{
    TConnection* c = connection();
    if (!c)
        return;
    const QString password = c->myUserPassword();
    QString name;
    bool save = false;
    {
        TMyXmlLocker lock(c);
        name = c->my_user_name;
        save = c->my_user_save_password;
    }
    fUserPwdFrame->setUserName(name);
    fUserPwdFrame->setPassword(password);
    fUserPwdFrame->setSavePassword(save);
    showFrame(fUserPwdFrame);
}

// Puts one frame in the container and hides the others. Null hides them all but leaves the current
// frame as it was.
void TAuthForm::showFrame(QWidget* frame)
{
    for (QWidget* f : std::as_const(fFrames))
        f->hide();
    adjustSize();
    if (!frame)
        return;
    fCurrentFrame = frame;
    // A widget holds one layout at a time, so the old one goes before the new one is made.
    // Deleting a layout leaves its widgets alive, and the frames can be shown again.
    delete fUi->pnContainer->layout();
    auto* layout = new QHBoxLayout(fUi->pnContainer);
    layout->setContentsMargins(0, 9, 0, 9);
    layout->addWidget(frame);
    frame->setContentsMargins(0, 0, 0, 0);
    if (QLayout* own = frame->layout())
        setMirroredMargins(*own, *this, QMargins(2, 3, 9, 4));
    if (auto* f = dynamic_cast<ILogonFrame*>(frame))
        f->displayIt();
    frame->show();
    adjustSize();
}

// ---- submitting credentials

void TAuthForm::autoStartAuth()
{
    // Saved credentials go out on their own once per logon thread, and
    // never into an offer that follows a refusal: what the Host refused,
    // typed or saved, is not sent again unless the person sends it.
    TConnection* c = connection();
    if (!c || !fThread)
        return;
    TMyViewerAuth& auth = *fThread->fAuth;
    if (fCurrentFrame == fSimplePwdFrame) {
        bool save = false;
        {
            TMyXmlLocker lock(c);
            save = c->SavePass;
        }
        // The credentials this logon was started with. If their password is empty, the person is
        // asked even when the connection has a saved one.
        QString given;
        {
            TMyXmlLocker lock(auth.fCredentials.get());
            given = auth.fCredentials->password;
        }
        // On a first offer with saving on and both passwords present, the frame is submitted at
        // once. After a wrong password fRefusal is set, so the same offer waits for the person
        // instead.
        if (!fAutoSubmitted && fRefusal == 0 && save && !c->password().isEmpty() && !given.isEmpty()) {
            fAutoSubmitted = true;
            // Filled again from the connection, because the submission reads the fields of the
            // frame.
            showSinglePasswordFrame();
            acceptSinglePasswordFrame();
        } else {
            auth.fStatus = TMyViewerAuth::StatusWaitingForUser;
        }
    } else if (fCurrentFrame == fUserPwdFrame) {
        bool save = false;
        QString name;
        {
            TMyXmlLocker lock(c);
            save = c->my_user_save_password;
            name = c->my_user_name;
        }
        // Needs a user name besides the saved password; with either missing the person is asked.
        if (!fAutoSubmitted && fRefusal == 0 && save && !name.isEmpty() && !c->myUserPassword().isEmpty()) {
            fAutoSubmitted = true;
            showUsernamePasswordFrame();
            acceptUsernamePasswordFrame();
        } else {
            auth.fStatus = TMyViewerAuth::StatusWaitingForUser;
        }
    } else if (!fCurrentFrame && auth.calcAuthKind(auth.fAuthKind.load()) == TMyViewerAuth::KindCustomServer) {
        startCustomServerAuth();
    }
}

void TAuthForm::on_buttonBox_accepted()
{
    // Disabled before anything else, so a second press cannot submit the same input again.
    if (QPushButton* ok = fUi->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(false);
    if (fCurrentFrame == fSimplePwdFrame) {
        acceptSinglePasswordFrame();
    } else if (fCurrentFrame == fUserPwdFrame) {
        acceptUsernamePasswordFrame();
    } else if (!fCurrentFrame && fThread) {
        TMyViewerAuth& auth = *fThread->fAuth;
        if (auth.calcAuthKind(auth.fAuthKind.load()) == TMyViewerAuth::KindCustomServer)
            startCustomServerAuth();
    }
    updateUiState();
}

void TAuthForm::on_buttonBox_rejected()
{
    close();
}

// Submits the single password. It is written to the connection whether or not it is to be saved;
// the save flag goes with it.
void TAuthForm::acceptSinglePasswordFrame()
{
    TConnection* c = connection();
    if (!fThread || !c)
        return;
    // A new answer is on its way, so the old refusal no longer explains the next prompt.
    fRefusal = 0;
    const bool save = fSimplePwdFrame->savePassword();
    {
        TMyXmlLocker lock(c);
        c->SavePass = save;
        // Turning saving off also turns AutoLogin off; turning it on again does not bring
        // AutoLogin back.
        if (!save)
            c->AutoLogin = false;
    }
    c->setPassword(fSimplePwdFrame->password());
    TMyViewerAuthCredentials credentials;
    credentials.allow_interact = true;
    credentials.password = c->password();
    fThread->fAuth->beginAuth(credentials, TMyViewerAuth::KindPassword);
}

// Submits user name and password. The name and the save flag always go to the connection, the
// password just when it is to be saved; the thread gets the typed one either way.
void TAuthForm::acceptUsernamePasswordFrame()
{
    TConnection* c = connection();
    if (!fThread || !c)
        return;
    fRefusal = 0;
    const bool save = fUserPwdFrame->savePassword();
    const QString typed = fUserPwdFrame->password();
    if (save)
        c->setMyUserPassword(typed);
    TMyViewerAuthCredentials credentials;
    {
        TMyXmlLocker lock(c);
        c->my_user_save_password = save;
        c->my_user_name = fUserPwdFrame->userName();
        credentials.my_user_name = c->my_user_name;
    }
    credentials.allow_interact = true;
    credentials.need_my_user_name = true;
    credentials.my_user_password = typed;
    fThread->fAuth->beginAuth(credentials, TMyViewerAuth::KindUserPassword);
}

void TAuthForm::startCustomServerAuth()
{
    if (!fThread)
        return;
    fRefusal = 0;
    TMyViewerAuthCredentials credentials;
    credentials.allow_interact = true;
    if (!fThread->fAuth->beginAuth(credentials, TMyViewerAuth::KindCustomServer)) {
        // No signed-in address-book account: OK retries once the person has
        // signed in.
        updateUiState();
        // Called directly because on_buttonBox_accepted disables OK without recording a lock:
        // updateUiState may see no change and would leave the button disabled.
        lockInput(false);
    }
}

// ---- one-time password

void TAuthForm::msgAuthNeedOTPHandler()
{
    if (!fThread)
        return;
    // Like the certificate question, the prompt can outlast its thread.
    const QPointer<TViewerAuthThread> thread(fThread);
    TOTPRequestForm prompt(this);
    const bool accepted = runModal(prompt) == QDialog::Accepted;
    if (!accepted) {
        // Closing the window during the prompt has cleared the thread already. Otherwise the
        // attempt is shown as interrupted, and dropping the busy mark lets the next update open
        // the input.
        if (fThread) {
            fThread->fAuth->fStatus = TMyViewerAuth::StatusInterrupted;
            fThread->fAuth->fBusy = false;
        }
        return;
    }
    if (fClosing || thread.isNull() || fThread != thread.data())
        return;
    TMyMessage answer;
    answer.code = TMyViewerAuth::MsgOtp;
    answer.string_param = prompt.otp();
    // Hands the one-time password to the waiting thread as a message; beginAuth is not called
    // again for it.
    fThread->fAuth->sendMsgUI(answer);
    fThread->fAuth->fStatus = TMyViewerAuth::StatusAuthenticating;
}

// ---- end of an attempt, new attempts

void TAuthForm::authThreadFinishedHandler(TViewerAuthThread* thread)
{
    // The manager announces the end of every logon, so other windows' threads are passed over. The
    // end of a thread that closeEvent withdraws is ignored too, as the window is closing by then.
    if (fClosing || !thread || thread != fThread)
        return;
    {
        TMyViewerAuthCredentials* given = thread->fAuth->fCredentials.get();
        TMyXmlLocker lock(given);
        // Copied now, because the thread is deleted after its end is announced and the next
        // attempt starts with these credentials.
        fCredentials->assign(*given);
    }
    fThread = nullptr;

    QString message;
    const qint32 status = thread->fAuth->fStatus;
    // A status that never moved on tells how far the attempt came: no connection, or a channel on
    // which no authentication began. For other failures the line gives just the attempts left.
    if (status == TMyViewerAuth::StatusConnecting) {
        message = tr("Unable to connect.");
    } else if (status == TMyViewerAuth::StatusChannelOpen) {
        message = tr("Failed to initialize authentication process.");
    } else if (thread->fResultLoggedOn) {
        close();
        return;
    }

    show();
    // fAttempts counts the new attempts, not the first one. If MaxAttempts were 3, the failures
    // would show 3, 2 and 1 left, and the fourth would close the window.
    if (fAttempts >= MaxAttempts) {
        close();
        return;
    }
    lockInput(true);
    //: %1 is the reason the logon failed (may be empty), %2 the number of attempts left
    fUi->lbState->setText(tr("%1 Attempts left: %2").arg(message).arg(MaxAttempts - fAttempts));
    fUi->pnIndicator->show();
    fUi->lbErrorIcon->show();
    adjustSize();
    fReconnectTimer.start(UiSeam::pauseMs(UiSeam::TPause::LogonWindowReconnect));
    // Makes the first status of the next thread appear even if it equals the last one shown.
    fShownStatus = 0;
    // The manager has just cleared the flag. Setting it again for the pause makes tryLogin refuse
    // a second logon beside this window.
    setLogonRunning(true);
}

void TAuthForm::reconnectTimeoutHandler()
{
    doReconnect();
}

// Starts the next attempt in this window. It does not go through tryLogin, which would turn back
// at the running flag and make a window of its own.
void TAuthForm::doReconnect()
{
    if (fClosing || !connection())
        return;
    ++fAttempts;
    // The new thread counts as a fresh logon: saved credentials may go out once more, and the
    // input waits for a new offer.
    fAutoSubmitted = false;
    fHostAsked = false;
    fRefusal = 0;
    fThread = fManager.createAndInitAuthThread(fConnectionId, fCredentials.get());
    fManager.startAuthThread(*fThread);
}

// Sets the flag for the pause between attempts, when no thread stands for the logon. The view is
// updated just on a change, and after the lock is released.
void TAuthForm::setLogonRunning(bool running)
{
    TConnection* c = connection();
    if (!c)
        return;
    {
        TMyXmlLocker lock(c);
        if (c->fLogonRunning == running)
            return;
        c->fLogonRunning = running;
    }
    fManager.doConnectionViewUpdate(fConnectionId);
}

// ---- closing and keys

void TAuthForm::closeEvent(QCloseEvent* event)
{
    // Closing can be asked for again while the thread is being stopped; the second call must not
    // repeat the clean-up.
    if (fClosing) {
        event->accept();
        return;
    }
    // Read before the timer is stopped, as it is needed once more below.
    const bool attemptPending = fReconnectTimer.isActive();
    // Set before the thread is touched, so that signals and dialogs returning during the stop find
    // the window closing and do nothing.
    fClosing = true;
    fReconnectTimer.stop();
    fPollTimer.stop();
    if (fThread) {
        // A logon still waiting for its turn is withdrawn at once. Otherwise
        // the stop wakes the thread in whatever network step it waits, so
        // this wait is short whether or not the Host answers.
        if (!fManager.cancelWaitingLogon(*fThread)) {
            fThread->stop();
            fThread->wait();
        }
        fThread = nullptr;
    }
    // In the pause there is no thread whose end would clear the running flag, so it is cleared
    // here. Left set, it would block every later logon of the connection.
    if (attemptPending)
        setLogonRunning(false);
    fUid.clear();
    event->accept();
    QMainWindow::closeEvent(event);
    if (fPollDepth > 0)
        fDeletePending = true;
    else
        deleteLater();
}

void TAuthForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter counts just while OK is enabled, so locked input cannot be submitted from the
        // keyboard.
        if (QPushButton* ok = fUi->buttonBox->button(QDialogButtonBox::Ok); ok && ok->isEnabled())
            on_buttonBox_accepted();
        break;
    case Qt::Key_Escape:
        if (QPushButton* cancel = fUi->buttonBox->button(QDialogButtonBox::Cancel); cancel && cancel->isEnabled())
            close();
        break;
    default:
        break;
    }
    QMainWindow::keyPressEvent(event);
}
