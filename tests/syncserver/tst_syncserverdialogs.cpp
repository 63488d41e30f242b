// The address-book server's dialogs by their lists: the new-books dialog
// (order, loaded books, the three buttons), the server manager (copy, add,
// edit, remove, double click), the account dialog (name following the
// address, OK, port and Reset, fingerprint) and the sign-in dialog (order,
// preselection, the two check boxes, OK, "Servers..."). With
// XVM_TEST_GRAB_DIR set they are saved as pictures.

#include "peercrypto.h"
#include "seamfixture.h"
#include "tempconfigdir.h"
#include "widgetgrab.h"

#include "addressbook/abentities.h"
#include "addressbook/addressbooklist.h"
#include "core/encryption.h"
#include "core/globalconst.h"
#include "core/globalviewer.h"
#include "core/opensslrsa.h"
#include "session/connectionmanager.h"
#include "syncserver/syncserverviewercontext.h"
#include "syncserver/ui/syncserveraddedit.h"
#include "syncserver/ui/syncserverlistform.h"
#include "syncserver/ui/syncservernewlistform.h"
#include "syncserver/ui/syncserversignin.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QRegularExpression>

#include <memory>

using namespace xvmtest;

namespace {

// Made with new to be handed to a context's addServer(). The default host and port give the row
// text "h:5655" that managerAddThenCancel expects.
TSyncServerConnect* account(const QString& id, const QString& caption, const QString& host = QStringLiteral("h"),
                            qint32 port = 5655)
{
    auto* a = new TSyncServerConnect();
    a->fId = id;
    a->caption = caption;
    a->host = host;
    a->port = port;
    return a;
}

// Looks through the whole child tree by type and object name. A renamed widget stops the run with
// its name in the message, where a null pointer would only crash later.
template <typename T>
T* child(QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Goes through the button box, so it works for each dialog here that names its box "buttonBox",
// whatever text the button carries.
QPushButton* okButton(QObject& dialog)
{
    return child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
}

// Reads the top-level rows in display order, so comparing the result checks both sorting and
// content.
QStringList rows(QTreeWidget& tree, int column = 0)
{
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts.append(tree.topLevelItem(i)->text(column));
    return texts;
}

QStringList comboTexts(QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts.append(box.itemText(i));
    return texts;
}

// Fills and accepts the account dialog the seam is asked for.
SeamFixture::Answerer accountAnswer(const std::function<void(TSyncServerAddEdit&)>& fill, QString* title = nullptr)
{
    // Captured by value because the answerer runs later, when accountAnswer() has long returned.
    // The title is only a copied pointer: the string behind it has to outlive the answer.
    return [=](const UiSeam::TQuestion& q) {
        auto* dialog = qobject_cast<TSyncServerAddEdit*>(q.dialog);
        // A different dialog is answered with 0, as if cancelled, and fill is not called on it.
        if (!dialog)
            return UiSeam::TAnswer{0, {}};
        if (title)
            *title = dialog->windowTitle();
        fill(*dialog);
        // A click on a disabled button does nothing, so fields that break the OK rule leave
        // result() at 0; the answer follows the dialog's own rules.
        okButton(*dialog)->click();
        return UiSeam::TAnswer{dialog->result(), {}};
    };
}

// Uses key events instead of setText(), because a line edit reports textEdited only for user input
// and the account name follows what is typed. The Delete key makes an empty text work too: the old
// content is gone even when nothing is typed after it.
void typeInto(QLineEdit& edit, const QString& text)
{
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
}

} // namespace

// Qt Test calls init() and cleanup() around each test and each data row, so every row starts with
// an empty account list, fresh answers and its own configuration directory.
class TestSyncServerDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newBooksList();
    void newBooksButtons_data();
    void newBooksButtons();

    void managerEmpty();
    void managerAddThenCancel();
    void managerEditPort();
    void managerRemove();
    void managerDoubleClickEdits();

    void accountFields();
    void accountNameFollowsAddress();
    void accountPort_data();
    void accountPort();

    void signInFields_data();
    void signInFields();
    void signInOrderAndPreselection();
    void signInCheckBoxes();
    void signInOkRules_data();
    void signInOkRules();
    void signInServersButton();
    void signInAccepted();

private:
    // Each member is made after those it relies on and released before them; the context holds a
    // plain pointer to the manager.
    std::unique_ptr<TempConfigDir> fDir;
    std::unique_ptr<SeamFixture> fSeam;
    std::unique_ptr<TConnectionManager> fManager;
    std::unique_ptr<TSyncServerConnectContextOfViewer> fContext;
};

