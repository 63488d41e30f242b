#pragma once

#include "addressbook/bookfiles.h"
#include "addressbook/booksaver.h"
#include "addressbook/booksync.h"
#include "addressbook/connectionstore.h"
#include "logonsequence.h"
#include "addressbook/treeedits.h"

#include "addressbook/addressbooklist.h"
#include "addressbook/addressbookoptions.h"
#include "core/connectionhold.h"
#include "core/mainaction.h"

#include <QByteArray>
#include <QList>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TAbFragment;
class TConnection;
class TGroup;
class TMyABEntity;
class TMyMessage;
class TMyXmlBase;
class ISyncServerAccounts;
class TLogoffThread;
class TMyViewerAuthCredentials;
class TViewerAuthThread;

// Owner of everything loaded from the address books, and the front through
// which the rest of the program edits them and logs on to and off from
// Hosts. The manager is thin: the work is done by a few plain parts with one
// job each, which it owns and forwards to:
// - TConnectionStore: the connections and groups of every book in two flat
//   lists, the list of books, one root group per active book, the lookups and
//   walks, the removed objects and the workers' holds;
// - TBookFiles: loading, saving, importing and exporting book files;
// - TTreeEdits: fragments, moves, copies, deletions, server content;
// - TBookSync: posting edits to the servers of synchronised books, the skip
//   list;
// - TBookSaver: writing the books that changed, shortly after their last
//   change, on a worker thread.
// The logon and the logoff are the manager's own (logonorchestration.cpp),
// ordered per connection by TLogonSequence.
//
// Threads. The lists change only on the user-interface thread, always under
// the one recursive lock. Worker threads get a connection only as a hold
// (holdConnectionById, which the application puts behind the hook
// GlobalViewer::FindConnectionById) and read and write it under the record's
// own lock. The lookups that give bare pointers (getConnectionById,
// allConnections, the walks) are for the user-interface thread: a pointer is
// good until control returns to the event loop. Connections and groups taken
// out of the lists are not freed at once: they are parked in the removed
// list, which frees the oldest when it holds more than RemovedListLimit
// objects, never one that is held.
//
// Changes of the tree's structure are announced when the operation that made
// them has ended, on the user-interface thread, outside the lock, in the order
// they happened (itemsInserted ... booksReset below), so that the trees of the
// main window can follow them instead of rebuilding after every edit.
//
// Edits and saving. The windows never write records of the books nor save
// them: they call the operations below (renameItem, createConnection,
// createGroup, deleteItems, moveObjectsEx, copyObjectsEx, editConnection,
// connectionsEdited, importConnectionsFromFile). Each writes the records
// (stored fields of listed records only under the record's own lock),
// posts to the server where the book is synchronised, announces the change,
// and marks the book changed: every book that an announced change touches
// is marked, and markBookChanged marks one whose content changed otherwise.
// The saver (TBookSaver) writes the marked books shortly after the last
// change on a worker thread; saveChangedAddressBooks writes what is still
// marked at the end of the program, and loading the books writes what is
// still marked first.
class TConnectionManager : public QObject
{
    Q_OBJECT

public:
    // The tag names of a book file (TAddressBookFile's).
    static const QString& XmlTagNameAddressBook;      // "address_book"
    static const QString& XmlTagNameConnections;      // "connections"
    static const QString& XmlTagNameGroups;           // "groups"
    static const QString& AddressBookSubfolder;       // "address_books"
    static const QString& GeneralAddressBookFileName; // "general_ab.xml"
    static const QString& GeneralAddressBookCaption;  // "General"
    static const QString& ImportRootId;               // "import-root"

    static constexpr qsizetype RemovedListLimit = TConnectionStore::RemovedListLimit;
    static constexpr int MaxGroupPathDepth = TConnectionStore::MaxGroupPathDepth;
    static constexpr qint32 DefaultHostPort = TBookFiles::DefaultHostPort;
    static constexpr int MaxSyncBookIdLength = TBookFiles::MaxSyncBookIdLength;

