#include "msgtransport.h"

#include "iohandler.h"
#include "transportlimits.h"

#include "core/compression.h"
#include "core/encryption.h"
#include "core/tickcount.h"

#include <QMutexLocker>
#include <QtEndian>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

constexpr int kHeaderBytes = 12; // int32 code + int64 length
constexpr int kZstdLevel = 3;
constexpr int kZlibLevel = -1;

qint64 messageLength(const char* header)
{
    return qFromLittleEndian<qint64>(header + 4);
}

} // namespace

// --- TIOSynchronizer ---

TIOSynchronizer::TIOSynchronizer() : fSemaphore(0)
{
    fSemaphore.release(2);
}

// --- TMsgInputBuffer ---

bool TMsgInputBuffer::append(const QByteArray& batch)
{
    if (fFailed)
        return false;
    if (fHead == fData.size()) {
        // Everything before has been taken: start over without copying.
        fData = batch;
        fHead = 0;
        fScan = 0;
    } else {
        if (fHead > 0 && fHead >= fData.size() / 2) {
            fData.remove(0, fHead);
            fScan -= fHead;
            fHead = 0;
        }
        fData.append(batch);
    }
    const qint64 maxLength = TTransportLimits::maxMessageSize();
    while (fScan + kHeaderBytes <= fData.size()) {
        const qint64 length = messageLength(fData.constData() + fScan);
        if (length < 0 || length > maxLength) {
            fFailed = true;
            return false;
        }
        fScan += kHeaderBytes + length;
    }
    return true;
}

bool TMsgInputBuffer::take(int& code, QByteArray& payload)
{
    if (fFailed)
        return false;
    const qint64 available = fData.size() - fHead;
    if (available < kHeaderBytes)
        return false;
    const char* header = fData.constData() + fHead;
    const qint64 length = messageLength(header);
    if (length < 0 || length > available - kHeaderBytes)
        return false;
    code = qFromLittleEndian<qint32>(header);
    payload = fData.mid(fHead + kHeaderBytes, qsizetype(length));
    fHead += kHeaderBytes + qsizetype(length);
    if (fHead == fData.size()) {
        fData.clear();
        fHead = 0;
        fScan = 0;
    }
    return true;
}

// --- TMsgBlockCodec ---

TMsgBlockCodec::TReadResult TMsgBlockCodec::readBlock(network::TIOHandlerQt& io, QByteArray& body)
{
    qint64 length = 0;
    if (!io.readInt64(length, true))
        return ReadFailed;
    if (length < 1)
        return KeepAliveRead;
    if (length > TTransportLimits::maxBlockSize())
        return BlockTooLarge;
    if (!io.readData(length, body) || body.size() != length)
        return ReadFailed;
    return BlockRead;
}

TMsgBlockCodec::TCodingResult TMsgBlockCodec::decodeBlock(QByteArray& data, uint32_t keyHandle, bool useZstd)
{
    if (keyHandle != 0 && !TMyEncryptionQt::decryptData(keyHandle, data))
        return CryptoFailed;
    QByteArray batch;
    const bool ok = useZstd ? TZstdCompressionQt::decompressData(data, batch)
                            : TMyZLibCompressor::gzipDecompress(data, batch);
    if (!ok)
        return CompressionFailed;
    data = std::move(batch);
    return CodingOk;
}

TMsgBlockCodec::TCodingResult TMsgBlockCodec::encodeBlock(const QByteArray& batch, uint32_t keyHandle, bool useZstd,
                                                          QByteArray& body, QByteArray& work)
{
    QByteArray& packed = keyHandle != 0 ? work : body;
    if (useZstd) {
        if (!TZstdCompressionQt::compressData(batch, kZstdLevel, packed))
            return CompressionFailed;
    } else if (!TMyZLibCompressor::gzipCompress(batch, packed, kZlibLevel)) {
        return CompressionFailed;
    }
    if (keyHandle != 0 && !TMyEncryptionQt::encryptData(keyHandle, packed, body))
        return CryptoFailed;
    return CodingOk;
}

void TMsgBlockCodec::appendMessage(QByteArray& batch, int code, const QByteArray& payload)
{
    char header[kHeaderBytes];
    qToLittleEndian<qint32>(code, header);
    qToLittleEndian<qint64>(payload.size(), header + 4);
    batch.append(header, kHeaderBytes);
    batch.append(payload);
}

