/*
 * Passes one block at a time to a helper thread through a single slot of device, position and
 * bytes, guarded by fMutex. write() fills the slot and sets fBusy; run() empties it, does the I/O
 * with the mutex released, then clears fBusy and wakes whoever waits in settle(), reset() or the
 * destructor. One condition variable serves both directions, hence notify_all().
 */
#include "ftpblockwriter.h"

#include <QIODevice>

#include <utility>

TFtpBlockWriter::~TFtpBlockWriter()
{
    {
        std::unique_lock lock(fMutex);
        fWake.wait(lock, [this] { return !fBusy; });
        fStop = true;
    }
    fWake.notify_all();
    if (fThread.joinable())
        fThread.join();
}

void TFtpBlockWriter::write(QIODevice& device, qint64 position, QByteArray bytes)
{
    settle();
    std::lock_guard lock(fMutex);
    if (fFailed)
        return;
    // Worked out before the hand-over, while the device may still be asked for its size. In a
    // 100-byte file, 40 bytes at 80 give 120 for both; at 20 they give 60 and 100.
    fEnd = position + bytes.size();
    fEndSize = qMax(device.size(), fEnd);
    fDevice = &device;
    fPosition = position;
    fBytes = std::move(bytes);
    fBusy = true;
    fPending = true;
    if (!fThread.joinable())
        fThread = std::thread([this] { run(); });
    fWake.notify_all();
}

bool TFtpBlockWriter::settle()
{
    std::unique_lock lock(fMutex);
    fWake.wait(lock, [this] { return !fBusy; });
    fPending = false;
    return !fFailed;
}

bool TFtpBlockWriter::pending() const
{
    std::lock_guard lock(fMutex);
    return fPending;
}

void TFtpBlockWriter::reset()
{
    std::unique_lock lock(fMutex);
    fWake.wait(lock, [this] { return !fBusy; });
    fPending = false;
    fFailed = false;
}

void TFtpBlockWriter::run()
{
    std::unique_lock lock(fMutex);
    for (;;) {
        fWake.wait(lock, [this] { return fStop || (fBusy && fDevice); });
        if (fStop)
            return;
        QIODevice* device = std::exchange(fDevice, nullptr);
        const qint64 position = fPosition;
        QByteArray bytes = std::move(fBytes);
        lock.unlock();
        const bool ok = device->seek(position) && device->write(bytes) == bytes.size();
        // The memory goes while the owner is not waiting for it.
        bytes = QByteArray();
        lock.lock();
        if (!ok)
            fFailed = true;
        fBusy = false;
        fWake.notify_all();
    }
}
