/*
 * Tests the event log and the tick clock under it with Qt Test. Most cases build a fresh
 * TViewerLog under a mock clock, set its options, send it entries and then compare the entries in
 * memory, the emitted signals and the day files in a temporary folder. Shared state is limited to
 * the process-wide message handler chain, set up once before the other tests, and the list of
 * messages captured at its far end. Tests that count captured messages therefore clear that list
 * first.
 */
#include "core/tickcount.h"
#include "core/viewerlog.h"

#include "mockclock.h"
#include "tempconfigdir.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <vector>

// Uses the name of one of Qt's own categories, so a test can raise a message that looks like one
// from Qt's network code without opening a connection.
Q_LOGGING_CATEGORY(lcTestSsl, "qt.network.ssl")

namespace {

struct TCaptured
{
    QtMsgType type;
    QString message;
};

// Filled by captureHandler for the whole run, so messages from earlier tests stay in it until a
// test clears it.
QList<TCaptured> gCaptured;
// The handler that was active before captureHandler; messages are handed on to it so that the test
// framework still sees them.
QtMessageHandler gTestHandler = nullptr;

// Stands for whatever handler was installed before the event log's.
void captureHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Record before passing on, so the list shows the order in which messages arrived here.
    gCaptured.append({type, message});
    if (gTestHandler)
        gTestHandler(type, context, message);
}

// Returns the raw bytes, without text mode, so line ends and UTF-8 are compared exactly as
// written. A file that cannot be opened gives an empty array, which fails a comparison with
// expected content.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void touch(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x\n");
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first. A slot
// ending in _data fills the table for the slot of the same name, which then runs once per row.
class TestEventLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tickCountIsMonotonic();
    void mockClockDrivesTheClocks();
    void filters_data();
    void filters();
    void cleanText_data();
    void cleanText();
    void formatLine_data();
    void formatLine();
    void capKeepsLatestEntries();
    void dayFilesFollowEntryDate();
    void diskOffWritesNothing();
    void oldDayFilesPurgedAtInit();
    void logFolderAndClear();
    void messageHandler_data();
    void messageHandler();
    void messageHandlerIsNotReentered();
    void messagesWithoutLogOnlyPassOn();
    void concurrentWriters();
};

void TestEventLog::initTestCase()
{
    // The order matters: captureHandler goes in first so that the log's handler finds it as its
    // predecessor and passes messages on to it. The chain is then the log's handler,
    // captureHandler, and the handler that was there before.
    gTestHandler = qInstallMessageHandler(captureHandler);
    TViewerLog::installMessageHandler();
    // A second installation must not make the handler call itself.
    TViewerLog::installMessageHandler();
}

void TestEventLog::tickCountIsMonotonic()
{
    QVERIFY(TTickCount::fCurrent != nullptr);
    qint64 last = TTickCount::getTickCount();
    QVERIFY(last >= 0);
    qint64 awake = TTickCount::getAwakeTickCount();
    QVERIFY(awake > 0);
    for (int i = 0; i < 100000; ++i) {
        const qint64 now = TTickCount::getTickCount();
        // Equal readings are allowed because many calls can fall within one tick; only a step
        // backwards fails.
        QVERIFY(now >= last);
        last = now;
        const qint64 nowAwake = TTickCount::getAwakeTickCount();
        QVERIFY(nowAwake >= awake);
        awake = nowAwake;
    }
}

// Checks that wall time, the tick count and the awake tick count move separately where they
// should, and that the real clock returns when the mock goes out of scope.
void TestEventLog::mockClockDrivesTheClocks()
{
    const qint64 systemBefore = TTickCount::getTickCount();
    {
        xvmtest::MockClock clock(QDateTime(QDate(2026, 3, 1), QTime(23, 59, 59, 500)));
        const qint64 t0 = TTickCount::getTickCount();
        const qint64 a0 = TTickCount::getAwakeTickCount();
        // 23:59:59.500 plus 600 ms is 00:00:00.100 on the next day, so one step moves both tick
        // counts and the date.
        clock.advance(600);
        QCOMPARE(TTickCount::getTickCount(), t0 + 600);
        QCOMPARE(TTickCount::getAwakeTickCount(), a0 + 600);
        QCOMPARE(TTickCount::currentDate(), QDate(2026, 3, 2));
        // Sleep counts towards the plain tick count but not the awake one: 600 + 10000 gives t0 +
        // 10600, while the awake count stays at a0 + 600.
        clock.sleep(10000);
        QCOMPARE(TTickCount::getTickCount(), t0 + 10600);
        QCOMPARE(TTickCount::getAwakeTickCount(), a0 + 600);
        // Setting the wall clock back by years must leave the tick count alone, so intervals
        // measured with it survive a change of the system time.
        clock.setCurrentDateTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        QCOMPARE(TTickCount::currentDate(), QDate(2020, 1, 1));
        QCOMPARE(TTickCount::getTickCount(), t0 + 10600);
    }
    QVERIFY(TTickCount::clockSource() == nullptr);
    QVERIFY(TTickCount::getTickCount() >= systemBefore);
    // The margin of a minute only has to tell real time from the mocked dates.
    QVERIFY(qAbs(TTickCount::currentDateTime().secsTo(QDateTime::currentDateTime())) < 60);
}

