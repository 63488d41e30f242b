// The terminal task thread end to end: the real channel set-up against the
// test Host, whose terminal side announces its capabilities, starts
// scripted or real shell sessions, counts acknowledgements and records what
// the viewer sends. A small stand-in for the window keeps the flow-control
// counters as the window does; where a test says so, a terminal surface
// takes the output on the GUI thread, as the window's does.

#include "terminal/terminalprotocol.h"
#include "terminal/terminalsurface.h"
#include "terminal/terminaltask.h"

#include "addressbook/connection.h"
#include "channelsupport.h"
#include "core/globalviewer.h"
#include "core/version.h"
#include "host_terminal.h"
#include "network/transportcontext.h"
#include "peerio.h"
#include "seamfixture.h"
#include "terminalhost.h"
#include "testconnections.h"
#include "testhost.h"
#include "hangwatchdog.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace xvmpeer;
using TP = TTerminalProtocol;
using Task = TTerminalTaskViewer;

namespace {

// Upper bound in milliseconds for the waits on the task thread. The waiting macros return as soon
// as their condition holds, so a large value costs time only when a test fails.
constexpr int kSessionMs = 20000;
// How long a task waits for the Host's capabilities in these tests.
constexpr int kCapabilityWaitMs = kSessionMs;

// What the window does with the task's output: takes it, and when it
// consumes, counts it off as fed to the terminal.
class Window : public QObject
{
public:
    // The connections use this object as context and it lives on the test thread, so what the task
    // thread emits is queued and handled when a waiting macro or processEvents runs the event
    // loop. The plain counters below therefore need no lock, but they can lag behind what
    // task.state() already returns.
    explicit Window(Task& task) : fTask(task)
    {
        // A delivery is either counted off at once or added to the backlog, so received grows in
        // both modes while the task's pendingBytes falls in the consuming one alone.
        connect(&task, &Task::dataReceived, this, [this](const QByteArray& bytes) {
            deliveries.append(bytes.size());
            received += bytes;
            if (consuming)
                consume(bytes.size());
            else
                unconsumed += bytes.size();
        });
        connect(&task, &Task::capabilitiesReceived, this,
                [this](int flags, const QStringList& s, const QStringList& l, const QString& user) {
                    capabilityFlags = flags;
                    shells = s;
                    labels = l;
                    currentUser = user;
                    ++capabilityCount;
                });
        // Keeps the order of the states as well as the last one, so a test can tell 1, 2, 3, 2, 3
        // (stopped and started again) from a single run 1, 2, 3.
        connect(&task, &Task::stateChanged, this, [this](int state) { states.append(state); });
        connect(&task, &Task::sessionStarted, this, [this] { ++started; });
        connect(&task, &Task::sessionStopped, this, [this] { ++stopped; });
    }
    // Moves bytes from the pending to the consumed counter of the task. The task thread uses these
    // counters too, which is why tests read them with load(). consumedBytes is a running total:
    // six slices of 65536 leave it at 393216.
    void consume(qint64 bytes)
    {
        fTask.pendingBytes -= bytes;
        fTask.consumedBytes += bytes;
    }
    // Switches to consuming before it hands back the backlog. Deliveries arrive on this same
    // thread, so none can slip in between the two steps and be counted twice or missed.
    void consumeAll()
    {
        consuming = true;
        consume(unconsumed);
        unconsumed = 0;
    }
    qint64 deliveredBytes() const { return received.size(); }

    bool consuming = true;
    // Bytes delivered while consuming was false and not yet counted off. They still weigh on the
    // task's pendingBytes until consumeAll() runs.
    qint64 unconsumed = 0;
    // One entry for each dataReceived signal, so that a test can see where the task cut the output
    // and not just that the bytes are complete.
    QList<qsizetype> deliveries;
    QByteArray received;
    QList<int> states;
    int started = 0;
    int stopped = 0;
    int capabilityFlags = 0;
    int capabilityCount = 0;
    QStringList shells;
    QStringList labels;
    QString currentUser;

private:
    // Not owned. The window has to go before the task it refers to, which is the order cleanup()
    // keeps.
    Task& fTask;
};

// Bytes that do not compress, so that they take their room on the wire.
QByteArray noise(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The lowest bit is forced on because the shifts and exclusive-ors below would turn a zero
    // state into zeros for ever. As a side effect the seeds 6 and 7 give the same bytes.
    quint32 x = seed | 1;
    for (qsizetype i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes[i] = char(x);
    }
    return bytes;
}

// Repeats 23 consecutive byte values from seed on. 23 does not divide 65536 (the remainder is 9),
// so the second slice of a pattern starting at 'a' begins with 'j', and lost or swapped slices
// show up in a comparison.
QByteArray pattern(qsizetype size, char seed = 'a')
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 23);
    return bytes;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and around each row of its _data
// function, so no Host, connection or task is carried over from one row to the next. A test
// changes the Host or the connection first, then calls start(), waits for a state, and ends the
// task with finish() or leaves that to cleanup().
class TstTerminalTask : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shellTable_data();
    void shellTable();
    void session();
    void runningPeriods();
    void hostClosesChannel();
    void realShell();
    void failures_data();
    void failures();
    void osAccount_data();
    void osAccount();
    void signInRefused_data();
    void signInRefused();
    void waitDeliversDataWhole();
    void stopDuringWait();
    void slicing_data();
    void slicing();
    void pauseAbove262144();
    void acknowledgements_data();
    void acknowledgements();
    void floodStaysBounded();
    void capabilityBounds();
    void shutdownIsPrompt_data();
    void shutdownIsPrompt();
    void destructorStopsSession();
    void repetitionsReachTheSurface_data();
    void repetitionsReachTheSurface();

