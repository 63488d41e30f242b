// A scripted proxy for tests: listens on a free loopback port, prints
// "PORT <n>", serves one client with the steps given as arguments, then
// prints "RECEIVED <hex>" with every byte it read and exits.
//
// Steps:
//   read:N           read exactly N bytes
//   readhttp         read up to and including the first blank line
//   send:HEX         send bytes
//   fill:N:HEX       send N copies of one byte
//   trickle:MS:HEX   send the bytes one at a time, MS milliseconds apart
//   stall            send nothing more; wait until the client closes
//   echo             echo what arrives until the client closes
//   close            close the connection
//
// The whole session is limited to 60 s so a broken test never leaves it behind.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string received;

std::vector<unsigned char> fromHex(const std::string& hex)
{
    std::vector<unsigned char> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<unsigned char>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::string toHex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

bool sendAll(int fd, const unsigned char* data, std::size_t n)
{
    while (n > 0) {
        const ssize_t sent = ::send(fd, data, n, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        n -= std::size_t(sent);
    }
    return true;
}

bool readExactly(int fd, std::size_t n)
{
    char buffer[4096];
    while (n > 0) {
        const ssize_t got = ::recv(fd, buffer, std::min(n, sizeof buffer), 0);
        if (got <= 0)
            return false;
        received.append(buffer, std::size_t(got));
        n -= std::size_t(got);
    }
    return true;
}

bool readHttpHead(int fd)
{
    const std::size_t start = received.size();
    char c;
    while (::recv(fd, &c, 1, 0) == 1) {
        received.push_back(c);
        const std::size_t len = received.size() - start;
        if (len >= 4 && received.compare(received.size() - 4, 4, "\r\n\r\n") == 0)
            return true;
    }
    return false;
}

void drainUntilClosed(int fd, bool echo)
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            return;
        received.append(buffer, std::size_t(got));
        if (echo && !sendAll(fd, reinterpret_cast<unsigned char*>(buffer), std::size_t(got)))
            return;
    }
}

} // namespace

int main(int argc, char** argv)
{
    alarm(60);
    std::signal(SIGPIPE, SIG_IGN);

    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || ::listen(listener, 1) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        std::perror("fakeproxy: listen");
        return 2;
    }
    std::printf("PORT %d\n", ntohs(addr.sin_port));
    std::fflush(stdout);

    const int fd = ::accept(listener, nullptr, nullptr);
    ::close(listener);
    if (fd < 0)
        return 2;
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);

    bool ok = true;
    for (int i = 1; i < argc && ok; ++i) {
        const std::string step = argv[i];
        if (step.rfind("read:", 0) == 0) {
            ok = readExactly(fd, std::stoul(step.substr(5)));
        } else if (step == "readhttp") {
            ok = readHttpHead(fd);
        } else if (step.rfind("send:", 0) == 0) {
            const auto bytes = fromHex(step.substr(5));
            ok = sendAll(fd, bytes.data(), bytes.size());
        } else if (step.rfind("fill:", 0) == 0) {
            const auto colon = step.find(':', 5);
            const std::size_t count = std::stoul(step.substr(5, colon - 5));
            const auto byte = fromHex(step.substr(colon + 1));
            const std::vector<unsigned char> bytes(count, byte.empty() ? 0 : byte[0]);
            ok = sendAll(fd, bytes.data(), bytes.size());
        } else if (step.rfind("trickle:", 0) == 0) {
            const auto colon = step.find(':', 8);
            const int ms = std::stoi(step.substr(8, colon - 8));
            for (unsigned char b : fromHex(step.substr(colon + 1))) {
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                if (!(ok = sendAll(fd, &b, 1)))
                    break;
            }
        } else if (step == "stall") {
            drainUntilClosed(fd, false);
        } else if (step == "echo") {
            drainUntilClosed(fd, true);
        } else if (step == "close") {
            break;
        } else {
            std::fprintf(stderr, "fakeproxy: unknown step %s\n", step.c_str());
            ok = false;
        }
    }
    ::close(fd);
    std::printf("RECEIVED %s\n", toHex(received).c_str());
    std::printf(ok ? "DONE\n" : "FAILED\n");
    return 0;
}
