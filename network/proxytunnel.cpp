/*
 * Opens a tunnel to a target host through an HTTP, SOCKS4, SOCKS4a or SOCKS5 proxy, over a
 * connection to the proxy that already exists. The run functions hold the protocol dialogues and
 * see only an IProxyStream. One stream works on an asio socket and spends a single deadline over
 * the whole dialogue; the other goes through an I/O handler. The connect functions build the
 * socket stream and start the matching dialogue. Failure is returned as false with a text in the
 * error argument. Replies are read by exact byte counts, so that later bytes stay in the stream
 * for the tunnel.
 */
#include "proxytunnel.h"

#include "asiowait.h"
#include "iohandler.h"

#include <QByteArray>

#include <asio/ip/address.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <netdb.h>
#include <sys/socket.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>

namespace network::proxy {

namespace {

std::vector<uint8_t> toBytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Null when the socket runs on something other than a plain io_context executor, such as a strand.
// writeAll and readExactly then fail with operation_not_supported.
asio::io_context* ioContextOf(asio::ip::tcp::socket& socket)
{
    const asio::any_io_executor any = socket.get_executor();
    const auto* executor = any.target<asio::io_context::executor_type>();
    return executor ? &executor->context() : nullptr;
}

std::string cancelledText()
{
    return asio::error_code(asio::error::operation_aborted).message();
}

// True when the text has no bytes that would end or split a request line.
bool isPlainHostText(const std::string& host)
{
    return std::none_of(host.begin(), host.end(), [](char c) {
        // Without the cast, UTF-8 bytes above 0x7F would be negative where char is signed and
        // would count as control characters: 0xC3 would compare as -61.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

bool isIpv4Literal(const std::string& host, asio::ip::address_v4& out)
{
    asio::error_code ec;
    out = asio::ip::make_address_v4(host, ec);
    return !ec;
}

bool isIpv6Literal(const std::string& host, asio::ip::address_v6& out)
{
    asio::error_code ec;
    out = asio::ip::make_address_v6(host, ec);
    return !ec;
}

// First IPv4 address of a name, looked up on this machine.
bool resolveIpv4(const std::string& host, asio::ip::address_v4::bytes_type& out)
{
    // An IPv6 literal has no IPv4 address; no lookup can change that.
    asio::ip::address_v6 v6;
    if (host.empty() || isIpv6Literal(host, v6))
        return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &result) != 0 || !result)
        return false;
    bool found = false;
    for (addrinfo* ai = result; ai; ai = ai->ai_next) {
        if (ai->ai_family == AF_INET && ai->ai_addrlen >= sizeof(sockaddr_in)) {
            // sin_addr is already in network byte order, so the four bytes can go into a SOCKS4
            // request as they are.
            const auto* sin = reinterpret_cast<const sockaddr_in*>(ai->ai_addr);
            std::memcpy(out.data(), &sin->sin_addr, 4);
            found = true;
            break;
        }
    }
    freeaddrinfo(result);
    return found;
}

bool endsWithBlankLine(const std::string& text)
{
    return text.size() >= 4 && text.compare(text.size() - 4, 4, "\r\n\r\n") == 0;
}

} // namespace

const char* proxyTypeName(int32_t type)
{
    switch (type) {
    case TProxyParams::Http: return "HTTP";
    case TProxyParams::Socks4: return "SOCKS4";
    case TProxyParams::Socks4a: return "SOCKS4A";
    case TProxyParams::Socks5: return "SOCKS5";
    default: return "?";
    }
}

std::string describeProxy(int32_t type, const std::string& host, int port)
{
    return std::string(proxyTypeName(type)) + " " + host + ":" + std::to_string(port);
}

void putPort(std::vector<uint8_t>& bytes, uint16_t port)
{
    // High byte first, as the SOCKS requests need it: port 1080 is 0x0438 and becomes 04 38.
    bytes.push_back(uint8_t(port >> 8));
    bytes.push_back(uint8_t(port & 0xFF));
}

std::string base64Encode(const std::string& text)
{
    return QByteArray(text.data(), qsizetype(text.size())).toBase64().toStdString();
}

// Returns the number after the first blank, or -1 when the line has no "HTTP/" prefix, fewer than
// three characters after the blank, or no digit there. "HTTP/1.1 407 Denied" gives 407.
int parseHttpStatus(const std::string& statusLine)
{
    if (statusLine.rfind("HTTP/", 0) != 0)
        return -1;
    const auto blank = statusLine.find(' ');
    if (blank == std::string::npos || statusLine.size() - blank - 1 < 3)
        return -1;
    int code = 0;
    std::size_t digits = 0;
    // Stopping after nine digits keeps the value at 999999999 or less, which fits a 32-bit int.
    for (std::size_t i = blank + 1; i < statusLine.size() && digits < 9; ++i, ++digits) {
        const char c = statusLine[i];
        if (c < '0' || c > '9')
            break;
        code = code * 10 + (c - '0');
    }
    return digits == 0 ? -1 : code;
}

std::string socks5ReplyText(int reply)
{
    static const char* const texts[] = {
        "succeeded",           "general failure",    "connection not allowed",
        "network unreachable", "host unreachable",   "connection refused",
        "TTL expired",         "command not supported", "address type not supported",
    };
    // The table covers replies 0 to 8. For others the empty text makes runSocks5 print the number
    // instead.
    if (reply < 0 || reply >= int(std::size(texts)))
        return {};
    return texts[reply];
}

// ---- exchanges on a socket ----

bool writeAll(asio::ip::tcp::socket& socket, const std::vector<uint8_t>& bytes, int64_t timeoutMs,
              std::string& error)
{
    asio::io_context* io = ioContextOf(socket);
    // This value stays when there is no io_context to run on. A timeout of zero or less is
    // reported as an aborted operation without starting the write.
    asio::error_code ec = asio::error::operation_not_supported;
    if (io && timeoutMs > 0) {
        ec = detail::runWithTimeout(*io, std::chrono::milliseconds(timeoutMs), [&](auto handler) {
            asio::async_write(socket, asio::buffer(bytes), std::move(handler));
        });
    } else if (io) {
        ec = asio::error::operation_aborted;
    }
    if (ec) {
        error = "proxy write failed: " + ec.message();
        return false;
    }
    return true;
}

bool readExactly(asio::ip::tcp::socket& socket, std::vector<uint8_t>& buffer, std::size_t n,
                 int64_t timeoutMs, std::string& error)
{
    // The buffer gets its full size first because asio::async_read takes the amount to read from
    // it, and completes only when it is full or an error occurs.
    buffer.assign(n, 0);
    if (n == 0)
        return true;
    asio::io_context* io = ioContextOf(socket);
    asio::error_code ec = asio::error::operation_not_supported;
    if (io && timeoutMs > 0) {
        ec = detail::runWithTimeout(*io, std::chrono::milliseconds(timeoutMs), [&](auto handler) {
            asio::async_read(socket, asio::buffer(buffer), std::move(handler));
        });
    } else if (io) {
        ec = asio::error::operation_aborted;
    }
    if (ec) {
        error = "proxy read failed: " + ec.message();
        return false;
    }
    return true;
}

// ---- streams ----

TSocketProxyStream::TSocketProxyStream(asio::ip::tcp::socket& socket, int64_t timeoutMs)
    : fSocket(socket),
      fDeadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max<int64_t>(timeoutMs, 0)))
{
}

