// The main window's context menus (which menu a request opens, what each
// holds, the items tree's header menu), its status-bar area and sign-in
// widget following the address-book server accounts, deleting connections
// and folders (confirmation, read-only refusals, synchronised books told),
// the delete and rename actions following the focus, and damaged books shown
// in the groups tree.

#include "app/mainwindow.h"

#include "addressbook/ui/abstandarditemmodel.h"
#include "addressbook/ui/addressbookuicontroller.h"
#include "addressbook/ui/connectioncolumns.h"
#include "addressbook/ui/itemssortproxymodel.h"
#include "addressbook/ui/mytreeview.h"

#include "addressbook/addressbooklist.h"
#include "core/commonutils.h"
#include "core/message.h"
#include "session/connectionmanager.h"
#include "addressbook/abentities.h"
#include "options/opts.h"
#include "syncserver/syncserverviewercontext.h"
#include "widgets/apptheme.h"
#include "widgets/pluginpaths.h"

#include "managerfixture.h"
#include "seamfixture.h"
#include "shellfixture.h"
#include "tempconfigdir.h"
#include "warningcapture.h"
#include "widgetgrab.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QMenu>
#include <QProgressBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using xvmtest::TTreeBuilder;

using xvmtest::actionNames;

namespace {

// An account of the window's server context offering the books.
TSyncServerConnect* addAccount(const QString& id, const QString& caption, const QStringList& books = {})
{
    // The account is heap-allocated and passed to the window's server context, so a window has to
    // exist before this is called. Callers keep the returned raw pointer just to set fields on it
    // and do not delete it.
    auto* account = new TSyncServerConnect();
    account->fId = id;
    account->caption = caption;
    // Each offered book carries nothing but its id. That id is what links the entry to a book in
    // the connection manager, as "remote" does in TWindow.
    for (const QString& bookId : books) {
        auto* entity = new TMyABEntity();
        entity->fId = bookId;
        account->abList.fAddressBooks.append(entity);
    }
    GlobalViewer::ServerConnectContext->addServer(account);
    return account;
}

// "code:book:id,id" of every message queued on the account, oldest first.
QStringList takePosted(TSyncServerConnect& account)
{
    // Reading empties the queue, and each message taken out is deleted here. A second call
    // therefore reports what was posted in between and nothing older, which lets a test call this
    // once just to discard earlier traffic.
    QStringList out;
    TMyMessage* m = nullptr;
    while (account.takeOutput(m)) {
        // The ids travel as a UTF-16 string list in the message data. Sorting them makes the text
        // independent of the order in which the records were deleted: ids b and a for the book
        // "remote" come out as "code:remote:a,b".
        QStringList ids = TCommonUtils::parseStringListUtf16(m->data);
        ids.sort();
        out.append(QString::number(m->code) + QLatin1Char(':') + m->string_param + QLatin1Char(':') +
                   ids.join(QLatin1Char(',')));
        delete m;
    }
    return out;
}

// A window over an empty configuration folder, with two books built in its
// manager:
//   Office: Servers (Linux (db1), Windows), Desks, pc-top, pc-two
//   Remote (synchronised through account ACC): Shop (till, till2), Vault
//     (read-only content further down: Inner (safe, read-only))
struct TWindow
{
    TWindow()
    {
        // The window is constructed first because the manager is then read from GlobalViewer, and
        // addAccount further down uses the server context from there as well.
        window = std::make_unique<MainWindow>();
        manager = GlobalViewer::ConnectionManager;
        TTreeBuilder build(*manager);
        build.book("office", "Office");
        servers = build.group("office", nullptr, "Servers");
        linuxFolder = build.group("office", servers, "Linux");
        build.group("office", servers, "Windows");
        desks = build.group("office", nullptr, "Desks");
        db1 = build.connection("office", linuxFolder, "db1");
        top = build.connection("office", nullptr, "pc-top");
        two = build.connection("office", nullptr, "pc-two");
        build.book("remote", "Remote", true, "ACC");
        shop = build.group("remote", nullptr, "Shop");
        till = build.connection("remote", shop, "till");
        till2 = build.connection("remote", shop, "till2");
        vault = build.group("remote", nullptr, "Vault");
        TGroup* inner = build.group("remote", vault, "Inner");
        safe = build.connection("remote", inner, "safe");
        // The flag sits on the connection alone, while Inner and Vault stay writable. Refusing to
        // delete Vault therefore takes a look through two levels of content, not just at the
        // folder's own flag.
        safe->fReadOnly = true;
        // The account id matches the "ACC" given to the book above, and its book list names
        // "remote". With authorized set, deletions in that book have a server to be posted to; a
        // test that wants the server offline clears the flag.
        account = addAccount("ACC", "Main server", {"remote"});
        account->authorized = true;
        // The builder writes straight into the manager, so the groups tree is synchronised by hand
        // afterwards. Opening the root of Office then gives the items tree its starting rows:
        // Servers, Desks, pc-top and pc-two.
        c().syncGroupsTree();
        c().gotoGroup(manager->getRootByAddressBookId("office")->fRuntimeId);
    }
    // The window is the one thing owned here. The manager, account and record pointers are
    // borrowed and must not be used once the window is gone.
    ~TWindow() { window.reset(); }

