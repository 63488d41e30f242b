// The main window: its form (actions, texts, menus, toolbar, docks), the
// start-up with an empty or a used configuration folder, the saved state,
// the save timer, the start-up line of the event log and damaged address
// books shown at start.

#include "app/mainwindow.h"
#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "widgets/windowregistry.h"
#include "admin/notificationmanager.h"
#include "admin/updateendpoints.h"
#include "addressbook/ui/addressbookuicontroller.h"
#include "addressbook/ui/connectioncolumns.h"
#include "addressbook/ui/mytreeview.h"
#include "widgets/appglobals.h"
#include "widgets/apptheme.h"
#include "widgets/languagemanager.h"
#include "settings/ui/eventlogview.h"
#include "options/opts.h"
#include "core/globalconst.h"
#include "core/globalviewer.h"
#include "network/internetrelay.h"
#include "network/transportcontext.h"
#include "core/tickcount.h"
#include "core/viewerlog.h"
#include "session/connectionmanager.h"
#include "syncserver/syncserverviewercontext.h"

#include "seamfixture.h"
#include "shellfixture.h"
#include "tempconfigdir.h"
#include "widgetgrab.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QTimer>
#include <QUrl>
#include <QDockWidget>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>

#include <functional>

using xvmtest::readFileBytes;
using xvmtest::writeFileBytes;

using xvmtest::actionNames;

namespace {

// Looks for a child by its object name at any depth below the parent. A wrong name gives a warning
// with that name and a null pointer, not a failed test. Several callers use the result at once, so
// after a rename in the form the warning is the trace that says which name no longer fits.
template <typename T>
T* child(QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

// Returns null without a warning when the name is unknown. formActions checks the result; the
// other tests trigger or query it directly, so a renamed action has to be renamed here too.
QAction* action(QObject& window, const QString& name)
{
    return window.findChild<QAction*>(name);
}

// A book as an office keeps it: folders two levels deep, connections direct
// and through Internet IDs, written as the viewer writes book files.
bool writeOfficeBook(const QString& path)
{
    // The two vectors own the records; the raw pointers handed to the save call further down are
    // borrowed from them. Holding unique_ptr keeps the address of a record fixed while the vector
    // grows, so the parent pointers returned by `folder` stay valid through later push_backs.
    std::vector<std::unique_ptr<TGroup>> groups;
    std::vector<std::unique_ptr<TConnection>> connections;
    // Links a folder to its parent through the parent's fXmlId, so a parent has to be made before
    // its children. Nothing here sets fXmlId: a new TGroup must bring its own. Without a parent
    // the link stays empty and the folder lands on the top level.
    const auto folder = [&](const QString& caption, const TGroup* parent) {
        auto g = std::make_unique<TGroup>();
        g->ab_id = TAddressBook::GeneralAddressBookId;
        g->caption = caption;
        g->fXmlParentId = parent ? parent->fXmlId : QString();
        groups.push_back(std::move(g));
        return groups.back().get();
    };
    // A computer is reached through an Internet ID exactly when an id is given: "Database 10" has
    // no host and the id "123 456 789", so use_internet_id becomes true; "File server" has a host
    // and an empty id, so it stays false.
    const auto computer = [&](const QString& caption, const TGroup* parent, const QString& host, const QString& id) {
        auto c = std::make_unique<TConnection>();
        c->ab_id = TAddressBook::GeneralAddressBookId;
        c->Caption = caption;
        c->fXmlParentId = parent ? parent->fXmlId : QString();
        c->PeerHost = host;
        c->peer_id = id;
        c->use_internet_id = !id.isEmpty();
        connections.push_back(std::move(c));
    };
    // The tests count on this shape: three folders and "Front desk" on the top level, and six
    // computers in "Servers". A change here changes the row lists expected in addressBookTrees and
    // booksAfterFirstPicture.
    const TGroup* office = folder(QStringLiteral("Head office"), nullptr);
    const TGroup* servers = folder(QStringLiteral("Servers"), office);
    const TGroup* accounting = folder(QStringLiteral("Accounting"), office);
    folder(QStringLiteral("Reception"), office);
    const TGroup* branch = folder(QStringLiteral("Branch office"), nullptr);
    folder(QStringLiteral("Warehouse"), branch);
    folder(QStringLiteral("Home workers"), nullptr);
    computer(QStringLiteral("File server"), servers, QStringLiteral("192.0.2.10"), QString());
    computer(QStringLiteral("Mail server"), servers, QStringLiteral("192.0.2.11"), QString());
    computer(QStringLiteral("Backup NAS"), servers, QStringLiteral("192.0.2.12"), QString());
    // This name and "Database 10" are a pair for the sort order. By plain text "Database 10" would
    // come first; addressBookTrees expects 2 before 10, so the view has to compare the digits as
    // numbers.
    computer(QStringLiteral("Database 2"), servers, QStringLiteral("192.0.2.20"), QString());
    computer(QStringLiteral("Database 10"), servers, QString(), QStringLiteral("123 456 789"));
    computer(QStringLiteral("Print server"), servers, QStringLiteral("192.0.2.13"), QString());
    computer(QStringLiteral("Accounts PC 1"), accounting, QStringLiteral("192.0.2.31"), QString());
    computer(QStringLiteral("Accounts PC 2"), accounting, QString(), QStringLiteral("234 567 890"));
    computer(QStringLiteral("Front desk"), nullptr, QStringLiteral("192.0.2.40"), QString());
    QList<TConnection*> connectionList;
    for (const auto& c : connections)
        connectionList.append(c.get());
    QList<TGroup*> groupList;
    for (const auto& g : groups)
        groupList.append(g.get());
    // In a fresh configuration folder the directory of the book does not exist yet, and writing a
    // file does not make it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return TConnectionManager::saveAddressBooksToFile(TAddressBook::GeneralAddressBookId, path, connectionList,
                                                      groupList, false);
}

// Counts the paint events of the widget it filters while `counts` holds.
class TPaintCounter : public QObject
{
public:
    // The condition is asked again at each paint event, not once here. It can therefore capture a
    // window by reference and change its answer while the counter is installed, as in
    // booksAfterFirstPicture.
    explicit TPaintCounter(std::function<bool()> counts) : fCounts(std::move(counts)) {}
    int count = 0;

protected:
    // Counting does not consume the event: the base class returns false, so the watched widget
    // still gets its paint and the picture is the one it would have without the filter.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && fCounts())
            ++count;
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> fCounts;
};

} // namespace

// The tests run against real main windows. A window reads the options and books below fDir when it
// starts and writes them back when it ends, so a test puts its files there first, lets the window
// live in an inner block, and looks at the files after that block.
class TstMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row, not once per test function, so a row
    // finds none of the files an earlier row wrote.
    void init();
    void cleanup();

    void formActions_data();
    void formActions();
    void formMenusToolbarAndDocks();
    void treeShortcuts();
    void registeredWindowsEnableActions();

    void firstStartWithEmptyFolder();
    void secondStartRestoresState();
    void savedColumnsFitANewLanguage();
    void checkedModeRestored_data();
    void checkedModeRestored();
    void startupLineLogged();
    void saveTimerWritesPendingOptions();
    void optionsOfOtherPartsKept();
    void damagedBookShownAtStart_data();
    void damagedBookShownAtStart();
    void addressBookTrees();
    void booksAfterFirstPicture();
    void announcementsAtStart_data();
    void announcementsAtStart();
    void endWritesOnlyWhatChanged_data();
    void endWritesOnlyWhatChanged();
    void updateChecks();
    void dialogsOfTheHelpAndManageMenus();
    void onlineHelp();
    void resetPanelLayout_data();
    void resetPanelLayout();
    void testActionDoesNothing();

private:
    // The configuration folder of the running row. A test that starts a second window on purpose
    // gets the same folder again, which is how the saved state is carried from one window to the
    // next.
    std::unique_ptr<xvmtest::TempConfigDir> fDir;
    QString optionsPath() const { return fDir->filePath(TOpts::OptionsFileName); }
};

void TstMainWindow::init()
{
    fDir = std::make_unique<xvmtest::TempConfigDir>();
    QVERIFY(fDir->isValid());
}

void TstMainWindow::cleanup()
{
    // The windows are locals of the test functions and have been destroyed by the time this runs.
    // Their last writes have thus still found the folder in place.
    fDir.reset();
}

