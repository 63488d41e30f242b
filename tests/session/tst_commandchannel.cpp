// Command channel: request and reply forms, the exchange with a Host, and
// what a reply changes in the connection.

#include "addressbook/connection.h"
#include "core/commonutils.h"
#include "core/compression.h"
#include "core/encryption.h"
#include "core/globalviewer.h"
#include "core/version.h"
#include "network/tcpsocket.h"
#include "session/channelopener.h"
#include "session/commandprocessor.h"
#include "seamfixture.h"
#include "testconnections.h"

#include "memoryiohandler.h"
#include "testdata.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>
#include <QtTest>

using xvmtest::be32;
using xvmtest::le32;

namespace {

// Compresses first and encrypts second; open() undoes the two steps in the reverse order. A
// failure in either step gives an empty array, so a test that sends the result would send a
// zero-length blob rather than stop here.
QByteArray seal(quint32 key, const QByteArray& plain)
{
    QByteArray packed;
    if (!TMyZLibCompressor::gzipCompress(plain, packed, -1) || !TMyEncryptionQt::encryptData(key, packed))
        return {};
    return packed;
}

// The blob is taken by value because decryptData works on the array it is given, and the decrypted
// bytes then go on to the decompressor. An empty result can mean a wrong key, damaged data or an
// empty plain text; callers cannot tell these apart.
QByteArray open(quint32 key, QByteArray blob)
{
    QByteArray plain;
    if (!TMyEncryptionQt::decryptData(key, blob) || !TMyZLibCompressor::gzipDecompress(blob, plain))
        return {};
    return plain;
}

// Builds the plain form of a reply: a little-endian 32-bit length, the UTF-16 string list, then
// raw data. The length counts the bytes of the encoded text only, neither the number of strings
// nor the data. The last string is the command code, so replyOf({"26"}, infoXml) is a code 26
// reply with no other strings and infoXml as its data.
QByteArray replyOf(const QList<QString>& strings, const QByteArray& data = {})
{
    const QByteArray text = TCommonUtils::saveTextAsStringListUtf16(strings);
    return le32(static_cast<qint32>(text.size())) + text + data;
}

// The Host's side of one command channel, driven by the test's event loop:
// reads the request, records it, then answers with a script.
class TCommandHostPeer : public QObject
{
public:
    // The key handle must be the one the connection under test uses, or the recorded request will
    // not open. No port is passed to listen(), so the system picks a free one and port() has a
    // useful value once construction is done.
    explicit TCommandHostPeer(quint32 key) : fKey(key)
    {
        QObject::connect(&fServer, &QTcpServer::newConnection, this, [this] {
            // There is one socket, one buffer and one fRequestDone flag per peer, and nothing
            // resets them on a new connection. A peer therefore serves a single channel, and each
            // loopback test creates its own.
            fSocket = fServer.nextPendingConnection();
            QObject::connect(fSocket, &QTcpSocket::readyRead, this, [this] { onData(); });
            QObject::connect(fSocket, &QTcpSocket::disconnected, this, [this] { fDisconnected = true; });
        });
        fServer.listen(QHostAddress::LocalHost);
    }

    quint16 port() const { return fServer.serverPort(); }

