/*
 * Decodes a stored proxy record and copies it into a socket's fProxy, or resets fProxy when the
 * record does not load or is switched off.
 */
#include "proxyapply.h"

#include "proxyparams.h"
#include "tcpsocket.h"

#include "addressbook/proxysettings.h"

namespace network {

QString applyProxySettingsToSocket(TTcpSocketBase& socket, const QString& settings)
{
    TProxySettings record;
    if (!record.loadFromBase64(settings) || !record.use_proxy) {
        socket.fProxy.reset();
        return {};
    }
    TProxyParams params;
    params.type = record.proxy_type;
    params.host = record.host.toStdString();
    params.port = uint16_t(record.port);
    // A record that asks for authentication but has no user name is treated as one without
    // credentials.
    params.auth = record.need_auth && !record.username.isEmpty();
    params.user = record.username.toStdString();
    params.password = record.password.toStdString();
    socket.fProxy = params;
    return QString::fromStdString(proxy::describeProxy(params.type, params.host, record.port));
}

} // namespace network
