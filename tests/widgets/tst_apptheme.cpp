/*
 * Drives the process-wide theme object through its whole life and checks what each state change
 * leaves behind: mode, palette, ink colour, role colours, icons and the count of change signals.
 * The parsing cases need no state, but from the light check onwards each case starts from the
 * state the one before it left, so slots cannot be reordered freely. The ink held by the SVG
 * engine serves as a probe: a test plants a foreign colour there and sees whether a refresh
 * overwrites it. Program start appends a dark theme argument for the application only, which the
 * init case then relies on.
 */
#include "eventcounter.h"
#include "warningcapture.h"

#include "widgets/apptheme.h"
#include "widgets/colorschemehints.h"
#include "widgets/indicatorstyle.h"
#include "widgets/pluginpaths.h"
#include "widgets/themedsvgiconengine.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <memory>
#include <vector>

// Both types are used as columns of test tables, where values travel as QVariant.
Q_DECLARE_METATYPE(TAppTheme::TMode)
Q_DECLARE_METATYPE(QStyle::StandardPixmap)

namespace {

// The same values as the Ink row of the role table below, so a change of the ink has to be made in
// both places.
const QColor LightInk(0x34, 0x49, 0x5e);
const QColor DarkInk(0xc9, 0xd1, 0xd9);
// Neither state uses this as its ink. Planted with setInkColor, it stays until a refresh sets the
// ink again, which makes a refresh, or its absence, observable.
const QColor Sentinel(0xff, 0x00, 0xff);

// The eleven colour roles: light colour, dark colour.
const struct
{
    TAppTheme::TRole role;
    const char* light;
    const char* dark;
} s_Roles[] = {
    {TAppTheme::Ink, "#34495e", "#c9d1d9"},           {TAppTheme::SecondaryText, "#5c5e60", "#c5c5c5"},
    {TAppTheme::MutedText, "#86888a", "#8b8b8b"},     {TAppTheme::Accent, "#0078d4", "#60cdff"},
    {TAppTheme::Success, "#107c10", "#6ccb5f"},       {TAppTheme::Warning, "#9d5d00", "#fce100"},
    {TAppTheme::Error, "#c42b1c", "#ff99a4"},         {TAppTheme::StatusIdle, "#808080", "#9a9a9a"},
    {TAppTheme::StatusOk, "#008000", "#6ccb5f"},      {TAppTheme::StatusWarning, "#ff8c00", "#ffa940"},
    {TAppTheme::StatusError, "#ff0000", "#ff6b6b"},
};

// Every role has its colour of the current state.
void verifyRoleColours(const TAppTheme& theme)
{
    // Ties the table to the enum: a role counted by RoleCount but given no row here fails at once
    // instead of going untested.
    QCOMPARE(std::size(s_Roles), size_t(TAppTheme::RoleCount));
    for (const auto& row : s_Roles) {
        const QString expected = QString::fromLatin1(theme.isDark() ? row.dark : row.light);
        // This compares text, so the names must come back in lower case with a leading hash,
        // exactly as written in the table.
        QCOMPARE(theme.colorName(row.role), expected);
        QCOMPARE(theme.color(row.role), QColor(expected));
    }
    // Values on both sides of the range must give an invalid colour. With eleven roles counted
    // from 0, the last is 10 and 11 is the first one outside.
    QVERIFY(!theme.color(TAppTheme::TRole(-1)).isValid());
    QVERIFY(!theme.color(TAppTheme::TRole(11)).isValid());
}

// Every clearly visible pixel of the image has the colour.
bool allVisiblePixelsAre(const QImage& source, const QColor& colour)
{
    // The channels are read without premultiplied alpha, so a half-transparent edge pixel still
    // shows the full colour of its glyph.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    int visible = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Fainter pixels cannot give their colour back precisely. At alpha 64 one step of a
            // premultiplied channel is already worth 255/64, about 4 steps of colour, which is the
            // tolerance used below.
            if (qAlpha(pixel) < 64)
                continue;
            ++visible;
            if (qAbs(qRed(pixel) - colour.red()) > 4 || qAbs(qGreen(pixel) - colour.green()) > 4
                || qAbs(qBlue(pixel) - colour.blue()) > 4)
                return false;
        }
    }
    // A fully transparent or empty image fails, as otherwise it would pass without a single pixel
    // having been compared.
    return visible > 0;
}

