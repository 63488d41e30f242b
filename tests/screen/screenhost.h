#pragma once

// A test Host with its screen side, and a connection logged on to it, as a
// screen thread needs them: the transport-context manager in
// GlobalViewer::ContextManager, a logon session whose key both sides hold,
// the Host listening on loopback, and the connection listed for
// GlobalViewer::FindConnectionById. Everything is undone, in order, when
// the object goes; screen threads must have ended by then.

#include "host_screen.h"

#include <QString>

#include <memory>

class TConnection;
class TTransportContextManager;

namespace xvmtest {

struct Session;
class TestConnections;

class ScreenHost
{
public:
    explicit ScreenHost(const xvmpeer::HostScreenConfig& config = {});
    ~ScreenHost();
    ScreenHost(const ScreenHost&) = delete;
    ScreenHost& operator=(const ScreenHost&) = delete;

    // False when the Host could not listen.
    bool isListening() const { return fListening; }
    xvmpeer::HostScreen& screen() { return *fScreen; }
    TConnection& connection() { return *fConnection; }
    QString connectionId() const;

private:
    std::unique_ptr<TTransportContextManager> fContexts;
    std::unique_ptr<Session> fSession;
    std::unique_ptr<xvmpeer::TestHost> fHost;
    std::unique_ptr<xvmpeer::HostScreen> fScreen;
    std::unique_ptr<TConnection> fConnection;
    std::unique_ptr<TestConnections> fConnections;
    bool fListening = false;
};

} // namespace xvmtest
