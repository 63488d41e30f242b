// The TCP/TLS socket against real loopback peers: a plain peer for data,
// time-outs and closed connections, and `openssl s_server` for TLS.
#include "netsupport.h"
#include "network/socketstopper.h"
#include "network/tcpsocket.h"
#include "peerio.h"
#include "testdata.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <iterator>
#include <memory>
#include <thread>

using network::TTCPSocket;
using xvmtest::LoopbackPeer;
using xvmtest::StdErrCapture;
using xvmtest::lastErrorOf;
using xvmtest::TlsServerProcess;
using xvmtest::hex;

namespace {

constexpr int kShortMs = 300;
// Longer than any test waits, so only close() can end a read this long.
constexpr int kNeverMs = 120000;

QByteArray pattern(int size)
{
    QByteArray out(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        out[i] = char((i * 7 + i / 251) & 0xFF);
    return out;
}

// A port on 127.0.0.1 where nothing listens.
uint16_t closedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// A TLS client on an accepted connection, run by a LoopbackPeer script.
// Sends "ping", expects "pong".
bool runTlsClient(int fd)
{
    SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
    SSL* ssl = SSL_new(ctx);
    SSL_set_fd(ssl, fd);
    bool ok = SSL_connect(ssl) == 1 && SSL_write(ssl, "ping", 4) == 4;
    char reply[4] = {};
    ok = ok && SSL_read(ssl, reply, 4) == 4 && QByteArray(reply, 4) == "pong";
    SSL_free(ssl);
    SSL_CTX_free(ctx);
    return ok;
}

// A blocking call of the socket on a thread of its own, for another thread
// to end it.
class BlockedCall
{
public:
    explicit BlockedCall(std::function<bool()> call)
        : fThread([this, call = std::move(call)] {
              fStarted = true;
              fResult = call();
              fDone = true;
          })
    {
    }
    ~BlockedCall() { join(); }
    BlockedCall(const BlockedCall&) = delete;
    BlockedCall& operator=(const BlockedCall&) = delete;

    bool started() const { return fStarted; }
    bool done() const { return fDone; }
    bool result() const { return fResult; }
    void join()
    {
        if (fThread.joinable())
            fThread.join();
    }

private:
    std::atomic<bool> fStarted{false};
    std::atomic<bool> fDone{false};
    std::atomic<bool> fResult{true};
    std::thread fThread;
};

} // namespace

class TestTcpSocket : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip();
    void largeRead();
    void smallAndLargeReadsKeepTheStream();
    void plainBytesBeforeHandshake_data();
    void plainBytesBeforeHandshake();
    void partialReadTimesOut();
    void closedPeer();
    void emptyWriteAndZeroRead();
    void checkForData();
    void peerCloseEndsDataCheck_data();
    void peerCloseEndsDataCheck();
    void connectFailures();
    void connectTimesOut();
    void closeEndsBlockedRead_data();
    void closeEndsBlockedRead();
    void abortEndsEveryStep_data();
    void abortEndsEveryStep();
    void handshakeNeedsConnection();
    void tlsClient_data();
    void tlsClient();
    void tlsHandshakeTimesOut();
    void tlsServerRole();
    void tlsServerRoleErrors_data();
    void tlsServerRoleErrors();
    void asyncInterface();
};

void TestTcpSocket::roundTrip()
{
    LoopbackPeer peer(LoopbackPeer::echoScript());
    TTCPSocket socket;
    QVERIFY(socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port()));
    QVERIFY(socket.connected());
    QCOMPARE(socket.peerIp(), QStringLiteral("127.0.0.1"));

    QVERIFY(socket.writeInt32(70910, false));
    QVERIFY(socket.writeInt32(8, true));
    QVERIFY(socket.writeInt64(Q_INT64_C(0x0102030405060708), true));
    QByteArray bytes;
    QVERIFY(socket.readData(16, bytes));
    QCOMPARE(bytes, hex("FE 14 01 00  00 00 00 08  01 02 03 04 05 06 07 08"));

    QVERIFY(socket.writeData(hex("00 00 01 02 00 00 01 02")));
    int value = 0;
    QVERIFY(socket.readInt32(value, true));
    QCOMPARE(value, 258);
    QVERIFY(socket.readInt32(value, false));
    QCOMPARE(value, 33619968);

    socket.close();
    QVERIFY(!socket.connected());
    socket.close();
    QVERIFY(!socket.connected());
    QVERIFY(!socket.writeData("x"));
}

