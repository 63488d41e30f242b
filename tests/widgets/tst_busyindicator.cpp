#include "widgets/busyindicator.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Point of the 200 x 200 drawing frame (origin at the centre, y down) turned
// clockwise by the given angle, in pixels of a 200 x 200 image.
QPoint framePoint(double x, double y, double degrees)
{
    const double a = degrees * Pi / 180.0;
    return QPoint(int(std::lround(100 + x * std::cos(a) - y * std::sin(a))),
                  int(std::lround(100 + x * std::sin(a) + y * std::cos(a))));
}

// Point on the ring at the given angle, counted counter-clockwise from the
// 3 o'clock direction as the conical gradient counts.
QPoint ringPoint(double degrees)
{
    const double a = degrees * Pi / 180.0;
    return QPoint(int(std::lround(100 + 85 * std::cos(a))), int(std::lround(100 - 85 * std::sin(a))));
}

QImage renderWidget(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QRect drawnBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestBusyIndicator : public QObject
{
    Q_OBJECT

private slots:
    void timerTurnsHiddenIndicator();
    void twelveTicksComeBackToZero();
    void spokesFadeBehindTheFullShape_data();
    void spokesFadeBehindTheFullShape();
    void ringFadesAlongTheGradient();
    void unknownStyleDrawsNothing();
    void nonSquareWidgetCentresPicture();
    void eachIndicatorKeepsItsColour();
    void paintTakesPixmapFromCache();
};

void TestBusyIndicator::timerTurnsHiddenIndicator()
{
    BusyIndicator indicator;
    QCOMPARE(indicator.angle(), 0);
    QCOMPARE(indicator.indicatorStyle(), BusyIndicator::ArcStyle);
    QCOMPARE(indicator.color(), indicator.palette().windowText().color());
    QVERIFY(indicator.isHidden());
    QTRY_VERIFY(indicator.angle() != 0);
    QCOMPARE(indicator.angle() % 30, 0);
}

void TestBusyIndicator::twelveTicksComeBackToZero()
{
    BusyIndicator indicator;
    for (int tick = 1; tick <= 12; ++tick) {
        indicator.rotate();
        QCOMPARE(indicator.angle(), tick * 30 % 360);
    }
    QCOMPARE(indicator.angle(), 0);
}

void TestBusyIndicator::spokesFadeBehindTheFullShape_data()
{
    // Centre of the shape drawn at the painter's current rotation.
    QTest::addColumn<int>("style");
    QTest::addColumn<QPointF>("centre");
    QTest::newRow("bars") << int(BusyIndicator::RectStyle) << QPointF(0, -82.5);
    QTest::newRow("dots") << int(BusyIndicator::EllipseStyle) << QPointF(5, -85);
}

void TestBusyIndicator::spokesFadeBehindTheFullShape()
{
    QFETCH(int, style);
    QFETCH(QPointF, centre);
    BusyIndicator indicator;
    indicator.setIndicatorStyle(BusyIndicator::IndicatorStyle(style));
    indicator.setColor(QColor(200, 0, 0));

    for (int ticks = 0; ticks < 2; ++ticks) {
        const int angle = indicator.angle();
        const QImage image = indicator.generatePixmap(200).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(200, 200));
        const QRgb full = image.pixel(framePoint(centre.x(), centre.y(), angle));
        QCOMPARE(qAlpha(full), 255);
        QCOMPARE(QColor(full).rgb(), QColor(200, 0, 0).rgb());
        // The faintest shape just ahead (clockwise), the strongest just behind.
        QVERIFY(qAbs(qAlpha(image.pixel(framePoint(centre.x(), centre.y(), angle + 30))) - 255 / 12) <= 3);
        QVERIFY(qAbs(qAlpha(image.pixel(framePoint(centre.x(), centre.y(), angle - 30))) - 255 * 11 / 12) <= 3);
        QCOMPARE(qAlpha(image.pixel(100, 100)), 0);
        indicator.rotate();
    }
}