private:
    // A task for the fixture's connection, set up and started.
    Task& start(const std::function<void(Task&)>& setUp = {});
    void waitRunning();
    void finish();

    // Owns the Host and the connection that the two raw pointers below refer to. Both are valid
    // from init() until cleanup() clears them.
    std::unique_ptr<xvmtest::TerminalHost> fTerminalHost;
    // Of the fixture's Host.
    HostTerminal* fTerminal = nullptr;
    TConnection* fConnection = nullptr;
    std::unique_ptr<xvmtest::LogCapture> fLog;
    std::unique_ptr<xvmtest::SeamFixture> fSeam;
    std::unique_ptr<Task> fTask;
    std::unique_ptr<Window> fWindow;
};

void TstTerminalTask::init()
{
    fLog = std::make_unique<xvmtest::LogCapture>();
    fSeam = std::make_unique<xvmtest::SeamFixture>();
    // The wait for capabilities is made as long as the session limit, so a slow machine does not
    // turn an expected sign-in into a refusal. The test that needs the wait to run out shortens it
    // again.
    fSeam->setPause(UiSeam::TPause::TerminalCapabilityWait, kCapabilityWaitMs);
    fTerminalHost = std::make_unique<xvmtest::TerminalHost>();
    QVERIFY(fTerminalHost->isListening());
    fTerminal = &fTerminalHost->terminal();
    fConnection = &fTerminalHost->connection();
}

void TstTerminalTask::cleanup()
{
    // A failed check returns early from a test, so the task may still be running here. After
    // finish() this is a second shutdown() on an ended task, and after destructorStopsSession()
    // there is no task left.
    if (fTask) {
        fTask->shutdown();
        QVERIFY(fTask->wait(kSessionMs));
    }
    // The window refers to the task, so it is destroyed first.
    fWindow.reset();
    fTask.reset();
    fTerminalHost->host().stop();
    // Checked after every test: a task that has ended must leave neither an open channel on the
    // Host nor a transport context behind, however the session ended.
    QCOMPARE(fTerminal->openChannels(), 0);
    QCOMPARE(fTerminalHost->contexts().contextCount(), 0);
    fTerminal = nullptr;
    fConnection = nullptr;
    fTerminalHost.reset();
    fSeam.reset();
    fLog.reset();
}

// The window is connected before the thread starts, otherwise the first state changes could be
// missed. The returned reference is valid until fTask is reset.
Task& TstTerminalTask::start(const std::function<void(Task&)>& setUp)
{
    fTask = std::make_unique<Task>(fConnection->fRuntimeId);
    fTask->flowControl = true;
    fWindow = std::make_unique<Window>(*fTask);
    // Runs after the defaults and before the thread starts, so a test can override flowControl,
    // and the sizes and accounts it sets are there when the task first needs them.
    if (setUp)
        setUp(*fTask);
    fTask->start();
    return *fTask;
}

// For the first running period of a task, as it expects exactly one start. A failed wait returns
// from this helper and not from the test that called it.
void TstTerminalTask::waitRunning()
{
    QTRY_COMPARE_WITH_TIMEOUT(fTask->state(), int(Task::StateRunning), kSessionMs);
    // The state is read directly from the task, while the started signal still has to pass the
    // event loop. Without this second wait a test could look at the window's lists before they are
    // filled.
    QTRY_COMPARE_WITH_TIMEOUT(fWindow->started, 1, kSessionMs);
}

// Ends the task and checks its last state directly. Signals emitted on the way out may still be
// queued afterwards, so a test that wants to see the window's stopped count has to wait for it.
void TstTerminalTask::finish()
{
    fTask->shutdown();
    QVERIFY(fTask->wait(kSessionMs));
    QCOMPARE(fTask->state(), int(Task::StateFinished));
}

void TstTerminalTask::shellTable_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("effective");
    QTest::newRow("cmd on Windows") << "cmd.exe" << true << "cmd.exe";
    QTest::newRow("powershell on Windows") << "powershell.exe" << true << "powershell.exe";
    QTest::newRow("pwsh.exe on Windows") << "pwsh.exe" << true << "pwsh.exe";
    // The name without its extension is not taken as pwsh.exe on Windows but mapped to
    // powershell.exe; elsewhere powershell.exe becomes pwsh in turn.
    QTest::newRow("pwsh on Windows") << "pwsh" << true << "powershell.exe";
    QTest::newRow("bash on Windows") << "bash" << true << "cmd.exe";
    QTest::newRow("default on Windows") << "default" << true << "cmd.exe";
    QTest::newRow("empty on Windows") << "" << true << "cmd.exe";
    // Unknown names on Windows fall back to cmd.exe, as "bash" does, so this row holds whether or
    // not the comparison ignores case.
    QTest::newRow("Cmd.exe on Windows") << "Cmd.exe" << true << "cmd.exe";
    QTest::newRow("powershell elsewhere") << "powershell.exe" << false << "pwsh";
    QTest::newRow("pwsh elsewhere") << "pwsh" << false << "pwsh";
    QTest::newRow("cmd elsewhere") << "cmd.exe" << false << "default";
    QTest::newRow("empty elsewhere") << "" << false << "default";
    QTest::newRow("zsh elsewhere") << "zsh" << false << "zsh";
    QTest::newRow("unknown passed on") << "/opt/fish" << false << "/opt/fish";
}

