// The parts behind the connection manager, each on its own, without the
// manager: the store with its lookups and holds, the book files, the tree
// edits and the synchronised books. (The manager's own tests cover the same
// work through its front, in depth.)
#include "managerfixture.h"
#include "tempconfigdir.h"

#include "addressbook/abfragment.h"
#include "core/globalviewer.h"
#include "addressbook/bookfiles.h"
#include "addressbook/booksync.h"
#include "addressbook/connectionstore.h"
#include "addressbook/treeedits.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace xvmtest;

namespace {

// Appends the book straight to the store's list and keeps only a plain pointer for the test. Tests
// that build a tree by hand add all their books first and then call fillRoots(), before any group
// or connection is placed. With sync set, the book belongs to account "acc" and counts as having
// its content already; a test that wants a waiting book clears fContentReceived afterwards.
TAddressBook* addBook(TConnectionStore& store, const QString& id, const QString& file = {}, bool sync = false)
{
    auto* book = new TAddressBook();
    book->id = id;
    book->caption = QStringLiteral("Book ") + id;
    book->active = true;
    book->file_name = file;
    book->enable_online_sync = sync;
    book->server_connect_id = sync ? QStringLiteral("acc") : QString();
    book->fContentReceived = sync;
    store.books().fBooks.append(book);
    return book;
}

// A null parent puts the group at the top level of the book, directly under its root.
TGroup* addGroup(TConnectionStore& store, const QString& bookId, TGroup* parent, const QString& caption)
{
    return TTreeBuilder::placed(store, TTreeBuilder::newGroup(bookId, parent, caption));
}

// Placing can be refused: for a book that failed to load the result is null, so a caller working
// on such a book must check it.
TConnection* addConnection(TConnectionStore& store, const QString& bookId, TGroup* parent, const QString& caption)
{
    return TTreeBuilder::placed(store, TTreeBuilder::newConnection(bookId, parent, caption));
}

// Keeps the order of the changes, so one comparison checks both which changes were recorded and
// their sequence.
QList<TTreeChange::TKind> kinds(const QList<TTreeChange>& changes)
{
    QList<TTreeChange::TKind> out;
    for (const TTreeChange& c : changes)
        out.append(c.kind);
    return out;
}

} // namespace

class TstManagerParts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initStoredPasswordKey(); }
    void storeLookupsHoldsAndChanges();
    void bookFilesRoundTripAndDamagedBook();
    void treeEditsMoveCopyDelete();
    void bookSyncPostsOnlyWhenConnected();
};

void TstManagerParts::storeLookupsHoldsAndChanges()
{
    TConnectionStore store;
    addBook(store, QStringLiteral("A"));
    store.fillRoots();
    TGroup* office = addGroup(store, QStringLiteral("A"), nullptr, QStringLiteral("office"));
    TGroup* floor = addGroup(store, QStringLiteral("A"), office, QStringLiteral("floor 2"));
    TConnection* pc = addConnection(store, QStringLiteral("A"), floor, QStringLiteral("pc"));
    TConnection* printer = addConnection(store, QStringLiteral("A"), office, QStringLiteral("printer"));

    QCOMPARE(store.connectionById(pc->fRuntimeId), pc);
    // A book's root is found under the book's own id and carries the book's caption.
    QCOMPARE(store.groupById(QStringLiteral("A"), true)->caption, QStringLiteral("Book A"));
    QCOMPARE(store.mainRoot(), store.rootByBookId(QStringLiteral("A")));
    // With true the list goes down into subgroups, a group's own connections first: "printer" lies
    // directly in office and comes before "pc" from floor 2, although pc was added earlier.
    QCOMPARE(captions(store.connectionList(office->fRuntimeId, true)), (QStringList{"printer", "pc"}));
    // The path starts with the book's caption and ends at the parent group; the connection's own
    // caption is not part of it.
    QCOMPARE(store.connectionGroupPath(*pc), QStringLiteral("Book A\\office\\floor 2"));
    QVERIFY(store.isChildConnectionOfParent(pc->fRuntimeId, office->fRuntimeId));

    // Taking the changes also empties the record, so the next take() shows only what happened
    // after this point.
    QList<TTreeChange> changes = store.changes().take();
    // One reset for the books, then one insertion per placed object in the order of placing:
    // office, floor 2, pc, printer. Index 3 below is therefore pc.
    QCOMPARE(kinds(changes), (QList<TTreeChange::TKind>{TTreeChange::BooksReset, TTreeChange::Inserted,
                                                         TTreeChange::Inserted, TTreeChange::Inserted,
                                                         TTreeChange::Inserted}));
    QCOMPARE(changes[3].parentId, floor->fRuntimeId);
    QCOMPARE(changes[3].connectionIds, QStringList{pc->fRuntimeId});

    // A held connection survives its removal and any number of objects
    // parked after it; the hold sees it as no longer listed.
    TConnectionHold hold = store.holdConnectionById(pc->fRuntimeId);
    QVERIFY(hold.isListed());
    store.removeFromLists({pc, printer}, {office, floor});
    changes = store.changes().take();
    // Four objects were removed, but only the topmost one is reported: office, under the root "A".
    // Its subgroup and both connections go with it, which is why connectionIds stays empty.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0].kind, TTreeChange::Removed);
    QCOMPARE(changes[0].parentId, QStringLiteral("A"));
    QCOMPARE(changes[0].groupIds, QStringList{office->fRuntimeId});
    QVERIFY(changes[0].connectionIds.isEmpty());
    // Five more than the limit, so older entries must be dropped from the removed list while the
    // hold still needs pc.
    for (qsizetype i = 0; i < TConnectionStore::RemovedListLimit + 5; ++i)
        store.addToRemoved(*new TGroup());
    QVERIFY(!hold.isListed());
    QCOMPARE(hold->Caption, QStringLiteral("pc"));
    QCOMPARE(store.holdCount(), 1);
    // The hold was what kept pc alive past the limit, so neither hold nor pc may be used after
    // this.
    hold.reset();
    QCOMPARE(store.holdCount(), 0);
    // More objects than the limit were parked, yet the list ends at exactly the limit: the surplus
    // is gone.
    QCOMPARE(store.removedObjects().size(), TConnectionStore::RemovedListLimit);
}

