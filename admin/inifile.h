#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// The INI files of the maker's update server (the upgrade INI and the
// announcement files), read line by line:
// - the bytes are UTF-8; a leading byte-order mark is dropped;
// - lines end at line feeds and are trimmed, so CR LF line ends read alike;
// - empty lines and lines that begin with ";" or "#" are skipped; a ";"
//   after a value belongs to the value;
// - "[name]" opens a section (name trimmed; lower-cased or as written, as
//   the caller asks); a section that occurs twice is one section;
// - any other line with "=" is a key line: the key (text before the first
//   "=", trimmed, lower-cased) and the value (the rest, trimmed, case kept);
//   a later value of the same key replaces the earlier one;
// - key lines before the first header belong to the section named "";
// - every other line is skipped: there is no quoting, escape or
//   continuation, and nothing fails the parse.
// The cost is linear in the input; the download bounds its size.
class TIniFile
{
public:
    using TSection = QHash<QString, QString>;
    using TSections = QHash<QString, TSection>;

    enum class TSectionNames {
        LowerCase, // the upgrade INI: [ Mac ] opens "mac"
        AsWritten  // the announcement files: section names are ids
    };

    static TSections parse(const QByteArray& bytes, TSectionNames names = TSectionNames::LowerCase);

    // The value of a key of a section; empty when either is missing.
    static QString value(const TSections& sections, const QString& section, const QString& key);
    // The value as a base-10 32-bit integer; nothing when it is missing, is
    // no number or lies outside the 32-bit signed range.
    static std::optional<qint32> number(const TSections& sections, const QString& section, const QString& key);
    static std::optional<qint32> toNumber(const QString& text);
};
