#include "simpleupgradeform.h"

#include "admin/sutext.h"
#include "admin/upgradehostlist.h"
#include "admin/upgradeini.h"
#include "addressbook/connection.h"
#include "core/globalconst.h"
#include "session/connectionmanager.h"
#include "widgets/appglobals.h"
#include "widgets/apptheme.h"
#include "widgets/modal.h"
#include "widgets/windowregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

using TText = TSuText;

QString text(const TText& t)
{
    return suText(t);
}

//% "Update Hosts"
constexpr TText Caption{QT_TRID_NOOP("xvm.su.caption"), "Update Hosts"};
//% "Select Hosts"
constexpr TText StepHosts{QT_TRID_NOOP("xvm.su.step-hosts"), "Select Hosts"};
//% "Update Hosts"
constexpr TText StepUpgrade{QT_TRID_NOOP("xvm.su.step-upgrade"), "Update Hosts"};
//% "Report"
constexpr TText StepReport{QT_TRID_NOOP("xvm.su.step-report"), "Report"};
//% "Select Hosts to update to version %1"
constexpr TText HHosts{QT_TRID_NOOP("xvm.su.h-hosts"), "Select Hosts to update to version %1"};
//% "Select Hosts to update"
constexpr TText HHostsNoTarget{QT_TRID_NOOP("xvm.su.h-hosts-no-target"), "Select Hosts to update"};
//% "Show up-to-date Hosts"
constexpr TText CbUpToDate{QT_TRID_NOOP("xvm.su.cb-include-up-to-date"), "Show up-to-date Hosts"};
//% "Show offline Hosts"
constexpr TText CbOffline{QT_TRID_NOOP("xvm.su.cb-show-offline"), "Show offline Hosts"};
//% "Connection"
constexpr TText ColConnection{QT_TRID_NOOP("xvm.su.col-connection"), "Connection"};
//% "Path"
constexpr TText ColPath{QT_TRID_NOOP("xvm.su.col-path"), "Path"};
//% "Address or ID"
constexpr TText ColAddress{QT_TRID_NOOP("xvm.su.col-address"), "Address or ID"};
//% "OS"
constexpr TText ColOs{QT_TRID_NOOP("xvm.su.col-os"), "OS"};
//% "Version"
constexpr TText ColVersion{QT_TRID_NOOP("xvm.su.col-version"), "Version"};
//% "Status"
constexpr TText ColStatus{QT_TRID_NOOP("xvm.su.col-status"), "Status"};
//% "Note"
constexpr TText ColNote{QT_TRID_NOOP("xvm.su.col-note"), "Note"};
//% "Details"
constexpr TText ColDetails{QT_TRID_NOOP("xvm.su.col-details"), "Details"};
//% "Result"
constexpr TText ColResult{QT_TRID_NOOP("xvm.su.col-result"), "Result"};
//% "Online"
constexpr TText StatusOnline{QT_TRID_NOOP("xvm.su.status-online"), "Online"};
//% "Offline"
constexpr TText StatusOffline{QT_TRID_NOOP("xvm.su.status-offline"), "Offline"};
//% "Version unknown"
constexpr TText NoteUnknown{QT_TRID_NOOP("xvm.su.note-unknown"), "Version unknown"};
//% "Outdated"
constexpr TText NoteOutdated{QT_TRID_NOOP("xvm.su.note-outdated"), "Outdated"};
//% "Up to date"
constexpr TText NoteUpToDate{QT_TRID_NOOP("xvm.su.note-up-to-date"), "Up to date"};
//% "Select all"
constexpr TText BtnSelectAll{QT_TRID_NOOP("xvm.su.btn-select-all"), "Select all"};
//% "Unselect all"
constexpr TText BtnSelectNone{QT_TRID_NOOP("xvm.su.btn-select-none"), "Unselect all"};
//% "Selected: %1 of %2"
constexpr TText SelectedCount{QT_TRID_NOOP("xvm.su.selected-count"), "Selected: %1 of %2"};
//% "Check selected"
constexpr TText MenuCheck{QT_TRID_NOOP("xvm.su.menu-check-selected"), "Check selected"};
//% "Uncheck selected"
constexpr TText MenuUncheck{QT_TRID_NOOP("xvm.su.menu-uncheck-selected"), "Uncheck selected"};
//% "Update"
constexpr TText BtnUpgrade{QT_TRID_NOOP("xvm.su.btn-upgrade"), "Update"};
//% "Cancel"
constexpr TText BtnCancel{QT_TRID_NOOP("xvm.su.btn-cancel"), "Cancel"};
//% "Select at least one Host."
constexpr TText NothingSelected{QT_TRID_NOOP("xvm.su.nothing-selected"), "Select at least one Host."};
//% "Unable to check the current Host version. Check the Internet connection and try again."
constexpr TText ErrCheckVersion{QT_TRID_NOOP("xvm.su.err-unable-check-version"),
                                "Unable to check the current Host version. Check the Internet connection and "
                                "try again."};

//% "Updating Hosts to version %1"
constexpr TText HProgress{QT_TRID_NOOP("xvm.su.h-progress"), "Updating Hosts to version %1"};
//% "%1 of %2 Hosts done, %3 elapsed"
constexpr TText ProgressText{QT_TRID_NOOP("xvm.su.progress-text"), "%1 of %2 Hosts done, %3 elapsed"};
//% "Each Host is given %1 minutes to come back online after the command."
constexpr TText WaitHint{QT_TRID_NOOP("xvm.su.wait-hint"),
                         "Each Host is given %1 minutes to come back online after the command."};
