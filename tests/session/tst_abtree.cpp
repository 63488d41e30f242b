// The connection manager's store, lookups and walks, and the tree edits:
// fragments, moves, copies, deletions and id renewal.
#include "managerfixture.h"

#include <QtTest>

using namespace xvmtest;

namespace {

// A group that counts its destructions, to see what the removed list frees.
class TCountedGroup : public TGroup
{
public:
    // The counter is borrowed, so it must outlive every group that points to it, including those
    // freed when a manager goes away.
    explicit TCountedGroup(int* counter) : fCounter(counter) {}
    ~TCountedGroup() override { ++*fCounter; }
    int* fCounter;
};

// Two local books and two synchronised ones:
//   A (local):  g1 { g11 { c111 }, c11 }, g2 { c21 }, cA
//   B (local):  g3 { c31 }
//   S (sync, account "acc1"): s1 { cs1 }, cs
//   T (sync, account "acc1"): t1
//   U (sync, account "acc2"): u1
struct TFixture
{
    // The builder and the fake server are constructed from m, which works because m is declared
    // before both members and is therefore already built.
    TFixture() : build(m), server(m)
    {
        initStoredPasswordKey();
        build.book(QStringLiteral("A"), QStringLiteral("Book A"));
        build.book(QStringLiteral("B"), QStringLiteral("Book B"));
        build.book(QStringLiteral("S"), QStringLiteral("Synced S"), true, QStringLiteral("acc1"));
        build.book(QStringLiteral("T"), QStringLiteral("Synced T"), true, QStringLiteral("acc1"));
        build.book(QStringLiteral("U"), QStringLiteral("Synced U"), true, QStringLiteral("acc2"));
        // S and T share one account while U has its own, so the tests can tell a move inside an
        // account from a move across two.
        server.addAccount(QStringLiteral("acc1"), {QStringLiteral("S"), QStringLiteral("T")});
        server.addAccount(QStringLiteral("acc2"), {QStringLiteral("U")});

        g1 = build.group(QStringLiteral("A"), nullptr, QStringLiteral("g1"));
        g11 = build.group(QStringLiteral("A"), g1, QStringLiteral("g11"));
        g2 = build.group(QStringLiteral("A"), nullptr, QStringLiteral("g2"));
        g3 = build.group(QStringLiteral("B"), nullptr, QStringLiteral("g3"));
        s1 = build.group(QStringLiteral("S"), nullptr, QStringLiteral("s1"));
        t1 = build.group(QStringLiteral("T"), nullptr, QStringLiteral("t1"));
        u1 = build.group(QStringLiteral("U"), nullptr, QStringLiteral("u1"));
        // c111 is created before c11 on purpose or not, but the effect matters: lists that show
        // c11 first reflect the walk over the levels, not the order of creation.
        c111 = build.connection(QStringLiteral("A"), g11, QStringLiteral("c111"));
        c11 = build.connection(QStringLiteral("A"), g1, QStringLiteral("c11"));
        c21 = build.connection(QStringLiteral("A"), g2, QStringLiteral("c21"));
        cA = build.connection(QStringLiteral("A"), nullptr, QStringLiteral("cA"));
        c31 = build.connection(QStringLiteral("B"), g3, QStringLiteral("c31"));
        cs1 = build.connection(QStringLiteral("S"), s1, QStringLiteral("cs1"));
        cs = build.connection(QStringLiteral("S"), nullptr, QStringLiteral("cs"));
    }

    // Returns the first match in list order. The fixture's captions are unique, and copies are
    // appended behind the originals, so a copied caption still finds the original group.
    TGroup* groupByCaption(const QString& caption)
    {
        for (TGroup* g : m.allGroups()) {
            if (g->caption == caption)
                return g;
        }
        return nullptr;
    }
    TConnection* connectionByCaption(const QString& caption)
    {
        for (TConnection* c : m.allConnections()) {
            if (c->Caption == caption)
                return c;
        }
        return nullptr;
    }
    // A group caption, a connection caption (prefixed "c") or a book id.
    QString runtimeIdOf(const QString& name)
    {
        // A book id such as "A" matches no group caption, because the roots are captioned "Book A"
        // and so on. It is returned unchanged, which is right for a root, whose runtime id is the
        // book id.
        if (TGroup* g = groupByCaption(name))
            return g->fRuntimeId;
        return name;
    }
    // The fragment a drop delivers: the dragged items, serialised and read
    // back, aligned with the loaded items.
    std::unique_ptr<TAbFragment> dragged(const QStringList& names)
    {
        // Names are resolved to live objects first, groups before connections. A name that matches
        // neither is skipped without an error, so a typing mistake in a test table gives a smaller
        // fragment, not a failure here.
        QList<TConnection*> connections;
        QList<TGroup*> groups;
        for (const QString& n : names) {
            if (TGroup* g = groupByCaption(n))
                groups.append(g);
            else if (TConnection* c = connectionByCaption(n))
                connections.append(c);
        }
        // This fragment holds the manager's own objects, as the last argument of fillFragment is
        // false. It is therefore not made their owner, unlike the one read back below.
        TAbFragment live;
        m.fillFragment(connections, groups, live, false);
        QByteArray payload;
        live.serialize(payload);
        auto fragment = std::make_unique<TAbFragment>();
        // The objects that unSerialize creates belong to nobody else, so the fragment has to free
        // those that no operation takes out of it.
        fragment->fOwnsItems = true;
        fragment->unSerialize(payload);
        QList<TConnection*> allC = m.allConnections();
        QList<TGroup*> allG = m.allGroups();
        // Has to come after unSerialize, since it works on the items just read back. Moves and
        // copies are then given a fragment whose ids refer to the loaded tree.
        fragment->syncIdsWithLists(allC, allG);
        return fragment;
    }

