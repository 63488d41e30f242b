#pragma once

// Blocking byte streams of the test peers, written straight on POSIX sockets
// and OpenSSL's SSL_* calls. Nothing here uses the viewer's network classes,
// so a mistake in those cannot hide behind the same mistake on this side.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

struct ssl_st;
struct ssl_ctx_st;

namespace xvmpeer {

struct PeerCertificate;

// A connected stream. Every wait runs in short poll steps, so abort() from
// another thread ends a blocked call promptly.
class ByteStream
{
public:
    virtual ~ByteStream() = default;

    // Exactly n bytes; false on close, error, abort, or when timeoutMs passes
    // first (timeoutMs < 0: no limit).
    virtual bool readExact(char* out, size_t n, int timeoutMs) = 0;
    // All n bytes; false on error, abort or time-out.
    virtual bool writeAll(const char* data, size_t n, int timeoutMs) = 0;
    // True when bytes are waiting or arrive within ms.
    virtual bool waitReadable(int ms) = 0;
    // Ends both directions at once; wakes blocked calls in other threads.
    virtual void abort() = 0;
    // Stops sending (the other side reads end of stream), keeps reading.
    virtual void shutdownWrite() = 0;
    // True once the other side has closed (end of stream seen or reported).
    virtual bool peerClosed() = 0;

    bool readBytes(QByteArray& out, qint64 n, int timeoutMs);
    bool writeBytes(const QByteArray& data, int timeoutMs);
    bool readInt32LE(qint32& value, int timeoutMs);
    bool readInt64LE(qint64& value, int timeoutMs);
    bool readInt64BE(qint64& value, int timeoutMs);
    bool writeInt32LE(qint32 value, int timeoutMs);
    bool writeInt64LE(qint64 value, int timeoutMs);
    bool writeInt64BE(qint64 value, int timeoutMs);

    // The messages of one batch of a TLS batch turn, read after its code:
    // each an int64 LE length and that many bytes, until a length below 1.
    // Each message goes to `take` as it arrives; a text from it ends the
    // read with that text. Longer than maxBytes, or more than maxCount
    // messages, ends it too. What went wrong; empty when the batch ended.
    QString readBatch(qint64 maxBytes, qsizetype maxCount, int timeoutMs,
                      const std::function<QString(QByteArray&)>& take);
};

// Integers as wire bytes.
QByteArray int16LE(quint16 value);
QByteArray int32LE(qint32 value);
QByteArray int32BE(qint32 value);
QByteArray int64LE(qint64 value);

// What the plain and the TLS stream share: the socket descriptor the stream
// owns, abort and end-of-stream handling, and the loop that moves bytes in
// poll steps.
class SocketStream : public ByteStream
{
public:
    ~SocketStream() override;
    SocketStream(const SocketStream&) = delete;
    SocketStream& operator=(const SocketStream&) = delete;

    bool waitReadable(int ms) override;
    void abort() override;
    void shutdownWrite() override;
    bool peerClosed() override;

    int fd() const { return fFd; }

protected:
    explicit SocketStream(int fd) : fFd(fd) {}

    // One try at moving bytes, given how many are done already: returns how
    // many more it moved (> 0); or 0 with `wait` set to the poll events to wait
    // for (left at 0: try again at once); or < 0 to give up.
    using Attempt = std::function<qint64(size_t done, short& wait)>;
    // Repeats `attempt` until n bytes are done; false on abort, on give-up or
    // when timeoutMs passes first (timeoutMs < 0: no limit).
    bool transfer(size_t n, int timeoutMs, const Attempt& attempt);

    int fFd;
    std::atomic<bool> fAborted{false};
    std::atomic<bool> fEof{false};
};

// Plain TCP.
class PlainStream : public SocketStream
{
public:
    explicit PlainStream(int fd);

    bool readExact(char* out, size_t n, int timeoutMs) override;
    bool writeAll(const char* data, size_t n, int timeoutMs) override;
};

// TLS. Used by one thread at a time (abort() excepted).
class TlsStream : public SocketStream
{
public:
    ~TlsStream() override;

    // Server side of the handshake with the given certificate, TLS 1.2 or
    // later. Null with a reason in `error` on failure; the descriptor is
    // closed then.
    static std::unique_ptr<TlsStream> acceptServer(int fd, const PeerCertificate& cert, int timeoutMs,
                                                   QString* error = nullptr);
    // Client side, accepting any certificate (the peers pin nothing).
    static std::unique_ptr<TlsStream> connectClient(int fd, int timeoutMs, QString* error = nullptr);

    bool readExact(char* out, size_t n, int timeoutMs) override;
    bool writeAll(const char* data, size_t n, int timeoutMs) override;
    bool waitReadable(int ms) override;
    void shutdownWrite() override;

    // PEM of the other side's certificate, empty when it sent none.
    QByteArray peerCertificatePem() const;
    // The negotiated protocol, e.g. "TLSv1.3".
    QString protocolName() const;

private:
    TlsStream(int fd, ssl_ctx_st* ctx, ssl_st* ssl);
    bool handshake(bool server, int timeoutMs, QString* error);
    // Waits for the descriptor per the last SSL error; false on abort or
    // time-out. `deadline` in steady-clock milliseconds, < 0 for none.
    bool waitFor(int sslError, qint64 deadline);
    // The result of an SSL_read or SSL_write as one try of transfer().
    qint64 sslAttempt(int rc, short& wait);

    ssl_ctx_st* fCtx;
    ssl_st* fSsl;
};

// A listening TCP socket, on loopback unless told otherwise.
class Listener
{
public:
    Listener() = default;
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Port 0 picks a free port.
    bool listen(const QByteArray& address = "127.0.0.1", quint16 port = 0, int backlog = 16);
    quint16 port() const { return fPort; }
    // A connected descriptor, or -1 on time-out (timeoutMs < 0: no limit),
    // error, or when `stop` becomes true.
    int acceptFd(int timeoutMs, const std::atomic<bool>* stop = nullptr);
    void close();

private:
    int fFd = -1;
    quint16 fPort = 0;
};

// A listener that takes no connection, as a Host that does not answer a
// connect: its accept queue is full, so the kernel drops further attempts,
// which neither succeed nor fail until their own time-out.
class FullListener
{
public:
    FullListener() = default;
    ~FullListener();
    FullListener(const FullListener&) = delete;
    FullListener& operator=(const FullListener&) = delete;

    bool listen(const QByteArray& address = "127.0.0.1");
    quint16 port() const { return fListener.port(); }

private:
    Listener fListener;
    int fFiller = -1;
};

// A connected TCP descriptor with TCP_NODELAY, or -1.
int connectTcp(const QByteArray& address, quint16 port, int timeoutMs);

// Reads and drops whatever comes until the other side closes or `stop` is
// set: a peer that stalls keeps the connection open and says nothing.
void waitForClose(ByteStream& stream, const std::atomic<bool>& stop, int readTimeoutMs);
// Waits ms milliseconds, less when stop is set meanwhile.
void pauseUnlessStopped(const std::atomic<bool>& stop, int ms);

// Steady clock in milliseconds.
qint64 steadyMs();

} // namespace xvmpeer
