/*
 * Keeps the list of server accounts, runs their connections and acts on what the servers send. A
 * connected account has a thread of its own, and its messages wait in an input and an output queue
 * under the account's lock. A timer in the context empties the input queues and routes each
 * message by its code and by how far the sign-in has come: handshake first, then login, then the
 * rest. An account taken off the list is retired, and is deleted once its thread object is gone
 * and no dispatch pass is under way.
 */
#include "syncserverconnect.h"

#include "syncserverconnectthread.h"
#include "syncserverlimits.h"

#include "core/commonutils.h"
#include "core/encryption.h"
#include "core/globalviewer.h"
#include "core/hashutils.h"
#include "core/message.h"
#include "core/universallog.h"

#include <QSet>

#include <algorithm>
#include <memory>

const QString TSyncServerConnectContext::XmlTagServers = QStringLiteral("xvm_servers");

// ---- TSyncServerConnect

TSyncServerConnect::TSyncServerConnect()
{
    XmlRootName = QStringLiteral("server_connect");
}

TSyncServerConnect::~TSyncServerConnect()
{
    // The account list never destroys an account whose thread runs; a thread
    // object still here has finished, or is ended here as the last resort.
    delete fThread;
    clearMsgInputQueues();
}

void TSyncServerConnect::assign(TMyXmlBase& other)
{
    auto* source = dynamic_cast<TSyncServerConnect*>(&other);
    if (!source || source == this)
        return;
    TMyXmlBaseWithId::assign(other);
    QString user;
    QString kept;
    QString session;
    {
        // The saved form has no login, an empty sid and the pwd only when fStorePassword is set,
        // so a copy made through the XML would lose them; they are taken from the source directly.
        // Its lock is released before this account's lock is taken, so this step never holds both.
        TMyXmlLocker lock(source);
        user = source->login;
        kept = source->pwd;
        session = source->sid;
    }
    TMyXmlLocker lock(this);
    login = user;
    pwd = kept;
    sid = session;
}

void TSyncServerConnect::serializeToNode(QDomElement& node)
{
    TMyXmlBaseWithId::serializeToNode(node);
    TMyXmlLocker lock(this);
    writeStringNodeValue(node, QStringLiteral("caption"), caption);
    // The context's serializeToNode sets fStorePassword just before the list is saved. What is
    // written is the encrypted Base64 text made by setPassword; with the switch off the element is
    // there but empty, and the next load yields no password.
    writeStringNodeValue(node, QStringLiteral("pwd"), fStorePassword ? pwd : QString());
    writeStringNodeValue(node, QStringLiteral("host"), host);
    // A session id is not carried over to the next run: the element is written empty, and reading
    // it back gives an empty sid.
    writeStringNodeValue(node, QStringLiteral("sid"), QString());
    writeInt32NodeValue(node, QStringLiteral("port"), port);
    writeBoolNodeValue(node, QStringLiteral("use_ip_v_6"), use_ip_v_6);
    writeDataNodeValue(node, QStringLiteral("certificate"), certificate);
}

void TSyncServerConnect::unSerializeFromNode(QDomElement& node)
{
    TMyXmlBaseWithId::unSerializeFromNode(node);
    TMyXmlLocker lock(this);
    caption = readStringNodeValue(node, QStringLiteral("caption"), QString());
    pwd = readStringNodeValue(node, QStringLiteral("pwd"), QString());
    host = readStringNodeValue(node, QStringLiteral("host"), QString());
    sid = readStringNodeValue(node, QStringLiteral("sid"), QString());
    port = readInt32NodeValue(node, QStringLiteral("port"), DefaultPort);
    use_ip_v_6 = readBoolNodeValue(node, QStringLiteral("use_ip_v_6"), false);
    certificate = readDataNodeValue(node, QStringLiteral("certificate"));
}

