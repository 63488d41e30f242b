/*
 * Reads the clocks from an installed source when there is one, else from the system. A clock read
 * loads the source pointer once, so a switch during the call cannot mix two clocks. The process
 * timer starts during static initialisation, and a tick count asked for earlier is 0.
 */
#include "tickcount.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QRecursiveMutex>

#include <time.h>

struct TTickCount::TClockRecord
{
    TClockRecord() { timer.start(); }

    QElapsedTimer timer;
    QRecursiveMutex mutex;
};

namespace {

// Starts the process clock before main runs.
struct TClockStarter
{
    TClockStarter()
    {
        static TTickCount::TClockRecord record;
        TTickCount::fCurrent = &record;
    }
};

} // namespace

// Constant initialisation, done before any dynamic one, so it cannot wipe the pointer that
// clockStarter stores.
TTickCount::TClockRecord* TTickCount::fCurrent = nullptr;
std::atomic<TClockSource*> TTickCount::fSource{nullptr};

static TClockStarter clockStarter;

qint64 TTickCount::getTickCount()
{
    if (TClockSource* source = fSource.load(std::memory_order_acquire))
        return source->tickCount();
    TClockRecord* record = fCurrent;
    if (!record)
        return 0;
    QMutexLocker locker(&record->mutex);
    return record->timer.elapsed();
}

qint64 TTickCount::getAwakeTickCount()
{
    if (TClockSource* source = fSource.load(std::memory_order_acquire))
        return source->awakeTickCount();
    // CLOCK_MONOTONIC stops while a Linux system is suspended; macOS needs
    // its raw uptime clock for the same meaning.
#if defined(CLOCK_UPTIME_RAW)
    const clockid_t id = CLOCK_UPTIME_RAW;
#else
    const clockid_t id = CLOCK_MONOTONIC;
#endif
    timespec ts{};
    if (clock_gettime(id, &ts) != 0)
        return 0;
    // 5 s and 250000000 ns give 5250 ms; the parts are joined in 64 bits before the division.
    const qint64 nanoseconds = qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
    return nanoseconds / 1000000;
}

QDateTime TTickCount::currentDateTime()
{
    if (TClockSource* source = fSource.load(std::memory_order_acquire))
        return source->currentDateTime();
    return QDateTime::currentDateTime();
}

QDate TTickCount::currentDate()
{
    return currentDateTime().date();
}

void TTickCount::setClockSource(TClockSource* source)
{
    // Pairs with the acquire loads: a thread that sees the pointer also sees what was written to
    // the object before this call.
    fSource.store(source, std::memory_order_release);
}

TClockSource* TTickCount::clockSource()
{
    return fSource.load(std::memory_order_acquire);
}
