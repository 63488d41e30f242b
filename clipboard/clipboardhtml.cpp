/*
 * Wraps HTML in a CF_HTML header and takes it out again. toCfHtml first builds the marked document
 * and notes where the fragment lies in it, then adds the header's length to each position.
 * fromCfHtml reads the header line by line and then tries several ways to find the HTML, from the
 * header's offsets down to taking all that follows it. Tag searches run on a lower-cased copy of
 * equal length, so a position found there also holds in the original bytes.
 */
#include "clipboardhtml.h"

#include <array>

namespace {

const QByteArray Version_Prefix = QByteArrayLiteral("Version:");
const QByteArray Start_Marker = QByteArrayLiteral("<!--StartFragment-->");
const QByteArray End_Marker = QByteArrayLiteral("<!--EndFragment-->");

// Padding keeps the header's length independent of the values: 105 becomes 0000000105. A number of
// more than ten digits is not cut, so the header then grows.
QByteArray offsetText(qint64 offset)
{
    return QByteArray::number(offset).rightJustified(10, '0');
}

QByteArray cfHtmlHeader(qint64 startHtml, qint64 endHtml, qint64 startFragment, qint64 endFragment)
{
    QByteArray header;
    // With ten-digit offsets the five lines take 13 + 22 + 20 + 26 + 24 = 105 bytes, line ends
    // included.
    header.reserve(105);
    header += "Version:0.9\r\n";
    header += "StartHTML:" + offsetText(startHtml) + "\r\n";
    header += "EndHTML:" + offsetText(endHtml) + "\r\n";
    header += "StartFragment:" + offsetText(startFragment) + "\r\n";
    header += "EndFragment:" + offsetText(endFragment) + "\r\n";
    return header;
}

bool isBodyTagEnd(char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == '/' || c == '>';
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Changes only A to Z, so UTF-8 sequences of several bytes and the total length stay as they are;
// callers rely on the equal length.
QByteArray asciiLower(const QByteArray& bytes)
{
    QByteArray lower = bytes;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return lower;
}

// The first "<body" that is a tag of that name (followed by white space,
// "/" or ">"), or -1.
qsizetype findBodyTag(const QByteArray& lower)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = lower.indexOf("<body", from);
        if (at < 0)
            return -1;
        // The tag text is 5 bytes long. In "<bodyguard>" the next byte is "g", so the search goes
        // on one byte further; a "<body" at the very end does not count either.
        const qsizetype next = at + 5;
        if (next < lower.size() && isBodyTagEnd(lower.at(next)))
            return at;
        from = at + 1;
    }
}

} // namespace

QByteArray TClipboardHtml::toCfHtml(const QByteArray& html)
{
    QByteArray body;
    qint64 fragmentStart = 0;
    qint64 fragmentEnd = 0;
    bool marked = false;

    const qsizetype start = html.indexOf(Start_Marker);
    if (start >= 0) {
        // The end marker counts only behind the start marker. Without such a pair the document is
        // treated as unmarked and the body tag is tried next.
        const qsizetype end = html.indexOf(End_Marker, start + Start_Marker.size());
        if (end >= 0) {
            body = html;
            fragmentStart = start + Start_Marker.size();
            fragmentEnd = end;
            marked = true;
        }
    }
    if (!marked) {
        const QByteArray lower = asciiLower(html);
        const qsizetype tag = findBodyTag(lower);
        if (tag >= 0) {
            const qsizetype open = lower.indexOf('>', tag);
            const qsizetype close = lower.lastIndexOf("</body");
            // The closing tag must lie behind the opening tag's ">", or the slice between them
            // would get a negative length. For "<body></body>" close is open + 1 and the fragment
            // is empty.
            if (open >= 0 && close > open) {
                body.reserve(html.size() + Start_Marker.size() + End_Marker.size());
                body += QByteArrayView(html).first(open + 1);
                body += Start_Marker;
                body += QByteArrayView(html).sliced(open + 1, close - open - 1);
                body += End_Marker;
                body += QByteArrayView(html).sliced(close);
                fragmentStart = open + 1 + Start_Marker.size();
                // Only the start marker is inserted before the closing tag's place, so only its
                // length shifts the fragment's end; the end marker follows the fragment.
                fragmentEnd = close + Start_Marker.size();
                marked = true;
            }
        }
    }
    if (!marked) {
        const QByteArray open = QByteArrayLiteral("<html><body>") + Start_Marker;
        body = open + html + End_Marker + QByteArrayLiteral("</body></html>");
        // For "<b>x</b>" the opening part has 12 + 20 = 32 bytes, so the fragment runs from 32 to
        // 40. Behind a 105-byte header that gives StartFragment 137 and EndFragment 145.
        fragmentStart = open.size();
        fragmentEnd = open.size() + html.size();
    }

    // The header's own length moves every offset; it is 105 bytes unless an
    // offset needs more than 10 digits.
    qint64 headerSize = cfHtmlHeader(0, 0, 0, 0).size();
    QByteArray header;
    // Offsets that need more digits lengthen the header, which moves the offsets again. The loop
    // repeats until the length assumed is the length produced; normally the first pass fits.
    for (;;) {
        header = cfHtmlHeader(headerSize, headerSize + body.size(), headerSize + fragmentStart,
                              headerSize + fragmentEnd);
        if (header.size() == headerSize)
            break;
        headerSize = header.size();
    }
    QByteArray out;
    out.reserve(header.size() + body.size() + 1);
    out += header;
    out += body;
    out += '\0';
    return out;
}

