#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class TCommandProcessorThread;
class TConnection;
class TConnectionManager;
class TViewerAuthThread;

// The state of one Host of the upgrade job. Every state is either active
// (Queued, LoggingIn, Sending, Waiting) or final; final states are never left
// within a run.
enum class TSuState : int {
    Queued = 0,
    SkippedAgent = 1,    // the Host is an Agent
    SkippedUpToDate = 2, // already at the target
    LoggingIn = 3,       // logging on before sending
    Sending = 4,         // command 27 on its way
    Waiting = 5,         // waiting for the Host to come back
    Updated = 6,
    NotUpdated = 7,
    NoResponse = 8,
    CannotConnect = 9,
    Stopped = 10 // by the user, or the connection was removed
};

// One Host of the job: made by start, owned by the job. Times are local
// date-times of the job's clock; spans are whole seconds.
struct TSimpleUpgradeItem
{
    QString connectionId; // the connection's run-time id; items are found by it
    QString caption;
    QString address;   // peer_id for an Internet-ID connection, else PeerHost
    QString groupPath; // TConnectionManager::connectionGroupPath
    TSuState state = TSuState::Queued;
    QString detail; // the latest translated detail
    int oldVersion = 0; // last_version at start (0 or less: none recorded)
    int newVersion = 0; // the build of the last probe that found the Host online with one
    QDateTime stateTime;  // entered logging in or sending
    QDateTime waitStart;  // the command was delivered
    QDateTime endTime;    // reached the final state
    QDateTime nextProbe;  // earliest time of the next probe
    QDateTime probeStart; // the last probe's logon started
    bool probing = false;     // a probe's logon is started and not yet answered
    bool wentOffline = false; // the Host was seen offline after the delivery
    bool online = true;       // the Host was seen online when last looked at
    bool ownLogon = false;    // the logon before sending is the job's own, with its window

    bool isSkipped() const;
};

// The one process-wide job that upgrades the Host program on a set of
// remote computers. For each Host it logs on when needed, sends command 27
// (the Host fetches and installs the package by itself) and then watches the
// Host with logons of its own, probes, until the Host comes back with the
// target build or a time limit passes. The job has no window and shows no
// message box: the Host upgrade wizard starts and stops it, shows its items
// and copies or saves its report, and the job goes on when the wizard is
// closed. Progress goes to the event log ("Update Hosts: ...").
//
// Three inputs drive it, all on the GUI thread: its 1 s timer, every
// finished logon of the connection manager (whoever started it: a logon
// that ends while an item logs on is its logon, one that ends while an item
// waits is a probe result), and the end of each command 27. Every input
// looks the item up by connection id and checks its state first, so late
// results of stopped or settled items change nothing. No locks.
//
// Texts use translation ids of the family "xvm.su." (English built in);
// log lines are not translated beyond their ids.
class TSimpleUpgradeJob : public QObject
{
    Q_OBJECT

public:
    // Time limits and bounds.
    static constexpr int TickMs = 1000;
    static constexpr int LogonLimitSecs = 300;  // a logon before sending gives up after more
    static constexpr int SendLimitSecs = 900;   // sending gives up after more
    static constexpr int FirstProbeSecs = 45;   // after the delivery
    static constexpr int NextProbeSecs = 20;    // after the start or result of a probe
    static constexpr int ProbeLimitSecs = 120;  // an outstanding probe is forgotten after more
    static constexpr int WaitLimitSecs = 300;   // waiting ends after more (no probe outstanding)
    static constexpr int MaxOutstandingProbes = 10;
    static constexpr int WaitLimitMinutes = 5;  // named in the time-out texts

    // What the job does outside itself. The program's environment
    // (programEnvironment) logs on through the connection manager, sends
    // command 27 through TCommandProcessorThread and reads the system clock;
    // tests put fakes and a clock of their own here.
    struct TEnvironment
    {
        // A logon of the connection with next action 0 and need-logon set;
        // `interactive`: the logon window may show itself.
        std::function<void(TConnection& connection, bool interactive)> logOn;
        // The logon window of a logon that logOn started closes: the logon
        // stops and tries no more.
        std::function<void(const QString& connectionId)> endLogon;
        // Command 27 to the connection; `done` runs on the GUI thread when
        // the command thread has ended (never when no connection has the id).
        std::function<void(const QString& connectionId, std::function<void(TCommandProcessorThread&)> done)>
            sendUpgradeCommand;
        std::function<QDateTime()> now;
        int tickMs = TickMs;
    };
    static TEnvironment programEnvironment(TConnectionManager& manager);

    // Follows the manager's finished logons.
    TSimpleUpgradeJob(TConnectionManager& manager, TEnvironment environment, QObject* parent = nullptr);
    ~TSimpleUpgradeJob() override;

