#include "msgtransport.h"

#include "iohandler.h"
#include "transportlimits.h"

#include "core/compression.h"
#include "core/encryption.h"
#include "core/tickcount.h"

#include <QMutexLocker>
#include <QtEndian>

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>

namespace {

constexpr int kHeaderBytes = 12; // int32 code + int64 length
constexpr int kZstdLevel = 3;
constexpr int kZlibLevel = -1;
constexpr int kZlibBulkLevel = 0;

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
    return scanHeaders();
}

bool TMsgInputBuffer::append(QByteArray& batch)
{
    if (fFailed || fHead != fData.size())
        return append(std::as_const(batch));
    fData.swap(batch);
    batch.resize(0);
    fHead = 0;
    fScan = 0;
    return scanHeaders();
}

bool TMsgInputBuffer::scanHeaders()
{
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
    const qsizetype start = fHead + kHeaderBytes;
    fHead = start + qsizetype(length);
    const bool last = fHead == fData.size();
    if (last && start <= length) {
        // The last message buffered, and most of the buffer: the buffer's
        // memory becomes the payload (dropping bytes at the front only moves
        // its start).
        payload = std::move(fData);
        payload.remove(0, start);
    } else {
        payload = fData.mid(start, qsizetype(length));
    }
    if (!last)
        return true;
    fData = QByteArray();
    fHead = 0;
    fScan = 0;
    return true;
}

// --- TMsgOutputQueue ---

void TMsgOutputQueue::append(int code, const QByteArray& payload)
{
    const qsizetype need = kHeaderBytes + payload.size();
    if (fBatches.empty() || fBatches.back().size() + need > fLimit) {
        QByteArray next;
        if (!fSpare.empty()) {
            next.swap(fSpare.back());
            fSpare.pop_back();
        }
        if (next.capacity() < need)
            next.reserve(need);
        fBatches.push_back(std::move(next));
    }
    TMsgBlockCodec::appendMessage(fBatches.back(), code, payload);
    fBytes += need;
}

bool TMsgOutputQueue::take(QByteArray& batch)
{
    if (fBatches.empty())
        return false;
    // Memory of a batch that one long message made is not kept.
    constexpr size_t kSpareBatches = 4;
    if (batch.capacity() > 0 && batch.capacity() <= 2 * fLimit && batch.isDetached() &&
        fSpare.size() < kSpareBatches) {
        batch.resize(0);
        fSpare.push_back(std::move(batch));
    }
    batch = std::move(fBatches.front());
    fBatches.pop_front();
    fBytes -= batch.size();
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
    QByteArray work;
    return decodeBlock(data, keyHandle, useZstd, work);
}

TMsgBlockCodec::TCodingResult TMsgBlockCodec::decodeBlock(QByteArray& data, uint32_t keyHandle, bool useZstd,
                                                          QByteArray& work)
{
    if (keyHandle != 0 && !TMyEncryptionQt::decryptData(keyHandle, data, work))
        return CryptoFailed;
    // The packed bytes are in `work` after a decryption, else in `data`; the
    // batch goes into the other one.
    const QByteArray& packed = keyHandle != 0 ? work : data;
    QByteArray& batch = keyHandle != 0 ? data : work;
    const bool ok = useZstd ? TZstdCompressionQt::decompressData(packed, batch)
                            : TMyZLibCompressor::gzipDecompress(packed, batch);
    if (!ok)
        return CompressionFailed;
    if (keyHandle == 0)
        data.swap(work);
    return CodingOk;
}

TMsgBlockCodec::TCodingResult TMsgBlockCodec::encodeBlock(const QByteArray& batch, uint32_t keyHandle, bool useZstd,
                                                          QByteArray& body)
{
    QByteArray block, work;
    TCodingResult result = packBatch(batch, useZstd, block);
    if (result == CodingOk)
        result = sealBlock(block, keyHandle, work);
    if (result == CodingOk)
        body = block.sliced(LengthBytes);
    return result;
}