//% "Updated"
constexpr TText CardUpdated{QT_TRID_NOOP("xvm.su.card-updated"), "Updated"};
//% "Sending"
constexpr TText CardSending{QT_TRID_NOOP("xvm.su.card-sending"), "Sending"};
//% "Waiting for Host"
constexpr TText CardWaiting{QT_TRID_NOOP("xvm.su.card-waiting"), "Waiting for Host"};
//% "Failed"
constexpr TText CardFailed{QT_TRID_NOOP("xvm.su.card-failed"), "Failed"};
//% "Queued"
constexpr TText CardQueued{QT_TRID_NOOP("xvm.su.card-queued"), "Queued"};
//% "Not updated"
constexpr TText CardNotUpdated{QT_TRID_NOOP("xvm.su.card-not-updated"), "Not updated"};
//% "No response"
constexpr TText CardNoResponse{QT_TRID_NOOP("xvm.su.card-no-response"), "No response"};
//% "Cannot connect"
constexpr TText CardCannotConnect{QT_TRID_NOOP("xvm.su.card-cannot-connect"), "Cannot connect"};
//% "Skipped"
constexpr TText CardSkipped{QT_TRID_NOOP("xvm.su.card-skipped"), "Skipped"};
//% "The update continues if you close this window. Reopen it from Manage > Update Hosts."
constexpr TText ContinueHint{QT_TRID_NOOP("xvm.su.continue-hint"),
                             "The update continues if you close this window. Reopen it from Manage > Update Hosts."};
//% "Stop"
constexpr TText BtnStop{QT_TRID_NOOP("xvm.su.btn-stop"), "Stop"};
//% "Close"
constexpr TText BtnClose{QT_TRID_NOOP("xvm.su.btn-close"), "Close"};
//% "Update finished"
constexpr TText HReport{QT_TRID_NOOP("xvm.su.h-report"), "Update finished"};
//% "Update stopped"
constexpr TText HReportStopped{QT_TRID_NOOP("xvm.su.h-report-stopped"), "Update stopped"};
//% "Update to Host version %1 finished at %2 (%3)"
constexpr TText ReportSummary{QT_TRID_NOOP("xvm.su.report-summary"), "Update to Host version %1 finished at %2 (%3)"};
//% "Update to Host version %1 stopped at %2 (%3)"
constexpr TText ReportSummaryStopped{QT_TRID_NOOP("xvm.su.report-summary-stopped"),
                                     "Update to Host version %1 stopped at %2 (%3)"};
//% "%1 Hosts sent, %2 skipped"
constexpr TText ReportCounts{QT_TRID_NOOP("xvm.su.report-counts"), "%1 Hosts sent, %2 skipped"};
//% "Needs attention (%1)"
constexpr TText GroupAttention{QT_TRID_NOOP("xvm.su.group-attention"), "Needs attention (%1)"};
//% "Skipped (%1)"
constexpr TText GroupSkipped{QT_TRID_NOOP("xvm.su.group-skipped"), "Skipped (%1)"};
//% "Updated (%1)"
constexpr TText GroupUpdated{QT_TRID_NOOP("xvm.su.group-updated"), "Updated (%1)"};
//% "Retry failed (%1)"
constexpr TText BtnRetry{QT_TRID_NOOP("xvm.su.btn-retry"), "Retry failed (%1)"};
//% "Select in address book"
constexpr TText BtnSelectInBook{QT_TRID_NOOP("xvm.su.btn-select-in-book"), "Select in address book"};
//% "Update more Hosts..."
constexpr TText BtnNewUpgrade{QT_TRID_NOOP("xvm.su.btn-new-upgrade"), "Update more Hosts..."};
//% "Copy report"
constexpr TText BtnCopyReport{QT_TRID_NOOP("xvm.su.btn-copy-report"), "Copy report"};
//% "Save as..."
constexpr TText BtnSaveReport{QT_TRID_NOOP("xvm.su.btn-save-report"), "Save as..."};
//% "Host not responding? See <a href=\"%1\">how to fix a Host that does not start</a>."
constexpr TText HintNoResponse{QT_TRID_NOOP("xvm.su.hint-no-response"),
                               "Host not responding? See <a href=\"%1\">how to fix a Host that does not "
                               "start</a>."};
//% "Text files (*.txt)|*.txt"
constexpr TText SaveFilter{QT_TRID_NOOP("xvm.su.save-filter"), "Text files (*.txt)|*.txt"};

QColor themeColor(int role)
{
    TAppTheme* theme = TAppTheme::instance();
    return theme ? theme->color(static_cast<TAppTheme::TRole>(role)) : QColor();
}

// Coloured labels and cells keep their theme role, so that a change between
// light and dark paints them again in the colours of the new state.
constexpr char LabelRoleProperty[] = "xvmThemeRole";
constexpr int CellRoleData = Qt::UserRole + 1;

