#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QMimeData;
class TClipboardDataXml;
class TVersion;

// The one place where clipboard content meets the system clipboard (its
// ordinary clipboard mode, never the selection): reading it into a content
// record, putting a received record on it, the echo test, a record's text.
//
// Threads: getClipboardContent, setClipboardContent and sameTextAsClipboard
// may be called on any thread. Off the GUI thread they hand themselves to
// the GUI thread with a blocking queued call and wait for its result, so a
// caller on another thread must not hold anything the GUI thread may wait
// for (a mutex, the content record's own lock, a reply it is waiting on):
// that would deadlock. The GUI thread may run a nested event loop
// meanwhile; the call runs there. Each function holds the record's mutex
// only on the GUI thread, while it reads or changes the record.
class TClipboardManager
{
public:
    // Replaces the record's items with the clipboard's text ("text"), HTML
    // ("html"; as CF_HTML for a peer of a known version whose OS record
    // reports a framework other than this viewer's) and, only when neither
    // was there, its image as a BMP file ("bitmap"). `peerVersion` is the
    // receiving Host's record, or null. True when at least one item was
    // read; the record is emptied whatever the outcome.
    static bool getClipboardContent(TClipboardDataXml& data, TVersion* peerVersion);
    // The clipboard image of `mimeData` as an image file of the Qt image
    // format `format` ("BMP"). False, with a warning, when there is no image
    // or it cannot be encoded.
    static bool extractClipboardImage(const QMimeData* mimeData, QByteArray& bytes, const char* format);
    // Puts the record's "text", "html" (plain or CF_HTML) and "bitmap" items
    // on the clipboard as one new content, replacing what was there; other
    // format names are ignored. False, leaving the clipboard alone, for an
    // empty record or when there is no clipboard. `text`, when not null, is
    // the text of a record with one "text" item as textOf gave it: the
    // clipboard shares it instead of a second copy of a text that may be
    // large.
    static bool setClipboardContent(TClipboardDataXml& data, const QString& text = QString());
    // Whether the record holds only text items and its (last) text, not
    // empty, equals the clipboard's text exactly.
    static bool sameTextAsClipboard(TClipboardDataXml& data);
    // The text of the record's first "text" item; a null string when none.
    static QString textOf(TClipboardDataXml& data);
    // Empties the clipboard. GUI thread.
    static void clearClipboard();

    // A received "bitmap" item as an image: decoded as BMP within the image
    // reader's allocation limit (TClipboardLimits::imageAllocationLimitMiB), so
    // a header that claims a larger picture gives a null image and a
    // warning before any pixel memory is taken. Bytes that do not decode
    // give a null image and a warning too. Any thread.
    static QImage imageFromBitmap(const QByteArray& bytes);
};
