// Address-book files: load, save, create, export and import against file
// fixtures, the ".bak" fall-back, damaged files and the list of books.
#include "managerfixture.h"

#include "core/globalviewer.h"
#include "tempconfigdir.h"
#include "testdata.h"
#include "xmlcanon.h"


#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace xvmtest;

namespace {

// A file that cannot be opened and an empty file give the same empty result, so tests that care
// about the difference check QFile::exists as well.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the folders on the way and replaces earlier content. A short write counts as failure, so
// a test does not go on with half a file.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A configuration folder with a manager whose book list holds the built-in
// book and the books added with addBook.
struct TFilesFixture
{
    // The configuration path is set before the book list, because the built-in book gets a file
    // name below that path. Passing an empty list leaves the built-in book alone in the manager.
    TFilesFixture()
    {
        initStoredPasswordKey();
        GlobalViewer::ConfigPath = config.path();
        manager.setOptions(&options);
        TAddressBookList none;
        manager.setAddressBookList(none);
    }
    ~TFilesFixture() { GlobalViewer::ConfigPath.clear(); }

    // Appends a book straight to the manager's list without loading it: a test calls
    // loadAddressBooks() or fillRoots() afterwards. A null fileContent writes no file, which
    // stands for a book not saved yet. With sync set, the book belongs to the account "acc" and
    // counts as already received, so a test using it has to add an account with that id.
    TAddressBook* addBook(const QString& id, const QString& fileContent = QString(), bool sync = false)
    {
        auto* book = new TAddressBook();
        book->id = id;
        book->caption = QStringLiteral("Book ") + id;
        book->active = true;
        book->file_name = config.filePath(QStringLiteral("address_books/%1.xml").arg(id));
        book->enable_online_sync = sync;
        book->server_connect_id = sync ? QStringLiteral("acc") : QString();
        book->fContentReceived = sync;
        manager.addressBookList().fBooks.append(book);
        if (!fileContent.isNull())
            writeFile(book->file_name, readTestData(QStringLiteral("session/") + fileContent));
        return book;
    }

    // Returns the first connection with this caption, or null. Captions need not be unique, so
    // tests with duplicates compare whole lists instead.
    TConnection* connection(const QString& caption)
    {
        for (TConnection* c : manager.allConnections()) {
            if (c->Caption == caption)
                return c;
        }
        return nullptr;
    }
    TGroup* group(const QString& caption)
    {
        for (TGroup* g : manager.allGroups()) {
            if (g->caption == caption)
                return g;
        }
        return nullptr;
    }

    // Members are destroyed in reverse order: the manager goes first, while the options and the
    // log it uses still exist, and the folder goes last.
    TempConfigDir config;
    TRecordingLog log;
    TTestViewerOptions options;
    TConnectionManager manager;
};

} // namespace

// The class holds no state. Tests that need a manager build a TFilesFixture on the stack, so one
// test's books and files do not reach the next.
class TstAbFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsBookFile();
    void savesBookFormat();
    void emptyBookFile();
    // Qt Test pairs this slot with the one below by the "_data" suffix and runs that one once per
    // row.
    void damagedFileAndBackup_data();
    void damagedFileAndBackup();
    void failedBookIsNotSavedOver();
    void passwordsNotKept();
    void exportWritesOneBookWithoutBackup();
    void textXmlCannotCarry();
    void repairsDamagedTree();
    void veryDeepTree();
    void groupIdEqualToBookId();
    void importMergesAndRenames();
    void importRefusals();
    void importIntoSyncedBook();
    void bookList();
};