    // Messages posted to an address-book server account.
    static constexpr qint32 MsgAddEditEntities = TBookSync::MsgAddEditEntities;
    static constexpr qint32 MsgDeleteConnections = TBookSync::MsgDeleteConnections;
    static constexpr qint32 MsgDeleteGroups = TBookSync::MsgDeleteGroups;
    static constexpr qint32 MsgMoveEntities = TBookSync::MsgMoveEntities;

    explicit TConnectionManager(QObject* parent = nullptr);
    ~TConnectionManager() override;

    QRecursiveMutex& lock() { return fStore.lock(); }
    void setOptions(IAddressBookOptions* options);
    IAddressBookOptions* options() const { return fOptions; }
    // The address-book server accounts that synchronised books post to; none
    // by default (no book counts as connected then).
    void setSyncServerAccounts(ISyncServerAccounts* accounts) { fSync.setAccounts(accounts); }

    // ---- store, lookups and walks

    // Null for an empty id (without taking the lock). User-interface thread.
    TConnection* getConnectionById(const QString& id);
    // The listed connection with that run-time id, kept valid until the hold
    // ends; an empty hold when none. Any thread.
    TConnectionHold holdConnectionById(const QString& id);
    // Holds not yet released, on one connection or on all (tests and
    // diagnostics). Every hold must end before the manager is destroyed.
    int holdCount(const TConnection& connection);
    int holdCount();
    // User-interface thread only; takes no lock.
    TGroup* getGroupById(const QString& id, bool withRoots);
    TAddressBook* getAddressBookById(const QString& id);
    TGroup* getRootByAddressBookId(const QString& bookId);
    // The root of the first active book; user-interface thread only.
    TGroup* mainRoot();
    // The group of kind TGroup::KindUpMarker that stands behind the up row of
    // the main window's items tree: one per manager, never in a list.
    TGroup& upMarkerGroup() { return *fUpMarker; }
    QList<TGroup*> getRoots();
    QList<TConnection*> allConnections();
    QList<TGroup*> allGroups();
    QList<TConnection*> getConnectionList(const QString& groupId, bool recursive);
    QList<TGroup*> getGroupList(const QString& groupId, bool recursive);
    bool hasGroupReadOnlyObjects(const QString& groupId);
    // Tree walks under the lock. A callback returning false ends the walk of
    // its level; the calling level goes on. A group is walked once even when
    // damaged parent links lead to it twice. A callback may call the manager
    // again; changes it makes to the lists do not alter the walk in progress.
    void enumConnections(const std::function<bool(TConnection&)>& callback, const QString& groupId,
                         const QString& bookId, bool recursive);
    void enumGroups(const std::function<bool(TGroup&, int)>& callback, const QString& groupId, const QString& bookId,
                    bool recursive);
    // Captions from the book's root down to the connection's group, joined
    // with "\"; at most MaxGroupPathDepth captions.
    QString connectionGroupPath(TConnection& connection);

    void fillRoots();
    void fillNormalRoots();
    // Takes every connection and group out of the lists (into the removed list).
    void clearLists();
    // False when that object or another with its run-time id is listed, or
    // when its book is one whose damaged file is kept (bookEditRefusal);
    // otherwise the manager owns it.
    bool addConnection(TConnection& connection);
    // The same for a group.
    bool addGroup(TGroup& group);
    void addToRemoved(TMyXmlBase& object);
    QList<TMyXmlBase*> removedObjects();
    // The default settings of the options; keeps the identity and the place.
    void resetConnectionOptions(TConnection& connection);
    void doConnectionViewUpdate(const QString& id);

    // ---- address-book files

