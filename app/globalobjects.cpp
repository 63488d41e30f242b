#include "globalobjects.h"

#include "widgets/iconlib.h"
#include "core/connectionhold.h"
#include "core/globalviewer.h"
#include "core/viewerlog.h"
#include "network/transportcontext.h"
#include "session/connectionmanager.h"
#include "session/ui/tauthform.h"
#include "syncserver/syncserverconnect.h"

#include <utility>

namespace GlobalViewer {

void initGlobalViewer()
{
    if (!ViewerLog)
        ViewerLog = new TViewerLog();
    Log = ViewerLog;
    SyncServerLog::Log = ViewerLog;

    if (!IconLib)
        IconLib = new TIconLib();
    if (!ContextManager)
        ContextManager = new TTransportContextManager();
    if (!ConnectionManager)
        ConnectionManager = new TConnectionManager();
    // The account list as far as it exists today: the accounts, read from
    // the options. The sign-in, the server connections and the announcement
    // manager come with the address-book server client and the update
    // services, which create their objects here, in this order, after it.
    if (!ServerConnectContext)
        ServerConnectContext = new TSyncServerConnectContext();
    // The connection manager posts the edits of synchronised books to it.
    ConnectionManager->setSyncServerAccounts(ServerConnectContext);

    TAuthForm::install();

    // Looked up and held in one step under the manager's lock: the one way
    // a worker thread gets a connection.
    std::function<TConnectionHold(const QString&)> find = [](const QString& id) {
        return ConnectionManager ? ConnectionManager->holdConnectionById(id) : TConnectionHold();
    };
    FindConnectionById.swap(find);
    std::function<void(const QString&)> notify = [](const QString& id) {
        if (ConnectionManager)
            ConnectionManager->doConnectionViewUpdate(id);
    };
    NotifyConnectionViewUpdate.swap(notify);
    // GetLoggedOnServerInfo and TakeServerAuthPhrase stay empty until the
    // address-book server client can sign in: their callers then take "no
    // account signed in" and "no phrase", which is what the account list
    // without a client would answer. NotifyAuthorizationLost is never filled.
}

} // namespace GlobalViewer
