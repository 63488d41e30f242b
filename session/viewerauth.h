#pragma once

#include "viewerauthcredentials.h"

#include "core/message.h"
#include "core/universallog.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QRecursiveMutex>
#include <QString>

#include <atomic>
#include <deque>
#include <memory>

class IAuthMessageChannel;
class TConnection;
namespace network {
class TTCPSocket;
}

// The logon dialogue with a Host on the TLS batch transport: the Host offers
// credential kinds, the viewer checks the Host's certificate against the one
// pinned in the connection, chooses a kind and sends credentials, answers
// version requests and finally receives the 32-byte session key that every
// later channel to the Host uses. The status code (fStatus) tells the logon
// window and the orchestration how far the dialogue got.
//
// Non-interactive (no logon window): every decision is taken here from the
// stored credentials and any error from the Host ends the dialogue.
// Interactive: the Host's offer (2) and one-time-password requests (11) are
// handed to the logon window through readMsgUI; the window checks the
// certificate with the person's consent, reports the outcome with
// acceptPeerCertificate, chooses the kind and calls beginAuth.
//
// Nothing the Host sends after the offer can log the viewer on or obtain a
// secret before the certificate has been accepted: a session key (10), a
// one-time-password request (11) or a custom-server phrase request (15) that
// arrives earlier ends the dialogue, and beginAuth sends no credentials
// before it.
//
// This class knows nothing of the application; its lookups are virtual and
// come back empty here (TMyViewerAuthQt binds them).
class TMyViewerAuth
{
public:
    // Message codes of the dialogue (H: from the Host, V: from the viewer).
    enum TMessageCode : qint32 {
        MsgOffer = 2,           // H: offered kinds in int_32_param
        MsgCredentials = 3,     // V: kind and credentials
        MsgError = 4,           // H: refusal or failure
        MsgConsent = 5,         // H: the Host's user is asked to accept
        MsgNeedVersion = 6,     // H: asks for the viewer's version
        MsgKeyConfirmation = 7, // V: a fresh id and its encryption under the session key
        MsgVersion = 8,         // both: a version record
        MsgVersionAck = 9,      // V: acknowledges the Host's version
        MsgSessionKey = 10,     // H: the session key, access granted
        MsgNeedOtp = 11,        // H: asks for a one-time password
        MsgOtp = 12,            // V: the one-time password
        MsgNtlmData = 14,       // H: Windows-security data
        MsgCustomCode = 15,     // H: awaits a phrase from the address-book server
        MsgCustomPhrase = 16    // V: that phrase
    };

    // Credential kinds, one bit each.
    enum TAuthKind : qint32 { KindPassword = 1, KindUserPassword = 2, KindWindows = 4, KindCustomServer = 8 };

    enum TStatus : qint32 {
        StatusNone = 0,
        StatusConnecting = 1,
        StatusChannelOpen = 10,
        StatusAccessGranted = 30,
        StatusWaitingForUser = 40,
        StatusValidatingCertificate = 50,
        StatusInterrupted = 80,
        StatusWaitingForConsent = 90,
        StatusWaitingForHost = 100,
        StatusCustomServer = 110,
        StatusAuthenticating = 600,
        StatusWrongPassword = 10010,
        StatusPasswordNotSet = 10020,
        StatusWrongCertificate = 10030,
        StatusNoMethodEnabled = 10040,
        StatusWrongOtp = 10050,
        StatusRejectedByUser = 10060,
        StatusWindowsSecurityError = 10070,
        StatusAccessDenied = 10080,
        StatusWrongWindowsPassword = 10090,
        StatusSecurityContextRejected = 10100,
        StatusServerSignInRequired = 10110,
        StatusNoServerResponse = 10120,
        StatusCustomServerError = 10130,
        StatusDeniedByServer = 10140,
        StatusUnknownError = 10150,
        StatusNoSuitableMethod = 10160,
        StatusRejectedOnTimeout = 10170
    };

    // Host error codes of message 4.
    enum THostError : qint32 {
        HostErrorPasswordNotSet = 1001,
        HostErrorWrongPassword = 1002,
        HostErrorRejected = 1003,
        HostErrorWrongOtp = 1004,
        HostErrorWindowsSecurity = 1005,
        HostErrorAccessDenied = 1006,
        HostErrorWrongWindowsPassword = 1007,
        HostErrorCustomServer = 1008,
        HostErrorDeniedByServer = 1009
    };

    static constexpr int SessionKeySize = 32;
    static constexpr int CyclePauseMs = 10;
    static constexpr int CustomPhraseTimeoutMs = 5000;
    // How long the dialogue waits for the Host to move on before it gives up,
    // unless it waits for the person at the logon window.
    static const int IdleTimeoutMs;

    TMyViewerAuth(const QString& connectionId, bool interactive);

