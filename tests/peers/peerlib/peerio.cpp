/*
 * Moves bytes over non-blocking POSIX sockets, plain or through OpenSSL, while callers see
 * blocking calls with a time limit. The integer and batch helpers build on readExact and writeAll;
 * both stream kinds hand one-shot attempts to SocketStream::transfer, which repeats them and polls
 * in between. A time-out becomes one absolute deadline, so repeated waits within a call share a
 * single budget. A stream owns its descriptor from construction on, and abort() sets a flag that
 * the waiting loops test between steps. Listener and connectTcp produce the raw descriptors that
 * streams are built from.
 */
#include "peerio.h"

#include "peercrypto.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <thread>

namespace xvmpeer {

namespace {

// Upper bound of one poll in the stepping loops, so a flag set by another thread is seen after
// about 50 ms even if the socket stays silent.
constexpr int kStepMs = 50;

void setNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL, 0);
    // A failed F_GETFL gives -1, which has all bits set and must not be written back as flags.
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

// Sends small writes at once instead of holding them back until earlier data is acknowledged,
// which would delay short length fields and codes.
void setNoDelay(int fd)
{
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

// Turns a relative time-out into a point on the steady clock, so a loop that waits many times
// cannot stretch it. -1 stands for no limit.
qint64 deadlineFrom(int timeoutMs)
{
    return timeoutMs < 0 ? -1 : steadyMs() + timeoutMs;
}

// Milliseconds for the next poll step; -1 when the deadline has passed.
int nextStep(qint64 deadline)
{
    if (deadline < 0)
        return kStepMs;
    const qint64 left = deadline - steadyMs();
    if (left <= 0)
        return -1;
    // With 120 ms left and a silent socket the steps are about 50, 50 and 20, then -1.
    return int(std::min<qint64>(left, kStepMs));
}

// One poll step on fd. 1 ready, 0 not yet, -1 error.
int pollOnce(int fd, short events, int ms)
{
    pollfd p{fd, events, 0};
    const int rc = ::poll(&p, 1, ms);
    // A signal that interrupts poll counts as "not yet"; stepping callers then work out the
    // remaining time again.
    if (rc < 0)
        return errno == EINTR ? 0 : -1;
    if (rc == 0)
        return 0;
    return 1; // readable, writable, or an error/hang-up the next call reports
}

// The poll events an SSL_ERROR_WANT_READ or _WANT_WRITE asks for.
short pollEventsFor(int sslError)
{
    return sslError == SSL_ERROR_WANT_WRITE ? POLLOUT : POLLIN;
}

// OpenSSL writes to its socket with plain write(), which raises SIGPIPE once
// the other side has gone; a peer must see that as a failed write instead.
void ignoreSigPipe()
{
    // The static initialiser runs once, even when several threads get here together. The setting
    // holds for the whole process.
    static const bool done = [] {
        ::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)done;
}

QString lastSslError()
{
    // Takes the oldest queued error and drops the rest, so that they cannot be mistaken for the
    // result of a later SSL call on this thread.
    const unsigned long e = ERR_get_error();
    ERR_clear_error();
    if (!e)
        return QStringLiteral("unknown TLS error");
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    return QString::fromLatin1(buf);
}

} // namespace

// The steady clock does not jump when the system time is changed. Only differences between two
// values mean anything.
qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// --- Byte orders written out by hand ---

QByteArray int16LE(quint16 value)
{
    return QByteArray(1, char(value & 0xff)).append(char(value >> 8));
}

QByteArray int32LE(qint32 value)
{
    // Unsigned, so the right shifts bring in zeros for negative values too. 70910 is 0x000114FE
    // and becomes FE 14 01 00.
    const uint32_t v = uint32_t(value);
    QByteArray out;
    out.append(char(v & 0xff)).append(char((v >> 8) & 0xff)).append(char((v >> 16) & 0xff)).append(char(v >> 24));
    return out;
}

QByteArray int32BE(qint32 value)
{
    const uint32_t v = uint32_t(value);
    QByteArray out;
    // Highest byte first: 70910 becomes 00 01 14 FE.
    out.append(char(v >> 24)).append(char((v >> 16) & 0xff)).append(char((v >> 8) & 0xff)).append(char(v & 0xff));
    return out;
}

QByteArray int64LE(qint64 value)
{
    uint64_t v = uint64_t(value);
    QByteArray out;
    for (int i = 0; i < 8; ++i, v >>= 8)
        out.append(char(v & 0xff));
    return out;
}


bool ByteStream::readBytes(QByteArray& out, qint64 n, int timeoutMs)
{
    // Refused before the cast to size_t, which would turn a negative length into a huge one.
    if (n < 0)
        return false;
    // The whole buffer is allocated before a byte arrives, so a length taken from the wire has to
    // be bounded by the caller, as readBatch does. After a failed read `out` still has n bytes,
    // not all of them received.
    out.resize(qsizetype(n));
    if (n == 0)
        return true;
    return readExact(out.data(), size_t(n), timeoutMs);
}

bool ByteStream::writeBytes(const QByteArray& data, int timeoutMs)
{
    if (data.isEmpty())
        return true;
    return writeAll(data.constData(), size_t(data.size()), timeoutMs);
}

bool ByteStream::readInt32LE(qint32& value, int timeoutMs)
{
    unsigned char b[4];
    if (!readExact(reinterpret_cast<char*>(b), 4, timeoutMs))
        return false;
    // The bytes are unsigned and widened before shifting, so no sign bit spreads into the others.
    // `value` stays untouched when the read fails.
    value = qint32(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    return true;
}

bool ByteStream::readInt64LE(qint64& value, int timeoutMs)
{
    unsigned char b[8];
    if (!readExact(reinterpret_cast<char*>(b), 8, timeoutMs))
        return false;
    uint64_t v = 0;
    // Starts at the last byte, so b[0] ends up lowest: 05 00 00 00 00 00 00 00 gives 5.
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | b[i];
    value = qint64(v);
    return true;
}

QString ByteStream::readBatch(qint64 maxBytes, qsizetype maxCount, int timeoutMs,
                              const std::function<QString(QByteArray&)>& take)
{
    // `count` is the number of messages already taken. The time-out applies to each length and
    // each body separately, not to the batch as a whole.
    for (qsizetype count = 0;; ++count) {
        qint64 length = 0;
        if (!readInt64LE(length, timeoutMs))
            return QStringLiteral("batch cut short");
        // Tested before the limits, so a batch of exactly maxCount messages still ends well. With
        // maxCount 2, the third length is refused only if it is 1 or more.
        if (length < 1)
            return {};
        // Checked before readBytes allocates the body. Both limits report the same text with the
        // announced length.
        if (length > maxBytes || count >= maxCount)
            return QStringLiteral("message of %1 bytes").arg(length);
        QByteArray body;
        if (!readBytes(body, length, timeoutMs))
            return QStringLiteral("message cut short");
        const QString why = take(body);
        if (!why.isEmpty())
            return why;
    }
}

bool ByteStream::readInt64BE(qint64& value, int timeoutMs)
{
    unsigned char b[8];
    if (!readExact(reinterpret_cast<char*>(b), 8, timeoutMs))
        return false;
    uint64_t v = 0;
    // The first byte received is the highest, the reverse of readInt64LE.
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | b[i];
    value = qint64(v);
    return true;
}

bool ByteStream::writeInt32LE(qint32 value, int timeoutMs)
{
    return writeBytes(int32LE(value), timeoutMs);
}

bool ByteStream::writeInt64LE(qint64 value, int timeoutMs)
{
    return writeBytes(int64LE(value), timeoutMs);
}

bool ByteStream::writeInt64BE(qint64 value, int timeoutMs)
{
    uint64_t v = uint64_t(value);
    char b[8];
    for (int i = 7; i >= 0; --i, v >>= 8)
        b[i] = char(v & 0xff);
    return writeAll(b, 8, timeoutMs);
}

// --- SocketStream ---

SocketStream::~SocketStream()
{
    if (fFd >= 0)
        ::close(fFd);
}

// The deadline covers all n bytes, not each attempt. For n = 10 an attempt may move 4, the next
// return 0 with POLLIN set, and after the poll another is called with done = 4 for the other 6.
// Time is checked only when an attempt has to wait, so with a time-out of 0 data that is ready
// still moves.
bool SocketStream::transfer(size_t n, int timeoutMs, const Attempt& attempt)
{
    const qint64 deadline = deadlineFrom(timeoutMs);
    size_t done = 0;
    while (done < n) {
        if (fAborted)
            return false;
        short wait = 0;
        const qint64 moved = attempt(done, wait);
        if (moved > 0) {
            done += size_t(moved);
            continue;
        }
        if (moved < 0)
            return false;
        if (!wait)
            continue;
        const int step = nextStep(deadline);
        // A step that ends without an event returns 0 and simply leads to another round, where the
        // abort flag is tested and the attempt repeated.
        if (step < 0 || pollOnce(fFd, wait, step) < 0)
            return false;
    }
    return true;
}

// Waits up to `ms` for data, in steps so that an abort is noticed.
bool SocketStream::waitReadable(int ms)
{
    const qint64 deadline = deadlineFrom(ms);
    for (;;) {
        if (fAborted)
            return false;
        const int step = nextStep(deadline);
        // Once the deadline has passed, one last poll without waiting still finds data already
        // queued; this makes waitReadable(0) a plain check. A hang-up counts as readable too, and
        // the next read reports it.
        const int rc = pollOnce(fFd, POLLIN, step < 0 ? 0 : step);
        if (rc != 0)
            return rc > 0;
        if (step < 0)
            return false;
    }
}

void SocketStream::abort()
{
    // The flag is set before the shutdown, so a thread woken by it already finds the flag. The
    // descriptor stays open until the destructor; closing it here could let its number be reused
    // while another thread still polls it.
    fAborted = true;
    ::shutdown(fFd, SHUT_RDWR);
}

void SocketStream::shutdownWrite()
{
    ::shutdown(fFd, SHUT_WR);
}

bool SocketStream::peerClosed()
{
    if (fEof)
        return true;
    pollfd p{fFd, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0)
        return false;
    char c;
    // Peeking leaves the byte for the next read. Unread data therefore hides a close behind it:
    // the answer stays false until that data has been read. On a TLS stream the byte seen is one
    // of the encrypted record, not of the message.
    const ssize_t got = ::recv(fFd, &c, 1, MSG_PEEK);
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
        fEof = true;
    return fEof;
}

// --- PlainStream ---

PlainStream::PlainStream(int fd) : SocketStream(fd)
{
    // transfer() relies on attempts that return at once; a blocking recv or send would notice
    // neither deadline nor abort.
    setNonBlocking(fFd);
    setNoDelay(fFd);
}

bool PlainStream::readExact(char* out, size_t n, int timeoutMs)
{
    return transfer(n, timeoutMs, [&](size_t done, short& wait) -> qint64 {
        const ssize_t got = ::recv(fFd, out + done, n - done, 0);
        if (got > 0)
            return got;
        // `wait` is still 0 here, so transfer() tries again without polling.
        if (got < 0 && errno == EINTR)
            return 0;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            wait = POLLIN;
            return 0;
        }
        // transfer() asks only while bytes are missing, so a recv of 0 cannot come from a
        // zero-length request and means end of stream.
        fEof = true; // closed by the other side, or reset
        return -1;
    });
}

bool PlainStream::writeAll(const char* data, size_t n, int timeoutMs)
{
    return transfer(n, timeoutMs, [&](size_t done, short& wait) -> qint64 {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE.
        const ssize_t put = ::send(fFd, data + done, n - done, MSG_NOSIGNAL);
        if (put > 0)
            return put;
        if (put < 0 && errno == EINTR)
            return 0;
        if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return -1;
        wait = POLLOUT;
        return 0;
    });
}

// --- TlsStream ---

TlsStream::TlsStream(int fd, ssl_ctx_st* ctx, ssl_st* ssl) : SocketStream(fd), fCtx(ctx), fSsl(ssl)
{
    ignoreSigPipe();
}

// The descriptor is closed by the base after the TLS state is gone.
TlsStream::~TlsStream()
{
    // SSL_set_fd does not hand over the descriptor, so SSL_free leaves it open and the base closes
    // it exactly once.
    SSL_free(fSsl);
    SSL_CTX_free(fCtx);
}

// Takes over `fd` at the call: failures before the stream exists close it by hand, later ones
// through the stream's destructor.
std::unique_ptr<TlsStream> TlsStream::acceptServer(int fd, const PeerCertificate& cert, int timeoutMs, QString* error)
{
    auto fail = [&](const QString& why) -> std::unique_ptr<TlsStream> {
        if (error)
            *error = why;
        return nullptr;
    };
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx) {
        ::close(fd);
        return fail(lastSslError());
    }
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    bool ok = false;
    if (BIO* cb = BIO_new_mem_buf(cert.certPem.constData(), int(cert.certPem.size()))) {
        if (X509* x = PEM_read_bio_X509(cb, nullptr, nullptr, nullptr)) {
            // The context takes its own reference to the certificate, so the local one is released
            // either way. The same goes for the key below.
            ok = SSL_CTX_use_certificate(ctx, x) == 1;
            X509_free(x);
        }
        BIO_free(cb);
    }
    if (ok) {
        ok = false;
        if (BIO* kb = BIO_new_mem_buf(cert.keyPem.constData(), int(cert.keyPem.size()))) {
            if (EVP_PKEY* k = PEM_read_bio_PrivateKey(kb, nullptr, nullptr, nullptr)) {
                // The second check makes sure that the key belongs to the certificate loaded
                // above.
                ok = SSL_CTX_use_PrivateKey(ctx, k) == 1 && SSL_CTX_check_private_key(ctx) == 1;
                EVP_PKEY_free(k);
            }
            BIO_free(kb);
        }
    }
    SSL* ssl = ok ? SSL_new(ctx) : nullptr;
    if (!ssl) {
        const QString why = lastSslError();
        SSL_CTX_free(ctx);
        ::close(fd);
        return fail(QStringLiteral("server certificate: ") + why);
    }
    // The stream now owns the descriptor, context and SSL object, so returning null after a failed
    // handshake releases all three. The constructor is private, which rules out make_unique.
    std::unique_ptr<TlsStream> s(new TlsStream(fd, ctx, ssl));
    if (!s->handshake(true, timeoutMs, error))
        return nullptr;
    return s;
}

