// Arbitrary blobs to TMyEncryptionQt::decryptData under a fixed registered
// key. A refused blob must come back unchanged; an accepted one must survive
// a second round trip.
#include "fuzzcheck.h"
#include "core/encryption.h"

#include <cstdlib>

namespace {

// Test key of the fuzz target only: the bytes 0x00..0x1F. The seed blobs in
// fuzz/corpus/decrypt are encrypted with it.
uint32_t fuzzKeyHandle()
{
    static const uint32_t handle = [] {
        TMyEncryption::Bytes key(32);
        for (size_t i = 0; i < key.size(); ++i)
            key[i] = uint8_t(i);
        return TMyEncryption::addOpenSSLKey(key);
    }();
    return handle;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint32_t handle = fuzzKeyHandle();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));

    QByteArray plain = input;
    const bool ok = TMyEncryptionQt::decryptData(handle, plain);
    if (!ok) {
        check(plain == input);
    } else {
        // PKCS#7 removes 1..16 bytes of the ciphertext after the 20-byte head.
        check(size > 20 && (size - 20) % 16 == 0);
        check(plain.size() < qsizetype(size) - 20 && plain.size() >= qsizetype(size) - 36);
        QByteArray again = plain;
        check(TMyEncryptionQt::encryptData(handle, again));
        check(again.size() == qsizetype(size));
        check(TMyEncryptionQt::decryptData(handle, again) && again == plain);
    }

    TMyEncryption::Bytes vec(data, data + size);
    check(TMyEncryption::decryptData(handle, vec) == ok);

    QString text;
    check(TMyEncryptionQt::decryptStrUtf16(handle, input, text) == ok);
    check(ok || text.isEmpty());
    return 0;
}
