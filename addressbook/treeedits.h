#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class TAbFragment;
class TAddressBook;
class TBookSync;
class TConnection;
class TConnectionStore;
class TGroup;
class TMyABEntity;

// Edits of the address-book tree: fragments of selected items, moves and
// copies (also between books, posted to synchronised books' servers),
// deletions, new ids for copies, and the content a server sends for a
// synchronised book. Works on the manager's store, under its lock, on the
// user-interface thread; every change of the structure is recorded in the
// store's changes.
class TTreeEdits
{
public:
    TTreeEdits(TConnectionStore& store, TBookSync& sync) : fStore(store), fSync(sync) {}

    // The selected items and everything below the selected groups; copies
    // of them when `copy` is set. An item below another selected group comes
    // along with that group only.
    void fillFragment(const QList<TConnection*>& connections, const QList<TGroup*>& groups, TAbFragment& fragment,
                      bool copy);
    void resetFragmentRoot();
    // Moves the fragment's top items, found by stored id and book, under the
    // target; nothing changes unless every item may move. `moved` receives
    // the moved items with their subtrees.
    bool moveObjects(TAbFragment& fragment, const QString& targetGroupId, const QString& targetBookId,
                     TAbFragment& moved, bool checkReadOnly);
    // A drop: moveObjects per source book, posted to the books' servers.
    bool moveObjectsEx(TAbFragment& fragment, const QString& targetGroupId);
    // Takes the fragment's items (copies, with new ids) under the target;
    // top items get captions that the target's children do not use yet.
    bool copyObjects(TAbFragment& fragment, const QString& targetGroupId, const QString& targetBookId,
                     bool checkReadOnly);
    // A drop of copies: copyObjects per source book, posted to the target's
    // server; every item ends in the store or is deleted.
    bool copyObjectsEx(TAbFragment& fragment, const QString& targetGroupId);
    bool deleteConnection(const QString& id);
    // The group, its subgroups and their connections; for a book's root, its
    // content only.
    bool deleteGroup(const QString& id);
    // Replaces the items of the entity's book with the server's, keeping the
    // objects (and run-time ids) of items still listed.
    void syncAddressBookContent(TMyABEntity& entity);

    // New run-time and stored ids, parent links following.
    static void renewAllIds(QList<TConnection*>* connections, QList<TGroup*>* groups);
    // New run-time ids for the groups, parent links following.
    static void renewGroupsIds(QList<TConnection*>* connections, QList<TGroup*>* groups);
    // The run-time parents from the stored ones, below the given root.
    static void correctGroupsHierarchy(const QString& rootStoredId, const QString& rootRuntimeId,
                                       QList<TConnection*>& connections, QList<TGroup*>& groups);

private:
    // What a move or copy of whole fragments starts from (moveObjectsEx,
    // copyObjectsEx), in the .cpp: the store's lock, held for the whole
    // edit, the target group and its book, and the source books.
    struct TDrop;

    TGroup* findMoveTarget(const QString& targetGroupId, const QString& targetBookId, bool checkReadOnly);
    // The group a move or copy of whole fragments lands in (an ordinary group
    // or a book root) with its book; null when either is missing.
    TGroup* dropTarget(const QString& targetGroupId, TAddressBook*& book);
    // The books the fragment's root items come from, first seen first.
    static QStringList sourceBookIds(TAbFragment& fragment);
    static QString uniqueCaption(const QString& caption, QSet<QString>& taken, QHash<QString, int>& lastCounter);
    // Takes copied items into `live` in the target's book; the top ones land
    // under the target with captions that its children do not use yet.
    // Returns the run-time ids of the top ones.
    template <typename Item>
    QStringList adoptCopies(const QList<Item*>& copies, QList<Item*>& live, const TGroup& target,
                            const QString& bookId, QString Item::*caption);

    TConnectionStore& fStore;
    TBookSync& fSync;
};
