/*
 * Runs TMemoryIOHandler over hand-written bytes to pin the integer layouts, the end of input and
 * the refused calls. The _data slots fill tables of wire bytes, byte order and value, and QtTest
 * runs the slot of the matching name once for each row. The read tests give the handler its input
 * when they construct it; the integer write test starts with an empty one and compares what
 * written() has collected. Handlers are not shared between tests or rows, because a failed call
 * can leave one disconnected.
 */
#include "memoryiohandler.h"
#include "testdata.h"

#include <QTest>

using network::TMemoryIOHandler;
using xvmtest::hex;

class TestIoHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readInt32_data();
    void readInt32();
    void readInt64_data();
    void readInt64();
    void writeIntegers_data();
    void writeIntegers();
    void shortReadLeavesValue();
    void memoryStreamEnds();
};

void TestIoHandler::readInt32_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<int>("expected");
    QTest::newRow("big-endian 258") << hex("00 00 01 02") << true << 258;
    // The same four bytes as the row above, weighed from the other end: 1 * 65536 + 2 * 16777216 =
    // 33619968.
    QTest::newRow("little-endian 33619968") << hex("00 00 01 02") << false << 33619968;
    QTest::newRow("big-endian -2") << hex("FF FF FF FE") << true << -2;
    QTest::newRow("little-endian 70910") << hex("FE 14 01 00") << false << 70910;
    // Just the sign bit is set. The value is written as a cast because 2147483648 does not fit an
    // int before a minus sign is applied to it.
    QTest::newRow("big-endian min") << hex("80 00 00 00") << true << int(0x80000000u);
}

void TestIoHandler::readInt32()
{
    QFETCH(QByteArray, wire);
    QFETCH(bool, bigEndian);
    QFETCH(int, expected);
    TMemoryIOHandler io(wire);
    int value = 0;
    QVERIFY(io.readInt32(value, bigEndian));
    QCOMPARE(value, expected);
    // The read must use up exactly four bytes, or a following field would start at the wrong
    // place.
    QCOMPARE(io.inputLeft(), 0);
}

void TestIoHandler::readInt64_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("big-endian") << hex("01 02 03 04 05 06 07 08") << true << Q_INT64_C(0x0102030405060708);
    QTest::newRow("little-endian") << hex("01 02 03 04 05 06 07 08") << false << Q_INT64_C(0x0807060504030201);
    QTest::newRow("big-endian -1") << hex("FF FF FF FF FF FF FF FF") << true << Q_INT64_C(-1);
}

void TestIoHandler::readInt64()
{
    QFETCH(QByteArray, wire);
    QFETCH(bool, bigEndian);
    QFETCH(qint64, expected);
    TMemoryIOHandler io(wire);
    qint64 value = 0;
    QVERIFY(io.readInt64(value, bigEndian));
    QCOMPARE(value, expected);
}

void TestIoHandler::writeIntegers_data()
{
    QTest::addColumn<int>("kind"); // 0 int32, 1 unsigned int32, 2 int64, 3 size64
    QTest::addColumn<qint64>("value");
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<QByteArray>("wire");
    QTest::newRow("int32 70910 LE") << 0 << qint64(70910) << false << hex("FE 14 01 00");
    QTest::newRow("int32 8 BE") << 0 << qint64(8) << true << hex("00 00 00 08");
    QTest::newRow("int32 -2 BE") << 0 << qint64(-2) << true << hex("FF FF FF FE");
    // 3735928559 is above the int range, so the column is qint64 and the value stays positive
    // until writeIntegers() casts it to unsigned int.
    QTest::newRow("uint32 0xDEADBEEF BE") << 1 << qint64(0xDEADBEEF) << true << hex("DE AD BE EF");
    QTest::newRow("uint32 0xDEADBEEF LE") << 1 << qint64(0xDEADBEEF) << false << hex("EF BE AD DE");
    QTest::newRow("int64 BE") << 2 << Q_INT64_C(0x0102030405060708) << true << hex("01 02 03 04 05 06 07 08");
    QTest::newRow("int64 LE") << 2 << Q_INT64_C(0x0102030405060708) << false << hex("08 07 06 05 04 03 02 01");
    QTest::newRow("size64 LE") << 3 << Q_INT64_C(102) << false << hex("66 00 00 00 00 00 00 00");
}

void TestIoHandler::writeIntegers()
{
    QFETCH(int, kind);
    QFETCH(qint64, value);
    QFETCH(bool, bigEndian);
    QFETCH(QByteArray, wire);
    TMemoryIOHandler io;
    bool ok = false;
    switch (kind) {
    case 0: ok = io.writeInt32(int(value), bigEndian); break;
    case 1: ok = io.writeInt32(static_cast<unsigned int>(value), bigEndian); break;
    case 2: ok = io.writeInt64(value, bigEndian); break;
    default: ok = io.writeSize64(value, bigEndian); break;
    }
    QVERIFY(ok);
    QCOMPARE(io.written(), wire);
}

void TestIoHandler::shortReadLeavesValue()
{
    // One byte short of an int32. The preset 77 shows that the bytes that did arrive are not
    // stored as a partial value.
    TMemoryIOHandler io(hex("00 00 01"));
    int value = 77;
    QVERIFY(!io.readInt32(value, true));
    QCOMPARE(value, 77);
    QVERIFY(!io.connected());

    TMemoryIOHandler io64(hex("01 02 03 04 05 06 07"));
    qint64 value64 = 5;
    QVERIFY(!io64.readInt64(value64, false));
    QCOMPARE(value64, qint64(5));
}

void TestIoHandler::memoryStreamEnds()
{
    TMemoryIOHandler io(QByteArray("abc"));
    QByteArray out("keep");
    // A read of zero bytes is refused but consumes nothing: out keeps its content and the next
    // read still starts at "a".
    QVERIFY(!io.readData(0, out));
    QCOMPARE(out, QByteArray("keep"));
    QVERIFY(io.checkForDataOnSource(0));
    QVERIFY(io.readData(2, out));
    QCOMPARE(out, QByteArray("ab"));
    QVERIFY(!io.writeData(QByteArray()));
    io.setWriteLimit(3);
    // An int32 needs four bytes and the limit is three, so the write fails and the handler ends up
    // disconnected.
    QVERIFY(io.writeInt32(1, true) == false);
    QVERIFY(!io.connected());
}

QTEST_GUILESS_MAIN(TestIoHandler)
#include "tst_iohandler.moc"
