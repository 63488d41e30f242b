/*
 * Tests groups, address books and the list of books: their XML form, the defaults of new objects,
 * and the lookups and name generation of the list. Most tests fill an object, write or read it,
 * and compare fields or the whole document with its attributes sorted. A group carries two pairs
 * of ids, one stored in XML and one for run time; reading sets both pairs, while exchange with a
 * group entity touches just the stored pair. Reading replaces earlier contents and returns true
 * even for input it cannot use, so the tests look at the resulting fields and not at the return
 * value alone.
 */
#include "addressbook/addressbooklist.h"
#include "addressbook/group.h"
#include "addressbook/abentities.h"

#include "tempconfigdir.h"
#include "testdata.h"
#include "xmlcanon.h"

#include <QFile>
#include <QStringEncoder>
#include <QTest>

using xvmtest::readTestData;
using xvmtest::sortAttributes;

namespace {

// Returns the document with sorted attributes, or an empty array if writing fails, so a failure
// shows up as a mismatch in the caller's comparison.
QByteArray serialized(TMyXmlBase& record)
{
    QByteArray bytes;
    if (!record.serialize(bytes))
        return {};
    return sortAttributes(bytes);
}

// 36 characters of UUID text plus two braces make 38. Digits and dashes are not examined; just the
// length, the braces and lower case are.
bool isBracedUuid(const QString& s)
{
    return s.size() == 38 && s.startsWith(QLatin1Char('{')) && s.endsWith(QLatin1Char('}')) && s == s.toLower();
}

} // namespace

class TestGroupsBooks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newGroup();
    void groupDocument();
    void groupReadRules_data();
    void groupReadRules();
    void groupReadKeepsRunTimeFields();
    void groupEntityBothWays();
    void toGroup();

    void newBook();
    void bookListDocument();
    void bookReadDefaults();
    void bookFileAvailable();
    void listLookups_data();
    void listLookups();
    void generateNewCaption_data();
    void generateNewCaption();
    void listReadReplacesBooks();
    void hostileDocuments_data();
    void hostileDocuments();
};

void TestGroupsBooks::newGroup()
{
    TGroup g;
    QVERIFY(isBracedUuid(g.fRuntimeId));
    QCOMPARE(g.fXmlId, g.fRuntimeId);
    QVERIFY(g.fParentId.isEmpty() && g.fXmlParentId.isEmpty());
    QCOMPARE(g.fKind, 0);
    QVERIFY(!g.fragment_root && !g.fReadOnly);
    // Compares with a temporary group to show that each construction produces its own id.
    QVERIFY(TGroup().fRuntimeId != g.fRuntimeId);

    // Written and read into another group, it takes the same run-time id.
    QByteArray bytes;
    QVERIFY(g.serialize(bytes));
    TGroup other;
    QVERIFY(other.unSerialize(bytes));
    QCOMPARE(other.fRuntimeId, g.fRuntimeId);
    QCOMPARE(other.fXmlId, g.fXmlId);
}

void TestGroupsBooks::groupDocument()
{
    TGroup g;
    // The run-time ids are deliberately different from the stored ones. If they were written by
    // mistake, the comparison with the expected document would fail.
    g.fRuntimeId = QStringLiteral("{runtime-only}");
    g.fParentId = QStringLiteral("{runtime-parent}");
    g.fXmlId = QStringLiteral("{5e1f0c3d-8a2b-4c6d-9e0f-1a2b3c4d5e6f}");
    g.fXmlParentId = QStringLiteral("{0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d}");
    g.ab_id = QStringLiteral("general");
    g.caption = QStringLiteral("Servers & routers");
    g.description = QStringLiteral("Rack 3");
    g.fragment_root = true;
    g.fKind = 3;
    g.fReadOnly = true;
    g.fFlags = 9;
    g.fOrderIndex = 4;
    const QByteArray expected = sortAttributes(readTestData(QStringLiteral("addressbook/group_full.xml")));
    QCOMPARE(serialized(g), expected);

    TGroup back;
    QVERIFY(back.unSerialize(expected));
    // After reading, the run-time ids equal the stored ones; the earlier "{runtime-only}" value
    // does not survive the document.
    QCOMPARE(back.fRuntimeId, g.fXmlId);
    QCOMPARE(back.fParentId, g.fXmlParentId);
    QCOMPARE(back.caption, g.caption);
    QCOMPARE(serialized(back), expected);
}

