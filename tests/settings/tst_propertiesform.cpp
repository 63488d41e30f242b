// The connection-properties dialog with its form: pages, titles and the
// first page per way of opening it, the navigation, what the widgets show
// and write, multi-edit's undetermined widgets and what a person's clicks
// mark, the Internet-ID and proxy dialogs run from it, Restore Defaults,
// Return and Escape; and pictures of every page for looking at.

#include "settings/ui/connectionpropertiesform.h"
#include "settings/ui/internetidsettingsform.h"
#include "settings/ui/proxysettingsform.h"

#include "../session/managerfixture.h"

#include "options/opts.h"
#include "seamfixture.h"
#include "tempconfigdir.h"
#include "widgetgrab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDomDocument>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTest>

using xvmtest::TFakeServerContext;
using xvmtest::TTreeBuilder;
using UiSeam::TAnswer;
using UiSeam::TQuestion;

namespace {

// The account owns the shared book, whose changes are posted to the server. The local book belongs
// to no account, so edits in it send nothing. Tests that count messages choose their book by this.
const QString kAccount = QStringLiteral("{0a0a0a0a-0000-4000-8000-000000000001}");
const QString kShared = QStringLiteral("{b0000000-0000-4000-8000-0000000000b1}");
const QString kLocal = QStringLiteral("{b0000000-0000-4000-8000-0000000000b3}");

// Ends the program when the form has no such widget, so the result is used without a check
// throughout the tests.
template <typename T>
T* child(QWidget& form, const char* name)
{
    T* w = form.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

QStringList navigationTexts(QWidget& form)
{
    QStringList texts;
    auto* list = child<QListWidget>(form, "lwNavigation");
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Pages are identified by object name, because a row number stands for different pages depending
// on how the dialog was opened.
QString currentPage(QWidget& form)
{
    return child<QStackedWidget>(form, "stackedWidget")->currentWidget()->objectName();
}

// Each navigation item carries its page number under PageRole, and this looks for the item whose
// page has the wanted name. Row numbers would not do, as each mode leaves one page out of the
// list. For a page that is not listed the selection stays as it was.
void showPage(QWidget& form, const QString& page)
{
    auto* list = child<QListWidget>(form, "lwNavigation");
    for (int i = 0; i < list->count(); ++i) {
        if (TPropertyPages::page(list->item(i)->data(TPropertyPages::PageRole).toInt()).objectName == page)
            list->setCurrentRow(i);
    }
}

QPushButton* dialogButton(QWidget& form, QDialogButtonBox::StandardButton which)
{
    return child<QDialogButtonBox>(form, "buttonBox")->button(which);
}

// Clicks a button near its left end, where a check box or radio button has
// its indicator.
void click(QAbstractButton* button)
{
    // Real mouse events are used, so the button emits what a person's click would, and a tristate
    // box moves on by its own rules. A check box reacts only over its indicator and text, so the
    // middle of a wide one may miss. The button's page has to be shown first.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Looks for any QAbstractButton, so it serves push buttons, check boxes and radio buttons alike.
void click(QWidget& form, const char* name)
{
    click(child<QAbstractButton>(form, name));
}

// Types through key events, because QLineEdit emits textEdited() only for those and not for
// setText(). With an empty text the field ends up erased by hand, which still counts as editing.
void retype(QWidget& form, const char* edit, const QString& text)
{
    QLineEdit* e = child<QLineEdit>(form, edit);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
}

// Picks an item of a combo box as a person does (activated).
void choose(QWidget& form, const char* combo, int item)
{
    auto* box = child<QComboBox>(form, combo);
    box->setCurrentIndex(item);
    // setCurrentIndex() emits only the change signals. activated() is reserved for a person's
    // choice, so it is sent by hand for slots that tell the two apart.
    emit box->activated(item);
}

} // namespace

class TstPropertiesForm : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before a connection exists or is given a password.
    void initTestCase() { xvmtest::initStoredPasswordKey(); }
    void init();
    void cleanup();

    void modes_data();
    void modes();
    void navigation();
    void singleEditShowsAndWrites();
    void multiEditUndetermined();
    void multiEditClicks_data();
    void multiEditClicks();
    void subDialogs_data();
    void subDialogs();
    void restoreDefaults();
    void returnAndEscape_data();
    void returnAndEscape();
    void pagesForViewing();

private:
    // The builder is only a temporary; the connection stays in the manager's tree, so the returned
    // pointer can be put into a list and compared after the dialog has closed.
    TConnection* connection(const QString& book, const QString& caption)
    {
        return TTreeBuilder(*fManager).connection(book, nullptr, caption);
    }
    // A null list opens the default connection properties. The dialog is given a pointer to the
    // caller's list, so the list must be declared before the dialog and outlive it. It is shown
    // because isVisible() and the mouse clicks depend on that.
    std::unique_ptr<TConnectionPropertiesForm> form(QList<TConnection*>* list)
    {
        auto f = std::make_unique<TConnectionPropertiesForm>(list, *fManager, *fOpts);
        f->show();
        // Only a warning: a platform that does not report the exposure can still run the tests.
        if (!QTest::qWaitForWindowExposed(f.get()))
            qWarning("the dialog was not exposed");
        return f;
    }

    std::unique_ptr<xvmtest::TempConfigDir> fDir;
    std::unique_ptr<TOpts> fOpts;
    std::unique_ptr<TConnectionManager> fManager;
    std::unique_ptr<TFakeServerContext> fServer;
    std::unique_ptr<xvmtest::SeamFixture> fSeam;
};

// Each object is built on the one before: the manager gets the options, the fake server gets the
// manager, and the account is known before the shared book that names it is added.
void TstPropertiesForm::init()
{
    fDir = std::make_unique<xvmtest::TempConfigDir>();
    fOpts = std::make_unique<TOpts>(fDir->filePath(QStringLiteral("config.xml")));
    fManager = std::make_unique<TConnectionManager>();
    fManager->setOptions(fOpts.get());
    fServer = std::make_unique<TFakeServerContext>(*fManager);
    fServer->addAccount(kAccount, {kShared});
    TTreeBuilder tree(*fManager);
    tree.book(kShared, QStringLiteral("Shared"), true, kAccount);
    tree.book(kLocal, QStringLiteral("Local"));
    fSeam = std::make_unique<xvmtest::SeamFixture>();
}

// Takes things down in the reverse order of init(), so the server context goes before the manager
// it refers to, and the manager before its options.
void TstPropertiesForm::cleanup()
{
    fSeam.reset();
    fServer.reset();
    fManager.reset();
    fOpts.reset();
    fDir.reset();
}

// Multi-edit and the default mode have no General page and so open at Security. Only a single
// connection can be made the default for new ones, and only the default mode can be restored.
void TstPropertiesForm::modes_data()
{
    QTest::addColumn<int>("connections"); // -1: the default connection properties
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstPage");
    QTest::addColumn<bool>("setDefault");
    QTest::addColumn<bool>("restoreDefaults");

    QTest::newRow("single edit") << 1 << "Properties: Front desk" << "pageGeneral" << true << false;
    QTest::newRow("multi-edit") << 3 << "Properties: selected connections - 3" << "pageSecurity" << false << false;
    QTest::newRow("default mode") << -1 << "Default connection properties" << "pageSecurity" << false << true;
}

void TstPropertiesForm::modes()
{
    QFETCH(int, connections);
    QList<TConnection*> list;
    // With -1 the loop does not run and the list stays unused, since null is passed. The first
    // connection is always "Front desk", the name the single-edit title shows; the others become
    // "PC 1" and "PC 2".
    for (int i = 0; i < connections; ++i)
        list.append(connection(kLocal, i ? QStringLiteral("PC %1").arg(i) : QStringLiteral("Front desk")));
    auto f = form(connections < 0 ? nullptr : &list);
    QTEST(f->windowTitle(), "title");
    QTEST(currentPage(*f), "firstPage");
    QTEST(child<QCheckBox>(*f, "cbSetDefault")->isVisible(), "setDefault");
    QTEST(dialogButton(*f, QDialogButtonBox::RestoreDefaults)->isVisible(), "restoreDefaults");
    QVERIFY(dialogButton(*f, QDialogButtonBox::Ok)->isVisible());
    QVERIFY(dialogButton(*f, QDialogButtonBox::Cancel)->isVisible());
    QCOMPARE(child<QCheckBox>(*f, "cbSetDefault")->text(), QStringLiteral("Set as default for new connections"));

    QStringList expected{" General", " Security", " Authentication", " Internet-ID", " Network",
                         " Remote screen mode", " Codec", " Additional properties", " Cursor", " Keyboard"};
    // One of the ten entries drops out in each mode: Internet-ID at index 3 for a single
    // connection, whose server is set on the General page, and General at index 0 otherwise.
    expected.removeAt(connections == 1 ? 3 : 0);
    QCOMPARE(navigationTexts(*f), expected);
    // All ten pages stay in the stack. Only the navigation item is left out, so the widgets of an
    // unlisted page still exist and can be looked up.
    QCOMPARE(child<QStackedWidget>(*f, "stackedWidget")->count(), 10);

    // "Windows security" shows a stored choice but cannot be chosen.
    auto* method = child<QComboBox>(*f, "cbAuthMethod");
    // The flags of a single item are reached through the standard item model. A combo box given
    // another kind of model would fail here and not at a null pointer below.
    auto* model = qobject_cast<QStandardItemModel*>(method->model());
    QVERIFY(model);
    QCOMPARE(method->itemText(3), QStringLiteral("Windows security"));
    QVERIFY(!(model->item(3)->flags() & Qt::ItemIsEnabled));
    for (int i : {0, 1, 2, 4})
        QVERIFY(model->item(i)->flags() & Qt::ItemIsEnabled);
    // Going down from "Vantrel security" skips it.
    method->setCurrentIndex(2);
    method->setFocus();
    QTest::keyClick(method, Qt::Key_Down);
    QCOMPARE(method->currentIndex(), 4);
}

void TstPropertiesForm::navigation()
{
    QList<TConnection*> list{connection(kLocal, "A")};
    auto f = form(&list);
    showPage(*f, QStringLiteral("pageCursor"));
    QCOMPARE(currentPage(*f), QStringLiteral("pageCursor"));
    // An item without a page, or with one out of range, changes nothing.
    auto* nav = child<QListWidget>(*f, "lwNavigation");
    // Giving the list as parent appends the item. It has no data under PageRole, and toInt() on
    // that yields 0, which is itself a page number. The form therefore has to notice that the data
    // is absent, or it would jump away from the Cursor page.
    auto* stray = new QListWidgetItem(QStringLiteral("stray"), nav);
    nav->setCurrentItem(stray);
    QCOMPARE(currentPage(*f), QStringLiteral("pageCursor"));
    stray->setData(TPropertyPages::PageRole, 12);
    // Called directly, because the item is already the current one and selecting it again would
    // emit nothing. The number 12 lies beyond the ten pages and must not be used as an index.
    f->on_lwNavigation_currentItemChanged(stray, nullptr);
    QCOMPARE(currentPage(*f), QStringLiteral("pageCursor"));
    // QListWidget reports a null current item when its list becomes empty, so the slot must not
    // dereference it unchecked.
    f->on_lwNavigation_currentItemChanged(nullptr, nullptr);
    QCOMPARE(currentPage(*f), QStringLiteral("pageCursor"));
}

// Works on the shared book, so that OK can also be seen as a message to the account. The starting
// values differ from a new connection's where possible, otherwise a widget that was never filled
// would go unnoticed.
void TstPropertiesForm::singleEditShowsAndWrites()
{
    TConnection* pc = connection(kShared, "Front desk");
    pc->PeerHost = QStringLiteral("10.0.0.5");
    pc->peer_id = QStringLiteral("123-456-789");
    pc->Port = 6001;
    pc->fps = 30;
    pc->ColorDepth = 3;
    pc->codec_type = 0;
    // Bit 1 is the Blank screen box and bit 2 the Lock control box clicked later. Bit 8 belongs to
    // neither and has to survive the edit.
    pc->Flags = 8 | 1;
    pc->LocalCursorMode = 1;
    pc->SavePass = true;
    pc->setPassword(QStringLiteral("Host secret"));
    QList<TConnection*> list{pc};
    auto f = form(&list);

    QCOMPARE(child<QLineEdit>(*f, "leCaption")->text(), QStringLiteral("Front desk"));
    QVERIFY(child<QRadioButton>(*f, "rbDirectConnection")->isChecked());
    QVERIFY(child<QLineEdit>(*f, "leIpAddress")->isEnabled());
    // The peer ID is set but the connection is direct, so its field is disabled. What decides is
    // the way of connecting, not which fields have text.
    QVERIFY(!child<QLineEdit>(*f, "leId")->isEnabled());
    QVERIFY(!child<QPushButton>(*f, "pbChangeIdServer")->isEnabled());
    QCOMPARE(child<QLineEdit>(*f, "leSinglePassword")->text(), QStringLiteral("Host secret"));
    QCOMPARE(child<QSpinBox>(*f, "sbHostPort")->value(), 6001);
    // The position in the box is not the stored number: depth 3 is shown at index 2, and choosing
    // index 4 below stores 1.
    QCOMPARE(child<QComboBox>(*f, "cbColorFormat")->currentIndex(), 2);
    QVERIFY(child<QRadioButton>(*f, "rbCodecClassic")->isChecked());
    QVERIFY(child<QCheckBox>(*f, "cbEnableFpsLimit")->isChecked());
    // The limit is on, since 30 is not 0, but the box has no item for 30. It shows nothing instead
    // of a wrong number.
    QCOMPARE(child<QComboBox>(*f, "cbFpsLimit")->currentIndex(), -1);
    QVERIFY(child<QCheckBox>(*f, "cbBlankScreen")->isChecked());
    QVERIFY(child<QRadioButton>(*f, "rbLocalCurPoint")->isChecked());
    QCOMPARE(child<QLabel>(*f, "lbIdServer1")->text(), QStringLiteral("Internet-ID Server: default"));
    QCOMPARE(child<QLabel>(*f, "lbProxy")->text(), QStringLiteral("none"));

    // Switched to the Internet ID, renamed, no FPS limit, another format.
    click(*f, "rbInternetConnection");
    QVERIFY(!child<QLineEdit>(*f, "leIpAddress")->isEnabled());
    QVERIFY(child<QLineEdit>(*f, "leId")->isEnabled());
    QVERIFY(child<QPushButton>(*f, "pbChangeIdServer")->isEnabled());
    retype(*f, "leCaption", QStringLiteral("Reception"));
    showPage(*f, QStringLiteral("pageQuality"));
    // In single edit the box has only two states, so one click clears it. That is stored as an fps
    // of 0.
    click(*f, "cbEnableFpsLimit");
    QVERIFY(!child<QComboBox>(*f, "cbFpsLimit")->isEnabled());
    choose(*f, "cbColorFormat", 4);
    showPage(*f, QStringLiteral("pageAdditional"));
    click(*f, "cbLockControl");
    QTest::mouseClick(dialogButton(*f, QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(f->result(), int(QDialog::Accepted));

    QCOMPARE(pc->Caption, QStringLiteral("Reception"));
    QVERIFY(pc->use_internet_id);
    // Both addresses are kept. Switching the way of connecting only disables a field and does not
    // clear what it holds, so switching back loses nothing.
    QCOMPARE(pc->peer_id, QStringLiteral("123-456-789"));
    QCOMPARE(pc->PeerHost, QStringLiteral("10.0.0.5"));
    QCOMPARE(pc->fps, 0);
    QCOMPARE(int(pc->ColorDepth), 1);
    // The two bits set at the start plus the one just clicked: 9 becomes 11.
    QCOMPARE(pc->Flags, 8u | 2u | 1u);
    QCOMPARE(pc->password(), QStringLiteral("Host secret"));
    // Caption, flags and the rest were changed together, yet the account gets a single message for
    // the whole edit.
    QCOMPARE(fServer->takeMessages(kAccount).size(), size_t(1));
    // The "Set as default" box was not ticked, so the stored defaults stay as they were.
    QVERIFY(fOpts->default_connection.isEmpty());
}

// Both connections are new and have equal values, and the widgets still start undetermined.
// Multi-edit does not look for values in common; a widget shows something definite only after it
// has been used.
void TstPropertiesForm::multiEditUndetermined()
{
    QList<TConnection*> list{connection(kLocal, "A"), connection(kLocal, "B")};
    auto f = form(&list);
    for (const char* name : {"cbSaveSinglePassword", "cbSaveUsrPwdPass", "cbAutoLogon", "cbAutoCheckOnlineStatus",
                             "cbUseIPv6", "cbAdvMouseScroll", "cbConstProportions", "cbEnableFpsLimit",
                             "cbBlankScreen", "cbLockControl", "cbDisableAero", "cbRemoveWallpaper",
                             "cbCaptureAlpha", "cbLockOnDisconnect", "cbLogoffDisconnect"}) {
        auto* box = child<QCheckBox>(*f, name);
        QVERIFY2(box->isTristate() && box->checkState() == Qt::PartiallyChecked, name);
    }
    for (const char* name : {"leSinglePassword", "leUsrPwdUsername", "leUsrPwdPassword", "leComment"}) {
        auto* edit = child<QLineEdit>(*f, name);
        QVERIFY2(edit->text().isEmpty() && edit->placeholderText() == QStringLiteral("Not modified"), name);
    }
    for (const char* name : {"cbAuthMethod", "cbQuality", "cbColorFormat"})
        QVERIFY2(child<QComboBox>(*f, name)->currentIndex() == -1, name);
    // A spin box cannot be blank, so these two show a fixed starting value that says nothing about
    // the connections. Whether it is written depends on the "modified" property alone.
    QCOMPARE(child<QSpinBox>(*f, "sbHostPort")->value(), 5650);
    QCOMPARE(child<QSpinBox>(*f, "sbSortOrder")->value(), 0);
    QVERIFY(!child<QRadioButton>(*f, "rbCodecNextgen")->isChecked());
    QVERIFY(!child<QRadioButton>(*f, "rbCodecClassic")->isChecked());
    // No button of a group is checked, which QButtonGroup reports as -1.
    for (const char* name : {"fViewModeGroup", "fLocalCursorGroup", "fRemoteCursorGroup", "fKeyboardGroup"})
        QVERIFY2(f->findChild<QButtonGroup*>(name)->checkedId() == -1, name);
    // A partially checked box counts as checked: the limit stays at "15".
    QVERIFY(child<QComboBox>(*f, "cbFpsLimit")->isEnabled());
    QCOMPARE(child<QComboBox>(*f, "cbFpsLimit")->currentText(), QStringLiteral("15"));
    // Filling the widgets must not look like a person's change, or pressing OK at once would
    // overwrite the connections. An object without the property gives false as well.
    for (QObject* o : f->findChildren<QObject*>())
        QVERIFY2(!o->property("modified").toBool(), qPrintable(o->objectName()));

    showPage(*f, QStringLiteral("pageAdditional"));
    xvmtest::grabForViewing(*f, QStringLiteral("properties-multi-edit-additional"));
    showPage(*f, QStringLiteral("pageQuality"));
    xvmtest::grabForViewing(*f, QStringLiteral("properties-multi-edit-codec"));

    // A first click leaves a box checked, the next ones toggle it.
    auto* ipv6 = child<QCheckBox>(*f, "cbUseIPv6");
    showPage(*f, QStringLiteral("pageNetwork"));
    click(*f, "cbUseIPv6");
    // Qt steps a tristate box from partially checked to checked, so the first click always sets
    // it. The box then has to drop its third state: if it stayed tristate, the click after
    // "unchecked" would bring back "partially checked" and not the check mark expected at the end.
    QCOMPARE(ipv6->checkState(), Qt::Checked);
    QVERIFY(!ipv6->isTristate());
    QVERIFY(ipv6->property("modified").toBool());
    click(*f, "cbUseIPv6");
    QCOMPARE(ipv6->checkState(), Qt::Unchecked);
    click(*f, "cbUseIPv6");
    QCOMPARE(ipv6->checkState(), Qt::Checked);
}

// The columns give the action, the XML element it may change, and that element's text in
// connections A and B after OK. The starting values are set in multiEditClicks(); where A and B
// end up different, the element was left alone or only one bit of it changed.
void TstPropertiesForm::multiEditClicks_data()
{
    QTest::addColumn<QString>("does");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("after"); // of the two connections; their "before" differs

    // Nothing was touched, so each keeps its own comment although the field was empty when OK was
    // pressed.
    QTest::newRow("OK at once") << "" << "comment" << QStringList{"a", "b"};
    QTest::newRow("comment typed") << "comment" << "comment" << QStringList{"rack", "rack"};
    // The field looks just as it did at the start, but it has been edited, so the empty text is
    // written to both.
    QTest::newRow("comment typed and erased") << "comment erased" << "comment" << QStringList{"", ""};
    QTest::newRow("IPv6 once") << "IPv6 once" << "use_ip_v_6" << QStringList{"true", "true"};
    QTest::newRow("IPv6 twice") << "IPv6 twice" << "use_ip_v_6" << QStringList{"false", "false"};
    // The field already shows 5650, so Reset changes nothing and marks nothing. The ports 6000 and
    // 6001 stay.
    QTest::newRow("Reset at 5650") << "reset" << "Port" << QStringList{"6000", "6001"};
    // Here the value went to 7000 and back. It ends where it began but counts as changed, so 5650
    // is written to both.
    QTest::newRow("changed, then Reset") << "change and reset" << "Port" << QStringList{"5650", "5650"};
    // Choosing a limit without touching the box that switches it on writes nothing, so A keeps 30
    // and B keeps 0.
    QTest::newRow("FPS item only") << "fps item" << "fps" << QStringList{"30", "0"};
    QTest::newRow("FPS box cleared") << "fps box off" << "fps" << QStringList{"0", "0"};
    // With the box checked the chosen item counts: index 19 is the entry "20".
    QTest::newRow("FPS box and item") << "fps box and item" << "fps" << QStringList{"20", "20"};
    QTest::newRow("Classic codec") << "classic" << "codec_type" << QStringList{"0", "0"};
    QTest::newRow("view mode") << "stretch" << "RenderMode" << QStringList{"2", "2"};
    // Only the bit clicked is merged into each connection's own flags: 8 becomes 9 and 0 becomes
    // 1. Writing the whole number would give both the same value.
    QTest::newRow("one Flags bit") << "blank" << "Flags" << QStringList{"9", "1"};
}

void TstPropertiesForm::multiEditClicks()
{
    QFETCH(QString, does);
    QFETCH(QString, element);
    // One connection in each book, so the message count at the end comes from A alone.
    TConnection* a = connection(kShared, "A");
    TConnection* b = connection(kLocal, "B");
    a->comment = QStringLiteral("a");
    b->comment = QStringLiteral("b");
    a->use_ip_v_6 = true;
    a->Port = 6000;
    b->Port = 6001;
    a->fps = 30;
    a->codec_type = 1;
    // Both start with codec 1, so the 0 written by the Classic row can be told from an untouched
    // value.
    b->codec_type = 1;
    a->RenderMode = 1;
    b->RenderMode = 4;
    a->Flags = 8;
    QList<TConnection*> list{a, b};
    // Both connections are serialized before the dialog opens. This is the reference for checking
    // that no other element changed.
    QList<QByteArray> before;
    for (TConnection* c : list) {
        QByteArray bytes;
        c->serialize(bytes);
        before.append(bytes);
    }
    auto f = form(&list);

    if (does.startsWith(QLatin1String("comment"))) {
        showPage(*f, QStringLiteral("pageAdditional"));
        QTest::keyClicks(child<QLineEdit>(*f, "leComment"), QStringLiteral("rack"));
        // The "Not modified" hint has to go with the first edit, or an erased field would still
        // claim to be unmodified.
        QVERIFY(child<QLineEdit>(*f, "leComment")->placeholderText().isEmpty());
        if (does.endsWith(QLatin1String("erased"))) {
            // One Backspace for each letter of "rack".
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(child<QLineEdit>(*f, "leComment"), Qt::Key_Backspace);
        }
    } else if (does.startsWith(QLatin1String("IPv6"))) {
        showPage(*f, QStringLiteral("pageNetwork"));
        click(*f, "cbUseIPv6");
        if (does.endsWith(QLatin1String("twice")))
            click(*f, "cbUseIPv6");
    } else if (does == QLatin1String("reset")) {
        showPage(*f, QStringLiteral("pageNetwork"));
        click(*f, "pbResetPort");
        // The value was 5650 before and after, so the click must not leave a mark.
        QVERIFY(!child<QSpinBox>(*f, "sbHostPort")->property("modified").toBool());
    } else if (does == QLatin1String("change and reset")) {
        showPage(*f, QStringLiteral("pageNetwork"));
        child<QSpinBox>(*f, "sbHostPort")->setValue(7000);
        click(*f, "pbResetPort");
        QCOMPARE(child<QSpinBox>(*f, "sbHostPort")->value(), 5650);
    } else if (does == QLatin1String("fps item")) {
        showPage(*f, QStringLiteral("pageQuality"));
        choose(*f, "cbFpsLimit", 4);
    } else if (does == QLatin1String("fps box off")) {
        showPage(*f, QStringLiteral("pageQuality"));
        // Two clicks are needed to clear it: the first takes the box from partially checked to
        // checked, the second to unchecked.
        click(*f, "cbEnableFpsLimit"); // checked
        click(*f, "cbEnableFpsLimit"); // unchecked
        QVERIFY(!child<QComboBox>(*f, "cbFpsLimit")->isEnabled());
    } else if (does == QLatin1String("fps box and item")) {
        showPage(*f, QStringLiteral("pageQuality"));
        click(*f, "cbEnableFpsLimit");
        choose(*f, "cbFpsLimit", 19);
    } else if (does == QLatin1String("classic")) {
        showPage(*f, QStringLiteral("pageQuality"));
        click(*f, "rbCodecClassic");
    } else if (does == QLatin1String("stretch")) {
        showPage(*f, QStringLiteral("pageRmScrMode"));
        click(*f, "rbStretch");
    } else if (does == QLatin1String("blank")) {
        showPage(*f, QStringLiteral("pageAdditional"));
        click(*f, "cbBlankScreen");
    }
    // Drops what was queued while the connections were set up, so the count below covers only what
    // OK sends.
    fServer->takeMessages(kAccount);
    QTest::mouseClick(dialogButton(*f, QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(f->result(), int(QDialog::Accepted));

    QStringList after;
    for (int i = 0; i < list.size(); ++i) {
        QByteArray bytes;
        list[i]->serialize(bytes);
        QDomDocument doc;
        doc.setContent(bytes);
        // The result is read from the serialized XML and not from the members, so one comparison
        // serves rows of different types.
        after.append(doc.documentElement().firstChildElement(element).text());
        // Nothing else changed.
        QDomDocument old;
        old.setContent(before[i]);
        // Walks over the elements of the new text and compares each with the old one, except the
        // element the row is about. In a failure the message names the element.
        for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.tagName() != element)
                QVERIFY2(old.documentElement().firstChildElement(e.tagName()).text() == e.text(),
                         qPrintable(e.tagName()));
        }
    }
    QTEST(after, "after");
    // The synchronised book is posted to in every case.
    QCOMPARE(fServer->takeMessages(kAccount).size(), size_t(1));
}

// "accept" is how the inner dialog ends and "ok" how the properties dialog ends. A setting reaches
// the connection only when both are true; with just the first it is shown in the label and then
// discarded.
void TstPropertiesForm::subDialogs_data()
{
    QTest::addColumn<int>("connections");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("ok"); // of the properties afterwards

    QTest::newRow("General: Internet-ID server") << 1 << "pbChangeIdServer" << true << true;
    QTest::newRow("Internet-ID page") << 2 << "pbChangeInternetId" << true << true;
    QTest::newRow("Internet-ID cancelled") << 2 << "pbChangeInternetId" << false << true;
    QTest::newRow("Internet-ID, properties cancelled") << 2 << "pbChangeInternetId" << true << false;
    QTest::newRow("proxy") << 1 << "pbProxy" << true << true;
    QTest::newRow("proxy cancelled") << 1 << "pbProxy" << false << true;
    QTest::newRow("proxy, properties cancelled") << 1 << "pbProxy" << true << false;
}

void TstPropertiesForm::subDialogs()
{
    QFETCH(int, connections);
    QFETCH(QString, button);
    QFETCH(bool, accept);
    QList<TConnection*> list;
    for (int i = 0; i < connections; ++i) {
        list.append(connection(kLocal, QStringLiteral("PC %1").arg(i)));
        // The button for the Internet-ID server on the General page is enabled only for
        // connections that use an Internet ID.
        list.last()->use_internet_id = true;
    }
    auto f = form(&list);
    const bool proxy = button == QLatin1String("pbProxy");
    // The function runs while the inner dialog would be open, that is, inside the click on its
    // button further down. The captured locals are still alive then, so capturing by reference is
    // fine.
    fSeam->answerNext([&](const TQuestion& q) {
        if (proxy) {
            auto* sub = qobject_cast<TProxySettingsForm*>(q.dialog);
            // A dialog of another type gives an empty answer and is left unfilled, so the label
            // comparisons below fail instead of the cast crashing.
            if (!sub)
                return TAnswer{};
            click(*sub, "cbUseProxy");
            // The blanks are there on purpose: the label is expected to show "proxy.lan [3128]"
            // without them.
            child<QLineEdit>(*sub, "leHost")->setText(QStringLiteral(" proxy.lan "));
            child<QSpinBox>(*sub, "sbPort")->setValue(3128);
            xvmtest::grabForViewing(*sub, QStringLiteral("proxy-settings-from-properties"));
        } else {
            auto* sub = qobject_cast<TInternetIdSettingsForm*>(q.dialog);
            if (!sub)
                return TAnswer{};
            // The default server is in use at first, so this click switches it off and the address
            // and port typed next apply.
            click(*sub, "cbUseDefault");
            child<QLineEdit>(*sub, "leServerAddress")->setText(QStringLiteral("id.lan"));
            child<QSpinBox>(*sub, "sbPort")->setValue(6000);
        }
        auto* box = q.dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        // Hands back the result the button gave the dialog, so the properties form sees the same
        // value as after a real exec().
        return TAnswer{static_cast<QDialog*>(q.dialog)->result(), {}};
    });
    // The page has to be listed for the mode: a single connection reaches the server button on
    // General, several reach theirs on the Internet-ID page, and the proxy button is on Network in
    // both.
    showPage(*f, proxy ? QStringLiteral("pageNetwork")
                       : connections == 1 ? QStringLiteral("pageGeneral") : QStringLiteral("pageInternedId"));
    if (connections == 1 && !proxy)
        QVERIFY(child<QPushButton>(*f, "pbChangeIdServer")->isEnabled());
    click(*f, qPrintable(button));
    QCOMPARE(fSeam->asked().size(), 1);
    QCOMPARE(fSeam->asked().first().title, proxy ? QStringLiteral("Proxy Settings")
                                                 : QStringLiteral("Select Internet-ID Server"));

    const QString idLabel = accept && !proxy ? QStringLiteral("Internet-ID Server: id.lan [6000]")
                                             : QStringLiteral("Internet-ID Server: default");
    // Both labels show the same server and have to change together, whichever button was used.
    QCOMPARE(child<QLabel>(*f, "lbIdServer1")->text(), idLabel);
    QCOMPARE(child<QLabel>(*f, "lbIdServer2")->text(), idLabel);
    QCOMPARE(child<QLabel>(*f, "lbProxy")->text(),
             accept && proxy ? QStringLiteral("proxy.lan [3128]") : QStringLiteral("none"));

    QFETCH(bool, ok);
    QTest::mouseClick(dialogButton(*f, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
    for (TConnection* c : std::as_const(list)) {
        TProxySettings p;
        p.loadFromBase64(c->proxy_settings_new);
        // The labels above already showed the new settings before the dialog ended. Only now are
        // the connections looked at, and for a cancelled dialog they must still have the old ones.
        QCOMPARE(p.use_proxy, ok && accept && proxy);
        QCOMPARE(c->inet_server, ok && accept && !proxy ? QStringLiteral("id.lan") : QString());
        QVERIFY(c->use_internet_id);
    }
}

void TstPropertiesForm::restoreDefaults()
{
    // The stored defaults differ from a new connection in depth, codec and comment, so restoring
    // can be told from merely loading them again.
    TConnection defaults;
    defaults.ColorDepth = 2;
    defaults.codec_type = 1;
    defaults.comment = QStringLiteral("stored");
    defaults.serialize(fOpts->default_connection);
    const QByteArray stored = fOpts->default_connection;

    {
        auto f = form(nullptr);
        QCOMPARE(child<QLineEdit>(*f, "leComment")->text(), QStringLiteral("stored"));
        // Answered No: nothing changes.
        QTest::mouseClick(dialogButton(*f, QDialogButtonBox::RestoreDefaults), Qt::LeftButton);
        // No answer was queued, and the seam then does not answer Yes, so the question has to
        // leave everything as it is.
        QCOMPARE(fSeam->asked().size(), 1);
        QCOMPARE(fSeam->asked().first().title, QStringLiteral("Confirm restore"));
        QCOMPARE(fSeam->asked().first().text, QStringLiteral("Are you sure you want to restore default parameters?"));
        QCOMPARE(child<QLineEdit>(*f, "leComment")->text(), QStringLiteral("stored"));
        QVERIFY(f->isVisible());

        // Yes: a new connection's values, not stored until OK; Escape stores nothing.
        fSeam->answerNext(QMessageBox::Yes);
        QTest::mouseClick(dialogButton(*f, QDialogButtonBox::RestoreDefaults), Qt::LeftButton);
        QVERIFY(child<QLineEdit>(*f, "leComment")->text().isEmpty());
        // A new connection has depth 5, shown at index 1, while the stored one had 2.
        QCOMPARE(child<QComboBox>(*f, "cbColorFormat")->currentIndex(), 1);
        QVERIFY(child<QRadioButton>(*f, "rbCodecClassic")->isChecked());
        QVERIFY(f->isVisible());
        // Restoring has only filled the widgets so far. Escape must leave the stored bytes
        // identical to the copy made at the start.
        QTest::keyClick(f.get(), Qt::Key_Escape);
        QCOMPARE(f->result(), int(QDialog::Rejected));
        QCOMPARE(fOpts->default_connection, stored);
    }

    // A second dialog runs the same steps but ends with OK, which is what finally replaces the
    // stored defaults.
    auto f = form(nullptr);
    fSeam->answerNext(QMessageBox::Yes);
    QTest::mouseClick(dialogButton(*f, QDialogButtonBox::RestoreDefaults), Qt::LeftButton);
    QTest::mouseClick(dialogButton(*f, QDialogButtonBox::Ok), Qt::LeftButton);
    TConnection now;
    // The defaults are read back into a new connection, so the comparisons cover what was really
    // serialized.
    now.unSerialize(fOpts->default_connection);
    QCOMPARE(int(now.ColorDepth), 5);
    QCOMPARE(now.codec_type, 0);
    QVERIFY(now.comment.isEmpty());
    // The file is not written here; the options are only marked for saving.
    QVERIFY(fOpts->fSavePending);
}

void TstPropertiesForm::returnAndEscape_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("written");
    QTest::newRow("Return: OK") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter: OK") << int(Qt::Key_Enter) << true;
    QTest::newRow("Escape: Cancel") << int(Qt::Key_Escape) << false;
}

void TstPropertiesForm::returnAndEscape()
{
    QFETCH(int, key);
    QFETCH(bool, written);
    TConnection* pc = connection(kShared, "A");
    QList<TConnection*> list{pc};
    auto f = form(&list);
    showPage(*f, QStringLiteral("pageAdditional"));
    retype(*f, "leComment", QStringLiteral("typed"));
    // The key goes to the line edit that has the focus, not to the dialog. The edit has to let
    // Return, Enter and Escape through, or the dialog would never see them.
    QTest::keyClick(child<QLineEdit>(*f, "leComment"), Qt::Key(key));
    QVERIFY(!f->isVisible());
    QCOMPARE(f->result(), written ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(pc->comment, written ? QStringLiteral("typed") : QString());
    // The shared book sends one message for an accepted edit and none for a cancelled one.
    QCOMPARE(fServer->takeMessages(kAccount).size(), size_t(written ? 1 : 0));
}

void TstPropertiesForm::pagesForViewing()
{
    TConnection* pc = connection(kLocal, "Front desk");
    pc->PeerHost = QStringLiteral("10.0.0.5");
    pc->comment = QStringLiteral("rack 4");
    // A limit the box has an item for, so the picture shows a filled field.
    pc->fps = 15;
    pc->my_user_name = QStringLiteral("admin");
    QList<TConnection*> list{pc};
    auto f = form(&list);
    for (const TPropertyPage& page : TPropertyPages::pages()) {
        // This page is not in the list for a single connection, so showPage() could not reach it.
        // It is taken from the default mode below.
        if (page.index == TPropertyPages::InternetId)
            continue;
        showPage(*f, page.objectName);
        QCOMPARE(currentPage(*f), page.objectName);
        // Every page fits the dialog as it opens.
        QWidget* shown = child<QStackedWidget>(*f, "stackedWidget")->currentWidget();
        // A page lower than its minimum size hint would have its widgets squeezed or cut off. The
        // height tested is the one the dialog gets when it opens, without resizing.
        QVERIFY2(shown->minimumSizeHint().height() <= shown->height(), qPrintable(page.objectName));
        xvmtest::grabForViewing(*f, QStringLiteral("properties-") + page.objectName);
    }
    auto defaults = form(nullptr);
    showPage(*defaults, QStringLiteral("pageInternedId"));
    QCOMPARE(currentPage(*defaults), QStringLiteral("pageInternedId"));
    xvmtest::grabForViewing(*defaults, QStringLiteral("properties-pageInternedId"));
}

// The test class is defined in this source file, so its moc output is included here, after the
// definition.
QTEST_MAIN(TstPropertiesForm)
#include "tst_propertiesform.moc"
