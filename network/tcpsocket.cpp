#include "tcpsocket.h"

#include "asiowait.h"
#include "proxytunnel.h"
#include "socketstopper.h"

#include <asio/bind_executor.hpp>
#include <asio/connect.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>

namespace network {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

namespace {

// Largest piece a read allocates before the bytes for it have arrived, so a
// length announced by a peer does not turn into one huge allocation.
constexpr std::size_t kReadChunk = std::size_t(1) << 20;

asio::ssl::context makeTlsContext()
{
    asio::ssl::context context(asio::ssl::context::tls);
    // SSL_OP_ALL with SSLv3, TLS 1.0 and TLS 1.1 switched off: TLS 1.2 and 1.3 remain.
    context.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv3
                        | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    return context;
}

int64_t msUntil(Clock::time_point deadline)
{
    return std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
}

// Decimal port text in 1..65535, or 0.
uint16_t parsePort(const std::string& text)
{
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 1 || value > 65535)
        return 0;
    return uint16_t(value);
}

} // namespace

// Counts a blocking call for the destructor, which waits until none is left.
class TActiveCall
{
public:
    explicit TActiveCall(TTcpSocketBase& socket) : fCount(socket.fActiveCalls) { fCount.fetch_add(1); }
    ~TActiveCall() { fCount.fetch_sub(1); }
    TActiveCall(const TActiveCall&) = delete;
    TActiveCall& operator=(const TActiveCall&) = delete;

private:
    std::atomic<int>& fCount;
};

void TAsioStrandExecutor::post(std::function<void()> fn)
{
    asio::post(*fStrand, std::move(fn));
}

// ---- TTcpSocketBase ----

TTcpSocketBase::TTcpSocketBase(int connectTimeoutMs, int readTimeoutMs, int writeTimeoutMs)
    : fWorkGuard(std::in_place, fIoContext.get_executor()),
      fTcpSocket(fIoContext),
      fStrandImpl(std::make_shared<TAsioStrandExecutor::Strand>(fIoContext.get_executor())),
      fStrand(std::make_shared<TAsioStrandExecutor>(fIoContext, fStrandImpl)),
      fConnectTimeoutMs(connectTimeoutMs > 0 ? connectTimeoutMs : DefaultConnectTimeoutMs),
      fReadTimeoutMs(readTimeoutMs > 0 ? readTimeoutMs : DefaultReadTimeoutMs),
      fWriteTimeoutMs(writeTimeoutMs > 0 ? writeTimeoutMs : DefaultWriteTimeoutMs)
{
    fIoThread = std::thread([this] { runIoContext(); });
}

TTcpSocketBase::~TTcpSocketBase()
{
    // No stop reaches this socket from here on.
    if (fStopper)
        fStopper->leave(*this);
    // Also ends a connect or handshake still in progress on another thread.
    close();
    while (fActiveCalls.load() > 0)
        std::this_thread::sleep_for(milliseconds(1));
    fWorkGuard.reset();
    fIoContext.stop();
    if (fIoThread.joinable())
        fIoThread.join();
    if (fPlainFd >= 0)
        ::close(fPlainFd);
}

std::string TTcpSocketBase::lastError() const
{
    std::lock_guard lock(fErrorMutex);
    return fLastError;
}

void TTcpSocketBase::setError(std::string text)
{
    std::lock_guard lock(fErrorMutex);
    fLastError = std::move(text);
}

void TTcpSocketBase::runIoContext()
{
    try {
        fIoContext.run();
    } catch (const std::exception& e) {
        setError(std::string("io_context.run() exception: ") + e.what());
    } catch (...) {
        setError("io_context.run() unknown exception");
    }
    // Not restarted: waiting callers see the context stopped and give up.
    fIoContext.stop();
}

