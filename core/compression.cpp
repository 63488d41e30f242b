#include "compression.h"

#include "buildsettings.h"

#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>

#include <zlib.h>
#include <zstd.h>

namespace {

std::atomic<qint64> gMaxOutput{XVM_MAX_DECOMPRESSED_BYTES};
// Largest scratch buffer kept per thread between decompressions.
constexpr qsizetype kScratchKeep = 128 * 1024 * 1024;

// The most one decompression may produce: the general limit, or less when
// the caller's bound says so.
qint64 outputLimit(const TDecompressionBounds* bounds)
{
    const qint64 general = TDecompressionLimit::maxOutputSize();
    if (!bounds || bounds->maxOutput <= 0)
        return general;
    return std::min(general, bounds->maxOutput);
}

bool stopAsked(const TDecompressionBounds* bounds)
{
    return bounds && bounds->stopped && bounds->stopped();
}

// Appends decompressed output to any contiguous byte container, up to a
// limit.
template <typename Buffer>
class Sink
{
public:
    Sink(Buffer& out, const TDecompressionBounds* bounds)
        : fOut(out), fLimit(outputLimit(bounds)), fStep(bounds && bounds->stopped ? size_t(TDecompressionBounds::StepBytes) : 0)
    {
        fOut.resize(0);
    }
    // Makes room for at least `want` more bytes within the limit, growing the
    // buffer geometrically; returns how many bytes may be written at
    // writePtr(), 0 when the limit is reached. With a stop check, at most one
    // step.
    size_t reserve(size_t want)
    {
        const qint64 room = fLimit - qint64(fUsed);
        if (room <= 0)
            return 0;
        if (fStep > 0)
            want = std::min(want, fStep);
        if (size_t(fOut.size()) < fUsed + want) {
            const size_t grown = std::max(fUsed + want, size_t(fOut.size()) * 2);
            fOut.resize(decltype(fOut.size())(std::min<qint64>(qint64(grown), fLimit)));
        }
        size_t n = size_t(std::min<qint64>(qint64(fOut.size() - fUsed), room));
        if (fStep > 0)
            n = std::min(n, fStep);
        return n;
    }
    uint8_t* writePtr() { return reinterpret_cast<uint8_t*>(fOut.data()) + fUsed; }
    void commit(size_t n) { fUsed += n; }
    void finish() { fOut.resize(fUsed); }
    size_t used() const { return fUsed; }

private:
    Buffer& fOut;
    const qint64 fLimit;
    const size_t fStep;
    size_t fUsed = 0;
};

template <typename Buffer>
TDecompressionEnd inflateAll(const uint8_t* in, size_t inSize, Buffer& out, const TDecompressionBounds* bounds)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return TDecompressionEnd::Damaged;
    Sink<Buffer> sink(out, bounds);
    zs.next_in = const_cast<Bytef*>(in);
    zs.avail_in = uInt(inSize);
    const size_t chunk = std::max<size_t>(inSize * 4, 65536);
    TDecompressionEnd end = TDecompressionEnd::Damaged;
    for (;;) {
        if (stopAsked(bounds)) {
            end = TDecompressionEnd::Stopped;
            break;
        }
        const size_t room = sink.reserve(chunk);
        if (room == 0) {
            // At the limit: fine only when nothing more comes out of the
            // stream, which may still hold its trailer.
            Bytef probe = 0;
            zs.next_out = &probe;
            zs.avail_out = 1;
            const int rc = inflate(&zs, Z_NO_FLUSH);
            end = rc == Z_STREAM_END && zs.avail_out == 1 ? TDecompressionEnd::Done : TDecompressionEnd::TooLarge;
            break;
        }
        zs.next_out = sink.writePtr();
        zs.avail_out = uInt(std::min<size_t>(room, UINT32_MAX));
        const uInt before = zs.avail_out;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        sink.commit(before - zs.avail_out);
        if (rc == Z_STREAM_END) {
            end = TDecompressionEnd::Done;
            break;
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR)
            break;
        if (rc == Z_BUF_ERROR && zs.avail_in == 0)
            break; // truncated stream
    }
    inflateEnd(&zs);
    sink.finish();
    return end;
}