void TestTcpSocket::largeRead()
{
    // More than one read piece, in one call.
    const QByteArray data = pattern(3 * 1024 * 1024 + 17);
    LoopbackPeer peer(LoopbackPeer::sendThenStall(data));
    TTCPSocket socket;
    QVERIFY(socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port()));
    QByteArray bytes;
    QVERIFY(socket.readData(data.size(), bytes));
    QCOMPARE(bytes.size(), data.size());
    QVERIFY(bytes == data);

    QVERIFY(socket.write({1, 2, 3}));
    QVERIFY(!socket.checkForDataOnSource(0));
}

// Reads of every size in turn over one stream: small ones are served from
// what an earlier read received ahead, large ones straight from the
// connection; the bytes come out whole and in order, and bytes received
// ahead count as waiting even when the connection itself holds none.
void TestTcpSocket::smallAndLargeReadsKeepTheStream()
{
    const QByteArray data = pattern(600 * 1024 + 5);
    LoopbackPeer peer(LoopbackPeer::sendThenStall(data + hex("00 00 01 02 00 00 00 03")));
    TTCPSocket socket;
    QVERIFY(socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port()));
    const int sizes[] = {1, 4, 3, 20000, 7, 16383, 16384, 16385, 2, 100000, 9, 1, 65536};
    QByteArray got;
    for (int i = 0; got.size() < data.size(); ++i) {
        QByteArray piece;
        const int n = int(std::min<qsizetype>(sizes[i % std::size(sizes)], data.size() - got.size()));
        QVERIFY(socket.readData(n, piece));
        QCOMPARE(piece.size(), n);
        got.append(piece);
    }
    QVERIFY(got == data);

    int value = 0;
    QVERIFY(socket.readInt32(value, true));
    QCOMPARE(value, 258);
    QTRY_VERIFY(socket.checkForDataOnSource(0));
    QVERIFY(socket.readInt32(value, true));
    QCOMPARE(value, 3);
    QVERIFY(!socket.checkForDataOnSource(0));
    QVERIFY(socket.connected());
}

void TestTcpSocket::plainBytesBeforeHandshake_data()
{
    QTest::addColumn<bool>("server");
    QTest::newRow("server role: the client's hello follows its plain bytes at once") << true;
    QTest::newRow("client role: plain bytes nobody reads") << false;
}

