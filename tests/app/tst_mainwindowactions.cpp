// The main window's actions on connections and folders: adding a connection
// (Internet IDs, host names, "Advanced"), adding a folder, the refusals in
// synchronised books, the lists of the properties actions, the address-book
// manager, export and import (a round trip of nested folders and Internet-ID
// connections, names, failures), the modes run once on the selection, and
// Wake-on-LAN against a receiver on loopback.

#include "addressbook/ui/addressbooklistform.h"
#include "addressbook/ui/addressbookuicontroller.h"
#include "addressbook/ui/itemssortproxymodel.h"
#include "app/mainwindow.h"
#include "widgets/appglobals.h"
#include "core/globalviewer.h"
#include "network/internetrelay.h"
#include "session/connectionmanager.h"
#include "options/opts.h"
#include "settings/ui/connectionpropertiesform.h"
#include "settings/ui/newconnectionform.h"
#include "syncserver/syncserverviewercontext.h"

#include "linelog.h"
#include "managerfixture.h"
#include "seamfixture.h"
#include "shellfixture.h"
#include "tempconfigdir.h"

#include <QDialogButtonBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <QUdpSocket>
#include <QWizard>

using namespace xvmtest;
using UiSeam::TAnswer;
using UiSeam::TQuestion;

namespace {

// Both ids are used twice in syncBook() and have to agree: kSyncBook is the id of the local book
// and of the entity in the account's list, kAccount is the book's server_connect_id and the
// account's own fId. A mismatch would break the link between book and account.
const QString kSyncBook = QStringLiteral("srv-book");
const QString kAccount = QStringLiteral("{00000000-0000-0000-0000-0000000000b2}");

} // namespace

// Each test drives the real MainWindow through its named QActions and queues the person's answers
// in fSeam beforehand. Results are read back from the manager, the book file, the log or the
// questions asked. Qt Test runs init() and cleanup() around every test function and every data
// row, so no row inherits a window or a book from another.
class TstMainWindowActions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addConnection_data();
    void addConnection();
    void addRefusedInSyncBook_data();
    void addRefusedInSyncBook();
    void addFolder_data();
    void addFolder();
    void propertiesLists();
    void settingsPropertiesDialog();
    void addressBookManager();
    void exportImportRoundTrip();
    void exportNames_data();
    void exportNames();
    void exportAndImportFailures();
    void modesOnSelection();
    void wakeOnLan();

private:
    // The manager is reached through the GlobalViewer pointer on each call, so the reference
    // should not be kept from one test to the next: init() builds a new window and fixtures each
    // time.
    TConnectionManager& manager() { return *GlobalViewer::ConnectionManager; }
    TAddressBookUiController& controller() { return *fWindow->controller(); }
    // Returns null when no action has that object name, and the callers use the result unchecked,
    // so renaming an action in the window crashes the test instead of failing a comparison.
    QAction* action(const char* name) { return fWindow->findChild<QAction*>(QString::fromLatin1(name)); }
    TGroup* folder(const QString& bookId, TGroup* parent, const QString& caption);
    TConnection* computer(const QString& bookId, TGroup* parent, const QString& caption);
    // A synchronised book; with `connected` its account is signed in and
    // offers it.
    TGroup* syncBook(bool connected);
    // Takes connections and folders mixed; an empty list clears the selection.
    void select(const QList<TMyXmlBase*>& records);
    // Only queues the answer; the dialog is filled in when the next action opens it, so the call
    // has to come before trigger().
    void answerNewConnection(const QString& name, const QString& address, bool advanced);
    QStringList tree(const QString& parentId, int depth = 0);

    std::unique_ptr<TempConfigDir> fDir;
    std::unique_ptr<SeamFixture> fSeam;
    std::unique_ptr<MainWindow> fWindow;
    // Lives as long as the test object, not as long as one test, which is why init() clears it.
    LineLog fLog;
    // The log that was installed before init() put fLog in its place; cleanup() hands it back.
    TUniversalLog* fLogBefore = nullptr;
};

void TstMainWindowActions::init()
{
    // The Internet-ID state checks that the actions start stay on loopback,
    // on a port where nothing listens.
    QTcpServer closed;
    // Listening without a port lets the system choose a free one. After close() the number stays
    // valid as an address, but a connection attempt to it is refused at once instead of waiting
    // for a timeout.
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    TRelayEndpoints::setCurrent({QStringLiteral("127.0.0.1"), port, port});
    fDir = std::make_unique<TempConfigDir>();
    fSeam = std::make_unique<SeamFixture>();
    fWindow = std::make_unique<MainWindow>();
    GlobalViewer::AppMainForm = fWindow.get();
    // Swapped only after the window exists, so what its construction writes does not count as a
    // line of the test. exportNames() and wakeOnLan() depend on this, as they compare the complete
    // log.
    fLogBefore = std::exchange(GlobalViewer::Log, &fLog);
    fLog.clear();
}

