// The session window without a Host: its decisions as plain rules (what
// follows the end of a screen thread, view sizes, the advanced scroll, the
// key combinations), and the window around a connection that is not logged
// on or whose Host is never reached: its form, toolbar and menus, caption
// and log lines, view modes and sizing, the settings pushed to the Host as
// input events, the monitors menu, key combinations, the event filter, the
// floating toolbar and the advanced scroll. Events are read from the render
// frame's buffers, as the output thread would send them.

#include "framesupport.h"
#include "widgetgrab.h"
#include "seamfixture.h"
#include "windowfixture.h"

#include "addressbook/connection.h"
#include "core/commonutils.h"
#include "screen/monitorinfo.h"
#include "screen/screenprotocol.h"
#include "screen/ui/remotescreenform.h"
#include "screen/ui/renderframe.h"
#include "screen/ui/screenwindowrules.h"
#include "session/connectionmanager.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace xvmtest;
using TScreenWindowRules::TAfterEnd;

Q_DECLARE_METATYPE(TAfterEnd)

namespace {

constexpr int kWaitMs = 5000;

struct Event
{
    qint32 kind, code, value;
    bool operator==(const Event&) const = default;
};

QList<Event> takeKinds(TRenderFrame& frame)
{
    QList<Event> out;
    for (const base::TMyInputEvent& e : takeEvents(frame))
        out.append(Event{e.kind, e.code, e.value});
    return out;
}

QString describe(const QList<Event>& events)
{
    QStringList parts;
    for (const Event& e : events)
        parts << QStringLiteral("{%1 %2 0x%3}").arg(e.kind).arg(e.code).arg(e.value, 0, 16);
    return parts.join(QLatin1Char(' '));
}

QStringList menuTexts(const QMenu& menu)
{
    QStringList texts;
    for (QAction* action : menu.actions()) {
        if (!action->isVisible())
            continue;
        texts << (action->isSeparator() ? QStringLiteral("|%1").arg(action->text()) : action->text());
    }
    return texts;
}

void feedMonitors(TRenderFrame& frame, const QList<QPair<QString, bool>>& monitors)
{
    TXmlMonitorInfoList list;
    for (const auto& [name, primary] : monitors) {
        auto* monitor = new TXmlMonitorInfo;
        monitor->device_name = name;
        monitor->flags = primary ? TXmlMonitorInfo::PrimaryFlag : 0;
        list.fMonitors.append(monitor);
    }
    frame.updateMonitorInfo(list);
}

// A stand-in for the connection-properties dialog: the test's answer plays
// the person and writes into the connection.
class PropertiesDialog : public QDialog
{
    Q_OBJECT
public:
    PropertiesDialog(QList<TConnection*>* connections, QWidget* parent) : QDialog(parent)
    {
        if (connections)
            fConnections = *connections;
    }
    QList<TConnection*> fConnections;
};

} // namespace

class TstRemoteScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // rules
    void afterSessionEnd_data();
    void afterSessionEnd();
    void stretchedFrameSize_data();
    void stretchedFrameSize();
    void boundedFrameSize_data();
    void boundedFrameSize();
    void scrolledValue_data();
    void scrolledValue();
    void keyCombinationTable();

    // the window
    void formToolbarAndMenus();
    void notLoggedOnStaysEmptyAndOpen();
    void remoteScreenNotMirroredRightToLeft();
    void captionAndLogLines_data();
    void captionAndLogLines();
    void connectionGone();
    void viewModes();
    void sizeHintAndFit();
    void hostScreenChangesTwiceInARow();
    void settingsPushedAsEvents_data();
    void settingsPushedAsEvents();
    void monitorsMenu();
    void keyCombinationsAndSas_data();
    void keyCombinationsAndSas();
    void eventFilterKeysAndWheel();
    void deactivationReleasesModifiers();
    void toolbarRevealAndHide();
    void advancedScroll_data();
    void advancedScroll();

private:
    TRemoteScreenForm* open(bool fullControl);

    std::unique_ptr<WindowFixture> fFixture;
    TConnection* fConnection = nullptr;
    QPointer<TRemoteScreenForm> fForm;
};

void TstRemoteScreen::init()
{
    fFixture = std::make_unique<WindowFixture>();
    // A port nobody listens on: the window never gets that far here.
    fConnection = fFixture->addConnection(1);
    QVERIFY(fConnection);
}

void TstRemoteScreen::cleanup()
{
    if (fForm)
        delete fForm;
    QVERIFY(fFixture->settle());
    fFixture.reset();
}

TRemoteScreenForm* TstRemoteScreen::open(bool fullControl)
{
    fForm = fFixture->openWindow(*fConnection, fullControl);
    return fForm;
}

// ---------------------------------------------------------------- rules

