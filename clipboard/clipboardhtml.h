#pragma once

#include <QByteArray>

// HTML on the clipboard of Windows programs (CF_HTML): a header of byte
// offsets, then the HTML document with the copied fragment between two
// comment markers. Both conversions work on UTF-8 bytes; every offset counts
// bytes from the first byte of the header.
class TClipboardHtml
{
public:
    // The CF_HTML text of an HTML document: the five-line header
    // ("Version:0.9", StartHTML, EndHTML, StartFragment, EndFragment, each
    // offset padded to 10 digits), the document with its fragment marked
    // (markers already there are kept; else the body's content is marked;
    // else the input is wrapped in a document of its own) and one NUL byte,
    // which EndHTML does not count.
    static QByteArray toCfHtml(const QByteArray& html);
    // The HTML inside a CF_HTML text; input that does not begin with
    // "Version:" comes back unchanged. The offsets of a received header are
    // used only where they lie within the text; otherwise the HTML is
    // looked for by its tags, then by the fragment markers, and at last
    // everything after the header is taken.
    static QByteArray fromCfHtml(const QByteArray& data);
};
