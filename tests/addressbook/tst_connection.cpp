/*
 * Tests how a stored connection record is written to XML, read back, and exchanged with the
 * address book's server record. Most tests build a record with fillFull or a small document with
 * connectionDoc, pass it through serialize, unSerialize or the entity mapping, and compare the
 * result. Documents are compared after their attributes are sorted. Where secrets are present,
 * they are masked and checked by decrypting, because encrypting the same text twice gives
 * different output. The encryption key set up in initTestCase is shared by the whole run and must
 * exist before a password is stored or read.
 */
#include "addressbook/connection.h"
#include "addressbook/internetidsettings.h"
#include "addressbook/proxysettings.h"
#include "addressbook/storedsecret.h"
#include "core/encryption.h"
#include "core/globalconst.h"
#include "addressbook/abconnectionentity.h"

#include "testdata.h"
#include "xmlcanon.h"

#include <QTest>

using xvmtest::maskElementText;
using xvmtest::readTestData;
using xvmtest::sortAttributes;

namespace {

// These ids also appear in the expected document that fullDocument compares with, so changing one
// here means changing addressbook/connection_full.xml too.
const QString kId = QStringLiteral("{3c2b1a09-f8e7-4d6c-8b5a-493827160514}");
const QString kParent = QStringLiteral("{5e1f0c3d-8a2b-4c6d-9e0f-1a2b3c4d5e6f}");
const QByteArray kCertificate = "-----BEGIN CERTIFICATE-----\nMIIBdummy\n-----END CERTIFICATE-----\n";

// Gives the record values that mostly differ from those used when an element is missing, so a
// field lost on the way shows up: Port is 5651 and not 5650, inet_id_port 5656 and not 5655,
// RenderMode 2 and not 1. The same values are repeated in connection_full.xml and as literals in
// several tests, so they must change together.
void fillFull(TConnection& c)
{
    c.fInternalId = kId;
    c.fXmlParentId = kParent;
    // The text differs from kParent on purpose. After a round trip the copy has kParent here,
    // which shows that the run-time parent is set from the stored one on reading.
    c.fParentId = QStringLiteral("{run-time parent, never written}");
    c.ab_id = QStringLiteral("general");
    c.Caption = QStringLiteral("Accounting <PC-7> & printer");
    c.PeerHost = QStringLiteral("pc7.example.lan");
    c.PeerIP = QStringLiteral("192.0.2.17");
    c.mac = QStringLiteral("00-1A-2B-3C-4D-5E");
    c.Port = 5651;
    c.use_ip_v_6 = true;
    c.UseCascadeConnect = true;
    c.CascadeHost = QStringLiteral("jump.example.lan");
    c.ftp_last_local = QStringLiteral("/home/admin/Downloads");
    c.ftp_last_remote = QStringLiteral("C:\\Users\\Public");
    c.last_monitor = 2;
    c.send_key_combinations = false;
    c.RenderMode = 2;
    c.ColorDepth = 6;
    c.CPUUsage = 3;
    c.fps = 30;
    // The largest unsigned 32-bit value, which would be lost if the number went through a signed
    // int while being written or read.
    c.Flags = 4294967295u;
    c.ConstProportions = false;
    c.AdvMouseSroll = false;
    c.sort_order = 12;
    c.comment = QStringLiteral("Line one\nline two");
    c.logoff_on_disconnect = true;
    c.LocalCursorMode = 1;
    c.RemoteCursorMode = 2;
    c.keyboard_input_model = 1;
    c.codec_type = 1;
    c.codec_quality = 3;
    c.terminal_shell = QStringLiteral("/bin/zsh");
    c.terminal_user_context = 1;
    c.last_version = 70910;
    c.last_beta_version = 4;
    c.last_text_version = QStringLiteral("2.1.2.0");
    c.last_os_info->client_os = 5;
    c.last_os_info->os_version_major = 14;
    c.last_os_info->os_version_minor = 4;
    c.last_os_info->framework = 2;
    c.use_ping = true;
    c.ping_interval = 15;
    c.AutoLogin = true;
    c.auto_status_check = true;
    c.priority_auth_kind = 2;
    c.SavePass = true;
    // The setter stores the encrypted form in pwd_v2. It is written only while SavePass is true,
    // which is why the flag is set as well. The user password depends on my_user_save_password in
    // the same way.
    c.setPassword(QStringLiteral("Host pw"));
    c.my_user_name = QStringLiteral("operator");
    c.setMyUserPassword(QStringLiteral("User pw ü"));
    c.my_user_save_password = true;
    c.use_internet_id = true;
    c.peer_id = QStringLiteral("987-654-321");
    c.use_custom_inet_server = true;
    c.inet_server = QStringLiteral("id.example.lan");
    c.inet_id_port = 5656;
    c.use_inet_id_ip_v_6 = true;
    c.inet_id_use_pin = true;
    // Unlike the passwords, the PIN is held in plain text in the record and is encrypted only when
    // it is written.
    c.inet_id_pin = QStringLiteral("2468");
    c.proxy_settings_new = QStringLiteral("PHByb3h5X3NldHRpbmdzLz4=");
    c.certificate = kCertificate;
    c.sync_disable = true;
    c.fragment_root = true;
}

// Sorting the attributes makes the comparison independent of the order in which they were written.
// A failed write returns an empty array, which then fails the comparison with an expected
// document.
QByteArray serialized(TMyXmlBase& record)
{
    QByteArray bytes;
    if (!record.serialize(bytes))
        return {};
    return sortAttributes(bytes);
}

// The order is part of the contract: callers pick results by position, with 0 for the host
// password, 1 for the user password and 2 for the PIN. Add new names at the end, or
// passwordNotKeptIsNotWritten will look at the wrong entries.
const QStringList kSecretElements = {QStringLiteral("pwd_v2"), QStringLiteral("my_user_password_v2"),
                                     QStringLiteral("inet_id_pin")};

// The document with the text of the secret elements replaced by "*"; the
// plain texts of those elements, in the order above, go to `plain`.
QByteArray maskedSecrets(QByteArray document, QStringList* plain = nullptr)
{
    // Each pass works on the output of the one before, so the returned document has all three
    // elements masked.
    for (const QString& name : kSecretElements) {
        QStringList texts;
        document = maskElementText(document, name, &texts);
        if (plain) {
            QString value;
            // The size is tested first because texts[0] needs an entry. An element that is
            // missing, empty or present more than once leaves the value empty, while text that
            // cannot be decrypted gets a marker, so a broken secret is not taken for an absent
            // one.
            if (texts.size() == 1 && !texts[0].isEmpty() && !TStoredSecret::unprotect(texts[0], value))
                value = QStringLiteral("<does not decrypt>");
            // Appended even when the value is empty, so the positions in the list stay in step
            // with kSecretElements.
            plain->append(value);
        }
    }
    return document;
}

// Both parts are inserted as they are, so the caller must escape the content and quote the
// attribute values. For example, an empty inner text with id='A' gives <connection
// id='A'></connection>.
QByteArray connectionDoc(const char* inner, const char* attributes = "")
{
    return QByteArray("<connection ") + attributes + ">" + inner + "</connection>";
}

} // namespace

