// The terminal window against the test Host's terminal side (offscreen): a
// real shell typed into, the status and the notice of every end, restarts
// that keep the terminal's contents, the OS-account prompt and the Host's
// refusal, a sign-in the Host turns down, the shells a capability message
// brings, a replaced task that can no longer reach the window, closing
// while a task runs and the join at the program's end, a paste that reaches
// the shell as text; and the OS-account dialog itself.

#include "terminal/terminalprotocol.h"
#include "terminal/terminalsurface.h"
#include "terminal/ui/terminalform.h"
#include "terminal/ui/terminaloslogindialog.h"
#include "terminal/ui/terminalview.h"
#include "widgets/apptheme.h"
#include "widgets/pluginpaths.h"

#include "addressbook/connection.h"
#include "channelsupport.h"
#include "core/globalviewer.h"
#include "core/version.h"
#include "host_terminal.h"
#include "options/opts.h"
#include "seamfixture.h"
#include "tempconfigdir.h"
#include "terminalhost.h"
#include "testconnections.h"
#include "testhost.h"
#include "widgetgrab.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace xvmpeer;
using TP = TTerminalProtocol;
using Task = TTerminalTaskViewer;

namespace {

// Limit in milliseconds for waits on the shell, the Host or a task. A wait ends as soon as its
// condition holds, so the full 20 seconds pass only in a failing test.
constexpr int kSessionMs = 20000;

// Reads scrollback and screen as one text, so a notice that has scrolled away is still found. Rows
// count on from the scrollback into the screen: with 100 scrolled lines and 30 rows the last row
// is 129.
QString screenText(TTerminalView& view)
{
    TTerminalSurface* surface = view.surface();
    return surface->text(0, 0, surface->scrollbackCount() + surface->rows() - 1, surface->columns() - 1);
}

// Menu entries are compared by the shell ids in their data, in menu order, because the labels can
// differ from the ids.
QStringList actionData(const QList<QAction*>& actions)
{
    QStringList data;
    for (const QAction* action : actions)
        data.append(action->data().toString());
    return data;
}

} // namespace

// Each test, and each data row, runs on its own Host, options and log. A test triggers the
// window's named actions and then looks from both ends: at the form's status, screen and log, and
// at the records the Host's terminal side received.
class TstTerminalForm : public QObject
{
    Q_OBJECT

public:
    // Before the application exists: the program's own SVG icon engine
    // draws the icons, as in the viewer, so they follow the theme.
    static void initMain() { pluginpaths::hideInstalledIconEngines(); }

private slots:
    void init();
    void cleanup();

    void realShell();
    void pictures();
    void ends_data();
    void ends();
    void stopThenHostsStop();
    void restartKeepsScrollback();
    void osAccount();
    void osAccountRefused();
    void signInRefusedOffersRetry();
    void capabilitiesBringShells();
    void storedChoices_data();
    void storedChoices();
    void replacedTaskIgnored();
    void closeWhileRunning_data();
    void closeWhileRunning();
    void settingsSaved();
    void pasteReachesTheShellAsText();
    void loginDialog_data();
    void loginDialog();

private:
    TTerminalForm* open();
    void waitRunning(TTerminalForm& form);
    // Looks in the current window, so it may be called only between open() and the window's
    // deletion; fForm is null outside that time.
    QAction* action(const QString& name) const { return fForm->findChild<QAction*>(name); }
    // The text a person reads in the status label, as against the enum value of form.status().
    QString status() const { return fForm->findChild<QLabel*>(QStringLiteral("lbStatus"))->text(); }

    // Declared in the order init() builds them. cleanup() resets them in reverse, because
    // GlobalViewer::Opt points into fOpts and the options file lies in the directory of fConfig.
    std::unique_ptr<xvmtest::LogCapture> fLog;
    std::unique_ptr<xvmtest::TempConfigDir> fConfig;
    std::unique_ptr<TOpts> fOpts;
    std::unique_ptr<xvmtest::SeamFixture> fSeam;
    std::unique_ptr<xvmtest::TerminalHost> fTerminalHost;
    // Borrowed from fTerminalHost, as is fConnection; cleanup() nulls both before the owner goes.
    HostTerminal* fTerminal = nullptr;
    TConnection* fConnection = nullptr;
    // The window deletes itself after closing, and this pointer turns null then; the tests wait on
    // that to know that it is gone.
    QPointer<TTerminalForm> fForm;
};

void TstTerminalForm::init()
{
    // The log capture comes first and goes last, so it covers everything the other fixtures and
    // the window log.
    fLog = std::make_unique<xvmtest::LogCapture>();
    fConfig = std::make_unique<xvmtest::TempConfigDir>();
    fOpts = std::make_unique<TOpts>(fConfig->path() + QStringLiteral("/config.xml"));
    GlobalViewer::Opt = fOpts.get();
    fSeam = std::make_unique<xvmtest::SeamFixture>();
    // The wait for the Host's capabilities gets the same limit as the tests' own waits, so a slow
    // machine does not cut it short.
    fSeam->setPause(UiSeam::TPause::TerminalCapabilityWait, kSessionMs);
    fTerminalHost = std::make_unique<xvmtest::TerminalHost>();
    QVERIFY(fTerminalHost->isListening());
    fTerminal = &fTerminalHost->terminal();
    fConnection = &fTerminalHost->connection();
    // With the scripted shell a test supplies the output itself through sendData(). realShell()
    // and pictures() switch to a real one, and must do so before open(), because the window starts
    // its session by itself.
    fTerminal->setShell(HostTerminal::Shell::Scripted);
}

