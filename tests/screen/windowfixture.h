#pragma once

// What the session-window tests need around a TRemoteScreenForm: test
// Hosts that take logons and serve the screen, command and logoff channels
// under the key of each logon, and the program's side: the event log, the
// transport contexts, the seam (short pauses, answered questions), and a
// connection manager in GlobalViewer::ConnectionManager whose connections
// the workers find, with the logon window installed and the built-in book,
// so that saving the books writes a file a test can watch.

#include "host_commands.h"
#include "host_ftp.h"
#include "host_logon.h"
#include "host_screen.h"
#include "testhost.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "widgets/windowregistry.h"

class TConnection;
class TConnectionManager;
class TRemoteScreenForm;

namespace xvmtest {

class LogonFixture;
class SeamFixture;

// One test Host with its logon side (Host password kPassword), its command
// and logoff sides, its screen side and its file-transfer side (serving a
// temporary folder, as the files of its clipboard are read), listening on
// loopback.
class WindowHost
{
public:
    explicit WindowHost(const xvmpeer::HostScreenConfig& config = {});
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    bool isListening() const { return fListening; }
    quint16 port() const { return fHost->port(); }
    xvmpeer::TestHost& host() { return *fHost; }
    xvmpeer::HostScreen& screen() { return *fScreen; }
    xvmpeer::HostLogon& logon() { return *fLogon; }
    xvmpeer::HostCommandChannel& commands() { return *fCommands; }
    xvmpeer::HostFileTransfer& files() { return *fFiles; }

private:
    std::unique_ptr<xvmpeer::TestHost> fHost;
    std::unique_ptr<xvmpeer::HostLogon> fLogon;
    std::unique_ptr<xvmpeer::HostCommandChannel> fCommands;
    std::unique_ptr<xvmpeer::HostScreen> fScreen;
    std::unique_ptr<xvmpeer::HostFileTransfer> fFiles;
    bool fListening = false;
};

class WindowFixture
{
public:
    WindowFixture();
    // Deletes the session windows still open and every logon window.
    ~WindowFixture();
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    TConnectionManager& manager() { return *fManager; }
    SeamFixture& seam() { return *fSeam; }
    QStringList logLines() const;
    // The built-in book's file, written by every save of the books.
    QString bookFile() const;

    // A connection to the Host in the built-in book, not logged on, with the
    // Host password saved.
    TConnection* addConnection(quint16 port, const QString& caption = QStringLiteral("Office"));
    // Logs the connection on without a logon: a session key that the Host
    // and the connection both hold, and the Host's version as a logon
    // brings it (zstd and VP8).
    void logOnDirectly(TConnection& connection, xvmpeer::TestHost& host);

    // A session window as the main action opens it, with windows() as its
    // registry.
    TRemoteScreenForm* openWindow(TConnection& connection, bool fullControl);
    // What the window libraries registered: nothing unless the test
    // registers it.
    TWindowRegistry& windows() { return fWindows; }

    // Closes the logon windows left open, then waits until no logon,
    // command or logoff thread holds a connection: false when one still
    // does after the wait.
    bool settle();

private:
    std::unique_ptr<LogonFixture> fLogonFixture;
    std::unique_ptr<SeamFixture> fSeam;
    std::unique_ptr<TConnectionManager> fManager;
    TWindowRegistry fWindows;
};

} // namespace xvmtest
