// The viewer's account list against the test address-book server and a real
// connection manager, with the windows' questions answered through the seam:
// the sign-in's requests, the offer of new books and the books it creates,
// the merge of content, change notices, the reconnect back-off, the
// certificate prompt, the reactions to a failed sign-in, the remembered
// sign-in and the automatic sign-in after a restart.

#include "testabserver.h"

#include "linelog.h"
#include "mockclock.h"
#include "seamfixture.h"
#include "tempconfigdir.h"

#include "addressbook/abentities.h"
#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "core/commonutils.h"
#include "core/encryption.h"
#include "core/globalconst.h"
#include "core/globalviewer.h"
#include "core/message.h"
#include "core/opensslrsa.h"
#include "options/opts.h"
#include "session/connectionmanager.h"
#include "syncserver/syncserverviewercontext.h"
#include "syncserver/ui/syncserveraddedit.h"
#include "syncserver/ui/syncserverlistform.h"
#include "syncserver/ui/syncservernewlistform.h"
#include "syncserver/ui/syncserverwindows.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QAction>
#include <QTreeWidget>

#include <csignal>
#include <functional>
#include <memory>

using namespace xvmpeer;
using namespace xvmtest;

namespace {

const QString kUser = QStringLiteral("alice");
const QString kPassword = QStringLiteral("S3rver-Secret!");
const QString kSynced = QStringLiteral("{5a5a0000-1111-4222-8333-444455556666}");
const QString kNewA = QStringLiteral("{a0000000-1111-4222-8333-444455556666}");
const QString kNewZ = QStringLiteral("{f0000000-1111-4222-8333-444455556666}");
constexpr int kWaitMs = 20000;

struct Book
{
    QString id;
    QString caption;
    bool readOnly = false;
    int connections = 0;
};

// A list of books, with their content when `withContent`.
QByteArray bookDocument(const QList<Book>& books, bool withContent)
{
    TMyABList list;
    for (const Book& b : books) {
        auto* book = new TMyABEntity();
        book->fId = b.id;
        book->caption = b.caption;
        book->description = QStringLiteral("About ") + b.caption;
        book->read_only = b.readOnly;
        if (withContent) {
            auto* group = new TMyABGroupEntity();
            group->fId = b.id.left(9) + QStringLiteral("-group}");
            group->caption = QStringLiteral("Folder");
            group->ab_id = b.id;
            book->fGroups.append(group);
            for (int i = 1; i <= b.connections; ++i) {
                auto* c = new TMyABConnectionEntity();
                c->fId = QStringLiteral("%1-c%2").arg(b.id).arg(i);
                c->caption = QStringLiteral("Host %1").arg(i);
                c->peer_host = QStringLiteral("192.0.2.%1").arg(i);
                c->ab_id = b.id;
                c->parent_id = i == 1 ? group->fId : QString();
                book->fConnections.append(c);
            }
        }
        list.fAddressBooks.append(book);
    }
    list.fOptions.withContent = withContent;
    QByteArray xml;
    list.serialize(xml);
    return xml;
}

WireMessage wire(qint32 code, const QString& text = {})
{
    WireMessage m;
    m.code = code;
    m.stringParam = text;
    return m;
}

QMessageBox* box(const UiSeam::TQuestion& q)
{
    return qobject_cast<QMessageBox*>(q.dialog);
}

// The account list with a real manager and the server's windows, an account
// on the test server, and a configuration folder with the built-in book.
struct Fixture
{
    TempConfigDir dir;
    LineLog log;
    std::unique_ptr<TOpts> opts;
    std::unique_ptr<TConnectionManager> manager;
    std::unique_ptr<TSyncServerConnectContextOfViewer> context;
    std::unique_ptr<SeamFixture> seam;
    TestAbServer server;
    TSyncServerConnect* account = nullptr;
    // The retries the back-off was asked for.
    QList<int> retries;

    Fixture()
    {
        if (TMyEncryption::simpleEncKeyHandle() == 0)
            TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
        GlobalViewer::ConfigPath = dir.path();
        GlobalViewer::Log = &log;
        seam = std::make_unique<SeamFixture>();
        opts = std::make_unique<TOpts>(dir.filePath(TOpts::OptionsFileName));
        manager = std::make_unique<TConnectionManager>();
        manager->setOptions(opts.get());
        makeContext();
        account = new TSyncServerConnect();
        account->caption = QStringLiteral("Head office");
        account->host = QStringLiteral("127.0.0.1");
        context->addServer(account);
        server.setAccount(kUser, kPassword);
        TConnectionManager::createNewAddressBookFile(TConnectionManager::generalAddressBookFileName());
    }
    ~Fixture()
    {
        if (GlobalViewer::Opt == opts.get())
            GlobalViewer::Opt = nullptr;
        server.stop();
        context.reset();
        manager.reset();
        seam.reset();
        GlobalViewer::Log = nullptr;
        GlobalViewer::ConfigPath.clear();
    }

    void makeContext()
    {
        if (context)
            manager->setSyncServerAccounts(nullptr);
        context = std::make_unique<TSyncServerConnectContextOfViewer>(manager.get());
        manager->setSyncServerAccounts(context.get());
        context->setPrompts(std::make_shared<TSyncServerWindows>(*context));
        context->setReconnectDelayFunction([this](int retry) {
            retries.append(retry);
            return 50;
        });
    }

    // A synchronised book of the account (or of `of`), loaded with its
    // (empty) file.
    void addSyncedBook(const QString& id, const QString& caption, TSyncServerConnect* of = nullptr)
    {
        auto* book = new TAddressBook();
        book->id = id;
        book->caption = caption;
        book->active = true;
        book->enable_online_sync = true;
        book->server_connect_id = (of ? of : account)->fId;
        book->file_name = TConnectionManager::syncAddressBookFileName(id);
        QVERIFY(TConnectionManager::createNewAddressBookFile(book->file_name));
        opts->address_book_list.fBooks.append(book);
    }
    void load()
    {
        manager->setAddressBookList(opts->address_book_list);
        QVERIFY(manager->loadAddressBooks());
    }

    bool start()
    {
        if (!server.listen())
            return false;
        account->port = server.port();
        server.start();
        return true;
    }
    bool signIn(bool save = false, bool automatic = false, const QString& password = kPassword)
    {
        return context->signIn(account, kUser, password, save, automatic);
    }
    bool signedIn()
    {
        QDeadlineTimer deadline(kWaitMs);
        while (!deadline.hasExpired() && !account->authorized)
            QTest::qWait(20);
        return account->authorized;
    }
    // The connection has ended and the list has handled it.
    bool ended()
    {
        QDeadlineTimer deadline(kWaitMs);
        while (!deadline.hasExpired() && (account->getConnected() || account->threadFinished))
            QTest::qWait(20);
        return !account->getConnected() && !account->threadFinished;
    }

