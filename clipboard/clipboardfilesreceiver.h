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
// Threads: apply, the destructor, configure and addShutdownStep belong to
// the GUI thread; setReady is called from a set's builder thread and only
// queues to the GUI thread. Log lines begin with "Clipboard files:".

#include "clipboardfiles.h"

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

    // A set is complete (paths of its top-level entries) or failed (no
    // paths): queues its publication to the GUI thread.
    static void setReady(const std::shared_ptr<TState>& state, quint64 setId, const QList<QString>& paths);

private:
    static bool ensureBackend();
    static void publish(const std::shared_ptr<TState>& state, quint64 setId, const QList<QString>& paths);
    static void quitHandler();

    const std::shared_ptr<IClipboardRemoteFiles> remote;
    const std::shared_ptr<TState> state;
};
