#include "videofiles.h"

#include <QtEndian>

namespace xvmpeer {

namespace {

constexpr int kIvfHeader = 32;
constexpr int kIvfFrameHeader = 12;

void appendLE16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void appendLE32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

} // namespace

QByteArray ivfFile(int width, int height, const std::vector<std::vector<uint8_t>>& frames)
{
    QByteArray out("DKIF");
    appendLE16(out, 0);          // version
    appendLE16(out, kIvfHeader); // header size
    out.append("VP80");
    appendLE16(out, quint16(width));
    appendLE16(out, quint16(height));
    appendLE32(out, 30); // time base: 1/30 s
    appendLE32(out, 1);
    appendLE32(out, quint32(frames.size()));
    appendLE32(out, 0);
    quint32 pts = 0;
    for (const auto& f : frames) {
        appendLE32(out, quint32(f.size()));
        appendLE32(out, pts++);
        appendLE32(out, 0);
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
