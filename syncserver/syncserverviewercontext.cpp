/*
 * Drives the viewer's sign-ins, reconnects and address-book synchronisation from the events of the
 * account list. Manual, automatic and repeated sign-ins meet in connectServer; an ended connection
 * comes back through disconnectServerHandler, which tells the person or arms the reconnect timer,
 * and that timer leads to connectServer again. An accepted login requests the book list, the list
 * leads to a delayed offer, and the chosen books get local files and a request for their content.
 * The remembered sign-in is guarded by this list's lock, account data by the account's lock and
 * book data by the manager's lock. Values are copied out under a lock before a prompt opens,
 * because its event loop can change accounts, prompts and the reconnect state.
 */
#include "syncserverviewercontext.h"

#include "syncserverprompts.h"

#include "addressbook/abentities.h"
#include "addressbook/addressbooklist.h"
#include "addressbook/storedsecret.h"
#include "core/globalviewer.h"
#include "core/message.h"
#include "core/opensslrsa.h"
#include "core/tickcount.h"
#include "core/uiseam.h"
#include "core/universallog.h"
#include "options/opts.h"
#include "session/connectionmanager.h"

#include <QMutexLocker>

#include <algorithm>
#include <memory>

namespace GlobalViewer {
TSyncServerConnectContextOfViewer* ServerConnectContext = nullptr;
} // namespace GlobalViewer

namespace {

// Node names of the stored form, shared by writing and reading. After a rename, existing data
// would read as an empty string, or as false for the automatic sign-in.
const QString kLogonUserName = QStringLiteral("logon_user_name");
const QString kLogonPassword = QStringLiteral("logon_password");
const QString kSelectedConnectId = QStringLiteral("selected_connect_id");
const QString kAutoSignIn = QStringLiteral("auto_sign_in");

// Returns a copy taken under the account's lock, so a log line can be built after the lock is
// released.
QString hostOf(TSyncServerConnect& account)
{
    TMyXmlLocker lock(&account);
    return account.host;
}

} // namespace

TSyncServerConnectContextOfViewer::TSyncServerConnectContextOfViewer(TConnectionManager* manager)
    : fManager(manager)
{
    // One failure arms one attempt; a further attempt needs another pass through
    // scheduleReconnect.
    fReconnectTimer.setSingleShot(true);
    QObject::connect(&fReconnectTimer, &QTimer::timeout, &fReconnectTimer,
                     [this] { processReConnectTimerHandler(); });
}

TSyncServerConnectContextOfViewer::~TSyncServerConnectContextOfViewer()
{
    fReconnectTimer.stop();
    // A copy made for a dialog may be destroyed while the viewer's list lives on, so the global is
    // cleared only when it points to this object.
    if (GlobalViewer::ServerConnectContext == this)
        GlobalViewer::ServerConnectContext = nullptr;
}

// ---- stored form

void TSyncServerConnectContextOfViewer::serializeToNode(QDomElement& node)
{
    TSyncServerConnectContext::serializeToNode(node);
    TMyXmlLocker locker(this);
    writeStringNodeValue(node, kLogonUserName, logon_user_name);
    writeStringNodeValue(node, kLogonPassword, TStoredSecret::protectAny(logon_password));
    writeStringNodeValue(node, kSelectedConnectId, selected_connect_id);
    writeBoolNodeValue(node, kAutoSignIn, auto_sign_in);
}

void TSyncServerConnectContextOfViewer::unSerializeFromNode(QDomElement& node)
{
    TSyncServerConnectContext::unSerializeFromNode(node);
    QString password;
    // Decrypted into a local before the lock is taken; the remembered fields are then replaced
    // together under one lock.
    TStoredSecret::unprotect(readStringNodeValue(node, kLogonPassword, QString()), password);
    TMyXmlLocker locker(this);
    logon_user_name = readStringNodeValue(node, kLogonUserName, QString());
    logon_password = password;
    selected_connect_id = readStringNodeValue(node, kSelectedConnectId, QString());
    auto_sign_in = readBoolNodeValue(node, kAutoSignIn, false);
}

bool TSyncServerConnectContextOfViewer::savesPasswords() const
{
    TMyXmlLocker locker(this);
    // The password itself is the test, not a separate flag: signIn empties it when the person
    // chose not to save, so a saved empty password counts as none.
    return !logon_password.isEmpty();
}

