#pragma once

// VP8 clips of the synthetic desktop with libvpx's own decoding of them: the
// frames as vpxenc or the test Host's encoder made them, and every picture
// as `vpxdec --i420` wrote it, converted by libyuv into 32-bit pixels. The
// viewer's decoder must reproduce those pixels exactly.

#include <QString>

#include <cstdint>
#include <vector>

namespace screentest {

struct Vp8Clip
{
    int width = 0;
    int height = 0;
    std::vector<std::vector<uint8_t>> frames;
    // Per frame: the key-frame flag of the frame's first byte.
    std::vector<bool> keyFrames;
    // Per frame: vpxdec's I420 picture converted with libyuv, B, G, R, A
    // (argb) and R, G, B, A (abgr), rows width x 4 bytes apart.
    std::vector<std::vector<uint8_t>> argb;
    std::vector<std::vector<uint8_t>> abgr;
    // What went wrong while making the clip, empty when nothing did.
    QString error;
};

// `count` frames encoded by vpxenc from the desktop's raw pictures, with a
// key frame at most every keyInterval frames.
Vp8Clip vpxencClip(int width, int height, int count, int keyInterval);
// `count` frames from the test Host's encoder, key frames at the given
// frame numbers (and the first).
Vp8Clip peerEncoderClip(int width, int height, int count, const std::vector<int>& keyAt);
// Frames received from elsewhere (a Host), with vpxdec's pictures of them.
Vp8Clip decodedClip(int width, int height, std::vector<std::vector<uint8_t>> frames);

} // namespace screentest
