// The proxy and Internet-ID server dialogs: their forms, what they load,
// which inputs they enable, what OK writes into their copies (the proxy's
// refusal of an empty address included), Cancel leaving the caller's record
// alone, and Return and Escape.

#include "settings/ui/internetidsettingsform.h"
#include "settings/ui/proxysettingsform.h"

#include "core/encryption.h"
#include "core/globalconst.h"
#include "seamfixture.h"
#include "widgetgrab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

// Finds a descendant by object name and type, so a widget of another type under that name counts
// as missing too. qFatal ends the whole test program, which is why callers use the result without
// a null check.
template <typename T>
T* child(QWidget& form, const char* name)
{
    T* w = form.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Toggles the box rather than setting it, so the outcome depends on the state before. A disabled
// box ignores the click, so callers have to enable it first.
void click(QWidget& form, const char* checkBox)
{
    // Near its left end, where the indicator is.
    QCheckBox* box = child<QCheckBox>(form, checkBox);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Goes through key events instead of setText, so the edit must be enabled or the keys are dropped.
// Empty text sends no keys after the Backspace and leaves the field empty.
void retype(QWidget& form, const char* edit, const QString& text)
{
    QLineEdit* e = child<QLineEdit>(form, edit);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
}

QPushButton* dialogButton(QWidget& form, QDialogButtonBox::StandardButton which)
{
    return child<QDialogButtonBox>(form, "buttonBox")->button(which);
}

// The next focusable widget after `from` in the tab chain (a spin box's own
// line edit left out).
QWidget* nextTab(QWidget* from)
{
    // The focus chain is a ring that also holds widgets Tab never stops at, such as labels. The
    // loop passes over these by testing the TabFocus bit, and over children of `from`.
    QWidget* next = from->nextInFocusChain();
    while (next && (!(next->focusPolicy() & Qt::TabFocus) || from->isAncestorOf(next)))
        next = next->nextInFocusChain();
    return next;
}

// Compares each name with its successor, so seven names give six comparisons, and nothing
// focusable by Tab may sit between two neighbours. What follows the last name is not checked.
void checkTabOrder(QWidget& form, const QStringList& names)
{
    for (int i = 0; i + 1 < names.size(); ++i)
        QCOMPARE(nextTab(form.findChild<QWidget*>(names.at(i)))->objectName(), names.at(i + 1));
}

// Gives the record's stored form as bytes, so one comparison before and after a dialog covers
// every field that is serialized. A proxy record needs the key set up in initTestCase.
QByteArray document(TMyXmlBase& record)
{
    QByteArray bytes;
    record.serialize(bytes);
    return bytes;
}

} // namespace

// Qt Test calls the private slots itself. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, with init and cleanup around each row.
class TstSettingsDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all the tests. The handle is tested first so that a key already set up is
    // left in place.
    void initTestCase()
    {
        // The records are copied through their stored form, where the proxy
        // password is kept encrypted.
        if (TMyEncryption::simpleEncKeyHandle() == 0)
            TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
    }
    // A new fixture for each row means the messages listed by asked() come from that row alone,
    // which the counts in proxyOk rely on.
    void init() { fSeam = std::make_unique<xvmtest::SeamFixture>(); }
    void cleanup() { fSeam.reset(); }

    void proxyForm();
    void proxyEnables_data();
    void proxyEnables();
    void proxyOk_data();
    void proxyOk();
    void proxyCancelKeepsCallersRecord();

    void idServerForm();
    void idServerEnables();
    void idServerOk_data();
    void idServerOk();
    void idServerCancelKeepsCallersRecord();

    void returnAndEscape_data();
    void returnAndEscape();

private:
    std::unique_ptr<xvmtest::SeamFixture> fSeam;
};

// ---- proxy

