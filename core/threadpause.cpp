/*
 * Sleeps towards one fixed deadline, so late wake-ups do not add up; 25 ms takes about 10, 10 and
 * 5. Interruption is checked first, even for zero or negative ms.
 */
#include "threadpause.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

namespace ThreadPause {

bool sleep(int ms)
{
    constexpr qint64 kStepMs = 10;
    QThread* thread = QThread::currentThread();
    const QDeadlineTimer deadline(std::max(ms, 0));
    for (;;) {
        if (thread->isInterruptionRequested())
            return false;
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            return true;
        QThread::msleep(static_cast<unsigned long>(std::min(left, kStepMs)));
    }
}

} // namespace ThreadPause