void TSyncServerConnectContextOfViewer::sortServersByCaption()
{
    TMyXmlLocker locker(this);
    // A strict "less than", as std::sort requires: "Home" and "home" compare as 0, so neither
    // comes before the other and their mutual order is unspecified.
    std::sort(fServers.begin(), fServers.end(), [](TSyncServerConnect* a, TSyncServerConnect* b) {
        return QString::compare(a->caption, b->caption, Qt::CaseInsensitive) < 0;
    });
}

// ---- signing in and out

void TSyncServerConnectContextOfViewer::notifySignInChanged()
{
    if (signInChangedHook)
        signInChangedHook();
}

bool TSyncServerConnectContextOfViewer::connectServer(TSyncServerConnect* account, const QString& user,
                                                      const QString& password)
{
    startProcessing();
    // Checked before the password and the stopped state are touched, so a call for a connected
    // account changes neither here. The retry count is left alone below as well: reconnects also
    // pass through this method, and resetting it would hold the back-off at its first step.
    if (!account || account->getConnected())
        return false;
    signInPassword = password;
    fReconnectStopped = false;
    const bool started = account->connectToServer(user, password);
    // Runs whether or not the connection could be started, so the display follows a failed start
    // too.
    notifySignInChanged();
    return started;
}

bool TSyncServerConnectContextOfViewer::signIn(TSyncServerConnect* account, const QString& user,
                                               const QString& password, bool savePassword, bool autoSignIn)
{
    if (!account)
        return false;
    {
        TMyXmlLocker locker(this);
        selected_connect_id = account->fId;
        logon_user_name = user;
        // Not saving also erases a password remembered from an earlier sign-in.
        logon_password = savePassword ? password : QString();
        // Without a saved password there is nothing to sign in with at
        // start-up.
        auto_sign_in = savePassword && autoSignIn;
    }
    // Kept here too, since connectServer returns before storing it when the account is already
    // connected. A later reconnect takes the user name remembered above, and this way it also has
    // the password typed with it.
    signInPassword = password;
    return connectServer(account, user, password);
}

bool TSyncServerConnectContextOfViewer::autoSignIn()
{
    QString user;
    QString password;
    QString id;
    {
        // The remembered values are copied as one set, and the lock is released before
        // connectServer runs, which calls the sign-in hook.
        TMyXmlLocker locker(this);
        if (!auto_sign_in || logon_password.isEmpty())
            return false;
        user = logon_user_name;
        password = logon_password;
        id = selected_connect_id;
    }
    TSyncServerConnect* account = getServerConnectById(id);
    if (!account)
        return false;
    return connectServer(account, user, password);
}

void TSyncServerConnectContextOfViewer::signOut()
{
    if (TSyncServerConnect* account = getLoggedOnServer()) {
        // When the ended connection reaches disconnectServerHandler, the stopped state set by the
        // next call keeps it from scheduling a reconnect.
        account->disconnectAsync();
        stopReConnection();
    }
    notifySignInChanged();
}

// ---- reconnecting

int TSyncServerConnectContextOfViewer::reconnectDelayMs(int retry)
{
    // Retries 0 to 3 wait 1 s each and 4 to 8 wait 30 s each, so 4 + 150 = 154 s of waiting pass
    // before retry 9 begins the first wait of 10 min.
    if (retry <= 3)
        return ReconnectShortMs;
    if (retry <= 8)
        return ReconnectMediumMs;
    return ReconnectLongMs;
}

void TSyncServerConnectContextOfViewer::setReconnectDelayFunction(std::function<int(int)> delay)
{
    fReconnectDelay = std::move(delay);
}

void TSyncServerConnectContextOfViewer::stopReConnection()
{
    fReconnectTimer.stop();
    // Without this, a mark left from an open certificate question could start a reconnect after a
    // new connectServer had ended the stopped state.
    fReconnectAfterQuestion = false;
    fRetryCount = 0;
    fReconnectStopped = true;
}

void TSyncServerConnectContextOfViewer::scheduleReconnect()
{
    // The delay belongs to the count before it is raised: at 3 the wait is still 1 s and the count
    // becomes 4, so the next failure waits 30 s. Starting a running timer restarts it, so one
    // attempt at most is pending.
    const int retry = fRetryCount;
    const int delay = fReconnectDelay ? fReconnectDelay(retry) : reconnectDelayMs(retry);
    fRetryCount = retry + 1;
    fReconnectTimer.start(delay);
}

