#include "framerecords.h"

#include "graphicutils.h"
#include "rendersink.h"
#include "screenlimits.h"

#include "core/universallog.h"

#include <QBuffer>
#include <QImage>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <list>
#include <vector>

using TP = TScreenProtocol;
using base::TSendRecord;

namespace {

QString rectText(const TRect& r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
}

// The next n bytes of the buffer without a copy, valid while the payload
// lives; the buffer moves past them. The caller has checked that n remain.
QByteArray takeBytes(QBuffer& buffer, qint64 n)
{
    const QByteArray bytes = QByteArray::fromRawData(buffer.data().constData() + buffer.pos(), qsizetype(n));
    buffer.seek(buffer.pos() + n);
    return bytes;
}

// The fixed part of a VP8 record in front of its changed rectangles: three
// unused int32, the key-frame flag, the quality, the frame and the screen
// rectangle, and the rectangle count.
constexpr qint64 kVpxFixedBytes = 5 * 4 + 2 * TRect::WireSize + 4;

} // namespace

TFrameRecordReader::TFrameRecordReader(IRenderSink& sink, bool useZstd)
    : fSink(sink), fUseZstd(useZstd), fStopped([] { return QThread::currentThread()->isInterruptionRequested(); })
{
}

qint32 TFrameRecordReader::readFrames(QByteArray& payload)
{
    return processFramesData(payload) ? qint32(TP::EndNone) : fEndState;
}

bool TFrameRecordReader::fail(qint32 endState)
{
    fEndState = endState;
    return false;
}

bool TFrameRecordReader::checkRect(const TRect& r, const char* what)
{
    if (TScreenLimits::isWithinCoordinateRange(r))
        return true;
    GlobalViewer::logLine(QStringLiteral("TRenderInputThread: %1 rectangle %2 is out of bounds")
                .arg(QLatin1String(what), rectText(r)),
            TLogLevel::Warning);
    return false;
}

bool TFrameRecordReader::checkScreenSize(qint64 width, qint64 height)
{
    if (TScreenLimits::isValidScreenSize(width, height))
        return true;
    GlobalViewer::logLine(
        QStringLiteral("TRenderInputThread: the Host screen size %1 x %2 is out of bounds").arg(width).arg(height),
        TLogLevel::Warning);
    return false;
}

bool TFrameRecordReader::reportScreenSize(qint64 width, qint64 height)
{
    if (width == fLastWidth && height == fLastHeight)
        return true;
    if (!checkScreenSize(width, height))
        return false;
    fLastWidth = width;
    fLastHeight = height;
    fSink.setHostScreenWidth(int(width));
    fSink.setHostScreenHeight(int(height));
    fSink.changeHostDesktopSettings();
    return true;
}

bool TFrameRecordReader::processFramesData(QByteArray& payload)
{
    if (payload.isEmpty())
        return true;
    QBuffer buffer(&payload);
    if (!buffer.open(QIODevice::ReadOnly))
        return true;
    while (!buffer.atEnd()) {
        // A header cut short reads as zeros where its bytes are missing.
        char raw[TSendRecord::Size];
        const qint64 got = buffer.read(raw, TSendRecord::Size);
        TSendRecord header = TSendRecord::fromBytes(raw, got);
        switch (header.kind) {
        case TSendRecord::KindBitmap:
        case TSendRecord::KindBitmap6:
        case TSendRecord::KindBitmap7:
        case TSendRecord::KindJpeg:
            if (!readImage(buffer, header))
                return false;
            break;
        case TSendRecord::KindCursor:
            if (!readCursor(buffer, header))
                return false;
            break;
        case TSendRecord::KindBlackout:
            fSink.blackoutScreen();
            break;
        case TSendRecord::KindMove:
            if (!readMove(header))
                return false;
            break;
        case TSendRecord::KindVp8:
            if (!processFrameVpx(buffer, header))
                return fail(TP::EndBadFrame);
            break;
        default:
            // Nothing follows the header of a kind this viewer does not know.
            break;
        }
    }
    return true;
}

