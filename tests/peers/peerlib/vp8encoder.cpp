/*
 * Converts B, G, R, A pictures to I420 with integer arithmetic and compresses them to VP8 with
 * libvpx in real-time mode. The constructor sets up the codec and one I420 picture buffer; each
 * encode call converts into that buffer, hands it to the codec and collects the resulting packet.
 * A failure in the constructor leaves the codec pointer null, which isValid reports and encode
 * checks first. The picture counter serves as the time stamp, so one encoder must receive its
 * pictures in order.
 */
#include "vp8encoder.h"

#include <vpx/vp8cx.h>
#include <vpx/vpx_encoder.h>

#include <algorithm>

namespace xvmpeer {

namespace {

uint8_t clampByte(int v)
{
    return uint8_t(std::clamp(v, 0, 255));
}

// BT.601 studio range, integer form.
uint8_t lumaOf(int r, int g, int b)
{
    // The weights are scaled by 256 and the 128 rounds before the shift. White gives (220 * 255 +
    // 128) >> 8 = 219, plus 16 = 235; black gives 16.
    return clampByte(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
}

} // namespace

void bgraToI420(const uint8_t* bgra, int width, int height, int stride, uint8_t* y, int yStride, uint8_t* u,
                int uStride, uint8_t* v, int vStride)
{
    for (int row = 0; row < height; ++row) {
        const uint8_t* p = bgra + ptrdiff_t(row) * stride;
        uint8_t* out = y + ptrdiff_t(row) * yStride;
        for (int x = 0; x < width; ++x, p += 4)
            out[x] = lumaOf(p[2], p[1], p[0]);
    }
    // Rounding the halves up gives an odd last column or row its own chroma sample: a width of 5
    // has 3 samples per row.
    for (int cy = 0; cy < (height + 1) / 2; ++cy) {
        for (int cx = 0; cx < (width + 1) / 2; ++cx) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const int px = 2 * cx + dx;
                    const int py = 2 * cy + dy;
                    // At an odd edge part of the block lies outside the picture and must not be
                    // read. With width 5, cx = 2 covers columns 4 and 5, and only column 4 counts.
                    // The block's first pixel is always inside, so n is at least 1 and the
                    // divisions below cannot be by zero.
                    if (px >= width || py >= height)
                        continue;
                    const uint8_t* p = bgra + ptrdiff_t(py) * stride + ptrdiff_t(px) * 4;
                    b += p[0];
                    g += p[1];
                    r += p[2];
                    ++n;
                }
            }
            // Adding half the count rounds to the nearest value: a sum of 7 over 4 pixels gives (7
            // + 2) / 4 = 2, not 1.
            r = (r + n / 2) / n;
            g = (g + n / 2) / n;
            b = (b + n / 2) / n;
            // The weights of each chroma formula add up to zero, so any grey gives exactly 128.
            // Pure blue gives U = (112 * 255 + 128) >> 8 = 112, plus 128 = 240.
            u[ptrdiff_t(cy) * uStride + cx] = clampByte(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
            v[ptrdiff_t(cy) * vStride + cx] = clampByte(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
        }
    }
}

size_t i420Size(int width, int height)
{
    // A 5 x 3 picture has chroma planes of 3 x 2, so it takes 15 + 2 * 6 = 27 bytes.
    const size_t cw = size_t(width + 1) / 2;
    const size_t ch = size_t(height + 1) / 2;
    return size_t(width) * size_t(height) + 2 * cw * ch;
}

std::vector<uint8_t> bgraToI420(const uint8_t* bgra, int width, int height, int stride)
{
    std::vector<uint8_t> out(i420Size(width, height));
    const int cw = (width + 1) / 2;
    const int ch = (height + 1) / 2;
    uint8_t* y = out.data();
    uint8_t* u = y + size_t(width) * size_t(height);
    uint8_t* v = u + size_t(cw) * size_t(ch);
    bgraToI420(bgra, width, height, stride, y, width, u, cw, v, cw);
    return out;
}

Vp8Encoder::Vp8Encoder(int width, int height) : Vp8Encoder(width, height, Options{}) {}

Vp8Encoder::Vp8Encoder(int width, int height, const Options& options) : fWidth(width), fHeight(height)
{
    vpx_codec_enc_cfg_t cfg;
    if (vpx_codec_enc_config_default(vpx_codec_vp8_cx(), &cfg, 0) != VPX_CODEC_OK) {
        fError = "no default VP8 encoder configuration";
        return;
    }
    cfg.g_w = unsigned(width);
    cfg.g_h = unsigned(height);
    cfg.g_timebase = {1, 30};
    cfg.g_threads = unsigned(std::max(options.threads, 1));
    cfg.g_lag_in_frames = 0;   // one output frame per input picture
    cfg.rc_dropframe_thresh = 0;
    cfg.rc_end_usage = VPX_CBR;
    cfg.rc_target_bitrate = unsigned(std::max(options.bitrateKbps, 1));
    cfg.kf_mode = VPX_KF_DISABLED; // key frames only when asked for

    // The context stays in a local pointer until every step has succeeded, so each failure path
    // below frees it itself. The error text has to be fetched before the context is deleted.
    auto* codec = new vpx_codec_ctx_t{};
    if (vpx_codec_enc_init(codec, vpx_codec_vp8_cx(), &cfg, 0) != VPX_CODEC_OK) {
        fError = std::string("vpx_codec_enc_init: ") + vpx_codec_error(codec);
        delete codec;
        return;
    }
    vpx_codec_control(codec, VP8E_SET_CPUUSED, options.cpuUsed);
    vpx_codec_control(codec, VP8E_SET_SCREEN_CONTENT_MODE, 1);
    fImage = vpx_img_alloc(nullptr, VPX_IMG_FMT_I420, unsigned(width), unsigned(height), 16);
    if (!fImage) {
        fError = "no picture buffer";
        vpx_codec_destroy(codec);
        delete codec;
        return;
    }
    // Set last: a non-null fCodec therefore also means that fImage exists, and encode relies on
    // that.
    fCodec = codec;
}

Vp8Encoder::~Vp8Encoder()
{
    if (fCodec) {
        vpx_codec_destroy(fCodec);
        delete fCodec;
    }
    if (fImage)
        vpx_img_free(fImage);
}

bool Vp8Encoder::encode(const uint8_t* bgra, int stride, bool forceKeyFrame, std::vector<uint8_t>& out, bool& keyFrame)
{
    out.clear();
    keyFrame = false;
    if (!fCodec)
        return false;
    // The buffer was allocated with an alignment of 16, so its rows can be longer than the picture
    // is wide; the strides must come from the image, not from fWidth.
    bgraToI420(bgra, fWidth, fHeight, stride, fImage->planes[VPX_PLANE_Y], fImage->stride[VPX_PLANE_Y],
               fImage->planes[VPX_PLANE_U], fImage->stride[VPX_PLANE_U], fImage->planes[VPX_PLANE_V],
               fImage->stride[VPX_PLANE_V]);
    const vpx_enc_frame_flags_t flags = (forceKeyFrame || fPts == 0) ? VPX_EFLAG_FORCE_KF : 0;
    if (vpx_codec_encode(fCodec, fImage, fPts++, 1, flags, VPX_DL_REALTIME) != VPX_CODEC_OK) {
        fError = std::string("vpx_codec_encode: ") + vpx_codec_error(fCodec);
        return false;
    }
    vpx_codec_iter_t iter = nullptr;
    // One encode call can yield packets of several kinds, and only frame packets carry picture
    // data. The iterator starts at null and the loop runs until the codec has no more. The bytes
    // are copied because libvpx owns the packet memory.
    while (const vpx_codec_cx_pkt_t* pkt = vpx_codec_get_cx_data(fCodec, &iter)) {
        if (pkt->kind != VPX_CODEC_CX_FRAME_PKT)
            continue;
        const auto* bytes = static_cast<const uint8_t*>(pkt->data.frame.buf);
        out.insert(out.end(), bytes, bytes + pkt->data.frame.sz);
        keyFrame = keyFrame || (pkt->data.frame.flags & VPX_FRAME_IS_KEY);
    }
    if (out.empty()) {
        fError = "the encoder produced no frame";
        return false;
    }
    return true;
}

bool isVp8KeyFrame(const std::vector<uint8_t>& frame)
{
    // In VP8 the lowest bit of the first byte is 0 for a key frame and 1 for a delta frame. An
    // empty frame counts as no key frame.
    return !frame.empty() && (frame[0] & 1) == 0;
}

} // namespace xvmpeer
