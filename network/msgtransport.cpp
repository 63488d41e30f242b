#include "msgtransport.h"

#include "iohandler.h"
#include "transportlimits.h"

#include "core/compression.h"
#include "core/encryption.h"
#include "core/tickcount.h"

#include <QMutexLocker>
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

// The messages prepared ahead: each one's batch, and its blocks once the
// sealers have packed and sealed its pieces. The owner's calls, the writer
// and the sealers share it under its lock.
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

    // What take() finds at a prepared message's place in the order.
    enum TTaken {
        Gone,     // dropped, or not known
        Unsealed, // not handed to the sealers yet: the message holds its batch
        Sealed,   // back from the sealers: its blocks, or `failed`
        Stopped   // the writer stopped while pieces were with the sealers
    };

    // A message (its batch as send() queues it) to be sealed ahead; its
    // ticket, or 0 when MaxPrepared messages wait already.
    quint64 add(QByteArray batch);
    void drop(quint64 ticket);
    // The pieces of the oldest message not handed to the sealers yet, which
    // are sealed under `key`; false when none waits.
    bool handOut(uint32_t key, bool useZstd, std::vector<TBlock>& pieces);
    // A piece back from a sealer, sealed (`ok`) or not: it stays with its
    // message.
    void park(TBlock& piece, bool ok);
    // Takes the message at its place in the order into `message`, waiting
    // for pieces still with the sealers until `stopped` says so.
    TTaken take(quint64 ticket, TMessage& message, const std::function<bool()>& stopped);

    std::mutex mutex;
    std::condition_variable sealed; // a piece came back from a sealer
    std::map<quint64, TMessage> messages;
    std::deque<quint64> waiting; // not handed to the sealers yet
    quint64 lastTicket = 0;
};

quint64 TMsgTransportThread::TOutputDataThread::TPreparedSet::add(QByteArray batch)
{
    std::lock_guard lock(mutex);
    const auto waits = [](const auto& entry) { return !entry.second.dropped; };
    if (std::count_if(messages.begin(), messages.end(), waits) >= MaxPrepared)
        return 0;
    const quint64 ticket = ++lastTicket;
    messages[ticket].batch = std::move(batch);
    waiting.push_back(ticket);
    return ticket;
}

void TMsgTransportThread::TOutputDataThread::TPreparedSet::drop(quint64 ticket)
{
    std::lock_guard lock(mutex);
    const auto it = messages.find(ticket);
    if (it == messages.end())
        return;
    if (it->second.pending > 0) {
        // The sealer that brings the last piece back lets it go.
        it->second.dropped = true;
        return;
    }
    std::erase(waiting, ticket);
    messages.erase(it);
}

bool TMsgTransportThread::TOutputDataThread::TPreparedSet::handOut(uint32_t key, bool useZstd,
                                                                   std::vector<TBlock>& pieces)
{
    std::lock_guard lock(mutex);
    for (;;) {
        if (waiting.empty())
            return false;
        const quint64 ticket = waiting.front();
        waiting.pop_front();
        const auto it = messages.find(ticket);
        if (it == messages.end())
            continue;
        TMessage& message = it->second;
        const QByteArray& batch = message.batch;
        const bool bulk = pieceBytes(batch.size()) < batch.size(); // more than one piece
        pieces.clear();
        for (qsizetype at = 0; at < batch.size(); at += pieces.back().plainSize) {
            TBlock& piece = pieces.emplace_back();
            piece.plain = batch;
            piece.plainAt = at;
            piece.plainSize = pieceBytes(batch.size() - at);
            piece.bulk = bulk;
            piece.keyHandle = key;
            piece.useZstd = useZstd;
            piece.ticket = ticket;
            piece.piece = pieces.size() - 1;
        }
        message.keyHandle = key;
        message.blocks.assign(pieces.size(), QByteArray());
        message.pending = int(pieces.size());
        message.handedOut = true;
        return true;
    }
}

void TMsgTransportThread::TOutputDataThread::TPreparedSet::park(TBlock& piece, bool ok)
{
    {
        std::lock_guard lock(mutex);
        const auto it = messages.find(piece.ticket);
        if (it != messages.end()) {
            TMessage& message = it->second;
            if (ok)
                message.blocks[piece.piece] = std::move(piece.bytes);
            else
                message.failed = true;
            if (--message.pending == 0 && message.dropped)
                messages.erase(it);
        }
    }
    sealed.notify_all();
    piece.parked = true;
}

TMsgTransportThread::TOutputDataThread::TPreparedSet::TTaken
TMsgTransportThread::TOutputDataThread::TPreparedSet::take(quint64 ticket, TMessage& message,
                                                           const std::function<bool()>& stopped)
{
    std::unique_lock lock(mutex);
    auto it = messages.find(ticket);
    if (it == messages.end() || it->second.dropped)
        return Gone;
    if (!it->second.handedOut) {
        message.batch = std::move(it->second.batch);
        std::erase(waiting, ticket);
        messages.erase(it);
        return Unsealed;
    }
    while (it->second.pending > 0) {
        if (stopped())
            return Stopped;
        sealed.wait_for(lock, std::chrono::milliseconds(WriterRoundMs));
        it = messages.find(ticket);
        if (it == messages.end())
            return Gone;
    }
    message = std::move(it->second);
    messages.erase(it);
    return Sealed;
}

