#include "message.h"

#include "compression.h"
#include "globalconst.h"
#include "xmlscan.h"

#include <QDomDocument>
#include <QtEndian>

#include <openssl/evp.h>

#include <array>
#include <limits>
#include <string_view>

#include <utility>

namespace {

constexpr qint64 kEnvelopeHead = 12; // magic and document length
constexpr qint64 kEnvelopeFixed = 20; // plus the attachment length

qint64 readI64(const QByteArray& b, qint64 offset)
{
    return qFromLittleEndian<qint64>(b.constData() + offset);
}

// A "data" field shorter than this goes through the XML reader with the
// rest of the record.
constexpr qsizetype kQuickDataBytes = 1024;
// A "data" field of at least this many bytes (a file block in the XML form)
// is written into the document text outside QDom, and a compressed record
// holding one is stored rather than deflated.
constexpr qsizetype kBulkDataBytes = 64 * 1024;

// Base64 characters and the blanks the reader keeps as they are.
bool isPlainBase64(QByteArrayView text)
{
    static const auto plain = [] {
        std::array<bool, 256> table{};
        for (const char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/= \t\n"))
            table[uchar(c)] = true;
        return table;
    }();
    for (const char c : text) {
        if (!plain[uchar(c)])
            return false;
    }
    return true;
}

// Appends Base64 of the bytes, as QByteArray::toBase64 writes it, through
// OpenSSL's coder, which is about twice as fast.
void appendBase64(QByteArray& out, const QByteArray& bytes)
{
    if (bytes.size() > qsizetype(std::numeric_limits<int>::max() / 4 * 3 - 3)) {
        out.append(bytes.toBase64());
        return;
    }
    const qsizetype at = out.size();
    out.resize(at + (bytes.size() + 2) / 3 * 4 + 1); // and the coder's closing zero
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + at),
                                  reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()));
    out.resize(at + n);
}

// The bytes of text made of whole groups of four Base64 alphabet characters,
// padded only at its end (what writers write), through OpenSSL's decoder,
// four times as fast as Qt's here: what QByteArray::fromBase64 gives for
// such text. False, for any other text.
bool fromWholeBase64(QByteArrayView text, QByteArray& out)
{
    qsizetype pad = 0;
    while (pad < 2 && pad < text.size() && text.at(text.size() - 1 - pad) == '=')
        ++pad;
    if (text.isEmpty() || text.size() % 4 != 0 || text.size() > std::numeric_limits<int>::max() ||
        text.first(text.size() - pad).contains('='))
        return false;
    out.resize(text.size() / 4 * 3);
    // Any character outside the alphabet fails the call (blanks at either
    // end shorten the result).
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (n != out.size())
        return false;
    out.chop(pad);
    return true;
}

// Where the text of the document element's first child element "data"
// lies, [start, end), when that element holds nothing but text. False for
// anything else: no such element, markup, references, comments or CDATA in
// it, or a document the quick scan cannot be sure of.
bool findDataText(const QByteArray& document, qsizetype& start, qsizetype& end)
{
    TXmlTagScan scan(document);
    int depth = 0;
    for (;;) {
        switch (scan.next()) {
        case TXmlTagScan::StartTag:
            if (depth == 1 && scan.name() == "data") {
                start = scan.tagEnd();
                if (scan.next() != TXmlTagScan::EndTag || scan.name() != "data")
                    return false;
                end = scan.tagStart();
                const QByteArrayView text = QByteArrayView(document).sliced(start, end - start);
                return !text.contains('&') && !text.contains('<');
            }
            ++depth;
            break;
        case TXmlTagScan::EmptyTag:
            if (depth == 1 && scan.name() == "data")
                return false;
            break;
        case TXmlTagScan::EndTag:
            if (--depth <= 0)
                return false;
            break;
        case TXmlTagScan::End:
        case TXmlTagScan::Unsure:
            return false;
        }
    }
}

} // namespace

TMyMessage::TMyMessage()
{
    XmlRootName = QStringLiteral("zarn_message");
}

void TMyMessage::assign(TMyXmlBase& other)
{
    auto* msg = dynamic_cast<TMyMessage*>(&other);
    if (!msg || msg == this)
        return;
    code = msg->code;
    string_param = msg->string_param;
    string_param_2 = msg->string_param_2;
    string_param_3 = msg->string_param_3;
    int_param = msg->int_param;
    int_32_param = msg->int_32_param;
    data = msg->data;
    fAttachment = msg->fAttachment;
    fBinaryEnvelope = msg->fBinaryEnvelope;
}

void TMyMessage::serializeToNode(QDomElement& node)
{
    writeInt32NodeValue(node, QStringLiteral("code"), code);
    writeStringNodeValue(node, QStringLiteral("string_param"), string_param);
    writeStringNodeValue(node, QStringLiteral("string_param_2"), string_param_2);
    writeStringNodeValue(node, QStringLiteral("string_param_3"), string_param_3);
    writeInt64NodeValue(node, QStringLiteral("int_param"), int_param);
    writeInt32NodeValue(node, QStringLiteral("int_32_param"), int_32_param);
    writeDataNodeValue(node, QStringLiteral("data"), data);
}

