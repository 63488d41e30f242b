/*
 * Runs one remote terminal session on a thread of its own: run() connects, checks that the Host
 * can do a terminal, starts a message transport, requests a shell and stays in receiveLoop until
 * the channel ends. Output from the Host leaves through deliver() as signals; input, sizes and
 * stop requests from other threads go through sendAttached(), which reaches the transport only
 * while run() has it attached under fTransportMutex. Shell and account have to be set before the
 * thread starts, because run() takes them over once. With flow control on, pendingBytes pauses
 * reading and consumedBytes drives the acknowledgements to the Host.
 */
#include "terminaltask.h"

#include "terminalprotocol.h"

#include "addressbook/connection.h"
#include "buildsettings.h"
#include "core/globalviewer.h"
#include "core/message.h"
#include "core/uiseam.h"
#include "core/universallog.h"
#include "core/version.h"
#include "network/msgtransport.h"
#include "network/transportcontext.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QScopeGuard>

#include <algorithm>
#include <memory>

using TP = TTerminalProtocol;

void wipe(QString& text)
{
    // A string that shares its characters (or points at static ones) is
    // not written to: the other owner wipes its own.
    if (text.isDetached())
        text.fill(QChar(0));
    text = QString();
}

namespace {

QByteArray serialized(TMyMessage& message)
{
    QByteArray payload;
    message.serialize(payload);
    return payload;
}

// Columns travel in int_32_param and rows in int_param; swapping them would still serialize, but
// transpose the remote screen.
QByteArray sizeMessage(int columns, int rows)
{
    TMyMessage message;
    message.code = TP::CodeSize;
    message.int_32_param = columns;
    message.int_param = rows;
    return serialized(message);
}

} // namespace

// The channel's stream transport as the capability wait and the receive
// loop use it.
class TTerminalTaskViewer::TTransportChannel final : public TReceiveChannel
{
public:
    // Keeps a reference only, so the transport must outlive the channel; in run() both are locals,
    // the transport declared first.
    explicit TTransportChannel(TMsgTransportThread& transport) : fTransport(transport) {}
    bool read(int& code, QByteArray& payload) override { return fTransport.read(code, payload); }
    void send(int code, const QByteArray& payload) override { fTransport.send(code, payload); }
    void setInputBufferLimit(qint64 bytes) override { fTransport.setInputBufferLimit(bytes); }
    bool ended() const override { return fTransport.isInterruptionRequested() || fTransport.isFinished(); }

private:
    TMsgTransportThread& fTransport;
};

TTerminalTaskViewer::TTerminalTaskViewer(const QString& connectionId, QObject* parent)
    : QThread(parent), fConnectionId(connectionId)
{
    // The name the thread runs under.
    setObjectName(QStringLiteral("TTerminalTaskViewer"));
}

// The wait is bounded by DestructorWaitMs. The password is wiped here too because a task that was
// never started has not been through the guard in run() that normally does it.
TTerminalTaskViewer::~TTerminalTaskViewer()
{
    shutdown();
    wait(DestructorWaitMs);
    wipeOsPassword();
}

void TTerminalTaskViewer::setRequestedShell(const QString& shell)
{
    QMutexLocker lock(&fFieldsMutex);
    fRequestedShell = shell;
}

QString TTerminalTaskViewer::requestedShell() const
{
    QMutexLocker lock(&fFieldsMutex);
    return fRequestedShell;
}

QString TTerminalTaskViewer::effectiveShell() const
{
    QMutexLocker lock(&fFieldsMutex);
    return fEffectiveShell;
}

void TTerminalTaskViewer::setUserContext(int context)
{
    fUserContext = context;
}

// Both values are raised to at least 1, so a view that is collapsed to 0 x 0 still asks for 1 x 1.
// Without a running session the size is only stored, and receiveLoop sends it when the Host
// reports the start.
void TTerminalTaskViewer::setInitialSize(int columns, int rows)
{
    fColumns = std::max(1, columns);
    fRows = std::max(1, rows);
}

void TTerminalTaskViewer::setOsAccount(const QString& userName, const QString& password)
{
    QMutexLocker lock(&fFieldsMutex);
    fOsUserName = userName;
    wipe(fOsPassword);
    // Characters of the task's own, so that wiping reaches them.
    fOsPassword = QString(password.constData(), password.size());
}

