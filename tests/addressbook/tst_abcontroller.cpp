// The address-book controller with its two trees: books and folders in the
// groups tree with their icons, navigation into folders and up, refills that
// keep selection and expansion, renames refused where they must be, the
// trees following the connection manager's changes row by row, the rows
// following connectionViewUpdated, and the main actions on the selection.

#include "abfixture.h"

#include "options/opts.h"
#include "seamfixture.h"
#include "tempconfigdir.h"
#include "testdata.h"
#include "widgetgrab.h"

#include "addressbook/abfragment.h"
#include "core/uiseam.h"
#include "session/viewerauththread.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

using namespace ConnectionColumns;
using xvmtest::TAbFixture;

namespace {

// A book "Office" with nested folders and connections:
//   Office: Servers (Linux (db1), Windows), Desks, pc-top
//   Remote (synchronised): Shop (till)
struct TOfficeBooks
{
    explicit TOfficeBooks(TAbFixture& f, bool syncedOnline = true) : server(f.manager)
    {
        f.build.book("office", "Office");
        servers = f.build.group("office", nullptr, "Servers");
        linuxFolder = f.build.group("office", servers, "Linux");
        windowsFolder = f.build.group("office", servers, "Windows");
        desks = f.build.group("office", nullptr, "Desks");
        db1 = f.build.connection("office", linuxFolder, "db1");
        top = f.build.connection("office", nullptr, "pc-top");
        remote = f.build.book("remote", "Remote", true, "ACC");
        shop = f.build.group("remote", nullptr, "Shop");
        till = f.build.connection("remote", shop, "till");
        account = server.addAccount("ACC", {"remote"});
        account->authorized = syncedOnline;
    }

