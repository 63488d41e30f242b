/*
 * Tests the reading and writing of whole address book files by TAddressBookFile against a simpler
 * reference, the same items saved and loaded through a QDom tree. Test items go out both ways and
 * the documents are compared; hand-written documents are read both ways and the results compared.
 * The sizes at which work is split into parts are static settings, which tests lower to force many
 * parts even on small input and which are put back after each test. Further tests cover failing
 * devices, malformed input and the bound on the number of items.
 */
#include "addressbook/addressbookfile.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "core/encryption.h"
#include "core/globalconst.h"

#include "faildevice.h"
#include "hashseedruns.h"
#include "xmlcanon.h"

#include <QDomDocument>
#include <QTest>

using xvmtest::maskElementText;
using xvmtest::sortAttributes;

namespace {

// Owns the objects in both lists and deletes them at the end of the scope. Pass it by reference: a
// copy would hold the same pointers and delete them a second time.
struct TItems
{
    QList<TGroup*> groups;
    QList<TConnection*> connections;
    ~TItems()
    {
        qDeleteAll(groups);
        qDeleteAll(connections);
    }
};

// Expects empty lists, because parents are looked up by index from the front. The groups form a
// chain, 0 above 1 above 2, and the connections are dealt out in turn, so connection 4 goes to
// group 4 % 3 = 1.
void fillBook(TItems& items, int connections = 3)
{
    for (int i = 0; i < 3; ++i) {
        auto* g = new TGroup;
        g->ab_id = QStringLiteral("general");
        g->caption = QStringLiteral("Group %1 <&>").arg(i);
        if (i > 0)
            g->fXmlParentId = items.groups[i - 1]->fXmlId;
        items.groups.append(g);
    }
    for (int i = 0; i < connections; ++i) {
        auto* c = new TConnection;
        c->ab_id = QStringLiteral("general");
        c->fXmlParentId = items.groups[i % 3]->fXmlId;
        // Line break, quotes, the CDATA end mark and a non-ASCII letter each need correct escaping
        // or encoding to survive a round trip.
        c->Caption = QStringLiteral("PC %1\r\n\"quoted\" ]]> ü").arg(i);
        c->SavePass = true;
        c->setPassword(QStringLiteral("pw %1").arg(i));
        // Only connection 1 has a PIN, so both the filled and the empty case are written.
        c->inet_id_pin = i == 1 ? QStringLiteral("4711") : QString();
        c->certificate = QByteArray(100, char('a' + i));
        c->last_os_info->client_os = i;
        items.connections.append(c);
    }
}

// The whole document built as one tree, as saveList writes it.
QByteArray writeAsTree(TItems& items)
{
    QDomDocument doc;
    // The version must equal the one TAddressBookFile writes, or every comparison with the tree
    // fails.
    doc.setContent(QStringLiteral("<?xml version='1.0'?><address_book version='70910'></address_book>"));
    QDomElement root = doc.documentElement();
    TMyXmlBase::saveList(QStringLiteral("groups"), items.groups, root);
    TMyXmlBase::saveList(QStringLiteral("connections"), items.connections, root);
    // An indent of 1 gives the one blank per level that emptyBook expects byte for byte.
    return doc.toByteArray(1);
}

// The PIN is encrypted anew at every write.
QByteArray comparable(const QByteArray& document)
{
    // Attributes are sorted as well, because QDom does not write them in a fixed order.
    return sortAttributes(maskElementText(document, QStringLiteral("inet_id_pin")));
}

// Changes its argument: the PINs are gone from the items afterwards. Check them before calling
// this.
QByteArray itemsDocument(TItems& items)
{
    for (TConnection* c : std::as_const(items.connections))
        c->inet_id_pin.clear();
    return comparable(writeAsTree(items));
}

// A device that fails anywhere fails the write.
void verifyWriteFailures(TItems& items)
{
    // The full size places the limits below: from nothing at all, through the list data, to three
    // bytes short of the end, where only the closing root tag is incomplete. A failed QVERIFY
    // leaves just this helper, not the calling test, so callers use it as their last step.
    const qint64 full = TAddressBookFile::toBytes(items.groups, items.connections).size();
    for (qint64 failAfter : {qint64(0), qint64(60), full / 3, full / 2, full - 3}) {
        xvmtest::FailDevice device(failAfter);
        QVERIFY(device.open(QIODevice::WriteOnly));
        QVERIFY2(!TAddressBookFile::write(device, items.groups, items.connections),
                 qPrintable(QString::number(failAfter)));
    }
}

} // namespace

class TestBookFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void writeMatchesTree();
    void writeInPartsMatchesTree_data();
    void writeInPartsMatchesTree();
    void emptyBook();
    void sameBytesInEveryRun_data();
    void sameBytesInEveryRun();
    void writeFailure();
    void readMatchesTree_data();
    void readMatchesTree();
    void readFailures_data();
    void readFailures();
    void itemBound_data();
    void itemBound();
    // Qt Test calls this after every test function and every data row, also after a failed one, so
    // a small part size cannot leak into the next.
    void cleanup()
    {
        TAddressBookFile::setPartBytes(TAddressBookFile::PartBytes);
        TAddressBookFile::setWritePartItems(TAddressBookFile::WritePartItems);
    }
};

// Runs once before all tests. The key has to be set before any book is written, since writing
// encrypts the PIN.
void TestBookFile::initTestCase()
{
    TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
}

void TestBookFile::writeMatchesTree()
{
    TItems items;
    fillBook(items);
    const QByteArray streamed = TAddressBookFile::toBytes(items.groups, items.connections);
    QCOMPARE(comparable(streamed), comparable(writeAsTree(items)));

    // The comparison above masks the PIN, so only reading the bytes back shows that it was stored
    // correctly.
    TItems back;
    QString root;
    QVERIFY(TAddressBookFile::read(streamed, back.groups, back.connections, &root));
    QCOMPARE(root, QStringLiteral("address_book"));
    QCOMPARE(back.groups.size(), 3);
    QCOMPARE(back.connections.size(), 3);
    QCOMPARE(back.connections[1]->inet_id_pin, QStringLiteral("4711"));
    QCOMPARE(back.connections[2]->password(), QStringLiteral("pw 2"));
    // The caption contains CR LF, which an XML parser reduces to LF when it stands unescaped in
    // text. Equality here requires the CR to be written as a character reference.
    QCOMPARE(back.connections[0]->Caption, items.connections[0]->Caption);
    QCOMPARE(back.groups[2]->fXmlParentId, items.groups[1]->fXmlId);
}

void TestBookFile::writeInPartsMatchesTree_data()
{
    QTest::addColumn<int>("connections");
    QTest::addColumn<int>("partItems");

    // With three connections and one item per part, each connection is a part of its own.
    QTest::newRow("one item per part") << 3 << 1;
    QTest::newRow("several rounds of parts") << 41 << 1;
    // 41 connections in parts of 3 give 13 full parts and a last one of 2.
    QTest::newRow("last part short") << 41 << 3;
    QTest::newRow("default parts") << 700 << int(TAddressBookFile::WritePartItems);
}

// Long lists are written in parts on several threads, in their order.
void TestBookFile::writeInPartsMatchesTree()
{
    QFETCH(int, connections);
    QFETCH(int, partItems);
    TItems items;
    fillBook(items, connections);
    for (int i = 0; i < connections; ++i)
        items.connections[i]->Caption = QStringLiteral("PC %1").arg(i);
    // Has to be set before toBytes, and stays in force for the writes in verifyWriteFailures.
    TAddressBookFile::setWritePartItems(partItems);
    const QByteArray streamed = TAddressBookFile::toBytes(items.groups, items.connections);
    QCOMPARE(comparable(streamed), comparable(writeAsTree(items)));
    verifyWriteFailures(items);
}

void TestBookFile::emptyBook()
{
    // Compared without sorting or masking, so this also fixes the quotes, the indentation and the
    // final line break.
    const QByteArray expected = "<?xml version='1.0'?>\n<address_book version=\"70910\">\n <groups/>\n"
                                " <connections/>\n</address_book>\n";
    TItems none;
    QCOMPARE(TAddressBookFile::toBytes(none.groups, none.connections), expected);
    QCOMPARE(writeAsTree(none), expected);
    // A book without items is a valid result, not a failure: read returns true and leaves both
    // lists empty.
    QVERIFY(TAddressBookFile::read(expected, none.groups, none.connections));
    QVERIFY(none.groups.isEmpty() && none.connections.isEmpty());
}

void TestBookFile::sameBytesInEveryRun_data()
{
    QTest::addColumn<int>("connections");
    QTest::newRow("a few") << 3;
    // Written in parts on several threads.
    QTest::newRow("many") << int(TAddressBookFile::WritePartItems) * 8;
}

void TestBookFile::sameBytesInEveryRun()
{
    // QDom writes an element's attributes in the order of a hash whose seed
    // each run draws anew. The same book written by processes of different
    // seeds (one fixed, the others at random) gives the same bytes, with
    // each item's attributes in the order the records set them.
    QFETCH(int, connections);
    QList<QByteArray> outputs;
    // The writer program gets the number of connections as its argument. Its outputs must have
    // arrived before first is taken from them.
    QVERIFY(xvmtest::outputsUnderHashSeeds(QStringLiteral(XVM_BOOKFILE_WRITER), {QString::number(connections)},
                                           outputs));
    const QByteArray& first = outputs.first();
    // The two kinds of items differ in attribute order: a group has its id first, a connection its
    // parent.
    QVERIFY(first.contains("  <group id=\"{group-1}\" parent_group_id=\"{group-0}\">\n"));
    QVERIFY(first.contains("  <connection parent_group_id=\"{group-2}\" id=\"{connection-2}\">\n"));
    for (const QByteArray& output : std::as_const(outputs))
        QVERIFY(output == first);
}

