/*
 * Acts as a Host on two listeners, one for direct and one for relayed connections, with a thread
 * for each connection it serves. The first three integers of a direct connection tell an address
 * probe from a channel; a relayed one first exchanges viewer id, address list and direct-address
 * answer, and a channel may follow. Both kinds of channel meet in serveChannel(), which runs the
 * session query and security check and then hands the stream to the handler of its mode. Settings
 * and records are shared under fMutex. Listeners must be opened before start(), which passes over
 * one whose port is 0.
 */
#include "testhost.h"

#include "buildsettings.h"
#include "peercrypto.h"
#include "peerwire.h"

#include <unistd.h>

#include <chrono>

namespace xvmpeer {

namespace {

constexpr int kReadMs = 15000;
constexpr int kWriteMs = 15000;
constexpr qint32 kPreamble = 8;
constexpr qint32 kModeProbe = 22;
constexpr qint32 kModeLogon = 3;
// The kMax values bound lengths that come from the peer; they are checked before that many bytes
// are read.
constexpr qint32 kMaxBlob = 65536;
constexpr qint32 kMaxProbeMessage = 1048576;
constexpr qint32 kMaxViewerId = 4096;
constexpr int kProbeWaitMs = 3000;

// Counts up on construction (unless the count was taken already) and down
// once when it goes out of scope or on release().
class CountGuard
{
public:
    explicit CountGuard(std::atomic<int>& counter, bool counted = false) : fCounter(&counter)
    {
        if (!counted)
            ++counter;
    }
    ~CountGuard() { release(); }
    void release()
    {
        if (fCounter)
            --*fCounter;
        // Clearing the pointer makes the destructor's later release() do nothing, so the count
        // drops once.
        fCounter = nullptr;
    }

private:
    std::atomic<int>* fCounter;
};

} // namespace

TestHost::TestHost() : fPhrase(QString::fromUtf8(XVM_AUTH_TEST_PHRASE)) {}

TestHost::~TestHost()
{
    stop();
}

bool TestHost::listen(const QByteArray& address, quint16 port)
{
    return fDirect.listen(address, port);
}

bool TestHost::listenRelay(const QByteArray& address, quint16 port)
{
    return fRelay.listen(address, port);
}

void TestHost::start()
{
    fThreads.start();
    if (fDirect.port()) {
        fThreads.acceptOn(fDirect, [this](int fd) {
            // While offline the connection is accepted and closed at once, before it is counted or
            // given a thread.
            if (fOffline) {
                ::close(fd);
                return;
            }
            // Counted from the accept on, so that a direct question never
            // overtakes a probe whose thread has not started yet.
            ++fUnidentified;
            fThreads.spawn([this, fd] { serveDirect(fd); });
        });
    }
    if (fRelay.port())
        fThreads.acceptOn(fRelay, [this](int fd) {
            if (fOffline) {
                ::close(fd);
                return;
            }
            fThreads.spawn([this, fd] { serveRelayed(fd); });
        });
}

void TestHost::stop()
{
    // The accept loops use the listeners, so the threads are stopped before the listeners are
    // closed.
    fThreads.stop();
    fDirect.close();
    fRelay.close();
}

void TestHost::addSession(const QString& runtimeId, const QByteArray& key)
{
    std::lock_guard lock(fMutex);
    fSessions[runtimeId] = key;
}

void TestHost::removeSession(const QString& runtimeId)
{
    std::lock_guard lock(fMutex);
    fSessions.erase(runtimeId);
}

QByteArray TestHost::sessionKey(const QString& runtimeId) const
{
    std::lock_guard lock(fMutex);
    const auto it = fSessions.find(runtimeId);
    // An unknown session and one stored with an empty key look the same here, which is why
    // serveChannel() does its own lookup.
    return it == fSessions.end() ? QByteArray() : it->second;
}

void TestHost::setSetupDelay(qint32 mode, int ms)
{
    std::lock_guard lock(fMutex);
    fSetupDelays[mode] = ms;
}

void TestHost::setPhrase(const QString& phrase)
{
    std::lock_guard lock(fMutex);
    fPhrase = phrase;
}

void TestHost::setAddressList(const QStringList& addresses)
{
    std::lock_guard lock(fMutex);
    fAddresses = addresses;
    fUseRaw = false;
}

void TestHost::setAddressListRaw(const QByteArray& bytes)
{
    std::lock_guard lock(fMutex);
    fAddressRaw = bytes;
    fUseRaw = true;
}

void TestHost::setAddressListLengthOverride(qint32 length)
{
    std::lock_guard lock(fMutex);
    // The list itself still goes out whole; just the number ahead of it changes. A length of 100
    // before a 10-byte list announces 90 bytes that are not sent.
    fOverrideListLength = true;
    fListLength = length;
}

void TestHost::setDirectAnswer(DirectAnswer policy, const QString& address)
{
    std::lock_guard lock(fMutex);
    fDirectPolicy = policy;
    fDirectAddress = address;
}

void TestHost::setModeHandler(qint32 mode, ModeHandler handler)
{
    std::lock_guard lock(fMutex);
    // A second handler for a mode replaces the first; channels already running keep the copy they
    // took.
    fHandlers.insert(mode, std::move(handler));
}

QList<HostChannel> TestHost::channels() const
{
    std::lock_guard lock(fMutex);
    QList<HostChannel> out;
    // The slots are copied under the lock, so the caller holds a snapshot that serving threads no
    // longer change.
    for (const Slot& slot : fChannels)
        out.append(*slot);
    return out;
}

QList<HostProbe> TestHost::probes() const
{
    std::lock_guard lock(fMutex);
    return fProbes;
}

QList<HostRelaySession> TestHost::relaySessions() const
{
    std::lock_guard lock(fMutex);
    return fRelaySessions;
}

int TestHost::channelCount() const
{
    std::lock_guard lock(fMutex);
    return int(fChannels.size());
}

int TestHost::establishedCount() const
{
    std::lock_guard lock(fMutex);
    int n = 0;
    for (const Slot& slot : fChannels)
        n += slot->established ? 1 : 0;
    return n;
}

void TestHost::clearRecords()
{
    std::lock_guard lock(fMutex);
    // A channel still being served holds its own reference to its slot: it goes on publishing
    // there without harm, but no longer shows up in the list.
    fChannels.clear();
    fProbes.clear();
    fRelaySessions.clear();
}

TestHost::Slot TestHost::record(const HostChannel& channel)
{
    auto slot = std::make_shared<HostChannel>(channel);
    std::lock_guard lock(fMutex);
    fChannels.append(slot);
    return slot;
}

// The serving thread works on its own HostChannel and copies it here at each stage, so observers
// see whole states and none half written.
void TestHost::publish(const Slot& slot, const HostChannel& channel)
{
    std::lock_guard lock(fMutex);
    *slot = channel;
}

void TestHost::serveDirect(int fd)
{
    PlainStream stream(fd);
    CountGuard open(fOpen);
    CountGuard unidentified(fUnidentified, true);
    if (!fThreads.registerStream(&stream))
        return;

    qint32 first = 0;
    qint32 second = 0;
    qint32 mode = 0;
    if (readInt32BE(stream, first, kReadMs) && readInt32BE(stream, second, kReadMs) &&
        readInt32BE(stream, mode, kReadMs)) {
        // 8, 2, 22 is a probe, while 8, 3, 22 goes on as a channel of mode 22.
        if (mode == kModeProbe && first == kPreamble && second == 2) {
            // The probe must be in fProbes before the count drops, because answerFor() takes a
            // count of 0 to mean that no probe is still on its way.
            serveProbe(stream);
            unidentified.release();
        } else {
            // Dropped before the channel is served: a channel can stay open for long and would
            // hold up answerFor() all that time.
            unidentified.release();
            HostChannel channel;
            channel.preamble = second;
            channel.mode = mode;
            if (first != kPreamble || (second != 2 && second != 3))
                channel.error = QStringLiteral("bad preamble %1 %2").arg(first).arg(second);
            serveChannel(stream, channel);
        }
    }
    fThreads.unregisterStream(&stream);
}

void TestHost::serveProbe(ByteStream& stream)
{
    HostProbe probe;
    qint32 length = 0;
    QByteArray body;
    if (readInt32BE(stream, length, kReadMs) && length > 0 && length <= kMaxProbeMessage &&
        stream.readBytes(body, length, kReadMs)) {
        WireMessage message;
        if (WireMessage::fromXml(body, message)) {
            probe.code = message.code;
            probe.viewerId = message.stringParam;
            probe.address = message.stringParam2;
        }
    }
    // A probe that could not be read or parsed is recorded too, with its fields at their defaults;
    // answerFor() passes over it for want of an address.
    std::lock_guard lock(fMutex);
    fProbes.append(probe);
}

void TestHost::serveRelayed(int fd)
{
    PlainStream stream(fd);
    CountGuard open(fOpen);
    if (!fThreads.registerStream(&stream))
        return;

    HostRelaySession session;
    qint32 idLength = 0;
    QByteArray idBytes;
    // The index starts at -1, so the first call appends the session and notes its place; later
    // calls rewrite the entry there as the exchange moves on.
    auto publishSession = [this, &session](qsizetype& index) {
        std::lock_guard lock(fMutex);
        if (index < 0 || index >= fRelaySessions.size()) {
            fRelaySessions.append(session);
            index = fRelaySessions.size() - 1;
        } else {
            fRelaySessions[index] = session;
        }
    };
    qsizetype index = -1;

    // The length counts bytes, not characters, and 0 is accepted as an empty id.
    if (readInt32BE(stream, idLength, kReadMs) && idLength >= 0 && idLength <= kMaxViewerId &&
        stream.readBytes(idBytes, idLength, kReadMs)) {
        session.viewerId = fromUtf16le(idBytes);
        publishSession(index);

        QByteArray body;
        qint32 declared = 0;
        {
            // Bytes and length are taken under one lock, so a setting changed meanwhile cannot
            // pair an old list with a new length.
            std::lock_guard lock(fMutex);
            body = fUseRaw ? fAddressRaw : utf16List(fAddresses);
            declared = fOverrideListLength ? fListLength : qint32(body.size());
        }
        qint32 question = -1;
        if (stream.writeBytes(int32BE(declared) + body, kWriteMs) && readInt32BE(stream, question, kReadMs)) {
            // 0 asks for a direct address. Other values are noted as no such question, yet the
            // answer is worked out and sent all the same; an empty one goes out as the length 0
            // alone.
            session.directQuestion = question == 0;
            session.directAnswer = answerFor(session.viewerId);
            publishSession(index);
            const QByteArray answer = utf16le(session.directAnswer);
            if (stream.writeBytes(int32BE(qint32(answer.size())) + answer, kWriteMs)) {
                qint32 first = 0;
                qint32 second = 0;
                qint32 mode = 0;
                // After a direct answer the viewer drops this connection; the
                // reads below then end at its close.
                if (readInt32BE(stream, first, kReadMs) && readInt32BE(stream, second, kReadMs) &&
                    readInt32BE(stream, mode, kReadMs)) {
                    session.channelFollowed = true;
                    publishSession(index);
                    HostChannel channel;
                    channel.viaRelay = true;
                    channel.preamble = second;
                    channel.mode = mode;
                    // Through the relay the second integer has to be 3, where a direct channel may
                    // also send 2.
                    if (first != kPreamble || second != 3)
                        channel.error = QStringLiteral("bad relay preamble %1 %2").arg(first).arg(second);
                    serveChannel(stream, channel);
                }
            }
        }
    }
    fThreads.unregisterStream(&stream);
}

QString TestHost::answerFor(const QString& viewerId)
{
    DirectAnswer policy;
    {
        std::lock_guard lock(fMutex);
        policy = fDirectPolicy;
        if (policy == DirectAnswer::Fixed)
            return fDirectAddress;
    }
    if (policy == DirectAnswer::None)
        return {};
    // A probe that was sent just before the question may still be on its
    // way through this Host's accept loop.
    const qint64 deadline = steadyMs() + kProbeWaitMs;
    // Polled without fMutex, which serveProbe() needs to store the very probe awaited here. A
    // silent connection cannot block the answer for good: the wait ends after 3 seconds or when
    // the Host stops.
    while (fUnidentified > 0 && steadyMs() < deadline && !fThreads.stopping())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::lock_guard lock(fMutex);
    // Probes are searched in the order they were recorded, so the oldest one with an address wins.
    for (const HostProbe& probe : fProbes)
        if (probe.viewerId == viewerId && !probe.address.isEmpty())
            return probe.address;
    return {};
}

void TestHost::serveChannel(ByteStream& stream, HostChannel channel)
{
    // Recorded before any check, so that a channel with a bad preamble shows up too. Every way out
    // goes through done(), which marks the channel closed and publishes its last state.
    const Slot slot = record(channel);
    auto done = [&] {
        channel.closed = true;
        publish(slot, channel);
    };
    if (!channel.error.isEmpty())
        return done();

    QByteArray line;
    // The line is 38 characters of run-time id plus CR LF, 40 bytes in all.
    if (!stream.readBytes(line, 40, kReadMs)) {
        channel.error = QStringLiteral("no run-time id line");
        return done();
    }
    if (!line.endsWith("\r\n")) {
        channel.error = QStringLiteral("run-time id line without CR LF");
        return done();
    }
    channel.runtimeId = QString::fromLatin1(line.left(38));
    publish(slot, channel);

    int delay = 0;
    {
        std::lock_guard lock(fMutex);
        const auto it = fSetupDelays.find(channel.mode);
        delay = it == fSetupDelays.end() ? 0 : it->second;
    }
    pauseUnlessStopped(fThreads.stopFlag(), delay);

    QByteArray key;
    bool known = false;
    {
        // Looked up after the delay, so a session added or removed during the pause counts.
        std::lock_guard lock(fMutex);
        const auto it = fSessions.find(channel.runtimeId);
        known = it != fSessions.end();
        if (known)
            key = it->second;
    }

    // Logon channels go to their handler with neither session query nor security check.
    if (channel.mode != kModeLogon) {
        // From protocol 8 on the Host says whether it knows the session (1 or 0) and reads an
        // answer, which is recorded but not judged; an unknown session ends there. Below 8 there
        // is no query, and an unknown session enters the check with an empty key.
        if (fProtocol >= 8) {
            channel.sessionQuerySent = true;
            qint32 answer = -1;
            if (!writeInt32BE(stream, known ? 1 : 0, kWriteMs) || !readInt32BE(stream, answer, kReadMs)) {
                channel.error = QStringLiteral("session query not answered");
                return done();
            }
            channel.sessionAnswer = answer;
            publish(slot, channel);
            if (!known)
                return done();
        }
        if (!securityCheck(stream, channel, key)) {
            publish(slot, channel);
            return done();
        }
    }

    channel.established = true;
    publish(slot, channel);
    ModeHandler handler;
    {
        std::lock_guard lock(fMutex);
        // The handler is copied and then run without the lock, since it may last as long as the
        // channel and others need fMutex meanwhile. A mode without one gives an empty function,
        // and the Host just waits for the close.
        handler = fHandlers.value(channel.mode);
    }
    if (handler)
        handler(channel, stream, fThreads.stopFlag());
    else
        waitForClose(stream, fThreads.stopFlag(), kReadMs);
    done();
}

// The viewer proves itself first: its blob is read and judged, then the Host's reply goes out as
// fCheck directs, and last the viewer's verdict decides. The caller publishes what is noted in the
// channel on the way.
bool TestHost::securityCheck(ByteStream& stream, HostChannel& channel, const QByteArray& key)
{
    qint32 length = 0;
    if (!readInt32BE(stream, length, kReadMs)) {
        channel.error = QStringLiteral("no security check");
        return false;
    }
    if (length <= 0 || length > kMaxBlob) {
        channel.error = QStringLiteral("security check length %1").arg(length);
        return false;
    }
    if (!stream.readBytes(channel.viewerBlob, length, kReadMs)) {
        channel.error = QStringLiteral("security check cut short");
        return false;
    }
    channel.checkReceived = true;

    QString phrase;
    {
        std::lock_guard lock(fMutex);
        phrase = fPhrase;
    }
    QByteArray plain;
    // Worked out under every policy, so that tests can inspect it, though Honest alone refuses
    // because of it. The size test comes first and keeps the empty key of an unknown session from
    // reaching the decryption.
    channel.viewerBlobValid = key.size() == 32 && aesBlobDecrypt(key, channel.viewerBlob, plain) &&
                              plain == utf16le(phrase);

    const Check check = fCheck;
    // The other replies are each wrong in one way: the viewer's own blob sent back, a random key,
    // no blob (just the length 0), or the right key over a phrase one character too long. Close
    // hangs up without a reply and sets no error text.
    switch (check) {
    case Check::Honest:
        if (!channel.viewerBlobValid) {
            channel.error = QStringLiteral("the viewer's blob is not the phrase under the session key");
            return false;
        }
        channel.replyBlob = aesBlobEncrypt(key, utf16le(phrase));
        break;
    case Check::EchoViewer:
        channel.replyBlob = channel.viewerBlob;
        break;
    case Check::WrongKey:
        channel.replyBlob = aesBlobEncrypt(randomBytes(32), utf16le(phrase));
        break;
    case Check::EmptyReply:
        break;
    case Check::BadPhrase:
        channel.replyBlob = aesBlobEncrypt(key, utf16le(phrase + QLatin1Char('?')));
        break;
    case Check::Close:
        return false;
    }
    if (!stream.writeBytes(int32BE(qint32(channel.replyBlob.size())) + channel.replyBlob, kWriteMs)) {
        channel.error = QStringLiteral("reply not sent");
        return false;
    }
    qint32 verdict = -1;
    // A viewer may turn the Host down by simply closing. That fails the check without an error
    // text and leaves channel.verdict untouched; a verdict other than 1 is recorded and fails it
    // as well.
    if (!readInt32BE(stream, verdict, kReadMs))
        return false;
    channel.verdict = verdict;
    return verdict == 1;
}

} // namespace xvmpeer
