/*
 * Tests an address book fragment: a pair of connection and group lists that can be written to XML,
 * read back and matched with items already loaded. The tests build items by hand, put them into
 * the lists and compare the results, with one run against a stored document. Ownership runs
 * through all of it: with fOwnsItems set, the fragment deletes its items when it reads new ones or
 * is destroyed; otherwise they stay with the caller. Stored ids identify an item in the XML and
 * run-time ids identify it in the running program, and syncIdsWithLists() carries the latter over
 * from loaded items.
 */
#include "addressbook/abfragment.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "core/encryption.h"
#include "core/globalconst.h"

#include "testdata.h"
#include "xmlcanon.h"

#include <QTest>

using xvmtest::readTestData;
using xvmtest::sortAttributes;

namespace {

// Sets the stored id but not fRuntimeId, which keeps the value from the constructor. The caller,
// or a fragment that owns its items, must delete the result.
TConnection* makeConnection(const QString& xmlId, const QString& abId, bool root)
{
    auto* c = new TConnection;
    c->fInternalId = xmlId;
    c->ab_id = abId;
    c->fragment_root = root;
    return c;
}

// Sets the stored id alone, so the run-time id differs from it until a test assigns it or the
// group is read from XML.
TGroup* makeGroup(const QString& xmlId, const QString& abId, bool root)
{
    auto* g = new TGroup;
    g->fXmlId = xmlId;
    g->ab_id = abId;
    g->fragment_root = root;
    return g;
}

// Counts live instances so a test can see which items were deleted.
int gLiveConnections = 0;
// The destructor is virtual, so the count also drops when a fragment deletes the object through a
// TConnection pointer. Connections created by reading XML are plain ones and are not counted.
class TCountedConnection : public TConnection
{
public:
    TCountedConnection() { ++gLiveConnections; }
    ~TCountedConnection() override { --gLiveConnections; }
};

} // namespace

class TestFragment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void document();
    void readReplacesItems();
    void ownership();
    void rootItems();
    void syncIds();
};

void TestFragment::initTestCase()
{
    // Qt Test runs this once before the other test functions, so the encryption is set up before
    // any fragment is written or read.
    TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
}

void TestFragment::document()
{
    TAbFragment f;
    f.fOwnsItems = true;
    TConnection* c = makeConnection(QStringLiteral("{00000000-0000-4000-8000-000000000001}"),
                                    QStringLiteral("general"), true);
    // The parent is the stored id of the group added below, so the document describes a connection
    // inside that group.
    c->fXmlParentId = QStringLiteral("{5e1f0c3d-8a2b-4c6d-9e0f-1a2b3c4d5e6f}");
    c->Caption = QStringLiteral("Printer");
    f.fConnections.append(c);
    TGroup* g = makeGroup(QStringLiteral("{5e1f0c3d-8a2b-4c6d-9e0f-1a2b3c4d5e6f}"), QStringLiteral("general"), true);
    g->caption = QStringLiteral("Office");
    f.fGroups.append(g);

    QByteArray bytes;
    QVERIFY(f.serialize(bytes));
    const QByteArray expected = sortAttributes(readTestData(QStringLiteral("addressbook/fragment.xml")));
    // XML gives no meaning to the order of attributes, so both sides are sorted before the
    // comparison.
    QCOMPARE(sortAttributes(bytes), expected);

    TAbFragment back;
    back.fOwnsItems = true;
    QVERIFY(back.unSerialize(bytes));
    QCOMPARE(back.fConnections.size(), 1);
    QCOMPARE(back.fGroups.size(), 1);
    QCOMPARE(back.fConnections[0]->Caption, QStringLiteral("Printer"));
    // Connections and groups differ on reading: a connection gets a new run-time id, while a group
    // takes its stored id as the run-time id.
    QVERIFY(back.fConnections[0]->fRuntimeId != c->fRuntimeId);
    QCOMPARE(back.fGroups[0]->fRuntimeId, g->fXmlId);
    QByteArray again;
    QVERIFY(back.serialize(again));
    // Writing the copy again must give the same document, which also catches fields that were
    // written but not read back.
    QCOMPARE(sortAttributes(again), expected);
    QVERIFY(back.isConsistent());
}