QByteArray TClipboardHtml::fromCfHtml(const QByteArray& data)
{
    if (!data.startsWith(Version_Prefix))
        return data;

    // Cut at the first NUL before anything else, so that the offsets are checked against the text
    // alone and not against bytes behind it.
    const qsizetype nul = data.indexOf('\0');
    const QByteArray text = nul >= 0 ? data.first(nul) : data;
    const qint64 length = text.size();

    enum { StartHtml, EndHtml, StartFragment, EndFragment };
    static const std::array<QByteArray, 4> names = {QByteArrayLiteral("StartHTML"), QByteArrayLiteral("EndHTML"),
                                                    QByteArrayLiteral("StartFragment"),
                                                    QByteArrayLiteral("EndFragment")};
    // An offset that the header lacks stays -1 and fails the range checks below, since pos is
    // never negative.
    std::array<qint64, 4> offsets = {-1, -1, -1, -1};

    qsizetype pos = 0;
    while (pos < length) {
        qsizetype lineEnd = pos;
        while (lineEnd < length && text.at(lineEnd) != '\r' && text.at(lineEnd) != '\n')
            ++lineEnd;
        const QByteArrayView line = QByteArrayView(text).sliced(pos, lineEnd - pos);
        // A header line starts with an ASCII letter and holds a colon. A blank line or one
        // starting with "<" ends the header, and pos stays at its first byte.
        if (line.isEmpty() || !isAsciiLetter(line.front()))
            break;
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            break;
        const QByteArrayView name = line.first(colon);
        bool ok = false;
        const qint64 value = line.sliced(colon + 1).trimmed().toLongLong(&ok, 10);
        // A value that is not a whole number, such as the 0.9 of the version line, is skipped
        // without ending the header. If a name is repeated, the last valid number wins.
        if (ok) {
            for (size_t i = 0; i < names.size(); ++i) {
                if (name == names[i])
                    offsets[i] = value;
            }
        }
        // Takes CR, LF or CR LF as one line end.
        pos = lineEnd;
        if (pos < length && text.at(pos) == '\r')
            ++pos;
        if (pos < length && text.at(pos) == '\n')
            ++pos;
    }

    const qint64 startHtml = offsets[StartHtml];
    const qint64 endHtml = offsets[EndHtml];
    // The start may not point into the header, and the order of the checks keeps the slice's
    // length from being negative.
    if (startHtml >= pos && endHtml >= startHtml && endHtml <= length) {
        const QByteArrayView slice = QByteArrayView(text).sliced(startHtml, endHtml - startHtml);
        const QByteArrayView trimmed = slice.trimmed();
        // The offsets are believed only if the slice begins with "<" and nothing but white space
        // follows it. Offsets that would cut the document short thus lead to the tag search
        // instead.
        if (!trimmed.isEmpty() && trimmed.front() == '<' && QByteArrayView(text).sliced(endHtml).trimmed().isEmpty())
            return slice.toByteArray();
    }

    const qsizetype html = asciiLower(text).indexOf("<html", pos);
    if (html >= 0)
        return text.sliced(html);

    const qsizetype start = text.indexOf(Start_Marker, pos);
    if (start >= 0) {
        const qsizetype fragment = start + Start_Marker.size();
        const qsizetype end = text.indexOf(End_Marker, fragment);
        if (end >= 0)
            return text.sliced(fragment, end - fragment);
    }

    // Reached only without an html tag or a marker pair; the fragment's offsets then get the same
    // range check.
    const qint64 startFragment = offsets[StartFragment];
    const qint64 endFragment = offsets[EndFragment];
    if (startFragment >= pos && endFragment >= startFragment && endFragment <= length)
        return text.sliced(startFragment, endFragment - startFragment);

    return text.sliced(pos);
}
