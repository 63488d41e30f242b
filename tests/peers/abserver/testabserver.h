#pragma once

// The test address-book server, on loopback only, written on the peers' own
// sockets and OpenSSL calls (peerlib), never on the viewer's network code.
// For every connection it reads the viewer's version message (a
// little-endian 64-bit length, then the message in its XML form), answers
// with its own, sends its start word, runs the TLS server side of the batch
// transport with a certificate made at test time (replaceable between
// connections), takes strict turns with the viewer and answers the
// address-book server protocol: 45, the login 50 (with a user name and
// password it was given), the book list 100 and the content requests 510.
// It records every message it received, and scripts make it misbehave as a
// faulty or hostile server could.

#include "peercrypto.h"
#include "peerio.h"
#include "peerthreads.h"
#include "peerwire.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <deque>
#include <mutex>

namespace xvmpeer {

// What the server saw of one connection.
struct AbConnectionRecord
{
    QByteArray versionMessage;   // the viewer's version message as it arrived
    qint32 versionKind = -1;     // "kind" of the version record inside it
    qint32 viewerVersion = 0;    // "version" of that record
    bool tlsDone = false;
    qint32 tlsProtocolNumber = 0;
    QList<WireMessage> received; // the viewer's messages, oldest first
    QList<qint32> sentCodes;     // codes of the server's messages, oldest first
    bool loginAccepted = false;
    bool viewerClosed = false;   // turn 30, or the connection ended from the viewer's side
    QString error;               // the first thing that did not make sense
    bool finished = false;
};

class TestAbServer
{
public:
    enum class Script {
        Honest,              // answers as an address-book server does
        RefuseLogin,         // refuses every login (int_param 2)
        ReplyLength,         // announces the version reply's length given by setReplyLength and sends nothing more
        CloseInHandshake,    // closes the connection during the TLS handshake
        StallInHandshake,    // sends its start word and never answers the TLS handshake
        Silent,              // completes TLS, answers every turn with "nothing"
        LoginBefore45,       // sends an accepted login reply before the answer to 45
        UnknownBefore45,     // sends message 120 before the answer to 45
        NoAnswerToLogin,     // answers 45, never the login
        DropAfterLogin       // accepts a login, then hangs up once the viewer's next message (the sign-in taken) arrives
    };

    TestAbServer();
    ~TestAbServer();
    TestAbServer(const TestAbServer&) = delete;
    TestAbServer& operator=(const TestAbServer&) = delete;

    bool listen(const QByteArray& address = "127.0.0.1", quint16 port = 0);
    quint16 port() const { return fListener.port(); }
    void start();
    void stop();

    // ---- settings (each connection takes them as it reaches them)
    void setScript(Script script);
    void setVersion(qint32 version);
    void setReplyLength(qint64 length);
    // The version reply padded with blanks after its document to this many
    // bytes (0: not padded).
    void setReplyPadding(qint64 length);
    void setAccount(const QString& user, const QString& password);
    void setSession(const QString& sid, const QString& transportSecret);
    // The user record of the login reply; empty: none is sent.
    void setUserRecord(const QByteArray& xml);
    void setCertificate(const PeerCertificate& certificate);
    PeerCertificate certificate() const;
    // The book list document of message 100 and the content document of
    // message 500 (answering 510). Connections already open answer with the
    // documents set when the request arrives, as a server whose books change.
    void setBookList(const QByteArray& xml);
    void setBookContent(const QByteArray& xml);
    // Messages sent right after an accepted login reply, in the same turn.
    void setAfterLogin(const QList<WireMessage>& messages);
    // Sends these messages in the binary envelope instead of the XML form.
    void setBinaryEnvelope(bool on);
    // From the turn after an accepted login on: `perTurn` messages of
    // `code` (140 with request numbers counting up from 1) in each of the
    // next `turns` turns.
    void setFloodAfterLogin(qint32 code, int perTurn, int turns);

    // ---- acting on the open connection
    // Queued for the server's next turn on the newest connection.
    void push(const WireMessage& message);
    void pushRaw(const QByteArray& frame);
    // Closes every open connection at once.
    void dropConnections();

    // ---- observations
    QList<AbConnectionRecord> connections() const;
    int connectionCount() const;
    int openConnections() const { return fOpen; }
    void clearRecords();

    // Message frames as the server writes them.
    static QByteArray frame(const WireMessage& message, bool binaryEnvelope);
    // The version message document of a server of that version.
    static QByteArray versionMessage(qint32 version);

private:
    struct Config
    {
        Script script = Script::Honest;
        qint32 version = 70910;
        qint64 replyLength = 0;
        qint64 replyPadding = 0;
        QString user;
        QString password;
        QString sid = QStringLiteral("sid-1");
        QString secret;
        QByteArray userRecord;
        PeerCertificate certificate;
        QByteArray bookList;
        QByteArray bookContent;
        QList<WireMessage> afterLogin;
        bool binaryEnvelope = false;
        qint32 floodCode = 0;
        int floodPerTurn = 0;
        int floodTurns = 0;
    };
    class Session;

    void serve(int fd);
    void publish(qsizetype index, const AbConnectionRecord& record);
    // The pushed frames, when `index` is the newest connection.
    QList<QByteArray> takePushed(qsizetype index);
    QByteArray bookList() const;
    QByteArray bookContent() const;

    Listener fListener;
    PeerThreads fThreads;
    std::atomic<int> fOpen{0};
    mutable std::mutex fMutex;
    Config fConfig;
    QList<AbConnectionRecord> fRecords;
    // Frames for the newest connection's next turn.
    std::deque<QByteArray> fPushed;
    qsizetype fNewest = -1;
};

} // namespace xvmpeer
