// The address-book item model's drag and drop and in-place renames: what a
// drag carries, where a drop lands (folders, book roots, the items tree's
// empty area), copies and moves within a book and between books, into
// read-only and synchronised books, drops onto the dragged group itself or
// below it, payloads from another program that are malformed or hostile,
// the refill after a drop, and renames written to the book's file.

#include "abfixture.h"

#include "addressbook/ui/abdroppayload.h"
#include "seamfixture.h"
#include "tempconfigdir.h"
#include "testdata.h"

#include "addressbook/abfragment.h"
#include "addressbook/addressbookfile.h"

#include <QMimeData>
#include <QTest>

using xvmtest::TAbFixture;

namespace {

// Three books:
//   Office: Servers (Linux (db1), Windows), Desks, pc-top
//   Home: Den, laptop
//   Remote (synchronised, account ACC): Shop (till), Locked (safe), Locked
//   and safe read-only as the server marks them
struct TBooks
{
    explicit TBooks(TAbFixture& f) : server(f.manager)
    {
        f.build.book("office", "Office");
        servers = f.build.group("office", nullptr, "Servers");
        linuxFolder = f.build.group("office", servers, "Linux");
        windowsFolder = f.build.group("office", servers, "Windows");
        desks = f.build.group("office", nullptr, "Desks");
        db1 = f.build.connection("office", linuxFolder, "db1");
        top = f.build.connection("office", nullptr, "pc-top");
        f.build.book("home", "Home");
        den = f.build.group("home", nullptr, "Den");
        laptop = f.build.connection("home", nullptr, "laptop");
        remote = f.build.book("remote", "Remote", true, "ACC");
        shop = f.build.group("remote", nullptr, "Shop");
        till = f.build.connection("remote", shop, "till");
        locked = f.build.group("remote", nullptr, "Locked");
        safe = f.build.connection("remote", locked, "safe");
        locked->fReadOnly = true;
        safe->fReadOnly = true;
        account = server.addAccount("ACC", {"remote"});
    }

    xvmtest::TFakeServerContext server;
    TSyncServerConnect* account = nullptr;
    TAddressBook* remote = nullptr;
    TGroup *servers, *linuxFolder, *windowsFolder, *desks, *den, *shop, *locked;
    TConnection *db1, *top, *laptop, *till, *safe;
};

// Where every item is, by caption: "caption>parent caption" (a book's top
// is named by the book's id), sorted.
QStringList placement(TConnectionManager& m)
{
    QHash<QString, QString> captionOf;
    for (TGroup* g : m.allGroups())
        captionOf.insert(g->fRuntimeId, g->caption);
    for (TGroup* r : m.getRoots())
        captionOf.insert(r->fRuntimeId, r->ab_id);
    QStringList out;
    const auto parentName = [&](const QString& parentId, const QString& bookId) {
        return captionOf.value(parentId, parentId == bookId ? bookId : QStringLiteral("?"));
    };
    for (TConnection* c : m.allConnections())
        out.append(c->Caption + QLatin1Char('>') + parentName(c->fParentId, c->ab_id));
    for (TGroup* g : m.allGroups())
        out.append(g->caption + QLatin1Char('>') + parentName(g->fParentId, g->ab_id));
    out.sort();
    return out;
}

// The item of a caption ("@id" for a book's root).
TMyXmlBase* named(TConnectionManager& m, const QString& caption)
{
    if (caption.startsWith(QLatin1Char('@')))
        return m.getRootByAddressBookId(caption.mid(1));
    for (TGroup* g : m.allGroups()) {
        if (g->caption == caption)
            return g;
    }
    for (TConnection* c : m.allConnections()) {
        if (c->Caption == caption)
            return c;
    }
    return nullptr;
}

QByteArray fragmentBytes(const QByteArray& groups, const QByteArray& connections)
{
    return "<?xml version='1.0'?><ab_fragment version=\"70910\"><connections>" + connections +
           "</connections><groups>" + groups + "</groups></ab_fragment>";
}

} // namespace

class TstAbDragDrop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dragCarriesAFragment();
    void dropTargets();
    void drops_data();
    void drops();
    void movedBelowItself();
    void synchronisedBooks();
    void dropRefillsBothTreesOnce();
    void rowsTakenOutComeBack();
    void foreignPayloads_data();
    void foreignPayloads();
    void foreignCopyKeepsItsFolders();
    void payloadBounds();
    void renameWrittenToTheBookFile();
    void dropWrittenToTheBookFiles_data();
    void dropWrittenToTheBookFiles();