void TstMainWindowActions::cleanup()
{
    // The former log returns before the window goes, so lines written during its destruction do
    // not end up in fLog. The objects are then released in the reverse order of init(): window,
    // seam, directory.
    GlobalViewer::Log = fLogBefore;
    fWindow.reset();
    fSeam.reset();
    fDir.reset();
    TRelayEndpoints::setCurrent(TRelayEndpoints::builtIn());
}

TGroup* TstMainWindowActions::folder(const QString& bookId, TGroup* parent, const QString& caption)
{
    // A null parent places the folder directly below the book, where its fParentId is the book's
    // id.
    return TTreeBuilder(manager()).group(bookId, parent, caption);
}

TConnection* TstMainWindowActions::computer(const QString& bookId, TGroup* parent, const QString& caption)
{
    return TTreeBuilder(manager()).connection(bookId, parent, caption);
}

TGroup* TstMainWindowActions::syncBook(bool connected)
{
    // The book is built by hand as if its content had already arrived from the server. It has to
    // be in the list before fillRoots() runs, and both have to happen before folder() can hang
    // "Shared" below it.
    auto* book = new TAddressBook();
    book->id = kSyncBook;
    book->caption = QStringLiteral("Server book");
    book->active = true;
    book->enable_online_sync = true;
    book->fContentReceived = true;
    book->server_connect_id = kAccount;
    book->file_name = fDir->filePath(QStringLiteral("address_books/ab_sync_srv-book.xml"));
    manager().addressBookList().fBooks.append(book);
    manager().fillRoots();
    // Without this block the book still names kAccount, but no such account is registered. That is
    // the "server not connected" case of addRefusedInSyncBook().
    if (connected) {
        auto* account = new TSyncServerConnect();
        account->fId = kAccount;
        account->authorized = true;
        account->connectionRunning = true;
        auto* entity = new TMyABEntity();
        entity->fId = kSyncBook;
        account->abList.fAddressBooks.append(entity);
        GlobalViewer::ServerConnectContext->addServer(account);
    }
    TGroup* group = folder(kSyncBook, nullptr, QStringLiteral("Shared"));
    // The folder was created in the manager, behind the back of the view, so the groups tree is
    // brought up to date before the controller is sent to it. On return "Shared" is the current
    // folder, and the add and import actions work on it.
    controller().syncGroupsTree();
    controller().gotoGroup(group->fRuntimeId);
    return group;
}

void TstMainWindowActions::select(const QList<TMyXmlBase*>& records)
{
    // The tests create records directly in the manager; the items tree needs their rows before
    // they can be selected.
    controller().syncItemsTree();
    QList<TMyXmlBase*> list = records;
    // Cleared explicitly because the selecting call below is skipped for an empty list, and the
    // previous selection would otherwise remain.
    controller().itemsTree().clearSelection();
    if (!list.isEmpty())
        controller().selectItemsObjects(list);
}

void TstMainWindowActions::answerNewConnection(const QString& name, const QString& address, bool advanced)
{
    // Captures by value, because the lambda runs later, when the arguments of this function are
    // gone. If another kind of dialog comes up, an empty answer is returned and the checks after
    // the action fail.
    fSeam->answerNext([=](const TQuestion& q) {
        auto* form = qobject_cast<TNewConnectionForm*>(q.dialog);
        if (!form)
            return TAnswer{};
        QTest::keyClicks(form->findChild<QLineEdit*>("leAddress"), address);
        // The form copies the address into the name while it is typed, so a name of its own has to
        // replace that text, hence selectAll() before typing. With an empty name the copied text
        // is left for the test to check.
        if (!name.isEmpty()) {
            auto* edit = form->findChild<QLineEdit*>("leName");
            edit->selectAll();
            QTest::keyClicks(edit, name);
        }
        form->findChild<QCheckBox*>("cbAdvanced")->setChecked(advanced);
        // OK is pressed on the form itself, and its result is read afterwards, so the answer is
        // what the form decided and not a fixed "accepted".
        form->findChild<QPushButton*>("pbOk")->click();
        return TAnswer{form->result(), {}};
    });
}

