#pragma once

// The decisions of the Host upgrade wizard that need no widget: which page
// an opening shows, and what follows a change of the job, its end included.
// TSimpleUpgradeForm applies them; they are tested on their own.
namespace TUpgradeWizardRules {

// The wizard's pages, in the order of its steps.
enum TPage : int { HostsPage = 0, ProgressPage = 1, ReportPage = 2 };

// By the job's flags: the progress page while the job runs, the report once
// after it finished unseen, else the hosts page. Any page but the hosts page
// opens on the job as it is, without asking the update server for a target:
// with the server unreachable the job could otherwise be neither watched
// nor stopped.
TPage pageOnOpen(bool running, bool finished, bool reportShown);

// What the window does when the job changed.
enum class TAfterChange {
    Nothing,   // the progress page is not shown: a job that ends under the hosts page changes nothing
    Refresh,   // the progress page follows the running job
    ShowReport // the job ended under the progress page: its last counts, then the report
};

TAfterChange afterJobChange(TPage shown, bool running, bool finished);

} // namespace TUpgradeWizardRules
