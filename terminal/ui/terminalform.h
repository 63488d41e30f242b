#pragma once

// The window of one terminal session with one connection: a terminal view
// with its surface, the task that runs the session (started 250 ms after
// opening, restarted for a new shell or user context), the shell and
// user-context menus the Host's capabilities fill, the session's state in
// the status bar and as notices inside the terminal.
//
// One current task at most. A task that is replaced or whose window closes
// is shut down and handed over: deleted once it has finished, and until
// then parked in one list of the process, which the end of the program
// joins (joinParkedTasks) within the time it gives its other ends. Signals
// of a task that is no longer current are ignored, so a parked task never
// changes a window.
// The window has no parent and is deleted when it closes. GUI thread only.

#include "core/universallog.h"
#include "terminal/terminaltask.h"

#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

class QAction;
class QDeadlineTimer;
class QActionGroup;
class QLabel;
class QMenu;
class QToolButton;
class TTerminalView;
class TWindowRegistry;

class TTerminalForm : public QMainWindow
{
    Q_OBJECT

public:
    enum TStatus : int {
        StatusNotConnected = 0,
        StatusConnecting = 1,
        StatusConnected = 2,
        StatusSessionRunning = 3,
        StatusSessionStopped = 4,
        StatusConnectionLost = 5,
        StatusAuthorizationFailed = 6,
        StatusSignInRefused = 7
    };

    struct TShellItem
    {
        QString label;
        QString id;
    };

    static constexpr int StartDelayMs = 250;

    // Registers the terminal (main action 8).
    static void install(TWindowRegistry& registry);

    // The parent is not used: the window is always a top-level window.
    explicit TTerminalForm(const QString& connectionId, QWidget* parent = nullptr);
    ~TTerminalForm() override;

    TTerminalView* view() const { return fView; }
    TTerminalTaskViewer* task() const { return fTask; }
    TStatus status() const { return fStatus; }
    QString shellId() const { return fShellId; }
    int userContext() const { return fUserContext; }
    QString osUserName() const { return fOsUserName; }
    bool holdsOsPassword() const { return !fOsPassword.isNull(); }

    // Parked tasks that still exist.
    static int parkedTaskCount();
    // For the end of the program: waits for the parked tasks still running
    // until the deadline, then stops those still running at once
    // (TTerminalTaskViewer::stopNow) and waits for them.
    static void joinParkedTasks(const QDeadlineTimer& deadline);

public slots:
    void onStart();
    void onStop();
    void onShellChosen(QAction* action);
    void onContextChosen(QAction* action);
    void onGridResized(int columns, int rows);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString connectionCaption() const;
    void loadSettings();
    void saveSettings();
    void buildUi();
    void buildActions();
    void buildMenus();
    void buildToolBar();
    void fillShellMenu();
    void populateShellMenu(const QList<TShellItem>& items, bool chooseDefault);
    void syncShellMenu();
    static QString shellLabel(const QString& shell, const QString& label);
    bool hostIsWindows() const;
    void updateSessionActions();
    void updateChoiceButtons();
    void setStatus(TStatus status);
    void startTask();
    void stopTask();
    void restartForNewSettings();
    bool promptOsAccount();
    void clearOsAccount();
    void notice(const QString& text);
    void log(const QString& text, TLogLevel level) const;
    void checkContextAction(int context);

    void onTaskState(TTerminalTaskViewer* task, int state);
    // The Host turned the OS account down: says so and offers to sign in
    // again.
    void onSignInRefused();
    void onSessionStarted();
    void onSessionStopped();
    void onCapabilities(int flags, const QStringList& shells, const QStringList& labels, const QString& currentUser);

    static void park(TTerminalTaskViewer* task);

    const QString fConnectionId;
    TTerminalView* fView = nullptr;
    TTerminalTaskViewer* fTask = nullptr;
    QMenu* fShellMenu = nullptr;
    QMenu* fContextMenu = nullptr;
    QActionGroup* fShellGroup = nullptr;
    QActionGroup* fContextGroup = nullptr;
    QToolButton* fShellButton = nullptr;
    QToolButton* fContextButton = nullptr;
    QAction* actOsAccount = nullptr;
    QAction* actStart = nullptr;
    QAction* actStop = nullptr;
    QAction* actExit = nullptr;
    QAction* actCopy = nullptr;
    QAction* actPaste = nullptr;
    QAction* actSelectAll = nullptr;
    QAction* actZoomIn = nullptr;
    QAction* actZoomOut = nullptr;
    QAction* actZoomReset = nullptr;
    QLabel* fStatusLabel = nullptr;
    TStatus fStatus = StatusNotConnected;
    QLabel* fGridLabel = nullptr;
    QIcon fStartIcon;
    QIcon fRestartIcon;
    QString fShellId;
    int fUserContext = 0;
    QString fOsUserName;
    QString fOsPassword;
    int fFontPointSize = 0;
    QByteArray fSavedGeometry;
    bool fSessionActive = false;
    bool fUserStopped = false;
    bool fClosing = false;
    bool fHostIsWindows = false;
    bool fCapabilitiesReceived = false;
};
