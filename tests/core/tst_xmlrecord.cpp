/*
 * Pins down how records become XML and come back: the exact bytes written, the defaults taken for
 * absent or malformed values, lists, ids, characters XML forbids and the order of attributes.
 * Three small record classes stand in for real ones; they write their fields in serializeToNode
 * and read them in unSerializeFromNode, while the base class handles the document around them.
 * Several tests run the same input through a second path, such as the one-pass field reader or the
 * new-element scope, and expect the same result. The attribute tests change or vary Qt's hash
 * seed, since QDom's own order depends on it.
 */
#include "core/xmlbase.h"
#include "core/xmlfields.h"

#include "hashseedruns.h"
#include "orderedrecords.h"

#include <QDomDocument>
#include <QHashSeed>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>

namespace {

// A record with one field of every kind, construction defaults that differ
// from its read defaults, and a nested list.
class TSample : public TMyXmlBase
{
public:
    // XmlRootName names the element that is written. Reading does not insist on it: readRules
    // feeds this record a document with another root.
    TSample() { XmlRootName = QStringLiteral("sample"); }

    // The order of these calls is the order of the elements in the document, which
    // documentFormIsExact compares byte for byte.
    void serializeToNode(QDomElement& node) override
    {
        writeStringNodeValue(node, QStringLiteral("text"), text);
        writeBoolNodeValue(node, QStringLiteral("flag"), flag);
        writeInt32NodeValue(node, QStringLiteral("i32"), i32);
        writeUInt32NodeValue(node, QStringLiteral("u32"), u32);
        writeInt64NodeValue(node, QStringLiteral("i64"), i64);
        writeUInt64NodeValue(node, QStringLiteral("u64"), u64);
        writeDataNodeValue(node, QStringLiteral("bytes"), bytes);
        writeStringNodeValue(node, QStringLiteral("keep"), keep);
    }
    // The last argument is what an absent or unreadable element gives. Each default differs from
    // the member's initial value where there is one, so a test can tell "read, but absent" from
    // "never read". Data has no default to pass and comes back empty.
    void unSerializeFromNode(QDomElement& node) override
    {
        text = readStringNodeValue(node, QStringLiteral("text"), QStringLiteral("dflt"));
        flag = readBoolNodeValue(node, QStringLiteral("flag"), true);
        i32 = readInt32NodeValue(node, QStringLiteral("i32"), -7);
        u32 = readUInt32NodeValue(node, QStringLiteral("u32"), 7);
        i64 = readInt64NodeValue(node, QStringLiteral("i64"), -70);
        u64 = readUInt64NodeValue(node, QStringLiteral("u64"), 70);
        bytes = readDataNodeValue(node, QStringLiteral("bytes"));
        keep = readStringNodeValue(node, QStringLiteral("keep"), QString());
    }

    // Initial values a test sees only while nothing has been read into the record: "constructed"
    // here against "dflt" after a read.
    QString text = QStringLiteral("constructed");
    bool flag = false;
    qint32 i32 = 1;
    quint32 u32 = 2;
    qint64 i64 = 3;
    quint64 u64 = 4;
    QByteArray bytes;
    QString keep;
};

// A record with an id, which the base class keeps as an attribute of the element. Both overrides
// must call the base first or last, but never leave it out, or fId would be lost on the way.
class TItem : public TMyXmlBaseWithId
{
public:
    TItem() { XmlRootName = QStringLiteral("item"); }
    void serializeToNode(QDomElement& node) override
    {
        TMyXmlBaseWithId::serializeToNode(node);
        writeStringNodeValue(node, QStringLiteral("name"), name);
    }
    void unSerializeFromNode(QDomElement& node) override
    {
        TMyXmlBaseWithId::unSerializeFromNode(node);
        name = readStringNodeValue(node, QStringLiteral("name"), QString());
    }
    QString name;
};

// Owns its items through raw pointers: they are deleted with the holder and before each new read.
class TListHolder : public TMyXmlBase
{
public:
    TListHolder() { XmlRootName = QStringLiteral("holder"); }
    ~TListHolder() override { qDeleteAll(items); }
    void serializeToNode(QDomElement& node) override { saveList(QStringLiteral("items"), items, node); }
    void unSerializeFromNode(QDomElement& node) override
    {
        // loadList() appends to what is there, so without this a second read would leave the old
        // items in front of the new ones; clearing without deleting would leak them.
        qDeleteAll(items);
        items.clear();
        loadList(QStringLiteral("items"), items, node);
    }
    QList<TItem*> items;
};

// Parses into the caller's document, so that the caller keeps it alive while working on the
// element and can create further nodes from it.
QDomElement rootOf(QDomDocument& doc, const QByteArray& xml)
{
    doc.setContent(xml);
    return doc.documentElement();
}

} // namespace

