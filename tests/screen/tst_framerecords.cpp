// The frame records of the input thread on in-memory payloads: every record
// kind handed to a recording sink, the Host's screen size reported before
// the first record that brings it, the failures with their end states, and
// the bounds every size and offset of a record is held to. The payloads are
// built by the test Host's record writers.

#include "recordingsink.h"

#include "screen/framerecords.h"
#include "screen/screenlimits.h"

#include "host_screen.h"
#include "linelog.h"
#include "memorypeak.h"
#include "testdata.h"

#include "core/compression.h"
#include "screen/graphicutils.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <climits>
#include <memory>

using namespace xvmpeer;
using TP = TScreenProtocol;
namespace sr = xvmpeer::screenrecords;

namespace {

// Colours vary with the position: pixel (2, 3) is 0xff000e0f, from 2 * 7 = 14 in green and 3 * 5 =
// 15 in blue.
QByteArray bmp(int width, int height)
{
    return sr::bmp32(width, height, [](int x, int y) { return 0xff000000u | quint32(x * 7) << 8 | quint32(y * 5); });
}

// JPEG is lossy, which does no harm here: the tests look at the size of the decoded picture, not
// at its colours.
QByteArray jpegBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return out;
}

// A VP8 record's body after the header up to the rectangle count.
QByteArray vpxHead(const HostRect& frame, const HostRect& screen, qint32 count)
{
    // Five 32-bit fields, two rectangles of 16 bytes each and the count make 20 + 32 + 4 = 56
    // bytes after the header. The count is written as given, with no rectangles behind it, so a
    // caller can declare more than it sends.
    QByteArray body = xvmtest::le32(0) + xvmtest::le32(0) + xvmtest::le32(0) + xvmtest::le32(1) + xvmtest::le32(80);
    for (const HostRect& r : {frame, screen})
        body += xvmtest::le32(r.left) + xvmtest::le32(r.top) + xvmtest::le32(r.right) + xvmtest::le32(r.bottom);
    return sr::header(sr::kVp8, 0, frame, 0, 0) + body + xvmtest::le32(count);
}

QByteArray zlibZeros(qint64 size)
{
    // Zeros pack extremely well, which gives a small record that inflates to a size chosen to the
    // byte.
    QByteArray packed;
    TMyZLibCompressor::gzipCompress(QByteArray(qsizetype(size), '\0'), packed, 9);
    return packed;
}

// A bitmap record whose payload is already compressed.
QByteArray packedBitmap(const HostRect& rect, const QByteArray& packed, quint16 screenWidth = 640,
                        quint16 screenHeight = 480)
{
    // The header's length is that of the packed bytes and is always true; what they inflate to
    // need not fit the rectangle.
    return sr::header(sr::kBitmap, qint32(packed.size()), rect, screenWidth, screenHeight) + packed;
}

const HostRect kSmall{0, 0, 64, 48};
// Nine bytes that are no VP8 stream. They suffice because the recording sink notes their number
// and decodes nothing.
const QByteArray kVpxData("vp8 bytes");

// Reads the cursor image as told, then a set number of bytes more or less
// than it, as a careless sink might; notes the length it was shown.
class CarelessSink : public RecordingSink
{
public:
    explicit CarelessSink(qint64 extra) : fExtra(extra) {}
    void processCursorFrame(QBuffer& buffer, base::TSendRecord& header) override
    {
        note(QStringLiteral("cursor length %1").arg(header.length));
        // Bounded at zero, since a large negative extra means "read nothing" and must not become a
        // negative read length.
        buffer.read(std::max<qint64>(0, header.length + fExtra));
    }

private:
    qint64 fExtra;
};

} // namespace

// Each test gets a new sink from init(), while the reader is made by the first read(). A test can
// therefore prepare the sink beforehand, and several reads in one test go through the same reader,
// which carries the reported screen size and the lines already logged from one payload to the
// next.
class TstFrameRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordKinds_data();
    void recordKinds();
    void failures_data();
    void failures();
    void screenSizeAcrossPackets();
    void jpegLinesOnce();
    void cursorFramingWhateverTheSinkReads_data();
    void cursorFramingWhateverTheSinkReads();
    void manyChangedRects();
    void inflationBoundedByTheRectangle_data();
    void inflationBoundedByTheRectangle();
    void stopEndsAnInflation();

private:
    // Reads the payload into the sink and returns the end state.
    qint32 read(const QByteArray& payload, bool zstd = true);

    xvmtest::LineLog fLog;
    TUniversalLog* fPreviousLog = nullptr;
    std::unique_ptr<RecordingSink> fSink;
    // Works on *fSink, so it is declared after it and destroyed before it.
    std::unique_ptr<TFrameRecordReader> fReader;
};

