#pragma once

// Internal to the network library: runs one asynchronous asio operation on an
// I/O context that another thread runs, and blocks the calling thread until
// it completes or its time-out cancels it.

#include <asio/bind_cancellation_slot.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

namespace network::detail {

struct TWaitState
{
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    asio::error_code ec;
    std::size_t bytes = 0;

    void complete(const asio::error_code& e, std::size_t n)
    {
        {
            std::lock_guard lock(mutex);
            ec = e;
            bytes = n;
            done = true;
        }
        cv.notify_all();
    }
};

// Qt defines "emit" as an empty macro, which hides the signal's member of
// that name.
#pragma push_macro("emit")
#undef emit
inline void emitTerminal(asio::cancellation_signal& signal)
{
    signal.emit(asio::cancellation_type::terminal);
}
#pragma pop_macro("emit")

// The byte count of a completion, when it has one.
inline std::size_t byteCount() { return 0; }
inline std::size_t byteCount(std::size_t n) { return n; }
template <typename T>
std::size_t byteCount(const T&)
{
    return 0;
}

// How often a waiting caller checks that the I/O context still runs.
inline constexpr std::chrono::milliseconds kIoAliveCheck{100};

// Waits until `state` is done. Gives up only when `io` has stopped for good,
// in which case the operation can no longer run or touch its buffers.
inline asio::error_code waitFor(TWaitState& state, asio::io_context& io, std::size_t* bytes)
{
    std::unique_lock lock(state.mutex);
    while (!state.done) {
        if (state.cv.wait_for(lock, kIoAliveCheck, [&] { return state.done; }))
            break;
        if (io.stopped())
            return asio::error::shut_down;
    }
    if (bytes)
        *bytes = state.bytes;
    return state.ec;
}

// Calls `initiate(handler)` on the I/O thread of `io`; the operation it starts
// must complete through `handler`. After `timeout` the operation is cancelled
// (terminal cancellation, reported as operation_aborted). The caller blocks
// until the handler has run, so buffers on the caller's stack stay valid.
template <typename Initiate>
asio::error_code runWithTimeout(asio::io_context& io, std::chrono::milliseconds timeout,
                                Initiate&& initiate, std::size_t* bytes = nullptr)
{
    if (io.stopped())
        return asio::error::shut_down;
    auto state = std::make_shared<TWaitState>();
    asio::post(io, [&io, state, timeout, init = std::forward<Initiate>(initiate)]() mutable {
        auto signal = std::make_shared<asio::cancellation_signal>();
        auto timer = std::make_shared<asio::steady_timer>(io, timeout);
        auto finished = std::make_shared<bool>(false);
        timer->async_wait([signal, finished](const asio::error_code& ec) {
            if (!ec && !*finished)
                emitTerminal(*signal);
        });
        auto handler = [state, timer, signal, finished](const asio::error_code& ec, auto&&... rest) {
            *finished = true;
            timer->cancel();
            const std::size_t n = byteCount(rest...);
            state->complete(ec, n);
        };
        try {
            init(asio::bind_cancellation_slot(signal->slot(), std::move(handler)));
        } catch (const std::system_error& e) {
            *finished = true;
            timer->cancel();
            state->complete(e.code(), 0);
        } catch (...) {
            *finished = true;
            timer->cancel();
            state->complete(asio::error::fault, 0);
        }
    });
    return waitFor(*state, io, bytes);
}

// Runs `fn` on the I/O thread of `io` and waits for its result.
template <typename Fn>
auto runOnIoThread(asio::io_context& io, Fn&& fn, decltype(fn()) fallback) -> decltype(fn())
{
    using Result = decltype(fn());
    if (io.get_executor().running_in_this_thread())
        return fn();
    if (io.stopped())
        return fallback;
    auto state = std::make_shared<TWaitState>();
    auto result = std::make_shared<Result>(fallback);
    asio::post(io, [state, result, f = std::forward<Fn>(fn)]() mutable {
        try {
            *result = f();
        } catch (...) {
        }
        state->complete({}, 0);
    });
    if (waitFor(*state, io, nullptr))
        return fallback;
    return *result;
}

} // namespace network::detail
