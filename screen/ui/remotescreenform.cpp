/*
 * Runs one session window onto a remote computer: it starts a screen thread for each connection
 * attempt, shows the Host's screen in a render frame, and decides when a thread ends whether to
 * reconnect, log on again or close. The constructor builds the widgets and makes the first
 * attempt; after that the thread's finished signal, a few timers and the user's actions drive the
 * window. The connection is looked up by its id whenever it is needed and its fields are read
 * under a lock. The serve thread and the holder of the Host's files last as long as the window and
 * so span several screen threads.
 */
#include "remotescreenform.h"

#include "renderframe.h"
#include "screenwindowrules.h"
#include "ui_remotescreenform.h"

#include "addressbook/connection.h"
#include "clipboard/clipboardfilesservethread.h"
#include "clipboard/viewerclipboardfiles.h"
#include "widgets/appglobals.h"
#include "widgets/modal.h"
#include "widgets/windowregistry.h"
#include "core/commonutils.h"
#include "core/uiseam.h"
#include "core/universallog.h"
#include "core/xmlbase.h"
#include "screen/renderthread.h"
#include "session/connectionmanager.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

// Each window enters itself in the constructor and leaves in the destructor. The clipboard code
// walks the list to tell all windows which text was just taken from a Host.
QList<TRemoteScreenForm*> TRemoteScreenForm::fScreenForms;

namespace {

// The toolbar's handle: a strip at the top centre of the window.
constexpr int HandleWidth = 100;
constexpr int HandleHeight = 7;
// The handle is half as wide as the toolbar, or as this.
constexpr int HandleMinimumSpan = 201;

// May be null, in which case connection() answers null too. Code that already holds a connection
// from there can therefore use manager() without a test.
TConnectionManager* manager()
{
    return GlobalViewer::ConnectionManager;
}

int titleBarHeight(const QWidget& widget)
{
    return widget.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &widget);
}

// Allocated with new; the callers here hand the pointer straight to the render frame's addEvent()
// and keep none. What the fields carry depends on the kind: EventCodec puts the quality in code
// and the type in value, while flags and colour depth leave code at 0.
base::TMyInputEvent* inputEvent(qint32 kind, qint32 code, qint32 value)
{
    auto* event = new base::TMyInputEvent;
    event->kind = kind;
    event->code = code;
    event->value = value;
    return event;
}

} // namespace

// Calling opener() with true or false fixes the mode and gives back the function that opens a
// window for a connection. That function keeps a reference to the registry, so the registry must
// outlive the actions registered in it.
void TRemoteScreenForm::install(TWindowRegistry& registry)
{
    const auto opener = [&registry](bool fullControl) {
        return [&registry, fullControl](TConnection& connection) {
            QString id;
            {
                // Only the id is copied under the lock. The constructor finds the connection by
                // that id and takes the lock itself, so it is released before the window is built.
                TMyXmlLocker lock(&connection);
                id = connection.fRuntimeId;
            }
            // No pointer is kept here: the window deletes itself when it is closed, through
            // WA_DeleteOnClose.
            auto* form = new TRemoteScreenForm(fullControl, id, GlobalViewer::AppMainForm, &registry);
            form->show();
        };
    };
    registry.registerMainAction(TMainAction::FullControl, {{}, opener(true)});
    registry.registerMainAction(TMainAction::ViewOnly, {{}, opener(false)});
}

