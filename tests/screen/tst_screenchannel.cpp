// The two halves of the screen channel on in-memory bytes, without threads
// or sockets: the reader of the Host's packets and the writer of the
// viewer's, with a recording render sink and a fixed session key.

#include "recordingsink.h"

#include "screen/screenchannel.h"
#include "screen/screenlimits.h"

#include "core/encryption.h"
#include "core/compression.h"
#include "mockclock.h"
#include "memoryiohandler.h"
#include "testdata.h"

#include <QtEndian>
#include <QtTest>

using xvmtest::be32;
using TP = TScreenProtocol;

namespace {

// Each test builds a Rig whose in-memory handler supplies the Host's bytes and collects whatever
// the channel writes. Reader tests step through the input with readPacket(), then compare the end
// state, the answer bytes, the frame payloads and the two message lists. Writer tests queue
// messages or input events, call runPass() under a mock clock and split the written bytes back
// into packets. Encrypted bodies depend on the key that initTestCase() registers. The Host version
// decides what is encrypted, acknowledged or dropped; this one lies above the boundaries the tests
// probe at 68002, 69110 and 70139.
constexpr qint32 kCurrentHost = 70910;

// A packet that is only its four-byte kind, with no length field after it.
QByteArray pkt(qint32 kind)
{
    return be32(kind);
}

// Kind, length, then body. An empty body still carries a length of 0, so this differs from the
// one-argument form by four bytes.
QByteArray pkt(qint32 kind, const QByteArray& body)
{
    return be32(kind) + be32(qint32(body.size())) + body;
}

// The serialized message in the clear; callers wrap it in seal() where the Host version calls for
// encryption.
QByteArray messageBytes(qint32 code, const QByteArray& data = {})
{
    TMyMessage m;
    m.code = code;
    m.data = data;
    QByteArray out;
    m.serialize(out);
    return out;
}

// Names go into the XML without escaping, so a name holding & or < would make the document
// unparsable. An empty list gives a document with no monitor_info elements.
QByteArray monitorDoc(const QStringList& names)
{
    QByteArray doc = "<?xml version='1.0'?><monitor_info_list version='70910'><monitors>";
    for (const QString& n : names)
        doc += "<monitor_info><device_name>" + n.toUtf8() + "</device_name></monitor_info>";
    return doc + "</monitors></monitor_info_list>";
}

// One viewer packet as read back from the written bytes.
struct Sent
{
    qint32 kind = 0;
    // For kinds 4, 13 and 14 this holds the body length read from the packet; for kinds without a
    // second field it stays 0.
    qint32 value = 0; // kind 6
    QByteArray body;  // kinds 4, 13, 14
};

// Inverse of the writer's framing. The bytes must start at a packet boundary, because nothing in
// the stream marks where a packet begins.
QList<Sent> splitViewerPackets(const QByteArray& bytes)
{
    QList<Sent> out;
    qsizetype at = 0;
    while (at + 4 <= bytes.size()) {
        Sent s;
        s.kind = qFromBigEndian<qint32>(bytes.constData() + at);
        at += 4;
        // These kinds have a second four-byte field. For kind 6 it is the value itself and the
        // packet ends there, 8 bytes in all; for the others it is a body length, so a kind-13
        // packet with length 3 takes 4 + 4 + 3 = 11 bytes. A kind missing from this list would
        // have its remaining bytes read as further packets.
        if (s.kind == 6 || s.kind == 4 || s.kind == 13 || s.kind == 14) {
            // A packet cut off before its second field is left out of the result.
            if (at + 4 > bytes.size())
                break;
            s.value = qFromBigEndian<qint32>(bytes.constData() + at);
            at += 4;
            if (s.kind != 6) {
                // A body cut short is still returned, with the bytes that are there; the position
                // then passes the end and the loop stops.
                s.body = bytes.mid(at, s.value);
                at += s.value;
            }
        }
        out.append(s);
    }
    return out;
}

QList<qint32> kinds(const QList<Sent>& packets)
{
    QList<qint32> out;
    for (const Sent& s : packets)
        out.append(s.kind);
    return out;
}

// A frame reader that records the payloads it is given and answers with a
// set end state.
struct FakeFrames : IFramePayloadReader
{
    // Points at the list in the Rig and must be set before the first readFrames() call, which
    // dereferences it unchecked.
    QList<QByteArray>* payloads = nullptr;
    // 0 lets the session go on; another value makes readPacket() fail with that value as the end
    // state.
    qint32 answer = 0;
    qint32 readFrames(QByteArray& payload) override
    {
        payloads->append(payload);
        return answer;
    }
};

// One channel's surroundings: the bytes the Host sends, the write lock, a
// recording sink, the two message managers and the payloads the frame
// reader was given.
struct Rig
{
    explicit Rig(const QByteArray& input = {}) : io(input) {}

