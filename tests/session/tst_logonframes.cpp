// Credential frames and the one-time-password prompt of the logon window,
// and the window's key image and busy indicator in the light and the dark
// theme.

#include "widgets/apptheme.h"
#include "widgets/busyindicator.h"
#include "widgets/themedsvgiconengine.h"
#include "session/connectionmanager.h"
#include "session/ui/tauthform.h"
#include "session/ui/tlogonsimplepwdframe.h"
#include "session/ui/tlogonuserpwdframe.h"
#include "session/ui/totprequestform.h"
#include "session/viewerauththread.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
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
    void keyImageAndIndicatorFollowTheTheme();
};

namespace {

// Pixels of the image in exactly this colour, among the opaque ones.
int pixelsOf(const QImage& source, const QColor& colour)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255 && QColor(image.pixel(x, y)) == colour)
                ++count;
    return count;
}

} // namespace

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

// The key image follows the theme like the other icons: drawn in the light
// ink, then in the dark ink once the theme turns dark, and back. Qt's own
// SVG icon engine is not hidden here: the key must not depend on which
// engine Qt picks. The busy indicator takes the dark theme's text colour at
// once.
void TstLogonFrames::keyImageAndIndicatorFollowTheTheme()
{
    const QColor lightInk(QLatin1String(TThemedSvgIconEngine::Source_Ink));
    TAppTheme* theme = TAppTheme::instance();
    TAppTheme::init(TAppTheme::Light);
    TConnectionManager manager;
    TViewerAuthThread thread(QStringLiteral("{no-such-connection}"), nullptr);
    TAuthForm form(manager, thread, QStringLiteral("{no-such-connection}"));
    auto* key = form.findChild<QLabel*>("lbTitleImage");
    QVERIFY(key);
    const QImage light = key->grab().toImage();
    QVERIFY(pixelsOf(light, lightInk) > 100);

    QSignalSpy changed(theme, &TAppTheme::changed);
    theme->setMode(TAppTheme::Dark);
    QTRY_COMPARE(changed.count(), 1);
    const QImage dark = key->grab().toImage();
    const QColor darkInk = theme->color(TAppTheme::Ink);
    QVERIFY(darkInk != lightInk);
    QCOMPARE(pixelsOf(dark, lightInk), 0);
    QVERIFY(pixelsOf(dark, darkInk) > 100);
    const QColor text = QApplication::palette(&form).color(QPalette::WindowText);
    QVERIFY(text.lightness() >= 128);
    QCOMPARE(form.findChild<BusyIndicator*>("pnIndicator")->color(), text);

    theme->setMode(TAppTheme::Light);
    QTRY_COMPARE(changed.count(), 2);
    QCOMPARE(key->grab().toImage(), light);
    QCOMPARE(form.findChild<BusyIndicator*>("pnIndicator")->color(), QColor(Qt::black));
}

QTEST_MAIN(TstLogonFrames)
#include "tst_logonframes.moc"
