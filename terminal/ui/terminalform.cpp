/*
 * Runs a terminal window for one connection: it shows a terminal view, offers the shells and user
 * contexts, and drives one task at a time that talks to the Host. Input travels from the view
 * through fTask to the Host, and Host bytes come back through the task's signals to the surface.
 * fTask is the hub: null means no task, and the handlers compare their task with it, so late
 * signals of a replaced task are dropped. A task runs once, so a new shell or context means a new
 * task. A replaced task that is still running is parked in a process-wide list, which
 * joinParkedTasks waits for.
 */
#include "terminalform.h"

#include "terminaloslogindialog.h"
#include "terminalview.h"

#include "addressbook/connection.h"
#include "core/connectionhold.h"
#include "core/globalviewer.h"
#include "core/mainaction.h"
#include "core/universallog.h"
#include "core/version.h"
#include "core/xmlbase.h"
#include "options/opts.h"
#include "session/connectionmanager.h"
#include "terminal/terminalprotocol.h"
#include "widgets/apptheme.h"
#include "widgets/modal.h"
#include "widgets/windowregistry.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <utility>

namespace {

using Task = TTerminalTaskViewer;

constexpr int ContextSystem = TTerminalProtocol::ContextSystem;
constexpr int ContextCurrentUser = TTerminalProtocol::ContextCurrentUser;
constexpr int ContextOsAccount = TTerminalProtocol::ContextOsAccount;

TConnectionManager* manager()
{
    return GlobalViewer::ConnectionManager;
}

// The window's connection, held while it is read; empty when it is no
// longer listed.
TConnectionHold findConnection(const QString& id)
{
    // The finder is a hook that may be unset. That gives an empty hold too, so callers need just
    // one test.
    return GlobalViewer::FindConnectionById ? GlobalViewer::FindConnectionById(id) : TConnectionHold();
}

// The tasks handed over while still running, until the application quits.
QList<QPointer<Task>>& parkedTasks()
{
    // Made on first use. An entry turns null by itself once its task is deleted, so finished tasks
    // need no explicit removal, just the pruning in park and parkedTaskCount. No lock guards the
    // list: use it from the GUI thread.
    static QList<QPointer<Task>> tasks;
    return tasks;
}

} // namespace

void TTerminalForm::install(TWindowRegistry& registry)
{
    // The main actions refuse a Host that said it has no terminal before
    // they get here.
    registry.registerMainAction(TMainAction::Terminal, {{}, [](TConnection& connection) {
                                    QString id;
                                    {
                                        // The lock covers just the copying of the id. The window
                                        // is built after its release and looks the connection up
                                        // again by that id, so it never depends on this reference
                                        // staying valid.
                                        TMyXmlLocker lock(&connection);
                                        id = connection.fRuntimeId;
                                    }
                                    (new TTerminalForm(id))->show();
                                }});
}

// The parent argument is ignored: the window is top-level and deletes itself on close, so nobody
// else may own it.
TTerminalForm::TTerminalForm(const QString& connectionId, QWidget*)
    : QMainWindow(nullptr)
    , fConnectionId(connectionId)
{
    setAttribute(Qt::WA_DeleteOnClose);
    fStartIcon = QIcon(QStringLiteral(":/images/terminal-start.svg"));
    fRestartIcon = QIcon(QStringLiteral(":/images/terminal-restart.svg"));
    setWindowTitle(tr("%1 - Terminal").arg(connectionCaption()));
    // Settings come before buildUi because the menus take their check marks from fShellId and
    // fUserContext. Geometry and font size are applied afterwards, since they need the finished
    // window and fView.
    loadSettings();
    buildUi();
    if (!fSavedGeometry.isEmpty())
        restoreGeometry(fSavedGeometry);
    if (fFontPointSize > 0)
        fView->setFontPointSize(fFontPointSize);
    log(QStringLiteral("Terminal \"%1\": opened").arg(connectionCaption()), TLogLevel::Information);
    // Started from the event loop, so that the constructor has returned and the window can be
    // shown first. With this as the context object, the call is dropped if the window is destroyed
    // before the delay ends.
    QTimer::singleShot(StartDelayMs, this, &TTerminalForm::onStart);
}

// After a normal close both calls find nothing left to do. They matter when the window is
// destroyed without a closeEvent; the actions that stopTask updates are child objects and still
// exist here.
TTerminalForm::~TTerminalForm()
{
    stopTask();
    wipe(fOsPassword);
}

void TTerminalForm::log(const QString& text, TLogLevel level) const
{
    GlobalViewer::logLine(text, level);
}