    // Replaces the Rig's reader, so a reference from an earlier call dangles afterwards. The input
    // position belongs to io and is not rewound.
    TScreenChannelReader& reader(quint32 key, qint32 hostVersion, qint32 frameAnswer = 0)
    {
        fReader = std::make_unique<TScreenChannelReader>(TScreenChannel{&io, key, hostVersion}, writeLock, sink,
                                                         messages, aux);
        auto frames = std::make_unique<FakeFrames>();
        // The reader takes ownership of the fake, so the payloads are recorded in the Rig, where a
        // test can still look at them.
        frames->payloads = &payloads;
        frames->answer = frameAnswer;
        fReader->setFrameReader(std::move(frames));
        return *fReader;
    }
    // As with reader(), a second call destroys the previous writer. The zstd flag picks the
    // compression of event blocks: true for zstd, false for gzip.
    TScreenChannelWriter& writer(quint32 key, qint32 hostVersion, bool zstd = true)
    {
        fWriter = std::make_unique<TScreenChannelWriter>(TScreenChannel{&io, key, hostVersion}, writeLock, sink,
                                                         messages, aux, zstd);
        return *fWriter;
    }
    // Parses everything written since the start or the last clearWritten(), so counts taken from
    // it accumulate over passes.
    QList<Sent> sent() const { return splitViewerPackets(io.written()); }

    network::TMemoryIOHandler io;
    // One lock for both halves, since the reader also writes to io when it answers with a pong.
    QRecursiveMutex writeLock;
    RecordingSink sink;
    // Carries the kind-13 messages in both directions; aux carries those of kind 14.
    TMsgManager<TMyMessage> messages;
    TMsgManager<TMyMessage> aux;
    QList<QByteArray> payloads;

private:
    // Declared after the members they refer to. Members are destroyed in reverse order, so the
    // reader and writer go first, while io, the lock, the sink and the lists still exist.
    std::unique_ptr<TScreenChannelReader> fReader;
    std::unique_ptr<TScreenChannelWriter> fWriter;
};

} // namespace

// Qt Test runs the private slots as tests, calling a slot ending in _data first to fill the table
// for its namesake. Helpers such as seal() stand outside the slots section so that they are not
// run as tests.
class TstScreenChannel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void packetsWithoutBody();
    void framePackets_data();
    void framePackets();
    void frameReaderEndsTheSession_data();
    void frameReaderEndsTheSession();
    void monitorLists_data();
    void monitorLists();
    void messages();
    void hostileHost_data();
    void hostileHost();
    void oversizedMessagesAreDropped();

    void firstPassOrder();
    void oldHostMessagesAreDropped();
    void keepAliveCadence();
    void eventBlocks_data();
    void eventBlocks();
    void probeWhenIdle();
    void writerFailures_data();
    void writerFailures();

private:
    // Takes its argument by value because encryptData() works in place; the caller's bytes stay in
    // the clear.
    QByteArray seal(QByteArray plain) const
    {
        TMyEncryptionQt::encryptData(fKey, plain);
        return plain;
    }
    // A failed decryption gives a marker text instead of an empty result, so a comparison fails
    // visibly and cannot pass for an empty body.
    QByteArray open(QByteArray blob) const
    {
        return TMyEncryptionQt::decryptData(fKey, blob) ? blob : QByteArray("<not decrypted>");
    }

    // The handle under which the key is registered, not key material. writerFailures() passes 0 in
    // its place to make encryption fail.
    quint32 fKey = 0;
};

