// Command and logoff channels end to end: real channel set-up against the
// test Host, which answers commands and records what it receives, and
// stopping their threads wherever the Host stops answering.

#include "addressbook/connection.h"
#include "channelsupport.h"
#include "core/globalviewer.h"
#include "core/version.h"
#include "host_commands.h"
#include "network/tcpsocket.h"
#include "network/transportcontext.h"
#include "session/commandprocessor.h"
#include "session/connectionmanager.h"
#include "session/logoffthread.h"
#include "peerio.h"
#include "testconnections.h"
#include "testhost.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using xvmpeer::HostCommandChannel;

// Runs real command and logoff threads against a test Host. init() builds a new Host, session,
// connection and context manager for each test or data row, and cleanup() takes them down again
// once no worker holds the connection. Tests start a worker, then compare what the worker reports
// with what fCommands recorded on the Host's side.
class TstCommandsE2e : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void systemInformation();
    void answerWithoutDataAndNoKey();
    void stalledOrDropped_data();
    void stalledOrDropped();
    void logoffThenChannelFails();
    void stopEndsBlockedChannel_data();
    void stopEndsBlockedChannel();

private:
    std::unique_ptr<TTransportContextManager> fContexts;
    std::unique_ptr<xvmtest::Session> fSession;
    std::unique_ptr<xvmpeer::TestHost> fHost;
    std::unique_ptr<HostCommandChannel> fCommands;
    // Normally owned here for the length of one test; logoffThenChannelFails() releases it, and it
    // is null from then on.
    std::unique_ptr<TConnection> fConnection;
    std::unique_ptr<xvmtest::TestConnections> fHeld;
    std::unique_ptr<xvmtest::LogCapture> fLog;
};

void TstCommandsE2e::init()
{
    fLog = std::make_unique<xvmtest::LogCapture>();
    fContexts = std::make_unique<TTransportContextManager>();
    // A plain pointer to an object that fContexts owns. cleanup() clears it before the manager is
    // destroyed.
    GlobalViewer::ContextManager = fContexts.get();
    fSession = std::make_unique<xvmtest::Session>();
    fHost = std::make_unique<xvmpeer::TestHost>();
    QVERIFY(fHost->listen());
    fCommands = std::make_unique<HostCommandChannel>(fSession->key);
    // The command handler goes in before the Host starts, so no channel can arrive without one.
    fCommands->install(*fHost);
    fHost->start();
    // Comes after listen() because it needs the Host's port. The Host in turn learns of the
    // session through the runtime id of the connection created here.
    fConnection = xvmtest::makeConnection(fHost->port(), *fSession);
    fHost->addSession(fConnection->fRuntimeId, fSession->key);
    fHeld = std::make_unique<xvmtest::TestConnections>(true);
    fHeld->list(fConnection->fRuntimeId, *fConnection);
}

void TstCommandsE2e::cleanup()
{
    // A worker may keep its hold for a moment after its callback has run. Waiting for zero holds
    // makes sure that the connection is not destroyed under a running thread.
    QTRY_COMPARE(fHeld->holdCount(), 0);
    fHeld.reset();
    // The Host stops and goes first, since fCommands is installed in it and must outlast its use
    // there.
    fHost->stop();
    fHost.reset();
    fCommands.reset();
    fConnection.reset();
    fSession.reset();
    GlobalViewer::ContextManager = nullptr;
    fContexts.reset();
    fLog.reset();
}

void TstCommandsE2e::systemInformation()
{
    TSystemInformation info;
    info.current_user_name = QStringLiteral("night shift");
    QByteArray document;
    QVERIFY(info.serialize(document));
    fCommands->setSystemInformation(document);

    int done = 0;
    TCommandProcessorThread::sendMessage(fConnection->fRuntimeId, TCommandCode::SystemInformation, {}, {}, {}, {}, nullptr, nullptr,
                                         [&](TCommandProcessorThread& t) {
                                             ++done;
                                             // A failing QVERIFY here returns from the lambda
                                             // only. The failure is recorded, but the test
                                             // function goes on, and done has already been raised
                                             // so that it does not wait in vain.
                                             QVERIFY(t.fSent);
                                             QVERIFY(!t.fFailed);
                                             QVERIFY(t.fReplyReceived);
                                         });
    QTRY_COMPARE_WITH_TIMEOUT(done, 1, 20000);
    QCOMPARE(fConnection->fSystemInformation.current_user_name, QStringLiteral("night shift"));
    const auto commands = fCommands->commands();
    QCOMPARE(commands.size(), 1);
    QCOMPARE(commands[0].strings, QStringList{"26"});
    // Reads the list again: commands is a copy made earlier, and the final word may reach the Host
    // after the callback has run.
    QTRY_VERIFY(fCommands->commands()[0].finalWord);
}

