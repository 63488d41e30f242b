#include "encryption.h"

#include "commonutils.h"
#include "cryptorandom.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <memory>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

std::mt19937 TRandomGenerator::rng{
    static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
std::mutex TRandomGenerator::rngMutex;

std::map<uint32_t, TMyEncryption::Bytes> TMyEncryption::fOpenSSLKeys;
std::recursive_mutex TMyEncryption::fMutex;
uint32_t TMyEncryption::fSimpleEncKeyHandle = 0;
bool TMyEncryption::fSimpleEncInited = false;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// Input is fed to the cipher in steps of this size, straight from the
// caller's buffer into the result. Much smaller steps cost decryption a
// quarter of its speed: every step pays OpenSSL's call overhead and the
// separate handling of the block it keeps back for the padding check.
constexpr size_t kStepSize = 16384;

struct CipherCtxFree
{
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// AES-256-CBC, fetched once from the default provider and kept for the life
// of the process; any thread.
const EVP_CIPHER* aes256Cbc()
{
    static EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    return cipher;
}

// A copy of a key for one cipher run outside the key store's lock, wiped
// when it goes.
struct TKeyCopy
{
    std::array<uint8_t, TMyEncryption::KeySize> bytes{};
    ~TKeyCopy() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

int64_t runCipherSteps(bool encrypt, const uint8_t* key, const uint8_t* iv, const uint8_t* in, size_t size,
                       uint8_t* out)
{
    const EVP_CIPHER* cipher = aes256Cbc();
    if (!cipher)
        return -1;
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return -1;
    if (EVP_CipherInit_ex2(ctx.get(), cipher, key, iv, encrypt ? 1 : 0, nullptr) != 1)
        return -1;
    // Output never runs ahead of input, so each step has at least
    // step + block size bytes of room left.
    size_t written = 0;
    for (size_t pos = 0; pos < size; pos += kStepSize) {
        const int step = int(std::min(kStepSize, size - pos));
        int produced = 0;
        if (EVP_CipherUpdate(ctx.get(), out + written, &produced, in + pos, step) != 1)
            return -1;
        written += size_t(produced);
    }
    int produced = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out + written, &produced) != 1)
        return -1;
    return int64_t(written + size_t(produced));
}

// Runs AES-256-CBC with PKCS#7 padding over `size` bytes at `in` and writes
// the result to `out`, which must have room for size + block size bytes.
// Returns the number of bytes written, or -1. The caller has checked the key
// and IV lengths; any thread.
int64_t runCipher(bool encrypt, const uint8_t* key, const uint8_t* iv, const uint8_t* in, size_t size,
                  uint8_t* out)
{
    // A failure (most often a padding mismatch) must not leave its errors on
    // this thread's OpenSSL error queue, where a later TLS call would find them.
    ERR_set_mark();
    const int64_t produced = runCipherSteps(encrypt, key, iv, in, size, out);
    if (produced < 0)
        ERR_pop_to_mark();
    else
        ERR_clear_last_mark();
    return produced;
}

uint32_t drawHandle()
{
    std::lock_guard<std::mutex> guard(TRandomGenerator::rngMutex);
    // The engine's output is uniform over the whole 32-bit range.
    return static_cast<uint32_t>(TRandomGenerator::rng());
}

template <typename Buffer>
uint8_t* bytesOf(Buffer& buffer)
{
    return reinterpret_cast<uint8_t*>(buffer.data());
}

template <typename Buffer>
void wipe(Buffer& buffer)
{
    if (buffer.size() > 0)
        OPENSSL_cleanse(buffer.data(), size_t(buffer.size()));
}

} // namespace

// The work shared by the vector and the QByteArray forms. Both write into a
// fresh buffer sized once and hand it over only on success.
struct TMyEncryption::Detail
{
    // The 32-byte key of a handle, or null. Caller holds fMutex.
    static const Bytes* usableKey(uint32_t handle)
    {
        if (handle == 0)
            return nullptr;
        const auto it = fOpenSSLKeys.find(handle);
        if (it == fOpenSSLKeys.end() || it->second.size() != size_t(KeySize))
            return nullptr;
        return &it->second;
    }

