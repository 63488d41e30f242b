// Clipboard content records and their CF_HTML form: what a Host's bytes
// read as, what the viewer writes, and every fall-back of a received
// CF_HTML text.

#include "clipboard/clipboarddata.h"
#include "clipboard/clipboardhtml.h"

#include "core/commonutils.h"

#include <QDomDocument>
#include <QTest>

namespace {

// The item comes back as a bare pointer. Callers pass it straight to addItem and never delete it
// themselves.
TClipboardDataItemXml* newItem(const QString& format, const QByteArray& data)
{
    auto* item = new TClipboardDataItemXml();
    item->format = format;
    item->data = data;
    return item;
}

// (format, data) of every item in order.
QList<QPair<QString, QByteArray>> itemsOf(const TClipboardDataXml& record)
{
    // Copies names and bytes out of the items, so that comparing two records compares their
    // content in order and not their item pointers.
    QList<QPair<QString, QByteArray>> out;
    for (const TClipboardDataItemXml* item : record.dataItems())
        out.append({item->format, item->data});
    return out;
}

QByteArray document(const QByteArray& inner, const QByteArray& root = "clipboard_data")
{
    // The root name goes into both the opening and the closing tag, so a row can change it and the
    // document still parses. The version is the one an empty record is expected to write.
    return "<?xml version='1.0'?><" + root + " version='70910'>" + inner + "</" + root + ">";
}

QByteArray header(qint64 startHtml, qint64 endHtml, qint64 startFragment, qint64 endFragment)
{
    // Pads to ten digits, 105 giving 0000000105, so the header has the same length whatever the
    // offsets: 13 + 22 + 20 + 26 + 24 = 105 bytes. The zeros go in front of a minus sign too, so a
    // negative offset cannot be made here.
    auto pad = [](qint64 v) { return QByteArray::number(v).rightJustified(10, '0'); };
    return "Version:0.9\r\nStartHTML:" + pad(startHtml) + "\r\nEndHTML:" + pad(endHtml) + "\r\nStartFragment:" +
           pad(startFragment) + "\r\nEndFragment:" + pad(endFragment) + "\r\n";
}

using Items = QList<QPair<QString, QByteArray>>;

} // namespace

// The alias matters: written out, the type has a comma, which the macro would take as the end of
// its argument. The declaration lets QtTest keep the list in a data column.
Q_DECLARE_METATYPE(Items)