// The captions below a group as an indented outline: folders first, then
// connections, each level sorted.
QStringList TstMainWindowActions::tree(const QString& parentId, int depth)
{
    // The outline holds no ids, and its depth starts at 0 for whatever parent is given. A copy of
    // a tree below another folder therefore gives the same lines, which the round trip relies on.
    // "Blade" in Office/Servers/Rack 2 is at depth 3 and gets six blanks.
    QStringList lines;
    const QString indent(depth * 2, QLatin1Char(' '));
    QList<TGroup*> groups;
    for (TGroup* g : manager().allGroups())
        if (g->fParentId == parentId)
            groups.append(g);
    // Sorted by caption so that the order in which the manager holds the groups does not matter;
    // imported groups may well come in another order.
    std::sort(groups.begin(), groups.end(), [](TGroup* a, TGroup* b) { return a->caption < b->caption; });
    for (TGroup* g : groups) {
        lines.append(indent + g->caption + QLatin1Char('/'));
        lines.append(tree(g->fRuntimeId, depth + 1));
    }
    QStringList connections;
    for (TConnection* c : manager().allConnections())
        if (c->fParentId == parentId)
            connections.append(indent + c->Caption + QLatin1Char('|') + c->PeerHost + QLatin1Char('|') + c->peer_id +
                               QLatin1Char('|') + (c->use_internet_id ? "id" : "direct"));
    // Sorted as finished lines, so connections with the same caption are still put in a fixed
    // order by their host and ID.
    connections.sort();
    return lines + connections;
}

void TstMainWindowActions::addConnection_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name"); // empty: left as copied from the address
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("peerId");
    QTest::addColumn<QString>("peerHost");

    // The nine digits are expected back in groups of three, both in peer_id and in the name copied
    // from the address. A row with a peerId also expects use_internet_id to be set, a row without
    // one expects it to be off.
    QTest::newRow("Internet ID, name copied") << "123456789" << "" << "123-456-789" << "123-456-789" << "";
    QTest::newRow("Internet ID, name typed") << "123456789" << "Reception" << "Reception" << "123-456-789" << "";
    QTest::newRow("host name") << "pc7.office.example" << "" << "pc7.office.example" << ""
                               << "pc7.office.example";
    // The blanks are part of the expected host: the address is kept as typed.
    QTest::newRow("address with blanks") << " 10.0.0.5 " << "Printer" << "Printer" << "" << " 10.0.0.5 ";
}

void TstMainWindowActions::addConnection()
{
    QFETCH(QString, address);
    QFETCH(QString, name);
    QFETCH(QString, peerId);
    // The settings dialogs' properties dialog is registered at start; the
    // test puts its own in its place.
    QVERIFY(action("actConnectionProperties")->isEnabled());
    QVERIFY(action("actDefConnectionProperties")->isEnabled());
    // Collects the list handed over at each opening of the properties dialog, so the test can
    // check how often it opened and on what.
    QList<QList<TConnection*>> opened;
    fWindow->windowRegistry().registerPropertiesDialog([&opened](QList<TConnection*>* list, QWidget* parent) {
        opened.append(list ? *list : QList<TConnection*>{});
        return std::make_unique<QDialog>(parent);
    });
    QVERIFY(action("actConnectionProperties")->isEnabled());

    // The "Advanced" tick is what makes the action go on to the properties dialog once the
    // connection is created.
    answerNewConnection(name, address, true);
    action("actAddConnection")->trigger();
    QCOMPARE(manager().allConnections().size(), 1);
    TConnection* added = manager().allConnections().first();
    QTEST(added->Caption, "caption");
    QTEST(added->peer_id, "peerId");
    QTEST(added->PeerHost, "peerHost");
    QCOMPARE(added->use_internet_id, !peerId.isEmpty());
    QCOMPARE(added->ab_id, TAddressBook::GeneralAddressBookId);
    QCOMPARE(added->fParentId, TAddressBook::GeneralAddressBookId);
    // Opened in the properties, saved, shown and selected.
    QCOMPARE(opened, QList<QList<TConnection*>>{{added}});
    // The file is written with a delay, so the check is repeated until it holds or the time runs
    // out.
    QTRY_COMPARE(bookFileConnections(generalBookPath(fDir->path()), TAddressBook::GeneralAddressBookId), 1);
    QCOMPARE(controller().getSelectedConnections(), QList<TConnection*>{added});

    // Cancelled: nothing.
    action("actAddConnection")->trigger();
    // No answer was queued for this second run, so the seam cancels the dialog and the one
    // connection from before is still the only one.
    QCOMPARE(manager().allConnections().size(), 1);
}