// Qt Test runs initTestCase first and then the other slots in the order declared. A slot whose
// name ends in _data is not a test itself: it fills the table for the slot of the same name, which
// then runs once per row, so the two names must stay paired.
class TestConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void newRecord();
    void fullDocument();
    void roundTrip();
    void defaultsAfterReading();
    void readRules_data();
    void readRules();
    void idRules_data();
    void idRules();
    void readingKeepsRunTimeState();
    void missingOsInfoKeepsValues();
    void legacyProxy_data();
    void legacyProxy();
    void passwords();
    void passwordNotKeptIsNotWritten();
    void pinProtection();
    void authMethodToAuthKind_data();
    void authMethodToAuthKind();
    void toConnection();
    void idSettings();
    void entityFromConnection();
    void entityToConnection_data();
    void entityToConnection();
    void entityRoundTrip();
};

void TestConnection::initTestCase()
{
    // Must come before the first password is set or read. If the check below fails, Qt Test skips
    // the remaining tests, which would otherwise report misleading password errors.
    TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
    QVERIFY(TMyEncryption::simpleEncKeyHandle() != 0);
}

void TestConnection::newRecord()
{
    TConnection c;
    // An id is a GUID in braces: 32 hex digits, 4 hyphens and 2 braces make 38 characters.
    QCOMPARE(c.fRuntimeId.size(), 38);
    QCOMPARE(c.fInternalId.size(), 38);
    QVERIFY(c.fRuntimeId != c.fInternalId);
    QCOMPARE(c.internalId(), c.fInternalId);
    QCOMPARE(c.XmlRootName, QStringLiteral("connection"));
    QCOMPARE(c.last_os_info->XmlRootName, QStringLiteral("last_os_info"));
    QVERIFY(c.fHostVersion);
    QCOMPARE(c.fSessionKeyHandle, 0u);
    QVERIFY(!c.fLoggedOn && !c.fLogonRunning && !c.fHostReached && !c.fReadOnly && !c.fPingAnswered);

    // The constructor generates a new id for each record, so it is replaced by a fixed one to
    // match the expected document.
    c.fInternalId = QStringLiteral("{00000000-0000-4000-8000-000000000001}");
    QCOMPARE(serialized(c), sortAttributes(readTestData(QStringLiteral("addressbook/connection_new.xml"))));
}

void TestConnection::fullDocument()
{
    TConnection c;
    fillFull(c);
    QStringList plain;
    // The encrypted texts differ from run to run and cannot be part of the expected file. The
    // document is therefore compared with the secrets masked, and their decrypted values are
    // compared separately below.
    const QByteArray written = maskedSecrets(serialized(c), &plain);
    QCOMPARE(written, sortAttributes(readTestData(QStringLiteral("addressbook/connection_full.xml"))));
    QCOMPARE(plain, QStringList({QStringLiteral("Host pw"), QStringLiteral("User pw ü"), QStringLiteral("2468")}));
}