    xvmtest::TFakeServerContext server;
    TSyncServerConnect* account = nullptr;
    TAddressBook* remote = nullptr;
    TGroup* servers = nullptr;
    TGroup* linuxFolder = nullptr;
    TGroup* windowsFolder = nullptr;
    TGroup* desks = nullptr;
    TGroup* shop = nullptr;
    TConnection* db1 = nullptr;
    TConnection* top = nullptr;
    TConnection* till = nullptr;
};

qint64 iconKey(const QModelIndex& index)
{
    return index.data(Qt::DecorationRole).value<QIcon>().cacheKey();
}

qint64 libraryKey(TIconLib::IconName name)
{
    return GlobalViewer::IconLib->getIcon(name).cacheKey();
}

void selectRows(QTreeView& tree, const QList<QModelIndex>& rows)
{
    tree.selectionModel()->clearSelection();
    for (const QModelIndex& index : rows)
        tree.selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class TstAbController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void groupsTreeShowsBooksAndFolders();
    void syncedBookIconFollowsItsServer();
    void navigation();
    void groupsTreeCurrentRowNavigates();
    void startsWhereItEnded();
    void refillKeepsSelectionAndExpansion();
    void renameRefusals_data();
    void renameRefusals();
    void renameCommitted();
    void treesFollowTheManager_data();
    void treesFollowTheManager();
    void rowsFollowConnectionViewUpdated();
    void selectionAndFragments();
    void mainActions();
    void deeplyNestedFolders();

private:
    std::unique_ptr<xvmtest::SeamFixture> fSeam;
};

void TstAbController::init()
{
    fSeam = std::make_unique<xvmtest::SeamFixture>();
}

void TstAbController::cleanup()
{
    fSeam.reset();
}

void TstAbController::groupsTreeShowsBooksAndFolders()
{
    TAbFixture f;
    TOfficeBooks books(f);
    // A root whose book is no longer listed is not shown.
    f.build.book("gone", "Gone");
    delete f.manager.addressBookList().fBooks.takeLast();
    TAddressBookUiController& c = f.start();

    QCOMPARE(f.groupRows(), (QStringList{"Office", "  Desks", "  Servers", "    Linux", "    Windows", "Remote",
                                         "  Shop"}));
    // The first book is current: its top level, no up row.
    QCOMPARE(c.currentAddressBookId(), QStringLiteral("office"));
    QCOMPARE(f.itemRows(), (QStringList{"Desks", "Servers", "pc-top"}));
    QCOMPARE(iconKey(f.groupIndex(f.manager.getRootByAddressBookId("office"))),
             c.treeIcon(TAddressBookUiController::LocalBookIcon).cacheKey());
    QCOMPARE(iconKey(f.groupIndex(f.manager.getRootByAddressBookId("remote"))),
             c.treeIcon(TAddressBookUiController::SyncedBookIcon).cacheKey());
    QCOMPARE(iconKey(f.groupIndex(books.servers)), libraryKey(TIconLib::IconFolder));
    QCOMPARE(iconKey(f.itemIndex(books.desks)), libraryKey(TIconLib::IconFolder));
    // Roots are never edited; a folder of the groups tree may be.
    QVERIFY(!(f.groupIndex(f.manager.getRootByAddressBookId("office")).flags() & Qt::ItemIsEditable));
    // Captions show a fraction slash in place of "/" and keep theirs.
    books.desks->caption = "Desks/1st floor";
    c.syncGroupsTree();
    QCOMPARE(f.groupIndex(books.desks).data().toString(), QStringLiteral("Desks\u20441st floor"));
    QCOMPARE(f.groupIndex(books.desks).data(Qt::EditRole).toString(), QStringLiteral("Desks/1st floor"));
}

void TstAbController::syncedBookIconFollowsItsServer()
{
    fSeam->setPause(UiSeam::TPause::AddressBookIcons, 20);
    TAbFixture f;
    TOfficeBooks books(f);
    TAddressBookUiController& c = f.start();
    const QModelIndex remote = f.groupIndex(f.manager.getRootByAddressBookId("remote"));
    const QModelIndex office = f.groupIndex(f.manager.getRootByAddressBookId("office"));
    QCOMPARE(iconKey(remote), c.treeIcon(TAddressBookUiController::SyncedBookIcon).cacheKey());
    QSignalSpy inserted(&c.groupsModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&c.groupsModel(), &QAbstractItemModel::rowsRemoved);

    // The groups tree as the person sees it (XVM_TEST_GRAB_DIR), with the
    // folder open that is current.
    f.groups.expandAll();
    f.groups.setCurrentIndex(f.groupIndex(books.linuxFolder));
    f.groups.resize(260, 200);
    xvmtest::grabForViewing(f.groups, "groups-tree-online");

    books.account->authorized = false;
    QTRY_COMPARE(iconKey(remote), c.treeIcon(TAddressBookUiController::OfflineBookIcon).cacheKey());
    QCOMPARE(iconKey(office), c.treeIcon(TAddressBookUiController::LocalBookIcon).cacheKey());
    QVERIFY(inserted.isEmpty() && removed.isEmpty());
    xvmtest::grabForViewing(f.groups, "groups-tree-offline");
}

void TstAbController::navigation()
{
    TAbFixture f;
    TOfficeBooks books(f);
    TAddressBookUiController& c = f.start();
    const auto activate = [&](void* record) {
        selectRows(f.items, {f.itemIndex(record)});
        f.actions->doMainAction(TMainAction::None);
    };

    // Into a folder: the up row first, its folders, its connections.
    activate(books.servers);
    QCOMPARE(c.currentGroupId(), books.servers->fRuntimeId);
    QCOMPARE(f.itemRows(), (QStringList{"", "Linux", "Windows"}));
    QCOMPARE(iconKey(f.controller->itemsProxy().index(0, 0)), libraryKey(TIconLib::IconArrowUp));
    QVERIFY(!(f.controller->itemsProxy().index(0, 0).flags() & Qt::ItemIsEditable));
    // It is selected in the groups tree, and the groups tree's current row
    // stays where it was.
    QCOMPARE(c.getSelectedGroupGroups(), QList<TGroup*>{books.servers});
    QVERIFY(!f.groups.currentIndex().isValid());
    QVERIFY(f.groups.isExpanded(f.groupIndex(books.servers)));

    activate(books.linuxFolder);
    QCOMPARE(f.itemRows(), (QStringList{"", "db1"}));
    // Up twice: the parent folder, then the book's root (no up row there).
    selectRows(f.items, {c.itemsProxy().index(0, 0)});
    f.actions->doMainAction(TMainAction::None);
    QCOMPARE(c.currentGroupId(), books.servers->fRuntimeId);
    selectRows(f.items, {c.itemsProxy().index(0, 0)});
    f.actions->doMainAction(TMainAction::None);
    QCOMPARE(c.currentGroupId(), QStringLiteral("office"));
    QCOMPARE(f.itemRows(), (QStringList{"Desks", "Servers", "pc-top"}));

    // A folder among selected connections decides: it opens, nothing starts.
    books.top->fLoggedOn = true;
    int opened = 0;
    f.windows.registerMainAction(TMainAction::FullControl, {{}, [&](TConnection&) { ++opened; }});
    selectRows(f.items, {f.itemIndex(books.top), f.itemIndex(books.desks)});
    f.actions->doMainAction(TMainAction::FullControl);
    QCOMPARE(c.currentGroupId(), books.desks->fRuntimeId);
    QCOMPARE(opened, 0);

    // Unknown or empty ids change nothing.
    QVERIFY(!c.gotoGroup(QString()));
    QVERIFY(!c.gotoGroup("{no-such-group}"));
    QCOMPARE(c.currentGroupId(), books.desks->fRuntimeId);
    QVERIFY(c.gotoGroup("remote"));
    QCOMPARE(f.itemRows(), QStringList{"Shop"});
    QCOMPARE(c.currentAddressBook(), books.remote);

    // The current folder deleted: the main root is shown.
    QVERIFY(c.gotoGroup(books.linuxFolder->fRuntimeId));
    f.manager.deleteGroup(books.servers->fRuntimeId);
    QVERIFY(!c.currentGroup());
    QCOMPARE(f.itemRows(), (QStringList{"Desks", "pc-top"}));
    QCOMPARE(f.groupRows(), (QStringList{"Office", "  Desks", "Remote", "  Shop"}));
}

void TstAbController::groupsTreeCurrentRowNavigates()
{
    TAbFixture f;
    TOfficeBooks books(f);
    TAddressBookUiController& c = f.start();
    const qint64 opened = c.treeIcon(TAddressBookUiController::OpenedFolderIcon).cacheKey();
    f.groups.setCurrentIndex(f.groupIndex(books.servers));
    QCOMPARE(c.currentGroupId(), books.servers->fRuntimeId);
    QCOMPARE(iconKey(f.groupIndex(books.servers)), opened);
    f.groups.setCurrentIndex(f.groupIndex(books.desks));
    QCOMPARE(c.currentGroupId(), books.desks->fRuntimeId);
    QCOMPARE(iconKey(f.groupIndex(books.desks)), opened);
    QCOMPARE(iconKey(f.groupIndex(books.servers)), libraryKey(TIconLib::IconFolder));
    // A root row opens its book.
    f.groups.setCurrentIndex(f.groupIndex(f.manager.getRootByAddressBookId("remote")));
    QCOMPARE(c.currentGroupId(), QStringLiteral("remote"));
    QCOMPARE(f.itemRows(), QStringList{"Shop"});
}

void TstAbController::startsWhereItEnded()
{
    xvmtest::TempConfigDir dir;
    TOpts opts(dir.filePath("config.xml"));
    GlobalViewer::Opt = &opts;
    QString linuxId;
    {
        TAbFixture f;
        TOfficeBooks books(f);
        books.linuxFolder->fXmlId = "stored-linux";
        f.start().gotoGroup(books.linuxFolder->fRuntimeId);
    }
    QCOMPARE(opts.last_xml_group_id, QStringLiteral("stored-linux"));
    QCOMPARE(opts.last_address_book_id, QStringLiteral("office"));
    QVERIFY(opts.fSavePending);
    {
        // The same folder, loaded again with another run-time id.
        TAbFixture f;
        TOfficeBooks books(f);
        books.linuxFolder->fXmlId = "stored-linux";
        TAddressBookUiController& c = f.start();
        QCOMPARE(c.currentGroupId(), books.linuxFolder->fRuntimeId);
        QCOMPARE(f.itemRows(), (QStringList{"", "db1"}));
        // A book root as the current folder is stored by its book alone.
        QVERIFY(c.gotoGroup("remote"));
    }
    QCOMPARE(opts.last_xml_group_id, QString());
    QCOMPARE(opts.last_address_book_id, QStringLiteral("remote"));
    {
        TAbFixture f;
        TOfficeBooks books(f);
        QCOMPARE(f.start().currentGroupId(), QStringLiteral("remote"));
    }
    GlobalViewer::Opt = nullptr;
}

void TstAbController::refillKeepsSelectionAndExpansion()
{
    TAbFixture f;
    TOfficeBooks books(f);
    TConnection* second = f.build.connection("office", nullptr, "pc-second");
    TAddressBookUiController& c = f.start();
    f.groups.expand(f.groupIndex(books.servers));
    f.groups.setCurrentIndex(f.groupIndex(f.manager.getRootByAddressBookId("office")));
    selectRows(f.items, {f.itemIndex(books.top), f.itemIndex(second)});
    f.items.selectionModel()->setCurrentIndex(f.itemIndex(second), QItemSelectionModel::NoUpdate);
    QStandardItem* topRow = f.itemItem(books.top);
    QSignalSpy itemsRemoved(&c.itemsModel(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy groupsRemoved(&c.groupsModel(), &QAbstractItemModel::rowsRemoved);

    books.top->Caption = "pc-top renamed";
    c.syncGroupsTree();
    c.syncItemsTree();
    QVERIFY(itemsRemoved.isEmpty() && groupsRemoved.isEmpty());
    QCOMPARE(f.itemItem(books.top), topRow);
    QCOMPARE(topRow->text(), QStringLiteral("pc-top renamed"));
    QVERIFY(f.groups.isExpanded(f.groupIndex(books.servers)));
    QCOMPARE(f.groups.currentIndex(), f.groupIndex(f.manager.getRootByAddressBookId("office")));
    QCOMPARE(c.getSelectedConnections().size(), 2);
    QCOMPARE(f.items.currentIndex(), f.itemIndex(second));
}

void TstAbController::renameRefusals_data()
{
    QTest::addColumn<QString>("tree");   // items, groups
    QTest::addColumn<QString>("row");    // connection, folder, up, root
    QTest::addColumn<QString>("book");   // local, online, offline
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("box");

    const QString offline = "Cannot perform action. The sync server is inaccessible or offline.";
    const QString denied = "Access denied.";
    QTest::newRow("connection, local") << "items" << "connection" << "local" << false << 0 << true << "";
    QTest::newRow("connection, local, read-only")
        << "items" << "connection" << "local" << true << 0 << false << denied;
    QTest::newRow("connection, other column") << "items" << "connection" << "local" << false << 1 << false << "";
    QTest::newRow("connection, synced online") << "items" << "connection" << "online" << false << 0 << true << "";
    QTest::newRow("connection, synced offline")
        << "items" << "connection" << "offline" << false << 0 << false << offline;
    QTest::newRow("connection, synced, read-only")
        << "items" << "connection" << "online" << true << 0 << false << denied;
    QTest::newRow("folder in the items tree") << "items" << "folder" << "local" << false << 0 << true << "";
    QTest::newRow("folder in the items tree, read-only")
        << "items" << "folder" << "local" << true << 0 << false << denied;
    QTest::newRow("up row") << "items" << "up" << "local" << false << 0 << false << "";
    QTest::newRow("folder, local") << "groups" << "folder" << "local" << false << 0 << true << "";
    QTest::newRow("folder, local, read-only flag not consulted")
        << "groups" << "folder" << "local" << true << 0 << true << "";
    QTest::newRow("folder, synced online") << "groups" << "folder" << "online" << false << 0 << true << "";
    QTest::newRow("folder, synced online, read-only")
        << "groups" << "folder" << "online" << true << 0 << false << denied;
    QTest::newRow("folder, synced offline")
        << "groups" << "folder" << "offline" << false << 0 << false << offline;
    QTest::newRow("book root") << "groups" << "root" << "local" << false << 0 << false << "";
}

void TstAbController::renameRefusals()
{
    QFETCH(QString, tree);
    QFETCH(QString, row);
    QFETCH(QString, book);
    QFETCH(bool, readOnly);
    QFETCH(int, column);
    QFETCH(bool, allowed);
    QFETCH(QString, box);

    TAbFixture f;
    TOfficeBooks books(f, book != "offline");
    const bool synced = book != "local";
    TGroup* folder = synced ? books.shop : books.desks;
    TConnection* connection = synced ? books.till : books.top;
    folder->fReadOnly = readOnly;
    connection->fReadOnly = readOnly;
    TAddressBookUiController& c = f.start();
    // The folder's book is current: the items tree shows its top level, or
    // for the connection of the synchronised book, the folder holding it.
    c.gotoGroup(synced ? (row == "connection" ? books.shop->fRuntimeId : QStringLiteral("remote"))
                       : QStringLiteral("office"));
    if (row == "up")
        c.gotoGroup(books.servers->fRuntimeId);

    QModelIndex index;
    if (tree == "items")
        index = row == "up" ? c.itemsProxy().index(0, 0)
                            : f.itemIndex(row == "connection" ? static_cast<void*>(connection) : folder);
    else
        index = f.groupIndex(row == "root" ? static_cast<void*>(f.manager.getRootByAddressBookId("office")) : folder);
    QVERIFY(index.isValid());
    index = index.siblingAtColumn(column);
    QMyTreeView& view = tree == "items" ? f.items : f.groups;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Through the view's own editing, as the edit key does.
    view.setCurrentIndex(index);
    view.edit(index);
    QCOMPARE(view.indexWidget(index) != nullptr || view.findChild<QLineEdit*>() != nullptr, allowed);
    const QList<xvmtest::SeamFixture::Asked> asked = fSeam->asked();
    if (box.isEmpty()) {
        QVERIFY(asked.isEmpty());
    } else {
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].kind, UiSeam::TQuestion::Message);
        QCOMPARE(asked[0].title, QStringLiteral("Address book error."));
        QCOMPARE(asked[0].text, box);
    }
}

void TstAbController::renameCommitted()
{
    TAbFixture f;
    TOfficeBooks books(f);
    TAddressBookUiController& c = f.start();
    f.items.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.items));

    // Renaming a folder in the items tree shows in the groups tree too.
    f.items.setCurrentIndex(f.itemIndex(books.desks));
    c.editSelectedItem();
    auto* editor = f.items.findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText("  Front desks ");
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor commits once the key press is through.
    QTRY_COMPARE(books.desks->caption, QStringLiteral("  Front desks "));
    QCOMPARE(f.groupIndex(books.desks).data().toString(), QStringLiteral("  Front desks "));

    // A text of blanks only is refused.
    QVERIFY(!c.itemsModel().setData(c.itemsProxy().mapToSource(f.itemIndex(books.top)), "   "));
    QCOMPARE(books.top->Caption, QStringLiteral("pc-top"));

    // A connection of a synchronised, connected book: the server hears of it.
    c.gotoGroup(books.shop->fRuntimeId);
    books.server.takeCodes("ACC");
    QVERIFY(c.itemsModel().setData(c.itemsProxy().mapToSource(f.itemIndex(books.till)), "till 2"));
    QCOMPARE(books.till->Caption, QStringLiteral("till 2"));
    QCOMPARE(books.server.takeCodes("ACC").size(), 1);

    // A folder renamed in the groups tree shows in the items tree too.
    c.gotoGroup(QStringLiteral("remote"));
    QVERIFY(c.groupsModel().setData(c.groupsProxy().mapToSource(f.groupIndex(books.shop)), "Shop 2"));
    QCOMPARE(f.itemRows(), QStringList{"Shop 2"});
    QCOMPARE(books.server.takeCodes("ACC").size(), 1);
}