// Falls back to the connection id when the connection is gone or has no caption. The result is
// copied while the lock is still held.
QString TTerminalForm::connectionCaption() const
{
    if (const TConnectionHold connection = findConnection(fConnectionId)) {
        TMyXmlLocker lock(connection.get());
        if (!connection->Caption.isEmpty())
            return connection->Caption;
    }
    return fConnectionId;
}

// ---- settings

void TTerminalForm::loadSettings()
{
    // The program-wide options are read first, then the connection's own choice replaces shell and
    // context. Without options nothing is read, not even the connection's choice.
    TOpts* opts = GlobalViewer::Opt;
    if (!opts)
        return;
    {
        TMyXmlLocker lock(opts);
        fShellId = opts->terminal_shell;
        fUserContext = opts->terminal_user_context;
        fFontPointSize = opts->terminal_font_size;
        fSavedGeometry = opts->terminal_form_geometry;
    }
    if (const TConnectionHold connection = findConnection(fConnectionId)) {
        TMyXmlLocker lock(connection.get());
        // A stored shell marks the pair as chosen. If it is empty, the connection's stored context
        // is ignored too, so a shell from one source is never combined with a context from the
        // other.
        if (!connection->terminal_shell.isEmpty()) {
            fShellId = connection->terminal_shell;
            fUserContext = connection->terminal_user_context;
        }
    }
    if (fShellId.isEmpty() || TTerminalProtocol::isHiddenShell(fShellId))
        fShellId = TTerminalProtocol::ShellDefault;
    // A window never opens asking for an OS account.
    if (fUserContext == ContextOsAccount)
        fUserContext = ContextSystem;
}

void TTerminalForm::saveSettings()
{
    TOpts* opts = GlobalViewer::Opt;
    if (!opts)
        return;
    // An OS account is stored as the System context, because its password is not saved with it.
    // loadSettings maps the value the same way, should it be found in a record.
    const int storedContext = fUserContext == ContextOsAccount ? ContextSystem : fUserContext;
    {
        TMyXmlLocker lock(opts);
        opts->terminal_form_geometry = saveGeometry();
        opts->terminal_font_size = fView->fontPointSize();
        opts->terminal_shell = fShellId;
        opts->terminal_user_context = storedContext;
    }
    opts->save(false);
    TConnectionManager* connections = manager();
    if (!connections || fShellId.isEmpty())
        return;
    // The manager writes the choice into the record and its book to disk.
    const QString shell = fShellId;
    // The callback works on captured copies, not on the window. It reports whether it changed the
    // record: with shell and context already equal it returns false and leaves the record alone.
    connections->editConnection(fConnectionId, [shell, storedContext](TConnection& connection) {
        if (connection.terminal_shell == shell && connection.terminal_user_context == storedContext)
            return false;
        connection.terminal_shell = shell;
        connection.terminal_user_context = storedContext;
        return true;
    });
}

// ---- the window's parts

void TTerminalForm::buildUi()
{
    // The order matters: the actions connect to fView, the menus and the tool bar take the
    // actions, and the tool buttons open the menus. fillShellMenu comes after the tool bar because
    // it ends by writing the choices onto both buttons.
    fView = new TTerminalView(this);
    fView->setObjectName(QStringLiteral("terminalView"));
    setCentralWidget(fView);
    buildActions();
    buildMenus();
    buildToolBar();

    fStatusLabel = new QLabel(this);
    fStatusLabel->setObjectName(QStringLiteral("lbStatus"));
    statusBar()->addWidget(fStatusLabel);
    fGridLabel = new QLabel(this);
    fGridLabel->setObjectName(QStringLiteral("lbGridSize"));
    statusBar()->addPermanentWidget(fGridLabel);

    // The status colour is written into the label's style sheet as a fixed value, so a theme
    // change has to apply the current status again.
    connect(TAppTheme::instance(), &TAppTheme::changed, this, [this] { setStatus(fStatus); });
    connect(fView, &TTerminalView::gridResized, this, &TTerminalForm::onGridResized);
    // The lambda looks at fTask at the time of the input, so it follows a restart without a new
    // connection. Input with no task is dropped.
    connect(fView, &TTerminalView::inputReady, this, [this](const QByteArray& bytes) {
        if (fTask)
            fTask->write(bytes);
    });

    fillShellMenu();
    updateSessionActions();
    setStatus(StatusNotConnected);
    // No task exists yet, so this just fills the size label, which would otherwise stay empty
    // until the first resize.
    onGridResized(fView->surface()->columns(), fView->surface()->rows());
}

