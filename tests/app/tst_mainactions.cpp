// What the main actions open for a logged-on connection (a session window
// per start, the terminal refused on a Host without it), and the road of a double click in the main window on a
// connection that is not logged on: the logon first, with the password
// typed into the logon window, then the session window showing the Host's
// desktop live and passing the user's input to it, until it is closed.

#include "logonfixture.h"
#include "seamfixture.h"
#include "mainwindowhost.h"
#include "shellfixture.h"
#include "widgetgrab.h"
#include "windowfixture.h"

#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/ui/addressbookuicontroller.h"
#include "addressbook/ui/itemssortproxymodel.h"
#include "app/mainactions.h"
#include "app/mainwindow.h"
#include "filetransfer/ui/ftpform.h"
#include "widgets/appglobals.h"
#include "core/globalviewer.h"
#include "core/version.h"
#include "core/viewerlog.h"
#include "screen/renderthread.h"
#include "screen/ui/remotescreenform.h"
#include "screen/ui/renderframe.h"
#include "session/connectionmanager.h"
#include "session/ui/tauthform.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace xvmpeer;
using namespace xvmtest;

namespace {

constexpr int kWaitMs = 20000;

TAuthForm* logonWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TAuthForm*>(widget))
            return form;
    return nullptr;
}

} // namespace

class TstMainActions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensByAction_data();
    void opensByAction();
    void everyStartOpensAWindow();
    void doubleClickLogsOnThenOpens_data();
    void doubleClickLogsOnThenOpens();

private:
    // A double click on the connection's row in the main window's items tree.
    void doubleClick();

    std::unique_ptr<WindowFixture> fFixture;
    std::unique_ptr<WindowHost> fHost;
    std::unique_ptr<MainWindow> fWindow;
    TConnection* fConnection = nullptr;
};

void TstMainActions::init()
{
    fFixture = std::make_unique<WindowFixture>();
    HostScreenConfig config;
    config.screenWidth = 640;
    config.screenHeight = 480;
    fHost = std::make_unique<WindowHost>(config);
    QVERIFY(fHost->isListening());
    fHost->screen().setLiveDesktop(10, true);
    fConnection = openMainWindowOnHost(fWindow, fHost->port());
    QVERIFY(fConnection);
}

void TstMainActions::cleanup()
{
    TRemoteScreenForm::deleteAll();
    QVERIFY(fFixture->settle());
    fWindow.reset();
    fConnection = nullptr;
    fFixture.reset();
    fHost.reset();
}

void TstMainActions::doubleClick()
{
    auto* tree = fWindow->findChild<QTreeView*>(QStringLiteral("tvConnections"));
    QVERIFY(tree);
    const QModelIndex index =
        TAddressBookUiController::getModelIndexByData(GlobalViewer::AddressBookUiController->itemsProxy(), fConnection);
    QVERIFY(index.isValid());
    const QPoint at = tree->visualRect(index).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void TstMainActions::opensByAction_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("hostVersion");
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<int>("windows"); // session windows: 1 full control, 2 view only, 0 none
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("warned");
    QTest::newRow("full control") << 1 << 70910 << false << 1 << QString() << false;
    QTest::newRow("view only") << 2 << 70910 << false << 2 << QString() << false;
    // Nothing registered for file transfer: nothing opens, and nothing is
    // logged. Power control and text message open windows of their own
    // (tests/admin), no session window.
    QTest::newRow("file transfer") << 3 << 70910 << false << 0 << QString() << false;
    QTest::newRow("power control") << 5 << 70910 << false << 0 << QString() << false;
    QTest::newRow("text message") << 13 << 70910 << false << 0 << QString() << false;
    QTest::newRow("terminal, Host without it")
        << 8 << 70910 << false << 0
        << QStringLiteral("Terminal \"Host 1\": the remote Host does not support the terminal mode") << true;
    QTest::newRow("terminal, Host with it") << 8 << 70910 << true << 0 << QString() << false;
    QTest::newRow("terminal, version never reported") << 8 << 0 << false << 0 << QString() << false;
    QTest::newRow("logon") << 100 << 70910 << false << 0 << QString() << false;
    QTest::newRow("no mode") << 0 << 70910 << false << 0 << QString() << false;
}

