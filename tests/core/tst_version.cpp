/*
 * Checks the version record that viewer and host exchange as XML, the process-wide record
 * describing the viewer itself, the small system information record, and the table that maps Qt
 * territories to Windows GeoIDs. The tests on the shared record depend on order: the locale is set
 * first, then several threads race to fill the record, and later slots read or briefly change that
 * same object. The other tests build their own records and pass them through serialize and
 * unSerialize, or set an OS and ask what name and codecs follow. Data slots feed the table-driven
 * tests of the same name.
 */
#include "core/geoid.h"
#include "core/globalconst.h"
#include "core/version.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

namespace {

// Compared byte for byte, so element order, the one-space indent, the final line break and the
// form of empty values are all fixed here. Note that bph_version is written as 0 or 1, while the
// other flags are written as true or false.
const QByteArray kFreshVersionDocument = "<?xml version='1.0'?>\n"
                                         "<r_version version=\"70910\">\n"
                                         " <product></product>\n"
                                         " <version>0</version>\n"
                                         " <text_version></text_version>\n"
                                         " <beta_version>0</beta_version>\n"
                                         " <protocol_version>0</protocol_version>\n"
                                         " <kind>0</kind>\n"
                                         " <module>0</module>\n"
                                         " <id></id>\n"
                                         " <device_name></device_name>\n"
                                         " <country_code>0</country_code>\n"
                                         " <user_data></user_data>\n"
                                         " <system_hash></system_hash>\n"
                                         " <is_agent>false</is_agent>\n"
                                         " <is_admin>false</is_admin>\n"
                                         " <bph_version>0</bph_version>\n"
                                         " <con_pty_supported>false</con_pty_supported>\n"
                                         " <my_os_info>\n"
                                         "  <client_os>0</client_os>\n"
                                         "  <os_version_major>0</os_version_major>\n"
                                         "  <os_version_minor>0</os_version_minor>\n"
                                         "  <framework>0</framework>\n"
                                         " </my_os_info>\n"
                                         "</r_version>\n";

// Leaves framework alone, so a test that cares about it sets it separately.
void setOs(TMyOSInfo& os, int client, int major, int minor)
{
    os.client_os = client;
    os.os_version_major = major;
    os.os_version_minor = minor;
}

} // namespace

// Qt Test runs the slots in the order they are declared. That order matters here, because
// TVersion::fCurrentVersion lives as long as the process and is filled a single time; a slot that
// calls current() must not be put before the thread test.
class TestVersion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Runs first, before anything else has filled the viewer's own record.
    void currentIsFilledOnceAcrossThreads();
    void currentHoldsViewerValues();
    void currentIsNotFilledAgain();

    void freshVersionDocument();
    void versionRoundTrip();
    void hostRecordWithoutOsKeepsOs();
    void bphVersionReadAsInteger_data();
    void bphVersionReadAsInteger();
    void unparsableDocumentGivesDefaults();
    void displayName_data();
    void displayName();
    void isWindowsXP_data();
    void isWindowsXP();
    void codecSupport_data();
    void codecSupport();
    void systemInformation();

    void geoIdTellingRows_data();
    void geoIdTellingRows();
    void geoIdTableShape();
};

// Runs once before the other slots. It must come before the first call of current(), as a later
// change of the locale would not reach a record that is already filled.
void TestVersion::initTestCase()
{
    // The viewer's record takes its country from the default locale.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void TestVersion::currentIsFilledOnceAcrossThreads()
{
    // The record object exists before anyone asks for it, but is not yet filled. Without this
    // precondition the threads would merely read a finished record and the test would prove
    // nothing.
    QVERIFY(!TVersion::fCurrentVersion->fFilled);
    constexpr int kThreads = 8;
    // Both vectors get their full size up front and each thread writes to its own index, so the
    // threads need no lock and no element moves while they run.
    std::vector<TVersion*> seen(kThreads, nullptr);
    std::vector<QByteArray> documents(kThreads);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < kThreads; ++i) {
        // The index is captured by value because the loop variable goes on changing; the vectors
        // are captured by reference so that the results reach the test.
        threads.emplace_back(QThread::create([i, &seen, &documents] {
            TVersion* v = TVersion::current();
            seen[size_t(i)] = v;
            v->serialize(documents[size_t(i)]);
        }));
    }
    // Started in a loop of their own, after all have been created, so that the calls of current()
    // overlap as closely as possible.
    for (auto& t : threads)
        t->start();
    // Waiting also makes the threads' writes visible here, so the results may be read without a
    // lock. The limit of 30 seconds turns a deadlock into a failure instead of a hang.
    for (auto& t : threads)
        QVERIFY(t->wait(30000));
    for (int i = 0; i < kThreads; ++i) {
        QCOMPARE(seen[size_t(i)], TVersion::fCurrentVersion);
        // Nobody saw a partly filled record.
        QCOMPARE(documents[size_t(i)], documents[0]);
    }
    // Eight equal documents could still all be unfilled ones; a fresh record would say 0 here.
    QVERIFY(documents[0].contains("<version>70910</version>"));
}

