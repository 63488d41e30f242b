/*
 * Plays the server's end of an address-book connection, one worker thread for each viewer. An
 * accepted socket goes to serve(), which copies the configuration, adds a record and runs a
 * Session through version exchange, TLS and turns. The Session collects its answers while it reads
 * the viewer's batch and writes them as one turn afterwards. It works on its own record and
 * publishes copies to the owner, whose mutex guards the configuration, the records and the pushed
 * frames. The listener must be listening before start() is called.
 */
#include "testabserver.h"

#include <QtEndian>

#include <limits>

#include <unistd.h>

namespace xvmpeer {

namespace {

constexpr int kReadMs = 15000;
constexpr int kWriteMs = 15000;
constexpr qint32 kStartWord = 1;
constexpr qint32 kProtocolNumber = 70910;
// 1,048,576 bytes. The announced length is checked against this before anything is read, so a wild
// length never becomes a buffer size.
constexpr qint64 kMaxVersionMessage = 1 << 20;
// 67,108,864 bytes, the limit handed to the batch reader.
constexpr qint64 kMaxFrame = qint64(64) * 1024 * 1024;

// Both sides open a turn with one of these as an int32. Only TurnBatch has frames behind it.
enum Turn : qint32 { TurnBatch = 10, TurnNothing = 20, TurnClose = 30 };

} // namespace

// One connection, on a worker thread of the server.
class TestAbServer::Session
{
public:
    // Takes the configuration by value, so setters called later do not reach this session.
    Session(TestAbServer& owner, int fd, qsizetype index, Config config)
        : fOwner(owner), fPlain(fd), fIndex(index), fConfig(std::move(config))
    {
    }

    // Runs the stages in order, each only if the one before succeeded. Whatever the outcome, the
    // streams are unregistered before the session goes away, since they are its members and the
    // owner's thread object was given their addresses.
    void run()
    {
        if (!fOwner.fThreads.registerStream(&fPlain))
            return;
        if (versionExchange() && startTls())
            turns();
        // Tests the pointer, not the result of startTls(), which can also fail after the TLS
        // stream was made, for example when no protocol number arrives.
        if (fTls)
            fOwner.fThreads.unregisterStream(fTls.get());
        fOwner.fThreads.unregisterStream(&fPlain);
        fRecord.finished = true;
        fOwner.publish(fIndex, fRecord);
    }

private:
    // Returns false so that callers can end with "return fail(...)". A later failure does not
    // replace the first reason, which is the one that explains the rest.
    bool fail(const QString& why)
    {
        if (fRecord.error.isEmpty())
            fRecord.error = why;
        fOwner.publish(fIndex, fRecord);
        return false;
    }

    bool versionExchange()
    {
        qint64 length = 0;
        if (!fPlain.readInt64LE(length, kReadMs))
            return fail(QStringLiteral("no version length"));
        // Refuses zero, negative lengths and anything above 1,048,576; that value itself still
        // passes.
        if (length < 1 || length > kMaxVersionMessage)
            return fail(QStringLiteral("version length %1").arg(length));
        if (!fPlain.readBytes(fRecord.versionMessage, length, kReadMs))
            return fail(QStringLiteral("no version message"));
        WireMessage version;
        // A message that does not parse, or has another code, is no error here: the record keeps
        // kind -1 and version 0 and the exchange goes on.
        if (WireMessage::fromXml(fRecord.versionMessage, version) && version.code == 1) {
            fRecord.versionKind = xmlElementText(version.data, QStringLiteral("kind")).toInt();
            fRecord.viewerVersion = xmlElementText(version.data, QStringLiteral("version")).toInt();
        }
        // Published before replying, so the viewer's version can be seen even if the scripted
        // reply or the handshake then hangs.
        fOwner.publish(fIndex, fRecord);

        if (fConfig.script == Script::ReplyLength) {
            // Announces a length and sends nothing after it.
            fPlain.writeInt64LE(fConfig.replyLength, kWriteMs);
            waitForClose(fPlain, fOwner.fThreads.stopFlag(), 100);
            return false;
        }
        QByteArray reply = versionMessage(fConfig.version);
        // Pads before the length is announced, so the blanks count as part of the message. A
        // 200-byte reply with padding 1000 gets 800 blanks; with padding 150 it stays as it is.
        if (fConfig.replyPadding > reply.size())
            reply.append(QByteArray(fConfig.replyPadding - reply.size(), ' '));
        if (!fPlain.writeInt64LE(reply.size(), kWriteMs) || !fPlain.writeBytes(reply, kWriteMs))
            return fail(QStringLiteral("version reply not sent"));
        // 69159 ends here without an error; 69160 is the first version that goes on to the start
        // word and TLS.
        if (fConfig.version <= 69159) {
            // The viewer ends here; so does the server.
            waitForClose(fPlain, fOwner.fThreads.stopFlag(), 100);
            return false;
        }
        if (!fPlain.writeInt32LE(kStartWord, kWriteMs))
            return fail(QStringLiteral("start word not sent"));
        return true;
    }

