// Arbitrary bytes into a message: once with envelope detection, once in
// envelope mode. A malformed envelope must fail cleanly, never read past
// the input. A record read with detection holds what the XML reader makes
// of the whole document (a large data field is read from the bytes
// themselves).
#include "core/message.h"

#include <QByteArray>
#include <QDomDocument>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        TMyMessage detect;
        detect.unSerialize(input);
        if (!detect.fBinaryEnvelope) {
            TMyMessage plain;
            QDomDocument doc;
            QDomElement root = TMyXmlBase::parseDocument(input, doc) ? doc.documentElement()
                                                                     : doc.createElement(QStringLiteral("none"));
            plain.unSerializeFromNode(root);
            if (plain.code != detect.code || plain.data != detect.data || plain.string_param != detect.string_param ||
                plain.int_param != detect.int_param)
                __builtin_trap();
        }
        QByteArray out;
        detect.serialize(out);
    }
    {
        TMyMessage envelope;
        envelope.fBinaryEnvelope = true;
        if (envelope.unSerialize(input)) {
            QByteArray out;
            envelope.serialize(out);
            TMyMessage back;
            back.unSerialize(out);
            if (back.fAttachment != envelope.fAttachment || back.code != envelope.code)
                __builtin_trap();
        }
    }
    return 0;
}
