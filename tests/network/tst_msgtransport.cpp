// The stream message transport over loopback against the independent test
// peer in the Host's role.

#include "core/compression.h"
#include "core/encryption.h"
#include "network/msgtransport.h"
#include "network/tcpsocket.h"
#include "network/transportlimits.h"

#include "mockclock.h"
#include "peercrypto.h"
#include "streampeer.h"
#include "testdata.h"

#include <QDir>
#include <QTest>

#include <memory>

using namespace xvmpeer;

namespace {

uint32_t addKey(const QByteArray& key)
{
    return TMyEncryption::addOpenSSLKey(TMyEncryption::Bytes(key.begin(), key.end()));
}

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// The peer as Host, the viewer's socket to it and the transport on that
// socket; torn down in the reverse order.
struct Channel
{
    StreamPeer peer;
    network::TTCPSocket socket;
    std::unique_ptr<TMsgTransportThread> transport;
    QByteArray key;
    uint32_t handle = 0;
    bool zstd = false;

    explicit Channel(bool encrypted = false, bool useZstd = false, int writeTimeoutMs = 15000)
        : socket(10000, 15000, writeTimeoutMs), zstd(useZstd)
    {
        if (encrypted) {
            key = randomBytes(32);
            handle = addKey(key);
            peer.setSendKey(key);
            peer.setReceiveKeys({key});
        }
        peer.setPacking(zstd ? Packing::Zstd : Packing::Zlib);
    }
    ~Channel()
    {
        transport.reset();
        if (handle)
            TMyEncryption::removeOpenSSLKey(handle);
    }

    bool connect()
    {
        if (!peer.listen())
            return false;
        peer.start();
        return socket.connectToHost(QStringLiteral("127.0.0.1"), peer.port(), 5000);
    }
    bool startTransport(qint64 inputLimit = 0)
    {
        transport = std::make_unique<TMsgTransportThread>(socket, handle);
        transport->fUseZstd = zstd;
        if (inputLimit > 0)
            transport->setInputBufferLimit(inputLimit);
        transport->start();
        return transport->waitForInit();
    }
    bool open(qint64 inputLimit = 0) { return connect() && startTransport(inputLimit); }

    // Moves every complete received message to `into`; returns its size.
    qsizetype drain(QList<PeerMessage>& into)
    {
        int code = 0;
        QByteArray payload;
        while (transport->read(code, payload))
            into.append({code, payload});
        return into.size();
    }
    int error() const { return transport->fErrorCode; }
};

QList<PeerMessage> someMessages(int base, int count)
{
    QList<PeerMessage> out;
    for (int i = 0; i < count; ++i)
        out.append({base + i, i % 7 == 0 ? QByteArray() : randomBytes(i * 131)});
    return out;
}

} // namespace

