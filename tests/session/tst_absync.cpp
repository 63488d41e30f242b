// Synchronised address books: whether a book can be edited now, the messages
// posted to its server account, the content the server sends, the skip list
// and the file names of synchronised books.
#include "managerfixture.h"

#include "core/globalviewer.h"
#include "addressbook/aboperationinfo.h"
#include "tempconfigdir.h"

#include <QtTest>

using namespace xvmtest;

namespace {

// Starting state for most tests: a signed-in account with books S and T, plus the unsynchronised
// book L. The account is registered as "ACC" while the books name it "acc", so each test that
// posts or syncs through it also depends on account ids being matched without regard to case.
struct TSyncFixture
{
    TSyncFixture() : build(m), server(m)
    {
        initStoredPasswordKey();
        account = server.addAccount(QStringLiteral("ACC"), {QStringLiteral("S"), QStringLiteral("T")});
        s = build.book(QStringLiteral("S"), QStringLiteral("Synced"), true, QStringLiteral("acc"));
        t = build.book(QStringLiteral("T"), QStringLiteral("Synced too"), true, QStringLiteral("acc"));
        local = build.book(QStringLiteral("L"), QStringLiteral("Local"));
    }

    QStringList decodeIds(const QByteArray& data) { return TCommonUtils::parseStringListUtf16(data); }

