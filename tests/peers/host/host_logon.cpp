/*
 * Plays the Host's side of a logon for connections of mode 3, following settings that tests choose
 * beforehand. For each connection serve() copies the settings and adds a record, then a Session
 * goes through the plain opening, the TLS handshake and the rounds of turns, in which the viewer
 * speaks first. The Session works on a record of its own and publishes copies of it into the
 * shared list, so tests can watch from another thread. One mutex guards the settings and the list
 * and is not held during the dialogue. A changed setting therefore affects only logons that start
 * later.
 */
#include "host_logon.h"

#include <unistd.h>

namespace xvmpeer {

namespace {

constexpr int kReadMs = 15000;
constexpr int kWriteMs = 15000;
constexpr qint32 kEcho = 777;
constexpr qint32 kProtocolNumber = 70910;
constexpr qint32 kMaxPhrasePayload = 4096;
constexpr qint64 kMaxViewerMessage = 1024 * 1024;
constexpr int kMaxBatchMessages = 1024;
// 2^40 bytes, a size that is announced to the viewer without any body following it.
constexpr qint64 kOversized = qint64(1) << 40;

// The first number of each turn. A batch is followed by its messages, each behind a 64-bit length,
// and ends with a length of zero; the other two stand alone.
enum : qint32 { TurnBatch = 10, TurnNothing = 20, TurnClose = 30 };

enum : qint32 {
    MsgOffer = 2,
    MsgCredentials = 3,
    MsgError = 4,
    MsgConsent = 5,
    MsgNeedVersion = 6,
    MsgKeyConfirmation = 7,
    MsgVersion = 8,
    MsgSessionKey = 10,
    MsgNeedOtp = 11,
    MsgOtp = 12,
    MsgCustomCode = 15,
    MsgCustomPhrase = 16
};

// Values for the int32Param of a MsgError.
enum : qint32 {
    ErrorWrongPassword = 1002,
    ErrorWrongOtp = 1004,
    ErrorAccessDenied = 1006,
    ErrorWrongAccount = 1007,
    ErrorCustomServer = 1008,
    ErrorDeniedByServer = 1009
};

WireMessage message(qint32 code, qint32 int32Param = 0)
{
    WireMessage m;
    m.code = code;
    m.int32Param = int32Param;
    return m;
}

} // namespace

// One logon on one connection. It holds references to the record, the stream and the stop flag of
// serve(), so it must not outlive that call. The phase decides which of the viewer's messages are
// accepted, and the answers of a round are collected in a list before they are sent as one turn.
class HostLogon::Session
{
public:
    // Phrase, one-time password and credentials count only in the phase that asked for them.
    // Stalled ignores every message while turns go on, and Ending closes the connection once the
    // current turn is written.
    enum class Phase { Start, Offered, AwaitPhrase, AwaitOtp, AwaitConfirmation, Stalled, Ending };

    Session(HostLogon& owner, const Config& config, HostLogonRecord& record, qsizetype index, ByteStream& plain,
            const std::atomic<bool>& stop)
        : fOwner(owner), fConfig(config), fRecord(record), fIndex(index), fPlain(plain), fStop(stop)
    {
    }

    void run()
    {
        if (opening() && tls())
            rounds();
    }

private:
    // Keeps the first reason, as later ones are often just its consequences. Returns false so that
    // a step can fail in one statement; handle() ignores the result, and there the dialogue goes
    // on.
    bool fail(const QString& why)
    {
        if (fRecord.error.isEmpty())
            fRecord.error = why;
        fOwner.publish(fIndex, fRecord);
        return false;
    }

    void stall(ByteStream& stream)
    {
        // Also called where the dialogue simply ends, such as after a wrong echo, so the record is
        // marked only if a stall was configured.
        fRecord.stalled = fConfig.stall != Stall::None;
        fOwner.publish(fIndex, fRecord);
        waitForClose(stream, fStop, kReadMs);
    }

