#include "itemssortproxymodel.h"

#include "connectioncolumns.h"
#include "listmodelhelper.h"

#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "admin/hosttargetversions.h"
#include "core/commonutils.h"

#include <optional>
#include <vector>

using namespace ConnectionColumns;

struct TMyItemsTreeSortFilterProxyModel::TRowKey
{
    enum TType { NoRecord, Connection, Group, OtherRecord };
    TType type = NoRecord;
    // Connections: the sort column's text and numbers; groups: the caption,
    // the book, the kind and the order index.
    QString text;
    std::optional<QCollatorSortKey> naturalKey; // of text, for a sort of all rows
    qint64 number = 0;
    qint64 second = 0;
    bool flag = false;
    QString bookId;
};

namespace {

using TRowKey = TMyItemsTreeSortFilterProxyModel::TRowKey;

// The columns of connections compared in the natural order.
bool isNaturalColumn(int column)
{
    return column == Title || column == Host || column == LastIp || column == Os;
}

bool naturalLess(const TRowKey& left, const TRowKey& right)
{
    if (left.naturalKey && right.naturalKey)
        return left.naturalKey->compare(*right.naturalKey) < 0;
    return TCommonUtils::strLogicalCompare(left.text, right.text) < 0;
}

bool caseInsensitiveLess(const QString& left, const QString& right)
{
    return QString::compare(left, right, Qt::CaseInsensitive) < 0;
}

// Values where one side may be unknown (0 or empty): two known values are
// compared, two unknown ones are equal, and a known value comes before an
// unknown one whichever the direction.
bool knownFirst(bool leftKnown, bool rightKnown, bool descending, bool bothKnownLess)
{
    if (leftKnown && rightKnown)
        return bothKnownLess;
    if (!leftKnown && !rightKnown)
        return false;
    return descending ? !leftKnown : leftKnown;
}

// 0 direct, 1 the default Internet-ID server, 2 a server of its own.
int connectionTypeRank(const TConnection& c)
{
    if (!c.use_internet_id)
        return 0;
    return c.use_custom_inet_server ? 2 : 1;
}

// Logged on, then online, then offline or unknown.
int statusRank(const TConnection& c)
{
    if (c.fLoggedOn)
        return 0;
    return c.fHostReached ? 1 : 2;
}

// What the column compares of a connection, read under the record's lock.
void readConnection(TConnection& c, int column, TRowKey& key)
{
    key.type = TRowKey::Connection;
    {
        TMyXmlLocker locker(&c);
        switch (column) {
        case Title: key.text = c.Caption; break;
        case Host: key.text = c.PeerHost; break;
        case InternetId: key.text = c.peer_id; break;
        case ConnectionType: key.number = connectionTypeRank(c); break;
        case Status: key.number = statusRank(c); break;
        case SortOrder: key.number = c.sort_order; break;
        case AutoLogon: key.flag = c.AutoLogin; break;
        case LastIp: key.text = c.PeerIP; break;
        case User: key.text = c.fSystemInformation.current_user_name; break;
        case Version:
            key.number = c.last_version;
            key.second = c.last_beta_version;
            break;
        case UpdateRequired: key.number = c.last_version; break;
        case Comment: key.text = c.comment; break;
        case Os: key.text = c.last_os_info ? c.last_os_info->displayName() : QString(); break;
        default: break;
        }
    }
    if (column == UpdateRequired && key.number != 0)
        key.flag = THostTargetVersions::isOutdated(c);
}

void readGroup(TGroup& g, TRowKey& key)
{
    key.type = TRowKey::Group;
    TMyXmlLocker locker(&g);
    key.number = g.fKind;
    key.text = g.caption;
    key.bookId = g.ab_id;
    key.second = g.fOrderIndex;
}

bool connectionLess(const TRowKey& l, const TRowKey& r, int column, bool descending)
{
    switch (column) {
    case Title:
    case Host:
    case LastIp: return naturalLess(l, r);
    case InternetId:
    case User:
    case Comment: return caseInsensitiveLess(l.text, r.text);
    case ConnectionType:
    case Status: return l.number < r.number;
    case Ping: return false; // every row equal
    case SortOrder: return knownFirst(l.number != 0, r.number != 0, descending, l.number < r.number);
    case AutoLogon: return l.flag && !r.flag;
    case Version: return l.number != r.number ? l.number < r.number : l.second < r.second;
    case UpdateRequired:
        // Outdated ("Yes") before current ("No") when ascending.
        return knownFirst(l.number != 0, r.number != 0, descending, l.flag && !r.flag);
    case Os: {
        const bool leftKnown = !l.text.isEmpty();
        const bool rightKnown = !r.text.isEmpty();
        if (leftKnown == rightKnown)
            return naturalLess(l, r);
        return knownFirst(leftKnown, rightKnown, descending, false);
    }
    default: return false;
    }
}

bool groupLess(const TRowKey& l, const TRowKey& r, int column, bool descending)
{
    const qint64 leftKind = l.number;
    const qint64 rightKind = r.number;
    if (leftKind == TGroup::KindRoot && rightKind == TGroup::KindRoot) {
        const bool leftBuiltIn = l.bookId == TAddressBook::GeneralAddressBookId;
        const bool rightBuiltIn = r.bookId == TAddressBook::GeneralAddressBookId;
        if (leftBuiltIn || rightBuiltIn)
            return leftBuiltIn != descending;
        return l.second < r.second;
    }
    if (leftKind == TGroup::KindFolder && rightKind == TGroup::KindFolder) {
        const bool less = naturalLess(l, r);
        // By the title the folders follow the direction; by any other column
        // they stay in ascending name order.
        return column == Title ? less : less != descending;
    }
    // The up row, or a root next to folders, comes first in both directions.
    return (leftKind != TGroup::KindFolder) != descending;
}

} // namespace

