#include "indicatorstyle.h"

#include <QApplication>
#include <QPalette>
#include <QStyleOption>

TIndicatorStyle::TIndicatorStyle() = default;

void TIndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const bool indicator = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton;
    if (!indicator || !option || option->palette.color(QPalette::Window).lightness() >= 128) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The rim is a darker shade of the window colour: a window colour 60% of
    // the way to the text puts it at a mid grey on a near-black fill.
    const QColor window = option->palette.color(QPalette::Window);
    const QColor text = option->palette.color(QPalette::WindowText);
    const auto mix = [](int from, int to) { return from + (to - from) * 6 / 10; };
    const QColor rimBase(mix(window.red(), text.red()), mix(window.green(), text.green()),
                         mix(window.blue(), text.blue()));
    // A copy of the whole option keeps the button's or the item's extra
    // fields (a tree's check state, a tri-state box).
    const auto drawWith = [&](auto copy) {
        copy.palette.setColor(QPalette::Window, rimBase);
        QProxyStyle::drawPrimitive(element, &copy, painter, widget);
    };
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
        drawWith(*button);
    else if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option))
        drawWith(*item);
    else
        drawWith(*option);
}

void TIndicatorStyle::install()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (qobject_cast<TIndicatorStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new TIndicatorStyle);
}