void TstAbFiles::loadsBookFile()
{
    TFilesFixture f;
    f.addBook(QStringLiteral("A"), QStringLiteral("book_basic.xml"));
    // This book has no file at all. The load still succeeds and logs nothing, so a missing file
    // without a copy is an empty book and not an error.
    f.addBook(QStringLiteral("missing"));
    QVERIFY(f.manager.loadAddressBooks());
    QVERIFY(f.log.lines().isEmpty());

    // The group without an id is dropped; the others take the book's id and
    // fresh run-time ids, and the tree is rebuilt from the stored links.
    QCOMPARE(f.manager.allGroups().size(), 2);
    TGroup* servers = f.group(QStringLiteral("Servers"));
    TGroup* web = f.group(QStringLiteral("Web"));
    QVERIFY(servers && web);
    QCOMPARE(servers->ab_id, QStringLiteral("A"));
    QCOMPARE(servers->fXmlId, QStringLiteral("{7b1f0c52-9e1a-4c1b-8a55-0d6f3a2b9c01}"));
    QVERIFY(servers->fRuntimeId != servers->fXmlId);
    // There are two kinds of parent link. fParentId holds a run-time id, or the book's id at the
    // top level; fXmlParentId holds the stored id and is empty at the top level.
    QCOMPARE(servers->fParentId, QStringLiteral("A"));
    QVERIFY(servers->fXmlParentId.isEmpty());
    QCOMPARE(web->fParentId, servers->fRuntimeId);
    QCOMPARE(web->fXmlParentId, servers->fXmlId);

    TConnection* reception = f.connection(QStringLiteral("Reception PC"));
    QVERIFY(reception);
    QCOMPARE(reception->Port, 5650);
    QCOMPARE(reception->fParentId, QStringLiteral("A"));
    QCOMPARE(reception->ab_id, QStringLiteral("A"));
    // The path starts with the book's caption and ends with the innermost group; the connection's
    // own caption is not part of it.
    QCOMPARE(f.manager.connectionGroupPath(*f.connection(QStringLiteral("web-01"))),
             QStringLiteral("Book A\\Servers\\Web"));
    QCOMPARE(f.connection(QStringLiteral("db-01"))->internalId(), QStringLiteral("{2c8e4d10-5a3b-4f7e-9d21-6e0b7c1a4f03}"));
    // With true the list covers all levels: one connection at the top and two inside groups.
    QCOMPARE(f.manager.getConnectionList(QStringLiteral("A"), true).size(), 3);
}

void TstAbFiles::savesBookFormat()
{
    TFilesFixture f;
    TAddressBook* book = f.addBook(QStringLiteral("A"), QStringLiteral("book_basic.xml"));
    QVERIFY(f.manager.loadAddressBooks());
    // Read before saving, because the save replaces this file and the ".bak" copy is compared with
    // these bytes.
    const QByteArray original = readFile(book->file_name);
    QVERIFY(f.manager.saveAddressBooks());

    // The written file is the documented format, and the previous content
    // is kept as the ".bak" copy.
    QStringList pins;
    // Attribute order carries no meaning in XML, so both sides are sorted first. The text of
    // inet_id_pin is masked in the written file alone, so the expected file has to contain the
    // mask text already.
    const QByteArray written =
        maskElementText(sortAttributes(readFile(book->file_name)), QStringLiteral("inet_id_pin"), &pins);
    QCOMPARE(QString::fromUtf8(written),
             QString::fromUtf8(sortAttributes(readTestData(QStringLiteral("session/book_basic_saved.xml")))));
    QCOMPARE(readFile(book->file_name + QStringLiteral(".bak")), original);
    // The built-in book's file is written too, with only the two lists: its
    // root group is never written.
    QCOMPARE(readFile(TConnectionManager::generalAddressBookFileName()),
             QByteArray("<?xml version='1.0'?>\n<address_book version=\"70910\">\n <groups/>\n <connections/>\n"
                        "</address_book>\n"));
    // Books hold stored passwords: for the person's own account only, in a
    // folder only they can list.
    const QFileInfo general(TConnectionManager::generalAddressBookFileName());
    // The mask keeps the user, group and other digits of Qt's permission value and drops the owner
    // digit. Reading and writing for the user is 0x0600, so equality also shows that group and
    // others have no rights.
    QCOMPARE(int(general.permissions() & 0x0777), int(QFileDevice::ReadUser | QFileDevice::WriteUser));
    // A folder needs the execute bit as well, or its own user could not open the files in it.
    QCOMPARE(int(QFileInfo(general.absolutePath()).permissions() & 0x0777),
             int(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser));
    QCOMPARE(int(QFileInfo(book->file_name).permissions() & 0x0777), int(QFileDevice::ReadUser | QFileDevice::WriteUser));

    // Saved and loaded again, the book is the same.
    TConnectionManager again;
    // The second manager takes over the book list with its file names, so it reads the files
    // written just above and shares no items with the first one.
    again.addressBookList().assign(f.manager.addressBookList());
    QVERIFY(again.loadAddressBooks());
    QCOMPARE(captions(again.getConnectionList(QStringLiteral("A"), true)),
             captions(f.manager.getConnectionList(QStringLiteral("A"), true)));
    QCOMPARE(captions(again.getGroupList(QStringLiteral("A"), true)), (QStringList{"Servers", "Web"}));
}

void TstAbFiles::emptyBookFile()
{
    TempConfigDir config;
    const QString path = config.filePath(QStringLiteral("deeper/folder/new.xml"));
    // Neither "deeper" nor "folder" exists yet, so the call has to create both.
    QVERIFY(TConnectionManager::createNewAddressBookFile(path));
    const QByteArray empty =
        "<?xml version='1.0'?>\n<address_book version=\"70910\">\n <groups/>\n <connections/>\n</address_book>\n";
    QCOMPARE(readFile(path), empty);
    // There was no earlier file, so there is nothing to keep as a copy.
    QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));

    // The second round starts with a file in place: its content has to move to the ".bak" copy
    // before the empty book takes its name.
    QVERIFY(writeFile(path, "old content"));
    QVERIFY(TConnectionManager::createNewAddressBookFile(path));
    QCOMPARE(readFile(path), empty);
    QCOMPARE(readFile(path + QStringLiteral(".bak")), QByteArray("old content"));
}