// Starts a connection; true means that the thread was started, not that the server was reached.
// While a thread object exists, even one already told to stop, the call is refused, and a new
// attempt has to wait for threadFinishedHandler. The flags are reset before the thread is created,
// so that nothing of the last connection is taken for the new one, and the raised serial lets a
// question still open from an earlier connection find out that it was overtaken.
bool TSyncServerConnect::connectToServer(const QString& user, const QString& password)
{
    if (fThread)
        return false;
    // Drops what is left in both directions, so a request queued with send() before this call
    // never goes out.
    clearMsgInputQueues();
    {
        TMyXmlLocker lock(this);
        login = user;
        setPassword(password);
    }
    handshakeDone = false;
    authorized = false;
    errorCode = ErrorNone;
    threadFinished = false;
    awaitingUser = false;
    fClosing = false;
    ++fConnectionSerial;

    fThread = new TSyncServerConnectThread(*this);
    connectionRunning = true;
    TSyncServerConnectThread* thread = fThread;
    // The thread object is the context of the connection. It lives in the thread that created it,
    // so the handler is queued there and does not run in the thread that is ending.
    QObject::connect(thread, &QThread::finished, thread, [this] { threadFinishedHandler(); });
    thread->start(QThread::InheritPriority);
    return true;
}

// Brings the account back to the unconnected state. Clearing fThread is what lets connectToServer
// start again and reapRetired delete the account. threadFinished stays set until the next dispatch
// pass, which clears it and calls disconnectServerHandler. The thread object goes by deleteLater
// because this runs from its own signal, and a retired account has a second handler waiting on the
// same signal.
void TSyncServerConnect::threadFinishedHandler()
{
    if (!fThread)
        return;
    threadFinished = true;
    handshakeDone = false;
    authorized = false;
    awaitingUser = false;
    fThread->deleteLater();
    fThread = nullptr;
    connectionRunning = false;
}

// Asks the thread to end without waiting for it; getConnected() stays true until
// threadFinishedHandler has run.
void TSyncServerConnect::disconnectAsync()
{
    if (!fThread)
        return;
    fThread->requestInterruption();
    fThread->stopSocket();
}

bool TSyncServerConnect::getConnected() const
{
    return connectionRunning;
}

// Tells whether the connection that was given this serial is still the one in use. If 3 was
// remembered and the account has reconnected since, fConnectionSerial is 4 and the answer is
// false, although a connection is running.
bool TSyncServerConnect::isCurrentConnection(quint64 serial) const
{
    return serial == fConnectionSerial && connectionRunning && !fClosing && !fRetired;
}

// Queues a copy, so the caller keeps its own message. The queue owns the copy until takeOutput or
// takeSendable hands it out or the queue is cleared.
void TSyncServerConnect::send(TMyMessage* message)
{
    if (!message)
        return;
    auto* copy = new TMyMessage();
    copy->assign(*message);
    TMyXmlLocker locker(this);
    fOutputQueue.append(copy);
}

bool TSyncServerConnect::read(TMyMessage*& message)
{
    TMyXmlLocker locker(this);
    if (fInputQueue.isEmpty()) {
        message = nullptr;
        return false;
    }
    message = fInputQueue.takeFirst();
    // fInputSizes holds at each index the frame size of the message at the same index of
    // fInputQueue. Both are taken from the front together, so fInputBytes remains the sum of what
    // is waiting. The message now belongs to the caller.
    fInputBytes -= fInputSizes.takeFirst();
    return true;
}

