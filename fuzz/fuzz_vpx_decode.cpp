// Frames and changed rectangles for TVpxDecoder::decode, as a Host could send
// them, one decoder per input so that key and delta frames follow each other.
// Input: 1 byte pixel order (bit 0), 2 bytes buffer width and height (1 ..
// 128 each), then records until the input ends:
//   1 byte: bit 0 = a key frame (new buffer and codec context), bits 1..7 =
//   rectangle count; the rectangles as four int16 little-endian each; 2
//   bytes little-endian data length, then the data (cut at the input's end).
// Checks: the rectangles written back are empty or inside the buffer with
// even left and top; ASan and UBSan watch every read and write.
#include "fuzzcheck.h"
#include "screen/screenframe.h"
#include "screen/screenlimits.h"
#include "screen/vpxdecoder.h"

#include <QtEndian>

#include <algorithm>
#include <list>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Small pictures only: libvpx allocates for any key frame the bounds allow.
    TScreenLimits::setMaxScreen(256, 256 * 256);
    if (size < 3)
        return 0;
    TVpxDecoder decoder(false, data[0] & 1);
    const TSize bufferSize{1 + data[1] % 128, 1 + data[2] % 128};
    TScreenFrame frame(bufferSize, 4);
    size_t at = 3;
    while (at < size) {
        const uint8_t head = data[at++];
        std::list<TRect> rects;
        for (int i = 0; i < (head >> 1) && at + 8 <= size; ++i, at += 8)
            rects.push_back({qFromLittleEndian<qint16>(data + at), qFromLittleEndian<qint16>(data + at + 2),
                             qFromLittleEndian<qint16>(data + at + 4), qFromLittleEndian<qint16>(data + at + 6)});
        if (at + 2 > size)
            break;
        const size_t length = std::min<size_t>(qFromLittleEndian<quint16>(data + at), size - at - 2);
        at += 2;
        const std::vector<unsigned char> bytes(data + at, data + at + length);
        at += length;
        if (head & 1) {
            check(frame.initFrame(bufferSize, 4));
            decoder.fNeedInit = true;
        }
        const bool ok = decoder.decode(bytes, frame.fPixels.data(), frame.bounds(), 4, rects);
        if (!ok)
            continue;
        const TRect bounds = frame.bounds();
        for (const TRect& r : rects) {
            check(r == TRect{} || (bounds.containsRect(r) && !r.isEmpty()));
            check(r.left % 2 == 0 && r.top % 2 == 0);
        }
    }
    return 0;
}
