/*
 * Checks the text, list, path, sorting and id helpers of TCommonUtils and the Base64 and digest
 * helpers of THashUtils against fixed expected values. Most tests are table driven: Qt Test calls
 * the function with the _data suffix first, then runs the matching test once per row, where QFETCH
 * takes the columns by name and type. The two list tables describe one byte format from both
 * sides, and the round trip joins writer and reader. The tests share no members; the one that
 * changes the process-wide default locale puts it back itself.
 */
#include "core/commonutils.h"
#include "core/hashutils.h"
#include "testdata.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

using xvmtest::hex;

// Qt Test finds the private slots through the meta object and runs them in the order declared
// here. A slot ending in _data is not run as a test of its own, so its name must match its test
// exactly.
class TestCommonUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void utf16Bytes();
    void saveStringList_data();
    void saveStringList();
    void parseStringList_data();
    void parseStringList();
    void stringListRoundTrip();
    void delphiCommaText_data();
    void delphiCommaText();
    void pixelFormat_data();
    void pixelFormat();
    void viewerInternetId();
    void pathDelimiters_data();
    void pathDelimiters();
    void logicalCompare_data();
    void logicalCompare();
    void logicalCompareInCLocale();
    void internetId_data();
    void internetId();
    void currentUserName();

    void base64_data();
    void base64();
    void base64SkipsForeignCharacters_data();
    void base64SkipsForeignCharacters();
    void digests();
};

void TestCommonUtils::utf16Bytes()
{
    // The result is plain UTF-16LE with neither a byte order mark nor a terminator: 'A' gives 41
    // 00 and 'b' gives 62 00.
    QCOMPARE(TCommonUtils::stringToUtf16ByteArray(QStringLiteral("Ab")), hex("41 00 62 00"));
    QCOMPARE(TCommonUtils::stringToUtf16ByteArray(QString()), QByteArray());
    // A character outside the basic plane is two code units.
    QCOMPARE(TCommonUtils::stringToUtf16ByteArray(QString::fromUtf8("\xF0\x9F\x98\x80")), hex("3D D8 00 DE"));

    // Five bytes hold two whole units and half of a third; the lone 63 is dropped rather than
    // padded. By the same rule a single byte gives an empty text.
    QCOMPARE(TCommonUtils::utf16ByteArrayToString(hex("41 00 62 00 63")), QStringLiteral("Ab"));
    QCOMPARE(TCommonUtils::utf16ByteArrayToString(hex("41")), QString());
    QCOMPARE(TCommonUtils::utf16ByteArrayToString(QByteArray()), QString());

    QVERIFY(TCommonUtils::isByteArrayEqual(hex("01 02"), hex("01 02")));
    // A common prefix is not enough, the lengths must match as well.
    QVERIFY(!TCommonUtils::isByteArrayEqual(hex("01 02"), hex("01 02 00")));
    // A null array and an empty one count as equal.
    QVERIFY(TCommonUtils::isByteArrayEqual(QByteArray(), QByteArray("")));
}

void TestCommonUtils::saveStringList_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QByteArray>("bytes");
    // The mark FF FE comes first, and a CR LF pair follows each item, the last one too: 2 + 2 + 4
    // + 2 + 4 = 14 bytes.
    QTest::newRow("two items") << QStringList{"a", "b"} << hex("FF FE 61 00 0D 00 0A 00 62 00 0D 00 0A 00");
    // No items means no bytes, not even the mark. That keeps an empty list apart from a list with
    // one empty item, which gives the mark and one line break.
    QTest::newRow("empty list") << QStringList{} << QByteArray();
    QTest::newRow("one empty item") << QStringList{""} << hex("FF FE 0D 00 0A 00");
}

void TestCommonUtils::saveStringList()
{
    QFETCH(QStringList, list);
    QFETCH(QByteArray, bytes);
    QCOMPARE(TCommonUtils::saveTextAsStringListUtf16(list), bytes);
}

