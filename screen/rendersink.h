#pragma once

#include "geometry.h"
#include "screenprotocol.h"

#include <QList>
#include <QRect>

#include <list>
#include <vector>

class QBuffer;
class QImage;
class QPoint;
class QRecursiveMutex;
class TXmlMonitorInfoList;
class TXmlTerminalSessionList;

// How the screen threads reach the render frame. The screen thread (S), the
// input thread (I) and the output thread (O) call it while the window's GUI
// thread paints; the implementation guards its own state. The operations
// keep a fixed order, as the render frame's implementation relies on it.
class IRenderSink
{
public:
    virtual ~IRenderSink() = default;

    // S, I: the Host's screen size in pixels; after every width and height
    // pair comes changeHostDesktopSettings().
    virtual void setHostScreenWidth(int width) = 0;
    virtual void setHostScreenHeight(int height) = 0;
    virtual void changeHostDesktopSettings() = 0;
    // I: a decoded rectangle (a JPEG that did not decode is a null image)
    // and its place on the Host screen.
    virtual void renderIt(QImage& image, QRect rect) = 0;
    // I: one VP8 record; false when the frame cannot be used (the session
    // then ends as a bad frame).
    virtual bool processFrameVpx(std::vector<unsigned char>& data, TRect frameRect, TRect screenRect,
                                 std::list<TRect> dirtyRects, bool keyFrame, unsigned int quality) = 0;
    // I: copies the area of rect's size whose top-left corner is source.
    virtual void moveRect(const QRect& rect, QPoint& source) = 0;
    // I: a cursor record; the buffer stands right after the header, and the
    // sink leaves it after the record's payload.
    virtual void processCursorFrame(QBuffer& buffer, base::TSendRecord& header) = 0;
    // I: the Host blacked its screen out.
    virtual void blackoutScreen() = 0;
    // I: the Host's monitors; the list stays the caller's.
    virtual void updateMonitorInfo(TXmlMonitorInfoList& list) = 0;
    // S: the Host's user sessions; the list stays the caller's.
    virtual void updateTerminalUsersList(TXmlTerminalSessionList& list) = 0;
    // I: whether VP8 records are accepted.
    virtual bool vpxSupported() = 0;
    // S: once, before the opening exchange.
    virtual void setVpxSupported(bool supported) = 0;
    // Not called by the screen threads.
    virtual void setCodecQuality(unsigned int quality) = 0;
    // S: one new input event; the sink takes it over into its current buffer.
    virtual void addEvent(base::TMyInputEvent* event) = 0;
    // O: the two event buffers (index 0 or 1); the lists stay the sink's.
    virtual QList<base::TMyInputEvent*>* getInputEvents(unsigned char index) = 0;
    // O: deletes every event of that buffer and empties it.
    virtual void clearEventBuffer(unsigned char index) = 0;
    // O: the buffer new events go to, and switching it.
    virtual unsigned char currentEventBuffer() = 0;
    virtual void setCurrentEventBuffer(unsigned char index) = 0;
    // O: the lock under which events are added and the buffers swapped;
    // never null.
    virtual QRecursiveMutex* eventLocker() = 0;
};

// Offered beside IRenderSink by a sink that can tell the output thread (O)
// at once that an input event was added. The output thread waits on it
// after a pass that found no events, instead of pausing for a fixed time, so
// that an event goes out as soon as it is made.
class IInputEventSignal
{
public:
    virtual ~IInputEventSignal() = default;

    // O: waits until the buffer new events go to holds one, at most timeoutMs;
    // true when it does. Called without the event lock held.
    virtual bool waitForInputEvent(int timeoutMs) = 0;
};
