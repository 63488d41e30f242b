/*
 * Keeps the item and depth bounds of the whole process in two atomics that start at the build
 * settings. Relaxed access is enough, as each bound stands alone and publishes no other data; the
 * input bound is a constant.
 */
#include "ftplimits.h"

#include "buildsettings.h"

#include <atomic>

namespace {
std::atomic<qint64> gMaxItems{XVM_MAX_FTP_ITEMS};
std::atomic<int> gMaxDepth{XVM_MAX_FTP_DEPTH};
} // namespace

qint64 TFtpLimits::maxItems()
{
    return gMaxItems.load(std::memory_order_relaxed);
}

int TFtpLimits::maxDepth()
{
    return gMaxDepth.load(std::memory_order_relaxed);
}

qint64 TFtpLimits::maxInputBytes()
{
    return XVM_FTP_MAX_INPUT_BYTES;
}

void TFtpLimits::setMaxItems(qint64 items)
{
    gMaxItems.store(items, std::memory_order_relaxed);
}

void TFtpLimits::setMaxDepth(int depth)
{
    gMaxDepth.store(depth, std::memory_order_relaxed);
}

void TFtpLimits::reset()
{
    setMaxItems(XVM_MAX_FTP_ITEMS);
    setMaxDepth(XVM_MAX_FTP_DEPTH);
}
