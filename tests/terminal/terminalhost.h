#pragma once

// A test Host with its terminal side, and a connection logged on to it, as
// a terminal task needs them: the transport-context manager in
// GlobalViewer::ContextManager, a logon session whose key both sides hold,
// the Host listening on loopback (a Linux Host that has the terminal
// mode), and the connection listed for GlobalViewer::FindConnectionById.
// Everything is undone, in order, when the object goes; terminal tasks
// must have ended by then.

#include <QString>

#include <memory>

class TConnection;
class TTransportContextManager;

namespace xvmpeer {
class HostTerminal;
class TestHost;
} // namespace xvmpeer

namespace xvmtest {

struct Session;
class TestConnections;

class TerminalHost
{
public:
    TerminalHost();
    ~TerminalHost();
    TerminalHost(const TerminalHost&) = delete;
    TerminalHost& operator=(const TerminalHost&) = delete;

    // False when the Host could not listen.
    bool isListening() const { return fListening; }
    xvmpeer::TestHost& host() { return *fHost; }
    xvmpeer::HostTerminal& terminal() { return *fTerminal; }
    TConnection& connection() { return *fConnection; }
    TestConnections& connections() { return *fConnections; }
    TTransportContextManager& contexts() { return *fContexts; }
    QString connectionId() const;

private:
    std::unique_ptr<TTransportContextManager> fContexts;
    std::unique_ptr<Session> fSession;
    std::unique_ptr<xvmpeer::TestHost> fHost;
    std::unique_ptr<xvmpeer::HostTerminal> fTerminal;
    std::unique_ptr<TConnection> fConnection;
    std::unique_ptr<TestConnections> fConnections;
    bool fListening = false;
};

} // namespace xvmtest
