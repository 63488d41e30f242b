/*
 * Answers queued file requests in a worker thread and hands each answer to the current message
 * manager. Requests enter the queue from the channel's side; the worker takes one at a time, runs
 * the handler without the lock and sends the answer only if a target is set and the epoch has not
 * moved meanwhile. The worker starts with the first target and idles, rather than ends, while
 * there is none.
 */
#include "clipboardfilesservethread.h"

#include "clipboardfilessource.h"

#include "core/message.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

#include <memory>

namespace {

// How long the worker waits while an answer still waits to be sent.
constexpr int BusyWaitMs = 1;

} // namespace

TClipboardFilesServeThread::TClipboardFilesServeThread(QObject* parent, THandler handler)
    : QThread(parent), fHandler(handler ? std::move(handler) : THandler(&TClipboardFilesSource::handleRequest))
{
}

TClipboardFilesServeThread::~TClipboardFilesServeThread()
{
    {
        QMutexLocker locker(&fLock);
        fStopping = true;
        fTarget = nullptr;
    }
    fWake.wakeAll();
    // Once the worker has ended nobody else takes from the queue, so what is left is freed without
    // the lock.
    wait();
    qDeleteAll(fQueue);
    fQueue.clear();
}

void TClipboardFilesServeThread::setTarget(TMsgManager<TMyMessage>* target)
{
    {
        QMutexLocker locker(&fLock);
        fTarget = target;
        ++fEpoch;
        // Going straight from one manager to another keeps the waiting requests and the allowed
        // ids.
        if (!target) {
            qDeleteAll(fQueue);
            fQueue.clear();
            fAllowedIds.clear();
        }
    }
    fWake.wakeAll();
    if (target && !isRunning())
        start(QThread::InheritPriority);
}

void TClipboardFilesServeThread::post(TMyMessage* request)
{
    // Frees the request on the early return; ownership passes on only as it enters the queue.
    std::unique_ptr<TMyMessage> owned(request);
    {
        QMutexLocker locker(&fLock);
        if (fStopping || !fTarget || fQueue.size() >= MaxQueued)
            return;
        fQueue.append(owned.release());
    }
    fWake.wakeOne();
}

void TClipboardFilesServeThread::noteAnnounce(int generationId)
{
    QMutexLocker locker(&fLock);
    // An id already present keeps its place and does not become the newest. With MaxAllowed 8, a
    // ninth id pushes out the oldest.
    if (!fAllowedIds.contains(generationId))
        fAllowedIds.append(generationId);
    while (fAllowedIds.size() > MaxAllowed)
        fAllowedIds.removeFirst();
}

// Queued requests stay and are later handled with the list as it is then.
void TClipboardFilesServeThread::clearAllowed()
{
    QMutexLocker locker(&fLock);
    fAllowedIds.clear();
    ++fEpoch;
}

void TClipboardFilesServeThread::run()
{
    for (;;) {
        std::unique_ptr<TMyMessage> request;
        QList<int> allowed;
        quint64 epoch = 0;
        {
            QMutexLocker locker(&fLock);
            for (;;) {
                if (fStopping)
                    return;
                if (fQueue.isEmpty()) {
                    fWake.wait(&fLock, QDeadlineTimer(1000));
                    continue;
                }
                // One answer at a time in the channel's send list. The
                // output thread takes it within a millisecond, and a Host
                // that keeps several requests outstanding has the next one
                // queued already: look again that soon.
                if (fTarget && fTarget->isMessagesToSend()) {
                    fWake.wait(&fLock, QDeadlineTimer(BusyWaitMs));
                    continue;
                }
                break;
            }
            // Taken in one locked step, so that the epoch compared later belongs to the very
            // allowance the handler saw.
            request.reset(fQueue.takeFirst());
            allowed = fAllowedIds;
            epoch = fEpoch;
        }

        auto answer = std::make_unique<TMyMessage>();
        fHandler(*request, *answer, allowed);
        request.reset();

        // Check and hand-over share one lock, so setTarget(nullptr) cannot return between them. An
        // answer that is not sent is freed here.
        QMutexLocker locker(&fLock);
        if (fTarget && fEpoch == epoch)
            fTarget->sendMessageAdd(answer.release());
    }
}

void TClipboardFilesServeThread::release(TClipboardFilesServeThread* thread)
{
    if (!thread)
        return;
    {
        QMutexLocker locker(&thread->fLock);
        thread->fStopping = true;
        thread->fTarget = nullptr;
    }
    thread->fWake.wakeAll();
    if (thread->isRunning() && !thread->wait(QDeadlineTimer(ReleaseWaitMs))) {
        // A long file operation is under way: the object goes once it ends.
        thread->setParent(nullptr);
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        // The worker may end between the timed wait and the connect, and finished would then be
        // missed. A second deleteLater does no harm, as the object is deleted once.
        if (thread->isFinished())
            thread->deleteLater();
        return;
    }
    delete thread;
}
