/*
 * Checks the zlib and zstd wrappers by round trips, by comparison with zlib and qCompress, and
 * with damaged or oversized input. Both codecs obey a process-wide output limit and, where a
 * caller passes them, bounds for a single call. They differ on failure: the zlib form empties its
 * output, while the zstd form leaves it as it was, which is why outputs start with a marker text.
 * Tests that lower the shared limit rely on cleanup to restore it before the next test.
 */
#include "core/compression.h"

#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

class TestCompression : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, also when a check failed and
    // returned early, so a lowered limit cannot reach the next test.
    void cleanup() { TDecompressionLimit::setMaxOutputSize(kDefaultLimit); }

    void zlibFormIsBareStream()
    {
        QByteArray out;
        QVERIFY(TMyZLibCompressor::gzipCompress("abc", out, -1));
        // Two header bytes and four checksum bytes are there before any content.
        QVERIFY(out.size() > 6);
        // This first byte means deflate with a 32 KiB window. A gzip file would start with 1F 8B,
        // so despite the method's name the form is zlib's.
        QCOMPARE(quint8(out[0]), quint8(0x78));
        // The two bytes read as a big-endian number must divide by 31: 78 9C, for example, gives
        // 120 * 256 + 156 = 30876 = 31 * 996.
        QCOMPARE((quint8(out[0]) * 256 + quint8(out[1])) % 31, 0); // zlib header check bits
        // The inner call with a null buffer returns the start value of the checksum, and the outer
        // call adds the three content bytes.
        const uLong adler = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>("abc"), 3);
        // The stream ends with the Adler-32 of the uncompressed content, high byte first.
        QCOMPARE(qFromBigEndian<quint32>(out.constData() + out.size() - 4), quint32(adler));

        QByteArray back;
        QVERIFY(TMyZLibCompressor::gzipDecompress(out, back));
        QCOMPARE(back, QByteArray("abc"));
    }

    void zlibEmptyAndLevels()
    {
        QByteArray out("stale");
        // Empty input succeeds with empty output instead of a stream without content. Since
        // decompression refuses empty input, a caller has to handle the empty case itself.
        QVERIFY(TMyZLibCompressor::gzipCompress(QByteArray(), out, -1));
        QVERIFY(out.isEmpty());
        // Out-of-range levels act as the default level.
        QByteArray a, b;
        const QByteArray text = QByteArray("hello hello hello hello").repeated(50);
        QVERIFY(TMyZLibCompressor::gzipCompress(text, a, 42));
        QVERIFY(TMyZLibCompressor::gzipCompress(text, b, -1));
        QCOMPARE(a, b);
    }

    void zlibSameBytesAsQCompress()
    {
        // The stream is kept and reset from call to call, and set up anew
        // when the level changes: the bytes stay those of qCompress.
        const QByteArray text = QByteArray("<code>60</code>\n <size>524288</size>\n").repeated(40);
        // Spread-out multiples give bytes that repeat little, and the same ones on each run. At
        // 300000 bytes this input is much larger than the others, so a short input also follows a
        // long one on the kept stream.
        QByteArray noise(300000, Qt::Uninitialized);
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 2654435761u) >> 13);
        // The repeated -1 uses the kept stream without a level change. The later steps switch
        // between storing, fast, best and default compression, and come back to levels used
        // before.
        for (const int level : {-1, -1, 0, 1, 9, -1, 0}) {
            for (const QByteArray& input : {text, noise, QByteArray("x"), text.left(700)}) {
                QByteArray out;
                QVERIFY(TMyZLibCompressor::gzipCompress(input, out, level));
                // qCompress puts the uncompressed length in four bytes before the stream; mid(4)
                // removes them so that the bare streams compare.
                QCOMPARE(out, qCompress(input, level).mid(4));
                QByteArray back;
                QVERIFY(TMyZLibCompressor::gzipDecompress(out, back));
                QCOMPARE(back, input);
            }
        }
    }

    void zlibDecompressFailures_data()
    {
        QTest::addColumn<QByteArray>("input");
        // A valid stream whose content is empty counts as a failure too.
        QByteArray emptyContent(64, '\0');
        // On entry len is the room in the buffer, and compress2 sets it to the bytes written. The
        // array is cut to that size below, otherwise zero bytes would trail the stream.
        uLongf len = uLongf(emptyContent.size());
        QCOMPARE(compress2(reinterpret_cast<Bytef*>(emptyContent.data()), &len, reinterpret_cast<const Bytef*>(""), 0,
                           Z_DEFAULT_COMPRESSION),
                 Z_OK);
        emptyContent.truncate(qsizetype(len));
        QByteArray truncated;
        QVERIFY(TMyZLibCompressor::gzipCompress(QByteArray(1000, 'x'), truncated, -1));
        // Three of the four checksum bytes go, so all the content is still there and just the end
        // of the stream is missing.
        truncated.chop(3);
        QTest::newRow("null") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("random") << QByteArray::fromHex("d3a97c10ffee0042aa5519");
        QTest::newRow("truncated") << truncated;
        QTest::newRow("empty content") << emptyContent;
    }

    void zlibDecompressFailures()
    {
        QFETCH(QByteArray, input);
        // The old content must be gone after a failure, so that a caller cannot take it for the
        // result.
        QByteArray out("stale");
        QVERIFY(!TMyZLibCompressor::gzipDecompress(input, out));
        QVERIFY(out.isEmpty());
    }

    void zlibHighRatioStream()
    {
        // Far more than 256 times its compressed size.
        const QByteArray content(8 * 1024 * 1024, 'z');
        QByteArray packed, back;
        QVERIFY(TMyZLibCompressor::gzipCompress(content, packed, -1));
        // The division drops the remainder, so a quotient above 256 means at most 32640 packed
        // bytes for the 8 MiB. An output buffer sized by a fixed small factor would not hold the
        // result.
        QVERIFY(content.size() / packed.size() > 256);
        QVERIFY(TMyZLibCompressor::gzipDecompress(packed, back));
        QCOMPARE(back, content);
    }

    void decompressionIsCapped()
    {
        const QByteArray content(4 * 1024 * 1024, 'q');
        QByteArray zpacked, back("stale");
        QVERIFY(TMyZLibCompressor::gzipCompress(content, zpacked, -1));
        const QByteArray zstdPacked = TZstdCompressionQt::compressData(content, 3);

        // The limit is lowered after both inputs are packed, and stands at a quarter of the 4 MiB
        // they unpack to.
        TDecompressionLimit::setMaxOutputSize(1024 * 1024);
        QVERIFY(!TMyZLibCompressor::gzipDecompress(zpacked, back));
        QVERIFY(back.isEmpty());
        QByteArray zback("kept");
        QVERIFY(!TZstdCompressionQt::decompressData(zstdPacked, zback));
        // A refused zstd call leaves the target alone, unlike the zlib call above.
        QCOMPARE(zback, QByteArray("kept"));

        // Exactly at the limit is still fine.
        TDecompressionLimit::setMaxOutputSize(content.size());
        QVERIFY(TMyZLibCompressor::gzipDecompress(zpacked, back));
        QVERIFY(TZstdCompressionQt::decompressData(zstdPacked, zback));
        QCOMPARE(back, content);
        QCOMPARE(zback, content);
    }

    void boundedDecompression_data()
    {
        QTest::addColumn<bool>("zstd");
        QTest::newRow("zlib") << false;
        QTest::newRow("zstd") << true;
    }

    // A caller's own bound on one decompression: exactly at it is fine, a
    // byte more is too large, the general limit still applies; a stop check
    // is asked before every step of output and ends the work when it says so.
    void boundedDecompression()
    {
        QFETCH(bool, zstd);
        // Three full steps and 123 bytes more, so the work takes several steps and does not end on
        // a step boundary.
        const QByteArray content(3 * TDecompressionBounds::StepBytes + 123, 'b');
        QByteArray packed;
        if (zstd)
            packed = TZstdCompressionQt::compressData(content, 3);
        else
            QVERIFY(TMyZLibCompressor::gzipCompress(content, packed, -1));
        // Runs the chosen codec and also checks that its two answers agree: true must come with
        // Done and false with another end. If they disagree, the result is -1, which equals none
        // of the expected values. Because end starts as Done, a failure that sets no reason is
        // caught as well.
        const auto run = [&](const TDecompressionBounds& bounds, QByteArray& out) {
            TDecompressionEnd end = TDecompressionEnd::Done;
            const bool ok = zstd ? TZstdCompressionQt::decompressData(packed, out, bounds, &end)
                                 : TMyZLibCompressor::gzipDecompress(packed, out, bounds, &end);
            return ok == (end == TDecompressionEnd::Done) ? end : TDecompressionEnd(-1);
        };

        TDecompressionBounds bounds;
        QByteArray out;
        bounds.maxOutput = content.size();
        QCOMPARE(run(bounds, out), TDecompressionEnd::Done);
        QCOMPARE(out, content);
        bounds.maxOutput = content.size() - 1;
        QCOMPARE(run(bounds, out), TDecompressionEnd::TooLarge);
        bounds.maxOutput = content.size();
        // The caller's bound would allow the content, but the general limit is one byte lower and
        // decides.
        TDecompressionLimit::setMaxOutputSize(content.size() - 1);
        QCOMPARE(run(bounds, out), TDecompressionEnd::TooLarge);
        // Set back here and not left to cleanup, since the runs below need the full output.
        TDecompressionLimit::setMaxOutputSize(kDefaultLimit);

        int asked = 0;
        // Zero means no bound by the caller, not an output of zero bytes: the next run still
        // delivers everything.
        bounds.maxOutput = 0;
        bounds.stopped = [&asked] {
            ++asked;
            return false;
        };
        QCOMPARE(run(bounds, out), TDecompressionEnd::Done);
        QCOMPARE(out, content);
        // With steps longer than 123 bytes the quotient is 3, so at least four questions are
        // expected, one for each started step.
        QVERIFY2(asked > content.size() / TDecompressionBounds::StepBytes, qPrintable(QString::number(asked)));

        asked = 0;
        // The first two questions let the work go on and the third ends it. The count of exactly 3
        // afterwards shows that no question follows a stop.
        bounds.stopped = [&asked] { return ++asked > 2; };
        out = "kept";
        QCOMPARE(run(bounds, out), TDecompressionEnd::Stopped);
        QCOMPARE(asked, 3);
        QCOMPARE(out, zstd ? QByteArray("kept") : QByteArray());

        // The lambda holds packed by reference, so this replaces the input of the next run.
        packed = "not compressed at all";
        QCOMPARE(run(TDecompressionBounds{}, out), TDecompressionEnd::Damaged);
    }

    void zstdRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray random(300000, Qt::Uninitialized);
        // The fixed seed gives the same bytes on each run, so a failure can be repeated.
        QRandomGenerator rng(3);
        for (auto& c : random)
            c = char(rng.generate());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("short") << QByteArray("abc");
        QTest::newRow("repetitive") << QByteArray("screen row ").repeated(100000);
        QTest::newRow("random") << random;
    }

    void zstdRoundTrip()
    {
        QFETCH(QByteArray, content);
        const QByteArray frame = TZstdCompressionQt::compressData(content, 3);
        // Even empty content gives a frame, so with zstd, unlike zlib, an empty array survives the
        // round trip.
        QVERIFY(!frame.isEmpty());
        QByteArray back("stale");
        QVERIFY(TZstdCompressionQt::decompressData(frame, back));
        QCOMPARE(back, content);

        // The vector form produces the same frame.
        const TZstdCompression::Bytes v(content.begin(), content.end());
        const TZstdCompression::Bytes vframe = TZstdCompression::compressData(v, 3);
        // Comparing the frames byte for byte ties the vector form to the Qt form, beyond both
        // being readable.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(vframe.data()), qsizetype(vframe.size())), frame);
    }

    void zstdBrokenFrames()
    {
        const QByteArray content = QByteArray("0123456789").repeated(5000);
        const QByteArray frame = TZstdCompressionQt::compressData(content, 3);

        QByteArray out("kept");
        // One missing byte at the end is enough to refuse the frame, and no partly decoded content
        // reaches the output.
        QVERIFY(!TZstdCompressionQt::decompressData(frame.left(frame.size() - 1), out));
        QCOMPARE(out, QByteArray("kept"));
        QVERIFY(!TZstdCompressionQt::decompressData(QByteArray(), out));
        QVERIFY(!TZstdCompressionQt::decompressData(QByteArray("not a zstd frame at all"), out));
        QCOMPARE(out, QByteArray("kept"));

        // Only the first of two frames is decoded.
        const QByteArray second = TZstdCompressionQt::compressData("second", 3);
        // Data after the first frame is neither an error nor part of the result, so a caller with
        // joined frames gets just the first content.
        QVERIFY(TZstdCompressionQt::decompressData(frame + second, out));
        QCOMPARE(out, content);
    }

    void zstdLevels()
    {
        const QByteArray content = QByteArray("level test ").repeated(1000);
        QByteArray back;
        // Decompression takes no level, so frames made at 19 and at 3 are read by the same call.
        QVERIFY(TZstdCompressionQt::decompressData(TZstdCompressionQt::compressData(content, 19), back));
        QCOMPARE(back, content);
    }

private:
    // Read when the test object is constructed, before any test changes the limit. It must stay a
    // member initialised here: read later, it could pick up a lowered value.
    const qint64 kDefaultLimit = TDecompressionLimit::maxOutputSize();
};

QTEST_GUILESS_MAIN(TestCompression)
#include "tst_compression.moc"
