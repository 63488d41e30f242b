#pragma once

#include <QList>
#include <QSet>
#include <QString>

class TConnection;
class TConnectionManager;

// The rules of the Host upgrade wizard's hosts page, without widgets: which
// connections of the address books are listed under the page's two filters,
// what each row shows, which rows are checked, and how the first fill of
// the page turns the filters on so that every preselected Host that can be
// upgraded from here is visible. Agents and Hosts on iOS, Android, Linux or
// macOS are never listed. GUI thread only (the connections are read under
// their own locks).
class TUpgradeHostList
{
public:
    // The two check boxes of the page.
    struct TFilter
    {
        bool showUpToDate = false; // "Show up-to-date Hosts"
        bool showOffline = false;  // "Show offline Hosts"
    };

    enum class TNote { Unknown, Outdated, UpToDate };

    // One row of the page.
    struct TRow
    {
        QString connectionId;
        QString caption;
        QString path;
        QString address;
        QString os;      // empty when the last OS is not known
        QString version; // TSimpleUpgradeJob::versionText
        bool reached = false;
        TNote note = TNote::Unknown;
        bool checked = false;
    };

    // How the rows are checked.
    struct TChecks
    {
        // A refill of a list that had rows: exactly the ids checked before.
        bool refill = false;
        QSet<QString> checkedBefore;
        // A first fill: without a preselection (the wizard was opened with
        // no connection selected) every outdated Host is checked, else the
        // preselected ones.
        bool openedWithoutSelection = false;
        QSet<QString> preselection;
    };

    // The first fill's filters: offline shown when a preselected connection
    // is not reached, up-to-date shown when one has a recorded build and is
    // not outdated against the target.
    static void firstFillFilter(const QList<TConnection*>& preselected, int target, TFilter& filter);
    // Whether the connection gets a row under the filters.
    static bool isListed(TConnection& connection, int target, const TFilter& filter);
    // The peer id (with " [server]" for a custom Internet-ID server) of an
    // Internet-ID connection, else its address.
    static QString addressText(TConnection& connection);
    // The rows of every listed connection of the manager, in the manager's
    // order.
    static QList<TRow> rows(TConnectionManager& manager, int target, const TFilter& filter, const TChecks& checks);
    // The connections of the run-time ids that are still in the address
    // books, in the order of the ids.
    static QList<TConnection*> connectionsByIds(TConnectionManager& manager, const QList<QString>& ids);
};
