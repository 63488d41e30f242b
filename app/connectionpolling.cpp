#include "connectionpolling.h"

#include "addressbook/connection.h"
#include "core/xmlbase.h"
#include "session/commandprocessor.h"
#include "session/connectionmanager.h"

void TConnectionPolling::sendCommand(const QString& runtimeId, TCommandCode code)
{
    TCommandProcessorThread::sendMessage(runtimeId, code, QString(), QString(), QString(), QString(), nullptr, nullptr,
                                         {});
}

TConnectionPolling::TDue TConnectionPolling::due(qint64 now)
{
    TDue result;
    if (now - fLastKeepAliveTick > KeepAlivePeriodMs) {
        fLastKeepAliveTick = now;
        result.keepAlive = true;
    }
    if (now - fLastSystemInfoTick > SystemInformationPeriodMs) {
        fLastSystemInfoTick = now;
        result.systemInformation = true;
    }
    return result;
}

QStringList TConnectionPolling::keepAlive(TConnectionManager& manager, const SendCommand& send)
{
    QStringList lost;
    QStringList targets;
    // The list is copied under the manager's lock; the GUI thread, which
    // alone removes connections, is the one running this pass.
    for (TConnection* connection : manager.allConnections()) {
        // The count is also written by the command thread's answer handling
        // and by a logon thread: under the record's lock.
        TMyXmlLocker locker(connection);
        if (connection->fMissedKeepAlives >= MaxMissedKeepAlives) {
            connection->fMissedKeepAlives = 0;
            connection->fLoggedOn = false;
            lost.append(connection->fRuntimeId);
        }
        if (connection->fLoggedOn) {
            ++connection->fMissedKeepAlives;
            targets.append(connection->fRuntimeId);
        }
    }
    // Sent outside the records' locks: starting a command looks the
    // connection up again.
    for (const QString& id : std::as_const(targets))
        send(id, TCommandCode::KeepAlive);
    return lost;
}

void TConnectionPolling::systemInformation(const QList<TConnection*>& connections, const SendCommand& send)
{
    QStringList targets;
    for (TConnection* connection : connections) {
        TMyXmlLocker locker(connection);
        if (connection->fLoggedOn)
            targets.append(connection->fRuntimeId);
    }
    for (const QString& id : std::as_const(targets))
        send(id, TCommandCode::SystemInformation);
}
