#pragma once

#include "framepayload.h"
#include "screenchannel.h"

#include "core/message.h"
#include "network/msgmanager.h"

#include <QThread>

#include <atomic>
#include <functional>

class IRenderSink;
class TIOSynchronizer;

// What the input and output threads of one session share: the open
// channel, the render sink, the channel's synchroniser (its first lock is
// the reader lock, its second the write lock), the screen thread's two
// message managers and the zstd decision. Nothing is owned; everything must
// outlive the thread. Created and started by the screen thread once the
// opening exchange is done; the screen thread interrupts both, closes the
// channel and waits for them. A read or write that fails because the
// channel was closed for a stop records nothing.
class TScreenChannelThread : public QThread
{
    Q_OBJECT

public:
    TScreenChannelThread(const TScreenChannel& channel, IRenderSink* sink, TIOSynchronizer* sync,
                         TMsgManager<TMyMessage>* messages, TMsgManager<TMyMessage>* auxMessages, bool useZstd);

    // 0, or the end state of the failure that ended the thread; read after wait().
    std::atomic<qint32> fEndState{0};

protected:
    // Records the end state of a failure, unless the thread was asked to stop.
    void recordFailure(qint32 endState);

    const TScreenChannel fChannel;
    IRenderSink* const fSink;
    TIOSynchronizer* const fSync;
    TMsgManager<TMyMessage>* const fMessages;
    TMsgManager<TMyMessage>* const fAuxMessages;
    const bool fUseZstd;
};

// The reader of the screen channel: reads the Host's packets one after the
// other, each under the channel's reader lock, until the Host ends the
// session, a packet fails or it is asked to stop. Frame records go straight
// to the render sink through the frame reader, monitor lists to the sink,
// pings are answered, messages are queued for the screen thread (code 11 to
// the files-request handler when one is set).
class TRenderInputThread : public TScreenChannelThread
{
    Q_OBJECT

public:
    using TScreenChannelThread::TScreenChannelThread;

    // Before start.
    void setFilesRequestHandler(std::function<void(TMyMessage*)> handler) { fFilesRequestHandler = std::move(handler); }
    // Before start; the default is createFramePayloadReader.
    void setFrameReaderFactory(TFramePayloadReaderFactory factory) { fFrameReaderFactory = std::move(factory); }

protected:
    void run() override;

private:
    std::function<void(TMyMessage*)> fFilesRequestHandler;
    TFramePayloadReaderFactory fFrameReaderFactory = createFramePayloadReader;
};
