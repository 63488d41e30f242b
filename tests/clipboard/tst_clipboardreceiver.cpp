// The receiver of the files copied on a Host, with two windows (two
// receivers, each with its own files held in memory) on the offscreen
// clipboard: one set per list, lists in quick succession, a copy made here
// while a set is prepared, lists that clear only our links, a window that
// closes, and the application's end; a set given up (its fill stopped, its
// files gone) as soon as it can no longer be published; repeated lists
// fetching each file once; what the window is told about a set.

#include "clipboard/clipboardfilesreceiver.h"
#include "clipboard/clipboardlimits.h"
#include "clipboard/clipboardplaceholders.h"
#include "clipboard/viewerclipboardfiles.h"

#include "memoryremotefiles.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

using xvmtest::MemoryRemoteFiles;

namespace {

// Sets are filled before they are published; a busy machine takes a while.
constexpr int kWait = 30000;

QClipboard* clipboard()
{
    return QGuiApplication::clipboard();
}

// The local paths of the file URLs on the clipboard.
QStringList clipboardPaths()
{
    QStringList paths;
    const QMimeData* mime = clipboard()->mimeData();
    if (mime)
        for (const QUrl& url : mime->urls())
            paths.append(url.toLocalFile());
    return paths;
}

// One remote-screen window: its files on the Host and its receiver.
struct Window
{
    explicit Window(const QString& name) : host(std::make_shared<MemoryRemoteFiles>())
    {
        host->setFile("/" + name + "/a.txt", name.toUtf8() + " a", 1500000000);
        host->setFile("/" + name + "/b.txt", name.toUtf8() + " b", 1500000000);
        receiver = std::make_unique<TClipboardFilesReceiver>(host);
    }
    // The window's receiver goes first, as the window's own end does: a
    // read it left held is then cancelled, not let go on to the next file.
    ~Window()
    {
        receiver.reset();
        host->release();
    }

    TClipboardFileList list(const QStringList& paths) const
    {
        TClipboardFileList l;
        for (const QString& p : paths)
            l.entries.append(host->entry(p));
        return l;
    }

    std::shared_ptr<MemoryRemoteFiles> host;
    std::unique_ptr<TClipboardFilesReceiver> receiver;
};

bool clipboardEmpty()
{
    const QMimeData* mime = clipboard()->mimeData();
    return !mime || mime->formats().isEmpty();
}

QString setOf(const QString& path)
{
    return QFileInfo(path).dir().dirName();
}

} // namespace

class TstClipboardReceiver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sameListTwice();
    void listsInQuickSuccession();
    void olderListOfAnotherWindow();
    void localCopyInBetween();
    void listsThatClear_data();
    void listsThatClear();
    void closedWindow();
    void givenUpWhenItCannotBePublished_data();
    void givenUpWhenItCannotBePublished();
    void repeatedListsFetchOnce();
    void statusOfASet();
    void refusedSets_data();
    void refusedSets();
    void holder();
    // Last: the application's end shuts the placeholders down.
    void quit();

private:
    QStringList log();
    // Lets queued steps run.
    static void settle() { QCoreApplication::processEvents(); }

    QTemporaryDir fCache;
    QMutex fLogMutex;
    QStringList fLog;
    std::unique_ptr<Window> fA;
    std::unique_ptr<Window> fB;
    QString fRoot;
};

void TstClipboardReceiver::initTestCase()
{
    QVERIFY(fCache.isValid());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(fCache.path()));
    TClipboardFilesReceiver::configure(QStringLiteral("receiver-test"), [this](const QString& line) {
        QMutexLocker lock(&fLogMutex);
        fLog.append(line);
    });
}

void TstClipboardReceiver::init()
{
    {
        QMutexLocker lock(&fLogMutex);
        fLog.clear();
    }
    clipboard()->clear();
    fA = std::make_unique<Window>("A");
    fB = std::make_unique<Window>("B");
}

void TstClipboardReceiver::cleanup()
{
    fA.reset();
    fB.reset();
    settle();
    QTRY_VERIFY(TClipboardPlaceholders::instance().setIds().isEmpty());
    QTRY_COMPARE(TClipboardPlaceholders::instance().pendingRemovals(), 0);
}

QStringList TstClipboardReceiver::log()
{
    QMutexLocker lock(&fLogMutex);
    return fLog;
}