void TstAbFiles::damagedFileAndBackup_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("backup");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("connections");
    QTest::addColumn<bool>("warning");

    const QByteArray sound = readTestData(QStringLiteral("session/book_basic.xml"));
    // The text stops inside a tag, as after an interrupted write, so the parser has to reject it.
    const QByteArray broken = "<?xml version='1.0'?>\n<address_book version=\"70910\">\n <groups>\n  <gro";
    const QByteArray missing; // no file at all
    QTest::newRow("corrupt file, sound copy") << broken << sound << true << 3 << true;
    // QByteArray("") is empty but not null, so the test writes a file of zero bytes, which counts
    // as damaged. A null array, as in the rows with "missing", writes no file.
    QTest::newRow("empty file, sound copy") << QByteArray("") << sound << true << 3 << true;
    // With both files unreadable the load reports failure. No warning is expected, because nothing
    // was loaded from the backup.
    QTest::newRow("corrupt file, corrupt copy") << broken << broken << false << 0 << false;
    QTest::newRow("corrupt file, no copy") << broken << missing << false << 0 << false;
    // The copy is consulted when the file is damaged, not when it is absent: the load succeeds
    // with no connections and no warning, although the copy holds three.
    QTest::newRow("no file, sound copy") << missing << sound << true << 0 << false;
}

void TstAbFiles::damagedFileAndBackup()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, backup);
    QFETCH(bool, result);
    QFETCH(int, connections);
    QFETCH(bool, warning);

    TFilesFixture f;
    TAddressBook* book = f.addBook(QStringLiteral("A"));
    f.addBook(QStringLiteral("B"), QStringLiteral("import_servers.xml"));
    if (!file.isNull())
        QVERIFY(writeFile(book->file_name, file));
    if (!backup.isNull())
        QVERIFY(writeFile(book->file_name + QStringLiteral(".bak"), backup));
    if (warning) {
        // The file name as it is, without quotes around it.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Address book file is missing or corrupt, loaded from "
                                                               "backup: /[^\"]*/A\\.xml$")));
    }
    QCOMPARE(f.manager.loadAddressBooks(), result);
    QCOMPARE(f.manager.getConnectionList(QStringLiteral("A"), true).size(), connections);
    // The other book loads in every case.
    QCOMPARE(f.manager.getConnectionList(QStringLiteral("B"), true).size(), 3);
    // A book restored from its copy does not count as failed, so it stays open to edits and
    // saving; the "could not be loaded" line is likewise kept for real failures.
    QCOMPARE(f.manager.failedBookIds(), result ? QStringList() : QStringList{"A"});
    QCOMPARE(f.log.contains(QStringLiteral("could not be loaded")), !result);
}

