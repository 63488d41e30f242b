// Downloads, uploads and remote deletes against the test Host, which serves
// a temporary folder: nested trees byte for byte in both block forms,
// identical copies that move no block data, the questions and their
// remembered answers, truncation, the Host's errors, the delete order, and
// Hosts that name paths outside the selection, send items of another kind,
// unknown errors, other file ids or answers of another kind, list folders
// without end, drop or stall.

#include "ftptestsupport.h"

#include "filetransfer/ftplimits.h"
#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ftptaskviewer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

#include <memory>

using xvmpeer::HostFileHeader;
using xvmpeer::HostFileTransfer;
using xvmtest::FtpHostFixture;
using xvmtest::ScriptedUi;

namespace {

using xvmtest::pattern;
using xvmtest::writeFile;

// A file that cannot be opened gives a marker instead of empty bytes, so a missing copy of
// empty.bin does not pass for a good one.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A tree with files across the block sizes, an empty file and folders
// nested three deep, one of them empty.
void makeTree(const QString& root)
{
    // 2621457 bytes: more than one large block of 2 MiB, then a block of 512 KiB and a last one of
    // 17 bytes.
    writeFile(root + "/a.bin", pattern(2 * 1024 * 1024 + 524288 + 17, 1));
    writeFile(root + "/empty.bin", {});
    // The space and the letter outside ASCII show that names survive the way to the Host and back.
    writeFile(root + "/small ü.txt", "small");
    // 614400 bytes, more than 512 KiB and less than 2 MiB.
    writeFile(root + "/sub/b.bin", pattern(600 * 1024, 2));
    writeFile(root + "/sub/deep/c.txt", "deep down");
    // Nothing is inside, so it reaches the copy only if folders are created for themselves and not
    // just for their files.
    QDir().mkpath(root + "/emptydir");
}

// Every folder and file below `root` with its bytes.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    // A QMap sorts by key, so two snapshots compare without regard to the order in which the file
    // system returns entries.
    QMap<QString, QByteArray> out;
    // Hidden entries are included, so leftovers under a dotted name would show up as a difference.
    // Links to folders are not followed.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The relative path begins with a slash, as in "/sub/b.bin", so trees under different
        // roots have the same keys.
        const QString rel = path.mid(root.size());
        out.insert(rel, it.fileInfo().isDir() ? QByteArray("<folder>") : readFile(path));
    }
    return out;
}

// A request root for some entries of a folder, as the file manager makes
// one from a listing.
std::unique_ptr<TMyFtpFileHeader> selectionOf(const QString& folder, const QStringList& names)
{
    // Reads the folder straight from the disk. This serves for remote folders too, as the Host's
    // folder is on the same machine. Names that are not found are left out without an error.
    TMyFtpFileHeader listing;
    listing.fn = folder;
    TMyFtpFileHeader::listPath(&listing);
    auto selection = std::make_unique<TMyFtpFileHeader>();
    selection->i_k = TMyFtpFileHeader::KindRequestRoot;
    selection->fn = folder;
    // The selection follows the order of the listing, not that of `names`; the tests that check
    // the order of requests depend on it.
    for (const TMyFtpFileHeader* item : listing.items) {
        if (names.contains(QFileInfo(item->fn).fileName())) {
            // The listing goes away when the function returns, so the selection gets entries of
            // its own.
            auto* copy = new TMyFtpFileHeader();
            // assign() takes a reference that is not const, hence the cast.
            copy->assign(*const_cast<TMyFtpFileHeader*>(item));
            selection->addItem(copy, false);
        }
    }
    return selection;
}

// The top level of makeTree(). An entry added there must be added here as well, or the snapshots
// of source and copy will differ.
const QStringList kAll{"a.bin", "empty.bin", "small ü.txt", "sub", "emptydir"};

// What run() keeps of a task, which is destroyed when run() returns. The defaults describe a run
// that did not get to its end, so a failed check inside run() leaves success() false.
struct Outcome
{
    bool finished = false;
    bool closedByPeer = false;
    bool cancelled = false;
    int errors = 0;
    QList<std::pair<QString, TLogLevel>> log;

    // Finishing is not enough, since a task that breaks off finishes too. closedByPeer marks the
    // regular end; it stays false after a cancel, a fatal error or a dropped channel.
    bool success() const { return finished && closedByPeer && errors == 0 && !cancelled; }
    int countAt(TLogLevel level) const
    {
        int n = 0;
        for (const auto& line : log)
            n += line.second == level ? 1 : 0;
        return n;
    }
    // Text and level must be found in the same line of the log.
    bool has(const QString& text, TLogLevel level) const
    {
        for (const auto& line : log) {
            if (line.first.contains(text) && line.second == level)
                return true;
        }
        return false;
    }
};

} // namespace

class TstFtpCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void downloadTree_data();
    void downloadTree();
    void downloadIdenticalCopyMovesNoData();
    void downloadAnswers_data();
    void downloadAnswers();
    void downloadTruncatesLongerFile();
    void downloadHostErrors_data();
    void downloadHostErrors();
    void downloadRefusesPathsOutsideTheSelection_data();
    void downloadRefusesPathsOutsideTheSelection();
    void downloadFailedWriteIsNotSuccess_data();
    void downloadFailedWriteIsNotSuccess();

    void uploadTree_data();
    void uploadTree();
    void uploadIdenticalCopyMovesNoData();
    void uploadPartlyIdenticalSendsWhatDiffers();
    void uploadMissingTargetFolder();
    void uploadSkipsLinksToFolders();
    void uploadFolderNotCreatedIsSkipped();

    void deleteOrder();
    void deleteFilesOnly();
    void deleteNotDeletedAsks();

    void faultyHostEndsTask_data();
    void faultyHostEndsTask();
    void endlessListingsMeetTheBounds_data();
    void endlessListingsMeetTheBounds();
    void cancelInQuestion();

