#include "message.h"

#include "globalconst.h"

#include <QtEndian>

namespace {

constexpr qint64 kEnvelopeHead = 12; // magic and document length
constexpr qint64 kEnvelopeFixed = 20; // plus the attachment length

qint64 readI64(const QByteArray& b, qint64 offset)
{
    return qFromLittleEndian<qint64>(b.constData() + offset);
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
        return TMyXmlBase::serialize(output);
    QByteArray doc;
    if (!TMyXmlBase::serialize(doc))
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
    return TMyXmlBase::unSerialize(input);
}

bool TMyMessage::readEnvelope(const QByteArray& input)
{
    const qint64 n = input.size();
    if (n < kEnvelopeHead)
        return false;
    const qint64 x = readI64(input, 4);
    if (x < 0 || x > n - kEnvelopeHead)
        return false;
    TMyXmlBase::unSerialize(QByteArray::fromRawData(input.constData() + kEnvelopeHead, x));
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
