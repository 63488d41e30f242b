#pragma once

#include <QByteArray>
#include <QString>

namespace xvmtest {

// Folder of the source tree (set by CTest through XVM_SOURCE_DIR).
QString sourceDir();
// Reads a file below tests/data; fails the calling test when it is missing.
QByteArray readTestData(const QString& relativePath);
// Bytes from hex text; blanks are ignored ("FE 14 01 00").
QByteArray hex(const char* text);
// Integers as the wire carries them, for building expected bytes.
QByteArray le32(qint32 value);
QByteArray le64(qint64 value);
QByteArray be32(qint32 value);

} // namespace xvmtest