void TstScreenChannel::initTestCase()
{
    // 32 fixed bytes, 0x40 up to 0x5f, so that runs do not differ in their key.
    TMyEncryption::Bytes key(32);
    for (int i = 0; i < 32; ++i)
        key[size_t(i)] = uint8_t(0x40 + i);
    fKey = TMyEncryption::addOpenSSLKey(key);
}

void TstScreenChannel::cleanupTestCase()
{
    TMyEncryption::removeOpenSSLKey(fKey);
}

// ---- reader

void TstScreenChannel::packetsWithoutBody()
{
    // Nine packets that leave the session running, then kind 5, which ends it. The nine include
    // kind 99 and a discard packet whose body has to be skipped for the next kind to be read
    // correctly.
    Rig rig(pkt(3) + pkt(4) + pkt(6) + pkt(8) + pkt(10) + pkt(99) + pkt(12) + pkt(9) +
            pkt(TP::HostDiscard, "dropped") + pkt(5) + pkt(3));
    TScreenChannelReader& reader = rig.reader(fKey, kCurrentHost);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(reader.readPacket(), TScreenChannelReader::PacketHandled);
    QCOMPARE(reader.readPacket(), TScreenChannelReader::HostEnded);
    QCOMPARE(reader.endState(), 0);
    // The last pkt(3) is untouched: after the Host's end packet nothing more is read, which leaves
    // its four bytes.
    QCOMPARE(rig.io.inputLeft(), 4);

    // The whole input draws exactly one pong and, below, exactly one message on the receive list;
    // the sink is not called.
    QCOMPARE(rig.io.written(), pkt(TP::ViewerPong));
    std::unique_ptr<TMyMessage> changed(rig.messages.receiveMessageGet());
    QVERIFY(changed);
    QCOMPARE(changed->code, qint32(TP::MsgHostClipboardChanged));
    QVERIFY(!rig.messages.isMessagesToReceive());
    QVERIFY(rig.sink.calls().isEmpty());
}

void TstScreenChannel::framePackets_data()
{
    QTest::addColumn<int>("hostVersion");
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<bool>("acknowledged");

    // 68001 is the last version whose frames are acknowledged and 68002 the first without. An
    // empty frame is not acknowledged even for 68001.
    QTest::newRow("old Host, payload") << 68001 << QByteArray("records") << true;
    QTest::newRow("old Host, empty") << 68001 << QByteArray() << false;
    QTest::newRow("first Host without ack") << 68002 << QByteArray("records") << false;
    QTest::newRow("current Host, empty") << kCurrentHost << QByteArray() << false;
}

void TstScreenChannel::framePackets()
{
    QFETCH(int, hostVersion);
    QFETCH(QByteArray, records);
    QFETCH(bool, acknowledged);

    // An empty payload travels as length 0 and is never decrypted.
    Rig rig(pkt(TP::HostFrame, records.isEmpty() ? QByteArray() : seal(records)));
    QCOMPARE(rig.reader(fKey, hostVersion).readPacket(), TScreenChannelReader::PacketHandled);
    QCOMPARE(rig.io.written(), acknowledged ? pkt(TP::ViewerPong) : QByteArray());
    // The frame reader gets the decrypted records. For an empty frame it is not called at all, so
    // the list is empty rather than holding one empty payload.
    QCOMPARE(rig.payloads, records.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{records});
}

void TstScreenChannel::frameReaderEndsTheSession_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("bitmap did not decompress") << int(TP::EndCompression);
    QTest::newRow("bad record") << int(TP::EndBadFrame);
}

void TstScreenChannel::frameReaderEndsTheSession()
{
    QFETCH(int, answer);
    // The payload must not be empty, or the frame reader would not be asked and its answer would
    // never count.
    Rig rig(pkt(TP::HostFrame, seal("x")) + pkt(12));
    TScreenChannelReader& reader = rig.reader(fKey, kCurrentHost, answer);
    QCOMPARE(reader.readPacket(), TScreenChannelReader::PacketFailed);
    QCOMPARE(reader.endState(), answer);
}

