/*
 * Checks how address book records are turned into XML and read back. The expected output comes
 * from data files or from small documents written in the tests, and attributes are sorted before
 * most comparisons so that their order does not matter. The tests go from a single connection to
 * lists of books holding connections and groups, then to operation and user records. Each test
 * builds its own records and shares only constants and helpers, so none relies on another having
 * run. Reading counts as full replacement: what a record held before must be gone afterwards.
 */
#include "addressbook/abconnectionentity.h"
#include "addressbook/abentities.h"
#include "addressbook/aboperationinfo.h"
#include "addressbook/useraccessuser.h"

#include "testdata.h"
#include "xmlcanon.h"

#include <QTest>

using xvmtest::readTestData;
using xvmtest::sortAttributes;

namespace {

// The three ids differ from each other, so an id written into the wrong field shows up in the
// comparison.
const QString kBookId = QStringLiteral("{c0ffee00-1111-4222-8333-444455556666}");
const QString kConnId = QStringLiteral("{0b7e1c2a-5d41-4f3e-9a7b-1c2d3e4f5a6b}");
const QString kGroupId = QStringLiteral("{9f8e7d6c-5b4a-4392-8170-6f5e4d3c2b1a}");

// Leaves sync_disabled, allow_callback and need_my_user_name alone, so connectionEntityDocument
// sees them at their defaults, while connectionEntityRoundTrip sets them itself. A value changed
// here has to change in ab_connection_full.xml too.
void fillFull(TMyABConnectionEntity& e)
{
    e.fId = kConnId;
    e.parent_id = kGroupId;
    e.ab_id = kBookId;
    // The ampersand, quotes and angle brackets come through only if the text is escaped in the
    // XML.
    e.caption = QStringLiteral("Front desk & \"lobby\" <PC>");
    e.read_only = true;
    e.comment = QStringLiteral("Second floor");
    e.sort_order = -7;
    e.peer_host = QStringLiteral("desk.example.lan");
    e.port = 5900;
    e.use_ip_v6 = true;
    e.use_cascade_connect = true;
    e.cascade_host = QStringLiteral("gateway.example.lan");
    e.use_internet_id = true;
    e.peer_id = QStringLiteral("123-456-789");
    e.use_custom_server = true;
    e.custom_server_address = QStringLiteral("id.example.lan");
    e.custom_server_port = 5656;
    e.use_inet_id_ip_v6 = true;
    e.inet_id_use_pin = true;
    e.inet_id_pin = QStringLiteral("4321");
    e.proxy_settings = QStringLiteral("cHJveHk=");
    e.auto_logon = true;
    e.save_password = true;
    e.enc_pwd = QStringLiteral("Secret pw");
    e.my_user_name = QStringLiteral("bob");
    e.my_user_password = QStringLiteral("üser-pw");
    e.my_user_save_password = true;
}

// Gives an empty array when serialize fails, so a comparison with an expected document fails as
// well. The record is not const because writing can change it, as listOptionsOverrideBooks shows.
QByteArray serialized(TMyXmlBase& record)
{
    QByteArray bytes;
    if (!record.serialize(bytes))
        return {};
    return sortAttributes(bytes);
}

// Wraps child elements in a root without attributes. An empty argument gives a record with every
// value missing.
QByteArray doc(const char* inner)
{
    return QByteArray("<?xml version='1.0'?><xvm_ab_connection>") + inner + "</xvm_ab_connection>";
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name without the ending, and its columns must have the names
// and types that QFETCH asks for there.
class TestAbRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void connectionEntityDocument();
    void connectionEntityRoundTrip();
    void connectionEntityDefaults();
    void connectionEntityReadRules_data();
    void connectionEntityReadRules();
    void connectionEntityWriteTwice();

    void listDocument();
    void bookWithoutContent();
    void listOptionsOverrideBooks();
    void bookGivesItsIdToItems();
    void listReadReplacesBooks();
    void getAddressBookById_data();
    void getAddressBookById();
    void listAssignCopiesBooks();

    void operationInfo();
    void userRecord();
    void userReadRules_data();
    void userReadRules();
    void unparsableData();
};

void TestAbRecords::connectionEntityDocument()
{
    TMyABConnectionEntity e;
    fillFull(e);
    QCOMPARE(serialized(e), sortAttributes(readTestData(QStringLiteral("syncserver/ab_connection_full.xml"))));
}

void TestAbRecords::connectionEntityRoundTrip()
{
    TMyABConnectionEntity source;
    fillFull(source);
    source.sync_disabled = true;
    source.allow_callback = true;
    source.need_my_user_name = true;
    QByteArray bytes;
    QVERIFY(source.serialize(bytes));

    TMyABConnectionEntity copy;
    QVERIFY(copy.unSerialize(bytes));
    // Writing the copy again compares all written fields at once without naming them. The checks
    // on single fields below are still needed, because a value misread and then written back the
    // same way would pass this one.
    QByteArray again;
    QVERIFY(copy.serialize(again));
    QCOMPARE(sortAttributes(again), sortAttributes(bytes));
    QCOMPARE(copy.fId, kConnId);
    QCOMPARE(copy.enc_pwd, QStringLiteral("Secret pw"));
    QCOMPARE(copy.my_user_password, QStringLiteral("üser-pw"));
    QCOMPARE(copy.inet_id_pin, QStringLiteral("4321"));
    QVERIFY(copy.sync_disabled && copy.allow_callback && copy.need_my_user_name);
}

void TestAbRecords::connectionEntityDefaults()
{
    TMyABConnectionEntity fresh;
    // 32 hex digits, four hyphens and two braces make 38 characters: a new record has an id before
    // anything is read.
    QCOMPARE(fresh.fId.size(), 38);
    QCOMPARE(fresh.port, 5650);
    QCOMPARE(fresh.custom_server_port, 0);
    QVERIFY(fresh.caption.isEmpty() && !fresh.read_only);

    // An element without anything: every field is assigned, the id is empty
    // and a missing port stands for the default port.
    TMyABConnectionEntity read;
    // Filled beforehand, so the empty values below must come from unSerialize and not from the
    // constructor.
    fillFull(read);
    QVERIFY(read.unSerialize(doc("")));
    QVERIFY(read.fId.isEmpty());
    QVERIFY(read.parent_id.isEmpty());
    QVERIFY(read.caption.isEmpty());
    QVERIFY(read.enc_pwd.isEmpty());
    QVERIFY(!read.read_only && !read.use_internet_id && !read.my_user_save_password);
    QCOMPARE(read.port, 5650);
    // Unlike port, this number has no default of its own and a missing element gives 0.
    QCOMPARE(read.custom_server_port, 0);
    QCOMPARE(read.sort_order, 0);
}

void TestAbRecords::connectionEntityReadRules_data()
{
    // Holds a whole document, not just the inner part, so a row can also bring its own root
    // element.
    QTest::addColumn<QByteArray>("inner");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");

    // A flag is read as set for the exact text true; 1 and True both count as false.
    QTest::newRow("read_only 1") << doc("<read_only>1</read_only>") << "read_only" << QVariant(false);
    QTest::newRow("read_only True") << doc("<read_only>True</read_only>") << "read_only" << QVariant(false);
    QTest::newRow("read_only true") << doc("<read_only>true</read_only>") << "read_only" << QVariant(true);
    // Text that is not wholly a number counts as missing and gives 5650, whereas the 0 in the next
    // row is a valid number and stays 0.
    QTest::newRow("port text") << doc("<port>56x</port>") << "port" << QVariant(5650);
    QTest::newRow("port zero") << doc("<port>0</port>") << "port" << QVariant(0);
    // One more than 2147483647, the largest 32-bit int. The value falls back to 0 and is neither
    // wrapped nor clamped.
    QTest::newRow("sort_order too big") << doc("<sort_order>2147483648</sort_order>") << "sort_order" << QVariant(0);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // putting a minus before it would give a wider type.
    QTest::newRow("sort_order min") << doc("<sort_order>-2147483648</sort_order>") << "sort_order"
                                    << QVariant(-2147483647 - 1);
    // "YQBiAGM=" decodes to the five bytes of a, b and half a c; the odd byte is dropped.
    QTest::newRow("enc_pwd odd bytes") << doc("<enc_pwd>YQBiAGM=</enc_pwd>") << "enc_pwd" << QVariant("ab");
    // Without the star, the line break and the blank, YQBiAA== remains. It decodes to 61 00 62 00,
    // which is ab in UTF-16 with the low byte first.
    QTest::newRow("enc_pwd foreign chars") << doc("<enc_pwd>YQ*B\n iAA==</enc_pwd>") << "enc_pwd" << QVariant("ab");
    QTest::newRow("pin empty") << doc("<inet_id_pin></inet_id_pin>") << "inet_id_pin" << QVariant("");
    // The parent id is an attribute of the root, not a child element. The root is called x here,
    // so reading must not depend on its name.
    QTest::newRow("parent attribute") << QByteArray("<x parent_id='p1'/>") << "parent_id" << QVariant("p1");
    QTest::newRow("proxy text kept") << doc("<proxy_settings> a b </proxy_settings>") << "proxy_settings"
                                     << QVariant(" a b ");
}

void TestAbRecords::connectionEntityReadRules()
{
    QFETCH(QByteArray, inner);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);
    TMyABConnectionEntity e;
    QVERIFY(e.unSerialize(inner));
    // Stays invalid for a field name without a branch below and then turns into an empty string,
    // so a new name in the table needs its own branch.
    QVariant actual;
    if (field == QLatin1String("read_only"))
        actual = e.read_only;
    else if (field == QLatin1String("port"))
        actual = e.port;
    else if (field == QLatin1String("sort_order"))
        actual = e.sort_order;
    else if (field == QLatin1String("enc_pwd"))
        actual = e.enc_pwd;
    else if (field == QLatin1String("inet_id_pin"))
        actual = e.inet_id_pin;
    else if (field == QLatin1String("parent_id"))
        actual = e.parent_id;
    else if (field == QLatin1String("proxy_settings"))
        actual = e.proxy_settings;
    // The rows mix bool, int and text, so both sides are compared as strings; a bool becomes true
    // or false.
    QCOMPARE(actual.toString(), expected.toString());
}

