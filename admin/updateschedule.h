#pragma once

#include <QtGlobal>

// When the viewer asks the update server on its own: the schedule of the
// options "update_kind" (0 never, 1 daily, 2 weekly, 3 monthly, any other
// value at every automatic occasion) and "update_last" (seconds since
// 1970-01-01 UTC of the last check; 0 never). Automatic checks happen only
// at start-up.
class TUpdateSchedule
{
public:
    static constexpr qint64 DaySecs = 86400;
    static constexpr qint64 WeekSecs = 604800;
    static constexpr qint64 MonthSecs = 2678400; // 31 days

    // The values of "update_kind" that name a period.
    enum TKind : qint32 { Never = 0, Daily = 1, Weekly = 2, Monthly = 3 };

    enum class TDecision {
        StampOnly, // the first automatic occasion only records the time
        NotDue,    // nothing happens
        Check      // the time is recorded, then the server is asked
    };

    // A manual check always asks. A clock set back (now before last)
    // postpones daily, weekly and monthly checks.
    static TDecision decide(bool automatic, qint64 last, qint32 kind, qint64 now);

    // Applies the schedule to the options at the current time (the
    // process's clock, TTickCount): stamps "update_last" with a deferred save
    // unless nothing is due; true when the server is to be asked now. False
    // without an options object. A check that then fails still counts as one.
    static bool take(bool automatic);
};
