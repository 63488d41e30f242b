// Power control and text messages as a person meets them, on an X server of
// the test's own: the main window's modes "Power control" and "Text
// message" on several logged-on connections of a test Host open the one
// window of their kind; OK sends commands 12 and 16, and the Host receives
// exactly those lists, nothing for a connection deleted before OK. The send
// keys of the text message go through the X server as real key presses
// (xdotool): Control with Return or keypad Enter sends, Return alone and
// the Super key do not, a blank text never goes.

#include "admin/ui/powercontrolform.h"
#include "admin/ui/textmessageform.h"

#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/ui/addressbookuicontroller.h"
#include "addressbook/ui/itemssortproxymodel.h"
#include "app/mainwindow.h"
#include "core/globalviewer.h"
#include "session/commandprocessor.h"
#include "session/connectionmanager.h"
#include "widgets/appglobals.h"
#include "widgets/apptheme.h"
#include "widgets/pluginpaths.h"

#include "seamfixture.h"
#include "shellfixture.h"
#include "widgetgrab.h"
#include "windowfixture.h"
#include "xvfbserver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace xvmtest;

namespace {

constexpr int kWaitMs = 20000;
constexpr int kHosts = 4;

using Sent = QMap<QString, QList<QStringList>>;

template<typename Form>
Form* openForm()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form*>(widget))
            return form;
    return nullptr;
}

// Presses keys on the X server as a keyboard does (XTEST), into the window
// that has the focus: combinations as xdotool names them, blank-separated.
bool pressKeys(const QString& keys)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + keys.split(QLatin1Char(' ')));
    return xdotool.waitForFinished(kWaitMs) && xdotool.exitStatus() == QProcess::NormalExit &&
           xdotool.exitCode() == 0;
}

} // namespace

class TstHostAdminE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mainActions_data();
    void mainActions();
    void sendKeys_data();
    void sendKeys();

private:
    // Once every command thread has ended: what the Host received with the
    // code, by connection caption.
    Sent sent(const QString& code);
    // Selects the rows of these connections in the main window's items tree.
    void selectRows(const QStringList& captions);

    std::unique_ptr<WindowFixture> fFixture;
    std::unique_ptr<WindowHost> fHost;
    std::unique_ptr<MainWindow> fWindow;
    QMap<QString, TConnection*> fConnections; // by caption
};

void TstHostAdminE2e::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
             "xdotool is needed (scripts/packages.txt)");
    // As the program starts: windows follow the theme's changes.
    TAppTheme::init(TAppTheme::Light);
}

void TstHostAdminE2e::init()
{
    fFixture = std::make_unique<WindowFixture>();
    fHost = std::make_unique<WindowHost>();
    QVERIFY(fHost->isListening());
    // The main window starts on a book of connections "Host 1" ... to the
    // Host; all are logged on.
    QVERIFY(writeBookFile(generalBookPath(GlobalViewer::DefaultConfigDir()), TAddressBook::GeneralAddressBookId,
                          kHosts, QStringLiteral("127.0.0.1"), fHost->port()));
    fWindow = std::make_unique<MainWindow>();
    GlobalViewer::AppMainForm = fWindow.get();
    fWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(fWindow.get()));
    fConnections.clear();
    for (TConnection* connection : fFixture->manager().allConnections()) {
        fFixture->logOnDirectly(*connection, fHost->host());
        fConnections.insert(connection->Caption, connection);
    }
    QCOMPARE(fConnections.size(), kHosts);
}

void TstHostAdminE2e::cleanup()
{
    delete openForm<TPowerControlForm>();
    delete openForm<TTextMessageForm>();
    QTRY_COMPARE_WITH_TIMEOUT(TCommandProcessorThread::running(), 0, kWaitMs);
    QVERIFY(fFixture->settle());
    GlobalViewer::AppMainForm = nullptr;
    fWindow.reset();
    fConnections.clear();
    fFixture.reset();
    fHost.reset();
}

Sent TstHostAdminE2e::sent(const QString& code)
{
    if (!QTest::qWaitFor([] { return TCommandProcessorThread::running() == 0; }, kWaitMs))
        qWarning("a command thread is left");
    Sent byCaption;
    const Sent byId = fHost->commands().commandsByConnection(code);
    for (auto it = byId.begin(); it != byId.end(); ++it) {
        QString caption = it.key();
        for (auto c = fConnections.begin(); c != fConnections.end(); ++c)
            if (c.value()->fRuntimeId == it.key())
                caption = c.key();
        byCaption.insert(caption, it.value());
    }
    return byCaption;
}

