#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTimer>

#include "clipboard/clipboardfiles.h"

#include <functional>
#include <memory>

class QActionGroup;
class QDialog;
class QFrame;
class QMenu;
class QToolButton;
class TClipboardFilesNotice;
class TClipboardFilesServeThread;
class TConnection;
class TViewerClipboardFiles;
class TWindowRegistry;
class TRenderFrame;
class TRenderThread;
class Ui_TRemoteScreenForm;

// The window of one full-control or view-only session with one connection.
// It owns the render frame, which paints the remote screen and captures the
// local input, and runs one screen thread per connection attempt with the
// frame as the thread's sink. When a screen thread ends on its own the
// window decides what follows (TScreenWindowRules::afterSessionEnd): a new
// attempt 2000 ms after a lost connection, one logon again and new attempts
// when the Host no longer takes the logon, otherwise it closes after
// 1000 ms. It logs the session's opening and closing, logs the connection
// off on close when the connection asks for it, and sizes itself to the
// Host screen.
//
// A floating toolbar, revealed by a strip at the top of the window, holds
// the full-control switch, the settings, the monitors menu and the main
// menu (view modes, Ctrl+Alt+Del, key combinations). Settings of the
// connection reach the Host as input events.
//
// The window keeps no pointer to its connection: every operation looks it
// up again by run-time id in GlobalViewer::ConnectionManager and does
// nothing when it is gone. Each window is a top-level window of its own,
// deleted when it closes; its destructor stops the screen thread (at once,
// also in a blocked connect or read) before the render frame goes.
//
// While full control is on, the window keeps the local clipboard and the
// Host's in step on the screen channel: text, HTML and images travel as
// content records, local files are offered to the Host and served by the
// window's serve thread on its requests, and the Host's files arrive as a
// list that the window's remote-files holder makes pasteable here. The
// Host's content and lists are taken only while full control is on or
// while "Get remote clipboard" waits for them, so that a view-only session
// never writes the local clipboard unasked.
//
// The class's body is in two files: remotescreenclipboard.cpp holds the
// clipboard (the members under "clipboard" below, the clipboard actions and
// the clipboard files' notice), remotescreenform.cpp everything else.
//
// GUI thread only. Delays go through UiSeam::pauseMs, the settings dialog
// through Modal::run.
class TRemoteScreenForm : public QMainWindow
{
    Q_OBJECT

public:
    // Registers what full control and view only open: a new window each
    // time, whose Settings action opens the registry's connection-properties
    // dialog.
    static void install(TWindowRegistry& registry);

    // `parent` is not used: every session window is a top-level window. The
    // Settings action opens the registry's connection-properties dialog;
    // without a registry, or while none is registered, it is disabled.
    TRemoteScreenForm(bool fullControl, const QString& connectionId, QWidget* parent = nullptr,
                      TWindowRegistry* registry = nullptr);
    ~TRemoteScreenForm() override;

    // Every live window, in the order of creation.
    static const QList<TRemoteScreenForm*>& screenForms() { return fScreenForms; }
    // Deletes every live window without the closing steps (no log line, no
    // logoff): for the end of the program, so that no screen thread outlives
    // the objects it uses.
    static void deleteAll();

    QString connectionId() const { return fConnectionId; }
    TRenderFrame* renderFrame() const { return fRenderFrame; }
    TRenderThread* renderThread() const { return fRenderThread; }

    // Starts a screen thread when the connection is logged on.
    void makeConnectionToHost();
    // Decides what follows the end of the given screen thread.
    void renderThreadFinishedHandler(TRenderThread& thread);

    void updateCaption();
    // Sizes the render frame for the current view mode.
    void updateView();
    QSize sizeHint() const override;
    // The screen's available size less the window's decoration.
    QSize maxWindowClientSize() const;

    // ---- toolbar and menus
    void createToolbar();
    void showToolbar(bool show);
    void syncToolbar();
    void createSendKeysActions(QMenu* menu);
    void saveMonitorChoice(int index);
    void saveSystemKeysChoice(bool on);
    QFrame* toolbar() const { return fToolbar; }
    QFrame* toolbarHandle() const { return fToolbarHandle; }
    QMenu* monitorsMenu() const { return fMonitorsMenu; }
    QMenu* mainMenu() const { return fMainMenu; }

    // ---- connection settings, some sent to the Host as input events
    bool applyConnectionProperties();
    void applyConnectionQuality();
    void applyConnectionFlags();
    void applyConnectionColorDepth();
    void updateRenderMode();
    void updateCursorMode();
    int renderMode() const { return fRenderMode; }

    // ---- advanced scroll, at a point in render-frame coordinates
    void processAdvancedMouseScroll(QPoint point);

