#include "socketstopper.h"

#include "tcpsocket.h"

#include <algorithm>

namespace network {

void TSocketStopper::stop()
{
    std::lock_guard lock(fMutex);
    fStopped = true;
    // abort() does not block: it shuts the connection down and leaves the
    // rest to the socket's own thread. A socket being destroyed waits in
    // leave() until this is done.
    for (TTcpSocketBase* socket : fSockets)
        socket->abort();
}

void TSocketStopper::join(TTcpSocketBase& socket)
{
    std::lock_guard lock(fMutex);
    fSockets.push_back(&socket);
    if (fStopped)
        socket.abort();
}

void TSocketStopper::leave(TTcpSocketBase& socket)
{
    std::lock_guard lock(fMutex);
    fSockets.erase(std::remove(fSockets.begin(), fSockets.end(), &socket), fSockets.end());
}

} // namespace network
