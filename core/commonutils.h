#pragma once

#include <QByteArray>
#include <QCollator>
#include <QList>
#include <QString>

#include <cstdint>

// Colour-depth code of a remote screen (1..6).
using TVclPixelFormat = uint8_t;

// String helpers whose byte layouts Hosts and servers read.
class TCommonUtils
{
public:
    // UTF-16LE code units, no byte-order mark, no terminator.
    static QByteArray stringToUtf16ByteArray(const QString& text);
    // Inverse of the above; an odd last byte is ignored.
    static QString utf16ByteArrayToString(const QByteArray& bytes);
    static bool isByteArrayEqual(const QByteArray& a, const QByteArray& b);
    // FF FE, then each string's UTF-16LE bytes followed by CR LF.
    static QByteArray saveTextAsStringListUtf16(const QList<QString>& list);
    // Lines of a text with an optional byte-order mark (UTF-8 without one).
    static QList<QString> parseStringListUtf16(const QByteArray& bytes);
    // Comma text as a Host parses it into a string list.
    static QString stringsToDelphiCommaText(const QList<QString>& list);
    static int pixelFormatToInt(TVclPixelFormat format);
    // "V-" and 18 upper-case hex digits, stable for this machine.
    static QString generateViewerInternetId();
    static QString includeTrailingPathDelimiter(const QString& path);
    static QString excludeTrailingPathDelimiter(const QString& path);
    // Natural, case-insensitive order (item2 before item10).
    static int strLogicalCompare(const QString& a, const QString& b);
    // The text's key in that order: two keys compare as their texts do with
    // strLogicalCompare, faster where one text is compared many times (a
    // sort). Keys of different threads or locales do not compare.
    static QCollatorSortKey strLogicalSortKey(const QString& text);
    static QString normalizeInternetId(const QString& id);
    static bool isStringInternetId(const QString& id);
    static QString decorateInternetId(const QString& id);
    static QString getCurrentUserName();
};