    // The manager must stay declared before the builder and the server: members are constructed in
    // declaration order, and both of the others take it in their constructors.
    TConnectionManager m;
    TTreeBuilder build;
    TFakeServerContext server;
    // Plain pointers into the objects made above, kept so that tests can change account and book
    // state directly. The fixture does not delete them.
    TSyncServerConnect* account = nullptr;
    TAddressBook* s = nullptr;
    TAddressBook* t = nullptr;
    TAddressBook* local = nullptr;
};

// The parent is given as the server knows it, by the group's fXmlId and not by its runtime id. An
// empty parent puts the group at the top level of the book.
TMyABGroupEntity* groupEntity(const QString& id, const QString& parent, const QString& caption)
{
    auto* e = new TMyABGroupEntity();
    e->fId = id;
    e->parent_id = parent;
    e->caption = caption;
    return e;
}

// Sets only id, parent, caption and host. Everything else keeps what the entity's constructor
// gives it, which is why contentKeepsObjects can check the port a new connection ends up with.
TMyABConnectionEntity* connectionEntity(const QString& id, const QString& parent, const QString& caption,
                                        const QString& host = QString())
{
    auto* e = new TMyABConnectionEntity();
    e->fId = id;
    e->parent_id = parent;
    e->caption = caption;
    e->peer_host = host;
    return e;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". Every test builds its own manager, so they may run alone or in any order.
class TstAbSync : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bookConnected_data();
    void bookConnected();
    void postsAddEdit();
    void postsDeleteAndMove();
    void updateSyncBooks();
    void contentKeepsObjects();
    void contentHierarchyAndReadOnly();
    void contentWithDuplicateIds();
    void skipList();
    void syncBookFileNames_data();
    void syncBookFileNames();
};

// Two outcomes are expected per row: the answer of the query, and the book's fContentReceived flag
// after it, because asking can reset that flag.
void TstAbSync::bookConnected_data()
{
    QTest::addColumn<bool>("contentReceived");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("onServer");
    QTest::addColumn<QString>("account");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("contentAfter");

    QTest::newRow("content applied, signed in") << true << true << true << "acc" << true << true;
    QTest::newRow("account id in other case") << true << true << true << "AcC" << true << true;
    QTest::newRow("content not yet received") << false << true << true << "acc" << false << false;
    // The only row in which the flag changes: it starts as true, and the query clears it on
    // finding the account signed out. The next two rows also answer false but leave the flag set.
    QTest::newRow("signed out") << true << false << true << "acc" << false << false;
    QTest::newRow("not in the server's list") << true << true << false << "acc" << false << true;
    QTest::newRow("no such account") << true << true << true << "other" << false << true;
}

void TstAbSync::bookConnected()
{
    QFETCH(bool, contentReceived);
    QFETCH(bool, signedIn);
    QFETCH(bool, onServer);
    QFETCH(QString, account);
    QFETCH(bool, result);
    QFETCH(bool, contentAfter);

    TSyncFixture f;
    f.s->fContentReceived = contentReceived;
    f.s->server_connect_id = account;
    f.account->authorized = signedIn;
    // Empties the server's list while the account stays signed in, so that the missing book is the
    // sole reason for a refusal.
    if (!onServer)
        f.account->abList.clearAddressBookList();
    QCOMPARE(f.m.isBookConnected(QStringLiteral("S")), result);
    // Must follow the query above, since it checks the side effect of that call on the flag.
    QCOMPARE(f.s->fContentReceived, contentAfter);

    // Signing in again does not make the book editable before new content.
    if (!signedIn) {
        // In the "signed out" row the first query has already cleared fContentReceived, so
        // restoring the sign-in alone still gives false.
        f.account->authorized = true;
        QVERIFY(!f.m.isBookConnected(*f.s));
    }
    QVERIFY(!f.m.isBookConnected(QStringLiteral("no such book")));
    QVERIFY(!f.m.isBookConnected(*f.local));
    // Without the server client no book is connected.
    f.m.setSyncServerAccounts(nullptr);
    // This check tells most in the first two rows, where the same question was answered with true
    // a moment ago.
    QVERIFY(!f.m.isBookConnected(QStringLiteral("S")));
}

// Checks that an added or edited object travels as a serialised TMyABEntity holding the book id
// and just the objects concerned.
void TstAbSync::postsAddEdit()
{
    TSyncFixture f;
    TGroup* g = f.build.group(QStringLiteral("S"), nullptr, QStringLiteral("renamed folder"));
    TConnection* c = f.build.connection(QStringLiteral("S"), g, QStringLiteral("pc"));

    // Nothing to add or edit counts as failure here, whereas postDeleteEntities reports success
    // for empty lists.
    QVERIFY(!f.m.postAddEditEntities(QStringLiteral("S"), {}, {}));
    QVERIFY(f.server.takeMessages(QStringLiteral("acc")).empty());

    QVERIFY(f.m.postAddEditGroup(QStringLiteral("S"), *g));
    // takeMessages removes what it returns, so each count covers only what was posted since the
    // previous take.
    auto messages = f.server.takeMessages(QStringLiteral("acc"));
    QCOMPARE(messages.size(), size_t(1));
    QCOMPARE(messages[0]->code, 530);
    // The book id is inside the data for this code. The delete messages in postsDeleteAndMove
    // carry it in string_param instead.
    QVERIFY(messages[0]->string_param.isEmpty());
    TMyABEntity entity;
    entity.unSerialize(messages[0]->data);
    QCOMPARE(entity.fId, QStringLiteral("S"));
    QCOMPARE(entity.fConnections.size(), 0);
    QCOMPARE(entity.fGroups.size(), 1);
    QCOMPARE(entity.fGroups[0]->fId, g->fXmlId);
    QCOMPARE(entity.fGroups[0]->caption, QStringLiteral("renamed folder"));

    QVERIFY(f.m.postAddEditConnection(QStringLiteral("S"), *c));
    messages = f.server.takeMessages(QStringLiteral("acc"));
    QCOMPARE(messages.size(), size_t(1));
    entity.unSerialize(messages[0]->data);
    QCOMPARE(entity.fConnections.size(), 1);
    // Objects are named by their lasting ids: internalId() for the connection and fXmlId for its
    // parent group, not the runtime ids the manager uses in memory.
    QCOMPARE(entity.fConnections[0]->fId, c->internalId());
    QCOMPARE(entity.fConnections[0]->parent_id, g->fXmlId);

    // Books that are not synchronised, or not connected, post nothing.
    QVERIFY(!f.m.postAddEditConnection(QStringLiteral("L"), *c));
    f.account->authorized = false;
    QVERIFY(!f.m.postAddEditConnection(QStringLiteral("S"), *c));
    // Covers both refusals above: neither the local book nor the signed-out account left a message
    // behind.
    QVERIFY(f.server.takeMessages(QStringLiteral("acc")).empty());
}

// The id lists are passed with connections first and groups second. Deleting sends a separate
// message for each kind, while moving puts both kinds into one.
void TstAbSync::postsDeleteAndMove()
{
    TSyncFixture f;
    QVERIFY(f.m.postDeleteEntities(QStringLiteral("S"), {}, {}));
    QVERIFY(f.server.takeMessages(QStringLiteral("acc")).empty());

    // With no connections to delete, only the group message 550 is sent, and no empty 540 goes
    // with it.
    QVERIFY(f.m.postDeleteEntities(QStringLiteral("S"), {}, {QStringLiteral("g1"), QStringLiteral("g2")}));
    auto messages = f.server.takeMessages(QStringLiteral("acc"));
    QCOMPARE(messages.size(), size_t(1));
    QCOMPARE(messages[0]->code, 550);
    QCOMPARE(messages[0]->string_param, QStringLiteral("S"));
    QCOMPARE(f.decodeIds(messages[0]->data), (QStringList{"g1", "g2"}));

    QVERIFY(f.m.postDeleteEntities(QStringLiteral("S"), {QStringLiteral("c1")}, {QStringLiteral("g1")}));
    // takeCodes gives "code:string_param" for each message, so this also fixes the order:
    // connection c1 goes out as 540 before group g1 as 550.
    QCOMPARE(f.server.takeCodes(QStringLiteral("acc")), (QStringList{"540:S", "550:S"}));

    QVERIFY(f.m.postMoveEntities(QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("{target}"),
                                 {QStringLiteral("c1")}, {QStringLiteral("g1"), QStringLiteral("g2")}));
    messages = f.server.takeMessages(QStringLiteral("acc"));
    QCOMPARE(messages.size(), size_t(1));
    QCOMPARE(messages[0]->code, 560);
    TMyABOperationInfo info;
    info.unSerialize(messages[0]->data);
    QCOMPARE(info.source_address_book_id, QStringLiteral("S"));
    QCOMPARE(info.dest_address_book_id, QStringLiteral("T"));
    QCOMPARE(info.dest_group_id, QStringLiteral("{target}"));
    QVERIFY(info.source_group_id.isEmpty());
    // data_1 holds the connection ids and data_2 the group ids, the same order as in the call.
    QCOMPARE(f.decodeIds(info.data_1), QStringList{"c1"});
    QCOMPARE(f.decodeIds(info.data_2), (QStringList{"g1", "g2"}));

    // Books of two accounts: nothing is posted.
    f.server.addAccount(QStringLiteral("other"), {QStringLiteral("U")});
    f.build.book(QStringLiteral("U"), QStringLiteral("Other account"), true, QStringLiteral("other"));
    QVERIFY(!f.m.postMoveEntities(QStringLiteral("S"), QStringLiteral("U"), QString(), {QStringLiteral("c1")}, {}));
    // Both queues are checked, so a move sent to only one of the two accounts would show up too.
    QVERIFY(f.server.takeMessages(QStringLiteral("acc")).empty());
    QVERIFY(f.server.takeMessages(QStringLiteral("other")).empty());
}

// An empty account id requests content for the books of all accounts, with one message per account
// listing its book ids. A given id limits the request to that account.
void TstAbSync::updateSyncBooks()
{
    TSyncFixture f;
    f.server.addAccount(QStringLiteral("other"), {QStringLiteral("U")});
    f.build.book(QStringLiteral("U"), QStringLiteral("Other account"), true, QStringLiteral("other"));
    TAddressBook* inactive = f.build.book(QStringLiteral("V"), QStringLiteral("Inactive"), true, QStringLiteral("other"));
    // V belongs to the same account as U but is inactive, so the request to "other" must name U
    // alone.
    inactive->active = false;

    f.m.updateSyncBooks(QString());
    auto messages = f.server.takeMessages(QStringLiteral("acc"));
    QCOMPARE(messages.size(), size_t(1));
    QCOMPARE(messages[0]->code, 510);
    QCOMPARE(f.decodeIds(messages[0]->data), (QStringList{"S", "T"}));
    messages = f.server.takeMessages(QStringLiteral("other"));
    QCOMPARE(messages.size(), size_t(1));
    QCOMPARE(f.decodeIds(messages[0]->data), QStringList{"U"});

    f.m.updateSyncBooks(QStringLiteral("other"));
    // The empty part after the colon shows that string_param is unused here; the book ids are in
    // the data.
    QCOMPARE(f.server.takeCodes(QStringLiteral("other")), QStringList{"510:"});
    QVERIFY(f.server.takeMessages(QStringLiteral("acc")).empty());
}

// Received content is the complete state of one book. Objects whose id is in it are updated in
// place, those missing from it are taken out, unknown ids create new objects, and other books are
// left alone.
void TstAbSync::contentKeepsObjects()
{
    TSyncFixture f;
    TGroup* oldGroup = f.build.group(QStringLiteral("S"), nullptr, QStringLiteral("old folder"));
    TConnection* kept = f.build.connection(QStringLiteral("S"), oldGroup, QStringLiteral("kept"));
    TConnection* dropped = f.build.connection(QStringLiteral("S"), nullptr, QStringLiteral("dropped"));
    TConnection* elsewhere = f.build.connection(QStringLiteral("L"), nullptr, QStringLiteral("local"));
    // The login state is not part of what the entity sets here, so it survives only if the
    // existing object is updated and not replaced.
    kept->fLoggedOn = true;
    // Copied before the sync, so that the lookup below proves the runtime id has not changed.
    const QString keptRuntimeId = kept->fRuntimeId;

    TMyABEntity content;
    content.fId = QStringLiteral("S");
    content.fGroups << groupEntity(oldGroup->fXmlId, QString(), QStringLiteral("renamed folder"));
    content.fConnections << connectionEntity(kept->internalId(), oldGroup->fXmlId, QStringLiteral("kept, renamed"),
                                             QStringLiteral("new.example"))
                         << connectionEntity(QStringLiteral("{new}"), QString(), QStringLiteral("new"));
    f.m.syncAddressBookContent(content);

    QCOMPARE(f.m.getConnectionById(keptRuntimeId), kept);
    QCOMPARE(kept->Caption, QStringLiteral("kept, renamed"));
    QCOMPARE(kept->PeerHost, QStringLiteral("new.example"));
    QVERIFY(kept->fLoggedOn);
    // The content names the parent by fXmlId, but the connection stores the group's runtime id, so
    // applying content has to translate one into the other.
    QCOMPARE(kept->fParentId, oldGroup->fRuntimeId);
    QCOMPARE(oldGroup->caption, QStringLiteral("renamed folder"));
    QCOMPARE(f.m.getConnectionById(dropped->fRuntimeId), nullptr);
    // A dropped connection can no longer be found by id but is not deleted at once. It waits among
    // the removed objects, which is why its caption can still be read below.
    QVERIFY(f.m.removedObjects().contains(dropped));
    QCOMPARE(dropped->Caption, QStringLiteral("dropped"));
    QCOMPARE(f.m.getConnectionById(elsewhere->fRuntimeId), elsewhere);
    // With true the list includes subfolders. "new" comes first although the content names it
    // last, because it lies at the top level and the kept one in a folder.
    QCOMPARE(captions(f.m.getConnectionList(QStringLiteral("S"), true)), (QStringList{"new", "kept, renamed"}));
    // With false only the top level is listed. The kept connection is in a folder and the dropped
    // one is gone, so the first entry is the new one.
    TConnection* fresh = f.m.getConnectionList(QStringLiteral("S"), false).first();
    QCOMPARE(fresh->internalId(), QStringLiteral("{new}"));
    QCOMPARE(fresh->ab_id, QStringLiteral("S"));
    QCOMPARE(fresh->Port, 5650);
}

void TstAbSync::contentHierarchyAndReadOnly()
{
    TSyncFixture f;
    TGroup* previous = f.build.group(QStringLiteral("S"), nullptr, QStringLiteral("was in a circle"));
    const QString previousParent = previous->fParentId;

    TMyABEntity content;
    content.fId = QStringLiteral("S");
    content.read_only = true;
    // "child" leads through "top" to the book, while the other two groups name each other as
    // parent and so never reach it.
    content.fGroups << groupEntity(QStringLiteral("top"), QString(), QStringLiteral("top"))
                    << groupEntity(QStringLiteral("child"), QStringLiteral("top"), QStringLiteral("child"))
                    << groupEntity(previous->fXmlId, QStringLiteral("x"), QStringLiteral("circle a"))
                    << groupEntity(QStringLiteral("x"), previous->fXmlId, QStringLiteral("circle b"));
    content.fConnections << connectionEntity(QStringLiteral("c"), QStringLiteral("child"), QStringLiteral("pc"));
    f.m.syncAddressBookContent(content);

    QCOMPARE(f.m.connectionGroupPath(*f.m.getConnectionList(QStringLiteral("S"), true).first()),
             QStringLiteral("Synced\\top\\child"));
    // The circle is left alone: the reused group keeps its old place, the
    // new one has none.
    QCOMPARE(previous->fParentId, previousParent);
    // The circle blocks only the change of parent; the new caption is still taken over.
    QCOMPARE(previous->caption, QStringLiteral("circle a"));
    QVERIFY(f.m.getRootByAddressBookId(QStringLiteral("S"))->fReadOnly);
    QVERIFY(!f.m.getRootByAddressBookId(QStringLiteral("T"))->fReadOnly);

    // Roots rebuilt afterwards (the server client does so at once) keep the
    // flag: drops into the book stay refused until content says otherwise.
    f.m.fillRoots();
    QVERIFY(f.m.getRootByAddressBookId(QStringLiteral("S"))->fReadOnly);
    QVERIFY(!f.m.getRootByAddressBookId(QStringLiteral("T"))->fReadOnly);
    // An empty fragment has nothing to copy, so the differing results for S and T come from the
    // read-only flag alone.
    TAbFragment nothing;
    QVERIFY(!f.m.copyObjects(nothing, QStringLiteral("S"), QStringLiteral("S"), true));
    QVERIFY(f.m.copyObjects(nothing, QStringLiteral("T"), QStringLiteral("T"), true));
    content.read_only = false;
    f.m.syncAddressBookContent(content);
    f.m.fillRoots();
    QVERIFY(!f.m.getRootByAddressBookId(QStringLiteral("S"))->fReadOnly);
}

// Covers ids repeated within one content, both for objects the book already has and for the new id
// "{n}". The first entry wins and later ones are skipped.
void TstAbSync::contentWithDuplicateIds()
{
    TSyncFixture f;
    TConnection* old = f.build.connection(QStringLiteral("S"), nullptr, QStringLiteral("old"));
    TGroup* oldGroup = f.build.group(QStringLiteral("S"), nullptr, QStringLiteral("old folder"));
    // Has to exist before the sync to record the line checked below.
    TRecordingLog log;

    TMyABEntity content;
    content.fId = QStringLiteral("S");
    content.fGroups << groupEntity(oldGroup->fXmlId, QString(), QStringLiteral("first"))
                    << groupEntity(oldGroup->fXmlId, QString(), QStringLiteral("second"));
    content.fConnections << connectionEntity(old->internalId(), QString(), QStringLiteral("first"))
                         << connectionEntity(old->internalId(), QString(), QStringLiteral("second"))
                         << connectionEntity(QStringLiteral("{n}"), QString(), QStringLiteral("new once"))
                         << connectionEntity(QStringLiteral("{n}"), QString(), QStringLiteral("new twice"));
    f.m.syncAddressBookContent(content);

    // Each id is taken once; the object is listed once.
    QCOMPARE(f.m.allConnections().count(old), 1);
    QCOMPARE(f.m.allGroups().count(oldGroup), 1);
    QCOMPARE(old->Caption, QStringLiteral("first"));
    QCOMPARE(captions(f.m.getConnectionList(QStringLiteral("S"), true)), (QStringList{"first", "new once"}));
    // Groups and connections are counted together: one repeated group, one repeat of the old
    // connection and one of "{n}" make 3.
    QVERIFY(log.contains(QStringLiteral("3 entries with an id named twice were skipped")));

    // Applying it again and emptying the book frees every object once
    // (AddressSanitizer reports a double free otherwise).
    f.m.syncAddressBookContent(content);
    // Content with just a book id means that the book is now empty, so everything still in it is
    // taken out.
    TMyABEntity empty;
    empty.fId = QStringLiteral("S");
    f.m.syncAddressBookContent(empty);
    QVERIFY(f.m.getConnectionList(QStringLiteral("S"), true).isEmpty());
    f.m.clearLists();
}

// The list is one string in the options, with a semicolon before each id. fSavePending shows
// whether a call really changed it, so the test resets the flag by hand before calls that must
// not.
void TstAbSync::skipList()
{
    TConnectionManager m;
    TTestViewerOptions options;
    m.setOptions(&options);

    QVERIFY(!m.isInSkipList(QStringLiteral("  ")));
    // A blank id is ignored when added, so it cannot leave a bare separator in the string or cause
    // a save.
    m.addToSkipList(QStringLiteral(" "));
    QVERIFY(!options.fSavePending);

    m.addToSkipList(QStringLiteral("{b1}"));
    QCOMPARE(options.fSkipped, QStringLiteral(";{b1}"));
    QVERIFY(options.fSavePending);
    options.fSavePending = false;
    m.addToSkipList(QStringLiteral("{b1}"));
    QVERIFY(!options.fSavePending);
    m.addToSkipList(QStringLiteral("{b2}"));
    QCOMPARE(options.fSkipped, QStringLiteral(";{b1};{b2}"));
    QVERIFY(m.isInSkipList(QStringLiteral("{b2}")));
    // Ids are compared with regard to case here, unlike account ids.
    QVERIFY(!m.isInSkipList(QStringLiteral("{B2}")));

    options.fSavePending = false;
    m.removeFromSkipList(QStringLiteral("{absent}"));
    QVERIFY(!options.fSavePending);
    m.removeFromSkipList(QStringLiteral("{b1}"));
    // The separator goes with its id: ";{b1};{b2}" becomes ";{b2}", not ";;{b2}".
    QCOMPARE(options.fSkipped, QStringLiteral(";{b2}"));
    QVERIFY(options.fSavePending);
    QVERIFY(!m.isInSkipList(QStringLiteral("{b1}")));
}

// The id becomes part of a file name, so path separators, dots, blanks and control characters are
// refused. The accepted rows use only ASCII letters, digits, hyphens, underscores and braces.
void TstAbSync::syncBookFileNames_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("braced uuid") << "{0f8fad5b-d9cb-469f-a165-70867728950e}" << true;
    QTest::newRow("upper-case uuid") << "{0F8FAD5B-D9CB-469F-A165-70867728950E}" << true;
    QTest::newRow("plain name") << "team_book-2" << true;
    // This row and the next mark the length limit: 64 characters still pass, 65 do not.
    QTest::newRow("64 characters") << QString(64, u'a') << true;
    QTest::newRow("65 characters") << QString(65, u'a') << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent folder") << "../../config" << false;
    QTest::newRow("dots") << ".." << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("blank inside") << "a b" << false;
    // A valid beginning is not enough; the whole id has to fit.
    QTest::newRow("uuid with a tail") << "{0f8fad5b-d9cb-469f-a165-70867728950e}/x" << false;
    QTest::newRow("control character") << QStringLiteral("a\u0001") << false;
    // It is a letter in Unicode terms, so the check must accept ASCII letters only.
    QTest::newRow("non-ASCII letter") << QStringLiteral("b\u00e4r") << false;
}

void TstAbSync::syncBookFileNames()
{
    QFETCH(QString, id);
    QFETCH(bool, accepted);
    TempConfigDir config;
    GlobalViewer::ConfigPath = config.path();
    TRecordingLog log;
    const QString name = TConnectionManager::syncAddressBookFileName(id);
    // ConfigPath is global, and a failing QCOMPARE or QVERIFY returns from the function at once.
    // Clearing it before the checks keeps a failure from leaving the temporary path to later rows.
    GlobalViewer::ConfigPath.clear();
    if (accepted) {
        // The id is inserted unchanged, upper case included, and the folder path is expected to
        // end with its own separator.
        QCOMPARE(name, config.path() + QStringLiteral("address_books/ab_sync_") + id + QStringLiteral(".xml"));
        QVERIFY(log.lines().isEmpty());
    } else {
        QVERIFY(name.isEmpty());
        // A refusal gives an empty name and exactly one log line, so callers must check for an
        // empty result before using it as a path.
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(log.lines().first().startsWith(QStringLiteral("1 Address book from the server refused")));
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstAbSync)
#include "tst_absync.moc"