// Takes the message over in every case: when false is returned it has already been deleted, and
// the caller must not touch it.
bool TSyncServerConnect::appendInput(TMyMessage* message, qint64 frameBytes)
{
    if (!message)
        return true;
    TMyXmlLocker locker(this);
    // The room left is compared with the frame, so no sum can overflow. Were the limit 100 bytes
    // with 70 waiting, a frame of 30 would still be taken and one of 31 refused.
    if (fInputQueue.size() >= TSyncServerLimits::maxInputMessages() ||
        frameBytes > TSyncServerLimits::maxInputBytes() - fInputBytes) {
        delete message;
        return false;
    }
    fInputQueue.append(message);
    fInputSizes.append(frameBytes);
    fInputBytes += frameBytes;
    return true;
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

bool TSyncServerConnect::takeSendable(TMyMessage*& message)
{
    message = nullptr;
    TMyXmlLocker locker(this);
    // takeOutput takes the account's lock a second time in the same thread, so this relies on a
    // lock that can be taken recursively.
    if (authorized)
        return takeOutput(message);
    // A server answers nothing but the sign-in before the login is
    // accepted, and an answer to a request sent ahead of the login would
    // end the sign-in. Such requests are queued when another account's
    // sign-in asks every server for its books.
    for (qsizetype i = 0; i < fOutputQueue.size(); ++i) {
        const qint32 code = fOutputQueue[i]->code;
        if (code == TSyncServerConnectContext::MsgHandshake || code == TSyncServerConnectContext::MsgLogin) {
            // The others keep their order. From a queue of a book request, a handshake and a
            // login, two calls hand out the handshake and the login; the request stays in front
            // and goes out once authorized is set.
            message = fOutputQueue.takeAt(i);
            return true;
        }
    }
    return false;
}

qsizetype TSyncServerConnect::outputCount() const
{
    TMyXmlLocker locker(this);
    return fOutputQueue.size();
}

qsizetype TSyncServerConnect::inputCount() const
{
    TMyXmlLocker locker(this);
    return fInputQueue.size();
}

void TSyncServerConnect::clearOutput()
{
    TMyXmlLocker locker(this);
    qDeleteAll(fOutputQueue);
    fOutputQueue.clear();
}

// Empties both queues, not just the input one, and deletes the messages in them. The sizes and the
// byte count have to go along with the input queue, or appendInput would reckon with messages that
// no longer exist.
void TSyncServerConnect::clearMsgInputQueues()
{
    TMyXmlLocker locker(this);
    qDeleteAll(fInputQueue);
    fInputQueue.clear();
    fInputSizes.clear();
    fInputBytes = 0;
    qDeleteAll(fOutputQueue);
    fOutputQueue.clear();
}

// Keeps the password as Base64 text of its encrypted UTF-16 bytes. An empty password, or one whose
// encryption fails, leaves pwd empty.
void TSyncServerConnect::setPassword(const QString& password)
{
    QString stored;
    if (!password.isEmpty()) {
        QByteArray blob = TCommonUtils::stringToUtf16ByteArray(password);
        if (TMyEncryptionQt::encryptData(TMyEncryption::simpleEncKeyHandle(), blob))
            stored = THashUtils::DataToBase64(blob);
    }
    TMyXmlLocker lock(this);
    pwd = stored;
}

// Reverses setPassword. The result is empty when nothing is stored, when the Base64 text yields no
// bytes and when the decryption fails; the caller cannot tell these apart. The lock covers the
// copying only, not the decryption.
QString TSyncServerConnect::password() const
{
    QString stored;
    {
        TMyXmlLocker lock(this);
        stored = pwd;
    }
    if (stored.isEmpty())
        return {};
    QByteArray blob = THashUtils::Base64ToData(stored);
    if (blob.isEmpty() || !TMyEncryptionQt::decryptData(TMyEncryption::simpleEncKeyHandle(), blob))
        return {};
    return TCommonUtils::utf16ByteArrayToString(blob);
}

// ---- TSyncServerConnectContext

TSyncServerConnectContext::TSyncServerConnectContext()
{
    XmlRootName = QStringLiteral("server_connect_context");
    fDispatchTimer.setInterval(DispatchIntervalMs);
    QObject::connect(&fDispatchTimer, &QTimer::timeout, &fDispatchTimer, [this] { dispatchMessages(); });
}

TSyncServerConnectContext::~TSyncServerConnectContext()
{
    fDispatchTimer.stop();
    // The hooks are global and capture this context, so they must not outlive it. Only a context
    // that installed them clears them; destroying another one, such as a copy used for editing,
    // leaves them working.
    if (fHooksInstalled) {
        GlobalViewer::GetLoggedOnServerInfo = nullptr;
        GlobalViewer::TakeServerAuthPhrase = nullptr;
    }
    QList<TSyncServerConnect*> all;
    {
        TMyXmlLocker lock(this);
        all = fServers + fRetired;
        fServers.clear();
        fRetired.clear();
    }
    // Every thread is stopped first, so that they end together.
    for (TSyncServerConnect* account : std::as_const(all))
        account->disconnectAsync();
    for (TSyncServerConnect* account : std::as_const(all)) {
        // The thread may have ended while its queued finished handler has not run yet, so fThread
        // can still be set after wait(); the account's destructor then deletes the thread object.
        if (TSyncServerConnectThread* thread = account->fThread)
            thread->wait();
        delete account;
    }
}

void TSyncServerConnectContext::serializeToNode(QDomElement& node)
{
    TMyXmlLocker locker(this);
    const bool keep = savesPasswords();
    for (TSyncServerConnect* account : std::as_const(fServers)) {
        // An account's serializeToNode looks only at its own fStorePassword, so the choice has to
        // reach each account before saveList. The context's lock is taken before the account's, as
        // in the other methods here that hold both; the opposite order could deadlock.
        TMyXmlLocker accountLock(account);
        account->fStorePassword = keep;
    }
    saveList(XmlTagServers, fServers, node);
}

// Replaces the whole list: the present accounts are retired, which ends their connections, before
// the saved ones are read. The new accounts are read into a local list and become visible
// together.
void TSyncServerConnectContext::unSerializeFromNode(QDomElement& node)
{
    clearServers();
    QList<TSyncServerConnect*> read;
    loadList(XmlTagServers, read, node);
    TMyXmlLocker locker(this);
    fServers.append(read);
}

void TSyncServerConnectContext::startProcessing()
{
    // Starting a running timer would restart its interval, so repeated calls leave it alone.
    if (!fDispatchTimer.isActive())
        fDispatchTimer.start();
}

void TSyncServerConnectContext::clearServers()
{
    QList<TSyncServerConnect*> removed;
    {
        TMyXmlLocker locker(this);
        // The list is emptied in one step under the lock, so no lookup can find an account that is
        // already being retired.
        removed.swap(fServers);
    }
    for (TSyncServerConnect* account : std::as_const(removed))
        retire(account);
}

// Takes an account that is already off fServers to its deletion. fRetired comes first, so that a
// dispatch pass still holding the pointer skips the account at its next check. An account without
// a thread may be deleted before this returns, so the caller must not use the pointer afterwards.
void TSyncServerConnectContext::retire(TSyncServerConnect* account)
{
    account->fRetired = true;
    account->disconnectAsync();
    {
        TMyXmlLocker locker(this);
        fRetired.append(account);
    }
    if (TSyncServerConnectThread* thread = account->fThread) {
        // Runs after the account's own finished handler, which was connected
        // first.
        QObject::connect(thread, &QThread::finished, thread, [this] { reapRetired(); });
    }
    // Without a thread no finished signal will come, so the account has to be collected here; with
    // one this call leaves it in the list.
    reapRetired();
}

void TSyncServerConnectContext::reapRetired()
{
    if (fDispatchDepth > 0)
        return;
    QList<TSyncServerConnect*> gone;
    {
        TMyXmlLocker locker(this);
        for (auto it = fRetired.begin(); it != fRetired.end();) {
            if ((*it)->fThread) {
                ++it;
                continue;
            }
            gone.append(*it);
            it = fRetired.erase(it);
        }
    }
    // Deleted after the context's lock is released, since an account's destructor takes the
    // account's own lock.
    qDeleteAll(gone);
}

qsizetype TSyncServerConnectContext::retiredCount() const
{
    TMyXmlLocker locker(this);
    return fRetired.size();
}

void TSyncServerConnectContext::addServer(TSyncServerConnect* account)
{
    if (!account)
        return;
    TMyXmlLocker locker(this);
    fServers.append(account);
}

void TSyncServerConnectContext::removeServer(TSyncServerConnect* account)
{
    {
        TMyXmlLocker locker(this);
        // Only the call that really takes the account off the list goes on to retire it; a second
        // call, or an account of another context, changes nothing.
        if (!fServers.removeOne(account))
            return;
    }
    retire(account);
}

// Ignores the case of the id, unlike findExact and assignServers. The lock ends with the call, so
// a caller that goes on to use the account holds the context's lock around both, as requestABList
// and postToAccount do; while it is held, the account cannot leave the list.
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

// Makes this list match the source by id. An account known here is overwritten in place and so
// keeps its object and its connection, an unknown one is copied, and one that the source lacks is
// retired. With A and B here and B and C in the source, B is updated, C is appended and A goes.
void TSyncServerConnectContext::assignServers(TSyncServerConnectContext& source)
{
    if (&source == this)
        return;
    QList<TSyncServerConnect*> sources;
    {
        TMyXmlLocker locker(&source);
        sources = source.fServers;
    }
    QSet<QString> ids;
    for (TSyncServerConnect* from : std::as_const(sources)) {
        ids.insert(from->fId);
        bool found = false;
        QList<TSyncServerConnect*> mine;
        {
            TMyXmlLocker locker(this);
            mine = fServers;
        }
        for (TSyncServerConnect* account : std::as_const(mine)) {
            if (account->fId == from->fId) {
                account->assign(*from);
                found = true;
            }
        }
        if (!found) {
            auto* account = new TSyncServerConnect();
            account->assign(*from);
            addServer(account);
        }
    }
    QList<TSyncServerConnect*> removed;
    {
        TMyXmlLocker locker(this);
        // Walked from the end, because takeAt moves the later entries down and a forward walk
        // would skip the one after each removal.
        for (qsizetype i = fServers.size() - 1; i >= 0; --i) {
            if (!ids.contains(fServers[i]->fId))
                removed.append(fServers.takeAt(i));
        }
    }
    for (TSyncServerConnect* account : std::as_const(removed))
        retire(account);
}

namespace {

// Compares ids with their case and takes no lock: the caller passes a list of its own or holds the
// context's lock.
TSyncServerConnect* findExact(const QList<TSyncServerConnect*>& accounts, const QString& id)
{
    for (TSyncServerConnect* account : accounts) {
        if (account->fId == id)
            return account;
    }
    return nullptr;
}

// The settings the server manager edits.
struct TEditedSettings
{
    QString caption;
    QString host;
    qint32 port = 0;
    bool useIpV6 = false;

    // Reads the four fields under one lock, so that they belong together and can be compared later
    // without it.
    explicit TEditedSettings(TSyncServerConnect& account)
    {
        TMyXmlLocker lock(&account);
        caption = account.caption;
        host = account.host;
        port = account.port;
        useIpV6 = account.use_ip_v_6;
    }
};

} // namespace

// Carries over only what differs between the two lists, so that changes made to the live accounts
// in the meantime survive. If the port is 10 in both opened and edited but 20 in the live account,
// it stays 20; with 30 in edited it becomes 30. An id that opened lacks is a new account and is
// copied whole.
void TSyncServerConnectContext::applyServerEdits(TSyncServerConnectContext& opened, TSyncServerConnectContext& edited)
{
    if (&opened == this || &edited == this)
        return;
    QList<TSyncServerConnect*> before;
    QList<TSyncServerConnect*> after;
    {
        TMyXmlLocker locker(&opened);
        before = opened.fServers;
    }
    {
        TMyXmlLocker locker(&edited);
        after = edited.fServers;
    }
    for (TSyncServerConnect* changed : std::as_const(after)) {
        TSyncServerConnect* original = findExact(before, changed->fId);
        if (!original) {
            auto* account = new TSyncServerConnect();
            account->assign(*changed);
            addServer(account);
            continue;
        }
        const TEditedSettings was(*original);
        const TEditedSettings now(*changed);
        TMyXmlLocker locker(this);
        TSyncServerConnect* live = findExact(fServers, changed->fId);
        // The account was removed from the live list in the meantime; its edits are dropped and do
        // not bring it back.
        if (!live)
            continue;
        TMyXmlLocker accountLock(live);
        if (now.caption != was.caption)
            live->caption = now.caption;
        if (now.host != was.host)
            live->host = now.host;
        if (now.port != was.port)
            live->port = now.port;
        if (now.useIpV6 != was.useIpV6)
            live->use_ip_v_6 = now.useIpV6;
    }
    // An account that edited no longer has was deleted there, so it is removed here as well. One
    // added to the live list in the meantime is in neither list and stays.
    for (TSyncServerConnect* original : std::as_const(before)) {
        if (findExact(after, original->fId))
            continue;
        TSyncServerConnect* live = nullptr;
        {
            TMyXmlLocker locker(this);
            live = findExact(fServers, original->fId);
        }
        if (live)
            removeServer(live);
    }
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
        // Connected means that the thread has not been reported finished, so an account still in
        // its sign-in counts too.
        if (account->getConnected())
            return account;
    }
    return nullptr;
}