    // Copies the 32-byte key of a handle; false when there is none.
    static bool copyKey(uint32_t handle, TKeyCopy& copy)
    {
        if (handle == 0)
            return false;
        Lock lock(fMutex);
        const Bytes* key = usableKey(handle);
        if (!key)
            return false;
        std::copy(key->begin(), key->end(), copy.bytes.begin());
        return true;
    }

    // The blob goes after the first `front` bytes of `blob`.
    template <typename Buffer>
    static bool encryptBlob(int32_t header, uint32_t handle, const uint8_t* in, size_t size, Buffer& blob,
                            size_t front = 0)
    {
        if (handle == 0)
            return false;
        if (size > size_t(INT64_MAX) - (front + BlobHeaderSize + IvSize + BlockSize))
            return false;
        // The key is copied under the lock and the cipher runs outside it,
        // so that channels, and the directions of one, encrypt side by side.
        TKeyCopy key;
        if (!copyKey(handle, key))
            return false;
        std::array<uint8_t, IvSize> iv;
        if (!TCryptoRandom::fill(iv.data(), iv.size()))
            return false;
        blob.resize(qsizetype(front + BlobHeaderSize + IvSize + size + BlockSize));
        uint8_t* out = bytesOf(blob) + front;
        qToLittleEndian<int32_t>(header, out);
        std::copy(iv.begin(), iv.end(), out + BlobHeaderSize);
        int64_t produced = 0;
        if (size > 0) {
            produced = runCipher(true, key.bytes.data(), iv.data(), in, size, out + BlobHeaderSize + IvSize);
            if (produced < 0)
                return false;
        }
        blob.resize(qsizetype(front + BlobHeaderSize + IvSize + produced));
        return true;
    }

    template <typename Buffer>
    static bool decryptBlob(uint32_t handle, const uint8_t* in, size_t size, Buffer& plain)
    {
        if (size <= size_t(BlobHeaderSize + IvSize))
            return false;
        TKeyCopy key;
        if (!copyKey(handle, key))
            return false;
        const size_t cipherSize = size - (BlobHeaderSize + IvSize);
        plain.resize(qsizetype(cipherSize + BlockSize));
        const int64_t produced = runCipher(false, key.bytes.data(), in + BlobHeaderSize, in + BlobHeaderSize + IvSize,
                                           cipherSize, bytesOf(plain));
        if (produced < 0) {
            wipe(plain);
            return false;
        }
        plain.resize(qsizetype(produced));
        return true;
    }

    static bool aesRaw(bool encrypt, const Bytes& key, const Bytes& iv, const Bytes& input, Bytes& output)
    {
        output.clear();
        if (key.size() != size_t(KeySize) || iv.size() != size_t(IvSize))
            return false;
        if (input.empty())
            return true;
        Lock lock(fMutex);
        output.resize(input.size() + BlockSize);
        const int64_t produced = runCipher(encrypt, key.data(), iv.data(), input.data(), input.size(), output.data());
        if (produced < 0) {
            wipe(output);
            output.clear();
            return false;
        }
        output.resize(size_t(produced));
        return true;
    }
};

uint32_t TMyEncryption::addOpenSSLKey(const Bytes& key)
{
    Lock lock(fMutex);
    uint32_t handle = 0;
    // 0 means "no key" everywhere, so it is never handed out.
    do {
        handle = drawHandle();
    } while (handle == 0 || fOpenSSLKeys.count(handle) != 0);
    fOpenSSLKeys.emplace(handle, key);
    return handle;
}

bool TMyEncryption::getOpenSSLKey(uint32_t handle, Bytes& key)
{
    Lock lock(fMutex);
    const auto it = fOpenSSLKeys.find(handle);
    if (it == fOpenSSLKeys.end())
        return false;
    key = it->second;
    return true;
}