void TstFrameRecords::init()
{
    // The log is a global pointer; the previous one is kept so that cleanup() can put it back.
    fPreviousLog = GlobalViewer::Log;
    GlobalViewer::Log = &fLog;
    fLog.clear();
    fSink = std::make_unique<RecordingSink>();
    fSink->setVpxSupported(true);
    // Removes the "vpx on" line of the call above, so that expected call lists begin with the
    // first record.
    fSink->clearCalls();
}

void TstFrameRecords::cleanup()
{
    // Dropped while its sink still exists; init() replaces the sink before the next test.
    fReader.reset();
    GlobalViewer::Log = fPreviousLog;
    // The limits are shared by the whole process, and manyChangedRects() lowers one of them.
    TScreenLimits::reset();
}

qint32 TstFrameRecords::read(const QByteArray& payload, bool zstd)
{
    // The zstd flag counts only when the reader is made. Later reads in the same test keep the
    // first choice unless the test resets fReader.
    if (!fReader)
        fReader = std::make_unique<TFrameRecordReader>(*fSink, zstd);
    // readFrames() takes a reference it may change, so it is given a copy.
    QByteArray bytes = payload;
    return fReader->readFrames(bytes);
}

// Each row holds a payload of one or more records and the complete list of calls it must cause, in
// order. Where a blackout record is appended, its call proves that the reader found the exact end
// of the record before it.
void TstFrameRecords::recordKinds_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("zstd");
    QTest::addColumn<QStringList>("calls");

    // What precedes the first record of a 640 x 480 screen, as a new reader has not reported any
    // size yet.
    const QStringList size640{"width 640", "height 480", "desktop"};
    QTest::newRow("zstd bitmap") << sr::bitmap({10, 20, 26, 28}, 640, 480, bmp(16, 8), true) << true
                                 << size640 + QStringList{"render 16x8 at 10,20 16x8"};
    // Two records back to back on a reader without zstd. Both declare the same screen, so its size
    // is reported once.
    QTest::newRow("zlib bitmaps of kinds 6 and 7")
        << sr::bitmap({0, 0, 4, 4}, 640, 480, bmp(4, 4), false, 6) +
               sr::bitmap({4, 0, 8, 2}, 640, 480, bmp(4, 2), false, 7)
        << false << size640 + QStringList{"render 4x4 at 0,0 4x4", "render 4x2 at 4,0 4x2"};
    // The payload decompresses but holds no picture. That does not end the reading: the sink still
    // gets the target rectangle, with an image of 0x0.
    QTest::newRow("a BMP that does not decode is painted as a null image")
        << sr::bitmap({0, 0, 4, 4}, 640, 480, "BM not a bitmap", true) << true
        << size640 + QStringList{"render 0x0 at 0,0 4x4"};
    QTest::newRow("JPEG") << sr::jpeg({8, 8, 48, 38}, 640, 480, jpegBytes(40, 30)) << true
                          << size640 + QStringList{"render 40x30 at 8,8 40x30"};
    QTest::newRow("JPEG that does not decode") << sr::jpeg({8, 8, 48, 38}, 640, 480, "no picture") << true
                                               << size640 + QStringList{"render 0x0 at 8,8 40x30"};
    // The first record brings 640 x 480 and the second 800 x 600, so the size lines appear twice,
    // each time ahead of the tile. The third repeats 800 x 600 and adds only its own line.
    QTest::newRow("a new screen size is reported before the record that brings it")
        << sr::bitmap({0, 0, 4, 4}, 640, 480, bmp(4, 4), true) + sr::bitmap({0, 0, 4, 4}, 800, 600, bmp(4, 4), true) +
               sr::bitmap({4, 4, 8, 8}, 800, 600, bmp(4, 4), true)
        << true
        << size640 + QStringList{"render 4x4 at 0,0 4x4", "width 800", "height 600", "desktop",
                                 "render 4x4 at 0,0 4x4", "render 4x4 at 4,4 4x4"};
    QTest::newRow("cursor shape") << sr::cursor(1, 3, 4, 100, 200, 32, bmp(32, 32)) + sr::blackout() << true
                                  << QStringList{"cursor 1 size 32 at 100,200 hot 3,4 image 32x32", "blackout"};
    // The third cursor declares 40 bytes but has size 0, and no image follows it. The blackout is
    // still found, so the declared length is not skipped for a cursor without an image.
    QTest::newRow("cursor without image: position, no shape, size 0")
        << sr::cursor(777, 1, 2, 50, 60, 32) + sr::cursor(888, 0, 0, 0, 0, 32) +
               sr::header(sr::kCursor, 40, {0, 0, 5, 5}, 5, 0, 0) + sr::blackout()
        << true
        << QStringList{"cursor 777 size 32 at 50,60 hot 1,2", "cursor 888 size 32 at 0,0 hot 0,0",
                       "cursor 5 size 0 at 5,5 hot 0,0", "blackout"};
    // Four bytes that cannot be decoded still count as the image; reading goes on right behind
    // them.
    QTest::newRow("cursor shape that is no 32-bit BMP")
        << sr::cursor(2, 0, 0, 0, 0, 16, "BM..") + sr::blackout() << true
        << QStringList{"cursor 2 size 16 at 0,0 hot 0,0 image 0x0", "blackout"};
    QTest::newRow("move and blackout") << sr::move({10, 10, 20, 20}, 3, 4) + sr::blackout() << true
                                       << QStringList{"move 10,10 10x10 from 3,4", "blackout"};
    // The reported size comes from the screen rectangle in the body: 64 - 0 wide and 48 - 0 high.
    // The rectangles reach the sink in the order sent, even where one lies inside another.
    QTest::newRow("VP8") << sr::vp8(true, 80, kSmall, kSmall, {{0, 0, 64, 48}, {2, 2, 4, 4}}, kVpxData) << true
                         << QStringList{"width 64", "height 48", "desktop",
                                        "vp8 9 bytes key q80 frame 0,0,64,48 screen 0,0,64,48 dirty 0,0,64,48 2,2,4,4"};
    // The frame is 64 x 48 but the screen in it is 60 x 40, and it is the screen that is reported.
    // Without rectangles the expected line ends in a blank.
    QTest::newRow("VP8 delta frame without rectangles, screen inside the frame")
        << sr::vp8(false, 50, kSmall, {0, 0, 60, 40}, {}, kVpxData) << true
        << QStringList{"width 60", "height 40", "desktop", "vp8 9 bytes q50 frame 0,0,64,48 screen 0,0,60,40 dirty "};
    // The declared length of 500 is ignored and the next record is read directly behind the
    // header. The size of 7 x 8 in that header is not reported either.
    QTest::newRow("unknown kind: its header alone") << sr::header(99, 500, {1, 2, 3, 4}, 7, 8) + sr::blackout() << true
                                                    << QStringList{"blackout"};
}