void TstAbFiles::failedBookIsNotSavedOver()
{
    TFilesFixture f;
    TAddressBook* book = f.addBook(QStringLiteral("A"));
    f.addBook(QStringLiteral("B"), QStringLiteral("import_servers.xml"));
    const QByteArray damaged = "<address_book><groups><group id=";
    const QByteArray damagedCopy = "not xml either";
    QVERIFY(writeFile(book->file_name, damaged));
    // The copy has to be damaged too, otherwise the load would fall back to it and the book would
    // not be marked as failed.
    QVERIFY(writeFile(book->file_name + QStringLiteral(".bak"), damagedCopy));
    QVERIFY(!f.manager.loadAddressBooks());
    QVERIFY(f.log.contains(QStringLiteral("2 Address book \"Book A\" could not be loaded")));

    // Edits into the book would be lost with the next save: each is refused,
    // and the reason names the book and its file.
    QVERIFY(f.manager.bookEditRefusal(QStringLiteral("A")).contains(QStringLiteral("Book A")));
    QVERIFY(f.manager.bookEditRefusal(QStringLiteral("A")).contains(QStringLiteral("A.xml")));
    QVERIFY(f.manager.bookEditRefusal(QStringLiteral("B")).isEmpty());
    // A refused addConnection() leaves the object with the caller, so the unique_ptr keeps it
    // until the manager accepts it further down.
    auto typed = std::make_unique<TConnection>();
    typed->ab_id = QStringLiteral("A");
    typed->fParentId = QStringLiteral("A");
    typed->Caption = QStringLiteral("typed in meanwhile");
    QVERIFY(!f.manager.addConnection(*typed));
    TGroup folder;
    folder.ab_id = QStringLiteral("A");
    folder.fParentId = QStringLiteral("A");
    QVERIFY(!f.manager.addGroup(folder));
    int connections = -1;
    int groups = -1;
    const QString imported = xvmtest::sourceDir() + QStringLiteral("/tests/data/session/import_servers.xml");
    // The imported file is sound and loads elsewhere in these tests, so the refusal comes from the
    // state of book A.
    QVERIFY(!f.manager.importConnectionsFromFile(imported, QStringLiteral("A"), connections, groups));
    const QList<TConnection*> others = f.manager.getConnectionList(QStringLiteral("B"), true);
    TAbFragment copies;
    f.manager.fillFragment(others, {}, copies, true);
    // The last argument true asked for copies, which no manager list holds. The fragment has to
    // own them, or they would leak when the call is refused. The fragment for the move names B's
    // own connections and must not delete them.
    copies.fOwnsItems = true;
    QVERIFY(!f.manager.copyObjectsEx(copies, QStringLiteral("A")));
    TAbFragment moved;
    f.manager.fillFragment(others, {}, moved, false);
    QVERIFY(!f.manager.moveObjectsEx(moved, QStringLiteral("A")));
    QVERIFY(f.manager.getConnectionList(QStringLiteral("A"), true).isEmpty());
    // A move that removed the items before noticing the refusal would leave fewer than three here.
    QCOMPARE(f.manager.getConnectionList(QStringLiteral("B"), true).size(), 3);
    QVERIFY(f.log.contains(QStringLiteral("1 Address book \"Book A\": the change is refused")));

    // Saving leaves both files as they are and says which book it skipped.
    QStringList notWritten{QStringLiteral("stale")};
    QVERIFY(!f.manager.saveAddressBooks(&notWritten));
    QCOMPARE(notWritten, QStringList{"A"});
    QCOMPARE(readFile(book->file_name), damaged);
    QCOMPARE(readFile(book->file_name + QStringLiteral(".bak")), damagedCopy);

    // The person chooses to replace the damaged file: the book takes edits
    // again and is saved over it.
    f.manager.allowSavingFailedBook(QStringLiteral("A"));
    QVERIFY(f.manager.failedBookIds().isEmpty());
    QVERIFY(f.manager.bookEditRefusal(QStringLiteral("A")).isEmpty());
    // The same object that was refused above is accepted now. From here the manager holds it, so
    // the unique_ptr lets go; keeping both would delete it twice.
    QVERIFY(f.manager.addConnection(*typed));
    typed.release();
    QVERIFY(f.manager.saveAddressBooks(&notWritten));
    QVERIFY(notWritten.isEmpty());
    QVERIFY(readFile(book->file_name).contains("typed in meanwhile"));
    // The damaged file has become the copy, in place of the damaged copy that was there before.
    QCOMPARE(readFile(book->file_name + QStringLiteral(".bak")), damaged);

    // A book that loads again is saved normally.
    QVERIFY(f.manager.loadAddressBooks());
    QVERIFY(f.manager.failedBookIds().isEmpty());
}

void TstAbFiles::passwordsNotKept()
{
    TFilesFixture f;
    f.addBook(QStringLiteral("A"));
    f.manager.fillRoots();
    TTreeBuilder build(f.manager);
    TConnection* kept = build.connection(QStringLiteral("A"), nullptr, QStringLiteral("kept"));
    // SavePass covers the Host password and my_user_save_password the user's. The second
    // connection sets neither flag, so both of its passwords have to go.
    kept->SavePass = true;
    kept->setPassword(QStringLiteral("host secret"));
    kept->my_user_save_password = true;
    kept->setMyUserPassword(QStringLiteral("user secret"));
    TConnection* dropped = build.connection(QStringLiteral("A"), nullptr, QStringLiteral("dropped"));
    dropped->setPassword(QStringLiteral("host secret"));
    dropped->setMyUserPassword(QStringLiteral("user secret"));
    dropped->my_user_name = QStringLiteral("admin");
    QVERIFY(f.manager.saveAddressBooks());

    // Saving clears the passwords in memory as well, not just in the file. The encoded fields are
    // checked too, since an empty password() alone would not show that the stored form is gone.
    QCOMPARE(dropped->password(), QString());
    QCOMPARE(dropped->myUserPassword(), QString());
    QVERIFY(dropped->pwd_v2.isEmpty());
    QVERIFY(dropped->my_user_password_v2.isEmpty());
    QCOMPARE(kept->password(), QStringLiteral("host secret"));
    QCOMPARE(kept->myUserPassword(), QStringLiteral("user secret"));

    // Loading builds the items anew, so they are looked up by caption and the pointers from before
    // are not used again.
    QVERIFY(f.manager.loadAddressBooks());
    QCOMPARE(f.connection(QStringLiteral("kept"))->password(), QStringLiteral("host secret"));
    QCOMPARE(f.connection(QStringLiteral("kept"))->myUserPassword(), QStringLiteral("user secret"));
    QCOMPARE(f.connection(QStringLiteral("dropped"))->password(), QString());
    QCOMPARE(f.connection(QStringLiteral("dropped"))->myUserPassword(), QString());
    // Dropping the password leaves the user name in place.
    QCOMPARE(f.connection(QStringLiteral("dropped"))->my_user_name, QStringLiteral("admin"));
}

