// The remote clipboard files link against the test Host's file-transfer
// side: listings, attributes and blocks on one reused channel, the answers'
// bounds and errors, cancel and late answers, the pause after a failed
// set-up, idle close, and close while a set-up hangs. Time limits are
// shortened through TClipboardRemoteTimings.

#include "ftptestsupport.h"

#include "clipboard/clipboardftptask.h"
#include "clipboard/clipboardremotefiles.h"
#include "filetransfer/ftpprotocol.h"
#include "network/tcpsocket.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <thread>

using xvmpeer::HostFileHeader;
using xvmpeer::HostFileTransfer;
using xvmtest::FtpHostFixture;

namespace {

using R = IClipboardRemoteFiles::TResult;

using xvmtest::pattern;
using xvmtest::writeFile;

// Reads the whole file in blocks of `block` bytes.
R readAll(IClipboardRemoteFiles& source, const QString& path, quint64 readId, int block, QByteArray& out)
{
    // The offset of each request is the number of bytes held so far, so `out` has to start empty.
    // A chunk shorter than `block` marks the end: 300000 bytes in blocks of 65536 come as four
    // full chunks and one of 37856. A file whose size is an exact multiple of `block` takes one
    // more request, which brings an empty chunk.
    out.clear();
    const std::atomic<bool> cancel{false};
    for (;;) {
        QByteArray chunk;
        const R r = source.readChunk(path, readId, out.size(), block, chunk, cancel);
        if (r != IClipboardRemoteFiles::ResultOk)
            return r;
        out += chunk;
        if (chunk.size() < block)
            return r;
    }
}

// Limits short enough for tests that wait for a pause or a close, yet with 10 and 20 seconds for
// set-up and answers, so that a busy machine does not fail an ordinary request. Fields not set
// here keep their defaults; tests about one limit change it in their own copy.
TClipboardRemoteTimings quickTimings()
{
    TClipboardRemoteTimings t;
    t.failurePauseMs = 600;
    t.readyLimitMs = 10000;
    t.answerLimitMs = 20000;
    t.closeReapMs = 300;
    return t;
}

// True as well when the Host has no record at all, so a caller must know that a channel was opened
// before it waits for this. It looks at one copy of the records, hence the repeated calls through
// QTRY_VERIFY.
bool allClosed(const HostFileTransfer& files)
{
    const QList<xvmpeer::HostFtpRecord> records = files.records();
    for (const auto& r : records)
        if (!r.closed)
            return false;
    return true;
}

} // namespace

// The slots share no state: those that need a Host build their own fixture and source, so channel
// counts start at zero in each. The last two tests, listingBound and answerParsing, need no Host
// and hand serialized messages to a TClipboardFtpTask.
class TstClipboardRemoteFiles : public QObject
{
    Q_OBJECT

private slots:
    void requestsShareOneChannel_data();
    void requestsShareOneChannel();
    void twoReadersShareTheChannel();
    void listingAnswers_data();
    void listingAnswers();
    void failedAnswersKeepTheChannel_data();
    void failedAnswersKeepTheChannel();
    void cancelAndLateAnswers();
    void unansweredRequests_data();
    void unansweredRequests();
    void pauseAfterFailedSetUp();
    void hostEndsIdleChannel();
    void idleClose();
    void closeWhileSetUpHangs();
    void unknownConnection();
    void listingBound_data();
    void listingBound();
    void answerParsing_data();
    void answerParsing();
};

// The rows differ in how a channel starts and in how block bytes travel. The test body is the same
// for all of them, so the caller of the source must see no difference between Host versions.
void TstClipboardRemoteFiles::requestsShareOneChannel_data()
{
    QTest::addColumn<qint32>("version");
    QTest::addColumn<bool>("preInit");
    QTest::newRow("current") << qint32(HostFileTransfer::CurrentVersion) << true;
    QTest::newRow("no pre-init, envelope") << qint32(70300) << false;
    QTest::newRow("blocks in data") << qint32(70200) << false;
}

