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
