// Channel set-up against the test Host on loopback: the context manager's
// list, direct channels with and without the check, the ways the security
// check fails, an unreachable Host, and direct channels through the real
// proxy daemons of the proxy fixture.

#include "channelsupport.h"
#include "testhost.h"

#include "addressbook/connection.h"
#include "addressbook/proxysettings.h"
#include "core/encryption.h"
#include "core/globalconst.h"
#include "core/globalviewer.h"
#include "network/proxyapply.h"
#include "network/transportcontext.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace xvmtest;
using xvmpeer::HostChannel;
using xvmpeer::TestHost;

namespace {

// The credentials the proxy fixture configures its daemons with.
const QString kHttpUser = QStringLiteral("xvmuser");
const QString kHttpPassword = QStringLiteral("xvm-proxy-pw");
const QString kSocksUser = QStringLiteral("xvmsocks");
const QString kSocksPassword = QStringLiteral("xvm-socks-pw");

// Returns the port number a proxy daemon has left in its .port file, or 0 when the file cannot be
// opened or holds no number. throughProxyDaemons takes 0 to mean that the daemon is not there.
quint16 daemonPort(const QString& name)
{
    QFile f(qEnvironmentVariable("XVM_BINARY_DIR") + QStringLiteral("/tests/network/proxies/") + name +
            QStringLiteral(".port"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // trimmed() drops a trailing newline before the conversion, and toUInt() gives 0 for text that
    // is not a number, so a bad file ends up the same as a missing one.
    return quint16(f.readAll().trimmed().toUInt());
}

// Builds the serialized form that a connection carries in proxy_settings_new. Whether
// authentication is asked for follows from the user name alone: an empty user gives an anonymous
// proxy, whatever the password is.
QString proxySettings(int type, quint16 port, const QString& user, const QString& password)
{
    TProxySettings p;
    p.use_proxy = true;
    p.proxy_type = type;
    p.host = QStringLiteral("127.0.0.1");
    p.port = port;
    p.need_auth = !user.isEmpty();
    p.username = user;
    p.password = password;
    return p.serializeToBase64();
}

// Which key the viewer's connection holds in failedCheck: Right leaves the handle made with the
// session, Wrong puts in the handle of a second, unrelated session, None sets the handle to 0.
enum class ViewerKey { Right, Wrong, None };

// A socket whose closing takes as long as the test wants (a kernel or a
// proxy slow to let go, an I/O thread slow to end).
class SlowClosingSocket : public network::TTCPSocket
{
public:
    SlowClosingSocket(QSemaphore& closing, QSemaphore& release) : fClosing(closing), fRelease(release) {}
    // Signals first that the close has begun, then blocks the deleting thread until the test
    // releases it. The body runs before the base class destructor, so the base socket is still
    // whole during the wait.
    ~SlowClosingSocket() override
    {
        fClosing.release();
        // The wait is bounded to 60 seconds, so a test that never gets to release the semaphore
        // does not hang the deleting thread for good.
        fRelease.tryAcquire(1, 60000);
    }

private:
    // Both semaphores belong to the test function and have to outlive the socket, as the
    // destructor uses them.
    QSemaphore& fClosing;
    QSemaphore& fRelease;
};

} // namespace

// QFETCH and addColumn need these types known to the meta-type system. The macro specializes a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(TestHost::Check)
Q_DECLARE_METATYPE(ViewerKey)

class TestTransportContext : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void proxySettingsToSocket_data();
    void proxySettingsToSocket();
    void managerListsLiveContexts();
    void stopThreadAbortsItsContexts();
    void slowCloseHoldsUpNoOtherChannel();
    void modeNames_data();
    void modeNames();
    void directChannel_data();
    void directChannel();
    void failedCheck_data();
    void failedCheck();
    void unreachableHost();
    void throughProxyDaemons_data();
    void throughProxyDaemons();

private:
    std::unique_ptr<TTransportContextManager> fManager;
    std::unique_ptr<TestHost> fHost;
    // Filled by the callback that init installs and emptied there too, so it holds the ids of the
    // current data row only.
    QStringList fLost; // ids passed to NotifyAuthorizationLost
};

void TestTransportContext::initTestCase()
{
    TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
}

// Qt Test calls init and cleanup around every data row, so each row starts with an empty context
// list and a Host that has seen no channels.
void TestTransportContext::init()
{
    fManager = std::make_unique<TTransportContextManager>();
    // The global is a plain pointer that owns nothing; fManager keeps the object, and cleanup
    // clears the global before destroying it.
    GlobalViewer::ContextManager = fManager.get();
    fHost = std::make_unique<TestHost>();
    // A failed listen ends init at this point, and Qt Test then does not run the test function for
    // the row.
    QVERIFY(fHost->listen());
    fHost->start();
    fLost.clear();
    // The callback captures this and writes to fLost, so cleanup takes it out again before the
    // fixture goes away.
    GlobalViewer::NotifyAuthorizationLost = [this](const QString& id) { fLost.append(id); };
}

void TestTransportContext::cleanup()
{
    // Every channel of the test has been released by now: no context is
    // left and the Host sees no open connection.
    QCOMPARE(fManager->contextCount(), 0);
    // The Host learns of a closed connection some time after the viewer has let go of it, so this
    // count is polled, while the manager's own count above is compared at once.
    QTRY_COMPARE(fHost->openConnections(), 0);
    fHost.reset();
    GlobalViewer::NotifyAuthorizationLost = nullptr;
    GlobalViewer::ContextManager = nullptr;
    fManager.reset();
}

void TestTransportContext::proxySettingsToSocket_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("description"); // empty: no proxy on the socket
    QTest::addColumn<bool>("auth");