// Sends a listing, an attribute request and block reads one after another, then checks on the
// Host's record that a single channel carried them all.
void TstClipboardRemoteFiles::requestsShareOneChannel()
{
    QFETCH(qint32, version);
    QFETCH(bool, preInit);
    FtpHostFixture fx(version);
    const QString root = fx.files->root();
    const QByteArray a = pattern(300000, 1);
    writeFile(root + QStringLiteral("/a.bin"), a);
    writeFile(root + QStringLiteral("/sub/b.txt"), "bee");
    {
        // The time is set after the content is written, since a later write would replace it.
        // ReadWrite keeps the content, where WriteOnly alone would truncate the file.
        QFile file(root + QStringLiteral("/a.bin"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(1600000000), QFileDevice::FileModificationTime));
    }

    TViewerClipboardRemoteFiles source(fx.connectionId(), quickTimings());
    QVERIFY(!source.sessionTag.isEmpty());
    // Making the source opens nothing; the first request does.
    QVERIFY(!source.hasLink());
    const std::atomic<bool> cancel{false};

    QList<TClipboardFileEntry> listing;
    QCOMPARE(source.listDirectory(root, listing, cancel), IClipboardRemoteFiles::ResultOk);
    // Two entries and not three: the listing does not go down into "sub", so b.txt is absent. The
    // folder comes first, and its size is given as 0.
    QCOMPARE(listing.size(), 2);
    QCOMPARE(listing.at(0).path, root + QStringLiteral("/sub"));
    QVERIFY(listing.at(0).isDir);
    QCOMPARE(listing.at(0).size, 0);
    QCOMPARE(listing.at(1).path, root + QStringLiteral("/a.bin"));
    QCOMPARE(listing.at(1).size, a.size());
    QCOMPARE(listing.at(1).mtime, 1600000000);

    TClipboardFileEntry entry;
    // The doubled slash shows that the entry comes back under the path that was asked for, not
    // under a tidied one, so a caller can match the answer to its request by path.
    const QString asked = root + QStringLiteral("//a.bin");
    QCOMPARE(source.statEntry(asked, entry, cancel), IClipboardRemoteFiles::ResultOk);
    QCOMPARE(entry.path, asked);
    QCOMPARE(entry.size, a.size());
    QVERIFY(!entry.isDir);

    QByteArray read;
    QCOMPARE(readAll(source, root + QStringLiteral("/a.bin"), 7, 65536, read), IClipboardRemoteFiles::ResultOk);
    QCOMPARE(read, a);
    QByteArray past;
    // Offset 300010 in a file of 300000 bytes: reading past the end is a success with no bytes,
    // not an error. readAll depends on the like when a file ends exactly at a block boundary.
    QCOMPARE(source.readChunk(root + QStringLiteral("/a.bin"), 8, a.size() + 10, 100, past, cancel),
             IClipboardRemoteFiles::ResultOk);
    QVERIFY(past.isEmpty());
    QVERIFY(!source.readsPastEnd());

    QCOMPARE(fx.files->channelCount(), 1);
    const xvmpeer::HostFtpRecord record = fx.files->records().first();
    QCOMPARE(record.preInitReceived, preInit);
    QCOMPARE(record.taskKind, 1);
    QCOMPARE(record.userAccess, 1);
    // Block keys are the session tag and the read id.
    bool keyed = false;
    // A key is the tag, a dash and the read id: "-7" for the blocks of readAll above, "-8" for the
    // read past the end.
    for (const auto& m : record.received)
        if (m.code == 60)
            keyed = m.fileId == source.sessionTag + QStringLiteral("-7") || m.fileId == source.sessionTag + "-8";
    QVERIFY(keyed);
    source.close();
    // The source has dropped its link when close() returns, but the Host notices the end in its
    // own time, so its side is waited for.
    QTRY_VERIFY(allClosed(*fx.files));
    QVERIFY(!source.hasLink());
}

