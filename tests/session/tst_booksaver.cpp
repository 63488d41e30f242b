// The writes of the books that changed: only the changed books, on a
// worker thread, shortly after the last change; at the end of the program
// the books still marked (or every book, when asked); a program killed at any moment keeps whole files with at
// most the last moments' edits lost (a child process killed with SIGKILL).

#include "managerfixture.h"
#include "tempconfigdir.h"
#include "testdata.h"

#include "addressbook/addressbookfile.h"
#include "core/globalviewer.h"
#include "addressbook/booksaver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>

using namespace xvmtest;

namespace {

constexpr int kConnections = 50;

// A configuration folder with the built-in book and the book "second", each
// of kConnections connections "g<i>" / "s<i>", written and loaded.
struct TSaverFixture
{
    explicit TSaverFixture(int connections = kConnections)
    {
        initStoredPasswordKey();
        GlobalViewer::ConfigPath = config.path();
        auto* second = new TAddressBook();
        second->id = QStringLiteral("second");
        second->caption = QStringLiteral("Second");
        second->active = true;
        second->file_name = config.filePath(QStringLiteral("address_books/second.xml"));
        TAddressBookList list;
        list.fBooks.append(second);
        manager.setAddressBookList(list);
        manager.fillRoots();
        TTreeBuilder build(manager);
        for (int i = 0; i < connections; ++i) {
            build.connection(TAddressBook::GeneralAddressBookId, nullptr, QStringLiteral("g%1").arg(i));
            build.connection(QStringLiteral("second"), nullptr, QStringLiteral("s%1").arg(i));
        }
        ok = manager.saveAddressBooks();
    }
    ~TSaverFixture() { GlobalViewer::ConfigPath.clear(); }

    QString file(const QString& bookId) { return manager.getAddressBookById(bookId)->file_name; }
    TConnection* connection(const QString& caption)
    {
        for (TConnection* c : manager.allConnections()) {
            if (c->Caption == caption)
                return c;
        }
        return nullptr;
    }

    TempConfigDir config;
    TConnectionManager manager;
    bool ok = false;
};

// The captions a book file holds; empty when it does not read.
QStringList captionsInFile(const QString& bookId, const QString& fileName, bool* readable = nullptr)
{
    QList<TConnection*> connections;
    QList<TGroup*> groups;
    const bool read = TConnectionManager::loadAddressBookFromBytes(bookId, readFileBytes(fileName), connections, groups);
    if (readable)
        *readable = read;
    QStringList captions;
    for (TConnection* c : std::as_const(connections))
        captions.append(c->Caption);
    qDeleteAll(connections);
    qDeleteAll(groups);
    return captions;
}

// The child: loads the built-in book of the folder, renames "g0" to
// "edit-<n>" for n = 1, 2, ... and reports on standard output:
// - mode "once": one edit, "written 1" once it is on disk, then a second
//   edit and "edited 2"; then it waits to be killed;
// - mode "stream": bursts of edits (one every few milliseconds for 100 ms,
//   then 600 ms of quiet, in which the book is written) until it is
//   killed.
int runChild(const QString& folder, const QString& mode)
{
    initStoredPasswordKey();
    GlobalViewer::ConfigPath = folder;
    TConnectionManager manager;
    TAddressBookList none;
    manager.setAddressBookList(none);
    if (!manager.loadAddressBooks())
        return 2;
    QString id;
    for (TConnection* c : manager.allConnections()) {
        if (c->Caption == QStringLiteral("g0"))
            id = c->fRuntimeId;
    }
    if (id.isEmpty())
        return 3;
    int n = 0;
    const auto edit = [&] {
        ++n;
        manager.renameItem(id, QStringLiteral("edit-%1").arg(n));
    };
    const auto say = [](const QByteArray& line) {
        std::fputs(line.constData(), stdout);
        std::fputs("\n", stdout);
        std::fflush(stdout);
    };
    if (mode == QStringLiteral("once")) {
        QObject::connect(&manager.bookSaver(), &TBookSaver::booksWritten, &manager, [&] {
            if (n != 1)
                return;
            say("written 1");
            edit();
            say("edited 2");
        });
        edit();
    } else {
        auto* clock = new QElapsedTimer();
        clock->start();
        auto* timer = new QTimer(&manager);
        QObject::connect(timer, &QTimer::timeout, &manager, [clock, edit] {
            if (clock->elapsed() % 700 < 100)
                edit();
        });
        timer->start(3);
        say("editing");
    }
    return QCoreApplication::exec();
}

} // namespace

