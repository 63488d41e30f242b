// Command-channel replies and Internet-ID state answers as they arrive
// from a peer. The first byte picks the parser.

#include "core/message.h"
#include "session/checkidstate.h"
#include "session/commandprocessor.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    switch (data[0] % 3) {
    case 0:
        TCommandProcessorThread::parseReply(input);
        break;
    case 1:
        TCheckIDStateThread::parseStates(input);
        break;
    default: {
        // A whole answer message: envelope or XML, then its state list.
        TMyMessage message;
        if (message.unSerialize(input) && message.code == 10)
            TCheckIDStateThread::parseStates(message.data);
        break;
    }
    }
    return 0;
}