// The mapping is a static function of the requested name and the platform flag, so no task is
// started.
void TstTerminalTask::shellTable()
{
    QFETCH(QString, requested);
    QFETCH(bool, windows);
    QFETCH(QString, effective);
    QCOMPARE(Task::effectiveShellFor(requested, windows), effective);
}

void TstTerminalTask::session()
{
    Task& task = start([](Task& t) {
        t.setInitialSize(100, 30);
        // With context 0 the account must stay out of the start message, which is checked on the
        // Host's side below, and the password must be gone from the task at the end.
        t.setOsAccount(QStringLiteral("alice"), QStringLiteral("never-sent"));
    });
    waitRunning();
    QCOMPARE(task.effectiveShell(), QStringLiteral("default"));
    // Connecting, connected, running, with no state skipped or repeated.
    QCOMPARE(fWindow->states, (QList<int>{1, 2, 3}));

    // The start message: shell and context, no account for context 0.
    const QList<WireMessage> starts = fTerminal->received(TP::CodeStart);
    QCOMPARE(starts.size(), 1);
    QCOMPARE(starts.at(0).stringParam, QStringLiteral("default"));
    QCOMPARE(starts.at(0).int32Param, 0);
    QVERIFY(starts.at(0).stringParam2.isEmpty());
    QVERIFY(starts.at(0).stringParam3.isEmpty());
    // The answer to the Host's start carries the size set before.
    QTRY_COMPARE(fTerminal->sizes(), (QList<QSize>{QSize(100, 30)}));
    QTRY_COMPARE(fWindow->capabilityCount, 1);
    QCOMPARE(fWindow->capabilityFlags, 7);
    QCOMPARE(fWindow->shells, (QStringList{"default", "bash", "sh"}));
    QCOMPARE(fWindow->labels, (QStringList{"Default shell", "Bash", "POSIX shell"}));
    QCOMPARE(fWindow->currentUser, QStringLiteral("operator"));

    // Keyboard bytes go out in messages of at most 65536 bytes; the
    // scripted Host sends them back.
    const QByteArray typed = pattern(150000);
    task.write(typed);
    QTRY_COMPARE_WITH_TIMEOUT(fWindow->received, typed, kSessionMs);
    QList<qsizetype> sent;
    for (const WireMessage& m : fTerminal->received(TP::CodeData))
        sent.append(m.data.size());
    // 150000 bytes make two full messages of 65536 and a rest of 150000 - 131072 = 18928.
    QCOMPARE(sent, (QList<qsizetype>{65536, 65536, 18928}));
    // An empty write sends no message, so the count stays at three.
    task.write(QByteArray());
    QCOMPARE(fTerminal->receivedCount(TP::CodeData), 3);

    task.resize(120, 40);
    // Sizes below one are raised to one in each direction: 0 by -5 reaches the Host as 1 by 1, and
    // the task reports the same.
    task.resize(0, -5);
    QTRY_COMPARE(fTerminal->sizes(), (QList<QSize>{QSize(100, 30), QSize(120, 40), QSize(1, 1)}));
    QCOMPARE(task.columns(), 1);
    QCOMPARE(task.rows(), 1);

    QVERIFY(fLog->has(QStringLiteral("Terminal \"Test host\": session requested (shell \"default\", context 0)")));
    finish();
    // The stop message may reach the Host after the thread has already ended, hence the wait. The
    // same goes for the queued stopped signal.
    QTRY_COMPARE(fTerminal->receivedCount(TP::CodeStop), 1);
    QTRY_COMPARE(fWindow->stopped, 1);
    QCOMPARE(fLog->levelOf(QStringLiteral("Terminal \"Test host\": closed")), TLogLevel::Information);
    QVERIFY(!task.holdsOsPassword());
    QCOMPARE(fTerminal->protocolError(), QString());
}

void TstTerminalTask::runningPeriods()
{
    Task& task = start([](Task& t) { t.setInitialSize(90, 20); });
    waitRunning();
    QTRY_COMPARE(fTerminal->sizes().size(), 1);

    // A second start while the session runs changes nothing.
    WireMessage startMessage;
    startMessage.code = TP::CodeStart;
    fTerminal->sendRecord(startMessage);
    // The channel keeps its order, so once the marker has arrived the task has dealt with the
    // second start. Without it the unchanged counts below would prove nothing.
    fTerminal->sendData("marker");
    QTRY_COMPARE(fWindow->received, QByteArray("marker"));
    QCOMPARE(fWindow->started, 1);
    QCOMPARE(fTerminal->sizes().size(), 1);

    // The Host's stop: state 2, and keyboard bytes are dropped.
    WireMessage stopMessage;
    stopMessage.code = TP::CodeStop;
    fTerminal->sendRecord(stopMessage);
    QTRY_COMPARE(fWindow->stopped, 1);
    QCOMPARE(task.state(), int(Task::StateConnected));
    task.write("lost");
    // A resize while no session runs is stored and not sent: the Host sees 91 by 21 only after its
    // next start.
    task.resize(91, 21);
    // Output is still delivered in state 2. Just the way from the keyboard to the Host is shut.
    fTerminal->sendData("after");
    QTRY_COMPARE(fWindow->received, QByteArray("markerafter"));
    QCOMPARE(fTerminal->receivedCount(TP::CodeData), 0);

    // Another start begins a new running period with the stored size.
    fTerminal->sendRecord(startMessage);
    QTRY_COMPARE(fWindow->started, 2);
    QTRY_COMPARE(fTerminal->sizes(), (QList<QSize>{QSize(90, 20), QSize(91, 21)}));
    QCOMPARE(fWindow->states, (QList<int>{1, 2, 3, 2, 3}));
    // The viewer asked for a session once. The second period came from the Host alone and needs no
    // new request.
    QCOMPARE(fTerminal->receivedCount(TP::CodeStart), 1);
    finish();
}

