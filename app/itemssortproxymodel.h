#pragma once

#include <QSortFilterProxyModel>

// The sort proxy between each address-book tree of the main window and its
// item model. It hides no row; it orders them: groups (folders and the up
// row) before connections in both directions, the built-in address book
// first and the other books in the order of the address-book list, folders
// by name, and connections by the column sorted on, each column with a rule
// of its own (numbers in names by value, unknown values last in both
// directions). The rows' records are read afresh at every comparison.
// GUI thread only.
class TMyItemsTreeSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TMyItemsTreeSortFilterProxyModel(QObject* parent = nullptr);
    ~TMyItemsTreeSortFilterProxyModel() override;

protected:
    // Always true.
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // Two source indexes of the sort column; for a descending sort the proxy
    // asks with the two exchanged, and some rules read sortOrder() to hold
    // in both directions.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
