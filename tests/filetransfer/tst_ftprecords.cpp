// The records of the file-transfer channel: round trips, the legacy form,
// missing elements, nested headers, and hostile documents that must read as
// nothing rather than crash, recurse or allocate without bound.

#include "core/compression.h"
#include "filetransfer/ftplimits.h"
#include "filetransfer/ftprecords.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// Puts the inner markup into a file_header root. Inner goes in unescaped, so its tags are parsed
// as elements. The attributes replace the default id as a whole and need their own leading space;
// an empty string gives a root with no id.
QByteArray headerDoc(const QString& inner, const QString& attributes = QStringLiteral(" id=\"{x}\""))
{
    return (QStringLiteral("<?xml version='1.0'?><file_header version=\"70910\"") + attributes + QLatin1Char('>') +
            inner + QStringLiteral("</file_header>"))
        .toUtf8();
}

// A chain of headers, each the only child of the one before.
QByteArray nestedDoc(int levels)
{
    // The root counts as level one and each further level adds two elements, a list and a header,
    // so n levels nest 1 + 2 * (n - 1) elements: 255 for 128 levels, 257 for 129.
    QByteArray doc = "<file_header id=\"0\">";
    for (int i = 1; i < levels; ++i)
        doc += "<file_header_s><file_header id=\"" + QByteArray::number(i) + "\"><fn>n" + QByteArray::number(i) +
               "</fn>";
    // Closes exactly as many pairs as were opened, so the document is well formed and a reader
    // that refuses it does so for its depth alone.
    for (int i = 1; i < levels; ++i)
        doc += "</file_header></file_header_s>";
    doc += "</file_header>";
    return doc;
}

// Counts the headers along a chain, the root included, by walking and not by recursion. It stops
// at the first header that has no child or more than one.
int chainDepth(const TMyFtpFileHeader& root)
{
    int depth = 1;
    const TMyFtpFileHeader* h = &root;
    while (h->items.size() == 1) {
        h = h->items.first();
        ++depth;
    }
    return depth;
}

// Builds seven headers: a root, two folders and two files in each. The children are made with new
// and handed to addItem; nothing here deletes them. No p_id is set here either, yet the round-trip
// test expects a file's p_id to be its folder's id, so that link has to come from addItem.
std::unique_ptr<TMyFtpFileHeader> makeTree()
{
    auto root = std::make_unique<TMyFtpFileHeader>();
    root->i_k = TMyFtpFileHeader::KindRequestRoot;
    root->fn = QStringLiteral("/srv/data");
    for (int i = 0; i < 2; ++i) {
        auto* folder = new TMyFtpFileHeader();
        folder->i_k = TMyFtpFileHeader::KindFolder;
        folder->fn = QStringLiteral("/srv/data/d%1").arg(i);
        for (int j = 0; j < 2; ++j) {
            auto* file = new TMyFtpFileHeader();
            file->i_k = TMyFtpFileHeader::KindFile;
            // The ampersand and the angle bracket must be escaped in XML and the umlaut must be
            // encoded, so a name that comes back equal shows that both were done.
            file->fn = folder->fn + QStringLiteral("/f%1 & <ü>").arg(j);
            file->s = 1000 * i + j;
            // The px_ values are written only while px_v is true; without it the mode and the user
            // name would be lost on the way.
            file->px_v = true;
            file->px_m = 0644;
            file->px_un = QStringLiteral("maría");
            folder->addItem(file, false);
        }
        root->addItem(folder, false);
    }
    return root;
}

void compareTrees(const TMyFtpFileHeader& a, const TMyFtpFileHeader& b)
{
    QCOMPARE(a.id, b.id);
    QCOMPARE(a.p_id, b.p_id);
    QCOMPARE(a.fn, b.fn);
    QCOMPARE(a.i_k, b.i_k);
    QCOMPARE(a.s, b.s);
    QCOMPARE(a.px_v, b.px_v);
    QCOMPARE(a.px_m, b.px_m);
    QCOMPARE(a.px_un, b.px_un);
    // The sizes are compared before the loop because it indexes b by a's count. A failed QCOMPARE
    // returns from this function, so the loop is then not reached.
    QCOMPARE(a.items.size(), b.items.size());
    for (qsizetype i = 0; i < a.items.size(); ++i)
        compareTrees(*a.items[i], *b.items[i]);
}

} // namespace

class TstFtpRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void newHeaderHasBracedId();
    void headerRoundTripsEveryField();
    void optionalElementsOnlyWhenValid();
    void readTable_data();
    void readTable();
    void readingReplacesChildren();
    void nestedTreeRoundTripsThroughDocumentAndDom();
    void assignCopiesTreeWithIds();
    void assignCopiesMessageFields();
    void deepNestingReadsAsNothing();
    void tooManyHeadersReadAsNothing();
    void configDefaults();
    void summaryRoundTrips();
    void chunkRoundTripsCompressed();
    void chunkInEnvelopeCarriesAttachment();
    void oversizedChunkReadsAsDefaults();

private:
    // The decompression cap as it was before the first test. The cap is shared by the whole
    // process, so a test that lowers it must not leave it so for the next.
    qint64 fDecompressionCap = 0;
};

void TstFtpRecords::initTestCase()
{
    fDecompressionCap = TDecompressionLimit::maxOutputSize();
}

void TstFtpRecords::cleanup()
{
    // Qt Test calls this after each test function, also after one that a failed check left early,
    // so changed limits are undone even when the test's own last lines never ran.
    TFtpLimits::reset();
    TDecompressionLimit::setMaxOutputSize(fDecompressionCap);
}

void TstFtpRecords::newHeaderHasBracedId()
{
    TMyFtpFileHeader a, b;
    // 36 characters of hex digits and hyphens plus the two braces make 38. The pattern below
    // accepts lower-case digits only.
    QCOMPARE(a.id.size(), 38);
    QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f-]{36}\\}$")).match(a.id).hasMatch());
    QVERIFY(a.id != b.id);
    QCOMPARE(a.XmlRootName, QStringLiteral("file_header"));
}

void TstFtpRecords::headerRoundTripsEveryField()
{
    TMyFtpFileHeader h;
    h.p_id = QStringLiteral("{parent}");
    h.fn = QStringLiteral("C:\\Users\\Zoë\\a b.txt");
    h.i_k = TMyFtpFileHeader::KindFile;
    // This is 2^53 + 1, which a double cannot hold: a reader or writer going through floating
    // point would bring back 9007199254740992.
    h.s = 9007199254740993LL;
    h.e = TMyFtpFileHeader::ListingAccessDenied;
    h.dt_w = 1700000000;
    h.dt_c = 1600000000;
    h.dr_k = 3;
    h.src_pl = 2;
    // Both validity flags are set, since the win_ and px_ values would otherwise be left out of
    // the document and read back as zero or empty.
    h.win_v = true;
    h.win_a = 0x410;
    h.px_v = true;
    h.px_m = 04755;
    h.px_u = 1000;
    h.px_g = 100;
    h.px_un = QStringLiteral("ana");
    h.px_gn = QStringLiteral("staff");
    h.desc = QStringLiteral("described");
    // A negative index shows that the sign survives.
    h.icn_idx = -3;
    h.ovwr = true;
    h.s_f = QStringLiteral("sf");
    QByteArray bytes;
    QVERIFY(h.serialize(bytes));
    TMyFtpFileHeader r;
    r.unSerialize(bytes);
    QCOMPARE(r.id, h.id);
    QCOMPARE(r.p_id, h.p_id);
    QCOMPARE(r.fn, h.fn);
    QCOMPARE(r.i_k, h.i_k);
    QCOMPARE(r.s, h.s);
    QCOMPARE(r.e, h.e);
    QCOMPARE(r.dt_w, h.dt_w);
    QCOMPARE(r.dt_c, h.dt_c);
    QCOMPARE(r.dr_k, h.dr_k);
    QCOMPARE(r.src_pl, h.src_pl);
    QCOMPARE(r.win_v, true);
    QCOMPARE(r.win_a, h.win_a);
    QCOMPARE(r.px_v, true);
    QCOMPARE(r.px_m, h.px_m);
    QCOMPARE(r.px_u, h.px_u);
    QCOMPARE(r.px_g, h.px_g);
    QCOMPARE(r.px_un, h.px_un);
    QCOMPARE(r.px_gn, h.px_gn);
    QCOMPARE(r.desc, h.desc);
    QCOMPARE(r.icn_idx, h.icn_idx);
    QCOMPARE(r.ovwr, true);
    QCOMPARE(r.s_f, h.s_f);
    QVERIFY(r.items.isEmpty());
}