// The two files differ in pattern, size, read id and block size, so a chunk handed to the wrong
// reader would show in the bytes. One file takes 22 requests (21 of 32768 bytes and a rest of
// 11872), the other 13 of up to 40000.
void TstClipboardRemoteFiles::twoReadersShareTheChannel()
{
    FtpHostFixture fx;
    const QString root = fx.files->root();
    const QByteArray one = pattern(700000, 2);
    const QByteArray two = pattern(500000, 3);
    writeFile(root + QStringLiteral("/one"), one);
    writeFile(root + QStringLiteral("/two"), two);
    TViewerClipboardRemoteFiles source(fx.connectionId(), quickTimings());

    QByteArray gotOne, gotTwo;
    // Both start as failed, so success has to be stored by the threads themselves.
    R rOne = IClipboardRemoteFiles::ResultFailed, rTwo = IClipboardRemoteFiles::ResultFailed;
    std::thread a([&] { rOne = readAll(source, root + QStringLiteral("/one"), 1, 32768, gotOne); });
    std::thread b([&] { rTwo = readAll(source, root + QStringLiteral("/two"), 2, 40000, gotTwo); });
    // Both joins come before the first comparison. They make the plain results and byte arrays
    // readable here without a lock, and a failing QCOMPARE returns from the function, where
    // destroying a thread still joinable would end the program.
    a.join();
    b.join();
    QCOMPARE(rOne, IClipboardRemoteFiles::ResultOk);
    QCOMPARE(rTwo, IClipboardRemoteFiles::ResultOk);
    QVERIFY(gotOne == one);
    QVERIFY(gotTwo == two);
    QCOMPARE(fx.files->channelCount(), 1);
}

// The result column is the TResult as a number, and entries counts what is left after filtering:
// of three children, one reparse folder dropped leaves 2, two items of other kinds dropped leave
// 1.
void TstClipboardRemoteFiles::listingAnswers_data()
{
    QTest::addColumn<int>("children");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("entries");
    QTest::newRow("plain") << 3 << QString() << 0 << 3;
    QTest::newRow("listing error") << 3 << QStringLiteral("error") << 1 << 0;
    QTest::newRow("reparse folder left out") << 3 << QStringLiteral("reparse") << 0 << 2;
    QTest::newRow("reparse bit without win_v kept") << 3 << QStringLiteral("reparse-invalid") << 0 << 3;
    QTest::newRow("other kinds left out") << 3 << QStringLiteral("kinds") << 0 << 1;
    QTest::newRow("negative size is 0") << 3 << QStringLiteral("negative") << 0 << 3;
}

void TstClipboardRemoteFiles::listingAnswers()
{
    QFETCH(int, children);
    QFETCH(QString, change);
    QFETCH(int, result);
    QFETCH(int, entries);
    FtpHostFixture fx;
    // The hook replaces whatever the Host found in its folder, so the real content of the root
    // does not matter. It refers to the test's fetched values, which are declared before the
    // fixture and so outlive it.
    fx.files->setListingHook([&](HostFileHeader& listing) {
        listing.items.clear();
        for (int i = 0; i < children; ++i) {
            HostFileHeader h;
            h.fn = QStringLiteral("C:\\x\\f%1").arg(i);
            // The first child is a folder (kind 3), the others are files (kind 2); the changes
            // below rely on these positions.
            h.kind = i == 0 ? 3 : 2;
            h.size = 10;
            listing.items.append(h);
        }
        if (change == QLatin1String("error"))
            listing.error = 100;
        if (change == QLatin1String("reparse") || change == QLatin1String("reparse-invalid")) {
            // Both rows send the same attribute bits and differ in winValid alone. Without that
            // flag the bits must be ignored and the folder kept.
            listing.items[0].winValid = change == QLatin1String("reparse");
            listing.items[0].winAttributes = 0x410;
        }
        if (change == QLatin1String("kinds")) {
            listing.items[0].kind = 4;
            listing.items[1].kind = 6;
        }
        if (change == QLatin1String("negative"))
            listing.items[2].size = -5;
    });
    TViewerClipboardRemoteFiles source(fx.connectionId(), quickTimings());
    const std::atomic<bool> cancel{false};
    QList<TClipboardFileEntry> listing;
    QCOMPARE(int(source.listDirectory(fx.files->root(), listing, cancel)), result);
    QCOMPARE(listing.size(), entries);
    if (change == QLatin1String("negative"))
        QCOMPARE(listing.at(2).size, 0);
    if (change == QLatin1String("reparse")) {
        // The attribute answer of such a folder holds no entry.
        TClipboardFileEntry entry;
        // This replaces the first hook: each item of the next answer becomes a reparse folder.
        // Where a listing leaves such an item out and still succeeds, an attribute request has
        // nothing left to return and fails.
        fx.files->setListingHook([](HostFileHeader& list) {
            for (HostFileHeader& item : list.items) {
                item.kind = 3;
                item.winValid = true;
                item.winAttributes = 0x400;
            }
        });
        QCOMPARE(source.statEntry(fx.files->root(), entry, cancel), IClipboardRemoteFiles::ResultFailed);
    }
    // A failed answer keeps the channel.
    QCOMPARE(fx.files->channelCount(), 1);
    QVERIFY(source.hasLink());
}