private:
    std::unique_ptr<xvmtest::SeamFixture> fSeam;
};

void TstAbDragDrop::init()
{
    fSeam = std::make_unique<xvmtest::SeamFixture>();
}

void TstAbDragDrop::cleanup()
{
    fSeam.reset();
}

void TstAbDragDrop::dragCarriesAFragment()
{
    TAbFixture f;
    TBooks b(f);
    TAddressBookUiController& c = f.start();
    QCOMPARE(c.itemsModel().mimeTypes(), QStringList{"application/xvm.text.list"});

    // A folder brings what lies below it; the payload reads back as a
    // fragment of the same items.
    std::unique_ptr<QMimeData> data(
        c.itemsProxy().mimeData({f.itemIndex(b.servers), f.itemIndex(b.top), f.itemIndex(b.top).siblingAtColumn(3)}));
    QVERIFY(data);
    QCOMPARE(data->formats(), QStringList{"application/xvm.text.list"});
    std::unique_ptr<TAbFragment> fragment = TAbDropPayload::read(data->data(TAddressBookUiController::MimeType));
    QVERIFY(fragment);
    QStringList groups = xvmtest::captions(fragment->fGroups);
    QStringList connections = xvmtest::captions(fragment->fConnections);
    groups.sort();
    connections.sort();
    QCOMPARE(groups, (QStringList{"Linux", "Servers", "Windows"}));
    QCOMPARE(connections, (QStringList{"db1", "pc-top"}));
    QCOMPARE(xvmtest::captions(fragment->getRootGroups()), QStringList{"Servers"});

    // Book roots and the up row start no drag.
    QVERIFY(!c.groupsProxy().mimeData({f.groupIndex(f.manager.getRootByAddressBookId("office")),
                                       f.groupIndex(f.manager.getRootByAddressBookId("home"))}));
    c.gotoGroup(b.servers->fRuntimeId);
    QVERIFY(!c.itemsProxy().mimeData({c.itemsProxy().index(0, 0)}));
}

void TstAbDragDrop::dropTargets()
{
    TAbFixture f;
    TBooks b(f);
    TAddressBookUiController& c = f.start();
    const auto target = [&](TAbStandardItemModel& model, const QModelIndex& sourceParent) {
        QString book;
        QString group;
        const bool valid = model.getDropTargetIds(sourceParent, book, group);
        return QStringList{valid ? "valid" : "none", book, group};
    };
    const QString officeRoot = f.manager.getRootByAddressBookId("office")->fRuntimeId;

    // The items tree's empty area: the current folder.
    QCOMPARE(target(c.itemsModel(), {}), (QStringList{"valid", "office", officeRoot}));
    c.gotoGroup(b.servers->fRuntimeId);
    QCOMPARE(target(c.itemsModel(), {}), (QStringList{"valid", "office", b.servers->fRuntimeId}));
    // A folder row, also through a cell of another column.
    const QModelIndex linuxRow = c.itemsProxy().mapToSource(f.itemIndex(b.linuxFolder));
    QCOMPARE(target(c.itemsModel(), linuxRow.siblingAtColumn(2)), (QStringList{"valid", "office", b.linuxFolder->fRuntimeId}));
    // The up row, a connection row: none.
    QCOMPARE(target(c.itemsModel(), c.itemsProxy().mapToSource(c.itemsProxy().index(0, 0)))[0], QStringLiteral("none"));
    c.gotoGroup(b.linuxFolder->fRuntimeId);
    QCOMPARE(target(c.itemsModel(), c.itemsProxy().mapToSource(f.itemIndex(b.db1)))[0], QStringLiteral("none"));
    // The groups tree: a book root, a folder; its empty area is none.
    QCOMPARE(target(c.groupsModel(), c.groupsProxy().mapToSource(f.groupIndex(f.manager.getRootByAddressBookId("home")))),
             (QStringList{"valid", "home", f.manager.getRootByAddressBookId("home")->fRuntimeId}));
    QCOMPARE(target(c.groupsModel(), c.groupsProxy().mapToSource(f.groupIndex(b.den))),
             (QStringList{"valid", "home", b.den->fRuntimeId}));
    QCOMPARE(target(c.groupsModel(), {})[0], QStringLiteral("none"));

    // Without a current folder the items tree's empty area is none.
    TAbFixture empty;
    TAddressBookUiController& none = empty.start();
    QCOMPARE(target(none.itemsModel(), {})[0], QStringLiteral("none"));
}

