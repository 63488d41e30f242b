/*
 * Shows a running upgrade job in widgets that are laid out once and then only rewritten.
 * refreshProgress is the entry for a tick: when the list has a different number of rows than the
 * job has items, it hands over to buildProgressList, which makes the rows and calls
 * refreshProgress again to fill them. Rows are matched to items by connectionId, because sorting
 * moves them in the list but not in fRows. The tree owns the row items and fRows only points to
 * them, so both have to be emptied and filled together.
 */
#include "upgradeprogresspage.h"

#include "admin/simpleupgradejob.h"
#include "widgets/apptheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace TUpgradePageKit;

namespace {

//% "Updating Hosts to version %1"
constexpr TSuText HProgress{QT_TRID_NOOP("xvm.su.h-progress"), "Updating Hosts to version %1"};
//% "%1 of %2 Hosts done, %3 elapsed"
constexpr TSuText ProgressText{QT_TRID_NOOP("xvm.su.progress-text"), "%1 of %2 Hosts done, %3 elapsed"};
//% "Each Host is given %1 minutes to come back online after the command."
constexpr TSuText WaitHint{QT_TRID_NOOP("xvm.su.wait-hint"),
                           "Each Host is given %1 minutes to come back online after the command."};
//% "Sending"
constexpr TSuText CardSending{QT_TRID_NOOP("xvm.su.card-sending"), "Sending"};
//% "Waiting for Host"
constexpr TSuText CardWaiting{QT_TRID_NOOP("xvm.su.card-waiting"), "Waiting for Host"};
//% "Failed"
constexpr TSuText CardFailed{QT_TRID_NOOP("xvm.su.card-failed"), "Failed"};
//% "Queued"
constexpr TSuText CardQueued{QT_TRID_NOOP("xvm.su.card-queued"), "Queued"};
//% "The update continues if you close this window. Reopen it from Manage > Update Hosts."
constexpr TSuText ContinueHint{
    QT_TRID_NOOP("xvm.su.continue-hint"),
    "The update continues if you close this window. Reopen it from Manage > Update Hosts."};
//% "Stop"
constexpr TSuText BtnStop{QT_TRID_NOOP("xvm.su.btn-stop"), "Stop"};

} // namespace

// Lays out the widgets without job data: buildProgressList sets the title and the rows,
// refreshProgress the numbers. The job is kept by reference and has to outlive the page.
TUpgradeProgressPage::TUpgradeProgressPage(const TSimpleUpgradeJob& job, QWidget* parent)
    : QWidget(parent)
    , fJob(job)
{
    QVBoxLayout* layout = makePageLayout(this);

    fTitle = makeTitle(this);
    fProgressText = makeSecondary(QString(), this);
    fProgressText->setObjectName(QStringLiteral("progressText"));
    addHeadRow(*layout, fTitle, fProgressText);

    fProgressBar = new QProgressBar(this);
    fProgressBar->setObjectName(QStringLiteral("progressBar"));
    fProgressBar->setTextVisible(false);
    fProgressBar->setFixedHeight(8);
    layout->addWidget(fProgressBar);

    fWaitHint = makeSecondary(text(WaitHint).arg(TSimpleUpgradeJob::WaitLimitMinutes), this);
    layout->addWidget(fWaitHint);

    // Captions and colour roles pair up by position, and refreshProgress addresses the cards by
    // the same positions, 0 to 4, so a card moved here has to be moved there too.
    layout->addWidget(buildCards(this, fCards,
                                 {text(CardUpdated), text(CardSending), text(CardWaiting), text(CardFailed),
                                  text(CardQueued)},
                                 {TAppTheme::Success, TAppTheme::Accent, TAppTheme::Accent, TAppTheme::Error,
                                  TAppTheme::MutedText}));

    fList = makeList(this,
                     {text(ColConnection), text(ColPath), text(ColAddress), text(ColVersion), text(ColStatus),
                      text(ColDetails)},
                     {140, 160, 110, 70, 190});
    fList->setObjectName(QStringLiteral("progressList"));
    layout->addWidget(fList, 1);

    auto* bottom = new QHBoxLayout();
    fContinueHint = makeSecondary(text(ContinueHint), this);
    fContinueHint->setWordWrap(true);
    fStopButton = new QPushButton(text(BtnStop), this);
    fStopButton->setObjectName(QStringLiteral("stop"));
    fCloseButton = new QPushButton(text(BtnClose), this);
    fCloseButton->setDefault(true);
    bottom->addWidget(fContinueHint, 1);
    bottom->addWidget(fStopButton);
    bottom->addWidget(fCloseButton);
    layout->addLayout(bottom);

    connect(fStopButton, &QPushButton::clicked, this, &TUpgradeProgressPage::stopClicked);
    connect(fCloseButton, &QPushButton::clicked, this, &TUpgradeProgressPage::closeClicked);
}

