#pragma once

#include "framepayload.h"
#include "msgmanager.h"
#include "screenchannel.h"

#include "core/message.h"

#include <QThread>

#include <atomic>
#include <functional>

class IRenderSink;
class TIOSynchronizer;

// The reader of the screen channel: reads the Host's packets one after the
// other, each under the channel's reader lock, until the Host ends the
// session, a packet fails or it is asked to stop. Frame records go straight
// to the render sink through the frame reader, monitor lists to the sink,
// pings are answered, messages are queued for the screen thread (code 11 to
// the files-request handler when one is set).
//
// Created and started by the screen thread once the opening exchange is
// done; the screen thread interrupts it, closes the channel and waits for
// it. A read that fails because the channel was closed for a stop records
// nothing.
class TRenderInputThread : public QThread
{
    Q_OBJECT

public:
    // Nothing is owned; everything must outlive the thread.
    TRenderInputThread(const TScreenChannel& channel, IRenderSink* sink, TIOSynchronizer* sync,
                       TMsgManager<TMyMessage>* messages, TMsgManager<TMyMessage>* auxMessages, bool useZstd);

    // Before start.
    void setFilesRequestHandler(std::function<void(TMyMessage*)> handler) { fFilesRequestHandler = std::move(handler); }
    // Before start; the default is createFramePayloadReader.
    void setFrameReaderFactory(TFramePayloadReaderFactory factory) { fFrameReaderFactory = std::move(factory); }

    // 0, or the end state of the failure that ended the thread; read after wait().
    std::atomic<qint32> fEndState{0};

protected:
    void run() override;

private:
    const TScreenChannel fChannel;
    IRenderSink* const fSink;
    TIOSynchronizer* const fSync;
    TMsgManager<TMyMessage>* const fMessages;
    TMsgManager<TMyMessage>* const fAuxMessages;
    const bool fUseZstd;
    std::function<void(TMyMessage*)> fFilesRequestHandler;
    TFramePayloadReaderFactory fFrameReaderFactory = createFramePayloadReader;
};
