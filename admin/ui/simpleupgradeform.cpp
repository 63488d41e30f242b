/*
 * Runs a three-page window over an upgrade job: choosing Hosts, following progress and reading the
 * report. TUpgradeWizardRules picks the page from the job's state, both on opening and after a
 * change of the job, so the window can be closed and opened again while the job lives on. The
 * job's signal and a one-second timer refresh the progress page. The address book is reached only
 * through callbacks in static storage, which may be unset.
 */
#include "simpleupgradeform.h"

#include "upgradehostspage.h"
#include "upgradepagekit.h"
#include "upgradeprogresspage.h"
#include "upgradereportpage.h"

#include "admin/upgradehostlist.h"
#include "admin/upgradeini.h"
#include "addressbook/connection.h"
#include "widgets/appglobals.h"
#include "widgets/apptheme.h"
#include "widgets/modal.h"
#include "widgets/windowregistry.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace TUpgradePageKit;

namespace {

//% "Update Hosts"
constexpr TSuText Caption{QT_TRID_NOOP("xvm.su.caption"), "Update Hosts"};
//% "Select Hosts"
constexpr TSuText StepHosts{QT_TRID_NOOP("xvm.su.step-hosts"), "Select Hosts"};
//% "Update Hosts"
constexpr TSuText StepUpgrade{QT_TRID_NOOP("xvm.su.step-upgrade"), "Update Hosts"};
//% "Report"
constexpr TSuText StepReport{QT_TRID_NOOP("xvm.su.step-report"), "Report"};
//% "Unable to check the current Host version. Check the Internet connection and try again."
constexpr TSuText ErrCheckVersion{QT_TRID_NOOP("xvm.su.err-unable-check-version"),
                                  "Unable to check the current Host version. Check the Internet connection and "
                                  "try again."};

} // namespace

// ---------------------------------------------------------------- opening

TSimpleUpgradeForm::TAddressBook& TSimpleUpgradeForm::addressBook()
{
    // Created on first use and shared by all windows; its callbacks are empty until setAddressBook
    // runs.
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
        // Read at each click, not at registration, so a book set later is used. Without a
        // selectedConnections callback the list is empty, which openFromMenu treats as opening
        // without a selection.
        const TAddressBook& ab = addressBook();
        openFromMenu(ab.selectedConnections ? ab.selectedConnections() : QList<TConnection*>());
    });
}

void TSimpleUpgradeForm::openFromMenu(const QList<TConnection*>& connections, TSimpleUpgradeJob* job)
{
    // A job shown on its own page keeps its target; the update server is
    // asked only for the hosts page.
    const TSimpleUpgradeJob* shown = job ? job : TSimpleUpgradeJob::instance();
    // The same rule is asked again in open. Here it only decides whether the update server must be
    // contacted first.
    if (TUpgradeWizardRules::pageOnOpen(shown->isRunning(), shown->isFinished(), shown->reportShown()) !=
        HostsPage) {
        open(connections, connections.isEmpty(), shown->targetVersion(), shown->targetText(), job);
        return;
    }
    int build = 0;
    QString buildText;
    // A failed read and a build of 0 or less both end in the warning. No window is opened, and one
    // already open is left untouched.
    if (!TUpgradeIni::readHostTargetVersion(build, buildText) || build <= 0) {
        Modal::message(GlobalViewer::AppMainForm, QMessageBox::Warning, warningTitle(), text(ErrCheckVersion));
        return;
    }
    open(connections, connections.isEmpty(), build, buildText, job);
}

