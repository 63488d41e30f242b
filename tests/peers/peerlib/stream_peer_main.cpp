// xvm-test-streampeer: a stand-in Host for trying the viewer's message
// transports by hand. It listens on loopback, takes one connection after the
// other, prints every message it receives and sends it straight back.
//
//   xvm-test-streampeer [--port N] [--key HEX] [--zstd] [--keepalive MS]
//   xvm-test-streampeer --tls-batch [--port N]
//
// The stream mode speaks the framed stream transport (zlib blocks unless
// --zstd, encrypted when a 64-digit session key is given); the TLS batch mode
// is the reads-first TLS server with a certificate made at start.

#include "peertool.h"
#include "streampeer.h"
#include "tlsbatchpeer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <thread>

using namespace xvmpeer;

namespace {

void serveStream(int fd, const QByteArray& key, bool zstd, int keepAliveMs)
{
    StreamPeer peer;
    peer.setPacking(zstd ? Packing::Zstd : Packing::Zlib);
    if (!key.isEmpty()) {
        peer.setSendKey(key);
        peer.setReceiveKeys({key});
    }
    peer.setKeepAliveInterval(keepAliveMs);
    peer.setEcho(true);
    peer.setObserver([](const PeerMessage& m) {
        printLine(QStringLiteral("message: code %1, %2 bytes").arg(m.code).arg(m.payload.size()));
    });
    peer.serve(fd);
    while (!peer.connectionClosed())
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!peer.protocolError().isEmpty())
        printLine(QStringLiteral("protocol error: ") + peer.protocolError());
}

void serveTlsBatch(int fd)
{
    TlsBatchPeer peer;
    peer.setEcho(true);
    peer.serveAccepted(fd);
    int seen = 0;
    while (!peer.finished()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const QList<QByteArray> got = peer.takeReceived();
        for (const QByteArray& m : got)
            printLine(QStringLiteral("message %1: %2 bytes").arg(++seen).arg(m.size()));
    }
    if (!peer.error().isEmpty())
        printLine(QStringLiteral("error: ") + peer.error());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QCommandLineOption portOpt = portOption(QStringLiteral("Port to listen on (0: any)."));
    const QCommandLineOption keyOpt(QStringLiteral("key"), QStringLiteral("Session key, 64 hex digits."),
                                    QStringLiteral("HEX"));
    const QCommandLineOption zstdOpt(QStringLiteral("zstd"), QStringLiteral("zstd blocks instead of zlib."));
    const QCommandLineOption kaOpt(QStringLiteral("keepalive"), QStringLiteral("Keep-alive interval, 0: none."),
                                   QStringLiteral("MS"), QStringLiteral("2000"));
    const QCommandLineOption tlsOpt(QStringLiteral("tls-batch"), QStringLiteral("Speak the TLS batch transport."));
    QCommandLineParser parser;
    parseCommandLine(parser, app, QStringLiteral("Test peer for the viewer's message transports (loopback only)"),
                     {portOpt, keyOpt, zstdOpt, kaOpt, tlsOpt});

    const QByteArray key = QByteArray::fromHex(parser.value(keyOpt).toLatin1());
    if (parser.isSet(keyOpt) && key.size() != 32) {
        printLine(QStringLiteral("the key must be 64 hexadecimal digits"));
        return 2;
    }
    Listener listener;
    if (!listener.listen("127.0.0.1", quint16(parser.value(portOpt).toUInt()))) {
        printLine(QStringLiteral("cannot listen"));
        return 1;
    }
    printLine(QStringLiteral("listening on 127.0.0.1:%1").arg(listener.port()));
    for (;;) {
        const int fd = listener.acceptFd(-1);
        if (fd < 0)
            return 1;
        printLine(QStringLiteral("connection accepted"));
        if (parser.isSet(tlsOpt))
            serveTlsBatch(fd);
        else
            serveStream(fd, key, parser.isSet(zstdOpt), parser.value(kaOpt).toInt());
        printLine(QStringLiteral("connection closed"));
    }
}