void TstAbDragDrop::drops_data()
{
    QTest::addColumn<QString>("from");      // tree the drag starts in: items (current folder Office) or groups
    QTest::addColumn<QStringList>("dragged");
    QTest::addColumn<QString>("to");        // tree of the drop
    QTest::addColumn<QString>("onto");      // caption of the row dropped on; empty: the tree's empty area
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("allowed");      // canDropMimeData
    QTest::addColumn<bool>("dropped");      // dropMimeData
    QTest::addColumn<QStringList>("changes"); // items placed anew ("caption>parent"); removed ones with "-"

    const int move = Qt::MoveAction;
    const int copy = Qt::CopyAction;
    const QStringList none;
    // Within a book.
    QTest::newRow("move connection onto folder") << "items" << QStringList{"pc-top"} << "items" << "Desks" << move
                                                 << -1 << true << true << QStringList{"-pc-top>office", "pc-top>Desks"};
    QTest::newRow("copy connection onto folder of the groups tree")
        << "items" << QStringList{"pc-top"} << "groups" << "Linux" << copy << -1 << true << true
        << QStringList{"pc-top>Linux"};
    QTest::newRow("move folder onto the book's root")
        << "groups" << QStringList{"Linux"} << "groups" << "@office" << move << -1 << true << true
        << QStringList{"-Linux>Servers", "Linux>office"};
    QTest::newRow("copy onto the items tree's empty area")
        << "groups" << QStringList{"Windows"} << "items" << "" << copy << -1 << true << true
        << QStringList{"Windows>office"};
    // Between books.
    QTest::newRow("move folder to another book")
        << "groups" << QStringList{"Servers"} << "groups" << "@home" << move << -1 << true << true
        << QStringList{"-Servers>office", "Servers>home"};
    QTest::newRow("copy folder to another book's folder")
        << "items" << QStringList{"Desks"} << "groups" << "Den" << copy << -1 << true << true
        << QStringList{"Desks>Den"};
    // A group onto itself, onto a group of the fragment, below itself.
    QTest::newRow("move folder onto itself") << "groups" << QStringList{"Servers"} << "groups" << "Servers" << move
                                             << -1 << false << false << none;
    QTest::newRow("copy folder onto itself") << "groups" << QStringList{"Servers"} << "groups" << "Servers" << copy
                                             << -1 << false << false << none;
    QTest::newRow("copy onto a folder that travels along")
        << "groups" << QStringList{"Servers"} << "groups" << "Windows" << copy << -1 << false << false << none;
    QTest::newRow("move onto a folder that travels along")
        << "items" << QStringList{"Servers", "pc-top"} << "groups" << "Windows" << move << -1 << false << false
        << none;
    // Not a target, or not a drop the model carries out.
    QTest::newRow("onto a connection") << "items" << QStringList{"Desks"} << "items" << "pc-top" << move << -1
                                       << false << false << none;
    QTest::newRow("groups tree's empty area") << "items" << QStringList{"pc-top"} << "groups" << "" << move << -1
                                              << false << false << none;
    QTest::newRow("link action") << "items" << QStringList{"pc-top"} << "groups" << "Desks" << int(Qt::LinkAction)
                                 << -1 << true << false << none;
    QTest::newRow("column past the first") << "items" << QStringList{"pc-top"} << "items" << "" << move << 2 << true
                                           << false << none;
    // Read-only items of a synchronised book: the manager refuses; the drop
    // was handed over all the same.
    QTest::newRow("move into a read-only folder") << "items" << QStringList{"pc-top"} << "groups" << "Locked"
                                                  << move << -1 << true << true << none;
    QTest::newRow("move a read-only folder out") << "groups" << QStringList{"Locked"} << "groups" << "@office"
                                                     << move << -1 << true << true << none;
    QTest::newRow("copy a read-only folder out")
        << "groups" << QStringList{"Locked"} << "groups" << "@home" << copy << -1 << true << true
        << QStringList{"Locked>home", "safe>Locked"};
}