// Reuses the open window if there is one for the same job, loads the page that suits the job's
// state and brings the window to the front. Without a job argument the shared instance is used.
TSimpleUpgradeForm* TSimpleUpgradeForm::open(const QList<TConnection*>& connections, bool openedWithoutSelection,
                                             int targetVersion, const QString& targetText, TSimpleUpgradeJob* job)
{
    if (!job)
        job = TSimpleUpgradeJob::instance();
    // A window holds its job by reference and cannot change it, so a window for another job is
    // replaced. It is deleted directly, not later, so that sInstance is already null at the next
    // test.
    if (sInstance && &sInstance->fJob != job)
        delete sInstance.data();
    if (!sInstance)
        sInstance = new TSimpleUpgradeForm(*job, GlobalViewer::AppMainForm);
    TSimpleUpgradeForm* form = sInstance.data();

    QList<QString> preselection;
    for (TConnection* connection : connections) {
        // Null entries are dropped. Only the run-time ids are handed on, so the hosts page gets no
        // connection pointers from here.
        if (connection)
            preselection.append(connection->fRuntimeId);
    }
    form->fHostsPage->setPreselection(preselection, openedWithoutSelection);
    form->setTarget(targetVersion, targetText);

    // Asked before showStep, because showing the report sets the job's report-shown flag, one of
    // the inputs of this rule.
    const TPage page = TUpgradeWizardRules::pageOnOpen(job->isRunning(), job->isFinished(), job->reportShown());
    switch (page) {
    case ProgressPage:
        // The hosts list stays as it was.
        form->fProgressPage->buildProgressList();
        break;
    case ReportPage:
        // The hosts list is emptied while the report is on display; newUpgradeClicked fills it
        // again before returning to that page.
        form->fHostsPage->clear();
        form->buildReport();
        break;
    case HostsPage:
        form->fHostsPage->clear();
        form->fHostsPage->fillHosts();
        break;
    }
    // The page's content is built above, before it becomes visible.
    form->showStep(page);
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

void TSimpleUpgradeForm::setTarget(int version, const QString& text)
{
    // A version of 0 or less leaves the earlier target in place.
    if (version <= 0)
        return;
    fTargetVersion = version;
    // A blank text is replaced by one made from the version number; any other text is kept as
    // given, outer spaces included.
    fTargetText = text.trimmed().isEmpty() ? TSimpleUpgradeJob::versionToText(version) : text;
    fHostsPage->setTarget(fTargetVersion, fTargetText);
}

// ---------------------------------------------------------------- frame

TSimpleUpgradeForm::TSimpleUpgradeForm(TSimpleUpgradeJob& job, QWidget* parent)
    : QDialog(parent)
    , fJob(job)
{
    setWindowFlags((windowFlags() | Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint) &
                   ~Qt::WindowContextHelpButtonHint);
    // Closing deletes the window but not the job, which is held only by reference.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(text(Caption));
    resize(880, 640);

    connect(&fJob, &TSimpleUpgradeJob::changed, this, &TSimpleUpgradeForm::onJobChanged);
    // Only configured here; showStep starts the timer on the progress page and stops it on the
    // others.
    fUiTimer.setInterval(1000);
    connect(&fUiTimer, &QTimer::timeout, this, &TSimpleUpgradeForm::onTick);
    // Coloured labels and cells follow a change between light and dark.
    connect(TAppTheme::instance(), &TAppTheme::changed, this, [this] { repaintInTheme(*this); });

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(16, 12, 16, 12);
    main->setSpacing(8);

    auto* steps = new QHBoxLayout();
    steps->setSpacing(48);
    // The order must match the page indexes, because showStep compares a label's position with the
    // page number.
    const QList<std::pair<QChar, TSuText>> stepTexts = {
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

    fHostsPage = new TUpgradeHostsPage(fJob.manager(), this);
    fProgressPage = new TUpgradeProgressPage(fJob, this);
    fReportPage = new TUpgradeReportPage(fJob, this);
    fPages = new QStackedWidget(this);
    // The order of adding gives the indexes 0, 1 and 2. showStep passes the page value straight to
    // the stack and step reads it back, so HostsPage, ProgressPage and ReportPage must keep these
    // values.
    fPages->addWidget(fHostsPage);
    fPages->addWidget(fProgressPage);
    fPages->addWidget(fReportPage);
    main->addWidget(fPages, 1);

    // A filter change signalled while another page is showing does not refill the list.
    connect(fHostsPage, &TUpgradeHostsPage::filtersChanged, this, [this] {
        if (step() == HostsPage)
            fHostsPage->fillHosts();
    });
    connect(fHostsPage, &TUpgradeHostsPage::updateRequested, this, &TSimpleUpgradeForm::startUpgrade);
    connect(fHostsPage, &TUpgradeHostsPage::cancelClicked, this, &QWidget::close);
    connect(fProgressPage, &TUpgradeProgressPage::stopClicked, this, [this] { fJob.stop(); });
    connect(fProgressPage, &TUpgradeProgressPage::closeClicked, this, &QWidget::close);
    connect(fReportPage, &TUpgradeReportPage::retryClicked, this, &TSimpleUpgradeForm::onRetryClicked);
    connect(fReportPage, &TUpgradeReportPage::selectInBookClicked, this, &TSimpleUpgradeForm::onSelectInBookClicked);
    // Leaves the report without touching the job; a new run begins only when the hosts page asks
    // for an update.
    connect(fReportPage, &TUpgradeReportPage::newUpgradeClicked, this, [this] {
        fHostsPage->fillHosts();
        showStep(HostsPage);
    });
    connect(fReportPage, &TUpgradeReportPage::closeClicked, this, &QWidget::close);
}

TSimpleUpgradeForm::~TSimpleUpgradeForm() = default;

int TSimpleUpgradeForm::step() const
{
    return fPages->currentIndex();
}

void TSimpleUpgradeForm::showStep(int page)
{
    fPages->setCurrentIndex(page);
    // The current step is bold, and it and the steps before it get the accent colour. On page 1,
    // labels 0 and 1 are accented, label 1 is bold and label 2 stays in the secondary colour.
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
    // The job keeps this flag, not the window, so a later window can tell that the report has been
    // seen.
    if (page == ReportPage)
        fJob.setReportShown(true);
}

void TSimpleUpgradeForm::onJobChanged()
{
    // The rule sees the current page as well as the job, so the same signal can have a different
    // effect on each page.
    switch (TUpgradeWizardRules::afterJobChange(TPage(step()), fJob.isRunning(), fJob.isFinished())) {
    case TUpgradeWizardRules::TAfterChange::Nothing: break;
    case TUpgradeWizardRules::TAfterChange::Refresh: fProgressPage->refreshProgress(); break;
    case TUpgradeWizardRules::TAfterChange::ShowReport:
        // Brings the progress page to its final figures before the wizard moves on to the report.
        fProgressPage->refreshProgress();
        buildReport();
        showStep(ReportPage);
        break;
    }
}

void TSimpleUpgradeForm::onTick()
{
    // The timer can still be running after the job has ended, namely when a job finishes during
    // its own start and the progress page stays up.
    if (fJob.isRunning() && step() == ProgressPage)
        fProgressPage->refreshProgress();
}

// Serves both the hosts page and the report's retry. While a job is running the given connections
// are ignored and the running job's progress is shown instead.
void TSimpleUpgradeForm::startUpgrade(const QList<TConnection*>& connections, bool includeUpToDate)
{
    if (fJob.isRunning()) {
        fProgressPage->buildProgressList();
        showStep(ProgressPage);
        return;
    }
    // setTarget ignores versions of 0 or less, so a window opened with such a version has no
    // target yet; it is read now.
    if (fTargetVersion <= 0) {
        int build = 0;
        QString buildText;
        if (TUpgradeIni::readHostTargetVersion(build, buildText))
            setTarget(build, buildText);
    }
    // A job that ends during its own start (every Host skipped at once)
    // leaves the progress page with its final counts; its report comes at
    // the next open.
    fJob.start(connections, fTargetVersion, fTargetText, includeUpToDate);
    // Done after start, so the list is built from the new run. Changes the job signals during
    // start still find the wizard on its earlier page.
    fProgressPage->buildProgressList();
    showStep(ProgressPage);
}

// ---------------------------------------------------------------- report

void TSimpleUpgradeForm::buildReport()
{
    // Tells the report page whether there is a callback for selecting Hosts in the address book.
    fReportPage->buildReport(bool(addressBook().selectConnections));
}

void TSimpleUpgradeForm::onRetryClicked()
{
    // The failed ids are turned into connections before startUpgrade gives the job a new run.
    const QList<TConnection*> connections =
        TUpgradeHostList::connectionsByIds(fJob.manager(), fJob.failedConnectionIds());
    // If none of the failed Hosts can be found any more, nothing starts and the report stays.
    if (!connections.isEmpty())
        startUpgrade(connections, true);
}

void TSimpleUpgradeForm::onSelectInBookClicked()
{
    const TAddressBook& book = addressBook();
    QWidget* mainWindow = GlobalViewer::AppMainForm;
    if (!book.selectConnections || !mainWindow)
        return;
    // The selection is made first, so the main window comes forward already showing it. The wizard
    // is not modal and stays open.
    book.selectConnections(fJob.failedConnectionIds());
    mainWindow->show();
    mainWindow->raise();
    mainWindow->activateWindow();
}
