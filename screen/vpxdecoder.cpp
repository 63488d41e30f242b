#include "vpxdecoder.h"

#include "screenframe.h"
#include "screenlimits.h"

#include <QMutexLocker>
#include <QRegion>

#include <vpx/vp8dx.h>

#include <libyuv/convert_argb.h>

#include <climits>
#include <cstdio>
#include <thread>

namespace {

void writeDecodingFailed(const char* text, const char* detail)
{
    std::fprintf(stderr, "Decoding failed: %s\nDetails: %s\n", text ? text : "(NULL)", detail ? detail : "(NULL)");
}

// Widens r to even edges. I420 holds one chroma sample per 2 x 2 block
// starting at even coordinates, and libyuv converts a block as if its first
// row and column were even: a rectangle starting at an odd column or row
// would take the neighbouring block's colour for half of its pixels.
// Only called for rectangles within checked bounds, so no edge overflows.
void widenToEven(TRect& r)
{
    r.left &= ~1;
    r.top &= ~1;
    r.right += r.right & 1;
    r.bottom += r.bottom & 1;
}

// Beyond this many pieces in the area converted so far, overlapping
// rectangles are converted again rather than cut: the region's cost grows
// with its pieces, and a Host may send thousands of rectangles.
constexpr int kMaxConvertedPieces = 64;

// One block of the picture into dst, with the picture's own strides.
bool convertBlock(const vpx_image_t* image, int pixelOrder, unsigned char* dst, ptrdiff_t dstStride, const QRect& r)
{
    const uint8_t* y = image->planes[VPX_PLANE_Y] + ptrdiff_t(r.top()) * image->stride[VPX_PLANE_Y] + r.left();
    const uint8_t* u = image->planes[VPX_PLANE_U] + ptrdiff_t(r.top() / 2) * image->stride[VPX_PLANE_U] + r.left() / 2;
    const uint8_t* v = image->planes[VPX_PLANE_V] + ptrdiff_t(r.top() / 2) * image->stride[VPX_PLANE_V] + r.left() / 2;
    uint8_t* out = TScreenFrame::dataAtPos(dst, r.left(), r.top(), dstStride, 4);
    const auto convert = pixelOrder == 1 ? libyuv::I420ToABGR : libyuv::I420ToARGB;
    return convert(y, image->stride[VPX_PLANE_Y], u, image->stride[VPX_PLANE_U], v, image->stride[VPX_PLANE_V], out,
                   int(dstStride), r.width(), r.height()) == 0;
}

} // namespace

TVpxDecoder::TVpxDecoder(bool vp9, int pixelOrder) : fVp9(vp9), fPixelOrder(pixelOrder) {}

TVpxDecoder::~TVpxDecoder()
{
    QMutexLocker lock(&fLocker);
    if (fInited) {
        const vpx_codec_err_t rc = vpx_codec_destroy(&fCodec);
        if (rc != VPX_CODEC_OK)
            std::fprintf(stderr, "vpx_codec_destroy failed: %d", int(rc));
    }
}

int TVpxDecoder::threadCount()
{
    const unsigned n = std::thread::hardware_concurrency();
    if (n >= 12)
        return 8;
    if (n >= 8)
        return 4;
    return 2;
}

bool TVpxDecoder::isInited() const
{
    QMutexLocker lock(&fLocker);
    return fInited;
}

bool TVpxDecoder::initCodec()
{
    QMutexLocker lock(&fLocker);
    if (fInited) {
        fInited = false;
        const vpx_codec_err_t rc = vpx_codec_destroy(&fCodec);
        if (rc != VPX_CODEC_OK) {
            std::fprintf(stderr, "vpx_codec_destroy failed: %d", int(rc));
            return false;
        }
    }
    fCodec = vpx_codec_ctx_t{};
    vpx_codec_iface_t* iface = fVp9 ? vpx_codec_vp9_dx() : vpx_codec_vp8_dx();
    vpx_codec_dec_cfg_t cfg{};
    cfg.threads = unsigned(threadCount());
    cfg.w = 0;
    cfg.h = 0;
    const vpx_codec_err_t rc = vpx_codec_dec_init(&fCodec, iface, &cfg, 0);
    if (rc != VPX_CODEC_OK) {
        std::fprintf(stderr, "vpx_codec_dec_init failed: %d", int(rc));
        return false;
    }
    fInited = true;
    return true;
}

