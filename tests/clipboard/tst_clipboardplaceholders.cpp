// Placeholder sets built from a fake remote source: names and clashes, the
// tree's bounds, the files and folders made, registration and a coordinated
// read by "another program", failures, retiring while building, retention,
// the stale sweep, and start after shutdown. The
// coordination layer's own rules come first.

#include "clipboard/clipboardplaceholders.h"
#include "clipboard/clipboardremotefiles.h"
#include "clipboard/filecoordination.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fields not set here keep the defaults of TClipboardFileEntry, and folderEntry relies on that
// before it turns the entry into a folder. An mtime of 0 means that no time is given.
TClipboardFileEntry fileEntry(const QString& path, qint64 size = 0, qint64 mtime = 0)
{
    TClipboardFileEntry e;
    e.path = path;
    e.size = size;
    e.mtime = mtime;
    return e;
}

TClipboardFileEntry folderEntry(const QString& path, qint64 mtime = 0)
{
    TClipboardFileEntry e = fileEntry(path, 0, mtime);
    e.isDir = true;
    return e;
}

// Remote folders from a table; listings may be held until cancelled.
class FakeSource : public IClipboardRemoteFiles
{
public:
    // The call is counted before it can block, so a test that sees listings reach 1 knows the
    // builder has arrived here. Clearing out first means a cancelled or failed listing hands back
    // no entries.
    TResult listDirectory(const QString& path, QList<TClipboardFileEntry>& out,
                          const std::atomic<bool>& cancel) override
    {
        ++listings;
        out.clear();
        // Polls every 5 ms. While the hold stays on, the cancel flag is the way out, which lets
        // retireWhileBuilding prove that retiring reaches a listing in progress.
        while (holdListings) {
            if (cancel)
                return ResultCancelled;
            QThread::msleep(5);
        }
        const auto it = folders.constFind(path);
        // A folder missing from the table fails, while one present with an empty list succeeds as
        // an empty folder. Tests must therefore insert their empty folders too.
        if (it == folders.constEnd())
            return ResultFailed;
        out = *it;
        return ResultOk;
    }
    // A path listed in a folder is described as listed; any other path is
    // an empty file, so that every placeholder fills without a read.
    TResult statEntry(const QString& path, TClipboardFileEntry& out, const std::atomic<bool>&) override
    {
        // Searches the listings, not the entries given to addSet, and matches on the full remote
        // path.
        for (const QList<TClipboardFileEntry>& listing : std::as_const(folders))
            for (const TClipboardFileEntry& e : listing)
                if (e.path == path) {
                    out = e;
                    return ResultOk;
                }
        // Entries handed straight to addSet usually land here, whatever size the test gave them.
        // In buildsTheTree, C:\r\top.bin is added with 5 bytes but would be described here as
        // empty.
        out = TClipboardFileEntry();
        out.path = path;
        return ResultOk;
    }
    // Every file holds as many "x" as it is described to hold.
    TResult readChunk(const QString&, quint64, qint64, int length, QByteArray& out, const std::atomic<bool>&) override
    {
        // The offset is ignored because the content is the same everywhere, so chunks read in any
        // order give the same file. The length is met in full without checking it against the
        // described size.
        out = QByteArray(length, 'x');
        return ResultOk;
    }
    bool readsPastEnd() const override { return false; }
    void wake() override { ++wakes; }
    void handlesClosed() override { ++closes; }

    // Filled before the set is added.
    QHash<QString, QList<TClipboardFileEntry>> folders;
    // These are atomic because the test thread sets or reads them while the manager calls in from
    // another thread. The folders table has no such protection, so it must not change once a set
    // is being built.
    std::atomic<bool> holdListings{false};
    std::atomic<int> listings{0};
    std::atomic<int> wakes{0};
    std::atomic<int> closes{0};
};

// What done reported.
struct Outcome
{
    // Guards paths and id, which the callback writes on the manager's side. calls is atomic
    // instead, so that waiting loops can poll it without taking the lock.
    QMutex mutex;
    std::atomic<int> calls{0};
    QList<QString> paths;
    quint64 id = 0;

    TClipboardPlaceholders::TDone done()
    {
        // The callback keeps a bare pointer to this Outcome, so the Outcome must live until done
        // has been called. build waits for that call, which is what allows the short-lived Outcome
        // in the loop of retention.
        return [this](quint64 setId, const QList<QString>& p) {
            QMutexLocker lock(&mutex);
            id = setId;
            paths = p;
            // Raised last, so a waiter that sees a count above 0 finds paths and id already filled
            // in.
            ++calls;
        };
    }
    QList<QString> result()
    {
        QMutexLocker lock(&mutex);
        return paths;
    }
};