// An entry is recorded when the log is enabled and either errors are logged or the level is not
// above Information. The casts to -1 and 7 show that values outside the named levels are sorted by
// order, not rejected.
void TestEventLog::filters_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("logErrors");
    QTest::addColumn<TLogLevel>("level");
    QTest::addColumn<bool>("recorded");

    QTest::newRow("disabled info") << false << true << TLogLevel::Information << false;
    QTest::newRow("disabled error") << false << true << TLogLevel::Error << false;
    QTest::newRow("info without errors") << true << false << TLogLevel::Information << true;
    QTest::newRow("negative level without errors") << true << false << TLogLevel(-1) << true;
    QTest::newRow("warning without errors") << true << false << TLogLevel::Warning << false;
    QTest::newRow("error without errors") << true << false << TLogLevel::Error << false;
    QTest::newRow("warning with errors") << true << true << TLogLevel::Warning << true;
    QTest::newRow("error with errors") << true << true << TLogLevel(7) << true;
}

void TestEventLog::filters()
{
    QFETCH(bool, enabled);
    QFETCH(bool, logErrors);
    QFETCH(TLogLevel, level);
    QFETCH(bool, recorded);

    xvmtest::TempConfigDir config;
    xvmtest::MockClock clock;
    TViewerLog log;
    // The config and the clock are declared before the log, so they outlive it when the scope
    // ends.
    log.init(config.path());
    log.applyOptions(enabled, logErrors, true);
    QSignalSpy spy(&log, &TViewerLog::entryAdded);

    log.log(QStringLiteral("event"), level);

    QCOMPARE(spy.size(), recorded ? 1 : 0);
    QCOMPARE(log.entries().size(), recorded ? 1 : 0);
    const QString dayFile = config.path() + QStringLiteral("EventLog/viewer_2026-03-01.log");
    // A filtered entry must leave no trace at all: no signal, nothing in memory and no day file.
    // The file name follows from the mock clock's default date, 1 March 2026.
    QCOMPARE(QFile::exists(dayFile), recorded);
    if (recorded) {
        QCOMPARE(spy.at(0).at(0).toDateTime(), clock.currentDateTime());
        QCOMPARE(spy.at(0).at(1).value<TLogLevel>(), level);
        QCOMPARE(spy.at(0).at(2).toString(), QStringLiteral("event"));
        QCOMPARE(log.entries().at(0).level, level);
    }
}

// A CR LF pair becomes one space, as does a lone CR or LF, and blanks at the ends are trimmed. LF
// CR is not a pair, so "a\n\rb" keeps two spaces.
void TestEventLog::cleanText_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("mixed breaks") << QStringLiteral("  a\r\nb\nc\rd  ") << QStringLiteral("a b c d");
    QTest::newRow("reversed pair") << QStringLiteral("a\n\rb") << QStringLiteral("a  b");
    QTest::newRow("breaks at the ends") << QStringLiteral("\r\n\tx\r\n") << QStringLiteral("x");
    QTest::newRow("blank only") << QStringLiteral(" \n ") << QString();
    QTest::newRow("non-ASCII") << QStringLiteral("Größe\nüber") << QStringLiteral("Größe über");
}

void TestEventLog::cleanText()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);

    xvmtest::MockClock clock;
    TViewerLog log;
    // With disk output off the log needs no init call, so this test has no config folder.
    log.applyOptions(true, true, false);
    log.log(input, TLogLevel::Information);
    // Holds for the blank-only row too: text that is cleaned away to nothing still counts as an
    // entry.
    QCOMPARE(log.entries().size(), 1);
    QCOMPARE(log.entries().at(0).text, expected);
}

