#pragma once

// The test Host's upgrade mode: how a Host takes command 27 (Host upgrade)
// on its command channel. It answers the command or drops the connection,
// then, as a Host that installs a new package, goes offline (every new
// connection is closed at once and its logon sessions are forgotten) and
// comes back with a build of its choice, higher or the same. Knobs also make
// it stay online, or never come back. Other commands keep the command
// channel's own behaviour.

#include "host_commands.h"
#include "host_logon.h"
#include "testhost.h"

#include <QString>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace xvmpeer {

class HostUpgrade
{
public:
    static constexpr int Command = 27;

    enum class Reply {
        Answer, // the Host answers the command, then installs
        Drop    // the connection drops once the request is in
    };

    // Hooks itself into the command channel; the logon's version document
    // is replaced when the Host comes back.
    HostUpgrade(TestHost& host, HostLogon& logon, HostCommandChannel& commands);
    ~HostUpgrade();
    HostUpgrade(const HostUpgrade&) = delete;
    HostUpgrade& operator=(const HostUpgrade&) = delete;

    // ---- settings (each command takes a copy when it arrives)
    void setReply(Reply reply);
    // Goes offline this long after the command (< 0: stays online), for this
    // long (< 0: never comes back).
    void setRestart(int offlineAfterMs, int offlineForMs);
    // The build it reports once back; its OS kind and text with it.
    void setBuildAfter(qint32 build, const QString& text, qint32 clientOs = 1);

    // ---- observations
    int commandCount() const { return fCommands; }
    bool offline() const { return fOffline; }
    // Restarts that have ended (the Host is back).
    int restarts() const { return fRestarts; }

    // Joins the restart threads (the Host stays as it is then).
    void stop();

private:
    void restart(const QString& runtimeId);

    TestHost& fHost;
    HostLogon& fLogon;
    std::mutex fMutex;
    Reply fReply = Reply::Answer;
    int fOfflineAfterMs = 200;
    int fOfflineForMs = 1000;
    qint32 fBuild = 0;
    QString fText;
    qint32 fClientOs = 1;
    std::atomic<int> fCommands{0};
    std::atomic<bool> fOffline{false};
    std::atomic<int> fRestarts{0};
    std::atomic<bool> fStop{false};
    std::vector<std::thread> fThreads;
};

} // namespace xvmpeer
