// The real workers (logons, commands, logoffs) against the test Host while a
// book of 1,200 connections is reloaded and then deleted under them: more is
// parked than the removed list keeps, so under AddressSanitizer any record a
// worker uses without holding it is a use after free. Every worker must end
// by itself and report its end; a logon whose connection went is a failure.

#include "channelsupport.h"
#include "host_commands.h"
#include "host_logon.h"
#include "managerfixture.h"
#include "tempconfigdir.h"
#include "testhost.h"

#include "core/globalviewer.h"
#include "core/version.h"
#include "network/transportcontext.h"
#include "session/commandprocessor.h"
#include "session/viewerauthcredentials.h"
#include "session/viewerauththread.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

using namespace xvmtest;
using xvmpeer::HostCommandChannel;
using xvmpeer::HostLogon;

namespace {

constexpr int kWaitMs = 60000;
const QString kPassword = QStringLiteral("Host-Pa55word!");
const QString kOtp = QStringLiteral("908172");
const QString kBookId = QStringLiteral("A");

// What one round of workers was started on, and what came back.
struct TRound
{
    QStringList logons; // run-time ids; the last one asks the person
    QStringList commands;
    QStringList logoffs;
    TViewerAuthThread* interactive = nullptr;
};

} // namespace

class TstWorkerLifetime : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void workersOutliveReloadAndDeletion();

private:
    QString idOf(const QString& caption);
    // Starts three logons that stop at the one-time-password question, one
    // that waits there for the person, two commands and two logoffs that the
    // Host keeps waiting; returns once the Host has all of them in hand.
    void startRound(int firstCaption, TRound& round);
    void makeLoggedOn(const QString& id);

    std::unique_ptr<TempConfigDir> fConfig;
    std::unique_ptr<TRecordingLog> fLog;
    std::unique_ptr<TTransportContextManager> fContexts;
    std::unique_ptr<TConnectionManager> fManager;
    std::unique_ptr<Session> fSession;
    std::unique_ptr<xvmpeer::TestHost> fHost;
    std::unique_ptr<HostLogon> fLogon;
    std::unique_ptr<HostCommandChannel> fCommands;

    QList<TViewerAuthThread*> fLogonEnds; // threads whose end the manager announced
    QList<bool> fLoggedOnAtEnd;
    QList<qint32> fStatusAtEnd;
    QStringList fActions;
    int fCommandEnds = 0;
    int fCommandsFailed = 0;
    TViewerAuthThread* fLastInteractive = nullptr;
};

void TstWorkerLifetime::init()
{
    initStoredPasswordKey();
    fConfig = std::make_unique<TempConfigDir>();
    GlobalViewer::ConfigPath = fConfig->path();
    fLog = std::make_unique<TRecordingLog>();
    fContexts = std::make_unique<TTransportContextManager>();
    GlobalViewer::ContextManager = fContexts.get();
    fSession = std::make_unique<Session>();

    fHost = std::make_unique<xvmpeer::TestHost>();
    QVERIFY(fHost->listen());
    fLogon = std::make_unique<HostLogon>(*fHost);
    fLogon->setPassword(kPassword);
    fLogon->setOneTimePassword(kOtp);
    fCommands = std::make_unique<HostCommandChannel>(fSession->key);
    fCommands->install(*fHost);
    fCommands->setBehaviour(HostCommandChannel::Behaviour::Stall);
    fHost->start();

    fManager = std::make_unique<TConnectionManager>();
    GlobalViewer::FindConnectionById = [this](const QString& id) { return fManager->holdConnectionById(id); };
    fManager->setAuthFormFactory(
        [this](TConnectionManager&, TViewerAuthThread& thread, const QString&) { fLastInteractive = &thread; });
    connect(fManager.get(), &TConnectionManager::authThreadFinished, this, [this](TViewerAuthThread* thread) {
        fLogonEnds.append(thread);
        fLoggedOnAtEnd.append(thread->fResultLoggedOn);
        fStatusAtEnd.append(thread->fAuth->fStatus);
    });
    connect(fManager.get(), &TConnectionManager::startActionRequired, this,
            [this](const QString& id, TMainAction) { fActions.append(id); });

    auto* book = new TAddressBook();
    book->id = kBookId;
    book->caption = QStringLiteral("Branch offices");
    book->active = true;
    book->file_name = fConfig->filePath(QStringLiteral("address_books/a.xml"));
    fManager->addressBookList().fBooks.append(book);
    QDir().mkpath(fConfig->filePath(QStringLiteral("address_books")));
    QFile file(book->file_name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bookFileBytes(12, 100, QStringLiteral("pc "), fHost->port()));
    file.close();
    QVERIFY(fManager->loadAddressBooks());
    QCOMPARE(fManager->allConnections().size(), 1200);
}

