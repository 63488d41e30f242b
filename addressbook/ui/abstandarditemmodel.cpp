/*
 * Turns a view's edits, drags and drops into calls on the connection manager, whose records the
 * rows merely picture. A drag leaves through mimeData as serialised bytes. While it hovers,
 * canDropMimeData checks those bytes against a cached read; the drop itself goes through
 * dropMimeData, which reads them again and hands the items over. Both find their target through
 * dropPayload and getDropTargetIds. A completed drop or row removal asks the controller for a
 * later refill.
 */
#include "abstandarditemmodel.h"

#include "abdroppayload.h"
#include "addressbookuicontroller.h"
#include "listmodelhelper.h"

#include "addressbook/abfragment.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "session/connectionmanager.h"

#include <QMimeData>

TAbStandardItemModel::TAbStandardItemModel(TAddressBookUiController& controller, bool groupsTree, QObject* parent)
    : QStandardItemModel(parent)
    , fController(controller)
    , fGroupsTree(groupsTree)
{
}

TAbStandardItemModel::~TAbStandardItemModel() = default;

QVariant TAbStandardItemModel::data(const QModelIndex& index, int role) const
{
    QVariant value = QStandardItemModel::data(index, role);
    // The edit role passes unchanged, so an editor opened on a caption shown with the fraction
    // slash still gets the real "/" and a rename does not store the replacement.
    if (role == Qt::DisplayRole && value.typeId() == QMetaType::QString)
        return value.toString().replace(QLatin1Char('/'), QChar(0x2044));
    return value;
}

bool TAbStandardItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole)
        return QStandardItemModel::setData(index, value, role);
    if (index.column() != 0)
        return false;
    const QString text = value.toString();
    // Blanks are trimmed for this test only: " a " is stored and sent with its blanks, while "  "
    // is refused.
    if (text.trimmed().isEmpty())
        return false;
    const QVariant record = index.data(TListModelHelper::ObjectRole);
    // The id is copied out of the record, so that nothing after the rename depends on the record
    // pointer.
    QString runtimeId;
    if (const TConnection* connection = TConnection::toConnection(record))
        runtimeId = connection->fRuntimeId;
    else if (const TGroup* group = TGroup::toGroup(record))
        runtimeId = group->fRuntimeId;
    const bool stored = QStandardItemModel::setData(index, value, role);
    // The manager writes the record, tells a synchronised book's server and
    // announces the change, which both trees follow.
    if (!runtimeId.isEmpty() && fController.manager().renameItem(runtimeId, text))
        emit itemRenamed(index);
    return stored;
}

// ---- drag and drop

QStringList TAbStandardItemModel::mimeTypes() const
{
    return {TAddressBookUiController::MimeType};
}

QMimeData* TAbStandardItemModel::mimeData(const QModelIndexList& indexes) const
{
    TAbFragment fragment;
    fController.fillFragment(indexes, fragment);
    if (fragment.fConnections.isEmpty() && fragment.fGroups.isEmpty())
        return nullptr;
    QByteArray bytes;
    if (!fragment.serialize(bytes))
        return nullptr;
    qCDebug(lcAbDragDrop) << "mimeData";
    auto* data = new QMimeData();
    data->setData(TAddressBookUiController::MimeType, bytes);
    return data;
}

bool TAbStandardItemModel::getDropTargetIds(const QModelIndex& parent, QString& bookId, QString& groupId) const
{
    // Cleared first, so an early refusal leaves no ids of a previous call behind.
    bookId.clear();
    groupId.clear();
    if (!parent.isValid()) {
        if (fGroupsTree)
            return false;
        bookId = fController.currentAddressBookId();
        groupId = fController.currentGroupId();
        return !bookId.isEmpty() && !groupId.isEmpty();
    }
    // The row's record is in its column-0 item.
    const QVariant record = parent.siblingAtColumn(0).data(TListModelHelper::ObjectRole);
    if (TConnection::toConnection(record))
        return false;
    const TGroup* group = TGroup::toGroup(record);
    if (!group || (group->fKind != TGroup::KindFolder && group->fKind != TGroup::KindRoot))
        return false;
    bookId = group->ab_id;
    groupId = group->fRuntimeId;
    return !bookId.isEmpty();
}

