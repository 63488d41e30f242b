// Logoff: telling the Host on its own channel and forgetting the logon.

#include "linelog.h"
#include "seamfixture.h"
#include "addressbook/connection.h"
#include "core/encryption.h"
#include "core/globalconst.h"
#include "core/globalviewer.h"
#include "core/universallog.h"
#include "core/version.h"
#include "network/tcpsocket.h"
#include "session/channelopener.h"
#include "session/connectionmanager.h"
#include "session/logoffthread.h"

#include <QMutex>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// The Host's end of a logoff channel: records the words it receives.
class TLogoffHostPeer : public QObject
{
public:
    // Both handlers run through the event loop of the thread that built the peer, so words are
    // recorded only while the test spins that loop, as QTRY_COMPARE does.
    TLogoffHostPeer()
    {
        QObject::connect(&fServer, &QTcpServer::newConnection, this, [this] {
            fSocket = fServer.nextPendingConnection();
            QObject::connect(fSocket, &QTcpSocket::readyRead, this, [this] {
                fBuffer.append(fSocket->readAll());
                // TCP keeps no message borders, so bytes gather in fBuffer until four are there.
                // 00 00 00 01 is recorded as 1; one to three left-over bytes wait for the next
                // read.
                while (fBuffer.size() >= 4) {
                    fWords.append(qFromBigEndian<qint32>(fBuffer.constData()));
                    fBuffer.remove(0, 4);
                }
            });
        });
        // No port is given, so the system picks a free one and port() has a value only after this
        // call.
        fServer.listen(QHostAddress::LocalHost);
    }

    // Sends the number 5 as one big-endian word, 00 00 00 05. It needs fSocket, so call it only
    // after a viewer has connected; loggedOn() first waits for the word 1.
    void answer()
    {
        QByteArray b(4, '\0');
        qToBigEndian<qint32>(5, b.data());
        fSocket->write(b);
    }

    quint16 port() const { return fServer.serverPort(); }
    QList<qint32> fWords;

private:
    QTcpServer fServer;
    QTcpSocket* fSocket = nullptr;
    QByteArray fBuffer;
};

} // namespace

class TstLogoff : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void neverReached();
    void reachedNotLoggedOn();
    void loggedOn_data();
    void loggedOn();
    void hostUnreachable();
    void localLogoffUnknownId();

private:
    TConnection* addConnection(bool reached, bool loggedOn, qint32 hostVersion);

    std::unique_ptr<TConnectionManager> fManager;
    std::unique_ptr<xvmtest::SeamFixture> fSeam;
    xvmtest::LineLog fLog;
    // Port that the channel opener dials; tests with a logged-on connection set it before calling
    // logoffConnection().
    quint16 fPeerPort = 0;
    // Counts attempts, not successes: it is raised before the connect, so hostUnreachable() also
    // expects 1.
    int fChannelsOpened = 0;
};

void TstLogoff::init()
{
    fManager = std::make_unique<TConnectionManager>();
    GlobalViewer::Log = &fLog;
    fLog.clear();
    fChannelsOpened = 0;
    // The lookup reaches into fManager, so the manager must exist while this function is
    // installed; cleanup() clears it before destroying the manager.
    GlobalViewer::FindConnectionById = [this](const QString& id) { return fManager->holdConnectionById(id); };
    fSeam = std::make_unique<xvmtest::SeamFixture>();
    // Stands in for the channel set-up: a plain loopback connection that
    // passed its check under the connection's key.
    fSeam->setChannelOpener([this](const TConnectionHold& connection, int mode) -> std::optional<TOpenChannel> {
        // Other modes are turned away before the counter, so fChannelsOpened tells of logoff
        // channels alone.
        if (mode != TLogoffThread::ChannelMode)
            return std::nullopt;
        ++fChannelsOpened;
        auto socket = std::make_shared<network::TTCPSocket>();
        if (!socket->connectToHost(QStringLiteral("127.0.0.1"), fPeerPort))
            return std::nullopt;
        TOpenChannel channel;
        // fIo is a bare pointer into the socket. The shared fOwner keeps the socket alive once
        // this function has returned.
        channel.fOwner = socket;
        channel.fIo = socket.get();
        // Taken only after the connect, so the connection is not locked while the network call
        // blocks. The handle is read under the lock because the connection is shared with other
        // threads.
        TMyXmlLocker lock(connection.get());
        channel.fKeyHandle = connection->fSessionKeyHandle;
        return channel;
    });
}

void TstLogoff::cleanup()
{
    // A logoff running in the background may still hold its connection, so wait until no hold is
    // left before the seam, the lookup and the manager go.
    QTRY_COMPARE(fManager->holdCount(), 0);
    fSeam.reset();
    GlobalViewer::FindConnectionById = nullptr;
    GlobalViewer::Log = nullptr;
    fManager.reset();
}

// Fills the fields that a logoff has to clear, even for a connection that is not logged on, so
// that verifyLoggedOff() sees a change and not values that were empty from the start.
TConnection* TstLogoff::addConnection(bool reached, bool loggedOn, qint32 hostVersion)
{
    auto* c = new TConnection();
    c->Caption = QStringLiteral("Office PC");
    c->fHostReached = reached;
    c->fLoggedOn = loggedOn;
    c->fPingAnswered = loggedOn;
    c->fDirectAddress = QStringLiteral("10.0.0.5");
    c->fHubAddress = QStringLiteral("hub.test");
    c->fSessionKeyHandle = TMyEncryption::addOpenSSLKey(TMyEncryption::Bytes(32, 3));
    c->fHostVersion = std::make_unique<TVersion>();
    c->fHostVersion->version = hostVersion;
    fManager->addConnection(*c);
    return c;
}

