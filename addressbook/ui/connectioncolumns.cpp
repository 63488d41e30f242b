/*
 * Supplies what the items tree needs to draw a connection's row: titles, default widths, cell
 * texts and the state icon. One static table holds the column data, and title reads it with a
 * translation on top. cellTexts and stateIcon each take the connection's lock themselves and
 * return values computed from its fields. Column widths are measured rather than stored:
 * widenToTexts asks textWidth for each column, which combines the header's own hint with the texts
 * from fixedCellTexts.
 */
#include "connectioncolumns.h"

#include "addressbook/connection.h"
#include "admin/hosttargetversions.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace ConnectionColumns {

const std::array<TColumnInfo, Count>& columnInfos()
{
    // Rows are found by position, so their order must match TColumn. QT_TRID_NOOP only marks the
    // id for extraction; the translation happens in title, at each call, so the table itself does
    // not depend on the language.
    static const std::array<TColumnInfo, Count> table = {{
        //% "Title"
        {QT_TRID_NOOP("xvm.addressbook.col.title"), "Title", 180, true},
        //% "IP address/DNS"
        {QT_TRID_NOOP("xvm.addressbook.col.host"), "IP address/DNS", 80, true},
        //% "Internet-ID"
        {QT_TRID_NOOP("xvm.addressbook.col.internet-id"), "Internet-ID", 70, true},
        //% "Connection type"
        {QT_TRID_NOOP("xvm.addressbook.col.connection-type"), "Connection type", 90, true},
        //% "Status"
        {QT_TRID_NOOP("xvm.addressbook.col.status"), "Status", 90, true},
        //% "Ping"
        {QT_TRID_NOOP("xvm.addressbook.col.ping"), "Ping", 40, false},
        //% "Sort order"
        {QT_TRID_NOOP("xvm.addressbook.col.sort-order"), "Sort order", 70, false},
        //% "Auto-logon"
        {QT_TRID_NOOP("xvm.addressbook.col.auto-logon"), "Auto-logon", 70, false},
        //% "Last IP"
        {QT_TRID_NOOP("xvm.addressbook.col.last-ip"), "Last IP", 90, false},
        //% "User"
        {QT_TRID_NOOP("xvm.addressbook.col.user"), "User", 100, true},
        //% "Version"
        {QT_TRID_NOOP("xvm.addressbook.col.version"), "Version", 100, true},
        //% "Update required"
        {QT_TRID_NOOP("xvm.addressbook.col.update-required"), "Update required", 100, true},
        //% "Comment"
        {QT_TRID_NOOP("xvm.addressbook.col.comment"), "Comment", 100, true},
        //% "OS"
        {QT_TRID_NOOP("xvm.addressbook.col.os"), "OS", 100, true},
    }};
    return table;
}

QString title(int column)
{
    // A column outside 0 to 13 gets a null string instead of an index past the table.
    if (column < 0 || column >= Count)
        return QString();
    const TColumnInfo& info = columnInfos()[size_t(column)];
    const QString translated = qtTrId(info.titleId);
    // qtTrId returns the id itself when it finds no translation, so a result equal to the id means
    // not found.
    if (translated != QLatin1String(info.titleId))
        return translated;
    // The program's catalogues are keyed by source text: there a title id's
    // message is kept under its English title, with no context.
    return QCoreApplication::translate("", info.english);
}

QStringList fixedCellTexts(int column)
{
    switch (column) {
    // These strings repeat the ones cellTexts writes; a text changed in only one place leaves the
    // column measured for the wrong words. The custom server form, "Internet-ID: %1", is not among
    // them because its length varies with the server name.
    case ConnectionType:
        return {QCoreApplication::translate("ConnectionColumns", "Direct"),
                QCoreApplication::translate("ConnectionColumns", "Internet-ID: public")};
    case Status:
        return {QCoreApplication::translate("ConnectionColumns", "Logged on"),
                QCoreApplication::translate("ConnectionColumns", "Online"),
                QCoreApplication::translate("ConnectionColumns", "Offline/Unknown")};
    default:
        return {};
    }
}

