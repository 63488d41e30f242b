// The render frame as display and render sink: what image tiles, moves,
// blackouts, VP8 frames and Host resizes leave in the back image, which
// part of the widget each asks to repaint, what the widget paints, the busy
// indicator and the reconnect banner, the remote cursor, the monitor list,
// the order of the frame's locks, and screen threads writing while the GUI
// thread paints.

#include "framesupport.h"

#include "screen/graphicutils.h"
#include "screen/monitorinfo.h"
#include "screen/screenframe.h"
#include "screen/screenlimits.h"
#include "screen/terminalsession.h"
#include "screen/ui/renderframe.h"
#include "screen/vpxdecoder.h"

#include "widgets/busyindicator.h"
#include "host_screen.h"
#include "warningcapture.h"
#include "widgetgrab.h"

#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <limits>
#include <thread>

using namespace xvmtest;
namespace records = xvmpeer::screenrecords;

namespace {

// The extremes of int feed rows where adding a size to an edge, or subtracting two edges, no
// longer fits in 32 bits. Expected values for those rows are therefore worked out in qint64.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Takes the first argument of each recorded signal, in the order of emission. Comparing the list
// with an expected one checks the number, the order and the place of the repaint requests in one
// go.
QList<QRect> updates(const QSignalSpy& spy)
{
    QList<QRect> rects;
    for (const QList<QVariant>& call : spy)
        rects.append(call.at(0).toRect());
    return rects;
}

// A cursor record as the input thread hands it over: the header read, the
// buffer standing right after it.
struct CursorRecord
{
    // Declared before buffer, which keeps a pointer to it: members are destroyed in reverse order,
    // so the buffer goes first and never points to bytes that are gone.
    QByteArray bytes;
    base::TSendRecord header;
    QBuffer buffer;

    // The four bytes appended stand for the start of a following record. If reading a record takes
    // too much or too little, rest() returns something other than "NEXT".
    explicit CursorRecord(const QByteArray& record) : bytes(record + QByteArray("NEXT"))
    {
        header = base::TSendRecord::fromBytes(bytes.constData(), bytes.size());
        buffer.setBuffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // Stands the buffer behind the header, where the frame expects it: processCursorFrame gets
        // the parsed header separately and reads just what follows it.
        buffer.seek(base::TSendRecord::Size);
    }
    // The bytes after the record: the next record would start here.
    QByteArray rest() { return buffer.readAll(); }
};

// A square picture of one colour: the callback ignores the position it is asked for. The colour is
// 0xAARRGGBB, so 0xFF00FF00 is opaque green.
QByteArray cursorBmp(int side, QRgb color)
{
    return records::bmp32(side, side, [color](int, int) { return quint32(color); });
}

// Builds a list from pairs of device name and flags. The entries are appended in the order given,
// and that order matters, since a monitor is chosen by its index in the list.
void fillMonitors(TXmlMonitorInfoList& list, const QList<QPair<QString, quint32>>& monitors)
{
    for (const auto& [name, flags] : monitors) {
        auto* monitor = new TXmlMonitorInfo;
        monitor->device_name = name;
        monitor->flags = flags;
        list.fMonitors.append(monitor);
    }
}

// The back image after a VP8 frame as the frame must leave it: the pixels
// the decoder converted (its written-back rectangles), within the screen
// rectangle, copied from a decoder of the same stream to the screen
// rectangle's origin; all others as before. Returns how many of the
// converted rectangles reach into the screen rectangle.
int applyReference(QImage& expected, TVpxDecoder& decoder, TScreenFrame& buffer,
                   const std::vector<unsigned char>& data, std::list<TRect> rects, const TRect& screen)
{
    // The rectangles come in by value because the decoder writes the converted ones back into the
    // list; the loop below must use those, not the ones the caller passed. A failed decode gives
    // -1, which matches no count of repaints.
    if (!decoder.decode(data, buffer.fPixels.data(), buffer.bounds(), 4, rects))
        return -1;
    // Counts rectangles, not pixels: a rectangle that overlaps the screen by a single pixel counts
    // as one, as it asks for one repaint.
    int parts = 0;
    for (const TRect& r : rects) {
        TRect part = r;
        part.intersectWith(screen);
        if (!part.isEmpty())
            ++parts;
        // Right and bottom of a TRect lie just outside it, hence the < comparisons. A rectangle
        // wholly outside the screen gives an empty range here and copies nothing.
        for (int y = std::max(r.top, screen.top); y < std::min(r.bottom, screen.bottom); ++y) {
            for (int x = std::max(r.left, screen.left); x < std::min(r.right, screen.right); ++x) {
                const uchar* p = buffer.dataAtPos(x, y);
                // The buffer holds blue, green, red in that order, so p[2] is red. The position is
                // shifted by the screen's origin: with a screen starting at 6, 4 the buffer pixel
                // 6, 4 becomes pixel 0, 0 of the image.
                expected.setPixel(x - screen.left, y - screen.top, qRgb(p[2], p[1], p[0]));
            }
        }
    }
    return parts;
}

} // namespace

// The tests call the sink methods directly on the GUI thread. What such a call draws is in the
// back image on return, while the indicator, the banner and the pointer change when the event loop
// delivers the frame's signals. So the back image is compared at once and widget state mostly
// through QTRY checks.
class TstRenderFrame : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test function and before each row of its data table, so no
    // picture, cursor or monitor choice carries over from one row to the next.
    void init();
    void cleanup();

    void constructedAsTheFormSays();
    void tilesLandInTheBackImage_data();
    void tilesLandInTheBackImage();
    void repaintRectanglePerMode_data();
    void repaintRectanglePerMode();
    void firstPictureEndsTheBusyIndicator();
    void paintsNormalAndStretched();
    void stretchedPictureFollowsEveryChange_data();
    void stretchedPictureFollowsEveryChange();
    void moveCopiesThroughASeparateImage_data();
    void moveCopiesThroughASeparateImage();
    void blackout();
    void hostResizeScalesThePicture();
    void hostSizeOutOfBounds_data();
    void hostSizeOutOfBounds();
    void vp8FramesLandOnTheScreenRectangle_data();
    void vp8FramesLandOnTheScreenRectangle();
    void vp8FramesRefused_data();
    void vp8FramesRefused();
    void vp8KeyFrameOfANewSize();
    void vp8ChangedRectanglesClipped();
    void bannerGreysThePictureOnce();
    void closedFrameDrawsNothing();

    void cursorOfSizeZeroChangesNothing();
    void cursorDrawnInViewOnlySessions();
    void cursorShapeBecomesThePointer();
    void cursorWithoutShape();
    void cursorModesForThePointer_data();
    void cursorModesForThePointer();
    void cursorOutOfBounds_data();
    void cursorOutOfBounds();
    void cursorPaintedOverThePicture_data();
    void cursorPaintedOverThePicture();

    void monitorListAndPendingChoice();
    void terminalSessionsOnlyNoted();

    void locksTakenInOrder();
    void screenThreadsWriteWhileGuiPaints();

private:
    // A shown frame of the given size in the given mode with a first picture.
    void showFrame(int mode, QSize size = QSize(512, 384));

    // Held by pointer so that init() can build a new widget per row and cleanup() can destroy it
    // while the application object still exists.
    std::unique_ptr<TRenderFrame> fFrame;
};

void TstRenderFrame::init()
{
    fFrame = std::make_unique<TRenderFrame>();
}

void TstRenderFrame::cleanup()
{
    fFrame.reset();
    // The limits are shared by the whole process. The "key too large" row lowers them, and without
    // this reset the later tests would find their pictures refused.
    TScreenLimits::reset();
}

// The mode is set before the widget is shown, so its first paint already follows that mode. The
// wait lets the window system's first expose pass before a test starts counting signals.
void TstRenderFrame::showFrame(int mode, QSize size)
{
    fFrame->setRenderMode(mode);
    fFrame->resize(size);
    fFrame->show();
    QVERIFY(QTest::qWaitForWindowExposed(fFrame.get()));
}