// Keys by the row's place: its parent in the source (the index's internal
// id, read without touching the row's item) and its row.
struct TMyItemsTreeSortFilterProxyModel::TSortKeys
{
    using TRows = std::vector<std::unique_ptr<TRowKey>>;
    QHash<quintptr, std::shared_ptr<TRows>> byParent;
    quintptr lastParent = 0;
    TRows* lastRows = nullptr;
};

TMyItemsTreeSortFilterProxyModel::TMyItemsTreeSortFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    // A sort of all rows is announced as a change of the layout; the keys
    // read during it are kept until it ends.
    connect(this, &QAbstractItemModel::layoutAboutToBeChanged, this,
            [this] { fSortKeys = std::make_unique<TSortKeys>(); });
    connect(this, &QAbstractItemModel::layoutChanged, this, [this] { fSortKeys.reset(); });
}

TMyItemsTreeSortFilterProxyModel::~TMyItemsTreeSortFilterProxyModel() = default;

bool TMyItemsTreeSortFilterProxyModel::filterAcceptsRow(int, const QModelIndex&) const
{
    return true;
}

std::unique_ptr<TRowKey> TMyItemsTreeSortFilterProxyModel::readKey(const QModelIndex& sourceIndex,
                                                                   bool forSort) const
{
    auto key = std::make_unique<TRowKey>();
    void* record = sourceIndex.data(TListModelHelper::ObjectRole).value<void*>();
    if (!record)
        return key;
    const int column = sortColumn();
    if (TConnection* connection = TConnection::toConnection(record)) {
        readConnection(*connection, column, *key);
        if (forSort && isNaturalColumn(column))
            key->naturalKey = TCommonUtils::strLogicalSortKey(key->text);
    } else if (TGroup* group = TGroup::toGroup(record)) {
        readGroup(*group, *key);
        if (forSort && key->number == TGroup::KindFolder)
            key->naturalKey = TCommonUtils::strLogicalSortKey(key->text);
    } else {
        key->type = TRowKey::OtherRecord;
    }
    return key;
}

const TRowKey& TMyItemsTreeSortFilterProxyModel::keyOf(const QModelIndex& sourceIndex,
                                                       std::unique_ptr<TRowKey>& fresh) const
{
    if (!fSortKeys) {
        fresh = readKey(sourceIndex, false);
        return *fresh;
    }
    TSortKeys& keys = *fSortKeys;
    const quintptr parent = sourceIndex.internalId();
    if (!keys.lastRows || keys.lastParent != parent) {
        std::shared_ptr<TSortKeys::TRows>& rows = keys.byParent[parent];
        if (!rows)
            rows = std::make_shared<TSortKeys::TRows>(size_t(sourceModel()->rowCount(sourceIndex.parent())));
        keys.lastParent = parent;
        keys.lastRows = rows.get();
    }
    const size_t row = size_t(sourceIndex.row());
    if (row >= keys.lastRows->size()) {
        // Not a row of the layout the sort started with: read it alone.
        fresh = readKey(sourceIndex, false);
        return *fresh;
    }
    std::unique_ptr<TRowKey>& slot = (*keys.lastRows)[row];
    if (!slot)
        slot = readKey(sourceIndex, true);
    return *slot;
}

bool TMyItemsTreeSortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (left.column() != right.column())
        return false;
    const QModelIndex l = left.siblingAtColumn(0);
    const QModelIndex r = right.siblingAtColumn(0);
    if (l.row() < 0 || l.column() < 0 || !l.model() || r.row() < 0 || r.column() < 0 || !r.model())
        return true;

    std::unique_ptr<TRowKey> leftFresh;
    std::unique_ptr<TRowKey> rightFresh;
    const TRowKey& lk = keyOf(l, leftFresh);
    const TRowKey& rk = keyOf(r, rightFresh);
    if (lk.type == TRowKey::NoRecord)
        return false;
    if (rk.type == TRowKey::NoRecord)
        return true;

    const bool descending = sortOrder() == Qt::DescendingOrder;
    // Groups before connections in both directions.
    if (lk.type == TRowKey::Connection && rk.type == TRowKey::Group)
        return descending;
    if (lk.type == TRowKey::Group && rk.type == TRowKey::Connection)
        return !descending;
    if (lk.type == TRowKey::Group && rk.type == TRowKey::Group)
        return groupLess(lk, rk, sortColumn(), descending);
    if (lk.type == TRowKey::Connection && rk.type == TRowKey::Connection)
        return connectionLess(lk, rk, sortColumn(), descending);
    return QSortFilterProxyModel::lessThan(left, right);
}