void TstAbController::treesFollowTheManager_data()
{
    QTest::addColumn<QString>("edit");
    for (const char* edit : {"add connection here", "add folder here", "add folder elsewhere", "delete connection",
                             "delete folder", "delete folder holding the current one", "move connection away",
                             "move connection here", "move folder to another book", "copy folder here",
                             "reset connection", "import", "many connections", "server content", "reload"})
        QTest::newRow(edit) << QString::fromLatin1(edit);
}

void TstAbController::treesFollowTheManager()
{
    QFETCH(QString, edit);
    TAbFixture f;
    TOfficeBooks books(f);
    TConnection* here = f.build.connection("office", books.servers, "here");
    TConnection* stays = f.build.connection("office", books.servers, "stays");
    TAddressBookUiController& c = f.start();
    c.gotoGroup(books.servers->fRuntimeId);
    f.groups.expand(f.groupIndex(books.servers));
    f.groups.expand(f.groupIndex(f.manager.getRootByAddressBookId("office")));
    QStandardItem* staysRow = f.itemItem(stays);
    QStandardItem* desksRow =
        c.groupsModel().itemFromIndex(c.groupsProxy().mapToSource(f.groupIndex(books.desks)));
    QSignalSpy itemResets(&c.itemsModel(), &QAbstractItemModel::modelReset);
    QSignalSpy groupResets(&c.groupsModel(), &QAbstractItemModel::modelReset);
    // A fragment as a drop carries it: written, read back into records of
    // its own, ids aligned with the loaded ones.
    const auto fragmentOf = [&](QList<TConnection*> connections, QList<TGroup*> groups) {
        TAbFragment dragged;
        f.manager.fillFragment(connections, groups, dragged, false);
        QByteArray bytes;
        dragged.serialize(bytes);
        auto fragment = std::make_unique<TAbFragment>();
        fragment->fOwnsItems = true;
        fragment->unSerialize(bytes);
        QList<TConnection*> allConnections = f.manager.allConnections();
        QList<TGroup*> allGroups = f.manager.allGroups();
        fragment->syncIdsWithLists(allConnections, allGroups);
        return fragment;
    };

    if (edit == "add connection here") {
        f.build.connection("office", books.servers, "new pc");
    } else if (edit == "add folder here") {
        f.build.group("office", books.servers, "New folder");
    } else if (edit == "add folder elsewhere") {
        f.build.group("office", books.desks, "Second floor");
    } else if (edit == "delete connection") {
        f.manager.deleteConnection(here->fRuntimeId);
    } else if (edit == "delete folder") {
        f.manager.deleteGroup(books.windowsFolder->fRuntimeId);
    } else if (edit == "delete folder holding the current one") {
        c.gotoGroup(books.linuxFolder->fRuntimeId);
        f.manager.deleteGroup(books.servers->fRuntimeId);
    } else if (edit == "move connection away") {
        f.manager.moveObjectsEx(*fragmentOf({here}, {}), books.desks->fRuntimeId);
    } else if (edit == "move connection here") {
        f.manager.moveObjectsEx(*fragmentOf({books.top}, {}), books.servers->fRuntimeId);
    } else if (edit == "move folder to another book") {
        f.manager.moveObjectsEx(*fragmentOf({}, {books.linuxFolder}), books.shop->fRuntimeId);
    } else if (edit == "copy folder here") {
        f.manager.copyObjectsEx(*fragmentOf({}, {books.desks}), books.servers->fRuntimeId);
    } else if (edit == "reset connection") {
        here->Caption = "here, renamed";
        f.manager.resetConnectionOptions(*here);
    } else if (edit == "import") {
        xvmtest::TempConfigDir dir;
        const QString file = dir.filePath("import.xml");
        xvmtest::writeFileBytes(file, xvmtest::bookFileBytes(2, 3, "imported "));
        int connections = 0;
        int groups = 0;
        QVERIFY(f.manager.importConnectionsFromFile(file, books.servers->fRuntimeId, connections, groups));
        QCOMPARE(connections, 6);
    } else if (edit == "many connections") {
        QList<TConnection*> many;
        for (int i = 0; i < TAddressBookUiController::FollowItemLimit + 1; ++i)
            many.append(f.build.connection("office", books.desks, QStringLiteral("desk %1").arg(i)));
        f.manager.moveObjectsEx(*fragmentOf(many, {}), books.servers->fRuntimeId);
    } else if (edit == "server content") {
        TMyABEntity content;
        content.fId = "remote";
        auto* group = new TMyABGroupEntity();
        group->fId = "shop-2";
        group->caption = "Shop 2";
        group->ab_id = "remote";
        content.fGroups.append(group);
        f.manager.syncAddressBookContent(content);
    } else if (edit == "reload") {
        f.manager.clearLists();
    }

    // Both trees show what a controller made now would show.
    TAbFixture fresh;
    fresh.controller = std::make_unique<TAddressBookUiController>(f.manager, fresh.list, fresh.items, fresh.groups);
    fresh.controller->initItemsTreeHeader();
    fresh.items.sortByColumn(0, Qt::AscendingOrder);
    fresh.controller->syncGroupsTree();
    fresh.controller->gotoGroup(c.currentGroup() ? c.currentGroupId() : fresh.controller->currentGroupId());
    QCOMPARE(f.itemRows(true), fresh.itemRows(true));
    QCOMPARE(f.groupRows(), fresh.groupRows());
    fresh.controller.reset();

    // Rows the change did not touch stayed the same rows (also where a large
    // change refilled the trees in place).
    QVERIFY(itemResets.isEmpty() && groupResets.isEmpty());
    if (edit != "delete folder holding the current one" && edit != "reload") {
        QCOMPARE(f.itemItem(stays), staysRow);
        QCOMPARE(c.groupsModel().itemFromIndex(c.groupsProxy().mapToSource(f.groupIndex(books.desks))), desksRow);
        QVERIFY(f.groups.isExpanded(f.groupIndex(books.servers)));
    }
}