void TstScreenChannel::monitorLists_data()
{
    QTest::addColumn<int>("hostVersion");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("calls");

    const QByteArray two = monitorDoc({"DISPLAY1", "DISPLAY2"});
    // 69110 is the first version whose list is decrypted and passed to the sink. At 69109 the list
    // comes in the clear and the sink hears nothing of it.
    QTest::newRow("encrypted from 69110") << 69110 << true << two << QStringList{"monitors DISPLAY1,DISPLAY2"};
    QTest::newRow("older Host ignored") << 69109 << false << two << QStringList{};
    // An empty or unparsable list still reaches the sink, as a call with no names, and does not
    // end the session.
    QTest::newRow("empty list") << kCurrentHost << true << QByteArray() << QStringList{"monitors "};
    QTest::newRow("unparsable") << kCurrentHost << true << QByteArray("<monitor") << QStringList{"monitors "};
}

void TstScreenChannel::monitorLists()
{
    QFETCH(int, hostVersion);
    QFETCH(bool, encrypted);
    QFETCH(QByteArray, document);
    QFETCH(QStringList, calls);

    // An empty document is sent as length 0 without encryption, since a sealed empty text would
    // have a body.
    const QByteArray body = encrypted && !document.isEmpty() ? seal(document) : document;
    // The ping after the list shows that the body was consumed in full, also when the list is
    // ignored: leftover body bytes would otherwise be read as the next kind.
    Rig rig(pkt(TP::HostMonitorList, body) + pkt(TP::HostPing));
    TScreenChannelReader& reader = rig.reader(fKey, hostVersion);
    QCOMPARE(reader.readPacket(), TScreenChannelReader::PacketHandled);
    QCOMPARE(reader.readPacket(), TScreenChannelReader::PacketHandled);
    QCOMPARE(rig.sink.calls(), calls);
    QCOMPARE(rig.io.inputLeft(), 0);
}

void TstScreenChannel::messages()
{
    // Length 0 and a negative length count as handled message packets that deliver nothing, unlike
    // a negative frame length, which ends the session. The aux packets repeat the negative case
    // for kind 14.
    const QByteArray input =
        pkt(TP::HostMessage, seal(messageBytes(TP::MsgClipboardContent, "clip"))) +
        pkt(TP::HostMessage, seal(messageBytes(TP::MsgClipboardFilesRequest, "files"))) +
        be32(TP::HostMessage) + be32(0) + be32(TP::HostMessage) + be32(-3) +
        pkt(TP::HostMessage, seal("not a message")) +
        pkt(TP::HostAuxMessage, seal(messageBytes(77))) + be32(TP::HostAuxMessage) + be32(-1) + pkt(TP::HostEnd);

    // The same input runs twice, because a files request goes to the handler if one is set and
    // otherwise to the receive list.
    for (const bool withHandler : {true, false}) {
        Rig rig(input);
        QList<int> handled;
        TScreenChannelReader& reader = rig.reader(fKey, kCurrentHost);
        if (withHandler) {
            reader.setFilesRequestHandler([&](TMyMessage* m) {
                handled.append(m->code);
                // The handler owns the message it is given and has to delete it.
                delete m;
            });
        }
        TScreenChannelReader::TPacketResult r;
        while ((r = reader.readPacket()) == TScreenChannelReader::PacketHandled) {
        }
        QCOMPARE(r, TScreenChannelReader::HostEnded);

        QList<int> received;
        // receiveMessageGet() hands over ownership and returns null once the list is empty, which
        // ends the loop.
        while (TMyMessage* m = rig.messages.receiveMessageGet()) {
            received.append(m->code);
            delete m;
        }
        // The unparsable message is handed on with code 0.
        if (withHandler) {
            QCOMPARE(received, (QList<int>{TP::MsgClipboardContent, 0}));
            QCOMPARE(handled, QList<int>{TP::MsgClipboardFilesRequest});
        } else {
            QCOMPARE(received, (QList<int>{TP::MsgClipboardContent, TP::MsgClipboardFilesRequest, 0}));
        }
        std::unique_ptr<TMyMessage> auxMessage(rig.aux.receiveMessageGet());
        QCOMPARE(auxMessage->code, 77);
        QVERIFY(!rig.aux.isMessagesToReceive());
    }

    // Hosts before 69110 send kind-13 messages in the clear: those are read,
    // but clipboard traffic in the clear reaches neither the receive list
    // nor the files-request handler.
    QByteArray clear;
    for (const int code : {TP::MsgClipboardContent, TP::MsgHostClipboardChanged, TP::MsgClipboardFileList,
                           TP::MsgClipboardFilesRequest, TP::MsgTerminalSessions})
        clear += pkt(TP::HostMessage, messageBytes(code, "plain"));
    // 69109 is the last version with kind-13 messages in the clear. Of the five sent here, four
    // are clipboard traffic, so only the terminal sessions message may arrive.
    Rig rig(clear);
    TScreenChannelReader& reader = rig.reader(fKey, 69109);
    int handled = 0;
    reader.setFilesRequestHandler([&handled](TMyMessage* m) {
        delete m;
        ++handled;
    });
    // Dropped messages still count as handled packets, so the session continues past them.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(reader.readPacket(), TScreenChannelReader::PacketHandled);
    QCOMPARE(handled, 0);
    std::unique_ptr<TMyMessage> m(rig.messages.receiveMessageGet());
    QCOMPARE(m->code, qint32(TP::MsgTerminalSessions));
    QCOMPARE(m->data, QByteArray("plain"));
    QVERIFY(!rig.messages.isMessagesToReceive());
}

