/*
 * Makes pictures whose pixels follow from their coordinates, so that a shifted, swapped or stale
 * area fails the pixel comparison instead of passing by chance. The clip builder runs desktop
 * pictures through an encoder and keeps data, key flag and changed rectangles in parallel lists,
 * one entry per frame. The event helper swaps a render frame's two buffers under its event lock.
 */
#include "framesupport.h"

#include "screen/ui/renderframe.h"

#include "syntheticdesktop.h"
#include "vp8encoder.h"

#include <QMutexLocker>

namespace xvmtest {

QImage patternImage(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Red and green repeat every 256 pixels; blue tells the repeats apart. With seed 0, pixel
        // (0, 0) is (0, 0, 0) and pixel (256, 0) is (0, 0, 50).
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(x & 0xFF, y & 0xFF, (seed * 37 + (x >> 8) * 50 + (y >> 8) * 90) & 0xFF);
    }
    return image;
}

QImage doubledPattern(int width, int height, int seed)
{
    // Rounded up so that odd sizes stay inside the half picture: at width 5 it is 3 wide, and x =
    // 4 reads column 2.
    const QImage half = patternImage((width + 1) / 2, (height + 1) / 2, seed);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, half.pixel(x / 2, y / 2));
    return image;
}

QImage solidImage(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

bool samePixels(const QImage& actual, const QImage& expected, QString* where)
{
    // Must come first: the loops below index both images by the size of one.
    if (actual.size() != expected.size()) {
        if (where)
            *where = QStringLiteral("size %1 x %2, expected %3 x %4")
                         .arg(actual.width())
                         .arg(actual.height())
                         .arg(expected.width())
                         .arg(expected.height());
        return false;
    }
    // One common format makes the raw values comparable, whether a picture was premultiplied or
    // had no alpha channel.
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* le = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (la[x] != le[x]) {
                if (where)
                    *where = QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                 .arg(x)
                                 .arg(y)
                                 .arg(la[x], 8, 16, QLatin1Char('0'))
                                 .arg(le[x], 8, 16, QLatin1Char('0'));
                return false;
            }
        }
    }
    return true;
}

Vp8Clip makeVp8Clip(int width, int height, int frames)
{
    Vp8Clip clip;
    clip.width = width;
    clip.height = height;
    xvmpeer::SyntheticDesktop desktop(width, height);
    xvmpeer::Vp8Encoder encoder(width, height);
    // Without an encoder the clip has its size but no frames; a failure while encoding gives a
    // wholly empty clip of 0 x 0.
    if (!encoder.isValid())
        return clip;
    std::vector<uint8_t> pixels;
    for (int n = 0; n < frames; ++n) {
        desktop.render(n, pixels);
        std::vector<uint8_t> out;
        bool key = false;
        if (!encoder.encode(pixels.data(), width * 4, n == 0, out, key))
            return {};
        // What is stored is the key flag the encoder reported, not the one asked for.
        clip.frames.emplace_back(out.begin(), out.end());
        clip.keyFrames.push_back(key);
        std::list<TRect> rects;
        for (const xvmpeer::PixelRect& r : desktop.changedRects(n))
            rects.push_back(TRect{r.left, r.top, r.right, r.bottom});
        clip.changed.push_back(rects);
    }
    return clip;
}

QList<base::TMyInputEvent> takeEvents(TRenderFrame& frame)
{
    QList<base::TMyInputEvent> events;
    // Held over the swap and the copying, so that no event is added or deleted in between.
    QMutexLocker locker(frame.eventLocker());
    const unsigned char sending = frame.currentEventBuffer();
    // 0 becomes 1 and 1 becomes 0. The buffer read below is left filled; the next call clears it
    // when it makes it current again.
    frame.setCurrentEventBuffer(sending ^ 1u);
    frame.clearEventBuffer(sending ^ 1u);
    if (const QList<base::TMyInputEvent*>* list = frame.getInputEvents(sending)) {
        for (const base::TMyInputEvent* event : *list)
            events.append(*event);
    }
    return events;
}

} // namespace xvmtest
