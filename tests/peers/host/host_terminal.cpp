/*
 * Plays the Host's end of a terminal channel (mode 9), with either a scripted echo or a real shell
 * on a pseudo-terminal behind it. Incoming blocks are decrypted, inflated and split into messages
 * on the thread that serves the channel, which acts on them and queues the answers. A writer
 * thread packs the queue into blocks and holds output back while the viewer's flow window is full,
 * and a third thread reads the shell when there is one. Settings are copied when a channel opens,
 * so a change reaches the next channel only. Test calls go to the latest open channel and are
 * dropped when there is none.
 */
#include "host_terminal.h"

#include "streamframing.h"

#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

#include <csignal>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace xvmpeer {

namespace {

// Message codes, used both as the transport code in a batch and as the code inside the message
// record.
constexpr qint32 kStart = 10;
constexpr qint32 kData = 20;
constexpr qint32 kStop = 30;
constexpr qint32 kSize = 40;
constexpr qint32 kCapabilities = 50;
constexpr qint32 kAcknowledge = 60;
// Bit of the capabilities' intParam that turns the output window on.
constexpr qint64 kFlowSupported = 2;

// Limit for one read or write of a block once it has begun; waiting for a block to begin is done
// in steps of kPollMs instead.
constexpr int kIoTimeoutMs = 30000;
// Silence after which the writer sends a keep-alive. It looks every 200 ms, so one leaves between
// about 2000 and 2200 ms after the last write.
constexpr int kKeepAliveMs = 2000;
constexpr int kPollMs = 20;
// Blocks of at most this many bytes of messages.
constexpr qsizetype kBatchBytes = 256 * 1024;
// A real shell's output is read only while less than this waits to be sent.
constexpr qint64 kMaxQueuedOutput = 512 * 1024;

// The program and arguments of a shell id; empty for an id the Host does
// not know. A Windows Host's shells run the plain shell here.
QStringList shellCommand(const QString& id)
{
    // Without /bin/bash, "default" falls back to sh, while "bash" becomes an unknown id and the
    // start is refused.
    const bool bash = QFileInfo::exists(QStringLiteral("/bin/bash"));
    // The two --no options keep the user's own startup files from changing the shell's behaviour.
    const QStringList bashCommand{QStringLiteral("/bin/bash"), QStringLiteral("--norc"), QStringLiteral("--noprofile"),
                                  QStringLiteral("-i")};
    const QStringList shCommand{QStringLiteral("/bin/sh"), QStringLiteral("-i")};
    if (id == QLatin1String("default"))
        return bash ? bashCommand : shCommand;
    if (id == QLatin1String("bash") && bash)
        return bashCommand;
    if (id == QLatin1String("sh") || id == QLatin1String("cmd.exe") || id == QLatin1String("powershell.exe") ||
        id == QLatin1String("pwsh.exe") || id == QLatin1String("pwsh"))
        return shCommand;
    return {};
}

} // namespace