// Each action is made once and shared by menu and tool bar, so enabling it or changing its text in
// updateSessionActions shows in both places.
void TTerminalForm::buildActions()
{
    const auto make = [this](const QString& name, const QString& text, const QString& icon) {
        auto* action = new QAction(text, this);
        action->setObjectName(name);
        if (!icon.isEmpty())
            action->setIcon(QIcon(icon));
        return action;
    };
    actStart = make(QStringLiteral("actStart"), tr("Start"), QString());
    // Uses the icon kept as a member, because updateSessionActions switches this action between
    // the start and restart icons.
    actStart->setIcon(fStartIcon);
    actStop = make(QStringLiteral("actStop"), tr("Stop"), QStringLiteral(":/images/terminal-stop.svg"));
    actExit = make(QStringLiteral("actExit"), tr("Exit"), QString());
    actCopy = make(QStringLiteral("actCopy"), tr("Copy"), QStringLiteral(":/images/clipboard-copy.svg"));
    actPaste = make(QStringLiteral("actPaste"), tr("Paste"), QStringLiteral(":/images/clipboard-paste.svg"));
    actSelectAll = make(QStringLiteral("actSelectAll"), tr("Select All"), QString());
    actZoomIn = make(QStringLiteral("actZoomIn"), tr("Zoom in"), QStringLiteral(":/images/zoom-in.svg"));
    actZoomOut = make(QStringLiteral("actZoomOut"), tr("Zoom out"), QStringLiteral(":/images/zoom-out.svg"));
    actZoomReset = make(QStringLiteral("actZoomReset"), tr("Reset zoom"), QStringLiteral(":/images/zoom-reset.svg"));

    connect(actStart, &QAction::triggered, this, &TTerminalForm::onStart);
    connect(actStop, &QAction::triggered, this, &TTerminalForm::onStop);
    connect(actExit, &QAction::triggered, this, &QWidget::close);
    connect(actCopy, &QAction::triggered, fView, &TTerminalView::copySelection);
    connect(actPaste, &QAction::triggered, fView, &TTerminalView::pasteClipboard);
    connect(actSelectAll, &QAction::triggered, fView, &TTerminalView::selectAll);
    connect(actZoomIn, &QAction::triggered, fView, &TTerminalView::zoomIn);
    connect(actZoomOut, &QAction::triggered, fView, &TTerminalView::zoomOut);
    connect(actZoomReset, &QAction::triggered, fView, &TTerminalView::zoomReset);
}

void TTerminalForm::buildMenus()
{
    QMenu* session = menuBar()->addMenu(tr("Session"));
    session->setObjectName(QStringLiteral("menuSession"));
    session->addAction(actStart);
    session->addAction(actStop);
    session->addSeparator();
    session->addAction(actExit);

    fShellMenu = menuBar()->addMenu(tr("Shell"));
    fShellMenu->setObjectName(QStringLiteral("menuShell"));

    fContextMenu = menuBar()->addMenu(tr("User context"));
    fContextMenu->setObjectName(QStringLiteral("menuUserContext"));
    fContextMenu->setToolTipsVisible(true);
    fContextGroup = new QActionGroup(this);
    fContextGroup->setExclusive(true);
    const auto addContext = [this](const QString& name, const QString& text, int value) {
        QAction* action = fContextMenu->addAction(text);
        action->setObjectName(name);
        action->setCheckable(true);
        action->setData(value);
        action->setChecked(value == fUserContext);
        fContextGroup->addAction(action);
        return action;
    };
    addContext(QStringLiteral("actContextSystem"), tr("System"), ContextSystem);
    addContext(QStringLiteral("actContextCurrentUser"), tr("Current user"), ContextCurrentUser);
    actOsAccount = addContext(QStringLiteral("actContextOsAccount"), tr("OS account…"), ContextOsAccount);
    // Hidden until the Host's capabilities offer OS accounts; onCapabilities decides on its
    // visibility.
    actOsAccount->setVisible(false);
    actOsAccount->setToolTip(tr("Sign in with the user name and password of an account on the remote computer"));
    // A stored context that matches none of the three entries leaves nothing checked. It is
    // replaced by System, so that the menu and the value sent to the Host agree.
    if (!fContextGroup->checkedAction()) {
        fUserContext = ContextSystem;
        checkContextAction(ContextSystem);
    }
    // The triggered signal comes from the user's choice, not from setChecked. Code can therefore
    // move the check mark without restarting the session.
    connect(fContextGroup, &QActionGroup::triggered, this, &TTerminalForm::onContextChosen);

    QMenu* edit = menuBar()->addMenu(tr("Edit"));
    edit->setObjectName(QStringLiteral("menuEdit"));
    edit->addAction(actCopy);
    edit->addAction(actPaste);
    edit->addSeparator();
    edit->addAction(actSelectAll);

    QMenu* view = menuBar()->addMenu(tr("View"));
    view->setObjectName(QStringLiteral("menuView"));
    view->addAction(actZoomIn);
    view->addAction(actZoomOut);
    view->addAction(actZoomReset);
}