    // Holds raw wire bytes, including the big-endian words ahead of any sealed reply. It must be
    // set before the event loop runs, since onData() writes it as soon as the request is complete.
    QByteArray fAnswer;  // written once the request is in
    QList<QList<QString>> fCommands;
    QList<QByteArray> fRequestData;
    bool fFinalWordRead = false;
    bool fDisconnected = false;

private:
    // Works in two phases, because TCP may deliver the bytes in pieces of any size: first it
    // gathers a whole request, then it looks for the final word. An early return leaves the buffer
    // as it is, and the next readyRead continues from there.
    void onData()
    {
        fBuffer.append(fSocket->readAll());
        if (!fRequestDone) {
            if (fBuffer.size() < 4)
                return;
            // The outer length is big-endian and counts the sealed blob without its own four
            // bytes. The length inside the opened blob is little-endian.
            const qint32 n = qFromBigEndian<qint32>(fBuffer.constData());
            if (fBuffer.size() < 4 + n)
                return;
            const QByteArray plain = open(fKey, fBuffer.mid(4, n));
            // Removes just the request, so a final word that came in the same read stays in the
            // buffer for the check below.
            fBuffer.remove(0, 4 + n);
            fRequestDone = true;
            // A blob that does not open yields fewer than four bytes, and t becomes 0. An entry is
            // still recorded, so the test's comparison of fCommands fails instead of the peer
            // breaking on a short array.
            const qint32 t = plain.size() >= 4 ? qFromLittleEndian<qint32>(plain.constData()) : 0;
            fCommands.append(TCommonUtils::parseStringListUtf16(plain.mid(4, t)));
            fRequestData.append(plain.mid(4 + t));
            fSocket->write(fAnswer);
        }
        // The final word is a 32-bit zero at the front of the buffer. It is looked for once the
        // request is done; a word with another value stays where it is and leaves fFinalWordRead
        // false.
        if (fBuffer.size() >= 4 && qFromBigEndian<qint32>(fBuffer.constData()) == 0) {
            fFinalWordRead = true;
            fBuffer.remove(0, 4);
        }
    }

    quint32 fKey;
    QTcpServer fServer;
    QTcpSocket* fSocket = nullptr;
    QByteArray fBuffer;
    bool fRequestDone = false;
};

} // namespace

// Tests the command channel in three layers: the request and reply forms through static functions,
// the exchange through runExchange() on an in-memory stream, and the whole path through
// sendMessage() to a loopback peer. The tests share fConnection and the key made in
// initTestCase(), so cleanup() puts back the fields that they change.
class TstCommandChannel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // The opener held by the seam captures this object. fSeam is declared before fConnection and
    // fHeld, so without this reset it would be destroyed after them.
    void cleanupTestCase() { fSeam.reset(); }
    void cleanup();
    void request_data();
    void request();
    void parseReply_data();
    void parseReply();
    void exchange_data();
    void exchange();
    void answerWaitRunsOut();
    void keyMissingSendsNothing();
    void loopbackSystemInformation();
    void loopbackKeepAliveWithoutReplyData();

private:
    quint32 fKey = 0;
    std::unique_ptr<xvmtest::SeamFixture> fSeam;
    TConnection fConnection;
    xvmtest::TestConnections fHeld;
    int fViewUpdates = 0;
    // Passed on by the channel opener as the Host's version. The exchange rows expect the final
    // word at 70180 and none at 70179, and loopbackSystemInformation() waits for that word.
    qint32 fChannelHostVersion = 70180;
    // A loopback test sets this from its peer before it calls sendMessage(); the opener reads it
    // when a channel is opened.
    quint16 fPeerPort = 0;
};

void TstCommandChannel::initTestCase()
{
    // Registers a 32-byte key and gets a handle back; from here on the handle is passed around,
    // not the bytes. Zero stands for no key, which is what keyMissingSendsNothing() passes.
    fKey = TMyEncryption::addOpenSSLKey(TMyEncryption::Bytes(32, 7));
    QVERIFY(fKey != 0);
    fConnection.fSessionKeyHandle = fKey;
    // Lookups by id go through fHeld, so only a listed connection is found. The id
    // "{no-such-connection}" used later depends on not being listed.
    fHeld.list(fConnection.fRuntimeId, fConnection);
    GlobalViewer::FindConnectionById = [this](const QString& id) { return fHeld.find(id); };
    GlobalViewer::NotifyConnectionViewUpdate = [this](const QString& id) {
        if (id == fConnection.fRuntimeId)
            ++fViewUpdates;
    };
    // Stands in for the channel set-up: a plain loopback connection to the
    // test peer, carrying the connection's session key.
    fSeam = std::make_unique<xvmtest::SeamFixture>();
    fSeam->setChannelOpener([this](const TConnectionHold& connection, int mode) -> std::optional<TOpenChannel> {
        if (mode != TCommandProcessorThread::ChannelMode)
            return std::nullopt;
        auto socket = std::make_shared<network::TTCPSocket>();
        if (!socket->connectToHost(QStringLiteral("127.0.0.1"), fPeerPort))
            return std::nullopt;
        TOpenChannel channel;
        // fIo and fClose hold bare pointers to the socket. The shared pointer in fOwner keeps it
        // alive for as long as the channel exists.
        channel.fOwner = socket;
        channel.fIo = socket.get();
        channel.fKeyHandle = connection->fSessionKeyHandle;
        channel.fHostVersionNumber = fChannelHostVersion;
        channel.fClose = [s = socket.get()] { s->close(); };
        return channel;
    });
}