void TstSettingsDialogs::proxyForm()
{
    TProxySettings record;
    record.use_proxy = true;
    record.proxy_type = TProxySettings::Socks5;
    record.host = QStringLiteral("socks.example.lan");
    record.port = 1080;
    record.need_auth = true;
    record.username = QStringLiteral("relay");
    record.password = QStringLiteral("secret");
    TProxySettingsForm form(record);
    QCOMPARE(form.windowTitle(), QStringLiteral("Proxy Settings"));
    auto* type = child<QComboBox>(form, "cbProxyType");
    QCOMPARE(type->count(), 4);
    // The order matters beyond the display: proxyOk selects index 2 and expects proxy_type 2, so
    // moving an entry would change what a stored number means.
    const QStringList items{"HTTP", "SOCKS4", "SOCKS4A", "SOCKS5"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(type->itemText(i), items.at(i));
    QCOMPARE(type->currentText(), QStringLiteral("SOCKS5"));
    QCOMPARE(child<QLineEdit>(form, "leHost")->text(), record.host);
    QCOMPARE(child<QSpinBox>(form, "sbPort")->value(), 1080);
    // With a minimum of 1, port 0 cannot be entered.
    QCOMPARE(child<QSpinBox>(form, "sbPort")->minimum(), 1);
    QCOMPARE(child<QSpinBox>(form, "sbPort")->maximum(), 65535);
    QCOMPARE(child<QLineEdit>(form, "leUsername")->text(), QStringLiteral("relay"));
    QCOMPARE(child<QLineEdit>(form, "lePassword")->text(), QStringLiteral("secret"));
    // The echo mode only masks the display; text() still returns the password itself, which is
    // what the check before this one compares.
    QCOMPARE(child<QLineEdit>(form, "lePassword")->echoMode(), QLineEdit::Password);
    QCOMPARE(child<QCheckBox>(form, "cbUseProxy")->text(), QStringLiteral("Use proxy server"));
    QCOMPARE(child<QCheckBox>(form, "cbNeedAuth")->text(), QStringLiteral("Proxy server requires a password"));
    QCOMPARE(child<QGroupBox>(form, "gbAuth")->title(), QStringLiteral("Authorization"));
    for (const auto& [label, text] : {std::pair{"lbProxyType", "Proxy type:"}, std::pair{"lbHost", "Proxy server:"},
                                      std::pair{"lbPort", "Port:"}, std::pair{"lbUsername", "Username:"},
                                      std::pair{"lbPassword", "Password:"}})
        QCOMPARE(child<QLabel>(form, label)->text(), QString::fromLatin1(text));
    checkTabOrder(form, {"cbUseProxy", "cbProxyType", "leHost", "sbPort", "cbNeedAuth", "leUsername", "lePassword"});
    // The checks so far work on a hidden form; it is shown for the picture taken at the end.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    xvmtest::grabForViewing(form, QStringLiteral("proxy-settings"));
}

void TstSettingsDialogs::proxyEnables_data()
{
    QTest::addColumn<bool>("useProxy");
    QTest::addColumn<bool>("needAuth");
    QTest::newRow("no proxy") << false << false;
    QTest::newRow("no proxy, password kept") << false << true;
    QTest::newRow("proxy") << true << false;
    QTest::newRow("proxy with password") << true << true;
}

void TstSettingsDialogs::proxyEnables()
{
    QFETCH(bool, useProxy);
    QFETCH(bool, needAuth);
    // Loaded the other way round, then clicked into this state.
    TProxySettings record;
    // Starting from the opposite state makes each box need exactly one click. For the row "no
    // proxy, password kept" the record has the proxy on and no password; the clicks then check
    // cbNeedAuth and clear cbUseProxy.
    record.use_proxy = !useProxy;
    record.need_auth = !needAuth;
    TProxySettingsForm form(record);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (!useProxy) {
        click(form, "cbNeedAuth"); // while it is enabled
        click(form, "cbUseProxy");
    } else {
        // The record was loaded with the proxy off, so cbNeedAuth only reacts to a click after
        // this one has enabled it.
        click(form, "cbUseProxy");
        click(form, "cbNeedAuth");
    }
    QCOMPARE(child<QCheckBox>(form, "cbUseProxy")->isChecked(), useProxy);
    QCOMPARE(child<QCheckBox>(form, "cbNeedAuth")->isChecked(), needAuth);
    // cbNeedAuth follows cbUseProxy alone; its own check mark plays no part in whether it can be
    // clicked.
    for (const char* name : {"cbProxyType", "leHost", "sbPort", "cbNeedAuth"})
        QVERIFY2(child<QWidget>(form, name)->isEnabled() == useProxy, name);
    // Both conditions are needed: with the proxy off and cbNeedAuth still checked, the
    // authorization inputs stay disabled.
    QCOMPARE(child<QWidget>(form, "gbAuth")->isEnabled(), useProxy && needAuth);
    QCOMPARE(child<QWidget>(form, "leUsername")->isEnabled(), useProxy && needAuth);
    // The labels stay enabled in every row, even when the inputs beside them are not.
    for (const char* label : {"lbProxyType", "lbHost", "lbPort"})
        QVERIFY(child<QWidget>(form, label)->isEnabled());
}

void TstSettingsDialogs::proxyOk_data()
{
    QTest::addColumn<bool>("useProxy");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("storedHost");

    // An empty address is refused only while the proxy is in use.
    QTest::newRow("no proxy, no address") << false << "" << true << "";
    QTest::newRow("no proxy, values kept") << false << "kept.lan" << true << "kept.lan";
    QTest::newRow("proxy without address") << true << "" << false << "";
    // Blanks are trimmed before the test for emptiness, so three spaces count as no address. In
    // refused rows storedHost is not read, since the test returns earlier.
    QTest::newRow("proxy, blanks only") << true << "   " << false << "";
    QTest::newRow("proxy, blanks around") << true << "  proxy.lan  " << true << "proxy.lan";
}

void TstSettingsDialogs::proxyOk()
{
    QFETCH(bool, useProxy);
    QFETCH(QString, host);
    QFETCH(bool, accepted);
    TProxySettings record;
    // Both flags start on so that every input is enabled and takes the typed keys; rows without a
    // proxy switch it off only after the typing.
    record.use_proxy = true;
    record.need_auth = true;
    // The form is never given values for ntml_auth and domain here, so finding them unchanged
    // after OK shows that it keeps the fields it was not asked to edit.
    record.ntml_auth = true;
    record.domain = QStringLiteral("CORP");
    TProxySettingsForm form(record);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    child<QComboBox>(form, "cbProxyType")->setCurrentIndex(2);
    retype(form, "leHost", host);
    child<QSpinBox>(form, "sbPort")->setValue(3128);
    retype(form, "leUsername", QStringLiteral(" user "));
    retype(form, "lePassword", QStringLiteral(" pass word "));
    if (!useProxy)
        click(form, "cbUseProxy");
    // Takes the focus away from the address field, so that finding it there after a refusal shows
    // the dialog moved it.
    child<QWidget>(form, "cbUseProxy")->setFocus();

    // The spy has to exist before the click, because the signal is emitted while the click is
    // being handled.
    QSignalSpy done(&form, &QDialog::accepted);
    QTest::mouseClick(dialogButton(form, QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(done.size(), accepted ? 1 : 0);
    QCOMPARE(form.isVisible(), !accepted);
    if (!accepted) {
        // A refusal shows exactly one message, leaves the dialog open and puts the focus on the
        // field to be corrected.
        QCOMPARE(fSeam->asked().size(), 1);
        QCOMPARE(fSeam->asked().first().title, QStringLiteral("Proxy Settings"));
        QCOMPARE(fSeam->asked().first().text, QStringLiteral("Specify the proxy server address."));
        QCOMPARE(form.focusWidget(), child<QWidget>(form, "leHost"));
        // Nothing was taken over.
        QVERIFY(form.settings().host.isEmpty());
        return;
    }
    QVERIFY(fSeam->asked().isEmpty());
    const TProxySettings& s = form.settings();
    QCOMPARE(s.use_proxy, useProxy);
    // QTEST compares with the current row's column: "  proxy.lan  " has to arrive as "proxy.lan",
    // while user name and password below keep their blanks.
    QTEST(s.host, "storedHost");
    // Disabled or not, every field is written; the names as typed.
    QCOMPARE(s.proxy_type, 2);
    QCOMPARE(s.port, 3128);
    QVERIFY(s.need_auth);
    QCOMPARE(s.username, QStringLiteral(" user "));
    QCOMPARE(s.password, QStringLiteral(" pass word "));
    QVERIFY(s.ntml_auth);
    QCOMPARE(s.domain, QStringLiteral("CORP"));
    // The caller's record is the caller's to change.
    QVERIFY(record.host.isEmpty());
}

void TstSettingsDialogs::proxyCancelKeepsCallersRecord()
{
    TProxySettings record;
    record.host = QStringLiteral("before.lan");
    // Taken before the form exists, so a change made while loading the record would show up as
    // well as one made by editing.
    const QByteArray before = document(record);
    TProxySettingsForm form(record);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    click(form, "cbUseProxy");
    retype(form, "leHost", QStringLiteral("after.lan"));
    QTest::mouseClick(dialogButton(form, QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(document(record), before);
    // The form's own copy is unchanged too: edits stay in the widgets until OK writes them.
    QCOMPARE(form.settings().host, QStringLiteral("before.lan"));
}

// ---- Internet-ID server

void TstSettingsDialogs::idServerForm()
{
    TInternetIdSettings record;
    // use_custom_inet_server is left unset although an address is given, so the form must go by
    // the flag and not by whether the address is filled.
    record.inet_server = QStringLiteral("id.example.lan");
    record.use_inet_id_ipv6 = true;
    record.inet_id_port = 6000;
    record.inet_id_use_pin = true;
    record.inet_id_pin = QStringLiteral("4711");
    TInternetIdSettingsForm form(record);
    QCOMPARE(form.windowTitle(), QStringLiteral("Select Internet-ID Server"));
    QCOMPARE(child<QCheckBox>(form, "cbUseDefault")->text(), QStringLiteral("Use default server"));
    QCOMPARE(child<QCheckBox>(form, "cbUseIPv6")->text(), QStringLiteral("Use IPv6"));
    QCOMPARE(child<QCheckBox>(form, "cbUsePin")->text(), QStringLiteral("PIN code:"));
    QCOMPARE(child<QLabel>(form, "lbCustomServer")->text(), QStringLiteral("Custom server:"));
    QCOMPARE(child<QLabel>(form, "lbPort")->text(), QStringLiteral("Port:"));
    QCOMPARE(child<QLineEdit>(form, "lePin")->echoMode(), QLineEdit::Password);
    QCOMPARE(child<QSpinBox>(form, "sbPort")->minimum(), 1);
    QCOMPARE(child<QSpinBox>(form, "sbPort")->maximum(), 65535);
    // A record without a custom server: "Use default server" and every
    // other input disabled, the values still shown.
    QVERIFY(child<QCheckBox>(form, "cbUseDefault")->isChecked());
    for (const char* name : {"leServerAddress", "cbUseIPv6", "sbPort", "cbUsePin", "lePin"})
        QVERIFY2(!child<QWidget>(form, name)->isEnabled(), name);
    QCOMPARE(child<QLineEdit>(form, "leServerAddress")->text(), QStringLiteral("id.example.lan"));
    QVERIFY(child<QCheckBox>(form, "cbUseIPv6")->isChecked());
    QCOMPARE(child<QSpinBox>(form, "sbPort")->value(), 6000);
    QCOMPARE(child<QLineEdit>(form, "lePin")->text(), QStringLiteral("4711"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Enables the inputs so that the picture shows them in their usable state.
    click(form, "cbUseDefault");
    xvmtest::grabForViewing(form, QStringLiteral("internet-id-server"));
}

void TstSettingsDialogs::idServerEnables()
{
    TInternetIdSettings record;
    TInternetIdSettingsForm form(record);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(child<QSpinBox>(form, "sbPort")->value(), 5655);
    click(form, "cbUseDefault");
    for (const char* name : {"leServerAddress", "cbUseIPv6", "sbPort", "cbUsePin"})
        QVERIFY2(child<QWidget>(form, name)->isEnabled(), name);
    // The PIN field needs two things, a custom server and cbUsePin checked; at this point only the
    // first holds.
    QVERIFY(!child<QWidget>(form, "lePin")->isEnabled());
    click(form, "cbUsePin");
    QVERIFY(child<QWidget>(form, "lePin")->isEnabled());
    click(form, "cbUseDefault");
    QVERIFY(!child<QWidget>(form, "lePin")->isEnabled());
    QVERIFY(!child<QWidget>(form, "cbUsePin")->isEnabled());
    // Disabled boxes keep their states.
    QVERIFY(child<QCheckBox>(form, "cbUsePin")->isChecked());
    for (const char* label : {"lbCustomServer", "lbPort"})
        QVERIFY(child<QWidget>(form, label)->isEnabled());
}

void TstSettingsDialogs::idServerOk_data()
{
    QTest::addColumn<bool>("useDefault");
    QTest::newRow("custom server") << false;
    QTest::newRow("default server: values still written") << true;
}

void TstSettingsDialogs::idServerOk()
{
    QFETCH(bool, useDefault);
    TInternetIdSettings record;
    // Starts with the custom server so that the inputs accept typing. The default-server row
    // switches over only afterwards, because disabled edits would drop the keys.
    record.use_custom_inet_server = true;
    record.internet_id = QStringLiteral("123-456-789");
    record.use_inet_connection = true;
    TInternetIdSettingsForm form(record);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    retype(form, "leServerAddress", QStringLiteral(" id.lan "));
    child<QSpinBox>(form, "sbPort")->setValue(443);
    click(form, "cbUseIPv6");
    click(form, "cbUsePin");
    retype(form, "lePin", QStringLiteral(" 12 34 "));
    if (useDefault)
        click(form, "cbUseDefault");
    QTest::mouseClick(dialogButton(form, QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    const TInternetIdSettings& s = form.settings();
    // The check box is the inverse of the stored flag: checking "Use default server" clears
    // use_custom_inet_server.
    QCOMPARE(s.use_custom_inet_server, !useDefault);
    // Unlike the proxy address, this one is stored with its surrounding blanks.
    QCOMPARE(s.inet_server, QStringLiteral(" id.lan "));
    QCOMPARE(s.inet_id_port, 443);
    QVERIFY(s.use_inet_id_ipv6);
    QVERIFY(s.inet_id_use_pin);
    QCOMPARE(s.inet_id_pin, QStringLiteral(" 12 34 "));
    // Neither shown nor changed.
    QCOMPARE(s.internet_id, QStringLiteral("123-456-789"));
    QVERIFY(s.use_inet_connection);
    QVERIFY(record.inet_server.isEmpty());
}

void TstSettingsDialogs::idServerCancelKeepsCallersRecord()
{
    TInternetIdSettings record;
    record.inet_server = QStringLiteral("before.lan");
    const QByteArray before = document(record);
    TInternetIdSettingsForm form(record);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A new record starts on the default server, with the address disabled; this click must come
    // first or the retyping would have no effect.
    click(form, "cbUseDefault");
    retype(form, "leServerAddress", QStringLiteral("after.lan"));
    QTest::mouseClick(dialogButton(form, QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(document(record), before);
    QCOMPARE(form.settings().inet_server, QStringLiteral("before.lan"));
}

// ---- both

void TstSettingsDialogs::returnAndEscape_data()
{
    QTest::addColumn<bool>("proxy");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("proxy: Return") << true << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("proxy: Escape") << true << int(Qt::Key_Escape) << int(QDialog::Rejected);
    QTest::newRow("Internet-ID: Return") << false << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("Internet-ID: Escape") << false << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

void TstSettingsDialogs::returnAndEscape()
{
    QFETCH(bool, proxy);
    QFETCH(int, key);
    TProxySettings proxyRecord;
    // With the proxy on, Return passes through the empty-address check, so the record needs a host
    // to be accepted.
    proxyRecord.use_proxy = true;
    proxyRecord.host = QStringLiteral("proxy.lan");
    TInternetIdSettings idRecord;
    idRecord.use_custom_inet_server = true;
    std::unique_ptr<QDialog> form;
    if (proxy)
        form = std::make_unique<TProxySettingsForm>(proxyRecord);
    else
        form = std::make_unique<TInternetIdSettingsForm>(idRecord);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Typed into a line edit first, as a person would.
    QLineEdit* edit = child<QLineEdit>(*form, proxy ? "leHost" : "leServerAddress");
    edit->setFocus();
    // The character lands at the end of the loaded text: "proxy.lan" becomes "proxy.lanx", and the
    // empty server address becomes "x".
    QTest::keyClicks(edit, QStringLiteral("x"));
    // The key goes to the line edit, not the dialog, so this also checks that the edit lets Return
    // and Escape through to close the form.
    QTest::keyClick(edit, Qt::Key(key));
    QVERIFY(!form->isVisible());
    QTEST(form->result(), "result");
    if (form->result() == QDialog::Accepted) {
        // The row's flag decided which class was created, so it also decides which cast is valid.
        if (proxy)
            QCOMPARE(static_cast<TProxySettingsForm&>(*form).settings().host, QStringLiteral("proxy.lanx"));
        else
            QCOMPARE(static_cast<TInternetIdSettingsForm&>(*form).settings().inet_server, QStringLiteral("x"));
    }
}

// Creates the QApplication the widgets need. The .moc include below is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstSettingsDialogs)
#include "tst_settingsdialogs.moc"
