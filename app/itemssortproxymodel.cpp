/*
 * Orders the address-book rows by finding the record behind each source index and comparing the
 * two records. lessThan settles mixed pairs of groups and connections itself and passes like pairs
 * to groupLess or connectionLess, which copy the values they need under each record's lock and
 * compare the copies. For a descending sort Qt swaps the two arguments, so a true result then
 * shows the right row first. Rules that must hold in both directions undo this by testing the
 * descending flag.
 */
#include "itemssortproxymodel.h"

#include "connectioncolumns.h"
#include "listmodelhelper.h"

#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "app/options/hosttargetversions.h"
#include "core/commonutils.h"

using namespace ConnectionColumns;

namespace {

bool naturalLess(const QString& left, const QString& right)
{
    return TCommonUtils::strLogicalCompare(left, right) < 0;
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
    // Exactly one side is known here. Descending, an unknown left gives true, and because the
    // arguments are swapped this shows the known right row first, just as ascending does with a
    // known left.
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

QString osName(const TConnection& c)
{
    return c.last_os_info ? c.last_os_info->displayName() : QString();
}

// What the column compares of one connection, read under the record's lock.
struct TConnectionKey
{
    QString text;
    qint64 number = 0;
    qint64 second = 0;
    bool flag = false;
};

// Fills only the fields the column's rule reads; the rest keep their defaults. The key holds
// copies, so it can be compared after the lock is released.
TConnectionKey keyOf(TConnection& c, int column)
{
    TConnectionKey key;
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
    case Os: key.text = osName(c); break;
    default: break;
    }
    return key;
}

// The keys are read one after the other, each under its own record's lock, so this function does
// not hold both locks together while reading them.
bool connectionLess(TConnection& left, TConnection& right, int column, bool descending)
{
    const TConnectionKey l = keyOf(left, column);
    const TConnectionKey r = keyOf(right, column);
    switch (column) {
    case Title:
    case Host:
    case LastIp: return naturalLess(l.text, r.text);
    case InternetId:
    case User:
    case Comment: return caseInsensitiveLess(l.text, r.text);
    case ConnectionType:
    case Status: return l.number < r.number;
    case Ping: return false; // ping: every row equal
    // 0 counts as not set: orders 0, 3 and 7 show as 3, 7, 0 ascending and as 7, 3, 0 descending.
    case SortOrder: return knownFirst(l.number != 0, r.number != 0, descending, l.number < r.number);
    case AutoLogon: return l.flag && !r.flag;
    // The beta number decides only between equal versions: 5 with beta 1 sorts below 5 with beta
    // 2, and both sort below 6.
    case Version: return l.number != r.number ? l.number < r.number : l.second < r.second;
    case UpdateRequired: {
        const bool bothKnown = l.number != 0 && r.number != 0;
        // "Yes" before "No" when ascending.
        const bool less = bothKnown && THostTargetVersions::isOutdated(left) && !THostTargetVersions::isOutdated(right);
        return knownFirst(l.number != 0, r.number != 0, descending, less);
    }
    case Os: {
        const bool leftKnown = !l.text.isEmpty();
        const bool rightKnown = !r.text.isEmpty();
        // Two known names are compared, and two empty ones tie. Past this test exactly one name is
        // known, so the false handed to knownFirst is not used.
        if (leftKnown == rightKnown)
            return naturalLess(l.text, r.text);
        return knownFirst(leftKnown, rightKnown, descending, false);
    }
    default: return false;
    }
}

struct TGroupKey
{
    qint32 kind = 0;
    QString caption;
    QString bookId;
    qint32 orderIndex = 0;
};

TGroupKey keyOf(TGroup& g)
{
    TMyXmlLocker locker(&g);
    return TGroupKey{g.fKind, g.caption, g.ab_id, g.fOrderIndex};
}

bool groupLess(TGroup& left, TGroup& right, int column, bool descending)
{
    const TGroupKey l = keyOf(left);
    const TGroupKey r = keyOf(right);
    if (l.kind == TGroup::KindRoot && r.kind == TGroup::KindRoot) {
        const bool leftBuiltIn = l.bookId == TAddressBook::GeneralAddressBookId;
        const bool rightBuiltIn = r.bookId == TAddressBook::GeneralAddressBookId;
        // Ascending, a built-in left gives true; descending, a built-in right gives true. Either
        // way the built-in book is shown above the other one.
        if (leftBuiltIn || rightBuiltIn)
            return leftBuiltIn != descending;
        return l.orderIndex < r.orderIndex;
    }
    if (l.kind == TGroup::KindFolder && r.kind == TGroup::KindFolder) {
        // Sorted descending by Host, a call with left "B" and right "A" finds B not less than A;
        // the flag turns that into true, so A is still shown above B.
        const bool less = naturalLess(l.caption, r.caption);
        // By the title the folders follow the direction; by any other column
        // they stay in ascending name order.
        return column == Title ? less : less != descending;
    }
    // The up row, or a root next to folders, comes first in both directions.
    return (l.kind != TGroup::KindFolder) != descending;
}

void* recordOf(const QModelIndex& index)
{
    return index.data(TListModelHelper::ObjectRole).value<void*>();
}

} // namespace

TMyItemsTreeSortFilterProxyModel::TMyItemsTreeSortFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

TMyItemsTreeSortFilterProxyModel::~TMyItemsTreeSortFilterProxyModel() = default;

bool TMyItemsTreeSortFilterProxyModel::filterAcceptsRow(int, const QModelIndex&) const
{
    return true;
}

bool TMyItemsTreeSortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (left.column() != right.column())
        return false;
    // The record hangs on the column-0 item, whichever column is sorted on.
    const QModelIndex l = left.siblingAtColumn(0);
    const QModelIndex r = right.siblingAtColumn(0);
    if (l.row() < 0 || l.column() < 0 || !l.model() || r.row() < 0 || r.column() < 0 || !r.model())
        return true;

    void* leftRecord = recordOf(l);
    void* rightRecord = recordOf(r);
    // The left side is tested first, so two rows that both lack a record count as equal.
    if (!leftRecord)
        return false;
    if (!rightRecord)
        return true;

    const bool descending = sortOrder() == Qt::DescendingOrder;
    // Each record is tried as a connection first and as a group only when that fails, so at most
    // one of the two pointers per side is set.
    TConnection* leftConnection = TConnection::toConnection(leftRecord);
    TConnection* rightConnection = TConnection::toConnection(rightRecord);
    TGroup* leftGroup = leftConnection ? nullptr : TGroup::toGroup(leftRecord);
    TGroup* rightGroup = rightConnection ? nullptr : TGroup::toGroup(rightRecord);

    // Groups before connections in both directions.
    if (leftConnection && rightGroup)
        return descending;
    if (leftGroup && rightConnection)
        return !descending;
    if (leftGroup && rightGroup)
        return groupLess(*leftGroup, *rightGroup, sortColumn(), descending);
    if (leftConnection && rightConnection)
        return connectionLess(*leftConnection, *rightConnection, sortColumn(), descending);
    // Reached when a record is neither a connection nor a group; Qt's own comparison of the two
    // indexes then decides.
    return QSortFilterProxyModel::lessThan(left, right);
}
