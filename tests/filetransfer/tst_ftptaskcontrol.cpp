// The viewer's file-transfer task and its worker: the channel to the test
// Host, the pre-init exchange by Host version and its failures, the init
// message, the block form, stopping wherever the worker is, and the helpers
// the operations share.

#include "ftptestsupport.h"

#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ftptaskviewer.h"

#include "core/encryption.h"
#include "core/tickcount.h"
#include "memoryiohandler.h"
#include "network/tcpsocket.h"
#include "network/transportcontext.h"
#include "peercrypto.h"
#include "peerio.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using xvmpeer::HostFileTransfer;
using xvmtest::FtpHostFixture;
using xvmtest::ScriptedUi;

namespace {

// The task with what the tests look at and a question or an end of its own
// once the Host is ready.
class TProbeTask : public TMyFtpTaskViewer
{
public:
    using TMyFtpTaskViewer::TMyFtpTaskViewer;

    // Runs on the task's worker thread for each message from the Host, so a question asked here
    // blocks the worker while the test thread goes on and can stop the task.
    bool processor(unsigned int code, const QByteArray& data) override
    {
        // The base handles the message first: a test that sees hostReady can then check what the
        // base set while handling it, such as initDone.
        const bool go = TMyFtpTaskViewer::processor(code, data);
        if (code == FtpProtocol::CodeInit) {
            hostReady = true;
            if (askOnReady)
                answer = ask(QStringLiteral("Question"), QStringLiteral("Really?"), ftpui::DialogError);
            // Ends the task from the viewer's side with no file operation run; hostEndFinishesTask
            // follows that end to the Host and back.
            if (endOnReady)
                postEnd();
        }
        return go;
    }

    bool envelope() const { return binaryChunks; }
    // Sets the block form before asking, because blockSize takes its upper limit from smallBlocks
    // and not from an argument.
    qint64 block(qint64 size, qint64 position, bool small)
    {
        smallBlocks = small;
        return blockSize(size, position);
    }
    using TMyFtpTaskViewer::ask;

    // Atomic because the worker and the test thread share them. The two switches are read while
    // CodeInit is handled, so a test sets them before startTask.
    std::atomic<bool> hostReady{false};
    std::atomic<bool> askOnReady{false};
    std::atomic<bool> endOnReady{false};
    // 0 is none of the answers a question gives, so a comparison with AnswerCancel holds only once
    // ask has really returned.
    std::atomic<qint32> answer{0};
};

// A pre-init reply as a Host sends it: the 64-bit big-endian length and the
// blob.
QByteArray preInitReply(const QByteArray& key)
{
    const QByteArray doc = "<?xml version='1.0'?><ftp_message_base version=\"70910\"><code>180</code>"
                           "</ftp_message_base>";
    const QByteArray blob = xvmpeer::aesBlobEncrypt(key, doc);
    // The length counts the encrypted blob, not the plain document and not its own 8 bytes.
    return xvmpeer::int64BE(blob.size()) + blob;
}

} // namespace

class TstFtpTaskControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void channelByHostVersion_data();
    void channelByHostVersion();
    void startTwiceStartsOneWorker();
    void hostEndFinishesTask();
    void unknownConnectionStartsNothing();
    void preInitFailures_data();
    void preInitFailures();
    void stopDuringQuestion();
    void stopWhileConnecting();
    void stopInPreInitExchange();
    void preInitReplyBounds_data();
    void preInitReplyBounds();
    void pathHelpers_data();
    void pathHelpers();
    void exceptionSet();
    void blockSizes();
    void askWithoutUi();

private:
    // Held here rather than in the test functions, so the Host outlives the tasks: they are locals
    // and are gone when cleanup runs. Where a test passes a ScriptedUi, it declares it before the
    // task, so the task is destroyed first.
    std::unique_ptr<FtpHostFixture> fHost;
    QByteArray fKey;
};

void TstFtpTaskControl::initTestCase()
{
    // Made once, before any data function runs: preInitReplyBounds_data encrypts its honest reply
    // with this key and the test later registers the same one.
    fKey = xvmpeer::randomBytes(32);
}

void TstFtpTaskControl::cleanup()
{
    // Qt Test calls this after each data row too, and also when a failed check left the test
    // early, so no Host carries over to the next run.
    fHost.reset();
}

