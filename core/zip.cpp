#include "zip.h"

#include "tickcount.h"

#include <QtEndian>

#include <zlib.h>

namespace {

constexpr uint32_t kLocalHeaderSignature = 0x04034B50;
constexpr uint32_t kCentralHeaderSignature = 0x02014B50;
constexpr uint32_t kEndSignature = 0x06054B50;
constexpr uint16_t kVersion = 20;
constexpr uint16_t kFlagUtf8Name = 0x0800;
constexpr uint16_t kMethodStored = 0;
constexpr uint16_t kMethodDeflate = 8;

void put16(QByteArray& out, uint16_t value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray& out, uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The raw deflate data inside the zlib stream that qCompress makes at
// zlib's default level: without the 4-byte length prefix, the 2-byte
// header and the 4-byte Adler-32 trailer. Empty when the stream is not what
// is expected.
QByteArray rawDeflate(const QByteArray& data)
{
    const QByteArray packed = qCompress(data, -1);
    if (packed.size() < 4)
        return {};
    const qsizetype streamSize = packed.size() - 4;
    if (streamSize < 7)
        return {};
    const auto cmf = uchar(packed.at(4));
    const auto flg = uchar(packed.at(5));
    if ((cmf & 0x0F) != 8 || (flg & 0x20) != 0)
        return {};
    return packed.mid(6, streamSize - 6);
}

// An entry name that an extracting tool could take as a path.
bool isPlainFileName(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

} // namespace

uint32_t TZipSingleFile::crc32(const QByteArray& data)
{
    if (data.isEmpty())
        return 0;
    return uint32_t(::crc32_z(0L, reinterpret_cast<const Bytef*>(data.constData()), size_t(data.size())));
}

void TZipSingleFile::dosDateTime(const QDateTime& local, uint16_t& time, uint16_t& date)
{
    QDate d = local.date();
    QTime t = local.time();
    if (d.year() < 1980) {
        d = QDate(1980, 1, 1);
        t = QTime(0, 0, 0);
    } else if (d.year() > 2107) {
        d = QDate(2107, 12, 31);
        t = QTime(23, 59, 58);
    }
    time = uint16_t(t.hour() * 2048 + t.minute() * 32 + t.second() / 2);
    date = uint16_t((d.year() - 1980) * 512 + d.month() * 32 + d.day());
}

QByteArray TZipSingleFile::build(const QString& fileName, const QByteArray& data, const QDateTime& modified)
{
    const QByteArray name = fileName.toUtf8();
    if (name.isEmpty() || name.size() > 65535 || !isPlainFileName(fileName) || data.size() >= MaxDataSize)
        return {};

    uint16_t method = kMethodStored;
    QByteArray deflated;
    if (!data.isEmpty()) {
        deflated = rawDeflate(data);
        if (!deflated.isEmpty() && deflated.size() < data.size())
            method = kMethodDeflate;
    }
    const QByteArray& content = method == kMethodDeflate ? deflated : data;
    // Every offset and size of the archive must fit the 32-bit fields.
    const qint64 total = 30 + name.size() + content.size() + 46 + name.size() + 22;
    if (total > qint64(UINT32_MAX))
        return {};

    uint16_t dosTime = 0;
    uint16_t dosDate = 0;
    dosDateTime(modified.isValid() ? modified.toLocalTime() : TTickCount::currentDateTime(), dosTime, dosDate);
    const uint32_t crc = crc32(data);
    const auto n = uint16_t(name.size());
    const auto c = uint32_t(content.size());
    const auto size = uint32_t(data.size());
    const uint32_t centralOffset = 30 + n + c;

    QByteArray out;
    out.reserve(30 + n + content.size() + 46 + n + 22);
    put32(out, kLocalHeaderSignature);
    put16(out, kVersion);
    put16(out, kFlagUtf8Name);
    put16(out, method);
    put16(out, dosTime);
    put16(out, dosDate);
    put32(out, crc);
    put32(out, c);
    put32(out, size);
    put16(out, n);
    put16(out, 0);
    out.append(name);
    out.append(content);

    put32(out, kCentralHeaderSignature);
    put16(out, kVersion); // made by
    put16(out, kVersion); // needed to extract
    put16(out, kFlagUtf8Name);
    put16(out, method);
    put16(out, dosTime);
    put16(out, dosDate);
    put32(out, crc);
    put32(out, c);
    put32(out, size);
    put16(out, n);
    put16(out, 0); // extra field
    put16(out, 0); // comment
    put16(out, 0); // disk number start
    put16(out, 0); // internal attributes
    put32(out, 0); // external attributes
    put32(out, 0); // offset of the local header
    out.append(name);

    put32(out, kEndSignature);
    put16(out, 0);
    put16(out, 0);
    put16(out, 1);
    put16(out, 1);
    put32(out, 46 + n);
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}
