/*
 * Turns the integers, texts and message records of the protocol into bytes and back. The integer
 * functions work on a stream with a timeout, the others purely in memory. WireMessage writes its
 * XML by hand and reads it with QXmlStreamReader, so what toXml() escapes comes back unescaped
 * from fromXml().
 */
#include "peerwire.h"

#include <QCryptographicHash>
#include <QXmlStreamReader>

namespace xvmpeer {

QString escapeXml(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

bool readInt32BE(ByteStream& stream, qint32& value, int timeoutMs)
{
    unsigned char b[4];
    if (!stream.readExact(reinterpret_cast<char*>(b), 4, timeoutMs))
        return false;
    // Each byte is widened to 32 unsigned bits before its shift, so a high top byte cannot
    // overflow a signed int: 00 00 01 02 gives 258 and FF FF FF FF gives -1.
    value = qint32(uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | uint32_t(b[3]));
    return true;
}

bool writeInt32BE(ByteStream& stream, qint32 value, int timeoutMs)
{
    return stream.writeBytes(int32BE(value), timeoutMs);
}

QByteArray utf16le(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    // Low byte first: "A" (0x0041) becomes 41 00. A character beyond 16 bits is two QChars here
    // and so takes four bytes.
    for (const QChar c : text)
        out.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    return out;
}

QString fromUtf16le(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size() / 2);
    // With 5 bytes i takes the values 0 and 2, and the fifth byte is left. The uchar casts keep
    // bytes from 0x80 up from being sign-extended into the other half.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        out.append(QChar(char16_t(uchar(bytes[i]) | uchar(bytes[i + 1]) << 8)));
    return out;
}

QByteArray utf16List(const QStringList& items)
{
    // An empty list is just these two bytes; the one item "ab" makes 10 bytes, 2 for the mark, 4
    // for the text and 4 for CR LF.
    QByteArray out("\xff\xfe", 2);
    for (const QString& item : items)
        out += utf16le(item + QLatin1String("\r\n"));
    return out;
}

void appendXmlElement(QByteArray& doc, const char* name, QByteArrayView text)
{
    doc += '<';
    doc += name;
    doc += '>';
    doc += text;
    doc += "</";
    doc += name;
    doc += ">\n";
}

QByteArray WireMessage::toXml() const
{
    // Built as bytes: a data message of the terminal carries megabytes a
    // second, and its Base64 text needs no escaping.
    QByteArray doc;
    // Base64 makes 4 characters of 3 bytes, so 3000 data bytes reserve 4320. It is an estimate:
    // long strings make the buffer grow.
    doc.reserve(320 + data.size() / 3 * 4);
    doc += "<?xml version='1.0'?>\n<zarn_message version=\"70910\">\n";
    auto element = [&doc](const char* name, const QByteArray& text) {
        doc += ' ';
        appendXmlElement(doc, name, text);
    };
    element("code", QByteArray::number(code));
    element("string_param", escapeXml(stringParam).toUtf8());
    element("string_param_2", escapeXml(stringParam2).toUtf8());
    element("string_param_3", escapeXml(stringParam3).toUtf8());
    element("int_param", QByteArray::number(intParam));
    element("int_32_param", QByteArray::number(int32Param));
    element("data", data.toBase64());
    doc += "</zarn_message>\n";
    return doc;
}

bool WireMessage::fromXml(const QByteArray& xml, WireMessage& out)
{
    // Reset first, so that nothing of an earlier record survives. After a false return the record
    // may be partly filled.
    out = WireMessage();
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("zarn_message"))
        return false;
    // readElementText() runs to the element's end tag, which takes the loop from sibling to
    // sibling. Unknown elements are skipped, a repeated one replaces the earlier value, and a
    // number that does not parse becomes 0.
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        if (name == QLatin1String("code"))
            out.code = text.toInt();
        else if (name == QLatin1String("string_param"))
            out.stringParam = text;
        else if (name == QLatin1String("string_param_2"))
            out.stringParam2 = text;
        else if (name == QLatin1String("string_param_3"))
            out.stringParam3 = text;
        else if (name == QLatin1String("int_param"))
            out.intParam = text.toLongLong();
        else if (name == QLatin1String("int_32_param"))
            out.int32Param = text.toInt();
        else if (name == QLatin1String("data"))
            out.data = QByteArray::fromBase64(text.toLatin1());
    }
    return !reader.hasError();
}

QString xmlElementText(const QByteArray& xml, const QString& name)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // The local name is compared, without any namespace prefix. A parse error also makes
        // atEnd() true and so ends the loop.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            return reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return {};
}

QString pinHash(const QString& pin)
{
    return QString::fromLatin1(QCryptographicHash::hash(utf16le(pin), QCryptographicHash::Sha512).toHex());
}

} // namespace xvmpeer