// Levels up to Information get no tag, Warning gets its own, and anything higher, such as 5, is
// shown as an error. The 42 ms are padded to three digits, .042, which keeps the time column at a
// fixed width.
void TestEventLog::formatLine_data()
{
    QTest::addColumn<TLogLevel>("level");
    QTest::addColumn<QString>("expected");

    QTest::newRow("information") << TLogLevel::Information << QStringLiteral("2026-03-01 14:05:09.042 started");
    QTest::newRow("below zero") << TLogLevel(-1) << QStringLiteral("2026-03-01 14:05:09.042 started");
    QTest::newRow("warning") << TLogLevel::Warning << QStringLiteral("2026-03-01 14:05:09.042 [warning] started");
    QTest::newRow("error") << TLogLevel::Error << QStringLiteral("2026-03-01 14:05:09.042 [error] started");
    QTest::newRow("level 5") << TLogLevel(5) << QStringLiteral("2026-03-01 14:05:09.042 [error] started");
}

void TestEventLog::formatLine()
{
    QFETCH(TLogLevel, level);
    QFETCH(QString, expected);

    TViewerLog::TEntry entry;
    entry.time = QDateTime(QDate(2026, 3, 1), QTime(14, 5, 9, 42));
    entry.level = level;
    entry.text = QStringLiteral("started");
    QCOMPARE(TViewerLog::formatLine(entry), expected);
}

void TestEventLog::capKeepsLatestEntries()
{
    xvmtest::MockClock clock;
    TViewerLog log;
    log.applyOptions(true, true, false);
    // The loop includes 2000 and so logs 2001 entries, one more than the cap. Only "0" is dropped,
    // which leaves "1" as the oldest.
    for (int i = 0; i <= 2000; ++i)
        log.log(QString::number(i), TLogLevel::Information);
    const QList<TViewerLog::TEntry> entries = log.entries();
    QCOMPARE(entries.size(), TViewerLog::MaxEntries);
    QCOMPARE(entries.first().text, QStringLiteral("1"));
    QCOMPARE(entries.last().text, QStringLiteral("2000"));
}

void TestEventLog::dayFilesFollowEntryDate()
{
    xvmtest::TempConfigDir config;
    // Starts 200 ms before midnight. The steps of 100 and 150 ms put the entries at 23:59:59.800,
    // 23:59:59.900 and 00:00:00.050, so the third belongs in the next day's file.
    xvmtest::MockClock clock(QDateTime(QDate(2026, 3, 1), QTime(23, 59, 59, 800)));
    TViewerLog log;
    log.init(config.path());
    log.applyOptions(true, true, true);
    // The folder is made by the first entry, not by init.
    QVERIFY(!QDir(config.path() + QStringLiteral("EventLog")).exists());

    log.log(QStringLiteral("first"), TLogLevel::Information);
    clock.advance(100);
    log.log(QStringLiteral("Größe\r\nzwei"), TLogLevel::Warning);
    clock.advance(150);
    log.log(QStringLiteral("next day"), TLogLevel::Error);

    const QString folder = config.path() + QStringLiteral("EventLog/");
    // The second line also shows that the text is cleaned before it is written, since its CR LF
    // appears as a space. The literal is split before "e zwei" because the e would otherwise be
    // read as another digit of the hex escape.
    QCOMPARE(readFile(folder + QStringLiteral("viewer_2026-03-01.log")),
             QByteArray("2026-03-01 23:59:59.800 first\n"
                        "2026-03-01 23:59:59.900 [warning] Gr\xC3\xB6\xC3\x9F" "e zwei\n"));
    QCOMPARE(readFile(folder + QStringLiteral("viewer_2026-03-02.log")),
             QByteArray("2026-03-02 00:00:00.050 [error] next day\n"));
    QCOMPARE(log.entries().size(), 3);
}