    // Serializes a proxy record whose host and password are the same in each row; the rows vary
    // the switch, type, port and user.
    auto record = [](bool use, int type, int port, bool needAuth, const QString& user) {
        TProxySettings p;
        p.use_proxy = use;
        p.proxy_type = type;
        p.host = QStringLiteral("10.0.0.5");
        p.port = port;
        p.need_auth = needAuth;
        p.username = user;
        p.password = QStringLiteral("pw");
        return p.serializeToBase64();
    };
    QTest::newRow("SOCKS5") << record(true, 3, 1080, false, QString()) << "SOCKS5 10.0.0.5:1080" << false;
    QTest::newRow("HTTP with credentials") << record(true, 0, 3128, true, "u") << "HTTP 10.0.0.5:3128" << true;
    // Asking for authentication without naming a user is expected to give a proxy without
    // authentication, not an error and not an empty proxy.
    QTest::newRow("auth asked without a user") << record(true, 1, 1080, true, QString()) << "SOCKS4 10.0.0.5:1080"
                                               << false;
    QTest::newRow("switched off") << record(false, 3, 1080, false, QString()) << QString() << false;
    QTest::newRow("empty") << QString() << QString() << false;
    QTest::newRow("not a proxy document") << QStringLiteral("bm90IHhtbA==") << QString() << false;
}

void TestTransportContext::proxySettingsToSocket()
{
    QFETCH(QString, settings);
    QFETCH(QString, description);
    QFETCH(bool, auth);

    network::TTCPSocket socket;
    // The socket starts with a leftover proxy. The rows that expect none thus prove that the call
    // clears the old value; on a fresh socket they would pass even if it did nothing.
    socket.fProxy = network::TProxyParams{network::TProxyParams::Http, "stale", 1, false, {}, {}};
    QCOMPARE(network::applyProxySettingsToSocket(socket, settings), description);
    QCOMPARE(socket.fProxy.has_value(), !description.isEmpty());
    if (socket.fProxy) {
        QCOMPARE(socket.fProxy->host, std::string("10.0.0.5"));
        QCOMPARE(socket.fProxy->auth, auth);
        // Each record carries the password, but it is only compared when authentication is
        // expected to be in use.
        if (auth)
            QCOMPARE(socket.fProxy->password, std::string("pw"));
    }
}