void paintLabel(QLabel& label, int role)
{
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

int cellRole(const QTreeWidgetItem& row, int column)
{
    const QVariant role = row.data(column, CellRoleData);
    return role.isValid() ? role.toInt() : -1;
}

// Every row of the list, children included, in the colours of the theme.
void repaintRows(QTreeWidget& list)
{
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

// ---------------------------------------------------------------- opening

TSimpleUpgradeForm::TAddressBook& TSimpleUpgradeForm::addressBook()
{
    static TAddressBook book;
    return book;
}

void TSimpleUpgradeForm::setAddressBook(TAddressBook book)
{
    addressBook() = std::move(book);
}

void TSimpleUpgradeForm::install(TWindowRegistry& registry, TAddressBook book)
{
    setAddressBook(std::move(book));
    registry.registerMenuEntry(TWindowRegistry::TMenuEntry::UpdateHosts, [] {
        const TAddressBook& ab = addressBook();
        openFromMenu(ab.selectedConnections ? ab.selectedConnections() : QList<TConnection*>());
    });
}

void TSimpleUpgradeForm::openFromMenu(const QList<TConnection*>& connections, TSimpleUpgradeJob* job)
{
    // A job shown on its own page keeps its target; the update server is
    // asked only for the hosts page.
    const TSimpleUpgradeJob* shown = job ? job : TSimpleUpgradeJob::instance();
    if (TUpgradeWizardRules::pageOnOpen(shown->isRunning(), shown->isFinished(), shown->reportShown()) !=
        HostsPage) {
        open(connections, connections.isEmpty(), shown->targetVersion(), shown->targetText(), job);
        return;
    }
    int build = 0;
    QString buildText;
    if (!TUpgradeIni::readHostTargetVersion(build, buildText) || build <= 0) {
        Modal::message(GlobalViewer::AppMainForm, QMessageBox::Warning, tr("Warning"), text(ErrCheckVersion));
        return;
    }
    open(connections, connections.isEmpty(), build, buildText, job);
}

TSimpleUpgradeForm* TSimpleUpgradeForm::open(const QList<TConnection*>& connections, bool openedWithoutSelection,
                                             int targetVersion, const QString& targetText, TSimpleUpgradeJob* job)
{
    if (!job)
        job = TSimpleUpgradeJob::instance();
    if (sInstance && &sInstance->fJob != job)
        delete sInstance.data();
    if (!sInstance)
        sInstance = new TSimpleUpgradeForm(*job, GlobalViewer::AppMainForm);
    TSimpleUpgradeForm* form = sInstance.data();

    form->fPreselection.clear();
    for (TConnection* connection : connections) {
        if (connection)
            form->fPreselection.append(connection->fRuntimeId);
    }
    form->fOpenedWithoutSelection = openedWithoutSelection;
    if (targetVersion > 0) {
        form->fTargetVersion = targetVersion;
        form->fTargetText =
            targetText.trimmed().isEmpty() ? TSimpleUpgradeJob::versionToText(targetVersion) : targetText;
    }

    const TPage page = TUpgradeWizardRules::pageOnOpen(job->isRunning(), job->isFinished(), job->reportShown());
    switch (page) {
    case ProgressPage:
        // The hosts list stays as it was.
        form->buildProgressList();
        break;
    case ReportPage:
        form->fHostsList->clear();
        form->buildReport();
        break;
    case HostsPage:
        form->fHostsList->clear();
        form->fillHosts();
        break;
    }
    form->showStep(page);
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

// ---------------------------------------------------------------- frame

TSimpleUpgradeForm::TSimpleUpgradeForm(TSimpleUpgradeJob& job, QWidget* parent)
    : QDialog(parent)
    , fJob(job)
{
    setWindowFlags((windowFlags() | Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint) &
                   ~Qt::WindowContextHelpButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(text(Caption));
    resize(880, 640);

    connect(&fJob, &TSimpleUpgradeJob::changed, this, &TSimpleUpgradeForm::onJobChanged);
    fUiTimer.setInterval(1000);
    connect(&fUiTimer, &QTimer::timeout, this, &TSimpleUpgradeForm::onTick);
    connect(TAppTheme::instance(), &TAppTheme::changed, this, &TSimpleUpgradeForm::applyTheme);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(16, 12, 16, 12);
    main->setSpacing(8);

    auto* steps = new QHBoxLayout();
    steps->setSpacing(48);
    const QList<std::pair<QChar, TText>> stepTexts = {
        {QChar(0x2460), StepHosts}, {QChar(0x2461), StepUpgrade}, {QChar(0x2462), StepReport}};
    for (const auto& [digit, stepText] : stepTexts) {
        auto* label = new QLabel(QStringLiteral("%1  %2").arg(digit, text(stepText)), this);
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() + 2);
        label->setFont(font);
        // Wide enough for its bold form, so the header keeps its place as
        // the current step moves.
        QFont bold = font;
        bold.setWeight(QFont::Bold);
        label->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(label->text()) + 4);
        steps->addWidget(label);
        fStepLabels.append(label);
    }
    steps->addStretch();
    main->addLayout(steps);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    main->addWidget(line);

    fPages = new QStackedWidget(this);
    fPages->addWidget(buildHostsPage());
    fPages->addWidget(buildProgressPage());
    fPages->addWidget(buildReportPage());
    main->addWidget(fPages, 1);
}

TSimpleUpgradeForm::~TSimpleUpgradeForm() = default;

int TSimpleUpgradeForm::step() const
{
    return fPages->currentIndex();
}

void TSimpleUpgradeForm::showStep(int page)
{
    fPages->setCurrentIndex(page);
    for (int i = 0; i < fStepLabels.size(); ++i) {
        QLabel* label = fStepLabels[i];
        QFont font = label->font();
        font.setWeight(i == page ? QFont::Bold : QFont::Normal);
        label->setFont(font);
        paintLabel(*label, page >= i ? TAppTheme::Accent : TAppTheme::SecondaryText);
    }
    if (page == ProgressPage)
        fUiTimer.start();
    else
        fUiTimer.stop();
    if (page == ReportPage)
        fJob.setReportShown(true);
}

void TSimpleUpgradeForm::onJobChanged()
{
    switch (TUpgradeWizardRules::afterJobChange(TPage(step()), fJob.isRunning(), fJob.isFinished())) {
    case TUpgradeWizardRules::TAfterChange::Nothing: break;
    case TUpgradeWizardRules::TAfterChange::Refresh: refreshProgress(); break;
    case TUpgradeWizardRules::TAfterChange::ShowReport:
        refreshProgress();
        buildReport();
        showStep(ReportPage);
        break;
    }
}

void TSimpleUpgradeForm::applyTheme()
{
    for (QLabel* label : findChildren<QLabel*>()) {
        const QVariant role = label->property(LabelRoleProperty);
        if (role.isValid())
            paintLabel(*label, role.toInt());
    }
    for (QTreeWidget* list : {fHostsList, fProgressList, fReportList})
        repaintRows(*list);
}

void TSimpleUpgradeForm::onTick()
{
    if (fJob.isRunning() && step() == ProgressPage)
        refreshProgress();
}

// ---------------------------------------------------------------- builders

QLabel* TSimpleUpgradeForm::makeTitle(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() + 3);
    font.setWeight(QFont::Bold);
    label->setFont(font);
    return label;
}

QLabel* TSimpleUpgradeForm::makeSecondary(const QString& value, QWidget* parent)
{
    auto* label = new QLabel(value, parent);
    paintLabel(*label, TAppTheme::SecondaryText);
    return label;
}

QTreeWidget* TSimpleUpgradeForm::makeList(QWidget* parent, const QList<QString>& headers, const QList<int>& widths)
{
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setHeaderLabels(headers);
    for (int i = 0; i < widths.size(); ++i)
        list->setColumnWidth(i, widths[i]);
    list->header()->setStretchLastSection(true);
    list->setSortingEnabled(true);
    list->sortByColumn(0, Qt::AscendingOrder);
    list->header()->setSortIndicatorShown(true);
    return list;
}

QFrame* TSimpleUpgradeForm::buildCards(QList<Card>& cards, const QList<QString>& captions, const QList<int>& roles)
{
    auto* row = new QFrame(this);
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
        if (i < roles.size())
            paintLabel(*card.value, roles[i]);
        card.caption = makeSecondary(captions[i], card.frame);
        inner->addWidget(card.value);
        inner->addWidget(card.caption);
        layout->addWidget(card.frame, 1);
        cards.append(card);
    }
    return row;
}