// The same list while its set is built yields one set; once published, the
// same list yields a new set and the old one is retired.
void TstClipboardReceiver::sameListTwice()
{
    TClipboardPlaceholders& placeholders = TClipboardPlaceholders::instance();
    const TClipboardFileList list = fA->list({"/A/a.txt", "/A/b.txt"});
    fA->host->holdReads = true;
    fA->receiver->apply(list);
    QVERIFY(placeholders.isStarted());
    fRoot = placeholders.root();
    QVERIFY(fRoot.startsWith(fCache.path() + "/receiver-test/clipboard/"));
    QVERIFY(log().contains("Clipboard files: placeholders are kept in " + fRoot));
    fA->receiver->apply(list);
    QCOMPARE(placeholders.setIds().size(), 1);
    QTRY_COMPARE(fA->host->readsWaiting.load(), 1);
    QVERIFY(clipboardPaths().isEmpty()); // not before every file is there
    fA->host->release();
    QTRY_COMPARE_WITH_TIMEOUT(clipboardPaths().size(), 2, kWait);
    const QStringList first = clipboardPaths();
    QCOMPARE(QFileInfo(first[0]).fileName(), "a.txt");
    QFile a(first[0]);
    QVERIFY(a.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), QByteArray("A a"));

    fA->receiver->apply(list);
    QTRY_VERIFY_WITH_TIMEOUT(clipboardPaths() != first, kWait);
    QCOMPARE(clipboardPaths().size(), 2);
    QVERIFY(setOf(clipboardPaths()[0]) != setOf(first[0]));
    // The old set stays for a while: a program may still read it.
    QCOMPARE(placeholders.setIds().size(), 2);
    QVERIFY(QFileInfo::exists(first[0]));
}

// Two lists of one window in quick succession: only the second one's links
// reach the clipboard.
void TstClipboardReceiver::listsInQuickSuccession()
{
    TClipboardPlaceholders& placeholders = TClipboardPlaceholders::instance();
    fA->host->holdReads = true;
    fA->receiver->apply(fA->list({"/A/a.txt"}));
    const quint64 first = placeholders.setIds().value(0);
    QTRY_COMPARE(fA->host->readsWaiting.load(), 1);
    fA->receiver->apply(fA->list({"/A/b.txt"}));
    // The first set was cancelled (its held read ends) and goes without a
    // "not accepted" line.
    QTRY_VERIFY(!placeholders.setIds().contains(first));
    QTRY_COMPARE(placeholders.pendingRemovals(), 0);
    QVERIFY(clipboardPaths().isEmpty());
    fA->host->release();
    QTRY_COMPARE_WITH_TIMEOUT(clipboardPaths().size(), 1, kWait);
    QCOMPARE(QFileInfo(clipboardPaths()[0]).fileName(), "b.txt");
    QVERIFY(!log().join('\n').contains("not accepted"));
    QTRY_VERIFY(!QFileInfo::exists(placeholders.setPath(first)));
    settle();
    QCOMPARE(QFileInfo(clipboardPaths()[0]).fileName(), "b.txt");
}

// A set of an older list (window A) is not published once a newer list of
// another window (B) has put its links on the clipboard.
void TstClipboardReceiver::olderListOfAnotherWindow()
{
    fA->host->holdReads = true;
    fA->receiver->apply(fA->list({"/A/a.txt"}));
    QTRY_COMPARE(fA->host->readsWaiting.load(), 1);
    fB->receiver->apply(fB->list({"/B/a.txt", "/B/b.txt"}));
    QTRY_COMPARE_WITH_TIMEOUT(clipboardPaths().size(), 2, kWait);
    const QStringList fromB = clipboardPaths();
    fA->host->release();
    const QString line = "Clipboard files: the local clipboard changed while the files of the other side were being "
                         "prepared, they are not put into it";
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(line), kWait);
    QCOMPARE(clipboardPaths(), fromB);
}

// Text copied here while a set is prepared stays on the clipboard.
void TstClipboardReceiver::localCopyInBetween()
{
    fA->host->holdReads = true;
    fA->receiver->apply(fA->list({"/A/a.txt", "/A/b.txt"}));
    QTRY_COMPARE(fA->host->readsWaiting.load(), 1);
    settle(); // the stamp of the clipboard is taken
    clipboard()->setText(QStringLiteral("copied here"));
    fA->host->release();
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("Clipboard files: the local clipboard changed while the files of the "
                                            "other side were being prepared, they are not put into it"),
                             kWait);
    settle();
    QCOMPARE(clipboard()->text(), QStringLiteral("copied here"));
    QVERIFY(clipboardPaths().isEmpty());
}