// An unknown account is passed over silently. For an account that is not signed in yet, the
// request stays in the output queue, where takeSendable holds it back until the login is accepted.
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

// No value means that the account, or the book in its list, is not known here; otherwise the value
// tells whether the account is signed in.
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
    // True tells that the message was queued, not that it was sent.
    account->send(&message);
    return true;
}

// ---- the logon's hooks

QString TSyncServerConnectContext::takeAuthPhrase(int requestNumber)
{
    TMyXmlLocker locker(this);
    const auto it = fAuthPhrases.constFind(qint32(requestNumber));
    if (it == fAuthPhrases.cend())
        return {};
    const QString phrase = *it;
    fAuthPhrases.erase(it);
    // A phrase can be taken once. Its number leaves the order list together with the map entry,
    // because storeAuthPhrase counts and evicts by that list.
    fPhraseOrder.erase(std::find(fPhraseOrder.begin(), fPhraseOrder.end(), qint32(requestNumber)));
    return phrase;
}

qsizetype TSyncServerConnectContext::authPhraseCount() const
{
    TMyXmlLocker locker(this);
    return fAuthPhrases.size();
}

// Keeps the newest phrases up to the limit. A number stored again gets the new phrase and moves to
// the end of the order. With a limit of 3 and 1, 2, 3 stored, storing 1 again gives the order 2,
// 3, 1, and storing 4 then drops 2.
void TSyncServerConnectContext::storeAuthPhrase(qint32 requestNumber, const QString& phrase)
{
    if (phrase.size() > TSyncServerLimits::maxAuthPhraseChars()) {
        SyncServerLog::log(QStringLiteral("VT Server: an authentication phrase longer than %1 characters was dropped")
                               .arg(TSyncServerLimits::maxAuthPhraseChars()),
                           TLogLevel::Warning);
        return;
    }
    TMyXmlLocker locker(this);
    if (fAuthPhrases.contains(requestNumber))
        fPhraseOrder.erase(std::find(fPhraseOrder.begin(), fPhraseOrder.end(), requestNumber));
    fAuthPhrases.insert(requestNumber, phrase);
    fPhraseOrder.push_back(requestNumber);
    while (qsizetype(fPhraseOrder.size()) > TSyncServerLimits::maxAuthPhrases()) {
        fAuthPhrases.remove(fPhraseOrder.front());
        fPhraseOrder.pop_front();
    }
}