void TestCommonUtils::parseStringList_data()
{
    // The mark at the start selects the encoding, and bytes without a mark are read as UTF-8.
    // Lines end at LF, and a CR directly before it belongs to the break.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("list");
    QTest::newRow("utf16le as written") << hex("FF FE 61 00 0D 00 0A 00 62 00 0D 00 0A 00") << QStringList{"a", "b"};
    QTest::newRow("utf8 empty line inside") << QByteArray("a\n\nb\n") << QStringList{"a", "", "b"};
    // Text after the last break is still an item, so a missing final break loses nothing.
    QTest::newRow("utf8 crlf, no final break") << QByteArray("one\r\ntwo") << QStringList{"one", "two"};
    QTest::newRow("utf8 with mark") << hex("EF BB BF 78 0A C3 A9") << QStringList{"x", QString::fromUtf8("\xC3\xA9")};
    QTest::newRow("utf16be") << hex("FE FF 00 61 00 0A 00 62") << QStringList{"a", "b"};
    QTest::newRow("utf32be") << hex("00 00 FE FF 00 00 00 61 00 00 00 0A") << QStringList{"a"};
    QTest::newRow("empty") << QByteArray() << QStringList{};
    // With nothing after the mark there is no line at all, whereas a single break ends one empty
    // line.
    QTest::newRow("mark only") << hex("FF FE") << QStringList{};
    QTest::newRow("single break") << QByteArray("\n") << QStringList{""};
    QTest::newRow("lone cr stays in the line") << QByteArray("a\rb\n") << QStringList{"a\rb"};
    // Of the two CRs one goes with the LF and the other stays in the item. This lets an item that
    // itself ends in CR come back whole from the written form.
    QTest::newRow("only one cr is taken") << QByteArray("a\r\r\n") << QStringList{"a\r"};
    // A first item that starts with U+0000 must not pass for UTF-32LE.
    QTest::newRow("utf16le first unit zero")
        << hex("FF FE 00 00 41 00 0D 00 0A 00") << QStringList{QString(QChar(0)) + QLatin1Char('A')};
    // After the break only the byte 62 is left, which is half a unit, so no second item appears.
    QTest::newRow("odd trailing byte dropped") << hex("FF FE 61 00 0A 00 62") << QStringList{"a"};
}

void TestCommonUtils::parseStringList()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, list);
    QCOMPARE(TCommonUtils::parseStringListUtf16(bytes), list);
}

void TestCommonUtils::stringListRoundTrip()
{
    // Each item here strains the format: empty items at both ends, a backslash and blanks,
    // Cyrillic with a surrogate pair, and a final CR that is written as CR CR LF. QStringList
    // compares a null string equal to an empty one, so that difference is not checked.
    const QStringList list{
        QString(),
        QStringLiteral("path\\with spaces"),
        QString::fromUtf8("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\x98\x80"),
        QStringLiteral("trailing cr\r"),
        QString(),
    };
    QCOMPARE(TCommonUtils::parseStringListUtf16(TCommonUtils::saveTextAsStringListUtf16(list)), list);
}

void TestCommonUtils::delphiCommaText_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("text");
    // A blank, a quote or a comma puts the item in quotes, and a quote inside is doubled: x"y
    // becomes "x""y". The item c needs none and stays bare.
    QTest::newRow("quoting") << QStringList{"a b", "c", "x\"y", "d,e"}
                             << QStringLiteral("\"a b\",c,\"x\"\"y\",\"d,e\"");
    QTest::newRow("empty list") << QStringList{} << QString();
    // A single empty item must be written as two quotes, since an empty text already stands for
    // the empty list. Between other items the commas alone show it.
    QTest::newRow("one empty item") << QStringList{""} << QStringLiteral("\"\"");
    QTest::newRow("empty item inside") << QStringList{"a", "", "b"} << QStringLiteral("a,,b");
    // The tab forces the quotes but is itself written unchanged.
    QTest::newRow("control character") << QStringList{"a\tb", "c"} << QStringLiteral("\"a\tb\",c");
    QTest::newRow("non-ascii bare") << QStringList{QString::fromUtf8("\xC3\xA9t\xC3\xA9")} << QString::fromUtf8("\xC3\xA9t\xC3\xA9");
}

void TestCommonUtils::delphiCommaText()
{
    QFETCH(QStringList, list);
    QFETCH(QString, text);
    QCOMPARE(TCommonUtils::stringsToDelphiCommaText(list), text);
}

void TestCommonUtils::pixelFormat_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("bits");
    // The index is the format code, so code 2 expects 4 bits and code 6 expects 24. Codes without
    // a depth of their own give 15. The loop below runs to 8, the last index, and must change with
    // the array.
    const int expected[] = {15, 1, 4, 8, 15, 16, 24, 15, 15};
    for (int code = 0; code <= 8; ++code)
        QTest::addRow("code %d", code) << code << expected[code];
    // A code outside the table falls back to 15 as well.
    QTest::newRow("code 255") << 255 << 15;
}

void TestCommonUtils::pixelFormat()
{
    QFETCH(int, code);
    QFETCH(int, bits);
    QCOMPARE(TCommonUtils::pixelFormatToInt(TVclPixelFormat(code)), bits);
}

void TestCommonUtils::viewerInternetId()
{
    const QString id = TCommonUtils::generateViewerInternetId();
    // The id is V- and 18 upper-case hexadecimal digits, 20 characters in all; the id is printed
    // when the pattern does not match.
    QVERIFY2(QRegularExpression(QStringLiteral("^V-[0-9A-F]{18}$")).match(id).hasMatch(), qPrintable(id));
    // A second call in the same process must give the same id, not a new one.
    QCOMPARE(TCommonUtils::generateViewerInternetId(), id);
}