// Serializing into a node that already holds the record must update its elements, not add a second
// set.
void TestAbRecords::connectionEntityWriteTwice()
{
    TMyABConnectionEntity e;
    fillFull(e);
    QDomDocument d;
    QDomElement root = d.createElement(e.XmlRootName);
    d.appendChild(root);
    e.serializeToNode(root);
    e.caption = QStringLiteral("Renamed");
    e.serializeToNode(root);
    // 28 is the count after a single write; appending everything again would give 56.
    QCOMPARE(root.childNodes().size(), 28);
    QCOMPARE(root.elementsByTagName(QStringLiteral("caption")).size(), 1);
    QCOMPARE(root.firstChildElement(QStringLiteral("caption")).text(), QStringLiteral("Renamed"));
    // The renamed caption is still the second child, so an update keeps the element order.
    QCOMPARE(root.childNodes().at(1).toElement().tagName(), QStringLiteral("caption"));
}

void TestAbRecords::listDocument()
{
    TMyABList list;
    list.fId = QStringLiteral("{11111111-2222-4333-8444-555555555555}");
    // Books are written with their connections and groups only when this is set on the list.
    list.fOptions.withContent = true;

    auto* book = new TMyABEntity;
    book->fId = kBookId;
    book->caption = QStringLiteral("Branch office");
    book->description = QStringLiteral("Managed by IT");
    // The largest unsigned 32-bit value, which would be lost if the flags went through a signed
    // int.
    book->flags = 4294967295u;
    auto* c = new TMyABConnectionEntity;
    c->fId = kConnId;
    c->parent_id = kGroupId;
    c->ab_id = kBookId;
    c->caption = QStringLiteral("Reception");
    c->peer_host = QStringLiteral("10.0.0.5");
    book->fConnections.append(c);
    auto* g = new TMyABGroupEntity;
    g->fId = kGroupId;
    g->ab_id = kBookId;
    g->caption = QStringLiteral("Ground floor");
    g->read_only = true;
    g->flags = 2;
    book->fGroups.append(g);
    list.fAddressBooks.append(book);

    // A second book without items checks how empty lists are written next to a filled book.
    auto* empty = new TMyABEntity;
    empty->fId = QStringLiteral("{22222222-3333-4444-8555-666666666666}");
    empty->caption = QStringLiteral("Empty book");
    empty->read_only = true;
    list.fAddressBooks.append(empty);

    const QByteArray expected = sortAttributes(readTestData(QStringLiteral("syncserver/ab_list_full.xml")));
    QCOMPARE(serialized(list), expected);

    // Reading the document back gives the same document.
    TMyABList copy;
    // The copy has no option set at this point, yet the checks below find the connection and the
    // group: withContent governs writing, not this reading.
    QVERIFY(copy.unSerialize(expected));
    QCOMPARE(copy.fAddressBooks.size(), 2);
    QCOMPARE(copy.fAddressBooks[0]->fConnections.size(), 1);
    QCOMPARE(copy.fAddressBooks[0]->fGroups.size(), 1);
    QCOMPARE(copy.fAddressBooks[0]->fGroups[0]->flags, 2u);
    QCOMPARE(copy.fAddressBooks[0]->flags, 4294967295u);
    copy.fOptions.withContent = true;
    QCOMPARE(serialized(copy), expected);
}

