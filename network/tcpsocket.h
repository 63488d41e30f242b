#pragma once

#include "bytestream.h"
#include "iohandler.h"
#include "proxyparams.h"

#include <QByteArray>
#include <QString>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ssl/context.hpp>
#include <asio/ssl/stream.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

namespace network {

class TSocketStopper;

// A TCP client socket that can tunnel through a proxy and switch to TLS after
// connecting. Each socket has an I/O thread of its own: connect, proxy
// dialogue, handshake and every TLS read or write are asynchronous operations
// there, bounded by their time-outs, while the calling thread waits. Reads
// and writes of a plain connection block the calling thread in the kernel,
// bounded in the same way; small plain reads take what has arrived in one
// system call and keep the rest for the reads that follow. One thread may
// read while another writes; close() may be called from any thread and ends
// a blocked read or write at once; abort() (or the socket's stopper) also
// ends a connect or handshake in progress and refuses every later one.
//
// Not to be destroyed from one of its own completion handlers.
class TTcpSocketBase : public IByteStream
{
public:
    static constexpr int DefaultConnectTimeoutMs = 10000;
    static constexpr int DefaultReadTimeoutMs = 15000;
    static constexpr int DefaultWriteTimeoutMs = 15000;

    explicit TTcpSocketBase(int connectTimeoutMs = DefaultConnectTimeoutMs,
                            int readTimeoutMs = DefaultReadTimeoutMs,
                            int writeTimeoutMs = DefaultWriteTimeoutMs);
    ~TTcpSocketBase() override;
    TTcpSocketBase(const TTcpSocketBase&) = delete;
    TTcpSocketBase& operator=(const TTcpSocketBase&) = delete;

    // Connects to host:port, or to the proxy in fProxy and through it to
    // host:port. timeoutMs <= 0 selects the default connect time-out; name
    // resolution is not covered by it.
    bool connectToHost(const std::string& host, const std::string& port, int timeoutMs);
    // The TLS handshake in the role of fTlsRole (0 or 1 client, 2 server),
    // within the read time-out.
    bool doHandshake();
    // Exactly n bytes within the read time-out; data is empty on failure.
    bool read(std::vector<uint8_t>& data, std::size_t n);
    bool write(const std::vector<uint8_t>& data);
    // Whether bytes are waiting to be read; with ms > 0 waits for up to ms.
    // With TLS only bytes the application can read count: records that carry
    // none (session tickets, key updates) are taken in and the wait goes on.
    // A connection the peer has closed, with nothing left to read, is no
    // longer idle: it is marked closed (connected() turns false) and the
    // result is false, at the first check that sees it.
    bool isDataOnSource(int ms);
    void close();
    // Stops the socket for good, from any thread: as close(), and a connect
    // or handshake in progress ends at once, and every later connect,
    // handshake, read or write fails at once.
    void abort();
    bool aborted() const { return fAborted; }
    // Why the most recent connect, handshake or read failed, in plain
    // English for a log line ("Error connecting: Connection refused");
    // empty before the first failure. The socket never prints: its owner
    // reports a failure through its own error path. Any thread.
    std::string lastError() const;
    // The socket is stopped with the group (see TSocketStopper); at once when
    // the group has been stopped already. Called once, by the owner.
    void joinStopper(std::shared_ptr<TSocketStopper> stopper);

    void asyncReadSome(std::size_t maxBytes, ReadHandler handler) override;
    void asyncWriteAll(std::vector<uint8_t> bytes, WriteHandler handler) override;
    void cancelAndClose() override;
    std::shared_ptr<IExecutor> executor() override;
    bool isOpen() const override;

    int readTimeoutMs() const { return fReadTimeoutMs; }
    int writeTimeoutMs() const { return fWriteTimeoutMs; }

    // Set by the owner before a handshake: 0 not set (client), 1 client, 2 server.
    int32_t fTlsRole = 0;
    // The proxy to tunnel through; in use when set and its host is not empty.
    std::optional<TProxyParams> fProxy;
    // Reason of the last proxy failure; emptied by every connect.
    std::string fProxyError;
    // The peer's leaf certificate as PEM, kept by the client handshake.
    std::vector<uint8_t> fPeerCertPem;

protected:
    template <typename Buffer>
    bool readInto(Buffer& buffer, std::size_t n);
    // As read(), into `out`, which is left as it was on failure.
    bool readQt(QByteArray& out, std::size_t n);
    bool writeBytes(const char* data, std::size_t n);
    std::string remoteAddress();
    // Keeps the reason of a failure for lastError().
    void setError(std::string text);

    std::vector<uint8_t> fServerCertPem;
    std::vector<uint8_t> fServerKeyPem;

private:
    using TlsStream = asio::ssl::stream<asio::ip::tcp::socket>;

    template <typename Buffer>
    bool readLocked(Buffer& buffer, std::size_t n);

