#pragma once

#include "proxyparams.h"

#include <asio/ip/tcp.hpp>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace network {

class TIOHandlerQt;

namespace proxy {

// Longest reply head an HTTP proxy may send before the blank line.
inline constexpr std::size_t kMaxHttpResponse = 16384;

// The connection to the proxy as one tunnel dialogue sees it: blocking
// exchanges that fail with a one-line reason.
class IProxyStream
{
public:
    virtual ~IProxyStream() = default;
    virtual bool writeAll(const std::vector<uint8_t>& bytes, std::string& error) = 0;
    // Sizes `buffer` to n bytes and fills it; n = 0 succeeds at once.
    virtual bool readExactly(std::vector<uint8_t>& buffer, std::size_t n, std::string& error) = 0;
};

// The dialogue over a socket connected to the proxy. All exchanges of one
// dialogue share one deadline, so a proxy that trickles its reply cannot
// stretch the dialogue beyond the time-out it was given.
class TSocketProxyStream final : public IProxyStream
{
public:
    TSocketProxyStream(asio::ip::tcp::socket& socket, int64_t timeoutMs);
    bool writeAll(const std::vector<uint8_t>& bytes, std::string& error) override;
    bool readExactly(std::vector<uint8_t>& buffer, std::size_t n, std::string& error) override;

private:
    int64_t remainingMs() const;

    asio::ip::tcp::socket& fSocket;
    std::chrono::steady_clock::time_point fDeadline;
};

// The dialogue over a blocking byte stream (an in-memory one in tests and
// fuzzing).
class TIOHandlerProxyStream final : public IProxyStream
{
public:
    explicit TIOHandlerProxyStream(TIOHandlerQt& io) : fIo(io) {}
    bool writeAll(const std::vector<uint8_t>& bytes, std::string& error) override;
    bool readExactly(std::vector<uint8_t>& buffer, std::size_t n, std::string& error) override;

private:
    TIOHandlerQt& fIo;
};

// The three tunnel dialogues. host and port are the target; on false, error
// holds the reason, on true the stream carries the tunnel and error is
// unchanged.
bool runHttpConnect(IProxyStream& stream, const TProxyParams& params, const std::string& host,
                    uint16_t port, std::string& error);
bool runSocks5(IProxyStream& stream, const TProxyParams& params, const std::string& host,
               uint16_t port, std::string& error);
// SOCKS4, and SOCKS4a when params.type is TProxyParams::Socks4a.
bool runSocks4(IProxyStream& stream, const TProxyParams& params, const std::string& host,
               uint16_t port, std::string& error);

// The same on a TCP socket connected to the proxy, each dialogue within
// timeoutMs as a whole.
bool connectHttp(asio::ip::tcp::socket& socket, const TProxyParams& params, const std::string& host,
                 uint16_t port, int64_t timeoutMs, std::string& error);
bool connectSocks5(asio::ip::tcp::socket& socket, const TProxyParams& params, const std::string& host,
                   uint16_t port, int64_t timeoutMs, std::string& error);
bool connectSocks4(asio::ip::tcp::socket& socket, const TProxyParams& params, const std::string& host,
                   uint16_t port, int64_t timeoutMs, std::string& error);

// Single exchanges on a socket, each within its own timeoutMs.
bool writeAll(asio::ip::tcp::socket& socket, const std::vector<uint8_t>& bytes, int64_t timeoutMs,
              std::string& error);
bool readExactly(asio::ip::tcp::socket& socket, std::vector<uint8_t>& buffer, std::size_t n,
                 int64_t timeoutMs, std::string& error);

// Appends the port, high byte first.
void putPort(std::vector<uint8_t>& bytes, uint16_t port);
// Standard Base64 with "=" padding and no line breaks.
std::string base64Encode(const std::string& text);

// The status code of an HTTP status line ("HTTP/1.1 200 Connection
// established" gives 200), or -1 when the line does not carry one.
int parseHttpStatus(const std::string& statusLine);
// The text of a SOCKS5 reply code 0..8; empty for other values.
std::string socks5ReplyText(int reply);

} // namespace proxy
} // namespace network
