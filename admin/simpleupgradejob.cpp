#include "simpleupgradejob.h"

#include "hosttargetversions.h"
#include "sutext.h"

#include "addressbook/connection.h"
#include "core/tickcount.h"
#include "core/universallog.h"
#include "core/version.h"
#include "session/commandprocessor.h"
#include "session/connectionmanager.h"
#include "session/viewerauththread.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace {

using TText = TSuText;

QString text(const TText& t)
{
    return suText(t);
}

//% "Queued"
constexpr TText StateQueued{QT_TRID_NOOP("xvm.su.state-queued"), "Queued"};
//% "Skipped: Agent"
constexpr TText StateSkippedAgent{QT_TRID_NOOP("xvm.su.state-skipped-agent"), "Skipped: Agent"};
//% "Skipped: up to date"
constexpr TText StateSkippedUpToDate{QT_TRID_NOOP("xvm.su.state-skipped-up-to-date"), "Skipped: up to date"};
//% "Logging in..."
constexpr TText StateLoggingIn{QT_TRID_NOOP("xvm.su.state-logging-in"), "Logging in..."};
//% "Sending..."
constexpr TText StateSending{QT_TRID_NOOP("xvm.su.state-sending"), "Sending..."};
//% "Waiting for Host... %1 left"
constexpr TText StateWaiting{QT_TRID_NOOP("xvm.su.state-waiting"), "Waiting for Host... %1 left"};
//% "Updated"
constexpr TText StateUpdated{QT_TRID_NOOP("xvm.su.state-updated"), "Updated"};
//% "Not updated"
constexpr TText StateNotUpdated{QT_TRID_NOOP("xvm.su.state-not-updated"), "Not updated"};
//% "No response"
constexpr TText StateNoResponse{QT_TRID_NOOP("xvm.su.state-no-response"), "No response"};
//% "Cannot connect"
constexpr TText StateCannotConnect{QT_TRID_NOOP("xvm.su.state-cannot-connect"), "Cannot connect"};
//% "Stopped"
constexpr TText StateStopped{QT_TRID_NOOP("xvm.su.state-stopped"), "Stopped"};

//% "connection removed from the address book"
constexpr TText DetRemoved{QT_TRID_NOOP("xvm.su.det-removed"), "connection removed from the address book"};
//% "Agents are updated by downloading a new file"
constexpr TText DetAgent{QT_TRID_NOOP("xvm.su.det-agent"), "Agents are updated by downloading a new file"};
//% "already %1"
constexpr TText DetUpToDate{QT_TRID_NOOP("xvm.su.det-up-to-date"), "already %1"};
//% "connecting; the Host downloads the package while the command runs"
constexpr TText DetConnecting{QT_TRID_NOOP("xvm.su.det-connecting"),
                              "connecting; the Host downloads the package while the command runs"};
//% "logging in to send the command"
constexpr TText DetLoggingIn{QT_TRID_NOOP("xvm.su.det-logging-in"), "logging in to send the command"};
//% "authentication failed, command not sent"
constexpr TText DetCannotConnectAuth{QT_TRID_NOOP("xvm.su.det-cannot-connect-auth"),
                                     "authentication failed, command not sent"};
//% "Host offline, command not sent"
constexpr TText DetCannotConnectOffline{QT_TRID_NOOP("xvm.su.det-cannot-connect-offline"),
                                        "Host offline, command not sent"};
//% "login did not complete, command not sent"
constexpr TText DetLoginTimeout{QT_TRID_NOOP("xvm.su.det-login-timeout"), "login did not complete, command not sent"};
//% "connection lost, command not delivered"
constexpr TText DetNotDelivered{QT_TRID_NOOP("xvm.su.det-not-delivered"), "connection lost, command not delivered"};
//% "command delivered at %1, the Host is installing"
constexpr TText DetDelivered{QT_TRID_NOOP("xvm.su.det-delivered"), "command delivered at %1, the Host is installing"};
//% "command sent at %1, connection dropped (the Host is probably installing)"
constexpr TText DetDeliveredDropped{QT_TRID_NOOP("xvm.su.det-delivered-dropped"),
                                    "command sent at %1, connection dropped (the Host is probably installing)"};