// Pins the state the other tests start from: a 1024 x 768 back image and buffer, render mode 0, no
// cursor, the indicator on and the banner off.
void TstRenderFrame::constructedAsTheFormSays()
{
    TRenderFrame& frame = *fFrame;
    QCOMPARE(frame.objectName(), QStringLiteral("TRenderFrame"));
    QVERIFY(frame.hasMouseTracking());
    QCOMPARE(frame.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(frame.contentsMargins(), QMargins());
    auto* indicator = frame.findChild<BusyIndicator*>(QStringLiteral("pnIndicator"));
    auto* banner = frame.findChild<QLabel*>(QStringLiteral("lbReconnect"));
    QVERIFY(indicator && banner);
    // isHidden() tells whether the child itself was hidden. isVisible() would be false here in any
    // case, because the frame has not been shown yet.
    QVERIFY(!indicator->isHidden());
    QCOMPARE(indicator->color(), QColor(Qt::white));
    QVERIFY(banner->isHidden());
    QVERIFY(banner->text().contains(QStringLiteral("Connection was interrupted. Reconnecting...")));

    QCOMPARE(frame.backImage().size(), QSize(1024, 768));
    // Tests that compare with operator== build their expected image in this same format, since two
    // QImages of different formats are unequal even with the same colours.
    QCOMPARE(frame.backImage().format(), QImage::Format_ARGB32_Premultiplied);
    // The parentheses keep the comma within the braces from being read as another macro argument.
    QCOMPARE(frame.screenFrame().size(), (TSize{1024, 768}));
    QCOMPARE(frame.screenFrame().bpp(), 4);
    QCOMPARE(frame.renderMode(), 0);
    QVERIFY(!frame.vpxSupported());
    QVERIFY(!frame.cursorRect().isValid());
    QVERIFY(frame.cursorImage().isNull());

    // The dot pointer: a 32 x 32 picture with alpha, its hot spot at the top left.
    QCOMPARE(frame.dotCursor().pixmap().size(), QSize(32, 32));
    QVERIFY(frame.dotCursor().pixmap().hasAlphaChannel());
    QCOMPARE(frame.dotCursor().hotSpot(), QPoint(0, 0));
}

void TstRenderFrame::tilesLandInTheBackImage_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QSize>("tile");
    QTest::newRow("inside") << QRect(100, 100, 50, 40) << QSize(50, 40);
    QTest::newRow("top-left corner") << QRect(0, 0, 8, 8) << QSize(8, 8);
    // From x = 1000 there are 24 columns left of 1024, and from y = 750 there are 18 rows left of
    // 768, so 24 x 18 pixels of the tile land.
    QTest::newRow("over the bottom-right edge") << QRect(1000, 750, 64, 64) << QSize(64, 64);
    // The tile starts 10 columns and 20 rows outside, so its lower right part of 20 x 10 pixels
    // lands at 0, 0.
    QTest::newRow("over the top-left edge") << QRect(-10, -20, 30, 30) << QSize(30, 30);
    // The tile keeps its own size; the rectangle gives its place.
    QTest::newRow("rectangle larger than the tile") << QRect(10, 10, 500, 500) << QSize(16, 16);
    // Built from two corners, so the left edge is kIntMax - 5 and left + 64 does not fit in an
    // int. Arithmetic that wrapped around could place the tile inside the picture; nothing may be
    // drawn.
    QTest::newRow("far right") << QRect(QPoint(kIntMax - 5, 0), QPoint(kIntMax, 5)) << QSize(64, 64);
    QTest::newRow("far left") << QRect(kIntMin, kIntMin, 10, 10) << QSize(64, 64);
}

void TstRenderFrame::tilesLandInTheBackImage()
{
    QFETCH(QRect, rect);
    QFETCH(QSize, tile);
    // Gives the back image a known black, matching the fill of the expected image below.
    fFrame->blackoutScreen();
    QImage image = solidImage(tile.width(), tile.height(), QColor(10, 200, 30));
    fFrame->renderIt(image, rect);

    QImage expected(1024, 768, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::black);
    // Goes over the whole picture, so stray pixels outside the tile are found too. The sums are
    // 64-bit: for the "far right" row the left edge plus 64 exceeds the range of int.
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            if (qint64(x) >= rect.left() && qint64(x) < qint64(rect.left()) + tile.width() &&
                qint64(y) >= rect.top() && qint64(y) < qint64(rect.top()) + tile.height())
                expected.setPixel(x, y, qRgb(10, 200, 30));
    QString where;
    QVERIFY2(samePixels(fFrame->backImage(), expected, &where), qPrintable(where));
}