// A server-role socket reads no further than asked before its handshake: the
// peer's hello, sent right behind its last plain bytes, reaches the handshake.
// Plain bytes that no read asked for fail a handshake instead of vanishing.
void TestTcpSocket::plainBytesBeforeHandshake()
{
    QFETCH(bool, server);
    QTemporaryDir dir;
    QByteArray cert;
    QByteArray key;
    QVERIFY(xvmtest::makeSelfSignedCertificate(dir.path(), cert, key));

    std::atomic<bool> helloSent{false};
    std::atomic<bool> clientOk{false};
    std::unique_ptr<LoopbackPeer> peer;
    if (server) {
        peer = std::make_unique<LoopbackPeer>([&](LoopbackPeer& self, int fd) {
            if (!self.sendBytes(fd, "HELO"))
                return;
            SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
            SSL_CTX_set_msg_callback(ctx, [](int writing, int, int type, const void*, size_t, SSL*, void* arg) {
                if (writing && type == SSL3_RT_HANDSHAKE)
                    static_cast<std::atomic<bool>*>(arg)->store(true);
            });
            SSL_CTX_set_msg_callback_arg(ctx, &helloSent);
            SSL* ssl = SSL_new(ctx);
            SSL_set_fd(ssl, fd);
            bool ok = SSL_connect(ssl) == 1 && SSL_write(ssl, "ping", 4) == 4;
            char reply[4] = {};
            clientOk = ok && SSL_read(ssl, reply, 4) == 4 && QByteArray(reply, 4) == "pong";
            SSL_free(ssl);
            SSL_CTX_free(ctx);
        });
    } else {
        peer = std::make_unique<LoopbackPeer>(LoopbackPeer::sendThenStall("HELO!"));
    }
    TTCPSocket socket(0, 10000, 10000);
    QVERIFY(socket.connectToHost(QStringLiteral("127.0.0.1"), peer->port()));
    socket.fTlsRole = server ? 2 : 1;
    socket.setServerCertQt(cert);
    socket.setServerPrivateKeyQt(key);
    if (server)
        QTRY_VERIFY(helloSent.load());
    else
        QTRY_VERIFY(socket.checkForDataOnSource(0));
    QByteArray plain;
    QVERIFY(socket.readData(4, plain));
    QCOMPARE(plain, QByteArray("HELO"));

    StdErrCapture err;
    if (!server) {
        QTRY_VERIFY(socket.checkForDataOnSource(0));
        QVERIFY(!socket.doHandshake());
        QVERIFY(lastErrorOf(socket).startsWith("Client handshake failed: "));
        QCOMPARE(err.text(), QByteArray());
        QVERIFY(!socket.writeData("x"));
        QVERIFY(!socket.connected());
        return;
    }
    QVERIFY2(socket.doHandshake(), lastErrorOf(socket).constData());
    QByteArray ping;
    QVERIFY(socket.readData(4, ping));
    QCOMPARE(ping, QByteArray("ping"));
    QVERIFY(socket.writeData("pong"));
    QTRY_VERIFY(peer->finished());
    QVERIFY(clientOk.load());
}

void TestTcpSocket::partialReadTimesOut()
{
    LoopbackPeer peer(LoopbackPeer::sendThenStall(hex("00 00 01")));
    TTCPSocket socket(0, kShortMs, kShortMs);
    QVERIFY(socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port()));
    StdErrCapture err;
    int value = 99;
    QVERIFY(!socket.readInt32(value, true));
    QCOMPARE(value, 99);
    QCOMPARE(lastErrorOf(socket), QByteArray("Failed to read data from socket"));
    QCOMPARE(err.text(), QByteArray());
    QVERIFY(!socket.connected());
    // The socket counts as closed from now on.
    QByteArray out("keep");
    QVERIFY(!socket.readData(1, out));
    QCOMPARE(out, QByteArray("keep"));
}

void TestTcpSocket::closedPeer()
{
    LoopbackPeer peer(LoopbackPeer::sendThenClose(hex("AA BB")));
    TTCPSocket socket;
    QVERIFY(socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port()));
    std::vector<uint8_t> data{9};
    QVERIFY(!socket.read(data, 4));
    QVERIFY(data.empty());
    QVERIFY(!socket.connected());
}

void TestTcpSocket::emptyWriteAndZeroRead()
{
    LoopbackPeer peer(LoopbackPeer::echoScript());
    TTCPSocket socket;
    QVERIFY(socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port()));
    QVERIFY(!socket.writeData(QByteArray()));
    QVERIFY(socket.connected());
    StdErrCapture err;
    QByteArray out("keep");
    QVERIFY(!socket.readData(0, out));
    QVERIFY(!socket.readData(-1, out));
    QCOMPARE(out, QByteArray("keep"));
    QCOMPARE(lastErrorOf(socket), QByteArray("Failed to read data from socket"));
    QCOMPARE(err.text(), QByteArray());
    QVERIFY(socket.connected());
}