private:
    // Runs one operation to its end (the owner's callback).
    void run(unsigned int kind, const std::function<void(TMyFtpTaskViewer&)>& operation, Outcome& outcome,
             int timeoutMs = 60000);
    // What the Host received on its first channel.
    QList<xvmpeer::HostFtpMessage> received() const { return fHost->files->records().first().received; }
    // The source is one level below the served folder, so a path that steps out of it can still
    // name a file the Host is able to serve.
    QString remote(const QString& rel = QString()) const { return fHost->files->root() + "/src" + rel; }
    // A subfolder of the temporary folder, so anything written beside the target can be seen
    // there.
    QString local(const QString& rel = QString()) const { return fLocal->path() + "/target" + rel; }

    std::unique_ptr<FtpHostFixture> fHost;
    std::unique_ptr<QTemporaryDir> fLocal;
    // Points to the object in fUiOwner; valid from init() to cleanup().
    ScriptedUi* fUi = nullptr;
    std::unique_ptr<ScriptedUi> fUiOwner;
};

void TstFtpCopy::init()
{
    fHost = std::make_unique<FtpHostFixture>();
    fLocal = std::make_unique<QTemporaryDir>();
    fUiOwner = std::make_unique<ScriptedUi>();
    fUi = fUiOwner.get();
    makeTree(remote());
    QDir().mkpath(local());
}

void TstFtpCopy::cleanup()
{
    fHost.reset();
    fLocal.reset();
    fUiOwner.reset();
    // Undoes the small bounds of endlessListingsMeetTheBounds(), which are static and would reach
    // the next test.
    TFtpLimits::reset();
}

// Waits for the opening of the channel, hands the task to `operation` and keeps the event loop
// running until onFinished. A check that fails in here returns from run() only, so callers must
// look at the outcome themselves.
void TstFtpCopy::run(unsigned int kind, const std::function<void(TMyFtpTaskViewer&)>& operation, Outcome& outcome,
                     int timeoutMs)
{
    TMyFileTransferConfig config;
    config.user_access = 1;
    TMyFtpTaskViewer task(kind, fHost->connectionId(), &config, fUi);
    bool finished = false;
    task.onFinished = [&](TMyFtpTaskBase*) { finished = true; };
    task.startTask();
    // Ends on either flag, so a refused channel is reported by the next line at once instead of
    // after the timeout.
    QTRY_VERIFY_WITH_TIMEOUT(task.initDone || task.closeRequested, 15000);
    QVERIFY(task.initDone);
    operation(task);
    QTRY_VERIFY_WITH_TIMEOUT(finished, timeoutMs);
    // Copied before the task goes out of scope, as the log and the flags go with it.
    outcome.finished = finished;
    outcome.closedByPeer = task.closedByPeer;
    outcome.cancelled = task.cancelled;
    outcome.errors = task.getErrorCount();
    outcome.log = task.drainLog();
    {
        // The progress has a mutex of its own, held while the totals are compared.
        QMutexLocker lock(&task.progress->mutex);
        // A copy that succeeded must have counted exactly the bytes it announced, skipped block
        // data included. A delete moves no bytes and is left out.
        if (outcome.success() && kind != FtpProtocol::TaskDeleteRemote) {
            QCOMPARE(task.progress->doneBytes, task.progress->totalBytes);
            QVERIFY(!task.progress->preparing);
        }
    }
}

// ---- download

void TstFtpCopy::downloadTree_data()
{
    QTest::addColumn<qint32>("version");
    QTest::addColumn<bool>("envelope");
    // The one row below 70002, where the download is started with code 50 instead of 160.
    QTest::newRow("70001: started by the totals") << 70001 << false;
    QTest::newRow("70249: XML blocks") << 70249 << false;
    QTest::newRow("70250: envelope") << 70250 << true;
    QTest::newRow("70910: envelope, zstd") << 70910 << true;
}

void TstFtpCopy::downloadTree()
{
    QFETCH(qint32, version);
    QFETCH(bool, envelope);
    // Set before run() opens the channel, so that the task meets this version from the start.
    fHost->setVersion(version);
    const auto selection = selectionOf(remote(), kAll);
    Outcome outcome;
    run(FtpProtocol::TaskDownload, [&](TMyFtpTaskViewer& t) { t.download(selection.get(), local()); }, outcome);
    QVERIFY(outcome.success());
    QCOMPARE(snapshot(local()), snapshot(remote()));
    // The target folder was empty, so there was nothing to ask about.
    QVERIFY(fUi->questions().isEmpty());

    const auto record = fHost->files->records().first();
    QList<qint32> codes;
    for (const auto& m : record.received)
        codes.append(m.code);
    // Index 0 is the opening message 10, so index 1 is the request that starts the download.
    QCOMPARE(codes.at(1), version < 70002 ? 50 : 160);
    QCOMPARE(codes.contains(160), version >= 70002);
    QVERIFY(record.blocksWithBytesSent > 0);
    // Both counts matter: bytes were sent in this run, and they came in envelopes only for the
    // versions that have them.
    QCOMPARE(record.envelopesSent > 0, envelope);
    // One block request at a time, the first of each file naming it.
    for (const auto& m : record.received) {
        // Later requests for the same file leave the name out and are told apart by the file id.
        if (m.code == 60 && m.position == 0)
            QVERIFY(!m.fileName.isEmpty());
        if (m.code == 60 && m.position > 0)
            QVERIFY(m.fileName.isEmpty());
    }
    // Attributes: the modification time came along.
    QCOMPARE(QFileInfo(local("/sub/b.bin")).lastModified().toSecsSinceEpoch(),
             QFileInfo(remote("/sub/b.bin")).lastModified().toSecsSinceEpoch());
}