// Three ways for the Host to say no. Each is an answer, so the request fails at once and the
// channel stays, unlike the silent cases in unansweredRequests.
void TstClipboardRemoteFiles::failedAnswersKeepTheChannel_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("block error") << QStringLiteral("error");
    QTest::newRow("block error at another position") << QStringLiteral("error-position");
    QTest::newRow("error report 30") << QStringLiteral("30");
}

void TstClipboardRemoteFiles::failedAnswersKeepTheChannel()
{
    QFETCH(QString, fault);
    // Declared before the fixture because the error hook refers to it; atomic so that it can be
    // switched off while the Host is running.
    std::atomic<bool> failing{true};
    FtpHostFixture fx;
    const QString file = fx.files->root() + QStringLiteral("/f");
    writeFile(file, "content");
    if (fault == QLatin1String("30")) {
        // Takes over the Host's handling of block requests (60) and answers with message 30 in
        // place of a block.
        fx.files->setOperation(60, [&](xvmpeer::HostFtpSession& session, const xvmpeer::HostFtpMessage&) {
            xvmpeer::HostFtpMessage error;
            error.code = 30;
            return session.send(30, error);
        });
    } else {
        // Reports error 20 for block requests while `failing` is set; 0 means no error, so other
        // requests go through.
        fx.files->setErrorHook([&](qint32 code, const QString&) -> quint32 { return code == 60 && failing ? 20 : 0; });
        fx.files->setWrongPosition(fault == QLatin1String("error-position"));
    }
    TViewerClipboardRemoteFiles source(fx.connectionId(), quickTimings());
    const std::atomic<bool> cancel{false};
    QByteArray out;
    QCOMPARE(source.readChunk(file, 1, 0, 100, out, cancel), IClipboardRemoteFiles::ResultFailed);
    QVERIFY(out.isEmpty());
    QVERIFY(source.hasLink());
    // The handler set for the "30" row stays in place, so recovery is tried for the other two
    // rows. There the same channel must deliver the file once the faults are off: 100 bytes asked,
    // the 7 of "content" received.
    if (fault != QLatin1String("30")) {
        failing = false;
        fx.files->setWrongPosition(false);
        QCOMPARE(source.readChunk(file, 2, 0, 100, out, cancel), IClipboardRemoteFiles::ResultOk);
        QCOMPARE(out, QByteArray("content"));
    }
    QCOMPARE(fx.files->channelCount(), 1);
}

