#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

class IRenderSink;

// Where the input thread hands the decrypted payload of each frame packet:
// the reader of the frame records, which decodes them and paints them
// through the render sink. One reader per input thread, so it may keep
// state across packets (the last Host screen size it reported, which log
// lines it has written).
class IFramePayloadReader
{
public:
    virtual ~IFramePayloadReader() = default;
    // Reads the records of one non-empty payload into the sink. Returns 0 to
    // go on, otherwise the end state that ends the session (3 when a bitmap
    // does not decompress, 4 for a bad or refused record).
    virtual qint32 readFrames(QByteArray& payload) = 0;
};

// Makes the reader of one input thread, for its sink and the channel's zstd
// decision.
using TFramePayloadReaderFactory =
    std::function<std::unique_ptr<IFramePayloadReader>(IRenderSink& sink, bool useZstd)>;

// The frame-record reader the screen threads use unless told otherwise:
// TFrameRecordReader (framerecords.h).
std::unique_ptr<IFramePayloadReader> createFramePayloadReader(IRenderSink& sink, bool useZstd);
