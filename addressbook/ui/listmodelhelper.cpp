/*
 * Matches rows by the uid held in column 0, so that a refill changes a model instead of rebuilding
 * it. addOrGetRow looks the uid up under one parent through a hash built on demand, updates the
 * row found or appends a new one, and notes the uid in a set shared by all parents.
 * clearRemovedItems walks the whole tree and drops rows by that set, so it has to run after the
 * last addOrGetRow. The two static functions need no helper: they remove listed rows in runs and
 * blank the records of whole subtrees.
 */
#include "listmodelhelper.h"

#include <QSortFilterProxyModel>
#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>
#include <vector>

TListModelHelper::TListModelHelper(QStandardItemModel& model, QSortFilterProxyModel* proxy)
    : fModel(model)
    , fProxy(proxy)
{
    if (fProxy) {
        // The setting is saved before it is switched off, so a proxy that did not sort dynamically
        // before the refill does not start to afterwards.
        fProxyDynamicSort = fProxy->dynamicSortFilter();
        fProxy->setDynamicSortFilter(false);
    }
}

TListModelHelper::~TListModelHelper()
{
    // Switching dynamic sorting back on sorts the proxy once.
    if (fProxy)
        fProxy->setDynamicSortFilter(fProxyDynamicSort);
}

TListModelHelper::TParentIndex& TListModelHelper::indexOf(QStandardItem& parent)
{
    auto it = fIndex.find(&parent);
    const int rowCount = parent.rowCount();
    // The row count is a cheap test for a stale index. Rows exchanged without a change of their
    // number pass it, which is why getRowByUid also checks the item it is led to.
    if (it != fIndex.end() && it->rowCount == rowCount)
        return *it;
    TParentIndex index;
    index.rowCount = rowCount;
    index.rows.reserve(rowCount);
    for (int row = 0; row < rowCount; ++row) {
        const QStandardItem* item = parent.child(row, 0);
        if (!item)
            continue;
        // Rows skipped here are still part of index.rowCount, which has to equal parent.rowCount()
        // for the index to be reused.
        const QVariant uid = item->data(UidRole);
        if (!uid.isValid())
            continue;
        const QString text = uid.toString();
        if (!index.rows.contains(text)) // the first row of a uid counts
            index.rows.insert(text, row);
    }
    // The insert replaces an outdated index of the same parent. The reference returned points into
    // fIndex and must not be held across another change of that hash.
    return *fIndex.insert(&parent, std::move(index));
}

int TListModelHelper::getRowByUid(QStandardItem& parent, const QString& uid)
{
    if (parent.columnCount() == 0)
        return -1;
    // A hit on a row that no longer carries the uid drops the index, and the second pass searches
    // a freshly read one. A miss returns at once without reading again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const TParentIndex& index = indexOf(parent);
        const auto found = index.rows.constFind(uid);
        if (found == index.rows.cend())
            return -1;
        const QStandardItem* item = parent.child(*found, 0);
        if (item && item->data(UidRole).toString() == uid)
            return *found;
        // The rows changed behind the index: read them again.
        fIndex.remove(&parent);
    }
    return -1;
}

QList<QStandardItem*> TListModelHelper::addOrGetRow(const QString& uid, const QString& text, void* record,
                                                    QStandardItem* parent)
{
    return addOrGetRow(uid, text, record, parent, RowFill());
}

QList<QStandardItem*> TListModelHelper::addOrGetRow(const QString& uid, const QString& text, void* record,
                                                    QStandardItem* parent, const RowFill& fill)
{
    QStandardItem* under = parent ? parent : fModel.invisibleRootItem();
    const int row = getRowByUid(*under, uid);
    QList<QStandardItem*> items;
    if (row < 0) {
        // The count comes from the top level because a parent without children may have no columns
        // yet. At least one item is made even in a model without columns, since column 0 has to
        // hold the uid.
        const int columns = std::max(1, fModel.invisibleRootItem()->columnCount());
        items.reserve(columns);
        // Filled before it joins the model, so that it announces nothing yet.
        auto* first = new QStandardItem();
        first->setText(text);
        first->setData(uid, UidRole);
        if (record)
            first->setData(QVariant::fromValue(record), ObjectRole);
        items.append(first);
        for (int column = 1; column < columns; ++column) {
            auto* item = new QStandardItem();
            item->setFlags(item->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled |
                                             Qt::ItemIsUserCheckable));
            items.append(item);
        }
        if (fill)
            fill(items);
        // The index is fetched before the append, while its count still matches, and then moved on
        // by hand. With 3 rows before, the new row is entered as 3 and the count becomes 4. Left
        // at 3, the count would make the next look-up read all rows again, and so after every
        // append.
        TParentIndex& index = indexOf(*under);
        under->appendRow(items);
        index.rows.insert(uid, under->rowCount() - 1);
        index.rowCount = under->rowCount();
    } else {
        const int columns = under->columnCount();
        items.reserve(columns);
        for (int column = 0; column < columns; ++column) {
            QStandardItem* item = under->child(row, column);
            if (!item && column > 0) {
                // A cell the row lacks (the model gained columns after the
                // row was made) gets an item, so that callers can write it.
                item = new QStandardItem();
                item->setFlags(item->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
                                                 Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable));
                under->setChild(row, column, item);
            }
            items.append(item);
        }
        QStandardItem* first = items.first();
        first->setText(text);
        first->setData(uid, UidRole);
        // A null record leaves the pointer from an earlier refill in the row; it does not clear
        // it.
        if (record)
            first->setData(QVariant::fromValue(record), ObjectRole);
        if (fill)
            fill(items);
    }
    // The set does not tell parents apart: a uid met under one parent also keeps rows with that
    // uid under any other. The list beside it preserves the order, which a QSet does not.
    if (!fMet.contains(uid)) {
        fMet.insert(uid);
        fMetUids.append(uid);
    }
    return items;
}