void TstRenderFrame::repaintRectanglePerMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QRect>("expected");
    // Must be the size the test passes to showFrame(), as stretch mode asks for the whole widget
    // whatever rectangle changed.
    const QRect widget(0, 0, 400, 300);
    // The changed rectangle grown by 2 on every side.
    QTest::newRow("normal: tile") << 1 << "tile" << QRect(QPoint(98, 98), QPoint(151, 141));
    // The rectangle 20, 30 of 40 x 40 ends at pixel 59, 69; two more on each side make 18, 28 to
    // 61, 71. It is the destination that gets repainted, not the source.
    QTest::newRow("normal: move") << 1 << "move" << QRect(QPoint(18, 28), QPoint(61, 71));
    // The request covers the whole 1024 x 768 picture and is not cut to the 400 x 300 widget,
    // hence corners from -2 to 1025 and 769.
    QTest::newRow("normal: blackout") << 1 << "blackout" << QRect(QPoint(-2, -2), QPoint(1025, 769));
    // Near kIntMax growing by 2 would overflow. Both corners are held at QWIDGETSIZE_MAX instead,
    // which leaves a rectangle of one pixel far outside the widget.
    QTest::newRow("normal: far-off tile") << 1 << "far tile"
                                          << QRect(QPoint(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                                   QPoint(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // When the picture is scaled, a changed pixel can affect widget pixels around its own place,
    // so the whole widget is asked for.
    QTest::newRow("stretch: tile") << 2 << "tile" << widget;
    QTest::newRow("stretch: move") << 2 << "move" << widget;
    QTest::newRow("stretch: blackout") << 2 << "blackout" << widget;
    // Modes other than 1 and 2 still send the signal once, with a null rectangle: the test expects
    // a list of one entry, not an empty list.
    QTest::newRow("none: tile") << 0 << "tile" << QRect();
    QTest::newRow("unknown mode: blackout") << 7 << "blackout" << QRect();
}

void TstRenderFrame::repaintRectanglePerMode()
{
    QFETCH(int, mode);
    QFETCH(QString, operation);
    QFETCH(QRect, expected);
    showFrame(mode, QSize(400, 300));
    // Created after showFrame(), so it records just the operation under test.
    QSignalSpy spy(fFrame.get(), &TRenderFrame::doUpdate);
    QImage tile = solidImage(50, 40, Qt::red);
    QPoint source(0, 0);
    if (operation == QLatin1String("tile"))
        fFrame->renderIt(tile, QRect(100, 100, 50, 40));
    else if (operation == QLatin1String("far tile"))
        fFrame->renderIt(tile, QRect(QPoint(kIntMax - 10, kIntMax - 10), QPoint(kIntMax, kIntMax)));
    else if (operation == QLatin1String("move"))
        fFrame->moveRect(QRect(20, 30, 40, 40), source);
    else
        fFrame->blackoutScreen();
    // Comparing lists also checks that one operation sends one request; a second, even identical
    // one fails the row.
    QCOMPARE(updates(spy), QList<QRect>{expected});
}

void TstRenderFrame::firstPictureEndsTheBusyIndicator()
{
    showFrame(1);
    auto* indicator = fFrame->findChild<BusyIndicator*>(QStringLiteral("pnIndicator"));
    QVERIFY(indicator->isVisible());

    // The picture is drawn into the back image at once, but shown only when
    // the repaint request has reached the GUI thread.
    QImage tile = solidImage(64, 64, QColor(0, 0, 250));
    fFrame->renderIt(tile, QRect(16, 16, 64, 64));
    QCOMPARE(fFrame->backImage().pixel(20, 20), qRgb(0, 0, 250));
    QVERIFY(!fFrame->firstFrameShown());
    // grab() paints on the spot. The request is still waiting in the event queue at this point, so
    // the widget must still hide the picture that the back image already has.
    QVERIFY(fFrame->grab().toImage().pixel(20, 20) != qRgb(0, 0, 250));

    // The QTRY macros run the event loop while they wait, and that delivers the waiting request.
    QTRY_VERIFY(fFrame->firstFrameShown());
    QVERIFY(indicator->isHidden());
    QTRY_COMPARE(fFrame->grab().toImage().pixel(20, 20), qRgb(0, 0, 250));
}

void TstRenderFrame::paintsNormalAndStretched()
{
    // Four quarters of one colour each, over the whole back image.
    QImage quarters(1024, 768, QImage::Format_RGB32);
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the image is handed to the frame. The four colours meet at 512, 384, the middle of the
        // picture.
        QPainter painter(&quarters);
        painter.fillRect(0, 0, 512, 384, QColor(255, 0, 0));
        painter.fillRect(512, 0, 512, 384, QColor(0, 255, 0));
        painter.fillRect(0, 384, 512, 384, QColor(0, 0, 255));
        painter.fillRect(512, 384, 512, 384, QColor(255, 255, 0));
    }

    showFrame(1, QSize(600, 500));
    // The widget is smaller than the picture, so a picture scaled by mistake would move the colour
    // borders checked below.
    fFrame->renderIt(quarters, QRect(0, 0, 1024, 768));
    QTRY_VERIFY(fFrame->firstFrameShown());
    QImage shown = grabForViewing(*fFrame, QStringLiteral("renderframe-normal")).toImage();
    // 1:1 from the top-left corner.
    QCOMPARE(shown.pixel(0, 0), qRgb(255, 0, 0));
    // The last red pixel before the point where the quarters meet. With its neighbours 512, 383
    // and 511, 384 it catches a shift by a single pixel in either direction.
    QCOMPARE(shown.pixel(511, 383), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(512, 383), qRgb(0, 255, 0));
    QCOMPARE(shown.pixel(511, 384), qRgb(0, 0, 255));
    QCOMPARE(shown.pixel(599, 499), qRgb(255, 255, 0));

    // Scaled to the whole widget, each direction on its own.
    fFrame->setRenderMode(2);
    // Width and height shrink by different factors, 1024 to 400 and 768 to 100, so the quarters
    // now meet at 200, 50. The pixels checked lie mostly in the middle of a quarter, away from the
    // blended borders; 399, 99 shows that the picture reaches the last corner.
    fFrame->resize(400, 100);
    shown = grabForViewing(*fFrame, QStringLiteral("renderframe-stretch")).toImage();
    QCOMPARE(shown.size(), QSize(400, 100));
    QCOMPARE(shown.pixel(100, 25), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(300, 25), qRgb(0, 255, 0));
    QCOMPARE(shown.pixel(100, 75), qRgb(0, 0, 255));
    QCOMPARE(shown.pixel(399, 99), qRgb(255, 255, 0));

    // Mode 0 paints nothing of the picture.
    fFrame->setRenderMode(0);
    shown = fFrame->grab().toImage();
    QVERIFY(shown.pixel(100, 25) != qRgb(255, 0, 0));
}

void TstRenderFrame::stretchedPictureFollowsEveryChange_data()
{
    QTest::addColumn<QString>("change");
    // The names serve both as row titles and as the value the test branches on. The last branch
    // there has no condition, so a name added here without its own branch would run as the
    // reconnect banner.
    for (const char* change : {"tile", "move", "blackout", "VP8 frame", "Host resize", "reconnect banner"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

// Stretch mode keeps the back image scaled to the widget from one paint to
// the next; whatever changes the back image shows in the next paint, which
// is the back image as TGraphicUtils::scaleSmooth scales it.
void TstRenderFrame::stretchedPictureFollowsEveryChange()
{
    QFETCH(QString, change);
    const QSize widget(300, 200);
    // The host size is set in two calls and applied by changeHostDesktopSettings(), after which
    // back image and buffer have the new size. Both numbers are set first, so that one call
    // applies the pair.
    fFrame->setHostScreenWidth(160);
    fFrame->setHostScreenHeight(96);
    fFrame->changeHostDesktopSettings();
    showFrame(2, widget);
    // A pattern rather than one colour: moving part of a plain picture would change nothing that
    // could be seen.
    QImage picture = patternImage(160, 96);
    fFrame->renderIt(picture, QRect(0, 0, 160, 96));
    QTRY_VERIFY(fFrame->firstFrameShown());
    // Below the banner and the busy indicator, which the reconnect banner
    // brings back.
    const QRect compared = change == QLatin1String("reconnect banner") ? QRect(0, 160, 300, 40) : QRect(QPoint(), widget);
    // The grab is converted to the format of the expected image and cut to the same part, so the
    // two can be compared pixel by pixel.
    const auto shown = [&] {
        return fFrame->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(compared);
    };
    // Reads the back image anew on each call, so after the change it describes the changed
    // picture. If scaling fails it returns a null image, which cannot match a grab.
    const auto stretched = [&] {
        QImage expected(widget, QImage::Format_ARGB32_Premultiplied);
        if (!TGraphicUtils::scaleSmooth(fFrame->backImage(), expected))
            return QImage();
        return expected.copy(compared);
    };
    // This first grab also makes the frame scale the picture once. Without it there would be no
    // earlier scaled image that a later paint could wrongly reuse.
    const QImage before = shown();
    QString where;
    QVERIFY2(samePixels(before, stretched(), &where), qPrintable(where));

    if (change == QLatin1String("tile")) {
        QImage tile = solidImage(40, 30, Qt::white);
        fFrame->renderIt(tile, QRect(10, 10, 40, 30));
    } else if (change == QLatin1String("move")) {
        QPoint from(0, 0);
        fFrame->moveRect(QRect(80, 40, 60, 50), from);
    } else if (change == QLatin1String("blackout")) {
        fFrame->blackoutScreen();
    } else if (change == QLatin1String("VP8 frame")) {
        const Vp8Clip clip = makeVp8Clip(160, 96, 1);
        std::vector<unsigned char> data = clip.frames[0];
        QVERIFY(fFrame->processFrameVpx(data, {0, 0, 160, 96}, {0, 0, 160, 96}, clip.changed[0], true, 1));
    } else if (change == QLatin1String("Host resize")) {
        // The width alone changes; the height set earlier stays 96, so the picture shrinks to 80 x
        // 96.
        fFrame->setHostScreenWidth(80);
        fFrame->changeHostDesktopSettings();
    } else {
        fFrame->showReconnectBanner();
    }
    const QImage after = shown();
    // Makes sure the change can be seen at all; otherwise a change that did nothing would pass the
    // comparison below.
    QVERIFY(after != before);
    QVERIFY2(samePixels(after, stretched(), &where), qPrintable(where));
}

void TstRenderFrame::moveCopiesThroughASeparateImage_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("source");
    // Copied in place from the top down, row 105 would be overwritten from row 100 and then read
    // again as the source of row 110. Only a copy set aside first gives the old values.
    QTest::newRow("overlapping, down and right") << QRect(110, 105, 200, 150) << QPoint(100, 100);
    // The mirrored case: here an in-place copy from the bottom up would read rows it had already
    // overwritten.
    QTest::newRow("overlapping, up and left") << QRect(100, 100, 200, 150) << QPoint(110, 105);
    // A shift by one pixel within a row: copying in place from left to right would spread pixel 0
    // over the whole row.
    QTest::newRow("overlapping, same row") << QRect(1, 50, 1000, 1) << QPoint(0, 50);
    QTest::newRow("apart") << QRect(600, 400, 64, 32) << QPoint(0, 0);
    QTest::newRow("onto itself") << QRect(10, 10, 10, 10) << QPoint(10, 10);
    // From 1000, 700 there are 24 columns and 68 rows of picture. That much is copied and the rest
    // of the destination keeps its pixels.
    QTest::newRow("source over the edge") << QRect(0, 0, 100, 100) << QPoint(1000, 700);
    QTest::newRow("destination over the edge") << QRect(980, 740, 100, 100) << QPoint(0, 0);
    // The visible part starts 30 columns and 40 rows into the rectangle, so pixel 0, 0 takes the
    // value of 5 + 30, 6 + 40, that is 35, 46. A clipped destination has to shift the source along
    // with it.
    QTest::newRow("destination over the top-left edge") << QRect(-30, -40, 100, 100) << QPoint(5, 6);
    QTest::newRow("source beyond the picture") << QRect(0, 0, 100, 100) << QPoint(60000, 60000);
    // The corners are further apart than an int can express, so the width worked out from them
    // wraps around to -1. The source offset is 2^31, which puts the source of every picture pixel
    // outside the picture, and nothing changes.
    QTest::newRow("vast destination") << QRect(QPoint(kIntMin, kIntMin), QPoint(kIntMax - 1, kIntMax - 1))
                                      << QPoint(0, 0);
    QTest::newRow("far-off destination") << QRect(kIntMax - 100, 0, 50, 50) << QPoint(0, 0);
    QTest::newRow("empty destination") << QRect(100, 100, 0, 0) << QPoint(0, 0);
}

void TstRenderFrame::moveCopiesThroughASeparateImage()
{
    QFETCH(QRect, rect);
    QFETCH(QPoint, source);
    // Also kept unchanged as the source of the expected values. The QCOMPARE below needs it in the
    // back image's own format.
    const QImage original = patternImage(1024, 768);
    QImage tile = original;
    fFrame->renderIt(tile, QRect(0, 0, 1024, 768));
    QCOMPARE(fFrame->backImage(), original);

    fFrame->moveRect(rect, source);

    // Every pixel of the destination whose source lies within the picture
    // takes the source's old value; every other pixel keeps its own.
    QImage expected = original;
    // Destination plus this offset gives the source. For the rectangle at 110, 105 and the source
    // 100, 100 it is -10, -5. It is 64-bit because with the left edge at kIntMin the difference is
    // 2^31, one more than an int can hold.
    const qint64 dx = qint64(source.x()) - rect.left();
    const qint64 dy = qint64(source.y()) - rect.top();
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) {
            const qint64 sx = x + dx;
            const qint64 sy = y + dy;
            // right() and bottom() are the last pixels inside, hence <=. For the empty rectangle
            // they are 99, one less than left and top, so no pixel passes and the picture stays as
            // it was.
            if (x >= rect.left() && x <= rect.right() && y >= rect.top() && y <= rect.bottom() && sx >= 0 &&
                sx < 1024 && sy >= 0 && sy < 768)
                expected.setPixel(x, y, original.pixel(int(sx), int(sy)));
        }
    }
    QString where;
    QVERIFY2(samePixels(fFrame->backImage(), expected, &where), qPrintable(where));
}

// The pattern goes in first, so the black found afterwards comes from the call and not from a
// picture that was black already.
void TstRenderFrame::blackout()
{
    QImage tile = patternImage(1024, 768);
    fFrame->renderIt(tile, QRect(0, 0, 1024, 768));
    fFrame->blackoutScreen();
    QImage black(1024, 768, QImage::Format_ARGB32_Premultiplied);
    black.fill(Qt::black);
    QCOMPARE(fFrame->backImage(), black);
}

void TstRenderFrame::hostResizeScalesThePicture()
{
    // Halving this picture by taking nearest pixels must give patternImage(512, 384) exactly, so
    // the comparison below needs no tolerance.
    QImage picture = doubledPattern(1024, 768);
    fFrame->renderIt(picture, QRect(0, 0, 1024, 768));
    {
        QMutexLocker locker(&fFrame->screenFrame().fFrameLocker);
        // A mark in the first byte: finding 0 there after the resize shows that the buffer was
        // cleared and not just given a new size.
        fFrame->screenFrame().fPixels[0] = 0x55;
    }
    QSignalSpy resized(fFrame.get(), &TRenderFrame::doResizeHostScreen);

    // The old picture, scaled with nearest pixels, stays until new data comes.
    fFrame->setHostScreenWidth(512);
    fFrame->setHostScreenHeight(384);
    fFrame->changeHostDesktopSettings();
    // The signal comes once per applied size, however many setters ran before.
    QCOMPARE(resized.count(), 1);
    QCOMPARE(fFrame->fHostScreenWidth.load(), 512);
    QString where;
    QVERIFY2(samePixels(fFrame->backImage(), patternImage(512, 384), &where), qPrintable(where));
    // The frame buffer starts again at the new size, cleared.
    QCOMPARE(fFrame->screenFrame().size(), (TSize{512, 384}));
    QCOMPARE(fFrame->screenFrame().fPixels[0], uint8_t(0));

    // A Host screen of no size (a configuration that did not parse) leaves
    // no picture; the next real size gets a fresh black one.
    fFrame->setHostScreenWidth(0);
    fFrame->setHostScreenHeight(0);
    fFrame->changeHostDesktopSettings();
    // 0 x 0 is accepted, unlike the sizes in hostSizeOutOfBounds(): the resize signal is sent for
    // it too, and the buffer follows to 0 x 0.
    QVERIFY(fFrame->backImage().isNull());
    QCOMPARE(fFrame->screenFrame().size(), (TSize{0, 0}));
    QImage tile = solidImage(4, 4, Qt::red);
    // Drawing without a picture has to pass without effect. The resize that follows shows that
    // neither the red tile nor anything else was left over.
    fFrame->renderIt(tile, QRect(0, 0, 4, 4));
    fFrame->blackoutScreen();

    fFrame->setHostScreenWidth(300);
    fFrame->setHostScreenHeight(200);
    fFrame->changeHostDesktopSettings();
    // One each for 512 x 384, 0 x 0 and 300 x 200.
    QCOMPARE(resized.count(), 3);
    QCOMPARE(fFrame->backImage().size(), QSize(300, 200));
    QCOMPARE(fFrame->backImage().pixel(299, 199), qRgb(0, 0, 0));
    fFrame->renderIt(tile, QRect(0, 0, 4, 4));
    QCOMPARE(fFrame->backImage().pixel(3, 3), qRgb(255, 0, 0));
}

void TstRenderFrame::hostSizeOutOfBounds_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("negative width") << -1 << 600;
    QTest::newRow("negative height") << 800 << -600;
    // Few pixels but one very long side: the side is refused on its own, even when the area is
    // small.
    QTest::newRow("too wide") << 20000 << 10;
    // 256 million pixels, the row for a limit on the area rather than on one side.
    QTest::newRow("too many pixels") << 16000 << 16000;
    // The product of the two does not fit in an int, so an area worked out in 32 bits could come
    // out small and be let through.
    QTest::newRow("largest int") << kIntMax << kIntMax;
}

