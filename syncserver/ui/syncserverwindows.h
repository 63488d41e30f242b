#pragma once

#include "syncserver/syncserverprompts.h"

#include <QObject>

class QWidget;
class TSyncServerConnectContextOfViewer;
class TWindowRegistry;

// The address-book server's windows as the rest of the program reaches
// them: what the viewer's account list asks and tells the person (message
// boxes and the new-books dialog, through the seam for questions), and the
// main window's entries that open the server manager, sign in and sign out.
//
// GUI thread only.
class TSyncServerWindows : public QObject, public ISyncServerPrompts
{
    Q_OBJECT

public:
    explicit TSyncServerWindows(TSyncServerConnectContextOfViewer& context);

    // Lets the program's account list (GlobalViewer::ServerConnectContext)
    // ask the person through these windows, and registers "Server
    // manager...", "Sign in" and "Sign out" with the main window.
    static void install(TWindowRegistry& registry);

    // The main window's entries. The server manager applies an accepted
    // edit to the list and stores the list in the options; signing in stops
    // a pending reconnect first, then asks, signs in (the list refreshes
    // the sign-in display) and stores the list in the options.
    void openServerManager(QWidget* parent);
    void openSignIn(QWidget* parent);

    void showSignInError(TSignInError error) override;
    TKeyChoice askChangedKey(const QString& fingerprint) override;
    bool askShowNewBooks() override;
    int chooseNewBooks(TMyABList& list, QStringList& ids) override;

private:
    // Copies the list into the options and has them written soon.
    void storeInOptions();

    TSyncServerConnectContextOfViewer& fContext;
};