void TestVersion::currentHoldsViewerValues()
{
    const TVersion* v = TVersion::current();
    QVERIFY(v->fFilled);
    QCOMPARE(v->product, QStringLiteral("VTL"));
    QCOMPARE(v->version, 70910);
    QCOMPARE(v->text_version, QStringLiteral("2.1.2.0"));
    QCOMPARE(v->beta_version, 0);
    QCOMPARE(v->protocol_version, 8);
    QCOMPARE(v->kind, 0);
    QCOMPARE(v->module, 0);
    QVERIFY(v->id.isEmpty());
    QCOMPARE(v->device_name, QSysInfo::machineHostName());
    // 84 is the GeoID of France, the territory initTestCase put into the default locale;
    // geoIdTellingRows has the same pair.
    QCOMPARE(v->country_code, 84);
    QVERIFY(v->user_data.isEmpty());
    QVERIFY(!v->is_agent);
    QVERIFY(!v->is_admin);
    QVERIFY(!v->bph_version);
    QVERIFY(v->con_pty_supported);

    // 5 is the number displayName() turns into macOS, so this expectation belongs to a viewer
    // running there.
    QCOMPARE(v->fOsInfo->client_os, 5);
    QCOMPARE(v->fOsInfo->framework, 2);
    // Takes the leading one or two numbers: "14.4.1" gives 14 and 4, while "14" gives 14 and an
    // empty second capture, which toInt() reads as 0. A product version that does not start with a
    // digit skips the comparison.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d+)(?:\\.(\\d+))?")).match(QSysInfo::productVersion());
    if (m.hasMatch()) {
        QCOMPARE(v->fOsInfo->os_version_major, m.captured(1).toInt());
        QCOMPARE(v->fOsInfo->os_version_minor, m.captured(2).toInt());
    }

    // SHA-256 over machine id, host name and OS version, as lower-case hex.
    const QByteArray source = (QString::fromUtf8(QSysInfo::machineUniqueId()) + QSysInfo::machineHostName() +
                               QSysInfo::productVersion())
                                  .toUtf8();
    QCOMPARE(v->system_hash,
             QString::fromLatin1(QCryptographicHash::hash(source, QCryptographicHash::Sha256).toHex()));
    // A SHA-256 digest has 32 bytes, hence 64 hex digits.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(v->system_hash).hasMatch());
}

// Marks two fields of the shared record and calls current() again: a second filling would put back
// kind 0 and the product VTL.
void TestVersion::currentIsNotFilledAgain()
{
    TVersion* v = TVersion::current();
    const QString oldProduct = v->product;
    v->kind = 2;
    v->product = QStringLiteral("changed");
    TVersion* again = TVersion::current();
    QCOMPARE(again, v);
    QCOMPARE(again->kind, 2);
    QCOMPARE(again->product, QStringLiteral("changed"));
    // The record is shared by the whole process, so the marks are taken off again for whatever
    // runs later.
    v->kind = 0;
    v->product = oldProduct;
}

void TestVersion::freshVersionDocument()
{
    TVersion v;
    QVERIFY(!v.fFilled);
    QByteArray bytes;
    // serialize() works on a record that was never filled and writes its construction values.
    QVERIFY(v.serialize(bytes));
    QCOMPARE(bytes, kFreshVersionDocument);
}