// Same size, and every pixel as opaque as in the other image.
bool sameShape(const QImage& first, const QImage& second)
{
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    // The sizes must match before the loops run, because they read both images with the bounds of
    // the first.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qAbs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 2)
                return false;
    return true;
}

// Standard icons of known pictures: two one-colour glyphs (the second with
// soft, half-transparent edges) and a full-colour picture.
class TestIconStyle : public QProxyStyle
{
public:
    TestIconStyle()
        : QProxyStyle(QStringLiteral("fusion"))
    {
    }

    // Only the three arrows are replaced; other pixmaps come from Fusion. Both glyph arrows have
    // the same left-pointing shape, since the tests compare colour and opacity and not direction.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which != SP_ArrowBack && which != SP_ArrowForward && which != SP_ArrowUp)
            return QProxyStyle::standardIcon(which, option, widget);
        QIcon icon;
        // Two sizes make the icon report more than one available size, so the re-inking is checked
        // for each of them.
        for (int size : {16, 32}) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            // Smoothing is on for the forward arrow alone. It produces the partly transparent edge
            // pixels that a re-inked glyph has to keep.
            painter.setRenderHint(QPainter::Antialiasing, which == SP_ArrowForward);
            // At size 16 the corners are (3.2, 8), (9.6, 2.4) and (9.6, 13.6): a triangle with its
            // tip on the left.
            const QPolygonF arrow({QPointF(size * 0.2, size * 0.5), QPointF(size * 0.6, size * 0.15),
                                   QPointF(size * 0.6, size * 0.85)});
            if (which == SP_ArrowUp) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(0x3c, 0x9a, 0x2d));
                painter.drawEllipse(pixmap.rect());
                // The brush left here draws the polygon after the branch, giving a white arrow on
                // the green disc. Two distinct colours are what keep this picture from counting as
                // a glyph.
                painter.setBrush(Qt::white);
            } else {
                painter.setPen(Qt::NoPen);
                painter.setBrush(which == SP_ArrowBack ? QColor(Qt::black) : QColor(0x60, 0x60, 0x60));
            }
            painter.drawPolygon(arrow);
            // Painting must end before the pixmap is handed to the icon, as the painter is still
            // in scope and would otherwise be active on it.
            painter.end();
            icon.addPixmap(pixmap);
        }
        return icon;
    }
};

QColor iconPixel(const QString& path, const QPoint& at)
{
    // A new icon is built from the path on each call, so this shows what a fresh load gives. The
    // ratio of 1.0 keeps the image at 32 by 32 at most, so the point is a plain pixel position on
    // any screen.
    return QColor(QIcon(path).pixmap(QSize(32, 32), 1.0).toImage().pixel(at));
}

} // namespace

// The theme is one object per process with a one-time set-up, so the cases
// run in order: before init, init (this run's arguments force dark), then
// the changes of the running program.
class TestAppTheme : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slots in the order of these declarations, not of the definitions below,
    // and takes the rows from the slot with the _data suffix.
    void modeFromArguments_data();
    void modeFromArguments();
    void modeFromString_data();
    void modeFromString();
    void lightBeforeInit();
    void initTakesThemeArgumentOverSavedMode();
    void darkStandardIconsAreReinked_data();
    void darkStandardIconsAreReinked();
    void darkFusionIconsKeepTheirPicture();
    void indicatorsVisibleOnDarkPalette_data();
    void indicatorsVisibleOnDarkPalette();
    void setModeWithCurrentModeDoesNothing();
    void setModeSwitchesAndNotifiesOnce_data();
    void setModeSwitchesAndNotifiesOnce();
    void paletteChangeAgainstThreshold_data();
    void paletteChangeAgainstThreshold();
    void colourSchemeSignalRefreshesLater();
    void svgIconsFollowTheTheme();
};

