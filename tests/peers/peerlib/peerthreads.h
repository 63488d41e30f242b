#pragma once

// The threads of a peer that serves many connections at once: accept loops,
// one worker thread per connection, and the open streams that stop() aborts
// so that every worker returns promptly.

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace xvmpeer {

class ByteStream;
class Listener;

class PeerThreads
{
public:
    PeerThreads() = default;
    ~PeerThreads();
    PeerThreads(const PeerThreads&) = delete;
    PeerThreads& operator=(const PeerThreads&) = delete;

    // Clears the stop flag; a stopped peer may start again.
    void start() { fStop = false; }
    // Runs an accept loop on `listener` until stop(). Every accepted
    // descriptor goes to `accepted` on the loop's thread, which hands it on
    // (usually to spawn()) and returns quickly.
    void acceptOn(Listener& listener, std::function<void(int fd)> accepted);
    // Runs `work` on a thread of its own; stop() joins it.
    void spawn(std::function<void()> work);
    // Sets the stop flag, joins the accept loops, aborts every registered
    // stream and joins the workers.
    void stop();

    // A stream for stop() to abort. Once stopping, the stream is aborted at
    // once and false comes back.
    bool registerStream(ByteStream* stream);
    void unregisterStream(ByteStream* stream);

    bool stopping() const { return fStop; }
    const std::atomic<bool>& stopFlag() const { return fStop; }

private:
    std::atomic<bool> fStop{false};
    std::vector<std::thread> fAcceptThreads;
    std::mutex fMutex; // workers and streams
    std::vector<std::thread> fWorkers;
    std::vector<ByteStream*> fStreams;
};

} // namespace xvmpeer