void TUpgradeProgressPage::buildProgressList()
{
    fTitle->setText(text(HProgress).arg(fJob.targetText()));
    // Sorting stays off until all rows are in, so the list is put in order once rather than while
    // it is being filled.
    fList->setSortingEnabled(false);
    fList->clear();
    // clear() has just deleted the items these entries point to.
    fRows.clear();
    fStatusTexts.forgetItems();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(fJob.items().size());
    for (const TSimpleUpgradeItem* item : fJob.items()) {
        auto* row = new QTreeWidgetItem();
        row->setText(0, item->caption);
        row->setText(1, item->groupPath);
        row->setText(2, item->address);
        row->setData(0, Qt::UserRole, item->connectionId);
        setForeground(*row, 1, TAppTheme::SecondaryText);
        setForeground(*row, 5, TAppTheme::SecondaryText);
        rows.append(row);
        // The entry starts with build at the lowest int and role at -1, so that the first refresh
        // sees a difference and writes version and colour. Its empty status and detail already
        // match the blank cells.
        TProgressRow shown;
        shown.row = row;
        shown.connectionId = item->connectionId;
        fRows.append(shown);
    }
    fList->addTopLevelItems(rows);
    fList->setSortingEnabled(true);
    refreshProgress();
}

void TUpgradeProgressPage::refreshProgress()
{
    const QList<TSimpleUpgradeItem*>& items = fJob.items();
    // buildProgressList adds one row per item before it calls back here, so the nested call passes
    // this test and does the whole refresh.
    if (fList->topLevelItemCount() != items.size()) {
        buildProgressList();
        return;
    }
    QHash<QString, const TSimpleUpgradeItem*> byId;
    byId.reserve(items.size());
    for (const TSimpleUpgradeItem* item : items)
        byId.insert(item->connectionId, item);

    fStatusTexts.begin(fJob);
    // While the cells are written the list's model stays silent, so no row
    // moves under the walk; it tells its views once at the end, and a list
    // sorted by one of these columns puts its rows in order then. Told of
    // each cell, a view would work out that cell's place on screen, several
    // thousand times a tick for a large job.
    QAbstractItemModel* model = fList->model();
    bool changed = false;
    {
        // The inner braces end the blocker before the signal below is emitted; inside them
        // dataChanged would be lost.
        const QSignalBlocker silent(model);
        changed = writeProgressRows(byId);
    }
    // One span covers the three columns that writeProgressRows can touch: with 20 rows it runs
    // from row 0, column 3 to row 19, column 5.
    if (changed && model->rowCount() > 0)
        Q_EMIT model->dataChanged(model->index(0, 3), model->index(model->rowCount() - 1, 5));

    const int all = int(items.size());
    const int done = fJob.countStates(&TSimpleUpgradeJob::isFinalState);
    // An empty job gets the range 0 to 1, as a QProgressBar with 0 to 0 shows a busy animation.
    // The range is set before the value because setValue ignores numbers outside it.
    fProgressBar->setRange(0, std::max(1, all));
    fProgressBar->setValue(done);
    // Once the job no longer runs, the elapsed time stands still at its end time.
    const QDateTime end = fJob.isRunning() ? fStatusTexts.now() : fJob.endTime();
    fProgressText->setText(
        text(ProgressText).arg(QString::number(done), QString::number(all),
                               TSimpleUpgradeJob::elapsedText(fJob.startTime(), end)));

    setCardValue(fCards, 0, fJob.countState(TSuState::Updated));
    setCardValue(fCards, 1,
                 fJob.countStates([](TSuState s) { return s == TSuState::LoggingIn || s == TSuState::Sending; }));
    setCardValue(fCards, 2, fJob.countState(TSuState::Waiting));
    setCardValue(fCards, 3, fJob.countStates(&TSimpleUpgradeJob::isFailedState));
    setCardValue(fCards, 4, fJob.countState(TSuState::Queued));
    fStopButton->setEnabled(fJob.isRunning());
}

// Runs with the model's signals blocked, so the caller must tell the views when this returns true.
// A row whose id is not in byId is passed over and keeps its last texts.
bool TUpgradeProgressPage::writeProgressRows(const QHash<QString, const TSimpleUpgradeItem*>& byId)
{
    // The texts are compared with what was written last, which is what the
    // cells hold: reading a cell back costs more than the compare.
    bool changed = false;
    for (TProgressRow& shown : fRows) {
        const TSimpleUpgradeItem* item = byId.value(shown.connectionId);
        if (!item)
            continue;
        QTreeWidgetItem& row = *shown.row;
        // The old version is shown until a new one is known: old 40 and new 0 show 40, new 42
        // shows 42.
        const int build = item->newVersion > 0 ? item->newVersion : item->oldVersion;
        if (build != shown.build) {
            shown.build = build;
            row.setText(3, TSimpleUpgradeJob::versionToText(build));
            changed = true;
        }
        QString status = fStatusTexts.text(*item);
        if (status != shown.status) {
            // The cell is written first, since the move leaves status without a usable value.
            row.setText(4, status);
            shown.status = std::move(status);
            changed = true;
        }
        if (item->detail != shown.detail) {
            row.setText(5, item->detail);
            shown.detail = item->detail;
            changed = true;
        }
        const int role = stateRole(item->state);
        if (role != shown.role) {
            shown.role = role;
            setForeground(row, 4, role);
            changed = true;
        }
    }
    return changed;
}
