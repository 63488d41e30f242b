/*
 * Provides the test peers with AES-256-CBC blobs, zlib and zstd compression, MD5, random bytes and
 * throwaway certificates. A blob is a 4-byte little-endian header, a 16-byte IV and the padded
 * ciphertext; aesBlobEncrypt and aesBlobEncryptInto build it, and aesBlobDecrypt takes it apart.
 * The deflate stream, the zstd contexts and the context of aesBlobEncryptInto are kept per thread,
 * so calls from several threads need no lock. Both decompressors grow their output step by step
 * and never beyond the caller's cap.
 */
#include "peercrypto.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <zlib.h>
#include <zstd.h>

#include <QtEndian>

#include <algorithm>
#include <memory>

namespace xvmpeer {

namespace {

// Makes the C library's free function part of the type, so the unique_ptr needs no stored function
// pointer.
template <typename T, void (*F)(T*)>
struct Deleter
{
    void operator()(T* p) const { F(p); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, Deleter<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>>;

// ZSTD_freeDCtx returns a size_t, while Deleter takes a function returning void; hence this
// wrapper and the next one.
void freeDctx(ZSTD_DCtx* c)
{
    ZSTD_freeDCtx(c);
}

void freeCctx(ZSTD_CCtx* c)
{
    ZSTD_freeCCtx(c);
}

const unsigned char* u(const QByteArray& b)
{
    return reinterpret_cast<const unsigned char*>(b.constData());
}

} // namespace

namespace {

// AES-256-CBC of n bytes at `in` into `out` (resized; memory reused).
bool cbc(bool encrypt, const char* key, const char* iv, const char* in, qsizetype n, QByteArray& out, bool padding)
{
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    // Reads 32 bytes of key and 16 of IV through bare pointers, so callers check those sizes
    // first.
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key),
                                  reinterpret_cast<const unsigned char*>(iv), encrypt ? 1 : 0) != 1)
        return false;
    // Without padding, n has to be a multiple of 16, or the final step below fails.
    EVP_CIPHER_CTX_set_padding(ctx.get(), padding ? 1 : 0);
    // Padding adds at most 16 bytes, so 32 spare ones are enough in both directions. The real size
    // is set at the end.
    out.resize(n + 32);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    int n1 = 0, n2 = 0;
    if (EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(in), int(n)) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1) {
        // When decrypting, a wrong key usually shows only in the final padding check, after
        // plaintext has been written. Emptying the output keeps such bytes from the caller.
        out.resize(0);
        return false;
    }
    out.resize(n1 + n2);
    return true;
}

} // namespace

bool aesCbc(bool encrypt, const QByteArray& key, const QByteArray& iv, const QByteArray& in, QByteArray& out,
            bool padding)
{
    // Cleared before anything is read, so `out` must not be the same array as `in`, `key` or `iv`.
    out.clear();
    if (key.size() != 32 || iv.size() != 16)
        return false;
    return cbc(encrypt, key.constData(), iv.constData(), in.constData(), in.size(), out, padding);
}

QByteArray aesBlobEncrypt(const QByteArray& key, const QByteArray& plain, const QByteArray& ivIn, qint32 header)
{
    // An empty `ivIn` asks for a fresh IV; passing one makes the result repeatable.
    QByteArray iv = ivIn.isEmpty() ? randomBytes(16) : ivIn;
    if (key.size() != 32 || iv.size() != 16)
        return {};
    QByteArray cipher;
    // An empty text skips the cipher and gives a blob of just 20 bytes, which aesBlobDecrypt does
    // not accept. 16 bytes of text are padded to 32 and give a blob of 52.
    if (!plain.isEmpty() && !aesCbc(true, key, iv, plain, cipher))
        return {};
    const uint32_t h = uint32_t(header);
    QByteArray blob;
    blob.reserve(20 + cipher.size());
    blob.append(char(h & 0xff)).append(char((h >> 8) & 0xff)).append(char((h >> 16) & 0xff)).append(char(h >> 24));
    blob.append(iv).append(cipher);
    return blob;
}

