/*
 * Loads, repairs, saves and imports the files of the address books whose items live in the
 * connection store. Reading turns bytes into loose groups and connections, repairs their ids and
 * parent links, and hands them over for the store's lists, which are extended under the store's
 * lock. Saving collects each book's items under that lock, lets it go, and then writes the files
 * on worker threads. A book that fails to load from both its file and its backup is marked as
 * damaged, and saving the books passes over its file until the mark is lifted. Importing merges a
 * file's tree into an existing group and passes the new items on to the synchronisation.
 */
#include "bookfiles.h"

#include "booksync.h"
#include "connectionstore.h"
#include "treeedits.h"

#include "addressbook/addressbookoptions.h"
#include "addressbook/addressbookfile.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "core/commonutils.h"
#include "core/globalviewer.h"
#include "core/optbase.h"
#include "core/universallog.h"
#include "core/viewerbackup.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <vector>

// These three are references and not copies: the strings are defined in another source file, and
// the order in which static objects of different source files are constructed is not fixed.
// Binding a reference does not read the string, whereas copying it could happen before it exists.
const QString& TBookFiles::XmlTagNameAddressBook = TAddressBookFile::XmlTagAddressBook;
const QString& TBookFiles::XmlTagNameConnections = TAddressBookFile::XmlTagConnections;
const QString& TBookFiles::XmlTagNameGroups = TAddressBookFile::XmlTagGroups;
const QString TBookFiles::AddressBookSubfolder = QStringLiteral("address_books");
const QString TBookFiles::GeneralAddressBookFileName = QStringLiteral("general_ab.xml");
const QString TBookFiles::GeneralAddressBookCaption = QStringLiteral("General");
// Takes the place of a book id while an imported file is read: readBookBytes gives it to the
// file's top items as their parent, and the import finds those items by it.
const QString TBookFiles::ImportRootId = QStringLiteral("import-root");

