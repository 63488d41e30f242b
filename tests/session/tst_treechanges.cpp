// What the connection manager announces about the tree's structure after
// each kind of edit, in order, once the edit has ended: the trees of the main
// window follow these signals instead of rebuilding.
#include "managerfixture.h"
#include "tempconfigdir.h"

#include "core/globalviewer.h"

#include <QFile>
#include <QtTest>

#include <thread>

using namespace xvmtest;

namespace {

//   A: g1 { g11 { c111 }, c11 }, g2 { c21 }, cA
//   B: g3 { c31 }
//   S (synchronised): s1
struct TFixture
{
    TFixture() : build(m)
    {
        initStoredPasswordKey();
        // Books come first, then groups from the outside in, then connections, because each call
        // names a book or passes a group pointer that an earlier call returned (g11 needs g1, c111
        // needs g11).
        build.book(QStringLiteral("A"), QStringLiteral("Book A"));
        build.book(QStringLiteral("B"), QStringLiteral("Book B"));
        build.book(QStringLiteral("S"), QStringLiteral("Synced S"), true, QStringLiteral("acc1"));
        g1 = build.group(QStringLiteral("A"), nullptr, QStringLiteral("g1"));
        g11 = build.group(QStringLiteral("A"), g1, QStringLiteral("g11"));
        g2 = build.group(QStringLiteral("A"), nullptr, QStringLiteral("g2"));
        g3 = build.group(QStringLiteral("B"), nullptr, QStringLiteral("g3"));
        // The pointer is dropped, as no edit takes s1 as its target; the server content edit
        // addresses book S by its id.
        build.group(QStringLiteral("S"), nullptr, QStringLiteral("s1"));
        c111 = build.connection(QStringLiteral("A"), g11, QStringLiteral("c111"));
        c11 = build.connection(QStringLiteral("A"), g1, QStringLiteral("c11"));
        build.connection(QStringLiteral("A"), g2, QStringLiteral("c21"));
        build.connection(QStringLiteral("A"), nullptr, QStringLiteral("cA"));
        build.connection(QStringLiteral("B"), g3, QStringLiteral("c31"));
    }

    // The live items of the fragment of the given items.
    void liveFragment(const QList<TConnection*>& connections, const QList<TGroup*>& groups, TAbFragment& fragment,
                      bool copy)
    {
        // The copy flag is passed on unchanged: the move edits give false and the copy edit gives
        // true.
        m.fillFragment(connections, groups, fragment, copy);
    }

    // Members are constructed in the order of their declaration, so m must stay above build: the
    // constructor hands m to build, which then fills it.
    TConnectionManager m;
    TTreeBuilder build;
    TGroup *g1, *g11, *g2, *g3;
    TConnection *c111, *c11;
};

} // namespace

class TstTreeChanges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void announcements_data();
    void announcements();
};

// Each expected line has the form "kind parent: groups | connections", as items() joins it. The
// trimming there explains the loose bars: no groups and one connection give "| pc", while one
// group and no connections give "new group |" without a space at the end.
void TstTreeChanges::announcements_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("connection added") << "add connection" << QStringList{"inserted g2: | pc"};
    QTest::newRow("group added at the top") << "add group" << QStringList{"inserted A: new group |"};
    QTest::newRow("connection deleted") << "delete connection" << QStringList{"removed g1: | c11"};
    // Just the top of the deleted subtree is named: g11, c11 and c111 go with g1 and get no
    // mention of their own.
    QTest::newRow("group deleted with its subtree") << "delete group" << QStringList{"removed A: g1 |"};
    // Deleting by the book's id announces the book's top-level items in one signal; c21 and the
    // content of g1 are again left out.
    QTest::newRow("book's root emptied") << "delete root" << QStringList{"removed A: g1,g2 | cA"};
    QTest::newRow("moved within the book") << "move within book" << QStringList{"moved g1->g2: g11 | c11"};
    // Two signals in a fixed order. The move names g1 alone, since its descendants keep their
    // parents; the change that follows names those descendants, g11, c11 and c111, but not g1
    // itself.
    QTest::newRow("moved to another book")
        << "move to other book" << QStringList{"moved A->g3: g1 |", "changed g11 | c11,c111"};
    // The target g11 lies inside the moved g1. A refused edit must stay silent, so the list is
    // empty.
    QTest::newRow("move refused") << "move into own subtree" << QStringList{};
    QTest::newRow("copied") << "copy" << QStringList{"inserted B: g2 |"};
    // The file's one group is announced under g3; its two connections arrive inside it and are not
    // listed.
    QTest::newRow("imported") << "import" << QStringList{"inserted g3: group 0 |"};
    QTest::newRow("options reset") << "reset options" << QStringList{"changed | c11"};
    QTest::newRow("server content") << "server content" << QStringList{"book reset S"};
    QTest::newRow("books loaded") << "load" << QStringList{"books reset"};
    QTest::newRow("roots rebuilt") << "fill roots" << QStringList{"books reset"};
    QTest::newRow("unknown id deleted") << "delete unknown" << QStringList{};
}

