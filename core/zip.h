#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>

// A ZIP archive with exactly one entry, built in memory: local header, the
// content (deflated when that is shorter, stored otherwise), one central
// directory record and the end record; UTF-8 entry name, no extra fields,
// no comments, no data descriptor.
class TZipSingleFile
{
public:
    // The archive, or an empty array when the UTF-8 name is empty, longer
    // than 65535 bytes or not a plain file name (it holds "/" or "\", or is
    // "." or ".."), when data holds 4294901760 bytes or more, or when the
    // archive would not fit the 32-bit offsets.
    // An invalid `modified` takes the current local time.
    static QByteArray build(const QString& fileName, const QByteArray& data, const QDateTime& modified);
    // The CRC-32 of ZIP and zlib; 0 for empty data.
    static uint32_t crc32(const QByteArray& data);
    // DOS time and date fields of a local time, clamped to 1980..2107.
    static void dosDateTime(const QDateTime& local, uint16_t& time, uint16_t& date);

    static constexpr qint64 MaxDataSize = 4294901760LL;
};