void TstAbFiles::exportWritesOneBookWithoutBackup()
{
    TFilesFixture f;
    f.addBook(QStringLiteral("A"), QStringLiteral("book_basic.xml"));
    f.addBook(QStringLiteral("B"), QStringLiteral("import_servers.xml"));
    QVERIFY(f.manager.loadAddressBooks());
    const QString target = f.config.filePath(QStringLiteral("export/a.xml"));
    // An older file has to be there, or the missing ".bak" afterwards would prove nothing.
    QVERIFY(writeFile(target, "an older export"));
    QVERIFY(f.manager.exportAddressBookToFile(QStringLiteral("A"), target));
    QVERIFY(!QFile::exists(target + QStringLiteral(".bak")));

    QList<TConnection*> connections;
    QList<TGroup*> groups;
    // This loader fills plain lists that belong to no manager, so the test deletes the items
    // itself. Reading the export under another book id shows that the file is not tied to "A".
    QVERIFY(TConnectionManager::loadAddressBooksFromFile(QStringLiteral("X"), target, connections, groups));
    // Book B was loaded too, so its three connections would show up here if the export wrote more
    // than the one book.
    QCOMPARE(captions(connections), (QStringList{"Reception PC", "web-01", "db-01"}));
    QCOMPARE(captions(groups), (QStringList{"Servers", "Web"}));
    qDeleteAll(connections);
    qDeleteAll(groups);
}

void TstAbFiles::textXmlCannotCarry()
{
    TFilesFixture f;
    f.addBook(QStringLiteral("A"));
    f.manager.fillRoots();
    TTreeBuilder build(f.manager);
    // XML 1.0 allows neither U+001F, U+0001, the form feed nor a lone surrogate. Written as they
    // are, they would make the file unreadable at the next load, so the save has to leave them out
    // and keep the text around them.
    TGroup* g = build.group(QStringLiteral("A"), nullptr, QStringLiteral("x") + QChar(0x1F) + QStringLiteral("y"));
    build.connection(QStringLiteral("A"), g, QStringLiteral("a") + QChar(0x0001) + QStringLiteral("b"));
    build.connection(QStringLiteral("A"), nullptr, QStringLiteral("plain"));
    TConnection* c = build.connection(QStringLiteral("A"), nullptr, QStringLiteral("lone surrogate "));
    c->Caption += QChar(0xD800);
    c->comment = QStringLiteral("form feed\f");
    QVERIFY(f.manager.saveAddressBooks());

    QVERIFY(f.manager.loadAddressBooks());
    // A single forbidden character left in the file would make the parser reject the book and list
    // it here.
    QCOMPARE(f.manager.failedBookIds(), QStringList());
    // The list gives the top level before the contents of groups, so "ab" comes last although it
    // was created first.
    QCOMPARE(captions(f.manager.getConnectionList(QStringLiteral("A"), true)),
             (QStringList{"plain", "lone surrogate ", "ab"}));
    QCOMPARE(captions(f.manager.getGroupList(QStringLiteral("A"), true)), QStringList{"xy"});
    QCOMPARE(f.connection(QStringLiteral("lone surrogate "))->comment, QStringLiteral("form feed"));
}

