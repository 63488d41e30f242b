/*
 * Lists the connections that can be chosen for the upgrade and reports the choice by signals.
 * fillHosts carries the check marks over from the old rows, settles the filters, has
 * TUpgradeHostList work out the rows and rebuilds the tree. A switched filter only emits
 * filtersChanged; the page does not refill itself, so the receiver has to call fillHosts.
 * setPreselection and setTarget just store values for the next fill and therefore come before it.
 * Rows hold run-time ids, which onUpdateClicked turns back into connections at the moment of the
 * click.
 */
#include "upgradehostspage.h"

#include "upgradepagekit.h"

#include "admin/upgradehostlist.h"
#include "widgets/apptheme.h"
#include "widgets/modal.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace TUpgradePageKit;

namespace {

//% "Select Hosts to update to version %1"
constexpr TSuText HHosts{QT_TRID_NOOP("xvm.su.h-hosts"), "Select Hosts to update to version %1"};
//% "Select Hosts to update"
constexpr TSuText HHostsNoTarget{QT_TRID_NOOP("xvm.su.h-hosts-no-target"), "Select Hosts to update"};
//% "Show up-to-date Hosts"
constexpr TSuText CbUpToDate{QT_TRID_NOOP("xvm.su.cb-include-up-to-date"), "Show up-to-date Hosts"};
//% "Show offline Hosts"
constexpr TSuText CbOffline{QT_TRID_NOOP("xvm.su.cb-show-offline"), "Show offline Hosts"};
//% "OS"
constexpr TSuText ColOs{QT_TRID_NOOP("xvm.su.col-os"), "OS"};
//% "Note"
constexpr TSuText ColNote{QT_TRID_NOOP("xvm.su.col-note"), "Note"};
//% "Online"
constexpr TSuText StatusOnline{QT_TRID_NOOP("xvm.su.status-online"), "Online"};
//% "Offline"
constexpr TSuText StatusOffline{QT_TRID_NOOP("xvm.su.status-offline"), "Offline"};
//% "Version unknown"
constexpr TSuText NoteUnknown{QT_TRID_NOOP("xvm.su.note-unknown"), "Version unknown"};
//% "Outdated"
constexpr TSuText NoteOutdated{QT_TRID_NOOP("xvm.su.note-outdated"), "Outdated"};
//% "Up to date"
constexpr TSuText NoteUpToDate{QT_TRID_NOOP("xvm.su.note-up-to-date"), "Up to date"};
//% "Select all"
constexpr TSuText BtnSelectAll{QT_TRID_NOOP("xvm.su.btn-select-all"), "Select all"};
//% "Unselect all"
constexpr TSuText BtnSelectNone{QT_TRID_NOOP("xvm.su.btn-select-none"), "Unselect all"};
//% "Selected: %1 of %2"
constexpr TSuText SelectedCount{QT_TRID_NOOP("xvm.su.selected-count"), "Selected: %1 of %2"};
//% "Check selected"
constexpr TSuText MenuCheck{QT_TRID_NOOP("xvm.su.menu-check-selected"), "Check selected"};
//% "Uncheck selected"
constexpr TSuText MenuUncheck{QT_TRID_NOOP("xvm.su.menu-uncheck-selected"), "Uncheck selected"};
//% "Update"
constexpr TSuText BtnUpgrade{QT_TRID_NOOP("xvm.su.btn-upgrade"), "Update"};
//% "Cancel"
constexpr TSuText BtnCancel{QT_TRID_NOOP("xvm.su.btn-cancel"), "Cancel"};
//% "Select at least one Host."
constexpr TSuText NothingSelected{QT_TRID_NOOP("xvm.su.nothing-selected"), "Select at least one Host."};

} // namespace

