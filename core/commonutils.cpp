/*
 * Helpers for UTF-16 bytes, string lists, path endings, logical ordering, Internet IDs and the
 * login name. The list writer and the parser are a pair: the mark the first one writes selects the
 * decoder of the second. The ID checks and the decoration work on the normalised form. The two
 * ordering functions share a collator per thread, the only state kept between calls.
 */
#include "commonutils.h"

#include "hashutils.h"

#include <QCollator>
#include <QLocale>
#include <QStringDecoder>
#include <QSysInfo>
#include <QtEndian>

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>

QByteArray TCommonUtils::stringToUtf16ByteArray(const QString& text)
{
    // Two bytes for each UTF-16 unit, low byte first on every machine and without a mark: "A"
    // becomes 41 00.
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(text.utf16(), text.size(), out.data());
    return out;
}

QString TCommonUtils::utf16ByteArrayToString(const QByteArray& bytes)
{
    // An odd last byte is dropped: 5 bytes give 2 units, and a single byte gives an empty string.
    const qsizetype units = bytes.size() / 2;
    if (units == 0)
        return {};
    QString out(units, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(bytes.constData(), units, out.data());
    return out;
}

bool TCommonUtils::isByteArrayEqual(const QByteArray& a, const QByteArray& b)
{
    return a == b;
}

QByteArray TCommonUtils::saveTextAsStringListUtf16(const QList<QString>& list)
{
    // An empty list gives no bytes at all, while a list of one empty string gives FF FE 0D 00 0A
    // 00, so the parser can tell them apart. An item that contains a line feed comes back as
    // several items.
    if (list.isEmpty())
        return {};
    static const char bom[] = {'\xFF', '\xFE'};
    static const char crlf[] = {'\x0D', '\x00', '\x0A', '\x00'};
    // Mark, text and line ends: the list {"ab"} takes 2 + 4 + 4 = 10 bytes.
    qsizetype total = 2;
    for (const QString& s : list)
        total += s.size() * 2 + 4;
    QByteArray out;
    out.reserve(total);
    out.append(bom, 2);
    for (const QString& s : list) {
        out.append(stringToUtf16ByteArray(s));
        out.append(crlf, 4);
    }
    return out;
}

namespace {

// The encoding a byte-order mark announces. FF FE is always read as UTF-16LE:
// it is what the list writer produces, and a list whose first item starts
// with U+0000 would otherwise pass for UTF-32LE.
QStringConverter::Encoding encodingOf(const QByteArray& bytes, qsizetype& bomSize)
{
    // Where char is signed, a byte FF would read as -1 and never match 0xFF without the cast.
    const auto at = [&](qsizetype i) { return static_cast<uchar>(bytes.at(i)); };
    const qsizetype n = bytes.size();
    if (n >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) {
        bomSize = 3;
        return QStringConverter::Utf8;
    }
    if (n >= 4 && at(0) == 0x00 && at(1) == 0x00 && at(2) == 0xFE && at(3) == 0xFF) {
        bomSize = 4;
        return QStringConverter::Utf32BE;
    }
    if (n >= 2 && at(0) == 0xFF && at(1) == 0xFE) {
        bomSize = 2;
        return QStringConverter::Utf16LE;
    }
    if (n >= 2 && at(0) == 0xFE && at(1) == 0xFF) {
        bomSize = 2;
        return QStringConverter::Utf16BE;
    }
    bomSize = 0;
    return QStringConverter::Utf8;
}

} // namespace

QList<QString> TCommonUtils::parseStringListUtf16(const QByteArray& bytes)
{
    QList<QString> result;
    if (bytes.isEmpty())
        return result;
    qsizetype bomSize = 0;
    const QStringConverter::Encoding encoding = encodingOf(bytes, bomSize);
    // The mark is skipped by hand; the decoder must keep a second one as text.
    QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder(QByteArrayView(bytes).sliced(bomSize));
    if (text.isEmpty())
        return result;

    qsizetype start = 0;
    const qsizetype n = text.size();
    // "a\r\nb" has its line feed at 2: the first pass takes "a" and goes on at 3, the second finds
    // no line feed and takes "b". A line feed at the very end adds no empty item.
    while (start < n) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const bool lastLine = end < 0;
        if (lastLine)
            end = n;
        qsizetype lineEnd = end;
        // A carriage return is dropped only directly before a line feed; at the end of an
        // unfinished last line it stays as text.
        if (!lastLine && lineEnd > start && text.at(lineEnd - 1) == QLatin1Char('\r'))
            --lineEnd;
        result.append(text.mid(start, lineEnd - start));
        start = end + 1;
    }
    return result;
}