struct Log
{
    QMutex mutex;
    QStringList lines;
    // The returned function points back at this Log. The log is a member of the test object, so it
    // outlives the managers that the tests hold as locals.
    std::function<void(const QString&)> proc()
    {
        return [this](const QString& line) {
            QMutexLocker lock(&mutex);
            lines.append(line);
        };
    }
    QStringList all()
    {
        QMutexLocker lock(&mutex);
        return lines;
    }
};

// Uses lstat, so a symbolic link would be judged itself and not its target. A failed call gives
// all bits set, which can't equal a masked mode, so a missing path fails the comparison.
mode_t modeOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return mode_t(-1);
    // Drops the file type bits and keeps the permission bits with setuid, setgid and sticky. A
    // folder can then be compared with plain 0700.
    return st.st_mode & 07777;
}

// The result of lstat is not checked. st starts zeroed, so a missing path reads as time 0 and
// fails against the real times the tests expect.
qint64 mtimeOf(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mtime;
}

// A presenter that counts its operations and may hold its relinquish.
class ProbePresenter : public TFilePresenter
{
public:
    explicit ProbePresenter(const QString& path) : fPath(path) {}
    QString presentedItemPath() const override { return fPath; }
    TSerialQueue& presentedItemOperationQueue() override { return queue; }
    // Runs on the presenter's own queue. The event is recorded before the hold, and the reacquirer
    // is handed over through the grant, so the coordinator decides when, and whether, it is run.
    void relinquishToReader(const TFileAccessGrant& reader) override
    {
        events.append(QStringLiteral("relinquish-read"));
        // Holding here keeps the operation unfinished, so operationCount stays at 1 and the
        // coordinated read stays blocked until the test lets go.
        while (hold)
            QThread::msleep(2);
        reader([this] { events.append(QStringLiteral("reacquire")); });
    }
    void relinquishToWriter(const TFileAccessGrant& writer) override
    {
        events.append(QStringLiteral("relinquish-write"));
        // An empty reacquirer is passed, so a write leaves no event after relinquish-write. The
        // coordination test counts on that when it looks at the last event.
        writer({});
    }

    TSerialQueue queue;
    // Written on the queue only, read after it is idle.
    QStringList events;
    // Flipped by the test thread while the queue's worker polls it.
    std::atomic<bool> hold{false};

private:
    QString fPath;
};

} // namespace

// Runs each test on a new temporary folder, but the file coordinator the manager registers with is
// shared by the whole process. Tests therefore must leave no presenters behind, and cleanup
// enforces this.
class TstClipboardPlaceholders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void coordination();
    void serialQueue();

    void uniqueNames_data();
    void uniqueNames();
    void localNames_data();
    void localNames();

    void buildsTheTree();
    void refusedSets_data();
    void refusedSets();
    void objectAndDepthBounds_data();
    void objectAndDepthBounds();
    void retireWhileBuilding();
    void retention();
    void removeSource();
    void staleSweep();
    void startAfterShutdown();
    void refusals();

private:
    // A started manager over a fresh base folder.
    std::unique_ptr<TClipboardPlaceholders> startManager(const TClipboardPlaceholderTimings& t = {});
    // Adds a set and waits for done.
    quint64 build(TClipboardPlaceholders& m, const std::shared_ptr<FakeSource>& source,
                  const QList<TClipboardFileEntry>& entries, Outcome& outcome);

    // Owns the folder on disk; fBase is a path inside it. Resetting this deletes whatever a test
    // left there.
    std::unique_ptr<QTemporaryDir> fTemp;
    QString fBase;
    Log fLog;
};

void TstClipboardPlaceholders::init()
{
    fTemp = std::make_unique<QTemporaryDir>();
    // The base folder is named here but not created, so start has to make it. That is what lets
    // buildsTheTree check the mode it is created with.
    fBase = fTemp->path() + QStringLiteral("/cache");
    QMutexLocker lock(&fLog.mutex);
    fLog.lines.clear();
}

void TstClipboardPlaceholders::cleanup()
{
    // The managers are locals and are gone by now, but presenters may take a moment to leave. One
    // that stays would upset the counts of later tests, so it is reported here, before the folder
    // is deleted.
    QTRY_COMPARE(TFileCoordinator::shared().presenterCount(), 0);
    fTemp.reset();
}

std::unique_ptr<TClipboardPlaceholders> TstClipboardPlaceholders::startManager(const TClipboardPlaceholderTimings& t)
{
    auto m = std::make_unique<TClipboardPlaceholders>(t);
    // Set before start, so that anything logged while starting is caught as well.
    m->setLogProc(fLog.proc());
    QString error;
    // A failure only prints a warning and the unstarted manager is still returned. The test
    // notices through isStarted, or through addSet answering 0.
    if (!m->start(fBase, error))
        qWarning() << error;
    return m;
}

