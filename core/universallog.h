#pragma once

#include <QString>

// How much an event in the log matters. The numbers are those the log has
// always used; a value outside them (only a cast makes one) counts as
// Information below 0 and as Error above 2.
enum class TLogLevel : int
{
    Information = 0,
    Warning = 1,
    Error = 2,
};

// The logging interface: any component, on any thread, reports an event
// with a level. Never pass a password, key, session key or one-time password.
class TUniversalLog
{
public:
    virtual ~TUniversalLog() = default;
    virtual void log(QString text, TLogLevel level) = 0;
};

namespace GlobalViewer {
// The event log as the components see it; set once at start-up, null before.
extern TUniversalLog* Log;
// Hands one line to the event log when there is one: the way components log.
void logLine(const QString& text, TLogLevel level);
} // namespace GlobalViewer

namespace SyncServerLog {
// The same log for the address-book server client.
extern TUniversalLog* Log;
// Hands one line to that log when it is set.
void log(const QString& text, TLogLevel level);
} // namespace SyncServerLog