void TstAbController::rowsFollowConnectionViewUpdated()
{
    TAbFixture f;
    TOfficeBooks books(f);
    TAddressBookUiController& c = f.start();
    QStandardItem* row = f.itemItem(books.top);
    QSignalSpy inserted(&c.itemsModel(), &QAbstractItemModel::rowsInserted);
    const auto status = [&] { return f.itemIndex(books.top).siblingAtColumn(Status).data(Qt::EditRole).toString(); };

    // Logon state, from the GUI thread.
    books.top->fLoggedOn = true;
    f.manager.doConnectionViewUpdate(books.top->fRuntimeId);
    QCOMPARE(status(), QStringLiteral("Logged on"));
    QCOMPARE(row->icon().cacheKey(), libraryKey(TIconLib::IconOnline));

    // A keep-alive reply with system information, from a worker thread.
    {
        TMyXmlLocker locker(books.top);
        books.top->fSystemInformation.current_user_name = "OFFICE\\anna";
    }
    std::unique_ptr<QThread> worker(QThread::create([&] { f.manager.doConnectionViewUpdate(books.top->fRuntimeId); }));
    worker->start();
    QVERIFY(worker->wait(5000));
    QTRY_COMPARE(f.itemIndex(books.top).siblingAtColumn(User).data(Qt::EditRole).toString(),
                 QStringLiteral("OFFICE\\anna"));
    QCOMPARE(f.itemItem(books.top), row);
    QVERIFY(inserted.isEmpty());

    // A connection the items tree does not show, and an unknown id.
    books.db1->fLoggedOn = true;
    f.manager.doConnectionViewUpdate(books.db1->fRuntimeId);
    f.manager.doConnectionViewUpdate("{unknown}");
    QVERIFY(!f.itemIndex(books.db1).isValid());
}

