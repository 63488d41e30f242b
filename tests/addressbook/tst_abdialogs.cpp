// The address-book dialogs: the add wizard's pages and result, the edit
// dialog, and the list manager's rows, states and operations with their
// write-back (options saved, connections logged off, books loaded again,
// trees rebuilt), including a reload while workers hold connections of the
// books against the test Host.

#include "addressbook/ui/addressbookaddform.h"
#include "addressbook/ui/addressbookeditform.h"
#include "addressbook/ui/addressbooklistform.h"
#include "options/opts.h"
#include "widgets/appglobals.h"
#include "widgets/languagemanager.h"
#include "core/globalviewer.h"
#include "core/version.h"
#include "network/transportcontext.h"
#include "session/commandprocessor.h"
#include "syncserver/syncserverviewercontext.h"

#include "abfixture.h"
#include "channelsupport.h"
#include "host_commands.h"
#include "seamfixture.h"
#include "shellfixture.h"
#include "tempconfigdir.h"
#include "testhost.h"
#include "texttranslator.h"
#include "widgetgrab.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>
#include <QTranslator>

using namespace xvmtest;
using UiSeam::TAnswer;
using UiSeam::TQuestion;

namespace {

// These ids are matched in more than one form: as the id of a TAddressBook, as the base name of
// its file (local-1 gives address_books/local-1.xml), and as text searched for in the saved
// options. Changing one means checking the literal paths in the tests below.
const QString kLocal1 = QStringLiteral("local-1");
const QString kLocal2 = QStringLiteral("local-2");
const QString kCloud = QStringLiteral("cloud-1");
// The id shared by the Cloud book's server_connect_id and the account of addRunningAccount(). A
// book made from that account is expected to carry it too.
const QString kAccount = QStringLiteral("{00000000-0000-0000-0000-0000000000a1}");

// Reads the top-level rows from top to bottom, so a comparison with a list checks the row order as
// well as the texts.
QStringList rowTexts(QTreeWidget& tree, int column)
{
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts.append(tree.topLevelItem(i)->text(column));
    return texts;
}

// The manager's own order, not that of the tree. The built-in general book comes first, so the
// three books set up by init() are at 1 to 3 and the first added one is at 4.
QStringList bookIds(TConnectionManager& manager)
{
    QStringList ids;
    for (const TAddressBook* book : manager.addressBookList().fBooks)
        ids.append(book->id);
    return ids;
}

// The object is created on the heap and handed over by putting it into an account's abList. A test
// that takes one out of that list again has to delete it itself.
TMyABEntity* entity(const QString& id, const QString& caption, const QString& description = {})
{
    auto* e = new TMyABEntity();
    e->fId = id;
    e->caption = caption;
    e->description = description;
    return e;
}

} // namespace

// Runs the wizard, the edit dialog and the list manager against a real TConnectionManager whose
// options and book files lie in a temporary folder. QtTest calls init() and cleanup() around each
// test and each data row, so no test sees the books, files or globals of another. Dialogs opened
// by the code under test go to fSeam: a test queues the answer first, triggers the action, then
// reads the question from asked(). Results are checked in four places: the manager's books, the
// tree, the options file and the book files.
class TstAbDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wizardLocalFile();
    void wizardServerBooks();
    void editDialog_data();
    void editDialog();
    void listInGerman();
    void listRowsAndStates();
    void addLocalBooks();
    void pathOfAnotherBookRefused_data();
    void pathOfAnotherBookRefused();
    void addServerBooks();
    void deleteAsksAndKeepsFile();
    void movesAndSwitchesWrittenOnClose();
    void reloadKeepsRunningWorkers();

private:
    TAddressBookListForm& openManager();
    // Looks the tree up in the current form and dereferences it unchecked, so openManager() has to
    // come first.
    QTreeWidget& managerTree() { return *fForm->findChild<QTreeWidget*>("treeWidget"); }
    void selectBook(const QString& id);
    TSyncServerConnect* addRunningAccount();
    // The wizard's answer: remote books with the rows of these captions
    // checked, or a local file.
    void answerWizardRemote(const QStringList& checkedCaptions);
    void answerWizardLocal(bool newFile, const QString& path);
    QString optionsText();

    // The order follows the dependencies: the manager in fAb points to fOpts and fContext, and the
    // form uses the controller in fAb. cleanup() takes them down explicitly, because the global
    // pointers and the manager's account pointer have to be cleared in between.
    std::unique_ptr<TempConfigDir> fDir;
    std::unique_ptr<TOpts> fOpts;
    std::unique_ptr<TAbFixture> fAb;
    std::unique_ptr<TSyncServerConnectContextOfViewer> fContext;
    std::unique_ptr<SeamFixture> fSeam;
    std::unique_ptr<TAddressBookListForm> fForm;
};

