// The terminal task's capability wait and receive loop fed a Host's messages
// from memory, as the channel's stream transport hands them over, with a
// stand-in for the window that takes the task's signals and feeds the
// output on as the window does.
//
// The first byte holds flags: bit 0 flow control, bit 1 a session under an
// OS account (the capability wait runs first; else bit 2 chooses the
// current user's context or the system's), bit 3 a Windows Host (the input
// limit is not set before the first message 50), bit 4 a window that feeds
// each delivery on at once (else it catches up between the loop's passes).
// Then records follow: a byte, a 16-bit little-endian length and the
// payload. The low three bits of the byte choose what the Host does:
//   0 message 10            1 message 20, the payload repeated (bits 3-7:
//   2 message 30              0 once, else 64 times that many)
//   3 message 50: int32 and int64 little-endian flags, then the shell ids,
//     labels and user name, split at line feeds
//   4 the payload as it stands under the transport code of bits 3-5
//   5 nothing buffered for one read (an idle pass)
//   6 the Host closes the channel
//   7 a message 20 (bit 6: 50) carrying the payload under the transport
//     code of bits 3-5
//
// Checks, with the channel's own messages as the oracle: every data message
// reaches the window in order, whole or (with flow control, in the loop) in
// slices of at most 65536 bytes, and nothing is lost unless the Host closed
// the channel while a message was being sliced; the window never holds more
// than the pause bound and one slice; the session's start and stop signals,
// states and size replies follow the Host's 10 and 30; the capability wait
// reads nothing past the first message 50 and reports exactly whether it
// offered OS accounts; acknowledgements and the input limit come only as
// flow control allows; and the loop ends once the channel does, every pass
// making progress.

#include "fuzzcheck.h"
#include "fuzzreader.h"
#include "quietmessages.h"

#include "core/message.h"
#include "core/uiseam.h"
#include "terminal/terminalprotocol.h"
#include "terminal/terminaltask.h"

#include <QElapsedTimer>

#include <cstdint>
#include <functional>

