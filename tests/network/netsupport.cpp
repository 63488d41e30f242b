/*
 * Plays the surroundings of the socket tests: catches standard error in a temporary file, runs a
 * scripted TCP peer on a thread, and starts the openssl tool as a TLS server. The peer's reading
 * helpers wait in waitReadable, which also watches a stop pipe, so the destructor can wake the
 * script with one byte and then join the thread. The constructors throw nothing of their own on
 * failure: a port of 0 means that the peer or server did not start.
 */
#include "netsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

namespace xvmtest {

// ---- StdErrCapture ----

StdErrCapture::StdErrCapture()
{
    if (!fFile.open())
        return;
    // Text buffered before the capture belongs to the real standard error, so it is flushed before
    // the descriptor is redirected.
    std::fflush(stderr);
    fSavedFd = ::dup(STDERR_FILENO);
    ::dup2(fFile.handle(), STDERR_FILENO);
}

StdErrCapture::~StdErrCapture()
{
    if (fSavedFd < 0)
        return;
    // Flushed while descriptor 2 still points to the file, then restored; only after that can the
    // caught text be written out without landing in the file again.
    std::fflush(stderr);
    ::dup2(fSavedFd, STDERR_FILENO);
    ::close(fSavedFd);
    // Show what was caught, so that a failing test still has its diagnostics.
    const QByteArray caught = text();
    if (!caught.isEmpty())
        std::fwrite(caught.constData(), 1, size_t(caught.size()), stderr);
}

QByteArray StdErrCapture::text()
{
    std::fflush(stderr);
    // A second open has a read position of its own, so reading does not move the offset at which
    // standard error goes on writing.
    QFile f(fFile.fileName());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// ---- LoopbackPeer ----

LoopbackPeer::LoopbackPeer(Script script)
{
    if (::pipe(fStopPipe) != 0)
        return;
    fListenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fListenFd < 0 || ::bind(fListenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || ::listen(fListenFd, 4) != 0
        || ::getsockname(fListenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return;
    fPort = ntohs(addr.sin_port);
    // Starts last, when the socket listens and the port is known. fFinished also becomes true when
    // the peer is stopped before a client came.
    fThread = std::thread([this, script = std::move(script)] {
        if (waitReadable(fListenFd)) {
            const int fd = ::accept(fListenFd, nullptr, nullptr);
            if (fd >= 0) {
                script(*this, fd);
                ::close(fd);
            }
        }
        fFinished = true;
    });
}

LoopbackPeer::~LoopbackPeer()
{
    if (fStopPipe[1] >= 0) {
        // The byte is never read, so the pipe stays readable and each later waitReadable fails
        // too. The descriptors are closed after the join because the thread still uses them.
        const char stop = 1;
        [[maybe_unused]] const auto written = ::write(fStopPipe[1], &stop, 1);
    }
    if (fThread.joinable())
        fThread.join();
    if (fListenFd >= 0)
        ::close(fListenFd);
    for (int fd : fStopPipe) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool LoopbackPeer::waitReadable(int fd)
{
    // Stop is checked before the socket and wins when both are ready. A hang-up or error on the
    // socket also counts as readable; the caller's recv then reports it.
    pollfd fds[2] = {{fd, POLLIN, 0}, {fStopPipe[0], POLLIN, 0}};
    for (;;) {
        const int n = ::poll(fds, 2, -1);
        if (n < 0)
            return false;
        if (fds[1].revents)
            return false;
        if (fds[0].revents)
            return true;
    }
}

bool LoopbackPeer::sendBytes(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // A send may take part of the bytes, so the rest is offered again. MSG_NOSIGNAL turns a
        // closed client into an error return instead of a SIGPIPE that would end the test program.
        const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

QByteArray LoopbackPeer::receive(int fd, int n)
{
    QByteArray out;
    char buffer[65536];
    while (out.size() < n) {
        if (!waitReadable(fd))
            return {};
        // Never asks for more than is missing, so later bytes stay in the socket: for n = 100000
        // the first read takes at most 65536 and, if it got them all, the next at most 34464.
        const ssize_t got = ::recv(fd, buffer, std::min<size_t>(sizeof buffer, size_t(n - out.size())), 0);
        if (got <= 0)
            return {};
        out.append(buffer, got);
    }
    return out;
}

void LoopbackPeer::waitForClose(int fd)
{
    char buffer[4096];
    while (waitReadable(fd)) {
        if (::recv(fd, buffer, sizeof buffer, 0) <= 0)
            return;
    }
}

void LoopbackPeer::echo(int fd)
{
    char buffer[65536];
    while (waitReadable(fd)) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0 || !sendBytes(fd, QByteArray(buffer, got)))
            return;
    }
}

LoopbackPeer::Script LoopbackPeer::echoScript()
{
    return [](LoopbackPeer& peer, int fd) { peer.echo(fd); };
}

LoopbackPeer::Script LoopbackPeer::sendThenStall(QByteArray bytes)
{
    return [bytes](LoopbackPeer& peer, int fd) {
        peer.sendBytes(fd, bytes);
        peer.waitForClose(fd);
    };
}

LoopbackPeer::Script LoopbackPeer::sendThenClose(QByteArray bytes)
{
    return [bytes](LoopbackPeer& peer, int fd) { peer.sendBytes(fd, bytes); };
}

// ---- certificates and s_server ----

bool makeSelfSignedCertificate(const QString& dir, QByteArray& certPem, QByteArray& keyPem)
{
    const QString cert = dir + QStringLiteral("/cert.pem");
    const QString key = dir + QStringLiteral("/key.pem");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert, QStringLiteral("-subj"),
                   QStringLiteral("/CN=xvm-test"), QStringLiteral("-days"), QStringLiteral("2")});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return false;
    QFile c(cert);
    QFile k(key);
    if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly))
        return false;
    certPem = c.readAll();
    keyPem = k.readAll();
    return !certPem.isEmpty() && !keyPem.isEmpty();
}