// The slots share no records; each builds its own. Those that need a longer explanation are
// defined below the class.
class TestXmlRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Writes the outer limits of the number types and text that needs escaping, compares the
    // bytes, then reads them into a second record. Comparing the bytes as well as the values
    // catches a change that writer and reader make alike.
    void documentFormIsExact()
    {
        TSample s;
        s.text = QStringLiteral("a<b & \"c\"");
        s.flag = true;
        s.i32 = -5;
        s.u32 = 4294967295u;
        s.i64 = -9000000000LL;
        s.u64 = 18446744073709551615ULL;
        // The length is given because the first byte is 0, which would otherwise end the string at
        // once. The four bytes 00 01 FE FF become AAH+/w== in Base64.
        s.bytes = QByteArray("\x00\x01\xfe\xff", 4);
        // A null string is written as an empty element, not left out, so it comes back as an empty
        // text.
        s.keep = QString();
        QByteArray out;
        QVERIFY(s.serialize(out));
        // In element text < and & are escaped, while double quotes stay as they are.
        const QByteArray expected = "<?xml version='1.0'?>\n"
                                    "<sample version=\"70910\">\n"
                                    " <text>a&lt;b &amp; \"c\"</text>\n"
                                    " <flag>true</flag>\n"
                                    " <i32>-5</i32>\n"
                                    " <u32>4294967295</u32>\n"
                                    " <i64>-9000000000</i64>\n"
                                    " <u64>18446744073709551615</u64>\n"
                                    " <bytes>AAH+/w==</bytes>\n"
                                    " <keep></keep>\n"
                                    "</sample>\n";
        QCOMPARE(out, expected);

        TSample back;
        QVERIFY(back.unSerialize(out));
        QCOMPARE(back.text, s.text);
        QCOMPARE(back.flag, true);
        QCOMPARE(back.i32, -5);
        QCOMPARE(back.u32, 4294967295u);
        QCOMPARE(back.i64, -9000000000LL);
        QCOMPARE(back.u64, 18446744073709551615ULL);
        QCOMPARE(back.bytes, s.bytes);
        QVERIFY(back.keep.isEmpty());
    }

    // Each nesting level is indented by one more space, and an item's id stands as an attribute on
    // its element while its name is a child. The ids are set by hand because a new item draws a
    // random one.
    void nestedAndListDocument()
    {
        TListHolder h;
        h.items << new TItem << new TItem;
        h.items[0]->fId = QStringLiteral("{A}");
        h.items[0]->name = QStringLiteral("one");
        h.items[1]->fId = QStringLiteral("{B}");
        h.items[1]->name = QStringLiteral("two");
        QByteArray out;
        QVERIFY(h.serialize(out));
        QCOMPARE(out, QByteArray("<?xml version='1.0'?>\n"
                                 "<holder version=\"70910\">\n"
                                 " <items>\n"
                                 "  <item id=\"{A}\">\n"
                                 "   <name>one</name>\n"
                                 "  </item>\n"
                                 "  <item id=\"{B}\">\n"
                                 "   <name>two</name>\n"
                                 "  </item>\n"
                                 " </items>\n"
                                 "</holder>\n"));
        TListHolder empty;
        // The same array is used again: serialize() replaces its content. An empty list still
        // writes its element, as <items/>, unlike an empty string, which gets a start and an end
        // tag.
        QVERIFY(empty.serialize(out));
        QCOMPARE(out, QByteArray("<?xml version='1.0'?>\n<holder version=\"70910\">\n <items/>\n</holder>\n"));
    }

    // Each row puts one text into one element; expected is the value as text, so a single column
    // serves all types. Where the text cannot be read, the expected value is the default from
    // TSample's reader.
    void readRules_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // the value read, as text

        QTest::newRow("bool true") << "flag" << "true" << "true";
        QTest::newRow("bool false") << "flag" << "false" << "false";
        // The default of this flag is true, so the rows for malformed text expect true; a lenient
        // reader would turn " false" or "0" into false and fail.
        QTest::newRow("bool TRUE is default") << "flag" << "TRUE" << "true";
        QTest::newRow("bool blank-padded is default") << "flag" << " false" << "true";
        QTest::newRow("bool digit is default") << "flag" << "0" << "true";
        QTest::newRow("bool empty is default") << "flag" << "" << "true";
        QTest::newRow("i32 max") << "i32" << "2147483647" << "2147483647";
        // One more than the largest 32-bit value: the result is the default, neither cut off nor
        // wrapped round.
        QTest::newRow("i32 overflow") << "i32" << "2147483648" << "-7";
        QTest::newRow("i32 junk") << "i32" << "12abc" << "-7";
        QTest::newRow("i32 empty") << "i32" << "" << "-7";
        QTest::newRow("u32 max") << "u32" << "4294967295" << "4294967295";
        // A negative number does not wrap round to 4294967295 but gives the default.
        QTest::newRow("u32 negative") << "u32" << "-1" << "7";
        QTest::newRow("i64 overflow") << "i64" << "9223372036854775808" << "-70";
        QTest::newRow("u64 max") << "u64" << "18446744073709551615" << "18446744073709551615";
        // An element that is there but empty gives an empty text; the default is for an absent
        // element.
        QTest::newRow("string empty element") << "text" << "" << "";
        // The asterisk and the line break are skipped, leaving YWJj, which is Base64 for "abc".
        QTest::newRow("data skips junk") << "bytes" << "YW*J\nj" << "abc";
    }

    void readRules()
    {
        QFETCH(QString, element);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The root is named other_root on purpose: the record reads the fields below whatever root
        // it is given. The text is escaped so that a row may hold any character.
        const QByteArray xml =
            "<other_root><" + element.toUtf8() + ">" + text.toHtmlEscaped().toUtf8() + "</" + element.toUtf8() + "></other_root>";
        TSample s;
        QVERIFY(s.unSerialize(xml));
        // The value is turned into text by the type of its element, to be compared with the one
        // expected column.
        QString got;
        if (element == "flag")
            got = s.flag ? "true" : "false";
        else if (element == "i32")
            got = QString::number(s.i32);
        else if (element == "u32")
            got = QString::number(s.u32);
        else if (element == "i64")
            got = QString::number(s.i64);
        else if (element == "u64")
            got = QString::number(s.u64);
        else if (element == "text")
            got = s.text;
        else if (element == "bytes")
            got = QString::fromUtf8(s.bytes);
        QCOMPARE(got, expected);
        // Absent elements give the read defaults, not the construction defaults.
        if (element != "text")
            QCOMPARE(s.text, QStringLiteral("dflt"));

        // The one-pass reader follows the same rules.
        QDomDocument doc;
        // Parses the same document again for TXmlFields, which is asked with the same defaults as
        // TSample uses, so both readers must agree.
        QVERIFY(doc.setContent(xml));
        const TXmlFields fields(doc.documentElement());
        if (element == "flag")
            QCOMPARE(fields.boolean(element, true) ? "true" : "false", expected);
        else if (element == "i32")
            QCOMPARE(QString::number(fields.int32(element, -7)), expected);
        else if (element == "u32")
            QCOMPARE(QString::number(fields.uint32(element, 7)), expected);
        else if (element == "text")
            QCOMPARE(fields.string(element, QStringLiteral("dflt")), expected);
        else if (element == "bytes")
            QCOMPARE(QString::fromUtf8(fields.data(element)), expected);
    }

    // Fields read in any order give the first child of each name, whether
    // the element was read from QDom or straight from the XML reader.
    void fieldsInAnyOrder()
    {
        // The name a occurs twice on the top level and once inside c, so a reader that takes the
        // last one, or searches deeper, gives 3 or 4 instead of 1. The element d holds only blanks
        // and a comment; e mixes text, a child and CDATA.
        const QByteArray xml = "<x id='7'><a>1</a><b>2</b><a>3</a><c k='v'><a>4</a></c>"
                               "<d> <!-- c --> </d><e>p<f>q</f><![CDATA[ ]]></e></x>";
        QDomDocument doc;
        QVERIFY(doc.setContent(xml));
        // TXmlTree reads from a reader already standing on the start tag of its element, hence the
        // two steps before it. Namespace processing is off, so names are taken as they are
        // written.
        QXmlStreamReader reader(xml);
        reader.setNamespaceProcessing(false);
        QCOMPARE(reader.readNext(), QXmlStreamReader::StartDocument);
        QCOMPARE(reader.readNext(), QXmlStreamReader::StartElement);
        TXmlTree tree;
        // Counts the open elements: 1 for the one the reader stands on. The tree is read up to its
        // end tag, which brings the count back to 0.
        int depth = 1;
        QVERIFY(tree.read(reader, depth));
        QCOMPARE(depth, 0);

        // The same questions go to fields built from QDom and to fields built from the stream; an
        // answer that differs between them fails.
        for (const TXmlFields& fields : {TXmlFields(doc.documentElement()), TXmlFields(tree)}) {
            QCOMPARE(fields.attribute(QStringLiteral("id")), QStringLiteral("7"));
            QVERIFY(fields.attribute(QStringLiteral("none")).isNull());
            // Asks for b before a, against the order in the document. The repeated question for a
            // at the end shows that reading a field does not use it up.
            QCOMPARE(fields.string(QStringLiteral("b")), QStringLiteral("2"));
            QCOMPARE(fields.string(QStringLiteral("a")), QStringLiteral("1"));
            QCOMPARE(fields.int32(QStringLiteral("a"), 0), 1);
            const TXmlFields c = fields.child(QStringLiteral("c"));
            QCOMPARE(c.attribute(QStringLiteral("k")), QStringLiteral("v"));
            QCOMPARE(c.string(QStringLiteral("a")), QStringLiteral("4"));
            // The string of an element with children is the text found below it, here the 4 inside
            // c's own a.
            QCOMPARE(fields.string(QStringLiteral("c")), QStringLiteral("4"));
            QVERIFY(fields.child(QStringLiteral("z")).isNull());
            QCOMPARE(fields.string(QStringLiteral("z"), QStringLiteral("dflt")), QStringLiteral("dflt"));
            QCOMPARE(fields.boolean(QStringLiteral("z"), true), true);
            // The element exists, so the default "dflt" must not appear; its text is empty but not
            // null, which tells it from an absent field. The blanks round the comment do not count
            // as text.
            const QString empty = fields.string(QStringLiteral("d"), QStringLiteral("dflt"));
            QVERIFY(empty.isEmpty() && !empty.isNull());
            // The pieces p, q and the CDATA blank are joined in order. Unlike the blanks in d, a
            // blank written as CDATA is kept.
            QCOMPARE(fields.string(QStringLiteral("e")), QStringLiteral("pq "));
            QCOMPARE(fields.string(QStringLiteral("a")), QStringLiteral("1"));
        }
    }

    // Text, a child's text, more text and CDATA are joined in document order: a, b, c and d.
    void stringReadsAllTextBelow()
    {
        TSample s;
        QVERIFY(s.unSerialize("<x><text>a<b>b</b>c<![CDATA[d]]></text></x>"));
        QCOMPARE(s.text, QStringLiteral("abcd"));
    }

    // In the "unclosed" row the text element is complete before the input ends, yet its x must not
    // come through: a document that fails to parse is dropped as a whole.
    void unparsableInputGivesReadDefaults_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not xml") << QByteArray("\x01\x02 garbage <<");
        QTest::newRow("unclosed") << QByteArray("<sample><text>x</text>");
    }

    void unparsableInputGivesReadDefaults()
    {
        QFETCH(QByteArray, input);
        TSample s;
        // Returns true although nothing could be parsed, so a caller cannot tell bad input from an
        // empty record by the result.
        QVERIFY(s.unSerialize(input));
        QCOMPARE(s.text, QStringLiteral("dflt"));
        QCOMPARE(s.flag, true);
        QCOMPARE(s.i32, -7);

        // A new item carries an id of its own; reading bad input takes it away, as for a document
        // without the attribute.
        TItem item;
        QVERIFY(item.unSerialize(input));
        QVERIFY(item.fId.isEmpty());
    }

    // Resetting gives the read defaults, as reading an empty document does, not the values a new
    // record starts with: text becomes "dflt" and u64 becomes 70, not 4.
    void resetDefaultAndId()
    {
        TSample s;
        s.resetDefault();
        QCOMPARE(s.text, QStringLiteral("dflt"));
        QCOMPARE(s.u64, quint64(70));

        TItem item;
        // A new item draws a GUID in braces with lower-case hex digits, 8-4-4-4-12. The next check
        // takes a second item to show that the id is not a fixed one.
        QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                    .match(item.fId)
                    .hasMatch());
        QVERIFY(TItem().fId != item.fId);
        item.resetDefault();
        QVERIFY(item.fId.isEmpty());
    }

    // A root name that is empty or holds a blank cannot be an element name. serialize() then
    // returns false and leaves the caller's bytes alone, so a failed save cannot pass on half a
    // document.
    void invalidRootNameFails()
    {
        TSample s;
        s.XmlRootName.clear();
        QByteArray out("untouched");
        QVERIFY(!s.serialize(out));
        QCOMPARE(out, QByteArray("untouched"));
        s.XmlRootName = QStringLiteral("bad name");
        QVERIFY(!s.serialize(out));
        QCOMPARE(out, QByteArray("untouched"));
        // The Base64 form has no separate result, so failure shows as an empty string.
        QCOMPARE(s.serializeToBase64(), QString());
    }

    void compressedRecordAndBase64()
    {
        TSample s;
        s.fCompressed = true;
        s.text = QStringLiteral("packed");
        QByteArray out;
        QVERIFY(s.serialize(out));
        // 0x78 is the first byte of a zlib stream. The data starts there directly, without the
        // four length bytes that qCompress() puts in front.
        QCOMPARE(quint8(out[0]), quint8(0x78));
        TSample back;
        // The reading record needs the flag too: it is set here by hand and not taken from the
        // data.
        back.fCompressed = true;
        QVERIFY(back.unSerializeFromBase64(s.serializeToBase64()));
        QCOMPARE(back.text, QStringLiteral("packed"));
    }

    // Writing into a parent that already has the element uses that element again: its attributes
    // stay, its old children go, and the fields are written anew. A second element of the same
    // name would be hidden from readers, which take the first.
    void parentNodeReusesElement()
    {
        QDomDocument doc;
        QDomElement parent = rootOf(doc, "<p><sample keepme=\"1\"><text>old</text><stale/></sample></p>");
        TSample s;
        s.text = QStringLiteral("new");
        s.serializeToParentNode(parent);
        QCOMPARE(parent.elementsByTagName(QStringLiteral("sample")).size(), 1);
        const QDomElement e = parent.firstChildElement(QStringLiteral("sample"));
        QCOMPARE(e.attribute(QStringLiteral("keepme")), QStringLiteral("1"));
        QVERIFY(e.firstChildElement(QStringLiteral("stale")).isNull());
        QCOMPARE(e.firstChildElement(QStringLiteral("text")).text(), QStringLiteral("new"));

        // Writing the same name twice keeps one element at the first position.
        s.writeStringNodeValue(parent, QStringLiteral("first"), QStringLiteral("1"));
        // The parent now holds sample, first and second, so index 1 is first. Writing first again
        // changes its text to 3 without moving it behind second.
        s.writeStringNodeValue(parent, QStringLiteral("second"), QStringLiteral("2"));
        s.writeStringNodeValue(parent, QStringLiteral("first"), QStringLiteral("3"));
        QCOMPARE(parent.elementsByTagName(QStringLiteral("first")).size(), 1);
        QCOMPARE(parent.childNodes().at(1).toElement().text(), QStringLiteral("3"));

        // A parent without the element leaves the record unchanged.
        QDomDocument other;
        // Without a matching child the read does nothing at all, so text keeps "constructed"; the
        // read defaults apply only once an element has been found.
        QDomElement bare = rootOf(other, "<p/>");
        TSample untouched;
        untouched.unSerializeFromParentNode(bare);
        QCOMPARE(untouched.text, QStringLiteral("constructed"));
    }

    // Inside a new-element scope appendUniqueTag gives the same element as
    // without one: names written again, children there before the scope,
    // children added behind its back, many names and a nested scope.
    void newElementScopeFindsTheSameElements()
    {
        // Makes the same calls with and without the scope; the two documents must be equal as
        // text, so the scope may change the speed of the lookup but not its result.
        const auto build = [](bool scoped) {
            QDomDocument doc;
            QDomElement parent = rootOf(doc, "<p><a>1</a><b/></p>");
            // Held in an optional so that it can be opened on a condition and still last to the
            // end of the function; a scope declared inside an if would close at once.
            std::optional<TMyXmlBase::TNewElementScope> scope;
            if (scoped)
                scope.emplace(parent);
            TSample s;
            s.writeStringNodeValue(parent, QStringLiteral("a"), QStringLiteral("again"));
            s.writeStringNodeValue(parent, QStringLiteral("c"), QStringLiteral("new"));
            // Added through QDom directly, so the scope is not told. The write after it must still
            // find this element instead of making a second d.
            parent.appendChild(doc.createElement(QStringLiteral("d")));
            s.writeStringNodeValue(parent, QStringLiteral("d"), QStringLiteral("added behind its back"));
            // The second round writes the same hundred names again with other numbers: n99 goes
            // from 99 to 100 but stays a single element.
            for (int i = 0; i < 2; ++i) {
                for (int n = 0; n < 100; ++n)
                    s.writeInt32NodeValue(parent, QStringLiteral("n%1").arg(n), n + i);
            }
            s.serializeToParentNode(parent); // a nested scope
            // Written after the nested scope has ended, to show that the outer one still finds the
            // c made at the start.
            s.writeStringNodeValue(parent, QStringLiteral("c"), QStringLiteral("last"));
            return doc.toString(1);
        };
        const QString withScope = build(true);
        QCOMPARE(withScope, build(false));
        // Equal documents could both hold doubles, so the number of elements is checked on its
        // own.
        QCOMPARE(withScope.count(QStringLiteral("<n99>")), 1);
        QCOMPARE(withScope.count(QStringLiteral("<d>")), 1);
    }

    // An absent list element adds nothing, and a child named other is passed over, so a list may
    // hold elements the reader does not know.
    void loadListRules()
    {
        QDomDocument doc;
        QDomElement parent = rootOf(doc, "<p><items><other/><item id=\"x\"><name>n</name></item></items></p>");
        QList<TItem*> list;
        TMyXmlBase::loadList(QStringLiteral("absent"), list, parent);
        QVERIFY(list.isEmpty());
        TMyXmlBase::loadList(QStringLiteral("items"), list, parent);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0]->fId, QStringLiteral("x"));
        QCOMPARE(list[0]->name, QStringLiteral("n"));
        // Not cleared first: a second load appends.
        TMyXmlBase::loadList(QStringLiteral("items"), list, parent);
        QCOMPARE(list.size(), 2);
        // loadList() creates the items, but the list does not own them; whoever passes the list
        // deletes them.
        qDeleteAll(list);
    }

    // Items are matched by id: with A, B in the source and B, C in the target, B is updated in
    // place, C leaves the list and a new A is added at the end. The result is B, A, so the target
    // keeps its own order. Because the object for B stays the same, pointers to it held elsewhere
    // remain valid.
    void assignListKeepsIdentity()
    {
        QList<TItem*> source{new TItem, new TItem};
        source[0]->fId = "A";
        source[0]->name = "a";
        source[1]->fId = "B";
        source[1]->name = "b-new";
        QList<TItem*> target{new TItem, new TItem};
        target[0]->fId = "B";
        target[0]->name = "b-old";
        target[1]->fId = "C";
        TItem* const keptB = target[0];

        // The function passed in makes the items the target lacks, here the one for A.
        TMyXmlBase::assignList<TItem>(source, target, [] { return new TItem; });
        QCOMPARE(target.size(), 2);
        QCOMPARE(target[0], keptB);
        QCOMPARE(target[0]->name, QStringLiteral("b-new"));
        QCOMPARE(target[1]->fId, QStringLiteral("A"));
        QCOMPARE(target[1]->name, QStringLiteral("a"));
        qDeleteAll(source);
        qDeleteAll(target);
    }

    // assign() accepts any record, so the types are compared at run time: given a TItem, a TSample
    // stays as it was and keeps the text copied before.
    void assignOnlySameType()
    {
        TSample a, b;
        a.text = "copied";
        b.assign(a);
        QCOMPARE(b.text, QStringLiteral("copied"));
        TItem item;
        item.name = "x";
        b.assign(item);
        QCOMPARE(b.text, QStringLiteral("copied"));
    }

    // Text that XML 1.0 cannot carry must not make the whole document unreadable.
    void charactersXmlCannotCarry_data()
    {
        // The rows stand at the edges of what XML 1.0 forbids: control characters on both sides of
        // tab, line feed and carriage return, either half of a surrogate pair alone, and the last
        // two code points of the plane.
        QTest::addColumn<QString>("bad");
        QTest::newRow("U+0000") << QString(QChar(0x0000));
        QTest::newRow("U+0001") << QString(QChar(0x0001));
        QTest::newRow("U+0008") << QString(QChar(0x0008));
        QTest::newRow("U+000B") << QString(QChar(0x000B));
        QTest::newRow("U+000C") << QString(QChar(0x000C));
        QTest::newRow("U+000E") << QString(QChar(0x000E));
        QTest::newRow("U+001F") << QString(QChar(0x001F));
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D));
        QTest::newRow("lone low surrogate") << QString(QChar(0xDE00));
        QTest::newRow("U+FFFE") << QString(QChar(0xFFFE));
        QTest::newRow("U+FFFF") << QString(QChar(0xFFFF));
    }

    void charactersXmlCannotCarry()
    {
        QFETCH(QString, bad);
        TSample s;
        s.text = QStringLiteral("a") + bad + QStringLiteral("b");
        s.keep = QStringLiteral("keep");
        QByteArray out;
        QVERIFY(s.serialize(out));
        // Parsed directly with QDom because unSerialize() returns true even for a broken document
        // and would not show the damage.
        QDomDocument check;
        QVERIFY(check.setContent(out));

        TSample back;
        QVERIFY(back.unSerialize(out));
        // The bad character is dropped without a replacement and its neighbours stay. The field
        // keep, written after it, shows that the rest of the document is still read.
        QCOMPARE(back.text, QStringLiteral("ab"));
        QCOMPARE(back.keep, QStringLiteral("keep"));

        // Attributes written through the record base are cleaned the same way.
        TItem item;
        item.fId = QStringLiteral("{") + bad + QStringLiteral("}");
        item.name = QStringLiteral("n");
        QVERIFY(item.serialize(out));
        TItem itemBack;
        QVERIFY(itemBack.unSerialize(out));
        QCOMPARE(itemBack.fId, QStringLiteral("{}"));
        QCOMPARE(itemBack.name, QStringLiteral("n"));
    }

    void attributesInTheOrderSet();
    void sameBytesInEveryRun();
    void attributeOrderOfWrittenText_data();
    void attributeOrderOfWrittenText();
    void attributeOrdersNest();

    void charactersXmlCanCarryStay()
    {
        // The other side of the rule: the three control characters XML allows, a proper surrogate
        // pair (U+1F600), and the direct neighbours of the forbidden ranges, U+D7FF, U+E000 and
        // U+FFFD.
        const QString allowed = QStringLiteral("tab\there\nline\rcr ") + QString::fromUtf8("\xF0\x9F\x98\x80") +
                                QChar(0xD7FF) + QChar(0xE000) + QChar(0xFFFD);
        QCOMPARE(TMyXmlBase::xmlSafeText(allowed), allowed);
        TSample s;
        s.text = allowed;
        QByteArray out;
        QVERIFY(s.serialize(out));
        TSample back;
        back.unSerialize(out);
        // An XML parser turns a bare carriage return into a line feed, so this comparison also
        // requires that the writer puts it out as a character reference.
        QCOMPARE(back.text, allowed);
    }
};

