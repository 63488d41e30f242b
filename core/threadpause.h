#pragma once

// Pauses of worker threads that a stop cuts short.
namespace ThreadPause {

// Sleeps for ms on the calling thread in steps of at most 10 ms. Returns
// false, early, once the thread's interruption has been requested
// (QThread::requestInterruption), true after the whole pause.
bool sleep(int ms);

} // namespace ThreadPause