// Qt Test runs this after each test function and each data row. A user name or count left over
// from one test could otherwise make the next one pass or fail wrongly.
void TstCommandChannel::cleanup()
{
    fViewUpdates = 0;
    fConnection.fMissedKeepAlives = 0;
    fConnection.fSystemInformation.current_user_name.clear();
}

void TstCommandChannel::request_data()
{
    // "four" holds the four positional strings of a command. Empty ones at the end are dropped,
    // while an empty one before a filled one keeps its place: "", "b", "", "" becomes "", "b" and
    // then the code "26".
    QTest::addColumn<QList<QString>>("four");
    QTest::addColumn<QList<QString>>("extra");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<QString>>("expected");

    const QList<QString> none;
    QTest::newRow("nothing") << QList<QString>{"", "", "", ""} << none << QByteArray()
                             << QList<QString>{"26"};
    QTest::newRow("first only") << QList<QString>{"a", "", "", ""} << none << QByteArray()
                                << QList<QString>{"a", "26"};
    QTest::newRow("inner empty kept") << QList<QString>{"", "b", "", ""} << none << QByteArray()
                                      << QList<QString>{"", "b", "26"};
    // Trimming applies to the four strings but not to the extra list, so its empty last string
    // survives. The data starts with a zero byte, hence the explicit size of 9: two control bytes
    // and the seven letters of "payload".
    QTest::newRow("extra and data") << QList<QString>{"x", "", "", "y"} << QList<QString>{"e1", ""}
                                    << QByteArray("\x00\x01payload", 9)
                                    << QList<QString>{"x", "", "", "y", "e1", "", "26"};
}

void TstCommandChannel::request()
{
    QFETCH(QList<QString>, four);
    QFETCH(QList<QString>, extra);
    QFETCH(QByteArray, data);
    QFETCH(QList<QString>, expected);

    // Empty lists and empty data are passed as null pointers, so these rows also cover the calls
    // that leave both arguments out.
    const QByteArray req = TCommandProcessorThread::buildRequest(26, four[0], four[1], four[2], four[3],
                                                                 extra.isEmpty() ? nullptr : &extra,
                                                                 data.isEmpty() ? nullptr : &data);
    const QByteArray text = TCommonUtils::saveTextAsStringListUtf16(expected);
    QCOMPARE(req, le32(static_cast<qint32>(text.size())) + text + data);
    // The same form is read back as a reply.
    const auto reply = TCommandProcessorThread::parseReply(req);
    QVERIFY(reply);
    QCOMPARE(reply->code, 26);
    // parseReply() takes the last string off as the code. In the "extra and data" row, seven
    // strings on the wire become code 26 and six strings.
    QCOMPARE(reply->strings, expected.mid(0, expected.size() - 1));
    QCOMPARE(reply->data, data);
}

void TstCommandChannel::parseReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("valid");

    // A valid text for the rows that damage the length, so that the four bytes before it are the
    // only thing wrong.
    const QByteArray text = TCommonUtils::saveTextAsStringListUtf16({"5"});
    QTest::newRow("valid") << replyOf({"5"}) << true;
    QTest::newRow("too short") << QByteArray("\x01\x00", 2) << false;
    QTest::newRow("zero length") << le32(0) + text << false;
    QTest::newRow("negative length") << le32(-4) + text << false;
    // Claims one byte more than the reply holds, the smallest overrun possible.
    QTest::newRow("length beyond end") << le32(static_cast<qint32>(text.size()) + 1) + text << false;
    // The last string decides: "a" is harmless here, but a code of 0 makes the whole reply
    // invalid.
    QTest::newRow("code zero") << replyOf({"a", "0"}) << false;
    QTest::newRow("code not a number") << replyOf({"26x"}) << false;
    // This is 2 to the power 32, which would become 0 if cut down to 32 bits.
    QTest::newRow("code too large") << replyOf({"4294967296"}) << false;
}