// An empty or truncated list takes our links off, but leaves what was
// copied since.
void TstClipboardReceiver::listsThatClear_data()
{
    QTest::addColumn<bool>("truncated");
    QTest::addColumn<bool>("copiedSince");
    QTest::newRow("empty") << false << false;
    QTest::newRow("truncated") << true << false;
    QTest::newRow("empty, text copied since") << false << true;
}

void TstClipboardReceiver::listsThatClear()
{
    QFETCH(bool, truncated);
    QFETCH(bool, copiedSince);
    fA->receiver->apply(fA->list({"/A/a.txt"}));
    QTRY_COMPARE_WITH_TIMEOUT(clipboardPaths().size(), 1, kWait);
    if (copiedSince)
        clipboard()->setText(QStringLiteral("mine"));
    TClipboardFileList next = truncated ? fA->list({"/A/b.txt"}) : TClipboardFileList();
    next.truncated = truncated;
    fA->receiver->apply(next);
    settle();
    QCOMPARE(log().contains("Clipboard files: the list from the other side is cut off (too many entries), ignored"),
             truncated);
    if (copiedSince) {
        QCOMPARE(clipboard()->text(), QStringLiteral("mine"));
    } else {
        QVERIFY(clipboardPaths().isEmpty());
        QVERIFY(clipboardEmpty());
    }
    // No set for a truncated list; the retired one stays a while.
    QCOMPARE(TClipboardPlaceholders::instance().setIds().size(), 1);
}

// Closing a window removes its sets and takes its links off, but not the
// links of another window.
void TstClipboardReceiver::closedWindow()
{
    TClipboardPlaceholders& placeholders = TClipboardPlaceholders::instance();
    fA->receiver->apply(fA->list({"/A/a.txt"}));
    QTRY_COMPARE_WITH_TIMEOUT(clipboardPaths().size(), 1, kWait);
    const QString setA = placeholders.setPath(placeholders.setIds().value(0));
    fA.reset();
    QTRY_VERIFY(clipboardPaths().isEmpty());
    QTRY_VERIFY(placeholders.setIds().isEmpty());
    QTRY_VERIFY(!QFileInfo::exists(setA));

    fB->receiver->apply(fB->list({"/B/a.txt"}));
    QTRY_COMPARE_WITH_TIMEOUT(clipboardPaths().size(), 1, kWait);
    auto c = std::make_unique<Window>("C");
    c->receiver->apply(c->list({"/C/b.txt"}));
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(clipboardPaths().value(0)).fileName(), "b.txt", kWait);
    const QStringList fromC = clipboardPaths();
    fB.reset();
    settle();
    QCOMPARE(clipboardPaths(), fromC);
}

// A set being filled that can no longer be published is given up at once:
// its held read sees the cancel, nothing more is read, its folder goes and
// nothing of it reaches the clipboard.
void TstClipboardReceiver::givenUpWhenItCannotBePublished_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("line");
    const QString changed = "Clipboard files: the local clipboard changed while the files of the other side were "
                            "being prepared, they are not put into it";
    QTest::newRow("a copy here") << "copy" << changed;
    QTest::newRow("a newer list of another window") << "other window" << changed;
    QTest::newRow("full control off")
        << "stop" << "Clipboard files: the files of the other side are not put into the clipboard - full control is off";
    QTest::newRow("the window closed") << "close" << QString();
}