void TestTransportContext::managerListsLiveContexts()
{
    TTransportContext* a = fManager->createContext();
    TTransportContext* b = fManager->createContext();
    // A new context already has a socket, though not a connected one, and has neither a mode nor a
    // connection yet.
    QVERIFY(a->fSocket && !a->fSocket->connected());
    QCOMPARE(a->fMode, 0);
    QVERIFY(!a->fConnection);
    QCOMPARE(fManager->contextCount(), 2);

    QVERIFY(fManager->deleteContext(a));
    // After the deletion the pointer is stale, so the manager has to answer this call and the next
    // from its list alone, without reading the object.
    QVERIFY(!fManager->isListed(a));
    QVERIFY(!fManager->deleteContext(a)); // already gone through another owner
    QVERIFY(!fManager->deleteContext(nullptr));
    // This context lives on the stack and was not made by the manager. Deleting it would be fatal,
    // so the manager must refuse what it does not list, and the count stays at 1 for b.
    TTransportContext stranger;
    QVERIFY(!fManager->deleteContext(&stranger));
    QCOMPARE(fManager->contextCount(), 1);

    {
        // A shared context is listed as long as one owner is left: the count goes from 1 to 2,
        // stays at 2 when the first owner lets go, and falls back to 1 when copy leaves the block.
        auto shared = fManager->createSharedContext();
        auto copy = shared;
        QCOMPARE(fManager->contextCount(), 2);
        shared.reset();
        QCOMPARE(fManager->contextCount(), 2);
    }
    QCOMPARE(fManager->contextCount(), 1);
    QVERIFY(fManager->deleteContext(b));
}

// A stopped worker's channels are aborted, the ones it opens afterwards as
// well, every socket a channel takes on too; other threads' channels are not
// touched.
void TestTransportContext::stopThreadAbortsItsContexts()
{
    // Created on the test's own thread, this is the context that must come through the stop of the
    // worker untouched.
    TTransportContext* mine = fManager->createContext();
    std::atomic<bool> created{false};
    std::atomic<bool> firstAborted{false};
    std::atomic<bool> laterAborted{false};
    std::atomic<bool> newSocketAborted{false};
    std::atomic<bool> stopped{false};
    std::atomic<bool> interrupted{false};
    // The lambda uses the flags above by reference, so the worker has to end before this function
    // returns; wait() below sees to that. Results travel through the atomics, and the test's
    // thread does the verifying.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        TTransportContext* first = fManager->createContext();
        // Set only once the first context exists, so that stopThread finds a listed channel of
        // this worker to abort.
        created = true;
        // The interruption is requested before the sockets are stopped:
        // what stopThread did is looked at once it has returned.
        while (!stopped)
            QThread::msleep(1);
        interrupted = QThread::currentThread()->isInterruptionRequested();
        firstAborted = first->aborted() && first->fSocket->aborted();
        // Swapping the socket must not undo the stop: the replacement is expected to be aborted
        // from the start.
        first->reCreateSocket();
        newSocketAborted = first->fSocket->aborted();
        TTransportContext* later = fManager->createContext();
        laterAborted = later->aborted() && later->fSocket->aborted();
        // The worker deletes both of its contexts itself, which leaves only mine in the list for
        // the end of the test.
        fManager->deleteContext(first);
        fManager->deleteContext(later);
    }));
    worker->start();
    QTRY_VERIFY(created.load());
    fManager->stopThread(*worker);
    // Raised only after stopThread has returned, so the worker reads the finished state and not
    // one halfway through.
    stopped = true;
    QVERIFY(worker->wait(10000));
    QVERIFY(interrupted.load());
    QVERIFY(firstAborted.load());
    QVERIFY(newSocketAborted.load());
    QVERIFY(laterAborted.load());
    QVERIFY(!mine->aborted());
    QVERIFY(fManager->deleteContext(mine));
}

