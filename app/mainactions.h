#pragma once

#include "core/mainaction.h"

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QString>

#include <functional>

class TAddressBookUiController;
class TConnection;
class TConnectionManager;
class TWindowRegistry;

// The main actions on the connections of the address books: the road from a
// double click, a mode action or logon and logoff to what opens. A
// connection that is not logged on is logged on first; once that logon
// succeeds the connection manager calls back (startActionRequired) and the
// action opens what the window registry holds for it (TWindowRegistry: a
// session window for full control and view only, the windows of the other
// modes as their libraries register them). Logon (100) is being logged on
// and opens nothing; logoff (110) logs off in any case. The terminal is
// refused on a Host that said it has none, whatever is registered.
//
// The items tree's selection and its folders come from the tree binding
// (TAddressBookUiController); activating a row runs the checked mode.
// One per main window. GUI thread only.
class TMainActions : public QObject
{
    Q_OBJECT

public:
    TMainActions(TConnectionManager& manager, TAddressBookUiController& trees, const TWindowRegistry& windows,
                 QObject* parent = nullptr);
    ~TMainActions() override;

    // The checked mode of the main window (TMainAction::None when none),
    // read when a row is activated.
    void setCheckedModeSource(std::function<TMainAction()> source) { fCheckedMode = std::move(source); }

    // Runs the action on the items tree's selection: a folder row in it
    // navigates (into the folder, or one level up for the up row) and starts
    // nothing; of the connections that are not logged on and use the
    // default Internet-ID server only the first is taken.
    void doMainAction(TMainAction action);
    void startAction(QList<TConnection*>& connections, TMainAction action);
    // A connection that is not logged on is logged on first (the manager
    // calls back with the same action once it is); logoff logs off in any
    // case; for a logged-on connection the action opens what it opens.
    void startAction(const QString& connectionId, TMainAction action);

    // The Host reported its version and said it has no terminal. A Host
    // never reached (version 0 or none) passes.
    static bool hostLacksTerminal(TConnection& connection);

    // The items tree's activation: the checked mode on the selection.
    void itemTreeActivated(const QModelIndex& index);

private:
    void startActionRequiredHandler(const QString& connectionId, TMainAction action);
    // What the action opens for the logged-on connection.
    void open(TConnection& connection, TMainAction action);

    TConnectionManager& fManager;
    TAddressBookUiController& fTrees;
    const TWindowRegistry& fWindows;
    std::function<TMainAction()> fCheckedMode;
};
