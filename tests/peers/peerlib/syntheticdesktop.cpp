#include "syntheticdesktop.h"

#include <algorithm>
#include <cstring>

namespace xvmpeer {

namespace {

struct Colour
{
    uint8_t r, g, b;
};

// Drawing on a B, G, R, A buffer; everything is clipped to the buffer.
class Canvas
{
public:
    Canvas(std::vector<uint8_t>& pixels, int width, int height) : fPixels(pixels), fWidth(width), fHeight(height)
    {
        fPixels.assign(size_t(width) * size_t(height) * 4, 0);
    }

    void fill(int left, int top, int w, int h, Colour c)
    {
        const int x0 = std::max(left, 0);
        const int y0 = std::max(top, 0);
        const int x1 = std::min(left + w, fWidth);
        const int y1 = std::min(top + h, fHeight);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                put(x, y, c);
    }

    void frame(int left, int top, int w, int h, Colour c)
    {
        fill(left, top, w, 1, c);
        fill(left, top + h - 1, w, 1, c);
        fill(left, top, 1, h, c);
        fill(left + w - 1, top, 1, h, c);
    }

    void put(int x, int y, Colour c)
    {
        if (x < 0 || y < 0 || x >= fWidth || y >= fHeight)
            return;
        uint8_t* p = fPixels.data() + (size_t(y) * size_t(fWidth) + size_t(x)) * 4;
        p[0] = c.b;
        p[1] = c.g;
        p[2] = c.r;
        p[3] = 0xFF;
    }

private:
    std::vector<uint8_t>& fPixels;
    int fWidth;
    int fHeight;
};

// A small deterministic generator, so text rows look the same in every run.
class Lcg
{
public:
    explicit Lcg(uint32_t seed) : fState(seed * 2654435761u + 1u) {}
    uint32_t next()
    {
        fState = fState * 1664525u + 1013904223u;
        return fState >> 8;
    }
    int below(int n) { return n <= 0 ? 0 : int(next() % uint32_t(n)); }

private:
    uint32_t fState;
};

constexpr int kGlyphW = 6; // 5 columns of ink and one of space
constexpr int kGlyphH = 9; // 7 rows of ink and two of leading
constexpr int kTitleH = 22;

// Rows of glyph-like marks: words of random 5 x 7 patterns with spaces,
// lines of varying length, the way a document or a list looks from afar.
void drawText(Canvas& c, int left, int top, int w, int h, Colour ink, uint32_t seed)
{
    Lcg rnd(seed);
    const int lineH = kGlyphH + 4;
    for (int y = top + 4; y + kGlyphH <= top + h; y += lineH) {
        const int lineLen = w / kGlyphW - rnd.below(std::max(1, w / (kGlyphW * 3)));
        int col = 0;
        while (col < lineLen) {
            const int word = 2 + rnd.below(8);
            for (int i = 0; i < word && col < lineLen; ++i, ++col) {
                const uint32_t bits = rnd.next();
                for (int gy = 0; gy < 7; ++gy)
                    for (int gx = 0; gx < 5; ++gx)
                        if ((bits >> ((gy * 5 + gx) % 24)) & 1u)
                            c.put(left + 4 + col * kGlyphW + gx, y + gy, ink);
            }
            ++col; // the space between words
        }
    }
}

void drawWindow(Canvas& c, int left, int top, int w, int h, Colour title, uint32_t seed)
{
    c.fill(left, top, w, h, {250, 250, 250});
    c.fill(left, top, w, kTitleH, title);
    // Three title-bar buttons and a caption.
    for (int i = 0; i < 3; ++i)
        c.fill(left + w - 20 * (i + 1), top + 6, 12, 10, {230, 230, 235});
    drawText(c, left + 4, top + 2, std::min(w / 3, 160), kTitleH - 4, {255, 255, 255}, seed ^ 0x5a5a);
    // A tool strip and the document.
    c.fill(left + 1, top + kTitleH, w - 2, 18, {236, 238, 242});
    for (int x = left + 6; x + 14 < left + w; x += 22)
        c.fill(x, top + kTitleH + 3, 14, 12, {int(seed) & 1 ? uint8_t(90) : uint8_t(60), 120, 190});
    drawText(c, left + 2, top + kTitleH + 20, w - 8, h - kTitleH - 22, {30, 30, 30}, seed);
    c.frame(left, top, w, h, {110, 110, 120});
}

// Triangle wave: 0 .. range and back, one step per unit of t.
int bounce(int t, int range)
{
    if (range <= 0)
        return 0;
    const int p = t % (2 * range);
    return p < range ? p : 2 * range - p;
}

} // namespace

SyntheticDesktop::SyntheticDesktop(int width, int height)
    : fWidth(std::max(width, 1)), fHeight(std::max(height, 1)), fWindowWidth(std::max(fWidth / 3, 8)),
      fWindowHeight(std::max(fHeight / 3, 8))
{
    Canvas c(fStill, fWidth, fHeight);
    // Background: a vertical gradient, then desktop icons down the left side.
    for (int y = 0; y < fHeight; ++y) {
        const int t = y * 255 / std::max(fHeight - 1, 1);
        c.fill(0, y, fWidth, 1, {uint8_t(20 + t / 8), uint8_t(70 + t / 5), uint8_t(140 + t / 3)});
    }
    for (int i = 0; i < 8; ++i) {
        c.fill(16, 16 + i * 80, 48, 48, {uint8_t(60 + 20 * i), uint8_t(200 - 15 * i), uint8_t(90 + 10 * i)});
        drawText(c, 8, 64 + i * 80, 64, 16, {255, 255, 255}, 100u + uint32_t(i));
    }
    // Static windows, one of them partly off the right edge.
    drawWindow(c, fWidth / 10, fHeight / 12, fWidth / 2, fHeight / 2, {40, 90, 160}, 1);
    drawWindow(c, fWidth / 3, fHeight / 3, fWidth / 2, fHeight / 2, {60, 120, 60}, 2);
    drawWindow(c, fWidth * 3 / 4, fHeight / 6, fWidth / 3, fHeight / 3, {140, 60, 60}, 3);
    // Task bar with buttons and a clock-like block of text.
    const int barH = std::max(fHeight / 27, 4);
    c.fill(0, fHeight - barH, fWidth, barH, {32, 34, 40});
    for (int x = 60; x + 140 < fWidth - 120; x += 150) {
        c.fill(x, fHeight - barH + 4, 140, barH - 8, {58, 62, 72});
        drawText(c, x + 4, fHeight - barH + 2, 120, barH - 4, {220, 220, 220}, 200u + uint32_t(x));
    }
    drawText(c, fWidth - 110, fHeight - barH + 2, 100, barH - 4, {220, 220, 220}, 300);

    Canvas w(fWindow, fWindowWidth, fWindowHeight);
    drawWindow(w, 0, 0, fWindowWidth, fWindowHeight, {90, 60, 150}, 4);
}

PixelRect SyntheticDesktop::movingWindow(int n) const
{
    const int x = bounce(std::max(n, 0) * 6, fWidth - fWindowWidth);
    const int y = bounce(std::max(n, 0) * 4, fHeight - fWindowHeight);
    return {x, y, std::min(x + fWindowWidth, fWidth), std::min(y + fWindowHeight, fHeight)};
}

std::vector<PixelRect> SyntheticDesktop::changedRects(int n) const
{
    if (n <= 0)
        return {{0, 0, fWidth, fHeight}};
    const PixelRect before = movingWindow(n - 1);
    const PixelRect now = movingWindow(n);
    if (before == now)
        return {};
    return {before, now};
}

void SyntheticDesktop::render(int n, std::vector<uint8_t>& bgra) const
{
    bgra = fStill;
    const PixelRect r = movingWindow(n);
    const size_t rowBytes = size_t(r.width()) * 4;
    for (int y = r.top; y < r.bottom; ++y)
        std::memcpy(bgra.data() + (size_t(y) * size_t(fWidth) + size_t(r.left)) * 4,
                    fWindow.data() + size_t(y - r.top) * size_t(fWindowWidth) * 4, rowBytes);
}

std::vector<uint8_t> SyntheticDesktop::frame(int n) const
{
    std::vector<uint8_t> out;
    render(n, out);
    return out;
}

} // namespace xvmpeer
