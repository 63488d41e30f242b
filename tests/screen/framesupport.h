#pragma once

// What the render-frame tests share: pictures with known pixels, VP8 clips
// of the synthetic desktop made with the test Host's encoder, and the
// output thread's buffer exchange.

#include "screen/geometry.h"
#include "screen/screenprotocol.h"

#include <QColor>
#include <QImage>
#include <QList>

#include <list>
#include <vector>

class TRenderFrame;

namespace xvmtest {

// Every pixel its own opaque colour: red = x, green = y (both modulo 256),
// blue = a function of seed, x / 256 and y / 256.
QImage patternImage(int width, int height, int seed = 0);
// Blocks of 2 x 2 equal pixels; pixel (x, y) of the result scaled to half
// is patternImage's pixel (x, y).
QImage doubledPattern(int width, int height, int seed = 0);
QImage solidImage(int width, int height, QColor color);
// Both images in one format, compared pixel by pixel; the first differing
// pixel is reported.
bool samePixels(const QImage& actual, const QImage& expected, QString* where = nullptr);

// VP8 frames of the synthetic desktop, encoded by the test Host's libvpx
// encoder: a key frame, then delta frames with the rectangles that changed.
struct Vp8Clip
{
    int width = 0;
    int height = 0;
    std::vector<std::vector<unsigned char>> frames;
    std::vector<bool> keyFrames;
    std::vector<std::list<TRect>> changed;
};
Vp8Clip makeVp8Clip(int width, int height, int frames);

// The screen output thread's exchange: makes the other buffer current,
// clears it, and returns copies of the events of the buffer that was current.
QList<base::TMyInputEvent> takeEvents(TRenderFrame& frame);

} // namespace xvmtest