void TestXmlRecord::attributesInTheOrderSet()
{
    // QDom writes an element's attributes in the order of a hash whose seed
    // each run draws anew; the records' documents carry them in the order
    // the records set them, whatever the seed.
    for (int run = 0; run < 8; ++run) {
        // Draws a new seed for each of the eight rounds; with a single one, QDom's order might
        // match the expected order by luck.
        QHashSeed::resetRandomGlobalSeed();
        xvmtest::TOrderedRecord record;
        xvmtest::TOrderedRecord::fill(record);
        QByteArray out;
        QVERIFY(record.serialize(out));
        // The order id, zone, alpha is not alphabetical, so sorting by name would fail too. In the
        // value of zone the quotes are escaped but the > is not, so a search for the end of the
        // tag must not stop inside the value.
        QVERIFY2(out.contains("<ordered version=\"70910\" id=\"{record}\" zone=\"z &quot;1&quot; > 0\" "
                              "alpha=\"a&amp;b\">\n"),
                 out.constData());
        QVERIFY2(out.contains(" <place y=\"1\" x=\"2\"/>\n"), out.constData());
        for (int i = 1; i <= 3; ++i)
            QVERIFY(out.contains(QStringLiteral("  <entry parent_id=\"{parent-%1}\" id=\"{entry-%1}\">\n")
                                     .arg(i)
                                     .toUtf8()));
        // The record written inside it, in its own document.
        QDomDocument doc;
        QVERIFY(doc.setContent(out));
        // The inner record is a complete document stored as Base64 text, written while the outer
        // one is being built. It must get its own attribute order, which is why it is unpacked and
        // checked apart.
        const QByteArray inner =
            QByteArray::fromBase64(doc.documentElement().firstChildElement(QStringLiteral("inner")).text().toLatin1());
        QVERIFY2(inner.contains("<entry version=\"70910\" parent_id=\"{outer}\" id=\"{inner}\">\n"),
                 inner.constData());
    }
}