namespace {

using GlobalViewer::logLine;

// Repairs what a damaged or hand-edited file can hold, so that every item of
// the book hangs below its root and every walk ends: groups with a stored id
// already used by an earlier group get a new one (the children stay with the
// first), items whose parent group is not in the file and groups whose parent
// links run in a circle are moved to the top of the book, and connections
// without a stored id or with one already used get a new one. Works on the
// stored ids (equal to the run-time ids right after reading). Returns the
// number of repaired items.
int repairLoadedItems(QList<TConnection*>& connections, QList<TGroup*>& groups)
{
    int repaired = 0;

    QHash<QString, TGroup*> byId;
    byId.reserve(groups.size());
    // With the stored ids A, B, A, the third group gets a new id, and a child that names A stays
    // with the first. The run-time id is changed along with the stored one to keep the two equal.
    for (TGroup* g : std::as_const(groups)) {
        if (byId.contains(g->fXmlId)) {
            g->fXmlId = TMyXmlBaseWithId::generateId();
            g->fRuntimeId = g->fXmlId;
            ++repaired;
        }
        byId.insert(g->fXmlId, g);
    }

    // Both parent ids are cleared together. readBookBytes takes an empty run-time parent as the
    // sign of a top item and fills in the book's id.
    auto toTop = [](auto* item) {
        item->fXmlParentId.clear();
        item->fParentId.clear();
    };

    // Needs the finished index, because a group may stand in the file before its parent. After
    // this pass each non-empty parent id leads to a group in byId, so the walk below never follows
    // a null parent.
    for (TGroup* g : std::as_const(groups)) {
        if (!g->fXmlParentId.isEmpty() && (g->fXmlParentId == g->fXmlId || !byId.contains(g->fXmlParentId))) {
            toTop(g);
            ++repaired;
        }
    }

    // Circles of parent links: follow each group upwards; a group met again
    // on the same path closes a circle, which is cut at the last group reached.
    enum TState : char { Unvisited = 0, OnPath, Done };
    // OnPath marks the groups of the walk in progress, Done those whose way up is known to end at
    // the top. A walk stops at the first Done group, so a group is followed upwards once however
    // many children lead to it.
    QHash<TGroup*, char> state;
    state.reserve(groups.size());
    std::vector<TGroup*> path;
    for (TGroup* start : std::as_const(groups)) {
        if (state.value(start) != Unvisited)
            continue;
        path.clear();
        TGroup* g = start;
        while (true) {
            state.insert(g, OnPath);
            path.push_back(g);
            if (g->fXmlParentId.isEmpty())
                break;
            TGroup* parent = byId.value(g->fXmlParentId);
            const char parentState = state.value(parent);
            if (parentState == Done)
                break;
            // For the circle A under B, B under C, C under A, a walk from A collects A, B, C and
            // finds C's parent A on the path. C moves to the top, which leaves B under C and A
            // under B.
            if (parentState == OnPath) {
                toTop(g);
                ++repaired;
                break;
            }
            g = parent;
        }
        for (TGroup* p : path)
            state.insert(p, Done);
    }

    QSet<QString> connectionIds;
    connectionIds.reserve(connections.size());
    for (TConnection* c : std::as_const(connections)) {
        // Unlike a group's id, an empty id counts as damage here. No circle can arise among
        // connections, since parents are looked up among the groups, so a check for a missing
        // parent is enough.
        if (c->fInternalId.isEmpty() || connectionIds.contains(c->fInternalId)) {
            c->fInternalId = TMyXmlBaseWithId::generateId();
            ++repaired;
        }
        connectionIds.insert(c->fInternalId);
        if (!c->fXmlParentId.isEmpty() && !byId.contains(c->fXmlParentId)) {
            toTop(c);
            ++repaired;
        }
    }
    return repaired;
}

// The groups and connections of a book document, repaired, placed in the
// book and with fresh run-time ids for the groups, appended to the lists.
// False when the bytes are no well-formed document; `repaired` receives the
// number of repaired items and `rootName` the root element's name.
bool readBookBytes(const QString& bookId, const QByteArray& bytes, QList<TConnection*>& connections,
                   QList<TGroup*>& groups, int& repaired, QString* rootName = nullptr)
{
    repaired = 0;
    // Items are gathered in local lists, so a failed read leaves the caller's lists as they were.
    // readBookFile relies on this when it tries the backup with the same lists.
    QList<TGroup*> fileGroups;
    QList<TConnection*> fileConnections;
    if (bytes.isEmpty() || !TAddressBookFile::read(bytes, fileGroups, fileConnections, rootName))
        return false;
    // Groups without a run-time id are dropped before the repair. The loop runs backwards because
    // takeAt moves the later entries down.
    for (qsizetype i = fileGroups.size() - 1; i >= 0; --i) {
        if (fileGroups[i]->fRuntimeId.isEmpty())
            delete fileGroups.takeAt(i);
    }

    repaired = repairLoadedItems(fileConnections, fileGroups);
    // The groups get their fresh run-time ids before the top items are given
    // the book's id as parent, so that a group whose stored id happens to
    // equal the book's id cannot take the book's top items.
    TTreeEdits::renewGroupsIds(&fileConnections, &fileGroups);
    // Only the run-time parent becomes the book's id; the stored parent of a top group stays
    // empty, which is how the file marks the top of the book.
    for (TGroup* g : std::as_const(fileGroups)) {
        if (g->fParentId.isEmpty())
            g->fParentId = bookId;
        g->ab_id = bookId;
    }
    for (TConnection* c : std::as_const(fileConnections)) {
        c->ab_id = bookId;
        // A port of 0 is replaced by the default at reading, so connections from a file do not
        // carry 0 further.
        if (c->Port == 0)
            c->Port = TBookFiles::DefaultHostPort;
        if (c->fParentId.isEmpty())
            c->fParentId = bookId;
    }

    groups.append(fileGroups);
    connections.append(fileConnections);
    return true;
}

void reportRepairs(const QString& fileName, int repaired)
{
    // Called on the thread that asked for the read, not from the workers.
    if (repaired > 0) {
        logLine(QStringLiteral("Address book file %1: %2 damaged entries repaired "
                               "(duplicate ids, missing or circular parent groups)")
                    .arg(QDir::toNativeSeparators(fileName))
                    .arg(repaired),
                TLogLevel::Warning);
    }
}

// One book file read on a worker thread; what it found is reported on the
// calling thread afterwards, in book order.
struct TBookRead
{
    QString bookId;
    QString fileName;
    QList<TConnection*> connections;
    QList<TGroup*> groups;
    bool ok = false;
    bool fromBackup = false;
    int repaired = 0;
};

void readBookFile(TBookRead& read)
{
    // Empty content counts as a failure too, because readBookBytes refuses it, so an empty book
    // file leads to the backup.
    if (readBookBytes(read.bookId, TSafeFile::readAll(read.fileName), read.connections, read.groups, read.repaired)) {
        read.ok = true;
        return;
    }
    // The second attempt starts clean: the first one added nothing to the lists, and readBookBytes
    // sets the repair count back to 0. If this fails as well, ok stays false and both lists stay
    // empty.
    if (readBookBytes(read.bookId, TSafeFile::readAll(TSafeFile::backupFileName(read.fileName)), read.connections,
                      read.groups, read.repaired)) {
        read.ok = true;
        read.fromBackup = true;
    }
}

void reportBookRead(const TBookRead& read)
{
    if (read.fromBackup)
        qWarning().noquote() << "Address book file is missing or corrupt, loaded from backup:" << read.fileName;
    reportRepairs(read.fileName, read.repaired);
}

// Runs fn(0) ... fn(count - 1) on up to one thread per item; the books are
// independent files and records, so they are read and written side by side.
void runEach(qsizetype count, const std::function<void(qsizetype)>& fn)
{
    // A single item runs on the calling thread, without the cost of a pool.
    if (count <= 1) {
        for (qsizetype i = 0; i < count; ++i)
            fn(i);
        return;
    }
    QThreadPool pool;
    // Ten items on a machine with four cores use four threads, three items use three. The order of
    // the calls is not fixed, so fn may touch only what belongs to its index, or has to lock what
    // it shares.
    pool.setMaxThreadCount(int(std::min<qsizetype>(count, std::max(1, QThread::idealThreadCount()))));
    for (qsizetype i = 0; i < count; ++i)
        pool.start([&fn, i] { fn(i); });
    // The tasks hold fn by reference, so this function must not return before the last one has
    // ended. It also means that callers may read the results without a lock afterwards.
    pool.waitForDone();
}

} // namespace

