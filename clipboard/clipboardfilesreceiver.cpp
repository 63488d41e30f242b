/*
 * Turns each file list from the other side into a set of placeholders and, once the set is
 * complete, into links on the local clipboard. A list applied in the GUI thread registers a set;
 * the builder's callbacks are queued back to that thread, where late steps compare their set
 * number with the current one, so results of a replaced set fall away. The per-receiver state is
 * shared with those queued steps and may outlive the receiver, and its closed flag tells them that
 * the receiver has gone. Tickets and clipboard stamps decide whether a finished set may still go
 * on the clipboard.
 */
#include "clipboardfilesreceiver.h"

#include "clipboardaccess.h"
#include "clipboardplaceholders.h"
#include "clipboardremotefiles.h"

#include "core/universallog.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QMetaObject>
#include <QStandardPaths>
#include <QtDebug>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

// Guards the settings, the shutdown steps, the failure and the quit flags. It is released before
// the log function or a shutdown step runs, so those may call back in here without a deadlock.
QMutex gLock;
QString gAppDirName;
std::function<void(const QString&)> gLog;
std::vector<std::function<void()>> gShutdownSteps;
// Stays set once a start has failed: later lists are refused with gFailure instead of a new
// attempt.
bool gFailed = false;
QString gFailure;
bool gQuitting = false;
bool gQuitHooked = false;
// Touched only by ensureBackend, which apply calls in the GUI thread, so it goes without a lock.
bool gClipboardHooked = false;

// Every receiver's state, for the watch over the clipboard; expired ones are
// pruned as receivers come.
QMutex gStatesLock;
// Weak, so that the watch does not keep the state of a receiver that has gone alive.
std::vector<std::weak_ptr<TClipboardFilesReceiver::TState>> gStates;

const QString gLocalCopyLine = QStringLiteral(
    "Clipboard files: the local clipboard changed while the files of the other side were being prepared, they are "
    "not put into it");

// Shared by all receivers. The first ticket drawn is 1, which is above the initial
// gPublishedTicket of 0.
std::atomic<quint64> gNextTicket{0};
// GUI thread only.
quint64 gPublishedTicket = 0;

void logLine(const QString& text, TLogLevel level)
{
    std::function<void(const QString&)> log;
    {
        QMutexLocker lock(&gLock);
        log = gLog;
    }
    if (log)
        log(text);
    else if (level > TLogLevel::Information)
        qWarning().noquote() << text;
    else
        qInfo().noquote() << text;
}

// Runs `step` in the GUI thread later, or at once without an application.
void queueToGui(std::function<void()> step)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        // The step runs in the caller's thread here and may take the state's lock, so callers must
        // have released that lock before they queue.
        step();
        return;
    }
    QMetaObject::invokeMethod(app, std::move(step), Qt::QueuedConnection);
}

} // namespace

QString TClipboardFilesReceiver::placeholdersBase(const QString& appDirName)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QLatin1Char('/') + appDirName +
           QStringLiteral("/clipboard");
}

void TClipboardFilesReceiver::configure(const QString& appDirName, std::function<void(const QString&)> log)
{
    {
        QMutexLocker lock(&gLock);
        gAppDirName = appDirName;
        gLog = std::move(log);
    }
    // Without a name the base would not be this program's own folder, so nothing is cleaned up
    // there; ensureBackend later refuses with "not configured".
    if (!appDirName.isEmpty())
        TClipboardPlaceholders::cleanupStale(placeholdersBase(appDirName));
}

void TClipboardFilesReceiver::addShutdownStep(std::function<void()> step)
{
    QMutexLocker lock(&gLock);
    // Steps run in the order they were added; one added after quitHandler has taken its copy does
    // not run.
    gShutdownSteps.push_back(std::move(step));
}

TClipboardFilesReceiver::TClipboardFilesReceiver(const std::shared_ptr<IClipboardRemoteFiles>& remote)
    : remote(remote), state(std::make_shared<TState>())
{
    QMutexLocker lock(&gStatesLock);
    std::erase_if(gStates, [](const std::weak_ptr<TState>& weak) { return weak.expired(); });
    gStates.push_back(state);
}