void TstRemoteScreen::afterSessionEnd_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("loggedOn");
    QTest::addColumn<TAfterEnd>("expected");
    QTest::newRow("lost, logged on") << 6 << true << TAfterEnd::Reconnect;
    QTest::newRow("lost, not logged on") << 6 << false << TAfterEnd::Close;
    QTest::newRow("logon, logged on") << 2 << true << TAfterEnd::LogOnAgain;
    QTest::newRow("logon, not logged on") << 2 << false << TAfterEnd::LogOnAgain;
    for (int state : {0, 1, 3, 4, 8}) {
        QTest::addRow("state %d", state) << state << true << TAfterEnd::CloseAfterQuietLogon;
        QTest::addRow("state %d, not logged on", state) << state << false << TAfterEnd::CloseAfterQuietLogon;
    }
}

void TstRemoteScreen::afterSessionEnd()
{
    QFETCH(int, state);
    QFETCH(bool, loggedOn);
    QFETCH(TAfterEnd, expected);
    QCOMPARE(TScreenWindowRules::afterSessionEnd(state, loggedOn), expected);
}

void TstRemoteScreen::stretchedFrameSize_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QSize>("host");
    QTest::addColumn<bool>("constant");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("taller view") << QSize(1000, 900) << QSize(1280, 1024) << true << QSize(1000, 800);
    QTest::newRow("wider view") << QSize(1500, 800) << QSize(1280, 1024) << true << QSize(1000, 800);
    QTest::newRow("free proportions") << QSize(1500, 800) << QSize(1280, 1024) << false << QSize(1500, 800);
    QTest::newRow("same proportions") << QSize(640, 400) << QSize(1280, 800) << true << QSize(640, 400);
    // 700 x 3 / 4 = 525; 333 x 4 / 3 = 444: whole pixels, halves away from zero
    QTest::newRow("rounded width") << QSize(1000, 333) << QSize(1024, 768) << true << QSize(444, 333);
    QTest::newRow("half rounded up") << QSize(3, 10) << QSize(2, 1) << true << QSize(3, 2);
    QTest::newRow("no Host screen yet") << QSize(800, 600) << QSize(0, 0) << true << QSize(800, 600);
    QTest::newRow("empty view") << QSize(0, 0) << QSize(1280, 1024) << true << QSize(0, 0);
}

void TstRemoteScreen::stretchedFrameSize()
{
    QFETCH(QSize, view);
    QFETCH(QSize, host);
    QFETCH(bool, constant);
    QFETCH(QSize, expected);
    QCOMPARE(TScreenWindowRules::stretchedFrameSize(view, host, constant), expected);
}

void TstRemoteScreen::boundedFrameSize_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("limit");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("fits") << QSize(800, 600) << QSize(1600, 970) << QSize(-1, -1);
    QTest::newRow("exactly fits") << QSize(1600, 970) << QSize(1600, 970) << QSize(-1, -1);
    QTest::newRow("too wide") << QSize(1920, 600) << QSize(1600, 970) << QSize(1600, 600);
    QTest::newRow("too tall") << QSize(800, 1200) << QSize(1600, 970) << QSize(800, 970);
    QTest::newRow("both") << QSize(2560, 1440) << QSize(1600, 970) << QSize(1600, 970);
    QTest::newRow("no room") << QSize(800, 600) << QSize(-10, 970) << QSize(-1, -1);
}

void TstRemoteScreen::boundedFrameSize()
{
    QFETCH(QSize, frame);
    QFETCH(QSize, limit);
    QFETCH(QSize, expected);
    QCOMPARE(TScreenWindowRules::boundedFrameSize(frame, limit), expected);
}

void TstRemoteScreen::scrolledValue_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expected");
    // a 500-pixel area: bands of 100 pixels at each end
    QTest::newRow("right band") << 450 << 20 << 0 << 300 << 27;
    QTest::newRow("right band, at the end") << 450 << 300 << 0 << 300 << 300;
    QTest::newRow("band edge is outside") << 400 << 20 << 0 << 300 << 20;
    QTest::newRow("left band") << 50 << 20 << 0 << 300 << 13;
    QTest::newRow("left band, at the start") << 50 << 0 << 0 << 300 << 0;
    QTest::newRow("middle") << 250 << 20 << 0 << 300 << 20;
    QTest::newRow("nothing to scroll") << 450 << 0 << 0 << 0 << 0;
    QTest::newRow("odd range") << 450 << 20 << 5 << 300 << 20;
}

void TstRemoteScreen::scrolledValue()
{
    QFETCH(int, at);
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, expected);
    QCOMPARE(TScreenWindowRules::scrolledValue(at, 500, value, minimum, maximum), expected);
}