// Take oldHandle before the logoff, because the field in the connection is 0 afterwards. The old
// number is needed to show that the key itself left the key store, not just the reference to it.
static void verifyLoggedOff(TConnection& c, quint32 oldHandle)
{
    QVERIFY(!c.fLoggedOn);
    QVERIFY(!c.fPingAnswered);
    QVERIFY(c.fDirectAddress.isEmpty());
    QVERIFY(c.fHubAddress.isEmpty());
    QCOMPARE(c.fSessionKeyHandle, 0u);
    TMyEncryption::Bytes key;
    QVERIFY(!TMyEncryption::getOpenSSLKey(oldHandle, key));
    // A later channel cannot prove the session any more.
    QByteArray blob;
    QVERIFY(!TMyEncryptionQt::encryptStrUtf16(c.fSessionKeyHandle, GlobalConst::R_AUTH_TEST_PHRASE, blob));
    QVERIFY(!TMyEncryptionQt::encryptStrUtf16(oldHandle, GlobalConst::R_AUTH_TEST_PHRASE, blob));
}

// With a Host that was never reached a logoff changes nothing: no log line, no signal, and key and
// address stay. The test therefore removes the key itself.
void TstLogoff::neverReached()
{
    TConnection* c = addConnection(false, false, 70000);
    const quint32 handle = c->fSessionKeyHandle;
    QSignalSpy updates(fManager.get(), &TConnectionManager::connectionViewUpdated);
    fManager->logoffConnection(*c);
    QVERIFY(fLog.lines().isEmpty());
    QCOMPARE(updates.size(), 0);
    QCOMPARE(c->fSessionKeyHandle, handle);
    QCOMPARE(c->fDirectAddress, QStringLiteral("10.0.0.5"));
    TMyEncryption::removeOpenSSLKey(handle);
}

// Without a logon there is nothing to tell the Host, so no channel is opened. The plain compares
// show that the local part is complete when logoffConnection() returns. fHostReached survives it.
void TstLogoff::reachedNotLoggedOn()
{
    TConnection* c = addConnection(true, false, 70000);
    const quint32 handle = c->fSessionKeyHandle;
    QSignalSpy updates(fManager.get(), &TConnectionManager::connectionViewUpdated);
    fManager->logoffConnection(*c);
    QCOMPARE(fLog.lines(), QStringList{QStringLiteral("0 Logoff \"Office PC\"")});
    QCOMPARE(updates.size(), 1);
    QCOMPARE(updates[0][0].toString(), c->fRuntimeId);
    QCOMPARE(fChannelsOpened, 0);
    verifyLoggedOff(*c, handle);
    QVERIFY(c->fHostReached);
}

// The two rows stand on either side of the version limit: 68001 is done once the word is sent,
// 68002 must also send a word back.
void TstLogoff::loggedOn_data()
{
    QTest::addColumn<qint32>("hostVersion");
    QTest::addColumn<bool>("waitsForAnswer");
    QTest::newRow("68001 does not wait") << 68001 << false;
    QTest::newRow("68002 reads one word") << 68002 << true;
}

void TstLogoff::loggedOn()
{
    QFETCH(qint32, hostVersion);
    QFETCH(bool, waitsForAnswer);

    TLogoffHostPeer peer;
    fPeerPort = peer.port();
    TConnection* c = addConnection(true, true, hostVersion);
    const quint32 handle = c->fSessionKeyHandle;
    QSignalSpy updates(fManager.get(), &TConnectionManager::connectionViewUpdated);

    fManager->logoffConnection(*c);
    // Until the Host has been told the connection stays logged on.
    QVERIFY(c->fLoggedOn);
    QTRY_COMPARE(peer.fWords, QList<qint32>{1});
    // Receiving the word 1 is not enough for 68002: the state must hold until answer(). For 68001
    // this check would be a race, since the logoff may complete at any moment after the word.
    if (waitsForAnswer) {
        QVERIFY(c->fLoggedOn);
        QCOMPARE(updates.size(), 0);
        peer.answer();
    }
    QTRY_COMPARE(updates.size(), 1);
    verifyLoggedOff(*c, handle);
    QCOMPARE(fChannelsOpened, 1);
}

void TstLogoff::hostUnreachable()
{
    // Listening and closing again yields a port number on which nobody listens, so the connect in
    // the channel opener fails.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    fPeerPort = probe.serverPort();
    probe.close();

    TConnection* c = addConnection(true, true, 70000);
    const quint32 handle = c->fSessionKeyHandle;
    QSignalSpy updates(fManager.get(), &TConnectionManager::connectionViewUpdated);
    fManager->logoffConnection(*c);
    // The failed channel does not stop the local logoff: the view is updated once and the key is
    // forgotten as if the Host had been told.
    QTRY_COMPARE(updates.size(), 1);
    QCOMPARE(fChannelsOpened, 1);
    verifyLoggedOff(*c, handle);
}

// An ID that matches no connection must not produce a view update.
void TstLogoff::localLogoffUnknownId()
{
    QSignalSpy updates(fManager.get(), &TConnectionManager::connectionViewUpdated);
    fManager->localLogoffConnection(QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
    QCOMPARE(updates.size(), 0);
}

QTEST_GUILESS_MAIN(TstLogoff)
#include "tst_logoff.moc"
