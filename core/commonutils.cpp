#include "commonutils.h"

#include <QtEndian>

QByteArray TCommonUtils::stringToUtf16ByteArray(const QString& text)
{
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(text.utf16(), text.size(), out.data());
    return out;
}

QString TCommonUtils::utf16ByteArrayToString(const QByteArray& bytes)
{
    const qsizetype units = bytes.size() / 2;
    if (units == 0)
        return {};
    QString out(units, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(bytes.constData(), units, out.data());
    return out;
}