class TstBookSaver : public QObject
{
    Q_OBJECT

private slots:
    void onlyChangedBooksOffTheUserInterfaceThread();
    void editsDuringAWriteFollowIt();
    void endOfProgramWritesEverything();
    void endOfProgramWritesWhatChanged();
    void killedWhileAnEditWaits();
    void killedAtAnyMoment();

private:
    // Runs this program as the child in `mode` on the folder; returns it
    // started, with its first line read into `line`.
    std::unique_ptr<QProcess> startChild(const QString& folder, const QString& mode);
};

void TstBookSaver::onlyChangedBooksOffTheUserInterfaceThread()
{
    TSaverFixture f;
    QVERIFY(f.ok);
    const QByteArray secondBefore = readFileBytes(f.file("second"));
    QMutex mutex;
    QList<std::pair<QString, QThread*>> writes;
    f.manager.bookSaver().setWriteObserver([&](const QString& bookId) {
        QMutexLocker locker(&mutex);
        writes.append({bookId, QThread::currentThread()});
    });
    QSignalSpy written(&f.manager.bookSaver(), &TBookSaver::booksWritten);

    // Two edits of the built-in book in a row: one write, after the last.
    QVERIFY(f.manager.renameItem(f.connection("g1")->fRuntimeId, QStringLiteral("renamed")));
    QVERIFY(f.manager.editConnection(f.connection("g2")->fRuntimeId, [](TConnection& c) {
        c.last_monitor = 2;
        return true;
    }));
    // Nothing is written on the spot.
    QCOMPARE(f.manager.bookSaver().changedBooks(), QStringList{TAddressBook::GeneralAddressBookId});
    QVERIFY(!captionsInFile(TAddressBook::GeneralAddressBookId, f.file(TAddressBook::GeneralAddressBookId))
                 .contains(QStringLiteral("renamed")));
    QVERIFY(written.wait(5000));
    QCOMPARE(written.first().at(0).toStringList(), QStringList{TAddressBook::GeneralAddressBookId});
    QVERIFY(written.first().at(1).toStringList().isEmpty());
    {
        QMutexLocker locker(&mutex);
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.first().first, TAddressBook::GeneralAddressBookId);
        QVERIFY(writes.first().second != QThread::currentThread());
    }
    QVERIFY(captionsInFile(TAddressBook::GeneralAddressBookId, f.file(TAddressBook::GeneralAddressBookId))
                .contains(QStringLiteral("renamed")));
    QCOMPARE(readFileBytes(f.file("second")), secondBefore);
    QVERIFY(f.manager.bookSaver().changedBooks().isEmpty());

    // An edit that changes nothing marks nothing.
    QVERIFY(!f.manager.editConnection(f.connection("s1")->fRuntimeId, [](TConnection&) { return false; }));
    QVERIFY(f.manager.bookSaver().changedBooks().isEmpty());
    // A move between books marks both.
    TAbFragment live;
    f.manager.fillFragment({f.connection("s1")}, {}, live, false);
    QByteArray payload;
    QVERIFY(live.serialize(payload));
    TAbFragment fragment;
    fragment.fOwnsItems = true;
    fragment.unSerialize(payload);
    QList<TConnection*> connections = f.manager.allConnections();
    QList<TGroup*> groups = f.manager.allGroups();
    fragment.syncIdsWithLists(connections, groups);
    QVERIFY(f.manager.moveObjectsEx(fragment, TAddressBook::GeneralAddressBookId));
    QStringList changed = f.manager.bookSaver().changedBooks();
    changed.sort();
    QCOMPARE(changed, (QStringList{TAddressBook::GeneralAddressBookId, QStringLiteral("second")}));
    QVERIFY(written.wait(5000));
    QVERIFY(captionsInFile(TAddressBook::GeneralAddressBookId, f.file(TAddressBook::GeneralAddressBookId))
                .contains(QStringLiteral("s1")));
    QVERIFY(!captionsInFile(QStringLiteral("second"), f.file("second")).contains(QStringLiteral("s1")));
}