TUpgradeHostsPage::TUpgradeHostsPage(TConnectionManager& manager, QWidget* parent)
    : QWidget(parent)
    , fManager(manager)
{
    QVBoxLayout* layout = makePageLayout(this);

    fTitle = makeTitle(this);
    layout->addWidget(fTitle);

    auto* filters = new QHBoxLayout();
    fShowUpToDate = new QCheckBox(text(CbUpToDate), this);
    fShowUpToDate->setObjectName(QStringLiteral("showUpToDate"));
    fShowOffline = new QCheckBox(text(CbOffline), this);
    fShowOffline->setObjectName(QStringLiteral("showOffline"));
    filters->addWidget(fShowUpToDate);
    filters->addSpacing(16);
    filters->addWidget(fShowOffline);
    filters->addStretch();
    layout->addLayout(filters);

    // Seven columns but six widths: the last one, the note, has none and takes the remaining
    // space.
    fList = makeList(this,
                     {text(ColConnection), text(ColPath), text(ColAddress), text(ColOs), text(ColVersion),
                      text(ColStatus), text(ColNote)},
                     {170, 170, 120, 100, 70, 80});
    fList->setObjectName(QStringLiteral("hostsList"));
    // Selection and check marks are separate: several rows can be selected, and the context menu
    // then sets the marks of them all at once.
    fList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fList->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(fList, 1);

    auto* counter = new QHBoxLayout();
    // The captions are escaped because the label shows rich text, where a translated "&" or "<"
    // would be read as markup. The link targets "all" and "none" are not shown; the linkActivated
    // handler tells the links apart by them.
    fLinks = new QLabel(QStringLiteral("<a href=\"all\">%1</a>&nbsp;&nbsp;&nbsp;&nbsp;<a href=\"none\">%2</a>")
                            .arg(text(BtnSelectAll).toHtmlEscaped(), text(BtnSelectNone).toHtmlEscaped()),
                        this);
    fLinks->setTextFormat(Qt::RichText);
    fSelectedCount = makeSecondary(QString(), this);
    fSelectedCount->setObjectName(QStringLiteral("selectedCount"));
    counter->addWidget(fLinks);
    counter->addStretch();
    counter->addWidget(fSelectedCount);
    layout->addLayout(counter);

    auto* buttons = new QHBoxLayout();
    fUpdateButton = new QPushButton(text(BtnUpgrade), this);
    fUpdateButton->setObjectName(QStringLiteral("update"));
    fUpdateButton->setDefault(true);
    fCancelButton = new QPushButton(text(BtnCancel), this);
    buttons->addStretch();
    buttons->addWidget(fUpdateButton);
    buttons->addWidget(fCancelButton);
    layout->addLayout(buttons);

    connect(fLinks, &QLabel::linkActivated, this,
            [this](const QString& link) { setAllChecks(link == QLatin1String("all")); });
    // toggled also fires when fillHosts sets the check boxes. Without the flag, a first fill would
    // emit filtersChanged from its own middle and could start another fill inside itself.
    const auto filterSwitched = [this] {
        if (!fFilling)
            Q_EMIT filtersChanged();
    };
    connect(fShowUpToDate, &QCheckBox::toggled, this, filterSwitched);
    connect(fShowOffline, &QCheckBox::toggled, this, filterSwitched);
    // Catches marks the person clicks. Changes the page makes itself skip this and are counted
    // once at their end.
    connect(fList, &QTreeWidget::itemChanged, this, [this] {
        if (!fFilling)
            updateSelectedCount();
    });
    connect(fList, &QWidget::customContextMenuRequested, this, &TUpgradeHostsPage::onHostsContextMenu);
    connect(fUpdateButton, &QPushButton::clicked, this, &TUpgradeHostsPage::onUpdateClicked);
    connect(fCancelButton, &QPushButton::clicked, this, &TUpgradeHostsPage::cancelClicked);
}

void TUpgradeHostsPage::setPreselection(const QList<QString>& ids, bool openedWithoutSelection)
{
    fPreselection = ids;
    fOpenedWithoutSelection = openedWithoutSelection;
}

void TUpgradeHostsPage::setTarget(int version, const QString& text)
{
    fTargetVersion = version;
    fTargetText = text;
}

void TUpgradeHostsPage::clear()
{
    // The row count is what fillHosts goes by: an empty list makes the next fill a first fill, so
    // no separate flag is reset here.
    fList->clear();
}