qsizetype TMsgBlockCodec::cutAtMessage(const QByteArray& batch, qsizetype limit)
{
    qsizetype pos = 0;
    while (pos + kHeaderBytes <= batch.size()) {
        const qint64 next = pos + kHeaderBytes + messageLength(batch.constData() + pos);
        if (next > batch.size())
            break;
        if (next > limit && pos > 0)
            break;
        pos = qsizetype(next);
    }
    return pos;
}

// --- TMsgTransportThread ---

TMsgTransportThread::TMsgTransportThread(network::TIOHandlerQt& handler, uint32_t keyHandle)
    : fHandler(handler), fKeyHandle(keyHandle)
{
}

TMsgTransportThread::~TMsgTransportThread()
{
    requestInterruption();
    wait();
}

bool TMsgTransportThread::waitForInit()
{
    while (!fInitialized) {
        if (isInterruptionRequested() || !isRunning())
            break;
        msleep(10);
    }
    return fInitialized;
}

void TMsgTransportThread::send(int code, const QByteArray& payload)
{
    if (isInterruptionRequested() || !isRunning())
        return;
    QMutexLocker lock(&fThreadsMutex);
    if (fOutputThread)
        fOutputThread->enqueue(code, payload);
}

bool TMsgTransportThread::read(int& code, QByteArray& payload)
{
    if (isInterruptionRequested() || !isRunning())
        return false;
    QMutexLocker lock(&fThreadsMutex);
    return fInputThread && fInputThread->takeMessage(code, payload);
}

void TMsgTransportThread::setInputBufferLimit(qint64 bytes)
{
    QMutexLocker lock(&fThreadsMutex);
    fInputBufferLimit = bytes;
    if (fInputThread)
        fInputThread->fInputBufferLimit = bytes;
}

qint64 TMsgTransportThread::bufferedBytes()
{
    QMutexLocker lock(&fThreadsMutex);
    return fInputThread ? fInputThread->bufferedBytes() : 0;
}

void TMsgTransportThread::run()
{
    TIOSynchronizer sync;
    qint64 limit = 0;
    {
        QMutexLocker lock(&fThreadsMutex);
        limit = fInputBufferLimit;
    }
    uint32_t key = fKeyHandle;
    TInputDataThread reader(fHandler, sync, key, fUseZstd, limit);
    TOutputDataThread writer(fHandler, sync, key, fUseZstd);
    {
        QMutexLocker lock(&fThreadsMutex);
        fInputThread = &reader;
        fOutputThread = &writer;
    }
    reader.start();
    writer.start();
    fInitialized = true;

    for (;;) {
        if (isInterruptionRequested() || !fHandler.connected() || !reader.isRunning() || !writer.isRunning() ||
            reader.isInterruptionRequested() || writer.isInterruptionRequested())
            break;
        const uint32_t now = fKeyHandle;
        if (now != key) {
            reader.fKeyHandle = now;
            writer.fKeyHandle = now;
            key = now;
        }
        msleep(PollMs);
    }

    reader.requestInterruption();
    writer.requestInterruption();
    writer.fWakeUp.release(); // do not let it sleep out its round
    reader.wait();
    writer.wait();
    if (reader.fErrorCode != ErrorNone)
        fErrorCode = reader.fErrorCode.load();
    if (writer.fErrorCode != ErrorNone)
        fErrorCode = writer.fErrorCode.load();
    QMutexLocker lock(&fThreadsMutex);
    fInputThread = nullptr;
    fOutputThread = nullptr;
}

// --- Reader ---

TMsgTransportThread::TInputDataThread::TInputDataThread(network::TIOHandlerQt& handler, TIOSynchronizer& sync,
                                                        uint32_t keyHandle, bool useZstd, qint64 inputBufferLimit)
    : fHandler(handler), fSync(sync), fKeyHandle(keyHandle), fUseZstd(useZstd), fInputBufferLimit(inputBufferLimit)
{
}

bool TMsgTransportThread::TInputDataThread::takeMessage(int& code, QByteArray& payload)
{
    QMutexLocker lock(&fBufferMutex);
    return fBuffer.take(code, payload);
}

