#include "eventlogview.h"

#include "core/viewerlog.h"

#include <QContextMenuEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QUrl>

#include <deque>
#include <utility>

// What arrived from the log and is not shown yet. The view pointer is
// cleared by the view's destructor under the mutex, so a worker that is
// still delivering an entry never posts to a view that is gone.
struct TEventLogView::TPending
{
    QMutex mutex;
    TEventLogView* view = nullptr;
    std::deque<TViewerLog::TEntry> entries;
    bool clearFirst = false;
    bool flushPosted = false;

    // Any thread. On the view's thread the view comes back, for the caller
    // to show the list at once; elsewhere one queued flush is posted per
    // batch and null comes back.
    TEventLogView* add(TViewerLog::TEntry entry)
    {
        QMutexLocker locker(&mutex);
        entries.push_back(std::move(entry));
        if (qsizetype(entries.size()) > TViewerLog::MaxEntries)
            entries.pop_front();
        return wake();
    }
    TEventLogView* clear()
    {
        QMutexLocker locker(&mutex);
        entries.clear();
        clearFirst = true;
        return wake();
    }

private:
    // Under the mutex.
    TEventLogView* wake()
    {
        if (!view)
            return nullptr;
        if (QThread::currentThread() == view->thread())
            return view;
        if (!flushPosted) {
            flushPosted = true;
            QMetaObject::invokeMethod(view, "flushPending", Qt::QueuedConnection);
        }
        return nullptr;
    }
};

TEventLogView::TEventLogView(QWidget* parent) : QPlainTextEdit(parent), fPending(std::make_shared<TPending>())
{
    fPending->view = this;
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // One entry per block, and no more blocks than the log keeps entries:
    // the document drops the oldest line itself.
    setMaximumBlockCount(int(TViewerLog::MaxEntries));
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { fFollowTail = value >= verticalScrollBar()->maximum(); });
}

TEventLogView::~TEventLogView()
{
    for (const QMetaObject::Connection& connection : std::as_const(fConnections))
        disconnect(connection);
    QMutexLocker locker(&fPending->mutex);
    fPending->view = nullptr;
}

void TEventLogView::attach(TViewerLog* log)
{
    for (const QMetaObject::Connection& connection : std::as_const(fConnections))
        disconnect(connection);
    fConnections.clear();
    {
        // What the previous log sent and was not shown yet goes with it.
        QMutexLocker locker(&fPending->mutex);
        fPending->entries.clear();
        fPending->clearFirst = false;
    }
    fLog = log;
    if (!log) {
        clear();
        return;
    }
    // Called on the thread that logs, while the log holds its lock: the
    // list keeps the log's order. Connected before the reload: an entry
    // that another thread adds in between may show twice, but none is
    // missed.
    const std::shared_ptr<TPending> pending = fPending;
    fConnections.append(connect(
        log, &TViewerLog::entryAdded, log,
        [pending](const QDateTime& time, TLogLevel level, const QString& text) {
            if (TEventLogView* view = pending->add(TViewerLog::TEntry{time, level, text}))
                view->flushPending();
        },
        Qt::DirectConnection));
    fConnections.append(connect(
        log, &TViewerLog::cleared, log,
        [pending] {
            if (TEventLogView* view = pending->clear())
                view->flushPending();
        },
        Qt::DirectConnection));
    reload();
}

void TEventLogView::flushPending()
{
    std::deque<TViewerLog::TEntry> entries;
    bool clearFirst = false;
    {
        QMutexLocker locker(&fPending->mutex);
        entries.swap(fPending->entries);
        clearFirst = std::exchange(fPending->clearFirst, false);
        fPending->flushPosted = false;
    }
    if (clearFirst)
        clear();
    if (entries.empty())
        return;
    // One edit for the whole batch: the document is laid out once.
    QTextCursor batch(document());
    batch.beginEditBlock();
    for (const TViewerLog::TEntry& entry : entries)
        appendEntry(entry.time, entry.level, entry.text);
    batch.endEditBlock();
    if (fFollowTail)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TEventLogView::reload()
{
    {
        // The log's copy below holds what waits here.
        QMutexLocker locker(&fPending->mutex);
        fPending->entries.clear();
        fPending->clearFirst = false;
    }
    clear();
    if (!fLog)
        return;
    const QList<TViewerLog::TEntry> entries = fLog->entries();
    for (const TViewerLog::TEntry& entry : entries)
        appendEntry(entry.time, entry.level, entry.text);
}

QColor TEventLogView::levelColor(TLogLevel level, const QPalette& palette)
{
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    if (level >= TLogLevel::Error)
        return dark ? QColor(255, 107, 107) : QColor(192, 0, 0);
    if (level == TLogLevel::Warning)
        return dark ? QColor(255, 176, 77) : QColor(178, 95, 0);
    return palette.color(QPalette::Text);
}

void TEventLogView::appendEntry(const QDateTime& time, TLogLevel level, const QString& text)
{
    QTextCharFormat format;
    format.setForeground(levelColor(level, palette()));
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // An empty view has one empty block: the first line goes into it.
    const bool empty = document()->blockCount() == 1 && document()->firstBlock().text().isEmpty();
    if (!empty)
        cursor.insertBlock();
    cursor.insertText(TViewerLog::formatLine(TViewerLog::TEntry{time, level, text}), format);
    if (fFollowTail)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TEventLogView::showLogsFolder()
{
    TViewerLog* log = GlobalViewer::ViewerLog;
    if (!log)
        return;
    const QString folder = log->logFolder();
    if (!folder.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

QMenu* TEventLogView::makeContextMenu(const QPoint& position)
{
    QMenu* menu = createStandardContextMenu(position);
    menu->addSeparator();
    QAction* clearAction = menu->addAction(tr("Clear"));
    clearAction->setObjectName(QStringLiteral("actClearLog"));
    const QTextDocument* doc = document();
    clearAction->setEnabled(doc->blockCount() > 1 || !doc->firstBlock().text().isEmpty());
    connect(clearAction, &QAction::triggered, this, &TEventLogView::clearLog);
    QAction* folderAction = menu->addAction(tr("Show logs folder"));
    folderAction->setObjectName(QStringLiteral("actShowLogsFolder"));
    connect(folderAction, &QAction::triggered, this, [] { showLogsFolder(); });
    return menu;
}

void TEventLogView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = makeContextMenu(event->pos());
    menu->exec(event->globalPos());
    delete menu;
}

void TEventLogView::showEvent(QShowEvent* event)
{
    QPlainTextEdit::showEvent(event);
    if (fFollowTail)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TEventLogView::clearLog()
{
    if (fLog)
        fLog->clear();
    else
        clear();
}
