// The stream transport's receiving side on arbitrary bytes: block lengths,
// decryption, decompression and the message framing of the input buffer,
// exactly as the reader thread runs them, without threads or sockets.
//
// Input: one flag byte (bit 0: blocks are encrypted with a fixed session
// key, bit 1: zstd instead of zlib), then the byte stream.

#include "core/compression.h"
#include "core/encryption.h"
#include "network/msgtransport.h"

#include "memoryiohandler.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const uint32_t keyHandle = [] {
        TDecompressionLimit::setMaxOutputSize(16 * 1024 * 1024);
        return TMyEncryption::addOpenSSLKey(TMyEncryption::Bytes(32, 0x5a));
    }();
    if (size < 1)
        return 0;
    const uint32_t key = (data[0] & 1) ? keyHandle : 0;
    const bool zstd = (data[0] & 2) != 0;
    network::TMemoryIOHandler io(QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1)));
    TMsgInputBuffer buffer;
    for (;;) {
        QByteArray block;
        const TMsgBlockCodec::TReadResult got = TMsgBlockCodec::readBlock(io, block);
        if (got == TMsgBlockCodec::KeepAliveRead)
            continue;
        if (got != TMsgBlockCodec::BlockRead)
            break;
        if (TMsgBlockCodec::decodeBlock(block, key, zstd) != TMsgBlockCodec::CodingOk)
            break;
        if (!buffer.append(block))
            break;
        int code = 0;
        QByteArray payload;
        while (buffer.take(code, payload)) {
        }
    }
    return 0;
}