bool aesBlobDecrypt(const QByteArray& key, const QByteArray& blob, QByteArray& plain)
{
    if (blob.size() <= 20 || key.size() != 32)
        return false;
    // The IV is at offset 4 and the ciphertext at 20. The header in front is not looked at.
    return cbc(false, key.constData(), blob.constData() + 4, blob.constData() + 20, blob.size() - 20, plain, true);
}

namespace {

// A deflate stream kept per thread and reset for each input: setting one up
// costs far more than compressing a short message.
class ThreadDeflater
{
public:
    ~ThreadDeflater()
    {
        if (fReady)
            deflateEnd(&fStream);
    }

    // The stream still belongs to this object and is good until the next call on the same thread.
    // Null means that zlib could not set one up.
    z_stream* at(int level, int strategy)
    {
        // deflateReset keeps the old level and strategy, so other values need a new stream.
        if (fReady && (fLevel != level || fStrategy != strategy)) {
            deflateEnd(&fStream);
            fReady = false;
        }
        if (fReady && deflateReset(&fStream) == Z_OK)
            return &fStream;
        if (fReady)
            deflateEnd(&fStream);
        // Zeroed fields make zlib use its own allocation functions.
        fStream = z_stream{};
        fReady = deflateInit2(&fStream, level, Z_DEFLATED, MAX_WBITS, 8, strategy) == Z_OK;
        fLevel = level;
        fStrategy = strategy;
        return fReady ? &fStream : nullptr;
    }

private:
    z_stream fStream{};
    int fLevel = 0;
    int fStrategy = 0;
    bool fReady = false;
};

thread_local ThreadDeflater tDeflater;

QByteArray deflateWith(const QByteArray& input, int level, int strategy)
{
    z_stream* zs = tDeflater.at(level, strategy);
    if (!zs)
        return {};
    // deflateBound gives the worst-case size, so a single call with Z_FINISH completes the stream.
    // Any result but Z_STREAM_END is therefore a failure.
    QByteArray out(qsizetype(deflateBound(zs, uLong(input.size()))), Qt::Uninitialized);
    zs->next_in = const_cast<Bytef*>(u(input));
    zs->avail_in = uInt(input.size());
    zs->next_out = reinterpret_cast<Bytef*>(out.data());
    zs->avail_out = uInt(out.size());
    if (deflate(zs, Z_FINISH) != Z_STREAM_END)
        return {};
    out.resize(qsizetype(zs->total_out));
    return out;
}

} // namespace

QByteArray zlibCompress(const QByteArray& input, int level)
{
    return deflateWith(input, level, Z_DEFAULT_STRATEGY);
}

QByteArray zlibCompressHuffman(const QByteArray& input)
{
    // Huffman coding alone does no search for repeated strings. The result is still an ordinary
    // zlib stream, which zlibDecompress reads.
    return deflateWith(input, 1, Z_HUFFMAN_ONLY);
}

// Returns true only for a complete stream that fits in `cap`. After a failure, `output` may hold
// the part decoded so far.
bool zlibDecompress(const QByteArray& input, QByteArray& output, qint64 cap)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_in = const_cast<Bytef*>(u(input));
    zs.avail_in = uInt(input.size());
    output.resize(0);
    // Room for as much as came in (a stored stream) from the start, instead
    // of growing to it step by step.
    if (output.capacity() < input.size())
        output.reserve(qsizetype(std::min<qint64>(input.size() + 65536, cap)));
    int rc = Z_OK;
    while (rc == Z_OK) {
        const qsizetype used = qsizetype(zs.total_out);
        if (used >= cap)
            break;
        // With a fresh array, 100 bytes of input and a large cap, 65636 bytes are reserved above.
        // Once they are full, this asks for 131272, twice what is used.
        if (output.capacity() - used < 65536)
            output.reserve(qsizetype(std::min<qint64>(std::max<qint64>(2 * used, 65536), cap)));
        // Limited by the cap as well, because a reused array may have more capacity than the cap
        // allows.
        const qsizetype step = qsizetype(std::min<qint64>(output.capacity() - used, cap - used));
        output.resize(used + step);
        zs.next_out = reinterpret_cast<Bytef*>(output.data()) + used;
        zs.avail_out = uInt(step);
        rc = inflate(&zs, Z_NO_FLUSH);
        // Z_BUF_ERROR means that no progress was possible. With no input left the stream is cut
        // short; otherwise only room was lacking, and the next round provides it.
        if (rc == Z_BUF_ERROR && zs.avail_in == 0)
            break;
        if (rc == Z_BUF_ERROR)
            rc = Z_OK;
    }
    output.resize(qsizetype(zs.total_out));
    inflateEnd(&zs);
    // inflate reports the end only after the stream's checksum has matched.
    return rc == Z_STREAM_END;
}