// The widget argument is not used: the window is top-level and has no parent to delete it. The
// order of the steps counts. The render frame must exist before the properties, the toolbar and
// the event filters that use it, and the connection attempt comes last, because the screen thread
// delivers into the frame.
TRemoteScreenForm::TRemoteScreenForm(bool fullControl, const QString& connectionId, QWidget*,
                                     TWindowRegistry* registry)
    : QMainWindow(nullptr)
    , fConnectionId(connectionId)
    , fRegistry(registry)
    , ui(std::make_unique<Ui_TRemoteScreenForm>())
{
    ui->setupUi(this);
    // Checking one of the two modes unchecks the other.
    auto* viewModes = new QActionGroup(this);
    viewModes->setExclusive(true);
    viewModes->addAction(ui->actRmNormal);
    viewModes->addAction(ui->actRmStretch);
    setAttribute(Qt::WA_DeleteOnClose);

    // For the window's whole life: the thread that serves the files offered
    // to the Host (started by the first screen thread) and the holder of the
    // Host's files.
    fServeThread = new TClipboardFilesServeThread();
    fClipboardFiles = new TViewerClipboardFiles(fConnectionId);
    startClipboardMonitor();
    startClipboardNotice();
    if (TConnection* c = connection()) {
        QString caption;
        {
            TMyXmlLocker lock(c);
            caption = c->Caption;
        }
        GlobalViewer::logLine(QStringLiteral("Session \"%1\" (%2): opened")
                                  .arg(caption, fullControl ? QStringLiteral("Full control")
                                                            : QStringLiteral("View only")),
                              TLogLevel::Information);
    }
    fScreenForms.append(this);

    fToolbarStateTimer = new QTimer(this);
    // Not single-shot: once the toolbar is open the timer fires again and again, until
    // checkToolbarStateTimerHandler() finds the pointer elsewhere and stops it.
    fToolbarStateTimer->setInterval(UiSeam::pauseMs(UiSeam::TPause::ScreenToolbarHide));
    connect(fToolbarStateTimer, &QTimer::timeout, this, &TRemoteScreenForm::checkToolbarStateTimerHandler);
    connect(&fAdvMouseScrollTimer, &QTimer::timeout, this, &TRemoteScreenForm::advMouseScrollTimerHandler);

    fRenderFrame = new TRenderFrame(this);
    ui->actSystemKeys->setVisible(false);

    // updateView() gives the frame an exact size, which the layout must not stretch.
    fRenderFrame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* frameLayout = new QHBoxLayout(ui->scrollAreaWidgetContents);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(fRenderFrame);
    ui->scrollArea->setAlignment(Qt::AlignCenter);
    // The remote screen is shown as it is, also when the windows are laid
    // out right to left: its scroll position, the frame and its overlays.
    ui->scrollArea->setLayoutDirection(Qt::LeftToRight);
    QWidget* viewport = ui->scrollArea->viewport();
    QPalette black = viewport->palette();
    black.setColor(QPalette::All, QPalette::Window, Qt::black);
    viewport->setPalette(black);
    // The viewport paints its background only with auto-fill on, and takes the colour from the
    // role named here, so the black palette alone would not be enough.
    viewport->setBackgroundRole(QPalette::Window);
    viewport->setAutoFillBackground(true);

    fToolbarHandle = new QFrame(this);
    fToolbarHandle->setAutoFillBackground(true);
    fToolbarHandle->setFrameShape(QFrame::Panel);
    fToolbarHandle->setFrameShadow(QFrame::Raised);
    fToolbarHandle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fToolbarHandle->setGeometry(width() / 2 - HandleWidth / 2, 0, HandleWidth, HandleHeight);
    fToolbarHandle->show();
    fToolbarHandle->raise();
    // All four filters lead to eventFilter(): entering the handle opens the toolbar, moves over
    // the frame may scroll the view, and wheel events of the viewport are swallowed.
    fToolbarHandle->installEventFilter(this);
    installEventFilter(this);
    fRenderFrame->installEventFilter(this);
    viewport->installEventFilter(this);

    // Emitted by the screen threads: queued.
    connect(fRenderFrame, &TRenderFrame::doResizeHostScreen, this, &TRemoteScreenForm::resizeHostScreenHandler);
    connect(fRenderFrame, &TRenderFrame::monitorsInfoUpdated, this, &TRemoteScreenForm::rebuildMonitorsMenu,
            Qt::QueuedConnection);

    // Starting a running timer begins its pause anew, so several Host size changes in quick
    // succession end in a single restore of the size policy.
    fSizePolicyTimer.setSingleShot(true);
    fSizePolicyTimer.setInterval(UiSeam::pauseMs(UiSeam::TPause::ScreenFit));
    connect(&fSizePolicyTimer, &QTimer::timeout, this, &TRemoteScreenForm::restoreSizePolicyTimerHandler);
    // The window closes from the event loop after a pause, not inside the handler that decided on
    // it.
    fCloseTimer.setSingleShot(true);
    fCloseTimer.setInterval(UiSeam::pauseMs(UiSeam::TPause::ScreenClose));
    connect(&fCloseTimer, &QTimer::timeout, this, &QWidget::close);
    fReconnectTimer.setSingleShot(true);
    fReconnectTimer.setInterval(UiSeam::pauseMs(UiSeam::TPause::ScreenReconnect));
    connect(&fReconnectTimer, &QTimer::timeout, this, &TRemoteScreenForm::reConnectTimerHandler);

    // The settings dialog is the registry's connection-properties dialog.
    const auto settingsEnabled = [this] {
        ui->actSettings->setEnabled(fRegistry && fRegistry->hasPropertiesDialog());
    };
    // Run once for the state as it is now, then on each change of the registry, so that a dialog
    // registered later enables the action.
    settingsEnabled();
    if (fRegistry)
        connect(fRegistry.data(), &TWindowRegistry::changed, this, settingsEnabled);

    applyConnectionProperties();
    createToolbar();
    syncToolbar();
    fRenderFrame->show();
    updateRenderMode();
    // If this changes the action's state, on_actFullControl_toggled() runs and passes the mode to
    // the render frame. That slot also uses the serve thread and the file holder, which is why
    // they are created further up.
    ui->actFullControl->setChecked(fullControl);
    updateCaption();
    // Keys go to the remote screen from the start, not to a toolbar button.
    fRenderFrame->setFocus();
    makeConnectionToHost();
}

