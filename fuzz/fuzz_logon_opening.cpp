// The logon's opening phase against an arbitrary Host, on a socket in
// memory. The first byte limits what the viewer may write (0xff: no limit,
// otherwise that many bytes, after which a write fails as on a closed
// socket); the rest is what the Host sends, the phase's integers being
// int32 big-endian.
//
// The wire table of the phase is the oracle: the Host's request (1 asks for
// the product phrase), the viewer's one-byte zero payload for it (never the
// phrase itself), the viewer's 777 and the Host's echo, the Host's version,
// protocol and logged-on value, the viewer's 0, the Host's int32 that is not
// looked at and the viewer's document version. The phase must write exactly
// the table's bytes up to the step where the Host's bytes run out, a write
// fails or the echo is wrong, and nothing after it; read no more than the
// table's six integers; succeed only when every step did; and then report
// the Host's three facts as sent.

#include "fuzzcheck.h"
#include "quietmessages.h"

#include "buildsettings.h"
#include "core/globalconst.h"
#include "session/viewerauththread.h"

#include "memoryiohandler.h"

#include <QtEndian>

#include <cstdint>

namespace {

QByteArray be32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<qint32>(value, bytes.data());
    return bytes;
}

// What the phase must do on this input, step by step from the table.
struct Expected
{
    QByteArray written;
    bool ok = false;
    TViewerAuthThread::TOpeningFacts facts;
};

Expected expected(const QByteArray& host, qint64 writeLimit)
{
    Expected out;
    qsizetype at = 0;
    const auto read = [&](qint32& value) {
        if (host.size() - at < 4)
            return false;
        value = qFromBigEndian<qint32>(host.constData() + at);
        at += 4;
        return true;
    };
    const auto write = [&](const QByteArray& bytes) {
        if (writeLimit >= 0 && out.written.size() + bytes.size() > writeLimit)
            return false;
        out.written += bytes;
        return true;
    };
    qint32 request = 0;
    if (!read(request))
        return out;
    if (request == TViewerAuthThread::PhraseRequest && (!write(be32(1)) || !write(QByteArray(1, '\0'))))
        return out;
    qint32 echo = 0;
    if (!write(be32(TViewerAuthThread::Echo)) || !read(echo) || echo != TViewerAuthThread::Echo)
        return out;
    if (!read(out.facts.hostVersion) || !read(out.facts.hostProtocol) || !read(out.facts.loggedOn))
        return out;
    qint32 ignored = 0;
    out.ok = write(be32(0)) && read(ignored) && write(be32(GlobalConst::XmlDocVersion));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietQtMessages();
    if (size < 1)
        return 0;
    const qint64 writeLimit = data[0] == 0xff ? -1 : qint64(data[0]);
    const QByteArray host(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    network::TMemoryIOHandler io(host);
    io.setWriteLimit(writeLimit);

    TViewerAuthThread::TOpeningFacts facts;
    const bool ok = TViewerAuthThread::runOpeningPhase(io, facts);
    const Expected want = expected(host, writeLimit);
    check(ok == want.ok);
    check(io.written() == want.written);
    // The product phrase never reaches the wire, in any encoding.
    const QString phrase = QString::fromUtf8(XVM_LOGON_PRODUCT_PHRASE);
    check(!io.written().contains(phrase.toUtf8()));
    check(!io.written().contains(QByteArray(reinterpret_cast<const char*>(phrase.utf16()), phrase.size() * 2)));
    if (ok) {
        check(facts.hostVersion == want.facts.hostVersion);
        check(facts.hostProtocol == want.facts.hostProtocol);
        check(facts.loggedOn == want.facts.loggedOn);
        // Nothing beyond the phase's six integers is taken off the socket:
        // what follows belongs to the TLS handshake.
        check(io.inputLeft() == host.size() - 24);
    }
    return 0;
}