    TAddressBookUiController& c() { return *window->controller(); }
    QTreeView* items() { return window->findChild<QTreeView*>(QStringLiteral("tvConnections")); }
    QTreeView* groupsTree() { return window->findChild<QTreeView*>(QStringLiteral("tvGroups")); }
    QAction* act(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    // The index belongs to the sorting proxy, so it can go directly to the view and its selection
    // model. The record needs a row in the folder now open, which is why tests call gotoGroup
    // before selecting something elsewhere.
    QModelIndex itemRow(void* record)
    {
        return TAddressBookUiController::getModelIndexByData(c().itemsProxy(), record);
    }
    QModelIndex groupRow(void* record)
    {
        return TAddressBookUiController::getModelIndexByData(c().groupsProxy(), record);
    }
    // Clearing comes first, so the list given is the whole selection afterwards and an empty list
    // means nothing selected. The current index is left alone, since neither call on the selection
    // model moves it; tests that need a current row set it themselves.
    void selectItems(const QList<void*>& records)
    {
        QItemSelectionModel* selection = items()->selectionModel();
        selection->clearSelection();
        for (void* record : records)
            selection->select(itemRow(record), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    void selectGroups(const QList<void*>& records)
    {
        QItemSelectionModel* selection = groupsTree()->selectionModel();
        selection->clearSelection();
        for (void* record : records)
            selection->select(groupRow(record), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Both overloads compare addresses without reading the record, so they can be asked about a
    // record that has just been deleted.
    bool listed(const TConnection* connection) { return manager->allConnections().contains(connection); }
    bool listed(const TGroup* group) { return manager->allGroups().contains(group); }

    std::unique_ptr<MainWindow> window;
    TConnectionManager* manager = nullptr;
    TSyncServerConnect* account = nullptr;
    TGroup *servers, *linuxFolder, *desks, *shop, *vault;
    TConnection *db1, *top, *two, *till, *till2, *safe;
};

} // namespace

// Each test builds its own window over a fresh configuration folder, then drives it through its
// actions, its controller or doDeleteItems. Message boxes go through the seam fixture: a test
// queues the answer beforehand with answerNext and afterwards reads in asked() what was shown,
// including plain messages that needed no queued answer.
class TstMainWindowMenus : public QObject
{
    Q_OBJECT

public:
    // Before the application exists: the program's own SVG icon engine
    // draws the icons, as in the viewer, so they follow the theme.
    static void initMain() { pluginpaths::hideInstalledIconEngines(); }

private slots:
    void init();
    void cleanup();

    void contextMenuEntries();
    void contextMenuChoice();
    void headerMenu();
    void signInWidget_data();
    void signInWidget();
    void statusAreaClickStopsReconnecting();
    void signInChangeReachesOptions();
    void deleteAsksFirst();
    void deleteRefusesReadOnly_data();
    void deleteRefusesReadOnly();
    void deleteTellsSynchronisedBooks();
    void deleteAndRenameFollowTheFocus();
    void deleteAndRenameNeedASelection();
    void refusedRenameLeavesNoWarning();
    void damagedBookInGroupsTree();
    void screenshots();

private:
    // Has to exist before any window does, because the window reads its options and books from
    // this folder while it is constructed.
    std::unique_ptr<xvmtest::TempConfigDir> fDir;
    std::unique_ptr<xvmtest::SeamFixture> fSeam;
};

// Qt Test calls this before each test function and again before each data row, so no row sees the
// files or the recorded questions of the one before.
void TstMainWindowMenus::init()
{
    fDir = std::make_unique<xvmtest::TempConfigDir>();
    QVERIFY(fDir->isValid());
    fSeam = std::make_unique<xvmtest::SeamFixture>();
}

void TstMainWindowMenus::cleanup()
{
    // Torn down in the reverse order of init, so the folder outlives the seam.
    fSeam.reset();
    fDir.reset();
}

void TstMainWindowMenus::contextMenuEntries()
{
    TWindow w;
    // A menu that cannot be found yields the single entry "missing", so the comparison fails with
    // a readable difference instead of dereferencing null. In the expected lists "|" stands for a
    // separator.
    const auto menu = [&](const char* name) {
        auto* m = w.window->findChild<QMenu*>(QString::fromLatin1(name));
        return m ? actionNames(m->actions()) : QStringList{"missing"};
    };
    QCOMPARE(menu("connectionMenu"),
             (QStringList{"actModeFullControl", "actModeViewOnly", "actModeFileTransfer", "actModePower",
                          "actModeTerminal", "actModeTextMessage", "|", "actLogon", "actLogoff", "actWakeOnLan", "|",
                          "actUpdateHosts", "|", "actDeleteItem", "actRenameItem", "|", "actConnectionProperties"}));
    QCOMPARE(menu("folderMenu"), (QStringList{"actDeleteItem", "actRenameItem", "|", "actConnectionProperties"}));
    QCOMPARE(menu("emptyAreaMenu"), (QStringList{"actAddConnection", "actAddFolder"}));
    QCOMPARE(menu("groupMenu"), (QStringList{"actAddConnection", "actAddFolder", "|", "actDeleteItem",
                                             "actRenameItem", "|", "actAddressBookList"}));
    QCOMPARE(menu("bookMenu"), (QStringList{"actAddConnection", "actAddFolder", "|", "actAddressBookList"}));
    // Built again, they hold the same entries once.
    w.window->initContextMenu();
    QCOMPARE(menu("bookMenu"), (QStringList{"actAddConnection", "actAddFolder", "|", "actAddressBookList"}));
}

void TstMainWindowMenus::contextMenuChoice()
{
    TWindow w;
    // The menu is only asked for, not opened. Its object name is enough to tell which one the
    // current selection leads to.
    const auto items = [&]() { return w.window->itemsContextMenu()->objectName(); };
    w.selectItems({});
    QCOMPARE(items(), QStringLiteral("emptyAreaMenu"));
    w.selectItems({w.desks});
    QCOMPARE(items(), QStringLiteral("folderMenu"));
    // One connection in the selection is enough for the connection menu, even with a folder
    // selected beside it.
    w.selectItems({w.desks, w.top});
    QCOMPARE(items(), QStringLiteral("connectionMenu"));
    // The up row is no folder.
    w.c().gotoGroup(w.servers->fRuntimeId);
    // The up row is picked by position: inside Servers it is row 0 of the proxy. ClearAndSelect
    // drops whatever was selected before, so it stands alone.
    QItemSelectionModel* selection = w.items()->selectionModel();
    selection->select(w.c().itemsProxy().index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(items(), QStringLiteral("emptyAreaMenu"));

    w.selectGroups({});
    // With no group selected there is no menu at all, so a caller has to expect null here, unlike
    // in the items tree, where an empty selection still has a menu.
    QVERIFY(!w.window->groupsContextMenu());
    // A book's root and a folder are selected together, and the root decides: the result is the
    // book menu, which has no delete or rename entry.
    w.selectGroups({w.manager->getRootByAddressBookId("remote"), w.shop});
    QCOMPARE(w.window->groupsContextMenu()->objectName(), QStringLiteral("bookMenu"));
    w.selectGroups({w.shop});
    QCOMPARE(w.window->groupsContextMenu()->objectName(), QStringLiteral("groupMenu"));
}

void TstMainWindowMenus::headerMenu()
{
    TWindow w;
    QHeaderView* header = w.items()->header();
    QMenu* menu = w.window->headerMenu();
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    // One action per column in column order, then a separator, then the reset entry. Since action
    // index and column number agree, the rest of the test can index the actions by
    // ConnectionColumns values.
    QCOMPARE(actions.size(), ConnectionColumns::Count + 2);
    QCOMPARE(actions[0]->text(), w.c().itemsProxy().headerData(0, Qt::Horizontal).toString());
    // The first column is shown as checked but disabled, so the menu cannot hide it and the tree
    // keeps at least one column.
    QVERIFY(actions[0]->isChecked());
    QVERIFY(!actions[0]->isEnabled());
    QVERIFY(actions[ConnectionColumns::Count]->isSeparator());
    QCOMPARE(actions.last()->text(), QStringLiteral("Reset settings"));
    // Check marks follow the shown columns.
    for (int column = 1; column < ConnectionColumns::Count; ++column)
        QCOMPARE(actions[column]->isChecked(), !header->isSectionHidden(column));

    // Hiding a shown column and showing a hidden one through the menu.
    const int shown = ConnectionColumns::Host;
    // Host starts visible and Ping starts hidden, so triggering both covers each direction of the
    // toggle. The two checks below guard that starting point, without which the later ones would
    // prove nothing.
    const int hidden = ConnectionColumns::Ping;
    QVERIFY(!header->isSectionHidden(shown));
    QVERIFY(header->isSectionHidden(hidden));
    actions[shown]->trigger();
    actions[hidden]->trigger();
    QVERIFY(header->isSectionHidden(shown));
    QVERIFY(!header->isSectionHidden(hidden));
    // Opened again (the request on the header), the marks are fresh.
    actions[shown]->setChecked(true);
    // The mark for Host was just set wrongly on purpose: setChecked does not emit triggered, so
    // the column stays hidden while its action claims otherwise. Emitting the header's signal
    // stands in for a right click and must correct the mark before the menu appears.
    emit header->customContextMenuRequested(QPoint(5, 5));
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(!actions[shown]->isChecked());
    QVERIFY(actions[hidden]->isChecked());
    menu->hide();

    // Reset brings back the default columns, the rows and the sort.
    w.items()->sortByColumn(ConnectionColumns::Host, Qt::DescendingOrder);
    // At this point Host is hidden, Ping is shown and the sort is descending by Host, so each
    // thing the reset restores really differs from its default beforehand.
    actions.last()->trigger();
    QVERIFY(!header->isSectionHidden(shown));
    QVERIFY(header->isSectionHidden(hidden));
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(w.c().itemsProxy().columnCount(), ConnectionColumns::Count);
    // The list holds connections only, so the folders Servers and Desks do not appear. It shows
    // that the rows survived the reset in ascending order.
    QCOMPARE(xvmtest::captions(w.c().getConnections()), (QStringList{"pc-top", "pc-two"}));
}

void TstMainWindowMenus::signInWidget_data()
{
    // The accounts are given as text and built in the test itself, because the server context they
    // go into comes with the window, which does not exist yet when the rows are set up.
    QTest::addColumn<QStringList>("accounts"); // "caption:state", state: off, connecting, in, lost
    QTest::addColumn<QString>("shown");        // the one toolbar entry shown
    QTest::addColumn<QString>("userText");
    QTest::addColumn<QString>("status");       // empty: status label and busy bar hidden

    QTest::newRow("no account") << QStringList{} << "actSrvSignIn" << "Username" << "";
    QTest::newRow("one, signed out") << QStringList{"Main:off"} << "actSrvSignIn" << "Username" << "";
    // The login is filled in for every account, yet the button keeps the neutral "Username" until
    // an account is actually signed in.
    QTest::newRow("one, signing in") << QStringList{"Main:connecting"} << "actSrvSignInProcess" << "Username"
                                     << "Signing in on Main";
    QTest::newRow("one, signed in") << QStringList{"Main:in"} << "signInUserAction" << "ops" << "";
    // A signed-in account wins over one still connecting, wherever it stands in the list, and the
    // busy status stays hidden. With two accounts the caption is added in brackets, to tell which
    // one is meant.
    QTest::newRow("two, the second signed in")
        << QStringList{"Main:connecting", "Backup:in"} << "signInUserAction" << "ops [Backup]" << "";
}

void TstMainWindowMenus::signInWidget()
{
    QFETCH(QStringList, accounts);
    QFETCH(QString, shown);
    QFETCH(QString, userText);
    QFETCH(QString, status);

    MainWindow window;
    // Accounts already in the context would change the texts, which depend on how many there are,
    // so the row starts from none.
    GlobalViewer::ServerConnectContext->clearServers();
    for (const QString& entry : accounts) {
        TSyncServerConnect* account = addAccount(entry.section(':', 0, 0), entry.section(':', 0, 0));
        // "Main:connecting" splits into "Main", used as both id and caption, and "connecting". A
        // running connection without authorization means signing in; both flags together mean
        // signed in; neither means signed out.
        const QString state = entry.section(':', 1);
        account->login = QStringLiteral("ops");
        account->connectionRunning = state == "connecting" || state == "in";
        account->authorized = state == "in";
    }
    // The fields were set directly, without any sign-in taking place, so the window has to be told
    // to read them again.
    window.updateSignInInfo();
    // A child widget reports itself visible only while its window is shown, so the label and busy
    // bar checks below need the window on screen.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto act = [&](const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); };
    auto* toolBar = window.findChild<QToolBar*>(QStringLiteral("mainToolBar"));
    QVERIFY(toolBar);
    auto* button = window.findChild<QToolButton*>(QStringLiteral("signInUserButton"));
    QVERIFY(button);
    // A widget placed in a toolbar is wrapped in an action, and showing or hiding it goes through
    // that action. It has no name to look up, so it is found by asking which action carries the
    // button.
    QAction* userAction = nullptr;
    for (QAction* a : toolBar->actions()) {
        if (toolBar->widgetForAction(a) == button)
            userAction = a;
    }
    QVERIFY(userAction);
    const QList<std::pair<QString, QAction*>> entries{
        {"actSrvSignIn", act("actSrvSignIn")}, {"actSrvSignInProcess", act("actSrvSignInProcess")},
        {"signInUserAction", userAction}};
    // Exactly one of the three entries may be visible in any row. The name is passed to the check
    // so that a failure says which one was wrong.
    for (const auto& [name, action] : entries)
        QVERIFY2(action->isVisible() == (name == shown), qPrintable(name));
    QCOMPARE(button->text(), userText);
    QCOMPARE(button->menu()->actions(), QList<QAction*>{act("actSrvSignOut")});
    // The sign-in entries stand right of the modes.
    QVERIFY(toolBar->actions().indexOf(act("actSrvSignIn")) >
            toolBar->actions().indexOf(act("actCheckModeTextMessage")));

    auto* label = window.findChild<QLabel*>(QStringLiteral("statusLabel"));
    auto* busy = window.findChild<QProgressBar*>(QStringLiteral("busyBar"));
    QVERIFY(label && busy);
    QCOMPARE(label->isVisible(), !status.isEmpty());
    QCOMPARE(busy->isVisible(), !status.isEmpty());
    if (!status.isEmpty())
        QCOMPARE(label->text(), status);

    // The state as a person sees it, in both themes.
    if (xvmtest::grabsWanted()) {
        TAppTheme::init(TAppTheme::Light);
        window.resize(1000, 420);
        // The row name becomes part of the file name: "one, signed out" turns into
        // "one-signed-out", giving "signin-one-signed-out-light" and the same with "dark".
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(',')).replace(' ', '-');
        for (TAppTheme::TMode theme : {TAppTheme::Light, TAppTheme::Dark}) {
            TAppTheme::instance()->setMode(theme);
            QCoreApplication::processEvents();
            xvmtest::grabForViewing(window, QStringLiteral("signin-%1-%2")
                                                .arg(tag, theme == TAppTheme::Light ? QStringLiteral("light")
                                                                                    : QStringLiteral("dark")));
        }
        // The theme is shared by the whole application, so it is put back for the rows and tests
        // that follow.
        TAppTheme::instance()->setMode(TAppTheme::Light);
        QCoreApplication::processEvents();
    }
    GlobalViewer::ServerConnectContext->clearServers();
}

void TstMainWindowMenus::statusAreaClickStopsReconnecting()
{
    MainWindow window;
    GlobalViewer::ServerConnectContext->clearServers();
    TSyncServerConnect* account = addAccount("A", "Main");
    // Running but not authorized is the signing-in state, in which the status area is on show and
    // can be clicked.
    account->connectionRunning = true;
    window.updateSignInInfo();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The stop flag is cleared and checked first, so that finding it set afterwards can be put
    // down to the click.
    GlobalViewer::ServerConnectContext->clearReconnectStop();
    QVERIFY(!GlobalViewer::ServerConnectContext->reconnectStopped());
    QTest::mouseClick(window.statusArea(), Qt::LeftButton);
    QVERIFY(GlobalViewer::ServerConnectContext->reconnectStopped());
    QCOMPARE(GlobalViewer::ServerConnectContext->retryCount(), 0);
    GlobalViewer::ServerConnectContext->clearServers();
}

// A sign-in that starts, is accepted or ends puts the accounts (with a
// certificate the acceptance pinned) and the remembered sign-in into the
// options for their next write.
void TstMainWindowMenus::signInChangeReachesOptions()
{
    MainWindow window;
    TSyncServerConnectContextOfViewer* servers = GlobalViewer::ServerConnectContext;
    servers->clearServers();
    TSyncServerConnect* account = addAccount("A", "Main");
    account->certificate = QByteArrayLiteral("pinned");
    servers->logon_user_name = QStringLiteral("ops");
    // The hook is installed by the window. Calling it directly stands in for a sign-in, so the
    // test needs no server.
    QVERIFY(servers->signInChangedHook);
    servers->signInChangedHook();

    // A second, empty context is filled from the options. The values compared below have therefore
    // gone through the stored record and are not simply read back from the live context.
    TSyncServerConnectContextOfViewer stored;
    QVERIFY(GlobalViewer::Opt->readKeptRecord(stored));
    QCOMPARE(stored.logon_user_name, QStringLiteral("ops"));
    TSyncServerConnect* kept = stored.getServerConnectById(QStringLiteral("A"));
    QVERIFY(kept);
    QCOMPARE(kept->certificate, QByteArrayLiteral("pinned"));
    servers->clearServers();
}

void TstMainWindowMenus::deleteAsksFirst()
{
    TWindow w;
    QList<TConnection*> connections;
    QList<TGroup*> groups;
    // Nothing to delete: no question. A book's root or the up row: nothing to
    // delete either.
    w.window->doDeleteItems(connections, groups);
    // Both records are sorted out before the question is asked, so a selection made up of nothing
    // else ends silently rather than asking about something that cannot be deleted.
    groups = {w.manager->getRootByAddressBookId("office"), &w.manager->upMarkerGroup()};
    w.window->doDeleteItems(connections, groups);
    QVERIFY(fSeam->asked().isEmpty());
    QVERIFY(w.listed(w.top));

    // Anything but Yes deletes nothing.
    connections = {w.top};
    groups = {w.servers};
    // The answer has to be queued before the call, because doDeleteItems asks and acts on the
    // reply before it returns.
    fSeam->answerNext(QMessageBox::No);
    w.window->doDeleteItems(connections, groups);
    QCOMPARE(fSeam->asked().size(), 1);
    QCOMPARE(fSeam->asked()[0].title, QStringLiteral("Confirm delete"));
    QCOMPARE(fSeam->asked()[0].text, QStringLiteral("Are you sure you want to delete selected item(s)?"));
    QVERIFY(w.listed(w.top));

    // Yes: a connection, and a folder with what lies below it (db1 also
    // named on its own); the trees follow and the book is written.
    const QString file = fDir->filePath("office.xml");
    // Pointing the book at a file in the temporary folder makes its write observable there.
    w.manager->getAddressBookById("office")->file_name = file;
    // The groups list still holds Servers from the refused round. As db1 lies in Linux below
    // Servers, it is reached twice, once by name and once through the folder, and must still be
    // deleted only once.
    connections = {w.top, w.db1};
    fSeam->answerNext(QMessageBox::Yes);
    w.window->doDeleteItems(connections, groups);
    QVERIFY(!w.listed(w.top));
    QVERIFY(!w.listed(w.db1));
    QVERIFY(!w.listed(w.servers));
    QVERIFY(!w.listed(w.linuxFolder));
    QVERIFY(w.listed(w.two));
    QCOMPARE(xvmtest::captions(w.c().getConnections()), QStringList{"pc-two"});
    QVERIFY(!w.groupRow(w.servers).isValid());
    // Only pc-two is left of the three connections in Office. The check is repeated for a while
    // because the file need not be written by the time the deletion returns.
    QTRY_COMPARE(xvmtest::bookFileConnections(file, "office"), 1);
    QCOMPARE(fSeam->asked().size(), 2); // no further box
}

void TstMainWindowMenus::deleteRefusesReadOnly_data()
{
    // Records are named by caption, since the window that holds them is built later, inside the
    // test.
    QTest::addColumn<QStringList>("connections");
    QTest::addColumn<QStringList>("folders");

    QTest::newRow("read-only connection among writable ones") << QStringList{"till", "safe"} << QStringList{};
    // The chain is Vault, Inner, safe. Neither till nor Vault itself is read-only, so the refusal
    // comes from the connection two levels down.
    QTest::newRow("folder with read-only content further down") << QStringList{"till"} << QStringList{"Vault"};
    QTest::newRow("read-only folder") << QStringList{} << QStringList{"Shop"};
}

void TstMainWindowMenus::deleteRefusesReadOnly()
{
    QFETCH(QStringList, connections);
    QFETCH(QStringList, folders);
    TWindow w;
    // True for the third row alone, whose folder list is exactly "Shop"; in the other rows Shop
    // stays writable.
    w.shop->fReadOnly = folders == QStringList{"Shop"};
    QList<TConnection*> connectionList;
    for (TConnection* c : w.manager->allConnections()) {
        if (connections.contains(c->Caption))
            connectionList.append(c);
    }
    QList<TGroup*> groupList;
    for (TGroup* g : w.manager->allGroups()) {
        if (folders.contains(g->caption))
            groupList.append(g);
    }
    // The snapshot covers every record, not just the protected ones. Comparing it afterwards shows
    // that a refusal is all or nothing: till is writable, yet it stays because safe was chosen
    // along with it.
    const QStringList before = xvmtest::placement(*w.manager);
    fSeam->answerNext(QMessageBox::Yes);
    w.window->doDeleteItems(connectionList, groupList);
    QCOMPARE(xvmtest::placement(*w.manager), before);
    // The confirmation comes first and is answered with Yes; the refusal follows as a second box,
    // which is a plain message.
    QCOMPARE(fSeam->asked().size(), 2);
    QCOMPARE(fSeam->asked()[1].kind, UiSeam::TQuestion::Message);
    QCOMPARE(fSeam->asked()[1].title, QStringLiteral("Address book error."));
    QCOMPARE(fSeam->asked()[1].text, QStringLiteral("Cannot perform action. Access denied."));
    QVERIFY(takePosted(*w.account).isEmpty());
}

void TstMainWindowMenus::deleteTellsSynchronisedBooks()
{
    TWindow w;
    // Discards anything queued while the books were being built, so the counts below belong to the
    // deletion alone.
    takePosted(*w.account);
    // Two connections and a folder of a connected synchronised book, and a
    // connection of a local book: one message per kind to the book's server.
    QList<TConnection*> connections{w.till, w.till2, w.top};
    // A second folder is needed to show that several folders share one message instead of causing
    // one each.
    TGroup* empty = TTreeBuilder(*w.manager).group("remote", nullptr, "Empty");
    QList<TGroup*> groups{empty, w.shop};
    fSeam->answerNext(QMessageBox::Yes);
    w.window->doDeleteItems(connections, groups);
    QVERIFY(!w.listed(w.shop));
    QVERIFY(!w.listed(w.top));
    const QStringList posted = takePosted(*w.account);
    QCOMPARE(posted.size(), 2);
    QVERIFY(posted[0].startsWith(QString::number(TConnectionManager::MsgDeleteConnections) + ":remote:"));
    // The third part of the text is the id list, which gives two ids when split at the commas:
    // till and till2. They are not reported twice although their folder Shop goes as well, and
    // pc-top is absent because its book is local.
    QCOMPARE(posted[0].section(':', 2).split(',').size(), 2);
    QVERIFY(posted[1].startsWith(QString::number(TConnectionManager::MsgDeleteGroups) + ":remote:"));
    QCOMPARE(posted[1].section(':', 2).split(',').size(), 2);
    QCOMPARE(fSeam->asked().size(), 1);

    // Its server offline: deleted here all the same, and said so.
    w.account->authorized = false;
    connections = {w.safe};
    // Made writable, so that the box expected below can only be about the server and not about
    // access.
    w.safe->fReadOnly = false;
    groups = {};
    fSeam->answerNext(QMessageBox::Yes);
    w.window->doDeleteItems(connections, groups);
    QVERIFY(!w.listed(w.safe));
    QVERIFY(takePosted(*w.account).isEmpty());
    // One box from the first deletion, then the question and the notice of the second, which makes
    // three.
    QCOMPARE(fSeam->asked().size(), 3);
    QCOMPARE(fSeam->asked()[2].title, QStringLiteral("Address book error."));
    QCOMPARE(fSeam->asked()[2].text, QStringLiteral("The sync server is inaccessible, offline or access denied."));
}

void TstMainWindowMenus::deleteAndRenameFollowTheFocus()
{
    TWindow w;
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    // Qt reports a focus widget only for the active window, so the window is activated before any
    // focus is set.
    QApplication::setActiveWindow(w.window.get());

    // The groups tree has the focus: its selection goes, not the items
    // tree's.
    w.groupsTree()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.groupsTree()));
    // Both trees get a selection, and pc-top and Desks are different records, so what disappears
    // shows which tree the action looked at.
    w.selectItems({w.top});
    w.selectGroups({w.desks});
    fSeam->answerNext(QMessageBox::Yes);
    w.act("actDeleteItem")->trigger();
    QVERIFY(!w.listed(w.desks));
    QVERIFY(w.listed(w.top));

    // The items tree has it: the items tree's selection goes.
    w.items()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.items()));
    // (The groups tree's first row became current with its focus.)
    w.c().gotoGroup(w.manager->getRootByAddressBookId("office")->fRuntimeId);
    w.selectItems({w.top});
    fSeam->answerNext(QMessageBox::Yes);
    w.act("actDeleteItem")->trigger();
    QVERIFY(!w.listed(w.top));

