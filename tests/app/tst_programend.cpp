// The end of the program with a file manager and a terminal open, against
// a test Host that serves both: quitting from the main window closes them
// as their own Close does (their state reaches the files the end writes,
// their channels end, no task of theirs outlives the end), a file manager
// waiting for a Host that does not answer lets the program end at once,
// and a window that stays open keeps the program running.

#include "mainwindowhost.h"
#include "windowfixture.h"

#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "app/mainactions.h"
#include "app/mainwindow.h"
#include "app/workwindows.h"
#include "core/globalviewer.h"
#include "core/viewerlog.h"
#include "core/version.h"
#include "filetransfer/ui/ftpform.h"
#include "host_terminal.h"
#include "options/opts.h"
#include "seamfixture.h"
#include "session/connectionmanager.h"
#include "terminal/terminaltask.h"
#include "terminal/ui/terminalform.h"
#include "terminal/ui/terminalview.h"
#include "widgets/appglobals.h"
#include "widgets/pluginpaths.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace xvmpeer;
using namespace xvmtest;

namespace {

constexpr int kWaitMs = 20000;

template <typename Window>
Window* openWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// A terminal window whose close the person turned down.
class KeptTerminal : public TTerminalForm
{
public:
    using TTerminalForm::TTerminalForm;
    bool keep = true;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (keep)
            event->ignore();
        else
            TTerminalForm::closeEvent(event);
    }
};

} // namespace

class TstProgramEnd : public QObject
{
    Q_OBJECT

public:
    static void initMain() { pluginpaths::hideInstalledIconEngines(); }

private slots:
    void init();
    void cleanup();

    void quitEndsWorkWindows();
    void quitDuringAWaitForASilentHost();
    void windowKeptOpenKeepsProgram();

private:
    // What the program does: the main loop runs until the main window is
    // closed from inside it.
    static void quitFromMainLoop(MainWindow& window);
    TFtpForm* openFileManager();
    TTerminalForm* openTerminal();
    QStringList logLines() const { return fFixture->logLines(); }

    std::unique_ptr<WindowFixture> fFixture;
    std::unique_ptr<HostTerminal> fTerminal;
    std::unique_ptr<WindowHost> fHost;
    std::unique_ptr<MainWindow> fWindow;
    TConnection* fConnection = nullptr;
};

void TstProgramEnd::init()
{
    fFixture = std::make_unique<WindowFixture>();
    fTerminal = std::make_unique<HostTerminal>();
    fHost = std::make_unique<WindowHost>();
    QVERIFY(fHost->isListening());
    fTerminal->install(fHost->host());
    QVERIFY(QDir().mkpath(fHost->files().root() + QStringLiteral("/docs")));
    fConnection = openMainWindowOnHost(fWindow, fHost->port());
    QVERIFY(fConnection);
    fFixture->logOnDirectly(*fConnection, fHost->host());
    fConnection->fHostVersion->con_pty_supported = true;
}

void TstProgramEnd::cleanup()
{
    for (QWidget* window : TWorkWindows::all())
        delete window;
    TTerminalForm::joinParkedTasks(QDeadlineTimer(kWaitMs));
    QVERIFY(fFixture->settle());
    fWindow.reset();
    fConnection = nullptr;
    fHost.reset();
    fTerminal.reset();
    fFixture.reset();
}

void TstProgramEnd::quitFromMainLoop(MainWindow& window)
{
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    QCOMPARE(QApplication::exec(), 0);
}

TFtpForm* TstProgramEnd::openFileManager()
{
    fWindow->mainActions()->startAction(fConnection->fRuntimeId, TMainAction::FileTransfer);
    return openWindow<TFtpForm>();
}

TTerminalForm* TstProgramEnd::openTerminal()
{
    fWindow->mainActions()->startAction(fConnection->fRuntimeId, TMainAction::Terminal);
    return openWindow<TTerminalForm>();
}