TMsgBlockCodec::TCodingResult TMsgBlockCodec::packBatch(const QByteArray& batch, bool useZstd, QByteArray& packed,
                                                        bool bulk)
{
    if (useZstd)
        return TZstdCompressionQt::compressData(batch, kZstdLevel, packed, LengthBytes) ? CodingOk
                                                                                       : CompressionFailed;
    // zlib costs so much more than this copy that a stream written straight
    // into `packed` would not be worth a zlib interface of our own.
    QByteArray stream;
    if (!TMyZLibCompressor::gzipCompress(batch, stream, bulk ? kZlibBulkLevel : kZlibLevel))
        return CompressionFailed;
    packed.resize(LengthBytes);
    packed.append(stream);
    return CodingOk;
}

TMsgBlockCodec::TCodingResult TMsgBlockCodec::sealBlock(QByteArray& packed, uint32_t keyHandle, QByteArray& work)
{
    if (packed.size() < LengthBytes)
        return CompressionFailed;
    if (keyHandle != 0) {
        if (!TMyEncryptionQt::encryptData(keyHandle, QByteArrayView(packed).sliced(LengthBytes), work, LengthBytes))
            return CryptoFailed;
        packed.swap(work);
    }
    qToBigEndian<qint64>(packed.size() - LengthBytes, packed.data());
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
    reader.fOwner = this;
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
    {
        QMutexLocker lock(&fThreadsMutex);
        fInputThread = nullptr;
        fOutputThread = nullptr;
    }
    // Whoever waits for a message hears that none will come.
    noteArrival();
}

void TMsgTransportThread::noteArrival()
{
    QMutexLocker lock(&fArrivalMutex);
    ++fArrivals;
    fArrival.wakeAll();
}

void TMsgTransportThread::wakeWaiters()
{
    noteArrival();
}

quint64 TMsgTransportThread::arrivals() const
{
    QMutexLocker lock(&fArrivalMutex);
    return fArrivals;
}

bool TMsgTransportThread::waitForArrival(quint64 seen, int ms)
{
    QMutexLocker lock(&fArrivalMutex);
    if (fArrivals == seen && isRunning())
        fArrival.wait(&fArrivalMutex, QDeadlineTimer(ms));
    return fArrivals != seen;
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
    // Kept from block to block: the socket, the decoding and the buffer
    // hand their memory around instead of allocating for every block.
    QByteArray data, work;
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
        switch (TMsgBlockCodec::decodeBlock(data, fKeyHandle, fUseZstd, work)) {
        case TMsgBlockCodec::CryptoFailed:
            fErrorCode = ErrorCrypto;
            return;
        case TMsgBlockCodec::CompressionFailed:
            return;
        case TMsgBlockCodec::CodingOk:
            break;
        }
        {
            QMutexLocker lock(&fBufferMutex);
            if (!fBuffer.append(data)) {
                fErrorCode = ErrorBadMessage;
                return;
            }
        }
        if (fOwner)
            fOwner->noteArrival();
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
    fQueue.append(code, payload);
    if (fWakeUp.available() == 0)
        fWakeUp.release();
}

bool TMsgTransportThread::TOutputDataThread::takeBatch(QByteArray& batch)
{
    QMutexLocker lock(&fQueueMutex);
    return fQueue.take(batch);
}

namespace {

// A batch longer than this (one long message, such as a file block) is cut
// into blocks of this size, so that its compression, encryption, writing and
// the peer's decoding overlap.
constexpr qsizetype kMaxPieceBytes = 128 * 1024;

// Largest buffer a step of the writer keeps for the next block; the memory
// of a block that one long message made is not kept.
constexpr qsizetype kKeepBytes = 4 * TMsgTransportThread::MaxBatchBytes;

void dropIfLarge(QByteArray& buffer)
{
    if (buffer.capacity() > kKeepBytes)
        buffer = QByteArray();
}

// A block, or a keep-alive, on its way through the writer's steps. A piece
// of a long message comes to the sealers unpacked, as `plain` (the whole
// batch, whose memory it shares) from `plainAt` for `plainSize` bytes, and
// is packed there into `bytes`.
struct TBlock
{
    QByteArray bytes;
    QByteArray plain;
    qsizetype plainAt = 0;
    qsizetype plainSize = 0;
    uint32_t keyHandle = 0;
    bool keepAlive = false;
    bool useZstd = false;
    quint64 seq = 0; // the order in which the block goes out
};

// The queue between two steps of the writer, holding at most PipelineDepth
// blocks. The step before waits while it is full and is woken once it is
// half empty, so that the two do not take turns block by block; the step
// after waits while it is empty. Buffers flow back the other way: pop()
// keeps the memory of the block the step after is done with, and push()
// hands it to the step before for its next block. close() ends the waits on
// both sides for good.
//
// An ordered queue, which several threads fill in any order, gives its
// blocks out by their sequence number, each once the one before has gone;
// the block that is due next is always let in, so that a full queue of
// later blocks cannot hold it out.
class TBlockQueue
{
public:
    explicit TBlockQueue(bool ordered = false) : fOrdered(ordered) {}