    bool startTls()
    {
        if (fConfig.script == Script::StallInHandshake) {
            waitForClose(fPlain, fOwner.fThreads.stopFlag(), 100);
            return false;
        }
        if (fConfig.script == Script::CloseInHandshake) {
            // Takes the first bytes of the client hello, then hangs up.
            QByteArray hello;
            // Five bytes are the length of a TLS record header. The result does not matter, as the
            // connection is aborted either way.
            fPlain.readBytes(hello, 5, kReadMs);
            fPlain.abort();
            return false;
        }
        // The TLS stream gets a descriptor of its own for the same socket, while fPlain keeps the
        // original one.
        const int fd = ::dup(fPlain.fd());
        if (fd < 0)
            return fail(QStringLiteral("dup failed"));
        QString why;
        fTls = TlsStream::acceptServer(fd, fConfig.certificate, kReadMs, &why);
        if (!fTls)
            return fail(QStringLiteral("TLS: ") + why);
        if (!fOwner.fThreads.registerStream(fTls.get()))
            return false;
        // Set before the protocol numbers are exchanged, so a record with tlsDone and the error
        // "no protocol number" means that the handshake itself worked.
        fRecord.tlsDone = true;
        // The viewer's number is read first, then the server's is sent. The server's is fixed and
        // does not follow setVersion().
        if (!fTls->readInt32LE(fRecord.tlsProtocolNumber, kReadMs))
            return fail(QStringLiteral("no protocol number"));
        if (!fTls->writeInt32LE(kProtocolNumber, kWriteMs))
            return fail(QStringLiteral("protocol number not sent"));
        fOwner.publish(fIndex, fRecord);
        return true;
    }

    // Strict turns: the viewer's turn, then exactly one of the server's.
    void turns()
    {
        for (;;) {
            qint32 code = 0;
            // A failed read between turns is taken as the viewer leaving, not as an error.
            if (!fTls->readInt32LE(code, kReadMs)) {
                fRecord.viewerClosed = true;
                return;
            }
            if (code == TurnClose) {
                fRecord.viewerClosed = true;
                return;
            }
            // Only a batch has more to read. The unknown code is reported further down, after the
            // hang-up check.
            if (code == TurnBatch && !readBatch())
                return;
            // Leaves before sendTurn(), so answers already queued for this batch are never
            // written.
            if (fHangUp) {
                fTls->abort();
                fPlain.abort();
                return;
            }
            if (code != TurnBatch && code != TurnNothing) {
                fail(QStringLiteral("turn code %1").arg(code));
                return;
            }
            // Published before the turn is written, so whoever sees the server's answer can
            // already find the request in the record.
            fOwner.publish(fIndex, fRecord);
            if (!sendTurn())
                return;
        }
    }

    bool readBatch()
    {
        // The callback runs once for each frame and returns an empty string to go on or a reason
        // to give up, which then becomes the connection's error.
        const QString why =
            fTls->readBatch(kMaxFrame, std::numeric_limits<qsizetype>::max(), kReadMs, [this](QByteArray& body) {
                WireMessage message;
                if (!WireMessage::fromXml(body, message))
                    return QStringLiteral("a frame that is no message");
                // Looked at before answer(), so the login that is accepted just below does not
                // trigger it, but the next message does, even one in the same batch. Once set it
                // stays set.
                fHangUp = fHangUp || (fConfig.script == Script::DropAfterLogin && fRecord.loginAccepted);
                fRecord.received.append(message);
                answer(message);
                return QString();
            });
        return why.isEmpty() || fail(why);
    }

