#pragma once

// The peers' own encryption and compression, called straight on OpenSSL's
// EVP interface, zlib and zstd. Byte layouts are written out here by hand.

#include <QByteArray>

namespace xvmpeer {

// Header written in front of every encrypted blob (int32 little-endian).
constexpr qint32 kBlobHeader = 70910;
// Largest output the peers accept from one decompression.
constexpr qint64 kPeerDecompressCap = qint64(512) * 1024 * 1024;

// Encrypted blob: int32 LE header, 16-byte IV, AES-256-CBC ciphertext with
// PKCS#7 padding. An empty IV draws a random one. An empty plaintext gives
// header and IV alone. Empty result on failure (key not 32 bytes).
QByteArray aesBlobEncrypt(const QByteArray& key, const QByteArray& plain, const QByteArray& iv = {},
                          qint32 header = kBlobHeader);
// The header is not checked. False for a blob of 20 bytes or fewer, a wrong
// key length, or bad padding. `plain` is written in place (its memory is
// reused) and holds nothing useful after a failure.
bool aesBlobDecrypt(const QByteArray& key, const QByteArray& blob, QByteArray& plain);
// Raw AES-256-CBC, optionally without padding (known-answer tests).
bool aesCbc(bool encrypt, const QByteArray& key, const QByteArray& iv, const QByteArray& in, QByteArray& out,
            bool padding = true);

// Bare zlib stream (RFC 1950) of the input at the given zlib level.
QByteArray zlibCompress(const QByteArray& input, int level = -1);
// The same with Huffman coding only, no string matching: many times faster,
// and as small for text without repeats (Base64 of random bytes) or bytes
// already compressed. Any zlib reader reads it.
QByteArray zlibCompressHuffman(const QByteArray& input);
// False on a damaged or truncated stream or when the output passes `cap`.
// Like the decryption, the output is written in place.
bool zlibDecompress(const QByteArray& input, QByteArray& output, qint64 cap = kPeerDecompressCap);
// One zstd frame.
QByteArray zstdCompress(const QByteArray& input, int level = 3);
// First frame only; false on damage, truncation or more than `cap` bytes.
bool zstdDecompress(const QByteArray& input, QByteArray& output, qint64 cap = kPeerDecompressCap);

// The same, written after the first `front` bytes of `out`, whose memory is
// kept from call to call; the context is kept per thread. False on failure.
bool aesBlobEncryptInto(const QByteArray& key, const char* plain, qsizetype n, QByteArray& out, qsizetype front);
bool zstdCompressInto(const char* input, qsizetype n, int level, QByteArray& out, qsizetype front);

QByteArray randomBytes(int n);

// MD5 digest as lower-case hex.
QByteArray md5Hex(const char* data, qsizetype size);
inline QByteArray md5Hex(const QByteArray& bytes)
{
    return md5Hex(bytes.constData(), bytes.size());
}

// A self-signed certificate made at run time (EC P-256, SHA-256).
struct PeerCertificate
{
    QByteArray certPem;
    QByteArray keyPem;
    // Empty members on failure.
    static PeerCertificate generate(const QByteArray& commonName = "xvm test peer");
};

} // namespace xvmpeer