void TstAbDragDrop::drops()
{
    QFETCH(QString, from);
    QFETCH(QStringList, dragged);
    QFETCH(QString, to);
    QFETCH(QString, onto);
    QFETCH(int, action);
    QFETCH(int, column);
    QFETCH(bool, allowed);
    QFETCH(bool, dropped);
    QFETCH(QStringList, changes);

    TAbFixture f;
    TBooks b(f);
    TAddressBookUiController& c = f.start();
    f.groups.expandAll();
    const QStringList before = placement(f.manager);

    QAbstractItemModel& source = from == "items" ? static_cast<QAbstractItemModel&>(c.itemsProxy()) : c.groupsProxy();
    QModelIndexList indexes;
    for (const QString& caption : dragged) {
        void* record = named(f.manager, caption);
        QVERIFY2(record, qPrintable(caption));
        indexes.append(TAddressBookUiController::getModelIndexByData(source, record));
        QVERIFY2(indexes.last().isValid(), qPrintable(caption));
    }
    std::unique_ptr<QMimeData> data(source.mimeData(indexes));
    QVERIFY(data);

    QAbstractItemModel& target = to == "items" ? static_cast<QAbstractItemModel&>(c.itemsProxy()) : c.groupsProxy();
    QModelIndex parent;
    if (!onto.isEmpty()) {
        parent = TAddressBookUiController::getModelIndexByData(target, named(f.manager, onto));
        QVERIFY2(parent.isValid(), qPrintable(onto));
    }
    const auto dropAction = Qt::DropAction(action);
    // A view names a column only with the row a drop goes before.
    const int row = column < 0 ? -1 : 0;
    QCOMPARE(target.canDropMimeData(data.get(), dropAction, row, column, parent), allowed);
    QCOMPARE(target.dropMimeData(data.get(), dropAction, row, column, parent), dropped);

    QStringList expected = before;
    for (const QString& change : changes) {
        if (change.startsWith(QLatin1Char('-')))
            expected.removeOne(change.mid(1));
        else
            expected.append(change);
    }
    expected.sort();
    QCOMPARE(placement(f.manager), expected);
    // Once refilled, both trees show what a new controller shows.
    QTRY_VERIFY(!c.refillPending());
    QListView list;
    QMyTreeView items;
    QMyTreeView groups;
    TAddressBookUiController fresh(f.manager, list, items, groups);
    fresh.initItemsTreeHeader();
    items.sortByColumn(0, Qt::AscendingOrder);
    fresh.syncGroupsTree();
    fresh.gotoGroup(c.currentGroupId());
    QCOMPARE(f.groupRows(), TAbFixture::dump(fresh.groupsProxy()));
    QCOMPARE(f.itemRows(), TAbFixture::dump(fresh.itemsProxy()));
}

void TstAbDragDrop::movedBelowItself()
{
    // Drags of this program carry a folder's subtree, so a folder dropped
    // below itself lands on a folder of the fragment; a payload that names
    // only the folder (another program, or books changed since) is checked
    // against the loaded tree.
    TAbFixture f;
    TBooks b(f);
    TAddressBookUiController& c = f.start();
    const QByteArray payload = fragmentBytes("<group id=\"" + b.servers->fXmlId.toUtf8() +
                                                 "\" parent_group_id=\"\"><ab_id>office</ab_id><caption>Servers"
                                                 "</caption><fragment_root>true</fragment_root></group>",
                                             {});
    QMimeData data;
    data.setData(TAddressBookUiController::MimeType, payload);
    c.gotoGroup(b.servers->fRuntimeId);
    const QModelIndex linuxRow = f.itemIndex(b.linuxFolder);
    const QStringList before = placement(f.manager);
    QVERIFY(!c.itemsProxy().canDropMimeData(&data, Qt::MoveAction, -1, -1, linuxRow));
    QVERIFY(!c.itemsProxy().dropMimeData(&data, Qt::MoveAction, -1, -1, linuxRow));
    QCOMPARE(placement(f.manager), before);
    // A copy there is a copy of the folder alone.
    QVERIFY(c.itemsProxy().canDropMimeData(&data, Qt::CopyAction, -1, -1, linuxRow));
    QVERIFY(c.itemsProxy().dropMimeData(&data, Qt::CopyAction, -1, -1, linuxRow));
    QVERIFY(placement(f.manager).contains("Servers>Linux"));
}

