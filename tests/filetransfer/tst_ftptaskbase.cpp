// The file-transfer task's message loop over the stream transport, against
// the independent stream peer in the Host's role, with the clock of the
// close checks driven by the test.

#include "filetransfer/ftpblockdigest.h"
#include "filetransfer/ftpblockwriter.h"
#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ftptaskbase.h"
#include "network/tcpsocket.h"

#include "channelsupport.h"
#include "faildevice.h"
#include "mockclock.h"
#include "streampeer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

using namespace xvmpeer;

namespace {

std::atomic<int> gMessagesAlive{0};

// Counts how many of its kind exist, to see queued messages freed.
class TCountedMessage : public TMyFtpMessageBase
{
public:
    explicit TCountedMessage(qint32 messageCode)
    {
        code = messageCode;
        ++gMessagesAlive;
    }
    ~TCountedMessage() override { --gMessagesAlive; }
};

class TTestTask : public TMyFtpTaskBase
{
public:
    TTestTask() : TMyFtpTaskBase(FtpProtocol::TaskDownload) {}

    bool processor(unsigned int code, const QByteArray& data) override
    {
        if (!TMyFtpTaskBase::processor(code, data))
            return false;
        {
            std::lock_guard lock(fMutex);
            fReceived.append(int(code));
        }
        ++processed;
        // Busy with this message (as in a question to the person) until
        // released.
        if (int(code) == holdOn) {
            while (!released)
                QThread::msleep(1);
        }
        if (int(code) == stopOn)
            return false;
        if (int(code) == queueForMainThread) {
            QMutexLocker lock(&mainThreadMutex);
            mainThreadQueue.push_back({0, "dropped"});
            mainThreadQueue.push_back({7, "first"});
            mainThreadQueue.push_back({8, "second"});
        }
        if (echo)
            sendMessage(new TCountedMessage(qint32(code) + 1000));
        return true;
    }
    bool mainThreadProcessor(unsigned int code, const QByteArray& data) override
    {
        std::lock_guard lock(fMutex);
        fMainThread.append(QString::number(code) + QLatin1Char(':') + QString::fromLatin1(data));
        return true;
    }
    void postInitMessage() override
    {
        postInitCalled = true;
        sendMessage(new TCountedMessage(FtpProtocol::CodeInit));
    }
    void checkNeedClose() override { ++checks; }

    QList<int> received() const
    {
        std::lock_guard lock(fMutex);
        return fReceived;
    }
    QStringList mainThread() const
    {
        std::lock_guard lock(fMutex);
        return fMainThread;
    }
    qsizetype queued()
    {
        QMutexLocker lock(&sendMutex);
        return qsizetype(sendQueue.size());
    }

    std::atomic<int> processed{0};
    std::atomic<int> checks{0};
    std::atomic<bool> postInitCalled{false};
    std::atomic<int> stopOn{-1};
    std::atomic<int> holdOn{-1};
    std::atomic<bool> released{false};
    std::atomic<int> queueForMainThread{-1};
    std::atomic<bool> echo{false};

private:
    mutable std::mutex fMutex;
    QList<int> fReceived;
    QStringList fMainThread;
};

// The peer as Host, the viewer's socket and the loop on its own thread.
struct Loop
{
    StreamPeer peer;
    network::TTCPSocket socket{10000, 15000, 15000};
    TTestTask task;
    std::thread thread;
    std::atomic<bool> returned{false};

    ~Loop()
    {
        task.close();
        if (thread.joinable())
            thread.join();
    }
    bool connect()
    {
        peer.setKeepAliveInterval(0);
        return peer.listen() && (peer.start(), true) &&
               socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port(), 5000);
    }
    void run()
    {
        thread = std::thread([this] {
            task.handler(socket, 0);
            returned = true;
        });
    }
    QList<int> peerCodes()
    {
        QList<int> out;
        for (const PeerMessage& m : peer.takeReceived())
            out.append(m.code);
        return out;
    }
};

} // namespace