std::unique_ptr<TlsStream> TlsStream::connectClient(int fd, int timeoutMs, QString* error)
{
    SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
    if (!ctx) {
        ::close(fd);
        if (error)
            *error = lastSslError();
        return nullptr;
    }
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    // The handshake completes even with a self-signed certificate; peerCertificatePem() still
    // gives access to what was sent.
    SSL_CTX_set_verify(ctx, SSL_VERIFY_NONE, nullptr);
    SSL* ssl = SSL_new(ctx);
    if (!ssl) {
        SSL_CTX_free(ctx);
        ::close(fd);
        if (error)
            *error = lastSslError();
        return nullptr;
    }
    std::unique_ptr<TlsStream> s(new TlsStream(fd, ctx, ssl));
    if (!s->handshake(false, timeoutMs, error))
        return nullptr;
    return s;
}

bool TlsStream::handshake(bool server, int timeoutMs, QString* error)
{
    // Must come before the first SSL call, so that SSL_accept and SSL_connect return a WANT code
    // instead of blocking past the deadline.
    setNonBlocking(fFd);
    setNoDelay(fFd);
    SSL_set_fd(fSsl, fFd);
    const qint64 deadline = deadlineFrom(timeoutMs);
    for (;;) {
        // SSL_get_error also looks at this thread's error queue; a leftover entry could make a
        // harmless WANT_READ look like a fatal error.
        ERR_clear_error();
        // Calling the same function again continues the handshake from where it stopped.
        const int rc = server ? SSL_accept(fSsl) : SSL_connect(fSsl);
        if (rc == 1)
            return true;
        const int e = SSL_get_error(fSsl, rc);
        if (e != SSL_ERROR_WANT_READ && e != SSL_ERROR_WANT_WRITE) {
            if (error)
                *error = QStringLiteral("TLS handshake failed: ") + lastSslError();
            return false;
        }
        if (!waitFor(e, deadline)) {
            // waitFor also returns false on an abort or a failed poll, so this text covers those
            // cases as well.
            if (error)
                *error = QStringLiteral("TLS handshake timed out");
            return false;
        }
    }
}