void TstFrameRecords::recordKinds()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, zstd);
    QFETCH(QStringList, calls);
    QCOMPARE(read(payload, zstd), qint32(TP::EndNone));
    // Compares the whole list, so an extra or repeated call fails as surely as a missing one.
    QCOMPARE(fSink->calls(), calls);
}

// Each row names the end state, the calls that got through before the failure, and part of the
// single log line, if there is one. Two row names are also read by failures() to set up the sink,
// so renaming those rows changes what they test.
void TstFrameRecords::failures_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("zstd");
    QTest::addColumn<int>("endState");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("logLine"); // a part of it; empty: no line

    // Also the source of the cut records below. With 36 bytes of header, 56 of fixed fields and 16
    // for the rectangle, the first three cuts fall at 55, 100 and 110 bytes; the last leaves out
    // only the final byte.
    const QByteArray vp8 = sr::vp8(true, 80, kSmall, kSmall, {{0, 0, 64, 48}}, kVpxData);
    const int bad = TP::EndBadFrame;
    const QStringList none;

    QTest::newRow("image without payload") << sr::header(sr::kBitmap, 0, {0, 0, 4, 4}, 640, 480) << true << bad << none
                                           << QString();
    // Ten bytes do follow, so it is the sign of the length that is refused and not a lack of data.
    QTest::newRow("image with a negative length")
        << sr::header(sr::kJpeg, -5, {0, 0, 4, 4}, 640, 480) + QByteArray(10, 'x') << true << bad << none << QString();
    // 20 bytes are fewer than the 36 of a header, so not even the record's kind may be acted on.
    QTest::newRow("header cut short") << sr::bitmap({0, 0, 4, 4}, 640, 480, bmp(4, 4), true).left(20) << true << bad
                                      << none << QString();
    // The blackout ahead of it is still delivered: records take effect one by one, and a later
    // failure does not take them back. The end state is that of compression, not of a bad frame.
    QTest::newRow("bitmap does not decompress")
        << sr::blackout() + sr::header(sr::kBitmap, 10, {0, 0, 4, 4}, 640, 480) + QByteArray(10, 'x') << true
        << int(TP::EndCompression) << QStringList{"blackout"} << QString();
    // A reader made for zstd does not fall back to zlib, although the record itself is sound.
    QTest::newRow("zlib bitmap where zstd is in use") << sr::bitmap({0, 0, 4, 4}, 640, 480, bmp(4, 4), false) << true
                                                      << int(TP::EndCompression) << none << QString();
    QTest::newRow("VP8 while VP8 is not in use") << vp8 << false << bad << none << QString();
    // The frame is well formed, so the screen size and the frame itself do reach the sink. It is
    // the sink's answer of false that becomes a bad frame.
    QTest::newRow("VP8 refused by the sink") << vp8 << true << bad
                                             << QStringList{"width 64", "height 48", "desktop",
                                                            "vp8 9 bytes key q80 frame 0,0,64,48 screen 0,0,64,48 "
                                                            "dirty 0,0,64,48"}
                                             << QString();
    // Cut inside the fixed fields, the rectangles, the data length, the data.
    for (int cut : {36 + 19, 36 + 56 + 8, 36 + 56 + 16 + 2, int(vp8.size()) - 1})
        QTest::newRow(qPrintable(QStringLiteral("VP8 cut after %1 bytes").arg(cut)))
            << vp8.left(cut) << true << bad << none << QString();
    QTest::newRow("VP8 negative count") << vpxHead(kSmall, kSmall, -1) + xvmtest::le32(0) << true << bad << none
                                        << QString();
    // INT_MAX rectangles of 16 bytes come to almost 32 GiB, and in 32 bits that product would wrap
    // to -16. The count has to be held against the 64 bytes that are there without such a wrap.
    QTest::newRow("VP8 count beyond 2 GiB of rectangles")
        << vpxHead(kSmall, kSmall, INT_MAX) + QByteArray(64, '\0') << true << bad << none << QString();
    // The count of 0 is valid, so reading gets as far as the data length and must refuse it there.
    QTest::newRow("VP8 negative data length") << vpxHead(kSmall, kSmall, 0) + xvmtest::le32(-1) + "abc" << true << bad
                                              << none << QString();

    // Bounds: nothing beyond them reaches the sink.
    QTest::newRow("image screen size beyond the bounds") << sr::bitmap({0, 0, 4, 4}, 20000, 480, bmp(4, 4), true)
                                                         << true << bad << none
                                                         << "the Host screen size 20000 x 480 is out of bounds";
    // The width, 4 - INT_MIN, does not fit an int, so the coordinates have to be checked before
    // anything is computed from them.
    QTest::newRow("image rectangle beyond the coordinate range")
        << sr::bitmap({INT_MIN, 0, 4, 4}, 640, 480, bmp(4, 4), true) << true << bad << none
        << "an image rectangle (-2147483648, 0, 4, 4) is out of bounds";
    // A bitmap that covers none of the screen it declares is not inflated.
    const QString outside = QStringLiteral("lies outside the Host screen of ");
    // The columns of the screen are 0 to 639, so a left edge of 640 is the first one outside. No
    // size lines are expected either: a refused record does not report its screen.
    QTest::newRow("bitmap right of the screen")
        << sr::blackout() + sr::bitmap({640, 0, 644, 4}, 640, 480, bmp(4, 4), true) << true << bad
        << QStringList{"blackout"} << outside + "640 x 480";
    // Right and bottom edges are exclusive. A rectangle that ends at (0, 0) touches the screen's
    // corner but covers no pixel of it.
    QTest::newRow("bitmap above and left of the screen") << sr::bitmap({-8, -8, 0, 0}, 640, 480, bmp(8, 8), true)
                                                         << true << bad << none << outside + "640 x 480";
    QTest::newRow("bitmap with an inverted rectangle") << sr::bitmap({8, 8, 4, 4}, 640, 480, bmp(4, 4), true) << true
                                                       << bad << none << "a bitmap rectangle (8, 8, 4, 4) " + outside;
    QTest::newRow("bitmap on a screen of 0 x 0") << sr::bitmap({0, 0, 4, 4}, 0, 0, bmp(4, 4), true) << true << bad
                                                 << none << outside + "0 x 0";
    // Nor is one wider or higher than that screen: a BMP of its size could
    // cost more than the screen's picture.
    QTest::newRow("bitmap wider than the screen") << sr::bitmap({0, 0, 641, 4}, 640, 480, bmp(4, 4), true) << true
                                                  << bad << none
                                                  << "a bitmap rectangle (0, 0, 641, 4) is larger than the Host "
                                                     "screen of 640 x 480";
    // Its width of 20 is fine, but from -1 to 480 it is 481 rows high, one more than the screen.
    // That part of it lies on the screen does not help.
    QTest::newRow("bitmap higher than the screen, over its corner")
        << sr::bitmap({630, -1, 650, 480}, 640, 480, bmp(4, 4), true) << true << bad << none
        << "a bitmap rectangle (630, -1, 650, 480) is larger than the Host screen of 640 x 480";
    QTest::newRow("move rectangle beyond the coordinate range") << sr::move({0, 0, 40000, 4}, 0, 0) << true << bad
                                                                << none << "a move rectangle";
    // The bound applies to the size the header declares; the image sent along is only 4 x 4.
    QTest::newRow("cursor beyond the largest cursor")
        << sr::cursor(1, 0, 0, 0, 0, 513, bmp(4, 4)) << true << bad << none << "a cursor of 513 pixels";
    // The size is checked even for a cursor record that carries only a position.
    QTest::newRow("negative cursor size") << sr::cursor(777, 0, 0, 0, 0, -1) << true << bad << none
                                          << "a cursor of -1 pixels";
    // The left edge still fits an int, but adding the size of 32 goes past INT_MAX. The rectangle
    // must be judged without that overflow.
    QTest::newRow("cursor beyond the coordinate range") << sr::cursor(777, 0, 0, INT_MAX - 10, 0, 32) << true << bad
                                                        << none << "a cursor rectangle";
    QTest::newRow("VP8 screen larger than the bounds")
        << sr::vp8(true, 80, {0, 0, 20000, 8}, {0, 0, 20000, 8}, {}, kVpxData) << true << bad << none
        << "the frame rectangle (0, 0, 20000, 8) of a VP8 frame is out of bounds";
    QTest::newRow("VP8 inverted screen rectangle") << sr::vp8(true, 80, kSmall, {64, 48, 0, 0}, {}, kVpxData) << true
                                                   << bad << none << "the screen rectangle (64, 48, 0, 0)";
    // The size of 1000 x 8 is harmless here; the position alone is out of range.
    QTest::newRow("VP8 frame beyond the coordinate range")
        << sr::vp8(true, 80, {-20000, 0, -19000, 8}, kSmall, {}, kVpxData) << true << bad << none
        << "the frame rectangle (-20000, 0, -19000, 8) is out of bounds";
}

