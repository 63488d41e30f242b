/*
 * Runs the viewer's side of the logon as one polling loop on the calling thread. Each cycle reads
 * what the Host sent, polls for a custom-server phrase and then sends the queued answers. Received
 * messages go through processPeerMessage to the virtual handlers, which move fStatus and queue
 * replies; in interactive mode copies also go to a second queue that the logon window reads. The
 * window answers from its own thread through beginAuth or sendMsgUI, so each queue has its own
 * lock and fStateLock covers the handlers. No credentials leave before fCertificateAccepted is
 * set.
 */
#include "viewerauth.h"

#include "certificatepin.h"

#include "authchannel.h"

#include "addressbook/connection.h"
#include "buildsettings.h"
#include "core/commonutils.h"
#include "core/globalviewer.h"
#include "core/universallog.h"
#include "core/version.h"
#include "network/tcpsocket.h"

#include <QMutexLocker>
#include <QThread>

const int TMyViewerAuth::IdleTimeoutMs = XVM_LOGON_IDLE_TIMEOUT_MS;

namespace {

// The test keeps a zero or negative setting from reaching the unsigned cast, where -1 would become
// an enormous sleep.
void pauseMs(int ms)
{
    if (ms > 0)
        QThread::msleep(ulong(ms));
}

// Tells readReceived which messages count as progress. A Host that sends only other codes, such as
// the viewer's own 3 or 7, does not restart the idle timer and still runs into the time-out.
bool isKnownHostCode(qint32 code)
{
    switch (code) {
    case TMyViewerAuth::MsgOffer:
    case TMyViewerAuth::MsgError:
    case TMyViewerAuth::MsgConsent:
    case TMyViewerAuth::MsgNeedVersion:
    case TMyViewerAuth::MsgVersion:
    case TMyViewerAuth::MsgSessionKey:
    case TMyViewerAuth::MsgNeedOtp:
    case TMyViewerAuth::MsgNtlmData:
    case TMyViewerAuth::MsgCustomCode:
        return true;
    default:
        return false;
    }
}

} // namespace

// The mutexes must be recursive: msgAuthInitHandler runs under fStateLock and calls
// peerCertificate, which takes it again, and flushOutput holds fOutLock while it calls
// clearOutputMessages.
TMyViewerAuth::TMyViewerAuth(const QString& connectionId, bool interactive)
    : fInteractive(interactive),
      fConnectionId(connectionId),
      fCredentials(std::make_unique<TMyViewerAuthCredentials>()),
      fStateLock(std::make_unique<QRecursiveMutex>()),
      fUiLock(std::make_unique<QRecursiveMutex>()),
      fOutLock(std::make_unique<QRecursiveMutex>()),
      fIdleTimeoutMs(IdleTimeoutMs)
{
}

TMyViewerAuth::~TMyViewerAuth()
{
    clearInputMessages();
    clearOutputMessages();
}

void TMyViewerAuth::log(const QString& text, TLogLevel level)
{
    GlobalViewer::logLine(text, level);
}

// With null here a non-interactive logon ends at the Host's offer, because msgAuthInitHandler
// needs a connection to check the certificate against.
TConnection* TMyViewerAuth::getConnectionById(const QString& /*id*/)
{
    return nullptr;
}

// Zero means that no offered kind is usable; msgAuthInitHandler turns it into
// StatusNoSuitableMethod.
int TMyViewerAuth::calcAuthKind(const int& /*offered*/)
{
    return 0;
}

bool TMyViewerAuth::connectionRemoved()
{
    return false;
}

void TMyViewerAuth::setAuthCredentials(TMyViewerAuthCredentials& credentials)
{
    fCredentials->assign(credentials);
}

void TMyViewerAuth::acceptPeerCertificate()
{
    fCertificateAccepted = true;
}

QByteArray TMyViewerAuth::peerCertificate() const
{
    QMutexLocker lock(fStateLock.get());
    return fPeerCertificate;
}

// ---- the cycle

void TMyViewerAuth::process(network::TTCPSocket& socket)
{
    if (!socket.connected())
        return;
    TTlsAuthChannel channel(socket);
    process(channel);
}