// Takes the absolute deadline because a handshake may wait several times, and all waits have to
// share one limit.
bool TlsStream::waitFor(int sslError, qint64 deadline)
{
    for (;;) {
        if (fAborted)
            return false;
        const int step = nextStep(deadline);
        if (step < 0)
            return false;
        const int rc = pollOnce(fFd, pollEventsFor(sslError), step);
        if (rc != 0)
            return rc > 0;
    }
}

qint64 TlsStream::sslAttempt(int rc, short& wait)
{
    if (rc > 0)
        return rc;
    // Has to follow the SSL call directly on the same thread, since the answer depends on that
    // call's result and the error queue.
    const int e = SSL_get_error(fSsl, rc);
    if (e != SSL_ERROR_WANT_READ && e != SSL_ERROR_WANT_WRITE)
        return -1;
    // The direction comes from OpenSSL, not from the operation: a read may have to wait until the
    // socket can be written, and the reverse.
    wait = pollEventsFor(e);
    return 0;
}

bool TlsStream::readExact(char* out, size_t n, int timeoutMs)
{
    return transfer(n, timeoutMs, [&](size_t done, short& wait) -> qint64 {
        // After a close or a fatal error SSL_read is not called again; later reads fail at once.
        if (fEof)
            return -1;
        ERR_clear_error();
        // SSL_read takes an int length, so a request above INT_MAX is split over several attempts.
        const qint64 got = sslAttempt(SSL_read(fSsl, out + done, int(std::min<size_t>(n - done, INT_MAX))), wait);
        if (got < 0)
            fEof = true; // close-notify, reset or protocol error
        return got;
    });
}

