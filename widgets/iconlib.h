#pragma once

#include <QIcon>
#include <QMap>
#include <QString>

#include <map>
#include <memory>

// The icons that the address-book trees show for folders, the states of
// connections and the up row. Each icon is built once from its compiled-in
// SVG file, and every row shares that one icon; the SVG files are drawn by
// the themed icon engine, so the icons follow the light or dark theme.
// GUI thread only.
class TIconLib
{
public:
    // Fixed to int: any int value is a valid IconName, and those without an
    // icon get the null icon.
    enum IconName : int {
        IconFolder = 0,
        IconOnline = 1,
        IconOffline = 2,
        IconAvailable = 3,
        IconSandClock = 4,
        IconArrowUp = 5,
    };

    TIconLib();
    virtual ~TIconLib();
    TIconLib(const TIconLib&) = delete;
    TIconLib& operator=(const TIconLib&) = delete;

    // Builds every icon anew (the old ones are dropped first).
    void initIcons();
    void clearIcons();

    // The icon of the name, or a null icon for a name without one. The
    // reference stays valid until the next initIcons() or clearIcons().
    const QIcon& getIcon(IconName name) const;

    // The resource path of the name; empty for a name without one.
    QString path(IconName name) const { return fPaths.value(name); }
    int iconCount() const { return int(fIcons.size()); }

private:
    QMap<IconName, QString> fPaths;
    std::map<IconName, std::unique_ptr<QIcon>> fIcons;
    QIcon fEmptyIcon;
};

namespace GlobalViewer {

// The program's one icon library: created at start-up, never deleted; null
// until then.
extern TIconLib* IconLib;

} // namespace GlobalViewer
