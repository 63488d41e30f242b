/*
 * Decodes wire rectangles, tests and clips them with exclusive right and bottom edges, and
 * converts them to QRect, whose corners are inclusive.
 */
#include "geometry.h"

#include <QtEndian>

#include <algorithm>

TRect TRect::fromWire(const char* bytes)
{
    return {qFromLittleEndian<qint32>(bytes), qFromLittleEndian<qint32>(bytes + 4),
            qFromLittleEndian<qint32>(bytes + 8), qFromLittleEndian<qint32>(bytes + 12)};
}

bool TRect::containsRect(const TRect& other) const
{
    return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
}

void TRect::intersectWith(const TRect& other)
{
    left = std::max(left, other.left);
    top = std::max(top, other.top);
    right = std::min(right, other.right);
    bottom = std::min(bottom, other.bottom);
    // Rectangles that only touch share nothing: 0..10 clipped by 10..20 gives left 10 and right
    // 10, so all four fields become 0 instead of keeping leftover edges.
    if (right <= left || bottom <= top)
        *this = TRect{};
}

QRect TGeometryQtHelper::rectToQRect(const TRect& r)
{
    // In 64 bits, so that a Host's right or bottom of INT32_MIN wraps instead
    // of overflowing.
    return QRect(QPoint(r.left, r.top), QPoint(int(int64_t(r.right) - 1), int(int64_t(r.bottom) - 1)));
}