    // Exchanges the plain numbers in a fixed order: request, optional phrase, the viewer's echo
    // and the Host's, three facts, a zero each way, and the viewer's protocol. They are
    // big-endian, unlike those inside TLS. Returns true only if the handshake is to follow; a
    // configured stall stops between two steps.
    bool opening()
    {
        if (fConfig.stall == Stall::BeforeRequest) {
            stall(fPlain);
            return false;
        }
        if (!writeInt32BE(fPlain, fConfig.request, kWriteMs))
            return fail(QStringLiteral("request not sent"));
        if (fConfig.request == 1) {
            fRecord.phraseRequested = true;
            qint32 length = 0;
            if (!readInt32BE(fPlain, length, kReadMs))
                return fail(QStringLiteral("no phrase length"));
            // Checked before the length is used for reading: -1 or 4097 ends the logon here, 0 and
            // 4096 pass.
            if (length < 0 || length > kMaxPhrasePayload)
                return fail(QStringLiteral("phrase length %1").arg(length));
            if (!fPlain.readBytes(fRecord.phrasePayload, length, kReadMs))
                return fail(QStringLiteral("phrase cut short"));
        }
        // Recorded whatever its value, so that a test can judge it.
        if (!readInt32BE(fPlain, fRecord.viewerEcho, kReadMs))
            return fail(QStringLiteral("no 777 from the viewer"));
        if (fConfig.stall == Stall::BeforeEcho) {
            stall(fPlain);
            return false;
        }
        if (!writeInt32BE(fPlain, fConfig.echo, kWriteMs))
            return fail(QStringLiteral("echo not sent"));
        // After a deliberately wrong echo the Host says nothing more and leaves the next move to
        // the viewer.
        if (fConfig.echo != kEcho) {
            stall(fPlain);
            return false;
        }
        if (fConfig.stall == Stall::BeforeFacts) {
            stall(fPlain);
            return false;
        }
        pauseUnlessStopped(fStop, fConfig.delayBeforeFacts);
        // When taken from the sessions, the fact is 1 if the host holds a key for this runtime id.
        // grant() stores that key, so a connection after a granted logon is told it is already
        // logged on.
        const qint32 loggedOn = fConfig.loggedOnFromSessions
                                    ? (fOwner.fHost.sessionKey(fRecord.runtimeId).isEmpty() ? 0 : 1)
                                    : fConfig.loggedOn;
        if (!writeInt32BE(fPlain, fConfig.version, kWriteMs) || !writeInt32BE(fPlain, fConfig.protocol, kWriteMs) ||
            !writeInt32BE(fPlain, loggedOn, kWriteMs))
            return fail(QStringLiteral("facts not sent"));
        if (!readInt32BE(fPlain, fRecord.viewerZero, kReadMs))
            return fail(QStringLiteral("no 0 from the viewer"));
        if (fConfig.stall == Stall::BeforeZeroReply) {
            stall(fPlain);
            return false;
        }
        if (!writeInt32BE(fPlain, 0, kWriteMs) || !readInt32BE(fPlain, fRecord.viewerProtocol, kReadMs))
            return fail(QStringLiteral("opening not completed"));
        fOwner.publish(fIndex, fRecord);
        // With a version such as 5, or when already logged on, no handshake follows; the Host only
        // waits for the viewer to hang up.
        if (fConfig.version < 6 || loggedOn == 1) {
            stall(fPlain);
            return false;
        }
        return true;
    }