    // The messages the server received on its newest connection.
    QList<WireMessage> received()
    {
        const QList<AbConnectionRecord> all = server.connections();
        return all.isEmpty() ? QList<WireMessage>() : all.last().received;
    }
    // Waits for the n-th (from 1) message of that code on the newest
    // connection; its ids when it is a content request.
    bool waitFor(qint32 code, int n = 1)
    {
        QDeadlineTimer deadline(kWaitMs);
        while (!deadline.hasExpired()) {
            int seen = 0;
            for (const WireMessage& m : received())
                seen += m.code == code ? 1 : 0;
            if (seen >= n)
                return true;
            QTest::qWait(20);
        }
        return false;
    }
    QList<QStringList> contentRequests()
    {
        QList<QStringList> requests;
        for (const WireMessage& m : received()) {
            if (m.code == TSyncServerConnectContext::MsgRequestABContent)
                requests.append(TCommonUtils::parseStringListUtf16(m.data));
        }
        return requests;
    }
    int count(qint32 code)
    {
        int n = 0;
        for (const WireMessage& m : received())
            n += m.code == code ? 1 : 0;
        return n;
    }
    QStringList askedTitles()
    {
        QStringList titles;
        for (const SeamFixture::Asked& a : seam->asked())
            titles.append(a.title);
        return titles;
    }
    // The account's list holds `books` books and its offer has run (no
    // offer waits): the list was read and looked at.
    bool offerRan(qsizetype books)
    {
        TMyXmlLocker lock(account);
        return account->abList.fAddressBooks.size() == books && !context->offerPending(account->fId);
    }
    // Where a synchronised book's file belongs.
    QString syncFile(const QString& id)
    {
        return QDir::cleanPath(dir.filePath(QStringLiteral("address_books/ab_sync_") + id + QStringLiteral(".xml")));
    }
    int connectionsOf(const QString& bookId)
    {
        int n = 0;
        for (TConnection* c : manager->allConnections())
            n += c->ab_id == bookId ? 1 : 0;
        return n;
    }
};

// Fills the new-books dialog: unchecks the rows whose captions are listed,
// records the rows, then presses the button.
SeamFixture::Answerer newBooksAnswer(QStringList* rows, const QStringList& uncheck, const QString& button)
{
    return [=](const UiSeam::TQuestion& q) {
        auto* form = qobject_cast<TSyncServerNewListForm*>(q.dialog);
        if (!form)
            return UiSeam::TAnswer{0, {}};
        auto* tree = form->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = tree->topLevelItem(i);
            rows->append(item->text(0));
            if (uncheck.contains(item->text(0)))
                item->setCheckState(0, Qt::Unchecked);
        }
        auto* buttons = form->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (button == "add")
            buttons->button(QDialogButtonBox::Ok)->click();
        else if (button == "skip")
            form->skipButton()->click();
        else
            buttons->button(QDialogButtonBox::Cancel)->click();
        return UiSeam::TAnswer{form->result(), {}};
    };
}

} // namespace

Q_DECLARE_METATYPE(QList<Book>)

class TestSyncServerViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signInRequestsListAndContent();
    void newBooks_data();
    void newBooks();
    void unsafeBookIds();
    void offerForRemovedAccount();
    void changeNotices();
    void foreignBooksRefused();
    void reconnectDelays_data();
    void reconnectDelays();
    void reconnectBackOff_data();
    void reconnectBackOff();
    void flappingServerBacksOff();
    void certificatePrompt_data();
    void certificatePrompt();
    void connectionLostWhileAsked_data();
    void connectionLostWhileAsked();
    void disconnectReactions_data();
    void disconnectReactions();
    void refusedSignInShowsBox_data();
    void refusedSignInShowsBox();
    void rememberedSignIn_data();
    void rememberedSignIn();
    void automaticSignInAfterRestart();
    void storedPassword_data();
    void storedPassword();
    void signInFromDialog();
    void serverManagerKeepsLiveAccount();
};

void TestSyncServerViewer::initTestCase()
{
    std::signal(SIGPIPE, SIG_IGN);
}

// An accepted login asks for the book list and for the content of the
// synchronised books; the content replaces the book's items, keeps the
// server's read-only mark on the book's root and reaches the book's file.
void TestSyncServerViewer::signInRequestsListAndContent()
{
    Fixture f;
    f.addSyncedBook(kSynced, QStringLiteral("Synced"));
    f.load();
    f.server.setBookList(bookDocument({{kSynced, QStringLiteral("Synced")}}, false));
    f.server.setBookContent(bookDocument({{kSynced, QStringLiteral("Synced, renamed"), true, 3}}, true));
    QVERIFY(f.start());
    QVERIFY(f.signIn());
    QVERIFY(f.signedIn());
    QVERIFY(f.waitFor(TSyncServerConnectContext::MsgRequestABContent));
    QCOMPARE(f.contentRequests().value(0), QStringList{kSynced});
    QVERIFY(f.count(TSyncServerConnectContext::MsgABList) >= 1);

    QTRY_COMPARE_WITH_TIMEOUT(f.connectionsOf(kSynced), 3, kWaitMs);
    TAddressBook* book = f.manager->getAddressBookById(kSynced);
    QVERIFY(book && book->fContentReceived);
    QCOMPARE(book->caption, QStringLiteral("Synced, renamed"));
    TGroup* root = f.manager->getRootByAddressBookId(kSynced);
    QVERIFY(root);
    QCOMPARE(root->caption, QStringLiteral("Synced, renamed"));
    QVERIFY(root->fReadOnly);
    QVERIFY(f.manager->isBookConnected(*book));
    // The merge is an edit of the book: the saver writes it.
    QTRY_VERIFY_WITH_TIMEOUT(QFile(book->file_name).size() > 0 && [&] {
        QList<TConnection*> connections;
        QList<TGroup*> groups;
        TConnectionManager::loadAddressBooksFromFile(kSynced, book->file_name, connections, groups);
        const bool all = connections.size() == 3 && groups.size() == 1;
        qDeleteAll(connections);
        qDeleteAll(groups);
        return all;
    }(), kWaitMs);
    // No book to offer: the offer ran and asked nothing.
    QTRY_VERIFY_WITH_TIMEOUT(f.offerRan(1), kWaitMs);
    QVERIFY(f.seam->asked().isEmpty());
}

