#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtCore/qnamespace.h>

#include <functional>

class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;

// Refills a QStandardItemModel in place. Every row carries a uid in its
// column-0 item; one refill adds or finds the row of each uid it meets
// (addOrGetRow), rewrites its text and record, and at the end removes the
// rows whose uid it did not meet (clearRemovedItems). Rows met again stay the
// same rows, so the view keeps their expansion, selection, current row and
// scroll position.
//
// A helper lives for one refill: make it, add every row, clear the rest,
// destroy it. While it lives the proxy's dynamic sorting is off, so the view
// is sorted once, when the helper ends, and not after every row.
//
// Look-ups by uid are indexed: the rows under a parent are read once, at the
// first look-up under that parent, and the rows the helper appends are added
// to that index. Rows under a parent must therefore change only through the
// helper while it lives (a change of their number elsewhere is noticed and
// the index read again).
//
// GUI thread only.
class TListModelHelper
{
public:
    // The row's uid (QString), in its column-0 item.
    static constexpr int UidRole = Qt::UserRole + 10;
    // The record the row stands for (void* in a QVariant), in its column-0
    // item; empty once a refill has dropped the row.
    static constexpr int ObjectRole = Qt::UserRole + 20;

    // The proxy may be null.
    TListModelHelper(QStandardItemModel& model, QSortFilterProxyModel* proxy);
    virtual ~TListModelHelper();
    TListModelHelper(const TListModelHelper&) = delete;
    TListModelHelper& operator=(const TListModelHelper&) = delete;

    // The items of the row of the uid under the parent (null: the model's
    // top level), in column order; the row is appended with one item per
    // column of the model when there is none. The text goes into column 0 as
    // display text, with the uid and, when not null, the record.
    QList<QStandardItem*> addOrGetRow(const QString& uid, const QString& text, void* record, QStandardItem* parent);
    // The same, with the rest of the row written by `fill`: a new row is
    // filled before it joins the model, so that it is announced once.
    using RowFill = std::function<void(QList<QStandardItem*>& items)>;
    QList<QStandardItem*> addOrGetRow(const QString& uid, const QString& text, void* record, QStandardItem* parent,
                                      const RowFill& fill);
    // The first row under the parent whose uid equals the given one exactly;
    // -1 when none, or when the parent has no columns.
    int getRowByUid(QStandardItem& parent, const QString& uid);
    // Removes every row whose uid was not met in this refill, children
    // before their parents; their records are taken out of the rows first.
    // Rows without a uid stay, unless their parent goes.
    void clearRemovedItems();

    // The uids met so far, in the order first met.
    const QStringList& metUids() const { return fMetUids; }

    // Removes the rows of the column-0 items from their parents; an item
    // below another listed one goes with it. Neighbouring rows of a parent
    // are removed together, the lowest first.
    static void removeItemRows(QStandardItemModel& model, const QList<QStandardItem*>& items);
    // Takes the record out of the column-0 items and of every item below
    // them (ObjectRole), so that nothing reads a record through rows about
    // to go.
    static void clearRecords(const QList<QStandardItem*>& items);

private:
    struct TParentIndex
    {
        QHash<QString, int> rows; // uid -> first row with it
        int rowCount = 0;         // rows under the parent when last read
    };
    TParentIndex& indexOf(QStandardItem& parent);

    QStandardItemModel& fModel;
    QSortFilterProxyModel* fProxy = nullptr;
    bool fProxyDynamicSort = false;
    QStringList fMetUids;
    QSet<QString> fMet;
    QHash<const QStandardItem*, TParentIndex> fIndex;
};
