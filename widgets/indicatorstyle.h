#pragma once

#include <QProxyStyle>

// Check boxes and radio buttons that stay visible on a dark palette. The
// Fusion style draws their rim in a shade of the window colour, which on a
// dark window is almost the colour of the indicator's own dark fill: an
// unchecked box all but disappears. On a dark palette the indicators are
// drawn as if on a window half-way to the text colour, which gives the rim a
// clear grey; light palettes and every other element pass through unchanged.
class TIndicatorStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Wraps the application's current style.
    TIndicatorStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // Installs the style on the application, once.
    static void install();
};
