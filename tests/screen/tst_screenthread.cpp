// The screen thread with its input and output threads end to end: the real
// channel set-up against the test Host, whose screen side serves the
// opening exchange, frames, monitor lists, messages and pings and records
// what the viewer sends. A recording render sink stands in for the render
// frame.

#include "paintingsink.h"
#include "recordingsink.h"
#include "vp8clips.h"

#include "screen/graphicutils.h"
#include "screen/renderthread.h"
#include "screen/screenlimits.h"
#include "screen/screenprotocol.h"

#include "addressbook/connection.h"
#include "channelsupport.h"
#include "core/compression.h"
#include "core/encryption.h"
#include "core/globalviewer.h"
#include "host_screen.h"
#include "memorypeak.h"
#include "mockclock.h"
#include "network/tcpsocket.h"
#include "network/transportcontext.h"
#include "peerio.h"
#include "syntheticdesktop.h"
#include "testconnections.h"
#include "testdata.h"
#include "testhost.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QtTest>

#include <limits>
#include <memory>

using namespace xvmpeer;
using TP = TScreenProtocol;

namespace {

// Upper bound for nearly all the waits here. The waits return as soon as their condition holds, so
// the length costs time only when a test fails.
constexpr int kSessionMs = 20000;
// A Host that stops sending is noticed at the socket's read time-out (15 s).
constexpr int kSilenceMs = 40000;
// The reading the mock clock is set to in throughputArithmetic. The data rows give their probe
// ticks relative to it, so kNow - 2000 means a probe made two seconds before its echo.
constexpr qint64 kNow = 101000;

// Records what the frame reader is handed and answers with a set end state.
struct FrameLog
{
    // Guards payloads, which the session's reader appends to while the test thread looks at them.
    // The answer is set by the tests before the thread starts and so needs no lock there.
    QMutex mutex;
    QList<QByteArray> payloads;
    // 0 lets the session go on. Another value ends it and becomes the thread's end state, which
    // the two refused-record rows of endStates rely on.
    qint32 answer = 0;

    // Takes the lock itself, so it must not be called by code that already holds the mutex: a
    // plain QMutex is not recursive and the call would hang.
    int count()
    {
        QMutexLocker locker(&mutex);
        return int(payloads.size());
    }
};

// Takes the place of the real frame reader when a test cares about which payloads arrive and not
// about their pixels. It keeps a reference to the log, so the log has to outlive it. The log is a
// fixture member, and cleanup() ends the thread before that.
struct LoggingFrames : IFramePayloadReader
{
    explicit LoggingFrames(FrameLog& log) : fLog(log) {}
    qint32 readFrames(QByteArray& payload) override
    {
        QMutexLocker locker(&fLog.mutex);
        fLog.payloads.append(payload);
        return fLog.answer;
    }
    FrameLog& fLog;
};

} // namespace

// The fixture is built anew for each test by init(), up to but not including the screen thread. A
// test first changes the connection, the Host's script or the sink, then calls start(), and from
// there on watches the Host side, the sink and the frame log until the thread ends or cleanup()
// stops it.
class TstScreenThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noConnectionNoTraffic();
    void notLoggedOn();
    void channelRefused_data();
    void channelRefused();
    void openingStatus_data();
    void openingStatus();
    void configurationAnswer();
    void codecFallsBackWithoutVp8();
    void unparsableConfiguration();
    void hostileOpening_data();
    void hostileOpening();
    void liveSession();
    void liveDesktop_data();
    void liveDesktop();
    void desktopPainted_data();
    void desktopPainted();
    void recordKindsPainted();
    void boundsEndTheSession_data();
    void boundsEndTheSession();
    void wideBitmapCostsOnlyItsPicture_data();
    void wideBitmapCostsOnlyItsPicture();
    void keepAliveCadenceAndOneSessionValue();
    void eventsWakeTheOutputThread();
    void throughputProbeEndToEnd();
    void frameAcksForOldHosts();
    void documentsFromOldHosts();
    void messagesDroppedForOldHosts();
    void endStates_data();
    void endStates();
    void hostStopsSending();
    void stopIsPrompt_data();
    void stopIsPrompt();
    void throughputArithmetic_data();
    void throughputArithmetic();

private:
    TConnection& connection() { return *fConnection; }
    // Starts a screen thread for the fixture's connection (or the given
    // id), after `setUp` has set its seams.
    TRenderThread* start(const std::function<void(TRenderThread&)>& setUp = {}, const QString& id = {});
    // Waits for the thread to end and returns its end state.
    int endState(int timeoutMs = kSessionMs);
    void waitForSession();
    // A window message, sent by the output thread; waits until it arrived.
    void marker();
    // The sink becomes a painting one and the thread uses the real frame
    // reader: frames are decoded and painted.
    PaintingSink& paintFrames();
    // The Host shows its live desktop of that size, as the test row's
    // "vp8" and "hostVersion" say; `frames` frames in all (0: without end).
    void showDesktop(int width, int height, int frames = 0);

    // GlobalViewer::ContextManager holds a plain pointer to this object, so it is the first thing
    // init() makes and the last thing cleanup() destroys.
    std::unique_ptr<TTransportContextManager> fContexts;
    std::unique_ptr<xvmtest::Session> fSession;
    std::unique_ptr<TestHost> fHost;
    std::unique_ptr<HostScreen> fScreen;
    std::unique_ptr<xvmtest::TestConnections> fConnections;
    std::unique_ptr<TConnection> fConnection;
    // May really be a PaintingSink after paintFrames(). start() looks at the dynamic type to
    // decide which frame reader the thread gets.
    std::unique_ptr<RecordingSink> fSink;
    std::unique_ptr<TRenderThread> fThread;
    FrameLog fFrames;
    // Number of window messages marker() has sent in this test. It gives each of them a code of
    // its own.
    int fMarkers = 0;
};

// The order matters: the Host has to listen before its port can go into the connection, and the
// screen side is installed before the Host starts to serve. The session key is known to both
// sides, and the Host finds it by the connection's runtime id, which is why addSession() comes
// after the connection is made.
void TstScreenThread::init()
{
    fContexts = std::make_unique<TTransportContextManager>();
    GlobalViewer::ContextManager = fContexts.get();
    fSession = std::make_unique<xvmtest::Session>();
    fHost = std::make_unique<TestHost>();
    QVERIFY(fHost->listen());
    fScreen = std::make_unique<HostScreen>(fSession->key);
    fScreen->install(*fHost);
    fHost->start();

    fConnection = xvmtest::makeConnection(fHost->port(), *fSession);
    fConnection->fLoggedOn = true;
    fConnection->fHostVersion->fOsInfo->client_os = 4;
    fConnection->fHostVersion->fOsInfo->os_version_major = 6;
    // Asks for codec 1 by default. configurationAnswer expects it in the answer, and
    // codecFallsBackWithoutVp8 expects it to be turned to 0.
    fConnection->codec_type = 1;
    fConnections = std::make_unique<xvmtest::TestConnections>(true);
    fConnections->list(fConnection->fRuntimeId, *fConnection);
    fHost->addSession(fConnection->fRuntimeId, fSession->key);

    fSink = std::make_unique<RecordingSink>();
    fFrames.payloads.clear();
    fFrames.answer = 0;
    fMarkers = 0;
}

