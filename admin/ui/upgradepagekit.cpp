/*
 * Builds the widgets the wizard pages share and keeps their colours in step with the theme.
 * Colours are given as theme roles: paintLabel and setForeground store the role on the label or
 * cell and apply its present colour. repaintInTheme later finds the stored roles below a widget
 * and applies them again, so a page that colours through these functions needs no repaint code of
 * its own for labels and cells.
 */
#include "upgradepagekit.h"

#include "widgets/apptheme.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace TUpgradePageKit {

namespace {

constexpr char LabelRoleProperty[] = "xvmThemeRole";
// One above Qt::UserRole, which the hosts page uses for the connection id in the same cells.
constexpr int CellRoleData = Qt::UserRole + 1;

QColor themeColor(int role)
{
    // Without a theme object the colour is invalid, and the callers then leave the widget's
    // default colour in place.
    TAppTheme* theme = TAppTheme::instance();
    return theme ? theme->color(static_cast<TAppTheme::TRole>(role)) : QColor();
}

int cellRole(const QTreeWidgetItem& row, int column)
{
    const QVariant role = row.data(column, CellRoleData);
    // An unset cell must give -1, because toInt on an empty QVariant gives 0, which repaintRows
    // would take for a role.
    return role.isValid() ? role.toInt() : -1;
}

// Every row of the list, children included.
void repaintRows(QTreeWidget& list)
{
    // Rows are gathered before any is changed: recolouring changes item data, and a sorted list
    // may react by moving rows under a running iterator.
    QList<QTreeWidgetItem*> rows;
    for (QTreeWidgetItemIterator it(&list); *it; ++it)
        rows.append(*it);
    for (QTreeWidgetItem* row : rows) {
        for (int column = 0; column < row->columnCount(); ++column) {
            const int role = cellRole(*row, column);
            if (role >= 0)
                setForeground(*row, column, role);
        }
    }
}

} // namespace

QString warningTitle()
{
    // A free function has no tr of its own, so the translation context is named explicitly.
    return QCoreApplication::translate("TSimpleUpgradeForm", "Warning");
}

QVBoxLayout* makePageLayout(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(8);
    return layout;
}

void addHeadRow(QVBoxLayout& layout, QLabel* title, QLabel* right)
{
    auto* head = new QHBoxLayout();
    head->addWidget(title);
    head->addStretch();
    head->addWidget(right);
    layout.addLayout(head);
}

QLabel* makeTitle(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont font = label->font();
    // Relative to the default font: 9 points become 12.
    font.setPointSizeF(font.pointSizeF() + 3);
    font.setWeight(QFont::Bold);
    label->setFont(font);
    return label;
}

QLabel* makeSecondary(const QString& value, QWidget* parent)
{
    auto* label = new QLabel(value, parent);
    paintLabel(*label, TAppTheme::SecondaryText);
    return label;
}

QTreeWidget* makeList(QWidget* parent, const QList<QString>& headers, const QList<int>& widths)
{
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setHeaderLabels(headers);
    // There may be fewer widths than headers; columns beyond them keep the default width, and the
    // last one stretches.
    for (int i = 0; i < widths.size(); ++i)
        list->setColumnWidth(i, widths[i]);
    list->header()->setStretchLastSection(true);
    list->setSortingEnabled(true);
    list->sortByColumn(0, Qt::AscendingOrder);
    list->header()->setSortIndicatorShown(true);
    return list;
}

QFrame* buildCards(QWidget* parent, QList<Card>& cards, const QList<QString>& captions, const QList<int>& roles)
{
    auto* row = new QFrame(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    for (int i = 0; i < captions.size(); ++i) {
        Card card;
        card.frame = new QFrame(row);
        card.frame->setFrameShape(QFrame::StyledPanel);
        card.frame->setFrameShadow(QFrame::Plain);
        card.frame->setBackgroundRole(QPalette::Base);
        card.frame->setAutoFillBackground(true);
        auto* inner = new QVBoxLayout(card.frame);
        inner->setContentsMargins(12, 8, 12, 8);
        inner->setSpacing(2);
        card.value = new QLabel(QStringLiteral("0"), card.frame);
        card.value->setObjectName(QStringLiteral("cardValue"));
        QFont font = card.value->font();
        font.setPointSize(16);
        card.value->setFont(font);
        // Roles may be fewer than captions; the remaining values keep the normal text colour and
        // are not repainted with the theme.
        if (i < roles.size())
            paintLabel(*card.value, roles[i]);
        card.caption = makeSecondary(captions[i], card.frame);
        inner->addWidget(card.value);
        inner->addWidget(card.caption);
        layout->addWidget(card.frame, 1);
        // Appended in caption order, so setCardValue's index equals the caption's index if the
        // list came in empty.
        cards.append(card);
    }
    return row;
}

void setCardValue(QList<Card>& cards, int index, int value)
{
    if (index < 0 || index >= cards.size())
        return;
    cards[index].value->setText(QString::number(value));
}

void paintLabel(QLabel& label, int role)
{
    // Stored before the colour is checked, so a label made while there is no theme still gets its
    // colour at the next repaintInTheme.
    label.setProperty(LabelRoleProperty, role);
    const QColor color = themeColor(role);
    if (!color.isValid())
        return;
    // Text as well as WindowText: a label on a card takes the card's
    // background role, and with it the Text role for its letters.
    QPalette palette = label.palette();
    palette.setColor(QPalette::All, QPalette::WindowText, color);
    palette.setColor(QPalette::All, QPalette::Text, color);
    label.setPalette(palette);
}

void setForeground(QTreeWidgetItem& row, int column, int role)
{
    row.setData(column, CellRoleData, role);
    const QColor color = themeColor(role);
    if (color.isValid())
        row.setForeground(column, color);
}

void repaintInTheme(QWidget& root)
{
    // findChildren searches all levels below the root but not the root itself. Labels without a
    // stored role are left as they are.
    for (QLabel* label : root.findChildren<QLabel*>()) {
        const QVariant role = label->property(LabelRoleProperty);
        if (role.isValid())
            paintLabel(*label, role.toInt());
    }
    for (QTreeWidget* list : root.findChildren<QTreeWidget*>())
        repaintRows(*list);
}

int stateRole(TSuState state)
{
    static constexpr int roles[] = {TAppTheme::Accent,  TAppTheme::Accent,  TAppTheme::Accent, TAppTheme::Success,
                                    TAppTheme::Error,   TAppTheme::Warning, TAppTheme::Error};
    // The table runs in the order of TSuState from LoggingIn on. LoggingIn gives index 0, Accent;
    // the state three after it gives Success. States before LoggingIn give a negative index and,
    // like those past the seventh entry, fall back to SecondaryText. Reordering the enum means
    // reordering the table.
    const int index = int(state) - int(TSuState::LoggingIn);
    return index >= 0 && index < int(std::size(roles)) ? roles[index] : TAppTheme::SecondaryText;
}

} // namespace TUpgradePageKit
