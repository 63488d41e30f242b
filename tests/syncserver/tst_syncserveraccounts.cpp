// The server accounts and the account list without a server: the stored
// password, copies and matching by id, the phrases of the Host logon, and
// the dispatcher on messages put into an account's input queue by hand.

#include "core/encryption.h"
#include "core/globalconst.h"
#include "core/message.h"
#include "syncserver/syncserverconnect.h"
#include "syncserver/syncserverlimits.h"

#include <QTest>

namespace {

const QByteArray kCertificate = "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n";

// Makes an account with no connection behind it; signedIn only sets the flag that a sign-in would
// set. The tests pass the result to addServer and do not delete it themselves.
TSyncServerConnect* account(const QString& id, bool signedIn = false)
{
    auto* a = new TSyncServerConnect();
    a->fId = id;
    a->authorized = signedIn;
    return a;
}

// An account that counts as connected, with the certificate of the
// connection and messages to dispatch.
void feed(TSyncServerConnect& a, const QList<qint32>& codes)
{
    a.connectionRunning = true;
    a.receivedCertificate = kCertificate;
    for (const qint32 code : codes) {
        auto* m = new TMyMessage();
        m->code = code;
        m->int_param = code == TSyncServerConnectContext::MsgLogin ? 1 : 0;
        // Each message is entered with a size of 100 bytes. A failed check leaves only this
        // helper: QtTest records the failure, but the calling test goes on.
        QVERIFY(a.appendInput(m, 100));
    }
}

} // namespace

// The slots work on accounts and contexts of their own and call the dispatcher directly, so
// results can be checked as soon as a call returns. What they share is static: the encryption key
// from initTestCase and the queue limits, which inputQueueBounds changes and resets.
class TestSyncServerAccounts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storedPassword();
    void matchingById();
    void serverEdits();
    void phrases();
    void loggedOnServerInfo();
    void dispatch_data();
    void dispatch();
    void inputQueueBounds();
};

void TestSyncServerAccounts::initTestCase()
{
    // QtTest runs this before the first test, so a key is there when setPassword is first called.
    // A handle other than 0 means one exists already, and it is kept.
    if (TMyEncryption::simpleEncKeyHandle() == 0)
        TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
}

void TestSyncServerAccounts::storedPassword()
{
    TSyncServerConnect a;
    // An empty password is stored as empty text, not as an encrypted empty string.
    a.setPassword(QString());
    QVERIFY(a.pwd.isEmpty());
    a.setPassword(QStringLiteral("p\u00e4ss"));
    QVERIFY(!a.pwd.isEmpty());
    QVERIFY(!a.pwd.contains(QStringLiteral("p\u00e4ss")));
    QCOMPARE(a.password(), QStringLiteral("p\u00e4ss"));
    // Stored text that setPassword did not make reads as an empty password instead of as garbage.
    a.pwd = QStringLiteral("bm90IGEgYmxvYg==");
    QVERIFY(a.password().isEmpty());

    // Read defaults: port 5655, everything else empty.
    TSyncServerConnect read;
    // A value other than the default, so the check shows that unSerialize writes 5655 when the
    // attribute is missing and does not just leave the port alone.
    read.port = 1;
    read.unSerialize("<server_connect id='{x}'/>");
    QCOMPARE(read.port, 5655);
    QCOMPARE(read.fId, QStringLiteral("{x}"));
    QVERIFY(read.certificate.isEmpty() && read.pwd.isEmpty() && read.sid.isEmpty() && !read.use_ip_v_6);
    // A session id and a password found in a stored file are taken.
    read.unSerialize("<server_connect><sid>old</sid><pwd>abc</pwd></server_connect>");
    QCOMPARE(read.sid, QStringLiteral("old"));
    // The field itself is compared, not password(): reading takes the stored text as it stands.
    QCOMPARE(read.pwd, QStringLiteral("abc"));
}