void TstRenderFrame::hostSizeOutOfBounds()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QImage picture = patternImage(1024, 768);
    fFrame->renderIt(picture, QRect(0, 0, 1024, 768));
    QSignalSpy resized(fFrame.get(), &TRenderFrame::doResizeHostScreen);
    // Set up right before the calls under test, so the one warning counted below is theirs.
    WarningCapture capture;
    fFrame->setHostScreenWidth(width);
    fFrame->setHostScreenHeight(height);
    fFrame->changeHostDesktopSettings();

    // Refused: picture and buffer stay, and the size the window sizes the
    // frame by is the picture's.
    QCOMPARE(resized.count(), 0);
    QCOMPARE(fFrame->backImage(), picture);
    QCOMPARE(fFrame->screenFrame().size(), (TSize{1024, 768}));
    // The setters had already stored the refused size; the refusal has to put the old one back, or
    // the window would size the frame for a picture that does not exist.
    QCOMPARE(fFrame->fHostScreenWidth.load(), 1024);
    QCOMPARE(fFrame->fHostScreenHeight.load(), 768);
    QCOMPARE(capture.warnings.size(), 1);
    QVERIFY(capture.warnings.first().contains(QStringLiteral("out of bounds")));
}

void TstRenderFrame::vp8FramesLandOnTheScreenRectangle_data()
{
    QTest::addColumn<QRect>("screen"); // left, top, right, bottom as a TRect would hold them
    QTest::newRow("screen is the picture") << QRect(QPoint(0, 0), QPoint(160, 96));
    // The QRect merely carries four numbers. As a TRect, with right and bottom outside, 6, 4, 150,
    // 90 is 144 pixels wide and 86 high.
    QTest::newRow("screen within the picture") << QRect(QPoint(6, 4), QPoint(150, 90));
}

void TstRenderFrame::vp8FramesLandOnTheScreenRectangle()
{
    QFETCH(QRect, screen);
    const Vp8Clip clip = makeVp8Clip(160, 96, 8);
    QVERIFY(!clip.frames.empty());
    const TRect frameRect{0, 0, 160, 96};
    // A QRect built from two corners returns them unchanged, so right() is 150 again. One built
    // from a position and a size would give one less, and the screen would come out too narrow.
    const TRect screenRect{screen.left(), screen.top(), screen.right(), screen.bottom()};
    const int width = int(screenRect.width());
    const int height = int(screenRect.height());

    fFrame->setVpxSupported(true);
    // The back image has to match the size of the screen rectangle, not that of the coded picture;
    // a mismatch is refused, as the "image size" row of vp8FramesRefused() shows.
    fFrame->setHostScreenWidth(width);
    fFrame->setHostScreenHeight(height);
    fFrame->changeHostDesktopSettings();
    showFrame(1);
    QSignalSpy spy(fFrame.get(), &TRenderFrame::doUpdate);

    // Later frames of the clip build on earlier ones, so the reference decoder and its buffer live
    // through the whole loop and see the same frames in the same order as the frame's own.
    TVpxDecoder reference(false, 0);
    TScreenFrame referenceBuffer(TSize{160, 96}, 4);
    // Starts as the present back image and collects the changes of one frame after another. A
    // pixel wrong in an early frame and not covered later therefore keeps failing.
    QImage expected = fFrame->backImage();
    for (size_t n = 0; n < clip.frames.size(); ++n) {
        // The frame gets its own copy; the reference decodes the untouched data of the clip.
        std::vector<unsigned char> data = clip.frames[n];
        spy.clear();
        QVERIFY(fFrame->processFrameVpx(data, frameRect, screenRect, clip.changed[n], clip.keyFrames[n], 77));
        const int parts =
            applyReference(expected, reference, referenceBuffer, clip.frames[n], clip.changed[n], screenRect);
        QString where;
        QVERIFY2(samePixels(fFrame->backImage(), expected, &where), qPrintable(QString::number(n) + ": " + where));
        // One repaint per changed rectangle that reaches into the screen.
        QVERIFY(parts > 0);
        // The spy was cleared before this frame, so the count is that of one frame. The check
        // above rules out both -1 from a failed reference and a frame that would test nothing.
        QCOMPARE(spy.count(), parts);
    }
    QCOMPARE(fFrame->codecQuality(), 77u);
    const QImage last = fFrame->backImage();
    QTRY_VERIFY(fFrame->firstFrameShown());
    const QImage shown = grabForViewing(*fFrame, QStringLiteral("renderframe-vp8")).toImage();
    QString where;
    // The widget is 512 x 384 and the picture at most 160 x 96. Normal mode puts it at the top
    // left, so just that part is cut out and compared.
    QVERIFY2(samePixels(shown.copy(0, 0, width, height), last, &where), qPrintable(where));
}

void TstRenderFrame::vp8FramesRefused_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("delta frame of another size") << "delta size";
    QTest::newRow("delta frame at another place") << "delta place";
    QTest::newRow("empty data") << "empty";
    QTest::newRow("data that does not decode") << "noise";
    QTest::newRow("screen rectangle outside the picture") << "screen outside";
    QTest::newRow("back image of another size") << "image size";
    QTest::newRow("key frame not at the origin") << "key offset";
    QTest::newRow("key frame larger than the largest screen") << "key too large";
}

