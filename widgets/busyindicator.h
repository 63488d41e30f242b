#pragma once

#include <QColor>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

class QPainter;

// A spinning busy widget: one of three shapes, turned by 30 degrees every
// 50 ms. The timer runs for the widget's whole life; users show or hide the
// widget instead of stopping it.
class BusyIndicator : public QWidget
{
    Q_OBJECT

public:
    enum IndicatorStyle { RectStyle = 0, EllipseStyle = 1, ArcStyle = 2 };

    static constexpr int TickMs = 50;
    static constexpr int StepDegrees = 30;

    explicit BusyIndicator(QWidget* parent = nullptr);
    ~BusyIndicator() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void setIndicatorStyle(IndicatorStyle style);
    IndicatorStyle indicatorStyle() const { return fStyle; }
    // Takes effect at the next tick.
    void setColor(QColor color);
    QColor color() const { return fColor; }
    int angle() const { return fAngle; }

    QPixmap generatePixmap(int side);

public slots:
    void rotate();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawRectStyle(QPainter* painter);
    void drawEllipseStyle(QPainter* painter);
    void drawArcStyle(QPainter* painter);
    QString cacheKey() const;

    QTimer fTimer;
    int fAngle = 0;
    IndicatorStyle fStyle = ArcStyle;
    QColor fColor;
};