int textWidth(const QTreeView& items, int column)
{
    // Qt's item views leave this margin on both sides of a cell's text, hence the doubling below:
    // a style margin of 2 gives 3 per side, so a text 80 pixels wide needs 86.
    const int textMargin = items.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &items) + 1;
    const QFontMetrics cellMetrics = items.fontMetrics();
    int width = items.header()->sectionSizeHint(column);
    for (const QString& text : fixedCellTexts(column))
        width = std::max(width, cellMetrics.horizontalAdvance(text) + 2 * textMargin);
    return width;
}

void widenToTexts(QTreeView& items)
{
    QHeaderView* header = items.header();
    // The header may have fewer sections than Count, for instance while no model is set.
    for (int column = 0; column < std::min(Count, header->count()); ++column) {
        // A hidden section tells its width only while it is shown.
        const bool hidden = header->isSectionHidden(column);
        if (hidden)
            header->setSectionHidden(column, false);
        const int needed = textWidth(items, column);
        // With 112 pixels needed, a column at 90 grows to 112 and one at 180 is left alone. A
        // hidden column is resized before it is hidden again, so it comes back at the new width.
        if (header->sectionSize(column) < needed)
            header->resizeSection(column, needed);
        if (hidden)
            header->setSectionHidden(column, true);
    }
}

std::array<QString, Count> cellTexts(TConnection& c)
{
    std::array<QString, Count> texts;
    // Copied out under the lock, because the update check below runs after the lock is released.
    qint32 lastVersion = 0;
    {
        TMyXmlLocker locker(&c);
        texts[Title] = c.Caption;
        texts[Host] = c.PeerHost;
        texts[InternetId] = c.peer_id;
        if (!c.use_internet_id)
            texts[ConnectionType] = QCoreApplication::translate("ConnectionColumns", "Direct");
        else if (c.use_custom_inet_server)
            texts[ConnectionType] = QCoreApplication::translate("ConnectionColumns", "Internet-ID: %1").arg(c.inet_server);
        else
            texts[ConnectionType] = QCoreApplication::translate("ConnectionColumns", "Internet-ID: public");
        if (c.fLoggedOn)
            texts[Status] = QCoreApplication::translate("ConnectionColumns", "Logged on");
        else if (c.fHostReached)
            texts[Status] = QCoreApplication::translate("ConnectionColumns", "Online");
        else
            texts[Status] = QCoreApplication::translate("ConnectionColumns", "Offline/Unknown");
        if (c.use_ping)
            texts[Ping] = QStringLiteral("-");
        // A sort order of 0 leaves the cell empty, as do the other conditional cells whose
        // condition fails.
        if (c.sort_order != 0)
            texts[SortOrder] = QString::number(c.sort_order);
        if (c.AutoLogin)
            texts[AutoLogon] = QStringLiteral("+");
        texts[LastIp] = c.PeerIP;
        texts[User] = c.fSystemInformation.current_user_name;
        lastVersion = c.last_version;
        // Version 4100 with the text "4.1" shows as "4.1 (4100)", and without a text as "4100".
        if (lastVersion > 0) {
            const QString number = QString::number(lastVersion);
            texts[Version] = c.last_text_version.isEmpty()
                                 ? number
                                 : c.last_text_version + QStringLiteral(" (") + number + QLatin1Char(')');
        }
        texts[Comment] = c.comment;
        if (c.last_os_info)
            texts[Os] = c.last_os_info->displayName();
    }
    // With no version known there is nothing to compare, so the cell shows a dash rather than Yes
    // or No.
    if (lastVersion <= 0)
        texts[UpdateRequired] = QStringLiteral("-");
    else
        texts[UpdateRequired] = THostTargetVersions::isOutdated(c)
                                    ? QCoreApplication::translate("TAddressBookUiController", "Yes")
                                    : QCoreApplication::translate("TAddressBookUiController", "No");
    return texts;
}

TIconLib::IconName stateIcon(TConnection& c)
{
    TMyXmlLocker locker(&c);
    // Tested first, so a running logon hides the other states. The Status text does not look at
    // this flag: during a logon to a reached host the icon is the sand clock while the text still
    // reads "Online".
    if (c.fLogonRunning)
        return TIconLib::IconSandClock;
    if (c.fLoggedOn)
        return TIconLib::IconOnline;
    if (c.fHostReached)
        return TIconLib::IconAvailable;
    return TIconLib::IconOffline;
}

} // namespace ConnectionColumns