// Brings the frame into a working state with one good key frame, then changes a single thing about
// the next call. The refusal must leave picture and repaint count alone.
void TstRenderFrame::vp8FramesRefused()
{
    QFETCH(QString, change);
    const Vp8Clip clip = makeVp8Clip(160, 96, 2);
    QVERIFY(clip.frames.size() == 2);
    TRect frameRect{0, 0, 160, 96};
    TRect screenRect = frameRect;
    fFrame->setHostScreenWidth(160);
    fFrame->setHostScreenHeight(96);
    fFrame->changeHostDesktopSettings();
    std::vector<unsigned char> key = clip.frames[0];
    // Without an accepted key frame first, a delta frame could be refused for having nothing to
    // build on, and the rows would not test what their names say.
    QVERIFY(fFrame->processFrameVpx(key, frameRect, screenRect, clip.changed[0], true, 50));
    const QImage before = fFrame->backImage();

    std::vector<unsigned char> data = clip.frames[1];
    bool keyFrame = false;
    if (change == QLatin1String("delta size")) {
        // 176 wide, while the key frame set up a picture 160 wide; the coded data itself stays
        // valid.
        frameRect = {0, 0, 176, 96};
    } else if (change == QLatin1String("delta place")) {
        // Still 160 x 96, moved right by 16: the size fits and the place alone is wrong.
        frameRect = {16, 0, 176, 96};
    } else if (change == QLatin1String("empty")) {
        data.clear();
    } else if (change == QLatin1String("noise")) {
        // The length stays that of a real frame, so the refusal comes from the content.
        std::fill(data.begin(), data.end(), 0xA5);
    } else if (change == QLatin1String("screen outside")) {
        // 160 wide like the back image, but from 80 to 240, so half of it lies beyond the right
        // edge of the picture at 160.
        screenRect = {80, 0, 240, 96};
    } else if (change == QLatin1String("image size")) {
        // Lies well inside the picture, but its 150 x 90 does not match the back image of 160 x
        // 96.
        screenRect = {0, 0, 150, 90};
    } else if (change == QLatin1String("key offset")) {
        data = clip.frames[0];
        keyFrame = true;
        frameRect = {16, 0, 176, 96};
        // Moves along with the frame, so the screen still lies within the picture and the offset
        // of the key frame is what remains to refuse.
        screenRect = frameRect;
    } else if (change == QLatin1String("key too large")) {
        // Lowered only now, after the first key frame was accepted at 160 x 96. The 15360 pixels
        // would fit in 128 * 128 = 16384; the side of 160 is what exceeds 128.
        TScreenLimits::setMaxScreen(128, 128 * 128);
        data = clip.frames[0];
        keyFrame = true;
    }
    QSignalSpy spy(fFrame.get(), &TRenderFrame::doUpdate);
    QVERIFY(!fFrame->processFrameVpx(data, frameRect, screenRect, clip.changed[1], keyFrame, 50));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(fFrame->backImage(), before);
}

void TstRenderFrame::vp8KeyFrameOfANewSize()
{
    // After a Host resize the next key frame brings the new size: the
    // buffer starts again cleared, with a fresh codec context.
    const Vp8Clip small = makeVp8Clip(160, 96, 2);
    const Vp8Clip large = makeVp8Clip(192, 112, 2);
    fFrame->setHostScreenWidth(160);
    fFrame->setHostScreenHeight(96);
    fFrame->changeHostDesktopSettings();
    std::vector<unsigned char> data = small.frames[0];
    QVERIFY(fFrame->processFrameVpx(data, {0, 0, 160, 96}, {0, 0, 160, 96}, small.changed[0], true, 1));
    data = small.frames[1];
    // A delta frame leaves the codec in the middle of the small stream, so the new key frame
    // really has an old state to replace.
    QVERIFY(fFrame->processFrameVpx(data, {0, 0, 160, 96}, {0, 0, 160, 96}, small.changed[1], false, 1));

    fFrame->setHostScreenWidth(192);
    fFrame->setHostScreenHeight(112);
    fFrame->changeHostDesktopSettings();
    data = large.frames[0];
    // Only a corner changed: the rest of the buffer must be the cleared one.
    QVERIFY(fFrame->processFrameVpx(data, {0, 0, 192, 112}, {0, 0, 192, 112}, {TRect{0, 0, 32, 32}}, true, 1));
    {
        TScreenFrame& buffer = fFrame->screenFrame();
        QMutexLocker locker(&buffer.fFrameLocker);
        QCOMPARE(buffer.size(), (TSize{192, 112}));
        // 100, 100 lies outside the one changed rectangle of 32 x 32, so no conversion wrote to it
        // and all its bytes are 0. Converted pixels get 255 in their fourth byte, as 10, 10 shows.
        QCOMPARE(buffer.dataAtPos(100, 100)[0], uint8_t(0));
        QCOMPARE(buffer.dataAtPos(100, 100)[3], uint8_t(0));
        QCOMPARE(buffer.dataAtPos(10, 10)[3], uint8_t(255));
    }
    data = large.frames[1];
    // Uses the full list of changes and is accepted only if the codec went on from the large key
    // frame above.
    QVERIFY(fFrame->processFrameVpx(data, {0, 0, 192, 112}, {0, 0, 192, 112}, large.changed[1], false, 1));
}

void TstRenderFrame::vp8ChangedRectanglesClipped()
{
    const Vp8Clip clip = makeVp8Clip(160, 96, 1);
    const TRect frameRect{0, 0, 160, 96};
    const TRect screenRect{0, 0, 100, 60};
    fFrame->setHostScreenWidth(100);
    fFrame->setHostScreenHeight(60);
    fFrame->changeHostDesktopSettings();
    // The frame starts in mode 0, where requests carry a null rectangle; in normal mode they show
    // which part changed.
    fFrame->setRenderMode(1);
    fFrame->blackoutScreen();
    const QImage black = fFrame->backImage();
    QSignalSpy spy(fFrame.get(), &TRenderFrame::doUpdate);

    std::vector<unsigned char> data = clip.frames[0];
    // Partly outside the screen: clipped to it. Wholly outside the screen
    // (but inside the picture): skipped without a repaint.
    const std::list<TRect> rects{TRect{90, 50, 120, 80}, TRect{110, 10, 150, 40}};
    QVERIFY(fFrame->processFrameVpx(data, frameRect, screenRect, rects, true, 1));
    // 90, 50 to 120, 80 is cut to 100, 60, so the last pixel is 99, 59. Grown by 2 that is 88, 48
    // to 101, 61. The second rectangle starts at x = 110, right of the screen, and leaves no
    // entry.
    QCOMPARE(updates(spy), QList<QRect>{QRect(QPoint(88, 48), QPoint(101, 61))});
    QImage expected = black;
    TVpxDecoder reference(false, 0);
    TScreenFrame referenceBuffer(TSize{160, 96}, 4);
    // The reference must agree that one of the two rectangles reaches into the screen.
    QCOMPARE(applyReference(expected, reference, referenceBuffer, clip.frames[0], rects, screenRect), 1);
    QString where;
    QVERIFY2(samePixels(fFrame->backImage(), expected, &where), qPrintable(where));
}

void TstRenderFrame::bannerGreysThePictureOnce()
{
    showFrame(1);
    QImage picture(1024, 768, QImage::Format_RGB32);
    picture.fill(QColor(200, 100, 50));
    fFrame->renderIt(picture, QRect(0, 0, 1024, 768));
    QTRY_VERIFY(fFrame->firstFrameShown());
    auto* indicator = fFrame->findChild<BusyIndicator*>(QStringLiteral("pnIndicator"));
    auto* banner = fFrame->findChild<QLabel*>(QStringLiteral("lbReconnect"));
    QVERIFY(indicator->isHidden() && banner->isHidden());

    // A darkened grey: grey at 70 % over black.
    // Greyed twice it would be near 49 % of the grey.
    const int grey = qGray(200, 100, 50);
    fFrame->showReconnectBanner();
    // The repeated call is the point of the test: with the banner already up it must not darken
    // the picture again.
    fFrame->showReconnectBanner();
    QVERIFY(fFrame->reconnectBannerShown());
    const QRgb shown = fFrame->backImage().pixel(500, 500);
    // For 200, 100, 50 qGray gives 126, and 126 * 7 / 10 is 88, so values from 84 to 92 pass.
    // Greyed twice the value would be near 62, far outside.
    QVERIFY2(qAbs(qRed(shown) - grey * 7 / 10) <= 4, qPrintable(QString::number(qRed(shown))));
    QCOMPARE(qGreen(shown), qRed(shown));
    QCOMPARE(qBlue(shown), qRed(shown));
    QVERIFY(!indicator->isHidden() && !banner->isHidden());
    grabForViewing(*fFrame, QStringLiteral("renderframe-banner"));

    // The first picture of the new connection takes banner and indicator away.
    QImage tile = solidImage(8, 8, Qt::white);
    fFrame->renderIt(tile, QRect(0, 0, 8, 8));
    QTRY_VERIFY(!fFrame->reconnectBannerShown());
    QVERIFY(indicator->isHidden() && banner->isHidden());
    // The tile covers 8 x 8 pixels in the corner. The rest stays grey until the Host sends it
    // again; taking the banner away does not bring the old colours back.
    QCOMPARE(fFrame->backImage().pixel(500, 500), shown);
}