void TstFrameRecords::failures()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, zstd);
    QFETCH(int, endState);
    QFETCH(QStringList, calls);
    QFETCH(QString, logLine);

    // The conditions of two rows are chosen by their names, which must match the strings in
    // failures_data() exactly.
    const bool vpx = QByteArray(QTest::currentDataTag()) != "VP8 while VP8 is not in use";
    fSink->setVpxSupported(vpx);
    fSink->setVpxAnswer(QByteArray(QTest::currentDataTag()) != "VP8 refused by the sink");
    // The setter above has noted a line, which would otherwise stand at the head of every list
    // compared here.
    fSink->clearCalls();
    QCOMPARE(read(payload, zstd), endState);
    QCOMPARE(fSink->calls(), calls);
    if (logLine.isEmpty()) {
        QCOMPARE(fLog.lines(), QStringList());
    } else {
        // One refusal gives exactly one line. Only a part of it is compared, besides the prefix,
        // so the rows need not repeat the full wording.
        QCOMPARE(fLog.lines().size(), 1);
        const QString line = fLog.lines().first();
        QVERIFY2(line.startsWith(QStringLiteral("1 TRenderInputThread: ")) && line.contains(logLine), qPrintable(line));
    }
}

void TstFrameRecords::screenSizeAcrossPackets()
{
    // The reader of one input thread remembers what it reported, whatever
    // record kind brought the size.
    QCOMPARE(read(sr::bitmap({0, 0, 4, 4}, 64, 48, bmp(4, 4), true)), qint32(0));
    // A VP8 frame and a JPEG with the same 64 x 48 screen follow the bitmap in a second payload,
    // and none of them may report the size again.
    QCOMPARE(read(sr::vp8(false, 80, kSmall, kSmall, {}, kVpxData) + sr::jpeg({0, 0, 4, 4}, 64, 48, jpegBytes(4, 4))),
             qint32(0));
    QCOMPARE(fSink->count(QStringLiteral("width")), 1);
    // Only the width changes, from 64 to 32, yet width, height and desktop are all reported again.
    QCOMPARE(read(sr::vp8(false, 80, kSmall, {0, 0, 32, 48}, {}, kVpxData)), qint32(0));
    QCOMPARE(fSink->count(QStringLiteral("width")), 2);
    // The last four lines are the three size lines and the frame itself; taking three from there
    // leaves the frame out.
    QCOMPARE(fSink->calls().mid(fSink->calls().size() - 4, 3),
             (QStringList{"width 32", "height 48", "desktop"}));
    // 0 x 0 is what a fresh reader starts from: such records report nothing.
    // (A bitmap on such a screen could change nothing and is refused.)
    fReader.reset();
    fSink->clearCalls();
    QCOMPARE(read(sr::jpeg({0, 0, 4, 4}, 0, 0, jpegBytes(4, 4))), qint32(0));
    QCOMPARE(fSink->calls(), QStringList{"render 4x4 at 0,0 4x4"});
}