void TTerminalTaskViewer::wipeOsPassword()
{
    QMutexLocker lock(&fFieldsMutex);
    wipe(fOsPassword);
}

// Maps the requested shell to one that suits the Host. On Windows an unknown or empty request ends
// at ShellCmd, and "pwsh" becomes ShellPowerShell, while "pwsh.exe" stays. Elsewhere the mapping
// runs the other way: ShellPowerShell becomes "pwsh", ShellCmd or nothing becomes ShellDefault,
// and another name such as "zsh" passes unchanged.
QString TTerminalTaskViewer::effectiveShellFor(const QString& requested, bool windowsHost)
{
    if (windowsHost) {
        if (requested == TP::ShellCmd || requested == TP::ShellPowerShell || requested == QLatin1String("pwsh.exe"))
            return requested;
        if (requested == QLatin1String("pwsh"))
            return TP::ShellPowerShell;
        return TP::ShellCmd;
    }
    if (requested == TP::ShellPowerShell)
        return QStringLiteral("pwsh");
    if (requested == TP::ShellCmd || requested.isEmpty())
        return TP::ShellDefault;
    return requested;
}

void TTerminalTaskViewer::setState(int state)
{
    // The exchange stores and compares in one step, so setting the same state twice emits a single
    // signal.
    if (fState.exchange(state) != state)
        emit stateChanged(state);
}

void TTerminalTaskViewer::log(const QString& suffix, TLogLevel level) const
{
    GlobalViewer::logLine(fLogPrefix + suffix, level);
}

// The mutex is held across the send, not just the check: run() detaches the transport under the
// same mutex before tearing it down, so the object on its stack cannot vanish during the call.
// False means that no transport is attached.
bool TTerminalTaskViewer::sendAttached(int code, const QByteArray& payload)
{
    QMutexLocker lock(&fTransportMutex);
    if (!fTransport)
        return false;
    fTransport->send(code, payload);
    return true;
}

void TTerminalTaskViewer::write(const QByteArray& bytes)
{
    // Input before the Host's start message or after its stop is dropped, not queued.
    if (!fSessionRunning || bytes.isEmpty())
        return;
    // Cuts the input into messages of at most MaxDataBytes: input two and a half times that size
    // goes out as three, the last one half full. If the transport is detached in between, the
    // remainder is dropped.
    for (qsizetype at = 0; at < bytes.size(); at += TP::MaxDataBytes) {
        TMyMessage message;
        message.code = TP::CodeData;
        message.data = bytes.mid(at, TP::MaxDataBytes);
        if (!sendAttached(TP::CodeData, serialized(message)))
            return;
    }
}

void TTerminalTaskViewer::resize(int columns, int rows)
{
    setInitialSize(columns, rows);
    if (fSessionRunning)
        sendAttached(TP::CodeSize, sizeMessage(fColumns, fRows));
}

// Ends the session but not the task: no interruption is requested, so receiveLoop keeps running,
// and the state changes only when the Host answers with its own stop message.
void TTerminalTaskViewer::stopSession()
{
    TMyMessage message;
    message.code = TP::CodeStop;
    sendAttached(TP::CodeStop, serialized(message));
}

void TTerminalTaskViewer::shutdown()
{
    TMyMessage message;
    message.code = TP::CodeStop;
    const QByteArray payload = serialized(message);
    {
        QMutexLocker lock(&fTransportMutex);
        if (fTransport) {
            // The receive loop or the capability wait notices within a
            // poll step, and the stop message goes out meanwhile.
            fTransport->send(TP::CodeStop, payload);
            // Requested after the stop message has been handed over and with the mutex still held,
            // so run() cannot detach the transport between the two steps.
            requestInterruption();
            return;
        }
    }
    // Opening the channel, or tearing it down: every socket of the task's
    // contexts is aborted, so that a connect or a read returns at once.
    stopNow();
}

void TTerminalTaskViewer::stopNow()
{
    // Without a manager there is no context whose socket could be aborted, as run() returns at
    // once in that case; the flag is enough.
    if (GlobalViewer::ContextManager)
        GlobalViewer::ContextManager->stopThread(*this);
    else
        requestInterruption();
}

void TTerminalTaskViewer::attach(TMsgTransportThread* transport)
{
    QMutexLocker lock(&fTransportMutex);
    fTransport = transport;
}

bool TTerminalTaskViewer::transportEnded(const TReceiveChannel& transport) const
{
    return isInterruptionRequested() || transport.ended();
}