void TMyViewerAuth::process(IAuthMessageChannel& channel)
{
    channel.start();
    bool cutShort = false;
    bool initialized = false;
    for (;;) {
        if (!channel.isRunning() || cutShort || fStopRequested)
            break;
        if (connectionRemoved()) {
            // Whatever the Host says from here on would log on a connection
            // that is no longer in the address books.
            log(QStringLiteral("Auth: the connection was removed from the address book, the logon ends"),
                TLogLevel::Warning);
            failForRemovedConnection();
            cutShort = true;
            break;
        }
        pauseMs(fCyclePauseMs);
        bool ready = true;
        // This wait uses the fixed 10 ms pause and not fCyclePauseMs, so a cycle pause set to 0
        // does not make it spin. The idle timer has not started yet, so time spent opening the
        // channel is not counted against the Host.
        while (!channel.isInitialized()) {
            if (!channel.isRunning() || fStopRequested) {
                ready = false;
                break;
            }
            pauseMs(CyclePauseMs);
        }
        if (!ready)
            break;
        // Done once, when the channel is ready and before the first message is read, because the
        // offer handler checks the certificate stored here.
        if (!initialized) {
            initialized = true;
            {
                QMutexLocker lock(fStateLock.get());
                fPeerCertificate.clear();
                fPeerCertificate = channel.realCertificate();
            }
            fProgressTimer.start();
        }

        // The order matters: a custom code read now can be answered by the phrase step and sent by
        // the flush in the same cycle. The flush also runs when reading ended the dialogue, so
        // answers queued before that still go out.
        cutShort = !readReceived(channel);
        processCustomServerPhrase();
        flushOutput(channel);

        // The wait for the Host counts from the person's answer, not while
        // they are still deciding.
        if (fAwaitingUser) {
            fProgressTimer.start();
        } else if (!cutShort && !fStopRequested && fProgressTimer.hasExpired(fIdleTimeoutMs)) {
            // Logged on, the dialogue is complete and simply ends here.
            QMutexLocker lock(fStateLock.get());
            if (!fLoggedOn) {
                log(QStringLiteral("Auth: no answer from the host for %1 ms").arg(fIdleTimeoutMs.load()),
                    TLogLevel::Warning);
                fStatus = StatusUnknownError;
                fBusy = false;
            }
            cutShort = true;
        }
    }

    // A channel that ended on its own may still hold the Host's last
    // messages (a session key followed at once by the end of the channel);
    // they count, although no answer can go out any more.
    const bool channelEnded = initialized && !cutShort && !fStopRequested && !channel.isRunning();
    if (channelEnded)
        readReceived(channel);
    channel.stop();

    if (channelEnded && !fLoggedOn) {
        QMutexLocker lock(fStateLock.get());
        // A refusal the Host explained (100xx) stays; anything else becomes
        // a failure of its own instead of a status that looks like work in
        // progress.
        if (fStatus < StatusWrongPassword && fStatus != StatusInterrupted) {
            const int error = channel.errorCode();
            log(error != 0 ? QStringLiteral("Auth: the connection to the host failed (transport error %1)").arg(error)
                           : QStringLiteral("Auth: the host ended the logon dialogue"),
                TLogLevel::Warning);
            fStatus = StatusUnknownError;
            fBusy = false;
        }
    }
}

// Drains every message that is waiting and stops at the first one whose handler ends the dialogue;
// those behind it stay unread. False tells process to leave its loop.
bool TMyViewerAuth::readReceived(IAuthMessageChannel& channel)
{
    QByteArray bytes;
    while (channel.readMsg(bytes)) {
        TMyMessage message;
        message.unSerialize(bytes);
        // The raw bytes are overwritten once parsed, because message 10 carries the session key in
        // them.
        bytes.fill('\0');
        const bool known = isKnownHostCode(message.code);
        const bool goOn = processPeerMessage(message);
        // Must follow processPeerMessage, whose handlers still read the data.
        message.data.fill('\0');
        if (known)
            fProgressTimer.start();
        if (!goOn)
            return false;
    }
    return true;
}

// The lock is held from the first send to the clearing, so a message queued by another thread
// meanwhile waits for the next cycle and is not cleared unsent. A message that fails to serialize
// is dropped with the rest.
void TMyViewerAuth::flushOutput(IAuthMessageChannel& channel)
{
    QMutexLocker lock(fOutLock.get());
    if (fOutMessages.empty())
        return;
    for (const std::unique_ptr<TMyMessage>& message : fOutMessages) {
        QByteArray bytes;
        if (message->serialize(bytes))
            channel.sendMsg(bytes);
    }
    clearOutputMessages();
    // The Host gets the full idle time from this send. The early return for an empty queue
    // matters: restarting the timer in every cycle would keep it from expiring.
    fProgressTimer.start();
}