// While one worker's channel takes long to close, another connection's
// channel is set up and opens: the manager's list is not held across a
// close.
void TestTransportContext::slowCloseHoldsUpNoOtherChannel()
{
    // Declared ahead of the threads and the socket that use them, so they are destroyed last.
    QSemaphore closing;
    QSemaphore release;
    TTransportContext* slow = fManager->createContext();
    slow->setSocket(std::make_unique<SlowClosingSocket>(closing, release));
    // The deletion runs on a thread of its own, because the socket's destructor will block
    // whichever thread deletes the context.
    std::unique_ptr<QThread> closer(QThread::create([&] { fManager->deleteContext(slow); }));
    closer->start();
    // Succeeds once the slow destructor has been entered, so all that follows up to
    // release.release() happens in the middle of that close.
    QVERIFY(closing.tryAcquire(1, 10000));

    Session session;
    auto connection = makeConnection(fHost->port(), session);
    fHost->addSession(connection->fRuntimeId, session.key);
    std::atomic<bool> opened{false};
    // Starts at -1 so that a count that was never read cannot pass for the expected 0.
    std::atomic<int> listed{-1};
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QThread> opener(QThread::create([&] {
        // The opened channel is a temporary and is gone at the end of this statement. The count on
        // the next line therefore no longer includes it, and would be 1 only if the closing
        // context were still listed.
        opened = openChannel(*connection, TTransportContext::ModeCommands).ok;
        listed = fManager->contextCount();
    }));
    opener->start();
    // The result is stored rather than verified here: QVERIFY would return from the function while
    // closer is still blocked and both threads still refer to local variables. The semaphore is
    // released first, in either case.
    const bool openedMeanwhile = opener->wait(10000);
    const qint64 took = clock.elapsed();
    release.release();
    QVERIFY(closer->wait(10000));
    // If the opener did get held up, it can go on after the release; this second wait lets it
    // finish before the failure is reported.
    QVERIFY(opener->wait(10000));
    QVERIFY2(openedMeanwhile, "the channel waited for the other one's close");
    qInfo("the channel opened in %lld ms while the other one closed", took);
    QVERIFY(opened.load());
    // The closing context had left the list before its close began.
    QCOMPARE(listed.load(), 0);
}

// Modes 5 and 23 share one name, and a number without a name of its own, here 17, falls back to
// "mode" and the number.
void TestTransportContext::modeNames_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "screen";
    QTest::newRow("2") << 2 << "commands";
    QTest::newRow("3") << 3 << "logon";
    QTest::newRow("5") << 5 << "file transfer";
    QTest::newRow("9") << 9 << "terminal";
    QTest::newRow("17") << 17 << "mode 17";
    QTest::newRow("21") << 21 << "logoff";
    QTest::newRow("23") << 23 << "file transfer";
}

void TestTransportContext::modeNames()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QCOMPARE(TTransportContext::modeName(mode), name);
}

void TestTransportContext::directChannel_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("checkInMakeConnection");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("sessionQuery");
    // The last two columns say what the Host should see. The session query is expected at protocol
    // 8 but not at 7, and the logon mode gets neither query nor check although its protocol is 8.
    QTest::addColumn<bool>("securityCheck");

    QTest::newRow("commands") << 2 << true << 8 << true << true;
    QTest::newRow("file transfer, Host protocol 7") << 23 << true << 7 << false << true;
    QTest::newRow("logon: id line only") << 3 << true << 8 << false << false;
    QTest::newRow("screen: check run by the caller") << 1 << false << 8 << true << true;
}

