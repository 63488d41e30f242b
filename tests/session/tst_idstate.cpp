// Internet-ID online-state check: grouping by server, the state answer, and
// whole checks against loopback state servers.

#include "linelog.h"
#include "addressbook/connection.h"
#include "core/commonutils.h"
#include "core/globalconst.h"
#include "core/message.h"
#include "core/universallog.h"
#include "core/version.h"
#include "session/checkidstate.h"
#include "session/connectionmanager.h"
#include "streamframing.h"
#include "testdata.h"

#include <QMutex>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>
#include <QtTest>

#include <memory>

using xvmtest::le64;

namespace {

// An Internet-ID state server on loopback: takes the hello, replies, then
// speaks the stream transport without a key and answers the state request.
class TStateServer : public QObject
{
public:
    // Each value names the point where the server leaves the normal course. The two hello values
    // stop after the hello reply, Garbage and WrongCode spoil the answer to the state request, and
    // Answer goes through to the end.
    enum Behaviour { Answer, Garbage, WrongCode, HelloReplyEmpty, HelloReplyTooLong };

    // The answer is a list of "id=state" lines, sent as given without regard to which IDs were
    // asked for. This lets a test leave an ID out or give it an empty state.
    explicit TStateServer(Behaviour behaviour, QList<QString> answer = {})
        : fBehaviour(behaviour)
        , fAnswer(std::move(answer))
    {
        QObject::connect(&fServer, &QTcpServer::newConnection, this, [this] {
            fSocket = fServer.nextPendingConnection();
            QObject::connect(fSocket, &QTcpSocket::readyRead, this, [this] { onData(); });
        });
        fServer.listen(QHostAddress::LocalHost);
    }

    quint16 port() const { return fServer.serverPort(); }

    TMyMessage fHello;
    bool fHelloRead = false;
    QList<QString> fRequestedIds;

private:
    // Handles the hello once, then any number of transport blocks. Incomplete input stays in
    // fBuffer until the next readyRead.
    void onData()
    {
        fBuffer.append(fSocket->readAll());
        if (!fHelloRead) {
            if (fBuffer.size() < 8)
                return;
            // The hello has a little-endian 64-bit length before it, whereas the blocks after it
            // use a big-endian one.
            const qint64 x = qFromLittleEndian<qint64>(fBuffer.constData());
            if (fBuffer.size() < 8 + x)
                return;
            fHello.unSerialize(fBuffer.mid(8, x));
            fBuffer.remove(0, 8 + x);
            fHelloRead = true;
            if (fBehaviour == HelloReplyEmpty) {
                fSocket->write(le64(0));
                return;
            }
            if (fBehaviour == HelloReplyTooLong) {
                // One byte more than 1024 * 1024. Only the length is sent, so the client has to
                // give up on the number alone or on the missing body.
                fSocket->write(le64(1048577));
                return;
            }
            // No return follows, because the first block may already be in the buffer behind the
            // hello, and another readyRead might not come for it.
            fSocket->write(le64(3) + "hi!");
        }
        // Stream transport blocks: int64 big-endian length, then the body.
        while (fBuffer.size() >= 8) {
            const qint64 n = qFromBigEndian<qint64>(fBuffer.constData());
            if (fBuffer.size() < 8 + n)
                return;
            const QByteArray body = fBuffer.mid(8, n);
            fBuffer.remove(0, 8 + n);
            // An empty block carries no messages, so there is nothing to unpack.
            if (n == 0)
                continue;
            QByteArray batch;
            if (!xvmpeer::unpackBlockBody(body, xvmpeer::Packing::Zlib, {}, batch))
                continue;
            // The splitter is a member, so it keeps its state from one block to the next, and one
            // block may also yield several messages.
            fSplitter.append(batch);
            QList<xvmpeer::PeerMessage> messages;
            fSplitter.take(messages);
            for (const auto& m : messages)
                onMessage(m);
        }
    }

    void onMessage(const xvmpeer::PeerMessage& m)
    {
        TMyMessage request;
        // Code 10 must appear twice, on the transport message and in the document inside it;
        // anything else is ignored without an answer.
        if (m.code != 10 || !request.unSerialize(m.payload) || request.code != 10)
            return;
        fRequestedIds = TCommonUtils::parseStringListUtf16(request.data);
        if (fBehaviour == Garbage) {
            // Read as a block length, eight of these bytes give -1, so the client gets no usable
            // block.
            fSocket->write(QByteArray(64, '\xff'));
            return;
        }
        TMyMessage answer;
        // Only the code inside the document changes. The transport message below keeps 10, so the
        // client has to look into the document to notice.
        answer.code = fBehaviour == WrongCode ? 11 : 10;
        answer.data = TCommonUtils::saveTextAsStringListUtf16(fAnswer);
        QByteArray document;
        answer.serialize(document);
        // Packs from the inside out: document, batch, compressed body, length in front. onData()
        // takes the same layers off in the opposite order.
        const QByteArray batch = xvmpeer::encodeBatch({{10, document}});
        fSocket->write(xvmpeer::frameBlock(xvmpeer::packBlockBody(batch, xvmpeer::Packing::Zlib, {})));
    }