void TstFtpRecords::optionalElementsOnlyWhenValid()
{
    TMyFtpFileHeader h;
    // The values are set while win_v and px_v keep their defaults, so the flags, and not the
    // values, must decide what is written.
    h.win_a = 7;
    h.px_m = 0777;
    h.px_un = QStringLiteral("x");
    QByteArray bytes;
    QVERIFY(h.serialize(bytes));
    for (const char* name : {"win_a", "px_m", "px_u", "px_g", "px_un", "px_gn"})
        QVERIFY2(!bytes.contains(QByteArray("<") + name), name);
    // The list element is written even without children.
    QVERIFY(bytes.contains("<file_header_s/>") || bytes.contains("<file_header_s></file_header_s>"));
    // The target starts with old values. Elements missing from the document must clear them, or a
    // reused record would mix two files.
    TMyFtpFileHeader r;
    r.win_a = 5;
    r.px_un = QStringLiteral("old");
    r.unSerialize(bytes);
    QCOMPARE(r.win_a, 0u);
    QCOMPARE(r.px_m, 0u);
    QVERIFY(r.px_un.isEmpty());
}

void TstFtpRecords::readTable_data()
{
    QTest::addColumn<QByteArray>("doc");
    QTest::addColumn<bool>("winValid");
    QTest::addColumn<quint32>("winAttrs");
    QTest::addColumn<quint32>("source");
    QTest::addColumn<bool>("posixValid");
    QTest::addColumn<quint32>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");

    // The old form has a lone "at" element: its value lands in win_a, win_v becomes true and the
    // source, which the document does not give, becomes 1.
    QTest::newRow("legacy at") << headerDoc(QStringLiteral("<fn>a</fn><at>33</at>")) << true << 33u << 1u << false
                               << 0u << QStringLiteral("a") << QStringLiteral("{x}");
    QTest::newRow("legacy keeps source 2") << headerDoc(QStringLiteral("<src_pl>2</src_pl><at>33</at>")) << true
                                           << 33u << 2u << false << 0u << QString() << QStringLiteral("{x}");
    // The mere presence of win_v, even as false, marks the newer form: "at" is then not looked at
    // and the source stays 0.
    QTest::newRow("at ignored beside win_v")
        << headerDoc(QStringLiteral("<win_v>false</win_v><at>33</at>")) << false << 0u << 0u << false << 0u
        << QString() << QStringLiteral("{x}");
    // The mode is written in decimal: 420 is 0644 in octal.
    QTest::newRow("at ignored beside px_v")
        << headerDoc(QStringLiteral("<px_v>true</px_v><px_m>420</px_m><at>33</at>")) << false << 0u << 0u << true
        << 420u << QString() << QStringLiteral("{x}");
    QTest::newRow("win_a only when win_v true")
        << headerDoc(QStringLiteral("<win_v>false</win_v><win_a>16</win_a>")) << false << 0u << 0u << false << 0u
        << QString() << QStringLiteral("{x}");
    // A new record makes its own id, but reading a document without one leaves the id empty
    // instead of keeping the generated one.
    QTest::newRow("everything missing") << headerDoc(QString(), QString()) << false << 0u << 0u << false << 0u
                                        << QString() << QString();
    QTest::newRow("first of repeated elements")
        << headerDoc(QStringLiteral("<fn>one</fn><fn>two</fn>")) << false << 0u << 0u << false << 0u
        << QStringLiteral("one") << QStringLiteral("{x}");
    // The text is gathered in document order through nested elements: "a", then "c" from inside,
    // then "d".
    QTest::newRow("text of nested elements")
        << headerDoc(QStringLiteral("<fn>a<b>c</b>d</fn>")) << false << 0u << 0u << false << 0u
        << QStringLiteral("acd") << QStringLiteral("{x}");
    // A value that is not a number reads as 0 and spoils nothing else: win_v stays true and the id
    // is kept.
    QTest::newRow("not a number") << headerDoc(QStringLiteral("<win_v>true</win_v><win_a>x</win_a>")) << true << 0u
                                  << 0u << false << 0u << QString() << QStringLiteral("{x}");
    // The root is never closed. The id and the name stand before the error, yet neither is kept: a
    // document is read whole or not at all.
    QTest::newRow("not well formed") << QByteArray("<file_header id=\"{x}\"><fn>a</fn>") << false << 0u << 0u
                                     << false << 0u << QString() << QString();
}