    // The one job of the program, made on the first call over
    // GlobalViewer::ConnectionManager (which must exist) and never deleted.
    static TSimpleUpgradeJob* instance();

    static bool isActiveState(TSuState state);
    static bool isFinalState(TSuState state);
    static bool isFailedState(TSuState state);
    static bool isSkippedState(TSuState state);
    // THostTargetVersions::isOutdated against a given target.
    static bool isOutdated(TConnection& connection, int target);
    // "7.9.1.0" for 70910; the translated "-" for 0 or less.
    static QString versionToText(int build);
    // last_text_version when a build is recorded and the text is not blank,
    // else versionToText of last_version.
    static QString versionText(TConnection& connection);
    // "m:ss" under an hour, else "h:mm:ss"; a negative span counts as 0.
    static QString elapsedText(const QDateTime& from, const QDateTime& to);
    // The same for a span in seconds.
    static QString spanText(qint64 secs);
    // From `now` to the item's wait start plus WaitLimitSecs; "0:00" once
    // passed.
    static QString waitRemainingText(const TSimpleUpgradeItem& item, const QDateTime& now);
    // The state's translated caption, unfilled (the waiting caption keeps its
    // "%1"); empty outside the enumeration.
    static QString stateCaption(TSuState state);
    // "Update Hosts: " and the text to the event log, as information.
    static void log(const QString& text);

    // Starts a run over the connections (null entries and repeats left out)
    // towards the target build (0 or less: none); a blank target text is
    // replaced by versionToText of the target. Nothing while running.
    void start(const QList<TConnection*>& connections, int targetVersion, const QString& targetText,
               bool includeUpToDate);
    // Settles every active item as stopped and ends the run. Logons, probes
    // and commands under way go on; their results are ignored. (A logon the
    // job started before sending ends with its window when the job itself
    // settles its item: unreachable, refused or out of time.)
    void stop();

    // The connection ids of the failed items whose connection still exists.
    QList<QString> failedConnectionIds() const;
    int countState(TSuState state) const;
    int countStates(const std::function<bool(TSuState)>& predicate) const;
    // Plain text, lines ended with LF: title, target, times, totals, an
    // empty line, then a TAB-separated table of the items. TAB, CR and LF
    // inside a field become blanks, so the columns hold whatever a caption,
    // path or address carries.
    QString buildReport() const;

    // What the wizard reads.
    const QList<TSimpleUpgradeItem*>& items() const { return fItems; }
    bool isRunning() const { return fRunning; }
    bool isStopped() const { return fStopped; }
    bool isFinished() const { return fFinished; }
    bool reportShown() const { return fReportShown; }
    void setReportShown(bool shown) { fReportShown = shown; }
    QDateTime startTime() const { return fStartTime; }
    QDateTime endTime() const { return fEndTime; }
    int targetVersion() const { return fTargetVersion; }
    QString targetText() const { return fTargetText; }
    bool includeUpToDate() const { return fIncludeUpToDate; }
    // The job's clock.
    QDateTime now() const { return fEnv.now(); }
    // The address books it works on.
    TConnectionManager& manager() const { return fManager; }

    // ---- the three inputs (public for the program's wiring and for tests)
    void timerTick();
    void authThreadFinished(TViewerAuthThread& thread);
    void sendDone(const QString& connectionId, TCommandProcessorThread& thread);
    // The same as values: a finished logon of the connection with its
    // logged-on and reached results, and the end of a command 27 with the
    // command thread's no-answer and request-written flags.
    void logonFinished(const QString& connectionId, bool loggedOn, bool reached);
    void commandFinished(const QString& connectionId, bool noAnswer, bool requestWritten);

Q_SIGNALS:
    // After every change of an item or of the run.
    void changed();

private:
    void reset();
    bool precheck(TSimpleUpgradeItem& item);
    void startItem(TSimpleUpgradeItem& item);
    void sendCommand(TSimpleUpgradeItem& item);
    bool probe(TSimpleUpgradeItem& item);
    void markUpdated(TSimpleUpgradeItem& item, int build);
    void finishByTimeout(TSimpleUpgradeItem& item);
    void setState(TSimpleUpgradeItem& item, TSuState state, const QString& detail);
    void checkFinished();
    TSimpleUpgradeItem* itemById(const QString& connectionId);

    static inline TSimpleUpgradeJob* sInstance = nullptr;

    TConnectionManager& fManager;
    TEnvironment fEnv;
    QList<TSimpleUpgradeItem*> fItems;
    QTimer fTimer;
    bool fRunning = false;
    bool fStopped = false;
    bool fFinished = false;
    bool fReportShown = false;
    QDateTime fStartTime;
    QDateTime fEndTime;
    int fTargetVersion = 0;
    QString fTargetText;
    bool fIncludeUpToDate = false;
};