void TListModelHelper::clearRemovedItems()
{
    // Every column-0 item at every level, each parent before its children.
    std::vector<QStandardItem*> all;
    std::vector<QStandardItem*> pending{fModel.invisibleRootItem()};
    while (!pending.empty()) {
        QStandardItem* parent = pending.back();
        pending.pop_back();
        const int rows = parent->rowCount();
        // Pushed last to first, so that the rows are taken in order.
        for (int row = rows - 1; row >= 0; --row) {
            if (QStandardItem* child = parent->child(row, 0))
                pending.push_back(child);
        }
        if (parent != fModel.invisibleRootItem())
            all.push_back(parent);
    }

    // From the last to the first: children are noted before their parents.
    // A noted row loses its record at once, so that whoever looks at it while
    // it is being removed finds none.
    std::vector<QStandardItem*> noted;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        QStandardItem* item = *it;
        const QVariant uid = item->data(UidRole);
        if (!uid.isValid() || fMet.contains(uid.toString()))
            continue;
        item->setData(QVariant(), ObjectRole);
        noted.push_back(item);
    }
    if (noted.empty())
        return;

    removeItemRows(fModel, QList<QStandardItem*>(noted.begin(), noted.end()));
    // The index is keyed by item pointers and stores row numbers. After the removal some keys may
    // point to deleted items and the rows below a gap have moved up, so all of it is discarded.
    fIndex.clear();
}

void TListModelHelper::removeItemRows(QStandardItemModel& model, const QList<QStandardItem*>& items)
{
    const QSet<const QStandardItem*> listed(items.cbegin(), items.cend());
    QList<QStandardItem*> parents;
    QHash<QStandardItem*, std::vector<int>> rowsOf;
    for (QStandardItem* item : items) {
        bool goesWithParent = false;
        // An item with a listed ancestor is left out because removing the ancestor deletes it.
        // Keeping it could also put a parent into the list that is already gone when its turn
        // comes.
        for (const QStandardItem* p = item->parent(); p; p = p->parent()) {
            if (listed.contains(p)) {
                goesWithParent = true;
                break;
            }
        }
        if (goesWithParent)
            continue;
        // QStandardItem::parent() returns null for a top-level item, whose rows belong to the
        // invisible root.
        QStandardItem* parent = item->parent() ? item->parent() : model.invisibleRootItem();
        auto found = rowsOf.find(parent);
        if (found == rowsOf.end()) {
            parents.append(parent);
            found = rowsOf.insert(parent, {});
        }
        found->push_back(item->row());
    }
    for (QStandardItem* parent : std::as_const(parents)) {
        std::vector<int>& rows = rowsOf[parent];
        // Working from the highest row down keeps the numbers of the rows still to be removed
        // valid. An item listed twice would give its row twice, hence the unique step.
        std::sort(rows.begin(), rows.end(), std::greater<int>());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        size_t i = 0;
        while (i < rows.size()) {
            size_t j = i + 1;
            // Extends the run while the row numbers fall by one. Rows 7, 6, 5, 2 give
            // removeRows(5, 3) and then removeRows(2, 1).
            while (j < rows.size() && rows[j] == rows[j - 1] - 1)
                ++j;
            parent->removeRows(rows[j - 1], int(j - i));
            i = j;
        }
    }
}

// Walks the subtrees with a stack of its own instead of recursion. Only ObjectRole is emptied;
// uids and texts stay, so the rows can still be found by uid.
void TListModelHelper::clearRecords(const QList<QStandardItem*>& items)
{
    std::vector<QStandardItem*> pending(items.cbegin(), items.cend());
    while (!pending.empty()) {
        QStandardItem* item = pending.back();
        pending.pop_back();
        item->setData(QVariant(), ObjectRole);
        for (int row = 0; row < item->rowCount(); ++row) {
            if (QStandardItem* child = item->child(row, 0))
                pending.push_back(child);
        }
    }
}
