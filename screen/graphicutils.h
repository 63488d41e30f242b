#pragma once

#include <QByteArray>
#include <QImage>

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

    // A bitmap rectangle: the payload is a BMP file in a zstd frame (zstd in
    // use) or a zlib stream. False when it does not decompress; otherwise
    // true with `image` the decoded bitmap, null when the BMP did not decode.
    static bool decodeBitmapRect(const QByteArray& payload, bool zstd, QImage& image);
    // A JPEG rectangle; a null image when it does not decode.
    static QImage decodeJpegRect(const QByteArray& payload);
};
