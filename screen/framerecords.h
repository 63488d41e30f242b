#pragma once

#include "framepayload.h"
#include "screenprotocol.h"

#include <QByteArray>

#include <functional>

class IRenderSink;
class QBuffer;

// Reads the records of the input thread's frame packets and hands them to
// the render sink, one after the other, without a queue: bitmap and JPEG
// rectangles as decoded images, VP8 frames with their rectangles, cursors,
// moves, blackouts, and the Host's screen size whenever a record brings a
// new one.
//
// Every size and offset a record brings is checked before the sink sees it,
// against TScreenLimits: the Host's screen size and a VP8 record's frame and
// screen rectangles (isValidScreenSize), the rectangles of image, move and
// VP8 records and a cursor's square (isWithinCoordinateRange), and the
// cursor size (1 .. maxCursorSize). A record beyond them is a bad frame: the
// session ends with end state 4 and a line in the event log. An image
// record's screen size is checked before its image is decoded. A bitmap
// record whose rectangle covers none of the Host screen it declares, or is
// wider or higher than that screen, is a bad frame before anything is
// inflated; any other is inflated only as far as its whole rectangle's
// picture can need (TGraphicUtils::maxBitmapBytes), so one that reaches past
// the screen's edge is handed on whole, for the sink to draw clipped, and
// none costs more than one screen's picture. One that would inflate further
// ends the session as a record that does not decompress (end state 3), with
// a line in the event log, and a stop (the stop check) ends an inflation in
// progress within moments. Cursor records carry their image uncompressed,
// bounded by the cursor size. More changed rectangles than maxChangedRects
// in one VP8 record are handed on as the one rectangle that holds them all.
// Lengths are never trusted: nothing is read or allocated beyond the
// payload, and after a cursor record the reader stands behind the record's
// payload whatever the sink read.
//
// Threads: one reader per input thread, used by that thread only; it keeps
// the last screen size it reported and which log lines it has written.
class TFrameRecordReader : public IFramePayloadReader
{
public:
    TFrameRecordReader(IRenderSink& sink, bool useZstd);

    qint32 readFrames(QByteArray& payload) override;

    // The records of one decrypted frame payload; false when the session
    // must end, endState() then says why. An empty payload is accepted.
    bool processFramesData(QByteArray& payload);
    // One VP8 record; the buffer stands right after the record's header.
    // False when the record is cut short, out of bounds or refused by the
    // sink (or VP8 is not in use).
    bool processFrameVpx(QBuffer& buffer, base::TSendRecord& header);

    qint32 endState() const { return fEndState; }

    // Asked during the inflation of a bitmap record: true abandons it (the
    // record fails as not decompressed). By default the interruption of the
    // thread that reads.
    void setStopCheck(std::function<bool()> stopped) { fStopped = std::move(stopped); }

private:
    bool fail(qint32 endState);
    // The record's rectangle is within the coordinate range; otherwise a
    // log line naming `what`.
    bool checkRect(const TRect& r, const char* what);
    bool readImage(QBuffer& buffer, base::TSendRecord& header);
    bool readCursor(QBuffer& buffer, base::TSendRecord& header);
    bool readMove(base::TSendRecord& header);
    // The Host screen size is within the bounds; otherwise a log line.
    bool checkScreenSize(qint64 width, qint64 height);
    // Tells the sink of a new Host screen size; false (with a log line) when
    // the size is out of bounds.
    bool reportScreenSize(qint64 width, qint64 height);

    IRenderSink& fSink;
    const bool fUseZstd;
    std::function<bool()> fStopped;
    qint32 fEndState = TScreenProtocol::EndNone;
    qint64 fLastWidth = 0;
    qint64 fLastHeight = 0;
    bool fJpegNoted = false;
    bool fJpegFailureNoted = false;
    bool fManyRectsNoted = false;
};