void TTerminalForm::buildToolBar()
{
    QToolBar* bar = addToolBar(tr("Terminal"));
    bar->setObjectName(QStringLiteral("terminalToolBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->addAction(actStart);
    bar->addAction(actStop);
    bar->addSeparator();

    const auto menuButton = [bar](const QString& name, QMenu* menu, const QString& icon, const QString& tip) {
        auto* button = new QToolButton(bar);
        button->setObjectName(name);
        // The bar itself shows icons only. These buttons need text as well, because
        // updateChoiceButtons writes the current shell and context onto them.
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setMenu(menu);
        button->setIcon(QIcon(icon));
        button->setToolTip(tip);
        bar->addWidget(button);
        return button;
    };
    fShellButton = menuButton(QStringLiteral("btnShell"), fShellMenu, QStringLiteral(":/modes/modes/mode_terminal.svg"),
                              tr("Shell"));
    fContextButton = menuButton(QStringLiteral("btnUserContext"), fContextMenu,
                                QStringLiteral(":/images/terminal-user.svg"), tr("User context"));

    bar->addSeparator();
    bar->addAction(actCopy);
    bar->addAction(actPaste);
    bar->addSeparator();
    bar->addAction(actZoomOut);
    bar->addAction(actZoomIn);
    bar->addAction(actZoomReset);
}

// The task stores the size even while no session runs. Without a task nothing is lost either, as
// startTask reads the size from the surface.
void TTerminalForm::onGridResized(int columns, int rows)
{
    fGridLabel->setText(QStringLiteral("%1 × %2").arg(columns).arg(rows));
    if (fTask)
        fTask->resize(columns, rows);
}

// ---- shells and user contexts

bool TTerminalForm::hostIsWindows() const
{
    // Also false while the Host's version or OS information is not known, so the first menu may be
    // the wrong one; syncShellMenu corrects it once the channel is open. The version is read under
    // the connection's lock.
    const TConnectionHold connection = findConnection(fConnectionId);
    if (!connection)
        return false;
    TMyXmlLocker lock(connection.get());
    const TVersion* version = connection->fHostVersion.get();
    return version && version->fOsInfo && version->fOsInfo->client_os == 1;
}

// Offers a fixed list until the Host sends its own. The stored shell is kept even if the list
// lacks it: with "zsh" stored and a Windows Host, no entry is checked, fShellId stays "zsh" and
// the button shows that id.
void TTerminalForm::fillShellMenu()
{
    fHostIsWindows = hostIsWindows();
    fView->surface()->windowsHost = fHostIsWindows;
    QList<TShellItem> items;
    if (fHostIsWindows) {
        items = {{tr("Command Prompt"), TTerminalProtocol::ShellCmd},
                 {QStringLiteral("PowerShell"), TTerminalProtocol::ShellPowerShell}};
    } else {
        items = {{tr("Default shell"), TTerminalProtocol::ShellDefault},
                 {QStringLiteral("bash"), QStringLiteral("bash")},
                 {QStringLiteral("zsh"), QStringLiteral("zsh")},
                 {QStringLiteral("sh"), QStringLiteral("sh")},
                 {QStringLiteral("PowerShell (pwsh)"), QStringLiteral("pwsh")}};
    }
    populateShellMenu(items, false);
}

// Rebuilds menu and group from the list and checks the entry that matches fShellId. With
// chooseDefault a missing shell is replaced by the default entry, or by the first one if there is
// no default: with "bash" chosen and a list of cmd and PowerShell, in that order, fShellId becomes
// cmd. An empty list leaves fShellId unchanged.
void TTerminalForm::populateShellMenu(const QList<TShellItem>& items, bool chooseDefault)
{
    fShellMenu->clear();
    // Deleting the old group also removes its connection to onShellChosen, so a rebuilt menu does
    // not call it twice.
    delete fShellGroup;
    fShellGroup = new QActionGroup(this);
    fShellGroup->setExclusive(true);
    for (const TShellItem& item : items) {
        QAction* action = fShellMenu->addAction(item.label);
        action->setCheckable(true);
        action->setData(item.id);
        fShellGroup->addAction(action);
        if (item.id == fShellId)
            action->setChecked(true);
    }
    const QList<QAction*> actions = fShellGroup->actions();
    if (chooseDefault && !fShellGroup->checkedAction() && !actions.isEmpty()) {
        QAction* chosen = actions.first();
        for (QAction* action : actions)
            if (action->data().toString() == TTerminalProtocol::ShellDefault)
                chosen = action;
        chosen->setChecked(true);
        fShellId = chosen->data().toString();
    }
    connect(fShellGroup, &QActionGroup::triggered, this, &TTerminalForm::onShellChosen);
    updateChoiceButtons();
}

// Called when the channel is open, by which time the task has settled the shell it asks for. That
// shell replaces fShellId, so the menu, later restarts and the saved settings use it instead of
// the original request.
void TTerminalForm::syncShellMenu()
{
    if (fTask) {
        const QString effective = fTask->effectiveShell();
        if (!effective.isEmpty())
            fShellId = effective;
    }
    // The Host's kind may have become known since the menu was filled. A list sent by the Host
    // itself is not overwritten, and nothing here resets that flag, so it holds for later tasks of
    // this window too. fillShellMenu sets the check mark and the buttons itself, hence the return.
    if (!fCapabilitiesReceived && hostIsWindows() != fHostIsWindows) {
        fillShellMenu();
        return;
    }
    for (QAction* action : fShellGroup->actions())
        if (action->data().toString() == fShellId)
            action->setChecked(true);
    updateChoiceButtons();
}

// Known ids get the window's own names, whatever label the Host sent. For other ids the Host's
// label is used, or the id if the label is empty.
QString TTerminalForm::shellLabel(const QString& shell, const QString& label)
{
    if (shell == TTerminalProtocol::ShellDefault)
        return tr("Default shell");
    if (shell == TTerminalProtocol::ShellCmd)
        return tr("Command Prompt");
    if (shell == TTerminalProtocol::ShellPowerShell)
        return QStringLiteral("PowerShell");
    if (shell == QLatin1String("pwsh"))
        return QStringLiteral("PowerShell (pwsh)");
    return label.isEmpty() ? shell : label;
}

void TTerminalForm::updateChoiceButtons()
{
    QAction* shell = fShellGroup ? fShellGroup->checkedAction() : nullptr;
    // With no entry checked, the shell is not in the current list; its id is shown instead of an
    // empty button.
    fShellButton->setText(shell ? shell->text() : fShellId);
    QAction* context = fContextGroup->checkedAction();
    QString text = context ? context->text() : QString::number(fUserContext);
    if (fUserContext == ContextOsAccount && !fOsUserName.isEmpty())
        text = tr("OS account (%1)").arg(fOsUserName);
    fContextButton->setText(text);
}

// Checking one action unchecks the others, as the group is exclusive. It changes the menu alone;
// callers set fUserContext themselves.
void TTerminalForm::checkContextAction(int context)
{
    for (QAction* action : fContextGroup->actions())
        if (action->data().toInt() == context)
            action->setChecked(true);
}

void TTerminalForm::onCapabilities(int flags, const QStringList& shells, const QStringList& labels,
                                   const QString& currentUser)
{
    fCapabilitiesReceived = true;
    // An empty list from the Host keeps the menu as it is. The label list may be shorter than the
    // shell list: missing labels are passed as empty, and shellLabel then falls back to the id.
    if (!shells.isEmpty()) {
        QList<TShellItem> items;
        for (qsizetype i = 0; i < shells.size(); ++i)
            items.append({shellLabel(shells.at(i), i < labels.size() ? labels.at(i) : QString()), shells.at(i)});
        populateShellMenu(items, true);
    }
    const bool userLoggedOn = flags & TTerminalProtocol::CapUserLoggedOn;
    for (QAction* action : fContextGroup->actions()) {
        if (action->data().toInt() != ContextCurrentUser)
            continue;
        action->setEnabled(userLoggedOn);
        action->setText(userLoggedOn && !currentUser.isEmpty()
                            ? QStringLiteral("%1 (%2)").arg(tr("Current user"), currentUser)
                            : tr("Current user"));
        action->setToolTip(userLoggedOn ? QString() : tr("No user is logged on"));
    }
    actOsAccount->setVisible(flags & TTerminalProtocol::CapOsAccount);
    // Nobody is logged on, so the chosen context cannot be kept. No restart follows: the running
    // task keeps the context it was given, and System applies from the next start.
    if (!userLoggedOn && fUserContext == ContextCurrentUser) {
        fUserContext = ContextSystem;
        checkContextAction(ContextSystem);
    }
    updateChoiceButtons();
}

// Under an OS account a new task needs a password, and startTask wipes the window's copy after
// handing it over. So the user may be asked first, and fShellId changes only when that succeeds.
void TTerminalForm::onShellChosen(QAction* action)
{
    const QString id = action->data().toString();
    if (id == fShellId)
        return;
    if (fUserContext != ContextOsAccount || holdsOsPassword() || promptOsAccount()) {
        fShellId = id;
        updateChoiceButtons();
        restartForNewSettings();
        return;
    }
    // The prompt was cancelled, but the group has already moved the check mark to the clicked
    // shell. This moves it back to the one in use.
    for (QAction* shell : fShellGroup->actions())
        if (shell->data().toString() == fShellId)
            shell->setChecked(true);
}

void TTerminalForm::onContextChosen(QAction* action)
{
    const int value = action->data().toInt();
    // Picking the OS account asks again even when it is already the context, which is how the user
    // switches to another account. fUserContext is set after acceptance, so a cancelled prompt can
    // restore the old check mark from it, and the running session goes on.
    if (value == ContextOsAccount) {
        if (promptOsAccount()) {
            fUserContext = ContextOsAccount;
            updateChoiceButtons();
            restartForNewSettings();
        } else {
            checkContextAction(fUserContext);
        }
        return;
    }
    if (value == fUserContext)
        return;
    // Leaving the OS account drops its password. The user name stays, to fill in the next prompt.
    wipe(fOsPassword);
    fUserContext = value;
    updateChoiceButtons();
    restartForNewSettings();
}

// Returns false on cancel and leaves the stored name and password as they were.
bool TTerminalForm::promptOsAccount()
{
    TTerminalOsLoginDialog dialog(connectionCaption(), this);
    dialog.setUserName(fOsUserName);
    if (Modal::run(dialog) != QDialog::Accepted)
        return false;
    fOsUserName = dialog.userName();
    // The old password is wiped before the assignment, which would otherwise release its
    // characters without overwriting them.
    wipe(fOsPassword);
    fOsPassword = dialog.password();
    return true;
}

void TTerminalForm::clearOsAccount()
{
    wipe(fOsPassword);
}

// ---- tasks

void TTerminalForm::onStart()
{
    // The tests run from left to right, so the prompt appears just for an OS account without a
    // password. Cancelling it leaves a running task untouched, because the old task is stopped
    // inside startTask.
    if (fUserContext != ContextOsAccount || holdsOsPassword() || promptOsAccount())
        startTask();
}

// Also starts a session when none was running; the notice is written only if there was a task to
// stop.
void TTerminalForm::restartForNewSettings()
{
    if (fTask)
        notice(tr("Session stopped"));
    startTask();
}

// Replaces any current task with a new one. An OS account's password must be in fOsPassword by
// now, since nothing here asks for it.
void TTerminalForm::startTask()
{
    stopTask();
    TTerminalSurface* surface = fView->surface();
    surface->resetModes();
    fUserStopped = false;

    auto* task = new Task(fConnectionId);
    task->setRequestedShell(fShellId);
    task->setUserContext(fUserContext);
    if (fUserContext == ContextOsAccount) {
        // The task keeps copies of its own, so the window's password can be wiped at once. The
        // next start under an OS account has to obtain it again.
        task->setOsAccount(fOsUserName, fOsPassword);
        wipe(fOsPassword);
    }
    task->setInitialSize(surface->columns(), surface->rows());
    task->flowControl = true;

    // The task emits from its own thread, so these calls are queued to the GUI thread, and one
    // already queued is still delivered after a disconnect. Comparing the captured pointer with
    // fTask discards it.
    connect(task, &Task::stateChanged, this, [this, task](int state) {
        if (task == fTask)
            onTaskState(task, state);
    });
    connect(task, &Task::dataReceived, this, [this, task](const QByteArray& bytes) {
        if (task != fTask)
            return;
        // The bytes are counted off after the surface has taken them, which is what holds back a
        // fast Host. Five slices of 65536 make 327680 pending bytes, above the limit of 262144, so
        // reading pauses; once one slice is fed, 262144 remain, which is no longer above it.
        fView->surface()->dataFromHost(bytes);
        // The surface may have answered through the view and a handler may
        // have replaced the task meanwhile: count on the task that delivered.
        task->pendingBytes -= bytes.size();
        task->consumedBytes += bytes.size();
    });
    connect(task, &Task::sessionStarted, this, [this, task] {
        if (task == fTask)
            onSessionStarted();
    });
    connect(task, &Task::sessionStopped, this, [this, task] {
        if (task == fTask)
            onSessionStopped();
    });
    connect(task, &Task::capabilitiesReceived, this,
            [this, task](int flags, const QStringList& shells, const QStringList& labels, const QString& user) {
                if (task == fTask)
                    onCapabilities(flags, shells, labels, user);
            });
    // The path for a task that ends by itself. One given up by stopTask has these connections
    // removed and deletes itself instead.
    connect(task, &QThread::finished, this, [this, task] {
        if (task != fTask)
            return;
        fTask = nullptr;
        task->deleteLater();
        updateSessionActions();
    });
    // Set before start(), so that the guards above accept the task's first signals.
    fTask = task;

    log(QStringLiteral("Terminal \"%1\": starting (shell \"%2\", context %3)")
            .arg(connectionCaption(), fShellId)
            .arg(fUserContext),
        TLogLevel::Information);
    // Set while still connecting, so that Stop is available before the shell runs.
    fSessionActive = true;
    updateSessionActions();
    setStatus(StatusConnecting);
    task->start();
}

void TTerminalForm::stopTask()
{
    if (!fTask)
        return;
    // fTask is cleared first, so that calls already queued from this task fail the guards in
    // startTask.
    Task* task = std::exchange(fTask, nullptr);
    disconnect(task, nullptr, this, nullptr);
    // Must follow the disconnect, and connects the task to itself, so the deletion works even
    // after the window is gone.
    connect(task, &QThread::finished, task, &QObject::deleteLater);
    task->shutdown();
    // A task that finished before the connect above sends no further signal, so its deletion is
    // requested here. If both requests happen, the second has no effect. Otherwise the task is
    // parked, and closing the window does not wait for it.
    if (task->isFinished())
        task->deleteLater();
    else
        park(task);
    updateSessionActions();
}

void TTerminalForm::park(Task* task)
{
    QList<QPointer<Task>>& tasks = parkedTasks();
    tasks.removeIf([](const QPointer<Task>& parked) { return parked.isNull(); });
    tasks.append(task);
}

int TTerminalForm::parkedTaskCount()
{
    QList<QPointer<Task>>& tasks = parkedTasks();
    // Counts the tasks not yet deleted, which can include one that has finished but whose deletion
    // is still waiting for the event loop.
    tasks.removeIf([](const QPointer<Task>& parked) { return parked.isNull(); });
    return int(tasks.size());
}

// The first pass lets the tasks end on their own, with one deadline for all of them: with 3
// seconds in total, a first task that takes 2 leaves 1 for the rest. Tasks still running are then
// stopped by force, and that last wait has no limit, so it relies on stopNow ending the thread.
void TTerminalForm::joinParkedTasks(const QDeadlineTimer& deadline)
{
    const QList<QPointer<Task>> tasks = parkedTasks();
    for (const QPointer<Task>& task : tasks)
        if (task && task->isRunning())
            task->wait(deadline);
    for (const QPointer<Task>& task : tasks) {
        if (task && task->isRunning()) {
            task->stopNow();
            task->wait();
        }
    }
}

void TTerminalForm::updateSessionActions()
{
    actStart->setText(fTask ? tr("Restart") : tr("Start"));
    actStart->setIcon(fTask ? fRestartIcon : fStartIcon);
    actStart->setEnabled(true);
    // Both are needed: after the shell has ended, the task can still hold the channel open with no
    // session left to stop.
    actStop->setEnabled(fTask && fSessionActive);
}

void TTerminalForm::setStatus(TStatus status)
{
    // Remembered so that the theme handler can draw the same status again in new colours.
    fStatus = status;
    QString text;
    TAppTheme::TRole role = TAppTheme::StatusIdle;
    switch (status) {
    case StatusNotConnected: text = tr("Not connected"); break;
    case StatusConnecting: text = tr("Connecting…"); break;
    case StatusConnected: text = tr("Connected"); role = TAppTheme::StatusOk; break;
    case StatusSessionRunning: text = tr("Session running"); role = TAppTheme::StatusOk; break;
    case StatusSessionStopped: text = tr("Session stopped"); role = TAppTheme::StatusWarning; break;
    case StatusConnectionLost: text = tr("Connection lost"); role = TAppTheme::StatusError; break;
    case StatusAuthorizationFailed: text = tr("Authorization failed"); role = TAppTheme::StatusError; break;
    case StatusSignInRefused: text = tr("Sign-in refused"); role = TAppTheme::StatusError; break;
    }
    fStatusLabel->setText(text);
    fStatusLabel->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(TAppTheme::instance()->colorName(role)));
}

void TTerminalForm::onStop()
{
    if (!fTask)
        return;
    // Set before the Host is asked to stop. From here on onSessionStopped and the end of the task
    // are not reported, so they cannot replace "Session stopped" with "Connection lost". The task
    // is kept, so the start action still reads Restart; startTask clears the flag.
    fUserStopped = true;
    fTask->stopSession();
    notice(tr("Session stopped"));
    setStatus(StatusSessionStopped);
    fSessionActive = false;
    updateSessionActions();
    log(QStringLiteral("Terminal \"%1\": session stopped by the user").arg(connectionCaption()),
        TLogLevel::Information);
}

void TTerminalForm::onTaskState(Task* task, int state)
{
    switch (state) {
    case Task::StateConnecting:
        setStatus(StatusConnecting);
        break;
    case Task::StateConnected:
        syncShellMenu();
        // This state means an open channel without a shell, so it can also arrive after Stop. The
        // status set by onStop must then stay.
        if (!fUserStopped)
            setStatus(StatusConnected);
        break;
    case Task::StateRunning:
        setStatus(StatusSessionRunning);
        break;
    case Task::StateFinished: {
        fSessionActive = false;
        updateSessionActions();
        if (fClosing || fUserStopped)
            break;
        const QString caption = connectionCaption();
        // The particular refusals are tested before the general end of the connection. Here the
        // Host did not offer OS accounts at all, so the context falls back to System; otherwise
        // the next Start would ask for a password again in vain.
        if (task->osAccountRefused()) {
            notice(tr("The remote Host does not allow signing in with an OS account."));
            setStatus(StatusSessionStopped);
            clearOsAccount();
            fUserContext = ContextSystem;
            checkContextAction(ContextSystem);
            updateChoiceButtons();
            log(QStringLiteral("Terminal \"%1\": OS account sign-in is not offered by the Host").arg(caption),
                TLogLevel::Warning);
            break;
        }
        if (task->signInRefused()) {
            // This opens a modal question, during which the finished signal may arrive and the
            // task may be deleted. Do not use task after the call.
            onSignInRefused();
            break;
        }
        const bool authorizationLost = task->authorizationLost();
        // An unsupported terminal mode gets this status as well; just its notice differs, and it
        // writes no log line.
        setStatus(authorizationLost ? StatusAuthorizationFailed : StatusConnectionLost);
        if (task->unsupported()) {
            notice(tr("The remote Host does not support the terminal mode."));
            break;
        }
        notice(authorizationLost ? tr("Authorization failed") : tr("Connection closed"));
        log(QStringLiteral("Terminal \"%1\": %2")
                .arg(caption, authorizationLost ? QStringLiteral("authorization failed")
                                                : QStringLiteral("connection closed")),
            TLogLevel::Warning);
        break;
    }
    default:
        break;
    }
}

// Unlike a Host without OS accounts, this keeps the context and the user name and drops just the
// password, so the user can correct the entry and try again.
void TTerminalForm::onSignInRefused()
{
    const QString refused = tr("The remote computer refused the sign-in as \"%1\".").arg(fOsUserName);
    notice(refused);
    setStatus(StatusSignInRefused);
    clearOsAccount();
    // The window may be closed while the question is open, so fClosing is tested before asking for
    // the account again.
    const QMessageBox::StandardButton answer =
        Modal::message(this, QMessageBox::Warning, tr("Sign in with an OS account"),
                       refused + QStringLiteral("\n\n") +
                           tr("Check the user name and the password, then sign in again."),
                       QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry);
    // Cancelled, Start asks for the password again.
    if (answer == QMessageBox::Retry && !fClosing && promptOsAccount())
        startTask();
}

void TTerminalForm::onSessionStarted()
{
    setStatus(StatusSessionRunning);
    fView->setFocus();
    log(QStringLiteral("Terminal \"%1\": session started").arg(connectionCaption()), TLogLevel::Information);
}

// Handles a shell that ended by itself. After Stop or during closing the status is already
// settled, hence the early return. fTask is left alone, since the channel may still be open.
void TTerminalForm::onSessionStopped()
{
    if (fUserStopped || fClosing)
        return;
    fView->surface()->resetModes();
    setStatus(StatusSessionStopped);
    fSessionActive = false;
    updateSessionActions();
    log(QStringLiteral("Terminal \"%1\": session finished").arg(connectionCaption()), TLogLevel::Information);
}

// Writes a line of the window's own into the terminal, as if the Host had sent it. The modes are
// reset first, so that what the session left set does not affect the text. Both \r and \n are
// needed, as a line feed alone need not return to the first column. These bytes bypass the task's
// counters.
void TTerminalForm::notice(const QString& text)
{
    TTerminalSurface* surface = fView->surface();
    surface->resetModes();
    surface->dataFromHost((QStringLiteral("\r\n*** ") + text + QStringLiteral(" ***\r\n")).toUtf8());
}

void TTerminalForm::closeEvent(QCloseEvent* event)
{
    // Set first, so that handlers that still run during closing neither report nor ask anything.
    fClosing = true;
    log(QStringLiteral("Terminal \"%1\": closed").arg(connectionCaption()), TLogLevel::Information);
    // Saved while the view and the window geometry still exist; accepting the event leads to the
    // window's deletion.
    saveSettings();
    stopTask();
    wipe(fOsPassword);
    fOsUserName.clear();
    event->accept();
}
