// Credential frames and the one-time-password prompt of the logon window.

#include "session/ui/tlogonsimplepwdframe.h"
#include "session/ui/tlogonuserpwdframe.h"
#include "session/ui/totprequestform.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TstLogonFrames : public QObject
{
    Q_OBJECT

private slots:
    void simplePasswordFrame();
    void userPasswordFrame();
    void otpPromptAcceptsWithEnter();
};

void TstLogonFrames::simplePasswordFrame()
{
    QWidget window;
    auto* frame = new TLogonSimplePwdFrame(&window);
    auto* edit = frame->findChild<QLineEdit*>("edPassword");
    auto* save = frame->findChild<QCheckBox*>("cbSavePassword");
    QVERIFY(edit && save);
    QCOMPARE(edit->echoMode(), QLineEdit::Password);

    frame->setPassword("secret");
    frame->setSavePassword(true);
    QCOMPARE(frame->password(), QStringLiteral("secret"));
    QVERIFY(frame->savePassword());

    frame->lockUI(true);
    QVERIFY(!edit->isEnabled());
    QVERIFY(!save->isEnabled());
    frame->lockUI(false);
    QVERIFY(edit->isEnabled() && save->isEnabled());

    window.show();
    frame->displayIt();
    QCOMPARE(window.focusWidget(), edit);
}

void TstLogonFrames::userPasswordFrame()
{
    QWidget window;
    auto* frame = new TLogonUserPwdFrame(&window);
    auto* user = frame->findChild<QLineEdit*>("edUserName");
    auto* pass = frame->findChild<QLineEdit*>("edPassword");
    auto* save = frame->findChild<QCheckBox*>("cbSavePassword");
    QVERIFY(user && pass && save);
    QCOMPARE(pass->echoMode(), QLineEdit::Password);

    frame->setUserName("admin");
    frame->setPassword("pw");
    frame->setSavePassword(false);
    QCOMPARE(frame->userName(), QStringLiteral("admin"));
    QCOMPARE(frame->password(), QStringLiteral("pw"));
    QVERIFY(!frame->savePassword());

    frame->lockUI(true);
    QVERIFY(!user->isEnabled() && !pass->isEnabled() && !save->isEnabled());
    frame->lockUI(false);
    QVERIFY(user->isEnabled() && pass->isEnabled() && save->isEnabled());

    window.show();
    frame->displayIt();
    QCOMPARE(window.focusWidget(), user);

    // A frame without a parent leaves the focus alone.
    TLogonUserPwdFrame lone;
    lone.displayIt();
    QVERIFY(!lone.focusWidget());
}

void TstLogonFrames::otpPromptAcceptsWithEnter()
{
    TOTPRequestForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Enter one time password"));
    auto* ok = form.findChild<QPushButton*>("btnOk");
    QVERIFY(ok && ok->isDefault());
    QSignalSpy accepted(&form, &QDialog::accepted);
    form.open();
    auto* edit = form.findChild<QLineEdit*>("edOtpText");
    QTest::keyClicks(edit, "123456");
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_COMPARE(accepted.size(), 1);
    QCOMPARE(form.otp(), QStringLiteral("123456"));
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TstLogonFrames)
#include "tst_logonframes.moc"
