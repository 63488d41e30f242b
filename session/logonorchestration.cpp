// The logon and the logoff of the connection manager: the start and the end
// of a logon (tryLogin, createAndInitAuthThread, authThreadFinishedHandler)
// and logging off (logoffConnection, localLogoffConnection).

#include "addressbook/connection.h"
#include "commandprocessor.h"
#include "connectionmanager.h"
#include "core/encryption.h"
#include "core/universallog.h"
#include "core/xmlbase.h"
#include "viewerauthcredentials.h"
#include "logoffthread.h"
#include "viewerauththread.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QPointer>

#include <algorithm>
#include <memory>

// Gives the words that authThreadFinishedHandler puts in brackets into the log line of a failed
// logon. A status without a case of its own is logged as its number, so it still leaves a trace.
QString TConnectionManager::logonStatusText(qint32 status)
{
    using A = TMyViewerAuth;
    switch (status) {
    case A::StatusWrongPassword: return QStringLiteral("invalid password");
    case A::StatusPasswordNotSet: return QStringLiteral("password not set on remote side");
    case A::StatusWrongCertificate: return QStringLiteral("wrong certificate");
    case A::StatusNoMethodEnabled: return QStringLiteral("no authorization method enabled on the host");
    case A::StatusWrongOtp: return QStringLiteral("wrong one-time password");
    case A::StatusRejectedByUser: return QStringLiteral("rejected by remote user");
    case A::StatusWindowsSecurityError: return QStringLiteral("Windows security error");
    case A::StatusAccessDenied: return QStringLiteral("access denied");
    case A::StatusWrongWindowsPassword: return QStringLiteral("wrong Windows password");
    case A::StatusSecurityContextRejected: return QStringLiteral("current security context rejected");
    case A::StatusServerSignInRequired: return QStringLiteral("server sign-in required");
    case A::StatusNoServerResponse: return QStringLiteral("no response from server");
    case A::StatusCustomServerError: return QStringLiteral("custom server security error");
    case A::StatusDeniedByServer: return QStringLiteral("access denied by server");
    case A::StatusUnknownError: return QStringLiteral("unknown error");
    case A::StatusNoSuitableMethod: return QStringLiteral("no suitable authorization method");
    case A::StatusRejectedOnTimeout: return QStringLiteral("rejected on timeout");
    default: return QStringLiteral("state %1").arg(status);
    }
}

// Copies the credentials, builds the logon thread and, when asked, its window, and then puts the
// thread in line. It returns before the logon has ended, and the result arrives in
// authThreadFinishedHandler. Given credentials replace the stored ones as a whole; the two are not
// mixed.
void TConnectionManager::tryLogin(TConnection& connection, TMainAction action, bool needLogon, bool showForm,
                                  TMyViewerAuthCredentials* credentials)
{
    TMyViewerAuthCredentials local;
    QString runtimeId;
    {
        // The store's lock comes before the record's. Code that needs both must keep this order,
        // or two threads can block each other.
        QMutexLocker locker(&fStore.lock());
        TMyXmlLocker record(&connection);
        // A second request during a logon is dropped without a word. The logon window also keeps
        // this flag set in the pause before a new attempt, so a request in that pause is dropped
        // too.
        if (connection.fLogonRunning)
            return;
        runtimeId = connection.fRuntimeId;
        if (credentials) {
            local.assign(*credentials);
        } else {
            local.password = connection.password();
            local.my_user_name = connection.my_user_name;
            local.my_user_password = connection.myUserPassword();
        }
    }
    // Set after the copy, so the arguments of this call win over what the given credentials
    // carried.
    local.need_logon = needLogon;
    local.allow_interact = showForm;
    local.next_action = qint32(action);

    TViewerAuthThread* thread = createAndInitAuthThread(runtimeId, &local);
    // The window is made while the thread still stands idle, so it is connected to
    // authThreadFinished, and its id is in the thread's credentials, before the thread can run or
    // end.
    if (showForm && fAuthFormFactory)
        fAuthFormFactory(*this, *thread, runtimeId);

    {
        TMyXmlLocker record(&connection);
        // Marked before the thread gets in line: a logon that merely waits behind a logoff already
        // counts as running for the view and for logoffConnection.
        connection.fLogonRunning = true;
    }
    emit connectionViewUpdated(runtimeId);
    startAuthThread(*thread);
}

