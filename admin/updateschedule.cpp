/*
 * Decides whether an update check may go ahead. decide works on its arguments alone; take feeds it
 * the options and the clock, and stamps the time before its caller asks the server.
 */
#include "updateschedule.h"

#include "options/opts.h"
#include "core/tickcount.h"

#include <QDateTime>

TUpdateSchedule::TDecision TUpdateSchedule::decide(bool automatic, qint64 last, qint32 kind, qint64 now)
{
    if (!automatic)
        return TDecision::Check;
    if (last == 0)
        return TDecision::StampOnly;
    // Daily with last 1000000 is due from now 1086400 on, not a second earlier.
    const qint64 elapsed = now - last;
    bool due = true;
    switch (kind) {
    case Never: due = false; break;
    case Daily: due = elapsed >= DaySecs; break;
    case Weekly: due = elapsed >= WeekSecs; break;
    case Monthly: due = elapsed >= MonthSecs; break;
    default: due = true; break; // a value edited by hand: every occasion
    }
    return due ? TDecision::Check : TDecision::NotDue;
}

bool TUpdateSchedule::take(bool automatic)
{
    TOpts* opts = GlobalViewer::Opt;
    if (!opts)
        return false;
    const qint64 now = TTickCount::currentDateTime().toSecsSinceEpoch();
    // Held from reading the options to the stamp, so both belong to one decision.
    TMyXmlLocker locker(opts);
    const TDecision decision = decide(automatic, opts->update_last, opts->update_kind, now);
    if (decision == TDecision::NotDue)
        return false;
    opts->update_last = now;
    opts->save(false);
    return decision == TDecision::Check;
}