// The same book is written twice, and only withContent decides whether its items appear. Searching
// for the name without its plural ending rules out the list element and the items in one check.
void TestAbRecords::bookWithoutContent()
{
    TMyABEntity book;
    book.fConnections.append(new TMyABConnectionEntity);
    book.fGroups.append(new TMyABGroupEntity);
    const QByteArray bytes = serialized(book);
    QVERIFY(!bytes.contains("xvm_ab_connection"));
    QVERIFY(!bytes.contains("xvm_ab_group"));
    book.fOptions.withContent = true;
    const QByteArray full = serialized(book);
    QVERIFY(full.contains("<xvm_ab_connections>"));
    QVERIFY(full.contains("<xvm_ab_groups>"));
}

// The list's option wins over the book's. Writing the list also stores its value in the book, so
// the book's own setting is lost afterwards.
void TestAbRecords::listOptionsOverrideBooks()
{
    TMyABList list;
    auto* book = new TMyABEntity;
    book->fOptions.withContent = true;
    book->fConnections.append(new TMyABConnectionEntity);
    list.fAddressBooks.append(book);
    QVERIFY(!serialized(list).contains("xvm_ab_connection"));
    QVERIFY(!book->fOptions.withContent);
}

// The book's id replaces whatever ab_id an item brings along: OTHER becomes B1, and c2, which has
// none, gets B1 too.
void TestAbRecords::bookGivesItsIdToItems()
{
    const QByteArray bytes = "<ab_entity id='B1'><xvm_ab_connections>"
                             "<xvm_ab_connection id='c1'><ab_id>OTHER</ab_id></xvm_ab_connection>"
                             "<other id='x'/>"
                             "<xvm_ab_connection id='c2'/>"
                             "</xvm_ab_connections>"
                             "<xvm_ab_groups><xvm_ab_group id='g1'><ab_id>OTHER</ab_id></xvm_ab_group></xvm_ab_groups>"
                             "</ab_entity>";
    TMyABEntity book;
    // Must disappear on reading; otherwise the count below would be 3 instead of 2. The element
    // named other is skipped and does not count either.
    book.fConnections.append(new TMyABConnectionEntity);
    QVERIFY(book.unSerialize(bytes));
    QCOMPARE(book.fConnections.size(), 2);
    QCOMPARE(book.fConnections[0]->fId, QStringLiteral("c1"));
    QCOMPARE(book.fConnections[1]->fId, QStringLiteral("c2"));
    QCOMPARE(book.fConnections[0]->ab_id, QStringLiteral("B1"));
    QCOMPARE(book.fConnections[1]->ab_id, QStringLiteral("B1"));
    QCOMPARE(book.fGroups.size(), 1);
    QCOMPARE(book.fGroups[0]->ab_id, QStringLiteral("B1"));

    // Without an id the items get an empty ab_id.
    QVERIFY(book.unSerialize("<ab_entity><xvm_ab_groups><xvm_ab_group><ab_id>X</ab_id></xvm_ab_group>"
                             "</xvm_ab_groups></ab_entity>"));
    // This document has no connection list at all, and the two connections of the previous read
    // are still removed.
    QVERIFY(book.fConnections.isEmpty());
    QCOMPARE(book.fGroups.size(), 1);
    QVERIFY(book.fGroups[0]->ab_id.isEmpty());
}