// Runs the matching handler under fStateLock and returns whether the dialogue goes on. Separately,
// forWindow decides whether the logon window gets a copy; version messages are settled here and
// are not passed on. A message can be handed to the window and still end the dialogue.
bool TMyViewerAuth::processPeerMessage(TMyMessage& message)
{
    bool result = true;
    bool forWindow = fInteractive;
    {
        QMutexLocker lock(fStateLock.get());
        switch (message.code) {
        case MsgOffer:
            fAuthKind = message.int_32_param;
            // The next move is the viewer's. With a window the person makes it later through
            // beginAuth; otherwise the handler decides at once.
            fBusy = false;
            result = fInteractive ? true : msgAuthInitHandler(message);
            break;
        case MsgError:
            // The handler is called first so that the status is set in both modes. With a window
            // the dialogue stays open after a refusal and the person can try again; without one it
            // ends here.
            result = msgAuthErrorHandler(message) && fInteractive;
            break;
        case MsgConsent:
            fStatus = StatusWaitingForConsent;
            break;
        case MsgNeedVersion:
            result = msgAuthNeedVersionHandler(message);
            forWindow = false;
            break;
        case MsgVersion:
            result = msgAuthVersionHandler(message);
            forWindow = false;
            break;
        case MsgSessionKey:
        case MsgNeedOtp:
        case MsgCustomCode:
            // One gate for the three messages that could log the viewer on or ask it for a secret.
            // failProtocol sets StatusUnknownError, and the window does not get the message.
            if (!fCertificateAccepted) {
                result = failProtocol(
                    QStringLiteral("Auth: the host sent message %1 before its certificate was accepted").arg(message.code));
                forWindow = false;
            } else if (message.code == MsgSessionKey) {
                result = msgAuthSessionKeyHandler(message);
            } else if (message.code == MsgNeedOtp) {
                result = msgAuthNeedOTPHandler(message);
            } else {
                result = msgAuthCustomCodeHandler(message);
            }
            break;
        case MsgNtlmData:
            result = msgAuthNTLMDataHandler(message);
            break;
        default:
            break;
        }
    }

    // fStateLock has been released by now, so it is not held while fUiLock is taken for the queue.
    if (forWindow) {
        auto copy = std::make_unique<TMyMessage>();
        copy->assign(message);
        // The window has no use for the key itself.
        if (copy->code == MsgSessionKey)
            copy->data.clear();
        // Set before the copy can be read. If it were set after the push, a quick answer from the
        // window could clear it first, and the flag would then stay on and hold off the idle
        // time-out.
        if (copy->code == MsgOffer || copy->code == MsgNeedOtp)
            fAwaitingUser = true;
        QMutexLocker lock(fUiLock.get());
        fUiMessages.push_back(std::move(copy));
    }
    return result;
}

// A status in progress such as StatusWaitingForHost (100) becomes 10150, and so does
// StatusAccessGranted (30), because a logon to a removed connection no longer counts.
// StatusRejectedByUser (10060) is kept.
void TMyViewerAuth::failForRemovedConnection()
{
    QMutexLocker lock(fStateLock.get());
    fLoggedOn = false;
    // A logon that never started keeps "none"; a refusal the Host explained
    // and a cancellation keep their status.
    if (fStatus != StatusNone && fStatus < StatusWrongPassword && fStatus != StatusInterrupted)
        fStatus = StatusUnknownError;
    fBusy = false;
}

// Always returns false, so that a handler can pass the result straight on as its own. The callers
// in the handlers already hold fStateLock.
bool TMyViewerAuth::failProtocol(const QString& reason)
{
    log(reason, TLogLevel::Warning);
    fStatus = StatusUnknownError;
    fBusy = false;
    return false;
}

// ---- handlers

bool TMyViewerAuth::msgAuthInitHandler(TMyMessage& /*message*/)
{
    // fAuthKind still holds the whole offer that processPeerMessage has just stored. The null test
    // must come before the certificate check, which dereferences the connection.
    TConnection* connection = getConnectionById(fConnectionId);
    if (fAuthKind == 0 || !connection)
        return false;
    // Without a person to ask, a certificate that does not pass ends the
    // logon.
    if (TCertificatePin(peerCertificate()).check(*connection) != TCertificatePin::TCheck::Passed) {
        fStatus = StatusWrongCertificate;
        fBusy = false;
        return false;
    }
    // Must be set before beginAuthNoUI, since beginAuth refuses to send anything without it.
    fCertificateAccepted = true;

    const int kind = calcAuthKind(fAuthKind.load());
    if (kind == 0) {
        fStatus = StatusNoSuitableMethod;
        fBusy = false;
        return false;
    }
    return beginAuthNoUI(kind);
}

