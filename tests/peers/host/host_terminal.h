#pragma once

// The Host's side of the terminal channel (mode 9), installed into a
// TestHost as a mode handler, written from the wire format: messages of the
// stream transport (zlib blocks sealed under the session key) each carrying
// a message record. On a channel it announces its capabilities (message 50:
// capability and flow-control flags, shells, labels, the logged-on user),
// starts a shell session on message 10 and answers with 10, sends the
// session's output as messages 20, applies the viewer's messages 20 and 40
// to the session, ends it on 30 (answered with 30, as when the shell ends by
// itself) and, when it announced flow control, counts the viewer's
// acknowledgements (60) and sends no more output while as many bytes as
// its window are unacknowledged.
//
// A session is a real shell on a pseudo-terminal, or scripted: the Host
// then sends back whatever data the viewer sends and what the test queues.
// Everything the viewer sends is recorded for the tests to inspect.

#include "peerwire.h"
#include "testhost.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>

namespace xvmpeer {

// One message from the viewer: the transport's code and the record.
struct HostTerminalMessage
{
    qint32 transportCode = 0;
    WireMessage message;
};

class HostTerminal
{
public:
    enum class Shell {
        Real,    // a shell on a pseudo-terminal
        Scripted // the viewer's data comes back; the test queues the rest
    };
    enum class Os { Linux, Windows };

    // key: the session key (32 bytes) of the channels; empty: the key of
    // the test Host's session of each channel's run-time id.
    explicit HostTerminal(const QByteArray& key = {});
    ~HostTerminal();
    HostTerminal(const HostTerminal&) = delete;
    HostTerminal& operator=(const HostTerminal&) = delete;

    void install(TestHost& host);

    // ---- settings; each applies to channels that start later
    // A Linux Host: capability flags 2 and 4, flow-control flag 2, the
    // shells "default", "bash" and "sh". A Windows Host: the same flags
    // without flow control, "cmd.exe" and "powershell.exe".
    void setOs(Os os);
    // Message 50 as given instead of the OS's.
    void setCapabilities(qint32 flags, qint64 flowFlags, const QString& shells, const QString& labels,
                         const QString& user);
    // These bytes as the payload of message 50 instead of a record.
    void setCapabilitiesPayload(const QByteArray& payload);
    // Message 50 this long after the channel opened; below 0: never.
    void setCapabilitiesDelay(int ms);
    void setShell(Shell shell);
    // Answer message 10 with 10 (the session starts).
    void setAnswerStart(bool on);
    // The one OS account a start under context 2 may name: a start naming
    // another user name or password is answered with 30 alone (the sign-in
    // is refused). Unset: every account is taken.
    void setOsAccount(const QString& userName, const QString& password);
    // Output bytes that may be unacknowledged; 0: acknowledgements are not
    // waited for. Applies only where message 50 announced flow control.
    void setFlowWindow(qint64 bytes);
    // The largest output message a real shell's output is sent in.
    void setOutputChunk(int bytes);
    // zlib level of the blocks the Host sends (-1: zlib's default).
    void setZlibLevel(int level);

    // ---- traffic on the latest channel (nothing when none is open)
    // Output as one message 20, through the flow-control window.
    void sendData(const QByteArray& bytes);
    // Any message, past the window: the payload as given.
    void sendMessage(qint32 code, const QByteArray& payload);
    void sendRecord(const WireMessage& message);
    // Ends the latest channel.
    void closeChannel();

    // ---- observations
    QList<HostTerminalMessage> received() const;
    // The records of the viewer's messages of that code.
    QList<WireMessage> received(qint32 code) const;
    int receivedCount(qint32 code) const;
    int channelCount() const { return fChannels; }
    int openChannels() const { return fOpen; }
    // Output bytes sent, and acknowledged by the viewer, on the latest channel.
    qint64 outputSent() const { return fOutputSent; }
    qint64 acknowledged() const { return fAcknowledged; }
    // The most output that was unacknowledged at once.
    qint64 mostUnacknowledged() const { return fMostUnacknowledged; }
    // Sizes applied to sessions (columns x rows), as the viewer sent them.
    QList<QSize> sizes() const;
    // A real session's shell runs.
    bool shellRunning() const { return fShellRunning; }
    // Empty while the viewer's bytes made sense.
    QString protocolError() const;
    void clearRecords();

private:
    class Channel;
    struct Config
    {
        Os os = Os::Linux;
        bool customCapabilities = false;
        qint32 flags = 0;
        qint64 flowFlags = 0;
        QString shells;
        QString labels;
        QString user;
        QByteArray rawCapabilities;
        int capabilitiesDelay = 0;
        Shell shell = Shell::Scripted;
        bool answerStart = true;
        bool checkOsAccount = false;
        QString osUserName;
        QString osPassword;
        qint64 flowWindow = 1048576;
        int outputChunk = 16384;
        int zlibLevel = -1;
    };

    void serve(const HostChannel& channel, ByteStream& stream, const std::atomic<bool>& stop);
    void record(const HostTerminalMessage& message);
    void fail(const QString& why);

    const QByteArray fKey;
    TestHost* fHost = nullptr;
    mutable std::mutex fMutex; // config, records, latest channel
    Config fConfig;
    QList<HostTerminalMessage> fReceived;
    QList<QSize> fSizes;
    QString fError;
    std::shared_ptr<Channel> fLatest;
    std::atomic<int> fChannels{0};
    std::atomic<int> fOpen{0};
    std::atomic<qint64> fOutputSent{0};
    std::atomic<qint64> fAcknowledged{0};
    std::atomic<qint64> fMostUnacknowledged{0};
    std::atomic<bool> fShellRunning{false};

    friend class Channel;
};

} // namespace xvmpeer