// One run of the writer, in steps that work side by side: the writer
// itself (run(), on the writer thread) takes the queued batches, compresses
// them and hands each block on; the sealers encrypt the blocks, and
// compress the pieces of long and of prepared messages first; the sender
// writes the blocks out in order. Keep-alives take the same way, so that
// everything goes out in order. Prepared messages are sealed ahead and wait
// in the prepared set until their place in the order comes.
class TMsgTransportThread::TOutputDataThread::TPipeline
{
public:
    explicit TPipeline(TOutputDataThread& writer);

    // The writer's rounds, until the connection closes, the writer is asked
    // to stop or a step fails.
    void run();
    // Stops the sealers and the sender; true when a block did not seal
    // (its encryption failed) on the way.
    bool stop();

private:
    // The writer.
    bool sendBatch(const QByteArray& batch);
    bool handOver(TBlock& block);
    bool handOverSealed(TBlock& block);
    bool handOutPrepared();
    bool sendPreparedAt(quint64 ticket);
    // A sealer's work, and the writer's for a block it seals itself.
    bool seal(TBlock& block, QByteArray& work);
    // The sender's work, and the writer's for a block it writes itself.
    bool write(TBlock& block);

    TOutputDataThread& fWriter;
    TPreparedSet& fPrepared;
    std::atomic<bool> fCryptoFailed{false};
    // Blocks handed to the sealers or the sender and not written yet.
    std::atomic<int> fInFlight{0};
    quint64 fNextSeq = 0; // the order of the next block handed on
    TBlock fBlock;        // the writer's block in the making
    QByteArray fOwnWork;  // scratch for the blocks the writer seals itself
    TBlockQueue fToSealer;
    TBlockQueue fToSender{true};
    std::array<QByteArray, Sealers> fSealerWork;
    // Last: their threads start once everything above exists, and stop
    // before any of it goes.
    std::vector<std::unique_ptr<TWriterStep>> fSealers;
    std::unique_ptr<TWriterStep> fSender;
};

TMsgTransportThread::TOutputDataThread::TPipeline::TPipeline(TOutputDataThread& writer)
    : fWriter(writer), fPrepared(*writer.fPrepared)
{
    // Each block is compressed and encrypted on its own, so the pieces of
    // one long message are compressed (by the sealers) and encrypted side
    // by side, while the writer compresses the next block and the sender
    // writes the ones before.
    for (QByteArray& work : fSealerWork)
        fSealers.push_back(std::make_unique<TWriterStep>(fToSealer, &fToSender,
                                                         [this, &work](TBlock& block) { return seal(block, work); }));
    fSender = std::make_unique<TWriterStep>(fToSender, nullptr, [this](TBlock& block) {
        const bool ok = write(block);
        fInFlight.fetch_sub(1, std::memory_order_release);
        return ok;
    });
}

bool TMsgTransportThread::TOutputDataThread::TPipeline::stop()
{
    fSender.reset();
    fSealers.clear();
    return fCryptoFailed;
}

