// Known answers for the test peers' own framing and crypto, so that the
// peers are right on their own before the viewer is measured against them.

#include "peercrypto.h"
#include "peerio.h"
#include "streamframing.h"
#include "streampeer.h"
#include "syntheticdesktop.h"
#include "tlsbatchpeer.h"
#include "videofiles.h"
#include "vp8encoder.h"

#include "testdata.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>

using namespace xvmpeer;

// Qt Test runs each private slot as a test of its own, and a slot whose name ends in _data
// supplies the rows for the test it is named after. The early tests compare bytes with fixed
// vectors, the middle ones let two peers or streams talk over loopback, and the last ones check
// the synthetic picture and pass its encoded frames to an outside decoder. A failed check returns
// from the slot at once, so helper threads are joined before the checks that depend on them.
class TestPeerLib : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messageAndBlockLayout()
    {
        // Code and length are little-endian, 4 and 8 bytes, so an empty message still takes 12
        // bytes. A block's length is big-endian instead: 258 is 0x0102 and ends in 01 02.
        QCOMPARE(encodeMessage(0x01020304, "ab"), xvmtest::hex("04030201 0200000000000000 6162"));
        QCOMPARE(encodeMessage(-1, {}), xvmtest::hex("ffffffff 0000000000000000"));
        QCOMPARE(int64BE(258), xvmtest::hex("0000000000000102"));
        QCOMPARE(frameBlock("xyz"), xvmtest::hex("0000000000000003 78797a"));
    }

    void aesKnownAnswer()
    {
        // AES-256-CBC vector of NIST SP 800-38A, F.2.5.
        const QByteArray key = xvmtest::hex("603deb1015ca71be2b73aef0857d7781 1f352c073b6108d72d9810a30914dff4");
        const QByteArray iv = xvmtest::hex("000102030405060708090a0b0c0d0e0f");
        const QByteArray plain = xvmtest::hex("6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51"
                                              "30c81c46a35ce411e5fbc1191a0a52ef f69f2445df4f9b17ad2b417be66c3710");
        const QByteArray cipher = xvmtest::hex("f58c4c04d6e5f1ba779eabfb5f7bfbd6 9cfc4e967edb808d679f777bc6702c7d"
                                               "39f23369a9d9bacfa530e26304231461 b2eb05e2c39be9fcda6c19078c6a9d1b");
        QByteArray out;
        // The 64 bytes of plaintext are four whole AES blocks and must give exactly 64 bytes back,
        // so this call adds no padding.
        QVERIFY(aesCbc(true, key, iv, plain, out, false));
        QCOMPARE(out, cipher);

        // The blob: header FE 14 01 00, the IV, then the padded ciphertext.
        const QByteArray blob = aesBlobEncrypt(key, plain, iv);
        QCOMPARE(blob.left(4), xvmtest::hex("FE140100"));
        QCOMPARE(blob.mid(4, 16), iv);
        QCOMPARE(blob.mid(20, cipher.size()), cipher);
        // 4 bytes of header, 16 of IV, 64 of ciphertext and 16 of padding make 100. Input that
        // already fills its last block still gets a full block of padding, so that the padding can
        // be recognised and removed.
        QCOMPARE(blob.size(), 20 + cipher.size() + 16); // a whole padding block
        QByteArray back;
        QVERIFY(aesBlobDecrypt(key, blob, back));
        QCOMPARE(back, plain);
    }

    void blobSizes()
    {
        const QByteArray key(32, 'k');
        // Empty input gives only header and IV, 4 + 16 bytes, without a padding block. 15 bytes
        // pad to 16 and make 36, while 16 bytes pad to 32 and make 52.
        QCOMPARE(aesBlobEncrypt(key, {}).size(), 20);
        QCOMPARE(aesBlobEncrypt(key, QByteArray(15, 'a')).size(), 36);
        QCOMPARE(aesBlobEncrypt(key, QByteArray(16, 'a')).size(), 52);
        QByteArray out;
        // A blob without ciphertext is reported as a failure, not as an empty result.
        QVERIFY(!aesBlobDecrypt(key, aesBlobEncrypt(key, {}), out));
        // A wrong key usually breaks the padding, but random bytes can end in valid padding by
        // chance. The test therefore accepts a successful call as long as the text differs.
        QVERIFY(!aesBlobDecrypt(QByteArray(32, 'x'), aesBlobEncrypt(key, QByteArray(100, 'a')), out) ||
                out != QByteArray(100, 'a'));
    }

    void zlibKnownStream()
    {
        // zlib.compress(b"abc") of the reference implementation.
        QByteArray out;
        QVERIFY(zlibDecompress(xvmtest::hex("789c4b4c4a0600024d0127"), out));
        QCOMPARE(out, QByteArray("abc"));
        // The same stream without its last byte, which belongs to the Adler-32 checksum. All of
        // "abc" can be decoded by then, yet the result must be refused.
        QVERIFY(!zlibDecompress(xvmtest::hex("789c4b4c4a0600024d01"), out));
        // The limit is one byte below the real size of 10000. The zstd call without a limit
        // further down shows that the data itself is good.
        QVERIFY(!zlibDecompress(zlibCompress(QByteArray(10000, 'z')), out, 9999));
        QVERIFY(!zstdDecompress(zstdCompress(QByteArray(10000, 'z')), out, 9999));
        QVERIFY(zstdDecompress(zstdCompress(QByteArray(10000, 'z')), out));
        QCOMPARE(out, QByteArray(10000, 'z'));
    }

    void splitterAcrossBlocks()
    {
        const QByteArray all = encodeMessage(7, "hello") + encodeMessage(8, {}) + encodeMessage(9, "x");
        BatchSplitter s;
        QList<PeerMessage> got;
        // One byte at a time puts a break at every position, inside codes, lengths and bodies.
        // take() must return true while a message is incomplete, and false is kept for broken
        // input.
        for (char c : all) {
            s.append(QByteArray(1, c));
            QVERIFY(s.take(got));
        }
        QCOMPARE(got.size(), 3);
        QCOMPARE(got[0], (PeerMessage{7, "hello"}));
        QCOMPARE(got[1], (PeerMessage{8, {}}));
        QCOMPARE(got[2], (PeerMessage{9, "x"}));

        BatchSplitter bad;
        // The length field is all ones, which is -1 as a signed number, and must be refused as
        // soon as the header is complete.
        bad.append(xvmtest::hex("01000000 ffffffffffffffff"));
        QVERIFY(!bad.take(got));
    }

    // Two stream peers against each other over loopback, encrypted, zstd.
    void streamPeersTalk()
    {
        const QByteArray key = randomBytes(32);
        StreamPeer server, client;
        QVERIFY(server.listen());
        server.start();
        const int fd = connectTcp("127.0.0.1", server.port(), 5000);
        QVERIFY(fd >= 0);
        client.serve(fd);
        // Both ends need the same packing and key before the first batch is sent.
        for (StreamPeer* p : {&server, &client}) {
            p->setPacking(Packing::Zstd);
            p->setSendKey(key);
            p->setReceiveKeys({key});
        }
        // With the echo on, each message crosses the connection twice, so one check at the client
        // covers packing and encryption in both directions.
        server.setEcho(true);
        client.sendBatch({{1, "one"}, {2, {}}});
        QTRY_COMPARE(client.receivedCount(), 2);
        const QList<PeerMessage> got = client.takeReceived();
        QCOMPARE(got[0], (PeerMessage{1, "one"}));
        QCOMPARE(got[1], (PeerMessage{2, {}}));
        QVERIFY(server.protocolError().isEmpty());
    }

    // The plain and the TLS stream keep the same promises: whole reads and
    // writes, a time-out that leaves the stream usable, end of stream once
    // the other side stops sending, and abort() ending a read at once.
    void byteStreams_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::newRow("plain") << false;
        QTest::newRow("tls") << true;
    }

    void byteStreams()
    {
        QFETCH(bool, tls);
        Listener listener;
        QVERIFY(listener.listen());
        const int clientFd = connectTcp("127.0.0.1", listener.port(), 5000);
        QVERIFY(clientFd >= 0);
        // The system completes a loopback connection once the listener has room in its queue, so
        // connecting first and accepting afterwards works on one thread.
        const int serverFd = listener.acceptFd(5000);
        QVERIFY(serverFd >= 0);
        std::unique_ptr<ByteStream> server, client;
        if (tls) {
            const PeerCertificate cert = PeerCertificate::generate();
            std::unique_ptr<TlsStream> accepted;
            // Each side of a handshake waits for the other, so they cannot run one after the other
            // on a single thread. The result is touched only after the join.
            std::thread handshake([&] { accepted = TlsStream::acceptServer(serverFd, cert, 10000); });
            client = TlsStream::connectClient(clientFd, 10000);
            handshake.join();
            server = std::move(accepted);
        } else {
            server = std::make_unique<PlainStream>(serverFd);
            client = std::make_unique<PlainStream>(clientFd);
        }
        QVERIFY(server && client);

        // More than the socket buffers hold, so both sides wait in between.
        QByteArray big(4 * 1024 * 1024, '\0');
        // The first term repeats every 256 bytes, and the second shifts the pattern by one for
        // each 4096. Byte 0 is 0 and byte 4096 is 1, so a lost or swapped 4 KiB block shows up in
        // the comparison.
        for (qsizetype i = 0; i < big.size(); ++i)
            big[i] = char(i * 7 + i / 4096);
        bool written = false;
        // The writer blocks once the buffers are full, so it needs its own thread while this one
        // reads.
        std::thread writer([&] { written = server->writeBytes(big, 30000); });
        QByteArray got;
        const bool read = client->readBytes(got, big.size(), 30000);
        writer.join();
        QVERIFY(read && written);
        QVERIFY(got == big);

        char c = 0;
        // Nothing has been sent, so the read fails by time-out. The stream must not count as
        // closed, and the number read below proves that it still works.
        QVERIFY(!client->readExact(&c, 1, 50));
        QVERIFY(!client->peerClosed());

        // Data written before the shutdown must still arrive. Only the read after it reports the
        // end of the stream.
        QVERIFY(server->writeInt32LE(-7, 5000));
        server->shutdownWrite();
        qint32 value = 0;
        QVERIFY(client->readInt32LE(value, 5000));
        QCOMPARE(value, -7);
        QVERIFY(!client->readExact(&c, 1, 5000));
        QVERIFY(client->peerClosed());

        // Starts as true so that only a failed read can clear it. The client has neither sent nor
        // closed anything, so abort() is what ends the read, whether it comes before the read
        // begins or during it.
        bool blockedRead = true;
        std::thread reader([&] { blockedRead = server->readExact(&c, 1, -1); });
        server->abort();
        reader.join();
        QVERIFY(!blockedRead);
    }

    void tlsBatchPeersTalk()
    {
        TlsBatchPeer server, client;
        QVERIFY(!server.certificate().certPem.isEmpty());
        QVERIFY(server.listen());
        server.setEcho(true);
        server.start();
        client.startClient(server.port());
        // The client's first turn may already have left without this message. That does no harm,
        // since empty turns keep the rounds going and the message goes out with a later one.
        client.sendMsg("ping");
        QTRY_COMPARE(client.receivedCount(), 1);
        QCOMPARE(client.takeReceived().first(), QByteArray("ping"));
        // Neither side sets a number, so this is the default of TlsBatchPeer.
        QCOMPARE(server.receivedProtocolNumber(), 70910);
        QCOMPARE(client.peerCertificatePem(), server.certificate().certPem);
        client.requestClose();
        // On code 30 the server drops the connection. That ends the client's wait after its own
        // request, and only then does the client count as finished.
        QTRY_VERIFY(server.closeRequestReceived());
        QTRY_VERIFY(client.finished());
    }

    // Every pixel that differs between two frames lies in a changed rectangle.
    void syntheticDesktopChanges_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // The moving window is at least 8 pixels wide and high, so in a 1 x 1 picture it has no
        // room to move and no frame ever differs.
        QTest::newRow("1x1") << 1 << 1;
        QTest::newRow("odd small") << 37 << 23;
        QTest::newRow("wide") << 641 << 97;
    }

    void syntheticDesktopChanges()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const SyntheticDesktop desktop(width, height);
        const std::vector<PixelRect> whole{{0, 0, width, height}};
        QVERIFY(desktop.changedRects(0) == whole);
        std::vector<uint8_t> before = desktop.frame(0);
        QCOMPARE(before.size(), size_t(width) * size_t(height) * 4);
        QCOMPARE(desktop.frame(0), before); // a function of the frame number alone
        int changedFrames = 0;
        for (int n = 1; n < 40; ++n) {
            const std::vector<uint8_t> now = desktop.frame(n);
            const std::vector<PixelRect> rects = desktop.changedRects(n);
            changedFrames += now != before;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const size_t at = (size_t(y) * size_t(width) + size_t(x)) * 4;
                    // Only real differences need cover. A rectangle may also contain pixels that
                    // stayed the same, as where the old and new window places overlap.
                    if (std::memcmp(&now[at], &before[at], 4) == 0)
                        continue;
                    const bool covered = std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) {
                        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                    });
                    QVERIFY2(covered, qPrintable(QStringLiteral("frame %1, pixel %2,%3").arg(n).arg(x).arg(y)));
                }
            }
            before = now;
        }
        // Small pictures are left out because their window may stand still. At 641 pixels the
        // window is 213 wide and has 428 to travel, so 39 steps of 6 reach 234 without turning
        // back.
        if (width > 100)
            QVERIFY(changedFrames > 30); // the window really moves
    }

    // The peer's encoder against libvpx's own decoder: forced key frames are
    // key frames, and the decoded luma stays close to the peer's conversion.
    void vp8EncoderAgainstVpxdec()
    {
        // Both sizes are odd, so the half-size colour planes of I420 have to be rounded.
        const int w = 97, h = 61, count = 6;
        const SyntheticDesktop desktop(w, h);
        Vp8Encoder encoder(w, h);
        QVERIFY2(encoder.isValid(), encoder.error().c_str());
        std::vector<std::vector<uint8_t>> frames;
        std::vector<std::vector<uint8_t>> pictures;
        for (int n = 0; n < count; ++n) {
            const std::vector<uint8_t> bgra = desktop.frame(n);
            pictures.push_back(bgraToI420(bgra.data(), w, h, w * 4));
            std::vector<uint8_t> out;
            bool key = false;
            // Frame 3 is forced to be a key frame. Frame 0 is one without asking, because nothing
            // precedes it to predict from.
            QVERIFY2(encoder.encode(bgra.data(), w * 4, n == 3, out, key), encoder.error().c_str());
            QCOMPARE(key, n == 0 || n == 3);
            QCOMPARE(isVp8KeyFrame(out), key);
            frames.push_back(out);
        }
        std::vector<std::vector<uint8_t>> back;
        const QByteArray ivf = ivfFile(w, h, frames);
        QVERIFY(readIvfFrames(ivf, back));
        QCOMPARE(back, frames);
        // Without its last byte the final frame is incomplete, and the reader must refuse the
        // file.
        QVERIFY(!readIvfFrames(ivf.chopped(1), back));

        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("clip.ivf")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(ivf) == ivf.size());
        // Closing flushes the data, which the separate decoder process needs to find on disk.
        file.close();
        const QString yuv = dir.filePath(QStringLiteral("clip.yuv"));
        QProcess vpxdec;
        // The vpxdec program must be on the search path; without it the test fails rather than
        // being skipped.
        vpxdec.start(QStringLiteral("vpxdec"), {QStringLiteral("--i420"), QStringLiteral("-o"), yuv, file.fileName()});
        QVERIFY2(vpxdec.waitForFinished(60000) && vpxdec.exitCode() == 0, vpxdec.readAllStandardError().constData());
        QFile decoded(yuv);
        QVERIFY(decoded.open(QIODevice::ReadOnly));
        const QByteArray all = decoded.readAll();
        QCOMPARE(size_t(all.size()), i420Size(w, h) * count);
        for (int n = 0; n < count; ++n) {
            // The output is raw pictures back to back without headers, so frame n starts at n
            // picture sizes. The luma plane comes first in each, so w * h bytes are enough.
            const auto* y = reinterpret_cast<const uint8_t*>(all.constData()) + size_t(n) * i420Size(w, h);
            double sq = 0;
            for (int i = 0; i < w * h; ++i)
                sq += std::pow(double(y[i]) - double(pictures[size_t(n)][size_t(i)]), 2);
            // The floor of 1e-9 avoids a division by zero when the planes are identical. The bound
            // of 25 dB allows a mean squared error of about 206, or roughly 14 brightness levels.
            const double psnr = 10 * std::log10(255.0 * 255.0 / std::max(sq / (w * h), 1e-9));
            QVERIFY2(psnr > 25, qPrintable(QStringLiteral("frame %1: %2 dB").arg(n).arg(psnr)));
        }
    }
};

// Creates a QCoreApplication only, so the tests run without a display.
QTEST_GUILESS_MAIN(TestPeerLib)
#include "tst_peerlib.moc"
