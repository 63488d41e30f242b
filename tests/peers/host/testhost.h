#pragma once

// The test Host: the Host's side of every channel the viewer opens, on
// loopback only. It grows with each protocol the viewer speaks; today it
// knows the channel set-up (preamble, mode, run-time id, session query and
// security check), the direct-address probe (mode 22) and the Host's part of
// the Internet-ID relay (address list and direct answer).
//
// Two listeners: the direct one takes channels and probes straight from the
// viewer; the relay one takes the connections that the test ID server opens
// when it relays a viewer to this Host. Everything the Host sees is recorded
// for the tests to inspect; knobs make it misbehave in the ways a faulty or
// hostile Host could.

#include "peerio.h"
#include "peerthreads.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace xvmpeer {

// What the Host saw on one channel.
struct HostChannel
{
    bool viaRelay = false;    // arrived through the ID server
    qint32 preamble = 0;      // second preamble word: 2 direct, 3 relay handshake done
    qint32 mode = 0;
    QString runtimeId;
    bool sessionQuerySent = false;
    qint32 sessionAnswer = -1; // the viewer's word after the query
    bool checkReceived = false;
    bool viewerBlobValid = false; // the viewer's blob decrypted to the phrase
    QByteArray viewerBlob;
    QByteArray replyBlob;
    qint32 verdict = -1;          // the viewer's verdict, -1 when none came
    bool established = false;     // set-up complete, handed to the mode's handler
    bool closed = false;          // the connection has ended
    QString error;                // empty while the viewer's bytes made sense
};

// One mode-22 probe.
struct HostProbe
{
    QString viewerId;
    QString address;
    qint32 code = -1;
};

// The Host's part of one relayed conversation.
struct HostRelaySession
{
    QString viewerId;
    bool directQuestion = false;
    QString directAnswer;
    bool channelFollowed = false; // the relay carried a channel afterwards
};

class TestHost
{
public:
    enum class Check {
        Honest,     // checks the viewer's blob, answers with a fresh encryption
        EchoViewer, // sends the viewer's own bytes straight back
        WrongKey,   // answers under a key of its own
        EmptyReply, // answers with length 0
        BadPhrase,  // encrypts another text under the right key
        Close       // closes instead of answering
    };
    enum class DirectAnswer {
        None,   // stays on the relay
        Fixed,  // names the address given by setDirectAnswer
        Probed  // names the first address at which this viewer's probe arrived
    };

    // Runs on the channel's thread once the set-up is complete; the stream
    // stays open until it returns. Default: wait until the viewer closes.
    using ModeHandler = std::function<void(HostChannel& channel, ByteStream& stream, const std::atomic<bool>& stop)>;

    TestHost();
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    bool listen(const QByteArray& address = "127.0.0.1", quint16 port = 0);
    bool listenRelay(const QByteArray& address = "127.0.0.1", quint16 port = 0);
    quint16 port() const { return fDirect.port(); }
    quint16 relayPort() const { return fRelay.port(); }
    void start();
    // Ends every connection and joins every thread.
    void stop();

    // ---- settings (any time; each applies to channels that start later)
    // A logon session this Host knows, with its session key (32 bytes).
    void addSession(const QString& runtimeId, const QByteArray& key);
    void removeSession(const QString& runtimeId);
    // The key of the session of that run-time id; empty when there is none.
    QByteArray sessionKey(const QString& runtimeId) const;
    // Channels of this mode wait so long after the run-time id line before
    // the Host goes on (a slow network or relay on the way).
    void setSetupDelay(qint32 mode, int ms);
    // Session query (protocol 8 and later) or not.
    void setProtocolVersion(int version) { fProtocol = version; }
    void setCheck(Check check) { fCheck = check; }
    void setPhrase(const QString& phrase);
    // The address list of the relay; raw bytes replace the list when set
    // (the length field is still written in front of them).
    void setAddressList(const QStringList& addresses);
    void setAddressListRaw(const QByteArray& bytes);
    // Declares this length in front of the address list instead of the real one.
    void setAddressListLengthOverride(qint32 length);
    void setDirectAnswer(DirectAnswer policy, const QString& address = {});
    void setModeHandler(qint32 mode, ModeHandler handler);
    // While set, every new connection is closed as soon as it is accepted,
    // as by a Host that is not running (restarting, say); connections that
    // are open go on.
    void setOffline(bool offline) { fOffline = offline; }

    // ---- observations
    QList<HostChannel> channels() const;
    QList<HostProbe> probes() const;
    QList<HostRelaySession> relaySessions() const;
    int channelCount() const;
    int establishedCount() const;
    int openConnections() const { return fOpen; }
    void clearRecords();

private:
    void serveDirect(int fd);
    void serveRelayed(int fd);
    void serveChannel(ByteStream& stream, HostChannel channel);
    bool securityCheck(ByteStream& stream, HostChannel& channel, const QByteArray& key);
    void serveProbe(ByteStream& stream);
    QString answerFor(const QString& viewerId);
    using Slot = std::shared_ptr<HostChannel>;
    Slot record(const HostChannel& channel);
    void publish(const Slot& slot, const HostChannel& channel);

    Listener fDirect;
    Listener fRelay;
    PeerThreads fThreads;

    mutable std::mutex fMutex; // settings and records
    std::map<QString, QByteArray> fSessions;
    std::map<qint32, int> fSetupDelays;
    QString fPhrase;
    QStringList fAddresses;
    QByteArray fAddressRaw;
    bool fUseRaw = false;
    DirectAnswer fDirectPolicy = DirectAnswer::None;
    QString fDirectAddress;
    QHash<qint32, ModeHandler> fHandlers;
    QList<Slot> fChannels;
    QList<HostProbe> fProbes;
    QList<HostRelaySession> fRelaySessions;

    std::atomic<int> fProtocol{8};
    std::atomic<Check> fCheck{Check::Honest};
    std::atomic<bool> fOffline{false};
    bool fOverrideListLength = false;
    qint32 fListLength = 0;
    std::atomic<int> fOpen{0};
    // Direct connections whose first words have not yet been read: a probe
    // may hide among them while a direct question waits.
    std::atomic<int> fUnidentified{0};
};

} // namespace xvmpeer