void TstAbFiles::repairsDamagedTree()
{
    TFilesFixture f;
    TAddressBook* book = f.addBook(QStringLiteral("A"), QStringLiteral("book_damaged.xml"));
    QVERIFY(f.manager.loadAddressBooks());
    QVERIFY(f.log.contains(QStringLiteral("damaged entries repaired")));

    // Every item hangs below the book's root, every stored id is unique and
    // the circle is cut at the group reached last.
    const QList<TConnection*> connections = f.manager.allConnections();
    const QList<TGroup*> groups = f.manager.allGroups();
    // allConnections() lists items wherever they hang, while getConnectionList() walks down from
    // the book. Equal sizes mean that no item was left outside the tree.
    QCOMPARE(f.manager.getConnectionList(QStringLiteral("A"), true).size(), connections.size());
    QCOMPARE(f.manager.getGroupList(QStringLiteral("A"), true).size(), groups.size());
    // Stored ids of groups and connections go into one set, so a duplicate within either kind or
    // across the two makes it smaller than the sum checked below.
    QSet<QString> ids;
    for (TGroup* g : groups)
        ids.insert(g->fXmlId);
    for (TConnection* c : connections)
        ids.insert(c->internalId());
    QCOMPARE(ids.size(), connections.size() + groups.size());
    QVERIFY(!ids.contains(QString()));
    // Two groups named each other as parent. After the cut "Circle two" hangs at the top with
    // "Circle one" below it, so a path through the circle comes to an end.
    QCOMPARE(f.manager.connectionGroupPath(*f.connection(QStringLiteral("same id, in the circle"))),
             QStringLiteral("Book A\\Circle two"));
    QCOMPARE(f.group(QStringLiteral("Circle one"))->fParentId, f.group(QStringLiteral("Circle two"))->fRuntimeId);
    QCOMPARE(f.group(QStringLiteral("Own parent"))->fParentId, QStringLiteral("A"));
    QCOMPARE(f.group(QStringLiteral("Parent missing"))->fParentId, QStringLiteral("A"));
    // The later of two groups with one id gets a new id; its link names the first.
    QCOMPARE(f.group(QStringLiteral("Same id as Top"))->fParentId, f.group(QStringLiteral("Top"))->fRuntimeId);
    QCOMPARE(f.connection(QStringLiteral("parent missing"))->fParentId, QStringLiteral("A"));
    QCOMPARE(f.connection(QStringLiteral("in Top"))->fParentId, f.group(QStringLiteral("Top"))->fRuntimeId);

    // Written back, the file is sound: loading it repairs nothing.
    QVERIFY(f.manager.saveAddressBooks());
    // Creating this log points GlobalViewer::Log at it, so its lines come from the second load
    // alone and not from the repairs logged before.
    TRecordingLog secondLog;
    TConnectionManager again;
    again.addressBookList().assign(f.manager.addressBookList());
    QVERIFY(again.loadAddressBooks());
    QVERIFY(secondLog.lines().isEmpty());
    QCOMPARE(again.getConnectionList(QStringLiteral("A"), true).size(), connections.size());
    Q_UNUSED(book);
}

void TstAbFiles::veryDeepTree()
{
    TFilesFixture f;
    TAddressBook* book = f.addBook(QStringLiteral("A"));
    // One chain of groups: g0 has no parent, g1 names g0, and so on to g49999, which holds the
    // single connection. Code that recursed once per level would risk running out of stack here.
    constexpr int kDepth = 50000;
    QByteArray xml = "<?xml version='1.0'?>\n<address_book version=\"70910\">\n <groups>\n";
    for (int i = 0; i < kDepth; ++i) {
        xml += "  <group id=\"g" + QByteArray::number(i) + "\" parent_group_id=\"" +
               (i ? "g" + QByteArray::number(i - 1) : QByteArray()) + "\"><caption>" + QByteArray::number(i) +
               "</caption></group>\n";
    }
    xml += " </groups>\n <connections>\n  <connection id=\"bottom\" parent_group_id=\"g" +
           QByteArray::number(kDepth - 1) + "\"><Caption>bottom</Caption></connection>\n </connections>\n"
                                             "</address_book>\n";
    QVERIFY(writeFile(book->file_name, xml));
    QVERIFY(f.manager.loadAddressBooks());

    QCOMPARE(captions(f.manager.getConnectionList(QStringLiteral("A"), true)), QStringList{"bottom"});
    TConnection* bottom = f.connection(QStringLiteral("bottom"));
    // Has to climb from the connection through all 50000 groups to reach the book.
    QVERIFY(f.manager.isChildConnectionOfParent(bottom->fRuntimeId, QStringLiteral("A")));
    int deepest = 0;
    f.manager.enumGroups(
        [&](TGroup&, int depth) {
            deepest = std::max(deepest, depth);
            return true;
        },
        QStringLiteral("A"), QStringLiteral("A"), true);
    // Depth counts from 0 at the top-level group, so the last of 50000 groups is at 49999.
    QCOMPARE(deepest, kDepth - 1);
    // The path is cut at a fixed number of parts, which keeps its text short for any depth.
    // Joining n parts takes n - 1 backslashes, hence the minus one.
    QCOMPARE(f.manager.connectionGroupPath(*bottom).count(u'\\'), TConnectionManager::MaxGroupPathDepth - 1);

    // A move of the whole chain and its deletion stay within bounds as well.
    TAbFragment fragment;
    f.manager.fillFragment({}, {f.group(QStringLiteral("0"))}, fragment, false);
    // Naming the top group alone brings in everything below it; the count includes that group
    // itself.
    QCOMPARE(fragment.fGroups.size(), kDepth);
    // Deleting the top group also takes the connection 50000 levels down.
    QVERIFY(f.manager.deleteGroup(f.group(QStringLiteral("0"))->fRuntimeId));
    QVERIFY(f.manager.allConnections().isEmpty());
}