void TSimpleUpgradeForm::setCardValue(QList<Card>& cards, int index, int value)
{
    if (index < 0 || index >= cards.size())
        return;
    cards[index].value->setText(QString::number(value));
}

// ---------------------------------------------------------------- hosts page

QWidget* TSimpleUpgradeForm::buildHostsPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(8);

    fHostsTitle = makeTitle(page);
    layout->addWidget(fHostsTitle);

    auto* filters = new QHBoxLayout();
    fShowUpToDate = new QCheckBox(text(CbUpToDate), page);
    fShowUpToDate->setObjectName(QStringLiteral("showUpToDate"));
    fShowOffline = new QCheckBox(text(CbOffline), page);
    fShowOffline->setObjectName(QStringLiteral("showOffline"));
    filters->addWidget(fShowUpToDate);
    filters->addSpacing(16);
    filters->addWidget(fShowOffline);
    filters->addStretch();
    layout->addLayout(filters);

    fHostsList = makeList(page,
                          {text(ColConnection), text(ColPath), text(ColAddress), text(ColOs), text(ColVersion),
                           text(ColStatus), text(ColNote)},
                          {170, 170, 120, 100, 70, 80});
    fHostsList->setObjectName(QStringLiteral("hostsList"));
    fHostsList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fHostsList->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(fHostsList, 1);

    auto* counter = new QHBoxLayout();
    fLinks = new QLabel(QStringLiteral("<a href=\"all\">%1</a>&nbsp;&nbsp;&nbsp;&nbsp;<a href=\"none\">%2</a>")
                            .arg(text(BtnSelectAll).toHtmlEscaped(), text(BtnSelectNone).toHtmlEscaped()),
                        page);
    fLinks->setTextFormat(Qt::RichText);
    fSelectedCount = makeSecondary(QString(), page);
    fSelectedCount->setObjectName(QStringLiteral("selectedCount"));
    counter->addWidget(fLinks);
    counter->addStretch();
    counter->addWidget(fSelectedCount);
    layout->addLayout(counter);

    auto* buttons = new QHBoxLayout();
    fUpdateButton = new QPushButton(text(BtnUpgrade), page);
    fUpdateButton->setObjectName(QStringLiteral("update"));
    fUpdateButton->setDefault(true);
    fCancelButton = new QPushButton(text(BtnCancel), page);
    buttons->addStretch();
    buttons->addWidget(fUpdateButton);
    buttons->addWidget(fCancelButton);
    layout->addLayout(buttons);

    connect(fLinks, &QLabel::linkActivated, this,
            [this](const QString& link) { setAllChecks(link == QLatin1String("all")); });
    auto refill = [this] {
        if (step() == HostsPage && !fFilling)
            fillHosts();
    };
    connect(fShowUpToDate, &QCheckBox::toggled, this, refill);
    connect(fShowOffline, &QCheckBox::toggled, this, refill);
    connect(fHostsList, &QTreeWidget::itemChanged, this, [this] {
        if (!fFilling)
            updateSelectedCount();
    });
    connect(fHostsList, &QWidget::customContextMenuRequested, this, &TSimpleUpgradeForm::onHostsContextMenu);
    connect(fUpdateButton, &QPushButton::clicked, this, &TSimpleUpgradeForm::onUpdateClicked);
    connect(fCancelButton, &QPushButton::clicked, this, &QWidget::close);
    return page;
}