    bool tls()
    {
        if (fConfig.stall == Stall::Handshake) {
            stall(fPlain);
            return false;
        }
        // The handshake needs the descriptor itself, which only this kind of stream hands out.
        auto* plain = dynamic_cast<PlainStream*>(&fPlain);
        if (!plain)
            return fail(QStringLiteral("not a plain stream"));
        // The TLS stream works on a second descriptor for the same connection, so closing one does
        // not invalidate the other.
        const int fd = ::dup(plain->fd());
        if (fd < 0)
            return fail(QStringLiteral("dup failed"));
        QString why;
        fTls = TlsStream::acceptServer(fd, fConfig.certificate, kReadMs, &why);
        if (!fTls)
            return fail(QStringLiteral("TLS: ") + why);
        fRecord.tlsDone = true;
        // Inside TLS the viewer names its protocol number first and the Host replies with its own,
        // both little-endian.
        if (!fTls->readInt32LE(fRecord.tlsProtocolNumber, kReadMs))
            return fail(QStringLiteral("no protocol number"));
        if (fConfig.stall == Stall::ProtocolNumber) {
            stall(*fTls);
            return false;
        }
        if (!fTls->writeInt32LE(kProtocolNumber, kWriteMs))
            return fail(QStringLiteral("protocol number not sent"));
        fOwner.publish(fIndex, fRecord);
        return true;
    }

    // The viewer's turn: false when the connection ended or made no sense.
    bool readTurn(qint32& code, QList<QByteArray>& messages)
    {
        if (!fTls->readInt32LE(code, kReadMs))
            return false;
        // Other codes bring no messages, so the list stays empty and the caller looks at the code
        // alone.
        if (code != TurnBatch)
            return true;
        const QString why = fTls->readBatch(kMaxViewerMessage, kMaxBatchMessages, kReadMs, [&](QByteArray& body) {
            messages.append(body);
            return QString();
        });
        // A turn that merely ends is no error and leaves the record as it is; a malformed batch is
        // noted through fail(), which also supplies the false.
        return why.isEmpty() || fail(why);
    }

    bool writeTurn(const QList<WireMessage>& messages)
    {
        QByteArray turn;
        if (messages.isEmpty()) {
            // With nothing to say the Host still answers, so that each turn of the viewer gets a
            // reply.
            turn = int32LE(TurnNothing);
        } else {
            turn = int32LE(TurnBatch);
            for (const WireMessage& m : messages) {
                const QByteArray xml = m.toXml();
                // Two messages of 300 and 120 bytes go out as 10, 300, the first XML, 120, the
                // second XML and 0. The length counts the bytes of the XML, not its characters.
                turn += int64LE(xml.size()) + xml;
                // Noted while the turn is being built, so a code is recorded even if the write
                // then fails.
                fRecord.sentCodes.append(m.code);
            }
            turn += int64LE(0);
        }
        return fTls->writeBytes(turn, kWriteMs);
    }

    // Adds what the Host says of its own accord, once, after the viewer's first turn. The extra
    // messages come before the offer or whatever the script puts in its place.
    void firstTurn(QList<WireMessage>& out)
    {
        if (fConfig.unknownCode != 0)
            out.append(message(fConfig.unknownCode));
        if (fConfig.askVersion)
            out.append(message(MsgNeedVersion));
        if (!fConfig.hostVersion.isEmpty()) {
            WireMessage version = message(MsgVersion);
            version.data = fConfig.hostVersion;
            version.stringParam = fConfig.mac;
            out.append(version);
        }
        switch (fConfig.script) {
        case Script::Honest:
            pauseUnlessStopped(fStop, fConfig.delayBeforeOffer);
            if (fConfig.stall != Stall::Offer) {
                out.append(message(MsgOffer, fConfig.offered));
                fPhase = Phase::Offered;
            } else {
                // Every turn from here on says "nothing".
                fRecord.stalled = true;
            }
            break;
        case Script::SkipOfferSendKey:
            // Sends the session key without having seen any credentials.
            grant(out);
            break;
        case Script::SkipOfferAskOtp:
            out.append(message(MsgNeedOtp));
            fPhase = Phase::AwaitOtp;
            break;
        case Script::SkipOfferCustomCode:
            out.append(message(MsgCustomCode, fConfig.phraseRequest));
            fPhase = Phase::AwaitPhrase;
            break;
        case Script::OversizedMessage:
            // The oversized announcement is written by rounds(), which does not call this function
            // for that script.
            break;
        }
    }