void TestAbRecords::listReadReplacesBooks()
{
    TMyABList list;
    list.fAddressBooks.append(new TMyABEntity);
    list.fAddressBooks.append(new TMyABEntity);
    // No ab_entities element is present, which empties the list just as an empty one would.
    QVERIFY(list.unSerialize("<ab_list id='L'><something/></ab_list>"));
    QVERIFY(list.fAddressBooks.isEmpty());
    QCOMPARE(list.fId, QStringLiteral("L"));

    QVERIFY(list.unSerialize("<ab_list><ab_entities><ab_entity id='a'/><x/><ab_entity id='b'/></ab_entities>"
                             "</ab_list>"));
    // The x element between the two books is skipped without leaving a gap, so book b has index 1.
    QCOMPARE(list.fAddressBooks.size(), 2);
    QCOMPARE(list.fAddressBooks[1]->fId, QStringLiteral("b"));
}

void TestAbRecords::getAddressBookById_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("expectedIndex"); // -1: null

    QTest::newRow("empty") << QString() << -1;
    // Blank ids find nothing, and neither does the empty id above, although the list holds a book
    // whose id is empty.
    QTest::newRow("blank") << QStringLiteral("  \t") << -1;
    QTest::newRow("exact") << QStringLiteral("{AB-1}") << 0;
    QTest::newRow("other case") << QStringLiteral("{ab-1}") << 0;
    // The id is not trimmed before comparing; only its case is ignored.
    QTest::newRow("blanks around") << QStringLiteral(" {AB-1} ") << -1;
    // Without regard to case both DUP at index 1 and dup at index 2 match, and index 2 is
    // expected.
    QTest::newRow("duplicate gives the later") << QStringLiteral("dup") << 2;
    QTest::newRow("unknown") << QStringLiteral("nope") << -1;
}