void TTerminalTaskViewer::deliver(const QByteArray& bytes)
{
    // Counted before the signal goes out, so a receiver that subtracts what it has handled never
    // takes off bytes not yet added. Unless the count is lowered again, receiveLoop stays paused
    // above PauseAboveBytes.
    if (flowControl)
        pendingBytes += bytes.size();
    emit dataReceived(bytes);
}

void TTerminalTaskViewer::sendSize(TReceiveChannel& transport)
{
    transport.send(TP::CodeSize, sizeMessage(fColumns, fRows));
}

// Returns false for a message that cannot be read or parsed, leaving flow and flags untouched and
// emitting nothing.
bool TTerminalTaskViewer::handleCapabilities(TReceiveChannel& transport, const QByteArray& payload, TFlow& flow,
                                             qint32* flags)
{
    TMyMessage message;
    TP::TCapabilities capabilities;
    if (!TP::readMessage(TP::CodeCapabilities, payload, message) ||
        !TP::parseCapabilities(message, capabilities))
        return false;
    if (capabilities.flowFlags & TP::FlowSupported) {
        // run() sets this limit up front for a Host that is not Windows; limitSet keeps it from
        // being set again. For a Windows Host it takes effect only here, once the Host has
        // announced flow support.
        if (flowControl && !flow.limitSet) {
            transport.setInputBufferLimit(InputLimitBytes);
            flow.limitSet = true;
        }
        flow.acknowledge = flowControl;
    }
    if (flags)
        *flags = capabilities.flags;
    emit capabilitiesReceived(capabilities.flags, capabilities.shells, capabilities.labels,
                              capabilities.currentUser);
    return true;
}

// True only if a readable capability message arrives in time and includes CapOsAccount. The first
// such message decides, even if it is unreadable; a timeout, an interruption or an ended transport
// gives false.
bool TTerminalTaskViewer::waitForCapabilities(TReceiveChannel& transport, TFlow& flow)
{
    const int waitMs = UiSeam::pauseMs(UiSeam::TPause::TerminalCapabilityWait);
    QElapsedTimer clock;
    clock.start();
    while (!transportEnded(transport) && clock.elapsed() < waitMs) {
        int code = 0;
        QByteArray payload;
        if (!transport.read(code, payload)) {
            msleep(5);
            continue;
        }
        // Output that arrives ahead of the capabilities is passed on, as receiveLoop would never
        // see it again.
        if (code == TP::CodeData) {
            TMyMessage message;
            if (TP::readMessage(TP::CodeData, payload, message))
                deliver(message.data);
        } else if (code == TP::CodeCapabilities) {
            qint32 flags = 0;
            return handleCapabilities(transport, payload, flow, &flags) && (flags & TP::CapOsAccount);
        }
    }
    return false;
}

