// The logon window with a person taking part, against the test Host: saved
// credentials submitted on their own, typed credentials, wrong passwords and
// new attempts, a changed certificate, one-time passwords, and closing the
// window in the middle of a logon, wherever the Host stalls. The window's
// boxes are answered through the seam fixture, never shown. With
// XVM_TEST_GRAB_DIR set, every window state is saved there as a picture.

#include "eventcounter.h"
#include "logonfixture.h"
#include "seamfixture.h"

#include "host_commands.h"
#include "host_logon.h"
#include "peerio.h"
#include "testhost.h"
#include "widgetgrab.h"

#include "addressbook/connection.h"
#include "core/encryption.h"
#include "core/globalviewer.h"
#include "network/tcpsocket.h"
#include "network/transportcontext.h"
#include "session/channelopener.h"
#include "session/commandprocessor.h"
#include "session/connectionmanager.h"
#include "session/logoffthread.h"
#include "session/ui/tauthform.h"
#include "session/ui/tlogonsimplepwdframe.h"
#include "session/ui/tlogonuserpwdframe.h"
#include "session/ui/totprequestform.h"
#include "session/viewerauththread.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QDebug>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace xvmpeer;
using namespace xvmtest;

namespace {

constexpr int kWaitMs = 30000;
// The logoff channel's read time-out where a test waits for the logoff to
// give up (the socket's own is 15 s).
constexpr int kLogoffReadTimeoutMs = 1500;
// A Host that never answers: far longer than any test.
constexpr int kNeverMs = 600000;

void saveShot(QWidget* widget, const QString& name)
{
    if (!widget || !xvmtest::grabsWanted())
        return;
    QCoreApplication::processEvents();
    xvmtest::grabForViewing(*widget, name);
}

} // namespace

class TstAuthForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<TViewerAuthThread*>(); }
    void init();
    void cleanup();
    void savedPasswordSubmittedUnseen();
    void mirroredRightToLeft_data();
    void mirroredRightToLeft();
    void typedCredentials_data();
    void typedCredentials();
    void refusalShownWithTheNewPrompt_data();
    void refusalShownWithTheNewPrompt();
    void wrongPasswordNewAttempts();
    void cancelWhileAttemptPending();
    void changedCertificate_data();
    void changedCertificate();
    void oneTimePassword_data();
    void oneTimePassword();
    void closedInTheMiddle();
    void stoppedWhereTheHostStalls_data();
    void stoppedWhereTheHostStalls();
    void inputLockedUntilTheHostAsks();
    void noUsableKind_data();
    void noUsableKind();
    void logonBehindASilentLogoff_data();
    void logonBehindASilentLogoff();

private:
    // Starts a logon with the window; the window as created.
    TAuthForm* startLogon();
    // A logon with a wrong saved password that the Host refuses, then ends.
    TAuthForm* startRefusedLogon();
    QString stateText() const;
    bool errorShown() const;
    bool finishedLoggedOn() const;
    // Credentials messages the Host received, over all logons.
    int credentialMessages() const;

    std::unique_ptr<LogonFixture> fFixture;
    std::unique_ptr<SeamFixture> fSeam;
    std::unique_ptr<TestHost> fHost;
    std::unique_ptr<HostLogon> fLogon;
    std::unique_ptr<TConnectionManager> fManager;
    std::unique_ptr<QSignalSpy> fFinished;
    TConnection* fConnection = nullptr;
    QPointer<TAuthForm> fForm;
    QList<bool> fResults; // fResultLoggedOn of every finished logon thread
    std::atomic<int> fCommands{0};
    std::atomic<int> fLogoffReadTimeoutMs{kLogoffReadTimeoutMs};
    std::unique_ptr<HostCommandChannel> fHostCommands;
};