//% "%1 -> %2 (%3)"
constexpr TText DetUpdated{QT_TRID_NOOP("xvm.su.det-updated"), "%1 -> %2 (%3)"};
//% "Host is still online with %1"
constexpr TText DetHostOnlineOld{QT_TRID_NOOP("xvm.su.det-host-online-old"), "Host is still online with %1"};
//% "Host went offline (installing)"
constexpr TText DetHostOffline{QT_TRID_NOOP("xvm.su.det-host-offline"), "Host went offline (installing)"};
//% "Host restarted but still reports %1 after %2 min: see the Host log"
constexpr TText DetNotUpdatedRestarted{QT_TRID_NOOP("xvm.su.det-not-updated-restarted"),
                                       "Host restarted but still reports %1 after %2 min: see the Host log"};
//% "Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host"
constexpr TText DetNotUpdatedOnline{QT_TRID_NOOP("xvm.su.det-not-updated-online"),
                                    "Host online with %1 after %2 min, never went offline: check the remote update "
                                    "permission and Internet access on the Host"};
//% "no connection for %1 min after the command"
constexpr TText DetNoResponse{QT_TRID_NOOP("xvm.su.det-no-response"), "no connection for %1 min after the command"};
//% "stopped by user"
constexpr TText DetStopped{QT_TRID_NOOP("xvm.su.det-stopped"), "stopped by user"};

//% "Update Hosts"
constexpr TText LogPrefix{QT_TRID_NOOP("xvm.su.log-prefix"), "Update Hosts"};
//% "started for %1 Host(s), target version %2"
constexpr TText LogStarted{QT_TRID_NOOP("xvm.su.log-started"), "started for %1 Host(s), target version %2"};
//% "finished: %1 updated, %2 failed, %3 skipped (%4)"
constexpr TText LogFinished{QT_TRID_NOOP("xvm.su.log-finished"), "finished: %1 updated, %2 failed, %3 skipped (%4)"};
//% "-"
constexpr TText VersionUnknown{QT_TRID_NOOP("xvm.su.version-unknown"), "-"};

//% "Host update report"
constexpr TText ReportTitle{QT_TRID_NOOP("xvm.su.report-title"), "Host update report"};
//% "Target version: %1"
constexpr TText ReportTarget{QT_TRID_NOOP("xvm.su.report-line-target"), "Target version: %1"};
//% "Started %1, finished %2 (%3)"
constexpr TText ReportTime{QT_TRID_NOOP("xvm.su.report-line-time"), "Started %1, finished %2 (%3)"};
//% "Hosts: %1, updated: %2, failed: %3, skipped: %4"
constexpr TText ReportTotals{QT_TRID_NOOP("xvm.su.report-line-totals"),
                             "Hosts: %1, updated: %2, failed: %3, skipped: %4"};
//% "Connection"
constexpr TText ColConnection{QT_TRID_NOOP("xvm.su.col-connection"), "Connection"};
//% "Path"
constexpr TText ColPath{QT_TRID_NOOP("xvm.su.col-path"), "Path"};
//% "Address or ID"
constexpr TText ColAddress{QT_TRID_NOOP("xvm.su.col-address"), "Address or ID"};
//% "Version"
constexpr TText ColVersion{QT_TRID_NOOP("xvm.su.col-version"), "Version"};
//% "Result"
constexpr TText ColResult{QT_TRID_NOOP("xvm.su.col-result"), "Result"};
//% "Details"
constexpr TText ColDetails{QT_TRID_NOOP("xvm.su.col-details"), "Details"};

// A field of the report's table: a TAB, CR or LF inside it would shift the
// columns of every reader, so each becomes a blank.
QString reportField(QString field)
{
    for (QChar& c : field) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return field;
}

qint64 secondsBetween(const QDateTime& from, const QDateTime& to)
{
    return from.secsTo(to);
}

} // namespace