void TestSyncServerDialogs::init()
{
    // The key outlives the single test, so it is set up only while its handle is still 0.
    if (TMyEncryption::simpleEncKeyHandle() == 0)
        TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
    fDir = std::make_unique<TempConfigDir>();
    // Set before the manager and the context are made, so that neither is created while the path
    // points anywhere else.
    GlobalViewer::ConfigPath = fDir->path();
    fSeam = std::make_unique<SeamFixture>();
    fManager = std::make_unique<TConnectionManager>();
    fContext = std::make_unique<TSyncServerConnectContextOfViewer>(fManager.get());
}

void TestSyncServerDialogs::cleanup()
{
    // The reverse of init(): the context goes before the manager whose pointer it holds, and the
    // path is cleared before its directory is removed.
    fContext.reset();
    fManager.reset();
    fSeam.reset();
    GlobalViewer::ConfigPath.clear();
    fDir.reset();
}

// Sorted by caption without regard to case; a book that is loaded already
// is left out; every row is checked and carries its id.
void TestSyncServerDialogs::newBooksList()
{
    TAddressBookList books;
    auto* loaded = new TAddressBook();
    loaded->id = QStringLiteral("loaded");
    // Active and with the same id as one of the offered books. This is what makes the dialog treat
    // that book as loaded.
    loaded->active = true;
    books.fBooks.append(loaded);
    fManager->setAddressBookList(books);

    TMyABList list;
    // Given out of order on purpose. Sorted, "Alpha" comes before "Already here" because p
    // precedes r, then mid and zeta; without the loaded book three rows remain.
    for (const auto& [id, caption] : std::initializer_list<std::pair<const char*, const char*>>{
             {"z", "zeta"}, {"loaded", "Already here"}, {"a", "Alpha"}, {"m", "mid"}}) {
        auto* book = new TMyABEntity();
        book->fId = QString::fromLatin1(id);
        book->caption = QString::fromLatin1(caption);
        book->description = QStringLiteral("About ") + book->caption;
        list.fAddressBooks.append(book);
    }
    TSyncServerNewListForm form(nullptr, fManager.get());
    form.fillABList(list);
    QCOMPARE(form.windowTitle(), QStringLiteral("Address book list"));
    // The caller's list keeps the new order.
    QCOMPARE(list.fAddressBooks.at(1)->caption, QStringLiteral("Already here"));
    auto* tree = child<QTreeWidget>(form, "treeWidget");
    QCOMPARE(rows(*tree), (QStringList{"Alpha", "mid", "zeta"}));
    QCOMPARE(rows(*tree, 1), (QStringList{"About Alpha", "About mid", "About zeta"}));
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        QCOMPARE(item->checkState(0), Qt::Checked);
        // The rows can be checked but their text cannot be edited in place.
        QVERIFY(!(item->flags() & Qt::ItemIsEditable));
    }
    // The row carries the book's id as data, since captions need not be unique; the row order
    // alone would not lead back to a book.
    QCOMPARE(tree->topLevelItem(0)->data(0, TSyncServerNewListForm::IdRole).toString(), QStringLiteral("a"));
    QCOMPARE(okButton(form)->text(), QStringLiteral("Add"));
    QCOMPARE(form.skipButton()->text(), QStringLiteral("Skip checked"));
    // The size matters only for the saved picture; the checks are done by now.
    form.resize(480, 260);
    grabForViewing(form, QStringLiteral("syncserver-newbooks"));
}

void TestSyncServerDialogs::newBooksButtons_data()
{
    QTest::addColumn<QString>("button");
    // Row numbers after sorting: a is 0, m is 1 and z is 2, although the test adds them as z, a,
    // m.
    QTest::addColumn<QList<int>>("unchecked");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("ids");
    // Add with nothing checked still closes with 1 and gives an empty list, so a caller has to
    // tell this from Cancel by the result and not by the ids.
    QTest::newRow("Add all unchecked") << "add" << QList<int>{0, 1, 2} << 1 << QStringList{};
    QTest::newRow("Add two") << "add" << QList<int>{1} << 1 << QStringList{"a", "z"};
    // Skip has the result 100, which keeps it apart from Add (1) and Cancel (0). Unchecking row 0
    // takes out a and leaves m and z.
    QTest::newRow("Skip checked, two of three") << "skip" << QList<int>{0} << 100 << QStringList{"m", "z"};
    // Two rows are still checked here, yet no ids are given: Cancel discards the selection.
    QTest::newRow("Cancel") << "cancel" << QList<int>{1} << 0 << QStringList{};
    QTest::newRow("Escape") << "escape" << QList<int>{} << 0 << QStringList{};
}