bool TTcpSocketBase::connectToHost(const std::string& host, const std::string& port, int timeoutMs)
{
    TActiveCall active(*this);
    std::lock_guard connectLock(fConnectMutex);
    std::lock_guard writeLock(fWriteMutex);
    std::lock_guard readLock(fReadMutex);
    if (fAsyncUsed || fAborted)
        return false;

    const bool useProxy = fProxy && !fProxy->host.empty();
    fProxyError.clear();

    asio::error_code ec;
    asio::ip::tcp::resolver resolver(fIoContext);
    const auto endpoints = useProxy ? resolver.resolve(fProxy->host, std::to_string(fProxy->port), ec)
                                    : resolver.resolve(host, port, ec);
    if (ec) {
        setError("Error resolving address: " + ec.message());
        return false;
    }

    const int timeout = timeoutMs > 0 ? timeoutMs : fConnectTimeoutMs;
    fConnected = false;
    fTlsActive = false;
    fTlsAheadValid = false;
    fAheadBegin = fAheadEnd = 0;
    ec = detail::runWithTimeout(fIoContext, milliseconds(timeout), [&](auto handler) {
        // An abort() that came before this ran has closed nothing yet.
        if (fAborted)
            throw std::system_error(asio::error::operation_aborted);
        closePlainFd();
        if (fTlsStream) {
            asio::error_code ignored;
            fTlsStream->lowest_layer().close(ignored);
            fTlsStream.reset();
        }
        asio::async_connect(fTcpSocket, endpoints, std::move(handler));
    });
    if (ec) {
        closeSocketsOnIoThread();
        setError("Error connecting: " + ec.message());
        return false;
    }

    if (useProxy) {
        const uint16_t targetPort = parsePort(port);
        bool ok = false;
        if (targetPort != 0) {
            switch (fProxy->type) {
            case TProxyParams::Http:
                ok = proxy::connectHttp(fTcpSocket, *fProxy, host, targetPort, timeout, fProxyError);
                break;
            case TProxyParams::Socks4:
            case TProxyParams::Socks4a:
                ok = proxy::connectSocks4(fTcpSocket, *fProxy, host, targetPort, timeout, fProxyError);
                break;
            case TProxyParams::Socks5:
                ok = proxy::connectSocks5(fTcpSocket, *fProxy, host, targetPort, timeout, fProxyError);
                break;
            default:
                fProxyError = "unknown proxy type";
                break;
            }
        }
        if (!ok) {
            if (fProxyError.empty())
                fProxyError = "bad target port";
            setError("Proxy tunnel failed: " + fProxyError);
            closeSocketsOnIoThread();
            return false;
        }
    }

    std::string noDelayError;
    asio::error_code releaseError = asio::error::shut_down;
    detail::runOnIoThread(fIoContext, [&] {
        asio::error_code e;
        const auto remote = fTcpSocket.remote_endpoint(e);
        fRemoteAddress = e ? std::string() : remote.address().to_string();
        fPlainProtocol = remote.protocol();
        const auto local = fTcpSocket.local_endpoint(e);
        fLocalAddress = e ? std::string() : local.address().to_string();
        fTcpSocket.set_option(asio::ip::tcp::no_delay(true), e);
        if (e)
            noDelayError = e.message();
        // Plain reads and writes block in the kernel (see plainTransfer).
        std::unique_lock fdLock(fFdMutex);
        fPlainFd = fTcpSocket.release(releaseError);
        if (releaseError) {
            fPlainFd = -1;
            fTcpSocket.close(e);
        } else {
            const int flags = ::fcntl(fPlainFd, F_GETFL);
            if (flags >= 0)
                ::fcntl(fPlainFd, F_SETFL, flags & ~O_NONBLOCK);
        }
        fRcvTimeoutSet = -1;
        fSndTimeoutSet = -1;
        return true;
    }, false);
    if (releaseError) {
        setError("Error connecting: " + releaseError.message());
        return false;
    }
    fConnected = true;
    if (fAborted) {
        // abort() ran while the connection was being set up: it may have
        // missed the descriptor.
        fConnected = false;
        closeSocketsOnIoThread();
        setError("Error connecting: " + asio::error_code(asio::error::operation_aborted).message());
        return false;
    }
    if (!noDelayError.empty())
        setError("Error setting TCP_NODELAY: " + noDelayError);
    return true;
}

void TTcpSocketBase::closePlainFd()
{
    std::unique_lock fdLock(fFdMutex);
    if (fPlainFd >= 0)
        ::close(fPlainFd);
    fPlainFd = -1;
}

void TTcpSocketBase::adoptPlainFd()
{
    std::unique_lock fdLock(fFdMutex);
    if (fPlainFd < 0)
        return;
    asio::error_code ec;
    fTcpSocket.assign(fPlainProtocol, fPlainFd, ec);
    if (ec)
        ::close(fPlainFd);
    fPlainFd = -1;
}

asio::ssl::context& TTcpSocketBase::tlsContext()
{
    if (!fTlsContext)
        fTlsContext.emplace(makeTlsContext());
    return *fTlsContext;
}