void TstClipboardReceiver::givenUpWhenItCannotBePublished()
{
    QFETCH(QString, trigger);
    QFETCH(QString, line);
    TClipboardPlaceholders& placeholders = TClipboardPlaceholders::instance();
    const std::shared_ptr<MemoryRemoteFiles> host = fA->host;
    host->setFile("/A/c.txt", "A c", 1500000000);
    host->setFile("/A/d.txt", "A d", 1500000000);
    host->holdReads = true;
    fA->receiver->apply(fA->list({"/A/a.txt", "/A/b.txt", "/A/c.txt", "/A/d.txt"}));
    const quint64 id = placeholders.setIds().value(0);
    QVERIFY(id != 0);
    QTRY_COMPARE(host->readsWaiting.load(), 1);
    settle(); // the stamp of the clipboard is taken

    if (trigger == "copy") {
        clipboard()->setText(QStringLiteral("copied here"));
    } else if (trigger == "other window") {
        fB->receiver->apply(fB->list({"/B/a.txt"}));
        QTRY_COMPARE_WITH_TIMEOUT(clipboardPaths().size(), 1, kWait);
    } else if (trigger == "stop") {
        fA->receiver->stopPending(QStringLiteral("full control is off"));
    } else {
        fA.reset();
    }
    // Without letting the held read go: it gives up by itself.
    QTRY_COMPARE(host->readsWaiting.load(), 0);
    QTRY_VERIFY(!placeholders.setIds().contains(id));
    QTRY_COMPARE(placeholders.pendingRemovals(), 0);
    QVERIFY(!QFileInfo::exists(placeholders.setPath(id)));
    host->release();
    settle();
    QCOMPARE(host->reads().size(), 1);
    for (const QString& path : clipboardPaths())
        QVERIFY(!path.startsWith(placeholders.setPath(id)));
    if (!line.isEmpty())
        QVERIFY(log().contains(line));
    QVERIFY(!log().join('\n').contains("not accepted"));
}

// The Host sends the same list again (and again): every file is fetched
// once; a file that changed on the Host is fetched again, alone.
void TstClipboardReceiver::repeatedListsFetchOnce()
{
    const std::shared_ptr<MemoryRemoteFiles> host = fA->host;
    host->setFolder("/A/docs", 1500000000);
    host->setFile("/A/docs/c.txt", "A docs c", 1500000000);
    const QStringList names{"/A/a.txt", "/A/docs"};
    QStringList before;
    for (int notice = 0; notice < 3; ++notice) {
        fA->receiver->apply(fA->list(names));
        QTRY_VERIFY_WITH_TIMEOUT(clipboardPaths().size() == 2 && clipboardPaths() != before, kWait);
        before = clipboardPaths();
    }
    QCOMPARE(host->reads().size(), 2);
    QFile a(before[0]);
    QVERIFY(a.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), QByteArray("A a"));
    QFile c(before[1] + "/c.txt");
    QVERIFY(c.open(QIODevice::ReadOnly));
    QCOMPARE(c.readAll(), QByteArray("A docs c"));
    QCOMPARE(QFileInfo(c).lastModified().toSecsSinceEpoch(), 1500000000);

    host->setFile("/A/a.txt", "A a, changed", 1500000100);
    fA->receiver->apply(fA->list(names));
    QTRY_VERIFY_WITH_TIMEOUT(clipboardPaths().size() == 2 && clipboardPaths() != before, kWait);
    const QList<MemoryRemoteFiles::TRead> reads = host->reads();
    QCOMPARE(reads.size(), 3);
    QCOMPARE(reads.last().path, QStringLiteral("/A/a.txt"));
    QFile changed(clipboardPaths()[0]);
    QVERIFY(changed.open(QIODevice::ReadOnly));
    QCOMPARE(changed.readAll(), QByteArray("A a, changed"));
}

// The window learns how a set gets on: preparing, receiving so many bytes
// of its files, and nothing to show once its links are out.
void TstClipboardReceiver::statusOfASet()
{
    QList<TClipboardFilesStatus> seen;
    fA->receiver->setStatusHandler([&seen](const TClipboardFilesStatus& status) { seen.append(status); });
    fA->host->holdReads = true;
    fA->receiver->apply(fA->list({"/A/a.txt", "/A/b.txt"}));
    QTRY_VERIFY(!seen.isEmpty() && seen.last().state == TClipboardFilesStatus::Receiving);
    QCOMPARE(seen.first().state, TClipboardFilesStatus::Preparing);
    QCOMPARE(seen.last().files, 2);
    QCOMPARE(seen.last().bytesDone, 0);
    QCOMPARE(seen.last().bytesTotal, 6);
    fA->host->release();
    QTRY_COMPARE_WITH_TIMEOUT(clipboardPaths().size(), 2, kWait);
    QTRY_COMPARE(seen.last().state, TClipboardFilesStatus::Idle);
    for (const TClipboardFilesStatus& status : std::as_const(seen))
        QVERIFY(status.bytesDone <= status.bytesTotal);
}

// A refused set says why, and that stays until the next list.
void TstClipboardReceiver::refusedSets_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("reason");
    QTest::newRow("a file that cannot be read") << 0 << int(TClipboardFilesStatus::FileNotReceived);
    QTest::newRow("more than the build allows") << 1 << int(TClipboardFilesStatus::OverSetLimit);
    QTest::newRow("more than the disk holds") << 2 << int(TClipboardFilesStatus::NotEnoughSpace);
    QTest::newRow("a folder the Host does not list") << 3 << int(TClipboardFilesStatus::ListingFailed);
}