void TestSyncServerDialogs::newBooksButtons()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, unchecked);
    QFETCH(int, result);
    QFETCH(QStringList, ids);

    TMyABList list;
    for (const char* id : {"z", "a", "m"}) {
        auto* book = new TMyABEntity();
        book->fId = QString::fromLatin1(id);
        // Caption and id are the same, so the expected ids can be read straight from the sort
        // order.
        book->caption = book->fId;
        list.fAddressBooks.append(book);
    }
    TSyncServerNewListForm form(nullptr, fManager.get());
    form.fillABList(list);
    auto* tree = child<QTreeWidget>(form, "treeWidget");
    for (int row : unchecked)
        tree->topLevelItem(row)->setCheckState(0, Qt::Unchecked);
    // Shown first, so that the check at the end that the form is no longer visible means the
    // button or key has closed it.
    form.show();
    if (button == "add")
        okButton(form)->click();
    else if (button == "skip")
        form.skipButton()->click();
    else if (button == "cancel")
        child<QDialogButtonBox>(form, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    else
        QTest::keyClick(&form, Qt::Key_Escape);
    QCOMPARE(form.result(), result);
    QCOMPARE(form.ids(), ids);
    QVERIFY(!form.isVisible());
}

// On an empty list: no rows, Edit and Remove disabled, Add enabled.
void TestSyncServerDialogs::managerEmpty()
{
    TSyncServerListForm form(*fContext);
    QCOMPARE(form.windowTitle(), QStringLiteral("Server manager"));
    QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(child<QTreeWidget>(form, "twServers")->topLevelItemCount(), 0);
    QVERIFY(child<QAction>(form, "actAddServer")->isEnabled());
    QVERIFY(!child<QAction>(form, "actEditServer")->isEnabled());
    QVERIFY(!child<QAction>(form, "actRemoveServer")->isEnabled());
    // Compares the names in order, which also fails when an action is added to the toolbar or two
    // are swapped.
    QCOMPARE(xvmtest::actionNames(child<QToolBar>(form, "tbMain")->actions()),
             (QStringList{"actAddServer", "actEditServer", "actRemoveServer"}));
    QCOMPARE(child<QAction>(form, "actAddServer")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    QCOMPARE(child<QAction>(form, "actRemoveServer")->shortcut(), QKeySequence(QStringLiteral("Del")));
}

// Add types the address first: the name follows it, the row reads the
// address and 5655, the new account is appended. Cancel then leaves the
// live list as it was; OK and applying the copy adds it there.
void TestSyncServerDialogs::managerAddThenCancel()
{
    fContext->addServer(account(QStringLiteral("{1}"), QStringLiteral("Zulu")));
    // The window runs; Add, then Cancel.
    QString title;
    QStringList names;
    QStringList addresses;
    int copies = 0;
    // Answers are used in the order they are queued. This one serves the manager window and, while
    // it is still running, triggers Add, whose account dialog takes the second answer. Both must
    // therefore be queued before showModal().
    fSeam->answerNext([&](const UiSeam::TQuestion& q) {
        // The dialog the seam hands over contains the form, so the form is looked up as its child.
        auto* form = q.dialog->findChild<TSyncServerListForm*>();
        child<QAction>(*form, "actAddServer")->trigger();
        auto* tree = child<QTreeWidget>(*form, "twServers");
        names = rows(*tree);
        addresses = rows(*tree, 1);
        // Counted while the window is open: the form's own copy already has 2 accounts, whereas
        // the live list is found to have 1 after Cancel.
        copies = int(form->servers().serverCount());
        form->show();
        grabForViewing(*form, QStringLiteral("syncserver-manager"));
        child<QDialogButtonBox>(*form, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        return UiSeam::TAnswer{0, {}};
    });
    fSeam->answerNext(accountAnswer(
        [](TSyncServerAddEdit& d) { typeInto(*child<QLineEdit>(d, "leAddress"), QStringLiteral("192.0.2.10")); },
        &title));
    {
        TSyncServerListForm form(*fContext);
        QCOMPARE(form.showModal(), 0);
    }
    QCOMPARE(title, QStringLiteral("New server"));
    // No name was typed, so the second row shows the address as its name, placed after the
    // existing account.
    QCOMPARE(names, (QStringList{"Zulu", "192.0.2.10"}));
    QCOMPARE(addresses, (QStringList{"h:5655", "192.0.2.10:5655"}));
    QCOMPARE(copies, 2);
    QCOMPARE(fContext->serverCount(), 1);

    // Add, then OK: applying the copy adds the account.
    fSeam->answerNext([&](const UiSeam::TQuestion& q) {
        auto* form = q.dialog->findChild<TSyncServerListForm*>();
        child<QAction>(*form, "actAddServer")->trigger();
        child<QDialogButtonBox>(*form, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        return UiSeam::TAnswer{1, {}};
    });
    fSeam->answerNext(accountAnswer([](TSyncServerAddEdit& d) {
        typeInto(*child<QLineEdit>(d, "leAddress"), QStringLiteral("192.0.2.11"));
        // Typed after the address. From then on the name no longer follows it, so the account ends
        // up with this name and the address typed before.
        typeInto(*child<QLineEdit>(d, "leName"), QStringLiteral("Branch"));
    }));
    TSyncServerListForm form(*fContext);
    QCOMPARE(form.showModal(), 1);
    // The caller carries the result over: the form edits a copy, and this call brings the live
    // list in line with it.
    form.applyTo(*fContext);
    QCOMPARE(fContext->serverCount(), 2);
    QCOMPARE(fContext->fServers.last()->caption, QStringLiteral("Branch"));
    QCOMPARE(fContext->fServers.last()->host, QStringLiteral("192.0.2.11"));
}

// Editing only the port: the row stays current and shows the new port; the
// account keeps its id and its pinned certificate.
void TestSyncServerDialogs::managerEditPort()
{
    const QByteArray pem = xvmpeer::PeerCertificate::generate("pinned").certPem;
    // The pointer stays usable after addServer(), and the checks at the end read through it to
    // show that applyTo() changed this very object.
    TSyncServerConnect* live = account(QStringLiteral("{1}"), QStringLiteral("Main"), QStringLiteral("192.0.2.1"));
    live->certificate = pem;
    fContext->addServer(live);
    fContext->addServer(account(QStringLiteral("{2}"), QStringLiteral("Other")));
    TSyncServerListForm form(*fContext);
    auto* tree = child<QTreeWidget>(form, "twServers");
    // Edit acts on the current row and is disabled without one.
    tree->setCurrentItem(tree->topLevelItem(0));
    QVERIFY(child<QAction>(form, "actEditServer")->isEnabled());
    QString title;
    fSeam->answerNext(accountAnswer([](TSyncServerAddEdit& d) { child<QSpinBox>(d, "sbPort")->setValue(6000); },
                                    &title));
    child<QAction>(form, "actEditServer")->trigger();
    QCOMPARE(title, QStringLiteral("Edit server: Main"));
    QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
    QCOMPARE(tree->currentItem()->text(1), QStringLiteral("192.0.2.1:6000"));
    form.applyTo(*fContext);
    // The live account was updated in place and not replaced; a replacement would have left this
    // pointer behind and could have lost the id or the pinned certificate.
    QCOMPARE(live->port, 6000);
    QCOMPARE(live->fId, QStringLiteral("{1}"));
    QCOMPARE(live->certificate, pem);
}

// Remove asks; No keeps the account, Yes removes it from the copy, and the
// applied copy removes the live account.
void TestSyncServerDialogs::managerRemove()
{
    fContext->addServer(account(QStringLiteral("{1}"), QStringLiteral("Main")));
    fContext->addServer(account(QStringLiteral("{2}"), QStringLiteral("Other")));
    TSyncServerListForm form(*fContext);
    auto* tree = child<QTreeWidget>(form, "twServers");
    tree->setCurrentItem(tree->topLevelItem(1));
    QString text;
    int defaultButton = 0;
    // Makes an answerer for a given button. The result is copied into the inner lambda because the
    // parameter is gone by the time the seam calls it; text and defaultButton are written by
    // reference.
    const auto answer = [&](int result) {
        return [&, result](const UiSeam::TQuestion& q) {
            auto* box = qobject_cast<QMessageBox*>(q.dialog);
            text = box->text();
            defaultButton = box->standardButton(box->defaultButton());
            return UiSeam::TAnswer{result, {}};
        };
    };
    fSeam->answerNext(answer(QMessageBox::No));
    child<QAction>(form, "actRemoveServer")->trigger();
    QCOMPARE(fSeam->asked().last().title, QStringLiteral("Attention"));
    QCOMPARE(text, QStringLiteral("Are you sure you want to remove \"Other\" from the list?"));
    // No is the default button, so pressing Enter without reading keeps the account.
    QCOMPARE(defaultButton, int(QMessageBox::No));
    QCOMPARE(form.servers().serverCount(), 2);

    fSeam->answerNext(answer(QMessageBox::Yes));
    child<QAction>(form, "actRemoveServer")->trigger();
    QCOMPARE(rows(*tree), QStringList{"Main"});
    // Still 2: confirming the question takes the account out of the form's copy only, and
    // applyTo() below is what removes the live one.
    QCOMPARE(fContext->serverCount(), 2);
    form.applyTo(*fContext);
    QCOMPARE(fContext->serverCount(), 1);
    QVERIFY(!fContext->getServerConnectById(QStringLiteral("{2}")));
}

void TestSyncServerDialogs::managerDoubleClickEdits()
{
    fContext->addServer(account(QStringLiteral("{1}"), QStringLiteral("Main")));
    TSyncServerListForm form(*fContext);
    auto* tree = child<QTreeWidget>(form, "twServers");
    tree->setCurrentItem(tree->topLevelItem(0));
    // The signal is emitted directly because the gesture that activates an item, a single or a
    // double click, depends on the platform.
    Q_EMIT tree->itemActivated(tree->topLevelItem(0), 0);
    // No answer was queued; the test needs only the recorded question to know that the account
    // dialog was asked for.
    QCOMPARE(fSeam->asked().size(), 1);
    QCOMPARE(fSeam->asked().first().title, QStringLiteral("Edit server: Main"));
}

// Loading an account: its fields, the fingerprint of the pinned certificate
// as 40 upper-case hexadecimal digits (empty without one); OK needs a name
// that is not blank, and keeps it as typed.
void TestSyncServerDialogs::accountFields()
{
    const QByteArray pem = xvmpeer::PeerCertificate::generate("pinned").certPem;
    // Lives on the stack: the dialog reads from the account and must not take it over.
    TSyncServerConnect source;
    source.caption = QStringLiteral("Main");
    source.host = QStringLiteral("ab.example.test");
    source.port = 7000;
    source.use_ip_v_6 = true;
    source.certificate = pem;
    TSyncServerAddEdit dialog(&source);
    QCOMPARE(child<QLineEdit>(dialog, "leName")->text(), QStringLiteral("Main"));
    QCOMPARE(child<QLineEdit>(dialog, "leAddress")->text(), QStringLiteral("ab.example.test"));
    QCOMPARE(child<QSpinBox>(dialog, "sbPort")->value(), 7000);
    QVERIFY(child<QCheckBox>(dialog, "cbUseIPv6")->isChecked());
    const QString fingerprint = child<QLineEdit>(dialog, "leFingerprint")->text();
    QCOMPARE(fingerprint, QString::fromStdString(TMyOpenSSLRSA::getCertificateFingerprint(pem.toStdString())));
    // 40 digits are 20 bytes at two digits each, without separators.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{40}$")).match(fingerprint).hasMatch());
    QVERIFY(child<QLineEdit>(dialog, "leFingerprint")->isReadOnly());
    dialog.show();
    grabForViewing(dialog, QStringLiteral("syncserver-account"));

    // A null account means a new one: no fingerprint, the default port 5655, and an id of its own
    // that is checked below.
    TSyncServerAddEdit fresh(nullptr);
    QVERIFY(fresh.isNew());
    QVERIFY(child<QLineEdit>(fresh, "leFingerprint")->text().isEmpty());
    QVERIFY(!okButton(fresh)->isEnabled());
    // Spaces alone do not count as a name. The next step shows that blanks are ignored only for
    // this check: the padded name is stored with its spaces.
    typeInto(*child<QLineEdit>(fresh, "leName"), QStringLiteral("   "));
    QVERIFY(!okButton(fresh)->isEnabled());
    typeInto(*child<QLineEdit>(fresh, "leName"), QStringLiteral("  Padded  "));
    QVERIFY(okButton(fresh)->isEnabled());
    okButton(fresh)->click();
    QCOMPARE(fresh.result(), int(QDialog::Accepted));
    QCOMPARE(fresh.record().caption, QStringLiteral("  Padded  "));
    QCOMPARE(fresh.record().port, 5655);
    QVERIFY(fresh.record().certificate.isEmpty());
    QVERIFY(!fresh.record().fId.isEmpty());
    QVERIFY(fresh.record().fId != source.fId);
    // The source account is never touched; the record keeps its id and key.
    TSyncServerAddEdit edit(&source);
    typeInto(*child<QLineEdit>(edit, "leName"), QStringLiteral("Renamed"));
    okButton(edit)->click();
    // OK changes the dialog's record and not the account it was opened for, so the caller decides
    // whether to apply it.
    QCOMPARE(source.caption, QStringLiteral("Main"));
    QCOMPARE(edit.record().fId, source.fId);
    QCOMPARE(edit.record().certificate, pem);
}

// The name follows what is typed into the address until the name itself is
// typed into, also for an existing account.
void TestSyncServerDialogs::accountNameFollowsAddress()
{
    TSyncServerConnect source;
    source.caption = QStringLiteral("Main");
    source.host = QStringLiteral("old.example.test");
    TSyncServerAddEdit dialog(&source);
    auto* name = child<QLineEdit>(dialog, "leName");
    auto* address = child<QLineEdit>(dialog, "leAddress");
    typeInto(*address, QStringLiteral("new.example.test"));
    // The stored name "Main" is overwritten by the typed address, because nothing has been typed
    // into the name field yet.
    QCOMPARE(name->text(), QStringLiteral("new.example.test"));
    QVERIFY(okButton(dialog)->isEnabled());
    // Typing here breaks the link for good: the next change of the address leaves the name alone.
    typeInto(*name, QStringLiteral("Mine"));
    typeInto(*address, QStringLiteral("other.example.test"));
    // The name comes right after the address in the focus chain.
    QCOMPARE(name->text(), QStringLiteral("Mine"));
    // The tab order starts at the address.
    QCOMPARE(address->nextInFocusChain(), name);
}

void TestSyncServerDialogs::accountPort_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("5655") << 5655 << 5655;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("65535") << 65535 << 65535;
    // 0 is outside the range 1 to 65535 of the spin box and is shown as the default port.
    QTest::newRow("0 connects to 5655") << 0 << 5655;
    QTest::newRow("negative") << -4 << 5655;
    // A spin box left to itself would clamp 70000 to 65535 and -4 to 1. The expected 5655 means
    // that the dialog has to check the range before it sets the value.
    QTest::newRow("too large") << 70000 << 5655;
}

// A stored port the spin box cannot hold shows as 5655, which OK then
// stores; "Reset" sets 5655.
void TestSyncServerDialogs::accountPort()
{
    QFETCH(int, stored);
    QFETCH(int, shown);

    TSyncServerConnect source;
    source.caption = QStringLiteral("Main");
    source.port = stored;
    TSyncServerAddEdit dialog(&source);
    auto* port = child<QSpinBox>(dialog, "sbPort");
    QCOMPARE(port->value(), shown);
    QCOMPARE(port->minimum(), 1);
    QCOMPARE(port->maximum(), 65535);
    okButton(dialog)->click();
    // For an out-of-range port, OK stores the replacement: 70000 goes in and 5655 comes out, even
    // though the user changed nothing.
    QCOMPARE(dialog.record().port, shown);

    // Any value other than 5655 will do; without it the Reset check would pass with no effect in
    // the rows that show 5655 already.
    port->setValue(1234);
    QTest::mouseClick(child<QPushButton>(dialog, "pbReset"), Qt::LeftButton);
    QCOMPARE(port->value(), 5655);
}

void TestSyncServerDialogs::signInFields_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("saveChecked");
    QTest::addColumn<bool>("autoChecked");
    QTest::addColumn<bool>("autoEnabled");
    QTest::newRow("saved, automatic") << "secret" << true << true << true << true;
    QTest::newRow("saved") << "secret" << false << true << false << true;
    // Automatic sign-in is stored, but there is no password to sign in with, so the box is cleared
    // and disabled in spite of the setting.
    QTest::newRow("nothing saved, automatic stored") << "" << true << false << false << false;
}

// The remembered sign-in fills the dialog; without a saved password neither
// box is checked and automatic sign-in is disabled.
void TestSyncServerDialogs::signInFields()
{
    QFETCH(QString, saved);
    QFETCH(bool, automatic);
    QFETCH(bool, saveChecked);
    QFETCH(bool, autoChecked);
    QFETCH(bool, autoEnabled);

    // Set before the dialog is constructed, because the constructor is what fills the fields from
    // the context.
    fContext->logon_user_name = QStringLiteral("alice");
    fContext->logon_password = saved;
    fContext->auto_sign_in = automatic;
    fContext->addServer(account(QStringLiteral("{1}"), QStringLiteral("Main")));
    TSyncServerSignIn dialog(nullptr, *fContext, QStringLiteral("{1}"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sign in"));
    QCOMPARE(child<QLineEdit>(dialog, "leUsername")->text(), QStringLiteral("alice"));
    QCOMPARE(child<QLineEdit>(dialog, "lePassword")->text(), saved);
    QCOMPARE(child<QLineEdit>(dialog, "lePassword")->echoMode(), QLineEdit::Password);
    QCOMPARE(child<QCheckBox>(dialog, "cbSavePassword")->isChecked(), saveChecked);
    QCOMPARE(child<QCheckBox>(dialog, "cbAutoSignIn")->isChecked(), autoChecked);
    QCOMPARE(child<QCheckBox>(dialog, "cbAutoSignIn")->isEnabled(), autoEnabled);
    // Only the first row has both boxes checked, so the picture is saved once.
    if (saveChecked && autoChecked) {
        dialog.show();
        grabForViewing(dialog, QStringLiteral("syncserver-signin"));
    }
}

// Accounts in caption order (the list keeps that order); the preselected
// account is chosen, the first one when it is missing or empty.
void TestSyncServerDialogs::signInOrderAndPreselection()
{
    fContext->addServer(account(QStringLiteral("{b}"), QStringLiteral("beta")));
    fContext->addServer(account(QStringLiteral("{a}"), QStringLiteral("Alpha")));
    fContext->addServer(account(QStringLiteral("{c}"), QStringLiteral("Gamma")));
    // The cases share one unsorted list. "{C}" differs from the stored "{c}" only in case and
    // falls back to the first account, so ids are matched exactly.
    for (const auto& [preselected, current] : std::initializer_list<std::pair<QString, QString>>{
             {QStringLiteral("{c}"), QStringLiteral("Gamma")},
             {QString(), QStringLiteral("Alpha")},
             {QStringLiteral("{unknown}"), QStringLiteral("Alpha")},
             {QStringLiteral("{C}"), QStringLiteral("Alpha")}}) {
        TSyncServerSignIn dialog(nullptr, *fContext, preselected);
        auto* box = child<QComboBox>(dialog, "comboBox");
        QCOMPARE(comboTexts(*box), (QStringList{"Alpha", "beta", "Gamma"}));
        QCOMPARE(box->currentText(), current);
    }
    // The dialog orders the context's own list and not just the combo box, so the order stays
    // after the dialog is gone.
    QCOMPARE(fContext->fServers.first()->caption, QStringLiteral("Alpha"));
    QCOMPARE(fContext->fServers.last()->caption, QStringLiteral("Gamma"));

    // With no accounts the index is -1 and OK stays disabled even when both name and password are
    // filled in: there is nothing to sign in to.
    TSyncServerConnectContextOfViewer none;
    TSyncServerSignIn empty(nullptr, none, QString());
    QCOMPARE(child<QComboBox>(empty, "comboBox")->currentIndex(), -1);
    typeInto(*child<QLineEdit>(empty, "leUsername"), QStringLiteral("alice"));
    typeInto(*child<QLineEdit>(empty, "lePassword"), QStringLiteral("secret"));
    QVERIFY(!okButton(empty)->isEnabled());
}

// "Sign in automatically" needs "Save password": unchecking the one clears
// the other; checking it again enables it unchecked.
void TestSyncServerDialogs::signInCheckBoxes()
{
    fContext->logon_password = QStringLiteral("secret");
    fContext->auto_sign_in = true;
    // The context has no accounts here; the two boxes depend on the saved settings and on each
    // other, not on the selection.
    TSyncServerSignIn dialog(nullptr, *fContext, QString());
    auto* save = child<QCheckBox>(dialog, "cbSavePassword");
    auto* automatic = child<QCheckBox>(dialog, "cbAutoSignIn");
    QVERIFY(automatic->isChecked());
    save->setChecked(false);
    QVERIFY(!automatic->isChecked());
    QVERIFY(!automatic->isEnabled());
    save->setChecked(true);
    QVERIFY(automatic->isEnabled());
    // The earlier check mark is not restored: automatic sign-in has to be chosen again after the
    // password setting was switched off.
    QVERIFY(!automatic->isChecked());
}

void TestSyncServerDialogs::signInOkRules_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("ok");
    QTest::newRow("both") << "alice" << "secret" << true;
    QTest::newRow("user blank") << "   " << "secret" << false;
    // A password made only of blanks counts as missing, just as a blank user name does.
    QTest::newRow("password blank") << "alice" << " " << false;
    QTest::newRow("user empty") << "" << "secret" << false;
    // Padding does not disable OK, and the name is returned with its spaces; the blank test looks
    // at the text without changing it.
    QTest::newRow("user padded") << " alice " << "secret" << true;
}

void TestSyncServerDialogs::signInOkRules()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, ok);

    fContext->addServer(account(QStringLiteral("{1}"), QStringLiteral("Main")));
    TSyncServerSignIn dialog(nullptr, *fContext, QString());
    typeInto(*child<QLineEdit>(dialog, "leUsername"), user);
    typeInto(*child<QLineEdit>(dialog, "lePassword"), password);
    QCOMPARE(okButton(dialog)->isEnabled(), ok);
    if (ok) {
        okButton(dialog)->click();
        QCOMPARE(dialog.userName(), user);
        QCOMPARE(dialog.password(), password);
    }
}