// The rows sit on both sides of two limits: the envelope begins at 70250 (70249 is without it) and
// the pre-init exchange at 70810 (70809 is without it).
void TstFtpTaskControl::channelByHostVersion_data()
{
    QTest::addColumn<qint32>("version");
    QTest::addColumn<bool>("preInit");
    QTest::addColumn<bool>("envelope");
    QTest::newRow("70001") << 70001 << false << false;
    QTest::newRow("70249") << 70249 << false << false;
    QTest::newRow("70250") << 70250 << false << true;
    QTest::newRow("70809 zstd") << 70809 << false << true;
    QTest::newRow("70810") << 70810 << true << true;
    QTest::newRow("70910") << 70910 << true << true;
}

void TstFtpTaskControl::channelByHostVersion()
{
    QFETCH(qint32, version);
    QFETCH(bool, preInit);
    QFETCH(bool, envelope);
    fHost = std::make_unique<FtpHostFixture>(version);
    ScriptedUi ui;
    TMyFileTransferConfig config;
    // A value other than the unchosen -1, so that its arrival at the Host, in the pre-init
    // exchange and in the init message, proves the configuration was passed on.
    config.user_access = 1;
    TProbeTask task(FtpProtocol::TaskDownload, fHost->connectionId(), &config, &ui);
    task.startTask();
    QTRY_VERIFY_WITH_TIMEOUT(task.hostReady, 15000);
    QVERIFY(task.initDone);
    QCOMPARE(task.hostVersion.load(), version);
    QCOMPARE(task.envelope(), envelope);
    QCOMPARE(task.taskConfig->user_access, 1);

    const auto records = fHost->files->records();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].preInitReceived, preInit);
    if (preInit)
        QCOMPARE(records[0].preInitUserAccess, 1);
    QCOMPARE(records[0].taskKind, qint32(FtpProtocol::TaskDownload));
    QCOMPARE(records[0].userAccess, 1);
    // The pre-init exchange is recorded apart from the messages, so CodeInit comes first for every
    // version.
    QCOMPARE(records[0].received.first().code, qint32(FtpProtocol::CodeInit));
    task.stopTask();
}

void TstFtpTaskControl::startTwiceStartsOneWorker()
{
    fHost = std::make_unique<FtpHostFixture>();
    ScriptedUi ui;
    TProbeTask task(FtpProtocol::TaskUpload, fHost->connectionId(), nullptr, &ui);
    task.startTask();
    // The second call comes while the first worker may still be connecting; the channel count
    // below shows that it adds no other.
    task.startTask();
    QTRY_VERIFY_WITH_TIMEOUT(task.hostReady, 15000);
    QCOMPARE(fHost->files->channelCount(), 1);
    // Without a configuration the task's own stays unchosen.
    QCOMPARE(task.taskConfig->user_access, -1);
    QCOMPARE(fHost->files->records()[0].userAccess, -1);
}

void TstFtpTaskControl::hostEndFinishesTask()
{
    fHost = std::make_unique<FtpHostFixture>();
    ScriptedUi ui;
    TProbeTask task(FtpProtocol::TaskDeleteRemote, fHost->connectionId(), nullptr, &ui);
    task.endOnReady = true;
    int finished = 0;
    // Set before the start, since the worker may end at any time after it. A plain int is enough
    // for the count because the call arrives in the GUI thread. A failed compare leaves only the
    // lambda, before the count, so the wait below fails as well.
    task.onFinished = [&](TMyFtpTaskBase* t) {
        QCOMPARE(t, &task);
        QCOMPARE(QThread::currentThread(), qApp->thread());
        ++finished;
    };
    task.startTask();
    // The waiting macro keeps processing events, which the call to onFinished needs in order to
    // reach this thread.
    QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 15000);
    QVERIFY(task.closedByPeer);
    QVERIFY(task.closeRequested);
    QVERIFY(!task.cancelled);
    const auto received = fHost->files->records()[0].received;
    QCOMPARE(received.last().code, qint32(FtpProtocol::CodeEnd));
    // The end message carries the kind of the task that ended.
    QCOMPARE(received.last().int32Param, qint32(FtpProtocol::TaskDeleteRemote));
}