void TestConnection::roundTrip()
{
    TConnection source;
    fillFull(source);
    QByteArray bytes;
    QVERIFY(source.serialize(bytes));

    TConnection copy;
    // Taken before reading, because the check is that reading leaves the run-time id alone while
    // it replaces the stored id.
    const QString runtimeId = copy.fRuntimeId;
    QVERIFY(copy.unSerialize(bytes));
    QCOMPARE(copy.fRuntimeId, runtimeId);
    QCOMPARE(copy.fInternalId, kId);
    QCOMPARE(copy.fXmlParentId, kParent);
    // The source had another run-time parent, which is not stored. The reader fills both parent
    // fields from the one stored attribute.
    QCOMPARE(copy.fParentId, kParent);
    QCOMPARE(copy.password(), QStringLiteral("Host pw"));
    QCOMPARE(copy.myUserPassword(), QStringLiteral("User pw ü"));
    QCOMPARE(copy.inet_id_pin, QStringLiteral("2468"));
    QCOMPARE(copy.certificate, kCertificate);
    QCOMPARE(copy.last_os_info->os_version_major, 14);
    QCOMPARE(copy.comment, source.comment);
    QCOMPARE(copy.Caption, source.Caption);
    // Covers the fields not named above: a value lost or changed in reading would make the second
    // document differ from the first.
    QCOMPARE(maskedSecrets(serialized(copy)), maskedSecrets(serialized(source)));

    // assign copies the stored part only.
    TConnection target;
    // Set to values a new record does not have, so that assign would be caught if it reset them or
    // copied them from the source.
    target.fLoggedOn = true;
    target.fSessionKeyHandle = 77;
    const QString targetRuntimeId = target.fRuntimeId;
    target.assign(source);
    QCOMPARE(target.fInternalId, kId);
    QCOMPARE(target.fRuntimeId, targetRuntimeId);
    QVERIFY(target.fLoggedOn);
    QCOMPARE(target.fSessionKeyHandle, 77u);
}

void TestConnection::defaultsAfterReading()
{
    // Written and read back into a new record: the construction values stay.
    TConnection fresh;
    QByteArray bytes;
    QVERIFY(fresh.serialize(bytes));
    TConnection back;
    QVERIFY(back.unSerialize(bytes));
    // These three fields have a construction value that differs from the one used when the element
    // is missing: 5 against 0 for ColorDepth, 0 against 1 for CPUUsage and for codec_type. The
    // writer must therefore write them even when unchanged, or they would come back as 0, 1 and 1.
    QCOMPARE(int(back.ColorDepth), 5);
    QCOMPARE(back.CPUUsage, 0);
    QCOMPARE(back.codec_type, 0);

    // An element without children gives the read defaults.
    TConnection empty;
    QVERIFY(empty.unSerialize(connectionDoc("")));
    QCOMPARE(int(empty.ColorDepth), 0);
    QCOMPARE(empty.CPUUsage, 1);
    QCOMPARE(empty.codec_type, 1);
    QCOMPARE(empty.Port, 5650);
    QCOMPARE(empty.inet_id_port, 5655);
    QCOMPARE(empty.last_monitor, -1);
    QCOMPARE(empty.RenderMode, 1);
    QVERIFY(empty.send_key_combinations && empty.ConstProportions && empty.AdvMouseSroll);
    // The id generated by the constructor does not survive reading. A document without an id
    // leaves the stored id empty.
    QVERIFY(empty.fInternalId.isEmpty());

    // resetDefault gives the read defaults and keeps the run-time id.
    TConnection reset;
    const QString runtimeId = reset.fRuntimeId;
    // Filled first so that the reset has something to clear.
    fillFull(reset);
    reset.resetDefault();
    QCOMPARE(reset.fRuntimeId, runtimeId);
    // A reset record has no stored id, unlike a newly constructed one, so a caller that wants to
    // save it must give it an id.
    QVERIFY(reset.fInternalId.isEmpty() && reset.fXmlParentId.isEmpty() && reset.fParentId.isEmpty());
    QCOMPARE(int(reset.ColorDepth), 0);
    QCOMPARE(reset.codec_type, 1);
    QVERIFY(reset.pwd_v2.isEmpty() && reset.inet_id_pin.isEmpty() && reset.certificate.isEmpty());
    QVERIFY(!reset.sync_disable);
}

