// Cursor bitmaps, the image rectangles of frame packets and moves on the
// picture: what a Host's bytes may make of an image, and what they may not.

#include "screen/graphicutils.h"
#include "screen/screenlimits.h"

#include "core/compression.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>
#include <QtEndian>

#include <climits>

namespace {

// Writes v least significant byte first at byte offset at, the order BMP headers use on any host.
// Four bytes must already exist there, since nothing grows the array.
void putLE(QByteArray& b, int at, qint32 v)
{
    qToLittleEndian(v, b.data() + at);
}

// A BMP file: 54 bytes of headers, then bottom-up rows of 32-bit pixels
// whose bytes tell their place (B = x, G = file row, R = 0x80, A = 0xC0).
QByteArray bmp(int width, int height, int bitCount = 32, int compression = 0)
{
    // Pixel data is capped at 64 rows and 1024 columns while the header keeps the requested size,
    // so a height of INT_MAX costs little memory. qAbs makes a height of -32 still carry 32 rows,
    // so that case has its full pixel data.
    const int rows = qBound(0, qAbs(height), 64);
    const int cols = qBound(0, width, 1024);
    // Zero filling leaves the header fields not set below at 0, including the high bytes of the
    // 16-bit fields at 26 and 28.
    QByteArray b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    putLE(b, 2, 54 + rows * cols * 4);
    putLE(b, 10, 54);
    putLE(b, 14, 40);
    // Width and height go in unclamped and with their sign, because the odd values are what the
    // tests feed to the loader.
    putLE(b, 18, width);
    putLE(b, 22, height);
    b[26] = 1;
    b[28] = char(bitCount);
    putLE(b, 30, compression);
    putLE(b, 34, rows * cols * 4);
    // Four-byte pixels need no row padding, so a width of 3 gives rows of exactly 12 bytes.
    // char(x) keeps the low byte, so blue repeats after 256 columns. The raw array is a temporary,
    // but += copies it before the statement ends.
    for (int row = 0; row < rows; ++row)
        for (int x = 0; x < cols; ++x)
            b += QByteArray::fromRawData(std::array<char, 4>{char(x), char(row), char(0x80), char(0xC0)}.data(), 4);
    return b;
}

// Qt's own writer produces the file in memory, so the decoders are tried on input they did not
// make themselves. A failed save would leave the result without a usable image, which the callers'
// comparisons then catch.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return out;
}

// Blocks of one colour each, 24 x 16 pixels, the first white, with dark
// lines between them: flat areas and sharp edges, as screens have.
QImage blocks(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int bx = x / 24;
            const int by = y / 16;
            QRgb color = qRgb(bx * 37 % 256, by * 53 % 256, (bx + by) * 29 % 256);
            // The line test comes before the white test, so the first block is white for x 0 to 22
            // and y 0 to 14 and dark at 23 and 15. scaleSmooth() relies on this when it samples
            // near (12, 7).
            if (x % 24 == 23 || y % 16 == 15)
                color = qRgb(20, 20, 20);
            else if (bx == 0 && by == 0)
                color = qRgb(255, 255, 255);
            image.setPixel(x, y, color);
        }
    }
    return image;
}

// Mean difference of the colour channels of two pictures of one size.
double meanDifference(const QImage& a, const QImage& b)
{
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return double(sum) / (3.0 * a.width() * a.height());
}

// At the 40 x 30 used here the channels peak at 234, 232 and 252, so none wraps.
QImage pattern(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 8, (x ^ y) * 4));
    return image;
}

} // namespace

