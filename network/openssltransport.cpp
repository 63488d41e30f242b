/*
 * Runs a turn-based message exchange over TLS on a worker thread. run() does the handshake, swaps
 * a protocol number in the order set by fReadsFirst, then loops: pause, close if asked, read the
 * peer's turn, write one own turn. sendMsg and readMsg connect other threads to that loop through
 * two queues, each under its own mutex, and do not touch the socket themselves. A failed step sets
 * fErrorCode and ends the thread; a close request from the peer ends it without an error.
 */
#include "openssltransport.h"

#include "iohandler.h"
#include "tcpsocket.h"
#include "transportlimits.h"

#include "core/globalconst.h"
#include "core/threadpause.h"
#include "core/tickcount.h"

#include <QMutexLocker>
#include <QtEndian>

TOpenSSLMsgTransportThread::TOpenSSLMsgTransportThread(network::TTCPSocket& socket, bool readsFirst,
                                                       const QByteArray& serverCertificate,
                                                       const QByteArray& serverPrivateKey)
    : fSocket(socket),
      fReadsFirst(readsFirst),
      fIncomingMutex(std::make_unique<QRecursiveMutex>()),
      fOutgoingMutex(std::make_unique<QRecursiveMutex>())
{
    if (!serverCertificate.isEmpty())
        fServerCertificate = serverCertificate;
    if (!serverPrivateKey.isEmpty())
        fServerPrivateKey = serverPrivateKey;
}

TOpenSSLMsgTransportThread::~TOpenSSLMsgTransportThread()
{
    // The worker uses this object's members and the socket reference, so it has to end before they
    // go away. The loop looks for the interruption between rounds, so wait() can last as long as a
    // read or write in progress.
    if (isRunning()) {
        requestInterruption();
        quit();
        wait();
    }
}

void TOpenSSLMsgTransportThread::sendMsg(const QByteArray& message)
{
    // A zero length marks the end of a batch on the wire, so an empty message would cut off those
    // queued after it.
    if (message.isEmpty())
        return;
    QMutexLocker lock(fOutgoingMutex.get());
    fOutgoing.append(message);
}

bool TOpenSSLMsgTransportThread::readMsg(QByteArray& message)
{
    QMutexLocker lock(fIncomingMutex.get());
    message.clear();
    if (fIncoming.isEmpty())
        return false;
    message = fIncoming.takeFirst();
    return true;
}

QByteArray TOpenSSLMsgTransportThread::realCertificate()
{
    QMutexLocker lock(fIncomingMutex.get());
    return fPeerCertificate;
}

TOpenSSLMsgTransportThread::TTurnResult
TOpenSSLMsgTransportThread::readTurn(network::TIOHandlerQt& io, const std::function<void(QByteArray&)>& deliver)
{
    int code = 0;
    if (!io.readInt32(code, false))
        return TurnReadFailed;
    if (code == TurnClose)
        return TurnReadClose;
    if (code != TurnBatch)
        return TurnReadNothing; // 20, and codes this side does not know
    const qint64 maxMessage = TTransportLimits::maxMessageSize();
    const qint64 maxBatch = TTransportLimits::maxBatchSize();
    qint64 total = 0;
    for (;;) {
        qint64 length = 0;
        if (!io.readInt64(length, false))
            return TurnReadFailed;
        if (length < 1)
            return TurnReadBatch;
        // Refused before anything is reserved for it.
        if (length > maxMessage || length > maxBatch - total)
            return TurnTooLarge;
        // The check above keeps total at or below maxBatch, so the subtraction there cannot go
        // negative, and a huge length cannot overflow a sum. With a limit of 100 and 70 already
        // read, a length of 40 is refused because only 30 remain.
        total += length;
        QByteArray body;
        if (!io.readData(length, body) || body.size() != length)
            return TurnReadFailed;
        // Messages handed over here stay delivered even if a later one in the same batch fails.
        deliver(body);
    }
}