void TstMainWindow::formActions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("checkable");

    // Plain C strings keep the table short; they become QString when the rows are added. Only
    // toolTip may be null, as the other strings are converted without a check for it.
    struct Row
    {
        const char* name;
        const char* text;
        const char* toolTip; // null: none of its own, Qt shows the text
        const char* shortcut;
        bool icon;
        bool checkable;
    };
    // The first four entries and the last one stand in the order in which the window creates these
    // actions; formMenusToolbarAndDocks compares the same names in the same places.
    const Row rows[] = {
        {"actTest", "test", nullptr, "", false, false},
        {"actAddConnection", "Add connection...", "Adds new connection", "", true, false},
        {"actImportConnections", "Import connections...", "Import connections from a file", "", false, false},
        {"actExportConnections", "Export connections...", "Export connections to a file", "", false, false},
        {"actAddressBookList", "Address book manager...", "Address book manager...", "", true, false},
        {"actConnectionProperties", "Properties...", "Connection properties", "", true, false},
        {"actDeleteItem", "Delete", "Delete item", "Del", true, false},
        {"actRenameItem", "Rename", "Rename", "F2", true, false},
        {"actLogon", "Logon", nullptr, "", true, false},
        {"actUpdateHosts", "Update Hosts...", nullptr, "", false, false},
        {"actLogoff", "Logoff", "Logoff", "", true, false},
        {"actWakeOnLan", "Wake-on-LAN", "Wake-on-LAN", "", false, false},
        {"actModeFullControl", "Full control", "Full control", "", true, false},
        {"actModeViewOnly", "View only", "View only", "", true, false},
        {"actModeFileTransfer", "File transfer", "File transfer", "", true, false},
        {"actAbout", "About Vantrel...", "About Vantrel", "", false, false},
        {"actAddFolder", "Add folder", "Add folder", "", true, false},
        {"actCheckModeFullControl", "Full control", "Full control", "", true, true},
        {"actCheckModeViewOnly", "View only", "View only", "", true, true},
        {"actCheckModeFileTransfer", "File transfer", "File transfer", "", true, true},
        {"actModePower", "Power control", "Power control", "", true, false},
        {"actCheckModePower", "Power control", "Power control", "", true, true},
        {"actModeTextMessage", "Text message", "Text message", "", true, false},
        {"actCheckModeTextMessage", "Text message", "Text message", "", true, true},
        {"actModeTerminal", "Terminal", "Terminal", "", true, false},
        {"actCheckModeTerminal", "Terminal", "Terminal", "", true, true},
        {"actExit", "Exit", "Exit", "", true, false},
        {"actDefConnectionProperties", "Default connection properties...", "Default connection properties...", "",
         true, false},
        {"actLicAgreement", "License agreement...", "License agreement", "", false, false},
        {"actCheckUpdates", "Check for updates...", "Check for a new version", "", false, false},
        {"actOnlineHelp", "Online help", "Online help", "", true, false},
        {"actResetViewSettings", "Reset panel layout", "Reset panel layout", "", false, false},
        {"actShowNavigation", "Show navigation", "Show navigation", "", false, false},
        {"actShowEventLog", "Show connection log", "Show connection log", "", false, false},
        {"actAbServerManager", "Server manager...", "Server manager", "", true, false},
        {"actOptions", "Options...", "Program options", "", true, false},
        {"actSrvSignIn", "Sign in", "Sign in", "", false, false},
        {"actSrvSignOut", "Sign out", "Sign out", "", false, false},
        {"actSrvSignInProcess", "Signing in...", "Signing in...", "", false, false},
        {"actSrvSignUser", "Username action", nullptr, "", false, false},
    };
    // A null tool tip becomes an empty cell. formActions takes the empty cell as the sign to work
    // out the text Qt would show by itself.
    for (const Row& r : rows) {
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.text)
                              << QString::fromLatin1(r.toolTip ? r.toolTip : "") << QString::fromLatin1(r.shortcut)
                              << r.icon << r.checkable;
    }
}

void TstMainWindow::formActions()
{
    QFETCH(QString, name);
    // A whole window is built for one action. That costs time, but an action is then seen as
    // start-up leaves it, untouched by the row before.
    MainWindow window;
    QAction* a = action(window, name);
    QVERIFY(a);
    // QTEST compares with the named column of the current row, so the expected value needs no
    // QFETCH of its own.
    QTEST(a->text(), "text");
    QFETCH(QString, toolTip);
    if (toolTip.isEmpty()) {
        // No tool tip of its own: Qt shows the text.
        QAction plain;
        // The expected tip comes from a second, plain action and not from the text itself, because
        // Qt removes the dots when it derives a tip. For "Update Hosts..." the action shows
        // "Update Hosts", and a comparison with the raw text would fail.
        plain.setText(a->text());
        toolTip = plain.toolTip();
    }
    QCOMPARE(a->toolTip(), toolTip);
    QTEST(a->shortcut().toString(), "shortcut");
    QTEST(!a->icon().isNull(), "icon");
    QTEST(a->isCheckable(), "checkable");
    // The actions hang directly on the window, not on a menu or toolbar. formMenusToolbarAndDocks
    // relies on this when it walks window.children(), which does not go deeper than one level.
    QCOMPARE(a->parent(), &window);
}