quint64 TstClipboardPlaceholders::build(TClipboardPlaceholders& m, const std::shared_ptr<FakeSource>& source,
                                        const QList<TClipboardFileEntry>& entries, Outcome& outcome)
{
    // An id of 0 means the set was refused at once and done will never be called, so the wait
    // below is skipped for it.
    const quint64 id = m.addSet(source, entries, outcome.done());
    // A set is filled before it is done: 20000 files take a while on a busy machine.
    if (id != 0 && !QTest::qWaitFor([&] { return outcome.calls > 0; }, 300000))
        qWarning() << "set" << id << "not done";
    return id;
}

void TstClipboardPlaceholders::coordination()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/file");
    TFileCoordinator coordinator;
    // Without a presenter the accessor runs at once.
    int runs = 0;
    QVERIFY(coordinator.coordinateReading(path, [&](const QString& p) {
        QCOMPARE(p, path);
        ++runs;
    }));
    QCOMPARE(runs, 1);
    // An empty path is refused: the call returns false and the accessor does not run, so runs
    // stays at 1.
    QVERIFY(!coordinator.coordinateReading(QString(), [&](const QString&) { ++runs; }));
    QCOMPARE(runs, 1);

    // With one: relinquish on its queue, the accessor, then the reacquirer.
    auto presenter = std::make_shared<ProbePresenter>(path);
    coordinator.addFilePresenter(presenter);
    QStringList seen;
    // The path is spelled with an extra "/./" to show that paths are normalised before they are
    // matched to a presenter. The events are copied inside the accessor to fix what had happened
    // by then: the relinquish, but not yet the reacquirer.
    QVERIFY(coordinator.coordinateReading(dir.path() + QStringLiteral("/./file"), [&](const QString&) {
        seen = presenter->events;
    }));
    QCOMPARE(seen, QStringList{QStringLiteral("relinquish-read")});
    // events has no lock, so the queue must be idle before it is read here. The wait also gives
    // the reacquirer time to run, since the read may return before it does.
    QTRY_COMPARE(presenter->queue.operationCount(), 0);
    QCOMPARE(presenter->events, (QStringList{"relinquish-read", "reacquire"}));
    // An empty accessor is accepted; the presenter is still asked to relinquish.
    QVERIFY(coordinator.coordinateWriting(path, {}));
    QTRY_COMPARE(presenter->queue.operationCount(), 0);
    QCOMPARE(presenter->events.last(), QStringLiteral("relinquish-write"));

    // Removed while its relinquish waits in the queue: that one still runs,
    // nothing new is posted (not even the reacquirer).
    presenter->events.clear();
    presenter->hold = true;
    // The read needs its own thread because it blocks until the presenter gives way, and this
    // thread has to remove the presenter meanwhile.
    std::thread reader([&] { coordinator.coordinateReading(path, {}); });
    // Ensures the relinquish is posted before the presenter is removed. Without this wait the
    // removal could come first and there would be nothing to hold.
    QTRY_COMPARE(presenter->queue.operationCount(), 1);
    coordinator.removeFilePresenter(presenter.get());
    QCOMPARE(coordinator.presenterCount(), 0);
    presenter->hold = false;
    reader.join();
    // The held relinquish has to finish before events is read. The list then has one entry, as the
    // reacquirer was dropped with the removal.
    QTRY_COMPARE(presenter->queue.operationCount(), 0);
    QCOMPARE(presenter->events, QStringList{QStringLiteral("relinquish-read")});
    QVERIFY(coordinator.coordinateReading(path, {}));
    QCOMPARE(presenter->events.size(), 1);
}

void TstClipboardPlaceholders::serialQueue()
{
    // Declared outside the block that owns the queue, so that they outlive every operation that
    // refers to them.
    QMutex mutex;
    QList<int> order;
    std::atomic<int> concurrent{0};
    std::atomic<int> most{0};
    {
        TSerialQueue queue;
        for (int i = 0; i < 200; ++i) {
            queue.post([&, i] {
                // Goes above 1 only if two operations overlap, so a final value of 1 in most
                // supports the claim that the queue runs one at a time.
                const int now = ++concurrent;
                most = std::max(most.load(), now);
                {
                    QMutexLocker lock(&mutex);
                    order.append(i);
                }
                --concurrent;
            });
        }
        QTRY_COMPARE(queue.operationCount(), 0);
        // Posting again after the worker ended starts another one.
        queue.post([&] {
            QMutexLocker lock(&mutex);
            order.append(200);
        });
        QTRY_COMPARE(queue.operationCount(), 0);
    }
    QCOMPARE(most.load(), 1);
    QMutexLocker lock(&mutex);
    // 200 operations from the first batch and one posted after the queue went idle. Each stored
    // its own number, so the value at index i must be i if they ran in the order of posting.
    QCOMPARE(order.size(), 201);
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(order.at(i), i);
}