bool TAbStandardItemModel::dropPayload(const QMimeData* data, const QModelIndex& parent, QByteArray& bytes,
                                       QString& bookId, QString& groupId) const
{
    if (!data)
        return false;
    // QMimeData gives an empty array for a format it lacks, so the one emptiness test covers a
    // foreign drag too.
    bytes = data->data(TAddressBookUiController::MimeType);
    return !bytes.isEmpty() && getDropTargetIds(parent, bookId, groupId);
}

bool TAbStandardItemModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                           const QModelIndex& parent) const
{
    QByteArray bytes;
    QString bookId;
    QString groupId;
    if (!dropPayload(data, parent, bytes, bookId, groupId))
        return false;
    // Made on first use; it lives as long as the model, so later moves with equal bytes skip the
    // parsing.
    if (!fDragged)
        fDragged = std::make_unique<TAbDropPayload>();
    // Copying folder A into its own subfolder B passes, whereas moving it there is refused, as the
    // move flag switches on the test for targets below a dragged group.
    return fDragged->checkAgain(fController.manager(), bytes, bookId, groupId, action == Qt::MoveAction,
                                "canDropMimeData");
}

bool TAbStandardItemModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int, int column,
                                        const QModelIndex& parent)
{
    // A drop directly on a row comes with column -1 and passes.
    if (column > 0)
        return false;
    // The drop reads the payload afresh: the manager takes its items.
    if (fDragged)
        fDragged->clear();
    QByteArray bytes;
    QString bookId;
    QString groupId;
    if (!dropPayload(data, parent, bytes, bookId, groupId))
        return false;
    TConnectionManager& manager = fController.manager();
    // The check runs again on the fresh read, as the books may have changed since the last hover.
    std::unique_ptr<TAbFragment> fragment =
        TAbDropPayload::accept(manager, bytes, bookId, groupId, action == Qt::MoveAction, "dropMimeData");
    if (!fragment)
        return false;
    // Another action, such as a link, is refused, and the fragment is freed on return.
    if (action == Qt::CopyAction)
        manager.copyObjectsEx(*fragment, groupId);
    else if (action == Qt::MoveAction)
        manager.moveObjectsEx(*fragment, groupId);
    else
        return false;
    // Later rather than now: after a move, the dragging view still takes its own rows out.
    fController.refillLater();
    return true;
}

bool TAbStandardItemModel::removeRows(int row, int count, const QModelIndex& parent)
{
    qCDebug(lcAbDragDrop) << "TAbStandardItemModel::removeRows";
    qCDebug(lcAbDragDrop).noquote() << parent.data(Qt::DisplayRole).toString();
    // Nothing that looks at a row while it goes finds a record in it.
    if (row >= 0 && count > 0 && row + count <= rowCount(parent)) {
        // An invalid parent means the top level, whose rows hang below the invisible root item.
        QStandardItem* owner = parent.isValid() ? itemFromIndex(parent) : invisibleRootItem();
        // Of 5 rows, row 3 with count 2 collects rows 3 and 4. A range past the end skips this
        // block and is refused by the base class.
        QList<QStandardItem*> rows;
        for (int r = row; owner && r < row + count; ++r) {
            if (QStandardItem* item = owner->child(r, 0))
                rows.append(item);
        }
        TListModelHelper::clearRecords(rows);
    }
    const bool removed = QStandardItemModel::removeRows(row, count, parent);
    // A view takes the rows it moved away out at the end of the drag, also
    // when the move went to another program or the manager refused it: the
    // rows of what the books still hold come back.
    if (removed)
        fController.refillLater();
    return removed;
}