void TstAuthForm::init()
{
    fFixture = std::make_unique<LogonFixture>();
    fHost = std::make_unique<TestHost>();
    QVERIFY(fHost->listen());
    fLogon = std::make_unique<HostLogon>(*fHost);
    fLogon->setPassword(kPassword);
    fLogon->setAccount(kAccount, kAccountPassword);
    fHost->start();

    fManager = std::make_unique<TConnectionManager>();
    fConnection = new TConnection();
    fConnection->Caption = QStringLiteral("Office");
    fConnection->PeerHost = QStringLiteral("127.0.0.1");
    fConnection->Port = fHost->port();
    QVERIFY(fManager->addConnection(*fConnection));
    GlobalViewer::FindConnectionById = [this](const QString& id) { return fManager->holdConnectionById(id); };
    // Command 26 after a logon is not part of these tests.
    fCommands = 0;
    fLogoffReadTimeoutMs = kLogoffReadTimeoutMs;
    fSeam = std::make_unique<SeamFixture>();
    fSeam->setChannelOpener([this](const TConnectionHold& c, int mode) -> std::optional<TOpenChannel> {
        if (mode == TCommandProcessorThread::ChannelMode) {
            ++fCommands;
            return std::nullopt;
        }
        return SessionChannels::openTransportChannel(
            c, mode, mode == TLogoffThread::ChannelMode ? fLogoffReadTimeoutMs.load() : 0);
    });
    fSeam->setPause(UiSeam::TPause::LogonWindowReconnect, 100);

    TAuthForm::install(*fManager);
    fResults.clear();
    fFinished = std::make_unique<QSignalSpy>(fManager.get(), &TConnectionManager::authThreadFinished);
    connect(fManager.get(), &TConnectionManager::authThreadFinished, this,
            [this](TViewerAuthThread* thread) { fResults.append(thread->fResultLoggedOn); });
}

void TstAuthForm::cleanup()
{
    if (fForm)
        fForm->close();
    // Let deleteLater and the last thread hand-backs run.
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!fConnection->fLogonRunning, kWaitMs);
    // Every successful logon sends command 26; its thread is done with the
    // manager once it asked for its channel.
    QTRY_COMPARE_WITH_TIMEOUT(fCommands.load(), int(fResults.count(true)), kWaitMs);
    // The command threads let go of the connection as they end.
    QTRY_COMPARE_WITH_TIMEOUT(fManager->holdCount(), 0, kWaitMs);
    if (fConnection->fSessionKeyHandle)
        TMyEncryption::removeOpenSSLKey(fConnection->fSessionKeyHandle);
    fFinished.reset();
    fManager.reset();
    // The Host's threads use its logon and command parts until they have
    // stopped.
    fHost->stop();
    fHostCommands.reset();
    fLogon.reset();
    fHost.reset();
    fFixture.reset();
    fSeam.reset();
}

TAuthForm* TstAuthForm::startRefusedLogon()
{
    fLogon->setRefusalsPerLogon(1);
    fConnection->SavePass = true;
    fConnection->setPassword(QStringLiteral("wrong"));
    return startLogon();
}

TAuthForm* TstAuthForm::startLogon()
{
    QSet<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets())
        before.insert(w);
    fManager->tryLogin(*fConnection, TMainAction::FullControl, true, true, nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TAuthForm*>(w); form && !before.contains(w))
            fForm = form;
    return fForm;
}

QString TstAuthForm::stateText() const
{
    return fForm ? fForm->findChild<QLabel*>("lbState")->text() : QString();
}

bool TstAuthForm::errorShown() const
{
    return fForm && fForm->findChild<QLabel*>("lbErrorIcon")->isVisibleTo(fForm);
}

int TstAuthForm::credentialMessages() const
{
    int count = 0;
    for (const HostLogonRecord& record : fLogon->logons())
        for (const WireMessage& m : record.received)
            count += m.code == 3 ? 1 : 0;
    return count;
}

bool TstAuthForm::finishedLoggedOn() const
{
    return !fResults.isEmpty() && fResults.last();
}

void TstAuthForm::savedPasswordSubmittedUnseen()
{
    fConnection->SavePass = true;
    fConnection->setPassword(kPassword);
    TAuthForm* form = startLogon();
    QVERIFY(form);
    QVERIFY(!form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("Authentication Office"));
    {
        TMyViewerAuthCredentials* given = form->thread()->fAuth->fCredentials.get();
        TMyXmlLocker lock(given);
        QCOMPARE(given->uid, form->uid());
        QVERIFY(given->allow_interact);
    }
    QVERIFY(QUuid::fromString(form->uid()).toString(QUuid::WithBraces) == form->uid());
    EventCounter shows(QEvent::Show);
    form->installEventFilter(&shows);

    QVERIFY(fFinished->wait(kWaitMs));
    QVERIFY(finishedLoggedOn());
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    QCOMPARE(shows.count, 0);
    QVERIFY(fConnection->fLoggedOn);
    QCOMPARE(fConnection->certificate, fLogon->certificate().certPem);
    QCOMPARE(fLogon->logons().size(), 1);
    QCOMPARE(fLogon->logons().first().credentialKind, 1);
}

