// Server accounts against the test address-book server over loopback: the
// version exchange and its bounds, the TLS start, the pump in both
// directions, the error codes of a connection, the protocol's scripts,
// certificate pinning, the stored form, accounts removed while connected,
// hostile servers, the sign-in time limit and a dispatcher re-entered from a
// handler's event loop.

#include "testabserver.h"

#include "core/commonutils.h"
#include "core/encryption.h"
#include "core/globalviewer.h"
#include "core/globalconst.h"
#include "core/message.h"
#include "network/transportlimits.h"
#include "syncserver/syncserverconnect.h"
#include "syncserver/syncserverconnectthread.h"
#include "syncserver/syncserverlimits.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace xvmpeer;

namespace {

// The fixture gives these values to the test server and the tests compare what arrives at either
// end with them, so the two sides have to share the constants.
const QString kUser = QStringLiteral("alice");
const QString kPassword = QStringLiteral("S3rver-Secret!");
const QString kSid = QStringLiteral("sid-42ab");
// The comma and the double quote have to come through the login reply unchanged; signInAndPump
// compares the whole string on the account and again in the logon hook's answer.
const QString kSecret = QStringLiteral("transport,secret\"1");
const QString kBookId = QStringLiteral("{c0ffee00-1111-4222-8333-444455556666}");
// Upper bound of one wait, not a delay: the loops and the QTRY macros leave as soon as their
// condition holds. It has to stay well above limits a test sets itself, such as the 1500 ms of
// signInTimeLimit.
constexpr int kWaitMs = 20000;

// Serializes a list with the single book kBookId. The fixture serves the same bytes both as the
// account's book list and as the content of the book.
QByteArray bookList()
{
    TMyABList list;
    auto* book = new TMyABEntity();
    book->fId = kBookId;
    book->caption = QStringLiteral("Head office");
    list.fAddressBooks.append(book);
    QByteArray xml;
    list.serialize(xml);
    return xml;
}

// The force flag is what a test follows through the sign-in: it shows up in the account's
// userAccess and then in the logon information handed to the Host logon.
QByteArray userRecord(bool force)
{
    TUserAccessUser user;
    user.name = kUser;
    user.force_custom_server_sec = force;
    QByteArray xml;
    user.serialize(xml);
    return xml;
}

// Fields not named here keep the defaults of WireMessage, so wire(110) is a bare code with a zero
// number and an empty text.
WireMessage wire(qint32 code, qint64 intParam = 0, const QString& text = {})
{
    WireMessage m;
    m.code = code;
    m.intParam = intParam;
    m.stringParam = text;
    return m;
}

// Reduces messages to their codes in arrival order, so that one comparison covers order, count and
// absence of extras, as in {45, 50, 100, 510}.
QList<qint32> codes(const QList<WireMessage>& messages)
{
    QList<qint32> list;
    for (const WireMessage& m : messages)
        list.append(m.code);
    return list;
}

// The account list with handlers that record what reached them.
class RecordingContext : public TSyncServerConnectContext
{
public:
    // Codes in the order their handlers ran. Code 45 never shows up in the expected lists, since
    // the tests see the handlers start at the login reply, 50.
    QList<qint32> handled;
    // Fixture::ended() needs this above 0. It is not reset on a new connection, so a test that has
    // to see the report of a second connection sets it back to 0 before connecting.
    int disconnects = 0;
    int keyPrompts = 0;
    // The answer to a changed certificate. With the default a changed key ends the sign-in, so a
    // test has to opt in to going on.
    bool acceptChangedKey = false;
    // The certificate prompt runs an event loop this long, in which the
    // dispatcher is called again.
    int promptLoopMs = 0;
    // Counts the timer ticks inside the prompt's loop; each tick is followed by one more call of
    // the dispatcher.
    int nestedPasses = 0;
    // Returned by savesPasswords(); storedForm uses it to switch between an empty and a filled
    // password element in the serialized list.
    bool savePasswords = false;

protected:
    bool savesPasswords() const override { return savePasswords; }
    // Like the overrides after it, this one notes the code first and then returns the result of
    // the base handler, so the account's state changes as it would without the recording.
    bool processABCheckSIDAccess(TSyncServerConnect& a, TMyMessage& m) override
    {
        handled.append(m.code);
        return TSyncServerConnectContext::processABCheckSIDAccess(a, m);
    }
    bool processABCheckSID(TSyncServerConnect& a, TMyMessage& m) override
    {
        handled.append(m.code);
        return TSyncServerConnectContext::processABCheckSID(a, m);
    }
    bool processAuthResult(TSyncServerConnect& a, TMyMessage& m) override
    {
        handled.append(m.code);
        return TSyncServerConnectContext::processAuthResult(a, m);
    }
    bool processGetABList(TSyncServerConnect& a, TMyMessage& m) override
    {
        handled.append(m.code);
        return TSyncServerConnectContext::processGetABList(a, m);
    }
    bool processSetABContent(TSyncServerConnect& a, TMyMessage& m) override
    {
        handled.append(m.code);
        return TSyncServerConnectContext::processSetABContent(a, m);
    }
    bool processABChangedNotify(TSyncServerConnect& a, TMyMessage& m) override
    {
        handled.append(m.code);
        return TSyncServerConnectContext::processABChangedNotify(a, m);
    }
    bool processABGetUserContext(TSyncServerConnect& a, TMyMessage& m) override
    {
        handled.append(m.code);
        return TSyncServerConnectContext::processABGetUserContext(a, m);
    }
    // Counted before the base handler runs. Tests compare the count with 1 to show that one
    // connection is reported once, however it ended.
    void disconnectServerHandler(TSyncServerConnect& a) override
    {
        ++disconnects;
        TSyncServerConnectContext::disconnectServerHandler(a);
    }
    // Replaces the base handler instead of calling it, so no real prompt is needed. True lets the
    // sign-in go on with the changed certificate, false ends the connection; the pinned
    // certificate is left alone either way.
    bool invalidPublicKeyHandler(TSyncServerConnect& /*account*/) override
    {
        ++keyPrompts;
        if (promptLoopMs > 0) {
            // As a modal prompt: a nested loop in which timers fire and the
            // dispatcher runs again.
            QEventLoop loop;
            QTimer again;
            // The loop is the receiver, so the connection goes away with it and the lambda cannot
            // run once the prompt is over.
            QObject::connect(&again, &QTimer::timeout, &loop, [this] {
                ++nestedPasses;
                dispatchMessages();
            });
            // A tick every 20 ms gives at most about 50 nested passes in a prompt of 1000 ms;
            // dispatcherReentered asks for more than 10, which leaves room for a slow machine.
            again.start(20);
            QTimer::singleShot(promptLoopMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return acceptChangedKey;
    }
};

// A test address-book server and an account list with one account on it.
struct Fixture
{
    // Declared before the context because members are destroyed in reverse order: the account list
    // goes first, while the server is still there.
    TestAbServer server;
    RecordingContext context;
    // Belongs to the context after addServer(). Once an account is cleared or left out of an
    // assigned list this pointer must not be used, because the object is destroyed when its thread
    // has finished.
    TSyncServerConnect* account = nullptr;

    Fixture()
    {
        // The key is held statically and a fixture is built for each test and data row, so only
        // the first one in the process sets it up; a handle of 0 means that has not happened yet.
        if (TMyEncryption::simpleEncKeyHandle() == 0)
            TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
        server.setAccount(kUser, kPassword);
        server.setSession(kSid, kSecret);
        server.setBookList(bookList());
        server.setBookContent(bookList());
        account = new TSyncServerConnect();
        account->caption = QStringLiteral("Test server");
        account->host = QStringLiteral("127.0.0.1");
        context.addServer(account);
    }
    // The limits are static and would otherwise carry over into the next test, for example a
    // sign-in limit of 1500 ms or an input queue of 50. Being in the destructor, the reset also
    // happens when a failed QVERIFY returns early.
    ~Fixture()
    {
        TSyncServerLimits::reset();
        TTransportLimits::reset();
    }

    // Server settings that matter from the first connection go before this call. Listening comes
    // first since the port is not known earlier, and the account needs that port before connect().
    bool start()
    {
        if (!server.listen())
            return false;
        account->port = server.port();
        server.start();
        context.startProcessing();
        return true;
    }
    // True means that the attempt was started, not that a server answered: refusedConnection gets
    // true for a port on which nothing listens. Follow it with signedIn() or ended().
    bool connect(const QString& password = kPassword) { return account->connectToServer(kUser, password); }
    // The connection has ended and the dispatcher has reported it.
    bool ended(TSyncServerConnect* a = nullptr)
    {
        a = a ? a : account;
        QDeadlineTimer deadline(kWaitMs);
        while (!deadline.hasExpired()) {
            // Both conditions are needed. The account can stop being connected before the
            // dispatcher has called the disconnect handler, and tests read the error code and the
            // counter right after this returns. The counter covers the whole context, not only
            // this account.
            if (!a->getConnected() && context.disconnects > 0)
                return true;
            // qWait keeps this thread's event loop running between the checks; a plain sleep would
            // hold up everything that depends on it.
            QTest::qWait(20);
        }
        return false;
    }
    // Gives up early when the connection is lost, so a refused sign-in fails at once instead of
    // after 20 seconds. Call it after connect(), because with no connection the loop ends on its
    // first check.
    bool signedIn()
    {
        QDeadlineTimer deadline(kWaitMs);
        while (!deadline.hasExpired() && !account->authorized && account->getConnected())
            QTest::qWait(20);
        return account->authorized;
    }
};

} // namespace

// Lets lists of WireMessage be used as a data column in protocol_data. The macro has to stand
// outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(xvmpeer::WireMessage)

class TestSyncServerConnect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void versionExchange_data();
    void versionExchange();
    void refusedConnection();
    void signInAndPump();
    void userDisconnect();
    void requestsWaitForSignIn();
    void protocol_data();
    void protocol();
    void pinning();
    void storedForm();
    void signInTimeLimit_data();
    void signInTimeLimit();
    void accountRemovedWhileConnected_data();
    void accountRemovedWhileConnected();
    void hostileServer_data();
    void hostileServer();
    void dispatcherReentered();
};

void TestSyncServerConnect::initTestCase()
{
    // The test server's TLS writes go through OpenSSL's socket calls, which
    // raise SIGPIPE when the viewer has already closed.
    std::signal(SIGPIPE, SIG_IGN);
}

void TestSyncServerConnect::versionExchange_data()
{
    QTest::addColumn<int>("serverVersion");
    QTest::addColumn<qint64>("replyLength"); // announced and nothing sent; 0: a proper reply
    QTest::addColumn<qint64>("padding");
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<bool>("tls");

    // This row and the next sit on the two sides of the version bound: 69159 ends with code 60 and
    // no TLS, one higher goes on to a full sign-in.
    QTest::newRow("69159 ends after the exchange") << 69159 << qint64(0) << qint64(0) << 60 << false;
    QTest::newRow("69160 goes on to TLS") << 69160 << qint64(0) << qint64(0) << 0 << true;
    // The padding of -1 is a marker, not a size. A replyLength of 0 normally stands for a proper
    // reply, so the marker is what makes the test announce a real length of 0.
    QTest::newRow("length 0") << 70910 << qint64(0) << qint64(-1) << 80 << false;
    // One above 1048576 (1024 * 1024). The length alone is enough for code 80, as nothing is sent
    // after it; the next row shows that the bound itself is still accepted.
    QTest::newRow("length 1048577") << 70910 << qint64(1048577) << qint64(0) << 80 << false;
    QTest::newRow("length 1048576 is read") << 70910 << qint64(0) << qint64(1048576) << 0 << true;
}

void TestSyncServerConnect::versionExchange()
{
    QFETCH(int, serverVersion);
    QFETCH(qint64, replyLength);
    QFETCH(qint64, padding);
    QFETCH(int, errorCode);
    QFETCH(bool, tls);

    Fixture f;
    f.server.setVersion(serverVersion);
    // Rows 3 and 4 take this branch, through padding -1 and through length 1048577. The other rows
    // get a proper reply, padded by 0 or by 1048576.
    if (padding < 0 || replyLength > 0) {
        f.server.setScript(TestAbServer::Script::ReplyLength);
        f.server.setReplyLength(replyLength);
    } else {
        f.server.setReplyPadding(padding);
    }
    QVERIFY(f.start());
    QVERIFY(f.connect());
    // Already true when connectToServer() has returned, also in the rows that are about to fail,
    // so it says nothing about a finished sign-in.
    QVERIFY(f.account->getConnected());
    if (tls) {
        QVERIFY(f.signedIn());
        QCOMPARE(f.account->serverVersion.version, serverVersion);
        // Rows that reach TLS stay signed in until told otherwise; the failing rows end by
        // themselves. Either way ended() below has something to wait for.
        f.account->disconnectAsync();
    }
    QVERIFY(f.ended());
    QCOMPARE(f.account->errorCode.load(), errorCode);
    QCOMPARE(f.context.disconnects, 1);

    // value(0) gives a default record when no connection was noted, so that case fails in a
    // comparison instead of reading past the end of the list.
    const AbConnectionRecord record = f.server.connections().value(0);
    QCOMPARE(record.versionKind, 6);
    QCOMPARE(record.viewerVersion, 70910);
    QCOMPARE(record.tlsDone, tls);
    if (tls) {
        QCOMPARE(record.tlsProtocolNumber, 70910);
        // Only the first two codes are compared, which leaves the row independent of anything sent
        // after the login.
        QCOMPARE(codes(record.received).mid(0, 2), (QList<qint32>{45, 50}));
    }
}

void TestSyncServerConnect::refusedConnection()
{
    Fixture f;
    quint16 closedPort = 0;
    {
        // The listener gets a free port and gives it up at the end of the block, which leaves a
        // port number on which a connection is refused.
        Listener probe;
        QVERIFY(probe.listen());
        closedPort = probe.port();
    }
    f.account->port = closedPort;
    f.context.startProcessing();
    QVERIFY(f.connect());
    QVERIFY(f.ended());
    QCOMPARE(f.account->errorCode.load(), 70);
    QVERIFY(!f.account->authorized);
    // A second connectToServer is refused only while a thread exists.
    QVERIFY(f.connect());
    QVERIFY(!f.connect());
    f.account->disconnectAsync();
    // The counter is already above 0 from the first attempt, so ended() would add nothing here;
    // the end of the second attempt is all that matters.
    QTRY_VERIFY_WITH_TIMEOUT(!f.account->getConnected(), kWaitMs);
}

// A sign-in: the login carries the typed credentials, the reply's session
// id, secret and user record reach the account, the book list replaces the
// account's, and messages queued on the account travel to the server and
// the server's answers back to the handlers.
void TestSyncServerConnect::signInAndPump()
{
    Fixture f;
    f.server.setUserRecord(userRecord(true));
    QVERIFY(f.start());
    QVERIFY(f.connect());
    QVERIFY(f.signedIn());
    QVERIFY(f.account->handshakeDone);
    QCOMPARE(f.context.getLoggedOnServer(), f.account);
    QCOMPARE(f.account->sid, kSid);
    QCOMPARE(f.account->transportSecret, kSecret);
    QVERIFY(f.account->userAccess.force_custom_server_sec);
    QCOMPARE(f.account->receivedCertificate, f.server.certificate().certPem);
    QCOMPARE(f.account->certificate, f.server.certificate().certPem);

    // A copy of the record as it is now. Messages that arrive later are not in it, which is why
    // connections() is asked again further down.
    const AbConnectionRecord first = f.server.connections().value(0);
    QCOMPARE(first.received.size(), 2);
    QCOMPARE(first.received[1].stringParam, kUser);
    QCOMPARE(first.received[1].stringParam2, kPassword);

    // Viewer to server and back: 100 answered by the list, 510 by content.
    TMyMessage list;
    list.code = TSyncServerConnectContext::MsgABList;
    f.account->send(&list);
    f.context.requestABList(f.account->fId, kBookId);
    // 500 answers the later of the two requests. Answers come in the order of the requests, so 100
    // has been handled by then and can be checked without another wait.
    QTRY_VERIFY_WITH_TIMEOUT(f.context.handled.contains(500), kWaitMs);
    QVERIFY(f.context.handled.contains(100));
    {
        // The list is read under the account's lock, in a block of its own so that the lock is
        // gone before the test waits again.
        TMyXmlLocker lock(f.account);
        QVERIFY(f.account->abList.getAddressBookById(kBookId));
    }
    const AbConnectionRecord record = f.server.connections().value(0);
    QCOMPARE(codes(record.received), (QList<qint32>{45, 50, 100, 510}));
    QCOMPARE(record.received[3].data, TCommonUtils::saveTextAsStringListUtf16({kBookId}));

    // The hooks of the Host logon, from another thread.
    f.context.installLogonHooks();
    // The phrase is filed under the low 32 bits of the number. The value sent is 7 * 4294967296 +
    // 4711, and the phrase is taken with 4711 alone, so the 7 in the upper half must not take part
    // in the lookup.
    f.server.push(wire(140, (qint64(7) << 32) | 4711, QStringLiteral("phrase-1")));
    QTRY_COMPARE_WITH_TIMEOUT(f.context.authPhraseCount(), qsizetype(1), kWaitMs);
    GlobalViewer::TLoggedOnServerInfo info;
    QString phrase;
    QString again;
    // The lambda writes to locals by reference. They may be read only after wait() has returned
    // true, which also orders the writes before the comparisons.
    QThread* logon = QThread::create([&] {
        info = GlobalViewer::GetLoggedOnServerInfo();
        phrase = GlobalViewer::TakeServerAuthPhrase(4711);
        again = GlobalViewer::TakeServerAuthPhrase(4711);
    });
    logon->start();
    // The main thread blocks here without running its event loop, so the hooks have to answer
    // without its help; one that needed it would run into this timeout.
    QVERIFY(logon->wait(kWaitMs));
    delete logon;
    QVERIFY(info.loggedOn);
    QCOMPARE(info.sid, kSid);
    QVERIFY(info.forceCustomServerSec);
    QCOMPARE(info.loginData, kSecret);
    QCOMPARE(phrase, QStringLiteral("phrase-1"));
    // A phrase can be taken once: the second call with the same number finds nothing.
    QVERIFY(again.isEmpty());

    f.account->disconnectAsync();
    QVERIFY(f.ended());
    QVERIFY(!GlobalViewer::GetLoggedOnServerInfo().loggedOn);
}

void TestSyncServerConnect::userDisconnect()
{
    Fixture f;
    QVERIFY(f.start());
    QVERIFY(f.connect());
    QVERIFY(f.signedIn());
    f.account->disconnectAsync();
    QVERIFY(f.ended());
    QCOMPARE(f.account->errorCode.load(), 0);
    QVERIFY(!f.account->authorized);
    QVERIFY(!f.account->handshakeDone);
    QCOMPARE(f.context.disconnects, 1);
    // The server notices the closed connection in its own time, so its count is polled rather than
    // compared at once.
    QTRY_COMPARE_WITH_TIMEOUT(f.server.openConnections(), 0, kWaitMs);
    // The next sign-in starts from empty queues.
    TMyMessage stale;
    stale.code = 100;
    f.account->send(&stale);
    QVERIFY(f.connect());
    // The queue is held back until the login is accepted, so a leftover 100 would still be counted
    // here, moments after connect().
    QCOMPARE(f.account->outputCount(), 0);
    QVERIFY(f.signedIn());
    f.account->disconnectAsync();
    QVERIFY(f.ended());
}

// Messages queued while the sign-in is still under way (another account's
// accepted login asks every server for its books) wait for the login to be
// accepted and then go in the order they were queued: a server answers
// nothing else before, and an answer ahead of the login reply would end the
// sign-in.
void TestSyncServerConnect::requestsWaitForSignIn()
{
    Fixture f;
    QVERIFY(f.start());
    QVERIFY(f.connect());
    TMyMessage list;
    list.code = TSyncServerConnectContext::MsgABList;
    // Nothing waits between connect() and these two requests, so they are queued while the
    // handshake is still under way.
    f.account->send(&list);
    f.context.requestABList(f.account->fId, kBookId);
    QVERIFY(f.signedIn());
    QTRY_VERIFY_WITH_TIMEOUT(f.context.handled.contains(500), kWaitMs);
    QCOMPARE(f.context.handled, (QList<qint32>{50, 100, 500}));
    QVERIFY(f.account->authorized);
    QCOMPARE(codes(f.server.connections().value(0).received), (QList<qint32>{45, 50, 100, 510}));
    f.account->disconnectAsync();
    QVERIFY(f.ended());
    QCOMPARE(f.context.disconnects, 1);
}

void TestSyncServerConnect::protocol_data()
{
    // Stored as an int and cast back to the script enumeration in protocol().
    QTest::addColumn<int>("script");
    QTest::addColumn<QList<WireMessage>>("afterLogin");
    QTest::addColumn<bool>("staysSignedIn");
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<QList<qint32>>("handled");

    using S = TestAbServer::Script;
    const QList<WireMessage> none;
    QTest::newRow("refused login") << int(S::RefuseLogin) << none << false << 20 << QList<qint32>{50};
    // In this row and the next the server speaks out of turn. The connection ends with nothing
    // handled and with error code 0, unlike a refused login, which gives 20.
    QTest::newRow("50 before 45") << int(S::LoginBefore45) << none << false << 0 << QList<qint32>{};
    QTest::newRow("120 before 45") << int(S::UnknownBefore45) << none << false << 0 << QList<qint32>{};
    QTest::newRow("pushes 110, 140, 150, 500, 130")
        << int(S::Honest)
        << QList<WireMessage>{wire(110), wire(140, 9, QStringLiteral("p")), wire(150), wire(500), wire(130)} << true
        << 0 << QList<qint32>{50, 110, 140, 150, 500, 130};
    // The 110 behind the unknown 120 is the proof: it is handled, so the 120 was passed over
    // without ending the connection.
    QTest::newRow("120 after sign-in is ignored")
        << int(S::Honest) << QList<WireMessage>{wire(120), wire(110)} << true << 0 << QList<qint32>{50, 110};
    // These are message codes; the 20 here is not the error code 20 of a refused login. The 110
    // sent after each must not reach a handler, so the expected list stops at 50.
    for (const qint32 end : {10, 20, 30, 40})
        QTest::addRow("end code %d", end)
            << int(S::Honest) << QList<WireMessage>{wire(end), wire(110)} << false << 0 << QList<qint32>{50};
}

void TestSyncServerConnect::protocol()
{
    QFETCH(int, script);
    QFETCH(QList<WireMessage>, afterLogin);
    QFETCH(bool, staysSignedIn);
    QFETCH(int, errorCode);
    QFETCH(QList<qint32>, handled);

    Fixture f;
    f.server.setScript(TestAbServer::Script(script));
    f.server.setAfterLogin(afterLogin);
    QVERIFY(f.start());
    QVERIFY(f.connect());
    if (staysSignedIn) {
        QTRY_COMPARE_WITH_TIMEOUT(f.context.handled, handled, kWaitMs);
        QVERIFY(f.account->authorized);
        QVERIFY(f.account->getConnected());
        f.account->disconnectAsync();
    }
    QVERIFY(f.ended());
    // Compared again after the end, so a message handled on the way out would show. For the rows
    // that end by themselves this is the only check of the list.
    QCOMPARE(f.context.handled, handled);
    QCOMPARE(f.account->errorCode.load(), errorCode);
    QVERIFY(!f.account->authorized);
    QCOMPARE(f.context.disconnects, 1);
}

// The first contact pins the certificate; a changed one reaches the
// handler, which refuses (the connection ends without an error code and
// the pin stays) or goes on (signed in, the pin still stays).
void TestSyncServerConnect::pinning()
{
    Fixture f;
    QVERIFY(f.start());
    const PeerCertificate first = f.server.certificate();
    QVERIFY(f.connect());
    QVERIFY(f.signedIn());
    QCOMPARE(f.account->certificate, first.certPem);
    f.account->disconnectAsync();
    QVERIFY(f.ended());

    // The same certificate again: no question.
    f.context.disconnects = 0;
    QVERIFY(f.connect());
    QVERIFY(f.signedIn());
    QCOMPARE(f.context.keyPrompts, 0);
    f.account->disconnectAsync();
    QVERIFY(f.ended());

    const PeerCertificate changed = PeerCertificate::generate("another server");
    f.server.setCertificate(changed);
    f.context.disconnects = 0;
    QVERIFY(f.connect());
    QVERIFY(f.ended());
    QCOMPARE(f.context.keyPrompts, 1);
    QCOMPARE(f.account->errorCode.load(), 0);
    QCOMPARE(f.account->certificate, first.certPem);
    QCOMPARE(f.account->receivedCertificate, changed.certPem);
    // The refused server got 45 and nothing more. The user name and password travel in 50, so they
    // are not sent before the certificate question is answered.
    QCOMPARE(codes(f.server.connections().last().received), QList<qint32>{45});

    f.context.acceptChangedKey = true;
    f.context.disconnects = 0;
    QVERIFY(f.connect());
    QVERIFY(f.signedIn());
    // Two prompts in all: accepting does not move the pin, so the same changed certificate would
    // be asked about again on a later connection.
    QCOMPARE(f.context.keyPrompts, 2);
    QCOMPARE(f.account->certificate, first.certPem);
    f.account->disconnectAsync();
    QVERIFY(f.ended());
}

// The options never receive the session id, and the password only when
// the sign-in settings keep it; copies keep both.
void TestSyncServerConnect::storedForm()
{
    Fixture f;
    QVERIFY(f.start());
    QVERIFY(f.connect());
    QVERIFY(f.signedIn());

    QByteArray stored;
    f.context.serialize(stored);
    QVERIFY(!stored.contains(kSid.toUtf8()));
    QVERIFY(!stored.contains(f.account->pwd.toUtf8()));
    // The elements are written but empty, which is more than the text being absent: a reader still
    // finds both names.
    QVERIFY(stored.contains("<pwd") && xmlElementText(stored, QStringLiteral("pwd")).isEmpty());
    QVERIFY(stored.contains("<sid") && xmlElementText(stored, QStringLiteral("sid")).isEmpty());
    QVERIFY(stored.contains(f.account->certificate.toBase64()));

    f.context.savePasswords = true;
    stored.clear();
    f.context.serialize(stored);
    QVERIFY(!stored.contains(kSid.toUtf8()));
    // Even with saving switched on the typed password does not appear; the element holds the
    // account's pwd form, and password() turns that back into the typed text after reading.
    QVERIFY(!stored.contains(kPassword.toUtf8()));
    QCOMPARE(xmlElementText(stored, QStringLiteral("pwd")), f.account->pwd);

    TSyncServerConnectContext read;
    read.unSerialize(stored);
    QCOMPARE(read.serverCount(), 1);
    QCOMPARE(read.fServers[0]->password(), kPassword);
    QVERIFY(read.fServers[0]->sid.isEmpty());

    TSyncServerConnect copy;
    // assign() carries the session id, which the stored form leaves out, but not the state of the
    // connection: the copy is neither connected nor authorized.
    copy.assign(*f.account);
    QCOMPARE(copy.sid, kSid);
    QCOMPARE(copy.login, kUser);
    QCOMPARE(copy.password(), kPassword);
    QCOMPARE(copy.fId, f.account->fId);
    QVERIFY(!copy.getConnected());
    QVERIFY(!copy.authorized);

    f.account->disconnectAsync();
    QVERIFY(f.ended());
}

void TestSyncServerConnect::signInTimeLimit_data()
{
    QTest::addColumn<int>("script");
    QTest::newRow("TLS handshake never answered") << int(TestAbServer::Script::StallInHandshake);
    QTest::newRow("45 never answered") << int(TestAbServer::Script::Silent);
    QTest::newRow("login never answered") << int(TestAbServer::Script::NoAnswerToLogin);
    // Here the server closes instead of stalling; the result is the same code 80 as for the time
    // limit.
    QTest::newRow("closed in the handshake") << int(TestAbServer::Script::CloseInHandshake);
}

void TestSyncServerConnect::signInTimeLimit()
{
    QFETCH(int, script);
    Fixture f;
    // Set before connecting and far below kWaitMs, so that the limit and not the test's own
    // timeout ends the wait.
    TSyncServerLimits::setSignInLimitMs(1500);
    f.server.setScript(TestAbServer::Script(script));
    QVERIFY(f.start());
    QVERIFY(f.connect());
    QVERIFY(f.ended());
    QCOMPARE(f.account->errorCode.load(), 80);
    QVERIFY(!f.account->authorized);
}

// An account removed from the list while its thread runs is asked to
// disconnect and destroyed only once the thread has finished (AddressSanitizer
// sees any use after that).
void TestSyncServerConnect::accountRemovedWhileConnected_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("byAssign");
    QTest::newRow("signed in, assignServers") << true << true;
    QTest::newRow("signed in, clearServers") << true << false;
    QTest::newRow("connecting, assignServers") << false << true;
    QTest::newRow("connecting, clearServers") << false << false;
}

