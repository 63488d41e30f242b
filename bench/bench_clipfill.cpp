// How fast files copied on a Host become pasteable once their bytes are
// here: a set of four 256 MiB files is built and filled through the
// placeholders' coordinated reads, block by block from a source that holds
// the bytes in memory, against cp copying a 1 GiB local file in the same
// run. Both write into the page cache of the same file system, each
// starting after a sync; the copy's source is read once before it is
// measured.
#include "benchsupport.h"
#include "clipboard/clipboardplaceholders.h"
#include "clipboard/clipboardremotefiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <vector>

#include <unistd.h>

using namespace xvmbench;

namespace {

constexpr qint64 kFileSize = qint64(256) << 20;
constexpr int kFiles = 4;
constexpr int kRuns = 5;

// Every file holds the same bytes.
class MemorySource : public IClipboardRemoteFiles
{
public:
    explicit MemorySource(const QByteArray& bytes) : fBytes(bytes) {}

    TResult listDirectory(const QString&, QList<TClipboardFileEntry>&, const std::atomic<bool>&) override
    {
        return ResultFailed;
    }
    TResult statEntry(const QString& path, TClipboardFileEntry& out, const std::atomic<bool>&) override
    {
        out = TClipboardFileEntry();
        out.path = path;
        out.size = fBytes.size();
        out.mtime = 1500000000;
        return ResultOk;
    }
    TResult readChunk(const QString&, quint64, qint64 offset, int length, QByteArray& out,
                      const std::atomic<bool>& cancel) override
    {
        if (cancel)
            return ResultCancelled;
        // The block is handed over without a copy, as the link hands over
        // the block it received.
        const qint64 n = std::max<qint64>(0, std::min<qint64>(length, fBytes.size() - offset));
        out = QByteArray::fromRawData(fBytes.constData() + offset, n);
        return ResultOk;
    }
    bool readsPastEnd() const override { return false; }
    void wake() override {}
    void handlesClosed() override {}

private:
    const QByteArray fBytes;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main()
{
    printMachineNote();
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QByteArray bytes = randomBytes(kFileSize, 11);
    auto source = std::make_shared<MemorySource>(bytes);
    QList<TClipboardFileEntry> entries;
    for (int i = 0; i < kFiles; ++i) {
        TClipboardFileEntry e;
        source->statEntry(QStringLiteral("/host/file%1.bin").arg(i), e, {});
        entries.append(e);
    }

    TClipboardPlaceholders manager;
    manager.setLogProc([](const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); });
    QString error;
    if (!manager.start(dir.filePath(QStringLiteral("cache")), error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    bool failed = false;
    // One set: built, filled, handed out; then removed outside the timing.
    auto fillSet = [&]() {
        std::mutex mutex;
        std::condition_variable cv;
        bool done = false;
        QList<QString> paths;
        QElapsedTimer timer;
        timer.start();
        const quint64 id = manager.addSet(source, entries, [&](quint64, const QList<QString>& p) {
            std::lock_guard lock(mutex);
            paths = p;
            done = true;
            cv.notify_all();
        });
        if (id == 0) {
            failed = true;
            return 0.0;
        }
        {
            std::unique_lock lock(mutex);
            cv.wait(lock, [&] { return done; });
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (paths.size() != kFiles || QFileInfo(paths[0]).size() != kFileSize)
            failed = true;
        manager.removeSource(source.get());
        while (manager.pendingRemovals() > 0)
            QThread::msleep(20);
        return seconds;
    };

    const QString from = dir.filePath(QStringLiteral("from.bin"));
    const QString to = dir.filePath(QStringLiteral("to.bin"));
    {
        QFile file(from);
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write the 1 GiB file\n");
            return 1;
        }
        for (int i = 0; i < kFiles; ++i)
            if (file.write(bytes) != bytes.size())
                failed = true;
    }
    auto copy = [&]() {
        QElapsedTimer timer;
        timer.start();
        runTool(QStringLiteral("cp"), {from, to});
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (QFileInfo(to).size() != kFileSize * kFiles)
            failed = true;
        QFile::remove(to);
        return seconds;
    };
    // Each measurement starts without dirty pages of the one before, so
    // neither waits for the other's write-back.
    const auto settle = [] { ::sync(); };

    settle();
    fillSet();
    settle();
    copy();
    std::vector<double> ours;
    std::vector<double> reference;
    for (int i = 0; i < kRuns; ++i) {
        settle();
        ours.push_back(fillSet());
        settle();
        reference.push_back(copy());
        std::printf("run %d: placeholder set %.3f s, cp %.3f s\n", i + 1, ours.back(), reference.back());
    }
    manager.shutdown();
    if (failed) {
        std::fprintf(stderr, "a fill or the copy failed\n");
        return 1;
    }
    const double mb = double(kFileSize) * kFiles / 1e6;
    const double oursMedian = median(ours);
    const double referenceMedian = median(reference);
    std::printf("placeholder set: %d files of 256 MiB filled before publication, %.3f s, %.0f MB/s\n", kFiles,
                oursMedian, mb / oursMedian);
    std::printf("cp of a 1 GiB file: %.3f s, %.0f MB/s\n", referenceMedian, mb / referenceMedian);
    printRatio(QStringLiteral("clip-fill"), mb / oursMedian, mb / referenceMedian, QStringLiteral("MB/s"));
    return 0;
}
