// The session window against test Hosts that take logons: the Host's live
// desktop shown in the window, which fits itself to the Host screen; mouse
// and keys reaching the Host in full control and nothing in view only; what
// follows when the Host drops the channel (a new attempt behind the banner),
// forgets the logon (one logon again, then new attempts, or the window closes
// when that logon fails) or ends the session (a quiet logon, then the window
// closes); closing at once wherever the screen thread waits; several windows
// to several Hosts closed in any order, leaving no thread, channel or hold
// behind; the monitors menu and the key combinations reaching the Host; the
// logoff on close.
//
// Pictures of the windows are saved with XVM_TEST_GRAB_DIR.

#include "inputeventtext.h"
#include "peerio.h"
#include "seamfixture.h"
#include "widgetgrab.h"
#include "windowfixture.h"

#include "addressbook/connection.h"
#include "network/tcpsocket.h"
#include "network/transportcontext.h"
#include "screen/renderthread.h"
#include "screen/ui/remotescreenform.h"
#include "screen/ui/renderframe.h"
#include "session/connectionmanager.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFrame>
#include <QMenu>
#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace xvmpeer;
using namespace xvmtest;

namespace {

constexpr int kWaitMs = 20000;

HostScreenConfig screenConfig(int width = 640, int height = 480)
{
    HostScreenConfig config;
    config.screenWidth = quint32(width);
    config.screenHeight = quint32(height);
    return config;
}

QList<qint32> kindsOf(const QList<ViewerInputEvent>& events)
{
    QList<qint32> kinds;
    for (const ViewerInputEvent& e : events)
        kinds.append(e.kind);
    return kinds;
}

bool pictureShown(TRenderFrame& frame)
{
    if (!frame.firstFrameShown())
        return false;
    const QImage image = frame.backImage();
    for (int y = 0; y < image.height(); y += 8)
        for (int x = 0; x < image.width(); x += 8)
            if (qGray(image.pixel(x, y)) > 40)
                return true;
    return false;
}

bool showsPicture(const QPointer<TRemoteScreenForm>& form)
{
    return form && pictureShown(*form->renderFrame());
}

bool logged(const WindowFixture& fixture, const QString& line)
{
    return fixture.logLines().contains(line);
}

} // namespace

class TstRemoteScreenE2e : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void liveDesktopFitsTheWindow_data();
    void liveDesktopFitsTheWindow();
    void inputReachesTheHost_data();
    void inputReachesTheHost();
    void reconnectsAfterTheHostDrops();
    void logsOnAgainWhenTheHostForgets();
    void oneLogonWhenTheHostRefuses();
    void closesWhenTheHostEnds();
    void closingIsPrompt_data();
    void closingIsPrompt();
    void severalWindowsToSeveralHosts_data();
    void severalWindowsToSeveralHosts();
    void monitorsAndKeysReachTheHost();
    void logoffOnClose();

private:
    // A logged-on connection to the host and its window; the session runs
    // once the Host has answered.
    TRemoteScreenForm* startSession(WindowHost& host, bool fullControl, TConnection** made = nullptr);

    std::unique_ptr<WindowFixture> fFixture;
    std::unique_ptr<WindowHost> fHost;
    TConnection* fConnection = nullptr;
};

void TstRemoteScreenE2e::init()
{
    fFixture = std::make_unique<WindowFixture>();
    fHost = std::make_unique<WindowHost>(screenConfig());
    QVERIFY(fHost->isListening());
    fHost->screen().setLiveDesktop(10, true);
}

void TstRemoteScreenE2e::cleanup()
{
    TRemoteScreenForm::deleteAll();
    QVERIFY(fFixture->settle());
    QCOMPARE(GlobalViewer::ContextManager->contextCount(), 0);
    fFixture.reset();
    fHost.reset();
    fConnection = nullptr;
}

TRemoteScreenForm* TstRemoteScreenE2e::startSession(WindowHost& host, bool fullControl, TConnection** made)
{
    TConnection* connection = fFixture->addConnection(host.port());
    if (!connection)
        return nullptr;
    fFixture->logOnDirectly(*connection, host.host());
    if (made)
        *made = connection;
    else
        fConnection = connection;
    return fFixture->openWindow(*connection, fullControl);
}

void TstRemoteScreenE2e::liveDesktopFitsTheWindow_data()
{
    QTest::addColumn<bool>("vp8");
    QTest::newRow("VP8") << true;
    QTest::newRow("bitmaps") << false;
}

