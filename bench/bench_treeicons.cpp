// Painting the address-book trees' icons, as a tree view does for every
// visible row: the icon library's SVG icons through the themed engine (one
// pixmap-cache look-up per paint once drawn) against the same pictures held
// as plain pixmap icons, the cheapest icon Qt has. Also the first paint after
// a theme change, when every icon is drawn and re-inked anew.
#include "benchsupport.h"

#include "widgets/apptheme.h"
#include "widgets/iconlib.h"
#include "widgets/pluginpaths.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRows = 20000;
constexpr int kIconSize = 16;

// Paints the icons of kRows rows, cycling through the six names.
void paintRows(const std::vector<const QIcon*>& icons, QImage& canvas)
{
    QPainter painter(&canvas);
    for (int row = 0; row < kRows; ++row) {
        const QRect rect(0, (row % 64) * kIconSize, kIconSize, kIconSize);
        icons[size_t(row) % icons.size()]->paint(&painter, rect);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    pluginpaths::hideInstalledIconEngines();
    QApplication app(argc, argv);
    TAppTheme::init(TAppTheme::Light);
    TAppTheme* theme = TAppTheme::instance();

    TIconLib library;
    std::vector<const QIcon*> ours;
    std::vector<QIcon> plain;
    for (int name = TIconLib::IconFolder; name <= TIconLib::IconArrowUp; ++name) {
        const QIcon& icon = library.getIcon(TIconLib::IconName(name));
        ours.push_back(&icon);
        plain.emplace_back(icon.pixmap(QSize(kIconSize, kIconSize), 1.0));
    }
    std::vector<const QIcon*> reference;
    for (const QIcon& icon : plain)
        reference.push_back(&icon);

    QImage canvas(kIconSize, 64 * kIconSize, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);

    const double light = xvmbench::medianSeconds([&] { paintRows(ours, canvas); });
    theme->setMode(TAppTheme::Dark);
    QCoreApplication::processEvents();
    const double dark = xvmbench::medianSeconds([&] { paintRows(ours, canvas); });
    const double plainTime = xvmbench::medianSeconds([&] { paintRows(reference, canvas); });

    // The first paint of the six icons after a theme change: read, re-ink
    // and draw each file once.
    const std::vector<const QIcon*> once(ours.begin(), ours.end());
    bool toDark = false;
    const double flip = xvmbench::medianSeconds(
        [&] {
            theme->setMode(toDark ? TAppTheme::Dark : TAppTheme::Light);
            toDark = !toDark;
            QPixmapCache::clear();
            QPainter painter(&canvas);
            for (const QIcon* icon : once)
                icon->paint(&painter, QRect(0, 0, kIconSize, kIconSize));
        },
        21);

    std::printf("themed icons, light: %.0f paints/s\n", kRows / light);
    std::printf("themed icons, dark: %.0f paints/s\n", kRows / dark);
    std::printf("plain pixmap icons: %.0f paints/s\n", kRows / plainTime);
    std::printf("first paint of the six icons after a theme change: %.3f ms\n", flip * 1000.0);
    xvmbench::printRatio(QStringLiteral("treeicons"), kRows / dark, kRows / plainTime, QStringLiteral("paints/s"));
    return 0;
}