QString TBookFiles::generalAddressBookFileName()
{
    return TCommonUtils::includeTrailingPathDelimiter(GlobalViewer::ConfigPath) + AddressBookSubfolder +
           QLatin1Char('/') + GeneralAddressBookFileName;
}

bool TBookFiles::isSafeSyncBookId(const QString& bookId)
{
    // Two forms of id are accepted: a UUID in braces, and 1 to MaxSyncBookIdLength letters,
    // digits, underscores or hyphens. Dots, slashes and backslashes fit neither form, so an id
    // like "../x" is refused.
    static const QRegularExpression braced(QStringLiteral(
        "^\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}$"));
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,%1}$").arg(MaxSyncBookIdLength));
    return braced.match(bookId).hasMatch() || plain.match(bookId).hasMatch();
}

QString TBookFiles::syncAddressBookFileName(const QString& bookId)
{
    // An empty result means refusal. The id "team-1" gives "ab_sync_team-1.xml" in the
    // address-book folder.
    if (!isSafeSyncBookId(bookId)) {
        // The refused id comes from the server, so it is cut to 80 characters and passed through
        // xmlSafeText before it enters the log.
        logLine(QStringLiteral("Address book from the server refused: its id \"%1\" cannot name a file")
                    .arg(TMyXmlBase::xmlSafeText(bookId.left(80))),
                TLogLevel::Warning);
        return {};
    }
    const QString folder =
        QDir::cleanPath(TCommonUtils::includeTrailingPathDelimiter(GlobalViewer::ConfigPath) + AddressBookSubfolder);
    // Both paths are cleaned so that they can be compared as text. The name is returned only if
    // the file lies directly in the address-book folder.
    const QString file = QDir::cleanPath(folder + QStringLiteral("/ab_sync_") + bookId + QStringLiteral(".xml"));
    if (QFileInfo(file).path() != folder)
        return {};
    return file;
}

// ---- loading

bool TBookFiles::loadAddressBooks()
{
    fStore.clearLists();
    QList<TAddressBook*> books;
    {
        QMutexLocker locker(&fStore.lock());
        fStore.fillRoots();
        // Each load judges the books anew, so marks from an earlier load are dropped.
        fStore.damagedBooks().clear();
        // Copies the pointers, not the books. They are used after the lock is released, so the
        // list of books must not be cleared while a load is running.
        books = fStore.books().fBooks;
    }

    std::vector<TBookRead> reads;
    QList<TAddressBook*> readBooks;
    for (TAddressBook* book : std::as_const(books)) {
        // A book that is inactive or has no file is passed over without being marked as damaged
        // and without making the result false. An active one can therefore have its file created
        // by the next save.
        if (!book->active || !book->isFileAvailible())
            continue;
        TBookRead read;
        read.bookId = book->id;
        read.fileName = book->file_name;
        reads.push_back(std::move(read));
        readBooks.append(book);
    }
    // The vector is complete before the workers start, so its elements no longer move, and each
    // worker fills only its own element. That is why no lock is needed here.
    runEach(qsizetype(reads.size()), [&](qsizetype i) { readBookFile(reads[size_t(i)]); });

    bool ok = true;
    // Results are taken in book order on the calling thread, so neither the order of the items nor
    // that of the messages depends on which worker finished first. The lock is taken per book.
    for (size_t i = 0; i < reads.size(); ++i) {
        TBookRead& read = reads[i];
        const TAddressBook* book = readBooks.at(qsizetype(i));
        reportBookRead(read);
        QMutexLocker locker(&fStore.lock());
        if (read.ok) {
            fStore.connections().append(read.connections);
            fStore.groups().append(read.groups);
            continue;
        }
        ok = false;
        // From here on saving reports the book as not written and bookEditRefusal gives a reason,
        // until the mark is removed by allowSavingFailedBook or by a new load.
        fStore.damagedBooks().insert(TConnectionStore::damagedBookKey(*book));
        logLine(QStringLiteral("Address book \"%1\" could not be loaded from %2 or from its backup copy. "
                               "The file is kept as it is; the book is neither changed nor saved until it "
                               "loads again or the file is replaced.")
                    .arg(book->caption, QDir::toNativeSeparators(book->file_name)),
                TLogLevel::Error);
    }
    return ok;
}

