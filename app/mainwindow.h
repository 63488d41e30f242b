#pragma once

#include "connectionpolling.h"

#include "core/mainaction.h"
#include "network/wol.h"
#include "widgets/windowregistry.h"

#include <QActionGroup>
#include <QList>
#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>

class QCloseEvent;
class QLabel;
class QMenu;
class QProgressBar;
class QShowEvent;
class QToolButton;
class TAddressBook;
class TAddressBookUiController;
class TConnection;
class TGroup;
class TMainActions;
class TNotificationView;
class Ui_MainWindow;

// The application's one main window: the address-book trees, the toolbar
// with the modes, the menus and the connection log. Its constructor carries
// the second half of the start-up (after main): it creates the global
// objects, loads the options and the address books and starts the timers;
// its destructor, which runs after the event loop has ended, writes the
// address books that changed, the window state and the options back.
//
// The program itself starts it with TStart::BooksAfterFirstPicture: the
// window is then built and shown without the address books, and the books
// are loaded into the trees right after its first picture is on screen, so
// that a large book does not keep the window from appearing.
//
// Two timers run for the life of the window: the save timer writes the
// options when a save is pending (an ordinary save of the options only
// marks one), and the 1000 ms tick keeps logged-on connections alive and
// asks them for their system information.
//
// The class's body is in three files, one for each part:
//   mainwindow.cpp         the start-up in the constructor's named steps, the
//                          modes and the registered entries, the window
//                          state, the polling tick, loading the books after
//                          the first picture, damaged books, the end of the
//                          program and resetting the panel layout
//   mainwindowactions.cpp  the actions on connections and folders: adding,
//                          properties, the address-book manager, export and
//                          import, the modes run on the selection,
//                          Wake-on-LAN
//   mainwindowmenus.cpp    the context menus and the header menu, the
//                          status-bar area and the sign-in widget, Delete and
//                          Rename
// The members are grouped below under their file's name where it is not
// mainwindow.cpp.
//
// GUI thread only.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int SaveOptionsIntervalMs = 5000;
    static constexpr int ProcessorIntervalMs = 1000;

    // When this environment variable is "1", the window writes
    // "xvm-viewer: main window shown" to standard output once it is first
    // on screen, then "xvm-viewer: address books shown" once the trees show
    // the books, and ends the main loop (for start-up timing).
    static const char* const QuitWhenShownVariable; // "XVM_VIEWER_QUIT_WHEN_SHOWN"
    // How long a window waits for its first picture before it loads the
    // books anyway (a window system that never exposes it).
    static constexpr int FirstPictureWaitMs = 500;
    // The first synchronisation of the announcements waits this long after
    // start-up.
    static constexpr int AnnouncementsDelayMs = 5000;

    enum class TStart {
        // The books are loaded and shown by the constructor.
        Complete,
        // The books are loaded once the window's first picture is on screen
        // (or FirstPictureWaitMs after it was shown).
        BooksAfterFirstPicture,
    };

    explicit MainWindow(QWidget* parent = nullptr, TStart start = TStart::Complete);
    ~MainWindow() override;

    // The end of the program, once its main loop has ended: the file
    // managers and terminals still open end through their own close
    // (TWorkWindows), the session windows end, logoffs on their way and the
    // terminals' tasks being stopped share one grace (QuitLogoffGraceMs)
    // before what still runs is stopped and waited for, and everything is
    // written (writeAtEnd). Nothing of the windows runs after it. The window
    // is then destroyed as the last thing before the process ends, and
    // leaves the items of its trees to that end (TAddressBookUiController::
    // leaveItemsToProcessEnd): freeing those of a large book one by one
    // takes longer than all the rest of the end.
    void endProgram();

    // Applies the options' three log switches to the event log.
    static void configEventLog();
    // Applies the options' backup switch and folder.
    static void configBackup();
    // The window title: the application name and its version in brackets.
    void acceptLanguage();
    // The announcement panel above the items tree.
    QWidget* notificationsPanel() const;

    // The address books are loaded and shown in the trees.
    bool booksLoaded() const { return fBooksLoaded; }

    // The toolbar's modes as one exclusive group, full control checked.
    void initModeActions();
    // The main action of the checked mode; None when none.
    TMainAction getCheckedModeAction() const;
    // What the window libraries registered: the main actions, the
    // properties dialog and the menu entries' windows. What has nothing
    // registered is disabled; registering enables it.
    TWindowRegistry& windowRegistry() { return fWindows; }
    // Enables the actions by what is registered.
    void updateRegisteredActions();

    // ---- context menus, status bar, sign-in widget, deleting
    // (mainwindowmenus.cpp)

    // Fills the item menus of the two trees and prepares the header menu of
    // the items tree (opened on its header).
    void initContextMenu();
    // Builds the header menu once (one entry per column, column 0 fixed, and
    // "Reset settings"), then checks the entries of the shown columns.
    void initContextMenuItemsHeader();
    // The status-bar area of a running sign-in and the sign-in widget at the
    // right end of the toolbar; each built once.
    void initStatusBar();
    void initSignInInfo();
    // Shows the signed-in account, a sign-in on its way, or the sign-in
    // action, from the address-book server accounts.
    void updateSignInInfo();
    // Asks, then deletes the connections and folders; a selection holding a
    // read-only item (also further down a folder) is refused as a whole.
    // Deletions in synchronised books are posted to their servers.
    void doDeleteItems(QList<TConnection*>& connections, QList<TGroup*>& groups);
    // Delete and Rename act in the groups tree while it has the focus, else
    // in the items tree; each is enabled only while that tree's selection
    // gives it something to act on. Follows the focus and both selections.
    void updateItemActions();
    // The menu a context-menu request on a tree opens, by the tree's
    // selection; null for none.
    QMenu* itemsContextMenu();
    QMenu* groupsContextMenu();
    QMenu* headerMenu() const { return fHeaderMenu; }
    QWidget* statusArea() const { return fStatusWidget; }

    // The window layout, the items tree's header and the checked mode, from
    // and into the options (under the options' lock).
    void loadMyState();
    void saveMyState();

    void doKeepAlive();
    void doSystemInfoUpdate();
    TConnectionPolling& polling() { return fPolling; }
    // How the passes send their commands; TConnectionPolling::sendCommand
    // unless a test follows the command threads.
    void setCommandSender(TConnectionPolling::SendCommand send) { fSendCommand = std::move(send); }

    Ui_MainWindow* form() const { return ui; }
    // The address-book controller of the two trees.
    TAddressBookUiController* controller() const { return fController; }
    // The main actions on the items tree's selection.
    TMainActions* mainActions() const { return fMainActions; }

    // ---- actions on connections and folders (mainwindowactions.cpp)

    // Where Wake-on-LAN packets go; the real broadcast address and port 9
    // unless a test points them elsewhere.
    void setWakeDestination(const wol::TWolDestination& destination) { fWakeDestination = destination; }

    // ---- help and layout

    // "Reset panel layout": asks, then writes everything the end of the
    // program writes (the window state and geometry emptied), starts a new
    // instance and ends the main loop with 0. The new instance starts only
    // once the files are written, and this one writes nothing after it.
    void resetPanelLayout();
    // How a new instance of the program is started; QProcess::startDetached
    // of this program without arguments unless a test captures it.
    using InstanceStarter = std::function<bool(const QString& program)>;
    void setInstanceStarter(InstanceStarter start) { fStartInstance = std::move(start); }

