// The render frame as the sink of a real screen session against the test
// Host: the Host's desktop is painted into the back image through the
// screen threads and the frame reader, bitmaps that reach past the screen's
// edges are drawn clipped, its monitor list reaches the frame's
// entries, and the user's mouse, wheel and keys reach the Host as input
// events, in the order they were made, through the output thread.

#include "inputeventtext.h"
#include "screenhost.h"

#include "screen/renderthread.h"
#include "screen/ui/renderframe.h"

#include "addressbook/connection.h"
#include "syntheticdesktop.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

using namespace xvmpeer;

namespace {

constexpr int kSessionMs = 20000;

ViewerInputEvent hostEvent(qint32 kind, qint32 code, qint32 value, qint32 x = 0, qint32 y = 0)
{
    return ViewerInputEvent{kind, code, x, y, value};
}

} // namespace

class TstRenderFrameE2e : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void desktopPainted_data();
    void desktopPainted();
    void bitmapsOverTheEdgesDrawnClipped();
    void inputReachesTheHostInOrder();
    void monitorListAndPendingChoice();

private:
    void startSession();

    std::unique_ptr<xvmtest::ScreenHost> fHost;
    HostScreen* fScreen = nullptr;
    std::unique_ptr<TRenderFrame> fFrame;
    std::unique_ptr<TRenderThread> fThread;
};

void TstRenderFrameE2e::init()
{
    HostScreenConfig config;
    config.screenWidth = 800;
    config.screenHeight = 600;
    fHost = std::make_unique<xvmtest::ScreenHost>(config);
    QVERIFY(fHost->isListening());
    fScreen = &fHost->screen();
    fFrame = std::make_unique<TRenderFrame>();
}

void TstRenderFrameE2e::cleanup()
{
    // The screen thread stops before its sink goes, as the window does it.
    if (fThread) {
        fThread->requestStop();
        QVERIFY(fThread->wait(kSessionMs));
        fThread.reset();
    }
    fFrame.reset();
    fScreen = nullptr;
    fHost.reset();
}

void TstRenderFrameE2e::startSession()
{
    fThread = std::make_unique<TRenderThread>(fHost->connectionId(), fFrame.get());
    fThread->start();
    QTRY_VERIFY_WITH_TIMEOUT(fThread->fSessionStarted, kSessionMs);
    QTRY_VERIFY_WITH_TIMEOUT(!fScreen->sessionValues().isEmpty(), kSessionMs);
}

void TstRenderFrameE2e::desktopPainted_data()
{
    QTest::addColumn<bool>("vp8");
    QTest::addColumn<int>("hostVersion");
    QTest::newRow("VP8") << true << HostScreen::CurrentVersion;
    QTest::newRow("zstd bitmaps") << false << HostScreen::CurrentVersion;
    QTest::newRow("zlib bitmaps") << false << 70269;
}

void TstRenderFrameE2e::desktopPainted()
{
    QFETCH(bool, vp8);
    QFETCH(int, hostVersion);
    // Odd sides: the moving window's changed rectangles reach odd edges.
    constexpr int kWidth = 321;
    constexpr int kHeight = 181;
    constexpr int kFrames = 12;
    HostScreenConfig config;
    config.screenWidth = kWidth;
    config.screenHeight = kHeight;
    fScreen->setConfig(config);
    fScreen->setHostVersion(hostVersion);
    fHost->connection().fHostVersion->version = hostVersion;
    fScreen->setLiveDesktop(50, vp8, kFrames);
    fFrame->setRenderMode(TRenderFrame::RenderNormal);
    fFrame->resize(kWidth, kHeight);
    fFrame->show();
    QVERIFY(QTest::qWaitForWindowExposed(fFrame.get()));
    startSession();
    QTRY_COMPARE_WITH_TIMEOUT(fScreen->desktopFrames(), kFrames, kSessionMs);
    fScreen->endSession();
    QVERIFY(fThread->wait(kSessionMs));
    QCOMPARE(fThread->fEndState.load(), 0);

    std::vector<uint8_t> source = SyntheticDesktop(kWidth, kHeight).frame(kFrames - 1);
    const QImage desktop = QImage(source.data(), kWidth, kHeight, kWidth * 4, QImage::Format_ARGB32)
                               .convertToFormat(QImage::Format_RGB32);
    const QImage picture = fFrame->backImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), desktop.size());
    if (vp8) {
        // Lossy: within 5 per colour on average of the Host's picture (about
        // 2.4 here). The decoding itself is checked pixel by pixel against
        // libvpx's in the screen-thread test.
        qint64 difference = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const QRgb a = picture.pixel(x, y);
                const QRgb b = desktop.pixel(x, y);
                difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
            }
        QVERIFY2(difference < qint64(kWidth) * kHeight * 3 * 5, qPrintable(QString::number(difference)));
    } else {
        // Lossless: the picture is the Host's.
        QCOMPARE(picture, desktop);
    }
    // What the widget shows is the picture.
    QTRY_VERIFY(fFrame->firstFrameShown());
    QCOMPARE(fFrame->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
}