void TestConnection::readRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // The number is cut to one byte: 300 - 256 = 44. In the next row -1 becomes 255 in the same
    // way.
    QTest::newRow("ColorDepth 300") << connectionDoc("<ColorDepth>300</ColorDepth>") << "ColorDepth" << "44";
    QTest::newRow("ColorDepth -1") << connectionDoc("<ColorDepth>-1</ColorDepth>") << "ColorDepth" << "255";
    QTest::newRow("ColorDepth text") << connectionDoc("<ColorDepth>x</ColorDepth>") << "ColorDepth" << "0";
    // Text that is not a whole number gives the default port, not the leading 56.
    QTest::newRow("Port text") << connectionDoc("<Port>56 50</Port>") << "Port" << "5650";
    // Zero is a valid number and is kept when read from XML. The server record is handled
    // differently: there port 0 becomes 5650, as entityRoundTrip shows.
    QTest::newRow("Port 0 kept") << connectionDoc("<Port>0</Port>") << "Port" << "0";
    // One more than the largest 32-bit signed value, 2147483647, so it does not fit an int and the
    // default is used.
    QTest::newRow("Port too big") << connectionDoc("<Port>2147483648</Port>") << "Port" << "5650";
    // A negative number is rejected and gives 0. It does not wrap round to 4294967295.
    QTest::newRow("Flags negative") << connectionDoc("<Flags>-1</Flags>") << "Flags" << "0";
    QTest::newRow("Flags max") << connectionDoc("<Flags>4294967295</Flags>") << "Flags" << "4294967295";
    // Only the exact lower-case word counts here, so FALSE falls back to the read default, which
    // is true for this field. As fillFull sets it to false, the expected true can only come from
    // reading.
    QTest::newRow("bool TRUE") << connectionDoc("<send_key_combinations>FALSE</send_key_combinations>")
                               << "send_key_combinations" << "true";
    QTest::newRow("bool false") << connectionDoc("<send_key_combinations>false</send_key_combinations>")
                                << "send_key_combinations" << "false";
    QTest::newRow("empty Caption") << connectionDoc("<Caption></Caption>") << "Caption" << "";
    QTest::newRow("certificate") << connectionDoc("<certificate>YWJj</certificate>") << "certificate" << "abc";
    // Characters that do not belong to base64, here the asterisk and the line break, are skipped,
    // and the remaining YWJj still decodes to abc.
    QTest::newRow("certificate junk") << connectionDoc("<certificate>Y*W\nJj</certificate>") << "certificate"
                                      << "abc";
    // Text that is not an encrypted PIN is taken as the PIN itself, so documents holding it in
    // plain form can still be read.
    QTest::newRow("pin plain digits") << connectionDoc("<inet_id_pin>1234</inet_id_pin>") << "inet_id_pin"
                                      << "1234";
    QTest::newRow("pin empty") << connectionDoc("<inet_id_pin></inet_id_pin>") << "inet_id_pin" << "";
    // Reading does not try to decrypt the password. The stored text is kept, and decryption
    // happens in password().
    QTest::newRow("pwd_v2 kept as stored") << connectionDoc("<pwd_v2>abc</pwd_v2>") << "pwd_v2" << "abc";
    // One attribute fills both the stored and the run-time parent, hence the value twice, joined
    // by a bar.
    QTest::newRow("parent attribute") << connectionDoc("", "parent_group_id='P'") << "parents" << "P|P";
}

void TestConnection::readRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    TConnection c;
    // Starting from a full record shows that reading replaces old values: the empty Caption row
    // would otherwise leave the earlier caption in place.
    fillFull(c);
    QVERIFY(c.unSerialize(bytes));
    QString actual;
    // A name not handled in this chain leaves the result empty, and the comparison would then pass
    // for a row that expects an empty text. Add a branch here whenever a row uses a new field.
    if (field == QLatin1String("ColorDepth"))
        actual = QString::number(c.ColorDepth);
    else if (field == QLatin1String("Port"))
        actual = QString::number(c.Port);
    else if (field == QLatin1String("Flags"))
        actual = QString::number(c.Flags);
    else if (field == QLatin1String("send_key_combinations"))
        actual = c.send_key_combinations ? QStringLiteral("true") : QStringLiteral("false");
    else if (field == QLatin1String("Caption"))
        actual = c.Caption;
    else if (field == QLatin1String("certificate"))
        actual = QString::fromLatin1(c.certificate);
    else if (field == QLatin1String("inet_id_pin"))
        actual = c.inet_id_pin;
    else if (field == QLatin1String("pwd_v2"))
        actual = c.pwd_v2;
    else if (field == QLatin1String("parents"))
        actual = c.fXmlParentId + QLatin1Char('|') + c.fParentId;
    QCOMPARE(actual, expected);

    // Whatever was read writes a document that reads back the same way.
    QByteArray again;
    // A value corrected on reading must be stable from then on: ColorDepth 300 is read as 44,
    // written as 44 and read as 44 again.
    QVERIFY(c.serialize(again));
    TConnection back;
    QVERIFY(back.unSerialize(again));
    QCOMPARE(int(back.ColorDepth), int(c.ColorDepth));
    QCOMPARE(back.inet_id_pin, c.inet_id_pin);
}

void TestConnection::idRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("internalId");

    // The id attribute wins over the InternalID element. The next row shows that an empty
    // attribute counts as missing, so the element is used.
    QTest::newRow("attribute") << connectionDoc("<InternalID>E</InternalID>", "id='A'") << "A";
    QTest::newRow("empty attribute, element") << connectionDoc("<InternalID>E</InternalID>", "id=''") << "E";
    QTest::newRow("element only") << connectionDoc("<InternalID>E</InternalID>") << "E";
    QTest::newRow("neither") << connectionDoc("") << "";
    // Input that is not XML is still reported as read successfully, since idRules requires
    // unSerialize to return true. Callers cannot use the return value to detect such input, only
    // the empty id.
    QTest::newRow("not xml") << QByteArray("{not xml}") << "";
}