void TSyncServerConnectContextOfViewer::processReConnectTimerHandler()
{
    // Has an effect when the handler is called directly: the attempt still waiting for the timer
    // is cancelled.
    fReconnectTimer.stop();
    if (fKeyQuestions > 0) {
        // A new connection now would present its certificate while the
        // person still answers for the old one.
        fReconnectAfterQuestion = true;
        return;
    }
    QString id;
    QString user;
    {
        TMyXmlLocker locker(this);
        id = selected_connect_id;
        user = logon_user_name;
    }
    // The remembered account is used, which need not be the one whose connection was lost. When it
    // no longer exists the chain ends here, since nothing arms the timer again.
    if (TSyncServerConnect* account = getServerConnectById(id))
        connectServer(account, user, signInPassword);
}

// ---- the dispatcher's handlers

void TSyncServerConnectContextOfViewer::disconnectServerHandler(TSyncServerConnect& account)
{
    TSyncServerConnectContext::disconnectServerHandler(account);
    // Only a sign-in that held starts the back-off afresh: one that the
    // server drops at once is a failed attempt like a refused connection.
    const auto signedIn = fSignedInAt.constFind(account.fId);
    // An entry exists only if processAuthResult accepted a login on this connection. One that held
    // 59,999 ms leaves the count as it is; at 60,000 ms it returns to 0, before scheduleReconnect
    // below picks the delay, so the next wait is 1 s.
    if (signedIn != fSignedInAt.cend()) {
        if (TTickCount::getTickCount() - *signedIn >= SignInHeldMs)
            fRetryCount = 0;
        // Removed with its connection; otherwise a later refused attempt would be measured from
        // this old login and wrongly count as one that held.
        fSignedInAt.erase(signedIn);
    }
    // Runs before the error code is examined, so a hook that calls stopReConnection still prevents
    // the reconnect below.
    if (disconnectHook)
        disconnectHook(account);
    // Refused login, key error and unsupported version are reported and not retried; only connect
    // and exchange failures schedule another attempt. Other codes end here without a message.
    switch (account.errorCode.load()) {
    case TSyncServerConnect::ErrorLoginRefused:
        GlobalViewer::logLine(
            QStringLiteral("VT Server \"%1\": sign-in failed - invalid username or password").arg(hostOf(account)),
            TLogLevel::Warning);
        if (fPrompts)
            fPrompts->showSignInError(ISyncServerPrompts::TSignInError::LoginRefused);
        break;
    case TSyncServerConnect::ErrorNoCertificate:
        GlobalViewer::logLine(QStringLiteral("VT Server \"%1\": sign-in failed - public key error").arg(hostOf(account)),
                              TLogLevel::Error);
        if (fPrompts)
            fPrompts->showSignInError(ISyncServerPrompts::TSignInError::PublicKeyError);
        break;
    case TSyncServerConnect::ErrorServerVersion: {
        qint32 version = 0;
        {
            TMyXmlLocker lock(&account);
            version = account.serverVersion.version;
        }
        GlobalViewer::logLine(QStringLiteral("VT Server \"%1\": sign-in failed - server version %2 is not supported")
                                  .arg(hostOf(account))
                                  .arg(version),
                              TLogLevel::Error);
        if (fPrompts)
            fPrompts->showSignInError(ISyncServerPrompts::TSignInError::ServerVersion);
        break;
    }
    case TSyncServerConnect::ErrorConnect:
    case TSyncServerConnect::ErrorExchange:
        // After a sign-out or an abandoned certificate neither the log line nor the timer follows.
        if (fReconnectStopped)
            break;
        GlobalViewer::logLine(QStringLiteral("VT Server \"%1\": connection failed, will retry").arg(hostOf(account)),
                              TLogLevel::Information);
        scheduleReconnect();
        break;
    default:
        break;
    }
}

