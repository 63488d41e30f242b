/*
 * Holds the bounds on screen, cursor and changed-rectangle sizes in process-wide atomics that
 * start at the build settings. The size checks and the MiB figure read them through the getters at
 * each call, so a bound changed by a setter counts from the next check on. The channel limits have
 * no such state: they return build constants.
 */
#include "screenlimits.h"

#include "buildsettings.h"

#include <atomic>

namespace {
std::atomic<int> gMaxSide{XVM_MAX_SCREEN_SIDE};
std::atomic<qint64> gMaxPixels{XVM_MAX_SCREEN_PIXELS};
std::atomic<int> gMaxCursor{XVM_MAX_CURSOR_SIZE};
std::atomic<int> gMaxChangedRects{XVM_MAX_SCREEN_CHANGED_RECTS};
} // namespace

int TScreenLimits::maxScreenSide()
{
    return gMaxSide.load(std::memory_order_relaxed);
}

qint64 TScreenLimits::maxScreenPixels()
{
    return gMaxPixels.load(std::memory_order_relaxed);
}

int TScreenLimits::maxCursorSize()
{
    return gMaxCursor.load(std::memory_order_relaxed);
}

int TScreenLimits::maxChangedRects()
{
    return gMaxChangedRects.load(std::memory_order_relaxed);
}

bool TScreenLimits::isValidScreenSize(qint64 width, qint64 height)
{
    const qint64 side = maxScreenSide();
    // The sides are checked before the product is formed: two non-negative factors within the int
    // range cannot overflow qint64.
    return width >= 0 && height >= 0 && width <= side && height <= side && width * height <= maxScreenPixels();
}

bool TScreenLimits::isWithinCoordinateRange(const TRect& r)
{
    const qint64 side = maxScreenSide();
    // With a side of 100, edges from -100 to 200 pass. The qint64 type keeps 2 * side from
    // overflowing int.
    const auto within = [side](qint64 edge) { return edge >= -side && edge <= 2 * side; };
    return within(r.left) && within(r.top) && within(r.right) && within(r.bottom);
}

int TScreenLimits::imageAllocationLimitMiB()
{
    const qint64 mib = 1024 * 1024;
    // Rounds up to whole MiB, then caps before narrowing to int: 1,000,000 pixels take 4,000,000
    // bytes, about 3.8 MiB, and give 4.
    return int(qMin<qint64>((maxScreenPixels() * 4 + mib - 1) / mib, INT_MAX));
}

void TScreenLimits::setMaxScreen(int side, qint64 pixels)
{
    // Two separate stores: a thread checking a size in between can see the new side with the old
    // area.
    gMaxSide.store(side, std::memory_order_relaxed);
    gMaxPixels.store(pixels, std::memory_order_relaxed);
}

void TScreenLimits::setMaxCursorSize(int side)
{
    gMaxCursor.store(side, std::memory_order_relaxed);
}

void TScreenLimits::setMaxChangedRects(int count)
{
    gMaxChangedRects.store(count, std::memory_order_relaxed);
}

void TScreenLimits::reset()
{
    setMaxScreen(XVM_MAX_SCREEN_SIDE, XVM_MAX_SCREEN_PIXELS);
    setMaxCursorSize(XVM_MAX_CURSOR_SIZE);
    setMaxChangedRects(XVM_MAX_SCREEN_CHANGED_RECTS);
}

qint64 TScreenChannelLimits::maxPacketBytes()
{
    return XVM_MAX_SCREEN_PACKET_BYTES;
}

qint64 TScreenChannelLimits::maxMonitorListBytes()
{
    return XVM_MAX_SCREEN_MONITOR_LIST_BYTES;
}

qint64 TScreenChannelLimits::maxConfigBytes()
{
    return XVM_MAX_SCREEN_CONFIG_BYTES;
}