void TstManagerParts::bookFilesRoundTripAndDamagedBook()
{
    TempConfigDir config;
    // The path is global state, so it is cleared again at the end of the test.
    GlobalViewer::ConfigPath = config.path();
    TRecordingLog log;
    const QString fileA = config.filePath(QStringLiteral("address_books/a.xml"));
    const QString fileB = config.filePath(QStringLiteral("address_books/b.xml"));
    {
        // The first store lives only in this block. What the second store finds later can come
        // from nowhere but the files.
        TConnectionStore store;
        TBookSync sync(store);
        TBookFiles files(store, sync);
        addBook(store, QStringLiteral("A"), fileA);
        addBook(store, QStringLiteral("B"), fileB);
        store.fillRoots();
        TGroup* office = addGroup(store, QStringLiteral("A"), nullptr, QStringLiteral("office"));
        addConnection(store, QStringLiteral("A"), office, QStringLiteral("pc"));
        addConnection(store, QStringLiteral("B"), nullptr, QStringLiteral("server"));
        QStringList notWritten;
        QVERIFY(files.saveAddressBooks(&notWritten));
        QVERIFY(notWritten.isEmpty());
    }
    // Book B's file and its copy are damaged now.
    for (const QString& name : {fileB, fileB + QStringLiteral(".bak")}) {
        // The text breaks off inside a tag, so it cannot be parsed as XML. The copy is overwritten
        // as well, leaving no intact version of B to load.
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<address_book><groups><group");
    }

    TConnectionStore store;
    TBookSync sync(store);
    TBookFiles files(store, sync);
    addBook(store, QStringLiteral("A"), fileA);
    addBook(store, QStringLiteral("B"), fileB);
    // One unreadable book makes the whole call return false, but the other books are still loaded,
    // as the checks on A show.
    QVERIFY(!files.loadAddressBooks());
    QCOMPARE(captions(store.connectionList(QStringLiteral("A"), true)), QStringList{"pc"});
    // Only office is counted; the book's root is not part of this list.
    QCOMPARE(store.groupList(QStringLiteral("A"), false).size(), 1);
    QCOMPARE(files.failedBookIds(), QStringList{"B"});
    // A non-empty text means that edits to the book are refused, and placing a connection in it
    // then gives null.
    QVERIFY(!files.bookEditRefusal(QStringLiteral("B")).isEmpty());
    QVERIFY(!addConnection(store, QStringLiteral("B"), nullptr, QStringLiteral("refused")));
    QStringList notWritten;
    // Saving returns false as soon as one book is left out, and names that book by its id.
    QVERIFY(!files.saveAddressBooks(&notWritten));
    QCOMPARE(notWritten, QStringList{"B"});
    GlobalViewer::ConfigPath.clear();
}