void TestSyncServerViewer::newBooks_data()
{
    QTest::addColumn<int>("questionAnswer");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("uncheck");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("skipped");

    const QString a = QStringLiteral("alpha");
    QTest::newRow("show, add both") << int(QMessageBox::Yes) << "add" << QStringList{} << QStringList{kNewA, kNewZ}
                                    << QStringList{};
    QTest::newRow("show, add one") << int(QMessageBox::Yes) << "add" << QStringList{a} << QStringList{kNewZ}
                                   << QStringList{};
    QTest::newRow("show, skip checked") << int(QMessageBox::Yes) << "skip" << QStringList{a} << QStringList{}
                                        << QStringList{kNewZ};
    QTest::newRow("show, cancel") << int(QMessageBox::Yes) << "cancel" << QStringList{} << QStringList{}
                                  << QStringList{};
    QTest::newRow("skip declines all") << int(QMessageBox::No) << "" << QStringList{} << QStringList{}
                                       << QStringList{kNewA, kNewZ};
    QTest::newRow("box closed declines all") << 0 << "" << QStringList{} << QStringList{}
                                             << QStringList{kNewA, kNewZ};
}

// A book list with books the viewer does not have: 500 ms later the
// question, then the dialog (sorted, loaded books left out); Add creates
// "ab_sync_<id>.xml" and the book, writes the options and asks for the
// content; Skip declines; a later list with the same books asks nothing.
void TestSyncServerViewer::newBooks()
{
    QFETCH(int, questionAnswer);
    QFETCH(QString, button);
    QFETCH(QStringList, uncheck);
    QFETCH(QStringList, added);
    QFETCH(QStringList, skipped);

    Fixture f;
    f.addSyncedBook(kSynced, QStringLiteral("Synced"));
    f.load();
    f.server.setBookList(bookDocument({{kNewZ, QStringLiteral("Zeta")},
                                       {kSynced, QStringLiteral("Synced")},
                                       {kNewA, QStringLiteral("alpha")}},
                                      false));
    f.server.setBookContent(bookDocument({{kNewA, QStringLiteral("alpha"), false, 2},
                                          {kNewZ, QStringLiteral("Zeta"), false, 1}},
                                         true));
    QStringList rows;
    QString questionText;
    QStringList buttonTexts;
    bool yesIsDefault = false;
    f.seam->answerNext([&](const UiSeam::TQuestion& q) {
        if (QMessageBox* b = box(q)) {
            questionText = b->text();
            yesIsDefault = b->defaultButton() == b->button(QMessageBox::Yes);
            buttonTexts = QStringList{b->button(QMessageBox::Yes)->text(), b->button(QMessageBox::No)->text()};
        }
        return UiSeam::TAnswer{questionAnswer, {}};
    });
    if (!button.isEmpty())
        f.seam->answerNext(newBooksAnswer(&rows, uncheck, button));
    QVERIFY(f.start());
    QVERIFY(f.signIn());
    QVERIFY(f.signedIn());
    QTRY_VERIFY_WITH_TIMEOUT(!f.seam->asked().isEmpty(), kWaitMs);
    QCOMPARE(f.seam->asked().first().title, QStringLiteral("A new address book is available"));
    QCOMPARE(questionText,
             QStringLiteral("A new synced address book is available to you on the server. What would you like to do?"));
    QVERIFY(yesIsDefault);
    QCOMPARE(buttonTexts, (QStringList{QStringLiteral("Show address book list"), QStringLiteral("Skip")}));
    if (!button.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(f.seam->asked().size(), 2, kWaitMs);
        QCOMPARE(f.seam->asked().at(1).title, QStringLiteral("Address book list"));
        QCOMPARE(rows, (QStringList{QStringLiteral("alpha"), QStringLiteral("Zeta")}));
    }

    for (const QString& id : {kNewA, kNewZ}) {
        const QString file = f.syncFile(id);
        if (added.contains(id)) {
            QTRY_VERIFY_WITH_TIMEOUT(f.manager->getAddressBookById(id), kWaitMs);
            TAddressBook* book = f.manager->getAddressBookById(id);
            QCOMPARE(book->file_name, file);
            QVERIFY(book->active && book->enable_online_sync && !book->default_book);
            QCOMPARE(book->server_connect_id, f.account->fId);
            QVERIFY(QFileInfo::exists(file));
            QVERIFY(f.manager->getRootByAddressBookId(id));
            QVERIFY(f.opts->address_book_list.getAddressBookById(id));
            QVERIFY(!f.manager->isInSkipList(id));
        } else {
            QVERIFY(!f.manager->getAddressBookById(id));
            QVERIFY(!QFileInfo::exists(file));
        }
        QCOMPARE(f.manager->isInSkipList(id), skipped.contains(id));
    }
    if (!added.isEmpty()) {
        // The options were written at once with the new books.
        TOpts written(f.dir.filePath(TOpts::OptionsFileName));
        QVERIFY(written.load());
        for (const QString& id : added)
            QVERIFY(written.address_book_list.getAddressBookById(id));
        // Each new book's content was asked for and merged.
        QTRY_VERIFY_WITH_TIMEOUT(f.contentRequests().size() >= 1 + added.size(), kWaitMs);
        for (const QString& id : added)
            QVERIFY(f.contentRequests().contains(QStringList{id}));
        QTRY_COMPARE_WITH_TIMEOUT(f.connectionsOf(added.first()), added.first() == kNewA ? 2 : 1, kWaitMs);
    }

    // The list again: what was added or declined is not offered, what is
    // left is.
    const qsizetype asked = f.seam->asked().size();
    f.server.setBookList(bookDocument({{kNewZ, QStringLiteral("Zeta")}, {kNewA, QStringLiteral("alpha")}}, false));
    f.server.push(wire(TSyncServerConnectContext::MsgABChanged));
    QTRY_VERIFY_WITH_TIMEOUT(f.offerRan(2), kWaitMs);
    if (added.size() + skipped.size() == 2)
        QCOMPARE(f.seam->asked().size(), asked);
    else
        QCOMPARE(f.seam->asked().size(), asked + 1);
}

