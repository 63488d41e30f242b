#include "graphicutils.h"

#include "screenframe.h"
#include "screenlimits.h"

#include "core/compression.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype kBmpFieldsEnd = 38; // through the image-size field at 34

qint32 le32At(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<qint32>(data.constData() + at);
}

// A rectangle image, never larger than the largest screen: the reader's
// allocation limit stops a header that announces more before any pixel
// memory is taken.
QImage readRectImage(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, format);
    reader.setAllocationLimit(TScreenLimits::imageAllocationLimitMiB());
    const QSize size = reader.size();
    if (size.isValid() && !TScreenLimits::isValidScreenSize(size.width(), size.height()))
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

} // namespace

QImage TGraphicUtils::loadBmp32FromData(const QByteArray& data)
{
    if (data.size() < kBmpFieldsEnd)
        return {};
    const qint64 pixelOffset = le32At(data, 10);
    const qint64 width = le32At(data, 18);
    const qint64 height = le32At(data, 22);
    // Bit count 32 and the low half of the compression field 0: an
    // uncompressed 32-bit bitmap. Top-down bitmaps (negative height) are not
    // read.
    if (le32At(data, 28) != 32)
        return {};
    const qint64 maxSide = TScreenLimits::maxCursorSize();
    if (width < 1 || height < 1 || width > maxSide || height > maxSide)
        return {};
    const qint64 rowLength = width * 4;
    if (pixelOffset < 0 || pixelOffset > data.size() || data.size() - pixelOffset < rowLength * height)
        return {};

    // Rows are stored bottom-up, width x 4 bytes each, with nothing between.
    QImage image(int(width), int(height), QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    for (qint64 i = 0; i < height; ++i)
        std::memcpy(image.scanLine(int(i)), data.constData() + pixelOffset + (height - 1 - i) * rowLength,
                    size_t(rowLength));
    return image;
}

QImage TGraphicUtils::createImageFromFrame(TScreenFrame& frame, QImage::Format format)
{
    if (frame.fPixels.empty() || frame.width() <= 0 || frame.height() <= 0)
        return {};
    return QImage(frame.fPixels.data(), frame.width(), frame.height(), frame.stride(), format);
}

qint64 TGraphicUtils::maxBitmapBytes(qint64 width, qint64 height)
{
    // Sides come from a Host, within the coordinate range: no overflow.
    return std::max<qint64>(width, 0) * std::max<qint64>(height, 0) * 4 + BmpHeaderBytes;
}

bool TGraphicUtils::decodeBitmapRect(const QByteArray& payload, bool zstd, QImage& image,
                                     const TDecompressionBounds& bounds, TDecompressionEnd* end)
{
    image = QImage();
    QByteArray bmp;
    const bool ok = zstd ? TZstdCompressionQt::decompressData(payload, bmp, bounds, end)
                         : TMyZLibCompressor::gzipDecompress(payload, bmp, bounds, end);
    if (!ok)
        return false;
    image = readRectImage(bmp, "BMP");
    return true;
}

QImage TGraphicUtils::decodeJpegRect(const QByteArray& payload)
{
    return readRectImage(payload, "JPG");
}

QRect TGraphicUtils::moveArea(QImage& image, const QRect& dst, const QPoint& source)
{
    if (image.isNull() || dst.isEmpty())
        return {};
    // In 64 bits: dst and source are the Host's values.
    const qint64 dx = qint64(source.x()) - dst.left();
    const qint64 dy = qint64(source.y()) - dst.top();
    const qint64 w = image.width();
    const qint64 h = image.height();
    const qint64 left = std::max<qint64>({dst.left(), 0, -dx});
    const qint64 top = std::max<qint64>({dst.top(), 0, -dy});
    const qint64 right = std::min<qint64>({qint64(dst.right()) + 1, w, w - dx});
    const qint64 bottom = std::min<qint64>({qint64(dst.bottom()) + 1, h, h - dy});
    if (right <= left || bottom <= top)
        return {};
    const QRect target(int(left), int(top), int(right - left), int(bottom - top));
    const QImage area = image.copy(target.translated(int(dx), int(dy)));
    QPainter painter(&image);
    painter.drawImage(target.topLeft(), area);
    return target;
}