bool TTcpSocketBase::loadServerContext()
{
    fTlsContext.emplace(makeTlsContext());
    if (fServerCertPem.empty() || fServerKeyPem.empty()) {
        setError("Server certificate or key not set");
        return false;
    }
    asio::error_code ec;
    fTlsContext->use_certificate(asio::buffer(fServerCertPem), asio::ssl::context::pem, ec);
    if (ec) {
        setError("Error loading server certificate: " + ec.message());
        return false;
    }
    fTlsContext->use_private_key(asio::buffer(fServerKeyPem), asio::ssl::context::pem, ec);
    if (ec && ec.category() == asio::error::get_ssl_category()
        && ERR_GET_REASON(static_cast<unsigned long>(ec.value())) == X509_R_KEY_VALUES_MISMATCH) {
        // OpenSSL compares the key with the certificate while loading it.
        setError("Server key does not match the certificate");
        return false;
    }
    if (ec) {
        setError("Error loading server private key: " + ec.message());
        return false;
    }
    if (SSL_CTX_check_private_key(fTlsContext->native_handle()) != 1) {
        setError("Server key does not match the certificate");
        return false;
    }
    return true;
}

bool TTcpSocketBase::doHandshake()
{
    TActiveCall active(*this);
    std::lock_guard connectLock(fConnectMutex);
    std::lock_guard readLock(fReadMutex);
    std::lock_guard writeLock(fWriteMutex);
    if (fAsyncUsed || fAborted)
        return false;
    if (!fConnected) {
        setError("Cannot perform handshake, not connected");
        return false;
    }
    const bool server = fTlsRole == 2;
    if (aheadSize() > 0) {
        // Bytes the peer sent before its handshake that no read asked for: a
        // handshake would take them for its own and fail on them. The
        // connection is still plain: its descriptor closes here and now.
        fTlsActive = false;
        closePlainFd();
        setError(std::string(server ? "Server handshake failed: " : "Client handshake failed: ")
                   + "unread data before the handshake");
        return false;
    }
    if (server && !loadServerContext())
        return false;
    asio::ssl::context& context = tlsContext();

    const asio::error_code ec = detail::runWithTimeout(fIoContext, milliseconds(fReadTimeoutMs), [&](auto handler) {
        if (fAborted)
            throw std::system_error(asio::error::operation_aborted);
        // From here on the descriptor belongs to the TLS stream.
        adoptPlainFd();
        fTlsStream = std::make_unique<TlsStream>(std::move(fTcpSocket), context);
        if (server) {
            fTlsStream->set_verify_mode(asio::ssl::verify_none);
            fTlsStream->async_handshake(asio::ssl::stream_base::server, std::move(handler));
        } else {
            fTlsStream->set_verify_mode(asio::ssl::verify_peer);
            fTlsStream->set_verify_callback([this](bool preverified, asio::ssl::verify_context& context) {
                return verifyCertificate(preverified, context);
            });
            fTlsStream->async_handshake(asio::ssl::stream_base::client, std::move(handler));
        }
    });
    if (ec) {
        fTlsActive = false;
        closeSocketsOnIoThread();
        setError(std::string(server ? "Server handshake failed: " : "Client handshake failed: ") + ec.message());
        return false;
    }
    fTlsAheadValid = false;
    fTlsActive = true;
    return true;
}

bool TTcpSocketBase::verifyCertificate(bool, asio::ssl::verify_context& context)
{
    // Every chain is accepted here; the owner compares the leaf certificate
    // with the one it has pinned.
    X509_STORE_CTX* store = context.native_handle();
    X509* certificate = X509_STORE_CTX_get_current_cert(store);
    if (!certificate || X509_STORE_CTX_get_error_depth(store) != 0)
        return true;
    BIO* bio = BIO_new(BIO_s_mem());
    if (!bio) {
        setError("Failed to create BIO for certificate");
        return false;
    }
    if (PEM_write_bio_X509(bio, certificate) != 1) {
        BIO_free(bio);
        setError("Failed to write certificate in PEM format");
        return false;
    }
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    fPeerCertPem.assign(data, data + std::max(length, 0L));
    BIO_free(bio);
    return true;
}

template <typename Buffer>
bool TTcpSocketBase::readInto(Buffer& buffer, std::size_t n)
{
    TActiveCall active(*this);
    std::lock_guard lock(fReadMutex);
    return readLocked(buffer, n);
}

