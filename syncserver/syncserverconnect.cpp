#include "syncserverconnect.h"

#include "core/commonutils.h"
#include "core/message.h"

const QString TSyncServerConnectContext::XmlTagServers = QStringLiteral("xvm_servers");

namespace GlobalViewer {
TSyncServerConnectContext* ServerConnectContext = nullptr;
} // namespace GlobalViewer

// ---- TSyncServerConnect

TSyncServerConnect::TSyncServerConnect()
{
    XmlRootName = QStringLiteral("server_connect");
}

TSyncServerConnect::~TSyncServerConnect()
{
    clearOutput();
}

void TSyncServerConnect::serializeToNode(QDomElement& node)
{
    TMyXmlBaseWithId::serializeToNode(node);
    writeStringNodeValue(node, QStringLiteral("caption"), caption);
    writeStringNodeValue(node, QStringLiteral("host"), host);
    writeInt32NodeValue(node, QStringLiteral("port"), port);
}

void TSyncServerConnect::unSerializeFromNode(QDomElement& node)
{
    TMyXmlBaseWithId::unSerializeFromNode(node);
    caption = readStringNodeValue(node, QStringLiteral("caption"), QString());
    host = readStringNodeValue(node, QStringLiteral("host"), QString());
    port = readInt32NodeValue(node, QStringLiteral("port"), DefaultPort);
}

void TSyncServerConnect::send(TMyMessage* message)
{
    if (!message)
        return;
    auto* copy = new TMyMessage();
    copy->assign(*message);
    TMyXmlLocker locker(this);
    fOutputQueue.append(copy);
}

bool TSyncServerConnect::takeOutput(TMyMessage*& message)
{
    TMyXmlLocker locker(this);
    if (fOutputQueue.isEmpty()) {
        message = nullptr;
        return false;
    }
    message = fOutputQueue.takeFirst();
    return true;
}

qsizetype TSyncServerConnect::outputCount() const
{
    TMyXmlLocker locker(this);
    return fOutputQueue.size();
}

void TSyncServerConnect::clearOutput()
{
    TMyXmlLocker locker(this);
    qDeleteAll(fOutputQueue);
    fOutputQueue.clear();
}

// ---- TSyncServerConnectContext

TSyncServerConnectContext::TSyncServerConnectContext()
{
    XmlRootName = QStringLiteral("server_connect_context");
}

TSyncServerConnectContext::~TSyncServerConnectContext()
{
    clearServers();
}

void TSyncServerConnectContext::serializeToNode(QDomElement& node)
{
    saveList(XmlTagServers, fServers, node);
}

void TSyncServerConnectContext::unSerializeFromNode(QDomElement& node)
{
    clearServers();
    TMyXmlLocker locker(this);
    loadList(XmlTagServers, fServers, node);
}

void TSyncServerConnectContext::clearServers()
{
    TMyXmlLocker locker(this);
    qDeleteAll(fServers);
    fServers.clear();
}

void TSyncServerConnectContext::addServer(TSyncServerConnect* account)
{
    if (!account)
        return;
    TMyXmlLocker locker(this);
    fServers.append(account);
}

TSyncServerConnect* TSyncServerConnectContext::getServerConnectById(const QString& id)
{
    TMyXmlLocker locker(this);
    for (TSyncServerConnect* account : std::as_const(fServers)) {
        if (account->fId.compare(id, Qt::CaseInsensitive) == 0)
            return account;
    }
    return nullptr;
}

qsizetype TSyncServerConnectContext::serverCount() const
{
    TMyXmlLocker locker(this);
    return fServers.size();
}

TSyncServerConnect* TSyncServerConnectContext::getLoggedOnServer()
{
    TMyXmlLocker locker(this);
    for (TSyncServerConnect* account : std::as_const(fServers)) {
        if (account->authorized)
            return account;
    }
    return nullptr;
}

TSyncServerConnect* TSyncServerConnectContext::getConnectedServer()
{
    TMyXmlLocker locker(this);
    for (TSyncServerConnect* account : std::as_const(fServers)) {
        if (account->connectionRunning)
            return account;
    }
    return nullptr;
}

void TSyncServerConnectContext::stopReConnection()
{
    fReconnectAttempts = 0;
    fReconnectStopped = true;
}

void TSyncServerConnectContext::clearReconnectStop()
{
    fReconnectStopped = false;
}

void TSyncServerConnectContext::requestABList(const QString& serverId, const QList<QString>& bookIds)
{
    TMyXmlLocker locker(this);
    TSyncServerConnect* account = getServerConnectById(serverId);
    if (!account)
        return;
    TMyMessage message;
    message.code = MsgRequestABContent;
    message.data = TCommonUtils::saveTextAsStringListUtf16(bookIds);
    account->send(&message);
}

void TSyncServerConnectContext::requestABList(const QString& serverId, const QString& bookId)
{
    requestABList(serverId, QList<QString>{bookId});
}

std::optional<bool> TSyncServerConnectContext::bookSignedIn(const QString& accountId, const QString& bookId)
{
    TMyXmlLocker locker(this);
    TSyncServerConnect* account = getServerConnectById(accountId);
    if (!account)
        return std::nullopt;
    TMyXmlLocker accountLocker(account);
    if (!account->abList.getAddressBookById(bookId))
        return std::nullopt;
    return account->authorized.load();
}

bool TSyncServerConnectContext::postToAccount(const QString& accountId, TMyMessage& message)
{
    TMyXmlLocker locker(this);
    TSyncServerConnect* account = getServerConnectById(accountId);
    if (!account)
        return false;
    account->send(&message);
    return true;
}