void TestAppTheme::modeFromArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("found");
    QTest::addColumn<TAppTheme::TMode>("mode");
    // Rows without a match expect the caller's variable to keep its value. The test starts it at
    // Light, so this constant and that start value must stay equal.
    const TAppTheme::TMode untouched = TAppTheme::Light; // the value passed in
    QTest::newRow("separate value") << QStringList{"prog", "--theme", "dark"} << true << TAppTheme::Dark;
    QTest::newRow("one dash, upper-case value") << QStringList{"prog", "-theme=DARK"} << true << TAppTheme::Dark;
    QTest::newRow("no dash, blanks") << QStringList{"prog", "theme= Light "} << true << TAppTheme::Light;
    QTest::newRow("auto") << QStringList{"prog", "--theme", "auto"} << true << TAppTheme::System;
    QTest::newRow("system") << QStringList{"prog", "--theme=System"} << true << TAppTheme::System;
    QTest::newRow("after other arguments") << QStringList{"prog", "--verbose", "x", "---theme=dark"} << true
                                           << TAppTheme::Dark;
    QTest::newRow("key is case-sensitive") << QStringList{"prog", "--Theme=dark"} << false << untouched;
    QTest::newRow("theme last") << QStringList{"prog", "--theme"} << false << untouched;
    QTest::newRow("empty value") << QStringList{"prog", "--theme="} << false << untouched;
    // The search ends at the first theme argument even if its value is bad, so the valid one after
    // it is not used as a fallback.
    QTest::newRow("first theme argument decides")
        << QStringList{"prog", "--theme=bogus", "--theme=dark"} << false << untouched;
    QTest::newRow("separate bad value") << QStringList{"prog", "--theme", "blue", "--theme=dark"} << false
                                        << untouched;
    // The first argument is taken as the program name and skipped, even when it looks like a theme
    // argument.
    QTest::newRow("program name only") << QStringList{"--theme=dark"} << false << untouched;
    QTest::newRow("no arguments") << QStringList{} << false << untouched;
    QTest::newRow("prefix of another key") << QStringList{"prog", "--themes=dark"} << false << untouched;
}

void TestAppTheme::modeFromArguments()
{
    QFETCH(QStringList, args);
    QFETCH(bool, found);
    QFETCH(TAppTheme::TMode, mode);
    // For rows that find Light, the mode alone proves nothing because it equals this start value;
    // there the returned flag is the real check.
    TAppTheme::TMode result = TAppTheme::Light;
    QCOMPARE(TAppTheme::modeFromArguments(args, result), found);
    QCOMPARE(result, mode);
}

void TestAppTheme::modeFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TAppTheme::TMode>("mode");
    QTest::newRow("dark") << " Dark\n" << TAppTheme::Dark;
    QTest::newRow("light") << "LIGHT" << TAppTheme::Light;
    QTest::newRow("system") << "system" << TAppTheme::System;
    QTest::newRow("auto") << "auto" << TAppTheme::System;
    QTest::newRow("empty") << "" << TAppTheme::System;
    // The whole word has to match: a text that merely begins with a known mode falls back to
    // System, as empty text does.
    QTest::newRow("other") << "darker" << TAppTheme::System;
}

void TestAppTheme::modeFromString()
{
    QFETCH(QString, text);
    QFETCH(TAppTheme::TMode, mode);
    QCOMPARE(TAppTheme::modeFromString(text), mode);
}

// This has to come before the init case, as init takes effect once and cannot be undone. It shows
// that the theme is usable without init: the mode reads System, yet the state is light.
void TestAppTheme::lightBeforeInit()
{
    TAppTheme* theme = TAppTheme::instance();
    QCOMPARE(TAppTheme::instance(), theme);
    QCOMPARE(theme->mode(), TAppTheme::System);
    QVERIFY(!theme->isDark());
    QCOMPARE(TThemedSvgIconEngine::inkColor(), LightInk);
    verifyRoleColours(*theme);
    // A failed comparison inside the helper returns from the helper only, so the case has to stop
    // itself.
    if (QTest::currentTestFailed())
        return;

    // In the light state the style's icon comes back as it is.
    const QIcon stock = QApplication::style()->standardIcon(QStyle::SP_ArrowBack);
    const QIcon icon = theme->standardIcon(QStyle::SP_ArrowBack, nullptr);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.pixmap(16).toImage(), stock.pixmap(16).toImage());
}

