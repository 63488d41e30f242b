#include "framepayload.h"

std::unique_ptr<IFramePayloadReader> createFramePayloadReader(IRenderSink&, bool)
{
    return nullptr;
}
