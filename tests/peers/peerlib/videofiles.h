#pragma once

// The two files libvpx's command-line tools speak: IVF (vpxenc's output and
// vpxdec's input) and YUV4MPEG2 (raw pictures for vpxenc). Tests and the
// benchmark use them to compare the viewer's decoder with vpxdec.

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace xvmpeer {

// An IVF file of VP8 frames, one per 1/30 s.
QByteArray ivfFile(int width, int height, const std::vector<std::vector<uint8_t>>& frames);
// The frames of an IVF file; false when the file is cut short or not IVF.
bool readIvfFrames(const QByteArray& file, std::vector<std::vector<uint8_t>>& frames);

// The header of a YUV4MPEG2 stream of 4:2:0 pictures at 30 frames per second;
// each picture then follows as y4mFrameMarker() and the packed I420 bytes.
QByteArray y4mHeader(int width, int height);
QByteArray y4mFrameMarker();

} // namespace xvmpeer
