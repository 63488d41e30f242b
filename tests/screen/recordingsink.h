#pragma once

// A render sink that records every call of the screen threads, with the two
// event buffers of the render frame and its signal to the output thread, for
// the screen-channel tests.

#include "screen/geometry.h"
#include "screen/rendersink.h"

#include <QImage>
#include <QList>
#include <QMutex>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>

// "left,top,right,bottom", as the call lines write rectangles.
QString rectText(const TRect& r);

class RecordingSink : public IRenderSink, public IInputEventSignal
{
public:
    RecordingSink();
    ~RecordingSink() override;

    void setHostScreenWidth(int width) override;
    void setHostScreenHeight(int height) override;
    void changeHostDesktopSettings() override;
    void renderIt(QImage& image, QRect rect) override;
    bool processFrameVpx(std::vector<unsigned char>& data, TRect frameRect, TRect screenRect,
                         std::list<TRect> dirtyRects, bool keyFrame, unsigned int quality) override;
    void moveRect(const QRect& rect, QPoint& source) override;
    void processCursorFrame(QBuffer& buffer, base::TSendRecord& header) override;
    void blackoutScreen() override;
    void updateMonitorInfo(TXmlMonitorInfoList& list) override;
    void updateTerminalUsersList(TXmlTerminalSessionList& list) override;
    bool vpxSupported() override;
    void setVpxSupported(bool supported) override;
    void setCodecQuality(unsigned int quality) override;
    void addEvent(base::TMyInputEvent* event) override;
    QList<base::TMyInputEvent*>* getInputEvents(unsigned char index) override;
    void clearEventBuffer(unsigned char index) override;
    unsigned char currentEventBuffer() override;
    void setCurrentEventBuffer(unsigned char index) override;
    QRecursiveMutex* eventLocker() override;
    bool waitForInputEvent(int timeoutMs) override;

    // While set, the output thread's wait ignores its time-out and ends only
    // when an event is added, so that nothing but an event can wake the
    // thread; clearing it ends every such wait.
    void setWaitsForEventsOnly(bool on);
    // How often the output thread has waited for an event.
    int waits() const { return fWaits; }

    // As the render frame adds an event of the user's: under the event lock,
    // into the current buffer.
    void appendEvent(const base::TMyInputEvent& event);
    // Events in the buffer at that index (copies).
    QList<base::TMyInputEvent> bufferContents(unsigned char index);

    // What processFrameVpx answers (true unless set).
    void setVpxAnswer(bool accepted) { fVpxAnswer = accepted; }

    // One line per call, e.g. "width 1024", "height 768", "desktop",
    // "render 16x8 at 0,0 16x8", "move 10,10 10x10 from 0,0", "blackout",
    // "cursor 777 size 32 at 5,6 hot 1,2", "cursor 1 size 32 at 5,6 hot 1,2
    // image 32x32", "vp8 120 bytes key q80 frame 0,0,64,48 screen 0,0,64,48
    // dirty 0,0,64,48", "monitors DISPLAY1,DISPLAY2", "sessions alice",
    // "vpx on", "event 14 0".
    QStringList calls() const;
    int count(const QString& prefix) const;
    void clearCalls();

protected:
    void note(const QString& line);

private:
    mutable QMutex fMutex;
    QStringList fCalls;
    QRecursiveMutex fEventLock;
    QList<base::TMyInputEvent*> fBuffers[2];
    unsigned char fCurrent = 0;
    std::condition_variable_any fEventAdded; // with fEventLock
    bool fWaitsForEventsOnly = false;        // under fEventLock
    std::atomic<int> fWaits{0};
    std::atomic<bool> fVpx{false};
    std::atomic<bool> fVpxAnswer{true};
};
