#pragma once

#include <QByteArray>
#include <QMutex>
#include <QRecursiveMutex>
#include <QSemaphore>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace network {
class TIOHandlerQt;
}

// The locks that the threads of one channel share: the reader takes the
// reader-side mutex around each poll and block read, the writer the
// writer-side mutex around each keep-alive. The third mutex and the
// semaphore serve the screen channel's threads.
class TIOSynchronizer
{
public:
    TIOSynchronizer();

    QRecursiveMutex fReaderMutex;
    QRecursiveMutex fWriterMutex;
    QRecursiveMutex fThirdMutex;
    QSemaphore fSemaphore;
};

// Decoded message bytes of the stream transport that the owner has not taken
// yet. Each message header is checked as soon as its 12 bytes are present, so
// a negative or oversized length is refused before anything relies on it.
// Not locked; the reader thread guards it.
class TMsgInputBuffer
{
public:
    // Appends a decoded batch. False once a header declares a length below 0
    // or above TTransportLimits::maxMessageSize(); the buffer is unusable
    // from then on.
    bool append(const QByteArray& batch);
    // As above; takes the bytes of `batch` over where it can instead of
    // copying them, and leaves `batch` with memory to decode the next one into.
    bool append(QByteArray& batch);
    // Takes the oldest complete message; false when none is complete. The
    // last message buffered, when it is most of the buffer, is handed over
    // without a copy.
    bool take(int& code, QByteArray& payload);
    qint64 size() const { return fData.size() - fHead; }
    bool failed() const { return fFailed; }

private:
    bool scanHeaders();

    QByteArray fData;
    qsizetype fHead = 0; // start of the oldest message not taken
    qint64 fScan = 0;    // offset in fData of the next header to check
    bool fFailed = false;
};

// Messages waiting for the stream transport's writer, in batches of whole
// messages of at most `batchLimit` bytes each (a longer message makes a batch
// of its own); each batch becomes one block. The memory of sent batches comes
// back and takes the next messages. Not locked; the writer's queue mutex
// guards it.
class TMsgOutputQueue
{
public:
    explicit TMsgOutputQueue(qsizetype batchLimit) : fLimit(batchLimit) {}

    void append(int code, const QByteArray& payload);
    // The place of a message made ready ahead (TMsgTransportThread::prepare)
    // in the order: an entry of its own, with no bytes, that `take` hands
    // out as an empty batch with the ticket.
    void appendPrepared(quint64 ticket);
    // Moves the oldest batch into `batch`, whose earlier memory is kept for
    // later messages; false, with `batch` unchanged, when nothing waits.
    // `ticket`, when given, is that of a prepared message's place, else 0.
    bool take(QByteArray& batch, quint64* ticket = nullptr);
    bool isEmpty() const { return fBatches.empty(); }
    // Bytes of the messages waiting.
    qint64 size() const { return fBytes; }

private:
    std::deque<QByteArray> fBatches;
    std::deque<quint64> fTickets; // beside fBatches: 0, or a prepared message's
    std::vector<QByteArray> fSpare;
    const qsizetype fLimit;
    qint64 fBytes = 0;
};

// Block coding of the stream transport, free of threads, so that it can be
// tested and fuzzed on plain bytes.
//
//   block      int64 big-endian N, then N bytes E(C(batch))
//   keep-alive int64 big-endian 0 (a length below 1 counts as one)
//   C          zstd level 3 or a bare zlib stream at the default level (stored,
//              level 0, for a piece of a long message)
//   E          encrypted blob under the session key; none with key handle 0
//   batch      messages: int32 LE code, int64 LE length L, L payload bytes
class TMsgBlockCodec
{
public:
    enum TReadResult { BlockRead, KeepAliveRead, ReadFailed, BlockTooLarge };
    enum TCodingResult { CodingOk, CryptoFailed, CompressionFailed };

    // Bytes of a block's length in front of its body.
    static constexpr qsizetype LengthBytes = 8;