    // Keep this first: build and server use it, so it must be constructed before them and
    // destroyed after them.
    TConnectionManager m;
    TTreeBuilder build;
    TFakeServerContext server;
    // Borrowed pointers to objects the manager holds. They stay usable after a move, which relinks
    // the same objects, and after a deletion for as long as the object is still on the removed
    // list.
    TGroup *g1, *g11, *g2, *g3, *s1, *t1, *u1;
    TConnection *c111, *c11, *c21, *cA, *c31, *cs1, *cs;
};

} // namespace

// Each test builds its own objects, so no state passes from one to the next and each can be run
// alone. A slot ending in _data fills the table for the slot of the same name, which Qt Test then
// runs once for each row.
class TstAbTree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookupsAndRoots();
    void lists_data();
    void lists();
    void walks();
    void groupPath();
    void circularTrees();
    void addAndRemovedList();
    void resetConnectionOptions();

    void fillFragment();
    void moves_data();
    void moves();
    void copies_data();
    void copies();
    void copyKeepsNothingItDoesNotPlace();
    void deletions();
    void idRenewal();
    void correctGroupsHierarchy();
};

void TstAbTree::lookupsAndRoots()
{
    TConnectionManager m;
    TTreeBuilder build(m);
    // This book has a real id but is never made active, while the next one is active with an id of
    // blanks only. Each fails just one of the two conditions for getting a root.
    auto* inactive = new TAddressBook();
    inactive->id = QStringLiteral("off");
    m.addressBookList().fBooks.append(inactive);
    auto* blank = new TAddressBook();
    blank->id = QStringLiteral("  ");
    blank->active = true;
    m.addressBookList().fBooks.append(blank);
    build.book(QStringLiteral("A"), QStringLiteral("Book A"));
    TGroup* g = build.group(QStringLiteral("A"), nullptr, QStringLiteral("g"));
    TConnection* c = build.connection(QStringLiteral("A"), g, QStringLiteral("c"));

    QCOMPARE(m.getConnectionById(QString()), nullptr);
    QCOMPARE(m.getConnectionById(c->fRuntimeId), c);
    // The lookup goes by runtime id alone. The internal id is a separate identifier of the same
    // connection and must not match.
    QCOMPARE(m.getConnectionById(c->internalId()), nullptr);
    QCOMPARE(m.getGroupById(g->fRuntimeId, false), g);
    // A root is found only when the second argument is true. With false, a book id gives null, so
    // callers that want ordinary groups never receive a root by accident.
    QCOMPARE(m.getGroupById(QStringLiteral("A"), false), nullptr);

    // Only the active book with a real id gets a root; its position counts
    // the two books before it.
    QCOMPARE(m.getRoots().size(), 1);
    TGroup* root = m.getGroupById(QStringLiteral("A"), true);
    QVERIFY(root);
    QCOMPARE(root, m.mainRoot());
    QCOMPARE(root, m.getRootByAddressBookId(QStringLiteral("A")));
    QCOMPARE(root->fKind, TGroup::KindRoot);
    // Positions count from 1 and include books without a root: two skipped books, then this one,
    // gives 3.
    QCOMPARE(root->fOrderIndex, 3);
    QCOMPARE(root->caption, QStringLiteral("Book A"));
    // A root has no stored id. Items directly below it therefore have an empty fXmlParentId, while
    // their fParentId holds the book id.
    QVERIFY(root->fXmlId.isEmpty());
    QVERIFY(m.isChildGroupOfParent(g->fRuntimeId, QStringLiteral("A")));
    // A group does not count as its own child, so code that must refuse dropping a group onto
    // itself needs a separate check for equal ids.
    QVERIFY(!m.isChildGroupOfParent(g->fRuntimeId, g->fRuntimeId));
}

void TstAbTree::lists_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("recursive");
    QTest::addColumn<QStringList>("connections");
    QTest::addColumn<QStringList>("groups");

    QTest::newRow("book root, flat") << "A" << false << QStringList{"cA"} << QStringList{"g1", "g2"};
    // Connections of a level come before those of its subgroups, and each subgroup is finished
    // before its sibling: cA at the root, c11 in g1, c111 in g11, then c21 in g2.
    QTest::newRow("book root, whole tree")
        << "A" << true << QStringList{"cA", "c11", "c111", "c21"} << QStringList{"g1", "g11", "g2"};
    QTest::newRow("group, flat") << "g1" << false << QStringList{"c11"} << QStringList{"g11"};
    QTest::newRow("group, subtree at any depth") << "g1" << true << QStringList{"c11", "c111"} << QStringList{"g11"};
    QTest::newRow("leaf") << "g11" << true << QStringList{"c111"} << QStringList{};
}

void TstAbTree::lists()
{
    QFETCH(QString, group);
    QFETCH(bool, recursive);
    QFETCH(QStringList, connections);
    QFETCH(QStringList, groups);
    TFixture f;
    // Runtime ids are not known when the table is filled, so the rows name captions and the id is
    // looked up in the fresh fixture.
    const QString id = f.runtimeIdOf(group);
    QCOMPARE(captions(f.m.getConnectionList(id, recursive)), connections);
    QCOMPARE(captions(f.m.getGroupList(id, recursive)), groups);
}

