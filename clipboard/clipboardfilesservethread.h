#pragma once

#include "network/msgmanager.h"

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <functional>

class TMyMessage;

// The worker of one remote-screen window that answers the Host's requests
// for the files the window offered (TClipboardFilesSource), one at a time,
// so that no file-system work runs in the channel's reader or the GUI
// thread. Requests wait in a queue of at most MaxQueued; each answer goes
// to the message manager of the window's current screen thread (its
// target), and only while that manager has nothing else waiting to be
// sent. Only generations announced on this window's channel are served.
//
// An answer computed for a target or an allowance that has changed since
// (setTarget, clearAllowed: the epoch) is dropped instead of reaching a new
// channel.
//
// Threads: post runs in the screen channel's input thread; setTarget,
// noteAnnounce, clearAllowed, release and the destructor in the GUI thread.
// `fLock` is held only for the queue and the lists, never while a request
// is answered; it is taken before the target manager's own lock, never
// after. Once setTarget(nullptr) has returned the worker no longer touches
// the manager it had, so the window calls it before the screen thread and
// its manager go.
class TClipboardFilesServeThread : public QThread
{
    Q_OBJECT

public:
    // Answers one request: by default TClipboardFilesSource::handleRequest.
    using THandler = std::function<void(TMyMessage& request, TMyMessage& answer, const QList<int>& allowedIds)>;

    static constexpr int MaxQueued = 64;
    static constexpr int MaxAllowed = 8;
    // The longest release waits for a request being answered.
    static constexpr int ReleaseWaitMs = 2000;

    explicit TClipboardFilesServeThread(QObject* parent = nullptr, THandler handler = {});
    // Stops the worker and waits for it without a time limit; the window
    // uses release instead.
    ~TClipboardFilesServeThread() override;

    // The message manager answers go to (not owned), or null. Starts the
    // worker the first time a manager is given; null also drops every
    // waiting request and every allowed generation.
    void setTarget(TMsgManager<TMyMessage>* target);
    // Takes the request over; it is dropped unanswered when the thread is
    // stopping, has no target, or MaxQueued requests already wait.
    void post(TMyMessage* request);
    // Allows a generation announced on this channel; the newest MaxAllowed
    // stay allowed.
    void noteAnnounce(int generationId);
    // Allows none until the next announce; an answer being computed is
    // dropped.
    void clearAllowed();

    // Stops the thread and deletes it: at once when the worker ends within
    // ReleaseWaitMs, otherwise (a long file operation) the object deletes
    // itself once the worker has ended. Null is ignored.
    static void release(TClipboardFilesServeThread* thread);

protected:
    void run() override;

private:
    THandler fHandler;
    QMutex fLock;
    QWaitCondition fWake;
    QList<TMyMessage*> fQueue; // owned, oldest first
    QList<int> fAllowedIds;    // oldest first
    TMsgManager<TMyMessage>* fTarget = nullptr;
    bool fStopping = false;
    quint64 fEpoch = 0;
};