void TUpgradeHostsPage::fillHosts()
{
    fTitle->setText(fTargetVersion >= 1 ? text(HHosts).arg(fTargetText) : text(HHostsNoTarget));

    const bool firstFill = fList->topLevelItemCount() == 0;
    TUpgradeHostList::TChecks checks;
    // The marks must be read before the list is cleared below, because clearing deletes the rows
    // that hold them. They are kept by connection id, since the new rows are new objects and may
    // come in another order.
    for (int i = 0; i < fList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = fList->topLevelItem(i);
        if (row->checkState(0) == Qt::Checked)
            checks.checkedBefore.insert(row->data(0, Qt::UserRole).toString());
    }
    checks.refill = !firstFill;
    checks.openedWithoutSelection = fOpenedWithoutSelection;
    checks.preselection = QSet<QString>(fPreselection.begin(), fPreselection.end());

    // Stays set until the new rows are in place, covering the setChecked calls and the row changes
    // below.
    fFilling = true;
    TUpgradeHostList::TFilter filter;
    filter.showUpToDate = fShowUpToDate->isChecked();
    filter.showOffline = fShowOffline->isChecked();
    if (firstFill) {
        // The filter goes in with the present state of the check boxes, and the result is written
        // back to them, so the boxes agree with the rows listed below. On a refill this is skipped
        // and the person's own filter choice stands.
        TUpgradeHostList::firstFillFilter(TUpgradeHostList::connectionsByIds(fManager, fPreselection),
                                          fTargetVersion, filter);
        fShowUpToDate->setChecked(filter.showUpToDate);
        fShowOffline->setChecked(filter.showOffline);
    }

    // Sorting is off while the rows go in, so they are not sorted on insertion. Turning it on
    // again sorts the list once, by the column and direction the header shows, so the person's
    // chosen order survives a refill.
    fList->setSortingEnabled(false);
    fList->clear();
    QList<QTreeWidgetItem*> rows;
    for (const TUpgradeHostList::TRow& r : TUpgradeHostList::rows(fManager, fTargetVersion, filter, checks)) {
        auto* row = new QTreeWidgetItem();
        row->setText(0, r.caption);
        row->setText(1, r.path);
        row->setText(2, r.address);
        row->setText(3, r.os);
        row->setText(4, r.version);
        row->setText(5, text(r.reached ? StatusOnline : StatusOffline));
        // Only Unknown and Outdated are tested; any other note value shows as up to date.
        const TSuText& note = r.note == TUpgradeHostList::TNote::Unknown    ? NoteUnknown
                              : r.note == TUpgradeHostList::TNote::Outdated ? NoteOutdated
                                                                            : NoteUpToDate;
        row->setText(6, text(note));
        // The id ties the row to its connection: the next fill and onUpdateClicked read it from
        // this same column and role. The page kit keeps its colour role under Qt::UserRole + 1, so
        // the two do not overwrite each other.
        row->setData(0, Qt::UserRole, r.connectionId);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, r.checked ? Qt::Checked : Qt::Unchecked);
        // The kit's setForeground also stores the role in the cell, which lets repaintInTheme
        // colour it again later. A plain QTreeWidgetItem::setForeground would keep the old theme's
        // colour.
        setForeground(*row, 1, TAppTheme::SecondaryText);
        setForeground(*row, 3, TAppTheme::SecondaryText);
        setForeground(*row, 6, TAppTheme::SecondaryText);
        setForeground(*row, 5, r.reached ? TAppTheme::Success : TAppTheme::SecondaryText);
        rows.append(row);
    }
    fList->addTopLevelItems(rows);
    fList->setSortingEnabled(true);
    fFilling = false;
    // Needed here because the itemChanged handler did nothing during the fill.
    updateSelectedCount();
}

void TUpgradeHostsPage::updateSelectedCount()
{
    int checked = 0;
    // Counts listed rows only, so connections hidden by a filter are in neither number. With 8
    // rows and 3 marks the label reads "Selected: 3 of 8"; with no marks Update is disabled.
    const int all = fList->topLevelItemCount();
    for (int i = 0; i < all; ++i) {
        if (fList->topLevelItem(i)->checkState(0) == Qt::Checked)
            ++checked;
    }
    fSelectedCount->setText(text(SelectedCount).arg(checked).arg(all));
    fUpdateButton->setEnabled(checked > 0);
}

void TUpgradeHostsPage::setRowsChecked(bool onlySelected, bool checked)
{
    // Each changed mark emits itemChanged. Without the flag, checking 200 unchecked rows would
    // recount the whole list 200 times, 40,000 row visits, instead of once at the end.
    fFilling = true;
    for (int i = 0; i < fList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = fList->topLevelItem(i);
        if (!onlySelected || row->isSelected())
            row->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
    fFilling = false;
    updateSelectedCount();
}

void TUpgradeHostsPage::setAllChecks(bool checked)
{
    setRowsChecked(false, checked);
}

void TUpgradeHostsPage::onHostsContextMenu(const QPoint& position)
{
    // A right click on a row outside the selection makes that row the whole selection, so the menu
    // acts on the row under the pointer. A click on a selected row keeps the others selected too.
    if (QTreeWidgetItem* row = fList->itemAt(position); row && !row->isSelected()) {
        fList->clearSelection();
        row->setSelected(true);
        fList->setCurrentItem(row);
    }
    // Reached with nothing selected when the click hits empty space. If rows are selected, such a
    // click still opens the menu for them.
    if (fList->selectedItems().isEmpty())
        return;
    QMenu menu(this);
    QAction* check = menu.addAction(text(MenuCheck));
    QAction* uncheck = menu.addAction(text(MenuUncheck));
    // The position is relative to the list's viewport, hence the mapping through it. exec returns
    // null when the menu is dismissed, which matches neither action and leaves the marks alone.
    QAction* chosen = menu.exec(fList->viewport()->mapToGlobal(position));
    if (chosen == check)
        setRowsChecked(true, true);
    else if (chosen == uncheck)
        setRowsChecked(true, false);
}

void TUpgradeHostsPage::onUpdateClicked()
{
    QList<QString> ids;
    for (int i = 0; i < fList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = fList->topLevelItem(i);
        if (row->checkState(0) == Qt::Checked)
            ids.append(row->data(0, Qt::UserRole).toString());
    }
    // The ids are looked up now because the address books may have changed since the fill.
    const QList<TConnection*> connections = TUpgradeHostList::connectionsByIds(fManager, ids);
    if (connections.isEmpty()) {
        // Update is disabled without marks, but this can still be reached when the checked
        // connections have since left the address books.
        Modal::message(window(), QMessageBox::Information, warningTitle(), text(NothingSelected));
        return;
    }
    Q_EMIT updateRequested(connections, fShowUpToDate->isChecked());
}