void TstRemoteScreenE2e::liveDesktopFitsTheWindow()
{
    QFETCH(bool, vp8);
    fHost->screen().setLiveDesktop(10, vp8);
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    QVERIFY(form->renderThread());
    TRenderFrame* frame = form->renderFrame();
    QTRY_VERIFY_WITH_TIMEOUT(showsPicture(form), kWaitMs);
    QCOMPARE(fHost->screen().sessionsOpened(), 1);
    QCOMPARE(frame->size(), QSize(640, 480));
    QTRY_COMPARE_WITH_TIMEOUT(form->size(), QSize(640, 480), kWaitMs);
    QCOMPARE(form->windowTitle(), QStringLiteral("Office [Control]"));
    QVERIFY(logged(*fFixture, QStringLiteral("Session \"Office\" (Full control): opened")));
    // Frames keep coming.
    const int before = fHost->screen().desktopFrames();
    QTRY_VERIFY_WITH_TIMEOUT(fHost->screen().desktopFrames() > before + 3, kWaitMs);
    grabForViewing(*form, vp8 ? QStringLiteral("session-vp8") : QStringLiteral("session-bitmaps"));

    form->close();
    QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kWaitMs);
    QVERIFY(logged(*fFixture, QStringLiteral("Session \"Office\": closed")));
    QTRY_COMPARE_WITH_TIMEOUT(fHost->host().openConnections(), 0, kWaitMs);
}

void TstRemoteScreenE2e::inputReachesTheHost_data()
{
    QTest::addColumn<bool>("fullControl");
    QTest::newRow("full control") << true;
    QTest::newRow("view only") << false;
}

void TstRemoteScreenE2e::inputReachesTheHost()
{
    QFETCH(bool, fullControl);
    fHost->screen().setLiveDesktop(10, false);
    QPointer<TRemoteScreenForm> form = startSession(*fHost, fullControl);
    TRenderFrame* frame = form->renderFrame();
    QTRY_VERIFY_WITH_TIMEOUT(showsPicture(form), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(frame->size(), QSize(640, 480), kWaitMs);

    QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, QPoint(320, 240));
    QWheelEvent wheel(QPointF(5, 5), frame->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(frame, &wheel);
    QTest::keyClick(frame, Qt::Key_A);
    QTest::keyClick(frame, Qt::Key_Tab);
    form->findChild<QAction*>("actSendAltCtrlDel")->trigger();
    // The end of the list: a refresh request, which every mode sends.
    frame->updateRemoteScreen();

    QTRY_VERIFY_WITH_TIMEOUT(kindsOf(fHost->screen().events()).contains(4), kWaitMs);
    const QList<ViewerInputEvent> events = fHost->screen().events();
    // The quality comes first, from the connection's settings.
    QVERIFY(!events.isEmpty());
    QCOMPARE(events.first().kind, 15);
    // Pointer moves are left out: under a window system the real pointer
    // makes some of its own.
    QList<ViewerInputEvent> input;
    for (const ViewerInputEvent& e : events)
        if (e.kind != 15 && e.kind != 4 && !(e.kind == 1 && e.value == 0x8001))
            input.append(e);
    if (!fullControl) {
        QCOMPARE(input, QList<ViewerInputEvent>());
        return;
    }
    const qint32 middleX = 320 * 65535 / 640;
    const qint32 middleY = 240 * 65535 / 480;
    const QList<ViewerInputEvent> expected{
        {1, 0, middleX, middleY, 0x8002}, {1, 0, middleX, middleY, 0x8004},
        {6, 0, 0, 0, -120},               {13, 'a', 0, 0, 4},               {13, 'a', 0, 0, 6},
        {2, 0x09, 0, 0, 0},               {2, 0x09, 0, 0, 2},               {8, 0, 0, 0, 0},
    };
    QVERIFY2(input == expected, qPrintable(xvmtest::describeEvents(input)));
}

void TstRemoteScreenE2e::reconnectsAfterTheHostDrops()
{
    // A long pause, so that the banner can be seen; the test ends it.
    fFixture->seam().setPause(UiSeam::TPause::ScreenReconnect, 60000);
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    TRenderFrame* frame = form->renderFrame();
    QTRY_VERIFY_WITH_TIMEOUT(showsPicture(form), kWaitMs);

    fHost->screen().closeChannel();
    QTRY_VERIFY_WITH_TIMEOUT(form->reconnectPending(), kWaitMs);
    QVERIFY(frame->reconnectBannerShown());
    QVERIFY(!form->renderThread());
    QVERIFY(logged(*fFixture, QStringLiteral("Session \"Office\": connection lost, reconnecting")));
    grabForViewing(*form, QStringLiteral("session-reconnecting"));

    // The next attempt brings the picture back and takes the banner away.
    form->reConnectTimerHandler();
    QVERIFY(form->renderThread());
    QTRY_COMPARE_WITH_TIMEOUT(fHost->screen().sessionsOpened(), 2, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!frame->reconnectBannerShown(), kWaitMs);
    QVERIFY(form);
    QVERIFY(!form->closePending());
}

void TstRemoteScreenE2e::logsOnAgainWhenTheHostForgets()
{
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    TRenderFrame* frame = form->renderFrame();
    QTRY_VERIFY_WITH_TIMEOUT(showsPicture(form), kWaitMs);

    // Twice: each established session allows one logon again.
    for (int round = 1; round <= 2; ++round) {
        fHost->host().removeSession(fConnection->fRuntimeId);
        fHost->screen().closeChannel();
        QTRY_COMPARE_WITH_TIMEOUT(fHost->logon().finishedCount(), round, kWaitMs);
        QVERIFY(fHost->logon().logons().last().credentialsAccepted);
        QTRY_COMPARE_WITH_TIMEOUT(fHost->screen().sessionsOpened(), round + 1, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!frame->reconnectBannerShown(), kWaitMs);
        QVERIFY(form && !form->closePending());
        QVERIFY(fConnection->fLoggedOn);
    }
    // One logon per lost session, however often the window tried meanwhile.
    QCOMPARE(fHost->logon().logonCount(), 2);
    QVERIFY(fFixture->logLines().count(QStringLiteral("Session \"Office\": authorization lost, signing in again")) >=
            2);
    QVERIFY(fFixture->logLines().contains(QStringLiteral("Logon \"Office\": success")));
}

void TstRemoteScreenE2e::oneLogonWhenTheHostRefuses()
{
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    QTRY_VERIFY_WITH_TIMEOUT(showsPicture(form), kWaitMs);
    // The Host forgets the logon and takes no other: the window keeps trying
    // while the one logon runs, then closes.
    fHost->logon().setRefusal(10010);
    // The logon window would try again by itself later; not within this test.
    fFixture->seam().setPause(UiSeam::TPause::LogonWindowReconnect, 60000);
    fHost->logon().setRefusalsPerLogon(1);
    fHost->host().removeSession(fConnection->fRuntimeId);
    fHost->screen().closeChannel();
    QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kWaitMs);
    QCOMPARE(fHost->logon().logonCount(), 1);
    QVERIFY(!fConnection->fLoggedOn);
    QVERIFY(logged(*fFixture, QStringLiteral("Session \"Office\": authorization lost, signing in again")));
    QVERIFY(logged(*fFixture, QStringLiteral("Session \"Office\": closed")));
}