void TstScreenChannel::hostileHost_data()
{
    QTest::addColumn<int>("hostVersion");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("endState");

    // One byte above the limit, the smallest length that must be refused. The monitor list has a
    // limit of its own, hence the second value.
    const qint32 over = qint32(TScreenChannelLimits::maxPacketBytes() + 1);
    const qint32 overList = qint32(TScreenChannelLimits::maxMonitorListBytes() + 1);
    const QByteArray garbage(48, 'g');
    // The end states in this table fall into two groups: 6 where the length is refused or the
    // input runs out, 8 where a complete body arrives but does not decrypt.
    QTest::newRow("frame, negative length") << kCurrentHost << be32(2) + be32(-1) << 6;
    QTest::newRow("frame, oversized") << kCurrentHost << be32(2) + be32(over) << 6;
    // This version would get a pong for a frame with a payload; the refusal has to come before
    // that answer, as the test expects no written bytes.
    QTest::newRow("old Host frame, oversized, no ack") << 68001 << be32(2) + be32(over) << 6;
    QTest::newRow("discard, negative length") << kCurrentHost << be32(7) + be32(-100) << 6;
    QTest::newRow("discard, oversized") << kCurrentHost << be32(7) + be32(over) << 6;
    QTest::newRow("monitor list, negative") << kCurrentHost << be32(11) + be32(-1) << 6;
    QTest::newRow("monitor list, over its cap") << kCurrentHost << be32(11) + be32(overList) << 6;
    // An oversized message is normally skipped and the session goes on. Here only 10 of the
    // announced bytes exist, so the skipping itself runs out of input.
    QTest::newRow("message cut short while dropped") << kCurrentHost << be32(13) + be32(over) + QByteArray(10, 'x')
                                                    << 6;
    QTest::newRow("frame does not decrypt") << kCurrentHost << pkt(2, garbage) << 8;
    QTest::newRow("frame of a bare blob header") << kCurrentHost << pkt(2, QByteArray(20, 'h')) << 8;
    QTest::newRow("monitor list does not decrypt") << kCurrentHost << pkt(11, garbage) << 8;
    QTest::newRow("message does not decrypt") << kCurrentHost << pkt(13, garbage) << 8;
    // Kind 14 is decrypted whatever the Host version: 69000 sends kind 13 in the clear, yet
    // garbage in an aux message still ends in a failed decryption.
    QTest::newRow("aux message, old Host") << 69000 << pkt(14, garbage) << 8;
    QTest::newRow("frame cut short") << kCurrentHost << be32(2) + be32(100) + QByteArray(10, 'x') << 6;
    // The explicit size is needed, because a QByteArray made from a plain literal would stop at
    // the first zero byte and be empty.
    QTest::newRow("kind cut short") << kCurrentHost << QByteArray("\0\0", 2) << 6;
    QTest::newRow("length cut short") << kCurrentHost << be32(13) + QByteArray("\0", 1) << 6;
    QTest::newRow("nothing") << kCurrentHost << QByteArray() << 6;
}

