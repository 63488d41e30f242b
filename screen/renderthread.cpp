/*
 * Runs one remote-screen session from connect to teardown on its own thread. run() finds the
 * connection record, opens and authenticates the channel and passes it to runSession(), which does
 * the opening exchange and starts the input and output threads. While these two work on the shared
 * channel, this thread polls the message managers and turns what it finds into sink calls, signals
 * or input events. recordEnd() keeps the first cause of the end, so an early one is not replaced
 * by its consequences. A stop may come from another thread, and fStopLock guards the pointer
 * through which it reaches the session's threads.
 */
#include "renderthread.h"

#include "rendersink.h"
#include "renderinputthread.h"
#include "renderoutputthread.h"
#include "screenopening.h"
#include "terminalsession.h"

#include "addressbook/connection.h"
#include "core/globalviewer.h"
#include "core/tickcount.h"
#include "core/universallog.h"
#include "core/version.h"
#include "network/msgtransport.h"
#include "network/transportcontext.h"

#include <QMutexLocker>

#include <cmath>
#include <memory>

using TP = TScreenProtocol;

namespace {

// Hands the context back to the manager however run() ends.
struct TContextRelease
{
    void operator()(TTransportContext* context) const
    {
        // The manager is looked up again, because run() tested it only once at its start.
        if (GlobalViewer::ContextManager)
            GlobalViewer::ContextManager->deleteContext(context);
    }
};

} // namespace

// The input and output threads of one session. However the session's scope
// is left, both are told to stop, the channel is closed under them so that
// a blocked read or write ends at once, and both are waited for. While the
// session runs, requestStop() reaches them through the screen thread.
class TRenderThread::TSessionThreads
{
public:
    TSessionThreads(TRenderThread& owner, TRenderInputThread& input, TRenderOutputThread& output,
                    network::TTCPSocket& socket)
        : fOwner(owner), fInput(input), fOutput(output), fSocket(socket)
    {
        // Registered before start(), so a later stop finds both threads. Qt ignores an
        // interruption request on a thread that is not running yet; for a stop that early, the
        // loop in runSession() sees the screen thread's own flag instead.
        QMutexLocker locker(&fOwner.fStopLock);
        fOwner.fStopThreads = this;
    }
    ~TSessionThreads()
    {
        // Waits without holding fStopLock, so requestStop() is not blocked meanwhile. After an
        // earlier stop() the threads have finished and the waits return at once.
        stop();
        QMutexLocker locker(&fOwner.fStopLock);
        fOwner.fStopThreads = nullptr;
    }
    TSessionThreads(const TSessionThreads&) = delete;
    TSessionThreads& operator=(const TSessionThreads&) = delete;

    void start()
    {
        fInput.start(QThread::InheritPriority);
        fOutput.start(QThread::InheritPriority);
    }
    bool running() const
    {
        // interrupt() marks both threads, so testing the flag of one is enough. The end of either
        // thread ends the session for both.
        return !fInput.isInterruptionRequested() && !fInput.isFinished() && !fOutput.isFinished();
    }
    void interrupt()
    {
        fInput.requestInterruption();
        fOutput.requestInterruption();
    }
    void stop()
    {
        interrupt();
        fSocket.close();
        fInput.wait();
        fOutput.wait();
    }

private:
    TRenderThread& fOwner;
    TRenderInputThread& fInput;
    TRenderOutputThread& fOutput;
    network::TTCPSocket& fSocket;
};

TRenderThread::TRenderThread(const QString& connectionId, IRenderSink* sink)
    : fConnectionId(connectionId), fSink(sink)
{
}

TRenderThread::~TRenderThread() = default;

void TRenderThread::requestStop()
{
    // Set first, so that when the abort below makes a call fail on the screen thread,
    // recordFailure() already sees the stop and records nothing.
    requestInterruption();
    {
        // The session's threads hear of the stop before the channel closes
        // under them, so that they do not count it as a failure.
        QMutexLocker locker(&fStopLock);
        // Null outside a session. The destructor of TSessionThreads needs the same lock to clear
        // the pointer, so the object cannot go away during this call.
        if (fStopThreads)
            fStopThreads->interrupt();
    }
    // Aborts the channel whatever step it is in, the connect and the relay
    // included.
    if (GlobalViewer::ContextManager)
        GlobalViewer::ContextManager->stopThread(*this);
}

void TRenderThread::recordEnd(qint32 state)
{
    if (fEndState == TP::EndNone)
        fEndState = state;
}

void TRenderThread::recordFailure(qint32 state)
{
    if (!isInterruptionRequested())
        recordEnd(state);
}

void TRenderThread::run()
{
    if (!GlobalViewer::ContextManager)
        return;
    // Declared before the connection hold and therefore destroyed after it: the context is the
    // last thing run() gives back.
    std::unique_ptr<TTransportContext, TContextRelease> context(GlobalViewer::ContextManager->createContext());
    TConnectionHold connection =
        GlobalViewer::FindConnectionById ? GlobalViewer::FindConnectionById(fConnectionId) : TConnectionHold();
    if (!connection)
        return;

    bool loggedOn = false;
    {
        // The flag is copied out so that the record is not locked during the connect below, which
        // can take long.
        TMyXmlLocker locker(connection.get());
        loggedOn = connection->fLoggedOn;
    }
    if (!loggedOn) {
        recordEnd(TP::EndLogon);
        return;
    }

    context->fConnection = connection.duplicate();
    context->fMode = TTransportContext::ModeScreen;
    if (!TTransportContext::makeConnection(*context, false)) {
        recordFailure(TP::EndInputOutput);
        return;
    }
    // A stop can arrive just as the connect succeeds; the session then ends here with no end
    // state.
    if (isInterruptionRequested())
        return;
    if (TTransportContext::authConnection(*context))
        runSession(*context, *connection.get());
    else
        recordFailure(TP::EndLogon);
}

