#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Changes of the address-book tree's structure, in the order they happened,
// as the connection manager announces them to the trees of the main window
// (TConnectionManager::itemsInserted and its siblings). Items are named by
// run-time id; a parent is a group's run-time id, or a book's id for the top
// of a book (the id of its root). A group named here brings its whole subtree
// along.
struct TTreeChange
{
    enum TKind {
        Inserted,  // items added under parentId
        Removed,   // items taken away from under parentId
        Moved,     // items moved from oldParentId to parentId
        Changed,   // items whose fields changed in place (caption, book, flags)
        BookReset, // every item of bookId was replaced
        BooksReset // the books, their roots and all items were replaced
    };
    TKind kind = Changed;
    QString parentId;
    QString oldParentId;
    QString bookId;
    QStringList groupIds;
    QStringList connectionIds;

    bool operator==(const TTreeChange& other) const = default;
};

// Items of one change gathered by parent, the parents in the order first
// met and the items in the order given.
class TItemsByParent
{
public:
    void addGroup(const QString& parentId, const QString& id) { entry(parentId).groupIds.append(id); }
    void addConnection(const QString& parentId, const QString& id) { entry(parentId).connectionIds.append(id); }
    // fn(parentId, groupIds, connectionIds) for every parent.
    template <typename Fn>
    void forEach(Fn fn) const
    {
        for (const TEntry& e : fEntries)
            fn(e.parentId, e.groupIds, e.connectionIds);
    }

private:
    struct TEntry
    {
        QString parentId;
        QStringList groupIds;
        QStringList connectionIds;
    };
    TEntry& entry(const QString& parentId)
    {
        const auto it = fIndex.constFind(parentId);
        if (it != fIndex.cend())
            return fEntries[*it];
        fIndex.insert(parentId, fEntries.size());
        fEntries.append(TEntry{parentId, {}, {}});
        return fEntries.last();
    }

    QList<TEntry> fEntries;
    QHash<QString, qsizetype> fIndex;
};

// The changes recorded since they were last taken. The parts of the manager
// record them under the manager's lock; the manager takes and announces them
// when an operation has ended.
class TTreeChanges
{
public:
    // Items under one parent each; the lists keep the order given. Nothing is
    // recorded for empty lists.
    void inserted(const QString& parentId, const QStringList& groupIds, const QStringList& connectionIds);
    void removed(const QString& parentId, const QStringList& groupIds, const QStringList& connectionIds);
    void moved(const QString& oldParentId, const QString& newParentId, const QStringList& groupIds,
               const QStringList& connectionIds);
    void changed(const QStringList& groupIds, const QStringList& connectionIds);
    void bookReset(const QString& bookId);
    void booksReset();

    // The changes in order; a reset of all books replaces what came before
    // it. The record is empty afterwards.
    QList<TTreeChange> take();
    bool isEmpty() const { return fChanges.isEmpty(); }

private:
    void add(TTreeChange change);

    QList<TTreeChange> fChanges;
};