// The Host's close ends the thread without a shutdown() from the viewer. It counts as a normal
// end, so it is logged as information and not as a warning.
void TstTerminalTask::hostClosesChannel()
{
    Task& task = start();
    waitRunning();
    fTerminal->closeChannel();
    QVERIFY(task.wait(kSessionMs));
    QCOMPARE(task.state(), int(Task::StateFinished));
    QTRY_COMPARE(fWindow->stopped, 1);
    QCOMPARE(fLog->levelOf(QStringLiteral("Terminal \"Test host\": channel closed by the remote side")),
             TLogLevel::Information);
}

void TstTerminalTask::realShell()
{
    fTerminal->setShell(HostTerminal::Shell::Real);
    Task& task = start([](Task& t) {
        t.setRequestedShell(QStringLiteral("sh"));
        t.setInitialSize(77, 19);
    });
    waitRunning();
    QTRY_VERIFY_WITH_TIMEOUT(fTerminal->shellRunning(), kSessionMs);
    // The size must have reached the Host before stty is typed, or the shell could report the size
    // from before.
    QTRY_COMPARE(fTerminal->sizes().size(), 1);
    // The size applied to the pseudo-terminal, and a computation the shell
    // did itself.
    task.write("stty size; echo $((6*7))x\r");
    // stty prints rows before columns, so a terminal of 77 columns and 19 rows answers "19 77".
    QTRY_VERIFY_WITH_TIMEOUT(fWindow->received.contains("19 77"), kSessionMs);
    // The terminal may echo the typed line, but that contains $((6*7))x and not 42x, so a match
    // can come only from the shell's own answer.
    QTRY_VERIFY_WITH_TIMEOUT(fWindow->received.contains("42x"), kSessionMs);
    // The shell ends: the Host says so.
    task.write("exit\r");
    QTRY_COMPARE_WITH_TIMEOUT(fWindow->stopped, 1, kSessionMs);
    // The end of the shell ends the running period and not the channel: the task stays connected
    // until finish() shuts it down.
    QCOMPARE(task.state(), int(Task::StateConnected));
    finish();
}

void TstTerminalTask::failures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("no terminal mode") << "unsupported"
                                      << "Terminal \"Test host\": the remote Host does not support the terminal mode";
    // An empty log line means that the row makes no check of the log.
    QTest::newRow("session unknown to the Host") << "authorization" << "";
    QTest::newRow("nothing listens") << "closed" << "";
    QTest::newRow("connection not found") << "unknown" << "";
}

// Each row breaks one precondition of the session before the task starts. The task must then end
// by itself without having sent a start message, and its flags must tell the reasons apart.
void TstTerminalTask::failures()
{
    QFETCH(QString, failure);
    QFETCH(QString, logLine);
    if (failure == QLatin1String("unsupported"))
        fConnection->fHostVersion->con_pty_supported = false;
    else if (failure == QLatin1String("authorization"))
        fTerminalHost->host().removeSession(fConnection->fRuntimeId);
    else if (failure == QLatin1String("closed"))
        fConnection->Port = xvmtest::closedPort();
    else
        fTerminalHost->connections().unlist(fConnection->fRuntimeId);

    // An account is set in every row so that the check below shows the password being dropped on
    // each of these early exits too.
    Task& task = start([](Task& t) {
        t.setUserContext(2);
        t.setOsAccount(QStringLiteral("alice"), QStringLiteral("pw"));
    });
    QVERIFY(task.wait(kSessionMs));
    QCOMPARE(task.state(), int(Task::StateFinished));
    QCOMPARE(task.unsupported(), failure == QLatin1String("unsupported"));
    QCOMPARE(task.authorizationLost(), failure == QLatin1String("authorization"));
    QVERIFY(!task.osAccountRefused());
    QVERIFY(!task.holdsOsPassword());
    QCOMPARE(fTerminal->receivedCount(TP::CodeStart), 0);
    if (!logLine.isEmpty())
        QCOMPARE(fLog->levelOf(logLine), TLogLevel::Warning);
    // wait() blocked this thread without running its event loop, so the state signals are still
    // queued. Without this call the list could be empty, and last() must not be called on an empty
    // list.
    QCoreApplication::processEvents();
    QCOMPARE(fWindow->states.last(), int(Task::StateFinished));
}

void TstTerminalTask::osAccount_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("offered");
    QTest::newRow("offered") << "offered" << true;
    QTest::newRow("flag 4 missing") << "no flag" << false;
    QTest::newRow("no capabilities in time") << "silent" << false;
    QTest::newRow("capabilities that do not parse") << "garbage" << false;
    QTest::newRow("channel closes while waiting") << "closes" << false;
}