// "Servers...": an accepted server manager goes to the list at once and the
// selection returns to the preselected account; Cancel changes nothing.
void TestSyncServerDialogs::signInServersButton()
{
    fContext->addServer(account(QStringLiteral("{b}"), QStringLiteral("beta")));
    fContext->addServer(account(QStringLiteral("{a}"), QStringLiteral("Alpha")));
    TSyncServerSignIn dialog(nullptr, *fContext, QStringLiteral("{b}"));
    auto* box = child<QComboBox>(dialog, "comboBox");
    // Moves away from the preselected beta, so that the checks below can tell a kept selection
    // from one that was set back.
    box->setCurrentIndex(0);
    QCOMPARE(box->currentText(), QStringLiteral("Alpha"));

    // Answers the manager with 0, as Cancel does. The selection stays on Alpha, which shows that
    // it is set back only after an accepted manager.
    fSeam->answerNext(0);
    child<QPushButton>(dialog, "pbServers")->click();
    QCOMPARE(box->currentText(), QStringLiteral("Alpha"));

    fSeam->answerNext([&](const UiSeam::TQuestion& q) {
        auto* form = q.dialog->findChild<TSyncServerListForm*>();
        child<QAction>(*form, "actAddServer")->trigger();
        child<QDialogButtonBox>(*form, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        return UiSeam::TAnswer{1, {}};
    });
    fSeam->answerNext(accountAnswer([](TSyncServerAddEdit& d) {
        // Only the name is typed: OK does not require an address. In caption order the new account
        // lands in front of the others.
        typeInto(*child<QLineEdit>(d, "leName"), QStringLiteral("aardvark"));
    }));
    child<QPushButton>(dialog, "pbServers")->click();
    QCOMPARE(comboTexts(*box), (QStringList{"aardvark", "Alpha", "beta"}));
    // Chosen by id and not by position: index 0, selected before, now belongs to the new account,
    // and beta has moved to index 2.
    QCOMPARE(box->currentText(), QStringLiteral("beta"));
    QCOMPARE(fContext->serverCount(), 3);
}

// Accepting resolves the chosen account by id; one that went meanwhile
// gives none.
void TestSyncServerDialogs::signInAccepted()
{
    fContext->addServer(account(QStringLiteral("{1}"), QStringLiteral("Main")));
    fContext->addServer(account(QStringLiteral("{2}"), QStringLiteral("Other")));
    {
        TSyncServerSignIn dialog(nullptr, *fContext, QStringLiteral("{2}"));
        typeInto(*child<QLineEdit>(dialog, "leUsername"), QStringLiteral("alice"));
        typeInto(*child<QLineEdit>(dialog, "lePassword"), QStringLiteral("secret"));
        okButton(dialog)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Compares pointers: the dialog gives back the live account in the context, not a copy.
        QCOMPARE(dialog.selectedAccount(), fContext->getServerConnectById(QStringLiteral("{2}")));
    }
    TSyncServerSignIn dialog(nullptr, *fContext, QStringLiteral("{2}"));
    typeInto(*child<QLineEdit>(dialog, "leUsername"), QStringLiteral("alice"));
    typeInto(*child<QLineEdit>(dialog, "lePassword"), QStringLiteral("secret"));
    // Removed after the dialog filled its combo box, so the entry is still shown and OK is still
    // enabled.
    fContext->removeServer(fContext->getServerConnectById(QStringLiteral("{2}")));
    okButton(dialog)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The dialog was accepted and there is still no account, so a caller has to check for null
    // even after an accepted result.
    QVERIFY(!dialog.selectedAccount());
}

// Widgets need a full application object, so the main without a GUI would not do here.
QTEST_MAIN(TestSyncServerDialogs)
#include "tst_syncserverdialogs.moc"