// Gives the fields values that differ from a fresh record (os_version_minor stays 0), so that a
// field forgotten by either the writer or the reader changes the second document and fails the
// byte comparison.
void TestVersion::versionRoundTrip()
{
    TVersion a;
    a.product = QStringLiteral("HST");
    a.version = 70500;
    a.text_version = QStringLiteral("7.5");
    a.beta_version = 3;
    a.protocol_version = 7;
    a.kind = 6;
    a.module = 1;
    a.id = QStringLiteral("V-0123456789ABCDEF01");
    // Holds characters that XML must escape; they have to come back unchanged.
    a.device_name = QStringLiteral("office <pc> & co");
    a.country_code = 244;
    a.user_data = QStringLiteral("data");
    a.system_hash = QStringLiteral("ab");
    a.is_agent = true;
    a.is_admin = true;
    a.bph_version = true;
    a.con_pty_supported = true;
    setOs(*a.fOsInfo, 1, 10, 0);
    a.fOsInfo->framework = 1;

    QByteArray bytes;
    QVERIFY(a.serialize(bytes));
    QVERIFY(bytes.contains("<bph_version>1</bph_version>"));
    TVersion b;
    QVERIFY(b.unSerialize(bytes));
    // Reading a document marks the record as filled, just as current() does for the viewer's own.
    QVERIFY(b.fFilled);
    QByteArray again;
    QVERIFY(b.serialize(again));
    QCOMPARE(again, bytes);
    QCOMPARE(b.device_name, a.device_name);
    QCOMPARE(b.fOsInfo->os_version_major, 10);
}

// A document without my_os_info leaves fOsInfo as it was: a fresh record keeps its zeros, and one
// that already knew Windows 10 keeps 1, 10, 0 and framework 1. The version is read in both cases.
void TestVersion::hostRecordWithoutOsKeepsOs()
{
    const QByteArray doc = "<r_version version=\"70910\"><version>70800</version></r_version>";
    TVersion fresh;
    QVERIFY(fresh.unSerialize(doc));
    QCOMPARE(fresh.version, 70800);
    QVERIFY(fresh.fFilled);
    QCOMPARE(fresh.fOsInfo->client_os, 0);
    QCOMPARE(fresh.fOsInfo->os_version_major, 0);

    TVersion known;
    setOs(*known.fOsInfo, 1, 10, 0);
    known.fOsInfo->framework = 1;
    QVERIFY(known.unSerialize(doc));
    QCOMPARE(known.fOsInfo->client_os, 1);
    QCOMPARE(known.fOsInfo->os_version_major, 10);
    QCOMPARE(known.fOsInfo->framework, 1);
}

// The element is read as an integer and any value other than 0 counts as true, so "2" and "-1" are
// true. The word "true" is no integer and falls back to false.
void TestVersion::bphVersionReadAsInteger_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("value");
    QTest::newRow("2") << QByteArray("2") << true;
    QTest::newRow("-1") << QByteArray("-1") << true;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("true is not a number") << QByteArray("true") << false;
    QTest::newRow("absent") << QByteArray() << false;
}

void TestVersion::bphVersionReadAsInteger()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, value);
    QByteArray doc = "<r_version version=\"70910\">";
    // isNull() and not isEmpty(): the null array of the "absent" row means no element at all,
    // whereas an empty text would still write one.
    if (!text.isNull())
        doc += "<bph_version>" + text + "</bph_version>";
    doc += "</r_version>";
    TVersion v;
    QVERIFY(v.unSerialize(doc));
    QCOMPARE(v.bph_version, value);
    QByteArray bytes;
    QVERIFY(v.serialize(bytes));
    // Whatever number was read, the record writes back 1 or 0; "2" comes out as 1.
    QVERIFY(bytes.contains(value ? "<bph_version>1</bph_version>" : "<bph_version>0</bph_version>"));
}

// The document breaks off inside an end tag. unSerialize() still returns true, and the fields take
// their read defaults: neither the old 5 nor the 70910 that stood before the break remains.
void TestVersion::unparsableDocumentGivesDefaults()
{
    TVersion v;
    v.version = 5;
    v.product = QStringLiteral("x");
    QVERIFY(v.unSerialize("<r_version><version>70910</ver"));
    QCOMPARE(v.version, 0);
    QVERIFY(v.product.isEmpty());
}