void TstMainWindow::formMenusToolbarAndDocks()
{
    MainWindow window;

    // Actions are made in the table's order, before any widget of the form.
    QStringList created;
    // QObject lists children in the order they were added, so this list shows the order of
    // creation. Actions without an object name are left out, as there is nothing to compare them
    // by.
    for (QObject* o : window.children()) {
        if (auto* a = qobject_cast<QAction*>(o); a && !a->objectName().isEmpty())
            created.append(a->objectName());
    }
    QCOMPARE(created.mid(0, 4), (QStringList{"actTest", "actAddConnection", "actImportConnections",
                                             "actExportConnections"}));
    // A named action that is made later as a direct child of the window would become the last
    // entry and fail here.
    QCOMPARE(created.last(), QStringLiteral("actSrvSignUser"));
    // The action exists and holds a place in the toolbar, as the list of toolbar actions below
    // shows, but the person does not get to see it.
    QVERIFY(!action(window, "actTest")->isVisible());
    // The roles tell Qt which entries to move into the application menu on macOS. Stating them
    // keeps Qt from guessing by the text of the entry, which changes with the language.
    QCOMPARE(action(window, "actAbout")->menuRole(), QAction::AboutRole);
    QCOMPARE(action(window, "actExit")->menuRole(), QAction::QuitRole);
    QCOMPARE(action(window, "actOptions")->menuRole(), QAction::PreferencesRole);
    // With this context a key acts only while a widget that holds the action has the focus. A
    // window-wide Del would also delete an item while the person is in the connection log;
    // treeShortcuts tries just that.
    QCOMPARE(action(window, "actDeleteItem")->shortcutContext(), Qt::WidgetShortcut);
    QCOMPARE(action(window, "actRenameItem")->shortcutContext(), Qt::WidgetShortcut);

    auto* bar = child<QMenuBar>(window, "menuBar");
    QVERIFY(bar);
    QStringList titles;
    for (QAction* a : bar->actions())
        titles.append(a->text());
    QCOMPARE(titles, (QStringList{"File", "View", "Manage", "Help"}));
    QCOMPARE(actionNames(child<QMenu>(window, "menuFile")->actions()),
             (QStringList{"actAddConnection", "actAddFolder", "|", "actDeleteItem", "actRenameItem", "|",
                          "actImportConnections", "actExportConnections", "|", "actExit"}));
    QCOMPARE(actionNames(child<QMenu>(window, "menuView")->actions()),
             (QStringList{"actShowNavigation", "actShowEventLog", "actResetViewSettings"}));
    QCOMPARE(actionNames(child<QMenu>(window, "menuManage")->actions()),
             (QStringList{"actDefConnectionProperties", "actAddressBookList", "actAbServerManager", "|",
                          "actUpdateHosts", "|", "actOptions"}));
    QCOMPARE(actionNames(child<QMenu>(window, "menuHelp")->actions()),
             (QStringList{"actOnlineHelp", "actLicAgreement", "actCheckUpdates", "actAbout"}));

    auto* toolBar = child<QToolBar>(window, "mainToolBar");
    QCOMPARE(toolBar->windowTitle(), QStringLiteral("Toolbar"));
    QCOMPARE(toolBar->iconSize(), QSize(24, 24));
    QCOMPARE(toolBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(window.toolBarArea(toolBar), Qt::TopToolBarArea);
    // The order counts as well as the names. The hidden actTest takes its place between the mode
    // actions and the sign-in part, so it belongs in the list although nothing of it shows.
    QCOMPARE(actionNames(toolBar->actions()),
             (QStringList{"actAddConnection", "actDeleteItem", "|", "actCheckModeFullControl", "actCheckModeViewOnly",
                          "actCheckModeFileTransfer", "actCheckModePower", "actCheckModeTerminal",
                          "actCheckModeTextMessage", "actTest", "signInSpacerAction", "actSrvSignIn",
                          "signInUserAction", "actSrvSignInProcess"}));

    auto* dwStruct = child<QDockWidget>(window, "dwStruct");
    auto* dwLog = child<QDockWidget>(window, "dwLog");
    QCOMPARE(dwStruct->windowTitle(), QStringLiteral("Address books"));
    QCOMPARE(dwLog->windowTitle(), QStringLiteral("Connection log"));
    QCOMPARE(window.dockWidgetArea(dwStruct), Qt::LeftDockWidgetArea);
    QCOMPARE(window.dockWidgetArea(dwLog), Qt::BottomDockWidgetArea);
    QVERIFY(child<TEventLogView>(window, "teLog"));

    auto* items = child<QTreeView>(window, "tvConnections");
    QCOMPARE(items->dragDropMode(), QAbstractItemView::DragDrop);
    QCOMPARE(items->defaultDropAction(), Qt::MoveAction);
    QCOMPARE(items->selectionBehavior(), QAbstractItemView::SelectRows);
    // The form allows the edit key; the address-book controller adds a
    // click on a selected row.
    QCOMPARE(items->editTriggers(), QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // findChild with QTreeView also accepts the derived class, so the casts are what proves that
    // both trees are of the viewer's own type.
    QVERIFY(qobject_cast<QMyTreeView*>(items));
    QVERIFY(qobject_cast<QMyTreeView*>(child<QTreeView>(window, "tvGroups")));
    QCOMPARE(items->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(items->indentation(), 0);
    QVERIFY(items->isSortingEnabled() && items->allColumnsShowFocus() && items->acceptDrops());
    auto* groups = child<QTreeView>(window, "tvGroups");
    QVERIFY(groups->isHeaderHidden() && groups->uniformRowHeights() && groups->isSortingEnabled());
    QCOMPARE(groups->dragDropMode(), QAbstractItemView::DragDrop);
    // isHidden is asked, not isVisible: the window is not shown in this test, so isVisible would
    // be false for each widget in it and prove nothing. isHidden is true only for a widget that
    // was itself hidden.
    QVERIFY(child<QListView>(window, "lwConnections")->isHidden());
    QVERIFY(child<QWidget>(window, "pnNotifications")->isHidden());
    QCOMPARE(window.notificationsPanel(), child<QWidget>(window, "pnNotifications"));
    // The expected locale is a fixed one. A window that took over the locale of the machine would
    // pass on an American system and fail on a German one.
    QCOMPARE(window.locale(), QLocale(QLocale::English, QLocale::UnitedStates));
}

void TstMainWindow::treeShortcuts()
{
    xvmtest::SeamFixture seam; // the deletions asked about are declined
    MainWindow window;
    window.show();
    // Being exposed is not enough here. Keyboard focus exists only in the active window, and the
    // shortcuts under test depend on the focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The spies count the triggers themselves, whatever the action then does. A deletion that is
    // declined still counts as one.
    QSignalSpy deletes(action(window, "actDeleteItem"), &QAction::triggered);
    QSignalSpy renames(action(window, "actRenameItem"), &QAction::triggered);

    auto* groups = child<QTreeView>(window, "tvGroups");
    auto* items = child<QTreeView>(window, "tvConnections");
    // A folder, selected in the tree with the focus: the keys have
    // something to act on.
    action(window, "actAddFolder")->trigger();
    // An open edit field in the new folder's row would take Del and F2 for itself, and the
    // shortcuts would not see them.
    items->closePersistentEditor(items->currentIndex());
    // The folder just added is taken to be the last of the list; the check of its caption would
    // show it if that order ever changed.
    TGroup* folder = GlobalViewer::ConnectionManager->allGroups().last();
    QCOMPARE(folder->caption, QStringLiteral("New folder"));
    TAddressBookUiController& controller = *window.controller();
    // One Del and one F2 go to each of the two trees. The folder survives the Del, because the
    // deletion is declined, and so can serve for F2 and for the second tree too.
    for (QTreeView* tree : {groups, items}) {
        tree->setFocus();
        QTRY_VERIFY(tree->hasFocus());
        // The two trees need different ways to the folder. The groups tree holds it as an index
        // that can be set directly. The items tree shows the content of one group, so the parent
        // has to be opened first; before that there may be no row to select.
        if (tree == groups) {
            groups->setCurrentIndex(TAddressBookUiController::getModelIndexByData(*groups->model(), folder));
        } else {
            controller.gotoGroup(folder->fParentId);
            QList<TMyXmlBase*> select{folder};
            controller.selectItemsObjects(select);
        }
        QTest::keyClick(tree, Qt::Key_Delete);
        QTest::keyClick(tree, Qt::Key_F2);
        // F2 starts renaming. The editor is closed so that the next turn begins with the tree
        // itself in charge of the keys.
        tree->closePersistentEditor(tree->currentIndex());
    }
    // Two trees, one trigger from each. A missing trigger gives a smaller number, and a key
    // handled twice, say by the tree and by the shortcut, a larger one.
    QCOMPARE(deletes.size(), 2);
    QCOMPARE(renames.size(), 2);

    // Elsewhere neither key acts.
    window.findChild<QAction*>(QStringLiteral("actShowEventLog"))->trigger();
    // The log's dock is hidden at a first start, and a hidden widget cannot take the focus. This
    // is why the action that shows it is triggered before.
    auto* log = child<TEventLogView>(window, "teLog");
    log->setFocus();
    QTRY_VERIFY(log->hasFocus());
    QTest::keyClick(log, Qt::Key_Delete);
    QTest::keyClick(log, Qt::Key_F2);
    QCOMPARE(deletes.size(), 2);
    QCOMPARE(renames.size(), 2);
}

void TstMainWindow::registeredWindowsEnableActions()
{
    MainWindow window;
    // The registry belongs to this window, so the registrations changed below end with it and do
    // not reach the other tests.
    TWindowRegistry& registry = window.windowRegistry();
    // Full control and view only are the session window's, file transfer
    // the file manager's, power control and text message the Host
    // administration's, the terminal the terminal window's, "Check for
    // updates..." the update check's, the properties actions the settings
    // dialogs', the server manager and signing in and out the address-book
    // server's, options, About and the agreement the settings dialogs',
    // online help and resetting the layout the main window's own.
    for (const char* name : {"actModeFullControl", "actCheckModeFullControl", "actModeViewOnly",
                             "actModeFileTransfer", "actCheckModeFileTransfer",
                             "actCheckModeViewOnly", "actModePower", "actCheckModePower", "actModeTextMessage",
                             "actCheckModeTextMessage", "actModeTerminal", "actCheckModeTerminal", "actLogon",
                             "actLogoff", "actAddConnection", "actCheckUpdates", "actConnectionProperties",
                             "actDefConnectionProperties", "actUpdateHosts", "actAbServerManager",
                             "actSrvSignIn", "actSrvSignOut", "actAbout", "actOptions", "actOnlineHelp",
                             "actLicAgreement", "actResetViewSettings"})
        QVERIFY2(action(window, name)->isEnabled(), name);

    // Removing a registration disables the mode; registering enables what
    // it opens; the mode opens it for a logged-on connection.
    registry.registerMainAction(TMainAction::FileTransfer, {});
    // An empty registration counts as none. The action is disabled at once, without a new window
    // or a restart.
    QVERIFY(!action(window, "actModeFileTransfer")->isEnabled());
    QStringList opened;
    // The first part of a registration is a check that may refuse, the second opens the window.
    // Here the check is left empty, and the opener is then called without one; further down a
    // check that returns false keeps its opener from being called.
    registry.registerMainAction(TMainAction::FileTransfer,
                                {{}, [&opened](TConnection& connection) { opened.append(connection.Caption); }});
    QVERIFY(action(window, "actModeFileTransfer")->isEnabled());
    QVERIFY(action(window, "actCheckModeFileTransfer")->isEnabled());
    // The record is filled before it is handed to the manager: the book it belongs to, and as
    // parent the root of the built-in book, which puts it on the level the items tree shows at
    // start. The test does not delete it itself.
    auto* pc = new TConnection();
    pc->ab_id = TAddressBook::GeneralAddressBookId;
    pc->Caption = QStringLiteral("PC");
    pc->fParentId = GlobalViewer::ConnectionManager->mainRoot()->fRuntimeId;
    // Set by hand, without a Host. On a connection that is not logged on the mode would have to go
    // through a logon first, and the opener would not be reached here.
    pc->fLoggedOn = true;
    QVERIFY(GlobalViewer::ConnectionManager->addConnection(*pc));
    // The tree has to learn of the new record before its row can be selected, and the mode action
    // works on what is selected.
    window.controller()->syncItemsTree();
    QList<TMyXmlBase*> select{pc};
    window.controller()->selectItemsObjects(select);
    action(window, "actModeFileTransfer")->trigger();
    // One entry with the caption of the selected record shows two things: the opener ran once, and
    // it was given the right connection.
    QCOMPARE(opened, QStringList{"PC"});
    // A check that refuses opens nothing.
    registry.registerMainAction(TMainAction::FileTransfer, {[](TConnection&) { return false; },
                                                            [&opened](TConnection&) { opened.append("again"); }});
    // The opener of this registration would add "again". The list staying at one "PC" therefore
    // shows that the refusal came before the opener.
    action(window, "actModeFileTransfer")->trigger();
    QCOMPARE(opened, QStringList{"PC"});

    registry.registerMenuEntry(TWindowRegistry::TMenuEntry::About, {});
    // Menu entries follow the same rule as the modes: an empty function disables the action, a
    // real one enables it and is called once per trigger.
    QVERIFY(!action(window, "actAbout")->isEnabled());
    int about = 0;
    registry.registerMenuEntry(TWindowRegistry::TMenuEntry::About, [&about] { ++about; });
    QVERIFY(action(window, "actAbout")->isEnabled());
    action(window, "actAbout")->trigger();
    QCOMPARE(about, 1);

    // Removed again: disabled again.
    registry.registerMainAction(TMainAction::FileTransfer, {});
    registry.registerMenuEntry(TWindowRegistry::TMenuEntry::About, {});
    // One registration serves both properties actions, so taking it away has to disable the pair.
    registry.registerPropertiesDialog({});
    QVERIFY(!action(window, "actModeFileTransfer")->isEnabled());
    QVERIFY(!action(window, "actAbout")->isEnabled());
    QVERIFY(!action(window, "actConnectionProperties")->isEnabled());
    QVERIFY(!action(window, "actDefConnectionProperties")->isEnabled());
}

void TstMainWindow::firstStartWithEmptyFolder()
{
    {
        MainWindow window;
        // The program sets this pointer itself, so the test has to do it too. Nothing below resets
        // it; the check after the block expects the end of the window to have done that.
        GlobalViewer::AppMainForm = &window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Vantrel Viewer [2.1.2.0]"));
        QCOMPARE(GlobalViewer::ConfigPath, fDir->path());
        // An options object that is made without a file name takes this default. It has to point
        // into the temporary folder, or the test would read and write the options of the person
        // running it.
        QCOMPARE(TOptBase::fDefaultFileName, optionsPath());
        QVERIFY(GlobalViewer::Opt && GlobalViewer::ViewerLog && GlobalViewer::ConnectionManager &&
                GlobalViewer::ContextManager && GlobalViewer::ServerConnectContext);
        // Both names lead to one log object. Code that knows just the base class and code that
        // needs the viewer's log write to the same place.
        QCOMPARE(GlobalViewer::Log, static_cast<TUniversalLog*>(GlobalViewer::ViewerLog));
        QVERIFY(child<QDockWidget>(window, "dwLog")->isHidden());
        QVERIFY(child<QDockWidget>(window, "dwStruct")->isVisible());
        // With no options file there is no saved mode, and full control is the one that start-up
        // checks then.
        QCOMPARE(window.getCheckedModeAction(), TMainAction::FullControl);
        // One book, the built-in one, empty.
        const QList<TGroup*> roots = GlobalViewer::ConnectionManager->getRoots();
        QCOMPARE(roots.size(), 1);
        QVERIFY(GlobalViewer::ConnectionManager->allConnections().isEmpty());
        QVERIFY(GlobalViewer::ConnectionManager->failedBookIds().isEmpty());
        // The hooks reach the connection manager.
        QVERIFY(GlobalViewer::FindConnectionById);
        // An empty id and an unknown one both give null and not some other connection, so callers
        // can tell "not found" from a hit.
        QVERIFY(!GlobalViewer::FindConnectionById(QString()));
        QVERIFY(!GlobalViewer::FindConnectionById(QStringLiteral("{unknown}")));
        QSignalSpy updates(GlobalViewer::ConnectionManager, &TConnectionManager::connectionViewUpdated);
        // The id belongs to no connection. The signal comes all the same, once: the hook passes
        // the id on and does not look it up first.
        GlobalViewer::NotifyConnectionViewUpdate(QStringLiteral("x"));
        QCOMPARE(updates.size(), 1);

        if (xvmtest::grabsWanted())
            xvmtest::grabForViewing(window, QStringLiteral("mainwindow-first-start"));
        // Nothing is written before the window goes.
        QVERIFY(!QFile::exists(optionsPath()));
    }
    QVERIFY(!GlobalViewer::AppMainForm);

    // The options and the window state are written; the built-in book is
    // not, as nothing changed in it.
    QVERIFY(!QFile::exists(xvmtest::generalBookPath(fDir->path())));
    // Read with an options object of its own, after the window has gone, so the values come from
    // the file and not from what is left in memory.
    TOpts opts(optionsPath());
    QVERIFY(opts.load());
    QVERIFY(!opts.state_main_window.isEmpty());
    QVERIFY(!opts.geometry_main_window.isEmpty());
    // The mode is stored as the number of its TMainAction, the form checkedModeRestored writes by
    // hand.
    QCOMPARE(opts.checked_mode, int(TMainAction::FullControl));
    QVERIFY(opts.address_book_list.fBooks.isEmpty()); // the built-in book is not listed
}

void TstMainWindow::secondStartRestoresState()
{
    // The book has to be on disk before the window is made, because a window started the usual way
    // loads its books while it is constructed.
    QVERIFY(xvmtest::writeBookFile(xvmtest::generalBookPath(fDir->path()), TAddressBook::GeneralAddressBookId, 3));
    QByteArray geometry;
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(GlobalViewer::ConnectionManager->allConnections().size(), 3);
        // The size, the log dock and the checked mode are all set away from their first-start
        // values. A second window that restored nothing would therefore be noticed in each of
        // them.
        window.resize(800, 500);
        action(window, "actShowEventLog")->trigger();
        action(window, "actCheckModeViewOnly")->trigger();
        QCOMPARE(window.getCheckedModeAction(), TMainAction::ViewOnly);
        // A fourth connection joins the book while the window is open.
        auto* added = new TConnection();
        added->ab_id = TAddressBook::GeneralAddressBookId;
        added->Caption = QStringLiteral("Added");
        added->fParentId = GlobalViewer::ConnectionManager->mainRoot()->fRuntimeId;
        // The addition marks the book as changed, so the end of this window has to write it. The
        // second window then counts 3 + 1 = 4 connections.
        QVERIFY(GlobalViewer::ConnectionManager->addConnection(*added));
        // A window system may apply a resize some time after the call. Ending the window before
        // that could save the old size.
        QTRY_COMPARE(window.size(), QSize(800, 500));
        geometry = window.saveGeometry();
    }
    {
        MainWindow window;
        // This window is not shown. What is checked from here on was therefore restored by the
        // constructor and not by the first show, and isHidden is the right question for the dock,
        // as isVisible would be false anyway.
        QCOMPARE(window.getCheckedModeAction(), TMainAction::ViewOnly);
        QVERIFY(!child<QDockWidget>(window, "dwLog")->isHidden());
        QCOMPARE(window.size(), QSize(800, 500));
        QCOMPARE(GlobalViewer::ConnectionManager->allConnections().size(), 4);
    }
}

void TstMainWindow::savedColumnsFitANewLanguage()
{
    // The column widths saved while the viewer ran in English fit English
    // only. After a change to German, the next start widens the columns
    // whose German texts would be cut, and keeps a column the person made
    // wider than it needs.
    using namespace ConnectionColumns;
    QVERIFY(xvmtest::writeBookFile(xvmtest::generalBookPath(fDir->path()), TAddressBook::GeneralAddressBookId, 1));
    // The width of the text in the font of the list plus 8 pixels. That is enough for the English
    // text but not for a clearly longer one: "Offline/Unknown" has 15 characters,
    // "Offline/Unbekannt" has 17.
    const auto fitted = [](QTreeView& items, const QString& text) {
        return items.fontMetrics().horizontalAdvance(text) + 8;
    };
    {
        // No translator is installed yet, so the texts are English. The widths set here are saved
        // when the block ends and the window goes.
        MainWindow window;
        auto* items = child<QTreeView>(window, "tvConnections");
        QHeaderView* header = items->header();
        header->resizeSection(Status, fitted(*items, QStringLiteral("Offline/Unknown")));
        header->resizeSection(ConnectionType, fitted(*items, QStringLiteral("Internet-ID: public")));
        // Wider than the title needs in either language. This is the column the next start must
        // leave alone.
        header->resizeSection(Title, 300);
    }
    // The translator has to be installed before the second window is made, which takes its texts
    // as it is built. It is also declared before it: locals go in reverse order, so the window
    // ends first, then the guard removes the translator, then the translator itself goes.
    QTranslator german;
    QVERIFY(TLanguageManager::loadAndInstall(german, QStringLiteral("viewer"), QStringLiteral("de")));
    const auto removeGerman = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });
    MainWindow window;
    auto* items = child<QTreeView>(window, "tvConnections");
    QHeaderView* header = items->header();
    QCOMPARE(title(Status), QStringLiteral("Status"));
    for (int column = 0; column < Count; ++column) {
        // A hidden section reports a width of 0 and would fail the comparisons, though the person
        // sees nothing cut.
        if (header->isSectionHidden(column))
            continue;
        const int width = header->sectionSize(column);
        // The title may fill its section exactly. The texts of the cells are held to more: the
        // column must be wider than they are, as a cell also has margins around its text.
        QVERIFY2(width >= header->fontMetrics().horizontalAdvance(title(column)), qPrintable(title(column)));
        for (const QString& text : fixedCellTexts(column))
            QVERIFY2(width > items->fontMetrics().horizontalAdvance(text), qPrintable(text));
    }
    // "Status" is the same word in both languages, so the title checked above says nothing about
    // the catalogue. This text does: it shows that the loop compared German texts and did not pass
    // with the English ones.
    QVERIFY(fixedCellTexts(Status).contains(QStringLiteral("Offline/Unbekannt")));
    // Neither widened nor narrowed. A width the person chose is kept as long as the texts fit into
    // it.
    QCOMPARE(header->sectionSize(Title), 300);
}