qint64 TMsgTransportThread::TInputDataThread::bufferedBytes()
{
    QMutexLocker lock(&fBufferMutex);
    return fBuffer.size();
}

void TMsgTransportThread::TInputDataThread::run()
{
    // Silence is measured on the awake clock: time asleep does not count.
    qint64 lastReceived = TTickCount::getAwakeTickCount();
    while (!isInterruptionRequested()) {
        if (!fHandler.connected())
            return;
        const qint64 now = TTickCount::getAwakeTickCount();
        if (now - lastReceived > SilenceTimeoutMs) {
            requestInterruption();
            fErrorCode = ErrorSilence;
            return;
        }
        const qint64 limit = fInputBufferLimit;
        if (limit >= 1 && bufferedBytes() >= limit) {
            // The owner is behind: stop taking bytes off the socket, which
            // holds the peer back; the pause is not silence.
            lastReceived = now;
            msleep(ThrottlePauseMs);
            continue;
        }
        QByteArray data;
        {
            QMutexLocker lock(&fSync.fReaderMutex);
            if (!fHandler.checkForDataOnSource(PollMs))
                continue;
            const TMsgBlockCodec::TReadResult got = TMsgBlockCodec::readBlock(fHandler, data);
            if (got == TMsgBlockCodec::ReadFailed) {
                requestInterruption();
                return;
            }
            lastReceived = TTickCount::getAwakeTickCount();
            if (got == TMsgBlockCodec::KeepAliveRead)
                continue;
            if (got == TMsgBlockCodec::BlockTooLarge) {
                fErrorCode = ErrorBlockTooLarge;
                return;
            }
        }
        switch (TMsgBlockCodec::decodeBlock(data, fKeyHandle, fUseZstd)) {
        case TMsgBlockCodec::CryptoFailed:
            fErrorCode = ErrorCrypto;
            return;
        case TMsgBlockCodec::CompressionFailed:
            return;
        case TMsgBlockCodec::CodingOk:
            break;
        }
        QMutexLocker lock(&fBufferMutex);
        if (!fBuffer.append(data)) {
            fErrorCode = ErrorBadMessage;
            return;
        }
    }
}

// --- Writer ---

TMsgTransportThread::TOutputDataThread::TOutputDataThread(network::TIOHandlerQt& handler, TIOSynchronizer& sync,
                                                          uint32_t keyHandle, bool useZstd)
    : fHandler(handler), fSync(sync), fKeyHandle(keyHandle), fUseZstd(useZstd)
{
}

void TMsgTransportThread::TOutputDataThread::enqueue(int code, const QByteArray& payload)
{
    if (isFinished() || isInterruptionRequested())
        return;
    QMutexLocker lock(&fQueueMutex);
    TMsgBlockCodec::appendMessage(fQueue, code, payload);
    if (fWakeUp.available() == 0)
        fWakeUp.release();
}

QByteArray TMsgTransportThread::TOutputDataThread::takeBatch()
{
    QMutexLocker lock(&fQueueMutex);
    QByteArray batch;
    if (fQueue.size() <= MaxBatchBytes) {
        batch.swap(fQueue);
        fQueue.swap(fSpare);
        return batch;
    }
    const qsizetype cut = TMsgBlockCodec::cutAtMessage(fQueue, MaxBatchBytes);
    batch = fQueue.left(cut);
    fQueue.remove(0, cut);
    return batch;
}

void TMsgTransportThread::TOutputDataThread::recycle(QByteArray& batch)
{
    if (batch.capacity() > RecycleLimit || !batch.isDetached())
        return;
    batch.resize(0);
    QMutexLocker lock(&fQueueMutex);
    if (fSpare.capacity() < batch.capacity())
        fSpare.swap(batch);
}

namespace {

// One step of the writer's pipeline on a thread of its own: while it works
// on one item, the step before it prepares the next. The writer compresses,
// the next step encrypts, the last one writes; each holds one item at a
// time, so the order of blocks and keep-alives stays as handed over.
class TWriterStage
{
public:
    struct TItem
    {
        QByteArray bytes;
        uint32_t keyHandle = 0;
        bool keepAlive = false;
    };
    // Works on one item; false stops the stage for good.
    using TWork = std::function<bool(TItem&)>;

