/*
 * Answers look-ups from a hash that is rebuilt on demand. The model's signals only set a stale
 * flag, and the next items() or first() walks the tree once and clears it. A thousand inserts in a
 * row thus cost one walk, as long as no look-up falls between them.
 */
#include "rowindex.h"

#include <QStandardItemModel>

#include <vector>

TRowIndex::TRowIndex(QStandardItemModel& model, int role, QObject* parent)
    : QObject(parent)
    , fModel(model)
    , fRole(role)
{
    connect(&model, &QAbstractItemModel::rowsInserted, this, &TRowIndex::markStale);
    // The hash holds bare item pointers, so without this a look-up could return an item deleted
    // with its row.
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &TRowIndex::markStale);
    connect(&model, &QAbstractItemModel::rowsMoved, this, &TRowIndex::markStale);
    connect(&model, &QAbstractItemModel::columnsInserted, this, &TRowIndex::markStale);
    connect(&model, &QAbstractItemModel::columnsRemoved, this, &TRowIndex::markStale);
    connect(&model, &QAbstractItemModel::modelReset, this, &TRowIndex::markStale);
    connect(&model, &QAbstractItemModel::layoutChanged, this, &TRowIndex::markStale);
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // In Qt an empty role list means that any role may have changed.
                if (roles.isEmpty() || roles.contains(fRole))
                    fStale = true;
            });
}

TRowIndex::~TRowIndex() = default;

QList<QStandardItem*> TRowIndex::items(const QString& key)
{
    if (fStale)
        rebuild();
    return fItems.value(key);
}

QStandardItem* TRowIndex::first(const QString& key)
{
    if (fStale)
        rebuild();
    const auto found = fItems.constFind(key);
    return found == fItems.cend() || found->isEmpty() ? nullptr : found->first();
}

void TRowIndex::rebuild()
{
    fItems.clear();
    std::vector<QStandardItem*> pending{fModel.invisibleRootItem()};
    while (!pending.empty()) {
        QStandardItem* parent = pending.back();
        pending.pop_back();
        // Pushed last to first, so that row 0 is popped first and items sharing a key are listed
        // in model order, on which first() relies.
        for (int row = parent->rowCount() - 1; row >= 0; --row) {
            if (QStandardItem* child = parent->child(row, 0))
                pending.push_back(child);
        }
        if (parent == fModel.invisibleRootItem())
            continue;
        const QVariant key = parent->data(fRole);
        if (key.isValid())
            fItems[key.toString()].append(parent);
    }
    fStale = false;
}
