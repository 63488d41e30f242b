/*
 * Shows a rotating busy animation whose frames are kept in the global pixmap cache. A timer
 * advances the angle and requests a repaint; paintEvent() looks up the frame by cacheKey() and
 * calls generatePixmap() only on a miss. The style drawers work in a 200-unit square centred on
 * the origin, whatever the widget's size.
 */
#include "busyindicator.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPen>
#include <QPixmapCache>

BusyIndicator::BusyIndicator(QWidget* parent)
    : QWidget(parent)
    , fColor(palette().windowText().color())
{
    fTimer.setInterval(TickMs);
    connect(&fTimer, &QTimer::timeout, this, &BusyIndicator::rotate);
    fTimer.start();
}

BusyIndicator::~BusyIndicator() = default;

QSize BusyIndicator::sizeHint() const
{
    return QSize(30, 30);
}

QSize BusyIndicator::minimumSizeHint() const
{
    return QSize(20, 20);
}

void BusyIndicator::rotate()
{
    // Wrapping at 360 keeps the set of angles finite, so later turns can reuse cached frames.
    fAngle = (fAngle + StepDegrees) % 360;
    update();
}

void BusyIndicator::setIndicatorStyle(IndicatorStyle style)
{
    fStyle = style;
    update();
}

void BusyIndicator::setColor(QColor color)
{
    // No repaint is requested here; the next timer tick shows the new colour.
    fColor = color;
}

QString BusyIndicator::cacheKey() const
{
    const qreal ratio = devicePixelRatioF();
    // Everything a frame depends on must be in this key, or a stale frame would be drawn.
    return QStringLiteral("%1:%2:%3:%4:%5")
               .arg(QString::fromLatin1(metaObject()->className()))
               .arg(width() * ratio)
               .arg(height() * ratio)
               .arg(fAngle)
               .arg(int(fStyle))
           + QLatin1Char(':') + fColor.name(QColor::HexArgb);
}

void BusyIndicator::paintEvent(QPaintEvent*)
{
    const QString key = cacheKey();
    const int side = qMin(width(), height());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = generatePixmap(side);
        QPixmapCache::insert(key, pixmap);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2 - side / 2, height() / 2 - side / 2);
    painter.drawPixmap(QRect(0, 0, side, side), pixmap, pixmap.rect());
}

QPixmap BusyIndicator::generatePixmap(int side)
{
    const int n = int(side * devicePixelRatioF());
    QPixmap pixmap(qMax(n, 1), qMax(n, 1));
    pixmap.fill(Qt::transparent);
    // A widget without area gets a transparent 1 x 1 pixmap, since painting on a null one would
    // fail.
    if (n <= 0)
        return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(n / 2, n / 2);
    // At 60 device pixels the factor is 0.3, so the 35-unit bar becomes 10.5 pixels long.
    painter.scale(n / 200.0, n / 200.0);
    switch (fStyle) {
    case RectStyle: drawRectStyle(&painter); break;
    case EllipseStyle: drawEllipseStyle(&painter); break;
    case ArcStyle: drawArcStyle(&painter); break;
    default: break;
    }
    return pixmap;
}

namespace {

// Twelve copies of one shape, 30 degrees apart; the first in full colour,
// the following ones with growing alpha.
template<typename DrawShape>
void drawSpokes(QPainter* painter, QColor color, int angle, DrawShape draw)
{
    painter->setPen(Qt::NoPen);
    painter->rotate(angle);
    for (int i = 1; i <= 12; ++i) {
        painter->setBrush(QBrush(color, Qt::SolidPattern));
        draw();
        painter->rotate(30);
        // Takes effect from the next copy on: the second has alpha 1/12, the twelfth 11/12.
        color.setAlphaF(i / 12.0);
    }
}

} // namespace

void BusyIndicator::drawRectStyle(QPainter* painter)
{
    const QRect bar(-8, -100, 16, 35);
    drawSpokes(painter, fColor, fAngle, [&] { painter->drawRects(&bar, 1); });
}

void BusyIndicator::drawEllipseStyle(QPainter* painter)
{
    const QRect dot(-10, -100, 30, 30);
    drawSpokes(painter, fColor, fAngle, [&] { painter->drawEllipse(dot); });
}

void BusyIndicator::drawArcStyle(QPainter* painter)
{
    // Gradient angles run counter-clockwise and painter rotation clockwise; the minus sign makes
    // the arc turn the same way as the spokes.
    QConicalGradient gradient(0, 0, -fAngle);
    QColor clear = fColor;
    clear.setAlpha(0);
    QColor solid = fColor;
    solid.setAlpha(255);
    gradient.setColorAt(0, fColor);
    gradient.setColorAt(0.8, clear);
    gradient.setColorAt(1, solid);
    QPen pen(QBrush(gradient), 30);
    painter->setPen(pen);
    // Angles are in sixteenths of a degree, so 5760 is a full circle. Radius 85 plus half the
    // 30-unit pen reaches exactly 100, the edge of the square.
    painter->drawArc(QRect(-85, -85, 170, 170), 0, 5760);
}