// Takes things down against the direction of use: first the thread, which uses all the rest, then
// the connection list, the Host, and the screen side that the Host calls into. It also runs after
// a failed test, so it must cope with a session that is still going.
void TstScreenThread::cleanup()
{
    // An output thread that waits for events only must be free to stop.
    if (fSink)
        fSink->setWaitsForEventsOnly(false);
    if (fThread) {
        fThread->requestStop();
        // QVERIFY returns from cleanup() if the thread does not finish, so the reset below is not
        // reached with a thread that still runs.
        QVERIFY(fThread->wait(kSessionMs));
        fThread.reset();
    }
    // With the thread gone, whatever holds the session took on the connection must have been given
    // back. The check therefore has to stand after the thread's end and before the list is
    // destroyed.
    QCOMPARE(fConnections->holdCount(), 0);
    fConnections.reset();
    fHost->stop();
    fHost.reset();
    fScreen.reset();
    fConnection.reset();
    fSink.reset();
    fSession.reset();
    // Cleared before the manager is destroyed, so the global pointer does not dangle between two
    // tests.
    GlobalViewer::ContextManager = nullptr;
    fContexts.reset();
}

// The thread gets the plain pointer of the current sink, so paintFrames() must be called before
// this and not after. An empty id means the fixture's connection.
TRenderThread* TstScreenThread::start(const std::function<void(TRenderThread&)>& setUp, const QString& id)
{
    fThread = std::make_unique<TRenderThread>(id.isEmpty() ? fConnection->fRuntimeId : id, fSink.get());
    // With a recording sink the reader is replaced by one that logs payloads. With a painting sink
    // the factory is left as the thread made it, so frames are really decoded.
    if (!dynamic_cast<PaintingSink*>(fSink.get()))
        fThread->fFrameReaderFactory = [this](IRenderSink&, bool) { return std::make_unique<LoggingFrames>(fFrames); };
    // Runs after the default reader is chosen, so a test can override that as well, and before
    // start(), so the thread never sees a half-made set-up.
    if (setUp)
        setUp(*fThread);
    fThread->start();
    return fThread.get();
}

// Returns -1 when the thread is still running after the time-out. The end state is read only after
// wait() succeeded, when the thread can no longer change it. The thread is not stopped here; after
// a time-out cleanup() does that.
int TstScreenThread::endState(int timeoutMs)
{
    if (!fThread->wait(timeoutMs))
        return -1;
    return fThread->fEndState;
}

// Two conditions, because the two directions start on their own: the flag says the viewer side has
// completed the opening, and a recorded session value says the output side has already sent its
// first packet to the Host.
void TstScreenThread::waitForSession()
{
    QTRY_VERIFY_WITH_TIMEOUT(fThread->fSessionStarted, kSessionMs);
    QTRY_VERIFY_WITH_TIMEOUT(!fScreen->sessionValues().isEmpty(), kSessionMs);
}

// Its arrival at the Host proves that the output thread has made a pass since the call. Tests use
// this to show that something was not sent without having to sleep for a guessed time.
void TstScreenThread::marker()
{
    auto* m = new TMyMessage();
    // Codes run 1001, 1002 and so on within a test, so a wait cannot be satisfied by the marker
    // before it.
    m->code = 1000 + ++fMarkers;
    fThread->fMsgManager.sendMessageAdd(m);
    const int code = m->code;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const auto& [kind, message] : fScreen->messages())
                if (kind == 13 && message.code == code)
                    return true;
            return false;
        }(),
        kSessionMs);
}

// Must come before start(), which hands the sink's address to the thread. The reference stays
// valid although the pointer is moved, since the object itself stays where it is, and fSink owns
// it until cleanup().
PaintingSink& TstScreenThread::paintFrames()
{
    auto painting = std::make_unique<PaintingSink>();
    PaintingSink& sink = *painting;
    fSink = std::move(painting);
    return sink;
}

// An id that no connection is listed under ends the thread with 0, the same state as a normal end,
// and without a channel or a single call to the sink.
void TstScreenThread::noConnectionNoTraffic()
{
    start({}, QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
    QCOMPARE(endState(), 0);
    QCOMPARE(fHost->channelCount(), 0);
    QVERIFY(fSink->calls().isEmpty());
}

// The channel count of 0 shows that the logon flag is checked before the Host is contacted at all,
// unlike the second row of channelRefused, where the Host itself refuses.
void TstScreenThread::notLoggedOn()
{
    connection().fLoggedOn = false;
    start();
    QCOMPARE(endState(), int(TP::EndLogon));
    QCOMPARE(fHost->channelCount(), 0);
}

void TstScreenThread::channelRefused_data()
{
    QTest::addColumn<bool>("closedPort");
    QTest::addColumn<int>("expected");
    QTest::newRow("nobody listens") << true << int(TP::EndInputOutput);
    QTest::newRow("the Host does not know the logon") << false << int(TP::EndLogon);
}

// One row moves the connection to a port where nothing listens, so connecting fails. The other
// leaves the Host reachable but takes the session away from it, so the refusal comes from the
// Host. The two must be told apart by their end states.
void TstScreenThread::channelRefused()
{
    QFETCH(bool, closedPort);
    QFETCH(int, expected);
    if (closedPort)
        connection().Port = xvmtest::closedPort();
    else
        fHost->removeSession(connection().fRuntimeId);
    start();
    QCOMPARE(endState(), expected);
    QVERIFY(!fThread->fSessionStarted);
    QCOMPARE(fScreen->sessionsOpened(), 0);
}

// The opening is a first value, which has to be 1, and then a status. Status 1 and 2 become the
// end state and 3 does not. Even with status 1 or 2 the viewer still completes the opening, which
// the column "answered" records.
void TstScreenThread::openingStatus_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("hostCloses");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("expected");

    QTest::newRow("first value not 1") << 0 << 0 << false << false << 0;
    QTest::newRow("status 1") << 1 << 1 << false << true << 1;
    // The Host closes the channel here, which by itself would end in EndInputOutput. The expected
    // 2 shows that a status already received is not overwritten by the later read error.
    QTest::newRow("status 2, then a failed read") << 1 << 2 << true << true << 2;
    QTest::newRow("other status ignored") << 1 << 3 << false << true << 0;
}

void TstScreenThread::openingStatus()
{
    QFETCH(int, first);
    QFETCH(int, status);
    QFETCH(bool, hostCloses);
    QFETCH(bool, answered);
    QFETCH(int, expected);

    // The opening and the ending are both set before the thread starts, so the session ends
    // straight after the opening and the end state can come only from these values.
    fScreen->setOpening(first, status);
    if (hostCloses)
        fScreen->closeChannel();
    else
        fScreen->endSession();
    start();
    QCOMPARE(endState(), expected);
    QCOMPARE(fScreen->sessionsOpened(), answered ? 1 : 0);
    QCOMPARE(bool(fThread->fSessionStarted), answered);
}

