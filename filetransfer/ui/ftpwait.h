#pragma once

// How the file manager waits for its browse task and, at its close, for its
// copy dialogs: in an event loop of their own, so that the window stays
// responsive and the task's questions (blocking queued calls into the GUI
// thread) are answered, and so that the end of the program ends the wait at
// once: QCoreApplication::exit() ends every event loop that runs, and one
// started after it returns at once, where a loop of processEvents() calls
// would go on to its time limit. Whatever runs under such a loop waits for
// it to return: the copy dialogs therefore wait for their tasks with a timer
// (the same results), never with a loop of their own.
//
// GUI thread only.

#include <QtGlobal>

#include <functional>

namespace FtpWait {

enum TResult {
    Waiting,  // (from the check only) nothing decided yet
    Ready,    // what was waited for is there
    Gone,     // the task was stopped or replaced: nothing to report
    Ended,    // the task's worker has ended: nothing more will come
    TimedOut, // the limit passed
    Quit      // the program ends
};

// The interval at which the check is looked at.
constexpr int PollMs = 5;

// Looks at `check` at once and then every PollMs while an event loop runs,
// until it gives anything but Waiting, `limitMs` pass (TimedOut) or the
// program ends (Quit).
TResult run(const std::function<TResult()>& check, qint64 limitMs);

} // namespace FtpWait