    // Rename opens the editor where the focus is.
    w.items()->setCurrentIndex(w.itemRow(w.two));
    w.act("actRenameItem")->trigger();
    QVERIFY(w.items()->findChild<QLineEdit*>());
}

void TstMainWindowMenus::deleteAndRenameNeedASelection()
{
    TWindow w;
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    QApplication::setActiveWindow(w.window.get());
    // The same two actions serve both trees, so their enabled state has to be worked out again
    // whenever the focus or either selection changes. The steps below go through those changes one
    // by one.
    QAction* del = w.act("actDeleteItem");
    QAction* rename = w.act("actRenameItem");
    w.items()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.items()));

    // A current row that is not selected (Control+click took it out):
    // nothing to act on, and Rename edits nothing.
    w.items()->setCurrentIndex(w.itemRow(w.two));
    QVERIFY(del->isEnabled() && rename->isEnabled());
    w.items()->selectionModel()->select(w.itemRow(w.two), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    QCOMPARE(w.items()->currentIndex(), w.itemRow(w.two));
    QVERIFY(!del->isEnabled());
    QVERIFY(!rename->isEnabled());
    // Called on the controller because triggering a disabled action does nothing, which would
    // leave the controller's own check untested.
    w.c().editSelectedItem();
    QVERIFY(!w.items()->findChild<QLineEdit*>());

    // Another row selected: Rename edits that row, not the current one.
    w.items()->selectionModel()->select(w.itemRow(w.top), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(del->isEnabled() && rename->isEnabled());
    rename->trigger();
    QLineEdit* editor = w.items()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("pc-top"));
    w.items()->closePersistentEditor(w.itemRow(w.top));
    // An open editor takes the focus from its tree, so it is closed and the focus given back
    // before the next step.
    w.items()->setFocus();

    // The groups tree: a book's root is neither deleted nor renamed there;
    // a folder is.
    w.selectItems({});
    w.groupsTree()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.groupsTree()));
    w.selectGroups({w.manager->getRootByAddressBookId("office")});
    QVERIFY(!del->isEnabled());
    QVERIFY(!rename->isEnabled());
    w.selectGroups({w.desks});
    QVERIFY(del->isEnabled() && rename->isEnabled());
    // Back in the items tree, whose selection is empty.
    w.items()->setFocus();
    QTRY_VERIFY(!del->isEnabled());
    QVERIFY(!rename->isEnabled());
    // Another folder's rows replace the items tree's, selection and all.
    w.c().gotoGroup(w.manager->getRootByAddressBookId("office")->fRuntimeId);
    // A selection is made first so that leaving the folder has something to clear. The actions
    // must then go disabled although the focus has not moved.
    w.selectItems({w.two});
    QVERIFY(del->isEnabled());
    w.c().gotoGroup(w.desks->fRuntimeId);
    QVERIFY(!w.items()->selectionModel()->hasSelection());
    QVERIFY(!del->isEnabled());
    QVERIFY(fSeam->asked().isEmpty());
}

