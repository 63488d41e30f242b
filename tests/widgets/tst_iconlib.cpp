/*
 * Checks the icon library against the real theme: which file each name maps to, how names outside
 * the range behave, that icons are built once and shared, and that they are redrawn in the ink of
 * the current state. One library is created after the theme's set-up and used by most cases, while
 * the case that rebuilds and clears icons works on its own. Icons are compared in two ways, by
 * cache key for identity and by rendered pixels for colour. After every case the theme is put back
 * to light, which is the state the next one expects.
 */
#include "widgetgrab.h"

#include "widgets/apptheme.h"
#include "widgets/iconlib.h"
#include "widgets/pluginpaths.h"
#include "widgets/themedsvgiconengine.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

Q_DECLARE_METATYPE(TIconLib::IconName)

namespace {

// The inks the theme gives the SVG engine in its light and dark states. The pixel checks compare
// with them exactly.
const QColor LightInk(0x34, 0x49, 0x5e);
const QColor DarkInk(0xc9, 0xd1, 0xd9);

QImage render(const QIcon& icon)
{
    // Size, ratio and format are fixed, so two renderings can be compared pixel by pixel whatever
    // the screen's scale.
    return icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The sum of the three channel differences, from 0 to 765, with alpha left out. The two inks are
// 149 + 136 + 123 = 408 apart.
int distance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// The window the address-book trees will be: rows with the library's icons,
// the file manager's back and forward buttons and a status line coloured by
// the theme.
class TreeWindow : public QWidget
{
public:
    // Theme colours and standard icons are read once, here. A window built in one state does not
    // renew its status colour later, so the test creates a new window for each state.
    explicit TreeWindow(const TIconLib& library)
    {
        TAppTheme* theme = TAppTheme::instance();
        auto* layout = new QVBoxLayout(this);
        auto* bar = new QToolBar(this);
        bar->addAction(theme->standardIcon(QStyle::SP_ArrowBack, bar), QStringLiteral("Back"));
        bar->addAction(theme->standardIcon(QStyle::SP_ArrowForward, bar), QStringLiteral("Forward"));
        bar->addAction(theme->standardIcon(QStyle::SP_TitleBarCloseButton, bar), QStringLiteral("Close"));
        layout->addWidget(bar);
        tree = new QTreeWidget(this);
        tree->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("State")});
        // The order matters: the window test finds the folder row by its index, 1.
        const struct
        {
            TIconLib::IconName icon;
            const char* name;
            const char* state;
        } rows[] = {
            {TIconLib::IconArrowUp, "..", ""},
            {TIconLib::IconFolder, "Branch office", "folder"},
            {TIconLib::IconOnline, "Reception desk", "logged on"},
            {TIconLib::IconAvailable, "Build server", "reachable"},
            {TIconLib::IconOffline, "Warehouse laptop", "offline"},
            {TIconLib::IconSandClock, "Lab machine", "logging on"},
        };
        for (const auto& row : rows) {
            auto* item = new QTreeWidgetItem(tree, {QString::fromLatin1(row.name), QString::fromLatin1(row.state)});
            item->setIcon(0, library.getIcon(row.icon));
        }
        tree->setColumnWidth(0, 220);
        layout->addWidget(tree);
        status = new QLabel(QStringLiteral("Connected"), this);
        status->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(theme->colorName(TAppTheme::StatusOk)));
        layout->addWidget(status);
        resize(420, 260);
    }

    QTreeWidget* tree = nullptr;
    QLabel* status = nullptr;
};

} // namespace

class TestIconLib : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void iconOfEachName_data();
    void iconOfEachName();
    void nameWithoutIcon_data();
    void nameWithoutIcon();
    void loadedOnceAndShared();
    void reinkedInLightAndDark_data();
    void reinkedInLightAndDark();
    void treeWindowInLightAndDark();
    void cleanup();

private:
    // Filled in initTestCase, once the application and the theme exist, and not by the
    // constructor.
    std::unique_ptr<TIconLib> fLibrary;
};

