#include "eventlogview.h"

#include "core/viewerlog.h"

TEventLogView::TEventLogView(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // The view keeps no more lines than the log keeps entries.
    setMaximumBlockCount(int(TViewerLog::MaxEntries));
}

void TEventLogView::attach(TViewerLog* log)
{
    if (fLog)
        disconnect(fLog, nullptr, this, nullptr);
    fLog = log;
    clear();
    if (!log)
        return;
    // Connected before the reload: an entry that another thread adds in
    // between may show twice, but none is missed.
    connect(log, &TViewerLog::entryAdded, this, &TEventLogView::appendEntry);
    connect(log, &TViewerLog::cleared, this, &QPlainTextEdit::clear);
    QStringList lines;
    const QList<TViewerLog::TEntry> entries = log->entries();
    lines.reserve(entries.size());
    for (const TViewerLog::TEntry& entry : entries)
        lines.append(TViewerLog::formatLine(entry));
    if (!lines.isEmpty())
        setPlainText(lines.join(QLatin1Char('\n')));
}

void TEventLogView::appendEntry(const QDateTime& time, int level, const QString& text)
{
    appendPlainText(TViewerLog::formatLine(TViewerLog::TEntry{time, level, text}));
}