void TstAbFiles::groupIdEqualToBookId()
{
    // A group whose stored id is the book's id takes nothing of the book's
    // top level and does not become its own parent.
    const QByteArray xml = "<address_book><groups><group id=\"A\"><caption>named like the book</caption></group>"
                           "</groups><connections><connection id=\"c\"><Caption>top</Caption></connection>"
                           "</connections></address_book>";
    QList<TConnection*> connections;
    QList<TGroup*> groups;
    // The text has no XML declaration and no version attribute, and it loads all the same.
    QVERIFY(TConnectionManager::loadAddressBookFromBytes(QStringLiteral("A"), xml, connections, groups));
    QCOMPARE(groups.size(), 1);
    // The group's run-time id is generated, so "A" as a parent means the book here and not the
    // group of that stored id.
    QCOMPARE(groups.first()->fParentId, QStringLiteral("A"));
    QCOMPARE(connections.first()->fParentId, QStringLiteral("A"));
    qDeleteAll(connections);
    qDeleteAll(groups);
}

void TstAbFiles::importMergesAndRenames()
{
    TFilesFixture f;
    f.addBook(QStringLiteral("A"));
    f.manager.fillRoots();
    TTreeBuilder build(f.manager);
    TGroup* office = build.group(QStringLiteral("A"), nullptr, QStringLiteral("Office"));
    TGroup* servers = build.group(QStringLiteral("A"), office, QStringLiteral("Servers"));
    // Shares its caption with a connection in the imported file, which forces the rename checked
    // below.
    build.connection(QStringLiteral("A"), office, QStringLiteral("Printer"));
    const QString file = xvmtest::sourceDir() + QStringLiteral("/tests/data/session/import_servers.xml");

    int connections = -1;
    int groups = -1;
    // The target is a group, not the book, so the file's top level lands in "Office" and is
    // matched against what "Office" contains.
    QVERIFY(f.manager.importConnectionsFromFile(file, office->fRuntimeId, connections, groups));
    QCOMPARE(connections, 3);
    QCOMPARE(groups, 2); // "Laptops" and "Sales"; "Servers" merged into the existing group
    // With false the list holds direct children only. "mail" has landed in the "Servers" group
    // that was there before, not in a second one.
    QCOMPARE(captions(f.manager.getConnectionList(servers->fRuntimeId, false)), QStringList{"mail"});
    QCOMPARE(captions(f.manager.getGroupList(office->fRuntimeId, true)), (QStringList{"Servers", "Laptops", "Sales"}));
    QCOMPARE(captions(f.manager.getConnectionList(office->fRuntimeId, false)),
             (QStringList{"Printer", "Printer - Copy"}));
    TConnection* mail = f.manager.getConnectionList(servers->fRuntimeId, false).first();
    QCOMPARE(mail->fXmlParentId, servers->fXmlId);
    QCOMPARE(mail->ab_id, QStringLiteral("A"));
    // The imported connection does not keep this stored id. Importing the same file twice would
    // otherwise put two items with one id into the book.
    QVERIFY(mail->internalId() != QStringLiteral("{f0000000-0000-4000-8000-000000000001}"));
    TGroup* laptops = f.group(QStringLiteral("Laptops"));
    QCOMPARE(laptops->fXmlParentId, office->fXmlId);
    QCOMPARE(f.group(QStringLiteral("Sales"))->fXmlParentId, laptops->fXmlId);
    QCOMPARE(f.manager.connectionGroupPath(*f.connection(QStringLiteral("laptop-7"))),
             QStringLiteral("Book A\\Office\\Laptops\\Sales"));

    // The same file again: everything merges, and the printer is renamed once
    // more, so two connections carry "Printer - Copy".
    QVERIFY(f.manager.importConnectionsFromFile(file, office->fRuntimeId, connections, groups));
    QCOMPARE(connections, 3);
    // All three groups exist by now, so none is added, while the connections are added again and
    // counted.
    QCOMPARE(groups, 0);
    QCOMPARE(captions(f.manager.getConnectionList(office->fRuntimeId, false)),
             (QStringList{"Printer", "Printer - Copy", "Printer - Copy"}));
    // On the first import "mail" was free in this group; now it is taken, so the second one gets
    // the suffix.
    QCOMPARE(captions(f.manager.getConnectionList(servers->fRuntimeId, false)), (QStringList{"mail", "mail - Copy"}));
}

