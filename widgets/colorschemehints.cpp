/*
 * Forces a light or dark look on the whole application and passes on system scheme changes through
 * one shared object. Compile-time Qt version checks pick the means: the style hints do the forcing
 * where Qt can. Otherwise setColorScheme() swaps the application palette, using the two palette
 * builders and a saved copy of the system palette to return to.
 */
#include "colorschemehints.h"

#include <QApplication>
#include <QStyle>
#include <QStyleHints>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#define XVM_QT_FORCES_SCHEME 1
#else
#define XVM_QT_FORCES_SCHEME 0
#endif

TColorSchemeHints::TColorSchemeHints(QObject* parent)
    : QObject(parent)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // The change signal exists from Qt 6.5 but the setter is used only from 6.8, so in between,
    // changes are reported while forcing still goes through palettes.
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
            &TColorSchemeHints::colorSchemeChanged);
#endif
}

TColorSchemeHints* TColorSchemeHints::instance()
{
    // Lives as long as the application object (GUI thread only).
    static TColorSchemeHints* hints = nullptr;
    if (!hints)
        hints = new TColorSchemeHints(QCoreApplication::instance());
    return hints;
}

QPalette TColorSchemeHints::lightPalette()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()); app && QApplication::style()) {
        QPalette palette = QApplication::style()->standardPalette();
        // The style's own palette may itself be dark. Lightness runs from 0 to 255, so a window of
        // 0x2d (45) fails here and the fixed light colours below are used.
        if (palette.color(QPalette::Window).lightness() >= 128)
            return palette;
    }
    QPalette palette(QColor(0xef, 0xef, 0xef));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    return palette;
}

QPalette TColorSchemeHints::darkPalette()
{
    const QColor window(0x2d, 0x2d, 0x2d);
    const QColor base(0x1e, 0x1e, 0x1e);
    const QColor text(0xe6, 0xe6, 0xe6);
    const QColor disabled(0x80, 0x80, 0x80);
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabled);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x26, 0x4f, 0x78));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x60, 0xcd, 0xff));
    // setColor() without a group writes all colour groups, so these greyed texts must come after
    // the general ones or they would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabled);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    return palette;
}

void TColorSchemeHints::setColorScheme(Scheme scheme)
{
#if XVM_QT_FORCES_SCHEME
    fForced = scheme;
    QGuiApplication::styleHints()->setColorScheme(static_cast<Qt::ColorScheme>(scheme));
#else
    if (scheme == fForced)
        return;
    // Saved once, before the first replacement. Saving on every call would, on a switch from Light
    // to Dark, store the forced light palette as the system's.
    if (!fSavedSystem) {
        fSystemPalette = QGuiApplication::palette();
        fSavedSystem = true;
    }
    fForced = scheme;
    switch (scheme) {
    case Light: QGuiApplication::setPalette(lightPalette()); break;
    case Dark: QGuiApplication::setPalette(darkPalette()); break;
    case Unknown: QGuiApplication::setPalette(fSystemPalette); break;
    }
#endif
}