    // Answers with an error and, in the same turn, a new offer. With a limit of 3, the third
    // refusal goes out without an offer and ends the logon; a limit of 0 means the viewer may try
    // without end.
    void refuse(QList<WireMessage>& out, qint32 error, qint64 param = 0)
    {
        WireMessage refusal = message(MsgError, error);
        refusal.intParam = param;
        out.append(refusal);
        if (fConfig.refusalsPerLogon > 0 && ++fRefusals >= fConfig.refusalsPerLogon) {
            // Enough tries on this channel: the Host ends the logon.
            fPhase = Phase::Ending;
            return;
        }
        // The Host offers again, so that a person can try once more.
        out.append(message(MsgOffer, fConfig.offered));
        fPhase = Phase::Offered;
    }

    void grant(QList<WireMessage>& out)
    {
        if (fConfig.askConsent)
            out.append(message(MsgConsent));
        pauseUnlessStopped(fStop, fConfig.delayBeforeKey);
        fRecord.sessionKey = randomBytes(fConfig.keyLength);
        // The host knows the session before the key is sent, so a connection opened right after
        // the key arrives finds it. It does not wait for the viewer's confirmation.
        fOwner.fHost.addSession(fRecord.runtimeId, fRecord.sessionKey);
        WireMessage key = message(MsgSessionKey);
        key.data = fRecord.sessionKey;
        out.append(key);
        fPhase = Phase::AwaitConfirmation;
    }

    // The step after credentials or phrase: asks for the one-time password if one is set and not
    // yet accepted, otherwise hands out the key.
    void continueAfterCredentials(QList<WireMessage>& out)
    {
        if (!fConfig.otp.isEmpty() && !fRecord.otpAccepted) {
            out.append(message(MsgNeedOtp));
            fPhase = Phase::AwaitOtp;
            return;
        }
        grant(out);
    }

    void handle(const WireMessage& m, QList<WireMessage>& out)
    {
        if (fPhase == Phase::Stalled)
            return;
        switch (m.code) {
        case MsgCredentials: {
            fRecord.credentialKind = m.int32Param;
            // Credentials out of turn are noted as an error and also answered with a refusal.
            if (fPhase != Phase::Offered) {
                fail(QStringLiteral("credentials without an offer"));
                return refuse(out, ErrorAccessDenied);
            }
            // A configured refusal comes before any check, so even correct credentials are turned
            // down.
            if (fConfig.refusal != 0)
                return refuse(out, fConfig.refusal, fConfig.refusalParam);
            // Kinds are single bits. An offer of 3 covers kinds 1 and 2; kind 8 gives 3 & 8 = 0
            // and is refused.
            if ((fConfig.offered & m.int32Param) == 0)
                return refuse(out, ErrorAccessDenied);
            bool ok = false;
            // Stands for kinds that the switch does not know, including a mix of bits such as 3
            // that passes the test above.
            qint32 error = ErrorAccessDenied;
            switch (m.int32Param) {
            case 1:
                // An empty setting means that this kind is not set up, so an empty password from
                // the viewer does not match it. The other two kinds follow the same rule.
                ok = !fConfig.password.isEmpty() && m.stringParam == fConfig.password;
                error = ErrorWrongPassword;
                break;
            case 2:
                ok = !fConfig.accountName.isEmpty() && m.stringParam2 == fConfig.accountName &&
                     m.stringParam == fConfig.accountPassword;
                error = ErrorWrongAccount;
                break;
            case 8:
                ok = !fConfig.serverSession.isEmpty() && m.stringParam == fConfig.serverSession;
                error = ErrorDeniedByServer;
                break;
            default:
                break;
            }
            if (!ok)
                return refuse(out, error);
            fRecord.credentialsAccepted = true;
            if (fConfig.stall == Stall::AfterCredentials) {
                fRecord.stalled = true;
                // Unlike stall(), this keeps the rounds running: the viewer goes on getting turns
                // that say nothing.
                fPhase = Phase::Stalled;
                return;
            }
            // Only a logon by server session goes through the extra phrase, which is checked
            // before any one-time password.
            if (m.int32Param == 8 && fConfig.phraseRequest != 0) {
                out.append(message(MsgCustomCode, fConfig.phraseRequest));
                fPhase = Phase::AwaitPhrase;
                return;
            }
            return continueAfterCredentials(out);
        }
        case MsgCustomPhrase:
            // An unexpected phrase is noted but gets no refusal, and the phase stays as it was.
            if (fPhase != Phase::AwaitPhrase) {
                fail(QStringLiteral("phrase not asked for"));
                return;
            }
            if (m.stringParam != fConfig.phrase)
                return refuse(out, ErrorCustomServer);
            fRecord.phraseAccepted = true;
            return continueAfterCredentials(out);
        case MsgOtp:
            if (fPhase != Phase::AwaitOtp) {
                fail(QStringLiteral("one-time password not asked for"));
                return;
            }
            // A wrong one-time password leads back to the offer, so the viewer has to send its
            // credentials again.
            if (m.stringParam != fConfig.otp)
                return refuse(out, ErrorWrongOtp);
            fRecord.otpAccepted = true;
            return grant(out);
        case MsgKeyConfirmation: {
            QByteArray plain;
            // The viewer proves it has the key by encrypting a text that it also sends in the
            // clear; the decrypted UTF-16 text must equal it and must not be empty. With a key of
            // any length but 32 bytes, or before a key exists, the confirmation fails.
            fRecord.keyConfirmed = fRecord.sessionKey.size() == 32 &&
                                   aesBlobDecrypt(fRecord.sessionKey, m.data, plain) &&
                                   fromUtf16le(plain) == m.stringParam && !m.stringParam.isEmpty();
            return;
        }
        default:
            return;
        }
    }