void TstBookSaver::editsDuringAWriteFollowIt()
{
    TSaverFixture f;
    QVERIFY(f.ok);
    // The first write waits on the worker until the test lets it go.
    QMutex gate;
    gate.lock();
    bool holding = true;
    f.manager.bookSaver().setWriteObserver([&](const QString&) {
        if (holding) {
            holding = false;
            QMutexLocker locker(&gate);
        }
    });
    QSignalSpy written(&f.manager.bookSaver(), &TBookSaver::booksWritten);
    QVERIFY(f.manager.renameItem(f.connection("g1")->fRuntimeId, QStringLiteral("first")));
    QTRY_VERIFY(f.manager.bookSaver().isWriting());
    // Renamed again and deleted while the worker writes: the records it
    // reads stay alive, and the next write follows once it ends.
    QVERIFY(f.manager.renameItem(f.connection("first")->fRuntimeId, QStringLiteral("second edit")));
    QVERIFY(f.manager.deleteItems({f.connection("g3")->fRuntimeId}, {}));
    gate.unlock();
    QTRY_COMPARE(written.size(), 2);
    const QStringList captions =
        captionsInFile(TAddressBook::GeneralAddressBookId, f.file(TAddressBook::GeneralAddressBookId));
    QVERIFY(captions.contains(QStringLiteral("second edit")));
    QVERIFY(!captions.contains(QStringLiteral("g3")));
    QCOMPARE(captions.size(), kConnections - 1);
}

void TstBookSaver::endOfProgramWritesEverything()
{
    TSaverFixture f;
    QVERIFY(f.ok);
    QSignalSpy written(&f.manager.bookSaver(), &TBookSaver::booksWritten);
    QVERIFY(f.manager.renameItem(f.connection("g1")->fRuntimeId, QStringLiteral("general edit")));
    QVERIFY(f.manager.renameItem(f.connection("s1")->fRuntimeId, QStringLiteral("second edit")));
    // Before the delay has passed: the end of the program writes them all,
    // and nothing is left for a later write.
    QStringList notWritten;
    QVERIFY(f.manager.saveAddressBooks(&notWritten));
    QVERIFY(notWritten.isEmpty());
    QVERIFY(captionsInFile(TAddressBook::GeneralAddressBookId, f.file(TAddressBook::GeneralAddressBookId))
                .contains(QStringLiteral("general edit")));
    QVERIFY(captionsInFile(QStringLiteral("second"), f.file("second")).contains(QStringLiteral("second edit")));
    QVERIFY(f.manager.bookSaver().changedBooks().isEmpty());
    QVERIFY(!f.manager.bookSaver().isWriting());
    QVERIFY(written.isEmpty());

    // Reloading the books first writes what is still marked.
    QVERIFY(f.manager.renameItem(f.connection("g2")->fRuntimeId, QStringLiteral("before reload")));
    QVERIFY(f.manager.loadAddressBooks());
    QVERIFY(f.connection("before reload"));
}