void TstAuthForm::mirroredRightToLeft_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TstAuthForm::mirroredRightToLeft()
{
    // The key beside the credentials, the window's outer margin on the far
    // side of the field and the buttons, in both directions.
    QFETCH(bool, rightToLeft);
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    TAuthForm* form = startLogon();
    QVERIFY(form);
    QTRY_VERIFY_WITH_TIMEOUT(form->isVisible(), kWaitMs);
    auto* buttons = form->findChild<QDialogButtonBox*>("buttonBox");
    QTRY_VERIFY_WITH_TIMEOUT(buttons->button(QDialogButtonBox::Ok)->isEnabled(), kWaitMs);
    auto* frame = form->findChild<TLogonSimplePwdFrame*>();
    QVERIFY(frame && frame->isVisibleTo(form));
    const auto inWindow = [form](QWidget* w) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); };
    const QRect key = inWindow(form->findChild<QWidget*>("pnLeft"));
    const QRect field = inWindow(frame->findChild<QLineEdit*>("edPassword"));
    const QRect row = inWindow(buttons);
    QCOMPARE(key.center().x() > form->width() / 2, rightToLeft);
    const QRect inner = form->rect().adjusted(9, 0, -9, 0);
    QVERIFY2(inner.contains(field) && inner.contains(row), qPrintable(QStringLiteral("%1 %2 in %3").arg(
        QDebug::toString(field), QDebug::toString(row), QString::number(form->width()))));
    QVERIFY(!key.intersects(field) && !key.intersects(row));
    // The whole frame is shown, its label too.
    QVERIFY(frame->parentWidget()->rect().contains(frame->geometry()));
}

void TstAuthForm::typedCredentials_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("save");
    QTest::newRow("password, saved") << 1 << true;
    QTest::newRow("password, not saved") << 1 << false;
    QTest::newRow("account, saved") << 2 << true;
    QTest::newRow("account, not saved") << 2 << false;
}

void TstAuthForm::typedCredentials()
{
    QFETCH(int, kind);
    QFETCH(bool, save);
    fLogon->setOfferedKinds(kind);
    const QString storedAccountPassword = QStringLiteral("stored-before");
    fConnection->setMyUserPassword(storedAccountPassword);
    fConnection->my_user_save_password = !save;
    fConnection->SavePass = !save;
    fConnection->AutoLogin = true;

    TAuthForm* form = startLogon();
    QVERIFY(form);
    QTRY_VERIFY_WITH_TIMEOUT(form->isVisible(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(stateText(), QStringLiteral("Please, enter your access credentials"), kWaitMs);
    QVERIFY(!errorShown());
    auto* ok = form->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), kWaitMs);
    saveShot(form, kind == 1 ? "typed-password" : "typed-account");

    QWidget* frame = kind == 1 ? static_cast<QWidget*>(form->findChild<TLogonSimplePwdFrame*>())
                               : static_cast<QWidget*>(form->findChild<TLogonUserPwdFrame*>());
    QVERIFY(frame && frame->isVisibleTo(form));
    auto* password = frame->findChild<QLineEdit*>("edPassword");
    QVERIFY(password->isEnabled());
    if (kind == 2) {
        auto* user = frame->findChild<QLineEdit*>("edUserName");
        user->setText(kAccount);
    }
    password->setText(kind == 1 ? kPassword : kAccountPassword);
    frame->findChild<QCheckBox*>("cbSavePassword")->setChecked(save);
    // Return in the password field submits.
    QTest::keyClick(password, Qt::Key_Return);

    QVERIFY(fFinished->wait(kWaitMs));
    QVERIFY(finishedLoggedOn());
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    QCOMPARE(fLogon->logons().first().credentialKind, kind);
    if (kind == 1) {
        QCOMPARE(fConnection->SavePass, save);
        QCOMPARE(fConnection->AutoLogin, save);
    } else {
        QCOMPARE(fConnection->my_user_save_password, save);
        QCOMPARE(fConnection->my_user_name, kAccount);
        QCOMPARE(fConnection->myUserPassword(), save ? kAccountPassword : storedAccountPassword);
    }
}

void TstAuthForm::refusalShownWithTheNewPrompt_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("saved");     // the refused password was saved (sent on its own) or typed
    QTest::addColumn<int>("hostError");  // 0: the Host checks the credentials
    QTest::addColumn<QString>("shown");
    QTest::newRow("saved password refused") << 1 << true << 0 << "Wrong password";
    QTest::newRow("typed password refused") << 1 << false << 0 << "Wrong password";
    QTest::newRow("typed account refused") << 2 << false << 0 << "Invalid user credentials";
    QTest::newRow("rejected by the remote user") << 1 << false << 1003 << "Connection rejected by remote user";
}