// With an account to sign in, the task waits for the Host's capabilities and sends the start
// message only when they include flag 4. In the other rows it must end as refused before the name
// and password go out.
void TstTerminalTask::osAccount()
{
    QFETCH(QString, host);
    QFETCH(bool, offered);
    // 3 is 1 + 2, so flag 4 is missing, whereas the Host's usual 7 contains it.
    if (host == QLatin1String("no flag"))
        fTerminal->setCapabilities(3, 2, QStringLiteral("bash"), QStringLiteral("Bash"), QStringLiteral("op"));
    else if (host == QLatin1String("silent") || host == QLatin1String("closes"))
        fTerminal->setCapabilitiesDelay(-1);
    else if (host == QLatin1String("garbage"))
        fTerminal->setCapabilitiesPayload("<zarn_message><code>50</code><int_32_param>4");
    // This row has to sit the wait out, so it is cut to 300 ms. The other rows keep the long one.
    if (host == QLatin1String("silent"))
        fSeam->setPause(UiSeam::TPause::TerminalCapabilityWait, 300);

    Task& task = start([](Task& t) {
        t.setUserContext(2);
        t.setRequestedShell(QStringLiteral("bash"));
        t.setOsAccount(QStringLiteral("alice"), QStringLiteral("pa55;word"));
    });
    if (host == QLatin1String("closes")) {
        // The channel is closed only once it is open and the task is in state 2, so that the close
        // falls into the wait for the capabilities and not into the connection set-up.
        QTRY_COMPARE_WITH_TIMEOUT(fTerminal->openChannels(), 1, kSessionMs);
        QTRY_COMPARE(task.state(), int(Task::StateConnected));
        fTerminal->closeChannel();
    }
    if (offered) {
        waitRunning();
        const QList<WireMessage> starts = fTerminal->received(TP::CodeStart);
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts.at(0).int32Param, 2);
        QCOMPARE(starts.at(0).stringParam2, QStringLiteral("alice"));
        QCOMPARE(starts.at(0).stringParam3, QStringLiteral("pa55;word"));
        QVERIFY(fLog->has(
            QStringLiteral("Terminal \"Test host\": session requested (shell \"bash\", context 2, user \"alice\")")));
        // Searching for the part before the semicolon also catches a password that was cut at that
        // character before it was logged.
        QVERIFY(!fLog->lines().join('\n').contains(QStringLiteral("pa55")));
        finish();
    } else {
        QVERIFY(task.wait(kSessionMs));
        QVERIFY(task.osAccountRefused());
        QCOMPARE(fTerminal->receivedCount(TP::CodeStart), 0);
        QCOMPARE(fLog->levelOf(QStringLiteral(
                     "Terminal \"Test host\": the remote Host does not offer signing in with an OS account")),
                 TLogLevel::Warning);
    }
    QVERIFY(!task.holdsOsPassword());
}

void TstTerminalTask::signInRefused_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("host"); // "stop": message 30 alone; "close": the channel ends unanswered
    QTest::addColumn<bool>("refused");
    QTest::newRow("wrong password, Host answers 30") << 2 << "wrong" << "stop" << true;
    QTest::newRow("wrong password, Host drops the channel") << 2 << "wrong" << "close" << true;
    QTest::newRow("right password") << 2 << "right" << "stop" << false;
    QTest::newRow("system context, channel dropped") << 0 << "" << "close" << false;
}

// Once the start message with an account is out, both a stop from the Host and a dropped channel
// in place of an answer count as a refused sign-in. Without an account a dropped channel is just a
// closed one.
void TstTerminalTask::signInRefused()
{
    QFETCH(int, context);
    QFETCH(QString, password);
    QFETCH(QString, host);
    QFETCH(bool, refused);
    fTerminal->setOsAccount(QStringLiteral("alice"), QStringLiteral("right"));
    // The Host leaves the start unanswered, so that closing the channel below is the first thing
    // the task hears after its request.
    if (host == QLatin1String("close"))
        fTerminal->setAnswerStart(false);
    Task& task = start([context, password](Task& t) {
        t.setUserContext(context);
        t.setOsAccount(QStringLiteral("alice"), password);
    });
    if (!refused && context == 2) {
        waitRunning();
        finish();
        QVERIFY(!task.signInRefused());
        return;
    }
    // The start message must have arrived before the channel is closed. An earlier close would
    // fall into the wait for capabilities, which is reported as osAccountRefused() instead.
    QTRY_COMPARE_WITH_TIMEOUT(fTerminal->receivedCount(TP::CodeStart), 1, kSessionMs);
    if (host == QLatin1String("close"))
        fTerminal->closeChannel();
    // The task ends by itself: nothing more can come on that channel.
    QVERIFY(task.wait(kSessionMs));
    QCOMPARE(task.signInRefused(), refused);
    QVERIFY(!task.osAccountRefused());
    QCOMPARE(fWindow->started, 0);
    const QString line = QStringLiteral("Terminal \"Test host\": the sign-in as \"alice\" was refused");
    // levelOf() gives no value for a line that was not logged, so the context 0 row checks that
    // the refusal is absent from the log.
    QCOMPARE(fLog->levelOf(line), refused ? std::optional(TLogLevel::Warning) : std::nullopt);
    // The log names one reason for the end: either the refused sign-in or the closed channel,
    // never both.
    QCOMPARE(fLog->has(QStringLiteral("Terminal \"Test host\": channel closed by the remote side")), !refused);
    QTRY_COMPARE(fTerminal->openChannels(), 0);
}

