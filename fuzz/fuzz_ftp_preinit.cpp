// The Host's answer in the pre-init exchange of a file-transfer channel. The
// first byte chooses the form of the rest:
//   bit 0 clear: the rest is the Host's answer as it comes off the wire;
//   bit 0 set: the rest is the plain reply, which the harness encrypts with
//     the channel key and frames as an honest Host does, so that the parse
//     behind the framing is reached; bit 1 cuts the last byte off.
// The exchange must never read past the length it accepted, must accept a
// whole honest frame, and must write exactly one framed request.
#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ftptaskviewer.h"

#include "core/encryption.h"
#include "memoryiohandler.h"

#include "fuzzcheck.h"

#include <QtEndian>

#include <cstdint>

namespace {

quint32 channelKey()
{
    static const quint32 key = TMyEncryption::addOpenSSLKey(TMyEncryption::Bytes(32, 0x3c));
    return key;
}

QByteArray be64(qint64 value)
{
    QByteArray bytes(8, '\0');
    qToBigEndian<qint64>(value, bytes.data());
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const quint32 key = channelKey();

    QByteArray answer = rest;
    bool honest = false;
    if (flags & 1) {
        QByteArray blob = rest;
        if (!TMyEncryptionQt::encryptData(key, blob))
            return 0;
        answer = be64(blob.size()) + blob;
        // An empty reply makes a blob of header and IV alone, which no Host
        // sends and the exchange does not take.
        honest = !(flags & 2) && !rest.isEmpty();
        if (!honest)
            answer.chop(1);
    }

    network::TMemoryIOHandler io(answer);
    TMyFtpTaskViewer task(FtpProtocol::TaskDownload, QString(), nullptr, nullptr);
    task.hostVersion = FtpProtocol::FirstVersionWithPreInit;
    const bool ok = task.preMessageHandler(io, key);
    if (honest)
        check(ok && io.inputLeft() == 0);
    if (ok)
        check(io.inputLeft() == answer.size() - 8 - qFromBigEndian<qint64>(answer.constData()));

    const QByteArray written = io.written();
    check(written.size() > 8 && qFromBigEndian<qint64>(written.constData()) == written.size() - 8);
    return 0;
}