bool TSyncServerConnectContextOfViewer::invalidPublicKeyHandler(TSyncServerConnect& account)
{
    // Kept for the question's event loop, in which the prompts may be
    // replaced.
    const std::shared_ptr<ISyncServerPrompts> prompts = fPrompts;
    if (!prompts)
        return false;
    // Copied before the question opens: the fingerprint shown and the certificate pinned below
    // both come from this copy, even if a new connection changes receivedCertificate meanwhile.
    QByteArray presented;
    {
        TMyXmlLocker lock(&account);
        presented = account.receivedCertificate;
    }
    const QString fingerprint = QString::fromStdString(
        TMyOpenSSLRSA::getCertificateFingerprint(std::string(presented.constData(), size_t(presented.size()))));
    // Identifies the connection that asks, so that after the question it can be told apart from a
    // later one of the same account.
    const quint64 asking = account.connectionSerial();
    // A counter rather than a flag, because the question's event loop can bring up another
    // question. While it is above zero, processReConnectTimerHandler only notes that it fired.
    ++fKeyQuestions;
    const ISyncServerPrompts::TKeyChoice choice = prompts->askChangedKey(fingerprint);
    --fKeyQuestions;
    // Yes pins the certificate whose fingerprint the person saw, also when
    // its connection ended meanwhile; the reconnect then checks its own
    // certificate against it.
    if (choice == ISyncServerPrompts::TKeyChoice::SaveKey) {
        TMyXmlLocker lock(&account);
        account.certificate = presented;
    }
    if (choice == ISyncServerPrompts::TKeyChoice::Abandon && !account.isCurrentConnection(asking)) {
        // Cancel abandons the server's connection: the reconnect that its
        // loss scheduled does not run either.
        QString selected;
        {
            TMyXmlLocker locker(this);
            selected = selected_connect_id;
        }
        // Reconnects go to the remembered account only, so abandoning another account's connection
        // leaves the timer alone.
        if (account.fId.compare(selected, Qt::CaseInsensitive) == 0)
            stopReConnection();
    }
    // Only the last open question releases the waiting reconnect: with two nested, the count goes
    // 2, 1, 0 and the inner one leaves the mark in place. The zero delay lets this handler return
    // its answer before the new attempt starts.
    if (fKeyQuestions == 0 && fReconnectAfterQuestion) {
        fReconnectAfterQuestion = false;
        if (!fReconnectStopped)
            fReconnectTimer.start(0);
    }
    return choice != ISyncServerPrompts::TKeyChoice::Abandon;
}

bool TSyncServerConnectContextOfViewer::processAuthResult(TSyncServerConnect& account, TMyMessage& message)
{
    const bool accepted = TSyncServerConnectContext::processAuthResult(account, message);
    if (!accepted)
        return false;
    // Start of the held time that disconnectServerHandler measures; a new login of the same
    // account replaces the old entry.
    fSignedInAt.insert(account.fId, TTickCount::getTickCount());
    TMyMessage list;
    list.code = MsgABList;
    account.send(&list);
    if (fManager)
        fManager->updateSyncBooks(QString());
    notifySignInChanged();
    return true;
}

bool TSyncServerConnectContextOfViewer::processGetABList(TSyncServerConnect& account, TMyMessage& message)
{
    bool read = false;
    {
        // offerableBooks copies the list under the same lock, so it cannot meet one that is half
        // replaced. The offer is scheduled after the lock is released.
        TMyXmlLocker lock(&account);
        read = TSyncServerConnectContext::processGetABList(account, message);
    }
    if (read)
        scheduleOffer(account.fId);
    return read;
}

bool TSyncServerConnectContextOfViewer::syncedWith(TSyncServerConnect& account, TAddressBook& book,
                                                   const QString& what)
{
    QString accountId;
    QString caption;
    {
        // The manager is used without a check here, so callers must have made sure there is one.
        QMutexLocker locker(&fManager->lock());
        accountId = book.server_connect_id;
        caption = book.caption;
    }
    // Compares the account object, not the id text: an id that belongs to no account gives null
    // and is refused like another server's book.
    if (getServerConnectById(accountId) == &account)
        return true;
    GlobalViewer::logLine(QStringLiteral("VT Server \"%1\": %2 for address book \"%3\" refused: the book is "
                                         "synchronised with another server")
                              .arg(hostOf(account), what, TMyXmlBase::xmlSafeText(caption.left(80))),
                          TLogLevel::Warning);
    return false;
}