void TstCommandChannel::parseReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, valid);
    QCOMPARE(TCommandProcessorThread::parseReply(reply).has_value(), valid);
}

void TstCommandChannel::exchange_data()
{
    // Each answer is a script of big-endian 32-bit words. Zeros mean the Host is still busy and a
    // non-zero word ends the wait. The result word follows: -1 for no reply data, or 0 followed by
    // a length and a sealed reply. No row carries a valid sealed reply, so replyReceived is false
    // throughout; loopbackSystemInformation() covers that case.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<qint32>("hostVersion");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<bool>("replyReceived");
    QTest::addColumn<bool>("finalWord");

    QTest::newRow("no reply data, new host") << be32(7) + be32(-1) << 70180 << false << false << true;
    QTest::newRow("no reply data, old host") << be32(7) + be32(-1) << 70179 << false << false << false;
    // Two busy words are skipped, 1 ends the wait and -1 says that there is no data, so the
    // exchange succeeds and the final word is sent.
    QTest::newRow("busy then no data") << be32(0) + be32(0) + be32(1) + be32(-1) << 70180 << false << false
                                       << true;
    QTest::newRow("closed before ready") << QByteArray() << 70180 << true << false << false;
    QTest::newRow("closed before result") << be32(1) << 70180 << true << false << false;
    QTest::newRow("reply length zero") << be32(1) + be32(0) + be32(0) << 70180 << true << false << false;
    // Announces 2147483647 bytes and delivers none; the exchange has to end as failed.
    QTest::newRow("reply length huge") << be32(1) + be32(0) + be32(0x7fffffff) << 70180 << true << false
                                       << false;
    QTest::newRow("reply cut short") << be32(1) + be32(0) + be32(100) + QByteArray(20, 'x') << 70180 << true
                                     << false << false;
    // All 40 announced bytes arrive, so the failure comes from opening the blob and not from
    // reading it.
    QTest::newRow("reply not encrypted") << be32(1) + be32(0) + be32(40) + QByteArray(40, 'x') << 70180
                                         << true << false << false;
}

void TstCommandChannel::exchange()
{
    QFETCH(QByteArray, answer);
    QFETCH(qint32, hostVersion);
    QFETCH(bool, failed);
    QFETCH(bool, replyReceived);
    QFETCH(bool, finalWord);

    // runExchange() is called directly on the test's thread; the command thread is never started.
    // The whole answer is readable from the outset, and everything written is kept for the checks.
    network::TMemoryIOHandler io(answer);
    TCommandProcessorThread command(fConnection.fRuntimeId,
                                    TCommandProcessorThread::buildRequest(5, {}, {}, {}, {}, nullptr, nullptr));
    command.runExchange(io, fKey, hostVersion);

    // Holds for the failing rows too, because each of them fails after the request has gone out.
    QVERIFY(command.fSent);
    QCOMPARE(command.fFailed, failed);
    QCOMPARE(command.fReplyReceived, replyReceived);
    const QByteArray written = io.written();
    const qint32 n = qFromBigEndian<qint32>(written.constData());
    QCOMPARE(open(fKey, written.mid(4, n)), command.fRequest);
    // What follows the sealed request must be exactly one zero word or nothing at all, so stray
    // output fails the test as well.
    QCOMPARE(written.mid(4 + n), finalWord ? be32(0) : QByteArray());
}

void TstCommandChannel::answerWaitRunsOut()
{
    // Gives 8000 bytes of busy words, far more than the 250 ms wait should use up. The inputLeft()
    // check at the end shows that the time limit ended the wait and not the end of the input.
    QByteArray zeros;
    for (int i = 0; i < 2000; ++i)
        zeros += be32(0);
    network::TMemoryIOHandler io(zeros);
    TCommandProcessorThread command(fConnection.fRuntimeId,
                                    TCommandProcessorThread::buildRequest(5, {}, {}, {}, {}, nullptr, nullptr));
    command.setAnswerWaitMs(250);
    bool closed = false;
    command.runExchange(io, fKey, 70180, [&] {
        closed = true;
        io.close();
    });
    QVERIFY(closed);
    QVERIFY(command.fSent);
    QVERIFY(command.fFailed);
    QVERIFY(!command.fReplyReceived);
    QVERIFY(io.inputLeft() > 0);
}