void TestXmlRecord::sameBytesInEveryRun()
{
    // The same record written by processes of different hash seeds (one
    // fixed, the others drawn at random) gives the same bytes.
    QList<QByteArray> outputs;
    // XVM_XMLRECORD_WRITER comes from the build and names the program to run. Separate processes
    // are used so that each starts with its own seed, as separate runs of the viewer do.
    QVERIFY(xvmtest::outputsUnderHashSeeds(QStringLiteral(XVM_XMLRECORD_WRITER), {}, outputs));
    // Equal outputs might all be empty or error texts; the expected beginning rules that out.
    QVERIFY(outputs.first().startsWith("<?xml version='1.0'?>\n<ordered "));
    for (const QByteArray& output : std::as_const(outputs))
        QCOMPARE(output, outputs.first());
}

void TestXmlRecord::attributeOrderOfWrittenText_data()
{
    // Each row is text as QDom might write it and what apply() must make of it. from is the byte
    // offset where the work starts. With allNoted false, an element nobody noted has its
    // attributes sorted by name; with true it is left alone, as the k element of the last row
    // shows with zz before aa.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("allNoted");
    QTest::addColumn<QByteArray>("expected");
    // The element noted x, then y.
    QTest::newRow("as noted") << QByteArray("<a y=\"1\" x=\"2\"/>\n") << 0 << false
                              << QByteArray("<a x=\"2\" y=\"1\"/>\n");
    QTest::newRow("noted already") << QByteArray("<a x=\"2\" y=\"1\">t</a>") << 0 << false
                                   << QByteArray("<a x=\"2\" y=\"1\">t</a>");
    // A > inside a quoted value does not end the tag, and references are moved along with their
    // value, not decoded.
    QTest::newRow("values with > and references")
        << QByteArray("<a y=\"]]&gt;>\" x=\"&quot;/&#xa;\">x &gt; y</a>") << 0 << false
        << QByteArray("<a x=\"&quot;/&#xa;\" y=\"]]&gt;>\">x &gt; y</a>");
    // What looks like a tag in a comment, a CDATA section or an instruction is plain content and
    // keeps its order; the one real element after them is still put right.
    QTest::newRow("comment, CDATA, instruction and end tags passed over")
        << QByteArray("<r>\n <!-- <a y=\"1\" x=\"2\"> -->\n <![CDATA[<a y=\"1\" x=\"2\">]]>\n"
                      " <?pi <a y=\"1\" x=\"2\">?>\n <a y=\"1\" x=\"2\"/>\n</r>\n")
        << 0 << false
        << QByteArray("<r>\n <!-- <a y=\"1\" x=\"2\"> -->\n <![CDATA[<a y=\"1\" x=\"2\">]]>\n"
                      " <?pi <a y=\"1\" x=\"2\">?>\n <a x=\"2\" y=\"1\"/>\n</r>\n");
    // The subset holds both a > and a tag inside an entity's quotes, so the end of the document
    // type must be found by more than the next >.
    QTest::newRow("document type with an internal subset")
        << QByteArray("<!DOCTYPE r [<!ENTITY e \"<a y='1' x='2'>\">]>\n<r y=\"1\" x=\"2\"/>\n") << 0 << false
        << QByteArray("<!DOCTYPE r [<!ENTITY e \"<a y='1' x='2'>\">]>\n<r x=\"2\" y=\"1\"/>\n");
    QTest::newRow("names nobody noted: by name")
        << QByteArray("<k zz=\"1\" aa=\"2\" mm=\"3\"/>") << 0 << false
        << QByteArray("<k aa=\"2\" mm=\"3\" zz=\"1\"/>");
    // Offset 14 is the slash that closes the first element, so that one stays as it is and the
    // element after it is put in order.
    QTest::newRow("only from the start given")
        << QByteArray("<a y=\"1\" x=\"2\"/><a y=\"1\" x=\"2\"/>") << 14 << false
        << QByteArray("<a y=\"1\" x=\"2\"/><a x=\"2\" y=\"1\"/>");
    // QDom writes double quotes only: another form is left as it is, and
    // so is everything after it.
    QTest::newRow("a form QDom does not write")
        << QByteArray("<a y = \"1\" x=\"2\"/><a y=\"1\" x=\"2\"/>") << 0 << false
        << QByteArray("<a y = \"1\" x=\"2\"/><a y=\"1\" x=\"2\"/>");
    // The tag has no end, so nothing is moved: half an attribute must not be shifted about or
    // lost.
    QTest::newRow("cut short") << QByteArray("<a y=\"1\" x=\"2") << 0 << false << QByteArray("<a y=\"1\" x=\"2");
    QTest::newRow("empty") << QByteArray() << 0 << false << QByteArray();
    // Every attribute noted: the work ends with the one noted element of
    // several attributes.
    QTest::newRow("every attribute noted")
        << QByteArray("<a y=\"1\" x=\"2\"><k zz=\"1\" aa=\"2\"/></a>") << 0 << true
        << QByteArray("<a x=\"2\" y=\"1\"><k zz=\"1\" aa=\"2\"/></a>");
}

