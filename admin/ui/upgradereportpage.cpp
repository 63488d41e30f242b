/*
 * Shows the outcome of an ended job as cards, a list in three groups and buttons, and exports the
 * job's text report. The constructor makes the widgets; buildReport reads the job, fills them and
 * sets which buttons can be used, so it has to run before the page is shown and again when the job
 * has changed. Copy and Save take their text from the job and not from the list, so neither
 * depends on what the list shows. The other buttons only emit signals.
 */
#include "upgradereportpage.h"

#include "admin/simpleupgradejob.h"
#include "admin/upgradestatustexts.h"
#include "core/globalconst.h"
#include "widgets/apptheme.h"
#include "widgets/modal.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace TUpgradePageKit;

namespace {

//% "Not updated"
constexpr TSuText CardNotUpdated{QT_TRID_NOOP("xvm.su.card-not-updated"), "Not updated"};
//% "No response"
constexpr TSuText CardNoResponse{QT_TRID_NOOP("xvm.su.card-no-response"), "No response"};
//% "Cannot connect"
constexpr TSuText CardCannotConnect{QT_TRID_NOOP("xvm.su.card-cannot-connect"), "Cannot connect"};
//% "Skipped"
constexpr TSuText CardSkipped{QT_TRID_NOOP("xvm.su.card-skipped"), "Skipped"};
//% "Result"
constexpr TSuText ColResult{QT_TRID_NOOP("xvm.su.col-result"), "Result"};
//% "Update finished"
constexpr TSuText HReport{QT_TRID_NOOP("xvm.su.h-report"), "Update finished"};
//% "Update stopped"
constexpr TSuText HReportStopped{QT_TRID_NOOP("xvm.su.h-report-stopped"), "Update stopped"};
//% "Update to Host version %1 finished at %2 (%3)"
constexpr TSuText ReportSummary{QT_TRID_NOOP("xvm.su.report-summary"),
                                "Update to Host version %1 finished at %2 (%3)"};
//% "Update to Host version %1 stopped at %2 (%3)"
constexpr TSuText ReportSummaryStopped{QT_TRID_NOOP("xvm.su.report-summary-stopped"),
                                       "Update to Host version %1 stopped at %2 (%3)"};
//% "%1 Hosts sent, %2 skipped"
constexpr TSuText ReportCounts{QT_TRID_NOOP("xvm.su.report-counts"), "%1 Hosts sent, %2 skipped"};
//% "Needs attention (%1)"
constexpr TSuText GroupAttention{QT_TRID_NOOP("xvm.su.group-attention"), "Needs attention (%1)"};
//% "Skipped (%1)"
constexpr TSuText GroupSkipped{QT_TRID_NOOP("xvm.su.group-skipped"), "Skipped (%1)"};
//% "Updated (%1)"
constexpr TSuText GroupUpdated{QT_TRID_NOOP("xvm.su.group-updated"), "Updated (%1)"};
//% "Retry failed (%1)"
constexpr TSuText BtnRetry{QT_TRID_NOOP("xvm.su.btn-retry"), "Retry failed (%1)"};
//% "Select in address book"
constexpr TSuText BtnSelectInBook{QT_TRID_NOOP("xvm.su.btn-select-in-book"), "Select in address book"};
//% "Update more Hosts..."
constexpr TSuText BtnNewUpgrade{QT_TRID_NOOP("xvm.su.btn-new-upgrade"), "Update more Hosts..."};
//% "Copy report"
constexpr TSuText BtnCopyReport{QT_TRID_NOOP("xvm.su.btn-copy-report"), "Copy report"};
//% "Save as..."
constexpr TSuText BtnSaveReport{QT_TRID_NOOP("xvm.su.btn-save-report"), "Save as..."};
//% "Host not responding? See <a href=\"%1\">how to fix a Host that does not start</a>."
constexpr TSuText HintNoResponse{QT_TRID_NOOP("xvm.su.hint-no-response"),
                                 "Host not responding? See <a href=\"%1\">how to fix a Host that does not "
                                 "start</a>."};
//% "Text files (*.txt)|*.txt"
constexpr TSuText SaveFilter{QT_TRID_NOOP("xvm.su.save-filter"), "Text files (*.txt)|*.txt"};

} // namespace