namespace {

using TP = TTerminalProtocol;

constexpr int kColumns = 100;
constexpr int kRows = 30;
// Each idle read costs the task a sleep: a few keep the run short.
constexpr int kMaxGaps = 32;
constexpr qsizetype kMaxDataBytes = 512 * 1024;
constexpr qsizetype kMaxInputBytes = 4 * 1024 * 1024;
const int kCodes[] = {TP::CodeStart,        TP::CodeData,        TP::CodeStop, TP::CodeSize,
                      TP::CodeCapabilities, TP::CodeAcknowledge, 0,            -7};

class Task : public TTerminalTaskViewer
{
public:
    using TTerminalTaskViewer::TTerminalTaskViewer;
    using TTerminalTaskViewer::receiveLoop;
    using TTerminalTaskViewer::TFlow;
    using TTerminalTaskViewer::TReceiveChannel;
    using TTerminalTaskViewer::waitForCapabilities;
};

struct Message
{
    int code = 0;
    QByteArray payload;
};

// A message the task sent, and how many the Host had handed over then.
struct Sent
{
    int code = 0;
    QByteArray payload;
    qsizetype after = 0;
};

struct Step
{
    enum Kind { Deliver, Gap, Close } kind = Deliver;
    Message message;
};

QByteArray serialized(TMyMessage& message)
{
    QByteArray bytes;
    message.serialize(bytes);
    return bytes;
}

QList<Step> steps(const uint8_t* data, size_t size)
{
    QList<Step> out;
    qsizetype total = 0;
    int gaps = 0;
    size_t at = 0;
    while (at + 3 <= size && total < kMaxInputBytes) {
        const uint8_t kind = data[at];
        const size_t length = qFromLittleEndian<quint16>(data + at + 1);
        at += 3;
        const size_t take = std::min(length, size - at);
        const QByteArray payload(reinterpret_cast<const char*>(data + at), qsizetype(take));
        at += take;
        Step step;
        TMyMessage message;
        switch (kind & 7) {
        case 0:
            step.message = {TP::CodeStart, payload};
            break;
        case 1: {
            const int copies = (kind >> 3) == 0 ? 1 : (kind >> 3) * 64;
            message.code = TP::CodeData;
            const qsizetype most = payload.isEmpty() ? 0 : kMaxDataBytes / payload.size();
            message.data = payload.repeated(std::min<qsizetype>(copies, most));
            step.message = {TP::CodeData, serialized(message)};
            break;
        }
        case 2:
            step.message = {TP::CodeStop, payload};
            break;
        case 3: {
            FuzzReader reader(reinterpret_cast<const uint8_t*>(payload.constData()), size_t(payload.size()));
            message.code = TP::CodeCapabilities;
            message.int_32_param = reader.take<qint32>();
            message.int_param = reader.take<qint64>();
            const QList<QByteArray> texts = reader.bytes(size_t(payload.size())).split('\n');
            message.string_param = QString::fromUtf8(texts.value(0));
            message.string_param_2 = QString::fromUtf8(texts.value(1));
            message.string_param_3 = QString::fromUtf8(texts.value(2));
            step.message = {TP::CodeCapabilities, serialized(message)};
            break;
        }
        case 4:
            step.message = {kCodes[(kind >> 3) & 7], payload};
            break;
        case 5:
            if (++gaps > kMaxGaps)
                continue;
            step.kind = Step::Gap;
            break;
        case 6:
            step.kind = Step::Close;
            break;
        default:
            message.code = (kind & 0x40) ? TP::CodeCapabilities : TP::CodeData;
            message.data = payload;
            step.message = {kCodes[(kind >> 3) & 7], serialized(message)};
            break;
        }
        total += step.message.payload.size();
        out.append(step);
    }
    return out;
}

// The Host's side as the transport would hand it over. Reads take the steps
// in order. Once the reads have come to a close, the transport has ended
// when the task next asks, whatever it still holds; otherwise the channel
// ends once every step was taken and a read found nothing, so that the end
// of the input never cuts a message off. Between the task's passes, when it
// asks whether the channel ended, the window catches up.
class Channel final : public Task::TReceiveChannel
{
public:
    Channel(const QList<Step>& steps, std::function<void()> betweenPasses)
        : fSteps(steps), fBetweenPasses(std::move(betweenPasses))
    {
    }

    bool read(int& code, QByteArray& payload) override
    {
        // Nothing is read from a transport that reported its end.
        check(!fClosed);
        fLastReadEmpty = true;
        if (fAt >= fSteps.size() || fSteps.at(fAt).kind == Step::Close)
            return false;
        const Step& step = fSteps.at(fAt++);
        if (step.kind == Step::Gap) {
            ++gaps;
            return false;
        }
        fLastReadEmpty = false;
        handed.append(step.message);
        code = step.message.code;
        payload = step.message.payload;
        return true;
    }
    void send(int code, const QByteArray& payload) override { sent.append({code, payload, handed.size()}); }
    void setInputBufferLimit(qint64 bytes) override { limits.append(bytes); }
    bool ended() const override
    {
        ++passes;
        fBetweenPasses();
        fClosed = fClosed || (fAt < fSteps.size() && fSteps.at(fAt).kind == Step::Close);
        return over();
    }
    bool over() const { return fClosed || (fAt >= fSteps.size() && fLastReadEmpty); }
    bool closed() const { return fClosed; }