QByteArray TOpenSSLMsgTransportThread::buildTurn(const QList<QByteArray>& messages)
{
    QByteArray turn;
    char word[8];
    if (messages.isEmpty()) {
        qToLittleEndian<qint32>(TurnNothing, word);
        turn.append(word, 4);
        return turn;
    }
    // Four bytes for the turn code and eight for the closing zero. Messages of 3 and 5 bytes give
    // 12 + 11 + 13 = 36.
    qsizetype size = 4 + 8;
    for (const QByteArray& m : messages)
        size += 8 + m.size();
    turn.reserve(size);
    qToLittleEndian<qint32>(TurnBatch, word);
    turn.append(word, 4);
    for (const QByteArray& m : messages) {
        qToLittleEndian<qint64>(m.size(), word);
        turn.append(word, 8);
        turn.append(m);
    }
    qToLittleEndian<qint64>(0, word);
    turn.append(word, 8);
    return turn;
}

void TOpenSSLMsgTransportThread::run()
{
    fSocket.setServerCertQt(fServerCertificate);
    fSocket.setServerPrivateKeyQt(fServerPrivateKey);
    if (!fSocket.doHandshake()) {
        fErrorCode = ErrorHandshake;
        return;
    }
    {
        QMutexLocker lock(fIncomingMutex.get());
        fPeerCertificate = fSocket.peerCertPemQt();
    }

    int number = 0;
    const bool opened = fReadsFirst
                            ? fSocket.readInt32(number, false) && fSocket.writeInt32(GlobalConst::XmlDocVersion, false)
                            : fSocket.writeInt32(GlobalConst::XmlDocVersion, false) && fSocket.readInt32(number, false);
    if (!opened) {
        fErrorCode = ErrorIO;
        return;
    }

    qint64 lastBatch = TTickCount::getTickCount();
    fInitialized = true;
    const auto deliver = [this](QByteArray& body) {
        QMutexLocker lock(fIncomingMutex.get());
        fIncoming.append(std::move(body));
    };

    bool firstRound = true;
    while (!isInterruptionRequested()) {
        if (!fSocket.connected())
            return;

        // Slow down while the peer sends no batches. A stop cuts the pause
        // short.
        const qint64 idle = TTickCount::getTickCount() - lastBatch;
        // The pause is 10 ms at first, 310 ms once idle exceeds 1000 ms and 610 ms once it exceeds
        // 2000 ms. Only a received batch resets the idle time; sending does not.
        int pause = RoundPauseMs;
        if (idle > SlowAfterMs)
            pause += SlowDownMs;
        if (idle > SlowerAfterMs)
            pause += SlowDownMs;
        if (!ThreadPause::sleep(pause))
            return;

        if (fCloseRequested) {
            if (!fSocket.writeInt32(TurnClose, false)) {
                fErrorCode = ErrorIO;
                return;
            }
            for (int waited = 0; waited < CloseWaitMs && fSocket.connected(); waited += ClosePollMs)
                msleep(ClosePollMs);
            if (fSocket.connected())
                fSocket.close();
            return;
        }

        // The side that writes first has no peer turn to read in its first round. Reading anyway
        // would leave both sides waiting for each other.
        if (fReadsFirst || !firstRound) {
            switch (readTurn(fSocket, deliver)) {
            case TurnReadBatch:
                lastBatch = TTickCount::getTickCount();
                break;
            case TurnReadNothing:
                break;
            case TurnReadClose:
                requestInterruption();
                return;
            case TurnReadFailed:
            case TurnTooLarge:
                fErrorCode = ErrorIO;
                return;
            }
        }
        firstRound = false;

        QList<QByteArray> outgoing;
        {
            QMutexLocker lock(fOutgoingMutex.get());
            // Swapping takes the whole queue at once and frees the lock before the write, so a
            // slow network does not block sendMsg.
            outgoing.swap(fOutgoing);
        }
        if (!fSocket.writeData(buildTurn(outgoing))) {
            fErrorCode = ErrorIO;
            return;
        }
    }
}