class TestClipboardData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt's own DOM reads the output back, so an error shared by the record's writer and reader
    // could not hide here. The list element is written even when it has no items.
    void emptyRecordWritesOneEmptyList()
    {
        TClipboardDataXml record;
        QVERIFY(record.isEmpty());
        QByteArray bytes;
        QVERIFY(record.serialize(bytes));
        QDomDocument doc;
        QVERIFY(doc.setContent(bytes));
        const QDomElement root = doc.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("clipboard_data"));
        QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("70910"));
        QCOMPARE(root.childNodes().size(), 1);
        const QDomElement list = root.firstChildElement(QStringLiteral("clipboard_data_items"));
        QVERIFY(!list.isNull());
        QVERIFY(!list.hasChildNodes());
    }

    void textItemForm()
    {
        TClipboardDataXml record;
        QVERIFY(record.addItem(newItem(TRspClipboardFormats::Text, TCommonUtils::stringToUtf16ByteArray("abc"))));
        QByteArray bytes;
        QVERIFY(record.serialize(bytes));
        QDomDocument doc;
        QVERIFY(doc.setContent(bytes));
        const QDomElement item = doc.documentElement()
                                     .firstChildElement(QStringLiteral("clipboard_data_items"))
                                     .firstChildElement(QStringLiteral("clipboard_data_item"));
        QCOMPARE(item.firstChildElement(QStringLiteral("format")).text(), QStringLiteral("text"));
        // Three UTF-16 units, low byte first, make six bytes, with no byte order mark and no
        // terminator. The length is given because the literal contains NUL bytes.
        QCOMPARE(QByteArray::fromBase64(item.firstChildElement(QStringLiteral("data")).text().toLatin1()),
                 QByteArray("a\0b\0c\0", 6));
    }

    // Order, duplicates, unknown names and empty bytes survive a round trip.
    void roundTripKeepsEveryItem()
    {
        // The repeated "text" must stay two items and "Text" must stay apart from it, so a record
        // is an ordered list and not a map keyed by format.
        const Items items = {{"text", QByteArray("a\0", 2)},
                             {"html", "<b>x</b>"},
                             {"text", QByteArray("b\0", 2)},
                             {"rtf", "{\\rtf1}"},
                             {"exel", QByteArray(300, '\x01')},
                             {"Text", ""},
                             {"", "no name"}};
        TClipboardDataXml record;
        for (const auto& [format, data] : items)
            QVERIFY(record.addItem(newItem(format, data)));
        QByteArray bytes;
        QVERIFY(record.serialize(bytes));
        TClipboardDataXml read;
        // An item put in before reading has to vanish: unSerialize replaces the content and does
        // not append to it.
        QVERIFY(read.addItem(newItem("text", "stale")));
        QVERIFY(read.unSerialize(bytes));
        QCOMPARE(itemsOf(read), items);
    }

    // The refusal is about the same pointer, not the same content: two separate items with equal
    // formats are accepted in the round trip above.
    void addItemRefusesNullAndTwice()
    {
        TClipboardDataXml record;
        QVERIFY(!record.addItem(nullptr));
        TClipboardDataItemXml* item = newItem("text", "x");
        QVERIFY(record.addItem(item));
        QVERIFY(!record.addItem(item));
        QCOMPARE(record.dataItems().size(), 1);
        record.clearDataItems();
        QVERIFY(record.isEmpty());
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Items>("items");
        QTest::newRow("no item list") << document("<other/>") << Items{};
        QTest::newRow("empty item list") << document("<clipboard_data_items/>") << Items{};
        // Unknown elements are passed over with all they contain, so the format inside x does not
        // become an item. YQA= decodes to the bytes 61 00, and Qk0= to "BM".
        QTest::newRow("other elements skipped")
            << document("<clipboard_data_items><x><format>html</format></x>"
                        "<clipboard_data_item><format>text</format><data>YQA=</data></clipboard_data_item>"
                        "<y/><clipboard_data_item><format>bitmap</format><data>Qk0=</data></clipboard_data_item>"
                        "</clipboard_data_items>")
            << Items{{"text", QByteArray("a\0", 2)}, {"bitmap", "BM"}};
        // An item lacking one of its two parts still counts, with that part left empty.
        QTest::newRow("missing format and data")
            << document("<clipboard_data_items><clipboard_data_item><data>YQA=</data></clipboard_data_item>"
                        "<clipboard_data_item><format>html</format></clipboard_data_item></clipboard_data_items>")
            << Items{{"", QByteArray("a\0", 2)}, {"html", ""}};
        QTest::newRow("only the first list")
            << document("<clipboard_data_items><clipboard_data_item><format>a</format></clipboard_data_item>"
                        "</clipboard_data_items><clipboard_data_items><clipboard_data_item><format>b</format>"
                        "</clipboard_data_item></clipboard_data_items>")
            << Items{{"a", ""}};
        // The root's name is not checked; the item list below it is what counts.
        QTest::newRow("any root name")
            << document("<clipboard_data_items><clipboard_data_item><format>text</format></clipboard_data_item>"
                        "</clipboard_data_items>",
                        "zarn_message")
            << Items{{"text", ""}};
        // The data taken straight from the bytes, or (where the quick scan
        // cannot be sure) by the reader: the same either way.
        const auto one = [](const QByteArray& itemInner) {
            return document("<clipboard_data_items><clipboard_data_item><format>text</format>" + itemInner +
                            "</clipboard_data_item></clipboard_data_items>");
        };
        const Items a{{"text", QByteArray("a\0", 2)}};
        QTest::newRow("data with blanks") << one("<data>\n Y Q\tA =\n</data>") << a;
        // The reference &#65; stands for "A", so the text is YQA= only once references have been
        // resolved.
        QTest::newRow("data with a reference") << one("<data>YQ&#65;=</data>") << a;
        QTest::newRow("data in CDATA") << one("<data><![CDATA[YQA=]]></data>") << a;
        QTest::newRow("data with a comment") << one("<data>YQ<!-- c -->A=</data>") << a;
        QTest::newRow("data with a carriage return") << one("<data>YQ\r\nA=</data>") << a;
        // The literal is split in two because "A" is a hexadecimal digit and would otherwise
        // become part of the \xa9 escape. The two extra bytes are skipped in decoding.
        QTest::newRow("data with other characters") << one("<data>YQ\xc3\xa9" "A=</data>") << a;
        QTest::newRow("the first data") << one("<data>YQA=</data><data>YgA=</data>") << a;
        // The first data element decides even when it is empty; the reader does not go on to a
        // later one that has content.
        QTest::newRow("empty data") << one("<data/><data>YQA=</data>") << Items{{"text", ""}};
        // Only a direct child of the item counts as its data.
        QTest::newRow("data nested deeper") << one("<x><data>YQA=</data></x>") << Items{{"text", ""}};
        QTest::newRow("data with a prefix") << one("<x:data>YQA=</x:data>") << Items{{"text", ""}};
        // The ">" inside the quotes does not end the tag. Taking the first ">" as its end would
        // put '> in front of the base64 text.
        QTest::newRow("data with attributes") << one("<data a='>'>YQA=</data>") << a;
        QTest::newRow("an entity from a document type")
            << QByteArray("<!DOCTYPE clipboard_data [<!ENTITY e 'YQA='>]><clipboard_data><clipboard_data_items>"
                          "<clipboard_data_item><format>text</format><data>&e;</data></clipboard_data_item>"
                          "</clipboard_data_items></clipboard_data>")
            << a;
        // The inner closing tag lacks its ">", and the cut takes the 17 bytes of the root's
        // closing tag and 3 more. The item had all its data, yet a document that does not parse
        // yields no items.
        QTest::newRow("an item that is not closed") << one("<data>YQA=</data").chopped(20) << Items{};
        QTest::newRow("does not parse") << QByteArray("<clipboard_data><clipboard_data_items>") << Items{};
        // The length is given because the first byte is NUL, which would otherwise end the literal
        // at once and leave empty input.
        QTest::newRow("not XML") << QByteArray("\x00\xff garbage", 10) << Items{};
        // The nesting makes the reader give up on the whole document, so the well-formed item
        // after it is lost as well.
        QTest::newRow("nested too deep")
            << document("<clipboard_data_items>" + QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(300) +
                        "<clipboard_data_item><format>text</format></clipboard_data_item></clipboard_data_items>")
            << Items{};
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Items, items);
        TClipboardDataXml record;
        QVERIFY(record.addItem(newItem("text", "previous")));
        // The result is true for every row, malformed ones included, so a caller cannot learn from
        // it whether the bytes parsed. The previous item must be gone in each case.
        QVERIFY(record.unSerialize(bytes));
        QCOMPARE(itemsOf(record), items);
        QCOMPARE(record.isEmpty(), items.isEmpty());
        // As the reader alone reads the whole document.
        TClipboardDataXml whole;
        // The qualified name calls the base class's version directly. Both ways of reading have to
        // agree on each row, so a new shortcut in the quick scan needs a row here.
        QVERIFY(whole.TMyXmlBase::unSerialize(bytes));
        QCOMPARE(itemsOf(whole), items);
    }

    // --- CF_HTML ---

    void toCfHtml_data()
    {
        // The body column is what follows the header, without the closing NUL; the fragment column
        // is what the fragment offsets must enclose.
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("fragment");
        const QByteArray s = "<!--StartFragment-->";
        const QByteArray e = "<!--EndFragment-->";
        QTest::newRow("snippet wrapped") << QByteArray("<b>hi</b>")
                                         << "<html><body>" + s + "<b>hi</b>" + e + "</body></html>" << QByteArray("<b>hi</b>");
        QTest::newRow("empty wrapped") << QByteArray() << "<html><body>" + s + e + "</body></html>" << QByteArray();
        QTest::newRow("markers kept") << "<p>" + s + "mid" + e + "</p>" << "<p>" + s + "mid" + e + "</p>"
                                      << QByteArray("mid");
        // Only a pair of markers is honoured. A lone one is wrapped like other text, which leaves
        // two start markers in the body, the first being the real one.
        QTest::newRow("start marker alone is text")
            << "x" + s + "y" << "<html><body>" + s + "x" + s + "y" + e + "</body></html>" << "x" + s + "y";
        QTest::newRow("body marked") << QByteArray("<html><body class=a>in</body></html>")
                                     << "<html><body class=a>" + s + "in" + e + "</body></html>" << QByteArray("in");
        QTest::newRow("upper-case body") << QByteArray("<HTML><BODY>In</BODY></HTML>")
                                         << "<HTML><BODY>" + s + "In" + e + "</BODY></HTML>" << QByteArray("In");
        QTest::newRow("body tag with line break") << QByteArray("<body\n>a</body>") << "<body\n>" + s + "a" + e + "</body>"
                                                  << QByteArray("a");
        QTest::newRow("bodyx is no body tag")
            << QByteArray("<bodyx>a</bodyx>") << "<html><body>" + s + "<bodyx>a</bodyx>" + e + "</body></html>"
            << QByteArray("<bodyx>a</bodyx>");
        // The search has to go on after the longer tag name and find the real body tag behind it.
        QTest::newRow("bodyx then body") << QByteArray("<bodyx><body>a</body>") << "<bodyx><body>" + s + "a" + e + "</body>"
                                         << QByteArray("a");
        // The fragment reaches to the last closing tag, so an earlier one stays inside it as
        // content.
        QTest::newRow("last closing tag") << QByteArray("<body>a</body>b</body>") << "<body>" + s + "a</body>b" + e + "</body>"
                                          << QByteArray("a</body>b");
        QTest::newRow("no closing tag") << QByteArray("<body>a") << "<html><body>" + s + "<body>a" + e + "</body></html>"
                                        << QByteArray("<body>a");
        QTest::newRow("closing before opening")
            << QByteArray("</body><body>") << "<html><body>" + s + "</body><body>" + e + "</body></html>"
            << QByteArray("</body><body>");
        // The input ends right after the tag name, so there is no next character to tell body from
        // a longer name.
        QTest::newRow("body at the very end") << QByteArray("x<body")
                                              << "<html><body>" + s + "x<body" + e + "</body></html>" << QByteArray("x<body");
    }
    void toCfHtml()
    {
        QFETCH(QByteArray, html);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, fragment);
        const QByteArray out = TClipboardHtml::toCfHtml(html);
        // A header of 105 bytes, the body, and one NUL byte that EndHTML does not count.
        QCOMPARE(out.size(), 105 + body.size() + 1);
        QCOMPARE(out.back(), '\0');
        QCOMPARE(out.mid(105, body.size()), body);
        // The 20 skips the start marker itself; otherwise the fragment "a" would be found in the
        // word "Start". An empty fragment is found right there, so both its offsets are equal.
        const qint64 fragmentStart = 105 + body.indexOf(fragment, body.indexOf("<!--StartFragment-->") + 20);
        QCOMPARE(out.left(105),
                 header(105, 105 + body.size(), fragmentStart, fragmentStart + fragment.size()));
        QCOMPARE(out.mid(fragmentStart, fragment.size()), fragment);
        // Back again: the body, without the header and the NUL byte.
        if (html.startsWith('<') || html.isEmpty())
            QCOMPARE(TClipboardHtml::fromCfHtml(out), body);
    }

    void snippetHeaderExactly()
    {
        // The expected header is spelled out here, independent of the header helper. The body is
        // 12 + 20 + 8 + 18 + 14 = 72 bytes, so EndHTML is 177; the fragment starts at 105 + 32 =
        // 137 and ends 8 bytes later.
        const QByteArray out = TClipboardHtml::toCfHtml("<i>ab</i");
        QCOMPARE(out.left(105), QByteArray("Version:0.9\r\nStartHTML:0000000105\r\nEndHTML:0000000177\r\n"
                                           "StartFragment:0000000137\r\nEndFragment:0000000145\r\n"));
        QCOMPARE(out.size(), 105 + 72 + 1);
    }

    void fromCfHtml_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("html");
        // This text has 65 bytes, so it spans 105 to 170 behind a full header, and its "x" lies at
        // 137.
        const QByteArray doc = "<html><body><!--StartFragment-->x<!--EndFragment--></body></html>";
        const qint64 end = 105 + doc.size();
        QTest::newRow("plain HTML unchanged") << QByteArray("<b>x</b>") << QByteArray("<b>x</b>");
        QTest::newRow("lower-case prefix unchanged") << QByteArray("version:0.9\r\n<b>") << QByteArray("version:0.9\r\n<b>");
        QTest::newRow("empty unchanged") << QByteArray() << QByteArray();
        QTest::newRow("offsets") << header(105, end, 137, 138) + doc + '\0' << doc;
        QTest::newRow("offsets, white space after") << header(105, end, 137, 138) + doc + " \r\n" << doc;
        QTest::newRow("cut at the NUL byte") << header(105, end, 137, 138) + doc + QByteArray("\0<junk>", 7) << doc;
        // Seven bytes less leaves out exactly "</html>". Such a range is not used as it stands;
        // the text is found by its html tags instead.
        QTest::newRow("EndHTML too small: <html> search")
            << header(105, end - 7, 137, 138) + doc << doc;
        QTest::newRow("EndHTML past the end: <html> search")
            << header(105, end + 1000, 137, 138) + doc << doc;
        // Offset 3 lies within the 105 header bytes, and following it would return header lines as
        // HTML.
        QTest::newRow("StartHTML inside the header")
            << header(3, end, 137, 138) + doc << doc;
        // The replacement has the same length as the text it replaces, so the header stays 105
        // bytes long and the other offsets still fit.
        QTest::newRow("StartHTML negative") << header(0, end, 0, 0).replace("StartHTML:0000000000", "StartHTML:-000000001") + doc
                                            << doc;
        QTest::newRow("html tag in any case")
            << header(0, 0, 0, 0) + "pre<HtMl>y</html>" << QByteArray("<HtMl>y</html>");
        // With no html tag to go by, the result is only what the markers enclose, without the div
        // around them.
        QTest::newRow("markers without <html>")
            << header(0, 0, 0, 0) + "<div><!--StartFragment-->frag<!--EndFragment--></div>" << QByteArray("frag");
        // Offsets count from the start of the data, header included: 105 + 5 steps over "<div>",
        // and 105 + 8 is the end of "abc".
        QTest::newRow("fragment offsets")
            << header(0, 0, 105 + 5, 105 + 8) + "<div>abc</div>" << QByteArray("abc");
        // An unusable fragment range is not clamped; all the text after the header is returned.
        QTest::newRow("fragment offsets past the end")
            << header(0, 0, 105 + 5, 105 + 800) + "<div>abc</div>" << QByteArray("<div>abc</div>");
        QTest::newRow("EndFragment before StartFragment")
            << header(0, 0, 105 + 8, 105 + 5) + "<div>abc</div>" << QByteArray("<div>abc</div>");
        // EndFragment minus StartFragment does not fit in 64 bits here, so a range check must not
        // rely on that difference.
        QTest::newRow("huge offsets")
            << QByteArray("Version:0.9\r\nStartHTML:9223372036854775807\r\nEndHTML:9223372036854775807\r\n"
                          "StartFragment:-9223372036854775807\r\nEndFragment:9223372036854775807\r\nrest")
            << QByteArray("rest");
        QTest::newRow("offset beyond 64 bits ignored")
            << QByteArray("Version:0.9\r\nStartHTML:99999999999999999999\r\nEndHTML:30\r\n<p>") << QByteArray("<p>");
        // The header takes 50 bytes, so 51 to 52 is "y". Had the blanks spoiled the numbers, the
        // result would be "xyz".
        QTest::newRow("value with trailing blanks")
            << QByteArray("Version:0.9\r\nStartFragment:51  \r\nEndFragment:52\t\r\nxyz") << QByteArray("y");
        // The header takes 48 bytes, so accepting the line would give "b", the byte at 49.
        QTest::newRow("blank before the colon is not recognised")
            << QByteArray("Version:0.9\r\nStartFragment :49\r\nEndFragment:50\r\nabc") << QByteArray("abc");
        QTest::newRow("header only") << QByteArray("Version:0.9\r\nStartHTML:0\r\n") << QByteArray();
        QTest::newRow("LF line ends") << QByteArray("Version:0.9\nStartFragment:44\nEndFragment:45\nab")
                                      << QByteArray("a");
        // The header takes 61 bytes, so the second StartFragment points at "a". The first, 99,
        // lies behind EndFragment and would have led to "abc".
        QTest::newRow("later line wins")
            << QByteArray("Version:0.9\nStartFragment:99\nEndFragment:62\nStartFragment:61\nabc")
            << QByteArray("a");
    }
    void fromCfHtml()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, html);
        QCOMPARE(TClipboardHtml::fromCfHtml(data), html);
    }

    // Received CF_HTML cut short at every length reads without touching
    // bytes it does not have (the sanitizer build watches).
    void fromCfHtmlOnEveryPrefix()
    {
        // The cuts fall in the header lines, in the offsets, in the markers and before the final
        // NUL, so each fall-back meets incomplete input. A result longer than its input would have
        // to contain bytes from elsewhere.
        const QByteArray full = TClipboardHtml::toCfHtml("<html><body>some <b>bold</b> text</body></html>");
        for (qsizetype n = 0; n <= full.size(); ++n) {
            const QByteArray out = TClipboardHtml::fromCfHtml(full.left(n));
            QVERIFY(out.size() <= n);
        }
    }
};

// Records and CF_HTML need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestClipboardData)
#include "tst_clipboarddata.moc"
