#include "ftpwait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace FtpWait {

TResult run(const std::function<TResult()>& check, qint64 limitMs)
{
    TResult result = check();
    if (result != Waiting)
        return result;
    QEventLoop loop;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    poll.setInterval(PollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        result = check();
        if (result == Waiting && waited.elapsed() > limitMs)
            result = TimedOut;
        if (result != Waiting)
            loop.exit();
    });
    poll.start();
    loop.exec();
    // Left undecided: the loop was ended from outside, by the end of the
    // program.
    return result == Waiting ? Quit : result;
}

} // namespace FtpWait