void TestGroupsBooks::groupReadRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("fragmentRoot");

    QTest::newRow("no attributes") << QByteArray("<group/>") << "" << "" << "" << false;
    // These bytes cannot be parsed, yet the row expects the same result as an empty group element:
    // all fields at their empty defaults.
    QTest::newRow("not xml") << QByteArray("\xff\xfe<<") << "" << "" << "" << false;
    QTest::newRow("attributes") << QByteArray("<group id='G' parent_group_id='P'><caption>C</caption></group>")
                                << "G" << "P" << "C" << false;
    // The comparison is exact: "TRUE" reads as false, and just the lower-case "true" in the next
    // row sets the flag.
    QTest::newRow("fragment_root TRUE") << QByteArray("<group><fragment_root>TRUE</fragment_root></group>") << ""
                                        << "" << "" << false;
    QTest::newRow("fragment_root true") << QByteArray("<group><fragment_root>true</fragment_root></group>") << ""
                                        << "" << "" << true;
}

void TestGroupsBooks::groupReadRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, id);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(bool, fragmentRoot);
    TGroup g;
    // Old values are planted first, so rows without a caption or parent prove that reading clears
    // them and does not merely skip absent fields.
    g.caption = QStringLiteral("stale");
    g.fParentId = QStringLiteral("stale");
    QVERIFY(g.unSerialize(bytes));
    QCOMPARE(g.fRuntimeId, id);
    QCOMPARE(g.fXmlId, id);
    QCOMPARE(g.fParentId, parent);
    QCOMPARE(g.fXmlParentId, parent);
    QCOMPARE(g.caption, caption);
    QCOMPARE(g.fragment_root, fragmentRoot);
}

void TestGroupsBooks::groupReadKeepsRunTimeFields()
{
    TGroup g;
    g.fKind = 3;
    g.fReadOnly = true;
    g.fFlags = 7;
    g.fOrderIndex = 2;
    QVERIFY(g.unSerialize("<group id='x'/>"));
    // Called after the read, so the fields below have to survive both steps. The id 'x' just read
    // is cleared by the reset, while kind, read-only, flags and order stay.
    g.resetDefault();
    QCOMPARE(g.fKind, 3);
    QVERIFY(g.fReadOnly);
    QCOMPARE(g.fFlags, 7u);
    QCOMPARE(g.fOrderIndex, 2);
    QVERIFY(g.fRuntimeId.isEmpty());
}

void TestGroupsBooks::groupEntityBothWays()
{
    TGroup g;
    // Kept for the end of the test, where syncing with an entity must have left it alone.
    const QString runtimeId = g.fRuntimeId;
    g.fParentId = QStringLiteral("run-parent");
    g.fXmlId = QStringLiteral("X1");
    g.fXmlParentId = QStringLiteral("XP");
    g.ab_id = QStringLiteral("B");
    g.caption = QStringLiteral("Cap");
    g.description = QStringLiteral("kept local");
    g.fReadOnly = true;
    // Has the highest bit set, so a conversion through a signed or narrower type on the way to the
    // entity and back would be noticed.
    g.fFlags = 0x80000001u;

    TMyABGroupEntity e;
    g.assignToGroupEntity(e);
    // The entity receives the stored ids "X1" and "XP", not the run-time ones, which have no
    // meaning outside the running program.
    QCOMPARE(e.fId, QStringLiteral("X1"));
    QCOMPARE(e.parent_id, QStringLiteral("XP"));
    QCOMPARE(e.ab_id, QStringLiteral("B"));
    QCOMPARE(e.caption, QStringLiteral("Cap"));
    QVERIFY(e.read_only);
    QCOMPARE(e.flags, 0x80000001u);

    e.fId = QStringLiteral("X2");
    e.parent_id = QStringLiteral("XP2");
    e.ab_id = QStringLiteral("B2");
    e.caption = QStringLiteral("Cap2");
    e.read_only = false;
    e.flags = 5;
    // The entity's values replace the stored ids, book, caption, read-only state and flags.
    // Run-time ids and the description are not part of the exchange and must stay.
    g.syncWithGroupEntity(e);
    QCOMPARE(g.fXmlId, QStringLiteral("X2"));
    QCOMPARE(g.fXmlParentId, QStringLiteral("XP2"));
    QCOMPARE(g.ab_id, QStringLiteral("B2"));
    QCOMPARE(g.caption, QStringLiteral("Cap2"));
    QVERIFY(!g.fReadOnly);
    QCOMPARE(g.fFlags, 5u);
    QCOMPARE(g.fRuntimeId, runtimeId);
    QCOMPARE(g.fParentId, QStringLiteral("run-parent"));
    QCOMPARE(g.description, QStringLiteral("kept local"));
}

