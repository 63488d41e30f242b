#include "ftptaskbase.h"

#include "ftplimits.h"
#include "ftpprotocol.h"

#include "core/encryption.h"
#include "core/tickcount.h"
#include "core/universallog.h"
#include "network/iohandler.h"
#include "network/msgtransport.h"

#include <QThread>

#include <chrono>
#include <limits>
#include <map>

TMyFtpTaskBase::TMyFtpTaskBase(unsigned int kind)
    : taskKind(kind), taskConfig(std::make_unique<TMyFileTransferConfig>()), maxInputBytes(TFtpLimits::maxInputBytes())
{
}

TMyFtpTaskBase::~TMyFtpTaskBase()
{
    closeCurrentFile();
    clearMsgQueues();
}

bool TMyFtpTaskBase::processor(unsigned int, const QByteArray&)
{
    return true;
}

bool TMyFtpTaskBase::mainThreadProcessor(unsigned int, const QByteArray&)
{
    return true;
}

void TMyFtpTaskBase::postInitMessage() {}

void TMyFtpTaskBase::postErrorMessage(unsigned int error)
{
    auto* message = new TMyFtpMessageBase();
    message->code = FtpProtocol::CodeError;
    message->int_32_param = qint32(error);
    sendMessage(message);
}

void TMyFtpTaskBase::fileOperationFinished()
{
    if (onFinished)
        onFinished(this);
}

void TMyFtpTaskBase::log(const QString& text, TLogLevel level)
{
    {
        QMutexLocker lock(&logMutex);
        logQueue.append({text, level});
    }
    if (level == TLogLevel::Error)
        incErrorCount();
}

void TMyFtpTaskBase::checkNeedClose() {}

QList<std::pair<QString, TLogLevel>> TMyFtpTaskBase::drainLog()
{
    QMutexLocker lock(&logMutex);
    QList<std::pair<QString, TLogLevel>> out;
    out.swap(logQueue);
    return out;
}

void TMyFtpTaskBase::close()
{
    closeRequested = true;
}

void TMyFtpTaskBase::sendMessage(TMyFtpMessageBase* message)
{
    if (!message)
        return;
    std::unique_ptr<TMyFtpMessageBase> owned(message);
    QByteArray bytes;
    // Serialised before the lock is taken: the loop looks at the queue
    // meanwhile.
    const bool serialized = sendOnCallersThread && owned->serialize(bytes);
    QMutexLocker lock(&sendMutex);
    if (serialized && sendWake && sendQueue.empty()) {
        sendWake->send(int(owned->code), bytes);
        return;
    }
    sendQueue.push_back({TOutgoing::Kind::Send, std::move(owned), 0});
    if (sendWake)
        sendWake->wakeWaiters();
}

quint64 TMyFtpTaskBase::prepareMessage(TMyFtpMessageBase* message)
{
    if (!message)
        return 0;
    const quint64 id = ++fLastPrepared;
    QMutexLocker lock(&sendMutex);
    sendQueue.push_back({TOutgoing::Kind::Prepare, std::unique_ptr<TMyFtpMessageBase>(message), id});
    if (sendWake)
        sendWake->wakeWaiters();
    return id;
}

void TMyFtpTaskBase::sendPrepared(quint64 id)
{
    if (id == 0)
        return;
    QMutexLocker lock(&sendMutex);
    sendQueue.push_back({TOutgoing::Kind::SendPrepared, nullptr, id});
    if (sendWake)
        sendWake->wakeWaiters();
}

void TMyFtpTaskBase::dropPrepared(quint64 id)
{
    if (id == 0)
        return;
    QMutexLocker lock(&sendMutex);
    sendQueue.push_back({TOutgoing::Kind::DropPrepared, nullptr, id});
}

void TMyFtpTaskBase::closeCurrentFile()
{
    fileWriter.reset();
    if (!currentFile)
        return;
    currentFilePath.clear();
    if (currentFile->isOpen())
        currentFile->close();
    currentFile.reset();
}

void TMyFtpTaskBase::clearMsgQueues()
{
    {
        QMutexLocker lock(&sendMutex);
        sendQueue.clear();
    }
    QMutexLocker lock(&mainThreadMutex);
    mainThreadQueue.clear();
}