class TstFtpTaskBase : public QObject
{
    Q_OBJECT

private slots:
    void falseFromProcessorEndsLoop();
    void closeFromAnotherThreadEndsIdleLoop();
    void messagesQueuedBeforeStartGoFirst_data();
    void messagesQueuedBeforeStartGoFirst();
    void receivedHandledInOrderAndAnswered();
    void queuedWhileTheLoopLooksAgain_data();
    void queuedWhileTheLoopLooksAgain();
    void mainThreadQueue();
    void closeChecksFollowTheClock();
    void channelThatIsNotConnected();
    void lostConnectionEndsLoop();
    void queueAndLog();
    void messagesWaitingWithinTheBound_data();
    void messagesWaitingWithinTheBound();
    void writeBehindStopsAtTheFirstFailure();
    void digestKeepsTheBytesItRead();
};

void TstFtpTaskBase::falseFromProcessorEndsLoop()
{
    Loop loop;
    QVERIFY(loop.connect());
    loop.task.stopOn = 10;
    loop.run();
    QTRY_VERIFY(loop.task.initDone);
    loop.peer.send(10, "first");
    loop.peer.send(11, "never handled");
    QTRY_VERIFY_WITH_TIMEOUT(loop.returned, 10000);
    QVERIFY(loop.task.closeRequested);
    QCOMPARE(loop.task.received(), QList<int>{10});
}

void TstFtpTaskBase::closeFromAnotherThreadEndsIdleLoop()
{
    Loop loop;
    QVERIFY(loop.connect());
    loop.run();
    QTRY_VERIFY(loop.task.initDone);
    QList<int> codes;
    QTRY_COMPARE((codes += loop.peerCodes()), QList<int>{10});
    std::thread closer([&loop] { loop.task.close(); });
    closer.join();
    QTRY_VERIFY_WITH_TIMEOUT(loop.returned, 5000);
    QVERIFY(loop.task.closeRequested);
}

// The loop sends what was queued, or the sender's thread hands its message
// to the transport itself: the order on the wire is the same.
static void sendersData()
{
    QTest::addColumn<bool>("onCallersThread");
    QTest::newRow("by the loop") << false;
    QTest::newRow("on the caller's thread") << true;
}

void TstFtpTaskBase::messagesQueuedBeforeStartGoFirst_data()
{
    sendersData();
}

void TstFtpTaskBase::messagesQueuedBeforeStartGoFirst()
{
    QFETCH(bool, onCallersThread);
    Loop loop;
    loop.task.sendOnCallersThread = onCallersThread;
    QVERIFY(loop.connect());
    loop.task.sendMessage(new TCountedMessage(501));
    loop.task.sendMessage(nullptr);
    loop.task.sendMessage(new TCountedMessage(502));
    QCOMPARE(loop.task.queued(), 2);
    loop.run();
    QList<int> codes;
    QTRY_VERIFY((codes += loop.peerCodes()).size() >= 3);
    QCOMPARE(codes, (QList<int>{501, 502, 10}));
    QVERIFY(loop.task.postInitCalled);
    // Sent messages are freed.
    QTRY_COMPARE(gMessagesAlive.load(), 0);
}

void TstFtpTaskBase::receivedHandledInOrderAndAnswered()
{
    Loop loop;
    QVERIFY(loop.connect());
    loop.task.echo = true;
    loop.run();
    QTRY_VERIFY(loop.task.initDone);
    loop.peer.sendBatch({{21, "a"}, {22, "b"}, {23, "c"}});
    QTRY_COMPARE(loop.task.processed.load(), 3);
    QCOMPARE(loop.task.received(), (QList<int>{21, 22, 23}));
    QList<int> codes;
    QTRY_VERIFY((codes += loop.peerCodes()).size() >= 4);
    QCOMPARE(codes, (QList<int>{10, 1021, 1022, 1023}));
}

// Right after a message the loop looks for the next one before it sleeps:
// messages queued from another thread meanwhile still go out, in order, and
// a close there ends the loop.
void TstFtpTaskBase::queuedWhileTheLoopLooksAgain_data()
{
    sendersData();
}

