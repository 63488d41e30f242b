// Placeholders filled from files held in memory, on a mock clock and with the
// free disk space given by the test: the fill before a set is complete
// (empty, grown and shrunk files, refusals by size), a later open of a
// filled file, block sizes adapting to the link, failures with their mode
// bits and the reset, a fill cancelled by the set's removal, and how long a
// retired set stays for a copy of it.
//
// The tests run as root, where mode 0 does not keep a reader out, so the
// mode bits are asserted, not the reader's failure.

#include "clipboard/clipboardplaceholders.h"
#include "clipboard/filecoordination.h"

#include "memoryremotefiles.h"
#include "mockclock.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <limits>
#include <thread>

#include <sys/stat.h>

using xvmtest::MemoryRemoteFiles;

namespace {

mode_t modeOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return mode_t(-1);
    return st.st_mode & 07777;
}

qint64 mtimeOf(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mtime;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QByteArray pattern(qint64 size, char seed = 0)
{
    QByteArray b(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        b[i] = char((i * 131 + seed) % 251);
    return b;
}

QList<int> lengthsOf(const QList<MemoryRemoteFiles::TRead>& reads)
{
    QList<int> lengths;
    for (const auto& r : reads)
        lengths.append(r.length);
    return lengths;
}

} // namespace

class TstClipboardFill : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fillsBeforeTheSetIsComplete_data();
    void fillsBeforeTheSetIsComplete();
    void filesInAFolder();
    void setRefusals_data();
    void setRefusals();
    void laterOpens();
    void blockSizeAdapts();
    void failureAndReset_data();
    void failureAndReset();
    void failedFillFailsTheSet();
    void cancelledByRemoval();
    void retiredSetStaysForACopy_data();
    void retiredSetStaysForACopy();

private:
    // Builds a set of the given remote paths (with the test's manager, or
    // the one given) and waits for it; the paths of its top-level entries,
    // empty when it was not accepted.
    QList<QString> build(const QStringList& remotePaths, TClipboardPlaceholders* manager = nullptr);
    // "Another program" reads the file through file coordination: the
    // file's mode and bytes inside the access.
    void openAsProgram(const QString& path, mode_t& mode, QByteArray& bytes);
    QStringList log();

    std::unique_ptr<xvmtest::MockClock> fClock;
    std::unique_ptr<QTemporaryDir> fTemp;
    std::unique_ptr<TClipboardPlaceholders> fManager;
    std::shared_ptr<MemoryRemoteFiles> fSource;
    std::atomic<qint64> fFree{qint64(1) << 40};
    QMutex fLogMutex;
    QStringList fLog;
};

void TstClipboardFill::init()
{
    fClock = std::make_unique<xvmtest::MockClock>();
    fTemp = std::make_unique<QTemporaryDir>();
    fFree = qint64(1) << 40;
    {
        QMutexLocker lock(&fLogMutex);
        fLog.clear();
    }
    TClipboardPlaceholderTimings timings;
    timings.maxSetBytes = 64 * 1024 * 1024;
    fManager = std::make_unique<TClipboardPlaceholders>(timings);
    fManager->setLogProc([this](const QString& line) {
        QMutexLocker lock(&fLogMutex);
        fLog.append(line);
    });
    fManager->setFreeSpaceProc([this](const QString& folder, qint64& bytes) {
        if (!folder.startsWith(fTemp->path()))
            return false;
        bytes = fFree;
        return true;
    });
    QString error;
    QVERIFY2(fManager->start(fTemp->path() + QStringLiteral("/cache"), error), qPrintable(error));
    fSource = std::make_shared<MemoryRemoteFiles>();
}

void TstClipboardFill::cleanup()
{
    fSource->release();
    fManager->shutdown();
    fManager.reset();
    QTRY_COMPARE(TFileCoordinator::shared().presenterCount(), 0);
    fSource.reset();
    fTemp.reset();
    fClock.reset();
}

QList<QString> TstClipboardFill::build(const QStringList& remotePaths, TClipboardPlaceholders* manager)
{
    QList<TClipboardFileEntry> entries;
    for (const QString& path : remotePaths)
        entries.append(fSource->entry(path));
    std::atomic<bool> done{false};
    QMutex mutex;
    QList<QString> paths;
    const quint64 id = (manager ? manager : fManager.get())->addSet(fSource, entries, [&](quint64, const QList<QString>& p) {
        QMutexLocker lock(&mutex);
        paths = p;
        done = true;
    });
    if (id == 0 || !QTest::qWaitFor([&] { return done.load(); }, 60000))
        return {};
    QMutexLocker lock(&mutex);
    return paths;
}

