// Worker threads that hold and use connections found through
// GlobalViewer::FindConnectionById while the user-interface thread deletes,
// reloads and replaces them, in books larger than the removed list keeps. Run
// under AddressSanitizer, a use of a freed connection fails the test.
#include "managerfixture.h"

#include "core/globalviewer.h"
#include "tempconfigdir.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace xvmtest;

namespace {

constexpr int kWaitMs = 30000;

// Joins a worker however the test function is left.
class TJoiner
{
public:
    explicit TJoiner(std::vector<std::thread>& threads, std::atomic<bool>* stop = nullptr)
        : fThreads(threads), fStop(stop)
    {
    }
    ~TJoiner()
    {
        if (fStop)
            *fStop = true;
        for (std::thread& t : fThreads) {
            if (t.joinable())
                t.join();
        }
    }

private:
    std::vector<std::thread>& fThreads;
    std::atomic<bool>* fStop;
};

struct TThreadsFixture
{
    explicit TThreadsFixture(int groups = 5, int connectionsPerGroup = 10)
    {
        initStoredPasswordKey();
        GlobalViewer::ConfigPath = config.path();
        GlobalViewer::FindConnectionById = [this](const QString& id) { return manager.holdConnectionById(id); };
        auto* book = new TAddressBook();
        book->id = QStringLiteral("A");
        book->caption = QStringLiteral("Book A");
        book->active = true;
        book->file_name = config.filePath(QStringLiteral("address_books/a.xml"));
        manager.addressBookList().fBooks.append(book);
        auto* synced = new TAddressBook();
        synced->id = QStringLiteral("S");
        synced->caption = QStringLiteral("Synced");
        synced->active = true;
        synced->enable_online_sync = true;
        manager.addressBookList().fBooks.append(synced);
        QDir().mkpath(config.filePath(QStringLiteral("address_books")));
        QFile file(book->file_name);
        if (file.open(QIODevice::WriteOnly))
            file.write(bookFileBytes(groups, connectionsPerGroup, QStringLiteral("pc ")));
    }
    ~TThreadsFixture()
    {
        GlobalViewer::FindConnectionById = nullptr;
        GlobalViewer::ConfigPath.clear();
    }

    QString firstIdWithCaption(const QString& caption)
    {
        for (TConnection* c : manager.allConnections()) {
            if (c->Caption == caption)
                return c->fRuntimeId;
        }
        return {};
    }

    // Server content for the synchronised book: `count` connections whose
    // ids stay the same from one call to the next and half of which change.
    void applyContent(int round, int count)
    {
        TMyABEntity content;
        content.fId = QStringLiteral("S");
        for (int i = 0; i < count; ++i) {
            auto* e = new TMyABConnectionEntity();
            const int id = (i % 2) ? i : i + round * count;
            e->fId = QStringLiteral("s%1").arg(id);
            e->caption = QStringLiteral("synced %1").arg(id);
            content.fConnections.append(e);
        }
        manager.syncAddressBookContent(content);
    }

    TempConfigDir config;
    TConnectionManager manager;
};

} // namespace

class TstAbThreads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void holdOutlivesDeleteAndReload();
    void holdOutlivesBulkReload();
    void workersWhileEditing();
};

void TstAbThreads::holdOutlivesDeleteAndReload()
{
    TThreadsFixture f(5, 240);
    QVERIFY(f.manager.loadAddressBooks());
    const QString id = f.firstIdWithCaption(QStringLiteral("pc 7"));
    QVERIFY(!id.isEmpty());

    QSemaphore found;
    QSemaphore proceed;
    QString seenCaption;
    int missed = -1;
    std::atomic<bool> listedBefore{false};
    std::atomic<bool> listedAfter{true};
    std::vector<std::thread> worker;
    TJoiner joiner(worker);
    worker.emplace_back([&] {
        const TConnectionHold c = GlobalViewer::FindConnectionById(id);
        listedBefore = c.isListed();
        found.release();
        if (!c || !proceed.tryAcquire(1, kWaitMs))
            return;
        listedAfter = c.isListed();
        TMyXmlLocker locker(c.get());
        seenCaption = c->Caption;
        missed = ++c->fMissedKeepAlives;
    });
    QVERIFY(found.tryAcquire(1, kWaitMs));
    QVERIFY(listedBefore.load());

    // The connection is deleted, the books of 1,200 connections are reloaded
    // three times and the synchronised book's content is replaced while the
    // worker holds it: far more is parked than the removed list keeps.
    QVERIFY(f.manager.deleteConnection(id));
    for (int round = 0; round < 3; ++round) {
        QVERIFY(f.manager.loadAddressBooks());
        f.applyContent(round, 20);
    }
    QVERIFY(!GlobalViewer::FindConnectionById(id));
    proceed.release();
    worker.front().join();
    QVERIFY(!listedAfter.load());
    QCOMPARE(seenCaption, QStringLiteral("pc 7"));
    QCOMPARE(missed, 1);
    QCOMPARE(f.manager.holdCount(), 0);
}

