// Throughput of the compression helpers on a typical corpus (text, records,
// screen-like rows) against the zstd command line's own benchmark on the same
// bytes in the same run.
#include "benchsupport.h"
#include "core/compression.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

#include <zlib.h>

using namespace xvmbench;

namespace {

// The 32 MiB corpus divides into exactly 128 of these blocks, so no short block occurs with the
// present sizes.
constexpr qsizetype kBlock = 256 * 1024;

// Takes the speeds by reference and writes them only when a result is found, so the caller must
// pass them in as zero: a failed run then leaves zeros, which the check at the end turns into
// false. The argument list is a copy, so appending to it does not touch the caller's.
bool zstdBench(const QString& path, QStringList extra, double& compressMBs, double& decompressMBs)
{
    // Level 3 matches the level given to the helper in main; -i3 asks for at least three seconds
    // of measuring.
    extra << QStringLiteral("-b3") << QStringLiteral("-i3") << path;
    const QString out = QString::fromUtf8(runTool(QStringLiteral("zstd"), extra));
    const QRegularExpression speeds(QStringLiteral("([0-9.]+) MB/s\\s*,\\s*([0-9.]+) MB/s"));
    // Every match overwrites the one before, so the last pair of speeds in the output counts. zstd
    // redraws its result line while it measures, and the final figures come last.
    for (auto it = speeds.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        compressMBs = m.captured(1).toDouble();
        decompressMBs = m.captured(2).toDouble();
    }
    if (compressMBs <= 0 || decompressMBs <= 0) {
        std::fprintf(stderr, "could not read zstd -b output:\n%s\n", qPrintable(out));
        return false;
    }
    return true;
}

} // namespace

int main()
{
    const qsizetype size = 32 * 1024 * 1024;
    const QByteArray corpus = typicalCorpus(size);
    // Decimal megabytes, about 33.55 here, because zstd's benchmark also reports speeds in units
    // of 1,000,000 bytes.
    const double mb = double(size) / 1e6;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("corpus.bin"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(corpus) != corpus.size()) {
            std::fprintf(stderr, "cannot write the corpus\n");
            return 1;
        }
    }

    // zstd's own benchmark at level 3 on the same corpus: whole, and cut into
    // independent blocks of the size the message transport sends.
    double refC = 0, refD = 0, refBlockC = 0, refBlockD = 0;
    if (!zstdBench(path, {}, refC, refD) || !zstdBench(path, {QStringLiteral("-B%1").arg(kBlock)}, refBlockC, refBlockD))
        return 1;

    QByteArray frame;
    // The frame left by the last run is the input of the decompression below, so compression has
    // to be timed first.
    const double tC = medianSeconds([&] { frame = TZstdCompressionQt::compressData(corpus, 3); });
    QByteArray back;
    const double tD = medianSeconds([&] { TZstdCompressionQt::decompressData(frame, back); });
    // Compared outside the timed code, so that the check costs the measured speed nothing. It also
    // catches a failed decompression, whose result the lambda ignores.
    if (back != corpus) {
        std::fprintf(stderr, "zstd round trip failed\n");
        return 1;
    }

    QByteArray zpacked, zback;
    // The level -1 equals Z_DEFAULT_COMPRESSION, which the plain compress2 run below uses, so both
    // do comparable work.
    const double tZC = medianSeconds([&] { TMyZLibCompressor::gzipCompress(corpus, zpacked, -1); }, 3);
    const double tZD = medianSeconds([&] { TMyZLibCompressor::gzipDecompress(zpacked, zback); }, 3);
    if (zback != corpus) {
        std::fprintf(stderr, "zlib round trip failed\n");
        return 1;
    }
    // Plain zlib on the same bytes: the cost of the helper itself.
    QByteArray raw(qsizetype(compressBound(uLong(size))), Qt::Uninitialized);
    const double tRawC = medianSeconds(
        [&] {
            // compress2 reads the buffer's capacity from len and writes the compressed length
            // back, so it must be set anew on each run; otherwise the next run would be told the
            // buffer is only as large as the previous result.
            uLongf len = uLongf(raw.size());
            compress2(reinterpret_cast<Bytef*>(raw.data()), &len, reinterpret_cast<const Bytef*>(corpus.constData()),
                      uLong(size), Z_DEFAULT_COMPRESSION);
        },
        3);

    // Block by block, as the transport compresses its blocks.
    QList<QByteArray> frames;
    const double tBC = medianSeconds([&] {
        // Without this, every run would add another 128 frames, and the decompression below would
        // run past the end of the corpus.
        frames.clear();
        for (qsizetype off = 0; off < size; off += kBlock)
            frames.append(TZstdCompressionQt::compressData(corpus.mid(off, kBlock), 3));
    });
    QByteArray block;
    bool blocksOk = true;
    const double tBD = medianSeconds([&] {
        qsizetype off = 0;
        for (const QByteArray& f : frames) {
            // Once a block fails, the && skips all later decompressions, which makes the time
            // meaningless; the check after the timing therefore ends the program before any ratio
            // is printed. qMin allows for a shorter last block.
            blocksOk = blocksOk && TZstdCompressionQt::decompressData(f, block) &&
                       block.size() == qMin(kBlock, size - off);
            off += kBlock;
        }
    });
    if (!blocksOk) {
        std::fprintf(stderr, "zstd block round trip failed\n");
        return 1;
    }

    std::printf("corpus %.1f MB, zstd level 3 frame %.1f%%, zlib stream %.1f%%\n", mb,
                100.0 * double(frame.size()) / double(size), 100.0 * double(zpacked.size()) / double(size));
    printRatio(QStringLiteral("zstd-compress whole corpus"), mb / tC, refC, QStringLiteral("MB/s"));
    printRatio(QStringLiteral("zstd-decompress whole corpus"), mb / tD, refD, QStringLiteral("MB/s"));
    printRatio(QStringLiteral("zlib-compress vs zlib compress2"), mb / tZC, mb / tRawC, QStringLiteral("MB/s"));
    printRatio(QStringLiteral("zlib-compress vs zstd -b"), mb / tZC, refC, QStringLiteral("MB/s"));
    printRatio(QStringLiteral("zlib-decompress vs zstd -b"), mb / tZD, refD, QStringLiteral("MB/s"));
    printRatio(QStringLiteral("zstd-compress 256 KiB blocks"), mb / tBC, refBlockC, QStringLiteral("MB/s"));
    printRatio(QStringLiteral("zstd-decompress 256 KiB blocks"), mb / tBD, refBlockD, QStringLiteral("MB/s"));
    // Headline: the transport's case, independent blocks, both directions.
    const double ours = 2.0 * mb / (tBC + tBD);
    // The harmonic mean, matching how ours divides the bytes of both directions by their summed
    // time. With 300 MB/s compressing and 1500 MB/s decompressing it gives 500, not the arithmetic
    // 900.
    const double ref = 2.0 / (1.0 / refBlockC + 1.0 / refBlockD);
    printRatio(QStringLiteral("zstd"), ours, ref, QStringLiteral("MB/s, 256 KiB blocks compressed and decompressed"));
    return 0;
}
