/*
 * Stands in for a real viewer window: picture, cursor and monitor updates are dropped and frames
 * report success, while input events queue in one of two buffers. New events go to the current
 * buffer, and callers switch, read and empty the buffers by index. No method here takes the lock,
 * so threads sharing the sink must hold eventLocker() themselves.
 */
#pragma once

// A render sink for the fuzz targets: takes every call, keeps nothing but
// the events it is handed, accepts VP8 records when told to. Targets
// override what they check.

#include "screen/rendersink.h"

#include <QList>
#include <QRecursiveMutex>

class NullSink : public IRenderSink
{
public:
    explicit NullSink(bool vpx = true) : fVpx(vpx) {}
    ~NullSink() override
    {
        for (auto& b : fBuffers)
            qDeleteAll(b);
    }
    void setHostScreenWidth(int) override {}
    void setHostScreenHeight(int) override {}
    void changeHostDesktopSettings() override {}
    void renderIt(QImage&, QRect) override {}
    bool processFrameVpx(std::vector<unsigned char>&, TRect, TRect, std::list<TRect>, bool, unsigned int) override
    {
        return true;
    }
    void moveRect(const QRect&, QPoint&) override {}
    void processCursorFrame(QBuffer&, base::TSendRecord&) override {}
    void blackoutScreen() override {}
    void updateMonitorInfo(TXmlMonitorInfoList&) override {}
    void updateTerminalUsersList(TXmlTerminalSessionList&) override {}
    bool vpxSupported() override { return fVpx; }
    void setVpxSupported(bool) override {}
    void setCodecQuality(unsigned int) override {}
    // Takes ownership: the event is deleted by clearEventBuffer or the destructor, so it must come
    // from new.
    void addEvent(base::TMyInputEvent* event) override { fBuffers[fCurrent].append(event); }
    // Only the lowest bit counts, so index 3 means buffer 1.
    QList<base::TMyInputEvent*>* getInputEvents(unsigned char index) override { return &fBuffers[index & 1]; }
    void clearEventBuffer(unsigned char index) override
    {
        qDeleteAll(fBuffers[index & 1]);
        // qDeleteAll leaves dangling pointers behind, which the destructor would delete again.
        fBuffers[index & 1].clear();
    }
    unsigned char currentEventBuffer() override { return fCurrent; }
    void setCurrentEventBuffer(unsigned char index) override { fCurrent = index & 1; }
    QRecursiveMutex* eventLocker() override { return &fLock; }

private:
    const bool fVpx;
    QRecursiveMutex fLock;
    QList<base::TMyInputEvent*> fBuffers[2];
    unsigned char fCurrent = 0;
};
