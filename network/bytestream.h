#pragma once

#include <asio/io_context.hpp>
#include <asio/strand.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <system_error>
#include <vector>

namespace network {

// Runs functions one after another, off the caller's thread.
class IExecutor
{
public:
    virtual ~IExecutor() = default;
    virtual void post(std::function<void()> fn) = 0;
};

// Posts to one strand of a socket's I/O context.
class TAsioStrandExecutor final : public IExecutor
{
public:
    using Strand = asio::strand<asio::io_context::executor_type>;

    TAsioStrandExecutor(asio::io_context& io, std::shared_ptr<Strand> strand)
        : fIoContext(io), fStrand(std::move(strand))
    {
    }
    void post(std::function<void()> fn) override;
    asio::io_context& ioContext() const { return fIoContext; }

private:
    asio::io_context& fIoContext;
    std::shared_ptr<Strand> fStrand;
};

// Asynchronous access to a socket. Completion handlers run on the socket's
// I/O thread, in the order of the socket's executor.
class IByteStream
{
public:
    using ReadHandler = std::function<void(std::error_code, std::vector<uint8_t>)>;
    using WriteHandler = std::function<void(std::error_code, std::size_t)>;

    virtual ~IByteStream() = default;
    // Reads between 1 and maxBytes bytes.
    virtual void asyncReadSome(std::size_t maxBytes, ReadHandler handler) = 0;
    virtual void asyncWriteAll(std::vector<uint8_t> bytes, WriteHandler handler) = 0;
    virtual void cancelAndClose() = 0;
    virtual std::shared_ptr<IExecutor> executor() = 0;
    virtual bool isOpen() const = 0;
};

} // namespace network