bool TBookFiles::loadAddressBooksFromFile(const QString& bookId, const QString& fileName,
                                                  QList<TConnection*>& connections, QList<TGroup*>& groups)
{
    // Works on the caller's lists alone: the store is neither locked nor changed, and a failure
    // does not mark the book as damaged. On failure nothing is appended.
    TBookRead read;
    read.bookId = bookId;
    read.fileName = fileName;
    readBookFile(read);
    reportBookRead(read);
    connections.append(read.connections);
    groups.append(read.groups);
    return read.ok;
}

bool TBookFiles::loadAddressBookFromBytes(const QString& bookId, const QByteArray& bytes,
                                                  QList<TConnection*>& connections, QList<TGroup*>& groups,
                                                  const QString& fileNameForLog)
{
    // There is no backup to fall back on for bytes handed in directly. The file name serves only
    // the message about repairs.
    int repaired = 0;
    if (!readBookBytes(bookId, bytes, connections, groups, repaired))
        return false;
    reportRepairs(fileNameForLog, repaired);
    return true;
}

// ---- saving

QByteArray TBookFiles::serializeAddressBook(const QString& bookId, const QList<TConnection*>& connections,
                                                   const QList<TGroup*>& groups)
{
    QList<TGroup*> selectedGroups;
    for (TGroup* g : groups) {
        // Groups of a kind other than 0 are left out of the file, here as in fillItems.
        if (g->ab_id == bookId && g->fKind == 0)
            selectedGroups.append(g);
    }
    QList<TConnection*> selectedConnections;
    for (TConnection* c : connections) {
        if (c->ab_id != bookId)
            continue;
        // A password the user chose not to keep leaves memory as well.
        if (!c->SavePass)
            c->setPassword(QString());
        if (!c->my_user_save_password)
            c->setMyUserPassword(QString());
        selectedConnections.append(c);
    }
    return TAddressBookFile::toBytes(selectedGroups, selectedConnections);
}

bool TBookFiles::saveAddressBooksToFile(const QString& bookId, const QString& fileName,
                                                const QList<TConnection*>& connections, const QList<TGroup*>& groups,
                                                bool keepBackup)
{
    // Does not ask whether the book is marked as damaged; that check belongs to takeWrites and
    // takeAllWrites. A caller that must spare a damaged file has to make it first.
    const QByteArray bytes = serializeAddressBook(bookId, connections, groups);
    if (bytes.isEmpty() || fileName.isEmpty())
        return false;
    // Creates the folder (false when it cannot), private like the file.
    return TSafeFile::write(fileName, bytes, keepBackup);
}

bool TBookFiles::saveAddressBooks(QStringList* notWritten)
{
    // The store's lock is taken inside takeAllWrites and is free again before writing begins, so
    // slow disks do not hold it. As long as an active book is marked as damaged it counts as not
    // written, and the result is false.
    const QStringList failed = writeBooks(takeAllWrites(), optionsFileName());
    if (notWritten)
        *notWritten = failed;
    return failed.isEmpty();
}

bool TBookFiles::createNewAddressBookFile(const QString& fileName)
{
    // With empty lists the book id selects nothing, and the file gets a document without groups or
    // connections.
    return saveAddressBooksToFile(QString(), fileName, {}, {}, true);
}

bool TBookFiles::exportAddressBookToFile(const QString& bookId, const QString& fileName)
{
    QList<TConnection*> connections;
    QList<TGroup*> groups;
    {
        // Only the lists are copied under the lock. The items themselves are serialised after it
        // is released and have to stay alive until then.
        QMutexLocker locker(&fStore.lock());
        connections = fStore.connections();
        groups = fStore.groups();
    }
    return saveAddressBooksToFile(bookId, fileName, connections, groups, false);
}

QStringList TBookFiles::failedBookIds()
{
    QMutexLocker locker(&fStore.lock());
    QStringList ids;
    // A key holds the book's id up to the first line break, and section cuts that part out.
    for (const QString& key : std::as_const(fStore.damagedBooks()))
        ids.append(key.section(QLatin1Char('\n'), 0, 0));
    // The set of keys has no order of its own; sorting gives callers a stable one.
    ids.sort();
    return ids;
}

