#pragma once

// File coordination inside this process: a program part that presents a file
// (a placeholder the clipboard made) registers a presenter for its path; a
// part that wants to read or write that file asks the coordinator, which
// first lets the presenter relinquish the file on the presenter's own serial
// queue (a placeholder fills itself there), then runs the accessor on the
// caller's thread, and afterwards hands the presenter a reacquirer back on
// its queue.
//
// A path without a presenter runs its accessor at once; once a coordinated
// call returns, every presenter operation it posted before its accessor has
// run, which makes a coordinated read of a marker file a barrier behind the
// registrations made before it.
//
// Paths are compared after QDir::cleanPath, as the caller gives them (no
// Unicode normalisation).
//
// Threads: every operation of the coordinator and post/operationCount of a
// queue may be called from any thread. Presenter operations run on their
// queue's worker.

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

// Runs posted operations one after the other, in order, on one worker thread
// at a time. The worker is started when work arrives and ends when the queue
// is empty, so an idle queue costs no thread. Operations posted before the
// queue object goes still run.
class TSerialQueue
{
public:
    TSerialQueue();
    ~TSerialQueue();
    TSerialQueue(const TSerialQueue&) = delete;
    TSerialQueue& operator=(const TSerialQueue&) = delete;

    void post(std::function<void()> operation);
    // Operations posted and not finished yet (the running one included).
    int operationCount() const;

private:
    struct TState;
    static void drain(const std::shared_ptr<TState>& state);
    const std::shared_ptr<TState> fState;
};

// What a reader or writer hands back: run once the access has ended; may be
// empty.
using TFileReacquirer = std::function<void()>;
// The go-ahead for the access, given by the presenter with its reacquirer.
using TFileAccessGrant = std::function<void(TFileReacquirer)>;

class TFilePresenter
{
public:
    virtual ~TFilePresenter() = default;

    virtual QString presentedItemPath() const = 0;
    virtual TSerialQueue& presentedItemOperationQueue() = 0;
    // Another part is about to read (write) the file: the presenter does what
    // must come first and then calls the grant, before it returns, once.
    virtual void relinquishToReader(const TFileAccessGrant& reader) = 0;
    virtual void relinquishToWriter(const TFileAccessGrant& writer) = 0;
};

class TFileCoordinator
{
public:
    // The coordinator of this process.
    static TFileCoordinator& shared();

    TFileCoordinator();
    ~TFileCoordinator();
    TFileCoordinator(const TFileCoordinator&) = delete;
    TFileCoordinator& operator=(const TFileCoordinator&) = delete;

    void addFilePresenter(const std::shared_ptr<TFilePresenter>& presenter);
    // After this, no new operation is posted to the presenter; those already
    // on its queue still run.
    void removeFilePresenter(const TFilePresenter* presenter);
    int presenterCount() const;

    // Runs accessor(path) as described above; false (and no accessor run)
    // only for an empty path.
    bool coordinateReading(const QString& path, const std::function<void(const QString&)>& accessor);
    bool coordinateWriting(const QString& path, const std::function<void(const QString&)>& accessor);

private:
    bool coordinate(const QString& path, bool writing, const std::function<void(const QString&)>& accessor);

    mutable std::mutex fMutex;
    std::multimap<QString, std::shared_ptr<TFilePresenter>> fPresenters;
};
