#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>
#include <QString>

class THashUtils
{
public:
    // Standard Base64, padded, no line breaks.
    static QString DataToBase64(const QByteArray& data);
    // Characters outside the Base64 alphabet are skipped.
    static QByteArray Base64ToData(const QString& text);
    // Digest of the string's UTF-16LE bytes, lower-case hex.
    static QString hashAsUtf16(const QString& text, QCryptographicHash::Algorithm algorithm);
    static QString sha512(const QString& text);
    static QString md5fromData(QByteArrayView data);
};
