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
        std::lock_guard lock(fMutex);
        fStop = true;
    }
    fWake.notify_all();
    if (fThread.joinable())
        fThread.join();
}

QString TFtpBlockDigest::digest(QFile& file, const QString& path, qint64 position, qint64 size)
{
    const TBlock block{path, position, size};
    {
        std::unique_lock lock(fMutex);
        if (fWanted == block || fDone == block) {
            fWake.wait(lock, [this, &block] { return fDone == block || !(fWanted == block) || fStop; });
            if (fDone == block) {
                fDone = TBlock();
                fKept = block;
                fKeptBytes = std::move(fResultBytes);
                return fResult;
            }
        }
        fKept = block;
    }
    const qint64 was = file.pos();
    const QString result = digestOf(file, position, size, fKeptBytes);
    file.seek(was);
    return result;
}

bool TFtpBlockDigest::takeBytes(const QString& path, qint64 position, qint64 size, QByteArray& bytes)
{
    std::lock_guard lock(fMutex);
    if (!(fKept == TBlock{path, position, size}) || fKeptBytes.size() != size)
        return false;
    bytes = std::move(fKeptBytes);
    fKept = TBlock();
    return true;
}

void TFtpBlockDigest::prefetch(const QString& path, qint64 position, qint64 size)
{
    if (path.isEmpty() || position < 0 || size < 0)
        return;
    {
        std::lock_guard lock(fMutex);
        const TBlock block{path, position, size};
        // Asked for again (an upload asks with its offer and again with the
        // data): what is under way or done stays.
        if (fWanted == block || fDone == block)
            return;
        fWanted = block;
        fDone = TBlock();
        if (!fThread.joinable())
            fThread = std::thread([this] { run(); });
    }
    fWake.notify_all();
}

void TFtpBlockDigest::drop()
{
    std::unique_lock lock(fMutex);
    fWanted = TBlock();
    fDone = TBlock();
    fKept = TBlock();
    fKeptBytes = QByteArray();
    // A computation under way finishes on its own; its result finds no
    // block waiting for it.
}

void TFtpBlockDigest::run()
{
    QByteArray buffer;
    std::unique_lock lock(fMutex);
    for (;;) {
        fWake.wait(lock, [this] { return fStop || (fWanted.size >= 0 && !fBusy); });
        if (fStop)
            return;
        const TBlock block = fWanted;
        fBusy = true;
        lock.unlock();
        QString result;
        if (auto file = FtpLocalFs::openFile(block.path, QIODevice::ReadOnly))
            result = digestOf(*file, block.position, block.size, buffer);
        lock.lock();
        fBusy = false;
        if (fWanted == block) {
            fWanted = TBlock();
            if (!result.isEmpty()) {
                fDone = block;
                fResult = result;
                fResultBytes = std::move(buffer);
            }
        }
        fWake.notify_all();
    }
}