void TstClipboardPlaceholders::uniqueNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");
    // Names clash regardless of case, but each keeps its own spelling. The third name tries (2)
    // first, finds it taken by "report (2).TXT", and moves on to (3).
    QTest::newRow("case") << QStringList{"Report.txt", "report.TXT", "REPORT.txt"}
                          << QStringList{"Report.txt", "report (2).TXT", "REPORT (3).txt"};
    // A dot at the start does not begin an extension, so the number goes at the end and not in
    // front of ".profile".
    QTest::newRow("leading dot") << QStringList{".profile", ".profile"} << QStringList{".profile", ".profile (2)"};
    // The same visible name, once with a single é and once with e and a combining accent. They
    // count as equal, yet the second keeps its own decomposed form in the result.
    QTest::newRow("NFD against NFC") << QStringList{QStringLiteral("caf\u00e9"), QStringLiteral("cafe\u0301")}
                                     << QStringList{QStringLiteral("caf\u00e9"), QStringLiteral("cafe\u0301 (2)")};
    // Here "A (2).txt" clashes with a name that arrived with its number already in it, so the
    // search has to go on to 3.
    QTest::newRow("candidate taken") << QStringList{"a.txt", "a (2).txt", "A.txt"}
                                     << QStringList{"a.txt", "a (2).txt", "A (3).txt"};
    QTest::newRow("no extension") << QStringList{"x", "X"} << QStringList{"x", "X (2)"};
    // The extension starts at the last dot, so the number lands before ".GZ" and not before
    // ".TAR.GZ".
    QTest::newRow("two dots") << QStringList{"a.tar.gz", "A.TAR.GZ"} << QStringList{"a.tar.gz", "A.TAR (2).GZ"};
}

void TstClipboardPlaceholders::uniqueNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    // Stands for one folder. uniqueName adds each name it gives out, so later calls see the
    // earlier results, including numbered ones.
    QSet<QString> used;
    QStringList got;
    for (const QString& n : names)
        got.append(TClipboardPlaceholders::uniqueName(n, used));
    QCOMPARE(got, expected);
}

void TstClipboardPlaceholders::localNames_data()
{
    QTest::addColumn<QString>("remote");
    QTest::addColumn<QString>("expected");
    QTest::newRow("posix") << "/home/u/a.txt" << "a.txt";
    QTest::newRow("windows") << "C:\\Users\\u\\b.doc" << "b.doc";
    QTest::newRow("trailing separator") << "C:\\Users\\u\\dir\\" << "dir";
    // An empty result means that the name can't be used locally. refusedSets shows that one such
    // name turns down the whole set.
    QTest::newRow("dot") << "/x/." << QString();
    QTest::newRow("dot dot") << "C:\\x\\.." << QString();
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("root") << "/" << QString();
    // A NUL would end the name early in system calls that take C strings, so the name is refused
    // and not shortened to "a".
    QTest::newRow("NUL") << QStringLiteral("/x/a") + QChar(0) + QStringLiteral("b") << QString();
    // Only one or two dots have a special meaning in a path; three make an ordinary name.
    QTest::newRow("dots kept") << "/x/..." << "...";
}

void TstClipboardPlaceholders::localNames()
{
    QFETCH(QString, remote);
    QFETCH(QString, expected);
    QCOMPARE(TClipboardPlaceholders::localName(remote), expected);
    // Long names fit into 247 bytes, keeping the extension.
    const QString longName = QString(300, QChar(0x00e9)) + QStringLiteral(".txt");
    // The name is 300 characters of two bytes each plus 4 bytes of extension, 604 bytes in UTF-8,
    // so the stem has to be cut.
    const QString fitted = TClipboardPlaceholders::localName(QStringLiteral("/x/") + longName);
    QVERIFY(fitted.toUtf8().size() <= TClipboardPlaceholders::MaxNameBytes);
    // The cut must not split a character, so the limit may be missed by a few bytes. For example,
    // 121 of these characters and ".txt" make 246 of the 247 bytes.
    QVERIFY(fitted.toUtf8().size() > TClipboardPlaceholders::MaxNameBytes - 4);
    QVERIFY(fitted.endsWith(QStringLiteral(".txt")));
}