void TstAbFiles::importRefusals()
{
    TFilesFixture f;
    f.addBook(QStringLiteral("A"));
    f.manager.fillRoots();
    TTreeBuilder(f.manager).connection(QStringLiteral("A"), nullptr, QStringLiteral("existing"));
    // A snapshot of every item with its parents and ids, so that the comparison at the end also
    // notices a partial import.
    const QStringList before = placement(f.manager);
    const QString data = xvmtest::sourceDir() + QStringLiteral("/tests/data/session/");
    // Starting from -1 shows that a refused import sets both counts to 0 and does not leave them
    // untouched.
    int connections = -1;
    int groups = -1;
    QVERIFY(!f.manager.importConnectionsFromFile(data + QStringLiteral("not_a_book.xml"), QStringLiteral("A"),
                                                 connections, groups));
    QCOMPARE(connections, 0);
    QCOMPARE(groups, 0);
    // A sound file but an unknown target: the import is refused and does not fall back to the top
    // of a book.
    QVERIFY(!f.manager.importConnectionsFromFile(data + QStringLiteral("import_servers.xml"),
                                                 QStringLiteral("{no such group}"), connections, groups));
    QVERIFY(!f.manager.importConnectionsFromFile(data + QStringLiteral("absent.xml"), QStringLiteral("A"),
                                                 connections, groups));
    QCOMPARE(placement(f.manager), before);
}

void TstAbFiles::importIntoSyncedBook()
{
    TFilesFixture f;
    // Declared after the fixture, so it is destroyed first and takes its accounts out of a manager
    // that still exists.
    TFakeServerContext server(f.manager);
    // The id has to match the one addBook gives a synced book, and the account has to list book
    // "S".
    server.addAccount(QStringLiteral("acc"), {QStringLiteral("S")});
    f.addBook(QStringLiteral("S"), QString(), true);
    f.manager.fillRoots();
    TGroup* servers = TTreeBuilder(f.manager).group(QStringLiteral("S"), nullptr, QStringLiteral("Servers"));
    const QString file = xvmtest::sourceDir() + QStringLiteral("/tests/data/session/import_servers.xml");
    int connections = 0;
    int groups = 0;
    QVERIFY(f.manager.importConnectionsFromFile(file, QStringLiteral("S"), connections, groups));

    auto messages = server.takeMessages(QStringLiteral("acc"));
    // The whole import travels in one message, and adding "Servers" beforehand queued none.
    QCOMPARE(messages.size(), size_t(1));
    QCOMPARE(messages[0]->code, TConnectionManager::MsgAddEditEntities);
    TMyABEntity posted;
    posted.unSerialize(messages[0]->data);
    QCOMPARE(posted.fId, QStringLiteral("S"));
    QStringList postedGroups;
    for (TMyABGroupEntity* g : std::as_const(posted.fGroups))
        postedGroups.append(g->caption);
    // "Servers" was merged into the existing group, so only the two new groups are posted.
    QCOMPARE(postedGroups, (QStringList{"Laptops", "Sales"}));
    QCOMPARE(posted.fConnections.size(), 3);
    for (TMyABConnectionEntity* c : std::as_const(posted.fConnections)) {
        // The parent is sent as the stored id of the existing group. Run-time ids are generated in
        // this process and would mean nothing to the server.
        if (c->caption == QLatin1String("mail"))
            QCOMPARE(c->parent_id, servers->fXmlId);
    }
}

void TstAbFiles::bookList()
{
    TFilesFixture f;
    TAddressBookList configured;
    auto* other = new TAddressBook();
    other->id = QStringLiteral("other");
    other->active = true;
    configured.fBooks.append(other);
    f.manager.setAddressBookList(configured);
    // The caller's list keeps its one book: the manager adds the built-in book to its own list.
    QCOMPARE(configured.fBooks.size(), 1);

    TAddressBookList& books = f.manager.addressBookList();
    QCOMPARE(books.fBooks.size(), 2);
    TAddressBook* general = books.fBooks.first();
    QCOMPARE(general->id, QStringLiteral("general"));
    QVERIFY(general->default_book);
    QVERIFY(general->active);
    QCOMPARE(general->caption, QStringLiteral("General"));
    // config.path() ends with a separator, which is why the relative part is appended directly.
    QCOMPARE(general->file_name, f.config.path() + QStringLiteral("address_books/general_ab.xml"));
    f.manager.fillRoots();
    QCOMPARE(f.manager.mainRoot()->ab_id, QStringLiteral("general"));

    TAddressBookList back;
    // The list starts with an unrelated book to show that getAddressBookList() replaces the
    // content. The built-in book is left out of the result, so handing the list back to
    // setAddressBookList() does not double it.
    back.fBooks.append(new TAddressBook());
    f.manager.getAddressBookList(back);
    QCOMPARE(back.fBooks.size(), 1);
    QCOMPARE(back.fBooks.first()->id, QStringLiteral("other"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TstAbFiles)
#include "tst_abfiles.moc"