    // Only queues the frame; sendTurn() writes it. The code is therefore recorded when the answer
    // is made, not when it has gone out.
    void reply(const WireMessage& message)
    {
        fOut.append(frame(message, fConfig.binaryEnvelope));
        fRecord.sentCodes.append(message.code);
    }

    // Chooses the answer by message code. Codes without a case are recorded as received but get no
    // answer.
    void answer(const WireMessage& message)
    {
        if (fConfig.script == Script::Silent)
            return;
        switch (message.code) {
        case 45: {
            // The extra message is queued ahead of the 45 and goes out in the same batch. This
            // login reply is not an accepted login: loginAccepted stays false.
            if (fConfig.script == Script::LoginBefore45) {
                WireMessage login;
                login.code = 50;
                login.intParam = 1;
                login.stringParam = fConfig.sid;
                reply(login);
            } else if (fConfig.script == Script::UnknownBefore45) {
                WireMessage unknown;
                unknown.code = 120;
                reply(unknown);
            }
            WireMessage open;
            open.code = 45;
            reply(open);
            break;
        }
        case 50: {
            if (fConfig.script == Script::NoAnswerToLogin)
                break;
            // Both strings must match exactly. RefuseLogin turns down even the right pair.
            const bool right = fConfig.script != Script::RefuseLogin && message.stringParam == fConfig.user &&
                               message.stringParam2 == fConfig.password;
            WireMessage login;
            login.code = 50;
            // 1 accepts and 2 refuses; a refusal carries no session id, secret or user record.
            login.intParam = right ? 1 : 2;
            if (right) {
                login.stringParam = fConfig.sid;
                login.stringParam2 = fConfig.secret;
                login.data = fConfig.userRecord;
            }
            reply(login);
            fRecord.loginAccepted = right;
            if (right) {
                for (const WireMessage& m : std::as_const(fConfig.afterLogin))
                    reply(m);
                // Arms the flood for later turns. The present turn already holds the login reply,
                // and sendTurn() floods only when nothing else is queued.
                fFloodTurnsLeft = fConfig.floodTurns;
            }
            break;
        }
        case 100: {
            WireMessage list;
            list.code = 100;
            // Asks the owner, not this session's copy of the configuration, so that a document
            // changed in mid-connection is the one sent.
            list.data = fOwner.bookList();
            reply(list);
            break;
        }
        case 510: {
            WireMessage content;
            content.code = 500;
            content.data = fOwner.bookContent();
            reply(content);
            break;
        }
        default:
            break;
        }
    }

    // Sends exactly one turn: answers first, then pushed frames, or else a share of the flood, or
    // else "nothing".
    bool sendTurn()
    {
        // Pushed frames are ready-made bytes that do not pass through reply(), so their codes are
        // not added to sentCodes. The same holds for flood messages.
        for (const QByteArray& pushed : fOwner.takePushed(fIndex))
            fOut.append(pushed);
        // A turn with real content does not use up a flood turn. With 3 messages per turn for 2
        // turns, the numbers run 1 to 3 and then 4 to 6.
        if (fFloodTurnsLeft > 0 && fOut.isEmpty()) {
            --fFloodTurnsLeft;
            for (int i = 0; i < fConfig.floodPerTurn; ++i) {
                WireMessage m;
                m.code = fConfig.floodCode;
                m.intParam = ++fFloodCount;
                m.stringParam = QStringLiteral("flood-%1").arg(fFloodCount);
                fOut.append(frame(m, fConfig.binaryEnvelope));
            }
        }
        QByteArray turn;
        if (fOut.isEmpty()) {
            turn = int32LE(TurnNothing);
        } else {
            // Each frame follows its int64 length, and a zero length ends the batch. Frames of 200
            // and 50 bytes make 4 + 8 + 200 + 8 + 50 + 8 = 278 bytes.
            turn = int32LE(TurnBatch);
            for (const QByteArray& m : std::as_const(fOut)) {
                turn += int64LE(m.size());
                turn += m;
            }
            turn += int64LE(0);
        }
        fOut.clear();
        if (!fTls->writeBytes(turn, kWriteMs)) {
            fRecord.viewerClosed = true;
            return false;
        }
        return true;
    }