    QList<Message> handed;
    QList<Sent> sent;
    QList<qint64> limits;
    int gaps = 0;
    mutable int passes = 0;

private:
    const QList<Step>& fSteps;
    const std::function<void()> fBetweenPasses;
    qsizetype fAt = 0;
    bool fLastReadEmpty = false;
    mutable bool fClosed = false;
};

// What the window sees, kept as the window keeps its counters.
struct Window
{
    Window(Task& task, bool feedAtOnce) : fTask(task), fFeedAtOnce(feedAtOnce)
    {
        QObject::connect(&task, &Task::dataReceived, [this](const QByteArray& bytes) { received(bytes); });
        QObject::connect(&task, &Task::stateChanged, [this](int state) { states.append(state); });
        QObject::connect(&task, &Task::sessionStarted, [this] { events.append('+'); });
        QObject::connect(&task, &Task::sessionStopped, [this] { events.append('-'); });
        QObject::connect(&task, &Task::capabilitiesReceived,
                         [this](int, const QStringList&, const QStringList&, const QString&) { ++capabilities; });
    }
    void received(const QByteArray& bytes)
    {
        deliveries.append(bytes);
        if (inLoop && fTask.flowControl) {
            check(bytes.size() <= Task::SliceBytes);
            check(fTask.pendingBytes <= Task::PauseAboveBytes + Task::SliceBytes);
        }
        if (fFeedAtOnce)
            feed(bytes.size());
        else
            fUnfed += bytes.size();
    }
    void catchUp()
    {
        feed(fUnfed);
        fUnfed = 0;
    }
    void feed(qint64 bytes)
    {
        if (fTask.flowControl)
            fTask.pendingBytes -= bytes;
        fTask.consumedBytes += bytes;
    }

