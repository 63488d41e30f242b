#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QMultiHash>
#include <QPixmap>
#include <QString>

class QSvgRenderer;

// Draws the program's SVG icons re-inked with the current ink colour: the
// parts drawn in the source ink (or in the colour a file declares after
// "theme:ink=") take the ink, so icons follow the light or dark state.
// Files under a "/fixed/" folder keep their colours.
class TThemedSvgIconEngine : public QIconEngine
{
public:
    static constexpr const char* Probe_Path = ":/themed-svg-probe.svg";
    static constexpr const char* Icon_Name = "themed-svg";
    static constexpr const char* Fixed_Path = "/fixed/";
    static constexpr const char* Source_Ink = "#34495e";
    static constexpr const char* Ink_Marker = "theme:ink=";

    TThemedSvgIconEngine();
    TThemedSvgIconEngine(const TThemedSvgIconEngine& other);
    ~TThemedSvgIconEngine() override;

    static void setInkColor(const QColor& ink);
    static QColor inkColor();
    // True when this engine serves the program's SVG icons.
    static bool isActive();

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    QString iconName() override;
    bool isNull() override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;

private:
    static int stateKey(QIcon::Mode mode, QIcon::State state) { return int(mode) * 16 + int(state); }
    QString cacheKey(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) const;
    bool loadRenderer(QSvgRenderer& renderer, int key) const;
    QIcon::Mode loadForModeAndState(QSvgRenderer& renderer, QIcon::Mode mode, QIcon::State state) const;

    QHash<int, QString> fSvgFiles;
    QMultiHash<int, QPixmap> fAddedPixmaps;
    int fSerial;
};
