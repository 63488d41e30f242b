#pragma once

#include "core/viewerlog.h"

#include <QColor>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>

#include <memory>

class QContextMenuEvent;
class QPalette;
class QShowEvent;

// The connection log of the main window: the event log's entries, one line
// each as the day files write them, coloured by level. While attached it
// follows the log: new entries are appended and a cleared log clears every
// view. It keeps the newest line in sight while the person has not scrolled
// away from the end, and holds no more lines than the log keeps entries.
//
// Threads. The log may be written from any thread. An entry logged on the
// GUI thread is shown at once; entries from other threads wait in a list of
// their own (in the log's order, at most MaxEntries: older ones would leave
// the view anyway) and are shown together by one queued call, so that a
// flood of entries from workers costs the GUI thread one short pass per
// batch instead of one event per entry. Everything else is GUI thread only.
class TEventLogView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TEventLogView(QWidget* parent = nullptr);
    ~TEventLogView() override;

    // Follows the log, after reloading every entry it holds; null detaches
    // and empties the view.
    void attach(TViewerLog* log);
    TViewerLog* log() const { return fLog; }
    // Empties the view and appends every entry of the attached log again
    // (in the current colours).
    void reload();
    // Whether new lines scroll the view to the end: the scroll bar stood at
    // its end when it last moved.
    bool followsTail() const { return fFollowTail; }

    // The colour of a line of the level: errors and warnings have their own,
    // information the palette's text colour; a palette whose base is darker
    // than lightness 128 counts as dark.
    static QColor levelColor(TLogLevel level, const QPalette& palette);

    // Opens the event log's folder (GlobalViewer::ViewerLog) through the
    // desktop services; nothing without a log or before it has a folder.
    static void showLogsFolder();

    // The context menu: the standard entries, then "Clear" and "Show logs
    // folder". The caller runs and deletes it.
    QMenu* makeContextMenu(const QPoint& position);

public slots:
    void appendEntry(const QDateTime& time, TLogLevel level, const QString& text);
    // Shows the entries that arrived from other threads (and a clear that
    // came before them).
    void flushPending();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // "Clear": empties the log, so that every view of it empties; without a
    // log only this view.
    void clearLog();

    struct TPending;

    QPointer<TViewerLog> fLog;
    // Shared with the connections to the log, which may run on a worker
    // thread while this view is destroyed.
    std::shared_ptr<TPending> fPending;
    QList<QMetaObject::Connection> fConnections;
    bool fFollowTail = true;
};