TlsServerProcess::TlsServerProcess(const QStringList& extraArgs)
{
    // One directory serves each server of the process, so a new server overwrites the previous
    // certificate files; fCertPem keeps this server's own copy.
    static QTemporaryDir dir;
    fDir = dir.path();
    QByteArray keyPem;
    if (!makeSelfSignedCertificate(fDir, fCertPem, keyPem)) {
        fError = QStringLiteral("cannot make a certificate with openssl");
        return;
    }
    QStringList args{QStringLiteral("s_server"), QStringLiteral("-accept"), QStringLiteral("127.0.0.1:0"),
                     QStringLiteral("-cert"), fDir + QStringLiteral("/cert.pem"), QStringLiteral("-key"),
                     fDir + QStringLiteral("/key.pem"), QStringLiteral("-rev"), QStringLiteral("-naccept"),
                     QStringLiteral("1")};
    args += extraArgs;
    fProcess.setProcessChannelMode(QProcess::MergedChannels);
    fProcess.start(QStringLiteral("openssl"), args);
    if (!fProcess.waitForStarted(10000)) {
        fError = QStringLiteral("cannot start openssl s_server");
        return;
    }
    static const QRegularExpression accept(QStringLiteral("ACCEPT [^\\n]*:(\\d+)"));
    QByteArray output;
    while (fProcess.waitForReadyRead(10000)) {
        output += fProcess.readAll();
        const auto match = accept.match(QString::fromLatin1(output));
        if (match.hasMatch()) {
            fPort = uint16_t(match.captured(1).toUInt());
            return;
        }
    }
    fError = QStringLiteral("openssl s_server did not start: ") + QString::fromLatin1(output);
}

TlsServerProcess::~TlsServerProcess()
{
    if (fProcess.state() != QProcess::NotRunning) {
        fProcess.kill();
        fProcess.waitForFinished(5000);
    }
}

} // namespace xvmtest
