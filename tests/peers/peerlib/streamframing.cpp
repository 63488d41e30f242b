/*
 * Builds and parses the nested layers of a stream block. On the way out, messages are encoded into
 * a batch, which is compressed, encrypted if there is a key, and prefixed with its length;
 * unpacking reverses the middle steps. Batches then go through a splitter, which keeps an
 * incomplete tail until later bytes finish the message.
 */
#include "streamframing.h"

#include "peercrypto.h"

namespace xvmpeer {

namespace {

// Lowest byte first: 258 in 4 bytes becomes 02 01 00 00.
void putLE(QByteArray& out, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i, v >>= 8)
        out.append(char(v & 0xff));
}

uint64_t getLE(const char* p, int bytes)
{
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | uchar(p[i]);
    return v;
}

} // namespace

QByteArray encodeMessage(qint32 code, const QByteArray& payload)
{
    QByteArray out;
    out.reserve(12 + payload.size());
    putLE(out, uint32_t(code), 4);
    putLE(out, uint64_t(payload.size()), 8);
    out.append(payload);
    return out;
}

QByteArray encodeBatch(const QList<PeerMessage>& messages)
{
    QByteArray out;
    for (const PeerMessage& m : messages)
        out.append(encodeMessage(m.code, m.payload));
    return out;
}

QByteArray int64BE(qint64 value)
{
    QByteArray out(8, '\0');
    uint64_t v = uint64_t(value);
    for (int i = 7; i >= 0; --i, v >>= 8)
        out[i] = char(v & 0xff);
    return out;
}

QByteArray packBlockBody(const QByteArray& batch, Packing packing, const QByteArray& key, int zlibLevel)
{
    // Compression comes before encryption, since encrypted bytes hardly shrink.
    QByteArray body = packing == Packing::Zstd ? zstdCompress(batch) : zlibCompress(batch, zlibLevel);
    if (!key.isEmpty())
        body = aesBlobEncrypt(key, body);
    return body;
}

QByteArray frameBlock(const QByteArray& body)
{
    return int64BE(body.size()) + body;
}

bool unpackBlockBody(const QByteArray& body, Packing packing, const QByteArray& key, QByteArray& batch)
{
    QByteArray packed = body;
    if (!key.isEmpty() && !aesBlobDecrypt(key, body, packed))
        return false;
    return packing == Packing::Zstd ? zstdDecompress(packed, batch) : zlibDecompress(packed, batch);
}

bool BatchSplitter::take(QList<PeerMessage>* out, qint64* count, qint64* payloadBytes)
{
    qsizetype pos = 0;
    QList<PeerMessage> found;
    qint64 messages = 0, bytes = 0;
    // A header takes 12 bytes, 4 for the code and 8 for the length; anything shorter waits for
    // more data.
    while (fBuffer.size() - pos >= 12) {
        const qint32 code = qint32(getLE(fBuffer.constData() + pos, 4));
        const qint64 len = qint64(getLE(fBuffer.constData() + pos + 4, 8));
        // Messages found earlier in this call are dropped too, as `out` and the counters are
        // filled only at the end.
        if (len < 0 || len > kMaxMessageBytes)
            return false;
        // With 30 bytes buffered and a first message of 5, pos is 17; if the next header announces
        // 10, only 1 payload byte is there, so 13 bytes stay buffered.
        if (fBuffer.size() - pos - 12 < len)
            break;
        if (out && pos == 0 && 12 + len == fBuffer.size()) {
            // One message fills the buffer: its bytes become the payload.
            QByteArray payload = std::move(fBuffer);
            payload.remove(0, 12);
            found.append({code, payload});
            fBuffer = QByteArray();
            ++messages;
            bytes += len;
            pos = 0;
            break;
        }
        if (out)
            found.append({code, fBuffer.mid(pos + 12, qsizetype(len))});
        ++messages;
        bytes += len;
        pos += 12 + qsizetype(len);
    }
    if (pos == fBuffer.size())
        fBuffer.clear();
    else
        fBuffer.remove(0, pos);
    if (out)
        out->append(found);
    if (count)
        *count = messages;
    if (payloadBytes)
        *payloadBytes = bytes;
    return true;
}

} // namespace xvmpeer