// Opens one channel without a proxy and compares both ends: the viewer's context first, then what
// the Host recorded, then the log.
void TestTransportContext::directChannel()
{
    QFETCH(int, mode);
    QFETCH(bool, checkInMakeConnection);
    QFETCH(int, protocol);
    QFETCH(bool, sessionQuery);
    QFETCH(bool, securityCheck);

    LogCapture log;
    Session session;
    auto connection = makeConnection(fHost->port(), session, protocol);
    fHost->setProtocolVersion(protocol);
    // The Host gets the same id and key that the viewer's connection uses; without this entry it
    // would not know the session, which is a case of failedCheck.
    fHost->addSession(connection->fRuntimeId, session.key);

    OpenedChannel ch = openChannel(*connection, mode, checkInMakeConnection);
    QVERIFY(ch.ok);
    // With the check left out of openChannel, the channel is open but not yet verified, so the
    // caller runs the check on the context itself.
    if (!checkInMakeConnection)
        QVERIFY(TTransportContext::authConnection(*ch.ctx));
    QCOMPARE(ch.ctx->fKeyHandle, session.handle);
    QCOMPARE(ch.ctx->fHostVersionNumber, 70910);
    QVERIFY(!ch.ctx->fAuthorizationLost);

    // The Host finishes its side in its own time, so the test polls until the channel counts as
    // established before it reads the record.
    QTRY_COMPARE(fHost->establishedCount(), 1);
    const HostChannel seen = fHost->channels().at(0);
    QCOMPARE(seen.preamble, 2);
    QVERIFY(!seen.viaRelay);
    QCOMPARE(seen.mode, mode);
    QCOMPARE(seen.runtimeId, connection->fRuntimeId);
    QCOMPARE(seen.sessionQuerySent, sessionQuery);
    // -1 stands for an exchange that did not take place: the answer is 0 where a query was sent,
    // and likewise the verdict below is 1 where a check took place.
    QCOMPARE(seen.sessionAnswer, sessionQuery ? 0 : -1);
    QCOMPARE(seen.checkReceived, securityCheck);
    QCOMPARE(seen.verdict, securityCheck ? 1 : -1);
    QVERIFY2(seen.error.isEmpty(), qPrintable(seen.error));

    const QString prefix = QStringLiteral("Connection \"Test host\" (127.0.0.1:%1, %2)")
                               .arg(fHost->port())
                               .arg(TTransportContext::modeName(mode));
    QCOMPARE(log.levelOf(prefix + QStringLiteral(": connecting...")), TLogLevel::Information);
    QCOMPARE(log.levelOf(prefix + QStringLiteral(": connection established")), TLogLevel::Information);
    // This line depends on who runs the check, not on what the Host sees: it is expected for the
    // logon row too, where the Host receives no check, and is absent when the caller ran
    // authConnection.
    QCOMPARE(log.has(prefix + QStringLiteral(": security check - OK")), checkInMakeConnection);
    QVERIFY(!log.has(QStringLiteral(": failed")));
}

void TestTransportContext::failedCheck_data()
{
    QTest::addColumn<TestHost::Check>("hostCheck");
    QTest::addColumn<bool>("hostKnowsSession");
    QTest::addColumn<ViewerKey>("viewerKey");
    // In the fixed values, 0 is a refusal by the viewer that reached the Host, and -1 means that
    // the Host got no verdict at all.
    QTest::addColumn<int>("verdict"); // what the Host got; -2: anything but 1
    QTest::addColumn<QString>("logLine");

    using C = TestHost::Check;
    QTest::newRow("Host echoes the viewer's bytes")
        << C::EchoViewer << true << ViewerKey::Right << 0 << "the host's answer repeats the viewer's own bytes";
    // Under a foreign key the outcome is left open between a refusal and no verdict; the row only
    // demands that the Host is not told 1.
    QTest::newRow("Host answers under another key") << C::WrongKey << true << ViewerKey::Right << -2 << QString();
    QTest::newRow("Host answers another phrase") << C::BadPhrase << true << ViewerKey::Right << 0 << QString();
    QTest::newRow("Host answers length 0") << C::EmptyReply << true << ViewerKey::Right << -1 << QString();
    QTest::newRow("Host closes") << C::Close << true << ViewerKey::Right << -1 << QString();
    QTest::newRow("Host does not know the session")
        << C::Honest << false << ViewerKey::Right << -1
        << "AuthConnection: the host does not know this session - authorization is lost";
    QTest::newRow("viewer holds a wrong key") << C::Honest << true << ViewerKey::Wrong << -1 << QString();
    QTest::newRow("viewer holds no key") << C::Honest << true << ViewerKey::None << -1 << QString();
}