void TestAbRecords::getAddressBookById()
{
    QFETCH(QString, id);
    QFETCH(int, expectedIndex);
    TMyABList list;
    for (const char* bookId : {"{AB-1}", "DUP", "dup"}) {
        auto* b = new TMyABEntity;
        b->fId = QString::fromLatin1(bookId);
        list.fAddressBooks.append(b);
    }
    // The entry that a plain comparison would return for the empty id.
    auto* noId = new TMyABEntity;
    noId->fId.clear();
    list.fAddressBooks.append(noId);

    TMyABEntity* found = list.getAddressBookById(id);
    if (expectedIndex < 0)
        QVERIFY(!found);
    else
        QCOMPARE(found, list.fAddressBooks[expectedIndex]);
}

// assign makes new book objects, and the source's withContent decides whether their connections
// come along.
void TestAbRecords::listAssignCopiesBooks()
{
    TMyABList source;
    auto* book = new TMyABEntity;
    book->caption = QStringLiteral("B");
    book->fConnections.append(new TMyABConnectionEntity);
    source.fAddressBooks.append(book);

    TMyABList copy;
    copy.assign(source);
    QCOMPARE(copy.fAddressBooks.size(), 1);
    QVERIFY(copy.fAddressBooks[0] != book);
    QCOMPARE(copy.fAddressBooks[0]->caption, QStringLiteral("B"));
    QVERIFY(copy.fAddressBooks[0]->fConnections.isEmpty());

    source.fOptions.withContent = true;
    copy.assign(source);
    // Still one book after the second assign, so the earlier copy was replaced and not added to.
    QCOMPARE(copy.fAddressBooks.size(), 1);
    QCOMPARE(copy.fAddressBooks[0]->fConnections.size(), 1);
}

