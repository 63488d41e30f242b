#pragma once

// VP8 encoding for the test Host's screen channel: plain libvpx with the
// peers' own colour conversion, nothing from the viewer's decoder, so a
// fault there cannot hide behind the same fault here.

#include <cstdint>
#include <string>
#include <vector>

struct vpx_codec_ctx;
struct vpx_image;

namespace xvmpeer {

// 32-bit B, G, R, A pixels (rows `stride` bytes apart) to the three planes of
// I420: BT.601 studio range, each chroma sample the mean of its 2 x 2 block
// (of the pixels inside the picture at an odd right or bottom edge).
void bgraToI420(const uint8_t* bgra, int width, int height, int stride, uint8_t* y, int yStride, uint8_t* u,
                int uStride, uint8_t* v, int vStride);
// The same into one packed buffer: the Y plane (width x height), then U and
// V ((width + 1) / 2 x (height + 1) / 2 each), as raw I420 files hold them.
std::vector<uint8_t> bgraToI420(const uint8_t* bgra, int width, int height, int stride);
// Bytes of one packed I420 picture.
size_t i420Size(int width, int height);

class Vp8Encoder
{
public:
    struct Options
    {
        int threads = 1;
        int bitrateKbps = 2000;
        // libvpx's speed setting for real-time encoding (4 .. 16; higher is faster).
        int cpuUsed = 8;
    };

    Vp8Encoder(int width, int height);
    Vp8Encoder(int width, int height, const Options& options);
    ~Vp8Encoder();
    Vp8Encoder(const Vp8Encoder&) = delete;
    Vp8Encoder& operator=(const Vp8Encoder&) = delete;

    // False when libvpx refused the configuration; error() says why.
    bool isValid() const { return fCodec != nullptr; }
    const std::string& error() const { return fError; }
    int width() const { return fWidth; }
    int height() const { return fHeight; }

    // Encodes one picture of B, G, R, A pixels. The first picture and every
    // picture with forceKeyFrame become key frames; the others are delta
    // frames. `out` receives the frame's bytes (never empty on success).
    bool encode(const uint8_t* bgra, int stride, bool forceKeyFrame, std::vector<uint8_t>& out, bool& keyFrame);

private:
    int fWidth;
    int fHeight;
    int64_t fPts = 0;
    vpx_codec_ctx* fCodec = nullptr;
    vpx_image* fImage = nullptr;
    std::string fError;
};

// True when a VP8 frame's first byte marks a key frame.
bool isVp8KeyFrame(const std::vector<uint8_t>& frame);

} // namespace xvmpeer
