/*
 * An item model that shows address-book captions and writes an edited caption back to the
 * connection or group behind the item. itemRenamed follows once the record holds the new text.
 */
#include "abstandarditemmodel.h"

#include "listmodelhelper.h"

#include "addressbook/connection.h"
#include "addressbook/group.h"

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
    // Only the displayed text changes: "a/b" appears with U+2044 as its slash, while the edit role
    // still yields the real caption.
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
    // Trimming serves the test alone; blanks around other text are stored.
    if (text.trimmed().isEmpty())
        return false;
    const QVariant record = index.data(TListModelHelper::ObjectRole);
    const bool stored = QStandardItemModel::setData(index, value, role);
    bool renamed = false;
    if (TConnection* connection = TConnection::toConnection(record)) {
        TMyXmlLocker locker(connection);
        connection->Caption = text;
        renamed = true;
    } else if (TGroup* group = TGroup::toGroup(record)) {
        TMyXmlLocker locker(group);
        group->caption = text;
        renamed = true;
    }
    // The record's lock is released by now, so receivers can take it. An item without a record is
    // stored silently.
    if (renamed)
        emit itemRenamed(index);
    return stored;
}
