#include "logoffthread.h"

#include "addressbook/connection.h"
#include "channelopener.h"
#include "core/globalviewer.h"
#include "core/version.h"
#include "core/xmlbase.h"
#include "network/iohandler.h"
#include "network/transportcontext.h"

#include <optional>

TLogoffThread::TLogoffThread(const QString& runtimeId) : fConnectionId(runtimeId) {}

TLogoffThread::TLogoffThread(const QString& runtimeId, quint32 sessionKey)
    : fConnectionId(runtimeId), fSessionKey(sessionKey)
{
}

void TLogoffThread::stop()
{
    if (GlobalViewer::ContextManager)
        GlobalViewer::ContextManager->stopThread(*this);
    else
        requestInterruption();
}

void TLogoffThread::run()
{
    if (!GlobalViewer::FindConnectionById || isInterruptionRequested())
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
        if (fSessionKey == 0)
            fSessionKey = connection->fSessionKeyHandle;
        if (connection->fSessionKeyHandle != fSessionKey)
            return;
        if (connection->fHostVersion) {
            hasHostVersion = true;
            hostVersion = connection->fHostVersion->version;
        }
    }
    const std::optional<TOpenChannel> channel = SessionChannels::openChannel(connection, ChannelMode);
    if (!channel || !channel->fIo)
        return;
    // The channel passed its check under the key it found in the connection:
    // only that of this logoff's session lets the word go out.
    if (channel->fKeyHandle != fSessionKey)
        return;
    if (!channel->fIo->writeInt32(1, true))
        return;
    fSent = true;
    if (hasHostVersion && hostVersion > AnswerMinHostVersion) {
        int ignored = 0;
        channel->fIo->readInt32(ignored, true);
    }
}