void TBookFiles::allowSavingFailedBook(const QString& bookId)
{
    QMutexLocker locker(&fStore.lock());
    // Compares the id part alone, so the marks of this book go whatever else their keys hold. The
    // next save then replaces the damaged file with what is in memory.
    fStore.damagedBooks().removeIf([&](const QString& key) { return key.section(QLatin1Char('\n'), 0, 0) == bookId; });
}

QString TBookFiles::bookEditRefusal(const QString& bookId)
{
    QMutexLocker locker(&fStore.lock());
    const TAddressBook* book = fStore.books().getAddressBookById(bookId);
    // An empty text means that nothing speaks against the edit, and an unknown book id gives it
    // too.
    if (!book || !fStore.damagedBooks().contains(TConnectionStore::damagedBookKey(*book)))
        return {};
    return QCoreApplication::translate(
               "TConnectionManager",
               "The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so "
              "they are refused until the damaged file is replaced.")
        .arg(book->caption, QDir::toNativeSeparators(book->file_name));
}

// ---- writing

QString TBookFiles::optionsFileName() const
{
    // Without an options object, or when its record is null, the default file name is used.
    const TOptBase* optionsRecord = fOptions ? &fOptions->optionsRecord() : nullptr;
    return optionsRecord ? optionsRecord->fFileName : TOptBase::fDefaultFileName;
}

void TBookFiles::keepRemoved(bool keep)
{
    fStore.keepRemoved(keep);
}

QString TBookFiles::bookFileName(const QString& bookId)
{
    QMutexLocker locker(&fStore.lock());
    const TAddressBook* book = fStore.books().getAddressBookById(bookId);
    // An empty name stands for an unknown book as well as for a book without a file.
    return book ? book->file_name : QString();
}

QList<TBookFiles::TBookWrite> TBookFiles::takeWrites(const QList<TBookWrite>& books)
{
    // Takes just the id and file name from each entry and builds new entries from the store's
    // present items. Entries without a file name or with a damaged file are dropped here, so
    // writeBooks does not report them, whereas takeAllWrites keeps damaged books in its list.
    QMutexLocker locker(&fStore.lock());
    QList<TBookWrite> writes;
    for (const TBookWrite& book : books) {
        if (book.fileName.isEmpty())
            continue;
        // A temporary book carries the two values needed for the key, so the check works without
        // finding the book in the list.
        TAddressBook key;
        key.id = book.bookId;
        key.file_name = book.fileName;
        // A damaged file that is kept stays as it is.
        if (fStore.damagedBooks().contains(TConnectionStore::damagedBookKey(key)))
            continue;
        writes.append({book.bookId, book.fileName, {}, {}, true});
    }
    fillItems(writes);
    return writes;
}

QList<TBookFiles::TBookWrite> TBookFiles::takeAllWrites()
{
    QMutexLocker locker(&fStore.lock());
    QList<TBookWrite> writes;
    for (const TAddressBook* book : std::as_const(fStore.books().fBooks)) {
        if (!book->active)
            continue;
        const bool damaged = fStore.damagedBooks().contains(TConnectionStore::damagedBookKey(*book));
        // A damaged book stays in the list with write set to false: fillItems gives it no items,
        // and writeBooks reports it as not written.
        writes.append({book->id, book->file_name, {}, {}, !damaged});
    }
    fillItems(writes);
    return writes;
}

void TBookFiles::fillItems(QList<TBookWrite>& writes)
{
    // Both callers hold the store's lock, which this needs because it walks the store's lists. The
    // index lets one pass over the items serve all books; it keeps several positions per id
    // because one book may be due for more than one file.
    QHash<QString, QList<qsizetype>> byBook;
    for (qsizetype i = 0; i < writes.size(); ++i) {
        if (writes[i].write)
            byBook[writes[i].bookId].append(i);
    }
    if (byBook.isEmpty())
        return;
    for (TGroup* g : std::as_const(fStore.groups())) {
        if (g->fKind != 0)
            continue;
        const auto found = byBook.constFind(g->ab_id);
        if (found == byBook.cend())
            continue;
        for (const qsizetype i : *found)
            writes[i].groups.append(g);
    }
    for (TConnection* c : std::as_const(fStore.connections())) {
        const auto found = byBook.constFind(c->ab_id);
        if (found == byBook.cend())
            continue;
        // Done before the connection is handed to the writer, so a password that is not to be kept
        // does not reach the file.
        clearPasswordsNotKept(*c);
        for (const qsizetype i : *found)
            writes[i].connections.append(c);
    }
}

