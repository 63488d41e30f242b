#include "testdata.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace xvmtest {

QString sourceDir()
{
    const QString fromEnv = qEnvironmentVariable("XVM_SOURCE_DIR");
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

QByteArray hex(const char* text)
{
    QByteArray compact(text);
    compact.replace(' ', QByteArray()).replace('\n', QByteArray());
    return QByteArray::fromHex(compact);
}

} // namespace xvmtest
