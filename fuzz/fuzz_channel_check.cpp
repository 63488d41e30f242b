// The Host's answer during a channel's set-up (TTransportContext's
// authExchange, as every channel but the logon runs it): the session-known
// word, the length and the encrypted test phrase. The first byte chooses the
// form of the rest:
//   bit 0: the Host speaks a protocol with the session query (the rest starts
//     with the session-known word);
//   bit 1 clear: the rest is the Host's whole answer as it comes off the wire;
//   bit 1 set: after the session-known word the harness appends what an
//     honest Host sends, the phrase encrypted under the channel key; the
//     next byte of the rest, when not 0, is xor-ed into the byte of the
//     encrypted phrase that the byte after it names (a Host that got it
//     wrong, unless the byte is in the blob's header, which decrypting
//     does not read).
// The channel passes only when the Host's answer is the phrase under the
// key: then the viewer's verdict is 1 and the authorisation is not lost;
// otherwise a verdict, if one goes out, is 0.

#include "fuzzcheck.h"
#include "quietmessages.h"

#include "core/encryption.h"
#include "core/globalconst.h"
#include "network/transportcontext.h"

#include "memoryiohandler.h"

#include <QtEndian>

#include <cstdint>

namespace {

const QString kRuntimeId = QStringLiteral("{6f1d2a10-3b4c-4d5e-8f90-a1b2c3d4e5f6}");

QByteArray be32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<qint32>(value, bytes.data());
    return bytes;
}

quint32 channelKey()
{
    static const quint32 key = TMyEncryption::addOpenSSLKey(TMyEncryption::Bytes(32, 0x3c));
    return key;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietQtMessages();
    if (size < 1)
        return 0;
    const bool askSession = data[0] & 1;
    const bool honest = data[0] & 2;
    QByteArray answer(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const quint32 key = channelKey();

    // Whether the answer is the phrase under the key, as far as the harness
    // knows it.
    bool shouldPass = false;
    if (honest) {
        QByteArray known = askSession ? answer.left(4) : QByteArray();
        const QByteArray tamper = answer.mid(known.size(), 2);
        QByteArray phrase;
        check(TMyEncryptionQt::encryptStrUtf16(key, GlobalConst::R_AUTH_TEST_PHRASE, phrase));
        const qsizetype index = tamper.size() == 2 ? quint8(tamper[1]) % phrase.size() : 0;
        if (tamper.size() == 2 && tamper[0] != 0)
            phrase[index] = char(phrase[index] ^ tamper[0]);
        // The blob's header is not read when decrypting: a change there is
        // no change to what the viewer checks.
        const bool tampered = tamper.size() == 2 && tamper[0] != 0 && index >= TMyEncryption::BlobHeaderSize;
        shouldPass = !tampered && (!askSession || (known.size() == 4 && qFromBigEndian<qint32>(known.constData()) != 0));
        if (askSession && known.size() < 4)
            known = QByteArray(4, '\0');
        answer = known + be32(qint32(phrase.size())) + phrase;
    }

    network::TMemoryIOHandler io(answer);
    bool lost = false;
    const bool passed =
        TTransportContext::authExchange(io, TTransportContext::ModeCommands, kRuntimeId, askSession, key, lost);
    check(lost == !passed);
    if (honest)
        check(passed == shouldPass);

    // What the viewer wrote: the mode, the id line, the answer to the
    // session query, its own encrypted phrase, and at most a verdict.
    const QByteArray written = io.written();
    qsizetype at = 4 + kRuntimeId.size() + 2;
    check(written.size() >= at);
    if (askSession) {
        if (written.size() == at)
            return 0; // the session-known word did not come
        check(written.mid(at, 4) == be32(0));
        at += 4;
    }
    if (written.size() == at)
        return 0; // the session is unknown
    check(written.size() >= at + 4);
    const qint32 sentLength = qFromBigEndian<qint32>(written.constData() + at);
    at += 4 + sentLength;
    check(written.size() == at || written.size() == at + 4);
    if (passed)
        check(written.size() == at + 4 && written.mid(at) == be32(1));
    else if (written.size() == at + 4)
        check(written.mid(at) == be32(0));
    return 0;
}
