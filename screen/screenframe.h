#pragma once

#include "geometry.h"

#include <QRecursiveMutex>

#include <cstddef>
#include <cstdint>
#include <vector>

// The pixel buffer VP8 frames are decoded into. Rows follow each other from
// the top without gaps (stride = width x bytes per pixel); the vector holds
// (width + 256) x (height + 256) x bytes per pixel bytes, so there is always
// zeroed slack behind the last row.
//
// Threads: initFrame takes fFrameLocker itself; everything else takes no
// lock, and a caller that reads or writes the pixels (or keeps a pointer
// into them) holds fFrameLocker for as long as it does.
class TScreenFrame
{
public:
    TScreenFrame(TSize size, int bytesPerPixel);
    virtual ~TScreenFrame() = default;
    TScreenFrame(const TScreenFrame&) = delete;
    TScreenFrame& operator=(const TScreenFrame&) = delete;

    // Resizes the buffer and zero-fills all of it, keeping its storage when
    // that is large enough. A size outside TScreenLimits, or bytes per pixel
    // outside 1 .. 4, is refused with a line on standard error: the buffer is
    // then empty with size 0 x 0, bpp() stays, and the result is false.
    bool initFrame(TSize size, int bytesPerPixel);

    // Start of pixel (x, y).
    uint8_t* dataAtPos(int x, int y);
    static uint8_t* dataAtPos(uint8_t* data, int x, int y, ptrdiff_t stride, int bytesPerPixel);

    int stride() const { return fBytesPerPixel * fSize.width; }
    int bpp() const { return fBytesPerPixel; }
    TSize size() const { return fSize; }
    int width() const { return fSize.width; }
    int height() const { return fSize.height; }
    // (0, 0, width, height): the bounds to decode into.
    TRect bounds() const { return {0, 0, fSize.width, fSize.height}; }

    std::vector<uint8_t> fPixels;
    QRecursiveMutex fFrameLocker;

private:
    TSize fSize;
    int fBytesPerPixel = 0;
};