bool TFrameRecordReader::readImage(QBuffer& buffer, TSendRecord& header)
{
    if (!checkRect(header.rect.toRect(), "an image"))
        return fail(TP::EndBadFrame);
    // The screen the record declares bounds what a bitmap may cost, so it is
    // checked before anything is decoded.
    if (!checkScreenSize(header.width, header.height))
        return fail(TP::EndBadFrame);
    // A shorter remainder gives fewer bytes, and a length beyond it is never
    // allocated.
    const qint64 length = std::min<qint64>(header.length, buffer.bytesAvailable());
    if (length <= 0)
        return fail(TP::EndBadFrame);
    const QByteArray payload = takeBytes(buffer, length);

    QImage image;
    if (header.kind == TSendRecord::KindJpeg) {
        if (!fJpegNoted) {
            fJpegNoted = true;
            GlobalViewer::logLine(
                QStringLiteral("TRenderInputThread: the Host sends JPEG frames (Hosts 7.2 and older do)"),
                TLogLevel::Information);
        }
        image = TGraphicUtils::decodeJpegRect(payload);
        // The sink still gets the null image.
        if (image.isNull() && !fJpegFailureNoted) {
            fJpegFailureNoted = true;
            GlobalViewer::logLine(QStringLiteral("TRenderInputThread: JPEG frame was not decoded"), TLogLevel::Warning);
        }
    } else {
        // The BMP covers the whole rectangle, also where it reaches past
        // the screen's edge, so the rectangle's picture bounds the
        // inflation. A rectangle that covers none of the screen can change
        // nothing, and one wider or higher than the screen would let a
        // record cost more than the screen's picture: neither is inflated
        // at all.
        const TRect r = header.rect.toRect();
        TRect onScreen = r;
        onScreen.intersectWith(TRect{0, 0, header.width, header.height});
        QLatin1String refusal;
        if (onScreen.isEmpty())
            refusal = QLatin1String("lies outside");
        else if (r.width() > header.width || r.height() > header.height)
            refusal = QLatin1String("is larger than");
        if (!refusal.isEmpty()) {
            GlobalViewer::logLine(
                QStringLiteral("TRenderInputThread: a bitmap rectangle %1 %2 the Host screen of %3 x %4")
                    .arg(rectText(r), refusal)
                    .arg(header.width)
                    .arg(header.height),
                TLogLevel::Warning);
            return fail(TP::EndBadFrame);
        }
        TDecompressionBounds bounds;
        bounds.maxOutput = TGraphicUtils::maxBitmapBytes(r.width(), r.height());
        bounds.stopped = fStopped;
        TDecompressionEnd end = TDecompressionEnd::Done;
        if (!TGraphicUtils::decodeBitmapRect(payload, fUseZstd, image, bounds, &end)) {
            if (end == TDecompressionEnd::TooLarge)
                GlobalViewer::logLine(
                    QStringLiteral("TRenderInputThread: a bitmap record of %1 x %2 pixels inflates beyond its rectangle")
                        .arg(r.width())
                        .arg(r.height()),
                    TLogLevel::Warning);
            return fail(TP::EndCompression);
        }
    }

    if (!reportScreenSize(header.width, header.height))
        return fail(TP::EndBadFrame);
    fSink.renderIt(image, header.rect.toQRect());
    return true;
}

bool TFrameRecordReader::readCursor(QBuffer& buffer, TSendRecord& header)
{
    const qint64 size = header.cursorSize;
    if (size < 0 || size > TScreenLimits::maxCursorSize()) {
        GlobalViewer::logLine(
            QStringLiteral("TRenderInputThread: a cursor of %1 pixels is out of bounds").arg(size), TLogLevel::Warning);
        return fail(TP::EndBadFrame);
    }
    const quint16 code = header.cursorCode();
    // The sink draws the cursor into the square of that size at the cursor's
    // position; a cursor without a shape has no square.
    if (size > 0 && code != TSendRecord::CursorNoShape) {
        const QPoint at = header.cursorPosition();
        const TRect square{at.x(), at.y(), int32_t(std::min<qint64>(qint64(at.x()) + size, INT32_MAX)),
                           int32_t(std::min<qint64>(qint64(at.y()) + size, INT32_MAX))};
        if (!checkRect(square, "a cursor"))
            return fail(TP::EndBadFrame);
    }

    // The sink reads the cursor image itself: the length it is shown never
    // reaches beyond the payload, and the next record is read from behind
    // this record's image whatever the sink did with the buffer.
    header.length = qint32(std::clamp<qint64>(header.length, 0, buffer.bytesAvailable()));
    const bool hasImage = size > 0 && code != TSendRecord::CursorPositionOnly && code != TSendRecord::CursorNoShape;
    const qint64 next = buffer.pos() + (hasImage ? header.length : 0);
    fSink.processCursorFrame(buffer, header);
    buffer.seek(next);
    return true;
}