void TestBookFile::writeFailure()
{
    TItems items;
    fillBook(items);
    verifyWriteFailures(items);
}

void TestBookFile::readMatchesTree_data()
{
    // A row holds no expected result, since the tree loader supplies it. Each document must
    // therefore be one that QDom accepts.
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ordinary") << QByteArray("<address_book><groups><group id='g'><caption>G</caption></group></groups>"
                                            "<connections><connection id='c' parent_group_id='g'><Caption>C</Caption>"
                                            "<Port>77</Port></connection></connections></address_book>");
    QTest::newRow("other root, lists in any order")
        << QByteArray("<book><connections><connection id='c'/></connections><x/><groups><group id='g'/></groups>"
                      "</book>");
    // Ids such as no and deep in these rows mark elements that sit where no item is expected.
    QTest::newRow("only the first list counts")
        << QByteArray("<b><groups><group id='1'/></groups><groups><group id='2'/></groups></b>");
    QTest::newRow("items of other names and depths")
        << QByteArray("<b><groups><connection id='x'/><g><group id='deep'/></g><group id='1'/></groups>"
                      "<x><groups><group id='no'/></groups></x></b>");
    // The no-break space and U+2028 count as white space in Unicode but not in XML, so a reader
    // that uses the Unicode test would treat that field wrongly.
    QTest::newRow("white space, CDATA, comments")
        << QByteArray("<b><connections><connection id='c'>\n <Caption> </Caption><comment><![CDATA[ ]]></comment>"
                      "<PeerHost> h <!-- x --> </PeerHost><mac>a<!--x--> b</mac><PeerIP>&#32;</PeerIP>"
                      "<CascadeHost><![CDATA[<a>]]> &amp; </CascadeHost><?pi x?><terminal_shell>&#160;&#x2028;</terminal_shell>"
                      "<ftp_last_local><![CDATA[]]></ftp_last_local></connection></connections></b>");
    QTest::newRow("nested markup in a field")
        << QByteArray("<b><connections><connection id='c'><Caption>a<i>b<u>c</u></i>d</Caption>"
                      "<last_os_info><client_os>4</client_os></last_os_info></connection></connections></b>");
    QTest::newRow("document type with entities")
        << QByteArray("<?xml version='1.0'?><!DOCTYPE b [<!ENTITY e 'entity text'>]><b><connections>"
                      "<connection id='c'><Caption>&e;</Caption></connection></connections></b>");
    // The byte E9 is é in ISO-8859-1 but malformed UTF-8 at this place, so the declared encoding
    // must be followed.
    QTest::newRow("declaration and encoding")
        << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><b><groups><group id='g'><caption>\xe9t\xe9"
                      "</caption></group></groups></b>");
    QTest::newRow("attributes with entities")
        << QByteArray("<b><groups><group id='a&amp;b&#10;c' parent_group_id=\"&quot;\"/></groups></b>");
    // Connections 1, 2 and 4 are real elements. The others stand in a comment, a processing
    // instruction or CDATA, and the attribute value holding a closing bracket must not end its tag
    // early, which matters when searching for places to cut.
    QTest::newRow("empty first list, markup between items")
        << QByteArray("<?xml version='1.0' encoding='utf-8'?><b><groups/><groups><group id='no'/></groups>"
                      "<connections> <!-- <connection id='x'/> --><connection id='1'/>text<?pi <connection?>"
                      "<connection id='2' a='>'><Caption>1</Caption></connection><![CDATA[<connection id='3'/>]]>"
                      "<connection id='4'/></connections></b>");
}

void TestBookFile::readMatchesTree()
{
    QFETCH(QByteArray, bytes);
    QDomDocument doc;
    QVERIFY(doc.setContent(bytes));
    QDomElement root = doc.documentElement();
    TItems tree;
    TMyXmlBase::loadList(QStringLiteral("groups"), tree.groups, root);
    TMyXmlBase::loadList(QStringLiteral("connections"), tree.connections, root);

    // In one pass, and in parts cut before every item.
    for (qsizetype partBytes : {TAddressBookFile::PartBytes, qsizetype(1)}) {
        TAddressBookFile::setPartBytes(partBytes);
        TItems streamed;
        QVERIFY(TAddressBookFile::read(bytes, streamed.groups, streamed.connections));
        QCOMPARE(streamed.groups.size(), tree.groups.size());
        QCOMPARE(streamed.connections.size(), tree.connections.size());
        // Writing both results out again compares every stored field, not just the counts.
        QCOMPARE(itemsDocument(streamed), itemsDocument(tree));
    }
}

