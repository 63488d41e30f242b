#pragma once

#include <QByteArray>
#include <QString>

namespace xvmtest {

// Folder of the source tree (set by CTest through XVM_SOURCE_DIR).
QString sourceDir();
// Reads a file below tests/data; fails the calling test when it is missing.
QByteArray readTestData(const QString& relativePath);
// A file's whole content; empty when it cannot be read.
QByteArray readFileBytes(const QString& path);
// Writes the bytes as the whole file, making its folder when missing.
bool writeFileBytes(const QString& path, const QByteArray& bytes);
// Bytes from hex text; blanks are ignored ("FE 14 01 00").
QByteArray hex(const char* text);
// Integers as the wire carries them, for building expected bytes.
QByteArray le32(qint32 value);
QByteArray le64(qint64 value);
QByteArray be32(qint32 value);

} // namespace xvmtest
