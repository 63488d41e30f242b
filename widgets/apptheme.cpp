/*
 * Decides whether the interface is dark by looking at the application palette, and passes the
 * result on to icons, style sheets and listeners. A forced mode goes to TColorSchemeHints first;
 * palette and scheme changes then lead back to refreshState(), which updates the ink at once and
 * queues notifyChanged() if the dark state flipped. init() has to run after the application object
 * is created, because it reads the arguments and installs an event filter there. Colours come from
 * one table indexed by role and dark state.
 */
#include "apptheme.h"

#include "colorschemehints.h"
#include "indicatorstyle.h"
#include "themedsvgiconengine.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMetaObject>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <mutex>

namespace {

// Light colour first, dark second, one row per role.
constexpr const char* s_Colors[TAppTheme::RoleCount][2] = {
    {"#34495e", "#c9d1d9"}, // Ink
    {"#5c5e60", "#c5c5c5"}, // SecondaryText
    {"#86888a", "#8b8b8b"}, // MutedText
    {"#0078d4", "#60cdff"}, // Accent
    {"#107c10", "#6ccb5f"}, // Success
    {"#9d5d00", "#fce100"}, // Warning
    {"#c42b1c", "#ff99a4"}, // Error
    {"#808080", "#9a9a9a"}, // StatusIdle
    {"#008000", "#6ccb5f"}, // StatusOk
    {"#ff8c00", "#ffa940"}, // StatusWarning
    {"#ff0000", "#ff6b6b"}, // StatusError
};

// A role outside the table gives an invalid QColor instead of reading past the rows; RoleCount
// itself is already outside.
QColor roleColor(int role, bool dark)
{
    if (role < 0 || role >= TAppTheme::RoleCount)
        return QColor();
    return QColor(QLatin1String(s_Colors[role][dark ? 1 : 0]));
}

// A glyph drawn in one colour, its shape and edges carried by transparency:
// every clearly visible pixel has nearly the same colour. Such icons are
// drawn for a light background and vanish on a dark one unless re-inked.
bool isOneColourShape(const QImage& source)
{
    // Pixels less than about half opaque are skipped, so faint edges do not influence the
    // decision.
    constexpr int OpaqueAlpha = 128;
    // Largest difference allowed within one channel. Greys from 0 to 80 still pass, while black
    // and white together differ by 255 and fail. An image with no clearly visible pixel passes
    // too.
    constexpr int MaxChannelSpread = 80;
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    int low[3] = {255, 255, 255};
    int high[3] = {0, 0, 0};
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < OpaqueAlpha)
                continue;
            const int channels[3] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
            for (int i = 0; i < 3; ++i) {
                low[i] = std::min(low[i], channels[i]);
                high[i] = std::max(high[i], channels[i]);
                if (high[i] - low[i] > MaxChannelSpread)
                    return false;
            }
        }
    }
    return true;
}

} // namespace

TAppTheme::TAppTheme(QObject* parent)
    : QObject(parent)
{
}

TAppTheme* TAppTheme::instance()
{
    static TAppTheme* theme = nullptr;
    static std::once_flag once;
    // Created on first use, once even with several threads, and owned by the application object
    // that exists at that moment.
    std::call_once(once, [] { theme = new TAppTheme(QCoreApplication::instance()); });
    return theme;
}

TAppTheme::TMode TAppTheme::modeFromString(const QString& text)
{
    const QString value = text.trimmed().toLower();
    if (value == QLatin1String("dark"))
        return Dark;
    if (value == QLatin1String("light"))
        return Light;
    return System;
}

// Writes to mode only when it returns true. The first theme option decides: an unknown value there
// ends the search, even if a valid option follows.
bool TAppTheme::modeFromArguments(const QList<QString>& args, TMode& mode)
{
    if (args.size() < 2)
        return false;
    // Argument 0 is the program's name.
    for (qsizetype i = 1; i < args.size(); ++i) {
        QString copy = args[i];
        // Strips any number of dashes, including none, so "-theme dark" and "--theme=dark" both
        // work. The option name is case-sensitive, its value is not.
        while (copy.startsWith(QLatin1Char('-')))
            copy.remove(0, 1);
        QString value;
        if (copy == QLatin1String("theme")) {
            if (i + 1 >= args.size())
                return false;
            value = args[i + 1];
        } else if (copy.startsWith(QLatin1String("theme="))) {
            // 6 is the length of "theme=".
            value = copy.mid(6);
        } else {
            continue;
        }
        value = value.trimmed().toLower();
        if (value == QLatin1String("auto") || value == QLatin1String("system")) {
            mode = System;
            return true;
        }
        if (value == QLatin1String("light")) {
            mode = Light;
            return true;
        }
        if (value == QLatin1String("dark")) {
            mode = Dark;
            return true;
        }
        return false;
    }
    return false;
}