void TstFtpRecords::readTable()
{
    QFETCH(QByteArray, doc);
    QFETCH(bool, winValid);
    QFETCH(quint32, winAttrs);
    QFETCH(quint32, source);
    QFETCH(bool, posixValid);
    QFETCH(quint32, mode);
    QFETCH(QString, name);
    QFETCH(QString, id);

    // The document form and the form inside a larger document read alike.
    TMyFtpFileHeader fromBytes;
    fromBytes.unSerialize(doc);
    TMyFtpFileHeader fromDom;
    QDomDocument dom;
    // The row that is not well formed gives no DOM root to read from, so there the second record
    // reads the bytes too and the loop below still has two records to check.
    if (dom.setContent(doc)) {
        QDomElement root = dom.documentElement();
        fromDom.unSerializeFromNode(root);
    } else {
        fromDom.unSerialize(doc);
    }
    for (TMyFtpFileHeader* h : {&fromBytes, &fromDom}) {
        QCOMPARE(h->win_v, winValid);
        QCOMPARE(h->win_a, winAttrs);
        QCOMPARE(h->src_pl, source);
        QCOMPARE(h->px_v, posixValid);
        QCOMPARE(h->px_m, mode);
        QCOMPARE(h->fn, name);
        QCOMPARE(h->id, id);
    }
}

void TstFtpRecords::readingReplacesChildren()
{
    auto tree = makeTree();
    // The document has no child list at all, and still the two folders of the tree must go.
    tree->unSerialize(headerDoc(QStringLiteral("<fn>x</fn>")));
    QVERIFY(tree->items.isEmpty());
    QCOMPARE(tree->fn, QStringLiteral("x"));
}

void TstFtpRecords::nestedTreeRoundTripsThroughDocumentAndDom()
{
    auto tree = makeTree();
    QByteArray bytes;
    QVERIFY(tree->serialize(bytes));
    TMyFtpFileHeader copy;
    copy.unSerialize(bytes);
    compareTrees(*tree, copy);
    // Children keep the parent ids they were written with.
    QCOMPARE(copy.items[1]->items[0]->p_id, tree->items[1]->id);

    // As one element among others, through QDom.
    QDomDocument dom;
    QVERIFY(dom.setContent(bytes));
    QDomElement root = dom.documentElement();
    TMyFtpFileHeader viaDom;
    viaDom.unSerializeFromNode(root);
    compareTrees(*tree, viaDom);
}

void TstFtpRecords::assignCopiesTreeWithIds()
{
    auto tree = makeTree();
    TMyFtpFileHeader copy;
    // The child put in first must be replaced and not added to: after the assign there are two
    // folders, not three.
    copy.addItem(new TMyFtpFileHeader(), false);
    copy.assign(*tree);
    compareTrees(*tree, copy);
    // Another record type is ignored.
    TMyFileTransferConfig config;
    copy.assign(config);
    compareTrees(*tree, copy);
}

void TstFtpRecords::assignCopiesMessageFields()
{
    TMyFtpMessageFile chunk;
    chunk.code = 60;
    chunk.data = "bytes";
    chunk.size = 5;
    chunk.position = 4096;
    chunk.file_id = QStringLiteral("k-1");
    chunk.hash = QStringLiteral("abc");
    chunk.file_name = QStringLiteral("/r/f");
    chunk.error = 20;
    TMyFtpMessageFile copy;
    copy.assign(chunk);
    QCOMPARE(copy.code, 60);
    QCOMPARE(copy.data, QByteArray("bytes"));
    QCOMPARE(copy.size, 5);
    QCOMPARE(copy.position, 4096);
    QCOMPARE(copy.file_id, QStringLiteral("k-1"));
    QCOMPARE(copy.hash, QStringLiteral("abc"));
    QCOMPARE(copy.file_name, QStringLiteral("/r/f"));
    QCOMPARE(copy.error, 20u);

    TMyFtpMessageSummary totals;
    totals.size = 7;
    totals.file_count = 3;
    totals.dir_count = 2;
    TMyFtpMessageSummary totalsCopy;
    totalsCopy.assign(totals);
    QCOMPARE(totalsCopy.size, 7);
    QCOMPARE(totalsCopy.file_count, 3);
    QCOMPARE(totalsCopy.dir_count, 2);
}