    // Each round reads a turn, handles its messages in order, publishes the record and then writes
    // one answer. It ends when the viewer closes, a read or write fails, the key is confirmed, the
    // refusals run out, a stall is due or the host stops.
    void rounds()
    {
        bool first = true;
        while (!fStop) {
            qint32 code = 0;
            QList<QByteArray> bodies;
            if (!readTurn(code, bodies))
                break;
            if (code == TurnClose) {
                fRecord.viewerClosed = true;
                break;
            }
            QList<WireMessage> out;
            for (const QByteArray& body : bodies) {
                WireMessage m;
                if (!WireMessage::fromXml(body, m)) {
                    fail(QStringLiteral("a message that is not a record"));
                    // One unreadable message does not spoil the batch; the others are still
                    // handled.
                    continue;
                }
                fRecord.received.append(m);
                handle(m, out);
            }
            if (first) {
                first = false;
                if (fConfig.script == Script::OversizedMessage) {
                    // Starts a batch with the huge length and then goes quiet, so the viewer has
                    // to act on the announced size alone.
                    fTls->writeBytes(int32LE(TurnBatch) + int64LE(kOversized), kWriteMs);
                    stall(*fTls);
                    break;
                }
                firstTurn(out);
            }
            const bool confirmed = fRecord.keyConfirmed;
            fOwner.publish(fIndex, fRecord);
            // Once the key is confirmed, the close code takes the place of the answers collected
            // in this round.
            if (confirmed) {
                // Logged on: the Host ends the dialogue.
                fTls->writeBytes(int32LE(TurnClose), kWriteMs);
                waitForClose(*fTls, fStop, kReadMs);
                break;
            }
            if (!writeTurn(out))
                break;
            fOwner.publish(fIndex, fRecord);
            // Checked after the write, so that the last refusal reaches the viewer before the
            // close.
            if (fPhase == Phase::Ending) {
                fTls->writeBytes(int32LE(TurnClose), kWriteMs);
                waitForClose(*fTls, fStop, kReadMs);
                break;
            }
            // The offer has just gone out; from here on the viewer's turns get no answer at all.
            if (fConfig.stall == Stall::TurnsAfterOffer && fPhase == Phase::Offered) {
                stall(*fTls);
                break;
            }
        }
    }