// Time left until the deadline fixed in the constructor, cut to whole milliseconds; zero or
// negative once it has passed. The steady clock keeps changes of the system time out of it.
int64_t TSocketProxyStream::remainingMs() const
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(fDeadline - std::chrono::steady_clock::now());
    return left.count();
}

bool TSocketProxyStream::writeAll(const std::vector<uint8_t>& bytes, std::string& error)
{
    // Each step gets only what earlier steps left over. With 5000 ms in total and 1200 ms spent,
    // this write may take at most 3800 ms.
    const int64_t left = remainingMs();
    if (left <= 0) {
        error = "proxy write failed: " + cancelledText();
        return false;
    }
    return proxy::writeAll(fSocket, bytes, left, error);
}

bool TSocketProxyStream::readExactly(std::vector<uint8_t>& buffer, std::size_t n, std::string& error)
{
    // Reading nothing succeeds even after the deadline.
    if (n == 0) {
        buffer.clear();
        return true;
    }
    const int64_t left = remainingMs();
    if (left <= 0) {
        buffer.assign(n, 0);
        error = "proxy read failed: " + cancelledText();
        return false;
    }
    return proxy::readExactly(fSocket, buffer, n, left, error);
}

// This stream sets no deadline of its own; how long a call may take is up to the I/O handler.
bool TIOHandlerProxyStream::writeAll(const std::vector<uint8_t>& bytes, std::string& error)
{
    if (bytes.empty())
        return true;
    if (!fIo.writeData(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())))) {
        error = "proxy write failed: " + std::string("stream closed");
        return false;
    }
    return true;
}

bool TIOHandlerProxyStream::readExactly(std::vector<uint8_t>& buffer, std::size_t n, std::string& error)
{
    buffer.assign(n, 0);
    if (n == 0)
        return true;
    QByteArray bytes;
    // A short read counts as a failure, and the buffer then keeps its zeros.
    if (!fIo.readData(qint64(n), bytes) || std::size_t(bytes.size()) != n) {
        error = "proxy read failed: " + std::string("stream closed");
        return false;
    }
    std::memcpy(buffer.data(), bytes.constData(), n);
    return true;
}

