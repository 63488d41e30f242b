#pragma once

#include "core/compression.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>

class TScreenFrame;

// Images of the screen channel: cursor bitmaps, image rectangles of frame
// packets, and the frame buffer seen as a QImage. No state.
class TGraphicUtils
{
public:
    // An uncompressed 32-bit bottom-up BMP file as a Format_ARGB32 image (the
    // fourth byte of each pixel is its alpha). A null image for anything else,
    // for sides outside 1 .. TScreenLimits::maxCursorSize(), and for pixel
    // rows that do not lie wholly within the data.
    static QImage loadBmp32FromData(const QByteArray& data);

    // The frame buffer's pixels as an image, without a copy. Valid only while
    // the buffer is neither re-initialised nor destroyed: the caller holds
    // the buffer's fFrameLocker while it uses the image.
    static QImage createImageFromFrame(TScreenFrame& frame, QImage::Format format);

    // The BMP file of a bitmap rectangle of width x height pixels holds its
    // headers and palette (BmpHeaderBytes at most) and rows of at most four
    // bytes a pixel: a larger file is never one that the rectangle needs.
    static constexpr qint64 BmpHeaderBytes = 2048;
    static qint64 maxBitmapBytes(qint64 width, qint64 height);

    // A bitmap rectangle: the payload is a BMP file in a zstd frame (zstd in
    // use) or a zlib stream, decompressed within the bounds. False when it
    // does not decompress (`end`, when given, says why); otherwise true with
    // `image` the decoded bitmap, null when the BMP did not decode.
    static bool decodeBitmapRect(const QByteArray& payload, bool zstd, QImage& image,
                                 const TDecompressionBounds& bounds = {}, TDecompressionEnd* end = nullptr);
    // A JPEG rectangle; a null image when it does not decode.
    static QImage decodeJpegRect(const QByteArray& payload);

    // A move record on the picture: copies the area of dst's size whose
    // top-left corner is source to dst, through a copy of the area, so that
    // overlapping areas move correctly. Clipped to the image: only the part
    // of dst that lies in the image and whose source lies in the image is
    // copied, as nothing else could change; whatever values a Host sends,
    // no more than the image is ever allocated. Returns the area that
    // changed, empty when none did.
    static QRect moveArea(QImage& image, const QRect& dst, const QPoint& source);

    // The whole source drawn into the whole target, each direction scaled on
    // its own and filtered bilinearly, as a smooth QPainter transformation
    // filters: each target pixel interpolated from its four nearest source
    // pixels (areas averaged where a side shrinks by an even whole factor;
    // an enlarged picture keeps its corner pixels in the corners). For opaque
    // pictures, such as the back image: the target comes out opaque. The
    // target's rows are scaled in `bands` bands on as many threads, by
    // default as many as its size makes worthwhile and the machine has
    // cores; the result does not depend on how many. Both images 32 bits per
    // pixel (RGB32, ARGB32 or ARGB32_Premultiplied); false, with the target
    // untouched, when either is null or of another format.
    static bool scaleSmooth(const QImage& source, QImage& target, int bands = 0);
};