// Known Windows versions have names of their own; others show their numbers, as in "Windows 6.4".
// A major version of 0 or less drops the numbers, even when a minor one is set (Android 0.5 gives
// "Android"). Linux shows no number at all, and a client number outside 1 to 5 gives an empty
// name.
void TestVersion::displayName_data()
{
    QTest::addColumn<int>("client");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("name");
    QTest::newRow("win 10") << 1 << 10 << 0 << "Windows 10/11";
    QTest::newRow("win 11") << 1 << 11 << 0 << "Windows 10/11";
    QTest::newRow("win 8.1") << 1 << 6 << 3 << "Windows 8.1";
    QTest::newRow("win 8") << 1 << 6 << 2 << "Windows 8";
    QTest::newRow("win 7") << 1 << 6 << 1 << "Windows 7";
    QTest::newRow("vista") << 1 << 6 << 0 << "Windows Vista";
    QTest::newRow("win 6.4") << 1 << 6 << 4 << "Windows 6.4";
    QTest::newRow("win 5.0") << 1 << 5 << 0 << "Windows 5.0";
    QTest::newRow("xp 5.1") << 1 << 5 << 1 << "Windows XP";
    QTest::newRow("xp 5.2") << 1 << 5 << 2 << "Windows XP";
    QTest::newRow("win no version") << 1 << 0 << 0 << "Windows";
    QTest::newRow("win negative") << 1 << -3 << 0 << "Windows";
    QTest::newRow("ios") << 2 << 17 << 2 << "iOS 17.2";
    QTest::newRow("android no version") << 3 << 0 << 5 << "Android";
    QTest::newRow("linux") << 4 << 5 << 15 << "Linux";
    QTest::newRow("macos") << 5 << 14 << 4 << "macOS 14.4";
    QTest::newRow("macos no version") << 5 << 0 << 0 << "macOS";
    QTest::newRow("unknown") << 0 << 10 << 0 << "";
    QTest::newRow("out of range") << 6 << 1 << 0 << "";
}

void TestVersion::displayName()
{
    QFETCH(int, client);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, name);
    TMyOSInfo os;
    setOs(os, client, major, minor);
    QCOMPARE(os.displayName(), name);
}

void TestVersion::isWindowsXP_data()
{
    QTest::addColumn<int>("client");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("xp");
    QTest::newRow("5.1") << 1 << 5 << 1 << true;
    QTest::newRow("5.2") << 1 << 5 << 2 << true;
    QTest::newRow("5.0") << 1 << 5 << 0 << false;
    QTest::newRow("6.1") << 1 << 6 << 1 << false;
    QTest::newRow("not windows") << 5 << 5 << 1 << false;
}

void TestVersion::isWindowsXP()
{
    QFETCH(int, client);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, xp);
    TMyOSInfo os;
    setOs(os, client, major, minor);
    QCOMPARE(os.isWindowsXP(), xp);
}

// The threshold 70270 is inclusive. Above it, VPX is refused for Windows XP and for Windows
// without a version, yet allowed for other systems without one. Zstd also needs a known major
// version on those: macOS 0.0 gives VPX but no Zstd. Windows 5.0 passes both, so the XP rule is
// not simply "older than 6".
void TestVersion::codecSupport_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("client");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("vpx");
    QTest::addColumn<bool>("zstd");
    QTest::newRow("threshold") << 70270 << 1 << 10 << 0 << true << true;
    QTest::newRow("below threshold") << 70269 << 1 << 10 << 0 << false << false;
    QTest::newRow("windows without version") << 70910 << 1 << 0 << 0 << false << false;
    QTest::newRow("windows xp") << 70910 << 1 << 5 << 1 << false << false;
    QTest::newRow("windows 2000") << 70910 << 1 << 5 << 0 << true << true;
    QTest::newRow("macos without version") << 70910 << 5 << 0 << 0 << true << false;
    QTest::newRow("no os record values") << 70910 << 0 << 0 << 0 << true << false;
    QTest::newRow("linux") << 70910 << 4 << 6 << 1 << true << true;
}

void TestVersion::codecSupport()
{
    QFETCH(int, version);
    QFETCH(int, client);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, vpx);
    QFETCH(bool, zstd);
    TVersion v;
    v.version = version;
    setOs(*v.fOsInfo, client, major, minor);
    QCOMPARE(v.isVpxSupported(), vpx);
    QCOMPARE(v.isZstdSupported(), zstd);
}

void TestVersion::systemInformation()
{
    TSystemInformation a;
    // The user name holds a backslash and the letter U+00F6, so the round trip also covers text
    // outside ASCII. The hex escape ends before the r, which is no hex digit.
    a.current_user_name = QStringLiteral("DOMAIN\\j\xF6rg");
    QByteArray bytes;
    QVERIFY(a.serialize(bytes));
    QVERIFY(bytes.contains("<xvm_system_information version=\"70910\">"));
    TSystemInformation b;
    QVERIFY(b.unSerialize(bytes));
    QCOMPARE(b.current_user_name, a.current_user_name);
    // Reading into a record already in use: the missing element empties the name instead of
    // keeping the old one.
    QVERIFY(b.unSerialize("<xvm_system_information/>"));
    QVERIFY(b.current_user_name.isEmpty());
}