void TstMainActions::opensByAction()
{
    QFETCH(int, action);
    QFETCH(int, hostVersion);
    QFETCH(bool, terminal);
    QFETCH(int, windows);
    QFETCH(QString, line);
    QFETCH(bool, warned);
    fFixture->logOnDirectly(*fConnection, fHost->host());
    fConnection->fHostVersion->version = hostVersion;
    fConnection->fHostVersion->con_pty_supported = terminal;
    const int linesBefore = int(fFixture->logLines().size());

    fWindow->mainActions()->startAction(fConnection->fRuntimeId, TMainAction(action));
    if (action == int(TMainAction::FileTransfer)) {
        // The file manager opens; its remote pane is the file-transfer
        // tests' (this Host has no file-transfer side).
        TFtpForm* ftp = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<TFtpForm*>(w))
                ftp = f;
        }
        QVERIFY(ftp);
        QCOMPARE(ftp->windowTitle(), QStringLiteral("Host 1 - File transfer"));
        QVERIFY(ftp->isVisible());
        QVERIFY(TRemoteScreenForm::screenForms().isEmpty());
        delete ftp;
        return;
    }
    const QList<TRemoteScreenForm*> forms = TRemoteScreenForm::screenForms();
    QCOMPARE(forms.size(), windows ? 1 : 0);
    if (windows) {
        QCOMPARE(forms.first()->connectionId(), fConnection->fRuntimeId);
        QCOMPARE(forms.first()->windowTitle(),
                 windows == 1 ? QStringLiteral("Host 1 [Control]") : QStringLiteral("Host 1 [View]"));
        QVERIFY(forms.first()->isWindow() && !forms.first()->parentWidget());
        QVERIFY(forms.first()->isVisible());
    }
    const QStringList added = fFixture->logLines().mid(linesBefore);
    if (!line.isEmpty())
        QVERIFY2(added.contains(line), qPrintable(added.join('\n')));
    QVERIFY2(!added.join('\n').contains(QStringLiteral("not available")), qPrintable(added.join('\n')));
    const QList<SeamFixture::Asked> asked = fFixture->seam().asked();
    QCOMPARE(asked.size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(asked.first().className, QStringLiteral("QMessageBox"));
        QCOMPARE(asked.first().title, QStringLiteral("Terminal"));
        QCOMPARE(asked.first().text, QStringLiteral("The remote Host does not support the terminal mode."));
    }
}

void TstMainActions::everyStartOpensAWindow()
{
    // A logged-on connection: each double click opens a window of its own.
    fFixture->logOnDirectly(*fConnection, fHost->host());
    doubleClick();
    doubleClick();
    QCOMPARE(TRemoteScreenForm::screenForms().size(), 2);
    for (TRemoteScreenForm* form : TRemoteScreenForm::screenForms())
        QTRY_VERIFY_WITH_TIMEOUT(form->renderFrame()->firstFrameShown(), kWaitMs);
    QCOMPARE(fHost->screen().sessionsOpened(), 2);
    // Logon of a logged-on connection: nothing further.
    fWindow->mainActions()->startAction(fConnection->fRuntimeId, TMainAction::Logon);
    QCOMPARE(TRemoteScreenForm::screenForms().size(), 2);
    QCOMPARE(fHost->logon().logonCount(), 0);
}

void TstMainActions::doubleClickLogsOnThenOpens_data()
{
    QTest::addColumn<QString>("mode"); // the main window's mode action
    QTest::addColumn<bool>("fullControl");
    QTest::newRow("full control") << QStringLiteral("actCheckModeFullControl") << true;
    QTest::newRow("view only") << QStringLiteral("actCheckModeViewOnly") << false;
}