bool TSimpleUpgradeItem::isSkipped() const
{
    return TSimpleUpgradeJob::isSkippedState(state);
}

// ---- construction

TSimpleUpgradeJob::TEnvironment TSimpleUpgradeJob::programEnvironment(TConnectionManager& manager)
{
    TEnvironment environment;
    environment.logOn = [&manager](TConnection& connection, bool interactive) {
        manager.tryLogin(connection, TMainAction::None, true, interactive, nullptr);
    };
    environment.endLogon = [&manager](const QString& connectionId) { manager.closeLogonWindow(connectionId); };
    environment.sendUpgradeCommand = [](const QString& connectionId,
                                        std::function<void(TCommandProcessorThread&)> done) {
        TCommandProcessorThread::sendMessage(connectionId, TCommandCode::UpgradeHost, QString(), QString(), QString(),
                                             QString(), nullptr, nullptr, std::move(done));
    };
    environment.now = [] { return TTickCount::currentDateTime(); };
    return environment;
}

TSimpleUpgradeJob::TSimpleUpgradeJob(TConnectionManager& manager, TEnvironment environment, QObject* parent)
    : QObject(parent)
    , fManager(manager)
    , fEnv(std::move(environment))
{
    fTimer.setInterval(fEnv.tickMs);
    connect(&fTimer, &QTimer::timeout, this, &TSimpleUpgradeJob::timerTick);
    connect(&fManager, &TConnectionManager::authThreadFinished, this, [this](TViewerAuthThread* thread) {
        if (thread)
            authThreadFinished(*thread);
    });
}

TSimpleUpgradeJob::~TSimpleUpgradeJob()
{
    fTimer.stop();
    qDeleteAll(fItems);
    if (sInstance == this)
        sInstance = nullptr;
}

TSimpleUpgradeJob* TSimpleUpgradeJob::instance()
{
    if (!sInstance && GlobalViewer::ConnectionManager) {
        TConnectionManager& manager = *GlobalViewer::ConnectionManager;
        sInstance = new TSimpleUpgradeJob(manager, programEnvironment(manager));
    }
    return sInstance;
}

// ---- class-level helpers

bool TSimpleUpgradeJob::isActiveState(TSuState state)
{
    return state == TSuState::Queued || state == TSuState::LoggingIn || state == TSuState::Sending ||
           state == TSuState::Waiting;
}

bool TSimpleUpgradeJob::isFinalState(TSuState state)
{
    return !isActiveState(state) && int(state) >= int(TSuState::Queued) && int(state) <= int(TSuState::Stopped);
}

bool TSimpleUpgradeJob::isFailedState(TSuState state)
{
    return state == TSuState::NotUpdated || state == TSuState::NoResponse || state == TSuState::CannotConnect;
}

bool TSimpleUpgradeJob::isSkippedState(TSuState state)
{
    return state == TSuState::SkippedAgent || state == TSuState::SkippedUpToDate;
}

bool TSimpleUpgradeJob::isOutdated(TConnection& connection, int target)
{
    return THostTargetVersions::isOutdated(connection, target);
}

QString TSimpleUpgradeJob::versionToText(int build)
{
    if (build <= 0)
        return text(VersionUnknown);
    return QStringLiteral("%1.%2.%3.%4")
        .arg(build / 10000)
        .arg(build / 100 % 100)
        .arg(build / 10 % 10)
        .arg(build % 10);
}

QString TSimpleUpgradeJob::versionText(TConnection& connection)
{
    qint32 build = 0;
    QString stored;
    {
        TMyXmlLocker locker(&connection);
        build = connection.last_version;
        stored = connection.last_text_version;
    }
    if (build > 0 && !stored.trimmed().isEmpty())
        return stored;
    return versionToText(build);
}

QString TSimpleUpgradeJob::elapsedText(const QDateTime& from, const QDateTime& to)
{
    return spanText(secondsBetween(from, to));
}