    Behaviour fBehaviour;
    QList<QString> fAnswer;
    QTcpServer fServer;
    QTcpSocket* fSocket = nullptr;
    QByteArray fBuffer;
    xvmpeer::BatchSplitter fSplitter;
};

// The ID is stored exactly as written, with spaces or dashes, so that the code under test has to
// bring it to its plain form.
std::unique_ptr<TConnection> idConnection(const QString& id, bool custom, const QString& server = {},
                                          qint32 port = 0)
{
    auto c = std::make_unique<TConnection>();
    c->use_internet_id = true;
    c->peer_id = id;
    c->use_custom_inet_server = custom;
    c->inet_server = server;
    c->inet_id_port = port;
    return c;
}

// Takes a free port from the system and gives it up when probe is destroyed on return. A
// connection to it is then refused rather than left waiting.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// Runs one check thread to its end while the test's event loop serves the peers.
void runCheck(TCheckIDStateThread& thread)
{
    // The spy is in place before the thread starts, so the signal of a very quick check is not
    // missed.
    QSignalSpy finished(&thread, &QThread::finished);
    thread.start();
    QVERIFY(finished.wait(30000));
}

// Stands where the address-book view applies finished checks: applies each
// answer to the manager's connections and deletes the thread.
class TStateApplier : public QObject
{
    Q_OBJECT

public:
    explicit TStateApplier(TConnectionManager& manager) : fManager(manager) {}

    int fFinished = 0;
    QList<QString> fChanged; // peer ids of connections whose flag changed

public slots:
    // Relies on sender() and so works only as a slot connected to a signal of the check thread; a
    // direct call would return at once.
    void checkIdStateThreadFinishedHandler()
    {
        auto* thread = qobject_cast<TCheckIDStateThread*>(sender());
        if (!thread)
            return;
        // applyStates() returns the ids of the connections whose flag it changed. They are turned
        // into peer ids here because those are what the tests compare.
        for (const QString& id : TCheckIDStateThread::applyStates(fManager, *thread))
            fChanged.append(fManager.getConnectionById(id)->peer_id);
        ++fFinished;
        // The thread is the sender of the signal being handled, so it is deleted later from the
        // event loop and not on the spot.
        thread->deleteLater();
    }

private:
    TConnectionManager& fManager;
};

} // namespace

// Checks the state request from its parts to the whole: grouping and parsing on their own, single
// check threads against loopback servers, and finally a check of a full manager with the results
// applied. The servers live in the test's thread, so each wait must keep the event loop running.
class TstIdState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void grouping();
    void parseStates_data();
    void parseStates();
    void twoServers();
    void serverFailures_data();
    void serverFailures();
    void refusedCustomServerNoRetry();
    void managerCheckAppliesAnswers();

private:
    xvmtest::LineLog fLog;
};

void TstIdState::initTestCase()
{
    // The global log points at a member of the test object, where refusedCustomServerNoRetry()
    // later reads the lines.
    GlobalViewer::Log = &fLog;
}

void TstIdState::grouping()
{
    // The first two IDs differ only in their separators and must end up as one entry, "123456789".
    auto a = idConnection("123 456 789", false);
    auto b = idConnection("123-456-789", false);
    auto c = idConnection("111222333", true, "Ids.Example.TEST", 7000);
    // Same server as the line above, apart from upper and lower case, but with another port. Both
    // connections are expected in one group, which keeps the first port, 7000.
    auto d = idConnection("444555666", true, "ids.example.test", 7001);
    auto e = idConnection("777888999", false);
    // Has an ID but does not use it, so 777888999 must not appear in the default server's set.
    e->use_internet_id = false;
    auto f = idConnection("", true, "other.test", 0);

    const auto servers = TCheckIDStateThread::groupByServer({a.get(), b.get(), c.get(), d.get(), e.get(), f.get()});
    QCOMPARE(servers.size(), 3);
    QCOMPARE(servers[0].fServerAddress, GlobalConst::IdServerAddress.toLower());
    QVERIFY(servers[0].fIsDefaultServer);
    QCOMPARE(servers[0].fServerPort, 0);
    QCOMPARE(servers[0].fIds, (std::set<QString>{"123456789"}));
    QCOMPARE(servers[1].fServerAddress, QStringLiteral("ids.example.test"));
    QVERIFY(!servers[1].fIsDefaultServer);
    QCOMPARE(servers[1].fServerPort, 7000);
    QCOMPARE(servers[1].fIds, (std::set<QString>{"111222333", "444555666"}));
    // A server whose only connection has no ID still gets an entry.
    QVERIFY(servers[2].fIds.empty());

    TCheckIDStateThread::TMyIdServer zeroPort = servers[2];
    // A stored port of 0 means that none was set, and firstPort() then gives 5655; a port that was
    // set, such as 7000, is used as it is.
    QCOMPARE(TCheckIDStateThread(zeroPort, true).firstPort(), 5655);
    TCheckIDStateThread::TMyIdServer custom = servers[1];
    QCOMPARE(TCheckIDStateThread(custom, true).firstPort(), 7000);
}