void TstFtpTaskBase::queuedWhileTheLoopLooksAgain()
{
    QFETCH(bool, onCallersThread);
    Loop loop;
    loop.task.sendOnCallersThread = onCallersThread;
    QVERIFY(loop.connect());
    loop.run();
    QTRY_VERIFY(loop.task.initDone);
    QList<int> codes;
    QList<int> expected{10};
    QTRY_COMPARE((codes += loop.peerCodes()), expected);
    for (int i = 0; i < 50; ++i) {
        loop.peer.send(100 + i, "x");
        QTRY_COMPARE(loop.task.processed.load(), i + 1);
        loop.task.sendMessage(new TCountedMessage(2000 + i));
        loop.task.sendMessage(new TCountedMessage(3000 + i));
        expected << 2000 + i << 3000 + i;
        QTRY_VERIFY((codes += loop.peerCodes()).size() >= expected.size());
    }
    QCOMPARE(codes, expected);
    loop.peer.send(999, "last");
    QTRY_COMPARE(loop.task.processed.load(), 51);
    loop.task.close();
    QTRY_VERIFY_WITH_TIMEOUT(loop.returned, 5000);
    QCOMPARE(loop.task.received().size(), 51);
}

void TstFtpTaskBase::mainThreadQueue()
{
    Loop loop;
    QVERIFY(loop.connect());
    loop.task.queueForMainThread = 30;
    loop.run();
    QTRY_VERIFY(loop.task.initDone);
    loop.peer.send(30, {});
    QTRY_COMPARE(loop.task.mainThread().size(), 2);
    QCOMPARE(loop.task.mainThread(), (QStringList{"7:first", "8:second"}));
}

void TstFtpTaskBase::closeChecksFollowTheClock()
{
    xvmtest::MockClock clock;
    Loop loop;
    QVERIFY(loop.connect());
    loop.run();
    QTRY_VERIFY(loop.task.initDone);
    // One round of the loop has surely passed once a message was handled.
    int sent = 0;
    const auto round = [&] {
        loop.peer.send(40, {});
        ++sent;
        QTRY_COMPARE(loop.task.processed.load(), sent);
    };
    clock.advance(200);
    round();
    round();
    QCOMPARE(loop.task.checks.load(), 0);
    clock.advance(1);
    QTRY_COMPARE(loop.task.checks.load(), 1);
    clock.advance(200);
    round();
    QCOMPARE(loop.task.checks.load(), 1);
    clock.advance(1);
    QTRY_COMPARE(loop.task.checks.load(), 2);
    clock.advance(5000);
    QTRY_COMPARE(loop.task.checks.load(), 3);
    round();
    QCOMPARE(loop.task.checks.load(), 3);
}

void TstFtpTaskBase::channelThatIsNotConnected()
{
    // A socket that was never connected: the transport ends at once, and the
    // loop with it.
    network::TTCPSocket socket(1000, 1000, 1000);
    TTestTask task;
    task.handler(socket, 0);
    QVERIFY(task.closeRequested);
    QCOMPARE(task.processed.load(), 0);
}

void TstFtpTaskBase::lostConnectionEndsLoop()
{
    Loop loop;
    QVERIFY(loop.connect());
    loop.run();
    QTRY_VERIFY(loop.task.initDone);
    loop.peer.closeNow();
    QTRY_VERIFY_WITH_TIMEOUT(loop.returned, 10000);
    QVERIFY(loop.task.closeRequested);
}

void TstFtpTaskBase::queueAndLog()
{
    {
        TTestTask task;
        task.sendMessage(new TCountedMessage(1));
        task.sendMessage(new TCountedMessage(2));
        QCOMPARE(gMessagesAlive.load(), 2);
    }
    // Destroyed with messages queued: freed, never sent.
    QCOMPARE(gMessagesAlive.load(), 0);

    TTestTask task;
    task.log(QStringLiteral("info"), TLogLevel::Information);
    task.log(QStringLiteral("warning"), TLogLevel::Warning);
    QCOMPARE(task.getErrorCount(), 0);
    task.log(QStringLiteral("error"), TLogLevel::Error);
    QCOMPARE(task.getErrorCount(), 1);
    task.incErrorCount();
    QCOMPARE(task.getErrorCount(), 2);
    const auto log = task.drainLog();
    QCOMPARE(log.size(), 3);
    QCOMPARE(log[2], std::make_pair(QStringLiteral("error"), TLogLevel::Error));
    QVERIFY(task.drainLog().isEmpty());

    task.postErrorMessage(20);
    QCOMPARE(task.queued(), 1);
    task.clearMsgQueues();
    QCOMPARE(task.queued(), 0);

    int finished = 0;
    task.fileOperationFinished();
    task.onFinished = [&](TMyFtpTaskBase* t) {
        QCOMPARE(t, &task);
        ++finished;
    };
    task.fileOperationFinished();
    QCOMPARE(finished, 1);
}