void TstMainWindowMenus::refusedRenameLeavesNoWarning()
{
    TWindow w;
    w.top->fReadOnly = true;
    w.items()->setCurrentIndex(w.itemRow(w.top));
    // Capturing starts just before the attempt, so messages from building the window do not count.
    // Qt's item views print a warning when asked to edit an index that refuses it, so the refusal
    // has to happen before the view is asked.
    xvmtest::WarningCapture qtMessages;
    w.c().editSelectedItem();
    QVERIFY(!w.items()->findChild<QLineEdit*>());
    QCOMPARE(fSeam->asked().size(), 1);
    QCOMPARE(fSeam->asked()[0].text, QStringLiteral("Access denied."));
    QVERIFY2(qtMessages.warnings.isEmpty(), qPrintable(qtMessages.warnings.join('\n')));
}

void TstMainWindowMenus::damagedBookInGroupsTree()
{
    const QString bookFile = fDir->filePath(QStringLiteral("address_books/branches.xml"));
    // The text breaks off inside the Caption element, so it is not well-formed XML and the book
    // cannot be read. This file and the options naming it are written before the window is
    // constructed, since both are read at that point.
    QVERIFY(xvmtest::writeFileBytes(bookFile, "<address_book><connections><connection><Caption>Half"));
    QVERIFY(xvmtest::writeFileBytes(fDir->filePath(TOpts::OptionsFileName),
                                    "<options><address_book_list><books><address_book>"
                                    "<id>branches</id><active>true</active><caption>Branches</caption>"
                                    "<file_name>" + bookFile.toUtf8() + "</file_name>"
                                    "</address_book></books></address_book_list></options>"));
    // The question at start: answered by replacing the book.
    fSeam->answerNext([](const UiSeam::TQuestion& q) {
        // The answer is a function here because the question is a whole dialog: it presses the
        // dialog's own replace button and hands back an empty answer. It is queued early, as the
        // dialog appears without any further step by the test once the window is shown.
        q.dialog->findChild<QPushButton*>(QStringLiteral("btnReplace"))->click();
        return UiSeam::TAnswer{};
    });
    MainWindow window;
    TAddressBookUiController& c = *window.controller();
    // Between construction and show the question has not been asked yet, so this is the moment to
    // see how the damaged book looks in the tree.
    const QModelIndex root =
        TAddressBookUiController::getModelIndexByData(c.groupsProxy(),
                                                      GlobalViewer::ConnectionManager->getRootByAddressBookId("branches"));
    QVERIFY(root.isValid());
    QCOMPARE(root.data().toString(), QStringLiteral("Branches"));
    QVERIFY(root.data(Qt::ToolTipRole).toString().contains(QStringLiteral("damaged")));
    QVERIFY(root.data(Qt::ToolTipRole).toString().contains(QDir::toNativeSeparators(bookFile)));
    // Icons have no equality operator. Copies of one icon share a cache key, so equal keys mean
    // the row uses that very icon.
    QCOMPARE(root.data(Qt::DecorationRole).value<QIcon>().cacheKey(),
             c.treeIcon(TAddressBookUiController::DamagedBookIcon).cacheKey());

    window.show();
    QTRY_COMPARE(fSeam->asked().size(), 1);
    QCOMPARE(fSeam->asked()[0].title, QStringLiteral("Damaged address book"));
    QVERIFY(GlobalViewer::ConnectionManager->failedBookIds().isEmpty());
    // Replaced: the root row is an ordinary book's again.
    const QModelIndex replaced =
        TAddressBookUiController::getModelIndexByData(c.groupsProxy(),
                                                      GlobalViewer::ConnectionManager->getRootByAddressBookId("branches"));
    QVERIFY(replaced.data(Qt::ToolTipRole).toString().isEmpty());
    QCOMPARE(replaced.data(Qt::DecorationRole).value<QIcon>().cacheKey(),
             c.treeIcon(TAddressBookUiController::LocalBookIcon).cacheKey());
}

