#include "msgtransport.h"

#include "iohandler.h"
#include "transportlimits.h"

#include "core/compression.h"
#include "core/encryption.h"
#include "core/tickcount.h"

#include <QMutexLocker>
#include <QScopeGuard>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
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
    if (fBatches.empty() || fTickets.back() != 0 || fBatches.back().size() + need > fLimit) {
        QByteArray next;
        if (!fSpare.empty()) {
            next.swap(fSpare.back());
            fSpare.pop_back();
        }
        if (next.capacity() < need)
            next.reserve(need);
        fBatches.push_back(std::move(next));
        fTickets.push_back(0);
    }
    TMsgBlockCodec::appendMessage(fBatches.back(), code, payload);
    fBytes += need;
}

void TMsgOutputQueue::appendPrepared(quint64 ticket)
{
    fBatches.emplace_back();
    fTickets.push_back(ticket);
}

bool TMsgOutputQueue::take(QByteArray& batch, quint64* ticket)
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
    if (ticket)
        *ticket = fTickets.front();
    fTickets.pop_front();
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

quint64 TMsgTransportThread::prepare(int code, const QByteArray& payload)
{
    if (isInterruptionRequested() || !isRunning())
        return 0;
    QMutexLocker lock(&fThreadsMutex);
    return fOutputThread ? fOutputThread->prepare(code, payload) : 0;
}

void TMsgTransportThread::sendPrepared(quint64 ticket)
{
    if (isInterruptionRequested() || !isRunning())
        return;
    QMutexLocker lock(&fThreadsMutex);
    if (fOutputThread)
        fOutputThread->sendPrepared(ticket);
}