// A bitmap whose rectangle reaches past the Host screen's edge brings the
// BMP of its whole rectangle; the part on the screen is drawn, the rest is
// clipped.
void TstRenderFrameE2e::bitmapsOverTheEdgesDrawnClipped()
{
    HostScreenConfig config;
    config.screenWidth = 640;
    config.screenHeight = 480;
    fScreen->setConfig(config);
    const auto bottomRight = [](int x, int y) { return 0xff000000u | quint32(x * 2) << 16 | quint32(y * 3) << 8 | 0x80; };
    const auto topLeft = [](int x, int y) { return 0xff000000u | quint32(y * 4) << 16 | 0x2000u | quint32(x * 2); };
    startSession();
    fScreen->sendFrame(
        screenrecords::blackout() +
        screenrecords::bitmap({600, 450, 700, 520}, 640, 480, screenrecords::bmp32(100, 70, bottomRight), true) +
        screenrecords::bitmap({-40, -30, 50, 30}, 640, 480, screenrecords::bmp32(90, 60, topLeft), true));
    fScreen->endSession();
    QVERIFY(fThread->wait(kSessionMs));
    QCOMPARE(fThread->fEndState.load(), 0);

    QImage expected(640, 480, QImage::Format_RGB32);
    expected.fill(Qt::black);
    for (int y = 450; y < 480; ++y)
        for (int x = 600; x < 640; ++x)
            expected.setPixel(x, y, bottomRight(x - 600, y - 450));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 50; ++x)
            expected.setPixel(x, y, topLeft(x + 40, y + 30));
    QCOMPARE(fFrame->backImage().convertToFormat(QImage::Format_RGB32), expected);
}

void TstRenderFrameE2e::inputReachesTheHostInOrder()
{
    QSignalSpy resized(fFrame.get(), &TRenderFrame::doResizeHostScreen);
    fFrame->setRenderMode(TRenderFrame::RenderStretch);
    fFrame->resize(640, 480);
    fFrame->show();
    QVERIFY(QTest::qWaitForWindowExposed(fFrame.get()));
    fFrame->fFullControl = true;
    startSession();

    // The Host's screen size from its configuration.
    QCOMPARE(fFrame->fHostScreenWidth.load(), 800);
    QCOMPARE(fFrame->backImage().size(), QSize(800, 600));
    QTRY_COMPARE(resized.count(), 1);
    QVERIFY(fFrame->vpxSupported());

    QList<ViewerInputEvent> expected;
    const auto send = [&](QEvent& event) { QCoreApplication::sendEvent(fFrame.get(), &event); };
    // A stroke of the mouse with the left button down; half of it has gone
    // out before the rest is made, so the events span several blocks.
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(10, 20), QPointF(10, 20), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    send(down);
    expected << hostEvent(1, 0, 0x8002, 10 * 65535 / 640, 20 * 65535 / 480);
    for (int i = 0; i < 300; ++i) {
        const QPointF at(i * 2 % 640, i % 480);
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        send(move);
        expected << hostEvent(1, 0, 0x8001, int(at.x()) * 65535 / 640, int(at.y()) * 65535 / 480);
        if (i == 150)
            QTRY_VERIFY_WITH_TIMEOUT(!fScreen->events().isEmpty(), kSessionMs);
    }
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(639, 479), QPointF(639, 479), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    send(up);
    expected << hostEvent(1, 0, 0x8004, 65432, 65398);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(0, 0), QPointF(0, 0), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    send(right);
    expected << hostEvent(1, 0, 0x8008, 0, 0);

    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    send(wheel);
    expected << hostEvent(6, 0, -120);

    // Typing "a", then Ctrl+C with Control still held when the window is
    // left: its key-up is sent then.
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent aUp(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    QKeyEvent c(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    QKeyEvent cUp(QEvent::KeyRelease, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    for (QKeyEvent* key : {&a, &aUp, &ctrl, &c, &cUp})
        send(*key);
    expected << hostEvent(13, 'a', 4) << hostEvent(13, 'a', 6) << hostEvent(2, 0x11, 0) << hostEvent(2, 0x43, 0)
             << hostEvent(2, 0x43, 2);
    fFrame->releaseHeldModifiers();
    expected << hostEvent(2, 0x11, 2);
    fFrame->sendKeyCombination({0x12, 0x09});
    expected << hostEvent(2, 0x12, 0) << hostEvent(2, 0x09, 0) << hostEvent(2, 0x09, 2) << hostEvent(2, 0x12, 2);

    QTRY_COMPARE_WITH_TIMEOUT(fScreen->events().size(), expected.size(), kSessionMs);
    QVERIFY2(fScreen->events() == expected,
             qPrintable(QStringLiteral("got %1\nwanted %2").arg(xvmtest::describeEvents(fScreen->events()), xvmtest::describeEvents(expected))));
    QVERIFY(fScreen->eventBlocks().size() >= 2);
    QVERIFY(fScreen->errors().isEmpty());
    QVERIFY(!fThread->isFinished());
}

void TstRenderFrameE2e::monitorListAndPendingChoice()
{
    // The window sets the connection's last monitor before it starts the
    // thread; the Host's list applies it once.
    fFrame->fPendingMonitor = 1;
    QSignalSpy updated(fFrame.get(), &TRenderFrame::monitorsInfoUpdated);
    startSession();
    fScreen->sendMonitorList(monitorListDocument(
        {{1, QStringLiteral("DISPLAY1"), {0, 0, 800, 600}, {}, 0}, {2, QStringLiteral("DISPLAY2"), {800, 0, 1600, 600}, {}, 1}}));
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, kSessionMs);
    QCOMPARE(fFrame->monitorEntries(), (QList<TRenderFrame::TMonitorEntry>{{QStringLiteral("DISPLAY1"), false},
                                                                          {QStringLiteral("DISPLAY2"), true}}));
    QCOMPARE(fFrame->fCurrentMonitor.load(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(fScreen->events(), QList<ViewerInputEvent>{hostEvent(11, 0, 1)}, kSessionMs);

    // The user's choice of the entire desktop.
    fFrame->selectMonitor(-1);
    QTRY_COMPARE_WITH_TIMEOUT(fScreen->events().size(), 2, kSessionMs);
    QCOMPARE(fScreen->events().last(), hostEvent(11, 0, -1));
}

QTEST_MAIN(TstRenderFrameE2e)
#include "tst_renderframee2e.moc"