bool TTcpSocketBase::readQt(QByteArray& out, std::size_t n)
{
    TActiveCall active(*this);
    std::lock_guard lock(fReadMutex);
    if (!readLocked(fReadScratch, n))
        return false;
    out.swap(fReadScratch);
    if (fReadScratch.capacity() > qsizetype(kReadChunk))
        fReadScratch = QByteArray();
    return true;
}

template <typename Buffer>
bool TTcpSocketBase::readLocked(Buffer& buffer, std::size_t n)
{
    buffer.resize(0);
    if (n == 0 || !fConnected || fAsyncUsed)
        return false;

    const bool tls = tlsInUse();
    if (!tls && aheadSize() >= n) {
        // Everything asked for has arrived already.
        buffer.resize(decltype(buffer.size())(n));
        takeAhead(reinterpret_cast<char*>(buffer.data()), n);
        return true;
    }
    const auto deadline = Clock::now() + milliseconds(fReadTimeoutMs);
    if (tls && fTlsAheadValid) {
        // The byte a data check read ahead comes first.
        buffer.resize(1);
        reinterpret_cast<char*>(buffer.data())[0] = char(fTlsAhead);
        fTlsAheadValid = false;
    }
    bool ok = true;
    while (ok && std::size_t(buffer.size()) < n) {
        const std::size_t offset = std::size_t(buffer.size());
        const std::size_t chunk = std::min(n - offset, kReadChunk);
        buffer.resize(decltype(buffer.size())(offset + chunk));
        char* target = reinterpret_cast<char*>(buffer.data()) + offset;
        if (!tls) {
            ok = plainRead(target, chunk, deadline);
            continue;
        }
        const int64_t left = msUntil(deadline);
        if (left <= 0) {
            ok = false;
            break;
        }
        const asio::error_code ec = detail::runWithTimeout(fIoContext, milliseconds(left), [&](auto handler) {
            asio::async_read(*fTlsStream, asio::buffer(target, chunk), std::move(handler));
        });
        ok = !ec;
    }
    if (!ok) {
        buffer.resize(0);
        fAheadBegin = fAheadEnd = 0;
        fConnected = false;
    }
    return ok;
}

template bool TTcpSocketBase::readInto<QByteArray>(QByteArray&, std::size_t);
template bool TTcpSocketBase::readInto<std::vector<uint8_t>>(std::vector<uint8_t>&, std::size_t);

bool TTcpSocketBase::read(std::vector<uint8_t>& data, std::size_t n)
{
    return readInto(data, n);
}

bool TTcpSocketBase::writeBytes(const char* data, std::size_t n)
{
    TActiveCall active(*this);
    std::lock_guard lock(fWriteMutex);
    if (n == 0 || !fConnected || fAsyncUsed)
        return false;
    bool ok = false;
    if (tlsInUse()) {
        const auto source = asio::buffer(data, n);
        ok = !detail::runWithTimeout(fIoContext, milliseconds(fWriteTimeoutMs), [&](auto handler) {
            asio::async_write(*fTlsStream, source, std::move(handler));
        });
    } else {
        ok = plainTransfer(false, const_cast<char*>(data), n, Clock::now() + milliseconds(fWriteTimeoutMs));
    }
    if (!ok)
        fConnected = false;
    return ok;
}

bool TTcpSocketBase::tlsInUse() const
{
    // fTlsStream changes only in connect and handshake, which hold the read
    // and write locks that every caller of this holds one of.
    return fTlsActive && fTlsStream;
}