bool TlsStream::writeAll(const char* data, size_t n, int timeoutMs)
{
    return transfer(n, timeoutMs, [&](size_t done, short& wait) -> qint64 {
        ERR_clear_error();
        // After a WANT code OpenSSL expects the same write again. transfer() leaves `done`
        // unchanged in that case, so pointer and length are repeated exactly.
        return sslAttempt(SSL_write(fSsl, data + done, int(std::min<size_t>(n - done, INT_MAX))), wait);
    });
}

bool TlsStream::waitReadable(int ms)
{
    // Bytes already decrypted sit inside OpenSSL, where poll cannot see them; without this check a
    // reader could wait for data it already has.
    if (SSL_pending(fSsl) > 0)
        return true;
    return SocketStream::waitReadable(ms);
}

void TlsStream::shutdownWrite()
{
    // The close-notify must go out before the sending half of the socket is shut, as nothing can
    // be sent afterwards.
    SSL_shutdown(fSsl); // close-notify, best effort
    SocketStream::shutdownWrite();
}

QByteArray TlsStream::peerCertificatePem() const
{
    QByteArray pem;
    X509* x = SSL_get1_peer_certificate(fSsl);
    if (!x)
        return pem;
    if (BIO* b = BIO_new(BIO_s_mem())) {
        if (PEM_write_bio_X509(b, x) == 1) {
            char* data = nullptr;
            const long len = BIO_get_mem_data(b, &data);
            // BIO_get_mem_data points into the BIO's own memory, so the text is copied before
            // BIO_free.
            pem = QByteArray(data, qsizetype(len));
        }
        BIO_free(b);
    }
    X509_free(x);
    return pem;
}