// The Host answers after 400 ms and the cancel comes after 100 ms, so each cancel meets a request
// that is already waiting.
void TstClipboardRemoteFiles::cancelAndLateAnswers()
{
    FtpHostFixture fx;
    const QString root = fx.files->root();
    const QByteArray bytes = pattern(5000, 4);
    writeFile(root + QStringLiteral("/f"), bytes);
    TViewerClipboardRemoteFiles source(fx.connectionId(), quickTimings());
    const std::atomic<bool> noCancel{false};
    QList<TClipboardFileEntry> listing;
    // Opens the channel beforehand, so that the cancel below falls on a block request and not on a
    // set-up.
    QCOMPARE(source.listDirectory(root, listing, noCancel), IClipboardRemoteFiles::ResultOk);

    // A block request cancelled while the Host is slow: the channel stays,
    // and the late answer (same key, other position) is not taken for the
    // next request's.
    fx.files->setReplyDelay(400);
    std::atomic<bool> cancel{false};
    QByteArray out;
    std::thread canceller([&] {
        QThread::msleep(100);
        // The flag is set before wake(): a waiter woken first could find it still false and go
        // back to waiting.
        cancel = true;
        source.wake();
    });
    QCOMPARE(source.readChunk(root + QStringLiteral("/f"), 5, 0, 1000, out, cancel),
             IClipboardRemoteFiles::ResultCancelled);
    canceller.join();
    QVERIFY(source.hasLink());
    // Uses read id 5 again, so the key equals that of the cancelled request and the position alone
    // (1000, not 0) tells the late answer apart. The compared bytes would differ if it were taken.
    QCOMPARE(source.readChunk(root + QStringLiteral("/f"), 5, 1000, 1000, out, noCancel),
             IClipboardRemoteFiles::ResultOk);
    QCOMPARE(out, bytes.mid(1000, 1000));
    QCOMPARE(fx.files->channelCount(), 1);

    // A cancelled listing drops its channel; the next request opens another.
    cancel = false;
    std::thread canceller2([&] {
        QThread::msleep(100);
        cancel = true;
        source.wake();
    });
    QCOMPARE(source.listDirectory(root, listing, cancel), IClipboardRemoteFiles::ResultCancelled);
    canceller2.join();
    QVERIFY(!source.hasLink());
    fx.files->setReplyDelay(0);
    QCOMPARE(source.listDirectory(root, listing, noCancel), IClipboardRemoteFiles::ResultOk);
    // The second channel is the one opened after the cancelled listing; the first served
    // everything before it.
    QCOMPARE(fx.files->channelCount(), 2);

    // A cancel flag set before the request comes: nothing is sent.
    cancel = true;
    QCOMPARE(source.listDirectory(root, listing, cancel), IClipboardRemoteFiles::ResultCancelled);
}

// In the last two rows an answer does arrive but is dropped as belonging to another request, so
// all three rows end by running out of time.
void TstClipboardRemoteFiles::unansweredRequests_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("no answer") << QStringLiteral("silent");
    QTest::newRow("answer at another position") << QStringLiteral("position");
    QTest::newRow("answer with another key") << QStringLiteral("key");
}

void TstClipboardRemoteFiles::unansweredRequests()
{
    QFETCH(QString, fault);
    FtpHostFixture fx;
    const QString file = fx.files->root() + QStringLiteral("/f");
    writeFile(file, "content");
    if (fault == QLatin1String("silent"))
        fx.files->setNoAnswer(60);
    fx.files->setWrongPosition(fault == QLatin1String("position"));
    fx.files->setWrongFileId(fault == QLatin1String("key"));
    TClipboardRemoteTimings timings = quickTimings();
    // Shortened from 20 seconds, because each row waits out this limit in full.
    timings.answerLimitMs = 500;
    TViewerClipboardRemoteFiles source(fx.connectionId(), timings);
    const std::atomic<bool> cancel{false};
    QByteArray out;
    QCOMPARE(source.readChunk(file, 1, 0, 100, out, cancel), IClipboardRemoteFiles::ResultFailed);
    // No answer in time: the channel goes.
    QVERIFY(!source.hasLink());
    QTRY_VERIFY(allClosed(*fx.files));
}

