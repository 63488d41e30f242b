// Arbitrary bytes into a message: once with envelope detection, once in
// envelope mode. A malformed envelope must fail cleanly, never read past
// the input.
#include "core/message.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        TMyMessage detect;
        detect.unSerialize(input);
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
