#pragma once

// Makes the files copied on a Host pasteable here: each list the Host sends
// becomes a placeholder set (clipboardplaceholders.h) read through the
// window's remote-file source; the set of the previous list is retired; once
// the set is complete its top-level placeholders go on the local clipboard
// as file URLs, unless the person copied something else meanwhile. The
// receiver takes its links off the clipboard again when the Host's
// clipboard no longer holds files, when a set fails and when the receiver
// goes; it starts the placeholder service on first use and shuts it down
// when the application quits.
//
// Publication tickets order the receivers of all windows: a set of an older
// list never replaces the links of a newer one.
//
// A set still being made that can no longer be published is given up at
// once, so that its fill stops and its files go: when a newer list comes,
// when the clipboard here changes to something else (a copy here, or the
// links of a newer list of another window), and on stopPending (full
// control switched off) or the receiver's end.
//
// The status handler learns how the current set gets on (preparing,
// receiving so many bytes of so many, idle again) and why a set was
// refused.
//
// Threads: apply, stopPending, setStatusHandler, the destructor, configure
// and addShutdownStep belong to the GUI thread; setReady is called from a
// set's builder thread and only queues to the GUI thread, where the status
// handler is called too. Log lines begin with "Clipboard files:".

#include "clipboardfiles.h"
#include "clipboardfilesstatus.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>

class IClipboardRemoteFiles;

class TClipboardFilesReceiver
{
public:
    struct TState
    {
        QMutex lock;
        quint64 setId = 0;
        QByteArray lastList;
        QString publishedRoot;
        bool closed = false;
        quint64 ticket = 0;
        quint64 stampSetId = 0;
        QString stamp;
        // The set `setId` is still being made (neither published nor
        // refused).
        bool pending = false;
        // GUI thread only.
        std::function<void(const TClipboardFilesStatus&)> statusHandler;
    };

    // Stores the folder name below the user's cache folder and where log
    // lines go (empty: Qt messages); with a folder name, also removes what
    // earlier runs left there.
    static void configure(const QString& appDirName, std::function<void(const QString&)> log);
    // A step run when the application quits, after the placeholders went.
    static void addShutdownStep(std::function<void()> step);
    // The cache location, the folder name and "clipboard".
    static QString placeholdersBase(const QString& appDirName);

    explicit TClipboardFilesReceiver(const std::shared_ptr<IClipboardRemoteFiles>& remote);
    ~TClipboardFilesReceiver();
    TClipboardFilesReceiver(const TClipboardFilesReceiver&) = delete;
    TClipboardFilesReceiver& operator=(const TClipboardFilesReceiver&) = delete;

    // One list from the Host (a truncated list counts as empty).
    void apply(const TClipboardFileList& list);
    // Gives up the set being made, if any (full control went off): its fill
    // stops, its files go and nothing is published; the log line says why.
    void stopPending(const QString& why);
    // Where the status of this receiver's sets goes (GUI thread).
    void setStatusHandler(std::function<void(const TClipboardFilesStatus&)> handler);

    // A set is complete (paths of its top-level entries) or failed (no
    // paths): queues its publication to the GUI thread.
    static void setReady(const std::shared_ptr<TState>& state, quint64 setId, const QList<QString>& paths);

private:
    static bool ensureBackend(QString& error);
    static void publish(const std::shared_ptr<TState>& state, quint64 setId, const QList<QString>& paths);
    static void quitHandler();
    // The clipboard here changed: every set still being made that may no
    // longer be published is given up.
    static void clipboardChanged();
    // Gives up the state's set being made when it is still `setId`; the
    // line is logged when it was.
    static bool givePendingUp(const std::shared_ptr<TState>& state, quint64 setId, const QString& line);
    // Calls the state's status handler in the GUI thread, later, when the
    // state is still open and (unless setId is 0) its set is still setId.
    static void queueStatus(const std::shared_ptr<TState>& state, quint64 setId, const TClipboardFilesStatus& status);

    const std::shared_ptr<IClipboardRemoteFiles> remote;
    const std::shared_ptr<TState> state;
};