void TstAbController::selectionAndFragments()
{
    TAbFixture f;
    TOfficeBooks books(f);
    TConnection* second = f.build.connection("office", nullptr, "pc-second");
    TAddressBookUiController& c = f.start();

    QList<TMyXmlBase*> objects{second, books.desks, books.db1};
    c.selectItemsObjects(objects);
    QCOMPARE(c.getSelectedConnections(), QList<TConnection*>{second});
    QCOMPARE(c.getSelectedGroups(), QList<TGroup*>{books.desks});
    QCOMPARE(f.items.currentIndex(), f.itemIndex(second));
    QVERIFY(!TAddressBookUiController::getModelIndexByData(c.itemsProxy(), books.db1).isValid());
    QCOMPARE(c.getConnections(), (QList<TConnection*>{second, books.top}));

    c.selectConnections({books.top->fRuntimeId, "{unknown}"});
    QCOMPARE(c.getSelectedConnections(), QList<TConnection*>{books.top});

    // Roots and the up row never enter a fragment; a folder brings its
    // contents; only column 0 counts.
    c.gotoGroup(books.servers->fRuntimeId);
    TAbFragment fragment;
    c.fillFragment({c.itemsProxy().index(0, 0), f.itemIndex(books.linuxFolder),
                    f.itemIndex(books.windowsFolder).siblingAtColumn(1),
                    f.groupIndex(f.manager.getRootByAddressBookId("office"))},
                   fragment);
    QCOMPARE(fragment.fGroups.size(), 1);
    QCOMPARE(fragment.fGroups[0]->caption, QStringLiteral("Linux"));
    QCOMPARE(fragment.fConnections.size(), 1);
    QCOMPARE(fragment.fConnections[0]->Caption, QStringLiteral("db1"));
}