    // Reads one length and, for a block, its N bytes into `body`.
    static TReadResult readBlock(network::TIOHandlerQt& io, QByteArray& body);
    // Turns a block body into its batch in place.
    static TCodingResult decodeBlock(QByteArray& data, uint32_t keyHandle, bool useZstd);
    // As above; `work` is scratch memory that a caller decoding block after
    // block keeps, and `data`'s memory is reused as well.
    static TCodingResult decodeBlock(QByteArray& data, uint32_t keyHandle, bool useZstd, QByteArray& work);
    // Compresses and encrypts a batch into the block body (without its
    // length), which the caller sends after an int64 big-endian length.
    static TCodingResult encodeBlock(const QByteArray& batch, uint32_t keyHandle, bool useZstd, QByteArray& body);
    // The two steps of encodeBlock as the writer runs them, on two threads,
    // producing the whole block with its length in front so that it goes out
    // in one write. packBatch puts C(batch) into `packed` after LengthBytes
    // bytes of room; sealBlock turns that into the block: it encrypts what
    // follows the room (nothing to do with key handle 0) and writes the
    // length into the room. `work` is scratch memory; the memory of every
    // buffer is reused.
    // A piece of a long message (`bulk`) goes into a zlib stream stored: on
    // a zlib transport it is a file block, already compressed or Base64 in
    // a stored record, and deflate would run far below the rest of the way.
    static TCodingResult packBatch(const QByteArray& batch, bool useZstd, QByteArray& packed, bool bulk = false);
    static TCodingResult sealBlock(QByteArray& packed, uint32_t keyHandle, QByteArray& work);
    static void appendMessage(QByteArray& batch, int code, const QByteArray& payload);
    // The longest run of whole messages at the front of `batch` that stays
    // within `limit` bytes; at least the first message, whatever its size.
    static qsizetype cutAtMessage(const QByteArray& batch, qsizetype limit);
};

// The stream message transport: a supervising thread that runs a reader and
// a writer thread over an open channel. Messages of a code and a payload go
// out in length-framed, compressed and (with a session key) encrypted blocks
// and come back the same way into an input buffer.
class TMsgTransportThread : public QThread
{
    Q_OBJECT

public:
    // fErrorCode values.
    enum {
        ErrorNone = 0,          // also a closed connection, a failed read or write or (de)compression
        ErrorCrypto = 10,       // encryption or decryption of a block failed
        ErrorBlockTooLarge = 20, // a block announced more than the block limit
        ErrorSilence = 30,      // nothing arrived for the silence time-out
        ErrorBadMessage = 40    // a message inside a block has a negative or oversized length
    };

    static constexpr int SilenceTimeoutMs = 30000;
    static constexpr int WriterRoundMs = 200;
    static constexpr int KeepAliveRounds = 10;
    static constexpr int PollMs = 100;
    static constexpr int ThrottlePauseMs = 5;
    // Queued messages go out in blocks of whole messages of at most this
    // many bytes (a longer message in pieces of 128 KiB, each a block). Small messages
    // queued together still share one block; a stream of large ones is cut
    // into blocks that compression, encryption, the socket and the peer work
    // on side by side, each block small enough to stay in the cache on its
    // way, instead of one block as large as everything queued passing each
    // step in turn.
    static constexpr qsizetype MaxBatchBytes = 256 * 1024;
    // Blocks the writer's steps hold between them; the writer waits for room.
    static constexpr int PipelineDepth = 4;
    // Threads that compress and encrypt blocks side by side for the writer:
    // one for each piece of a 512 KiB file block, so that a block costs the
    // time of one piece.
    static constexpr int Sealers = 4;
    // Prepared messages that may wait for sendPrepared or dropPrepared.
    static constexpr int MaxPrepared = 4;

    class TInputDataThread;
    class TOutputDataThread;

    TMsgTransportThread(network::TIOHandlerQt& handler, uint32_t keyHandle);
    ~TMsgTransportThread() override;