// The state is closed first, so that a queued publish, status or stamp finds the closed flag or
// set number 0 and does nothing. The step that clears the links holds just the root, as the
// receiver is gone when it runs.
TClipboardFilesReceiver::~TClipboardFilesReceiver()
{
    QString root;
    {
        QMutexLocker lock(&state->lock);
        state->closed = true;
        state->setId = 0;
        root.swap(state->publishedRoot);
    }
    TClipboardPlaceholders::instance().removeSource(remote.get());
    if (!root.isEmpty())
        queueToGui([root] { TClipboardFileList::clearClipboardLinks(root); });
}

// Starts the placeholder service and hooks up the quit and clipboard signals. apply calls it with
// the state's lock held, so nothing in here may take that lock. A failure is remembered, which is
// why the warning is logged once and each later list gets the same reason.
bool TClipboardFilesReceiver::ensureBackend(QString& error)
{
    QString folder;
    {
        QMutexLocker lock(&gLock);
        if (gFailed || gQuitting) {
            error = gFailure;
            return false;
        }
        folder = gAppDirName;
    }
    const QString warning = QStringLiteral("Clipboard files: files copied on the other side cannot be pasted here - %1");
    const auto fail = [&](const QString& why) {
        {
            QMutexLocker lock(&gLock);
            gFailed = true;
            gFailure = why;
        }
        logLine(warning.arg(why), TLogLevel::Warning);
        error = why;
        return false;
    };
    if (folder.isEmpty())
        return fail(QStringLiteral("not configured"));
    TClipboardPlaceholders& placeholders = TClipboardPlaceholders::instance();
    placeholders.setLogProc([](const QString& line) { logLine(line, TLogLevel::Information); });
    QString startError;
    if (!placeholders.start(placeholdersBase(folder), startError))
        return fail(startError);
    const QString root = placeholders.root();
    TClipboardFileList::addIgnoredRoot(root);
    bool hook = false;
    {
        // Tested and set in one locked step, so that quitHandler is connected once; a second
        // connection would run the shutdown steps twice.
        QMutexLocker lock(&gLock);
        hook = !gQuitHooked;
        gQuitHooked = true;
    }
    if (hook && QCoreApplication::instance())
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &quitHandler);
    // A set that may no longer be published stops as soon as the clipboard
    // says so.
    QClipboard* clipboard = ClipboardAccess::appClipboard();
    // One connection serves all receivers, since clipboardChanged walks through gStates itself.
    if (clipboard && !gClipboardHooked) {
        gClipboardHooked = true;
        QObject::connect(clipboard, &QClipboard::dataChanged, QCoreApplication::instance(), &clipboardChanged);
    }
    logLine(QStringLiteral("Clipboard files: %1 %2").arg(QStringLiteral("placeholders are kept in"), root),
            TLogLevel::Information);
    return true;
}