void TstAbTree::walks()
{
    TFixture f;
    // A connection without parent and book, visited by the walk over empty ids.
    auto* loose = new TConnection();
    loose->Caption = QStringLiteral("loose");
    // The manager takes over the object when it is added, so the test does not delete it.
    f.m.addConnection(*loose);

    QStringList seen;
    auto collect = [&](TConnection& c) {
        seen.append(c.Caption);
        return true;
    };
    // Empty ids with no recursion select only connections whose own parent is empty. The fixture's
    // connections all have a parent, so only the loose one is seen.
    f.m.enumConnections(collect, QString(), QString(), false);
    QCOMPARE(seen, QStringList{"loose"});

    // Stopping in g1's level skips g1's subgroups but not its sibling g2.
    seen.clear();
    // The callback returns false at c11, after cA was accepted. c111 lies in a subgroup of that
    // level and is skipped, yet the walk goes on to g2 and reports c21.
    f.m.enumConnections(
        [&](TConnection& c) {
            seen.append(c.Caption);
            return c.Caption != QLatin1String("c11");
        },
        QStringLiteral("A"), QStringLiteral("A"), true);
    QCOMPARE(seen, (QStringList{"cA", "c11", "c21"}));

    QStringList groups;
    // Each entry is the caption with the depth appended, so "g10" is g1 at depth 0 and "g111" is
    // g11 at depth 1. Depth counts from the starting group's direct subgroups.
    f.m.enumGroups(
        [&](TGroup& g, int depth) {
            groups.append(g.caption + QString::number(depth));
            return true;
        },
        QStringLiteral("A"), QStringLiteral("A"), true);
    QCOMPARE(groups, (QStringList{"g10", "g111", "g20"}));

    // Recursive with no group: every group of the book, depth 0, no descent.
    groups.clear();
    f.m.enumGroups(
        [&](TGroup& g, int depth) {
            groups.append(g.caption + QString::number(depth));
            return true;
        },
        QString(), QStringLiteral("A"), true);
    // Compare "g110" here with "g111" above: g11 is now reported at depth 0, because the book's
    // groups are taken as one flat list. A descent on top of that would report g11 twice.
    QCOMPARE(groups, (QStringList{"g10", "g110", "g20"}));

    // A false result ends that level: g1's sibling g2 is not reached.
    groups.clear();
    f.m.enumGroups(
        [&](TGroup& g, int) {
            groups.append(g.caption);
            return g.caption != QLatin1String("g1");
        },
        QStringLiteral("A"), QString(), true);
    // g11 is missing as well: a false result also prevents the descent into the group that was
    // just reported. This differs from enumConnections, where a sibling group is still visited.
    QCOMPARE(groups, QStringList{"g1"});
}

void TstAbTree::groupPath()
{
    TFixture f;
    // The path starts with the root's caption and ends with the direct parent. The connection's
    // own caption is not part of it, so a connection at the root has the book caption alone.
    QCOMPARE(f.m.connectionGroupPath(*f.c111), QStringLiteral("Book A\\g1\\g11"));
    QCOMPARE(f.m.connectionGroupPath(*f.cA), QStringLiteral("Book A"));
    TConnection loose;
    QCOMPARE(f.m.connectionGroupPath(loose), QString());

    TGroup* parent = nullptr;
    // The first group gets a null parent and hangs at the root, and each later one hangs below the
    // group before it. With the root, the whole path would have 71 parts, from "Book B" down to
    // "69".
    for (int i = 0; i < 70; ++i)
        parent = f.build.group(QStringLiteral("B"), parent, QString::number(i));
    TConnection* deep = f.build.connection(QStringLiteral("B"), parent, QStringLiteral("deep"));
    const QStringList path = f.m.connectionGroupPath(*deep).split(u'\\');
    // The path is limited in length, which also bounds the climb through the parents. The direct
    // parent "69" is still its last part, so what is kept includes the end nearest to the
    // connection.
    QCOMPARE(path.size(), TConnectionManager::MaxGroupPathDepth);
    QCOMPARE(path.last(), QStringLiteral("69"));
}

void TstAbTree::circularTrees()
{
    TConnectionManager m;
    TTreeBuilder build(m);
    build.book(QStringLiteral("A"), QStringLiteral("Book A"));

    // Two groups naming each other, and one naming itself: every walk ends.
    TGroup* x = build.group(QStringLiteral("A"), nullptr, QStringLiteral("x"));
    TGroup* y = build.group(QStringLiteral("A"), x, QStringLiteral("y"));
    // y already hangs below x, so this closes the circle and cuts both groups off from the root:
    // climbing from either one goes round and never arrives at "A".
    x->fParentId = y->fRuntimeId;
    TGroup* self = build.group(QStringLiteral("A"), nullptr, QStringLiteral("self"));
    self->fParentId = self->fRuntimeId;
    build.connection(QStringLiteral("A"), y, QStringLiteral("in circle"));
    // The starting group is not listed again when the walk comes back to it through y, so the
    // result is y alone.
    QCOMPARE(captions(m.getGroupList(x->fRuntimeId, true)), QStringList{"y"});
    QCOMPARE(captions(m.getConnectionList(x->fRuntimeId, true)), QStringList{"in circle"});
    // The group is its own only child, and as the starting point it is left out, which leaves
    // nothing.
    QCOMPARE(captions(m.getGroupList(self->fRuntimeId, true)), QStringList{});
    QVERIFY(!m.isChildGroupOfParent(x->fRuntimeId, QStringLiteral("A")));
    // Inside the circle the relation holds in both directions, as x names y as its parent. Only
    // the search for an ancestor that is not in the circle has to give up.
    QVERIFY(m.isChildGroupOfParent(x->fRuntimeId, y->fRuntimeId));
    QVERIFY(!m.isChildGroupOfParent(self->fRuntimeId, QStringLiteral("A")));
    int visits = 0;
    m.enumConnections(
        [&](TConnection&) {
            ++visits;
            return true;
        },
        x->fRuntimeId, QString(), true);
    // The connection hangs below y. One visit shows that the walk entered y once and did not go
    // round again.
    QCOMPARE(visits, 1);
    // Deleting collects the subtree too, so it needs the same protection against circles as the
    // walks.
    QVERIFY(m.deleteGroup(x->fRuntimeId));
}

