// The logon dialogue against a Host played from memory: choice of the
// credential kind, certificate pinning and its gate, Host errors, the
// session key, version exchange, custom-server phrases, one-time passwords,
// the interactive queue and the end of a stalled or broken dialogue.

#include "logonfixture.h"
#include "memoryauthchannel.h"

#include "core/encryption.h"
#include "core/message.h"
#include "core/version.h"
#include "session/authchannel.h"
#include "session/viewerauthqt.h"

#include <QTest>
#include <QDeadlineTimer>
#include <QThread>
#include <QUuid>

#include <memory>

using namespace xvmtest;

namespace {

// Compared byte for byte by the tests and never parsed here, so its exact content matters only
// where pinning_data changes one byte at a fixed index.
const QByteArray kHostCert = "-----BEGIN CERTIFICATE-----\nMIIBhostcertificate\n-----END CERTIFICATE-----\n";

// Flat copy of the TMyMessage fields the checks read. decode() fills it by position, so the order
// of the members has to stay in step with the initialiser there.
struct Msg
{
    qint32 code = 0;
    QString s1;
    QString s2;
    qint32 i32 = 0;
    qint64 i64 = 0;
    QByteArray data;
};

// Builds one serialized Host message. The 32-bit number carries offers, error codes and phrase
// codes; the trailing 64-bit one carries the extra parameter of an error, which is why
// hostErrors() passes two empty arguments to reach it.
QByteArray hostMsg(qint32 code, qint32 i32 = 0, const QByteArray& data = {}, const QString& s1 = {}, qint64 i64 = 0)
{
    TMyMessage m;
    m.code = code;
    m.int_32_param = i32;
    m.data = data;
    m.string_param = s1;
    m.int_param = i64;
    QByteArray bytes;
    m.serialize(bytes);
    return bytes;
}

// Turns what the dialogue wrote back into comparable records, one per message and in sending
// order. A new TMyMessage per turn keeps fields of one message from showing up in the next.
QList<Msg> decode(const QList<QByteArray>& sent)
{
    QList<Msg> out;
    for (const QByteArray& bytes : sent) {
        TMyMessage m;
        m.unSerialize(bytes);
        out.append(Msg{m.code, m.string_param, m.string_param_2, m.int_32_param, m.int_param, m.data});
    }
    return out;
}

// The next message queued for the logon window (readMsgUI takes it, so it
// cannot stand inside a QTRY_ macro, which evaluates its condition again).
bool takeForWindow(TMyViewerAuth& auth, TMyMessage& message)
{
    // Gives up after ten seconds, so a message that never comes fails the test instead of hanging
    // it. The qWait between polls keeps the test thread's events running.
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (auth.readMsgUI(message))
            return true;
        QTest::qWait(5);
    }
    return false;
}

// Declared ahead because DialogueThread holds a reference to it, while its own body comes later;
// the thread's constructor and destructor are therefore defined after both types are complete.
struct Dialogue;

// The dialogue on a thread of its own; stopped and joined however the test ends.
class DialogueThread
{
public:
    explicit DialogueThread(Dialogue& d);
    ~DialogueThread();
    // Returns false when the thread is still running after ms milliseconds, so wrapping it in
    // QVERIFY turns a dialogue that does not end into a failure.
    bool wait(int ms) { return fThread->wait(ms); }
    bool isRunning() const { return fThread->isRunning(); }

private:
    // Only a reference: the Dialogue has to outlive this object. Tests declare the thread after
    // the Dialogue, so it is destroyed, and therefore joined, first.
    Dialogue& fDialogue;
    std::unique_ptr<QThread> fThread;
};

// Keeps the sending order, so comparing the result with a list checks which messages went out, how
// many, and in what sequence.
QList<qint32> codes(const QList<Msg>& messages)
{
    QList<qint32> out;
    for (const Msg& m : messages)
        out.append(m.code);
    return out;
}

// Couples the logon logic with a scripted channel. Tests queue the Host's messages with batch(),
// let run() drive process() until the dialogue ends, then check fStatus, the connection and
// sent(). The channel's callback holds this object's address, so a Dialogue must not be moved once
// built.
struct Dialogue
{
    std::unique_ptr<TMyViewerAuthQt> auth;
    std::unique_ptr<TMemoryAuthChannel> channel = std::make_unique<TMemoryAuthChannel>();

    Dialogue(TConnection* connection, bool interactive, const TMyViewerAuthCredentials* credentials = nullptr)
        : auth(std::make_unique<TMyViewerAuthQt>(connection->fRuntimeId, interactive))
    {
        // setAuthCredentials takes a non-const reference, hence the cast. Without credentials the
        // call is left out altogether. Tests finish editing their record before they build the
        // Dialogue.
        if (credentials)
            auth->setAuthCredentials(const_cast<TMyViewerAuthCredentials&>(*credentials));
        // No pause between cycles, so a scripted run ends at once. Tests that wait for a timeout
        // or work from a second thread set 1 ms instead.
        auth->setCyclePauseMs(0);
        // Set by hand because process() is entered here with a channel that is already open;
        // nothing in these tests goes through a connecting phase.
        auth->fStatus = TMyViewerAuth::StatusChannelOpen;
        channel->setCertificate(kHostCert);
        // Once the Host has said everything, the owner ends the dialogue,
        // so that the status shows where the dialogue stood.
        channel->setOnExhausted([this] { auth->fStopRequested = true; });
    }
    // One batch is what the Host says in one turn. interactiveQueue() also adds batches from the
    // test thread while the dialogue is running.
    void batch(const QList<QByteArray>& messages) { channel->addBatch(messages); }
    void run() { auth->process(*channel); }
    QList<Msg> sent() const { return decode(channel->sent()); }
};