// Puts the thread in the connection's line. The start function below runs inside this call when
// the line is free, or later, from the finish of the operation in front. The ticket left in the
// thread lets cancelWaitingLogon take it out again.
void TConnectionManager::startAuthThread(TViewerAuthThread& thread)
{
    // A thread that never gets its turn (the manager goes first) is freed
    // with the queue, which lets go of its connection.
    struct TWaitingThread
    {
        // Turns null when the thread is deleted elsewhere while it waits.
        QPointer<TViewerAuthThread> thread;
        bool started = false;
        ~TWaitingThread()
        {
            // A withdrawn thread belongs to whoever withdrew it.
            if (!started && thread && !thread->fWithdrawn)
                delete thread.data();
        }
    };
    // A std::function copies what it holds, so all its copies share this one holder. With the
    // destructor in the function object itself, the first copy to go would delete the thread.
    auto waiting = std::make_shared<TWaitingThread>();
    waiting->thread = &thread;
    const QString runtimeId = thread.fConnectionId;
    fSequence.request(
        runtimeId, TLogonSequence::TKind::Logon,
        [this, waiting, runtimeId](quint64 generation) {
            // Set first: from here on the holder no longer deletes the thread, which frees itself
            // after its finished signal.
            waiting->started = true;
            if (!waiting->thread) {
                // The turn is given back at once. Without this the entry would stay marked as
                // running and later operations of the connection would never start.
                fSequence.finish(runtimeId, generation);
                return;
            }
            // Stored before the start, because the end handler needs it to recognise this logon
            // and to finish it in the sequence.
            waiting->thread->fGeneration = generation;
            waiting->thread->start(QThread::InheritPriority);
        },
        &thread.fTicket);
}

// Ends a logon that still waits in line. True means that its end has been announced and the thread
// will be deleted, so the caller must drop its pointer. False means that nothing was withdrawn,
// and the caller has to stop a running thread itself, as the logon window does.
bool TConnectionManager::cancelWaitingLogon(TViewerAuthThread& thread)
{
    if (thread.isRunning() || thread.isFinished() || thread.fWithdrawn)
        return false;
    const QString runtimeId = thread.fConnectionId;
    // Set before the withdrawal, which destroys the start function and with it the holder from
    // startAuthThread: without the mark the holder would delete the thread that is still used
    // below. If the ticket no longer waits, the mark is taken back.
    thread.fWithdrawn = true;
    if (!fSequence.withdraw(runtimeId, thread.fTicket)) {
        thread.fWithdrawn = false;
        return false;
    }
    thread.fAuth->fStopRequested = true;
    // Set before authThreadFinished goes out, so its receivers read a canceled logon.
    thread.fAuth->fStatus = TMyViewerAuth::StatusInterrupted;
    // The person no longer waits for the logoff in front of it either.
    if (TLogoffThread* logoff = fLogoffs.value(runtimeId))
        logoff->stop();

    // The end of a logon that never ran: the connection leaves its logon
    // state, and nothing else of it changes.
    if (TConnection* connection = getConnectionById(runtimeId)) {
        QString caption;
        {
            TMyXmlLocker record(connection);
            connection->fLogonRunning = false;
            caption = connection->Caption;
        }
        emit connectionViewUpdated(runtimeId);
        GlobalViewer::logLine(QStringLiteral("Logon \"%1\": canceled").arg(caption), TLogLevel::Information);
    }
    // Stands in for the end handler, since a thread that never ran sends no finished signal. The
    // sequence needs no finish here: the logon left the line without ever having a generation.
    emit authThreadFinished(&thread);
    thread.fAuth->releaseConnection();
    thread.deleteLater();
    return true;
}

// Makes the thread and ties its end to the handler, but does not start it; that is up to
// startAuthThread.
TViewerAuthThread* TConnectionManager::createAndInitAuthThread(const QString& runtimeId,
                                                               TMyViewerAuthCredentials* credentials)
{
    auto* thread = new TViewerAuthThread(runtimeId, credentials);
    // With the thread object as context, the handler runs in the thread that object lives in and
    // not in the one that has just ended. The deletion is asked for after the handler, which still
    // reads the results.
    connect(thread, &QThread::finished, thread, [this, thread] {
        authThreadFinishedHandler(*thread);
        thread->deleteLater();
    });
    return thread;
}