void TstScreenChannel::hostileHost()
{
    QFETCH(int, hostVersion);
    QFETCH(QByteArray, input);
    QFETCH(int, endState);

    Rig rig(input);
    TScreenChannelReader& reader = rig.reader(fKey, hostVersion);
    QCOMPARE(reader.readPacket(), TScreenChannelReader::PacketFailed);
    QCOMPARE(reader.endState(), endState);
    // A failed packet must leave no trace: no frame payload, no answer and no message on either
    // list.
    QVERIFY(rig.payloads.isEmpty());
    QVERIFY(rig.io.written().isEmpty());
    QVERIFY(!rig.messages.isMessagesToReceive());
    QVERIFY(!rig.aux.isMessagesToReceive());
}

// A message longer than the packet limit is read and dropped, and the
// messages after it arrive: the session goes on.
void TstScreenChannel::oversizedMessagesAreDropped()
{
    const qint64 over = TScreenChannelLimits::maxPacketBytes() + 1;
    QByteArray input = be32(TP::HostMessage) + be32(qint32(over));
    input.append(QByteArray(over, 'x'));
    input += pkt(TP::HostMessage, seal(messageBytes(TP::MsgClipboardContent, "after")));
    Rig rig(input);
    // Drops the test's own reference to a buffer larger than the packet limit; the Rig already has
    // the bytes.
    input = QByteArray();
    TScreenChannelReader& reader = rig.reader(fKey, kCurrentHost);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(reader.readPacket(), TScreenChannelReader::PacketHandled);
    // Dropping the long message must not set an end state, and the body must be skipped to its
    // last byte for the next packet to decode.
    QCOMPARE(reader.endState(), qint32(TP::EndNone));
    QCOMPARE(rig.io.inputLeft(), 0);
    std::unique_ptr<TMyMessage> m(rig.messages.receiveMessageGet());
    QCOMPARE(m->code, qint32(TP::MsgClipboardContent));
    QCOMPARE(m->data, QByteArray("after"));
    QVERIFY(!rig.messages.isMessagesToReceive());
}

// ---- writer

void TstScreenChannel::firstPassOrder()
{
    xvmtest::MockClock clock;
    Rig rig;
    // Queued before the aux message, to show below that the send order does not depend on the
    // order of queueing.
    auto* main = new TMyMessage();
    main->code = TP::MsgClipboardSet;
    main->data = "local clipboard";
    rig.messages.sendMessageAdd(main);
    auto* second = new TMyMessage();
    second->code = 42;
    rig.aux.sendMessageAdd(second);

    TScreenChannelWriter& writer = rig.writer(fKey, kCurrentHost);
    QCOMPARE(writer.runPass(), TScreenChannelWriter::PassIdle);
    const QList<Sent> sent = rig.sent();
    // The first pass sends aux messages, then main ones, then the kind-6 packet with value 0.
    QCOMPARE(kinds(sent), (QList<qint32>{14, 13, 6}));
    QCOMPARE(sent[2].value, 0);
    TMyMessage read;
    QVERIFY(read.unSerialize(open(sent[0].body)));
    QCOMPARE(read.code, 42);
    QVERIFY(read.unSerialize(open(sent[1].body)));
    QCOMPARE(read.code, qint32(TP::MsgClipboardSet));
    QCOMPARE(read.data, QByteArray("local clipboard"));
    QVERIFY(!rig.messages.isMessagesToSend());

    rig.io.clearWritten();
    // The kind-6 packet goes out only once. The clock stands still, so no keep-alive or probe
    // falls due and further passes write nothing.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(writer.runPass(), TScreenChannelWriter::PassIdle);
    QVERIFY(rig.io.written().isEmpty());
}

void TstScreenChannel::oldHostMessagesAreDropped()
{
    xvmtest::MockClock clock;
    Rig rig;
    rig.messages.sendMessageAdd(new TMyMessage());
    rig.aux.sendMessageAdd(new TMyMessage());
    // At 70139 queued messages are taken off both lists without being sent, so they do not pile
    // up; only the kind-6 packet goes out.
    QCOMPARE(rig.writer(fKey, 70139).runPass(), TScreenChannelWriter::PassIdle);
    QCOMPARE(kinds(rig.sent()), QList<qint32>{6});
    QVERIFY(!rig.messages.isMessagesToSend());
    QVERIFY(!rig.aux.isMessagesToSend());
}