// Each outer pass drains what the transport has, acknowledges consumed output and sleeps. idle
// counts the passes in a row that found nothing to do and sets both the sleep time and when small
// acknowledgements go out.
void TTerminalTaskViewer::receiveLoop(TReceiveChannel& transport, TFlow& flow)
{
    int idle = 1;
    qint64 acknowledged = 0;
    QByteArray held;
    qsizetype heldOffset = 0;
    for (;;) {
        if (transportEnded(transport))
            break;
        ++idle;
        for (;;) {
            // Checked before every slice and every read, so a delivery here exceeds the threshold
            // by at most one slice. While paused nothing is read and the transport's input fills
            // towards its limit. Resetting idle keeps the sleep at 1 ms, so output resumes
            // quickly.
            if (flowControl && pendingBytes > PauseAboveBytes) {
                idle = 0;
                break;
            }
            // The rest of a large message goes out before anything else is read, which keeps the
            // output in order.
            if (!held.isEmpty()) {
                const qsizetype n = std::min(SliceBytes, held.size() - heldOffset);
                const QByteArray slice = held.mid(heldOffset, n);
                heldOffset += n;
                if (heldOffset >= held.size()) {
                    held.clear();
                    heldOffset = 0;
                }
                deliver(slice);
                idle = 0;
                continue;
            }
            int code = 0;
            QByteArray payload;
            if (!transport.read(code, payload))
                break;
            idle = 0;
            switch (code) {
            case TP::CodeStart:
                fHostStarted = true;
                if (!fSessionRunning) {
                    // Raised before the size is sent: a resize() that stored its size earlier is
                    // covered by sendSize, and a later one sees the flag and sends its own
                    // message. A repeated start message during a session changes nothing.
                    fSessionRunning = true;
                    sendSize(transport);
                    setState(StateRunning);
                    emit sessionStarted();
                }
                break;
            case TP::CodeData: {
                TMyMessage message;
                // The break leaves only the switch: an unreadable message is skipped and reading
                // goes on.
                if (!TP::readMessage(TP::CodeData, payload, message))
                    break;
                if (flowControl && message.data.size() > SliceBytes) {
                    held = std::move(message.data);
                    heldOffset = 0;
                } else {
                    deliver(message.data);
                }
                break;
            }
            case TP::CodeStop:
                // The exchange lets one stop count once; run() uses the same step after the loop,
                // so sessionStopped is emitted either here or there, not twice. After this stop
                // the channel stays open and a new start message would begin another session.
                if (fSessionRunning.exchange(false)) {
                    setState(StateConnected);
                    emit sessionStopped();
                }
                // The account was turned down: the channel has nothing
                // more to carry.
                if (!fHostStarted && fUserContext == TP::ContextOsAccount)
                    return;
                break;
            case TP::CodeCapabilities:
                handleCapabilities(transport, payload, flow);
                break;
            default:
                break;
            }
        }
        if (flow.acknowledge) {
            // Read once, so that the amount reported and the amount remembered agree even if the
            // consumer adds to it meanwhile.
            const qint64 consumed = consumedBytes;
            const qint64 unacknowledged = consumed - acknowledged;
            // Sends the difference, not the total: with 5000 bytes consumed and 3000 acknowledged,
            // 2000 are reported. An amount below AcknowledgeBytes waits for a pass with nothing to
            // do, which saves small messages during heavy output.
            if (unacknowledged >= AcknowledgeBytes || (unacknowledged > 0 && idle > 0)) {
                TMyMessage message;
                message.code = TP::CodeAcknowledge;
                message.int_param = unacknowledged;
                transport.send(TP::CodeAcknowledge, serialized(message));
                acknowledged = consumed;
            }
        }
        // Passes with idle up to 4 sleep 1 ms, those from 5 to 49 sleep 5 ms, later ones 10 ms:
        // quick replies while data flows, little load on a quiet session.
        msleep(idle < 5 ? 1 : idle < 50 ? 5 : 10);
    }
}