TRemoteScreenForm::~TRemoteScreenForm()
{
    // Leaves the list first, so that no walk over it can reach a window that is half taken down.
    fScreenForms.removeOne(this);
    // The serve thread lets go of the screen thread's message manager
    // before that goes.
    fServeThread->setTarget(nullptr);
    // Set only if an attempt is still going on; a thread whose end has been handled has already
    // cleared the field.
    if (fRenderThread) {
        // The thread delivers into the render frame: it ends before the
        // frame goes with the window's children. The stop also ends a
        // connect or a read in progress at once.
        fRenderThread->requestStop();
        // A QThread must not be deleted while it runs, so the GUI thread blocks here until the
        // stop has taken effect.
        fRenderThread->wait();
        delete fRenderThread;
        fRenderThread = nullptr;
    }
    // A request being answered may hold the serve thread a little longer:
    // it then goes on its own once that ends.
    TClipboardFilesServeThread::release(fServeThread);
    fServeThread = nullptr;
    // Goes before the window's children do: its status handler calls into the clipboard notice,
    // which is one of them.
    delete fClipboardFiles;
    fClipboardFiles = nullptr;
}

void TRemoteScreenForm::deleteAll()
{
    // Works on a copy, because each destructor removes its window from fScreenForms, which would
    // disturb a loop over the list itself.
    const QList<TRemoteScreenForm*> forms = fScreenForms;
    for (TRemoteScreenForm* form : forms)
        delete form;
}

// Null without a manager or when the id is not found. Callers ask again instead of keeping the
// pointer, since the object behind an id can be replaced while the event loop runs.
TConnection* TRemoteScreenForm::connection() const
{
    TConnectionManager* connections = manager();
    return connections ? connections->getConnectionById(fConnectionId) : nullptr;
}

// ---------------------------------------------------------------- connection attempts

void TRemoteScreenForm::makeConnectionToHost()
{
    // Called by the constructor and by the reconnect timer. That timer is started only after the
    // previous thread has finished, so two screen threads of one window never run side by side.
    // Without a connection, or when it is not logged on, nothing is started.
    TConnection* c = connection();
    if (!c)
        return;
    int lastMonitor = -1;
    {
        TMyXmlLocker lock(c);
        if (!c->fLoggedOn)
            return;
        lastMonitor = c->last_monitor;
    }
    // Set before the thread starts, so that the last choice is there from the beginning. As in the
    // monitors menu, -1 stands for the entire desktop.
    fRenderFrame->fPendingMonitor = lastMonitor;

    auto* thread = new TRenderThread(fConnectionId, fRenderFrame);
    fRenderThread = thread;
    // Queued into this thread; dropped when the destructor deletes the thread first.
    connect(thread, &QThread::finished, thread, [this, thread] {
        // Only the thread that is still the current one clears the field and the serve target; a
        // late signal must not cut off a successor. The field is cleared before the handler runs,
        // so clipboard code already sees that there is no channel.
        if (fRenderThread == thread) {
            fRenderThread = nullptr;
            // Requests of the ended channel are dropped; nothing is served
            // until the next offer.
            fServeThread->setTarget(nullptr);
        }
        // Reads the end state from the thread object, so the deletion is asked for only
        // afterwards.
        renderThreadFinishedHandler(*thread);
        thread->deleteLater();
    });
    // Also starts the thread, hence the call comes after the finished signal is connected.
    attachClipboard(*thread);
}

void TRemoteScreenForm::renderThreadFinishedHandler(TRenderThread& thread)
{
    // fReLogonTried allows one automatic logon between two sessions that really started. Without
    // this reset, a second loss of authorization hours later would not be answered with a logon.
    if (thread.fSessionStarted)
        fReLogonTried = false;
    // Once closeEvent() has run, the end of the thread must not start a timer that connects again.
    if (fClosing)
        return;
    TConnection* c = connection();
    if (!c) {
        fCloseTimer.start();
        return;
    }
    // Both values are copied so that the lock is released before the logging and logon calls
    // below.
    bool loggedOn = false;
    QString caption;
    {
        TMyXmlLocker lock(c);
        loggedOn = c->fLoggedOn;
        caption = c->Caption;
    }

    switch (TScreenWindowRules::afterSessionEnd(thread.fEndState, loggedOn)) {
    case TScreenWindowRules::TAfterEnd::Reconnect:
        GlobalViewer::logLine(QStringLiteral("Session \"%1\": connection lost, reconnecting").arg(caption),
                              TLogLevel::Warning);
        fRenderFrame->showReconnectBanner();
        // The attempt itself is made by reConnectTimerHandler(), which first checks again that the
        // connection is logged on.
        fReconnectTimer.start();
        break;
    case TScreenWindowRules::TAfterEnd::Close:
        fCloseTimer.start();
        break;
    case TScreenWindowRules::TAfterEnd::LogOnAgain:
        GlobalViewer::logLine(QStringLiteral("Session \"%1\": authorization lost, signing in again").arg(caption),
                              TLogLevel::Warning);
        // If authorization is lost again before any session has started, no further logon is asked
        // for. The banner and the timer run as before, and reConnectTimerHandler() then closes the
        // window if the connection is still not logged on.
        if (!fReLogonTried) {
            fReLogonTried = true;
            manager()->tryLogin(*c, TMainAction::LogonAgain, true, true, nullptr);
        }
        fRenderFrame->showReconnectBanner();
        fReconnectTimer.start();
        break;
    case TScreenWindowRules::TAfterEnd::CloseAfterQuietLogon:
        // Refreshes the connection's logged-on state, without a window.
        manager()->tryLogin(*c, TMainAction::None, false, false, nullptr);
        fCloseTimer.start();
        break;
    }
}

