/*
 * Keeps an ordered list of tree changes until the caller takes it. Each recording method fills in
 * the fields its kind needs, leaves the others empty and passes the change to one append. Resets
 * shorten the list: a repeated book reset is dropped, and a reset of all books discards what was
 * recorded before it.
 */
#include "treechanges.h"

#include <utility>

void TTreeChanges::add(TTreeChange change)
{
    fChanges.append(std::move(change));
}

void TTreeChanges::inserted(const QString& parentId, const QStringList& groupIds, const QStringList& connectionIds)
{
    // One non-empty list is enough for a record; the other may be empty.
    if (groupIds.isEmpty() && connectionIds.isEmpty())
        return;
    TTreeChange change;
    change.kind = TTreeChange::Inserted;
    change.parentId = parentId;
    change.groupIds = groupIds;
    change.connectionIds = connectionIds;
    add(std::move(change));
}

void TTreeChanges::removed(const QString& parentId, const QStringList& groupIds, const QStringList& connectionIds)
{
    if (groupIds.isEmpty() && connectionIds.isEmpty())
        return;
    TTreeChange change;
    change.kind = TTreeChange::Removed;
    change.parentId = parentId;
    change.groupIds = groupIds;
    change.connectionIds = connectionIds;
    add(std::move(change));
}

void TTreeChanges::moved(const QString& oldParentId, const QString& newParentId, const QStringList& groupIds,
                         const QStringList& connectionIds)
{
    if (groupIds.isEmpty() && connectionIds.isEmpty())
        return;
    TTreeChange change;
    change.kind = TTreeChange::Moved;
    // Only a move fills oldParentId; the new parent goes into parentId, as for an insertion.
    change.oldParentId = oldParentId;
    change.parentId = newParentId;
    change.groupIds = groupIds;
    change.connectionIds = connectionIds;
    add(std::move(change));
}

void TTreeChanges::changed(const QStringList& groupIds, const QStringList& connectionIds)
{
    if (groupIds.isEmpty() && connectionIds.isEmpty())
        return;
    TTreeChange change;
    change.kind = TTreeChange::Changed;
    change.groupIds = groupIds;
    change.connectionIds = connectionIds;
    add(std::move(change));
}

void TTreeChanges::bookReset(const QString& bookId)
{
    TTreeChange change;
    change.kind = TTreeChange::BookReset;
    change.bookId = bookId;
    // Only the last entry is compared, on all fields. Two resets of book A in a row give one
    // record, but reset, caption change, reset gives three, because the order matters.
    if (!fChanges.isEmpty() && fChanges.last() == change)
        return;
    add(std::move(change));
}

void TTreeChanges::booksReset()
{
    // Whatever came before is replaced as a whole.
    fChanges.clear();
    TTreeChange change;
    change.kind = TTreeChange::BooksReset;
    add(std::move(change));
}

QList<TTreeChange> TTreeChanges::take()
{
    // Hands over the list and leaves an empty one, so each change is given out once.
    return std::exchange(fChanges, {});
}