void TstAbTree::addAndRemovedList()
{
    // Declared before the manager, because locals are destroyed in reverse order and groups freed
    // along with the manager still write to it.
    int freed = 0;
    TConnectionManager m;
    auto* c = new TConnection();
    QVERIFY(m.addConnection(*c));
    // Adding is refused for the same object and, below, for another object with a runtime id
    // already in use. Without this, lookups by id would be ambiguous.
    QVERIFY(!m.addConnection(*c));
    auto* twin = new TConnection();
    twin->fRuntimeId = c->fRuntimeId;
    QVERIFY(!m.addConnection(*twin));
    // A refused object is not taken over, so the caller still has to delete it.
    delete twin;
    QCOMPARE(m.allConnections().size(), 1);

    QList<TCountedGroup*> parked;
    // Fills the list exactly to its limit. Nothing may be freed yet, as the limit itself is still
    // allowed.
    for (qsizetype i = 0; i < TConnectionManager::RemovedListLimit; ++i) {
        parked.append(new TCountedGroup(&freed));
        m.addToRemoved(*parked.last());
    }
    // Parking an object a second time neither adds an entry nor moves it to the end. The checks
    // below rely on both: the size stays at the limit, and this group is still the oldest and the
    // next to go.
    m.addToRemoved(*parked.first());
    QCOMPARE(m.removedObjects().size(), TConnectionManager::RemovedListLimit);
    QCOMPARE(freed, 0);
    auto* last = new TCountedGroup(&freed);
    m.addToRemoved(*last);
    // One object too many frees one object, the oldest.
    QCOMPARE(freed, 1);
    // The group is already freed here. Only the pointer's value is compared, and it must not be
    // dereferenced.
    QVERIFY(!m.removedObjects().contains(parked.first()));
    QCOMPARE(m.removedObjects().last(), last);

    // An object taken back into the lists leaves the removed list.
    QVERIFY(m.addGroup(*last));
    // An object may be in the live lists or on the removed list, not both. Otherwise a later
    // overflow of the removed list would free a group that is still in use.
    QVERIFY(!m.removedObjects().contains(last));
}

void TstAbTree::resetConnectionOptions()
{
    initStoredPasswordKey();
    TConnectionManager m;
    TTestViewerOptions options;
    m.setOptions(&options);
    TConnection defaults;
    defaults.Caption = QStringLiteral("Default");
    defaults.Port = 7000;
    defaults.fXmlParentId = QStringLiteral("{parent-of-default}");
    // The default is kept in serialised form, so the reset below reads it back as it would read
    // any stored connection.
    QVERIFY(defaults.serialize(options.fDefaultConnection));

    TConnection c;
    c.Caption = QStringLiteral("Mine");
    c.PeerHost = QStringLiteral("host.example");
    c.Port = 1234;
    c.fParentId = QStringLiteral("runtime-parent");
    c.fXmlParentId = QStringLiteral("stored-parent");
    c.ab_id = QStringLiteral("A");
    // Copies of the ids, because the reset changes the connection in place and the old values are
    // needed for comparison.
    const QString runtimeId = c.fRuntimeId;
    const QString internalId = c.fInternalId;
    // Expected to replace the settings but keep what ties the object to the loaded tree: both of
    // its ids, its runtime parent and its book.
    m.resetConnectionOptions(c);
    QCOMPARE(c.fRuntimeId, runtimeId);
    QCOMPARE(c.fInternalId, internalId);
    QCOMPARE(c.fParentId, QStringLiteral("runtime-parent"));
    QCOMPARE(c.ab_id, QStringLiteral("A"));
    QCOMPARE(c.Caption, QStringLiteral("Default"));
    QCOMPARE(c.Port, 7000);
    // The default has no host, so the old one must disappear. A reset that copied only filled
    // fields would leave "host.example" behind.
    QVERIFY(c.PeerHost.isEmpty());
    // The stored parent link is not among the fields kept. It comes from the default, while the
    // runtime parent above stays.
    QCOMPARE(c.fXmlParentId, QStringLiteral("{parent-of-default}"));

    // Without a stored default every setting takes the read default.
    options.fDefaultConnection.clear();
    m.resetConnectionOptions(c);
    // The first reset left port 7000 and the caption "Default" in the object. Finding 5650 and an
    // empty caption now proves that an empty default overwrites earlier values instead of leaving
    // them.
    QCOMPARE(c.ColorDepth, TVclPixelFormat(0));
    QCOMPARE(c.CPUUsage, 1);
    QCOMPARE(c.codec_type, 1);
    QCOMPARE(c.Port, 5650);
    QVERIFY(c.Caption.isEmpty());
    QCOMPARE(c.fRuntimeId, runtimeId);
}

