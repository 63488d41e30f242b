/*
 * Opens checked channels to a Host, either through a transport context or through an opener
 * installed in its place. The returned channel carries the context as its owner, so the raw
 * pointers in it hold good as long as that owner does.
 */
#include "channelopener.h"

#include "network/transportcontext.h"

#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace SessionChannels {

std::optional<TOpenChannel> openTransportChannel(const TConnectionHold& connection, int mode, int readTimeoutMs)
{
    if (!connection || !GlobalViewer::ContextManager)
        return std::nullopt;
    std::shared_ptr<TTransportContext> context = GlobalViewer::ContextManager->createSharedContext();
    if (!context)
        return std::nullopt;
    // The socket is exchanged before makeConnection(), which then connects with the shorter or
    // longer time-outs.
    if (readTimeoutMs > 0)
        context->setSocket(std::make_unique<network::TTCPSocket>(network::TTcpSocketBase::DefaultConnectTimeoutMs,
                                                                 readTimeoutMs, readTimeoutMs));
    context->fConnection = connection.duplicate();
    context->fMode = mode;
    if (!TTransportContext::makeConnection(*context, true))
        return std::nullopt;

    TOpenChannel channel;
    channel.fIo = context->fSocket.get();
    channel.fKeyHandle = context->fKeyHandle;
    channel.fHostVersionNumber = context->fHostVersionNumber;
    // Captures the plain pointer, so the function does not keep the socket alive and must not be
    // called after fOwner is released.
    channel.fClose = [socket = context->fSocket.get()] { socket->close(); };
    // Moved last, because the lines above still read from context.
    channel.fOwner = std::move(context);
    return channel;
}

namespace {

QMutex gOpenerMutex;
std::shared_ptr<const ChannelOpener> gTestOpener;

} // namespace

std::optional<TOpenChannel> openChannel(const TConnectionHold& connection, int mode)
{
    std::shared_ptr<const ChannelOpener> opener;
    {
        // The lock covers only the copy of the pointer. Opening may take long and runs without it,
        // while the copy keeps the opener alive if another is installed meanwhile.
        QMutexLocker locker(&gOpenerMutex);
        opener = gTestOpener;
    }
    if (opener)
        return (*opener)(connection, mode);
    return openTransportChannel(connection, mode);
}

void installTestOpener(ChannelOpener opener)
{
    auto installed = opener ? std::make_shared<const ChannelOpener>(std::move(opener)) : nullptr;
    QMutexLocker locker(&gOpenerMutex);
    gTestOpener = std::move(installed);
}

} // namespace SessionChannels