void TstAbDragDrop::synchronisedBooks()
{
    TAbFixture f;
    TBooks b(f);
    TAddressBookUiController& c = f.start();
    f.groups.expandAll();
    // Dragged from the items tree, showing the record's folder, onto a row
    // of the groups tree.
    const auto dropOn = [&](TMyXmlBase* record, TGroup* folder, void* onto, Qt::DropAction action) {
        c.gotoGroup(folder->fRuntimeId);
        std::unique_ptr<QMimeData> data(c.itemsProxy().mimeData({f.itemIndex(record)}));
        return data && c.groupsProxy().dropMimeData(data.get(), action, -1, -1, f.groupIndex(onto));
    };
    TGroup* officeRoot = f.manager.getRootByAddressBookId("office");
    TGroup* homeRoot = f.manager.getRootByAddressBookId("home");
    b.server.takeCodes("ACC");

    // Into a connected synchronised book: the server hears of the new item.
    QVERIFY(dropOn(b.top, officeRoot, b.shop, Qt::MoveAction));
    QCOMPARE(b.top->ab_id, QStringLiteral("remote"));
    QCOMPARE(b.top->fParentId, b.shop->fRuntimeId);
    QCOMPARE(b.server.takeCodes("ACC").size(), 1);
    // Out of it into a local book: the server is told to delete it.
    QVERIFY(dropOn(b.till, b.shop, homeRoot, Qt::MoveAction));
    QCOMPARE(b.till->ab_id, QStringLiteral("home"));
    const QStringList codes = b.server.takeCodes("ACC");
    QCOMPARE(codes.size(), 1);
    QVERIFY(codes[0].startsWith(QString::number(TConnectionManager::MsgDeleteConnections)));

    // Its server offline: nothing moves, nothing is posted.
    b.account->authorized = false;
    const QStringList before = placement(f.manager);
    QVERIFY(dropOn(b.laptop, homeRoot, b.shop, Qt::MoveAction));
    QVERIFY(dropOn(b.den, homeRoot, b.shop, Qt::CopyAction));
    QCOMPARE(placement(f.manager), before);
    QVERIFY(b.server.takeCodes("ACC").isEmpty());
}

void TstAbDragDrop::dropRefillsBothTreesOnce()
{
    TAbFixture f;
    TBooks b(f);
    TAddressBookUiController& c = f.start();
    std::unique_ptr<QMimeData> data(c.itemsProxy().mimeData({f.itemIndex(b.top)}));
    QVERIFY(c.itemsProxy().dropMimeData(data.get(), Qt::CopyAction, -1, -1, f.itemIndex(b.desks)));
    QVERIFY(c.refillPending());
    // A second drop before the refill shares it.
    QVERIFY(c.itemsProxy().dropMimeData(data.get(), Qt::CopyAction, -1, -1, f.itemIndex(b.desks)));
    QTRY_VERIFY(!c.refillPending());
    c.gotoGroup(b.desks->fRuntimeId);
    QCOMPARE(f.itemRows(), (QStringList{"", "pc-top", "pc-top (1)"}));
}

void TstAbDragDrop::rowsTakenOutComeBack()
{
    TAbFixture f;
    TBooks b(f);
    TAddressBookUiController& c = f.start();
    const QStringList rows = f.itemRows();
    // A view takes the rows of a move away at the end of a drag, also when
    // the drop went to another program: the rows of what the book still
    // holds come back.
    const QModelIndex top = f.itemIndex(b.top);
    QVERIFY(c.itemsProxy().removeRows(top.row(), 1, {}));
    QVERIFY(!f.itemIndex(b.top).isValid());
    QVERIFY(c.refillPending());
    QTRY_COMPARE(f.itemRows(), rows);
    QVERIFY(f.itemIndex(b.top).isValid());
}