void TestFragment::readReplacesItems()
{
    // Items of other names are skipped; a payload without lists gives none.
    TAbFragment f;
    f.fOwnsItems = true;
    // The stray group inside the connection list is dropped, so the ids "a" and "b" end up at
    // positions 0 and 1.
    QVERIFY(f.unSerialize("<ab_fragment><connections><connection id='a'/><group id='x'/>"
                          "<connection id='b'/></connections><groups><group id='g'/></groups></ab_fragment>"));
    QCOMPARE(f.fConnections.size(), 2);
    QCOMPARE(f.fConnections[1]->internalId(), QStringLiteral("b"));
    QCOMPARE(f.fGroups.size(), 1);
    // Text that is not XML still returns true and leaves both lists empty, so the return value
    // does not tell whether a fragment was found.
    QVERIFY(f.unSerialize("not a fragment"));
    QVERIFY(f.fConnections.isEmpty() && f.fGroups.isEmpty());
    QVERIFY(f.isConsistent());
}

void TestFragment::ownership()
{
    gLiveConnections = 0;
    {
        // Not owning: clearing leaves the items alive.
        TCountedConnection a;
        // Declared after the connection and so destroyed before it. The count is 1 inside the
        // block and falls to 0 when the connection itself goes out of scope.
        TAbFragment f;
        f.fConnections.append(&a);
        f.clearLists();
        QVERIFY(f.fConnections.isEmpty());
        QCOMPARE(gLiveConnections, 1);
    }
    QCOMPARE(gLiveConnections, 0);

    // Owning: reading a payload deletes the items held before, and so does
    // the destructor.
    auto* f = new TAbFragment;
    f->fOwnsItems = true;
    f->fConnections.append(new TCountedConnection);
    f->fConnections.append(new TCountedConnection);
    QCOMPARE(gLiveConnections, 2);
    QVERIFY(f->unSerialize("<ab_fragment><connections><connection id='n'/></connections></ab_fragment>"));
    // Both counted items are gone although the list holds one connection: that one came from the
    // XML and is not counted.
    QCOMPARE(gLiveConnections, 0);
    QCOMPARE(f->fConnections.size(), 1);
    f->fConnections.append(new TCountedConnection);
    delete f;
    QCOMPARE(gLiveConnections, 0);
}

void TestFragment::rootItems()
{
    TAbFragment f;
    f.fOwnsItems = true;
    QVERIFY(f.getRootConnections().isEmpty());
    QVERIFY(f.getRootConnectionXmlIds().isEmpty());

    // Covers a non-root item, two root items and a repeated stored id "c2" in another book.
    f.fConnections << makeConnection(QStringLiteral("c1"), QStringLiteral("b"), false)
                   << makeConnection(QStringLiteral("c2"), QStringLiteral("b"), true)
                   << makeConnection(QStringLiteral("c3"), QStringLiteral("b"), true)
                   << makeConnection(QStringLiteral("c2"), QStringLiteral("other"), true);
    f.fGroups << makeGroup(QStringLiteral("g1"), QStringLiteral("b"), true)
              << makeGroup(QStringLiteral("g2"), QStringLiteral("b"), false)
              << makeGroup(QStringLiteral("g1"), QStringLiteral("b"), true);

    QCOMPARE(f.getRootConnections(), (QList<TConnection*>{f.fConnections[1], f.fConnections[2], f.fConnections[3]}));
    // The item list keeps both "c2" connections, but the id list names "c2" once, although they
    // belong to different books. Order follows the first occurrence.
    QCOMPARE(f.getRootConnectionXmlIds(), (QStringList{QStringLiteral("c2"), QStringLiteral("c3")}));
    QCOMPARE(f.getRootGroups(), (QList<TGroup*>{f.fGroups[0], f.fGroups[2]}));
    QCOMPARE(f.getRootGroupsXmlIds(), QStringList{QStringLiteral("g1")});

    // Without any root item the lists are empty.
    for (TConnection* c : std::as_const(f.fConnections))
        c->fragment_root = false;
    QVERIFY(f.getRootConnections().isEmpty());
    QVERIFY(f.getRootConnectionXmlIds().isEmpty());
}

