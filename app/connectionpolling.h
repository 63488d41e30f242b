#pragma once

#include "session/commandcode.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TConnection;
class TConnectionManager;

// The main window's polling of logged-on Hosts, driven by its 1000 ms tick:
// every 60 s a keep-alive (TCommandCode::KeepAlive) to every logged-on
// connection of all address books, every 300 s a system-information request
// (TCommandCode::SystemInformation) to the logged-on connections on show. A
// connection keeps a count of the keep-alives its Host has left unanswered
// (the command's answer sets it back to 0); one that reaches
// MaxMissedKeepAlives is no longer taken as logged on.
//
// GUI thread only. The commands run on threads of their own; nothing here
// waits for them.
class TConnectionPolling
{
public:
    static constexpr qint64 KeepAlivePeriodMs = 60000;
    static constexpr qint64 SystemInformationPeriodMs = 300000;
    static constexpr qint32 MaxMissedKeepAlives = 3;

    // Sends one command without strings or data to the connection's Host.
    using SendCommand = std::function<void(const QString& runtimeId, TCommandCode code)>;
    // TCommandProcessorThread::sendMessage with no strings, list, data or callback.
    static void sendCommand(const QString& runtimeId, TCommandCode code);

    struct TDue
    {
        bool keepAlive = false;
        bool systemInformation = false;
    };
    // The passes due at `now` (milliseconds of TTickCount): one is due when
    // more than its period has passed since it last ran (both last ran at 0).
    // The passes returned are marked as run at `now`.
    TDue due(qint64 now);

    // The keep-alive pass over every connection of the manager, in list
    // order: one whose count reached MaxMissedKeepAlives is set back to 0
    // and marked as not logged on; then each logged-on one has its count
    // raised and a keep-alive sent. Returns the run-time ids marked as not
    // logged on, whose rows must be redrawn.
    static QStringList keepAlive(TConnectionManager& manager, const SendCommand& send);
    // Asks each logged-on connection of the list for its system information.
    static void systemInformation(const QList<TConnection*>& connections, const SendCommand& send);

    qint64 fLastKeepAliveTick = 0;
    qint64 fLastSystemInfoTick = 0;
};