void TstAbDialogs::init()
{
    fDir = std::make_unique<TempConfigDir>();
    GlobalViewer::ConfigPath = fDir->path();
    // The options file is named but not written here. Its absence later shows that nothing was
    // saved, and its presence that a write-back took place.
    fOpts = std::make_unique<TOpts>(fDir->filePath(TOpts::OptionsFileName));
    GlobalViewer::Opt = fOpts.get();
    fAb = std::make_unique<TAbFixture>();
    TConnectionManager& manager = fAb->manager;
    GlobalViewer::ConnectionManager = &manager;
    // The manager gets the same TOpts object that GlobalViewer::Opt points to, so what the tests
    // read from fOpts is what the manager works on.
    manager.setOptions(fOpts.get());
    fContext = std::make_unique<TSyncServerConnectContextOfViewer>();
    GlobalViewer::ServerConnectContext = fContext.get();
    manager.setSyncServerAccounts(fContext.get());
    fSeam = std::make_unique<SeamFixture>();

    const QString folder = fDir->filePath(TConnectionManager::AddressBookSubfolder) + QLatin1Char('/');
    // Only a synchronised book gets an account id. The file name is built from the id, so local-1
    // becomes address_books/local-1.xml under the temporary folder.
    const auto book = [&](const QString& id, const QString& caption, bool sync) {
        auto* b = new TAddressBook();
        b->id = id;
        b->caption = caption;
        b->active = true;
        b->file_name = folder + id + QStringLiteral(".xml");
        b->enable_online_sync = sync;
        b->server_connect_id = sync ? kAccount : QString();
        fOpts->address_book_list.fBooks.append(b);
    };
    book(kLocal1, QStringLiteral("Office"), false);
    book(kLocal2, QStringLiteral("Branch"), false);
    book(kCloud, QStringLiteral("Cloud"), true);
    // Files are written for the general book and the two local ones, with 1, 3 and 2 connections.
    // Cloud gets none, which gives the tests a row whose file is missing and makes the total 1 + 3
    // + 2 + 0 = 6.
    QVERIFY(writeBookFile(generalBookPath(fDir->path()), TAddressBook::GeneralAddressBookId, 1));
    QVERIFY(writeBookFile(folder + kLocal1 + ".xml", kLocal1, 3));
    QVERIFY(writeBookFile(folder + kLocal2 + ".xml", kLocal2, 2));
    manager.setAddressBookList(fOpts->address_book_list);
    QVERIFY(manager.loadAddressBooks());
    QCOMPARE(manager.allConnections().size(), 6);
    fAb->start();
}

void TstAbDialogs::cleanup()
{
    // The form goes first because it was built on the controller that fAb owns.
    fForm.reset();
    fSeam.reset();
    // The manager still holds the pointer to fContext at this point. It is detached before the
    // context is destroyed, so that taking down fAb afterwards cannot reach a dead object.
    if (fAb)
        fAb->manager.setSyncServerAccounts(nullptr);
    GlobalViewer::ServerConnectContext = nullptr;
    fContext.reset();
    fAb.reset();
    GlobalViewer::ConnectionManager = nullptr;
    GlobalViewer::Opt = nullptr;
    // The options outlive the manager, which was given a plain pointer to them in init().
    fOpts.reset();
    GlobalViewer::ConfigPath.clear();
    fDir.reset();
}

TAddressBookListForm& TstAbDialogs::openManager()
{
    // The new form is built while the former one still exists; the assignment then destroys the
    // former. A reference kept from an earlier call is dangling from here on, which is why the
    // tests that open the manager twice go on with a second reference.
    fForm = std::make_unique<TAddressBookListForm>(*fAb->controller);
    return *fForm;
}

// Selects by the id stored in the row, not by the caption. An id that is not in the tree leaves
// the current row as it was, without a failure.
void TstAbDialogs::selectBook(const QString& id)
{
    QTreeWidget& tree = managerTree();
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        if (tree.topLevelItem(i)->data(0, TAddressBookListForm::IdRole).toString() == id)
            tree.setCurrentItem(tree.topLevelItem(i));
    }
}

// Makes an account whose books the wizard can offer. The tests fill abList through the returned
// pointer and later set connectionRunning to false to take the offer away.
TSyncServerConnect* TstAbDialogs::addRunningAccount()
{
    auto* account = new TSyncServerConnect();
    account->fId = kAccount;
    account->authorized = true;
    account->connectionRunning = true;
    fContext->addServer(account);
    return account;
}

void TstAbDialogs::answerWizardRemote(const QStringList& checkedCaptions)
{
    // This only queues the answer. The lambda runs when the form opens its next dialog, so the
    // captions are captured by value: the caller's list may be a temporary that is gone by then.
    fSeam->answerNext([checkedCaptions](const TQuestion& q) {
        auto* wizard = qobject_cast<TAddressBookAddForm*>(q.dialog);
        if (!wizard)
            return TAnswer{};
        // QWizard enters its start page when it is shown. restart() does that for a wizard that is
        // answered without being shown, and next() needs a current page to start from.
        wizard->restart();
        wizard->findChild<QRadioButton*>("rbKindRemote")->setChecked(true);
        wizard->next();
        auto* tree = wizard->findChild<QTreeWidget*>("treeWidget");
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (checkedCaptions.contains(tree->topLevelItem(i)->text(0)))
                tree->topLevelItem(i)->setCheckState(0, Qt::Checked);
        }
        // validateCurrentPage() is the step that stores the choice in params(), so it has to run
        // before the form reads them. If the page refuses, the answer is 0, as for a cancelled
        // dialog.
        return TAnswer{wizard->validateCurrentPage() ? int(QDialog::Accepted) : 0, {}};
    });
}