// Output that arrives while the task waits for the capabilities must neither be lost nor held back
// until the session starts, and the wait must still succeed afterwards.
void TstTerminalTask::waitDeliversDataWhole()
{
    fTerminal->setCapabilitiesDelay(-1);
    Task& task = start([](Task& t) {
        t.setUserContext(2);
        t.setOsAccount(QStringLiteral("alice"), QStringLiteral("pw"));
    });
    QTRY_COMPARE_WITH_TIMEOUT(fTerminal->openChannels(), 1, kSessionMs);
    const QByteArray banner = pattern(200000);
    fTerminal->sendData(banner);
    QTRY_COMPARE_WITH_TIMEOUT(fWindow->received, banner, kSessionMs);
    // One delivery of 200000 bytes although flow control is on. In a running session the same
    // message would be cut into slices of at most 65536.
    QCOMPARE(fWindow->deliveries, (QList<qsizetype>{200000}));
    WireMessage caps;
    caps.code = TP::CodeCapabilities;
    // The Host was told to send no capabilities, so the test sends them by hand. 7 includes flag
    // 4, which lets the sign-in go ahead.
    caps.int32Param = 7;
    caps.intParam = 2;
    fTerminal->sendRecord(caps);
    waitRunning();
    QCOMPARE(task.effectiveShell(), QStringLiteral("default"));
    finish();
}

void TstTerminalTask::stopDuringWait()
{
    fTerminal->setCapabilitiesDelay(-1);
    // From before the task starts: a task that waited out the wait for the
    // capabilities ends at least that long after.
    QElapsedTimer clock;
    clock.start();
    Task& task = start([](Task& t) {
        t.setUserContext(2);
        t.setOsAccount(QStringLiteral("alice"), QStringLiteral("pw"));
    });
    QTRY_COMPARE_WITH_TIMEOUT(fTerminal->openChannels(), 1, kSessionMs);
    QTRY_COMPARE(task.state(), int(Task::StateConnected));
    // The transport is attached a moment after state 2: from then on a
    // stop reaches the Host while the task waits.
    QTRY_VERIFY_WITH_TIMEOUT((task.stopSession(), fTerminal->receivedCount(TP::CodeStop) > 0), kSessionMs);
    // A stop request alone does not end the wait. It takes the shutdown below.
    QCOMPARE(task.state(), int(Task::StateConnected));
    task.shutdown();
    QVERIFY(task.wait(kSessionMs));
    QVERIFY2(clock.elapsed() < kCapabilityWaitMs, qPrintable(QString::number(clock.elapsed())));
    // A wait cut short by the viewer is a cancellation and not a refusal, though both end without
    // a start message.
    QVERIFY(!task.osAccountRefused());
    QVERIFY(fLog->has(QStringLiteral("Terminal \"Test host\": cancelled before the session start")));
    QCOMPARE(fTerminal->receivedCount(TP::CodeStart), 0);
    QVERIFY(!task.holdsOsPassword());
}

void TstTerminalTask::slicing_data()
{
    QTest::addColumn<bool>("flowControl");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QList<qsizetype>>("deliveries");
    // Three slices of 65536 make 196608, which leaves 3392 of the 200000 bytes.
    QTest::newRow("flow control") << true << qsizetype(200000) << QList<qsizetype>{65536, 65536, 65536, 3392};
    QTest::newRow("without") << false << qsizetype(200000) << QList<qsizetype>{200000};
    // A single message of 8 MiB, far above the 262144 pending bytes at which reading pauses. As
    // the window consumes, all 128 slices must still come through.
    QList<qsizetype> slices(128, 65536);
    QTest::newRow("a huge message") << true << qsizetype(128 * 65536) << slices;
}

void TstTerminalTask::slicing()
{
    QFETCH(bool, flowControl);
    QFETCH(qsizetype, size);
    QFETCH(QList<qsizetype>, deliveries);
    // Replaces the flowControl value that start() has just set. The capture by reference is fine
    // because the function runs inside start() and is not kept.
    start([&](Task& t) { t.flowControl = flowControl; });
    waitRunning();
    const QByteArray output = pattern(size);
    fTerminal->sendData(output);
    QTRY_COMPARE_WITH_TIMEOUT(fWindow->received, output, kSessionMs);
    QCOMPARE(fWindow->deliveries, deliveries);
    if (flowControl)
        QTRY_COMPARE(fTask->pendingBytes.load(), 0);
    finish();
}

void TstTerminalTask::pauseAbove262144()
{
    // A Host that does not wait for acknowledgements, and a window that
    // does not feed: reading stops once more than 262144 bytes are pending.
    fTerminal->setFlowWindow(0);
    Task& task = start();
    waitRunning();
    // From here on deliveries pile up in pendingBytes. The Host has 6 * 65536 = 393216 bytes to
    // send, one slice more than the task may read.
    fWindow->consuming = false;
    for (int i = 0; i < 6; ++i)
        fTerminal->sendData(pattern(65536, char('a' + i)));
    // Four deliveries make exactly 262144 pending, which is not above it:
    // the fifth is still read.
    QTRY_COMPARE_WITH_TIMEOUT(fWindow->deliveredBytes(), 5 * 65536, kSessionMs);
    QCOMPARE(task.pendingBytes.load(), 5 * 65536);
    QSignalSpy more(&task, &Task::dataReceived);
    // The spy runs the event loop for the whole half second, so a sixth delivery would be noticed
    // and not merely left in the queue.
    QVERIFY(!more.wait(500));
    // Takes 327680 pending bytes down to zero, after which the task must start reading again by
    // itself and fetch the sixth piece.
    fWindow->consumeAll();
    QTRY_COMPARE_WITH_TIMEOUT(fWindow->deliveredBytes(), 6 * 65536, kSessionMs);
    QTRY_COMPARE(task.pendingBytes.load(), 0);
    QCOMPARE(task.consumedBytes.load(), 6 * 65536);
    finish();
}

void TstTerminalTask::acknowledgements_data()
{
    QTest::addColumn<bool>("windowsHost");
    QTest::newRow("Host with flow control") << false;
    QTest::newRow("Windows Host without") << true;
}

