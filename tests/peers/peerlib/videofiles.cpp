/*
 * Builds and parses IVF files of VP8 frames in memory, and supplies the text parts of a YUV4MPEG2
 * stream. ivfFile and readIvfFrames mirror each other: a 32-byte file header, then a 12-byte
 * header before each frame's bytes, numbers in little-endian order. The YUV4MPEG2 functions return
 * text only; the caller adds the picture bytes.
 */
#include "videofiles.h"

#include "peerio.h"

#include <QtEndian>

namespace xvmpeer {

namespace {

constexpr int kIvfHeader = 32;
constexpr int kIvfFrameHeader = 12;

} // namespace

QByteArray ivfFile(int width, int height, const std::vector<std::vector<uint8_t>>& frames)
{
    QByteArray out("DKIF");
    out += int16LE(0);          // version
    out += int16LE(kIvfHeader); // header size
    out.append("VP80");
    out += int16LE(quint16(width));
    out += int16LE(quint16(height));
    out += int32LE(30); // time base: 1/30 s
    out += int32LE(1);
    out += int32LE(qint32(frames.size()));
    out += int32LE(0);
    qint32 pts = 0;
    for (const auto& f : frames) {
        out += int32LE(qint32(f.size()));
        out += int32LE(pts++);
        // The frame time is 64 bits wide: the counter fills the low half, this zero the high half.
        out += int32LE(0);
        out.append(reinterpret_cast<const char*>(f.data()), qsizetype(f.size()));
    }
    return out;
}

bool readIvfFrames(const QByteArray& file, std::vector<std::vector<uint8_t>>& frames)
{
    frames.clear();
    if (file.size() < kIvfHeader || !file.startsWith("DKIF"))
        return false;
    const qsizetype headerSize = qFromLittleEndian<quint16>(file.constData() + 6);
    qsizetype at = qMax<qsizetype>(headerSize, kIvfHeader);
    while (at < file.size()) {
        if (file.size() - at < kIvfFrameHeader)
            return false;
        const qsizetype size = qFromLittleEndian<quint32>(file.constData() + at);
        at += kIvfFrameHeader;
        // Comparing with the bytes left catches a cut frame before anything is copied: a size of
        // 100 with 40 bytes left returns false, and the frames read so far stay in the vector.
        if (file.size() - at < size)
            return false;
        const auto* p = reinterpret_cast<const uint8_t*>(file.constData() + at);
        frames.emplace_back(p, p + size);
        at += size;
    }
    return true;
}

QByteArray y4mHeader(int width, int height)
{
    return QByteArray("YUV4MPEG2 W") + QByteArray::number(width) + " H" + QByteArray::number(height) +
           " F30:1 Ip A1:1 C420jpeg\n";
}

QByteArray y4mFrameMarker()
{
    return QByteArrayLiteral("FRAME\n");
}

} // namespace xvmpeer