bool TVpxDecoder::decode(const std::vector<unsigned char>& data, unsigned char* dst, TRect bounds, int bytesPerPixel,
                         std::list<TRect>& rects)
{
    QMutexLocker lock(&fLocker);
    if (fNeedInit.exchange(false) || !fInited) {
        if (!initCodec())
            return false;
    }
    if (!fInited) {
        std::fputs("VPX codec is not inited\n", stderr);
        return false;
    }
    if (data.size() > UINT_MAX) {
        writeDecodingFailed("frame too large", nullptr);
        return false;
    }
    const auto size = unsigned(data.size());

    // A key frame announces its size in its first bytes; libvpx would
    // allocate its reference pictures for any size up to 16383 x 16383.
    vpx_codec_stream_info_t info{};
    info.sz = sizeof(info);
    if (!data.empty() &&
        vpx_codec_peek_stream_info(fVp9 ? vpx_codec_vp9_dx() : vpx_codec_vp8_dx(), data.data(), size, &info) ==
            VPX_CODEC_OK &&
        info.is_kf && !TScreenLimits::isValidScreenSize(info.w, info.h)) {
        std::fprintf(stderr, "The encoded frame of %u x %u pixels is larger than the largest screen\n", info.w, info.h);
        return false;
    }

    if (vpx_codec_decode(&fCodec, data.data(), size, nullptr, 0) != VPX_CODEC_OK) {
        writeDecodingFailed(vpx_codec_error(&fCodec), vpx_codec_error_detail(&fCodec));
        return false;
    }
    vpx_codec_iter_t iter = nullptr;
    const vpx_image_t* image = vpx_codec_get_frame(&fCodec, &iter);
    if (!image) {
        std::fputs("No video frame decoded\n", stderr);
        return false;
    }
    if (int64_t(image->d_w) != bounds.width() || int64_t(image->d_h) != bounds.height())
        std::fputs("Size of the encoded frame doesn't match size in the header\n", stderr);
    return convertImage(image, fPixelOrder, dst, bounds, bytesPerPixel, rects);
}

bool TVpxDecoder::convertImage(const vpx_image_t* image, int pixelOrder, unsigned char* dst, TRect bounds,
                               int bytesPerPixel, std::list<TRect>& rects)
{
    if (!image || image->fmt != VPX_IMG_FMT_I420)
        return false;
    if (rects.empty())
        return true;
    // libyuv writes four bytes per pixel; the bounds describe dst and must
    // fit the screen limits, which also keeps every offset below in range.
    if (!dst || bytesPerPixel != 4 || bounds.left != 0 || bounds.top != 0 ||
        !TScreenLimits::isValidScreenSize(bounds.width(), bounds.height()) ||
        !TScreenLimits::isValidScreenSize(image->d_w, image->d_h))
        return false;
    // The decoded picture: a rectangle is never read beyond it, whatever the
    // bounds say.
    const TRect picture{0, 0, int32_t(image->d_w), int32_t(image->d_h)};
    const ptrdiff_t dstStride = ptrdiff_t(bounds.width()) * bytesPerPixel;

    // Rectangles often overlap (a moved window's old and new place): each
    // pixel is converted once, as long as the converted area stays simple.
    QRegion converted;
    for (TRect& r : rects) {
        if (!bounds.containsRect(r)) {
            std::fputs("The rectangle is outside the screen area\n", stderr);
            return false;
        }
        r.intersectWith(bounds); // an empty rectangle becomes all zero
        if (!r.isEmpty()) {
            widenToEven(r);
            r.intersectWith(bounds);
            r.intersectWith(picture);
        }
        // libyuv refuses an empty block; that is reported as its failure.
        if (r.isEmpty()) {
            std::fputs("libyuv::I420ToARGB failed: 1\n", stderr);
            continue;
        }
        const QRect area = TGeometryQtHelper::rectToQRect(r);
        bool failed = false;
        if (converted.rectCount() > kMaxConvertedPieces) {
            failed = !convertBlock(image, pixelOrder, dst, dstStride, area);
        } else {
            // Even edges minus even edges leave even edges.
            for (const QRect& piece : QRegion(area) - converted)
                failed = !convertBlock(image, pixelOrder, dst, dstStride, piece) || failed;
            converted += area;
        }
        if (failed)
            std::fputs("libyuv::I420ToARGB failed: 1\n", stderr);
    }
    return true;
}