void TstTerminalTask::acknowledgements()
{
    QFETCH(bool, windowsHost);
    const qint64 window = 131072;
    if (windowsHost) {
        fTerminal->setOs(HostTerminal::Os::Windows);
        // The test Host and the version record held by the connection are changed together, so
        // that both ends agree on the platform.
        fConnection->fHostVersion->fOsInfo->client_os = 1;
    }
    fTerminal->setFlowWindow(window);
    Task& task = start();
    waitRunning();
    QTRY_COMPARE(fWindow->capabilityCount, 1);

    // One megabyte in 16 KiB pieces through a window of 128 KiB.
    QByteArray all;
    for (int i = 0; i < 64; ++i) {
        // The start value changes from piece to piece, so two neighbouring pieces that were
        // swapped would not compare equal.
        const QByteArray piece = pattern(16384, char('a' + i % 20));
        all += piece;
        fTerminal->sendData(piece);
    }
    // Polls the size alone and compares the megabyte of content once, when it is complete.
    QTRY_COMPARE_WITH_TIMEOUT(fWindow->received.size(), all.size(), kSessionMs);
    QCOMPARE(fWindow->received, all);
    if (windowsHost) {
        QSignalSpy more(&task, &Task::dataReceived);
        // No more output is due. The spy just lets 200 ms pass in which an acknowledgement could
        // still reach the Host. That the whole megabyte came through without one shows that this
        // Host does not wait for any.
        QVERIFY(!more.wait(200));
        QCOMPARE(fTerminal->receivedCount(TP::CodeAcknowledge), 0);
    } else {
        // Every consumed byte is acknowledged, and the Host never had more
        // than its window (and one piece) out.
        QTRY_COMPARE_WITH_TIMEOUT(fTerminal->acknowledged(), qint64(all.size()), kSessionMs);
        for (const WireMessage& ack : fTerminal->received(TP::CodeAcknowledge))
            QVERIFY(ack.intParam > 0 && ack.intParam <= all.size());
        // 131072 + 16384 = 147456 bytes.
        QVERIFY(fTerminal->mostUnacknowledged() <= window + 16384);
        // A little, consumed while idle, is acknowledged too.
        fTerminal->sendData("tail");
        QTRY_COMPARE_WITH_TIMEOUT(fTerminal->acknowledged(), qint64(all.size()) + 4, kSessionMs);
    }
    finish();
}

void TstTerminalTask::floodStaysBounded()
{
    // A Host that ignores acknowledgements floods 32 MiB at a window that
    // does not feed: the viewer stops reading the socket, so the Host cannot
    // send it all.
    const qint64 total = 32 * 1024 * 1024;
    fTerminal->setFlowWindow(0);
    // The noise does not shrink under compression, so the pieces take about their full size on the
    // socket and fill its buffers. A repetitive pattern could pass in far fewer bytes.
    fTerminal->setZlibLevel(1);
    Task& task = start();
    waitRunning();
    fWindow->consuming = false;
    const QByteArray piece = noise(65536, 7);
    // 512 pieces. The loop must finish although nothing is consumed, so the Host queues what it
    // cannot send yet, and outputSent() is what tells how far it got.
    for (qint64 sent = 0; sent < total; sent += piece.size())
        fTerminal->sendData(piece);
    QTRY_VERIFY_WITH_TIMEOUT(fWindow->deliveredBytes() > Task::PauseAboveBytes, kSessionMs);
    QSignalSpy more(&task, &Task::dataReceived);
    QVERIFY(!more.wait(500));
    // A slice is read while the pending bytes are at the limit or below, so the limit can be
    // exceeded by one slice at most: 262144 + 65536 = 327680.
    QVERIFY(task.pendingBytes.load() <= Task::PauseAboveBytes + Task::SliceBytes);
    const qint64 sentWhilePaused = fTerminal->outputSent();
    // Less than 16 MiB may have left the Host while the task paused. Some of it can sit in socket
    // buffers, so the bound is looser than the one for pending bytes.
    QVERIFY2(sentWhilePaused < total / 2, qPrintable(QString::number(sentWhilePaused)));

    fWindow->consumeAll();
    // The pause must lose nothing: all 32 MiB arrive once the window feeds again, with four times
    // the usual limit to do it in.
    QTRY_COMPARE_WITH_TIMEOUT(fWindow->deliveredBytes(), total, 4 * kSessionMs);
    finish();
}

void TstTerminalTask::capabilityBounds()
{
    QStringList shells;
    for (int i = 0; i < 3000; ++i)
        shells.append(QStringLiteral("shell%1").arg(i));
    // Both texts exceed the limits of the viewer. Such a message is still accepted, with the list
    // of shells and the long label cut to their maximum.
    fTerminal->setCapabilities(7, 2, shells.join(';'), QString(500000, QLatin1Char('L')), QStringLiteral("op"));
    start();
    waitRunning();
    QTRY_COMPARE(fWindow->capabilityCount, 1);
    QCOMPARE(fWindow->shells.size(), TP::maxShells());
    QCOMPARE(fWindow->labels.first().size(), TP::maxShellText());

    // A capability message beyond the bound is dropped.
    WireMessage huge;
    huge.code = TP::CodeCapabilities;
    huge.int32Param = 7;
    // The text alone already has as many characters as the message may have bytes, so together
    // with the other fields the message is over the bound.
    huge.stringParam = QString(int(TP::maxCapabilitiesBytes()), QLatin1Char('s'));
    fTerminal->sendRecord(huge);
    // Sent behind the oversized message on the same channel: once it arrives, that message has
    // been handled, and the unchanged count shows that it was dropped without ending the session.
    fTerminal->sendData("after");
    QTRY_COMPARE_WITH_TIMEOUT(fWindow->received, QByteArray("after"), kSessionMs);
    QCOMPARE(fWindow->capabilityCount, 1);
    finish();
}

