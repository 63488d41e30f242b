/*
 * Binds the logon dialogue to the application: it finds the connection, chooses a credential kind
 * from its settings and the server sign-in, and stores what the Host reports. The connection is
 * held from construction, and each handler looks it up again, so one that has left the address
 * books ends the dialogue. The version and session-key overrides do their storing first and then
 * call the base class.
 */
#include "viewerauthqt.h"

#include "addressbook/connection.h"
#include "core/encryption.h"
#include "core/globalviewer.h"
#include "core/version.h"

#include <QUuid>

#include <algorithm>

namespace {

// An unset hook gives an empty hold. getConnectionById then returns null, while connectionRemoved
// stays false because nothing was there to be removed.
TConnectionHold holdConnection(const QString& id)
{
    return GlobalViewer::FindConnectionById ? GlobalViewer::FindConnectionById(id) : TConnectionHold();
}

} // namespace

TMyViewerAuthQt::TMyViewerAuthQt(const QString& connectionId, bool interactive)
    : TMyViewerAuth(connectionId, interactive), fConnection(holdConnection(connectionId))
{
}

// Held is not enough: the connection must still be listed, and only the dialogue's own id is
// answered.
TConnection* TMyViewerAuthQt::getConnectionById(const QString& id)
{
    return id == fConnectionId && fConnection.isListed() ? fConnection.get() : nullptr;
}

bool TMyViewerAuthQt::connectionRemoved()
{
    return fConnection && !fConnection.isListed();
}

int TMyViewerAuthQt::calcAuthKind(const int& offered)
{
    if (offered == 0)
        return 0;
    TConnection* connection = getConnectionById(fConnectionId);
    if (!connection)
        return 0;
    int priority = 0;
    {
        TMyXmlLocker lock(connection);
        priority = connection->priority_auth_kind;
    }
    const int wanted = TConnection::authMethodToAuthKind(priority);
    const GlobalViewer::TLoggedOnServerInfo info =
        GlobalViewer::GetLoggedOnServerInfo ? GlobalViewer::GetLoggedOnServerInfo() : GlobalViewer::TLoggedOnServerInfo();

    // A forced custom-server logon overrides the connection's own priority. With an offer of 3 the
    // result is 3 & 8 = 0, and no other kind is tried.
    if (info.loggedOn && info.forceCustomServerSec)
        return offered & KindCustomServer;
    // A set priority has no fallback either: with an offer of 3, wanted 2 gives 2, but wanted 8
    // gives 0 and the logon finds no suitable method.
    if (priority != 0)
        return (offered & wanted) == wanted ? wanted : 0;
    const int signedInOrder[] = {KindCustomServer, KindUserPassword, KindPassword};
    const int defaultOrder[] = {KindUserPassword, KindPassword, KindCustomServer};
    // Without a priority the first offered kind in the list wins. An offer of 11 (1, 2 and 8)
    // gives 8 when signed in to the server and 2 otherwise.
    for (const int kind : info.loggedOn ? signedInOrder : defaultOrder)
        if (offered & kind)
            return kind;
    return 0;
}

bool TMyViewerAuthQt::msgAuthVersionHandler(TMyMessage& message)
{
    TConnection* connection = getConnectionById(fConnectionId);
    if (!connection)
        return false;
    {
        TMyXmlLocker lock(connection);
        if (!connection->fHostVersion)
            connection->fHostVersion = std::make_unique<TVersion>();
        TVersion& host = *connection->fHostVersion;
        host.unSerialize(message.data);
        connection->mac = message.string_param;
        connection->last_version = host.version;
        connection->last_beta_version = host.beta_version;
        connection->last_text_version = host.text_version;
        if (!connection->last_os_info)
            connection->last_os_info = std::make_unique<TMyOSInfo>();
        connection->last_os_info->assign(*host.fOsInfo);
    }
    return TMyViewerAuth::msgAuthVersionHandler(message);
}

bool TMyViewerAuthQt::msgAuthSessionKeyHandler(TMyMessage& message)
{
    TConnection* connection = getConnectionById(fConnectionId);
    if (!connection)
        return false;
    // Checked before anything is stored, so a key of any length but 32 bytes leaves the connection
    // unchanged.
    if (message.data.size() != SessionKeySize)
        return failProtocol(QStringLiteral("Auth: the host sent a session key of %1 bytes").arg(message.data.size()));
    if (fLoggedOn) {
        // One logon, one key: a second one would replace the first behind
        // the back of the Host's own session.
        log(QStringLiteral("Auth: the host sent a second session key; ignored"), TLogLevel::Warning);
        return true;
    }

    TMyEncryption::Bytes key(message.data.begin(), message.data.end());
    const uint32_t handle = TMyEncryption::addOpenSSLKey(key);
    // The local copy is wiped once the key is registered; from here on only the handle is used.
    std::fill(key.begin(), key.end(), uint8_t(0));
    {
        TMyXmlLocker lock(connection);
        connection->fSessionKeyHandle = handle;
        // Cleared only after a valid key has arrived, so a refused attempt does not lose the
        // password.
        if (!connection->SavePass)
            connection->setPassword(QString());
    }
    // Set before the base handler reports StatusAccessGranted, so that status is not announced
    // while the flag is still false.
    fLoggedOn = true;

    TMyMessage confirmation;
    confirmation.code = MsgKeyConfirmation;
    confirmation.string_param = QUuid::createUuid().toString(QUuid::WithBraces);
    // The same id goes out in plain form and encrypted, which lets the Host check that both sides
    // hold the same key.
    TMyEncryptionQt::encryptStrUtf16(handle, confirmation.string_param, confirmation.data);
    queueMessage(confirmation);
    return TMyViewerAuth::msgAuthSessionKeyHandler(message);
}