void TstAbTree::fillFragment()
{
    TFixture f;
    // g1 with its subgroup g11 and c111 two levels below it, plus cA.
    TAbFragment fragment;
    // g11 and c111 are selected themselves and also lie below the selected g1. They must appear
    // once and not as roots, while c11, which was not selected, comes along with g1.
    f.m.fillFragment({f.c111, f.cA}, {f.g1, f.g11}, fragment, false);
    QCOMPARE(captions(fragment.fConnections), (QStringList{"cA", "c11", "c111"}));
    QCOMPARE(captions(fragment.fGroups), (QStringList{"g1", "g11"}));
    QCOMPARE(captions(fragment.getRootConnections()), QStringList{"cA"});
    QCOMPARE(captions(fragment.getRootGroups()), QStringList{"g1"});
    // The live objects themselves, flagged.
    QCOMPARE(fragment.fGroups.first(), f.g1);
    // The root flag is written to the live objects, so it outlasts the fragment and is set anew by
    // each fill. Only a selected item with no selected group above it gets it.
    QVERIFY(f.g1->fragment_root);
    QVERIFY(!f.g11->fragment_root);
    QVERIFY(!f.c111->fragment_root);

    TAbFragment copies;
    copies.fOwnsItems = true;
    // With true as the last argument the fragment gets new objects, hence the ownership set above.
    // g11 brings c111 with it.
    f.m.fillFragment({f.c21}, {f.g11}, copies, true);
    QCOMPARE(captions(copies.fConnections), (QStringList{"c21", "c111"}));
    QVERIFY(copies.fConnections.first() != f.c21);
    // A copy made for a fragment is still the same connection as far as its internal id goes. New
    // ids are given only when copyObjectsEx places it.
    QCOMPARE(copies.fConnections.first()->internalId(), f.c21->internalId());
}

void TstAbTree::moves_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("setup");
    // The returned value and the actual change are separate columns because they can differ: the
    // row between two accounts expects false together with a changed tree.
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("changed");
    // The codes the fake server reports for each account after the move. An empty list means that
    // the account got no request.
    QTest::addColumn<QStringList>("acc1");
    QTest::addColumn<QStringList>("acc2");

    const QStringList none;
    QTest::newRow("connection to a group of its book") << QStringList{"cA"} << "g2" << "" << true << true << none << none;
    QTest::newRow("group into itself") << QStringList{"g1"} << "g1" << "" << false << false << none << none;
    QTest::newRow("group into its subgroup") << QStringList{"g1"} << "g11" << "" << false << false << none << none;
    QTest::newRow("into a read-only target") << QStringList{"cA"} << "g2" << "g2 read-only" << false << false << none
                                             << none;
    // c111 lies two levels below the dragged group. One read-only item anywhere in the subtree
    // blocks the whole move, and nothing is moved in part.
    QTest::newRow("group holding a read-only connection deep down")
        << QStringList{"g1"} << "g2" << "c111 read-only" << false << false << none << none;
    QTest::newRow("group to another book") << QStringList{"g1"} << "g3" << "" << true << true << none << none;
    QTest::newRow("to a book's root") << QStringList{"c11", "g11"} << "B" << "" << true << true << none << none;
    QTest::newRow("within a synced book") << QStringList{"cs"} << "s1" << "" << true << true << QStringList{"560:"}
                                          << none;
    // The same move as the row before, with the account signed out. It must be refused before the
    // local tree changes, or the tree would differ from the server's content.
    QTest::newRow("within a synced book, signed out")
        << QStringList{"cs"} << "s1" << "acc1 signed out" << false << false << none << none;
    QTest::newRow("synced book to a local one") << QStringList{"cs", "s1"} << "g2" << "" << true << true
                                                << QStringList{"540:S", "550:S"} << none;
    QTest::newRow("local book to a synced one") << QStringList{"g1"} << "t1" << "" << true << true
                                                << QStringList{"530:"} << none;
    QTest::newRow("between synced books of one account")
        << QStringList{"cs"} << "t1" << "" << true << true << QStringList{"560:"} << none;
    // Neither account gets a code here, although the items change place and the call returns
    // false.
    QTest::newRow("between synced books of two accounts")
        << QStringList{"cs"} << "u1" << "" << false << true << none << none;
    QTest::newRow("two books in one drop") << QStringList{"cA", "c31"} << "g2" << "" << true << true << none << none;
}