// Replaces the current set by one made from the list. The old set is retired only after the new
// one has been accepted; an empty, truncated or refused list takes the lower part instead, which
// drops the current set, reports the status and clears published links.
void TClipboardFilesReceiver::apply(const TClipboardFileList& list)
{
    if (list.truncated)
        logLine(QStringLiteral("Clipboard files: the list from the other side is cut off (too many entries), ignored"),
                TLogLevel::Warning);
    TClipboardPlaceholders& placeholders = TClipboardPlaceholders::instance();
    QMutexLocker lock(&state->lock);
    if (state->closed)
        return;
    const quint64 oldSet = state->setId;
    quint64 newSet = 0;
    TClipboardFilesStatus status;
    if (!list.truncated && !list.entries.isEmpty()) {
        const QByteArray text = list.serialize();
        // The same list again, while its set is still being made, changes nothing. publish clears
        // lastList, so an identical list that comes after that builds a new set.
        if (!text.isEmpty() && oldSet != 0 && text == state->lastList)
            return;
        QString failure;
        if (placeholders.isStarted() || ensureBackend(failure)) {
            const std::shared_ptr<TState> shared = state;
            // The callbacks hold the state and not the receiver, as they may fire after it has
            // gone. Both just post to the GUI thread, which is busy here until the new number is
            // stored, so even an early callback finds setId up to date.
            newSet = placeholders.addSet(
                remote, list.entries,
                [shared](quint64 id, const QList<QString>& paths) { setReady(shared, id, paths); },
                [shared](quint64 id, const TClipboardFilesStatus& progress) { queueStatus(shared, id, progress); });
        } else {
            // newSet stays 0 on this path, so the lower part sends this status on.
            status.state = TClipboardFilesStatus::Refused;
            status.reason = TClipboardFilesStatus::ServiceFailed;
            status.detail = failure;
        }
        if (newSet != 0) {
            state->lastList = text;
            if (oldSet != 0)
                placeholders.retireSet(oldSet);
            state->setId = newSet;
            state->pending = true;
            // Drawn when the list arrives, not when its set is complete. If window A draws 5 and
            // window B draws 6 and B publishes first, A's set finds 5 < 6 at its end and stays off
            // the clipboard.
            state->ticket = ++gNextTicket;
            lock.unlock();
            status.state = TClipboardFilesStatus::Preparing;
            queueStatus(state, newSet, status);
            // Notes what the clipboard looked like around the arrival of the list. stampSetId ties
            // the stamp to its set, so that publish does not judge a set by the stamp of an
            // earlier one; if another list came before this step ran, nothing is stored.
            queueToGui([shared = state, newSet] {
                const QString stamp = TClipboardFileList::clipboardStamp();
                QMutexLocker stampLock(&shared->lock);
                if (shared->setId == newSet) {
                    shared->stamp = stamp;
                    shared->stampSetId = newSet;
                }
            });
            return;
        }
    }
    state->lastList.clear();
    if (oldSet != 0)
        placeholders.retireSet(oldSet);
    // With number 0, late callbacks of the old set no longer match and are dropped.
    state->setId = 0;
    state->pending = false;
    lock.unlock();
    queueStatus(state, 0, status);
    queueToGui([shared = state] {
        QString root;
        {
            QMutexLocker clearLock(&shared->lock);
            // A newer list may have started a set before this step runs; then the root is kept and
            // the links stay for now.
            if (shared->setId == 0)
                root.swap(shared->publishedRoot);
        }
        if (!root.isEmpty())
            TClipboardFileList::clearClipboardLinks(root);
    });
}

void TClipboardFilesReceiver::setReady(const std::shared_ptr<TState>& state, quint64 setId, const QList<QString>& paths)
{
    QCoreApplication* app = QCoreApplication::instance();
    // Unlike queueToGui, nothing is run at once here: publish touches the clipboard and
    // gPublishedTicket, which belong to the GUI thread.
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app, [state, setId, paths] { publish(state, setId, paths); }, Qt::QueuedConnection);
}

// Decides what becomes of a finished set: its links go on the clipboard, or are held back because
// something newer is there, or, without paths, the set counts as failed. The clipboard is asked
// without the state's lock.
void TClipboardFilesReceiver::publish(const std::shared_ptr<TState>& state, quint64 setId, const QList<QString>& paths)
{
    quint64 ticket = 0;
    QString stamp;
    bool noStamp = false;
    {
        QMutexLocker lock(&state->lock);
        if (state->closed || state->setId != setId)
            return;
        ticket = state->ticket;
        stamp = state->stamp;
        noStamp = state->stampSetId != setId;
    }
    bool allowed = false;
    if (!paths.isEmpty()) {
        // A lower ticket means that links of a newer list are already out, perhaps those of
        // another window. Without a stamp of this set there is nothing to compare, and publication
        // is allowed.
        if (ticket < gPublishedTicket)
            allowed = false;
        else if (noStamp)
            allowed = true;
        else
            allowed = TClipboardFileList::mayPublishLinks(stamp);
    }
    // The lock was open while the clipboard was asked, so the checks are repeated before the state
    // changes.
    QMutexLocker lock(&state->lock);
    if (state->closed || state->setId != setId)
        return;
    state->lastList.clear();
    state->pending = false;
    if (!paths.isEmpty() && allowed) {
        state->publishedRoot = TClipboardPlaceholders::instance().setPath(setId);
        lock.unlock();
        queueStatus(state, setId, TClipboardFilesStatus());
        // Stored before the clipboard is changed, with the state's lock released: if dataChanged
        // fires from within setClipboardLinks, clipboardChanged can take the lock, finds this set
        // no longer pending and measures older sets by the new ticket.
        gPublishedTicket = ticket;
        TClipboardFileList::setClipboardLinks(paths);
        return;
    }
    // Complete but held back: setId is kept, so that the next list still retires this set.
    if (!paths.isEmpty()) {
        lock.unlock();
        queueStatus(state, setId, TClipboardFilesStatus());
        logLine(gLocalCopyLine, TLogLevel::Information);
        return;
    }
    // A set that failed has told why (refused) before it ended.
    state->setId = 0;
    QString root;
    // The root may belong to the set before this one, whose links are still out; they go as well.
    root.swap(state->publishedRoot);
    lock.unlock();
    if (!root.isEmpty())
        TClipboardFileList::clearClipboardLinks(root);
}