// Several territories may share one GeoID (343 occurs three times), and some GeoIDs, such as
// 161832258, need a full 32-bit integer. Numbers without a row give 0, whether they are gaps
// inside the range, beyond its end or negative.
void TestVersion::geoIdTellingRows_data()
{
    QTest::addColumn<int>("territory");
    QTest::addColumn<int>("geoId");
    QTest::newRow("none") << int(QLocale::AnyTerritory) << 0;
    QTest::newRow("afghanistan") << int(QLocale::Afghanistan) << 3;
    QTest::newRow("france") << int(QLocale::France) << 84;
    QTest::newRow("russia") << int(QLocale::Russia) << 203;
    QTest::newRow("united kingdom") << int(QLocale::UnitedKingdom) << 242;
    QTest::newRow("united states") << int(QLocale::UnitedStates) << 244;
    QTest::newRow("ascension") << int(QLocale::AscensionIsland) << 343;
    QTest::newRow("saint helena") << int(QLocale::SaintHelena) << 343;
    QTest::newRow("tristan da cunha") << int(QLocale::TristanDaCunha) << 343;
    QTest::newRow("germany") << int(QLocale::Germany) << 94;
    QTest::newRow("japan") << int(QLocale::Japan) << 122;
    QTest::newRow("south korea") << int(QLocale::SouthKorea) << 134;
    QTest::newRow("north korea") << int(QLocale::NorthKorea) << 131;
    QTest::newRow("congo kinshasa") << int(QLocale::CongoKinshasa) << 44;
    QTest::newRow("czechia") << int(QLocale::Czechia) << 75;
    QTest::newRow("eswatini") << int(QLocale::Eswatini) << 260;
    QTest::newRow("micronesia") << int(QLocale::Micronesia) << 80;
    QTest::newRow("isle of man") << int(QLocale::IsleOfMan) << 15126;
    QTest::newRow("timor-leste") << int(QLocale::TimorLeste) << 7299303;
    QTest::newRow("caribbean netherlands") << int(QLocale::CaribbeanNetherlands) << 161832258;
    QTest::newRow("zimbabwe") << int(QLocale::Zimbabwe) << 264;
    QTest::newRow("unknown number") << 1000 << 0;
    QTest::newRow("negative") << -1 << 0;
    for (int key : {2, 42, 47, 52, 66, 78, 79, 130, 177, 204, 257, 258})
        QTest::addRow("no row %d", key) << key << 0;
}

void TestVersion::geoIdTellingRows()
{
    QFETCH(int, territory);
    QFETCH(int, geoId);
    QCOMPARE(TGeoId::countryToGeoId(territory), geoId);
}

// Checks the table as a whole, where the telling rows only sample it: no key twice, none out of
// range, and exactly the listed gaps. Keys 0 to 261 less 12 gaps leave 250 rows.
void TestVersion::geoIdTableShape()
{
    // Keys follow Qt 6's numbering, which ends at Zimbabwe.
    constexpr int kLastKey = 261;
    // Stops the build if a Qt version numbers its territories differently, since the table's keys
    // would then point at the wrong countries.
    static_assert(int(QLocale::Zimbabwe) == kLastKey);
    const QSet<int> missing{2, 42, 47, 52, 66, 78, 79, 130, 177, 204, 257, 258};
    QSet<int> keys;
    for (const TGeoId::TLocation& row : TGeoId::LocationMap) {
        QVERIFY2(!keys.contains(row.territory), qPrintable(QString::number(row.territory)));
        keys.insert(row.territory);
        QVERIFY(row.territory >= 0 && row.territory <= kLastKey);
        // Key 0, AnyTerritory, is the one row that may have no GeoID.
        QVERIFY(row.territory == 0 || row.geoId > 0);
    }
    // Tests both directions at once: a key that should be there but is not fails, and so does a
    // row for a key listed as missing.
    for (int key = 0; key <= kLastKey; ++key)
        QCOMPARE(keys.contains(key), !missing.contains(key));
}

// Builds a main() with a QCoreApplication, so no display is needed. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestVersion)
#include "tst_version.moc"