void TestIconLib::initTestCase()
{
    TAppTheme::init(TAppTheme::Light);
    QVERIFY(!TAppTheme::instance()->isDark());
    QVERIFY(TThemedSvgIconEngine::isActive());
    fLibrary = std::make_unique<TIconLib>();
}

// Qt Test runs this after every case and every data row, also when one has failed halfway in the
// dark state.
void TestIconLib::cleanup()
{
    TAppTheme::instance()->setMode(TAppTheme::Light);
    QTRY_VERIFY(!TAppTheme::instance()->isDark());
}

void TestIconLib::iconOfEachName_data()
{
    QTest::addColumn<TIconLib::IconName>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("folder") << TIconLib::IconFolder << ":/il/icon_lib/ab-folder.svg";
    QTest::newRow("online") << TIconLib::IconOnline << ":/il/icon_lib/ab-connection-online.svg";
    QTest::newRow("offline") << TIconLib::IconOffline << ":/il/icon_lib/ab-connection-offline.svg";
    QTest::newRow("available") << TIconLib::IconAvailable << ":/il/icon_lib/ab-connection-available.svg";
    QTest::newRow("sand clock") << TIconLib::IconSandClock << ":/il/icon_lib/ab-sandclock.svg";
    QTest::newRow("arrow up") << TIconLib::IconArrowUp << ":/il/icon_lib/ab-arrow-up.svg";
}

void TestIconLib::iconOfEachName()
{
    QFETCH(TIconLib::IconName, name);
    QFETCH(QString, path);
    QCOMPARE(fLibrary->path(name), path);
    const QIcon& icon = fLibrary->getIcon(name);
    QVERIFY(!icon.isNull());
    // Drawn by the themed engine from the compiled-in file.
    QCOMPARE(icon.name(), QStringLiteral("themed-svg"));
    QVERIFY(!render(icon).isNull());
}

void TestIconLib::nameWithoutIcon_data()
{
    QTest::addColumn<int>("value");
    // Valid values run from 0 to 5, so -1 and 6 are the nearest ones outside. Both must give a
    // null icon and an empty path.
    QTest::newRow("below") << -1;
    QTest::newRow("one past the last") << 6;
    QTest::newRow("far out") << 1000;
}

void TestIconLib::nameWithoutIcon()
{
    QFETCH(int, value);
    const auto name = static_cast<TIconLib::IconName>(value);
    QVERIFY(fLibrary->getIcon(name).isNull());
    QVERIFY(fLibrary->path(name).isEmpty());
}

void TestIconLib::loadedOnceAndShared()
{
    // A library of its own, because this case rebuilds and finally clears the icons the other
    // cases need.
    TIconLib library;
    QCOMPARE(library.iconCount(), 6);
    const QIcon& folder = library.getIcon(TIconLib::IconFolder);
    QCOMPARE(&library.getIcon(TIconLib::IconFolder), &folder);
    // The key is kept by value because the icons are replaced further down; the reference above is
    // not used after that.
    const qint64 key = folder.cacheKey();

    // Every row shows the one icon object, not a copy drawn anew.
    QTreeWidget tree;
    for (int i = 0; i < 3; ++i) {
        auto* item = new QTreeWidgetItem(&tree);
        item->setIcon(0, library.getIcon(TIconLib::IconFolder));
        // Copies of a QIcon share its cache key, so an equal key shows that the row holds the same
        // icon and not one loaded again.
        QCOMPARE(item->icon(0).cacheKey(), key);
    }
    QCOMPARE(library.getIcon(TIconLib::IconFolder).cacheKey(), key);

    // Building again leaves six fresh icons, not twelve.
    library.initIcons();
    QCOMPARE(library.iconCount(), 6);
    QVERIFY(library.getIcon(TIconLib::IconFolder).cacheKey() != key);
    QVERIFY(!library.getIcon(TIconLib::IconFolder).isNull());
    library.initIcons();
    QCOMPARE(library.iconCount(), 6);

    library.clearIcons();
    QCOMPARE(library.iconCount(), 0);
    QVERIFY(library.getIcon(TIconLib::IconFolder).isNull());
}

void TestIconLib::reinkedInLightAndDark_data()
{
    // Reuses the rows for their names; the path column is simply not fetched.
    iconOfEachName_data();
}