void TRenderThread::runSession(TTransportContext& context, TConnection& connection)
{
    // Keeps its default values when the Host's version is not known. It is decided before the
    // opening because the exchange needs vpx and both threads need zstd.
    TScreenFeatures features;
    {
        TMyXmlLocker locker(&connection);
        if (connection.fHostVersion)
            features = TScreenFeatures::decide(*TVersion::current(), *connection.fHostVersion);
    }
    fSink->setVpxSupported(features.vpx);

    network::TIOHandlerQt& io = *context.fSocket;
    const TScreenOpening::TResult opening = TScreenOpening::run(io, connection, features.vpx, fTerminalSessionId);
    // Recorded ahead of the failure, so when the opening yields both, the Host's own status is the
    // one that stays.
    if (opening.hostStatus != TP::EndNone)
        recordEnd(opening.hostStatus);
    if (opening.failure != TP::EndNone)
        return recordFailure(opening.failure);
    if (!opening.started)
        return;
    fHostScreenWidth = opening.hostScreenWidth;
    fHostScreenHeight = opening.hostScreenHeight;

    fSink->setHostScreenWidth(fHostScreenWidth);
    fSink->setHostScreenHeight(fHostScreenHeight);
    fSink->changeHostDesktopSettings();
    fSessionStarted = true;

    // The order of these locals matters: threads comes last and is destroyed first, and its
    // destructor waits for both threads before output, input, channel and sync, which they use,
    // are destroyed.
    TIOSynchronizer sync;
    const TScreenChannel channel{&io, context.fKeyHandle, context.fHostVersionNumber};
    TRenderInputThread input(channel, fSink, &sync, &fMsgManager, &fAuxMsgManager, features.zstd);
    input.setFilesRequestHandler(fFilesRequestHandler);
    input.setFrameReaderFactory(fFrameReaderFactory);
    TRenderOutputThread output(channel, fSink, &sync, &fMsgManager, &fAuxMsgManager, features.zstd);
    output.setCompressor(fEventCompressor);

    TSessionThreads threads(*this, input, output, *context.fSocket);
    threads.start();
    while (!isInterruptionRequested() && threads.running()) {
        msleep(MessagePollMs);
        drainMessages();
    }
    // Both threads must have finished before their end states are read below; the destructor would
    // stop them too late for that.
    threads.stop();

    // Used only when nothing was recorded earlier. If both threads report a state, the output
    // thread's replaces the input thread's.
    if (fEndState == TP::EndNone) {
        if (input.fEndState != TP::EndNone)
            fEndState = input.fEndState.load();
        if (output.fEndState != TP::EndNone)
            fEndState = output.fEndState.load();
    }
}

void TRenderThread::drainMessages()
{
    while (TMyMessage* raw = fMsgManager.receiveMessageGet()) {
        std::unique_ptr<TMyMessage> message(raw);
        processRspMsg(*message);
    }
    // Nothing here acts on auxiliary messages; they are taken out and deleted so that the list
    // does not grow.
    while (TMyMessage* raw = fAuxMsgManager.receiveMessageGet())
        delete raw;
}

bool TRenderThread::processRspMsg(TMyMessage& message)
{
    switch (message.code) {
    case TP::MsgThroughputProbe: {
        if (message.data.isEmpty())
            break;
        // In floating point from the start: the Host's tick may be anything,
        // and an integer difference could overflow.
        const float elapsed = float((double(TTickCount::getTickCount()) - double(message.int_param)) / 1000.0);
        // A probe of 400000 bytes that returns after 2000 ms gives 200000 bytes per second. Below
        // one second, a negative time included, the fast-link value is used, which also avoids a
        // division by zero.
        const float throughput =
            elapsed < 1.0f ? float(FastLinkBytesPerSecond) : float(message.data.size()) / elapsed;
        const long rounded = std::lround(throughput);
        auto* event = new base::TMyInputEvent();
        event->kind = TP::LinkSpeedEventKind;
        event->value = rounded < TP::SlowLinkBytesPerSecond ? 1 : 0;
        // The sink owns the event from here on; it travels to the Host in a block like other input
        // events.
        fSink->addEvent(event);
        break;
    }
    case TP::MsgTerminalSessions: {
        TXmlTerminalSessionList list;
        list.unSerialize(message.data);
        fSink->updateTerminalUsersList(list);
        break;
    }
    case TP::MsgClipboardContent:
        emit clipboardReceived(message.data);
        break;
    case TP::MsgHostClipboardChanged:
        emit hostClipboardChanged();
        break;
    case TP::MsgClipboardFileList:
        emit clipboardFilesReceived(message.data);
        break;
    // A files request also ends here when no handler was set for it; the caller frees the message.
    default:
        break;
    }
    return true;
}