void TestAbRecords::operationInfo()
{
    TMyABOperationInfo op;
    op.source_address_book_id = kBookId;
    op.dest_address_book_id = QStringLiteral("{22222222-3333-4444-8555-666666666666}");
    op.dest_group_id = kGroupId;
    // Two ids as a UTF-16 string list: FF FE, then each id and CR LF.
    op.data_1 = xvmtest::hex("FF FE 7B 00 61 00 61 00 61 00 61 00 7D 00 0D 00 0A 00"
                             "7B 00 62 00 62 00 62 00 62 00 7D 00 0D 00 0A 00");
    // Used without sortAttributes, so the file itself must have its attributes in sorted order.
    const QByteArray expected = readTestData(QStringLiteral("syncserver/ab_operation_info.xml"));
    QCOMPARE(serialized(op), expected);

    TMyABOperationInfo read;
    // No source group is set in the written record, so reading has to clear this value.
    read.source_group_id = QStringLiteral("stale");
    QVERIFY(read.unSerialize(expected));
    QCOMPARE(read.data_1, op.data_1);
    QVERIFY(read.data_2.isEmpty());
    QVERIFY(read.source_group_id.isEmpty());
    QCOMPARE(read.dest_group_id, kGroupId);
}

void TestAbRecords::userRecord()
{
    TUserAccessUser user;
    QVERIFY(user.active);
    user.id = QStringLiteral("{a1b2c3d4-e5f6-4789-8abc-def012345678}");
    user.active = false;
    user.name = QStringLiteral("Operator");
    user.description = QStringLiteral("Night shift");
    user.force_custom_server_sec = true;
    const QByteArray expected = readTestData(QStringLiteral("syncserver/user_access_user.xml"));
    QCOMPARE(serialized(user), expected);

    TUserAccessUser read;
    QVERIFY(read.unSerialize(expected));
    // Reading turns the id into upper case; it was set in lower case above.
    QCOMPARE(read.id, QStringLiteral("{A1B2C3D4-E5F6-4789-8ABC-DEF012345678}"));
    QVERIFY(!read.active);
    QVERIFY(read.force_custom_server_sec);
}

void TestAbRecords::userReadRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("force");

    // The two flags have opposite defaults. active is true unless the text is exactly false, so no
    // and FALSE leave it on; force_custom_server_sec is false unless the text is exactly true, so
    // 1 leaves it off.
    QTest::newRow("empty element") << QByteArray("<u/>") << "" << true << false;
    QTest::newRow("lower-case id") << QByteArray("<u><id>abc-1</id></u>") << "ABC-1" << true << false;
    QTest::newRow("active other text") << QByteArray("<u><active>no</active></u>") << "" << true << false;
    QTest::newRow("active FALSE") << QByteArray("<u><active>FALSE</active></u>") << "" << true << false;
    QTest::newRow("active false") << QByteArray("<u><active>false</active></u>") << "" << false << false;
    QTest::newRow("force 1") << QByteArray("<u><force_custom_server_sec>1</force_custom_server_sec></u>") << ""
                             << true << false;
    QTest::newRow("force true") << QByteArray("<u><force_custom_server_sec>true</force_custom_server_sec></u>")
                                << "" << true << true;
}

void TestAbRecords::userReadRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, id);
    QFETCH(bool, active);
    QFETCH(bool, force);
    TUserAccessUser user;
    // Stale values show that a missing element resets its field instead of keeping it.
    user.id = QStringLiteral("STALE");
    user.force_custom_server_sec = true;
    QVERIFY(user.unSerialize(bytes));
    QCOMPARE(user.id, id);
    QCOMPARE(user.active, active);
    QCOMPARE(user.force_custom_server_sec, force);
}

// Data that cannot be parsed is no error for unSerialize: it returns true and leaves the record as
// if an empty element had been read. Callers cannot detect bad input by the result.
void TestAbRecords::unparsableData()
{
    const QByteArray junk = "\x01\x02not xml <<<";
    TMyABList list;
    list.fAddressBooks.append(new TMyABEntity);
    QVERIFY(list.unSerialize(junk));
    QVERIFY(list.fAddressBooks.isEmpty());
    QVERIFY(list.fId.isEmpty());

    TUserAccessUser user;
    user.active = false;
    user.force_custom_server_sec = true;
    user.id = QStringLiteral("X");
    // Empty input follows the same rule, and active goes back to true, its default, not to false.
    QVERIFY(user.unSerialize(QByteArray()));
    QVERIFY(user.id.isEmpty());
    QVERIFY(user.active);
    QVERIFY(!user.force_custom_server_sec);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAbRecords)
#include "tst_abrecords.moc"