void TstMainWindow::checkedModeRestored_data()
{
    // The columns hold numbers of TMainAction: what the options file says, and what the window has
    // checked after reading it. A known mode comes back as itself.
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("checked");
    QTest::newRow("view only") << 2 << 2;
    QTest::newRow("text message") << 13 << 13;
    // A mode whose window nothing registered cannot be checked.
    QTest::newRow("file transfer") << 3 << 3;
    QTest::newRow("terminal") << 8 << 8;
    // A number that is no checkable mode, such as 4 or the 0 of a file without a choice, falls
    // back to 1, full control. The window thus does not start without a checked mode.
    QTest::newRow("no such mode") << 4 << 1;
    QTest::newRow("none saved") << 0 << 1;
}

void TstMainWindow::checkedModeRestored()
{
    QFETCH(int, saved);
    // The options are written as plain text, so numbers can be tried that the window itself would
    // not save.
    QVERIFY(writeFileBytes(optionsPath(), "<options><checked_mode>" + QByteArray::number(saved) +
                                              "</checked_mode></options>"));
    MainWindow window;
    QTEST(int(window.getCheckedModeAction()), "checked");
}

void TstMainWindow::startupLineLogged()
{
    // Both switches have to be in the file before the window is made. The line is logged while the
    // window starts, too early for a test to turn logging on through the options object.
    QVERIFY(writeFileBytes(optionsPath(), "<options><log_enabled>true</log_enabled>"
                                          "<log_store_to_disk>true</log_store_to_disk></options>"));
    MainWindow window;
    // The viewer's version is fixed, while the parts that depend on the machine are patterns: the
    // system, the Qt release and the offset, for example "Time zone: UTC+02:00". The anchors at
    // both ends make the whole entry count, so text added before or after it fails as well.
    const QRegularExpression line(QStringLiteral(
        R"(^Viewer started\. Version: 2\.1\.2\.0 \(70910\)\. OS: .+, \S+\. Qt 6\.\d+\.\d+\. Time zone: UTC[+-]\d\d:\d\d$)"));
    QStringList texts;
    for (const TViewerLog::TEntry& entry : GlobalViewer::ViewerLog->entries())
        texts.append(entry.text);
    // The line may stand at any place among the entries, since start-up can log other things
    // before it. On failure the whole log is printed.
    QVERIFY2(texts.indexOf(line) >= 0, qPrintable(texts.join('\n')));

    // Written to the day file and shown in the connection log.
    const QString dayFile = fDir->path() + TViewerLog::LogSubDir + QLatin1Char('/') +
                            TViewerLog::dayFileName(TTickCount::currentDate());
    // The file is read while the window is still open, so the line must have reached the disk
    // without waiting for the end of the program.
    QVERIFY(QString::fromUtf8(readFileBytes(dayFile)).contains(QStringLiteral("Viewer started. Version: 2.1.2.0")));
    QVERIFY(child<TEventLogView>(window, "teLog")->toPlainText().contains(QStringLiteral("Viewer started.")));
    if (xvmtest::grabsWanted()) {
        window.show();
        action(window, "actShowEventLog")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        xvmtest::grabForViewing(window, QStringLiteral("mainwindow-connection-log"));
    }

    // close() ends the use of the window but does not destroy this local object, so the log can
    // still be asked. Its last entry has to be the closing line.
    window.close();
    QVERIFY(GlobalViewer::ViewerLog->entries().last().text == QStringLiteral("Closing."));
}

