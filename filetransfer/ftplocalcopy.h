#pragma once

// Copies files and folders from other programs (a drop onto the file
// manager's local pane) into a local folder, on a thread of its own: a large
// drop must not hold up the GUI thread, and with it every session window.
// What the local listing leaves out is left out here too: named pipes,
// sockets, devices and broken links (opening a pipe would wait for ever).
// Links to folders are copied as links, never followed; links to files are
// copied as the files they lead to. Each file is written beside its target
// and takes its place once complete, so an existing file is replaced
// without a question, and a copy that is stopped or fails leaves it as it
// was. An item whose target is the item itself, or lies inside it (a folder
// dropped into itself, "/"), is refused.
//
// Threads: the owner (the GUI thread) constructs, starts, stops, reads the
// progress and drains the log; run() is the copy. The progress is written
// under its mutex, the log under its own; the flags are atomic. The owner
// learns of the end through QThread::finished.

#include "ftptaskviewer.h"

#include "core/universallog.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>
#include <utility>

class TFtpLocalCopy : public QThread
{
    Q_OBJECT

public:
    // Bytes read and written at a time: a stop is seen after at most this.
    static constexpr qint64 ChunkBytes = 1024 * 1024;

    // Each source goes into `targetFolder` under its own name.
    TFtpLocalCopy(const QStringList& sources, const QString& targetFolder);
    // Stops the copy and waits for it.
    ~TFtpLocalCopy() override;

    // Asks the copy to stop and waits for its thread; a file being written
    // is left out.
    void stop();
    // Takes every log entry not taken yet (text and level: Warning an item
    // left out, Error an item that failed).
    QList<std::pair<QString, TLogLevel>> drainLog();
    int errorCount() const { return fErrors; }
    bool stopped() const { return fStop; }

    // The path made plain for the comparisons below: absolute, without "."
    // and ".." parts, repeated or trailing separators.
    static QString plainPath(const QString& path);
    // The target is the source, or lies inside the source folder (paths
    // compared with the links of their folders resolved; a link itself is
    // not followed). Everything lies inside "/".
    static bool isSameOrInside(const QString& source, const QString& target);
    // An item the local listing shows, so one that is copied: a folder, a
    // link to a folder, or something that is (or leads to) a regular file.
    static bool isCopied(const QString& path);
    // Copies at once, on the calling thread, without progress or log; true
    // when everything was copied.
    static bool copyTree(const QString& source, const QString& target);

    const std::unique_ptr<TMyFtpProgress> progress;

protected:
    void run() override;

private:
    class TRun;
    void log(const QString& text, TLogLevel level);

    const QStringList fSources;
    const QString fTarget;
    std::atomic<bool> fStop{false};
    std::atomic<int> fErrors{0};
    QMutex fLogMutex;
    QList<std::pair<QString, TLogLevel>> fLog;
};
