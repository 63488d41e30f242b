#pragma once

#include "universallog.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <atomic>

// The viewer's event log: keeps the latest entries in memory for the
// event-log view, appends them to one text file per day when asked to,
// deletes day files older than 30 days, and receives Qt's own warnings and
// errors through a message handler.
class TViewerLog : public QObject, public TUniversalLog
{
    Q_OBJECT

public:
    struct TEntry
    {
        QDateTime time; // local time of the call
        TLogLevel level = TLogLevel::Information;
        QString text;   // trimmed, line breaks turned into blanks
    };

    static const QString LogSubDir;  // "EventLog"
    static const QString FilePrefix; // "viewer_"
    static const QString FileSuffix; // ".log"
    static constexpr qsizetype MaxEntries = 2000;
    static constexpr int KeepDays = 30;

    explicit TViewerLog(QObject* parent = nullptr);
    ~TViewerLog() override;

    // Binds the day files to configFolder/EventLog and deletes old ones.
    void init(const QString& configFolder);
    void applyOptions(bool enabled, bool logErrors, bool storeToDisk);
    // Callable from any thread.
    void log(QString text, TLogLevel level) override;
    QList<TEntry> entries() const;
    // Empties the in-memory list; the day files stay.
    void clear();
    // The folder of the day files, created when needed; empty before init.
    QString logFolder() const;

    // Makes the event log Qt's message handler, keeping the one it replaces.
    static void installMessageHandler();
    static void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    // "yyyy-MM-dd HH:mm:ss.zzz", " [warning]" or " [error]", a blank, the text.
    static QString formatLine(const TEntry& entry);
    // The day file's name for a date: viewer_yyyy-MM-dd.log.
    static QString dayFileName(const QDate& date);
    static QString cleanText(const QString& text);

Q_SIGNALS:
    void entryAdded(const QDateTime& time, TLogLevel level, const QString& text);
    void cleared();

private:
    void appendToFile(const TEntry& entry);
    static bool appendLine(const QByteArray& path, const QByteArray& line);
    // Creates fFolder for the owner only, and tightens it and the
    // configuration folder it lies in.
    bool makeFolder() const;
    void removeOldFiles();

    mutable QRecursiveMutex fMutex;
    QString fFolder;
    bool fEnabled = false;
    bool fLogErrors = true;
    bool fStoreToDisk = false;
    QList<TEntry> fEntries;
    // Encoded path of the day file last written, and its date.
    QByteArray fDayFilePath;
    QDate fDayFileDate;

    static std::atomic<TViewerLog*> fInstance;
    static std::atomic<QtMessageHandler> fPreviousHandler;
};

namespace GlobalViewer {
// The single event log, created at start-up and never deleted.
extern TViewerLog* ViewerLog;
} // namespace GlobalViewer
