#pragma once

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace xvmtest {

// Ends the process, naming what did not come back, when it is still alive
// after the time given: a test of work that could loop for ever fails
// instead of hanging. Destroy it once the work returned.
class HangWatchdog
{
public:
    HangWatchdog(const char* what, int ms)
        : fThread([this, what, ms] {
              std::unique_lock lock(fMutex);
              if (!fDone.wait_for(lock, std::chrono::milliseconds(ms), [this] { return fFinished; }))
                  qFatal("%s did not return within %d ms", what, ms);
          })
    {
    }
    ~HangWatchdog()
    {
        {
            std::lock_guard lock(fMutex);
            fFinished = true;
        }
        fDone.notify_all();
        fThread.join();
    }
    HangWatchdog(const HangWatchdog&) = delete;
    HangWatchdog& operator=(const HangWatchdog&) = delete;

private:
    std::mutex fMutex;
    std::condition_variable fDone;
    bool fFinished = false;
    std::thread fThread; // last: starts once the rest is there
};

} // namespace xvmtest