void TMsgTransportThread::dropPrepared(quint64 ticket)
{
    QMutexLocker lock(&fThreadsMutex);
    if (fOutputThread)
        fOutputThread->dropPrepared(ticket);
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

// The messages prepared ahead: each one's batch, and its blocks once the
// sealers have packed and sealed its pieces.
struct TMsgTransportThread::TOutputDataThread::TPreparedSet
{
    struct TMessage
    {
        QByteArray batch;               // the message with its header, as send() queues it
        uint32_t keyHandle = 0;         // the key its blocks are sealed under
        std::vector<QByteArray> blocks; // in order, each with its length in front
        int pending = 0;                // pieces with the sealers
        bool handedOut = false;         // its pieces went to the sealers
        bool failed = false;            // a piece did not pack or seal
        bool dropped = false;           // forgotten while pieces were with the sealers
    };

    std::mutex mutex;
    std::condition_variable sealed; // a piece came back from a sealer
    std::map<quint64, TMessage> messages;
    std::deque<quint64> waiting; // not handed to the sealers yet
    quint64 lastTicket = 0;
};

TMsgTransportThread::TOutputDataThread::TOutputDataThread(network::TIOHandlerQt& handler, TIOSynchronizer& sync,
                                                          uint32_t keyHandle, bool useZstd)
    : fHandler(handler), fSync(sync), fKeyHandle(keyHandle), fUseZstd(useZstd),
      fPrepared(std::make_unique<TPreparedSet>())
{
}

TMsgTransportThread::TOutputDataThread::~TOutputDataThread() = default;

quint64 TMsgTransportThread::TOutputDataThread::prepare(int code, const QByteArray& payload)
{
    if (isFinished() || isInterruptionRequested())
        return 0;
    QByteArray batch;
    batch.reserve(kHeaderBytes + payload.size());
    TMsgBlockCodec::appendMessage(batch, code, payload);
    quint64 ticket = 0;
    {
        std::lock_guard lock(fPrepared->mutex);
        const auto waits = [](const auto& entry) { return !entry.second.dropped; };
        if (std::count_if(fPrepared->messages.begin(), fPrepared->messages.end(), waits) >= MaxPrepared)
            return 0;
        ticket = ++fPrepared->lastTicket;
        fPrepared->messages[ticket].batch = std::move(batch);
        fPrepared->waiting.push_back(ticket);
    }
    QMutexLocker lock(&fQueueMutex);
    if (fWakeUp.available() == 0)
        fWakeUp.release();
    return ticket;
}

void TMsgTransportThread::TOutputDataThread::sendPrepared(quint64 ticket)
{
    if (isFinished() || isInterruptionRequested())
        return;
    QMutexLocker lock(&fQueueMutex);
    fQueue.appendPrepared(ticket);
    if (fWakeUp.available() == 0)
        fWakeUp.release();
}

void TMsgTransportThread::TOutputDataThread::dropPrepared(quint64 ticket)
{
    std::lock_guard lock(fPrepared->mutex);
    const auto it = fPrepared->messages.find(ticket);
    if (it == fPrepared->messages.end())
        return;
    if (it->second.pending > 0) {
        // The sealer that brings the last piece back lets it go.
        it->second.dropped = true;
        return;
    }
    std::erase(fPrepared->waiting, ticket);
    fPrepared->messages.erase(it);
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

bool TMsgTransportThread::TOutputDataThread::takeBatch(QByteArray& batch, quint64& ticket)
{
    QMutexLocker lock(&fQueueMutex);
    return fQueue.take(batch, &ticket);
}

namespace {

// A batch longer than this (one long message, such as a file block) is cut
// into blocks of this size, so that its compression, encryption, writing and
// the peer's decoding overlap.
constexpr qsizetype kMaxPieceBytes = 128 * 1024;

// The size of the next piece of a batch with `rest` bytes left.
qsizetype pieceBytes(qsizetype rest)
{
    return rest <= kMaxPieceBytes + kMaxPieceBytes / 2 ? rest : kMaxPieceBytes;
}

// Largest buffer a step of the writer keeps for the next block; the memory
// of a block that one long message made is not kept.
constexpr qsizetype kKeepBytes = 4 * TMsgTransportThread::MaxBatchBytes;

void dropIfLarge(QByteArray& buffer)
{
    if (buffer.capacity() > kKeepBytes)
        buffer = QByteArray();
}

// A block, or a keep-alive, on its way through the writer's steps. A piece
// of a long message, or a prepared message, comes to the sealers unpacked,
// as `plain` (the whole batch, whose memory it shares) from `plainAt` for
// `plainSize` bytes, and is packed there into `bytes` (`bulk`: as a piece of
// a long message). The pieces of a prepared message (`ticket`) stay with it
// once sealed (`parked`) instead of going on to the sender.
struct TBlock
{
    QByteArray bytes;
    QByteArray plain;
    qsizetype plainAt = 0;
    qsizetype plainSize = 0;
    uint32_t keyHandle = 0;
    bool keepAlive = false;
    bool useZstd = false;
    bool bulk = false;
    quint64 seq = 0; // the order in which the block goes out
    quint64 ticket = 0;
    size_t piece = 0;
    bool parked = false;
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
        while (fIn.pop(block) && fWork(block) && (!fOut || block.parked || fOut->push(block))) {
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
    // Whichever way the writer ends (a sealer's failure also stops it in the
    // middle of a prepared message), a block that did not seal is its error;
    // asked once the steps declared below have stopped.
    const auto reportCrypto = qScopeGuard([&] {
        if (cryptoFailed)
            fErrorCode = ErrorCrypto;
    });
    TPreparedSet& prepared = *fPrepared;
    // A sealed piece of a prepared message stays with the message.
    const auto park = [&prepared](TBlock& block, bool ok) {
        {
            std::lock_guard lock(prepared.mutex);
            const auto it = prepared.messages.find(block.ticket);
            if (it != prepared.messages.end()) {
                TPreparedSet::TMessage& message = it->second;
                if (ok)
                    message.blocks[block.piece] = std::move(block.bytes);
                else
                    message.failed = true;
                if (--message.pending == 0 && message.dropped)
                    prepared.messages.erase(it);
            }
        }
        prepared.sealed.notify_all();
        block.parked = true;
        return true;
    };
    const auto seal = [&cryptoFailed, &park](TBlock& block, QByteArray& work) {
        if (block.keepAlive)
            return true;
        if (!block.plain.isNull()) {
            const QByteArray piece = QByteArray::fromRawData(block.plain.constData() + block.plainAt, block.plainSize);
            const bool packed =
                TMsgBlockCodec::packBatch(piece, block.useZstd, block.bytes, block.bulk) == TMsgBlockCodec::CodingOk;
            block.plain = QByteArray();
            if (!packed)
                return block.ticket != 0 ? park(block, false) : false;
        }
        const TMsgBlockCodec::TCodingResult result = TMsgBlockCodec::sealBlock(block.bytes, block.keyHandle, work);
        dropIfLarge(work);
        // A prepared message that does not seal goes the ordinary way when
        // it is sent, and fails there.
        if (block.ticket != 0)
            return park(block, result == TMsgBlockCodec::CodingOk);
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
        return false;
    };

    // A block sealed ahead: written here with nothing on its way, else after
    // the blocks that are.
    const auto handOverSealed = [&](TBlock& block) {
        if (inFlight.load(std::memory_order_acquire) == 0)
            return write(block);
        inFlight.fetch_add(1, std::memory_order_relaxed);
        block.seq = nextSeq++;
        return toSender.push(block);
    };

    TBlock block;
    // One batch the ordinary way. A batch longer than a piece (one long
    // message) goes out in pieces, one block each: the receiver appends
    // every block to one buffer, so a message may span blocks. The pieces
    // are compressed and encrypted by the sealers side by side, and each is
    // written as soon as it and the ones before it are done, while the peer
    // decodes the ones before.
    const auto sendBatch = [&](const QByteArray& batch) {
        qsizetype at = 0;
        do {
            const qsizetype take = pieceBytes(batch.size() - at);
            block.keepAlive = false;
            block.keyHandle = fKeyHandle;
            block.useZstd = fUseZstd;
            if (take == batch.size()) {
                if (TMsgBlockCodec::packBatch(batch, fUseZstd, block.bytes) != TMsgBlockCodec::CodingOk)
                    return false;
            } else {
                // The piece keeps the batch's memory alive until it is
                // packed; the queue does not reuse memory that is shared.
                block.plain = batch;
                block.plainAt = at;
                block.plainSize = take;
                block.bulk = true;
            }
            if (!handOver(block))
                return false;
            at += take;
            if (isInterruptionRequested())
                return false;
        } while (at < batch.size());
        return true;
    };

    // Hands the pieces of the messages prepared since to the sealers, under
    // the key of this moment.
    const auto handOutPrepared = [&] {
        for (;;) {
            quint64 ticket = 0;
            QByteArray batch;
            uint32_t key = 0;
            std::vector<qsizetype> cuts;
            {
                std::lock_guard lock(prepared.mutex);
                if (prepared.waiting.empty())
                    return true;
                ticket = prepared.waiting.front();
                prepared.waiting.pop_front();
                const auto it = prepared.messages.find(ticket);
                if (it == prepared.messages.end())
                    continue;
                TPreparedSet::TMessage& message = it->second;
                batch = message.batch;
                for (qsizetype at = 0; at < batch.size(); at += pieceBytes(batch.size() - at))
                    cuts.push_back(at);
                message.keyHandle = key = fKeyHandle;
                message.blocks.assign(cuts.size(), QByteArray());
                message.pending = int(cuts.size());
                message.handedOut = true;
            }
            for (size_t i = 0; i < cuts.size(); ++i) {
                TBlock piece;
                piece.plain = batch;
                piece.plainAt = cuts[i];
                piece.plainSize = (i + 1 < cuts.size() ? cuts[i + 1] : batch.size()) - cuts[i];
                piece.bulk = cuts.size() > 1;
                piece.keyHandle = key;
                piece.useZstd = fUseZstd;
                piece.ticket = ticket;
                piece.piece = i;
                if (!toSealer.push(piece))
                    return false;
            }
        }
    };

    // A prepared message at its place in the order: its sealed blocks go
    // out; one not handed to the sealers yet, one that did not seal or one
    // sealed under a key that has changed since goes the ordinary way.
    const auto sendPreparedAt = [&](quint64 ticket) {
        std::unique_lock lock(prepared.mutex);
        auto it = prepared.messages.find(ticket);
        if (it == prepared.messages.end() || it->second.dropped)
            return true;
        if (!it->second.handedOut) {
            const QByteArray batch = std::move(it->second.batch);
            std::erase(prepared.waiting, ticket);
            prepared.messages.erase(it);
            lock.unlock();
            return sendBatch(batch);
        }
        while (it->second.pending > 0) {
            if (isInterruptionRequested() || toSealer.closed())
                return false;
            prepared.sealed.wait_for(lock, std::chrono::milliseconds(WriterRoundMs));
            it = prepared.messages.find(ticket);
            if (it == prepared.messages.end())
                return true;
        }
        TPreparedSet::TMessage message = std::move(it->second);
        prepared.messages.erase(it);
        lock.unlock();
        if (message.failed || message.keyHandle != fKeyHandle)
            return sendBatch(message.batch);
        for (QByteArray& bytes : message.blocks) {
            TBlock sealed;
            sealed.bytes = std::move(bytes);
            if (!handOverSealed(sealed))
                return false;
        }
        return true;
    };

    QByteArray batch;
    int rounds = 0;
    while (fHandler.connected()) {
        fWakeUp.tryAcquire(1, WriterRoundMs);
        if (isInterruptionRequested() || toSealer.closed())
            return;
        if (rounds < KeepAliveRounds) {
            ++rounds;
        } else {
            block.keepAlive = true;
            if (!handOver(block))
                return;
            rounds = 0;
        }
        if (!handOutPrepared())
            return;
        quint64 ticket = 0;
        while (takeBatch(batch, ticket)) {
            if (!(ticket != 0 ? sendPreparedAt(ticket) : sendBatch(batch)))
                return;
            rounds = 0;
            // Messages prepared meanwhile are sealed while the queue is
            // worked through.
            if (!handOutPrepared())
                return;
        }
    }
}