void TstClipboardFill::openAsProgram(const QString& path, mode_t& mode, QByteArray& bytes)
{
    TFileCoordinator::shared().coordinateReading(path, [&](const QString& p) {
        mode = modeOf(p);
        bytes = bytesOf(p);
    });
}

QStringList TstClipboardFill::log()
{
    QMutexLocker lock(&fLogMutex);
    return fLog;
}

// The remote file changes as its first block is read; with or without
// reads past the known end.
void TstClipboardFill::fillsBeforeTheSetIsComplete_data()
{
    QTest::addColumn<bool>("pastEnd");
    QTest::addColumn<QByteArray>("listed");
    QTest::addColumn<QByteArray>("atRead");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<bool>("sizeAsked"); // a description follows the reads

    const QByteArray ten = pattern(10);
    const QByteArray twenty = pattern(20);
    QTest::newRow("empty") << false << QByteArray() << QByteArray() << QByteArray() << QList<int>{} << false;
    QTest::newRow("empty, past end") << true << QByteArray() << QByteArray() << QByteArray() << QList<int>{1}
                                     << false;
    QTest::newRow("unchanged") << false << ten << ten << ten << QList<int>{10} << false;
    QTest::newRow("grown: up to the known size") << false << ten << twenty << twenty.left(10) << QList<int>{10}
                                                 << false;
    QTest::newRow("grown, past end: to its end") << true << ten << twenty << twenty << QList<int>{11, 131072} << true;
    QTest::newRow("shrunk") << false << twenty << ten << ten << QList<int>{20} << true;
    QTest::newRow("shrunk, past end") << true << twenty << ten << ten << QList<int>{21} << true;
}

void TstClipboardFill::fillsBeforeTheSetIsComplete()
{
    QFETCH(bool, pastEnd);
    QFETCH(QByteArray, listed);
    QFETCH(QByteArray, atRead);
    QFETCH(QByteArray, expected);
    QFETCH(QList<int>, lengths);
    QFETCH(bool, sizeAsked);

    fSource->pastEnd = pastEnd;
    fSource->setFile("/h/a.bin", listed, 1500000000);
    std::atomic<bool> changed{false};
    fSource->onRead = [&](qint64, int) {
        if (!changed.exchange(true))
            fSource->setFile("/h/a.bin", atRead, 1600000000);
    };
    const QList<QString> paths = build({"/h/a.bin"});
    QCOMPARE(paths.size(), 1);
    const QString file = paths[0];
    QCOMPARE(lengthsOf(fSource->reads()), lengths);
    QCOMPARE(modeOf(file), mode_t(0644));
    QCOMPARE(bytesOf(file), expected);
    // The fill takes the size and time the set was built from (no request
    // but the blocks); a description when the reads did not end at the
    // known size, and the file then carries the new time.
    QCOMPARE(fSource->stats.load(), sizeAsked ? 1 : 0);
    QCOMPARE(mtimeOf(file), sizeAsked ? 1600000000 : 1500000000);
    QVERIFY(log().isEmpty());

    // Opened again with nothing changed: no request at all.
    fSource->clearReads();
    mode_t mode = 0;
    QByteArray seen;
    openAsProgram(file, mode, seen);
    QCOMPARE(mode, mode_t(0644));
    QCOMPARE(seen, expected);
    QVERIFY(fSource->reads().isEmpty());
    QCOMPARE(fSource->stats.load(), sizeAsked ? 1 : 0);
}

// Files found by listing a folder are filled with the sizes and times of
// that listing.
void TstClipboardFill::filesInAFolder()
{
    fSource->setFolder("/h/docs", 1400000000);
    fSource->setFile("/h/docs/one.txt", "one", 1500000001);
    fSource->setFile("/h/docs/two.txt", "two!", 1500000002);
    fSource->setFolder("/h/docs/empty");
    const QList<QString> paths = build({"/h/docs"});
    QCOMPARE(paths.size(), 1);
    QCOMPARE(bytesOf(paths[0] + "/one.txt"), QByteArray("one"));
    QCOMPARE(bytesOf(paths[0] + "/two.txt"), QByteArray("two!"));
    QCOMPARE(mtimeOf(paths[0] + "/two.txt"), 1500000002);
    QCOMPARE(mtimeOf(paths[0]), 1400000000);
    // Two listings built the tree; the fills asked nothing more.
    QCOMPARE(fSource->listings.load(), 2);
    QCOMPARE(fSource->stats.load(), 0);
}