void TstAbTree::moves()
{
    QFETCH(QStringList, items);
    QFETCH(QString, target);
    QFETCH(QString, setup);
    QFETCH(bool, result);
    QFETCH(bool, changed);
    QFETCH(QStringList, acc1);
    QFETCH(QStringList, acc2);

    TFixture f;
    if (setup == QLatin1String("g2 read-only"))
        f.g2->fReadOnly = true;
    else if (setup == QLatin1String("c111 read-only"))
        f.c111->fReadOnly = true;
    else if (setup == QLatin1String("acc1 signed out"))
        f.server.fContext.getServerConnectById(QStringLiteral("acc1"))->authorized = false;

    // Taken after the setup, so the fragment reflects the read-only flags and the sign-in state of
    // this row.
    std::unique_ptr<TAbFragment> fragment = f.dragged(items);
    // A snapshot of where everything hangs, compared after the call. This finds a partial change
    // that the returned value alone would not show.
    const QStringList before = placement(f.m);
    const QString targetId = f.runtimeIdOf(target);
    // The target may be a book's root, so roots have to be included in this lookup.
    TGroup* targetGroup = f.m.getGroupById(targetId, true);
    QVERIFY(targetGroup);

    QCOMPARE(f.m.moveObjectsEx(*fragment, targetId), result);
    QCOMPARE(placement(f.m) != before, changed);
    QCOMPARE(f.server.takeCodes(QStringLiteral("acc1")), acc1);
    QCOMPARE(f.server.takeCodes(QStringLiteral("acc2")), acc2);
    if (!changed)
        return;

    // Each dragged item hangs below the target with both parent links and
    // the target's book, and everything below it follows into that book.
    for (const QString& name : items) {
        // Looking items up by caption again works because a move keeps captions and those of the
        // fixture are unique.
        if (TGroup* g = f.groupByCaption(name)) {
            QCOMPARE(g->fParentId, targetGroup->fRuntimeId);
            QCOMPARE(g->fXmlParentId, targetGroup->fXmlId);
            QCOMPARE(g->ab_id, targetGroup->ab_id);
            // Items deeper down keep their parent links but must change their book. One left with
            // the old ab_id would be counted to a book that its group has left.
            for (TConnection* c : f.m.getConnectionList(g->fRuntimeId, true))
                QCOMPARE(c->ab_id, targetGroup->ab_id);
            for (TGroup* sub : f.m.getGroupList(g->fRuntimeId, true))
                QCOMPARE(sub->ab_id, targetGroup->ab_id);
        } else {
            TConnection* c = f.connectionByCaption(name);
            QCOMPARE(c->fParentId, targetGroup->fRuntimeId);
            QCOMPARE(c->fXmlParentId, targetGroup->fXmlId);
            QCOMPARE(c->ab_id, targetGroup->ab_id);
        }
    }
    if (target == QLatin1String("B")) {
        // A root has an empty stored id, so the stored link becomes empty while the runtime link
        // names the book.
        QVERIFY(f.c11->fXmlParentId.isEmpty());
        QCOMPARE(f.c11->fParentId, QStringLiteral("B"));
    }
    if (items == QStringList{"g1"} && target == QLatin1String("g3")) {
        // Only the dragged group gets a new parent. The links inside the subtree stay as they
        // were, since a move does not renew runtime ids.
        QCOMPARE(f.g11->fParentId, f.g1->fRuntimeId);
        QCOMPARE(f.c111->fParentId, f.g11->fRuntimeId);
    }
}

void TstAbTree::copies_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("result");
    // Captions of the new items, all groups first and then all connections, each in the order the
    // manager appended them.
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("acc1");

    const QStringList none;
    // The counter is added only because g1 already holds a c11.
    QTest::newRow("next to a sibling of the same caption")
        << QStringList{"c11"} << "g1" << "" << true << QStringList{"c11 (1)"} << none;
    // Only the dropped item is compared with its new siblings. c111 keeps its caption, as it lands
    // in the new, empty group "g11 (1)".
    QTest::newRow("group next to a sibling of the same caption")
        << QStringList{"g11"} << "g1" << "" << true << QStringList{"g11 (1)", "c111"} << none;
    QTest::newRow("group with its subtree to another book")
        << QStringList{"g1"} << "g3" << "" << true << QStringList{"g1", "g11", "c11", "c111"} << none;
    QTest::newRow("into a read-only target") << QStringList{"cA"} << "g2" << "g2 read-only" << false << none << none;
    QTest::newRow("local book to a synced one") << QStringList{"g11"} << "t1" << "" << true
                                                << QStringList{"g11", "c111"} << QStringList{"530:"};
    // Copying out of a synchronised book changes nothing there, so it works signed out and sends
    // no code. The move from S to a local book does send codes.
    QTest::newRow("synced book to a local one") << QStringList{"cs"} << "g2" << "acc1 signed out" << true
                                                << QStringList{"cs"} << none;
    QTest::newRow("to a synced book, signed out")
        << QStringList{"cA"} << "t1" << "acc1 signed out" << false << none << none;
}