void TstAbController::mainActions()
{
    TAbFixture f;
    f.build.book("b", "Book");
    const auto make = [&](const char* caption, bool useId, bool custom, bool loggedOn) {
        TConnection* connection = f.build.connection("b", nullptr, caption);
        connection->use_internet_id = useId;
        connection->use_custom_inet_server = custom;
        connection->fLoggedOn = loggedOn;
        return connection;
    };
    TConnection* public1 = make("a public 1", true, false, false);
    TConnection* public2 = make("b public 2", true, false, false);
    TConnection* public3 = make("c public 3", true, false, false);
    TConnection* direct = make("d direct", false, false, false);
    TConnection* own = make("e own server", true, true, false);
    TConnection* online = make("f logged on", true, false, true);
    f.start();
    QList<std::pair<QString, int>> opened;
    for (const TMainAction action : {TMainAction::FullControl, TMainAction::ViewOnly, TMainAction::FileTransfer,
                                     TMainAction::Power, TMainAction::Terminal, TMainAction::TextMessage})
        f.windows.registerMainAction(action, {{}, [&opened, action](TConnection& connection) {
                                                 opened.append({connection.Caption, int(action)});
                                             }});
    TMainAction mode = TMainAction::ViewOnly;
    f.actions->setCheckedModeSource([&] { return mode; });
    int logonsEnded = 0;
    connect(&f.manager, &TConnectionManager::authThreadFinished, this, [&] { ++logonsEnded; });

    // Of the not logged-on connections through the public server only the
    // first is taken; the others go their own way; a logged-on connection
    // opens its window at once.
    selectRows(f.items, {f.itemIndex(public2), f.itemIndex(public1), f.itemIndex(public3), f.itemIndex(direct),
                         f.itemIndex(own), f.itemIndex(online)});
    f.actions->itemTreeActivated(QModelIndex());
    QVERIFY(public1->fLogonRunning != public2->fLogonRunning); // the first of the selection's order
    QVERIFY(!public3->fLogonRunning);
    QVERIFY(direct->fLogonRunning && own->fLogonRunning);
    QCOMPARE(opened, (QList<std::pair<QString, int>>{{"f logged on", 2}}));
    // No logon can succeed here (no transport): they end by themselves.
    QTRY_COMPARE(logonsEnded, 3);

    // Logon and no mode checked on a logged-on connection start no logon
    // and open nothing; logoff on one that is not logged on opens nothing
    // and starts no logon.
    opened.clear();
    mode = TMainAction::None;
    f.actions->startAction(online->fRuntimeId, TMainAction::Logon);
    f.actions->startAction(direct->fRuntimeId, TMainAction::Logoff);
    selectRows(f.items, {f.itemIndex(online)});
    f.actions->itemTreeActivated(QModelIndex());
    QVERIFY(opened.isEmpty());
    QVERIFY(!direct->fLogonRunning && !online->fLogonRunning);
    opened.clear();

    // The manager's call back after a successful logon runs the action.
    emit f.manager.startActionRequired(online->fRuntimeId, TMainAction::TextMessage);
    emit f.manager.startActionRequired("{unknown}", TMainAction::TextMessage);
    QCOMPARE(opened, (QList<std::pair<QString, int>>{{"f logged on", 13}}));
}

