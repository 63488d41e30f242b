#pragma once

#include "renderinputthread.h"

// The writer of the screen channel: passes of TScreenChannelWriter until
// it is asked to stop or a pass fails. A pass that found no input events
// is followed by a pause of at most IdleWaitMs, which the next input event
// ends at once when the sink offers IInputEventSignal; after a pass with
// events the next starts at once. Started right after the input thread.
class TRenderOutputThread : public TScreenChannelThread
{
    Q_OBJECT

public:
    static constexpr int IdleWaitMs = 1;

    using TScreenChannelThread::TScreenChannelThread;

    // Before start; empty: the channel's own compression.
    void setCompressor(TScreenChannelWriter::TCompressor compressor) { fCompressor = std::move(compressor); }

protected:
    void run() override;

private:
    TScreenChannelWriter::TCompressor fCompressor;
};