void TRemoteScreenForm::reConnectTimerHandler()
{
    if (fClosing)
        return;
    TConnection* c = connection();
    // Read afresh, because a logon may have succeeded or the connection may have gone during the
    // pause. A missing connection counts as not logged on and leads to closing.
    bool loggedOn = false;
    if (c) {
        TMyXmlLocker lock(c);
        loggedOn = c->fLoggedOn;
    }
    if (loggedOn)
        makeConnectionToHost();
    else
        fCloseTimer.start();
}

void TRemoteScreenForm::closeEvent(QCloseEvent* event)
{
    // Set before anything else: renderThreadFinishedHandler() and reConnectTimerHandler() both
    // test it and then leave the closing window alone.
    fClosing = true;
    if (TConnection* c = connection()) {
        QString caption;
        bool logoff = false;
        {
            TMyXmlLocker lock(c);
            caption = c->Caption;
            logoff = c->logoff_on_disconnect;
        }
        GlobalViewer::logLine(QStringLiteral("Session \"%1\": closed").arg(caption), TLogLevel::Information);
        // Called after the lock is released, with the flag copied out above.
        if (logoff)
            manager()->logoffConnection(*c);
    }
    event->accept();
    QMainWindow::closeEvent(event);
}

// ---------------------------------------------------------------- caption and sizing

void TRemoteScreenForm::updateCaption()
{
    TConnection* c = connection();
    if (!c)
        return;
    QString caption;
    {
        TMyXmlLocker lock(c);
        caption = c->Caption;
    }
    // The two-argument form of arg() fills both places in one pass, so a caption that itself
    // contains "%2" is not taken for a placeholder.
    setWindowTitle(tr("%1 %2").arg(caption, ui->actFullControl->isChecked() ? tr("[Control]") : tr("[View]")));
}

void TRemoteScreenForm::updateView()
{
    // A hidden frame keeps its size; resizeEvent() and the Host's size changes bring control back
    // here.
    if (!fRenderFrame || !fRenderFrame->isVisible())
        return;
    fRenderFrame->adjustSize();
    const QSize host(fRenderFrame->fHostScreenWidth, fRenderFrame->fHostScreenHeight);
    // Normal gives the frame the Host's own size and leaves the rest to the scroll bars. Stretch
    // works the size out from the scroll area, so it has to be repeated whenever the window is
    // resized.
    switch (fRenderMode) {
    case TRenderFrame::RenderNormal:
        if (host.width() > 0 && host.height() > 0)
            fRenderFrame->setFixedSize(host);
        else
            // No Host screen yet: the frame fills the view, so that its busy
            // indicator shows.
            fRenderFrame->setFixedSize(ui->scrollArea->size());
        fRenderFrame->adjustSize();
        break;
    case TRenderFrame::RenderStretch:
        fRenderFrame->setFixedSize(
            TScreenWindowRules::stretchedFrameSize(ui->scrollArea->size(), host, fConstProportions));
        break;
    default:
        break;
    }
}

// The largest client area that still fits on the window's screen together with the window's
// decoration.
QSize TRemoteScreenForm::maxWindowClientSize() const
{
    // For an 800 x 600 window with an outer frame of 816 x 639 the decoration is 16 x 39; on an
    // available area of 1920 x 1040 that leaves 1904 x 1001. Equal sizes mean that no frame is
    // known, and then the title bar height alone is allowed for.
    QSize decoration = frameGeometry().size() - size();
    if (decoration.width() == 0 && decoration.height() == 0)
        decoration = QSize(0, titleBarHeight(*this));
    const QScreen* where = screen();
    const QSize available = where ? where->availableGeometry().size() : QSize();
    return available - decoration;
}

QSize TRemoteScreenForm::sizeHint() const
{
    // An invalid size tells Qt that there is no preference. In Stretch mode the frame follows the
    // window, so a hint taken from the frame would only hand the window its own size back.
    if (fRenderMode != TRenderFrame::RenderNormal || !fRenderFrame || !fRenderFrame->isVisible())
        return QSize(-1, -1);
    return TScreenWindowRules::boundedFrameSize(fRenderFrame->size(), maxWindowClientSize());
}