void TstMainWindowActions::addRefusedInSyncBook_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("text");
    // The server is checked with a writable folder and the read-only folder with a connected
    // server, so each row has exactly one reason for the refusal.
    QTest::newRow("server not connected")
        << false << false << "Cannot perform action. The sync server is inaccessible or offline.";
    QTest::newRow("read-only folder") << true << true << "Access denied.";
}

void TstMainWindowActions::addRefusedInSyncBook()
{
    QFETCH(bool, connected);
    QFETCH(bool, readOnly);
    TGroup* shared = syncBook(connected);
    shared->fReadOnly = readOnly;
    // Counted after syncBook(), which has itself added the "Shared" folder.
    const int connections = int(manager().allConnections().size());
    const int groups = int(manager().allGroups().size());
    for (const char* name : {"actAddConnection", "actAddFolder", "actImportConnections"}) {
        action(name)->trigger();
        const SeamFixture::Asked asked = fSeam->asked().last();
        QCOMPARE(asked.title, QStringLiteral("Address book error."));
        QTEST(asked.text, "text");
        // Adding says so without blocking, the import with a modal box.
        QCOMPARE(asked.kind, qstrcmp(name, "actImportConnections") ? TQuestion::Message : TQuestion::Dialog);
    }
    // Three actions, three questions: each refusal was the only thing shown, with no connection
    // form or file dialog before it.
    QCOMPARE(fSeam->asked().size(), 3);
    QCOMPARE(int(manager().allConnections().size()), connections);
    QCOMPARE(int(manager().allGroups().size()), groups);
}

void TstMainWindowActions::addFolder_data()
{
    QTest::addColumn<bool>("synchronised");
    QTest::newRow("local book: renamed at once") << false;
    QTest::newRow("synchronised book: posted") << true;
}

void TstMainWindowActions::addFolder()
{
    QFETCH(bool, synchronised);
    TGroup* parent = synchronised ? syncBook(true) : folder(TAddressBook::GeneralAddressBookId, nullptr, "Office");
    // The rename editor is looked for further down as a live widget in the items view, so the
    // window has to be on screen.
    fWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(fWindow.get()));
    controller().gotoGroup(parent->fRuntimeId);
    action("actAddFolder")->trigger();

    TGroup* added = nullptr;
    // The parent was created empty in both rows, so whatever is found below it is the new folder.
    for (TGroup* g : manager().allGroups())
        if (g->fParentId == parent->fRuntimeId)
            added = g;
    QVERIFY(added);
    QCOMPARE(added->caption, QStringLiteral("New folder"));
    QCOMPARE(added->fKind, TGroup::KindFolder);
    QCOMPARE(added->ab_id, parent->ab_id);
    // The link to the parent is kept twice, by runtime id and by the id stored in the file; both
    // have to point to the same folder.
    QCOMPARE(added->fXmlParentId, parent->fXmlId);
    QCOMPARE(controller().getSelectedGroups(), QList<TGroup*>{added});
    // The rename editor of the new folder's row.
    const QList<QLineEdit*> editors = controller().itemsTree().viewport()->findChildren<QLineEdit*>();
    // One comparison for both rows: the local book needs exactly one editor holding the caption,
    // and the synchronised book must not have that.
    QCOMPARE(editors.size() == 1 && editors.first()->text() == QStringLiteral("New folder"), !synchronised);
    // Null in the local row, where no account was added; that counts as nothing posted.
    TSyncServerConnect* account = GlobalViewer::ServerConnectContext->getServerConnectById(kAccount);
    QCOMPARE(account ? int(account->outputCount()) : 0, synchronised ? 1 : 0);
    if (!synchronised) {
        // Written moments later.
        const auto foldersInFile = [&] {
            // The loader fills the lists with new objects that belong to the caller, so they are
            // deleted here on every poll, after the count has been taken.
            QList<TConnection*> c;
            QList<TGroup*> g;
            TConnectionManager::loadAddressBooksFromFile(TAddressBook::GeneralAddressBookId,
                                                         generalBookPath(fDir->path()), c, g);
            const qsizetype folders = g.size();
            qDeleteAll(c);
            qDeleteAll(g);
            return folders;
        };
        // "Office" and the new folder.
        QTRY_COMPARE(foldersInFile(), 2);
    }
}