QString TCommonUtils::stringsToDelphiCommaText(const QList<QString>& list)
{
    if (list.isEmpty())
        return {};
    // Without the quotes this list would give the same empty text as an empty list.
    if (list.size() == 1 && list.first().isEmpty())
        return QStringLiteral("\"\"");
    QString out;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(',');
        const QString& item = list.at(i);
        bool quote = false;
        for (const QChar c : item) {
            // Space, control characters, quotes and commas force quoting: the items a b and c
            // become "a b",c. An empty item among others stays bare, as in a,,b.
            if (c.unicode() <= 32 || c == QLatin1Char('"') || c == QLatin1Char(',')) {
                quote = true;
                break;
            }
        }
        if (!quote) {
            out += item;
            continue;
        }
        QString quoted = item;
        // Inner quotes are doubled before the outer ones are added, so x"y becomes "x""y".
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        out += QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    return out;
}

int TCommonUtils::pixelFormatToInt(TVclPixelFormat format)
{
    switch (format) {
    case 1:
        return 1;
    case 2:
        return 4;
    case 3:
        return 8;
    case 4:
        return 15;
    case 5:
        return 16;
    case 6:
        return 24;
    // Values outside 1 to 6 give the same result as 4.
    default:
        return 15;
    }
}

QString TCommonUtils::generateViewerInternetId()
{
    // Derived from the machine's own ID, so it stays the same from run to run as long as that ID
    // does.
    const QString digest = THashUtils::md5fromData(QSysInfo::machineUniqueId());
    return QStringLiteral("V-") + digest.left(18).toUpper();
}

QString TCommonUtils::includeTrailingPathDelimiter(const QString& path)
{
    // A backslash also counts as a delimiter, though a slash is what gets added. An empty path
    // becomes "/".
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        return path;
    return path + QLatin1Char('/');
}

QString TCommonUtils::excludeTrailingPathDelimiter(const QString& path)
{
    qsizetype n = path.size();
    // Stopping at one character keeps the root: "/" stays as it is, and "/a//" becomes "/a".
    while (n > 1 && (path.at(n - 1) == QLatin1Char('/') || path.at(n - 1) == QLatin1Char('\\')))
        --n;
    return path.left(n);
}

namespace {

// The collator of the logical order. A collator is not safe to share between
// threads; each thread keeps one for the current default locale. The C
// locale has no collation of its own (Qt compares code points there and
// ignores the numeric mode), so English collation stands in for it.
QCollator& logicalCollator()
{
    struct Cache
    {
        QString localeName;
        std::optional<QCollator> collator;
    };
    thread_local Cache cache;
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    const QString name = locale.name();
    // Rebuilt only when the default locale has changed since this thread's last call. The returned
    // reference belongs to the calling thread and must not be passed to another.
    if (!cache.collator || cache.localeName != name) {
        cache.collator.emplace(locale);
        // Numeric mode compares runs of digits by value, so "file2" comes before "file10".
        cache.collator->setNumericMode(true);
        cache.collator->setCaseSensitivity(Qt::CaseInsensitive);
        cache.localeName = name;
    }
    return *cache.collator;
}

} // namespace