void TestSyncServerAccounts::matchingById()
{
    TSyncServerConnectContext context;
    context.addServer(account(QStringLiteral("{AB}")));
    // The lookup by id ignores case, unlike the matching in assignServers below.
    QCOMPARE(context.getServerConnectById(QStringLiteral("{ab}")), context.fServers[0]);

    // assignServers compares exactly: "{ab}" is another account.
    TSyncServerConnectContext source;
    source.addServer(account(QStringLiteral("{ab}")));
    source.fServers[0]->caption = QStringLiteral("lower");
    // "{AB}" has no exact match in the source, so it goes and an "{ab}" comes in: the count stays
    // 1, but it is a different account. Having never been connected, the old one does not stay on
    // the retired list.
    context.assignServers(source);
    QCOMPARE(context.serverCount(), 1);
    QCOMPARE(context.fServers[0]->fId, QStringLiteral("{ab}"));
    QCOMPARE(context.fServers[0]->caption, QStringLiteral("lower"));
    QCOMPARE(context.retiredCount(), qsizetype(0));

    // Requests: none for an unknown id, an empty list as empty data.
    context.requestABList(QStringLiteral("{none}"), QList<QString>());
    QCOMPARE(context.fServers[0]->outputCount(), 0);
    // Reaches the account "{ab}", as the lookup ignores case here too.
    context.requestABList(QStringLiteral("{AB}"), QList<QString>());
    TMyMessage* m = nullptr;
    // takeOutput hands the message over, and the caller deletes it.
    QVERIFY(context.fServers[0]->takeOutput(m));
    QCOMPARE(m->code, 510);
    QVERIFY(m->data.isEmpty());
    delete m;

    // send and read on empty and null.
    TSyncServerConnect a;
    a.send(nullptr);
    QCOMPARE(a.outputCount(), 0);
    // m still holds the address of the message deleted above, so the null check after this shows
    // that read clears it when the queue is empty.
    QVERIFY(!a.read(m));
    QVERIFY(!m);
    a.disconnectAsync();
    QVERIFY(!a.getConnected());
}

// Applying the server manager's edits: what the copy changed, and nothing
// else of the live accounts, which went on while it was edited.
void TestSyncServerAccounts::serverEdits()
{
    TSyncServerConnectContext live;
    for (const char* id : {"{kept}", "{edited}", "{removed}", "{gone}"}) {
        TSyncServerConnect* a = account(QString::fromLatin1(id));
        a->caption = QString::fromLatin1(id);
        a->host = QStringLiteral("192.0.2.1");
        live.addServer(a);
    }
    TSyncServerConnectContext opened;
    TSyncServerConnectContext edited;
    // Both copies start from the same state. What differs between opened and edited is therefore
    // an edit, and what differs between opened and live happened meanwhile.
    opened.assignServers(live);
    edited.assignServers(live);
    edited.getServerConnectById(QStringLiteral("{edited}"))->port = 6000;
    edited.getServerConnectById(QStringLiteral("{gone}"))->caption = QStringLiteral("edited after it went");
    edited.removeServer(edited.getServerConnectById(QStringLiteral("{removed}")));
    TSyncServerConnect* added = account(QStringLiteral("{added}"));
    added->caption = QStringLiteral("New");
    edited.addServer(added);

    // Meanwhile: a pin, a sign-in and a new host of another origin, an
    // account removed and one added.
    TSyncServerConnect* liveEdited = live.getServerConnectById(QStringLiteral("{edited}"));
    liveEdited->certificate = kCertificate;
    liveEdited->sid = QStringLiteral("sid-now");
    liveEdited->login = QStringLiteral("alice");
    liveEdited->setPassword(QStringLiteral("now"));
    live.getServerConnectById(QStringLiteral("{kept}"))->host = QStringLiteral("192.0.2.2");
    live.removeServer(live.getServerConnectById(QStringLiteral("{gone}")));
    live.addServer(account(QStringLiteral("{meanwhile}")));

    live.applyServerEdits(opened, edited);
    QStringList ids;
    for (TSyncServerConnect* a : std::as_const(live.fServers))
        ids.append(a->fId);
    // "{removed}" was deleted in the copy. "{gone}" does not come back although its caption was
    // edited, since the live list had dropped it. "{meanwhile}" is in neither copy and stays, and
    // the new account goes to the end.
    QCOMPARE(ids, (QStringList{"{kept}", "{edited}", "{meanwhile}", "{added}"}));
    QCOMPARE(liveEdited->port, 6000);
    QCOMPARE(liveEdited->caption, QStringLiteral("{edited}"));
    QCOMPARE(liveEdited->certificate, kCertificate);
    QCOMPARE(liveEdited->sid, QStringLiteral("sid-now"));
    QCOMPARE(liveEdited->login, QStringLiteral("alice"));
    QCOMPARE(liveEdited->password(), QStringLiteral("now"));
    QCOMPARE(live.getServerConnectById(QStringLiteral("{kept}"))->host, QStringLiteral("192.0.2.2"));
    QCOMPARE(live.getServerConnectById(QStringLiteral("{added}"))->caption, QStringLiteral("New"));
}