void TstFtpTaskBase::messagesWaitingWithinTheBound_data()
{
    QTest::addColumn<int>("messages");
    QTest::addColumn<bool>("ends");
    // 8 KiB each against a bound of 256 KiB.
    QTest::newRow("within the bound") << 16 << false;
    QTest::newRow("past the bound") << 64 << true;
}

// While the loop is busy with one message, the Host sends more: within the
// bound they are handled afterwards; past it the channel ends with a log
// line instead of the loop working through them.
void TstFtpTaskBase::messagesWaitingWithinTheBound()
{
    QFETCH(int, messages);
    QFETCH(bool, ends);
    xvmtest::LogCapture log;
    Loop loop;
    QVERIFY(loop.connect());
    loop.task.maxInputBytes = 256 * 1024;
    loop.task.logPrefix = QStringLiteral("Test channel");
    loop.task.holdOn = 900;
    loop.run();
    QTRY_VERIFY(loop.task.initDone);
    loop.peer.send(900, "busy");
    QTRY_COMPARE(loop.task.processed.load(), 1);
    QList<PeerMessage> flood;
    for (int i = 0; i < messages; ++i)
        flood.append({901, QByteArray(8192, 'f')});
    loop.peer.sendBatch(flood);
    QTRY_COMPARE(loop.peer.pendingBytes(), 0);
    loop.task.released = true;
    const QString line =
        QStringLiteral("Test channel: the Host sent more than the 262144 bytes that may wait on the channel; "
                       "the channel is closed");
    if (ends) {
        QTRY_VERIFY_WITH_TIMEOUT(loop.returned, 10000);
        QVERIFY(loop.task.processed.load() < 1 + messages);
        QCOMPARE(log.levelOf(line), TLogLevel::Error);
        QVERIFY(loop.task.closeRequested);
        return;
    }
    QTRY_COMPARE(loop.task.processed.load(), 1 + messages);
    QVERIFY(!loop.returned);
    QVERIFY(!log.has(line));
}

void TstFtpTaskBase::writeBehindStopsAtTheFirstFailure()
{
    // A device that takes 100 bytes and then fails, as a disk that fills.
    xvmtest::FailDevice device(100);
    QVERIFY(device.open(QIODevice::ReadWrite));
    TFtpBlockWriter writer;
    QVERIFY(!writer.pending());
    writer.write(device, 0, QByteArray(60, 'a'));
    QVERIFY(writer.pending());
    QCOMPARE(writer.endPosition(), 60);
    QCOMPARE(writer.endSize(), 60);
    QVERIFY(writer.settle());
    QVERIFY(!writer.pending());
    QCOMPARE(device.data(), QByteArray(60, 'a'));

    // The next write fails part way; the failure is what the next settle
    // says, and from then on nothing is written, on any device.
    writer.write(device, 60, QByteArray(60, 'b'));
    QCOMPARE(writer.endPosition(), 120);
    QVERIFY(!writer.settle());
    QBuffer other;
    QVERIFY(other.open(QIODevice::ReadWrite));
    writer.write(other, 0, QByteArray(10, 'c'));
    QVERIFY(!writer.pending());
    QVERIFY(!writer.settle());
    QCOMPARE(other.size(), 0);

    // A new file starts afresh.
    writer.reset();
    writer.write(other, 5, QByteArray(10, 'c'));
    QCOMPARE(writer.endSize(), 15);
    QVERIFY(writer.settle());
    QCOMPARE(other.data(), QByteArray(5, '\0') + QByteArray(10, 'c'));

    // Destroyed with a write under way: it ends before the writer goes.
    auto late = std::make_unique<TFtpBlockWriter>();
    QBuffer last;
    QVERIFY(last.open(QIODevice::ReadWrite));
    late->write(last, 0, QByteArray(1 << 20, 'd'));
    late.reset();
    QCOMPARE(last.size(), 1 << 20);
}

