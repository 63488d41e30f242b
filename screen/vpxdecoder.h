#pragma once

#include "geometry.h"

#include <QRecursiveMutex>

#include <vpx/vpx_decoder.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <vector>

// Decodes one VP8 (or VP9) frame after the other with libvpx and converts
// only the rectangles the Host reports as changed into 32-bit pixels with
// libyuv; the rest of the destination keeps the previous picture. Failures
// are explained by one fixed line on standard error.
//
// Threads: every operation holds the decoder's own recursive lock. libvpx
// runs threadCount() threads of its own inside decode(); the decoder starts
// no other thread.
class TVpxDecoder
{
public:
    // vp9: the VP9 decoder instead of VP8. pixelOrder 1 writes the bytes
    // R, G, B, A per pixel (ABGR); any other value B, G, R, A (ARGB, which is
    // QImage::Format_ARGB32 on a little-endian machine). No codec context is
    // created here.
    TVpxDecoder(bool vp9, int pixelOrder);
    virtual ~TVpxDecoder();
    TVpxDecoder(const TVpxDecoder&) = delete;
    TVpxDecoder& operator=(const TVpxDecoder&) = delete;

    // Destroys the codec context, if any, and creates a new one.
    bool initCodec();

    // Decodes `data` (one encoded frame) and converts every rectangle of
    // `rects` (picture coordinates) into `dst`, whose pixel (x, y) is the
    // picture's pixel (x, y) and whose rows are bounds' width x bytesPerPixel
    // bytes apart; bounds start at (0, 0) and describe dst's size. Each
    // rectangle must lie within bounds; it is then widened to even edges and
    // clipped to the picture and to bounds, and written back in that form:
    // the list says which pixels were converted.
    bool decode(const std::vector<unsigned char>& data, unsigned char* dst, TRect bounds, int bytesPerPixel,
                std::list<TRect>& rects);
    static bool convertImage(const vpx_image_t* image, int pixelOrder, unsigned char* dst, TRect bounds,
                             int bytesPerPixel, std::list<TRect>& rects);

    // libvpx decoder threads by processor count: 8 from 12 processors, 4
    // from 8, else 2.
    static int threadCount();
    // A codec context exists.
    bool isInited() const;

    // Set: the next decode() starts with a new codec context. The render
    // frame sets it on every key frame.
    std::atomic<bool> fNeedInit{true};

private:
    mutable QRecursiveMutex fLocker;
    bool fInited = false;
    vpx_codec_ctx_t fCodec{};
    bool fVp9;
    int fPixelOrder;
};