void TestGroupsBooks::toGroup()
{
    TGroup g;
    TAddressBook notAGroup;
    // The pointer is converted to the base class before it becomes void*. A void* must be cast
    // back to the same pointer type it came from, so callers that store items this way have to do
    // the same conversion.
    QCOMPARE(TGroup::toGroup(static_cast<void*>(static_cast<TMyXmlBase*>(&g))), &g);
    QVERIFY(!TGroup::toGroup(static_cast<void*>(nullptr)));
    // An address book shares the base class but is not a group, so the conversion must give null
    // and not a wrongly typed pointer.
    QVERIFY(!TGroup::toGroup(static_cast<void*>(static_cast<TMyXmlBase*>(&notAGroup))));
    QCOMPARE(TGroup::toGroup(QVariant::fromValue(static_cast<void*>(static_cast<TMyXmlBase*>(&g)))), &g);
    // The QVariant form gives null for an empty variant, for one holding text and for one holding
    // a null pointer, so callers can pass model data without checking its type first.
    QVERIFY(!TGroup::toGroup(QVariant()));
    QVERIFY(!TGroup::toGroup(QVariant(QStringLiteral("text"))));
    QVERIFY(!TGroup::toGroup(QVariant::fromValue(static_cast<void*>(nullptr))));
}

void TestGroupsBooks::newBook()
{
    TAddressBook b;
    QVERIFY(isBracedUuid(b.id));
    QVERIFY(TAddressBook().id != b.id);
    QVERIFY(!b.active && !b.default_book && !b.enable_online_sync && !b.fContentReceived);
    // The general book has this fixed id, unlike new books, which get a braced UUID.
    QCOMPARE(TAddressBook::GeneralAddressBookId, QStringLiteral("general"));
}

void TestGroupsBooks::bookListDocument()
{
    TAddressBookList list;
    auto* b = new TAddressBook;
    b->id = QStringLiteral("{6d5c4b3a-2918-4776-8554-433221100fed}");
    b->active = true;
    b->caption = QStringLiteral("Branch office");
    b->file_name = QStringLiteral("/home/admin/books/branch.xml");
    b->enable_online_sync = true;
    b->server_connect_id = QStringLiteral("{77777777-8888-4999-8aaa-bbbbbbbbbbbb}");
    // Set here but false after reading below: it describes the running session and is not restored
    // from the document.
    b->fContentReceived = true;
    list.fBooks.append(b);
    // The second book has nothing but its id set, so the document also covers how default values
    // are written.
    auto* second = new TAddressBook;
    second->id = QStringLiteral("second");
    list.fBooks.append(second);

    const QByteArray expected = readTestData(QStringLiteral("addressbook/address_book_list.xml"));
    QCOMPARE(serialized(list), expected);

    TAddressBookList back;
    QVERIFY(back.unSerialize(expected));
    QCOMPARE(back.fBooks.size(), 2);
    QVERIFY(!back.fBooks[0]->fContentReceived);
    QCOMPARE(serialized(back), expected);
}

void TestGroupsBooks::bookReadDefaults()
{
    TAddressBook b;
    b.active = true;
    b.caption = QStringLiteral("x");
    // "yes" is not accepted as true, so the flag set above falls back to false. The missing id
    // becomes empty and no new UUID is generated.
    QVERIFY(b.unSerialize("<address_book><active>yes</active></address_book>"));
    QVERIFY(b.id.isEmpty());
    QVERIFY(!b.active);
    QVERIFY(b.caption.isEmpty());
}