// Book ids become file names: an id of another form is never offered, a
// warning names the book, and nothing is written outside the book folder.
void TestSyncServerViewer::unsafeBookIds()
{
    Fixture f;
    f.load();
    const QStringList unsafe{QStringLiteral("../../escape"), QStringLiteral(".."), QStringLiteral("a/b"),
                             QStringLiteral("a\\b"), QStringLiteral("{not-a-uuid"), QString(65, QLatin1Char('x')),
                             QStringLiteral("dot.dot")};
    QList<Book> books;
    for (int i = 0; i < unsafe.size(); ++i)
        books.append({unsafe[i], QStringLiteral("Unsafe %1").arg(i)});
    books.append({kNewA, QStringLiteral("alpha")});
    f.server.setBookList(bookDocument(books, false));
    QStringList rows;
    f.seam->answerNext(int(QMessageBox::Yes));
    f.seam->answerNext(newBooksAnswer(&rows, {}, "add"));
    QVERIFY(f.start());
    QVERIFY(f.signIn());
    QVERIFY(f.signedIn());
    QTRY_COMPARE_WITH_TIMEOUT(f.seam->asked().size(), 2, kWaitMs);
    QCOMPARE(rows, QStringList{QStringLiteral("alpha")});
    QTRY_VERIFY_WITH_TIMEOUT(f.manager->getAddressBookById(kNewA), kWaitMs);
    for (int i = 0; i < unsafe.size(); ++i) {
        QVERIFY(f.log.contains(QStringLiteral("\"Unsafe %1\" skipped").arg(i)));
        QVERIFY(!f.manager->getAddressBookById(unsafe[i]));
    }
    // Asked directly for such ids, the list adds nothing either.
    QCOMPARE(f.context->addServerBooks(*f.account, unsafe), QStringList{});
    const QStringList written = QDir(f.dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    QCOMPARE(written.filter(QStringLiteral("ab_sync")), QStringList{});
    QCOMPARE(QDir(f.dir.filePath(TConnectionManager::AddressBookSubfolder))
                 .entryList({QStringLiteral("ab_sync_*")}, QDir::Files),
             QStringList{QStringLiteral("ab_sync_") + kNewA + QStringLiteral(".xml")});
}

// The offer names its account by id: an account removed before its timer
// fires gets no question.
void TestSyncServerViewer::offerForRemovedAccount()
{
    Fixture f;
    f.load();
    f.seam->setPause(UiSeam::TPause::ServerBooksOffer, 1500);
    f.server.setBookList(bookDocument({{kNewA, QStringLiteral("alpha")}}, false));
    QVERIFY(f.start());
    QVERIFY(f.signIn());
    QVERIFY(f.signedIn());
    const QString id = f.account->fId;
    QTRY_VERIFY_WITH_TIMEOUT(f.context->offerPending(id), kWaitMs);
    TSyncServerConnectContext empty;
    f.context->assignServers(empty);
    f.account = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(!f.context->offerPending(id), kWaitMs);
    QVERIFY(f.seam->asked().isEmpty());
    QVERIFY(!f.manager->isInSkipList(kNewA));
}

// 110 without a book id asks for the list and the content of the server's
// books; with the id of a connected book, for that book; with an id of a book
// that is not loaded, nothing.
void TestSyncServerViewer::changeNotices()
{
    Fixture f;
    f.addSyncedBook(kSynced, QStringLiteral("Synced"));
    f.load();
    f.server.setBookList(bookDocument({{kSynced, QStringLiteral("Synced")}}, false));
    f.server.setBookContent(bookDocument({{kSynced, QStringLiteral("Synced"), false, 2}}, true));
    QVERIFY(f.start());
    QVERIFY(f.signIn());
    QVERIFY(f.signedIn());
    QTRY_COMPARE_WITH_TIMEOUT(f.connectionsOf(kSynced), 2, kWaitMs);
    QVERIFY(f.waitFor(TSyncServerConnectContext::MsgABList));
    const int lists = f.count(TSyncServerConnectContext::MsgABList);
    const int requests = int(f.contentRequests().size());

    f.server.push(wire(TSyncServerConnectContext::MsgABChanged));
    QVERIFY(f.waitFor(TSyncServerConnectContext::MsgABList, lists + 1));
    QVERIFY(f.waitFor(TSyncServerConnectContext::MsgRequestABContent, requests + 1));
    QCOMPARE(f.contentRequests().value(requests), QStringList{kSynced});

    // A notice for a book that is not loaded, then one for the loaded book:
    // only the second asks for content.
    f.server.push(wire(TSyncServerConnectContext::MsgABChanged, kNewA));
    f.server.push(wire(TSyncServerConnectContext::MsgABChanged, kSynced));
    // The requests reach the server in the order they were made.
    QVERIFY(f.waitFor(TSyncServerConnectContext::MsgRequestABContent, requests + 2));
    QCOMPARE(f.contentRequests().value(requests + 1), QStringList{kSynced});
    QCOMPARE(f.count(TSyncServerConnectContext::MsgABList), lists + 1);
}

// Two accounts on two servers, each with its synchronised book: a server's
// content (500) and change notice (110) naming the other account's book are
// refused with a warning line, and its own book still follows it.
void TestSyncServerViewer::foreignBooksRefused()
{
    const QString kOther = QStringLiteral("{b0000000-1111-4222-8333-444455556666}");
    Fixture f;
    f.addSyncedBook(kSynced, QStringLiteral("Head office book"));
    TestAbServer branchServer;
    branchServer.setAccount(kUser, kPassword);
    auto* branch = new TSyncServerConnect();
    branch->caption = QStringLiteral("Branch");
    branch->host = QStringLiteral("127.0.0.1");
    f.context->addServer(branch);
    f.addSyncedBook(kOther, QStringLiteral("Branch book"), branch);
    f.load();
    f.server.setBookList(bookDocument({{kSynced, QStringLiteral("Head office book")}}, false));
    f.server.setBookContent(bookDocument({{kSynced, QStringLiteral("Head office book"), false, 2}}, true));
    branchServer.setBookList(bookDocument({{kOther, QStringLiteral("Branch book")}}, false));
    branchServer.setBookContent(bookDocument({{kOther, QStringLiteral("Branch book"), false, 3}}, true));
    QVERIFY(f.start());
    QVERIFY(branchServer.listen());
    branch->port = branchServer.port();
    branchServer.start();
    QVERIFY(f.signIn());
    QVERIFY(f.context->connectServer(branch, kUser, kPassword));
    QVERIFY(f.signedIn());
    QTRY_VERIFY_WITH_TIMEOUT(branch->authorized, kWaitMs);
    // Each sign-in asks every server for its books: both requests have
    // reached the head office, whose answers come before anything pushed
    // from here on.
    QVERIFY(f.waitFor(TSyncServerConnectContext::MsgRequestABContent, 2));
    QTRY_COMPARE_WITH_TIMEOUT(f.connectionsOf(kSynced), 2, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(f.connectionsOf(kOther), 3, kWaitMs);
    const int requests = int(f.contentRequests().size());

    // The head office's book now holds one connection. Its server sends
    // content and a notice for the branch's book, then for its own; its own
    // are handled after the others, and the notice's request is answered
    // with the book as it now is.
    WireMessage foreign;
    foreign.code = TSyncServerConnectContext::MsgABContent;
    foreign.data = bookDocument({{kOther, QStringLiteral("Taken over"), false, 1}}, true);
    WireMessage own;
    own.code = TSyncServerConnectContext::MsgABContent;
    own.data = bookDocument({{kSynced, QStringLiteral("Head office book"), false, 1}}, true);
    f.server.setBookContent(own.data);
    f.server.push(foreign);
    f.server.push(wire(TSyncServerConnectContext::MsgABChanged, kOther));
    f.server.push(own);
    f.server.push(wire(TSyncServerConnectContext::MsgABChanged, kSynced));
    QVERIFY(f.waitFor(TSyncServerConnectContext::MsgRequestABContent, requests + 1));
    QTRY_COMPARE_WITH_TIMEOUT(f.connectionsOf(kSynced), 1, kWaitMs);
    QCOMPARE(f.connectionsOf(kOther), 3);
    QCOMPARE(f.manager->getAddressBookById(kOther)->caption, QStringLiteral("Branch book"));
    QCOMPARE(f.contentRequests().mid(requests), QList<QStringList>{QStringList{kSynced}});
    QVERIFY(f.log.contains(QStringLiteral("1 VT Server \"127.0.0.1\": content for address book \"Branch book\" "
                                          "refused: the book is synchronised with another server")));
    QVERIFY(f.log.contains(QStringLiteral("1 VT Server \"127.0.0.1\": a change notice for address book \"Branch "
                                          "book\" refused: the book is synchronised with another server")));
    QVERIFY(f.account->getConnected());
    branch->disconnectAsync();
    QTRY_VERIFY_WITH_TIMEOUT(!branch->getConnected(), kWaitMs);
    branchServer.stop();
}

void TestSyncServerViewer::reconnectDelays_data()
{
    QTest::addColumn<int>("retry");
    QTest::addColumn<int>("delay");
    for (const auto& [retry, delay] : std::initializer_list<std::pair<int, int>>{
             {0, 1000}, {3, 1000}, {4, 30000}, {8, 30000}, {9, 600000}, {50, 600000}})
        QTest::addRow("retry %d", retry) << retry << delay;
}

void TestSyncServerViewer::reconnectDelays()
{
    QFETCH(int, retry);
    QFETCH(int, delay);
    QCOMPARE(TSyncServerConnectContextOfViewer::reconnectDelayMs(retry), delay);
}

void TestSyncServerViewer::reconnectBackOff_data()
{
    QTest::addColumn<qint64>("heldMs"); // how long the sign-in after the failures held
    QTest::addColumn<bool>("afresh");   // the loss of that connection is the first retry again
    QTest::newRow("dropped at once: the back-off walks on") << qint64(0) << false;
    QTest::newRow("dropped before a minute: the back-off walks on") << qint64(59999) << false;
    QTest::newRow("held a minute: 1 s again") << qint64(60000) << true;
}

// A lost connection is tried again after the back-off, with the password of
// the current sign-in, each failure counting one retry further. A sign-in
// accepted after ten failed attempts starts the count afresh only once it
// has held for a minute: a server that accepts and drops sooner is not
// retried every second for ever. A stopped reconnect writes no line and
// schedules nothing.
void TestSyncServerViewer::reconnectBackOff()
{
    QFETCH(qint64, heldMs);
    QFETCH(bool, afresh);

    MockClock clock;
    Fixture f;
    f.load();
    quint16 closedPort = 0;
    {
        Listener probe;
        QVERIFY(probe.listen());
        closedPort = probe.port();
    }
    f.account->port = closedPort;
    // Refused connections: 70, ten retries counted up.
    QVERIFY(f.signIn(false, false));
    QTRY_VERIFY_WITH_TIMEOUT(f.retries.size() >= 10, kWaitMs);
    QCOMPARE(f.retries.mid(0, 10), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QVERIFY(f.log.contains(QStringLiteral("VT Server \"127.0.0.1\": connection failed, will retry")));

    // The server comes back: a reconnect signs in with the typed password,
    // which was not saved.
    QVERIFY(f.server.listen());
    {
        TMyXmlLocker lock(f.account);
        f.account->port = f.server.port();
    }
    f.server.start();
    QVERIFY(f.signedIn());
    QVERIFY(f.context->logon_password.isEmpty());
    QCOMPARE(f.server.connections().last().received.value(1).stringParam2, kPassword);
    // The accepted login alone does not start the count afresh.
    const int counted = f.context->retryCount();
    QVERIFY(counted >= 10);

    // The server drops the connection (80) after the sign-in held so long.
    clock.advance(heldMs);
    f.retries.clear();
    f.server.dropConnections();
    QTRY_COMPARE_WITH_TIMEOUT(f.server.connectionCount(), 2, kWaitMs);
    QVERIFY(f.signedIn());
    const int retry = afresh ? 0 : counted;
    QCOMPARE(f.retries, QList<int>{retry});
    QCOMPARE(TSyncServerConnectContextOfViewer::reconnectDelayMs(retry),
             afresh ? TSyncServerConnectContextOfViewer::ReconnectShortMs
                    : TSyncServerConnectContextOfViewer::ReconnectLongMs);
    QCOMPARE(f.server.connections().last().received.value(1).stringParam2, kPassword);
    QCOMPARE(f.context->retryCount(), retry + 1);

    // Stopped: a lost connection leaves no line and nothing pending.
    f.context->stopReConnection();
    f.log.clear();
    f.server.dropConnections();
    QVERIFY(f.ended());
    QVERIFY(!f.context->reconnectPending());
    QCOMPARE(f.context->retryCount(), 0);
    QCOMPARE(f.server.connectionCount(), 2);
    QVERIFY(!f.log.contains(QStringLiteral("will retry")));
}

// A server that accepts every login and hangs up at once: each sign-in is
// accepted, yet the reconnects walk through the back-off (1 s four times,
// then 30 s) instead of staying at 1 s.
void TestSyncServerViewer::flappingServerBacksOff()
{
    MockClock clock;
    Fixture f;
    f.load();
    f.server.setScript(TestAbServer::Script::DropAfterLogin);
    QVERIFY(f.start());
    QVERIFY(f.signIn());
    QTRY_VERIFY_WITH_TIMEOUT(f.retries.size() >= 6, kWaitMs);
    QCOMPARE(f.retries.mid(0, 6), (QList<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(TSyncServerConnectContextOfViewer::reconnectDelayMs(f.retries.at(4)),
             TSyncServerConnectContextOfViewer::ReconnectMediumMs);
    f.context->stopReConnection();
    QVERIFY(f.ended());
    const QList<AbConnectionRecord> connections = f.server.connections();
    QVERIFY(connections.size() >= 6);
    for (int i = 0; i < 6; ++i)
        QVERIFY2(connections.at(i).loginAccepted, qPrintable(QStringLiteral("connection %1").arg(i)));
}

void TestSyncServerViewer::certificatePrompt_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("signsIn");
    QTest::addColumn<bool>("pins");
    QTest::newRow("Yes pins the new key") << int(QMessageBox::Yes) << true << true;
    QTest::newRow("No goes on unpinned") << int(QMessageBox::No) << true << false;
    QTest::newRow("Cancel closes silently") << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("closed box closes silently") << 0 << false << false;
}

void TestSyncServerViewer::certificatePrompt()
{
    QFETCH(int, answer);
    QFETCH(bool, signsIn);
    QFETCH(bool, pins);

    Fixture f;
    f.load();
    const PeerCertificate old = PeerCertificate::generate("the old key");
    f.account->certificate = old.certPem;
    const QByteArray presented = f.server.certificate().certPem;
    const QString fingerprint = QString::fromStdString(
        TMyOpenSSLRSA::getCertificateFingerprint(std::string(presented.constData(), size_t(presented.size()))));
    QCOMPARE(fingerprint.size(), 40);
    QString details;
    QString informative;
    bool cancelDefault = false;
    f.seam->answerNext([&](const UiSeam::TQuestion& q) {
        if (QMessageBox* b = box(q)) {
            details = b->detailedText();
            informative = b->informativeText();
            cancelDefault = b->defaultButton() == b->button(QMessageBox::Cancel);
        }
        return UiSeam::TAnswer{answer, {}};
    });
    QVERIFY(f.start());
    QVERIFY(f.signIn());
    QTRY_VERIFY_WITH_TIMEOUT(!f.seam->asked().isEmpty(), kWaitMs);
    QCOMPARE(f.seam->asked().first().title, QStringLiteral("Security alert"));
    QCOMPARE(f.seam->asked().first().text, QStringLiteral("Certificate warning. Potential security breach."));
    QCOMPARE(details, QStringLiteral("Fingerprint SHA-1: ") + fingerprint);
    QVERIFY(informative.endsWith(QStringLiteral("\n\nSave the new key?")));
    QVERIFY(cancelDefault);
    if (signsIn) {
        QVERIFY(f.signedIn());
        QCOMPARE(f.account->certificate, pins ? presented : old.certPem);
        // The next connection asks again only when the key was not pinned.
        f.seam->answerNext(int(QMessageBox::No));
        f.context->signOut();
        QVERIFY(f.ended());
        QVERIFY(f.signIn());
        QVERIFY(f.signedIn());
        QCOMPARE(f.seam->asked().size(), pins ? 1 : 2);
    } else {
        QVERIFY(f.ended());
        QCOMPARE(f.account->errorCode.load(), 0);
        QCOMPARE(f.account->certificate, old.certPem);
        QVERIFY(!f.context->reconnectPending());
        QCOMPARE(f.seam->asked().size(), 1);
        QVERIFY(!f.log.contains(QStringLiteral("will retry")));
    }
}

void TestSyncServerViewer::connectionLostWhileAsked_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("signInMeanwhile");
    QTest::newRow("Yes, the reconnect waits") << int(QMessageBox::Yes) << false;
    QTest::newRow("No, the reconnect waits and asks again") << int(QMessageBox::No) << false;
    QTest::newRow("Cancel abandons the reconnect") << int(QMessageBox::Cancel) << false;
    QTest::newRow("Yes, signed in again meanwhile") << int(QMessageBox::Yes) << true;
}

// The server drops the connection while the "Security alert" is open, and
// the dispatcher runs in the question's event loop. The answer belongs to
// that connection: the reconnect waits for it, no second alert stacks on the
// first, and the login goes out on a new connection only after that
// connection's own certificate check, once.
void TestSyncServerViewer::connectionLostWhileAsked()
{
    QFETCH(int, answer);
    QFETCH(bool, signInMeanwhile);

    Fixture f;
    f.load();
    const QByteArray old = PeerCertificate::generate("the old key").certPem;
    f.account->certificate = old;
    const QByteArray presented = f.server.certificate().certPem;
    bool connectedWhileAsked = true;
    int questionsWhileAsked = -1;
    f.seam->answerNext([&](const UiSeam::TQuestion&) {
        // The question's event loop, with the dispatcher's passes in it.
        QDeadlineTimer deadline(kWaitMs);
        const auto passUntil = [&](const std::function<bool()>& done) {
            while (!deadline.hasExpired() && !done()) {
                QTest::qWait(20);
                f.context->dispatchMessages();
            }
        };
        f.server.dropConnections();
        // The loss is handled and its reconnect is due (the test's back-off
        // is 50 ms).
        passUntil([&] { return !f.retries.isEmpty() && !f.context->reconnectPending(); });
        connectedWhileAsked = f.account->getConnected();
        if (signInMeanwhile && f.signIn()) {
            // The new connection's answer to 45 arrives: it waits for the
            // open question instead of asking a second one.
            passUntil([&] { return f.account->inputCount() > 0 || f.seam->asked().size() > 1; });
        }
        questionsWhileAsked = int(f.seam->asked().size());
        return UiSeam::TAnswer{answer, {}};
    });
    f.seam->answerNext(int(QMessageBox::No));
    QVERIFY(f.start());
    QVERIFY(f.signIn());
    QTRY_VERIFY_WITH_TIMEOUT(questionsWhileAsked >= 0, kWaitMs);
    QCOMPARE(f.retries, QList<int>{0});
    QVERIFY(!connectedWhileAsked);
    QCOMPARE(questionsWhileAsked, 1);

    if (answer == QMessageBox::Cancel) {
        QVERIFY(f.ended());
        QVERIFY(f.context->reconnectStopped());
        QVERIFY(!f.context->reconnectPending());
        QCOMPARE(f.server.connectionCount(), 1);
        QCOMPARE(f.account->certificate, old);
        QCOMPARE(f.seam->asked().size(), 1);
        return;
    }
    QVERIFY(f.signedIn());
    QCOMPARE(f.server.connectionCount(), 2);
    QCOMPARE(f.account->certificate, answer == QMessageBox::Yes ? presented : old);
    // "No" pinned nothing: the new connection asks again, after the first
    // question has closed.
    QCOMPARE(f.seam->asked().size(), answer == QMessageBox::No ? 2 : 1);
    const QList<WireMessage> received = f.received();
    QCOMPARE(received.value(0).code, qint32(TSyncServerConnectContext::MsgHandshake));
    QCOMPARE(received.value(1).code, qint32(TSyncServerConnectContext::MsgLogin));
    QCOMPARE(f.count(TSyncServerConnectContext::MsgLogin), 1);
}

void TestSyncServerViewer::disconnectReactions_data()
{
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("reconnects");

    const QString host = QStringLiteral("VT Server \"192.0.2.7\": ");
    QTest::newRow("20") << 20 << false << "1 " + host + "sign-in failed - invalid username or password"
                        << "Invalid username or password." << false;
    QTest::newRow("50") << 50 << false << "2 " + host + "sign-in failed - public key error" << "Public key error."
                        << false;
    QTest::newRow("60") << 60 << false << "2 " + host + "sign-in failed - server version 0 is not supported"
                        << "The server's version is not supported." << false;
    QTest::newRow("70") << 70 << false << "0 " + host + "connection failed, will retry" << "" << true;
    QTest::newRow("80") << 80 << false << "0 " + host + "connection failed, will retry" << "" << true;
    QTest::newRow("80, stopped") << 80 << true << "" << "" << false;
    QTest::newRow("20, stopped") << 20 << true << "1 " + host + "sign-in failed - invalid username or password"
                                 << "Invalid username or password." << false;
    QTest::newRow("0") << 0 << false << "" << "" << false;
    QTest::newRow("other") << 99 << false << "" << "" << false;
}

// What follows an ended connection, by its error code: the line, the box
// and the reconnect; the main window's hook runs every time.
void TestSyncServerViewer::disconnectReactions()
{
    QFETCH(int, errorCode);
    QFETCH(bool, stopped);
    QFETCH(QString, line);
    QFETCH(QString, message);
    QFETCH(bool, reconnects);

    Fixture f;
    f.account->host = QStringLiteral("192.0.2.7");
    int hooks = 0;
    f.context->disconnectHook = [&](TSyncServerConnect& a) {
        QCOMPARE(&a, f.account);
        ++hooks;
    };
    if (stopped)
        f.context->stopReConnection();
    else
        f.context->clearReconnectStop();
    f.account->errorCode = errorCode;
    f.account->threadFinished = true;
    f.context->dispatchMessages();
    QCOMPARE(hooks, 1);
    QCOMPARE(f.log.lines(), line.isEmpty() ? QStringList{} : QStringList{line});
    if (message.isEmpty()) {
        QVERIFY(f.seam->asked().isEmpty());
    } else {
        QCOMPARE(f.seam->asked().size(), 1);
        QCOMPARE(f.seam->asked().first().kind, UiSeam::TQuestion::Message);
        QCOMPARE(f.seam->asked().first().title, QStringLiteral("Address book error."));
        QCOMPARE(f.seam->asked().first().text, message);
    }
    QCOMPARE(f.context->reconnectPending(), reconnects);
    QCOMPARE(f.context->retryCount(), reconnects ? 1 : 0);
    f.context->stopReConnection();
}

void TestSyncServerViewer::refusedSignInShowsBox_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("serverVersion");
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("wrong password") << "wrong" << 70910 << 20 << "Invalid username or password."
                                    << "1 VT Server \"127.0.0.1\": sign-in failed - invalid username or password";
    QTest::newRow("server version 69159") << QString(kPassword) << 69159 << 60
                                          << "The server's version is not supported."
                                          << "2 VT Server \"127.0.0.1\": sign-in failed - server version 69159 is "
                                             "not supported";
}

// A refused login, and a server too old to sign in to: the box and the
// line, and no reconnect.
void TestSyncServerViewer::refusedSignInShowsBox()
{
    QFETCH(QString, password);
    QFETCH(int, serverVersion);
    QFETCH(int, errorCode);
    QFETCH(QString, text);
    QFETCH(QString, line);

    Fixture f;
    f.load();
    f.server.setVersion(serverVersion);
    QVERIFY(f.start());
    QVERIFY(f.signIn(false, false, password));
    QVERIFY(f.ended());
    QCOMPARE(f.account->errorCode.load(), errorCode);
    QTRY_COMPARE_WITH_TIMEOUT(f.askedTitles(), QStringList{QStringLiteral("Address book error.")}, kWaitMs);
    QCOMPARE(f.seam->asked().first().text, text);
    QVERIFY(f.log.lines().contains(line));
    QVERIFY(!f.context->reconnectPending());
    QVERIFY(f.retries.isEmpty());
}

void TestSyncServerViewer::rememberedSignIn_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("automatic");
    QTest::newRow("saved, automatic") << true << true;
    QTest::newRow("saved") << true << false;
    QTest::newRow("not saved, automatic asked for") << false << true;
}

// What a sign-in remembers, and what reaches the options file: the password
// (encrypted) only when it is saved, in the sign-in settings and in the
// account; never the session id.
void TestSyncServerViewer::rememberedSignIn()
{
    QFETCH(bool, save);
    QFETCH(bool, automatic);

    Fixture f;
    f.load();
    QVERIFY(f.start());
    QVERIFY(f.signIn(save, automatic));
    QVERIFY(f.signedIn());
    QCOMPARE(f.context->selected_connect_id, f.account->fId);
    QCOMPARE(f.context->logon_user_name, kUser);
    QCOMPARE(f.context->logon_password, save ? kPassword : QString());
    QCOMPARE(f.context->auto_sign_in, save && automatic);
    QCOMPARE(f.context->signInPassword, kPassword);

    f.opts->storeKeptRecord(*f.context);
    QVERIFY(f.opts->save(true));
    QFile file(f.dir.filePath(TOpts::OptionsFileName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(!text.contains(kPassword.toUtf8()));
    QVERIFY(!text.contains("sid-1"));
    QDomDocument doc;
    QVERIFY(doc.setContent(text));
    const QDomElement element = doc.documentElement().firstChildElement(QStringLiteral("server_connect_context"));
    QVERIFY(!element.isNull());
    // An empty password is stored as the encrypted empty text.
    QVERIFY(!element.firstChildElement(QStringLiteral("logon_password")).text().isEmpty());
    const QString accountPwd = element.firstChildElement(QStringLiteral("xvm_servers"))
                                   .firstChildElement(QStringLiteral("server_connect"))
                                   .firstChildElement(QStringLiteral("pwd"))
                                   .text();
    QCOMPARE(accountPwd.isEmpty(), !save);
}

// With "Save password" and "Sign in automatically", a restart signs in by
// itself with the saved password, and a lost connection after that
// reconnects with it.
void TestSyncServerViewer::automaticSignInAfterRestart()
{
    Fixture f;
    f.load();
    QVERIFY(f.start());
    QVERIFY(f.signIn(true, true));
    QVERIFY(f.signedIn());
    f.opts->storeKeptRecord(*f.context);
    QVERIFY(f.opts->save(true));
    const QString accountId = f.account->fId;

    // The restart: a new list read from the options file.
    f.makeContext();
    f.account = nullptr;
    QVERIFY(f.opts->load());
    QVERIFY(f.opts->readKeptRecord(*f.context));
    QCOMPARE(f.context->serverCount(), 1);
    QCOMPARE(f.context->logon_password, kPassword);
    QVERIFY(f.context->signInPassword.isEmpty());
    f.account = f.context->getServerConnectById(accountId);
    QVERIFY(f.account);
    const int before = f.server.connectionCount();
    QVERIFY(f.context->autoSignIn());
    QVERIFY(f.signedIn());
    QCOMPARE(f.server.connectionCount(), before + 1);
    QCOMPARE(f.server.connections().last().received.value(1).stringParam2, kPassword);
    QCOMPARE(f.context->signInPassword, kPassword);

    f.server.dropConnections();
    QTRY_COMPARE_WITH_TIMEOUT(f.server.connectionCount(), before + 2, kWaitMs);
    QVERIFY(f.signedIn());
    QCOMPARE(f.server.connections().last().received.value(1).stringParam2, kPassword);

    // Without the remembered account, or without the switch, nothing starts.
    f.context->signOut();
    QVERIFY(f.ended());
    f.context->auto_sign_in = false;
    QVERIFY(!f.context->autoSignIn());
    f.context->auto_sign_in = true;
    f.context->selected_connect_id = QStringLiteral("{no such account}");
    QVERIFY(!f.context->autoSignIn());
}

void TestSyncServerViewer::storedPassword_data()
{
    QTest::addColumn<QString>("element"); // "<enc>" stands for the encrypted form of "secret"
    QTest::addColumn<QString>("password");
    QTest::newRow("encrypted") << "<enc>" << "secret";
    QTest::newRow("empty element") << "" << "";
    QTest::newRow("does not decrypt") << "QUJDREVGR0hJSktMTU5PUA==" << "";
    QTest::newRow("not Base64") << "%%%" << "";
}

// "logon_password" as read; an unreadable one disables the automatic
// sign-in.
void TestSyncServerViewer::storedPassword()
{
    QFETCH(QString, element);
    QFETCH(QString, password);

    Fixture f;
    TSyncServerConnectContextOfViewer written;
    written.logon_password = QStringLiteral("secret");
    written.auto_sign_in = true;
    QByteArray xml;
    QVERIFY(written.serialize(xml));
    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    QDomElement field = doc.documentElement().firstChildElement(QStringLiteral("logon_password"));
    if (element != "<enc>") {
        while (field.hasChildNodes())
            field.removeChild(field.firstChild());
        field.appendChild(doc.createTextNode(element));
    }
    TSyncServerConnectContextOfViewer read;
    QVERIFY(read.unSerialize(doc.toByteArray()));
    QCOMPARE(read.logon_password, password);
    QVERIFY(read.auto_sign_in);
    read.selected_connect_id = QStringLiteral("x");
    read.addServer(new TSyncServerConnect());
    read.fServers.first()->fId = QStringLiteral("x");
    QCOMPARE(read.autoSignIn(), !password.isEmpty());
    read.signOut();
    read.stopReConnection();
    if (TSyncServerConnect* a = read.getServerConnectById(QStringLiteral("x")))
        a->disconnectAsync();
}

// The main window's "Sign in": a pending reconnect stops first, whatever the
// person does; an accepted dialog signs in with what was typed.
void TestSyncServerViewer::signInFromDialog()
{
    Fixture f;
    f.load();
    QVERIFY(f.start());
    auto* windows = dynamic_cast<TSyncServerWindows*>(f.context->prompts());
    QVERIFY(windows);
    GlobalViewer::Opt = f.opts.get();

    f.context->clearReconnectStop();
    f.seam->answerNext(0);
    windows->openSignIn(nullptr);
    QVERIFY(f.context->reconnectStopped());
    QVERIFY(!f.account->getConnected());
    QVERIFY(f.context->selected_connect_id.isEmpty());

    f.seam->answerNext([&](const UiSeam::TQuestion& q) {
        QWidget* dialog = qobject_cast<QWidget*>(q.dialog);
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("leUsername")), kUser);
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("lePassword")), kPassword);
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        return UiSeam::TAnswer{QDialog::Accepted, {}};
    });
    windows->openSignIn(nullptr);
    QVERIFY(f.signedIn());
    QVERIFY(!f.context->reconnectStopped());
    QCOMPARE(f.context->selected_connect_id, f.account->fId);
    QVERIFY(f.context->logon_password.isEmpty());
    QCOMPARE(f.context->signInPassword, kPassword);
    // The choice is in the options, to be written with their next write.
    TSyncServerConnectContextOfViewer stored;
    QVERIFY(f.opts->readKeptRecord(stored));
    QCOMPARE(stored.selected_connect_id, f.account->fId);
    QCOMPARE(stored.logon_user_name, kUser);
    QVERIFY(stored.getServerConnectById(f.account->fId));
}

