#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <vector>

// Generator of key handles. Handles are identifiers, not secrets; the random
// bytes inside encrypted blobs come from OpenSSL (see cryptorandom.h).
class TRandomGenerator
{
public:
    // Seeded once at start-up from the steady clock.
    static std::mt19937 rng;
    // Held for a single draw only, always after TMyEncryption's lock.
    static std::mutex rngMutex;
};

// AES-256-CBC on byte vectors with a process-wide key store. Callers refer to
// a key by its handle and never hold the key itself; handle 0 means "no key".
//
// Blob layout: 4-byte header (int32, little-endian, chosen by the caller and
// ignored when decrypting), 16-byte random IV, then the PKCS#7-padded
// ciphertext. An empty plaintext gives header and IV alone.
//
// Every cipher operation holds the store's lock, so only one runs at a time.
// Nothing here logs or throws; failures are reported by the result only.
class TMyEncryption
{
public:
    using Bytes = std::vector<uint8_t>;

    static constexpr int BlobHeaderSize = 4;
    static constexpr int IvSize = 16;
    static constexpr int KeySize = 32;
    static constexpr int BlockSize = 16;

    // Stores a copy of the key under a new, non-zero handle. Any length is
    // accepted; only 32-byte keys work with the cipher operations.
    static uint32_t addOpenSSLKey(const Bytes& key);
    // False, with `key` untouched, for an unknown handle.
    static bool getOpenSSLKey(uint32_t handle, Bytes& key);
    // True when there was an entry. The stored copy is wiped.
    static bool removeOpenSSLKey(uint32_t handle);

    // Registers the key of stored passwords; called once at start-up.
    static void initSimpleEncryption(Bytes key);
    // 0 until initSimpleEncryption has run.
    static uint32_t simpleEncKeyHandle();

    // Replaces `data` by its blob; on failure `data` is left as it was.
    static bool encryptData(int32_t header, uint32_t handle, Bytes& data);
    // Replaces a blob by its plaintext; on failure `data` is left as it was.
    static bool decryptData(uint32_t handle, Bytes& data);

    // Raw AES-256-CBC with PKCS#7 padding. `output` is emptied first in every
    // case. The key must be 32 bytes and the IV 16 bytes; an empty input gives
    // an empty output and true.
    static bool aesEncryptData(Bytes& key, Bytes& iv, Bytes& input, Bytes& output);
    static bool aesDecryptData(Bytes& key, Bytes& iv, Bytes& input, Bytes& output);

private:
    friend class TMyEncryptionQt;
    struct Detail;

    static std::map<uint32_t, Bytes> fOpenSSLKeys;
    static std::recursive_mutex fMutex;
    static uint32_t fSimpleEncKeyHandle;
    static bool fSimpleEncInited;
};

// TMyEncryption for Qt types; blobs always carry the header 70910.
class TMyEncryptionQt
{
public:
    static constexpr int32_t BlobHeader = 70910;

    // On success `data` becomes the blob; on failure it is unchanged.
    static bool encryptData(uint32_t handle, QByteArray& data);
    // On success `data` becomes the plaintext; on failure it is unchanged.
    static bool decryptData(uint32_t handle, QByteArray& data);
    // The blob of `data` into `blob`, whose memory is reused: a caller that
    // encrypts block after block does not allocate for each one. The blob
    // starts after the first `front` bytes of `blob`, which are left for the
    // caller to fill (a length prefix, say). `blob` is empty after a failure.
    static bool encryptData(uint32_t handle, QByteArrayView data, QByteArray& blob, qsizetype front = 0);
    // The plaintext of `blob` into `plain`, whose memory is reused likewise;
    // `plain` is empty after a failure.
    static bool decryptData(uint32_t handle, QByteArrayView blob, QByteArray& plain);
    // Encrypts the UTF-16LE code units of `text`. `out` is emptied first and
    // stays empty on failure.
    static bool encryptStrUtf16(uint32_t handle, const QString& text, QByteArray& out);
    // Decrypts a copy of `blob` and reads the plaintext as UTF-16LE (an odd
    // last byte is ignored). `out` is emptied first and stays empty on failure.
    static bool decryptStrUtf16(uint32_t handle, const QByteArray& blob, QString& out);
};
