#pragma once

#include "listmodelhelper.h"

#include "addressbook/group.h"
#include "widgets/iconlib.h"

#include <QAbstractItemView>
#include <QHash>
#include <QIcon>
#include <QItemSelectionModel>
#include <QList>
#include <QModelIndex>
#include <QSet>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>
#include <QTreeView>

// What the parts of the address-book trees' controller
// (TAddressBookUiController, TAbTreeBinding, TAbTreeRenames,
// TAbIdStateAnswers) share about rows: their uids, the records they hold,
// their icons. GUI thread only.
namespace AbTreeRows {

inline QString uidOf(const QString& bookId, const QString& runtimeId)
{
    return bookId + QLatin1Char('_') + runtimeId;
}

inline QString upRowUid(const QString& groupId)
{
    return QStringLiteral("arrow_up_") + groupId;
}

inline bool isFolder(const TGroup* group)
{
    return group && group->fKind == TGroup::KindFolder;
}

inline void* recordOf(const QModelIndex& index)
{
    return index.data(TListModelHelper::ObjectRole).value<void*>();
}

inline void* recordOf(const QStandardItem& item)
{
    return item.data(TListModelHelper::ObjectRole).value<void*>();
}

// The records of a tree's selected rows of one kind, in the selection's
// order.
template <typename Record, typename Convert>
QList<Record*> selectedRecords(const QTreeView& tree, Convert convert)
{
    QList<Record*> records;
    if (const QItemSelectionModel* selection = tree.selectionModel()) {
        for (const QModelIndex& index : selection->selectedRows(0)) {
            if (Record* record = convert(recordOf(index)))
                records.append(record);
        }
    }
    return records;
}

// The records of the list with one of the run-time ids, the first listed of
// an id winning: one pass over the list, whatever the number of ids.
template <typename Record>
QHash<QString, Record*> listedById(const QList<Record*>& records, const QStringList& ids)
{
    const QSet<QString> wanted(ids.cbegin(), ids.cend());
    QHash<QString, Record*> found;
    for (Record* record : records) {
        if (wanted.contains(record->fRuntimeId) && !found.contains(record->fRuntimeId))
            found.insert(record->fRuntimeId, record);
    }
    return found;
}

// Icons compare by their cache key; setting an equal icon again would only
// announce a change.
inline void setIcon(QStandardItem& item, const QIcon& icon)
{
    if (item.icon().cacheKey() != icon.cacheKey())
        item.setIcon(icon);
}

// The items of the row of a column-0 item, in column order.
inline QList<QStandardItem*> rowItems(QStandardItemModel& model, QStandardItem& first)
{
    QStandardItem* parent = first.parent() ? first.parent() : model.invisibleRootItem();
    const int row = first.row();
    QList<QStandardItem*> items;
    items.reserve(parent->columnCount());
    for (int column = 0; column < parent->columnCount(); ++column)
        items.append(parent->child(row, column));
    return items;
}

// An icon of the icon library; a null icon without one.
inline const QIcon& libraryIcon(int name)
{
    static const QIcon none;
    return GlobalViewer::IconLib ? GlobalViewer::IconLib->getIcon(TIconLib::IconName(name)) : none;
}

} // namespace AbTreeRows
