/*
 * Plays a scripted peer: batches queued beforehand are handed out by readMsg, and whatever sendMsg
 * is given is kept for sent. isRunning decides from the queue, the tail count, the final error and
 * the callback whether a dialogue goes on. All of that state is shared under one non-recursive
 * mutex.
 */
#include "memoryauthchannel.h"

#include <QMutexLocker>

#include <utility>

void TMemoryAuthChannel::setCertificate(const QByteArray& pem)
{
    QMutexLocker lock(&fMutex);
    fCertificate = pem;
}

void TMemoryAuthChannel::addBatch(const QList<QByteArray>& messages)
{
    QMutexLocker lock(&fMutex);
    fBatches.push_back(messages);
}

void TMemoryAuthChannel::setKeepRunning(bool on)
{
    QMutexLocker lock(&fMutex);
    fKeepRunning = on;
}

void TMemoryAuthChannel::setTailCycles(int cycles)
{
    QMutexLocker lock(&fMutex);
    fTailCycles = cycles;
}

void TMemoryAuthChannel::setFinalError(int code)
{
    QMutexLocker lock(&fMutex);
    fFinalError = code;
}

void TMemoryAuthChannel::setEndBeforeLastBatch(bool on)
{
    QMutexLocker lock(&fMutex);
    fEndBeforeLastBatch = on;
}

void TMemoryAuthChannel::setOnExhausted(std::function<void()> callback)
{
    QMutexLocker lock(&fMutex);
    fOnExhausted = std::move(callback);
}

QList<QByteArray> TMemoryAuthChannel::sent() const
{
    QMutexLocker lock(&fMutex);
    return fSent;
}

bool TMemoryAuthChannel::stopped() const
{
    QMutexLocker lock(&fMutex);
    return fStopped;
}

void TMemoryAuthChannel::start()
{
    QMutexLocker lock(&fMutex);
    fStarted = true;
}

// Takes no lock itself: isRunning calls it with fMutex already held, and locking again would
// deadlock.
bool TMemoryAuthChannel::exhausted() const
{
    return fBatches.empty() && !fBatchOpen && fCurrent.isEmpty();
}

bool TMemoryAuthChannel::isRunning()
{
    QMutexLocker lock(&fMutex);
    if (!fStarted || fStopped)
        return false;
    // With two batches, this becomes true once the first has been read to its closing false. The
    // last batch stays queued, and readMsg still delivers it.
    if (fEndBeforeLastBatch && fBatches.size() <= 1 && !fBatchOpen) {
        fErrorCode = fFinalError;
        return false;
    }
    // Keeping running outranks the final error, and the final error outranks the tail cycles, so a
    // failing channel gets no extra reads.
    if (!exhausted() || fKeepRunning)
        return true;
    if (fFinalError != 0) {
        fErrorCode = fFinalError;
        return false;
    }
    if (fTailCycles > 0)
        return true;
    if (fOnExhausted) {
        // Emptied before the call so that it fires once; the next isRunning returns false. It runs
        // with fMutex held, so it must not call this channel's locking methods.
        const std::function<void()> callback = std::exchange(fOnExhausted, nullptr);
        callback();
        return true;
    }
    return false;
}

bool TMemoryAuthChannel::isInitialized()
{
    QMutexLocker lock(&fMutex);
    return fStarted;
}

QByteArray TMemoryAuthChannel::realCertificate()
{
    QMutexLocker lock(&fMutex);
    return fCertificate;
}

bool TMemoryAuthChannel::readMsg(QByteArray& message)
{
    QMutexLocker lock(&fMutex);
    message.clear();
    if (!fBatchOpen) {
        if (fBatches.empty()) {
            if (fTailCycles > 0)
                --fTailCycles;
            return false;
        }
        fCurrent = fBatches.front();
        fBatches.pop_front();
        fBatchOpen = true;
    }
    // For a batch of A and B, two reads return true and the third closes it here. An empty batch
    // gives one false, a cycle without messages.
    if (fCurrent.isEmpty()) {
        fBatchOpen = false;
        return false;
    }
    message = fCurrent.takeFirst();
    return true;
}

void TMemoryAuthChannel::sendMsg(const QByteArray& message)
{
    if (message.isEmpty())
        return;
    QMutexLocker lock(&fMutex);
    if (!fStopped)
        fSent.append(message);
}

int TMemoryAuthChannel::errorCode()
{
    QMutexLocker lock(&fMutex);
    return fErrorCode;
}

void TMemoryAuthChannel::stop()
{
    QMutexLocker lock(&fMutex);
    fStopped = true;
}