void TstClipboardPlaceholders::buildsTheTree()
{
    auto m = startManager();
    QVERIFY(m->isStarted());
    const QString root = m->root();
    // The root is named after the process id, which keeps processes sharing a base apart and lets
    // the stale sweep tell whose folder it is looking at.
    QCOMPARE(root, QDir::cleanPath(fBase) + QLatin1Char('/') + QString::number(::getpid()));
    QCOMPARE(modeOf(fBase), mode_t(0700));
    QCOMPARE(modeOf(root), mode_t(0700));

    auto source = std::make_shared<FakeSource>();
    source->folders.insert(QStringLiteral("C:\\r\\Docs"),
                           {fileEntry("C:\\r\\Docs\\Report.txt", 10, 1500000000),
                            fileEntry("C:\\r\\Docs\\report.TXT", 20, 0), folderEntry("C:\\r\\Docs\\Sub", 1400000000)});
    // Needed even though it is empty: without this entry the listing of Sub would fail and the set
    // would be refused.
    source->folders.insert(QStringLiteral("C:\\r\\Docs\\Sub"), {});
    // The two files come from different remote folders but end up side by side at the top of the
    // set, so "TOP.bin" has to be renamed there.
    const QList<TClipboardFileEntry> entries{folderEntry("C:\\r\\Docs", 1300000000), fileEntry("C:\\r\\top.bin", 5),
                                             fileEntry("C:\\other\\TOP.bin", 6)};
    // Taken as a base for the later counts. The set holds four files, two at the top and two in
    // Docs, which gives the four presenters expected below.
    const int presentersBefore = TFileCoordinator::shared().presenterCount();
    Outcome outcome;
    const quint64 id = build(*m, source, entries, outcome);
    QCOMPARE(id, quint64(1));
    QCOMPARE(outcome.calls.load(), 1);
    const QString set = m->setPath(id);
    QCOMPARE(set, root + QStringLiteral("/1"));
    // Only the top-level entries are reported, in the order they were passed, with their local
    // names. What lies inside Docs is not listed.
    QCOMPARE(outcome.result(), (QList<QString>{set + "/Docs", set + "/top.bin", set + "/TOP (2).bin"}));
    QCOMPARE(modeOf(set), mode_t(0700));
    QCOMPARE(modeOf(set + "/Docs"), mode_t(0755));
    QCOMPARE(modeOf(set + "/Docs/Sub"), mode_t(0755));
    QCOMPARE(modeOf(set + "/Docs/Report.txt"), mode_t(0644));
    QCOMPARE(modeOf(set + "/Docs/report (2).TXT"), mode_t(0644));
    // Filled before the set was complete.
    QCOMPARE(QFileInfo(set + "/Docs/Report.txt").size(), 10);
    // Creating an entry in a folder changes the folder's own time, so this holds only if folder
    // times are set after their contents are made.
    QCOMPARE(mtimeOf(set + "/Docs"), 1300000000);
    QCOMPARE(mtimeOf(set + "/Docs/Sub"), 1400000000);
    QCOMPARE(mtimeOf(set + "/Docs/Report.txt"), 1500000000);
    // A time of 0 leaves the file's own.
    QVERIFY(mtimeOf(set + "/Docs/report (2).TXT") > 1600000000);
    // Two listings built the tree; the fills took the sizes and times from
    // them and asked nothing more.
    QCOMPARE(source->listings.load(), 2);
    // One presenter per file, none for folders; the marker exists.
    QCOMPARE(TFileCoordinator::shared().presenterCount(), presentersBefore + 4);
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/.registered")));
    QCOMPARE(m->setIds(), QList<quint64>{id});
    QVERIFY(fLog.all().isEmpty());

    m->shutdown();
    // Checked without waiting: shutdown has removed the files by the time it returns, unlike
    // retireSet, whose removal the other tests wait for.
    QVERIFY(!QFileInfo::exists(root));
    QCOMPARE(TFileCoordinator::shared().presenterCount(), presentersBefore);
    QVERIFY(!m->isStarted());
}

void TstClipboardPlaceholders::refusedSets_data()
{
    QTest::addColumn<QList<TClipboardFileEntry>>("entries");
    QTest::addColumn<QString>("error");
    // The first entry is fine and the second is not, which shows that a set is refused as a whole
    // and not delivered in part.
    QTest::newRow("dot") << QList<TClipboardFileEntry>{fileEntry("/r/a"), fileEntry("/r/.")}
                         << "a name that cannot be used here";
    // The bad name sits in the listing of a folder, so it turns up only while the tree is being
    // built.
    QTest::newRow("dot dot in a folder") << QList<TClipboardFileEntry>{folderEntry("/r/dots")}
                                         << "a name that cannot be used here";
    QTest::newRow("NUL") << QList<TClipboardFileEntry>{fileEntry(QStringLiteral("/r/a") + QChar(0))}
                         << "a name that cannot be used here";
    QTest::newRow("listing fails") << QList<TClipboardFileEntry>{folderEntry("/r/missing")}
                                   << "directory listing failed";
}