// Each test builds its input with the helpers above, passes it to a static TGraphicUtils function
// and compares the result with one worked out independently: a pixel formula, a plain loop or
// QPainter. The _data() slots supply rows, and Qt Test runs the slot of the same name once for
// each row.
class TestGraphicUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and data row, also after a failed check, so a
    // lowered screen limit cannot leak into the next test.
    void cleanup() { TScreenLimits::reset(); }

    void loadBmp32_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QSize>("size"); // invalid: a null image
        QTest::newRow("32 x 32 bottom-up") << bmp(32, 32) << QSize(32, 32);
        QTest::newRow("odd width") << bmp(3, 5) << QSize(3, 5);
        QTest::newRow("largest cursor") << bmp(512, 1) << QSize(512, 1);
        // All 513 pixels are present in the data, so the refusal must come from the width and not
        // from missing bytes.
        QTest::newRow("wider than the largest cursor") << bmp(513, 1) << QSize();
        QTest::newRow("taller than the largest cursor") << bmp(1, 513) << QSize();
        QTest::newRow("24 bits per pixel") << bmp(32, 32, 24) << QSize();
        QTest::newRow("bit fields") << bmp(32, 32, 32, 3) << QSize();
        QTest::newRow("top-down (negative height)") << bmp(32, -32) << QSize();
        QTest::newRow("zero width") << bmp(0, 4) << QSize();
        QTest::newRow("negative width") << bmp(-4, 4) << QSize();
        QTest::newRow("largest height") << bmp(1, INT_MAX) << QSize();
        QTest::newRow("truncated last row") << bmp(32, 32).chopped(1) << QSize();
        QTest::newRow("headers only") << bmp(32, 32).left(54) << QSize();
        // The 37 bytes end inside the four-byte field at offset 34, so reading that field would
        // run past the data.
        QTest::newRow("cut before the image-size field") << bmp(1, 1).left(37) << QSize();
        QByteArray past = bmp(2, 2);
        // The file has 54 + 16 = 70 bytes. Pixels starting at 60 would need 76.
        putLE(past, 10, 60);
        QTest::newRow("pixels past the end") << past << QSize();
        QByteArray negative = bmp(2, 2);
        putLE(negative, 10, -16);
        QTest::newRow("negative pixel offset") << negative << QSize();
        QByteArray wrap = bmp(2, 2);
        // INT_MAX plus the 16 bytes of pixels does not fit a 32-bit int, so a bounds check done in
        // int could wrap and pass.
        putLE(wrap, 10, INT_MAX);
        QTest::newRow("pixel offset near 2 GiB") << wrap << QSize();
    }

    // A valid bitmap comes out with its rows turned top-down and its alpha
    // kept; anything else, or anything out of bounds, gives a null image.
    void loadBmp32()
    {
        QFETCH(QByteArray, data);
        QFETCH(QSize, size);
        const QImage image = TGraphicUtils::loadBmp32FromData(data);
        if (!size.isValid()) {
            QVERIFY(image.isNull());
            return;
        }
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                QCOMPARE(image.pixel(x, y), qRgba(0x80, size.height() - 1 - y, x & 0xFF, 0xC0));
    }

    void bitmapRects_data()
    {
        QTest::addColumn<bool>("zstd");
        QTest::newRow("zstd") << true;
        QTest::newRow("zlib") << false;
    }

    // A compressed BMP decodes; a payload that does not decompress is a
    // failure; one that decompresses to something else is a null image.
    void bitmapRects()
    {
        QFETCH(bool, zstd);
        const QImage source = pattern(40, 30);
        const QByteArray file = encoded(source, "BMP");
        const auto compress = [zstd](const QByteArray& in) {
            QByteArray out;
            if (zstd)
                out = TZstdCompressionQt::compressData(in, 3);
            else
                TMyZLibCompressor::gzipCompress(in, out, -1);
            return out;
        };
        // One image serves all the calls, so the null checks also prove that an earlier picture
        // does not survive a later call.
        QImage image;
        QVERIFY(TGraphicUtils::decodeBitmapRect(compress(file), zstd, image));
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32), source);

        QVERIFY(!TGraphicUtils::decodeBitmapRect(file, zstd, image));
        QVERIFY(image.isNull());
        // Data packed with one method and announced as the other must count as a failed
        // decompression.
        QVERIFY(!TGraphicUtils::decodeBitmapRect(compress(file), !zstd, image));

        // The return value reports decompression alone. Callers have to test the image for null as
        // well.
        QVERIFY(TGraphicUtils::decodeBitmapRect(compress("not a bitmap"), zstd, image));
        QVERIFY(image.isNull());

        // Larger than the largest screen: refused by the reader.
        TScreenLimits::setMaxScreen(32, 32 * 32);
        QVERIFY(TGraphicUtils::decodeBitmapRect(compress(file), zstd, image));
        QVERIFY(image.isNull());
    }

    void jpegRects()
    {
        const QByteArray jpeg = encoded(pattern(40, 30), "JPG");
        QCOMPARE(TGraphicUtils::decodeJpegRect(jpeg).size(), QSize(40, 30));
        QVERIFY(TGraphicUtils::decodeJpegRect(jpeg.left(20)).isNull());
        QVERIFY(TGraphicUtils::decodeJpegRect("no picture").isNull());

        // A header that announces 65000 x 65000 pixels is refused before the
        // decoder allocates for it.
        QByteArray huge = jpeg;
        // The bytes FF C0 mark the baseline frame header. Height follows at offset 5 and width at
        // 7, both big-endian. Writing through data() detaches huge, so jpeg stays intact for the
        // last check.
        const qsizetype sof = huge.indexOf("\xFF\xC0");
        QVERIFY(sof > 0);
        qToBigEndian<quint16>(65000, huge.data() + sof + 5);
        qToBigEndian<quint16>(65000, huge.data() + sof + 7);
        QVERIFY(TGraphicUtils::decodeJpegRect(huge).isNull());

        // The width of 40 exceeds 39, while the 1200 pixels stay below 39 * 39 = 1521, so the area
        // alone would not refuse this picture.
        TScreenLimits::setMaxScreen(39, 39 * 39);
        QVERIFY(TGraphicUtils::decodeJpegRect(jpeg).isNull());
    }

    void moveArea_data()
    {
        QTest::addColumn<QRect>("dst");
        QTest::addColumn<QPoint>("source");

        QTest::newRow("overlapping to the right") << QRect(1, 0, 5, 4) << QPoint(0, 0);
        QTest::newRow("overlapping up and left") << QRect(0, 0, 6, 5) << QPoint(2, 1);
        // The pixels stay as they are, yet the expected changed area is the whole 8 x 6 image.
        QTest::newRow("onto itself") << QRect(0, 0, 8, 6) << QPoint(0, 0);
        // Two columns and two rows remain inside the 8 x 6 image, so the changed area is (6, 4)
        // with size 2 x 2.
        QTest::newRow("past the right and bottom edges") << QRect(6, 4, 10, 10) << QPoint(0, 0);
        QTest::newRow("source past the edges") << QRect(0, 0, 4, 4) << QPoint(6, 4);
        // Only x and y from 0 lie in the image, and source rows end at 5. With dy = 3 that leaves
        // y 0 to 2, so the changed area is 3 x 3 at the origin.
        QTest::newRow("at negative coordinates") << QRect(-3, -2, 6, 6) << QPoint(1, 1);
        QTest::newRow("wholly outside") << QRect(100, 100, 4, 4) << QPoint(0, 0);
        QTest::newRow("source wholly outside") << QRect(0, 0, 4, 4) << QPoint(65535, 65535);
        QTest::newRow("inverted") << QRect(QPoint(5, 5), QPoint(1, 1)) << QPoint(0, 0);
        // Built from corners, because the width of 2^32 does not fit the int that the other
        // constructor takes.
        const QRect everything(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX));
        QTest::newRow("the whole int range") << everything << QPoint(0, 0);
        QTest::newRow("the whole int range from far away") << everything << QPoint(65535, 3);
    }

    void moveArea()
    {
        QFETCH(QRect, dst);
        QFETCH(QPoint, source);

        QImage image(8, 6, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, 0xff000000u | quint32(x) << 16 | quint32(y) << 8 | 0x55);
        // Each pixel of dst takes the pixel its source offset points at, when
        // both lie in the image; the rest stays.
        QImage expected = image.copy();
        QRect changed;
        // Subtracting INT_MIN from 0 gives 2^31, which overflows int, hence 64-bit offsets.
        const qint64 dx = qint64(source.x()) - dst.left();
        const qint64 dy = qint64(source.y()) - dst.top();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const qint64 sx = x + dx;
                const qint64 sy = y + dy;
                if (!dst.contains(x, y) || sx < 0 || sy < 0 || sx >= image.width() || sy >= image.height())
                    continue;
                // Reads come from the untouched image and not from expected, so an overlapping
                // move must act as if the source were copied first. Moving right by one, an
                // in-place left-to-right copy would smear column 0.
                expected.setPixel(x, y, image.pixel(int(sx), int(sy)));
                changed |= QRect(x, y, 1, 1);
            }
        }
        // With nothing moved, changed is still a default QRect, and the comparison is by
        // coordinates, so another kind of empty rectangle would fail.
        QCOMPARE(TGraphicUtils::moveArea(image, dst, source), changed);
        QCOMPARE(image, expected);
    }

    void scaleSmooth_data()
    {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::newRow("1080p into 720p") << QSize(1920, 1080) << QSize(1280, 720);
        QTest::newRow("halved") << QSize(800, 600) << QSize(400, 300);
        QTest::newRow("enlarged") << QSize(320, 200) << QSize(1000, 700);
        QTest::newRow("wider and lower") << QSize(640, 480) << QSize(1200, 100);
        QTest::newRow("into one row") << QSize(64, 64) << QSize(50, 1);
    }

    // The picture as smooth painting draws it, the same in any number of
    // bands.
    void scaleSmooth()
    {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        const QImage source = blocks(from);
        QImage whole(to, QImage::Format_ARGB32_Premultiplied);
        QVERIFY(TGraphicUtils::scaleSmooth(source, whole, 1));
        // One band is the reference. Seven bands are more than the single row of the last case, so
        // bands without rows must be harmless.
        for (int bands : {0, 2, 7}) {
            QImage banded(to, QImage::Format_ARGB32_Premultiplied);
            QVERIFY(TGraphicUtils::scaleSmooth(source, banded, bands));
            QVERIFY2(banded == whole, qPrintable(QStringLiteral("%1 bands").arg(bands)));
        }

        QImage painted(to, QImage::Format_ARGB32_Premultiplied);
        {
            // The inner scope ends the painter before its image is read.
            QPainter painter(&painted);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(QPoint(), to), source);
        }
        // A small mean difference is allowed, since the two scalers need not round or filter
        // alike.
        const double difference = meanDifference(whole, painted);
        QVERIFY2(difference < 4.0, qPrintable(QString::number(difference)));
        // Opaque throughout, and the middle of the white block as white as
        // it was.
        for (int y = 0; y < to.height(); ++y)
            for (int x = 0; x < to.width(); ++x)
                QCOMPARE(qAlpha(whole.pixel(x, y)), 255);
        // Maps source point (12, 7) into the target: for 1920 x 1080 into 1280 x 720 that is (8,
        // 4).
        const QPoint middle(to.width() * 12 / from.width(), to.height() * 7 / from.height());
        // Below half size, one target pixel can blend the white block with its neighbours, so pure
        // white is not expected there.
        if (to.width() * 2 >= from.width() && to.height() * 2 >= from.height())
            QCOMPARE(whole.pixel(middle), qRgb(255, 255, 255));
    }

    void scaleSmoothRefuses()
    {
        QImage target(8, 8, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::red);
        // The copy shares its pixels until target is written to. Any write would detach target and
        // show up in the last comparison.
        const QImage before = target;
        QVERIFY(!TGraphicUtils::scaleSmooth(QImage(), target));
        QVERIFY(!TGraphicUtils::scaleSmooth(QImage(16, 16, QImage::Format_RGB888), target));
        QImage wrongTarget(8, 8, QImage::Format_Grayscale8);
        QVERIFY(!TGraphicUtils::scaleSmooth(blocks(QSize(16, 16)), wrongTarget));
        QImage none;
        QVERIFY(!TGraphicUtils::scaleSmooth(blocks(QSize(16, 16)), none));
        QCOMPARE(target, before);
    }
};

// The tests need no windows, and QImage and painting on it work without a GUI application. The moc
// file is included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestGraphicUtils)
#include "tst_graphicutils.moc"