// One compression and one decompression context per thread, reset before
// every use: creating a context costs more than compressing a transport block.
struct ZstdContexts
{
    ZSTD_CCtx* c = nullptr;
    ZSTD_DCtx* d = nullptr;
    ~ZstdContexts()
    {
        ZSTD_freeCCtx(c);
        ZSTD_freeDCtx(d);
    }
};
thread_local ZstdContexts tZstd;

ZSTD_CCtx* compressionContext()
{
    if (!tZstd.c)
        tZstd.c = ZSTD_createCCtx();
    else
        ZSTD_CCtx_reset(tZstd.c, ZSTD_reset_session_and_parameters);
    return tZstd.c;
}

ZSTD_DCtx* decompressionContext()
{
    if (!tZstd.d)
        tZstd.d = ZSTD_createDCtx();
    else
        ZSTD_DCtx_reset(tZstd.d, ZSTD_reset_session_and_parameters);
    return tZstd.d;
}

template <typename Buffer>
TDecompressionEnd zstdDecompress(const uint8_t* in, size_t inSize, Buffer& out, const TDecompressionBounds* bounds)
{
    ZSTD_DCtx* ctx = decompressionContext();
    if (!ctx)
        return TDecompressionEnd::Damaged;
    Sink<Buffer> sink(out, bounds);
    ZSTD_inBuffer input{in, inSize, 0};
    // Start at a few times the input and grow from there.
    size_t chunk = std::max<size_t>(ZSTD_DStreamOutSize(), inSize * 4);
    TDecompressionEnd end = TDecompressionEnd::Damaged;
    for (;;) {
        if (stopAsked(bounds)) {
            end = TDecompressionEnd::Stopped;
            break;
        }
        const size_t room = sink.reserve(chunk);
        if (room == 0) {
            // At the limit: fine only when the frame ends without another byte.
            uint8_t probe = 0;
            ZSTD_outBuffer output{&probe, 1, 0};
            const size_t rc = ZSTD_decompressStream(ctx, &output, &input);
            end = !ZSTD_isError(rc) && rc == 0 && output.pos == 0 ? TDecompressionEnd::Done
                                                                   : TDecompressionEnd::TooLarge;
            break;
        }
        ZSTD_outBuffer output{sink.writePtr(), room, 0};
        const size_t rc = ZSTD_decompressStream(ctx, &output, &input);
        if (ZSTD_isError(rc))
            break;
        sink.commit(output.pos);
        if (rc == 0) {
            end = TDecompressionEnd::Done;
            break;
        }
        // All input consumed and nothing more came out: the frame is cut short.
        if (input.pos == input.size && output.pos < room)
            break;
    }
    sink.finish();
    return end;
}