// A set larger than the free space less the margin, or than the cap, is
// refused before any read, with the reason in the log.
void TstClipboardFill::setRefusals_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<QString>("reason");
    const qint64 margin = TClipboardPlaceholders::FreeSpaceMargin;
    QTest::newRow("free space") << qint64(1000) << margin + 999 << "more than the free disk space allows";
    QTest::newRow("cap") << qint64(64 * 1024 * 1024 + 1) << (qint64(1) << 40) << "more than the 67108864 bytes";
    QTest::newRow("a size no disk holds") << std::numeric_limits<qint64>::max() << (qint64(1) << 40)
                                          << "more than the 67108864 bytes";
}

void TstClipboardFill::setRefusals()
{
    QFETCH(qint64, size);
    QFETCH(qint64, freeBytes);
    QFETCH(QString, reason);
    fFree = freeBytes;
    // The description gives the size; the bytes are never read.
    fSource->setFile("/h/big.bin", QByteArray(), 1500000000);
    TClipboardFileEntry big = fSource->entry("/h/big.bin");
    big.size = size;
    fSource->setFile("/h/small.bin", "small", 1500000000);
    std::atomic<bool> done{false};
    QList<QString> paths{"not called"};
    const quint64 id = fManager->addSet(fSource, {fSource->entry("/h/small.bin"), big},
                                        [&](quint64, const QList<QString>& p) {
                                            paths = p;
                                            done = true;
                                        });
    QVERIFY(id != 0);
    QTRY_VERIFY(done.load());
    QVERIFY(paths.isEmpty());
    QVERIFY(fSource->reads().isEmpty());
    const QStringList lines = log();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(QStringLiteral("Clipboard files: set %1 is not accepted - ").arg(id)),
             qPrintable(lines[0]));
    QVERIFY2(lines[0].contains(reason), qPrintable(lines[0]));
    QTRY_VERIFY(fManager->setIds().isEmpty());
    QTRY_VERIFY(!QFileInfo::exists(fManager->setPath(id)));
}

// Later opens of a filled file: the Host is asked at most every 2 s; a
// changed file is read again from offset 0; too little free space for it
// fails before any read and keeps the old content behind mode 0.
void TstClipboardFill::laterOpens()
{
    fSource->setFile("/h/a.txt", "first content", 1500000000);
    const QString file = build({"/h/a.txt"}).value(0);
    QVERIFY(!file.isEmpty());
    QCOMPARE(fSource->stats.load(), 0);
    fSource->clearReads();

    mode_t mode = 0;
    QByteArray seen;
    fClock->advance(2001);
    openAsProgram(file, mode, seen);
    QCOMPARE(seen, QByteArray("first content"));
    QCOMPARE(fSource->stats.load(), 1);
    QVERIFY(fSource->reads().isEmpty());

    fSource->setFile("/h/a.txt", "second", 1500000100);
    openAsProgram(file, mode, seen);
    QCOMPARE(seen, QByteArray("first content")); // within 2 s of the last description
    fClock->advance(2001);
    openAsProgram(file, mode, seen);
    QCOMPARE(seen, QByteArray("second"));
    QCOMPARE(mode, mode_t(0644));
    QCOMPARE(mtimeOf(file), 1500000100);
    const QList<MemoryRemoteFiles::TRead> reads = fSource->reads();
    QCOMPARE(reads.size(), 1);
    QCOMPARE(reads[0].offset, 0);
    QVERIFY(reads[0].readId > 1); // a new read id per fill

    // Not enough room: refused before any block request.
    fSource->clearReads();
    fSource->setFile("/h/a.txt", "third content", 1500000200);
    fFree = TClipboardPlaceholders::FreeSpaceMargin + 12;
    fClock->advance(2001);
    openAsProgram(file, mode, seen);
    QCOMPARE(mode, mode_t(0));
    QCOMPARE(seen, QByteArray("second"));
    QVERIFY(fSource->reads().isEmpty());
    QCOMPARE(log(), QStringList{"Clipboard files: \"a.txt\" is not received - not enough free disk space"});
    // The access over, the placeholder is empty and fillable again.
    QTRY_COMPARE(modeOf(file), mode_t(0644));
    QCOMPARE(QFileInfo(file).size(), 0);
    fFree = qint64(1) << 40;
    openAsProgram(file, mode, seen);
    QCOMPARE(seen, QByteArray("third content"));
    QVERIFY(fSource->closes.load() >= 4);
}