// Leaves a published set alone, as that is no longer pending. The number is compared again in
// givePendingUp, so a set that changed in between is not hit.
void TClipboardFilesReceiver::stopPending(const QString& why)
{
    quint64 setId = 0;
    {
        QMutexLocker lock(&state->lock);
        if (!state->pending)
            return;
        setId = state->setId;
    }
    givePendingUp(state, setId,
                  QStringLiteral("Clipboard files: the files of the other side are not put into the clipboard - %1")
                      .arg(why));
}

void TClipboardFilesReceiver::setStatusHandler(std::function<void(const TClipboardFilesStatus&)> handler)
{
    QMutexLocker lock(&state->lock);
    state->statusHandler = std::move(handler);
}

bool TClipboardFilesReceiver::givePendingUp(const std::shared_ptr<TState>& state, quint64 setId, const QString& line)
{
    {
        QMutexLocker lock(&state->lock);
        if (state->closed || !state->pending || state->setId != setId || setId == 0)
            return false;
        state->pending = false;
        state->lastList.clear();
        state->setId = 0;
        // Not published yet: removed at once, its fill stopped.
        TClipboardPlaceholders::instance().retireSet(setId);
    }
    logLine(line, TLogLevel::Information);
    // Sent with number 0, because setId has just been cleared and the old number would make
    // queueStatus drop the idle status.
    queueStatus(state, 0, TClipboardFilesStatus());
    return true;
}

void TClipboardFilesReceiver::clipboardChanged()
{
    // Strong references are collected first, so that gStatesLock is free again before any state's
    // lock is taken or a line is logged.
    std::vector<std::shared_ptr<TState>> states;
    {
        QMutexLocker lock(&gStatesLock);
        for (const auto& weak : gStates)
            if (auto shared = weak.lock())
                states.push_back(std::move(shared));
    }
    for (const std::shared_ptr<TState>& state : states) {
        quint64 setId = 0;
        quint64 ticket = 0;
        QString stamp;
        bool noStamp = false;
        {
            QMutexLocker lock(&state->lock);
            // A published set is left as it is when the clipboard moves on.
            if (state->closed || !state->pending)
                continue;
            setId = state->setId;
            ticket = state->ticket;
            stamp = state->stamp;
            noStamp = state->stampSetId != setId;
        }
        // As publish decides once the set is complete.
        const bool mayPublish = ticket >= gPublishedTicket && (noStamp || TClipboardFileList::mayPublishLinks(stamp));
        if (!mayPublish)
            givePendingUp(state, setId, gLocalCopyLine);
    }
}

void TClipboardFilesReceiver::queueStatus(const std::shared_ptr<TState>& state, quint64 setId,
                                          const TClipboardFilesStatus& status)
{
    queueToGui([state, setId, status] {
        std::function<void(const TClipboardFilesStatus&)> handler;
        {
            QMutexLocker lock(&state->lock);
            // Tested when the step runs, so progress of a set replaced meanwhile is dropped.
            // Number 0 passes for any open state and carries reports that belong to no current
            // set.
            if (state->closed || (setId != 0 && state->setId != setId))
                return;
            // Copied and called without the lock, so that the handler may call stopPending or
            // setStatusHandler.
            handler = state->statusHandler;
        }
        if (handler)
            handler(status);
    });
}

// gQuitting goes up first, so that ensureBackend does not start the service again. The clipboard
// is cleared before the placeholders are shut down, and the steps run last, from a copy, without
// gLock.
void TClipboardFilesReceiver::quitHandler()
{
    std::vector<std::function<void()>> steps;
    {
        QMutexLocker lock(&gLock);
        gQuitting = true;
        steps = gShutdownSteps;
    }
    TClipboardFileList::clearClipboardLinks(QString());
    TClipboardPlaceholders::instance().shutdown();
    for (const std::function<void()>& step : steps)
        step();
}
