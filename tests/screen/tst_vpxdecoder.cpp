// The VP8 decoder against libvpx's own tools: every picture of a clip made by
// vpxenc, and of one made by the test Host's encoder, must come out exactly
// as `vpxdec --i420` decodes it and libyuv converts it, for key and delta
// frames, whole pictures, rectangles at the edges and rectangles with odd
// edges; and every refusal must leave a clean state and its fixed line.

#include "screen/screenframe.h"
#include "screen/screenlimits.h"
#include "screen/vpxdecoder.h"

#include "stderrcapture.h"
#include "syntheticdesktop.h"
#include "vp8clips.h"

#include <QTest>

#include <algorithm>
#include <cstring>
#include <list>

using screentest::Vp8Clip;

namespace {

// The rectangle the decoder converts for r: even edges, inside the picture.
TRect widened(TRect r, int w, int h)
{
    if (r.isEmpty())
        return {};
    r.left &= ~1;
    r.top &= ~1;
    r.right += r.right & 1;
    r.bottom += r.bottom & 1;
    r.intersectWith({0, 0, w, h});
    return r;
}

std::list<TRect> rectsFor(const QString& kind, int n, int w, int h)
{
    if (kind == QLatin1String("whole"))
        return {{0, 0, w, h}};
    if (kind == QLatin1String("edges")) // each edge and corner of the picture
        return {{0, 0, 6, 4}, {w - 5, 0, w, h}, {0, h - 3, w, h}, {w - 1, h - 1, w, h}, {0, 10, 1, 20}};
    if (kind == QLatin1String("odd")) // odd left, top, right and bottom edges
        return {{33, 17, 70, 51}, {1, 1, 2, 2}, {w - 2, 5, w - 1, 9}, {7, h - 8, 20, h - 1}, {9, 9, 9, 30}};
    std::list<TRect> out;
    if (kind == QLatin1String("many overlapping")) { // more than the converted area keeps apart
        for (int y = n % 3; y < h; y += 7)
            for (int x = n % 5; x < w; x += 9)
                out.push_back({x, y, std::min(x + 11, w), std::min(y + 10, h)});
        return out;
    }
    // What the synthetic desktop changed since the last frame.
    for (const xvmpeer::PixelRect& r : xvmpeer::SyntheticDesktop(w, h).changedRects(n))
        out.push_back({r.left, r.top, r.right, r.bottom});
    return out;
}

// First pixel where two pictures of w x h differ, as "x,y", or empty.
QString firstDifference(const uint8_t* a, const uint8_t* b, int w, int h)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::memcmp(a + (size_t(y) * size_t(w) + size_t(x)) * 4, b + (size_t(y) * size_t(w) + size_t(x)) * 4, 4))
                return QStringLiteral("%1,%2").arg(x).arg(y);
    return {};
}

void copyRect(std::vector<uint8_t>& dst, const std::vector<uint8_t>& src, const TRect& r, int w)
{
    for (int y = r.top; y < r.bottom; ++y)
        std::memcpy(dst.data() + (size_t(y) * size_t(w) + size_t(r.left)) * 4,
                    src.data() + (size_t(y) * size_t(w) + size_t(r.left)) * 4, size_t(r.right - r.left) * 4);
}

std::vector<uint8_t> pictureOf(const TScreenFrame& frame, int w, int h)
{
    std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        std::memcpy(out.data() + size_t(y) * size_t(w) * 4, frame.fPixels.data() + size_t(y) * size_t(frame.stride()),
                    size_t(w) * 4);
    return out;
}

} // namespace

class TestVpxDecoder : public QObject
{
    Q_OBJECT

    Vp8Clip fVpxenc;
    Vp8Clip fPeer;

    const Vp8Clip& clip(const QString& name) const { return name == QLatin1String("vpxenc") ? fVpxenc : fPeer; }

    // Starts a key frame the way the render frame does: a new buffer of the
    // picture's size and a new codec context.
    static void startKeyFrame(TScreenFrame& frame, TVpxDecoder& decoder, int w, int h)
    {
        frame.initFrame({w, h}, 4);
        decoder.fNeedInit = true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Odd sizes, so that the right and bottom chroma samples cover one
        // pixel column or row only.
        fVpxenc = screentest::vpxencClip(131, 77, 14, 6);
        QVERIFY2(fVpxenc.error.isEmpty(), qPrintable(fVpxenc.error));
        fPeer = screentest::peerEncoderClip(160, 90, 9, {5});
        QVERIFY2(fPeer.error.isEmpty(), qPrintable(fPeer.error));
        for (const Vp8Clip* c : {&fVpxenc, &fPeer}) {
            QVERIFY(c->keyFrames.front());
            QVERIFY(std::count(c->keyFrames.begin(), c->keyFrames.end(), true) >= 2);
            QVERIFY(std::count(c->keyFrames.begin(), c->keyFrames.end(), false) >= 5);
        }
    }

