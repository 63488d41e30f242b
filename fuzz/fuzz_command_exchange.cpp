// The command channel's answer from a Host, from the ready word to the parsed
// record: the exchange reads the ready word, the result word, the length and
// the encrypted, compressed reply; the reply is parsed and applied to a
// connection as a system-information answer (command 26) would be.
// The first byte chooses the form of the rest:
//   bit 0 clear: the rest is the Host's whole answer as it comes off the wire;
//   bit 0 set: the rest is the plain reply, which the harness compresses,
//     encrypts with the channel key and frames as an honest Host does, so
//     that the parsing behind the framing is reached; bit 1 cuts the last
//     byte of the frame off, bit 2 sends a busy word first.
// Bit 3 chooses a Host that expects the closing word. A framed reply must
// arrive whole, and the closing word goes out exactly when it is due.

#include "addressbook/connection.h"
#include "core/compression.h"
#include "core/encryption.h"
#include "session/commandprocessor.h"

#include "memoryiohandler.h"

#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

QByteArray be32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<qint32>(value, bytes.data());
    return bytes;
}

quint32 channelKey()
{
    static const quint32 key = TMyEncryption::addOpenSSLKey(TMyEncryption::Bytes(32, 0x5a));
    return key;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const quint32 key = channelKey();
    const qint32 hostVersion = (flags & 8) ? TCommandProcessorThread::FinalWordMinHostVersion + 1
                                           : TCommandProcessorThread::FinalWordMinHostVersion;

    QByteArray answer = rest;
    bool honest = false;
    if (flags & 1) {
        QByteArray blob;
        if (!TMyZLibCompressor::gzipCompress(rest, blob, -1) || !TMyEncryptionQt::encryptData(key, blob))
            std::abort();
        answer = ((flags & 4) ? be32(0) : QByteArray()) + be32(1) + be32(0) + be32(qint32(blob.size())) + blob;
        honest = !(flags & 4) && !(flags & 2);
        if (flags & 2)
            answer.chop(1);
    }

    TCommandProcessorThread thread(QStringLiteral("{fuzz}"), TCommandProcessorThread::buildRequest(
                                                                 26, {}, {}, {}, {}, nullptr, nullptr));
    // A busy word ends the wait at once instead of pausing for the Host.
    thread.setAnswerWaitMs(-1);
    network::TMemoryIOHandler io(answer);
    thread.runExchange(io, key, hostVersion);
    check(thread.fSent);

    // An empty reply counts as a failed exchange (a Host without reply data
    // answers -1 instead).
    if (honest) {
        check(thread.fFailed == rest.isEmpty() && thread.fReplyReceived == !rest.isEmpty());
        if (!rest.isEmpty())
            check(thread.fReply == rest);
    }
    // The request frame, then the closing word when the exchange went well
    // and the Host expects it.
    const bool finalWordDue = !thread.fFailed && hostVersion > TCommandProcessorThread::FinalWordMinHostVersion;
    const QByteArray& out = io.written();
    check(out.size() >= 4);
    const qint64 requestLength = qFromBigEndian<qint32>(out.constData());
    check(out.size() == 4 + requestLength + (finalWordDue ? 4 : 0));
    if (finalWordDue)
        check(out.endsWith(be32(0)));

    if (!thread.fReplyReceived)
        return 0;
    const std::optional<TCommandProcessorThread::TReply> reply = TCommandProcessorThread::parseReply(thread.fReply);
    if (!reply)
        return 0;
    check(reply->code != 0);
    TConnection connection;
    TCommandProcessorThread::processor(connection, 26, reply->strings, reply->data);
    TCommandProcessorThread::processor(connection, reply->code, reply->strings, reply->data);
    QByteArray written;
    connection.fSystemInformation.serialize(written);
    return 0;
}