void TestSyncServerAccounts::phrases()
{
    TSyncServerConnectContext context;
    TSyncServerConnect* a = account(QStringLiteral("{a}"), true);
    context.addServer(a);
    a->handshakeDone = true;
    // With no codes, this only marks the account as connected and sets its certificate; the
    // phrases are queued by hand below.
    feed(*a, {});
    for (const QString& text : {QStringLiteral("first"), QStringLiteral("second")}) {
        auto* m = new TMyMessage();
        m->code = TSyncServerConnectContext::MsgAuthPhrase;
        // The value is 4294967373, which cut to 32 bits gives 77.
        m->int_param = (qint64(1) << 32) | 77; // the low 32 bits are the key
        m->string_param = text;
        QVERIFY(a->appendInput(m, 10));
    }
    context.dispatchMessages();
    // Both phrases have the key 77, so the second replaces the first and one is left.
    QCOMPARE(context.authPhraseCount(), qsizetype(1));
    QCOMPARE(context.takeAuthPhrase(77), QStringLiteral("second"));
    // Taking a phrase removes it: a second call with the same key gets an empty string, as does an
    // unknown key.
    QVERIFY(context.takeAuthPhrase(77).isEmpty());
    QVERIFY(context.takeAuthPhrase(5).isEmpty());
}

void TestSyncServerAccounts::loggedOnServerInfo()
{
    TSyncServerConnectContext context;
    context.addServer(account(QStringLiteral("{1}")));
    context.addServer(account(QStringLiteral("{2}"), true));
    context.addServer(account(QStringLiteral("{3}"), true));
    context.fServers[1]->sid = QStringLiteral("two");
    context.fServers[1]->userAccess.force_custom_server_sec = true;
    context.fServers[1]->transportSecret = QStringLiteral("s2");
    context.fServers[2]->sid = QStringLiteral("three");
    // The outputs start with other values, to show that the call overwrites them.
    QString sid = QStringLiteral("x");
    bool force = false;
    QString secret = QStringLiteral("x");
    // "{1}" is not signed in and is passed over; of the two that are, the first in list order
    // supplies all three values.
    QVERIFY(context.loggedOnServerInfo(sid, force, secret));
    QCOMPARE(sid, QStringLiteral("two"));
    QVERIFY(force);
    QCOMPARE(secret, QStringLiteral("s2"));
    context.fServers[1]->authorized = false;
    context.fServers[2]->authorized = false;
    // With nobody signed in the call also clears the outputs, which still hold the values of
    // "{2}".
    QVERIFY(!context.loggedOnServerInfo(sid, force, secret));
    QVERIFY(sid.isEmpty() && !force && secret.isEmpty());
}