    bool inLoop = false;
    QList<QByteArray> deliveries;
    QList<int> states;
    QByteArray events;
    int capabilities = 0;

private:
    Task& fTask;
    const bool fFeedAtOnce;
    qint64 fUnfed = 0;
};

bool isPrefix(const QList<QByteArray>& part, const QList<QByteArray>& whole)
{
    return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietQtMessages();
    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    const bool flowControl = flags & 1;
    const int context = (flags & 2) ? TP::ContextOsAccount : (flags & 4) ? TP::ContextCurrentUser : TP::ContextSystem;
    const bool windowsHost = flags & 8;
    const QList<Step> input = steps(data + 1, size - 1);

    Task task(QStringLiteral("{fuzz}"));
    task.flowControl = flowControl;
    task.setUserContext(context);
    task.setInitialSize(kColumns, kRows);
    Window window(task, flags & 0x10);
    Channel channel(input, [&window] { window.catchUp(); });

    // As run() leaves the flow before the wait.
    Task::TFlow flow;
    flow.limitSet = !windowsHost && flowControl;

    QList<QByteArray> expected;
    bool acknowledgeAllowed = false;
    qsizetype acknowledgeFrom = 0; // messages handed out when they became allowed
    int capabilities = 0;
    qsizetype seen = 0;
    // The channel's messages handed out since the last call, as the window
    // must see their data and the flow must follow their message 50.
    const auto account = [&](bool sliced) {
        for (; seen < channel.handed.size(); ++seen) {
            const Message& m = channel.handed.at(seen);
            TMyMessage message;
            if (m.code == TP::CodeData && TP::readMessage(TP::CodeData, m.payload, message)) {
                if (sliced && message.data.size() > Task::SliceBytes) {
                    for (qsizetype at = 0; at < message.data.size(); at += Task::SliceBytes)
                        expected.append(message.data.mid(at, Task::SliceBytes));
                } else {
                    expected.append(message.data);
                }
            }
            TP::TCapabilities parsed;
            if (m.code == TP::CodeCapabilities && TP::readMessage(TP::CodeCapabilities, m.payload, message) &&
                TP::parseCapabilities(message, parsed)) {
                ++capabilities;
                if (!acknowledgeAllowed && (parsed.flowFlags & TP::FlowSupported)) {
                    acknowledgeAllowed = true;
                    acknowledgeFrom = seen + 1;
                }
            }
        }
    };

    if (context == TP::ContextOsAccount) {
        const int waitMs = UiSeam::pauseMs(UiSeam::TPause::TerminalCapabilityWait);
        QElapsedTimer clock;
        clock.start();
        const bool offered = task.waitForCapabilities(channel, flow);
        // A machine slow enough to let the wait run out proves nothing.
        if (clock.elapsed() >= waitMs / 2)
            return 0;
        // The wait stops at the first message 50, and only there or at the
        // channel's end.
        const qsizetype waited = channel.handed.size();
        for (qsizetype i = 0; i + 1 < waited; ++i)
            check(channel.handed.at(i).code != TP::CodeCapabilities);
        const bool stoppedAtCapabilities = waited > 0 && channel.handed.last().code == TP::CodeCapabilities;
        check(stoppedAtCapabilities || channel.over());
        bool wanted = false;
        TMyMessage message;
        TP::TCapabilities parsed;
        if (stoppedAtCapabilities && TP::readMessage(TP::CodeCapabilities, channel.handed.last().payload, message) &&
            TP::parseCapabilities(message, parsed))
            wanted = parsed.flags & TP::CapOsAccount;
        check(offered == wanted);
        account(false);
        check(window.deliveries == expected);
        check(window.events.isEmpty() && window.states.isEmpty());
        check(channel.sent.isEmpty());
        if (!offered)
            return 0;
    }

    const qsizetype loopStart = channel.handed.size();
    window.inLoop = true;
    task.receiveLoop(channel, flow);
    account(flowControl);

    // Data: all of it, in order and cut as flow control says; only a close
    // while a sliced message waits may keep its last slices back.
    if (channel.closed())
        check(isPrefix(window.deliveries, expected));
    else
        check(window.deliveries == expected);

    // The session follows the Host's 10 and 30; under an OS account a 30
    // before any 10 is the Host turning the account down, which ends the
    // loop at once.
    QByteArray events;
    QList<int> states;
    QList<qsizetype> startsAt; // messages handed out with each start
    bool running = false;
    bool started = false;
    bool refused = false;
    for (qsizetype i = loopStart; i < channel.handed.size(); ++i) {
        check(!refused);
        const int code = channel.handed.at(i).code;
        if (code == TP::CodeStart) {
            started = true;
            if (!running) {
                running = true;
                startsAt.append(i + 1);
                events.append('+');
                states.append(Task::StateRunning);
            }
        } else if (code == TP::CodeStop) {
            if (running) {
                running = false;
                events.append('-');
                states.append(Task::StateConnected);
            }
            refused = !started && context == TP::ContextOsAccount;
        }
    }
    check(refused || channel.over());
    check(window.events == events);
    check(window.states == states);
    check(task.sessionRunning() == running);
    check(window.capabilities == capabilities);

    // What the task sent: a size reply right after each start,
    // acknowledgements of what the window fed on once the Host offered flow
    // control, and nothing else.
    QList<qsizetype> sizesAt;
    qint64 acknowledged = 0;
    for (const Sent& m : std::as_const(channel.sent)) {
        TMyMessage message;
        if (m.code == TP::CodeSize) {
            sizesAt.append(m.after);
            check(TP::readMessage(TP::CodeSize, m.payload, message));
            check(message.int_32_param == kColumns && message.int_param == kRows);
        } else {
            check(m.code == TP::CodeAcknowledge && flowControl && acknowledgeAllowed && m.after >= acknowledgeFrom);
            check(TP::readMessage(TP::CodeAcknowledge, m.payload, message));
            check(message.int_param > 0);
            acknowledged += message.int_param;
        }
    }
    check(sizesAt == startsAt);
    check(acknowledged <= task.consumedBytes);
    // The input limit: set once, and only where run() had not set it.
    if (flowControl && windowsHost && acknowledgeAllowed)
        check(channel.limits == QList<qint64>{Task::InputLimitBytes});
    else
        check(channel.limits.isEmpty());

    // Every pass took a message, delivered a slice or found the channel
    // idle; a pass that paused is followed by one that delivers.
    check(channel.passes <= 2 * (channel.handed.size() + window.deliveries.size() + channel.gaps) + 4);
    return 0;
}
