#pragma once

#include <QString>

namespace network {

class TTcpSocketBase;

// Fills the socket's proxy from a connection's stored proxy settings (the
// Base64 form of a TProxySettings record). Returns the description of the
// proxy ("SOCKS5 10.0.0.5:1080"), or an empty string, with the socket's
// proxy cleared, when the settings are empty, unreadable or switched off.
QString applyProxySettingsToSocket(TTcpSocketBase& socket, const QString& settings);

} // namespace network