// Applies the result of a logon to its connection, logs it and starts what was to follow. A logon
// that is no longer the latest, or whose connection is gone, skips this, but the guard below still
// announces its end.
void TConnectionManager::authThreadFinishedHandler(TViewerAuthThread& thread)
{
    qDebug() << "authThreadFinishedHandler";
    qDebug() << thread.metaObject()->className();

    // Whatever path the handler takes, its end is announced; then the logon
    // lets go of its connection.
    struct TEndGuard
    {
        TConnectionManager* manager;
        TViewerAuthThread* thread;
        // Runs at every return, after the handler's own work. The order matters: receivers read
        // the results first, and finish comes last because it can start the next operation of the
        // connection inside this very call.
        ~TEndGuard()
        {
            emit manager->authThreadFinished(thread);
            thread->fAuth->releaseConnection();
            // The next logon or logoff of the connection may start now.
            manager->fSequence.finish(thread->fConnectionId, thread->fGeneration);
        }
    } guard{this, &thread};

    // Only the latest operation of the connection leaves its mark.
    if (!fSequence.isLatest(thread.fConnectionId, thread.fGeneration))
        return;

    TConnection* connection = getConnectionById(thread.fConnectionId);
    if (!connection) {
        // Deleted or reloaded away while the logon ran: a failure, whatever
        // the Host answered (the logon window and the upgrade job read it).
        thread.endForRemovedConnection();
        return;
    }

    QString runtimeId;
    QString caption;
    {
        TMyXmlLocker record(connection);
        connection->fLogonRunning = false;
        connection->fLoggedOn = thread.fResultLoggedOn;
        connection->fHostReached = thread.fResultHostReached;
        runtimeId = connection->fRuntimeId;
        caption = connection->Caption;
    }
    emit connectionViewUpdated(runtimeId);

    const qint32 status = thread.fAuth->fStatus;
    QString line;
    TLogLevel level = TLogLevel::Information;
    // Success is asked first and cancellation before reachability: a logon canceled before it got
    // to the Host is logged as canceled, not as a warning about an unreachable host.
    if (thread.fResultLoggedOn) {
        line = QStringLiteral("Logon \"%1\": success").arg(caption);
    } else if (status == TMyViewerAuth::StatusInterrupted) {
        line = QStringLiteral("Logon \"%1\": canceled").arg(caption);
    } else if (!thread.fResultHostReached) {
        line = QStringLiteral("Logon \"%1\": host is unreachable").arg(caption);
        level = TLogLevel::Warning;
    } else {
        line = QStringLiteral("Logon \"%1\": failed (%2)").arg(caption, logonStatusText(status));
        level = TLogLevel::Warning;
    }
    GlobalViewer::logLine(line, level);

    if (!thread.fResultLoggedOn)
        return;
    TCommandProcessorThread::sendMessage(runtimeId, TCommandCode::SystemInformation, {}, {}, {}, {}, nullptr,
                                         nullptr, {});
    // The action that tryLogin stored as a number comes back here. Without credentials, or with 0
    // or less, nothing follows the logon.
    const qint32 nextAction = thread.fAuth->fCredentials ? thread.fAuth->fCredentials->next_action : 0;
    if (nextAction > 0)
        emit startActionRequired(runtimeId, TMainAction(nextAction));
}

// ---- logoff

void TConnectionManager::logoffConnection(TConnection& connection)
{
    QString caption;
    QString runtimeId;
    bool hostReached = false;
    bool loggedOn = false;
    bool logonRunning = false;
    {
        // Copied in one go under the lock, so the decisions below rest on one state of the record.
        TMyXmlLocker lock(&connection);
        hostReached = connection.fHostReached;
        loggedOn = connection.fLoggedOn;
        logonRunning = connection.fLogonRunning;
        caption = connection.Caption;
        runtimeId = connection.fRuntimeId;
    }
    // A Host that was reached without a logon still passes: runLogoff then clears the local state
    // and sends nothing.
    if (!hostReached && !loggedOn)
        return;

    GlobalViewer::logLine(QStringLiteral("Logoff \"%1\"").arg(caption), TLogLevel::Information);

    // One logoff on its way is enough: it ends the session that is there
    // when its turn comes.
    const QList<TLogonSequence::TKind> pending = fSequence.pending(runtimeId);
    // The last in line decides. With a logoff running and a logon waiting behind it, a new logoff
    // is queued, as it has to end the session that logon will make. With a logoff last, the new
    // one adds nothing.
    if (!pending.isEmpty() && pending.last() == TLogonSequence::TKind::Logoff)
        return;
    // Nothing is logged on, and the logon in flight sets the state itself.
    if (!loggedOn && logonRunning)
        return;
    fSequence.request(runtimeId, TLogonSequence::TKind::Logoff,
                      [this, runtimeId](quint64 generation) { runLogoff(runtimeId, generation); });
}