void TstFrameRecords::jpegLinesOnce()
{
    // Three broken pictures in two payloads give one log line, and the notice about JPEG frames
    // comes once as well. Each picture still reaches the sink: one good and three null images make
    // the four render calls counted at the end.
    const QByteArray broken = sr::jpeg({0, 0, 4, 4}, 64, 48, "no picture");
    QCOMPARE(read(sr::jpeg({0, 0, 4, 4}, 64, 48, jpegBytes(4, 4)) + broken + broken), qint32(0));
    QCOMPARE(read(broken), qint32(0));
    QCOMPARE(fLog.lines(),
             (QStringList{"0 TRenderInputThread: the Host sends JPEG frames (Hosts 7.2 and older do)",
                          "1 TRenderInputThread: JPEG frame was not decoded"}));
    QCOMPARE(fSink->count(QStringLiteral("render")), 4);
}

// Whatever the sink takes from the buffer, the next record must start where the header's length
// says. The blackout behind each cursor shows whether it did.
void TstFrameRecords::cursorFramingWhateverTheSinkReads_data()
{
    QTest::addColumn<qint64>("extra");
    QTest::addColumn<qint32>("declared"); // -1: the image's own length
    QTest::addColumn<QStringList>("calls");

    const QByteArray image = bmp(8, 8);
    const QString length = QStringLiteral("cursor length %1").arg(image.size());
    QTest::newRow("the sink reads the image") << qint64(0) << -1 << QStringList{length, "blackout"};
    // The extra far outweighs the image's length, so the sink's sum is negative and it reads zero
    // bytes.
    QTest::newRow("the sink reads nothing") << qint64(-100000) << -1 << QStringList{length, "blackout"};
    // Twenty bytes more than the image would reach into the header of the blackout, which must
    // nevertheless be read whole.
    QTest::newRow("the sink reads too much") << qint64(20) << -1 << QStringList{length, "blackout"};
    // The length the sink is shown never reaches beyond the payload.
    QTest::newRow("a length of 2 GiB") << qint64(0) << INT_MAX
                                       << QStringList{QStringLiteral("cursor length %1").arg(image.size() + 36)};
    // No image is sent in this case. The sink is shown a length of 0 instead of -7, and the
    // blackout directly behind the header is found.
    QTest::newRow("a negative length") << qint64(0) << -7 << QStringList{"cursor length 0", "blackout"};
}