// In several rows the fault lies between or after complete items, so each part may look fine alone
// and the error shows only when the parts are checked together.
void TestBookFile::readFailures_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not xml") << QByteArray("address book");
    QTest::newRow("truncated item") << QByteArray("<b><groups><group id='1'/><group id='2'><caption>x");
    QTest::newRow("junk after the root") << QByteArray("<b><groups><group id='1'/></groups></b><c/>");
    QTest::newRow("mismatched tags") << QByteArray("<b><groups><group id='1'></groups></b>");
    QTest::newRow("undeclared entity") << QByteArray("<b><groups><group id='1'>&x;</group></groups></b>");
    // Replacing each run of three or four letters x yields 3000 opening and 3000 closing tags. The
    // document is well-formed and is refused for its depth alone.
    QTest::newRow("deep nesting") << "<b><groups><group>" + QByteArray(3000 * 3, 'x').replace("xxx", "<a>") +
                                         QByteArray(3000 * 4, 'x').replace("xxxx", "</a>") + "</group></groups></b>";
    // Lifting out the item would join the halves into a valid ampersand entity, so the text on
    // either side must be checked separately.
    QTest::newRow("entity cut short before an item")
        << QByteArray("<b><groups><group id='1'/>&am<group id='2'/>p;</groups></b>");
    QTest::newRow("list closed by another name") << QByteArray("<b><groups><group/><group/></connections></b>");
    QTest::newRow("item closed by another name")
        << QByteArray("<b><connections><connection><x/></group><connection/></connections></b>");
    QTest::newRow("stray end tag between items")
        << QByteArray("<b><connections><connection/></x><connection/></connections></b>");
    // Even 300 levels inside an item are too many, and the items before and after it do not save
    // the document.
    QTest::newRow("deep nesting inside an item of many")
        << "<b><connections><connection/><connection>" + QByteArray(300 * 3, 'x').replace("xxx", "<a>") +
               QByteArray(300 * 4, 'x').replace("xxxx", "</a>") + "</connection><connection/></connections></b>";
    QTest::newRow("deep nesting with a document type")
        << "<!DOCTYPE b><b>" + QByteArray(3000 * 3, 'x').replace("xxx", "<a>") +
               QByteArray(3000 * 4, 'x').replace("xxxx", "</a>") + "</b>";
}

void TestBookFile::readFailures()
{
    QFETCH(QByteArray, bytes);
    for (qsizetype partBytes : {TAddressBookFile::PartBytes, qsizetype(1)}) {
        TAddressBookFile::setPartBytes(partBytes);
        TItems items;
        // A failed read must leave the lists exactly as they were: this group stays, nothing is
        // added, and the root name is not touched.
        auto* kept = new TGroup;
        items.groups.append(kept);
        QString root = QStringLiteral("unchanged");
        QVERIFY(!TAddressBookFile::read(bytes, items.groups, items.connections, &root));
        QCOMPARE(items.groups, QList<TGroup*>{kept});
        QVERIFY(items.connections.isEmpty());
        QCOMPARE(root, QStringLiteral("unchanged"));
    }

    QDomDocument doc;
    // Confirms that QDom rejects these documents too. The deeply nested rows are exempt, being
    // well-formed.
    QVERIFY(bytes.contains("<a><a><a>") || !doc.setContent(bytes));
}

void TestBookFile::itemBound_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray items = "<groups><group id='g1'/><group id='g2'/></groups>"
                             "<connections><connection id='c1'/><connection id='c2'/><connection id='c3'/>"
                             "</connections>";
    QTest::newRow("items") << "<b>" + items + "</b>";
    QTest::newRow("document type") << "<?xml version='1.0'?><!DOCTYPE b [<!ENTITY e 'x'>]><b>" + items + "</b>";
}

// Groups and connections count together against the bound, in one pass and
// in parts read side by side.
void TestBookFile::itemBound()
{
    QFETCH(QByteArray, bytes);
    for (qsizetype partBytes : {TAddressBookFile::PartBytes, qsizetype(1)}) {
        TAddressBookFile::setPartBytes(partBytes);
        TItems all;
        // Two groups and three connections make 5, so a bound of 5 still admits the document and 4
        // refuses it. Counting each list separately would wrongly pass the second case, as neither
        // exceeds 4.
        QVERIFY(TAddressBookFile::read(bytes, all.groups, all.connections, nullptr, 5));
        QCOMPARE(all.groups.size() + all.connections.size(), 5);
        TItems none;
        QVERIFY(!TAddressBookFile::read(bytes, none.groups, none.connections, nullptr, 4));
        // Refusal leaves nothing behind, not even the items that were within the bound.
        QVERIFY(none.groups.isEmpty() && none.connections.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestBookFile)
#include "tst_bookfile.moc"