void TstFtpTaskBase::digestKeepsTheBytesItRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.bin"));
    QByteArray content(300000, Qt::Uninitialized);
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char(i * 31 + i / 7);
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(content), content.size());
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto md5 = [](const QByteArray& bytes) {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
    };
    TFtpBlockDigest digests;
    QByteArray bytes;
    // Digested here, and digested ahead on the helper: either way the bytes
    // read are there once for the block just digested.
    QCOMPARE(digests.digest(file, path, 0, 100000), md5(content.left(100000)));
    QCOMPARE(file.pos(), 0);
    QVERIFY(!digests.takeBytes(path, 0, 99999, bytes));
    QVERIFY(digests.takeBytes(path, 0, 100000, bytes));
    QCOMPARE(bytes, content.left(100000));
    QVERIFY(!digests.takeBytes(path, 0, 100000, bytes));

    // Two blocks ahead, taken in order; asked for again with the next block
    // behind them, what is under way stays.
    digests.prefetch(path, {{100000, 100000}, {200000, 50000}});
    QCOMPARE(digests.digest(file, path, 100000, 100000), md5(content.mid(100000, 100000)));
    QVERIFY(!digests.takeBytes(path + QLatin1Char('x'), 100000, 100000, bytes));
    QVERIFY(digests.takeBytes(path, 100000, 100000, bytes));
    QCOMPARE(bytes, content.mid(100000, 100000));
    digests.prefetch(path, {{200000, 50000}, {250000, 50000}});
    QCOMPARE(digests.digest(file, path, 200000, 50000), md5(content.mid(200000, 50000)));
    QCOMPARE(digests.digest(file, path, 250000, 50000), md5(content.mid(250000, 50000)));
    QVERIFY(digests.takeBytes(path, 250000, 50000, bytes));
    QCOMPARE(bytes, content.mid(250000, 50000));

    // Blocks no longer wanted are not given for others, and a block digested
    // ahead is not given once the file has changed under it.
    digests.prefetch(path, {{0, 100000}, {100000, 100000}});
    digests.prefetch(path, {{0, 50000}});
    QCOMPARE(digests.digest(file, path, 100000, 100000), md5(content.mid(100000, 100000)));
    QCOMPARE(digests.digest(file, path, 0, 50000), md5(content.left(50000)));
    // The first block, short, is taken by a helper before the second, long
    // one, which is waited for here; a few rounds, as a busy machine may
    // start the helper late.
    for (int round = 0; round < 5; ++round) {
        digests.prefetch(path, {{0, 1000}, {1000, 200000}});
        QCOMPARE(digests.digest(file, path, 1000, 200000), md5(content.mid(1000, 200000)));
        QFile out(path);
        QVERIFY(out.open(QIODevice::ReadWrite));
        content[10] = char(content[10] + 1);
        QCOMPARE(out.write(content.left(100)), 100);
        out.close();
        digests.drop();
        QCOMPARE(digests.digest(file, path, 0, 1000), md5(content.left(1000)));
    }

    // Dropped when the file changes; a block cut short by the file's end is
    // not the block asked for.
    QCOMPARE(digests.digest(file, path, 200000, 100000), md5(content.mid(200000)));
    digests.drop();
    QVERIFY(!digests.takeBytes(path, 200000, 100000, bytes));
    QCOMPARE(digests.digest(file, path, 250000, 100000), md5(content.mid(250000)));
    QVERIFY(!digests.takeBytes(path, 250000, 100000, bytes));
}

QTEST_GUILESS_MAIN(TstFtpTaskBase)
#include "tst_ftptaskbase.moc"