bool TTcpSocketBase::plainTransfer(bool reading, char* data, std::size_t n, Clock::time_point deadline,
                                   std::size_t* some)
{
    std::shared_lock fdLock(fFdMutex);
    const int fd = fPlainFd;
    if (fd < 0)
        return false;
    int64_t& timeoutSet = reading ? fRcvTimeoutSet : fSndTimeoutSet;
    const int readFlags = some ? 0 : MSG_WAITALL;
    std::size_t done = 0;
    while (done < n) {
        if (!fConnected)
            return false;
        const int64_t left = msUntil(deadline);
        if (left <= 0)
            return false;
        if (left != timeoutSet) {
            const timeval tv{time_t(left / 1000), suseconds_t((left % 1000) * 1000)};
            if (::setsockopt(fd, SOL_SOCKET, reading ? SO_RCVTIMEO : SO_SNDTIMEO, &tv, sizeof tv) != 0)
                return false;
            timeoutSet = left;
        }
        const ssize_t r = reading ? ::recv(fd, data + done, n - done, readFlags)
                                  : ::send(fd, data + done, n - done, MSG_NOSIGNAL);
        if (r > 0) {
            done += std::size_t(r);
            if (some) {
                *some = done;
                return true;
            }
            continue;
        }
        if (r == 0)
            return false; // the peer closed the connection, or close() shut it down
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        // The descriptor's time-out, or the descriptor was switched to
        // non-blocking meanwhile: wait for it for what is left.
        const int64_t rest = msUntil(deadline);
        if (rest <= 0)
            return false;
        pollfd pfd{fd, short(reading ? POLLIN : POLLOUT), 0};
        if (::poll(&pfd, 1, int(std::min<int64_t>(rest, 1 << 30))) < 0 && errno != EINTR)
            return false;
    }
    return true;
}

bool TTcpSocketBase::plainRead(char* data, std::size_t n, Clock::time_point deadline)
{
    std::size_t done = takeAhead(data, n);
    while (done < n) {
        const std::size_t need = n - done;
        if (need >= ReadAheadBytes || fTlsRole == 2)
            return plainTransfer(true, data + done, need, deadline);
        if (fAhead.empty())
            fAhead.resize(ReadAheadBytes);
        std::size_t got = 0;
        if (!plainTransfer(true, fAhead.data(), fAhead.size(), deadline, &got))
            return false;
        fAheadBegin = 0;
        fAheadEnd = got;
        done += takeAhead(data + done, need);
    }
    return true;
}

std::size_t TTcpSocketBase::takeAhead(char* data, std::size_t n)
{
    const std::size_t taken = std::min(n, aheadSize());
    if (taken > 0) {
        std::memcpy(data, fAhead.data() + fAheadBegin, taken);
        fAheadBegin += taken;
        if (fAheadBegin == fAheadEnd)
            fAheadBegin = fAheadEnd = 0;
    }
    return taken;
}

// Looks at the next byte without taking it: an end of stream or an error
// means that the peer has closed the connection.
TTcpSocketBase::TDataState TTcpSocketBase::peekState(int fd)
{
    char byte = 0;
    const ssize_t r = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (r > 0)
        return TDataState::Waiting;
    if (r == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
        return TDataState::Closed;
    return TDataState::None;
}

TTcpSocketBase::TDataState TTcpSocketBase::plainDataState()
{
    std::shared_lock fdLock(fFdMutex);
    if (fPlainFd < 0)
        return TDataState::None;
    int available = 0;
    if (::ioctl(fPlainFd, FIONREAD, &available) == 0 && available > 0)
        return TDataState::Waiting;
    return peekState(fPlainFd);
}

bool TTcpSocketBase::write(const std::vector<uint8_t>& data)
{
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size());
}

TTcpSocketBase::TDataState TTcpSocketBase::tlsDataState()
{
    if (!fTlsStream)
        return TDataState::None;
    SSL* ssl = fTlsStream->native_handle();
    if (SSL_pending(ssl) > 0)
        return TDataState::Waiting;
    // Bytes the TLS layer holds but has not decrypted yet.
    if (SSL_has_pending(ssl) == 1 || BIO_ctrl_pending(SSL_get_rbio(ssl)) > 0)
        return TDataState::Unread;
    auto& socket = fTlsStream->next_layer();
    if (!socket.is_open())
        return TDataState::None;
    asio::error_code ec;
    if (socket.available(ec) > 0 && !ec)
        return TDataState::Unread;
    const TDataState state = peekState(socket.native_handle());
    return state == TDataState::Waiting ? TDataState::Unread : state;
}