void TstMainActions::doubleClickLogsOnThenOpens()
{
    QFETCH(QString, mode);
    QFETCH(bool, fullControl);
    auto* modeAction = fWindow->findChild<QAction*>(mode);
    QVERIFY(modeAction);
    modeAction->trigger();
    QVERIFY(modeAction->isChecked());
    QVERIFY(!fConnection->fLoggedOn);
    doubleClick();
    QVERIFY(TRemoteScreenForm::screenForms().isEmpty());

    // No password saved: the logon window asks for it.
    QPointer<TAuthForm> logon = logonWindow();
    QVERIFY(logon);
    QTRY_VERIFY_WITH_TIMEOUT(logon->isVisible(), kWaitMs);
    auto* ok = logon->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), kWaitMs);
    grabForViewing(*logon, QStringLiteral("double-click-logon"));
    QLineEdit* password = nullptr;
    for (QLineEdit* edit : logon->findChildren<QLineEdit*>("edPassword"))
        if (edit->isVisibleTo(logon))
            password = edit;
    QVERIFY(password);
    password->setText(kPassword);
    QTest::keyClick(password, Qt::Key_Return);

    // The logon succeeds, the manager calls back, the window opens.
    QTRY_COMPARE_WITH_TIMEOUT(TRemoteScreenForm::screenForms().size(), 1, kWaitMs);
    QVERIFY(fConnection->fLoggedOn);
    QVERIFY(fHost->logon().logons().last().credentialsAccepted);
    QCOMPARE(fHost->logon().logonCount(), 1);
    QPointer<TRemoteScreenForm> form = TRemoteScreenForm::screenForms().first();
    QTRY_VERIFY_WITH_TIMEOUT(logon.isNull(), kWaitMs);
    QCOMPARE(form->windowTitle(), fullControl ? QStringLiteral("Host 1 [Control]") : QStringLiteral("Host 1 [View]"));
    TRenderFrame* frame = form->renderFrame();
    QTRY_VERIFY_WITH_TIMEOUT(form && frame->firstFrameShown(), kWaitMs);
    const int framesBefore = fHost->screen().desktopFrames();
    QTRY_VERIFY_WITH_TIMEOUT(fHost->screen().desktopFrames() > framesBefore + 2, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(frame->size(), QSize(640, 480), kWaitMs);
    grabForViewing(*form, QStringLiteral("double-click-session"));
    grabScreenForViewing(fullControl ? QStringLiteral("double-click-screen-control")
                                     : QStringLiteral("double-click-screen-view"));
    QVERIFY(fFixture->logLines().contains(QStringLiteral("Logon \"Host 1\": success")));

    // The user's input reaches the Host in full control only.
    QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::keyClick(frame, Qt::Key_B);
    frame->updateRemoteScreen();
    const auto kinds = [this] {
        QList<qint32> out;
        for (const ViewerInputEvent& e : fHost->screen().events())
            if (e.kind != 15 && !(e.kind == 1 && e.value == 0x8001))
                out.append(e.kind);
        return out;
    };
    QTRY_VERIFY_WITH_TIMEOUT(kinds().contains(4), kWaitMs);
    QCOMPARE(kinds(), fullControl ? QList<qint32>({1, 1, 13, 13, 4}) : QList<qint32>({4}));

    // Closing the window ends its screen thread with its input and output
    // threads, and the Host's screen channel with them.
    QPointer<TRenderThread> thread = form->renderThread();
    QVERIFY(thread && thread->isRunning());
    form->close();
    QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kWaitMs);
    QVERIFY(thread.isNull());
    QVERIFY(fFixture->logLines().contains(QStringLiteral("Session \"Host 1\": closed")));
    QTRY_VERIFY_WITH_TIMEOUT(!fHost->screen().channelOpen(), kWaitMs);
}

QTEST_MAIN(TstMainActions)
#include "tst_mainactions.moc"
