// What the main actions open for a logged-on connection (a session window
// per start, the terminal refused on a Host without it, the actions of later
// parts only logged), and the road of a double click on a connection that
// is not logged on: the logon first, with the password typed into the logon
// window, then the session window showing the Host's desktop live and
// passing the user's input to it.

#include "logonfixture.h"
#include "seamfixture.h"
#include "widgetgrab.h"
#include "windowfixture.h"

#include "addressbook/connection.h"
#include "app/mainactionopener.h"
#include "core/version.h"
#include "screen/ui/remotescreenform.h"
#include "screen/ui/renderframe.h"
#include "session/connectionmanager.h"
#include "session/ui/tauthform.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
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
    void logonFirstThenTheWindow_data();
    void logonFirstThenTheWindow();

private:
    // What the address-book controller does for one connection.
    void startAction(TConnection& connection, int action);

    std::unique_ptr<WindowFixture> fFixture;
    std::unique_ptr<WindowHost> fHost;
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
    fConnection = fFixture->addConnection(fHost->port());
    QVERIFY(fConnection);
    // As the controller connects it: the manager's call after a logon.
    connect(&fFixture->manager(), &TConnectionManager::startActionRequired, this,
            [this](const QString& id, int action) {
                if (TConnection* connection = fFixture->manager().getConnectionById(id))
                    startAction(*connection, action);
            },
            Qt::DirectConnection);
}

void TstMainActions::cleanup()
{
    TRemoteScreenForm::deleteAll();
    QVERIFY(fFixture->settle());
    fFixture.reset();
    fHost.reset();
}

void TstMainActions::startAction(TConnection& connection, int action)
{
    if (action == 110) {
        fFixture->manager().logoffConnection(connection);
        return;
    }
    if (connection.fLoggedOn) {
        TMainActionOpener::open(connection, action);
        return;
    }
    fFixture->manager().logoffConnection(connection);
    fFixture->manager().tryLogin(connection, action, true, true, nullptr);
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
    QTest::newRow("file transfer") << 3 << 70910 << false << 0
                                   << QStringLiteral("File transfer \"Office\": not available in this version") << false;
    QTest::newRow("power control") << 5 << 70910 << false << 0
                                   << QStringLiteral("Power control \"Office\": not available in this version") << false;
    QTest::newRow("text message") << 13 << 70910 << false << 0
                                  << QStringLiteral("Text message \"Office\": not available in this version") << false;
    QTest::newRow("terminal, Host without it")
        << 8 << 70910 << false << 0
        << QStringLiteral("Terminal \"Office\": the remote Host does not support the terminal mode") << true;
    QTest::newRow("terminal, Host with it") << 8 << 70910 << true << 0
                                            << QStringLiteral("Terminal \"Office\": not available in this version")
                                            << false;
    QTest::newRow("terminal, version never reported")
        << 8 << 0 << false << 0 << QStringLiteral("Terminal \"Office\": not available in this version") << false;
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

    TMainActionOpener::open(*fConnection, action);
    const QList<TRemoteScreenForm*> forms = TRemoteScreenForm::screenForms();
    QCOMPARE(forms.size(), windows ? 1 : 0);
    if (windows) {
        QCOMPARE(forms.first()->connectionId(), fConnection->fRuntimeId);
        QCOMPARE(forms.first()->windowTitle(),
                 windows == 1 ? QStringLiteral("Office [Control]") : QStringLiteral("Office [View]"));
        QVERIFY(forms.first()->isWindow() && !forms.first()->parentWidget());
        QVERIFY(forms.first()->isVisible());
    }
    const QStringList added = fFixture->logLines().mid(linesBefore);
    if (!line.isEmpty())
        QVERIFY2(added.contains(line), qPrintable(added.join('\n')));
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
    fFixture->logOnDirectly(*fConnection, fHost->host());
    startAction(*fConnection, 1);
    startAction(*fConnection, 1);
    QCOMPARE(TRemoteScreenForm::screenForms().size(), 2);
    for (TRemoteScreenForm* form : TRemoteScreenForm::screenForms())
        QTRY_VERIFY_WITH_TIMEOUT(form->renderFrame()->firstFrameShown(), kWaitMs);
    QCOMPARE(fHost->screen().sessionsOpened(), 2);
    // Logon of a logged-on connection: nothing further.
    startAction(*fConnection, 100);
    QCOMPARE(TRemoteScreenForm::screenForms().size(), 2);
    QCOMPARE(fHost->logon().logonCount(), 0);
}

void TstMainActions::logonFirstThenTheWindow_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("full control") << 1;
    QTest::newRow("view only") << 2;
}

void TstMainActions::logonFirstThenTheWindow()
{
    QFETCH(int, action);
    // No password saved: the logon window asks for it.
    fConnection->SavePass = false;
    fConnection->setPassword(QString());
    QVERIFY(!fConnection->fLoggedOn);
    startAction(*fConnection, action);
    QVERIFY(TRemoteScreenForm::screenForms().isEmpty());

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
    QPointer<TRemoteScreenForm> form = TRemoteScreenForm::screenForms().first();
    QTRY_VERIFY_WITH_TIMEOUT(logon.isNull(), kWaitMs);
    TRenderFrame* frame = form->renderFrame();
    QTRY_VERIFY_WITH_TIMEOUT(form && frame->firstFrameShown(), kWaitMs);
    const int framesBefore = fHost->screen().desktopFrames();
    QTRY_VERIFY_WITH_TIMEOUT(fHost->screen().desktopFrames() > framesBefore + 2, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(frame->size(), QSize(640, 480), kWaitMs);
    grabForViewing(*form, QStringLiteral("double-click-session"));
    QVERIFY(fFixture->logLines().contains(QStringLiteral("Logon \"Office\": success")));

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
    QCOMPARE(kinds(), action == 1 ? QList<qint32>({1, 1, 13, 13, 4}) : QList<qint32>({4}));
}

QTEST_MAIN(TstMainActions)
#include "tst_mainactions.moc"