// Uses values that differ from one another, so a field filled from the wrong source shows up. The
// fields come from three places: the connection's settings, the Host's own configuration, which is
// echoed, and fixed values.
void TstScreenThread::configurationAnswer()
{
    connection().ColorDepth = 4;
    connection().fps = 12;
    connection().Flags = 0x21;
    connection().codec_quality = 70;
    HostScreenConfig config;
    config.screenWidth = 1280;
    config.screenHeight = 800;
    config.constTerminalSessionId = 9;
    fScreen->setConfig(config);
    start();
    waitForSession();

    const QByteArray answer = fScreen->configAnswer();
    auto field = [&](const char* name) { return xmlElementText(answer, QString::fromLatin1(name)); };
    QVERIFY(answer.contains("<rsp_config_msg"));
    QCOMPARE(field("pixel_format"), QStringLiteral("15"));
    QCOMPARE(field("cpu_usage"), QStringLiteral("1"));
    QCOMPARE(field("fps"), QStringLiteral("12"));
    // Flags are written in decimal: 0x21 is 2 * 16 + 1 = 33.
    QCOMPARE(field("flags"), QStringLiteral("33"));
    QCOMPARE(field("use_caching"), QStringLiteral("false"));
    QCOMPARE(field("need_cursor_image"), QStringLiteral("true"));
    QCOMPARE(field("terminal_session_id"), QStringLiteral("-1"));
    // The 9 is the Host's own value sent back, while the terminal session id above is -1 and must
    // not be mixed up with it.
    QCOMPARE(field("const_terminal_session_id"), QStringLiteral("9"));
    QCOMPARE(field("screen_width"), QStringLiteral("1280"));
    QCOMPARE(field("screen_height"), QStringLiteral("800"));
    QCOMPARE(field("codec_type"), QStringLiteral("1"));
    QCOMPARE(field("codec_quality"), QStringLiteral("70"));
    // The order is part of the check: the codec choice comes first, then the size, and the desktop
    // call only when width and height are both known.
    QCOMPARE(fSink->calls().mid(0, 4), (QStringList{"vpx on", "width 1280", "height 800", "desktop"}));
    QCOMPARE(fThread->fHostScreenWidth, 1280);
}

// The version is set on both sides: in the connection, where the viewer looks it up, and in the
// test Host, which behaves accordingly. The two must agree in all the tests for old Hosts.
void TstScreenThread::codecFallsBackWithoutVp8()
{
    connection().fHostVersion->version = 70269;
    fScreen->setHostVersion(70269);
    start();
    waitForSession();
    QCOMPARE(xmlElementText(fScreen->configAnswer(), QStringLiteral("codec_type")), QStringLiteral("0"));
    QCOMPARE(fSink->calls().first(), QStringLiteral("vpx off"));
    // The thread is still running and shares this record, so the field is read under the record's
    // lock. The 0 shows that the fallback is written back to the connection and not just sent.
    TMyXmlLocker locker(&connection());
    QCOMPARE(connection().codec_type, 0);
}

// The document breaks off after a readable width of 1024. The sink still gets width 0, so a broken
// document is dropped as a whole and not used up to the break. The session starts all the same,
// with an answer made without the Host's values.
void TstScreenThread::unparsableConfiguration()
{
    fScreen->setConfigDocument("<rsp_config_msg><screen_width>1024");
    start();
    waitForSession();
    QCOMPARE(fSink->calls().mid(1, 3), (QStringList{"width 0", "height 0", "desktop"}));
    QCOMPARE(xmlElementText(fScreen->configAnswer(), QStringLiteral("need_cursor_image")), QStringLiteral("true"));
}

// Two lengths are markers and not lengths: 1 asks for 8 GiB and -2 leaves the Host's true length
// alone. A cut of -1 lets the Host send the opening in full.
void TstScreenThread::hostileOpening_data()
{
    QTest::addColumn<qint64>("declaredLength");
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("timeoutMs");

    QTest::newRow("negative length") << qint64(-1) << -1 << kSessionMs;
    QTest::newRow("length beyond the cap") << TScreenChannelLimits::maxConfigBytes() + 1 << -1 << kSessionMs;
    QTest::newRow("length of 8 GiB") << qint64(1) << -1 << kSessionMs;
    // The one row that ends by the read time-out and not by a refused value, so it needs the
    // longer limit.
    QTest::newRow("the Host stops inside the length") << qint64(-2) << 12 << kSilenceMs;
}

void TstScreenThread::hostileOpening()
{
    QFETCH(qint64, declaredLength);
    QFETCH(int, cut);
    QFETCH(int, timeoutMs);

    // 8 << 30 is 8589934592, or 2 to the power of 33. Its low 32 bits are all zero, so a length
    // cut down to 32 bits would pass as an empty document. The row shows that the whole value is
    // checked.
    if (declaredLength == 1)
        fScreen->setConfigLength(qint64(8) << 30);
    else if (declaredLength != -2)
        fScreen->setConfigLength(declaredLength);
    fScreen->setOpeningCut(cut);
    start();
    QCOMPARE(endState(timeoutMs), int(TP::EndInputOutput));
    QVERIFY(!fThread->fSessionStarted);
    QVERIFY(fSink->count(QStringLiteral("width")) == 0);
}