void TMyFtpTaskBase::incErrorCount()
{
    ++errorCount;
}

int TMyFtpTaskBase::getErrorCount() const
{
    return errorCount;
}

void TMyFtpTaskBase::callMainThreadProcessor()
{
    while (!closeRequested) {
        std::pair<unsigned int, QByteArray> entry;
        {
            QMutexLocker lock(&mainThreadMutex);
            if (mainThreadQueue.empty())
                return;
            entry = std::move(mainThreadQueue.front());
            mainThreadQueue.pop_front();
        }
        if (entry.first != 0)
            mainThreadProcessor(entry.first, entry.second);
    }
}

// One run of the message loop over its transport.
class TMyFtpTaskBase::TLoop
{
public:
    TLoop(TMyFtpTaskBase& task, TMsgTransportThread& transport) : fTask(task), fTransport(transport) {}

    void run()
    {
        qint64 lastCheck = TTickCount::getTickCount();
        int idle = 1;
        for (;;) {
            if (fTransport.isInterruptionRequested() || fTransport.isFinished() || fTask.closeRequested)
                return;
            const qint64 now = TTickCount::getTickCount();
            if (now - lastCheck > CloseCheckMs) {
                fTask.checkNeedClose();
                lastCheck = TTickCount::getTickCount();
            }
            // Taken before the read: a message that arrives after it ends the
            // idle wait below at once.
            const quint64 seen = fTransport.arrivals();
            int code = 0;
            QByteArray data;
            if (inputPastBound())
                return;
            if (fTransport.read(code, data)) {
                do {
                    if (!fTask.processor(unsigned(code), data) || fTask.closeRequested)
                        return;
                    if (hasMainThreadWork())
                        fTask.callMainThreadProcessor();
                } while (!inputPastBound() && fTransport.read(code, data));
                if (fTask.closeRequested)
                    return;
                idle = 0;
            } else {
                idle = idle == std::numeric_limits<int>::max() ? 5 : idle + 1;
            }
            if (sendQueued()) {
                idle = 0;
            } else if (idle > 0) {
                int ms = 1;
                if (idle >= 5)
                    ms += 10;
                if (idle >= 50)
                    ms += 20;
                if (idle >= 500)
                    ms += 100;
                // An idle round sleeps, and wakes early when a message comes:
                // a transfer waits for each answer, and must not wait longer.
                // Right after a message it first looks again for a short
                // while without sleeping: an answer often comes within that
                // time, and a thread woken from its sleep starts late on a
                // busy machine.
                // (The real clock: the tick count may be a test's.)
                if (idle == 1) {
                    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(SpinMs);
                    while (fTransport.arrivals() == seen && std::chrono::steady_clock::now() < until &&
                           !fTask.closeRequested && !hasQueuedMessages())
                        QThread::yieldCurrentThread();
                }
                fTransport.waitForArrival(seen, ms);
            }
        }
    }

private:
    // The Host's messages waiting to be handled reach the bound: the channel
    // ends, with a log line. Checked before every read, so that a flood
    // that came in while a message was handled (or a question was open) is
    // not worked through message by message.
    bool inputPastBound()
    {
        const qint64 bound = fTask.maxInputBytes;
        if (bound < 1 || fTransport.bufferedBytes() < bound)
            return false;
        GlobalViewer::logLine(QStringLiteral("%1: the Host sent more than the %2 bytes that may wait on the channel; "
                                             "the channel is closed")
                                  .arg(fTask.logPrefix)
                                  .arg(bound),
                              TLogLevel::Error);
        fTask.closeRequested = true;
        return true;
    }

    bool hasQueuedMessages()
    {
        QMutexLocker lock(&fTask.sendMutex);
        return !fTask.sendQueue.empty();
    }

    bool hasMainThreadWork()
    {
        QMutexLocker lock(&fTask.mainThreadMutex);
        return !fTask.mainThreadQueue.empty();
    }

