/*
 * Supplies the clipboard's size bounds: three are fixed build settings, while the image bound is
 * an atomic that can be changed at run time.
 */
#include "clipboardlimits.h"

#include "buildsettings.h"

#include <atomic>
#include <climits>

namespace {
std::atomic<qint64> gMaxImagePixels{XVM_MAX_SCREEN_PIXELS};
} // namespace

qint64 TClipboardLimits::maxReceiveBytes()
{
    return XVM_CLIPBOARD_MAX_RECEIVE_BYTES;
}

int TClipboardLimits::imageAllocationLimitMiB()
{
    const qint64 mib = 1024 * 1024;
    const qint64 pixels = gMaxImagePixels.load(std::memory_order_relaxed);
    // Four bytes a pixel, rounded up to whole MiB: 1000000 pixels are 4000000 bytes and give 4.
    return int(qMin<qint64>((pixels * 4 + mib - 1) / mib, INT_MAX));
}

qint64 TClipboardLimits::maxSetBytes()
{
    return XVM_CLIPBOARD_MAX_SET_BYTES;
}

qint64 TClipboardLimits::maxLinkInputBytes()
{
    return XVM_CLIPBOARD_LINK_MAX_INPUT_BYTES;
}

void TClipboardLimits::setMaxImagePixels(qint64 pixels)
{
    gMaxImagePixels.store(pixels, std::memory_order_relaxed);
}

void TClipboardLimits::reset()
{
    setMaxImagePixels(XVM_MAX_SCREEN_PIXELS);
}