bool TMyViewerAuth::msgAuthNeedVersionHandler(TMyMessage& /*message*/)
{
    fBusy = true;
    TMyMessage answer;
    answer.code = MsgVersion;
    TVersion* current = TVersion::current();
    {
        // The version record is shared, so it is locked only while it is written into the answer
        // and released before the answer is queued.
        TMyXmlLocker lock(current);
        current->serialize(answer.data);
    }
    queueMessage(answer);
    return true;
}

// Only acknowledges; the received record is not looked at here. TMyViewerAuthQt stores it in the
// connection first and then calls this.
bool TMyViewerAuth::msgAuthVersionHandler(TMyMessage& /*message*/)
{
    fBusy = true;
    TMyMessage answer;
    answer.code = MsgVersionAck;
    queueMessage(answer);
    return true;
}

// Moves only the status. Checking and storing the key and setting fLoggedOn are left to the
// override, which calls this last.
bool TMyViewerAuth::msgAuthSessionKeyHandler(TMyMessage& /*message*/)
{
    fStatus = StatusAccessGranted;
    return true;
}

// Two codes need more than the number. A rejection with a nonzero intParam is a time-out (10170),
// otherwise the user's decision (10060). Access denied depends on how far the dialogue got: at
// status 1 or below it gives 10100, at 600 it gives 10080. An unlisted code such as 1010 becomes
// 10150.
qint32 TMyViewerAuth::statusForHostError(qint32 hostError, qint64 intParam, qint32 status)
{
    switch (hostError) {
    case HostErrorPasswordNotSet:
        return StatusPasswordNotSet;
    case HostErrorWrongPassword:
        return StatusWrongPassword;
    case HostErrorRejected:
        return intParam != 0 ? StatusRejectedOnTimeout : StatusRejectedByUser;
    case HostErrorWrongOtp:
        return StatusWrongOtp;
    case HostErrorWindowsSecurity:
        return StatusWindowsSecurityError;
    case HostErrorAccessDenied:
        return status > StatusConnecting ? StatusAccessDenied : StatusSecurityContextRejected;
    case HostErrorWrongWindowsPassword:
        return StatusWrongWindowsPassword;
    case HostErrorCustomServer:
        return StatusCustomServerError;
    case HostErrorDeniedByServer:
        return StatusDeniedByServer;
    default:
        return StatusUnknownError;
    }
}

bool TMyViewerAuth::msgAuthErrorHandler(TMyMessage& message)
{
    fBusy = false;
    // The old status is read as an argument before it is replaced; access denied needs it.
    fStatus = statusForHostError(message.int_32_param, message.int_param, fStatus);
    return true;
}

bool TMyViewerAuth::msgAuthNeedOTPHandler(TMyMessage& /*message*/)
{
    // Only a logon window can ask the person; a logon without one answers
    // with a one-time password its caller supplied, if any.
    if (!fInteractive)
        answerOtpFromCredentials();
    return true;
}

void TMyViewerAuth::answerOtpFromCredentials()
{
    QString otp;
    {
        TMyXmlLocker lock(fCredentials.get());
        otp = fCredentials->one_time_password;
        // One use only: a second request is not answered with the same one.
        fCredentials->one_time_password.clear();
    }
    // Without a password nothing is queued and the dialogue goes on, until the Host ends it or the
    // idle time-out does.
    if (otp.isEmpty())
        return;
    TMyMessage answer;
    answer.code = MsgOtp;
    answer.string_param = otp;
    queueMessage(answer);
    fBusy = true;
    fStatus = StatusAuthenticating;
}

// Windows-security data gets no answer; the false ends the dialogue with or without a window.
bool TMyViewerAuth::msgAuthNTLMDataHandler(TMyMessage& /*message*/)
{
    return false;
}

// Only notes the request; processCustomServerPhrase looks for the phrase in this and later cycles.
// A new code replaces a pending one and restarts its timer.
bool TMyViewerAuth::msgAuthCustomCodeHandler(TMyMessage& message)
{
    fCustomCode = message.int_32_param;
    fCustomCodePending = true;
    fCustomTimer.start();
    fStatus = StatusCustomServer;
    return true;
}

void TMyViewerAuth::processCustomServerPhrase()
{
    QMutexLocker lock(fStateLock.get());
    if (!fCustomCodePending)
        return;
    // An unset hook counts as an empty phrase, so the request stays pending until the time-out
    // below.
    const QString phrase = GlobalViewer::TakeServerAuthPhrase ? GlobalViewer::TakeServerAuthPhrase(fCustomCode) : QString();
    if (!phrase.isEmpty()) {
        fCustomCodePending = false;
        TMyMessage answer;
        answer.code = MsgCustomPhrase;
        answer.string_param = phrase;
        queueMessage(answer);
        fStatus = StatusWaitingForHost;
        return;
    }
    // With the default of 5000 ms the wait ends in the first cycle at or after that time.
    // fStopRequested then ends the loop in process and also skips its later status changes, so
    // StatusNoServerResponse is what remains.
    if (fCustomTimer.elapsed() >= fCustomPhraseTimeoutMs) {
        fCustomCodePending = false;
        fStatus = StatusNoServerResponse;
        fBusy = false;
        fStopRequested = true;
    }
}

