#include "ftplimits.h"

#include "buildsettings.h"

#include <atomic>

namespace {

std::atomic<qint64> gMaxItems{XVM_MAX_FTP_ITEMS};
std::atomic<int> gMaxDepth{XVM_MAX_FTP_DEPTH};

} // namespace

qint64 TFtpLimits::maxItems()
{
    return gMaxItems;
}

int TFtpLimits::maxDepth()
{
    return gMaxDepth;
}

qint64 TFtpLimits::maxInputBytes()
{
    return XVM_FTP_MAX_INPUT_BYTES;
}

void TFtpLimits::setMaxItems(qint64 items)
{
    gMaxItems = items;
}

void TFtpLimits::setMaxDepth(int depth)
{
    gMaxDepth = depth;
}

void TFtpLimits::reset()
{
    gMaxItems = XVM_MAX_FTP_ITEMS;
    gMaxDepth = XVM_MAX_FTP_DEPTH;
}
