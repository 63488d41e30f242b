#pragma once

#include "widgets/iconlib.h"

#include <QString>
#include <QStringList>

#include <array>

class QTreeView;
class TConnection;

// The fourteen columns of a connection's row in the main window's items
// tree: their title ids, English titles, default widths and whether they are
// shown at first, and what each cell of a connection shows.
namespace ConnectionColumns {

enum TColumn : int {
    Title = 0,
    Host = 1,
    InternetId = 2,
    ConnectionType = 3,
    Status = 4,
    Ping = 5,
    SortOrder = 6,
    AutoLogon = 7,
    LastIp = 8,
    User = 9,
    Version = 10,
    UpdateRequired = 11,
    Comment = 12,
    Os = 13,
};
constexpr int Count = 14;

struct TColumnInfo
{
    const char* titleId; // translated with qtTrId
    const char* english; // the English title
    int width;           // pixels
    bool shown;          // shown at first
};

// The columns in index order.
const std::array<TColumnInfo, Count>& columnInfos();

// The translation of the column's title id (looked up by id, then by its
// English title), or the English title when the installed translations have
// none.
QString title(int column);

// The fixed texts a column's cells may show (connection types and states),
// translated; empty for the columns whose cells show a connection's own data.
QStringList fixedCellTexts(int column);

// The width the column needs in the language shown, in the items tree's
// fonts: its title with room for the sort arrow, and each of its fixed cell
// texts.
int textWidth(const QTreeView& items, int column);
// Widens each column of the items tree that is narrower than textWidth, the
// hidden ones included; wider columns keep their width. Run after a saved
// header state is restored: its widths fit the language it was saved in,
// which may have changed since.
void widenToTexts(QTreeView& items);

// The texts of a connection's cells, in column order; read under the
// connection's lock.
std::array<QString, Count> cellTexts(TConnection& connection);

// The state icon of a connection's row: a logon running, logged on, online,
// otherwise offline.
TIconLib::IconName stateIcon(TConnection& connection);

} // namespace ConnectionColumns
