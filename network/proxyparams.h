#pragma once

#include <cstdint>
#include <string>

namespace network {

// The proxy a socket tunnels through. In use when the host is not empty.
struct TProxyParams
{
    enum Type : int32_t { Http = 0, Socks4 = 1, Socks4a = 2, Socks5 = 3 };

    int32_t type = Http;
    std::string host;     // UTF-8
    uint16_t port = 0;
    bool auth = false;    // send credentials
    std::string user;     // UTF-8; the user id for SOCKS4
    std::string password; // UTF-8; never sent to a SOCKS4 proxy
};

namespace proxy {

// "HTTP", "SOCKS4", "SOCKS4A", "SOCKS5", or "?" for any other value.
const char* proxyTypeName(int32_t type);

// "SOCKS5 10.0.0.5:1080": the type name, the host and the port as given.
std::string describeProxy(int32_t type, const std::string& host, int port);

} // namespace proxy

} // namespace network