void TBookFiles::clearPasswordsNotKept(TConnection& connection)
{
    // A password the user chose not to keep leaves memory as well.
    TMyXmlLocker locker(&connection);
    // The setters are called only while a stored value is left, so connections already cleared are
    // not touched again at each save.
    if (!connection.SavePass && !connection.pwd_v2.isEmpty())
        connection.setPassword(QString());
    if (!connection.my_user_save_password && !connection.my_user_password_v2.isEmpty())
        connection.setMyUserPassword(QString());
}

QStringList TBookFiles::writeBooks(const QList<TBookWrite>& writes, const QString& optionsFile,
                                   const std::function<void(const QString&)>* observer)
{
    // The backup calls come before the first worker starts, so they meet the files as they were
    // before this save. Books that will not be written are included.
    TViewerBackup::backupFile(optionsFile, QString());

    // One task per file: books that name the same file are written one after
    // the other, in list order, as they would be without the workers.
    QList<QList<qsizetype>> tasks;
    QHash<QString, qsizetype> taskOfFile;
    QSet<qsizetype> unwritten;
    for (qsizetype i = 0; i < writes.size(); ++i) {
        const TBookWrite& write = writes[i];
        TViewerBackup::backupFile(write.fileName, write.bookId);
        if (!write.write) {
            unwritten.insert(i);
            continue;
        }
        // With the files a.xml, b.xml, a.xml the tasks become {0, 2} and {1}: the two writes to
        // a.xml share a task and cannot overlap, and the later entry's content remains. Names are
        // compared as plain text.
        auto it = taskOfFile.constFind(write.fileName);
        if (it == taskOfFile.cend()) {
            taskOfFile.insert(write.fileName, tasks.size());
            tasks.append(QList<qsizetype>{i});
        } else {
            tasks[*it].append(i);
        }
    }
    // The workers share the set of failures, so each insertion is locked. The reading below needs
    // no lock, since runEach returns only after the workers are done.
    QMutex unwrittenMutex;
    runEach(tasks.size(), [&](qsizetype t) {
        for (const qsizetype i : std::as_const(tasks[t])) {
            const TBookWrite& write = writes[i];
            // Called on a worker thread just before the book is written, possibly for several
            // books at once, so an observer has to cope with parallel calls. A null pointer and an
            // empty function are both allowed.
            if (observer && *observer)
                (*observer)(write.bookId);
            const QByteArray bytes = TAddressBookFile::toBytes(write.groups, write.connections);
            // Creates the folder (false when it cannot), private like the file.
            if (bytes.isEmpty() || write.fileName.isEmpty() || !TSafeFile::write(write.fileName, bytes, true)) {
                QMutexLocker unwrittenLocker(&unwrittenMutex);
                unwritten.insert(i);
            }
        }
    });
    // The ids come out in list order and once each. A book with two files is named here if either
    // of them was not written.
    QStringList notWritten;
    for (qsizetype i = 0; i < writes.size(); ++i) {
        if (unwritten.contains(i) && !notWritten.contains(writes[i].bookId))
            notWritten.append(writes[i].bookId);
    }
    return notWritten;
}

// ---- import

namespace {

// One pending step of the import's merge: the children of a group in the file are to be placed
// into a group of the book. Both ids of the receiving group are kept, because a child stores a
// run-time and a stored parent id.
struct TFront
{
    QString fileParentId; // parent id inside the imported file
    QString groupId;      // run-time id of the group that takes the children
    QString groupXmlId;   // that group's stored id
};

} // namespace

bool TBookFiles::importConnectionsFromFile(const QString& fileName, const QString& targetGroupId,
                                                   int& connections, int& groups)
{
    // Only the named file is read; unlike loading a book, an import does not turn to a backup
    // copy.
    return importConnectionsFromBytes(TSafeFile::readAll(fileName), fileName, targetGroupId, connections, groups);
}

