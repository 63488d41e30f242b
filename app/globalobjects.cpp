#include "globalobjects.h"

#include "addressbook/ui/addressbookuicontroller.h"
#include "admin/notificationmanager.h"

#include "widgets/iconlib.h"
#include "admin/ui/powercontrolform.h"
#include "admin/ui/simpleupgradeform.h"
#include "admin/ui/textmessageform.h"
#include "admin/ui/viewerupdatechecker.h"
#include "core/connectionhold.h"
#include "core/globalviewer.h"
#include "core/viewerlog.h"
#include "filetransfer/ui/ftpform.h"
#include "network/transportcontext.h"
#include "screen/ui/remotescreenform.h"
#include "session/connectionmanager.h"
#include "session/ui/tauthform.h"
#include "settings/ui/aboutform.h"
#include "settings/ui/connectionpropertiesform.h"
#include "settings/ui/optionsform.h"
#include "syncserver/syncserverconnect.h"
#include "terminal/ui/terminalform.h"
#include "syncserver/syncserverviewercontext.h"
#include "syncserver/ui/syncserverwindows.h"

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
    // The address-book server accounts, read from the options; the
    // announcement manager comes with the update services, which create it
    // here, after it.
    if (!ServerConnectContext)
        ServerConnectContext = new TSyncServerConnectContextOfViewer(ConnectionManager);
    // The Host logon reaches the signed-in account and the phrases its
    // server pushes through these two hooks.
    ServerConnectContext->installLogonHooks();
    // The connection manager posts the edits of synchronised books to it.
    ConnectionManager->setSyncServerAccounts(ServerConnectContext);
    if (!NotificationManager)
        NotificationManager = new TMyNotificationManager();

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
    // NotifyAuthorizationLost is never filled.
}

void installWindowLibraries(TWindowRegistry& registry)
{
    TRemoteScreenForm::install(registry);
    TFtpForm::install(registry);
    TViewerUpdateChecker::install(registry);
    TPowerControlForm::install(registry);
    TTextMessageForm::install(registry);
    TConnectionPropertiesForm::install(registry);
    TOptionsForm::install(registry);
    TAboutForm::install(registry);
    TTerminalForm::install(registry);
    // The wizard opens over the address book's selection and selects its
    // failed Hosts there; the address book is this folder's.
    TSimpleUpgradeForm::TAddressBook book;
    book.selectedConnections = [] {
        return AddressBookUiController ? AddressBookUiController->getSelectedConnections() : QList<TConnection*>();
    };
    book.selectConnections = [](const QList<QString>& ids) {
        if (AddressBookUiController)
            AddressBookUiController->selectConnections(ids);
    };
    TSimpleUpgradeForm::install(registry, std::move(book));
    TSyncServerWindows::install(registry);
}

} // namespace GlobalViewer