void TTerminalTaskViewer::run()
{
    // However run ends: no password is left behind, and state 4 comes
    // before the thread's finished signal.
    const auto atEnd = qScopeGuard([this] {
        wipeOsPassword();
        // The guard is the first local in run() and therefore destroyed last: by now the transport
        // has been joined and the context and the connection record released.
        setState(StateFinished);
    });

    if (!GlobalViewer::ContextManager || !GlobalViewer::FindConnectionById)
        return;
    // Handed back to the manager, closing its socket, when run ends.
    const std::shared_ptr<TTransportContext> context = GlobalViewer::ContextManager->createSharedContext();
    if (!context)
        return;
    // Held for as long as the task reads the record.
    const TConnectionHold connection = GlobalViewer::FindConnectionById(fConnectionId);
    if (!connection)
        return;
    {
        TMyXmlLocker lock(connection.get());
        fLogPrefix = QStringLiteral("Terminal \"%1\"").arg(connection->Caption);
    }
    context->fConnection = connection.duplicate();
    context->fMode = TTransportContext::ModeTerminal;
    setState(StateConnecting);

    if (!TTransportContext::makeConnection(*context, true)) {
        // Copied to the task because the context is given up when run() returns.
        fAuthorizationLost = context->fAuthorizationLost;
        return;
    }
    if (isInterruptionRequested()) {
        log(QStringLiteral(": cancelled before the session start"), TLogLevel::Information);
        return;
    }

    bool ptySupported = false;
    bool windowsHost = false;
    {
        TMyXmlLocker lock(connection.get());
        // A record without a Host version leaves both values false, so the task ends below as
        // unsupported.
        if (const TVersion* version = connection->fHostVersion.get()) {
            ptySupported = version->con_pty_supported;
            windowsHost = version->fOsInfo && version->fOsInfo->client_os == 1;
        }
    }
    if (!ptySupported) {
        log(QStringLiteral(": the remote Host does not support the terminal mode"), TLogLevel::Warning);
        fUnsupported = true;
        return;
    }

    QString shell;
    QString userName;
    {
        QMutexLocker lock(&fFieldsMutex);
        // Stored under the lock because effectiveShell() may be called from another thread; the
        // local copies serve the rest of run() without it.
        fEffectiveShell = effectiveShellFor(fRequestedShell, windowsHost);
        shell = fEffectiveShell;
        userName = fOsUserName;
    }
    setState(StateConnected);

    // Lives on this stack and uses the context's socket and key, so its thread must be joined on
    // every way out of run(). The failed start below does that itself, as the guard is not yet in
    // place.
    TMsgTransportThread transport(*context->fSocket, context->fKeyHandle);
    transport.start(QThread::InheritPriority);
    if (!transport.waitForInit()) {
        transport.requestInterruption();
        transport.wait();
        log(QStringLiteral(": transport init failed"), TLogLevel::Warning);
        return;
    }
    // From here on shutdown() sends a stop message instead of aborting the sockets, and write()
    // and resize() can reach the Host.
    attach(&transport);
    // However the session ends, the transport is detached before it is torn
    // down, so that no call from the owner's thread reaches it meanwhile.
    const auto endTransport = [this, &transport] {
        attach(nullptr);
        transport.requestInterruption();
        transport.wait();
    };
    auto ended = qScopeGuard(endTransport);

    TFlow flow;
    if (!windowsHost && flowControl) {
        transport.setInputBufferLimit(InputLimitBytes);
        flow.limitSet = true;
    } else {
        // Without the flow-control limit the transport still stops reading
        // once this much output waits, so that a Host that floods the
        // channel cannot make the viewer buffer without end.
        transport.setInputBufferLimit(XVM_TERMINAL_MAX_BUFFERED_INPUT_BYTES);
    }

    TTransportChannel channel(transport);
    // The wait runs only for an OS account, and before the start message, so the password is not
    // sent to a Host that has not offered such a sign-in. An interruption during the wait is not
    // taken for a refusal; the check below reports it as a cancellation.
    if (fUserContext == TP::ContextOsAccount && !waitForCapabilities(channel, flow) &&
        !isInterruptionRequested()) {
        fOsAccountRefused = true;
        log(QStringLiteral(": the remote Host does not offer signing in with an OS account"), TLogLevel::Warning);
        return;
    }
    if (isInterruptionRequested()) {
        log(QStringLiteral(": cancelled before the session start"), TLogLevel::Information);
        return;
    }

    {
        TMyMessage start;
        {
            QMutexLocker lock(&fFieldsMutex);
            TP::fillStartSession(start, shell, fUserContext, userName, fOsPassword);
        }
        QByteArray payload = serialized(start);
        transport.send(TP::CodeStart, payload);
        // If the message shares its characters with fOsPassword, this merely lets go of them,
        // leaving the member their sole owner so that wipeOsPassword() can overwrite them.
        wipe(start.string_param_3);
        payload.fill(0);
        wipeOsPassword();
    }
    const QString userPart = fUserContext == TP::ContextOsAccount
                                 ? QStringLiteral(", user \"%1\"").arg(userName)
                                 : QString();
    log(QStringLiteral(": session requested (shell \"%1\", context %2%3)")
            .arg(shell, QString::number(fUserContext), userPart),
        TLogLevel::Information);

    receiveLoop(channel, flow);

    // Read before the teardown, which may take a while: a shutdown() arriving in the meantime must
    // not turn a close by the remote side into a local one.
    const bool closedHere = isInterruptionRequested();
    endTransport();
    // The teardown has already run, ahead of the final signal and log lines; dismissing the guard
    // prevents a second one.
    ended.dismiss();
    if (fSessionRunning.exchange(false))
        emit sessionStopped();
    // A channel that ends before any start message counts as a refused sign-in, whether the Host
    // sent a stop or just closed it. A session that started and then stopped has fHostStarted set
    // and does not.
    if (!closedHere && !fHostStarted && fUserContext == TP::ContextOsAccount) {
        fSignInRefused = true;
        log(QStringLiteral(": the sign-in as \"%1\" was refused").arg(userName), TLogLevel::Warning);
        return;
    }
    log(closedHere ? QStringLiteral(": closed") : QStringLiteral(": channel closed by the remote side"),
        TLogLevel::Information);
}