void TstFtpTaskControl::unknownConnectionStartsNothing()
{
    fHost = std::make_unique<FtpHostFixture>();
    ScriptedUi ui;
    TProbeTask task(FtpProtocol::TaskDownload, QStringLiteral("{not listed}"), nullptr, &ui);
    task.startTask();
    // The task shows itself as preparing right after the start, even when its id matches no
    // connection.
    QVERIFY(task.progress->preparing);
    task.stopTask();
    QCOMPARE(fHost->host->channelCount(), 0);
}

void TstFtpTaskControl::preInitFailures_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::newRow("length 0") << int(HostFileTransfer::PreInit::LengthZero);
    QTest::newRow("length 10485760") << int(HostFileTransfer::PreInit::LengthMax);
    QTest::newRow("length 10485761") << int(HostFileTransfer::PreInit::LengthTooLong);
    QTest::newRow("bad ciphertext") << int(HostFileTransfer::PreInit::BadCiphertext);
}

void TstFtpTaskControl::preInitFailures()
{
    QFETCH(int, behaviour);
    // The first version with the exchange; with an older one the behaviour set below would never
    // come into play.
    fHost = std::make_unique<FtpHostFixture>(70810);
    fHost->files->setPreInit(HostFileTransfer::PreInit(behaviour));
    ScriptedUi ui;
    TProbeTask task(FtpProtocol::TaskDownload, fHost->connectionId(), nullptr, &ui);
    int finished = 0;
    task.onFinished = [&](TMyFtpTaskBase*) { ++finished; };
    task.startTask();
    // The worker ends before any message loop: the owner hears of the end,
    // with the task never ready and not closed by the Host.
    QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 20000);
    QVERIFY(!task.initDone);
    QVERIFY(!task.closedByPeer);
    // The viewer's half did reach the Host, so the failure lies in the reply; no message may
    // follow it, not even the init.
    QTRY_VERIFY(fHost->files->records()[0].preInitReceived);
    QCOMPARE(fHost->files->records()[0].received.size(), 0);
}

void TstFtpTaskControl::stopDuringQuestion()
{
    fHost = std::make_unique<FtpHostFixture>();
    ScriptedUi ui;
    TProbeTask task(FtpProtocol::TaskDownload, fHost->connectionId(), nullptr, &ui);
    task.askOnReady = true;
    int finished = 0;
    task.onFinished = [&](TMyFtpTaskBase*) { ++finished; };
    task.startTask();
    QTRY_VERIFY_WITH_TIMEOUT(ui.waiting(), 15000);
    // The worker waits for an answer and the stop waits for the worker, so the stop itself has to
    // release the question. The answer can be read right after it because the worker has left ask
    // by then.
    task.stopTask();
    QCOMPARE(task.answer.load(), qint32(ftpui::AnswerCancel));
    QVERIFY(task.cancelled);
    // A stopped task never reports its end.
    QTest::qWait(100);
    QCoreApplication::processEvents();
    QCOMPARE(finished, 0);
    QCOMPARE(ui.questions().size(), 1);
}

void TstFtpTaskControl::stopWhileConnecting()
{
    fHost = std::make_unique<FtpHostFixture>();
    xvmpeer::FullListener silent;
    QVERIFY(silent.listen());
    // Redirects the listed connection before the start, so the task finds it by the same id but
    // connects to the silent listener.
    fHost->connection->Port = silent.port();
    ScriptedUi ui;
    TProbeTask task(FtpProtocol::TaskDownload, fHost->connectionId(), nullptr, &ui);
    // From before the connect begins: a stop that waited for the connect to
    // run out of time ends at least its time-out after.
    QElapsedTimer timer;
    timer.start();
    task.startTask();
    // Waits until the connect has begun; an earlier stop could pass without having aborted
    // anything.
    QTRY_VERIFY_WITH_TIMEOUT(fHost->log->has(QStringLiteral(": connecting...")), 15000);
    task.stopTask();
    // The stop aborts the connect (the listener never accepts).
    QVERIFY2(timer.elapsed() < TTransportContext::DirectConnectTimeoutMs,
             qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!task.initDone);
}