    // Writes the books still marked changed first.
    bool loadAddressBooks();
    // Reads one book file (or its ".bak" copy) and appends its items, with
    // damaged parent links and duplicate ids repaired.
    static bool loadAddressBooksFromFile(const QString& bookId, const QString& fileName,
                                         QList<TConnection*>& connections, QList<TGroup*>& groups);
    // Reads book-file bytes as loadAddressBooksFromFile does with a file.
    static bool loadAddressBookFromBytes(const QString& bookId, const QByteArray& bytes,
                                         QList<TConnection*>& connections, QList<TGroup*>& groups,
                                         const QString& fileNameForLog = QString());
    // Writes every active book now, on this thread, after a write of the
    // saver that runs (the end of the program). False when a book was not
    // written: its write failed, or its file failed to load and is kept as
    // it is (see failedBookIds); `notWritten` receives the ids of those
    // books.
    bool saveAddressBooks(QStringList* notWritten = nullptr);
    // The end of the program: writes now, on this thread, after a write of
    // the saver that runs, the books marked changed and those of connections
    // whose logon has not ended (a logon writes what it learnt of the Host
    // into the record before its end marks the book). A book that nothing
    // changed is not written. False when a write failed; `notWritten`
    // receives those books.
    bool saveChangedAddressBooks(QStringList* notWritten = nullptr);
    // The book's content changed in a way no announced change shows (a
    // logon's Host version, a pinned certificate): the saver writes it.
    void markBookChanged(const QString& bookId);
    TBookSaver& bookSaver() { return fSaver; }
    // The book file of the items of one book (root groups left out). The
    // passwords of connections that do not keep them are cleared in the
    // records as well. Empty when the document cannot be built.
    static QByteArray serializeAddressBook(const QString& bookId, const QList<TConnection*>& connections,
                                           const QList<TGroup*>& groups);
    static bool saveAddressBooksToFile(const QString& bookId, const QString& fileName,
                                       const QList<TConnection*>& connections, const QList<TGroup*>& groups,
                                       bool keepBackup);
    static bool createNewAddressBookFile(const QString& fileName);
    bool exportAddressBookToFile(const QString& bookId, const QString& fileName);
    bool importConnectionsFromFile(const QString& fileName, const QString& targetGroupId, int& connections,
                                   int& groups);
    void setAddressBookList(TAddressBookList& list);
    void getAddressBookList(TAddressBookList& list);
    TAddressBookList& addressBookList() { return fStore.books(); }
    // Books whose file and ".bak" copy both failed to load at the last
    // loadAddressBooks. Their files are left as they are: saving skips them,
    // and edits into them (a connection or group added, an import, a move or
    // copy) are refused, until they load again or the person chooses to
    // replace the damaged file (allowSavingFailedBook): from then on the book
    // is edited and saved over it.
    QStringList failedBookIds();
    void allowSavingFailedBook(const QString& bookId);
    // Why the book cannot be edited now, for the person; empty when it can.
    QString bookEditRefusal(const QString& bookId);
    // The built-in book's file: <configuration folder>address_books/general_ab.xml.
    static QString generalAddressBookFileName();
    // The file of a synchronised book, <configuration folder>address_books/
    // ab_sync_<id>.xml, for an id in braced UUID form or of at most
    // MaxSyncBookIdLength characters A-Z, a-z, 0-9, "_" and "-"; any other id
    // is refused with a log line and gives an empty string.
    static QString syncAddressBookFileName(const QString& bookId);
    static bool isSafeSyncBookId(const QString& bookId);

    // ---- tree edits

    void fillFragment(const QList<TConnection*>& connections, const QList<TGroup*>& groups, TAbFragment& fragment,
                      bool copy);
    bool isChildGroupOfParent(const QString& childId, const QString& parentId);
    bool isChildConnectionOfParent(const QString& connectionId, const QString& groupId);
    TConnection* getXmlConnectionById(const QString& storedId, const QString& bookId);
    TGroup* getXmlGroupById(const QString& storedId, const QString& bookId, bool withRoots);
    void resetFragmentRoot();
    bool moveObjects(TAbFragment& fragment, const QString& targetGroupId, const QString& targetBookId,
                     TAbFragment& moved, bool checkReadOnly);
    bool moveObjectsEx(TAbFragment& fragment, const QString& targetGroupId);
    bool copyObjects(TAbFragment& fragment, const QString& targetGroupId, const QString& targetBookId,
                     bool checkReadOnly);
    bool copyObjectsEx(TAbFragment& fragment, const QString& targetGroupId);
    static void renewAllIds(QList<TConnection*>* connections, QList<TGroup*>* groups);
    static void renewGroupsIds(QList<TConnection*>* connections, QList<TGroup*>* groups);
    void correctGroupsHierarchy(const QString& rootStoredId, const QString& rootRuntimeId,
                                QList<TConnection*>& connections, QList<TGroup*>& groups);
    bool deleteConnection(const QString& id);
    bool deleteGroup(const QString& id);