void TestTcpSocket::checkForData()
{
    LoopbackPeer peer(LoopbackPeer::echoScript());
    TTCPSocket socket;
    QVERIFY(!socket.checkForDataOnSource(0));
    QVERIFY(socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port()));
    QVERIFY(!socket.checkForDataOnSource(0));
    QVERIFY(!socket.checkForDataOnSource(50));
    QVERIFY(socket.writeData("abc"));
    QVERIFY(socket.checkForDataOnSource(10000));
    QByteArray out;
    QVERIFY(socket.readData(3, out));
    QCOMPARE(out, QByteArray("abc"));
}

void TestTcpSocket::peerCloseEndsDataCheck_data()
{
    QTest::addColumn<bool>("tls");
    QTest::newRow("plain") << false;
    QTest::newRow("TLS, closed without notice") << true;
}

// The peer sends four bytes and closes. Once they are read, the data check
// reports the connection closed instead of idle: the owner's loop ends at
// its next check, not at its next write or read time-out.
void TestTcpSocket::peerCloseEndsDataCheck()
{
    QFETCH(bool, tls);
    QTemporaryDir dir;
    QByteArray cert;
    QByteArray key;
    std::unique_ptr<LoopbackPeer> peer;
    if (tls) {
        QVERIFY(xvmtest::makeSelfSignedCertificate(dir.path(), cert, key));
        peer = std::make_unique<LoopbackPeer>([](LoopbackPeer&, int fd) {
            SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
            SSL* ssl = SSL_new(ctx);
            SSL_set_fd(ssl, fd);
            if (SSL_connect(ssl) == 1)
                SSL_write(ssl, "ping", 4);
            SSL_free(ssl);
            SSL_CTX_free(ctx);
        });
    } else {
        peer = std::make_unique<LoopbackPeer>(LoopbackPeer::sendThenClose("ping"));
    }
    TTCPSocket socket;
    QVERIFY(socket.connectToHost(QStringLiteral("127.0.0.1"), peer->port()));
    if (tls) {
        socket.fTlsRole = 2;
        socket.setServerCertQt(cert);
        socket.setServerPrivateKeyQt(key);
        QVERIFY(socket.doHandshake());
    }
    QVERIFY(socket.checkForDataOnSource(10000));
    QByteArray ping;
    QVERIFY(socket.readData(4, ping));
    QCOMPARE(ping, QByteArray("ping"));
    QTRY_VERIFY(peer->finished());
    QTRY_VERIFY((socket.checkForDataOnSource(10), !socket.connected()));
    QVERIFY(!socket.checkForDataOnSource(0));
}

void TestTcpSocket::connectFailures()
{
    {
        TTCPSocket socket;
        StdErrCapture err;
        QVERIFY(!socket.connectToHost(QStringLiteral("127.0.0.1"), closedPort()));
        QVERIFY(lastErrorOf(socket).startsWith("Error connecting: "));
        QCOMPARE(err.text(), QByteArray());
        QVERIFY(!socket.connected());
    }
    {
        // A port text that is not a number fails in the resolver, before any traffic.
        TTCPSocket socket;
        StdErrCapture err;
        QVERIFY(!socket.connectToHost(std::string("127.0.0.1"), std::string("no-such-service-xvm"), 0));
        QVERIFY(lastErrorOf(socket).startsWith("Error resolving address: "));
        QCOMPARE(err.text(), QByteArray());
    }
}

void TestTcpSocket::connectTimesOut()
{
    // A connect neither succeeds nor fails until its time-out.
    xvmpeer::FullListener full;
    QVERIFY(full.listen());
    TTCPSocket socket(kShortMs);
    StdErrCapture err;
    QVERIFY(!socket.connectToHost(QStringLiteral("127.0.0.1"), full.port(), 0));
    QVERIFY(lastErrorOf(socket).startsWith("Error connecting: "));
    QCOMPARE(err.text(), QByteArray());
    QVERIFY(!socket.connected());
}

void TestTcpSocket::closeEndsBlockedRead_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<bool>("destroy");
    QTest::newRow("plain, close") << false << false;
    QTest::newRow("plain, destroy") << false << true;
    QTest::newRow("TLS, close") << true << false;
    QTest::newRow("TLS, destroy") << true << true;
}