void TstFtpCopy::downloadIdenticalCopyMovesNoData()
{
    const auto selection = selectionOf(remote(), kAll);
    Outcome first;
    run(FtpProtocol::TaskDownload, [&](TMyFtpTaskViewer& t) { t.download(selection.get(), local()); }, first);
    QVERIFY(first.success());
    // received() and records().first() look at the first channel, which would otherwise still be
    // that of the first copy.
    fHost->files->clearRecords();

    // One answer for all files that exist; the single question checked below shows that it is
    // remembered.
    fUi->answerNext(ftpui::AnswerReplaceAll);
    Outcome again;
    run(FtpProtocol::TaskDownload, [&](TMyFtpTaskViewer& t) { t.download(selection.get(), local()); }, again);
    QVERIFY(again.success());
    QCOMPARE(fUi->questions().size(), 1);
    QCOMPARE(snapshot(local()), snapshot(remote()));
    const auto record = fHost->files->records().first();
    // The target already has the same bytes, so the Host finds the hashes equal and sends no data.
    QCOMPARE(record.blocksWithBytesSent, 0);
    int requests = 0;
    qint64 fileSize = 0;
    for (const auto& m : record.received) {
        if (m.code != 60)
            continue;
        ++requests;
        // The name comes with a file's first request alone, so its size is remembered for the ones
        // that follow. This holds because files are copied one after the other.
        if (!m.fileName.isEmpty())
            fileSize = QFileInfo(m.fileName).size();
        QVERIFY(!m.hash.isEmpty());
        // Large blocks all the way, the last one the rest of the file.
        QCOMPARE(m.size, qMin(FtpProtocol::LargeBlockBytes, fileSize - m.position));
    }
    QVERIFY(requests >= 3);
}

void TstFtpCopy::downloadAnswers_data()
{
    // Three files exist in the target. An answer for all is asked for once, the others once per
    // file.
    QTest::addColumn<QList<qint32>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("replace all") << QList<qint32>{ftpui::AnswerReplaceAll} << 1 << true;
    QTest::newRow("skip all") << QList<qint32>{ftpui::AnswerSkipAll} << 1 << false;
    QTest::newRow("replace each") << QList<qint32>{ftpui::AnswerReplace, ftpui::AnswerReplace, ftpui::AnswerReplace}
                                  << 3 << true;
    QTest::newRow("skip each") << QList<qint32>{ftpui::AnswerSkip, ftpui::AnswerSkip, ftpui::AnswerSkip} << 3 << false;
}

void TstFtpCopy::downloadAnswers()
{
    QFETCH(QList<qint32>, answers);
    QFETCH(int, questions);
    QFETCH(bool, replaced);
    const QStringList names{"a.bin", "empty.bin", "small ü.txt"};
    // The old content is different from each source, so equal bytes afterwards can only come from
    // the copy.
    for (const QString& name : names)
        writeFile(local("/" + name), "old content");
    for (qint32 a : answers)
        fUi->answerNext(a);
    const auto selection = selectionOf(remote(), names);
    Outcome outcome;
    run(FtpProtocol::TaskDownload, [&](TMyFtpTaskViewer& t) { t.download(selection.get(), local()); }, outcome);
    QCOMPARE(fUi->questions().size(), questions);
    QCOMPARE(fUi->questions().first().kind, ftpui::DialogFileExists);
    QVERIFY(fUi->questions().first().text.contains(local("/a.bin")));
    for (const QString& name : names)
        QCOMPARE(readFile(local("/" + name)) == readFile(remote("/" + name)), replaced);
    // A file skipped by the user counts as an error, so the run is not a success although the task
    // ended regularly.
    QCOMPARE(outcome.success(), replaced);
    if (!replaced) {
        QCOMPARE(outcome.errors, 3);
        QCOMPARE(outcome.countAt(TLogLevel::Warning), 3);
    }
}

void TstFtpCopy::downloadTruncatesLongerFile()
{
    // The old file is 5 MiB and the new one 5 bytes. If the file were not cut, the rest of the old
    // bytes would follow "small".
    writeFile(local("/small ü.txt"), pattern(5 * 1024 * 1024, 9));
    fUi->answerNext(ftpui::AnswerReplace);
    const auto selection = selectionOf(remote(), {"small ü.txt"});
    Outcome outcome;
    run(FtpProtocol::TaskDownload, [&](TMyFtpTaskViewer& t) { t.download(selection.get(), local()); }, outcome);
    QVERIFY(outcome.success());
    QCOMPARE(readFile(local("/small ü.txt")), QByteArray("small"));
}

void TstFtpCopy::downloadHostErrors_data()
{
    QTest::addColumn<quint32>("error");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("line");
    QTest::newRow("10 on a new file") << 10u << false << "File/directory not found";
    QTest::newRow("10 on a replaced file") << 10u << true << "File/directory not found";
    // Of these errors only 20 brings up a question; 10 and 30 are logged without one.
    QTest::newRow("20, skipped") << 20u << false << "Skipped";
    QTest::newRow("30") << 30u << false << "Skipped";
}

