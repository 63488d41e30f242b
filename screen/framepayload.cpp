/*
 * Ties the payload reader interface to TFrameRecordReader, its default implementation.
 */
#include "framepayload.h"

#include "framerecords.h"

std::unique_ptr<IFramePayloadReader> createFramePayloadReader(IRenderSink& sink, bool useZstd)
{
    return std::make_unique<TFrameRecordReader>(sink, useZstd);
}
