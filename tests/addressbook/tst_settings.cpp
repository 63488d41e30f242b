/*
 * Checks how the Internet ID and proxy settings are written to XML and read back. Filled records
 * are compared with stored documents, and partial or damaged documents are read to see which
 * defaults come out. The proxy password needs its own treatment: its encrypted text differs on
 * each write, so the tests mask it for comparison and decrypt it separately. Reading tests start
 * from a filled record, so a value wrongly left over from before is noticed. The encryption set up
 * in initTestCase() has to come before all of this.
 */
#include "addressbook/internetidsettings.h"
#include "addressbook/proxysettings.h"
#include "addressbook/storedsecret.h"
#include "core/encryption.h"
#include "core/globalconst.h"
#include "core/hashutils.h"

#include "testdata.h"
#include "xmlcanon.h"

#include <QTest>

using xvmtest::maskElementText;
using xvmtest::readTestData;

namespace {

// A failed write gives an empty array, which then shows up as a mismatch with the expected
// document.
QByteArray serialized(TMyXmlBase& record)
{
    QByteArray bytes;
    if (!record.serialize(bytes))
        return {};
    return bytes;
}

// Each value differs from its default, so a field that is not reset or not read back is noticed. A
// new field should follow the same rule.
void fillProxy(TProxySettings& p)
{
    p.use_proxy = true;
    p.proxy_type = TProxySettings::Socks5;
    p.host = QStringLiteral("proxy.example.lan");
    p.port = 1080;
    p.need_auth = true;
    p.ntml_auth = true;
    p.username = QStringLiteral("proxy user");
    p.password = QStringLiteral("proxy pw");
    p.domain = QStringLiteral("CORP");
}

QByteArray proxyDoc(const QByteArray& inner)
{
    return "<proxy_settings>" + inner + "</proxy_settings>";
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void internetIdDocument();
    void internetIdDefaults();

    void proxyDefaults();
    void proxyDocument();
    void proxyPasswordWrites();
    void proxyReadRules_data();
    void proxyReadRules();
    void loadFromBase64_data();
    void loadFromBase64();
};

void TestSettings::initTestCase()
{
    // QtTest runs this before the first test and before the data functions, one of which already
    // encrypts a password.
    TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
}

void TestSettings::internetIdDocument()
{
    TInternetIdSettings s;
    s.internet_id = QStringLiteral("123-456-789");
    s.use_inet_connection = true;
    s.inet_server = QStringLiteral("id.example.lan");
    s.use_custom_inet_server = true;
    s.inet_id_port = 5700;
    s.use_inet_id_ipv6 = true;
    s.inet_id_use_pin = true;
    // The PIN is text, not a number, so its leading zeros must survive.
    s.inet_id_pin = QStringLiteral("0042");
    const QByteArray expected = readTestData(QStringLiteral("addressbook/internet_id_settings_full.xml"));
    QCOMPARE(serialized(s), expected);

    TInternetIdSettings copy;
    // Comparing the written documents covers every field that is serialised, so a field forgotten
    // in assign() would show here if it is in the document.
    copy.assign(s);
    QCOMPARE(serialized(copy), expected);
}

void TestSettings::internetIdDefaults()
{
    TInternetIdSettings fresh;
    QCOMPARE(fresh.inet_id_port, 5655);

    TInternetIdSettings s;
    s.internet_id = QStringLiteral("x");
    s.use_inet_connection = true;
    s.inet_id_port = 1;
    s.inet_id_pin = QStringLiteral("9");
    // Reading replaces the record and does not merge into it: elements absent from the document go
    // back to their defaults, here port 1 to 5655.
    QVERIFY(s.unSerialize("<xvm_internet_id_settings/>"));
    QCOMPARE(s.inet_id_port, 5655);
    QVERIFY(s.internet_id.isEmpty() && s.inet_server.isEmpty() && s.inet_id_pin.isEmpty());
    QVERIFY(!s.use_inet_connection && !s.use_custom_inet_server && !s.use_inet_id_ipv6 && !s.inet_id_use_pin);
}

void TestSettings::proxyDefaults()
{
    TProxySettings p;
    QVERIFY(!p.use_proxy);
    QCOMPARE(p.proxy_type, 0);
    QCOMPARE(p.port, 8080);
    fillProxy(p);
    p.resetDefault();
    QVERIFY(!p.use_proxy && !p.need_auth && !p.ntml_auth);
    QCOMPARE(p.proxy_type, 0);
    QCOMPARE(p.port, 8080);
    QVERIFY(p.host.isEmpty() && p.username.isEmpty() && p.password.isEmpty() && p.domain.isEmpty());
}

void TestSettings::proxyDocument()
{
    TProxySettings p;
    fillProxy(p);
    QStringList secrets;
    // The encrypted text is cut out before the comparison and collected in secrets, where it is
    // decrypted below to prove that it holds the right password.
    const QByteArray written = maskElementText(serialized(p), QStringLiteral("password_enc"), &secrets);
    QCOMPARE(written, readTestData(QStringLiteral("addressbook/proxy_settings_full.xml")));
    QCOMPARE(secrets.size(), 1);
    QString plain;
    QVERIFY(TStoredSecret::unprotect(secrets[0], plain));
    QCOMPARE(plain, QStringLiteral("proxy pw"));

    // Round trip through the Base64 form a connection keeps.
    TProxySettings back;
    QVERIFY(back.loadFromBase64(p.serializeToBase64()));
    QVERIFY(back.use_proxy && back.need_auth && back.ntml_auth);
    // This is Socks5 as a plain number. Documents store the type as a number, so renumbering the
    // constants would change the meaning of saved settings.
    QCOMPARE(back.proxy_type, 3);
    QCOMPARE(back.host, p.host);
    QCOMPARE(back.port, 1080);
    QCOMPARE(back.username, p.username);
    QCOMPARE(back.password, QStringLiteral("proxy pw"));
    QCOMPARE(back.domain, p.domain);
}

void TestSettings::proxyPasswordWrites()
{
    TProxySettings p;
    fillProxy(p);
    QStringList first;
    QStringList second;
    maskElementText(serialized(p), QStringLiteral("password_enc"), &first);
    maskElementText(serialized(p), QStringLiteral("password_enc"), &second);
    // The same password encrypts to a different text each time, so two written documents cannot be
    // compared directly.
    QVERIFY(first[0] != second[0]);

    p.password.clear();
    QStringList none;
    const QByteArray empty = maskElementText(serialized(p), QStringLiteral("password_enc"), &none);
    // An empty password still writes its password_enc element, but with no text in it. The list
    // thus holds one empty string and is not itself empty.
    QCOMPARE(none, QStringList{QString()});
    QVERIFY(empty.contains("<password></password>"));
}

void TestSettings::proxyReadRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("password");

