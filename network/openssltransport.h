#pragma once

#include <QByteArray>
#include <QList>
#include <QRecursiveMutex>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace network {
class TIOHandlerQt;
class TTCPSocket;
} // namespace network

// The TLS batch transport: one thread that performs the TLS handshake on a
// connected socket, exchanges a protocol number with the peer and then takes
// turns with it. In each turn a side sends a batch of messages, a note that
// it has nothing to send, or a close request; every turn is answered by
// exactly one turn. The owner never touches the socket while the transport
// runs: it queues with sendMsg and takes with readMsg.
//
// Wire format inside TLS, every integer little-endian:
//   protocol number  int32 70910, once from each side
//   turn 10          a batch: int64 length (> 0) and that many bytes per
//                    message, then int64 0 (any length below 1 ends it)
//   turn 20          nothing to send
//   turn 30          close request
class TOpenSSLMsgTransportThread : public QThread
{
    Q_OBJECT

public:
    // fErrorCode values.
    enum { ErrorNone = 0, ErrorIO = 10, ErrorHandshake = 20 };
    enum TTurnCode { TurnBatch = 10, TurnNothing = 20, TurnClose = 30 };

    static constexpr int RoundPauseMs = 10;
    static constexpr int SlowDownMs = 300;
    static constexpr int SlowAfterMs = 1000;
    static constexpr int SlowerAfterMs = 2000;
    static constexpr int ClosePollMs = 50;
    static constexpr int CloseWaitMs = 2000;

    // readsFirst: this side reads the peer's turn before sending its own in
    // every round. A certificate and key are needed only for the server
    // side of the handshake.
    TOpenSSLMsgTransportThread(network::TTCPSocket& socket, bool readsFirst, const QByteArray& serverCertificate,
                               const QByteArray& serverPrivateKey);
    ~TOpenSSLMsgTransportThread() override;

    // Queues a message for the next own turn; an empty one is ignored.
    void sendMsg(const QByteArray& message);
    // Takes the oldest received message; false, with `message` empty, when
    // there is none.
    bool readMsg(QByteArray& message);
    // PEM of the peer's certificate; empty until the handshake has completed.
    QByteArray realCertificate();

    enum TTurnResult { TurnReadBatch, TurnReadNothing, TurnReadClose, TurnReadFailed, TurnTooLarge };
    // Reads one turn of the peer; each message of a batch goes to `deliver`
    // as soon as it has been read. A message above
    // TTransportLimits::maxMessageSize(), or a batch whose messages add up to
    // more than TTransportLimits::maxBatchSize(), is refused before its bytes
    // are read.
    static TTurnResult readTurn(network::TIOHandlerQt& io, const std::function<void(QByteArray&)>& deliver);
    // The bytes of one own turn carrying `messages` (turn 20 when empty).
    static QByteArray buildTurn(const QList<QByteArray>& messages);

    network::TTCPSocket& fSocket;
    const bool fReadsFirst;
    std::atomic<bool> fInitialized{false};
    std::atomic<bool> fCloseRequested{false};
    QByteArray fServerCertificate;
    QByteArray fServerPrivateKey;
    QByteArray fPeerCertificate; // under fIncomingMutex
    std::unique_ptr<QRecursiveMutex> fIncomingMutex;
    std::unique_ptr<QRecursiveMutex> fOutgoingMutex;
    QList<QByteArray> fIncoming;
    QList<QByteArray> fOutgoing;
    std::atomic<int> fErrorCode{ErrorNone};

protected:
    void run() override;
};