bool TTcpSocketBase::tlsDataWaiting(int ms)
{
    if (fTlsAheadValid)
        return true;
    const TDataState state = detail::runOnIoThread(fIoContext, [this] { return tlsDataState(); }, TDataState::None);
    if (state == TDataState::Waiting)
        return true;
    if (state == TDataState::Closed) {
        fConnected = false;
        return false;
    }
    if (state == TDataState::None && ms <= 0)
        return false;
    // Let TLS take in what came, and wait for the rest of ms: only a byte
    // the application can read ends the wait. A record without one (a
    // session ticket) is consumed on the way.
    std::size_t n = 0;
    const asio::error_code ec = detail::runWithTimeout(fIoContext, milliseconds(std::max(ms, 0)), [this](auto handler) {
        if (fAborted || !fTlsStream)
            throw std::system_error(asio::error::not_connected);
        fTlsStream->async_read_some(asio::buffer(&fTlsAhead, 1), std::move(handler));
    }, &n);
    if (!ec && n == 1) {
        fTlsAheadValid = true;
        return true;
    }
    if (ec == asio::error::operation_aborted || !fConnected)
        return false; // nothing within ms, or closed meanwhile
    // The peer ended the connection: nothing more will come.
    fConnected = false;
    return false;
}

bool TTcpSocketBase::isDataOnSource(int ms)
{
    TActiveCall active(*this);
    const auto start = Clock::now();
    std::unique_lock lock(fReadMutex);
    if (!fConnected || fAsyncUsed)
        return false;
    if (tlsInUse())
        return tlsDataWaiting(ms);
    for (;;) {
        if (aheadSize() > 0)
            return true;
        const TDataState state = plainDataState();
        if (state == TDataState::Waiting)
            return true;
        if (state == TDataState::Closed) {
            // Nothing more will come: the owner's loop ends now instead of at
            // its next write or time-out.
            fConnected = false;
            return false;
        }
        if (ms == 0)
            return false;
        lock.unlock();
        const auto elapsed = std::chrono::duration_cast<milliseconds>(Clock::now() - start).count();
        if (elapsed >= ms)
            return false;
        waitReadable(std::min<int64_t>(10, ms - elapsed));
        lock.lock();
        if (!fConnected)
            return false;
    }
}

bool TTcpSocketBase::waitReadable(int64_t ms)
{
    // Ends early when bytes arrive, so a caller polling for data sees them at
    // once instead of at its next check.
    std::shared_lock fdLock(fFdMutex);
    if (fPlainFd < 0)
        return false;
    pollfd pfd{fPlainFd, POLLIN, 0};
    return ::poll(&pfd, 1, int(ms)) > 0;
}

void TTcpSocketBase::closeSocketsNow()
{
    // Waits for plain reads and writes to let go of the descriptor; a close()
    // has woken them already.
    closePlainFd();
    asio::error_code ignored;
    if (fTlsStream) {
        auto& socket = fTlsStream->lowest_layer();
        socket.cancel(ignored);
        socket.close(ignored);
    }
    if (fTcpSocket.is_open()) {
        fTcpSocket.cancel(ignored);
        fTcpSocket.close(ignored);
    }
}

void TTcpSocketBase::closeSocketsOnIoThread()
{
    if (fIoContext.get_executor().running_in_this_thread() || fIoContext.stopped())
        closeSocketsNow();
    else
        asio::post(fIoContext, [this] { closeSocketsNow(); });
}

void TTcpSocketBase::abort()
{
    // Set before the sockets close: a connect or handshake that starts after
    // this sees it (see connectToHost).
    fAborted = true;
    close();
}

void TTcpSocketBase::joinStopper(std::shared_ptr<TSocketStopper> stopper)
{
    if (!stopper || fStopper)
        return;
    fStopper = std::move(stopper);
    fStopper->join(*this);
}

void TTcpSocketBase::close()
{
    // Also after a failed read or write, which only marked the socket closed:
    // a call still waiting on another thread is woken and the descriptor is
    // released. A second close finds nothing left to do.
    fConnected = false;
    fTlsActive = false;
    {
        // Ends plain reads and writes that block on the descriptor now.
        std::shared_lock fdLock(fFdMutex);
        if (fPlainFd >= 0)
            ::shutdown(fPlainFd, SHUT_RDWR);
    }
    // The sockets belong to the I/O thread; closing them there ends any
    // pending asynchronous operation with an error, which wakes its caller.
    closeSocketsOnIoThread();
}

std::string TTcpSocketBase::remoteAddress()
{
    std::lock_guard lock(fConnectMutex);
    return fRemoteAddress;
}

