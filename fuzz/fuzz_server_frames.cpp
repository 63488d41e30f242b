// Frames of an address-book server through the dispatcher, fed from memory:
// the first byte chooses whether a certificate other than the presented one
// is pinned, whether the person accepts it, and whether every frame is also
// wrapped in the binary envelope; the rest is a run of frames, each behind a
// 16-bit little-endian length. The frames are read as the connect thread
// reads them and dispatched as the timer does, a pass after every few. Must
// hold: no crash; a signed-in account has passed the certificate check; a
// closed connection hands nothing more to the handlers; the phrases stay
// within their bound; the base list queues nothing but the login.

#include "core/message.h"
#include "syncserver/syncserverconnect.h"
#include "syncserver/syncserverconnectthread.h"
#include "syncserver/syncserverlimits.h"
#include "simplekey.h"

#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

class Context : public TSyncServerConnectContext
{
public:
    bool acceptKey = false;

protected:
    bool invalidPublicKeyHandler(TSyncServerConnect& /*account*/) override { return acceptKey; }
};

QByteArray envelope(const QByteArray& document)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(70910, bytes.data());
    char length[8];
    qToLittleEndian<qint64>(document.size(), length);
    bytes.append(length, 8);
    bytes += document;
    qToLittleEndian<qint64>(0, length);
    bytes.append(length, 8);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    ensureSimpleKey();
    TSyncServerLimits::setMaxAuthPhrases(8);
    const uint8_t flags = data[0];
    Context context;
    context.acceptKey = flags & 2;
    auto* account = new TSyncServerConnect();
    context.addServer(account);
    account->connectionRunning = true;
    account->receivedCertificate = "presented";
    if (flags & 1)
        account->certificate = "pinned";
    account->login = QStringLiteral("user");

    size_t pos = 1;
    int frames = 0;
    while (pos + 2 <= size) {
        const size_t length = qFromLittleEndian<quint16>(data + pos);
        pos += 2;
        const size_t take = std::min(length, size - pos);
        QByteArray frame(reinterpret_cast<const char*>(data + pos), qsizetype(take));
        pos += take;
        if (flags & 4)
            frame = envelope(frame);
        account->appendInput(TSyncServerConnectThread::parseFrame(frame), frame.size());
        if (++frames % 3 == 0) {
            const bool wasClosing = account->closing();
            const qsizetype waiting = account->inputCount();
            context.dispatchMessages();
            if (wasClosing)
                check(account->inputCount() == waiting);
        }
    }
    context.dispatchMessages();

    check(!account->authorized || account->handshakeDone);
    check(context.authPhraseCount() <= 8);
    TMyMessage* out = nullptr;
    while (account->takeOutput(out)) {
        check(out->code == TSyncServerConnectContext::MsgLogin);
        delete out;
    }
    if (!(flags & 1) && account->handshakeDone)
        check(account->certificate == account->receivedCertificate);
    if (flags & 1 && !context.acceptKey)
        check(!account->handshakeDone);
    account->connectionRunning = false;
    TSyncServerLimits::reset();
    return 0;
}
