#pragma once

#include <QByteArray>

#include <condition_variable>
#include <mutex>
#include <thread>

class QIODevice;

// Writes the blocks of a download behind: the block just received is
// written on a thread of its own while the next request is already on its
// way, so that the disk and the round trip to the Host overlap. One write is
// under way at a time; the owner settles it before it uses the device again
// (or starts the next write), and a failed write is what the next settle
// reports. After a failure nothing more is written to that device until
// reset(): the bytes after a hole would make a file that looks whole.
//
// Threads: one owner thread calls everything but settle(), which any thread
// may call (a task's file is closed in the GUI thread once its worker has
// ended); the helper thread only writes the device it was handed, while the
// owner leaves it alone.
class TFtpBlockWriter
{
public:
    TFtpBlockWriter() = default;
    // Waits for the write under way.
    ~TFtpBlockWriter();
    TFtpBlockWriter(const TFtpBlockWriter&) = delete;
    TFtpBlockWriter& operator=(const TFtpBlockWriter&) = delete;

    // Settles the write under way, then starts writing `bytes` at `position`
    // of `device` (open) on the helper thread; the device is not the
    // owner's again until settle(). Writes nothing once a write has failed.
    void write(QIODevice& device, qint64 position, QByteArray bytes);
    // Waits for the write under way, if any; false when a write failed since
    // the last reset().
    bool settle();
    // A write was started and not settled yet.
    bool pending() const;
    // Where the device will stand, and how long it will be, once the write
    // that is pending has been done.
    qint64 endPosition() const { return fEnd; }
    qint64 endSize() const { return fEndSize; }
    // Forgets a failure (the owner gave up the device), after settling.
    void reset();

private:
    void run();

    mutable std::mutex fMutex;
    std::condition_variable fWake;
    QIODevice* fDevice = nullptr; // the write asked for, or under way
    qint64 fPosition = 0;
    QByteArray fBytes;
    bool fBusy = false;     // a write was started and is not done
    bool fPending = false;  // a write was started and not settled (owner's view)
    bool fFailed = false;
    bool fStop = false;
    qint64 fEnd = 0;
    qint64 fEndSize = 0;
    std::thread fThread; // started with the first write
};
