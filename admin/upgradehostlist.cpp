/*
 * Turns the manager's connections into the rows of the hosts page. firstFillFilter can switch
 * filters on beforehand, rows passes each connection through isListed and builds a row for those
 * that remain, and connectionsByIds leads from the rows' ids back to connections. The rules work
 * largely on a copy of the connection's fields taken under its lock, so that lock is released
 * before the manager or TSimpleUpgradeJob is called.
 */
#include "upgradehostlist.h"

#include "simpleupgradejob.h"

#include "addressbook/connection.h"
#include "core/version.h"
#include "core/xmlbase.h"
#include "session/connectionmanager.h"

namespace {

constexpr qint32 OsUnknown = 0;
constexpr qint32 OsWindows = 1;

struct TFacts
{
    bool agent = false;
    bool osKnown = false;
    qint32 os = OsUnknown;
    bool reached = false;
    qint32 lastVersion = 0;
};

// A missing or unfilled host version leaves agent false, so such a connection is not ruled out as
// an agent.
TFacts factsOf(TConnection& connection)
{
    TFacts facts;
    TMyXmlLocker lock(&connection);
    const TVersion* host = connection.fHostVersion.get();
    facts.agent = host && host->fFilled && host->is_agent;
    if (connection.last_os_info) {
        facts.osKnown = true;
        facts.os = connection.last_os_info->client_os;
    }
    facts.reached = connection.fHostReached;
    facts.lastVersion = connection.last_version;
    return facts;
}

} // namespace

void TUpgradeHostList::firstFillFilter(const QList<TConnection*>& preselected, int target, TFilter& filter)
{
    // Filters are only switched on here, never off, so what the caller had set stays.
    for (TConnection* connection : preselected) {
        if (!connection)
            continue;
        const TFacts facts = factsOf(*connection);
        if (!facts.reached)
            filter.showOffline = true;
        // A preselected connection without a recorded build needs no filter, because isListed
        // accepts it with showUpToDate off.
        if (facts.lastVersion > 0 && !TSimpleUpgradeJob::isOutdated(*connection, target))
            filter.showUpToDate = true;
    }
}

bool TUpgradeHostList::isListed(TConnection& connection, int target, const TFilter& filter)
{
    const TFacts facts = factsOf(connection);
    if (facts.agent)
        return false;
    // An unknown system passes, whether last_os_info is absent or holds 0; only another recorded
    // system is excluded.
    if (facts.osKnown && facts.os != OsUnknown && facts.os != OsWindows)
        return false;
    if (!facts.reached && !filter.showOffline)
        return false;
    // With showUpToDate off, lastVersion 0 still gets a row, while a recorded build gets one only
    // if it is outdated.
    return facts.lastVersion <= 0 || filter.showUpToDate || TSimpleUpgradeJob::isOutdated(connection, target);
}

QString TUpgradeHostList::addressText(TConnection& connection)
{
    TMyXmlLocker lock(&connection);
    if (!connection.use_internet_id)
        return connection.PeerHost;
    if (connection.use_custom_inet_server)
        return connection.peer_id + QStringLiteral(" [") + connection.inet_server + QLatin1Char(']');
    return connection.peer_id;
}

QList<TUpgradeHostList::TRow> TUpgradeHostList::rows(TConnectionManager& manager, int target, const TFilter& filter,
                                                     const TChecks& checks)
{
    QList<TRow> out;
    for (TConnection* connection : manager.allConnections()) {
        if (!isListed(*connection, target, filter))
            continue;
        TRow row;
        const TFacts facts = factsOf(*connection);
        {
            // The inner block ends the lock before connectionGroupPath is called on the manager.
            TMyXmlLocker lock(connection);
            row.connectionId = connection->fRuntimeId;
            row.caption = connection->Caption;
            if (connection->last_os_info)
                row.os = connection->last_os_info->displayName();
        }
        row.path = manager.connectionGroupPath(*connection);
        row.address = addressText(*connection);
        row.version = TSimpleUpgradeJob::versionText(*connection);
        row.reached = facts.reached;
        const bool outdated = TSimpleUpgradeJob::isOutdated(*connection, target);
        row.note = facts.lastVersion <= 0 ? TNote::Unknown : outdated ? TNote::Outdated : TNote::UpToDate;
        // On a refill, a row that a filter has just made visible starts unchecked, even if it is
        // outdated or was preselected.
        if (checks.refill)
            row.checked = checks.checkedBefore.contains(row.connectionId);
        else if (checks.openedWithoutSelection)
            row.checked = outdated;
        else
            row.checked = checks.preselection.contains(row.connectionId);
        out.append(row);
    }
    return out;
}

QList<TConnection*> TUpgradeHostList::connectionsByIds(TConnectionManager& manager, const QList<QString>& ids)
{
    QList<TConnection*> out;
    // An id without a connection is skipped, so the result can be shorter than the list of ids and
    // must not be matched to it by position.
    for (const QString& id : ids) {
        if (TConnection* connection = manager.getConnectionById(id))
            out.append(connection);
    }
    return out;
}