void TstFtpRecords::deepNestingReadsAsNothing()
{
    // 128 levels nest 255 elements deep: within the document limit.
    TMyFtpFileHeader ok;
    ok.unSerialize(nestedDoc(128));
    QCOMPARE(chainDepth(ok), 128);
    QByteArray again;
    QVERIFY(ok.serialize(again));

    // Deeper documents read as documents that do not parse; the reader uses
    // no stack per level, so a far deeper one costs nothing more.
    for (int levels : {129, 100000}) {
        TMyFtpFileHeader h;
        // Old content and a child are put in first, so the checks below show that a refused
        // document clears the record and does not leave it as it was.
        h.fn = QStringLiteral("old");
        h.addItem(new TMyFtpFileHeader(), false);
        h.unSerialize(nestedDoc(levels));
        QVERIFY(h.items.isEmpty());
        QVERIFY(h.fn.isEmpty());
        QVERIFY(h.id.isEmpty());
    }
}

void TstFtpRecords::tooManyHeadersReadAsNothing()
{
    // The bound counts the root as well: 99 children make 100 headers and fit, 100 children make
    // 101 and do not.
    TFtpLimits::setMaxItems(100);
    const auto listing = [](int children) {
        QByteArray doc = "<file_header id=\"r\"><fn>root</fn><file_header_s>";
        for (int i = 0; i < children; ++i)
            doc += "<file_header/>";
        return doc + "</file_header_s></file_header>";
    };
    TMyFtpFileHeader fits;
    fits.unSerialize(listing(99));
    QCOMPARE(fits.items.size(), 99);
    QCOMPARE(fits.fn, QStringLiteral("root"));

    TMyFtpFileHeader over;
    over.unSerialize(listing(100));
    // Past the bound the whole listing is dropped, the root's name included; it is not cut off at
    // the hundredth header.
    QVERIFY(over.items.isEmpty());
    QVERIFY(over.fn.isEmpty());

    // The reader tells the bound apart from a document that does not parse.
    QCOMPARE(fits.read(listing(99)), TMyFtpFileHeader::TReadResult::Read);
    QCOMPARE(over.read(listing(100)), TMyFtpFileHeader::TReadResult::TooManyItems);
    QCOMPARE(over.read("<file_header>"), TMyFtpFileHeader::TReadResult::NotParsed);
}

void TstFtpRecords::configDefaults()
{
    TMyFileTransferConfig fresh;
    // A new config starts at -1, but a document without the element reads as 0, so the two cases
    // can be told apart.
    QCOMPARE(fresh.user_access, -1);
    QCOMPARE(fresh.XmlRootName, QStringLiteral("file_transfer_config"));
    TMyFileTransferConfig read;
    read.unSerialize("<file_transfer_config version=\"70910\"/>");
    QCOMPARE(read.user_access, 0);
    fresh.user_access = 1;
    QByteArray bytes;
    QVERIFY(fresh.serialize(bytes));
    read.unSerialize(bytes);
    QCOMPARE(read.user_access, 1);
}

void TstFtpRecords::summaryRoundTrips()
{
    TMyFtpMessageSummary s;
    s.code = 50;
    // 2^40 does not fit in 32 bits, so a size cut to an int anywhere on the way would show.
    s.size = 1LL << 40;
    s.file_count = 7;
    s.dir_count = 3;
    QByteArray bytes;
    QVERIFY(s.serialize(bytes));
    QVERIFY(bytes.contains("<ftp_summary"));
    TMyFtpMessageSummary r;
    r.unSerialize(bytes);
    QCOMPARE(r.code, 50);
    QCOMPARE(r.size, s.size);
    QCOMPARE(r.file_count, 7);
    QCOMPARE(r.dir_count, 3);
}