// The lambda captures a reference to the Dialogue itself, not to the constructor's parameter, so
// it remains valid after the constructor returns. QThread::create does not start the thread;
// start() does.
DialogueThread::DialogueThread(Dialogue& d) : fDialogue(d), fThread(QThread::create([&d] { d.run(); }))
{
    fThread->start();
}

DialogueThread::~DialogueThread()
{
    // A failed QVERIFY returns from the test function at once, so this destructor may meet a
    // running dialogue. The stop request has to come before the wait, or a channel that keeps
    // running could block it; on a finished dialogue it changes nothing.
    fDialogue.auth->fStopRequested = true;
    fThread->wait();
}

// Three different values, so a check on the sent text can tell the Host password from the
// account's name and password. Tests that need a window or a one-time password adjust the returned
// record first.
std::unique_ptr<TMyViewerAuthCredentials> credentials()
{
    auto c = std::make_unique<TMyViewerAuthCredentials>();
    c->password = QStringLiteral("host-pw");
    c->my_user_name = QStringLiteral("alice");
    c->my_user_password = QStringLiteral("alice-pw");
    return c;
}

} // namespace

// Qt Test finds these slots through the meta-object and pairs them by name: kindChoice_data()
// fills the table once, then kindChoice() runs once per row. Renaming one of a pair without the
// other breaks the link.
class TestLogonDialogue : public QObject
{
    Q_OBJECT

private slots:
    void credentialsRecord();
    void kindChoice_data();
    void kindChoice();
    void pinning_data();
    void pinning();
    void hostErrors_data();
    void hostErrors();
    void sessionKey_data();
    void sessionKey();
    void sessionKeyRefused_data();
    void sessionKeyRefused();
    void gateBeforeCertificate_data();
    void gateBeforeCertificate();
    void versionExchange();
    void customPhrase_data();
    void customPhrase();
    void oneTimePasswordWithoutWindow();
    void unknownCodesAreSkipped();
    void interactiveQueue();
    void silentHost();
    void channelEnds_data();
    void channelEnds();
};

// Gives the fields values unlike their defaults, so one that assign() forgets shows up as a
// mismatch. The password holds characters that have a meaning in XML, and next_action is negative
// to check that the sign survives.
void TestLogonDialogue::credentialsRecord()
{
    TMyViewerAuthCredentials a;
    a.need_logon = true;
    a.allow_interact = true;
    a.need_my_user_name = true;
    a.show_notification = true;
    a.password = QStringLiteral("p<&>");
    a.ntlm_user = QStringLiteral("nu");
    a.ntlm_password = QStringLiteral("np");
    a.ntlm_domain = QStringLiteral("nd");
    a.my_user_name = QStringLiteral("mu");
    a.my_user_password = QStringLiteral("mp");
    a.uid = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
    a.next_action = -1;
    a.one_time_password = QStringLiteral("123456");

    QByteArray doc;
    QVERIFY(a.serialize(doc));
    QVERIFY(doc.contains("<my_viewer_auth_credentials"));
    TMyViewerAuthCredentials b;
    b.assign(a);
    QCOMPARE(b.need_logon, true);
    QCOMPARE(b.allow_interact, true);
    QCOMPARE(b.need_my_user_name, true);
    QCOMPARE(b.show_notification, true);
    QCOMPARE(b.password, a.password);
    QCOMPARE(b.ntlm_user, a.ntlm_user);
    QCOMPARE(b.ntlm_password, a.ntlm_password);
    QCOMPARE(b.ntlm_domain, a.ntlm_domain);
    QCOMPARE(b.my_user_name, a.my_user_name);
    QCOMPARE(b.my_user_password, a.my_user_password);
    QCOMPARE(b.uid, a.uid);
    QCOMPARE(b.next_action, -1);
    QCOMPARE(b.one_time_password, a.one_time_password);

    // Input that cannot be parsed has to leave a usable record with its defaults: interaction off
    // and no next action.
    TMyViewerAuthCredentials empty;
    empty.unSerialize(QByteArray("not a document"));
    QCOMPARE(empty.allow_interact, false);
    QCOMPARE(empty.next_action, 0);
}

