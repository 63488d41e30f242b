#pragma once

#include <QRect>

#include <cstdint>

// Width and height of a picture in pixels.
struct TSize
{
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const TSize&) const = default;
};

// An integer rectangle as the screen channel carries it: right and bottom
// are exclusive, so width = right - left and height = bottom - top. Nothing
// keeps the fields in order; a rectangle from a Host may be inverted.
struct TRect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    // Bytes a rectangle takes on the wire: four little-endian int32.
    static constexpr int WireSize = 16;
    // Reads one rectangle from WireSize bytes.
    static TRect fromWire(const char* bytes);

    // True when other lies within this rectangle (compared edge by edge, so
    // an inverted rectangle between the edges counts as inside).
    bool containsRect(const TRect& other) const;
    // In place: the overlap of both; all four fields 0 when there is none.
    void intersectWith(const TRect& other);

    int64_t width() const { return int64_t(right) - left; }
    int64_t height() const { return int64_t(bottom) - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const TRect&) const = default;
};

class TGeometryQtHelper
{
public:
    // The same area as a QRect: top-left (left, top), bottom-right
    // (right - 1, bottom - 1).
    static QRect rectToQRect(const TRect& r);
};
