/*
 * Stands in for the program around a logon: it builds the event log and the transport contexts,
 * publishes them through the GlobalViewer pointers, and answers the two server-account hooks from
 * its own fields. A test sets an account or a phrase, and code calling the hooks reads it back
 * under the same mutex, so the calls may come from other threads. The destructor reverses this in
 * a fixed order: wait for running commands, clear the globals, then delete the connections.
 */
#include "logonfixture.h"

#include "core/encryption.h"
#include "core/globalconst.h"
#include "core/globalviewer.h"
#include "core/universallog.h"
#include "session/commandprocessor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QThread>

namespace xvmtest {

LogonFixture::LogonFixture()
    : fLog(std::make_unique<TViewerLog>()), fContexts(std::make_unique<TTransportContextManager>())
{
    // The key lasts for the process, so a handle other than zero means an earlier fixture has
    // registered it.
    if (TMyEncryption::simpleEncKeyHandle() == 0)
        TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
    fLog->init(fConfig.path());
    fLog->applyOptions(true, true, true);
    GlobalViewer::ViewerLog = fLog.get();
    GlobalViewer::Log = fLog.get();
    TViewerLog::installMessageHandler();
    GlobalViewer::ContextManager = fContexts.get();

    // Both hooks capture this, which is why the destructor has to reset them before the members
    // go.
    GlobalViewer::GetLoggedOnServerInfo = [this]() {
        QMutexLocker lock(&fMutex);
        GlobalViewer::TLoggedOnServerInfo info;
        info.loggedOn = fSignedIn;
        info.sid = fSid;
        info.forceCustomServerSec = fForce;
        return info;
    };
    GlobalViewer::TakeServerAuthPhrase = [this](int request) -> QString {
        QMutexLocker lock(&fMutex);
        ++fPhraseAsks;
        auto it = fPhrases.find(request);
        if (it == fPhrases.end())
            return {};
        // With afterAsks 2, the first two asks count down and answer empty, the third returns the
        // phrase and erases it, and a fourth is empty again. fPhraseAsks counts all four.
        if (it->asksLeft > 0) {
            --it->asksLeft;
            return {};
        }
        const QString phrase = it->text;
        fPhrases.erase(it);
        return phrase;
    };
}

LogonFixture::~LogonFixture()
{
    // Commands a test set off (a keep-alive, the system information after a
    // logon) may still run: they use the transport contexts and the log.
    QDeadlineTimer deadline(30000);
    // Events are processed while waiting, so that work queued to this thread can finish. After 30
    // seconds the wait ends with a warning instead of hanging the test run.
    while (TCommandProcessorThread::running() > 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    if (TCommandProcessorThread::running() > 0)
        qWarning("LogonFixture: %d command(s) still running at the end of the test", TCommandProcessorThread::running());
    // Runs pending deleteLater() calls while the log and contexts are still published, since
    // processEvents() may leave them queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobalViewer::FindConnectionById = nullptr;
    GlobalViewer::GetLoggedOnServerInfo = nullptr;
    GlobalViewer::TakeServerAuthPhrase = nullptr;
    GlobalViewer::ContextManager = nullptr;
    GlobalViewer::Log = nullptr;
    GlobalViewer::ViewerLog = nullptr;
    for (TConnection* c : fConnections)
        delete c;
    qDeleteAll(fRemoved);
}

TConnection* LogonFixture::addConnection(const QString& caption)
{
    auto* connection = new TConnection();
    connection->Caption = caption;
    QMutexLocker lock(&fMutex);
    fConnections.insert(connection->fRuntimeId, connection);
    fHeld.list(connection->fRuntimeId, *connection);
    return connection;
}

void LogonFixture::removeConnection(const QString& runtimeId)
{
    QMutexLocker lock(&fMutex);
    // Kept alive until the fixture ends: a thread may still hold it.
    fHeld.unlist(runtimeId);
    // An unknown id gives null and changes nothing.
    if (TConnection* c = fConnections.take(runtimeId))
        fRemoved.append(c);
}

void LogonFixture::setServerAccount(bool signedIn, const QString& sid, bool forceCustomServerSec)
{
    QMutexLocker lock(&fMutex);
    fSignedIn = signedIn;
    fSid = sid;
    fForce = forceCustomServerSec;
}

void LogonFixture::setPhrase(int request, const QString& phrase, int afterAsks)
{
    QMutexLocker lock(&fMutex);
    // A second phrase for the same request replaces the first and its countdown.
    fPhrases.insert(request, Phrase{phrase, afterAsks});
}

int LogonFixture::phraseAsks() const
{
    QMutexLocker lock(&fMutex);
    return fPhraseAsks;
}

QStringList LogonFixture::logLines() const
{
    QStringList lines;
    for (const TViewerLog::TEntry& entry : fLog->entries())
        lines.append(entry.text);
    return lines;
}

QString LogonFixture::dayFileText() const
{
    QString text;
    const QDir dir(fLog->logFolder());
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

} // namespace xvmtest
