#pragma once

// The engine of one file-transfer channel: what a task keeps (its kind, its
// transfer configuration, flags, the local file of the current operation, an
// error count and a log), the queue of messages waiting to be sent, and the
// message loop that runs on the task's worker thread over the stream message
// transport, hands every received message to the subclass and sends what
// was queued. The subclass decides what the messages mean; its worker opens
// the channel before it calls handler().
//
// Threads: handler() and the calls it makes (processor, postInitMessage,
// checkNeedClose, mainThreadProcessor) run on the worker. sendMessage, close
// and drainLog may be called from any thread; the flags are atomic.

#include "ftpblockwriter.h"
#include "ftprecords.h"

#include "core/universallog.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRecursiveMutex>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace network {
class TIOHandlerQt;
}
class TMsgTransportThread;

class TMyFtpTaskBase
{
public:
    // The loop checks for a close at most this often.
    static constexpr qint64 CloseCheckMs = 200;
    // After a message, the loop looks for the next one this long before it
    // sleeps.
    static constexpr qint64 SpinMs = 2;

    explicit TMyFtpTaskBase(unsigned int kind);

    // Handles one received message; false ends the loop. The base's returns
    // true; subclasses call it first.
    virtual bool processor(unsigned int code, const QByteArray& data);
    // Handles one entry of the main-thread queue; the result is not used.
    virtual bool mainThreadProcessor(unsigned int code, const QByteArray& data);
    // Once the transport runs, before any message is read: where a subclass
    // queues its first message.
    virtual void postInitMessage();
    // Queues an error report (code 30) with the error number.
    virtual void postErrorMessage(unsigned int error);
    // Calls onFinished with the task when it is set.
    virtual void fileOperationFinished();
    // Appends to the log; an Error line counts as an error of the task.
    virtual void log(const QString& text, TLogLevel level);
    // Called by the loop at most every CloseCheckMs; a subclass closes the
    // task from here when it has waited too long.
    virtual void checkNeedClose();
    virtual ~TMyFtpTaskBase();
    // Takes every log entry not taken yet.
    virtual QList<std::pair<QString, TLogLevel>> drainLog();

    TMyFtpTaskBase(const TMyFtpTaskBase&) = delete;
    TMyFtpTaskBase& operator=(const TMyFtpTaskBase&) = delete;

    // Ends the loop at its next check; returns at once.
    void close();
    // Queues the init message (code 10) with the task kind and the
    // serialised configuration.
    void sendInitMessage();
    // Queues a message (or sends it, see sendOnCallersThread) and takes
    // ownership of it; null does nothing.
    void sendMessage(TMyFtpMessageBase* message);
    // Makes a message ready ahead of the answer that decides whether it goes
    // (the data of a block while its offer travels): the transport
    // compresses and encrypts it meanwhile, and it goes out at once when it
    // is sent. Takes ownership; returns its number for sendPrepared or
    // dropPrepared (0 for null). Nothing of it goes out before sendPrepared.
    quint64 prepareMessage(TMyFtpMessageBase* message);
    // Sends a prepared message, in order with sendMessage.
    void sendPrepared(quint64 id);
    // Forgets a prepared message that is not to go out.
    void dropPrepared(quint64 id);
    // Settles a write behind (its failure no longer matters) and closes the
    // file.
    void closeCurrentFile();
    // Deletes the messages not sent yet and empties the main-thread queue.
    void clearMsgQueues();
    void incErrorCount();
    int getErrorCount() const;
    // Hands the main-thread queue's entries to mainThreadProcessor.
    void callMainThreadProcessor();
    // Runs the message loop over an opened channel with the session-key
    // handle of its connection (0: unencrypted); returns once the loop has
    // ended and the transport has stopped. The caller keeps io.
    void handler(network::TIOHandlerQt& io, unsigned int keyHandle);
    // The exchange on the raw socket before the message loop, for Hosts of
    // `version` from 70810 on (older ones: true at once): the task's
    // configuration goes out encrypted in a message 180, and an answer of
    // 1 to 10485760 bytes must come back and decrypt; it is read into
    // `reply` when one is given. False when the exchange fails.
    bool preInitExchange(network::TIOHandlerQt& io, unsigned int keyHandle, qint32 version,
                         TMyFtpMessageBase* reply = nullptr);

    const unsigned int taskKind;
    const std::unique_ptr<TMyFileTransferConfig> taskConfig;
    std::atomic<bool> closeRequested{false};
    std::atomic<bool> initDone{false};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> closedByPeer{false};
    std::atomic<int> errorCount{0};
    std::unique_ptr<QFile> currentFile;
    QString currentFilePath;
    // Writes blocks into currentFile behind the task's back (a download);
    // whoever uses the file otherwise settles it first.
    TFtpBlockWriter fileWriter;
    // zstd blocks on the transport instead of zlib; set before the loop starts.
    bool useZstd = false;
    // Most bytes of received messages that may wait for the loop: a Host
    // whose messages reach it ends the channel, with a line in the event
    // log that begins with `logPrefix`; the transport stops reading at it
    // while the loop is busy. Set before the loop starts.
    qint64 maxInputBytes;
    QString logPrefix = QStringLiteral("File transfer");
    std::function<void(TMyFtpTaskBase*)> onFinished;
    // A message sent while the loop runs and nothing waits in the queue is
    // serialised on the sender's thread and handed to the transport at
    // once, instead of waking the loop to do it: for a task whose requests
    // each wait for their answer, one thread switch less per request. Set
    // before the loop starts.
    bool sendOnCallersThread = false;

protected:
    // What the loop hands to the transport, in order: a message to send, a
    // message to prepare, or what becomes of a prepared one.
    struct TOutgoing
    {
        enum class Kind { Send, Prepare, SendPrepared, DropPrepared };
        Kind kind = Kind::Send;
        std::unique_ptr<TMyFtpMessageBase> message;
        quint64 prepared = 0;
    };
    QRecursiveMutex sendMutex;
    std::deque<TOutgoing> sendQueue;
    // The running loop's transport (under sendMutex): a message queued from
    // another thread wakes the loop's idle sleep through it.
    TMsgTransportThread* sendWake = nullptr;
    QRecursiveMutex mainThreadMutex;
    std::deque<std::pair<unsigned int, QByteArray>> mainThreadQueue;
    QRecursiveMutex logMutex;
    QList<std::pair<QString, TLogLevel>> logQueue;

private:
    class TLoop;
    std::atomic<quint64> fLastPrepared{0};
};