void TSimpleUpgradeForm::fillHosts()
{
    fHostsTitle->setText(fTargetVersion >= 1 ? text(HHosts).arg(fTargetText) : text(HHostsNoTarget));

    const bool firstFill = fHostsList->topLevelItemCount() == 0;
    TUpgradeHostList::TChecks checks;
    for (int i = 0; i < fHostsList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = fHostsList->topLevelItem(i);
        if (row->checkState(0) == Qt::Checked)
            checks.checkedBefore.insert(row->data(0, Qt::UserRole).toString());
    }
    checks.refill = !firstFill;
    checks.openedWithoutSelection = fOpenedWithoutSelection;
    checks.preselection = QSet<QString>(fPreselection.begin(), fPreselection.end());

    fFilling = true;
    TUpgradeHostList::TFilter filter;
    filter.showUpToDate = fShowUpToDate->isChecked();
    filter.showOffline = fShowOffline->isChecked();
    if (firstFill) {
        TUpgradeHostList::firstFillFilter(TUpgradeHostList::connectionsByIds(fJob.manager(), fPreselection),
                                          fTargetVersion, filter);
        fShowUpToDate->setChecked(filter.showUpToDate);
        fShowOffline->setChecked(filter.showOffline);
    }

    fHostsList->setSortingEnabled(false);
    fHostsList->clear();
    QList<QTreeWidgetItem*> rows;
    for (const TUpgradeHostList::TRow& r : TUpgradeHostList::rows(fJob.manager(), fTargetVersion, filter, checks)) {
        auto* row = new QTreeWidgetItem();
        row->setText(0, r.caption);
        row->setText(1, r.path);
        row->setText(2, r.address);
        row->setText(3, r.os);
        row->setText(4, r.version);
        row->setText(5, text(r.reached ? StatusOnline : StatusOffline));
        const TText& note = r.note == TUpgradeHostList::TNote::Unknown    ? NoteUnknown
                            : r.note == TUpgradeHostList::TNote::Outdated ? NoteOutdated
                                                                          : NoteUpToDate;
        row->setText(6, text(note));
        row->setData(0, Qt::UserRole, r.connectionId);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, r.checked ? Qt::Checked : Qt::Unchecked);
        setForeground(*row, 1, TAppTheme::SecondaryText);
        setForeground(*row, 3, TAppTheme::SecondaryText);
        setForeground(*row, 6, TAppTheme::SecondaryText);
        setForeground(*row, 5, r.reached ? TAppTheme::Success : TAppTheme::SecondaryText);
        rows.append(row);
    }
    fHostsList->addTopLevelItems(rows);
    fHostsList->setSortingEnabled(true);
    fFilling = false;
    updateSelectedCount();
}

void TSimpleUpgradeForm::updateSelectedCount()
{
    int checked = 0;
    const int all = fHostsList->topLevelItemCount();
    for (int i = 0; i < all; ++i) {
        if (fHostsList->topLevelItem(i)->checkState(0) == Qt::Checked)
            ++checked;
    }
    fSelectedCount->setText(text(SelectedCount).arg(checked).arg(all));
    fUpdateButton->setEnabled(checked > 0);
}