void TstFtpRecords::chunkRoundTripsCompressed()
{
    TMyFtpMessageFile c;
    QVERIFY(c.fCompressed);
    c.code = 60;
    c.string_param = QStringLiteral("sp");
    c.int_param = -5;
    c.int_32_param = 1;
    // The data is 100000 bytes while size below says 524288: the record carries both as given and
    // does not derive one from the other.
    c.data = QByteArray(100000, 'z');
    c.size = 524288;
    // 3 * 2^32 is 12884901888, a position far beyond what 32 bits can hold.
    c.position = 3LL << 32;
    c.file_id = QStringLiteral("{id}");
    c.hash = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
    c.file_name = QStringLiteral("/a/ö.txt");
    c.error = 50;
    QByteArray bytes;
    QVERIFY(c.serialize(bytes));
    // A plain document would start with an angle bracket, so this shows that the bytes really were
    // compressed.
    QVERIFY(!bytes.startsWith("<"));
    TMyFtpMessageFile r;
    r.unSerialize(bytes);
    QCOMPARE(r.code, 60);
    QCOMPARE(r.string_param, c.string_param);
    QCOMPARE(r.int_param, c.int_param);
    QCOMPARE(r.int_32_param, 1);
    QCOMPARE(r.data, c.data);
    QCOMPARE(r.size, c.size);
    QCOMPARE(r.position, c.position);
    QCOMPARE(r.file_id, c.file_id);
    QCOMPARE(r.hash, c.hash);
    QCOMPARE(r.file_name, c.file_name);
    QCOMPARE(r.error, 50u);

    // A record without the compression flag cannot read it.
    TMyFtpMessageBase plain;
    plain.unSerialize(bytes);
    QCOMPARE(plain.code, 0);
}

void TstFtpRecords::chunkInEnvelopeCarriesAttachment()
{
    TMyFtpMessageFile c;
    c.fBinaryEnvelope = true;
    c.code = 120;
    c.file_id = QStringLiteral("{f}");
    // 70000 bytes is more than a 16-bit length can count.
    c.fAttachment = QByteArray(70000, '\x7f');
    QByteArray bytes;
    QVERIFY(c.serialize(bytes));
    TMyFtpMessageFile r;
    QVERIFY(r.unSerialize(bytes));
    // The reading record was not told about the envelope: it recognises the form from the bytes
    // and sets the flag itself.
    QVERIFY(r.fBinaryEnvelope);
    QCOMPARE(r.code, 120);
    QCOMPARE(r.file_id, c.file_id);
    QCOMPARE(r.fAttachment, c.fAttachment);
}

void TstFtpRecords::oversizedChunkReadsAsDefaults()
{
    // A Host's record deflated small (the viewer stores a record with a
    // file block, so it is made here).
    TMyFtpMessageFile c;
    c.code = 60;
    c.data = QByteArray(4 * 1024 * 1024, 'a');
    // With the flag off, serialize gives the plain document, which is then compressed by hand
    // below. With it on, the data would already have been packed by the record.
    c.fCompressed = false;
    QByteArray document;
    QVERIFY(c.serialize(document));
    QByteArray bytes;
    QVERIFY(TMyZLibCompressor::gzipCompress(document, bytes, -1));
    // The input stays under 64 KiB although it expands to over 4 MiB, so only a limit on the
    // output, not one on the input, can stop it.
    QVERIFY(bytes.size() < 64 * 1024);
    // The shared decompressor's cap applies: what would expand past it is
    // not decompressed at all.
    TDecompressionLimit::setMaxOutputSize(1024 * 1024);
    TMyFtpMessageFile r;
    r.unSerialize(bytes);
    QCOMPARE(r.code, 0);
    QVERIFY(r.data.isEmpty());
    // The same bytes are read again into the same record under the old cap. That they now read
    // shows that the cap, and not a damaged document, caused the refusal.
    TDecompressionLimit::setMaxOutputSize(fDecompressionCap);
    r.unSerialize(bytes);
    QCOMPARE(r.code, 60);
}

QTEST_GUILESS_MAIN(TstFtpRecords)
#include "tst_ftprecords.moc"