void TstAbTree::copies()
{
    QFETCH(QStringList, items);
    QFETCH(QString, target);
    QFETCH(QString, setup);
    QFETCH(bool, result);
    QFETCH(QStringList, added);
    QFETCH(QStringList, acc1);

    TFixture f;
    if (setup == QLatin1String("g2 read-only"))
        f.g2->fReadOnly = true;
    else if (setup == QLatin1String("acc1 signed out"))
        f.server.fContext.getServerConnectById(QStringLiteral("acc1"))->authorized = false;

    // New items are appended, so everything behind the old sizes is what the copy added.
    const QList<TConnection*> connectionsBefore = f.m.allConnections();
    const QList<TGroup*> groupsBefore = f.m.allGroups();
    std::unique_ptr<TAbFragment> fragment = f.dragged(items);
    const QString targetId = f.runtimeIdOf(target);
    TGroup* targetGroup = f.m.getGroupById(targetId, true);
    QCOMPARE(f.m.copyObjectsEx(*fragment, targetId), result);
    // Frees whatever the fragment still owns before the results are looked at. An item that was
    // placed but not taken out of the fragment would be freed here while the manager still lists
    // it.
    fragment.reset();

    QList<TConnection*> newConnections = f.m.allConnections().mid(connectionsBefore.size());
    QList<TGroup*> newGroups = f.m.allGroups().mid(groupsBefore.size());
    QCOMPARE(f.m.allConnections().mid(0, connectionsBefore.size()), connectionsBefore);
    QCOMPARE(captions(newGroups) + captions(newConnections), added);
    QCOMPARE(f.server.takeCodes(QStringLiteral("acc1")), acc1);

    // Copies are new items of the target's book with new ids of both kinds;
    // links inside the copied subtree follow the new ids.
    QSet<QString> oldIds;
    // Both kinds of id go into one set, so a new id that equals an old one of the other kind is
    // found too.
    for (TConnection* c : connectionsBefore)
        oldIds << c->fRuntimeId << c->internalId();
    for (TGroup* g : groupsBefore)
        oldIds << g->fRuntimeId << g->fXmlId;
    // Filled from the groups first, because the connections below are checked against it.
    QSet<QString> newGroupIds;
    for (TGroup* g : std::as_const(newGroups)) {
        QVERIFY(!oldIds.contains(g->fRuntimeId));
        QVERIFY(!oldIds.contains(g->fXmlId));
        QVERIFY(g->fRuntimeId != g->fXmlId);
        QCOMPARE(g->ab_id, targetGroup->ab_id);
        newGroupIds.insert(g->fRuntimeId);
    }
    for (TConnection* c : std::as_const(newConnections)) {
        QVERIFY(!oldIds.contains(c->fRuntimeId));
        QVERIFY(!oldIds.contains(c->internalId()));
        QCOMPARE(c->ab_id, targetGroup->ab_id);
        // The parent must be the target or a copied group. A link that still names an original
        // group would make the copy show up in the source subtree.
        QVERIFY(c->fParentId == targetGroup->fRuntimeId || newGroupIds.contains(c->fParentId));
    }
    if (items == QStringList{"g1"}) {
        // The order is known from the comparison with the added column: g1 first, then g11.
        TGroup* copy = newGroups.at(0);
        TGroup* subCopy = newGroups.at(1);
        QCOMPARE(subCopy->fParentId, copy->fRuntimeId);
        QCOMPARE(subCopy->fXmlParentId, copy->fXmlId);
        QCOMPARE(copy->fParentId, f.g3->fRuntimeId);
        // Lists through the copy's new runtime id, so it succeeds only if the connections follow
        // the renewed links at both levels.
        QCOMPARE(captions(f.m.getConnectionList(copy->fRuntimeId, true)), (QStringList{"c11", "c111"}));
    }
}

void TstAbTree::copyKeepsNothingItDoesNotPlace()
{
    TFixture f;
    // Two copies named like an existing sibling in one operation get the
    // counters 1 and 2.
    {
        std::unique_ptr<TAbFragment> fragment = f.dragged({"c11"});
        // The fragment owns this object from the append on, until the copy takes it over.
        auto* second = new TConnection();
        second->assign(*fragment->fConnections.first());
        fragment->fConnections.append(second);
        QVERIFY(f.m.copyObjectsEx(*fragment, f.g1->fRuntimeId));
        // The second copy has to see the first one already in place: "c11" and "c11 (1)" are taken
        // by then, so it becomes "c11 (2)".
        QCOMPARE(captions(f.m.getConnectionList(f.g1->fRuntimeId, false)), (QStringList{"c11", "c11 (1)", "c11 (2)"}));
    }
    // Items of a book that is not listed, and items below no dropped top
    // item, are deleted rather than left to nobody (ASan reports a leak).
    const qsizetype before = f.m.allConnections().size();
    auto fragment = std::make_unique<TAbFragment>();
    fragment->fOwnsItems = true;
    // A top item, but its book does not exist. The next one is the opposite case: its book is
    // listed, but it is not marked as a top item.
    auto* gone = new TConnection();
    gone->ab_id = QStringLiteral("no such book");
    gone->fragment_root = true;
    auto* stray = new TConnection();
    stray->ab_id = QStringLiteral("B");
    auto* kept = new TConnection();
    kept->ab_id = QStringLiteral("A");
    kept->Caption = QStringLiteral("kept");
    kept->fragment_root = true;
    fragment->fConnections << gone << stray << kept;
    // Succeeds although only one of the three items can be placed, so a true result does not mean
    // that every item was copied.
    QVERIFY(f.m.copyObjectsEx(*fragment, f.g2->fRuntimeId));
    // The fragment is emptied whether or not an item was placed. Were a placed item left in it,
    // two owners would free the same object.
    QVERIFY(fragment->fConnections.isEmpty());
    QCOMPARE(f.m.allConnections().size(), before + 1);
    QCOMPARE(f.m.allConnections().last()->Caption, QStringLiteral("kept"));
}