void TestGroupsBooks::bookFileAvailable()
{
    xvmtest::TempConfigDir dir;
    QVERIFY(dir.isValid());
    TAddressBook b;
    // Without a file name no file can be available; the next check has a name but no file behind
    // it yet.
    QVERIFY(!b.isFileAvailible());
    b.file_name = dir.filePath(QStringLiteral("book.xml"));
    QVERIFY(!b.isFileAvailible());
    QFile f(b.file_name);
    // Creating an empty file is enough, so availability says nothing about whether the contents
    // can be read.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(b.isFileAvailible());
}

void TestGroupsBooks::listLookups_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byId");
    QTest::addColumn<bool>("byCaption");
    QTest::addColumn<bool>("byFileName");

    QTest::newRow("exact id") << "general" << true << false << false;
    // Comparison is case-sensitive: "General" equals the caption but not the id "general", so
    // exactly one of the lookups succeeds.
    QTest::newRow("id other case") << "General" << false << true << false;
    // The trailing blank is not trimmed, so neither id nor caption matches.
    QTest::newRow("id with blank") << "general " << false << false << false;
    QTest::newRow("file name") << "/b/general.xml" << false << false << true;
    QTest::newRow("file name other case") << "/B/general.xml" << false << false << false;
    QTest::newRow("empty") << "" << false << false << false;
}

void TestGroupsBooks::listLookups()
{
    QFETCH(QString, text);
    QFETCH(bool, byId);
    QFETCH(bool, byCaption);
    QFETCH(bool, byFileName);
    TAddressBookList list;
    auto* general = new TAddressBook;
    general->id = QStringLiteral("general");
    general->caption = QStringLiteral("General");
    general->file_name = QStringLiteral("/b/general.xml");
    list.fBooks.append(general);
    QCOMPARE(list.getAddressBookById(text) == general, byId);
    QCOMPARE(list.isCaptionExists(text), byCaption);
    QCOMPARE(list.isFileNameExists(text), byFileName);
}

void TestGroupsBooks::generateNewCaption_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty list") << QStringList() << "Book #%1" << "Book #1";
    // Numbers are tried upwards from 1: "Book #1" is taken and "Book #2" is free, so the gap is
    // filled before 4 is considered.
    QTest::newRow("gap") << QStringList{"Book #1", "Book #3"} << "Book #%1" << "Book #2";
    // The order of the books does not matter: 1, 2 and 3 are taken somewhere in the list, so the
    // result is 4.
    QTest::newRow("full run") << QStringList{"Book #2", "Book #1", "Book #3"} << "Book #%1" << "Book #4";
    // QString::arg() replaces the lowest-numbered marker and leaves the other. Number 1 gives "1
    // %2", which is taken, so the next try gives "2 %2".
    QTest::newRow("lowest marker") << QStringList{"1 %2"} << "%1 %2" << "2 %2";
    // A pattern without a marker cannot produce a new name; it must not hang.
    QTest::newRow("no marker, free") << QStringList{"Other"} << "Book" << "Book";
    // Each number would give the same taken name, so an empty string is returned. Callers must be
    // ready for it.
    QTest::newRow("no marker, taken") << QStringList{"Book"} << "Book" << "";
}

void TestGroupsBooks::generateNewCaption()
{
    QFETCH(QStringList, captions);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    TAddressBookList list;
    for (const QString& c : std::as_const(captions)) {
        auto* b = new TAddressBook;
        b->caption = c;
        list.fBooks.append(b);
    }
    QCOMPARE(list.generateNewCaption(pattern), expected);
}

void TestGroupsBooks::listReadReplacesBooks()
{
    TAddressBookList list;
    list.fBooks.append(new TAddressBook);
    // A document without a books element still empties the list.
    QVERIFY(list.unSerialize("<address_book_list><other/></address_book_list>"));
    QVERIFY(list.fBooks.isEmpty());
    QVERIFY(list.unSerialize("<address_book_list><books><address_book><id>a</id></address_book>"
                             "<book/><address_book/></books></address_book_list>"));
    // The unknown book element is skipped, while the empty address_book counts as a book with an
    // empty id, which makes two.
    QCOMPARE(list.fBooks.size(), 2);
    QCOMPARE(list.fBooks[0]->id, QStringLiteral("a"));
    QVERIFY(list.fBooks[1]->id.isEmpty());
}

