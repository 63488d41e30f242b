/*
 * Plays the answering end of two channel modes for a TestHost: install registers a handler for
 * each, and a connection then runs serveCommand or serveLogoff to its end. A handler takes in one
 * request, records it for the query methods, and answers as the setters have arranged. Settings
 * and records share fMutex; handlers copy what they need under it and do their socket work and
 * pauses unlocked, so a slow peer does not block a setter. The handlers capture this object, so it
 * has to outlive their use by the host.
 */
#include "host_commands.h"

#include "peercrypto.h"
#include "peerwire.h"

#include <QtEndian>

#include <chrono>
#include <thread>

namespace xvmpeer {

namespace {

constexpr int kTimeoutMs = 15000;
constexpr qint32 kMaxRequest = 16 * 1024 * 1024;

// A list closes its last item with a separator too, so the split leaves one empty item at the end,
// which is dropped: "a\r\n5\r\n" gives a and 5. Empty text gives an empty list.
QStringList parseList(const QByteArray& text)
{
    QByteArray body = text;
    if (body.startsWith("\xff\xfe"))
        body.remove(0, 2);
    QStringList items = fromUtf16le(body).split(QStringLiteral("\r\n"));
    if (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();
    return items;
}

// Builds the layout serveCommand takes apart: a little-endian length, the list, then the data. The
// length counts the list's bytes, not its characters, and leaves out its own four bytes.
QByteArray plainForm(const QStringList& strings, const QByteArray& data)
{
    const QByteArray text = utf16List(strings);
    QByteArray out(4, '\0');
    qToLittleEndian<qint32>(qint32(text.size()), out.data());
    return out + text + data;
}

} // namespace

void HostCommandChannel::install(TestHost& host)
{
    fHost = &host;
    host.setModeHandler(2, [this](HostChannel& channel, ByteStream& stream, const std::atomic<bool>& stop) {
        serveCommand(channel, stream, stop);
    });
    host.setModeHandler(21, [this](HostChannel& channel, ByteStream& stream, const std::atomic<bool>& stop) {
        serveLogoff(channel, stream, stop);
    });
}

void HostCommandChannel::setEndSessionOnLogoff(bool on)
{
    std::lock_guard lock(fMutex);
    fEndSession = on;
}

void HostCommandChannel::setLogoffDelays(int beforeReadMs, int beforeAnswerMs)
{
    std::lock_guard lock(fMutex);
    fLogoffReadDelay = beforeReadMs;
    fLogoffAnswerDelay = beforeAnswerMs;
}

void HostCommandChannel::setAnswerDelay(int ms)
{
    std::lock_guard lock(fMutex);
    fAnswerDelay = ms;
}

void HostCommandChannel::setBehaviour(Behaviour behaviour)
{
    std::lock_guard lock(fMutex);
    fBehaviour = behaviour;
}

void HostCommandChannel::setCommandHook(CommandHook hook)
{
    std::lock_guard lock(fMutex);
    fHook = std::move(hook);
}

void HostCommandChannel::setSystemInformation(const QByteArray& document)
{
    std::lock_guard lock(fMutex);
    fSystemInformation = document;
}

void HostCommandChannel::setLogoffAnswer(bool on)
{
    std::lock_guard lock(fMutex);
    fLogoffAnswer = on;
}

QList<HostCommand> HostCommandChannel::commands() const
{
    std::lock_guard lock(fMutex);
    return fCommands;
}

QMap<QString, QList<QStringList>> HostCommandChannel::commandsByConnection(const QString& code) const
{
    std::lock_guard lock(fMutex);
    QMap<QString, QList<QStringList>> out;
    for (const HostCommand& command : fCommands) {
        if (!command.strings.isEmpty() && command.strings.last() == code)
            out[command.runtimeId].append(command.strings);
    }
    return out;
}

QList<qint32> HostCommandChannel::logoffWords() const
{
    std::lock_guard lock(fMutex);
    return fLogoffWords;
}

void HostCommandChannel::serveCommand(const HostChannel& channel, ByteStream& stream, const std::atomic<bool>& stop)
{
    // A key given at construction wins; otherwise the session of this run-time id supplies it, so
    // commands of different connections are decrypted under their own keys.
    const QByteArray key = fKey.isEmpty() && fHost ? fHost->sessionKey(channel.runtimeId) : fKey;
    qint32 n = 0;
    // The length is checked before readBytes is asked for that many bytes.
    if (!readInt32BE(stream, n, kTimeoutMs) || n <= 0 || n > kMaxRequest)
        return;
    QByteArray blob;
    if (!stream.readBytes(blob, n, kTimeoutMs))
        return;
    QByteArray packed;
    QByteArray plain;
    if (!aesBlobDecrypt(key, blob, packed) || !zlibDecompress(packed, plain) || plain.size() < 4)
        return;
    const qint32 t = qFromLittleEndian<qint32>(plain.constData());
    // The list has to fit behind the four length bytes: of 30 plain bytes it may take at most 26.
    // With t at 20, the data is the 6 bytes from offset 24 on.
    if (t < 0 || t > plain.size() - 4)
        return;
    HostCommand command;
    command.runtimeId = channel.runtimeId;
    command.strings = parseList(plain.mid(4, t));
    command.data = plain.mid(4 + t);

    Behaviour behaviour;
    QByteArray info;
    qsizetype index = 0;
    int delay = 0;
    CommandHook hook;
    {
        std::lock_guard lock(fMutex);
        behaviour = fBehaviour;
        info = fSystemInformation;
        delay = fAnswerDelay;
        hook = fHook;
        // The command is recorded before any behaviour is applied, so dropped and stalled ones are
        // listed too. The index stays valid after unlocking because the list only grows.
        fCommands.append(command);
        index = fCommands.size() - 1;
    }
    // The hook runs without the lock, so it may call this object's own setters and queries.
    if (hook) {
        if (const std::optional<Behaviour> chosen = hook(channel, command))
            behaviour = *chosen;
    }
    pauseUnlessStopped(stop, delay);

    if (behaviour == Behaviour::Drop)
        return;
    if (behaviour == Behaviour::Silent)
        return waitForClose(stream, stop, kTimeoutMs);
    if (behaviour == Behaviour::Stall) {
        while (!stop && writeInt32BE(stream, 0, kTimeoutMs) && !stream.peerClosed())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return;
    }

    const QString code = command.strings.isEmpty() ? QString() : command.strings.last();
    if (!writeInt32BE(stream, 1, kTimeoutMs))
        return;
    if (code == QLatin1String("5") || code == QLatin1String("26")) {
        const QByteArray reply = plainForm({code}, code == QLatin1String("26") ? info : QByteArray());
        const QByteArray sealed = aesBlobEncrypt(key, zlibCompress(reply));
        // On the wire a reply is the words 1 and 0, the sealed length, then the sealed bytes; a
        // command without a reply gets 1 and -1.
        if (!writeInt32BE(stream, 0, kTimeoutMs) || !writeInt32BE(stream, qint32(sealed.size()), kTimeoutMs) ||
            !stream.writeBytes(sealed, kTimeoutMs))
            return;
    } else if (!writeInt32BE(stream, -1, kTimeoutMs)) {
        return;
    }
    qint32 last = -1;
    if (readInt32BE(stream, last, 2000) && last == 0) {
        std::lock_guard lock(fMutex);
        fCommands[index].finalWord = true;
    }
}

void HostCommandChannel::serveLogoff(const HostChannel& channel, ByteStream& stream, const std::atomic<bool>& stop)
{
    int readDelay = 0;
    int answerDelay = 0;
    {
        std::lock_guard lock(fMutex);
        readDelay = fLogoffReadDelay;
        answerDelay = fLogoffAnswerDelay;
    }
    pauseUnlessStopped(stop, readDelay);
    qint32 word = 0;
    if (!readInt32BE(stream, word, kTimeoutMs))
        return;
    bool answer;
    Behaviour behaviour;
    bool endSession = false;
    {
        // Settings are read once the word is in, so a change made while the handler waited for it
        // still counts.
        std::lock_guard lock(fMutex);
        fLogoffWords.append(word);
        answer = fLogoffAnswer;
        behaviour = fBehaviour;
        endSession = fEndSession;
    }
    // Only the word 1 ends the session, and it does so before the answer, so a viewer that has its
    // answer finds the session already removed.
    if (endSession && word == 1 && fHost)
        fHost->removeSession(channel.runtimeId);
    pauseUnlessStopped(stop, answerDelay);
    if (behaviour == Behaviour::Stall || behaviour == Behaviour::Silent) {
        while (!stop && !stream.peerClosed())
            stream.waitReadable(50);
        return;
    }
    if (answer)
        writeInt32BE(stream, 0, kTimeoutMs);
}

} // namespace xvmpeer