    // Waits until the reader and writer run; false when the transport ended
    // or was asked to stop first.
    bool waitForInit();
    // Queues one message for the writer and wakes it. Never blocks on the
    // network; does nothing when the transport does not run.
    void send(int code, const QByteArray& payload);
    // A message made ready ahead of the answer that decides whether it goes
    // (a file block while its offer travels): it is compressed and encrypted
    // meanwhile, and once sent goes out without waiting for either. Nothing
    // of it goes out before sendPrepared. Returns its ticket, or 0 when the
    // transport does not run or MaxPrepared messages wait already (the
    // caller sends it as any other then).
    quint64 prepare(int code, const QByteArray& payload);
    // Sends a prepared message, in order with send(), as send() with its
    // code and payload would now. Any thread; a ticket once only.
    void sendPrepared(quint64 ticket);
    // Forgets a prepared message that is not to go out. Any thread.
    void dropPrepared(quint64 ticket);
    // Takes the oldest complete received message; false when there is none
    // or the transport does not run.
    bool read(int& code, QByteArray& payload);
    // The reader pauses while this many decoded bytes wait; below 1: no limit.
    void setInputBufferLimit(qint64 bytes);
    // Decoded bytes waiting to be read (0 when the transport does not run).
    qint64 bufferedBytes();
    // How many decoded batches of messages the reader has buffered so far.
    // With waitForArrival, an owner that polls read() sleeps until there is
    // something to read instead of for a fixed time: it takes the count,
    // finds read() empty, and waits for the count to pass it.
    quint64 arrivals() const;
    // Waits until the count passes `seen`, the transport ends or `ms` pass;
    // true when the count passed. Any thread.
    bool waitForArrival(quint64 seen, int ms);
    // Ends a waitForArrival at once as if a batch had arrived: an owner that
    // has queued something to send stops sleeping. Any thread.
    void wakeWaiters();

    network::TIOHandlerQt& fHandler;
    // Session-key handle; 0 = blocks are not encrypted. May change while the
    // transport runs; the reader and writer take it over within one round.
    std::atomic<uint32_t> fKeyHandle;
    std::atomic<int> fErrorCode{ErrorNone};
    std::atomic<bool> fInitialized{false};
    TInputDataThread* fInputThread = nullptr;   // under fThreadsMutex, only while run() executes
    TOutputDataThread* fOutputThread = nullptr; // likewise
    QRecursiveMutex fThreadsMutex;
    // zstd blocks instead of zlib; set before start().
    bool fUseZstd = false;
    qint64 fInputBufferLimit = 0; // under fThreadsMutex

protected:
    void run() override;

private:
    void noteArrival();

    mutable QMutex fArrivalMutex;
    QWaitCondition fArrival;
    quint64 fArrivals = 0; // under fArrivalMutex
};

class TMsgTransportThread::TInputDataThread : public QThread
{
public:
    TInputDataThread(network::TIOHandlerQt& handler, TIOSynchronizer& sync, uint32_t keyHandle, bool useZstd,
                     qint64 inputBufferLimit);

    bool takeMessage(int& code, QByteArray& payload);
    qint64 bufferedBytes();

    network::TIOHandlerQt& fHandler;
    TIOSynchronizer& fSync;
    std::atomic<uint32_t> fKeyHandle;
    std::atomic<int> fErrorCode{ErrorNone};
    QRecursiveMutex fBufferMutex;
    TMsgInputBuffer fBuffer;
    const bool fUseZstd;
    std::atomic<qint64> fInputBufferLimit;
    // Told of every batch buffered; set before the start.
    TMsgTransportThread* fOwner = nullptr;

protected:
    void run() override;
};

class TMsgTransportThread::TOutputDataThread : public QThread
{
public:
    TOutputDataThread(network::TIOHandlerQt& handler, TIOSynchronizer& sync, uint32_t keyHandle, bool useZstd);

    ~TOutputDataThread() override;

    void enqueue(int code, const QByteArray& payload);
    quint64 prepare(int code, const QByteArray& payload);
    void sendPrepared(quint64 ticket);
    void dropPrepared(quint64 ticket);

    network::TIOHandlerQt& fHandler;
    TIOSynchronizer& fSync;
    std::atomic<uint32_t> fKeyHandle;
    std::atomic<int> fErrorCode{ErrorNone};
    QRecursiveMutex fQueueMutex;
    QSemaphore fWakeUp{1};
    TMsgOutputQueue fQueue{MaxBatchBytes}; // under fQueueMutex
    const bool fUseZstd;

protected:
    // Compresses the queued batches and hands each block on to a thread that
    // encrypts it, which hands it on to a thread that writes it; keep-alives
    // take the same way, so that everything goes out in order. The steps
    // live in a TPipeline for one run.
    void run() override;

private:
    // Takes the next batch off the queue into `batch`; false when none
    // waits. `ticket`: that of a prepared message's place, else 0.
    bool takeBatch(QByteArray& batch, quint64& ticket);

    // The prepared messages: shared by the owner's calls, the writer and the
    // sealers, under a lock of their own.
    struct TPreparedSet;
    const std::unique_ptr<TPreparedSet> fPrepared;
    // The writer, its sealers and its sender, for one run.
    class TPipeline;
};