void TestConnection::idRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, internalId);
    // Two records read from the same bytes share the stored id but must keep different run-time
    // ids, so that they can be told apart while both are in use.
    TConnection a;
    TConnection b;
    QVERIFY(a.unSerialize(bytes));
    QVERIFY(b.unSerialize(bytes));
    QCOMPARE(a.fInternalId, internalId);
    QCOMPARE(a.internalId(), internalId);
    QCOMPARE(b.fInternalId, internalId);
    QVERIFY(a.fRuntimeId != b.fRuntimeId);
    QCOMPARE(a.fRuntimeId.size(), 38);
}

void TestConnection::readingKeepsRunTimeState()
{
    TConnection c;
    // All these fields belong to the running session and not to the document. They get values
    // other than those of a new record, so a reset during reading would be noticed.
    c.fSessionKeyHandle = 5;
    c.fLoggedOn = true;
    c.fLogonRunning = true;
    c.fHostReached = true;
    c.fDirectAddress = QStringLiteral("10.0.0.1");
    c.fHubAddress = QStringLiteral("hub");
    c.fMissedKeepAlives = 2;
    c.fDirectProbeTick = 99;
    c.fReadOnly = true;
    c.fHostVersion->version = 70000;
    c.fSystemInformation.current_user_name = QStringLiteral("alice");
    QVERIFY(c.unSerialize(connectionDoc("<Caption>x</Caption>")));
    QCOMPARE(c.fSessionKeyHandle, 5u);
    QVERIFY(c.fLoggedOn && c.fLogonRunning && c.fHostReached && c.fReadOnly);
    QCOMPARE(c.fDirectAddress, QStringLiteral("10.0.0.1"));
    QCOMPARE(c.fHubAddress, QStringLiteral("hub"));
    QCOMPARE(c.fMissedKeepAlives, 2);
    QCOMPARE(c.fDirectProbeTick, 99);
    QCOMPARE(c.fHostVersion->version, 70000);
    QCOMPARE(c.fSystemInformation.current_user_name, QStringLiteral("alice"));
}

void TestConnection::missingOsInfoKeepsValues()
{
    TConnection c;
    c.last_os_info->client_os = 1;
    c.last_os_info->os_version_major = 10;
    // The element has another name, so last_os_info counts as missing. The nested record then
    // keeps its values, whereas a missing simple field such as Port goes back to its default.
    QVERIFY(c.unSerialize(connectionDoc("<my_os_info><client_os>4</client_os></my_os_info>")));
    QCOMPARE(c.last_os_info->client_os, 1);
    QCOMPARE(c.last_os_info->os_version_major, 10);
    QVERIFY(c.unSerialize(connectionDoc("<last_os_info><client_os>4</client_os></last_os_info>")));
    QCOMPARE(c.last_os_info->client_os, 4);
    // Once the element is present it is read as a whole: the version that is missing inside it
    // falls back from 10 to 0.
    QCOMPARE(c.last_os_info->os_version_major, 0);
}

void TestConnection::legacyProxy_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("useProxy");
    QTest::addColumn<QString>("host");

    // The old element holds a whole XML document as escaped text. The spaces around the host are
    // there to check that they are trimmed.
    const QByteArray legacy = "<proxy_settings>&lt;proxy_settings&gt;&lt;use_proxy&gt;true&lt;/use_proxy&gt;"
                              "&lt;host&gt; legacy.example &lt;/host&gt;&lt;/proxy_settings&gt;</proxy_settings>";
    QTest::newRow("legacy only") << connectionDoc(legacy) << false << true << "legacy.example";
    // A new element holding only spaces counts as empty, so the old one is still used.
    QTest::newRow("blank new, legacy")
        << connectionDoc("<proxy_settings_new>   </proxy_settings_new>" + legacy) << false << true
        << "legacy.example";
    // As soon as the new element has content, the old one is ignored entirely, not merged: neither
    // its host nor its use_proxy value comes through.
    QTest::newRow("new wins") << connectionDoc("<proxy_settings_new>PHByb3h5X3NldHRpbmdzLz4=</proxy_settings_new>" +
                                               legacy)
                              << false << false << "";
    // Unreadable old settings still produce a non-empty result, which loads as default proxy
    // settings. Only when both elements are blank, as in the next row, does the field stay empty.
    QTest::newRow("legacy not a document")
        << connectionDoc("<proxy_settings>garbage</proxy_settings>") << false << false << "";
    QTest::newRow("both blank") << connectionDoc("<proxy_settings_new> </proxy_settings_new>"
                                                 "<proxy_settings>  </proxy_settings>")
                                << true << false << "";
}

void TestConnection::legacyProxy()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, empty);
    QFETCH(bool, useProxy);
    QFETCH(QString, host);
    TConnection c;
    QVERIFY(c.unSerialize(bytes));
    QCOMPARE(c.proxy_settings_new.isEmpty(), empty);
    if (empty)
        return;
    TProxySettings proxy;
    // Old settings are converted while the connection is read, so the field has the same base64
    // form whichever element supplied it.
    QVERIFY(proxy.loadFromBase64(c.proxy_settings_new));
    QCOMPARE(proxy.use_proxy, useProxy);
    QCOMPARE(proxy.host, host);
    // The legacy element is never written back.
    const QByteArray written = serialized(c);
    // The closing bracket matters: without it the search would also match the proxy_settings_new
    // element, which is written.
    QVERIFY(!written.contains("<proxy_settings>"));
}