void TstScreenChannel::keepAliveCadence()
{
    // The clock is not passed to the writer, yet the writer follows its advance() calls, so it has
    // to exist before the writer does.
    xvmtest::MockClock clock;
    Rig rig;
    TScreenChannelWriter& writer = rig.writer(fKey, kCurrentHost);
    auto keepAlives = [&] { return kinds(rig.sent()).count(3); };

    writer.runPass();
    // Exactly 2000 ms is not enough: the keep-alive needs more than that, so it comes at 2001. The
    // second pass at that same time sends none.
    clock.advance(2000);
    writer.runPass();
    QCOMPARE(keepAlives(), 0);
    clock.advance(1);
    writer.runPass();
    writer.runPass();
    QCOMPARE(keepAlives(), 1);
    // Also while events flow: the next one 2100 ms later.
    for (int i = 0; i < 5; ++i) {
        clock.advance(700);
        rig.sink.appendEvent({1, i, 0, 0, 0});
        QCOMPARE(writer.runPass(), TScreenChannelWriter::PassEvents);
        // Steps of 700 ms give 700 and 1400 for i = 0 and 1, then 2100 at i = 2, where the second
        // keep-alive goes out. By i = 4 another 1400 ms have passed; the 600 below make exactly
        // 2000, and 1 more brings the third.
        QCOMPARE(keepAlives(), i < 2 ? 1 : 2);
    }
    clock.advance(600);
    writer.runPass();
    QCOMPARE(keepAlives(), 2);
    clock.advance(1);
    writer.runPass();
    QCOMPARE(keepAlives(), 3);
}

void TstScreenChannel::eventBlocks_data()
{
    QTest::addColumn<bool>("zstd");
    QTest::newRow("zstd") << true;
    QTest::newRow("zlib") << false;
}

void TstScreenChannel::eventBlocks()
{
    QFETCH(bool, zstd);
    xvmtest::MockClock clock;
    Rig rig;
    TScreenChannelWriter& writer = rig.writer(fKey, kCurrentHost, zstd);
    // Gets the kind-6 packet out of the way, so that after clearWritten() only event blocks remain
    // to be compared.
    writer.runPass();
    rig.io.clearWritten();

    const base::TMyInputEvent a{1, 2, 3, 4, 5};
    // A negative and a large field value, so that the block is checked with more than small
    // positive numbers.
    const base::TMyInputEvent b{2, -1, 65535, 0, 1};
    const base::TMyInputEvent c{3, 0, 0, 0, 0};
    const unsigned char first = rig.sink.currentEventBuffer();
    rig.sink.appendEvent(a);
    rig.sink.appendEvent(b);
    QCOMPARE(writer.runPass(), TScreenChannelWriter::PassEvents);
    // Events added now go to the other buffer; the sent ones stay in theirs
    // until the next swap.
    QCOMPARE(rig.sink.currentEventBuffer(), first ^ 1);
    QCOMPARE(rig.sink.bufferContents(first).size(), 2);
    rig.sink.appendEvent(c);
    QCOMPARE(writer.runPass(), TScreenChannelWriter::PassEvents);
    // The second pass returns to the first buffer and empties it, so the events a and b cannot be
    // sent again with a later block.
    QVERIFY(rig.sink.bufferContents(first).isEmpty());
    QCOMPARE(writer.runPass(), TScreenChannelWriter::PassIdle);
    QVERIFY(rig.sink.bufferContents(first ^ 1).isEmpty());

    const QList<Sent> sent = rig.sent();
    QCOMPARE(kinds(sent), (QList<qint32>{4, 4}));
    QList<QByteArray> blocks;
    for (const Sent& s : sent) {
        // Undoes the writer's steps in reverse: it compresses the block first and encrypts the
        // result.
        const QByteArray packed = open(s.body);
        QByteArray block;
        QVERIFY(zstd ? TZstdCompressionQt::decompressData(packed, block)
                     : TMyZLibCompressor::gzipDecompress(packed, block));
        blocks.append(block);
    }
    QByteArray one;
    a.appendTo(one);
    b.appendTo(one);
    QByteArray two;
    c.appendTo(two);
    // A block is the plain sequence of its events' records without a count in front. Events a and
    // b share one block because a single pass picked them up.
    QCOMPARE(blocks, (QList<QByteArray>{one, two}));
}