void TstMainWindowActions::propertiesLists()
{
    const QString book = TAddressBook::GeneralAddressBookId;
    TGroup* office = folder(book, nullptr, "Office");
    TGroup* servers = folder(book, office, "Servers");
    TGroup* empty = folder(book, nullptr, "Empty");
    TConnection* desk = computer(book, office, "Desk");
    TConnection* mail = computer(book, servers, "Mail");
    TConnection* front = computer(book, nullptr, "Front");
    QList<QList<TConnection*>> opened;
    // Captured by reference in the factory below, so assigning it later changes the answer to the
    // dialogs opened from then on.
    int result = QDialog::Rejected;
    fWindow->windowRegistry().registerPropertiesDialog([&](QList<TConnection*>* list, QWidget* parent) {
        // A missing list is recorded as a list with one null entry, which keeps it apart from a
        // list that was passed but is empty.
        opened.append(list ? *list : QList<TConnection*>{nullptr});
        // The person's answer.
        fSeam->answerNext(result);
        return std::make_unique<QDialog>(parent);
    });
    controller().gotoGroup(book);

    // Nothing selected, or only an empty folder: no dialog.
    select({});
    action("actConnectionProperties")->trigger();
    select({empty});
    action("actConnectionProperties")->trigger();
    QVERIFY(opened.isEmpty());

    // A folder and its subfolder (entered from it) share connections: each
    // is listed once, the selected connections first.
    select({front, office});
    action("actConnectionProperties")->trigger();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.last().first(), front);
    // Compared as a set because only the first place is fixed. The size check that follows rules
    // out duplicates, which a set would hide: Mail can be reached through Office and through
    // Servers.
    QCOMPARE(QSet<TConnection*>(opened.last().begin(), opened.last().end()),
             (QSet<TConnection*>{front, desk, mail}));
    QCOMPARE(opened.last().size(), 3);

    controller().gotoGroup(office->fRuntimeId);
    // The folder is named first here, yet Desk is expected before Mail: selected connections come
    // before those found in selected folders.
    select({servers, desk});
    result = QDialog::Accepted;
    action("actConnectionProperties")->trigger();
    QCOMPARE(opened.last(), (QList<TConnection*>{desk, mail}));

    // The defaults: no list.
    action("actDefConnectionProperties")->trigger();
    QCOMPARE(opened.last(), QList<TConnection*>{nullptr});
}

void TstMainWindowActions::settingsPropertiesDialog()
{
    // The dialog the settings library registers, as the program opens it:
    // the person changes a field and presses OK.
    const auto answerProperties = [this](const QString& widget, const QVariant& value, QString* title = nullptr,
                                         QString* page = nullptr) {
        // The title and page are written through the pointers only when the dialog opens, so the
        // variables behind them have to live until the action has run.
        fSeam->answerNext([=](const TQuestion& q) {
            auto* form = qobject_cast<TConnectionPropertiesForm*>(q.dialog);
            if (!form)
                return TAnswer{};
            if (title)
                *title = form->windowTitle();
            if (page)
                *page = form->findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName();
            // The field is found by object name, first as a line edit and then as a spin box, so
            // one helper serves both leComment and sbHostPort.
            if (auto* edit = form->findChild<QLineEdit*>(widget))
                edit->setText(value.toString());
            else if (auto* spin = form->findChild<QSpinBox*>(widget))
                spin->setValue(value.toInt());
            form->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
            return TAnswer{form->result(), {}};
        });
    };
    const auto commentInFile = [this](const QString& caption) {
        QList<TConnection*> c;
        QList<TGroup*> g;
        TConnectionManager::loadAddressBooksFromFile(TAddressBook::GeneralAddressBookId,
                                                     generalBookPath(fDir->path()), c, g);
        // Returned while the connection is not in the file yet, so that it can't be mistaken for a
        // connection with an empty comment.
        QString comment = QStringLiteral("(none)");
        for (TConnection* connection : std::as_const(c))
            if (connection->Caption == caption)
                comment = connection->comment;
        qDeleteAll(c);
        qDeleteAll(g);
        return comment;
    };

    // Properties of a connection of a synchronised book: written, posted.
    TGroup* shared = syncBook(true);
    TConnection* front = computer(kSyncBook, shared, QStringLiteral("Front"));
    select({front});
    QString title;
    QString page;
    answerProperties(QStringLiteral("leComment"), QStringLiteral("rack 7"), &title, &page);
    action("actConnectionProperties")->trigger();
    QCOMPARE(title, QStringLiteral("Properties: Front"));
    QCOMPARE(page, QStringLiteral("pageGeneral"));
    QCOMPARE(front->comment, QStringLiteral("rack 7"));
    TSyncServerConnect* account = GlobalViewer::ServerConnectContext->getServerConnectById(kAccount);
    QVERIFY(account);
    // One press of OK makes one message to the server.
    QCOMPARE(int(account->outputCount()), 1);

    // The default connection properties: into the options.
    answerProperties(QStringLiteral("sbHostPort"), 6001, &title, &page);
    action("actDefConnectionProperties")->trigger();
    QCOMPARE(title, QStringLiteral("Default connection properties"));
    QCOMPARE(page, QStringLiteral("pageSecurity"));
    // Read back from the serialised option into a fresh object, so the check covers what was
    // stored and not what the dialog held. The new connection further down expects the same port
    // 6001, so this step has to stay before it.
    TConnection defaults;
    defaults.unSerialize(GlobalViewer::Opt->default_connection);
    QCOMPARE(defaults.Port, 6001);

    // A new connection with "Advanced": it starts from the default, the
    // dialog opens on it, and the book is written with what it wrote.
    controller().gotoGroup(TAddressBook::GeneralAddressBookId);
    // Two dialogs follow from one action, so two answers are queued in the order they open: the
    // new-connection form, then the properties.
    answerNewConnection(QStringLiteral("Printer"), QStringLiteral("10.0.0.9"), true);
    answerProperties(QStringLiteral("leComment"), QStringLiteral("second floor"), &title, &page);
    action("actAddConnection")->trigger();
    QCOMPARE(title, QStringLiteral("Properties: Printer"));
    QCOMPARE(page, QStringLiteral("pageGeneral"));
    TConnection* printer = nullptr;
    for (TConnection* c : manager().allConnections())
        if (c->Caption == QStringLiteral("Printer"))
            printer = c;
    QVERIFY(printer);
    QCOMPARE(printer->Port, 6001);
    QCOMPARE(printer->comment, QStringLiteral("second floor"));
    QTRY_COMPARE(commentInFile(QStringLiteral("Printer")), QStringLiteral("second floor"));
}