void TstMainWindow::saveTimerWritesPendingOptions()
{
    MainWindow window;
    TOpts* opts = GlobalViewer::Opt;
    opts->theme = QStringLiteral("dark");
    // With false the save is only noted as pending. The check that follows proves it: no file has
    // appeared yet.
    opts->save(false);
    QVERIFY(!QFile::exists(optionsPath()));
    // The handler of the timer is called directly, which spares the test the wait for a tick.
    window.timerSaveOptionsHandler();
    QVERIFY(!opts->fSavePending);
    // A second options object reads the file. Asking the first one would just return the value set
    // above.
    TOpts back(optionsPath());
    QVERIFY(back.load());
    QCOMPARE(back.theme, QStringLiteral("dark"));

    // Nothing pending: the tick writes nothing.
    QVERIFY(QFile::remove(optionsPath()));
    // The file was removed to make a write visible. If a tick wrote without a pending change, the
    // file would be back.
    window.timerSaveOptionsHandler();
    QVERIFY(!QFile::exists(optionsPath()));
}

void TstMainWindow::optionsOfOtherPartsKept()
{
    // Three kinds of content in one file: an option the viewer's options know, the block of the
    // server connections with its own reader, and an element that no part here knows. All of it
    // has to survive a start and an end of the window.
    const QByteArray document = "<options><theme>dark</theme>"
                                "<server_connect_context><xvm_servers>"
                                "<server_connect id=\"{0a4cfd57-54aa-4d33-a0f0-7c4bd8c1a6b1}\"><caption>Head office"
                                "</caption><host>127.0.0.1</host><port>5655</port></server_connect></xvm_servers>"
                                "<logon_user_name>ops</logon_user_name><auto_sign_in>true</auto_sign_in>"
                                "</server_connect_context><notifications>QUJD</notifications>"
                                "<later_panel><width>7</width></later_panel></options>";
    QVERIFY(writeFileBytes(optionsPath(), document));
    {
        MainWindow window;
        // The server block is kept as it is by the options and also read by its own part. One
        // entry with the right caption shows that the second step took place.
        QCOMPARE(GlobalViewer::ServerConnectContext->fServers.size(), 1);
        QCOMPARE(GlobalViewer::ServerConnectContext->fServers[0]->caption, QStringLiteral("Head office"));
    }
    TOpts opts(optionsPath());
    QVERIFY(opts.load());
    // These are the elements the options object carries along without reading them into fields.
    // `theme` and `notifications` are missing from the list because they have fields of their own.
    QCOMPARE(opts.keptElementNames(), (QStringList{"server_connect_context", "later_panel"}));
    QCOMPARE(opts.notifications, QStringLiteral("QUJD"));
    const QString written = QString::fromUtf8(readFileBytes(optionsPath()));
    // The file is searched as text here because the values inside kept elements have no field to
    // ask. Names and values have to be there after the window has written the file anew.
    QVERIFY(written.contains(QStringLiteral("<logon_user_name>ops</logon_user_name>")));
    QVERIFY(written.contains(QStringLiteral("<auto_sign_in>true</auto_sign_in>")));
    QVERIFY(written.contains(QStringLiteral("<width>7</width>")));
}

void TstMainWindow::damagedBookShownAtStart_data()
{
    // The answer to the question and the time the books are loaded do not depend on each other, so
    // the four rows go through the combinations.
    QTest::addColumn<bool>("replace");
    QTest::addColumn<bool>("booksAfterFirstPicture");
    QTest::newRow("kept aside") << false << false;
    QTest::newRow("replaced with an empty book") << true << false;
    QTest::newRow("kept aside, books after the first picture") << false << true;
    QTest::newRow("replaced, books after the first picture") << true << true;
}

void TstMainWindow::damagedBookShownAtStart()
{
    QFETCH(bool, replace);
    QFETCH(bool, booksAfterFirstPicture);
    const QString bookFile = fDir->filePath(QStringLiteral("address_books/branches.xml"));
    // The text breaks off in the middle of an element, as after a write that was cut short. It
    // cannot be parsed as XML, so the book fails to load.
    const QByteArray damaged = "<address_book><connections><connection><Caption>Half a file";
    // Both files must exist before the window starts. The options name the book, mark it active
    // and give its path, which is what makes the window load it and find the damage.
    QVERIFY(writeFileBytes(bookFile, damaged));
    QVERIFY(writeFileBytes(optionsPath(), "<options><address_book_list><books><address_book>"
                                          "<id>branches</id><active>true</active><caption>Branches</caption>"
                                          "<file_name>" + bookFile.toUtf8() + "</file_name>"
                                          "</address_book></books></address_book_list></options>"));
    QString aside;
    {
        // The question goes through the seam; the answer looks at the box
        // and presses one of its two buttons.
        xvmtest::SeamFixture seam;
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        bool pressed = false;
        // The answer is queued before the window exists, because with a complete start the
        // question can come from its constructor.
        seam.answerNext([&](const UiSeam::TQuestion& q) {
            auto* box = qobject_cast<QMessageBox*>(q.dialog);
            // Any other dialog gets the default answer and leaves `pressed` false, so the test
            // then fails at the check of `pressed` and does not press a button in the wrong box.
            if (!box || box->objectName() != QStringLiteral("damagedBook_branches"))
                return UiSeam::TAnswer{};
            text = box->text();
            format = box->textFormat();
            if (xvmtest::grabsWanted())
                xvmtest::grabForViewing(*box, QStringLiteral("damaged-book"));
            // The click on the real button tests what the box does with it, which a plain answer
            // code would pass by. The default answer returned afterwards adds no second choice.
            if (auto* button = box->findChild<QPushButton*>(replace ? QStringLiteral("btnReplace")
                                                                    : QStringLiteral("btnKeepAside"))) {
                button->click();
                pressed = true;
            }
            return UiSeam::TAnswer{};
        });
        MainWindow window(nullptr, booksAfterFirstPicture ? MainWindow::TStart::BooksAfterFirstPicture
                                                          : MainWindow::TStart::Complete);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // With the late start the books are loaded after the first paint, so the question comes
        // some time after the window is exposed. The wait covers both kinds of start.
        QTRY_COMPARE(seam.asked().size(), 1);
        QCOMPARE(seam.asked()[0].kind, UiSeam::TQuestion::Message);
        QCOMPARE(seam.asked()[0].title, QStringLiteral("Damaged address book"));
        QVERIFY(pressed);
        QVERIFY(text.contains(QStringLiteral("\"Branches\"")));
        QCOMPARE(format, Qt::PlainText); // a caption is never taken for markup
        QVERIFY(text.contains(QDir::toNativeSeparators(bookFile)));
        // The box must be gone after its answer and not stay behind as a hidden child of the
        // window.
        QVERIFY(!window.findChild<QMessageBox*>(QStringLiteral("damagedBook_branches")));
        // The expected value is `replace` itself: a replaced book counts as loaded again and the
        // list is empty; a book kept aside stays in it.
        QCOMPARE(GlobalViewer::ConnectionManager->failedBookIds().isEmpty(), replace);
        // Edits into the book are refused until it is replaced.
        QCOMPARE(GlobalViewer::ConnectionManager->bookEditRefusal(QStringLiteral("branches")).isEmpty(), replace);
        if (replace) {
            // The suffix after "damaged-" is not known here, so the file is found by a pattern.
            // There has to be exactly one, or the replacement moved the file twice or not at all.
            const QStringList asideFiles =
                QDir(fDir->filePath(QStringLiteral("address_books"))).entryList({"branches.xml.damaged-*"});
            QCOMPARE(asideFiles.size(), 1);
            aside = fDir->filePath(QStringLiteral("address_books/") + asideFiles[0]);
        }
    }
    // Kept aside: the file is as it was. Replaced: the damaged content is
    // kept under the other name and the book is an empty one.
    if (!replace) {
        // Compared byte for byte, after the window has ended. The write at the end must skip a
        // book that failed to load, or an empty one would replace what can still be rescued by
        // hand.
        QCOMPARE(readFileBytes(bookFile), damaged);
    } else {
        QCOMPARE(readFileBytes(aside), damaged);
        QCOMPARE(xvmtest::bookFileConnections(bookFile, QStringLiteral("branches")), 0);
    }
    // The options still list the book.
    TOpts opts(optionsPath());
    QVERIFY(opts.load());
    // A book that failed to load is not dropped from the list; otherwise it would be missing at
    // the next start without a word.
    QCOMPARE(opts.address_book_list.fBooks.size(), 1);
}