// One session carries every kind of traffic in turn, to show that the reader stays in step with
// the stream from one packet to the next. What the Host sends is checked first, then the events
// and the message going the other way, then a normal end.
void TstScreenThread::liveSession()
{
    int clipboard = 0;
    int changed = 0;
    int files = 0;
    QByteArray clipboardData;
    // Atomic because the handler is called directly by the session's code. The plain counters are
    // changed by slots connected with this object as context, which Qt runs in the test thread
    // while the waits below process events.
    std::atomic<int> requests{0};
    start([&](TRenderThread& t) {
        t.fFilesRequestHandler = [&](TMyMessage* m) {
            if (m->code == TP::MsgClipboardFilesRequest && m->string_param == QLatin1String("gen 3"))
                ++requests;
            // The message belongs to the handler once it is called, so the handler has to delete
            // it whether or not it counted it.
            delete m;
        };
    });
    // Connected before the signals can come: the thread needs the Host first.
    connect(fThread.get(), &TRenderThread::clipboardReceived, this, [&](const QByteArray& d) {
        ++clipboard;
        clipboardData = d;
    });
    connect(fThread.get(), &TRenderThread::hostClipboardChanged, this, [&] { ++changed; });
    connect(fThread.get(), &TRenderThread::clipboardFilesReceived, this, [&](const QByteArray&) { ++files; });
    waitForSession();
    // The connection is deleted from its book meanwhile: the session keeps
    // its hold on the record and goes on.
    QCOMPARE(fConnections->holdCount(*fConnection), 2);
    fConnections->unlist(fConnection->fRuntimeId);

    fScreen->sendMonitorList(monitorListDocument({{1, "DISPLAY1", {0, 0, 1024, 768}, {0, 0, 1024, 728}, 1},
                                                  {2, "DISPLAY2", {1024, 0, 2048, 768}, {}, 0}}));
    WireMessage sessions;
    sessions.code = TP::MsgTerminalSessions;
    sessions.data = terminalSessionListDocument({{1, 2, "Console", "alice", true}, {2, 2, "RDP-1", "bob", false}});
    fScreen->sendMessage(sessions);
    WireMessage content;
    content.code = TP::MsgClipboardContent;
    content.data = "<clipboard/>";
    fScreen->sendMessage(content);
    fScreen->sendClipboardChanged();
    WireMessage fileList;
    fileList.code = TP::MsgClipboardFileList;
    fileList.data = "XVMCLIPFILES 1";
    fScreen->sendMessage(fileList);
    WireMessage request;
    request.code = TP::MsgClipboardFilesRequest;
    request.stringParam = QStringLiteral("gen 3");
    fScreen->sendMessage(request);
    WireMessage aux;
    aux.code = TP::MsgClipboardContent;
    fScreen->sendAuxMessage(aux);
    fScreen->sendDiscardBlock(QByteArray(1000, 'd'));
    // A packet kind with no body behind it and no meaning for the viewer. The ping and the frames
    // that follow are still understood, so such a kind is skipped by its four bytes alone and does
    // not end the session.
    fScreen->sendRaw(xvmtest::be32(99));
    fScreen->sendPing();
    fScreen->sendFrame(screenrecords::blackout() + screenrecords::move({10, 10, 20, 20}, 0, 0));
    // A frame without a payload is not handed to the reader, which is why the log is expected to
    // hold one payload after two frames.
    fScreen->sendFrame({});

    QTRY_COMPARE_WITH_TIMEOUT(fSink->count(QStringLiteral("monitors")), 1, kSessionMs);
    QVERIFY(fSink->calls().contains(QStringLiteral("monitors DISPLAY1,DISPLAY2")));
    QTRY_VERIFY_WITH_TIMEOUT(fSink->calls().contains(QStringLiteral("sessions alice,bob")), kSessionMs);
    QTRY_COMPARE_WITH_TIMEOUT(clipboard, 1, kSessionMs);
    QCOMPARE(clipboardData, QByteArray("<clipboard/>"));
    QTRY_COMPARE_WITH_TIMEOUT(changed, 1, kSessionMs);
    QTRY_COMPARE_WITH_TIMEOUT(files, 1, kSessionMs);
    QTRY_COMPARE_WITH_TIMEOUT(requests.load(), 1, kSessionMs);
    QTRY_COMPARE_WITH_TIMEOUT(fScreen->pongs(), 1, kSessionMs);
    QTRY_COMPARE_WITH_TIMEOUT(fFrames.count(), 1, kSessionMs);
    QCOMPARE(fFrames.payloads[0], screenrecords::blackout() + screenrecords::move({10, 10, 20, 20}, 0, 0));

    // Input events go out in the order they were made, block after block.
    QList<ViewerInputEvent> expected;
    // The values grow with i and one of them is negative, so lost, repeated, reordered or wrongly
    // signed fields show. For i = 5 the event is {2, 5, 15, -5, 1}.
    for (int i = 0; i < 200; ++i) {
        fSink->appendEvent({2, i, i * 3, -i, i % 2});
        expected.append({2, i, i * 3, -i, i % 2});
    }
    QTRY_COMPARE_WITH_TIMEOUT(fScreen->events().size(), expected.size(), kSessionMs);
    QCOMPARE(fScreen->events(), expected);

    // A clipboard message of the window reaches the Host.
    auto* set = new TMyMessage();
    set->code = TP::MsgClipboardSet;
    set->data = "local text";
    fThread->fMsgManager.sendMessageAdd(set);
    QTRY_VERIFY_WITH_TIMEOUT(!fScreen->messages().isEmpty(), kSessionMs);
    QCOMPARE(fScreen->messages().first().first, 13);
    QCOMPARE(fScreen->messages().first().second.code, qint32(TP::MsgClipboardSet));
    QCOMPARE(fScreen->messages().first().second.data, QByteArray("local text"));

    fScreen->endSession();
    QCOMPARE(endState(), 0);
    QVERIFY(fScreen->errors().isEmpty());
    // Holds for the whole session: the value 0 was sent once and not repeated with later packets.
    QCOMPARE(fScreen->sessionValues(), QList<qint32>{0});
}

void TstScreenThread::liveDesktop_data()
{
    QTest::addColumn<bool>("vp8");
    QTest::addColumn<int>("hostVersion");
    QTest::newRow("VP8") << true << HostScreen::CurrentVersion;
    QTest::newRow("zstd bitmaps") << false << HostScreen::CurrentVersion;
    // 70269 lies just below 70270, the version from which liveDesktop() unpacks bitmaps as zstd.
    // The rows are shared with desktopPainted().
    QTest::newRow("zlib bitmaps") << false << 70269;
}

// QFETCH reads the row of the test that is running, so a test that calls this must have the
// columns "vp8" and "hostVersion". It also must come before start(), because the version and the
// configuration are used during the opening.
void TstScreenThread::showDesktop(int width, int height, int frames)
{
    QFETCH(bool, vp8);
    QFETCH(int, hostVersion);
    connection().fHostVersion->version = hostVersion;
    fScreen->setHostVersion(hostVersion);
    HostScreenConfig config;
    config.screenWidth = quint32(width);
    config.screenHeight = quint32(height);
    fScreen->setConfig(config);
    fScreen->setLiveDesktop(50, vp8, frames);
}

// The desktop runs without end here and cleanup() stops the thread. Waiting for three frames shows
// that the stream goes on after the first one, though only the first is examined.
void TstScreenThread::liveDesktop()
{
    QFETCH(bool, vp8);
    QFETCH(int, hostVersion);
    showDesktop(320, 200);
    start();
    waitForSession();
    QTRY_VERIFY_WITH_TIMEOUT(fFrames.count() >= 3, kSessionMs);

    // The first frame covers the whole screen in one record.
    QMutexLocker locker(&fFrames.mutex);
    // A copy taken under the lock, as the session goes on appending to the list meanwhile.
    const QByteArray first = fFrames.payloads.first();
    const base::TSendRecord header = base::TSendRecord::fromBytes(first.constData(), first.size());
    QCOMPARE(header.kind, quint8(vp8 ? base::TSendRecord::KindVp8 : base::TSendRecord::KindBitmap));
    if (vp8) {
        QCOMPARE(header.width, quint16(320));
        QCOMPARE(header.height, quint16(200));
        QCOMPARE(qFromLittleEndian<qint32>(first.constData() + base::TSendRecord::Size + 12), 1); // key frame
    } else {
        QCOMPARE(header.rect.toQRect(), QRect(0, 0, 320, 200));
        // The record's length counts the packed bytes behind the fixed header, so they are cut out
        // by it and not by the payload's end.
        const QByteArray packed = first.mid(base::TSendRecord::Size, header.length);
        QByteArray bmp;
        QVERIFY(hostVersion >= 70270 ? TZstdCompressionQt::decompressData(packed, bmp)
                                     : TMyZLibCompressor::gzipDecompress(packed, bmp));
        QVERIFY(bmp.startsWith("BM"));
        // A bitmap file has 14 + 40 = 54 bytes of headers, and 32-bit rows need no padding: 54 +
        // 320 * 200 * 4 = 256054 bytes.
        QCOMPARE(bmp.size(), 54 + 320 * 200 * 4);
    }
}