void TstMainWindowActions::addressBookManager()
{
    const QString other = fDir->filePath(QStringLiteral("other.xml"));
    QVERIFY(writeBookFile(other, QStringLiteral("x"), 2));
    // The person adds a book from a file and closes the window.
    fSeam->answerNext([&](const TQuestion& q) {
        auto* form = q.dialog->findChild<TAddressBookListForm*>();
        // Queued from inside the first answer because the wizard opens while the manager window is
        // still being answered. It has to be in place before the add action is called.
        fSeam->answerNext([&](const TQuestion& wizardQuestion) {
            auto* wizard = qobject_cast<QWizard*>(wizardQuestion.dialog);
            // Puts the wizard on its start page, so that next() leads to the page with the choice
            // of a file.
            wizard->restart();
            wizard->next();
            wizard->findChild<QWidget*>("rbOpenAb")->setProperty("checked", true);
            // Validating the page asks for the file, so the file answer comes first. If the page
            // refuses, the result is 0, which is a rejected dialog, and no book is added.
            fSeam->answerNextFiles({other});
            return TAnswer{wizard->validateCurrentPage() ? int(QDialog::Accepted) : 0, {}};
        });
        form->on_actAddAddressBook_triggered();
        auto* tree = form->findChild<QTreeWidget*>("treeWidget");
        // Row 1 is the added book, after the general one. Unticking first makes the tick a real
        // change whatever state the row was in; a tree item reports no change when the same state
        // is set again.
        tree->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        tree->topLevelItem(1)->setCheckState(0, Qt::Checked);
        form->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Close)->click();
        return TAnswer{1, {}};
    });
    action("actAddressBookList")->trigger();
    // The general book and the added one; both connections come from the file, since the general
    // book is empty here.
    QCOMPARE(manager().getRoots().size(), 2);
    QCOMPARE(manager().allConnections().size(), 2);
    QCOMPARE(controller().groupsProxy().rowCount(), 2);
}

