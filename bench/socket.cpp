// Loopback throughput of the socket's blocking calls, each measured against
// a plain blocking POSIX socket doing the same work in the same run:
//   - bulk: writeData of 64 KiB blocks to a peer that drains them, then
//     readData of 64 KiB blocks that the peer sends back;
//   - small reads: readInt32 calls per second on a stream of integers.
//
// Where the time went (callgrind): each readInt32 was one receive call, as
// the reference's, plus some 900 instructions around it (a buffer
// allocation, four clock readings, locks); there was no poll or wake-up per
// call. Small reads now take whatever has arrived in one receive call and
// serve the reads after them from it, so most readInt32 calls make none.
// Every socket also made an OpenSSL context (some ten million instructions)
// that only a handshake needs; it is now made by the first handshake.
#include "benchsupport.h"
#include "network/tcpsocket.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <utility>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int kBlock = 64 * 1024;
constexpr int kBulkBlocks = 4096; // 256 MiB each way
constexpr int kIntReads = 100000;

bool sendAll(int fd, const char* data, size_t n)
{
    while (n > 0) {
        const ssize_t sent = ::send(fd, data, n, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        n -= size_t(sent);
    }
    return true;
}

bool recvAll(int fd, char* data, size_t n)
{
    while (n > 0) {
        const ssize_t got = ::recv(fd, data, n, MSG_WAITALL);
        if (got <= 0)
            return false;
        data += got;
        n -= size_t(got);
    }
    return true;
}

// The far end, the same for both clients. Each connection starts with a
// command: 'B' = drain kBulkBlocks blocks, then send as many back;
// 'I' = send kIntReads integers.
class Peer
{
public:
    Peer()
    {
        fListen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(fListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fListen, 8);
        ::getsockname(fListen, reinterpret_cast<sockaddr*>(&addr), &len);
        fPort = ntohs(addr.sin_port);
        fThread = std::thread([this] { serve(); });
    }
    ~Peer()
    {
        fStop = true;
        ::shutdown(fListen, SHUT_RDWR);
        ::close(fListen);
        fThread.join();
    }
    uint16_t port() const { return fPort; }

private:
    void serve()
    {
        std::vector<char> block(kBlock, 'x');
        std::vector<char> ints(size_t(kIntReads) * 4);
        for (int i = 0; i < kIntReads; ++i) {
            const uint32_t v = htonl(uint32_t(i));
            std::memcpy(ints.data() + size_t(i) * 4, &v, 4);
        }
        while (!fStop) {
            const int fd = ::accept(fListen, nullptr, nullptr);
            if (fd < 0)
                return;
            const int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            char command = 0;
            if (recvAll(fd, &command, 1)) {
                if (command == 'B') {
                    bool ok = true;
                    for (int i = 0; ok && i < kBulkBlocks; ++i)
                        ok = recvAll(fd, block.data(), block.size());
                    for (int i = 0; ok && i < kBulkBlocks; ++i)
                        ok = sendAll(fd, block.data(), block.size());
                } else if (command == 'I') {
                    sendAll(fd, ints.data(), ints.size());
                }
                // Wait for the client to finish reading and close.
                char rest;
                while (::recv(fd, &rest, 1, 0) > 0) {
                }
            }
            ::close(fd);
        }
    }

    int fListen = -1;
    uint16_t fPort = 0;
    std::atomic<bool> fStop{false};
    std::thread fThread;
};

int connectPlain(uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

std::atomic<bool> gFailed{false};

void bulkOurs(uint16_t port)
{
    network::TTCPSocket socket;
    if (!socket.connectToHost(QStringLiteral("127.0.0.1"), port) || !socket.writeData("B")) {
        gFailed = true;
        return;
    }
    const QByteArray block(kBlock, 'y');
    for (int i = 0; i < kBulkBlocks; ++i) {
        if (!socket.writeData(block)) {
            gFailed = true;
            return;
        }
    }
    QByteArray in;
    for (int i = 0; i < kBulkBlocks; ++i) {
        if (!socket.readData(kBlock, in)) {
            gFailed = true;
            return;
        }
    }
}

void bulkReference(uint16_t port)
{
    const int fd = connectPlain(port);
    if (fd < 0 || !sendAll(fd, "B", 1)) {
        gFailed = true;
        return;
    }
    std::vector<char> block(kBlock, 'y');
    std::vector<char> in(kBlock);
    bool ok = true;
    for (int i = 0; ok && i < kBulkBlocks; ++i)
        ok = sendAll(fd, block.data(), block.size());
    for (int i = 0; ok && i < kBulkBlocks; ++i)
        ok = recvAll(fd, in.data(), in.size());
    if (!ok)
        gFailed = true;
    ::close(fd);
}

void intsOurs(uint16_t port)
{
    network::TTCPSocket socket;
    if (!socket.connectToHost(QStringLiteral("127.0.0.1"), port) || !socket.writeData("I")) {
        gFailed = true;
        return;
    }
    int value = 0;
    for (int i = 0; i < kIntReads; ++i) {
        if (!socket.readInt32(value, true) || value != i) {
            gFailed = true;
            return;
        }
    }
}

void intsReference(uint16_t port)
{
    const int fd = connectPlain(port);
    if (fd < 0 || !sendAll(fd, "I", 1)) {
        gFailed = true;
        return;
    }
    for (int i = 0; i < kIntReads; ++i) {
        uint32_t v = 0;
        if (!recvAll(fd, reinterpret_cast<char*>(&v), 4) || int(ntohl(v)) != i) {
            gFailed = true;
            break;
        }
    }
    ::close(fd);
}

// Median seconds of ours and of the reference, measured in alternation so
// that a change in machine load hits both alike. Which of the two goes first
// changes every round: the second of a pair ran faster by some percent,
// whichever it was.
std::pair<double, double> alternating(const std::function<void()>& ours, const std::function<void()>& reference,
                                      int rounds)
{
    ours();
    reference();
    std::vector<double> a;
    std::vector<double> b;
    const auto timed = [](const std::function<void()>& work, std::vector<double>& into) {
        QElapsedTimer t;
        t.start();
        work();
        into.push_back(t.nsecsElapsed() / 1e9);
    };
    for (int i = 0; i < rounds; ++i) {
        if (i % 2 == 0) {
            timed(ours, a);
            timed(reference, b);
        } else {
            timed(reference, b);
            timed(ours, a);
        }
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return {a[a.size() / 2], b[b.size() / 2]};
}

} // namespace

int main()
{
    xvmbench::printMachineNote();
    Peer peer;
    const double mib = 2.0 * kBulkBlocks * kBlock / (1024.0 * 1024.0);

    const auto [intsOursS, intsRefS] =
        alternating([&] { intsOurs(peer.port()); }, [&] { intsReference(peer.port()); }, 8);
    const auto [bulkOursS, bulkRefS] =
        alternating([&] { bulkOurs(peer.port()); }, [&] { bulkReference(peer.port()); }, 10);
    if (gFailed) {
        std::fprintf(stderr, "socket: a transfer failed\n");
        return 1;
    }
    xvmbench::printRatio(QStringLiteral("socket readInt32"), kIntReads / intsOursS, kIntReads / intsRefS,
                         QStringLiteral("calls/s"));
    xvmbench::printRatio(QStringLiteral("socket"), mib / bulkOursS, mib / bulkRefS, QStringLiteral("MiB/s"));
    return 0;
}
