/*
 * Finds and reads test files, writes files, and builds byte arrays for comparison. Read failures
 * give an empty array, so callers cannot tell them from an empty file by the result alone.
 */
#include "testdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QtEndian>

namespace xvmtest {

QString sourceDir()
{
    const QString fromEnv = qEnvironmentVariable("XVM_SOURCE_DIR");
    // An unset or empty variable means the current folder, so tests then have to run from the
    // source root.
    return fromEnv.isEmpty() ? QDir::currentPath() : fromEnv;
}

QByteArray readTestData(const QString& relativePath)
{
    QFile f(sourceDir() + QStringLiteral("/tests/data/") + relativePath);
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning("missing test data: %s", qPrintable(f.fileName()));
        return {};
    }
    return f.readAll();
}

QByteArray readFileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A short write counts as failure too.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray hex(const char* text)
{
    QByteArray compact(text);
    compact.replace(' ', QByteArray()).replace('\n', QByteArray());
    return QByteArray::fromHex(compact);
}

QByteArray le32(qint32 value)
{
    QByteArray b(4, '\0');
    // The buffer must already have the value's size: 1 becomes 01 00 00 00 here and 00 00 00 01 in
    // be32.
    qToLittleEndian(value, b.data());
    return b;
}

QByteArray le64(qint64 value)
{
    QByteArray b(8, '\0');
    qToLittleEndian(value, b.data());
    return b;
}

QByteArray be32(qint32 value)
{
    QByteArray b(4, '\0');
    qToBigEndian(value, b.data());
    return b;
}

} // namespace xvmtest
