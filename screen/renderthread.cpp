#include "renderthread.h"

#include "rendersink.h"
#include "renderinputthread.h"
#include "renderoutputthread.h"
#include "screenlimits.h"
#include "terminalsession.h"

#include "addressbook/connection.h"
#include "core/commonutils.h"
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
        QMutexLocker locker(&fOwner.fStopLock);
        fOwner.fStopThreads = this;
    }
    ~TSessionThreads()
    {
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
    requestInterruption();
    {
        // The session's threads hear of the stop before the channel closes
        // under them, so that they do not count it as a failure.
        QMutexLocker locker(&fStopLock);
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
    std::unique_ptr<TTransportContext, TContextRelease> context(GlobalViewer::ContextManager->createContext());
    TConnectionHold connection =
        GlobalViewer::FindConnectionById ? GlobalViewer::FindConnectionById(fConnectionId) : TConnectionHold();
    if (!connection)
        return;

    bool loggedOn = false;
    {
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
    if (isInterruptionRequested())
        return;
    if (TTransportContext::authConnection(*context))
        runSession(*context, *connection.get());
    else
        recordFailure(TP::EndLogon);
}

void TRenderThread::runSession(TTransportContext& context, TConnection& connection)
{
    TScreenFeatures features;
    {
        TMyXmlLocker locker(&connection);
        if (connection.fHostVersion)
            features = TScreenFeatures::decide(*TVersion::current(), *connection.fHostVersion);
    }
    fSink->setVpxSupported(features.vpx);

    network::TIOHandlerQt& io = *context.fSocket;
    int first = 0;
    if (!io.readInt32(first, true))
        return recordFailure(TP::EndInputOutput);
    if (first != 1)
        return;
    int status = 0;
    if (!io.readInt32(status, true))
        return recordFailure(TP::EndInputOutput);
    if (status == TP::EndHostStatus || status == TP::EndLogon)
        recordEnd(status);
    qint64 length = 0;
    if (!io.readInt64(length, false))
        return recordFailure(TP::EndInputOutput);
    QByteArray document;
    if (length < 0 || length > TScreenChannelLimits::maxConfigBytes() ||
        (length > 0 && !io.readData(length, document)))
        return recordFailure(TP::EndInputOutput);

    // A document that does not parse leaves every field 0: the sink is told
    // of a 0 x 0 screen and the Host still gets an answer.
    base::TXmlRspConfigMsg config;
    config.unSerialize(document);
    // The sink scales its picture to the Host's screen: a size beyond the
    // screen bounds ends the session as a bad frame before it is used.
    if (!TScreenLimits::isValidScreenSize(config.screen_width, config.screen_height)) {
        GlobalViewer::logLine(QStringLiteral("TRenderThread: the Host screen size %1 x %2 is out of bounds")
                                  .arg(config.screen_width)
                                  .arg(config.screen_height),
                              1);
        return recordFailure(TP::EndBadFrame);
    }
    fHostScreenWidth = qint32(config.screen_width);
    fHostScreenHeight = qint32(config.screen_height);
    {
        TMyXmlLocker locker(&connection);
        if (!features.vpx && connection.codec_type == 1)
            connection.codec_type = 0;
        config.pixel_format = quint8(TCommonUtils::pixelFormatToInt(connection.ColorDepth));
        config.fps = connection.fps;
        config.flags = connection.Flags;
        config.codec_type = quint32(connection.codec_type);
        config.codec_quality = connection.codec_quality;
    }
    config.cpu_usage = 1;
    config.use_caching = false;
    config.need_cursor_image = true;
    config.terminal_session_id = fTerminalSessionId;
    QByteArray answer;
    config.serialize(answer);
    if (!io.writeInt64(answer.size(), false) || !io.writeData(answer))
        return recordFailure(TP::EndInputOutput);

    fSink->setHostScreenWidth(fHostScreenWidth);
    fSink->setHostScreenHeight(fHostScreenHeight);
    fSink->changeHostDesktopSettings();
    fSessionStarted = true;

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
    threads.stop();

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
        const float throughput =
            elapsed < 1.0f ? float(FastLinkBytesPerSecond) : float(message.data.size()) / elapsed;
        const long rounded = std::lround(throughput);
        auto* event = new base::TMyInputEvent();
        event->kind = TP::LinkSpeedEventKind;
        event->value = rounded < TP::SlowLinkBytesPerSecond ? 1 : 0;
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
    default:
        break;
    }
    return true;
}