bool TSyncServerConnectContext::loggedOnServerInfo(QString& sid, bool& forceCustomServerSecurity,
                                                   QString& transportSecret)
{
    // Cleared first, so that on false the caller finds empty values and not those it passed in. If
    // several accounts are signed in, the first in the list answers.
    sid.clear();
    forceCustomServerSecurity = false;
    transportSecret.clear();
    TMyXmlLocker locker(this);
    for (TSyncServerConnect* account : std::as_const(fServers)) {
        if (!account->authorized)
            continue;
        TMyXmlLocker accountLock(account);
        sid = account->sid;
        forceCustomServerSecurity = account->userAccess.force_custom_server_sec;
        transportSecret = account->transportSecret;
        return true;
    }
    return false;
}

void TSyncServerConnectContext::installLogonHooks()
{
    // Tells the destructor to clear the hooks. They are global, so installing them from another
    // context replaces these.
    fHooksInstalled = true;
    GlobalViewer::GetLoggedOnServerInfo = [this] {
        GlobalViewer::TLoggedOnServerInfo info;
        info.loggedOn = loggedOnServerInfo(info.sid, info.forceCustomServerSec, info.loginData);
        return info;
    };
    GlobalViewer::TakeServerAuthPhrase = [this](int requestNumber) { return takeAuthPhrase(requestNumber); };
}