void TTcpSocketBase::asyncReadSome(std::size_t maxBytes, ReadHandler handler)
{
    fAsyncUsed = true;
    // Bytes a blocking read received ahead come first. They are taken here,
    // not on the I/O thread, which a blocking TLS call may be waiting for; a
    // blocking call still running meanwhile (the two interfaces are not for
    // use at the same time) keeps them.
    std::vector<uint8_t> ahead;
    {
        std::unique_lock lock(fReadMutex, std::try_to_lock);
        if (lock.owns_lock() && aheadSize() > 0) {
            ahead.resize(aheadSize());
            takeAhead(reinterpret_cast<char*>(ahead.data()), ahead.size());
        }
    }
    asio::post(*fStrandImpl, [this, maxBytes, ahead = std::move(ahead), handler = std::move(handler)]() mutable {
        fAsyncAhead.insert(fAsyncAhead.end(), ahead.begin(), ahead.end());
        if (!fAsyncAhead.empty()) {
            const auto end = fAsyncAhead.begin()
                             + std::ptrdiff_t(std::min(std::max<std::size_t>(maxBytes, 1), fAsyncAhead.size()));
            std::vector<uint8_t> bytes(fAsyncAhead.begin(), end);
            fAsyncAhead.erase(fAsyncAhead.begin(), end);
            asio::post(*fStrandImpl, [bytes = std::move(bytes), handler = std::move(handler)]() mutable {
                handler(asio::error_code(), std::move(bytes));
            });
            return;
        }
        adoptPlainFd();
        auto buffer = std::make_shared<std::vector<uint8_t>>(std::max<std::size_t>(maxBytes, 1));
        auto done = asio::bind_executor(*fStrandImpl,
            [buffer, handler = std::move(handler)](const asio::error_code& ec, std::size_t n) {
                buffer->resize(n);
                handler(ec, std::move(*buffer));
            });
        if (fTlsActive && fTlsStream)
            fTlsStream->async_read_some(asio::buffer(*buffer), std::move(done));
        else
            fTcpSocket.async_read_some(asio::buffer(*buffer), std::move(done));
    });
}

void TTcpSocketBase::asyncWriteAll(std::vector<uint8_t> bytes, WriteHandler handler)
{
    fAsyncUsed = true;
    asio::post(*fStrandImpl, [this, bytes = std::move(bytes), handler = std::move(handler)]() mutable {
        adoptPlainFd();
        auto data = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
        auto done = asio::bind_executor(*fStrandImpl,
            [data, handler = std::move(handler)](const asio::error_code& ec, std::size_t n) { handler(ec, n); });
        if (fTlsActive && fTlsStream)
            asio::async_write(*fTlsStream, asio::buffer(*data), std::move(done));
        else
            asio::async_write(fTcpSocket, asio::buffer(*data), std::move(done));
    });
}

void TTcpSocketBase::cancelAndClose()
{
    close();
}

std::shared_ptr<IExecutor> TTcpSocketBase::executor()
{
    return fStrand;
}

bool TTcpSocketBase::isOpen() const
{
    return fConnected;
}

// ---- TTCPSocket ----

TTCPSocket::TTCPSocket(int connectTimeoutMs, int readTimeoutMs, int writeTimeoutMs)
    : TTcpSocketBase(connectTimeoutMs, readTimeoutMs, writeTimeoutMs)
{
}

TTCPSocket::~TTCPSocket() = default;

bool TTCPSocket::connectToHost(const QString& host, int port, int timeoutMs)
{
    return TTcpSocketBase::connectToHost(host.toStdString(), std::to_string(port), timeoutMs);
}

bool TTCPSocket::readData(qint64 n, QByteArray& out)
{
    if (n <= 0 || !readQt(out, std::size_t(n))) {
        setError("Failed to read data from socket");
        return false;
    }
    return true;
}

bool TTCPSocket::writeData(const QByteArray& data)
{
    return writeBytes(data.constData(), std::size_t(data.size()));
}

bool TTCPSocket::connected()
{
    return isOpen();
}

bool TTCPSocket::checkForDataOnSource(int ms)
{
    return isDataOnSource(ms);
}

QString TTCPSocket::peerIp()
{
    return QString::fromStdString(remoteAddress());
}

void TTCPSocket::setServerCertQt(const QByteArray& pem)
{
    fServerCertPem.assign(pem.begin(), pem.end());
}

void TTCPSocket::setServerPrivateKeyQt(const QByteArray& pem)
{
    fServerKeyPem.assign(pem.begin(), pem.end());
}

QByteArray TTCPSocket::peerCertPemQt() const
{
    return QByteArray(reinterpret_cast<const char*>(fPeerCertPem.data()), qsizetype(fPeerCertPem.size()));
}

} // namespace network