QString TSimpleUpgradeJob::spanText(qint64 secs)
{
    const qint64 s = std::max<qint64>(0, secs);
    const QLatin1Char zero('0');
    if (s < 3600)
        return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, zero);
    return QStringLiteral("%1:%2:%3").arg(s / 3600).arg(s / 60 % 60, 2, 10, zero).arg(s % 60, 2, 10, zero);
}

QString TSimpleUpgradeJob::waitRemainingText(const TSimpleUpgradeItem& item, const QDateTime& now)
{
    const QDateTime deadline = item.waitStart.addSecs(WaitLimitSecs);
    return elapsedText(now, std::max(deadline, now));
}

QString TSimpleUpgradeJob::stateCaption(TSuState state)
{
    switch (state) {
    case TSuState::Queued: return text(StateQueued);
    case TSuState::SkippedAgent: return text(StateSkippedAgent);
    case TSuState::SkippedUpToDate: return text(StateSkippedUpToDate);
    case TSuState::LoggingIn: return text(StateLoggingIn);
    case TSuState::Sending: return text(StateSending);
    case TSuState::Waiting: return text(StateWaiting);
    case TSuState::Updated: return text(StateUpdated);
    case TSuState::NotUpdated: return text(StateNotUpdated);
    case TSuState::NoResponse: return text(StateNoResponse);
    case TSuState::CannotConnect: return text(StateCannotConnect);
    case TSuState::Stopped: return text(StateStopped);
    }
    return QString();
}

void TSimpleUpgradeJob::log(const QString& line)
{
    if (GlobalViewer::Log)
        GlobalViewer::Log->log(text(LogPrefix) + QStringLiteral(": ") + line, TLogLevel::Information);
}

// ---- a run

void TSimpleUpgradeJob::start(const QList<TConnection*>& connections, int targetVersion, const QString& targetText,
                              bool includeUpToDate)
{
    if (fRunning)
        return;
    reset();
    fTargetVersion = targetVersion;
    fTargetText = targetText.trimmed().isEmpty() ? versionToText(targetVersion) : targetText;
    fIncludeUpToDate = includeUpToDate;
    fRunning = true;
    fStartTime = fEnv.now();

    for (TConnection* connection : connections) {
        if (!connection)
            continue;
        QString id;
        auto* item = new TSimpleUpgradeItem;
        {
            TMyXmlLocker locker(connection);
            id = connection->fRuntimeId;
            item->caption = connection->Caption;
            item->address = connection->use_internet_id ? connection->peer_id : connection->PeerHost;
            item->oldVersion = connection->last_version;
        }
        if (itemById(id)) {
            delete item;
            continue;
        }
        item->connectionId = id;
        item->groupPath = fManager.connectionGroupPath(*connection);
        fItems.append(item);
    }
    log(text(LogStarted).arg(fItems.size()).arg(fTargetText));

    // An item settled here may end the run; the list itself does not change.
    for (TSimpleUpgradeItem* item : std::as_const(fItems)) {
        if (!precheck(*item))
            startItem(*item);
    }
    fTimer.start();
    Q_EMIT changed();
    checkFinished();
}

void TSimpleUpgradeJob::stop()
{
    if (!fRunning)
        return;
    fStopped = true;
    for (TSimpleUpgradeItem* item : std::as_const(fItems)) {
        if (isActiveState(item->state))
            setState(*item, TSuState::Stopped, text(DetStopped));
    }
    checkFinished();
}

void TSimpleUpgradeJob::reset()
{
    fTimer.stop();
    qDeleteAll(fItems);
    fItems.clear();
    fRunning = false;
    fStopped = false;
    fFinished = false;
    fReportShown = false;
}

TSimpleUpgradeItem* TSimpleUpgradeJob::itemById(const QString& connectionId)
{
    for (TSimpleUpgradeItem* item : std::as_const(fItems)) {
        if (item->connectionId == connectionId)
            return item;
    }
    return nullptr;
}