void TstRenderFrame::closedFrameDrawsNothing()
{
    const Vp8Clip clip = makeVp8Clip(160, 96, 1);
    fFrame->setHostScreenWidth(160);
    fFrame->setHostScreenHeight(96);
    fFrame->changeHostDesktopSettings();
    // Counts as a first picture, so the wait for firstFrameShown() below can succeed without any
    // tile.
    fFrame->blackoutScreen();
    showFrame(1);
    QTRY_VERIFY(fFrame->firstFrameShown());
    const QImage before = fFrame->backImage();
    // Installed before close(), as the message is written while the event is handled.
    WarningCapture capture;
    fFrame->close();
    QVERIFY(capture.messages.contains(QStringLiteral("TRenderFrame::closeEvent")));

    QImage tile = solidImage(16, 16, Qt::red);
    fFrame->renderIt(tile, QRect(0, 0, 16, 16));
    QPoint source(50, 50);
    fFrame->moveRect(QRect(0, 0, 20, 20), source);
    fFrame->blackoutScreen();
    // A complete shape record, which an open frame would turn into the pointer. After closing
    // neither the picture nor the pointer may follow it.
    CursorRecord cursor(records::cursor(0, 0, 0, 5, 5, 16, cursorBmp(16, 0xFFFF0000)));
    fFrame->processCursorFrame(cursor.buffer, cursor.header);
    QCOMPARE(fFrame->backImage(), before);
    // Runs what the calls above may have queued; checked before that, the pointer would still be
    // an arrow in any case.
    QCoreApplication::processEvents();
    QCOMPARE(fFrame->cursor().shape(), Qt::ArrowCursor);

    // A VP8 record is still decoded into the buffer, then refused.
    std::vector<unsigned char> data = clip.frames[0];
    QVERIFY(!fFrame->processFrameVpx(data, {0, 0, 160, 96}, {0, 0, 160, 96}, clip.changed[0], true, 1));
    {
        QMutexLocker locker(&fFrame->screenFrame().fFrameLocker);
        // The fourth byte is 255 once a pixel has been converted, which tells the decoded frame
        // from the cleared buffer.
        QCOMPARE(fFrame->screenFrame().dataAtPos(80, 40)[3], uint8_t(255));
    }
    QCOMPARE(fFrame->backImage(), before);
}

// ---------------------------------------------------------------- remote cursor

void TstRenderFrame::cursorOfSizeZeroChangesNothing()
{
    // One code for each kind of record: 777 moves the cursor, 888 says there is no shape, and
    // another number such as 5 brings a shape. A size of zero stops all three before anything is
    // stored, the hot spot included.
    for (quint16 code : {quint16(777), quint16(888), quint16(5)}) {
        CursorRecord record(records::cursor(code, 3, 4, 100, 100, 0));
        QSignalSpy updated(fFrame.get(), &TRenderFrame::doUpdate);
        QSignalSpy shaped(fFrame.get(), &TRenderFrame::doProcessCursor);
        fFrame->processCursorFrame(record.buffer, record.header);
        QCOMPARE(record.rest(), QByteArray("NEXT"));
        QVERIFY(updated.isEmpty() && shaped.isEmpty());
        QCOMPARE(fFrame->cursorHotSpot(), QPoint(0, 0));
        QVERIFY(!fFrame->cursorRect().isValid());
    }
}

void TstRenderFrame::cursorDrawnInViewOnlySessions()
{
    showFrame(1);
    // The first number picks the local pointer: 0 the remote shape, 1 the dot, 2 the arrow. The
    // second says when the remote cursor is drawn into the view: 0 without full control, 1 with it
    // as well.
    fFrame->applyCursorMode(0, 0);
    fFrame->fFullControl = false;
    QSignalSpy updated(fFrame.get(), &TRenderFrame::doUpdate);

    CursorRecord shape(records::cursor(1, 2, 3, 40, 50, 16, cursorBmp(16, 0xFF00FF00)));
    fFrame->processCursorFrame(shape.buffer, shape.header);
    QCOMPARE(shape.rest(), QByteArray("NEXT"));
    QCOMPARE(fFrame->cursorRect(), QRect(40, 50, 16, 16));
    QCOMPARE(fFrame->cursorHotSpot(), QPoint(2, 3));
    QCOMPARE(fFrame->cursorImage().size(), QSize(16, 16));
    // The square runs from 40, 50 to 55, 65; two more pixels on each side give 38, 48 to 57, 67.
    QCOMPARE(updates(updated), QList<QRect>{QRect(QPoint(38, 48), QPoint(57, 67))});

    // Each move repaints the old square and the new one.
    updated.clear();
    // A position record carries no bitmap, so the image from the shape record before it stays in
    // use.
    CursorRecord moved(records::cursor(777, 2, 3, 60, 70, 16));
    fFrame->processCursorFrame(moved.buffer, moved.header);
    QCOMPARE(moved.rest(), QByteArray("NEXT"));
    QCOMPARE(fFrame->cursorRect(), QRect(60, 70, 16, 16));
    QCOMPARE(fFrame->previousCursorRect(), QRect(60, 70, 16, 16));
    // The old square comes first, to wipe the cursor from its former place, then the new one.
    QCOMPARE(updates(updated),
             (QList<QRect>{QRect(QPoint(38, 48), QPoint(57, 67)), QRect(QPoint(58, 68), QPoint(77, 87))}));

    // Always drawn, also with full control.
    fFrame->fFullControl = true;
    fFrame->applyCursorMode(0, 1);
    CursorRecord again(records::cursor(777, 2, 3, 80, 90, 16));
    fFrame->processCursorFrame(again.buffer, again.header);
    QCOMPARE(fFrame->cursorRect(), QRect(80, 90, 16, 16));
}

void TstRenderFrame::cursorShapeBecomesThePointer()
{
    // View-only drawing: with full control on, the remote cursor is never
    // drawn, while the local pointer takes its shape.
    showFrame(1);
    fFrame->applyCursorMode(0, 0);
    fFrame->fFullControl = true;
    QSignalSpy updated(fFrame.get(), &TRenderFrame::doUpdate);
    CursorRecord shape(records::cursor(1, 5, 6, 40, 50, 24, cursorBmp(24, 0xFF0000FF)));
    fFrame->processCursorFrame(shape.buffer, shape.header);
    CursorRecord moved(records::cursor(777, 5, 6, 60, 70, 24));
    fFrame->processCursorFrame(moved.buffer, moved.header);
    QVERIFY(!fFrame->cursorRect().isValid());
    QVERIFY(!fFrame->previousCursorRect().isValid());
    // Nothing is drawn, so neither the shape nor the move may cost a repaint.
    QVERIFY(updated.isEmpty());
    // The shape reaches the widget through the event loop, hence the wait. The side of 24 tells it
    // from the 32 x 32 dot.
    QTRY_COMPARE(fFrame->cursor().pixmap().size(), QSize(24, 24));
    QCOMPARE(fFrame->cursor().hotSpot(), QPoint(5, 6));
    QCOMPARE(fFrame->cursor().pixmap().toImage().pixel(3, 3), 0xFF0000FFu);
}

void TstRenderFrame::cursorWithoutShape()
{
    showFrame(1);
    // Full control is not switched on here, so with 0 as the second number the remote cursor is
    // drawn, and there is a square to wipe later.
    fFrame->applyCursorMode(0, 0);
    CursorRecord shape(records::cursor(1, 0, 0, 40, 50, 16, cursorBmp(16, 0xFF00FF00)));
    fFrame->processCursorFrame(shape.buffer, shape.header);
    QTRY_COMPARE(fFrame->cursor().pixmap().size(), QSize(16, 16));

    // The last drawn cursor's place is repainted without it; the pointer
    // falls back to the dot.
    QSignalSpy updated(fFrame.get(), &TRenderFrame::doUpdate);
    CursorRecord none(records::cursor(888, 0, 0, 70, 80, 16));
    fFrame->processCursorFrame(none.buffer, none.header);
    QCOMPARE(none.rest(), QByteArray("NEXT"));
    QVERIFY(fFrame->cursorImage().isNull());
    QVERIFY(!fFrame->cursorRect().isValid());
    QVERIFY(!fFrame->previousCursorRect().isValid());
    // A single request for the old square: the new place 70, 80 gets none, as there is nothing to
    // draw there.
    QCOMPARE(updates(updated), QList<QRect>{QRect(QPoint(38, 48), QPoint(57, 67))});
    QTRY_COMPARE(fFrame->cursor().pixmap().size(), QSize(32, 32));
    QCOMPARE(fFrame->cursor().hotSpot(), QPoint(0, 0));

    // A shape that is not a readable bitmap: no image, the dot, while the
    // place still follows the Host.
    CursorRecord broken(records::cursor(2, 0, 0, 90, 95, 16, QByteArray("BM not really")));
    fFrame->processCursorFrame(broken.buffer, broken.header);
    // The unreadable bytes have to be taken from the stream as well, or the next record would be
    // read from the middle of this one.
    QCOMPARE(broken.rest(), QByteArray("NEXT"));
    QVERIFY(fFrame->cursorImage().isNull());
    QCOMPARE(fFrame->cursorRect(), QRect(90, 95, 16, 16));
    QTRY_COMPARE(fFrame->cursor().pixmap().size(), QSize(32, 32));
}

