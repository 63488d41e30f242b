/*
 * Splits the decoded text into lines and files each key under the most recently opened section, in
 * a hash of hashes. The lookups match exactly, so callers must pass keys in lower case and section
 * names in the form that parse was asked to produce.
 */
#include "inifile.h"

#include <QStringView>

TIniFile::TSections TIniFile::parse(const QByteArray& bytes, TSectionNames names)
{
    TSections sections;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QString current;
    const QStringView all(text);
    qsizetype start = 0;
    // The last line needs no line feed: its end becomes the text size and start then moves one
    // past it, which ends the loop.
    while (start <= all.size()) {
        qsizetype end = all.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = all.size();
        const QStringView line = all.mid(start, end - start).trimmed();
        start = end + 1;

        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.size() >= 2 && line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // "[]" gives the empty name, the same section that holds keys before the first header.
            current = line.mid(1, line.size() - 2).trimmed().toString();
            if (names == TSectionNames::LowerCase)
                current = current.toLower();
            // The lookup creates the entry, so a header without keys still counts as a present
            // section.
            sections[current];
            continue;
        }
        // Only the first "=" separates: "a=b=c" gives key "a" and value "b=c".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed().toString().toLower();
        sections[current].insert(key, line.mid(equals + 1).trimmed().toString());
    }
    return sections;
}

QString TIniFile::value(const TSections& sections, const QString& section, const QString& key)
{
    const auto found = sections.constFind(section);
    if (found == sections.constEnd())
        return QString();
    return found->value(key);
}

std::optional<qint32> TIniFile::number(const TSections& sections, const QString& section, const QString& key)
{
    const auto found = sections.constFind(section);
    if (found == sections.constEnd())
        return std::nullopt;
    const auto value = found->constFind(key);
    if (value == found->constEnd())
        return std::nullopt;
    return toNumber(*value);
}

std::optional<qint32> TIniFile::toNumber(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return qint32(n);
}
