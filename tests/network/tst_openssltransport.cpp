// The TLS batch transport over loopback against the independent test peer,
// which plays the reads-first TLS server as a Host does.

#include "network/openssltransport.h"
#include "network/tcpsocket.h"
#include "network/transportlimits.h"

#include "peercrypto.h"
#include "testdata.h"
#include "tlsbatchpeer.h"

#include <QDir>
#include <QTest>

#include <memory>

using namespace xvmpeer;
using xvmtest::le32;
using xvmtest::le64;

namespace {

// Counts the entries of /proc/self/task, where Linux keeps one directory per thread of the
// process. The peer's and the library's threads are in the number too, so it means something only
// against a baseline taken earlier in the same test.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Holds both ends of one connection. The calls go in a fixed order: connect() brings up the peer
// and the TCP link, startTransport() builds the transport on that socket and starts its thread,
// and waitInit() waits for the handshake to end. open() does all three with the viewer's side as
// the writes-first end. The destructor drops the transport first, while the socket it was given
// and the peer still exist.
struct TlsChannel
{
    TlsBatchPeer peer;
    network::TTCPSocket socket;
    std::unique_ptr<TOpenSSLMsgTransportThread> transport;

    explicit TlsChannel(int readTimeoutMs = 15000) : socket(10000, readTimeoutMs, 15000) {}
    ~TlsChannel() { transport.reset(); }

    // The role is the peer's, so it must be the opposite of what startTransport() is told:
    // ReadsFirstServer goes with readsFirst false, WritesFirstClient with true. The peer listens
    // before its port is asked for.
    bool connect(TlsBatchPeer::Role role = TlsBatchPeer::Role::ReadsFirstServer)
    {
        if (!peer.listen())
            return false;
        peer.start(role);
        return socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port(), 5000);
    }
    void startTransport(bool readsFirst = false, const QByteArray& cert = {}, const QByteArray& key = {})
    {
        // Set before the thread is started, so the thread cannot run with an earlier role: 2 for
        // the reads-first side, 1 for the other.
        socket.fTlsRole = readsFirst ? 2 : 1;
        transport = std::make_unique<TOpenSSLMsgTransportThread>(socket, readsFirst, cert, key);
        transport->start();
    }
    // Waits as the owners do: until initialised or ended.
    bool waitInit()
    {
        (void)QTest::qWaitFor([this] { return transport->fInitialized || transport->isFinished(); }, 20000);
        // The wait also ends when the thread has given up, so its own result says nothing about
        // success; only this flag tells a finished handshake from a failed one.
        return transport->fInitialized;
    }
    bool open()
    {
        if (!connect())
            return false;
        startTransport();
        return waitInit();
    }
    // Appends to the list and returns its whole size, not the number read by this call. That lets
    // QTRY_COMPARE call it repeatedly: if two messages arrive in separate polls, it returns 1 and
    // then 2.
    qsizetype drain(QList<QByteArray>& into)
    {
        QByteArray m;
        while (transport->readMsg(m))
            into.append(m);
        return into.size();
    }
    int error() const { return transport->fErrorCode; }
};

} // namespace

