// Single-file ZIP archives and backup names from arbitrary input.
// Input: 1 byte name length in UTF-16 code units, the name as UTF-16LE
// (lone surrogates included), then the content.
// Checks: every archive reads back through an independent parse and zlib's
// inflate to the same content, name, CRC and sizes; every backup file name
// is one plain file name of at most 215 bytes.
#include "fuzzcheck.h"
#include "core/viewerbackup.h"
#include "core/zip.h"

#include <QDate>
#include <QDateTime>
#include <QtEndian>

#include <zlib.h>

#include <cstdint>
#include <cstdlib>

namespace {

quint16 u16(const QByteArray& b, qsizetype at)
{
    check(at + 2 <= b.size());
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 u32(const QByteArray& b, qsizetype at)
{
    check(at + 4 <= b.size());
    return qFromLittleEndian<quint32>(b.constData() + at);
}

QByteArray inflateRaw(const QByteArray& in, qsizetype expected)
{
    QByteArray out(expected, '\0');
    z_stream zs{};
    check(inflateInit2(&zs, -MAX_WBITS) == Z_OK);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    zs.avail_in = uInt(in.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    const int rc = inflate(&zs, Z_FINISH);
    check(rc == Z_STREAM_END && zs.avail_in == 0 && zs.avail_out == 0);
    inflateEnd(&zs);
    return out;
}

void checkArchive(const QString& name, const QByteArray& data, const QByteArray& archive)
{
    const QByteArray n = name.toUtf8();
    check(u32(archive, 0) == 0x04034B50u);
    const quint16 method = u16(archive, 8);
    const quint32 c = u32(archive, 18);
    check(u32(archive, 22) == quint32(data.size()));
    check(u16(archive, 26) == n.size());
    check(archive.size() == 30 + 2 * n.size() + qsizetype(c) + 46 + 22);
    check(archive.mid(30, n.size()) == n);
    const QByteArray content = archive.mid(30 + n.size(), c);
    if (method == 0) {
        check(content == data);
    } else {
        check(method == 8 && c < quint32(data.size()));
        check(inflateRaw(content, data.size()) == data);
    }
    const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(data.constData()), size_t(data.size()));
    check(u32(archive, 14) == quint32(crc));
    const qsizetype d = 30 + n.size() + c;
    check(u32(archive, d) == 0x02014B50u);
    check(archive.mid(d + 46, n.size()) == n);
    const qsizetype e = d + 46 + n.size();
    check(u32(archive, e) == 0x06054B50u);
    check(u32(archive, e + 16) == quint32(d));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t units = data[0];
    if (size < 1 + 2 * units)
        return 0;
    QString name(qsizetype(units), Qt::Uninitialized);
    for (size_t i = 0; i < units; ++i)
        name[qsizetype(i)] = QChar(char16_t(data[1 + 2 * i] | (data[2 + 2 * i] << 8)));
    const QByteArray content(reinterpret_cast<const char*>(data + 1 + 2 * units), qsizetype(size - 1 - 2 * units));

    const QByteArray archive = TZipSingleFile::build(name, content, QDateTime(QDate(2026, 3, 1), QTime(10, 15, 37)));
    const bool plain = !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
                       name != QLatin1String(".") && name != QLatin1String("..");
    check(archive.isEmpty() != plain);
    if (!archive.isEmpty())
        checkArchive(name, content, archive);

    // The name both as the source's file name and as the key's name.
    const QString fileName = TViewerBackup::backupFileName(QStringLiteral("/cfg/") + name, name, QDate(2026, 3, 1));
    const QByteArray utf8 = fileName.toUtf8();
    check(utf8.size() <= 215);
    check(fileName.startsWith(QLatin1String("2026-03-01_")) && fileName.endsWith(QLatin1String(".zip")));
    check(!fileName.contains(QLatin1Char('/')));
    return 0;
}
