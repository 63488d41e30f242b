#pragma once

#include "core/connectionhold.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace network {
class TIOHandlerQt;
}

// A channel to a Host that is set up and, where asked, has passed the
// security check. The owner keeps the underlying context and socket alive;
// releasing it closes the channel.
struct TOpenChannel
{
    std::shared_ptr<void> fOwner;
    network::TIOHandlerQt* fIo = nullptr;
    quint32 fKeyHandle = 0;
    qint32 fHostVersionNumber = 0;
    // Closes the channel before the owner goes (used on a time-out).
    std::function<void()> fClose;
};

namespace SessionChannels {

// A channel of the given mode through a transport context of
// GlobalViewer::ContextManager, with the security check; nothing when the
// channel could not be opened or the check failed. The context keeps a hold
// of its own on the connection for as long as the channel lives. A read
// time-out above 0 replaces the socket's own for reads and writes (tests
// shorten it).
std::optional<TOpenChannel> openTransportChannel(const TConnectionHold& connection, int mode, int readTimeoutMs = 0);

using ChannelOpener = std::function<std::optional<TOpenChannel>(const TConnectionHold& connection, int mode)>;

// How workers open their channels to a Host (the command and logoff threads,
// and any later one that needs no more than an open, checked channel):
// through transport contexts (openTransportChannel), unless the test fixture
// replaced the opener. Any thread.
std::optional<TOpenChannel> openChannel(const TConnectionHold& connection, int mode);

// For the test fixture only (xvmtest::SeamFixture, see core/uiseam.h):
// replaces the opener of openChannel; an empty one puts transport contexts
// back. A channel being opened meanwhile keeps the opener it started with.
void installTestOpener(ChannelOpener opener);

} // namespace SessionChannels