// The offer is a bit mask: 1 password, 2 account, 4 Windows, 8 server. The priority is a plain
// index with 0 for automatic, so priority 3 means bit 4 and priority 4 means bit 8. Mixing up the
// two scales makes the rows unreadable.
void TestLogonDialogue::kindChoice_data()
{
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("priority");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("sentKind"); // 0: no credentials sent
    QTest::addColumn<int>("status");

    QTest::newRow("password only") << 1 << 0 << false << false << 1 << 600;
    QTest::newRow("1+2 automatic: account") << 3 << 0 << false << false << 2 << 600;
    QTest::newRow("1+2 signed in: still account") << 3 << 0 << true << false << 2 << 600;
    // 11 is 1+2+8. Automatic choice takes the server kind when it is offered and somebody is
    // signed in; the row above lacks bit 8, so being signed in makes no difference there.
    QTest::newRow("1+2+8 signed in: server") << 11 << 0 << true << false << 8 << 100;
    QTest::newRow("1+8 not signed in: password") << 9 << 0 << false << false << 1 << 600;
    // A missing sign-in has its own status, 10110, unlike the 10160 of rows where the wanted kind
    // is not on offer.
    QTest::newRow("8 only, nobody signed in") << 8 << 0 << false << false << 0 << 10110;
    // 10 is 2+8, without bit 1. A fixed priority does not fall back to another offered kind, so
    // nothing is sent.
    QTest::newRow("priority password, offer 2+8") << 10 << 1 << false << false << 0 << 10160;
    QTest::newRow("priority account, offer 3") << 3 << 2 << false << false << 2 << 600;
    QTest::newRow("priority server, signed in") << 9 << 4 << true << false << 8 << 100;
    // Forcing server security rules out the fallback too: offer 3 has no bit 8, so the dialogue
    // refuses although password and account are both offered.
    QTest::newRow("forced server security, offer 3") << 3 << 0 << true << true << 0 << 10160;
    QTest::newRow("forced beats priority") << 9 << 1 << true << true << 8 << 100;
    QTest::newRow("windows only, automatic") << 4 << 0 << false << false << 0 << 10160;
    // Choosing Windows explicitly reaches 600 like a sent password does, yet no credentials
    // message goes out; the automatic choice in the row above refuses instead.
    QTest::newRow("windows chosen: nothing sent") << 4 << 3 << false << false << 0 << 600;
    // All four kinds are offered, so the refusal comes from priority 7 alone.
    QTest::newRow("priority out of range") << 15 << 7 << false << false << 0 << 10160;
    QTest::newRow("nothing offered") << 0 << 0 << false << false << 0 << 10;
}

// The script holds a single offer, so the run stops right after the answer. The status then shows
// the state of waiting for the Host's verdict, and fLoggedOn has to be false in every row.
void TestLogonDialogue::kindChoice()
{
    QFETCH(int, offered);
    QFETCH(int, priority);
    QFETCH(bool, signedIn);
    QFETCH(bool, force);
    QFETCH(int, sentKind);
    QFETCH(int, status);

    LogonFixture fixture;
    fixture.setServerAccount(signedIn, QStringLiteral("sid-42"), force);
    TConnection* connection = fixture.addConnection();
    connection->priority_auth_kind = priority;
    const auto creds = credentials();

    Dialogue d(connection, false, creds.get());
    d.batch({hostMsg(TMyViewerAuth::MsgOffer, offered)});
    d.run();

    const QList<Msg> sent = d.sent();
    QCOMPARE(d.auth->fStatus.load(), status);
    QVERIFY(!d.auth->fLoggedOn);
    if (sentKind == 0) {
        QVERIFY(!codes(sent).contains(TMyViewerAuth::MsgCredentials));
        return;
    }
    // Exactly one message: the chosen kind is sent once, and fAuthKind has moved from the offer to
    // that single kind.
    QCOMPARE(codes(sent), QList<qint32>{TMyViewerAuth::MsgCredentials});
    QCOMPARE(sent[0].i32, sentKind);
    QCOMPARE(d.auth->fAuthKind.load(), sentKind);
    switch (sentKind) {
    case 1:
        QCOMPARE(sent[0].s1, QStringLiteral("host-pw"));
        // With the Host password the account name must not travel along, although the credentials
        // contain one.
        QVERIFY(sent[0].s2.isEmpty());
        break;
    case 2:
        QCOMPARE(sent[0].s1, QStringLiteral("alice-pw"));
        QCOMPARE(sent[0].s2, QStringLiteral("alice"));
        break;
    case 8:
        // The server kind sends the session id from the fixture's server account instead of a
        // password.
        QCOMPARE(sent[0].s1, QStringLiteral("sid-42"));
        break;
    }
}

void TestLogonDialogue::pinning_data()
{
    QTest::addColumn<QByteArray>("pinned");
    QTest::addColumn<QByteArray>("presented");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("pinnedAfter");

    QByteArray oneByteOff = kHostCert;
    // Index 40 falls in the second line of the text, after the 28 characters of the first line and
    // its newline. There it turns the 'i' in "certificate" into 'h', leaving length and framing as
    // they were.
    oneByteOff[40] = char(oneByteOff[40] ^ 1);
    QTest::newRow("first use pins") << QByteArray() << kHostCert << true << kHostCert;
    QTest::newRow("same certificate") << kHostCert << kHostCert << true << kHostCert;
    QTest::newRow("one byte differs") << kHostCert << oneByteOff << false << kHostCert;
    // Guards against a comparison that stops at the length of the pinned value and would accept a
    // longer certificate that merely starts with it.
    QTest::newRow("longer") << kHostCert << (kHostCert + "x") << false << kHostCert;
    // An empty certificate is refused even on first use. Otherwise empty would equal empty and a
    // Host without a certificate would pass.
    QTest::newRow("host shows none") << QByteArray() << QByteArray() << false << QByteArray();
    QTest::newRow("host shows none, pinned") << kHostCert << QByteArray() << false << kHostCert;
}

