#include "hashutils.h"

#include "commonutils.h"

QString THashUtils::DataToBase64(const QByteArray& data)
{
    return QString::fromLatin1(data.toBase64());
}

QByteArray THashUtils::Base64ToData(const QString& text)
{
    if (text.isEmpty())
        return {};
    return QByteArray::fromBase64(text.toUtf8());
}

QString THashUtils::hashAsUtf16(const QString& text, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(TCommonUtils::stringToUtf16ByteArray(text), algorithm).toHex());
}

QString THashUtils::sha512(const QString& text)
{
    return hashAsUtf16(text, QCryptographicHash::Sha512);
}

QString THashUtils::md5fromData(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}