class TestMsgTransport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        TTransportLimits::reset();
        TDecompressionLimit::setMaxOutputSize(qint64(512) * 1024 * 1024);
    }

    void bothWaysAtOnce_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<bool>("zstd");
        QTest::newRow("zlib") << false << false;
        QTest::newRow("zstd") << false << true;
        QTest::newRow("zlib, session key") << true << false;
        QTest::newRow("zstd, session key") << true << true;
    }

    // Both sides send at the same time; many messages share a block, empty
    // payloads travel, message boundaries do not follow block boundaries.
    void bothWaysAtOnce()
    {
        QFETCH(bool, encrypted);
        QFETCH(bool, zstd);
        Channel ch(encrypted, zstd);
        QVERIFY(ch.open());

        const QList<PeerMessage> fromHost = someMessages(100, 60);
        QList<PeerMessage> fromViewer = someMessages(200, 60);
        fromViewer.append({300, randomBytes(2 * 1024 * 1024)});
        ch.peer.sendBatch(fromHost.mid(0, 40));
        for (const PeerMessage& m : fromViewer)
            ch.transport->send(m.code, m.payload);
        ch.peer.sendBatch(fromHost.mid(40));

        QList<PeerMessage> got;
        QTRY_COMPARE(ch.drain(got), fromHost.size());
        QCOMPARE(got, fromHost);
        QTRY_COMPARE(ch.peer.receivedCount(), fromViewer.size());
        QCOMPARE(ch.peer.takeReceived(), fromViewer);
        QVERIFY2(ch.peer.protocolError().isEmpty(), qPrintable(ch.peer.protocolError()));
        QVERIFY(ch.transport->isRunning());
        QCOMPARE(ch.error(), 0);
    }

    // An owner that polls read() can wait for the next message instead of
    // sleeping: the wait ends when one comes, and when the transport ends.
    void waitForArrival()
    {
        Channel ch;
        QVERIFY(ch.open());
        quint64 seen = ch.transport->arrivals();
        QVERIFY(!ch.transport->waitForArrival(seen, 50));
        ch.peer.send(7, "first");
        QVERIFY(ch.transport->waitForArrival(seen, 10000));
        int code = 0;
        QByteArray payload;
        bool got = false;
        QTRY_VERIFY(got || (got = ch.transport->read(code, payload)));
        QCOMPARE(code, 7);
        // A message that came before the count was taken is there to read.
        ch.peer.send(8, "second");
        QTRY_VERIFY(ch.transport->arrivals() > seen + 1);
        seen = ch.transport->arrivals();
        QVERIFY(ch.transport->read(code, payload));
        QCOMPARE(code, 8);
        ch.peer.closeNow();
        QVERIFY(ch.transport->waitForArrival(seen, 10000));
        QTRY_VERIFY(ch.transport->isFinished());
    }

    // A stream of large messages is cut into many blocks that the writer's
    // steps work on side by side, several blocks encrypted at once; they
    // arrive whole and in order. Long messages (several blocks each) between
    // short ones give blocks that take very different times to encrypt.
    void bulkArrivesInOrder_data()
    {
        QTest::addColumn<bool>("zstd");
        QTest::addColumn<bool>("mixed");
        QTest::newRow("zlib, session key") << false << false;
        QTest::newRow("zstd, session key") << true << false;
        QTest::newRow("zstd, session key, long and short") << true << true;
    }

    void bulkArrivesInOrder()
    {
        QFETCH(bool, zstd);
        QFETCH(bool, mixed);
        Channel ch(true, zstd);
        QVERIFY(ch.open());
        QList<PeerMessage> sent;
        for (int i = 0; i < 120; ++i) {
            const int size = !mixed ? 20000 + (i * 7919) % 90000
                             : i % 3 == 0 ? 300000 + (i * 7919) % 400000
                                          : 10 + (i * 131) % 3000;
            sent.append({i, randomBytes(size)});
        }
        for (const PeerMessage& m : std::as_const(sent))
            ch.transport->send(m.code, m.payload);
        QTRY_COMPARE_WITH_TIMEOUT(ch.peer.receivedCount(), sent.size(), 30000);
        QCOMPARE(ch.peer.takeReceived(), sent);
        QVERIFY(ch.peer.protocolError().isEmpty());
        QCOMPARE(ch.error(), 0);
    }

    // A message prepared ahead goes out only once it is sent, at its place
    // among the others, whole; a dropped one never goes out; one sealed
    // under a key that has changed since goes out under the new one; only
    // so many may wait, and the transport ends with some waiting.
    void preparedMessages_data()
    {
        QTest::addColumn<bool>("zstd");
        QTest::newRow("zlib, session key") << false;
        QTest::newRow("zstd, session key") << true;
    }

    void preparedMessages()
    {
        QFETCH(bool, zstd);
        Channel ch(true, zstd);
        QVERIFY(ch.open());
        const PeerMessage longOne{10, randomBytes(600 * 1024)};
        const PeerMessage shortOne{11, "short"};
        const quint64 a = ch.transport->prepare(longOne.code, longOne.payload);
        const quint64 b = ch.transport->prepare(shortOne.code, shortOne.payload);
        const quint64 dropped = ch.transport->prepare(12, randomBytes(300 * 1024));
        QVERIFY(a != 0 && b != 0 && dropped != 0);
        QVERIFY(a != b && b != dropped);
        ch.transport->send(1, "first");
        QTRY_COMPARE(ch.peer.receivedCount(), 1);
        ch.transport->dropPrepared(dropped);
        ch.transport->sendPrepared(b);
        ch.transport->send(2, "between");
        ch.transport->sendPrepared(a);
        ch.transport->send(3, "last");
        QTRY_COMPARE(ch.peer.receivedCount(), 5);
        QCOMPARE(ch.peer.takeReceived(),
                 (QList<PeerMessage>{{1, "first"}, shortOne, {2, "between"}, longOne, {3, "last"}}));

        // Sealed under the first key (handed to the sealers before "probe"
        // went out), sent under the second.
        const PeerMessage underOld{20, randomBytes(400 * 1024)};
        const quint64 c = ch.transport->prepare(underOld.code, underOld.payload);
        QVERIFY(c != 0);
        ch.transport->send(4, "probe");
        QTRY_COMPARE(ch.peer.receivedCount(), 1);
        const QByteArray newKey = randomBytes(32);
        const uint32_t newHandle = addKey(newKey);
        ch.peer.setReceiveKeys({ch.key, newKey});
        ch.transport->fKeyHandle = newHandle;
        QTRY_VERIFY((ch.transport->send(5, "probe"), ch.peer.lastKeyIndex() == 1));
        ch.transport->sendPrepared(c);
        QList<PeerMessage> after;
        QTRY_VERIFY((after += ch.peer.takeReceived(), after.contains(underOld)));
        QCOMPARE(ch.peer.lastKeyIndex(), 1);
        QVERIFY2(ch.peer.protocolError().isEmpty(), qPrintable(ch.peer.protocolError()));

        quint64 waiting[TMsgTransportThread::MaxPrepared];
        for (quint64& ticket : waiting) {
            ticket = ch.transport->prepare(30, randomBytes(200 * 1024));
            QVERIFY(ticket != 0);
        }
        QCOMPARE(ch.transport->prepare(31, "one too many"), quint64(0));
        ch.transport->dropPrepared(waiting[0]);
        QVERIFY(ch.transport->prepare(31, "room again") != 0);
        QCOMPARE(ch.error(), 0);
        ch.transport.reset();
        TMyEncryption::removeOpenSSLKey(newHandle);
    }

    // A new session key takes effect in both directions while running.
    void keyChangeWhileRunning()
    {
        Channel ch(true);
        QVERIFY(ch.open());
        ch.transport->send(1, "under the first key");
        QTRY_COMPARE(ch.peer.receivedCount(), 1);
        QCOMPARE(ch.peer.lastKeyIndex(), 0);

        const QByteArray newKey = randomBytes(32);
        const uint32_t newHandle = addKey(newKey);
        ch.peer.setReceiveKeys({ch.key, newKey});
        ch.transport->fKeyHandle = newHandle;
        QTRY_VERIFY((ch.transport->send(2, "probe"), ch.peer.lastKeyIndex() == 1));

        ch.peer.setSendKey(newKey);
        ch.peer.send(3, "answer under the new key");
        QList<PeerMessage> got;
        QTRY_COMPARE(ch.drain(got), 1);
        QCOMPARE(got.first(), (PeerMessage{3, "answer under the new key"}));
        QCOMPARE(ch.error(), 0);
        QVERIFY(ch.peer.protocolError().isEmpty());
        ch.transport.reset();
        TMyEncryption::removeOpenSSLKey(newHandle);
    }

    void hostileBlocks_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<QByteArray>("body"); // without its length
        QTest::addColumn<QByteArray>("raw");  // sent as it is when body is empty
        QTest::addColumn<qint64>("decompressCap");
        QTest::addColumn<int>("error");

        const QByteArray key(32, 'q');
        QByteArray notWhole = aesBlobEncrypt(key, zlibCompress(encodeMessage(1, "x")));
        notWhole.append("12345");
        QTest::newRow("ciphertext not whole blocks") << true << notWhole << QByteArray() << qint64(0)
                                                      << int(TMsgTransportThread::ErrorCrypto);
        QTest::newRow("blob without ciphertext") << true << aesBlobEncrypt(key, {}) << QByteArray() << qint64(0)
                                                  << int(TMsgTransportThread::ErrorCrypto);
        QTest::newRow("block above the limit") << false << QByteArray() << int64BE(104857601) << qint64(0)
                                               << int(TMsgTransportThread::ErrorBlockTooLarge);
        QTest::newRow("negative message length")
            << false << zlibCompress(xvmtest::hex("01000000 ffffffffffffffff")) << QByteArray() << qint64(0)
            << int(TMsgTransportThread::ErrorBadMessage);
        QTest::newRow("message length above the bound")
            << false << zlibCompress(xvmtest::hex("01000000 0100400600000000")) << QByteArray() << qint64(0)
            << int(TMsgTransportThread::ErrorBadMessage);
        QTest::newRow("past the decompression cap")
            << false << zlibCompress(encodeMessage(1, QByteArray(2 * 1024 * 1024, '\0'))) << QByteArray()
            << qint64(1024 * 1024) << int(TMsgTransportThread::ErrorNone);
        QTest::newRow("not a zlib stream") << false << QByteArray("certainly not zlib") << QByteArray() << qint64(0)
                                           << int(TMsgTransportThread::ErrorNone);
        QTest::newRow("zstd block on a zlib channel") << false << zstdCompress(encodeMessage(1, "x")) << QByteArray()
                                                       << qint64(0) << int(TMsgTransportThread::ErrorNone);
    }

    // Bad blocks end the transport with their error code, never with a
    // message cut from a bad length.
    void hostileBlocks()
    {
        QFETCH(bool, encrypted);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, raw);
        QFETCH(qint64, decompressCap);
        QFETCH(int, error);
        if (decompressCap > 0)
            TDecompressionLimit::setMaxOutputSize(decompressCap);
        Channel ch(false);
        if (encrypted) {
            ch.key = QByteArray(32, 'q');
            ch.handle = addKey(ch.key);
        }
        QVERIFY(ch.open());
        ch.peer.sendRaw(body.isEmpty() ? raw : frameBlock(body));
        QTRY_VERIFY(ch.transport->isFinished());
        QCOMPARE(ch.error(), error);
        int code = 0;
        QByteArray payload;
        QVERIFY(!ch.transport->read(code, payload));
    }

    void blockLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("exactly the limit") << qint64(104857600);
        QTest::newRow("one above") << qint64(104857601);
    }

    // A block of exactly 104857600 bytes is taken, one byte more is not.
    void blockLimit()
    {
        QFETCH(qint64, size);
        Channel ch;
        QVERIFY(ch.open());
        if (size > TTransportLimits::maxBlockSize()) {
            // Refused on its length alone: nothing after it is read.
            ch.peer.sendRaw(int64BE(size));
            QTRY_VERIFY(ch.transport->isFinished());
            QCOMPARE(ch.error(), int(TMsgTransportThread::ErrorBlockTooLarge));
            return;
        }
        QByteArray body;
        qint64 payload = size - 12 - 64 * 1024;
        for (int i = 0; i < 32 && body.size() != size; ++i) {
            body = zlibCompress(encodeMessage(7, QByteArray(qsizetype(payload), 'L')), 0); // stored blocks
            payload += size - body.size() + (i > 16 ? 1 : 0);
        }
        QCOMPARE(body.size(), size);
        ch.peer.sendRaw(frameBlock(body));
        body.clear();
        QList<PeerMessage> got;
        QTRY_COMPARE_WITH_TIMEOUT(ch.drain(got), 1, 60000);
        QCOMPARE(got.first().code, 7);
        QVERIFY(ch.transport->isRunning());
    }

    // A length below 1 is a keep-alive; the stream goes on after it.
    void negativeBlockLengthIsKeepAlive()
    {
        Channel ch;
        QVERIFY(ch.open());
        ch.peer.sendRaw(int64BE(-5));
        ch.peer.send(8, "after");
        QList<PeerMessage> got;
        QTRY_COMPARE(ch.drain(got), 1);
        QCOMPARE(got.first(), (PeerMessage{8, "after"}));
        QVERIFY(ch.transport->isRunning());
    }

    // A key that cannot encrypt ends the writer with error 10.
    void encryptionFailure()
    {
        Channel ch;
        QVERIFY(ch.open());
        const uint32_t gone = addKey(QByteArray(32, 'g'));
        TMyEncryption::removeOpenSSLKey(gone);
        ch.transport->fKeyHandle = gone;
        QTRY_VERIFY((ch.transport->send(1, "x"), ch.transport->isFinished()));
        QCOMPARE(ch.error(), int(TMsgTransportThread::ErrorCrypto));
    }

    // A block that a sealer fails to encrypt ends the writer with error 10
    // also when the writer is busy with a prepared message then: handing its
    // pieces to the sealers, or waiting for them, when the failure stops the
    // sealers. Where the writer is at that moment is the scheduler's choice;
    // a few channels see more than one of those places.
    void sealerFailsWhilePreparedWaits()
    {
        const QByteArray failing = randomBytes(180 * 1024); // too long for the writer to seal it itself
        const QByteArray prepared = randomBytes(4 * 1024 * 1024);
        for (int round = 0; round < 5; ++round) {
            Channel ch(true);
            QVERIFY(ch.open());
            TMyEncryption::removeOpenSSLKey(std::exchange(ch.handle, 0));
            ch.transport->send(1, failing);
            // Made ready while the writer compresses the block before it.
            const quint64 ticket = ch.transport->prepare(2, prepared);
            if (ticket != 0)
                ch.transport->sendPrepared(ticket);
            QTRY_VERIFY(ch.transport->isFinished());
            QCOMPARE(ch.error(), int(TMsgTransportThread::ErrorCrypto));
        }
    }

    // 30 s without a block or keep-alive ends the transport with error 30;
    // time the computer spends asleep does not count.
    void silence()
    {
        xvmtest::MockClock clock;
        Channel ch;
        ch.peer.setKeepAliveInterval(0);
        QVERIFY(ch.open());
        const int before = ch.peer.keepAlivesReceived();
        clock.sleep(60000);
        // The idle writer's keep-alive comes after ten rounds; the reader has
        // gone round many times meanwhile and must still run.
        QTRY_VERIFY_WITH_TIMEOUT(ch.peer.keepAlivesReceived() > before, 10000);
        QVERIFY(ch.transport->isRunning());
        clock.advance(TMsgTransportThread::SilenceTimeoutMs + 1);
        QTRY_VERIFY(ch.transport->isFinished());
        QCOMPARE(ch.error(), int(TMsgTransportThread::ErrorSilence));
    }

    // The peer closes in the middle of a block: the transport ends without
    // an error code, and messages still buffered are no longer readable.
    void peerClosesMidBlock()
    {
        Channel ch;
        QVERIFY(ch.open());
        ch.peer.send(1, "complete");
        QTRY_VERIFY(ch.transport->bufferedBytes() > 0);
        const QByteArray next = frameBlock(packBlockBody(encodeMessage(2, QByteArray(5000, 'c')), Packing::Zlib, {}));
        ch.peer.sendRaw(next.left(next.size() / 2));
        ch.peer.closeAfterQueued();
        QTRY_VERIFY(ch.transport->isFinished());
        QCOMPARE(ch.error(), 0);
        int code = 0;
        QByteArray payload;
        QVERIFY(!ch.transport->read(code, payload));
    }

    // The peer stops sending but goes on reading: the reader sees the end at
    // its next data check and the transport ends without an error code. The
    // writer's keep-alives would still go through, and the mock clock holds
    // the silence time-out back, so nothing else could end it.
    void peerStopsSending()
    {
        xvmtest::MockClock clock;
        Channel ch;
        QVERIFY(ch.open());
        ch.peer.send(1, "last words");
        ch.peer.finishSending();
        QTRY_VERIFY(ch.transport->isFinished());
        QCOMPARE(ch.error(), 0);
        QVERIFY(!ch.socket.connected());
    }

    // With the input buffer at its limit the reader stops taking blocks, so
    // the peer is held back; the buffer never grows by more than one block,
    // and everything arrives once the owner reads.
    void throttleHoldsTheBuffer()
    {
        const qint64 limit = 262144;
        const qint64 oneBlock = 64 * 1024 + 12;
        Channel ch;
        QVERIFY(ch.open(limit));
        QList<PeerMessage> sent;
        for (int i = 0; i < 512; ++i) {
            sent.append({i, randomBytes(64 * 1024)});
            ch.peer.send(i, sent.last().payload);
        }
        QTRY_VERIFY(ch.transport->bufferedBytes() >= limit);
        QVERIFY(ch.peer.pendingBytes() > 0);
        for (int i = 0; i < sent.size(); ++i) {
            QVERIFY(ch.transport->bufferedBytes() <= limit + oneBlock);
            int code = -1;
            QByteArray payload;
            QVERIFY(QTest::qWaitFor([&] { return ch.transport->read(code, payload); }, 5000));
            QCOMPARE(code, sent[i].code);
            QCOMPARE(payload, sent[i].payload);
        }
        QCOMPARE(ch.error(), 0);
        QVERIFY(ch.transport->isRunning());
    }

    void shutdownWhilePeerStalled_data()
    {
        QTest::addColumn<bool>("writerBlocked");
        QTest::newRow("idle") << false;
        QTest::newRow("writer blocked in a write") << true;
    }

    // Destroying the transport while the peer neither reads nor writes
    // returns within the socket's time-outs and leaves no thread behind.
    void shutdownWhilePeerStalled()
    {
        QFETCH(bool, writerBlocked);
        Channel ch(false, false, 2000);
        ch.peer.setReading(false);
        ch.peer.setKeepAliveInterval(0);
        QVERIFY(ch.connect());
        QTRY_VERIFY(ch.peer.isConnected());
        const int baseline = threadCount();
        QVERIFY(ch.startTransport());
        QCOMPARE_GT(threadCount(), baseline);
        if (writerBlocked) {
            const QByteArray chunk = randomBytes(1024 * 1024);
            for (int i = 0; i < 64; ++i)
                ch.transport->send(i, chunk);
        }
        ch.transport.reset();
        // Threads of the process that were already ending (a pool's idle
        // worker, say) may go meanwhile: none of the transport's may stay.
        QTRY_VERIFY(threadCount() <= baseline);
    }
};

QTEST_GUILESS_MAIN(TestMsgTransport)
#include "tst_msgtransport.moc"