bool TSimpleUpgradeJob::precheck(TSimpleUpgradeItem& item)
{
    TConnection* connection = fManager.getConnectionById(item.connectionId);
    if (!connection) {
        setState(item, TSuState::Stopped, text(DetRemoved));
        return true;
    }
    bool agent = false;
    qint32 lastVersion = 0;
    {
        TMyXmlLocker locker(connection);
        const TVersion* host = connection->fHostVersion.get();
        agent = host && host->fFilled && host->is_agent;
        lastVersion = connection->last_version;
    }
    if (agent) {
        setState(item, TSuState::SkippedAgent, text(DetAgent));
        return true;
    }
    if (!fIncludeUpToDate && lastVersion >= 1 && !isOutdated(*connection, fTargetVersion)) {
        setState(item, TSuState::SkippedUpToDate, text(DetUpToDate).arg(versionText(*connection)));
        return true;
    }
    return false;
}

void TSimpleUpgradeJob::startItem(TSimpleUpgradeItem& item)
{
    item.stateTime = fEnv.now();
    TConnection* connection = fManager.getConnectionById(item.connectionId);
    if (!connection) {
        setState(item, TSuState::Stopped, text(DetRemoved));
        return;
    }
    bool loggedOn = false;
    bool logonRunning = false;
    {
        TMyXmlLocker locker(connection);
        loggedOn = connection->fLoggedOn;
        logonRunning = connection->fLogonRunning;
    }
    if (loggedOn) {
        sendCommand(item);
        return;
    }
    item.state = TSuState::LoggingIn;
    item.detail = text(DetLoggingIn);
    // A logon already running (the person's own) counts as the item's, but
    // its window stays the person's.
    item.ownLogon = !logonRunning;
    Q_EMIT changed();
    fEnv.logOn(*connection, true);
}

void TSimpleUpgradeJob::sendCommand(TSimpleUpgradeItem& item)
{
    item.stateTime = fEnv.now();
    item.state = TSuState::Sending;
    item.detail = text(DetConnecting);
    Q_EMIT changed();
    const QString id = item.connectionId;
    QPointer<TSimpleUpgradeJob> job(this);
    fEnv.sendUpgradeCommand(id, [job, id](TCommandProcessorThread& thread) {
        if (job)
            job->sendDone(id, thread);
    });
}

// ---- the inputs

void TSimpleUpgradeJob::sendDone(const QString& connectionId, TCommandProcessorThread& thread)
{
    commandFinished(connectionId, thread.fFailed, thread.fSent);
}

void TSimpleUpgradeJob::commandFinished(const QString& connectionId, bool noAnswer, bool requestWritten)
{
    TSimpleUpgradeItem* item = itemById(connectionId);
    if (!item || item->state != TSuState::Sending)
        return;
    if (noAnswer && !requestWritten) {
        setState(*item, TSuState::CannotConnect, text(DetNotDelivered));
        return;
    }
    const QDateTime now = fEnv.now();
    item->waitStart = now;
    item->nextProbe = now.addSecs(FirstProbeSecs);
    item->wentOffline = false;
    item->online = true;
    const QString at = now.toString(QStringLiteral("hh:mm:ss"));
    item->detail = noAnswer ? text(DetDeliveredDropped).arg(at) : text(DetDelivered).arg(at);
    item->state = TSuState::Waiting;
    Q_EMIT changed();
}

void TSimpleUpgradeJob::timerTick()
{
    if (!fRunning)
        return;
    const QDateTime now = fEnv.now();
    int outstanding = int(std::count_if(fItems.cbegin(), fItems.cend(),
                                        [](const TSimpleUpgradeItem* item) { return item->probing; }));
    for (TSimpleUpgradeItem* item : std::as_const(fItems)) {
        switch (item->state) {
        case TSuState::LoggingIn:
            if (secondsBetween(item->stateTime, now) > LogonLimitSecs)
                setState(*item, TSuState::CannotConnect, text(DetLoginTimeout));
            break;
        case TSuState::Sending:
            if (secondsBetween(item->stateTime, now) > SendLimitSecs)
                setState(*item, TSuState::CannotConnect, text(DetNotDelivered));
            break;
        case TSuState::Waiting:
            if (item->probing) {
                // Forgotten, so that the next probe can start; the count of
                // this tick stays as it was.
                if (secondsBetween(item->probeStart, now) > ProbeLimitSecs)
                    item->probing = false;
            } else if (secondsBetween(item->waitStart, now) > WaitLimitSecs) {
                finishByTimeout(*item);
            } else if (now >= item->nextProbe && outstanding < MaxOutstandingProbes) {
                if (probe(*item))
                    ++outstanding;
            }
            break;
        default:
            break;
        }
    }
    checkFinished();
}