// ---- the dispatcher

void TSyncServerConnectContext::closeConnection(TSyncServerConnect& account)
{
    // Set before the thread is asked to stop: dispatchMessages then reads no further message of
    // this connection, not even those already queued. connectToServer clears it again.
    account.fClosing = true;
    account.disconnectAsync();
}

void TSyncServerConnectContext::dispatchMessages()
{
    // Accounts are not destroyed while a pass is under way (reapRetired
    // waits for the outermost one), so the pointers taken here stay valid
    // through nested passes that a handler's event loop may run.
    ++fDispatchDepth;
    QList<TSyncServerConnect*> accounts;
    {
        TMyXmlLocker locker(this);
        accounts = fServers;
    }
    for (TSyncServerConnect* account : std::as_const(accounts)) {
        if (account->fRetired)
            continue;
        if (account->threadFinished) {
            // Cleared before the handler is called, so that a nested pass run from the handler
            // does not report the same end again.
            account->threadFinished = false;
            disconnectServerHandler(*account);
        }
        TMyMessage* message = nullptr;
        // Checked anew for each message, since handling the last one may have closed, ended or
        // retired the account. While a certificate question is open, a nested pass leaves the
        // account's messages in the queue.
        while (!account->fRetired && account->getConnected() && !account->fClosing &&
               !account->fAskingAboutCertificate && account->read(message)) {
            const std::unique_ptr<TMyMessage> owned(message);
            dispatchOne(*account, *owned);
        }
    }
    // In a nested pass the depth falls from 2 to 1 and reapRetired does nothing; the outermost
    // pass brings it to 0, and the retired accounts can go.
    --fDispatchDepth;
    reapRetired();
}

