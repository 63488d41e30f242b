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

} // namespace xvmtest