void TstCommandsE2e::answerWithoutDataAndNoKey()
{
    // The three empty strings after "hello" are dropped before the extra list is added, so the
    // Host sees "hello", "x" and the code "16".
    QList<QString> extra{"x"};
    QByteArray data("raw");
    int done = 0;
    bool failed = true;
    bool replyReceived = true;
    TCommandProcessorThread::sendMessage(fConnection->fRuntimeId, TCommandCode::TextMessage, "hello", {}, {}, {}, &extra, &data,
                                         [&](TCommandProcessorThread& t) {
                                             ++done;
                                             failed = t.fFailed;
                                             replyReceived = t.fReplyReceived;
                                         });
    QTRY_COMPARE_WITH_TIMEOUT(done, 1, 20000);
    QVERIFY(!failed);
    QVERIFY(!replyReceived);
    QCOMPARE(fCommands->commands().size(), 1);
    QCOMPARE(fCommands->commands()[0].strings, (QStringList{"hello", "x", "16"}));
    QCOMPARE(fCommands->commands()[0].data, data);

    // Without a session key the channel's check fails before any request.
    fConnection->fSessionKeyHandle = 0;
    // Starts as true, while failed is still false from the first command, so the second callback
    // has to change both for the checks to pass.
    bool sent = true;
    TCommandProcessorThread::sendMessage(fConnection->fRuntimeId, TCommandCode::KeepAlive, {}, {}, {}, {}, nullptr, nullptr,
                                         [&](TCommandProcessorThread& t) {
                                             ++done;
                                             sent = t.fSent;
                                             failed = t.fFailed;
                                         });
    QTRY_COMPARE_WITH_TIMEOUT(done, 2, 20000);
    QVERIFY(!sent);
    QVERIFY(failed);
    QCOMPARE(fCommands->commands().size(), 1);
}

void TstCommandsE2e::stalledOrDropped_data()
{
    QTest::addColumn<int>("behaviour");
    // The behaviour travels as an int, which Qt Test can store without the enum being registered
    // as a meta type; the test converts it back.
    QTest::newRow("stalls") << int(HostCommandChannel::Behaviour::Stall);
    QTest::newRow("drops") << int(HostCommandChannel::Behaviour::Drop);
}

void TstCommandsE2e::stalledOrDropped()
{
    QFETCH(int, behaviour);
    fCommands->setBehaviour(HostCommandChannel::Behaviour(behaviour));
    TCommandProcessorThread thread(fConnection->fRuntimeId,
                                   TCommandProcessorThread::buildRequest(5, {}, {}, {}, {}, nullptr, nullptr));
    // Shortens the wait for an answer to half a second, so that a Host that never gets ready ends
    // the thread well inside the 30 seconds allowed below.
    thread.setAnswerWaitMs(500);
    QSignalSpy finished(&thread, &QThread::finished);
    thread.start();
    QVERIFY(finished.wait(30000));
    QVERIFY(thread.fSent);
    QVERIFY(thread.fFailed);
    QVERIFY(!thread.fReplyReceived);
    // The request reached the Host in both rows, so the failure belongs to the answer and not to
    // the channel set-up.
    QCOMPARE(fCommands->commands().size(), 1);
}