// Writes the frame after the first `front` bytes of `out`.
template <typename Buffer>
bool zstdCompress(const uint8_t* in, size_t inSize, int level, Buffer& out, size_t front = 0)
{
    ZSTD_CCtx* ctx = compressionContext();
    if (!ctx)
        return false;
    if (level != ZSTD_CLEVEL_DEFAULT && ZSTD_isError(ZSTD_CCtx_setParameter(ctx, ZSTD_c_compressionLevel, level)))
        return false;
    // One output buffer of the worst-case size: the library writes straight
    // into it instead of into a chunk that is then copied.
    size_t capacity = front + ZSTD_compressBound(inSize) + ZSTD_CStreamOutSize();
    out.resize(decltype(out.size())(capacity));
    size_t used = front;
    ZSTD_inBuffer input{in, inSize, 0};
    bool ok = true;
    for (;;) {
        const ZSTD_EndDirective mode = input.pos < input.size ? ZSTD_e_continue : ZSTD_e_end;
        if (capacity - used < ZSTD_CStreamOutSize()) {
            capacity *= 2;
            out.resize(decltype(out.size())(capacity));
        }
        ZSTD_outBuffer output{reinterpret_cast<uint8_t*>(out.data()) + used, capacity - used, 0};
        const size_t rc = ZSTD_compressStream2(ctx, &output, &input, mode);
        if (ZSTD_isError(rc)) {
            ok = false;
            break;
        }
        used += output.pos;
        if (mode == ZSTD_e_end && rc == 0)
            break;
    }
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

namespace {

// A deflate stream kept per thread and reset for each use: setting one up
// allocates and clears a quarter of a megabyte, which costs far more than
// compressing a short record (about 75 against 5 microseconds for 700 bytes
// on this machine), and a channel compresses record after record. The
// stream is set up as qCompress sets up its own, so the bytes are the same.
class TThreadDeflater
{
public:
    ~TThreadDeflater()
    {
        if (fReady)
            deflateEnd(&fStream);
    }

    // The stream at `level`, ready for a new input; null when zlib fails.
    z_stream* at(int level)
    {
        if (fReady && fLevel != level) {
            deflateEnd(&fStream);
            fReady = false;
        }
        if (fReady) {
            if (deflateReset(&fStream) == Z_OK)
                return &fStream;
            deflateEnd(&fStream);
            fReady = false;
        }
        fStream = z_stream{};
        if (deflateInit(&fStream, level) != Z_OK)
            return nullptr;
        fReady = true;
        fLevel = level;
        return &fStream;
    }

private:
    z_stream fStream{};
    int fLevel = 0;
    bool fReady = false;
};

thread_local TThreadDeflater tDeflater;

} // namespace

bool TMyZLibCompressor::gzipCompress(QByteArray input, QByteArray& output, int level)
{
    if (input.isEmpty()) {
        output.clear();
        return true;
    }
    if (level < -1 || level > 9)
        level = -1;
    z_stream* zs = input.size() <= qsizetype(std::numeric_limits<uInt>::max() / 2) ? tDeflater.at(level) : nullptr;
    if (!zs) {
        output = qCompress(input, level);
        if (output.isEmpty())
            return false;
        if (output.size() > 3)
            output.remove(0, 4); // qCompress' own length prefix
        return true;
    }
    output.resize(qsizetype(deflateBound(zs, uLong(input.size()))));
    // deflate only reads its input: no data(), which would copy the caller's
    // bytes (shared with `input`) before reading them.
    zs->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    zs->avail_in = uInt(input.size());
    zs->next_out = reinterpret_cast<Bytef*>(output.data());
    zs->avail_out = uInt(output.size());
    if (deflate(zs, Z_FINISH) != Z_STREAM_END) {
        output.clear();
        return false;
    }
    output.resize(qsizetype(zs->total_out));
    return true;
}

bool TMyZLibCompressor::gzipDecompress(const QByteArray& input, QByteArray& output)
{
    return gzipDecompress(input, output, TDecompressionBounds{});
}

bool TMyZLibCompressor::gzipDecompress(const QByteArray& input, QByteArray& output, const TDecompressionBounds& bounds,
                                       TDecompressionEnd* end)
{
    // Decoded straight into the caller's buffer, reusing its capacity.
    output.resize(0);
    TDecompressionEnd result = TDecompressionEnd::Damaged;
    if (!input.isEmpty())
        result = inflateAll(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()), output, &bounds);
    if (result == TDecompressionEnd::Done && output.isEmpty())
        result = TDecompressionEnd::Damaged;
    if (end)
        *end = result;
    if (result != TDecompressionEnd::Done) {
        output.resize(0);
        return false;
    }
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
    return zstdDecompress(input.data(), input.size(), output, nullptr) == TDecompressionEnd::Done;
}

QByteArray TZstdCompressionQt::compressData(const QByteArray& input, int level)
{
    QByteArray out;
    if (!zstdCompress(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()), level, out))
        out.clear();
    return out;
}

bool TZstdCompressionQt::compressData(const QByteArray& input, int level, QByteArray& output, qsizetype front)
{
    if (front < 0 || !zstdCompress(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()), level,
                                   output, size_t(front))) {
        output.resize(0);
        return false;
    }
    return true;
}

bool TZstdCompressionQt::decompressData(const QByteArray& input, QByteArray& output)
{
    return decompressData(input, output, TDecompressionBounds{});
}

bool TZstdCompressionQt::decompressData(const QByteArray& input, QByteArray& output, const TDecompressionBounds& bounds,
                                        TDecompressionEnd* end)
{
    // The output stays untouched on failure, so decoding goes to a scratch
    // buffer first. Swapping it with the caller's buffer on success lets a
    // caller that reuses its output buffer decode without new allocations.
    thread_local QByteArray scratch;
    const TDecompressionEnd result =
        zstdDecompress(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()), scratch, &bounds);
    const bool ok = result == TDecompressionEnd::Done;
    if (ok)
        output.swap(scratch);
    if (scratch.capacity() > kScratchKeep)
        scratch = QByteArray();
    if (end)
        *end = result;
    return ok;
}