void TestXmlRecord::attributeOrderOfWrittenText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, from);
    QFETCH(bool, allNoted);
    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("a"));
    // Being constructed makes this the current order, and setSafeAttribute() notes into it without
    // being handed it. It must therefore exist before the attributes are set.
    TMyXmlBase::TAttributeOrder order;
    QCOMPARE(TMyXmlBase::TAttributeOrder::current(), &order);
    TMyXmlBase::setSafeAttribute(element, QStringLiteral("x"), QStringLiteral("2"));
    TMyXmlBase::setSafeAttribute(element, QStringLiteral("y"), QStringLiteral("1"));
    // Setting x a second time must not move it behind y; the first setting decides its place.
    TMyXmlBase::setSafeAttribute(element, QStringLiteral("x"), QStringLiteral("2"));
    order.apply(text, from, allNoted);
    QTEST(text, "expected");
}

void TestXmlRecord::attributeOrdersNest()
{
    // Many elements, and an order inside another: each notes its own.
    TMyXmlBase::TAttributeOrder outer;
    QDomDocument doc;
    // Keeps the elements so that a second attribute can be set on each after the inner order has
    // come and gone.
    QList<QDomElement> elements;
    for (int i = 0; i < 20; ++i) {
        elements.append(doc.createElement(QStringLiteral("e")));
        TMyXmlBase::setSafeAttribute(elements.last(), QStringLiteral("b"), QString::number(i));
    }
    {
        // Takes over as the current order until the end of this block; the attributes set here are
        // noted in it, and the outer order becomes current again when it is destroyed.
        TMyXmlBase::TAttributeOrder inner;
        QDomElement other = doc.createElement(QStringLiteral("o"));
        TMyXmlBase::setSafeAttribute(other, QStringLiteral("a"), QStringLiteral("1"));
        TMyXmlBase::setSafeAttribute(other, QStringLiteral("b"), QStringLiteral("2"));
        QByteArray text("<o b=\"2\" a=\"1\"/>");
        inner.apply(text);
        QCOMPARE(text, QByteArray("<o a=\"1\" b=\"2\"/>"));
    }
    QCOMPARE(TMyXmlBase::TAttributeOrder::current(), &outer);
    // Completes the elements begun before the inner order existed. The cast is harmless to the
    // list, since a QDomElement is a handle and the attribute goes to the node it refers to.
    for (const QDomElement& e : std::as_const(elements))
        TMyXmlBase::setSafeAttribute(const_cast<QDomElement&>(e), QStringLiteral("a"), QStringLiteral("x"));
    // The outer order noted b before a on each e, the reverse of the order by name, so the result
    // shows that the notes were used.
    QByteArray text("<e a=\"x\" b=\"3\"/>");
    outer.apply(text);
    QCOMPARE(text, QByteArray("<e b=\"3\" a=\"x\"/>"));
    // With the notes gone, the names fall back to alphabetical order, in which the text already
    // stands.
    outer.clear();
    text = "<e a=\"x\" b=\"3\"/>";
    outer.apply(text);
    QCOMPARE(text, QByteArray("<e a=\"x\" b=\"3\"/>"));
}

// The tests need no GUI, so main() creates a QCoreApplication. The moc file is included because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestXmlRecord)
#include "tst_xmlrecord.moc"