void TstWorkerLifetime::cleanup()
{
    // Stopping the Host ends every channel, so every worker ends and lets go
    // of its connection before the manager goes (a manager still held is
    // left alone rather than freed under a worker).
    if (fHost)
        fHost->stop();
    const bool released =
        !fManager || QTest::qWaitFor([this] { return fManager->holdCount() == 0; }, kWaitMs);
    GlobalViewer::FindConnectionById = nullptr;
    if (released)
        fManager.reset();
    else
        (void)fManager.release();
    fLogon.reset();
    fCommands.reset();
    fHost.reset();
    fSession.reset();
    GlobalViewer::ContextManager = nullptr;
    fContexts.reset();
    fLog.reset();
    GlobalViewer::ConfigPath.clear();
    fConfig.reset();
    QVERIFY2(released, "a worker still holds its connection");
}

QString TstWorkerLifetime::idOf(const QString& caption)
{
    for (TConnection* c : fManager->allConnections()) {
        if (c->Caption == caption)
            return c->fRuntimeId;
    }
    return {};
}

void TstWorkerLifetime::makeLoggedOn(const QString& id)
{
    TConnection* c = fManager->getConnectionById(id);
    QVERIFY(c);
    TMyXmlLocker lock(c);
    c->fHostReached = true;
    c->fLoggedOn = true;
    c->fSessionKeyHandle = fSession->handle;
    c->fHostVersion = std::make_unique<TVersion>();
    c->fHostVersion->version = 70910;
    c->fHostVersion->protocol_version = 8;
    fHost->addSession(id, fSession->key);
}