void TestIconLib::reinkedInLightAndDark()
{
    QFETCH(TIconLib::IconName, name);
    TAppTheme* theme = TAppTheme::instance();
    // The same icon object is rendered before and after the switches, so it has to redraw itself
    // without being fetched again.
    const QIcon& icon = fLibrary->getIcon(name);
    const QImage light = render(icon);

    QSignalSpy changed(theme, &TAppTheme::changed);
    theme->setMode(TAppTheme::Dark);
    QTRY_COMPARE(changed.count(), 1);
    const QImage dark = render(icon);
    QCOMPARE(dark.size(), light.size());

    // Solid ink takes the dark ink; solid colours far from the ink (state
    // badges, sand) keep their colour; nothing of the light ink is left.
    int inked = 0;
    for (int y = 0; y < light.height(); ++y) {
        for (int x = 0; x < light.width(); ++x) {
            const QRgb before = light.pixel(x, y);
            const QRgb after = dark.pixel(x, y);
            QCOMPARE(qAlpha(after), qAlpha(before));
            // Blended edge pixels are checked for opacity only, as their colours are mixed and
            // rounded.
            if (qAlpha(before) != 255)
                continue;
            if (before == LightInk.rgb()) {
                QCOMPARE(QColor(after), DarkInk);
                ++inked;
            } else if (distance(before, LightInk.rgb()) > 120) {
                QCOMPARE(QColor(after), QColor(before));
            }
            QVERIFY(distance(after, LightInk.rgb()) > 30);
        }
    }
    // Makes sure that the icon had a fair amount of solid ink, so the loop cannot pass without
    // having checked any.
    QVERIFY2(inked >= 20, qPrintable(QString::number(inked)));

    theme->setMode(TAppTheme::Light);
    QTRY_COMPARE(changed.count(), 2);
    QCOMPARE(render(icon), light);
}

void TestIconLib::treeWindowInLightAndDark()
{
    TAppTheme* theme = TAppTheme::instance();
    QSignalSpy changed(theme, &TAppTheme::changed);
    // Light comes first, since that is the state the previous clean-up left, and only the dark
    // pass has to switch.
    for (const bool dark : {false, true}) {
        if (dark) {
            theme->setMode(TAppTheme::Dark);
            QTRY_COMPARE(changed.count(), 1);
        }
        TreeWindow window(*fLibrary);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage picture =
            xvmtest::grabForViewing(window, dark ? QStringLiteral("iconlib-dark") : QStringLiteral("iconlib-light"))
                .toImage();
        QVERIFY(!picture.isNull());
        // The folder row shows the library's icon in the state's ink.
        QTreeWidgetItem* folderRow = window.tree->topLevelItem(1);
        QCOMPARE(folderRow->icon(0).cacheKey(), fLibrary->getIcon(TIconLib::IconFolder).cacheKey());
        const QRect row = window.tree->visualItemRect(folderRow);
        // The row's rectangle is relative to the tree's viewport, while the picture shows the
        // whole window.
        const QPoint origin = window.tree->viewport()->mapTo(&window, row.topLeft());
        const qreal ratio = picture.devicePixelRatio();
        bool inkSeen = false;
        for (int y = origin.y(); y < origin.y() + row.height() && !inkSeen; ++y)
            for (int x = origin.x(); x < origin.x() + 40 && !inkSeen; ++x)
                inkSeen = QColor(picture.pixel(QPoint(qRound(x * ratio), qRound(y * ratio))))
                          == (dark ? DarkInk : LightInk);
        QVERIFY(inkSeen);
        // A spot close to the bottom left corner, in the margin around the layout, shows the bare
        // window background.
        const QColor window_colour = picture.pixel(2, picture.height() - 2);
        QCOMPARE(window_colour.lightness() < 128, dark);
    }
}

int main(int argc, char** argv)
{
    // The program's own SVG icon engine must serve the icons.
    pluginpaths::hideInstalledIconEngines();
    QApplication app(argc, argv);
    // Declared after the application, so the library and its icons are destroyed while the
    // application still exists.
    TestIconLib test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_iconlib.moc"