// A Host that refuses and offers again: the prompt comes back with the
// refusal still shown beside it, the refused password selected so that
// typing replaces it. A saved password that was refused goes out once; then
// the person decides.
void TstAuthForm::refusalShownWithTheNewPrompt()
{
    QFETCH(int, kind);
    QFETCH(bool, saved);
    QFETCH(int, hostError);
    QFETCH(QString, shown);
    fLogon->setOfferedKinds(kind);
    if (hostError != 0)
        fLogon->setRefusal(hostError);
    fConnection->SavePass = saved;
    fConnection->setPassword(saved ? QStringLiteral("wrong") : QString());
    TAuthForm* form = startLogon();
    QVERIFY(form);
    QWidget* frame = kind == 1 ? static_cast<QWidget*>(form->findChild<TLogonSimplePwdFrame*>())
                               : static_cast<QWidget*>(form->findChild<TLogonUserPwdFrame*>());
    auto* password = frame->findChild<QLineEdit*>("edPassword");
    auto* ok = form->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
    if (!saved) {
        QTRY_COMPARE_WITH_TIMEOUT(stateText(), QStringLiteral("Please, enter your access credentials"), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), kWaitMs);
        if (kind == 2) {
            frame->findChild<QLineEdit*>("edUserName")->setText(kAccount);
            // Kept, so that the prompt after the refusal shows it again.
            frame->findChild<QCheckBox*>("cbSavePassword")->setChecked(true);
        }
        password->setText(QStringLiteral("wrong"));
        QTest::keyClick(password, Qt::Key_Return);
    }
    QTRY_COMPARE_WITH_TIMEOUT(credentialMessages(), 1, kWaitMs);

    // Once the new offer is handled the refusal is still on show, with the
    // prompt, and stays so.
    QTRY_VERIFY_WITH_TIMEOUT(stateText() == shown && ok->isEnabled() && password->selectedText() == QLatin1String("wrong"),
                             kWaitMs);
    form->processorTimeoutHandler();
    QCOMPARE(stateText(), shown);
    QVERIFY(errorShown());
    QVERIFY(form->isVisible());
    QVERIFY(password->isEnabled());
    QCOMPARE(form->focusWidget(), password);
    QCOMPARE(password->selectedText(), QStringLiteral("wrong"));
    saveShot(form, QStringLiteral("refused-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    QCOMPARE(credentialMessages(), 1);
    if (hostError != 0)
        return;

    QTest::keyClicks(password, kind == 1 ? kPassword : kAccountPassword);
    QCOMPARE(password->text(), kind == 1 ? kPassword : kAccountPassword);
    QTest::keyClick(password, Qt::Key_Return);
    QVERIFY(fFinished->wait(kWaitMs));
    QVERIFY(finishedLoggedOn());
    QCOMPARE(fLogon->logonCount(), 1);
    QCOMPARE(credentialMessages(), 2);
}

void TstAuthForm::wrongPasswordNewAttempts()
{
    TAuthForm* form = startRefusedLogon();
    QVERIFY(form);

    // The first attempt ends: the attempts left, error icon and busy
    // indicator, then a new logon thread.
    QVERIFY(fFinished->wait(kWaitMs));
    QVERIFY(form->isVisible());
    QCOMPARE(stateText(), QStringLiteral(" Attempts left: 5"));
    QVERIFY(errorShown());
    QVERIFY(form->findChild<QWidget*>("pnIndicator")->isVisibleTo(form));
    QVERIFY(fConnection->fLogonRunning);
    saveShot(form, "attempts-left");
    QTRY_COMPARE_WITH_TIMEOUT(form->attempts(), 1, kWaitMs);

    // Five new attempts in all; the sixth failure closes the window.
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), 6 * kWaitMs);
    QCOMPARE(fFinished->count(), 6);
    QCOMPARE(fLogon->logonCount(), 6);
    QVERIFY(!fConnection->fLogonRunning);
    QVERIFY(!fConnection->fLoggedOn);
    QCOMPARE(fFixture->logLines().filter(QStringLiteral("Logon \"Office\": failed (invalid password)")).size(), 6);
}

void TstAuthForm::cancelWhileAttemptPending()
{
    fSeam->setPause(UiSeam::TPause::LogonWindowReconnect, 60000);
    TAuthForm* form = startRefusedLogon();
    QVERIFY(form);
    QVERIFY(fFinished->wait(kWaitMs));
    QVERIFY(fConnection->fLogonRunning);
    QSignalSpy views(fManager.get(), &TConnectionManager::connectionViewUpdated);

    auto* cancel = form->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel);
    cancel->click();
    QVERIFY(!fConnection->fLogonRunning);
    QCOMPARE(views.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    QCOMPARE(fLogon->logonCount(), 1);
}