void TestTcpSocket::closeEndsBlockedRead()
{
    QFETCH(bool, tls);
    QFETCH(bool, destroy);
    std::unique_ptr<LoopbackPeer> peer;
    std::unique_ptr<TlsServerProcess> server;
    uint16_t port = 0;
    if (tls) {
        server = std::make_unique<TlsServerProcess>(QStringList());
        QVERIFY2(server->isRunning(), qPrintable(server->errorText()));
        port = server->port();
    } else {
        // Three of the four bytes the reader waits for.
        peer = std::make_unique<LoopbackPeer>(LoopbackPeer::sendThenStall(hex("00 00 01")));
        port = peer->port();
    }
    auto* socket = new TTCPSocket(0, kNeverMs, kNeverMs);
    QVERIFY(socket->connectToHost(QStringLiteral("127.0.0.1"), port));
    if (tls)
        QVERIFY(socket->doHandshake());

    BlockedCall reader([socket] {
        int value = 0;
        return socket->readInt32(value, true);
    });
    QTRY_VERIFY(reader.started());
    QVERIFY(!reader.done());
    if (destroy) {
        delete socket;
        socket = nullptr;
    } else {
        socket->close();
    }
    QTRY_VERIFY_WITH_TIMEOUT(reader.done(), 10000);
    reader.join();
    QVERIFY(!reader.result());
    if (socket) {
        QVERIFY(!socket->connected());
        delete socket;
    }
}

void TestTcpSocket::abortEndsEveryStep_data()
{
    QTest::addColumn<int>("step"); // 0 connect, 1 TLS handshake, 2 read
    QTest::addColumn<bool>("group"); // stopped through its group instead of abort()
    QTest::newRow("connect, abort") << 0 << false;
    QTest::newRow("connect, group stopped") << 0 << true;
    QTest::newRow("TLS handshake, abort") << 1 << false;
    QTest::newRow("TLS handshake, group stopped") << 1 << true;
    QTest::newRow("read, abort") << 2 << false;
}

// A peer that never answers, every time-out far away: the stop from another
// thread ends the step at once, and every later step fails at once.
void TestTcpSocket::abortEndsEveryStep()
{
    QFETCH(int, step);
    QFETCH(bool, group);
    xvmpeer::FullListener full;
    QVERIFY(full.listen());
    // A peer that accepts and then says nothing (the read waits for a fourth byte).
    LoopbackPeer peer(LoopbackPeer::sendThenStall(step == 2 ? hex("00 00 01") : QByteArray()));
    TTCPSocket socket(kNeverMs, kNeverMs, kNeverMs);
    const auto stopper = std::make_shared<network::TSocketStopper>();
    socket.joinStopper(stopper);
    if (step != 0)
        QVERIFY(socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port()));

    StdErrCapture err;
    // Started before the step, so that a step that ran out of its time-out
    // shows at least kNeverMs: only the stop can end it sooner.
    QElapsedTimer clock;
    clock.start();
    BlockedCall worker([&] {
        int value = 0;
        if (step == 0)
            return socket.connectToHost(QStringLiteral("127.0.0.1"), full.port(), kNeverMs);
        if (step == 1)
            return socket.doHandshake();
        return socket.readInt32(value, true);
    });
    QTRY_VERIFY(worker.started());
    if (group)
        stopper->stop();
    else
        socket.abort();
    QTRY_VERIFY_WITH_TIMEOUT(worker.done(), kNeverMs);
    QVERIFY2(clock.elapsed() < kNeverMs, qPrintable(QString::number(clock.elapsed())));
    worker.join();
    QVERIFY(!worker.result());
    QVERIFY(socket.aborted());
    QVERIFY(!socket.connected());

    // Stopped for good: a new connect fails without trying (the full
    // listener never accepts, so a connect that tried would wait out its
    // time-out), so does a socket that joins the stopped group.
    clock.restart();
    QVERIFY(!socket.connectToHost(QStringLiteral("127.0.0.1"), full.port(), kNeverMs));
    if (group) {
        TTCPSocket later(kNeverMs, kNeverMs, kNeverMs);
        later.joinStopper(stopper);
        QVERIFY(later.aborted());
        QVERIFY(!later.connectToHost(QStringLiteral("127.0.0.1"), full.port(), kNeverMs));
    }
    QVERIFY2(clock.elapsed() < kNeverMs, qPrintable(QString::number(clock.elapsed())));
}