void TestAppTheme::initTakesThemeArgumentOverSavedMode()
{
    TAppTheme* theme = TAppTheme::instance();
    // The spy is attached before init so that a signal queued during the set-up would be counted
    // too.
    QSignalSpy changed(theme, &TAppTheme::changed);
    {
        xvmtest::WarningCapture capture;
        // The mode passed here is the saved one. It is Light while the command line says dark, so
        // a dark result can only come from the argument.
        TAppTheme::init(TAppTheme::Light); // main passed "--theme dark"
        QVERIFY2(capture.messages.isEmpty(), qPrintable(capture.messages.join(QLatin1Char('\n'))));
    }
    QCOMPARE(theme->mode(), TAppTheme::Dark);
    QVERIFY(theme->isDark());
    QVERIFY(QGuiApplication::palette().color(QPalette::Window).lightness() < 128);
    QCOMPARE(TThemedSvgIconEngine::inkColor(), DarkInk);
    verifyRoleColours(*theme);
    if (QTest::currentTestFailed())
        return;

    // The first evaluation is not a change; a second init is ignored.
    TAppTheme::init(TAppTheme::Light);
    QCOMPARE(theme->mode(), TAppTheme::Dark);
    // The signal is delivered through the event loop, so a count of 0 means something only after
    // events have run. The second round catches an event posted while the first was handled.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
}

void TestAppTheme::darkStandardIconsAreReinked_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::addColumn<bool>("glyph");
    // The test style draws these two as one-colour glyphs and the third as a
    // coloured disc with a white arrow, as Fusion draws its arrows.
    QTest::newRow("black glyph") << QStyle::SP_ArrowBack << true;
    QTest::newRow("grey glyph, soft edges") << QStyle::SP_ArrowForward << true;
    QTest::newRow("full colour") << QStyle::SP_ArrowUp << false;
}

void TestAppTheme::darkStandardIconsAreReinked()
{
    QFETCH(QStyle::StandardPixmap, which);
    QFETCH(bool, glyph);
    TAppTheme* theme = TAppTheme::instance();
    QVERIFY(theme->isDark());
    // A widget does not own the style set on it. The style is declared first, so it is destroyed
    // after the label that uses it.
    TestIconStyle style;
    QLabel widget;
    widget.setStyle(&style);
    const QIcon stock = style.standardIcon(which, nullptr, &widget);
    const QIcon icon = theme->standardIcon(which, &widget);
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    QVERIFY(!sizes.isEmpty());
    QVERIFY(sizes.size() <= 6);
    for (const QSize& size : sizes) {
        const QImage image = icon.pixmap(size).toImage();
        // The stock picture is requested at the size actually delivered, which need not be the
        // size asked for.
        const QImage original = stock.pixmap(image.size()).toImage();
        // Re-inking may change colour but not opacity, so the shape has to match for glyphs and
        // full-colour pictures alike.
        QVERIFY(sameShape(image, original));
        if (glyph)
            QVERIFY2(allVisiblePixelsAre(image, DarkInk), qPrintable(QStringLiteral("size %1").arg(size.width())));
        else
            QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), original.convertToFormat(QImage::Format_ARGB32));
    }
}

void TestAppTheme::darkFusionIconsKeepTheirPicture()
{
    // The application style is Fusion here: its back and forward arrows are
    // white arrows on a coloured disc and must not turn into grey discs; its
    // title-bar glyphs are re-inked.
    TAppTheme* theme = TAppTheme::instance();
    QVERIFY(theme->isDark());
    // The application style wraps Fusion, so the name is read from the base style. The
    // expectations below hold for Fusion's pictures only.
    const auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(proxy);
    QCOMPARE(proxy->baseStyle()->name(), QStringLiteral("fusion"));
    for (QStyle::StandardPixmap which : {QStyle::SP_ArrowBack, QStyle::SP_ArrowForward}) {
        const QImage stock = QApplication::style()->standardIcon(which).pixmap(32).toImage();
        const QImage themed = theme->standardIcon(which, nullptr).pixmap(32).toImage();
        QCOMPARE(themed, stock);
        // Equality with the stock icon alone would also hold if the stock picture were already a
        // plain disc in the ink colour.
        QVERIFY(!allVisiblePixelsAre(themed, DarkInk));
    }
    const QIcon close = theme->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr);
    const QList<QSize> sizes = close.availableSizes(QIcon::Normal, QIcon::Off);
    QVERIFY(!sizes.isEmpty());
    QVERIFY(allVisiblePixelsAre(close.pixmap(sizes.first()).toImage(), DarkInk));
    // A standard pixmap the style has no icon for stays null.
    QVERIFY(theme->standardIcon(QStyle::SP_CustomBase, nullptr).isNull());
}

