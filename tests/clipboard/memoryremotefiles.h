#pragma once

// Files "copied on a Host" held in memory, behind the interface the
// placeholders read through: folders list their direct children, reads
// give the bytes held, and a test may change a file, make reads fail, or
// hold reads until it lets them go (or the reader cancels). Every request is
// recorded.

#include "clipboard/clipboardremotefiles.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <functional>

namespace xvmtest {

class MemoryRemoteFiles : public IClipboardRemoteFiles
{
public:
    struct TRead
    {
        QString path;
        quint64 readId = 0;
        qint64 offset = 0;
        int length = 0;
    };

    void setFile(const QString& path, const QByteArray& bytes, qint64 mtime)
    {
        QMutexLocker lock(&fMutex);
        TClipboardFileEntry e;
        e.path = path;
        e.size = bytes.size();
        e.mtime = mtime;
        fEntries.insert(path, e);
        fData.insert(path, bytes);
    }
    void setFolder(const QString& path, qint64 mtime = 0)
    {
        QMutexLocker lock(&fMutex);
        TClipboardFileEntry e;
        e.path = path;
        e.isDir = true;
        e.mtime = mtime;
        fEntries.insert(path, e);
    }
    void remove(const QString& path)
    {
        QMutexLocker lock(&fMutex);
        fEntries.remove(path);
        fData.remove(path);
    }
    // The entry as a list from the Host names it.
    TClipboardFileEntry entry(const QString& path) const
    {
        QMutexLocker lock(&fMutex);
        return fEntries.value(path);
    }

    TResult listDirectory(const QString& path, QList<TClipboardFileEntry>& out,
                          const std::atomic<bool>& cancel) override
    {
        ++listings;
        out.clear();
        if (cancel)
            return ResultCancelled;
        QMutexLocker lock(&fMutex);
        const auto folder = fEntries.constFind(path);
        if (folder == fEntries.constEnd() || !folder->isDir)
            return ResultFailed;
        for (const TClipboardFileEntry& e : fEntries)
            if (e.path.left(e.path.lastIndexOf(QLatin1Char('/'))) == path && e.path != path)
                out.append(e);
        return ResultOk;
    }
    TResult statEntry(const QString& path, TClipboardFileEntry& out, const std::atomic<bool>& cancel) override
    {
        ++stats;
        if (cancel)
            return ResultCancelled;
        QMutexLocker lock(&fMutex);
        const auto it = fEntries.constFind(path);
        if (it == fEntries.constEnd())
            return ResultFailed;
        out = *it;
        return ResultOk;
    }
    TResult readChunk(const QString& path, quint64 readId, qint64 offset, int length, QByteArray& out,
                      const std::atomic<bool>& cancel) override
    {
        {
            QMutexLocker lock(&fMutex);
            fReads.append({path, readId, offset, length});
            ++readsWaiting;
            while (holdReads && !cancel)
                fWake.wait(&fMutex, 50);
            --readsWaiting;
        }
        if (onRead)
            onRead(offset, length);
        if (cancel)
            return ResultCancelled;
        if (failReads)
            return ResultFailed;
        QMutexLocker lock(&fMutex);
        const auto it = fData.constFind(path);
        if (it == fData.constEnd())
            return ResultFailed;
        out = it->mid(offset, length);
        if (tooLong)
            out.append('!');
        return ResultOk;
    }
    bool readsPastEnd() const override { return pastEnd; }
    void wake() override
    {
        ++wakes;
        QMutexLocker lock(&fMutex);
        fWake.wakeAll();
    }
    void handlesClosed() override { ++closes; }

    // Lets held reads go on.
    void release()
    {
        QMutexLocker lock(&fMutex);
        holdReads = false;
        fWake.wakeAll();
    }
    QList<TRead> reads() const
    {
        QMutexLocker lock(&fMutex);
        return fReads;
    }
    void clearReads()
    {
        QMutexLocker lock(&fMutex);
        fReads.clear();
    }

    // Set by the test before reads run.
    bool pastEnd = false;
    std::atomic<bool> holdReads{false};
    std::atomic<bool> failReads{false};
    // Reads answer one byte more than asked.
    std::atomic<bool> tooLong{false};
    // Called in every read before it answers (a test moves its clock).
    std::function<void(qint64 offset, int length)> onRead;

    std::atomic<int> listings{0};
    std::atomic<int> stats{0};
    std::atomic<int> readsWaiting{0};
    std::atomic<int> wakes{0};
    std::atomic<int> closes{0};

private:
    mutable QMutex fMutex;
    QWaitCondition fWake;
    QMap<QString, TClipboardFileEntry> fEntries;
    QHash<QString, QByteArray> fData;
    QList<TRead> fReads;
};

} // namespace xvmtest