void TstRemoteScreen::keyCombinationTable()
{
    const QList<QPair<QString, QList<unsigned int>>> expected{
        {"Alt+Tab", {0x12, 0x09}},       {"Ctrl+Esc", {0x11, 0x1B}}, {"Win", {0x5B}},
        {"Win+D", {0x5B, 0x44}},         {"Win+E", {0x5B, 0x45}},    {"Win+L", {0x5B, 0x4C}},
        {"Alt+F4", {0x12, 0x73}},        {"Ctrl+Shift+Esc", {0x11, 0x10, 0x1B}},
        {"PrintScreen", {0x2C}},
    };
    const QList<TScreenWindowRules::TKeyCombination>& table = TScreenWindowRules::keyCombinations();
    QCOMPARE(table.size(), expected.size());
    for (qsizetype i = 0; i < table.size(); ++i) {
        QCOMPARE(table.at(i).text, expected.at(i).first);
        QCOMPARE(table.at(i).virtualKeys, expected.at(i).second);
    }
    QCOMPARE(&TScreenWindowRules::keyCombinations(), &table);
}

// ---------------------------------------------------------------- the window

void TstRemoteScreen::formToolbarAndMenus()
{
    TRemoteScreenForm* form = open(true);
    QCOMPARE(form->objectName(), QStringLiteral("TRemoteScreenForm"));
    QVERIFY(form->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(form->isWindow());

    struct Row
    {
        const char* name;
        const char* text;
        const char* toolTip;
        bool checkable;
        bool hasIcon;
        QAction::MenuRole role;
    };
    const Row rows[] = {
        {"actRmNormal", "Normal view", "Normal view", true, false, QAction::TextHeuristicRole},
        {"actRmStretch", "Stretch view", "Stretch view", true, false, QAction::TextHeuristicRole},
        {"actTest", "Test", "Test", false, false, QAction::TextHeuristicRole},
        {"actSettings", "Settings...", "Settings", false, true, QAction::PreferencesRole},
        {"actFullControl", "Full control", "Full control", true, true, QAction::TextHeuristicRole},
        {"actSendAltCtrlDel", "Send Ctrl+Alt+Del", "Send Ctrl+Alt+Del", false, false, QAction::TextHeuristicRole},
        {"actGetClipboard", "Get remote clipboard", "Get remote clipboard", false, true, QAction::TextHeuristicRole},
        {"actSetClipboard", "Set remote clipboard", "Set remote clipboard", false, true, QAction::TextHeuristicRole},
        {"actSendClipboardAsKeystrokes", "Send clipboard as keystrokes", "Send clipboard as keystrokes", false, false,
         QAction::NoRole},
        {"actSystemKeys", "Send key combinations to the remote computer",
         "Send key combinations to the remote computer", true, false, QAction::NoRole},
    };
    for (const Row& row : rows) {
        auto* action = form->findChild<QAction*>(QLatin1String(row.name));
        QVERIFY2(action, row.name);
        QCOMPARE(action->text(), QLatin1String(row.text));
        QCOMPARE(action->toolTip(), QLatin1String(row.toolTip));
        QCOMPARE(action->isCheckable(), row.checkable);
        QCOMPARE(!action->icon().isNull(), row.hasIcon);
        QCOMPARE(action->menuRole(), row.role);
    }
    auto* normal = form->findChild<QAction*>("actRmNormal");
    QVERIFY(normal->actionGroup() && normal->actionGroup()->isExclusive());
    QCOMPARE(normal->actionGroup(), form->findChild<QAction*>("actRmStretch")->actionGroup());
    QVERIFY(!form->findChild<QAction*>("actTest")->isVisible());
    QVERIFY(!form->findChild<QAction*>("actSystemKeys")->isVisible());
    // Settings come with the settings dialogs; the clipboard's actions work.
    QVERIFY(!form->findChild<QAction*>("actSettings")->isEnabled());
    QVERIFY(form->findChild<QAction*>("actGetClipboard")->isEnabled());
    QVERIFY(form->findChild<QAction*>("actSetClipboard")->isEnabled());
    QVERIFY(form->findChild<QAction*>("actSendClipboardAsKeystrokes")->isEnabled());

    // The toolbar: four action buttons, the monitors button and the menu button.
    QFrame* toolbar = form->toolbar();
    QVERIFY(toolbar && toolbar->parentWidget() == form);
    const QList<QToolButton*> buttons = toolbar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(buttons.size(), 6);
    QCOMPARE(buttons.at(0)->defaultAction(), form->findChild<QAction*>("actFullControl"));
    QCOMPARE(buttons.at(1)->defaultAction(), form->findChild<QAction*>("actSettings"));
    QCOMPARE(buttons.at(2)->defaultAction(), form->findChild<QAction*>("actGetClipboard"));
    QCOMPARE(buttons.at(3)->defaultAction(), form->findChild<QAction*>("actSetClipboard"));
    QCOMPARE(buttons.at(4)->toolTip(), QStringLiteral("Monitors"));
    QCOMPARE(buttons.at(4)->menu(), form->monitorsMenu());
    QCOMPARE(buttons.at(4)->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(buttons.at(5)->toolTip(), QStringLiteral("Menu"));
    QCOMPARE(buttons.at(5)->menu(), form->mainMenu());
    QVERIFY(!buttons.at(4)->icon().isNull() && !buttons.at(5)->icon().isNull());
    // The menus belong to the window, not to the toolbar.
    QCOMPARE(form->monitorsMenu()->parent(), form);
    QCOMPARE(form->mainMenu()->parent(), form);

    QCOMPARE(menuTexts(*form->mainMenu()),
             QStringList({"|View mode", "Normal view", "Stretch view", "|", "Send Ctrl+Alt+Del", "Send keys", "|",
                          "Send clipboard as keystrokes"}));
    QMenu* keys = nullptr;
    for (QAction* action : form->mainMenu()->actions())
        if (action->menu())
            keys = action->menu();
    QVERIFY(keys);
    QCOMPARE(menuTexts(*keys), QStringList({"Alt+Tab", "Ctrl+Esc", "Win", "Win+D", "Win+E", "Win+L", "Alt+F4",
                                            "Ctrl+Shift+Esc", "PrintScreen"}));
    // Before a monitor list: the entire desktop alone, checked.
    QCOMPARE(menuTexts(*form->monitorsMenu()), QStringList({"Entire desktop"}));
    QVERIFY(form->monitorsMenu()->actions().first()->isChecked());
    QVERIFY(form->renderFrame()->actions().contains(form->findChild<QAction*>("actSendAltCtrlDel")));

    // Hidden toolbar, the handle at the top centre.
    QVERIFY(!toolbar->isVisible());
    QFrame* handle = form->toolbarHandle();
    QVERIFY(handle->isVisible());
    QCOMPARE(handle->width(), std::max(toolbar->width(), 201) / 2);
    QCOMPARE(handle->height(), 7);
    QCOMPARE(handle->y(), 0);
    QCOMPARE(handle->x(), form->width() / 2 - handle->width() / 2);
    QCOMPARE(handle->frameShape(), QFrame::Panel);
    QCOMPARE(handle->frameShadow(), QFrame::Raised);
    form->resize(700, 500);
    QCOMPARE(handle->x(), 350 - handle->width() / 2);
    QCOMPARE(toolbar->x(), 350 - toolbar->width() / 2);
    grabForViewing(*form, QStringLiteral("remotescreen-empty"));
}

void TstRemoteScreen::notLoggedOnStaysEmptyAndOpen()
{
    TRemoteScreenForm* form = open(true);
    QVERIFY(!form->renderThread());
    QVERIFY(!form->reconnectPending());
    QVERIFY(!form->closePending());
    QTest::qWait(3 * SeamFixture::ShortPauseMs);
    QVERIFY(fForm);
    QVERIFY(form->isVisible());
    QVERIFY(!form->renderFrame()->firstFrameShown());
    QCOMPARE(TRemoteScreenForm::screenForms(), QList<TRemoteScreenForm*>({form}));
}

void TstRemoteScreen::remoteScreenNotMirroredRightToLeft()
{
    // Arabic and Hebrew lay the window out right to left; the remote screen
    // keeps its own left and right.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    TRemoteScreenForm* form = open(true);
    QCOMPARE(form->layoutDirection(), Qt::RightToLeft);
    auto* scrollArea = form->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
    QVERIFY(scrollArea);
    QCOMPARE(scrollArea->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(form->renderFrame()->layoutDirection(), Qt::LeftToRight);
    QVERIFY(!form->renderFrame()->isRightToLeft());
}

void TstRemoteScreen::captionAndLogLines_data()
{
    QTest::addColumn<bool>("fullControl");
    QTest::addColumn<bool>("logoff");
    QTest::newRow("full control") << true << false;
    QTest::newRow("view only, logoff on close") << false << true;
}

void TstRemoteScreen::captionAndLogLines()
{
    QFETCH(bool, fullControl);
    QFETCH(bool, logoff);
    fConnection->logoff_on_disconnect = logoff;
    // Reached before, so that a logoff has local state to clear.
    fConnection->fHostReached = true;
    TRemoteScreenForm* form = open(fullControl);
    QCOMPARE(form->windowTitle(), fullControl ? QStringLiteral("Office [Control]") : QStringLiteral("Office [View]"));
    QCOMPARE(form->renderFrame()->fFullControl.load(), fullControl);
    QVERIFY(fFixture->logLines().contains(fullControl ? QStringLiteral("Session \"Office\" (Full control): opened")
                                                      : QStringLiteral("Session \"Office\" (View only): opened")));
    // The switch follows the toolbar's button, and the caption with it.
    form->findChild<QAction*>("actFullControl")->toggle();
    QCOMPARE(form->renderFrame()->fFullControl.load(), !fullControl);
    QCOMPARE(form->windowTitle(), !fullControl ? QStringLiteral("Office [Control]") : QStringLiteral("Office [View]"));

    form->close();
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    QVERIFY(fFixture->logLines().contains(QStringLiteral("Session \"Office\": closed")));
    QCOMPARE(fFixture->logLines().contains(QStringLiteral("Logoff \"Office\"")), logoff);
    QVERIFY(TRemoteScreenForm::screenForms().isEmpty());
}

void TstRemoteScreen::connectionGone()
{
    // A window whose connection is gone: title of the form, nothing logged,
    // and the actions that need the connection do nothing.
    const QString id = fConnection->fRuntimeId;
    QVERIFY(fFixture->manager().deleteConnection(id));
    fConnection = fFixture->addConnection(1, QStringLiteral("Other"));
    fForm = new TRemoteScreenForm(true, id);
    fForm->show();
    QCOMPARE(fForm->windowTitle(), QStringLiteral("MainWindow"));
    QVERIFY(!fFixture->logLines().join('\n').contains(QStringLiteral("opened")));
    QVERIFY(!fForm->applyConnectionProperties());
    takeEvents(*fForm->renderFrame());
    fForm->findChild<QAction*>("actRmStretch")->trigger();
    fForm->saveMonitorChoice(1);
    fForm->applyConnectionQuality();
    fForm->applyConnectionFlags();
    QVERIFY(takeEvents(*fForm->renderFrame()).isEmpty());
    QVERIFY(!QFile::exists(fFixture->bookFile()));
    fForm->close();
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    QVERIFY(!fFixture->logLines().join('\n').contains(QStringLiteral("closed")));
}

void TstRemoteScreen::viewModes()
{
    fConnection->RenderMode = 7; // not a mode: normal view, repaired in the record
    fConnection->ConstProportions = true;
    TRemoteScreenForm* form = open(true);
    QCOMPARE(fConnection->RenderMode, 1);
    QCOMPARE(form->renderMode(), 1);
    QVERIFY(form->findChild<QAction*>("actRmNormal")->isChecked());
    TRenderFrame* frame = form->renderFrame();
    auto* area = form->findChild<QScrollArea*>("scrollArea");
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    form->resize(1000, 900);
    frame->fHostScreenWidth = 1280;
    frame->fHostScreenHeight = 1024;
    form->updateView();
    QCOMPARE(frame->size(), QSize(1280, 1024));
    QCOMPARE(frame->renderMode(), 1);

    form->findChild<QAction*>("actRmStretch")->trigger();
    QCOMPARE(fConnection->RenderMode, 2);
    QCOMPARE(form->renderMode(), 2);
    QCOMPARE(frame->renderMode(), 2);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->size(), QSize(1000, 900));
    QCOMPARE(frame->size(), QSize(1000, 800));
    form->resize(1500, 800);
    QCOMPARE(frame->size(), QSize(1000, 800));
    grabForViewing(*form, QStringLiteral("remotescreen-stretch"));

    // Without constant proportions the frame takes the whole view.
    fConnection->ConstProportions = false;
    QVERIFY(form->applyConnectionProperties());
    QCOMPARE(frame->size(), QSize(1500, 800));

    form->findChild<QAction*>("actRmNormal")->trigger();
    QCOMPARE(fConnection->RenderMode, 1);
    QCOMPARE(frame->size(), QSize(1280, 1024));
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // A choice the window keeps: the book is written moments later.
    QTRY_VERIFY(QFile::exists(fFixture->bookFile()));
}

void TstRemoteScreen::sizeHintAndFit()
{
    TRemoteScreenForm* form = open(true);
    TRenderFrame* frame = form->renderFrame();
    const QSize limit = form->maxWindowClientSize();
    QVERIFY(limit.isValid());

    // A Host screen larger than the screen: the window takes what fits.
    frame->fHostScreenWidth = limit.width() + 300;
    frame->fHostScreenHeight = limit.height() + 200;
    form->resizeHostScreenHandler();
    QCOMPARE(frame->size(), QSize(limit.width() + 300, limit.height() + 200));
    QCOMPARE(form->sizeHint(), limit);
    QCOMPARE(form->size(), limit);
    // The scroll area gets back its freedom after the pause.
    auto* area = form->findChild<QScrollArea*>("scrollArea");
    QCOMPARE(area->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QTRY_COMPARE_WITH_TIMEOUT(area->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding, kWaitMs);
    QCOMPARE(area->minimumSize(), QSize(0, 0));

    // A small one: the window shrinks to it, and its hint says nothing.
    frame->fHostScreenWidth = 320;
    frame->fHostScreenHeight = 200;
    form->resizeHostScreenHandler();
    QCOMPARE(form->size(), QSize(320, 200));
    QCOMPARE(frame->size(), QSize(320, 200));
    QCOMPARE(form->sizeHint(), QSize(-1, -1));

    form->findChild<QAction*>("actRmStretch")->trigger();
    QCOMPARE(form->sizeHint(), QSize(-1, -1));
    form->findChild<QAction*>("actRmNormal")->trigger();
    frame->hide();
    QCOMPARE(form->sizeHint(), QSize(-1, -1));
}

// The Host's screen shrinks while the window still holds the size it took
// for the larger one (within the pause before the scroll area gets its
// freedom back): the window follows at once, not only once its layout has
// had its next pass.
void TstRemoteScreen::hostScreenChangesTwiceInARow()
{
    TRemoteScreenForm* form = open(true);
    TRenderFrame* frame = form->renderFrame();
    const QSize limit = form->maxWindowClientSize();
    frame->fHostScreenWidth = limit.width() - 10;
    frame->fHostScreenHeight = limit.height() - 10;
    form->resizeHostScreenHandler();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(form->size(), limit - QSize(10, 10));

    frame->fHostScreenWidth = 320;
    frame->fHostScreenHeight = 200;
    form->resizeHostScreenHandler();
    QCOMPARE(form->size(), QSize(320, 200));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(form->size(), QSize(320, 200));
    QCOMPARE(frame->size(), QSize(320, 200));
}

void TstRemoteScreen::settingsPushedAsEvents_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("changeDepth");
    QTest::addColumn<bool>("changeFlags");
    QTest::newRow("accepted unchanged") << true << false << false;
    QTest::newRow("colour depth changed") << true << true << false;
    QTest::newRow("flags changed") << true << false << true;
    QTest::newRow("cancelled") << false << true << true;
}

void TstRemoteScreen::settingsPushedAsEvents()
{
    QFETCH(bool, accept);
    QFETCH(bool, changeDepth);
    QFETCH(bool, changeFlags);
    fFixture->windows().registerPropertiesDialog([](QList<TConnection*>* connections, QWidget* parent) {
        return std::make_unique<PropertiesDialog>(connections, parent);
    });
    fConnection->codec_type = 1;
    fConnection->codec_quality = 70;
    TRemoteScreenForm* form = open(true);
    QVERIFY(form->findChild<QAction*>("actSettings")->isEnabled());
    TRenderFrame* frame = form->renderFrame();
    // At construction: the quality.
    QCOMPARE(takeKinds(*frame), QList<Event>({{15, 70, 1}}));

    QPointer<PropertiesDialog> shown;
    fFixture->seam().answerNext([&](const UiSeam::TQuestion& question) {
        shown = qobject_cast<PropertiesDialog*>(question.dialog);
        if (accept && shown && shown->fConnections.size() == 1 && shown->parent() == fForm) {
            TConnection* c = shown->fConnections.first();
            c->Caption = QStringLiteral("Renamed");
            c->codec_quality = 55;
            if (changeDepth)
                c->ColorDepth = 3;
            if (changeFlags)
                c->Flags = 0x24;
        }
        return UiSeam::TAnswer{accept ? QDialog::Accepted : QDialog::Rejected, {}};
    });
    form->findChild<QAction*>("actSettings")->trigger();
    QVERIFY(shown.isNull()); // the dialog was made for this run only
    QCOMPARE(fFixture->seam().asked().size(), 1);
    QCOMPARE(fFixture->seam().asked().first().className, QStringLiteral("PropertiesDialog"));

    QList<Event> expected;
    if (accept) {
        if (changeFlags)
            expected.append({7, 0, 0x24});
        if (changeDepth)
            expected.append({3, 0, TCommonUtils::pixelFormatToInt(3)});
        expected.append({15, 55, 1});
    }
    const QList<Event> events = takeKinds(*frame);
    QVERIFY2(events == expected, qPrintable(describe(events)));
    QCOMPARE(form->windowTitle(), accept ? QStringLiteral("Renamed [Control]") : QStringLiteral("Office [Control]"));
    if (accept && changeDepth) {
        // A second later the Host is asked to refresh the whole screen.
        QList<Event> later;
        QTRY_VERIFY_WITH_TIMEOUT((later += takeKinds(*frame), !later.isEmpty()), kWaitMs);
        QCOMPARE(later, QList<Event>({{4, 0, 0}}));
    } else {
        QTest::qWait(3 * SeamFixture::ShortPauseMs);
        QVERIFY(takeKinds(*frame).isEmpty());
    }
}

void TstRemoteScreen::monitorsMenu()
{
    fConnection->last_monitor = 1;
    TRemoteScreenForm* form = open(true);
    TRenderFrame* frame = form->renderFrame();
    takeEvents(*frame);
    // The window sets the pending choice before each screen thread; with no
    // Host here the test plays that part.
    frame->fPendingMonitor = fConnection->last_monitor;
    feedMonitors(*frame, {{QStringLiteral("\\\\.\\DISPLAY1"), false}, {QStringLiteral("\\\\.\\DISPLAY2"), true}});
    QTRY_COMPARE_WITH_TIMEOUT(menuTexts(*form->monitorsMenu()),
                              QStringList({"Entire desktop", "|", "\\\\.\\DISPLAY1", "\\\\.\\DISPLAY2 (primary)"}),
                              kWaitMs);
    const QList<QAction*> entries = form->monitorsMenu()->actions();
    QVERIFY(entries.at(3)->isChecked());
    QVERIFY(!entries.at(0)->isChecked());
    QCOMPARE(takeKinds(*frame), QList<Event>({{11, 0, 1}}));

    // The same choice again: sent, not saved.
    entries.at(3)->trigger();
    QCOMPARE(takeKinds(*frame), QList<Event>({{11, 0, 1}}));
    QVERIFY(fFixture->manager().bookSaver().changedBooks().isEmpty());
    QVERIFY(!QFile::exists(fFixture->bookFile()));
    // Another: sent and saved with the books.
    entries.at(2)->trigger();
    QCOMPARE(takeKinds(*frame), QList<Event>({{11, 0, 0}}));
    QCOMPARE(fConnection->last_monitor, 0);
    QTRY_VERIFY(QFile::exists(fFixture->bookFile()));
    QVERIFY(entries.at(2)->isChecked() && !entries.at(3)->isChecked());
    QVERIFY(QFile::remove(fFixture->bookFile()));
    form->monitorsMenu()->actions().first()->trigger();
    QCOMPARE(takeKinds(*frame), QList<Event>({{11, 0, -1}}));
    QCOMPARE(fConnection->last_monitor, -1);
    QTRY_VERIFY(QFile::exists(fFixture->bookFile()));

    // A list equal to the last one rebuilds nothing; a new one does.
    QAction* first = form->monitorsMenu()->actions().first();
    feedMonitors(*frame, {{QStringLiteral("\\\\.\\DISPLAY1"), false}, {QStringLiteral("\\\\.\\DISPLAY2"), true}});
    QTest::qWait(SeamFixture::ShortPauseMs);
    QCOMPARE(form->monitorsMenu()->actions().first(), first);
    feedMonitors(*frame, {{QStringLiteral("\\\\.\\DISPLAY1"), true}});
    QTRY_COMPARE_WITH_TIMEOUT(menuTexts(*form->monitorsMenu()),
                              QStringList({"Entire desktop", "|", "\\\\.\\DISPLAY1 (primary)"}), kWaitMs);
    QVERIFY(form->monitorsMenu()->actions().first()->isChecked());
}

void TstRemoteScreen::keyCombinationsAndSas_data()
{
    QTest::addColumn<bool>("fullControl");
    QTest::newRow("full control") << true;
    QTest::newRow("view only") << false;
}

void TstRemoteScreen::keyCombinationsAndSas()
{
    QFETCH(bool, fullControl);
    TRemoteScreenForm* form = open(fullControl);
    TRenderFrame* frame = form->renderFrame();
    takeEvents(*frame);
    QMenu* keys = nullptr;
    for (QAction* action : form->mainMenu()->actions())
        if (action->menu())
            keys = action->menu();
    QVERIFY(keys);
    keys->actions().at(7)->trigger(); // Ctrl+Shift+Esc
    form->findChild<QAction*>("actSendAltCtrlDel")->trigger();
    const QList<Event> expected =
        fullControl ? QList<Event>({{2, 0x11, 0}, {2, 0x10, 0}, {2, 0x1B, 0}, {2, 0x1B, 2}, {2, 0x10, 2},
                                    {2, 0x11, 2}, {8, 0, 0}})
                    : QList<Event>();
    const QList<Event> events = takeKinds(*frame);
    QVERIFY2(events == expected, qPrintable(describe(events)));
}

void TstRemoteScreen::eventFilterKeysAndWheel()
{
    TRemoteScreenForm* form = open(true);
    TRenderFrame* frame = form->renderFrame();
    takeEvents(*frame);

    // Tab, F10 and Alt+F4 reach the frame wherever the window meets them.
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        QList<Event> expected;
    } rows[] = {
        {Qt::Key_Tab, Qt::NoModifier, {{2, 0x09, 0}, {2, 0x09, 2}}},
        {Qt::Key_F10, Qt::NoModifier, {{2, 0x79, 0}, {2, 0x79, 2}}},
        {Qt::Key_F4, Qt::AltModifier, {{2, 0x73, 0}, {2, 0x73, 2}}},
        {Qt::Key_F4, Qt::NoModifier, {}},
        {Qt::Key_A, Qt::NoModifier, {}},
    };
    for (const auto& row : rows) {
        QKeyEvent press(QEvent::KeyPress, row.key, row.modifiers);
        QKeyEvent release(QEvent::KeyRelease, row.key, row.modifiers);
        QApplication::sendEvent(form, &press);
        QApplication::sendEvent(form, &release);
        const QList<Event> events = takeKinds(*frame);
        QVERIFY2(events == row.expected, qPrintable(QStringLiteral("key %1: %2").arg(row.key).arg(describe(events))));
    }
    // F4 without Alt, sent to the frame, takes the frame's own way.
    QTest::keyClick(frame, Qt::Key_F4);
    QCOMPARE(takeKinds(*frame), QList<Event>({{2, 0x73, 0}, {2, 0x73, 2}}));

    // The wheel never scrolls the view, and is not sent from outside the frame.
    frame->fHostScreenWidth = 3000;
    frame->fHostScreenHeight = 3000;
    form->updateView();
    auto* area = form->findChild<QScrollArea*>("scrollArea");
    QTRY_VERIFY_WITH_TIMEOUT(area->verticalScrollBar()->maximum() > 0, kWaitMs);
    QWheelEvent wheel(QPointF(5, 5), area->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &wheel);
    QCOMPARE(area->verticalScrollBar()->value(), 0);
    QVERIFY(takeKinds(*frame).isEmpty());
}

void TstRemoteScreen::deactivationReleasesModifiers()
{
    TRemoteScreenForm* form = open(true);
    TRenderFrame* frame = form->renderFrame();
    takeEvents(*frame);
    QTest::keyPress(frame, Qt::Key_Shift);
    QTest::keyPress(frame, Qt::Key_Control);
    QCOMPARE(takeKinds(*frame).size(), 2);
    // Another window becomes the active one.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(form);
    QVERIFY(form->isActiveWindow());
    QVERIFY(takeKinds(*frame).isEmpty());
    QApplication::setActiveWindow(&other);
    QVERIFY(!form->isActiveWindow());
    QCOMPARE(takeKinds(*frame), QList<Event>({{2, 0x10, 2}, {2, 0x11, 2}}));
    QVERIFY(frame->heldModifiers().isEmpty());
}

void TstRemoteScreen::toolbarRevealAndHide()
{
    TRemoteScreenForm* form = open(true);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QFrame* toolbar = form->toolbar();
    QFrame* handle = form->toolbarHandle();
    QCursor::setPos(form->mapToGlobal(QPoint(form->width() / 2, form->height() / 2)));

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(handle, &enter);
    QVERIFY(toolbar->isVisible());
    QVERIFY(!handle->isVisible());
    QVERIFY(form->toolbarTimerRunning());
    QCOMPARE(toolbar->y(), 0);
    QCOMPARE(toolbar->x(), form->width() / 2 - toolbar->width() / 2);
    grabForViewing(*form, QStringLiteral("remotescreen-toolbar"));

    // On a button of the toolbar it stays; anywhere else it goes at the next tick.
    auto* button = toolbar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly).at(1);
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::widgetAt(QCursor::pos()), static_cast<QWidget*>(button), kWaitMs);
    form->checkToolbarStateTimerHandler();
    QVERIFY(toolbar->isVisible());
    QVERIFY(form->toolbarTimerRunning());
    QCursor::setPos(form->mapToGlobal(QPoint(form->width() / 2, form->height() - 20)));
    QTRY_VERIFY_WITH_TIMEOUT(!toolbar->isVisible(), kWaitMs);
    QVERIFY(handle->isVisible());
    QVERIFY(!form->toolbarTimerRunning());
}