void TstAbDragDrop::foreignPayloads_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<int>("added"); // items the drop adds

    const int copy = Qt::CopyAction;
    const int move = Qt::MoveAction;
    QTest::newRow("empty") << QByteArray() << false << copy << false << 0;
    QTest::newRow("garbage") << QByteArray("\x01\xff<<>>&&", 9) << false << copy << false << 0;
    QTest::newRow("cut off") << fragmentBytes("<group id=\"x\"><caption>a</cap", {}) << false << copy << false << 0;
    QTest::newRow("a book file, not a fragment")
        << QByteArray("<address_book><groups><group id=\"n\"><caption>n</caption></group></groups></address_book>")
        << false << copy << false << 0;
    QTest::newRow("too deep") << fragmentBytes("<group>" + QByteArray("<a>").repeated(400) +
                                                   QByteArray("</a>").repeated(400) + "</group>",
                                               {})
                              << false << copy << false << 0;
    QTest::newRow("entities that expand")
        << QByteArray("<?xml version='1.0'?><!DOCTYPE ab_fragment [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                      "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]>"
                      "<ab_fragment><groups><group id=\"q\"><caption>&g;</caption></group></groups></ab_fragment>")
        << false << copy << false << 0;
    // Well formed, from another program: copies are new items; a move finds
    // nothing of this program to move.
    const QByteArray strangers = fragmentBytes("<group id=\"s1\" parent_group_id=\"\"><ab_id>office</ab_id>"
                                               "<caption>Stranger</caption><fragment_root>true</fragment_root></group>",
                                               "<connection id=\"s2\" parent_group_id=\"s1\"><ab_id>office</ab_id>"
                                               "<Caption>visitor</Caption></connection>");
    QTest::newRow("foreign copy") << strangers << true << copy << true << 2;
    QTest::newRow("foreign move") << strangers << true << move << true << 0;
    // Folders whose parents go round in a circle.
    QTest::newRow("circle of folders")
        << fragmentBytes("<group id=\"k1\" parent_group_id=\"k2\"><ab_id>office</ab_id><caption>k1</caption>"
                         "<fragment_root>true</fragment_root></group>"
                         "<group id=\"k2\" parent_group_id=\"k1\"><ab_id>office</ab_id><caption>k2</caption>"
                         "</group>",
                         {})
        << true << copy << true << 2;
}

void TstAbDragDrop::foreignPayloads()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, readable);
    QFETCH(int, action);
    QFETCH(bool, allowed);
    QFETCH(int, added);

    TAbFixture f;
    TBooks b(f);
    TAddressBookUiController& c = f.start();
    const qsizetype items = f.manager.allConnections().size() + f.manager.allGroups().size();

    QCOMPARE(TAbDropPayload::read(payload) != nullptr, readable);
    QMimeData data;
    data.setData(TAddressBookUiController::MimeType, payload);
    const QModelIndex desks = f.itemIndex(b.desks);
    QCOMPARE(c.itemsProxy().canDropMimeData(&data, Qt::DropAction(action), -1, -1, desks), allowed);
    QCOMPARE(c.itemsProxy().dropMimeData(&data, Qt::DropAction(action), -1, -1, desks), allowed);
    QCOMPARE(f.manager.allConnections().size() + f.manager.allGroups().size(), items + added);
    // Every walk of the book still ends.
    c.gotoGroup(b.desks->fRuntimeId);
    QTRY_VERIFY(!c.refillPending());
    TAbFixture::dump(c.groupsProxy());
}

void TstAbDragDrop::foreignCopyKeepsItsFolders()
{
    // A folder with a subfolder and connections from another program, whose
    // books this program does not hold: the copies keep their places below
    // the copied folder. Stored parents that go round in a circle are not
    // followed.
    TAbFixture f;
    TBooks b(f);
    TAddressBookUiController& c = f.start();
    QMimeData data;
    data.setData(TAddressBookUiController::MimeType,
                 fragmentBytes("<group id=\"s1\" parent_group_id=\"\"><ab_id>far</ab_id><caption>Stranger</caption>"
                               "<fragment_root>true</fragment_root></group>"
                               "<group id=\"s3\" parent_group_id=\"s1\"><ab_id>far</ab_id><caption>Inner</caption></group>"
                               "<group id=\"k1\" parent_group_id=\"k2\"><ab_id>far</ab_id><caption>k1</caption></group>"
                               "<group id=\"k2\" parent_group_id=\"k1\"><ab_id>far</ab_id><caption>k2</caption></group>",
                               "<connection id=\"s2\" parent_group_id=\"s1\"><ab_id>far</ab_id><Caption>visitor</Caption>"
                               "</connection><connection id=\"s4\" parent_group_id=\"s3\"><ab_id>far</ab_id>"
                               "<Caption>guest</Caption></connection>"));
    // A book of that id is loaded here too, so that the copy is carried out.
    f.build.book("far", "Far");
    QVERIFY(c.itemsProxy().dropMimeData(&data, Qt::CopyAction, -1, -1, f.itemIndex(b.desks)));
    const QStringList now = placement(f.manager);
    QVERIFY2(now.contains("Stranger>Desks"), qPrintable(now.join(' ')));
    QVERIFY(now.contains("Inner>Stranger"));
    QVERIFY(now.contains("visitor>Stranger"));
    QVERIFY(now.contains("guest>Inner"));
    c.gotoGroup(b.desks->fRuntimeId);
    QTRY_VERIFY(!c.refillPending());
    f.groups.expandAll();
    QVERIFY(f.groupRows().contains("      Inner"));
}