    // Handlers of received messages: true lets the dialogue go on, false
    // ends it.
    virtual bool msgAuthInitHandler(TMyMessage& message);
    virtual bool msgAuthNeedVersionHandler(TMyMessage& message);
    virtual bool msgAuthVersionHandler(TMyMessage& message);
    virtual bool msgAuthSessionKeyHandler(TMyMessage& message);
    virtual bool msgAuthErrorHandler(TMyMessage& message);
    virtual bool msgAuthNeedOTPHandler(TMyMessage& message);
    virtual bool msgAuthNTLMDataHandler(TMyMessage& message);
    virtual bool msgAuthCustomCodeHandler(TMyMessage& message);
    virtual ~TMyViewerAuth();
    virtual TConnection* getConnectionById(const QString& id);
    virtual int calcAuthKind(const int& offered);
    // The connection has been deleted or its book reloaded while the
    // dialogue ran: the dialogue ends as a failure. Never in the base class.
    virtual bool connectionRemoved();

    TMyViewerAuth(const TMyViewerAuth&) = delete;
    TMyViewerAuth& operator=(const TMyViewerAuth&) = delete;

    void setAuthCredentials(TMyViewerAuthCredentials& credentials);
    // Runs the whole dialogue on the calling thread over the TLS batch
    // transport on the socket; returns when it has ended. Nothing happens
    // when the socket is not connected.
    void process(network::TTCPSocket& socket);
    // The same over any channel (an in-memory one in tests and fuzzing).
    void process(IAuthMessageChannel& channel);
    bool processPeerMessage(TMyMessage& message);
    void processCustomServerPhrase();
    // Queues the credentials message of kind 1, 2 or 8. Refused while the
    // Host's certificate has not been accepted.
    bool beginAuth(TMyViewerAuthCredentials& credentials, int kind);
    bool beginAuthNoUI(int kind);
    // Any thread: queued for the next cycle.
    void sendMsgUI(TMyMessage& message);
    // Any thread: the oldest message for the logon window.
    bool readMsgUI(TMyMessage& message);
    void clearInputMessages();
    void clearOutputMessages();

    // Ends the dialogue's result as a failure because its connection is gone:
    // not logged on, and the status "unknown error" unless the logon never
    // started or the status tells of a refusal or a cancellation.
    void failForRemovedConnection();

    // The logon window reports that the certificate passed its check or that
    // the person chose to go on with it.
    void acceptPeerCertificate();
    bool certificateAccepted() const { return fCertificateAccepted; }
    // A copy of the Host's certificate, taken under fStateLock.
    QByteArray peerCertificate() const;

    // Time-outs and pacing; tests shorten them.
    void setCyclePauseMs(int ms) { fCyclePauseMs = ms; }
    void setCustomPhraseTimeoutMs(int ms) { fCustomPhraseTimeoutMs = ms; }
    void setIdleTimeoutMs(int ms) { fIdleTimeoutMs = ms; }

    // The status of a Host error (message 4) while the dialogue is at `status`.
    static qint32 statusForHostError(qint32 hostError, qint64 intParam, qint32 status);

    bool fLoggedOn = false;
    std::atomic<qint32> fAuthKind{0};
    std::atomic<bool> fBusy{false};
    const bool fInteractive;
    QByteArray fPeerCertificate; // under fStateLock
    std::atomic<bool> fStopRequested{false};
    const QString fConnectionId;
    std::unique_ptr<TMyViewerAuthCredentials> fCredentials;
    std::atomic<qint32> fStatus{StatusNone};
    std::unique_ptr<QRecursiveMutex> fStateLock;
    std::unique_ptr<QRecursiveMutex> fUiLock;
    std::unique_ptr<QRecursiveMutex> fOutLock;
    bool fCustomCodePending = false;
    qint32 fCustomCode = 0;
    QElapsedTimer fCustomTimer;
    std::deque<std::unique_ptr<TMyMessage>> fUiMessages;  // under fUiLock
    std::deque<std::unique_ptr<TMyMessage>> fOutMessages; // under fOutLock

protected:
    // Appends a message to fOutMessages (not marked as an answer of the person).
    void queueMessage(TMyMessage& message);
    // Ends the dialogue for a Host that broke the protocol.
    bool failProtocol(const QString& reason);
    static void log(const QString& text, TLogLevel level);

private:
    bool readReceived(IAuthMessageChannel& channel);
    void flushOutput(IAuthMessageChannel& channel);
    void answerOtpFromCredentials();

    std::atomic<bool> fCertificateAccepted{false};
    // A message for the person is waiting (an offer or a one-time-password
    // request); the dialogue then waits for them, not for the Host.
    std::atomic<bool> fAwaitingUser{false};
    std::atomic<int> fCyclePauseMs{CyclePauseMs};
    std::atomic<int> fCustomPhraseTimeoutMs{CustomPhraseTimeoutMs};
    std::atomic<int> fIdleTimeoutMs;
    QElapsedTimer fProgressTimer;
};