void TestCommonUtils::pathDelimiters_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("included");
    QTest::addColumn<QString>("excluded");
    // Both slash and backslash count as delimiters. Including adds a slash when the path ends in
    // neither; excluding strips the whole run at the end, so "a/\/" becomes "a".
    QTest::newRow("plain") << "/a/b" << "/a/b/" << "/a/b";
    QTest::newRow("slash") << "/a/b/" << "/a/b/" << "/a/b";
    QTest::newRow("backslash") << "C:\\x\\" << "C:\\x\\" << "C:\\x";
    QTest::newRow("two slashes") << "a//" << "a//" << "a";
    QTest::newRow("mixed") << "a/\\/" << "a/\\/" << "a";
    // Stripping stops at one slash when nothing else would be left, so the root stays the root.
    QTest::newRow("root") << "/" << "/" << "/";
    QTest::newRow("only slashes") << "///" << "///" << "/";
    // An empty path gains a slash when one is to be included but stays empty when it is to be
    // excluded.
    QTest::newRow("empty") << "" << "/" << "";
}

void TestCommonUtils::pathDelimiters()
{
    QFETCH(QString, path);
    QFETCH(QString, included);
    QFETCH(QString, excluded);
    QCOMPARE(TCommonUtils::includeTrailingPathDelimiter(path), included);
    QCOMPARE(TCommonUtils::excludeTrailingPathDelimiter(path), excluded);
}

void TestCommonUtils::logicalCompare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");
    // Runs of digits compare as numbers: 2 is less than 10, although the character '2' sorts after
    // '1'.
    QTest::newRow("digits by value") << "item2" << "item10" << -1;
    QTest::newRow("digits by value reversed") << "item10" << "item2" << 1;
    QTest::newRow("case ignored") << "Server" << "server" << 0;
    QTest::newRow("letters") << "alpha" << "Beta" << -1;
    QTest::newRow("equal") << "pc 7" << "pc 7" << 0;
    QTest::newRow("empty first") << "" << "10.0.0.2" << -1;
    QTest::newRow("addresses by value") << "10.0.0.9" << "10.0.0.10" << -1;
}

void TestCommonUtils::logicalCompare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    const int r = TCommonUtils::strLogicalCompare(a, b);
    // Just the sign is promised, not the size, so any result is reduced to -1, 0 or 1: for r = -5
    // this is 0 - 1 = -1.
    QCOMPARE((r > 0) - (r < 0), sign);
    // The texts' keys compare the same way.
    const int k = TCommonUtils::strLogicalSortKey(a).compare(TCommonUtils::strLogicalSortKey(b));
    // Sorting by stored keys must give the same order as comparing the texts directly.
    QCOMPARE((k > 0) - (k < 0), sign);
}

void TestCommonUtils::logicalCompareInCLocale()
{
    // Constructed without arguments, this takes the current default locale. It is set again before
    // the check, because a failing QVERIFY returns at once and would leave the C locale to later
    // tests.
    const QLocale old;
    QLocale::setDefault(QLocale::c());
    const int r = TCommonUtils::strLogicalCompare(QStringLiteral("Item2"), QStringLiteral("item10"));
    QLocale::setDefault(old);
    QVERIFY(r < 0);
}

void TestCommonUtils::internetId_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");
    QTest::addColumn<bool>("isId");
    QTest::addColumn<QString>("decorated");
    // Normalizing drops blanks, dashes and punctuation and raises letters to upper case. An id is
    // then 9 or 12 digits, or an S followed by 16 hexadecimal digits; numeric ids are decorated in
    // groups of three.
    QTest::newRow("nine digits in groups") << " 123 456 789 " << "123456789" << true << "123-456-789";
    QTest::newRow("twelve digits with dashes") << "123-456-789-012" << "123456789012" << true << "123-456-789-012";
    QTest::newRow("twelve digits with blanks") << "1234 5678 9012" << "123456789012" << true << "123-456-789-012";
    // Decorating leaves this kind of id exactly as given, lower case included.
    QTest::newRow("server id lower case") << "s0123456789abcdef" << "S0123456789ABCDEF" << true
                                          << "s0123456789abcdef";
    QTest::newRow("punctuation removed") << "\"12:3;4'56-789\"" << "123456789" << true << "123-456-789";
    // What is not an id comes back undecorated with its outer blanks, not in its normalized form.
    QTest::newRow("eight digits") << " 12345678 " << "12345678" << false << " 12345678 ";
    QTest::newRow("ten digits") << "1234567890" << "1234567890" << false << "1234567890";
    QTest::newRow("letter first") << "a23456789" << "A23456789" << false << "a23456789";
    QTest::newRow("17 without s") << "X0123456789ABCDEF" << "X0123456789ABCDEF" << false << "X0123456789ABCDEF";
    QTest::newRow("empty") << "" << "" << false << "";
    QTest::newRow("text") << "abc" << "ABC" << false << "abc";
    // Digits of other scripts are decimal digits too.
    const QString arabicIndic = QString::fromUtf8("\xD9\xA1\xD9\xA2\xD9\xA3\xD9\xA4\xD9\xA5\xD9\xA6\xD9\xA7\xD9\xA8\xD9\xA9");
    // The digits are kept in their own script. Each is one QChar, though two bytes in UTF-8, so
    // left and mid cut after whole digits.
    QTest::newRow("arabic-indic digits") << arabicIndic << arabicIndic << true
                                         << arabicIndic.left(3) + "-" + arabicIndic.mid(3, 3) + "-" + arabicIndic.mid(6);
}

