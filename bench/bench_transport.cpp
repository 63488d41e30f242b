// The stream message transport over loopback with a session key and zstd:
// one-way throughput of 64 KiB messages against the single-thread AES-256-CBC
// rate of `openssl speed` (encryption is the serial stage), and the round
// trip of a small message against a plain TCP ping-pong, both measured in
// the same run. The far side is the independent test peer.
//
// What the profile showed (perf, and each thread's CPU time over the
// incompressible run). Before: a burst of messages went out as one block as
// large as everything queued (3.6 MB on average, up to the 8 MB window), so
// compression, encryption, the socket and the peer took turns on it instead
// of working side by side; the encrypting thread was idle four fifths of the
// time, memmove (the queue growing, copies of every block) took about a
// sixth of all samples and the peer made a zstd context per block. Now
// blocks are at most 256 KiB, each step has its own thread with bounded
// queues between them, and with CPU to spare the encrypting thread is about
// 90% busy: the transport runs close to the single-thread AES rate. Left
// beside it: zstd's copy of its streaming input (the frames stay as they
// were), the kernel's copy into the socket, and on the far side the peer's
// decryption and decompression. Typical, compressible data is bound by
// zstd level 3 on one thread (about 500-700 MB/s here), not by encryption.
// On a busy machine the figure drops with the CPU time the five threads get.

#include "benchsupport.h"

#include "core/encryption.h"
#include "network/msgtransport.h"
#include "network/tcpsocket.h"

#include "peercrypto.h"
#include "peerio.h"
#include "streampeer.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

using namespace xvmbench;

namespace {

constexpr qsizetype kMessage = 64 * 1024;
constexpr qint64 kVolume = qint64(256) * 1024 * 1024;
constexpr qint64 kWindow = qint64(8) * 1024 * 1024;
constexpr int kPings = 2000;

double aesCeilingMBs()
{
    const QString out = QString::fromUtf8(runTool(QStringLiteral("openssl"),
                                                  {QStringLiteral("speed"), QStringLiteral("-evp"),
                                                   QStringLiteral("aes-256-cbc"), QStringLiteral("-bytes"),
                                                   QStringLiteral("65536"), QStringLiteral("-seconds"),
                                                   QStringLiteral("3"), QStringLiteral("-mr")}));
    const QRegularExpression line(QStringLiteral("\\+F:\\d+:AES-256-CBC:([0-9.]+)"));
    const auto m = line.match(out);
    return m.hasMatch() ? m.captured(1).toDouble() / 1e6 : 0;
}

struct Link
{
    xvmpeer::StreamPeer peer;
    network::TTCPSocket socket;
    std::unique_ptr<TMsgTransportThread> transport;

    bool open(const QByteArray& key, uint32_t handle, bool echo)
    {
        if (!peer.listen())
            return false;
        peer.setPacking(xvmpeer::Packing::Zstd);
        peer.setSendKey(key);
        peer.setReceiveKeys({key});
        peer.setKeepReceived(false);
        peer.setEcho(echo);
        peer.start();
        if (!socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port(), 5000))
            return false;
        transport = std::make_unique<TMsgTransportThread>(socket, handle);
        transport->fUseZstd = true;
        transport->start();
        return transport->waitForInit();
    }
};

// Payload MB/s from the first send until the peer has decoded everything.
double throughput(Link& link, const QByteArray& data)
{
    std::vector<QByteArray> messages;
    for (qsizetype at = 0; at + kMessage <= data.size(); at += kMessage)
        messages.push_back(data.mid(at, kMessage));
    const qint64 start = link.peer.payloadBytesReceived();
    const double seconds = medianSeconds([&] {
        const qint64 base = link.peer.payloadBytesReceived();
        qint64 sent = 0;
        size_t next = 0;
        while (sent < kVolume) {
            if (sent - (link.peer.payloadBytesReceived() - base) > kWindow) {
                std::this_thread::sleep_for(std::chrono::microseconds(50));
                continue;
            }
            link.transport->send(1, messages[next]);
            next = (next + 1) % messages.size();
            sent += kMessage;
        }
        while (link.peer.payloadBytesReceived() - base < sent)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    });
    (void)start;
    return double(kVolume) / 1e6 / seconds;
}

// Median round trip of a 16-byte message through the transport, in ms.
double transportRoundTrip(Link& link)
{
    const QByteArray ping(16, 'p');
    std::vector<double> samples;
    int code = 0;
    QByteArray back;
    for (int i = 0; i < kPings; ++i) {
        QElapsedTimer t;
        t.start();
        link.transport->send(2, ping);
        while (!link.transport->read(code, back))
            std::this_thread::yield();
        samples.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// The same over a bare TCP connection with an echoing thread, in ms.
double plainRoundTrip()
{
    xvmpeer::Listener listener;
    if (!listener.listen())
        return 0;
    const int client = xvmpeer::connectTcp("127.0.0.1", listener.port(), 5000);
    const int server = listener.acceptFd(5000);
    if (client < 0 || server < 0)
        return 0;
    xvmpeer::PlainStream a(client), b(server);
    std::thread echo([&b] {
        char buf[16];
        while (b.readExact(buf, sizeof buf, 5000) && b.writeAll(buf, sizeof buf, 5000)) {
        }
    });
    std::vector<double> samples;
    char buf[16] = {};
    for (int i = 0; i < kPings; ++i) {
        QElapsedTimer t;
        t.start();
        if (!a.writeAll(buf, sizeof buf, 5000) || !a.readExact(buf, sizeof buf, 5000))
            break;
        samples.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    a.abort();
    echo.join();
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

} // namespace

int main()
{
    printMachineNote();
    const QByteArray key = xvmpeer::randomBytes(32);
    const uint32_t handle = TMyEncryption::addOpenSSLKey(TMyEncryption::Bytes(key.begin(), key.end()));

    const double ceiling = aesCeilingMBs();
    if (ceiling <= 0) {
        std::fprintf(stderr, "could not read the output of openssl speed\n");
        return 1;
    }

    double random = 0, typical = 0, rtt = 0;
    {
        Link link;
        if (!link.open(key, handle, false)) {
            std::fprintf(stderr, "cannot open the transport to the peer\n");
            return 1;
        }
        random = throughput(link, randomBytes(32 * 1024 * 1024));
        typical = throughput(link, typicalCorpus(32 * 1024 * 1024));
        if (!link.peer.protocolError().isEmpty() || link.transport->isFinished()) {
            std::fprintf(stderr, "transport failed: %s\n", qPrintable(link.peer.protocolError()));
            return 1;
        }
    }
    {
        Link link;
        if (!link.open(key, handle, true)) {
            std::fprintf(stderr, "cannot open the echo transport\n");
            return 1;
        }
        rtt = transportRoundTrip(link);
    }
    const double plain = plainRoundTrip();

    std::printf("AES-256-CBC single thread (openssl speed): %.0f MB/s\n", ceiling);
    std::printf("typical data: %.0f MB/s (%.2f of the AES rate)\n", typical, typical / ceiling);
    std::printf("incompressible data: %.0f MB/s (%.2f of the AES rate)\n", random, random / ceiling);
    printRatio(QStringLiteral("transport_rtt"), 1.0 / rtt, 1.0 / plain, QStringLiteral("round trips per ms"));
    std::printf("round trip: %.3f ms, plain TCP ping-pong %.3f ms\n", rtt, plain);
    printRatio(QStringLiteral("transport"), random, ceiling, QStringLiteral("MB/s, incompressible 64 KiB messages"));
    return 0;
}