void TSimpleUpgradeForm::setRowsChecked(bool onlySelected, bool checked)
{
    fFilling = true;
    for (int i = 0; i < fHostsList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = fHostsList->topLevelItem(i);
        if (!onlySelected || row->isSelected())
            row->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
    fFilling = false;
    updateSelectedCount();
}

void TSimpleUpgradeForm::setAllChecks(bool checked)
{
    setRowsChecked(false, checked);
}

void TSimpleUpgradeForm::onHostsContextMenu(const QPoint& position)
{
    if (QTreeWidgetItem* row = fHostsList->itemAt(position); row && !row->isSelected()) {
        fHostsList->clearSelection();
        row->setSelected(true);
        fHostsList->setCurrentItem(row);
    }
    if (fHostsList->selectedItems().isEmpty())
        return;
    QMenu menu(this);
    QAction* check = menu.addAction(text(MenuCheck));
    QAction* uncheck = menu.addAction(text(MenuUncheck));
    QAction* chosen = menu.exec(fHostsList->viewport()->mapToGlobal(position));
    if (chosen == check)
        setRowsChecked(true, true);
    else if (chosen == uncheck)
        setRowsChecked(true, false);
}

void TSimpleUpgradeForm::onUpdateClicked()
{
    QList<QString> ids;
    for (int i = 0; i < fHostsList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = fHostsList->topLevelItem(i);
        if (row->checkState(0) == Qt::Checked)
            ids.append(row->data(0, Qt::UserRole).toString());
    }
    const QList<TConnection*> connections = TUpgradeHostList::connectionsByIds(fJob.manager(), ids);
    if (connections.isEmpty()) {
        Modal::message(this, QMessageBox::Information, tr("Warning"), text(NothingSelected));
        return;
    }
    startUpgrade(connections, fShowUpToDate->isChecked());
}

void TSimpleUpgradeForm::startUpgrade(const QList<TConnection*>& connections, bool includeUpToDate)
{
    if (fJob.isRunning()) {
        buildProgressList();
        showStep(ProgressPage);
        return;
    }
    if (fTargetVersion <= 0) {
        int build = 0;
        QString buildText;
        if (TUpgradeIni::readHostTargetVersion(build, buildText) && build > 0) {
            fTargetVersion = build;
            fTargetText = buildText.trimmed().isEmpty() ? TSimpleUpgradeJob::versionToText(build) : buildText;
        }
    }
    // A job that ends during its own start (every Host skipped at once)
    // leaves the progress page with its final counts; its report comes at
    // the next open.
    fJob.start(connections, fTargetVersion, fTargetText, includeUpToDate);
    buildProgressList();
    showStep(ProgressPage);
}

// ---------------------------------------------------------------- progress page

QWidget* TSimpleUpgradeForm::buildProgressPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(8);

    auto* head = new QHBoxLayout();
    fProgressTitle = makeTitle(page);
    fProgressText = makeSecondary(QString(), page);
    fProgressText->setObjectName(QStringLiteral("progressText"));
    head->addWidget(fProgressTitle);
    head->addStretch();
    head->addWidget(fProgressText);
    layout->addLayout(head);

    fProgressBar = new QProgressBar(page);
    fProgressBar->setObjectName(QStringLiteral("progressBar"));
    fProgressBar->setTextVisible(false);
    fProgressBar->setFixedHeight(8);
    layout->addWidget(fProgressBar);

    fWaitHint = makeSecondary(text(WaitHint).arg(TSimpleUpgradeJob::WaitLimitMinutes), page);
    layout->addWidget(fWaitHint);

    layout->addWidget(buildCards(fProgressCards,
                                 {text(CardUpdated), text(CardSending), text(CardWaiting), text(CardFailed),
                                  text(CardQueued)},
                                 {TAppTheme::Success, TAppTheme::Accent, TAppTheme::Accent, TAppTheme::Error,
                                  TAppTheme::MutedText}));

    fProgressList = makeList(page,
                             {text(ColConnection), text(ColPath), text(ColAddress), text(ColVersion),
                              text(ColStatus), text(ColDetails)},
                             {140, 160, 110, 70, 190});
    fProgressList->setObjectName(QStringLiteral("progressList"));
    layout->addWidget(fProgressList, 1);

    auto* bottom = new QHBoxLayout();
    fContinueHint = makeSecondary(text(ContinueHint), page);
    fContinueHint->setWordWrap(true);
    fStopButton = new QPushButton(text(BtnStop), page);
    fStopButton->setObjectName(QStringLiteral("stop"));
    fProgressClose = new QPushButton(text(BtnClose), page);
    fProgressClose->setDefault(true);
    bottom->addWidget(fContinueHint, 1);
    bottom->addWidget(fStopButton);
    bottom->addWidget(fProgressClose);
    layout->addLayout(bottom);

    connect(fStopButton, &QPushButton::clicked, this, [this] { fJob.stop(); });
    connect(fProgressClose, &QPushButton::clicked, this, &QWidget::close);
    return page;
}

void TSimpleUpgradeForm::buildProgressList()
{
    fProgressTitle->setText(text(HProgress).arg(fJob.targetText()));
    fProgressList->setSortingEnabled(false);
    fProgressList->clear();
    fProgressRows.clear();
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
        TProgressRow shown;
        shown.row = row;
        shown.connectionId = item->connectionId;
        fProgressRows.append(shown);
    }
    fProgressList->addTopLevelItems(rows);
    fProgressList->setSortingEnabled(true);
    refreshProgress();
}

