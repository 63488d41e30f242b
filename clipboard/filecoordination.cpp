/*
 * Lets parts of the process take turns on a file. A coordinated call queues a relinquish operation
 * for the presenters of the path, blocks until each has granted or returned, runs the accessor,
 * then posts the reacquirers to presenters still registered. The registry mutex is free during the
 * wait and the accessor, so either may add or remove presenters. Each queue shares its state with
 * a detached worker that exists only while there is work.
 */
#include "filecoordination.h"

#include <QDir>

#include <thread>

// ---- serial queue

struct TSerialQueue::TState
{
    mutable std::mutex mutex;
    std::deque<std::function<void()>> operations;
    // Posted and not finished.
    int pending = 0;
    // Set by the post that starts a worker and cleared by that worker when it finds no work. Both
    // happen under the mutex, so two workers never drain one queue and the order of operations
    // holds.
    bool workerRunning = false;
};

TSerialQueue::TSerialQueue() : fState(std::make_shared<TState>()) {}

// The worker holds the state: operations posted before the object went run
// to their end.
TSerialQueue::~TSerialQueue() = default;

void TSerialQueue::post(std::function<void()> operation)
{
    // An empty function would throw std::bad_function_call in the worker.
    if (!operation)
        return;
    bool start = false;
    {
        std::lock_guard lock(fState->mutex);
        fState->operations.push_back(std::move(operation));
        ++fState->pending;
        if (!fState->workerRunning) {
            fState->workerRunning = true;
            start = true;
        }
    }
    // The thread captures the shared state and not the queue object, because it is detached and
    // may outlive that object.
    if (start)
        std::thread([state = fState] { drain(state); }).detach();
}

int TSerialQueue::operationCount() const
{
    std::lock_guard lock(fState->mutex);
    return fState->pending;
}

void TSerialQueue::drain(const std::shared_ptr<TState>& state)
{
    for (;;) {
        std::function<void()> operation;
        {
            std::lock_guard lock(state->mutex);
            // The empty check and the clearing of the flag share one lock. A concurrent post
            // either adds its operation before the check, and this worker runs it, or sees the
            // flag cleared and starts a new worker.
            if (state->operations.empty()) {
                state->workerRunning = false;
                return;
            }
            operation = std::move(state->operations.front());
            state->operations.pop_front();
        }
        // Runs without the lock, so an operation may post to its own queue or ask for its count.
        operation();
        // The operation's captures go before it counts as finished.
        operation = nullptr;
        std::lock_guard lock(state->mutex);
        --state->pending;
    }
}

// ---- coordinator

namespace {

// One relinquish in progress: the presenter's answer, awaited by the caller.
struct TGrantWait
{
    std::mutex mutex;
    std::condition_variable changed;
    bool granted = false;
    TFileReacquirer reacquirer;

    void grant(TFileReacquirer r)
    {
        std::lock_guard lock(mutex);
        // The first grant wins. The empty grant that coordinate adds after the presenter returns
        // therefore does not wipe out a reacquirer already given.
        if (granted)
            return;
        granted = true;
        reacquirer = std::move(r);
        changed.notify_all();
    }
};

} // namespace

TFileCoordinator& TFileCoordinator::shared()
{
    static TFileCoordinator coordinator;
    return coordinator;
}

TFileCoordinator::TFileCoordinator() = default;
TFileCoordinator::~TFileCoordinator() = default;

void TFileCoordinator::addFilePresenter(const std::shared_ptr<TFilePresenter>& presenter)
{
    if (!presenter)
        return;
    const QString key = QDir::cleanPath(presenter->presentedItemPath());
    std::lock_guard lock(fMutex);
    // One path may have several presenters. A presenter added twice is held and asked twice, and
    // each removal takes away one entry.
    fPresenters.emplace(key, presenter);
}

void TFileCoordinator::removeFilePresenter(const TFilePresenter* presenter)
{
    if (!presenter)
        return;
    std::lock_guard lock(fMutex);
    // The presenter is asked for its path again, so it must still give the path it was registered
    // under; otherwise its entry is not found and stays.
    const auto range = fPresenters.equal_range(QDir::cleanPath(presenter->presentedItemPath()));
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second.get() == presenter) {
            fPresenters.erase(it);
            return;
        }
    }
}

int TFileCoordinator::presenterCount() const
{
    std::lock_guard lock(fMutex);
    return int(fPresenters.size());
}

bool TFileCoordinator::coordinateReading(const QString& path, const std::function<void(const QString&)>& accessor)
{
    return coordinate(path, false, accessor);
}

bool TFileCoordinator::coordinateWriting(const QString& path, const std::function<void(const QString&)>& accessor)
{
    return coordinate(path, true, accessor);
}

// Must not be called from an operation on the queue of a presenter of the same path: the wait
// would block the worker that has to run the relinquish.
bool TFileCoordinator::coordinate(const QString& path, bool writing,
                                  const std::function<void(const QString&)>& accessor)
{
    if (path.isEmpty())
        return false;
    const QString key = QDir::cleanPath(path);
    std::vector<std::pair<std::shared_ptr<TFilePresenter>, std::shared_ptr<TGrantWait>>> waits;
    {
        // Posted under the lock: a presenter removed meanwhile gets nothing.
        std::lock_guard lock(fMutex);
        const auto range = fPresenters.equal_range(key);
        for (auto it = range.first; it != range.second; ++it) {
            auto wait = std::make_shared<TGrantWait>();
            std::shared_ptr<TFilePresenter> presenter = it->second;
            // The operation owns the presenter and the wait, so both last until it has run, even
            // if the presenter is removed meanwhile.
            presenter->presentedItemOperationQueue().post([presenter, wait, writing] {
                const TFileAccessGrant grant = [wait](TFileReacquirer r) { wait->grant(std::move(r)); };
                if (writing)
                    presenter->relinquishToWriter(grant);
                else
                    presenter->relinquishToReader(grant);
                // A presenter that did not answer lets the access go on.
                wait->grant({});
            });
            waits.emplace_back(std::move(presenter), std::move(wait));
        }
    }
    // Everything is posted before the first wait, so presenters with separate queues relinquish
    // side by side. A grant that came early is not lost, since the wait tests the flag first.
    for (const auto& entry : waits) {
        TGrantWait& wait = *entry.second;
        std::unique_lock lock(wait.mutex);
        wait.changed.wait(lock, [&wait] { return wait.granted; });
    }
    if (accessor)
        accessor(path);
    std::lock_guard lock(fMutex);
    for (auto& [presenter, wait] : waits) {
        TFileReacquirer reacquirer;
        {
            std::lock_guard grantLock(wait->mutex);
            reacquirer = std::move(wait->reacquirer);
        }
        if (!reacquirer)
            continue;
        // The registry is searched again because the presenter may have been removed during the
        // accessor. Leaving at the first match keeps the moved-out reacquirer from being posted
        // twice.
        const auto range = fPresenters.equal_range(key);
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second == presenter) {
                presenter->presentedItemOperationQueue().post(std::move(reacquirer));
                break;
            }
        }
    }
    return true;
}
