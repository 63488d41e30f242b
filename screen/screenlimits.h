#pragma once

#include "geometry.h"

#include <QtGlobal>

// What a Host's screen frames may make the viewer allocate. Every size that
// comes from a Host (the screen size, a VP8 picture, an image rectangle, a
// cursor) is checked against these before memory is taken for it. The
// defaults come from the build settings; tests and fuzz targets lower them.
class TScreenLimits
{
public:
    // Widest and tallest screen, and the largest screen area, in pixels.
    static int maxScreenSide();
    static qint64 maxScreenPixels();
    // Largest side of a cursor image in pixels.
    static int maxCursorSize();
    // Most changed rectangles of one VP8 frame that are handled one by one.
    static int maxChangedRects();

    // A screen of width x height pixels fits the bounds; 0 x 0 (no screen
    // yet) does, a negative side does not.
    static bool isValidScreenSize(qint64 width, qint64 height);
    // Every edge of r lies within -maxScreenSide() .. 2 x maxScreenSide():
    // the largest screen with one more on every side. Whatever lies beyond
    // is never on a screen, and rectangles within it can be grown, moved by
    // a screen's size and measured in int without overflow.
    static bool isWithinCoordinateRange(const TRect& r);
    // Largest allocation, in MiB, of an image reader decoding a rectangle of
    // a frame: one 32-bit picture of the largest screen.
    static int imageAllocationLimitMiB();

    static void setMaxScreen(int side, qint64 pixels);
    static void setMaxCursorSize(int side);
    static void setMaxChangedRects(int count);
    // Back to the build settings.
    static void reset();
};