void TestLogonDialogue::pinning()
{
    QFETCH(QByteArray, pinned);
    QFETCH(QByteArray, presented);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, pinnedAfter);

    LogonFixture fixture;
    TConnection* connection = fixture.addConnection();
    connection->certificate = pinned;
    const auto creds = credentials();
    Dialogue d(connection, false, creds.get());
    // Replaces the certificate set by the Dialogue constructor; it has to happen before run(), as
    // the check is made while the offer is handled.
    d.channel->setCertificate(presented);
    d.batch({hostMsg(TMyViewerAuth::MsgOffer, 1)});
    d.run();

    // Pinning writes to the connection only on first use. After a mismatch the old value stays, so
    // a differing Host cannot replace it by just connecting.
    QCOMPARE(connection->certificate, pinnedAfter);
    QCOMPARE(d.auth->certificateAccepted(), accepted);
    QCOMPARE(d.auth->peerCertificate(), presented);
    if (accepted) {
        QCOMPARE(codes(d.sent()), QList<qint32>{TMyViewerAuth::MsgCredentials});
        QCOMPARE(d.auth->fStatus.load(), 600);
    } else {
        // The important half of the check: on refusal no credentials have left, so the certificate
        // is judged before the offer is answered.
        QVERIFY(d.sent().isEmpty());
        QCOMPARE(d.auth->fStatus.load(), 10030);
        QVERIFY(!d.auth->fBusy);
    }
}

// Maps the Host's error code to the status the user sees. The second column matters for 1003,
// where parameter 0 gives 10060 and parameter 1 gives 10170.
void TestLogonDialogue::hostErrors_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<qint64>("param");
    QTest::addColumn<int>("status");

    QTest::newRow("1001") << 1001 << qint64(0) << 10020;
    QTest::newRow("1002") << 1002 << qint64(0) << 10010;
    QTest::newRow("1003 rejected") << 1003 << qint64(0) << 10060;
    QTest::newRow("1003 timeout") << 1003 << qint64(1) << 10170;
    QTest::newRow("1004") << 1004 << qint64(0) << 10050;
    QTest::newRow("1005") << 1005 << qint64(0) << 10070;
    QTest::newRow("1006") << 1006 << qint64(0) << 10080;
    QTest::newRow("1007") << 1007 << qint64(0) << 10090;
    QTest::newRow("1008") << 1008 << qint64(0) << 10130;
    QTest::newRow("1009") << 1009 << qint64(0) << 10140;
    QTest::newRow("1010") << 1010 << qint64(0) << 10150;
    // Code 0 still ends in an error status, 10150, the same as 1010; it must not be taken for
    // success.
    QTest::newRow("0") << 0 << qint64(5) << 10150;
}

void TestLogonDialogue::hostErrors()
{
    QFETCH(int, error);
    QFETCH(qint64, param);
    QFETCH(int, status);

    LogonFixture fixture;
    TConnection* connection = fixture.addConnection();
    const auto creds = credentials();
    Dialogue d(connection, false, creds.get());
    // Non-interactive: the error ends the dialogue; the key after it in the
    // same turn is never looked at.
    d.batch({hostMsg(TMyViewerAuth::MsgOffer, 1)});
    // Error and key share a batch on purpose. If the loop went on after the error, the 32-byte key
    // would be accepted and fLoggedOn and the handle below would change.
    d.batch({hostMsg(TMyViewerAuth::MsgError, error, {}, {}, param),
             hostMsg(TMyViewerAuth::MsgSessionKey, 0, QByteArray(32, 'k'))});
    d.run();

    QCOMPARE(d.auth->fStatus.load(), status);
    QVERIFY(!d.auth->fBusy);
    QVERIFY(!d.auth->fLoggedOn);
    QCOMPARE(connection->fSessionKeyHandle, 0u);
    // Calls the mapping directly for a case the table does not reach: 1006 gives 10080 in the
    // dialogue above, but 10100 when the third argument is 1.
    QCOMPARE(TMyViewerAuth::statusForHostError(1006, 0, 1), 10100);
}

void TestLogonDialogue::sessionKey_data()
{
    QTest::addColumn<bool>("savePassword");
    QTest::newRow("password kept") << true;
    QTest::newRow("password not kept") << false;
}

