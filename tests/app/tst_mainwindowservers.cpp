// The main window's address-book server entries against the test
// address-book server: the server manager cancelled and accepted, signing in
// with and without a saved password (the sign-in widget following), and
// signing out.

#include "app/mainwindow.h"

#include "core/encryption.h"
#include "core/globalconst.h"
#include "options/opts.h"
#include "syncserver/syncserverconnect.h"
#include "syncserver/syncserverviewercontext.h"
#include "syncserver/ui/syncserverlistform.h"
#include "syncserver/ui/syncserveraddedit.h"
#include "widgets/appglobals.h"

#include "seamfixture.h"
#include "tempconfigdir.h"
#include "testabserver.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using xvmpeer::TestAbServer;

namespace {

// The same user and password go into the test server's account and into the sign-in dialog, so the
// two must stay equal for the sign-in to be accepted.
const QString kUser = QStringLiteral("admin@office");
const QString kPassword = QStringLiteral("Sync-pass-1");
// An upper bound only: the QTRY checks that use it go on as soon as their condition holds.
constexpr int kWaitMs = 30000;

QAction* action(QObject& window, const char* name)
{
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

// Replaces the text as a person would, with key events, so the widget's own key handling runs.
// Selecting all and pressing Delete first clears a prefilled value; without it the new text would
// be added to the old.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Fills the sign-in dialog and presses OK.
xvmtest::SeamFixture::Answerer signInAnswer(bool savePassword)
{
    // This runs only when the dialog comes up, after signInAnswer has returned, so the flag is
    // captured by value.
    return [savePassword](const UiSeam::TQuestion& q) {
        auto* dialog = qobject_cast<QDialog*>(q.dialog);
        if (!dialog)
            return UiSeam::TAnswer{0, {}};
        typeInto(dialog->findChild<QLineEdit*>(QStringLiteral("leUsername")), kUser);
        typeInto(dialog->findChild<QLineEdit*>(QStringLiteral("lePassword")), kPassword);
        dialog->findChild<QCheckBox*>(QStringLiteral("cbSavePassword"))->setChecked(savePassword);
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        // Read after the click, so the answer carries the result that the dialog's own OK handling
        // left.
        return UiSeam::TAnswer{dialog->result(), {}};
    };
}

} // namespace

class TstMainWindowServers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void serverManager();
    void signInAndOut_data();
    void signInAndOut();
};

void TstMainWindowServers::initTestCase()
{
    if (TMyEncryption::simpleEncKeyHandle() == 0)
        TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
}

void TstMainWindowServers::serverManager()
{
    // Locals go in reverse order: the guard clears AppMainForm while the window still exists, then
    // the window goes, and the seam and the folder outlive it.
    xvmtest::TempConfigDir dir;
    xvmtest::SeamFixture seam;
    MainWindow window;
    GlobalViewer::AppMainForm = &window;
    const auto restore = qScopeGuard([] { GlobalViewer::AppMainForm = nullptr; });
    TSyncServerConnectContextOfViewer* context = GlobalViewer::ServerConnectContext;
    QCOMPARE(context->serverCount(), 0);

    // An account added, then Cancel: nothing changes.
    const auto addAccount = [&seam](bool ok) {
        // Answers two nested dialogs. Triggering actAddServer inside the manager asks for the
        // account dialog, so the inner answer is queued before that trigger.
        return [&seam, ok](const UiSeam::TQuestion& q) {
            auto* form = q.dialog->findChild<TSyncServerListForm*>();
            seam.answerNext([](const UiSeam::TQuestion& q) {
                auto* account = qobject_cast<TSyncServerAddEdit*>(q.dialog);
                typeInto(account->findChild<QLineEdit*>(QStringLiteral("leAddress")), QStringLiteral("192.0.2.10"));
                account->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                    ->button(QDialogButtonBox::Ok)
                    ->click();
                return UiSeam::TAnswer{account->result(), {}};
            });
            form->findChild<QAction*>(QStringLiteral("actAddServer"))->trigger();
            // The account is already in the form at this point. With ok false, Cancel has to drop
            // it, which the unchanged serverCount() then shows.
            form->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                ->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
                ->click();
            // The answer is 0 for both buttons, so the manager's outcome comes from the button
            // clicked and not from this value.
            return UiSeam::TAnswer{0, {}};
        };
    };
    // Cleared so that a true value after the cancelled manager could only come from that run.
    GlobalViewer::Opt->fSavePending = false;
    seam.answerNext(addAccount(false));
    action(window, "actAbServerManager")->trigger();
    QCOMPARE(context->serverCount(), 0);
    QVERIFY(!GlobalViewer::Opt->fSavePending);

    // OK: the list takes the account, and the options have it for their
    // next write.
    seam.answerNext(addAccount(true));
    action(window, "actAbServerManager")->trigger();
    QCOMPARE(context->serverCount(), 1);
    QVERIFY(GlobalViewer::Opt->fSavePending);
    // A separate context filled from the options' kept record: it shows that the record itself
    // holds the account, not just the live context.
    TSyncServerConnectContextOfViewer stored(nullptr);
    QVERIFY(GlobalViewer::Opt->readKeptRecord(stored));
    QCOMPARE(stored.serverCount(), 1);
}