void TstScreenThread::desktopPainted_data()
{
    liveDesktop_data();
}

void TstScreenThread::desktopPainted()
{
    QFETCH(bool, vp8);
    // Odd sides: the changed rectangles of the moving window reach odd edges.
    constexpr int kWidth = 321;
    constexpr int kHeight = 181;
    // A fixed number of frames makes the last picture known in advance: frames count from 0, so
    // the final one is frame 11.
    constexpr int kFrames = 12;
    showDesktop(kWidth, kHeight, kFrames);
    PaintingSink& sink = paintFrames();
    start();
    waitForSession();
    QTRY_COMPARE_WITH_TIMEOUT(fScreen->desktopFrames(), kFrames, kSessionMs);
    // Sent after the last frame on the same stream, so a thread that has ended with 0 has also
    // painted all twelve frames. The sink can then be read without a race.
    fScreen->endSession();
    QCOMPARE(endState(), 0);

    // Kept as a local because the QImage made from its data borrows the memory and does not copy
    // it.
    std::vector<uint8_t> source = SyntheticDesktop(kWidth, kHeight).frame(kFrames - 1);
    const QImage desktop =
        QImage(source.data(), kWidth, kHeight, kWidth * 4, QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32);
    const QImage picture = sink.picture();
    QCOMPARE(picture.size(), QSize(kWidth, kHeight));
    if (!vp8) {
        // Bitmaps are lossless: the picture is the Host's.
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), desktop);
        return;
    }

    // VP8: every converted pixel is libvpx's own decoding of the same
    // stream, from the last frame whose changed rectangles (widened to even
    // edges) covered it; the picture shows the frame buffer.
    const std::vector<PaintingSink::VpxRecord> records = sink.vpxRecords();
    QCOMPARE(int(records.size()), kFrames);
    QVERIFY(records.front().keyFrame);
    std::vector<std::vector<uint8_t>> frames;
    for (const auto& record : records)
        frames.push_back(record.data);
    // All frames are decoded in their order, because a VP8 frame other than a key frame builds on
    // those before it. The result has one full picture for each record.
    const screentest::Vp8Clip clip = screentest::decodedClip(kWidth, kHeight, frames);
    QVERIFY2(clip.error.isEmpty(), qPrintable(clip.error));
    QImage expected(kWidth, kHeight, QImage::Format_ARGB32);
    expected.fill(0);
    for (size_t n = 0; n < records.size(); ++n) {
        const QImage decoded(clip.argb[n].data(), kWidth, kHeight, kWidth * 4, QImage::Format_ARGB32);
        QPainter painter(&expected);
        // Source mode replaces the pixels with their alpha. The default mode would blend them with
        // what an earlier frame left there.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (TRect r : records[n].dirtyRects) {
            // Clearing the lowest bit rounds left and top down, and adding it rounds right and
            // bottom up. {3, 5, 10, 7} becomes {2, 4, 10, 8}.
            r = {r.left & ~1, r.top & ~1, r.right + (r.right & 1), r.bottom + (r.bottom & 1)};
            // Widening can step over the odd edge of the picture: a right edge of 321 becomes 322
            // and is brought back to 321 here.
            r.intersectWith({0, 0, kWidth, kHeight});
            if (!r.isEmpty())
                painter.drawImage(r.left, r.top, decoded, r.left, r.top, int(r.width()), int(r.height()));
        }
    }
    // The frame buffer and the picture are compared separately, so a wrong conversion can be told
    // from a wrong transfer to the screen.
    QCOMPARE(sink.frameBuffer(), expected);
    QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32), expected);
    // And it is the desktop, give or take the codec's loss.
    qint64 difference = 0;
    const QImage got = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            difference += qAbs(qGray(got.pixel(x, y)) - qGray(desktop.pixel(x, y)));
    // 321 * 181 pixels times 8 gives 464808, so the grey values may differ by less than 8 on
    // average. This catches swapped colours or a stale picture that an exact comparison with the
    // same stream could not.
    QVERIFY2(difference < qint64(kWidth) * kHeight * 8, qPrintable(QString::number(difference)));
}

void TstScreenThread::recordKindsPainted()
{
    // One packet blacks the screen out, brings a new screen size with a
    // bitmap tile, moves part of the picture and sets a cursor; the next
    // paints a JPEG tile.
    const QByteArray tile = screenrecords::bmp32(32, 24, [](int x, int y) {
        // Red comes from the column and green from the row, so no two pixels are alike and a
        // shifted tile is noticed. The largest values, 31 * 8 = 248 and 23 * 10 = 230, still fit
        // into a byte.
        return 0xff000000u | quint32(x * 8) << 16 | quint32(y * 10) << 8 | 0x40;
    });
    QImage jpegImage(24, 18, QImage::Format_RGB32);
    jpegImage.fill(QColor(200, 120, 40));
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(jpegImage.save(&buffer, "JPG"));
    }
    PaintingSink& sink = paintFrames();
    start();
    waitForSession();
    fScreen->sendFrame(screenrecords::blackout() + screenrecords::bitmap({8, 8, 40, 32}, 64, 48, tile, true) +
                       screenrecords::move({0, 0, 16, 16}, 8, 8) +
                       screenrecords::cursor(1, 2, 3, 30, 20, 16, screenrecords::bmp32(16, 16, [](int, int) {
                                                 return 0x80ffffffu;
                                             })));
    // A packet of its own, painted over the result of the first. The expected picture below is
    // built in the same order, since the move must not see the JPEG.
    fScreen->sendFrame(screenrecords::jpeg({40, 30, 64, 48}, 64, 48, jpeg));
    fScreen->endSession();
    QCOMPARE(endState(), 0);

    QImage expected(64, 48, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::black);
    {
        // The block ends the painter before moveArea() changes the same image.
        QPainter painter(&expected);
        painter.drawImage(8, 8, QImage::fromData(tile, "BMP"));
    }
    // The source at 8,8 and the target at 0,0 are both 16 x 16 and overlap from 8 to 16, so the
    // row also covers a move onto part of itself.
    TGraphicUtils::moveArea(expected, QRect(0, 0, 16, 16), QPoint(8, 8));
    {
        QPainter painter(&expected);
        painter.drawImage(40, 30, QImage::fromData(jpeg, "JPG"));
    }
    QCOMPARE(sink.picture(), expected);
    const QStringList calls = sink.calls();
    const qsizetype at = calls.indexOf(QStringLiteral("blackout"));
    // Greater than 0 and not just found: the calls from the configuration have to come before the
    // first frame's.
    QVERIFY(at > 0);
    QCOMPARE(calls.mid(at, 8), (QStringList{"blackout", "width 64", "height 48", "desktop", "render 32x24 at 8,8 32x24",
                                            "move 0,0 16x16 from 8,8", "cursor 1 size 16 at 30,20 hot 2,3 image 16x16",
                                            "render 24x18 at 40,30 24x18"}));
}