void TestBusyIndicator::ringFadesAlongTheGradient()
{
    BusyIndicator indicator;
    indicator.setColor(QColor(0, 0, 200));
    for (int ticks = 0; ticks < 2; ++ticks) {
        // The gradient starts at -angle: full colour there, transparent at
        // 80 % of the turn, full again at its end.
        const double start = -indicator.angle();
        const QImage image = indicator.generatePixmap(200).toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(qAlpha(image.pixel(ringPoint(start + 18))) >= 230);
        QVERIFY(qAbs(qAlpha(image.pixel(ringPoint(start + 144))) - 128) <= 12);
        QVERIFY(qAlpha(image.pixel(ringPoint(start + 288))) <= 8);
        QVERIFY(qAlpha(image.pixel(ringPoint(start + 342))) >= 115);
        QCOMPARE(qAlpha(image.pixel(100, 100)), 0);
        QCOMPARE(qAlpha(image.pixel(100, 100 - 60)), 0);
        indicator.rotate();
    }
}

void TestBusyIndicator::unknownStyleDrawsNothing()
{
    BusyIndicator indicator;
    indicator.setIndicatorStyle(BusyIndicator::IndicatorStyle(3));
    const QImage image = indicator.generatePixmap(50).toImage();
    QCOMPARE(image.size(), QSize(50, 50));
    QVERIFY(drawnBounds(image).isNull());
    // A widget without room draws nothing, without complaints from Qt.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QVERIFY(drawnBounds(BusyIndicator().generatePixmap(0).toImage()).isNull());
}

void TestBusyIndicator::nonSquareWidgetCentresPicture()
{
    BusyIndicator indicator;
    indicator.setIndicatorStyle(BusyIndicator::RectStyle);
    indicator.resize(60, 30);
    const QRect bounds = drawnBounds(renderWidget(indicator));
    QVERIFY(!bounds.isNull());
    QVERIFY2(bounds.left() >= 15 && bounds.right() < 45, qPrintable(QStringLiteral("drawn at x %1..%2")
                                                                         .arg(bounds.left())
                                                                         .arg(bounds.right())));
    QVERIFY(bounds.width() >= 24);
    QVERIFY(bounds.top() >= 0 && bounds.bottom() < 30 && bounds.height() >= 24);
}

void TestBusyIndicator::eachIndicatorKeepsItsColour()
{
    // Same size, style and angle: only the colour tells their pictures apart.
    BusyIndicator first;
    BusyIndicator second;
    for (BusyIndicator* indicator : {&first, &second}) {
        indicator->setIndicatorStyle(BusyIndicator::EllipseStyle);
        indicator->resize(40, 40);
    }
    first.setColor(QColor(255, 0, 0));
    second.setColor(QColor(0, 0, 255));

    // The top dot at angle 0 in a 40 x 40 picture.
    const QPoint topDot(21, 3);
    QCOMPARE(QColor(renderWidget(first).pixel(topDot)).rgb(), QColor(255, 0, 0).rgb());
    QCOMPARE(QColor(renderWidget(second).pixel(topDot)).rgb(), QColor(0, 0, 255).rgb());

    first.setColor(QColor(0, 160, 0));
    QCOMPARE(QColor(renderWidget(first).pixel(topDot)).rgb(), QColor(0, 160, 0).rgb());
    QCOMPARE(QColor(renderWidget(second).pixel(topDot)).rgb(), QColor(0, 0, 255).rgb());
}

void TestBusyIndicator::paintTakesPixmapFromCache()
{
    // A picture already in the cache under the indicator's key is drawn as
    // it is: every tick after the first twelve costs one copy.
    BusyIndicator indicator;
    indicator.setIndicatorStyle(BusyIndicator::EllipseStyle);
    indicator.setColor(QColor(10, 20, 30, 40));
    indicator.resize(44, 44);
    QPixmap marker(44, 44);
    marker.fill(QColor(1, 2, 3));
    QPixmapCache::insert(QStringLiteral("BusyIndicator:44:44:0:1:#280a141e"), marker);

    QImage image = renderWidget(indicator);
    QCOMPARE(image.pixel(0, 0), QColor(1, 2, 3).rgb());
    QCOMPARE(image.pixel(43, 43), QColor(1, 2, 3).rgb());

    // Another angle has a key of its own and is drawn afresh.
    indicator.rotate();
    image = renderWidget(indicator);
    QVERIFY(image.pixel(0, 0) != QColor(1, 2, 3).rgb());
    QPixmap cached;
    QVERIFY(QPixmapCache::find(QStringLiteral("BusyIndicator:44:44:30:1:#280a141e"), &cached));
    QCOMPARE(cached.size(), QSize(44, 44));
}

QTEST_MAIN(TestBusyIndicator)
#include "tst_busyindicator.moc"
