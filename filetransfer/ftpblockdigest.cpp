/*
 * Computes MD5 digests of file blocks, with helper threads working ahead on blocks expected next.
 * prefetch queues them in fAhead, run() takes each from Wanted through Busy to Done, and digest()
 * collects the result or computes it itself. The bytes behind the latest digest are kept so that
 * takeBytes can hand them over without a second read. fMutex guards the queue and fStop, but
 * takeBytes reads the kept block without it, so the public calls belong to one owner thread.
 */
#include "ftpblockdigest.h"

#include "ftplocalfs.h"

#include "core/hashutils.h"

#include <QFile>

namespace {

// Reads the block into `buffer`, which ends as long as what was read.
QString digestOf(QFile& file, qint64 position, qint64 size, QByteArray& buffer)
{
    qint64 got = 0;
    if (size > 0 && file.seek(position)) {
        buffer.resize(size);
        // A failed read returns -1 and counts as nothing read. With 100 bytes asked and 60 left,
        // the digest covers 60, and takeBytes later refuses the block because the sizes differ.
        got = qMax<qint64>(0, file.read(buffer.data(), size));
    }
    buffer.resize(got);
    return THashUtils::md5fromData(buffer);
}

} // namespace

TFtpBlockDigest::TFtpBlockDigest() = default;

TFtpBlockDigest::~TFtpBlockDigest()
{
    {
        // Set under the lock so that a helper between testing fStop and going to sleep cannot miss
        // the wake-up. A helper busy with a block finishes it before join returns.
        std::lock_guard lock(fMutex);
        fStop = true;
    }
    fWake.notify_all();
    for (std::thread& thread : fThreads)
        thread.join();
}

std::list<TFtpBlockDigest::TAhead>::iterator TFtpBlockDigest::findAhead(const TBlock& block)
{
    for (auto it = fAhead.begin(); it != fAhead.end(); ++it) {
        if (it->block == block)
            return it;
    }
    return fAhead.end();
}

std::list<TFtpBlockDigest::TAhead>::iterator TFtpBlockDigest::findSerial(quint64 serial)
{
    for (auto it = fAhead.begin(); it != fAhead.end(); ++it) {
        if (it->serial == serial)
            return it;
    }
    return fAhead.end();
}

QString TFtpBlockDigest::digest(QFile& file, const QString& path, qint64 position, qint64 size)
{
    const TBlock block{path, position, size};
    {
        std::unique_lock lock(fMutex);
        auto ahead = findAhead(block);
        if (ahead != fAhead.end() && ahead->state == TAhead::State::Wanted) {
            // No helper has started on it: digested here, at once.
            fAhead.erase(ahead);
        } else if (ahead != fAhead.end()) {
            // Waits by serial, not by iterator, because the entry may be erased while the lock is
            // released. If it is gone afterwards, as when the helper could not open the file, the
            // block is digested below.
            const quint64 serial = ahead->serial;
            fFinished.wait(lock, [this, serial] {
                const auto it = findSerial(serial);
                return it == fAhead.end() || it->state == TAhead::State::Done;
            });
            ahead = findSerial(serial);
            if (ahead != fAhead.end()) {
                const QString result = ahead->result;
                fKept = block;
                fKeptBytes = std::move(ahead->bytes);
                fAhead.erase(ahead);
                return result;
            }
        }
    }
    fKept = block;
    // digestOf moves the file position; the caller gets it back unchanged.
    const qint64 was = file.pos();
    const QString result = digestOf(file, position, size, fKeptBytes);
    file.seek(was);
    return result;
}

bool TFtpBlockDigest::takeBytes(const QString& path, qint64 position, qint64 size, QByteArray& bytes)
{
    // Succeeds once per digest, since the bytes are moved out, and only for a block that was read
    // in full.
    if (!(fKept == TBlock{path, position, size}) || fKeptBytes.size() != size)
        return false;
    bytes = std::move(fKeptBytes);
    fKeptBytes = QByteArray();
    fKept = TBlock();
    return true;
}

void TFtpBlockDigest::prefetch(const QString& path, const QList<TRange>& blocks)
{
    if (path.isEmpty())
        return;
    {
        std::lock_guard lock(fMutex);
        std::list<TAhead> kept;
        for (const TRange& range : blocks) {
            if (range.position < 0 || range.size < 0 || int(kept.size()) == Ahead)
                break;
            const TBlock block{path, range.position, range.size};
            const auto it = findAhead(block);
            if (it != fAhead.end()) {
                // Moves the entry with its state and serial, so a block already under way or done
                // is not digested again.
                kept.splice(kept.end(), fAhead, it);
            } else {
                TAhead wanted;
                wanted.block = block;
                wanted.serial = ++fSerial;
                kept.push_back(std::move(wanted));
            }
        }
        // A block under way that is no longer wanted finishes on its own;
        // its result finds no block waiting for it.
        fAhead = std::move(kept);
        // Helpers start with the first block queued and then stay until destruction. They block on
        // fMutex until this scope ends.
        if (fThreads.empty() && !fAhead.empty()) {
            for (int i = 0; i < Ahead; ++i)
                fThreads.emplace_back([this] { run(); });
        }
    }
    fWake.notify_all();
}

void TFtpBlockDigest::drop()
{
    {
        std::lock_guard lock(fMutex);
        fAhead.clear();
    }
    // Entries that vanish also satisfy the wait in digest().
    fFinished.notify_all();
    fKept = TBlock();
    fKeptBytes = QByteArray();
}

void TFtpBlockDigest::run()
{
    std::unique_lock lock(fMutex);
    for (;;) {
        auto wanted = fAhead.end();
        // The predicate leaves `wanted` on the entry it found. The lock is held from there until
        // the entry is marked Busy, so no other helper can take the same one.
        fWake.wait(lock, [this, &wanted] {
            if (fStop)
                return true;
            for (wanted = fAhead.begin(); wanted != fAhead.end(); ++wanted) {
                if (wanted->state == TAhead::State::Wanted)
                    return true;
            }
            return false;
        });
        if (fStop)
            return;
        wanted->state = TAhead::State::Busy;
        // Copied because prefetch or drop may erase the entry while the lock is released for the
        // slow read.
        const TBlock block = wanted->block;
        const quint64 serial = wanted->serial;
        lock.unlock();
        QString result;
        QByteArray bytes;
        // Opens a file of its own, so the owner's file position is not disturbed.
        if (auto file = FtpLocalFs::openFile(block.path, QIODevice::ReadOnly))
            result = digestOf(*file, block.position, block.size, bytes);
        lock.lock();
        // A block dropped and queued again has a new serial, so a late result for the old entry is
        // discarded instead of landing in the new one.
        const auto it = findSerial(serial);
        if (it != fAhead.end()) {
            if (result.isEmpty()) {
                // Not readable here: the owner digests it when it comes.
                fAhead.erase(it);
            } else {
                it->state = TAhead::State::Done;
                it->result = result;
                it->bytes = std::move(bytes);
            }
        }
        fFinished.notify_all();
    }
}