void TstScreenThread::boundsEndTheSession_data()
{
    QTest::addColumn<bool>("inConfiguration");
    QTest::addColumn<QString>("line");
    const QString outOfBounds = QStringLiteral(": the Host screen size 16385 x 2 is out of bounds");
    // The side of 16385 is one above the limit. The class name at the start of the line tells
    // which thread refused it: the screen thread for the configuration, the input thread for a
    // frame.
    QTest::newRow("the configuration's screen") << true << "TRenderThread" + outOfBounds;
    QTest::newRow("a frame's screen") << false << "TRenderInputThread" + outOfBounds;
}

void TstScreenThread::boundsEndTheSession()
{
    QFETCH(bool, inConfiguration);
    QFETCH(QString, line);
    // Pins the limit the rows are built on. If it were raised, 16385 would be a valid side and the
    // test would check nothing.
    QCOMPARE(TScreenLimits::maxScreenSide(), 16384);
    xvmtest::LogCapture log;
    HostScreenConfig config;
    if (inConfiguration) {
        config.screenWidth = 16385;
        config.screenHeight = 2;
    }
    fScreen->setConfig(config);
    // The bitmap itself is a sound 4 x 4 tile, so only the screen size in its record can be the
    // reason for the refusal. The frame is queued in both rows, but in the first one the
    // configuration ends the session before it.
    fScreen->sendFrame(screenrecords::bitmap({0, 0, 4, 4}, 16385, 2, screenrecords::bmp32(4, 4, [](int, int) {
                                                 return 0xff000000u;
                                             }),
                                             true));
    PaintingSink& sink = paintFrames();
    start();
    QCOMPARE(endState(), int(TP::EndBadFrame));
    QCOMPARE(log.levelOf(line), TLogLevel::Warning);
    // Nothing of that size reached the sink.
    QCOMPARE(sink.count(QStringLiteral("width 16385")), 0);
    QCOMPARE(sink.count(QStringLiteral("render")), 0);
}

void TstScreenThread::wideBitmapCostsOnlyItsPicture_data()
{
    QTest::addColumn<HostRect>("rect");
    QTest::addColumn<int>("ending");
    QTest::addColumn<QString>("line");
    const int side = TScreenLimits::maxScreenSide();
    // 1240 - 600 = 640 and 930 - 450 = 480: as large as the screen, though most of it lies
    // outside. The size is allowed, so the record gets as far as being inflated and fails there.
    QTest::newRow("the widest rectangle the screen allows, over its corner")
        << HostRect{600, 450, 1240, 930} << int(TP::EndCompression)
        << "TRenderInputThread: a bitmap record of 640 x 480 pixels inflates beyond its rectangle";
    // With a side of 16384 the rectangle runs from -16384 to 32768, which is 49152 in each
    // direction. It is refused for its size, hence the other end state.
    QTest::newRow("the widest rectangle the coordinate range allows")
        << HostRect{-side, -side, 2 * side, 2 * side} << int(TP::EndBadFrame)
        << QStringLiteral("TRenderInputThread: a bitmap rectangle (%1, %1, %2, %2) is larger than the Host screen "
                          "of 640 x 480")
               .arg(-side)
               .arg(2 * side);
}

// A record of 32 KiB with a zstd frame that inflates to 1 GiB, on a 640 x
// 480 screen: it may inflate only to what its rectangle's picture can hold,
// and a rectangle larger than the screen is refused before it is inflated,
// so the session ends on it without the process ever holding more than one
// screen's picture for it (the general limit would allow 512 MiB).
void TstScreenThread::wideBitmapCostsOnlyItsPicture()
{
    QFETCH(HostRect, rect);
    QFETCH(int, ending);
    QFETCH(QString, line);
    const QByteArray packed = screenrecords::zstdZeros(1024LL * 1024 * 1024);
    // The header is put together by hand because the data is no real bitmap. Its length has to be
    // that of the packed bytes.
    fScreen->sendFrame(screenrecords::header(screenrecords::kBitmap, qint32(packed.size()), rect, 640, 480) + packed);
    xvmtest::LogCapture log;
    PaintingSink& sink = paintFrames();

    // Measured after the packed record and the sink are made, so their memory is not counted. If
    // the peak cannot be reset, an earlier and higher peak may hide some of the growth, which the
    // log line then says.
    const bool peakKnown = xvmtest::resetMemoryPeak();
    const qint64 before = xvmtest::memoryPeakMiB();
    start();
    QCOMPARE(endState(), ending);
    const qint64 grown = xvmtest::memoryPeakMiB() - before;
    qInfo("the peak memory grew by %lld MiB%s", grown, peakKnown ? "" : " (the peak could not be reset)");
    // The bound covers the whole process, with its threads and buffers. One picture of 640 x 480
    // takes about 1.2 MiB, while inflating the record in full would take 1024 MiB.
    QVERIFY2(grown < 64, qPrintable(QStringLiteral("the peak memory grew by %1 MiB").arg(grown)));
    QCOMPARE(log.levelOf(line), TLogLevel::Warning);
    QCOMPARE(sink.count(QStringLiteral("render")), 0);
}

// The mock clock is put in place before the thread starts, so the first interval is already
// measured with it. Time then moves only by advance(), which makes the limit exact: nothing at
// 2000 ms, a keep-alive at 2001.
void TstScreenThread::keepAliveCadenceAndOneSessionValue()
{
    xvmtest::MockClock clock;
    start();
    waitForSession();
    clock.advance(2000);
    // Two markers, as the first may be picked up by a pass that looked at the clock before the
    // advance. The second is made after the first arrived and so belongs to a later pass.
    marker();
    marker();
    QCOMPARE(fScreen->keepAlives(), 0);
    clock.advance(1);
    QTRY_COMPARE_WITH_TIMEOUT(fScreen->keepAlives(), 1, kSessionMs);
    marker();
    marker();
    QCOMPARE(fScreen->keepAlives(), 1);
    clock.advance(1500);
    // An event sent 1500 ms into the interval does not restart it: the next keep-alive is due 1500
    // + 501 = 2001 ms after the last one, not after the event.
    fSink->appendEvent({1, 0, 0, 0, 0});
    marker();
    marker();
    QCOMPARE(fScreen->keepAlives(), 1);
    clock.advance(501);
    QTRY_COMPARE_WITH_TIMEOUT(fScreen->keepAlives(), 2, kSessionMs);
    QCOMPARE(fScreen->sessionValues(), QList<qint32>{0});
    const QList<qint32> kinds = fScreen->packetKinds();
    // Kind 6 carries the session value, 3 is a keep-alive and 4 a block of events.
    QCOMPARE(kinds.count(6), 1);
    // The session value precedes every keep-alive and event block.
    QVERIFY(kinds.indexOf(6) < kinds.indexOf(3));
    QVERIFY(kinds.indexOf(6) < kinds.indexOf(4));
}