bool TBookFiles::importConnectionsFromBytes(const QByteArray& bytes, const QString& fileName,
                                            const QString& targetGroupId, int& connections, int& groups)
{
    // Set first, so that the counts are 0 on each failing return.
    connections = 0;
    groups = 0;
    // The file is read before the lock is taken: reading it touches nothing
    // the workers look at.
    QList<TConnection*> fileConnections;
    QList<TGroup*> fileGroups;
    int repaired = 0;
    QString rootName;
    if (!readBookBytes(ImportRootId, bytes, fileConnections, fileGroups, repaired, &rootName))
        return false;

    QMutexLocker locker(&fStore.lock());
    TGroup* target = fStore.groupById(targetGroupId, true);
    // The reader accepts a document with any root name, so the name is checked here. Until the
    // items join the store they belong to this function, which is why a refusal deletes them.
    if (rootName != XmlTagNameAddressBook || !target || fStore.refuseEditOfDamagedBook(target->ab_id)) {
        qDeleteAll(fileConnections);
        qDeleteAll(fileGroups);
        return false;
    }
    reportRepairs(fileName, repaired);
    const QString bookId = target->ab_id;
    const QString targetRuntimeId = target->fRuntimeId;
    const QString targetXmlId = target->fXmlId;

    // Orphans go to the top of the imported file.
    QSet<QString> fileGroupIds;
    for (TGroup* g : std::as_const(fileGroups))
        fileGroupIds.insert(g->fRuntimeId);
    for (TGroup* g : std::as_const(fileGroups)) {
        if (g->fParentId != ImportRootId && !fileGroupIds.contains(g->fParentId))
            g->fParentId = ImportRootId;
    }
    for (TConnection* c : std::as_const(fileConnections)) {
        if (c->fParentId != ImportRootId && !fileGroupIds.contains(c->fParentId))
            c->fParentId = ImportRootId;
    }

    // New stored ids, parent links following.
    QHash<QString, QString> newXmlIds;
    // With fresh ids the same file can be imported twice into one book without two items sharing a
    // stored id.
    for (TGroup* g : std::as_const(fileGroups)) {
        const QString fresh = TMyXmlBaseWithId::generateId();
        newXmlIds.insert(g->fXmlId, fresh);
        g->fXmlId = fresh;
        g->ab_id = bookId;
    }
    // A separate pass, because a group may stand before its parent and the table of new ids has to
    // be complete first. Top items get their stored parent in the merge below.
    for (TGroup* g : std::as_const(fileGroups)) {
        auto it = newXmlIds.constFind(g->fXmlParentId);
        if (it != newXmlIds.cend())
            g->fXmlParentId = *it;
    }
    for (TConnection* c : std::as_const(fileConnections)) {
        c->fInternalId = TMyXmlBaseWithId::generateId();
        c->ab_id = bookId;
        auto it = newXmlIds.constFind(c->fXmlParentId);
        if (it != newXmlIds.cend())
            c->fXmlParentId = *it;
    }

    // Indexes.
    QHash<QString, QList<TGroup*>> fileGroupsByParent;
    // The index by run-time parent lets the merge fetch the children of a group directly instead
    // of searching the whole file for each one.
    for (TGroup* g : std::as_const(fileGroups))
        fileGroupsByParent[g->fParentId].append(g);
    QHash<QString, QList<TConnection*>> fileConnectionsByParent;
    for (TConnection* c : std::as_const(fileConnections))
        fileConnectionsByParent[c->fParentId].append(c);
    QHash<QString, QList<TGroup*>> existingGroupsByParent;
    for (TGroup* g : std::as_const(fStore.groups())) {
        if (g->ab_id == bookId)
            existingGroupsByParent[g->fParentId].append(g);
    }
    // Parent id and caption joined by a line break, in the same form that connectionKey builds
    // below; the two must stay alike or clashes go unnoticed.
    QSet<QString> connectionKeys;
    for (TConnection* c : std::as_const(fStore.connections())) {
        if (c->ab_id == bookId)
            connectionKeys.insert(c->fParentId + QLatin1Char('\n') + c->Caption);
    }
    auto connectionKey = [](const QString& parent, const QString& caption) {
        return parent + QLatin1Char('\n') + caption;
    };

    // Merge: a file group whose caption is already taken at its new place
    // merges into the group there, and its children follow into that group.
    // The captions taken at a place, its existing groups (the first of a
    // caption wins) and the file groups placed there, are gathered once per
    // place: many file groups merging into one group do not gather its
    // children again each time.
    QHash<QString, QHash<QString, TGroup*>> captionsAt; // place -> caption -> group
    const auto captionsOf = [&](const QString& groupId) -> QHash<QString, TGroup*>& {
        auto it = captionsAt.find(groupId);
        if (it == captionsAt.end()) {
            it = captionsAt.insert(groupId, {});
            for (TGroup* g : existingGroupsByParent.value(groupId)) {
                if (!it->contains(g->caption))
                    it->insert(g->caption, g);
            }
        }
        return *it;
    };
    QSet<TGroup*> merged;
    std::vector<TFront> stack;
    // The merge starts with the file's top items going into the target group. Parent links hold no
    // circles after the repair and each group has one parent, so a group is pushed at most once
    // and the loop ends.
    stack.push_back({ImportRootId, targetRuntimeId, targetXmlId});
    while (!stack.empty()) {
        const TFront front = stack.back();
        stack.pop_back();

        // Valid until the next place is looked up.
        QHash<QString, TGroup*>& captions = captionsOf(front.groupId);
        for (TGroup* g : fileGroupsByParent.value(front.fileParentId)) {
            g->fParentId = front.groupId;
            g->fXmlParentId = front.groupXmlId;
            // If the target already has a group "Work" and the file brings one too, the file's
            // "Work" is marked as merged, and a new step sends its children into the existing
            // group.
            if (TGroup* same = captions.value(g->caption)) {
                merged.insert(g);
                stack.push_back({g->fRuntimeId, same->fRuntimeId, same->fXmlId});
                continue;
            }
            // A group that finds its caption free keeps its subtree, so no step is pushed for it:
            // its children already name it as parent. Entering its caption makes a second file
            // group of that name at this place merge into it.
            captions.insert(g->caption, g);
        }
        for (TConnection* c : fileConnectionsByParent.value(front.fileParentId)) {
            c->fParentId = front.groupId;
            c->fXmlParentId = front.groupXmlId;
            // Connections are never merged. If "Server" exists in the receiving group, the
            // imported one is added as "Server - Copy", in the user's language, and the existing
            // one stays untouched.
            if (connectionKeys.contains(connectionKey(front.groupId, c->Caption)))
                c->Caption = QCoreApplication::translate("TConnectionManager", "%1 - Copy").arg(c->Caption);
            connectionKeys.insert(connectionKey(front.groupId, c->Caption));
        }
    }

    QList<TGroup*> added;
    // A merged group has handed its children on and is deleted here; the others pass into the
    // store.
    for (TGroup* g : std::as_const(fileGroups)) {
        if (merged.contains(g)) {
            delete g;
            continue;
        }
        added.append(g);
    }
    fStore.groups().append(added);
    fStore.connections().append(fileConnections);
    // Merged groups are not counted: a file with three groups, one of them merged, and five
    // connections reports two groups and five connections.
    connections = int(fileConnections.size());
    groups = int(added.size());
    // Announced by parent: the items whose parent was there before.
    QSet<QString> addedGroupIds;
    for (TGroup* g : std::as_const(added))
        addedGroupIds.insert(g->fRuntimeId);
    TItemsByParent top;
    // A new group with ten connections is thus announced as one group, and its connections are not
    // listed separately.
    for (TGroup* g : std::as_const(added)) {
        if (!addedGroupIds.contains(g->fParentId))
            top.addGroup(g->fParentId, g->fRuntimeId);
    }
    for (TConnection* c : std::as_const(fileConnections)) {
        if (!addedGroupIds.contains(c->fParentId))
            top.addConnection(c->fParentId, c->fRuntimeId);
    }
    // Comes after the store's lists were extended, so the announced ids can already be found
    // there.
    top.forEach([this](const QString& parentId, const QStringList& groupIds, const QStringList& connectionIds) {
        fStore.changes().inserted(parentId, groupIds, connectionIds);
    });

    TAddressBook* book = fStore.books().getAddressBookById(bookId);
    // The synchronisation gets the whole set, including items inside new groups, and not just the
    // top ones that were announced.
    if (book && book->enable_online_sync)
        fSync.postAddEditEntities(bookId, fileConnections, added);
    return true;
}