void TestTransportContext::failedCheck()
{
    QFETCH(TestHost::Check, hostCheck);
    QFETCH(bool, hostKnowsSession);
    QFETCH(ViewerKey, viewerKey);
    QFETCH(int, verdict);
    QFETCH(QString, logLine);

    LogCapture log;
    Session session;
    // A second session whose key the Host is never given; its handle serves as the wrong key.
    Session other;
    auto connection = makeConnection(fHost->port(), session);
    if (hostKnowsSession)
        fHost->addSession(connection->fRuntimeId, session.key);
    fHost->setCheck(hostCheck);
    if (viewerKey == ViewerKey::Wrong)
        connection->fSessionKeyHandle = other.handle;
    else if (viewerKey == ViewerKey::None)
        connection->fSessionKeyHandle = 0;

    {
        // The channel lives only in this block. Leaving it releases the context, after which the
        // Host can see the connection closed.
        OpenedChannel ch = openChannel(*connection, TTransportContext::ModeCommands);
        QVERIFY(!ch.ok);
        QVERIFY(ch.ctx->fAuthorizationLost);
        QCOMPARE(ch.ctx->fKeyHandle, 0u);
        // Comparing the whole list also catches a second notification for the same failure, not
        // just a missing one.
        QCOMPARE(fLost, QStringList{connection->fRuntimeId});
    }

    // The emptiness test comes first so that at(0) is not reached on an empty list. Waiting for
    // closed makes sure that the Host has finished with the record before it is read.
    QTRY_VERIFY(!fHost->channels().isEmpty() && fHost->channels().at(0).closed);
    const HostChannel seen = fHost->channels().at(0);
    QVERIFY(!seen.established);
    QCOMPARE(seen.sessionAnswer, 0); // the viewer answers the query in every case
    // The check reaches the Host only if it knows the session and the viewer has some key to use.
    // With a wrong key it is still sent, so that row expects true; without a key it expects false.
    QCOMPARE(seen.checkReceived, hostKnowsSession && viewerKey != ViewerKey::None);
    if (verdict == -2)
        QVERIFY(seen.verdict != 1);
    else
        QCOMPARE(seen.verdict, verdict);

    // Only part of the log line is given, as the connection's prefix is left out.
    QCOMPARE(log.levelOf(QStringLiteral(": unable to send mode or security check failed")), TLogLevel::Warning);
    QCOMPARE(log.levelOf(QStringLiteral(": failed")), TLogLevel::Warning);
    if (!logLine.isEmpty())
        QCOMPARE(log.levelOf(logLine), TLogLevel::Warning);
}

void TestTransportContext::unreachableHost()
{
    LogCapture log;
    Session session;
    // The port is asked for again when the log prefix is built below, so the test relies on
    // closedPort() giving the same number both times.
    auto connection = makeConnection(closedPort(), session);
    {
        OpenedChannel ch = openChannel(*connection, TTransportContext::ModeCommands);
        QVERIFY(!ch.ok);
        // Failing to connect says nothing about the session: authorization must not count as lost,
        // and the callback must not have been called, which fLost shows below.
        QVERIFY(!ch.ctx->fAuthorizationLost);
        QVERIFY(!ch.ctx->fSocket->connected());
    }
    QVERIFY(fLost.isEmpty());
    const QString prefix = QStringLiteral("Connection \"Test host\" (127.0.0.1:%1, commands)").arg(closedPort());
    QCOMPARE(log.levelOf(prefix + QStringLiteral(": unable to connect")), TLogLevel::Warning);
    QCOMPARE(log.levelOf(prefix + QStringLiteral(": failed")), TLogLevel::Warning);
}