void TestConnection::passwords()
{
    TConnection c;
    c.setPassword(QString());
    // An empty password is stored as an empty text and not as encrypted nothing, so isEmpty on the
    // stored form tells whether a password is set.
    QVERIFY(c.pwd_v2.isEmpty());
    QVERIFY(c.password().isEmpty());

    c.setPassword(QStringLiteral("pässwörd 🔑"));
    QVERIFY(!c.pwd_v2.isEmpty());
    QVERIFY(!c.pwd_v2.contains(QStringLiteral("pä")));
    QCOMPARE(c.password(), QStringLiteral("pässwörd 🔑"));
    const QString first = c.pwd_v2;
    c.setPassword(QStringLiteral("pässwörd 🔑"));
    // The same password encrypts differently each time. Compare passwords through password(), not
    // through pwd_v2, and do not take a changed pwd_v2 as a changed password.
    QVERIFY(c.pwd_v2 != first);
    QCOMPARE(c.password(), QStringLiteral("pässwörd 🔑"));

    c.setMyUserPassword(QStringLiteral("second"));
    QCOMPARE(c.myUserPassword(), QStringLiteral("second"));
    c.setMyUserPassword(QString());
    QVERIFY(c.my_user_password_v2.isEmpty());

    // A stored form that does not decrypt reads as empty and stays as it was.
    c.pwd_v2 = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    QVERIFY(c.password().isEmpty());
    QCOMPARE(c.pwd_v2, QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"));
    c.pwd_v2 = QStringLiteral("not base64 !!");
    QVERIFY(c.password().isEmpty());
}

void TestConnection::passwordNotKeptIsNotWritten()
{
    TConnection c;
    c.setPassword(QStringLiteral("host"));
    c.setMyUserPassword(QStringLiteral("user"));
    c.SavePass = false;
    c.my_user_save_password = false;
    QStringList plain;
    maskedSecrets(serialized(c), &plain);
    // The first two entries are the passwords. The PIN in third place does not depend on these
    // flags.
    QCOMPARE(plain.mid(0, 2), QStringList({QString(), QString()}));
    // Only what is written is dropped; the record still holds the passwords.
    QCOMPARE(c.password(), QStringLiteral("host"));

    c.SavePass = true;
    plain.clear();
    maskedSecrets(serialized(c), &plain);
    // Each flag controls only its own password: with SavePass on and the other still off, just the
    // host password is written. The last case checks the reverse.
    QCOMPARE(plain.mid(0, 2), QStringList({QStringLiteral("host"), QString()}));

    c.SavePass = false;
    c.my_user_save_password = true;
    plain.clear();
    maskedSecrets(serialized(c), &plain);
    QCOMPARE(plain.mid(0, 2), QStringList({QString(), QStringLiteral("user")}));
}

void TestConnection::pinProtection()
{
    TConnection c;
    QVERIFY(c.unSerialize(connectionDoc("<inet_id_pin>1234</inet_id_pin>")));
    QCOMPARE(c.inet_id_pin, QStringLiteral("1234"));
    QStringList texts;
    maskElementText(serialized(c), QStringLiteral("inet_id_pin"), &texts);
    QCOMPARE(texts.size(), 1);
    // A PIN read in plain form is written encrypted, so an older document is converted the first
    // time it is saved.
    QVERIFY(texts[0] != QLatin1String("1234"));
    QString plain;
    QVERIFY(TStoredSecret::unprotect(texts[0], plain));
    QCOMPARE(plain, QStringLiteral("1234"));
}

void TestConnection::authMethodToAuthKind_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("kind");
    // The index is the method and the value its kind. Methods 1 to 4 give one bit each, 1, 2, 4
    // and 8, so method 3 gives 4. Numbers outside that range, such as 0, 5 and -1, give 0.
    const int kinds[] = {0, 1, 2, 4, 8, 0};
    for (int m = 0; m <= 5; ++m)
        QTest::addRow("%d", m) << m << kinds[m];
    QTest::newRow("-1") << -1 << 0;
}

void TestConnection::authMethodToAuthKind()
{
    QFETCH(int, method);
    QFETCH(int, kind);
    QCOMPARE(TConnection::authMethodToAuthKind(method), kind);
}

void TestConnection::toConnection()
{
    TConnection c;
    TProxySettings other;
    // A void pointer carries no type and has to be cast back to the type it was made from. The
    // record is therefore converted to its base class first, and callers of toConnection should do
    // the same.
    void* asVoid = static_cast<TMyXmlBase*>(&c);
    QCOMPARE(TConnection::toConnection(asVoid), &c);
    QVERIFY(!TConnection::toConnection(static_cast<void*>(nullptr)));
    // Another kind of record is recognised and gives null, so the result must be checked before
    // use.
    QVERIFY(!TConnection::toConnection(static_cast<void*>(static_cast<TMyXmlBase*>(&other))));
    QCOMPARE(TConnection::toConnection(QVariant::fromValue(asVoid)), &c);
    QVERIFY(!TConnection::toConnection(QVariant()));
    // A variant that holds something other than a pointer gives null, just like an empty variant
    // or one holding a null pointer.
    QVERIFY(!TConnection::toConnection(QVariant(42)));
    QVERIFY(!TConnection::toConnection(QVariant::fromValue(static_cast<void*>(nullptr))));
}