void TstTerminalForm::cleanup()
{
    // Null already when the test has closed the window itself and waited for it.
    if (fForm)
        fForm->close();
    // The deletion needs the event loop, which the retrying check keeps running. The window also
    // writes its settings on closing, so it must be gone before fOpts.
    QTRY_VERIFY(fForm.isNull());
    // Tasks can outlive their window. They have to end here, before the Host and the
    // transport-context manager they work with are destroyed; the parked count then falls to 0 as
    // the event loop runs.
    TTerminalForm::joinParkedTasks(QDeadlineTimer(kSessionMs));
    QTRY_COMPARE(TTerminalForm::parkedTaskCount(), 0);
    // Stopping the Host ends what is left of the channels. The terminal side is destroyed further
    // down, so its open channels must have reached 0 first.
    fTerminalHost->host().stop();
    QTRY_COMPARE(fTerminal->openChannels(), 0);
    fTerminal = nullptr;
    fConnection = nullptr;
    fTerminalHost.reset();
    fSeam.reset();
    // Cleared before the options die, so the global pointer does not dangle between two tests.
    GlobalViewer::Opt = nullptr;
    fOpts.reset();
    fConfig.reset();
    fLog.reset();
}

// Returns right after show(), before the event loop has run, so a caller can still see the window
// as "Not connected". The window deletes itself once closed, and the pointer must not be used
// after that.
TTerminalForm* TstTerminalForm::open()
{
    fForm = new TTerminalForm(fTerminalHost->connectionId());
    fForm->resize(900, 600); // room for the notices on one line
    fForm->show();
    return fForm;
}

void TstTerminalForm::waitRunning(TTerminalForm& form)
{
    // The enum values are compared as int so that a failure prints both numbers.
    QTRY_COMPARE_WITH_TIMEOUT(int(form.status()), int(TTerminalForm::StatusSessionRunning), kSessionMs);
    // Callers go on to use form.task() without a check of their own.
    QVERIFY(form.task());
}

