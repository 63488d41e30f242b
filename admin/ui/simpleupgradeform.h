#pragma once

#include "admin/simpleupgradejob.h"
#include "admin/upgradewizardrules.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QLabel;
class QStackedWidget;
class TConnection;
class TUpgradeHostsPage;
class TUpgradeProgressPage;
class TUpgradeReportPage;
class TWindowRegistry;

// The "Update Hosts" wizard: one window in three steps over the process-wide
// Host upgrade job. The hosts page (TUpgradeHostsPage) chooses the
// connections whose Host is to be upgraded to the target build of the update
// server; the progress page (TUpgradeProgressPage) follows the running job
// live and can stop it; the report page (TUpgradeReportPage) shows the
// outcome. This window is their front: it opens on the page that fits the
// job (TUpgradeWizardRules), holds the target, starts, stops and retries the
// job, refreshes the progress each second, and paints its pages again when
// the theme changes. The window never talks to a Host.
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
    // Starts the job over the connections and shows its progress; while the
    // job runs, only shows it.
    void startUpgrade(const QList<TConnection*>& connections, bool includeUpToDate);

    int targetVersion() const { return fTargetVersion; }
    QString targetText() const { return fTargetText; }
    TSimpleUpgradeJob& job() const { return fJob; }

    TUpgradeHostsPage& hostsPage() const { return *fHostsPage; }
    TUpgradeProgressPage& progressPage() const { return *fProgressPage; }
    TUpgradeReportPage& reportPage() const { return *fReportPage; }

public Q_SLOTS:
    void onJobChanged();

private:
    TSimpleUpgradeForm(TSimpleUpgradeJob& job, QWidget* parent);

    // `version` > 0: the target and its text (blank: the build's own).
    void setTarget(int version, const QString& text);
    void buildReport();
    void onRetryClicked();
    void onSelectInBookClicked();
    void onTick();

    static inline QPointer<TSimpleUpgradeForm> sInstance;
    static TAddressBook& addressBook();

    TSimpleUpgradeJob& fJob;
    int fTargetVersion = 0;
    QString fTargetText;
    QTimer fUiTimer; // runs while the progress page is shown

    QList<QLabel*> fStepLabels;
    QStackedWidget* fPages = nullptr;
    TUpgradeHostsPage* fHostsPage = nullptr;
    TUpgradeProgressPage* fProgressPage = nullptr;
    TUpgradeReportPage* fReportPage = nullptr;
};
