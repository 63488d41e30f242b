#pragma once

// The Host's side of the logon channel (mode 3) for the test Host: the plain
// opening integers, a TLS server with a certificate made at test time (and
// replaceable between logons), and the logon dialogue on the TLS batch
// framing: the offer of credential kinds, checking the credentials it was
// configured with, the version exchange, one-time-password and
// custom-server-phrase requests, error codes, and handing out a session key
// that it then registers with the test Host, so that later channels of that
// logon pass their security check.
//
// Knobs make it misbehave as a faulty or hostile Host could: skip the offer,
// send a key of the wrong length, an unknown code, an oversized message, or
// stall at any step.

#include "peercrypto.h"
#include "peerwire.h"
#include "testhost.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <mutex>

namespace xvmpeer {

// What the Host saw of one logon.
struct HostLogonRecord
{
    QString runtimeId;
    bool phraseRequested = false;
    QByteArray phrasePayload;     // what the viewer sent for the product phrase
    qint32 viewerEcho = 0;        // the viewer's 777
    qint32 viewerZero = -1;       // the viewer's word after the Host facts
    qint32 viewerProtocol = 0;    // 70910 at the end of the opening
    bool tlsDone = false;
    qint32 tlsProtocolNumber = 0; // the viewer's number inside TLS
    QList<WireMessage> received;  // the viewer's messages, oldest first
    QList<qint32> sentCodes;      // codes of the Host's messages, oldest first
    qint32 credentialKind = 0;    // kind of the last credentials message
    bool credentialsAccepted = false;
    bool phraseAccepted = false;
    bool otpAccepted = false;
    QByteArray sessionKey;        // the key handed out, empty before
    bool keyConfirmed = false;    // the viewer's message 7 decrypted to its text
    bool viewerClosed = false;    // the viewer asked to close (turn 30)
    QString error;                // the first thing that did not make sense
    bool stalled = false;         // reached the step where it was told to stall
    bool finished = false;
};

class HostLogon
{
public:
    enum class Script {
        Honest,              // offer, credentials, optional requests, key
        SkipOfferSendKey,    // sends a session key instead of the offer
        SkipOfferAskOtp,     // asks for a one-time password instead of the offer
        SkipOfferCustomCode, // asks for a custom-server phrase instead of the offer
        OversizedMessage     // announces a message far above any limit instead of the offer
    };
    // Finite pauses of the Host before a step (a slow Host or network).
    enum class Delay {
        BeforeFacts, // before its version, protocol and logged-on words
        BeforeOffer, // before the turn that carries the offer
        BeforeKey    // before the turn that carries the session key
    };
    enum class Stall {
        None,
        BeforeRequest,     // says nothing after the run-time id line
        BeforeEcho,        // does not echo the 777
        BeforeFacts,       // does not send its version, protocol and logged-on
        BeforeZeroReply,   // does not answer the viewer's 0
        Handshake,         // never answers the TLS client hello
        ProtocolNumber,    // completes TLS, never sends its protocol number
        Offer,             // answers every turn with "nothing", never offers
        TurnsAfterOffer,   // offers, then stops answering turns
        AfterCredentials   // takes the credentials, then answers "nothing" forever
    };

    // Installs itself as the test Host's handler of mode 3.
    explicit HostLogon(TestHost& host);
    ~HostLogon();
    HostLogon(const HostLogon&) = delete;
    HostLogon& operator=(const HostLogon&) = delete;

    // ---- settings (each logon takes a copy when it starts)
    void setCertificate(const PeerCertificate& certificate);
    PeerCertificate certificate() const;
    void setOpening(qint32 request, qint32 echo, qint32 version, qint32 protocol, qint32 loggedOn);
    void setOfferedKinds(qint32 kinds);
    void setPassword(const QString& password);
    void setAccount(const QString& name, const QString& password);
    // The session id a signed-in address-book server account presents.
    void setServerSession(const QString& sid);
    // After accepted custom-server credentials: ask for the phrase issued
    // under this request number and expect it.
    void setCustomPhrase(qint32 requestNumber, const QString& phrase);
    // Non-empty: ask for this one-time password after the credentials.
    void setOneTimePassword(const QString& otp);
    // Ask for the viewer's version before the offer.
    void setAskVersion(bool on);
    // Send this version document and MAC address before the offer.
    void setHostVersion(const QByteArray& versionXml, const QString& mac);
    // Ask the Host's user to accept (message 5) before the key.
    void setAskConsent(bool on);
    // Refuse every credentials message with this error.
    void setRefusal(qint32 hostError, qint64 intParam = 0);
    // After this many refusals in one logon the Host ends it instead of
    // offering again; 0 (the default): it offers again every time.
    void setRefusalsPerLogon(int count);
    void setKeyLength(int bytes);
    // A message of this code goes out before the offer.
    void setUnknownCodeFirst(qint32 code);
    void setScript(Script script);
    void setStall(Stall stall);
    void setDelay(Delay delay, int ms);
    // The logged-on word of the opening tells whether the test Host knows a
    // session of the viewer (as a Host does), instead of setOpening's value.
    void setLoggedOnFromSessions(bool on);

    // ---- observations
    QList<HostLogonRecord> logons() const;
    int logonCount() const;
    int finishedCount() const;
    void clearRecords();

    // The Host's version document as a Host sends it.
    static QByteArray versionXml(qint32 version, qint32 beta, const QString& text, qint32 protocol, qint32 clientOs);

private:
    struct Config
    {
        PeerCertificate certificate;
        qint32 request = 1;
        qint32 echo = 777;
        qint32 version = 8;
        qint32 protocol = 8;
        qint32 loggedOn = 0;
        qint32 offered = 1;
        QString password;
        QString accountName;
        QString accountPassword;
        QString serverSession;
        qint32 phraseRequest = 0;
        QString phrase;
        QString otp;
        bool askVersion = false;
        QByteArray hostVersion;
        QString mac;
        bool askConsent = false;
        qint32 refusal = 0;
        qint64 refusalParam = 0;
        int refusalsPerLogon = 0;
        int keyLength = 32;
        qint32 unknownCode = 0;
        Script script = Script::Honest;
        Stall stall = Stall::None;
        int delayBeforeFacts = 0;
        int delayBeforeOffer = 0;
        int delayBeforeKey = 0;
        bool loggedOnFromSessions = false;
    };
    class Session;

    void serve(HostChannel& channel, ByteStream& stream, const std::atomic<bool>& stop);
    void publish(qsizetype index, const HostLogonRecord& record);

    TestHost& fHost;
    mutable std::mutex fMutex;
    Config fConfig;
    QList<HostLogonRecord> fLogons;
};

} // namespace xvmpeer
