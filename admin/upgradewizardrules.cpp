/*
 * Maps the job's flags and the page shown to the wizard's next step, in functions without state;
 * in both, a running job outranks the finished flag.
 */
#include "upgradewizardrules.h"

namespace TUpgradeWizardRules {

TPage pageOnOpen(bool running, bool finished, bool reportShown)
{
    if (running)
        return ProgressPage;
    return finished && !reportShown ? ReportPage : HostsPage;
}

TAfterChange afterJobChange(TPage shown, bool running, bool finished)
{
    if (shown != ProgressPage)
        return TAfterChange::Nothing;
    if (running)
        return TAfterChange::Refresh;
    return finished ? TAfterChange::ShowReport : TAfterChange::Nothing;
}

} // namespace TUpgradeWizardRules