void TstClipboardReceiver::refusedSets()
{
    QFETCH(int, kind);
    QFETCH(int, reason);
    TClipboardPlaceholders& placeholders = TClipboardPlaceholders::instance();
    QList<TClipboardFilesStatus> seen;
    fA->receiver->setStatusHandler([&seen](const TClipboardFilesStatus& status) { seen.append(status); });
    TClipboardFileList list = fA->list({"/A/a.txt", "/A/b.txt"});
    if (kind == 0)
        fA->host->failReads = true;
    if (kind == 1)
        list.entries[1].size = TClipboardLimits::maxSetBytes();
    if (kind == 2)
        placeholders.setFreeSpaceProc([](const QString&, qint64& bytes) {
            bytes = TClipboardPlaceholders::FreeSpaceMargin + 5;
            return true;
        });
    if (kind == 3) {
        TClipboardFileEntry folder;
        folder.path = QStringLiteral("/A/missing");
        folder.isDir = true;
        list.entries.append(folder);
    }
    fA->receiver->apply(list);
    QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty() && seen.last().state == TClipboardFilesStatus::Refused, kWait);
    placeholders.setFreeSpaceProc({});
    const TClipboardFilesStatus refused = seen.last();
    QCOMPARE(int(refused.reason), reason);
    switch (kind) {
    case 0:
        QCOMPARE(refused.name, QStringLiteral("a.txt"));
        QCOMPARE(refused.detail, QStringLiteral("reading failed"));
        break;
    case 1:
        QCOMPARE(refused.bytesTotal, TClipboardLimits::maxSetBytes() + 3);
        QCOMPARE(refused.limit, TClipboardLimits::maxSetBytes());
        break;
    case 2:
        QCOMPARE(refused.bytesTotal, 6);
        QCOMPARE(refused.limit, TClipboardPlaceholders::FreeSpaceMargin + 5);
        break;
    case 3:
        QCOMPARE(refused.name, QStringLiteral("missing"));
        break;
    }
    QTRY_VERIFY(placeholders.setIds().isEmpty());
    settle();
    QCOMPARE(seen.last().state, TClipboardFilesStatus::Refused);
    QVERIFY(clipboardPaths().isEmpty());
}

// The holder of a window: its link goes with it; a list whose files cannot
// be reached (no such connection) is not published.
void TstClipboardReceiver::holder()
{
    auto holder = std::make_unique<TViewerClipboardFiles>(QStringLiteral("{no such connection}"));
    QCOMPARE(TViewerClipboardFiles::appDirName(), QStringLiteral("vtl-viewer"));
    TClipboardFileList list;
    TClipboardFileEntry e;
    e.path = QStringLiteral("/H/file.txt");
    e.size = 3;
    list.entries.append(e);
    holder->apply(list);
    QTRY_VERIFY_WITH_TIMEOUT(TClipboardPlaceholders::instance().setIds().isEmpty(), 30000);
    settle();
    QVERIFY(clipboardPaths().isEmpty());
    holder.reset();
}

// The application's end: our links leave an empty clipboard, anything else
// stays; the placeholders and their folder go, and the steps registered for
// the end run.
void TstClipboardReceiver::quit()
{
    int steps = 0;
    TClipboardFilesReceiver::addShutdownStep([&steps] { ++steps; });
    fA->receiver->apply(fA->list({"/A/a.txt"}));
    QTRY_COMPARE_WITH_TIMEOUT(clipboardPaths().size(), 1, kWait);
    const QString root = TClipboardPlaceholders::instance().root();
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    QVERIFY(clipboardEmpty());
    QVERIFY(!TClipboardPlaceholders::instance().isStarted());
    QVERIFY(!QFileInfo::exists(root));
    QCOMPARE(steps, 1);

    // After the end no list starts the placeholders again, and an end with
    // other content on the clipboard leaves it.
    fB->receiver->apply(fB->list({"/B/a.txt"}));
    QVERIFY(!TClipboardPlaceholders::instance().isStarted());
    clipboard()->setText(QStringLiteral("kept"));
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    QCOMPARE(clipboard()->text(), QStringLiteral("kept"));
}

QTEST_MAIN(TstClipboardReceiver)
#include "tst_clipboardreceiver.moc"