void TstMainWindowMenus::screenshots()
{
    // Saved only with XVM_TEST_GRAB_DIR (under Xvfb with the xcb platform
    // the menus are real windows).
    if (!xvmtest::grabsWanted())
        QSKIP("XVM_TEST_GRAB_DIR is not set");
    TWindow w;
    for (int i = 0; i < 6; ++i)
        TTreeBuilder(*w.manager).connection("office", nullptr, QStringLiteral("Workstation %1").arg(i + 1));
    // The six connections went into the manager behind the controller's back, so the items tree is
    // brought up to date before the picture.
    w.c().syncItemsTree();
    w.window->resize(1100, 650);
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    w.groupsTree()->expandAll();
    w.selectGroups({w.desks});
    w.selectItems({w.top});
    const auto grabScreen = [&](const QString& name) {
        QTest::qWait(300); // the menu's fade
        xvmtest::grabScreenForViewing(name);
    };
    QTreeView* items = w.items();
    // The rectangle is in viewport coordinates, so it is mapped to the screen through the viewport
    // and not through the view, whose origin differs by the header.
    const QRect row = items->visualRect(w.itemRow(w.top));
    QMenu* menu = w.window->itemsContextMenu();
    // Opened with popup, which returns at once; exec would block until the menu closed and no
    // picture could be taken.
    menu->popup(items->viewport()->mapToGlobal(row.center()));
    QTRY_VERIFY(menu->isVisible());
    grabScreen(QStringLiteral("mainwindow-connection-menu"));
    menu->hide();
    emit items->header()->customContextMenuRequested(QPoint(200, 5));
    QTRY_VERIFY(w.window->headerMenu()->isVisible());
    grabScreen(QStringLiteral("mainwindow-header-menu"));
    w.window->headerMenu()->hide();
}

// The macro's main function calls initMain before it creates the application, and then runs the
// private slots. The moc include is needed because a Q_OBJECT class is defined in this source
// file.
QTEST_MAIN(TstMainWindowMenus)
#include "tst_mainwindowmenus.moc"