// Fits the window to a new Host screen in steps. The frame takes the Host's size, the scroll area
// is pinned to it within the screen's limit, and the window is resized around that. After a pause
// restoreSizePolicyTimerHandler() releases the pin, and after another one fitToScreen() corrects
// what still sticks out. In Stretch mode only the frame changes.
void TRemoteScreenForm::resizeHostScreenHandler()
{
    if (!fRenderFrame)
        return;
    updateView();
    if (fRenderMode != TRenderFrame::RenderNormal)
        return;
    const QSize limit = maxWindowClientSize();
    // With a limit of 1904 x 1001, a Host screen of 2560 x 1440 gives 1904 x 1001 and scroll bars,
    // while one of 1280 x 720 is taken whole.
    const int w = std::min(fRenderFrame->width(), limit.width());
    const int h = std::min(fRenderFrame->height(), limit.height());
    ui->scrollArea->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ui->scrollArea->setMinimumSize(w, h);
    // The window's minimum size comes from its layouts, which take new
    // constraints only at their next pass: until then a resize would be held
    // to the minimum the previous Host screen gave, and a window that
    // should shrink would keep its old size.
    centralWidget()->layout()->activate();
    layout()->activate();
    const QMargins margins = centralWidget()->layout()->contentsMargins();
    resize(w + margins.left() + margins.right(), h + margins.top() + margins.bottom());
    fSizePolicyTimer.start();
}

void TRemoteScreenForm::restoreSizePolicyTimerHandler()
{
    // While the minimum stands, the user cannot make the window smaller than the Host screen, so
    // it is lifted as soon as the resize has settled.
    ui->scrollArea->setMinimumSize(0, 0);
    ui->scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QTimer::singleShot(UiSeam::pauseMs(UiSeam::TPause::ScreenFit), this, &TRemoteScreenForm::fitToScreen);
}

void TRemoteScreenForm::fitToScreen()
{
    if (!fRenderFrame || !fRenderFrame->isVisible() || fRenderMode != TRenderFrame::RenderNormal)
        return;
    const QScreen* where = screen();
    if (!where)
        return;
    const QRect available = where->availableGeometry();
    // A window that is too wide moves to the left edge and takes the full available width.
    if (width() > available.width()) {
        move(available.left(), y());
        resize(available.width(), height());
    }
    if (height() > available.height()) {
        move(x(), available.top());
        // height() leaves out the title bar, so its height is taken off: with 1040 available and a
        // title bar of 30, a window 1100 high becomes 1010.
        resize(width(), available.height() - titleBarHeight(*this));
    }
}

void TRemoteScreenForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The toolbar, its handle and the clipboard notice belong to no layout, so they are placed by
    // hand after each resize.
    placeToolbar();
    updateView();
}

void TRemoteScreenForm::on_actTest_triggered()
{
    const QScreen* where = screen();
    if (!where)
        return;
    const QRect available = where->availableGeometry();
    move(available.topLeft());
    resize(available.size());
}

// ---------------------------------------------------------------- toolbar

void TRemoteScreenForm::createToolbar()
{
    if (fToolbar)
        return;
    fToolbar = new QFrame(this);
    fToolbar->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(fToolbar);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QAction* action : {ui->actFullControl, ui->actSettings, ui->actGetClipboard, ui->actSetClipboard}) {
        auto* button = new QToolButton(fToolbar);
        // With a default action, the button takes its icon, checked state and enabled state from
        // the action and follows later changes.
        button->setDefaultAction(action);
        layout->addWidget(button);
    }

    // The menus are the window's, so that they outlive a hidden toolbar.
    fMonitorsMenu = new QMenu(this);
    fMonitorsGroup = new QActionGroup(this);
    fMonitorsGroup->setExclusive(true);
    fMonitorsButton = new QToolButton(fToolbar);
    fMonitorsButton->setPopupMode(QToolButton::InstantPopup);
    fMonitorsButton->setToolTip(tr("Monitors"));
    fMonitorsButton->setIcon(QIcon(QStringLiteral(":/images/screen.svg")));
    fMonitorsButton->setMenu(fMonitorsMenu);
    layout->addWidget(fMonitorsButton);
    // Fills the menu with at least "Entire desktop" before the Host has reported any monitors.
    rebuildMonitorsMenu();

    auto* menuButton = new QToolButton(fToolbar);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    menuButton->setToolTip(tr("Menu"));
    menuButton->setIcon(QIcon(QStringLiteral(":/images/menu-vertical-filled-24.svg")));
    fMainMenu = new QMenu(this);
    fMainMenu->addSection(tr("View mode"));
    fMainMenu->addAction(ui->actRmNormal);
    fMainMenu->addAction(ui->actRmStretch);
    fMainMenu->addSeparator();
    fMainMenu->addAction(ui->actSendAltCtrlDel);
    createSendKeysActions(fMainMenu->addMenu(tr("Send keys")));
    fMainMenu->addAction(ui->actSystemKeys);
    fMainMenu->addSeparator();
    fMainMenu->addAction(ui->actSendClipboardAsKeystrokes);
    menuButton->setMenu(fMainMenu);
    layout->addWidget(menuButton);
    // Keeps the action on a widget that stays visible while the toolbar and its menu are hidden,
    // so that a shortcut of the action can still work.
    fRenderFrame->addAction(ui->actSendAltCtrlDel);

    fToolbar->adjustSize();
    showToolbar(false);
}

void TRemoteScreenForm::placeToolbar()
{
    const int middle = width() / 2;
    if (fToolbarHandle)
        fToolbarHandle->move(middle - fToolbarHandle->width() / 2, 0);
    if (fToolbar)
        fToolbar->move(middle - fToolbar->width() / 2, 0);
    placeClipboardNotice();
}