void TstScreenChannel::probeWhenIdle()
{
    xvmtest::MockClock clock;
    Rig rig;
    TScreenChannelWriter& writer = rig.writer(fKey, kCurrentHost);
    // Returns the tick stored in each probe sent so far. Kind 13 also carries ordinary messages,
    // so the code is checked after decryption.
    auto probes = [&] {
        QList<qint64> ticks;
        for (const Sent& s : rig.sent()) {
            TMyMessage m;
            if (s.kind == 13 && m.unSerialize(open(s.body)) && m.code == TP::MsgThroughputProbe)
                ticks.append(m.int_param);
        }
        return ticks;
    };

    // Input that keeps coming holds the probe back.
    for (int i = 0; i < 4; ++i) {
        clock.advance(5000);
        rig.sink.appendEvent({1, 0, 0, 0, 0});
        writer.runPass();
    }
    QVERIFY(!rig.messages.isMessagesToSend());
    // The first idle pass after more than 10 s queues one; the next sends it.
    writer.runPass();
    QVERIFY(rig.messages.isMessagesToSend());
    const qint64 queuedAt = clock.tickCount();
    writer.runPass();
    QCOMPARE(probes(), QList<qint64>{queuedAt});
    // Exactly 10000 ms after the first probe was queued, two passes bring nothing; 1 ms more makes
    // the next one due. The passes come in pairs because one queues and the following one sends.
    clock.advance(10000);
    writer.runPass();
    writer.runPass();
    QCOMPARE(probes().size(), 1);
    clock.advance(1);
    writer.runPass();
    writer.runPass();
    QCOMPARE(probes().size(), 2);
}

void TstScreenChannel::writerFailures_data()
{
    QTest::addColumn<bool>("failCompression");
    QTest::addColumn<bool>("withKey");
    QTest::addColumn<bool>("withMessage");
    QTest::addColumn<int>("writeLimit");
    QTest::addColumn<int>("endState");

    QTest::newRow("compression fails") << true << true << false << -1 << int(TP::EndCompression);
    QTest::newRow("event block not encrypted") << false << false << false << -1 << int(TP::EndEncryption);
    QTest::newRow("message not encrypted") << false << false << true << -1 << int(TP::EndEncryption);
    // With a limit of 0 the first write fails. In the next row 8 bytes let through just the kind-6
    // packet, four bytes of kind and four of value, so the failure falls on the event block.
    QTest::newRow("write fails") << false << true << false << 0 << int(TP::EndInputOutput);
    QTest::newRow("event write fails") << false << true << false << 8 << int(TP::EndInputOutput);
}

void TstScreenChannel::writerFailures()
{
    QFETCH(bool, failCompression);
    QFETCH(bool, withKey);
    QFETCH(bool, withMessage);
    QFETCH(int, writeLimit);
    QFETCH(int, endState);

    xvmtest::MockClock clock;
    Rig rig;
    rig.io.setWriteLimit(writeLimit);
    // Messages are sent before events, so in this row encryption already fails on the message and
    // the event block is not reached.
    if (withMessage)
        rig.messages.sendMessageAdd(new TMyMessage());
    rig.sink.appendEvent({1, 0, 0, 0, 0});
    TScreenChannelWriter& writer = rig.writer(withKey ? fKey : 0u, kCurrentHost);
    // The replacement reports failure for any input, which has to end the session rather than send
    // the events uncompressed.
    if (failCompression)
        writer.setCompressor([](const QByteArray&, QByteArray&) { return false; });
    QCOMPARE(writer.runPass(), TScreenChannelWriter::PassFailed);
    QCOMPARE(writer.endState(), endState);
    // Nothing of the failed packet went out.
    for (const Sent& s : rig.sent())
        QVERIFY(s.kind != 4);
}

// Runs the tests without a GUI application. The .moc include is needed because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstScreenChannel)
#include "tst_screenchannel.moc"