void TestAppTheme::indicatorsVisibleOnDarkPalette_data()
{
    QTest::addColumn<bool>("radio");
    QTest::addColumn<bool>("dark");
    QTest::newRow("check box, dark") << false << true;
    QTest::newRow("radio button, dark") << true << true;
    QTest::newRow("check box, light") << false << false;
    QTest::newRow("radio button, light") << true << false;
}

void TestAppTheme::indicatorsVisibleOnDarkPalette()
{
    // An unchecked indicator is told from its surroundings by its rim only.
    // On the dark palette Fusion's own rim is within a few steps of the
    // window and of the fill; the application style's rim stands out. On
    // the light palette the application style draws exactly as Fusion.
    QFETCH(bool, radio);
    QFETCH(bool, dark);
    // The theme stays dark in all four rows. The light rows give the light palette to the button
    // alone, so the rim has to follow the palette it is drawn with and not the theme's state.
    QCOMPARE(TAppTheme::instance()->isDark(), true);
    QVERIFY(qobject_cast<TIndicatorStyle*>(QApplication::style()));
    const QPalette palette = dark ? TColorSchemeHints::darkPalette() : TColorSchemeHints::lightPalette();
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    QVERIFY(fusion);

    // Renders one unchecked button with the given style and cuts out its indicator. The button
    // does not own the style and is gone when the lambda returns, while the style lives on.
    const auto draw = [&](QStyle* style) {
        std::unique_ptr<QAbstractButton> button;
        if (radio)
            button = std::make_unique<QRadioButton>(QStringLiteral("Option"));
        else
            button = std::make_unique<QCheckBox>(QStringLiteral("Option"));
        button->setStyle(style);
        button->setPalette(palette);
        button->resize(button->sizeHint());
        QStyleOptionButton option;
        // The option takes over the button's rectangle and state, from which the style works out
        // where the indicator sits.
        option.initFrom(button.get());
        const QRect indicator =
            style->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option,
                                  button.get());
        return button->grab().toImage().copy(indicator);
    };
    // The indicator's pixel furthest in lightness from both the window and
    // the fill: the rim, as seen against what surrounds it.
    const auto rimContrast = [&](const QImage& image) {
        const int window = palette.color(QPalette::Window).lightness();
        const int base = palette.color(QPalette::Base).lightness();
        int best = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int l = QColor(image.pixel(x, y)).lightness();
                // The smaller of the two distances counts, so a pixel of plain window or plain
                // fill scores 0. With window 30 and fill 20, a rim of lightness 90 scores min(60,
                // 70) = 60.
                best = std::max(best, std::min(qAbs(l - window), qAbs(l - base)));
            }
        return best;
    };

    const QImage ours = draw(QApplication::style());
    const QImage stock = draw(fusion.get());
    QVERIFY(!ours.isNull());
    if (dark) {
        // This first shows that plain Fusion really lacks contrast on this palette; without that,
        // the second check would say little about the application style.
        QVERIFY2(rimContrast(stock) < 20, qPrintable(QString::number(rimContrast(stock))));
        QVERIFY2(rimContrast(ours) >= 50, qPrintable(QString::number(rimContrast(ours))));
    } else {
        QCOMPARE(ours, stock);
    }
}

void TestAppTheme::setModeWithCurrentModeDoesNothing()
{
    TAppTheme* theme = TAppTheme::instance();
    QCOMPARE(theme->mode(), TAppTheme::Dark);
    // A refresh would set the ink again.
    TThemedSvgIconEngine::setInkColor(Sentinel);
    // The mode is already Dark, so the planted colour must survive the call.
    theme->setMode(TAppTheme::Dark);
    QCOMPARE(TThemedSvgIconEngine::inkColor(), Sentinel);
    // The counter-check: a real refresh does replace the planted colour. It also leaves the right
    // ink for the cases that follow.
    theme->refreshState();
    QCOMPARE(TThemedSvgIconEngine::inkColor(), DarkInk);
}