void TstManagerParts::treeEditsMoveCopyDelete()
{
    TConnectionStore store;
    TBookSync sync(store);
    TTreeEdits edits(store, sync);
    addBook(store, QStringLiteral("A"));
    addBook(store, QStringLiteral("B"));
    store.fillRoots();
    TGroup* office = addGroup(store, QStringLiteral("A"), nullptr, QStringLiteral("office"));
    TGroup* lab = addGroup(store, QStringLiteral("A"), nullptr, QStringLiteral("lab"));
    TConnection* pc = addConnection(store, QStringLiteral("A"), office, QStringLiteral("pc"));
    // Drops the changes from building the tree, so the comparison at the end sees the edits alone.
    store.changes().take();

    // Moved into the lab, then a copy of the lab into book B.
    TAbFragment fragment;
    // For a move the fragment is filled with false, and pc stays the same object with a new
    // parent.
    edits.fillFragment({pc}, {}, fragment, false);
    TAbFragment moved;
    QVERIFY(edits.moveObjects(fragment, lab->fRuntimeId, QStringLiteral("A"), moved, true));
    QCOMPARE(pc->fParentId, lab->fRuntimeId);
    TAbFragment copies;
    // For a copy the fragment is filled with true and owns its items, since they are new objects
    // and not those of the tree.
    copies.fOwnsItems = true;
    edits.fillFragment({}, {lab}, copies, true);
    // The parent id is empty, so the book id alone names the target.
    QVERIFY(edits.copyObjects(copies, QString(), QStringLiteral("B"), true));
    QCOMPARE(captions(store.connectionList(QStringLiteral("B"), true)), QStringList{"pc"});
    QVERIFY(store.connectionList(QStringLiteral("B"), true).first() != pc);

    // Nothing moves into its own subtree.
    TAbFragment self;
    edits.fillFragment({}, {lab}, self, false);
    QVERIFY(!edits.moveObjects(self, lab->fRuntimeId, QStringLiteral("A"), moved, true));

    // The id of the book's root empties the whole book: office and lab both go, and pc with lab.
    QVERIFY(edits.deleteGroup(QStringLiteral("A")));
    QVERIFY(store.connectionList(QStringLiteral("A"), true).isEmpty());
    // One change for each edit that succeeded. The refused move leaves no trace, and deleting two
    // groups under one root is a single removal.
    QCOMPARE(kinds(store.changes().take()),
             (QList<TTreeChange::TKind>{TTreeChange::Moved, TTreeChange::Inserted, TTreeChange::Removed}));
}

void TstManagerParts::bookSyncPostsOnlyWhenConnected()
{
    TConnectionStore store;
    TBookSync sync(store);
    TFakeServerContext server(sync);
    server.addAccount(QStringLiteral("acc"), {QStringLiteral("S")});
    addBook(store, QStringLiteral("S"), QString(), true);
    TAddressBook* waiting = addBook(store, QStringLiteral("W"), QString(), true);
    // Unlike S, this book still waits for its content, and the account above lists S only.
    waiting->fContentReceived = false;
    store.fillRoots();
    TConnection* pc = addConnection(store, QStringLiteral("S"), nullptr, QStringLiteral("pc"));

    QVERIFY(sync.isBookConnected(QStringLiteral("S")));
    QVERIFY(!sync.isBookConnected(QStringLiteral("W")));
    QVERIFY(sync.postAddEditEntities(QStringLiteral("S"), {pc}, {}));
    // Deletions are posted by internal id, while additions and edits take the objects themselves.
    QVERIFY(sync.postDeleteEntities(QStringLiteral("S"), {pc->internalId()}, {}));
    QVERIFY(!sync.postAddEditEntities(QStringLiteral("W"), {pc}, {}));
    // Both posts for S arrive in the order they were made; the refused one for W adds nothing.
    QCOMPARE(server.takeCodes(QStringLiteral("acc")), (QStringList{"530:", "540:S"}));

    TTestViewerOptions options;
    sync.setOptions(&options);
    sync.addToSkipList(QStringLiteral("{x}"));
    // Adding an id twice keeps a single entry, so one removal is enough to take it off the list.
    sync.addToSkipList(QStringLiteral("{x}"));
    QVERIFY(sync.isInSkipList(QStringLiteral("{x}")));
    QCOMPARE(options.fSkipped.count(QStringLiteral("{x}")), 1);
    sync.removeFromSkipList(QStringLiteral("{x}"));
    QVERIFY(!sync.isInSkipList(QStringLiteral("{x}")));
}

QTEST_GUILESS_MAIN(TstManagerParts)
#include "tst_managerparts.moc"