void TstMainWindowServers::signInAndOut_data()
{
    QTest::addColumn<bool>("savePassword");
    QTest::newRow("password not saved") << false;
    QTest::newRow("password saved") << true;
}

void TstMainWindowServers::signInAndOut()
{
    QFETCH(bool, savePassword);
    xvmtest::TempConfigDir dir;
    xvmtest::SeamFixture seam;
    TestAbServer server;
    server.setAccount(kUser, kPassword);
    QVERIFY(server.listen());
    server.start();
    // Runs on an early return from a failed check too. The window is declared later, so it is
    // destroyed before the server stops.
    const auto stop = qScopeGuard([&server] { server.stop(); });

    MainWindow window;
    GlobalViewer::AppMainForm = &window;
    const auto restore = qScopeGuard([] { GlobalViewer::AppMainForm = nullptr; });
    TSyncServerConnectContextOfViewer* context = GlobalViewer::ServerConnectContext;
    auto* account = new TSyncServerConnect();
    account->caption = QStringLiteral("Head office");
    account->host = QStringLiteral("127.0.0.1");
    account->port = server.port();
    // The test goes on reading this pointer, so the context has to work on this same object and
    // not on a copy.
    context->addServer(account);
    // The account was added without the manager, so the window is told by hand to refresh its
    // sign-in state.
    window.updateSignInInfo();
    QVERIFY(action(window, "actSrvSignIn")->isVisible());

    // Cancelled: no sign-in, but a pending reconnect is stopped first.
    context->clearReconnectStop();
    seam.answerNext(0);
    action(window, "actSrvSignIn")->trigger();
    QVERIFY(context->reconnectStopped());
    QVERIFY(!account->getConnected());

    seam.answerNext(signInAnswer(savePassword));
    action(window, "actSrvSignIn")->trigger();
    // The sign-in completes in the background. The checks below do not wait, so the context's
    // fields must be filled by the time authorized turns true.
    QTRY_VERIFY_WITH_TIMEOUT(account->authorized, kWaitMs);
    QCOMPARE(context->selected_connect_id, account->fId);
    QCOMPARE(context->logon_user_name, kUser);
    // The sign-in's own password stays for its reconnects either way; the
    // remembered one only when saving was chosen.
    QCOMPARE(context->signInPassword, kPassword);
    // In the "password not saved" row this expects an empty string, while signInPassword above
    // still holds the password.
    QCOMPARE(context->logon_password, savePassword ? kPassword : QString());
    QTRY_VERIFY(window.findChild<QAction*>(QStringLiteral("signInUserAction"))->isVisible());
    QVERIFY(!action(window, "actSrvSignIn")->isVisible());

    // "Signing in..." stops pending reconnects and leaves the connection.
    context->clearReconnectStop();
    action(window, "actSrvSignInProcess")->trigger();
    QVERIFY(context->reconnectStopped());
    QVERIFY(account->authorized);

    // Sign out: the connection ends and no reconnect follows.
    context->clearReconnectStop();
    action(window, "actSrvSignOut")->trigger();
    QVERIFY(context->reconnectStopped());
    QTRY_VERIFY_WITH_TIMEOUT(!account->getConnected(), kWaitMs);
    QTRY_VERIFY(action(window, "actSrvSignIn")->isVisible());

    // Signed out already: nothing to end, the widget is refreshed, pending
    // reconnects stay as they were.
    context->clearReconnectStop();
    action(window, "actSrvSignOut")->trigger();
    // The flag was cleared just before, so false here shows that this second sign-out did not take
    // the path of the first, which set it.
    QVERIFY(!context->reconnectStopped());
    QVERIFY(action(window, "actSrvSignIn")->isVisible());
}

QTEST_MAIN(TstMainWindowServers)
#include "tst_mainwindowservers.moc"