void TstRenderFrame::cursorModesForThePointer_data()
{
    QTest::addColumn<int>("localMode");
    QTest::addColumn<quint16>("code");
    QTest::addColumn<QString>("pointer");
    QTest::newRow("shape") << 0 << quint16(1) << "shape";
    // Falls back to the dot, while the arrow row further down keeps the arrow: the missing shape
    // matters only when the pointer was following it.
    QTest::newRow("shape, then none") << 0 << quint16(888) << "dot";
    QTest::newRow("unknown mode acts as shape") << 9 << quint16(1) << "shape";
    QTest::newRow("dot") << 1 << quint16(1) << "dot";
    QTest::newRow("arrow") << 2 << quint16(1) << "arrow";
    QTest::newRow("arrow, then none") << 2 << quint16(888) << "arrow";
}

void TstRenderFrame::cursorModesForThePointer()
{
    QFETCH(int, localMode);
    QFETCH(quint16, code);
    QFETCH(QString, pointer);
    fFrame->applyCursorMode(localMode, 2);
    // Sent for all rows, so those with code 888 start from a pointer that already had its chance
    // to take a shape. The side of 20 sets it apart from the dot's 32.
    CursorRecord shape(records::cursor(1, 1, 1, 0, 0, 20, cursorBmp(20, 0xFFFFFFFF)));
    fFrame->processCursorFrame(shape.buffer, shape.header);
    if (code != 1) {
        CursorRecord next(records::cursor(code, 1, 1, 0, 0, 20));
        fFrame->processCursorFrame(next.buffer, next.header);
    }
    // Waiting for a change would not do here, because in the arrow rows the pointer may never
    // change. The events are run by hand instead, and the second pass takes up what handlers of
    // the first may have posted.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QCursor current = fFrame->cursor();
    if (pointer == QLatin1String("arrow")) {
        QCOMPARE(current.shape(), Qt::ArrowCursor);
    } else {
        QCOMPARE(current.shape(), Qt::BitmapCursor);
        // The picture is told by its size alone: 32 for the dot, 20 for the shape sent above.
        QCOMPARE(current.pixmap().size(), pointer == QLatin1String("dot") ? QSize(32, 32) : QSize(20, 20));
    }
    // Changing the mode takes effect for the pointer at once.
    fFrame->applyCursorMode(2, 2);
    QCOMPARE(fFrame->cursor().shape(), Qt::ArrowCursor);
}

void TstRenderFrame::cursorOutOfBounds_data()
{
    QTest::addColumn<qint32>("size");
    QTest::addColumn<quint16>("code");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("taken");
    // One more than the largest size accepted, which the "largest cursor" row tests with 512.
    QTest::newRow("larger than the largest cursor") << 513 << quint16(1) << QPoint(0, 0) << false;
    QTest::newRow("huge, position only") << kIntMax << quint16(777) << QPoint(0, 0) << false;
    QTest::newRow("negative") << -16 << quint16(1) << QPoint(0, 0) << false;
    QTest::newRow("largest cursor") << 512 << quint16(1) << QPoint(0, 0) << true;
    QTest::newRow("far right and down") << 32 << quint16(1) << QPoint(kIntMax, kIntMax) << true;
    QTest::newRow("far left and up") << 32 << quint16(777) << QPoint(kIntMin, kIntMin) << true;
}

void TstRenderFrame::cursorOutOfBounds()
{
    QFETCH(qint32, size);
    QFETCH(quint16, code);
    QFETCH(QPoint, position);
    QFETCH(bool, taken);
    fFrame->setRenderMode(1);
    fFrame->applyCursorMode(0, 1);
    // The bitmap stays 16 x 16 whatever size the header claims, so the rows test the size field
    // without needing huge pictures.
    CursorRecord record(records::cursor(code, 1, 1, position.x(), position.y(), size,
                                        code == 777 ? QByteArray() : cursorBmp(16, 0xFF112233)));
    QSignalSpy updated(fFrame.get(), &TRenderFrame::doUpdate);
    fFrame->processCursorFrame(record.buffer, record.header);
    // The records behind it stay in step either way.
    QCOMPARE(record.rest(), QByteArray("NEXT"));
    QCOMPARE(fFrame->cursorRect().isValid(), taken);
    QCOMPARE(updated.isEmpty(), !taken);
    if (taken) {
        const QRect r = fFrame->cursorRect();
        // The square takes its size from the header, not from the bitmap, which is 16 in all rows
        // that have one.
        QCOMPARE(r.width(), size);
        // The extreme positions are pulled in to what a widget can hold. The 64-bit value is
        // needed because the negative of kIntMin does not fit in an int.
        QVERIFY(qAbs(qint64(r.left())) <= QWIDGETSIZE_MAX && qAbs(qint64(r.top())) <= QWIDGETSIZE_MAX);
    }
}

void TstRenderFrame::cursorPaintedOverThePicture_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("widget");
    // Where the cursor, sent as 32 x 32 at 100, 60, must show up in the widget. In the stretch row
    // the width is halved and the height quartered, so 100, 60 becomes 50, 15 and the size 16 x 8.
    QTest::addColumn<QRect>("drawnAt");
    QTest::newRow("normal") << 1 << QSize(600, 400) << QRect(100, 60, 32, 32);
    // Scaled with the picture: 1024 x 768 into 512 x 192.
    QTest::newRow("stretch") << 2 << QSize(512, 192) << QRect(50, 15, 16, 8);
}

void TstRenderFrame::cursorPaintedOverThePicture()
{
    QFETCH(int, mode);
    QFETCH(QSize, widget);
    QFETCH(QRect, drawnAt);
    showFrame(mode, widget);
    // The remote cursor is drawn whatever the control state, and the local pointer is the plain
    // arrow, so the remote shape shows up through painting alone.
    fFrame->applyCursorMode(2, 1);
    fFrame->blackoutScreen();
    CursorRecord shape(records::cursor(1, 0, 0, 100, 60, 32, cursorBmp(32, 0xFFFF00FF)));
    fFrame->processCursorFrame(shape.buffer, shape.header);
    QTRY_VERIFY(fFrame->firstFrameShown());
    const QImage shown = grabForViewing(*fFrame, QStringLiteral("renderframe-cursor-%1").arg(mode)).toImage();
    QCOMPARE(shown.pixel(drawnAt.center()), qRgb(255, 0, 255));
    QCOMPARE(shown.pixel(drawnAt.topLeft()), qRgb(255, 0, 255));
    QCOMPARE(shown.pixel(drawnAt.bottomRight()), qRgb(255, 0, 255));
    // Two pixels past the last one of the square, which leaves a pixel for a blended edge when the
    // picture is scaled.
    QCOMPARE(shown.pixel(drawnAt.right() + 2, drawnAt.top()), qRgb(0, 0, 0));
    QCOMPARE(shown.pixel(drawnAt.left(), drawnAt.bottom() + 2), qRgb(0, 0, 0));
    // The picture itself never holds the cursor.
    QCOMPARE(fFrame->backImage().pixel(110, 70), qRgb(0, 0, 0));
}

// ---------------------------------------------------------------- monitors

void TstRenderFrame::monitorListAndPendingChoice()
{
    QSignalSpy changed(fFrame.get(), &TRenderFrame::monitorsInfoUpdated);
    TXmlMonitorInfoList two;
    // Flags of 3 read as primary and 0 does not, which the entries below show as true and false.
    fillMonitors(two, {{QStringLiteral("DISPLAY1"), 0}, {QStringLiteral("DISPLAY2"), 3}});

    // A pending choice beyond the list is dropped.
    fFrame->fPendingMonitor = 3;
    // Indexes count from 0, so with two monitors the pending 3 has no match: it is reset to -1,
    // and no monitor is chosen and no event sent.
    fFrame->updateMonitorInfo(two);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(fFrame->monitorEntries(),
             (QList<TRenderFrame::TMonitorEntry>{{QStringLiteral("DISPLAY1"), false},
                                                 {QStringLiteral("DISPLAY2"), true}}));
    QCOMPARE(fFrame->fPendingMonitor.load(), -1);
    QCOMPARE(fFrame->fCurrentMonitor.load(), -1);
    QVERIFY(takeEvents(*fFrame).isEmpty());

    // The same list again: no signal, but a pending choice still applies, once.
    fFrame->fPendingMonitor = 1;
    fFrame->updateMonitorInfo(two);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(fFrame->fCurrentMonitor.load(), 1);
    QCOMPARE(fFrame->fPendingMonitor.load(), -1);
    // Takes the events out of the frame's queue, so a later call returns just what was added
    // since. Choosing a monitor queues an event of kind 11 with the index as its value.
    QList<base::TMyInputEvent> events = takeEvents(*fFrame);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].kind, 11);
    QCOMPARE(events[0].value, 1);
    // The pending choice went back to -1 when it was applied, so the same list a third time sends
    // nothing.
    fFrame->updateMonitorInfo(two);
    QVERIFY(takeEvents(*fFrame).isEmpty());

    // A changed name or primary flag is a new list.
    TXmlMonitorInfoList renamed;
    fillMonitors(renamed, {{QStringLiteral("DISPLAY1"), 1}, {QStringLiteral("DISPLAY2"), 0}});
    fFrame->updateMonitorInfo(renamed);
    QCOMPARE(changed.count(), 2);
    TXmlMonitorInfoList none;
    fFrame->updateMonitorInfo(none);
    QCOMPARE(changed.count(), 3);
    QVERIFY(fFrame->monitorEntries().isEmpty());

    // The user's choice: no range check; -1 is the entire desktop.
    fFrame->selectMonitor(-1);
    // Beyond the list, which is empty by now, and still accepted, unlike the pending choice above.
    // Both calls queue their event, in the order made.
    fFrame->selectMonitor(5);
    QCOMPARE(fFrame->fCurrentMonitor.load(), 5);
    events = takeEvents(*fFrame);
    QCOMPARE(events.size(), 2);
    QCOMPARE(events[0].kind, 11);
    QCOMPARE(events[0].value, -1);
    QCOMPARE(events[1].value, 5);
}