    // ---- clipboard (remotescreenclipboard.cpp)
    // Remembers the clipboard's text and follows its changes.
    void startClipboardMonitor();
    // The local clipboard changed: its text goes to the Host, its files are
    // offered (at once, or when the window is active again).
    void onClipboardChanged();
    // Sends the local content (not files) as message 7.
    void setClipboard();
    // Offers the local files (message 10), or withdraws a standing offer.
    void announceClipboardFiles();
    // The Host's clipboard changed: asks for its content and files.
    void onHostClipboardChanged();
    // The Host's content (a serialised content record) and file list.
    void applyRemoteClipboard(const QByteArray& data);
    void applyRemoteClipboardFiles(const QByteArray& data);
    // The most units "Send clipboard as keystrokes" types.
    static constexpr int MaxKeystrokeUnits = 1024;
    // The largest content record sent, and the bounds of a Host's file list.
    static constexpr qint64 MaxClipboardBytes = 0x500000;
    static constexpr int MaxRemoteFileEntries = 4096;
    static constexpr int MaxRemoteFileListBytes = 0x100000;
    bool filesAnnounced() const { return fFilesAnnounced; }
    bool announcePending() const { return fAnnouncePending; }
    QString lastClipboardText() const { return fLastClipboardText; }
    TClipboardFilesServeThread* serveThread() const { return fServeThread; }
    // The note on the Host's files being made pasteable here.
    TClipboardFilesNotice* clipboardNotice() const { return fClipboardNotice; }

    // Pending steps, for tests.
    bool reconnectPending() const { return fReconnectTimer.isActive(); }
    bool closePending() const { return fCloseTimer.isActive(); }
    bool advancedScrollRunning() const { return fAdvMouseScrollTimer.isActive(); }
    bool toolbarTimerRunning() const;

public slots:
    void reConnectTimerHandler();
    void resizeHostScreenHandler();
    void restoreSizePolicyTimerHandler();
    void checkToolbarStateTimerHandler();
    void rebuildMonitorsMenu();
    void advMouseScrollTimerHandler();

    void on_actRmNormal_triggered(bool checked);
    void on_actRmStretch_triggered(bool checked);
    void on_actSettings_triggered();
    void on_actFullControl_toggled(bool checked);
    void on_actSendAltCtrlDel_triggered();
    void on_actSystemKeys_toggled(bool checked);
    void on_actTest_triggered();
    void on_actGetClipboard_triggered();
    void on_actSetClipboard_triggered();
    void on_actSendClipboardAsKeystrokes_triggered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Queues a message on the current screen thread; false without one.
    bool sendClipboardMessage(qint32 code, const QByteArray& data = {});
    // The clipboard part of a new screen thread: its signals, the serve
    // thread's target and its files requests, the offer renewed.
    void attachClipboard(TRenderThread& thread);
    // The note on the Host's files, fed by the files holder; placed over the
    // bottom of the remote screen.
    void startClipboardNotice();
    void placeClipboardNotice();

    // The connection, looked up again; null when it is gone.
    TConnection* connection() const;
    void placeToolbar();
    // A choice kept in the connection (an edit of its book when it changed).
    template <typename T>
    void saveChoice(T TConnection::*setting, T value);
    // The view mode chosen in the menu, kept in the connection.
    void chooseRenderMode(int mode);
    // The second step of fitting to a new Host screen size: the window kept
    // within its screen.
    void fitToScreen();

    static QList<TRemoteScreenForm*> fScreenForms;

    const QString fConnectionId;
    QPointer<TWindowRegistry> fRegistry;
    TRenderFrame* fRenderFrame = nullptr;
    TRenderThread* fRenderThread = nullptr;
    QFrame* fToolbarHandle = nullptr;
    QFrame* fToolbar = nullptr;
    QToolButton* fMonitorsButton = nullptr;
    QMenu* fMonitorsMenu = nullptr;
    QActionGroup* fMonitorsGroup = nullptr;
    QMenu* fMainMenu = nullptr;
    QTimer* fToolbarStateTimer = nullptr;
    QTimer fSizePolicyTimer;
    QTimer fAdvMouseScrollTimer;
    QTimer fReconnectTimer;
    QTimer fCloseTimer;
    int fRenderMode = 0;
    bool fConstProportions = true;
    bool fAdvMouseScroll = false;
    bool fClosing = false;
    bool fReLogonTried = false;
    // Clipboard: the text last sent to or received from a Host (echoes are
    // not sent back), the Host's last file list, the files holder and the
    // serve thread for the window's life, the offer marks, and the answers
    // "Get remote clipboard" waits for on the current screen thread.
    QString fLastClipboardText;
    TClipboardFileList fRemoteFiles;
    TViewerClipboardFiles* fClipboardFiles = nullptr;
    TClipboardFilesServeThread* fServeThread = nullptr;
    TClipboardFilesNotice* fClipboardNotice = nullptr;
    bool fFilesAnnounced = false;
    bool fAnnouncePending = false;
    bool fContentRequested = false;
    bool fFilesRequested = false;
    std::unique_ptr<Ui_TRemoteScreenForm> ui;
};
