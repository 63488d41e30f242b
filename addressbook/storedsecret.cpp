/*
 * Turns a secret into Base64 text of its encrypted bytes and back, using one built-in key for both
 * directions.
 */
#include "storedsecret.h"

#include "core/encryption.h"
#include "core/hashutils.h"

namespace TStoredSecret {

QString protect(const QString& plain)
{
    if (plain.isEmpty())
        return {};
    return protectAny(plain);
}

QString protectAny(const QString& plain)
{
    QByteArray blob;
    if (!TMyEncryptionQt::encryptStrUtf16(TMyEncryption::simpleEncKeyHandle(), plain, blob))
        return {};
    return THashUtils::DataToBase64(blob);
}

bool unprotect(const QString& stored, QString& plain)
{
    // Cleared before the checks, so an early return cannot leave the caller with text from an
    // earlier call.
    plain.clear();
    if (stored.isEmpty())
        return false;
    QByteArray blob = THashUtils::Base64ToData(stored);
    if (blob.isEmpty())
        return false;
    return TMyEncryptionQt::decryptStrUtf16(TMyEncryption::simpleEncKeyHandle(), blob, plain);
}

} // namespace TStoredSecret