// The output thread waits for input events after a pass that found none,
// and the event the user makes ends the wait: with a sink whose wait ends
// only by an event, every event still reaches the Host, each in a packet of
// its own, in order.
void TstScreenThread::eventsWakeTheOutputThread()
{
    // Set before start(), so the very first wait already follows the rule. cleanup() has to lift
    // it again or the output thread could not be stopped.
    fSink->setWaitsForEventsOnly(true);
    start();
    waitForSession();
    QList<ViewerInputEvent> expected;
    for (int i = 0; i < 20; ++i) {
        fSink->appendEvent({1, i, i, i, 1});
        expected.append({1, i, i, i, 1});
        // The next event is made only when this one has arrived. Without that, several could be
        // gathered into one packet and the count of 20 event packets below would not hold.
        QTRY_COMPARE_WITH_TIMEOUT(fScreen->events().size(), expected.size(), kSessionMs);
    }
    QCOMPARE(fScreen->events(), expected);
    QCOMPARE(fScreen->packetKinds().count(4), 20);
    // The thread waited through the sink at least once; how often depends
    // on whether it was already waiting when each event came, which a busy
    // machine decides.
    QVERIFY(fSink->waits() >= 1);
}

void TstScreenThread::throughputProbeEndToEnd()
{
    xvmtest::MockClock clock;
    fScreen->setProbeEcho(4096);
    start();
    waitForSession();
    // Advanced only once the session runs, so that the probe is due within it. The clock then
    // stands still, the echo takes no measured time, and the link counts as fast.
    clock.advance(10001);
    // The probe goes out, comes back at once and is measured as fast: one
    // link-speed event with value 0 reaches the Host.
    QTRY_VERIFY_WITH_TIMEOUT(fScreen->events().contains(ViewerInputEvent{TP::LinkSpeedEventKind, 0, 0, 0, 0}),
                             kSessionMs);
    QCOMPARE(fSink->count(QStringLiteral("event 14 0")), 1);
}

void TstScreenThread::frameAcksForOldHosts()
{
    connection().fHostVersion->version = 68001;
    fScreen->setHostVersion(68001);
    start();
    waitForSession();
    fScreen->sendFrame(screenrecords::blackout());
    fScreen->sendFrame({});
    fScreen->sendFrame(screenrecords::blackout() + screenrecords::blackout());
    QTRY_COMPARE_WITH_TIMEOUT(fFrames.count(), 2, kSessionMs);
    // Each frame with a payload was acknowledged before the Host sent the
    // payload; the empty one was not.
    QCOMPARE(fScreen->frameAcks(), (QList<bool>{true, true}));
    // The test sends no ping, so the two pongs belong to the two frames that were acknowledged.
    QCOMPARE(fScreen->pongs(), 2);
}

void TstScreenThread::documentsFromOldHosts()
{
    connection().fHostVersion->version = 69109;
    fScreen->setHostVersion(69109);
    int clipboard = 0;
    start();
    connect(fThread.get(), &TRenderThread::clipboardReceived, this, [&](const QByteArray&) { ++clipboard; });
    waitForSession();
    fScreen->sendMonitorList(monitorListDocument({{1, "DISPLAY1", {0, 0, 800, 600}, {}, 1}}));
    // Their messages come in the clear: the terminal sessions are taken,
    // clipboard content is not.
    WireMessage content;
    content.code = TP::MsgClipboardContent;
    content.data = "<clipboard/>";
    fScreen->sendMessage(content);
    // Sent last on purpose: once the sessions have reached the sink, the monitor list and the
    // clipboard content before them have been read as well, so the two zero counts say something.
    WireMessage sessions;
    sessions.code = TP::MsgTerminalSessions;
    sessions.data = terminalSessionListDocument({{5, 1, "RDP-Tcp#1", "ann", true}});
    fScreen->sendMessage(sessions);
    QTRY_COMPARE_WITH_TIMEOUT(fSink->count(QStringLiteral("sessions")), 1, kSessionMs);
    QCOMPARE(clipboard, 0);
    QCOMPARE(fSink->count(QStringLiteral("monitors")), 0);
}

// Messages queued for a Host of this version are taken from their queues and not sent. Both checks
// are needed: an empty queue alone could mean that they went out, and a silent Host that they are
// still waiting.
void TstScreenThread::messagesDroppedForOldHosts()
{
    connection().fHostVersion->version = 70139;
    fScreen->setHostVersion(70139);
    xvmtest::MockClock clock;
    start();
    waitForSession();
    fThread->fMsgManager.sendMessageAdd(new TMyMessage());
    fThread->fAuxMsgManager.sendMessageAdd(new TMyMessage());
    clock.advance(10001); // a probe is made as well, and dropped
    fSink->appendEvent({1, 1, 1, 1, 1});
    QTRY_COMPARE_WITH_TIMEOUT(fScreen->events().size(), 1, kSessionMs);
    QTRY_VERIFY_WITH_TIMEOUT(!fThread->fMsgManager.isMessagesToSend(), kSessionMs);
    // A second event after the queue has emptied. Its arrival shows that the output thread has
    // gone on past the messages, so one that had been sent would be at the Host by now.
    fSink->appendEvent({1, 2, 2, 2, 2});
    QTRY_COMPARE_WITH_TIMEOUT(fScreen->events().size(), 2, kSessionMs);
    QVERIFY(fScreen->messages().isEmpty());
    QVERIFY(!fThread->fAuxMsgManager.isMessagesToSend());
}

void TstScreenThread::endStates_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("expected");

    QTest::newRow("the Host ends the session") << "end" << 0;
    QTest::newRow("an empty frame, then the end") << "empty frame" << 0;
    QTest::newRow("the Host closes") << "close" << int(TP::EndInputOutput);
    QTest::newRow("negative frame length") << "negative" << int(TP::EndInputOutput);
    QTest::newRow("oversized message") << "oversized" << int(TP::EndInputOutput);
    QTest::newRow("monitor list beyond its cap") << "big list" << int(TP::EndInputOutput);
    QTest::newRow("frame does not decrypt") << "garbage frame" << int(TP::EndEncryption);
    QTest::newRow("frame record refused") << "bad frame" << int(TP::EndBadFrame);
    QTest::newRow("bitmap does not decompress") << "bad bitmap" << int(TP::EndCompression);
    QTest::newRow("event block does not compress") << "compression" << int(TP::EndCompression);
    QTest::newRow("event block not encrypted") << "no key" << int(TP::EndEncryption);
}

