// The stream transport's block coding and input framing on hand-made bytes,
// and the TLS batch transport's turn parser, without threads or sockets. The
// expected bytes come from the independent test peer's framing.

#include "core/encryption.h"
#include "network/msgtransport.h"
#include "network/openssltransport.h"
#include "network/transportlimits.h"

#include "memoryiohandler.h"
#include "peercrypto.h"
#include "streamframing.h"
#include "testdata.h"

#include <QTest>

using namespace xvmpeer;
using xvmtest::le32;
using xvmtest::le64;

// In the buffer and queue tests a message is a little-endian int32 code, a little-endian int64
// length and the payload, so it takes 12 bytes more than its payload. The sizes worked out below
// count on that.
class TestMsgCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after each test and each data row, even a failed one. The limits are
    // static, so a bound of 1000 set in one test would otherwise still hold in the next.
    void cleanup() { TTransportLimits::reset(); }

    // Message bytes arriving a few at a time come out whole and in order.
    void inputBufferFragmented()
    {
        const QList<PeerMessage> sent = {{1, "hello"}, {2, {}}, {-3, QByteArray(300, 'z')}, {4, "x"}};
        const QByteArray stream = encodeBatch(sent);
        // The stream is 17 + 12 + 312 + 13 = 354 bytes long. Steps of 1 and 5 cut inside headers,
        // 13 is one byte more than a header, so cuts drift through headers and payloads, and 1000
        // delivers everything in one append.
        for (int step : {1, 5, 13, 1000}) {
            TMsgInputBuffer buffer;
            QList<PeerMessage> got;
            for (qsizetype at = 0; at < stream.size(); at += step) {
                QVERIFY(buffer.append(stream.mid(at, step)));
                int code = 0;
                QByteArray payload;
                // One piece can complete several messages, so take() is repeated until it returns
                // false, which here means that the rest is still incomplete.
                while (buffer.take(code, payload))
                    got.append({code, payload});
            }
            QCOMPARE(got, sent);
            QCOMPARE(buffer.size(), 0);
        }
    }

    // Whole batches handed over as they are decoded: the buffer takes their
    // memory, and a message that is most of the buffer comes out without a
    // copy; what is read stays the same.
    void inputBufferTakesBatches()
    {
        const QList<PeerMessage> first = {{1, QByteArray(5000, 'a')}};
        const QList<PeerMessage> second = {{2, "small"}, {3, QByteArray(4000, 'c')}, {4, {}}};
        TMsgInputBuffer buffer;
        QList<PeerMessage> got;
        int code = 0;
        QByteArray payload;
        // The buffer is drained before the next batch comes, so each append in this loop meets an
        // empty buffer. The third round repeats the first batch to show that the buffer still
        // works after its memory has been handed on.
        for (const QList<PeerMessage>& sent : {first, second, first}) {
            QByteArray batch = encodeBatch(sent);
            QVERIFY(buffer.append(batch));
            // Append() empties the caller's array when it takes it over, so a caller must not
            // count on the batch afterwards.
            QVERIFY(batch.isEmpty());
            while (buffer.take(code, payload))
                got.append({code, payload});
        }
        QCOMPARE(got, first + second + first);
        QCOMPARE(buffer.size(), 0);

        // A batch that arrives while a message is still incomplete is added.
        const QByteArray whole = encodeBatch(second);
        // The first message is 12 + 5 = 17 bytes, so the 20 bytes of head hold it whole plus three
        // bytes of the next header. Nothing is taken between the two appends, so the tail has to
        // be joined to what is already there.
        QByteArray head = whole.left(20), tail = whole.mid(20);
        QVERIFY(buffer.append(head));
        QVERIFY(buffer.append(tail));
        got.clear();
        while (buffer.take(code, payload))
            got.append({code, payload});
        QCOMPARE(got, second);
    }

    void inputBufferBadLengths_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("negative") << QByteArray(le32(1) + le64(-1)) << false;
        // With a length of -12 the header and body add up to zero bytes, so a reader that stepped
        // on by that sum would stay on the same header.
        QTest::newRow("minus twelve") << QByteArray(le32(1) + le64(-12)) << false;
        QTest::newRow("above the bound") << QByteArray(le32(1) + le64(1001)) << false;
        // A length equal to the bound is allowed. The body is still missing 997 bytes, so append()
        // accepts the data but take() has no message to give.
        QTest::newRow("at the bound, incomplete") << QByteArray(le32(1) + le64(1000) + "abc") << true;
        // The fault is in the second header, yet append() reports it for the whole piece. The test
        // leaves open whether the good first message can still be taken.
        QTest::newRow("bad second header") << QByteArray(encodeMessage(1, "ok") + le32(2) + le64(-5)) << false;
    }

    void inputBufferBadLengths()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        TTransportLimits::setMaxMessageSize(1000);
        TMsgInputBuffer buffer;
        QCOMPARE(buffer.append(bytes), accepted);
        int code = 0;
        QByteArray payload;
        QVERIFY(!buffer.take(code, payload) || code == 1); // never a message cut from a bad length
        if (!accepted) {
            // A refusal is final for the buffer: once a length was bad the message borders are
            // lost, so even a well-formed message is turned away afterwards.
            QVERIFY(!buffer.append(encodeMessage(9, "later")));
            QVERIFY(!buffer.take(code, payload));
        }
    }

    void readBlock_data()
    {
        // A block is a big-endian int64 length followed by that many bytes, the opposite byte
        // order to the message headers inside it. A length of zero or less has no body and counts
        // as a keep-alive.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("bodySize");
        QTest::newRow("keep-alive") << int64BE(0) << int(TMsgBlockCodec::KeepAliveRead) << 0;
        QTest::newRow("negative is a keep-alive") << int64BE(-7) << int(TMsgBlockCodec::KeepAliveRead) << 0;
        QTest::newRow("block") << QByteArray(int64BE(3) + "abc") << int(TMsgBlockCodec::BlockRead) << 3;
        QTest::newRow("cut short") << QByteArray(int64BE(4) + "abc") << int(TMsgBlockCodec::ReadFailed) << 0;
        QTest::newRow("length cut short") << QByteArray(int64BE(4).left(5)) << int(TMsgBlockCodec::ReadFailed) << 0;
        // One byte more than 100 * 1024 * 1024 = 104857600. No body follows, so the result must be
        // decided from the length alone; trying to read the body would give ReadFailed instead.
        QTest::newRow("above the limit") << int64BE(104857601) << int(TMsgBlockCodec::BlockTooLarge) << 0;
    }

    void readBlock()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        QFETCH(int, bodySize);
        network::TMemoryIOHandler io(bytes);
        QByteArray body;
        QCOMPARE(int(TMsgBlockCodec::readBlock(io, body)), result);
        // The body is compared just for a block that was read; the test promises nothing about its
        // content after the other results.
        if (result == TMsgBlockCodec::BlockRead)
            QCOMPARE(body.size(), bodySize);
    }

    // Blocks made here open on the peer's side and the peer's open here.
    void blockCodingMatchesPeer_data()
    {
        QTest::addColumn<bool>("zstd");
        QTest::addColumn<bool>("encrypted");
        QTest::newRow("zlib") << false << false;
        QTest::newRow("zstd") << true << false;
        QTest::newRow("zlib, key") << false << true;
        QTest::newRow("zstd, key") << true << true;
    }

    void blockCodingMatchesPeer()
    {
        QFETCH(bool, zstd);
        QFETCH(bool, encrypted);
        const QByteArray key = encrypted ? randomBytes(32) : QByteArray();
        // The codec is given a handle and not the key itself, while the peer's functions take the
        // key bytes. Handle 0 means no encryption.
        const uint32_t handle = encrypted ? TMyEncryption::addOpenSSLKey(TMyEncryption::Bytes(key.begin(), key.end())) : 0;
        const Packing packing = zstd ? Packing::Zstd : Packing::Zlib;

        QByteArray batch;
        TMsgBlockCodec::appendMessage(batch, 26, "system information");
        TMsgBlockCodec::appendMessage(batch, 5, {});
        // Both sides must frame messages alike before packing is tested, or a mismatch further
        // down could come from either layer. The empty payload still gives a full 12-byte header.
        QCOMPARE(batch, encodeMessage(26, "system information") + encodeMessage(5, {}));

        QByteArray body;
        QCOMPARE(TMsgBlockCodec::encodeBlock(batch, handle, zstd, body), TMsgBlockCodec::CodingOk);
        QByteArray opened;
        QVERIFY(unpackBlockBody(body, packing, key, opened));
        QCOMPARE(opened, batch);
        if (!encrypted) {
            // Without a key the body is the compressed batch itself.
            QByteArray plain;
            QVERIFY(zstd ? zstdDecompress(body, plain) : zlibDecompress(body, plain));
        }

        QByteArray fromPeer = packBlockBody(batch, packing, key);
        // Decoding works in place: fromPeer goes in as the packed body and comes out as the plain
        // batch, which is why it is not const.
        QCOMPARE(TMsgBlockCodec::decodeBlock(fromPeer, handle, zstd), TMsgBlockCodec::CodingOk);
        QCOMPARE(fromPeer, batch);

        if (encrypted) {
            // Packed afresh, because the earlier body was overwritten by its decoding. With the
            // last byte gone the failure must be reported as CryptoFailed, before decompression
            // gets a say.
            QByteArray cut = packBlockBody(batch, packing, key);
            cut.chop(1);
            QCOMPARE(TMsgBlockCodec::decodeBlock(cut, handle, zstd), TMsgBlockCodec::CryptoFailed);
            // The handle must stay registered until the last decodeBlock() that uses it, so the
            // removal comes at the end.
            TMyEncryption::removeOpenSSLKey(handle);
        }
    }

    // A piece of a long message goes into a stored zlib stream (its header
    // names level 0); other batches are deflated at the default level, and
    // zstd takes both alike. The peer opens all of them.
    void bulkPiecesStoredOnZlib_data()
    {
        QTest::addColumn<bool>("zstd");
        QTest::addColumn<bool>("bulk");
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("zlib") << false << false << QByteArray("\x78\x9c");
        QTest::newRow("zlib, piece of a long message") << false << true << QByteArray("\x78\x01");
        QTest::newRow("zstd, piece of a long message") << true << true << QByteArray("\x28\xb5");
    }

    void bulkPiecesStoredOnZlib()
    {
        QFETCH(bool, zstd);
        QFETCH(bool, bulk);
        QFETCH(QByteArray, head);
        // The batch is 12 + 12 * 10000 = 120012 bytes of repeated text. It shrinks greatly when
        // compressed, so the size check below can tell a stored stream from a compressed one.
        const QByteArray batch = encodeMessage(120, QByteArray("block bytes ").repeated(10000));
        // The old content shows that packBatch() replaces its output; if it appended, the body cut
        // out below would start at the wrong byte.
        QByteArray packed("stale");
        QCOMPARE(TMsgBlockCodec::packBatch(batch, zstd, packed, bulk), TMsgBlockCodec::CodingOk);
        // PackBatch() leaves LengthBytes of room for the block length in front of the body, unlike
        // encodeBlock(), whose result is the bare body.
        const QByteArray body = packed.sliced(TMsgBlockCodec::LengthBytes);
        QCOMPARE(body.left(2), head);
        // A stored stream adds its header, block marks and checksum to the unchanged data, so it
        // is larger than the batch. This must hold for the bulk zlib row and for neither of the
        // others.
        QCOMPARE(bulk && !zstd, body.size() > batch.size());
        QByteArray opened;
        QVERIFY(unpackBlockBody(body, zstd ? Packing::Zstd : Packing::Zlib, {}, opened));
        QCOMPARE(opened, batch);
    }

    // Queued messages go out in batches of whole messages within the limit;
    // a message above it makes a batch of its own, and the memory of a
    // returned batch takes later messages.
    void outputQueueBatches()
    {
        // The limit counts headers too: 112 + 112 = 224 just fits, while 22 more would make 246
        // and so opens a new batch. That one closes in turn, as 22 + 312 is above the limit.
        TMsgOutputQueue queue(224);
        queue.append(1, QByteArray(100, 'a')); // 112 bytes
        queue.append(2, QByteArray(100, 'b')); // 224: still the first batch
        queue.append(3, QByteArray(10, 'c'));  // 22
        queue.append(4, QByteArray(300, 'd')); // 312: a batch of its own
        queue.append(5, {});                   // 12
        QCOMPARE(queue.size(), 224 + 22 + 312 + 12);

        QByteArray batch;
        QList<QByteArray> batches;
        while (queue.take(batch))
            batches.append(batch);
        QCOMPARE(batches, (QList<QByteArray>{encodeMessage(1, QByteArray(100, 'a')) + encodeMessage(2, QByteArray(100, 'b')),
                                             encodeMessage(3, QByteArray(10, 'c')),
                                             encodeMessage(4, QByteArray(300, 'd')), encodeMessage(5, {})}));
        QVERIFY(queue.isEmpty());
        QCOMPARE(queue.size(), 0);
        // On an empty queue take() returns false and leaves the caller's array alone, so batch
        // still holds the last message.
        QVERIFY(!queue.take(batch));
        QCOMPARE(batch, encodeMessage(5, {}));

        queue.append(6, "again");
        QVERIFY(queue.take(batch));
        QCOMPARE(batch, encodeMessage(6, "again"));

        // The place of a prepared message keeps its order: the messages
        // around it are not batched across it.
        queue.append(7, "before");
        // The messages before and after take 18 and 17 bytes, well within 224 together, so it is
        // just the prepared entry that keeps them in separate batches. It comes out as an empty
        // batch with its ticket, while ordinary batches carry ticket 0.
        queue.appendPrepared(42);
        queue.append(8, "after");
        QList<std::pair<QByteArray, quint64>> entries;
        // The preset 99 shows that take() also writes the ticket for an ordinary batch and does
        // not leave the old value standing.
        quint64 ticket = 99;
        while (queue.take(batch, &ticket))
            entries.append({batch, ticket});
        QCOMPARE(entries, (QList<std::pair<QByteArray, quint64>>{
                              {encodeMessage(7, "before"), 0}, {QByteArray(), 42}, {encodeMessage(8, "after"), 0}}));
    }

    void tlsTurns_data()
    {
        // A turn starts with a little-endian int32 code. After 10 come messages, each an int64
        // length and its bytes without a code of its own, until a length of zero or less ends the
        // batch.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<QByteArray>>("messages");
        QTest::newRow("nothing") << le32(20) << int(TOpenSSLMsgTransportThread::TurnReadNothing) << QList<QByteArray>{};
        QTest::newRow("unknown code") << le32(77) << int(TOpenSSLMsgTransportThread::TurnReadNothing)
                                      << QList<QByteArray>{};
        QTest::newRow("close") << le32(30) << int(TOpenSSLMsgTransportThread::TurnReadClose) << QList<QByteArray>{};
        QTest::newRow("empty batch") << QByteArray(le32(10) + le64(0)) << int(TOpenSSLMsgTransportThread::TurnReadBatch)
                                     << QList<QByteArray>{};
        QTest::newRow("two messages") << QByteArray(le32(10) + le64(2) + "ab" + le64(1) + "c" + le64(0))
                                      << int(TOpenSSLMsgTransportThread::TurnReadBatch) << QList<QByteArray>{"ab", "c"};
        QTest::newRow("negative length ends the batch") << QByteArray(le32(10) + le64(2) + "ab" + le64(-4))
                                                        << int(TOpenSSLMsgTransportThread::TurnReadBatch)
                                                        << QList<QByteArray>{"ab"};
        QTest::newRow("message above the bound") << QByteArray(le32(10) + le64(1001))
                                                 << int(TOpenSSLMsgTransportThread::TurnTooLarge) << QList<QByteArray>{};
        // Each message is within the bound, but 600 + 600 = 1200 exceeds the batch bound of 1000.
        // The second is refused from its length, and the first has already been handed out.
        QTest::newRow("batch above the bound") << QByteArray(le32(10) + le64(600) + QByteArray(600, 'x') + le64(600))
                                               << int(TOpenSSLMsgTransportThread::TurnTooLarge)
                                               << QList<QByteArray>{QByteArray(600, 'x')};
        // Messages reach the callback as they are read, before the turn is known to be complete,
        // so a failed turn can still have delivered some.
        QTest::newRow("unterminated") << QByteArray(le32(10) + le64(2) + "ab")
                                      << int(TOpenSSLMsgTransportThread::TurnReadFailed) << QList<QByteArray>{"ab"};
        QTest::newRow("body cut short") << QByteArray(le32(10) + le64(5) + "ab")
                                        << int(TOpenSSLMsgTransportThread::TurnReadFailed) << QList<QByteArray>{};
    }

    void tlsTurns()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        QFETCH(QList<QByteArray>, messages);
        TTransportLimits::setMaxMessageSize(1000);
        TTransportLimits::setMaxBatchSize(1000);
        network::TMemoryIOHandler io(bytes);
        QList<QByteArray> got;
        QCOMPARE(int(TOpenSSLMsgTransportThread::readTurn(io, [&got](QByteArray& m) { got.append(m); })), result);
        QCOMPARE(got, messages);
    }

    void tlsTurnBytes()
    {
        // 0x14 is 20, the code for nothing to send. With no messages the turn is these four bytes
        // alone, not a batch with just a terminator.
        QCOMPARE(TOpenSSLMsgTransportThread::buildTurn({}), xvmtest::hex("14000000"));
        QCOMPARE(TOpenSSLMsgTransportThread::buildTurn({"ab", "c"}),
                 xvmtest::hex("0a000000 0200000000000000 6162 0100000000000000 63 0000000000000000"));
    }
};

QTEST_GUILESS_MAIN(TestMsgCodec)
#include "tst_msgcodec.moc"
