#pragma once

#include "msgmanager.h"
#include "screenchannel.h"

#include "core/message.h"

#include <QThread>

#include <atomic>

class IRenderSink;
class TIOSynchronizer;

// The writer of the screen channel: passes of TScreenChannelWriter until
// it is asked to stop or a write fails. A pass that found no input events
// is followed by a 1 ms pause; after a pass with events the next starts at
// once.
//
// Created and started by the screen thread right after the input thread;
// interrupted and waited for by it. A write that fails because the channel
// was closed for a stop records nothing.
class TRenderOutputThread : public QThread
{
    Q_OBJECT

public:
    // Nothing is owned; everything must outlive the thread.
    TRenderOutputThread(const TScreenChannel& channel, IRenderSink* sink, TIOSynchronizer* sync,
                        TMsgManager<TMyMessage>* messages, TMsgManager<TMyMessage>* auxMessages, bool useZstd);

    // Before start; empty: the channel's own compression.
    void setCompressor(TScreenChannelWriter::TCompressor compressor) { fCompressor = std::move(compressor); }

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
    TScreenChannelWriter::TCompressor fCompressor;
};