void TstAbDragDrop::payloadBounds()
{
    // A payload of the largest number of items reads; one more is refused
    // before another item is made, as is one past the largest size.
    const QByteArray item = "<group/>";
    QVERIFY(TAbDropPayload::read(fragmentBytes(item.repeated(TAbDropPayload::MaxItems), {})));
    QVERIFY(!TAbDropPayload::read(fragmentBytes(item.repeated(TAbDropPayload::MaxItems), "<connection/>")));
    QByteArray huge = fragmentBytes({}, {});
    huge.append(QByteArray(TAbDropPayload::MaxBytes + 1 - huge.size(), ' '));
    QVERIFY(!TAbDropPayload::read(huge));

    // Other formats of data on the drop are not read.
    TAbFixture f;
    TBooks b(f);
    TAddressBookUiController& c = f.start();
    QMimeData text;
    text.setText(QString::fromLatin1(fragmentBytes({}, "<connection><Caption>x</Caption></connection>")));
    QVERIFY(!c.itemsProxy().canDropMimeData(&text, Qt::CopyAction, -1, -1, f.itemIndex(b.desks)));
    QVERIFY(!c.itemsProxy().dropMimeData(&text, Qt::CopyAction, -1, -1, f.itemIndex(b.desks)));
}

void TstAbDragDrop::renameWrittenToTheBookFile()
{
    xvmtest::TempConfigDir dir;
    TAbFixture f;
    TBooks b(f);
    const QString file = dir.filePath("office.xml");
    f.manager.getAddressBookById("office")->file_name = file;
    f.manager.getAddressBookById("home")->file_name = dir.filePath("home.xml");
    f.manager.getAddressBookById("remote")->file_name = dir.filePath("remote.xml");
    TAddressBookUiController& c = f.start();

    const auto captionsInFile = [&] {
        QList<TConnection*> connections;
        QList<TGroup*> groups;
        TConnectionManager::loadAddressBooksFromFile("office", file, connections, groups);
        QStringList out = xvmtest::captions(connections) + xvmtest::captions(groups);
        qDeleteAll(connections);
        qDeleteAll(groups);
        out.sort();
        return out;
    };
    // A connection renamed in the items tree, a folder in the groups tree:
    // each is in the file moments later, as typed, with nothing else saved.
    QVERIFY(c.itemsModel().setData(c.itemsProxy().mapToSource(f.itemIndex(b.top)), " pc/top "));
    QTRY_VERIFY(captionsInFile().contains(" pc/top "));
    QVERIFY(c.groupsModel().setData(c.groupsProxy().mapToSource(f.groupIndex(b.windowsFolder)), "Win"));
    QTRY_VERIFY(captionsInFile().contains("Win"));
    // The other trees follow the rename (announced as changed).
    QCOMPARE(f.groupIndex(b.windowsFolder).data().toString(), QStringLiteral("Win"));
    // A refused rename writes nothing.
    QVERIFY(!c.itemsModel().setData(c.itemsProxy().mapToSource(f.itemIndex(b.desks)), "  "));
    QTRY_VERIFY(f.manager.bookSaver().changedBooks().isEmpty() && !f.manager.bookSaver().isWriting());
    QVERIFY(captionsInFile().contains("Desks"));
}

