/*
 * Accept loops hand each new descriptor to a callback, and workers serve the connections on
 * threads of their own. An atomic flag ends the loops, while the mutex guards the worker and
 * stream lists.
 */
#include "peerthreads.h"

#include "peerio.h"

namespace xvmpeer {

namespace {
// How often an accept loop looks at the stop flag.
constexpr int kAcceptStepMs = 100;
} // namespace

PeerThreads::~PeerThreads()
{
    stop();
}

void PeerThreads::acceptOn(Listener& listener, std::function<void(int fd)> accepted)
{
    fAcceptThreads.emplace_back([this, &listener, accepted = std::move(accepted)] {
        while (!fStop) {
            const int fd = listener.acceptFd(kAcceptStepMs, &fStop);
            if (fd >= 0)
                accepted(fd);
        }
    });
}

void PeerThreads::spawn(std::function<void()> work)
{
    std::lock_guard lock(fMutex);
    fWorkers.emplace_back(std::move(work));
}

void PeerThreads::stop()
{
    fStop = true;
    for (std::thread& t : fAcceptThreads)
        if (t.joinable())
            t.join();
    // With the accept loops gone, none of them can spawn another worker after the swap below.
    fAcceptThreads.clear();
    std::vector<std::thread> running;
    {
        std::lock_guard lock(fMutex);
        for (ByteStream* s : fStreams)
            s->abort();
        running.swap(fWorkers);
    }
    // Joined without the mutex, because a worker that calls unregisterStream() on its way out
    // needs it.
    for (std::thread& t : running)
        if (t.joinable())
            t.join();
}

bool PeerThreads::registerStream(ByteStream* stream)
{
    std::lock_guard lock(fMutex);
    // Checked under the mutex: stop() sets the flag before locking, so a stream is either refused
    // here or found in its list.
    if (fStop) {
        stream->abort();
        return false;
    }
    fStreams.push_back(stream);
    return true;
}

void PeerThreads::unregisterStream(ByteStream* stream)
{
    std::lock_guard lock(fMutex);
    std::erase(fStreams, stream);
}

} // namespace xvmpeer