// ---- dialogues ----

bool runHttpConnect(IProxyStream& stream, const TProxyParams& params, const std::string& host,
                    uint16_t port, std::string& error)
{
    // A line break in the host would let it add lines of its own to the request.
    if (!isPlainHostText(host)) {
        error = "HTTP proxy: bad target host";
        return false;
    }
    // An IPv6 address needs brackets so that its colons are not mixed up with the one before the
    // port: 2001:db8::1 and 443 become [2001:db8::1]:443.
    std::string authority = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    authority += ":" + std::to_string(port);

    std::string request = "CONNECT " + authority + " HTTP/1.1\r\nHost: " + authority + "\r\n";
    // User "u" and password "p" are joined to "u:p" and sent as dTpw. The encoding also keeps line
    // breaks in either of them out of the header.
    if (params.auth)
        request += "Proxy-Authorization: Basic " + base64Encode(params.user + ":" + params.password) + "\r\n";
    request += "Proxy-Connection: Keep-Alive\r\n\r\n";
    if (!stream.writeAll(toBytes(request), error))
        return false;

    // One byte at a time: whatever follows the blank line already belongs to
    // the tunnel.
    std::string response;
    std::vector<uint8_t> one;
    // The size cap ends the loop for a peer that never sends a blank line. The status is then
    // judged from what has arrived.
    while (response.size() < kMaxHttpResponse && !endsWithBlankLine(response)) {
        if (!stream.readExactly(one, 1, error))
            return false;
        response.push_back(char(one[0]));
    }

    const auto lineEnd = response.find("\r\n");
    const std::string statusLine = lineEnd == std::string::npos ? response : response.substr(0, lineEnd);
    const int status = parseHttpStatus(statusLine);
    if (status == 200)
        return true;
    if (status == 407) {
        error = "proxy authentication required (407)";
        return false;
    }
    error = "proxy refused CONNECT: " + (statusLine.empty() ? std::string("no response") : statusLine);
    return false;
}

bool runSocks5(IProxyStream& stream, const TProxyParams& params, const std::string& host,
               uint16_t port, std::string& error)
{
    // Version 5, the number of methods, then the methods: 00 is no authentication, 02 is user name
    // and password. With auth set both are offered, so the proxy may pick 00 and the credentials
    // are not sent.
    const std::vector<uint8_t> greeting = params.auth ? std::vector<uint8_t>{0x05, 0x02, 0x00, 0x02}
                                                      : std::vector<uint8_t>{0x05, 0x01, 0x00};
    if (!stream.writeAll(greeting, error))
        return false;
    std::vector<uint8_t> reply;
    if (!stream.readExactly(reply, 2, error))
        return false;
    if (reply[0] != 0x05) {
        error = "not a SOCKS5 proxy";
        return false;
    }
    const uint8_t method = reply[1];
    if (method == 0xFF) {
        error = "SOCKS5 proxy requires authentication";
        return false;
    }
    if (method != 0x00 && method != 0x02) {
        error = "SOCKS5 unsupported auth method";
        return false;
    }
    if (method == 0x02) {
        // Each length travels in a single byte. A name of 300 bytes would otherwise be announced
        // as 44 and shift everything behind it.
        if (params.user.size() > 255 || params.password.size() > 255) {
            error = "SOCKS5 username/password too long";
            return false;
        }
        std::vector<uint8_t> auth;
        // This exchange has its own version number, 1. User "bob" with password "x" gives 01 03 62
        // 6F 62 01 78.
        auth.push_back(0x01);
        auth.push_back(uint8_t(params.user.size()));
        auth.insert(auth.end(), params.user.begin(), params.user.end());
        auth.push_back(uint8_t(params.password.size()));
        auth.insert(auth.end(), params.password.begin(), params.password.end());
        if (!stream.writeAll(auth, error) || !stream.readExactly(reply, 2, error))
            return false;
        if (reply[1] != 0x00) {
            error = "SOCKS5 authentication rejected";
            return false;
        }
    }

    // Version 5, command CONNECT and a reserved zero; the address type, address and port follow.
    // Literals go out in binary form, while a name is passed on for the proxy to resolve, with no
    // lookup on this machine.
    std::vector<uint8_t> request{0x05, 0x01, 0x00};
    asio::ip::address_v4 v4;
    asio::ip::address_v6 v6;
    if (isIpv6Literal(host, v6)) {
        request.push_back(0x04);
        const auto b = v6.to_bytes();
        request.insert(request.end(), b.begin(), b.end());
    } else if (isIpv4Literal(host, v4)) {
        request.push_back(0x01);
        const auto b = v4.to_bytes();
        request.insert(request.end(), b.begin(), b.end());
    } else {
        if (host.empty() || host.size() > 255) {
            error = "SOCKS5: bad target host";
            return false;
        }
        // The name follows its length byte without a terminator. For example.org and port 443 the
        // request goes on with 03 0B, the 11 characters, and 01 BB.
        request.push_back(0x03);
        request.push_back(uint8_t(host.size()));
        request.insert(request.end(), host.begin(), host.end());
    }
    putPort(request, port);
    if (!stream.writeAll(request, error))
        return false;

    // Version, reply code, reserved byte and address type. They are read on their own because the
    // type decides how many bytes follow.
    if (!stream.readExactly(reply, 4, error))
        return false;
    if (reply[1] != 0x00) {
        const std::string text = socks5ReplyText(reply[1]);
        error = "SOCKS5 connect failed: " + (text.empty() ? "reply " + std::to_string(reply[1]) : text);
        return false;
    }
    // Counts the address and the two port bytes still to come: 4 + 2, 16 + 2, or the name's length
    // + 2, so a name of 11 bytes leaves 13. The values are not used, but left unread they would
    // show up as the first data of the tunnel.
    std::size_t rest = 0;
    switch (reply[3]) {
    case 0x01: rest = 6; break;
    case 0x04: rest = 18; break;
    case 0x03:
        if (!stream.readExactly(reply, 1, error))
            return false;
        rest = std::size_t(reply[0]) + 2;
        break;
    default:
        error = "SOCKS5: bad address type in reply";
        return false;
    }
    return stream.readExactly(reply, rest, error);
}