    bool push(TBlock& block)
    {
        std::unique_lock lock(fMutex);
        ++fPushWaiting;
        fRoom.wait(lock, [&] {
            return fClosed || int(fBlocks.size()) < TMsgTransportThread::PipelineDepth ||
                   (fOrdered && block.seq == fNextSeq);
        });
        --fPushWaiting;
        if (fClosed)
            return false;
        if (fOrdered) {
            auto at = fBlocks.end();
            while (at != fBlocks.begin() && std::prev(at)->seq > block.seq)
                --at;
            fBlocks.insert(at, std::move(block));
        } else {
            fBlocks.push_back(std::move(block));
        }
        block = TBlock();
        if (!fFree.empty()) {
            block.bytes.swap(fFree.back());
            fFree.pop_back();
        }
        if (fPopWaiting > 0)
            fFilled.notify_all();
        return true;
    }

    bool pop(TBlock& block)
    {
        std::unique_lock lock(fMutex);
        ++fPopWaiting;
        fFilled.wait(lock, [this] {
            return fClosed || (!fBlocks.empty() && (!fOrdered || fBlocks.front().seq == fNextSeq));
        });
        --fPopWaiting;
        if (fClosed)
            return false;
        dropIfLarge(block.bytes);
        if (block.bytes.capacity() > 0 && block.bytes.isDetached() && fFree.size() < size_t(kFreeBuffers)) {
            block.bytes.resize(0);
            fFree.push_back(std::move(block.bytes));
        }
        block = std::move(fBlocks.front());
        fBlocks.pop_front();
        ++fNextSeq;
        if (fPushWaiting > 0 && (fOrdered || int(fBlocks.size()) <= TMsgTransportThread::PipelineDepth / 2))
            fRoom.notify_all();
        return true;
    }

    void close()
    {
        {
            std::lock_guard lock(fMutex);
            fClosed = true;
        }
        fRoom.notify_all();
        fFilled.notify_all();
    }

    bool closed()
    {
        std::lock_guard lock(fMutex);
        return fClosed;
    }

private:
    static constexpr int kFreeBuffers = TMsgTransportThread::PipelineDepth + 2;

    const bool fOrdered;
    quint64 fNextSeq = 0; // ordered: the block that goes out next
    std::mutex fMutex;
    std::condition_variable fRoom;
    std::condition_variable fFilled;
    std::deque<TBlock> fBlocks;
    std::vector<QByteArray> fFree;
    int fPushWaiting = 0;
    int fPopWaiting = 0;
    bool fClosed = false;
};

// A step of the writer on a thread of its own: takes blocks from one queue
// until it is closed or `work` fails, and then closes both queues, so that
// the steps before and after it stop as well.
class TWriterStep
{
public:
    using TWork = std::function<bool(TBlock&)>;

    TWriterStep(TBlockQueue& in, TBlockQueue* out, TWork work)
        : fIn(in), fOut(out), fWork(std::move(work)), fThread([this] { run(); })
    {
    }
    ~TWriterStep()
    {
        fIn.close();
        if (fOut)
            fOut->close();
        fThread.join(); // a block in progress ends by itself or by its time-out
    }

private:
    void run()
    {
        TBlock block;
        while (fIn.pop(block) && fWork(block) && (!fOut || fOut->push(block))) {
        }
        fIn.close();
        if (fOut)
            fOut->close();
    }

    TBlockQueue& fIn;
    TBlockQueue* fOut;
    TWork fWork;
    std::thread fThread; // last: starts once the members above exist
};

} // namespace