void TMyMessage::unSerializeFromNode(QDomElement& node)
{
    code = readInt32NodeValue(node, QStringLiteral("code"), 0);
    string_param = readStringNodeValue(node, QStringLiteral("string_param"), QString());
    string_param_2 = readStringNodeValue(node, QStringLiteral("string_param_2"), QString());
    string_param_3 = readStringNodeValue(node, QStringLiteral("string_param_3"), QString());
    int_param = readInt64NodeValue(node, QStringLiteral("int_param"), 0);
    int_32_param = readInt32NodeValue(node, QStringLiteral("int_32_param"), 0);
    data = readDataNodeValue(node, QStringLiteral("data"));
}

bool TMyMessage::serialize(QByteArray& output)
{
    if (!fBinaryEnvelope)
        return writeDocument(output);
    QByteArray doc;
    if (!writeDocument(doc))
        return false;
    const qint64 x = doc.size();
    const qint64 a = fAttachment.size();
    output.clear();
    output.reserve(kEnvelopeFixed + x + a);
    char head[kEnvelopeHead];
    qToLittleEndian<quint32>(quint32(GlobalConst::XmlDocVersion), head);
    qToLittleEndian<qint64>(x, head + 4);
    output.append(head, kEnvelopeHead);
    output.append(doc);
    char tail[8];
    qToLittleEndian<qint64>(a, tail);
    output.append(tail, 8);
    if (a > 0)
        output.append(fAttachment);
    return true;
}

bool TMyMessage::writeDocument(QByteArray& output)
{
    if (data.size() < kBulkDataBytes)
        return TMyXmlBase::serialize(output);
    // The record is written with an empty "data" field, and the field's
    // Base64 text goes between its tags: the bytes QDom would write, without
    // QDom passing over each character of the text.
    TMyXmlLocker locker(this);
    QByteArray bytes = std::exchange(data, QByteArray());
    const bool compressed = std::exchange(fCompressed, false);
    QByteArray document;
    const bool written = TMyXmlBase::serialize(document);
    data = std::move(bytes);
    fCompressed = compressed;
    qsizetype start = 0;
    qsizetype end = 0;
    if (!written || !findDataText(document, start, end) || start != end)
        return TMyXmlBase::serialize(output);
    QByteArray text;
    text.reserve(document.size() + (data.size() + 2) / 3 * 4 + 1);
    text.append(document.constData(), start);
    appendBase64(text, data);
    text.append(document.constData() + end, document.size() - end);
    if (!fCompressed) {
        output = std::move(text);
        return true;
    }
    // Nearly all of it is Base64 of file bytes, which deflate would shrink
    // by a quarter at best, at a speed (about 20 to 70 MB/s here) far below
    // the rest of a transfer: stored blocks, which any reader of the stream
    // reads.
    return TMyZLibCompressor::gzipCompress(text, output, 0);
}

bool TMyMessage::unSerialize(const QByteArray& input)
{
    if (fBinaryEnvelope)
        return readEnvelope(input);
    const qint64 n = input.size();
    if (n >= kEnvelopeFixed) {
        const quint32 magic = qFromLittleEndian<quint32>(input.constData());
        const qint64 x = readI64(input, 4);
        if (magic >= 1 && magic <= 100000000 && x >= 1 && x <= n - kEnvelopeFixed &&
            readI64(input, kEnvelopeHead + x) == n - kEnvelopeFixed - x) {
            fBinaryEnvelope = true;
            return readEnvelope(input);
        }
    }
    return readDocument(input);
}

bool TMyMessage::readDocument(const QByteArray& input)
{
    if (fCompressed) {
        // A compressed record is unpacked first and then read as a plain
        // one, so that a long "data" field takes the quick way as well.
        QByteArray plain;
        TMyZLibCompressor::gzipDecompress(input, plain);
        fCompressed = false;
        const bool result = readDocument(plain);
        fCompressed = true;
        return result;
    }
    // The quick way takes a field of Base64 characters and the blanks the
    // reader keeps as they are (no carriage return, which it would change).
    qsizetype start = 0;
    qsizetype end = 0;
    if (!findDataText(input, start, end) || end - start < kQuickDataBytes)
        return TMyXmlBase::unSerialize(input);
    const QByteArrayView text = QByteArrayView(input).sliced(start, end - start);
    QByteArray bytes;
    if (!fromWholeBase64(text, bytes)) {
        if (!isPlainBase64(text))
            return TMyXmlBase::unSerialize(input);
        bytes = QByteArray::fromBase64(text.toByteArray());
    }
    // The record without the field's text reads as the whole record would,
    // the field aside, which is Base64 text exactly as the reader would
    // hand it over.
    QByteArray rest;
    rest.reserve(input.size() - (end - start));
    rest.append(input.constData(), start);
    rest.append(input.constData() + end, input.size() - end);
    if (readFields(rest)) {
        TMyXmlLocker locker(this);
        data = std::move(bytes);
    }
    return true;
}

bool TMyMessage::readEnvelope(const QByteArray& input)
{
    const qint64 n = input.size();
    if (n < kEnvelopeHead)
        return false;
    const qint64 x = readI64(input, 4);
    if (x < 0 || x > n - kEnvelopeHead)
        return false;
    readDocument(QByteArray::fromRawData(input.constData() + kEnvelopeHead, x));
    if (n - kEnvelopeHead - x < 8)
        return false;
    const qint64 a = readI64(input, kEnvelopeHead + x);
    if (a < 0 || a > n - kEnvelopeFixed - x)
        return false;
    fAttachment.clear();
    if (a > 0)
        fAttachment = input.mid(kEnvelopeFixed + x, a);
    return true;
}
