#pragma once

// Wire pieces of the channel set-up and the Internet-ID relay as the Host and
// the ID server write and read them: big-endian int32 fields, UTF-16LE text,
// and the message record in its XML form. Written out by hand here, apart
// from the viewer's own record and stream classes.

#include "peerio.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace xvmpeer {

bool readInt32BE(ByteStream& stream, qint32& value, int timeoutMs);
bool writeInt32BE(ByteStream& stream, qint32 value, int timeoutMs);

// UTF-16 code units, little-endian, no byte-order mark.
QByteArray utf16le(const QString& text);
// An odd last byte is dropped.
QString fromUtf16le(const QByteArray& bytes);
// FF FE, then every item in UTF-16LE followed by CR LF.
QByteArray utf16List(const QStringList& items);

// The message record ("zarn_message") in its XML document form.
struct WireMessage
{
    qint32 code = 0;
    QString stringParam;
    QString stringParam2;
    QString stringParam3;
    qint64 intParam = 0;
    qint32 int32Param = 0;
    QByteArray data;
    // Bytes that came beside the document in the binary envelope; never
    // written by toXml.
    QByteArray attachment;

    QByteArray toXml() const;
    // False unless the bytes are a well-formed document whose root is
    // "zarn_message". Missing elements keep their defaults.
    static bool fromXml(const QByteArray& xml, WireMessage& out);
};

// Text with the characters XML gives a meaning escaped (for element text and
// attribute values in double quotes).
QString escapeXml(const QString& text);
// Appends <name>text</name> and a line end; the text is written as it is.
void appendXmlElement(QByteArray& doc, const char* name, QByteArrayView text);

// Text of the first element with this name anywhere in the document; empty
// when there is none or the document is not well-formed.
QString xmlElementText(const QByteArray& xml, const QString& name);

// Lower-case hex SHA-512 of the text's UTF-16LE bytes (the PIN hash of the
// relay hello).
QString pinHash(const QString& pin);

} // namespace xvmpeer