// The dispatcher's rules on one connection, messages fed from memory.
void TestSyncServerAccounts::dispatch_data()
{
    QTest::addColumn<QList<qint32>>("codes");
    QTest::addColumn<bool>("pinned");      // a certificate other than the received one is pinned
    QTest::addColumn<bool>("noCertificate");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<int>("left"); // messages not dispatched

    QTest::newRow("45, 50 sign in") << QList<qint32>{45, 50} << false << false << false << true << 0 << 0;
    // The refused 45 closes the connection, so the 50 behind it stays queued. The 50 in the
    // errorCode column is an error code, not that message.
    QTest::newRow("no certificate") << QList<qint32>{45, 50} << false << true << true << false << 50 << 1;
    QTest::newRow("other certificate pinned") << QList<qint32>{45, 50} << true << false << true << false << 0 << 1;
    QTest::newRow("50 before 45") << QList<qint32>{50, 45} << false << false << true << false << 0 << 1;
    // The message that causes the close is itself taken from the queue, so nothing is left here,
    // while in the row with 120 the 50 behind it remains.
    QTest::newRow("150 before sign-in") << QList<qint32>{45, 150} << false << false << true << false << 0 << 0;
    QTest::newRow("150 after sign-in") << QList<qint32>{45, 50, 150, 100} << false << false << false << true << 0 << 0;
    QTest::newRow("120 before sign-in") << QList<qint32>{45, 120, 50} << false << false << true << false << 0 << 1;
    QTest::newRow("120 after sign-in") << QList<qint32>{45, 50, 120, 110} << false << false << false << true << 0 << 0;
    QTest::newRow("100 before 45") << QList<qint32>{100} << false << false << true << false << 0 << 0;
    // Code 30 closes the connection but leaves authorized set; the 100 after it is not dispatched.
    QTest::newRow("end code 30") << QList<qint32>{45, 50, 30, 100} << false << false << true << true << 0 << 1;
}

void TestSyncServerAccounts::dispatch()
{
    QFETCH(QList<qint32>, codes);
    QFETCH(bool, pinned);
    QFETCH(bool, noCertificate);
    QFETCH(bool, closed);
    QFETCH(bool, signedIn);
    QFETCH(int, errorCode);
    QFETCH(int, left);

    TSyncServerConnectContext context;
    TSyncServerConnect* a = account(QStringLiteral("{a}"));
    context.addServer(a);
    feed(*a, codes);
    // These two changes come after feed, which sets receivedCertificate itself.
    if (pinned)
        a->certificate = "another certificate";
    if (noCertificate)
        a->receivedCertificate.clear();
    // Set before dispatching, because the answer to 45 carries the login and the password.
    a->login = QStringLiteral("bob");
    a->setPassword(QStringLiteral("pw"));
    context.dispatchMessages();

    QCOMPARE(a->closing(), closed);
    QCOMPARE(a->authorized.load(), signedIn);
    QCOMPARE(a->errorCode.load(), errorCode);
    QCOMPARE(a->inputCount(), qsizetype(left));
    // An accepted 45 pins the received certificate and queues the sign-in message, with the
    // password in its readable form. This holds also for the rows in which a later message closes
    // the connection.
    if (!pinned && !noCertificate && codes.first() == 45) {
        QCOMPARE(a->certificate, kCertificate);
        TMyMessage* login = nullptr;
        QVERIFY(a->takeOutput(login));
        QCOMPARE(login->code, 50);
        QCOMPARE(login->string_param, QStringLiteral("bob"));
        QCOMPARE(login->string_param_2, QStringLiteral("pw"));
        delete login;
    }
    if (pinned)
        QCOMPARE(a->certificate, QByteArray("another certificate"));
    // No connection thread ran that would clear the flag feed has set.
    a->connectionRunning = false;
}

void TestSyncServerAccounts::inputQueueBounds()
{
    // The limits are static and apply to every account in the process, hence the reset at the end.
    TSyncServerLimits::setMaxInputMessages(3);
    TSyncServerLimits::setMaxInputBytes(1000);
    TSyncServerConnect a;
    QVERIFY(a.appendInput(new TMyMessage(), 400));
    QVERIFY(a.appendInput(new TMyMessage(), 400));
    // 800 bytes are queued: 201 more would make 1001 and is refused, while 200 makes exactly 1000
    // and is allowed.
    QVERIFY(!a.appendInput(new TMyMessage(), 201));
    QVERIFY(a.appendInput(new TMyMessage(), 200));
    // Refused on both counts, as the queue already holds 3 messages and 1000 bytes.
    QVERIFY(!a.appendInput(new TMyMessage(), 1));
    TMyMessage* m = nullptr;
    // Reading gives back the message's place and its bytes. The oldest had 400, so 2 messages with
    // 600 bytes remain and another 400 fits exactly.
    QVERIFY(a.read(m));
    delete m;
    QVERIFY(a.appendInput(new TMyMessage(), 400));
    QCOMPARE(a.inputCount(), qsizetype(3));
    TSyncServerLimits::reset();
}

QTEST_GUILESS_MAIN(TestSyncServerAccounts)
#include "tst_syncserveraccounts.moc"