    HostLogon& fOwner;
    // A copy of its own, so settings changed during the logon cannot alter its course.
    const Config fConfig;
    HostLogonRecord& fRecord;
    const qsizetype fIndex;
    ByteStream& fPlain;
    const std::atomic<bool>& fStop;
    // Empty until tls() succeeds; the rounds run only after that.
    std::unique_ptr<TlsStream> fTls;
    Phase fPhase = Phase::Start;
    int fRefusals = 0;
};

HostLogon::HostLogon(TestHost& host) : fHost(host)
{
    fConfig.certificate = PeerCertificate::generate("xvm test host");
    fHost.setModeHandler(3, [this](HostChannel& channel, ByteStream& stream, const std::atomic<bool>& stop) {
        serve(channel, stream, stop);
    });
}

HostLogon::~HostLogon()
{
    // The handler refers to this object, so it is taken off the host before the members go.
    fHost.setModeHandler(3, {});
}

void HostLogon::serve(HostChannel& channel, ByteStream& stream, const std::atomic<bool>& stop)
{
    Config config;
    HostLogonRecord record;
    record.runtimeId = channel.runtimeId;
    qsizetype index = 0;
    {
        // The copy of the settings and the new entry are made under one lock, which also keeps the
        // index right when several logons start together.
        std::lock_guard lock(fMutex);
        config = fConfig;
        fLogons.append(record);
        index = fLogons.size() - 1;
    }
    Session(*this, config, record, index, stream, stop).run();
    // Set however the dialogue went, so finished means over, not successful.
    record.finished = true;
    publish(index, record);
}

void HostLogon::publish(qsizetype index, const HostLogonRecord& record)
{
    std::lock_guard lock(fMutex);
    // The list may have been cleared while the logon was running; with index 2 and an empty list
    // the update is dropped.
    if (index >= 0 && index < fLogons.size())
        fLogons[index] = record;
}

void HostLogon::setCertificate(const PeerCertificate& certificate)
{
    std::lock_guard lock(fMutex);
    fConfig.certificate = certificate;
}

PeerCertificate HostLogon::certificate() const
{
    std::lock_guard lock(fMutex);
    return fConfig.certificate;
}

void HostLogon::setOpening(qint32 request, qint32 echo, qint32 version, qint32 protocol, qint32 loggedOn)
{
    std::lock_guard lock(fMutex);
    fConfig.request = request;
    fConfig.echo = echo;
    fConfig.version = version;
    fConfig.protocol = protocol;
    fConfig.loggedOn = loggedOn;
}

void HostLogon::setOfferedKinds(qint32 kinds)
{
    std::lock_guard lock(fMutex);
    fConfig.offered = kinds;
}

void HostLogon::setPassword(const QString& password)
{
    std::lock_guard lock(fMutex);
    fConfig.password = password;
}

void HostLogon::setAccount(const QString& name, const QString& password)
{
    std::lock_guard lock(fMutex);
    fConfig.accountName = name;
    fConfig.accountPassword = password;
}

void HostLogon::setServerSession(const QString& sid)
{
    std::lock_guard lock(fMutex);
    fConfig.serverSession = sid;
}

// A request number of 0 turns the phrase step off.
void HostLogon::setCustomPhrase(qint32 requestNumber, const QString& phrase)
{
    std::lock_guard lock(fMutex);
    fConfig.phraseRequest = requestNumber;
    fConfig.phrase = phrase;
}

// An empty password means that the viewer is not asked for one.
void HostLogon::setOneTimePassword(const QString& otp)
{
    std::lock_guard lock(fMutex);
    fConfig.otp = otp;
}

void HostLogon::setAskVersion(bool on)
{
    std::lock_guard lock(fMutex);
    fConfig.askVersion = on;
}

// An empty XML means that no version message is sent; the MAC travels with it and is then left out
// too.
void HostLogon::setHostVersion(const QByteArray& versionXml, const QString& mac)
{
    std::lock_guard lock(fMutex);
    fConfig.hostVersion = versionXml;
    fConfig.mac = mac;
}

void HostLogon::setAskConsent(bool on)
{
    std::lock_guard lock(fMutex);
    fConfig.askConsent = on;
}

// An error of 0 switches back to checking the credentials.
void HostLogon::setRefusal(qint32 hostError, qint64 intParam)
{
    std::lock_guard lock(fMutex);
    fConfig.refusal = hostError;
    fConfig.refusalParam = intParam;
}

void HostLogon::setRefusalsPerLogon(int count)
{
    std::lock_guard lock(fMutex);
    fConfig.refusalsPerLogon = count;
}

// Lengths other than 32 make a key that the Host never takes as confirmed.
void HostLogon::setKeyLength(int bytes)
{
    std::lock_guard lock(fMutex);
    fConfig.keyLength = bytes;
}

void HostLogon::setUnknownCodeFirst(qint32 code)
{
    std::lock_guard lock(fMutex);
    fConfig.unknownCode = code;
}

void HostLogon::setScript(Script script)
{
    std::lock_guard lock(fMutex);
    fConfig.script = script;
}

void HostLogon::setDelay(Delay delay, int ms)
{
    std::lock_guard lock(fMutex);
    switch (delay) {
    case Delay::BeforeFacts: fConfig.delayBeforeFacts = ms; break;
    case Delay::BeforeOffer: fConfig.delayBeforeOffer = ms; break;
    case Delay::BeforeKey: fConfig.delayBeforeKey = ms; break;
    }
}

// When on, this overrides the fixed value given to setOpening().
void HostLogon::setLoggedOnFromSessions(bool on)
{
    std::lock_guard lock(fMutex);
    fConfig.loggedOnFromSessions = on;
}

void HostLogon::setStall(Stall stall)
{
    std::lock_guard lock(fMutex);
    fConfig.stall = stall;
}

// Returns a copy, so the caller can read it without the lock while logons go on.
QList<HostLogonRecord> HostLogon::logons() const
{
    std::lock_guard lock(fMutex);
    return fLogons;
}

int HostLogon::logonCount() const
{
    std::lock_guard lock(fMutex);
    return int(fLogons.size());
}

// Equal to logonCount() when no recorded logon is still running.
int HostLogon::finishedCount() const
{
    std::lock_guard lock(fMutex);
    int n = 0;
    for (const HostLogonRecord& r : fLogons)
        n += r.finished ? 1 : 0;
    return n;
}

void HostLogon::clearRecords()
{
    std::lock_guard lock(fMutex);
    fLogons.clear();
}

QByteArray HostLogon::versionXml(qint32 version, qint32 beta, const QString& text, qint32 protocol, qint32 clientOs)
{
    // The values fill the markers by number, not by place: the second one, beta, lands in %2
    // although %3 stands before it. The text goes in as it is, so it must be valid inside XML and
    // free of markers such as %4.
    const QString doc = QStringLiteral("<?xml version='1.0'?>\n<r_version version=\"70910\">"
                                       "<product>xvm test host</product>"
                                       "<version>%1</version><text_version>%3</text_version>"
                                       "<beta_version>%2</beta_version><protocol_version>%4</protocol_version>"
                                       "<my_os_info><client_os>%5</client_os><os_version_major>6</os_version_major>"
                                       "<os_version_minor>1</os_version_minor><framework>0</framework></my_os_info>"
                                       "</r_version>\n")
                            .arg(version)
                            .arg(beta)
                            .arg(text)
                            .arg(protocol)
                            .arg(clientOs);
    return doc.toUtf8();
}

} // namespace xvmpeer
