// The INI files of the update server, read by table: sections and keys as
// the server writes them, the byte-order mark and CR LF, comments, repeats,
// lines that fit no rule, and the numbers read from values.

#include "admin/inifile.h"

#include <QTest>

// Parses small INI texts given as bytes and reads them back through value() and number(). The
// tables of rows cover single rules of the format and the limits of numbers; the other tests
// compare the two ways of treating section names and feed in cut or damaged data. Each parse
// result is a value of its own, so the tests share no state and can run in any order.
class TstIniFile : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void sectionNamesAsWritten();
    void fragmentedInputNeverFails();
    void numbers_data();
    void numbers();
};

// "present" is needed beside "value" because a missing key and a key with an empty value both read
// as "". Sections and keys are looked up in lower case, the form in which parse() stores them by
// default.
void TstIniFile::parse_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("value");

    const QByteArray plain = "[general]\nversion=70920\ntext_version=7.9.2.0\n[mac]\nversion=70911\n";
    QTest::newRow("plain") << plain << "general" << "version" << true << "70920";
    QTest::newRow("second section") << plain << "mac" << "version" << true << "70911";
    QTest::newRow("byte-order mark and CR LF")
        << QByteArray("\xEF\xBB\xBF[general]\r\nversion=70920\r\n[mac]\r\nversion=70911\r\n") << "general" << "version"
        << true << "70920";
    QTest::newRow("CR LF, last key") << QByteArray("[general]\r\nversion=70920\r\n[mac]\r\nversion=70911\r\n")
                                     << "mac" << "version" << true << "70911";
    // Blanks around names are cut off and capitals lowered: "[ Mac ]" is found as "mac" and
    // "Version " as "version".
    QTest::newRow("header with blanks and capitals") << QByteArray("[ Mac ]\nVersion = 70911\n") << "mac"
                                                     << "version" << true << "70911";
    // Only the first = separates key and value, so those in the address stay. The blank at the end
    // is cut off.
    QTest::newRow("value keeps its case and further =")
        << QByteArray("[mac]\npage_url = https://Example.test/get?a=B&c=D \n") << "mac" << "page_url" << true
        << "https://Example.test/get?a=B&c=D";
    QTest::newRow("semicolon after a value belongs to it") << QByteArray("[mac]\nversion=70911 ; beta\n") << "mac"
                                                           << "version" << true << "70911 ; beta";
    QTest::newRow("comment lines") << QByteArray("; a comment\n# another\n[mac]\n;version=1\n  # version=2\nversion=3\n")
                                   << "mac" << "version" << true << "3";
    // Keys ahead of any header are stored under the empty section name.
    QTest::newRow("keys before the first header") << QByteArray("version=12\n[mac]\nversion=3\n") << ""
                                                   << "version" << true << "12";
    QTest::newRow("section twice, last value wins")
        << QByteArray("[general]\nversion=1\n[linux]\nversion=2\n[general]\nversion=3\n") << "general" << "version"
        << true << "3";
    // A repeated header continues its section: "version" is replaced, while "x" from the first
    // part remains.
    QTest::newRow("section twice keeps the others") << QByteArray("[general]\nversion=1\nx=a\n[general]\nversion=3\n")
                                                    << "general" << "x" << true << "a";
    QTest::newRow("header without its bracket opens nothing")
        << QByteArray("[general]\nversion=1\n[mac\nversion=5\n") << "mac" << "version" << false << "";
    QTest::newRow("... and the key stays in the section before")
        << QByteArray("[general]\nversion=1\n[mac\nversion=5\n") << "general" << "version" << true << "5";
    QTest::newRow("line without =") << QByteArray("[mac]\nversion\n") << "mac" << "version" << false << "";
    QTest::newRow("empty key") << QByteArray("[mac]\n=x\n") << "mac" << "" << true << "x";
    QTest::newRow("empty value") << QByteArray("[mac]\nversion=\n") << "mac" << "version" << true << "";
    QTest::newRow("no line feed at the end") << QByteArray("[mac]\nversion=70911") << "mac" << "version" << true
                                             << "70911";
    // Without a line feed after the bracket the text is one line and no header. It is split at its
    // =, which makes "[mac]\rversion" a key of the empty section.
    QTest::newRow("lone CR is no line end") << QByteArray("[mac]\rversion=70911\n") << ""
                                            << "[mac]\rversion" << true << "70911";
    QTest::newRow("UTF-8 value") << QByteArray("[general]\ntext_version=7.9 \xC3\xA9t\xC3\xA9\n") << "general"
                                 << "text_version" << true << QString::fromUtf8("7.9 \xC3\xA9t\xC3\xA9");
    QTest::newRow("empty file") << QByteArray() << "general" << "version" << false << "";
    QTest::newRow("not an INI") << QByteArray("<html><body>Not found</body></html>") << "mac" << "version" << false
                                << "";
}

