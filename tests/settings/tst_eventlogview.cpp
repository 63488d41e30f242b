// The connection log's view on a real event log: the first line, following
// the tail and its pause, the 2000-line cap, colours per level in light and
// dark palettes, Clear reaching every attached view, entries from worker
// threads in their order, and "Show logs folder" through the desktop
// services.

#include "settings/ui/eventlogview.h"

#include "core/globalviewer.h"
#include "core/viewerlog.h"
#include "tempconfigdir.h"
#include "widgetgrab.h"

#include <QDesktopServices>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace {

QStringList lines(const TEventLogView& view)
{
    return view.toPlainText().split(QLatin1Char('\n'));
}

// The text after the time stamp ("yyyy-MM-dd HH:mm:ss.zzz ").
QString textOf(const QString& line)
{
    return line.mid(24);
}

QColor colorOfLine(const TEventLogView& view, int block)
{
    const QTextBlock b = view.document()->findBlockByNumber(block);
    return b.begin().fragment().charFormat().foreground().color();
}

QPalette paletteWithBase(const QColor& base, const QColor& text)
{
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    return palette;
}

} // namespace

class TUrlCatcher : public QObject
{
    Q_OBJECT

public:
    TUrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~TUrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

class TstEventLogView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstLineAndReload();
    void followsTheTail();
    void keepsTheNewest2000();
    void colours_data();
    void colours();
    void clearReachesEveryView();
    void workerThreadsKeepTheirOrder_data();
    void workerThreadsKeepTheirOrder();
    void viewGoesWhileWorkersLog();
    void logsFolder();

private:
    std::unique_ptr<xvmtest::TempConfigDir> fDir;
    std::unique_ptr<TViewerLog> fLog;
};

void TstEventLogView::init()
{
    fDir = std::make_unique<xvmtest::TempConfigDir>();
    fLog = std::make_unique<TViewerLog>();
    fLog->init(fDir->path());
    fLog->applyOptions(true, true, false);
}

void TstEventLogView::cleanup()
{
    GlobalViewer::ViewerLog = nullptr;
    fLog.reset();
    fDir.reset();
}

void TstEventLogView::firstLineAndReload()
{
    fLog->log(QStringLiteral("before"), TLogLevel::Information);
    TEventLogView view;
    QVERIFY(view.isReadOnly());
    QVERIFY(!view.isUndoRedoEnabled());
    QCOMPARE(view.lineWrapMode(), QPlainTextEdit::NoWrap);
    view.attach(fLog.get());
    // The first line goes into the empty view's one block: no empty line
    // above it.
    QCOMPARE(view.document()->blockCount(), 1);
    QCOMPARE(textOf(lines(view).first()), QStringLiteral("before"));
    fLog->log(QStringLiteral("after"), TLogLevel::Warning);
    QCOMPARE(lines(view).size(), 2);
    QCOMPARE(textOf(lines(view).last()), QStringLiteral("[warning] after"));
    // Exactly the line the day files write.
    const TViewerLog::TEntry last = fLog->entries().last();
    QCOMPARE(lines(view).last(), TViewerLog::formatLine(last));

    // Detached: empty, and later entries do not arrive.
    view.attach(nullptr);
    QVERIFY(view.toPlainText().isEmpty());
    fLog->log(QStringLiteral("unseen"), TLogLevel::Information);
    QVERIFY(view.toPlainText().isEmpty());
    view.attach(fLog.get());
    QCOMPARE(lines(view).size(), 3);
}

void TstEventLogView::followsTheTail()
{
    TEventLogView view;
    view.resize(500, 200);
    view.attach(fLog.get());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QScrollBar* bar = view.verticalScrollBar();
    for (int i = 0; i < 100; ++i)
        fLog->log(QStringLiteral("line %1").arg(i), TLogLevel::Information);
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());

    // One line up: new lines arrive without moving the view.
    bar->setValue(bar->maximum() - 1);
    QVERIFY(!view.followsTail());
    const int held = bar->value();
    for (int i = 0; i < 10; ++i)
        fLog->log(QStringLiteral("more %1").arg(i), TLogLevel::Information);
    QCOMPARE(bar->value(), held);
    QVERIFY(bar->maximum() > held + 1);

    // Back at the end: following again.
    bar->setValue(bar->maximum());
    fLog->log(QStringLiteral("followed"), TLogLevel::Information);
    QCOMPARE(bar->value(), bar->maximum());

    // Hidden while following and shown again (the dock closed and
    // reopened): at the end again.
    view.hide();
    for (int i = 0; i < 20; ++i)
        fLog->log(QStringLiteral("while hidden %1").arg(i), TLogLevel::Information);
    bar->setValue(bar->maximum());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(bar->value(), bar->maximum());
    xvmtest::grabForViewing(view, QStringLiteral("eventlogview"));
}