void TestFragment::syncIds()
{
    QList<TConnection*> loaded;
    loaded << makeConnection(QStringLiteral("c1"), QStringLiteral("book"), false)
           << makeConnection(QStringLiteral("c1"), QStringLiteral("other"), false)
           << makeConnection(QStringLiteral("c2"), QStringLiteral("book"), false)
           << makeConnection(QStringLiteral("c2"), QStringLiteral("book"), false);
    // Each loaded connection gets its own parent, "parent-0" to "parent-3", so the result shows
    // which match was used.
    for (int i = 0; i < loaded.size(); ++i)
        loaded[i]->fParentId = QStringLiteral("parent-%1").arg(i);
    QList<TGroup*> loadedGroups;
    loadedGroups << makeGroup(QStringLiteral("g1"), QStringLiteral("book"), false);
    loadedGroups[0]->fRuntimeId = QStringLiteral("run-g1");
    loadedGroups[0]->fParentId = QStringLiteral("run-g1-parent");

    TAbFragment f;
    f.fOwnsItems = true;
    f.fConnections << makeConnection(QStringLiteral("c1"), QStringLiteral("book"), true)
                   << makeConnection(QStringLiteral("c2"), QStringLiteral("book"), true)
                   << makeConnection(QStringLiteral("c1"), QStringLiteral("elsewhere"), true)
                   << makeConnection(QStringLiteral("C1"), QStringLiteral("book"), true);
    f.fGroups << makeGroup(QStringLiteral("g1"), QStringLiteral("book"), true)
              << makeGroup(QStringLiteral("g1"), QStringLiteral("other"), true);
    // Remembered before the call, since unmatched items must still have these values afterwards.
    const QString unmatched = f.fConnections[2]->fRuntimeId;
    const QString unmatchedCase = f.fConnections[3]->fRuntimeId;
    const QString unmatchedGroup = f.fGroups[1]->fRuntimeId;

    QVERIFY(f.syncIdsWithLists(loaded, loadedGroups));
    // A match needs the stored id and the book together: "c1" in "book" takes its ids from loaded
    // item 0 and not from item 1, which has the same id in "other".
    QCOMPARE(f.fConnections[0]->fRuntimeId, loaded[0]->fRuntimeId);
    QCOMPARE(f.fConnections[0]->fParentId, QStringLiteral("parent-0"));
    // Several loaded matches: the last one wins.
    QCOMPARE(f.fConnections[1]->fRuntimeId, loaded[3]->fRuntimeId);
    QCOMPARE(f.fConnections[1]->fParentId, QStringLiteral("parent-3"));
    // Same stored id in another book, or in another letter case: untouched.
    QCOMPARE(f.fConnections[2]->fRuntimeId, unmatched);
    QCOMPARE(f.fConnections[3]->fRuntimeId, unmatchedCase);
    QCOMPARE(f.fGroups[0]->fRuntimeId, QStringLiteral("run-g1"));
    QCOMPARE(f.fGroups[0]->fParentId, QStringLiteral("run-g1-parent"));
    QCOMPARE(f.fGroups[1]->fRuntimeId, unmatchedGroup);

    // The loaded lists stay with the caller; the fragment copies ids from them and deletes just
    // its own items.
    qDeleteAll(loaded);
    qDeleteAll(loadedGroups);
}

QTEST_GUILESS_MAIN(TestFragment)
#include "tst_fragment.moc"