void TstAbDialogs::answerWizardLocal(bool newFile, const QString& path)
{
    fSeam->answerNext([this, newFile, path](const TQuestion& q) {
        auto* wizard = qobject_cast<TAddressBookAddForm*>(q.dialog);
        if (!wizard)
            return TAnswer{};
        wizard->restart();
        // Relies on the local kind being preselected, which wizardLocalFile() checks, so next()
        // leads to the page with the file choice.
        wizard->next();
        wizard->findChild<QRadioButton*>(newFile ? "rbNewAb" : "rbOpenAb")->setChecked(true);
        // Validating the page opens a file dialog from inside this answer. Its path has to be
        // queued before that call, or the file dialog would find no answer and count as cancelled.
        fSeam->answerNextFiles({path});
        return TAnswer{wizard->validateCurrentPage() ? int(QDialog::Accepted) : 0, {}};
    });
}

// Reads the file on disk rather than fOpts, so a match proves that the options were really saved
// and not just changed in memory.
QString TstAbDialogs::optionsText()
{
    return QString::fromUtf8(readFileBytes(fDir->filePath(TOpts::OptionsFileName)));
}

void TstAbDialogs::wizardLocalFile()
{
    TAddressBookAddForm wizard;
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Add new address book"));
    QCOMPARE(wizard.wizardStyle(), QWizard::AeroStyle);
    wizard.show();
    QCOMPARE(wizard.currentId(), int(TAddressBookAddForm::PageKind));
    QVERIFY(wizard.findChild<QRadioButton*>("rbKindLocal")->isChecked());
    grabForViewing(wizard, QStringLiteral("abwizard-kind"));
    wizard.next();
    QCOMPARE(wizard.currentId(), int(TAddressBookAddForm::PageContainer));
    QVERIFY(wizard.findChild<QRadioButton*>("rbNewAb")->isChecked());
    // For QWizard, -1 means that no page follows, which is what makes this a last page with a
    // Finish button.
    QCOMPARE(wizard.nextId(), -1);
    grabForViewing(wizard, QStringLiteral("abwizard-container"));

    // Finish asks for the file; cancelling it keeps the wizard on the page.
    QPushButton* finish = qobject_cast<QPushButton*>(wizard.button(QWizard::FinishButton));
    // No answer is queued, and the seam treats the unanswered file dialog as cancelled.
    finish->click();
    QVERIFY(wizard.isVisible());
    QCOMPARE(wizard.currentId(), int(TAddressBookAddForm::PageContainer));
    QCOMPARE(fSeam->asked().last().kind, TQuestion::SaveFile);

    // A new file: the save dialog proposes "address-book"; a name without a
    // suffix gets .xml.
    const QString chosen = fDir->filePath(QStringLiteral("mine"));
    QString proposed;
    QString filter;
    // The locals can be captured by reference because the click below runs the lambda before it
    // returns. The proposal is read from the dialog while it still exists.
    fSeam->answerNext([&](const TQuestion& q) {
        auto* dialog = qobject_cast<QFileDialog*>(q.dialog);
        proposed = QFileInfo(dialog->selectedFiles().value(0)).completeBaseName();
        filter = q.filter;
        // A file dialog is answered by its list of paths; with the code left at 0 the wizard still
        // takes the file and finishes.
        return TAnswer{0, {chosen}};
    });
    finish->click();
    QVERIFY(!wizard.isVisible());
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QCOMPARE(proposed, QStringLiteral("address-book"));
    QCOMPARE(filter, QStringLiteral("XML (*.xml)"));
    QCOMPARE(wizard.params().path, chosen + QStringLiteral(".xml"));
    QVERIFY(wizard.params().newFile);
    QVERIFY(!wizard.params().remote);
    QVERIFY(!wizard.params().skip);

    // Opening an existing file is an open dialog of existing files.
    TAddressBookAddForm open;
    open.show();
    open.next();
    open.findChild<QRadioButton*>("rbOpenAb")->setChecked(true);
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    fSeam->answerNext([&](const TQuestion& q) {
        mode = qobject_cast<QFileDialog*>(q.dialog)->fileMode();
        return TAnswer{0, {chosen + QStringLiteral(".xml")}};
    });
    // Calls the validation directly instead of clicking Finish. That is enough to fill params(),
    // and the wizard stays open.
    QVERIFY(open.validateCurrentPage());
    QCOMPARE(fSeam->asked().last().kind, TQuestion::OpenFile);
    QCOMPARE(mode, QFileDialog::ExistingFile);
    QVERIFY(!open.params().newFile);
}