void TstEventLogView::keepsTheNewest2000()
{
    TEventLogView view;
    view.resize(500, 200);
    view.show();
    view.attach(fLog.get());
    for (int i = 1; i <= 2001; ++i)
        fLog->log(QStringLiteral("entry %1").arg(i), TLogLevel::Information);
    const QStringList shown = lines(view);
    QCOMPARE(shown.size(), 2000);
    QCOMPARE(textOf(shown.first()), QStringLiteral("entry 2"));
    QCOMPARE(textOf(shown.last()), QStringLiteral("entry 2001"));
    // Still following after the oldest lines went.
    for (int i = 0; i < 500; ++i)
        fLog->log(QStringLiteral("beyond %1").arg(i), TLogLevel::Information);
    QCOMPARE(view.document()->blockCount(), 2000);
    QVERIFY(view.followsTail());
    QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
}

void TstEventLogView::colours_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("error");
    QTest::addColumn<QColor>("warning");
    QTest::addColumn<QColor>("information");
    const QColor lightText(20, 20, 20);
    const QColor darkText(230, 230, 230);
    QTest::newRow("light") << paletteWithBase(QColor(255, 255, 255), lightText) << QColor(192, 0, 0)
                           << QColor(178, 95, 0) << lightText;
    QTest::newRow("dark") << paletteWithBase(QColor(30, 30, 30), darkText) << QColor(255, 107, 107)
                          << QColor(255, 176, 77) << darkText;
}

void TstEventLogView::colours()
{
    QFETCH(QPalette, palette);
    QFETCH(QColor, error);
    QFETCH(QColor, warning);
    QFETCH(QColor, information);
    TEventLogView view;
    view.setPalette(palette);
    view.attach(fLog.get());
    fLog->log(QStringLiteral("failed"), TLogLevel::Error);
    fLog->log(QStringLiteral("careful"), TLogLevel::Warning);
    fLog->log(QStringLiteral("fine"), TLogLevel::Information);
    QCOMPARE(colorOfLine(view, 0), error);
    QCOMPARE(colorOfLine(view, 1), warning);
    QCOMPARE(colorOfLine(view, 2), information);
    QCOMPARE(TEventLogView::levelColor(TLogLevel(5), palette), error);
    QCOMPARE(TEventLogView::levelColor(TLogLevel(-1), palette), information);
    QVERIFY(lines(view).at(1).contains(QStringLiteral(" [warning] careful")));
}

void TstEventLogView::clearReachesEveryView()
{
    TEventLogView first;
    TEventLogView second;
    first.attach(fLog.get());
    second.attach(fLog.get());
    // The menu's two entries after the standard ones; "Clear" is enabled
    // once the view shows a line.
    const auto clearEnabled = [](TEventLogView& view) {
        std::unique_ptr<QMenu> menu(view.makeContextMenu(QPoint(1, 1)));
        const QList<QAction*> actions = menu->actions();
        if (actions.size() < 3 || actions.at(actions.size() - 2)->text() != QStringLiteral("Clear") ||
            actions.last()->text() != QStringLiteral("Show logs folder") ||
            !actions.at(actions.size() - 3)->isSeparator())
            qFatal("the log view's menu lacks its entries");
        return actions.at(actions.size() - 2)->isEnabled();
    };
    QVERIFY(!clearEnabled(first));
    fLog->log(QStringLiteral("one"), TLogLevel::Information);
    QVERIFY(clearEnabled(first));
    {
        std::unique_ptr<QMenu> menu(first.makeContextMenu(QPoint(1, 1)));
        menu->findChild<QAction*>(QStringLiteral("actClearLog"))->trigger();
    }
    QVERIFY(first.toPlainText().isEmpty());
    QVERIFY(second.toPlainText().isEmpty());
    QVERIFY(fLog->entries().isEmpty());

    // Without a log only the view empties.
    TEventLogView alone;
    alone.appendEntry(QDateTime::currentDateTime(), TLogLevel::Information, QStringLiteral("local"));
    fLog->log(QStringLiteral("kept"), TLogLevel::Information);
    {
        std::unique_ptr<QMenu> menu(alone.makeContextMenu(QPoint(1, 1)));
        menu->findChild<QAction*>(QStringLiteral("actClearLog"))->trigger();
    }
    QVERIFY(alone.toPlainText().isEmpty());
    QCOMPARE(fLog->entries().size(), 1);
}