void TestCommonUtils::internetId()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QFETCH(bool, isId);
    QFETCH(QString, decorated);
    QCOMPARE(TCommonUtils::normalizeInternetId(text), normalized);
    QCOMPARE(TCommonUtils::isStringInternetId(text), isId);
    QCOMPARE(TCommonUtils::decorateInternetId(text), decorated);
}

void TestCommonUtils::currentUserName()
{
    // The expected name belongs to the effective user, which can differ from the real one. The
    // entry is owned by the C library and is not freed here.
    const passwd* entry = getpwuid(geteuid());
    QVERIFY(entry && entry->pw_name);
    QCOMPARE(TCommonUtils::getCurrentUserName(), QString::fromLocal8Bit(entry->pw_name));
}

void TestCommonUtils::base64_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("one byte") << QByteArray("f") << "Zg==";
    QTest::newRow("two bytes") << QByteArray("fo") << "Zm8=";
    QTest::newRow("three bytes") << QByteArray("foo") << "Zm9v";
    // The 24 bits split into the values 62, 63, 62, 63, which are the two characters where the
    // standard and the URL alphabet differ.
    QTest::newRow("plus and slash") << hex("FB FF BF") << "+/+/";
    // 100 bytes give 136 characters, long enough to show a line break if the encoder wrapped at
    // 76.
    QTest::newRow("no line breaks") << QByteArray(100, 'x') << QString(QByteArray(100, 'x').toBase64());
}

void TestCommonUtils::base64()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, text);
    const QString encoded = THashUtils::DataToBase64(data);
    QCOMPARE(encoded, text);
    QVERIFY(!encoded.contains(QLatin1Char('\n')));
    // Decoding starts from the expected text, so it does not depend on the encoder's result.
    QCOMPARE(THashUtils::Base64ToData(text), data);
}

void TestCommonUtils::base64SkipsForeignCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("line breaks and blanks") << "Zm9v\r\n YmFy" << QByteArray("foobar");
    // The characters '-' and '_' are passed over, not read as 62 and 63, so Zm9v remains.
    QTest::newRow("url alphabet skipped") << "Zm-9_v" << QByteArray("foo");
    // The literal is split because a hexadecimal escape takes in all hexadecimal digits that
    // follow, and would swallow the 9.
    QTest::newRow("non-ascii skipped") << QString::fromUtf8("Zm\xC3\xA9" "9v") << QByteArray("foo");
    // Padding is skipped like any foreign character and does not end the data. ZgZm8 holds 30
    // bits: the bytes 66 06 66, and six left-over bits that are dropped.
    QTest::newRow("padding inside") << "Zg==Zm8=" << QByteArray("f\x06" "f", 3);
    QTest::newRow("nothing usable") << "***" << QByteArray();
}

void TestCommonUtils::base64SkipsForeignCharacters()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, data);
    QCOMPARE(THashUtils::Base64ToData(text), data);
}

void TestCommonUtils::digests()
{
    // The digest is written in lower-case hexadecimal, and empty data has a digest too. Unlike the
    // text digests below, MD5 here is taken over the bytes as passed.
    QCOMPARE(THashUtils::md5fromData(QByteArray()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    QCOMPARE(THashUtils::md5fromData("abc"), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    // Digests of text are taken over its UTF-16LE bytes.
    QCOMPARE(THashUtils::sha512(QStringLiteral("abc")),
             QStringLiteral("add8b8154df7a734d2947a981f4e61c5366710d610040e5b54894d1006e89283"
                            "cba082287ed5dd4c25cdaa5af56d24ab9fbedc56897130b0b5f3e50c7f9ee6df"));
    // The hashed bytes are 41 00 62 00, not the two bytes of the Latin-1 text.
    QCOMPARE(THashUtils::hashAsUtf16(QStringLiteral("Ab"), QCryptographicHash::Sha256),
             QStringLiteral("af72d1a26f0879fcd64c52967e8fc82e5073e95a094fb537580688818c82fae8"));
}

QTEST_GUILESS_MAIN(TestCommonUtils)
#include "tst_commonutils.moc"
