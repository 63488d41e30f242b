/*
 * Brings up a Host and a matching logged-on connection in the constructor and takes them down in
 * the destructor. Both sides are given the same session key, and the global context manager points
 * to this object's own while it lives.
 */
#include "screenhost.h"

#include "addressbook/connection.h"
#include "channelsupport.h"
#include "core/globalviewer.h"
#include "network/transportcontext.h"
#include "testconnections.h"
#include "testhost.h"

namespace xvmtest {

ScreenHost::ScreenHost(const xvmpeer::HostScreenConfig& config)
    : fContexts(std::make_unique<TTransportContextManager>())
    , fSession(std::make_unique<Session>())
    , fHost(std::make_unique<xvmpeer::TestHost>())
{
    GlobalViewer::ContextManager = fContexts.get();
    fListening = fHost->listen();
    fScreen = std::make_unique<xvmpeer::HostScreen>(fSession->key);
    // Installed and configured before start(), so the Host does not run with a half-prepared
    // screen side.
    fScreen->install(*fHost);
    fScreen->setConfig(config);
    fHost->start();

    fConnection = makeConnection(fHost->port(), *fSession);
    fConnection->fLoggedOn = true;
    // A Host on a system that takes zstd and VP8, as the test Host does.
    fConnection->fHostVersion->fOsInfo->client_os = 4;
    fConnection->fHostVersion->fOsInfo->os_version_major = 6;
    fConnections = std::make_unique<TestConnections>(true);
    fConnections->list(fConnection->fRuntimeId, *fConnection);
    // Comes last because the runtime id exists only with the connection, which in turn needs the
    // Host's port.
    fHost->addSession(fConnection->fRuntimeId, fSession->key);
}

ScreenHost::~ScreenHost()
{
    // The listing goes before the connection it refers to, the Host before the screen installed on
    // it, and the global pointer is cleared before its manager is freed.
    fConnections.reset();
    fHost->stop();
    fHost.reset();
    fScreen.reset();
    fConnection.reset();
    fSession.reset();
    GlobalViewer::ContextManager = nullptr;
    fContexts.reset();
}

QString ScreenHost::connectionId() const
{
    return fConnection->fRuntimeId;
}

} // namespace xvmtest
