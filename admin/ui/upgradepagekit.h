#pragma once

#include "admin/simpleupgradejob.h"
#include "admin/sutext.h"

#include <QList>
#include <QString>

class QFrame;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class QWidget;

// What the pages of the Host upgrade wizard share: the texts of more than
// one page, the builders of their titles, grey labels, lists and summary
// cards, and their colours. Coloured labels and cells keep their theme role,
// so that a change between light and dark paints them again in the colours
// of the new state (repaintInTheme). GUI thread only.
namespace TUpgradePageKit {

// One summary card of the progress or report page.
struct Card
{
    QFrame* frame = nullptr;
    QLabel* value = nullptr;
    QLabel* caption = nullptr;
};

inline QString text(const TSuText& t)
{
    return suText(t);
}
// The title of the wizard's message boxes: "Warning", translated as the
// wizard's own text.
QString warningTitle();

// The page's layout, its widgets from top to bottom below the steps.
QVBoxLayout* makePageLayout(QWidget* page);
// The page's first row: its title on the left, a grey label on the right.
void addHeadRow(QVBoxLayout& layout, QLabel* title, QLabel* right);
QLabel* makeTitle(QWidget* parent);
// A grey label.
QLabel* makeSecondary(const QString& text, QWidget* parent);
// A sortable list of whole rows, sorted by its first column.
QTreeWidget* makeList(QWidget* parent, const QList<QString>& headers, const QList<int>& widths);
// A row of cards, one per caption; `roles`: the theme role of each card's
// value.
QFrame* buildCards(QWidget* parent, QList<Card>& cards, const QList<QString>& captions, const QList<int>& roles);
// Nothing for an index outside the cards.
void setCardValue(QList<Card>& cards, int index, int value);

// The label's letters, or the cell's text, in the colour of the theme role.
void paintLabel(QLabel& label, int role);
void setForeground(QTreeWidgetItem& row, int column, int role);
// Every coloured label and every row of every list below the widget, in the
// colours of the theme as it is now.
void repaintInTheme(QWidget& root);
// The theme role of a state's text.
int stateRole(TSuState state);

//% "Connection"
inline constexpr TSuText ColConnection{QT_TRID_NOOP("xvm.su.col-connection"), "Connection"};
//% "Path"
inline constexpr TSuText ColPath{QT_TRID_NOOP("xvm.su.col-path"), "Path"};
//% "Address or ID"
inline constexpr TSuText ColAddress{QT_TRID_NOOP("xvm.su.col-address"), "Address or ID"};
//% "Version"
inline constexpr TSuText ColVersion{QT_TRID_NOOP("xvm.su.col-version"), "Version"};
//% "Status"
inline constexpr TSuText ColStatus{QT_TRID_NOOP("xvm.su.col-status"), "Status"};
//% "Details"
inline constexpr TSuText ColDetails{QT_TRID_NOOP("xvm.su.col-details"), "Details"};
//% "Updated"
inline constexpr TSuText CardUpdated{QT_TRID_NOOP("xvm.su.card-updated"), "Updated"};
//% "Close"
inline constexpr TSuText BtnClose{QT_TRID_NOOP("xvm.su.btn-close"), "Close"};

} // namespace TUpgradePageKit