void TstAuthForm::changedCertificate_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(QMessageBox::Yes);
    QTest::newRow("no") << int(QMessageBox::No);
    QTest::newRow("cancel") << int(QMessageBox::Cancel);
}

void TstAuthForm::changedCertificate()
{
    QFETCH(int, answer);
    const QByteArray pinned = PeerCertificate::generate("another host").certPem;
    fConnection->certificate = pinned;
    fConnection->SavePass = true;
    fConnection->setPassword(kPassword);

    QString title;
    QString text;
    QString info;
    int defaultButton = 0;
    fSeam->answerNext([&](const UiSeam::TQuestion& question) {
        auto* box = qobject_cast<QMessageBox*>(question.dialog);
        if (!box)
            return UiSeam::TAnswer{};
        title = box->windowTitle();
        text = box->text();
        info = box->informativeText();
        defaultButton = box->standardButton(box->defaultButton());
        saveShot(box, "certificate-question");
        return UiSeam::TAnswer{answer, {}};
    });

    TAuthForm* form = startLogon();
    QVERIFY(form);
    QVERIFY(fFinished->wait(kWaitMs));
    QCOMPARE(fSeam->asked().size(), 1);
    QCOMPARE(title, QStringLiteral("Security alert"));
    QCOMPARE(text, QStringLiteral("Certificate warning. Potential security breach."));
    QVERIFY(info.startsWith(QStringLiteral("The host's key does not match the one Viewer has cached")));
    QVERIFY(info.contains(QStringLiteral("\n\nIf you want to carry on connecting but without updating the cache, "
                                         "hit \"No\".\n\n")));
    QVERIFY(info.endsWith(QStringLiteral("\n\nSave the new key?")));
    QCOMPARE(defaultButton, int(QMessageBox::Cancel));

    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    const HostLogonRecord record = fLogon->logons().first();
    if (answer == QMessageBox::Cancel) {
        QVERIFY(!finishedLoggedOn());
        QVERIFY(!record.credentialsAccepted);
        QCOMPARE(fConnection->certificate, pinned);
    } else {
        QVERIFY(finishedLoggedOn());
        QCOMPARE(fConnection->certificate, answer == QMessageBox::Yes ? fLogon->certificate().certPem : pinned);
    }
    QVERIFY(!fConnection->fLogonRunning);
}

void TstAuthForm::oneTimePassword_data()
{
    QTest::addColumn<bool>("typed");
    QTest::newRow("typed") << true;
    QTest::newRow("cancelled") << false;
}

void TstAuthForm::oneTimePassword()
{
    QFETCH(bool, typed);
    fLogon->setOneTimePassword(kOtp);
    fConnection->SavePass = true;
    fConnection->setPassword(kPassword);
    fSeam->answerNext([typed](const UiSeam::TQuestion& question) {
        auto* prompt = qobject_cast<TOTPRequestForm*>(question.dialog);
        if (!prompt || !typed)
            return UiSeam::TAnswer{QDialog::Rejected, {}};
        prompt->findChild<QLineEdit*>("edOtpText")->setText(kOtp);
        saveShot(prompt, "one-time-password");
        prompt->findChild<QPushButton*>("btnOk")->click();
        return UiSeam::TAnswer{prompt->result(), {}};
    });

    TAuthForm* form = startLogon();
    QVERIFY(form);
    if (typed) {
        QVERIFY(fFinished->wait(kWaitMs));
        QVERIFY(finishedLoggedOn());
        QVERIFY(fLogon->logons().first().otpAccepted);
        QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(stateText(), QStringLiteral("Authentication interrupted by user"), kWaitMs);
        QVERIFY(errorShown());
        QVERIFY(form->isVisible());
        saveShot(form, "interrupted");
        form->close();
        QVERIFY(fFinished->wait(kWaitMs));
        QVERIFY(!finishedLoggedOn());
        QVERIFY(fFixture->logLines().contains(QStringLiteral("Logon \"Office\": canceled")));
    }
    QCOMPARE(fSeam->asked().size(), 1);
    QCOMPARE(fSeam->asked().first().className, QStringLiteral("TOTPRequestForm"));
}