void TstFrameRecords::cursorFramingWhateverTheSinkReads()
{
    QFETCH(qint64, extra);
    QFETCH(qint32, declared);
    QFETCH(QStringList, calls);

    const QByteArray image = bmp(8, 8);
    QByteArray record = sr::cursor(1, 0, 0, 10, 10, 8, image);
    // The header is written by hand here, because sr::cursor() is given the image and no separate
    // length. As -1 selects the ordinary record, it cannot serve as a declared length itself.
    if (declared != -1)
        record = sr::header(sr::kCursor, declared, {0, 0, 10, 10}, 1, 0, 8) + (declared < 0 ? QByteArray() : image);
    // Uses a sink and a reader of its own, since the fixture's sink reads exactly what it is told.
    CarelessSink sink(extra);
    TFrameRecordReader reader(sink, true);
    QByteArray payload = record + sr::blackout();
    QCOMPARE(reader.readFrames(payload), qint32(0));
    QCOMPARE(sink.calls(), calls);
}

void TstFrameRecords::manyChangedRects()
{
    // Lowered so that four rectangles are already too many; cleanup() restores the limit.
    TScreenLimits::setMaxChangedRects(3);
    // Their common bounds are left 0, top 1, right 31 and bottom 40. Each side comes from the
    // smallest or largest value in the list, and no single rectangle has them all.
    const QList<HostRect> four{{10, 10, 12, 12}, {0, 5, 2, 6}, {30, 1, 31, 40}, {5, 5, 6, 6}};
    QCOMPARE(read(sr::vp8(true, 80, kSmall, kSmall, four, kVpxData)), qint32(0));
    QCOMPARE(read(sr::vp8(false, 80, kSmall, kSmall, four, kVpxData)), qint32(0));
    // Exactly three rectangles are still allowed and must arrive one by one.
    QCOMPARE(read(sr::vp8(false, 80, kSmall, kSmall, four.mid(1), kVpxData)), qint32(0));
    const QStringList calls = fSink->calls();
    QVERIFY(calls[3].endsWith(QLatin1String(" dirty 0,1,31,40")));
    QVERIFY(calls[4].endsWith(QLatin1String(" dirty 0,1,31,40")));
    QVERIFY(calls[5].endsWith(QLatin1String(" dirty 0,5,2,6 30,1,31,40 5,5,6,6")));
    // Two frames were merged, but the notice is logged only once per reader.
    QCOMPARE(fLog.lines(),
             QStringList{"0 TRenderInputThread: a VP8 frame with 4 changed rectangles is converted as one"});
}