void TstMainWindowActions::exportImportRoundTrip()
{
    const QString book = TAddressBook::GeneralAddressBookId;
    TGroup* office = folder(book, nullptr, "Office");
    TGroup* servers = folder(book, office, "Servers");
    TGroup* rack = folder(book, servers, "Rack 2");
    // A folder without connections has to survive the round trip as well.
    folder(book, nullptr, "Empty");
    TConnection* id = computer(book, servers, "Remote by ID");
    id->peer_id = QStringLiteral("123 456 789");
    id->use_internet_id = true;
    computer(book, rack, "Blade")->PeerHost = QStringLiteral("192.0.2.5");
    computer(book, nullptr, "Front")->PeerHost = QStringLiteral("front.example");
    // Taken before the "Imported" folder is made, which would otherwise be part of the expected
    // tree.
    const QStringList original = tree(book);

    // Given without a suffix; ".xml" is expected to be added on export, unlike the chosen
    // "book.txt" in exportAndImportFailures().
    const QString file = fDir->filePath(QStringLiteral("exported"));
    fSeam->answerNextFiles({file});
    action("actExportConnections")->trigger();
    QVERIFY(QFileInfo::exists(file + QStringLiteral(".xml")));
    QVERIFY(fLog.contains(QStringLiteral("0 Connections exported to \"%1.xml\"").arg(file)));
    QCOMPARE(fSeam->asked().last().title, QStringLiteral("Export connections"));
    QCOMPARE(fSeam->asked().last().kind, TQuestion::SaveFile);

    // Imported into an empty folder, the same tree appears below it.
    TGroup* target = folder(book, nullptr, "Imported");
    controller().gotoGroup(target->fRuntimeId);
    fSeam->answerNextFiles({file + QStringLiteral(".xml")});
    action("actImportConnections")->trigger();
    QCOMPARE(tree(target->fRuntimeId), original);
    const SeamFixture::Asked done = fSeam->asked().last();
    QCOMPARE(done.title, QStringLiteral("Import connections"));
    // The connections are Remote by ID, Blade and Front, the folders Office, Servers, Rack 2 and
    // Empty. With the originals still there, the book file must end up with 3 + 3 = 6 connections.
    QCOMPARE(done.text, QStringLiteral("Import complete: 3 connection(s), 4 folder(s) added."));
    QVERIFY(fLog.contains(
        QStringLiteral("0 Connections imported from \"%1.xml\": 3 connection(s), 4 group(s)").arg(file)));
    // Written moments later, with fresh ids.
    QTRY_COMPARE(bookFileConnections(generalBookPath(fDir->path()), book), 6);
    // The import went into the folder and did not open the file as a book of its own.
    QVERIFY(controller().groupsProxy().rowCount() == 1);
}

void TstMainWindowActions::exportNames_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("slash, colon, question mark") << "a/b:c?d" << "a_b_c_d.xml";
    // The outer blanks are trimmed, and each of the nine characters between x and y becomes one
    // underscore.
    QTest::newRow("every character") << " x\\/:*?\"<>|y " << "x_________y.xml";
    // Nothing is left after trimming, so a fixed name is suggested.
    QTest::newRow("blank") << "   " << "address_book.xml";
}

void TstMainWindowActions::exportNames()
{
    QFETCH(QString, caption);
    manager().getAddressBookById(TAddressBook::GeneralAddressBookId)->caption = caption;
    action("actExportConnections")->trigger();
    QTEST(fSeam->asked().last().text, "suggested");
    // No file was chosen, so the export was cancelled, and a cancelled export leaves no line in
    // the log.
    QVERIFY(fLog.lines().isEmpty());
}

void TstMainWindowActions::exportAndImportFailures()
{
    // A chosen name with a suffix is used unchanged; a folder that cannot
    // hold it fails.
    const QString blocked = fDir->filePath(QStringLiteral("a-file"));
    // An ordinary file stands where the path needs a folder, so the write fails on every platform
    // without touching permissions.
    QVERIFY(writeFileBytes(blocked, "x"));
    fSeam->answerNextFiles({blocked + QStringLiteral("/book.txt")});
    action("actExportConnections")->trigger();
    QCOMPARE(fSeam->asked().last().text, QStringLiteral("Failed to export connections to the selected file."));
    QVERIFY(fLog.contains(QStringLiteral("1 Export connections failed: \"%1/book.txt\"").arg(blocked)));

    const QString notABook = fDir->filePath(QStringLiteral("not-a-book.xml"));
    // Well-formed XML, so the refusal has to come from the content not being a book and not from a
    // parse error.
    QVERIFY(writeFileBytes(notABook, "<html/>"));
    fSeam->answerNextFiles({notABook});
    action("actImportConnections")->trigger();
    QCOMPARE(fSeam->asked().last().text, QStringLiteral("The selected file is not a valid address book."));
    QVERIFY(fLog.contains(QStringLiteral("1 Import connections failed: \"%1\"").arg(notABook)));
    QVERIFY(manager().allConnections().isEmpty());

    // A read-only folder: refused before any file dialog.
    TGroup* locked = folder(TAddressBook::GeneralAddressBookId, nullptr, "Locked");
    locked->fReadOnly = true;
    controller().gotoGroup(locked->fRuntimeId);
    const qsizetype before = fSeam->asked().size();
    action("actImportConnections")->trigger();
    // Exactly one more question, the refusal itself; a file dialog before it would make it two.
    QCOMPARE(fSeam->asked().size(), before + 1);
    QCOMPARE(fSeam->asked().last().text, QStringLiteral("Access denied."));
}

