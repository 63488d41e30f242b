// Placeholder sets built on disk from a Host's clipboard file list, in a
// temporary folder of each input. The first byte holds flags: bit 0 shuts
// the placeholders down while the set is being built, bit 1 retires the set
// at once, bit 2 builds a second set of the same list beside it, bit 3 makes
// every file hold one byte less than listed (changed on the Host), bit 4 a
// Host that reads past a file's end. The rest is the Host's list in its
// text form; a line "@PATH" begins the listing of the remote folder PATH,
// again in that form. A folder without a listing fails to list.
//
// Must hold: done is called once per set; a complete set names its
// top-level entries below its own folder, holds nothing but folders and
// files (no links), and every file holds the bytes the Host served at
// their offsets; nothing appears outside the placeholders' own folder;
// after shutdown the temporary folder is empty and no presenter is left.
#include "fuzzcheck.h"
#include "quietmessages.h"

#include "clipboard/clipboardfiles.h"
#include "clipboard/clipboardplaceholders.h"
#include "clipboard/clipboardremotefiles.h"
#include "clipboard/filecoordination.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace {

char patternAt(qint64 offset)
{
    return char('a' + offset % 23);
}

// The Host's folders from the input; files serve the pattern.
class Source : public IClipboardRemoteFiles
{
public:
    TResult listDirectory(const QString& path, QList<TClipboardFileEntry>& out,
                          const std::atomic<bool>& cancel) override
    {
        out.clear();
        if (cancel)
            return ResultCancelled;
        const auto it = folders.constFind(path);
        if (it == folders.constEnd())
            return ResultFailed;
        out = *it;
        return ResultOk;
    }
    TResult statEntry(const QString& path, TClipboardFileEntry& out, const std::atomic<bool>&) override
    {
        for (const QList<TClipboardFileEntry>& listing : std::as_const(folders))
            for (const TClipboardFileEntry& e : listing)
                if (e.path == path) {
                    out = e;
                    out.size = served(e.size);
                    return ResultOk;
                }
        return ResultFailed;
    }
    TResult readChunk(const QString& path, quint64, qint64 offset, int length, QByteArray& out,
                      const std::atomic<bool>& cancel) override
    {
        out.clear();
        if (cancel)
            return ResultCancelled;
        TClipboardFileEntry entry;
        if (statEntry(path, entry, cancel) != ResultOk || offset < 0 || length < 0)
            return ResultFailed;
        const qint64 end = std::min<qint64>(entry.size, offset + length);
        for (qint64 at = offset; at < end; ++at)
            out.append(patternAt(at));
        return ResultOk;
    }
    bool readsPastEnd() const override { return pastEnd; }
    void wake() override {}
    void handlesClosed() override {}

    qint64 served(qint64 listed) const { return shorter && listed > 0 ? listed - 1 : listed; }

    QHash<QString, QList<TClipboardFileEntry>> folders;
    bool shorter = false;
    bool pastEnd = false;
};

struct Outcome
{
    std::mutex mutex;
    std::condition_variable changed;
    int calls = 0;
    QList<QString> paths;

    TClipboardPlaceholders::TDone done()
    {
        return [this](quint64, const QList<QString>& p) {
            std::lock_guard lock(mutex);
            paths = p;
            ++calls;
            changed.notify_all();
        };
    }
    int count()
    {
        std::lock_guard lock(mutex);
        return calls;
    }
    bool wait()
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(25), [this] { return calls > 0; });
    }
};

QList<TClipboardFileEntry> readList(const QByteArray& text)
{
    TClipboardFileList list;
    list.unSerialize(text, TClipboardFileList::MaxClipboardEntries, int(text.size()));
    return list.entries;
}

// Every file below `folder` holds the pattern at its offsets, and nothing
// there is a link.
void checkContent(const QString& folder)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        check(!info.isSymLink());
        if (!info.isFile())
            continue;
        QFile file(info.filePath());
        check(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (qsizetype i = 0; i < bytes.size(); ++i)
            check(bytes.at(i) == patternAt(i));
    }
}

// Nothing in `base` but the placeholders' folder of this process.
void checkOnlyRoot(const QString& base, const QString& root)
{
    const QStringList names =
        QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        check(QDir(base).filePath(name) == root);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietQtMessages();
    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    const QByteArray text(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    auto source = std::make_shared<Source>();
    source->shorter = flags & 8;
    source->pastEnd = flags & 16;
    QList<TClipboardFileEntry> top;
    QString folder;
    QByteArray section;
    bool first = true;
    const auto finish = [&] {
        if (first)
            top = readList(section);
        else
            source->folders.insert(folder, readList(section));
    };
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith('@')) {
            finish();
            first = false;
            folder = QString::fromUtf8(line.mid(1));
            section.clear();
            continue;
        }
        section += line + '\n';
    }
    finish();
    if (top.isEmpty())
        return 0;

    QTemporaryDir temp;
    check(temp.isValid());
    const QString base = temp.path() + QStringLiteral("/cache");
    const int presentersBefore = TFileCoordinator::shared().presenterCount();
    {
        TClipboardPlaceholderTimings timings;
        timings.maxSetBytes = 1 << 20;
        TClipboardPlaceholders placeholders(timings);
        placeholders.setLogProc([](const QString&) {});
        placeholders.setFreeSpaceProc([](const QString&, qint64& bytes) {
            bytes = qint64(1) << 40;
            return true;
        });
        QString error;
        check(placeholders.start(base, error));
        const QString root = placeholders.root();

        Outcome one;
        Outcome two;
        const quint64 id = placeholders.addSet(source, top, one.done());
        check(id != 0);
        const quint64 second = (flags & 4) ? placeholders.addSet(source, top, two.done()) : 0;
        if (flags & 2)
            placeholders.retireSet(id);
        if (flags & 1) {
            placeholders.shutdown();
            check(one.count() == 1);
            check(second == 0 || two.count() == 1);
        } else {
            check(one.wait());
            check(second == 0 || two.wait());
            for (auto [setId, outcome] : {std::pair{id, &one}, std::pair{second, &two}}) {
                if (setId == 0)
                    continue;
                const QString setFolder = placeholders.setPath(setId);
                std::lock_guard lock(outcome->mutex);
                check(outcome->calls == 1);
                if (outcome->paths.isEmpty())
                    continue;
                check(outcome->paths.size() == top.size());
                for (const QString& path : std::as_const(outcome->paths)) {
                    check(path.startsWith(setFolder + QLatin1Char('/')));
                    check(QFileInfo::exists(path));
                }
                checkContent(setFolder);
            }
            checkOnlyRoot(base, root);
            placeholders.shutdown();
        }
        check(one.count() == 1);
    }
    check(QDir(base).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    check(TFileCoordinator::shared().presenterCount() == presentersBefore);
    return 0;
}
