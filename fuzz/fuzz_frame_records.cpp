// The frame records of the input thread: decrypted frame payloads as a Host
// could send them, one packet after the other into one reader, as the input
// thread reads them.
//
// Input: 1 byte of settings (bit 0: bitmaps are zstd frames, else zlib
// streams; bit 1: VP8 is in use; bit 2: the sink refuses VP8 records; bits
// 3-4: how much of a cursor image the sink reads: all of it, nothing, 3
// bytes more, all that is left), then packets until the input ends or the
// reader ends the session: 2 bytes little-endian length, then the payload
// (cut at the input's end).
// Checks: everything the sink is handed lies within the screen bounds, a
// cursor's sink is never shown more than the packet holds, and a move on a
// small picture stays inside it; ASan and UBSan watch every read and write.
#include "fuzzcheck.h"
#include "nullsink.h"

#include "screen/framerecords.h"
#include "screen/graphicutils.h"
#include "screen/screenlimits.h"

#include "core/compression.h"

#include <QBuffer>
#include <QPainter>
#include <QtEndian>

#include <cstddef>
#include <cstdint>

namespace {

bool withinRange(const QRect& r)
{
    return TScreenLimits::isWithinCoordinateRange(
        {r.left(), r.top(), int32_t(int64_t(r.right()) + 1), int32_t(int64_t(r.bottom()) + 1)});
}

bool validFrameRect(const TRect& r)
{
    return TScreenLimits::isValidScreenSize(r.width(), r.height()) && TScreenLimits::isWithinCoordinateRange(r);
}

// Checks what it is handed and paints on a small picture.
class CheckingSink : public NullSink
{
public:
    CheckingSink(bool vpx, bool acceptVpx, int cursorReads)
        : NullSink(vpx), fVpx(vpx), fAcceptVpx(acceptVpx), fCursorReads(cursorReads),
          fPicture(48, 32, QImage::Format_ARGB32_Premultiplied)
    {
        fPicture.fill(Qt::gray);
    }

    void setHostScreenWidth(int width) override { fWidth = width; }
    void setHostScreenHeight(int height) override { fHeight = height; }
    void changeHostDesktopSettings() override { check(TScreenLimits::isValidScreenSize(fWidth, fHeight)); }
    void renderIt(QImage& image, QRect rect) override
    {
        check(withinRange(rect));
        check(image.isNull() || TScreenLimits::isValidScreenSize(image.width(), image.height()));
        if (image.isNull())
            return;
        QPainter painter(&fPicture);
        painter.drawImage(rect.topLeft(), image);
    }
    bool processFrameVpx(std::vector<unsigned char>&, TRect frameRect, TRect screenRect, std::list<TRect> dirtyRects,
                         bool, unsigned int) override
    {
        check(fVpx);
        check(validFrameRect(frameRect) && validFrameRect(screenRect));
        check(dirtyRects.size() <= size_t(TScreenLimits::maxChangedRects()));
        return fAcceptVpx;
    }
    void moveRect(const QRect& rect, QPoint& source) override
    {
        check(withinRange(rect));
        const QRect changed = TGraphicUtils::moveArea(fPicture, rect, source);
        check(changed.isEmpty() || fPicture.rect().contains(changed));
    }
    void processCursorFrame(QBuffer& buffer, base::TSendRecord& header) override
    {
        check(header.cursorSize >= 0 && header.cursorSize <= TScreenLimits::maxCursorSize());
        check(header.length >= 0 && header.length <= buffer.bytesAvailable());
        const qint64 reads[] = {header.length, 0, header.length + 3, buffer.bytesAvailable()};
        const QImage cursor = TGraphicUtils::loadBmp32FromData(buffer.read(reads[fCursorReads]));
        check(cursor.isNull() || (cursor.width() <= TScreenLimits::maxCursorSize() &&
                                  cursor.height() <= TScreenLimits::maxCursorSize()));
    }
    void blackoutScreen() override { fPicture.fill(Qt::black); }

private:
    const bool fVpx;
    const bool fAcceptVpx;
    const int fCursorReads;
    QImage fPicture;
    int fWidth = 0;
    int fHeight = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Small screens and outputs: the bounds are what is checked, not the
    // machine's memory.
    static const bool limited = [] {
        TDecompressionLimit::setMaxOutputSize(4 * 1024 * 1024);
        TScreenLimits::setMaxScreen(1024, 1024 * 1024);
        TScreenLimits::setMaxCursorSize(64);
        TScreenLimits::setMaxChangedRects(16);
        return true;
    }();
    (void)limited;
    if (size < 1)
        return 0;
    const uint8_t settings = data[0];
    CheckingSink sink((settings & 2) != 0, (settings & 4) == 0, (settings >> 3) & 3);
    TFrameRecordReader reader(sink, (settings & 1) != 0);
    size_t at = 1;
    while (at + 2 <= size) {
        const size_t length = std::min<size_t>(qFromLittleEndian<quint16>(data + at), size - at - 2);
        at += 2;
        QByteArray payload(reinterpret_cast<const char*>(data + at), qsizetype(length));
        at += length;
        const qint32 endState = reader.readFrames(payload);
        check(endState == 0 || endState == 3 || endState == 4);
        if (endState != 0)
            break;
    }
    return 0;
}
