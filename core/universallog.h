#pragma once

#include <QString>

// The logging interface: any component, on any thread, reports an event
// with a level: 0 information, 1 warning, 2 and above error (below 0 counts
// as 0). Never pass a password, key, session key or one-time password.
class TUniversalLog
{
public:
    virtual ~TUniversalLog() = default;
    virtual void log(QString text, int level) = 0;
};

namespace GlobalViewer {
// The event log as the components see it; set once at start-up, null before.
extern TUniversalLog* Log;
// Hands one line to the event log when there is one: the way components log.
void logLine(const QString& text, int level);
} // namespace GlobalViewer

namespace SyncServerLog {
// The same log for the address-book server client.
extern TUniversalLog* Log;
// Hands one line to that log when it is set.
void log(const QString& text, int level);
} // namespace SyncServerLog