// Full blocks of 100 ms double the size up to 1 MiB; blocks of 2 s halve it
// down to 64 KiB.
void TstClipboardFill::blockSizeAdapts()
{
    const qint64 size = 8 * 1024 * 1024;
    fSource->setFile("/h/big.bin", pattern(size), 1500000000);
    std::atomic<qint64> perBlock{100};
    fSource->onRead = [&](qint64, int) { fClock->advance(perBlock); };
    const QString file = build({"/h/big.bin"}).value(0);
    QVERIFY(!file.isEmpty());
    QCOMPARE(bytesOf(file), pattern(size));
    const QList<int> grown = lengthsOf(fSource->reads());
    QCOMPARE(grown.mid(0, 4), (QList<int>{131072, 262144, 524288, 1048576}));
    for (int length : grown.mid(4, grown.size() - 5))
        QCOMPARE(length, 1048576);

    fSource->clearReads();
    perBlock = 2000;
    fSource->setFile("/h/big.bin", pattern(size, 7), 1500000100);
    fClock->advance(2001);
    mode_t mode = 0;
    QByteArray seen;
    openAsProgram(file, mode, seen);
    QCOMPARE(seen, pattern(size, 7));
    const QList<int> halved = lengthsOf(fSource->reads());
    QCOMPARE(halved.mid(0, 6), (QList<int>{1048576, 524288, 262144, 131072, 65536, 65536}));
    for (int length : halved.mid(4))
        QCOMPARE(length, 65536);
}

// A failing or overlong read after the file was opened: mode 0 and no bytes
// inside the access, then empty with mode 0644, and the next open fills.
void TstClipboardFill::failureAndReset_data()
{
    QTest::addColumn<bool>("tooLong");
    QTest::newRow("failed read") << false;
    QTest::newRow("more than asked") << true;
}

void TstClipboardFill::failureAndReset()
{
    QFETCH(bool, tooLong);
    fSource->setFile("/h/a.txt", "old", 1500000000);
    const QString file = build({"/h/a.txt"}).value(0);
    QVERIFY(!file.isEmpty());
    fSource->setFile("/h/a.txt", "new content", 1500000100);
    fClock->advance(2001);
    (tooLong ? fSource->tooLong : fSource->failReads) = true;
    mode_t mode = 0;
    QByteArray seen;
    openAsProgram(file, mode, seen);
    QCOMPARE(mode, mode_t(0));
    QCOMPARE(seen, QByteArray());
    QCOMPARE(log(), QStringList{"Clipboard files: \"a.txt\" is not received - reading failed"});
    QTRY_COMPARE(modeOf(file), mode_t(0644));
    QCOMPARE(QFileInfo(file).size(), 0);

    // Fixed on the other side: the next open asks again (the failure
    // dropped the cached description) and fills.
    fSource->tooLong = false;
    fSource->failReads = false;
    const int stats = fSource->stats.load();
    openAsProgram(file, mode, seen);
    QCOMPARE(seen, QByteArray("new content"));
    QCOMPARE(mode, mode_t(0644));
    QCOMPARE(fSource->stats.load(), stats + 1);
}

// Before the set is complete, a file that does not arrive fails the set; a
// file gone on the other side likewise (its read fails).
void TstClipboardFill::failedFillFailsTheSet()
{
    fSource->setFile("/h/a.txt", "aaa", 1500000000);
    fSource->setFile("/h/b.txt", "bbb", 1500000000);
    fSource->setFile("/h/gone.txt", "ccc", 1500000000);
    fSource->failReads = true;
    QVERIFY(build({"/h/a.txt", "/h/b.txt"}).isEmpty());
    QStringList lines = log();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], "Clipboard files: \"a.txt\" is not received - reading failed");
    QVERIFY2(lines[1].endsWith(" is not accepted - \"a.txt\" is not received"), qPrintable(lines[1]));
    QCOMPARE(fSource->reads().size(), 1); // b.txt was not tried

    fSource->failReads = false;
    const TClipboardFileEntry gone = fSource->entry("/h/gone.txt");
    fSource->remove("/h/gone.txt");
    std::atomic<bool> done{false};
    QList<QString> paths{"not called"};
    QVERIFY(fManager->addSet(fSource, {fSource->entry("/h/a.txt"), gone}, [&](quint64, const QList<QString>& p) {
        paths = p;
        done = true;
    }) != 0);
    QTRY_VERIFY(done.load());
    QVERIFY(paths.isEmpty());
    QVERIFY(log().contains("Clipboard files: \"gone.txt\" is not received - reading failed"));
    QTRY_VERIFY(fManager->setIds().isEmpty());
}