// Pairs very small records with rectangles of various sizes. The end state tells the two refusals
// apart: a compression failure when inflation was begun and cut off at the bound, a bad frame when
// the rectangle ruled the record out beforehand.
void TstFrameRecords::inflationBoundedByTheRectangle_data()
{
    QTest::addColumn<bool>("zstd");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("endState");
    QTest::addColumn<QString>("line"); // refused: the log line; accepted: what was painted

    const int refused = TP::EndCompression;
    const HostRect r16{0, 0, 16, 16};
    const QString beyond16 = QStringLiteral("1 TRenderInputThread: a bitmap record of 16 x 16 pixels inflates beyond "
                                            "its rectangle");
    const QString painted16 = QStringLiteral("render 0x0 at 0,0 16x16");
    // 16 x 16 pixels of 4 bytes are 1 KiB, against the 1 GiB these bytes would become.
    QTest::newRow("zstd: 32 KiB that inflate to 1 GiB in a 16 x 16 rectangle")
        << true << packedBitmap(r16, sr::zstdZeros(1024LL * 1024 * 1024)) << refused << beyond16;
    QTest::newRow("zlib: 16 MiB in a 16 x 16 rectangle")
        << false << packedBitmap(r16, zlibZeros(16 << 20)) << refused << beyond16;
    // The widest rectangle the 640 x 480 screen allows, over its corner: a
    // bomb costs at most that screen's picture.
    QTest::newRow("zstd: 32 KiB that inflate to 1 GiB in the widest rectangle the screen allows")
        << true << packedBitmap({600, 450, 1240, 930}, sr::zstdZeros(1024LL * 1024 * 1024)) << refused
        << QStringLiteral("1 TRenderInputThread: a bitmap record of 640 x 480 pixels inflates beyond its rectangle");
    // The widest rectangle the coordinate range allows is not inflated at all.
    const int side = TScreenLimits::maxScreenSide();
    // From -side to 2 * side the rectangle is three sides wide. Its coordinates pass the range
    // check, so it is the comparison with the screen that stops it.
    QTest::newRow("zstd: 32 KiB that inflate to 1 GiB in the widest rectangle of the coordinate range")
        << true << packedBitmap({-side, -side, 2 * side, 2 * side}, sr::zstdZeros(1024LL * 1024 * 1024))
        << int(TP::EndBadFrame)
        << QStringLiteral("1 TRenderInputThread: a bitmap rectangle (%1, %1, %2, %2) is larger than the Host screen "
                          "of 640 x 480")
               .arg(-side)
               .arg(2 * side);
    // A rectangle that reaches beyond the screen brings a BMP of its whole
    // size: 100 x 70 pixels here, of which 40 x 30 are on the screen.
    const HostRect across{600, 450, 700, 520};
    // Both decompressors have to keep the same bounds, so every row below exists once for each.
    for (bool zstd : {true, false}) {
        const char* name = zstd ? "zstd" : "zlib";
        const auto packed = [zstd](qint64 n) { return zstd ? sr::zstdZeros(n) : zlibZeros(n); };
        // Taken from the function that defines the bound, so the rows stay exactly at the edge if
        // the allowance for a BMP changes.
        const qint64 bound = TGraphicUtils::maxBitmapBytes(16, 16);
        QTest::addRow("%s: exactly what the rectangle may need", name)
            << zstd << packedBitmap(r16, packed(bound)) << 0 << painted16;
        // Together with the row above this pins the limit to the byte: the bound itself is
        // accepted and the bound plus one is refused.
        QTest::addRow("%s: one byte more", name) << zstd << packedBitmap(r16, packed(bound + 1)) << refused
                                                 << beyond16;
        // A real BMP of the full 100 x 70 pixels. Limiting inflation to the 40 x 30 visible ones
        // would refuse this legitimate record.
        QTest::addRow("%s: a bitmap over the screen's corner", name)
            << zstd << sr::bitmap(across, 640, 480, bmp(100, 70), zstd) << 0
            << QStringLiteral("render 100x70 at 600,450 100x70");
        const qint64 acrossBound = TGraphicUtils::maxBitmapBytes(100, 70);
        QTest::addRow("%s: exactly what a rectangle over the screen's corner may need", name)
            << zstd << packedBitmap(across, packed(acrossBound)) << 0
            << QStringLiteral("render 0x0 at 600,450 100x70");
        QTest::addRow("%s: one byte more than a rectangle over the screen's corner may need", name)
            << zstd << packedBitmap(across, packed(acrossBound + 1)) << refused
            << QStringLiteral("1 TRenderInputThread: a bitmap record of 100 x 70 pixels inflates beyond its "
                              "rectangle");
    }
}