void TstTerminalTask::shutdownIsPrompt_data()
{
    QTest::addColumn<QString>("where");
    // The time-out of the step the task waits in, which the shutdown must
    // not wait out; 0: none, the session would run on.
    QTest::addColumn<int>("timeoutMs");
    QTest::newRow("connecting") << "connect" << TTransportContext::DirectConnectTimeoutMs;
    QTest::newRow("waiting for capabilities") << "wait" << kCapabilityWaitMs;
    QTest::newRow("session running") << "running" << 0;
}

void TstTerminalTask::shutdownIsPrompt()
{
    QFETCH(QString, where);
    QFETCH(int, timeoutMs);
    // Declared at function level so that it stays open until the task has ended. It is used by the
    // connecting row alone, where the connection's port is pointed at it to keep the task in that
    // state.
    FullListener full;
    if (where == QLatin1String("connect")) {
        QVERIFY(full.listen());
        fConnection->Port = full.port();
    } else if (where == QLatin1String("wait")) {
        fTerminal->setCapabilitiesDelay(-1);
    }
    // From before the task starts: a task that waited out its step's
    // time-out ends at least that long after.
    QElapsedTimer clock;
    clock.start();
    Task& task = start([&](Task& t) {
        // The wait for capabilities takes place when there is an account to sign in with, so this
        // row sets one together with context 2.
        if (where == QLatin1String("wait")) {
            t.setUserContext(2);
            t.setOsAccount(QStringLiteral("alice"), QStringLiteral("pw"));
        }
    });
    if (where == QLatin1String("connect"))
        QTRY_COMPARE(task.state(), int(Task::StateConnecting));
    else if (where == QLatin1String("wait"))
        QTRY_COMPARE_WITH_TIMEOUT(fTerminal->openChannels(), 1, kSessionMs);
    else
        waitRunning();

    task.shutdown();
    QVERIFY(task.wait(kSessionMs));
    // The clock also covers the start of the task, so staying below the time-out proves that the
    // step was interrupted. The running row has no such limit and relies on wait() alone.
    if (timeoutMs > 0)
        QVERIFY2(clock.elapsed() < timeoutMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(task.state(), int(Task::StateFinished));
    QVERIFY(!task.holdsOsPassword());
    // Only here had a session been started, so only here is a stop message expected.
    if (where == QLatin1String("running"))
        QTRY_COMPARE(fTerminal->receivedCount(TP::CodeStop), 1);
}

// No shutdown() comes first: destroying the task must itself stop the session, end the thread and
// close the channel. cleanup() then finds no task and skips its own shutdown.
void TstTerminalTask::destructorStopsSession()
{
    start();
    waitRunning();
    fWindow.reset();
    fTask.reset();
    QTRY_COMPARE(fTerminal->receivedCount(TP::CodeStop), 1);
    QTRY_COMPARE(fTerminal->openChannels(), 0);
}

void TstTerminalTask::repetitionsReachTheSurface_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("row"); // the surface's first row afterwards
    QTest::newRow("a repetition first") << QByteArray("\x1b[3b") << "end";
    // The mark takes no cell: the next character covers it.
    QTest::newRow("a lone combining mark, then a repetition") << QByteArray("\xcc\x81\x1b[3b") << "end";
    // The sequence repeats the preceding character three times, so one x becomes four. The text
    // "end" added by the test follows them.
    QTest::newRow("a repetition after a character") << QByteArray("x\x1b[3b") << "xxxxend";
    // The literal is split because c is a hexadecimal digit and would be read as part of \x1b. The
    // reset clears the y, so the x lands in the first cell.
    QTest::newRow("a repetition after a reset and a character") << QByteArray("y\x1b" "cx\x1b[3b")
                                                                << "xxxxend";
}

// A Host's output goes from the task to a surface on the GUI thread: a
// repetition with nothing to repeat must come back there like any other
// output (libvterm alone would never return from it, and the window would
// freeze), and one after a character still repeats it.
void TstTerminalTask::repetitionsReachTheSurface()
{
    QFETCH(QByteArray, output);
    QFETCH(QString, row);
    Task& task = start();
    TTerminalSurface surface(24, 80);
    // Connected after the task has started, but before the Host is told to send anything, so no
    // output is missed.
    connect(&task, &Task::dataReceived, &surface, &TTerminalSurface::dataFromHost);
    waitRunning();
    // If the surface never returned, the event loop would stand still and the waiting macro below
    // could not time out. The watchdog is given twice that limit, so an ordinary mismatch is
    // reported by the macro first.
    xvmtest::HangWatchdog watchdog("the terminal surface on the GUI thread", kSessionMs * 2);
    // The added text shows that the surface goes on with what follows the repetition.
    fTerminal->sendData(output + "end");
    QTRY_COMPARE_WITH_TIMEOUT(surface.text(0, 0, 0, 79), row, kSessionMs);
    finish();
}

// Runs the tests under a core application: the queued signals need an event loop but no display.
// The GUI thread of these tests is the main thread.
QTEST_GUILESS_MAIN(TstTerminalTask)
#include "tst_terminaltask.moc"