void TstTerminalForm::realShell()
{
    fTerminal->setShell(HostTerminal::Shell::Real);
    TTerminalForm& form = *open();
    QCOMPARE(form.windowTitle(), QStringLiteral("Test host - Terminal"));
    // No retry: the start waits for the event loop, which has not run since open().
    QCOMPARE(status(), QStringLiteral("Not connected"));
    QVERIFY(fLog->has(QStringLiteral("Terminal \"Test host\": opened")));
    waitRunning(form);
    QCOMPARE(status(), QStringLiteral("Session running"));
    // One action serves both purposes: it reads "Restart" while a session runs or after a stop,
    // and "Start" after a lost connection or a refused sign-in.
    QCOMPARE(action(QStringLiteral("actStart"))->text(), QStringLiteral("Restart"));
    QVERIFY(action(QStringLiteral("actStop"))->isEnabled());
    QCOMPARE(fLog->levelOf(QStringLiteral("Terminal \"Test host\": starting (shell \"default\", context 0)")),
             TLogLevel::Information);
    QCOMPARE(fLog->levelOf(QStringLiteral("Terminal \"Test host\": session started")), TLogLevel::Information);

    // The grid reaches the Host, and a new one follows the window's size.
    TTerminalView& view = *form.view();
    const QSize grid(view.surface()->columns(), view.surface()->rows());
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lbGridSize"))->text(),
             QStringLiteral("%1 × %2").arg(grid.width()).arg(grid.height()));
    // The size travels to the Host over the network, so it is waited for instead of compared at
    // once.
    QTRY_VERIFY(fTerminal->sizes().contains(grid));
    form.resize(form.size() + QSize(100, 60));
    // The wider column count is part of the condition because the old grid is already in the list:
    // contains() alone would be true before the resize had any effect.
    QTRY_VERIFY_WITH_TIMEOUT(
        fTerminal->sizes().contains(QSize(view.surface()->columns(), view.surface()->rows()))
            && view.surface()->columns() > grid.width(),
        kSessionMs);

    // Typed keys reach the shell; its answer reaches the terminal, counted.
    QTest::keyClicks(&view, QStringLiteral("echo $((6*7))x"));
    // The terminal also shows the typed line, which holds "$((6*7))x" and not "42x". Finding "42x"
    // therefore proves that the shell worked out the answer; the other markers in this file are
    // built the same way.
    QTest::keyClick(&view, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(screenText(view).contains(QStringLiteral("42x")), kSessionMs);
    QVERIFY(form.task()->consumedBytes > 0);
    // All the output has been shown by now, so none of it may still count as pending.
    QCOMPARE(form.task()->pendingBytes.load(), qint64(0));
    // Control+C interrupts a running program (once it runs: it says so
    // as the terminal's foreground process).
    QTest::keyClicks(&view, QStringLiteral("sh -c 'echo ready-$((1+1)); exec sleep 30'"));
    // exec puts sleep in the place of sh, so the interrupt has a single process to end before the
    // prompt returns.
    QTest::keyClick(&view, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(screenText(view).contains(QStringLiteral("ready-2")), kSessionMs);
    // On macOS Qt by default reports the Control key as MetaModifier, so the modifier follows the
    // naming the view says it uses.
    QTest::keyClick(&view, Qt::Key_C, view.keyNaming() == TKeyNaming::PhysicalKeys ? Qt::ControlModifier
                                                                                   : Qt::MetaModifier);
    QTest::keyClicks(&view, QStringLiteral("echo after-$((1+1))"));
    QTest::keyClick(&view, Qt::Key_Return);
    // The limit of 20 seconds is shorter than the 30 seconds of sleep, so "after-2" in time means
    // that Control+C worked and not that the sleep ran out.
    QTRY_VERIFY_WITH_TIMEOUT(screenText(view).contains(QStringLiteral("after-2")), kSessionMs);

    // The shell ends: the Host's stop, the window stays.
    QTest::keyClicks(&view, QStringLiteral("exit"));
    QTest::keyClick(&view, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(int(form.status()), int(TTerminalForm::StatusSessionStopped), kSessionMs);
    QCOMPARE(status(), QStringLiteral("Session stopped"));
    QVERIFY(!action(QStringLiteral("actStop"))->isEnabled());
    // An end that comes from the Host is logged as "finished"; the Stop action logs "stopped by
    // the user" instead, as stopThenHostsStop() checks.
    QCOMPARE(fLog->levelOf(QStringLiteral("Terminal \"Test host\": session finished")), TLogLevel::Information);
}

// A live shell as a person sees it, in the light and the dark theme: the
// terminal's colours and attributes with a selection over them, then a
// full-screen program on the alternate screen; saved as pictures with
// XVM_TEST_GRAB_DIR.
void TstTerminalForm::pictures()
{
    // Fixes the starting theme, so the first pictures do not depend on the desktop's setting.
    TAppTheme::init(TAppTheme::Light);
    fTerminal->setShell(HostTerminal::Shell::Real);
    TTerminalForm& form = *open();
    waitRunning(form);
    TTerminalView& view = *form.view();
    // Types a command and waits for `until`. That text must not occur in the command as typed, or
    // the echo of the typing would end the wait too early: the caller types "colours-$((2+3))" and
    // waits for "colours-5".
    const auto run = [&](const QString& command, const QString& until) {
        QTest::keyClicks(&view, command);
        QTest::keyClick(&view, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(screenText(view).contains(until), kSessionMs);
    };
    // The row of the screen whose text starts with the given one.
    const auto screenRow = [&](const QString& start) {
        TTerminalSurface* surface = view.surface();
        for (int row = 0; row < surface->rows(); ++row) {
            if (surface->text(row, 0, row, surface->columns() - 1).startsWith(start))
                return row;
        }
        // No row matched; the caller checks for this before it uses the number as a mouse
        // position.
        return -1;
    };
    const auto grabThemes = [&](const QString& name) {
        for (TAppTheme::TMode theme : {TAppTheme::Light, TAppTheme::Dark}) {
            TAppTheme::instance()->setMode(theme);
            // The theme change is awaited and its pending events are then worked off, so that the
            // picture shows the new colours throughout.
            QTRY_COMPARE(TAppTheme::instance()->isDark(), theme == TAppTheme::Dark);
            QCoreApplication::processEvents();
            xvmtest::grabForViewing(form, name + (theme == TAppTheme::Light ? QStringLiteral("-light")
                                                                             : QStringLiteral("-dark")));
        }
        TAppTheme::instance()->setMode(TAppTheme::Light);
    };

    run(QStringLiteral("clear"), QStringLiteral("test-host$"));
    // Prints the eight background colours, their bright forms, six text colours in normal and
    // bold, the attributes, 256-colour and true-colour text, and wide characters. The non-ASCII
    // text is given as octal UTF-8 bytes, so keyClicks() has only ASCII to type.
    run(QStringLiteral(R"(for i in 0 1 2 3 4 5 6 7; do printf '\033[4%sm  %s  \033[0m' $i $i; done; echo;)"
                       R"( for i in 0 1 2 3 4 5 6 7; do printf '\033[10%sm  %s  \033[0m' $i $((i+8)); done; echo;)"
                       R"( for i in 1 2 3 4 5 6; do printf '\033[3%sm normal \033[1mbold\033[0m' $i; done; echo;)"
                       R"( printf 'plain \033[4munderline\033[0m \033[3mitalic\033[0m \033[9mstrike\033[0m)"
                       R"( \033[7mreverse\033[0m \033[2mdim\033[0m \033[38;5;208m256-colour\033[0m)"
                       R"( \033[38;2;255;105;180mtrue colour\033[0m \033[48;5;22m on green \033[0m\n';)"
                       R"( printf 'Wide: \346\227\245\346\234\254\350\252\236 \303\204\303\226 \342\234\223\n';)"
                       R"( echo colours-$((2+3)))"),
        QStringLiteral("colours-5"));
    // Only the printed row reads "plain underline"; the echoed command still has an escape
    // sequence between the two words.
    const int plainRow = screenRow(QStringLiteral("plain underline"));
    QVERIFY(plainRow >= 0);
    // A selection dragged over the attributes' row.
    const auto cellCentre = [&](int row, int column) {
        return QPointF(view.margin() + (column + 0.5) * view.cellWidth(),
                       view.margin() + (row + 0.5) * view.cellHeight());
    };
    const auto sendMouse = [&](QEvent::Type type, const QPointF& at, Qt::MouseButton button,
                               Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button, buttons, {});
        QCoreApplication::sendEvent(view.viewport(), &event);
    };
    // "plain " takes columns 0 to 5, so the drag starts on the "u" of "underline" and runs into
    // the next row; hence the start of the selected text checked below.
    sendMouse(QEvent::MouseButtonPress, cellCentre(plainRow, 6), Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseMove, cellCentre(plainRow + 1, 10), Qt::NoButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, cellCentre(plainRow + 1, 10), Qt::LeftButton, Qt::NoButton);
    QVERIFY(view.hasSelection());
    QVERIFY(view.selectedText().startsWith(QStringLiteral("underline italic")));
    grabThemes(QStringLiteral("terminal-colours"));
    // Otherwise the selection could show up in the next pictures.
    view.clearSelection();

    // A full-screen program: draws on the alternate screen and waits for
    // a line; the shell's screen comes back when it ends.
    run(QStringLiteral(R"(printf '\033[?1049h\033[2J\033[1;1H\033[7m  Full-screen program  \033[0m)"
                       R"(\033[3;3H\033[1;32mgreen bold\033[0m  \033[3;20H\033[44;97m white on blue \033[0m)"
                       R"(\033[5;3H\033[33mAlternate screen: press Return to leave\033[0m)"
                       R"(\033[7;3H+--------+\033[8;3H|  box   |\033[9;3H+--------+\033[11;3Hdrawn-%s ' $((40+2)); read x;)"
                       R"( printf '\033[?1049l'; echo back-$((1+1)))"),
        QStringLiteral("drawn-42"));
    // "drawn-42" is printed after the switch to the alternate screen, so no further wait is
    // needed. The program then sits in read, which holds the screen still for the pictures.
    QVERIFY(view.surface()->alternateScreen());
    grabThemes(QStringLiteral("terminal-alternate-screen"));
    QTest::keyClick(&view, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!view.surface()->alternateScreen(), kSessionMs);
    QTRY_VERIFY_WITH_TIMEOUT(screenText(view).contains(QStringLiteral("back-2")), kSessionMs);
    // "colours-5" was on the shell's screen before the program ran, so finding it shows that the
    // old contents came back.
    QVERIFY(screenText(view).contains(QStringLiteral("colours-5")));
}

void TstTerminalForm::ends_data()
{
    // `end` names the fault for ends() to bring about: "close" while the session runs, the others
    // before the window opens. The statuses are stored as int, which QFETCH() can read without
    // registering the enum.
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("logLine"); // a warning; empty: none

    QTest::newRow("Host closes the channel") << "close" << int(TTerminalForm::StatusConnectionLost)
                                             << "*** Connection closed ***"
                                             << "Terminal \"Test host\": connection closed";
    QTest::newRow("nothing listens") << "refused" << int(TTerminalForm::StatusConnectionLost)
                                     << "*** Connection closed ***" << "Terminal \"Test host\": connection closed";
    QTest::newRow("session unknown to the Host") << "authorization" << int(TTerminalForm::StatusAuthorizationFailed)
                                                 << "*** Authorization failed ***"
                                                 << "Terminal \"Test host\": authorization failed";
    // Shares its status with a lost connection, and only the notice tells them apart. With no log
    // line given, ends() checks that no closed connection was logged either.
    QTest::newRow("no terminal mode") << "unsupported" << int(TTerminalForm::StatusConnectionLost)
                                      << "*** The remote Host does not support the terminal mode. ***" << "";
}

void TstTerminalForm::ends()
{
    QFETCH(QString, end);
    QFETCH(int, status);
    QFETCH(QString, notice);
    QFETCH(QString, logLine);
    // These faults must be in place before open(), because the window connects without being told
    // to.
    if (end == QLatin1String("refused"))
        fConnection->Port = xvmtest::closedPort();
    else if (end == QLatin1String("authorization"))
        fTerminalHost->host().removeSession(fConnection->fRuntimeId);
    else if (end == QLatin1String("unsupported"))
        fConnection->fHostVersion->con_pty_supported = false;
    TTerminalForm& form = *open();
    if (end == QLatin1String("close")) {
        waitRunning(form);
        fTerminal->closeChannel();
    }
    QTRY_COMPARE_WITH_TIMEOUT(int(form.status()), status, kSessionMs);
    QVERIFY(screenText(*form.view()).contains(notice));
    // Knows the label texts of two statuses only; a data row with another status needs its text
    // added here.
    QCOMPARE(status == TTerminalForm::StatusAuthorizationFailed ? QStringLiteral("Authorization failed")
                                                                : QStringLiteral("Connection lost"),
             this->status());
    if (!logLine.isEmpty())
        QCOMPARE(fLog->levelOf(logLine), TLogLevel::Warning);
    else
        QVERIFY(!fLog->has(QStringLiteral("Terminal \"Test host\": connection closed")));
    // Once the task is cleared the window can start again.
    QTRY_VERIFY(!form.task());
    QCOMPARE(action(QStringLiteral("actStart"))->text(), QStringLiteral("Start"));
    QVERIFY(!action(QStringLiteral("actStop"))->isEnabled());
}

void TstTerminalForm::stopThenHostsStop()
{
    TTerminalForm& form = *open();
    waitRunning(form);
    // trigger() runs the whole stop on the window's side before it returns, so the checks below
    // need no wait, although the Host has yet to answer.
    action(QStringLiteral("actStop"))->trigger();
    QCOMPARE(int(form.status()), int(TTerminalForm::StatusSessionStopped));
    QVERIFY(screenText(*form.view()).contains(QStringLiteral("*** Session stopped ***")));
    QVERIFY(!action(QStringLiteral("actStop"))->isEnabled());
    QCOMPARE(fLog->levelOf(QStringLiteral("Terminal \"Test host\": session stopped by the user")),
             TLogLevel::Information);
    // The Host's 30 comes; the task goes back to state 2: nothing changes.
    QTRY_COMPARE_WITH_TIMEOUT(form.task()->state(), int(Task::StateConnected), kSessionMs);
    // Delivers whatever the Host's answer has left queued; only then does an unchanged status mean
    // anything.
    QCoreApplication::processEvents();
    QCOMPARE(int(form.status()), int(TTerminalForm::StatusSessionStopped));
    // The user's stop is already in the log, and the Host's later confirmation must not be
    // reported as a second end.
    QVERIFY(!fLog->has(QStringLiteral("session finished")));
    QCOMPARE(action(QStringLiteral("actStart"))->text(), QStringLiteral("Restart"));
    // Restart: a new session on a new channel.
    action(QStringLiteral("actStart"))->trigger();
    waitRunning(form);
    // channelCount() goes on counting channels that have closed, so the restart makes it 2;
    // openChannels() is the number that falls again.
    QTRY_COMPARE(fTerminal->channelCount(), 2);
}

void TstTerminalForm::restartKeepsScrollback()
{
    TTerminalForm& form = *open();
    waitRunning(form);
    TTerminalView& view = *form.view();
    QByteArray lines;
    for (int i = 0; i < 200; ++i)
        lines += "old line " + QByteArray::number(i) + "\r\n";
    // The 200 lines overflow into the scrollback. The sequences after them switch on the alternate
    // screen and bracketed paste, as a program that was cut off would leave them.
    fTerminal->sendData(lines + "\033[?1049h\033[?2004h");
    QTRY_VERIFY_WITH_TIMEOUT(view.surface()->alternateScreen(), kSessionMs);
    const int kept = view.surface()->scrollbackCount();
    // With 30 rows, for example, about 170 of the lines have scrolled out. A count of 100 or less
    // would leave too little to show that the contents survive.
    QVERIFY(kept > 100);

    // A new shell restarts with the notice; the modes are reset, the
    // contents stay.
    QAction* sh = nullptr;
    // The entry is found by its id "sh", since its label is the Host's "POSIX shell".
    for (QAction* shell : form.findChild<QMenu*>(QStringLiteral("menuShell"))->actions())
        if (shell->data().toString() == QLatin1String("sh"))
            sh = shell;
    QVERIFY(sh);
    // Choosing another shell restarts at once: the modes are reset and the notice is written
    // before trigger() returns, so the next checks do not wait for the new session.
    sh->trigger();
    QCOMPARE(form.shellId(), QStringLiteral("sh"));
    QVERIFY(!view.surface()->alternateScreen());
    QVERIFY(screenText(view).contains(QStringLiteral("*** Session stopped ***")));
    QVERIFY(screenText(view).contains(QStringLiteral("old line 199")));
    // May be larger than before, since the notice can push further lines out of the screen.
    QVERIFY(view.surface()->scrollbackCount() >= kept);
    waitRunning(form);
    QTRY_COMPARE(fTerminal->channelCount(), 2);
    // The start record carries the shell's id in stringParam. The first record belongs to the
    // session before the restart, so the last one is read.
    QCOMPARE(fTerminal->received(TP::CodeStart).last().stringParam, QStringLiteral("sh"));
    // Named as the Host labels it.
    QCOMPARE(form.findChild<QToolButton*>(QStringLiteral("btnShell"))->text(), QStringLiteral("POSIX shell"));
    // The new task's counters start at 0.
    fTerminal->sendData("new output\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(screenText(view).contains(QStringLiteral("new output")), kSessionMs);
    // "new output" and its line end make 10 + 2 = 12 bytes; the old task's 200 lines must not be
    // in the sum.
    QCOMPARE(form.task()->consumedBytes.load(), qint64(12));
}

void TstTerminalForm::osAccount()
{
    TTerminalForm& form = *open();
    waitRunning(form);
    QAction* osAccount = action(QStringLiteral("actContextOsAccount"));
    QTRY_VERIFY(osAccount->isVisible()); // the Linux Host offers it (flag 4)

    // Cancelled: nothing changes.
    fSeam->answerNext(QDialog::Rejected);
    osAccount->trigger();
    QCOMPARE(fSeam->asked().size(), 1);
    QCOMPARE(fSeam->asked().last().className, QStringLiteral("TTerminalOsLoginDialog"));
    // The user contexts are 0 for System, 1 for the current user and 2 for an OS account.
    QCOMPARE(form.userContext(), 0);
    QVERIFY(action(QStringLiteral("actContextSystem"))->isChecked());
    QCOMPARE(fTerminal->channelCount(), 1);

    // Signed in: a new session under the account; the window keeps no password.
    const auto signIn = [](const UiSeam::TQuestion& question) {
        // The blanks around the name are there to be trimmed, while the blank inside the password
        // must reach the Host unchanged.
        question.dialog->findChild<QLineEdit*>(QStringLiteral("edUserName"))->setText(QStringLiteral(" alice "));
        question.dialog->findChild<QLineEdit*>(QStringLiteral("edPassword"))->setText(QStringLiteral("pa55 word"));
        return UiSeam::TAnswer{QDialog::Accepted, {}};
    };
    fSeam->answerNext(signIn);
    osAccount->trigger();
    QCOMPARE(form.userContext(), 2);
    QCOMPARE(form.osUserName(), QStringLiteral("alice"));
    // The password has been handed on to the task by the time trigger() returns, so the window
    // need not hold it while the session runs.
    QVERIFY(!form.holdsOsPassword());
    QCOMPARE(form.findChild<QToolButton*>(QStringLiteral("btnUserContext"))->text(),
             QStringLiteral("OS account (alice)"));
    QTRY_COMPARE_WITH_TIMEOUT(fTerminal->receivedCount(TP::CodeStart), 2, kSessionMs);
    const WireMessage start = fTerminal->received(TP::CodeStart).last();
    // In a start record int32Param holds the user context, stringParam2 the account's name and
    // stringParam3 its password.
    QCOMPARE(start.int32Param, 2);
    QCOMPARE(start.stringParam2, QStringLiteral("alice"));
    QCOMPARE(start.stringParam3, QStringLiteral("pa55 word"));
    waitRunning(form);

    // Restarting asks again, with the name remembered.
    fSeam->answerNext([](const UiSeam::TQuestion& question) {
        // Cancels only when the name is filled in. If it were missing, the dialog would be
        // accepted, a third session would start and the channel count below would be wrong.
        const auto* name = question.dialog->findChild<QLineEdit*>(QStringLiteral("edUserName"));
        return UiSeam::TAnswer{name->text() == QLatin1String("alice") ? QDialog::Rejected : QDialog::Accepted, {}};
    });
    action(QStringLiteral("actStart"))->trigger();
    QCOMPARE(fSeam->asked().size(), 3);
    QCOMPARE(fTerminal->channelCount(), 2); // cancelled: the session goes on
    QCOMPARE(int(form.status()), int(TTerminalForm::StatusSessionRunning));
    // Searches for the first four characters only, so that a shortened password in the log would
    // be caught as well.
    QVERIFY(!fLog->lines().join(QLatin1Char('\n')).contains(QStringLiteral("pa55")));

    // Back to System: no prompt, a restart.
    action(QStringLiteral("actContextSystem"))->trigger();
    QCOMPARE(form.userContext(), 0);
    QCOMPARE(fSeam->asked().size(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(fTerminal->receivedCount(TP::CodeStart), 3, kSessionMs);
    QCOMPARE(fTerminal->received(TP::CodeStart).last().int32Param, 0);
}

void TstTerminalForm::osAccountRefused()
{
    // A Host that offers no OS accounts (flag 4 missing).
    fTerminal->setCapabilities(2, 2, QStringLiteral("default;bash"), QStringLiteral("Default;Bash"),
                               QStringLiteral("operator"));
    TTerminalForm& form = *open();
    waitRunning(form);
    QAction* osAccount = action(QStringLiteral("actContextOsAccount"));
    QVERIFY(!osAccount->isVisible());
    // Chosen anyway (a menu built before the Host's answer, for instance).
    fSeam->answerNext([](const UiSeam::TQuestion& question) {
        question.dialog->findChild<QLineEdit*>(QStringLiteral("edUserName"))->setText(QStringLiteral("bob"));
        question.dialog->findChild<QLineEdit*>(QStringLiteral("edPassword"))->setText(QStringLiteral("x"));
        return UiSeam::TAnswer{QDialog::Accepted, {}};
    });
    osAccount->trigger();
    // The choice counts at first; once the Host's refusal is known, the context falls back to 0,
    // as checked below.
    QCOMPARE(form.userContext(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(
        screenText(*form.view())
            .contains(QStringLiteral("*** The remote Host does not allow signing in with an OS account. ***")),
        kSessionMs);
    QCOMPARE(int(form.status()), int(TTerminalForm::StatusSessionStopped));
    QCOMPARE(form.userContext(), 0);
    QVERIFY(action(QStringLiteral("actContextSystem"))->isChecked());
    QVERIFY(!form.holdsOsPassword());
    QCOMPARE(fLog->levelOf(QStringLiteral("Terminal \"Test host\": OS account sign-in is not offered by the Host")),
             TLogLevel::Warning);
    // Only the first session sent a start. The refused one never got that far, so the account's
    // name and password did not go out in a start record.
    QCOMPARE(fTerminal->receivedCount(TP::CodeStart), 1);
}

void TstTerminalForm::signInRefusedOffersRetry()
{
    // From here on the Host accepts this one pair, so the same name with "wrong" is turned down.
    fTerminal->setOsAccount(QStringLiteral("alice"), QStringLiteral("right"));
    TTerminalForm& form = *open();
    waitRunning(form);
    const auto signIn = [](const QString& password) {
        // The password is captured by value, because the answer runs long after signIn() has
        // returned.
        return [password](const UiSeam::TQuestion& question) {
            question.dialog->findChild<QLineEdit*>(QStringLiteral("edUserName"))->setText(QStringLiteral("alice"));
            question.dialog->findChild<QLineEdit*>(QStringLiteral("edPassword"))->setText(password);
            return UiSeam::TAnswer{QDialog::Accepted, {}};
        };
    };
    // A wrong password: the Host turns the account down; the person is
    // told and tries again.
    fSeam->answerNext(signIn(QStringLiteral("wrong")));
    // The answers are used in the order the dialogs appear: sign-in, message, sign-in. The later
    // two open while the test is waiting, so they must be queued before the trigger.
    fSeam->answerNext(QMessageBox::Retry);
    fSeam->answerNext(signIn(QStringLiteral("right")));
    action(QStringLiteral("actContextOsAccount"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(fSeam->asked().size(), 3, kSessionMs);
    const xvmtest::SeamFixture::Asked told = fSeam->asked().at(1);
    QCOMPARE(told.className, QStringLiteral("QMessageBox"));
    QCOMPARE(told.title, QStringLiteral("Sign in with an OS account"));
    QVERIFY2(told.text.startsWith(QStringLiteral("The remote computer refused the sign-in as \"alice\".")),
             qPrintable(told.text));
    QVERIFY(screenText(*form.view())
                .contains(QStringLiteral("*** The remote computer refused the sign-in as \"alice\". ***")));
    // The channel also ends when the sign-in is refused, but the person should see the reason
    // alone and no second notice.
    QVERIFY(!screenText(*form.view()).contains(QStringLiteral("Connection closed")));
    QCOMPARE(fLog->levelOf(QStringLiteral("Terminal \"Test host\": the sign-in as \"alice\" was refused")),
             TLogLevel::Warning);
    QCOMPARE(fSeam->asked().at(2).className, QStringLiteral("TTerminalOsLoginDialog"));
    // The second sign-in starts the session under the account.
    waitRunning(form);
    QCOMPARE(form.userContext(), 2);
    const QList<WireMessage> starts = fTerminal->received(TP::CodeStart);
    // One start under System, one with the wrong password and one with the right one: the refusal
    // came from the Host and not from the window.
    QCOMPARE(starts.size(), 3);
    QCOMPARE(starts.last().stringParam3, QStringLiteral("right"));
    QVERIFY(!form.holdsOsPassword());

    // Refused again and not retried: the status says so, and Start asks
    // for the password again.
    fSeam->answerNext(signIn(QStringLiteral("wrong")));
    fSeam->answerNext(QMessageBox::Cancel);
    action(QStringLiteral("actStart"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(int(form.status()), int(TTerminalForm::StatusSignInRefused), kSessionMs);
    QCOMPARE(status(), QStringLiteral("Sign-in refused"));
    // The three dialogs from before, then one more sign-in and its message.
    QCOMPARE(fSeam->asked().size(), 5);
    QTRY_VERIFY(!form.task());
    QCOMPARE(action(QStringLiteral("actStart"))->text(), QStringLiteral("Start"));
    // The account stays chosen after a refused password, so Start opens the sign-in dialog again.
    // In osAccountRefused(), where the Host offers no accounts at all, the context goes back to 0.
    QCOMPARE(form.userContext(), 2);
    fSeam->answerNext(QDialog::Rejected);
    action(QStringLiteral("actStart"))->trigger();
    QCOMPARE(fSeam->asked().size(), 6);
    QCOMPARE(fSeam->asked().last().className, QStringLiteral("TTerminalOsLoginDialog"));
}

void TstTerminalForm::capabilitiesBringShells()
{
    // No user logged on (flag 2 missing), OS accounts offered, a hidden
    // shell among the Host's.
    fTerminal->setCapabilities(4, 2, QStringLiteral("default;bash;fish;tmux"),
                               QStringLiteral("Default;Bash;Friendly shell;Tmux"), QString());
    // Choices stored with the connection: the shell is one the Host has, but the current user (1)
    // is not there, as the missing flag will tell.
    fConnection->terminal_shell = QStringLiteral("bash");
    fConnection->terminal_user_context = 1;
    TTerminalForm& form = *open();
    // The stored context stands until the Host's capabilities arrive.
    QCOMPARE(form.userContext(), 1);
    waitRunning(form);
    QMenu* shells = form.findChild<QMenu*>(QStringLiteral("menuShell"));
    // "tmux" is left out of the menu. Ids and labels belong together by position: "fish" is third
    // and so is "Friendly shell".
    QTRY_COMPARE(actionData(shells->actions()), (QStringList{"default", "bash", "fish"}));
    // The default entry has the window's own label, not the "Default" that the Host sent.
    QCOMPARE(shells->actions().at(0)->text(), QStringLiteral("Default shell"));
    QCOMPARE(shells->actions().at(2)->text(), QStringLiteral("Friendly shell"));
    QVERIFY(shells->actions().at(1)->isChecked());
    QAction* currentUser = action(QStringLiteral("actContextCurrentUser"));
    QVERIFY(!currentUser->isEnabled());
    QCOMPARE(currentUser->toolTip(), QStringLiteral("No user is logged on"));
    QVERIFY(action(QStringLiteral("actContextOsAccount"))->isVisible());
    // Current user is gone: System, without a restart.
    QCOMPARE(form.userContext(), 0);
    QVERIFY(action(QStringLiteral("actContextSystem"))->isChecked());
    QCOMPARE(fTerminal->channelCount(), 1);
    QCOMPARE(form.findChild<QToolButton*>(QStringLiteral("btnUserContext"))->text(), QStringLiteral("System"));

    // A later message with no shells leaves the menu; one with a user
    // names it.
    WireMessage capabilities;
    capabilities.code = TP::CodeCapabilities;
    // A user is logged on (2) and OS accounts are offered (4).
    capabilities.int32Param = 2 | 4;
    capabilities.intParam = 2;
    capabilities.stringParam3 = QStringLiteral("operator");
    fTerminal->sendRecord(capabilities);
    QTRY_VERIFY(currentUser->isEnabled());
    QCOMPARE(currentUser->text(), QStringLiteral("Current user (operator)"));
    // The user's name has arrived with the same message, so the message has been handled and the
    // unchanged list is a real result.
    QCOMPARE(actionData(shells->actions()), (QStringList{"default", "bash", "fish"}));
}

void TstTerminalForm::storedChoices_data()
{
    // The first pair of columns is what the connection has stored, the second what the window must
    // open with.
    QTest::addColumn<QString>("shell");
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("openShell");
    QTest::addColumn<int>("openContext");
    QTest::newRow("OS account opens as System") << "bash" << 2 << "bash" << 0;
    QTest::newRow("tmux opens as default") << "tmux" << 1 << "default" << 1;
    // A path counts by the program it ends in, so this one is replaced by the default just as
    // "tmux" is.
    QTest::newRow("screen opens as default") << "/usr/bin/screen" << 0 << "default" << 0;
    // An empty shell means that nothing is stored, so the context 1 beside it is ignored too. The
    // program's options apply instead, as settingsSaved() shows, and here they hold their
    // defaults.
    QTest::newRow("none stored") << "" << 1 << "default" << 0;
}

void TstTerminalForm::storedChoices()
{
    QFETCH(QString, shell);
    QFETCH(int, context);
    QFETCH(QString, openShell);
    QFETCH(int, openContext);
    fConnection->terminal_shell = shell;
    fConnection->terminal_user_context = context;
    fTerminalHost->host().stop(); // only the choices are looked at
    TTerminalForm& form = *open();
    QCOMPARE(form.shellId(), openShell);
    QCOMPARE(form.userContext(), openContext);
    // Listed in the order of the context numbers, so openContext is the index.
    const QStringList contexts{"actContextSystem", "actContextCurrentUser", "actContextOsAccount"};
    QVERIFY(action(contexts.at(openContext))->isChecked());
}

void TstTerminalForm::replacedTaskIgnored()
{
    TTerminalForm& form = *open();
    waitRunning(form);
    // A guarded pointer, so the test can tell when the old task is deleted; comparing addresses is
    // sound because the old task still exists at that point.
    QPointer<Task> old = form.task();
    action(QStringLiteral("actStart"))->trigger();
    QVERIFY(form.task() != old);
    Task* current = form.task();
    // The old task is not deleted before the event loop runs again.
    QVERIFY(old);
    // Emitted by hand to stand for signals that arrive late from a replaced task. The window must
    // neither show the text nor take over the old task's end.
    emit old->dataReceived(QByteArray("GHOST"));
    emit old->stateChanged(Task::StateFinished);
    emit old->sessionStopped();
    QVERIFY(!screenText(*form.view()).contains(QStringLiteral("GHOST")));
    // The five bytes of "GHOST" must not be counted for the new task.
    QCOMPARE(current->consumedBytes.load(), qint64(0));
    // Still connecting: taking over the old task's end would have moved the status on.
    QCOMPARE(int(form.status()), int(TTerminalForm::StatusConnecting));
    waitRunning(form);
    QTRY_VERIFY(old.isNull());
}

void TstTerminalForm::closeWhileRunning_data()
{
    QTest::addColumn<bool>("stopAtOnce");
    QTest::newRow("joined in time") << false;
    QTest::newRow("no time left") << true;
}

void TstTerminalForm::closeWhileRunning()
{
    // True gives the join a deadline of 0, so a running task is stopped straight away. Whether its
    // stop message still reaches the Host is then left open, and the last check leaves that row
    // out.
    QFETCH(bool, stopAtOnce);
    TTerminalForm& form = *open();
    waitRunning(form);
    // The task may end and be deleted at any time after close(), so the pointer is tested before
    // each use.
    QPointer<Task> task = form.task();
    form.close();
    QVERIFY(fLog->has(QStringLiteral("Terminal \"Test host\": closed")));
    // The window did not wait: a task still running is parked.
    if (task && task->isRunning())
        QCOMPARE(TTerminalForm::parkedTaskCount(), 1);
    // The program's end: the parked task is waited for, and one that is
    // still running when the time is up is stopped there and then.
    TTerminalForm::joinParkedTasks(QDeadlineTimer(stopAtOnce ? 0 : kSessionMs));
    // After the join the task is finished or already deleted; its deletion and the window's follow
    // in the event loop, which the next checks keep running.
    QVERIFY(!task || task->isFinished());
    QTRY_VERIFY(task.isNull());
    QTRY_VERIFY(fForm.isNull());
    QTRY_COMPARE(fTerminal->openChannels(), 0);
    // Given the time, the stop reaches the Host before the channel ends.
    if (!stopAtOnce)
        QCOMPARE(fTerminal->receivedCount(TP::CodeStop), 1);
}

void TstTerminalForm::settingsSaved()
{
    // The connection itself has no choices stored, so these options decide how the window opens.
    // They are set before open(), which reads them.
    fOpts->terminal_font_size = 14;
    fOpts->terminal_shell = QStringLiteral("bash");
    fOpts->terminal_user_context = 1;
    TTerminalForm& form = *open();
    QCOMPARE(form.view()->fontPointSize(), 14);
    QCOMPARE(form.shellId(), QStringLiteral("bash"));
    QCOMPARE(form.userContext(), 1);
    waitRunning(form);
    QCOMPARE(fTerminal->received(TP::CodeStart).last().stringParam, QStringLiteral("bash"));
    QCOMPARE(fTerminal->received(TP::CodeStart).last().int32Param, 1);
    // Takes the font from 14 to 15 points, the value expected in the options after closing.
    form.view()->zoomIn();
    // Signed in under an OS account: stored as System.
    fSeam->answerNext([](const UiSeam::TQuestion& question) {
        question.dialog->findChild<QLineEdit*>(QStringLiteral("edUserName"))->setText(QStringLiteral("alice"));
        question.dialog->findChild<QLineEdit*>(QStringLiteral("edPassword"))->setText(QStringLiteral("pw"));
        return UiSeam::TAnswer{QDialog::Accepted, {}};
    });
    action(QStringLiteral("actContextOsAccount"))->trigger();
    QCOMPARE(form.userContext(), 2);
    form.close();
    // The window must be gone before the options are compared, so that the saving is over.
    QTRY_VERIFY(fForm.isNull());
    QCOMPARE(fOpts->terminal_font_size, 15);
    QCOMPARE(fOpts->terminal_shell, QStringLiteral("bash"));
    QCOMPARE(fOpts->terminal_user_context, 0);
    QVERIFY(!fOpts->terminal_form_geometry.isEmpty());
}

void TstTerminalForm::pasteReachesTheShellAsText()
{
    TTerminalForm& form = *open();
    waitRunning(form);
    // The shell asks for bracketed paste, as bash does at its prompt.
    fTerminal->sendData("\033[?2004hprompt$ ");
    QTRY_VERIFY_WITH_TIMEOUT(screenText(*form.view()).contains(QStringLiteral("prompt$")), kSessionMs);
    // From here on the Host's records hold nothing but what the paste sends.
    fTerminal->clearRecords();
    // A paste that would end the bracketed paste early and run the rest.
    QGuiApplication::clipboard()->setText(QStringLiteral("echo safe\x1b[201~touch owned\x03\n"));
    action(QStringLiteral("actPaste"))->trigger();
    // The escape character and the Control+C are dropped, which leaves "[201~" as harmless text
    // inside the paste. The line feed becomes a carriage return, and the real brackets surround
    // the whole.
    const QByteArray expected("\033[200~echo safe[201~touch owned\r\033[201~");
    // A paste can arrive in several data records, so their bytes are joined before comparing.
    const auto sent = [this] {
        QByteArray bytes;
        for (const WireMessage& message : fTerminal->received(TP::CodeData))
            bytes += message.data;
        return bytes;
    };
    // Waits for the length first, 38 bytes in all, and compares the contents once they are
    // complete. With the two control characters left in, it would be 40.
    QTRY_COMPARE_WITH_TIMEOUT(sent().size(), expected.size(), kSessionMs);
    QCOMPARE(sent(), expected);
}

void TstTerminalForm::loginDialog_data()
{
    // The rule behind the rows: the name counts after trimming, the password exactly as typed.
    // Three blanks are therefore no name, but they are a password.
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("empty") << "" << "" << "" << false;
    QTest::newRow("blank name") << "" << "   " << "secret" << false;
    QTest::newRow("no password") << "" << "alice" << "" << false;
    QTest::newRow("blank password counts") << "" << "alice" << "   " << true;
    QTest::newRow("name trimmed") << "" << "  alice " << "p w " << true;
    QTest::newRow("remembered name") << "alice" << "alice" << "x" << true;
}

void TstTerminalForm::loginDialog()
{
    QFETCH(QString, remembered);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(bool, enabled);
    // The dialog is never shown or executed; its fields and button can be checked without that.
    TTerminalOsLoginDialog dialog(QStringLiteral("Office PC"), nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sign in with an OS account"));
    QCOMPARE(dialog.width(), 400);
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("lbIntro"))->text().contains(QStringLiteral("Office PC")));
    auto* nameEdit = dialog.findChild<QLineEdit*>(QStringLiteral("edUserName"));
    auto* passwordEdit = dialog.findChild<QLineEdit*>(QStringLiteral("edPassword"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOk"));
    QCOMPARE(ok->text(), QStringLiteral("Sign in"));
    QVERIFY(!ok->isEnabled());
    QCOMPARE(passwordEdit->echoMode(), QLineEdit::Password);
    QCOMPARE(nameEdit->maxLength(), 256);
    QCOMPARE(passwordEdit->maxLength(), 1024);
    dialog.setUserName(remembered);
    // focusWidget() names the field that will have the focus once the dialog is shown: the
    // password when the name is already known.
    QCOMPARE(dialog.focusWidget(), remembered.isEmpty() ? nameEdit : passwordEdit);
    nameEdit->setText(name);
    passwordEdit->setText(password);
    QCOMPARE(ok->isEnabled(), enabled);
    QCOMPARE(dialog.userName(), name.trimmed());
    // Handed over untrimmed: "p w " keeps its last blank, while "  alice " came back as "alice"
    // above.
    QCOMPARE(dialog.password(), password);
}

// QTEST_MAIN calls initMain() before it creates the application, which is the moment the icon
// engines have to be hidden.
QTEST_MAIN(TstTerminalForm)
#include "tst_terminalform.moc"
