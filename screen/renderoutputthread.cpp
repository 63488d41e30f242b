#include "renderoutputthread.h"

#include "network/msgtransport.h"

TRenderOutputThread::TRenderOutputThread(const TScreenChannel& channel, IRenderSink* sink, TIOSynchronizer* sync,
                                         TMsgManager<TMyMessage>* messages, TMsgManager<TMyMessage>* auxMessages,
                                         bool useZstd)
    : fChannel(channel),
      fSink(sink),
      fSync(sync),
      fMessages(messages),
      fAuxMessages(auxMessages),
      fUseZstd(useZstd)
{
}

void TRenderOutputThread::run()
{
    TScreenChannelWriter writer(fChannel, fSync->fWriterMutex, *fSink, *fMessages, *fAuxMessages, fUseZstd);
    writer.setCompressor(fCompressor);
    while (!isInterruptionRequested()) {
        const TScreenChannelWriter::TPassResult result = writer.runPass();
        if (result == TScreenChannelWriter::PassFailed) {
            if (!isInterruptionRequested())
                fEndState = writer.endState();
            return;
        }
        if (result == TScreenChannelWriter::PassIdle)
            msleep(1);
    }
}