// Follows a full non-interactive logon: offer, credentials, key, confirmation. It checks that the
// connection keeps only a handle to the stored key, and that the saved password survives only if
// SavePass is set.
void TestLogonDialogue::sessionKey()
{
    QFETCH(bool, savePassword);

    LogonFixture fixture;
    TConnection* connection = fixture.addConnection();
    connection->SavePass = savePassword;
    connection->setPassword(QStringLiteral("host-pw"));
    const auto creds = credentials();
    // 32 bytes, each one different, so a shifted, reversed or shortened copy would not compare
    // equal.
    const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");

    Dialogue d(connection, false, creds.get());
    d.batch({hostMsg(TMyViewerAuth::MsgOffer, 1)});
    d.batch({hostMsg(TMyViewerAuth::MsgSessionKey, 0, key)});
    d.run();

    QVERIFY(d.auth->fLoggedOn);
    QCOMPARE(d.auth->fStatus.load(), 30);
    const quint32 handle = connection->fSessionKeyHandle;
    QVERIFY(handle != 0);
    TMyEncryption::Bytes stored;
    QVERIFY(TMyEncryption::getOpenSSLKey(handle, stored));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(stored.data()), qsizetype(stored.size())), key);
    // With SavePass off, a successful logon clears the password from the connection.
    QCOMPARE(connection->password(), savePassword ? QStringLiteral("host-pw") : QString());

    // The confirmation: a fresh id and the same id encrypted under the key.
    const QList<Msg> sent = d.sent();
    QCOMPARE(codes(sent), (QList<qint32>{TMyViewerAuth::MsgCredentials, TMyViewerAuth::MsgKeyConfirmation}));
    // fromString returns a null id for text it cannot parse, so this checks the form of the id
    // before it is used as the expected plaintext.
    QVERIFY(!QUuid::fromString(sent[1].s1).isNull());
    QString text;
    QVERIFY(TMyEncryptionQt::decryptStrUtf16(handle, sent[1].data, text));
    QCOMPARE(text, sent[1].s1);

    // A second key in the same logon replaces nothing.
    TMyMessage again;
    // Handed straight to processPeerMessage, since the dialogue has already finished. It returns
    // true, so a repeated key is tolerated, but the handle stays the same.
    again.code = TMyViewerAuth::MsgSessionKey;
    again.data = QByteArray(32, 'x');
    QVERIFY(d.auth->processPeerMessage(again));
    QCOMPARE(connection->fSessionKeyHandle, handle);
    // The key is stored outside the connection and reached by its handle, so the test has to
    // remove it itself.
    TMyEncryption::removeOpenSSLKey(handle);
}

// The lengths on both sides of the required 32 bytes, and no key at all.
void TestLogonDialogue::sessionKeyRefused_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("31") << 31;
    QTest::newRow("33") << 33;
    QTest::newRow("empty") << 0;
}

void TestLogonDialogue::sessionKeyRefused()
{
    QFETCH(int, length);

    LogonFixture fixture;
    TConnection* connection = fixture.addConnection();
    connection->setPassword(QStringLiteral("host-pw"));
    const auto creds = credentials();
    Dialogue d(connection, false, creds.get());
    d.batch({hostMsg(TMyViewerAuth::MsgOffer, 1)});
    d.batch({hostMsg(TMyViewerAuth::MsgSessionKey, 0, QByteArray(length, 'k'))});
    d.run();

    QVERIFY(!d.auth->fLoggedOn);
    QCOMPARE(d.auth->fStatus.load(), 10150);
    QCOMPARE(connection->fSessionKeyHandle, 0u);
    // Credentials but no MsgKeyConfirmation: a key of the wrong length is not confirmed to the
    // Host.
    QCOMPARE(codes(d.sent()), QList<qint32>{TMyViewerAuth::MsgCredentials});
    QVERIFY(fixture.logLines().join('\n').contains(QStringLiteral("session key of %1 bytes").arg(length)));
}

// Three message codes times two modes make six rows, each sending something that must not be
// handled until the certificate has been accepted.
void TestLogonDialogue::gateBeforeCertificate_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("interactive");
    for (const bool interactive : {false, true}) {
        const char* mode = interactive ? "interactive" : "non-interactive";
        QTest::addRow("key first, %s", mode) << 10 << interactive;
        QTest::addRow("one-time password first, %s", mode) << 11 << interactive;
        QTest::addRow("custom phrase first, %s", mode) << 15 << interactive;
    }
}

// Everything needed for a reply is prepared: a signed-in account, phrase 77 and a one-time
// password. Silence therefore proves the gate, not a lack of data.
void TestLogonDialogue::gateBeforeCertificate()
{
    QFETCH(int, code);
    QFETCH(bool, interactive);

    LogonFixture fixture;
    fixture.setServerAccount(true, QStringLiteral("sid-42"));
    fixture.setPhrase(77, QStringLiteral("phrase-77"));
    TConnection* connection = fixture.addConnection();
    const auto creds = credentials();
    creds->one_time_password = QStringLiteral("otp-1");
    creds->allow_interact = interactive;
    Dialogue d(connection, interactive, creds.get());
    // One message serves all three codes: 77 is the phrase the fixture knows, and the 32 bytes
    // have the length of a valid key.
    d.batch({hostMsg(code, 77, QByteArray(32, 'k'))});
    // An offer later on changes nothing: the dialogue has ended.
    d.batch({hostMsg(TMyViewerAuth::MsgOffer, 1)});
    d.run();

    QVERIFY(!d.auth->fLoggedOn);
    QCOMPARE(d.auth->fStatus.load(), 10150);
    QCOMPARE(connection->fSessionKeyHandle, 0u);
    QVERIFY(connection->certificate.isEmpty());
    QVERIFY(d.sent().isEmpty());
    // The gate closes before the server is asked for the phrase, not just before the phrase is
    // sent on.
    QCOMPARE(fixture.phraseAsks(), 0);
    TMyMessage forWindow;
    QVERIFY(!d.auth->readMsgUI(forWindow));
}