bool TSimpleUpgradeJob::probe(TSimpleUpgradeItem& item)
{
    TConnection* connection = fManager.getConnectionById(item.connectionId);
    if (!connection) {
        setState(item, TSuState::Stopped, text(DetRemoved));
        return false;
    }
    bool logonRunning = false;
    bool idOffline = false;
    {
        TMyXmlLocker locker(connection);
        logonRunning = connection->fLogonRunning;
        idOffline = connection->use_internet_id && !connection->fHostReached;
    }
    if (logonRunning)
        return false;
    const QDateTime now = fEnv.now();
    if (idOffline) {
        // The Internet-ID server does not see the Host: offline without a
        // logon.
        if (item.online) {
            item.wentOffline = true;
            item.online = false;
            item.detail = text(DetHostOffline);
            Q_EMIT changed();
        }
        item.nextProbe = now.addSecs(NextProbeSecs);
        return false;
    }
    item.probing = true;
    item.probeStart = now;
    item.nextProbe = now.addSecs(NextProbeSecs);
    fEnv.logOn(*connection, false);
    return true;
}

void TSimpleUpgradeJob::authThreadFinished(TViewerAuthThread& thread)
{
    logonFinished(thread.fConnectionId, thread.fResultLoggedOn, thread.fResultHostReached);
}

void TSimpleUpgradeJob::logonFinished(const QString& connectionId, bool loggedOn, bool reached)
{
    TSimpleUpgradeItem* item = itemById(connectionId);
    if (!item)
        return;
    TConnection* connection = fManager.getConnectionById(connectionId);

    if (item->state == TSuState::LoggingIn) {
        if (loggedOn) {
            if (!precheck(*item))
                sendCommand(*item);
            return;
        }
        if (connection) {
            TMyXmlLocker locker(connection);
            if (connection->fLogonRunning)
                return; // another logon of the connection is running
        }
        setState(*item, TSuState::CannotConnect,
                 text(reached ? DetCannotConnectAuth : DetCannotConnectOffline));
        return;
    }
    if (item->state != TSuState::Waiting)
        return;

    item->probing = false;
    if (reached || loggedOn) {
        item->online = true;
        int build = 0;
        if (connection) {
            TMyXmlLocker locker(connection);
            if (connection->fHostVersion)
                build = connection->fHostVersion->version;
        }
        if (build > 0) {
            item->newVersion = build;
            const bool updated = fTargetVersion > 0 ? build >= fTargetVersion
                                                    : item->oldVersion > 0 && build > item->oldVersion;
            if (updated) {
                markUpdated(*item, build);
                return;
            }
        }
        item->detail = text(DetHostOnlineOld).arg(versionToText(build));
    } else {
        item->wentOffline = true;
        item->online = false;
        item->detail = text(DetHostOffline);
    }
    item->nextProbe = fEnv.now().addSecs(NextProbeSecs);
    Q_EMIT changed();
}

// ---- endings

void TSimpleUpgradeJob::markUpdated(TSimpleUpgradeItem& item, int build)
{
    setState(item, TSuState::Updated,
             text(DetUpdated)
                 .arg(versionToText(item.oldVersion), versionToText(build), elapsedText(item.waitStart, fEnv.now())));
}