bool TSyncServerConnectContextOfViewer::processSetABContent(TSyncServerConnect& account, TMyMessage& message)
{
    if (!fManager)
        return true;
    TMyABList list;
    list.unSerialize(message.data);
    bool captionChanged = false;
    bool merged = false;
    // Each book is judged alone: one that is unknown, inactive, not synchronised or another
    // account's is passed over, and the rest of the message still counts.
    for (TMyABEntity* entity : std::as_const(list.fAddressBooks)) {
        TAddressBook* book = fManager->getAddressBookById(entity->fId);
        if (!book || !book->active || !book->enable_online_sync)
            continue;
        // A server writes only the books synchronised with its own account.
        if (!syncedWith(account, *book, QStringLiteral("content")))
            continue;
        {
            QMutexLocker locker(&fManager->lock());
            if (book->caption != entity->caption) {
                book->caption = entity->caption;
                captionChanged = true;
            }
        }
        // Runs between the two locked sections: fContentReceived is set only after this call, so
        // it does not announce content that has yet to be merged.
        fManager->syncAddressBookContent(*entity);
        {
            QMutexLocker locker(&fManager->lock());
            book->fContentReceived = true;
        }
        merged = true;
    }
    // The merge announced the new content of each book, and the trees
    // followed it; the roots carry the books' captions, so they are rebuilt
    // (and the trees with them) when a caption changed. The read-only flag
    // of a book's root lives in the book and survives the rebuild.
    if (merged && captionChanged)
        fManager->fillRoots();
    return true;
}

bool TSyncServerConnectContextOfViewer::processABChangedNotify(TSyncServerConnect& account, TMyMessage& message)
{
    TSyncServerConnectContext::processABChangedNotify(account, message);
    const QString bookId = message.string_param;
    // An empty id stands for the list as a whole, so the list is requested again; otherwise only
    // the named book's content is.
    if (bookId.isEmpty()) {
        TMyMessage list;
        list.code = MsgABList;
        account.send(&list);
        if (fManager)
            fManager->updateSyncBooks(account.fId);
        return true;
    }
    if (!fManager)
        return true;
    TAddressBook* book = fManager->getAddressBookById(bookId);
    // The order decides what is logged: syncedWith comes before the connected test, so a notice
    // from the wrong server leaves its warning even when the book is not connected.
    if (book && syncedWith(account, *book, QStringLiteral("a change notice")) && fManager->isBookConnected(*book))
        requestABList(account.fId, bookId);
    return true;
}

// ---- the offer of new books

void TSyncServerConnectContextOfViewer::scheduleOffer(const QString& accountId)
{
    if (fOffering.contains(accountId)) {
        // The person is looking at this account's books: the list that
        // arrived meanwhile is offered once that is over.
        fOfferAgain.insert(accountId);
        return;
    }
    // Several lists arriving within the pause lead to one offer, which reads the account's list
    // only when the timer fires.
    if (fPendingOffers.contains(accountId))
        return;
    fPendingOffers.insert(accountId);
    // The account is captured by id, not by pointer, because it may be deleted during the pause;
    // offerNewBooks looks it up again.
    QTimer::singleShot(UiSeam::pauseMs(UiSeam::TPause::ServerBooksOffer), &fTimerOwner, [this, accountId] {
        fPendingOffers.remove(accountId);
        offerNewBooks(accountId);
    });
}

void TSyncServerConnectContextOfViewer::offerableBooks(TSyncServerConnect& account, TMyABList& offer)
{
    {
        TMyXmlLocker lock(&account);
        // Works on a copy, so dropping entries below leaves the account's own list complete for
        // addServerBooks.
        offer.assign(account.abList);
    }
    // Runs backwards because takeAt shifts the later entries down: dropping index 1 of 3 moves the
    // last book to index 1, and that one has already been looked at.
    for (qsizetype i = offer.fAddressBooks.size() - 1; i >= 0; --i) {
        TMyABEntity* entity = offer.fAddressBooks[i];
        bool drop = false;
        if (!TConnectionManager::isSafeSyncBookId(entity->fId)) {
            GlobalViewer::logLine(QStringLiteral("VT Server \"%1\": address book \"%2\" skipped: its id cannot "
                                                 "name a file")
                                      .arg(hostOf(account), TMyXmlBase::xmlSafeText(entity->caption.left(80))),
                                  TLogLevel::Warning);
            drop = true;
        } else if (fManager) {
            // Without a manager only the form of the id is tested.
            drop = fManager->isInSkipList(entity->fId) || fManager->getAddressBookById(entity->fId);
        }
        // takeAt only unlinks the entry; the delete frees it.
        if (drop)
            delete offer.fAddressBooks.takeAt(i);
    }
}