void TestTcpSocket::handshakeNeedsConnection()
{
    TTCPSocket socket;
    StdErrCapture err;
    QVERIFY(!socket.doHandshake());
    QCOMPARE(lastErrorOf(socket), QByteArray("Cannot perform handshake, not connected"));
    QCOMPARE(err.text(), QByteArray());
}

void TestTcpSocket::tlsClient_data()
{
    QTest::addColumn<QStringList>("serverArgs");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("TLS 1.2") << QStringList{QStringLiteral("-tls1_2")} << true;
    QTest::newRow("TLS 1.3") << QStringList{QStringLiteral("-tls1_3")} << true;
    QTest::newRow("TLS 1.1 refused") << QStringList{QStringLiteral("-tls1_1"), QStringLiteral("-cipher"),
                                                    QStringLiteral("DEFAULT@SECLEVEL=0")}
                                     << false;
}

void TestTcpSocket::tlsClient()
{
    QFETCH(QStringList, serverArgs);
    QFETCH(bool, accepted);
    TlsServerProcess server(serverArgs);
    QVERIFY2(server.isRunning(), qPrintable(server.errorText()));
    TTCPSocket socket(0, 10000, 10000);
    socket.fTlsRole = 1;
    QVERIFY(socket.connectToHost(QStringLiteral("127.0.0.1"), server.port()));
    StdErrCapture err;
    QCOMPARE(socket.doHandshake(), accepted);
    if (!accepted) {
        QVERIFY(lastErrorOf(socket).startsWith("Client handshake failed: "));
        QCOMPARE(err.text(), QByteArray());
        return;
    }
    // The self-signed leaf is kept as it was sent, for pinning by the owner.
    QCOMPARE(socket.peerCertPemQt(), server.certificatePem());
    // Records that carry no application bytes (a TLS 1.3 server sends
    // session tickets right after the handshake) are no data: the check says
    // so instead of sending the caller into a read that waits out its
    // time-out.
    QVERIFY(!socket.checkForDataOnSource(300));
    QVERIFY(!socket.checkForDataOnSource(0));
    QVERIFY(socket.connected());
    QVERIFY(socket.writeData("hello\n"));
    QVERIFY(socket.checkForDataOnSource(10000));
    QByteArray reply;
    QVERIFY(socket.readData(1, reply));
    QCOMPARE(reply, QByteArray("o"));
    QVERIFY(socket.checkForDataOnSource(0));
    QVERIFY(socket.readData(5, reply));
    QCOMPARE(reply, QByteArray("lleh\n"));
    QVERIFY(!socket.checkForDataOnSource(50));
    QVERIFY(socket.connected());
}

void TestTcpSocket::tlsHandshakeTimesOut()
{
    // A peer that accepts and never answers the client hello.
    LoopbackPeer peer(LoopbackPeer::sendThenStall(QByteArray()));
    TTCPSocket socket(0, kShortMs, kShortMs);
    QVERIFY(socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port()));
    StdErrCapture err;
    QVERIFY(!socket.doHandshake());
    QVERIFY(lastErrorOf(socket).startsWith("Client handshake failed: "));
    QCOMPARE(err.text(), QByteArray());
    QVERIFY(!socket.writeData("x"));
}