void TstAbDialogs::wizardServerBooks()
{
    TSyncServerConnect* account = addRunningAccount();
    // The order is deliberately unsorted and mixes upper and lower case: a case-sensitive sort
    // would put "Alpha" first as well, but the list here starts with gamma, so an unsorted tree
    // would fail. kCloud is the id of a book already in the list, under another caption, so it has
    // to be left out by id.
    account->abList.fAddressBooks = {entity("b-gamma", "gamma"), entity(kCloud, "Cloud (listed)"),
                                     entity("b-alpha", "Alpha", "first"), entity("b-beta", "beta", "second")};
    TAddressBookAddForm wizard;
    wizard.show();
    wizard.findChild<QRadioButton*>("rbKindRemote")->setChecked(true);
    wizard.next();
    QCOMPARE(wizard.currentId(), int(TAddressBookAddForm::PageBooks));
    auto* tree = wizard.findChild<QTreeWidget*>("treeWidget");
    // Sorted without regard to case; a book of the list is not offered.
    QCOMPARE(rowTexts(*tree, 0), (QStringList{"Alpha", "beta", "gamma"}));
    QCOMPARE(rowTexts(*tree, 1), (QStringList{"first", "second", ""}));
    QCOMPARE(tree->topLevelItem(0)->data(0, TAddressBookAddForm::IdRole).toString(), QStringLiteral("b-alpha"));
    QVERIFY(!(tree->topLevelItem(0)->flags() & Qt::ItemIsEditable));
    grabForViewing(wizard, QStringLiteral("abwizard-books"));

    // Nothing checked: remote, no ids.
    QVERIFY(wizard.validateCurrentPage());
    QVERIFY(wizard.params().remote);
    QVERIFY(wizard.params().ids.isEmpty());
    // The ids in the order of the rows, not of the checking.
    tree->topLevelItem(2)->setCheckState(0, Qt::Checked);
    tree->topLevelItem(0)->setCheckState(0, Qt::Checked);
    QVERIFY(wizard.validateCurrentPage());
    QCOMPARE(wizard.params().ids, (QStringList{"b-alpha", "b-gamma"}));
    // The wizard worked on its own copy.
    QCOMPARE(account->abList.fAddressBooks.first()->caption, QStringLiteral("gamma"));

    // Without a connected account the tree is empty.
    account->connectionRunning = false;
    TAddressBookAddForm none;
    QCOMPARE(none.findChild<QTreeWidget*>("treeWidget")->topLevelItemCount(), 0);
}

void TstAbDialogs::editDialog_data()
{
    QTest::addColumn<QString>("typed");   // replaces the name
    QTest::addColumn<bool>("active");     // the check box at OK
    QTest::addColumn<QString>("browsed"); // chosen with Browse, empty: none
    QTest::addColumn<bool>("okEnabled");

    // Three blanks count as no name and disable OK. In the next row the blanks around "New name"
    // do not disable it, and they are part of the expected caption, so the text is checked for
    // content but stored untrimmed.
    QTest::newRow("blank name") << "   " << true << "" << false;
    QTest::newRow("blanks kept") << "  New name " << true << "" << true;
    QTest::newRow("made inactive") << "Office" << false << "" << true;
    QTest::newRow("browsed location") << "Office" << true << "/tmp/other.xml" << true;
}

void TstAbDialogs::editDialog()
{
    QFETCH(QString, typed);
    QFETCH(bool, active);
    QFETCH(QString, browsed);
    TAddressBook* book = fAb->manager.getAddressBookById(kLocal1);
    const QString fileBefore = book->file_name;
    TAddressBookEditForm dialog(book);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit address book"));
    auto* name = dialog.findChild<QLineEdit*>("edName");
    auto* location = dialog.findChild<QLineEdit*>("edLocation");
    QCOMPARE(name->text(), QStringLiteral("Office"));
    QCOMPARE(location->text(), fileBefore);
    QVERIFY(dialog.findChild<QCheckBox*>("cbActive")->isChecked());
    grabForViewing(dialog, QStringLiteral("abedit"));

    // Selecting the old text first makes the typed keys replace it. Without this they would be
    // added to "Office".
    name->selectAll();
    QTest::keyClicks(name, typed);
    dialog.findChild<QCheckBox*>("cbActive")->setChecked(active);
    if (!browsed.isEmpty()) {
        fSeam->answerNextFiles({browsed});
        // The slot is called directly, so the path has to be queued before it. The row with an
        // empty path skips this step and expects the old file name at the end.
        dialog.on_btnBrowse_clicked();
        QCOMPARE(fSeam->asked().last().kind, TQuestion::OpenFile);
    }
    auto* box = dialog.findChild<QDialogButtonBox*>("buttonBox");
    QPushButton* ok = box->button(QDialogButtonBox::Ok);
    QTEST(ok->isEnabled(), "okEnabled");
    QFETCH(bool, okEnabled);

    // Cancel leaves the copy and the book as they were.
    box->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.book().caption, QStringLiteral("Office"));
    if (!okEnabled)
        return;
    ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.book().caption, typed);
    QCOMPARE(dialog.book().active, active);
    QCOMPARE(dialog.book().file_name, browsed.isEmpty() ? fileBefore : browsed);
    // The id ties the edited copy to the book it came from, and editing has to leave it alone.
    QCOMPARE(dialog.book().id, kLocal1);
    // The book itself is untouched.
    QCOMPARE(book->caption, QStringLiteral("Office"));
    QVERIFY(book->active);
}