    QTest::newRow("empty") << proxyDoc("") << 0 << 8080 << "" << "";
    // An unknown type falls back to 0, above the range as well as below it, while a known one such
    // as 2 is kept.
    QTest::newRow("type 7") << proxyDoc("<proxy_type>7</proxy_type>") << 0 << 8080 << "" << "";
    QTest::newRow("type -1") << proxyDoc("<proxy_type>-1</proxy_type>") << 0 << 8080 << "" << "";
    QTest::newRow("type 2") << proxyDoc("<proxy_type>2</proxy_type>") << 2 << 8080 << "" << "";
    // Valid ports run from 1 to 65535. Values outside, such as 0 and 70000, become the default
    // 8080 and are not clamped to the nearest limit.
    QTest::newRow("port 0") << proxyDoc("<port>0</port>") << 0 << 8080 << "" << "";
    QTest::newRow("port 70000") << proxyDoc("<port>70000</port>") << 0 << 8080 << "" << "";
    QTest::newRow("port 65535") << proxyDoc("<port>65535</port>") << 0 << 65535 << "" << "";
    QTest::newRow("port 1") << proxyDoc("<port>1</port>") << 0 << 1 << "" << "";
    QTest::newRow("host trimmed") << proxyDoc("<host>\t p.example \n</host>") << 0 << 8080 << "p.example" << "";
    // A password in clear text is never taken over; only password_enc counts.
    QTest::newRow("clear password ignored") << proxyDoc("<password>clear</password>") << 0 << 8080 << "" << "";
    // A password that cannot be decrypted is read as empty, and the rest of the document still
    // loads.
    QTest::newRow("password_enc damaged") << proxyDoc("<password_enc>AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA</password_enc>")
                                          << 0 << 8080 << "" << "";
    QTest::newRow("password_enc not base64") << proxyDoc("<password_enc>%%%</password_enc>") << 0 << 8080 << ""
                                             << "";
    // Encrypted at run time with the key in use, because the text is different on each write. The
    // blanks around it must not disturb reading.
    const QString enc = TStoredSecret::protect(QStringLiteral("pw"));
    QTest::newRow("password_enc with blanks")
        << proxyDoc("<password_enc>  " + enc.toLatin1() + " </password_enc>") << 0 << 8080 << "" << "pw";
}

void TestSettings::proxyReadRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, type);
    QFETCH(int, port);
    QFETCH(QString, host);
    QFETCH(QString, password);
    TProxySettings p;
    fillProxy(p);
    // Succeeds for every row: a bad value costs only its own field, not the document.
    QVERIFY(p.unSerialize(bytes));
    QCOMPARE(p.proxy_type, type);
    QCOMPARE(p.port, port);
    QCOMPARE(p.host, host);
    QCOMPARE(p.password, password);
}

void TestSettings::loadFromBase64_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("useProxy");

    TProxySettings p;
    fillProxy(p);
    const QString valid = p.serializeToBase64();
    QTest::newRow("valid") << valid << true << true;
    QTest::newRow("valid with blanks") << "  " + valid + "\n" << true << true;
    // Only blank or empty text gives false. The two rows after these return true although nothing
    // usable is in them, so true does not mean that settings were found.
    QTest::newRow("spaces") << "   " << false << false;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("not a document") << "aGVsbG8=" << true << false;
    QTest::newRow("not base64") << "***" << true << false;
}

void TestSettings::loadFromBase64()
{
    QFETCH(QString, text);
    QFETCH(bool, result);
    QFETCH(bool, useProxy);
    TProxySettings p;
    fillProxy(p);
    QCOMPARE(p.loadFromBase64(text), result);
    QCOMPARE(p.use_proxy, useProxy);
    // Without usable settings the record ends up at its defaults, even when the call returned
    // false; the values from fillProxy() must not remain.
    if (!useProxy) {
        QCOMPARE(p.port, 8080);
        QVERIFY(p.host.isEmpty() && p.password.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