void TestTcpSocket::tlsServerRole()
{
    QTemporaryDir dir;
    QByteArray cert;
    QByteArray key;
    QVERIFY(xvmtest::makeSelfSignedCertificate(dir.path(), cert, key));

    std::atomic<bool> clientOk{false};
    LoopbackPeer peer([&](LoopbackPeer&, int fd) { clientOk = runTlsClient(fd); });
    TTCPSocket socket;
    QVERIFY(socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port()));
    socket.fTlsRole = 2;
    socket.setServerCertQt(cert);
    socket.setServerPrivateKeyQt(key);
    QVERIFY(socket.doHandshake());
    QByteArray ping;
    QVERIFY(socket.readData(4, ping));
    QCOMPARE(ping, QByteArray("ping"));
    QVERIFY(socket.writeData("pong"));
    QTRY_VERIFY(peer.finished());
    QVERIFY(clientOk.load());
}

void TestTcpSocket::tlsServerRoleErrors_data()
{
    QTest::addColumn<int>("setup"); // 0 nothing set, 1 key of another certificate, 2 damaged certificate
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("nothing set") << 0 << QByteArray("Server certificate or key not set");
    QTest::newRow("wrong key") << 1 << QByteArray("Server key does not match the certificate");
    QTest::newRow("damaged certificate") << 2 << QByteArray("Error loading server certificate: ");
}

void TestTcpSocket::tlsServerRoleErrors()
{
    QFETCH(int, setup);
    QFETCH(QByteArray, message);
    QTemporaryDir dirA;
    QTemporaryDir dirB;
    QByteArray certA, keyA, certB, keyB;
    QVERIFY(xvmtest::makeSelfSignedCertificate(dirA.path(), certA, keyA));
    QVERIFY(xvmtest::makeSelfSignedCertificate(dirB.path(), certB, keyB));

    LoopbackPeer peer(LoopbackPeer::sendThenStall(QByteArray()));
    TTCPSocket socket;
    QVERIFY(socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port()));
    socket.fTlsRole = 2;
    if (setup == 1) {
        socket.setServerCertQt(certA);
        socket.setServerPrivateKeyQt(keyB);
    } else if (setup == 2) {
        socket.setServerCertQt(certA.left(certA.size() / 2));
        socket.setServerPrivateKeyQt(keyA);
    }
    StdErrCapture err;
    QVERIFY(!socket.doHandshake());
    QVERIFY2(lastErrorOf(socket).startsWith(message), lastErrorOf(socket).constData());
    QCOMPARE(err.text(), QByteArray());
}

void TestTcpSocket::asyncInterface()
{
    LoopbackPeer peer(LoopbackPeer::echoScript());
    TTCPSocket socket;
    QVERIFY(socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port()));
    // A blocking read first: what it received ahead comes before anything
    // the asynchronous reads get.
    QVERIFY(socket.writeData("ab12"));
    QTRY_VERIFY(socket.checkForDataOnSource(0));
    QByteArray first;
    QVERIFY(socket.readData(1, first));
    QCOMPARE(first, QByteArray("a"));

    std::atomic<bool> wrote{false};
    socket.asyncWriteAll({'h', 'i'}, [&](std::error_code ec, std::size_t n) { wrote = !ec && n == 2; });
    QTRY_VERIFY(wrote.load());

    std::mutex m;
    QByteArray got;
    std::function<void()> readMore;
    readMore = [&] {
        socket.asyncReadSome(16, [&](std::error_code ec, std::vector<uint8_t> bytes) {
            if (ec)
                return;
            std::lock_guard lock(m);
            got.append(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
            if (got.size() < 5)
                readMore();
        });
    };
    readMore();
    QTRY_VERIFY([&] { std::lock_guard lock(m); return got == "b12hi"; }());

    std::atomic<int> posted{0};
    socket.executor()->post([&] { posted = 1; });
    QTRY_COMPARE(posted.load(), 1);

    // Once the asynchronous interface is in use, the blocking calls stay out.
    QByteArray out;
    QVERIFY(!socket.writeData("x"));
    QVERIFY(socket.isOpen());
    socket.cancelAndClose();
    QVERIFY(!socket.isOpen());
}

QTEST_GUILESS_MAIN(TestTcpSocket)
#include "tst_tcpsocket.moc"