QString TlsStream::protocolName() const
{
    return QString::fromLatin1(SSL_get_version(fSsl));
}

// --- Listener ---

Listener::~Listener()
{
    close();
}

bool Listener::listen(const QByteArray& address, quint16 port, int backlog)
{
    // Lets the same object listen again; the earlier socket is dropped even if the new address
    // turns out to be unusable.
    close();
    sockaddr_storage ss{};
    socklen_t len = 0;
    int family = AF_INET;
    if (address.contains(':')) {
        family = AF_INET6;
        auto* a6 = reinterpret_cast<sockaddr_in6*>(&ss);
        a6->sin6_family = AF_INET6;
        a6->sin6_port = htons(port);
        if (::inet_pton(AF_INET6, address.constData(), &a6->sin6_addr) != 1)
            return false;
        len = sizeof(sockaddr_in6);
    } else {
        auto* a4 = reinterpret_cast<sockaddr_in*>(&ss);
        a4->sin_family = AF_INET;
        a4->sin_port = htons(port);
        if (::inet_pton(AF_INET, address.constData(), &a4->sin_addr) != 1)
            return false;
        len = sizeof(sockaddr_in);
    }
    fFd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fFd < 0)
        return false;
    // Allows a fixed port to be bound again while old connections on it are still in TIME_WAIT.
    int one = 1;
    ::setsockopt(fFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(fFd, reinterpret_cast<sockaddr*>(&ss), len) != 0 || ::listen(fFd, backlog) != 0) {
        close();
        return false;
    }
    setNonBlocking(fFd);
    // With port 0 the kernel has chosen the port at bind time, so the real number is read back
    // from the socket.
    sockaddr_storage bound{};
    socklen_t blen = sizeof bound;
    ::getsockname(fFd, reinterpret_cast<sockaddr*>(&bound), &blen);
    fPort = family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                               : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    return true;
}