void TstClipboardPlaceholders::refusedSets()
{
    QFETCH(QList<TClipboardFileEntry>, entries);
    QFETCH(QString, error);
    auto m = startManager();
    auto source = std::make_shared<FakeSource>();
    source->folders.insert(QStringLiteral("/r/dots"), {fileEntry("/r/dots/ok"), folderEntry("/r/dots/..")});
    Outcome outcome;
    const quint64 id = build(*m, source, entries, outcome);
    // These refusals come after addSet has accepted the call: the id is valid, and the failure
    // arrives as a done call with no paths and one log line.
    QVERIFY(id != 0);
    QVERIFY(outcome.result().isEmpty());
    QCOMPARE(fLog.all(), QStringList{QStringLiteral("Clipboard files: set %1 is not accepted - %2").arg(id).arg(error)});
    // Removed with what was made.
    QTRY_VERIFY(!QFileInfo::exists(m->setPath(id)));
    QVERIFY(m->setIds().isEmpty());
    QTRY_COMPARE(m->pendingRemovals(), 0);
}

void TstClipboardPlaceholders::objectAndDepthBounds_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("error");
    // The top folder counts as an object too, so 19999 files and the folder make exactly 20000,
    // which is still allowed. One more file makes 20001 and is refused.
    QTest::newRow("20000 objects") << 19999 << 0 << QString();
    QTest::newRow("20001 objects") << 20000 << 0 << "too many objects";
    QTest::newRow("63 levels below the top") << 0 << 63 << QString();
    QTest::newRow("64 levels below the top") << 0 << 64 << "the tree is too deep";
}

void TstClipboardPlaceholders::objectAndDepthBounds()
{
    QFETCH(int, files);
    QFETCH(int, depth);
    QFETCH(QString, error);
    auto m = startManager();
    auto source = std::make_shared<FakeSource>();
    QList<TClipboardFileEntry> top{folderEntry("/r/d")};
    QList<TClipboardFileEntry> listing;
    for (int i = 0; i < files; ++i)
        listing.append(fileEntry(QStringLiteral("/r/d/f%1").arg(i)));
    source->folders.insert(QStringLiteral("/r/d"), listing);
    QString folder = QStringLiteral("/r/d");
    // Each round replaces the parent's empty listing with one child and gives the child an empty
    // listing, so the deepest folder can always be listed. The first round also replaces the file
    // listing of /r/d, so a row can use files or depth but not both.
    for (int level = 1; level <= depth; ++level) {
        const QString child = folder + QStringLiteral("/d");
        source->folders.insert(folder, {folderEntry(child)});
        source->folders.insert(child, {});
        folder = child;
    }
    Outcome outcome;
    const quint64 id = build(*m, source, top, outcome);
    QVERIFY(id != 0);
    if (error.isEmpty()) {
        QCOMPARE(outcome.result().size(), 1);
        QVERIFY(fLog.all().isEmpty());
        if (files > 0)
            QVERIFY(QFileInfo::exists(m->setPath(id) + QStringLiteral("/d/f%1").arg(files - 1)));
        if (depth > 0)
            QVERIFY(QFileInfo(m->setPath(id) + QStringLiteral("/d") + QStringLiteral("/d").repeated(depth)).isDir());
    } else {
        QVERIFY(outcome.result().isEmpty());
        QCOMPARE(fLog.all().size(), 1);
        QVERIFY2(fLog.all().first().endsWith(error), qPrintable(fLog.all().first()));
        // Removing 20000 files takes a while on a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(m->setPath(id)), 60000);
    }
    m->shutdown();
}