bool runSocks4(IProxyStream& stream, const TProxyParams& params, const std::string& host,
               uint16_t port, std::string& error)
{
    std::vector<uint8_t> request{0x04, 0x01};
    // SOCKS4 puts the port before the address, the reverse of SOCKS5.
    putPort(request, port);

    std::string sendName;
    asio::ip::address_v4 v4;
    if (isIpv4Literal(host, v4)) {
        const auto b = v4.to_bytes();
        request.insert(request.end(), b.begin(), b.end());
    } else if (params.type == TProxyParams::Socks4a) {
        // A zero byte inside the name would end it early and shift the request.
        if (host.find('\0') != std::string::npos) {
            error = "SOCKS4: bad target host";
            return false;
        }
        request.insert(request.end(), {0x00, 0x00, 0x00, 0x01});
        sendName = host;
    } else {
        // Plain SOCKS4 has no field for a name, so the address must be found here before the
        // request can be sent.
        asio::ip::address_v4::bytes_type resolved{};
        if (!resolveIpv4(host, resolved)) {
            error = "SOCKS4: cannot resolve target host";
            return false;
        }
        request.insert(request.end(), resolved.begin(), resolved.end());
    }
    if (params.auth)
        request.insert(request.end(), params.user.begin(), params.user.end());
    // The zero ends the user id and is needed even when the id is empty. Without it the proxy
    // would go on waiting for the rest of the field.
    request.push_back(0x00);
    // For SOCKS4a with host a.b, port 80 and no user id, the full request is 04 01 00 50 00 00 00
    // 01 00 61 2E 62 00.
    if (!sendName.empty()) {
        request.insert(request.end(), sendName.begin(), sendName.end());
        request.push_back(0x00);
    }
    if (!stream.writeAll(request, error))
        return false;

    std::vector<uint8_t> reply;
    if (!stream.readExactly(reply, 8, error))
        return false;
    // The second byte is the result, and 90 means granted. The other bytes of the eight are read
    // only to clear them from the stream.
    switch (reply[1]) {
    case 90: return true;
    case 92:
    case 93: error = "SOCKS4 proxy rejected the user id"; return false;
    default: error = "SOCKS4 connect rejected by proxy"; return false;
    }
}

bool connectHttp(asio::ip::tcp::socket& socket, const TProxyParams& params, const std::string& host,
                 uint16_t port, int64_t timeoutMs, std::string& error)
{
    // The time limit starts here and covers the whole dialogue, not each read or write.
    TSocketProxyStream stream(socket, timeoutMs);
    return runHttpConnect(stream, params, host, port, error);
}

bool connectSocks5(asio::ip::tcp::socket& socket, const TProxyParams& params, const std::string& host,
                   uint16_t port, int64_t timeoutMs, std::string& error)
{
    TSocketProxyStream stream(socket, timeoutMs);
    return runSocks5(stream, params, host, port, error);
}

bool connectSocks4(asio::ip::tcp::socket& socket, const TProxyParams& params, const std::string& host,
                   uint16_t port, int64_t timeoutMs, std::string& error)
{
    TSocketProxyStream stream(socket, timeoutMs);
    // params.type decides inside the dialogue whether a host name is resolved here or passed to
    // the proxy.
    return runSocks4(stream, params, host, port, error);
}

} // namespace network::proxy