void TAppTheme::init(TMode savedMode)
{
    TAppTheme* theme = instance();
    if (theme->fInitialized)
        return;
    theme->fInitialized = true;

    TMode mode = savedMode;
    // The result can be ignored: without a valid option, mode keeps the saved value, and with one
    // the command line wins.
    modeFromArguments(QCoreApplication::arguments(), mode);
    theme->fMode = mode;

    // Queued, so the palette is read from the event loop and not in the middle of the scheme
    // change.
    connect(TColorSchemeHints::instance(), &TColorSchemeHints::colorSchemeChanged, theme, &TAppTheme::refreshState,
            Qt::QueuedConnection);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(theme);

    if (!TThemedSvgIconEngine::isActive())
        qInfo("Theme: stock SVG icon engine is in use, icons will not follow the theme");

    TIndicatorStyle::install();
    theme->applyScheme();
    theme->refreshState();
    // Set last, so that the first refreshState() sets state and ink without announcing a change.
    theme->fReady = true;
}

void TAppTheme::applyScheme()
{
    if (fMode == Light || fMode == Dark) {
        // The cast relies on Light and Dark having the same numbers in both enums.
        TColorSchemeHints::instance()->setColorScheme(static_cast<TColorSchemeHints::Scheme>(fMode));
        fSchemeForced = true;
    } else if (fSchemeForced) {
        TColorSchemeHints::instance()->setColorScheme(TColorSchemeHints::Unknown);
        fSchemeForced = false;
    }
}

void TAppTheme::setMode(TMode mode)
{
    if (mode == fMode)
        return;
    fMode = mode;
    applyScheme();
    refreshState();
}

void TAppTheme::refreshState()
{
    const QColor window = QGuiApplication::palette().color(QPalette::Current, QPalette::Window);
    // Lightness runs from 0 to 255: a window of #202020 has 32 and counts as dark, #f0f0f0 has 240
    // and counts as light.
    const bool dark = window.lightness() < 128;
    const bool previous = fDark;
    fDark = dark;
    TThemedSvgIconEngine::setInkColor(roleColor(Ink, dark));
    // The method is looked up by name at run time, so notifyChanged() must stay invokable and be
    // renamed together with this string. Queuing lets the current palette change finish first.
    if (dark != previous && fReady)
        QMetaObject::invokeMethod(this, "notifyChanged", Qt::QueuedConnection);
}

void TAppTheme::notifyChanged()
{
    const QList<QWidget*> widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        const QString sheet = widget->styleSheet();
        // Setting the same sheet again makes Qt evaluate it anew, so palette references in it pick
        // up the new colours.
        if (!sheet.isEmpty())
            widget->setStyleSheet(sheet);
    }
    emit changed();
}

bool TAppTheme::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application object sees the events of all objects, so the receiver is
    // checked too and one palette change does not refresh once per widget.
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance())
        refreshState();
    return QObject::eventFilter(watched, event);
}

QColor TAppTheme::color(TRole role) const
{
    return roleColor(role, fDark);
}

QString TAppTheme::colorName(TRole role) const
{
    return color(role).name(QColor::HexRgb);
}

QIcon TAppTheme::standardIcon(QStyle::StandardPixmap pixmap, const QWidget* widget) const
{
    QStyle* style = widget ? widget->style() : QApplication::style();
    if (!style)
        return QIcon();
    const QIcon icon = style->standardIcon(pixmap, nullptr, widget);
    if (!fDark || icon.isNull())
        return icon;

    QList<QPixmap> sources;
    // Six sources in all; size 24 at ratio 2.0, for example, asks for up to 48 x 48 pixels.
    for (int size : {16, 24, 32}) {
        for (qreal ratio : {1.0, 2.0}) {
            const QPixmap source = icon.pixmap(QSize(size, size), ratio, QIcon::Normal, QIcon::Off);
            if (source.isNull())
                continue;
            // A full-colour picture stays as the style drew it: re-inked it
            // would be a plain silhouette (a coloured disc with a white arrow
            // turns into a grey disc), and it is readable on a dark
            // background anyway.
            if (!isOneColourShape(source.toImage()))
                return icon;
            sources.append(source);
        }
    }

    const QColor ink = roleColor(Ink, true);
    QIcon inked;
    for (QPixmap& source : sources) {
        QPainter painter(&source);
        // SourceIn keeps the alpha already in the pixmap and replaces only the colour, so the
        // shape and its soft edges survive. At ratio 2 the rectangle is larger than the logical
        // area, and the excess is clipped.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(source.rect(), ink);
        // Painting must end before the pixmap is handed to the icon.
        painter.end();
        inked.addPixmap(source, QIcon::Normal, QIcon::Off);
    }
    return inked;
}