void TstCommandsE2e::logoffThenChannelFails()
{
    TConnectionManager manager;
    // Hands the connection to the manager. fConnection is null afterwards, which the reset() in
    // cleanup() accepts.
    TConnection* c = fConnection.release();
    c->fHostReached = true;
    c->fLoggedOn = true;
    manager.addConnection(*c);
    // Replaces the lookup through fHeld, so that workers take their holds from the manager that
    // now has the connection. The lambda refers to a local object and is removed at the end of the
    // test.
    GlobalViewer::FindConnectionById = [&manager](const QString& id) { return manager.holdConnectionById(id); };

    QSignalSpy updates(&manager, &TConnectionManager::connectionViewUpdated);
    manager.logoffConnection(*c);
    // The view update serves as the sign that the logoff is complete; the Host's record and the
    // connection's fields are read after it.
    QTRY_COMPARE_WITH_TIMEOUT(updates.size(), 1, 20000);
    QCOMPARE(fCommands->logoffWords(), QList<qint32>{1});
    QCOMPARE(c->fSessionKeyHandle, 0u);
    QVERIFY(!c->fLoggedOn);

    // A channel opened afterwards cannot pass the security check.
    const xvmtest::OpenedChannel channel = xvmtest::openChannel(*c, TTransportContext::ModeCommands);
    QVERIFY(!channel.ok);
    // The manager is a local object, so all holds must be gone before the function returns and
    // destroys it.
    QTRY_COMPARE(manager.holdCount(), 0);
    GlobalViewer::FindConnectionById = nullptr;
}

void TstCommandsE2e::stopEndsBlockedChannel_data()
{
    QTest::addColumn<bool>("logoff");
    QTest::addColumn<bool>("connect"); // the connect is never answered; else the Host goes silent
    QTest::newRow("command, connect") << false << true;
    QTest::newRow("command, no answer to the request") << false << false;
    QTest::newRow("logoff, connect") << true << true;
    QTest::newRow("logoff, no answer to the logoff word") << true << false;
}

// Stopping a channel worker through the context manager ends it within
// moments, whatever network step it waits in: it does not wait out the
// step's time-out (the connect's, or the socket's read time-out).
void TstCommandsE2e::stopEndsBlockedChannel()
{
    QFETCH(bool, logoff);
    QFETCH(bool, connect);
    const qint64 stepTimeoutMs =
        connect ? TTransportContext::DirectConnectTimeoutMs : network::TTcpSocketBase::DefaultReadTimeoutMs;
    xvmpeer::FullListener silent;
    if (connect) {
        QVERIFY(silent.listen());
        // Points the connection at the silent listener instead of the Host that init() set up.
        // This must happen before the thread starts.
        fConnection->Port = silent.port();
    } else {
        fCommands->setBehaviour(HostCommandChannel::Behaviour::Silent);
    }
    // Either kind of worker fits here, as the steps that follow need only QThread. The one cast
    // back, near the end, is guarded by the logoff flag.
    std::unique_ptr<QThread> thread;
    if (logoff) {
        fConnection->fLoggedOn = true;
        thread = std::make_unique<TLogoffThread>(fConnection->fRuntimeId);
    } else {
        thread = std::make_unique<TCommandProcessorThread>(
            fConnection->fRuntimeId, TCommandProcessorThread::buildRequest(5, {}, {}, {}, {}, nullptr, nullptr));
    }
    // From before the step begins: a worker that waited out the step's
    // time-out ends at least that long after.
    QElapsedTimer clock;
    clock.start();
    thread->start();
    // Each branch waits for a sign that the worker has reached the step under test: the log line
    // for the connect, or the Host's record of the logoff word or the request. Stopping sooner
    // would test some earlier point.
    if (connect) {
        QTRY_VERIFY_WITH_TIMEOUT(fLog->has(QStringLiteral(": connecting...")), 20000);
    } else if (logoff) {
        QTRY_COMPARE_WITH_TIMEOUT(fCommands->logoffWords().size(), 1, 20000);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(fCommands->commands().size(), 1, 20000);
    }
    // Shows that the worker really is waiting; one that had already ended would make the stop
    // below prove nothing.
    QVERIFY(thread->isRunning());

    fContexts->stopThread(*thread);
    QVERIFY(thread->wait(30000));
    QVERIFY2(clock.elapsed() < stepTimeoutMs, qPrintable(QString::number(clock.elapsed())));
    if (!logoff)
        QVERIFY(static_cast<TCommandProcessorThread&>(*thread).fFailed);
    // A stopped worker must also give back its transport context, which may happen slightly after
    // the thread ends.
    QTRY_COMPARE(fContexts->contextCount(), 0);
}

QTEST_GUILESS_MAIN(TstCommandsE2e)
#include "tst_commandse2e.moc"
