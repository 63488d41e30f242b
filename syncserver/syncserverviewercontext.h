#pragma once

#include "syncserverconnect.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class ISyncServerPrompts;
class TAddressBook;
class TConnectionManager;

// The account list as the viewer runs it (GlobalViewer::ServerConnectContext):
// the remembered sign-in (user name, saved password, chosen account,
// automatic sign-in), reconnection with back-off after a lost connection,
// what the person is told and asked (through ISyncServerPrompts), and the
// bridges into the address books: books the server offers become local
// synchronised books, received content is merged into them by the
// connection manager, and change notices lead to fresh requests.
//
// GUI thread only, apart from what the base allows on other threads. The
// person's questions run nested event loops in which the dispatcher, the
// reconnect timer and the offers go on.
class TSyncServerConnectContextOfViewer : public TSyncServerConnectContext
{
public:
    // Back-off after a failed connection: the first four attempts after 1 s,
    // the next five after 30 s, every later one after 10 min, counted from
    // the last stop or the last sign-in that held for SignInHeldMs. A server
    // that accepts the login and drops the connection sooner walks on
    // through the back-off instead of being retried every second.
    static constexpr int ReconnectShortMs = 1000;
    static constexpr int ReconnectMediumMs = 30000;
    static constexpr int ReconnectLongMs = 600000;
    static constexpr qint64 SignInHeldMs = 60000;

    // The manager whose books the servers synchronise; without one (a copy
    // edited by a dialog) no book is touched.
    explicit TSyncServerConnectContextOfViewer(TConnectionManager* manager = nullptr);
    ~TSyncServerConnectContextOfViewer() override;

    // The accounts, then "logon_user_name", "logon_password" (the password
    // encrypted with the stored-password key, an empty one too),
    // "selected_connect_id" and "auto_sign_in". Reading touches neither the
    // sign-in password nor the reconnect state nor the hooks.
    void serializeToNode(QDomElement& node) override;
    void unSerializeFromNode(QDomElement& node) override;

    // Starts the dispatcher; false for a null account or one that is
    // connected. Otherwise keeps the password for reconnects, leaves the
    // stopped state, starts the account's connection and refreshes the
    // sign-in display.
    bool connectServer(TSyncServerConnect* account, const QString& user, const QString& password);
    // A sign-in the person confirmed: remembers the account, the user name,
    // the password only when it is to be saved, the automatic sign-in (only
    // with a saved password), and connects with the typed password.
    bool signIn(TSyncServerConnect* account, const QString& user, const QString& password, bool savePassword,
                bool autoSignIn);
    // The automatic sign-in at start-up: with automatic sign-in on, a saved
    // password and the remembered account present, connects with the saved
    // password; false when nothing was started.
    bool autoSignIn();
    // Disconnects the signed-in account, if any, and stops reconnecting;
    // then refreshes the sign-in display.
    void signOut();

    // Stops the pending reconnect and every later one until the next
    // connectServer; the retry count starts again (as it does when a
    // connection ends whose sign-in held for SignInHeldMs).
    void stopReConnection();
    // Leaves the stopped state without connecting (connectServer does this).
    void clearReconnectStop() { fReconnectStopped = false; }
    bool reconnectStopped() const { return fReconnectStopped; }
    int retryCount() const { return fRetryCount; }
    // A reconnect is waiting for its timer.
    bool reconnectPending() const { return fReconnectTimer.isActive(); }
    int reconnectIntervalMs() const { return fReconnectTimer.interval(); }
    // The reconnect timer's handler: repeats the current sign-in on the
    // remembered account, when it still exists. While the person is asked
    // about a server's certificate the reconnect waits, and runs once the
    // question is answered (unless the answer abandons the connection).
    void processReConnectTimerHandler();
    // The back-off delay before attempt `retry` + 1 (retry counts from 0).
    static int reconnectDelayMs(int retry);
    // Tests: the delay to wait instead of reconnectDelayMs (given the same
    // argument); an empty function restores the back-off.
    void setReconnectDelayFunction(std::function<int(int retry)> delay);

    // Sorts the accounts by caption, case-insensitively, under the list's
    // lock (the sign-in dialog shows them in this order, and the order is
    // kept).
    void sortServersByCaption();

