#pragma once

// The other side of the TLS batch transport. By default it is the TLS server
// that reads first in every round, as a Host or an address-book server is
// for the viewer: it reads the viewer's protocol number, answers with its
// own, then answers every turn of the viewer with exactly one turn.
// Tests can replace a turn by raw bytes, flood an unterminated batch, ask
// the viewer to close, stall, or break the handshake.

#include "peercrypto.h"
#include "peerio.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace xvmpeer {

class TlsBatchPeer
{
public:
    enum class Handshake {
        Tls,       // a proper TLS server
        Garbage,   // answers the client hello with bytes that are not TLS
        CloseAtOnce // closes the connection as soon as it is accepted
    };

    TlsBatchPeer();
    ~TlsBatchPeer();
    TlsBatchPeer(const TlsBatchPeer&) = delete;
    TlsBatchPeer& operator=(const TlsBatchPeer&) = delete;

    bool listen(const QByteArray& address = "127.0.0.1", quint16 port = 0);
    quint16 port() const { return fListener.port(); }
    void setHandshake(Handshake mode) { fHandshakeMode = mode; }
    enum class Role {
        ReadsFirstServer, // TLS server that reads first (a Host for the viewer)
        WritesFirstClient // TLS client that writes first
    };
    // Accepts one connection in the background and serves it in `role`.
    void start(Role role = Role::ReadsFirstServer);
    // Connects to `port` as TLS client that writes first (the viewer's
    // transport then plays the reads-first server).
    void startClient(quint16 port);
    // Serves an already accepted descriptor as reads-first TLS server.
    void serveAccepted(int fd);

    // The certificate this peer presents (generated at construction).
    const PeerCertificate& certificate() const { return fCert; }
    QByteArray peerCertificatePem() const;

    bool handshakeDone() const { return fHandshakeDone; }
    // The number the viewer sent in the opening exchange; 0 before.
    qint32 receivedProtocolNumber() const { return fReceivedNumber; }
    void setProtocolNumber(qint32 n) { fProtocolNumber = n; }

    // Queued for this peer's next own turn (all queued messages go at once).
    void sendMsg(const QByteArray& message);
    // The next own turn is these bytes instead of a proper turn; with
    // thenClose the connection is closed right after them.
    void sendRawTurn(const QByteArray& bytes, bool thenClose = false);
    // The next own turn starts a batch (code 10) and then sends messages of
    // `messageSize` bytes without ever terminating it.
    void floodUnterminatedBatch(int messageSize);
    // The next own turn is a close request (code 30); afterwards the peer
    // waits for the viewer to close.
    void requestClose() { fCloseNext = true; }
    // true: stop answering (the connection stays open, nothing is read).
    void setPaused(bool on) { fPaused = on; }
    // Queues every received message for the next own turn.
    void setEcho(bool on) { fEcho = on; }
    void closeNow();

    QList<QByteArray> takeReceived();
    int receivedCount() const;
    // Turn codes the viewer sent, oldest first.
    QList<qint32> turnCodes() const;
    int turnsSent() const { return fTurnsSent; }
    // The viewer sent code 30.
    bool closeRequestReceived() const { return fCloseRequestReceived; }
    // The connection has ended (closed by either side, or failed).
    bool finished() const { return fFinished; }
    // Bytes this peer wrote after the handshake.
    qint64 bytesWritten() const { return fBytesWritten; }
    QString error() const;

private:
    void serve(int fd, bool server);
    void rounds(bool readsFirst);
    bool readTurn();
    bool sendTurn();
    bool write(const QByteArray& bytes);
    void fail(const QString& why);

    PeerCertificate fCert;
    Listener fListener;
    std::thread fThread;
    std::atomic<bool> fStop{false};
    std::atomic<Handshake> fHandshakeMode{Handshake::Tls};

    mutable std::mutex fMutex;
    std::unique_ptr<ByteStream> fStream;
    int fRawFd = -1; // before the TLS stream exists
    QByteArray fPeerCertPem;
    std::deque<QByteArray> fOutgoing;
    std::deque<std::pair<QByteArray, bool>> fRawTurns;
    QList<QByteArray> fReceived;
    QList<qint32> fTurnCodes;
    QString fError;

    std::atomic<bool> fHandshakeDone{false};
    std::atomic<qint32> fReceivedNumber{0};
    std::atomic<qint32> fProtocolNumber{70910};
    std::atomic<int> fFloodSize{0};
    std::atomic<bool> fCloseNext{false};
    std::atomic<bool> fPaused{false};
    std::atomic<bool> fEcho{false};
    std::atomic<bool> fCloseRequestReceived{false};
    std::atomic<bool> fFinished{false};
    std::atomic<int> fTurnsSent{0};
    std::atomic<qint64> fBytesWritten{0};
};

} // namespace xvmpeer