void TstFtpCopy::downloadHostErrors()
{
    QFETCH(quint32, error);
    QFETCH(bool, existing);
    QFETCH(QString, line);
    // The Host fails the second block of a.bin, after the first was written.
    auto blocks = std::make_shared<int>(0);
    fHost->files->setErrorHook([error, blocks](qint32 code, const QString& path) -> quint32 {
        // The order of the conditions matters: the counter goes up for block requests of a.bin
        // alone. Just the second one fails, so a further request would be served.
        if (code == 60 && path.endsWith("a.bin") && ++*blocks == 2)
            return error;
        return 0;
    });
    if (existing) {
        writeFile(local("/a.bin"), "kept");
        fUi->answerNext(ftpui::AnswerReplace);
    }
    if (error == 20)
        fUi->answerNext(ftpui::AnswerSkip);
    const auto selection = selectionOf(remote(), {"a.bin", "small ü.txt"});
    Outcome outcome;
    run(FtpProtocol::TaskDownload, [&](TMyFtpTaskViewer& t) { t.download(selection.get(), local()); }, outcome);
    QVERIFY(outcome.finished && outcome.closedByPeer);
    QVERIFY(outcome.errors >= 1);
    QVERIFY(outcome.has(line, TLogLevel::Warning));
    // The partial new file is gone; a replaced one keeps its bytes so far.
    QCOMPARE(QFileInfo::exists(local("/a.bin")), existing);
    // The error ends a.bin, not the task: the next file is still copied.
    QCOMPARE(readFile(local("/small ü.txt")), QByteArray("small"));
}

void TstFtpCopy::downloadRefusesPathsOutsideTheSelection_data()
{
    QTest::addColumn<QString>("fn");
    QTest::addColumn<quint32>("kind");
    // A placeholder, since Qt Test calls the data function before init() and the Host's folder is
    // not known yet.
    const QString src = QStringLiteral("@src");
    QTest::newRow("parent step") << src + "/../escaped.txt" << 2u;
    // Goes down one folder and up two, so the path ends beside the source though it starts inside
    // it.
    QTest::newRow("parent step inside") << src + "/sub/../../escaped.txt" << 2u;
    QTest::newRow("backslash parent step") << src + "\\..\\escaped.txt" << 2u;
    QTest::newRow("absolute") << QStringLiteral("/tmp/xvm-escaped.txt") << 2u;
    // The source path occurs in the middle, so a test for "contains" would let it through; it has
    // to be at the start.
    QTest::newRow("root inside") << QStringLiteral("/etc@src/escaped.txt") << 2u;
    QTest::newRow("drive") << src + "/C:/escaped.txt" << 2u;
    QTest::newRow("empty part") << src + "//escaped.txt" << 2u;
    QTest::newRow("dot") << src + "/./escaped.txt" << 2u;
    // A folder, not a file: an entry equal to the root has no relative path left to copy to.
    QTest::newRow("the root itself") << src << 3u;
    QTest::newRow("folder up") << src + "/.." << 3u;
}

void TstFtpCopy::downloadRefusesPathsOutsideTheSelection()
{
    QFETCH(QString, fn);
    QFETCH(quint32, kind);
    const QString hostile = QString(fn).replace(QStringLiteral("@src"), remote());
    // The file really exists on the Host with the 13 bytes announced below, so for the rows that
    // lead to it the refusal must come from the task, not from a missing file.
    writeFile(remote("/../escaped.txt"), "from the Host");
    fHost->files->setListingHook([hostile, kind](HostFileHeader& listing) {
        // Kind 1 is the request root. The entry is slipped in there and other listings stay as
        // they are.
        if (listing.kind != 1)
            return;
        HostFileHeader item;
        item.id = HostFileHeader::newId();
        item.fn = hostile;
        item.kind = kind;
        item.size = 13;
        // Placed first, so that the good file behind it shows the task went on after the refusal.
        listing.items.prepend(item);
    });
    const auto selection = selectionOf(remote(), {"small ü.txt"});
    Outcome outcome;
    run(FtpProtocol::TaskDownload, [&](TMyFtpTaskViewer& t) { t.download(selection.get(), local()); }, outcome);
    QVERIFY(outcome.finished && outcome.closedByPeer);
    QVERIFY(!outcome.success());
    QVERIFY(outcome.has(QStringLiteral("outside the selection"), TLogLevel::Error));
    // Nothing left the target folder, and the rest was copied.
    QCOMPARE(QDir(fLocal->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"target"});
    QVERIFY(!QFileInfo::exists("/tmp/xvm-escaped.txt"));
    QCOMPARE(readFile(local("/small ü.txt")), QByteArray("small"));
    // Also catches a refused entry that was moved into the target under another name.
    const QStringList inTarget = snapshot(local()).keys();
    QCOMPARE(inTarget, QStringList{"/small ü.txt"});
}

void TstFtpCopy::downloadFailedWriteIsNotSuccess_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QList<qint64>>("requests");
    // a.bin is 2 MiB + 512 KiB + 17 bytes, asked for at 0 (2 MiB), then in
    // 512 KiB blocks. Each block is written while the next request travels,
    // so the request after the block that fails still goes out; its answer
    // reports the failure, and nothing more of the file is asked for or
    // written.
    QTest::newRow("the first block") << qint64(1024 * 1024 + 100) << QList<qint64>{0, 2097152};
    // The last block's failure shows when the file completes.
    QTest::newRow("the last block") << qint64(2 * 1024 * 1024 + 524288 + 5) << QList<qint64>{0, 2097152, 2621440};
}