void TestConnection::idSettings()
{
    TConnection c;
    fillFull(c);
    TInternetIdSettings s;
    c.readIdSettings(s);
    QCOMPARE(s.internet_id, QStringLiteral("987-654-321"));
    QVERIFY(s.use_inet_connection && s.use_custom_inet_server && s.use_inet_id_ipv6 && s.inet_id_use_pin);
    QCOMPARE(s.inet_server, QStringLiteral("id.example.lan"));
    QCOMPARE(s.inet_id_port, 5656);
    QCOMPARE(s.inet_id_pin, QStringLiteral("2468"));

    TInternetIdSettings fresh;
    fresh.internet_id = QStringLiteral("111-222-333");
    // The second argument decides whether the id itself is taken over. With false, peer_id keeps
    // its old value while the other settings are replaced, even by empty ones: the server and PIN
    // are cleared and the port goes from 5656 back to 5655.
    c.applyIdSettings(fresh, false);
    QCOMPARE(c.peer_id, QStringLiteral("987-654-321"));
    QVERIFY(!c.use_internet_id && !c.use_custom_inet_server && !c.use_inet_id_ip_v_6 && !c.inet_id_use_pin);
    QVERIFY(c.inet_server.isEmpty() && c.inet_id_pin.isEmpty());
    QCOMPARE(c.inet_id_port, 5655);
    c.applyIdSettings(fresh, true);
    QCOMPARE(c.peer_id, QStringLiteral("111-222-333"));
}

void TestConnection::entityFromConnection()
{
    TConnection c;
    fillFull(c);
    c.fReadOnly = true;
    TMyABConnectionEntity e;
    // Set beforehand to show that the mapping leaves these two alone, even though the connection
    // has a sync_disable flag of its own.
    e.sync_disabled = true;
    e.allow_callback = true;
    c.assignToConnectionEntity(e);
    QCOMPARE(e.fId, kId);
    QCOMPARE(e.parent_id, kParent);
    QCOMPARE(e.ab_id, QStringLiteral("general"));
    QCOMPARE(e.caption, c.Caption);
    QVERIFY(e.read_only);
    QCOMPARE(e.comment, c.comment);
    QCOMPARE(e.sort_order, 12);
    QCOMPARE(e.peer_host, c.PeerHost);
    QCOMPARE(e.port, 5651);
    QVERIFY(e.use_ip_v6 && e.use_cascade_connect && e.use_internet_id && e.use_custom_server);
    QCOMPARE(e.cascade_host, c.CascadeHost);
    QCOMPARE(e.peer_id, c.peer_id);
    QCOMPARE(e.custom_server_address, c.inet_server);
    QCOMPARE(e.custom_server_port, 5656);
    QVERIFY(e.use_inet_id_ip_v6 && e.inet_id_use_pin);
    QCOMPARE(e.inet_id_pin, QStringLiteral("2468"));
    QCOMPARE(e.proxy_settings, c.proxy_settings_new);
    QVERIFY(e.auto_logon && e.save_password && e.my_user_save_password);
    // The server record receives the decrypted password, despite the field's name. The
    // connection's own stored form is not passed on.
    QCOMPARE(e.enc_pwd, QStringLiteral("Host pw"));
    QCOMPARE(e.my_user_name, QStringLiteral("operator"));
    QCOMPARE(e.my_user_password, QStringLiteral("User pw ü"));
    // Not touched by the mapping.
    QVERIFY(e.sync_disabled && e.allow_callback && !e.need_my_user_name);

    // A password the connection does not keep is not sent either.
    c.SavePass = false;
    c.my_user_save_password = false;
    // The same server record is filled a second time, which shows that passwords from the first
    // call are cleared and not just left out.
    c.assignToConnectionEntity(e);
    QVERIFY(e.enc_pwd.isEmpty());
    QVERIFY(e.my_user_password.isEmpty());
    QVERIFY(!e.save_password);
}

void TestConnection::entityToConnection_data()
{
    QTest::addColumn<bool>("syncDisable");
    QTest::newRow("sync enabled") << false;
    QTest::newRow("sync disabled") << true;
}