FullListener::~FullListener()
{
    if (fFiller >= 0)
        ::close(fFiller);
}

bool FullListener::listen(const QByteArray& address)
{
    // A backlog of 0 holds one connection that is never accepted.
    if (!fListener.listen(address, 0, 0))
        return false;
    // The kernel completes this connection without an accept, and it then occupies the queue for
    // as long as fFiller stays open. connectTcp handles IPv4 only, so the address must be an IPv4
    // one.
    fFiller = connectTcp(address, fListener.port(), 5000);
    return fFiller >= 0;
}

int Listener::acceptFd(int timeoutMs, const std::atomic<bool>* stop)
{
    if (fFd < 0)
        return -1;
    const qint64 deadline = deadlineFrom(timeoutMs);
    for (;;) {
        if (stop && stop->load())
            return -1;
        // Tried before the deadline is checked, so a time-out of 0 still takes a connection
        // already queued. On Linux the new descriptor does not inherit O_NONBLOCK; the stream
        // built on it sets that.
        const int fd = ::accept4(fFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0)
            return fd;
        // ECONNABORTED means that a client left before it was accepted; the listener itself still
        // works and goes on waiting.
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED)
            return -1;
        const int step = nextStep(deadline);
        if (step < 0 || pollOnce(fFd, POLLIN, step) < 0)
            return -1;
    }
}

void Listener::close()
{
    if (fFd >= 0)
        ::close(fFd);
    // Resetting the descriptor makes a second close() do nothing, which the destructor and
    // listen() rely on.
    fFd = -1;
    fPort = 0;
}

int connectTcp(const QByteArray& address, quint16 port, int timeoutMs)
{
    sockaddr_in a4{};
    a4.sin_family = AF_INET;
    a4.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.constData(), &a4.sin_addr) != 1)
        return -1;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    setNonBlocking(fd);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a4), sizeof a4) != 0) {
        // A non-blocking connect normally reports EINPROGRESS and becomes writable when it is
        // decided. This is one poll over the whole time-out, not a stepped wait, so nothing can
        // stop it early.
        if (errno != EINPROGRESS || pollOnce(fd, POLLOUT, timeoutMs) <= 0) {
            ::close(fd);
            return -1;
        }
        // Writable only means that the attempt has ended; SO_ERROR tells whether it succeeded.
        int err = 0;
        socklen_t elen = sizeof err;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &elen);
        if (err != 0) {
            ::close(fd);
            return -1;
        }
    }
    setNoDelay(fd);
    // The caller owns the descriptor, which stays non-blocking.
    return fd;
}

void waitForClose(ByteStream& stream, const std::atomic<bool>& stop, int readTimeoutMs)
{
    char sink = 0;
    while (!stop) {
        // Nothing within 50 ms: go round again to look at `stop`.
        if (!stream.waitReadable(50))
            continue;
        // One byte at a time keeps this simple; nothing here needs speed.
        if (!stream.readExact(&sink, 1, readTimeoutMs))
            return;
    }
}

void pauseUnlessStopped(const std::atomic<bool>& stop, int ms)
{
    // Sleeps in slices of 5 ms so that `stop` is noticed soon. With ms at 0 or below it returns at
    // once.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!stop && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

} // namespace xvmpeer