// Lets a message through only at its stage. The end codes close the connection at any time,
// handshake and login go to processAuth, MsgCheckSIDAccess needs the handshake and the others need
// the login too. A message ahead of its stage closes the connection, and so does a handler that
// returns false.
void TSyncServerConnectContext::dispatchOne(TSyncServerConnect& account, TMyMessage& message)
{
    switch (message.code) {
    case MsgEnd10:
    case MsgEnd20:
    case MsgEnd30:
    case MsgEnd40:
        closeConnection(account);
        return;
    case MsgHandshake:
    case MsgLogin:
        if (!processAuth(account, message))
            closeConnection(account);
        return;
    default:
        break;
    }
    if (!account.handshakeDone) {
        closeConnection(account);
        return;
    }
    if (message.code == MsgCheckSIDAccess) {
        // The handler runs even without a sign-in, but such a connection is closed right after it;
        // a signed-in one stays open if the handler returned true.
        if (!processABCheckSIDAccess(account, message) || !account.authorized)
            closeConnection(account);
        return;
    }
    if (!account.authorized) {
        closeConnection(account);
        return;
    }
    bool handled = true;
    switch (message.code) {
    case MsgABList:
        handled = processGetABList(account, message);
        break;
    case MsgABChanged:
        handled = processABChangedNotify(account, message);
        break;
    case MsgUserContext:
        handled = processABGetUserContext(account, message);
        break;
    case MsgAuthPhrase:
        handled = processABCheckSID(account, message);
        break;
    case MsgABContent:
        handled = processSetABContent(account, message);
        break;
    default:
        // Codes this viewer does not know are ignored after the sign-in.
        break;
    }
    if (!handled)
        closeConnection(account);
}