void TRemoteScreenForm::showToolbar(bool show)
{
    if (!fToolbar || !fToolbarHandle)
        return;
    // Integer half of the larger value: a toolbar 260 wide gives a handle of 130, one 150 wide
    // gives 201 / 2 = 100.
    fToolbarHandle->setFixedWidth(std::max(fToolbar->width(), HandleMinimumSpan) / 2);
    placeToolbar();
    // The handle and the toolbar take turns: exactly one of them is shown.
    fToolbarHandle->setVisible(!show);
    fToolbar->setVisible(show);
    if (show)
        fToolbar->raise();
    fToolbar->adjustSize();
}

bool TRemoteScreenForm::toolbarTimerRunning() const
{
    return fToolbarStateTimer && fToolbarStateTimer->isActive();
}

void TRemoteScreenForm::checkToolbarStateTimerHandler()
{
    // The parent test covers the buttons, which are direct children of the toolbar. An open menu
    // belongs to the window, so with the pointer over it the toolbar is hidden while the menu
    // stays.
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (under && (under == fToolbar || under->parentWidget() == fToolbar))
        return;
    fToolbarStateTimer->stop();
    showToolbar(false);
}

void TRemoteScreenForm::syncToolbar()
{
    TConnection* c = connection();
    if (!c)
        return;
    int mode = 0;
    {
        TMyXmlLocker lock(c);
        mode = c->RenderMode;
    }
    // setChecked() does not emit triggered, so showing the stored mode does not run
    // chooseRenderMode() and saves nothing.
    if (mode == TRenderFrame::RenderStretch)
        ui->actRmStretch->setChecked(true);
    else if (mode == TRenderFrame::RenderNormal)
        ui->actRmNormal->setChecked(true);
}

// ---------------------------------------------------------------- monitors and keys

void TRemoteScreenForm::rebuildMonitorsMenu()
{
    if (!fMonitorsMenu || !fRenderFrame)
        return;
    // Also deletes the actions of the previous list, which thereby leave the exclusive group.
    fMonitorsMenu->clear();
    const QList<TRenderFrame::TMonitorEntry> entries = fRenderFrame->monitorEntries();
    const int current = fRenderFrame->fCurrentMonitor;

    const auto addEntry = [this](const QString& text, int index, bool checked) {
        QAction* action = fMonitorsMenu->addAction(text);
        action->setCheckable(true);
        fMonitorsGroup->addAction(action);
        action->setChecked(checked);
        // Connected to triggered, which a user's choice emits and the setChecked() above does not;
        // rebuilding the menu therefore neither switches the monitor nor saves anything.
        connect(action, &QAction::triggered, this, [this, index] {
            if (!fRenderFrame)
                return;
            fRenderFrame->selectMonitor(index);
            saveMonitorChoice(index);
        });
    };
    // With two monitors, index 0 or 1 checks that monitor's own entry, while -1, or 2 left over
    // from a longer list, checks this one.
    addEntry(tr("Entire desktop"), -1, current < 0 || current >= entries.size());
    if (entries.isEmpty())
        return;
    fMonitorsMenu->addSeparator();
    for (int i = 0; i < entries.size(); ++i) {
        QString text = entries.at(i).name;
        if (entries.at(i).primary)
            text = tr("%1 (primary)").arg(text);
        addEntry(text, i, i == current);
    }
}

// Saves one setting, named by a pointer to member. T is deduced from both arguments and must come
// out the same, which is why callers cast their values to qint32.
template <typename T>
void TRemoteScreenForm::saveChoice(T TConnection::*setting, T value)
{
    if (!manager())
        return;
    manager()->editConnection(fConnectionId, [setting, value](TConnection& c) {
        // Returning false reports that nothing was changed. This happens regularly, as when
        // applyConnectionProperties() sets an action to the value just read and the action's slot
        // saves it again.
        if (c.*setting == value)
            return false;
        c.*setting = value;
        return true;
    });
}

void TRemoteScreenForm::saveMonitorChoice(int index)
{
    saveChoice(&TConnection::last_monitor, qint32(index));
}

void TRemoteScreenForm::createSendKeysActions(QMenu* menu)
{
    for (const TScreenWindowRules::TKeyCombination& combination : TScreenWindowRules::keyCombinations()) {
        QAction* action = menu->addAction(combination.text);
        // Copied, because the slot runs long after the loop and its reference are gone.
        const QList<unsigned int> keys = combination.virtualKeys;
        connect(action, &QAction::triggered, this, [this, keys] {
            if (fRenderFrame)
                fRenderFrame->sendKeyCombination(keys);
        });
    }
}

void TRemoteScreenForm::on_actSystemKeys_toggled(bool checked)
{
    // Runs on toggled, so for changes made by the code as well as for the user's.
    saveSystemKeysChoice(checked);
}

void TRemoteScreenForm::saveSystemKeysChoice(bool on)
{
    saveChoice(&TConnection::send_key_combinations, on);
}

void TRemoteScreenForm::on_actSendAltCtrlDel_triggered()
{
    if (fRenderFrame)
        fRenderFrame->sendSasSequence();
}