QByteArray zstdCompress(const QByteArray& input, int level)
{
    QByteArray out(qsizetype(ZSTD_compressBound(size_t(input.size()))), Qt::Uninitialized);
    const size_t n = ZSTD_compress(out.data(), size_t(out.size()), input.constData(), size_t(input.size()), level);
    if (ZSTD_isError(n))
        return {};
    // Even empty input makes a frame of some bytes, so an empty result always means failure.
    out.resize(qsizetype(n));
    return out;
}

bool zstdDecompress(const QByteArray& input, QByteArray& output, qint64 cap)
{
    // One context per thread, reset for each frame: making one costs more
    // than decoding a block of the stream transport.
    thread_local std::unique_ptr<ZSTD_DCtx, Deleter<ZSTD_DCtx, freeDctx>> ctx(ZSTD_createDCtx());
    if (!ctx)
        return false;
    // Also clears what a broken or cut-off frame left behind in an earlier call.
    ZSTD_DCtx_reset(ctx.get(), ZSTD_reset_session_and_parameters);
    ZSTD_inBuffer in{input.constData(), size_t(input.size()), 0};
    output.resize(0);
    qsizetype used = 0;
    // Room for the frame's own size at first, so that a frame that does not
    // compress goes in one step.
    qint64 want = std::max<qint64>(input.size(), ZSTD_DStreamOutSize());
    for (;;) {
        if (used >= cap)
            return false;
        // A 300000-byte frame first reserves 300000 bytes and, once they are full, 600000, each
        // held down to the cap. Zeroing `want` leaves later growth to the doubling.
        if (output.capacity() - used < qsizetype(ZSTD_DStreamOutSize())) {
            output.reserve(qsizetype(std::min<qint64>(std::max<qint64>(2 * used, want), cap)));
            want = 0;
        }
        const qsizetype step = qsizetype(std::min<qint64>(output.capacity() - used, cap - used));
        output.resize(used + step);
        ZSTD_outBuffer ob{output.data() + used, size_t(step), 0};
        const size_t rc = ZSTD_decompressStream(ctx.get(), &ob, &in);
        if (ZSTD_isError(rc))
            return false;
        used += qsizetype(ob.pos);
        // Cuts the array back to what was really produced, so that its size and `used` agree in
        // the next round.
        output.resize(used);
        // Zero means the frame is fully decoded and written out; other values that are not errors
        // mean there is more to come.
        if (rc == 0)
            return true;
        if (in.pos == in.size && ob.pos < ob.size)
            return false; // frame cut short
    }
}

// The result is 32 lowercase hex digits, or empty when the digest fails.
QByteArray md5Hex(const char* data, qsizetype size)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data, size_t(size), digest, &length, EVP_md5(), nullptr) != 1)
        return {};
    return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
}