void TstRenderFrame::terminalSessionsOnlyNoted()
{
    TXmlTerminalSessionList list;
    list.fSessions.append(new TXmlTerminalSession);
    WarningCapture capture;
    fFrame->updateTerminalUsersList(list);
    // The whole list of messages is compared, so the call may write this one line and nothing
    // else, even with a session in the list.
    QCOMPARE(capture.messages, QStringList{QStringLiteral("updateTerminalUsersList")});
    QVERIFY(takeEvents(*fFrame).isEmpty());
}

// ---------------------------------------------------------------- locks and threads

void TstRenderFrame::locksTakenInOrder()
{
    // The frame buffer's lock comes before the image lock: a VP8 record
    // holds the buffer's lock while it waits for the image lock, and a
    // Host resize lets go of the image lock before it waits for the buffer.
    const Vp8Clip clip = makeVp8Clip(160, 96, 1);
    fFrame->setHostScreenWidth(160);
    fFrame->setHostScreenHeight(96);
    fFrame->changeHostDesktopSettings();
    // The mutexes are recursive: the thread that holds one can lock it again at will. To find out
    // whether a lock is taken, holder and asker must be different threads, so the frame's methods
    // run in threads of their own here.
    QRecursiveMutex& imageLock = fFrame->imageLocker();
    QRecursiveMutex& bufferLock = fFrame->screenFrame().fFrameLocker;

    std::atomic<bool> done{false};
    bool accepted = false;
    // Held by this thread, so the VP8 record can decode but cannot reach the back image until the
    // lock is released below.
    imageLock.lock();
    std::thread vp8([&] {
        std::vector<unsigned char> data = clip.frames[0];
        accepted = fFrame->processFrameVpx(data, {0, 0, 160, 96}, {0, 0, 160, 96}, clip.changed[0], true, 1);
        done = true;
    });
    // The decoder runs under the buffer's lock, then waits for the image.
    QTRY_VERIFY([&] {
        // A failed tryLock() means the other thread has the buffer's lock. If it succeeds, the
        // decoder has not got there yet, so the lock is given back at once and the check is
        // repeated.
        if (!bufferLock.tryLock())
            return true;
        bufferLock.unlock();
        return false;
    }());
    // Holding the buffer's lock without having finished shows that the record is waiting for the
    // image lock.
    QVERIFY(!done);
    imageLock.unlock();
    vp8.join();
    // A plain bool is enough: it is read after join(), when the writing thread has ended.
    QVERIFY(accepted);

    done = false;
    // Now the other way round: the buffer is held here and the image lock is free.
    bufferLock.lock();
    fFrame->setHostScreenWidth(80);
    fFrame->setHostScreenHeight(48);
    std::thread resize([&] {
        fFrame->changeHostDesktopSettings();
        done = true;
    });
    // The picture is scaled already and the image lock free again while the
    // resize waits for the buffer.
    QTRY_COMPARE(fFrame->backImage().size(), QSize(80, 48));
    // Would fail if the resize still held the image lock while waiting for the buffer. Together
    // with a VP8 record holding the buffer and waiting for the image, that would be a deadlock.
    QVERIFY(imageLock.tryLock());
    imageLock.unlock();
    QVERIFY(!done);
    bufferLock.unlock();
    resize.join();
    QCOMPARE(fFrame->screenFrame().size(), (TSize{80, 48}));
}

void TstRenderFrame::screenThreadsWriteWhileGuiPaints()
{
    // The input thread writes every kind of record, a Host resize now and
    // then, while the output thread swaps event buffers and the GUI thread
    // paints in both modes, moves the mouse and greys the picture. Checked
    // for memory faults by the sanitizer build; a lock taken out of order
    // shows as a hang.
    const Vp8Clip clip = makeVp8Clip(160, 96, 12);
    QVERIFY(!clip.frames.empty());
    fFrame->setVpxSupported(true);
    fFrame->setHostScreenWidth(160);
    fFrame->setHostScreenHeight(96);
    fFrame->changeHostDesktopSettings();
    showFrame(2, QSize(320, 200));
    fFrame->fFullControl = true;
    // Remote shape as pointer and the cursor drawn in all cases, so cursor records exercise both
    // the painting and the pointer.
    fFrame->applyCursorMode(0, 1);

    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::thread input([&] {
        const QByteArray cursorShape = records::cursor(1, 1, 1, 10, 10, 16, cursorBmp(16, 0xFF00FF00));
        for (int round = 0; !stop; ++round) {
            for (size_t n = 0; n < clip.frames.size(); ++n) {
                std::vector<unsigned char> data = clip.frames[n];
                // Each round starts with the clip's key frame, so decoding can begin anew after a
                // resize. The result is not checked: while the host is 120 wide, the 160 x 96
                // screen does not match the back image and the frame is refused.
                fFrame->processFrameVpx(data, {0, 0, 160, 96}, {0, 0, 160, 96}, clip.changed[n], n == 0, 1);
                QImage tile = solidImage(20, 20, QColor(round % 256, 0, 0));
                fFrame->renderIt(tile, QRect(int(n) * 7, int(n) * 3, 20, 20));
                QPoint source(int(n), 2);
                fFrame->moveRect(QRect(30, 30, 60, 40), source);
                // Frames 0, 3, 6 and 9 bring the shape, the others just a new position.
                CursorRecord record(n % 3 ? records::cursor(777, 1, 1, int(n) * 5, 20, 16) : cursorShape);
                fFrame->processCursorFrame(record.buffer, record.header);
                auto* event = new base::TMyInputEvent;
                event->kind = 14;
                fFrame->addEvent(event);
            }
            // Rounds 3, 11, 19 set the width to 120 and rounds 7, 15, 23 set it back to 160, so
            // there are four rounds at each size. The blackout right before leaves the resize a
            // black picture to scale.
            if (round % 4 == 3) {
                fFrame->blackoutScreen();
                fFrame->setHostScreenWidth(round % 8 == 3 ? 120 : 160);
                fFrame->setHostScreenHeight(96);
                fFrame->changeHostDesktopSettings();
            }
            ++rounds;
        }
    });
    std::thread output([&] {
        while (!stop) {
            // Empties the queue the input thread fills and the GUI thread may add to, so events
            // are added and taken at the same time and do not pile up.
            takeEvents(*fFrame);
            std::this_thread::yield();
        }
    });

    // At least 200 paints, and more until the input thread has done 30 rounds. With 30 rounds the
    // host size has changed several times, even on a slow machine.
    for (int i = 0; i < 200 || rounds < 30; ++i) {
        fFrame->setRenderMode(i % 2 ? 1 : 2);
        // repaint() paints before it returns, whereas update() would merge requests and leave
        // fewer paints to meet the writing threads.
        fFrame->repaint();
        QMouseEvent move(QEvent::MouseMove, QPointF(i % 320, i % 200), QPointF(), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // Delivered directly to the frame on this thread. The positions stay within the widget's
        // 320 x 200.
        QCoreApplication::sendEvent(fFrame.get(), &move);
        // Comes back now and then because the next picture takes the banner away again; in
        // between, the input thread keeps drawing into the greyed image.
        if (i % 20 == 0)
            fFrame->showReconnectBanner();
        QCoreApplication::processEvents();
    }
    // The input thread looks at the flag between rounds and finishes the one it is in. Both
    // threads must have ended before cleanup() destroys the frame they use.
    stop = true;
    input.join();
    output.join();
    QVERIFY(rounds >= 30);
}

// Provides main() with an application object, which the widgets need. As the test class is
// declared in this source file, the moc output has to be included after it.
QTEST_MAIN(TstRenderFrame)
#include "tst_renderframe.moc"
