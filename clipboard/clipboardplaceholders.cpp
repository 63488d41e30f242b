/*
 * Turns a list of remote files and folders into real local files. addSet gives each list its own
 * folder below the process's root and a builder thread, which creates the tree with empty
 * placeholders, registers a presenter for each, fills them, and passes the local paths to the done
 * function once every file has its content. Later coordinated accesses come back through the
 * presenters and fill a file again when the remote one changed. A retired set stays on disk until
 * a sweep drops it, and its removal then runs on a thread of its own. Where locks nest, the order
 * is an item's lock, the manager's mutex, a set's lock.
 */
#include "clipboardplaceholders.h"

#include "clipboardlimits.h"
#include "clipboardremotefiles.h"
#include "filecoordination.h"

#include "core/posixpath.h"
#include "core/tickcount.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QtDebug>

#include <atomic>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

qint64 nowMs()
{
    return TTickCount::getTickCount();
}

// Where a set starts; fillContent then moves the set's block size between MinChunkSize and
// MaxChunkSize.
constexpr int InitialChunkSize = TClipboardPlaceholders::InitialChunkSize;
// How long attributes from the Host count: from an attribute request, and
// from a listing of the file's folder.
constexpr qint64 StatCacheMs = 2000;
constexpr qint64 ListingCacheMs = 30000;
// A full block faster than this doubles the block size, one slower than
// the second halves it.
constexpr qint64 FastBlockMs = 300;
constexpr qint64 SlowBlockMs = 1500;
// How often a set being made tells how it is getting on (the real clock: it
// paces what the person sees).
constexpr auto ProgressEvery = std::chrono::milliseconds(100);

struct TDir;

// One placeholder file.
struct TItem
{
    // The key for requests to the source and for byRemotePath.
    QString remotePath;
    QString localPath;
    // Null for an entry of the clipboard list itself, whose attributes are asked for singly.
    // Otherwise the folder whose listing refreshes the item together with its neighbours.
    std::shared_ptr<TDir> dir;
    // Guarded by the set's lock.
    qint64 size = 0;
    // In seconds, as setFileTime hands it to the system; 0 or less stands for no known time.
    qint64 mtime = 0;
    // 0 makes the next refreshAttributes ask the Host, whatever the age limits say.
    qint64 lastRefreshMs = 0;
    // Turned off when a later listing of the folder no longer holds the file.
    bool available = true;
    // Held for the whole of a fill or reset.
    std::mutex lock;
    // Guarded by `lock`.
    qint32 state = 0; // 0 empty placeholder, 1 filled, 2 failed
    // What the last successful fill left. fillItem compares the pair with size and mtime to decide
    // on another fill, and copyFromEarlierSet to accept the file as a donor.
    qint64 filledSize = 0;
    qint64 filledMtime = 0;
};

// One listed remote folder.
struct TDir
{
    QString remotePath;
    // Holds the folder's files, not its subfolders. With TItem::dir it forms a cycle of shared
    // pointers, which destroySet breaks by clearing this list.
    std::vector<std::shared_ptr<TItem>> children;
};

class TClipboardFilePresenter;

// One clipboard file list made local.
struct TSet
{
    // Also the name of the set's folder and its key in the manager's map. Ids rise, so map order
    // is order of age.
    quint64 id = 0;
    std::shared_ptr<IClipboardRemoteFiles> source;
    QString path;
    // Guards the item list, byRemotePath, chunkSize and the items' attributes. It is released
    // before each request to the source, since a reply may take long.
    std::mutex lock;
    std::vector<std::shared_ptr<TItem>> items;
    // Once set it stays set. It goes along with each request to the source, and the builder looks
    // at it between steps.
    std::atomic<bool> cancelled{false};
    // Decides what retireSet does: a published set is kept for a while, an unpublished one is
    // dropped at once.
    std::atomic<bool> published{false};
    // A set with a fill under way is passed over by sweepLocked, and destroySet waits for the
    // count to reach zero.
    std::atomic<int> activeFills{0};
    // Renewed with each block received and at the end of a fill; the retention time counts from
    // this or from the retirement, whichever is later.
    std::atomic<qint64> lastUseMs{0};
    // Guarded by the manager's mutex: retired, since when, and the bytes a
    // copy of the set reads.
    bool retired = false;
    qint64 retiredMs = 0;
    qint64 retainedBytes = 0;
    // Joined by destroySet, which therefore must not run on this thread.
    std::thread builder;
    qint32 chunkSize = InitialChunkSize;
    // The items by their remote path (guarded by `lock`), where another set
    // of the same source looks for a file it needs.
    QHash<QString, std::shared_ptr<TItem>> byRemotePath;
    // The builder's: whom it tells how the set gets on, the bytes it has
    // received, and when it told last.
    TClipboardPlaceholders::TProgress progress;
    // Counts files copied from another set as well as bytes fetched. These fields need no lock
    // because the builder alone touches them.
    qint64 receivedBytes = 0;
    qint64 totalBytes = 0;
    std::chrono::steady_clock::time_point reportedAt;
    // The builder's, then destroySet's.
    std::vector<std::shared_ptr<TClipboardFilePresenter>> presenters;
};

// Why a set is not accepted: the text of the log line, and what the person
// is told.
struct TSetFailure
{
    QString text;
    TClipboardFilesStatus::TReason reason = TClipboardFilesStatus::NoReason;
    QString name;
    QString detail;
    qint64 bytes = 0;
    qint64 limit = 0;

    // Leaves `bytes` and `limit` as they are; a caller with numbers to show assigns them
    // afterwards.
    void set(const QString& t, TClipboardFilesStatus::TReason r, const QString& n = QString(),
             const QString& d = QString())
    {
        text = t;
        reason = r;
        name = n;
        detail = d;
    }
};

// The presenter of one placeholder: a coordinated read or write first runs
// the fill on the presenter's queue; when the file did not get its content,
// the access gets the reset as its reacquirer, so the next open tries anew.
class TClipboardFilePresenter : public TFilePresenter
{
public:
    TClipboardFilePresenter(const QString& path, std::function<bool()> fill, std::function<void()> reset)
        : fPath(path), fFill(std::move(fill)), fReset(std::move(reset))
    {
    }

    QString presentedItemPath() const override { return fPath; }
    TSerialQueue& presentedItemOperationQueue() override { return fQueue; }
    void relinquishToReader(const TFileAccessGrant& reader) override { relinquish(reader); }
    void relinquishToWriter(const TFileAccessGrant& writer) override { relinquish(writer); }

private:
    // Runs on the operation queue and blocks it for the length of the fill. The access is granted
    // after a failure too; fillItem has then taken the file's mode away, so that an ordinary open
    // is refused instead of finding an empty file.
    void relinquish(const TFileAccessGrant& grant)
    {
        if (fFill())
            grant({});
        else
            grant(fReset);
    }

    const QString fPath;
    TSerialQueue fQueue;
    const std::function<bool()> fFill;
    const std::function<void()> fReset;
};

