/*
 * Ties the remote file source of one connection to the receiver that uses it, and keeps weak
 * references to the sources of the process so that those still alive can be closed at its end. The
 * constructor makes the source, lists it and builds the receiver on it; the destructor takes them
 * down in reverse. The other calls pass to the receiver.
 */
#include "viewerclipboardfiles.h"

#include "clipboardfilesreceiver.h"
#include "clipboardremotefiles.h"

#include "core/globalconst.h"

#include <QMutex>

#include <vector>

namespace {

QMutex gSourcesLock;
// Every link made in the process; expired ones are pruned as links come.
std::vector<std::weak_ptr<TViewerClipboardRemoteFiles>> gSources;
// GUI thread only.
bool gConfigured = false;

// Run when the application quits: no link waits for its Host any more.
void closeAllSources()
{
    // Strong references are collected under the lock and closed after it is released, since each
    // close may block for seconds.
    std::vector<std::shared_ptr<TViewerClipboardRemoteFiles>> alive;
    {
        QMutexLocker lock(&gSourcesLock);
        for (const auto& weak : gSources)
            if (auto source = weak.lock())
                alive.push_back(std::move(source));
        gSources.clear();
    }
    for (const auto& source : alive)
        source->close();
}

void configureReceiver()
{
    TClipboardFilesReceiver::configure(TViewerClipboardFiles::appDirName(), {});
    TClipboardFilesReceiver::addShutdownStep(&closeAllSources);
}

} // namespace

QString TViewerClipboardFiles::appDirName()
{
    return GlobalConst::VerAbbr.toLower() + QStringLiteral("-viewer");
}

TViewerClipboardFiles::TViewerClipboardFiles(const QString& connectionId)
{
    // Must run before the first receiver is made.
    if (!gConfigured) {
        gConfigured = true;
        configureReceiver();
    }
    remote = std::make_shared<TViewerClipboardRemoteFiles>(connectionId);
    {
        QMutexLocker lock(&gSourcesLock);
        std::vector<std::weak_ptr<TViewerClipboardRemoteFiles>> kept;
        for (const auto& weak : gSources)
            if (!weak.expired())
                kept.push_back(weak);
        kept.push_back(remote);
        gSources.swap(kept);
    }
    receiver = std::make_unique<TClipboardFilesReceiver>(remote);
}

TViewerClipboardFiles::~TViewerClipboardFiles()
{
    // The receiver goes before the source it works with. The explicit close ends the source even
    // if someone else still shares it.
    receiver.reset();
    remote->close();
    remote.reset();
}

void TViewerClipboardFiles::apply(const TClipboardFileList& list)
{
    receiver->apply(list);
}

void TViewerClipboardFiles::stopPending()
{
    receiver->stopPending(QStringLiteral("full control is off"));
}

void TViewerClipboardFiles::setStatusHandler(std::function<void(const TClipboardFilesStatus&)> handler)
{
    receiver->setStatusHandler(std::move(handler));
}