void TstAuthForm::closedInTheMiddle()
{
    // The Host never offers: the window stays hidden and locked.
    fLogon->setStall(HostLogon::Stall::Offer);
    TAuthForm* form = startLogon();
    QVERIFY(form);
    QTRY_COMPARE_WITH_TIMEOUT(stateText(), QStringLiteral("Initializing connection..."), kWaitMs);
    saveShot(form, "initializing");
    TViewerAuthThread* thread = form->thread();
    QVERIFY(thread && thread->isRunning());
    QTest::keyClick(form, Qt::Key_Escape);
    QVERIFY(fForm);
    QVERIFY(fForm->uid().isEmpty());
    QVERIFY(fForm->thread() == nullptr);
    QVERIFY(thread->isFinished());

    QVERIFY(fFinished->wait(kWaitMs));
    QVERIFY(!finishedLoggedOn());
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    QVERIFY(!fConnection->fLogonRunning);
    QVERIFY(!fConnection->fLoggedOn);
}

void TstAuthForm::stoppedWhereTheHostStalls_data()
{
    QTest::addColumn<int>("stall"); // a HostLogon::Stall, or -1: the connect is never answered
    QTest::addColumn<bool>("cancel"); // the Cancel button, or the window closed
    const struct
    {
        const char* name;
        int stall;
    } stages[] = {
        {"connect", -1},
        {"opening, before the request word", int(HostLogon::Stall::BeforeRequest)},
        {"opening, before the Host's facts", int(HostLogon::Stall::BeforeFacts)},
        {"TLS handshake", int(HostLogon::Stall::Handshake)},
        {"TLS protocol number", int(HostLogon::Stall::ProtocolNumber)},
        {"offer", int(HostLogon::Stall::Offer)},
        {"key, the Host's turns stop", int(HostLogon::Stall::TurnsAfterOffer)},
    };
    for (const auto& stage : stages) {
        QTest::addRow("%s, Cancel", stage.name) << stage.stall << true;
        QTest::addRow("%s, window closed", stage.name) << stage.stall << false;
    }
}

// Wherever a Host stops answering, the person's Cancel ends the logon within
// moments: the window waits for its logon thread, and the thread's socket is
// closed under whatever step it waits in.
void TstAuthForm::stoppedWhereTheHostStalls()
{
    QFETCH(int, stall);
    QFETCH(bool, cancel);
    xvmpeer::FullListener silent;
    if (stall < 0) {
        QVERIFY(silent.listen());
        fConnection->Port = silent.port();
    } else {
        fLogon->setStall(HostLogon::Stall(stall));
    }
    fConnection->SavePass = true;
    fConnection->setPassword(kPassword);
    // The time-out of the step the logon stalls in, which the window must
    // not wait out; counted from before the logon starts, so that a window
    // that waited it out shows at least this much.
    const qint64 stepTimeoutMs = stall < 0 ? TTransportContext::DirectConnectTimeoutMs
                                           : network::TTcpSocketBase::DefaultReadTimeoutMs;
    QElapsedTimer clock;
    clock.start();
    TAuthForm* form = startLogon();
    QVERIFY(form);
    if (stall < 0) {
        QTRY_VERIFY_WITH_TIMEOUT(!fFixture->logLines().filter(QStringLiteral("logon): connecting...")).isEmpty(),
                                 kWaitMs);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(fLogon->logonCount() == 1 && fLogon->logons().first().stalled, kWaitMs);
    }
    TViewerAuthThread* thread = form->thread();
    QVERIFY(thread && thread->isRunning());
    // The Host has not asked for anything: nothing to type, nothing to confirm.
    form->processorTimeoutHandler();
    QVERIFY(!form->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->isEnabled());

    if (cancel)
        form->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    else
        form->close();
    const qint64 closedAfter = clock.elapsed();
    QVERIFY2(closedAfter < stepTimeoutMs,
             qPrintable(QStringLiteral("the window closed %1 ms after the logon started").arg(closedAfter)));
    QVERIFY(fForm && !fForm->thread());

    QVERIFY(fFinished->wait(kWaitMs));
    QCOMPARE(fFinished->count(), 1);
    QVERIFY(!finishedLoggedOn());
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    QVERIFY(!fConnection->fLogonRunning);
    QVERIFY(!fConnection->fLoggedOn);
}

