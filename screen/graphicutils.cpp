#include "graphicutils.h"

#include "screenframe.h"
#include "screenlimits.h"

#include "core/compression.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSemaphore>
#include <QSysInfo>
#include <QThread>
#include <QThreadPool>
#include <QtEndian>

#include <libyuv/planar_functions.h>
#include <libyuv/scale_argb.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace {

// Threads that scale bands of a picture beside the calling thread; they
// end after a while without work.
Q_GLOBAL_STATIC(QThreadPool, scalingPool)

// Target pixels a band should have at least, so that handing it to another
// thread pays.
constexpr qint64 kPixelsPerBand = 1 << 16;

bool isArgb32(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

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

bool TGraphicUtils::scaleSmooth(const QImage& source, QImage& target, int bands)
{
    // libyuv's ARGB is Qt's 32-bit pixel on a little-endian machine.
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian || source.isNull() || target.isNull() || !isArgb32(source) ||
        !isArgb32(target))
        return false;
    const uint8_t* from = source.constBits();
    uint8_t* to = target.bits();
    const int width = target.width();
    const int height = target.height();
    if (bands <= 0)
        bands = int(std::clamp<qint64>(qint64(width) * height / kPixelsPerBand, 1, QThread::idealThreadCount()));
    bands = std::min(bands, height);
    // libyuv's interpolation weights add up to a little less than one (127
    // of 128), which dims every channel, alpha included, by up to two
    // levels. The picture being opaque, its alpha shows by how much: dividing
    // the colours by it (as when turning premultiplied colours into straight
    // ones) gives them back their strength, then alpha is made opaque again.
    // One row of opaque alpha, read for every row (a stride of 0).
    const std::vector<uint8_t> opaque(size_t(width), 0xFF);
    // Every band scales its rows as a scale of the whole picture would: the
    // filter looks at the same source pixels whichever band a row falls in.
    std::atomic<bool> scaled{true};
    const auto scaleBand = [&](int band) {
        const int top = int(qint64(height) * band / bands);
        const int rows = int(qint64(height) * (band + 1) / bands) - top;
        const int stride = int(target.bytesPerLine());
        uint8_t* first = to + qsizetype(top) * stride;
        if (libyuv::ARGBScaleClip(from, int(source.bytesPerLine()), source.width(), source.height(), to, stride,
                                  width, height, 0, top, width, rows, libyuv::kFilterBox) != 0 ||
            libyuv::ARGBUnattenuate(first, stride, first, stride, width, rows) != 0 ||
            libyuv::ARGBCopyYToAlpha(opaque.data(), 0, first, stride, width, rows) != 0)
            scaled = false;
    };
    // The pool's threads take the other bands (more bands than threads
    // wait their turn), this thread the first.
    QSemaphore done;
    for (int band = 1; band < bands; ++band) {
        scalingPool()->start([&scaleBand, &done, band] {
            scaleBand(band);
            done.release();
        });
    }
    scaleBand(0);
    done.acquire(bands - 1);
    return scaled;
}
