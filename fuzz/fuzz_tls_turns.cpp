// The TLS batch transport's turn parser on arbitrary bytes, as the transport
// thread runs it between its own turns.

#include "network/openssltransport.h"
#include "network/transportlimits.h"

#include "memoryiohandler.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool limited = [] {
        TTransportLimits::setMaxMessageSize(1024 * 1024);
        TTransportLimits::setMaxBatchSize(4 * 1024 * 1024);
        return true;
    }();
    (void)limited;
    network::TMemoryIOHandler io(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    qint64 delivered = 0;
    const auto deliver = [&delivered](QByteArray& body) { delivered += body.size(); };
    for (;;) {
        const auto turn = TOpenSSLMsgTransportThread::readTurn(io, deliver);
        if (turn != TOpenSSLMsgTransportThread::TurnReadBatch && turn != TOpenSSLMsgTransportThread::TurnReadNothing)
            break;
    }
    return 0;
}
