#pragma once

// What a remote-screen window holds for the files copied on its Host: the
// link that reads them (TViewerClipboardRemoteFiles) and the receiver that
// makes each list the Host sends pasteable here. The first holder of the
// process configures the receivers and registers the closing of every link
// as a step of the application's end.
//
// Threads: made, used and destroyed in the GUI thread.

#include "clipboardfilesstatus.h"

#include <QString>

#include <functional>
#include <memory>

class TClipboardFileList;
class TClipboardFilesReceiver;
class TViewerClipboardRemoteFiles;

class TViewerClipboardFiles
{
public:
    explicit TViewerClipboardFiles(const QString& connectionId);
    ~TViewerClipboardFiles();
    TViewerClipboardFiles(const TViewerClipboardFiles&) = delete;
    TViewerClipboardFiles& operator=(const TViewerClipboardFiles&) = delete;

    // One list from the Host.
    void apply(const TClipboardFileList& list);
    // Full control went off: the files being made pasteable are given up.
    void stopPending();
    // Where the window learns how the Host's files get on.
    void setStatusHandler(std::function<void(const TClipboardFilesStatus&)> handler);

    // The folder name below the user's cache folder that the holders give
    // the receivers.
    static QString appDirName();

private:
    std::shared_ptr<TViewerClipboardRemoteFiles> remote;
    std::unique_ptr<TClipboardFilesReceiver> receiver;
};
