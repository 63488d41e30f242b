#pragma once

// A recording render sink that also paints, as the render frame does but
// without a widget: a back picture of the Host screen that image tiles,
// moves and blackouts change, and a frame buffer that VP8 frames are
// decoded into and copied out of. Tests compare its pixels with the Host's
// pictures; it keeps what each VP8 record brought, so that the same stream
// can be decoded by libvpx's own tools.

#include "recordingsink.h"

#include "screen/screenframe.h"
#include "screen/vpxdecoder.h"

#include <QImage>
#include <QMutex>

#include <cstdint>
#include <list>
#include <vector>

class PaintingSink : public RecordingSink
{
public:
    struct VpxRecord
    {
        std::vector<uint8_t> data;
        std::list<TRect> dirtyRects; // as the Host sent them
        bool keyFrame = false;
    };

    PaintingSink();

    void setHostScreenWidth(int width) override;
    void setHostScreenHeight(int height) override;
    // Scales the picture to the Host's screen and clears the frame buffer.
    void changeHostDesktopSettings() override;
    void renderIt(QImage& image, QRect rect) override;
    bool processFrameVpx(std::vector<unsigned char>& data, TRect frameRect, TRect screenRect,
                         std::list<TRect> dirtyRects, bool keyFrame, unsigned int quality) override;
    void moveRect(const QRect& rect, QPoint& source) override;
    void blackoutScreen() override;

    // Copies, taken under the sink's locks.
    QImage picture();
    // The frame buffer's pixels, Format_ARGB32.
    QImage frameBuffer();
    std::vector<VpxRecord> vpxRecords();

private:
    QMutex fImageLock; // the picture; taken after the frame buffer's lock
    QImage fImage;
    int fWidth = 0;
    int fHeight = 0;
    TScreenFrame fFrame;
    TVpxDecoder fDecoder;
    std::vector<VpxRecord> fVpxRecords;
};
