/*
 * Checks how TMyMessage is turned into bytes and read back, either as bare XML or as an envelope
 * that carries the XML and a raw attachment. Fast paths for large data fields are compared with
 * what QDom reads and writes, so QDom serves as the reference. Other cases pin exact bytes, the
 * rules by which an envelope is recognised, and what a failed read leaves in the message. Reading
 * an envelope sets fBinaryEnvelope on the object, and this state decides how its later input is
 * treated. The helpers at the top fill and compare messages and build envelopes, including wrong
 * ones.
 */
#include "core/compression.h"
#include "core/message.h"
#include "testdata.h"

#include <QDomDocument>
#include <QTest>
#include <QtEndian>

namespace {

// A message class of another subsystem, as file-transfer messages are.
class TDerivedMessage : public TMyMessage
{
public:
    QString extra;
};

// A record that is no message. Its empty overrides suffice because only its type matters to
// assign().
class TOtherRecord : public TMyXmlBase
{
public:
    TOtherRecord() { XmlRootName = QStringLiteral("other"); }
    void serializeToNode(QDomElement&) override {}
    void unSerializeFromNode(QDomElement&) override {}
};

// A message whose record is compressed, as the file-transfer chunk is.
class TMyCompressedMessage : public TMyMessage
{
public:
    // Set on construction, so a fresh object can read compressed bytes as well as write them.
    TMyCompressedMessage() { fCompressed = true; }
};

// Gives the fields values that a careless conversion would damage: text outside ASCII, a number
// beyond 32 bits and a zero byte. The attachment and the envelope flag are left alone for the
// caller to set. Returns the pointer it was given.
TMyMessage* filled(TMyMessage* m)
{
    m->code = 600;
    m->string_param = QStringLiteral("first");
    m->string_param_2 = QStringLiteral("zweite");
    m->string_param_3 = QString::fromUtf8("\xe2\x82\xac third");
    m->int_param = -1234567890123LL;
    m->int_32_param = 42;
    // The explicit length is needed because the first byte is zero; taken as a C string the data
    // would be empty.
    m->data = QByteArray("\x00\x10\x20", 3);
    return m;
}

// A failing QCOMPARE leaves only this helper, so the calling test runs on although the failure is
// recorded. The attachment and the envelope flag are not compared here.
void compareFields(const TMyMessage& a, const TMyMessage& b)
{
    QCOMPARE(a.code, b.code);
    QCOMPARE(a.string_param, b.string_param);
    QCOMPARE(a.string_param_2, b.string_param_2);
    QCOMPARE(a.string_param_3, b.string_param_3);
    QCOMPARE(a.int_param, b.int_param);
    QCOMPARE(a.int_32_param, b.int_32_param);
    QCOMPARE(a.data, b.data);
}

// Lays out 4 bytes of magic, 8 bytes of document length, the document, 8 bytes of attachment
// length and the attachment, with numbers in little endian. Both lengths are written as given and
// not taken from the arrays, which lets rows build envelopes whose lengths are wrong.
QByteArray envelope(quint32 magic, qint64 x, const QByteArray& doc, qint64 a, const QByteArray& attachment)
{
    QByteArray out(12, '\0');
    qToLittleEndian<quint32>(magic, out.data());
    qToLittleEndian<qint64>(x, out.data() + 4);
    out += doc;
    QByteArray tail(8, '\0');
    qToLittleEndian<qint64>(a, tail.data());
    return out + tail + attachment;
}

// The exact text of a message in which only the code is set. Field order, the one-space indent,
// the separate closing tags of empty fields and the final line end all count, since the tests
// compare byte by byte.
const QByteArray kCode26Doc = "<?xml version='1.0'?>\n"
                              "<zarn_message version=\"70910\">\n"
                              " <code>26</code>\n"
                              " <string_param></string_param>\n"
                              " <string_param_2></string_param_2>\n"
                              " <string_param_3></string_param_3>\n"
                              " <int_param>0</int_param>\n"
                              " <int_32_param>0</int_32_param>\n"
                              " <data></data>\n"
                              "</zarn_message>\n";

// A message read the plain way: the whole document through QDom.
void readWithDom(const QByteArray& document, TMyMessage& out)
{
    QDomDocument doc;
    // A document that does not parse is replaced by an empty element, so the fields are read from
    // a node without children, the result expected of the fast reader for broken input.
    QDomElement root = TMyXmlBase::parseDocument(document, doc) ? doc.documentElement()
                                                                 : doc.createElement(QStringLiteral("none"));
    out.unSerializeFromNode(root);
}

} // namespace