void TstRemoteScreenE2e::closesWhenTheHostEnds()
{
    QPointer<TRemoteScreenForm> form = startSession(*fHost, false);
    QTRY_VERIFY_WITH_TIMEOUT(showsPicture(form), kWaitMs);
    fHost->screen().endSession();
    QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kWaitMs);
    QVERIFY(logged(*fFixture, QStringLiteral("Session \"Office\": closed")));
    QVERIFY(!fFixture->logLines().join('\n').contains(QStringLiteral("reconnecting")));
    // A logon without window or follow-up refreshed the connection's state.
    QTRY_COMPARE_WITH_TIMEOUT(fHost->logon().finishedCount(), 1, kWaitMs);
    QCOMPARE(fHost->screen().sessionsOpened(), 1);
}

void TstRemoteScreenE2e::closingIsPrompt_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("connect never answered") << QStringLiteral("connect");
    QTest::newRow("opening never sent") << QStringLiteral("opening");
    QTest::newRow("live session") << QStringLiteral("live");
}

void TstRemoteScreenE2e::closingIsPrompt()
{
    QFETCH(QString, where);
    FullListener full;
    QVERIFY(full.listen());
    if (where == QLatin1String("opening"))
        fHost->screen().setOpeningCut(0);
    TConnection* connection = fFixture->addConnection(where == QLatin1String("connect") ? full.port() : fHost->port());
    fFixture->logOnDirectly(*connection, fHost->host());
    // The time-out of the step the screen thread waits in, which the window
    // must not wait out; counted from before the thread starts, so that a
    // window that waited it out shows at least this much.
    const qint64 stepTimeoutMs = where == QLatin1String("connect") ? TTransportContext::DirectConnectTimeoutMs
                                                                   : network::TTcpSocketBase::DefaultReadTimeoutMs;
    QElapsedTimer clock;
    clock.start();
    QPointer<TRemoteScreenForm> form = fFixture->openWindow(*connection, true);
    if (where == QLatin1String("live"))
        QTRY_VERIFY_WITH_TIMEOUT(showsPicture(form), kWaitMs);
    else if (where == QLatin1String("opening"))
        QTRY_COMPARE_WITH_TIMEOUT(fHost->host().establishedCount(), 1, kWaitMs);
    else
        QTRY_VERIFY_WITH_TIMEOUT(!fFixture->logLines().filter(QStringLiteral("screen): connecting...")).isEmpty(),
                                 kWaitMs);
    QVERIFY(form->renderThread() && form->renderThread()->isRunning());

    form->close();
    delete form;
    QVERIFY2(clock.elapsed() < stepTimeoutMs,
             qPrintable(QStringLiteral("the window went %1 ms after it opened").arg(clock.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(fHost->host().openConnections(), 0, kWaitMs);
    QCOMPARE(GlobalViewer::ContextManager->contextCount(), 0);
}

void TstRemoteScreenE2e::severalWindowsToSeveralHosts_data()
{
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("in order") << QList<int>{0, 1, 2, 3};
    QTest::newRow("reversed") << QList<int>{3, 2, 1, 0};
    QTest::newRow("mixed") << QList<int>{2, 0, 3, 1};
}

void TstRemoteScreenE2e::severalWindowsToSeveralHosts()
{
    QFETCH(QList<int>, order);
    // Three Hosts; the first one gets two windows of the same connection.
    std::vector<std::unique_ptr<WindowHost>> hosts;
    hosts.push_back(std::move(fHost));
    hosts.push_back(std::make_unique<WindowHost>(screenConfig(800, 600)));
    hosts.push_back(std::make_unique<WindowHost>(screenConfig(320, 240)));
    QList<QPointer<TRemoteScreenForm>> forms;
    QList<TConnection*> connections;
    for (auto& host : hosts) {
        QVERIFY(host->isListening());
        host->screen().setLiveDesktop(10, true);
        TConnection* connection = nullptr;
        forms.append(startSession(*host, true, &connection));
        connections.append(connection);
    }
    forms.append(fFixture->openWindow(*connections.first(), false));
    for (const QPointer<TRemoteScreenForm>& form : forms)
        QTRY_VERIFY_WITH_TIMEOUT(showsPicture(form), kWaitMs);
    QCOMPARE(forms.at(1)->renderFrame()->size(), QSize(800, 600));
    QCOMPARE(forms.at(2)->renderFrame()->size(), QSize(320, 240));
    QCOMPARE(hosts.front()->screen().sessionsOpened(), 2);
    QCOMPARE(TRemoteScreenForm::screenForms().size(), 4);

    for (int index : order) {
        forms.at(index)->close();
        QTRY_VERIFY_WITH_TIMEOUT(forms.at(index).isNull(), kWaitMs);
        // The others go on.
        for (const QPointer<TRemoteScreenForm>& form : forms)
            if (form)
                QVERIFY(form->renderThread());
    }
    QVERIFY(TRemoteScreenForm::screenForms().isEmpty());
    for (auto& host : hosts)
        QTRY_COMPARE_WITH_TIMEOUT(host->host().openConnections(), 0, kWaitMs);
    QCOMPARE(GlobalViewer::ContextManager->contextCount(), 0);
    QCOMPARE(fFixture->manager().holdCount(), 0);
    QCOMPARE(fFixture->logLines().count(QStringLiteral("Session \"Office\": closed")), 4);
    // The windows' cleanup needs the Hosts until it ends.
    TRemoteScreenForm::deleteAll();
    QVERIFY(fFixture->settle());
    fHost = std::move(hosts.front());
}

void TstRemoteScreenE2e::monitorsAndKeysReachTheHost()
{
    TConnection* connection = fFixture->addConnection(fHost->port());
    connection->last_monitor = 1;
    fFixture->logOnDirectly(*connection, fHost->host());
    QPointer<TRemoteScreenForm> form = fFixture->openWindow(*connection, true);
    TRenderFrame* frame = form->renderFrame();
    QTRY_VERIFY_WITH_TIMEOUT(showsPicture(form), kWaitMs);
    fHost->screen().sendMonitorList(monitorListDocument({{1, QStringLiteral("DISPLAY1"), {0, 0, 640, 480}, {0, 0, 640, 440}, 1},
                                                         {2, QStringLiteral("DISPLAY2"), {640, 0, 1280, 480}, {640, 0, 1280, 480}, 0}}));

    // The last choice is made again when the list arrives.
    QTRY_COMPARE_WITH_TIMEOUT(form->monitorsMenu()->actions().size(), 4, kWaitMs);
    const QList<QAction*> entries = form->monitorsMenu()->actions();
    QCOMPARE(entries.at(2)->text(), QStringLiteral("DISPLAY1 (primary)"));
    QCOMPARE(entries.at(3)->text(), QStringLiteral("DISPLAY2"));
    QVERIFY(entries.at(3)->isChecked());
    const auto monitorChoices = [this] {
        QList<qint32> values;
        for (const ViewerInputEvent& e : fHost->screen().events())
            if (e.kind == 11)
                values.append(e.value);
        return values;
    };
    QTRY_COMPARE_WITH_TIMEOUT(monitorChoices(), QList<qint32>({1}), kWaitMs);
    entries.at(2)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(monitorChoices(), QList<qint32>({1, 0}), kWaitMs);
    QCOMPARE(connection->last_monitor, 0);
    entries.at(0)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(monitorChoices(), QList<qint32>({1, 0, -1}), kWaitMs);

    // Win+L from the "Send keys" menu, then Ctrl+Alt+Del.
    QMenu* keys = nullptr;
    for (QAction* action : form->mainMenu()->actions())
        if (action->menu())
            keys = action->menu();
    QVERIFY(keys);
    keys->actions().at(5)->trigger();
    form->findChild<QAction*>("actSendAltCtrlDel")->trigger();
    const QList<ViewerInputEvent> expected{
        {2, 0x5B, 0, 0, 0}, {2, 0x4C, 0, 0, 0}, {2, 0x4C, 0, 0, 2}, {2, 0x5B, 0, 0, 2}, {8, 0, 0, 0, 0}};
    const auto keyEvents = [this] {
        QList<ViewerInputEvent> out;
        for (const ViewerInputEvent& e : fHost->screen().events())
            if (e.kind == 2 || e.kind == 8)
                out.append(e);
        return out;
    };
    QTRY_COMPARE_WITH_TIMEOUT(keyEvents(), expected, kWaitMs);

    // The view modes from the menu.
    form->findChild<QAction*>("actRmStretch")->trigger();
    form->resize(500, 500);
    QTRY_COMPARE_WITH_TIMEOUT(frame->size(), QSize(500, 375), kWaitMs);
    // In the middle of the view.
    QTRY_COMPARE_WITH_TIMEOUT(frame->mapTo(form, QPoint(0, 0)), QPoint(0, (500 - 375) / 2), kWaitMs);
    grabForViewing(*form, QStringLiteral("session-stretch"));
    form->findChild<QAction*>("actRmNormal")->trigger();
    QCOMPARE(frame->size(), QSize(640, 480));

    // Pictures of the toolbar with its menus open.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(form->toolbarHandle(), &enter);
    QVERIFY(form->toolbar()->isVisible());
    grabForViewing(*form, QStringLiteral("session-toolbar"));
    form->monitorsMenu()->popup(form->mapToGlobal(QPoint(form->width() / 2, 30)));
    QVERIFY(QTest::qWaitForWindowExposed(form->monitorsMenu()));
    grabForViewing(*form->monitorsMenu(), QStringLiteral("session-monitors-menu"));
    form->monitorsMenu()->hide();
    form->mainMenu()->popup(form->mapToGlobal(QPoint(form->width() / 2, 30)));
    QVERIFY(QTest::qWaitForWindowExposed(form->mainMenu()));
    grabForViewing(*form->mainMenu(), QStringLiteral("session-main-menu"));
    form->mainMenu()->hide();
}

void TstRemoteScreenE2e::logoffOnClose()
{
    QPointer<TRemoteScreenForm> form = startSession(*fHost, true);
    fConnection->logoff_on_disconnect = true;
    QTRY_VERIFY_WITH_TIMEOUT(showsPicture(form), kWaitMs);
    form->close();
    QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kWaitMs);
    QVERIFY(logged(*fFixture, QStringLiteral("Logoff \"Office\"")));
    QTRY_COMPARE_WITH_TIMEOUT(fHost->commands().logoffWords().size(), 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!fConnection->fLoggedOn, kWaitMs);
}

QTEST_MAIN(TstRemoteScreenE2e)
#include "tst_remotescreene2e.moc"