// The retry button and the hint get their texts in buildReport, as these are filled in there. The
// job is held by reference and has to outlive the page.
TUpgradeReportPage::TUpgradeReportPage(const TSimpleUpgradeJob& job, QWidget* parent)
    : QWidget(parent)
    , fJob(job)
{
    QVBoxLayout* layout = makePageLayout(this);

    fTitle = makeTitle(this);
    fTitle->setObjectName(QStringLiteral("reportTitle"));
    fCounts = makeSecondary(QString(), this);
    fCounts->setObjectName(QStringLiteral("reportCounts"));
    addHeadRow(*layout, fTitle, fCounts);

    fSummary = makeSecondary(QString(), this);
    fSummary->setObjectName(QStringLiteral("reportSummary"));
    layout->addWidget(fSummary);

    // Captions and roles match by position, and buildReport sets the values by the same numbers: 0
    // Updated, 1 Not updated, 2 No response, 3 Cannot connect, 4 Skipped.
    layout->addWidget(buildCards(this, fCards,
                                 {text(CardUpdated), text(CardNotUpdated), text(CardNoResponse),
                                  text(CardCannotConnect), text(CardSkipped)},
                                 {TAppTheme::Success, TAppTheme::Error, TAppTheme::Warning, TAppTheme::Error,
                                  TAppTheme::MutedText}));

    fList = makeList(this,
                     {text(ColConnection), text(ColPath), text(ColAddress), text(ColVersion), text(ColResult),
                      text(ColDetails)},
                     {160, 160, 110, 70, 140});
    fList->setObjectName(QStringLiteral("reportList"));
    // Sorting would reorder the group rows by their captions, so it is turned off here and the
    // rows stay in the order they are added.
    fList->setSortingEnabled(false);
    fList->header()->setSortIndicatorShown(false);
    fList->setRootIsDecorated(true);
    layout->addWidget(fList, 1);

    fNoResponseHint = new QLabel(this);
    fNoResponseHint->setObjectName(QStringLiteral("noResponseHint"));
    fNoResponseHint->setWordWrap(true);
    fNoResponseHint->setTextFormat(Qt::RichText);
    fNoResponseHint->setOpenExternalLinks(true);
    layout->addWidget(fNoResponseHint);

    auto* buttons = new QHBoxLayout();
    fRetryButton = new QPushButton(this);
    fRetryButton->setObjectName(QStringLiteral("retry"));
    fSelectInBookButton = new QPushButton(text(BtnSelectInBook), this);
    fSelectInBookButton->setObjectName(QStringLiteral("selectInBook"));
    fNewUpgradeButton = new QPushButton(text(BtnNewUpgrade), this);
    fNewUpgradeButton->setObjectName(QStringLiteral("newUpgrade"));
    fCopyButton = new QPushButton(text(BtnCopyReport), this);
    fCopyButton->setObjectName(QStringLiteral("copyReport"));
    fSaveButton = new QPushButton(text(BtnSaveReport), this);
    fSaveButton->setObjectName(QStringLiteral("saveReport"));
    fCloseButton = new QPushButton(text(BtnClose), this);
    fCloseButton->setDefault(true);
    buttons->addWidget(fRetryButton);
    buttons->addWidget(fSelectInBookButton);
    buttons->addWidget(fNewUpgradeButton);
    buttons->addStretch();
    buttons->addWidget(fCopyButton);
    buttons->addWidget(fSaveButton);
    buttons->addWidget(fCloseButton);
    layout->addLayout(buttons);

    connect(fRetryButton, &QPushButton::clicked, this, &TUpgradeReportPage::retryClicked);
    connect(fSelectInBookButton, &QPushButton::clicked, this, &TUpgradeReportPage::selectInBookClicked);
    connect(fNewUpgradeButton, &QPushButton::clicked, this, &TUpgradeReportPage::newUpgradeClicked);
    connect(fCopyButton, &QPushButton::clicked, this, &TUpgradeReportPage::onCopyReportClicked);
    connect(fSaveButton, &QPushButton::clicked, this, &TUpgradeReportPage::onSaveReportClicked);
    connect(fCloseButton, &QPushButton::clicked, this, &TUpgradeReportPage::closeClicked);
}