void TstCommandChannel::keyMissingSendsNothing()
{
    // With a key this answer would make the exchange succeed: ready, then no data. The failure can
    // thus come only from the missing key, and not even a length word may be written.
    network::TMemoryIOHandler io(be32(1) + be32(-1));
    TCommandProcessorThread command(fConnection.fRuntimeId,
                                    TCommandProcessorThread::buildRequest(5, {}, {}, {}, {}, nullptr, nullptr));
    command.runExchange(io, 0, 70180);
    QVERIFY(!command.fSent);
    QVERIFY(command.fFailed);
    QVERIFY(io.written().isEmpty());
}

void TstCommandChannel::loopbackSystemInformation()
{
    TCommandHostPeer peer(fKey);
    fPeerPort = peer.port();
    TSystemInformation info;
    info.current_user_name = QStringLiteral("operator");
    QByteArray infoXml;
    QVERIFY(info.serialize(infoXml));
    const QByteArray reply = seal(fKey, replyOf({"26"}, infoXml));
    // The script in order: one busy word, ready, a reply follows, the length of the sealed reply,
    // the reply itself.
    peer.fAnswer = be32(0) + be32(3) + be32(0) + be32(static_cast<qint32>(reply.size())) + reply;

    int done = 0;
    bool sent = false;
    bool failed = true;
    TCommandProcessorThread::sendMessage(fConnection.fRuntimeId, TCommandCode::SystemInformation, {}, {}, {}, {}, nullptr, nullptr,
                                         [&](TCommandProcessorThread& t) {
                                             ++done;
                                             sent = t.fSent;
                                             failed = t.fFailed;
                                         });
    // The peer lives in this thread and needs its event loop, which QTRY_COMPARE keeps running. A
    // plain blocking wait would leave the request unanswered.
    QTRY_COMPARE(done, 1);
    QVERIFY(sent);
    QVERIFY(!failed);
    QCOMPARE(peer.fCommands, QList<QList<QString>>{{"26"}});
    QCOMPARE(fConnection.fSystemInformation.current_user_name, QStringLiteral("operator"));
    QCOMPARE(fViewUpdates, 1);
    // Waited for separately, since the peer may read the final word later than the callback runs.
    QTRY_VERIFY(peer.fFinalWordRead);
}

void TstCommandChannel::loopbackKeepAliveWithoutReplyData()
{
    TCommandHostPeer peer(fKey);
    fPeerPort = peer.port();
    peer.fAnswer = be32(1) + be32(-1);
    // A count other than zero, so that both a wrong reset and the right one further down would
    // show.
    fConnection.fMissedKeepAlives = 2;

    // An unknown connection sends nothing; the known one is carried.
    int unknownDone = 0;
    TCommandProcessorThread::sendMessage(QStringLiteral("{no-such-connection}"), TCommandCode::PowerControl, "1", {}, {}, {}, nullptr,
                                         nullptr, [&](TCommandProcessorThread&) { ++unknownDone; });
    int done = 0;
    bool replyReceived = true;
    TCommandProcessorThread::sendMessage(fConnection.fRuntimeId, TCommandCode::KeepAlive, {}, {}, {}, {}, nullptr, nullptr,
                                         [&](TCommandProcessorThread& t) {
                                             ++done;
                                             replyReceived = t.fReplyReceived;
                                         });
    QTRY_COMPARE(done, 1);
    // The callback is not called at all for an unknown connection, so a caller cannot count on it
    // to learn of that failure.
    QCOMPARE(unknownDone, 0);
    QVERIFY(!replyReceived);
    QCOMPARE(peer.fCommands, QList<QList<QString>>{{"5"}});
    // Without reply data nothing of the connection changes.
    QCOMPARE(fConnection.fMissedKeepAlives, 2);

    // The keep-alive reply resets the count.
    TCommandProcessorThread::processor(fConnection, 5, {}, {});
    QCOMPARE(fConnection.fMissedKeepAlives, 0);
}

// Creates an application object without a GUI, which is enough for the event loop, sockets and
// threads used here. The moc file is included below because the test class is declared in this
// source file.
QTEST_GUILESS_MAIN(TstCommandChannel)
#include "tst_commandchannel.moc"
