#pragma once

#include <QDate>
#include <QDateTime>
#include <QtGlobal>

#include <atomic>

// Where the clocks come from. The system clocks are used unless another
// source is installed (tests install a mock clock to drive time-outs, day
// changes and schedules without waiting).
class TClockSource
{
public:
    virtual ~TClockSource() = default;
    // Milliseconds since an arbitrary start; never decreases.
    virtual qint64 tickCount() = 0;
    // Milliseconds of uptime that do not advance while the computer sleeps.
    virtual qint64 awakeTickCount() = 0;
    // The current local date and time.
    virtual QDateTime currentDateTime() = 0;
};

// The millisecond clocks with which time-outs, polls and intervals are
// measured, and the wall clock of the event log and the backups.
class TTickCount
{
public:
    struct TClockRecord;

    // Milliseconds since program start; 0 before the clock record exists.
    // Monotonic, unaffected by changes of the wall clock.
    static qint64 getTickCount();
    // Milliseconds of system uptime without the time spent asleep.
    static qint64 getAwakeTickCount();
    // Local date and time, and local date.
    static QDateTime currentDateTime();
    static QDate currentDate();

    // Installs another clock source; nullptr returns to the system clocks.
    // The caller keeps ownership and uninstalls it before deleting it.
    static void setClockSource(TClockSource* source);
    static TClockSource* clockSource();

    // Created, with its timer started, during static initialisation.
    static TClockRecord* fCurrent;

private:
    static std::atomic<TClockSource*> fSource;
};