void TstHostAdminE2e::selectRows(const QStringList& captions)
{
    auto* tree = fWindow->findChild<QTreeView*>(QStringLiteral("tvConnections"));
    QVERIFY(tree);
    tree->clearSelection();
    for (const QString& caption : captions) {
        const QModelIndex index = TAddressBookUiController::getModelIndexByData(
            GlobalViewer::AddressBookUiController->itemsProxy(), fConnections.value(caption));
        QVERIFY(index.isValid());
        tree->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void TstHostAdminE2e::mainActions_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("dark");
    QTest::newRow("power control") << false << false;
    QTest::newRow("power control, dark") << false << true;
    QTest::newRow("text message") << true << false;
    QTest::newRow("text message, dark") << true << true;
}

void TstHostAdminE2e::mainActions()
{
    QFETCH(bool, text);
    QFETCH(bool, dark);
    TAppTheme::instance()->setMode(dark ? TAppTheme::Dark : TAppTheme::Light);
    auto* mode = fWindow->findChild<QAction*>(text ? QStringLiteral("actModeTextMessage") : QStringLiteral("actModePower"));
    QVERIFY(mode);
    QVERIFY(mode->isEnabled());

    // Three at once, then one of them again and a fourth: one window.
    selectRows({"Host 3", "Host 1", "Host 2"});
    mode->trigger();
    selectRows({"Host 2", "Host 4"});
    mode->trigger();
    QDialog* dialog = text ? static_cast<QDialog*>(openForm<TTextMessageForm>())
                           : static_cast<QDialog*>(openForm<TPowerControlForm>());
    QVERIFY(dialog);
    QPointer<QDialog> guard = dialog;
    QCOMPARE(dialog->parentWidget(), fWindow.get());
    QVERIFY(dialog->isVisible() && dialog->isWindow());
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isActiveWindow(), kWaitMs);
    const QString name = text ? QStringLiteral("Text message") : QStringLiteral("Power control");
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lwRecipients"));
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Host 1"));
    QCOMPARE(dialog->windowTitle(), name + QStringLiteral(" - Host 3"));
    list->item(1)->setSelected(true);

    if (text) {
        auto* edit = dialog->findChild<QPlainTextEdit*>(QStringLiteral("meText"));
        QTest::keyClicks(edit, QStringLiteral("The server restarts at 18:00, please save your work."));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QStringLiteral("Thanks, \"IT\""));
    } else {
        dialog->findChild<QCheckBox*>(QStringLiteral("cbRebootSafeMode"))->click();
    }
    QTest::qWait(100);
    const QString picture = (text ? QStringLiteral("text-message-") : QStringLiteral("power-control-"))
                            + (dark ? QStringLiteral("dark") : QStringLiteral("light"));
    grabForViewing(*dialog, picture);
    grabScreenForViewing(picture + QStringLiteral("-screen"));

    // Host 2 leaves the books before OK: it is counted, but gets nothing.
    QVERIFY(fFixture->manager().deleteConnection(fConnections.value("Host 2")->fRuntimeId));
    fFixture->seam().answerNext(QMessageBox::Yes);
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), kWaitMs);
    QCOMPARE(fFixture->seam().asked().size(), 1);
    QVERIFY(fFixture->seam().asked().first().text.contains(QStringLiteral(" 4 recipient(s)?")));

    const QStringList strings =
        text ? QStringList{QStringLiteral("\"The server restarts at 18:00, please save your work.\",\"Thanks, \"\"IT\"\"\""),
                           TTextMessageForm::senderText(), QStringLiteral("16")}
             : QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("12")};
    const Sent expected{{"Host 1", {strings}}, {"Host 3", {strings}}, {"Host 4", {strings}}};
    QCOMPARE(sent(text ? QStringLiteral("16") : QStringLiteral("12")), expected);
    QVERIFY(sent(text ? QStringLiteral("12") : QStringLiteral("16")).isEmpty());
    TAppTheme::instance()->setMode(TAppTheme::Light);
}

void TstHostAdminE2e::sendKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("keys"); // as xdotool names them
    QTest::addColumn<bool>("sends");
    QTest::newRow("Control+Return") << "Lunch is ready" << "ctrl+Return" << true;
    QTest::newRow("Control+keypad Enter") << "Lunch is ready" << "ctrl+KP_Enter" << true;
    QTest::newRow("Return") << "Lunch is ready" << "Return" << false;
    QTest::newRow("Super+Return") << "Lunch is ready" << "super+Return" << false;
    QTest::newRow("Control+Return, blank") << "   " << "ctrl+Return" << false;
    QTest::newRow("Control+keypad Enter, blank") << "   " << "ctrl+KP_Enter" << false;
}

void TstHostAdminE2e::sendKeys()
{
    QFETCH(QString, typed);
    QFETCH(QString, keys);
    QFETCH(bool, sends);
    selectRows({"Host 1"});
    fWindow->findChild<QAction*>(QStringLiteral("actModeTextMessage"))->trigger();
    QPointer<TTextMessageForm> dialog = openForm<TTextMessageForm>();
    QVERIFY(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isActiveWindow(), kWaitMs);
    auto* edit = dialog->findChild<QPlainTextEdit*>(QStringLiteral("meText"));
    QCOMPARE(QApplication::focusWidget(), edit);
    QVERIFY(pressKeys(QStringLiteral("space BackSpace")));
    QVERIFY(QTest::qWaitFor([&] { return edit->toPlainText().isEmpty(); }, kWaitMs));
    QProcess typing;
    typing.start(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), typed});
    QVERIFY(typing.waitForFinished(kWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(edit->toPlainText(), typed, kWaitMs);

    QVERIFY(pressKeys(keys));
    if (sends) {
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), kWaitMs);
        QCOMPARE(sent(QStringLiteral("16")).value(QStringLiteral("Host 1")).size(), 1);
        return;
    }
    // Return alone is a new line; nothing goes.
    if (keys == QLatin1String("Return"))
        QTRY_COMPARE_WITH_TIMEOUT(edit->toPlainText(), typed + QLatin1Char('\n'), kWaitMs);
    // The key presses have arrived once a marker typed after them has.
    QVERIFY(pressKeys(QStringLiteral("period")));
    QTRY_VERIFY_WITH_TIMEOUT(edit->toPlainText().endsWith(QLatin1Char('.')), kWaitMs);
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(sent(QStringLiteral("16")).isEmpty());
}

int main(int argc, char** argv)
{
    return xvmtest::runUnderXvfb(argc, argv, [](int c, char** v) {
        // The program's own SVG icon engine draws the icons, as in the
        // viewer, so they follow the theme.
        pluginpaths::hideInstalledIconEngines();
        QApplication app(c, v);
        TstHostAdminE2e test;
        QTEST_SET_MAIN_SOURCE_PATH
        return QTest::qExec(&test, c, v);
    });
}

#include "tst_hostadmine2e.moc"
