/*
 * Keeps the process-wide bounds on server traffic and sign-in time in atomics that start at the
 * build settings, so one thread may change a bound while another reads it. The loads and stores
 * are relaxed: a reader gets a whole value, old or new, but no ordering against other memory or
 * between two bounds.
 */
#include "syncserverlimits.h"

#include "buildsettings.h"

#include <atomic>

namespace {
std::atomic<qsizetype> gMaxInputMessages{XVM_SYNC_MAX_INPUT_MESSAGES};
std::atomic<qint64> gMaxInputBytes{XVM_SYNC_MAX_INPUT_BYTES};
std::atomic<qsizetype> gMaxPhrases{XVM_SYNC_MAX_AUTH_PHRASES};
std::atomic<qsizetype> gMaxPhraseChars{XVM_SYNC_MAX_AUTH_PHRASE_CHARS};
std::atomic<int> gSignInLimitMs{XVM_SYNC_SIGN_IN_LIMIT_MS};
} // namespace

qsizetype TSyncServerLimits::maxInputMessages()
{
    return gMaxInputMessages.load(std::memory_order_relaxed);
}

qint64 TSyncServerLimits::maxInputBytes()
{
    return gMaxInputBytes.load(std::memory_order_relaxed);
}

qsizetype TSyncServerLimits::maxAuthPhrases()
{
    return gMaxPhrases.load(std::memory_order_relaxed);
}

qsizetype TSyncServerLimits::maxAuthPhraseChars()
{
    return gMaxPhraseChars.load(std::memory_order_relaxed);
}

int TSyncServerLimits::signInLimitMs()
{
    return gSignInLimitMs.load(std::memory_order_relaxed);
}

qint64 TSyncServerLimits::maxVersionReplyBytes()
{
    // 1024 * 1024 = 1,048,576 bytes. It has no atomic behind it, so reset has nothing to restore
    // here.
    return 0x100000;
}

void TSyncServerLimits::setMaxInputMessages(qsizetype count)
{
    // Stored as given, without a range check, like the other setters.
    gMaxInputMessages.store(count, std::memory_order_relaxed);
}

void TSyncServerLimits::setMaxInputBytes(qint64 bytes)
{
    gMaxInputBytes.store(bytes, std::memory_order_relaxed);
}

void TSyncServerLimits::setMaxAuthPhrases(qsizetype count)
{
    gMaxPhrases.store(count, std::memory_order_relaxed);
}

void TSyncServerLimits::setMaxAuthPhraseChars(qsizetype chars)
{
    gMaxPhraseChars.store(chars, std::memory_order_relaxed);
}

void TSyncServerLimits::setSignInLimitMs(int ms)
{
    gSignInLimitMs.store(ms, std::memory_order_relaxed);
}

void TSyncServerLimits::reset()
{
    // Five separate stores: a thread reading meanwhile may see some bounds restored and others
    // still lowered.
    setMaxInputMessages(XVM_SYNC_MAX_INPUT_MESSAGES);
    setMaxInputBytes(XVM_SYNC_MAX_INPUT_BYTES);
    setMaxAuthPhrases(XVM_SYNC_MAX_AUTH_PHRASES);
    setMaxAuthPhraseChars(XVM_SYNC_MAX_AUTH_PHRASE_CHARS);
    setSignInLimitMs(XVM_SYNC_SIGN_IN_LIMIT_MS);
}