void TRemoteScreenForm::on_actFullControl_toggled(bool checked)
{
    // The frame learns of the change first, before the clipboard offers are dealt with.
    if (fRenderFrame)
        fRenderFrame->fFullControl = checked;
    if (!checked) {
        // Nothing offered is served any more, a standing offer is
        // withdrawn, and the Host's files being made pasteable here are
        // given up.
        fServeThread->clearAllowed();
        fClipboardFiles->stopPending();
        fAnnouncePending = false;
        // A message without data withdraws the offer. With no screen thread the flag stays set,
        // and attachClipboard() makes the offer again on the next channel, but only if full
        // control is on by then.
        if (fFilesAnnounced && fRenderThread) {
            fFilesAnnounced = false;
            sendClipboardMessage(TScreenProtocol::MsgClipboardFilesAnnounce);
        }
    }
    updateCaption();
}

// ---------------------------------------------------------------- view modes and settings

void TRemoteScreenForm::on_actRmNormal_triggered(bool checked)
{
    if (checked)
        chooseRenderMode(TRenderFrame::RenderNormal);
}

void TRemoteScreenForm::on_actRmStretch_triggered(bool checked)
{
    if (checked)
        chooseRenderMode(TRenderFrame::RenderStretch);
}

void TRemoteScreenForm::chooseRenderMode(int mode)
{
    // Saved first, because updateRenderMode() reads the mode back from the connection.
    saveChoice(&TConnection::RenderMode, qint32(mode));
    updateRenderMode();
}

void TRemoteScreenForm::updateRenderMode()
{
    TConnection* c = connection();
    if (!fRenderFrame || !c)
        return;
    int mode = TRenderFrame::RenderNormal;
    {
        TMyXmlLocker lock(c);
        // A stored mode that is neither of the two is replaced in the connection itself, so that
        // later readers find a valid one.
        if (c->RenderMode != TRenderFrame::RenderNormal && c->RenderMode != TRenderFrame::RenderStretch)
            c->RenderMode = TRenderFrame::RenderNormal;
        mode = c->RenderMode;
    }
    fRenderMode = mode;
    // A stretched frame is sized to the scroll area and needs no bars.
    const Qt::ScrollBarPolicy bars = mode == TRenderFrame::RenderNormal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    ui->scrollArea->setHorizontalScrollBarPolicy(bars);
    ui->scrollArea->setVerticalScrollBarPolicy(bars);
    fRenderFrame->setRenderMode(mode);
    updateView();
}

void TRemoteScreenForm::updateCursorMode()
{
    TConnection* c = connection();
    if (!fRenderFrame || !c)
        return;
    int local = 0;
    int remote = 0;
    {
        TMyXmlLocker lock(c);
        local = c->LocalCursorMode;
        remote = c->RemoteCursorMode;
    }
    fRenderFrame->applyCursorMode(local, remote);
}

// Takes over the stored settings when the window is built and after the settings dialog is
// accepted; false means that the connection is gone. Flags and colour depth are left out, as
// on_actSettings_triggered() sends those only when they have changed.
bool TRemoteScreenForm::applyConnectionProperties()
{
    TConnection* c = connection();
    if (!c)
        return false;
    bool systemKeys = true;
    {
        TMyXmlLocker lock(c);
        fRenderMode = c->RenderMode;
        fConstProportions = c->ConstProportions;
        fAdvMouseScroll = c->AdvMouseSroll;
        systemKeys = c->send_key_combinations;
    }
    ui->actSystemKeys->setChecked(systemKeys);
    updateRenderMode();
    updateCursorMode();
    applyConnectionQuality();
    return true;
}

void TRemoteScreenForm::applyConnectionQuality()
{
    TConnection* c = connection();
    if (!fRenderFrame || !c)
        return;
    TMyXmlLocker lock(c);
    fRenderFrame->addEvent(inputEvent(TRenderFrame::EventCodec, qint32(c->codec_quality), c->codec_type));
}

void TRemoteScreenForm::applyConnectionFlags()
{
    TConnection* c = connection();
    if (!fRenderFrame || !c)
        return;
    TMyXmlLocker lock(c);
    fRenderFrame->addEvent(inputEvent(TRenderFrame::EventConnectionFlags, 0, qint32(c->Flags)));
}

void TRemoteScreenForm::applyConnectionColorDepth()
{
    TConnection* c = connection();
    if (!fRenderFrame || !c)
        return;
    {
        TMyXmlLocker lock(c);
        fRenderFrame->addEvent(
            inputEvent(TRenderFrame::EventColorDepth, 0, TCommonUtils::pixelFormatToInt(c->ColorDepth)));
    }
    // The Host repaints the whole screen in the new depth a little later.
    QTimer::singleShot(UiSeam::pauseMs(UiSeam::TPause::ScreenRefreshAfterColorDepth), this, [this] {
        // The window is the timer's context object, so this does not run once the window has been
        // destroyed.
        if (fRenderFrame)
            fRenderFrame->updateRemoteScreen();
    });
}

