#pragma once

#include "admin/simpleupgradejob.h"
#include "admin/upgradestatustexts.h"
#include "admin/upgradewizardrules.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <limits>

class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TConnection;
class TWindowRegistry;

// The "Update Hosts" wizard: one window in three steps over the process-wide
// Host upgrade job. The hosts page (0) chooses the connections whose Host is
// to be upgraded to the target build of the update server; the progress
// page (1) follows the running job live (rows, cards, bar, times counting
// each second) and can stop it; the report page (2) shows the outcome in
// groups and retries the failed Hosts, selects them in the address book,
// copies or saves the job's report. The window never talks to a Host: it
// starts and stops the job and reads its items.
//
// At most one window; closing it leaves the job running, and the next open
// shows the page that fits the job: progress while it runs, the report once
// after it finished unseen, else the hosts page freshly filled. A top-level
// window over the main window, deleted when closed. GUI thread only.
class TSimpleUpgradeForm : public QDialog
{
    Q_OBJECT

public:
    using TPage = TUpgradeWizardRules::TPage;
    using enum TUpgradeWizardRules::TPage;

    // One summary card of the progress or report page.
    struct Card
    {
        QFrame* frame = nullptr;
        QLabel* value = nullptr;
        QLabel* caption = nullptr;
    };

    // What the address book lends the wizard (the address book lives above
    // this library): the connections selected in it, and selecting
    // connections in it by run-time id. Either may be empty.
    struct TAddressBook
    {
        std::function<QList<TConnection*>()> selectedConnections;
        std::function<void(const QList<QString>& connectionIds)> selectConnections;
    };

    // "Update Hosts..." of the main window: openFromMenu with the
    // address book's selection.
    static void install(TWindowRegistry& registry, TAddressBook book);
    static void setAddressBook(TAddressBook book);

    // Reads the target build from the update server, then open; when it
    // cannot be read, a warning and no window (an open one stays as it is).
    // While the job runs or its report is unseen, open on it at once with
    // the job's target, without asking the server.
    // `job`: the job of a new window; null is the program's job.
    static void openFromMenu(const QList<TConnection*>& connections, TSimpleUpgradeJob* job = nullptr);
    // Creates or reuses the one window, chooses its page and shows it. A
    // window over another job is replaced.
    static TSimpleUpgradeForm* open(const QList<TConnection*>& connections, bool openedWithoutSelection,
                                    int targetVersion, const QString& targetText,
                                    TSimpleUpgradeJob* job = nullptr);
    // The open window, or null.
    static TSimpleUpgradeForm* current() { return sInstance.data(); }

    ~TSimpleUpgradeForm() override;

    void showStep(int page);
    int step() const;
    void fillHosts();
    void updateSelectedCount();
    void setAllChecks(bool checked);
    void startUpgrade(const QList<TConnection*>& connections, bool includeUpToDate);

    void buildProgressList();
    void refreshProgress();
    void buildReport();
    // The theme role of the state's text.
    static int stateRole(TSuState state);

    int targetVersion() const { return fTargetVersion; }
    QString targetText() const { return fTargetText; }
    TSimpleUpgradeJob& job() const { return fJob; }

public Q_SLOTS:
    void onJobChanged();
    void onHostsContextMenu(const QPoint& position);
    void onUpdateClicked();
    void onRetryClicked();
    void onSelectInBookClicked();
    void onCopyReportClicked();
    void onSaveReportClicked();

private:
    TSimpleUpgradeForm(TSimpleUpgradeJob& job, QWidget* parent);

    QWidget* buildHostsPage();
    QWidget* buildProgressPage();
    QWidget* buildReportPage();
    // `roles`: the theme role of each card's value.
    QFrame* buildCards(QList<Card>& cards, const QList<QString>& captions, const QList<int>& roles);
    static void setCardValue(QList<Card>& cards, int index, int value);
    void setRowsChecked(bool onlySelected, bool checked);

    // Writes the progress rows' changed cells; true when any changed.
    bool writeProgressRows(const QHash<QString, const TSimpleUpgradeItem*>& byId);
    void onTick();
    // Paints the coloured labels and cells again after a change between
    // light and dark.
    void applyTheme();

    static QLabel* makeTitle(QWidget* parent);
    static QLabel* makeSecondary(const QString& text, QWidget* parent);
    static QTreeWidget* makeList(QWidget* parent, const QList<QString>& headers, const QList<int>& widths);

    static inline QPointer<TSimpleUpgradeForm> sInstance;
    static TAddressBook& addressBook();

    TSimpleUpgradeJob& fJob;
    QList<QString> fPreselection;
    bool fOpenedWithoutSelection = false;
    int fTargetVersion = 0;
    QString fTargetText;
    bool fFilling = false;
    QTimer fUiTimer;
    TUpgradeStatusTexts fStatusTexts;

    // A row of the progress list and the texts it was given last.
    struct TProgressRow
    {
        QTreeWidgetItem* row = nullptr;
        QString connectionId;
        int build = std::numeric_limits<int>::min();
        QString status;
        QString detail;
        int role = -1;
    };
    QList<TProgressRow> fProgressRows; // in the job's order

    QList<QLabel*> fStepLabels;
    QStackedWidget* fPages = nullptr;

    // hosts page
    QLabel* fHostsTitle = nullptr;
    QCheckBox* fShowUpToDate = nullptr;
    QCheckBox* fShowOffline = nullptr;
    QTreeWidget* fHostsList = nullptr;
    QLabel* fLinks = nullptr;
    QLabel* fSelectedCount = nullptr;
    QPushButton* fUpdateButton = nullptr;
    QPushButton* fCancelButton = nullptr;

    // progress page
    QLabel* fProgressTitle = nullptr;
    QLabel* fProgressText = nullptr;
    QProgressBar* fProgressBar = nullptr;
    QLabel* fWaitHint = nullptr;
    QList<Card> fProgressCards;
    QTreeWidget* fProgressList = nullptr;
    QLabel* fContinueHint = nullptr;
    QPushButton* fStopButton = nullptr;
    QPushButton* fProgressClose = nullptr;

    // report page
    QLabel* fReportTitle = nullptr;
    QLabel* fReportCounts = nullptr;
    QLabel* fReportSummary = nullptr;
    QList<Card> fReportCards;
    QTreeWidget* fReportList = nullptr;
    QLabel* fNoResponseHint = nullptr;
    QPushButton* fRetryButton = nullptr;
    QPushButton* fSelectInBookButton = nullptr;
    QPushButton* fNewUpgradeButton = nullptr;
    QPushButton* fCopyButton = nullptr;
    QPushButton* fSaveButton = nullptr;
    QPushButton* fReportClose = nullptr;
};
