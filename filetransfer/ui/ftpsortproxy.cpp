/*
 * Compares two rows by group, then by the sorted column, then by name. Kind, size and time are
 * read from column 0 whichever column is sorted, because the roles are stored there.
 */
#include "ftpsortproxy.h"

#include "ftppane.h"

#include "filetransfer/ftprecords.h"

namespace {

int groupOf(const QModelIndex& nameIndex)
{
    const int kind = nameIndex.data(TFtpPane::KindRole).toInt();
    if (kind == TMyFtpFileHeader::KindParent)
        return 0;
    return kind == TMyFtpFileHeader::KindFile ? 2 : 1;
}

} // namespace

bool TFtpSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QModelIndex leftName = left.siblingAtColumn(0);
    const QModelIndex rightName = right.siblingAtColumn(0);
    const int leftGroup = groupOf(leftName);
    const int rightGroup = groupOf(rightName);
    // A descending sort asks lessThan with the rows swapped, so the group test is turned round
    // too: for a file (2) against a folder (1) it gives 1 < 2, true, and the folder still comes
    // first.
    if (leftGroup != rightGroup)
        return sortOrder() == Qt::AscendingOrder ? leftGroup < rightGroup : rightGroup < leftGroup;

    const int column = left.column();
    if (column == 1 || column == 3) {
        const int role = column == 1 ? TFtpPane::SizeRole : TFtpPane::TimeRole;
        const qint64 a = leftName.data(role).toLongLong();
        const qint64 b = rightName.data(role).toLongLong();
        if (a != b)
            return a < b;
    } else {
        const int order = QString::compare(left.data(Qt::DisplayRole).toString(),
                                           right.data(Qt::DisplayRole).toString(), Qt::CaseInsensitive);
        if (order != 0)
            return order < 0;
    }
    // Names that differ only in case give false both ways, as a sort requires of equal rows.
    return QString::compare(leftName.data(Qt::DisplayRole).toString(), rightName.data(Qt::DisplayRole).toString(),
                            Qt::CaseInsensitive) < 0;
}
