#pragma once

#include "session/authchannel.h"

#include <QByteArray>
#include <QList>
#include <QMutex>

#include <deque>
#include <functional>

// A Host played from memory. The Host's messages come in batches, one batch
// per dialogue cycle: the batch is read up to its end (readMsg then answers
// false once) and the next batch opens at the next read. The channel counts
// as running while batches are left, and afterwards for `tailCycles` more
// reads of an empty queue (so that the answers to the last batch are still
// sent), or until stop() when it is told to keep running. Thread-safe.
class TMemoryAuthChannel final : public IAuthMessageChannel
{
public:
    TMemoryAuthChannel() = default;

    void setCertificate(const QByteArray& pem);
    void addBatch(const QList<QByteArray>& messages);
    void setKeepRunning(bool on);
    void setTailCycles(int cycles);
    // The channel fails as a transport does: it stops with this error code
    // once the batches are used up.
    void setFinalError(int code);
    // The channel reports its end as soon as only the last batch is left,
    // as a transport does that receives the Host's last turn and then the
    // end of the connection before the dialogue has read it.
    void setEndBeforeLastBatch(bool on);
    // Called once, instead of ending, when the batches are used up (a test
    // stops the dialogue there as its owner would).
    void setOnExhausted(std::function<void()> callback);

    // What the dialogue sent, oldest first.
    QList<QByteArray> sent() const;
    bool stopped() const;

    void start() override;
    bool isRunning() override;
    bool isInitialized() override;
    QByteArray realCertificate() override;
    bool readMsg(QByteArray& message) override;
    void sendMsg(const QByteArray& message) override;
    int errorCode() override;
    void stop() override;

private:
    bool exhausted() const;

    mutable QMutex fMutex;
    QByteArray fCertificate;
    std::deque<QList<QByteArray>> fBatches;
    QList<QByteArray> fCurrent;
    bool fBatchOpen = false;
    bool fKeepRunning = false;
    bool fEndBeforeLastBatch = false;
    std::function<void()> fOnExhausted;
    int fTailCycles = 1;
    int fFinalError = 0;
    int fErrorCode = 0;
    bool fStarted = false;
    bool fStopped = false;
    QList<QByteArray> fSent;
};