class TestMessage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A large Base64 data field is read straight from the bytes: whatever
    // the document, the message is what the XML reader makes of it.
    void largeDataReadsAsTheReaderReadsIt_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("hasData");
        // 3000 bytes are a multiple of three and give 4000 Base64 characters without padding. Cuts
        // at 1000 and 1500 therefore fall between groups of four characters.
        QByteArray bytes(3000, Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7 + i / 13);
        const QByteArray b64 = bytes.toBase64();
        QByteArray wrapped;
        // mid() returns what is left at the end: 4000 characters make 52 lines of 76 and a last
        // one of 48.
        for (qsizetype at = 0; at < b64.size(); at += 76)
            wrapped += b64.mid(at, 76) + "\n";
        const QByteArray head = "<?xml version='1.0'?>\n<zarn_message version=\"70910\">\n <code>20</code>\n"
                                " <string_param>a &amp; b</string_param>\n <int_param>7</int_param>\n";
        const QByteArray tail = " <int_32_param>-3</int_32_param>\n</zarn_message>\n";
        auto row = [&](const char* name, const QByteArray& middle, bool hasData) {
            QTest::newRow(name) << QByteArray(head + middle + tail) << hasData;
        };
        row("plain", " <data>" + b64 + "</data>\n", true);
        row("lines", " <data>\n" + wrapped + "</data>\n", true);
        row("carriage returns", " <data>" + b64.left(1000) + "\r\n" + b64.mid(1000) + "</data>\n", true);
        // The reference stands for the letter A, so reading it shifts each following group by one
        // character; skipping it would give different bytes.
        row("reference", " <data>&#65;" + b64 + "</data>\n", true);
        row("CDATA", " <data><![CDATA[" + b64 + "]]></data>\n", true);
        row("comment", " <data>" + b64 + "<!-- x --></data>\n", true);
        row("markup inside", " <data>" + b64.left(1500) + "<b/>" + b64.mid(1500) + "</data>\n", true);
        row("attribute", " <data kind=\"x>y\">" + b64 + "</data>\n", true);
        // QUJD is Base64 for "ABC". Here it sits one level too deep and must not be taken for the
        // message's own field.
        row("deeper one first", " <x><data>QUJD</data></x>\n <data>" + b64 + "</data>\n", true);
        row("small one first", " <data>QUJD</data>\n <data>" + b64 + "</data>\n", true);
        // The first data element of the root counts even when it is empty, so the full one after
        // it is ignored.
        row("empty one first", " <data/>\n <data>" + b64 + "</data>\n", false);
        row("padding inside", " <data>" + b64.left(1000) + "QQ==" + b64.mid(1000) + "</data>\n", true);
        // Every amount of padding at the end, and a text cut short of a
        // whole group.
        row("one padding", " <data>" + bytes.left(2999).toBase64() + "</data>\n", true);
        row("two padding", " <data>" + bytes.left(2998).toBase64() + "</data>\n", true);
        row("three padding", " <data>" + b64.left(1000) + "A===" + "</data>\n", true);
        // 1001 characters are 250 whole groups and a single character that cannot make a byte.
        row("part of a group", " <data>" + b64.left(1001) + "</data>\n", true);
        row("blank inside", " <data>" + b64.left(1000) + " " + b64.mid(1000) + "</data>\n", true);
        row("prefixed name", " <x:data>" + b64 + "</x:data>\n", false);
        row("only deeper", " <x><data>" + b64 + "</data></x>\n", false);
        // Without the tail the root element never ends, so the document is malformed and its data
        // must not be used, although the field itself is complete.
        QTest::newRow("not closed") << QByteArray(head + " <data>" + b64 + "</data>\n") << false;
        QTest::newRow("second root") << QByteArray(head + tail + "<data>" + b64 + "</data>") << false;
        // Built without row(), because the document type has to come before the root. The entity
        // puts "x" where the code is expected, and the data must still be read.
        QTest::newRow("document type")
            << QByteArray("<!DOCTYPE zarn_message [<!ENTITY e \"x\">]>\n<zarn_message><code>&e;</code><data>" + b64 +
                          "</data></zarn_message>")
            << true;
    }
    void largeDataReadsAsTheReaderReadsIt()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, hasData);
        TMyMessage quick;
        // Old values are set so that a field the reader fails to reset shows up: the other message
        // starts fresh, and after a broken document both must hold the same defaults.
        quick.code = 99;
        quick.data = "old";
        // Returns true for malformed documents too, so the result says nothing about whether
        // fields were found.
        QVERIFY(quick.unSerialize(document));
        TMyMessage plain;
        readWithDom(document, plain);
        compareFields(quick, plain);
        // Guards against both readers losing the data in the same way, which the comparison alone
        // would accept.
        QCOMPARE(!quick.data.isEmpty(), hasData);
    }

    // A long data field is put into the text outside QDom: the document is
    // the one QDom writes, and a compressed record holding one is stored.
    void bulkDataWrittenAsQDomWritesIt_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("compressed");
        QTest::addColumn<bool>("envelope");
        // 65535 and 65536 bytes lie on either side of the size at which the writer changes its
        // method.
        QTest::newRow("just below the bulk size") << qsizetype(65535) << true << false;
        QTest::newRow("bulk, plain") << qsizetype(65536) << false << false;
        QTest::newRow("bulk, compressed") << qsizetype(524288) << true << false;
        QTest::newRow("bulk, compressed, in the envelope") << qsizetype(524288) << true << true;
    }

    void bulkDataWrittenAsQDomWritesIt()
    {
        QFETCH(qsizetype, size);
        QFETCH(bool, compressed);
        QFETCH(bool, envelope);
        TMyMessage m;
        filled(&m);
        // Holds characters that XML must escape, so the text around the data field is also
        // compared with QDom's escaping.
        m.string_param = QStringLiteral("a <b> & \"c\" 'd' ]]>");
        m.data.resize(size);
        for (qsizetype i = 0; i < size; ++i)
            m.data[i] = char((i * 2654435761u) >> 11);
        QByteArray dom;
        // The qualified name bypasses the virtual call and runs the base class writer, which
        // supplies the reference text.
        QVERIFY(m.TMyXmlBase::serialize(dom));
        TMyCompressedMessage packed;
        // In the uncompressed rows c is m itself, so the assign() below is a self-assignment and
        // has to leave the fields intact.
        TMyMessage& c = compressed ? static_cast<TMyMessage&>(packed) : m;
        c.assign(m);
        // Must follow assign(), which copies this flag from the source and would overwrite it.
        c.fBinaryEnvelope = envelope;
        QByteArray out;
        QVERIFY(c.serialize(out));
        // Bytes 4 to 11 hold the document length and the document starts at 12; the attachment
        // part is cut off.
        QByteArray doc = envelope ? out.mid(12, qFromLittleEndian<qint64>(out.constData() + 4)) : out;
        if (compressed) {
            // Stored when bulk (zlib's header names the fastest level, 0x01);
            // deflated at the default level (0x9c) below that.
            QCOMPARE(quint8(doc.at(1)), size >= 65536 ? quint8(0x01) : quint8(0x9c));
            QByteArray plain;
            QVERIFY(TMyZLibCompressor::gzipDecompress(doc, plain));
            doc = plain;
        }
        QCOMPARE(doc, dom);
        TMyCompressedMessage back;
        TMyMessage plainBack;
        // The reader gets the writer's compression setting, but its envelope flag is not set, so
        // the envelope row also depends on recognition from the bytes.
        TMyMessage& b = compressed ? static_cast<TMyMessage&>(back) : plainBack;
        QVERIFY(b.unSerialize(out));
        compareFields(b, m);
    }

    void xmlForm()
    {
        TMyMessage m;
        m.code = 26;
        QByteArray out;
        QVERIFY(m.serialize(out));
        QCOMPARE(out, kCode26Doc);

        TMyMessage all;
        filled(&all);
        // The buffer still holds the first document. It must be replaced, since two roots in one
        // text would not parse.
        QVERIFY(all.serialize(out));
        TMyMessage back;
        QVERIFY(back.unSerialize(out));
        QVERIFY(!back.fBinaryEnvelope);
        compareFields(back, all);
    }

    void envelopeGoldenBytes()
    {
        TMyMessage m;
        m.code = 26;
        m.fBinaryEnvelope = true;
        m.fAttachment = QByteArray("xyz");
        QByteArray out;
        QVERIFY(m.serialize(out));
        QCOMPARE(out, envelope(70910, kCode26Doc.size(), kCode26Doc, 3, "xyz"));
        // 70910 is 0x000114FE, stored with its lowest byte first.
        QCOMPARE(out.left(4), xvmtest::hex("FE 14 01 00"));
        // 4 bytes of magic, two lengths of 8 and the 3 bytes of "xyz" make 23.
        QCOMPARE(out.size(), 23 + kCode26Doc.size());

        TMyMessage back;
        QVERIFY(back.unSerialize(out));
        QVERIFY(back.fBinaryEnvelope);
        QCOMPARE(back.code, 26);
        QCOMPARE(back.fAttachment, QByteArray("xyz"));
    }

    void envelopeRoundTripKeepsAllFields_data()
    {
        QTest::addColumn<QByteArray>("attachment");
        QTest::newRow("empty attachment") << QByteArray();
        // The length is given because the first byte is zero: three bytes and the five characters
        // of " bulk" make 8.
        QTest::newRow("binary attachment") << QByteArray("\x00\xff\x00 bulk", 8);
    }

    void envelopeRoundTripKeepsAllFields()
    {
        QFETCH(QByteArray, attachment);
        TMyMessage m;
        filled(&m);
        m.fBinaryEnvelope = true;
        m.fAttachment = attachment;
        QByteArray out;
        QVERIFY(m.serialize(out));
        // An empty attachment is not left out; its length is still written, as eight zero bytes.
        if (attachment.isEmpty())
            QCOMPARE(out.right(8), QByteArray(8, '\0'));
        TMyMessage back;
        // Shows that an empty attachment in the input replaces an old one.
        back.fAttachment = "stale";
        QVERIFY(back.unSerialize(out));
        QVERIFY(back.fBinaryEnvelope);
        compareFields(back, m);
        QCOMPARE(back.fAttachment, attachment);
    }

    void detection_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("envelope");
        const QByteArray doc = kCode26Doc;
        QTest::newRow("xml text") << doc << false;
        // One byte less than the 20 that the magic and the two lengths take up by themselves.
        QTest::newRow("19 bytes") << QByteArray(19, '\x01') << false;
        QTest::newRow("valid envelope") << envelope(70910, doc.size(), doc, 0, {}) << true;
        QTest::newRow("magic 0") << envelope(0, doc.size(), doc, 0, {}) << false;
        QTest::newRow("magic too large") << envelope(100000001, doc.size(), doc, 0, {}) << false;
        QTest::newRow("magic any small value") << envelope(7, doc.size(), doc, 0, {}) << true;
        QTest::newRow("X zero") << envelope(70910, 0, {}, 0, {}) << false;
        // The lengths must account for the input exactly; here one attachment byte is announced
        // and none follows.
        QTest::newRow("attachment length off by one") << envelope(70910, doc.size(), doc, 1, {}) << false;
        QTest::newRow("X past the end") << envelope(70910, doc.size() + 100, doc, 0, {}) << false;
        QTest::newRow("X negative") << envelope(70910, -5, doc, 0, {}) << false;
        // Adding the header size to this length would overflow a signed 64-bit number, so the
        // bounds check has to work without that sum.
        QTest::newRow("X huge") << envelope(70910, std::numeric_limits<qint64>::max(), doc, 0, {}) << false;
    }

    void detection()
    {
        QFETCH(QByteArray, input);
        // This local hides the helper envelope() for the rest of the method.
        QFETCH(bool, envelope);
        TMyMessage m;
        // Input that is not taken for an envelope is read as text and still reported as success,
        // even when it is binary, so only the flag tells the rows apart.
        QVERIFY(m.unSerialize(input));
        QCOMPARE(m.fBinaryEnvelope, envelope);
    }

    // Once a message has read an envelope, every later input is read as one.
    void envelopeModeRejectsMalformed_data()
    {
        QTest::addColumn<QByteArray>("input");
        // Tells whether the document part is read before the failure. It comes ahead of the
        // attachment, so an error in the attachment is found when the fields have already changed.
        QTest::addColumn<bool>("fieldsRead");
        const QByteArray doc = kCode26Doc;
        QTest::newRow("plain xml") << doc << false;
        QTest::newRow("shorter than 12") << QByteArray(11, '\0') << false;
        QTest::newRow("X negative") << envelope(1, -1, doc, 0, {}) << false;
        QTest::newRow("X overflows") << envelope(1, std::numeric_limits<qint64>::max(), doc, 0, {}) << false;
        // Keeps 7 of the 8 bytes of the attachment length.
        QTest::newRow("no attachment length") << envelope(1, doc.size(), doc, 0, {}).left(12 + doc.size() + 7) << true;
        QTest::newRow("attachment past the end") << envelope(1, doc.size(), doc, 10, "abc") << true;
        QTest::newRow("attachment negative") << envelope(1, doc.size(), doc, -1, {}) << true;
        QTest::newRow("attachment overflows") << envelope(1, doc.size(), doc, std::numeric_limits<qint64>::max(), "a")
                                              << true;
    }

    void envelopeModeRejectsMalformed()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, fieldsRead);
        TMyMessage m;
        // Puts the message into the state it has after reading an envelope, which turns off
        // recognition and makes plain XML an error.
        m.fBinaryEnvelope = true;
        m.fAttachment = "kept";
        m.code = 99;
        QVERIFY(!m.unSerialize(input));
        QCOMPARE(m.fAttachment, QByteArray("kept"));
        // A false result does not mean an untouched message: the code is 26 when only the
        // attachment was bad, and still 99 when the document was not reached.
        QCOMPARE(m.code, fieldsRead ? 26 : 99);
    }

    void assignCopiesMessagesOnly()
    {
        TDerivedMessage derived;
        filled(&derived);
        derived.fAttachment = "att";
        derived.fBinaryEnvelope = true;
        TMyMessage m;
        m.assign(derived);
        compareFields(m, derived);
        QCOMPARE(m.fAttachment, QByteArray("att"));
        QVERIFY(m.fBinaryEnvelope);

        TOtherRecord other;
        TMyMessage untouched;
        untouched.code = 5;
        // A record of a foreign type is ignored without any sign to the caller.
        untouched.assign(other);
        QCOMPARE(untouched.code, 5);
    }

    void base64UsesEnvelope()
    {
        TMyMessage m;
        filled(&m);
        m.fBinaryEnvelope = true;
        m.fAttachment = "bulk";
        TMyMessage back;
        // The reader's flag is not set beforehand, so the envelope must be recognised after the
        // Base64 is decoded.
        QVERIFY(back.unSerializeFromBase64(m.serializeToBase64()));
        compareFields(back, m);
        QCOMPARE(back.fAttachment, QByteArray("bulk"));
    }
};

QTEST_GUILESS_MAIN(TestMessage)
#include "tst_message.moc"
