// The message manager of a channel: two first-in-first-out lists
// under locks of their own, owning what they hold.

#include "network/msgmanager.h"

#include "core/message.h"

#include <QtTest>

#include <atomic>
#include <thread>

namespace {

// Atomic because the two sender threads construct objects while the main thread deletes others.
std::atomic<int> gAlive{0};

// Counts its living objects so that leaks and early deletes show. Handle it through pointers: a
// copy would not be counted when made, but would be when destroyed.
struct Counted
{
    explicit Counted(int v = 0) : value(v) { ++gAlive; }
    ~Counted() { --gAlive; }
    int value;
};

} // namespace

class TstMsgManager : public QObject
{
    Q_OBJECT

private slots:
    void init() { gAlive = 0; }
    void listsAreFifoAndIndependent();
    void concurrentSendersKeepTheirOrder();
    void destructionDeletesQueuedOnly();
};

void TstMsgManager::listsAreFifoAndIndependent()
{
    TMsgManager<TMyMessage> m;
    QVERIFY(!m.isMessagesToSend());
    QVERIFY(!m.isMessagesToReceive());
    // Taking from an empty list returns null at once and does not wait.
    QVERIFY(!m.sendMessageGet());
    QVERIFY(!m.receiveMessageGet());

    for (int code = 1; code <= 3; ++code) {
        auto* s = new TMyMessage();
        s->code = code;
        m.sendMessageAdd(s);
        auto* r = new TMyMessage();
        r->code = 10 + code;
        m.receiveMessageAdd(r);
    }
    QVERIFY(m.isMessagesToSend());
    for (int code = 1; code <= 3; ++code) {
        // The getter hands ownership to the caller, so the result goes straight into a unique_ptr.
        std::unique_ptr<TMyMessage> s(m.sendMessageGet());
        QCOMPARE(s->code, code);
    }
    QVERIFY(!m.isMessagesToSend());
    QVERIFY(m.isMessagesToReceive());
    std::unique_ptr<TMyMessage> r(m.receiveMessageGet());
    QCOMPARE(r->code, 11);
    // Codes 12 and 13 are still queued here; clearing drops them.
    m.clearMsgQueues();
    QVERIFY(!m.isMessagesToReceive());
}

void TstMsgManager::concurrentSendersKeepTheirOrder()
{
    constexpr int perThread = 5000;
    TMsgManager<Counted> m;
    std::atomic<bool> go{false};
    auto sender = [&](int base) {
        while (!go) {
        }
        for (int i = 0; i < perThread; ++i)
            m.sendMessageAdd(new Counted(base + i));
    };
    // A taker drains while both add, as the output thread does.
    QList<int> taken;
    // The bases lie further apart than perThread, so a value tells which sender it came from:
    // 1000007 is the eighth from b.
    std::thread a(sender, 0);
    std::thread b(sender, 1000000);
    go = true;
    while (taken.size() < 2 * perThread) {
        // Null just means that the list is empty for the moment, so the loop tries again until all
        // 10000 have arrived.
        if (Counted* c = m.sendMessageGet()) {
            taken.append(c->value);
            delete c;
        }
    }
    a.join();
    b.join();
    int nextA = 0;
    int nextB = 1000000;
    for (int v : taken) {
        // The two senders may interleave in any way; what must hold is the order within each.
        if (v < 1000000)
            QCOMPARE(v, nextA++);
        else
            QCOMPARE(v, nextB++);
    }
    QCOMPARE(nextA, perThread);
    QCOMPARE(nextB, 1000000 + perThread);
    QCOMPARE(gAlive.load(), 0);
}

void TstMsgManager::destructionDeletesQueuedOnly()
{
    std::unique_ptr<Counted> kept;
    {
        TMsgManager<Counted> m;
        m.sendMessageAdd(new Counted(1));
        m.sendMessageAdd(new Counted(2));
        m.receiveMessageAdd(new Counted(3));
        kept.reset(m.receiveMessageGet());
        // Taking an object removes it from the list without destroying it, so all three still
        // live. When the manager goes, 1 and 2 are deleted and the count falls to 1.
        QCOMPARE(gAlive.load(), 3);
    }
    QCOMPARE(gAlive.load(), 1);
    QCOMPARE(kept->value, 3);
}

QTEST_GUILESS_MAIN(TstMsgManager)
#include "tst_msgmanager.moc"
