#pragma once

#include <QHash>
#include <QSortFilterProxyModel>

#include <memory>

// The sort proxy between each address-book tree of the main window and its
// item model. It hides no row; it orders them: groups (folders and the up
// row) before connections in both directions, the built-in address book
// first and the other books in the order of the address-book list, folders
// by name, and connections by the column sorted on, each column with a rule
// of its own (numbers in names by value, unknown values last in both
// directions).
//
// The rows' records are read afresh for every sort. While the proxy sorts
// all its rows (a sort by a column, or dynamic sorting switched back on
// after a refill) each row's record is read once and its values kept for the
// rest of that sort; the single rows that dynamic sorting places read their
// records at each comparison.
// GUI thread only.
class TMyItemsTreeSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TMyItemsTreeSortFilterProxyModel(QObject* parent = nullptr);
    ~TMyItemsTreeSortFilterProxyModel() override;

    // What a row compares by: its record's kind and the values of the sort
    // column (defined in the source file).
    struct TRowKey;

protected:
    // Always true.
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // Two source indexes of the sort column; for a descending sort the proxy
    // asks with the two exchanged, and some rules read sortOrder() to hold
    // in both directions.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    struct TSortKeys;

    // The key of a row: kept while a sort of all rows runs (in `kept`),
    // else read into `fresh`.
    const TRowKey& keyOf(const QModelIndex& sourceIndex, std::unique_ptr<TRowKey>& fresh) const;
    std::unique_ptr<TRowKey> readKey(const QModelIndex& sourceIndex, bool forSort) const;

    // The keys of the sort of all rows under way (none outside one), by the
    // rows' places in the source, which do not change during it.
    mutable std::unique_ptr<TSortKeys> fSortKeys;
};
