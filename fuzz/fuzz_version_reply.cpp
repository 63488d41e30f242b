// The address-book server's version reply as the connect thread reads it:
// a 64-bit little-endian length and that many bytes from memory, then the
// message and its version record. Must hold: no crash; a read reply is 1 to
// 1048576 bytes long and exactly as long as announced; a reply that parses
// is message 1.

#include "core/message.h"
#include "core/version.h"
#include "memoryiohandler.h"
#include "syncserver/syncserverconnect.h"
#include "syncserver/syncserverconnectthread.h"
#include "syncserver/syncserverlimits.h"

#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    network::TMemoryIOHandler io(input);
    QByteArray reply;
    bool failed = false;
    const bool read = TSyncServerConnectThread::readVersionReply(io, reply, failed);
    check(read != failed);
    if (!read) {
        check(reply.isEmpty());
        return 0;
    }
    const qint64 announced = qFromLittleEndian<qint64>(input.constData());
    check(reply.size() == announced && announced >= 1 && announced <= TSyncServerLimits::maxVersionReplyBytes());
    check(reply == input.mid(8, announced));

    TVersion version;
    if (TSyncServerConnectThread::parseVersionReply(reply, version)) {
        TMyMessage message;
        message.unSerialize(reply);
        check(message.code == TSyncServerConnectContext::MsgVersion && !message.data.isEmpty());
    }
    return 0;
}