// The Host asks for our version, sends its own and makes an offer, all in one batch. The first two
// are answered without the window; the details of the Host's version end up in the connection.
void TestLogonDialogue::versionExchange()
{
    LogonFixture fixture;
    TConnection* connection = fixture.addConnection();
    const auto creds = credentials();
    creds->allow_interact = true;

    TVersion hostVersion;
    hostVersion.version = 70805;
    hostVersion.beta_version = 3;
    hostVersion.text_version = QStringLiteral("7.8.5");
    hostVersion.protocol_version = 8;
    hostVersion.fOsInfo->client_os = 4;
    hostVersion.fOsInfo->os_version_major = 6;
    QByteArray versionDoc;
    QVERIFY(hostVersion.serialize(versionDoc));
    TMyMessage versionMessage;
    versionMessage.code = TMyViewerAuth::MsgVersion;
    versionMessage.data = versionDoc;
    // On a version message the string parameter carries the hardware address, which is expected in
    // connection->mac below.
    versionMessage.string_param = QStringLiteral("00:11:22:33:44:55");
    QByteArray versionBytes;
    versionMessage.serialize(versionBytes);

    Dialogue d(connection, true, creds.get());
    d.batch({hostMsg(TMyViewerAuth::MsgNeedVersion), versionBytes, hostMsg(TMyViewerAuth::MsgOffer, 3)});
    d.run();

    const QList<Msg> sent = d.sent();
    QCOMPARE(codes(sent), (QList<qint32>{TMyViewerAuth::MsgVersion, TMyViewerAuth::MsgVersionAck}));
    TVersion mine;
    mine.unSerialize(sent[0].data);
    QCOMPARE(mine.version, TVersion::current()->version);

    QVERIFY(connection->fHostVersion);
    QCOMPARE(connection->fHostVersion->version, 70805);
    QCOMPARE(connection->fHostVersion->protocol_version, 8);
    QCOMPARE(connection->mac, QStringLiteral("00:11:22:33:44:55"));
    QCOMPARE(connection->last_version, 70805);
    QCOMPARE(connection->last_beta_version, 3);
    QCOMPARE(connection->last_text_version, QStringLiteral("7.8.5"));
    QVERIFY(connection->last_os_info);
    QCOMPARE(connection->last_os_info->client_os, 4);
    QCOMPARE(connection->last_os_info->os_version_major, 6);

    // Interactive: only the offer reaches the window; the dialogue did not
    // answer it by itself.
    TMyMessage forWindow;
    QVERIFY(d.auth->readMsgUI(forWindow));
    QCOMPARE(forWindow.code, qint32(TMyViewerAuth::MsgOffer));
    QCOMPARE(forWindow.int_32_param, 3);
    // The queue is empty after one message, so the version exchange was not passed on to the
    // window.
    QVERIFY(!d.auth->readMsgUI(forWindow));
    // Until the window chooses, fAuthKind holds the whole offered mask, 3 for password and
    // account; kindChoice() sees it reduced to the kind sent.
    QCOMPARE(d.auth->fAuthKind.load(), 3);
}

// The number counts requests that come back empty. With 5, the sixth request gets the phrase, so
// the test expects phraseAsks() to be 6.
void TestLogonDialogue::customPhrase_data()
{
    QTest::addColumn<int>("asksBeforePhrase"); // -1: never delivered
    QTest::newRow("delivered at once") << 0;
    QTest::newRow("delivered later") << 5;
    QTest::newRow("never delivered") << -1;
}

void TestLogonDialogue::customPhrase()
{
    QFETCH(int, asksBeforePhrase);

    LogonFixture fixture;
    fixture.setServerAccount(true, QStringLiteral("sid-42"));
    if (asksBeforePhrase >= 0)
        fixture.setPhrase(77, QStringLiteral("phrase-77"), asksBeforePhrase);
    TConnection* connection = fixture.addConnection();
    const auto creds = credentials();
    Dialogue d(connection, false, creds.get());
    d.auth->setCyclePauseMs(1);
    // Bounds the wait in the row where the phrase never comes; the other rows have to be served
    // within these 200 ms.
    d.auth->setCustomPhraseTimeoutMs(200);
    // Without this the end of the script would stop the dialogue while it is still asking for the
    // phrase.
    d.channel->setKeepRunning(true);
    d.batch({hostMsg(TMyViewerAuth::MsgOffer, 8)});
    d.batch({hostMsg(TMyViewerAuth::MsgCustomCode, 77)});

    DialogueThread thread(d);
    // Only a delivered phrase leaves the dialogue waiting for the Host, so only then does the test
    // end it, after reading the status. Without a phrase it has to end by itself.
    if (asksBeforePhrase >= 0) {
        QTRY_VERIFY(codes(d.sent()).contains(TMyViewerAuth::MsgCustomPhrase));
        QCOMPARE(d.auth->fStatus.load(), 100);
        d.auth->fStopRequested = true;
    }
    QVERIFY(thread.wait(10000));

    const QList<Msg> sent = d.sent();
    if (asksBeforePhrase >= 0) {
        QCOMPARE(codes(sent), (QList<qint32>{TMyViewerAuth::MsgCredentials, TMyViewerAuth::MsgCustomPhrase}));
        QCOMPARE(sent[0].s1, QStringLiteral("sid-42"));
        QCOMPARE(sent[1].s1, QStringLiteral("phrase-77"));
        QCOMPARE(fixture.phraseAsks(), asksBeforePhrase + 1);
    } else {
        QCOMPARE(codes(sent), QList<qint32>{TMyViewerAuth::MsgCredentials});
        QCOMPARE(d.auth->fStatus.load(), 10120);
        QVERIFY(!d.auth->fBusy);
        // The test sets no stop request in this row; the timeout has to end the dialogue.
        QVERIFY(d.auth->fStopRequested);
    }
}