void TstTreeChanges::announcements()
{
    QFETCH(QString, edit);
    QFETCH(QStringList, expected);
    TFixture f;
    TempConfigDir config;
    GlobalViewer::ConfigPath = config.path();

    // Names of the items as they were before the edit; new ones by caption.
    QHash<QString, QString> before;
    // Taken before the edit because a deleted item can no longer be looked up by its id, yet its
    // removal has to be reported by name.
    for (TConnection* c : f.m.allConnections())
        before.insert(c->fRuntimeId, c->Caption);
    for (TGroup* g : f.m.allGroups())
        before.insert(g->fRuntimeId, g->caption);
    // Turns an id into readable text. The snapshot is asked first, so removed items still have a
    // name; then the manager, which knows items the edit created; what neither knows is returned
    // as it came, so "A" stays "A".
    auto name = [&](const QString& id) {
        if (before.contains(id))
            return before.value(id);
        if (TConnection* c = f.m.getConnectionById(id))
            return c->Caption;
        if (TGroup* g = f.m.getGroupById(id, false))
            return g->caption;
        return id; // a book's id
    };
    auto names = [&](const QStringList& ids) {
        QStringList out;
        for (const QString& id : ids)
            out.append(name(id));
        return out.join(u',');
    };
    auto items = [&](const QStringList& groups, const QStringList& connections) {
        return (names(groups) + QStringLiteral(" | ") + names(connections)).trimmed();
    };

    QStringList heard;
    bool lockFree = true;
    // The lock is free for other threads while the announcement runs.
    auto checkLockFree = [&] {
        // A second thread is needed, since a recursive lock would let the thread that holds it in
        // again and so hide that it is held. tryLock does not wait, so a held lock clears lockFree
        // instead of blocking the join below for good.
        std::thread other([&] {
            if (f.m.lock().tryLock())
                f.m.lock().unlock();
            else
                lockFree = false;
        });
        // Joining before the lambda returns also makes the other thread's write to lockFree
        // visible here, so the plain bool needs no protection.
        other.join();
    };
    // Whatever is announced is already so.
    auto parentOf = [&](const QString& id) -> QString {
        if (TConnection* c = f.m.getConnectionById(id))
            return c->fParentId;
        if (TGroup* g = f.m.getGroupById(id, false))
            return g->fParentId;
        // The same word serves as the expected parent of removed items, so one comparison covers
        // both "sits under this parent" and "can no longer be found".
        return QStringLiteral("<gone>");
    };
    // A failing QCOMPARE leaves just this lambda: the test is marked as failed, but the slot that
    // called it goes on and still adds its line to heard. Empty lists pass.
    auto checkPlaced = [&](const QString& parentId, const QStringList& groups, const QStringList& connections) {
        for (const QString& id : groups + connections)
            QCOMPARE(parentOf(id), parentId);
    };
    // Connected after the fixture has built its trees, so heard starts empty and holds what the
    // edit announces and nothing of the set-up.
    connect(&f.m, &TConnectionManager::itemsInserted, this,
            [&](const QString& parent, const QStringList& groups, const QStringList& connections) {
                checkLockFree();
                checkPlaced(parent, groups, connections);
                // Both values go in with one arg call, which replaces them in a single pass; a
                // caption that contained "%2" would not be taken for a placeholder.
                heard << QStringLiteral("inserted %1: %2").arg(name(parent), items(groups, connections));
            });
    connect(&f.m, &TConnectionManager::itemsRemoved, this,
            [&](const QString& parent, const QStringList& groups, const QStringList& connections) {
                checkLockFree();
                // Removed items must already be out of the manager's lookup when the signal
                // arrives, so a listener cannot fetch them by id any more.
                checkPlaced(QStringLiteral("<gone>"), groups, connections);
                heard << QStringLiteral("removed %1: %2").arg(name(parent), items(groups, connections));
            });
    connect(&f.m, &TConnectionManager::itemsMoved, this,
            [&](const QString& from, const QString& to, const QStringList& groups, const QStringList& connections) {
                checkLockFree();
                // The items must already be found under the new parent; the old one appears in the
                // text alone.
                checkPlaced(to, groups, connections);
                heard << QStringLiteral("moved %1->%2: %3").arg(name(from), name(to), items(groups, connections));
            });
    // This signal carries no parent, so there is no place to check; like the two resets below it
    // is just recorded.
    connect(&f.m, &TConnectionManager::itemsChanged, this,
            [&](const QStringList& groups, const QStringList& connections) {
                heard << QStringLiteral("changed %1").arg(items(groups, connections));
            });
    connect(&f.m, &TConnectionManager::bookReset, this,
            [&](const QString& bookId) { heard << QStringLiteral("book reset %1").arg(bookId); });
    connect(&f.m, &TConnectionManager::booksReset, this, [&] { heard << QStringLiteral("books reset"); });

    if (edit == QLatin1String("add connection")) {
        f.build.connection(QStringLiteral("A"), f.g2, QStringLiteral("pc"));
    } else if (edit == QLatin1String("add group")) {
        f.build.group(QStringLiteral("A"), nullptr, QStringLiteral("new group"));
    } else if (edit == QLatin1String("delete connection")) {
        QVERIFY(f.m.deleteConnection(f.c11->fRuntimeId));
    } else if (edit == QLatin1String("delete group")) {
        QVERIFY(f.m.deleteGroup(f.g1->fRuntimeId));
    } else if (edit == QLatin1String("delete root")) {
        QVERIFY(f.m.deleteGroup(QStringLiteral("A")));
    } else if (edit == QLatin1String("delete unknown")) {
        QVERIFY(!f.m.deleteGroup(QStringLiteral("{nothing}")));
    } else if (edit.startsWith(QLatin1String("move"))) {
        // The three move edits share this branch, and the last one is its else. They differ in the
        // fragment's items and the target, and in the result: the refused move must return false.
        TAbFragment fragment;
        TAbFragment moved;
        if (edit == QLatin1String("move within book")) {
            f.liveFragment({f.c11}, {f.g11}, fragment, false);
            QVERIFY(f.m.moveObjects(fragment, f.g2->fRuntimeId, QStringLiteral("A"), moved, false));
        } else if (edit == QLatin1String("move to other book")) {
            f.liveFragment({}, {f.g1}, fragment, false);
            QVERIFY(f.m.moveObjects(fragment, f.g3->fRuntimeId, QStringLiteral("B"), moved, false));
        } else {
            f.liveFragment({}, {f.g1}, fragment, false);
            QVERIFY(!f.m.moveObjects(fragment, f.g11->fRuntimeId, QStringLiteral("A"), moved, false));
        }
    } else if (edit == QLatin1String("copy")) {
        TAbFragment fragment;
        // Set before the fragment is filled with copies. The move edits leave it alone, because
        // they ask for the live items, which stay in the manager.
        fragment.fOwnsItems = true;
        f.liveFragment({}, {f.g2}, fragment, true);
        // An empty parent id together with the book id means the top level of B, which is why the
        // announcement names B as the parent.
        QVERIFY(f.m.copyObjects(fragment, QString(), QStringLiteral("B"), false));
    } else if (edit == QLatin1String("import")) {
        const QString file = config.filePath(QStringLiteral("import.xml"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bookFileBytes(1, 2, QStringLiteral("imported ")));
        // Closing writes out what QFile has buffered; the manager opens the file by name and would
        // otherwise find it incomplete.
        out.close();
        int connections = 0;
        int groups = 0;
        QVERIFY(f.m.importConnectionsFromFile(file, f.g3->fRuntimeId, connections, groups));
        QCOMPARE(connections, 2);
    } else if (edit == QLatin1String("reset options")) {
        f.m.resetConnectionOptions(*f.c11);
    } else if (edit == QLatin1String("server content")) {
        TMyABEntity content;
        // The id ties the content to the existing book S. The content has s2 where the book has
        // s1, yet listeners get one reset of the book and no separate removal and insertion.
        content.fId = QStringLiteral("S");
        auto* group = new TMyABGroupEntity();
        group->fId = QStringLiteral("s2");
        group->caption = QStringLiteral("s2");
        content.fGroups.append(group);
        f.m.syncAddressBookContent(content);
    } else if (edit == QLatin1String("load")) {
        f.m.loadAddressBooks();
    } else if (edit == QLatin1String("fill roots")) {
        f.m.fillRoots();
    } else {
        // Without this, a misspelt edit in a row that expects no signals would do nothing and
        // pass.
        QFAIL("unknown edit");
    }

    // Comparing the whole lists checks the order and the number of the signals too: an extra or
    // repeated one fails as well.
    QCOMPARE(heard, expected);
    QVERIFY(lockFree);
}

QTEST_GUILESS_MAIN(TstTreeChanges)
#include "tst_treechanges.moc"