int TCommonUtils::strLogicalCompare(const QString& a, const QString& b)
{
    return logicalCollator().compare(a, b);
}

QCollatorSortKey TCommonUtils::strLogicalSortKey(const QString& text)
{
    // Keys are comparable only if made under the same locale, so the default locale must not
    // change while the keys of one sort are made.
    return logicalCollator().sortKey(text);
}

QString TCommonUtils::normalizeInternetId(const QString& id)
{
    // Trimming takes any white space off the ends, but inside the text only the plain space is
    // removed: " 123-456 789 " becomes "123456789", while an inner tab stays.
    const QString upper = id.trimmed().toUpper();
    QString out;
    out.reserve(upper.size());
    for (const QChar c : upper) {
        switch (c.unicode()) {
        case u' ':
        case u'-':
        case u';':
        case u':':
        case u'"':
        case u'\'':
            continue;
        default:
            out.append(c);
        }
    }
    return out;
}

namespace {

// Decimal digits of every script pass, not just 0 to 9. Empty text passes too, so callers check
// the length first.
bool allDecimalDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c.category() != QChar::Number_DecimalDigit)
            return false;
    }
    return true;
}

} // namespace

bool TCommonUtils::isStringInternetId(const QString& id)
{
    const QString n = normalizeInternetId(id);
    // Only the length and the first letter are tested here. A small s passes as well, since
    // normalising has raised it.
    if (n.size() == 17)
        return n.at(0) == QLatin1Char('S');
    if (n.size() == 9 || n.size() == 12)
        return allDecimalDigits(n);
    return false;
}

QString TCommonUtils::decorateInternetId(const QString& id)
{
    const QString n = normalizeInternetId(id);
    // Anything but 9 or 12 digits goes back exactly as given, not normalised.
    if ((n.size() != 9 && n.size() != 12) || !allDecimalDigits(n))
        return id;
    QString out;
    out.reserve(n.size() + n.size() / 3);
    // Both lengths divide by three, so the slice never runs past the end: "123456789" becomes
    // "123-456-789".
    for (qsizetype i = 0; i < n.size(); i += 3) {
        if (i > 0)
            out += QLatin1Char('-');
        out += QStringView(n).sliced(i, 3);
    }
    return out.toUpper();
}

namespace {

// The login name of the effective user from the user database, or empty.
QString userNameFromDatabase()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit.
    if (size <= 0)
        size = 1024;
    // A database entry larger than this is not a sane one.
    constexpr long maxSize = 1 << 20;
    while (size <= maxSize) {
        auto buffer = std::make_unique<char[]>(size_t(size));
        passwd entry{};
        passwd* found = nullptr;
        const int rc = getpwuid_r(geteuid(), &entry, buffer.get(), size_t(size), &found);
        // The buffer was too small: it is doubled and the call repeated, until the size would pass
        // 1048576 bytes and the name is given up as empty.
        if (rc == ERANGE) {
            size *= 2;
            continue;
        }
        // A missing entry is reported as rc 0 with a null result, so both are tested.
        if (rc != 0 || !found || !found->pw_name)
            return {};
        // pw_name points into the buffer, so the text is copied out before the buffer is freed.
        return QString::fromLocal8Bit(found->pw_name);
    }
    return {};
}

} // namespace

QString TCommonUtils::getCurrentUserName()
{
    QString name = userNameFromDatabase();
    if (!name.isEmpty())
        return name;
    name = qEnvironmentVariable("USER");
    if (!name.isEmpty())
        return name;
    name = qEnvironmentVariable("LOGNAME");
    if (!name.isEmpty())
        return name;
    // Last resort, the final part of the home path. The trailing slash must go first, or
    // "/home/user1/" would give an empty name instead of "user1".
    const QString home = excludeTrailingPathDelimiter(qEnvironmentVariable("HOME"));
    if (home.isEmpty())
        return {};
    const qsizetype slash = home.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? home : home.mid(slash + 1);
}