void TestGroupsBooks::hostileDocuments_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("books"); // -1: read as unparsable

    // A valid beginning with one book, "a". The rows append their content after it, so a result of
    // 1 means the book was read and -1 means the whole document was refused.
    const QByteArray list = "<address_book_list><books><address_book><id>a</id></address_book></books>";
    // A buffer of 600000 characters is filled and each group of three replaced by a tag, giving
    // 200000 nested elements without building the text in a loop.
    QTest::newRow("deep nesting") << list + QByteArray(200000 * 3, 'x').replace("xxx", "<a>") +
                                         QByteArray(200000 * 4, 'x').replace("xxxx", "</a>") + "</address_book_list>"
                                  << -1;
    QTest::newRow("deep and unfinished") << list + QByteArray(200000 * 3, 'x').replace("xxx", "<a>") << -1;
    // Here the nesting sits inside a caption, so the depth has to be noticed even within a field
    // that is read as text.
    QTest::newRow("deep inside a field")
        << "<address_book_list><books><address_book><caption>" + QByteArray(100000 * 3, 'x').replace("xxx", "<b>") +
               "</caption></address_book></books></address_book_list>"
        << -1;
    // 100000 elements side by side add just one level. The limit is on depth, not on size or
    // number of elements.
    QTest::newRow("many siblings") << list + QByteArray(100000 * 4, 'x').replace("xxxx", "<a/>") + "</address_book_list>"
                                   << 1;
    // Markup that opens no element does not count as nesting.
    const QByteArray many = QByteArray(300 * 3, 'x').replace("xxx", "<a>");
    // Places 300 opening tags each in an entity value, comments, a CDATA section and a processing
    // instruction, and adds quoted angle brackets in attributes. A count that took any of these
    // for real elements would refuse the document.
    QTest::newRow("comments and declarations")
        << "<?xml version='1.0'?><!DOCTYPE l [<!ENTITY e \"" + many + "'\"> <!-- ] \" > " + many +
               " -->]><address_book_list><!-- " + many + " --><![CDATA[" + many + "]]><?pi " + many +
               " ?><books x='>' y=\"'>\"><address_book><caption>c</caption></address_book></books>"
               "</address_book_list>"
        << 1;
    // 200 extra levels are still accepted, while the entity row below is refused with 300, so the
    // limit lies between the two.
    QByteArray nested = list;
    for (int i = 0; i < 200; ++i)
        nested += "<a>";
    for (int i = 0; i < 200; ++i)
        nested += "</a>";
    QTest::newRow("moderate nesting") << nested + "</address_book_list>" << 1;
    // Nesting is counted on the characters, whatever the encoding: many
    // siblings in UTF-16 are no deep document.
    const QString siblings =
        QString::fromLatin1(list + QByteArray(300 * 4, 'x').replace("xxxx", "<a/>") + "</address_book_list>");
    // An entity may carry elements into the document; they nest as if
    // written out.
    QTest::newRow("deep through an entity")
        << "<?xml version='1.0'?><!DOCTYPE l [<!ENTITY e '" + QByteArray(300 * 3, 'x').replace("xxx", "<a>") +
               QByteArray(300 * 4, 'x').replace("xxxx", "</a>") + "'>]>" + list + "&e;</address_book_list>"
        << -1;
    // The byte order mark tells the XML parser which encoding follows, as the document has no
    // declaration of its own.
    QStringEncoder utf16(QStringConverter::Utf16, QStringConverter::Flag::WriteBom);
    QTest::newRow("many siblings in UTF-16") << QByteArray(utf16(siblings)) << 1;
}

void TestGroupsBooks::hostileDocuments()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, books);
    // For rows that should be accepted, Qt's own parser must take the document first. This keeps a
    // malformed test document from being mistaken for a wrong refusal.
    if (books >= 0) {
        QDomDocument doc;
        QVERIFY(doc.setContent(bytes));
    }
    TAddressBookList list;
    // A book present beforehand shows that a refused document also empties the list and does not
    // leave the old contents in place.
    list.fBooks.append(new TAddressBook);
    QVERIFY(list.unSerialize(bytes));
    QCOMPARE(list.fBooks.size(), books < 0 ? 0 : books);

    TGroup group;
    // The same bytes are read into a group, whose root element is a different one. The read must
    // finish normally and leave the caption empty.
    QVERIFY(group.unSerialize(bytes));
    QVERIFY(group.caption.isEmpty());
}

// Needs just a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestGroupsBooks)
#include "tst_groups_books.moc"
