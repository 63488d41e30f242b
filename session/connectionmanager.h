#pragma once

#include "addressbook/addressbooklist.h"
#include "core/connectionhold.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class TAbFragment;
class TConnection;
class TGroup;
class TMyABEntity;
class TMyMessage;
class TMyXmlBase;
class TOptBase;
class ISyncServerAccounts;
class TConnectionManager;
class TMyViewerAuthCredentials;
class TViewerAuthThread;

// What the connection manager reads and writes in the application's options:
// the default settings of a new connection and the list of server books the
// user declined. The application's options object implements it.
class IAddressBookOptions
{
public:
    virtual ~IAddressBookOptions() = default;
    // The options record: its lock guards the values below, and save(false)
    // marks it for writing.
    virtual TOptBase& optionsRecord() = 0;
    // "default_connection": a serialised connection document, empty when
    // none is stored.
    virtual QByteArray defaultConnection() = 0;
    // "skipped_ab_list": book ids joined with ";".
    virtual QString skippedAbList() = 0;
    virtual void setSkippedAbList(const QString& value) = 0;
};

// Owner of everything loaded from the address books: the connections and
// groups of every book in two flat lists, the list of books and one root
// group per active book. The tree is not stored as a tree: every item names
// its parent by run-time id (fParentId), and every lookup and walk follows
// those ids.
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
class TConnectionManager : public QObject, private IConnectionOwner
{
    Q_OBJECT

public:
    // The tag names of a book file (TAddressBookFile's).
    static const QString& XmlTagNameAddressBook; // "address_book"
    static const QString& XmlTagNameConnections; // "connections"
    static const QString& XmlTagNameGroups;      // "groups"
    static const QString AddressBookSubfolder;  // "address_books"
    static const QString GeneralAddressBookFileName; // "general_ab.xml"
    static const QString GeneralAddressBookCaption;  // "General"
    static const QString ImportRootId;                // "import-root"

    static constexpr qsizetype RemovedListLimit = 1000;
    static constexpr int MaxGroupPathDepth = 64;
    static constexpr qint32 DefaultHostPort = 5650;
    // Longest book id of the plain form accepted in a file name.
    static constexpr int MaxSyncBookIdLength = 64;

    // Messages posted to an address-book server account.
    static constexpr qint32 MsgAddEditEntities = 530;
    static constexpr qint32 MsgDeleteConnections = 540;
    static constexpr qint32 MsgDeleteGroups = 550;
    static constexpr qint32 MsgMoveEntities = 560;

    explicit TConnectionManager(QObject* parent = nullptr);
    ~TConnectionManager() override;

    QRecursiveMutex& lock() { return fLock; }
    void setOptions(IAddressBookOptions* options) { fOptions = options; }
    IAddressBookOptions* options() const { return fOptions; }
    // The address-book server accounts that synchronised books post to; none
    // by default (no book counts as connected then).
    void setSyncServerAccounts(ISyncServerAccounts* accounts) { fSyncServerAccounts = accounts; }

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

    bool loadAddressBooks();
    // Reads one book file (or its ".bak" copy) and appends its items, with
    // damaged parent links and duplicate ids repaired.
    static bool loadAddressBooksFromFile(const QString& bookId, const QString& fileName,
                                         QList<TConnection*>& connections, QList<TGroup*>& groups);
    // Reads book-file bytes as loadAddressBooksFromFile does with a file.
    static bool loadAddressBookFromBytes(const QString& bookId, const QByteArray& bytes,
                                         QList<TConnection*>& connections, QList<TGroup*>& groups,
                                         const QString& fileNameForLog = QString());
    // Writes every active book. False when a book was not written: its write
    // failed, or its file failed to load and is kept as it is (see
    // failedBookIds); `notWritten` receives the ids of those books.
    bool saveAddressBooks(QStringList* notWritten = nullptr);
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
    TAddressBookList& addressBookList() { return fBooks; }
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

    // Makes the logon window for a logon that may ask the user; set by the
    // user-interface library (the manager itself holds no widgets).
    using AuthFormFactory = std::function<void(TConnectionManager& manager, TViewerAuthThread& thread,
                                               const QString& runtimeId)>;
    static AuthFormFactory CreateAuthForm;

    // Starts a logon unless one runs for the connection.
    void tryLogin(TConnection& connection, int action, bool needLogon, bool showForm,
                  TMyViewerAuthCredentials* credentials);
    // A logon thread, unstarted, whose end runs authThreadFinishedHandler.
    TViewerAuthThread* createAndInitAuthThread(const QString& runtimeId, TMyViewerAuthCredentials* credentials);
    // The end of a logon, on the user-interface thread.
    void authThreadFinishedHandler(TViewerAuthThread& thread);
    // Log text of a final logon status.
    static QString logonStatusText(qint32 status);

    // ---- logoff

    // Tells a logged-on Host on a worker thread, then clears the local state;
    // a connection that only reached its Host is cleared at once.
    void logoffConnection(TConnection& connection);
    // Forgets the logon: flags, addresses and the session key.
    void localLogoffConnection(const QString& runtimeId);

Q_SIGNALS:
    void startActionRequired(const QString& id, int action);
    void connectionViewUpdated(const QString& id);
    void authThreadFinished(TViewerAuthThread* thread);

private:
    void addConnectionHold(TConnection& connection) override;
    void releaseConnectionHold(TConnection& connection) override;
    bool isConnectionListed(TConnection& connection) override;
    TConnection* findConnection(const QString& id);
    void trimRemoved();
    void takeOutOfRemoved(TMyXmlBase* object);
    // Takes the given objects out of the lists into the removed list.
    void removeFromLists(const QSet<TConnection*>& connections, const QSet<TGroup*>& groups);
    TGroup* findMoveTarget(const QString& targetGroupId, const QString& targetBookId, bool checkReadOnly);
    // True, with a log line, when edits of the book are refused because its
    // damaged file is kept.
    bool refuseEditOfDamagedBook(const QString& bookId);
    // The group a move or copy of whole fragments lands in (an ordinary group
    // or a book root) with its book; null when either is missing.
    TGroup* dropTarget(const QString& targetGroupId, TAddressBook*& book);
    // The books the fragment's root items come from, first seen first.
    static QStringList sourceBookIds(TAbFragment& fragment);
    QString uniqueCaption(const QString& caption, QSet<QString>& taken, QHash<QString, int>& lastCounter);
    // Takes copied items into `live` in the target's book; the top ones land
    // under the target with captions that its children do not use yet.
    template <typename Item>
    void adoptCopies(const QList<Item*>& copies, QList<Item*>& live, const TGroup& target, const QString& bookId,
                     QString Item::*caption);

    QRecursiveMutex fLock;
    QList<TConnection*> fConnections;
    QList<TGroup*> fGroups;
    TAddressBookList fBooks;
    QList<TMyXmlBase*> fRemoved;
    QSet<TMyXmlBase*> fRemovedSet;
    QList<TGroup*> fRoots;
    QHash<const TConnection*, int> fHolds;
    QSet<QString> fFailedBooks;
    IAddressBookOptions* fOptions = nullptr;
    ISyncServerAccounts* fSyncServerAccounts = nullptr;
};

namespace GlobalViewer {
// The one connection manager, created at start-up and never deleted; null before.
extern TConnectionManager* ConnectionManager;
} // namespace GlobalViewer