void TMsgTransportThread::TOutputDataThread::run()
{
    std::atomic<bool> cryptoFailed{false};
    const auto seal = [&cryptoFailed](TBlock& block, QByteArray& work) {
        if (block.keepAlive)
            return true;
        if (!block.plain.isNull()) {
            const QByteArray piece = QByteArray::fromRawData(block.plain.constData() + block.plainAt, block.plainSize);
            const bool packed =
                TMsgBlockCodec::packBatch(piece, block.useZstd, block.bytes, true) == TMsgBlockCodec::CodingOk;
            block.plain = QByteArray();
            if (!packed)
                return false;
        }
        const TMsgBlockCodec::TCodingResult result = TMsgBlockCodec::sealBlock(block.bytes, block.keyHandle, work);
        dropIfLarge(work);
        if (result == TMsgBlockCodec::CryptoFailed)
            cryptoFailed = true;
        return result == TMsgBlockCodec::CodingOk;
    };
    const auto write = [this](TBlock& block) {
        if (block.keepAlive) {
            QMutexLocker lock(&fSync.fWriterMutex);
            return fHandler.writeInt64(0, true);
        }
        return fHandler.writeData(block.bytes);
    };
    // Blocks handed to the later steps and not written yet.
    std::atomic<int> inFlight{0};

    TBlockQueue toSealer;
    TBlockQueue toSender(true);
    // Each step runs beside the others: the writer compresses the next
    // block while sealers encrypt the ones before and the sender writes
    // them out in order. Each block is compressed and encrypted on its own,
    // so the pieces of one long message are compressed (by the sealers) and
    // encrypted side by side.
    std::array<QByteArray, Sealers> sealerWork;
    std::vector<std::unique_ptr<TWriterStep>> sealers;
    for (QByteArray& work : sealerWork)
        sealers.push_back(std::make_unique<TWriterStep>(toSealer, &toSender,
                                                        [&seal, &work](TBlock& block) { return seal(block, work); }));
    TWriterStep sender(toSender, nullptr, [&](TBlock& block) {
        const bool ok = write(block);
        inFlight.fetch_sub(1, std::memory_order_release);
        return ok;
    });
    quint64 nextSeq = 0;

    QByteArray ownWork;
    const auto handOver = [&](TBlock& block) {
        // With nothing on its way, a small block or a keep-alive is sealed
        // and written right here, instead of waiting for two more threads to
        // wake up: a message and its answer take less time.
        if (inFlight.load(std::memory_order_acquire) == 0 && block.plain.isNull() &&
            (block.keepAlive || block.bytes.size() <= MaxBatchBytes / 4)) {
            if (seal(block, ownWork) && write(block))
                return true;
        } else {
            inFlight.fetch_add(1, std::memory_order_relaxed);
            block.seq = nextSeq++;
            if (toSealer.push(block))
                return true;
        }
        if (cryptoFailed)
            fErrorCode = ErrorCrypto;
        return false;
    };

    TBlock block;
    QByteArray batch;
    int rounds = 0;
    while (fHandler.connected()) {
        fWakeUp.tryAcquire(1, WriterRoundMs);
        if (isInterruptionRequested())
            return;
        if (toSealer.closed()) {
            if (cryptoFailed)
                fErrorCode = ErrorCrypto;
            return;
        }
        if (rounds < KeepAliveRounds) {
            ++rounds;
        } else {
            block.keepAlive = true;
            if (!handOver(block))
                return;
            rounds = 0;
        }
        while (takeBatch(batch)) {
            // A batch longer than a piece (one long message) goes out in
            // pieces, one block each: the receiver appends every block to
            // one buffer, so a message may span blocks. The pieces are
            // compressed and encrypted by the sealers side by side, and each
            // is written as soon as it and the ones before it are done, while
            // the peer decodes the ones before.
            qsizetype at = 0;
            do {
                const qsizetype rest = batch.size() - at;
                const qsizetype take = rest <= kMaxPieceBytes + kMaxPieceBytes / 2 ? rest : kMaxPieceBytes;
                block.keepAlive = false;
                block.keyHandle = fKeyHandle;
                block.useZstd = fUseZstd;
                if (take == batch.size()) {
                    if (TMsgBlockCodec::packBatch(batch, fUseZstd, block.bytes) != TMsgBlockCodec::CodingOk)
                        return;
                } else {
                    // The piece keeps the batch's memory alive until it is
                    // packed; the queue does not reuse memory that is shared.
                    block.plain = batch;
                    block.plainAt = at;
                    block.plainSize = take;
                }
                if (!handOver(block))
                    return;
                at += take;
                if (isInterruptionRequested())
                    return;
            } while (at < batch.size());
            rounds = 0;
        }
    }
}
