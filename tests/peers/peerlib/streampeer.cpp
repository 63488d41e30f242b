/*
 * Serves one connection with two threads. The main thread accepts or takes over the descriptor,
 * creates the stream, starts the writer and then becomes the reader. Callers' blocks are packed at
 * once and pass through a queue to the writer, which also sends keep-alives when idle. The reader
 * unpacks blocks, splits them into messages and stores, observes or echoes them, the echo going
 * back through the same queue. One mutex guards the queue, the non-atomic settings and the
 * results, and one condition variable wakes both loops.
 */
#include "streampeer.h"

#include "peercrypto.h"

namespace xvmpeer {

namespace {
// A block read that stalls this long mid-way ends the connection.
constexpr int kBodyTimeoutMs = 30000;
} // namespace

StreamPeer::StreamPeer() = default;

StreamPeer::~StreamPeer()
{
    fStop = true;
    fWake.notify_all();
    {
        // Aborting the stream releases a thread that is blocked in socket I/O; without it the
        // joins below could wait for the viewer.
        std::lock_guard lock(fMutex);
        if (fStream)
            fStream->abort();
    }
    // The main thread goes first because it is the one that assigns fWriterThread.
    if (fMainThread.joinable())
        fMainThread.join();
    if (fWriterThread.joinable())
        fWriterThread.join();
}

bool StreamPeer::listen(const QByteArray& address, quint16 port)
{
    return fListener.listen(address, port);
}

void StreamPeer::start()
{
    fMainThread = std::thread([this] {
        const int fd = fListener.acceptFd(-1, &fStop);
        // Only one connection is served, so the listener closes whether or not the accept
        // succeeded.
        fListener.close();
        if (fd < 0) {
            fClosed = true;
            return;
        }
        runConnection(fd);
    });
}

void StreamPeer::serve(int fd)
{
    fMainThread = std::thread([this, fd] { runConnection(fd); });
}

void StreamPeer::runConnection(int fd)
{
    {
        std::lock_guard lock(fMutex);
        fStream = std::make_unique<PlainStream>(fd);
    }
    // The destructor sets fStop before it looks for a stream. If it found none, the flag is
    // already visible here; otherwise it aborted the stream itself.
    if (fStop) // destroyed before the connection came
        fStream->abort();
    // Started only after fStream is set, since both loops use the pointer without locking.
    fWriterThread = std::thread([this] { writerLoop(); });
    fConnected = true;
    readerLoop();
}

void StreamPeer::setPacking(Packing packing)
{
    std::lock_guard lock(fMutex);
    fPacking = packing;
}

void StreamPeer::setSendKey(const QByteArray& key)
{
    std::lock_guard lock(fMutex);
    fSendKey = key;
}

void StreamPeer::setReceiveKeys(const QList<QByteArray>& keys)
{
    std::lock_guard lock(fMutex);
    fReceiveKeys = keys;
}

void StreamPeer::setReading(bool on)
{
    fReading = on;
    fWake.notify_all();
}

void StreamPeer::setObserver(std::function<void(const PeerMessage&)> observer)
{
    std::lock_guard lock(fMutex);
    fObserver = std::move(observer);
}

QByteArray StreamPeer::packNow(const QByteArray& batch)
{
    // Packing happens at the call, so a later change of key or packing leaves blocks already
    // queued as they are.
    std::lock_guard lock(fMutex);
    return frameBlock(packBlockBody(batch, fPacking, fSendKey));
}

void StreamPeer::send(qint32 code, const QByteArray& payload)
{
    enqueue({packNow(encodeMessage(code, payload))});
}

void StreamPeer::sendBatch(const QList<PeerMessage>& messages)
{
    enqueue({packNow(encodeBatch(messages))});
}

void StreamPeer::sendRaw(const QByteArray& bytes)
{
    enqueue({bytes});
}

void StreamPeer::closeAfterQueued()
{
    // A marker without bytes: it keeps its place in the queue but adds nothing to pendingBytes().
    enqueue({QByteArray(), true});
}

void StreamPeer::finishSending()
{
    enqueue({QByteArray(), false, true});
}

void StreamPeer::closeNow()
{
    std::lock_guard lock(fMutex);
    if (fStream)
        fStream->abort();
    fClosed = true;
}

void StreamPeer::enqueue(Item item)
{
    {
        std::lock_guard lock(fMutex);
        fQueuedBytes += item.bytes.size();
        fQueue.push_back(std::move(item));
    }
    fWake.notify_all();
}

qint64 StreamPeer::pendingBytes() const
{
    std::lock_guard lock(fMutex);
    return fQueuedBytes;
}

QList<PeerMessage> StreamPeer::takeReceived()
{
    std::lock_guard lock(fMutex);
    QList<PeerMessage> out;
    out.swap(fReceived);
    return out;
}

int StreamPeer::receivedCount() const
{
    std::lock_guard lock(fMutex);
    return int(fReceived.size());
}

QString StreamPeer::protocolError() const
{
    std::lock_guard lock(fMutex);
    return fError;
}

void StreamPeer::fail(const QString& why)
{
    std::lock_guard lock(fMutex);
    // The first error is kept, as later ones may merely follow from it.
    if (fError.isEmpty())
        fError = why;
}

void StreamPeer::writerLoop()
{
    qint64 lastWrite = steadyMs();
    while (!fStop) {
        Item item;
        bool keepAliveDue = false;
        {
            std::unique_lock lock(fMutex);
            const int ka = fKeepAliveMs;
            const auto idle = [&] { return fStop || !fQueue.empty(); };
            if (ka > 0) {
                // With an interval of 2000 and the last write 1970 ms ago, this waits 30 ms. The
                // cap of 50 lets a changed interval, which notifies nobody, take effect soon, and
                // bounds the delay if a notification comes just before the wait.
                const qint64 wait = std::max<qint64>(0, lastWrite + ka - steadyMs());
                fWake.wait_for(lock, std::chrono::milliseconds(std::min<qint64>(wait, 50)), idle);
            } else {
                fWake.wait_for(lock, std::chrono::milliseconds(50), idle);
            }
            if (fStop)
                break;
            if (!fQueue.empty()) {
                item = std::move(fQueue.front());
                fQueue.pop_front();
            } else {
                const int now = fKeepAliveMs;
                // Reached only with an empty queue; every successful write restarts the idle time,
                // so busy connections get no keep-alives.
                keepAliveDue = now > 0 && steadyMs() - lastWrite >= now;
                if (!keepAliveDue)
                    continue;
            }
        }
        if (item.close) {
            fStream->abort();
            fClosed = true;
            break;
        }
        if (item.finishSending) {
            // A keep-alive after the shutdown would fail and mark the connection closed. The loop
            // goes on, so a close marker queued later still works.
            fKeepAliveMs = 0;
            fStream->shutdownWrite();
            continue;
        }
        const QByteArray bytes = keepAliveDue ? keepAlive() : item.bytes;
        // Written without the mutex, so that callers can go on queueing while the socket is
        // blocked.
        const bool ok = fStream->writeBytes(bytes, -1);
        if (!keepAliveDue) {
            std::lock_guard lock(fMutex);
            // Subtracted only after the write returns, so pendingBytes() includes the block in
            // progress.
            fQueuedBytes -= item.bytes.size();
        }
        if (!ok) {
            fClosed = true;
            break;
        }
        fBytesWritten += bytes.size();
        lastWrite = steadyMs();
    }
}

void StreamPeer::readerLoop()
{
    BatchSplitter splitter;
    // Reused from block to block.
    QByteArray body, plain, batch;
    while (!fStop) {
        if (!fReading) {
            std::unique_lock lock(fMutex);
            fWake.wait_for(lock, std::chrono::milliseconds(20), [this] { return fStop || fReading; });
            continue;
        }
        // A short wait, so that fStop and setReading(false) are noticed between blocks even when
        // the viewer sends nothing.
        if (!fStream->waitReadable(50)) {
            if (fStream->peerClosed())
                break;
            continue;
        }
        qint64 n = 0;
        if (!fStream->readInt64BE(n, kBodyTimeoutMs))
            break;
        if (n <= 0) {
            ++fKeepAlives;
            continue;
        }
        // Checked before the resize, so that a bad prefix cannot demand a huge buffer.
        if (n > kMaxBlockBytes) {
            fail(QStringLiteral("block of %1 bytes").arg(n));
            break;
        }
        body.resize(qsizetype(n));
        if (!fStream->readExact(body.data(), size_t(n), kBodyTimeoutMs))
            break;
        Packing packing;
        QList<QByteArray> keys;
        std::function<void(const PeerMessage&)> observer;
        {
            // Copies give the whole block one consistent set of settings, and let the observer run
            // without the mutex, so it may call send() itself.
            std::lock_guard lock(fMutex);
            packing = fPacking;
            keys = fReceiveKeys;
            observer = fObserver;
        }
        const auto inflate = [&](const QByteArray& packed) {
            return packing == Packing::Zstd ? zstdDecompress(packed, batch) : zlibDecompress(packed, batch);
        };
        int used = -1;
        if (keys.isEmpty()) {
            if (!inflate(body)) {
                fail(QStringLiteral("block does not decompress"));
                break;
            }
        } else {
            for (int i = 0; i < keys.size() && used < 0; ++i) {
                // A key counts only if its result also decompresses; otherwise the next one is
                // tried. With two keys where just the second fits, used becomes 1.
                if (aesBlobDecrypt(keys[i], body, plain) && inflate(plain))
                    used = i;
            }
            if (used < 0) {
                fail(QStringLiteral("block does not decrypt and decompress"));
                break;
            }
        }
        fLastKeyIndex = used;
        ++fBlocks;
        splitter.append(batch);
        // When nobody wants the messages, the splitter gets a null list and only counts them,
        // which spares the payload copies.
        const bool keep = fKeepReceived || fEcho || observer;
        QList<PeerMessage> got;
        qint64 count = 0, bytes = 0;
        if (!splitter.take(keep ? &got : nullptr, &count, &bytes)) {
            fail(QStringLiteral("bad message length in batch"));
            break;
        }
        // A message may span blocks, so a good block can complete none; its bytes wait in the
        // splitter.
        if (count == 0)
            continue;
        // Stored before the counters rise, so a test that waits for messagesReceived() finds the
        // messages already in the list.
        if (fKeepReceived) {
            std::lock_guard lock(fMutex);
            fReceived.append(got);
        }
        fPayloadBytes += bytes;
        fMessages += count;
        if (observer) {
            for (const PeerMessage& m : got)
                observer(m);
        }
        // Messages completed by one block return as one block, packed with the send key.
        // sendBatch() locks the mutex, so it must not be held here.
        if (fEcho)
            sendBatch(got);
    }
    // Every way out of the loop ends here, so connectionClosed() turns true after protocol errors
    // as well.
    fClosed = true;
    fWake.notify_all();
}

} // namespace xvmpeer
