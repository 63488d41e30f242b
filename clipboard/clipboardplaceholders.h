#pragma once

// Files copied on a Host, made local as a set: a folder in the user's cache
// folder that mirrors the remote files and folders, every remote folder a
// real folder and every remote file an empty placeholder file with the
// remote name and modification time. Building a set lists the remote
// folders through IClipboardRemoteFiles but copies no content; every
// placeholder gets a file presenter (filecoordination.h) through which a
// coordinated read fills it.
//
// TClipboardPlaceholders owns all sets of the process: it makes and sweeps
// the folders, builds each set on a thread of its own, keeps retired sets
// for a while, removes sets in the background and everything at shutdown.
//
// Programs here read the placeholders without coordination, so the builder
// fills every file before a set counts as complete. A file that a set of
// the same source holds already, filled with the same size and time, is
// copied from there instead of being fetched again. A retired set stays
// long enough for a local copy of it to end (on Linux nothing tells that a
// program still reads it).
//
// Layout: base folder (0700) / process id (the root, 0700) / set id (0700) /
// the set's entries (folders 0755, placeholders 0644), and root/.registered,
// the marker file whose coordinated read waits for the registrations.
//
// Threads: start, addSet, retireSet, setPath, root, setLogProc and
// removeSource belong to the receiver's thread (the GUI thread), shutdown to
// the application's end; every public operation is safe from any thread.
// `done` of addSet runs on the set's builder thread.

#include "clipboardfiles.h"
#include "clipboardfilesstatus.h"

#include <QList>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class IClipboardRemoteFiles;

// The time limits of the placeholder sets, in milliseconds; tests shorten
// them.
struct TClipboardPlaceholderTimings
{
    // A retired set stays at least this long after its retirement (or its
    // last use, when that came later), and longer when a copy of its bytes
    // at copyBytesPerMs takes longer; at most four stay.
    qint64 retentionMs = 300000;
    qint64 copyBytesPerMs = 5000;
    // The janitor sweeps this often.
    qint64 janitorMs = 10000;
    // Removing a set waits this long for fills, and then for the
    // presenters' queues.
    qint64 fillWaitMs = 10000;
    qint64 queueWaitMs = 3000;
    // Shutdown waits this long for removals in the background.
    qint64 removalWaitMs = 15000;
    // The most bytes the files of one set may hold together; 0: the build's
    // cap (TClipboardLimits::maxSetBytes).
    qint64 maxSetBytes = 0;
};

class TClipboardPlaceholders
{
public:
    // Bounds of one set.
    static constexpr int MaxObjects = 20000;
    static constexpr int MaxDepth = 64;
    static constexpr int MaxNameBytes = 247;
    static constexpr int RetainedSets = 4;
    // Free disk space a fill leaves beside the file it writes.
    static constexpr qint64 FreeSpaceMargin = 67108864;
    // Block sizes of the fills: the first block of a set, and the bounds
    // between which the size adapts to the link's speed.
    static constexpr int InitialChunkSize = 131072;
    static constexpr int MinChunkSize = 65536;
    static constexpr int MaxChunkSize = 1048576;

    using TDone = std::function<void(quint64 setId, const QList<QString>& topLevelPaths)>;
    // How a set is getting on, for the person (Preparing, Receiving, and
    // Refused with the reason just before done reports a failure; nothing
    // for a set cancelled or published). Called on the set's builder
    // thread, at most about every 100 ms while nothing else changes.
    using TProgress = std::function<void(quint64 setId, const TClipboardFilesStatus& status)>;

    // The manager of this process.
    static TClipboardPlaceholders& instance();

    explicit TClipboardPlaceholders(const TClipboardPlaceholderTimings& timings = TClipboardPlaceholderTimings());
    ~TClipboardPlaceholders();
    TClipboardPlaceholders(const TClipboardPlaceholders&) = delete;
    TClipboardPlaceholders& operator=(const TClipboardPlaceholders&) = delete;

    // Makes the folders and starts the janitor; true at once when started.
    bool start(const QString& base, QString& error);
    bool isStarted() const;
    QString root() const;
    // Where log lines go; without one they are Qt information messages.
    void setLogProc(std::function<void(const QString&)> proc);
    // Removes the folders of processes that no longer run from base.
    static void cleanupStale(const QString& base);

    // Begins a set of the entries read through source; 0 when none was
    // begun. done is called once per begun set: with the local paths of the
    // top-level entries in list order when the set is complete, with an
    // empty list when it failed or was cancelled.
    quint64 addSet(const std::shared_ptr<IClipboardRemoteFiles>& source, const QList<TClipboardFileEntry>& entries,
                   TDone done, TProgress progress = {});
    // The receiver no longer shows the set. A set still being made is
    // cancelled at once (its fill stops and its files are removed); a
    // complete one stays a while (see TClipboardPlaceholderTimings).
    void retireSet(quint64 id);
    // Removes every set that reads from source.
    void removeSource(IClipboardRemoteFiles* source);
    QString setPath(quint64 id) const;
    // Removes everything; start may run again afterwards.
    void shutdown();

    // The free bytes of the file system holding `folder` for this user;
    // false when they cannot be learnt (the fill then does not check).
    // statfs unless replaced.
    using TFreeSpaceProc = std::function<bool(const QString& folder, qint64& freeBytes)>;
    void setFreeSpaceProc(TFreeSpaceProc proc);

    // Sets held (building, published or retired), in increasing id order.
    QList<quint64> setIds() const;
    // Set removals running in the background.
    int pendingRemovals() const;

    // ---- names (pure functions, also for the fuzz target)
    // The local name of a remote entry: its last component within
    // MaxNameBytes; empty when it cannot be used here.
    static QString localName(const QString& remotePath);
    // name, or name with " (n)" before its extension, whose clash key
    // (NFC, case-folded) is not in `used`; the key taken is added to `used`.
    static QString uniqueName(const QString& name, QSet<QString>& used);

private:
    class TImpl;
    // Shared with the threads of the sets, which may outlive the object.
    const std::shared_ptr<TImpl> fImpl;
};