class TestOpenSSLTransport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each data row as well. The limits are static, so a batch bound lowered by one
    // test would otherwise still hold in the next.
    void cleanup() { TTransportLimits::reset(); }

    void exchange()
    {
        TlsChannel ch;
        QVERIFY(ch.open());
        // The certificate the owner pins is the one the peer presented.
        QCOMPARE(ch.transport->realCertificate(), ch.peer.certificate().certPem);
        QCOMPARE(ch.peer.receivedProtocolNumber(), 70910);
        // Nothing queued: the first turn after the protocol number is 20.
        QTRY_VERIFY(!ch.peer.turnCodes().isEmpty());
        QCOMPARE(ch.peer.turnCodes().first(), 20);

        // Starts out non-empty to show that a readMsg() which finds nothing also clears its
        // output.
        QByteArray out("stale");
        QVERIFY(!ch.transport->readMsg(out));
        QVERIFY(out.isEmpty());

        const QList<QByteArray> fromViewer = {"<zarn_message/>", randomBytes(1024 * 1024), "x"};
        // An empty message must not reach the peer: the count and the list compared below hold
        // just the three messages of fromViewer.
        ch.transport->sendMsg({});
        for (const QByteArray& m : fromViewer)
            ch.transport->sendMsg(m);
        const QList<QByteArray> fromHost = {"first", randomBytes(300000)};
        for (const QByteArray& m : fromHost)
            ch.peer.sendMsg(m);

        QTRY_COMPARE(ch.peer.receivedCount(), fromViewer.size());
        QCOMPARE(ch.peer.takeReceived(), fromViewer);
        QList<QByteArray> got;
        QTRY_COMPARE(ch.drain(got), fromHost.size());
        QCOMPARE(got, fromHost);
        QVERIFY(ch.transport->isRunning());
        QCOMPARE(ch.error(), 0);
        QVERIFY(ch.peer.error().isEmpty());
    }

    // Each turn is raw bytes: a 32-bit code, then for code 10 a series of 64-bit lengths, each
    // followed by that many bytes, up to a length of 0. The messages column lists what must still
    // be readable, even when the transport ends with an error.
    void peerTurns_data()
    {
        QTest::addColumn<QByteArray>("turn");
        QTest::addColumn<bool>("thenClose");
        QTest::addColumn<QList<QByteArray>>("messages");
        QTest::addColumn<bool>("keepsRunning");
        QTest::addColumn<int>("error");

        QTest::newRow("empty batch") << QByteArray(le32(10) + le64(0)) << false << QList<QByteArray>{} << true << 0;
        QTest::newRow("negative length ends the batch")
            << QByteArray(le32(10) + le64(2) + "ok" + le64(-1)) << false << QList<QByteArray>{"ok"} << true << 0;
        QTest::newRow("unknown turn code") << le32(77) << false << QList<QByteArray>{} << true << 0;
        QTest::newRow("message above the bound") << QByteArray(le32(10) + le64(104857601)) << false
                                                 << QList<QByteArray>{} << false << 10;
        // Against the bound of 1000000 that peerTurns() sets, the first 600000 bytes fit and the
        // second message would make 1200000. The first is still delivered; the second ends the
        // transport.
        QTest::newRow("batch above the bound")
            << QByteArray(le32(10) + le64(600000) + QByteArray(600000, 'a') + le64(600000) + QByteArray(600000, 'b') +
                          le64(0))
            << false << QList<QByteArray>{QByteArray(600000, 'a')} << false << 10;
        // The length promises 100 bytes but 10 follow before the close; the partial message must
        // not be handed out.
        QTest::newRow("closed mid-message") << QByteArray(le32(10) + le64(100) + QByteArray(10, 'z')) << true
                                            << QList<QByteArray>{} << false << 10;
        QTest::newRow("close request") << le32(30) << false << QList<QByteArray>{} << false << 0;
    }

    void peerTurns()
    {
        QFETCH(QByteArray, turn);
        QFETCH(bool, thenClose);
        QFETCH(QList<QByteArray>, messages);
        QFETCH(bool, keepsRunning);
        QFETCH(int, error);
        TTransportLimits::setMaxBatchSize(1000000);
        TlsChannel ch;
        QVERIFY(ch.open());
        ch.peer.sendRawTurn(turn, thenClose);
        // Taken after the raw turn is queued, so the wait below needs a turn that is sent from
        // here on.
        const int sent = ch.peer.turnsSent();
        QTRY_VERIFY(ch.peer.turnsSent() > sent);
        if (keepsRunning) {
            // The round goes on: a message queued afterwards still arrives.
            ch.peer.sendMsg("after");
            // Receiving this message shows that the stream is still in step after the odd turn,
            // which a running thread alone would not prove.
            messages.append("after");
        } else {
            QTRY_VERIFY(ch.transport->isFinished());
        }
        QList<QByteArray> got;
        // In the ending rows the thread has already finished here, so this also checks that
        // messages completed before the end stay readable.
        QTRY_COMPARE(ch.drain(got), messages.size());
        QCOMPARE(got, messages);
        QCOMPARE(ch.error(), error);
        // The viewer's side writes first and the peer answers turn by turn. Equal counts therefore
        // mean that the last turn was the peer's; one more from the viewer would put turnCodes()
        // ahead by one.
        if (turn == le32(30)) {
            // No further turn after the peer's close request.
            QCOMPARE(ch.peer.turnCodes().size(), ch.peer.turnsSent());
        }
    }

    // A batch that never ends is cut off at the batch bound: memory stays
    // bounded and the transport ends with error 10.
    void unterminatedBatch()
    {
        const qint64 bound = 4 * 1024 * 1024;
        TTransportLimits::setMaxBatchSize(bound);
        TlsChannel ch;
        QVERIFY(ch.open());
        ch.peer.floodUnterminatedBatch(65536);
        QTRY_VERIFY_WITH_TIMEOUT(ch.transport->isFinished(), 30000);
        QCOMPARE(ch.error(), int(TOpenSSLMsgTransportThread::ErrorIO));
        QList<QByteArray> got;
        ch.drain(got);
        qint64 total = 0;
        for (const QByteArray& m : got)
            total += m.size();
        QVERIFY(total <= bound);
        // The message that would cross the bound is not delivered, so the total may fall short by
        // up to one 65536-byte piece: between 4128768 and 4194304 bytes here.
        QVERIFY(total >= bound - 65536);
    }

    void handshakeFailure_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("not TLS") << int(TlsBatchPeer::Handshake::Garbage);
        QTest::newRow("closed at once") << int(TlsBatchPeer::Handshake::CloseAtOnce);
    }

    void handshakeFailure()
    {
        QFETCH(int, mode);
        TlsChannel ch;
        // Must come before connect(), which starts the peer. The TCP connection itself still
        // succeeds; the failure shows only once the transport's thread tries the handshake.
        ch.peer.setHandshake(TlsBatchPeer::Handshake(mode));
        QVERIFY(ch.connect());
        ch.startTransport();
        QVERIFY(!ch.waitInit());
        QCOMPARE(ch.error(), int(TOpenSSLMsgTransportThread::ErrorHandshake));
        QVERIFY(ch.transport->realCertificate().isEmpty());
    }

    // The owner's close request goes out as turn 30; the thread ends without
    // an error once the peer has closed.
    void ownerCloseRequest()
    {
        TlsChannel ch;
        QVERIFY(ch.open());
        ch.transport->fCloseRequested = true;
        QTRY_VERIFY(ch.peer.closeRequestReceived());
        QTRY_VERIFY(ch.transport->isFinished());
        QCOMPARE(ch.error(), 0);
    }

    // The viewer's side can also be the reads-first TLS server.
    void readsFirstServer()
    {
        const PeerCertificate own = PeerCertificate::generate("viewer side");
        TlsChannel ch;
        // Only the TLS roles are swapped: the viewer's socket still dials the peer, but then acts
        // as TLS server and so needs a certificate and key of its own.
        QVERIFY(ch.connect(TlsBatchPeer::Role::WritesFirstClient));
        ch.startTransport(true, own.certPem, own.keyPem);
        QVERIFY(ch.waitInit());
        QCOMPARE(ch.peer.peerCertificatePem(), own.certPem);
        ch.peer.sendMsg("hello server");
        QList<QByteArray> got;
        QTRY_COMPARE(ch.drain(got), 1);
        QCOMPARE(got.first(), QByteArray("hello server"));
        ch.transport->sendMsg("hello client");
        QTRY_COMPARE(ch.peer.receivedCount(), 1);
    }

    // Destroying the transport while the peer does not answer returns within
    // the read time-out and leaves no thread behind.
    void shutdownWhilePeerStalled()
    {
        TlsChannel ch(2000);
        QVERIFY(ch.connect());
        // Taken after connect(), when the peer has been started, so that only the transport's
        // threads can raise the count above it.
        const int baseline = threadCount();
        ch.startTransport();
        QVERIFY(ch.waitInit());
        ch.peer.setPaused(true);
        // Counted after the pause. One more turn from the viewer then means that it has written
        // and is waiting for an answer that will not come, which is the state the destruction has
        // to cope with.
        const int turns = ch.peer.turnCodes().size();
        QTRY_VERIFY(ch.peer.turnCodes().size() > turns); // the viewer now waits for an answer
        ch.transport.reset();
        QTRY_COMPARE(threadCount(), baseline);
    }
};

QTEST_GUILESS_MAIN(TestOpenSSLTransport)
#include "tst_openssltransport.moc"