// Handles both steps of the sign-in; false makes dispatchOne close the connection. The handshake
// compares the certificate received with the one kept and, if that passes, queues the login. The
// login's answer counts only after a completed handshake and decides whether the account is signed
// in.
bool TSyncServerConnectContext::processAuth(TSyncServerConnect& account, TMyMessage& message)
{
    if (message.code == MsgHandshake) {
        account.handshakeDone = false;
        account.authorized = false;
        QByteArray presented;
        QByteArray pinned;
        {
            TMyXmlLocker lock(&account);
            presented = account.receivedCertificate;
            pinned = account.certificate;
        }
        if (presented.isEmpty()) {
            account.errorCode = TSyncServerConnect::ErrorNoCertificate;
            return false;
        }
        if (!pinned.isEmpty() && !TCommonUtils::isByteArrayEqual(pinned, presented)) {
            // The handler may run an event loop in which this connection ends and another starts;
            // the serial shows afterwards whether the answer still belongs to the connection that
            // asked.
            const quint64 asking = account.connectionSerial();
            account.awaitingUser = true;
            account.fAskingAboutCertificate = true;
            const bool goOn = invalidPublicKeyHandler(account);
            account.fAskingAboutCertificate = false;
            if (!account.isCurrentConnection(asking)) {
                // The connection that presented the certificate ended while
                // the person was asked. The answer is not one for a later
                // connection, which checks its own certificate before its
                // login goes out; nothing is closed here.
                QString host;
                {
                    TMyXmlLocker lock(&account);
                    host = account.host;
                }
                SyncServerLog::log(
                    QStringLiteral("VT Server \"%1\": the connection ended while its certificate was being confirmed")
                        .arg(host),
                    TLogLevel::Information);
                return true;
            }
            account.awaitingUser = false;
            if (!goOn)
                return false;
        } else if (pinned.isEmpty()) {
            // With no certificate kept yet, the presented one is stored without a question, and
            // later connections are compared with it. A different one accepted through the handler
            // is not stored by this method.
            TMyXmlLocker lock(&account);
            account.certificate = presented;
        }
        account.handshakeDone = true;
        // A handler that returns false holds the login back, yet the connection stays open, as the
        // handshake itself succeeded.
        if (processAccessGranted(account)) {
            TMyMessage login;
            login.code = MsgLogin;
            {
                TMyXmlLocker lock(&account);
                login.string_param = account.login;
            }
            login.string_param_2 = account.password();
            account.send(&login);
        }
        return true;
    }
    // Message 50
    if (!account.handshakeDone)
        return false;
    // Taken back before the answer is looked at, so that an override of processAuthResult that
    // refuses without touching the flag leaves the account signed out.
    account.authorized = false;
    if (!processAuthResult(account, message)) {
        account.errorCode = TSyncServerConnect::ErrorLoginRefused;
        return false;
    }
    return true;
}

// ---- base handlers

bool TSyncServerConnectContext::processABCheckSIDAccess(TSyncServerConnect& /*account*/, TMyMessage& /*message*/)
{
    // Returning true without doing anything, as several base handlers do, accepts the message and
    // keeps the connection open.
    return true;
}

bool TSyncServerConnectContext::processABCheckSID(TSyncServerConnect& /*account*/, TMyMessage& message)
{
    // The request number is the low 32 bits read as a signed value, so 0xffffffff becomes -1;
    // takeAuthPhrase looks it up in the same form.
    storeAuthPhrase(qint32(message.int_param & 0xffffffff), message.string_param);
    return true;
}

bool TSyncServerConnectContext::processAccessGranted(TSyncServerConnect& /*account*/)
{
    return true;
}

bool TSyncServerConnectContext::processAuthResult(TSyncServerConnect& account, TMyMessage& message)
{
    // Any value other than 1 is a refusal; the session id and the secret are then left as they
    // were.
    const bool accepted = message.int_param == 1;
    account.authorized = accepted;
    if (!accepted)
        return false;
    TMyXmlLocker lock(&account);
    account.sid = message.string_param;
    account.transportSecret = message.string_param_2;
    if (!message.data.isEmpty())
        account.userAccess.unSerialize(message.data);
    return true;
}

bool TSyncServerConnectContext::processGetABList(TSyncServerConnect& account, TMyMessage& message)
{
    // bookSignedIn looks books up under the same lock, so it never meets a list that is half read.
    TMyXmlLocker lock(&account);
    account.abList.unSerialize(message.data);
    return true;
}

bool TSyncServerConnectContext::processSetABContent(TSyncServerConnect& /*account*/, TMyMessage& /*message*/)
{
    return true;
}

bool TSyncServerConnectContext::processABChangedNotify(TSyncServerConnect& /*account*/, TMyMessage& /*message*/)
{
    return true;
}

bool TSyncServerConnectContext::processABGetUserContext(TSyncServerConnect& /*account*/, TMyMessage& /*message*/)
{
    return true;
}

// Called from a dispatch pass after the thread's end was noted, not from the finished handler
// itself.
void TSyncServerConnectContext::disconnectServerHandler(TSyncServerConnect& account)
{
    account.handshakeDone = false;
    account.authorized = false;
}

bool TSyncServerConnectContext::invalidPublicKeyHandler(TSyncServerConnect& /*account*/)
{
    // Without an override, a certificate that differs from the kept one is refused, and the
    // connection is closed.
    return false;
}
