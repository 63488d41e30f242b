#pragma once

#include <QByteArrayView>

// A quick walk over the tags of an ASCII-compatible document without a
// document type declaration, ahead of the XML reader, which alone decides
// whether the document is well formed: comments, CDATA sections and
// processing instructions are passed over, quoted attribute values may hold
// '>'. It gives up (Unsure) where the bytes may mean something else to the
// reader: at a NUL byte (UTF-16 or UTF-32, where the bytes are no
// characters) and at a document type declaration (whose entities may expand
// to elements).
class TXmlTagScan
{
public:
    enum TKind {
        StartTag, // <name ...>, also when the document ends before its '>'
        EmptyTag, // <name .../>
        EndTag,   // </name>
        End,      // no tag after the last one
        Unsure
    };

    explicit TXmlTagScan(QByteArrayView bytes);

    TKind next();
    // Of the tag next() gave: the offset of its '<', the offset just past
    // its '>' and its name as written.
    qsizetype tagStart() const { return fTagStart; }
    qsizetype tagEnd() const { return fPos; }
    QByteArrayView name() const { return fBytes.sliced(fNameStart, fNameSize); }

private:
    // Offset just past the first `token` at or after `from`, or the end.
    qsizetype skipPast(qsizetype from, QByteArrayView token) const;

    QByteArrayView fBytes;
    qsizetype fPos = 0;
    qsizetype fTagStart = 0;
    qsizetype fNameStart = 0;
    qsizetype fNameSize = 0;
    bool fUnsure = false;
};