void TstAbDragDrop::dropWrittenToTheBookFiles_data()
{
    QTest::addColumn<QStringList>("dragged");
    QTest::addColumn<QString>("onto");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("written"); // the books whose files change

    const int move = Qt::MoveAction;
    const int copy = Qt::CopyAction;
    QTest::newRow("move within a book") << QStringList{"pc-top"} << "Desks" << move << QStringList{"office"};
    QTest::newRow("copy within a book") << QStringList{"Servers"} << "Desks" << copy << QStringList{"office"};
    QTest::newRow("move folder to another book")
        << QStringList{"Servers"} << "@home" << move << QStringList{"office", "home"};
    QTest::newRow("copy to another book's folder") << QStringList{"pc-top", "Desks"} << "Den" << copy
                                                   << QStringList{"home"};
    // Refused as every edit there is: the files stay as they were.
    QTest::newRow("move into a read-only folder") << QStringList{"pc-top"} << "Locked" << move << QStringList{};
}

void TstAbDragDrop::dropWrittenToTheBookFiles()
{
    QFETCH(QStringList, dragged);
    QFETCH(QString, onto);
    QFETCH(int, action);
    QFETCH(QStringList, written);

    xvmtest::TempConfigDir dir;
    TAbFixture f;
    TBooks b(f);
    for (const char* id : {"office", "home", "remote"})
        f.manager.getAddressBookById(id)->file_name = dir.filePath(QStringLiteral("%1.xml").arg(id));
    QVERIFY(f.manager.saveAddressBooks());
    TAddressBookUiController& c = f.start();
    f.groups.expandAll();
    QHash<QString, QByteArray> before;
    for (const char* id : {"office", "home", "remote"})
        before.insert(id, xvmtest::readFileBytes(f.manager.getAddressBookById(id)->file_name));

    // Where the file puts every item: "caption>parent caption" (the book's
    // id for its top), sorted; the same of the manager's items of the book.
    const auto inFile = [&](const QString& bookId) {
        QList<TConnection*> connections;
        QList<TGroup*> groups;
        TConnectionManager::loadAddressBooksFromFile(bookId, f.manager.getAddressBookById(bookId)->file_name,
                                                     connections, groups);
        QHash<QString, QString> captionOf;
        for (TGroup* g : std::as_const(groups))
            captionOf.insert(g->fXmlId, g->caption);
        QStringList out;
        for (TConnection* item : std::as_const(connections))
            out.append(item->Caption + '>' + captionOf.value(item->fXmlParentId, bookId));
        for (TGroup* item : std::as_const(groups))
            out.append(item->caption + '>' + captionOf.value(item->fXmlParentId, bookId));
        qDeleteAll(connections);
        qDeleteAll(groups);
        out.sort();
        return out;
    };
    const auto inManager = [&](const QString& bookId) {
        QHash<QString, QString> captionOf;
        for (TGroup* g : f.manager.allGroups())
            captionOf.insert(g->fRuntimeId, g->caption);
        QStringList out;
        for (TConnection* item : f.manager.allConnections()) {
            if (item->ab_id == bookId)
                out.append(item->Caption + '>' + captionOf.value(item->fParentId, bookId));
        }
        for (TGroup* item : f.manager.allGroups()) {
            if (item->ab_id == bookId)
                out.append(item->caption + '>' + captionOf.value(item->fParentId, bookId));
        }
        out.sort();
        return out;
    };

    QModelIndexList indexes;
    for (const QString& caption : dragged)
        indexes.append(TAddressBookUiController::getModelIndexByData(c.itemsProxy(), named(f.manager, caption)));
    std::unique_ptr<QMimeData> data(c.itemsProxy().mimeData(indexes));
    QVERIFY(data);
    const QModelIndex parent = TAddressBookUiController::getModelIndexByData(c.groupsProxy(), named(f.manager, onto));
    QVERIFY(parent.isValid());
    QVERIFY(c.groupsProxy().dropMimeData(data.get(), Qt::DropAction(action), -1, -1, parent));

    // Nothing else saves: the files are read from the disk as they are.
    for (const QString& id : written)
        QTRY_COMPARE(inFile(id), inManager(id));
    QTRY_VERIFY(f.manager.bookSaver().changedBooks().isEmpty() && !f.manager.bookSaver().isWriting());
    for (const char* id : {"office", "home", "remote"}) {
        const QByteArray now = xvmtest::readFileBytes(f.manager.getAddressBookById(id)->file_name);
        QCOMPARE(now != before.value(id), written.contains(id));
    }
}

QTEST_MAIN(TstAbDragDrop)
#include "tst_abdragdrop.moc"
