/*
 * Sets up a listening test Host, its terminal side and a connection, all sharing one session key,
 * and takes them down again in a fixed order. The constructor's steps build on each other: the
 * connection is made from the port read after listen().
 */
#include "terminalhost.h"

#include "addressbook/connection.h"
#include "channelsupport.h"
#include "core/globalviewer.h"
#include "core/version.h"
#include "host_terminal.h"
#include "network/transportcontext.h"
#include "testconnections.h"
#include "testhost.h"

namespace xvmtest {

TerminalHost::TerminalHost()
    : fContexts(std::make_unique<TTransportContextManager>())
    , fSession(std::make_unique<Session>())
    , fHost(std::make_unique<xvmpeer::TestHost>())
{
    GlobalViewer::ContextManager = fContexts.get();
    fListening = fHost->listen();
    fTerminal = std::make_unique<xvmpeer::HostTerminal>(fSession->key);
    fTerminal->install(*fHost);
    fHost->start();

    fConnection = makeConnection(fHost->port(), *fSession);
    fConnection->fHostVersion->con_pty_supported = true;
    fConnection->fHostVersion->fOsInfo->client_os = 4;
    fConnections = std::make_unique<TestConnections>(true);
    fConnections->list(fConnection->fRuntimeId, *fConnection);
    fHost->addSession(fConnection->fRuntimeId, fSession->key);
}

TerminalHost::~TerminalHost()
{
    // Reset by hand because the members' own order would differ: the Host stops before its
    // terminal goes, and ContextManager is cleared before its manager dies.
    fConnections.reset();
    fHost->stop();
    fHost.reset();
    fTerminal.reset();
    fConnection.reset();
    fSession.reset();
    GlobalViewer::ContextManager = nullptr;
    fContexts.reset();
}

QString TerminalHost::connectionId() const
{
    return fConnection->fRuntimeId;
}

} // namespace xvmtest
