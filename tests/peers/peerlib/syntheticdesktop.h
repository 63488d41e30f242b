#pragma once

// A desktop-like picture of any size for the test Host's screen channel and
// the VP8 benchmark: a gradient background with icons, a task bar, a few
// static windows with title bars and rows of text-like detail, and one window
// that moves a few pixels from frame to frame. Every frame is a function of
// its number alone, so two runs produce the same pixels.

#include <cstdint>
#include <vector>

namespace xvmpeer {

// A pixel rectangle; right and bottom are exclusive.
struct PixelRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const PixelRect&) const = default;
};

class SyntheticDesktop
{
public:
    // Any size of at least 1 x 1.
    SyntheticDesktop(int width, int height);

    int width() const { return fWidth; }
    int height() const { return fHeight; }

    // Frame n as 32-bit pixels with the bytes B, G, R, A (QImage's
    // Format_ARGB32 on a little-endian machine), rows width * 4 bytes apart.
    void render(int n, std::vector<uint8_t>& bgra) const;
    std::vector<uint8_t> frame(int n) const;

    // Where the moving window stands in frame n, clipped to the picture.
    PixelRect movingWindow(int n) const;
    // The areas whose pixels may differ between frame n - 1 and frame n: the
    // moving window's old and new place, or the whole picture for n <= 0.
    std::vector<PixelRect> changedRects(int n) const;

private:
    int fWidth;
    int fHeight;
    int fWindowWidth;
    int fWindowHeight;
    std::vector<uint8_t> fStill;  // everything but the moving window
    std::vector<uint8_t> fWindow; // the moving window's own pixels
};

} // namespace xvmpeer