    // ---- edits the person makes

    // The connection's or folder's caption, as typed; posted to the server
    // of a synchronised book and announced as changed. False when no
    // listed connection or group has that run-time id.
    bool renameItem(const QString& runtimeId, const QString& caption);
    // A new connection or folder: listed (addConnection, addGroup) and
    // posted to the server of a synchronised book.
    bool createConnection(TConnection& connection);
    bool createGroup(TGroup& group);
    // The connections, then the folders with everything below them; the
    // servers of synchronised books learn of it. False when the server of
    // a synchronised book among them is not connected: the local deletion
    // stays, the server does not learn of it.
    bool deleteItems(const QStringList& connectionIds, const QStringList& groupIds);
    // Runs `edit` on the listed connection under its lock; when it returns
    // true (something changed), the change is announced and the book
    // marked. False when no such connection is listed or nothing changed.
    bool editConnection(const QString& runtimeId, const std::function<bool(TConnection&)>& edit);
    // The connections' records were written by a dialog (the connection
    // properties): announced as changed and their books marked.
    void connectionsEdited(const QStringList& runtimeIds);

    // ---- synchronised books

    bool isBookConnected(TAddressBook& book);
    bool isBookConnected(const QString& bookId);
    bool syncSendMessage(const QString& bookId, TMyMessage& message);
    bool postAddEditEntities(const QString& bookId, const QList<TConnection*>& connections,
                             const QList<TGroup*>& groups);
    bool postAddEditConnection(const QString& bookId, TConnection& connection);
    bool postAddEditGroup(const QString& bookId, TGroup& group);
    bool postDeleteEntities(const QString& bookId, const QList<QString>& connectionIds,
                            const QList<QString>& groupIds);
    bool postMoveEntities(const QString& sourceBookId, const QString& targetBookId, const QString& targetGroupId,
                          const QList<QString>& connectionIds, const QList<QString>& groupIds);
    void updateSyncBooks(const QString& accountId);
    void syncAddressBookContent(TMyABEntity& entity);
    void addToSkipList(const QString& id);
    void removeFromSkipList(const QString& id);
    bool isInSkipList(const QString& id);

    // ---- logon

    // Makes the logon window for a logon that may ask the user; set on the
    // manager by the user-interface library (TAuthForm::install), as the
    // manager itself holds no widgets. Without one no window is made.
    using AuthFormFactory = std::function<void(TConnectionManager& manager, TViewerAuthThread& thread,
                                               const QString& runtimeId)>;
    void setAuthFormFactory(AuthFormFactory factory) { fAuthFormFactory = std::move(factory); }

    // Starts a logon unless one runs for the connection; once it has
    // succeeded, an action above None comes back through startActionRequired.
    void tryLogin(TConnection& connection, TMainAction action, bool needLogon, bool showForm,
                  TMyViewerAuthCredentials* credentials);
    // A logon thread, unstarted, whose end runs authThreadFinishedHandler.
    TViewerAuthThread* createAndInitAuthThread(const QString& runtimeId, TMyViewerAuthCredentials* credentials);
    // Starts a thread of createAndInitAuthThread in its turn: at once, or
    // once the logoff of the connection that is on its way has ended (the
    // logons and logoffs of a connection run one at a time, in the order
    // asked for, see TLogonSequence). A thread stopped while it waits ends
    // as cancelled without opening a channel.
    void startAuthThread(TViewerAuthThread& thread);
    // The end of a logon, on the user-interface thread.
    void authThreadFinishedHandler(TViewerAuthThread& thread);
    // A logon the person gives up (its window cancelled or closed) while
    // its thread still waits for its turn behind a logoff of the
    // connection: it is taken out of the line and ends at once as cancelled,
    // without a channel, so that the connection no longer counts as logging
    // on; the logoff it waited for is stopped. False when the thread does
    // not wait (it runs or has ended): the caller stops it itself.
    bool cancelWaitingLogon(TViewerAuthThread& thread);
    // Closes the logon window of the connection, when one is open: the
    // logon it follows stops and no new attempt comes after it. For a
    // caller that started a logon with a window and no longer waits for it.
    void closeLogonWindow(const QString& runtimeId) { Q_EMIT logonWindowCloseRequested(runtimeId); }
    // Log text of a final logon status.
    static QString logonStatusText(qint32 status);
    // The logons and logoffs running and waiting (tests and diagnostics).
    const TLogonSequence& logonSequence() const { return fSequence; }

