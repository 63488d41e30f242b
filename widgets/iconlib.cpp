/*
 * Fills a table of resource paths in the constructor, builds one QIcon from each, and hands out
 * references to those shared icons; the paths must therefore be in place before initIcons() runs.
 */
#include "iconlib.h"

namespace GlobalViewer {

TIconLib* IconLib = nullptr;

} // namespace GlobalViewer

TIconLib::TIconLib()
{
    fPaths.insert(IconFolder, QStringLiteral(":/il/icon_lib/ab-folder.svg"));
    fPaths.insert(IconOnline, QStringLiteral(":/il/icon_lib/ab-connection-online.svg"));
    fPaths.insert(IconOffline, QStringLiteral(":/il/icon_lib/ab-connection-offline.svg"));
    fPaths.insert(IconAvailable, QStringLiteral(":/il/icon_lib/ab-connection-available.svg"));
    fPaths.insert(IconSandClock, QStringLiteral(":/il/icon_lib/ab-sandclock.svg"));
    fPaths.insert(IconArrowUp, QStringLiteral(":/il/icon_lib/ab-arrow-up.svg"));
    initIcons();
}

TIconLib::~TIconLib()
{
    clearIcons();
}

void TIconLib::initIcons()
{
    clearIcons();
    for (auto it = fPaths.cbegin(); it != fPaths.cend(); ++it)
        fIcons[it.key()] = std::make_unique<QIcon>(it.value());
}

void TIconLib::clearIcons()
{
    fIcons.clear();
}

const QIcon& TIconLib::getIcon(IconName name) const
{
    // find() adds no entry, so a value without an icon, such as 9, ends at fEmptyIcon.
    const auto found = fIcons.find(name);
    return found != fIcons.end() ? *found->second : fEmptyIcon;
}
