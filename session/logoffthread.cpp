#include "logoffthread.h"

#include "addressbook/connection.h"
#include "channelopener.h"
#include "connectionmanager.h"
#include "core/encryption.h"
#include "core/globalviewer.h"
#include "core/universallog.h"
#include "core/version.h"
#include "core/xmlbase.h"
#include "network/iohandler.h"

#include <optional>

TLogoffThread::TLogoffThread(const QString& runtimeId)
    : fConnectionId(runtimeId)
{
}

void TLogoffThread::run()
{
    if (!GlobalViewer::FindConnectionById)
        return;
    // Held until the logoff ends: the channel set-up reads the record across
    // the connect and the security check.
    const TConnectionHold connection = GlobalViewer::FindConnectionById(fConnectionId);
    if (!connection)
        return;
    qint32 hostVersion = 0;
    bool hasHostVersion = false;
    {
        TMyXmlLocker lock(connection.get());
        if (!connection->fLoggedOn)
            return;
        if (connection->fHostVersion) {
            hasHostVersion = true;
            hostVersion = connection->fHostVersion->version;
        }
    }
    if (!SessionChannels::OpenChannel)
        return;
    const std::optional<TOpenChannel> channel = SessionChannels::OpenChannel(connection, ChannelMode);
    if (!channel || !channel->fIo)
        return;
    if (!channel->fIo->writeInt32(1, true))
        return;
    if (hasHostVersion && hostVersion > AnswerMinHostVersion) {
        int ignored = 0;
        channel->fIo->readInt32(ignored, true);
    }
}

// The connection manager's side of a logoff.

void TConnectionManager::logoffConnection(TConnection& connection)
{
    QString caption;
    QString runtimeId;
    bool hostReached = false;
    bool loggedOn = false;
    {
        TMyXmlLocker lock(&connection);
        hostReached = connection.fHostReached;
        loggedOn = connection.fLoggedOn;
        caption = connection.Caption;
        runtimeId = connection.fRuntimeId;
    }
    if (!hostReached && !loggedOn)
        return;

    GlobalViewer::logLine(QStringLiteral("Logoff \"%1\"").arg(caption), 0);

    if (!loggedOn) {
        localLogoffConnection(runtimeId);
        return;
    }
    auto* thread = new TLogoffThread(runtimeId);
    connect(thread, &QThread::finished, this, [this, thread, runtimeId] {
        localLogoffConnection(runtimeId);
        thread->deleteLater();
    });
    thread->start(QThread::InheritPriority);
}

void TConnectionManager::localLogoffConnection(const QString& runtimeId)
{
    TConnection* connection = getConnectionById(runtimeId);
    if (!connection)
        return;
    {
        TMyXmlLocker lock(connection);
        connection->fLoggedOn = false;
        connection->fPingAnswered = false;
        connection->fDirectAddress.clear();
        connection->fHubAddress.clear();
        if (connection->fSessionKeyHandle != 0)
            TMyEncryption::removeOpenSSLKey(connection->fSessionKeyHandle);
        connection->fSessionKeyHandle = 0;
    }
    emit connectionViewUpdated(runtimeId);
}