public slots:
    // mainwindowactions.cpp
    void on_actAddConnection_triggered();
    void on_actConnectionProperties_triggered();
    void on_actDefConnectionProperties_triggered();
    void on_actAddressBookList_triggered();
    void on_actAddFolder_triggered();
    void on_actLogon_triggered();
    void on_actLogoff_triggered();
    void on_actModeFullControl_triggered();
    void on_actModeViewOnly_triggered();
    void on_actModeFileTransfer_triggered();
    void on_actModePower_triggered();
    void on_actModeTextMessage_triggered();
    void on_actModeTerminal_triggered();
    void on_actExportConnections_triggered();
    void on_actImportConnections_triggered();
    void on_actWakeOnLan_triggered();

public slots:
    void timerSaveOptionsHandler();
    void timerProcessorHandler();

    void on_actShowNavigation_triggered();
    void on_actShowEventLog_triggered();
    void on_actExit_triggered();

    // mainwindowmenus.cpp
    void on_actDeleteItem_triggered();
    void on_actRenameItem_triggered();
    void on_tvConnections_customContextMenuRequested(const QPoint& pos);
    void on_tvGroups_customContextMenuRequested(const QPoint& pos);

protected:
    // The status area: a click stops the pending reconnections to the
    // address-book server (mainwindowmenus.cpp).
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // ---- the start-up, the constructor's steps in their order

    // The form and the window icon; the list of books stays hidden.
    void setUpForm();
    // The global objects, what the window libraries register and the
    // version record that peers learn.
    void startGlobalObjects();
    // The configuration folder, the options, the event log with the
    // start-up line, the backups.
    void loadOptions();
    // The list of books from the options (the books themselves too when
    // `booksNow`), the address-book controller over the two trees and the
    // main actions on them.
    void bindTrees(bool booksNow);
    // The save timer and the 1000 ms tick.
    void startTimers();
    // The context menus, the status-bar area and the sign-in widget.
    void buildMenus();
    // The groups tree filled and the current folder shown (books loaded).
    void showStartFolder();
    // The modes and the entries other libraries open, enabled by what is
    // registered and following the registry's changes.
    void buildRegisteredActions();
    // The layout, the header and the checked mode from the options; the
    // connection log.
    void restoreWindowState();
    // Delete and Rename in both trees, following the selections and focus.
    void bindItemActions();
    // The address-book server accounts and the remembered sign-in.
    void connectServerAccounts();
    // The announcements: the stored list, the panel, the first download.
    void startAnnouncements();

    // Where Delete and Rename act: the groups tree while it has the focus
    // (mainwindowmenus.cpp).
    bool itemActionsInGroupsTree() const;
    // TStart::BooksAfterFirstPicture: loads the books once the window
    // system has exposed the window (its first picture is painted then), or
    // after FirstPictureWaitMs.
    void loadBooksAfterFirstPicture();
    // Loads the books into the store and the trees (the controller follows
    // the load), then starts what needs them.
    void loadBooks();
    // The books are in the trees and the window is on screen: damaged books
    // are shown, and the start-up timing ends here.
    void booksShown();
    // Starts one Internet-ID state check per ID server of the loaded books;
    // the controller applies the answers.
    void checkIdStates();
    // Says which address books could not be loaded and lets the person keep
    // each aside or replace it with an empty book.
    void showDamagedBooks();

    // mainwindowactions.cpp
    // The current group and book, to add an item to; false when there are
    // none or when the book refuses additions now (a synchronised book whose
    // server is not connected, a read-only group, a damaged book kept
    // aside), which a box that does not block says.
    bool addTarget(TGroup*& group, TAddressBook*& book);
    // The registry's properties dialog over the connections (null: the
    // default connection properties), run modally; its result, rejected
    // when none is registered.
    int runPropertiesDialog(QList<TConnection*>* connections);

    // The menu entries whose windows other libraries register, with their
    // actions; each opens what is registered.
    QList<std::pair<TWindowRegistry::TMenuEntry, QAction*>> registeredMenuEntries() const;
    void initRegisteredMenuEntries();
    // The main window's own entries in the registry: online help and
    // resetting the panel layout.
    void registerOwnMenuEntries();
    // What the end of the program writes, at once: the address books still
    // marked changed, the list of books, the window state, the current
    // folder, the server accounts and the options.
    void writeAtEnd();

    // First: the libraries register before anything reads it, and it
    // outlives every window that looks at it.
    TWindowRegistry fWindows;
    TAddressBookUiController* fController = nullptr;
    TMainActions* fMainActions = nullptr;
    // The announcement panel's rows and message box.
    std::unique_ptr<TNotificationView> fNotificationView;
    wol::TWolDestination fWakeDestination;
    QTimer fSaveOptionsTimer;
    QTimer fProcessorTimer;
    QActionGroup fModeGroup;
    bool fResetLayout = false;
    // writeAtEnd ran before a new instance was started: the end of this one
    // writes nothing more.
    bool fWrittenAtEnd = false;
    // endProgram ran.
    bool fEndsProgram = false;
    InstanceStarter fStartInstance;
    bool fShownOnce = false;
    bool fBooksLoaded = false;
    // The watch for the first picture (TStart::BooksAfterFirstPicture).
    QObject* fFirstPictureWatch = nullptr;
    QTimer fFirstPictureTimer;
    TConnectionPolling fPolling;

    // mainwindowmenus.cpp
    QMenu* fConnectionMenu = nullptr;
    QMenu* fEmptyAreaMenu = nullptr;
    QMenu* fFolderMenu = nullptr;
    QMenu* fGroupMenu = nullptr;
    QMenu* fBookMenu = nullptr;
    QMenu* fHeaderMenu = nullptr;
    QWidget* fStatusWidget = nullptr;
    QLabel* fStatusLabel = nullptr;
    QProgressBar* fBusyBar = nullptr;
    bool fStatusBarReady = false;
    QToolButton* fSignInUserButton = nullptr;
    QAction* fSignInUserAction = nullptr;
    TConnectionPolling::SendCommand fSendCommand = &TConnectionPolling::sendCommand;
    Ui_MainWindow* ui = nullptr;
};
