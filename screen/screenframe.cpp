#include "screenframe.h"

#include "screenlimits.h"

#include <QMutexLocker>

#include <cstdio>

namespace {
// Slack columns and rows behind the picture.
constexpr int64_t kSlack = 256;
} // namespace

TScreenFrame::TScreenFrame(TSize size, int bytesPerPixel)
{
    initFrame(size, bytesPerPixel);
}

bool TScreenFrame::initFrame(TSize size, int bytesPerPixel)
{
    QMutexLocker lock(&fFrameLocker);
    if (!TScreenLimits::isValidScreenSize(size.width, size.height) || bytesPerPixel < 1 || bytesPerPixel > 4) {
        std::fprintf(stderr, "Screen size %d x %d with %d bytes per pixel is out of bounds\n", size.width, size.height,
                     bytesPerPixel);
        fSize = {}; // the bytes per pixel stay for the next size
        fPixels.clear();
        return false;
    }
    fSize = size;
    fBytesPerPixel = bytesPerPixel;
    // In 64 bits, whatever the bounds are set to.
    const int64_t bytes = (int64_t(size.width) + kSlack) * (int64_t(size.height) + kSlack) * bytesPerPixel;
    // assign() keeps the storage when it is large enough and zero-fills.
    fPixels.assign(size_t(bytes), 0);
    return true;
}

uint8_t* TScreenFrame::dataAtPos(int x, int y)
{
    return dataAtPos(fPixels.data(), x, y, stride(), fBytesPerPixel);
}

uint8_t* TScreenFrame::dataAtPos(uint8_t* data, int x, int y, ptrdiff_t stride, int bytesPerPixel)
{
    return data + ptrdiff_t(y) * stride + ptrdiff_t(x) * bytesPerPixel;
}