void TstFtpTaskControl::stopInPreInitExchange()
{
    fHost = std::make_unique<FtpHostFixture>(70810);
    fHost->files->setPreInit(HostFileTransfer::PreInit::NoReply);
    ScriptedUi ui;
    TProbeTask task(FtpProtocol::TaskDownload, fHost->connectionId(), nullptr, &ui);
    // From before the exchange begins, as above.
    QElapsedTimer timer;
    timer.start();
    task.startTask();
    // The list is empty until the channel is open, so that is checked before the first record.
    // Once the Host has the viewer's half, all the worker has left to do in the exchange is to
    // read the reply.
    QTRY_VERIFY_WITH_TIMEOUT(!fHost->files->records().isEmpty() && fHost->files->records()[0].preInitReceived, 15000);
    task.stopTask();
    // The stop aborts the socket the worker reads from: it does not wait
    // for the read to run out of time (the Host never answers).
    QVERIFY2(timer.elapsed() < network::TTcpSocketBase::DefaultReadTimeoutMs,
             qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!task.initDone);
}

// No network here: a memory handler serves the reply, and what is left in it shows how far the
// viewer read before it accepted or refused.
void TstFtpTaskControl::preInitReplyBounds_data()
{
    QTest::addColumn<qint32>("version");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("left"); // bytes of the reply left unread; -1: not looked at

    // Succeeds without reading: all 9 bytes of "untouched" remain.
    QTest::newRow("below 70810: no exchange") << 70809 << QByteArray("untouched") << true << qint64(9);
    QTest::newRow("honest") << 70810 << preInitReply(fKey) << true << qint64(0);
    QTest::newRow("length 0") << 70810 << xvmpeer::int64BE(0) << false << qint64(0);
    // The length is signed, so a negative one has to be refused before it is used as a size.
    QTest::newRow("negative") << 70810 << xvmpeer::int64BE(-5) << false << qint64(0);
    // 10485760 (10 * 1024 * 1024) is the longest length accepted: the whole body is read and fails
    // only at decryption. With one byte more, in the next row, just the 8-byte length is taken and
    // the body stays unread.
    QTest::newRow("10485760 read, not a blob")
        << 70810 << (xvmpeer::int64BE(10485760) + QByteArray(10485760, 'x')) << false << qint64(0);
    QTest::newRow("10485761 not read")
        << 70810 << (xvmpeer::int64BE(10485761) + QByteArray(10485761, 'x')) << false << qint64(10485761);
    QTest::newRow("cut short") << 70810 << (xvmpeer::int64BE(100) + QByteArray(50, 'x')) << false << qint64(-1);
    // Well formed and read to its end, but it does not decrypt with the registered key.
    QTest::newRow("another key") << 70810 << preInitReply(xvmpeer::randomBytes(32)) << false << qint64(0);
}

void TstFtpTaskControl::preInitReplyBounds()
{
    QFETCH(qint32, version);
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    QFETCH(qint64, left);

    const quint32 handle = TMyEncryption::addOpenSSLKey(TMyEncryption::Bytes(fKey.begin(), fKey.end()));
    network::TMemoryIOHandler io(reply);
    TMyFileTransferConfig config;
    config.user_access = 0;
    TProbeTask task(FtpProtocol::TaskDownload, QString(), &config, nullptr);
    // Set by hand because this task never connects; the version decides whether there is an
    // exchange at all.
    task.hostVersion = version;
    QCOMPARE(task.preMessageHandler(io, handle), ok);
    if (left >= 0)
        QCOMPARE(qint64(io.inputLeft()), left);
    const QByteArray written = io.written();
    TMyEncryption::removeOpenSSLKey(handle);
    if (version < FtpProtocol::FirstVersionWithPreInit) {
        QVERIFY(written.isEmpty());
        return;
    }
    // The viewer's own 180: its length, then its blob, which carries the
    // configuration.
    QVERIFY(written.size() > 8);
    QCOMPARE(written.left(8), xvmpeer::int64BE(written.size() - 8));
    QByteArray plain;
    QVERIFY(xvmpeer::aesBlobDecrypt(fKey, written.mid(8), plain));
    QVERIFY(plain.contains("<code>180</code>"));
    QVERIFY(plain.contains("zarn_message") || plain.contains("ftp_message_base"));
}

// Both slashes count as separators. A missing one is added as a backslash only if the path has no
// forward slash, so C:\a/b gets "/". Excluding strips the whole trailing run, not just one.
void TstFtpTaskControl::pathHelpers_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("included");
    QTest::addColumn<QString>("excluded");
    QTest::newRow("empty") << QString() << QString() << QString();
    QTest::newRow("slashes") << "/home/a" << "/home/a/" << "/home/a";
    QTest::newRow("drive with backslashes") << "C:\\Users" << "C:\\Users\\" << "C:\\Users";
    QTest::newRow("both kinds") << "C:\\a/b" << "C:\\a/b/" << "C:\\a/b";
    QTest::newRow("trailing") << "/x///" << "/x///" << "/x";
    QTest::newRow("trailing backslashes") << "D:\\\\" << "D:\\\\" << "D:";
    // Excluding turns the root into an empty path, and including leaves an empty path empty, so
    // the two calls do not undo each other here.
    QTest::newRow("root") << "/" << "/" << "";
}