void TSimpleUpgradeJob::finishByTimeout(TSimpleUpgradeItem& item)
{
    if (!item.online) {
        setState(item, TSuState::NoResponse, text(DetNoResponse).arg(WaitLimitMinutes));
        return;
    }
    const TText& detail = item.wentOffline ? DetNotUpdatedRestarted : DetNotUpdatedOnline;
    setState(item, TSuState::NotUpdated, text(detail).arg(versionToText(item.newVersion)).arg(WaitLimitMinutes));
}

void TSimpleUpgradeJob::setState(TSimpleUpgradeItem& item, TSuState state, const QString& detail)
{
    // A stop leaves logons under way running: their results are ignored.
    const bool ownLogonLeft = item.state == TSuState::LoggingIn && item.ownLogon && isFinalState(state)
                              && state != TSuState::Stopped;
    item.state = state;
    item.detail = detail;
    if (isFinalState(state)) {
        item.endTime = fEnv.now();
        item.probing = false;
        log(QStringLiteral("%1 (%2): %3. %4").arg(item.caption, item.address, stateCaption(state), detail));
    }
    // Settled while logging on: the job no longer waits for its logon, so
    // the logon window neither asks the person nor tries again for a Host
    // the report already gives up on. (The item is settled first: the end
    // of that logon finds nothing to do.)
    if (ownLogonLeft && fEnv.endLogon)
        fEnv.endLogon(item.connectionId);
    Q_EMIT changed();
}

void TSimpleUpgradeJob::checkFinished()
{
    if (!fRunning)
        return;
    for (const TSimpleUpgradeItem* item : std::as_const(fItems)) {
        if (isActiveState(item->state))
            return;
    }
    fRunning = false;
    fFinished = true;
    fReportShown = false;
    fEndTime = fEnv.now();
    fTimer.stop();
    log(text(LogFinished)
            .arg(countState(TSuState::Updated))
            .arg(countStates(&TSimpleUpgradeJob::isFailedState))
            .arg(countStates(&TSimpleUpgradeJob::isSkippedState))
            .arg(elapsedText(fStartTime, fEndTime)));
    Q_EMIT changed();
}

// ---- what the wizard reads

QList<QString> TSimpleUpgradeJob::failedConnectionIds() const
{
    QList<QString> ids;
    for (const TSimpleUpgradeItem* item : fItems) {
        if (isFailedState(item->state) && fManager.getConnectionById(item->connectionId))
            ids.append(item->connectionId);
    }
    return ids;
}

int TSimpleUpgradeJob::countState(TSuState state) const
{
    return countStates([state](TSuState s) { return s == state; });
}

int TSimpleUpgradeJob::countStates(const std::function<bool(TSuState)>& predicate) const
{
    return int(std::count_if(fItems.cbegin(), fItems.cend(),
                             [&predicate](const TSimpleUpgradeItem* item) { return predicate(item->state); }));
}

QString TSimpleUpgradeJob::buildReport() const
{
    QStringList lines;
    lines.append(text(ReportTitle));
    lines.append(text(ReportTarget).arg(fTargetText));
    lines.append(text(ReportTime).arg(fStartTime.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")),
                                      fEndTime.toString(QStringLiteral("hh:mm:ss")),
                                      elapsedText(fStartTime, fEndTime)));
    lines.append(text(ReportTotals)
                     .arg(fItems.size())
                     .arg(countState(TSuState::Updated))
                     .arg(countStates(&TSimpleUpgradeJob::isFailedState))
                     .arg(countStates(&TSimpleUpgradeJob::isSkippedState)));
    lines.append(QString());
    const QChar tab(QLatin1Char('\t'));
    lines.append(QStringList{text(ColConnection), text(ColPath), text(ColAddress), text(ColVersion), text(ColResult),
                             text(ColDetails)}
                     .join(tab));
    for (const TSimpleUpgradeItem* item : fItems) {
        const int build = item->newVersion > 0 ? item->newVersion : item->oldVersion;
        lines.append(QStringList{reportField(item->caption), reportField(item->groupPath), reportField(item->address),
                                 reportField(versionToText(build)), reportField(stateCaption(item->state)),
                                 reportField(item->detail)}
                         .join(tab));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
