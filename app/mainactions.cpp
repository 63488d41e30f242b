/*
 * Turns an activation in the items tree, or a direct call, into work on the selected rows: a group
 * row navigates or ends the call, and connection rows are collected and started one by one through
 * their run-time ids. A logged-on connection goes on to the window registry. For one that is not,
 * a logon is begun with the action attached, and the manager's startActionRequired signal brings
 * the action back here to be started again.
 */
#include "mainactions.h"

#include "addressbook/ui/addressbookuicontroller.h"
#include "addressbook/ui/listmodelhelper.h"

#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "core/universallog.h"
#include "core/version.h"
#include "core/xmlbase.h"
#include "session/connectionmanager.h"
#include "widgets/appglobals.h"
#include "widgets/modal.h"
#include "widgets/windowregistry.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QStringList>
#include <QTreeView>

TMainActions::TMainActions(TConnectionManager& manager, TAddressBookUiController& trees,
                           const TWindowRegistry& windows, QObject* parent)
    : QObject(parent)
    , fManager(manager)
    , fTrees(trees)
    , fWindows(windows)
{
    connect(&fTrees.itemsTree(), &QAbstractItemView::activated, this, &TMainActions::itemTreeActivated);
    // Direct: the action opens inside the logon's end, before the logon
    // window learns of it.
    connect(&fManager, &TConnectionManager::startActionRequired, this, &TMainActions::startActionRequiredHandler,
            Qt::DirectConnection);
}

TMainActions::~TMainActions()
{
    // Both references are used here, so the manager and the controller with its items tree must
    // outlive this object.
    fManager.disconnect(this);
    fTrees.itemsTree().disconnect(this);
}

void TMainActions::itemTreeActivated(const QModelIndex&)
{
    doMainAction(fCheckedMode ? fCheckedMode() : TMainAction::None);
}

void TMainActions::doMainAction(TMainAction action)
{
    QItemSelectionModel* selection = fTrees.itemsTree().selectionModel();
    if (!selection)
        return;
    QList<TConnection*> connections;
    int defaultServerConnections = 0;
    for (const QModelIndex& index : selection->selectedRows(0)) {
        void* record = index.data(TListModelHelper::ObjectRole).value<void*>();
        if (!record)
            continue;
        // Rows are taken in selection order and a group row ends the call: with a connection and
        // then a folder selected, the folder is entered and the connection already collected is
        // not started.
        if (TGroup* group = TGroup::toGroup(record)) {
            // A folder row decides the whole call: it navigates.
            if (group->fKind == TGroup::KindFolder) {
                fTrees.gotoGroup(group->fRuntimeId);
            } else if (group->fKind == TGroup::KindUpMarker) {
                if (const TGroup* current = fTrees.currentGroup()) {
                    // An empty parent id means there is no folder above the current one, so the
                    // book's own id is looked up instead.
                    const QString upId = current->fParentId.isEmpty() ? current->ab_id : current->fParentId;
                    if (TGroup* up = fManager.getGroupById(upId, true))
                        fTrees.gotoGroup(up->fRuntimeId);
                }
            }
            return;
        }
        TConnection* connection = TConnection::toConnection(record);
        if (!connection)
            continue;
        bool loggedOn;
        bool viaDefaultServer;
        {
            TMyXmlLocker locker(connection);
            loggedOn = connection->fLoggedOn;
            viaDefaultServer = connection->use_internet_id && !connection->use_custom_inet_server;
        }
        // With three logged-off connections through the default Internet-ID server selected, only
        // the first is kept; logged-on ones, direct ones and those with a server of their own are
        // all kept.
        if (loggedOn || !viaDefaultServer) {
            connections.append(connection);
        } else {
            // Of these only the first in selection order.
            if (defaultServerConnections == 0)
                connections.append(connection);
            ++defaultServerConnections;
        }
    }
    startAction(connections, action);
}

void TMainActions::startAction(QList<TConnection*>& connections, TMainAction action)
{
    // The ids first: an action may change the connection lists.
    QStringList ids;
    ids.reserve(connections.size());
    for (const TConnection* connection : std::as_const(connections))
        ids.append(connection->fRuntimeId);
    for (const QString& id : std::as_const(ids))
        startAction(id, action);
}

void TMainActions::startAction(const QString& connectionId, TMainAction action)
{
    // Looked up anew for each id, so a connection that has gone since the ids were collected is
    // skipped.
    TConnection* connection = fManager.getConnectionById(connectionId);
    if (!connection)
        return;
    if (action == TMainAction::Logoff) {
        fManager.logoffConnection(*connection);
        return;
    }
    bool loggedOn;
    {
        // The flag is copied so that this lock is released before a window opens or a logon
        // starts.
        TMyXmlLocker locker(connection);
        loggedOn = connection->fLoggedOn;
    }
    if (loggedOn) {
        open(*connection, action);
        return;
    }
    fManager.logoffConnection(*connection);
    // The action travels with the logon. When startActionRequired hands it back, startAction runs
    // again and must find fLoggedOn set by then; otherwise it would begin another logon instead of
    // opening the window.
    fManager.tryLogin(*connection, action, true, true, nullptr);
}

void TMainActions::startActionRequiredHandler(const QString& connectionId, TMainAction action)
{
    if (fManager.getConnectionById(connectionId))
        startAction(connectionId, action);
}

bool TMainActions::hostLacksTerminal(TConnection& connection)
{
    TMyXmlLocker lock(&connection);
    const TVersion* version = connection.fHostVersion.get();
    // Without a version object, or with version 0, the answer is false and the terminal is let
    // through.
    return version && version->version != 0 && !version->con_pty_supported;
}

void TMainActions::open(TConnection& connection, TMainAction action)
{
    // Only the terminal is checked beforehand; other actions go straight to the registry.
    if (action == TMainAction::Terminal && hostLacksTerminal(connection)) {
        QString caption;
        {
            TMyXmlLocker lock(&connection);
            caption = connection.Caption;
        }
        GlobalViewer::logLine(
            QStringLiteral("Terminal \"%1\": the remote Host does not support the terminal mode").arg(caption),
            TLogLevel::Warning);
        Modal::message(GlobalViewer::AppMainForm, QMessageBox::Warning, QCoreApplication::translate("TAddressBookUiController", "Terminal"),
                       QCoreApplication::translate("TAddressBookUiController",
                                                   "The remote Host does not support the terminal mode."));
        return;
    }
    fWindows.openMainAction(action, connection);
}