    // What asks the person; the list keeps it. None: nothing is asked.
    void setPrompts(std::shared_ptr<ISyncServerPrompts> prompts) { fPrompts = std::move(prompts); }
    ISyncServerPrompts* prompts() const { return fPrompts.get(); }
    TConnectionManager* manager() const { return fManager; }

    // Books offered to the account that the person has not seen yet
    // (neither loaded nor declined; ids that cannot name a book file are
    // left out with a warning line): a copy of the account's list.
    void offerableBooks(TSyncServerConnect& account, TMyABList& offer);
    // Adds the server's books with these ids as local synchronised books of
    // the account: each id the account still offers and that is not loaded
    // gets its file "ab_sync_<id>.xml" in the address-book folder, joins the
    // manager's books and the options' list (written at once), and leaves
    // the declined books; then the roots are rebuilt and the content of
    // every loaded book of the ids is asked for. Returns the ids added.
    QStringList addServerBooks(TSyncServerConnect& account, const QStringList& ids);
    // Offers pending (the account ids whose list arrived and whose offer has
    // not run yet).
    bool offerPending(const QString& accountId) const { return fPendingOffers.contains(accountId); }

    QString logon_user_name;
    // The saved password in clear text (stored encrypted); empty unless the
    // last sign-in chose "Save password".
    QString logon_password;
    // The password of the current sign-in, which reconnects use; never
    // stored.
    QString signInPassword;
    QString selected_connect_id;
    bool auto_sign_in = false;

    // Called with the account after each ended connection, once this list
    // has handled it (the main window refreshes its sign-in display).
    std::function<void(TSyncServerConnect& account)> disconnectHook;
    // Called when a sign-in starts, is accepted or is given up (the main
    // window refreshes its sign-in display).
    std::function<void()> signInChangedHook;

protected:
    // Accounts keep their password in the stored form only while a password
    // is saved.
    bool savesPasswords() const override;

    bool processAuthResult(TSyncServerConnect& account, TMyMessage& message) override;
    bool processGetABList(TSyncServerConnect& account, TMyMessage& message) override;
    bool processSetABContent(TSyncServerConnect& account, TMyMessage& message) override;
    bool processABChangedNotify(TSyncServerConnect& account, TMyMessage& message) override;
    void disconnectServerHandler(TSyncServerConnect& account) override;
    bool invalidPublicKeyHandler(TSyncServerConnect& account) override;

private:
    // Whether the book is synchronised with this account; when it is not,
    // a warning line says that `what` (the server's content or change
    // notice) was refused.
    bool syncedWith(TSyncServerConnect& account, TAddressBook& book, const QString& what);
    void notifySignInChanged();
    void scheduleReconnect();
    // The offer of new books for the account with this id, run by its timer.
    void offerNewBooks(const QString& accountId);
    void scheduleOffer(const QString& accountId);

    TConnectionManager* fManager = nullptr;
    std::shared_ptr<ISyncServerPrompts> fPrompts;
    int fRetryCount = 0;
    bool fReconnectStopped = false;
    // When each account's current login was accepted (TTickCount), by
    // account id; dropped when its connection ends.
    QHash<QString, qint64> fSignedInAt;
    // Certificate questions open now (nested ones counted), and whether the
    // reconnect timer fired meanwhile.
    int fKeyQuestions = 0;
    bool fReconnectAfterQuestion = false;
    QTimer fReconnectTimer;
    std::function<int(int)> fReconnectDelay;
    // Owns the single-shot timers of the offers: they go with the list.
    QObject fTimerOwner;
    QSet<QString> fPendingOffers;
    // Accounts whose offer is asking the person now, and those whose list
    // changed meanwhile (offered again afterwards).
    QSet<QString> fOffering;
    QSet<QString> fOfferAgain;
};

namespace GlobalViewer {
// The viewer's account list, created at start-up and never deleted; null
// before. The start-up also hands it to the connection manager
// (TConnectionManager::setSyncServerAccounts).
extern TSyncServerConnectContextOfViewer* ServerConnectContext;
} // namespace GlobalViewer