void TSyncServerConnectContextOfViewer::offerNewBooks(const QString& accountId)
{
    // Holds the prompts alive through both questions, during which setPrompts may replace them.
    const std::shared_ptr<ISyncServerPrompts> prompts = fPrompts;
    if (!prompts || !fManager)
        return;
    TSyncServerConnect* account = getServerConnectById(accountId);
    if (!account)
        return;
    TMyABList offer;
    offerableBooks(*account, offer);
    // The connection may have ended during the pause; the next accepted login asks for the list
    // again.
    if (offer.fAddressBooks.isEmpty() || !account->getConnected())
        return;

    // From here to the removal below there must be no early return: with the id left in fOffering,
    // later lists would only be noted in fOfferAgain and not offered.
    fOffering.insert(accountId);
    const bool show = prompts->askShowNewBooks();
    // The question ran an event loop: the account may be gone.
    if (!show) {
        // Declining the question declines every book of this offer, and offerableBooks leaves them
        // out from then on.
        for (const TMyABEntity* entity : std::as_const(offer.fAddressBooks))
            fManager->addToSkipList(entity->fId);
    } else {
        QStringList ids;
        // A cancelled dialog matches neither branch: nothing is added or declined, and the same
        // books can come up with the next list.
        const int result = prompts->chooseNewBooks(offer, ids);
        if (result == ISyncServerPrompts::NewBooksAdd) {
            // Looked up again, since the pointer from before the questions may no longer be valid.
            if (TSyncServerConnect* still = getServerConnectById(accountId))
                addServerBooks(*still, ids);
        } else if (result == ISyncServerPrompts::NewBooksSkip) {
            for (const QString& id : std::as_const(ids))
                fManager->addToSkipList(id);
        }
    }
    fOffering.remove(accountId);
    // The new offer is worked out afresh after another pause, so books just added or declined do
    // not appear in it.
    if (fOfferAgain.remove(accountId))
        scheduleOffer(accountId);
}

QStringList TSyncServerConnectContextOfViewer::addServerBooks(TSyncServerConnect& account, const QStringList& ids)
{
    QStringList added;
    if (!fManager)
        return added;
    TConnectionManager& m = *fManager;
    for (const QString& id : ids) {
        // The server may have replaced the account's list since the offer
        // was made: a book it no longer offers is passed over. The id names
        // a file, so it must match exactly.
        bool offered = false;
        QString caption;
        {
            TMyXmlLocker lock(&account);
            for (const TMyABEntity* entity : std::as_const(account.abList.fAddressBooks)) {
                if (entity->fId == id) {
                    offered = true;
                    caption = entity->caption;
                }
            }
        }
        if (!offered || m.getAddressBookById(id))
            continue;
        // Only an id of the strict form names a file inside the address-book
        // folder; another is refused there with a warning line.
        const QString path = TConnectionManager::syncAddressBookFileName(id);
        if (path.isEmpty())
            continue;
        // The file comes before the book: if it cannot be written, this id is left out of the
        // manager's books and of the result, and the remaining ids go on.
        if (!TConnectionManager::createNewAddressBookFile(path)) {
            GlobalViewer::logLine(QStringLiteral("VT Server \"%1\": the file of address book \"%2\" could not be "
                                                 "written: %3")
                                      .arg(hostOf(account), caption, path),
                                  TLogLevel::Error);
            continue;
        }
        auto* book = new TAddressBook();
        book->id = id;
        book->active = true;
        book->file_name = path;
        book->caption = caption;
        book->default_book = false;
        book->enable_online_sync = true;
        book->server_connect_id = account.fId;
        {
            // The book is filled in completely before it joins the list, so a thread holding this
            // lock finds no half-built entry. From here on the list refers to it, and it is not
            // deleted here.
            QMutexLocker locker(&m.lock());
            m.addressBookList().fBooks.append(book);
        }
        // A book declined earlier and now chosen must not stay among the declined ones.
        m.removeFromSkipList(id);
        added.append(id);
    }
    // One rebuild and one save serve the whole batch, and neither happens when nothing was added.
    if (!added.isEmpty()) {
        m.fillNormalRoots();
        // Gives null for a missing options object or one of another type; the books then stay in
        // the manager without being saved here.
        if (auto* opts = dynamic_cast<TOpts*>(m.options())) {
            TMyXmlLocker locker(opts);
            m.getAddressBookList(opts->address_book_list);
            opts->save(true);
        }
    }
    // Goes over the requested ids, not just the added ones, so a book that was already loaded gets
    // fresh content too. The requests come after the books have joined the manager, because
    // processSetABContent passes over content for a book it cannot find.
    for (const QString& id : ids) {
        if (m.getAddressBookById(id))
            requestABList(account.fId, id);
    }
    return added;
}