// The bytes the system calls take; the length limit of a name is measured in them as well.
QByteArray nativePath(const QString& path)
{
    return TPosixPath::encode(path);
}

// Must directly follow the failed system call: errno is saved first, before the string work here
// can change it.
void createError(TSetFailure& failure, const QString& message, const QString& path)
{
    const int error = errno;
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const QString system = qt_error_string(error);
    failure.set(QStringLiteral("%1 \"%2\" (path %3 bytes): %4").arg(message, name).arg(nativePath(path).size()).arg(system),
                TClipboardFilesStatus::NotCreated, name, system);
}

// Sets access and modification time alike, in whole seconds. An unknown time leaves what the file
// system gave. A failure is ignored: the file then merely does not match in copyFilled.
void setFileTime(const QString& path, qint64 t)
{
    if (t <= 0)
        return;
    struct timeval times[2] = {{time_t(t), 0}, {time_t(t), 0}};
    ::utimes(nativePath(path).constData(), times);
}

// O_EXCL makes an existing file or link an error, so success means a new file. The fchmod gives
// mode 0644 whatever the umask is. On failure the caller's createError reads the errno that open
// left.
bool createPlaceholder(const QString& path, qint64 mtime)
{
    const QByteArray native = nativePath(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return false;
    ::fchmod(fd, 0644);
    ::close(fd);
    setFileTime(path, mtime);
    return true;
}

// Opens a placeholder for writing, empty; -1 when it cannot be opened or
// emptied. A placeholder that is empty already, as every one is at its first
// fill, is not truncated: on ext4 a truncation to nothing makes the close
// that follows start writing the file out (the guard for programs that
// replace a file's content in place), which costs more than the rest of
// filling a small file.
int openEmptied(const QString& path)
{
    const int fd = ::open(nativePath(path).constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || (st.st_size != 0 && ::ftruncate(fd, 0) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Copies a filled placeholder into an empty one: true when `from` is a
// regular file of exactly that size and time (what its fill left, not
// changed here since) and all of it was copied; otherwise `to` is left
// empty. copy_file_range lets the file system share the blocks where it
// can; plain reads and writes stand in where it cannot.
bool copyFilled(const QString& from, const QString& to, qint64 size, qint64 mtime)
{
    const int in = ::open(nativePath(from).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0)
        return false;
    struct stat st {};
    // The donor's record tells what its fill left, but a program may have changed the file since,
    // so the file on disk has to match too.
    bool ok = ::fstat(in, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == size && st.st_mtime == mtime;
    // Opened only once the donor has passed, so a mismatch does not touch the target.
    const int out = ok ? openEmptied(to) : -1;
    ok = ok && out >= 0;
    qint64 copied = 0;
    bool plain = false;
    QByteArray buffer;
    while (ok && copied < size) {
        ssize_t n = -1;
        if (!plain) {
            // With null offsets both descriptors move their own positions, so after a partial copy
            // the next call goes on where this one ended.
            n = ::copy_file_range(in, nullptr, out, nullptr, size_t(size - copied), 0);
            // Falls back to plain reads only while nothing has been copied. A failure after the
            // first bytes ends the copy instead, and the caller fetches the file from the Host.
            if (n < 0 && errno != EINTR && copied == 0) {
                plain = true;
                continue;
            }
        } else {
            buffer.resize(qsizetype(std::min<qint64>(size - copied, 1048576)));
            n = ::read(in, buffer.data(), size_t(buffer.size()));
            // A write may take less than it was given: of 1000 bytes it may accept 600, and the
            // next round offers the other 400.
            for (ssize_t at = 0; n > 0 && at < n;) {
                const ssize_t w = ::write(out, buffer.constData() + at, size_t(n - at));
                if (w < 0 && errno == EINTR)
                    continue;
                if (w <= 0) {
                    n = -1;
                    break;
                }
                at += w;
            }
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Zero before `size` bytes were copied means that the donor became shorter meanwhile; the
        // copy is given up.
        if (n <= 0)
            ok = false;
        else
            copied += n;
    }
    if (out >= 0) {
        if (!ok && ::ftruncate(out, 0) != 0) {
            // The caller fetches the file and truncates it again.
        }
        ::close(out);
    }
    ::close(in);
    // Comes after the last write, which had set the modification time to the present.
    if (ok)
        setFileTime(to, mtime);
    return ok;
}

// Fails when the path exists already, so true means a new, empty folder. The chmod makes the mode
// independent of the umask.
bool makeFolder(const QString& path, mode_t mode)
{
    const QByteArray native = nativePath(path);
    if (::mkdir(native.constData(), mode) != 0)
        return false;
    ::chmod(native.constData(), mode);
    return true;
}

// Removes a folder with its content; a link in its place is removed itself,
// never followed.
void removeTree(const QString& path)
{
    struct stat st {};
    const QByteArray native = nativePath(path);
    // A path that does not exist is no error, so start can call this without looking first.
    if (::lstat(native.constData(), &st) != 0)
        return;
    if (!S_ISDIR(st.st_mode)) {
        ::unlink(native.constData());
        return;
    }
    QDir(path).removeRecursively();
}

// A process id in decimal digits only, above 0 and within pid_t; 0 otherwise.
pid_t processIdOf(const QString& name)
{
    // 19 digits are the most a qlonglong can need. "4711" gives 4711; "12a", "-5" and "0" give 0.
    if (name.isEmpty() || name.size() > 19)
        return 0;
    // Checked by hand because toLongLong would accept a sign as well.
    for (const QChar c : name)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    bool ok = false;
    const qlonglong value = name.toLongLong(&ok);
    // A value above INT_MAX would change on its way into pid_t, and for kill, 0 and negative
    // numbers name groups of processes instead of one.
    if (!ok || value <= 0 || value > INT_MAX)
        return 0;
    return pid_t(value);
}

} // namespace

// ---- manager

class TClipboardPlaceholders::TImpl : public std::enable_shared_from_this<TImpl>
{
public:
    // Has to be owned by a shared_ptr: dropSetLocked and registerPresenters use shared_from_this,
    // so that removal threads and presenters keep the object alive as long as they need it.
    explicit TImpl(const TClipboardPlaceholderTimings& t) : timings(t) {}

    static void sweepStale(const QString& base);
    // The functions named Locked expect the caller to hold `mutex`.
    void sweepLocked();
    void dropSetLocked(const std::shared_ptr<TSet>& set);
    void destroySet(const std::shared_ptr<TSet>& set);
    void janitorLoop();
    void build(const std::shared_ptr<TSet>& set, const QList<TClipboardFileEntry>& entries, const TDone& done);
    // `count` runs through the whole tree, while `used` holds the names of one folder. `local`
    // receives the path that was made.
    bool addEntry(const std::shared_ptr<TSet>& set, const TClipboardFileEntry& entry, const QString& folder,
                  const std::shared_ptr<TDir>& dir, int depth, int& count, QSet<QString>& used, QString& local,
                  TSetFailure& failure);
    bool expandDirectory(const std::shared_ptr<TSet>& set, const QString& remoteFolder, const QString& localFolder,
                         int depth, int& count, TSetFailure& failure);
    void registerPresenters(const std::shared_ptr<TSet>& set);
    // `built`: the fill that completes a set, on its builder: the size and
    // time the set was built with are taken as they are, without asking the
    // Host again, a file another set holds already is copied from there,
    // and the bytes count in the set's progress. `failure`: the text of a
    // failure.
    bool fillItem(const std::shared_ptr<TSet>& set, const std::shared_ptr<TItem>& item, bool built = false,
                  QString* failure = nullptr);
    bool fillContent(const std::shared_ptr<TSet>& set, const std::shared_ptr<TItem>& item, bool built,
                     QString& failure);
    // Copies the item's content from a set of the same source that holds
    // the file filled with this size and time; false when none does (or the
    // copy fails), and the placeholder is empty then.
    bool copyFromEarlierSet(const std::shared_ptr<TSet>& set, const std::shared_ptr<TItem>& item, qint64 size,
                            qint64 mtime);
    void resetItem(const std::shared_ptr<TSet>& set, const std::shared_ptr<TItem>& item);
    bool refreshAttributes(const std::shared_ptr<TSet>& set, const std::shared_ptr<TItem>& item, bool force);
    bool fillBeforePublication(const std::shared_ptr<TSet>& set, TSetFailure& failure);
    // Tells the set's progress function how the set gets on; `paced`: not
    // more often than ProgressEvery.
    void report(const std::shared_ptr<TSet>& set, TClipboardFilesStatus::TState state, int files, bool paced);
    void reportRefusal(const std::shared_ptr<TSet>& set, const TSetFailure& failure);
    qint64 retentionMs(const TSet& set) const;
    bool freeSpace(const QString& folder, qint64& bytes);
    qint64 maxSetBytes() const;
    void log(const QString& text);

    const TClipboardPlaceholderTimings timings;
    // Guards the plain members below. It is not recursive, so log, freeSpace and
    // copyFromEarlierSet, which take it, must be called without it.
    mutable std::mutex mutex;
    bool started = false;
    QString root;
    std::map<quint64, std::shared_ptr<TSet>> sets;
    // Starts at 1 because addSet returns 0 for a refusal.
    quint64 nextSetId = 1;
    std::atomic<quint64> nextReadId{1};
    std::function<void(const QString&)> logProc;
    TFreeSpaceProc freeSpaceProc;
    std::thread janitor;
    std::condition_variable janitorWake;
    bool stopping = false;
    // Removal threads still at work; shutdown waits for them for a limited time.
    std::atomic<int> pendingRemovals{0};
};

// Removes the folders below `base` that are named after a process that no longer runs. Folders
// with other names, links and this process's own folder stay.
void TClipboardPlaceholders::TImpl::sweepStale(const QString& base)
{
    const QDir dir(base);
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden);
    const pid_t own = ::getpid();
    for (const QString& name : names) {
        const pid_t pid = processIdOf(name);
        if (pid == 0 || pid == own)
            continue;
        // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH proves that
        // it is gone; a refusal such as EPERM comes from a living process of another user, whose
        // folder must stay.
        if (::kill(pid, 0) != 0 && errno == ESRCH)
            removeTree(dir.filePath(name));
    }
}

// Drops retired sets without a running fill: the oldest while there are more than RetainedSets,
// and those whose retention has passed. With two too many, the first two go whatever their age and
// the others go by age.
void TClipboardPlaceholders::TImpl::sweepLocked()
{
    // Collected first, since dropSetLocked erases from the map that is being walked here.
    std::vector<std::shared_ptr<TSet>> candidates;
    for (const auto& [id, set] : sets)
        if (set->retired && set->activeFills == 0)
            candidates.push_back(set);
    qsizetype excess = qsizetype(candidates.size()) - RetainedSets;
    const qint64 now = nowMs();
    for (const std::shared_ptr<TSet>& set : candidates) {
        if (excess <= 0 && now - std::max<qint64>(set->retiredMs, set->lastUseMs) <= retentionMs(*set))
            continue;
        dropSetLocked(set);
        --excess;
    }
}

// Long enough for a copy of the set to a slow disk to end, and never less
// than the minimum; a program may have begun copying just before the set
// was retired.
qint64 TClipboardPlaceholders::TImpl::retentionMs(const TSet& set) const
{
    // At 10,000 bytes per millisecond, a set of 300,000,000 bytes gets 30,000 ms, if that is more
    // than the minimum. A rate of 0 leaves just the minimum.
    const qint64 copyMs = timings.copyBytesPerMs > 0 ? set.retainedBytes / timings.copyBytesPerMs : 0;
    return std::max(timings.retentionMs, copyMs);
}

// The set leaves the map at once, so it is no longer listed or used as a donor, while its files go
// later.
void TClipboardPlaceholders::TImpl::dropSetLocked(const std::shared_ptr<TSet>& set)
{
    set->cancelled = true;
    sets.erase(set->id);
    // Raised before the thread exists, so that shutdown cannot miss a removal that is about to
    // start.
    ++pendingRemovals;
    // A separate thread, because destroySet waits, takes locks and joins the builder, and the
    // caller holds the mutex and may be that builder. The captured pointers keep the manager and
    // the set alive until it ends.
    std::thread([self = shared_from_this(), set] {
        self->destroySet(set);
        --self->pendingRemovals;
    }).detach();
}

// Takes a set apart in a fixed order: stop the builder, unregister the presenters, wait for fills
// and queues, break the pointer cycles, delete the folder. Must be called without the manager's
// mutex, which the builder and running fills may need in order to finish.
void TClipboardPlaceholders::TImpl::destroySet(const std::shared_ptr<TSet>& set)
{
    // Repeated here for shutdown, which comes without dropSetLocked. It precedes wake, so that a
    // waiter that is roused finds the flag set.
    set->cancelled = true;
    if (set->source)
        set->source->wake();
    // Joined before `presenters` is read: the builder appends to that list without a lock.
    if (set->builder.joinable())
        set->builder.join();
    TFileCoordinator& coordinator = TFileCoordinator::shared();
    for (const auto& presenter : set->presenters)
        coordinator.removeFilePresenter(presenter.get());
    const qint64 fillsFrom = nowMs();
    // Woken again in each round, since a fill may have entered another wait after the first wake.
    // The wait is limited, so a source that does not answer cannot hold up the removal for ever.
    while (set->activeFills > 0 && nowMs() - fillsFrom < timings.fillWaitMs) {
        if (set->source)
            set->source->wake();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // One start time for all the queues: the limit holds for them together, not for each.
    const qint64 queuesFrom = nowMs();
    for (const auto& presenter : set->presenters) {
        while (presenter->presentedItemOperationQueue().operationCount() > 0 &&
               nowMs() - queuesFrom < timings.queueWaitMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Each presenter's functions hold the set and the set holds the presenters; without this
    // neither would be freed.
    set->presenters.clear();
    {
        // Breaks the other cycle, between a folder's record and its items.
        std::lock_guard lock(set->lock);
        for (const auto& item : set->items)
            if (item->dir)
                item->dir->children.clear();
    }
    removeTree(set->path);
}

// Holds the mutex except while it waits. An early wake-up does no harm, it merely sweeps sooner;
// shutdown sets `stopping` and then notifies.
void TClipboardPlaceholders::TImpl::janitorLoop()
{
    std::unique_lock lock(mutex);
    while (!stopping) {
        janitorWake.wait_for(lock, std::chrono::milliseconds(timings.janitorMs));
        if (stopping)
            return;
        sweepLocked();
    }
}

// The function is copied under the mutex and called without it, so that it does not run while the
// manager is locked.
void TClipboardPlaceholders::TImpl::log(const QString& text)
{
    std::function<void(const QString&)> proc;
    {
        std::lock_guard lock(mutex);
        proc = logProc;
    }
    if (proc)
        proc(text);
    else
        qInfo().noquote() << text;
}

// Creates one entry: an empty placeholder, or a folder with everything in it. On false, `failure`
// says why, and what was already created stays; build then drops the set, which deletes its whole
// folder.
bool TClipboardPlaceholders::TImpl::addEntry(const std::shared_ptr<TSet>& set, const TClipboardFileEntry& entry,
                                             const QString& folder, const std::shared_ptr<TDir>& dir, int depth,
                                             int& count, QSet<QString>& used, QString& local, TSetFailure& failure)
{
    using TStatus = TClipboardFilesStatus;
    if (set->cancelled) {
        failure.set(QStringLiteral("cancelled"), TStatus::NoReason);
        return false;
    }
    // Folders count as well as files. Tested before counting, so exactly MaxObjects entries are
    // accepted and the next is refused.
    if (count >= MaxObjects) {
        failure.set(QStringLiteral("too many objects"), TStatus::TooManyObjects);
        failure.limit = MaxObjects;
        return false;
    }
    ++count;
    QString name = localName(entry.path);
    if (name.isEmpty()) {
        failure.set(QStringLiteral("a name that cannot be used here"), TStatus::NameNotUsable,
                    TClipboardFileList::entryName(entry.path));
        return false;
    }
    // Two remote names may become the same name here, by shortening or because they differ only in
    // case.
    name = uniqueName(name, used);
    local = folder + QLatin1Char('/') + name;
    if (entry.isDir) {
        if (!makeFolder(local, 0755)) {
            createError(failure, QStringLiteral("unable to create a directory"), local);
            return false;
        }
        if (!expandDirectory(set, entry.path, local, depth, count, failure)) {
            if (failure.text.isEmpty())
                failure.set(QStringLiteral("unable to create a directory"), TStatus::NotCreated, name);
            return false;
        }
        // After the content, because creating entries changes a folder's time. The later fills
        // write into existing files and leave it alone.
        setFileTime(local, entry.mtime);
        return true;
    }
    if (!createPlaceholder(local, entry.mtime)) {
        createError(failure, QStringLiteral("unable to create a file"), local);
        return false;
    }
    auto item = std::make_shared<TItem>();
    item->remotePath = entry.path;
    item->localPath = local;
    item->dir = dir;
    item->size = entry.size;
    item->mtime = entry.mtime;
    // Learnt from the Host just now: its list, or the listing of the folder.
    item->lastRefreshMs = nowMs();
    if (dir)
        dir->children.push_back(item);
    int files = 0;
    {
        // Another set's builder may look into byRemotePath at any moment. The hash is filled
        // first, since the move into `items` empties the pointer.
        std::lock_guard lock(set->lock);
        set->byRemotePath.insert(item->remotePath, item);
        set->items.push_back(std::move(item));
        files = int(set->items.size());
    }
    report(set, TClipboardFilesStatus::Preparing, files, true);
    return true;
}

// Lists one remote folder and adds its entries, going down through addEntry. The depth is tested
// for folders only: were MaxDepth 2, the file a/b/c.txt would pass, while a folder a/b/c would be
// refused at depth 3.
bool TClipboardPlaceholders::TImpl::expandDirectory(const std::shared_ptr<TSet>& set, const QString& remoteFolder,
                                                    const QString& localFolder, int depth, int& count,
                                                    TSetFailure& failure)
{
    using TStatus = TClipboardFilesStatus;
    if (depth > MaxDepth) {
        failure.set(QStringLiteral("the tree is too deep"), TStatus::TooDeep);
        failure.limit = MaxDepth;
        return false;
    }
    QList<TClipboardFileEntry> listed;
    const IClipboardRemoteFiles::TResult result = set->source->listDirectory(remoteFolder, listed, set->cancelled);
    if (result == IClipboardRemoteFiles::ResultCancelled) {
        failure.set(QStringLiteral("cancelled"), TStatus::NoReason);
        return false;
    }
    if (result != IClipboardRemoteFiles::ResultOk) {
        failure.set(QStringLiteral("directory listing failed"), TStatus::ListingFailed,
                    TClipboardFileList::entryName(remoteFolder));
        return false;
    }
    auto dir = std::make_shared<TDir>();
    dir->remotePath = remoteFolder;
    // New for each folder, as names need to differ only within one.
    QSet<QString> used;
    for (const TClipboardFileEntry& entry : std::as_const(listed)) {
        QString local;
        if (!addEntry(set, entry, localFolder, dir, depth + 1, count, used, local, failure))
            return false;
    }
    return true;
}

// The builder thread's whole work. `done` is called once in either outcome: with the top-level
// paths, or with an empty list when the set failed or was cancelled.
void TClipboardPlaceholders::TImpl::build(const std::shared_ptr<TSet>& set, const QList<TClipboardFileEntry>& entries,
                                          const TDone& done)
{
    int count = 0;
    QSet<QString> used;
    QList<QString> paths;
    TSetFailure failure;
    bool ok = true;
    if (entries.isEmpty()) {
        failure.set(QStringLiteral("no usable names"), TClipboardFilesStatus::NameNotUsable);
        ok = false;
    }
    for (const TClipboardFileEntry& entry : entries) {
        if (!ok)
            break;
        QString local;
        ok = addEntry(set, entry, set->path, nullptr, 1, count, used, local, failure);
        if (ok)
            paths.append(local);
    }
    if (ok && paths.isEmpty()) {
        failure.set(QStringLiteral("no usable names"), TClipboardFilesStatus::NameNotUsable);
        ok = false;
    }
    if (ok) {
        registerPresenters(set);
        if (!set->cancelled)
            ok = fillBeforePublication(set, failure);
        if (ok && !set->cancelled) {
            set->lastUseMs = nowMs();
            // Set before `done`, so that a retireSet it leads to finds a published set and keeps
            // the files for a while.
            set->published = true;
            done(set->id, paths);
            return;
        }
    }
    // A cancelled set was given up on this side, so nothing is logged or shown.
    if (!set->cancelled) {
        log(QStringLiteral("Clipboard files: set %1 is not accepted - %2").arg(set->id).arg(failure.text));
        reportRefusal(set, failure);
    }
    // Called before the mutex is taken, so `done` may call the manager.
    done(set->id, {});
    std::lock_guard lock(mutex);
    const auto it = sets.find(set->id);
    // Found only if nobody else has taken the set out of the map; otherwise retireSet,
    // removeSource or shutdown already sees to its removal.
    if (it != sets.end() && it->second == set)
        dropSetLocked(set);
}

// Gives each placeholder a presenter whose functions hold the manager, the set and the item. Fills
// that come this way are not `built` ones, so they check the attributes with the Host.
void TClipboardPlaceholders::TImpl::registerPresenters(const std::shared_ptr<TSet>& set)
{
    std::vector<std::shared_ptr<TItem>> items;
    {
        std::lock_guard lock(set->lock);
        items = set->items;
    }
    set->presenters.reserve(items.size());
    TFileCoordinator& coordinator = TFileCoordinator::shared();
    const std::shared_ptr<TImpl> self = shared_from_this();
    for (const std::shared_ptr<TItem>& item : items) {
        if (set->cancelled)
            return;
        auto presenter = std::make_shared<TClipboardFilePresenter>(
            item->localPath, [self, set, item] { return self->fillItem(set, item); },
            [self, set, item] { self->resetItem(set, item); });
        coordinator.addFilePresenter(presenter);
        set->presenters.push_back(std::move(presenter));
    }
    if (set->cancelled)
        return;
    QString rootPath;
    {
        std::lock_guard lock(mutex);
        rootPath = root;
    }
    // Lies in the root, outside the folders of the sets, so reading it starts no fill.
    const QString marker = rootPath + QStringLiteral("/.registered");
    const QByteArray native = nativePath(marker);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0)
        ::close(fd);
    coordinator.coordinateReading(marker, [](const QString&) {});
}

// Free bytes for ordinary users on the file system of `folder`, from the installed function or
// from statfs. On false the amount is unknown, and the callers go on without the space check.
bool TClipboardPlaceholders::TImpl::freeSpace(const QString& folder, qint64& bytes)
{
    TFreeSpaceProc proc;
    {
        std::lock_guard lock(mutex);
        proc = freeSpaceProc;
    }
    if (proc)
        return proc(folder, bytes);
    struct statfs st {};
    if (::statfs(nativePath(folder).constData(), &st) != 0)
        return false;
    const unsigned long long total = (unsigned long long)(st.f_bsize) * (unsigned long long)(st.f_bavail);
    bytes = total > (unsigned long long)(LLONG_MAX) ? LLONG_MAX : qint64(total);
    return true;
}

qint64 TClipboardPlaceholders::TImpl::maxSetBytes() const
{
    // A value in the timings takes precedence; 0 or less selects the general limit.
    return timings.maxSetBytes > 0 ? timings.maxSetBytes : TClipboardLimits::maxSetBytes();
}

// Brings size and time up to date unless they are recent enough. A forced call, or an item without
// a folder, asks for the one file; otherwise one listing serves all files of the folder. An item
// refreshed 10 s ago passes unforced (limit 30 s), but a forced call asks the Host again (limit 2
// s).
bool TClipboardPlaceholders::TImpl::refreshAttributes(const std::shared_ptr<TSet>& set,
                                                      const std::shared_ptr<TItem>& item, bool force)
{
    const bool useStat = force || !item->dir;
    {
        std::lock_guard lock(set->lock);
        if (item->lastRefreshMs != 0 && nowMs() - item->lastRefreshMs <= (useStat ? StatCacheMs : ListingCacheMs))
            return true;
    }
    if (useStat) {
        TClipboardFileEntry entry;
        // A folder now found at the file's path counts as a failure too.
        if (set->source->statEntry(item->remotePath, entry, set->cancelled) != IClipboardRemoteFiles::ResultOk ||
            entry.isDir)
            return false;
        std::lock_guard lock(set->lock);
        item->size = entry.size;
        item->mtime = entry.mtime;
        item->lastRefreshMs = nowMs();
        return true;
    }
    QList<TClipboardFileEntry> listed;
    if (set->source->listDirectory(item->dir->remotePath, listed, set->cancelled) != IClipboardRemoteFiles::ResultOk)
        return false;
    // Indexed by path, so that a folder with many files is not searched anew for each child.
    QHash<QString, TClipboardFileEntry> files;
    for (const TClipboardFileEntry& entry : std::as_const(listed))
        if (!entry.isDir)
            files.insert(entry.path, entry);
    std::lock_guard lock(set->lock);
    const qint64 now = nowMs();
    for (const std::shared_ptr<TItem>& child : item->dir->children) {
        const auto it = files.constFind(child->remotePath);
        // A child that is missing from the listing keeps its last size and time.
        child->available = it != files.constEnd();
        if (child->available) {
            child->size = it->size;
            child->mtime = it->mtime;
        }
        child->lastRefreshMs = now;
    }
    return item->available;
}

// Fetches the remote file into the placeholder (the item's lock is held);
// false with the failure text otherwise. A failure after the placeholder
// was opened leaves it empty; the caller takes its mode away.
bool TClipboardPlaceholders::TImpl::fillContent(const std::shared_ptr<TSet>& set, const std::shared_ptr<TItem>& item,
                                                bool built, QString& failure)
{
    if (set->cancelled) {
        failure = QStringLiteral("the set is gone");
        return false;
    }
    if (!built && !refreshAttributes(set, item, false)) {
        failure = QStringLiteral("the file is not available on the other side");
        return false;
    }
    qint64 size = 0;
    qint64 mtime = 0;
    {
        // Copied once, so that the fill works with one pair of values even if a sibling's refresh
        // changes the item meanwhile.
        std::lock_guard lock(set->lock);
        size = item->size;
        mtime = item->mtime;
    }
    // With a margin of 100 bytes and 500 free, a file of 450 is refused, since 400 is less than
    // 450.
    qint64 freeBytes = 0;
    // Sizes come from the Host: compared without a sum that could overflow.
    if (freeSpace(set->path, freeBytes) && freeBytes - FreeSpaceMargin < size) {
        failure = QStringLiteral("not enough free disk space");
        return false;
    }
    if (built && copyFromEarlierSet(set, item, size, mtime)) {
        item->filledSize = size;
        item->filledMtime = mtime;
        set->receivedBytes += size;
        // The list's size is read without the lock: `built` fills run on the builder, and nothing
        // else changes the list.
        report(set, TClipboardFilesStatus::Receiving, int(set->items.size()), true);
        return true;
    }
    const int fd = openEmptied(item->localPath);
    if (fd < 0) {
        failure = QStringLiteral("unable to open the placeholder");
        return false;
    }
    // The same for all blocks of this fill and different from that of other fills.
    const quint64 readId = nextReadId++;
    const bool pastEnd = set->source->readsPastEnd();
    qint64 written = 0;
    bool ok = true;
    QByteArray buffer;
    while (ok) {
        int chunk = 0;
        {
            std::lock_guard lock(set->lock);
            chunk = set->chunkSize;
        }
        const qint64 remaining = size - written;
        if (remaining <= 0 && !pastEnd)
            break;
        int length = chunk;
        // Asks for one byte more than expected, so that one request also shows the end: for 1000
        // bytes, 1001 are requested, and a reply of 1000 is short and ends the loop. If 1001
        // arrive, the file has grown, and reading goes on in full blocks. Without reading past the
        // end, exactly 1000 are requested and the loop stops when nothing remains.
        if (pastEnd && remaining >= 0 && remaining < chunk)
            length = int(remaining) + 1;
        else if (!pastEnd && remaining > 0 && remaining < chunk)
            length = int(remaining);
        buffer.clear();
        const qint64 t0 = nowMs();
        const IClipboardRemoteFiles::TResult r =
            set->source->readChunk(item->remotePath, readId, written, length, buffer, set->cancelled);
        const qint64 t1 = nowMs();
        if (r == IClipboardRemoteFiles::ResultCancelled) {
            failure = QStringLiteral("cancelled");
            ok = false;
            break;
        }
        // More bytes than requested count as a failed read. The cleared refresh time makes the
        // next attempt ask for the attributes again.
        if (r != IClipboardRemoteFiles::ResultOk || buffer.size() > length) {
            failure = QStringLiteral("reading failed");
            std::lock_guard lock(set->lock);
            item->lastRefreshMs = 0;
            ok = false;
            break;
        }
        {
            std::lock_guard lock(set->lock);
            const qint64 elapsed = t1 - t0;
            // Only a full block can show that the line is fast; a short one is quick in any case.
            // A full block in 200 ms doubles the size, one in 1600 ms halves it, and one in 800 ms
            // leaves it.
            if (length >= chunk && elapsed < FastBlockMs)
                set->chunkSize = std::min(2 * chunk, MaxChunkSize);
            else if (elapsed > SlowBlockMs)
                set->chunkSize = std::max(chunk / 2, MinChunkSize);
        }
        // An empty reply marks the end of the file.
        if (buffer.isEmpty())
            break;
        const char* data = buffer.constData();
        qsizetype left = buffer.size();
        // Goes on after partial writes until the block is stored.
        while (left > 0) {
            const ssize_t n = ::write(fd, data, size_t(left));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                failure = QStringLiteral("writing failed: ") + QString::fromLocal8Bit(std::strerror(errno));
                ok = false;
                break;
            }
            data += n;
            left -= n;
        }
        if (!ok)
            break;
        set->lastUseMs = nowMs();
        written += buffer.size();
        if (built) {
            set->receivedBytes += buffer.size();
            report(set, TClipboardFilesStatus::Receiving, int(set->items.size()), true);
        }
        // A short block is the last one, which saves a request that would return nothing.
        if (buffer.size() < length)
            break;
    }
    // Works on the open descriptor. Emptying the file and taking its mode away keeps a
    // half-received file from being read as a complete one.
    if (ok) {
        ::fchmod(fd, 0644);
    } else {
        if (::ftruncate(fd, 0) != 0) {
            // The mode below still keeps readers out.
        }
        ::fchmod(fd, 0);
    }
    ::close(fd);
    if (!ok)
        return false;
    // If 1000 bytes were expected and 1200 came, the item takes 1200 and the Host's present time,
    // so that the next comparison in fillItem agrees. When that time cannot be learnt it becomes
    // 0, and copyFromEarlierSet then does not use the file as a donor.
    if (written != size) {
        // The remote file changed while it was read.
        TClipboardFileEntry entry;
        const bool known = set->source->statEntry(item->remotePath, entry, set->cancelled) ==
                               IClipboardRemoteFiles::ResultOk &&
                           !entry.isDir;
        mtime = known ? entry.mtime : 0;
        std::lock_guard lock(set->lock);
        item->size = written;
        item->mtime = mtime;
        item->lastRefreshMs = nowMs();
    }
    // After the last write, which would otherwise decide the time.
    setFileTime(item->localPath, mtime);
    item->filledSize = written;
    item->filledMtime = mtime;
    return true;
}

// Gives the item its content if it needs any; true when the file is filled afterwards. The item's
// lock is held throughout, so a second caller waits and then finds the result. A failed item is
// refused until resetItem has made it an empty placeholder again.
bool TClipboardPlaceholders::TImpl::fillItem(const std::shared_ptr<TSet>& set, const std::shared_ptr<TItem>& item,
                                             bool built, QString* failureText)
{
    std::lock_guard itemLock(item->lock);
    if (item->state == 2)
        return false;
    ++set->activeFills;
    bool fill = true;
    if (item->state == 1) {
        // Filled earlier: again only when the remote file changed since.
        if (set->cancelled || !refreshAttributes(set, item, true)) {
            // When the Host cannot be asked, the content received earlier stays and counts as
            // filled.
            fill = false;
        } else {
            std::lock_guard lock(set->lock);
            fill = item->size != item->filledSize || item->mtime != item->filledMtime;
        }
    }
    if (fill) {
        QString failure;
        // Only the first fill may rely on the attributes the set was built with; a repeated one is
        // here because they have changed.
        if (fillContent(set, item, built && item->state == 0, failure)) {
            item->state = 1;
        } else {
            // By path, since fillContent may have failed before it opened the file.
            item->state = 2;
            ::chmod(nativePath(item->localPath).constData(), 0);
            log(QStringLiteral("Clipboard files: \"%1\" is not received - %2")
                    .arg(TClipboardFileList::entryName(item->localPath), failure));
            if (failureText)
                *failureText = failure;
        }
    }
    set->lastUseMs = nowMs();
    // The fill that brings the count to zero tells the source that the set reads nothing at the
    // moment.
    if (--set->activeFills == 0)
        set->source->handlesClosed();
    return item->state == 1;
}

// Takes a failed item back to an empty placeholder; other states are left alone. The mode comes
// first because truncate needs write permission. If either call fails, the item stays failed.
void TClipboardPlaceholders::TImpl::resetItem(const std::shared_ptr<TSet>& set, const std::shared_ptr<TItem>& item)
{
    std::lock_guard itemLock(item->lock);
    if (item->state != 2 || set->cancelled)
        return;
    const QByteArray native = nativePath(item->localPath);
    if (::chmod(native.constData(), 0644) == 0 && ::truncate(native.constData(), 0) == 0)
        item->state = 0;
}

// Programs here read placeholders without coordination, so every file is
// filled before the set is handed out; only a set whose files all arrived
// is. The builder fills them itself, as a coordinated read would (under the
// item's lock, which serialises it with the presenter's operations), but
// without handing each file to its presenter's queue and back, and with the
// sizes and times the set was just built from: one block request per small
// file and nothing else.
bool TClipboardPlaceholders::TImpl::fillBeforePublication(const std::shared_ptr<TSet>& set, TSetFailure& failure)
{
    using TStatus = TClipboardFilesStatus;
    const qint64 cap = maxSetBytes();
    std::vector<std::shared_ptr<TItem>> items;
    // Sizes come from the Host: the sum saturates instead of overflowing.
    qint64 total = 0;
    {
        std::lock_guard lock(set->lock);
        items = set->items;
        // A negative size counts as 0. Near the top of the range only what still fits is added, so
        // the total stops at the largest qint64.
        for (const std::shared_ptr<TItem>& item : items)
            total += std::min(std::max<qint64>(item->size, 0), std::numeric_limits<qint64>::max() - total);
    }
    // Serves both checks, the one on the listed sizes and the one on the bytes that really came;
    // `total` holds the figure to be shown.
    const auto overCap = [&] {
        failure.set(QStringLiteral("the files hold more than the %1 bytes a set may hold").arg(cap),
                    TStatus::OverSetLimit);
        failure.bytes = total;
        failure.limit = cap;
        return false;
    };
    if (total > cap)
        return overCap();
    qint64 freeBytes = 0;
    // Refuses the whole set before the first byte is fetched. Each fill checks again for its own
    // file, as the space may shrink meanwhile.
    if (freeSpace(set->path, freeBytes) && freeBytes - FreeSpaceMargin < total) {
        failure.set(QStringLiteral("the files hold %1 bytes, more than the free disk space allows (%2 bytes free)")
                        .arg(total)
                        .arg(freeBytes),
                    TStatus::NotEnoughSpace);
        failure.bytes = total;
        failure.limit = freeBytes;
        return false;
    }
    set->totalBytes = total;
    // Not paced, so the change of state and the total appear at once.
    report(set, TStatus::Receiving, int(items.size()), false);
    qint64 filled = 0;
    for (const std::shared_ptr<TItem>& item : items) {
        if (set->cancelled) {
            failure.set(QStringLiteral("cancelled"), TStatus::NoReason);
            return false;
        }
        QString why;
        fillItem(set, item, true, &why);
        // Taken after fillItem has returned, since that function locks the same mutex itself. The
        // state read here decides, not the returned value.
        std::lock_guard itemLock(item->lock);
        if (item->state != 1) {
            const QString name = TClipboardFileList::entryName(item->localPath);
            // Cancelling during a fill also ends in a failed item, but is not to be told as a file
            // that failed.
            if (set->cancelled)
                failure.set(QStringLiteral("cancelled"), TStatus::NoReason);
            else
                failure.set(QStringLiteral("\"%1\" is not received").arg(name), TStatus::FileNotReceived, name, why);
            return false;
        }
        // Files may have grown since they were listed. With a cap of 100 and two files listed at
        // 40, the listed total of 80 passes; if 70 and 40 bytes arrive, the sum of 110 is refused.
        filled += item->filledSize;
        if (filled > cap) {
            total = filled;
            return overCap();
        }
    }
    return true;
}

// Called on the builder only, which is why the counters and `reportedAt` need no lock. An unpaced
// report also restarts the interval for the paced ones.
void TClipboardPlaceholders::TImpl::report(const std::shared_ptr<TSet>& set, TClipboardFilesStatus::TState state,
                                           int files, bool paced)
{
    if (!set->progress || set->cancelled)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (paced && now - set->reportedAt < ProgressEvery)
        return;
    set->reportedAt = now;
    TClipboardFilesStatus status;
    status.state = state;
    status.files = files;
    status.bytesDone = set->receivedBytes;
    status.bytesTotal = set->totalBytes;
    set->progress(set->id, status);
}

// A failure without a reason, such as a cancellation, is not shown. The total field carries the
// bytes that the failure is about.
void TClipboardPlaceholders::TImpl::reportRefusal(const std::shared_ptr<TSet>& set, const TSetFailure& failure)
{
    if (!set->progress || failure.reason == TClipboardFilesStatus::NoReason)
        return;
    TClipboardFilesStatus status;
    status.state = TClipboardFilesStatus::Refused;
    status.reason = failure.reason;
    status.name = failure.name;
    status.detail = failure.detail;
    status.bytesTotal = failure.bytes;
    status.limit = failure.limit;
    {
        std::lock_guard lock(set->lock);
        status.files = int(set->items.size());
    }
    set->progress(set->id, status);
}

bool TClipboardPlaceholders::TImpl::copyFromEarlierSet(const std::shared_ptr<TSet>& set,
                                                       const std::shared_ptr<TItem>& item, qint64 size, qint64 mtime)
{
    // Without a time nothing tells two versions of a file apart; an empty
    // file costs no request anyway.
    if (mtime <= 0 || size <= 0)
        return false;
    std::vector<std::shared_ptr<TSet>> earlier;
    {
        std::lock_guard lock(mutex);
        // Backwards through the ids, so the newest set is tried first. The pointers are copied, so
        // the mutex is free during the copying. A set removed meanwhile does no harm: its record
        // lives on, and copyFilled fails when the file is gone.
        for (auto it = sets.rbegin(); it != sets.rend(); ++it)
            if (it->second != set && it->second->source == set->source && !it->second->cancelled)
                earlier.push_back(it->second);
    }
    for (const std::shared_ptr<TSet>& other : earlier) {
        std::shared_ptr<TItem> donor;
        {
            std::lock_guard lock(other->lock);
            donor = other->byRemotePath.value(item->remotePath);
        }
        if (!donor)
            continue;
        // Never waits for another fill: this item's lock is held.
        std::unique_lock donorLock(donor->lock, std::try_to_lock);
        // The donor's lock is kept during the copy, so that its own presenter cannot refill it
        // halfway.
        if (donorLock.owns_lock() && donor->state == 1 && donor->filledSize == size && donor->filledMtime == mtime &&
            copyFilled(donor->localPath, item->localPath, size, mtime))
            return true;
    }
    return false;
}

// ---- front

TClipboardPlaceholders& TClipboardPlaceholders::instance()
{
    static TClipboardPlaceholders manager;
    return manager;
}

TClipboardPlaceholders::TClipboardPlaceholders(const TClipboardPlaceholderTimings& timings)
    : fImpl(std::make_shared<TImpl>(timings))
{
}

TClipboardPlaceholders::~TClipboardPlaceholders()
{
    shutdown();
}

// A second call while started returns true and keeps the first base. On failure `error` names the
// folder, and the manager stays stopped.
bool TClipboardPlaceholders::start(const QString& base, QString& error)
{
    std::lock_guard lock(fImpl->mutex);
    if (fImpl->started)
        return true;
    if (!QDir().mkpath(base)) {
        error = QStringLiteral("unable to create ") + base;
        return false;
    }
    ::chmod(nativePath(base).constData(), 0700);
    TImpl::sweepStale(base);
    const QString root = QDir::cleanPath(base) + QLatin1Char('/') + QString::number(::getpid());
    // The sweep spares this process's own number, so a folder left by an earlier process with the
    // same number is removed here.
    removeTree(root);
    if (!makeFolder(root, 0700)) {
        error = QStringLiteral("unable to create ") + root;
        return false;
    }
    fImpl->root = root;
    fImpl->stopping = false;
    fImpl->started = true;
    // A plain pointer is enough, because shutdown joins the janitor and the destructor calls
    // shutdown.
    fImpl->janitor = std::thread([impl = fImpl.get()] { impl->janitorLoop(); });
    return true;
}

void TClipboardPlaceholders::setFreeSpaceProc(TFreeSpaceProc proc)
{
    std::lock_guard lock(fImpl->mutex);
    fImpl->freeSpaceProc = std::move(proc);
}

bool TClipboardPlaceholders::isStarted() const
{
    std::lock_guard lock(fImpl->mutex);
    return fImpl->started;
}

QString TClipboardPlaceholders::root() const
{
    std::lock_guard lock(fImpl->mutex);
    return fImpl->root;
}

void TClipboardPlaceholders::setLogProc(std::function<void(const QString&)> proc)
{
    std::lock_guard lock(fImpl->mutex);
    fImpl->logProc = std::move(proc);
}

void TClipboardPlaceholders::cleanupStale(const QString& base)
{
    TImpl::sweepStale(base);
}

// Returns the new set's id, or 0 for a refusal, in which case `done` is not called. The work goes
// on in the builder thread, and `done` may run there before the caller has stored the id, which is
// why it receives the id too.
quint64 TClipboardPlaceholders::addSet(const std::shared_ptr<IClipboardRemoteFiles>& source,
                                       const QList<TClipboardFileEntry>& entries, TDone done, TProgress progress)
{
    std::lock_guard lock(fImpl->mutex);
    if (!fImpl->started || !source || entries.isEmpty() || !done)
        return 0;
    // Each new set is also an occasion to drop old ones, without waiting for the janitor.
    fImpl->sweepLocked();
    auto set = std::make_shared<TSet>();
    set->id = fImpl->nextSetId++;
    set->source = source;
    set->path = fImpl->root + QLatin1Char('/') + QString::number(set->id);
    set->lastUseMs = nowMs();
    set->progress = std::move(progress);
    if (!makeFolder(set->path, 0700))
        return 0;
    // Entered before the builder starts, so that the builder finds the set in the map if it has to
    // drop it.
    fImpl->sets.emplace(set->id, set);
    set->builder = std::thread([impl = fImpl, set, entries, done = std::move(done)] { impl->build(set, entries, done); });
    return set->id;
}

// Marks a published set as no longer current; its files stay, as a program may still be copying
// them. A second call does not restart the time. An unknown id only leads to a sweep.
void TClipboardPlaceholders::retireSet(quint64 id)
{
    std::lock_guard lock(fImpl->mutex);
    const auto it = fImpl->sets.find(id);
    if (it != fImpl->sets.end()) {
        const std::shared_ptr<TSet> set = it->second;
        if (set->published && !set->retired) {
            set->retired = true;
            set->retiredMs = nowMs();
            std::lock_guard setLock(set->lock);
            // Bounded by the cap each, so that sizes from the Host cannot
            // overflow the sum.
            const qint64 cap = fImpl->maxSetBytes();
            for (const std::shared_ptr<TItem>& item : set->items)
                set->retainedBytes += std::clamp<qint64>(item->size, 0, cap);
        } else if (!set->published) {
            fImpl->dropSetLocked(set);
        }
    }
    fImpl->sweepLocked();
}

// Drops every set of this source at once, published ones too and without any retention.
void TClipboardPlaceholders::removeSource(IClipboardRemoteFiles* source)
{
    std::lock_guard lock(fImpl->mutex);
    std::vector<std::shared_ptr<TSet>> matching;
    for (const auto& [id, set] : fImpl->sets)
        if (set->source.get() == source)
            matching.push_back(set);
    for (const std::shared_ptr<TSet>& set : matching)
        fImpl->dropSetLocked(set);
}

// Computed from the id alone, whether or not such a set exists.
QString TClipboardPlaceholders::setPath(quint64 id) const
{
    std::lock_guard lock(fImpl->mutex);
    return fImpl->root + QLatin1Char('/') + QString::number(id);
}

QList<quint64> TClipboardPlaceholders::setIds() const
{
    std::lock_guard lock(fImpl->mutex);
    QList<quint64> ids;
    for (const auto& entry : fImpl->sets)
        ids.append(entry.first);
    return ids;
}

int TClipboardPlaceholders::pendingRemovals() const
{
    return fImpl->pendingRemovals;
}

// Returns at once when not started, so it may be called repeatedly. The janitor ends first, then
// the sets are destroyed one after the other on this thread, then removals begun earlier get a
// limited time, and last the root goes with whatever is left in it.
void TClipboardPlaceholders::shutdown()
{
    QString root;
    std::map<quint64, std::shared_ptr<TSet>> sets;
    {
        std::lock_guard lock(fImpl->mutex);
        if (!fImpl->started)
            return;
        fImpl->started = false;
        fImpl->stopping = true;
        root = fImpl->root;
        // With the map empty, a builder that fails now finds no entry and starts no second removal
        // of its set.
        sets.swap(fImpl->sets);
    }
    fImpl->janitorWake.notify_all();
    if (fImpl->janitor.joinable())
        fImpl->janitor.join();
    for (const auto& entry : sets)
        fImpl->destroySet(entry.second);
    const qint64 from = nowMs();
    while (fImpl->pendingRemovals > 0 && nowMs() - from < fImpl->timings.removalWaitMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    removeTree(root);
}

// The last part of the remote path as a name for this file system; a null string when it is none.
// "." and "..", a slash or a null character would lead out of the set's folder or cut the path
// short. The length limit counts encoded bytes, not characters.
QString TClipboardPlaceholders::localName(const QString& remotePath)
{
    const QString name = TClipboardFileList::entryName(remotePath);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return QString();
    return TClipboardFileList::fitName(name, MaxNameBytes,
                                       [](const QString& n) { return int(nativePath(n).size()); });
}

// Compares names without regard to case or to how accents are composed, so "Readme.txt" and
// "README.TXT" count as equal. Three files named "a.txt" become "a.txt", "a (2).txt" and "a
// (3).txt".
QString TClipboardPlaceholders::uniqueName(const QString& name, QSet<QString>& used)
{
    const auto keyOf = [](const QString& n) { return n.normalized(QString::NormalizationForm_C).toCaseFolded(); };
    const QString key = keyOf(name);
    if (!used.contains(key)) {
        used.insert(key);
        return name;
    }
    // Only the last dot separates an extension, and a leading one does not: "a.tar.gz" becomes
    // "a.tar (2).gz", and ".profile" becomes ".profile (2)".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot >= 1 ? name.left(dot) : name;
    const QString extension = dot >= 1 ? name.mid(dot) : QString();
    for (qint64 n = 2;; ++n) {
        const QString candidate = stem + QStringLiteral(" (%1)").arg(n) + extension;
        const QString candidateKey = keyOf(candidate);
        // The numbered name may be taken as well, by a file that was really called that; then the
        // next number is tried.
        if (!used.contains(candidateKey)) {
            used.insert(candidateKey);
            return candidate;
        }
    }
}