// Counts the states first, then fills title, cards, list and buttons from those numbers. It can be
// called again, since the list is emptied and each text is replaced.
void TUpgradeReportPage::buildReport(bool bookCanSelect)
{
    const int updated = fJob.countState(TSuState::Updated);
    const int notUpdated = fJob.countState(TSuState::NotUpdated);
    const int noResponse = fJob.countState(TSuState::NoResponse);
    const int cannotConnect = fJob.countState(TSuState::CannotConnect);
    const int skipped = fJob.countStates(&TSimpleUpgradeJob::isSkippedState);
    // Adds the Stopped Hosts to the failed ones for the group's caption, while the retry button
    // counts with isFailedState alone. With 2 failed Hosts and 3 that are only Stopped, the
    // caption says 5 and the button 2.
    const int attention =
        fJob.countStates([](TSuState s) { return TSimpleUpgradeJob::isFailedState(s) || s == TSuState::Stopped; });
    const int failed = fJob.countStates(&TSimpleUpgradeJob::isFailedState);
    const int all = int(fJob.items().size());

    const bool stopped = fJob.isStopped();
    fTitle->setText(text(stopped ? HReportStopped : HReport));
    // The three values go in with one arg call, so a percent sign in an inserted text is not taken
    // for a placeholder.
    fSummary->setText(text(stopped ? ReportSummaryStopped : ReportSummary)
                          .arg(fJob.targetText(), fJob.endTime().toString(QStringLiteral("hh:mm:ss")),
                               TSimpleUpgradeJob::elapsedText(fJob.startTime(), fJob.endTime())));
    fCounts->setText(text(ReportCounts).arg(QString::number(all - skipped), QString::number(skipped)));

    setCardValue(fCards, 0, updated);
    setCardValue(fCards, 1, notUpdated);
    setCardValue(fCards, 2, noResponse);
    setCardValue(fCards, 3, cannotConnect);
    setCardValue(fCards, 4, skipped);

    fList->clear();
    // Adds a bold caption row at the end of the list, so the order of the three calls below is the
    // order on screen.
    auto group = [this](const QString& caption) {
        auto* row = new QTreeWidgetItem(fList);
        row->setText(0, caption);
        QFont font = row->font(0);
        font.setWeight(QFont::Bold);
        row->setFont(0, font);
        // A caption cannot be selected, so a selection holds only Host rows.
        row->setFlags(row->flags() & ~Qt::ItemIsSelectable);
        // Takes effect only on an item that is already in a tree, as this one is since its
        // construction. Without the span a long caption would be cut at the first column's width.
        row->setFirstColumnSpanned(true);
        return row;
    };
    QTreeWidgetItem* attentionGroup = group(text(GroupAttention).arg(attention));
    QTreeWidgetItem* skippedGroup = group(text(GroupSkipped).arg(skipped));
    QTreeWidgetItem* updatedGroup = group(text(GroupUpdated).arg(updated));

    for (const TSimpleUpgradeItem* item : fJob.items()) {
        // Updated is tested first, then skipped; whatever is left goes under attention, so each
        // item gets exactly one row.
        QTreeWidgetItem* parent = item->state == TSuState::Updated ? updatedGroup
                                  : item->isSkipped()              ? skippedGroup
                                                                   : attentionGroup;
        auto* row = new QTreeWidgetItem(parent);
        row->setText(0, item->caption);
        row->setText(1, item->groupPath);
        row->setText(2, item->address);
        // Falls back to the old version when no new one is known: old 40 with new 0 shows 40.
        row->setText(3,
                     TSimpleUpgradeJob::versionToText(item->newVersion > 0 ? item->newVersion : item->oldVersion));
        row->setText(4, TUpgradeStatusTexts::stateText(item->state));
        row->setText(5, item->detail);
        // The id ties the row to its connection; the caption rows carry none.
        row->setData(0, Qt::UserRole, item->connectionId);
        setForeground(*row, 1, TAppTheme::SecondaryText);
        setForeground(*row, 5, TAppTheme::SecondaryText);
        setForeground(*row, 4, stateRole(item->state));
    }
    // Comes after the loop, because the groups have no children to unfold before it.
    fList->expandAll();

    // The address lands inside a quoted href, so ampersands and quotes in it have to be escaped to
    // keep the link whole.
    fNoResponseHint->setText(text(HintNoResponse).arg(GlobalConst::UpdateHostsHelpUrl.toHtmlEscaped()));
    fNoResponseHint->setVisible(noResponse > 0);

    fRetryButton->setText(text(BtnRetry).arg(failed));
    // Retry and select both need at least one failed Host; selecting also needs an address book
    // that can do it.
    fRetryButton->setEnabled(failed > 0);
    fSelectInBookButton->setEnabled(failed > 0 && bookCanSelect);
}

void TUpgradeReportPage::onCopyReportClicked()
{
    QApplication::clipboard()->setText(fJob.buildReport());
}

void TUpgradeReportPage::onSaveReportClicked()
{
    // Hyphens stand between hours and minutes, since Windows allows no colon in a file name: a
    // start at 9:05 gives a name ending in 09-05.txt.
    const QString proposed =
        QStringLiteral("hosts-update-%1.txt").arg(fJob.startTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm")));
    const QString name = Modal::saveFileName(window(), text(BtnSaveReport), proposed, text(SaveFilter));
    // No name means that no file was chosen, so the slot ends without a message.
    if (name.isEmpty())
        return;
    QFile file(name);
    // Truncate drops the content of an existing file, so a shorter report leaves no tail of an
    // earlier one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Modal::message(window(), QMessageBox::Warning, warningTitle(), file.errorString());
        return;
    }
    const QByteArray bytes = fJob.buildReport().toUtf8();
    // The length is compared in bytes, not characters, as one letter may take several in UTF-8.
    // flush hands Qt's buffer to the system now, so that an error such as a full disk can still be
    // reported; the destructor would close the file without a word.
    if (file.write(bytes) != bytes.size() || !file.flush())
        Modal::message(window(), QMessageBox::Warning, warningTitle(), file.errorString());
}