void TstAuthForm::inputLockedUntilTheHostAsks()
{
    // The first attempt: the saved password goes out from the frame and is
    // refused.
    TAuthForm* form = startRefusedLogon();
    QVERIFY(form);
    QVERIFY(fFinished->wait(kWaitMs));
    auto* frame = form->findChild<TLogonSimplePwdFrame*>();
    QVERIFY(frame->isVisibleTo(form));

    // The new attempt's Host never asks: the frame of the last attempt stays
    // on show, locked, and OK with it.
    fLogon->setStall(HostLogon::Stall::Offer);
    QTRY_VERIFY_WITH_TIMEOUT(fLogon->logonCount() == 2 && fLogon->logons().last().stalled, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(stateText(), QStringLiteral("Initializing connection..."), kWaitMs);
    QCOMPARE(form->attempts(), 1);
    form->processorTimeoutHandler();
    auto* ok = form->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
    auto* password = frame->findChild<QLineEdit*>("edPassword");
    QVERIFY(!ok->isEnabled());
    QVERIFY(!password->isEnabled());
    QVERIFY(!frame->findChild<QCheckBox*>("cbSavePassword")->isEnabled());
    saveShot(form, "new-attempt-initializing");
    QTest::keyClick(form, Qt::Key_Return);
    QCOMPARE(fConnection->password(), QStringLiteral("wrong"));
    QCOMPARE(credentialMessages(), 1);
}

void TstAuthForm::noUsableKind_data()
{
    QTest::addColumn<int>("offered");
    QTest::newRow("no kind offered") << 0;
    QTest::newRow("only Windows security, no priority") << 4;
}

void TstAuthForm::noUsableKind()
{
    QFETCH(int, offered);
    fLogon->setOfferedKinds(offered);
    QString warningText;
    QMessageBox::Icon warningIcon = QMessageBox::NoIcon;
    bool warningModal = true;
    fSeam->answerNext([&](const UiSeam::TQuestion& question) {
        if (auto* box = qobject_cast<QMessageBox*>(question.dialog)) {
            warningText = box->text();
            warningIcon = box->icon();
            warningModal = box->isModal();
            saveShot(box, "no-method");
        }
        return UiSeam::TAnswer{};
    });
    TAuthForm* form = startLogon();
    QVERIFY(form);
    if (offered == 0) {
        // A separate warning box that does not block; the window closes by
        // itself.
        QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
        QCOMPARE(fSeam->asked().size(), 1);
        QCOMPARE(fSeam->asked().first().kind, UiSeam::TQuestion::Message);
        QCOMPARE(warningText, QStringLiteral("At least one authentication method must be enabled on the remote Host."));
        QCOMPARE(warningIcon, QMessageBox::Warning);
        QVERIFY(!warningModal);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(stateText(),
                                  QStringLiteral("This authentication method is not enabled in remote Host settings"),
                                  kWaitMs);
        QVERIFY(form->isVisible());
        QVERIFY(errorShown());
        QVERIFY(!form->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->isEnabled());
        saveShot(form, "no-suitable-method");
        // Only closing is left: Return with OK disabled does nothing, Escape
        // closes.
        QTest::keyClick(form, Qt::Key_Return);
        QVERIFY(fForm && fForm->isVisible());
        QTest::keyClick(form, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
    }
    QTRY_COMPARE_WITH_TIMEOUT(fFinished->count(), 1, kWaitMs);
    QVERIFY(!finishedLoggedOn());
    QCOMPARE(credentialMessages(), 0);
}

void TstAuthForm::logonBehindASilentLogoff_data()
{
    QTest::addColumn<int>("silent"); // where the Host stops answering the logoff
    QTest::addColumn<QString>("action");
    const char* stages[] = {"channel set-up never answered", "logoff word never read", "answer never sent"};
    for (int stage = 0; stage < 3; ++stage)
        for (const char* action : {"wait", "Cancel", "close", "quit"})
            QTest::addRow("%s, %s", stages[stage], action) << stage << QString::fromLatin1(action);
}

// A logon asked for while a logoff of the same connection waits for a Host
// that does not answer it. Waiting: the logon starts once the logoff gives
// up (at its read time-out). Cancel or closing the logon window: the logon
// is withdrawn at once, the logoff in front of it is stopped, and the next
// logon starts at once. The program's quit: the logoff is stopped after a
// short grace. Each case prints how long it took.
void TstAuthForm::logonBehindASilentLogoff()
{
    QFETCH(int, silent);
    QFETCH(QString, action);
    fHostCommands = std::make_unique<HostCommandChannel>();
    HostCommandChannel& commands = *fHostCommands;
    commands.install(*fHost);
    commands.setEndSessionOnLogoff(true);
    // Unless the test waits for the logoff to give up, the logoff has its
    // socket's own read time-out (longer than the quit's grace): only a stop
    // ends it before that.
    if (action != QLatin1String("wait"))
        fLogoffReadTimeoutMs = 0;
    // A Host version that makes the logoff wait for the Host's answer.
    fLogon->setHostVersion(HostLogon::versionXml(70910, 0, QStringLiteral("2.1.2.0"), 8, 1),
                           QStringLiteral("00:11:22:33:44:55"));
    fConnection->SavePass = true;
    fConnection->setPassword(kPassword);
    QVERIFY(startLogon());
    QVERIFY(fFinished->wait(kWaitMs));
    QVERIFY(finishedLoggedOn());
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);

    switch (silent) {
    case 0: fHost->setSetupDelay(TLogoffThread::ChannelMode, kNeverMs); break;
    case 1: commands.setLogoffDelays(kNeverMs, 0); break;
    default: commands.setLogoffDelays(0, kNeverMs); break;
    }
    const QString id = fConnection->fRuntimeId;
    using TKind = TLogonSequence::TKind;
    // From before the logoff starts: a logoff that ran out of its read
    // time-out ends at least that long after.
    QElapsedTimer clock;
    clock.start();
    fManager->logoffConnection(*fConnection);
    TAuthForm* form = startLogon();
    QVERIFY(form);
    TViewerAuthThread* waiting = form->thread();
    QVERIFY(waiting && !waiting->isRunning());
    QCOMPARE(fManager->logonSequence().pending(id), (QList<TKind>{TKind::Logoff, TKind::Logon}));
    QVERIFY(fConnection->fLogonRunning);
    if (silent == 2)
        QTRY_COMPARE_WITH_TIMEOUT(commands.logoffWords().size(), 1, kWaitMs);

    qint64 withdrawnAfter = -1;
    qint64 logoffEndedAfter = -1;
    if (action == QLatin1String("wait")) {
        // The logon starts once the logoff gives up, and goes through.
        QVERIFY(fFinished->wait(kWaitMs));
        logoffEndedAfter = clock.elapsed();
        QVERIFY(finishedLoggedOn());
        QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    } else if (action == QLatin1String("quit")) {
        // After the grace the logoff is stopped: the quit does not wait for
        // its read to run out of time.
        fManager->stopLogoffs(TConnectionManager::QuitLogoffGraceMs);
        logoffEndedAfter = clock.elapsed();
        QVERIFY2(logoffEndedAfter < network::TTcpSocketBase::DefaultReadTimeoutMs,
                 qPrintable(QStringLiteral("the quit ended %1 ms after the logoff started").arg(logoffEndedAfter)));
        // The event loop runs on here: the waiting logon goes through.
        QVERIFY(fFinished->wait(kWaitMs));
        QVERIFY(finishedLoggedOn());
        QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    } else {
        if (action == QLatin1String("Cancel"))
            form->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        else
            form->close();
        withdrawnAfter = clock.elapsed();
        // At once: no longer logging on, the logon ended as cancelled.
        QVERIFY(!fConnection->fLogonRunning);
        QCOMPARE(fFinished->count(), 2);
        QVERIFY(!finishedLoggedOn());
        QVERIFY(fFixture->logLines().contains(QStringLiteral("Logon \"Office\": canceled")));
        // Neither the window nor the logoff in front of the logon waits for
        // the logoff's read to run out of time: the logoff is stopped.
        QVERIFY2(withdrawnAfter < network::TTcpSocketBase::DefaultReadTimeoutMs,
                 qPrintable(QStringLiteral("the window closed %1 ms after the logoff started").arg(withdrawnAfter)));
        QTRY_VERIFY_WITH_TIMEOUT(fManager->logonSequence().pending(id).isEmpty(), kWaitMs);
        logoffEndedAfter = clock.elapsed();
        QVERIFY2(logoffEndedAfter < network::TTcpSocketBase::DefaultReadTimeoutMs,
                 qPrintable(QStringLiteral("the logoff ended %1 ms after it started").arg(logoffEndedAfter)));
        QVERIFY(!fConnection->fLoggedOn);
        QCOMPARE(fConnection->fSessionKeyHandle, 0u);
        QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);

        // The next double-click starts a logon, which goes through.
        QVERIFY(startLogon());
        QVERIFY(fConnection->fLogonRunning);
        QVERIFY(fFinished->wait(kWaitMs));
        QVERIFY(finishedLoggedOn());
        QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    }
    QVERIFY(fConnection->fLoggedOn);
    QString took;
    if (withdrawnAfter >= 0)
        took = QStringLiteral("logon withdrawn %1 ms, logoff ended %2 ms after the logoff started")
                   .arg(withdrawnAfter)
                   .arg(logoffEndedAfter);
    else if (action == QLatin1String("quit"))
        took = QStringLiteral("the quit ended the logoff after %1 ms").arg(logoffEndedAfter);
    else
        took = QStringLiteral("the logoff ended and the logon went through after %1 ms").arg(logoffEndedAfter);
    qInfo("%s: %s", QTest::currentDataTag(), qPrintable(took));
}

QTEST_MAIN(TstAuthForm)
#include "tst_authform.moc"