// ---- list of books

void TBookFiles::setAddressBookList(TAddressBookList& list)
{
    QMutexLocker locker(&fStore.lock());
    // The books are cleared before the new ones are taken over, so `list` must not be the store's
    // own list.
    fStore.books().clearBooks();
    fStore.books().assign(list);
    // The built-in book is made anew from fixed values each time and put in front.
    // getAddressBookList leaves it out, so a list can go out, be edited and come back without
    // holding it twice.
    auto* general = new TAddressBook();
    general->id = TAddressBook::GeneralAddressBookId;
    general->active = true;
    general->default_book = true;
    general->caption = GeneralAddressBookCaption;
    general->file_name = generalAddressBookFileName();
    // The lookups of the book list rely on the list's own lock, so the insertion takes it in
    // addition to the store's.
    TMyXmlLocker booksLocker(&fStore.books());
    fStore.books().fBooks.insert(0, general);
}

void TBookFiles::getAddressBookList(TAddressBookList& list)
{
    QMutexLocker locker(&fStore.lock());
    list.clearBooks();
    list.assign(fStore.books());
    TMyXmlLocker listLocker(&list);
    // Removes the default books from the caller's copy; the store keeps its own. Running backwards
    // keeps the remaining indexes valid, and a book taken out no longer belongs to the list, so it
    // is deleted here.
    for (qsizetype i = list.fBooks.size() - 1; i >= 0; --i) {
        if (list.fBooks[i]->default_book)
            delete list.fBooks.takeAt(i);
    }
}
