#include "renderoutputthread.h"

#include "network/msgtransport.h"

void TRenderOutputThread::run()
{
    TScreenChannelWriter writer(fChannel, fSync->fWriterMutex, *fSink, *fMessages, *fAuxMessages, fUseZstd);
    writer.setCompressor(fCompressor);
    while (!isInterruptionRequested()) {
        const TScreenChannelWriter::TPassResult result = writer.runPass();
        if (result == TScreenChannelWriter::PassFailed) {
            recordFailure(writer.endState());
            return;
        }
        if (result == TScreenChannelWriter::PassIdle)
            msleep(1);
    }
}