    // ---- logoff

    // Tells a logged-on Host on a worker thread, then clears the local state;
    // a connection that only reached its Host is cleared at once. In its
    // turn: after the logon that runs (the logoff then ends the session that
    // logon leaves), and never twice in a row. A connection that is not
    // logged on while a logon of it runs is left to that logon.
    void logoffConnection(TConnection& connection);
    // Forgets the logon: flags, addresses and the session key.
    void localLogoffConnection(const QString& runtimeId);
    // For the program's end: gives the logoffs on their way up to graceMs
    // to tell their Hosts, then stops the rest and waits for them, which
    // takes moments whatever the Hosts do. Their ends are handled by the
    // event loop, if it runs again.
    static constexpr int QuitLogoffGraceMs = 2000;
    void stopLogoffs(int graceMs);

Q_SIGNALS:
    // A logon of tryLogin succeeded and its action is to open now (emitted
    // before authThreadFinished).
    void startActionRequired(const QString& id, TMainAction action);
    void connectionViewUpdated(const QString& id);
    void authThreadFinished(TViewerAuthThread* thread);
    // closeLogonWindow: the logon window of the connection closes.
    void logonWindowCloseRequested(const QString& runtimeId);

    // The tree's structure changed (see TTreeChange): emitted when the
    // operation that changed it has ended, on the user-interface thread,
    // outside the lock. Items are named by run-time id; a parent is a group's
    // run-time id, or a book's id for the top of a book. A group named here
    // brings its subtree along.
    void itemsInserted(const QString& parentId, const QStringList& groupIds, const QStringList& connectionIds);
    void itemsRemoved(const QString& parentId, const QStringList& groupIds, const QStringList& connectionIds);
    void itemsMoved(const QString& oldParentId, const QString& newParentId, const QStringList& groupIds,
                    const QStringList& connectionIds);
    // Fields shown in the trees changed in place (a caption, the book).
    void itemsChanged(const QStringList& groupIds, const QStringList& connectionIds);
    // Every item of the book was replaced (content from its server).
    void bookReset(const QString& bookId);
    // The roots and every item were replaced (books loaded, roots rebuilt,
    // lists cleared).
    void booksReset();

private:
    // Emits the recorded changes of the tree when it goes out of scope: every
    // public operation that may change the structure makes one.
    class TAnnouncement
    {
    public:
        explicit TAnnouncement(TConnectionManager& manager) : fManager(manager) {}
        ~TAnnouncement() { fManager.announceTreeChanges(); }
        TAnnouncement(const TAnnouncement&) = delete;
        TAnnouncement& operator=(const TAnnouncement&) = delete;

    private:
        TConnectionManager& fManager;
    };
    void announceTreeChanges();
    // The books the changes touch (under the lock).
    QStringList booksOf(const QList<TTreeChange>& changes);
    // A logoff in its turn, with its generation.
    void runLogoff(const QString& runtimeId, quint64 generation);
    // localLogoffConnection, only while the connection's session has that
    // key.
    void forgetSession(const QString& runtimeId, quint32 sessionKey);

    TConnectionStore fStore;
    TBookSync fSync{fStore};
    TBookFiles fFiles{fStore, fSync};
    TTreeEdits fEdits{fStore, fSync};
    // After the parts it uses: destroyed first, it waits for its write.
    TBookSaver fSaver{fFiles};
    TLogonSequence fSequence;
    // The logoff thread running for a connection, by run-time id.
    QHash<QString, QPointer<TLogoffThread>> fLogoffs;
    IAddressBookOptions* fOptions = nullptr;
    AuthFormFactory fAuthFormFactory;
    std::unique_ptr<TGroup> fUpMarker;
};

namespace GlobalViewer {
// The one connection manager, created at start-up and never deleted; null before.
extern TConnectionManager* ConnectionManager;
} // namespace GlobalViewer
