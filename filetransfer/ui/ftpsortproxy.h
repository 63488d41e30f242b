#pragma once

#include <QSortFilterProxyModel>

// The order of a file pane: the parent entry on top, then folders, drives
// and the computer, then files, whichever column and direction; within a
// group by the sorted column (sizes and times as numbers, texts without
// case), equal values by name.
class TFtpSortProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