bool TMyEncryption::removeOpenSSLKey(uint32_t handle)
{
    Lock lock(fMutex);
    const auto it = fOpenSSLKeys.find(handle);
    if (it == fOpenSSLKeys.end())
        return false;
    wipe(it->second);
    fOpenSSLKeys.erase(it);
    return true;
}

void TMyEncryption::initSimpleEncryption(Bytes key)
{
    Lock lock(fMutex);
    fSimpleEncKeyHandle = addOpenSSLKey(key);
    fSimpleEncInited = true;
    wipe(key);
}

uint32_t TMyEncryption::simpleEncKeyHandle()
{
    Lock lock(fMutex);
    return fSimpleEncKeyHandle;
}

bool TMyEncryption::encryptData(int32_t header, uint32_t handle, Bytes& data)
{
    Bytes blob;
    if (!Detail::encryptBlob(header, handle, data.data(), data.size(), blob))
        return false;
    data.swap(blob);
    return true;
}

bool TMyEncryption::decryptData(uint32_t handle, Bytes& data)
{
    Bytes plain;
    if (!Detail::decryptBlob(handle, data.data(), data.size(), plain))
        return false;
    data.swap(plain);
    return true;
}

bool TMyEncryption::aesEncryptData(Bytes& key, Bytes& iv, Bytes& input, Bytes& output)
{
    return Detail::aesRaw(true, key, iv, input, output);
}

bool TMyEncryption::aesDecryptData(Bytes& key, Bytes& iv, Bytes& input, Bytes& output)
{
    return Detail::aesRaw(false, key, iv, input, output);
}

bool TMyEncryptionQt::encryptData(uint32_t handle, QByteArray& data)
{
    QByteArray blob;
    if (!TMyEncryption::Detail::encryptBlob(BlobHeader, handle, reinterpret_cast<const uint8_t*>(data.constData()),
                                            size_t(data.size()), blob))
        return false;
    data = std::move(blob);
    return true;
}

bool TMyEncryptionQt::encryptData(uint32_t handle, QByteArrayView data, QByteArray& blob, qsizetype front)
{
    if (front < 0 || !TMyEncryption::Detail::encryptBlob(BlobHeader, handle,
                                                         reinterpret_cast<const uint8_t*>(data.data()),
                                                         size_t(data.size()), blob, size_t(front))) {
        blob.resize(0);
        return false;
    }
    return true;
}

bool TMyEncryptionQt::decryptData(uint32_t handle, QByteArrayView blob, QByteArray& plain)
{
    if (!TMyEncryption::Detail::decryptBlob(handle, reinterpret_cast<const uint8_t*>(blob.data()),
                                            size_t(blob.size()), plain)) {
        plain.resize(0);
        return false;
    }
    return true;
}

bool TMyEncryptionQt::decryptData(uint32_t handle, QByteArray& data)
{
    QByteArray plain;
    if (!TMyEncryption::Detail::decryptBlob(handle, reinterpret_cast<const uint8_t*>(data.constData()),
                                            size_t(data.size()), plain))
        return false;
    data = std::move(plain);
    return true;
}

bool TMyEncryptionQt::encryptStrUtf16(uint32_t handle, const QString& text, QByteArray& out)
{
    out.clear();
    QByteArray data = TCommonUtils::stringToUtf16ByteArray(text);
    if (!encryptData(handle, data)) {
        wipe(data);
        return false;
    }
    out = std::move(data);
    return true;
}

bool TMyEncryptionQt::decryptStrUtf16(uint32_t handle, const QByteArray& blob, QString& out)
{
    out.clear();
    QByteArray plain = blob;
    if (!decryptData(handle, plain))
        return false;
    out = TCommonUtils::utf16ByteArrayToString(plain);
    wipe(plain);
    return true;
}
