/*
 * Turns bytes into Base64 or lower-case hex digest text, and Base64 back into bytes. Text digests
 * share one route that hashes UTF-16 code units, while the MD5 method takes raw bytes.
 */
#include "hashutils.h"

#include "commonutils.h"

#include <openssl/evp.h>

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

// The text "a" is hashed as the bytes 61 00, so the digest differs from one over its UTF-8 form.
QString THashUtils::hashAsUtf16(const QString& text, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(TCommonUtils::stringToUtf16ByteArray(text), algorithm).toHex());
}

QString THashUtils::sha512(const QString& text)
{
    return hashAsUtf16(text, QCryptographicHash::Sha512);
}

QString THashUtils::md5fromData(QByteArrayView data)
{
    // OpenSSL's digest in one call: file copies digest every block they
    // compare, and its MD5 is markedly faster than the one Qt carries.
    static EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The raw-data wrapper does not copy the local buffer; toHex makes the copy that outlives it.
    if (md5 && EVP_Digest(data.data(), size_t(data.size()), digest, &length, md5, nullptr) == 1)
        return QString::fromLatin1(QByteArray::fromRawData(reinterpret_cast<const char*>(digest), int(length)).toHex());
    // Reached when OpenSSL offers no MD5 or the digest call fails; the text has the same form.
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}