void TstFtpTaskControl::pathHelpers()
{
    QFETCH(QString, path);
    QFETCH(QString, included);
    QFETCH(QString, excluded);
    QCOMPARE(TMyFtpTaskViewer::includeTrailingSeparator(path), included);
    QCOMPARE(TMyFtpTaskViewer::excludeTrailingSeparator(path), excluded);
}

// Exceptions are stored trimmed, without trailing separators and regardless of case. A lookup
// ignores case and trailing separators but does not trim, so a leading space makes it a different
// path. A blank entry adds nothing, or the empty path would match.
void TstFtpTaskControl::exceptionSet()
{
    TMyFtpTaskViewer task(FtpProtocol::TaskDeleteRemote, QString(), nullptr, nullptr);
    task.addFileException(QStringLiteral("  /Data/Report.TXT/ "));
    task.addFileException(QStringLiteral("   "));
    QVERIFY(task.isFileException(QStringLiteral("/data/report.txt")));
    QVERIFY(task.isFileException(QStringLiteral("/DATA/report.txt\\")));
    QVERIFY(!task.isFileException(QStringLiteral(" /data/report.txt")));
    QVERIFY(!task.isFileException(QString()));

    QCOMPARE(TMyFtpTaskViewer::removeFirstOccurrence("/a/b/a/b", "/a/"), QStringLiteral("b/a/b"));
    // The search is case-sensitive: it passes over "A" and removes the final "a".
    QCOMPARE(TMyFtpTaskViewer::removeFirstOccurrence("/x/A/a", "a"), QStringLiteral("/x/A/"));
    QCOMPARE(TMyFtpTaskViewer::removeFirstOccurrence("/x", ""), QStringLiteral("/x"));
    QCOMPARE(TMyFtpTaskViewer::removeFirstOccurrence("/x", "/y"), QStringLiteral("/x"));
}

// A block is the smaller of the limit and what remains: 1000 - 400 gives 600. At the end or beyond
// it the size is 0, never negative, as with position 2000 of 1000.
void TstFtpTaskControl::blockSizes()
{
    TProbeTask task(FtpProtocol::TaskDownload, QString(), nullptr, nullptr);
    QCOMPARE(task.block(10 * 1024 * 1024, 0, false), FtpProtocol::LargeBlockBytes);
    QCOMPARE(task.block(10 * 1024 * 1024, 0, true), FtpProtocol::SmallBlockBytes);
    QCOMPARE(task.block(1000, 400, false), 600);
    QCOMPARE(task.block(1000, 1000, true), 0);
    QCOMPARE(task.block(1000, 2000, true), 0);
}

void TstFtpTaskControl::askWithoutUi()
{
    TProbeTask task(FtpProtocol::TaskDownload, QString(), nullptr, nullptr);
    // With nobody to ask, the question counts as cancelled and also asks the task to close, so an
    // operation cannot go on unanswered.
    QCOMPARE(task.ask(QStringLiteral("t"), QStringLiteral("x"), ftpui::DialogFileExists),
             qint32(ftpui::AnswerCancel));
    QVERIFY(task.cancelled);
    QVERIFY(task.closeRequested);

    ScriptedUi ui;
    // A prepared answer other than Cancel: had the question reached the interface, Skip would come
    // back and the comparison would fail.
    ui.answerNext(ftpui::AnswerSkip);
    TProbeTask closing(FtpProtocol::TaskDownload, QString(), nullptr, &ui);
    closing.close();
    QCOMPARE(closing.ask(QStringLiteral("t"), QStringLiteral("x"), ftpui::DialogError), qint32(ftpui::AnswerCancel));
    QVERIFY(ui.questions().isEmpty());
}

// Creates the application object whose event loop delivers the tasks' calls to this thread. The
// moc file is included after it because a class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TstFtpTaskControl)
#include "tst_ftptaskcontrol.moc"