void TestAppTheme::setModeSwitchesAndNotifiesOnce_data()
{
    // Rows run in order, each from the state the row before left.
    QTest::addColumn<TAppTheme::TMode>("mode");
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark to light") << TAppTheme::Light << false;
    QTest::newRow("light to dark") << TAppTheme::Dark << true;
    QTest::newRow("dark to system (light here)") << TAppTheme::System << false;
}

void TestAppTheme::setModeSwitchesAndNotifiesOnce()
{
    QFETCH(TAppTheme::TMode, mode);
    QFETCH(bool, dark);
    TAppTheme* theme = TAppTheme::instance();
    // Each row is a real switch, so the state before it must be the opposite of its target. A row
    // run out of order stops here.
    QCOMPARE(theme->isDark(), !dark);

    QLabel styled;
    styled.setStyleSheet(QStringLiteral("QLabel{color:palette(link);}"));
    QLabel plain;
    // setStyleSheet sends a style change.
    xvmtest::EventCounter styledChanges(QEvent::StyleChange);
    xvmtest::EventCounter plainChanges(QEvent::StyleChange);
    styled.installEventFilter(&styledChanges);
    plain.installEventFilter(&plainChanges);
    // Still -1 at the end if the signal never came, which fails the final comparison as well.
    int styleChangesAtSignal = -1;
    QSignalSpy changed(theme, &TAppTheme::changed);
    // The label as context object cuts the connection when the row ends. The theme outlives the
    // row, and the lambda refers to local variables.
    connect(theme, &TAppTheme::changed, &styled, [&] { styleChangesAtSignal = styledChanges.count; });

    // Mode, palette and ink have to be in place as soon as this returns; only the signal waits for
    // the event loop.
    theme->setMode(mode);
    QCOMPARE(theme->mode(), mode);
    QCOMPARE(theme->isDark(), dark);
    QCOMPARE(QGuiApplication::palette().color(QPalette::Window).lightness() < 128, dark);
    QCOMPARE(TThemedSvgIconEngine::inkColor(), dark ? DarkInk : LightInk);
    QCOMPARE(changed.count(), 0); // queued, outside the palette handling
    // Taken after the palette change but before the event loop runs, so style changes sent
    // directly by the switch are not mistaken for the renewed style sheets.
    const int styleChangesBefore = styledChanges.count;

    QTRY_COMPARE(changed.count(), 1);
    // The wait above ends at the first signal. Two more rounds give a duplicate the chance to show
    // up.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
    // Style sheets were set again before the signal; other widgets untouched.
    QVERIFY(styleChangesAtSignal > styleChangesBefore);
    QCOMPARE(plainChanges.count, 0);
}

void TestAppTheme::paletteChangeAgainstThreshold_data()
{
    QTest::addColumn<int>("lightness");
    QTest::addColumn<bool>("dark");
    // The limit is tested from both sides: a window lightness of 128 is still light, 127 is dark.
    QTest::newRow("128 stays light") << 128 << false;
    QTest::newRow("240 stays light") << 240 << false;
    QTest::newRow("127 turns dark") << 127 << true;
}

void TestAppTheme::paletteChangeAgainstThreshold()
{
    QFETCH(int, lightness);
    QFETCH(bool, dark);
    TAppTheme* theme = TAppTheme::instance();
    QCOMPARE(theme->mode(), TAppTheme::System);
    QVERIFY(!theme->isDark());
    // Kept so that the row can put it back; the next row requires a light start.
    const QPalette system = QGuiApplication::palette();
    QSignalSpy changed(theme, &TAppTheme::changed);

    TThemedSvgIconEngine::setInkColor(Sentinel);
    // The whole palette is derived from one grey, and the next line makes sure that the window
    // colour really has the wanted lightness.
    QApplication::setPalette(QPalette(QColor::fromHsl(0, 0, lightness)));
    QCOMPARE(QGuiApplication::palette().color(QPalette::Window).lightness(), lightness);
    QCOMPARE(theme->isDark(), dark);
    // The planted colour must be gone in the light rows too: a palette change refreshes the ink
    // even when the state stays the same.
    QCOMPARE(TThemedSvgIconEngine::inkColor(), dark ? DarkInk : LightInk);
    // Only a change of state signals. The light rows have nothing to wait for, so they just
    // process events and expect 0.
    if (dark)
        QTRY_COMPARE(changed.count(), 1);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), dark ? 1 : 0);

    QApplication::setPalette(system);
    QVERIFY(!theme->isDark());
    // Going back to light is a second change. Waiting for it here keeps its queued signal out of
    // the next case.
    if (dark)
        QTRY_COMPARE(changed.count(), 2);
}