void TstClipboardPlaceholders::retireWhileBuilding()
{
    auto m = startManager();
    auto source = std::make_shared<FakeSource>();
    // Set before addSet, since the builder may reach the listing as soon as the set is added.
    source->holdListings = true;
    source->folders.insert(QStringLiteral("/r/d"), {});
    Outcome outcome;
    // Calls addSet directly, because build would wait for a done call that can't come while the
    // listing is held.
    const quint64 id = m->addSet(source, {folderEntry("/r/d")}, outcome.done());
    QVERIFY(id != 0);
    // Makes sure the builder is inside the held listing before the set is retired, so the cancel
    // hits a build in progress.
    QTRY_COMPARE(source->listings.load(), 1);
    m->retireSet(id);
    // holdListings is never cleared, so the build can only have ended through the cancel flag.
    // done is still called, once and without paths.
    QTRY_COMPARE(outcome.calls.load(), 1);
    QVERIFY(outcome.result().isEmpty());
    QTRY_VERIFY(!QFileInfo::exists(m->setPath(id)));
    QVERIFY(source->wakes.load() >= 1);
    // Retiring a set while it is built is not a refusal, so nothing is logged.
    QVERIFY(fLog.all().isEmpty());
    QVERIFY(m->setIds().isEmpty());
}

void TstClipboardPlaceholders::retention()
{
    TClipboardPlaceholderTimings t;
    // Shortens the janitor's interval; retentionMs keeps its default until the second half of the
    // test.
    t.janitorMs = 100;
    auto m = startManager(t);
    auto source = std::make_shared<FakeSource>();
    QList<quint64> ids;
    for (int i = 0; i < 6; ++i) {
        Outcome outcome;
        ids.append(build(*m, source, {fileEntry(QStringLiteral("/r/f%1").arg(i))}, outcome));
        QCOMPARE(outcome.result().size(), 1);
    }
    // Retired one by one: each retire sweeps, so the two oldest go once
    // more than four are retired.
    for (quint64 id : ids)
        m->retireSet(id);
    // The fifth retire drops the first set and the sixth drops the second, leaving the last four.
    // The ids are gone at once, while the folders are removed later and are waited for.
    QCOMPARE(m->setIds(), ids.mid(2));
    QTRY_VERIFY(!QFileInfo::exists(m->setPath(ids.at(0))));
    QTRY_VERIFY(!QFileInfo::exists(m->setPath(ids.at(1))));
    QVERIFY(QFileInfo::exists(m->setPath(ids.at(2))));
    // A published set that is not retired stays however many there are.
    Outcome current;
    const quint64 kept = build(*m, source, {fileEntry("/r/current")}, current);
    // Must come before the next manager starts, because both run in this process and so use the
    // same root folder.
    m->shutdown();

    // Retired sets unused for longer than the retention time go at the
    // janitor's next sweep.
    t.retentionMs = 200;
    auto quick = startManager(t);
    Outcome a;
    const quint64 first = build(*quick, source, {fileEntry("/r/a")}, a);
    Outcome b;
    const quint64 second = build(*quick, source, {fileEntry("/r/b")}, b);
    quick->retireSet(first);
    // One retired set is below the limit of four, so here it is its age that removes it. The
    // second set was never retired and stays.
    QTRY_COMPARE(quick->setIds(), QList<quint64>{second});
    QVERIFY(kept != 0);
}

void TstClipboardPlaceholders::removeSource()
{
    auto m = startManager();
    auto one = std::make_shared<FakeSource>();
    auto two = std::make_shared<FakeSource>();
    Outcome a, b, c;
    const quint64 idA = build(*m, one, {fileEntry("/r/a")}, a);
    const quint64 idB = build(*m, two, {fileEntry("/r/b")}, b);
    const quint64 idC = build(*m, one, {fileEntry("/r/c")}, c);
    // Sets are matched by the source object's address. Both sets of the first source go without
    // having been retired, and the one from the other source keeps its files.
    m->removeSource(one.get());
    QCOMPARE(m->setIds(), QList<quint64>{idB});
    QTRY_VERIFY(!QFileInfo::exists(m->setPath(idA)));
    QTRY_VERIFY(!QFileInfo::exists(m->setPath(idC)));
    QVERIFY(QFileInfo::exists(b.result().value(0)));
}