void TestLogonDialogue::oneTimePasswordWithoutWindow()
{
    LogonFixture fixture;
    TConnection* connection = fixture.addConnection();
    const auto creds = credentials();
    creds->one_time_password = QStringLiteral("otp-123456");
    Dialogue d(connection, false, creds.get());
    d.batch({hostMsg(TMyViewerAuth::MsgOffer, 1)});
    d.batch({hostMsg(TMyViewerAuth::MsgNeedOtp)});
    d.batch({hostMsg(TMyViewerAuth::MsgNeedOtp)});
    d.run();

    const QList<Msg> sent = d.sent();
    // Two requests but one answer: the second finds the password already used up and sends
    // nothing.
    QCOMPARE(codes(sent), (QList<qint32>{TMyViewerAuth::MsgCredentials, TMyViewerAuth::MsgOtp}));
    QCOMPARE(sent[1].s1, QStringLiteral("otp-123456"));
    // Used once, then gone from the credentials handed back.
    QVERIFY(d.auth->fCredentials->one_time_password.isEmpty());

    // Without one the request stays unanswered.
    TConnection* other = fixture.addConnection();
    const auto plain = credentials();
    Dialogue d2(other, false, plain.get());
    d2.batch({hostMsg(TMyViewerAuth::MsgOffer, 1)});
    d2.batch({hostMsg(TMyViewerAuth::MsgNeedOtp)});
    d2.run();
    QCOMPARE(codes(d2.sent()), QList<qint32>{TMyViewerAuth::MsgCredentials});
}

void TestLogonDialogue::unknownCodesAreSkipped()
{
    LogonFixture fixture;
    TConnection* connection = fixture.addConnection();
    const auto creds = credentials();
    Dialogue d(connection, false, creds.get());
    // The codes here and the undecodable bytes arrive before the certificate is accepted, but
    // unlike those in gateBeforeCertificate() they do not end the dialogue. The offer stands last,
    // so a loop that gave up early would never answer it.
    d.batch({hostMsg(99), hostMsg(3, 1), hostMsg(7), hostMsg(9), hostMsg(12), hostMsg(13), QByteArray("garbage"),
             hostMsg(TMyViewerAuth::MsgOffer, 1)});
    d.batch({hostMsg(TMyViewerAuth::MsgSessionKey, 0, QByteArray(32, 'k'))});
    d.run();

    QVERIFY(d.auth->fLoggedOn);
    QCOMPARE(d.auth->fStatus.load(), 30);
    TMyEncryption::removeOpenSSLKey(connection->fSessionKeyHandle);
}

// Plays the window from the test thread while the dialogue runs on its own. The order matters:
// take the offer, accept the certificate, then beginAuth(); after that the Host's refusal,
// one-time password request and key are worked through in turn.
void TestLogonDialogue::interactiveQueue()
{
    LogonFixture fixture;
    TConnection* connection = fixture.addConnection();
    const auto creds = credentials();
    creds->allow_interact = true;
    Dialogue d(connection, true, creds.get());
    d.auth->setCyclePauseMs(1);
    d.auth->setIdleTimeoutMs(300);
    d.channel->setKeepRunning(true);
    d.batch({hostMsg(TMyViewerAuth::MsgOffer, 1)});

    DialogueThread thread(d);

    // The window's part: take the offer, check the certificate, submit.
    TMyMessage message;
    QVERIFY(takeForWindow(*d.auth, message));
    QCOMPARE(message.code, qint32(TMyViewerAuth::MsgOffer));
    QCOMPARE(d.auth->peerCertificate(), kHostCert);
    // Unlike the "host-pw" in the prepared credentials, so the check on the first sent message
    // shows that the typed password was used.
    TMyViewerAuthCredentials typed;
    typed.password = QStringLiteral("typed-pw");
    QVERIFY(!d.auth->beginAuth(typed, TMyViewerAuth::KindPassword)); // not before the certificate
    // While the person decides, the silent Host does not end the dialogue.
    QTest::qWait(600);
    // The wait lasted 600 ms, twice the idle timeout, so the timeout is evidently not applied
    // while the user still has to answer.
    QVERIFY(thread.isRunning());
    QCOMPARE(d.auth->fStatus.load(), 10);

    d.auth->acceptPeerCertificate();
    // A refusal does not end an interactive dialogue; the one-time-password
    // request after it goes to the window.
    d.batch({hostMsg(TMyViewerAuth::MsgError, 1004), hostMsg(TMyViewerAuth::MsgNeedOtp)});
    QVERIFY(d.auth->beginAuth(typed, TMyViewerAuth::KindPassword));
    QVERIFY(takeForWindow(*d.auth, message));
    QCOMPARE(message.code, qint32(TMyViewerAuth::MsgError));
    QVERIFY(takeForWindow(*d.auth, message));
    QCOMPARE(message.code, qint32(TMyViewerAuth::MsgNeedOtp));
    // 1004 maps to 10050, as in hostErrors_data(); the request that follows does not overwrite the
    // reason for the refusal.
    QCOMPARE(d.auth->fStatus.load(), 10050);
    QVERIFY(connection->certificate.isEmpty()); // pinning is the window's business here

    TMyMessage otp;
    otp.code = TMyViewerAuth::MsgOtp;
    otp.string_param = QStringLiteral("otp-9");
    d.auth->sendMsgUI(otp);
    d.batch({hostMsg(TMyViewerAuth::MsgSessionKey, 0, QByteArray(32, 'k'))});
    // sent() only reads, so the macro may evaluate it repeatedly, which takeForWindow() would not
    // allow.
    QTRY_COMPARE(codes(d.sent()), (QList<qint32>{TMyViewerAuth::MsgCredentials, TMyViewerAuth::MsgOtp,
                                                 TMyViewerAuth::MsgKeyConfirmation}));
    QCOMPARE(d.sent()[0].s1, QStringLiteral("typed-pw"));
    QCOMPARE(d.sent()[1].s1, QStringLiteral("otp-9"));

    // The key reaches the window only as a notice, without the key itself.
    QVERIFY(takeForWindow(*d.auth, message));
    QCOMPARE(message.code, qint32(TMyViewerAuth::MsgSessionKey));
    QVERIFY(message.data.isEmpty());

    // Logged on, a Host that does not close the channel is left behind
    // without spoiling the result.
    QVERIFY(thread.wait(10000));
    QVERIFY(d.auth->fLoggedOn);
    QCOMPARE(d.auth->fStatus.load(), 30);
    TMyEncryption::removeOpenSSLKey(connection->fSessionKeyHandle);
}