// OK in the server manager writes only what the person changed: an account
// that signs in while the window is open keeps the certificate it pinned,
// its session and its password, and takes the new name; the next server
// with another key is asked about.
void TestSyncServerViewer::serverManagerKeepsLiveAccount()
{
    Fixture f;
    f.load();
    QVERIFY(f.start());
    GlobalViewer::Opt = f.opts.get();
    auto* windows = dynamic_cast<TSyncServerWindows*>(f.context->prompts());
    QVERIFY(windows);
    QVERIFY(f.account->certificate.isEmpty());
    f.seam->answerNext([&](const UiSeam::TQuestion& q) {
        auto* form = q.dialog->findChild<TSyncServerListForm*>();
        if (!form || !f.signIn() || !f.signedIn())
            return UiSeam::TAnswer{0, {}};
        f.seam->answerNext([](const UiSeam::TQuestion& q) {
            auto* dialog = qobject_cast<TSyncServerAddEdit*>(q.dialog);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("leName"));
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("Renamed"));
            dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            return UiSeam::TAnswer{dialog->result(), {}};
        });
        auto* tree = form->findChild<QTreeWidget*>(QStringLiteral("twServers"));
        tree->setCurrentItem(tree->topLevelItem(0));
        form->findChild<QAction*>(QStringLiteral("actEditServer"))->trigger();
        form->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        return UiSeam::TAnswer{1, {}};
    });
    windows->openServerManager(nullptr);
    QCOMPARE(f.seam->asked().size(), 2);
    QCOMPARE(f.account->caption, QStringLiteral("Renamed"));
    QCOMPARE(f.account->certificate, f.server.certificate().certPem);
    QVERIFY(f.account->authorized);
    QCOMPARE(f.account->sid, QStringLiteral("sid-1"));
    QCOMPARE(f.account->login, kUser);
    QCOMPARE(f.account->password(), kPassword);
    // The options have the pinned certificate for their next write.
    TSyncServerConnectContextOfViewer stored;
    QVERIFY(f.opts->readKeptRecord(stored));
    QVERIFY(stored.getServerConnectById(f.account->fId));
    QCOMPARE(stored.getServerConnectById(f.account->fId)->certificate, f.server.certificate().certPem);

    // The pin holds: a server with another key is asked about.
    f.context->signOut();
    QVERIFY(f.ended());
    f.server.setCertificate(PeerCertificate::generate("another key"));
    f.seam->answerNext(int(QMessageBox::Cancel));
    QVERIFY(f.signIn());
    QVERIFY(f.ended());
    QCOMPARE(f.askedTitles().value(2), QStringLiteral("Security alert"));
    QVERIFY(!f.account->authorized);
}

QTEST_MAIN(TestSyncServerViewer)
#include "tst_syncserverviewer.moc"
