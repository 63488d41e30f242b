/*
 * Converts paths between QString and file-system bytes; on macOS decoding recomposes to form C, so
 * a decomposed name becomes precomposed text.
 */
#include "posixpath.h"

#include <QFile>

QByteArray TPosixPath::encode(const QString& path)
{
#ifdef Q_OS_MACOS
    return path.normalized(QString::NormalizationForm_D).toUtf8();
#else
    return QFile::encodeName(path);
#endif
}

QString TPosixPath::decode(const QByteArray& name)
{
#ifdef Q_OS_MACOS
    return QString::fromUtf8(name).normalized(QString::NormalizationForm_C);
#else
    return QFile::decodeName(name);
#endif
}