// ---- credentials

bool TMyViewerAuth::beginAuthNoUI(int kind)
{
    TMyViewerAuthCredentials credentials;
    {
        TMyXmlLocker lock(fCredentials.get());
        credentials.next_action = fCredentials->next_action;
        switch (kind) {
        case KindPassword:
            credentials.password = fCredentials->password;
            break;
        case KindUserPassword:
            credentials.my_user_name = fCredentials->my_user_name;
            credentials.my_user_password = fCredentials->my_user_password;
            break;
        default:
            break;
        }
    }
    switch (kind) {
    case KindPassword:
    case KindUserPassword:
    case KindCustomServer:
        return beginAuth(credentials, kind);
    case KindWindows:
        // No Windows-security credentials are ever sent.
        fAuthKind = KindWindows;
        fBusy = true;
        fStatus = StatusAuthenticating;
        return false;
    default:
        return false;
    }
}

// Called by the logon window or by beginAuthNoUI. A false return means that nothing was queued,
// and it leaves fAwaitingUser as it was, so a person who was being asked can still choose again
// without the idle time-out running.
bool TMyViewerAuth::beginAuth(TMyViewerAuthCredentials& credentials, int kind)
{
    if (!fCertificateAccepted) {
        log(QStringLiteral("Auth: credentials are not sent before the host's certificate is accepted"),
            TLogLevel::Warning);
        return false;
    }
    // Exactly one kind is accepted; a combination such as 3 equals none of them and is refused.
    if (kind != KindPassword && kind != KindUserPassword && kind != KindCustomServer)
        return false;
    // The chosen kind replaces the offer: after an offer of 3 and a choice of KindUserPassword,
    // fAuthKind goes from 3 to 2.
    fAuthKind = kind;
    fBusy = true;
    fStatus = StatusAuthenticating;

    TMyMessage message;
    message.code = MsgCredentials;
    message.int_32_param = kind;
    if (kind == KindPassword) {
        TMyXmlLocker lock(&credentials);
        message.string_param = credentials.password;
    } else if (kind == KindUserPassword) {
        TMyXmlLocker lock(&credentials);
        // For this kind the password goes in the first string and the user name in the second.
        message.string_param = credentials.my_user_password;
        message.string_param_2 = credentials.my_user_name;
    } else {
        fStatus = StatusCustomServer;
        const GlobalViewer::TLoggedOnServerInfo info =
            GlobalViewer::GetLoggedOnServerInfo ? GlobalViewer::GetLoggedOnServerInfo() : GlobalViewer::TLoggedOnServerInfo();
        // This kind relies on the sign-in to the address-book server. Without one the logon stops
        // with StatusServerSignInRequired and no message goes out.
        if (!info.loggedOn) {
            fStatus = StatusServerSignInRequired;
            fBusy = false;
            return false;
        }
        fStatus = StatusWaitingForHost;
        message.string_param = info.sid;
    }
    queueMessage(message);
    fAwaitingUser = false;
    return true;
}

// ---- queues

void TMyViewerAuth::queueMessage(TMyMessage& message)
{
    auto copy = std::make_unique<TMyMessage>();
    copy->assign(message);
    QMutexLocker lock(fOutLock.get());
    fOutMessages.push_back(std::move(copy));
}

void TMyViewerAuth::sendMsgUI(TMyMessage& message)
{
    queueMessage(message);
    // The person has answered, so the idle time-out applies to the Host again.
    fAwaitingUser = false;
}

// Never waits: it returns false at once and leaves message untouched when the queue is empty, so
// the window has to poll.
bool TMyViewerAuth::readMsgUI(TMyMessage& message)
{
    QMutexLocker lock(fUiLock.get());
    if (fUiMessages.empty())
        return false;
    message.assign(*fUiMessages.front());
    fUiMessages.pop_front();
    return true;
}

void TMyViewerAuth::clearInputMessages()
{
    QMutexLocker lock(fUiLock.get());
    fUiMessages.clear();
}

// Also called by flushOutput while it already holds this lock.
void TMyViewerAuth::clearOutputMessages()
{
    QMutexLocker lock(fOutLock.get());
    fOutMessages.clear();
}