// The Host delays the set-up by 20 seconds against a ready limit of 500 ms, so the first request
// fails while its channel is still being set up.
void TstClipboardRemoteFiles::pauseAfterFailedSetUp()
{
    FtpHostFixture fx;
    fx.files->setSetupDelay(20000);
    TClipboardRemoteTimings timings = quickTimings();
    timings.readyLimitMs = 500;
    timings.failurePauseMs = 1000;
    TViewerClipboardRemoteFiles source(fx.connectionId(), timings);
    const std::atomic<bool> cancel{false};
    QList<TClipboardFileEntry> listing;
    QCOMPARE(source.listDirectory(fx.files->root(), listing, cancel), IClipboardRemoteFiles::ResultFailed);
    QElapsedTimer sinceFailure;
    sinceFailure.start();
    // Waited for, as the Host may record the channel later than the requester gives it up.
    QTRY_COMPARE(fx.files->channelCount(), 1);
    // Within the pause: no new channel.
    QCOMPARE(source.listDirectory(fx.files->root(), listing, cancel), IClipboardRemoteFiles::ResultFailed);
    // On a slow machine the pause may be over by now and a new channel allowed, so the count is
    // checked only while the timer shows less than the pause.
    if (sinceFailure.elapsed() < timings.failurePauseMs)
        QCOMPARE(fx.files->channelCount(), 1);
    QVERIFY(!source.hasLink());
    fx.files->setSetupDelay(0);
    // After it: a new channel, which works.
    QTRY_COMPARE_WITH_TIMEOUT(source.listDirectory(fx.files->root(), listing, cancel),
                              IClipboardRemoteFiles::ResultOk, 20000);
    // Not exactly 2: the wait above calls listDirectory again on each try, and tries that come
    // after the pause may open more than one channel.
    QVERIFY(fx.files->channelCount() >= 2);
}

// The Host ends the channel after 300 ms without requests. This must not count as a failed set-up,
// or the next request would fall into the pause of 600 ms and fail.
void TstClipboardRemoteFiles::hostEndsIdleChannel()
{
    FtpHostFixture fx;
    fx.files->setEndWhenIdle(300);
    TViewerClipboardRemoteFiles source(fx.connectionId(), quickTimings());
    const std::atomic<bool> cancel{false};
    QList<TClipboardFileEntry> listing;
    QCOMPARE(source.listDirectory(fx.files->root(), listing, cancel), IClipboardRemoteFiles::ResultOk);
    QTRY_VERIFY(allClosed(*fx.files));
    // Noticed at the next request, which opens a new channel at once (no
    // failure counted).
    QCOMPARE(source.listDirectory(fx.files->root(), listing, cancel), IClipboardRemoteFiles::ResultOk);
    QCOMPARE(fx.files->channelCount(), 2);
}

void TstClipboardRemoteFiles::idleClose()
{
    FtpHostFixture fx;
    TClipboardRemoteTimings timings = quickTimings();
    // The two limits lie far apart so that the waits below can tell which one is in force.
    timings.idleMs = 60000;
    timings.handlesClosedIdleMs = 1500;
    TViewerClipboardRemoteFiles source(fx.connectionId(), timings);
    const std::atomic<bool> cancel{false};
    QList<TClipboardFileEntry> listing;
    QCOMPARE(source.listDirectory(fx.files->root(), listing, cancel), IClipboardRemoteFiles::ResultOk);
    // A request after handlesClosed sets the long limit back.
    source.handlesClosed();
    QCOMPARE(source.listDirectory(fx.files->root(), listing, cancel), IClipboardRemoteFiles::ResultOk);
    // Longer than the 1500 ms after handlesClosed and far below the 60 seconds: a channel still
    // open now shows that the request restored the long limit.
    QTest::qWait(2500);
    QCOMPARE(fx.files->channelCount(), 1);
    QVERIFY(!allClosed(*fx.files));
    // Without one, the channel closes soon after.
    source.handlesClosed();
    QTRY_VERIFY(allClosed(*fx.files));
    QCOMPARE(source.listDirectory(fx.files->root(), listing, cancel), IClipboardRemoteFiles::ResultOk);
    QCOMPARE(fx.files->channelCount(), 2);

    // The long limit, shortened.
    timings.idleMs = 300;
    // A second source on the same connection has a channel of its own, hence the count of 3. The
    // first source's second channel is still within its 60 seconds, so the record at index 2 is
    // checked and not allClosed.
    TViewerClipboardRemoteFiles quick(fx.connectionId(), timings);
    QCOMPARE(quick.listDirectory(fx.files->root(), listing, cancel), IClipboardRemoteFiles::ResultOk);
    QTRY_COMPARE(fx.files->channelCount(), 3);
    QTRY_VERIFY(fx.files->records().at(2).closed);
}

