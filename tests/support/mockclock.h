#pragma once

#include "core/tickcount.h"

#include <QDateTime>
#include <QMutex>

#include <atomic>

namespace xvmtest {

// A clock that moves only when the test says so. Installed as the process's
// clock source for its lifetime, so TTickCount and the wall clock of the
// event log and the backups read it instead of the system clocks.
class MockClock : public TClockSource
{
public:
    // Starts at `start` (local time) with both tick counters at 1000 ms.
    explicit MockClock(const QDateTime& start = QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
    ~MockClock() override;
    MockClock(const MockClock&) = delete;
    MockClock& operator=(const MockClock&) = delete;

    // Moves every clock forward.
    void advance(qint64 ms);
    // Moves the tick counter and the wall clock forward but not the awake
    // counter, as a computer that sleeps for that time.
    void sleep(qint64 ms);
    // Sets the wall clock alone (a change of the system time); the tick
    // counters stay where they are.
    void setCurrentDateTime(const QDateTime& local);

    qint64 tickCount() override;
    qint64 awakeTickCount() override;
    QDateTime currentDateTime() override;

private:
    std::atomic<qint64> fTicks{1000};
    std::atomic<qint64> fAwake{1000};
    mutable QMutex fMutex;
    QDateTime fNow;
    TClockSource* fPrevious = nullptr;
};

} // namespace xvmtest
