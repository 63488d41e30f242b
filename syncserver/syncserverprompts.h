#pragma once

#include <QString>
#include <QStringList>

class TMyABList;

// What the viewer's account list asks and tells the person: the error boxes
// of a failed sign-in, the question about a changed server certificate, and
// the offer of new synchronised books. The list holds no widgets; the
// server's window library implements this with message boxes and dialogs
// that run through the seam for questions (TSyncServerPrompts), and installs
// it with TSyncServerConnectContextOfViewer::setPrompts. Without prompts the
// list asks nothing: a changed certificate is refused and no book is offered.
//
// Called on the GUI thread from the dispatcher and its timers; the questions
// run nested event loops, in which the dispatcher and the timers go on.
class ISyncServerPrompts
{
public:
    // A sign-in that failed for a reason the person must act on.
    enum class TSignInError {
        LoginRefused,   // "Invalid username or password."
        PublicKeyError, // "Public key error."
        ServerVersion   // "The server's version is not supported."
    };
    // The answer to a changed server certificate.
    enum class TKeyChoice {
        SaveKey,      // pin the new certificate and go on
        GoOnUnsaved,  // go on; the pinned certificate stays
        Abandon       // close the connection (also when the box is closed)
    };
    // What the new-books dialog returned.
    enum TNewBooksResult {
        NewBooksCancelled = 0,
        NewBooksAdd = 1,
        NewBooksSkip = 100
    };

    virtual ~ISyncServerPrompts() = default;

    // A box that does not block and goes when it is closed.
    virtual void showSignInError(TSignInError error) = 0;
    // The server presented another certificate than the pinned one; the
    // fingerprint is that of the presented one (empty when unreadable).
    virtual TKeyChoice askChangedKey(const QString& fingerprint) = 0;
    // "A new address book is available": true to show the list.
    virtual bool askShowNewBooks() = 0;
    // The new-books dialog over the list (it may reorder the list's books);
    // `ids` receives the checked book ids for Add and Skip checked.
    virtual int chooseNewBooks(TMyABList& list, QStringList& ids) = 0;
};
