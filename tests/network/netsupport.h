#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace xvmtest {

// The reason a socket keeps for its last failure (lastError()).
template <typename Socket>
QByteArray lastErrorOf(const Socket& socket)
{
    return QByteArray::fromStdString(socket.lastError());
}

// Catches what the code under test writes to standard error while it lives.
class StdErrCapture
{
public:
    StdErrCapture();
    ~StdErrCapture();
    StdErrCapture(const StdErrCapture&) = delete;
    StdErrCapture& operator=(const StdErrCapture&) = delete;

    // Everything written so far.
    QByteArray text();

private:
    QTemporaryFile fFile;
    int fSavedFd = -1;
};

// A plain TCP peer on 127.0.0.1 that accepts one connection and hands it to a
// script running on a thread of its own. The script's blocking calls end when
// the peer is destroyed.
class LoopbackPeer
{
public:
    using Script = std::function<void(LoopbackPeer& peer, int fd)>;

    explicit LoopbackPeer(Script script);
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    uint16_t port() const { return fPort; }
    bool finished() const { return fFinished; }

    // Helpers for scripts.
    bool sendBytes(int fd, const QByteArray& bytes);
    // Reads exactly n bytes; empty on failure or stop.
    QByteArray receive(int fd, int n);
    // Waits until the client closes the connection or the peer is stopped.
    void waitForClose(int fd);
    // Echoes until the client closes.
    void echo(int fd);

    // Scripts.
    static Script echoScript();
    // Sends the bytes, then waits for the client to close.
    static Script sendThenStall(QByteArray bytes);
    // Sends the bytes, then closes the connection.
    static Script sendThenClose(QByteArray bytes);

private:
    bool waitReadable(int fd);

    int fListenFd = -1;
    int fStopPipe[2] = {-1, -1};
    uint16_t fPort = 0;
    std::atomic<bool> fFinished{false};
    std::thread fThread;
};

// `openssl s_server` on 127.0.0.1 with a fresh self-signed certificate,
// answering each line with the line reversed, for one connection.
class TlsServerProcess
{
public:
    // extraArgs choose the protocol, e.g. {"-tls1_3"}.
    explicit TlsServerProcess(const QStringList& extraArgs);
    ~TlsServerProcess();

    bool isRunning() const { return fPort != 0; }
    uint16_t port() const { return fPort; }
    QByteArray certificatePem() const { return fCertPem; }
    QString errorText() const { return fError; }

private:
    QString fDir;
    QProcess fProcess;
    QByteArray fCertPem;
    QString fError;
    uint16_t fPort = 0;
};

// A fresh self-signed certificate and key as PEM (EC P-256).
bool makeSelfSignedCertificate(const QString& dir, QByteArray& certPem, QByteArray& keyPem);

} // namespace xvmtest