bool TFrameRecordReader::readMove(TSendRecord& header)
{
    if (!checkRect(header.rect.toRect(), "a move"))
        return fail(TP::EndBadFrame);
    QPoint source = header.source();
    fSink.moveRect(header.rect.toQRect(), source);
    return true;
}

bool TFrameRecordReader::processFrameVpx(QBuffer& buffer, TSendRecord&)
{
    if (!fSink.vpxSupported())
        return false;

    // Every field is checked against what remains before it is read; a
    // negative count or length counts as too few bytes.
    if (buffer.bytesAvailable() < kVpxFixedBytes)
        return false;
    const QByteArray fixed = takeBytes(buffer, kVpxFixedBytes);
    const char* f = fixed.constData();
    const qint32 keyFrame = qFromLittleEndian<qint32>(f + 12);
    const quint32 quality = qFromLittleEndian<quint32>(f + 16);
    const TRect frameRect = TRect::fromWire(f + 20);
    const TRect screenRect = TRect::fromWire(f + 20 + TRect::WireSize);
    const qint32 count = qFromLittleEndian<qint32>(f + 20 + 2 * TRect::WireSize);
    if (count < 0 || qint64(count) * TRect::WireSize > buffer.bytesAvailable())
        return false;

    // Beyond the limit the rectangles become the one that holds them all:
    // the picture converted there is the same, at a bounded cost.
    const QByteArray wire = takeBytes(buffer, qint64(count) * TRect::WireSize);
    const bool merge = count > TScreenLimits::maxChangedRects();
    std::list<TRect> rects;
    TRect all{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (qint32 i = 0; i < count; ++i) {
        const TRect r = TRect::fromWire(wire.constData() + qsizetype(i) * TRect::WireSize);
        if (!merge) {
            rects.push_back(r);
            continue;
        }
        all.left = std::min(all.left, r.left);
        all.top = std::min(all.top, r.top);
        all.right = std::max(all.right, r.right);
        all.bottom = std::max(all.bottom, r.bottom);
    }
    if (merge) {
        rects.push_back(all);
        if (!fManyRectsNoted) {
            fManyRectsNoted = true;
            GlobalViewer::logLine(
                QStringLiteral("TRenderInputThread: a VP8 frame with %1 changed rectangles is converted as one")
                    .arg(count),
                TLogLevel::Information);
        }
    }

    if (buffer.bytesAvailable() < 4)
        return false;
    const qint32 length = qFromLittleEndian<qint32>(takeBytes(buffer, 4).constData());
    if (length < 0 || length > buffer.bytesAvailable())
        return false;
    const QByteArray bytes = takeBytes(buffer, length);
    std::vector<unsigned char> data(bytes.begin(), bytes.end());

    for (const auto& [rect, what] : {std::pair{frameRect, "the frame"}, std::pair{screenRect, "the screen"}}) {
        if (!TScreenLimits::isValidScreenSize(rect.width(), rect.height())) {
            GlobalViewer::logLine(QStringLiteral("TRenderInputThread: %1 rectangle %2 of a VP8 frame is out of bounds")
                        .arg(QLatin1String(what), rectText(rect)),
                    TLogLevel::Warning);
            return false;
        }
        if (!checkRect(rect, what))
            return false;
    }
    if (!reportScreenSize(screenRect.width(), screenRect.height()))
        return false;
    return fSink.processFrameVpx(data, frameRect, screenRect, std::move(rects), keyFrame != 0, quality);
}
