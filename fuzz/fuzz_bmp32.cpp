// Arbitrary bytes as a cursor bitmap. Checks: a loaded image is a
// Format_ARGB32 image within the cursor bounds whose rows are the file's
// rows bottom-up, read independently here from the offset in the header.
#include "fuzzcheck.h"
#include "screen/graphicutils.h"
#include "screen/screenlimits.h"

#include <QtEndian>

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QImage image = TGraphicUtils::loadBmp32FromData(input);
    if (image.isNull())
        return 0;
    check(size >= 38);
    check(image.format() == QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    check(w >= 1 && h >= 1 && w <= TScreenLimits::maxCursorSize() && h <= TScreenLimits::maxCursorSize());
    check(qFromLittleEndian<qint32>(data + 18) == w && qFromLittleEndian<qint32>(data + 22) == h);
    check(qFromLittleEndian<quint16>(data + 28) == 32 && qFromLittleEndian<quint16>(data + 30) == 0);
    const qint64 offset = qFromLittleEndian<qint32>(data + 10);
    check(offset >= 0 && offset + qint64(w) * 4 * h <= qint64(size));
    for (int y = 0; y < h; ++y)
        check(std::memcmp(image.constScanLine(y), data + offset + qint64(h - 1 - y) * w * 4, size_t(w) * 4) == 0);
    return 0;
}
