// The serve thread of a remote-screen window with the screen channel's own
// message manager: the queue and its bound, the allowed generations, the
// epoch that drops stale answers, one answer at a time in the send list,
// and release while a request is still being answered.

#include "clipboard/clipboardfiles.h"
#include "clipboard/clipboardfilessource.h"
#include "clipboard/clipboardfilesservethread.h"

#include "core/message.h"
#include "network/msgmanager.h"

#include "testdata.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <atomic>
#include <memory>

namespace {

using Manager = TMsgManager<TMyMessage>;
using Thread = TClipboardFilesServeThread;

std::atomic<int> gRequestsDeleted{0};

// A request that counts its deletion.
class TCountedRequest : public TMyMessage
{
public:
    explicit TCountedRequest(qint32 id)
    {
        code = 11;
        int_32_param = id;
    }
    ~TCountedRequest() override { ++gRequestsDeleted; }
};

// A handler that echoes the request id and the allowed ids, and can be held
// inside a request until the test lets it go.
struct Handler
{
    std::atomic<int> calls{0};
    std::atomic<bool> holdNext{false};
    QSemaphore entered;
    QSemaphore letGo;
    QMutex mutex;
    QList<QList<int>> allowedSeen;

    Thread::THandler function()
    {
        return [this](TMyMessage& request, TMyMessage& answer, const QList<int>& allowed) {
            ++calls;
            {
                QMutexLocker locker(&mutex);
                allowedSeen.append(allowed);
            }
            if (holdNext.exchange(false)) {
                entered.release();
                letGo.acquire();
            }
            answer.code = 12;
            answer.int_32_param = request.int_32_param;
        };
    }
};

// Takes every answer out of the send list; their request ids in order.
QList<qint32> drain(Manager& manager)
{
    QList<qint32> ids;
    while (TMyMessage* message = manager.sendMessageGet()) {
        ids.append(message->int_32_param);
        delete message;
    }
    return ids;
}

// Drains the send list as answers come until `count` have come (bounded).
QList<qint32> collect(Manager& manager, int count)
{
    QList<qint32> ids;
    (void)QTest::qWaitFor(
        [&]() {
            ids += drain(manager);
            return ids.size() >= count;
        },
        30000);
    return ids;
}

// Whether nothing at all happens to `counter` for a while (a bounded wait
// for something that must not happen).
bool staysAt(const std::atomic<int>& counter, int value)
{
    return !QTest::qWaitFor([&]() { return counter.load() != value; }, 200);
}

} // namespace

class TestClipboardServeThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { gRequestsDeleted = 0; }

    void requestWithoutTargetIsDropped()
    {
        Handler handler;
        auto thread = std::make_unique<Thread>(nullptr, handler.function());
        thread->post(new TCountedRequest(1));
        QCOMPARE(gRequestsDeleted.load(), 1);
        QVERIFY(!thread->isRunning());
        QCOMPARE(handler.calls.load(), 0);
    }

    void queueOf64()
    {
        Handler handler;
        Manager manager;
        auto thread = std::make_unique<Thread>(nullptr, handler.function());
        handler.holdNext = true;
        thread->setTarget(&manager);
        QVERIFY(thread->isRunning());
        thread->post(new TCountedRequest(0));
        QVERIFY(handler.entered.tryAcquire(1, 30000)); // request 0 is being answered
        for (int i = 1; i <= Thread::MaxQueued; ++i)
            thread->post(new TCountedRequest(i));
        QCOMPARE(gRequestsDeleted.load(), 0);
        thread->post(new TCountedRequest(65)); // the 65th waiting: dropped
        QCOMPARE(gRequestsDeleted.load(), 1);
        handler.letGo.release();

        QList<qint32> expected;
        for (int i = 0; i <= Thread::MaxQueued; ++i)
            expected.append(i);
        QCOMPARE(collect(manager, expected.size()), expected);
        QCOMPARE(gRequestsDeleted.load(), 1 + expected.size());
        thread.reset();
    }

    void oneAnswerAtATime()
    {
        Handler handler;
        Manager manager;
        auto thread = std::make_unique<Thread>(nullptr, handler.function());
        thread->setTarget(&manager);
        manager.sendMessageAdd(new TMyMessage()); // something else waits to be sent
        for (int i = 1; i <= 3; ++i)
            thread->post(new TCountedRequest(i));
        QVERIFY(staysAt(handler.calls, 0));
        delete manager.sendMessageGet(); // the channel sent it
        QTRY_VERIFY_WITH_TIMEOUT(manager.isMessagesToSend(), 30000);
        QVERIFY(staysAt(handler.calls, 1)); // the answer waits in the send list
        QCOMPARE(drain(manager), QList<qint32>{1});
        QCOMPARE(collect(manager, 2), (QList<qint32>{2, 3}));
    }

    void allowedGenerations()
    {
        Handler handler;
        Manager manager;
        auto thread = std::make_unique<Thread>(nullptr, handler.function());
        thread->setTarget(&manager);
        for (int id = 1; id <= 9; ++id)
            thread->noteAnnounce(id);
        thread->noteAnnounce(5); // already there: keeps its place
        thread->post(new TCountedRequest(1));
        QCOMPARE(collect(manager, 1), QList<qint32>{1});
        thread->clearAllowed();
        thread->noteAnnounce(7);
        thread->post(new TCountedRequest(2));
        QCOMPARE(collect(manager, 1), QList<qint32>{2});
        QMutexLocker locker(&handler.mutex);
        QCOMPARE(handler.allowedSeen, (QList<QList<int>>{{2, 3, 4, 5, 6, 7, 8, 9}, {7}}));
    }

    // Full control switched off while a request is answered: that answer
    // never goes; the next request is answered without any allowed id.
    void clearAllowedDropsTheAnswerInProgress()
    {
        Handler handler;
        Manager manager;
        auto thread = std::make_unique<Thread>(nullptr, handler.function());
        thread->setTarget(&manager);
        thread->noteAnnounce(3);
        handler.holdNext = true;
        thread->post(new TCountedRequest(1));
        QVERIFY(handler.entered.tryAcquire(1, 30000));
        thread->clearAllowed();
        handler.letGo.release();
        thread->post(new TCountedRequest(2));
        QCOMPARE(collect(manager, 1), QList<qint32>{2});
        QMutexLocker locker(&handler.mutex);
        QCOMPARE(handler.allowedSeen.last(), QList<int>{});
    }

    // The screen thread ended: waiting requests go, the one being answered
    // is answered into nothing, and a new channel gets only its own answers.
    void newTarget()
    {
        Handler handler;
        Manager first, second;
        auto thread = std::make_unique<Thread>(nullptr, handler.function());
        thread->setTarget(&first);
        thread->noteAnnounce(1);
        handler.holdNext = true;
        thread->post(new TCountedRequest(1));
        QVERIFY(handler.entered.tryAcquire(1, 30000));
        thread->post(new TCountedRequest(2));
        thread->post(new TCountedRequest(3));
        thread->setTarget(nullptr);
        QCOMPARE(gRequestsDeleted.load(), 2);
        thread->setTarget(&second);
        handler.letGo.release();
        QTRY_COMPARE_WITH_TIMEOUT(gRequestsDeleted.load(), 3, 30000);
        thread->post(new TCountedRequest(4));
        QCOMPARE(collect(second, 1), QList<qint32>{4});
        QVERIFY(!first.isMessagesToSend());
        QMutexLocker locker(&handler.mutex);
        QCOMPARE(handler.allowedSeen.last(), QList<int>{}); // no generation until the next announce
    }

    void releaseNotStarted()
    {
        Handler handler;
        QPointer<Thread> thread = new Thread(nullptr, handler.function());
        Thread::release(thread);
        QVERIFY(thread.isNull());
        Thread::release(nullptr);
    }

    void releaseIdle()
    {
        Handler handler;
        Manager manager;
        QPointer<Thread> thread = new Thread(nullptr, handler.function());
        thread->setTarget(&manager);
        thread->setTarget(nullptr);
        Thread::release(thread);
        QVERIFY(thread.isNull());
    }

    // A request still being answered (a long read): release returns after
    // its wait without waiting for it, and the object goes once it ends.
    void releaseWhileBusy()
    {
        Handler handler;
        Manager manager;
        QPointer<Thread> thread = new Thread(nullptr, handler.function());
        thread->setTarget(&manager);
        handler.holdNext = true;
        thread->post(new TCountedRequest(1));
        QVERIFY(handler.entered.tryAcquire(1, 30000));
        thread->post(new TCountedRequest(2));
        Thread::release(thread);
        QVERIFY(!thread.isNull());
        QVERIFY(thread->isRunning());
        QVERIFY(thread->parent() == nullptr);
        thread->post(new TCountedRequest(3)); // stopping: dropped at once
        QCOMPARE(gRequestsDeleted.load(), 1);
        handler.letGo.release();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 30000);
        QCOMPARE(gRequestsDeleted.load(), 3);
        QVERIFY(!manager.isMessagesToSend());
    }

    // The real answers: a file offered by this process and announced on
    // this channel, read through the thread, and the answer as the channel
    // writes and a Host reads it.
    void servesOfferedFiles()
    {
        QTemporaryDir dir;
        const QString file = QFileInfo(dir.path()).canonicalFilePath() + "/data.bin";
        QVERIFY(xvmtest::writeFileBytes(file, "served through the thread"));
        auto* mime = new QMimeData();
        mime->setUrls({QUrl::fromLocalFile(file)});
        QGuiApplication::clipboard()->setMimeData(mime);
        QByteArray text;
        int id = 0;
        QVERIFY(TClipboardFilesSource::buildAnnounce(text, id));

        Manager manager;
        auto thread = std::make_unique<Thread>();
        thread->setTarget(&manager);
        auto request = [&](qint32 requestId) {
            auto* message = new TMyMessage();
            message->code = 11;
            message->string_param = QStringLiteral("R");
            message->string_param_2 = QStringLiteral("g%1/0/data.bin").arg(id);
            message->string_param_3 = QStringLiteral("7");
            message->int_param = 7;
            message->int_32_param = requestId;
            return message;
        };
        thread->post(request(21)); // not announced on this channel
        QTRY_VERIFY_WITH_TIMEOUT(manager.isMessagesToSend(), 30000);
        std::unique_ptr<TMyMessage> answer(manager.sendMessageGet());
        QCOMPARE(answer->int_32_param, 21);
        QCOMPARE(answer->int_param, TClipboardFilesSource::NotServed);

        thread->noteAnnounce(id);
        thread->post(request(22));
        QTRY_VERIFY_WITH_TIMEOUT(manager.isMessagesToSend(), 30000);
        answer.reset(manager.sendMessageGet());
        QCOMPARE(answer->code, 12);
        QCOMPARE(answer->int_32_param, 22);
        QCOMPARE(answer->int_param, TClipboardFilesSource::Done);
        QByteArray wire;
        QVERIFY(answer->serialize(wire));
        TMyMessage read;
        QVERIFY(read.unSerialize(wire));
        QVERIFY(read.fBinaryEnvelope);
        QCOMPARE(read.fAttachment, QByteArray("through"));
        QCOMPARE(read.int_param, 0);
        thread->setTarget(nullptr);
        Thread::release(thread.release());
    }
};

QTEST_MAIN(TestClipboardServeThread)
#include "tst_clipboardservethread.moc"