void TstClipboardPlaceholders::staleSweep()
{
    QVERIFY(QDir().mkpath(fBase));
    // A process that has ended.
    QProcess probe;
    probe.start(QStringLiteral("/bin/true"));
    QVERIFY(probe.waitForStarted());
    const QString dead = QString::number(probe.processId());
    // Also collects the ended child, so its id no longer belongs to a process when the sweep looks
    // for it.
    QVERIFY(probe.waitForFinished());
    // The parent of this test is still running, so its id stands for another live process whose
    // folder must be kept.
    const QString living = QString::number(::getppid());
    const QString outside = fTemp->path() + QStringLiteral("/outside");
    QVERIFY(QDir().mkpath(outside + "/keep"));
    // Besides the two real ids there are three names that must be left alone: one without digits,
    // one with a sign that number parsing may accept, and one too large for a 32-bit process id.
    for (const QString& name : {dead, living, QStringLiteral("notanumber"), QStringLiteral("+1"),
                                QStringLiteral("99999999999")})
        QVERIFY(QDir().mkpath(fBase + QLatin1Char('/') + name + QStringLiteral("/x")));
    // A link named like an ended process is not followed.
    QProcess probe2;
    probe2.start(QStringLiteral("/bin/true"));
    QVERIFY(probe2.waitForStarted());
    const QString deadLink = QString::number(probe2.processId());
    QVERIFY(probe2.waitForFinished());
    // The link leads out of the base folder. If the sweep followed it, outside/keep would be
    // deleted, and the last check of this sweep would fail.
    QVERIFY(QFile::link(outside, fBase + QLatin1Char('/') + deadLink));

    TClipboardPlaceholders::cleanupStale(fBase);
    QVERIFY(!QFileInfo::exists(fBase + QLatin1Char('/') + dead));
    QVERIFY(QFileInfo::exists(fBase + QLatin1Char('/') + living));
    QVERIFY(QFileInfo::exists(fBase + QStringLiteral("/notanumber")));
    QVERIFY(QFileInfo::exists(fBase + QStringLiteral("/+1")));
    QVERIFY(QFileInfo::exists(fBase + QStringLiteral("/99999999999")));
    QVERIFY(QFileInfo::exists(outside + "/keep"));

    // start sweeps too, and leaves other runs' living folders alone.
    QVERIFY(QDir().mkpath(fBase + QLatin1Char('/') + dead + "/y"));
    // The sweep is finished when start returns, so the check that follows needs no wait.
    auto m = startManager();
    QVERIFY(!QFileInfo::exists(fBase + QLatin1Char('/') + dead));
    QVERIFY(QFileInfo::exists(fBase + QLatin1Char('/') + living));
}

void TstClipboardPlaceholders::startAfterShutdown()
{
    TClipboardPlaceholderTimings t;
    t.janitorMs = 50;
    t.retentionMs = 100;
    auto m = startManager(t);
    const QString root = m->root();
    m->shutdown();
    QVERIFY(!QFileInfo::exists(root));
    // A left-over of this process id is replaced.
    QVERIFY(QDir().mkpath(root + "/7"));
    QString error;
    QVERIFY(m->start(fBase, error));
    // Starting a manager that is already started succeeds and keeps the same root.
    QVERIFY(m->start(fBase, error));
    QCOMPARE(m->root(), root);
    QVERIFY(QFileInfo(root).isDir());
    QVERIFY(!QFileInfo::exists(root + "/7"));
    auto source = std::make_shared<FakeSource>();
    Outcome outcome;
    const quint64 id = build(*m, source, {fileEntry("/r/a")}, outcome);
    QCOMPARE(outcome.result().size(), 1);
    // The new janitor sweeps.
    m->retireSet(id);
    // A single retired set is within the number that is kept, so it goes only once its 100 ms have
    // passed and a sweep finds it. That shows the janitor runs again after the restart.
    QTRY_VERIFY(m->setIds().isEmpty());
    QTRY_VERIFY(!QFileInfo::exists(m->setPath(id)));
}

void TstClipboardPlaceholders::refusals()
{
    TClipboardPlaceholders m;
    auto source = std::make_shared<FakeSource>();
    Outcome outcome;
    // Not started.
    QCOMPARE(m.addSet(source, {fileEntry("/r/a")}, outcome.done()), quint64(0));
    QString error;
    QVERIFY(m.start(fBase, error));
    // No source, no entries and no done callback are each refused at once with id 0.
    QCOMPARE(m.addSet(nullptr, {fileEntry("/r/a")}, outcome.done()), quint64(0));
    QCOMPARE(m.addSet(source, {}, outcome.done()), quint64(0));
    QCOMPARE(m.addSet(source, {fileEntry("/r/a")}, {}), quint64(0));
    // The callback was passed to several refused calls, so a count of 0 shows that an immediate
    // refusal is told by the id alone.
    QCOMPARE(outcome.calls.load(), 0);
    // A base that cannot be made.
    TClipboardPlaceholders other;
    // A plain file stands where a parent folder is needed, so creating the base fails whatever
    // rights the test runs with.
    QFile blocker(fTemp->path() + QStringLiteral("/file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!other.start(blocker.fileName() + QStringLiteral("/cache"), error));
    QCOMPARE(error, QStringLiteral("unable to create ") + blocker.fileName() + QStringLiteral("/cache"));
    QVERIFY(!other.isStarted());
}

// Runs without a GUI but with an event loop, which the QTRY checks and qWaitFor use while they
// wait.
QTEST_GUILESS_MAIN(TstClipboardPlaceholders)
#include "tst_clipboardplaceholders.moc"