    void cleanup() { TScreenLimits::reset(); }

    void matchesVpxdec_data()
    {
        QTest::addColumn<QString>("clipName");
        QTest::addColumn<QString>("rects");
        QTest::addColumn<int>("pixelOrder");
        for (const char* c : {"vpxenc", "peer"})
            for (const char* r : {"whole", "edges", "odd", "desktop changes", "many overlapping"})
                QTest::addRow("%s, %s", c, r) << QString::fromLatin1(c) << QString::fromLatin1(r) << 0;
        QTest::newRow("vpxenc, odd, ABGR") << QStringLiteral("vpxenc") << QStringLiteral("odd") << 1;
        QTest::newRow("peer, desktop changes, ABGR") << QStringLiteral("peer") << QStringLiteral("desktop changes") << 1;
    }

    // Frame by frame: the converted rectangles hold exactly the reference's
    // pixels, every other pixel keeps what it had, the slack stays zero, and
    // the list reports the rectangles as converted (widened and clipped).
    void matchesVpxdec()
    {
        QFETCH(QString, clipName);
        QFETCH(QString, rects);
        QFETCH(int, pixelOrder);
        const Vp8Clip& c = clip(clipName);
        const int w = c.width, h = c.height;
        TScreenFrame frame({w, h}, 4);
        TVpxDecoder decoder(false, pixelOrder);
        std::vector<uint8_t> expected;
        for (size_t n = 0; n < c.frames.size(); ++n) {
            const std::vector<uint8_t>& reference = pixelOrder == 1 ? c.abgr[n] : c.argb[n];
            if (c.keyFrames[n]) {
                startKeyFrame(frame, decoder, w, h);
                expected.assign(size_t(w) * size_t(h) * 4, 0);
            }
            const std::list<TRect> given = rectsFor(rects, int(n), w, h);
            std::list<TRect> list = given;
            StderrCapture err;
            QVERIFY2(decoder.decode(c.frames[n], frame.fPixels.data(), frame.bounds(), 4, list),
                     qPrintable(QStringLiteral("frame %1").arg(n)));
            // Only the empty rectangles are reported, each by its own line.
            const auto empty = std::count_if(given.begin(), given.end(), [](const TRect& r) { return r.isEmpty(); });
            QCOMPARE(err.text(), QByteArray("libyuv::I420ToARGB failed: 1\n").repeated(empty));
            QCOMPARE(list.size(), given.size());
            auto out = list.begin();
            for (const TRect& r : given) {
                const TRect want = widened(r, w, h);
                QCOMPARE(*out++, want);
                copyRect(expected, reference, want, w);
            }
            const QString diff = firstDifference(pictureOf(frame, w, h).data(), expected.data(), w, h);
            QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("frame %1 differs at %2").arg(n).arg(diff)));
            const auto slack = frame.fPixels.begin() + qsizetype(h) * frame.stride();
            QVERIFY(std::all_of(slack, frame.fPixels.end(), [](uint8_t b) { return b == 0; }));
        }
    }

    // A rectangle reaching past the bounds ends the call; the rectangles
    // before it are converted, the ones after it are not.
    void rectangleOutsideBounds()
    {
        const int w = fVpxenc.width, h = fVpxenc.height;
        TScreenFrame frame({w, h}, 4);
        TVpxDecoder decoder(false, 0);
        std::list<TRect> list{{0, 0, 8, 8}, {w - 4, 0, w + 1, 4}, {16, 16, 24, 24}};
        StderrCapture err;
        QVERIFY(!decoder.decode(fVpxenc.frames[0], frame.fPixels.data(), frame.bounds(), 4, list));
        QCOMPARE(err.text(), QByteArray("The rectangle is outside the screen area\n"));
        std::vector<uint8_t> expected(size_t(w) * size_t(h) * 4, 0);
        copyRect(expected, fVpxenc.argb[0], {0, 0, 8, 8}, w);
        QCOMPARE(firstDifference(pictureOf(frame, w, h).data(), expected.data(), w, h), QString());
    }

    // A buffer larger than the picture: the picture is converted after the
    // size line, and nothing is read or written beyond the picture.
    void pictureSmallerThanBuffer()
    {
        const int w = fVpxenc.width, h = fVpxenc.height;
        TScreenFrame frame({w + 40, h + 30}, 4);
        TVpxDecoder decoder(false, 0);
        std::list<TRect> list{frame.bounds(), {w + 2, 0, w + 40, h + 30}};
        StderrCapture err;
        QVERIFY(decoder.decode(fVpxenc.frames[0], frame.fPixels.data(), frame.bounds(), 4, list));
        QCOMPARE(err.text(), QByteArray("Size of the encoded frame doesn't match size in the header\n"
                                        "libyuv::I420ToARGB failed: 1\n"));
        QCOMPARE(list, (std::list<TRect>{{0, 0, w, h}, {}}));
        const std::vector<uint8_t> all = pictureOf(frame, w + 40, h + 30);
        for (int y = 0; y < h + 30; ++y) {
            for (int x = 0; x < w + 40; ++x) {
                const uint8_t* got = all.data() + (size_t(y) * size_t(w + 40) + size_t(x)) * 4;
                const uint8_t zero[4] = {};
                const uint8_t* want = (x < w && y < h) ? fVpxenc.argb[0].data() + (size_t(y) * size_t(w) + size_t(x)) * 4 : zero;
                QVERIFY2(std::memcmp(got, want, 4) == 0, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }

    // An empty list converts nothing; an empty rectangle is reported by the
    // conversion and the call still succeeds.
    void emptyListAndEmptyRectangle()
    {
        const int w = fVpxenc.width, h = fVpxenc.height;
        TScreenFrame frame({w, h}, 4);
        TVpxDecoder decoder(false, 0);
        std::list<TRect> none;
        QVERIFY(decoder.decode(fVpxenc.frames[0], frame.fPixels.data(), frame.bounds(), 4, none));
        QVERIFY(std::all_of(frame.fPixels.begin(), frame.fPixels.end(), [](uint8_t b) { return b == 0; }));
        std::list<TRect> empty{{5, 5, 5, 9}};
        StderrCapture err;
        QVERIFY(decoder.decode(fVpxenc.frames[1], frame.fPixels.data(), frame.bounds(), 4, empty));
        QCOMPARE(err.text(), QByteArray("libyuv::I420ToARGB failed: 1\n"));
        QCOMPARE(empty, std::list<TRect>{TRect{}});
    }

    // The codec context comes with the first decode; fNeedInit makes the next
    // decode start a new one, which cannot decode a delta frame.
    void codecContextLifecycle()
    {
        TScreenFrame frame({fPeer.width, fPeer.height}, 4);
        TVpxDecoder decoder(false, 0);
        QVERIFY(!decoder.isInited());
        std::list<TRect> list;
        QVERIFY(decoder.decode(fPeer.frames[0], frame.fPixels.data(), frame.bounds(), 4, list));
        QVERIFY(decoder.isInited());
        QVERIFY(decoder.decode(fPeer.frames[1], frame.fPixels.data(), frame.bounds(), 4, list));
        decoder.fNeedInit = true;
        StderrCapture err;
        QVERIFY(!decoder.decode(fPeer.frames[2], frame.fPixels.data(), frame.bounds(), 4, list));
        const QByteArray text = err.text();
        QVERIFY2(text.startsWith("Decoding failed: ") && text.contains("\nDetails: ") && text.endsWith('\n'),
                 text.constData());
        QVERIFY(!decoder.fNeedInit);
        QVERIFY(decoder.decode(fPeer.frames[5], frame.fPixels.data(), frame.bounds(), 4, list));
    }

    void refusedData_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("maxSide");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("no bytes") << QByteArray() << 0 << QByteArray("No video frame decoded\n");
        QTest::newRow("noise") << QByteArray(300, '\x5a') << 0 << QByteArray("Decoding failed: ");
        QTest::newRow("key frame cut short") << QByteArray() << -40 << QByteArray("Decoding failed: ");
        QTest::newRow("key frame beyond the largest screen")
            << QByteArray() << 64 << QByteArray("The encoded frame of 131 x 77 pixels is larger than the largest screen\n");
    }

    // Bytes libvpx refuses, and a key frame larger than the screen bounds,
    // which is refused before libvpx allocates for it.
    void refusedData()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, maxSide);
        QFETCH(QByteArray, message);
        const std::vector<uint8_t>& key = fVpxenc.frames[0];
        std::vector<unsigned char> bytes(data.begin(), data.end());
        if (maxSide > 0) {
            TScreenLimits::setMaxScreen(maxSide, qint64(maxSide) * maxSide);
            bytes = key;
        } else if (maxSide < 0) {
            bytes.assign(key.begin(), key.begin() + qMin<qsizetype>(-maxSide, qsizetype(key.size())));
        }
        TScreenFrame frame({64, 64}, 4);
        TVpxDecoder decoder(false, 0);
        std::list<TRect> list{{0, 0, 8, 8}};
        StderrCapture err;
        QVERIFY(!decoder.decode(bytes, frame.fPixels.data(), frame.bounds(), 4, list));
        QVERIFY2(err.text().startsWith(message), qPrintable(QString::fromLatin1(err.text())));
        QVERIFY(std::all_of(frame.fPixels.begin(), frame.fPixels.end(), [](uint8_t b) { return b == 0; }));
    }
};

QTEST_GUILESS_MAIN(TestVpxDecoder)
#include "tst_vpxdecoder.moc"