void TstIdState::parseStates_data()
{
    QTest::addColumn<QList<QString>>("lines");
    QTest::addColumn<QStringList>("expected"); // key=value pairs in key order

    QTest::newRow("plain") << QList<QString>{"123456789=1", "987654321=0"}
                           << QStringList{"123456789=1", "987654321=0"};
    // A line counts only if it splits into exactly two parts. "123456789=1=x" has three and "555"
    // has one, so "111=1" is all that remains.
    QTest::newRow("three parts and no separator skipped")
        << QList<QString>{"123456789=1=x", "555", "111=1"} << QStringList{"111=1"};
    QTest::newRow("empty parts kept") << QList<QString>{"=1", "222="} << QStringList{"=1", "222="};
    // The later line wins: "1=0" followed by "1=1" leaves state 1 for ID 1.
    QTest::newRow("repeated id keeps last") << QList<QString>{"1=0", "1=1"} << QStringList{"1=1"};
    QTest::newRow("empty") << QList<QString>{} << QStringList{};
}

void TstIdState::parseStates()
{
    QFETCH(QList<QString>, lines);
    QFETCH(QStringList, expected);
    QStringList got;
    for (const auto& [id, state] : TCheckIDStateThread::parseStates(TCommonUtils::saveTextAsStringListUtf16(lines)))
        got << id + "=" + state;
    QCOMPARE(got, expected);
}

void TstIdState::twoServers()
{
    TStateServer good(TStateServer::Answer, {"111222333=1", "444555666=0"});
    TStateServer broken(TStateServer::Garbage);

    auto a = idConnection("111-222-333", true, "127.0.0.1", good.port());
    auto b = idConnection("444 555 666", true, "127.0.0.1", good.port());
    auto c = idConnection("777888999", true, "localhost", broken.port());
    auto servers = TCheckIDStateThread::groupByServer({a.get(), b.get(), c.get()});
    QCOMPARE(servers.size(), 2);

    TCheckIDStateThread first(servers[0], true);
    TCheckIDStateThread second(servers[1], true);
    // The garbage never turns into an answer, so this bounds how long the second check can take.
    second.setAnswerWaitMs(1000);
    QSignalSpy firstDone(&first, &QThread::finished);
    QSignalSpy secondDone(&second, &QThread::finished);
    first.start();
    second.start();
    QVERIFY(firstDone.wait(30000));
    // The second thread may already have finished while the first was being waited for. Counting
    // the recorded signals covers that case, whereas wait() would look for a new one.
    QTRY_COMPARE_WITH_TIMEOUT(secondDone.size(), 1, 30000);

    QVERIFY(first.fAnswered);
    QCOMPARE(first.fStates, (std::map<QString, QString>{{"111222333", "1"}, {"444555666", "0"}}));
    // The IDs arrive without separators and in the sorted order of the set that holds them.
    QCOMPARE(good.fRequestedIds, (QList<QString>{"111222333", "444555666"}));
    QVERIFY(!second.fAnswered);
    QVERIFY(second.fStates.empty());

    // The hello carries the viewer's version record with its id filled in.
    QCOMPARE(good.fHello.code, 1);
    QCOMPARE(good.fHello.int_param, 2);
    TVersion sent;
    QVERIFY(sent.unSerialize(good.fHello.data));
    QVERIFY(!sent.id.isEmpty());
    QCOMPARE(sent.id, TVersion::current()->id);
}

void TstIdState::serverFailures_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::newRow("hello reply empty") << int(TStateServer::HelloReplyEmpty);
    QTest::newRow("hello reply too long") << int(TStateServer::HelloReplyTooLong);
    QTest::newRow("answer with another code") << int(TStateServer::WrongCode);
}

void TstIdState::serverFailures()
{
    QFETCH(int, behaviour);
    // The answer text is valid and names the right ID, so in the WrongCode row the code alone is
    // what makes the check fail.
    TStateServer server(TStateServer::Behaviour(behaviour), {"123456789=1"});
    auto c = idConnection("123456789", true, "127.0.0.1", server.port());
    auto servers = TCheckIDStateThread::groupByServer({c.get()});
    TCheckIDStateThread thread(servers[0], true);
    thread.setAnswerWaitMs(500);
    runCheck(thread);
    // Shows that the connection was made and the hello sent, so the failure comes from the
    // server's reply.
    QVERIFY(server.fHelloRead);
    QVERIFY(!thread.fAnswered);
    QVERIFY(thread.fStates.empty());
}

