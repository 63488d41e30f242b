#pragma once

#include "core/viewerlog.h"

#include <QPlainTextEdit>
#include <QPointer>


// The connection log of the main window: the event log's entries, one line
// each, as the day files write them. It follows the log while attached: new
// entries are appended (queued when they come from a worker thread) and a
// cleared log clears the view.
class TEventLogView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TEventLogView(QWidget* parent = nullptr);

    // Follows the log, after reloading every entry it holds; null detaches
    // and empties the view.
    void attach(TViewerLog* log);
    TViewerLog* log() const { return fLog; }

public slots:
    void appendEntry(const QDateTime& time, int level, const QString& text);

private:
    QPointer<TViewerLog> fLog;
};