void TstClipboardRemoteFiles::closeWhileSetUpHangs()
{
    FtpHostFixture fx;
    fx.files->setPreInit(HostFileTransfer::PreInit::NoReply);
    // The default timings and not the quick ones: the limits that close() must beat have to be the
    // real ones. Only the reaping time is set.
    TClipboardRemoteTimings timings;
    timings.closeReapMs = 2000;
    TViewerClipboardRemoteFiles source(fx.connectionId(), timings);
    // What the close must not wait out: the hanging exchange's read
    // time-out, and the requester's limit for a ready channel. Counted from
    // before the channel is asked for, so that a close that waited either
    // out ends at least that long after.
    const qint64 timeoutMs = std::min<qint64>(timings.readyLimitMs, network::TTcpSocketBase::DefaultReadTimeoutMs);
    QElapsedTimer timer;
    timer.start();
    // -1 is no value the test expects, so it shows a request that never stored its result.
    std::atomic<int> result{-1};
    std::thread requester([&] {
        const std::atomic<bool> cancel{false};
        QList<TClipboardFileEntry> listing;
        result = source.listDirectory(fx.files->root(), listing, cancel);
    });
    QTRY_COMPARE(fx.files->channelCount(), 1);
    // close() must come while the set-up hangs, so the test first waits until the Host has the
    // pre-init message it will leave unanswered.
    QTRY_VERIFY(fx.files->records().first().preInitReceived);
    // The requester gives up within about 100 ms, the link within the
    // reaping time.
    source.close();
    QVERIFY2(timer.elapsed() < timeoutMs, qPrintable(QString::number(timer.elapsed())));
    requester.join();
    QCOMPARE(result.load(), int(IClipboardRemoteFiles::ResultFailed));
    const std::atomic<bool> cancel{false};
    QList<TClipboardFileEntry> listing;
    // A closed source stays closed: later requests fail without opening a channel, so the Host's
    // count remains 1.
    QCOMPARE(source.listDirectory(fx.files->root(), listing, cancel), IClipboardRemoteFiles::ResultFailed);
    QByteArray out;
    QCOMPARE(source.readChunk(fx.files->root(), 1, 0, 1, out, cancel), IClipboardRemoteFiles::ResultFailed);
    QCOMPARE(fx.files->channelCount(), 1);
}

// The fixture's Host is running but is not named by this connection id, so the request must fail
// before any channel reaches it.
void TstClipboardRemoteFiles::unknownConnection()
{
    FtpHostFixture fx;
    TViewerClipboardRemoteFiles source(QStringLiteral("no-such-connection"), quickTimings());
    const std::atomic<bool> cancel{false};
    TClipboardFileEntry entry;
    QCOMPARE(source.statEntry(QStringLiteral("/x"), entry, cancel), IClipboardRemoteFiles::ResultFailed);
    QVERIFY(!source.hasLink());
    QCOMPARE(fx.files->channelCount(), 0);
}

// The bound on a listing's children, on a compact document handed straight to
// the task.
void TstClipboardRemoteFiles::listingBound_data()
{
    // The bound is inclusive: 50000 children pass, one more fails the whole listing.
    QTest::addColumn<int>("children");
    QTest::addColumn<bool>("ok");
    QTest::newRow("50000 children") << 50000 << true;
    QTest::newRow("50001 children") << 50001 << false;
}

void TstClipboardRemoteFiles::listingBound()
{
    QFETCH(int, children);
    QFETCH(bool, ok);
    QByteArray doc = "<?xml version='1.0'?><file_header version=\"70910\"><fn>/r</fn><i_k>3</i_k><file_header_s>";
    for (int i = 0; i < children; ++i)
        doc += "<file_header><fn>/r/" + QByteArray::number(i) + "</fn><i_k>2</i_k><s>1</s></file_header>";
    doc += "</file_header_s></file_header>";
    TMyFtpMessageBase message;
    message.code = FtpProtocol::CodeFolderContent;
    message.data = doc;
    QByteArray wire;
    QVERIFY(message.serialize(wire));
    TClipboardFtpTask task;
    // The task takes a message as its answer when the code matches the one it waits for, so this
    // stands in for sending the request.
    task.pendingCode = FtpProtocol::CodeFolderContent;
    // True for both rows: the return value does not tell of a refused listing, which shows in
    // replyOk.
    QVERIFY(task.processor(FtpProtocol::CodeFolderContent, wire));
    QVERIFY(task.replied);
    QCOMPARE(task.replyOk, ok);
    // Over the bound no entries are handed out, not the first 50000, so a shortened listing cannot
    // pass for a complete one. The folder /r itself is not counted as an entry.
    QCOMPARE(task.replyEntries.size(), ok ? children : 0);
    if (ok)
        QCOMPARE(task.replyEntries.last().path, QStringLiteral("/r/%1").arg(children - 1));
}