    explicit TWriterStage(TWork work) : fWork(std::move(work)), fThread([this] { run(); }) {}
    ~TWriterStage()
    {
        stop();
        fThread.join(); // an item in progress ends by itself or by its time-out
    }

    // Hands over an item once the previous one is done; in return `item`
    // gets the memory of an earlier item to reuse. False when the stage has
    // failed or stops.
    bool put(TItem& item)
    {
        std::unique_lock lock(fMutex);
        fChanged.wait(lock, [this] { return !fBusy || fFailed || fStop; });
        if (fFailed || fStop)
            return false;
        std::swap(fItem, item);
        fBusy = true;
        fChanged.notify_all();
        return true;
    }
    // Ends the thread after the item in progress; a waiting put() gives up.
    void stop()
    {
        {
            std::lock_guard lock(fMutex);
            fStop = true;
        }
        fChanged.notify_all();
    }
    bool failed()
    {
        std::lock_guard lock(fMutex);
        return fFailed;
    }

private:
    void run()
    {
        std::unique_lock lock(fMutex);
        for (;;) {
            fChanged.wait(lock, [this] { return fBusy || fStop; });
            if (fStop)
                return;
            lock.unlock();
            const bool ok = fWork(fItem); // put() leaves fItem alone while busy
            lock.lock();
            fBusy = false;
            fFailed = !ok;
            fChanged.notify_all();
            if (fFailed)
                return;
        }
    }

    TWork fWork;
    std::mutex fMutex;
    std::condition_variable fChanged;
    TItem fItem;
    bool fBusy = false;
    bool fFailed = false;
    bool fStop = false;
    std::thread fThread; // last: starts once the members above exist
};

} // namespace

void TMsgTransportThread::TOutputDataThread::run()
{
    using TItem = TWriterStage::TItem;
    TWriterStage sender([this](TItem& item) {
        if (item.keepAlive) {
            QMutexLocker lock(&fSync.fWriterMutex);
            return fHandler.writeInt64(0, true);
        }
        return fHandler.writeInt64(item.bytes.size(), true) && fHandler.writeData(item.bytes);
    });
    std::atomic<bool> cryptoFailed{false};
    QByteArray blob;
    TWriterStage encryptor([&](TItem& item) {
        if (!item.keepAlive && item.keyHandle != 0) {
            if (!TMyEncryptionQt::encryptData(item.keyHandle, item.bytes, blob)) {
                cryptoFailed = true;
                return false;
            }
            item.bytes.swap(blob);
            if (blob.capacity() > RecycleLimit)
                blob = QByteArray();
        }
        return sender.put(item);
    });
    // Stops the later steps before they go away, also when one of them waits
    // for the next.
    struct TStopper
    {
        TWriterStage& a;
        TWriterStage& b;
        ~TStopper()
        {
            a.stop();
            b.stop();
        }
    } stopper{encryptor, sender};

    const auto handOver = [&](TItem& item) {
        if (encryptor.put(item))
            return true;
        if (cryptoFailed)
            fErrorCode = ErrorCrypto;
        return false;
    };

    TItem item;
    int rounds = 0;
    while (fHandler.connected()) {
        fWakeUp.tryAcquire(1, WriterRoundMs);
        if (isInterruptionRequested())
            return;
        if (encryptor.failed() || sender.failed()) {
            if (cryptoFailed)
                fErrorCode = ErrorCrypto;
            return;
        }
        if (rounds < KeepAliveRounds) {
            ++rounds;
        } else {
            item.keepAlive = true;
            if (!handOver(item))
                return;
            rounds = 0;
        }
        for (QByteArray batch = takeBatch(); !batch.isEmpty(); batch = takeBatch()) {
            item.keepAlive = false;
            item.keyHandle = fKeyHandle;
            if (TMsgBlockCodec::encodeBlock(batch, 0, fUseZstd, item.bytes) != TMsgBlockCodec::CodingOk)
                return;
            recycle(batch);
            if (!handOver(item))
                return;
            // Memory of a burst is not kept.
            if (item.bytes.capacity() > RecycleLimit)
                item.bytes = QByteArray();
            rounds = 0;
            if (isInterruptionRequested())
                return;
        }
    }
}
