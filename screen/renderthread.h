#pragma once

#include "framepayload.h"
#include "screenchannel.h"

#include "core/message.h"
#include "network/msgmanager.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

class IRenderSink;
class TConnection;
class TTransportContext;

// One attempt of a full-control or view-only session with one connection's
// Host: opens the screen channel (mode 1), performs the opening exchange
// (the Host's value 1, its status and its session configuration, the
// viewer's answer), then runs the input and output threads and every
// 200 ms handles the messages they received, until one of the three ends.
// Every reconnect is a new object.
//
// Threads: the owner (the remote-screen window) creates it, sets
// fFilesRequestHandler and the seams, starts it, and stops it with
// requestStop() and wait(); fEndState and fSessionStarted are read after
// finished. The signals are emitted on this thread. The connection record
// is held for the whole run (GlobalViewer::FindConnectionById; the channel's
// context keeps a hold of its own) and read and written only under its own
// lock.
class TRenderThread : public QThread
{
    Q_OBJECT

public:
    // The Host screen is read every 200 ms for messages.
    static constexpr int MessagePollMs = 200;
    // Throughput reported when a probe comes back within a second.
    static constexpr qint64 FastLinkBytesPerSecond = 100 * 1048576;

    TRenderThread(const QString& connectionId, IRenderSink* sink);
    ~TRenderThread() override;

    // Asks the session to end and aborts its channel (through the context
    // manager's stopThread), so that the connect, a read or a write in
    // progress ends at once instead of at its time-out. Any thread.
    void requestStop();

    // Handles one message of fMsgManager's receive list; always true.
    bool processRspMsg(TMyMessage& message);

    // How the session ended (TScreenProtocol::TEndState); read after finished.
    std::atomic<qint32> fEndState{0};
    // Set once the configuration answer is sent and the sink knows the
    // Host's screen size.
    std::atomic<bool> fSessionStarted{false};
    // Host screen size from the Host's configuration; written by run().
    qint32 fHostScreenWidth = 0;
    qint32 fHostScreenHeight = 0;
    qint64 fTerminalSessionId = -1;
    // Messages of packet kind 13 and 14, both directions; fMsgManager is
    // also the target of the clipboard-file serve thread.
    TMsgManager<TMyMessage> fMsgManager;
    TMsgManager<TMyMessage> fAuxMsgManager;
    // Receives the Host's code-11 messages (from the input thread); set
    // before start.
    std::function<void(TMyMessage*)> fFilesRequestHandler;
    // Set before start: the reader of frame records, and (tests) the
    // compression of event blocks; see TRenderInputThread and
    // TScreenChannelWriter.
    TFramePayloadReaderFactory fFrameReaderFactory = createFramePayloadReader;
    TScreenChannelWriter::TCompressor fEventCompressor;

signals:
    void clipboardReceived(const QByteArray& data);
    void hostClipboardChanged();
    void clipboardFilesReceived(const QByteArray& data);

protected:
    void run() override;

private:
    class TSessionThreads;

    // Records an end state unless one is recorded already.
    void recordEnd(qint32 state);
    // The same for a failure, unless it came from a stop: closing the
    // channel for a stop fails what was reading or writing on it.
    void recordFailure(qint32 state);
    // The session after the channel is open: the opening exchange, then the
    // input and output threads.
    void runSession(TTransportContext& context, TConnection& connection);
    void drainMessages();

    const QString fConnectionId;
    IRenderSink* const fSink;
    // What requestStop() reaches besides the channel: while the session
    // runs, its two threads, which are told to stop before the channel is
    // aborted under them.
    QMutex fStopLock;
    TSessionThreads* fStopThreads = nullptr; // under fStopLock
};