// Runs on the test thread, so returning at all depends on the idle timeout. The offer is answered
// first; the 100 ms of silence after it then ends in 10150 and stops the channel.
void TestLogonDialogue::silentHost()
{
    LogonFixture fixture;
    TConnection* connection = fixture.addConnection();
    const auto creds = credentials();
    Dialogue d(connection, false, creds.get());
    d.auth->setCyclePauseMs(1);
    d.auth->setIdleTimeoutMs(100);
    d.channel->setKeepRunning(true);
    d.batch({hostMsg(TMyViewerAuth::MsgOffer, 1)});
    d.run();

    QCOMPARE(d.auth->fStatus.load(), 10150);
    QVERIFY(d.channel->stopped());
    QVERIFY(fixture.logLines().join('\n').contains(QStringLiteral("no answer from the host")));
}

// Final error 0 stands for a channel that is closed, 10 for one that fails. The rows check that a
// result already received is kept over the general 10150.
void TestLogonDialogue::channelEnds_data()
{
    QTest::addColumn<QList<QByteArray>>("last");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("status");

    QTest::newRow("fails after the credentials") << QList<QByteArray>() << 10 << 10150;
    QTest::newRow("closed after the credentials") << QList<QByteArray>() << 0 << 10150;
    QTest::newRow("closed after a refusal") << QList<QByteArray>{hostMsg(TMyViewerAuth::MsgError, 1003)} << 0
                                            << 10060;
    // The channel fails, yet the status is 30: a key that arrived before the end still counts as a
    // logon.
    QTest::newRow("key received just before the end")
        << QList<QByteArray>{hostMsg(TMyViewerAuth::MsgSessionKey, 0, QByteArray(32, 'k'))} << 10 << 30;
}

void TestLogonDialogue::channelEnds()
{
    QFETCH(QList<QByteArray>, last);
    QFETCH(int, error);
    QFETCH(int, status);

    LogonFixture fixture;
    TConnection* connection = fixture.addConnection();
    const auto creds = credentials();
    creds->allow_interact = true;
    // Interactive, so that a refusal does not end the dialogue by itself.
    Dialogue d(connection, true, creds.get());
    d.auth->acceptPeerCertificate();
    const auto typedCreds = credentials();
    TMyViewerAuthCredentials& typed = *typedCreds;
    // Certificate and credentials are settled before run(), so no second thread is needed to play
    // the window. beginAuth() refuses while the certificate is not accepted, hence the order.
    QVERIFY(d.auth->beginAuth(typed, TMyViewerAuth::KindPassword));
    d.channel->setFinalError(error);
    // Lets the channel end while the last batch is still waiting, so process() has to read what
    // has arrived before it judges the end.
    d.channel->setEndBeforeLastBatch(true);
    d.batch({hostMsg(TMyViewerAuth::MsgConsent)});
    d.batch(last);
    d.run();

    QCOMPARE(d.auth->fStatus.load(), status);
    QCOMPARE(d.auth->fLoggedOn, status == 30);
    if (status == 30) {
        // Received, but the confirmation could not go out any more.
        QCOMPARE(codes(d.sent()), QList<qint32>{TMyViewerAuth::MsgCredentials});
        // The key stays stored although no confirmation went out, so it has to be removed here as
        // after a normal logon.
        QVERIFY(connection->fSessionKeyHandle != 0);
        TMyEncryption::removeOpenSSLKey(connection->fSessionKeyHandle);
    }
}

// Runs the tests under a QCoreApplication: qWait and the QTRY_ macros need an event loop, but no
// display is required.
QTEST_GUILESS_MAIN(TestLogonDialogue)
#include "tst_logondialogue.moc"
