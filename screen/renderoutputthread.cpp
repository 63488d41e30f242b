/*
 * Runs write passes back to back while they have work and pauses only after an idle one; a failed
 * pass ends the thread with its end state.
 */
#include "renderoutputthread.h"

#include "rendersink.h"

#include "network/msgtransport.h"

void TRenderOutputThread::run()
{
    TScreenChannelWriter writer(fChannel, fSync->fWriterMutex, *fSink, *fMessages, *fAuxMessages, fUseZstd);
    writer.setCompressor(fCompressor);
    // Null when the sink does not offer input events; idle passes then sleep for the plain
    // interval.
    IInputEventSignal* const events = dynamic_cast<IInputEventSignal*>(fSink);
    while (!isInterruptionRequested()) {
        const TScreenChannelWriter::TPassResult result = writer.runPass();
        if (result == TScreenChannelWriter::PassFailed) {
            recordFailure(writer.endState());
            return;
        }
        if (result != TScreenChannelWriter::PassIdle)
            continue;
        if (events)
            events->waitForInputEvent(IdleWaitMs);
        else
            msleep(IdleWaitMs);
    }
}