void TstRemoteScreen::advancedScroll_data()
{
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("normal view") << true << 1 << false << true;
    QTest::newRow("bar at its end") << true << 1 << true << false;
    QTest::newRow("stretch view") << true << 2 << false << false;
    QTest::newRow("switched off") << false << 1 << false << false;
}

void TstRemoteScreen::advancedScroll()
{
    QFETCH(bool, advanced);
    QFETCH(int, mode);
    QFETCH(bool, atEnd);
    QFETCH(bool, scrolls);
    fConnection->AdvMouseSroll = advanced;
    fConnection->RenderMode = mode;
    TRemoteScreenForm* form = open(true);
    form->resize(600, 400);
    TRenderFrame* frame = form->renderFrame();
    frame->fHostScreenWidth = 1600;
    frame->fHostScreenHeight = 1000;
    form->updateView();
    auto* area = form->findChild<QScrollArea*>("scrollArea");
    QScrollBar* bar = area->horizontalScrollBar();
    if (mode == 1)
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, kWaitMs);
    bar->setValue(atEnd ? bar->maximum() : 100);
    const int before = bar->value();

    fFixture->seam().setPause(UiSeam::TPause::ScreenScroll, 1);
    // The pointer in the right fifth of the view, half-way down.
    const QPoint inArea(area->width() - 10, area->height() / 2);
    const QPoint onFrame = frame->mapFrom(area, inArea);
    QMouseEvent move(QEvent::MouseMove, QPointF(onFrame), frame->mapToGlobal(QPointF(onFrame)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &move);
    if (!scrolls) {
        QCOMPARE(bar->value(), before);
        QVERIFY(!form->advancedScrollRunning());
        return;
    }
    QCOMPARE(bar->value(), before + 7);
    QVERIFY(form->advancedScrollRunning());
    // While the pointer rests there the view goes on scrolling, to the end.
    QCursor::setPos(frame->mapToGlobal(onFrame));
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), bar->maximum(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!form->advancedScrollRunning(), kWaitMs);
}

QTEST_MAIN(TstRemoteScreen)
#include "tst_remotescreen.moc"
