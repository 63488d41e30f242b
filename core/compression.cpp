#include "compression.h"

#include "buildsettings.h"

#include <QtEndian>

#include <atomic>
#include <cstring>

#include <zlib.h>
#include <zstd.h>

namespace {

std::atomic<qint64> gMaxOutput{XVM_MAX_DECOMPRESSED_BYTES};

// Appends decompressed output to any contiguous byte container.
template <typename Buffer>
class Sink
{
public:
    explicit Sink(Buffer& out) : fOut(out) { fOut.resize(0); }
    // Makes room for at least `want` more bytes within the limit; returns the
    // number of bytes that may be written at writePtr(), 0 when the limit is hit.
    size_t reserve(size_t want)
    {
        const qint64 limit = TDecompressionLimit::maxOutputSize();
        const qint64 room = limit - qint64(fUsed);
        if (room <= 0)
            return 0;
        const size_t n = size_t(std::min<qint64>(qint64(want), room));
        if (size_t(fOut.size()) < fUsed + n)
            fOut.resize(fUsed + n);
        return n;
    }
    uint8_t* writePtr() { return reinterpret_cast<uint8_t*>(fOut.data()) + fUsed; }
    void commit(size_t n) { fUsed += n; }
    void finish() { fOut.resize(fUsed); }
    size_t used() const { return fUsed; }

private:
    Buffer& fOut;
    size_t fUsed = 0;
};

template <typename Buffer>
bool inflateAll(const uint8_t* in, size_t inSize, Buffer& out)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    Sink<Buffer> sink(out);
    zs.next_in = const_cast<Bytef*>(in);
    zs.avail_in = uInt(inSize);
    size_t chunk = std::max<size_t>(inSize * 4, 16384);
    int rc = Z_OK;
    bool ok = false;
    for (;;) {
        const size_t room = sink.reserve(chunk);
        if (room == 0)
            break; // over the limit
        zs.next_out = sink.writePtr();
        zs.avail_out = uInt(std::min<size_t>(room, UINT32_MAX));
        const uInt before = zs.avail_out;
        rc = inflate(&zs, Z_NO_FLUSH);
        sink.commit(before - zs.avail_out);
        if (rc == Z_STREAM_END) {
            ok = true;
            break;
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR)
            break;
        if (rc == Z_BUF_ERROR && zs.avail_in == 0)
            break; // truncated stream
        chunk = std::min<size_t>(chunk * 2, size_t(64) << 20);
    }
    inflateEnd(&zs);
    sink.finish();
    return ok;
}

template <typename Buffer>
bool zstdDecompress(const uint8_t* in, size_t inSize, Buffer& out)
{
    ZSTD_DCtx* ctx = ZSTD_createDCtx();
    if (!ctx)
        return false;
    Sink<Buffer> sink(out);
    ZSTD_inBuffer input{in, inSize, 0};
    const size_t chunk = ZSTD_DStreamOutSize();
    bool ok = false;
    for (;;) {
        const size_t room = sink.reserve(chunk);
        if (room == 0)
            break; // over the limit
        ZSTD_outBuffer output{sink.writePtr(), room, 0};
        const size_t rc = ZSTD_decompressStream(ctx, &output, &input);
        if (ZSTD_isError(rc))
            break;
        sink.commit(output.pos);
        if (rc == 0) {
            ok = true;
            break;
        }
        // All input consumed and nothing more came out: the frame is cut short.
        if (input.pos == input.size && output.pos < room)
            break;
    }
    ZSTD_freeDCtx(ctx);
    sink.finish();
    return ok;
}

template <typename Buffer>
bool zstdCompress(const uint8_t* in, size_t inSize, int level, Buffer& out)
{
    ZSTD_CCtx* ctx = ZSTD_createCCtx();
    if (!ctx)
        return false;
    if (level != ZSTD_CLEVEL_DEFAULT && ZSTD_isError(ZSTD_CCtx_setParameter(ctx, ZSTD_c_compressionLevel, level))) {
        ZSTD_freeCCtx(ctx);
        return false;
    }
    const size_t chunk = ZSTD_CStreamOutSize();
    out.resize(0);
    out.reserve(decltype(out.size())(ZSTD_compressBound(inSize)));
    size_t used = 0;
    ZSTD_inBuffer input{in, inSize, 0};
    bool ok = true;
    for (;;) {
        const ZSTD_EndDirective mode = input.pos < input.size ? ZSTD_e_continue : ZSTD_e_end;
        out.resize(used + chunk);
        ZSTD_outBuffer output{reinterpret_cast<uint8_t*>(out.data()) + used, chunk, 0};
        const size_t rc = ZSTD_compressStream2(ctx, &output, &input, mode);
        if (ZSTD_isError(rc)) {
            ok = false;
            break;
        }
        used += output.pos;
        if (mode == ZSTD_e_end && rc == 0)
            break;
    }
    ZSTD_freeCCtx(ctx);
    out.resize(ok ? used : 0);
    return ok;
}

} // namespace

qint64 TDecompressionLimit::maxOutputSize()
{
    return gMaxOutput.load(std::memory_order_relaxed);
}

void TDecompressionLimit::setMaxOutputSize(qint64 bytes)
{
    gMaxOutput.store(bytes, std::memory_order_relaxed);
}

bool TMyZLibCompressor::gzipCompress(QByteArray input, QByteArray& output, int level)
{
    if (input.isEmpty()) {
        output.clear();
        return true;
    }
    if (level < -1 || level > 9)
        level = -1;
    output = qCompress(input, level);
    if (output.isEmpty())
        return false;
    if (output.size() > 3)
        output.remove(0, 4); // qCompress' own length prefix
    return true;
}

bool TMyZLibCompressor::gzipDecompress(const QByteArray& input, QByteArray& output)
{
    output.clear();
    if (input.isNull() || input.isEmpty())
        return false;
    QByteArray result;
    if (!inflateAll(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()), result) ||
        result.isEmpty())
        return false;
    output = std::move(result);
    return true;
}

TZstdCompression::Bytes TZstdCompression::compressData(const Bytes& input, int level)
{
    Bytes out;
    if (!zstdCompress(input.data(), input.size(), level, out))
        out.clear();
    return out;
}

bool TZstdCompression::decompressData(const Bytes& input, Bytes& output)
{
    return zstdDecompress(input.data(), input.size(), output);
}

QByteArray TZstdCompressionQt::compressData(const QByteArray& input, int level)
{
    QByteArray out;
    if (!zstdCompress(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()), level, out))
        out.clear();
    return out;
}

bool TZstdCompressionQt::decompressData(const QByteArray& input, QByteArray& output)
{
    QByteArray result;
    if (!zstdDecompress(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()), result))
        return false;
    output = std::move(result);
    return true;
}
