#pragma once

#include "geometry.h"

#include <QtGlobal>

// What a Host's screen frames may make the viewer allocate. Every size that
// comes from a Host (the screen size, a VP8 picture, an image rectangle, a
// cursor) is checked against these before memory is taken for it. The
// defaults are the build settings named at each bound; tests and fuzz
// targets lower them.
class TScreenLimits
{
public:
    // Widest and tallest screen, and the largest screen area, in pixels
    // (XVM_MAX_SCREEN_SIDE, XVM_MAX_SCREEN_PIXELS).
    static int maxScreenSide();
    static qint64 maxScreenPixels();
    // Largest side of a cursor image in pixels (XVM_MAX_CURSOR_SIZE).
    static int maxCursorSize();
    // Most changed rectangles of one VP8 frame that are handled one by one
    // (XVM_MAX_SCREEN_CHANGED_RECTS).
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

// What a Host may announce on the screen channel before the announced bytes
// are read. The defaults are the build settings named at each bound.
class TScreenChannelLimits
{
public:
    // The body of one packet: a frame packet, a discarded block or a
    // message (XVM_MAX_SCREEN_PACKET_BYTES).
    static qint64 maxPacketBytes();
    // A monitor list (XVM_MAX_SCREEN_MONITOR_LIST_BYTES).
    static qint64 maxMonitorListBytes();
    // The session-configuration document (XVM_MAX_SCREEN_CONFIG_BYTES).
    static qint64 maxConfigBytes();
};