void TestConnection::entityToConnection()
{
    QFETCH(bool, syncDisable);
    TConnection c;
    fillFull(c);
    // Overrides the true set by fillFull, so that both behaviours are tested from the same
    // starting values.
    c.sync_disable = syncDisable;
    const QString runtimeId = c.fRuntimeId;
    const QString runtimeParent = c.fParentId;

    TMyABConnectionEntity e;
    e.fId = QStringLiteral("{new-id}");
    e.parent_id = QStringLiteral("{new-parent}");
    e.ab_id = QStringLiteral("{book}");
    e.caption = QStringLiteral("New caption");
    e.read_only = true;
    e.peer_host = QStringLiteral("new.example");
    e.port = 6000;
    e.comment = QStringLiteral("new comment");
    e.enc_pwd = QStringLiteral("server pw");
    e.my_user_password = QStringLiteral("server user pw");
    e.save_password = true;
    e.inet_id_pin = QStringLiteral("9999");
    e.custom_server_port = 5657;
    c.syncWithConnectionEntity(e);

    // Always taken.
    QCOMPARE(c.fInternalId, QStringLiteral("{new-id}"));
    QCOMPARE(c.fXmlParentId, QStringLiteral("{new-parent}"));
    QCOMPARE(c.ab_id, QStringLiteral("{book}"));
    QCOMPARE(c.Caption, QStringLiteral("New caption"));
    QVERIFY(c.fReadOnly);
    QCOMPARE(c.fRuntimeId, runtimeId);
    // Only the stored parent follows the server. The run-time parent stays as it was, so code that
    // moves the connection in a tree has to update it separately.
    QCOMPARE(c.fParentId, runtimeParent);

    // With sync_disable set, the local connection settings win, while the ids, the caption and the
    // read-only state checked above still come from the server.
    if (syncDisable) {
        QCOMPARE(c.PeerHost, QStringLiteral("pc7.example.lan"));
        QCOMPARE(c.Port, 5651);
        QCOMPARE(c.comment, QStringLiteral("Line one\nline two"));
        QCOMPARE(c.password(), QStringLiteral("Host pw"));
        QCOMPARE(c.myUserPassword(), QStringLiteral("User pw ü"));
        QCOMPARE(c.inet_id_pin, QStringLiteral("2468"));
        QVERIFY(c.use_internet_id);
        QCOMPARE(c.inet_id_port, 5656);
    } else {
        QCOMPARE(c.PeerHost, QStringLiteral("new.example"));
        QCOMPARE(c.Port, 6000);
        QCOMPARE(c.comment, QStringLiteral("new comment"));
        QCOMPARE(c.password(), QStringLiteral("server pw"));
        // The server's plain password is encrypted on the way in, so pwd_v2 must not equal the
        // text that was received.
        QVERIFY(c.pwd_v2 != QLatin1String("server pw"));
        QCOMPARE(c.myUserPassword(), QStringLiteral("server user pw"));
        QCOMPARE(c.inet_id_pin, QStringLiteral("9999"));
        // The test did not set these on the server record, so its defaults apply and replace the
        // true values from fillFull. A sync takes over the record's values as a whole, not only
        // those that were filled in.
        QVERIFY(!c.use_internet_id && !c.AutoLogin && !c.my_user_save_password);
        QVERIFY(c.SavePass);
        QCOMPARE(c.inet_id_port, 5657);
        QVERIFY(c.proxy_settings_new.isEmpty());
        QVERIFY(c.my_user_name.isEmpty());
    }
}

void TestConnection::entityRoundTrip()
{
    // Connection -> server record -> wire -> server record -> connection.
    TConnection source;
    fillFull(source);
    source.sync_disable = false;
    TMyABConnectionEntity out;
    source.assignToConnectionEntity(out);
    QByteArray wire;
    QVERIFY(out.serialize(wire));
    TMyABConnectionEntity in;
    QVERIFY(in.unSerialize(wire));
    TConnection target;
    target.syncWithConnectionEntity(in);
    QCOMPARE(target.fInternalId, source.fInternalId);
    QCOMPARE(target.fXmlParentId, source.fXmlParentId);
    QCOMPARE(target.Caption, source.Caption);
    QCOMPARE(target.PeerHost, source.PeerHost);
    QCOMPARE(target.Port, source.Port);
    QCOMPARE(target.inet_server, source.inet_server);
    QCOMPARE(target.inet_id_port, source.inet_id_port);
    QCOMPARE(target.inet_id_pin, source.inet_id_pin);
    QCOMPARE(target.proxy_settings_new, source.proxy_settings_new);
    // Compared through the accessors, because source and target hold different encrypted forms of
    // the same password.
    QCOMPARE(target.password(), QStringLiteral("Host pw"));
    QCOMPARE(target.myUserPassword(), QStringLiteral("User pw ü"));
    QCOMPARE(target.my_user_name, source.my_user_name);
    QCOMPARE(target.SavePass, source.SavePass);
    // Settings the server record does not carry keep the target's values.
    QCOMPARE(target.RenderMode, 1);
    QVERIFY(target.certificate.isEmpty());

    // A server record without a port, or with port 0, gives the default port.
    for (const QByteArray& doc : {QByteArray("<xvm_ab_connection id='x'/>"),
                                  QByteArray("<xvm_ab_connection id='x'><port>0</port></xvm_ab_connection>")}) {
        TMyABConnectionEntity noPort;
        QVERIFY(noPort.unSerialize(doc));
        TConnection c;
        // Starts from a port that is neither 0 nor the default, so that 5650 can only come from
        // the sync. The locked record below has to keep 7000.
        c.Port = 7000;
        c.syncWithConnectionEntity(noPort);
        QCOMPARE(c.Port, 5650);
        TConnection locked;
        locked.Port = 7000;
        locked.sync_disable = true;
        locked.syncWithConnectionEntity(noPort);
        QCOMPARE(locked.Port, 7000);
    }
}

// Runs the tests with a core application object only, so no display is needed. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