void TstAbController::deeplyNestedFolders()
{
    // A book whose folders nest far deeper than any tree is meant to (a
    // damaged or hostile book file or server): the groups tree shows them
    // down to its deepest level, the items tree opens any of them, and the
    // trees neither run out of stack nor take quadratic time.
    TAbFixture f;
    f.build.book("b", "Deep");
    QList<TGroup*> chain;
    for (int level = 0; level < 4000; ++level)
        chain.append(f.build.group("b", chain.isEmpty() ? nullptr : chain.last(), QString::number(level + 1)));
    f.build.connection("b", chain.last(), "bottom");
    TAddressBookUiController& c = f.start();
    const int shown = TAddressBookUiController::MaxFolderDepth;
    QCOMPARE(f.groupRows().size(), 1 + shown);
    QVERIFY(f.groupIndex(chain[shown - 1]).isValid());
    QVERIFY(!f.groupIndex(chain[shown]).isValid());
    QVERIFY(c.gotoGroup(chain.last()->fRuntimeId));
    QCOMPARE(f.itemRows(), (QStringList{"", "bottom"}));
    // Going up from the deepest folder; a folder added at the deepest shown
    // level stays out of the groups tree.
    selectRows(f.items, {c.itemsProxy().index(0, 0)});
    f.actions->doMainAction(TMainAction::None);
    QCOMPARE(c.currentGroupId(), chain[chain.size() - 2]->fRuntimeId);
    f.build.group("b", chain[shown - 1], "one more");
    QCOMPARE(f.groupRows().size(), 1 + shown);
    f.manager.clearLists();
    QCOMPARE(f.groupRows(), QStringList{"Deep"});
}

QTEST_MAIN(TstAbController)
#include "tst_abcontroller.moc"