void TstFtpCopy::downloadFailedWriteIsNotSuccess()
{
    QFETCH(qint64, limit);
    QFETCH(QList<qint64>, requests);
    // A file system that refuses bytes beyond the limit, as a full disk would.
    struct rlimit old {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, the write
    // fails with an error the task can report.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Just the soft limit is lowered. The hard one stays, as a process without privileges could
    // not raise it again.
    small.rlim_cur = rlim_t(limit);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto selection = selectionOf(remote(), {"a.bin", "small ü.txt"});
    Outcome outcome;
    run(FtpProtocol::TaskDownload, [&](TMyFtpTaskViewer& t) { t.download(selection.get(), local()); }, outcome);
    // Reached even if a check in run() failed, because that returns from run() and not from this
    // function.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    QVERIFY(outcome.finished && outcome.closedByPeer);
    QVERIFY(!outcome.success());
    QVERIFY(outcome.has(QStringLiteral("Unable to write file"), TLogLevel::Error));
    // The partial file is removed, while the small file after it fits below the limit and is
    // copied.
    QVERIFY(!QFileInfo::exists(local("/a.bin")));
    QCOMPARE(readFile(local("/small ü.txt")), QByteArray("small"));
    // The block requests of a.bin.
    QList<qint64> asked;
    // Learned from the first request, the one with the name; the later requests for a.bin carry
    // just this id.
    QString aId;
    for (const auto& m : received()) {
        if (m.code != FtpProtocol::CodeBlock)
            continue;
        if (aId.isEmpty() && m.fileName.endsWith(QLatin1String("/a.bin")))
            aId = m.fileId;
        if (m.fileId == aId)
            asked.append(m.position);
    }
    QCOMPARE(asked, requests);
}

// ---- upload

void TstFtpCopy::uploadTree_data()
{
    QTest::addColumn<qint32>("version");
    QTest::addColumn<bool>("envelope");
    // 70249 and 70250 are on either side of the change to envelopes.
    QTest::newRow("70249: XML blocks") << 70249 << false;
    QTest::newRow("70250: envelope") << 70250 << true;
    QTest::newRow("70910: envelope, zstd") << 70910 << true;
}

void TstFtpCopy::uploadTree()
{
    QFETCH(qint32, version);
    QFETCH(bool, envelope);
    fHost->setVersion(version);
    // For uploads the local folder is the source and needs the tree.
    makeTree(local());
    // The target must exist: an upload to a missing folder ends with an error, as
    // uploadMissingTargetFolder() shows.
    QDir().mkpath(remote("/up"));
    const auto selection = selectionOf(local(), kAll);
    Outcome outcome;
    run(FtpProtocol::TaskUpload, [&](TMyFtpTaskViewer& t) { t.upload(selection.get(), remote("/up")); }, outcome);
    QVERIFY(outcome.success());
    QCOMPARE(snapshot(remote("/up")), snapshot(local()));
    const auto record = fHost->files->records().first();
    int blocks = 0;
    for (const auto& m : record.received) {
        if (m.code == 120) {
            ++blocks;
            // The form of the data blocks must follow the Host's version, since both sides have to
            // read the same one.
            QCOMPARE(m.envelope, envelope);
        }
        // As with downloads, the offer at position 0 names the file and the later ones do not.
        if (m.code == 100)
            QCOMPARE(m.fileName.isEmpty(), m.position > 0);
    }
    // a.bin is larger than one 2 MiB block and needs at least two; b.bin, c.txt and the small file
    // need one each, which makes five.
    QVERIFY(blocks >= 5);
}

void TstFtpCopy::uploadIdenticalCopyMovesNoData()
{
    makeTree(local());
    QDir().mkpath(remote("/up"));
    const auto selection = selectionOf(local(), kAll);
    Outcome first;
    run(FtpProtocol::TaskUpload, [&](TMyFtpTaskViewer& t) { t.upload(selection.get(), remote("/up")); }, first);
    QVERIFY(first.success());
    fHost->files->clearRecords();

    // The empty file is identical as well: it completes instead of being
    // offered again and again.
    fUi->answerNext(ftpui::AnswerReplaceAll);
    Outcome again;
    run(FtpProtocol::TaskUpload, [&](TMyFtpTaskViewer& t) { t.upload(selection.get(), remote("/up")); }, again,
        30000);
    QVERIFY(again.success());
    QCOMPARE(fUi->questions().size(), 1);
    QCOMPARE(snapshot(remote("/up")), snapshot(local()));
    int offers = 0;
    for (const auto& m : received()) {
        // 120 carries block data, which identical files do not need.
        QVERIFY(m.code != 120);
        if (m.code == 100) {
            ++offers;
            // The first offer goes out before the user was asked. After "replace all" the others
            // carry 1, so the Host does not report the existing files again.
            QVERIFY(offers == 1 || m.int32Param == 1);
        }
    }
    // Five files need only a few offers. A file offered over and over would pass this bound or run
    // into the shorter timeout.
    QVERIFY(offers < 20);
}

// The data of a block is made ready while its offer travels: it goes out
// only for the blocks the Host asks for, and the copy ends byte for byte.
void TstFtpCopy::uploadPartlyIdenticalSendsWhatDiffers()
{
    constexpr qint64 MiB = 1024 * 1024;
    const QByteArray content = pattern(6 * MiB, 3);
    QByteArray old = content;
    // Changes one bit, here in the first 2 MiB and below just behind 4 MiB. The size stays the
    // same, so only the hashes can tell the files apart.
    old[50] = char(old[50] ^ 1);
    old[4 * MiB + 10] = char(old[4 * MiB + 10] ^ 1);
    writeFile(local("/mixed.bin"), content);
    writeFile(remote("/up/mixed.bin"), old);
    fUi->answerAlways(ftpui::AnswerReplaceAll);
    const auto selection = selectionOf(local(), {"mixed.bin"});
    Outcome outcome;
    run(FtpProtocol::TaskUpload, [&](TMyFtpTaskViewer& t) { t.upload(selection.get(), remote("/up")); }, outcome);
    QVERIFY(outcome.success());
    QCOMPARE(readFile(remote("/up/mixed.bin")), content);
    // The first offer again once replacing was answered; 2 MiB blocks while
    // the Host finds them identical, 512 KiB after one it asked for: data
    // for the two blocks that differ, none for the 512 KiB blocks made
    // ready and found identical.
    QList<std::pair<qint32, qint64>> exchange;
    for (const auto& m : received()) {
        if (m.code == 100 || m.code == 120)
            exchange.append({m.code, m.position});
    }
    // Position 0 differs, so 512 KiB are offered at 2 MiB. They are identical, so the next offer
    // covers 2.5 to 4.5 MiB; the second change lies in it and its data is sent. The 512 KiB at 4.5
    // MiB match again, and the last offer at 5 MiB takes the remaining 1 MiB.
    const QList<std::pair<qint32, qint64>> expected{
        {100, 0},           {100, 0},           {120, 0},           {100, 2 * MiB},
        {100, 5 * MiB / 2}, {120, 5 * MiB / 2}, {100, 9 * MiB / 2}, {100, 5 * MiB}};
    QCOMPARE(exchange, expected);
}

void TstFtpCopy::uploadMissingTargetFolder()
{
    makeTree(local());
    const auto selection = selectionOf(local(), {"a.bin"});
    Outcome outcome;
    run(FtpProtocol::TaskUpload, [&](TMyFtpTaskViewer& t) { t.upload(selection.get(), remote("/missing")); },
        outcome);
    QVERIFY(!outcome.success());
    // The task gives up by itself here, without the regular close from the Host and without asking
    // the user.
    QVERIFY(!outcome.closedByPeer);
    QCOMPARE(outcome.errors, 1);
    QVERIFY(outcome.has(QStringLiteral("Directory not found"), TLogLevel::Error));
    QVERIFY(fUi->questions().isEmpty());
}

void TstFtpCopy::uploadSkipsLinksToFolders()
{
    makeTree(local());
    // A link back up the tree would upload it again at every level.
    QVERIFY(QFile::link(QStringLiteral(".."), local("/sub/deep/loop")));
    QDir().mkpath(remote("/up"));
    const auto selection = selectionOf(local(), {"sub"});
    Outcome outcome;
    run(FtpProtocol::TaskUpload, [&](TMyFtpTaskViewer& t) { t.upload(selection.get(), remote("/up")); }, outcome);
    QVERIFY(outcome.finished && outcome.closedByPeer);
    // A link that is left out gives a warning and does not count as an error.
    QCOMPARE(outcome.errors, 0);
    QVERIFY(outcome.has(QStringLiteral("loop"), TLogLevel::Warning));
    QCOMPARE(snapshot(remote("/up/sub")).keys(), (QStringList{"/b.bin", "/deep", "/deep/c.txt"}));
}

void TstFtpCopy::uploadFolderNotCreatedIsSkipped()
{
    makeTree(local());
    QDir().mkpath(remote("/up"));
    fHost->files->setErrorHook([](qint32 code, const QString& path) -> quint32 {
        // Code 90 is the request to create a folder; the folder "/up/sub" is the one refused.
        return code == 90 && path.endsWith("/sub") ? 20 : 0;
    });
    fUi->answerNext(ftpui::AnswerSkip);
    const auto selection = selectionOf(local(), {"sub", "small ü.txt"});
    Outcome outcome;
    run(FtpProtocol::TaskUpload, [&](TMyFtpTaskViewer& t) { t.upload(selection.get(), remote("/up")); }, outcome);
    QVERIFY(outcome.finished && outcome.closedByPeer);
    // The folder counts once. The files in it, which are skipped with it, add no errors of their
    // own.
    QCOMPARE(outcome.errors, 1);
    QVERIFY(fUi->questions().first().text.contains("Unable to create directory"));
    // None of the folder's files was offered; the file beside it was copied.
    for (const auto& m : received())
        QVERIFY(!(m.code == 100 && m.fileName.contains("/sub/")));
    QCOMPARE(snapshot(remote("/up")).keys(), QStringList{"/small ü.txt"});
}

// ---- delete

void TstFtpCopy::deleteOrder()
{
    // A folder with a file and a subfolder, and a file beside it.
    const auto selection = selectionOf(remote(), {"sub", "small ü.txt"});
    Outcome outcome;
    run(FtpProtocol::TaskDeleteRemote, [&](TMyFtpTaskViewer& t) { t.deleteRemote(selection.get()); }, outcome);
    QVERIFY(outcome.success());
    QVERIFY(!QFileInfo::exists(remote("/sub")));
    QVERIFY(!QFileInfo::exists(remote("/small ü.txt")));
    QVERIFY(QFileInfo::exists(remote("/a.bin")));
    QStringList order;
    // Keeps listings (40), file deletes (130) and folder deletes (140) in the order the Host got
    // them, with paths relative to the source.
    for (const auto& m : received()) {
        if (m.code == 40 || m.code == 130 || m.code == 140)
            order.append(QString::number(m.code) + " " + m.fileName.mid(remote().size()));
    }
    // Folders are listed as they come, their content right behind them; the
    // folders go last, deepest first.
    QCOMPARE(order, (QStringList{"40 /sub", "40 /sub/deep", "130 /sub/deep/c.txt", "130 /sub/b.bin",
                                 "130 /small ü.txt", "140 /sub/deep", "140 /sub"}));
    // 70 is the last message of a task that ends regularly.
    QCOMPARE(fHost->files->records().first().received.last().code, 70);
}

void TstFtpCopy::deleteFilesOnly()
{
    const auto selection = selectionOf(remote(), {"a.bin", "small ü.txt"});
    Outcome outcome;
    run(FtpProtocol::TaskDeleteRemote, [&](TMyFtpTaskViewer& t) { t.deleteRemote(selection.get()); }, outcome);
    QVERIFY(outcome.success());
    QList<qint32> codes;
    for (const auto& m : received())
        codes.append(m.code);
    // With no folder selected there is nothing to list and no folder delete: the opening message,
    // one request per file and the end.
    QCOMPARE(codes, (QList<qint32>{10, 130, 130, 70}));
}

void TstFtpCopy::deleteNotDeletedAsks()
{
    // The Host cannot delete two files: one Retry, then Skip all.
    fHost->files->setErrorHook([](qint32 code, const QString& path) -> quint32 {
        return code == 130 && (path.endsWith("b.bin") || path.endsWith("c.txt")) ? 60 : 0;
    });
    // The first answer goes to c.txt, which is deleted before b.bin. The retry fails too and asks
    // again; "skip all" then covers b.bin without a third question.
    fUi->answerNext(ftpui::AnswerRetry);
    fUi->answerNext(ftpui::AnswerSkipAll);
    const auto selection = selectionOf(remote(), {"sub"});
    Outcome outcome;
    run(FtpProtocol::TaskDeleteRemote, [&](TMyFtpTaskViewer& t) { t.deleteRemote(selection.get()); }, outcome);
    QVERIFY(outcome.finished && outcome.closedByPeer);
    QCOMPARE(fUi->questions().size(), 2);
    QVERIFY(fUi->questions().first().text.contains("c.txt"));
    QCOMPARE(fUi->questions().first().kind, ftpui::DialogError);
    int deletesOfC = 0;
    for (const auto& m : received())
        deletesOfC += m.code == 130 && m.fileName.endsWith("c.txt") ? 1 : 0;
    // The first try and the one retry.
    QCOMPARE(deletesOfC, 2);
    // The folders holding them were not deleted either (asked no more).
    QVERIFY(QFileInfo::exists(remote("/sub/deep/c.txt")));
    // At least the two files count; the folders that stay may add more.
    QVERIFY(outcome.errors >= 2);
}

// ---- faulty Hosts

void TstFtpCopy::faultyHostEndsTask_data()
{
    QTest::addColumn<unsigned int>("kind");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("line");
    // 1 is a download, 2 an upload and 3 a delete on the Host, as the names below and the calls in
    // faultyHostEndsTask() show.
    for (unsigned int kind : {1u, 2u, 3u}) {
        const char* name = kind == 1 ? "download" : kind == 2 ? "upload" : "delete";
        QTest::addRow("%s: another file id", name) << kind << "wrong id" << "Unexpected answer";
        QTest::addRow("%s: unknown error", name) << kind << "error 99" << "unknown error 99";
        // No line is expected here, so the test checks just that the task ends without success.
        QTest::addRow("%s: drop", name) << kind << "drop" << "";
    }
    QTest::newRow("download: item of another kind") << 1u << "drive item" << "neither a file nor a folder";
    QTest::newRow("delete: item of another kind") << 3u << "drive item" << "neither a file nor a folder";
    QTest::newRow("delete: a listing answers a folder's delete") << 3u << "listing for delete" << "Unexpected answer 40";
}

void TstFtpCopy::faultyHostEndsTask()
{
    QFETCH(unsigned int, kind);
    QFETCH(QString, fault);
    QFETCH(QString, line);
    if (fault == "wrong id")
        fHost->files->setWrongFileId(true);
    if (fault == "error 99") {
        fHost->files->setErrorHook([](qint32 code, const QString&) -> quint32 {
            // Covers what each kind of task sends: block requests, offers, and deletes of files
            // and folders. Opening the channel and listing folders still work.
            return code == 60 || code == 100 || code == 130 || code == 140 ? 99 : 0;
        });
    }
    if (fault == "drop")
        fHost->files->setDropAt(4);
    if (fault == "listing for delete") {
        // The folder's delete is answered as if it had been listed again,
        // with a file in it.
        fHost->files->setOperation(140, [](xvmpeer::HostFtpSession& session, const xvmpeer::HostFtpMessage& message) {
            // The id and name are those of the folder being deleted, so the code 40 is the one
            // thing that gives the answer away. Taking it as a listing would add late.txt to a
            // task that is already deleting folders.
            HostFileHeader listing;
            listing.id = message.fileId;
            listing.fn = message.fileName;
            listing.kind = 3;
            HostFileHeader late;
            late.id = HostFileHeader::newId();
            late.fn = message.fileName + "/late.txt";
            late.kind = 2;
            listing.items.append(late);
            xvmpeer::HostFtpMessage answer;
            answer.record = xvmpeer::HostFtpMessage::Record::Chunk;
            answer.code = 40;
            answer.fileId = message.fileId;
            answer.fileName = message.fileName;
            answer.data = listing.toXml();
            return session.send(40, answer);
        });
    }
    if (fault == "drive item") {
        fHost->files->setListingHook([](HostFileHeader& listing) {
            HostFileHeader drive;
            drive.id = HostFileHeader::newId();
            drive.fn = listing.fn + "/C:";
            // Kind 4 is a drive, which has no place inside a folder; a copy or delete expects
            // kinds 2 and 3.
            drive.kind = 4;
            listing.items.append(drive);
        });
    }
    fHost->files->setReplyDelay(5);
    makeTree(local());
    QDir().mkpath(remote("/up"));
    const auto selection = kind == 2 ? selectionOf(local(), kAll) : selectionOf(remote(), kAll);
    Outcome outcome;
    run(kind,
        [&](TMyFtpTaskViewer& t) {
            // A folder of its own, because local() already holds the upload's tree and copying
            // into it would ask about existing files.
            if (kind == 1)
                t.download(selection.get(), local("/down"));
            else if (kind == 2)
                t.upload(selection.get(), remote("/up"));
            else
                t.deleteRemote(selection.get());
        },
        outcome);
    // The owner hears of the end, and it is not a success.
    QVERIFY(outcome.finished);
    // This holds for the dropped channel as well: a connection lost halfway is not taken for the
    // Host's regular close.
    QVERIFY(!outcome.closedByPeer);
    QVERIFY(!outcome.success());
    if (!line.isEmpty()) {
        QVERIFY(outcome.errors >= 1);
        QVERIFY2(outcome.has(line, TLogLevel::Error), qPrintable(line));
    }
}

void TstFtpCopy::endlessListingsMeetTheBounds_data()
{
    QTest::addColumn<unsigned int>("kind");
    QTest::addColumn<QString>("fault");
    QTest::newRow("download: folder lists itself") << 1u << "itself";
    QTest::newRow("download: endless depth") << 1u << "deeper";
    QTest::newRow("download: too many entries") << 1u << "many";
    QTest::newRow("delete: folder lists itself") << 3u << "itself";
    QTest::newRow("delete: too many entries") << 3u << "many";
}

void TstFtpCopy::endlessListingsMeetTheBounds()
{
    QFETCH(unsigned int, kind);
    QFETCH(QString, fault);
    // Small bounds, so that the endless listings reach them after a few answers. The 250 entries
    // of "many" pass the 200 allowed in one listing.
    TFtpLimits::setMaxDepth(40);
    TFtpLimits::setMaxItems(200);
    // A folder listed again brings its files again.
    fUi->answerAlways(ftpui::AnswerReplaceAll);
    fHost->files->setListingHook([fault](HostFileHeader& listing) {
        // The request root is left alone, so the fault begins with the listing of the selected
        // folder.
        if (listing.kind == 1)
            return;
        HostFileHeader extra;
        // A new id per entry, so a repeated folder cannot be recognised by its id and the bounds
        // have to stop the task.
        extra.id = HostFileHeader::newId();
        extra.kind = 3;
        if (fault == "itself") {
            // The folder contains itself under the same path, so listing it brings the same
            // listing again without end.
            extra.fn = listing.fn;
            listing.items.append(extra);
        } else if (fault == "deeper") {
            extra.fn = listing.fn + "/deeper";
            listing.items.append(extra);
        } else {
            for (int i = 0; i < 250; ++i) {
                extra.id = HostFileHeader::newId();
                extra.fn = listing.fn + "/f" + QString::number(i);
                extra.kind = 2;
                listing.items.append(extra);
            }
        }
    });
    const auto selection = selectionOf(remote(), {"sub"});
    Outcome outcome;
    run(kind,
        [&](TMyFtpTaskViewer& t) {
            if (kind == 1)
                t.download(selection.get(), local());
            else
                t.deleteRemote(selection.get());
        },
        outcome);
    // That the task ends at all is the main point here; run() would time out if it kept on
    // listing.
    QVERIFY(outcome.finished);
    QVERIFY(!outcome.success());
    QVERIFY(outcome.has(QStringLiteral("Too many entries or folder levels"), TLogLevel::Error));
}

void TstFtpCopy::cancelInQuestion()
{
    writeFile(local("/a.bin"), "old");
    fUi->answerNext(ftpui::AnswerCancel);
    const auto selection = selectionOf(remote(), kAll);
    Outcome outcome;
    run(FtpProtocol::TaskDownload, [&](TMyFtpTaskViewer& t) { t.download(selection.get(), local()); }, outcome);
    QVERIFY(outcome.finished);
    QVERIFY(outcome.cancelled);
    QVERIFY(!outcome.closedByPeer);
    // Cancelling is recorded by its own flag and is not an error.
    QCOMPARE(outcome.errors, 0);
    // The question comes before the file is opened for writing, so the old bytes are still there.
    QCOMPARE(readFile(local("/a.bin")), QByteArray("old"));
}

QTEST_MAIN(TstFtpCopy)
#include "tst_ftpcopy.moc"