// The rows with a prepared failure need it in place before start(); the others act on the running
// session. All of them wait for the session first, so the end states cannot stem from the opening.
void TstScreenThread::endStates()
{
    QFETCH(QString, scenario);
    QFETCH(int, expected);

    // Set before the thread starts, as the reader hands this value back on its first payload.
    if (scenario == QLatin1String("bad frame"))
        fFrames.answer = TP::EndBadFrame;
    if (scenario == QLatin1String("bad bitmap"))
        fFrames.answer = TP::EndCompression;
    start([&](TRenderThread& t) {
        if (scenario == QLatin1String("compression"))
            t.fEventCompressor = [](const QByteArray&, QByteArray&) { return false; };
    });
    waitForSession();

    if (scenario == QLatin1String("end")) {
        fScreen->endSession();
    } else if (scenario == QLatin1String("empty frame")) {
        fScreen->sendFrame({});
        fScreen->endSession();
    } else if (scenario == QLatin1String("close")) {
        fScreen->closeChannel();
    } else if (scenario == QLatin1String("negative")) {
        fScreen->sendRaw(xvmtest::be32(2) + xvmtest::be32(-5));
    } else if (scenario == QLatin1String("oversized")) {
        // The length is one above the cap and no body follows. The session has to end on the
        // length alone, since a viewer that tried to read the body would sit until the read
        // time-out.
        fScreen->sendRaw(xvmtest::be32(13) + xvmtest::be32(qint32(TScreenChannelLimits::maxPacketBytes() + 1)));
    } else if (scenario == QLatin1String("big list")) {
        fScreen->sendRaw(xvmtest::be32(11) + xvmtest::be32(qint32(TScreenChannelLimits::maxMonitorListBytes() + 1)));
    } else if (scenario == QLatin1String("garbage frame")) {
        // Goes out as the body of a frame without being encrypted with the session key, so the
        // viewer fails when it decrypts and not when it reads.
        fScreen->sendFrameBody(QByteArray(64, 'g'));
    } else if (scenario == QLatin1String("bad frame") || scenario == QLatin1String("bad bitmap")) {
        fScreen->sendFrame(screenrecords::blackout());
    } else if (scenario == QLatin1String("compression")) {
        fSink->appendEvent({1, 0, 0, 0, 0});
    } else if (scenario == QLatin1String("no key")) {
        // The key is taken away only after the opening, which needed it. The event that follows
        // makes the output thread encrypt a block and so brings the failure out.
        TMyEncryption::removeOpenSSLKey(fSession->handle);
        fSink->appendEvent({1, 0, 0, 0, 0});
    }
    QCOMPARE(endState(), expected);
}

// Takes as long as the read time-out itself, so the longer limit is needed here. The result is the
// same end state as for a closed channel.
void TstScreenThread::hostStopsSending()
{
    start();
    waitForSession();
    // Nothing more comes: the read time-out ends the session.
    QCOMPARE(endState(kSilenceMs), int(TP::EndInputOutput));
}

void TstScreenThread::stopIsPrompt_data()
{
    QTest::addColumn<bool>("connecting"); // the connect is never answered; else the session runs
    QTest::newRow("session running") << false;
    QTest::newRow("connect never answered") << true;
}

// In both rows the thread sits in a blocking network step when the stop comes. The test measures
// against that step's own time-out, so a stop that merely waits for the step to give up would be
// found out.
void TstScreenThread::stopIsPrompt()
{
    QFETCH(bool, connecting);
    xvmpeer::FullListener silent;
    if (connecting) {
        QVERIFY(silent.listen());
        // Replaces the Host's port with that of a listener that does not answer, so the thread
        // stays in its connect.
        fConnection->Port = silent.port();
    }
    // The time-out of the blocked step, counted from before the thread
    // starts: a stop that waited it out ends at least that long after.
    const qint64 stepTimeoutMs = connecting ? TTransportContext::DirectConnectTimeoutMs
                                            : network::TTcpSocketBase::DefaultReadTimeoutMs;
    QElapsedTimer clock;
    clock.start();
    start();
    // A context in the manager shows that the connect has begun. Stopping earlier could catch the
    // thread before the blocked step and prove nothing.
    if (connecting)
        QTRY_COMPARE(fContexts->contextCount(), 1);
    else
        waitForSession();
    fThread->requestStop();
    // The aborted channel ends the blocked connect or read at once instead of
    // at its time-out, and a stop is no failure.
    QCOMPARE(endState(), 0);
    QVERIFY2(clock.elapsed() < stepTimeoutMs, qPrintable(QString::number(clock.elapsed())));
}

// An echo within a second counts as fast whatever its size. Otherwise the rate is bytes per
// second, rounded, with 0 reported from 150000 B/s on and 1 below it.
void TstScreenThread::throughputArithmetic_data()
{
    QTest::addColumn<qint64>("probeTick");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("value"); // -1: no event

    // The mock clock reads kNow when the echo is handled.
    QTest::newRow("within a second") << kNow - 999 << 10 << 0;
    QTest::newRow("exactly 150000 B/s") << kNow - 2000 << 300000 << 0;
    // 299998 bytes in 2 s are 149999 B/s, one below the limit.
    QTest::newRow("149999 B/s") << kNow - 2000 << 299998 << 1;
    // 299999 bytes in 2 s are 149999.5 B/s, which rounds up to 150000 and is therefore fast.
    // Cutting off the fraction would give 1.
    QTest::newRow("half rounds away from zero") << kNow - 2000 << 299999 << 0;
    QTest::newRow("no data") << kNow - 5000 << 0 << -1;
    // The elapsed time is -5000 ms, which falls under the rule for less than a second and is not
    // used to divide.
    QTest::newRow("echo from the future") << kNow + 5000 << 10 << 0;
    // kNow minus the smallest 64-bit value does not fit into 64 bits. It has to count as a very
    // long time, so that 10 bytes give a slow link, and must not wrap round to a negative one.
    QTest::newRow("tick of the distant past") << std::numeric_limits<qint64>::min() << 10 << 1;
    QTest::newRow("tick of the distant future") << std::numeric_limits<qint64>::max() << 10 << 0;
}

// The thread object is never started. The reply is handed to it directly in the test thread, so
// neither the Host nor any timing plays a part.
void TstScreenThread::throughputArithmetic()
{
    QFETCH(qint64, probeTick);
    QFETCH(int, bytes);
    QFETCH(int, value);

    xvmtest::MockClock clock;
    // Moves the clock by the difference to its present reading, so that it stands at exactly kNow
    // whatever it started with.
    clock.advance(kNow - clock.tickCount());
    TRenderThread thread(fConnection->fRuntimeId, fSink.get());
    TMyMessage echo;
    echo.code = TP::MsgThroughputProbe;
    echo.int_param = probeTick;
    echo.data = QByteArray(bytes, 'x');
    QVERIFY(thread.processRspMsg(echo));
    if (value < 0) {
        QCOMPARE(fSink->count(QStringLiteral("event")), 0);
    } else {
        QCOMPARE(fSink->calls(), QStringList{QStringLiteral("event 14 %1").arg(value)});
        // The event must also lie in the buffer now being filled, where the output thread would
        // collect it, and not just show up in the list of calls.
        const QList<base::TMyInputEvent> events = fSink->bufferContents(fSink->currentEventBuffer());
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].kind, TP::LinkSpeedEventKind);
        QCOMPARE(events[0].code, 0);
        QCOMPARE(events[0].x, 0);
        QCOMPARE(events[0].y, 0);
    }
    // Codes without a meaning for the viewer change nothing.
    for (int code : {2, 3, 5, 7}) {
        TMyMessage other;
        other.code = code;
        other.data = "x";
        QVERIFY(thread.processRspMsg(other));
    }
    // Still the count from the echo alone, so none of the four codes reached the sink.
    QCOMPARE(fSink->calls().size(), value < 0 ? 0 : 1);
}

// Needs no display: the macro makes a QCoreApplication, which is enough for the event loop behind
// the waits and queued signals, and painting here is done on QImage.
QTEST_GUILESS_MAIN(TstScreenThread)
#include "tst_screenthread.moc"