    void runIoContext();
    bool verifyCertificate(bool preverified, asio::ssl::verify_context& context);
    bool loadServerContext();
    void closeSocketsOnIoThread();
    void closeSocketsNow();
    // Whether bytes wait on the connection, or the peer has closed it (an end
    // of stream or an error with nothing left to read). Unread: bytes that the
    // TLS layer has yet to take in, which may or may not carry application
    // bytes.
    enum class TDataState { None, Waiting, Unread, Closed };
    static TDataState peekState(int fd);
    bool tlsInUse() const;
    // Reads or writes exactly n bytes on the plain descriptor by the deadline;
    // with `some` a read ends at the first bytes that arrive, their count in
    // *some (up to n).
    bool plainTransfer(bool reading, char* data, std::size_t n, std::chrono::steady_clock::time_point deadline,
                       std::size_t* some = nullptr);
    // Exactly n bytes from the plain connection by the deadline: first what
    // was received ahead, then small remainders through fAhead, large ones
    // straight into data. Under fReadMutex.
    bool plainRead(char* data, std::size_t n, std::chrono::steady_clock::time_point deadline);
    // Moves up to n bytes received ahead into data; returns how many.
    std::size_t takeAhead(char* data, std::size_t n);
    std::size_t aheadSize() const { return fAheadEnd - fAheadBegin; }
    // The TLS context of the client handshake, made when first needed.
    asio::ssl::context& tlsContext();
    TDataState plainDataState();
    // The TLS connection's state without reading, on the I/O thread.
    TDataState tlsDataState();
    // The TLS data check, under fReadMutex: reads one application byte ahead
    // (kept in fTlsAhead for the next read) within ms.
    bool tlsDataWaiting(int ms);
    // Waits up to ms for the plain connection to turn readable; true when it did.
    bool waitReadable(int64_t ms);
    void adoptPlainFd();
    void closePlainFd();

    asio::io_context fIoContext;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> fWorkGuard;
    // Made by the first handshake (see tlsContext()): most connections never
    // use TLS, and making a context (OpenSSL loads its configuration and
    // fetches every cipher) costs milliseconds of processor time.
    std::optional<asio::ssl::context> fTlsContext;
    asio::ip::tcp::socket fTcpSocket;
    std::unique_ptr<TlsStream> fTlsStream;
    std::shared_ptr<TAsioStrandExecutor::Strand> fStrandImpl;
    std::shared_ptr<IExecutor> fStrand;
    const int fConnectTimeoutMs;
    const int fReadTimeoutMs;
    const int fWriteTimeoutMs;
    std::mutex fConnectMutex;
    std::mutex fReadMutex;
    std::mutex fWriteMutex;
    std::string fRemoteAddress;
    std::string fLocalAddress;
    mutable std::mutex fErrorMutex;
    std::string fLastError; // under fErrorMutex
    // Plain TCP reads and writes run on the calling thread as blocking calls
    // on the socket's descriptor, bounded by the descriptor's receive and send
    // time-outs; close() shuts the descriptor down, which ends them at once.
    // While the connection is plain the descriptor is taken out of asio, so
    // that the I/O thread is not woken by its traffic; a handshake or the
    // asynchronous interface hands it back. It is closed only under the
    // exclusive lock of fFdMutex, so no caller can be using it (or a reused
    // number) meanwhile.
    std::shared_mutex fFdMutex;
    int fPlainFd = -1;
    asio::ip::tcp fPlainProtocol = asio::ip::tcp::v4();
    int64_t fRcvTimeoutSet = -1; // under fReadMutex
    int64_t fSndTimeoutSet = -1; // under fWriteMutex
    // Bytes of a plain connection received ahead of the reads that will ask
    // for them, fAhead[fAheadBegin .. fAheadEnd), under fReadMutex. Reads of
    // fewer than ReadAheadBytes fill it with whatever has arrived, so a run
    // of small reads (a packet's kind, its length, a short body) costs one
    // system call instead of one each. A connection that is to become the
    // server side of a TLS handshake (fTlsRole 2) reads no further than asked:
    // the peer's first handshake bytes may follow its last plain ones at once.
    static constexpr std::size_t ReadAheadBytes = 16 * 1024;
    std::vector<char> fAhead;
    std::size_t fAheadBegin = 0;
    std::size_t fAheadEnd = 0;
    // Buffer of the next readQt, under fReadMutex: the previous result's
    // buffer comes back here, so steady reads of one size do not allocate.
    QByteArray fReadScratch;
    // The byte a TLS data check read ahead, under fReadMutex; the next read
    // starts with it.
    uint8_t fTlsAhead = 0;
    bool fTlsAheadValid = false;
    std::atomic<bool> fConnected{false};
    std::atomic<bool> fTlsActive{false};
    std::atomic<bool> fAborted{false};
    std::shared_ptr<TSocketStopper> fStopper;
    // Bytes received ahead that the asynchronous reads have yet to hand
    // out; on the strand.
    std::vector<uint8_t> fAsyncAhead;
    // Set once the asynchronous interface has been used; the blocking calls
    // then fail at once.
    std::atomic<bool> fAsyncUsed{false};
    // Blocking calls in progress; the destructor waits for them to leave.
    std::atomic<int> fActiveCalls{0};
    std::thread fIoThread;

    friend class TActiveCall;
};

// The socket as the blocking byte stream of the protocol code.
class TTCPSocket : public TTcpSocketBase, public TIOHandlerQt
{
public:
    explicit TTCPSocket(int connectTimeoutMs = DefaultConnectTimeoutMs,
                        int readTimeoutMs = DefaultReadTimeoutMs,
                        int writeTimeoutMs = DefaultWriteTimeoutMs);
    ~TTCPSocket() override;

    using TTcpSocketBase::connectToHost;
    bool connectToHost(const QString& host, int port, int timeoutMs = 0);

    bool readData(qint64 n, QByteArray& out) override;
    bool writeData(const QByteArray& data) override;
    bool connected() override;
    bool checkForDataOnSource(int ms) override;
    QString peerIp() override;

    void setServerCertQt(const QByteArray& pem);
    void setServerPrivateKeyQt(const QByteArray& pem);
    QByteArray peerCertPemQt() const;
};

} // namespace network