void TestTransportContext::throughProxyDaemons_data()
{
    QTest::addColumn<QString>("daemon");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("peerHost");
    // A non-empty text makes the row a failure case: it is the part of the warning to look for, up
    // to where the reason given by the proxy begins.
    QTest::addColumn<QString>("expected"); // log text; empty: the channel must open

    QTest::newRow("HTTP, tinyproxy") << "tinyproxy-open" << int(TProxySettings::Http) << QString() << QString()
                                     << "127.0.0.1" << QString();
    QTest::newRow("HTTP Basic auth, tinyproxy")
        << "tinyproxy-auth" << int(TProxySettings::Http) << kHttpUser << kHttpPassword << "127.0.0.1" << QString();
    QTest::newRow("SOCKS5 with user, dante")
        << "danted" << int(TProxySettings::Socks5) << kSocksUser << kSocksPassword << "127.0.0.1" << QString();
    QTest::newRow("SOCKS4, dante") << "danted" << int(TProxySettings::Socks4) << QString() << QString()
                                   << "127.0.0.1" << QString();
    // The only row with another target address, 127.0.0.2. The proxy itself is reached and the
    // refusal concerns the target, so the error has to come back through the SOCKS5 exchange.
    QTest::newRow("SOCKS5 target denied by dante")
        << "danted" << int(TProxySettings::Socks5) << QString() << QString() << "127.0.0.2"
        << ": unable to connect (proxy: SOCKS5 connect failed: ";
}

void TestTransportContext::throughProxyDaemons()
{
    QFETCH(QString, daemon);
    QFETCH(int, type);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, peerHost);
    QFETCH(QString, expected);

    const quint16 proxyPort = daemonPort(daemon);
    // Port 0 from daemonPort fails the row with a message of its own, before a connection is
    // tried.
    QVERIFY2(proxyPort, "the proxy fixture is not running");
    LogCapture log;
    Session session;
    auto connection = makeConnection(fHost->port(), session);
    // Set after makeConnection, so it replaces the target address while the Host's port stays. The
    // proxy has to connect to this address on the viewer's behalf.
    connection->PeerHost = peerHost;
    connection->proxy_settings_new = proxySettings(type, proxyPort, user, password);
    fHost->addSession(connection->fRuntimeId, session.key);

    OpenedChannel ch = openChannel(*connection, TTransportContext::ModeTerminal);
    const QString typeName = type == TProxySettings::Http    ? QStringLiteral("HTTP")
                             : type == TProxySettings::Socks4 ? QStringLiteral("SOCKS4")
                                                              : QStringLiteral("SOCKS5");
    // The proxy line is expected whether or not the connection then succeeds, so it is checked
    // ahead of the branch.
    QCOMPARE(log.levelOf(QStringLiteral(": via proxy %1 127.0.0.1:%2").arg(typeName).arg(proxyPort)),
             TLogLevel::Information);
    if (!expected.isEmpty()) {
        QVERIFY(!ch.ok);
        QCOMPARE(log.levelOf(expected), TLogLevel::Warning);
        // For the denied target the Host has nothing to show; returning releases the failed
        // channel before cleanup counts the contexts.
        return;
    }
    QVERIFY(ch.ok);
    QTRY_COMPARE(fHost->establishedCount(), 1);
    QCOMPARE(fHost->channels().at(0).mode, int(TTransportContext::ModeTerminal));
}

// Runs the tests under a QCoreApplication, so no display is needed. The class with Q_OBJECT is
// declared in a source file, which is why the generated moc file has to be included after it.
QTEST_GUILESS_MAIN(TestTransportContext)
#include "tst_transportcontext.moc"
