#include "channelopener.h"

#include "network/transportcontext.h"

namespace SessionChannels {

std::optional<TOpenChannel> openTransportChannel(const TConnectionHold& connection, int mode)
{
    if (!connection || !GlobalViewer::ContextManager)
        return std::nullopt;
    std::shared_ptr<TTransportContext> context = GlobalViewer::ContextManager->createSharedContext();
    if (!context)
        return std::nullopt;
    context->fConnection = connection.duplicate();
    context->fMode = mode;
    if (!TTransportContext::makeConnection(*context, true))
        return std::nullopt;

    TOpenChannel channel;
    channel.fIo = context->fSocket.get();
    channel.fKeyHandle = context->fKeyHandle;
    channel.fHostVersionNumber = context->fHostVersionNumber;
    channel.fClose = [socket = context->fSocket.get()] { socket->close(); };
    channel.fOwner = std::move(context);
    return channel;
}

ChannelOpener OpenChannel = openTransportChannel;

} // namespace SessionChannels
