// Feeds arbitrary bytes to the tunnel dialogues as the proxy's replies,
// through an in-memory byte stream.
//
// Byte 0 chooses the dialogue (HTTP CONNECT, SOCKS5, SOCKS4, SOCKS4a) and
// whether credentials are offered, byte 1 the target form; the rest is what
// the proxy sends.
#include "network/proxytunnel.h"

#include "memoryiohandler.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    using network::TProxyParams;
    const uint8_t mode = data[0];
    static const char* const targets[] = {"10.0.0.1", "host.test", "2001:db8::1"};
    const std::string host = targets[data[1] % 3];
    const QByteArray replies(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    TProxyParams params;
    params.host = "proxy.test";
    params.port = 1080;
    params.auth = (mode & 0x10) != 0;
    params.user = "user";
    params.password = "password";

    network::TMemoryIOHandler io(replies);
    network::proxy::TIOHandlerProxyStream stream(io);
    std::string error;
    switch (mode % 4) {
    case 0:
        params.type = TProxyParams::Http;
        network::proxy::runHttpConnect(stream, params, host, 5650, error);
        network::proxy::parseHttpStatus(replies.toStdString());
        break;
    case 1:
        params.type = TProxyParams::Socks5;
        network::proxy::runSocks5(stream, params, host, 5650, error);
        break;
    case 2:
        // Only literal targets here: a name would be looked up on this machine.
        params.type = TProxyParams::Socks4;
        network::proxy::runSocks4(stream, params, host == "host.test" ? std::string("::1") : host, 5650, error);
        break;
    default:
        params.type = TProxyParams::Socks4a;
        network::proxy::runSocks4(stream, params, host, 5650, error);
        break;
    }
    return 0;
}