void TMsgTransportThread::TOutputDataThread::TPipeline::run()
{
    QByteArray batch;
    int rounds = 0;
    while (fWriter.fHandler.connected()) {
        fWriter.fWakeUp.tryAcquire(1, WriterRoundMs);
        if (fWriter.isInterruptionRequested() || fToSealer.closed())
            return;
        if (rounds < KeepAliveRounds) {
            ++rounds;
        } else {
            fBlock.keepAlive = true;
            if (!handOver(fBlock))
                return;
            rounds = 0;
        }
        if (!handOutPrepared())
            return;
        quint64 ticket = 0;
        while (fWriter.takeBatch(batch, ticket)) {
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

// One batch the ordinary way. A batch longer than a piece (one long
// message) goes out in pieces, one block each: the receiver appends every
// block to one buffer, so a message may span blocks. The pieces are
// compressed and encrypted by the sealers side by side, and each is written
// as soon as it and the ones before it are done, while the peer decodes the
// ones before.
bool TMsgTransportThread::TOutputDataThread::TPipeline::sendBatch(const QByteArray& batch)
{
    qsizetype at = 0;
    do {
        const qsizetype take = pieceBytes(batch.size() - at);
        fBlock.keepAlive = false;
        fBlock.keyHandle = fWriter.fKeyHandle;
        fBlock.useZstd = fWriter.fUseZstd;
        if (take == batch.size()) {
            if (TMsgBlockCodec::packBatch(batch, fWriter.fUseZstd, fBlock.bytes) != TMsgBlockCodec::CodingOk)
                return false;
        } else {
            // The piece keeps the batch's memory alive until it is packed;
            // the queue does not reuse memory that is shared.
            fBlock.plain = batch;
            fBlock.plainAt = at;
            fBlock.plainSize = take;
            fBlock.bulk = true;
        }
        if (!handOver(fBlock))
            return false;
        at += take;
        if (fWriter.isInterruptionRequested())
            return false;
    } while (at < batch.size());
    return true;
}

bool TMsgTransportThread::TOutputDataThread::TPipeline::handOver(TBlock& block)
{
    // With nothing on its way, a small block or a keep-alive is sealed and
    // written right here, instead of waiting for two more threads to wake
    // up: a message and its answer take less time.
    if (fInFlight.load(std::memory_order_acquire) == 0 && block.plain.isNull() &&
        (block.keepAlive || block.bytes.size() <= MaxBatchBytes / 4))
        return seal(block, fOwnWork) && write(block);
    fInFlight.fetch_add(1, std::memory_order_relaxed);
    block.seq = fNextSeq++;
    return fToSealer.push(block);
}

// A block sealed ahead: written here with nothing on its way, else after the
// blocks that are.
bool TMsgTransportThread::TOutputDataThread::TPipeline::handOverSealed(TBlock& block)
{
    if (fInFlight.load(std::memory_order_acquire) == 0)
        return write(block);
    fInFlight.fetch_add(1, std::memory_order_relaxed);
    block.seq = fNextSeq++;
    return fToSender.push(block);
}

// Hands the pieces of the messages prepared since to the sealers, under the
// key of this moment.
bool TMsgTransportThread::TOutputDataThread::TPipeline::handOutPrepared()
{
    std::vector<TBlock> pieces;
    while (fPrepared.handOut(fWriter.fKeyHandle, fWriter.fUseZstd, pieces)) {
        for (TBlock& piece : pieces) {
            if (!fToSealer.push(piece))
                return false;
        }
    }
    return true;
}

// A prepared message at its place in the order: its sealed blocks go out;
// one not handed to the sealers yet, one that did not seal or one sealed
// under a key that has changed since goes the ordinary way.
bool TMsgTransportThread::TOutputDataThread::TPipeline::sendPreparedAt(quint64 ticket)
{
    TPreparedSet::TMessage message;
    const auto stopped = [this] { return fWriter.isInterruptionRequested() || fToSealer.closed(); };
    switch (fPrepared.take(ticket, message, stopped)) {
    case TPreparedSet::Gone:
        return true;
    case TPreparedSet::Stopped:
        return false;
    case TPreparedSet::Unsealed:
        return sendBatch(message.batch);
    case TPreparedSet::Sealed:
        break;
    }
    if (message.failed || message.keyHandle != fWriter.fKeyHandle)
        return sendBatch(message.batch);
    for (QByteArray& bytes : message.blocks) {
        TBlock sealed;
        sealed.bytes = std::move(bytes);
        if (!handOverSealed(sealed))
            return false;
    }
    return true;
}

bool TMsgTransportThread::TOutputDataThread::TPipeline::seal(TBlock& block, QByteArray& work)
{
    if (block.keepAlive)
        return true;
    if (!block.plain.isNull()) {
        const QByteArray piece = QByteArray::fromRawData(block.plain.constData() + block.plainAt, block.plainSize);
        const bool packed =
            TMsgBlockCodec::packBatch(piece, block.useZstd, block.bytes, block.bulk) == TMsgBlockCodec::CodingOk;
        block.plain = QByteArray();
        if (!packed) {
            if (block.ticket == 0)
                return false;
            fPrepared.park(block, false);
            return true;
        }
    }
    const TMsgBlockCodec::TCodingResult result = TMsgBlockCodec::sealBlock(block.bytes, block.keyHandle, work);
    dropIfLarge(work);
    // A piece of a prepared message stays with the message; one that does
    // not seal goes the ordinary way when it is sent, and fails there.
    if (block.ticket != 0) {
        fPrepared.park(block, result == TMsgBlockCodec::CodingOk);
        return true;
    }
    if (result == TMsgBlockCodec::CryptoFailed)
        fCryptoFailed = true;
    return result == TMsgBlockCodec::CodingOk;
}

bool TMsgTransportThread::TOutputDataThread::TPipeline::write(TBlock& block)
{
    if (block.keepAlive) {
        QMutexLocker lock(&fWriter.fSync.fWriterMutex);
        return fWriter.fHandler.writeInt64(0, true);
    }
    return fWriter.fHandler.writeData(block.bytes);
}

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
    const quint64 ticket = fPrepared->add(std::move(batch));
    if (ticket == 0)
        return 0;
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
    fPrepared->drop(ticket);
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

void TMsgTransportThread::TOutputDataThread::run()
{
    TPipeline pipeline(*this);
    pipeline.run();
    // Whichever way the rounds ended (a sealer's failure also stops the
    // writer in the middle of a prepared message), a block that did not seal
    // is the writer's error.
    if (pipeline.stop())
        fErrorCode = ErrorCrypto;
}
