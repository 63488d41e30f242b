#include "clipboardfilesreceiver.h"

#include "clipboardplaceholders.h"
#include "clipboardremotefiles.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QStandardPaths>
#include <QtDebug>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

QMutex gLock;
QString gAppDirName;
std::function<void(const QString&)> gLog;
std::vector<std::function<void()>> gShutdownSteps;
bool gFailed = false;
bool gQuitting = false;
bool gQuitHooked = false;

std::atomic<quint64> gNextTicket{0};
// GUI thread only.
quint64 gPublishedTicket = 0;

void logLine(const QString& text, bool warning)
{
    std::function<void(const QString&)> log;
    {
        QMutexLocker lock(&gLock);
        log = gLog;
    }
    if (log)
        log(text);
    else if (warning)
        qWarning().noquote() << text;
    else
        qInfo().noquote() << text;
}

// Runs `step` in the GUI thread later, or at once without an application.
void queueToGui(std::function<void()> step)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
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
    if (!appDirName.isEmpty())
        TClipboardPlaceholders::cleanupStale(placeholdersBase(appDirName));
}

void TClipboardFilesReceiver::addShutdownStep(std::function<void()> step)
{
    QMutexLocker lock(&gLock);
    gShutdownSteps.push_back(std::move(step));
}

TClipboardFilesReceiver::TClipboardFilesReceiver(const std::shared_ptr<IClipboardRemoteFiles>& remote)
    : remote(remote), state(std::make_shared<TState>())
{
}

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

bool TClipboardFilesReceiver::ensureBackend()
{
    QString folder;
    {
        QMutexLocker lock(&gLock);
        if (gFailed || gQuitting)
            return false;
        folder = gAppDirName;
    }
    const QString warning = QStringLiteral("Clipboard files: files copied on the other side cannot be pasted here - %1");
    if (folder.isEmpty()) {
        {
            QMutexLocker lock(&gLock);
            gFailed = true;
        }
        logLine(warning.arg(QStringLiteral("not configured")), true);
        return false;
    }
    TClipboardPlaceholders& placeholders = TClipboardPlaceholders::instance();
    placeholders.setLogProc([](const QString& line) { logLine(line, false); });
    QString error;
    if (!placeholders.start(placeholdersBase(folder), error)) {
        {
            QMutexLocker lock(&gLock);
            gFailed = true;
        }
        logLine(warning.arg(error), true);
        return false;
    }
    const QString root = placeholders.root();
    TClipboardFileList::addIgnoredRoot(root);
    bool hook = false;
    {
        QMutexLocker lock(&gLock);
        hook = !gQuitHooked;
        gQuitHooked = true;
    }
    if (hook && QCoreApplication::instance())
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &quitHandler);
    logLine(QStringLiteral("Clipboard files: %1 %2").arg(QStringLiteral("placeholders are kept in"), root), false);
    return true;
}

void TClipboardFilesReceiver::apply(const TClipboardFileList& list)
{
    if (list.truncated)
        logLine(QStringLiteral("Clipboard files: the list from the other side is cut off (too many entries), ignored"),
                true);
    TClipboardPlaceholders& placeholders = TClipboardPlaceholders::instance();
    QMutexLocker lock(&state->lock);
    if (state->closed)
        return;
    const quint64 oldSet = state->setId;
    quint64 newSet = 0;
    if (!list.truncated && !list.entries.isEmpty()) {
        const QByteArray text = list.serialize();
        if (!text.isEmpty() && oldSet != 0 && text == state->lastList)
            return;
        if (placeholders.isStarted() || ensureBackend()) {
            const std::shared_ptr<TState> shared = state;
            newSet = placeholders.addSet(remote, list.entries, [shared](quint64 id, const QList<QString>& paths) {
                setReady(shared, id, paths);
            });
        }
        if (newSet != 0) {
            state->lastList = text;
            if (oldSet != 0)
                placeholders.retireSet(oldSet);
            state->setId = newSet;
            state->ticket = ++gNextTicket;
            lock.unlock();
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
    state->setId = 0;
    lock.unlock();
    queueToGui([shared = state] {
        QString root;
        {
            QMutexLocker clearLock(&shared->lock);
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
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app, [state, setId, paths] { publish(state, setId, paths); }, Qt::QueuedConnection);
}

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
        if (ticket < gPublishedTicket)
            allowed = false;
        else if (noStamp)
            allowed = true;
        else
            allowed = TClipboardFileList::mayPublishLinks(stamp);
    }
    QMutexLocker lock(&state->lock);
    if (state->closed || state->setId != setId)
        return;
    state->lastList.clear();
    if (!paths.isEmpty() && allowed) {
        state->publishedRoot = TClipboardPlaceholders::instance().setPath(setId);
        lock.unlock();
        gPublishedTicket = ticket;
        TClipboardFileList::setClipboardLinks(paths);
        return;
    }
    if (!paths.isEmpty()) {
        lock.unlock();
        logLine(QStringLiteral("Clipboard files: the local clipboard changed while the files of the other side were "
                               "being prepared, they are not put into it"),
                false);
        return;
    }
    state->setId = 0;
    QString root;
    root.swap(state->publishedRoot);
    lock.unlock();
    if (!root.isEmpty())
        TClipboardFileList::clearClipboardLinks(root);
}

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
