#pragma once

// The stream transport's wire format as the Host writes and reads it:
//   block      int64 big-endian N, then N bytes E(C(batch))
//   keep-alive int64 big-endian 0
//   C          zlib stream (RFC 1950) or one zstd frame
//   E          encrypted blob under the session key, when there is one
//   batch      messages back to back: int32 LE code, int64 LE length, payload

#include <QByteArray>
#include <QList>

namespace xvmpeer {

constexpr qint64 kMaxBlockBytes = 104857600;
constexpr qint64 kMaxMessageBytes = 104857600;

enum class Packing { Zlib, Zstd };

struct PeerMessage
{
    qint32 code = 0;
    QByteArray payload;
    bool operator==(const PeerMessage& o) const { return code == o.code && payload == o.payload; }
};

QByteArray encodeMessage(qint32 code, const QByteArray& payload);
QByteArray encodeBatch(const QList<PeerMessage>& messages);
QByteArray int64BE(qint64 value);
// C then E (no E for an empty key). zlibLevel applies to zlib only.
QByteArray packBlockBody(const QByteArray& batch, Packing packing, const QByteArray& key, int zlibLevel = -1);
// Length prefix and body.
QByteArray frameBlock(const QByteArray& body);
inline QByteArray keepAlive()
{
    return int64BE(0);
}

// D then decompression; false when either fails.
bool unpackBlockBody(const QByteArray& body, Packing packing, const QByteArray& key, QByteArray& batch);

// Collects decoded batches and cuts complete messages off the front.
class BatchSplitter
{
public:
    // Shares the batch's bytes when nothing is buffered.
    void append(const QByteArray& batch)
    {
        if (fBuffer.isEmpty())
            fBuffer = batch;
        else
            fBuffer.append(batch.constData(), batch.size());
    }
    // Moves every complete message to `out` (only counts them when `out` is
    // null). False on a negative length or one above kMaxMessageBytes (the
    // buffer is left as it was then).
    bool take(QList<PeerMessage>* out, qint64* count = nullptr, qint64* payloadBytes = nullptr);
    bool take(QList<PeerMessage>& out) { return take(&out); }
    qsizetype buffered() const { return fBuffer.size(); }

private:
    QByteArray fBuffer;
};

} // namespace xvmpeer