void TstIdState::refusedCustomServerNoRetry()
{
    const quint16 port = closedPort();
    auto c = idConnection("123456789", true, "127.0.0.1", port);
    auto servers = TCheckIDStateThread::groupByServer({c.get()});
    TCheckIDStateThread thread(servers[0], true);
    // The log is shared by all tests of the class; remembering its length limits the checks to the
    // lines this thread writes.
    const int before = fLog.lines().size();
    runCheck(thread);
    QVERIFY(!thread.fAnswered);
    const QStringList lines = fLog.lines().mid(before);
    QCOMPARE(lines.filter("Error_1").size(), 1);
    QCOMPARE(lines.filter("Re-connecting").size(), 0);
    QVERIFY(lines.contains(QStringLiteral("1 Check ID Connection. Error_1 unable to connect: 127.0.0.1:%1").arg(port)));
}

void TstIdState::managerCheckAppliesAnswers()
{
    TStateServer good(TStateServer::Answer, {"111222333=1", "444555666=0", "777888999=1", "121212121="});
    TStateServer broken(TStateServer::Garbage);
    const quint16 down = closedPort();

    TConnectionManager manager;
    bool added = true;
    auto add = [&manager, &added](std::unique_ptr<TConnection> c, bool reached) {
        c->fHostReached = reached;
        TConnection* raw = c.release();
        // addConnection() stands on the left of && so that it runs even after an earlier failure.
        // With the operands swapped, one failure would skip all later additions.
        added = manager.addConnection(*raw) && added;
        return raw;
    };
    // The starting flags are the opposite of what the answers say: this one goes from false to
    // true with "1", the next from true to false with "0".
    TConnection* online = add(idConnection("111-222-333", true, "127.0.0.1", good.port()), false);
    TConnection* offline = add(idConnection("444 555 666", true, "127.0.0.1", good.port()), true);
    // Starts as not reached although the server will answer "1", so a check that failed to skip
    // logged-on connections would show up as a change.
    TConnection* loggedOn = add(idConnection("777888999", true, "127.0.0.1", good.port()), false);
    loggedOn->fLoggedOn = true;
    TConnection* emptyState = add(idConnection("121212121", true, "127.0.0.1", good.port()), true);
    TConnection* unnamed = add(idConnection("343434343", true, "127.0.0.1", good.port()), true);
    TConnection* garbage = add(idConnection("565656565", true, "localhost", broken.port()), true);
    TConnection* unreachable = add(idConnection("787878787", true, "127.0.0.2", down), true);
    // Shares its ID with the first connection but does not connect by ID. Matching answers on the
    // ID alone would wrongly mark it as reached.
    TConnection* notById = add(idConnection("111222333", false), false);
    notById->use_internet_id = false;
    QVERIFY(added);

    TStateApplier applier(manager);
    // The check threads are created inside checkIdConnectionsState(), so the wait is set through
    // the default for new threads. The guard restores it even when a failing check leaves the
    // function early.
    TCheckIDStateThread::setDefaultAnswerWaitMs(1000);
    auto restoreWait = qScopeGuard([] { TCheckIDStateThread::setDefaultAnswerWaitMs(TCheckIDStateThread::AnswerWaitMs); });
    TCheckIDStateThread::checkIdConnectionsState(manager, applier, SLOT(checkIdStateThreadFinishedHandler()), true);
    QTRY_COMPARE_WITH_TIMEOUT(applier.fFinished, 3, 40000);

    QVERIFY(online->fHostReached);
    QVERIFY(!offline->fHostReached);
    QVERIFY(!loggedOn->fHostReached);   // logged on: left alone
    QVERIFY(emptyState->fHostReached);  // empty state text: unchanged
    QVERIFY(unnamed->fHostReached);     // not in the answer: unchanged
    QVERIFY(garbage->fHostReached);     // no answer from its server
    QVERIFY(unreachable->fHostReached); // server down
    QVERIFY(!notById->fHostReached);
    // Lists only the connections whose flag really changed, with their IDs as first written,
    // separators included.
    QCOMPARE(applier.fChanged, (QList<QString>{"111-222-333", "444 555 666"}));
    // The logged-on connection's ID is still asked for; it is left out only when the answers are
    // applied.
    QCOMPARE(good.fRequestedIds, (QList<QString>{"111222333", "121212121", "343434343", "444555666", "777888999"}));
}

QTEST_GUILESS_MAIN(TstIdState)
#include "tst_idstate.moc"