void TSimpleUpgradeForm::refreshProgress()
{
    const QList<TSimpleUpgradeItem*>& items = fJob.items();
    if (fProgressList->topLevelItemCount() != items.size()) {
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
    QAbstractItemModel* model = fProgressList->model();
    bool changed = false;
    {
        const QSignalBlocker silent(model);
        changed = writeProgressRows(byId);
    }
    if (changed && model->rowCount() > 0)
        Q_EMIT model->dataChanged(model->index(0, 3), model->index(model->rowCount() - 1, 5));

    const int all = int(items.size());
    const int done = fJob.countStates(&TSimpleUpgradeJob::isFinalState);
    fProgressBar->setRange(0, std::max(1, all));
    fProgressBar->setValue(done);
    const QDateTime end = fJob.isRunning() ? fStatusTexts.now() : fJob.endTime();
    fProgressText->setText(
        text(ProgressText).arg(QString::number(done), QString::number(all),
                               TSimpleUpgradeJob::elapsedText(fJob.startTime(), end)));

    setCardValue(fProgressCards, 0, fJob.countState(TSuState::Updated));
    setCardValue(fProgressCards, 1,
                 fJob.countStates([](TSuState s) { return s == TSuState::LoggingIn || s == TSuState::Sending; }));
    setCardValue(fProgressCards, 2, fJob.countState(TSuState::Waiting));
    setCardValue(fProgressCards, 3, fJob.countStates(&TSimpleUpgradeJob::isFailedState));
    setCardValue(fProgressCards, 4, fJob.countState(TSuState::Queued));
    fStopButton->setEnabled(fJob.isRunning());
}

bool TSimpleUpgradeForm::writeProgressRows(const QHash<QString, const TSimpleUpgradeItem*>& byId)
{
    // The texts are compared with what was written last, which is what the
    // cells hold: reading a cell back costs more than the compare.
    bool changed = false;
    for (TProgressRow& shown : fProgressRows) {
        const TSimpleUpgradeItem* item = byId.value(shown.connectionId);
        if (!item)
            continue;
        QTreeWidgetItem& row = *shown.row;
        const int build = item->newVersion > 0 ? item->newVersion : item->oldVersion;
        if (build != shown.build) {
            shown.build = build;
            row.setText(3, TSimpleUpgradeJob::versionToText(build));
            changed = true;
        }
        QString status = fStatusTexts.text(*item);
        if (status != shown.status) {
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

int TSimpleUpgradeForm::stateRole(TSuState state)
{
    static constexpr int roles[] = {TAppTheme::Accent,  TAppTheme::Accent,  TAppTheme::Accent, TAppTheme::Success,
                                    TAppTheme::Error,   TAppTheme::Warning, TAppTheme::Error};
    const int index = int(state) - int(TSuState::LoggingIn);
    return index >= 0 && index < int(std::size(roles)) ? roles[index] : TAppTheme::SecondaryText;
}

// ---------------------------------------------------------------- report page

QWidget* TSimpleUpgradeForm::buildReportPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(8);

    auto* head = new QHBoxLayout();
    fReportTitle = makeTitle(page);
    fReportTitle->setObjectName(QStringLiteral("reportTitle"));
    fReportCounts = makeSecondary(QString(), page);
    fReportCounts->setObjectName(QStringLiteral("reportCounts"));
    head->addWidget(fReportTitle);
    head->addStretch();
    head->addWidget(fReportCounts);
    layout->addLayout(head);

    fReportSummary = makeSecondary(QString(), page);
    fReportSummary->setObjectName(QStringLiteral("reportSummary"));
    layout->addWidget(fReportSummary);

    layout->addWidget(buildCards(fReportCards,
                                 {text(CardUpdated), text(CardNotUpdated), text(CardNoResponse),
                                  text(CardCannotConnect), text(CardSkipped)},
                                 {TAppTheme::Success, TAppTheme::Error, TAppTheme::Warning, TAppTheme::Error,
                                  TAppTheme::MutedText}));

    fReportList = makeList(page,
                           {text(ColConnection), text(ColPath), text(ColAddress), text(ColVersion),
                            text(ColResult), text(ColDetails)},
                           {160, 160, 110, 70, 140});
    fReportList->setObjectName(QStringLiteral("reportList"));
    fReportList->setSortingEnabled(false);
    fReportList->header()->setSortIndicatorShown(false);
    fReportList->setRootIsDecorated(true);
    layout->addWidget(fReportList, 1);

    fNoResponseHint = new QLabel(page);
    fNoResponseHint->setObjectName(QStringLiteral("noResponseHint"));
    fNoResponseHint->setWordWrap(true);
    fNoResponseHint->setTextFormat(Qt::RichText);
    fNoResponseHint->setOpenExternalLinks(true);
    layout->addWidget(fNoResponseHint);

    auto* buttons = new QHBoxLayout();
    fRetryButton = new QPushButton(page);
    fRetryButton->setObjectName(QStringLiteral("retry"));
    fSelectInBookButton = new QPushButton(text(BtnSelectInBook), page);
    fSelectInBookButton->setObjectName(QStringLiteral("selectInBook"));
    fNewUpgradeButton = new QPushButton(text(BtnNewUpgrade), page);
    fNewUpgradeButton->setObjectName(QStringLiteral("newUpgrade"));
    fCopyButton = new QPushButton(text(BtnCopyReport), page);
    fCopyButton->setObjectName(QStringLiteral("copyReport"));
    fSaveButton = new QPushButton(text(BtnSaveReport), page);
    fSaveButton->setObjectName(QStringLiteral("saveReport"));
    fReportClose = new QPushButton(text(BtnClose), page);
    fReportClose->setDefault(true);
    buttons->addWidget(fRetryButton);
    buttons->addWidget(fSelectInBookButton);
    buttons->addWidget(fNewUpgradeButton);
    buttons->addStretch();
    buttons->addWidget(fCopyButton);
    buttons->addWidget(fSaveButton);
    buttons->addWidget(fReportClose);
    layout->addLayout(buttons);

    connect(fRetryButton, &QPushButton::clicked, this, &TSimpleUpgradeForm::onRetryClicked);
    connect(fSelectInBookButton, &QPushButton::clicked, this, &TSimpleUpgradeForm::onSelectInBookClicked);
    connect(fNewUpgradeButton, &QPushButton::clicked, this, [this] {
        fillHosts();
        showStep(HostsPage);
    });
    connect(fCopyButton, &QPushButton::clicked, this, &TSimpleUpgradeForm::onCopyReportClicked);
    connect(fSaveButton, &QPushButton::clicked, this, &TSimpleUpgradeForm::onSaveReportClicked);
    connect(fReportClose, &QPushButton::clicked, this, &QWidget::close);
    return page;
}

void TSimpleUpgradeForm::buildReport()
{
    const int updated = fJob.countState(TSuState::Updated);
    const int notUpdated = fJob.countState(TSuState::NotUpdated);
    const int noResponse = fJob.countState(TSuState::NoResponse);
    const int cannotConnect = fJob.countState(TSuState::CannotConnect);
    const int skipped = fJob.countStates(&TSimpleUpgradeJob::isSkippedState);
    const int attention =
        fJob.countStates([](TSuState s) { return TSimpleUpgradeJob::isFailedState(s) || s == TSuState::Stopped; });
    const int failed = fJob.countStates(&TSimpleUpgradeJob::isFailedState);
    const int all = int(fJob.items().size());

    const bool stopped = fJob.isStopped();
    fReportTitle->setText(text(stopped ? HReportStopped : HReport));
    fReportSummary->setText(text(stopped ? ReportSummaryStopped : ReportSummary)
                                .arg(fJob.targetText(), fJob.endTime().toString(QStringLiteral("hh:mm:ss")),
                                     TSimpleUpgradeJob::elapsedText(fJob.startTime(), fJob.endTime())));
    fReportCounts->setText(text(ReportCounts).arg(QString::number(all - skipped), QString::number(skipped)));

    setCardValue(fReportCards, 0, updated);
    setCardValue(fReportCards, 1, notUpdated);
    setCardValue(fReportCards, 2, noResponse);
    setCardValue(fReportCards, 3, cannotConnect);
    setCardValue(fReportCards, 4, skipped);

    fReportList->clear();
    auto group = [this](const QString& caption) {
        auto* row = new QTreeWidgetItem(fReportList);
        row->setText(0, caption);
        QFont font = row->font(0);
        font.setWeight(QFont::Bold);
        row->setFont(0, font);
        row->setFlags(row->flags() & ~Qt::ItemIsSelectable);
        row->setFirstColumnSpanned(true);
        return row;
    };
    QTreeWidgetItem* attentionGroup = group(text(GroupAttention).arg(attention));
    QTreeWidgetItem* skippedGroup = group(text(GroupSkipped).arg(skipped));
    QTreeWidgetItem* updatedGroup = group(text(GroupUpdated).arg(updated));

    for (const TSimpleUpgradeItem* item : fJob.items()) {
        QTreeWidgetItem* parent = item->state == TSuState::Updated ? updatedGroup
                                  : item->isSkipped()              ? skippedGroup
                                                                   : attentionGroup;
        auto* row = new QTreeWidgetItem(parent);
        row->setText(0, item->caption);
        row->setText(1, item->groupPath);
        row->setText(2, item->address);
        row->setText(3,
                     TSimpleUpgradeJob::versionToText(item->newVersion > 0 ? item->newVersion : item->oldVersion));
        row->setText(4, TUpgradeStatusTexts::stateText(item->state));
        row->setText(5, item->detail);
        row->setData(0, Qt::UserRole, item->connectionId);
        setForeground(*row, 1, TAppTheme::SecondaryText);
        setForeground(*row, 5, TAppTheme::SecondaryText);
        setForeground(*row, 4, stateRole(item->state));
    }
    fReportList->expandAll();

    fNoResponseHint->setText(text(HintNoResponse).arg(GlobalConst::UpdateHostsHelpUrl.toHtmlEscaped()));
    fNoResponseHint->setVisible(noResponse > 0);

    fRetryButton->setText(text(BtnRetry).arg(failed));
    fRetryButton->setEnabled(failed > 0);
    fSelectInBookButton->setEnabled(failed > 0 && bool(addressBook().selectConnections));
}

void TSimpleUpgradeForm::onRetryClicked()
{
    const QList<TConnection*> connections =
        TUpgradeHostList::connectionsByIds(fJob.manager(), fJob.failedConnectionIds());
    if (!connections.isEmpty())
        startUpgrade(connections, true);
}

void TSimpleUpgradeForm::onSelectInBookClicked()
{
    const TAddressBook& book = addressBook();
    QWidget* mainWindow = GlobalViewer::AppMainForm;
    if (!book.selectConnections || !mainWindow)
        return;
    book.selectConnections(fJob.failedConnectionIds());
    mainWindow->show();
    mainWindow->raise();
    mainWindow->activateWindow();
}

void TSimpleUpgradeForm::onCopyReportClicked()
{
    QApplication::clipboard()->setText(fJob.buildReport());
}

void TSimpleUpgradeForm::onSaveReportClicked()
{
    const QString proposed =
        QStringLiteral("hosts-update-%1.txt").arg(fJob.startTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm")));
    const QString name = Modal::saveFileName(this, text(BtnSaveReport), proposed, text(SaveFilter));
    if (name.isEmpty())
        return;
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Modal::message(this, QMessageBox::Warning, tr("Warning"), file.errorString());
        return;
    }
    const QByteArray bytes = fJob.buildReport().toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush())
        Modal::message(this, QMessageBox::Warning, tr("Warning"), file.errorString());
}
