// The rectangle type, the screen bounds and the frame buffer the VP8 frames
// are decoded into.

#include "screen/geometry.h"
#include "screen/graphicutils.h"
#include "screen/screenframe.h"
#include "screen/screenlimits.h"

#include "stderrcapture.h"
#include "testdata.h"

#include <QTest>

#include <algorithm>
#include <climits>

// QTest::addColumn and QFETCH carry table values by meta-type, so TRect has to be declared to it,
// outside any namespace, before the first data function uses it.
Q_DECLARE_METATYPE(TRect)

namespace {
// An empty vector also counts as all zero, so the tests compare the buffer's size before they call
// this.
bool allZero(const std::vector<uint8_t>& v)
{
    return std::all_of(v.begin(), v.end(), [](uint8_t b) { return b == 0; });
}
} // namespace

class TestScreenFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs this after each test function and each data row, failed ones included, so no row
    // starts with screen limits left by the one before.
    void cleanup() { TScreenLimits::reset(); }

    void intersectAndContain_data()
    {
        QTest::addColumn<TRect>("a");
        QTest::addColumn<TRect>("b");
        QTest::addColumn<TRect>("overlap");
        QTest::addColumn<bool>("aContainsB");
        // The overlap takes the larger of the left and top edges and the smaller of the right and
        // bottom ones: left max(10, 15) = 15, top max(10, 0) = 10, right min(20, 40) = 20, bottom
        // min(20, 12) = 12.
        QTest::newRow("partial") << TRect{10, 10, 20, 20} << TRect{15, 0, 40, 12} << TRect{15, 10, 20, 12} << false;
        QTest::newRow("apart") << TRect{10, 10, 20, 20} << TRect{30, 30, 40, 40} << TRect{} << false;
        // Right and bottom edges are exclusive, so column 10 belongs to b alone. The result is the
        // default rectangle, not the zero-width {10, 0, 10, 10}.
        QTest::newRow("touching edges") << TRect{0, 0, 10, 10} << TRect{10, 0, 20, 10} << TRect{} << false;
        QTest::newRow("inside") << TRect{0, 0, 1024, 768} << TRect{0, 700, 1024, 768} << TRect{0, 700, 1024, 768}
                                << true;
        // Compared edge by edge: an inverted rectangle between the edges is
        // inside, and its overlap is empty.
        QTest::newRow("inverted inside") << TRect{0, 0, 100, 100} << TRect{50, 50, 10, 10} << TRect{} << true;
        // The width INT_MAX - INT_MIN does not fit an int, so the answer has to come from
        // comparing edges, not from sizes.
        QTest::newRow("extreme values") << TRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX} << TRect{-5, -5, 5, 5}
                                        << TRect{-5, -5, 5, 5} << true;
    }

    void intersectAndContain()
    {
        QFETCH(TRect, a);
        QFETCH(TRect, b);
        QFETCH(TRect, overlap);
        QFETCH(bool, aContainsB);
        QCOMPARE(a.containsRect(b), aContainsB);
        // intersectWith changes the object it is called on, so a copy is used. The second pass
        // swaps the operands and must give the same overlap.
        TRect r = a;
        r.intersectWith(b);
        QCOMPARE(r, overlap);
        r = b;
        r.intersectWith(a);
        QCOMPARE(r, overlap);
    }

    void qrectAndWire()
    {
        QCOMPARE(TGeometryQtHelper::rectToQRect({0, 0, 1024, 768}), QRect(0, 0, 1024, 768));
        // QRect names the last pixel inside, one less than the exclusive edge: 0 + 1024 - 1 =
        // 1023.
        QCOMPARE(TGeometryQtHelper::rectToQRect({0, 0, 1024, 768}).bottomRight(), QPoint(1023, 767));
        QCOMPARE(TGeometryQtHelper::rectToQRect({5, 6, 5, 6}), QRect(5, 6, 0, 0));
        // A Host's extreme right edge wraps instead of overflowing.
        QCOMPARE(TGeometryQtHelper::rectToQRect({0, 0, INT_MIN, 1}).right(), INT_MAX);
        // Four little-endian 32-bit integers in the order left, top, right, bottom. fromWire gets
        // a pointer without a length, so the size of 16 bytes is compared before it reads.
        const QByteArray wire = xvmtest::le32(-3) + xvmtest::le32(4) + xvmtest::le32(1920) + xvmtest::le32(INT_MIN);
        QCOMPARE(wire.size(), TRect::WireSize);
        QCOMPARE(TRect::fromWire(wire.constData()), (TRect{-3, 4, 1920, INT_MIN}));
    }

    void screenBounds_data()
    {
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<bool>("valid");
        QTest::newRow("no screen yet") << 0LL << 0LL << true;
        QTest::newRow("full HD") << 1920LL << 1080LL << true;
        // 16384 * 4096 = 67108864 pixels is the largest area accepted. One more row, as in "too
        // large an area", exceeds it although both sides are within 16384.
        QTest::newRow("widest") << 16384LL << 4096LL << true;
        QTest::newRow("too wide") << 16385LL << 1LL << false;
        QTest::newRow("too tall") << 1LL << 16385LL << false;
        QTest::newRow("too large an area") << 16384LL << 4097LL << false;
        QTest::newRow("negative") << -1LL << 100LL << false;
        // Cut to 16 bits each side would become 0 and pass as "no screen yet"; in 32 bits the area
        // would also become 0. The 64-bit columns keep the real values.
        QTest::newRow("16-bit wrap") << 65536LL << 65536LL << false;
    }

    void screenBounds()
    {
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(bool, valid);
        QCOMPARE(TScreenLimits::isValidScreenSize(width, height), valid);
    }

    void coordinateRange_data()
    {
        QTest::addColumn<TRect>("rect");
        QTest::addColumn<bool>("within");
        QTest::newRow("the largest screen") << TRect{0, 0, 16384, 16384} << true;
        // Edges may lie one largest side outside the screen: from -16384 up to 16384 + 16384 =
        // 32768. The four "beyond" rows each break a single edge by one.
        QTest::newRow("one largest screen beyond on every side") << TRect{-16384, -16384, 32768, 32768} << true;
        QTest::newRow("inverted, within") << TRect{100, 100, -100, -100} << true;
        QTest::newRow("left beyond") << TRect{-16385, 0, 1, 1} << false;
        QTest::newRow("top beyond") << TRect{0, -16385, 1, 1} << false;
        QTest::newRow("right beyond") << TRect{0, 0, 32769, 1} << false;
        QTest::newRow("bottom beyond") << TRect{0, 0, 1, 32769} << false;
        QTest::newRow("int32 extremes") << TRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX} << false;
    }

    void coordinateRange()
    {
        QFETCH(TRect, rect);
        QFETCH(bool, within);
        QCOMPARE(TScreenLimits::isWithinCoordinateRange(rect), within);
    }

    void initFrameLayout()
    {
        TScreenFrame frame({1024, 768}, 4);
        // The storage has 256 spare columns and rows: (1024 + 256) * (768 + 256) * 4 = 5242880.
        // The stride leaves them out and stays 1024 * 4 = 4096.
        QCOMPARE(frame.fPixels.size(), size_t(5242880));
        QVERIFY(allZero(frame.fPixels));
        QCOMPARE(frame.stride(), 4096);
        QCOMPARE(frame.bpp(), 4);
        QCOMPARE(frame.bounds(), (TRect{0, 0, 1024, 768}));
        QCOMPARE(frame.dataAtPos(3, 2) - frame.fPixels.data(), 2 * 4096 + 3 * 4);
        uint8_t base[1] = {};
        QCOMPARE(TScreenFrame::dataAtPos(base, 7, 5, 100, 3) - base, 5 * 100 + 7 * 3);

        // The storage is kept when it is large enough and zero-filled again.
        frame.fPixels[1000] = 0xAB;
        const uint8_t* storage = frame.fPixels.data();
        QVERIFY(frame.initFrame({640, 480}, 4));
        QCOMPARE(frame.fPixels.data(), storage);
        QCOMPARE(frame.fPixels.size(), size_t(896 * 736 * 4));
        QVERIFY(allZero(frame.fPixels));
        // A size of zero is accepted and still leaves the spare area allocated.
        QVERIFY(frame.initFrame({0, 0}, 4));
        QCOMPARE(frame.fPixels.size(), size_t(256 * 256 * 4));
    }

    void initFrameBounds_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("bpp");
        QTest::newRow("negative width") << -300 << 10 << 4;
        QTest::newRow("side beyond the bound") << 16385 << 2 << 4;
        // Each side is allowed by itself; only the area, 268435456 pixels, is too large.
        QTest::newRow("area beyond the bound") << 16384 << 16384 << 4;
        QTest::newRow("largest int") << INT_MAX << INT_MAX << 4;
        QTest::newRow("no bytes per pixel") << 10 << 10 << 0;
        QTest::newRow("eight bytes per pixel") << 10 << 10 << 8;
    }

    // A size the bounds refuse leaves an empty buffer, a line on standard
    // error and the bytes per pixel for the next size.
    void initFrameBounds()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, bpp);
        // Starting from a valid frame shows that a refused size also drops the buffer and size
        // held before.
        TScreenFrame frame({16, 16}, 4);
        StderrCapture err;
        QVERIFY(!frame.initFrame({width, height}, bpp));
        QCOMPARE(err.text(), QStringLiteral("Screen size %1 x %2 with %3 bytes per pixel is out of bounds\n")
                                 .arg(width)
                                 .arg(height)
                                 .arg(bpp)
                                 .toLatin1());
        QVERIFY(frame.fPixels.empty());
        QCOMPARE(frame.size(), TSize{});
        QVERIFY(TGraphicUtils::createImageFromFrame(frame, QImage::Format_ARGB32).isNull());
        // The refused call must not store its own bytes per pixel: after the rows with 0 and 8,
        // bpp() is still 4, which gives the stride 8 * 4 = 32.
        QVERIFY(frame.initFrame({8, 8}, frame.bpp()));
        QCOMPARE(frame.stride(), 32);
    }

    // The image shares the buffer's storage: what the decoder writes shows
    // without a copy.
    void imageSharesTheBuffer()
    {
        // The image points into the frame's storage, so the frame is declared first and destroyed
        // last.
        TScreenFrame frame({33, 7}, 4);
        const QImage image = TGraphicUtils::createImageFromFrame(frame, QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(33, 7));
        QCOMPARE(image.bytesPerLine(), qsizetype(frame.stride()));
        QCOMPARE(image.constBits(), frame.fPixels.data());
        // The last pixel, at offset 6 * 132 + 32 * 4 = 920, shows a wrong stride at once.
        uint8_t* p = frame.dataAtPos(32, 6);
        p[0] = 0x30; // B
        p[1] = 0x20; // G
        p[2] = 0x10; // R
        p[3] = 0xFF; // A
        // Format_ARGB32 is the 32-bit value 0xAARRGGBB, which a little-endian machine stores as B,
        // G, R, A. The four bytes therefore read as 0xFF102030.
        QCOMPARE(image.pixel(32, 6), qRgba(0x10, 0x20, 0x30, 0xFF));
    }
};

QTEST_GUILESS_MAIN(TestScreenFrame)
#include "tst_screenframe.moc"
