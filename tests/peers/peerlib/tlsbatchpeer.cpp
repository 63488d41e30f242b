/*
 * Plays one end of a turn-based TLS connection on a background thread, while the test thread
 * queues messages and reads results. The thread gets a descriptor by accepting, connecting or
 * being handed one, performs the handshake, swaps protocol numbers and then alternates between
 * reading a turn and sending one until the stream ends. Queues, received data and the error text
 * are shared under one mutex, and simple switches and counters are atomics. One object serves one
 * connection: a second start would assign over a joinable thread, which terminates the program.
 */
#include "tlsbatchpeer.h"

#include "streamframing.h"

#include <limits>

#include <sys/socket.h>
#include <unistd.h>

namespace xvmpeer {

namespace {
constexpr int kHandshakeTimeoutMs = 15000;
constexpr int kBodyTimeoutMs = 30000;
constexpr int kCloseWaitMs = 10000;
} // namespace

TlsBatchPeer::TlsBatchPeer() : fCert(PeerCertificate::generate()) {}

TlsBatchPeer::~TlsBatchPeer()
{
    // The flag goes up before the connection is cut, so a thread that has not yet published its
    // descriptor still sees the stop. The join comes last because the thread uses this object's
    // members.
    fStop = true;
    closeNow();
    if (fThread.joinable())
        fThread.join();
}

bool TlsBatchPeer::listen(const QByteArray& address, quint16 port)
{
    return fListener.listen(address, port);
}

void TlsBatchPeer::start(Role role)
{
    fThread = std::thread([this, role] {
        const int fd = fListener.acceptFd(-1, &fStop);
        fListener.close();
        if (fd < 0) {
            fFinished = true;
            return;
        }
        serve(fd, role == Role::ReadsFirstServer);
    });
}

void TlsBatchPeer::startClient(quint16 port)
{
    fThread = std::thread([this, port] {
        const int fd = connectTcp("127.0.0.1", port, kHandshakeTimeoutMs);
        if (fd < 0) {
            fail(QStringLiteral("cannot connect"));
            fFinished = true;
            return;
        }
        serve(fd, false);
    });
}

void TlsBatchPeer::serveAccepted(int fd)
{
    fThread = std::thread([this, fd] { serve(fd, true); });
}

// Leaves fStop alone: the serving loop ends because its next read or write fails. Before the TLS
// stream exists only the raw descriptor can be shut down, which makes a running handshake fail.
void TlsBatchPeer::closeNow()
{
    std::lock_guard lock(fMutex);
    if (fStream)
        fStream->abort();
    else if (fRawFd >= 0)
        ::shutdown(fRawFd, SHUT_RDWR);
}

void TlsBatchPeer::serve(int fd, bool server)
{
    // Read once here, so the mode has to be set before the connection arrives.
    const Handshake mode = fHandshakeMode;
    if (mode == Handshake::CloseAtOnce) {
        ::close(fd);
        fFinished = true;
        return;
    }
    if (mode == Handshake::Garbage) {
        PlainStream plain(fd);
        // Waits for the other side's first bytes, so the plain-text reply arrives as the answer to
        // its hello.
        plain.waitReadable(kHandshakeTimeoutMs);
        plain.writeBytes("HTTP/1.0 400 Not TLS\r\n\r\n", 1000);
        plain.shutdownWrite();
        fFinished = true;
        return;
    }
    {
        std::lock_guard lock(fMutex);
        fRawFd = fd;
    }
    // closeNow() may have run before fRawFd was set and found nothing to cut, so the stop is
    // checked again after publishing it.
    if (fStop)
        ::shutdown(fd, SHUT_RDWR);
    QString why;
    std::unique_ptr<TlsStream> tls = server ? TlsStream::acceptServer(fd, fCert, kHandshakeTimeoutMs, &why)
                                            : TlsStream::connectClient(fd, kHandshakeTimeoutMs, &why);
    {
        // The descriptor and the stream change places under one lock, so closeNow() sees one or
        // the other and never a stale descriptor beside a live stream.
        std::lock_guard lock(fMutex);
        fRawFd = -1;
        if (tls) {
            fPeerCertPem = tls->peerCertificatePem();
            fStream = std::move(tls);
        }
    }
    if (!fStream) {
        // The reason is stored before fFinished is set, so a test that sees finished() can already
        // read error().
        fail(why);
        fFinished = true;
        return;
    }
    if (fStop)
        fStream->abort();
    fHandshakeDone = true;

    // Opening exchange: the side that reads first reads the number first.
    const bool readsFirst = server;
    qint32 number = 0;
    bool ok = true;
    // The two ends must take opposite branches, or both would wait for a number. The default 70910
    // travels as the bytes FE 14 01 00.
    if (readsFirst) {
        ok = fStream->readInt32LE(number, -1) && write(int32LE(fProtocolNumber));
    } else {
        ok = write(int32LE(fProtocolNumber)) && fStream->readInt32LE(number, -1);
    }
    if (!ok) {
        fail(QStringLiteral("opening exchange failed"));
    } else {
        fReceivedNumber = number;
        rounds(readsFirst);
    }
    fFinished = true;
}

void TlsBatchPeer::rounds(bool readsFirst)
{
    // Only the side that writes first skips the read, and only in its first round: it sends,
    // reads, sends, while the other side reads, sends, reads.
    bool first = true;
    while (!fStop) {
        if (readsFirst || !first) {
            if (!readTurn())
                return;
        }
        first = false;
        // The pause takes hold between reading a turn and answering it, so the other side is left
        // waiting for its answer.
        while (fPaused && !fStop)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (fStop || !sendTurn())
            return;
    }
}

bool TlsBatchPeer::readTurn()
{
    qint32 code = 0;
    if (!fStream->readInt32LE(code, -1))
        return false; // closed
    {
        std::lock_guard lock(fMutex);
        fTurnCodes.append(code);
    }
    if (code == 30) {
        fCloseRequestReceived = true;
        fStream->abort();
        return false;
    }
    if (code != 10)
        return true;
    const QString why = fStream->readBatch(kMaxMessageBytes, std::numeric_limits<qsizetype>::max(), kBodyTimeoutMs,
                                           [this](QByteArray& body) {
                                               // The echo is queued in the same locked step that
                                               // makes the message visible, and goes out with the
                                               // normal batch that follows.
                                               std::lock_guard lock(fMutex);
                                               if (fEcho)
                                                   fOutgoing.push_back(body);
                                               fReceived.append(body);
                                               return QString();
                                           });
    if (why.isEmpty())
        return true;
    fail(why);
    // A batch that failed leaves the stream mid-message: nothing more is
    // read from it.
    fStream->abort();
    return false;
}

bool TlsBatchPeer::sendTurn()
{
    // Order of precedence: close request, raw turn, flood, then the normal turn. Queued messages
    // stay queued while a raw turn goes out in their place.
    if (fCloseNext) {
        if (!write(int32LE(30)))
            return false;
        // The viewer closes after a close request; wait for that.
        char c;
        while (fStream->readExact(&c, 1, kCloseWaitMs)) {
        }
        fStream->abort();
        return false;
    }
    QByteArray raw;
    bool haveRaw = false;
    bool closeAfterRaw = false;
    QList<QByteArray> batch;
    {
        std::lock_guard lock(fMutex);
        if (!fRawTurns.empty()) {
            raw = fRawTurns.front().first;
            closeAfterRaw = fRawTurns.front().second;
            fRawTurns.pop_front();
            haveRaw = true;
        } else {
            for (const QByteArray& m : fOutgoing)
                batch.append(m);
            fOutgoing.clear();
        }
    }
    if (haveRaw) {
        ++fTurnsSent;
        const bool ok = write(raw);
        if (ok && closeAfterRaw) {
            fStream->abort();
            return false;
        }
        return ok;
    }
    if (const int size = fFloodSize; size > 0) {
        ++fTurnsSent;
        if (!write(int32LE(10)))
            return false;
        // Each write is one complete length-prefixed message, but the closing zero length never
        // follows, so the reader stays inside the batch until a write fails or the peer stops.
        const QByteArray one = int64LE(size) + QByteArray(size, 'f');
        while (!fStop && write(one)) {
        }
        return false;
    }
    // With nothing queued the turn is the bare code 20. A single "ping" takes 24 bytes: code 10 in
    // 4, length 4 in 8, the text in 4 and the zero length in 8.
    QByteArray turn;
    if (batch.isEmpty()) {
        turn = int32LE(20);
    } else {
        turn = int32LE(10);
        for (const QByteArray& m : batch)
            turn += int64LE(m.size()) + m;
        turn += int64LE(0);
    }
    ++fTurnsSent;
    return write(turn);
}

bool TlsBatchPeer::write(const QByteArray& bytes)
{
    if (!fStream->writeBytes(bytes, -1))
        return false;
    fBytesWritten += bytes.size();
    return true;
}

void TlsBatchPeer::sendMsg(const QByteArray& message)
{
    std::lock_guard lock(fMutex);
    fOutgoing.push_back(message);
}

void TlsBatchPeer::sendRawTurn(const QByteArray& bytes, bool thenClose)
{
    std::lock_guard lock(fMutex);
    fRawTurns.emplace_back(bytes, thenClose);
}

void TlsBatchPeer::floodUnterminatedBatch(int messageSize)
{
    fFloodSize = messageSize;
}

QByteArray TlsBatchPeer::peerCertificatePem() const
{
    std::lock_guard lock(fMutex);
    return fPeerCertPem;
}

QList<QByteArray> TlsBatchPeer::takeReceived()
{
    std::lock_guard lock(fMutex);
    QList<QByteArray> out;
    out.swap(fReceived);
    return out;
}

int TlsBatchPeer::receivedCount() const
{
    std::lock_guard lock(fMutex);
    return int(fReceived.size());
}

QList<qint32> TlsBatchPeer::turnCodes() const
{
    std::lock_guard lock(fMutex);
    return fTurnCodes;
}

QString TlsBatchPeer::error() const
{
    std::lock_guard lock(fMutex);
    return fError;
}

void TlsBatchPeer::fail(const QString& why)
{
    std::lock_guard lock(fMutex);
    // Keeps the first reason, since later failures are often only its consequences.
    if (fError.isEmpty())
        fError = why;
}

} // namespace xvmpeer