// One open channel. The thread in run() reads and handles messages, fWriter is the only one to
// write to the stream, and fShellThread reads the shell. Lock order: the test calls take the
// owner's fMutex and then this class's fMutex, so code holding the lock here must not call
// record() or fail(), which take the owner's.
class HostTerminal::Channel
{
public:
    Channel(HostTerminal& owner, ByteStream& stream, const QByteArray& key, const Config& config,
            const std::atomic<bool>& stop)
        : fOwner(owner), fStream(stream), fKey(key), fConfig(config), fStop(stop)
    {
    }
    ~Channel()
    {
        // Both calls may follow the ones at the end of run(); repeating them does no harm. The
        // writer is joined last because it leaves its loop only once fEnded is set.
        end();
        endShell();
        if (fWriter.joinable())
            fWriter.join();
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    void run()
    {
        fWriter = std::thread([this] { writerLoop(); });
        const qint64 opened = steadyMs();
        // A negative delay counts as already sent, so capabilities never go out and, with
        // fCapabilityFlow still 0, no window applies. A delay of 0 sends them on the first pass.
        bool capabilitiesSent = fConfig.capabilitiesDelay < 0;
        // Kept outside the loop so that its state carries over from one block to the next.
        BatchSplitter splitter;
        while (!fStop && !fEnded) {
            if (!capabilitiesSent && steadyMs() - opened >= fConfig.capabilitiesDelay) {
                sendCapabilities();
                capabilitiesSent = true;
            }
            // The short wait lets the loop notice a stop, an end or a due capabilities message
            // while the viewer is silent.
            if (!fStream.waitReadable(kPollMs))
                continue;
            qint64 length = 0;
            if (!fStream.readInt64BE(length, kIoTimeoutMs))
                break;
            if (length <= 0)
                continue; // keep-alive
            // Checked before the body is read, so a huge declared length is never used as a read
            // size.
            if (length > kMaxBlockBytes) {
                fOwner.fail(QStringLiteral("block of %1 bytes").arg(length));
                break;
            }
            QByteArray body;
            QByteArray batch;
            if (!fStream.readBytes(body, length, kIoTimeoutMs))
                break;
            if (!unpackBlockBody(body, Packing::Zlib, fKey, batch)) {
                fOwner.fail(QStringLiteral("a block did not decrypt or decompress"));
                break;
            }
            splitter.append(batch);
            QList<PeerMessage> messages;
            if (!splitter.take(messages)) {
                fOwner.fail(QStringLiteral("a message of a bad length"));
                break;
            }
            for (const PeerMessage& message : messages)
                handle(message);
        }
        // Ending first means the shell thread finds fEnded set and queues no message 30 on a
        // channel that is closing.
        end();
        endShell();
    }

    // Callable from any thread. The output count is nonzero only for messages that the window
    // limits; it is added to fQueuedOutput here and taken off when the writer removes the item.
    void queue(qint32 code, const QByteArray& payload, qint64 output = 0)
    {
        {
            std::lock_guard lock(fMutex);
            fQueue.push_back(Item{code, payload, output});
            fQueuedOutput += output;
        }
        fWake.notify_all();
    }

    void queueOutput(const QByteArray& bytes)
    {
        WireMessage message;
        message.code = kData;
        message.data = bytes;
        // An empty message counts as one byte, since a count of 0 would mark it as not being
        // output and let it pass a full window.
        queue(kData, message.toXml(), std::max<qint64>(1, bytes.size()));
    }

    // Callable from any thread and more than once. What is still queued is dropped, because the
    // writer returns as soon as it sees fEnded. The flag is set before the abort so that a loop
    // coming back from a failed read or write finds it.
    void end()
    {
        {
            std::lock_guard lock(fMutex);
            fEnded = true;
        }
        fWake.notify_all();
        fStream.abort();
    }

private:
    struct Item
    {
        qint32 code = 0;
        QByteArray payload;
        qint64 output = 0; // output bytes the window counts; 0 for other messages
    };

    // Needs both the announced flag and a positive window: flow flags of 3 contain bit 2 and
    // qualify, flags of 1 do not.
    bool windowApplies() const { return (fCapabilityFlow & kFlowSupported) && fConfig.flowWindow > 0; }
    // Under fMutex.
    bool mayTakeFront() const
    {
        if (fQueue.empty())
            return false;
        // Only the front is looked at, so order is kept and a message behind blocked output waits
        // too. Output goes whole as long as any room is left: with a window of 100 and 99 in
        // flight, a 50-byte message is sent and makes 149, and the next waits until
        // acknowledgements bring the count below 100.
        return fQueue.front().output == 0 || !windowApplies() || fInFlight < fConfig.flowWindow;
    }

    // Raw bytes win over custom values, and those over the defaults of the chosen system.
    void sendCapabilities()
    {
        if (!fConfig.rawCapabilities.isEmpty()) {
            // The raw bytes are not parsed, so the flow flags that govern the window come from the
            // setting.
            fCapabilityFlow = fConfig.flowFlags;
            queue(kCapabilities, fConfig.rawCapabilities);
            return;
        }
        WireMessage message;
        message.code = kCapabilities;
        if (fConfig.customCapabilities) {
            message.int32Param = fConfig.flags;
            message.intParam = fConfig.flowFlags;
            message.stringParam = fConfig.shells;
            message.stringParam2 = fConfig.labels;
            message.stringParam3 = fConfig.user;
        } else if (fConfig.os == Os::Windows) {
            message.int32Param = 1 | 2 | 4;
            // No flow flag here, so output is never held back, whatever window is set.
            message.intParam = 0;
            message.stringParam = QStringLiteral("cmd.exe;powershell.exe");
            message.stringParam2 = QStringLiteral("Command Prompt;Windows PowerShell");
            message.stringParam3 = QStringLiteral("TESTHOST\\operator");
        } else {
            message.int32Param = 1 | 2 | 4;
            message.intParam = kFlowSupported;
            message.stringParam = QStringLiteral("default;bash;sh");
            message.stringParam2 = QStringLiteral("Default shell;Bash;POSIX shell");
            message.stringParam3 = QStringLiteral("operator");
        }
        {
            std::lock_guard lock(fMutex);
            fCapabilityFlow = message.intParam;
        }
        queue(kCapabilities, message.toXml());
    }

    void handle(const PeerMessage& raw)
    {
        HostTerminalMessage received;
        received.transportCode = raw.code;
        // A payload that does not parse is noted as an error, but the message is still recorded
        // and handled by its transport code.
        if (!WireMessage::fromXml(raw.payload, received.message))
            fOwner.fail(QStringLiteral("message %1 is not a message record").arg(raw.code));
        fOwner.record(received);
        const WireMessage& message = received.message;
        switch (raw.code) {
        case kStart:
            // Chooses by the transport code, not by the code within the record.
            startSession(message);
            break;
        case kData:
            if (!fSession)
                break;
            if (fConfig.shell == Shell::Scripted)
                queueOutput(message.data);
            else
                writeToShell(message.data);
            break;
        case kStop:
            if (!fSession)
                break;
            if (fConfig.shell == Shell::Real) {
                // Ending the shell makes its output thread leave its loop and queue message 30,
                // after the output it had queued before. Answering here as well would send it
                // twice.
                endShell(); // the output thread answers
            } else {
                fSession = false;
                queue(kStop, stopRecord());
            }
            break;
        case kSize: {
            // Rows are limited before the cast from 64 bits; columns only get a lower bound, so
            // the recorded size keeps a large width.
            const int columns = std::max(1, message.int32Param);
            const int rows = int(std::clamp<qint64>(message.intParam, 1, 10000));
            {
                std::lock_guard lock(fOwner.fMutex);
                fOwner.fSizes.append(QSize(columns, rows));
            }
            // Without a terminal the size is only recorded. The cap keeps the width within 16
            // bits: 70000 columns are recorded as such but set as 10000, where a bare cast would
            // give 4464.
            if (fMaster >= 0) {
                winsize size{};
                size.ws_col = ushort(std::min(columns, 10000));
                size.ws_row = ushort(rows);
                ::ioctl(fMaster, TIOCSWINSZ, &size);
            }
            break;
        }
        case kAcknowledge:
            if (message.intParam > 0) {
                {
                    std::lock_guard lock(fMutex);
                    // Stops at zero when more is acknowledged than is in flight: 1500 against 1000
                    // leaves 0, not a credit of 500. The total in fAcknowledged still grows by
                    // 1500.
                    fInFlight = std::max<qint64>(0, fInFlight - message.intParam);
                }
                fOwner.fAcknowledged += message.intParam;
                fWake.notify_all();
            }
            break;
        default:
            fOwner.fail(QStringLiteral("unknown message %1").arg(raw.code));
            break;
        }
    }

    static QByteArray stopRecord()
    {
        WireMessage message;
        message.code = kStop;
        return message.toXml();
    }

    void startSession(const WireMessage& message)
    {
        // A second start during a session is ignored without an answer.
        if (fSession)
            return;
        // The account is compared only when a check is configured and int32Param is 2; a mismatch
        // in either name or password is answered with message 30 and no session begins.
        if (fConfig.checkOsAccount && message.int32Param == 2 &&
            (message.stringParam2 != fConfig.osUserName || message.stringParam3 != fConfig.osPassword)) {
            queue(kStop, stopRecord());
            return;
        }
        if (fConfig.shell == Shell::Real && !startShell(message.stringParam)) {
            queue(kStop, stopRecord());
            return;
        }
        fSession = true;
        // With the answer turned off the session runs all the same; only the confirmation is left
        // out.
        if (fConfig.answerStart) {
            WireMessage started;
            started.code = kStart;
            queue(kStart, started.toXml());
        }
    }

    bool startShell(const QString& id)
    {
        // A shell that ended by itself leaves its thread, process and terminal to be cleared here.
        // Joining that thread also makes its message 30 enter the queue before the answer to the
        // new start.
        endShell();
        const QStringList command = shellCommand(id);
        if (command.isEmpty())
            return false;
        // Everything the child needs is made before the fork: between fork
        // and exec a threaded process may only make plain system calls.
        std::vector<QByteArray> argBytes;
        for (const QString& part : command)
            argBytes.push_back(part.toLocal8Bit());
        const QByteArray home = qgetenv("HOME").isEmpty() ? QByteArray("/tmp") : qgetenv("HOME");
        // The shell gets just these variables, not this process's environment; HOME alone is
        // carried over, or /tmp when it is unset or empty.
        std::vector<QByteArray> envBytes{"TERM=xterm-256color", "PATH=/usr/local/bin:/usr/bin:/bin",
                                         "LANG=C.UTF-8", "PS1=test-host$ ", "HOME=" + home};
        // The pointers refer to the buffers of argBytes and envBytes, so neither may change or go
        // away before the exec. Both arrays end in a null pointer, as execve requires.
        std::vector<char*> argv;
        for (QByteArray& part : argBytes)
            argv.push_back(part.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (QByteArray& part : envBytes)
            envp.push_back(part.data());
        envp.push_back(nullptr);

        // The size at the start, until the viewer's next size message.
        winsize size{};
        size.ws_col = 80;
        size.ws_row = 24;
        int master = -1;
        const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
        if (child < 0)
            return false;
        // The child never leaves this branch: execve replaces it, or _exit ends it with 127
        // without running the exit handlers and stdio buffers copied from the parent. The parent
        // sees a failed exec as a shell that ended at once.
        if (child == 0) {
            // A shell as a login gives it: signals at their defaults and
            // none blocked, whatever this process ignores (a Host started
            // in the background of a script ignores Control+C's SIGINT).
            for (const int signal : {SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGHUP, SIGTSTP, SIGTTIN, SIGTTOU})
                ::signal(signal, SIG_DFL);
            sigset_t none;
            ::sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::fcntl(master, F_SETFD, FD_CLOEXEC);
        // Close-on-exec keeps a shell started later from inheriting this terminal. The members are
        // set before the thread starts because its loop reads them.
        fMaster = master;
        fChild = child;
        fOwner.fShellRunning = true;
        fShellStopped = false;
        fShellThread = std::thread([this] { shellOutputLoop(); });
        return true;
    }

    void writeToShell(const QByteArray& bytes)
    {
        // A terminal may take fewer bytes than offered, so the rest is offered again until all are
        // written or an error other than an interruption or a full buffer ends it.
        qsizetype done = 0;
        while (fMaster >= 0 && done < bytes.size()) {
            const ssize_t n = ::write(fMaster, bytes.constData() + done, size_t(bytes.size() - done));
            if (n > 0) {
                done += n;
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else if (n < 0 && errno == EAGAIN) {
                pollfd p{fMaster, POLLOUT, 0};
                ::poll(&p, 1, kPollMs);
            } else {
                break;
            }
        }
    }

    // Sends the shell's output until it ends, then message 30.
    void shellOutputLoop()
    {
        // At least one byte, because a read into an empty buffer returns 0 and would look like the
        // shell's end.
        std::vector<char> buffer(size_t(std::max(1, fConfig.outputChunk)));
        for (;;) {
            {
                std::unique_lock lock(fMutex);
                // While 512 KiB or more wait to be sent, nothing is read, so the terminal's buffer
                // fills and the shell itself is held up. The writer wakes this after taking items.
                fWake.wait(lock, [this] { return fEnded || fShellStopped || fQueuedOutput < kMaxQueuedOutput; });
                if (fEnded || fShellStopped)
                    break;
            }
            pollfd p{fMaster, POLLIN, 0};
            const int ready = ::poll(&p, 1, kPollMs);
            // The short timeout brings the loop back to the stop flags when the shell is silent. A
            // hang-up counts as ready, so the read below reports it.
            if (ready == 0 || (ready < 0 && errno == EINTR))
                continue;
            ssize_t n = ::read(fMaster, buffer.data(), buffer.size());
            if (n > 0) {
                // What else is ready goes into the same message, as far as
                // the chunk goes: a pseudo-terminal hands out little at a time.
                size_t filled = size_t(n);
                while (filled < buffer.size()) {
                    pollfd more{fMaster, POLLIN, 0};
                    // A zero timeout takes only what is there already and never delays the output
                    // in hand.
                    if (::poll(&more, 1, 0) <= 0)
                        break;
                    n = ::read(fMaster, buffer.data() + filled, buffer.size() - filled);
                    // What was read so far is still sent; the next pass of the outer loop meets
                    // the end or error again.
                    if (n <= 0)
                        break;
                    filled += size_t(n);
                }
                queueOutput(QByteArray(buffer.data(), qsizetype(filled)));
                continue;
            }
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            break; // the shell ended (EIO) or the terminal failed
        }
        fOwner.fShellRunning = false;
        // Reached both when the shell ends by itself and when message 30 asked for it; in each
        // case this is the one place that answers.
        if (!fEnded) {
            fSession = false;
            queue(kStop, stopRecord());
        }
    }

    // The order matters. The hang-up asks the shell to leave, the thread is joined before the
    // terminal is closed so that it never polls a closed or reused descriptor, and a child still
    // running by then is killed and waited for. An ended child keeps its process id until waitpid,
    // so the first signal cannot reach a stranger. Does nothing harmful when no shell runs.
    void endShell()
    {
        if (fChild > 0)
            ::kill(fChild, SIGHUP);
        {
            std::lock_guard lock(fMutex);
            fShellStopped = true;
        }
        fWake.notify_all();
        if (fShellThread.joinable())
            fShellThread.join();
        if (fChild > 0) {
            int status = 0;
            if (::waitpid(fChild, &status, WNOHANG) == 0) {
                ::kill(fChild, SIGKILL);
                ::waitpid(fChild, &status, 0);
            }
            fChild = -1;
        }
        if (fMaster >= 0) {
            ::close(fMaster);
            fMaster = -1;
        }
        fOwner.fShellRunning = false;
    }

    void writerLoop()
    {
        qint64 lastWrite = steadyMs();
        std::vector<Item> batch;
        for (;;) {
            batch.clear();
            {
                std::unique_lock lock(fMutex);
                // The timeout gives the keep-alive check a turn even when nothing arrives or a
                // full window blocks the front.
                fWake.wait_for(lock, std::chrono::milliseconds(200), [this] { return fEnded || mayTakeFront(); });
                if (fEnded)
                    return;
                qsizetype bytes = 0;
                // The size is tested before an item is added, so the last one may carry the block
                // past the limit: 200 KiB and then 100 KiB go out together as 300 KiB. A single
                // large message is therefore never stuck.
                while (bytes < kBatchBytes && mayTakeFront()) {
                    Item& item = fQueue.front();
                    if (item.output > 0) {
                        // Counted when taken, before the write, and also while no window applies,
                        // so output sent ahead of the capabilities counts once they turn the
                        // window on.
                        fInFlight += item.output;
                        fQueuedOutput -= item.output;
                        fOwner.fOutputSent += item.output;
                        if (fInFlight > fOwner.fMostUnacknowledged)
                            fOwner.fMostUnacknowledged = fInFlight;
                    }
                    bytes += item.payload.size();
                    batch.push_back(std::move(item));
                    fQueue.pop_front();
                }
            }
            fWake.notify_all(); // room for the shell's output
            QByteArray block;
            if (batch.empty()) {
                // Also reached when output waits for acknowledgements, so a stalled window does
                // not silence the channel.
                if (steadyMs() - lastWrite < kKeepAliveMs)
                    continue;
                block = keepAlive();
            } else {
                QList<PeerMessage> messages;
                for (Item& item : batch)
                    messages.append(PeerMessage{item.code, std::move(item.payload)});
                // Packed outside the lock, so queueing is not held up by compression or by a slow
                // stream.
                block = frameBlock(packBlockBody(encodeBatch(messages), Packing::Zlib, fKey, fConfig.zlibLevel));
            }
            if (!fStream.writeBytes(block, kIoTimeoutMs)) {
                // Ends the whole channel, so that the reader and the shell thread stop too.
                end();
                return;
            }
            lastWrite = steadyMs();
        }
    }

    HostTerminal& fOwner;
    ByteStream& fStream;
    const QByteArray fKey;
    const Config fConfig;
    const std::atomic<bool>& fStop;

    std::mutex fMutex; // queue, window, flags below
    std::condition_variable fWake;
    std::deque<Item> fQueue;
    // Output bytes in fQueue that the writer has not taken yet.
    qint64 fQueuedOutput = 0;
    // Output bytes taken for sending and not yet acknowledged.
    qint64 fInFlight = 0;
    // Flow flags as last announced; 0 until the capabilities are sent.
    qint64 fCapabilityFlow = 0;
    bool fEnded = false;
    bool fShellStopped = false;
    std::thread fWriter;

    // The session; the reader's thread only, fSession also the shell thread's.
    std::atomic<bool> fSession{false};
    int fMaster = -1;
    pid_t fChild = -1;
    std::thread fShellThread;
};

HostTerminal::HostTerminal(const QByteArray& key) : fKey(key)
{
}

HostTerminal::~HostTerminal() = default;

// The handler keeps a pointer to this object and this object one to the host, so both must live as
// long as channels are served.
void HostTerminal::install(TestHost& host)
{
    fHost = &host;
    host.setModeHandler(9, [this](HostChannel& channel, ByteStream& stream, const std::atomic<bool>& stop) {
        serve(channel, stream, stop);
    });
}

// Runs for the whole life of a channel and returns when it has ended.
void HostTerminal::serve(const HostChannel& channel, ByteStream& stream, const std::atomic<bool>& stop)
{
    QByteArray key = fKey;
    // An empty key at construction means that each channel uses the key of its own logon session.
    if (key.isEmpty() && fHost)
        key = fHost->sessionKey(channel.runtimeId);
    Config config;
    {
        std::lock_guard lock(fMutex);
        config = fConfig;
    }
    auto session = std::make_shared<Channel>(*this, stream, key, config, stop);
    {
        std::lock_guard lock(fMutex);
        fLatest = session;
    }
    // These three describe the latest channel and start anew with it; received messages, sizes and
    // the error stay until clearRecords().
    fOutputSent = 0;
    fAcknowledged = 0;
    fMostUnacknowledged = 0;
    ++fChannels;
    ++fOpen;
    session->run();
    {
        std::lock_guard lock(fMutex);
        // A newer channel may have taken the place meanwhile and must stay. The local pointer
        // still holds this channel, so its destructor, which waits for threads, does not run under
        // the lock.
        if (fLatest == session)
            fLatest.reset();
    }
    --fOpen;
}

// Drops values given by setCapabilities(), but not a raw payload, which still goes first.
void HostTerminal::setOs(Os os)
{
    std::lock_guard lock(fMutex);
    fConfig.os = os;
    fConfig.customCapabilities = false;
}

void HostTerminal::setCapabilities(qint32 flags, qint64 flowFlags, const QString& shells, const QString& labels,
                                   const QString& user)
{
    std::lock_guard lock(fMutex);
    fConfig.customCapabilities = true;
    fConfig.flags = flags;
    fConfig.flowFlags = flowFlags;
    fConfig.shells = shells;
    fConfig.labels = labels;
    fConfig.user = user;
}

// An empty payload returns to the message built from the settings.
void HostTerminal::setCapabilitiesPayload(const QByteArray& payload)
{
    std::lock_guard lock(fMutex);
    fConfig.rawCapabilities = payload;
}

void HostTerminal::setCapabilitiesDelay(int ms)
{
    std::lock_guard lock(fMutex);
    fConfig.capabilitiesDelay = ms;
}

void HostTerminal::setShell(Shell shell)
{
    std::lock_guard lock(fMutex);
    fConfig.shell = shell;
}

void HostTerminal::setAnswerStart(bool on)
{
    std::lock_guard lock(fMutex);
    fConfig.answerStart = on;
}

void HostTerminal::setOsAccount(const QString& userName, const QString& password)
{
    std::lock_guard lock(fMutex);
    fConfig.checkOsAccount = true;
    fConfig.osUserName = userName;
    fConfig.osPassword = password;
}

// Zero or less means no window, even when the flow flag is announced.
void HostTerminal::setFlowWindow(qint64 bytes)
{
    std::lock_guard lock(fMutex);
    fConfig.flowWindow = bytes;
}

void HostTerminal::setOutputChunk(int bytes)
{
    std::lock_guard lock(fMutex);
    fConfig.outputChunk = bytes;
}

void HostTerminal::setZlibLevel(int level)
{
    std::lock_guard lock(fMutex);
    fConfig.zlibLevel = level;
}

// Counts against the window like shell output, and needs no started session.
void HostTerminal::sendData(const QByteArray& bytes)
{
    std::lock_guard lock(fMutex);
    if (fLatest)
        fLatest->queueOutput(bytes);
}

// Queued as uncounted, so even a message with code 20 passes a full window, though not output
// queued before it.
void HostTerminal::sendMessage(qint32 code, const QByteArray& payload)
{
    std::lock_guard lock(fMutex);
    if (fLatest)
        fLatest->queue(code, payload);
}

void HostTerminal::sendRecord(const WireMessage& message)
{
    sendMessage(message.code, message.toXml());
}

// Ends at once; messages still queued are not sent.
void HostTerminal::closeChannel()
{
    std::lock_guard lock(fMutex);
    if (fLatest)
        fLatest->end();
}

void HostTerminal::record(const HostTerminalMessage& message)
{
    std::lock_guard lock(fMutex);
    fReceived.append(message);
}

// Keeps the first error, as later ones are often only its consequences.
void HostTerminal::fail(const QString& why)
{
    std::lock_guard lock(fMutex);
    if (fError.isEmpty())
        fError = why;
}

QList<HostTerminalMessage> HostTerminal::received() const
{
    std::lock_guard lock(fMutex);
    return fReceived;
}

// Selects by the transport code, which may differ from the code within the record.
QList<WireMessage> HostTerminal::received(qint32 code) const
{
    std::lock_guard lock(fMutex);
    QList<WireMessage> out;
    for (const HostTerminalMessage& m : fReceived) {
        if (m.transportCode == code)
            out.append(m.message);
    }
    return out;
}

int HostTerminal::receivedCount(qint32 code) const
{
    return int(received(code).size());
}

QList<QSize> HostTerminal::sizes() const
{
    std::lock_guard lock(fMutex);
    return fSizes;
}

QString HostTerminal::protocolError() const
{
    std::lock_guard lock(fMutex);
    return fError;
}

// Leaves the byte and channel counters as they are.
void HostTerminal::clearRecords()
{
    std::lock_guard lock(fMutex);
    fReceived.clear();
    fSizes.clear();
    fError.clear();
}

} // namespace xvmpeer