void TstMainWindowActions::modesOnSelection()
{
    TConnection* pc = computer(TAddressBook::GeneralAddressBookId, nullptr, "PC");
    // Set before the actions run, because the last of them, actLogon, is expected to do nothing
    // for a connection that is already logged on.
    pc->fLoggedOn = true;
    QList<int> actions;
    // The handlers only note their code, so no session is started.
    for (const TMainAction code : {TMainAction::FullControl, TMainAction::ViewOnly, TMainAction::FileTransfer,
                                   TMainAction::Power, TMainAction::Terminal, TMainAction::TextMessage})
        fWindow->windowRegistry().registerMainAction(
            code, {{}, [&actions, code](TConnection&) { actions.append(int(code)); }});
    select({pc});
    for (const char* name : {"actModeFullControl", "actModeViewOnly", "actModeFileTransfer", "actModePower",
                             "actModeTextMessage", "actModeTerminal", "actLogon"})
        action(name)->trigger();
    // Logon on a logged-on connection opens nothing.
    QCOMPARE(actions, (QList<int>{1, 2, 3, 5, 13, 8}));
}

void TstMainWindowActions::wakeOnLan()
{
    QUdpSocket receiver;
    // Port 0 lets the system choose a free one, which is then passed on as the wake destination so
    // that the packets arrive here and not on the network.
    QVERIFY(receiver.bind(QHostAddress::LocalHost, 0));
    fWindow->setWakeDestination({QHostAddress(QHostAddress::LocalHost), receiver.localPort()});
    const QString book = TAddressBook::GeneralAddressBookId;
    TConnection* a = computer(book, nullptr, "A");
    a->mac = QStringLiteral("00:11:22:33:44:55");
    TConnection* b = computer(book, nullptr, "B");
    TConnection* c = computer(book, nullptr, "C");
    // Dashes and outer blanks are accepted in a MAC address. The log repeats the text as stored,
    // while the packet carries the bytes 00 11 22 33 44 66.
    c->mac = QStringLiteral(" 00-11-22-33-44-66 ");
    // C is the one connection given a host here, so it gets a second packet sent to that address
    // besides the broadcast.
    c->PeerHost = QStringLiteral("127.0.0.1");
    TConnection* d = computer(book, nullptr, "D");
    // Six groups, but GG is not hexadecimal, so D is treated like B, which has no address at all.
    d->mac = QStringLiteral("00:11:22:33:44:GG");

    // Nothing selected: no thread, no line.
    select({});
    action("actWakeOnLan")->trigger();

    select({a, b, c, d});
    action("actWakeOnLan")->trigger();
    // The run works on copies: the connections may go meanwhile.
    QVERIFY(manager().deleteConnection(a->fRuntimeId));
    // One line for each of the four selected connections. The run is not finished when trigger()
    // returns, so the log is polled; a line from the empty run before would make it five.
    QTRY_COMPARE(fLog.lines().size(), 4);
    QCOMPARE(fLog.lines(), (QStringList{"0 Wake-on-LAN: magic packet -> \"A\" (00:11:22:33:44:55)",
                                        "0 Wake-on-LAN: no known MAC address for \"B\" - skipped",
                                        "0 Wake-on-LAN: magic packet -> \"C\" ( 00-11-22-33-44-66 )",
                                        "0 Wake-on-LAN: no known MAC address for \"D\" - skipped"}));
    // The broadcast of A and C and the packet to C's own address.
    QByteArray expectedC = QByteArray(6, char(0xFF));
    for (int i = 0; i < 16; ++i)
        expectedC += QByteArray::fromHex("001122334466");
    QList<QByteArray> received;
    // The lambda is called again on each poll and takes whatever has arrived; the list is declared
    // outside it so that packets add up over several polls.
    QTRY_VERIFY([&] {
        while (receiver.hasPendingDatagrams()) {
            QByteArray datagram(int(receiver.pendingDatagramSize()), 0);
            receiver.readDatagram(datagram.data(), datagram.size());
            received.append(datagram);
        }
        return received.size() >= 3;
    }());
    QCOMPARE(received.size(), 3);
    QCOMPARE(received.at(0).size(), 102);
    // Bytes 6 to 11 are the first repetition of the address, right after the six FF bytes. A's
    // packet comes first although A was deleted from the manager.
    QCOMPARE(received.at(0).mid(6, 6), QByteArray::fromHex("001122334455"));
    QCOMPARE(received.at(1), expectedC);
    QCOMPARE(received.at(2), expectedC);
}

// Provides main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstMainWindowActions)
#include "tst_mainwindowactions.moc"