void TstAbThreads::holdOutlivesBulkReload()
{
    TThreadsFixture f(10, 150);
    QVERIFY(f.manager.loadAddressBooks());
    const QString id = f.firstIdWithCaption(QStringLiteral("pc 42"));

    QSemaphore held;
    QSemaphore proceed;
    QSemaphore done;
    std::atomic<TConnection*> heldConnection{nullptr};
    QString seenCaption;
    std::vector<std::thread> worker;
    TJoiner joiner(worker);
    worker.emplace_back([&] {
        TConnectionHold hold = f.manager.holdConnectionById(id);
        heldConnection = hold.get();
        held.release();
        if (hold && proceed.tryAcquire(1, kWaitMs)) {
            TMyXmlLocker locker(hold.get());
            seenCaption = hold->Caption;
        }
        hold.reset();
        done.release();
    });
    QVERIFY(held.tryAcquire(1, kWaitMs));
    TConnection* const c = heldConnection.load();
    QVERIFY(c);

    // Each reload parks 1,500 connections, more than the removed list keeps;
    // the held one stays while everything parked around it is freed.
    for (int round = 0; round < 3; ++round)
        QVERIFY(f.manager.loadAddressBooks());
    QCOMPARE(f.manager.removedObjects().size(), TConnectionManager::RemovedListLimit);
    QVERIFY(f.manager.removedObjects().contains(c));
    proceed.release();
    QVERIFY(done.tryAcquire(1, kWaitMs));
    worker.front().join();
    QCOMPARE(seenCaption, QStringLiteral("pc 42"));
    // Released, it is freed like any other parked object.
    QVERIFY(f.manager.loadAddressBooks());
    QVERIFY(!f.manager.removedObjects().contains(c));
    QVERIFY(!f.manager.holdConnectionById(QStringLiteral("{not loaded}")));
}

void TstAbThreads::workersWhileEditing()
{
    TThreadsFixture f(6, 200);
    QVERIFY(f.manager.loadAddressBooks());
    f.applyContent(0, 20);

    QMutex idsMutex;
    QStringList ids;
    auto publishIds = [&] {
        QStringList fresh;
        for (TConnection* c : f.manager.allConnections())
            fresh.append(c->fRuntimeId);
        QMutexLocker locker(&idsMutex);
        // Old ids stay in the pool so that workers also look up connections
        // that are gone.
        ids = fresh + ids.mid(0, 40);
    };
    publishIds();

    constexpr int kWorkers = 4;
    std::atomic<bool> stop{false};
    std::vector<std::atomic<int>> progress(kWorkers);
    std::atomic<int> uses{0};
    std::vector<std::thread> workers;
    TJoiner joiner(workers, &stop);
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            QRandomGenerator rng(quint32(w + 1));
            while (!stop.load()) {
                QString id;
                {
                    QMutexLocker locker(&idsMutex);
                    if (!ids.isEmpty())
                        id = ids.at(rng.bounded(int(ids.size())));
                }
                if (const TConnectionHold c = GlobalViewer::FindConnectionById(id)) {
                    // Use it, let the user-interface thread run, use it again.
                    for (int step = 0; step < 3; ++step) {
                        {
                            TMyXmlLocker locker(c.get());
                            ++c->fMissedKeepAlives;
                            if (!c->Caption.isEmpty())
                                ++uses;
                        }
                        QThread::yieldCurrentThread();
                    }
                }
                ++progress[w];
            }
        });
    }

    for (int i = 0; i < 80; ++i) {
        const QList<TConnection*> connections = f.manager.allConnections();
        const QList<TGroup*> groups = f.manager.allGroups();
        switch (i % 4) {
        case 0:
            if (!connections.isEmpty())
                f.manager.deleteConnection(connections.at(i % connections.size())->fRuntimeId);
            break;
        case 1:
            if (!groups.isEmpty())
                f.manager.deleteGroup(groups.at(i % groups.size())->fRuntimeId);
            break;
        case 2:
            f.manager.loadAddressBooks();
            break;
        case 3:
            f.applyContent(i, 20);
            break;
        }
        publishIds();
        // Each reload parks more objects than the removed list keeps; the
        // workers go round at least twice between two edits.
        std::vector<int> before(kWorkers);
        for (int w = 0; w < kWorkers; ++w)
            before[w] = progress[w].load();
        for (int w = 0; w < kWorkers; ++w)
            QTRY_VERIFY_WITH_TIMEOUT(progress[w].load() >= before[w] + 2, kWaitMs);
    }
    stop = true;
    for (std::thread& t : workers)
        t.join();
    QVERIFY(uses.load() > 0);
    QCOMPARE(f.manager.holdCount(), 0);
}

QTEST_GUILESS_MAIN(TstAbThreads)
#include "tst_abthreads.moc"