void TstProgramEnd::quitEndsWorkWindows()
{
    QPointer<TFtpForm> files = openFileManager();
    QVERIFY(files);
    const QString docs = fHost->files().root() + QStringLiteral("/docs");
    files->navigate(files->remoteSide(), docs);
    QCOMPARE(files->remoteSide().path, docs);
    QPointer<TTerminalForm> terminal = openTerminal();
    QVERIFY(terminal);
    QTRY_COMPARE_WITH_TIMEOUT(int(terminal->status()), int(TTerminalForm::StatusSessionRunning), kWaitMs);
    terminal->view()->zoomIn();
    QPointer<TTerminalTaskViewer> task = terminal->task();
    QVERIFY(task);

    quitFromMainLoop(*fWindow);
    // Each window closed as its own Close does, before the program's own
    // closing line; the main loop's end deleted them.
    const QStringList lines = logLines();
    const qsizetype filesClosed = lines.indexOf(QStringLiteral("File transfer \"Host 1\": closed"));
    const qsizetype terminalClosed = lines.indexOf(QStringLiteral("Terminal \"Host 1\": closed"));
    const qsizetype closing = lines.indexOf(QStringLiteral("Closing."));
    QVERIFY2(filesClosed >= 0 && terminalClosed >= 0 && closing > filesClosed && closing > terminalClosed,
             qPrintable(lines.join('\n')));
    QVERIFY(files.isNull());
    QVERIFY(terminal.isNull());

    fWindow->endProgram();
    // No task of theirs runs on: the file manager's ended with its window,
    // the terminal's was stopped and joined within the end.
    QVERIFY(!task || task->isFinished());
    QTRY_COMPARE(fTerminal->openChannels(), 0);
    QTRY_VERIFY(!fHost->files().records().isEmpty() && fHost->files().records().first().closed);
    QCOMPARE(fTerminal->receivedCount(30), 1);
    // Their state is in the files the end wrote.
    const QByteArray options = readFileBytes(GlobalViewer::ConfigPath + TOpts::OptionsFileName);
    QVERIFY2(options.contains("<terminal_font_size>12</terminal_font_size>"), options.constData());
    QVERIFY(options.contains("<terminal_form_geometry>"));
    QVERIFY(options.contains("<ftp_form_geometry>"));
    QVERIFY(options.contains("<ftp_header_right>"));
    const QByteArray book = readFileBytes(fFixture->bookFile());
    QVERIFY2(book.contains("<ftp_last_remote>" + docs.toUtf8() + "</ftp_last_remote>"), book.constData());
    QVERIFY(book.contains("<terminal_shell>default</terminal_shell>"));
}

void TstProgramEnd::quitDuringAWaitForASilentHost()
{
    QPointer<TFtpForm> files = openFileManager();
    QVERIFY(files);
    // A terminal window of its own stays on screen when the main window
    // goes.
    QPointer<TTerminalForm> terminal = openTerminal();
    QVERIFY(terminal);
    // The Host takes the listing request and never answers it. Only a
    // close ends this wait before the test's time is up.
    fHost->files().setNoAnswer(20);
    fFixture->seam().setPause(UiSeam::TPause::FtpTaskWait, 60000);
    const int asked = int(fFixture->seam().asked().size());
    QTRY_COMPARE(fHost->files().records().size(), 1); // the browse task's channel
    const qsizetype before = fHost->files().records().first().received.size();
    const QString docs = fHost->files().root() + QStringLiteral("/docs");
    bool loaded = true;
    QTimer::singleShot(0, files, [&] { loaded = files->doLoadRemote(docs); });
    // The person quits while the file manager waits.
    QTimer quit;
    quit.setInterval(20);
    connect(&quit, &QTimer::timeout, fWindow.get(), [&] {
        if (fHost->files().records().first().received.size() <= before)
            return;
        quit.stop();
        fWindow->close();
    });
    quit.start();
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!loaded);
    // The wait ended with the window: no "did not respond".
    QCOMPARE(int(fFixture->seam().asked().size()), asked);
    QVERIFY(files.isNull());
    QVERIFY(terminal.isNull());
    QVERIFY(logLines().contains(QStringLiteral("Closing.")));
    QVERIFY(!logLines().join('\n').contains(QStringLiteral("did not respond")));
    fWindow->endProgram();
    QTRY_VERIFY(fHost->files().records().first().closed);
}

void TstProgramEnd::windowKeptOpenKeepsProgram()
{
    QPointer<TFtpForm> files = openFileManager();
    QVERIFY(files);
    QPointer<KeptTerminal> kept = new KeptTerminal(fConnection->fRuntimeId);
    kept->show();
    QVERIFY(!fWindow->close());
    QVERIFY(fWindow->isVisible());
    QVERIFY(kept && kept->isVisible());
    QVERIFY(!logLines().contains(QStringLiteral("Closing.")));
    // The person lets it go: the quit goes through.
    kept->keep = false;
    quitFromMainLoop(*fWindow);
    QVERIFY(kept.isNull());
    QVERIFY(files.isNull());
    fWindow->endProgram();
}

QTEST_MAIN(TstProgramEnd)
#include "tst_programend.moc"
