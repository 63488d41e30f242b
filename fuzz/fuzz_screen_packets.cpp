// The screen channel's reader of Host packets on arbitrary bytes, exactly as
// the input thread runs it, without threads or sockets, with a fixed session
// key; the messages it queues then go through the screen thread's handling.
//
// Input: one byte choosing the Host version (bits 0-1: 68001, 69109, 70139,
// 70910), whether a files-request handler is set (bit 2) and whether bitmaps
// are zstd frames (bit 3), then the bytes the Host sends after the opening
// exchange.

#include "nullsink.h"

#include "screen/renderthread.h"
#include "screen/screenchannel.h"
#include "screen/screenlimits.h"

#include "core/compression.h"
#include "core/encryption.h"
#include "memoryiohandler.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const uint32_t keyHandle = [] {
        TDecompressionLimit::setMaxOutputSize(16 * 1024 * 1024);
        // Frame records decode into pictures of at most this size.
        TScreenLimits::setMaxScreen(1024, 1024 * 1024);
        return TMyEncryption::addOpenSSLKey(TMyEncryption::Bytes(32, 0x5a));
    }();
    static const qint32 versions[] = {68001, 69109, 70139, 70910};
    if (size < 1)
        return 0;
    const qint32 hostVersion = versions[data[0] & 3];
    const bool withHandler = (data[0] & 4) != 0;

    network::TMemoryIOHandler io(QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1)));
    QRecursiveMutex writeLock;
    NullSink sink;
    TRenderThread thread(QStringLiteral("fuzz"), &sink);
    TScreenChannelReader reader({&io, keyHandle, hostVersion}, writeLock, sink, thread.fMsgManager,
                                thread.fAuxMsgManager);
    reader.setFrameReader(createFramePayloadReader(sink, (data[0] & 8) != 0));
    if (withHandler)
        reader.setFilesRequestHandler([](TMyMessage* m) { delete m; });
    while (reader.readPacket() == TScreenChannelReader::PacketHandled) {
    }
    while (TMyMessage* m = thread.fMsgManager.receiveMessageGet()) {
        thread.processRspMsg(*m);
        delete m;
    }
    return 0;
}
