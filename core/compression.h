#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <vector>

// Upper bound for the output of one decompression. Compressed input comes
// from peers and files, so a small stream must not be able to expand into an
// allocation without bound. The default comes from the build settings; tests
// lower it.
class TDecompressionLimit
{
public:
    static qint64 maxOutputSize();
    static void setMaxOutputSize(qint64 bytes);
};

// What one decompression may produce beyond the general limit, and when it
// must give up. A caller that knows how much its data can hold (an image
// record of the screen channel: its rectangle) passes that size, so that a
// small stream cannot make it work for, or allocate, more than that; the
// general limit still applies. A stop check is asked before every step of at
// most StepBytes of output, so that a stop ends even a long decompression
// within moments.
struct TDecompressionBounds
{
    static constexpr qint64 StepBytes = 1024 * 1024;

    // At most this many bytes of output; 0 or less: the general limit only.
    qint64 maxOutput = 0;
    // True ends the decompression as failed; empty: never.
    std::function<bool()> stopped;
};

// How a bounded decompression ended.
enum class TDecompressionEnd {
    Done,
    Damaged,  // not a stream of that kind, damaged, cut short or empty
    TooLarge, // the output would pass the bound (or the general limit)
    Stopped   // the stop check said so
};

// Bare zlib streams (RFC 1950), without the length prefix of qCompress and,
// despite the names, without the gzip file header.
class TMyZLibCompressor
{
public:
    // level: -1 (zlib's default) or 0..9; anything else acts as -1.
    static bool gzipCompress(QByteArray input, QByteArray& output, int level);
    // False with an empty output for a null, empty, damaged or oversized
    // stream, and for a stream whose content is empty.
    static bool gzipDecompress(const QByteArray& input, QByteArray& output);
    // As above, within the bounds; `end`, when given, says how it ended.
    static bool gzipDecompress(const QByteArray& input, QByteArray& output, const TDecompressionBounds& bounds,
                               TDecompressionEnd* end = nullptr);
};

// One zstd frame through the streaming interface.
class TZstdCompression
{
public:
    using Bytes = std::vector<uint8_t>;
    // Empty result on failure. Callers pass level 3.
    static Bytes compressData(const Bytes& input, int level);
    // Decodes the first frame only. On failure `output` keeps what was
    // decoded before the error.
    static bool decompressData(const Bytes& input, Bytes& output);
};

class TZstdCompressionQt
{
public:
    static QByteArray compressData(const QByteArray& input, int level);
    // As above, into `output`, whose memory is reused: a caller that
    // compresses block after block does not allocate for each one. The frame
    // starts after the first `front` bytes of `output`, which are left for
    // the caller to fill (a length prefix, say). `output` is empty after a
    // failure.
    static bool compressData(const QByteArray& input, int level, QByteArray& output, qsizetype front = 0);
    // On failure `output` is left as it was.
    static bool decompressData(const QByteArray& input, QByteArray& output);
    // As above, within the bounds; `end`, when given, says how it ended.
    static bool decompressData(const QByteArray& input, QByteArray& output, const TDecompressionBounds& bounds,
                               TDecompressionEnd* end = nullptr);
};
