#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TConnection;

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

// Opens a channel of the given mode for a connection, with the security
// check. Set by the application once transport contexts exist; tests put a
// loopback opener here. Unset or empty result: the channel could not be opened.
using ChannelOpener = std::function<std::optional<TOpenChannel>(TConnection& connection, int mode)>;
extern ChannelOpener OpenChannel;

} // namespace SessionChannels