void TstAbTree::deletions()
{
    TFixture f;
    // An id of blanks only is refused like an unknown one. It must not be taken for the empty id,
    // which elsewhere stands for no particular group.
    QVERIFY(!f.m.deleteGroup(QStringLiteral("   ")));
    QVERIFY(!f.m.deleteGroup(QStringLiteral("{not-loaded}")));
    QVERIFY(!f.m.deleteConnection(QStringLiteral("{not-loaded}")));

    // Takes the whole subtree along: g11, c11 and c111 go with g1, while g2 and the connection at
    // the root stay.
    QVERIFY(f.m.deleteGroup(f.g1->fRuntimeId));
    QCOMPARE(captions(f.m.getGroupList(QStringLiteral("A"), true)), QStringList{"g2"});
    QCOMPARE(captions(f.m.getConnectionList(QStringLiteral("A"), true)), (QStringList{"cA", "c21"}));
    // Parked, not freed: a pointer held elsewhere stays usable.
    QVERIFY(f.m.removedObjects().contains(f.c111));
    QCOMPARE(f.c111->Caption, QStringLiteral("c111"));

    QVERIFY(f.m.deleteConnection(f.cA->fRuntimeId));
    // Reading the id through the pointer after the deletion is possible only because the
    // connection is parked.
    QCOMPARE(f.m.getConnectionById(f.cA->fRuntimeId), nullptr);

    // A root keeps its place; only the book's items go.
    QVERIFY(f.m.deleteGroup(QStringLiteral("A")));
    QVERIFY(f.m.getConnectionList(QStringLiteral("A"), true).isEmpty());
    QVERIFY(f.m.getRootByAddressBookId(QStringLiteral("A")));
}

void TstAbTree::idRenewal()
{
    TGroup parent;
    TGroup child;
    child.fParentId = parent.fRuntimeId;
    child.fXmlParentId = parent.fXmlId;
    TConnection c;
    c.fParentId = child.fRuntimeId;
    // The lists point to objects on the stack. The renewal functions are static and change only
    // what the lists name, so no manager is needed and nothing may be deleted.
    QList<TGroup*> groups{&parent, &child};
    QList<TConnection*> connections{&c};

    const QString oldXmlId = child.fXmlId;
    // Renews the runtime ids of groups and leaves the stored ids alone. The links of subgroups and
    // connections have to follow, or the children would point to ids that no longer exist.
    TConnectionManager::renewGroupsIds(&connections, &groups);
    QCOMPARE(child.fXmlId, oldXmlId);
    QVERIFY(child.fRuntimeId != oldXmlId);
    QCOMPARE(child.fParentId, parent.fRuntimeId);
    QCOMPARE(c.fParentId, child.fRuntimeId);

    const QString oldInternal = c.internalId();
    // Renews both kinds of id, for connections as well, and keeps the two kinds distinct within a
    // group.
    TConnectionManager::renewAllIds(&connections, &groups);
    QVERIFY(child.fRuntimeId != child.fXmlId);
    QVERIFY(child.fXmlId != oldXmlId);
    QCOMPARE(child.fParentId, parent.fRuntimeId);
    QCOMPARE(child.fXmlParentId, parent.fXmlId);
    QCOMPARE(c.fParentId, child.fRuntimeId);
    // This link was never set by the test, so it is not merely translated from an old id: it is
    // filled in from the group that the runtime link names.
    QCOMPARE(c.fXmlParentId, child.fXmlId);
    QVERIFY(c.internalId() != oldInternal);
    // Both lists are optional, and null for both does nothing.
    TConnectionManager::renewAllIds(nullptr, nullptr);
}

void TstAbTree::correctGroupsHierarchy()
{
    TConnectionManager m;
    auto group = [](const QString& id, const QString& parent) {
        auto* g = new TGroup();
        g->fXmlId = id;
        g->fXmlParentId = parent;
        // A marker value: a group that still has it afterwards was not reached by the correction.
        g->fParentId = QStringLiteral("old");
        return g;
    };
    // a is a top group with b below it, x and y name each other, and s names itself.
    QList<TGroup*> groups{group("a", ""), group("b", "a"), group("x", "y"), group("y", "x"), group("s", "s")};
    TConnection inB;
    inB.fXmlParentId = QStringLiteral("b");
    TConnection top;
    TConnection lost;
    lost.fXmlParentId = QStringLiteral("nowhere");
    lost.fParentId = QStringLiteral("kept");
    QList<TConnection*> connections{&inB, &top, &lost};

    // Turns stored links into runtime links, starting from the empty stored id, which stands for
    // the book's top level. a gets "BOOK", b then gets a's runtime id, and the connection inB gets
    // b's.
    m.correctGroupsHierarchy(QString(), QStringLiteral("BOOK"), connections, groups);
    QCOMPARE(groups[0]->fParentId, QStringLiteral("BOOK"));
    QCOMPARE(groups[1]->fParentId, groups[0]->fRuntimeId);
    // No path leads from the top level to x, y or s, so their runtime parent is left as it was and
    // the descent ends.
    QCOMPARE(groups[2]->fParentId, QStringLiteral("old"));
    QCOMPARE(groups[3]->fParentId, QStringLiteral("old"));
    QCOMPARE(groups[4]->fParentId, QStringLiteral("old"));
    QCOMPARE(inB.fParentId, groups[1]->fRuntimeId);
    QCOMPARE(top.fParentId, QStringLiteral("BOOK"));
    // An unknown stored parent leaves the old runtime link in place. The connection is not moved
    // to the book's top level.
    QCOMPARE(lost.fParentId, QStringLiteral("kept"));
    // The groups were never added to the manager, so the test frees them. The connections are
    // locals and must not be deleted.
    qDeleteAll(groups);
}

// Provides a main function with a QCoreApplication, so the tests run without a display and cannot
// use widgets.
QTEST_GUILESS_MAIN(TstAbTree)
#include "tst_abtree.moc"