void TestAppTheme::colourSchemeSignalRefreshesLater()
{
    TAppTheme* theme = TAppTheme::instance();
    TThemedSvgIconEngine::setInkColor(Sentinel);
    // The planted colour must still be there right after the signal, which shows that the refresh
    // is not run inside the emission.
    emit TColorSchemeHints::instance()->colorSchemeChanged();
    QCOMPARE(TThemedSvgIconEngine::inkColor(), Sentinel);
    QTRY_COMPARE(TThemedSvgIconEngine::inkColor(), theme->isDark() ? DarkInk : LightInk);
}

void TestAppTheme::svgIconsFollowTheTheme()
{
    TAppTheme* theme = TAppTheme::instance();
    QVERIFY(TThemedSvgIconEngine::isActive());
    const QString key = QStringLiteral(":/images/key-2-filled.svg");
    const QString error = QStringLiteral(":/images/error-32.svg");
    // Pixel positions in the 32 by 32 picture: one lies on ink, the other on a fixed red that must
    // not follow the theme.
    const QPoint inkSpot(14, 14);
    const QPoint redSpot(6, 16);
    QVERIFY(!theme->isDark());
    // This icon is kept across both switches, while iconPixel builds a new one each time, so old
    // and new icons are both checked.
    const QIcon held(key);
    QCOMPARE(held.name(), QStringLiteral("themed-svg"));
    QCOMPARE(iconPixel(key, inkSpot), LightInk);
    QCOMPARE(QColor(held.pixmap(32).toImage().pixel(inkSpot)), LightInk);
    QCOMPARE(iconPixel(error, redSpot), QColor(0xd8, 0x3b, 0x2b));

    QSignalSpy changed(theme, &TAppTheme::changed);
    theme->setMode(TAppTheme::Dark);
    QTRY_COMPARE(changed.count(), 1);
    // Also an icon made before the change, its light picture cached.
    QCOMPARE(QColor(held.pixmap(32).toImage().pixel(inkSpot)), DarkInk);
    QCOMPARE(iconPixel(key, inkSpot), DarkInk);
    QCOMPARE(iconPixel(error, redSpot), QColor(0xd8, 0x3b, 0x2b));

    // Switching back shows that the held icon follows repeated changes and does not stick to its
    // first or its latest picture.
    theme->setMode(TAppTheme::Light);
    QTRY_COMPARE(changed.count(), 2);
    QCOMPARE(QColor(held.pixmap(32).toImage().pixel(inkSpot)), LightInk);
}

int main(int argc, char** argv)
{
    // The program's own SVG icon engine must serve the icons.
    pluginpaths::hideInstalledIconEngines();
    // This run's theme argument, read by TAppTheme::init.
    std::vector<char*> appArgs(argv, argv + argc);
    // Writable arrays are used because QApplication takes non-const argument pointers. They are
    // declared before the application and so outlive it.
    char themeKey[] = "--theme";
    char themeValue[] = "dark";
    appArgs.push_back(themeKey);
    appArgs.push_back(themeValue);
    // Counted before the closing null pointer is added, so that one is not taken for an argument.
    // QApplication keeps a reference to this variable, which therefore has to live as long as it
    // does.
    int appArgc = int(appArgs.size());
    appArgs.push_back(nullptr);
    QApplication app(appArgc, appArgs.data());
    TestAppTheme test;
    // Qt Test gets the original arguments, as it would reject the theme option as unknown.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_apptheme.moc"