// A bitmap record inflates only as far as the pixels of its rectangle can
// need, also where the rectangle reaches past the screen's edge: a small
// record that inflates far beyond them is refused as not decompressing,
// and one whose rectangle is larger than the screen is refused before it
// is inflated, without the general limit's worth of memory either way.
void TstFrameRecords::inflationBoundedByTheRectangle()
{
    QFETCH(bool, zstd);
    QFETCH(QByteArray, payload);
    QFETCH(int, endState);
    QFETCH(QString, line);

    // The peak is a high-water mark of the whole process. Unless it is reset, an earlier and
    // larger peak would hide what this record costs.
    const bool peakKnown = xvmtest::resetMemoryPeak();
    // Read after the reset and before the payload is handled, so the difference is the growth
    // caused by the read.
    const qint64 before = xvmtest::memoryPeakMiB();
    QElapsedTimer clock;
    clock.start();
    const qint32 end = read(payload, zstd);
    const qint64 took = clock.elapsed();
    const qint64 grown = xvmtest::memoryPeakMiB() - before;
    qInfo("%lld bytes of record, %lld ms, peak memory grew by %lld MiB%s", qint64(payload.size()), took, grown,
          peakKnown ? "" : " (the peak could not be reset)");

    QCOMPARE(end, qint32(endState));
    if (endState != TP::EndNone) {
        // A record cut off in mid-inflation must not paint the part that was already unpacked.
        QCOMPARE(fSink->count(QStringLiteral("render")), 0);
        QCOMPARE(fLog.lines(), QStringList{line});
    } else {
        // The whole picture goes to the sink, which draws it clipped (zeros
        // are no BMP: painted as a null image).
        QCOMPARE(fSink->count(QStringLiteral("render")), 1);
        // Here the column holds a complete render line, which count() matches as a prefix.
        QCOMPARE(fSink->count(line), 1);
        QCOMPARE(fLog.lines(), QStringList());
    }
    // The largest picture inflated here is 640 x 480 at 4 bytes, about 1.2 MiB, so 64 MiB leaves
    // ample room for other allocations while 1 GiB would stand out. Where the peak could not be
    // reset, the figure means nothing and is not judged.
    if (peakKnown)
        QVERIFY2(grown < 64, qPrintable(QStringLiteral("the peak memory grew by %1 MiB").arg(grown)));
}

// A stop reaches a long inflation of a legal record between its steps: the
// record is abandoned and nothing is painted. By default the stop is the
// interruption of the thread that reads.
void TstFrameRecords::stopEndsAnInflation()
{
    // 200 MiB in a rectangle that may hold 256 MiB, on a screen of its size.
    QByteArray payload = packedBitmap({0, 0, 8192, 8192}, sr::zstdZeros(200LL * 1024 * 1024), 8192, 8192);

    // Made here and not by read(), because the stop check has to be in place before the first byte
    // is inflated.
    fReader = std::make_unique<TFrameRecordReader>(*fSink, true);
    // Written by the reading thread and looked at here only after wait() has returned, so it needs
    // no lock.
    int asked = 0;
    QSemaphore reached;
    QSemaphore goOn;
    fReader->setStopCheck([&] {
        // The third question holds the reading thread in the middle of the inflation until the
        // interruption has been requested. The test therefore does not depend on how fast the
        // machine inflates.
        if (++asked == 3) {
            reached.release();
            goOn.acquire();
        }
        return QThread::currentThread()->isInterruptionRequested();
    });
    qint32 end = -1;
    std::unique_ptr<QThread> reader(QThread::create([&] { end = fReader->readFrames(payload); }));
    reader->start();
    // Once this succeeds the reader is parked in its stop check. The interruption is requested
    // before goOn is released, so the third question is certain to be answered with yes.
    QVERIFY(reached.tryAcquire(1, 60000));
    QElapsedTimer clock;
    clock.start();
    reader->requestInterruption();
    goOn.release();
    QVERIFY(reader->wait(60000));
    qInfo("the inflation ended %lld ms after the stop", clock.elapsed());
    // No further question follows the one answered with yes: the inflation ends at that step.
    QCOMPARE(asked, 3);
    // A stop gives the same end state as broken data, but unlike an inflation beyond the rectangle
    // it logs no line.
    QCOMPARE(end, qint32(TP::EndCompression));
    QCOMPARE(fSink->count(QStringLiteral("render")), 0);
    QVERIFY(fLog.lines().isEmpty());

    // The reader's own stop check: the reading thread's interruption.
    TFrameRecordReader plain(*fSink, true);
    // Cleared so that the result of the first run cannot pass for that of the second.
    end = -1;
    reader.reset(QThread::create([&] {
        // Requested from inside the running thread, because start() would discard an earlier
        // request. The reader then finds it at its first check.
        QThread::currentThread()->requestInterruption();
        end = plain.readFrames(payload);
    }));
    reader->start();
    QVERIFY(reader->wait(60000));
    QCOMPARE(end, qint32(TP::EndCompression));
    // The calls were not cleared in between, so this covers both runs.
    QCOMPARE(fSink->count(QStringLiteral("render")), 0);
}

// QImage works without a GUI application, so the tests run where there is no display.
QTEST_GUILESS_MAIN(TstFrameRecords)
#include "tst_framerecords.moc"