void TstMainWindow::addressBookTrees()
{
    QVERIFY(writeOfficeBook(xvmtest::generalBookPath(fDir->path())));
    // The Internet-ID state check of the book's two ID computers asks a
    // loopback port where nobody listens.
    QTcpServer closed;
    // Listening without a port number makes the system pick a free one. After the close nobody
    // answers there, so the check is refused at once and no request leaves the machine.
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    TRelayEndpoints::setCurrent({QStringLiteral("127.0.0.1"), port, port});
    // The endpoints hold for the whole process. The guard is declared before the windows and so
    // puts the built-in ones back after both have ended, for the tests that follow.
    auto restore = qScopeGuard([] { TRelayEndpoints::setCurrent(TRelayEndpoints::builtIn()); });
    TConnectionManager* manager = nullptr;
    {
        MainWindow window;
        GlobalViewer::AppMainForm = &window;
        window.resize(1280, 640);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        manager = GlobalViewer::ConnectionManager;
        TAddressBookUiController* controller = window.controller();
        QVERIFY(controller && GlobalViewer::AddressBookUiController == controller);
        auto* groups = child<QTreeView>(window, "tvGroups");
        auto* items = child<QTreeView>(window, "tvConnections");
        QCOMPARE(groups->model()->rowCount(), 1);
        QCOMPARE(groups->model()->index(0, 0).data().toString(), QStringLiteral("General"));
        // The built-in book's top level, sorted: folders first.
        QStringList top;
        for (int row = 0; row < items->model()->rowCount(); ++row)
            top.append(items->model()->index(row, 0).data().toString());
        // Folders come first in the order of their names, then the one computer without a folder.
        // By name alone "Front desk" would stand between "Branch office" and "Head office".
        QCOMPARE(top, (QStringList{"Branch office", "Head office", "Home workers", "Front desk"}));

        // Some computers are online, two are logged on, one is logging on.
        QHash<QString, TConnection*> byCaption;
        // The map works because the captions of this book are unique; of two equal ones the later
        // would replace the earlier.
        for (TConnection* c : manager->allConnections())
            byCaption.insert(c->Caption, c);
        // Writes a state into the record as if a Host had reported it, then announces the change,
        // without which the view would not know of it. The version, system and user are filled for
        // a logged-on computer only, so the `user` of the others is not used.
        const auto state = [&](const char* caption, bool reached, bool loggedOn, const char* user) {
            TConnection* c = byCaption.value(QString::fromLatin1(caption));
            c->fHostReached = reached;
            c->fLoggedOn = loggedOn;
            if (loggedOn) {
                c->last_version = 70910;
                c->last_text_version = QStringLiteral("14.3.1");
                c->last_os_info = std::make_unique<TMyOSInfo>();
                c->last_os_info->client_os = 1;
                c->last_os_info->os_version_major = 10;
                c->fSystemInformation.current_user_name = QString::fromLatin1(user);
            }
            manager->doConnectionViewUpdate(c->fRuntimeId);
        };
        TGroup* servers = nullptr;
        for (TGroup* g : manager->allGroups())
            servers = g->caption == QLatin1String("Servers") ? g : servers;
        // The folder has to be open before the states change: the rows read below are those of
        // "Servers", and the top level shows none of these computers.
        QVERIFY(controller->gotoGroup(servers->fRuntimeId));
        state("File server", true, true, "OFFICE\\admin");
        state("Mail server", true, true, "OFFICE\\mail");
        state("Backup NAS", true, false, "");
        state("Database 10", true, false, "");
        byCaption.value(QStringLiteral("Database 2"))->fLogonRunning = true;
        manager->doConnectionViewUpdate(byCaption.value(QStringLiteral("Database 2"))->fRuntimeId);
        byCaption.value(QStringLiteral("Database 2"))->fLogonRunning = false;
        // Row 0 has no caption, so row 1 is "Backup NAS", the first computer by name. It was
        // reached but is not logged on, and that reads "Online".
        QTRY_COMPARE(items->model()->index(1, ConnectionColumns::Status).data(Qt::EditRole).toString(),
                     QStringLiteral("Online"));
        QStringList shown;
        for (int row = 0; row < items->model()->rowCount(); ++row)
            shown.append(items->model()->index(row, 0).data().toString());
        // Seven rows: the one without a caption and the six computers. "Database 2" before
        // "Database 10" shows the order by number.
        QCOMPARE(shown, (QStringList{"", "Backup NAS", "Database 2", "Database 10", "File server", "Mail server",
                                     "Print server"}));
        // Row 4 is "File server", one of the two logged on, so the picture shows a selected row
        // with a full set of details.
        items->selectionModel()->select(items->model()->index(4, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        groups->expandAll();
        // A column hidden by the person stays hidden at the next start.
        items->header()->setSectionHidden(ConnectionColumns::Comment, true);
        xvmtest::grabForViewing(window, QStringLiteral("mainwindow-address-book"));
    }
    {
        MainWindow window;
        auto* items = child<QTreeView>(window, "tvConnections");
        QVERIFY(items->header()->isSectionHidden(ConnectionColumns::Comment));
        // It opens on the folder it showed when it ended.
        QCOMPARE(window.controller()->currentGroup()->caption, QStringLiteral("Servers"));
        // Again the one row without a caption plus six computers: the restored folder is filled,
        // not just named.
        QCOMPARE(items->model()->rowCount(), 7);
    }
}

void TstMainWindow::dialogsOfTheHelpAndManageMenus()
{
    xvmtest::SeamFixture seam;
    MainWindow window;
    GlobalViewer::AppMainForm = &window;
    // Declared after the window, so it runs before the window is destroyed and leaves no pointer
    // to it for the next test.
    const auto restore = qScopeGuard([] { GlobalViewer::AppMainForm = nullptr; });
    QList<QWidget*> parents;
    // One answer per dialog, queued ahead, as each trigger does not return before its dialog has
    // been answered. The parent is noted inside the answer because the dialog may be gone
    // afterwards.
    for (int i = 0; i < 3; ++i) {
        seam.answerNext([&parents](const UiSeam::TQuestion& q) {
            parents.append(qobject_cast<QWidget*>(q.dialog)->parentWidget());
            return UiSeam::TAnswer{0, {}};
        });
    }
    action(window, QStringLiteral("actOptions"))->trigger();
    action(window, QStringLiteral("actAbout"))->trigger();
    action(window, QStringLiteral("actLicAgreement"))->trigger();
    QStringList classes;
    for (const auto& asked : seam.asked())
        classes.append(asked.className);
    QCOMPARE(classes, (QStringList{"TOptionsForm", "TAboutForm", "TLicAgreement"}));
    // A dialog without the main window as its parent could end up behind it, where a person would
    // take the program for frozen.
    QCOMPARE(parents, (QList<QWidget*>{&window, &window, &window}));
}

// Receives what the window hands to the desktop services.
class TUrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by the name of the slot, so `open` has to stay a slot under that name.
    // Three schemes are caught so that no browser or file manager starts on the machine that runs
    // the tests.
    TUrlCatcher()
    {
        for (const char* scheme : {"https", "http", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // The handlers are registered for the whole process, not for a window, so they are taken off
    // before their receiver goes.
    ~TUrlCatcher() override
    {
        for (const char* scheme : {"https", "http", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

void TstMainWindow::onlineHelp()
{
    TUrlCatcher catcher;
    MainWindow window;
    action(window, QStringLiteral("actOnlineHelp"))->trigger();
    // Comparing the whole list also shows that one click opens one page. The address is parsed in
    // the same tolerant mode on both sides, so spelling differences do not matter.
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(GlobalConst::LinkOnlineHelp, QUrl::TolerantMode)});
    QVERIFY(catcher.urls.first().path().endsWith(QStringLiteral("/support/")));
}

void TstMainWindow::resetPanelLayout_data()
{
    // The value 0 stands for a box that was closed without a button. It has to count as No: only a
    // clear Yes may restart the program.
    QTest::addColumn<int>("answer");
    QTest::newRow("no") << int(QMessageBox::No);
    QTest::newRow("closed") << 0;
    QTest::newRow("yes") << int(QMessageBox::Yes);
}

void TstMainWindow::resetPanelLayout()
{
    QFETCH(int, answer);
    const bool yes = answer == int(QMessageBox::Yes);
    xvmtest::SeamFixture seam;
    // What the new instance would find on disk when it starts.
    QStringList started;
    // A copy of the options file taken at the moment the new instance starts. It is the evidence
    // for the order of steps, as the file itself is overwritten right after.
    QByteArray optionsWhenStarted;
    const QByteArray newInstanceOptions = "<?xml version='1.0'?>\n<options version=\"70910\"/>\n";
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Replaces the start of a real process. It notes the program, copies the file and then
        // plays the new instance by writing options of its own; its result tells the window that
        // the start succeeded.
        window.setInstanceStarter([&](const QString& program) {
            started.append(program);
            optionsWhenStarted = readFileBytes(optionsPath());
            // The new instance writes its own options as it goes.
            return writeFileBytes(optionsPath(), newInstanceOptions);
        });
        GlobalViewer::Opt->theme = QStringLiteral("dark");
        // Leaves the theme pending, not written. A restart that wrote the emptied layout but
        // forgot pending options would lose it.
        GlobalViewer::Opt->save(false);
        seam.answerNext(answer);
        bool ended = false;
        // Put off until an event loop runs. With Yes the window ends that loop, and a request to
        // quit made before exec() would be lost and leave the test hanging.
        QTimer::singleShot(0, &window, [&] { action(window, QStringLiteral("actResetViewSettings"))->trigger(); });
        if (yes) {
            // The program's main loop ends with 0.
            QCOMPARE(QCoreApplication::exec(), 0);
            ended = true;
        } else {
            // Here nothing ends a loop, so exec() would not return. The wait handles events itself
            // until the question has been asked.
            QTRY_COMPARE(seam.asked().size(), 1);
        }
        QCOMPARE(ended, yes);
        QCOMPARE(seam.asked().size(), 1);
        QCOMPARE(seam.asked().first().title, QStringLiteral("Confirm restart"));
        QCOMPARE(seam.asked().first().text, QStringLiteral("Restart application to reset panel layout. Continue?"));
        QCOMPARE(seam.asked().first().className, QStringLiteral("QMessageBox"));
    }
    if (!yes) {
        QVERIFY(started.isEmpty());
        // Read after the window has gone. After No or a closed box, it saved its layout at the end
        // as usual, so the state is not empty.
        TOpts back(optionsPath());
        QVERIFY(back.load());
        QVERIFY(!back.state_main_window.isEmpty());
        return;
    }
    // One start, and of this same executable.
    QCOMPARE(started, QStringList{QCoreApplication::applicationFilePath()});
    // Everything was on disk before the new instance started: the emptied
    // layout and the pending option; the end of this one wrote nothing
    // after it, over what the new one wrote.
    QCOMPARE(readFileBytes(optionsPath()), newInstanceOptions);
    const QString seen = fDir->filePath(QStringLiteral("seen.xml"));
    // The copy goes through a file because TOpts reads from a path. A name other than that of the
    // options leaves the real file as the new instance wrote it.
    QVERIFY(writeFileBytes(seen, optionsWhenStarted));
    TOpts back(seen);
    QVERIFY(back.load());
    QVERIFY(back.state_main_window.isEmpty());
    QVERIFY(back.geometry_main_window.isEmpty());
    QCOMPARE(back.theme, QStringLiteral("dark"));
}

void TstMainWindow::testActionDoesNothing()
{
    MainWindow window;
    GlobalViewer::Opt->log_enabled = true;
    // Applies the switch set above. With the log off, an action that did write something would go
    // unnoticed and the count would prove nothing.
    window.configEventLog();
    QApplication::clipboard()->setText(QStringLiteral("secret text on the clipboard"));
    // Counted after the log has been set up, so that entries made by the setup itself are not
    // blamed on the action.
    const qsizetype entries = GlobalViewer::ViewerLog->entries().size();
    QAction* test = action(window, QStringLiteral("actTest"));
    QVERIFY(!test->isVisible());
    test->trigger();
    // Lets work that the action might have queued run before the checks.
    QCoreApplication::processEvents();
    // The clipboard is neither read into the log nor set again.
    QCOMPARE(GlobalViewer::ViewerLog->entries().size(), entries);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("secret text on the clipboard"));
}

// The generated main works from the slots declared in the class, so the tests defined below it run
// too, in the order of their declaration.
QTEST_MAIN(TstMainWindow)
void TstMainWindow::updateChecks()
{
    // The update server is a closed port on loopback here.
    TUpdateEndpoints::setCurrent(TUpdateEndpoints::onServer(QUrl(QStringLiteral("https://127.0.0.1:9"))));
    // The endpoints are shared by the whole process; the guard takes them from the settings again,
    // also when a check fails and leaves the function early.
    const auto restore = qScopeGuard([] { TUpdateEndpoints::setCurrent(TUpdateEndpoints::fromSettings()); });
    xvmtest::SeamFixture seam;
    MainWindow window;
    TOpts* opts = GlobalViewer::Opt;
    // Zero means that no check has been made yet, which is the case with an empty folder.
    QCOMPARE(opts->update_last, qint64(0));
    // The start-up check comes 3 s later; the first one only records the time.
    QTRY_VERIFY_WITH_TIMEOUT(opts->update_last != 0, 20000);
    // The automatic check stays quiet: it recorded its time but did not bother the person with a
    // message.
    QVERIFY(seam.asked().isEmpty());
    // "Check for updates..." asks the server and tells the person.
    action(window, QStringLiteral("actCheckUpdates"))->trigger();
    // No wait is needed: the trigger comes back after the message has been answered. The count of
    // one also shows that the start-up check still has not asked anything.
    QCOMPARE(seam.asked().size(), 1);
    QCOMPARE(seam.asked().first().text, QStringLiteral("Unable to check for a new version."));
}

void TstMainWindow::booksAfterFirstPicture()
{
    const QString bookPath = xvmtest::generalBookPath(fDir->path());
    QVERIFY(writeOfficeBook(bookPath));
    // The bytes as they were before the first start. The three windows below must leave them
    // alone, as none of them edits the book.
    const QByteArray bookBefore = readFileBytes(bookPath);
    // The Internet-ID state check of the book's two ID computers asks a
    // loopback port where nobody listens.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    TRelayEndpoints::setCurrent({QStringLiteral("127.0.0.1"), port, port});
    auto restore = qScopeGuard([] { TRelayEndpoints::setCurrent(TRelayEndpoints::builtIn()); });

    // Closed before it was ever shown: the books were never loaded, and
    // nothing of them is written.
    {
        MainWindow window(nullptr, MainWindow::TStart::BooksAfterFirstPicture);
        QVERIFY(!window.booksLoaded());
        // Both models are empty while the books are not loaded. A view filled too early would show
        // here.
        QCOMPARE(child<QTreeView>(window, "tvConnections")->model()->rowCount(), 0);
        QCOMPARE(child<QTreeView>(window, "tvGroups")->model()->rowCount(), 0);
    }
    // The dangerous case: a window that has no books in memory and writes them at its end would
    // replace the person's file with an empty book.
    QCOMPARE(readFileBytes(bookPath), bookBefore);

    {
        MainWindow window(nullptr, MainWindow::TStart::BooksAfterFirstPicture);
        // The window paints its first picture before the books are loaded.
        TPaintCounter paints([&] { return !window.booksLoaded(); });
        // Installed before the window is shown, or the first paint would be missed. The counter
        // counts just while the books are not loaded, so a number above zero means a picture came
        // first.
        window.installEventFilter(&paints);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.booksLoaded());
        QVERIFY(paints.count > 0);
        auto* groups = child<QTreeView>(window, "tvGroups");
        auto* items = child<QTreeView>(window, "tvConnections");
        QCOMPARE(groups->model()->rowCount(), 1);
        QCOMPARE(groups->model()->index(0, 0).data().toString(), QStringLiteral("General"));
        QStringList top;
        for (int row = 0; row < items->model()->rowCount(); ++row)
            top.append(items->model()->index(row, 0).data().toString());
        QCOMPARE(top, (QStringList{"Branch office", "Head office", "Home workers", "Front desk"}));
        TGroup* servers = nullptr;
        for (TGroup* g : GlobalViewer::ConnectionManager->allGroups())
            servers = g->caption == QLatin1String("Servers") ? g : servers;
        // Opens the folder so that the window stores it at its end; the next window is expected to
        // come back to it.
        QVERIFY(servers && window.controller()->gotoGroup(servers->fRuntimeId));
    }
    // The next start opens on the folder shown at the end, once the books
    // are loaded.
    {
        MainWindow window(nullptr, MainWindow::TStart::BooksAfterFirstPicture);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.booksLoaded());
        // Asked after the books are loaded, because before that there is no folder to return to. A
        // start that gave up on the saved folder too early would end on the top level.
        QCOMPARE(window.controller()->currentGroup()->caption, QStringLiteral("Servers"));
        QCOMPARE(child<QTreeView>(window, "tvConnections")->model()->rowCount(), 7);
    }
    // Nothing was changed, so nothing was written.
    QCOMPARE(readFileBytes(bookPath), bookBefore);
}

void TstMainWindow::announcementsAtStart_data()
{
    QTest::addColumn<bool>("autoRetrieve");
    QTest::newRow("download at start") << true;
    QTest::newRow("download turned off") << false;
}

void TstMainWindow::announcementsAtStart()
{
    QFETCH(bool, autoRetrieve);
    // Two stored messages, one of them dismissed, in the encoded form the options keep them in.
    // They show what the panel leaves out without any download.
    const QByteArray stored = QByteArray("<my_notification_manager><messages>"
                                         "<my_notification_manager_message id='a'><title>Stored news</title>"
                                         "<notification_kind>1</notification_kind></my_notification_manager_message>"
                                         "<my_notification_manager_message id='b'><title>Dismissed</title>"
                                         "<dismissed>true</dismissed></my_notification_manager_message>"
                                         "</messages></my_notification_manager>")
                                  .toBase64();
    // The option says the opposite of the test's column: "download at start" writes false into the
    // element that disables it.
    QVERIFY(writeFileBytes(optionsPath(), "<options><notifications>" + stored +
                                              "</notifications><notifications_disable_auto_retrieve>" +
                                              (autoRetrieve ? "false" : "true") +
                                              "</notifications_disable_auto_retrieve></options>"));
    // Kept outside the block because the manager is asked once more after the window has ended.
    TMyNotificationManager* notifications = nullptr;
    {
        MainWindow window;
        GlobalViewer::AppMainForm = &window;
        notifications = GlobalViewer::NotificationManager;
        QVERIFY(notifications);
        // The first download waits its delay on its thread.
        QCOMPARE(notifications->runningDownloads(), autoRetrieve ? 1 : 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* panel = window.notificationsPanel();
        QTRY_VERIFY(panel->isVisible());
        QList<QToolButton*> titles = panel->findChildren<QToolButton*>(QStringLiteral("btnAnnouncementTitle"));
        // One title for two stored messages: the dismissed one is loaded but gets no row.
        QCOMPARE(titles.size(), 1);
        QCOMPARE(titles.first()->text(), QStringLiteral("Stored news"));
        // A change of the theme builds the rows again in its colours.
        const QPointer<QToolButton> before = titles.first();
        // Sends the signal without changing the theme. The old button must really be deleted,
        // which the QPointer shows by becoming null, and the count of one after it shows that the
        // new rows replace the old ones and are not added to them.
        Q_EMIT TAppTheme::instance()->changed();
        QTRY_VERIFY(before.isNull());
        QCOMPARE(panel->findChildren<QToolButton*>(QStringLiteral("btnAnnouncementTitle")).size(), 1);
        GlobalViewer::AppMainForm = nullptr;
    }
    // The window's end stopped the download.
    QCOMPARE(notifications->runningDownloads(), 0);
}

void TstMainWindow::endWritesOnlyWhatChanged_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("nothing changed") << QString();
    QTest::newRow("an edit right before the end") << QStringLiteral("edit");
    QTest::newRow("a logon that has not ended") << QStringLiteral("logon");
}

void TstMainWindow::endWritesOnlyWhatChanged()
{
    QFETCH(QString, change);
    const QString general = xvmtest::generalBookPath(fDir->path());
    const QString other = fDir->filePath(QStringLiteral("address_books/other.xml"));
    // Two books, 3 + 2 = 5 connections. Changes are made to the first one, so the second shows
    // whether the end writes more than it has to.
    QVERIFY(xvmtest::writeBookFile(general, TAddressBook::GeneralAddressBookId, 3));
    QVERIFY(xvmtest::writeBookFile(other, QStringLiteral("other"), 2));
    QVERIFY(writeFileBytes(optionsPath(), "<options><address_book_list><books><address_book>"
                                          "<id>other</id><active>true</active><caption>Other</caption>"
                                          "<file_name>" + other.toUtf8() + "</file_name>"
                                          "</address_book></books></address_book_list>"
                                          "<log_enabled>true</log_enabled><log_store_to_disk>true"
                                          "</log_store_to_disk></options>"));
    // Both files carry an old time, which a write would replace.
    const QDateTime old(QDate(2020, 1, 1), QTime(12, 0));
    // Setting the time needs an open file. A write with the same content would not show in the
    // bytes, but it would replace this time.
    for (const QString& file : {general, other}) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QByteArray generalBefore = readFileBytes(general);
    const QByteArray otherBefore = readFileBytes(other);
    TConnection* host = nullptr;
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TConnectionManager* manager = GlobalViewer::ConnectionManager;
        QCOMPARE(manager->allConnections().size(), 5);
        // The list is searched to its end and keeps the match, or null if there is none, which the
        // check below catches.
        for (TConnection* c : manager->getConnectionList(TAddressBook::GeneralAddressBookId, true))
            host = c->Caption == QLatin1String("Host 2") ? c : host;
        QVERIFY(host);
        if (change == QLatin1String("edit")) {
            // The window ends before the saver's delay has passed.
            QVERIFY(manager->renameItem(host->fRuntimeId, QStringLiteral("Renamed at the end")));
        } else if (change == QLatin1String("logon")) {
            // A logon writes what it learns of the Host into the record
            // before its end marks the book.
            TMyXmlLocker lock(host);
            // Neither assignment tells the manager that the book has changed. The end has to
            // notice the running logon by itself, or the version learned from the Host would be
            // lost.
            host->fLogonRunning = true;
            host->last_version = 70910;
        }
        // The end as the program runs it; what follows it frees memory and
        // writes nothing more, so everything is on disk now.
        GlobalViewer::Log->log(QStringLiteral("The last line before the end"), TLogLevel::Information);
        window.endProgram();
        const QByteArray log = readFileBytes(GlobalViewer::ViewerLog->logFolder() + QLatin1Char('/') +
                                             TViewerLog::dayFileName(QDate::currentDate()));
        // The last entry logged must be the last in the file, so the end waited for the log to be
        // written out. The trim takes off the line break.
        QVERIFY2(log.trimmed().endsWith("The last line before the end"), log.right(200).constData());
        // Read right after endProgram, with the window still alive: the write belongs to that call
        // and not to the destructor.
        if (change == QLatin1String("edit"))
            QVERIFY(readFileBytes(general).contains("Renamed at the end"));
    }
    {
        TMyXmlLocker lock(host);
        host->fLogonRunning = false;
    }
    // The other book is not written again.
    QCOMPARE(QFileInfo(other).lastModified(), old);
    QCOMPARE(readFileBytes(other), otherBefore);
    // With no change the first book is held to the same rule, and there is nothing more to read
    // from it.
    if (change.isEmpty()) {
        QCOMPARE(QFileInfo(general).lastModified(), old);
        QCOMPARE(readFileBytes(general), generalBefore);
        return;
    }
    QList<TConnection*> connections;
    QList<TGroup*> groups;
    // Loaded from the file into lists of its own, apart from the window's records. The loaded
    // objects belong to the caller, and the guard that follows deletes them on each way out.
    QVERIFY(TConnectionManager::loadAddressBooksFromFile(TAddressBook::GeneralAddressBookId, general, connections,
                                                         groups));
    const auto cleanup = qScopeGuard([&] {
        qDeleteAll(connections);
        qDeleteAll(groups);
    });
    // Still three connections: the end changed a record and neither lost nor doubled one.
    QCOMPARE(connections.size(), 3);
    QStringList captions;
    int version = 0;
    for (const TConnection* c : std::as_const(connections)) {
        captions.append(c->Caption);
        if (c->Caption == QLatin1String("Host 2"))
            version = c->last_version;
    }
    // In the edit row the caption "Host 2" no longer exists and `version` stays 0, so the new
    // caption is checked. In the logon row the caption is unchanged and the version has to be the
    // 70910 set during the logon.
    if (change == QLatin1String("edit"))
        QVERIFY2(captions.contains(QStringLiteral("Renamed at the end")), qPrintable(captions.join(',')));
    else
        QCOMPARE(version, 70910);
}

#include "tst_mainwindow.moc"