void TstAbDialogs::listInGerman()
{
    // German as start-up installs it: the window's own texts and its cells.
    // The catalogue's newest texts are stood in for by a translator above it.
    QTranslator english;
    // Qt asks the translator installed last first. The order here therefore gives the test's texts
    // priority over the German catalogue, and that priority over the English fallback.
    TLanguageManager::installEnglishFallback(english, QStringLiteral("viewer"), QStringLiteral("de"));
    QTranslator german;
    QVERIFY(TLanguageManager::loadAndInstall(german, QStringLiteral("viewer"), QStringLiteral("de")));
    xvmtest::TTextTranslator newest;
    newest.add("TAddressBookListForm", "local", QStringLiteral("lokal"));
    newest.add("TAddressBookListForm", "cloud", QStringLiteral("Cloud"));
    // The German text moves %1 to the front. This checks that the path is inserted through the
    // placeholder and not just appended to a prefix.
    newest.add("TAddressBookListForm", "(file not found) %1", QStringLiteral("%1 (Datei fehlt)"));
    QVERIFY(QCoreApplication::installTranslator(&newest));
    // Removes the translators however the test ends, so later tests see the English texts again.
    // The guard is declared after them and thus runs before they are destroyed.
    const auto remove = qScopeGuard([&] {
        for (QTranslator* t : std::initializer_list<QTranslator*>{&newest, &german, &english})
            QCoreApplication::removeTranslator(t);
    });
    // Opened after the translators are in place, so that the form takes its texts from them while
    // it is built.
    TAddressBookListForm& form = openManager();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    xvmtest::grabForViewing(form, QStringLiteral("abmanager-de"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Adressbuchverwaltung"));
    QTreeWidget& tree = managerTree();
    QCOMPARE(tree.headerItem()->text(0), QStringLiteral("Name"));
    QCOMPARE(rowTexts(tree, 1), (QStringList{"lokal", "lokal", "lokal", "Cloud"}));
    // The missing file's path is where the translation puts it.
    QVERIFY(rowTexts(tree, 2).at(3).endsWith(QStringLiteral(" (Datei fehlt)")));
}

void TstAbDialogs::listRowsAndStates()
{
    TAddressBookListForm& form = openManager();
    QCOMPARE(form.windowTitle(), QStringLiteral("Address book manager"));
    QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QTreeWidget& tree = managerTree();
    // Opening the manager writes nothing: the books are written as they
    // change, and the end of the program writes them all.
    QVERIFY(rowTexts(tree, 2).at(3).startsWith("(file not found) "));
    // Saving creates the missing file of Cloud. The tree shows this after syncList(), which looks
    // at the files again; removing the file below and syncing once more brings the mark back.
    QVERIFY(fAb->manager.saveAddressBooks());
    form.syncList();
    QCOMPARE(rowTexts(tree, 0), (QStringList{"General", "Office", "Branch", "Cloud"}));
    QCOMPARE(rowTexts(tree, 1), (QStringList{"local", "local", "local", "cloud"}));
    QVERIFY(rowTexts(tree, 2).at(1).endsWith(kLocal1 + ".xml"));
    QVERIFY(!rowTexts(tree, 2).at(1).startsWith("(file not found) "));
    QVERIFY(!rowTexts(tree, 2).at(3).startsWith("(file not found) "));
    QVERIFY(QFile::remove(fAb->manager.getAddressBookById(kCloud)->file_name));
    form.syncList();
    QVERIFY(rowTexts(tree, 2).at(3).startsWith("(file not found) "));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(tree.topLevelItem(i)->checkState(0), Qt::Checked);
    // The built-in row shows a check mark like the others but lacks the flag that lets the user
    // change it.
    QVERIFY(!(tree.topLevelItem(0)->flags() & Qt::ItemIsUserCheckable));
    QVERIFY(tree.topLevelItem(1)->flags() & Qt::ItemIsUserCheckable);
    form.resize(674, 296);
    grabForViewing(form, QStringLiteral("abmanager"));

    // Edit, Delete, Move up, Move down by the current row.
    const auto states = [&form] {
        QString s;
        for (const char* name : {"actEditAddressBook", "actDeleteAddressBook", "actMoveUp", "actMoveDown"})
            s += form.findChild<QAction*>(QString::fromLatin1(name))->isEnabled() ? '1' : '0';
        return s;
    };
    // No row is current yet, so nothing can be acted on.
    QCOMPARE(states(), QStringLiteral("0000"));
    // Office is the first movable row and cannot go above the built-in book, hence 1101. Branch
    // has a neighbour on both sides, 1111. Cloud is last and cannot go down, 1110.
    const std::pair<QString, QString> rows[] = {{TAddressBook::GeneralAddressBookId, "0000"},
                                                {kLocal1, "1101"},
                                                {kLocal2, "1111"},
                                                {kCloud, "1110"}};
    for (const auto& [id, expected] : rows) {
        selectBook(id);
        QCOMPARE(states(), expected);
    }

    // The built-in book cannot be edited, deleted, moved or switched off.
    selectBook(TAddressBook::GeneralAddressBookId);
    // Calling the slots bypasses the disabled actions, so this checks that the slots refuse by
    // themselves. An empty asked() shows that they stopped before opening a dialog.
    form.on_actEditAddressBook_triggered();
    form.on_actDeleteAddressBook_triggered();
    form.on_actMoveDown_triggered();
    QVERIFY(fSeam->asked().isEmpty());
    QCOMPARE(bookIds(fAb->manager).first(), TAddressBook::GeneralAddressBookId);
    // Office cannot move above it.
    selectBook(kLocal1);
    form.on_actMoveUp_triggered();
    QCOMPARE(bookIds(fAb->manager), (QStringList{"general", kLocal1, kLocal2, kCloud}));
    // Refused moves must not count as a change.
    QVERIFY(!form.changed());
}

void TstAbDialogs::addLocalBooks()
{
    TAddressBookListForm& form = openManager();
    const QString first = fDir->filePath(QStringLiteral("new-1.xml"));
    const QString second = fDir->filePath(QStringLiteral("new-2.xml"));
    answerWizardLocal(true, first);
    form.on_actAddAddressBook_triggered();
    answerWizardLocal(true, second);
    form.on_actAddAddressBook_triggered();
    QCOMPARE(rowTexts(managerTree(), 0), (QStringList{"General", "Office", "Branch", "Cloud", "Book #1", "Book #2"}));
    QCOMPARE(bookFileConnections(first, QString()), 0);
    QCOMPARE(bookFileConnections(second, QString()), 0);
    // Written at once: the options hold both, the trees show both roots.
    QVERIFY(optionsText().contains(first) && optionsText().contains(second));
    QVERIFY(fAb->groupRows().contains(QStringLiteral("Book #2")));
    QVERIFY(!form.changed());

    // Deleting the first frees its number for the next book.
    selectBook(bookIds(fAb->manager).at(4));
    fSeam->answerNext(QMessageBox::Yes);
    form.on_actDeleteAddressBook_triggered();
    answerWizardLocal(true, fDir->filePath(QStringLiteral("new-3.xml")));
    form.on_actAddAddressBook_triggered();
    QCOMPARE(rowTexts(managerTree(), 0).mid(4), (QStringList{"Book #2", "Book #1"}));

    // An existing file opened again is a new book with a new id.
    const QString idBefore = bookIds(fAb->manager).at(5);
    selectBook(idBefore);
    fSeam->answerNext(QMessageBox::Yes);
    form.on_actDeleteAddressBook_triggered();
    answerWizardLocal(false, fDir->filePath(QStringLiteral("new-3.xml")));
    form.on_actAddAddressBook_triggered();
    QCOMPARE(bookIds(fAb->manager).size(), 6);
    QVERIFY(bookIds(fAb->manager).at(5) != idBefore);
    QCOMPARE(rowTexts(managerTree(), 0).at(5), QStringLiteral("Book #1"));
}

void TstAbDialogs::pathOfAnotherBookRefused_data()
{
    QTest::addColumn<int>("how"); // 0 open, 1 create, 2 edit
    QTest::addColumn<QString>("spelling");
    QTest::newRow("open the same file") << 0 << "address_books/local-1.xml";
    QTest::newRow("create over it") << 1 << "address_books/local-1.xml";
    // This path differs as text but names the same file, so a plain string comparison of the paths
    // would let it through.
    QTest::newRow("create over it, spelled otherwise") << 1 << "address_books/../address_books/local-1.xml";
    QTest::newRow("edit onto it") << 2 << "address_books/local-1.xml";
}

void TstAbDialogs::pathOfAnotherBookRefused()
{
    QFETCH(int, how);
    QFETCH(QString, spelling);
    const QString path = fDir->filePath(spelling);
    // Taken before the attempt, so that the last check can show that creating over the file did
    // not overwrite it.
    const QByteArray bytesBefore = readFileBytes(fDir->filePath("address_books/local-1.xml"));
    TAddressBookListForm& form = openManager();
    const QStringList idsBefore = bookIds(fAb->manager);
    if (how == 2) {
        selectBook(kLocal2);
        fSeam->answerNext([&](const TQuestion& q) {
            auto* dialog = qobject_cast<TAddressBookEditForm*>(q.dialog);
            // The path is typed straight into the field, without Browse, so no file dialog has to
            // be answered. The OK click copies it into dialog->book(), where the form finds it.
            dialog->findChild<QLineEdit*>("edLocation")->setText(path);
            dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
            return TAnswer{QDialog::Accepted, {}};
        });
        form.on_actEditAddressBook_triggered();
    } else {
        answerWizardLocal(how == 1, path);
        form.on_actAddAddressBook_triggered();
    }
    // The wizard or edit dialog was asked first, so the message about the path is the last entry.
    // Taking it as a copy keeps it apart from later questions.
    const SeamFixture::Asked refusal = fSeam->asked().last();
    QCOMPARE(refusal.title, QStringLiteral("Error"));
    QCOMPARE(refusal.text, QStringLiteral("An address book with the same path already exists."));
    QCOMPARE(bookIds(fAb->manager), idsBefore);
    QVERIFY(fAb->manager.getAddressBookById(kLocal2)->file_name.endsWith("local-2.xml"));
    QCOMPARE(readFileBytes(fDir->filePath("address_books/local-1.xml")), bytesBefore);
}

void TstAbDialogs::addServerBooks()
{
    TSyncServerConnect* account = addRunningAccount();
    account->abList.fAddressBooks = {entity("srv-1", "Sales"), entity(kCloud, "Cloud again"),
                                     entity("../escape", "Escape"), entity("srv-2", "Support")};
    // A semicolon-separated list of book ids. Adding srv-1 has to take it out again and leave
    // "other", which is checked below.
    fOpts->skipped_ab_list = QStringLiteral("srv-1;other");
    TAddressBookListForm& form = openManager();

    // Checked after the wizard copied the list, "Support" is no longer
    // offered by the time the books are made.
    fSeam->answerNext([&](const TQuestion& q) {
        auto* wizard = qobject_cast<TAddressBookAddForm*>(q.dialog);
        wizard->restart();
        wizard->findChild<QRadioButton*>("rbKindRemote")->setChecked(true);
        wizard->next();
        auto* tree = wizard->findChild<QTreeWidget*>("treeWidget");
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setCheckState(0, Qt::Checked);
        wizard->validateCurrentPage();
        // Takes srv-2 out of the account's own list after the wizard has recorded its choice. The
        // wizard works on a copy, so the id is still among the chosen ones, and the form has to
        // look it up again in the account before making a book.
        delete account->abList.fAddressBooks.takeLast();
        return TAnswer{QDialog::Accepted, {}};
    });
    form.on_actAddAddressBook_triggered();

    // Only the book of a safe id that the server still offers was made.
    QCOMPARE(bookIds(fAb->manager), (QStringList{"general", kLocal1, kLocal2, kCloud, "srv-1"}));
    const TAddressBook* book = fAb->manager.getAddressBookById("srv-1");
    // The id becomes part of the file name: srv-1 gives ab_sync_srv-1.xml. An id such as
    // "../escape" would bring a path separator into it, and the list above shows that no book was
    // made from it.
    QCOMPARE(book->file_name, fDir->filePath("address_books/ab_sync_srv-1.xml"));
    QCOMPARE(bookFileConnections(book->file_name, "srv-1"), 0);
    QCOMPARE(book->caption, QStringLiteral("Sales"));
    QVERIFY(book->active && book->enable_online_sync && !book->default_book);
    QCOMPARE(book->server_connect_id, kAccount);
    QCOMPARE(fOpts->skipped_ab_list, QStringLiteral("other"));
    TMyMessage* request = nullptr;
    // takeOutput() hands over a plain pointer, which the unique_ptr below then frees. One request
    // for the content is expected for the one new book, and the count of 0 afterwards shows there
    // is no second.
    QVERIFY(account->takeOutput(request));
    std::unique_ptr<TMyMessage> owned(request);
    QCOMPARE(request->code, TSyncServerConnectContext::MsgRequestABContent);
    QCOMPARE(account->outputCount(), 0);
    QCOMPARE(rowTexts(managerTree(), 1).last(), QStringLiteral("cloud"));

    // Asked again with the account's connection gone: nothing.
    account->connectionRunning = false;
    answerWizardRemote({"Escape"});
    form.on_actAddAddressBook_triggered();
    QCOMPARE(bookIds(fAb->manager).size(), 5);
}

void TstAbDialogs::deleteAsksAndKeepsFile()
{
    TAddressBookListForm& form = openManager();
    selectBook(kLocal1);
    form.on_actDeleteAddressBook_triggered(); // no answer: No
    QCOMPARE(fSeam->asked().last().title, QStringLiteral("Attention"));
    QCOMPARE(fSeam->asked().last().text, QStringLiteral("Are you sure you want to remove \"Office\" from the list?"));
    QVERIFY(fAb->manager.getAddressBookById(kLocal1));

    fSeam->answerNext(QMessageBox::Yes);
    form.on_actDeleteAddressBook_triggered();
    QVERIFY(!fAb->manager.getAddressBookById(kLocal1));
    // Of the 6 connections the 3 of Office are gone; 1 of General and 2 of Branch remain. The file
    // still holds its 3, so the removal concerns the list and not the data.
    QCOMPARE(fAb->manager.allConnections().size(), 3);
    QCOMPARE(bookFileConnections(fDir->filePath("address_books/local-1.xml"), kLocal1), 3);
    QVERIFY(!optionsText().contains(kLocal1));
    QVERIFY(!fAb->groupRows().contains(QStringLiteral("Office")));
}

void TstAbDialogs::movesAndSwitchesWrittenOnClose()
{
    // Moving and closing by the title bar writes nothing; the order stays.
    TAddressBookListForm& form = openManager();
    selectBook(kCloud);
    form.on_actMoveUp_triggered();
    QVERIFY(form.changed());
    // Cloud moved from index 3 to 2, before Branch. The move acts on the manager's list at once,
    // which is why the second form below shows the new order although nothing was saved.
    QCOMPARE(bookIds(fAb->manager), (QStringList{"general", kLocal1, kCloud, kLocal2}));
    form.close();
    // init() writes no options file, so its absence means that this form did not save either.
    QVERIFY(!QFileInfo::exists(fDir->filePath(TOpts::OptionsFileName)));

    // Switching a book off and pressing Close writes, logs off and loads
    // only the active books.
    TAddressBookListForm& again = openManager();
    QCOMPARE(rowTexts(managerTree(), 0), (QStringList{"General", "Office", "Cloud", "Branch"}));
    // General has one connection at index 0, so index 1 is the first of Office. The next line
    // makes sure of it.
    TConnection* office = fAb->manager.allConnections().at(1);
    QCOMPARE(office->ab_id, kLocal1);
    {
        TMyXmlLocker locker(office);
        office->fHostReached = true; // reached, not logged on: cleared at once
    }
    managerTree().topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    QVERIFY(again.changed());
    // Unchecking marks the change but unloads nothing yet. The Close button triggers the reload,
    // after which 6 - 3 = 3 connections are left.
    QCOMPARE(fAb->manager.allConnections().size(), 6);
    auto* box = again.findChild<QDialogButtonBox*>("buttonBox");
    box->button(QDialogButtonBox::Close)->click();
    QVERIFY(again.changed());
    QVERIFY(!fAb->manager.getAddressBookById(kLocal1)->active);
    QCOMPARE(fAb->manager.allConnections().size(), 3);
    QVERIFY(!fAb->groupRows().contains(QStringLiteral("Office")));
    const QString text = optionsText();
    QVERIFY(text.indexOf(kCloud) < text.indexOf(kLocal2));
    // Loading into a fresh TOpts checks what was written, independently of the objects in memory.
    // The 3 books are those of init(): the built-in one is not stored in this list.
    TOpts written(fDir->filePath(TOpts::OptionsFileName));
    written.load();
    QCOMPARE(written.address_book_list.fBooks.size(), 3);
    QVERIFY(!written.address_book_list.getAddressBookById(kLocal1)->active);
}

void TstAbDialogs::reloadKeepsRunningWorkers()
{
    // A command to a logged-on Host of the book that the Host keeps waiting:
    // its worker holds the connection while the manager logs every
    // connection off, loads the books again and then loses the book.
    initStoredPasswordKey();
    TTransportContextManager contexts;
    GlobalViewer::ContextManager = &contexts;
    // The lookup returns a held connection. The hold is what keeps the record alive for the worker
    // after the manager has dropped it from its books.
    GlobalViewer::FindConnectionById = [this](const QString& id) { return fAb->manager.holdConnectionById(id); };
    Session session;
    xvmpeer::TestHost host;
    QVERIFY(host.listen());
    xvmpeer::HostCommandChannel commands(session.key);
    commands.install(host);
    // The Host receives the command but does not answer, so the workers stay busy for as long as
    // the test needs them.
    commands.setBehaviour(xvmpeer::HostCommandChannel::Behaviour::Stall);
    host.start();
    // The order matters. Stopping the Host ends the waiting commands, their workers then let go of
    // the connections, and after that the lookup can be cleared. The context manager is a local
    // object, so its contexts have to be gone before the global pointer is cleared and the object
    // dies.
    const auto cleanup = qScopeGuard([&] {
        host.stop();
        QTRY_COMPARE_WITH_TIMEOUT(fAb->manager.holdCount(), 0, 30000);
        GlobalViewer::FindConnectionById = nullptr;
        QTRY_COMPARE_WITH_TIMEOUT(contexts.contextCount(), 0, 30000);
        GlobalViewer::ContextManager = nullptr;
    });

    // More connections than the manager keeps parked: what nobody holds is
    // freed by the reloads, so a worker that used its record without a hold
    // would read freed memory.
    QVERIFY(writeBookFile(fDir->filePath("address_books/local-1.xml"), kLocal1, 1200, QStringLiteral("127.0.0.1"),
                          host.port()));
    QVERIFY(fAb->manager.loadAddressBooks());
    int ended = 0;
    QStringList ids;
    for (TConnection* c : fAb->manager.allConnections()) {
        // Takes the first three connections of the book; the remaining ones stay without a hold
        // and fill the manager's list of removed objects.
        if (c->ab_id != kLocal1 || ids.size() == 3)
            continue;
        TMyXmlLocker lock(c);
        // These fields make the record look logged on without a real logon. The Host is given the
        // same session key under the connection's runtime id, so that both ends agree on it.
        c->PeerHost = QStringLiteral("127.0.0.1");
        c->Port = host.port();
        c->fHostReached = true;
        c->fLoggedOn = true;
        c->fSessionKeyHandle = session.handle;
        c->fHostVersion = std::make_unique<TVersion>();
        c->fHostVersion->version = 70910;
        c->fHostVersion->protocol_version = 8;
        host.addSession(c->fRuntimeId, session.key);
        ids.append(c->fRuntimeId);
    }
    for (const QString& id : std::as_const(ids))
        TCommandProcessorThread::sendMessage(id, TCommandCode::KeepAlive, {}, {}, {}, {}, nullptr, nullptr,
                                             [&ended](TCommandProcessorThread&) { ++ended; });
    // Waits until the Host has received the three commands. From then on each worker is in the
    // middle of its work and holds its connection, so the hold count taken next is at least 3.
    QTRY_COMPARE_WITH_TIMEOUT(commands.commands().size(), ids.size(), 30000);
    const int holds = fAb->manager.holdCount();
    QVERIFY(holds >= int(ids.size()));

    // Switched off and on, then deleted: each write-back reloads the books.
    TAddressBookListForm& form = openManager();
    // Row 1 is Office. Unchecking it and pressing Close causes one reload, and deleting the book
    // afterwards causes another, both while the commands are waiting.
    managerTree().topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    form.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Close)->click();
    TAddressBookListForm& again = openManager();
    selectBook(kLocal1);
    fSeam->answerNext(QMessageBox::Yes);
    again.on_actDeleteAddressBook_triggered();
    // The manager no longer finds the connections by id, although the held objects still exist.
    // New work cannot start on them, and running work can finish.
    for (const QString& id : std::as_const(ids))
        QVERIFY(!fAb->manager.getConnectionById(id));
    // The commands still hold theirs (the logoffs of the write-backs hold
    // the same connections as well).
    QVERIFY(fAb->manager.holdCount() >= holds);
    // The book had 1200 connections, more than this list keeps, so it is filled up to its limit
    // and the rest has been freed.
    QCOMPARE(fAb->manager.removedObjects().size(), TConnectionManager::RemovedListLimit);
    // No command has finished yet, so the holds counted above belong to work that is still
    // running.
    QCOMPARE(ended, 0);

    // The trees hold no row of a connection that went.
    const QList<TConnection*> listed = fAb->manager.allConnections();
    // contains() compares the pointers without following them, so a row left over from a freed
    // connection fails the check instead of being read.
    for (TConnection* shown : fAb->controller->getConnections())
        QVERIFY(listed.contains(shown));
    host.stop();
    // The callbacks count in a local variable, so the test waits here for the three of them before
    // it leaves the function. The guard then calls host.stop() once more.
    QTRY_COMPARE_WITH_TIMEOUT(ended, int(ids.size()), 30000);
}

// The macro supplies main() with the application object that widgets need. The class is declared
// in this source file, so its generated moc code has to be included after it.
QTEST_MAIN(TstAbDialogs)
#include "tst_abdialogs.moc"
