/*
 * Runs the session's reading side: one packet reader lives on the thread's stack and is called
 * until a stop, a closed channel, the Host's end or a failure. Only a failure can leave an end
 * state behind.
 */
#include "renderinputthread.h"

#include "network/iohandler.h"
#include "network/msgtransport.h"

#include <QMutexLocker>

TScreenChannelThread::TScreenChannelThread(const TScreenChannel& channel, IRenderSink* sink, TIOSynchronizer* sync,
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

void TScreenChannelThread::recordFailure(qint32 endState)
{
    // Closing the channel for a stop makes a pending read fail too; the interruption must
    // therefore be requested before the channel is closed, or that failure would be recorded.
    if (!isInterruptionRequested())
        fEndState = endState;
}

void TRenderInputThread::run()
{
    TScreenChannelReader reader(fChannel, fSync->fWriterMutex, *fSink, *fMessages, *fAuxMessages);
    reader.setFilesRequestHandler(fFilesRequestHandler);
    if (fFrameReaderFactory)
        reader.setFrameReader(fFrameReaderFactory(*fSink, fUseZstd));

    while (!isInterruptionRequested() && fChannel.io->connected()) {
        TScreenChannelReader::TPacketResult result;
        {
            // Held for one packet only and released before the result is handled.
            QMutexLocker locker(&fSync->fReaderMutex);
            result = reader.readPacket();
        }
        if (result == TScreenChannelReader::HostEnded) {
            requestInterruption();
            break;
        }
        if (result == TScreenChannelReader::PacketFailed) {
            recordFailure(reader.endState());
            break;
        }
    }
}
