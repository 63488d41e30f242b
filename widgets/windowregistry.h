#pragma once

#include "core/mainaction.h"

#include <QList>
#include <QObject>

#include <functional>
#include <map>
#include <memory>

class QDialog;
class QWidget;
class TConnection;

// What the window libraries plug into the main window. Each library
// registers from its own install() (TRemoteScreenForm::install(registry)),
// which the start-up calls once (GlobalViewer::installWindowLibraries):
// - the window a main action opens for a logged-on connection, with the
//   check whether it opens for that connection;
// - the connection-properties dialog, which the main window's properties
//   actions, "Advanced" of a new connection and the session window's
//   Settings action open;
// - what a main-window menu entry of another library opens (About,
//   Options, ...).
// The main window, its trees and the main actions look here only: a main
// action, the properties actions or a menu entry with nothing registered
// is disabled, and registering enables it (changed()). Adding a window
// library is its folder, one registration and one layering probe.
//
// Registering again replaces what was registered; registering an empty
// function removes it. One registry per main window
// (MainWindow::windowRegistry). GUI thread only.
class TWindowRegistry : public QObject
{
    Q_OBJECT

public:
    // What a main action opens.
    struct TMainActionWindow
    {
        // Whether it opens for this connection; when it does not, it tells
        // the person why itself (a log line, a box). Empty: it always opens.
        std::function<bool(TConnection& connection)> canOpen;
        // Opens it for the logged-on connection: a window of its own with
        // the main window (GlobalViewer::AppMainForm) as parent, or the
        // connection added to the one dialog of its kind.
        std::function<void(TConnection& connection)> open;
    };

    // The connection-properties dialog over the connections, or over the
    // default connection properties when `connections` is null; the caller
    // runs it (Modal::run). On OK it writes the connections and posts them
    // to the servers of their books; the caller announces the change
    // (TConnectionManager::connectionsEdited).
    using PropertiesDialog =
        std::function<std::unique_ptr<QDialog>(QList<TConnection*>* connections, QWidget* parent)>;

    // The main window's menu entries whose windows belong to other
    // libraries.
    enum class TMenuEntry {
        ResetPanelLayout, // View
        ServerManager,    // Manage
        UpdateHosts,
        Options,
        OnlineHelp,       // Help
        LicenseAgreement,
        CheckForUpdates,
        About,
        SignIn,           // the toolbar's sign-in widget
        SignOut,
    };

    explicit TWindowRegistry(QObject* parent = nullptr);
    ~TWindowRegistry() override;

    void registerMainAction(TMainAction action, TMainActionWindow window);
    bool hasMainAction(TMainAction action) const;
    // Opens what the action opens for the connection; false, opening
    // nothing, when nothing is registered or its check refuses.
    bool openMainAction(TMainAction action, TConnection& connection) const;

    void registerPropertiesDialog(PropertiesDialog dialog);
    bool hasPropertiesDialog() const;
    // Null when none is registered.
    std::unique_ptr<QDialog> propertiesDialog(QList<TConnection*>* connections, QWidget* parent) const;

    void registerMenuEntry(TMenuEntry entry, std::function<void()> open);
    bool hasMenuEntry(TMenuEntry entry) const;
    void openMenuEntry(TMenuEntry entry) const;

Q_SIGNALS:
    // Something was registered or removed: enabled states follow.
    void changed();

private:
    std::map<TMainAction, TMainActionWindow> fMainActions;
    PropertiesDialog fPropertiesDialog;
    std::map<TMenuEntry, std::function<void()>> fMenuEntries;
};