    TestAbServer& fOwner;
    PlainStream fPlain;
    // Null until the handshake has succeeded. Declared after fPlain, so it is destroyed first.
    std::unique_ptr<TlsStream> fTls;
    const qsizetype fIndex;
    const Config fConfig;
    AbConnectionRecord fRecord;
    QList<QByteArray> fOut;
    int fFloodTurnsLeft = 0;
    qint64 fFloodCount = 0;
    bool fHangUp = false;
};

TestAbServer::TestAbServer()
{
    // Made once here, so a server works without setCertificate() and shows the same certificate on
    // each connection until it is replaced.
    fConfig.certificate = PeerCertificate::generate("xvm test address-book server");
}

TestAbServer::~TestAbServer()
{
    // The workers use this object's mutex and records, so they have to be stopped before the
    // members are destroyed.
    stop();
}

bool TestAbServer::listen(const QByteArray& address, quint16 port)
{
    return fListener.listen(address, port);
}

void TestAbServer::start()
{
    fThreads.start();
    // Each accepted socket gets its own worker, so a session that stalls on purpose does not keep
    // others from being accepted.
    fThreads.acceptOn(fListener, [this](int fd) { fThreads.spawn([this, fd] { serve(fd); }); });
}

void TestAbServer::stop()
{
    fThreads.stop();
}

void TestAbServer::serve(int fd)
{
    ++fOpen;
    Config config;
    qsizetype index = 0;
    {
        // Configuration, index and newest mark are taken under one lock, so two connections
        // arriving together cannot share an index.
        std::lock_guard<std::mutex> lock(fMutex);
        config = fConfig;
        index = fRecords.size();
        fRecords.append(AbConnectionRecord());
        fNewest = index;
        // Frames pushed before this connection arrived are dropped; a push has to come after the
        // connection it is meant for.
        fPushed.clear();
    }
    // Runs outside the lock, because the session calls publish() and takePushed(), which lock the
    // same non-recursive mutex.
    Session session(*this, fd, index, std::move(config));
    session.run();
    --fOpen;
}

void TestAbServer::publish(qsizetype index, const AbConnectionRecord& record)
{
    std::lock_guard<std::mutex> lock(fMutex);
    // After clearRecords() a session still running can hold an index past the end; its record is
    // then dropped.
    if (index >= 0 && index < fRecords.size())
        fRecords[index] = record;
}

QList<QByteArray> TestAbServer::takePushed(qsizetype index)
{
    std::lock_guard<std::mutex> lock(fMutex);
    QList<QByteArray> frames;
    // An older connection gets nothing and leaves the queue as it is for the newest one.
    if (index != fNewest)
        return frames;
    while (!fPushed.empty()) {
        frames.append(fPushed.front());
        fPushed.pop_front();
    }
    return frames;
}

// ---- settings

void TestAbServer::setScript(Script script)
{
    // Like the other setters, this changes the owner's configuration only; a running session keeps
    // the copy made in serve().
    std::lock_guard<std::mutex> lock(fMutex);
    fConfig.script = script;
}

void TestAbServer::setVersion(qint32 version)
{
    std::lock_guard<std::mutex> lock(fMutex);
    fConfig.version = version;
}

void TestAbServer::setReplyLength(qint64 length)
{
    std::lock_guard<std::mutex> lock(fMutex);
    fConfig.replyLength = length;
}

void TestAbServer::setReplyPadding(qint64 length)
{
    std::lock_guard<std::mutex> lock(fMutex);
    fConfig.replyPadding = length;
}

void TestAbServer::setAccount(const QString& user, const QString& password)
{
    std::lock_guard<std::mutex> lock(fMutex);
    fConfig.user = user;
    fConfig.password = password;
}

void TestAbServer::setSession(const QString& sid, const QString& transportSecret)
{
    std::lock_guard<std::mutex> lock(fMutex);
    fConfig.sid = sid;
    fConfig.secret = transportSecret;
}

void TestAbServer::setUserRecord(const QByteArray& xml)
{
    std::lock_guard<std::mutex> lock(fMutex);
    fConfig.userRecord = xml;
}

void TestAbServer::setCertificate(const PeerCertificate& certificate)
{
    std::lock_guard<std::mutex> lock(fMutex);
    fConfig.certificate = certificate;
}

PeerCertificate TestAbServer::certificate() const
{
    std::lock_guard<std::mutex> lock(fMutex);
    return fConfig.certificate;
}

void TestAbServer::setBookList(const QByteArray& xml)
{
    std::lock_guard<std::mutex> lock(fMutex);
    fConfig.bookList = xml;
}

void TestAbServer::setBookContent(const QByteArray& xml)
{
    std::lock_guard<std::mutex> lock(fMutex);
    fConfig.bookContent = xml;
}

QByteArray TestAbServer::bookList() const
{
    std::lock_guard<std::mutex> lock(fMutex);
    return fConfig.bookList;
}

QByteArray TestAbServer::bookContent() const
{
    std::lock_guard<std::mutex> lock(fMutex);
    return fConfig.bookContent;
}

void TestAbServer::setAfterLogin(const QList<WireMessage>& messages)
{
    std::lock_guard<std::mutex> lock(fMutex);
    fConfig.afterLogin = messages;
}

void TestAbServer::setBinaryEnvelope(bool on)
{
    std::lock_guard<std::mutex> lock(fMutex);
    fConfig.binaryEnvelope = on;
}

void TestAbServer::setFloodAfterLogin(qint32 code, int perTurn, int turns)
{
    std::lock_guard<std::mutex> lock(fMutex);
    fConfig.floodCode = code;
    fConfig.floodPerTurn = perTurn;
    fConfig.floodTurns = turns;
}

// ---- acting

void TestAbServer::push(const WireMessage& message)
{
    bool binary = false;
    {
        // The lock ends with this block because pushRaw() takes it again, and locking a std::mutex
        // twice on one thread is not allowed.
        std::lock_guard<std::mutex> lock(fMutex);
        binary = fConfig.binaryEnvelope;
    }
    pushRaw(frame(message, binary));
}

void TestAbServer::pushRaw(const QByteArray& frameBytes)
{
    std::lock_guard<std::mutex> lock(fMutex);
    fPushed.push_back(frameBytes);
}

void TestAbServer::dropConnections()
{
    // Stopping also ends the accept loop, so it is set up again. The listener is not touched, so
    // the port stays the same.
    fThreads.stop();
    fThreads.start();
    fThreads.acceptOn(fListener, [this](int fd) { fThreads.spawn([this, fd] { serve(fd); }); });
}

// ---- observations

QList<AbConnectionRecord> TestAbServer::connections() const
{
    std::lock_guard<std::mutex> lock(fMutex);
    return fRecords;
}

int TestAbServer::connectionCount() const
{
    std::lock_guard<std::mutex> lock(fMutex);
    // Counts records since the last clearRecords(), finished connections included, unlike
    // openConnections().
    return int(fRecords.size());
}

void TestAbServer::clearRecords()
{
    std::lock_guard<std::mutex> lock(fMutex);
    fRecords.clear();
    // Matches no index, so a connection still open gets no more pushed frames; pushing works again
    // with the next connection.
    fNewest = -1;
}

QByteArray TestAbServer::frame(const WireMessage& message, bool binaryEnvelope)
{
    const QByteArray xml = message.toXml();
    if (!binaryEnvelope)
        return xml;
    // The binary envelope: a uint32 tag, the document behind its int64
    // length, and an attachment behind its own (none here).
    QByteArray bytes;
    char tag[4];
    qToLittleEndian<quint32>(70910, tag);
    bytes.append(tag, 4);
    // A document of 100 bytes becomes 4 + 8 + 100 + 8 = 120 bytes.
    bytes += int64LE(xml.size());
    bytes += xml;
    bytes += int64LE(0);
    return bytes;
}

QByteArray TestAbServer::versionMessage(qint32 version)
{
    WireMessage message;
    message.code = 1;
    // Only the version element follows the argument; the attribute and the kind are the same for
    // every version.
    message.data = QStringLiteral("<?xml version='1.0'?>\n<r_version version=\"70910\">\n <version>%1</version>\n"
                                  " <kind>7</kind>\n</r_version>\n")
                       .arg(version)
                       .toUtf8();
    return message.toXml();
}

} // namespace xvmpeer