void TRemoteScreenForm::on_actSettings_triggered()
{
    TConnection* c = connection();
    if (!c || !fRegistry || !fRegistry->hasPropertiesDialog())
        return;
    // The values from before the dialog, kept to find out afterwards whether the Host has to be
    // told. The dialog gets the connection itself, so the old values could not be read later.
    quint32 flags = 0;
    TVclPixelFormat depth = 0;
    {
        TMyXmlLocker lock(c);
        flags = c->Flags;
        depth = c->ColorDepth;
    }
    QList<TConnection*> connections{c};
    const std::unique_ptr<QDialog> dialog = fRegistry->propertiesDialog(&connections, this);
    if (!dialog || Modal::run(*dialog) != QDialog::Accepted)
        return;
    // The books may have been reloaded while the dialog was open.
    c = connection();
    if (!c)
        return;
    manager()->connectionsEdited({fConnectionId});
    bool flagsChanged = false;
    bool depthChanged = false;
    {
        TMyXmlLocker lock(c);
        flagsChanged = c->Flags != flags;
        depthChanged = c->ColorDepth != depth;
    }
    if (flagsChanged)
        applyConnectionFlags();
    // Compared rather than always sent, since a new colour depth also makes the window ask for the
    // remote screen again after a pause.
    if (depthChanged)
        applyConnectionColorDepth();
    applyConnectionProperties();
    updateCaption();
}

// ---------------------------------------------------------------- input around the frame

void TRemoteScreenForm::processAdvancedMouseScroll(QPoint point)
{
    // Moves the view when the pointer's place in the scroll area calls for it, in Normal mode and
    // with the setting on. The point comes in the frame's coordinates and is mapped to the scroll
    // area's, because the part of the frame in view changes with each step.
    bool scrolled = false;
    if (fRenderFrame && fAdvMouseScroll && fRenderMode == TRenderFrame::RenderNormal &&
        fRenderFrame->rect().contains(point)) {
        const QPoint at = fRenderFrame->mapTo(ui->scrollArea, point);
        const auto step = [&scrolled](QScrollBar* bar, int position, int extent) {
            const int value =
                TScreenWindowRules::scrolledValue(position, extent, bar->value(), bar->minimum(), bar->maximum());
            if (value != bar->value()) {
                bar->setValue(value);
                scrolled = true;
            }
        };
        step(ui->scrollArea->horizontalScrollBar(), at.x(), ui->scrollArea->width());
        step(ui->scrollArea->verticalScrollBar(), at.y(), ui->scrollArea->height());
    }
    // The timer runs only as long as a bar really moved. It stops when both bars have reached
    // their end, when the pointer leaves the frame or when the mode changes.
    if (!scrolled)
        fAdvMouseScrollTimer.stop();
    else if (!fAdvMouseScrollTimer.isActive())
        fAdvMouseScrollTimer.start(UiSeam::pauseMs(UiSeam::TPause::ScreenScroll));
}

void TRemoteScreenForm::advMouseScrollTimerHandler()
{
    if (!fRenderFrame) {
        fAdvMouseScrollTimer.stop();
        return;
    }
    // A resting mouse sends no move events, so the position is read from the cursor; this keeps
    // the view scrolling while the pointer stands still.
    processAdvancedMouseScroll(fRenderFrame->mapFromGlobal(QCursor::pos()));
}

// Returning true ends an event here, while whatever reaches the last line goes on to its receiver.
bool TRemoteScreenForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fToolbarHandle && event->type() == QEvent::Enter) {
        showToolbar(true);
        // From here on the timer checks whether the pointer is still over the toolbar.
        fToolbarStateTimer->start();
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (watched == ui->scrollArea)
            return true;
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys the window would take for itself (focus, menu, closing) go
        // to the remote computer.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_F10 ||
            (key->key() == Qt::Key_F4 && key->modifiers().testFlag(Qt::AltModifier))) {
            key->accept();
            if (fRenderFrame) {
                if (event->type() == QEvent::KeyPress)
                    fRenderFrame->keyPressHandler(key);
                else
                    fRenderFrame->keyReleaseHandler(key);
            }
            // Consumed, for otherwise Tab would move the focus and Alt+F4 could close this window
            // as well.
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        // Only looked at: the move still reaches the frame.
        if (watched == fRenderFrame)
            processAdvancedMouseScroll(static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::Wheel:
        // Keeps a wheel turn that reaches the viewport from moving the scroll bars.
        if (watched == ui->scrollArea->viewport())
            return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TRemoteScreenForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        // The release of a key held while switching away, such as Alt in Alt+Tab, goes to the
        // other program. Without this call the key would stay pressed on the remote computer.
        if (!isActiveWindow() && fRenderFrame)
            fRenderFrame->releaseHeldModifiers();
        // Files copied while another program was active are offered now.
        if (isActiveWindow() && fAnnouncePending && ui->actFullControl->isChecked()) {
            // The flag is set by onClipboardChanged() or attachClipboard() while the window is
            // inactive; clearing it makes one activation lead to one offer.
            fAnnouncePending = false;
            announceClipboardFiles();
        }
    }
    QMainWindow::changeEvent(event);
}