// Answers handed straight to the task, as the loop does.
void TstClipboardRemoteFiles::answerParsing_data()
{
    // A block with data must match in key and position. An error must match in key but may name
    // any position. The envelope column is what the task expects, sentInEnvelope what the Host
    // does; the third row shows that plain data is accepted even so.
    QTest::addColumn<bool>("envelope");
    QTest::addColumn<bool>("sentInEnvelope");
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<quint32>("error");
    QTest::addColumn<int>("outcome"); // -1 dropped, 0 failed, 1 data
    QTest::newRow("attachment") << true << true << "k-1" << qint64(10) << 0u << 1;
    QTest::newRow("data of an old Host") << false << false << "k-1" << qint64(10) << 0u << 1;
    QTest::newRow("plain answer though envelope expected") << true << false << "k-1" << qint64(10) << 0u << 1;
    QTest::newRow("other key") << true << true << "k-2" << qint64(10) << 0u << -1;
    QTest::newRow("other position") << true << true << "k-1" << qint64(11) << 0u << -1;
    QTest::newRow("error, other position") << true << true << "k-1" << qint64(11) << 10u << 0;
    QTest::newRow("error, other key") << true << true << "k-2" << qint64(10) << 10u << -1;
}

void TstClipboardRemoteFiles::answerParsing()
{
    QFETCH(bool, envelope);
    QFETCH(bool, sentInEnvelope);
    QFETCH(QString, key);
    QFETCH(qint64, position);
    QFETCH(quint32, error);
    QFETCH(int, outcome);
    TClipboardFtpTask task;
    task.useEnvelope = envelope;
    task.pendingCode = FtpProtocol::CodeBlock;
    task.requestKey = QStringLiteral("k-1");
    task.requestPosition = 10;
    TMyFtpMessageFile answer;
    answer.code = FtpProtocol::CodeBlock;
    answer.file_id = key;
    answer.position = position;
    answer.error = error;
    answer.fBinaryEnvelope = sentInEnvelope;
    // The same bytes go either into the attachment or into the data field, and must come out as
    // the same replyData.
    if (sentInEnvelope)
        answer.fAttachment = "bytes";
    else
        answer.data = "bytes";
    QByteArray wire;
    QVERIFY(answer.serialize(wire));
    QVERIFY(task.processor(FtpProtocol::CodeBlock, wire));
    // A dropped answer leaves the task as it was, with no reply and the code still pending, so the
    // right answer can yet arrive. An accepted one, failed or not, sets replied and clears
    // pendingCode to 0.
    QCOMPARE(task.replied, outcome >= 0);
    QCOMPARE(task.replyOk, outcome == 1);
    QCOMPARE(task.replyData, outcome == 1 ? QByteArray("bytes") : QByteArray());
    QCOMPARE(task.pendingCode, outcome >= 0 ? 0 : FtpProtocol::CodeBlock);
    // Bytes that are no listing fail the request (not an empty folder).
    TClipboardFtpTask other;
    other.pendingCode = FtpProtocol::CodeFolderContent;
    // The processor returns true here too: unreadable content ends this one request and is no
    // reason to stop the loop.
    QVERIFY(other.processor(FtpProtocol::CodeFolderContent, QByteArray("\x01garbage")));
    QVERIFY(other.replied);
    QVERIFY(!other.replyOk);
}

// No window or clipboard is used here, so a QCoreApplication without the GUI is enough.
QTEST_GUILESS_MAIN(TstClipboardRemoteFiles)
#include "tst_clipboardremotefiles.moc"