void TstIniFile::parse()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(bool, present);
    QFETCH(QString, value);
    const TIniFile::TSections sections = TIniFile::parse(ini);
    // For a missing section value() yields an empty one, so the check is simply false.
    QCOMPARE(sections.value(section).contains(key), present);
    QCOMPARE(TIniFile::value(sections, section, key), value);
}

// AsWritten keeps the capitals of section names but still trims them, and keys are lowered in
// either mode: "Title" is read as "title".
void TstIniFile::sectionNamesAsWritten()
{
    const QByteArray ini = "[Msg-1]\nTitle=Hello\n[msg-1]\ntitle=other\n[ Spaced ]\nkind=1\n";
    const TIniFile::TSections asWritten = TIniFile::parse(ini, TIniFile::TSectionNames::AsWritten);
    QCOMPARE(TIniFile::value(asWritten, "Msg-1", "title"), QStringLiteral("Hello"));
    QCOMPARE(TIniFile::value(asWritten, "msg-1", "title"), QStringLiteral("other"));
    QCOMPARE(TIniFile::value(asWritten, "Spaced", "kind"), QStringLiteral("1"));
    const TIniFile::TSections lower = TIniFile::parse(ini);
    // In lower case "Msg-1" and "msg-1" are one section, so two remain of three, and the later
    // title wins.
    QCOMPARE(lower.size(), 2);
    QCOMPARE(TIniFile::value(lower, "msg-1", "title"), QStringLiteral("other"));
}

void TstIniFile::fragmentedInputNeverFails()
{
    // Every prefix of a file (a cut download), and bytes that are no UTF-8,
    // parse without failing; a prefix never invents a key the whole file
    // lacks.
    const QByteArray ini = "\xEF\xBB\xBF[general]\r\nversion=70920\r\n[mac]\r\nversion=70911\r\npage_url=https://x.test/\r\n";
    const TIniFile::TSections whole = TIniFile::parse(ini);
    // Both ends are included, from no bytes to the whole file, so cuts fall inside the byte-order
    // mark, a header, a key and a CR LF pair.
    for (qsizetype n = 0; n <= ini.size(); ++n) {
        const TIniFile::TSections part = TIniFile::parse(ini.left(n));
        for (auto s = part.cbegin(); s != part.cend(); ++s) {
            // Only names are compared, since a cut value is rightly shorter: "version=709" is
            // still the key "version".
            for (auto k = s->cbegin(); k != s->cend(); ++k)
                QVERIFY2(whole.value(s.key()).contains(k.key()), qPrintable(s.key() + "/" + k.key()));
        }
    }
    // The length is given because the data contains a zero byte, at which the constructor would
    // otherwise stop and lose the last line.
    const TIniFile::TSections junk = TIniFile::parse(QByteArray("[mac]\nversion=\xff\xfe\x80\n\x00\x01=\x02", 22));
    // Bytes that are no UTF-8 leave a value that is not empty, yet it must not pass as a number.
    QVERIFY(TIniFile::value(junk, "mac", "version").size() > 0);
    QVERIFY(!TIniFile::number(junk, "mac", "version"));
}

// Only decimal values that fit 32 bits with sign count as numbers. In rows where "isNumber" is
// false the third column is not looked at.
void TstIniFile::numbers_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<int>("number");
    QTest::newRow("build") << "70911" << true << 70911;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("negative") << "-5" << true << -5;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign would be
    // applied only after the literal.
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("above 32 bits") << "2147483648" << false << 0;
    QTest::newRow("below 32 bits") << "-2147483649" << false << 0;
    QTest::newRow("with a comment") << "70911 ; beta" << false << 0;
    QTest::newRow("letters") << "7.9.1.1" << false << 0;
    QTest::newRow("hexadecimal") << "0x1151F" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
}

// Puts each value into a small INI text and reads it back, so the number passes through the parser
// first.
void TstIniFile::numbers()
{
    QFETCH(QString, value);
    QFETCH(bool, isNumber);
    QFETCH(int, number);
    const TIniFile::TSections sections = TIniFile::parse(("[mac]\nversion=" + value + "\n").toUtf8());
    const std::optional<qint32> read = TIniFile::number(sections, "mac", "version");
    QCOMPARE(read.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*read, number);
    // A missing key or section gives no number, the same result as an unreadable value, and not 0.
    QVERIFY(!TIniFile::number(sections, "mac", "missing"));
    QVERIFY(!TIniFile::number(sections, "missing", "version"));
}

// Starts without a GUI application, since parsing needs no display.
QTEST_GUILESS_MAIN(TstIniFile)
#include "tst_inifile.moc"