    // Hands every queued message to the transport in order; false when
    // nothing was queued.
    bool sendQueued()
    {
        QMutexLocker lock(&fTask.sendMutex);
        if (fTask.sendQueue.empty())
            return false;
        while (!fTask.sendQueue.empty()) {
            TOutgoing out = std::move(fTask.sendQueue.front());
            fTask.sendQueue.pop_front();
            switch (out.kind) {
            case TOutgoing::Kind::Send: {
                QByteArray bytes;
                if (out.message->serialize(bytes))
                    fTransport.send(out.message->code, bytes);
                break;
            }
            case TOutgoing::Kind::Prepare: {
                TPrepared prepared;
                if (!out.message->serialize(prepared.bytes))
                    break;
                prepared.code = out.message->code;
                prepared.ticket = fTransport.prepare(prepared.code, prepared.bytes);
                // The transport keeps what it prepared; the bytes are kept
                // here only for a message it could not prepare.
                if (prepared.ticket != 0)
                    prepared.bytes = QByteArray();
                fPrepared[out.prepared] = std::move(prepared);
                break;
            }
            case TOutgoing::Kind::SendPrepared:
            case TOutgoing::Kind::DropPrepared: {
                const auto it = fPrepared.find(out.prepared);
                if (it == fPrepared.end())
                    break;
                if (out.kind == TOutgoing::Kind::DropPrepared)
                    fTransport.dropPrepared(it->second.ticket);
                else if (it->second.ticket != 0)
                    fTransport.sendPrepared(it->second.ticket);
                else
                    fTransport.send(it->second.code, it->second.bytes);
                fPrepared.erase(it);
                break;
            }
            }
        }
        return true;
    }

    // A message prepared by the task: the transport's ticket, or its bytes
    // when the transport could not prepare it.
    struct TPrepared
    {
        quint64 ticket = 0;
        int code = 0;
        QByteArray bytes;
    };

    TMyFtpTaskBase& fTask;
    TMsgTransportThread& fTransport;
    std::map<quint64, TPrepared> fPrepared;
};

void TMyFtpTaskBase::handler(network::TIOHandlerQt& io, unsigned int keyHandle)
{
    auto transport = std::make_unique<TMsgTransportThread>(io, keyHandle);
    transport->fUseZstd = useZstd;
    transport->setInputBufferLimit(maxInputBytes);
    transport->start(QThread::InheritPriority);
    if (!transport->waitForInit()) {
        closeRequested = true;
        transport->requestInterruption();
        transport->wait();
        return;
    }
    // However the loop ends, the transport stops before the handler returns,
    // and a block written behind is done: the file is closed later in the
    // owner's (GUI) thread, which then finds no write to wait for.
    struct TStop
    {
        TMyFtpTaskBase& task;
        std::unique_ptr<TMsgTransportThread>& transport;
        ~TStop()
        {
            {
                QMutexLocker lock(&task.sendMutex);
                task.sendWake = nullptr;
            }
            task.closeRequested = true;
            transport->requestInterruption();
            transport->wait();
            task.fileWriter.settle();
        }
    } stop{*this, transport};
    {
        QMutexLocker lock(&sendMutex);
        sendWake = transport.get();
    }
    postInitMessage();
    initDone = true;
    TLoop(*this, *transport).run();
}

void TMyFtpTaskBase::sendInitMessage()
{
    auto* init = new TMyFtpMessageBase();
    init->code = FtpProtocol::CodeInit;
    init->int_32_param = qint32(taskKind);
    taskConfig->serialize(init->data);
    sendMessage(init);
}

bool TMyFtpTaskBase::preInitExchange(network::TIOHandlerQt& io, unsigned int keyHandle, qint32 version,
                                     TMyFtpMessageBase* replyOut)
{
    using namespace FtpProtocol;
    if (version < FirstVersionWithPreInit)
        return true;
    TMyFtpMessageBase request;
    request.code = CodePreInit;
    taskConfig->serialize(request.data);
    QByteArray bytes;
    if (!request.serialize(bytes) || !TMyEncryptionQt::encryptData(keyHandle, bytes))
        return false;
    if (!io.writeSize64(bytes.size(), true) || !io.writeData(bytes))
        return false;
    qint64 length = 0;
    if (!io.readInt64(length, true) || length < 1 || length > MaxPreInitReplyBytes)
        return false;
    QByteArray reply;
    if (!io.readData(length, reply) || reply.size() != length)
        return false;
    if (!TMyEncryptionQt::decryptData(keyHandle, reply))
        return false;
    if (replyOut)
        replyOut->unSerialize(reply);
    return true;
}