// Removing a set while a file of it is read: the removal wakes the reader,
// waits for the fill, which ends "cancelled", and then removes the folder.
void TstClipboardFill::cancelledByRemoval()
{
    fSource->setFile("/h/a.txt", "old", 1500000000);
    fSource->setFile("/h/b.txt", "bbb", 1500000000);
    const QList<QString> paths = build({"/h/a.txt", "/h/b.txt"});
    QCOMPARE(paths.size(), 2);
    const quint64 setId = fManager->setIds().value(0);
    fSource->setFile("/h/a.txt", "changed", 1500000100);
    fClock->advance(2001);
    fSource->holdReads = true;
    mode_t mode = 0644;
    QByteArray seen = "x";
    std::thread program([&] { openAsProgram(paths[0], mode, seen); });
    QTRY_COMPARE(fSource->readsWaiting.load(), 1);
    const int wakes = fSource->wakes.load();
    fManager->removeSource(fSource.get());
    program.join();
    // The program reads after the cancelled fill: it finds the file
    // unreadable (mode 0) and empty, or already gone when the removal came
    // first, at its look or at its read; never the changed content.
    QVERIFY2(mode == mode_t(0) || mode == mode_t(-1), qPrintable(QString::number(mode, 8)));
    QVERIFY2(seen.isEmpty() || seen == "<unreadable>", seen.constData());
    QTRY_VERIFY(fSource->wakes.load() > wakes);
    QCOMPARE(log(), QStringList{"Clipboard files: \"a.txt\" is not received - cancelled"});
    QTRY_COMPARE(fManager->pendingRemovals(), 0);
    QVERIFY(!QFileInfo::exists(fManager->setPath(setId)));
    // The other file's placeholder went with the set; its presenter too.
    QVERIFY(!QFileInfo::exists(paths[1]));
}

// A retired set stays long enough for a copy of it to end, counted from its
// retirement: at least five minutes, longer when a copy of its bytes at the
// slowest rate expected takes longer. A program that copies it file by file
// meanwhile (on Linux nothing tells that it does) finds every file.
void TstClipboardFill::retiredSetStaysForACopy_data()
{
    QTest::addColumn<qint64>("copyBytesPerMs");
    QTest::addColumn<qint64>("keptMs");
    // 600005 bytes of files: copied at 5000 bytes/ms well within the five
    // minutes; at 1 byte/ms in ten (600005 ms).
    QTest::newRow("a small set") << qint64(5000) << qint64(300000);
    QTest::newRow("a large set for its copy") << qint64(1) << qint64(600005);
}

void TstClipboardFill::retiredSetStaysForACopy()
{
    QFETCH(qint64, copyBytesPerMs);
    QFETCH(qint64, keptMs);
    TClipboardPlaceholderTimings timings;
    timings.copyBytesPerMs = copyBytesPerMs;
    TClipboardPlaceholders manager(timings);
    manager.setFreeSpaceProc([](const QString&, qint64& bytes) {
        bytes = qint64(1) << 40;
        return true;
    });
    QString error;
    QVERIFY2(manager.start(fTemp->path() + QStringLiteral("/retained"), error), qPrintable(error));
    fSource->setFile("/h/big.bin", pattern(600000), 1500000000);
    fSource->setFile("/h/small.txt", "small", 1500000000);
    const QList<QString> paths = build({"/h/big.bin", "/h/small.txt"}, &manager);
    QCOMPARE(paths.size(), 2);
    const quint64 id = manager.setIds().value(0);
    // Used last long before it was retired.
    fClock->advance(600000);
    manager.retireSet(id);
    QCOMPARE(bytesOf(paths[0]), pattern(600000));

    // retireSet of no set sweeps, as the janitor does.
    fClock->advance(180001);
    manager.retireSet(0);
    QCOMPARE(manager.setIds(), QList<quint64>{id});
    QCOMPARE(bytesOf(paths[1]), QByteArray("small"));
    fClock->advance(keptMs - 180001);
    manager.retireSet(0);
    QCOMPARE(manager.setIds(), QList<quint64>{id});
    fClock->advance(1);
    manager.retireSet(0);
    QVERIFY(manager.setIds().isEmpty());
    QTRY_VERIFY(!QFileInfo::exists(manager.setPath(id)));
    manager.shutdown();
}

QTEST_GUILESS_MAIN(TstClipboardFill)
#include "tst_clipboardfill.moc"