void TstEventLogView::workerThreadsKeepTheirOrder_data()
{
    QTest::addColumn<int>("perThread");
    QTest::newRow("fewer than the view keeps") << 300;
    QTest::newRow("more than the view keeps") << 1500;
}

void TstEventLogView::workerThreadsKeepTheirOrder()
{
    QFETCH(int, perThread);
    TEventLogView view;
    view.attach(fLog.get());
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back(QThread::create([this, t, perThread] {
            for (int i = 0; i < perThread; ++i)
                fLog->log(QStringLiteral("t%1 %2").arg(t).arg(i), TLogLevel::Information);
        }));
        threads.back()->start();
    }
    for (auto& thread : threads)
        QVERIFY(thread->wait(30000));
    const int shown = std::min(3 * perThread, int(TViewerLog::MaxEntries));
    QTRY_COMPARE(view.document()->blockCount(), shown);
    // The view shows the log's order (the order of the calls), and the
    // same newest entries the log keeps.
    QStringList expected;
    for (const TViewerLog::TEntry& entry : fLog->entries())
        expected.append(TViewerLog::formatLine(entry));
    QTRY_COMPARE(lines(view), expected);
    // Each thread's own lines in the order it logged them; the view keeps
    // the newest lines, so a thread shown at all is shown up to its last.
    int threadsShown = 0;
    for (int t = 0; t < 3; ++t) {
        int previous = -1;
        for (const QString& line : lines(view)) {
            const QString text = textOf(line);
            if (text.startsWith(QStringLiteral("t%1 ").arg(t))) {
                const int i = text.mid(3).toInt();
                QVERIFY(i > previous);
                previous = i;
            }
        }
        if (previous >= 0) {
            QCOMPARE(previous, perThread - 1);
            ++threadsShown;
        }
    }
    QVERIFY(threadsShown >= (3 * perThread <= TViewerLog::MaxEntries ? 3 : 1));
    // A line from the GUI thread comes after them, at once.
    fLog->log(QStringLiteral("last"), TLogLevel::Information);
    QCOMPARE(textOf(lines(view).last()), QStringLiteral("last"));
}

void TstEventLogView::viewGoesWhileWorkersLog()
{
    auto view = std::make_unique<TEventLogView>();
    view->attach(fLog.get());
    std::atomic<bool> stop{false};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back(QThread::create([this, &stop] {
            while (!stop.load())
                fLog->log(QStringLiteral("busy"), TLogLevel::Information);
        }));
        threads.back()->start();
    }
    QTRY_VERIFY(view->document()->blockCount() > 10);
    view.reset();
    QTest::qWait(20);
    stop = true;
    for (auto& thread : threads)
        QVERIFY(thread->wait(30000));
    QCoreApplication::processEvents();
    // A new view of the same log takes its entries in.
    TEventLogView again;
    again.attach(fLog.get());
    QCOMPARE(again.document()->blockCount(), int(fLog->entries().size()));
}

void TstEventLogView::logsFolder()
{
    TUrlCatcher catcher;
    // No log object: nothing opens.
    TEventLogView::showLogsFolder();
    QVERIFY(catcher.urls.isEmpty());
    // A log without a folder yet: nothing either.
    TViewerLog unbound;
    GlobalViewer::ViewerLog = &unbound;
    TEventLogView::showLogsFolder();
    QVERIFY(catcher.urls.isEmpty());

    GlobalViewer::ViewerLog = fLog.get();
    TEventLogView view;
    std::unique_ptr<QMenu> menu(view.makeContextMenu(QPoint(1, 1)));
    menu->findChild<QAction*>(QStringLiteral("actShowLogsFolder"))->trigger();
    QCOMPARE(catcher.urls.size(), 1);
    const QString folder = catcher.urls.first().toLocalFile();
    QCOMPARE(folder, fLog->logFolder());
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(folder.endsWith(TViewerLog::LogSubDir));
}

QTEST_MAIN(TstEventLogView)
#include "tst_eventlogview.moc"
