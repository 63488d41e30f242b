// Linked into every test program of the thread build (TSAN=ON) only.
//
// QMutex tells ThreadSanitizer about its locking in its inline functions,
// which our code compiles. Four things happen inside the Qt library, which
// is not instrumented, and the sanitizer would see none of them:
// - QRecursiveMutex locks and unlocks there: every field guarded by one (the
//   records' locks of TMyXmlBase, the file-transfer task's send queue) would
//   be reported as racing;
// - QWaitCondition::wait unlocks the QMutex there while it waits and locks it
//   again: the sanitizer would take the mutex for held by the waiter all the
//   time and report a double lock, or lock-order cycles, once another thread
//   takes it;
// - QSemaphore hands on through a futex: nothing released would be seen as
//   passed on;
// - QThread::wait learns that a thread has ended from a flag under a futex
//   (the thread is detached, never joined): what the thread did would be
//   reported against whatever the waiter does next, such as destroying it.
// This file defines those functions, so that the program's own calls land
// here: each tells the sanitizer what happens and hands on to the library's.
// Qt Core's calls to itself still go straight to its own; other Qt libraries
// may land here too, which does no harm.

#include <QMutex>
#include <QRecursiveMutex>
#include <QSemaphore>
#include <QThread>
#include <QWaitCondition>

#include <sanitizer/tsan_interface.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

template <typename TFunction>
TFunction libraryFunction(const char* name)
{
    void* function = ::dlsym(RTLD_NEXT, name);
    if (!function) {
        std::fprintf(stderr, "tsanqtlocks: %s not found in the Qt library\n", name);
        std::abort();
    }
    return reinterpret_cast<TFunction>(function);
}

} // namespace

bool QRecursiveMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    using TTryLock = bool (*)(QRecursiveMutex*, int);
    static const TTryLock libraryTryLock = libraryFunction<TTryLock>("_ZN15QRecursiveMutex7tryLockEi");
    const unsigned flags = __tsan_mutex_write_reentrant | __tsan_mutex_try_lock;
    __tsan_mutex_pre_lock(this, flags);
    const bool locked = libraryTryLock(this, timeout);
    __tsan_mutex_post_lock(this, locked ? flags : flags | __tsan_mutex_try_lock_failed, 0);
    return locked;
}

void QRecursiveMutex::unlock() noexcept
{
    using TUnlock = void (*)(QRecursiveMutex*);
    static const TUnlock libraryUnlock = libraryFunction<TUnlock>("_ZN15QRecursiveMutex6unlockEv");
    __tsan_mutex_pre_unlock(this, 0);
    libraryUnlock(this);
    __tsan_mutex_post_unlock(this, 0);
}

namespace {

// The library unlocks the mutex for the wait and locks it again before it
// returns.
template <typename TWait>
bool waitUnlocked(QMutex* mutex, TWait wait)
{
    __tsan_mutex_pre_unlock(mutex, 0);
    __tsan_mutex_post_unlock(mutex, 0);
    const bool woken = wait();
    __tsan_mutex_pre_lock(mutex, 0);
    __tsan_mutex_post_lock(mutex, 0, 0);
    return woken;
}

} // namespace

bool QWaitCondition::wait(QMutex* lockedMutex, QDeadlineTimer deadline)
{
    using TWait = bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer);
    static const TWait libraryWait = libraryFunction<TWait>("_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    return waitUnlocked(lockedMutex, [&] { return libraryWait(this, lockedMutex, deadline); });
}

bool QWaitCondition::wait(QMutex* lockedMutex, unsigned long time)
{
    using TWait = bool (*)(QWaitCondition*, QMutex*, unsigned long);
    static const TWait libraryWait = libraryFunction<TWait>("_ZN14QWaitCondition4waitEP6QMutexm");
    return waitUnlocked(lockedMutex, [&] { return libraryWait(this, lockedMutex, time); });
}

void QSemaphore::release(int n)
{
    using TRelease = void (*)(QSemaphore*, int);
    static const TRelease libraryRelease = libraryFunction<TRelease>("_ZN10QSemaphore7releaseEi");
    __tsan_release(this);
    libraryRelease(this, n);
}

void QSemaphore::acquire(int n)
{
    using TAcquire = void (*)(QSemaphore*, int);
    static const TAcquire libraryAcquire = libraryFunction<TAcquire>("_ZN10QSemaphore7acquireEi");
    libraryAcquire(this, n);
    __tsan_acquire(this);
}

bool QSemaphore::tryAcquire(int n)
{
    using TTryAcquire = bool (*)(QSemaphore*, int);
    static const TTryAcquire libraryTryAcquire = libraryFunction<TTryAcquire>("_ZN10QSemaphore10tryAcquireEi");
    const bool acquired = libraryTryAcquire(this, n);
    if (acquired)
        __tsan_acquire(this);
    return acquired;
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    using TTryAcquire = bool (*)(QSemaphore*, int, int);
    static const TTryAcquire libraryTryAcquire = libraryFunction<TTryAcquire>("_ZN10QSemaphore10tryAcquireEii");
    const bool acquired = libraryTryAcquire(this, n, timeout);
    if (acquired)
        __tsan_acquire(this);
    return acquired;
}

// A thread's end is published when it emits finished (on the thread, after
// run) and taken in when wait sees it ended.
void QThread::start(Priority priority)
{
    using TStart = void (*)(QThread*, Priority);
    static const TStart libraryStart = libraryFunction<TStart>("_ZN7QThread5startENS_8PriorityE");
    // Nothing captured: the connection is destroyed with the thread object,
    // maybe on another thread, and the library's reference count of it is
    // not seen either.
    QObject::connect(this, &QThread::finished, this, [] { __tsan_release(QThread::currentThread()); },
                     Qt::DirectConnection);
    libraryStart(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    using TWait = bool (*)(QThread*, QDeadlineTimer);
    static const TWait libraryWait = libraryFunction<TWait>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = libraryWait(this, deadline);
    if (ended)
        __tsan_acquire(this);
    return ended;
}