// The turn of a logoff. Each path has to end in finish with this generation, or the connection's
// line stands still. A connection that is gone counts as not logged on.
void TConnectionManager::runLogoff(const QString& runtimeId, quint64 generation)
{
    TConnection* connection = getConnectionById(runtimeId);
    bool loggedOn = false;
    quint32 sessionKey = 0;
    if (connection) {
        // Read now and not when the logoff was asked for: a logon in front of it may have made a
        // new session since.
        TMyXmlLocker lock(connection);
        loggedOn = connection->fLoggedOn;
        sessionKey = connection->fSessionKeyHandle;
    }
    if (!loggedOn) {
        // Nothing for the Host: the local state goes at once.
        localLogoffConnection(runtimeId);
        fSequence.finish(runtimeId, generation);
        return;
    }
    // The logoff carries the session it ends; its end forgets that session
    // only, and only while it is the connection's latest operation.
    auto* thread = new TLogoffThread(runtimeId, sessionKey);
    // Lets cancelWaitingLogon and stopLogoffs find the thread while it runs.
    fLogoffs.insert(runtimeId, thread);
    connect(thread, &QThread::finished, this, [this, thread, runtimeId, generation, sessionKey] {
        if (fLogoffs.value(runtimeId) == thread)
            fLogoffs.remove(runtimeId);
        // Asked before finish, which ends this generation. The old session is also forgotten
        // before the next logon can start. Whether the word reached the Host makes no difference
        // here.
        if (fSequence.isLatest(runtimeId, generation))
            forgetSession(runtimeId, sessionKey);
        thread->deleteLater();
        fSequence.finish(runtimeId, generation);
    });
    thread->start(QThread::InheritPriority);
}

// Lets the running logoffs end by themselves for a while, then stops the rest. The grace is
// shared: with 2000 ms and a first logoff that takes 1500, the second has 500 left. A negative
// value counts as 0.
void TConnectionManager::stopLogoffs(int graceMs)
{
    const QList<QPointer<TLogoffThread>> logoffs = fLogoffs.values();
    const QDeadlineTimer grace(std::max(graceMs, 0));
    for (const QPointer<TLogoffThread>& thread : logoffs)
        if (thread)
            thread->wait(grace);
    // Stops are sent to all before the final waits, so the threads wind up side by side.
    for (const QPointer<TLogoffThread>& thread : logoffs)
        if (thread && thread->isRunning())
            thread->stop();
    for (const QPointer<TLogoffThread>& thread : logoffs)
        if (thread)
            thread->wait();
}

// Clears the session only while the connection still holds that key; a key from a later logon
// stays untouched. The lock is let go before localLogoffConnection takes it for itself.
void TConnectionManager::forgetSession(const QString& runtimeId, quint32 sessionKey)
{
    TConnection* connection = getConnectionById(runtimeId);
    if (!connection)
        return;
    {
        TMyXmlLocker lock(connection);
        if (connection->fSessionKeyHandle != sessionKey)
            return;
    }
    localLogoffConnection(runtimeId);
}

// Clears the viewer's own side of a session and sends nothing to the Host. A repeated call finds
// no key and just updates the view again.
void TConnectionManager::localLogoffConnection(const QString& runtimeId)
{
    TConnection* connection = getConnectionById(runtimeId);
    if (!connection)
        return;
    {
        TMyXmlLocker lock(connection);
        connection->fLoggedOn = false;
        connection->fPingAnswered = false;
        connection->fDirectAddress.clear();
        connection->fHubAddress.clear();
        // The key is removed while its handle is still known; 0 means that there is none.
        if (connection->fSessionKeyHandle != 0)
            TMyEncryption::removeOpenSSLKey(connection->fSessionKeyHandle);
        connection->fSessionKeyHandle = 0;
    }
    emit connectionViewUpdated(runtimeId);
}