void TestEventLog::diskOffWritesNothing()
{
    xvmtest::TempConfigDir config;
    xvmtest::MockClock clock;
    TViewerLog log;
    log.init(config.path());
    log.applyOptions(true, true, false);
    log.log(QStringLiteral("memory only"), TLogLevel::Information);
    QCOMPARE(log.entries().size(), 1);
    QVERIFY(!QDir(config.path() + QStringLiteral("EventLog")).exists());

    // A folder that cannot be made costs the line, never the entry.
    QFile blocker(config.path() + QStringLiteral("EventLog"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    log.applyOptions(true, true, true);
    log.log(QStringLiteral("no folder"), TLogLevel::Information);
    QCOMPARE(log.entries().size(), 2);
}

// Seen from 31 March, a day file dated 1 March is exactly 30 days old and stays, while one from 28
// February is 31 days old and goes. A file must also match the name pattern with a valid date to
// be removed.
void TestEventLog::oldDayFilesPurgedAtInit()
{
    xvmtest::TempConfigDir config;
    xvmtest::MockClock clock(QDateTime(QDate(2026, 3, 31), QTime(9, 0)));
    const QString folder = config.path() + QStringLiteral("EventLog/");
    // Makes a directory that is named like a very old day file, and with it the log folder that
    // the files below need. The purge must leave the directory in place.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("viewer_2020-01-01.log")));
    const QStringList kept = {
        QStringLiteral("viewer_2026-03-01.log"), // the cut-off day itself
        QStringLiteral("viewer_2026-03-31.log"),
        QStringLiteral("viewer_notes.log"),
        QStringLiteral("viewer_2026-02-30.log"), // no such date
        QStringLiteral("viewer_2026-02-28.txt"),
        QStringLiteral("other_2026-02-01.log"),
    };
    const QStringList removed = {
        QStringLiteral("viewer_2026-02-28.log"),
        QStringLiteral("viewer_2025-12-31.log"),
    };
    for (const QString& name : kept + removed)
        touch(folder + name);

    TViewerLog log;
    // The files must exist before this call, because init does the purging; no options have been
    // applied at this point.
    log.init(config.path());

    for (const QString& name : kept)
        QVERIFY2(QFile::exists(folder + name), qPrintable(name));
    for (const QString& name : removed)
        QVERIFY2(!QFile::exists(folder + name), qPrintable(name));
    QVERIFY(QFileInfo(folder + QStringLiteral("viewer_2020-01-01.log")).isDir());
}

void TestEventLog::logFolderAndClear()
{
    xvmtest::TempConfigDir config;
    xvmtest::MockClock clock;
    TViewerLog log;
    QCOMPARE(log.logFolder(), QString());
    log.init(QString());
    QCOMPARE(log.logFolder(), QString());
    log.init(config.path());
    const QString folder = log.logFolder();
    QCOMPARE(QDir(folder), QDir(config.path() + QStringLiteral("EventLog")));
    // Asking for the folder also creates it, as init alone does not.
    QVERIFY(QFileInfo(folder).isDir());

    log.applyOptions(true, true, true);
    log.log(QStringLiteral("kept on disk"), TLogLevel::Information);
    QSignalSpy cleared(&log, &TViewerLog::cleared);
    log.clear();
    QCOMPARE(cleared.size(), 1);
    QVERIFY(log.entries().isEmpty());
    // Clearing empties the list in memory and signals it once, but the day file keeps its lines.
    QVERIFY(readFile(folder + QStringLiteral("/viewer_2026-03-01.log")).contains("kept on disk"));
}

// Warnings, criticals and infos are logged with a "Qt" prefix, and the category is named only when
// it is not the default one. Debug messages are not logged, so the level and text in that row are
// placeholders.
void TestEventLog::messageHandler_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("logged");
    QTest::addColumn<TLogLevel>("level");
    QTest::addColumn<QString>("text");

    QTest::newRow("warning") << 0 << true << TLogLevel::Warning << QStringLiteral("Qt: disk is full");
    QTest::newRow("critical with category") << 1 << true << TLogLevel::Error
                                            << QStringLiteral("Qt [qt.network.ssl]: handshake failed %1");
    QTest::newRow("information") << 2 << true << TLogLevel::Information << QStringLiteral("Qt: ready");
    QTest::newRow("debug") << 3 << false << TLogLevel::Information << QString();
}

void TestEventLog::messageHandler()
{
    QFETCH(int, kind);
    QFETCH(bool, logged);
    QFETCH(TLogLevel, level);
    QFETCH(QString, text);

    xvmtest::MockClock clock;
    TViewerLog log;
    log.applyOptions(true, true, false);
    gCaptured.clear();

    switch (kind) {
    case 0:
        qWarning("disk is full");
        break;
    case 1:
        // printf formatting turns %%1 into %1. The expected text still holds that %1, so the
        // handler must not treat a message as a pattern to be filled in.
        qCCritical(lcTestSsl, "handshake failed %%1");
        break;
    case 2:
        qInfo("ready");
        break;
    default:
        qDebug("details");
        break;
    }

    // Every message, debug included, still reaches the previous handler.
    QCOMPARE(gCaptured.size(), 1);
    const QList<TViewerLog::TEntry> entries = log.entries();
    QCOMPARE(entries.size(), logged ? 1 : 0);
    if (logged) {
        QCOMPARE(entries.at(0).level, level);
        QCOMPARE(entries.at(0).text, text);
    }
}

void TestEventLog::messageHandlerIsNotReentered()
{
    xvmtest::MockClock clock;
    TViewerLog log;
    log.applyOptions(true, true, false);
    // A receiver that itself reports through the handler while the handler
    // is still running on this thread (Qt's own guard would send a plain
    // qWarning to standard error, so call the handler directly).
    connect(&log, &TViewerLog::entryAdded, &log, [](const QDateTime&, TLogLevel, const QString& text) {
        // This call runs inside the outer one, since the signal is delivered directly on the same
        // thread. It must skip the log and only pass its message on; logging it would emit
        // entryAdded again and recurse without end.
        QMessageLogContext context;
        TViewerLog::messageHandler(QtWarningMsg, context, QStringLiteral("receiver saw ") + text);
    });
    gCaptured.clear();

    qWarning("outer");

    QCOMPARE(log.entries().size(), 1);
    QCOMPARE(log.entries().at(0).text, QStringLiteral("Qt: outer"));
    QCOMPARE(gCaptured.size(), 2);
    // The nested message arrives first because the handler logs, and thereby signals, before it
    // passes the outer message on.
    QCOMPARE(gCaptured.at(0).message, QStringLiteral("receiver saw Qt: outer"));
    QCOMPARE(gCaptured.at(1).message, QStringLiteral("outer"));

    // Outside the handler the same call is logged as usual.
    log.disconnect();
    QMessageLogContext context;
    TViewerLog::messageHandler(QtCriticalMsg, context, QStringLiteral("direct"));
    QCOMPARE(log.entries().size(), 2);
    QCOMPARE(log.entries().at(1).level, TLogLevel::Error);
}

void TestEventLog::messagesWithoutLogOnlyPassOn()
{
    gCaptured.clear();
    {
        TViewerLog log;
        log.applyOptions(true, true, false);
    }
    // The log destroyed above must no longer be the handler's target, yet the message still has to
    // reach captureHandler.
    qWarning("after the log is gone");
    QCOMPARE(gCaptured.size(), 1);

    // Only the living log is the handler's target.
    TViewerLog first;
    first.applyOptions(true, true, false);
    {
        TViewerLog second;
        second.applyOptions(true, true, false);
        qWarning("to second");
        QCOMPARE(second.entries().size(), 1);
    }
    // The newest log replaces the earlier one as target, and destroying it does not hand the role
    // back, so first stays empty although it is still alive and enabled.
    qWarning("to nobody");
    QVERIFY(first.entries().isEmpty());
}

void TestEventLog::concurrentWriters()
{
    xvmtest::TempConfigDir config;
    xvmtest::MockClock clock;
    TViewerLog log;
    log.init(config.path());
    log.applyOptions(true, true, true);
    int received = 0;
    // A direct connection runs the lambda on the writing thread; a queued one would deliver
    // nothing here, as this test runs no event loop. The counter is a plain int, so an exact total
    // depends on the log emitting from one thread at a time.
    connect(
        &log, &TViewerLog::entryAdded, &log, [&received](const QDateTime&, TLogLevel, const QString&) { ++received; },
        Qt::DirectConnection);

    constexpr int threads = 4;
    constexpr int perThread = 300;
    std::vector<std::unique_ptr<QThread>> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back(QThread::create([&log, t] {
            for (int i = 0; i < perThread; ++i)
                log.log(QStringLiteral("thread %1 entry %2").arg(t).arg(i), TLogLevel(i % 3));
        }));
        workers.back()->start();
    }
    // All writers must have finished before the counter, the entries and the file are read.
    for (auto& worker : workers)
        QVERIFY(worker->wait(60000));

    QCOMPARE(received, threads * perThread);
    // 4 * 300 = 1200 entries stay below the cap of 2000, so none may be missing.
    QCOMPARE(log.entries().size(), threads * perThread);
    const QByteArray content = readFile(config.path() + QStringLiteral("EventLog/viewer_2026-03-01.log"));
    QCOMPARE(content.count('\n'), threads * perThread);
    // Each line must begin with the full time stamp of the frozen clock, which would fail if two
    // threads mixed their output. The empty piece after the last line end is skipped.
    for (const QByteArray& line : content.split('\n')) {
        if (!line.isEmpty())
            QVERIFY2(line.startsWith("2026-03-01 12:00:00.000 ") && line.contains(" entry "), line.constData());
    }
}

// The guiless main creates only a QCoreApplication, so no display is needed. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestEventLog)
#include "tst_eventlog.moc"