// Builds the blob after `front` bytes that are left for the caller to fill, so a message header
// and its blob share one buffer. `plain` must not point into `out`, which is resized before the
// text is read.
bool aesBlobEncryptInto(const QByteArray& key, const char* plain, qsizetype n, QByteArray& out, qsizetype front)
{
    if (key.size() != 32 || n < 0 || front < 0)
        return false;
    unsigned char iv[16];
    if (RAND_bytes(iv, int(sizeof iv)) != 1)
        return false;
    thread_local CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, u(key), iv) != 1)
        return false;
    // The padding takes 1 to 16 bytes. With front 4 and n 5 this makes room for 45 bytes, and the
    // resize at the end cuts it to 40: 4 + 20 + one cipher block.
    out.resize(front + 20 + n + 16);
    auto* o = reinterpret_cast<unsigned char*>(out.data()) + front;
    qToLittleEndian<qint32>(kBlobHeader, o);
    std::copy(iv, iv + 16, o + 4);
    int n1 = 0, n2 = 0;
    if (n > 0 &&
        (EVP_EncryptUpdate(ctx.get(), o + 20, &n1, reinterpret_cast<const unsigned char*>(plain), int(n)) != 1 ||
         EVP_EncryptFinal_ex(ctx.get(), o + 20 + n1, &n2) != 1))
        return false;
    out.resize(front + 20 + n1 + n2);
    return true;
}

// Leaves `front` bytes free in the same way as aesBlobEncryptInto. The input must not lie inside
// `out`, and after a failure the contents of `out` mean nothing.
bool zstdCompressInto(const char* input, qsizetype n, int level, QByteArray& out, qsizetype front)
{
    thread_local std::unique_ptr<ZSTD_CCtx, Deleter<ZSTD_CCtx, freeCctx>> ctx(ZSTD_createCCtx());
    if (!ctx || n < 0 || front < 0)
        return false;
    out.resize(front + qsizetype(ZSTD_compressBound(size_t(n))));
    const size_t made = ZSTD_compressCCtx(ctx.get(), out.data() + front, size_t(out.size() - front), input,
                                          size_t(n), level);
    if (ZSTD_isError(made))
        return false;
    out.resize(front + qsizetype(made));
    return true;
}

QByteArray randomBytes(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    if (n > 0)
        RAND_bytes(reinterpret_cast<unsigned char*>(b.data()), n);
    return b;
}

// Makes a P-256 key and a certificate signed with that same key. If a step checked here fails,
// both PEM fields stay empty.
PeerCertificate PeerCertificate::generate(const QByteArray& commonName)
{
    PeerCertificate out;
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* x = X509_new();
    BIO* cb = BIO_new(BIO_s_mem());
    BIO* kb = BIO_new(BIO_s_mem());
    bool ok = key && x && cb && kb;
    if (ok) {
        // X.509 counts versions from zero, so 2 stands for version 3.
        X509_set_version(x, 2);
        const QByteArray serial = randomBytes(4);
        // Three random bytes plus 1 give a serial from 1 to 16777216, never zero.
        ASN1_INTEGER_set(X509_get_serialNumber(x), 1 + ((long(uchar(serial[0])) << 16) | (uchar(serial[1]) << 8) | uchar(serial[2])));
        // Starts an hour in the past, so a clock that is slightly behind still accepts it; it ends
        // seven days from now.
        X509_gmtime_adj(X509_getm_notBefore(x), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x), 7L * 24 * 3600);
        X509_set_pubkey(x, key);
        X509_NAME* name = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, u(commonName), int(commonName.size()), -1, 0);
        // Issuer and subject are the same name, as in any self-signed certificate. All fields have
        // to be set before X509_sign, because the signature covers them.
        X509_set_issuer_name(x, name);
        ok = X509_sign(x, key, EVP_sha256()) > 0 && PEM_write_bio_X509(cb, x) == 1 &&
             PEM_write_bio_PrivateKey(kb, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    }
    if (ok) {
        char* data = nullptr;
        long len = BIO_get_mem_data(cb, &data);
        // The data belongs to the BIO, so it is copied before the BIO is freed below.
        out.certPem = QByteArray(data, qsizetype(len));
        len = BIO_get_mem_data(kb, &data);
        out.keyPem = QByteArray(data, qsizetype(len));
    }
    // These functions accept null, so the same clean-up serves when one of the allocations failed.
    BIO_free(cb);
    BIO_free(kb);
    X509_free(x);
    EVP_PKEY_free(key);
    return out;
}

} // namespace xvmpeer
