/*
 * Replaces the global clock source with counters moved by hand, and puts the previous source back
 * at the end, so nested clocks must end in reverse order.
 */
#include "mockclock.h"

#include <QMutexLocker>

namespace xvmtest {

MockClock::MockClock(const QDateTime& start) : fNow(start)
{
    fPrevious = TTickCount::clockSource();
    TTickCount::setClockSource(this);
}

MockClock::~MockClock()
{
    TTickCount::setClockSource(fPrevious);
}

void MockClock::advance(qint64 ms)
{
    // From 1000, advance(500) then sleep(200) leaves awake at 1500 and ticks at 1700.
    fAwake += ms;
    sleep(ms);
}

void MockClock::sleep(qint64 ms)
{
    QMutexLocker locker(&fMutex);
    fTicks += ms;
    fNow = fNow.addMSecs(ms);
}

void MockClock::setCurrentDateTime(const QDateTime& local)
{
    QMutexLocker locker(&fMutex);
    fNow = local;
}

qint64 MockClock::tickCount()
{
    return fTicks.load();
}

qint64 MockClock::awakeTickCount()
{
    return fAwake.load();
}

QDateTime MockClock::currentDateTime()
{
    QMutexLocker locker(&fMutex);
    return fNow;
}

} // namespace xvmtest