void TstWorkerLifetime::startRound(int firstCaption, TRound& round)
{
    const qsizetype endsBefore = fLogonEnds.size();
    const int logonsBefore = fLogon->logonCount();
    const auto commandsBefore = fCommands->commands().size();
    const auto logoffsBefore = fCommands->logoffWords().size();
    int caption = firstCaption;
    auto next = [&] { return idOf(QStringLiteral("pc %1").arg(caption++)); };

    TMyViewerAuthCredentials given;
    given.password = kPassword;
    for (int i = 0; i < 4; ++i) {
        const QString id = next();
        QVERIFY(!id.isEmpty());
        round.logons.append(id);
        const bool asksThePerson = i == 3;
        fLastInteractive = nullptr;
        fManager->tryLogin(*fManager->getConnectionById(id), TMainAction::FullControl, true, asksThePerson, &given);
        if (asksThePerson)
            round.interactive = fLastInteractive;
    }
    QVERIFY(round.interactive);

    for (int i = 0; i < 2; ++i) {
        const QString id = next();
        makeLoggedOn(id);
        round.commands.append(id);
        TCommandProcessorThread::sendMessage(id, TCommandCode::KeepAlive, {}, {}, {}, {}, nullptr, nullptr,
                                             [this](TCommandProcessorThread& t) {
                                                 ++fCommandEnds;
                                                 if (t.fFailed)
                                                     ++fCommandsFailed;
                                             });
    }
    for (int i = 0; i < 2; ++i) {
        const QString id = next();
        makeLoggedOn(id);
        round.logoffs.append(id);
        fManager->logoffConnection(*fManager->getConnectionById(id));
    }

    // The person's part of the interactive logon: the Host's certificate is
    // accepted and the password typed; the one-time password is never given.
    TMyViewerAuth& auth = *round.interactive->fAuth;
    bool askedForOtp = false;
    QDeadlineTimer deadline(kWaitMs);
    while (!askedForOtp && !deadline.hasExpired()) {
        TMyMessage message;
        if (!auth.readMsgUI(message)) {
            QTest::qWait(20);
            continue;
        }
        if (message.code == TMyViewerAuth::MsgOffer) {
            auth.acceptPeerCertificate();
            TMyViewerAuthCredentials typed;
            typed.password = kPassword;
            QVERIFY(auth.beginAuth(typed, TMyViewerAuth::KindPassword));
        } else if (message.code == TMyViewerAuth::MsgNeedOtp) {
            askedForOtp = true;
        }
    }
    QVERIFY(askedForOtp);

    // Every logon now waits at the one-time-password question, every command
    // for its answer and every logoff for the Host's word.
    QTRY_VERIFY_WITH_TIMEOUT(fLogon->logonCount() == logonsBefore + 4, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QList<xvmpeer::HostLogonRecord> records = fLogon->logons();
            int asked = 0;
            for (const xvmpeer::HostLogonRecord& r : records.mid(logonsBefore))
                asked += r.sentCodes.contains(TMyViewerAuth::MsgNeedOtp) ? 1 : 0;
            return asked == 4;
        }(),
        kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(fCommands->commands().size(), commandsBefore + 2, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(fCommands->logoffWords().size(), logoffsBefore + 2, kWaitMs);
    QCOMPARE(fLogonEnds.size(), endsBefore);
}

void TstWorkerLifetime::workersOutliveReloadAndDeletion()
{
    // Round 1 runs while the book is reloaded: 1,200 records are parked, and
    // the removed list frees all but the newest it keeps, except the held.
    TRound first;
    startRound(0, first);
    QList<TConnection*> held;
    for (const QString& id : first.logons + first.commands + first.logoffs)
        held.append(fManager->getConnectionById(id));
    QVERIFY(fManager->loadAddressBooks());
    const QList<TMyXmlBase*> parked = fManager->removedObjects();
    QCOMPARE(parked.size(), TConnectionManager::RemovedListLimit);
    for (TConnection* c : std::as_const(held))
        QVERIFY(parked.contains(c));

    // The logons end by themselves, with the Host still waiting for the
    // one-time passwords.
    QTRY_COMPARE_WITH_TIMEOUT(fLogonEnds.size(), 4, kWaitMs);
    QVERIFY(fLogonEnds.contains(first.interactive));

    // Round 2 runs on the reloaded records while the whole book is deleted:
    // what nobody holds of round 1 is freed now.
    TRound second;
    startRound(100, second);
    QVERIFY(fManager->deleteGroup(kBookId));
    QVERIFY(fManager->allConnections().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(fLogonEnds.size(), 8, kWaitMs);
    QVERIFY(fLogonEnds.contains(second.interactive));

    // Every logon failed; none counts as logged on or leads to an action.
    QCOMPARE(fLoggedOnAtEnd, QList<bool>(8, false));
    QCOMPARE(fStatusAtEnd, QList<qint32>(8, TMyViewerAuth::StatusUnknownError));
    QVERIFY(fActions.isEmpty());
    for (const QString& line : fLog->lines())
        QVERIFY2(!line.contains(QStringLiteral(": success")), qPrintable(line));

    // The commands and logoffs end when the Host lets go of them.
    fHost->stop();
    QTRY_COMPARE_WITH_TIMEOUT(fCommandEnds, 4, kWaitMs);
    QCOMPARE(fCommandsFailed, 4);
    QTRY_COMPARE_WITH_TIMEOUT(fManager->holdCount(), 0, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(fContexts->contextCount(), 0, kWaitMs);
}

QTEST_GUILESS_MAIN(TstWorkerLifetime)
#include "tst_workerlifetime.moc"
