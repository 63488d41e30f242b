#pragma once

#include <atomic>
#include <mutex>
#include <vector>

namespace network {

class TTcpSocketBase;

// Stops a group of sockets together, from any thread. stop() aborts every
// member (TTcpSocketBase::abort) and every socket that joins afterwards, so
// that a worker blocked in a connect, a handshake, a read or a write returns
// at once, also on a socket it opens after the stop (a new route, the relay,
// a direct-address probe). Sockets join with TTcpSocketBase::joinStopper and
// leave when they are destroyed; a stopper may outlive its sockets and the
// other way round.
class TSocketStopper
{
public:
    TSocketStopper() = default;
    TSocketStopper(const TSocketStopper&) = delete;
    TSocketStopper& operator=(const TSocketStopper&) = delete;

    void stop();
    bool stopped() const { return fStopped; }

private:
    friend class TTcpSocketBase;
    void join(TTcpSocketBase& socket);
    void leave(TTcpSocketBase& socket);

    std::mutex fMutex;
    std::vector<TTcpSocketBase*> fSockets;
    std::atomic<bool> fStopped{false};
};

} // namespace network