void TestSyncServerConnect::accountRemovedWhileConnected()
{
    QFETCH(bool, signedIn);
    QFETCH(bool, byAssign);
    Fixture f;
    if (!signedIn)
        f.server.setScript(TestAbServer::Script::StallInHandshake);
    QVERIFY(f.start());
    // A second account that stays.
    auto* other = new TSyncServerConnect();
    other->caption = QStringLiteral("Stays");
    f.context.addServer(other);
    QVERIFY(f.connect());
    // In the stalled rows the test waits for the server to see the connection, so the account is
    // removed in the middle of connecting and not before it.
    if (signedIn)
        QVERIFY(f.signedIn());
    else
        QTRY_COMPARE_WITH_TIMEOUT(f.server.openConnections(), 1, kWaitMs);

    if (byAssign) {
        // An edited copy of the list, as the server manager would hand over. The fixture's account
        // is missing from it and is therefore removed; the other is found again by the id that
        // assign() copied.
        TSyncServerConnectContext edited;
        auto* kept = new TSyncServerConnect();
        kept->assign(*other);
        kept->caption = QStringLiteral("Renamed");
        edited.addServer(kept);
        f.context.assignServers(edited);
        QCOMPARE(f.context.serverCount(), 1);
        // The live object is kept and only its fields are updated, so pointers to an account that
        // stays remain valid.
        QCOMPARE(f.context.fServers[0], other);
        QCOMPARE(other->caption, QStringLiteral("Renamed"));
    } else {
        f.context.clearServers();
        QCOMPARE(f.context.serverCount(), 0);
    }
    // The removed account is off the list at once but is kept aside while its thread runs. When
    // this count falls to 0 it has been destroyed.
    QCOMPARE(f.context.retiredCount(), qsizetype(1));
    QVERIFY(!f.context.getLoggedOnServer());
    QTRY_COMPARE_WITH_TIMEOUT(f.context.retiredCount(), qsizetype(0), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(f.server.openConnections(), 0, kWaitMs);
}

void TestSyncServerConnect::hostileServer_data()
{
    QTest::addColumn<QString>("attack");
    QTest::newRow("batch above the cap") << QStringLiteral("batch");
    QTest::newRow("flood past the input queue") << QStringLiteral("input");
    QTest::newRow("phrase flood") << QStringLiteral("phrases");
    QTest::newRow("long phrase") << QStringLiteral("long phrase");
    QTest::newRow("pushes in the binary envelope") << QStringLiteral("envelope");
}

void TestSyncServerConnect::hostileServer()
{
    QFETCH(QString, attack);
    Fixture f;
    // Rows that break a limit of the transport or the input queue end with code 80. Phrase limits
    // only drop phrases, and those rows stay signed in.
    bool survives = true;
    if (attack == QLatin1String("batch")) {
        TTransportLimits::setMaxBatchSize(4096);
        // 5000 characters are above the cap of 4096 even at one byte each.
        f.server.setAfterLogin({wire(110, 0, QString(5000, QLatin1Char('x')))});
        survives = false;
    } else if (attack == QLatin1String("input")) {
        TSyncServerLimits::setMaxInputMessages(50);
        // Three rounds of 200 messages; a single round is already four times the queue limit of
        // 50.
        f.server.setFloodAfterLogin(110, 200, 3);
        survives = false;
    } else if (attack == QLatin1String("phrases")) {
        TSyncServerLimits::setMaxAuthPhrases(16);
        f.server.setFloodAfterLogin(140, 300, 4);
    } else if (attack == QLatin1String("long phrase")) {
        TSyncServerLimits::setMaxAuthPhraseChars(64);
        f.server.setAfterLogin({wire(140, 1, QString(65, QLatin1Char('p'))), wire(140, 2, QString(64, QLatin1Char('q')))});
    } else {
        f.server.setBinaryEnvelope(true);
        f.server.setAfterLogin({wire(140, 3, QStringLiteral("enveloped")), wire(110)});
    }
    QVERIFY(f.start());
    QVERIFY(f.connect());
    if (!survives) {
        QVERIFY(f.ended());
        QCOMPARE(f.account->errorCode.load(), 80);
        // The limit also holds after the failure: the flood must not have been queued beyond it
        // before the connection ended.
        QVERIFY(f.account->inputCount() <= TSyncServerLimits::maxInputMessages());
        return;
    }
    QVERIFY(f.signedIn());
    if (attack == QLatin1String("phrases")) {
        // 300 * 4 = 1200 phrases are handled but only 16 are kept. The newest survive: number 1200
        // can be taken, number 1 has been pushed out.
        QTRY_VERIFY_WITH_TIMEOUT(f.context.handled.count(140) == 1200, kWaitMs);
        QCOMPARE(f.context.authPhraseCount(), qsizetype(16));
        QCOMPARE(f.context.takeAuthPhrase(1200), QStringLiteral("flood-1200"));
        QVERIFY(f.context.takeAuthPhrase(1).isEmpty());
    } else if (attack == QLatin1String("long phrase")) {
        // Both messages reach the handler. The phrase of 65 characters is dropped and the one of
        // exactly 64 is kept, so the limit is inclusive.
        QTRY_COMPARE_WITH_TIMEOUT(f.context.handled.count(140), 2, kWaitMs);
        QVERIFY(f.context.takeAuthPhrase(1).isEmpty());
        QCOMPARE(f.context.takeAuthPhrase(2), QString(64, QLatin1Char('q')));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(f.context.handled, (QList<qint32>{50, 140, 110}), kWaitMs);
        QCOMPARE(f.context.takeAuthPhrase(3), QStringLiteral("enveloped"));
    }
    QVERIFY(f.account->getConnected());
    f.account->disconnectAsync();
    QVERIFY(f.ended());
    QCOMPARE(f.account->errorCode.load(), 0);
}

// A certificate prompt runs an event loop in which the dispatcher is called
// again, also for the account being asked about; the sign-in goes on after
// it.
void TestSyncServerConnect::dispatcherReentered()
{
    Fixture f;
    QVERIFY(f.start());
    QVERIFY(f.connect());
    QVERIFY(f.signedIn());
    f.account->disconnectAsync();
    QVERIFY(f.ended());

    f.server.setCertificate(PeerCertificate::generate("another server"));
    f.context.acceptChangedKey = true;
    f.context.promptLoopMs = 1000;
    f.context.disconnects = 0;
    QVERIFY(f.connect());
    QVERIFY(f.signedIn());
    // One prompt although the dispatcher ran many times during it: a nested pass must not ask
    // again for an account whose question is still open.
    QCOMPARE(f.context.keyPrompts, 1);
    QVERIFY(f.context.nestedPasses > 10);
    QCOMPARE(f.account->errorCode.load(), 0);
    f.account->disconnectAsync();
    QVERIFY(f.ended());
}

// No widgets are used, so a core application is enough; the timers still get the event loop they
// need.
QTEST_GUILESS_MAIN(TestSyncServerConnect)
#include "tst_syncserverconnect.moc"