void TstBookSaver::endOfProgramWritesWhatChanged()
{
    TSaverFixture f;
    QVERIFY(f.ok);
    const QByteArray secondBefore = readFileBytes(f.file("second"));
    QSignalSpy written(&f.manager.bookSaver(), &TBookSaver::booksWritten);
    QVERIFY(f.manager.renameItem(f.connection("g1")->fRuntimeId, QStringLiteral("general edit")));
    // Before the delay has passed: the changed book is written on this
    // thread, the other one is left as it is.
    QStringList notWritten{QStringLiteral("stale")};
    QVERIFY(f.manager.saveChangedAddressBooks(&notWritten));
    QVERIFY(notWritten.isEmpty());
    QVERIFY(captionsInFile(TAddressBook::GeneralAddressBookId, f.file(TAddressBook::GeneralAddressBookId))
                .contains(QStringLiteral("general edit")));
    QCOMPARE(readFileBytes(f.file("second")), secondBefore);
    QVERIFY(f.manager.bookSaver().changedBooks().isEmpty());
    QVERIFY(!f.manager.bookSaver().isWriting());
    QVERIFY(written.isEmpty());
    // Nothing marked: nothing written.
    QVERIFY(f.manager.saveChangedAddressBooks(&notWritten));
    QCOMPARE(readFileBytes(f.file("second")), secondBefore);

    // A write that fails says which book it was, and the book stays marked.
    const QString blocked = f.config.filePath(QStringLiteral("address_books/blocked.xml"));
    QVERIFY(QDir().mkpath(blocked));
    f.manager.getAddressBookById(QStringLiteral("second"))->file_name = blocked;
    QVERIFY(f.manager.renameItem(f.connection("s1")->fRuntimeId, QStringLiteral("second edit")));
    QVERIFY(!f.manager.saveChangedAddressBooks(&notWritten));
    QCOMPARE(notWritten, QStringList{QStringLiteral("second")});
    QCOMPARE(f.manager.bookSaver().changedBooks(), QStringList{QStringLiteral("second")});
}

std::unique_ptr<QProcess> TstBookSaver::startChild(const QString& folder, const QString& mode)
{
    auto child = std::make_unique<QProcess>();
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), folder, mode});
    return child;
}

void TstBookSaver::killedWhileAnEditWaits()
{
    TSaverFixture f;
    QVERIFY(f.ok);
    const QString file = f.file(TAddressBook::GeneralAddressBookId);
    std::unique_ptr<QProcess> child = startChild(f.config.path(), QStringLiteral("once"));
    QVERIFY(child->waitForStarted(10000));
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (!out.contains("edited 2") && clock.elapsed() < 20000) {
        child->waitForReadyRead(200);
        out += child->readAllStandardOutput();
    }
    QVERIFY2(out.contains("written 1\n") && out.contains("edited 2"), out.constData());
    // SIGKILL while the second edit waits for its write.
    child->kill();
    QVERIFY(child->waitForFinished(10000));
    bool readable = false;
    const QStringList captions = captionsInFile(TAddressBook::GeneralAddressBookId, file, &readable);
    QVERIFY(readable);
    QCOMPARE(captions.size(), kConnections);
    // The first edit is there; the second is lost, or made it in time.
    QVERIFY2(captions.contains(QStringLiteral("edit-1")) || captions.contains(QStringLiteral("edit-2")),
             qPrintable(captions.join(',')));
}

void TstBookSaver::killedAtAnyMoment()
{
    // Killed while editing goes on, at moments before, during and after
    // writes: the file always reads whole, with one of the edits in it.
    constexpr int connections = 3000;
    for (int round = 0; round < 3; ++round) {
        TSaverFixture f(connections);
        QVERIFY(f.ok);
        const QString file = f.file(TAddressBook::GeneralAddressBookId);
        std::unique_ptr<QProcess> child = startChild(f.config.path(), QStringLiteral("stream"));
        QVERIFY(child->waitForStarted(10000));
        QVERIFY(child->waitForReadyRead(20000));
        QTest::qWait(600 + int(QRandomGenerator::global()->bounded(900)));
        child->kill();
        QVERIFY(child->waitForFinished(10000));
        bool readable = false;
        const QStringList captions = captionsInFile(TAddressBook::GeneralAddressBookId, file, &readable);
        QVERIFY2(readable, qPrintable(QStringLiteral("round %1").arg(round)));
        QCOMPARE(captions.size(), connections);
    }
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--child")
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TstBookSaver test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_booksaver.moc"
