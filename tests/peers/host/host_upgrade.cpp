/*
 * Plays out a Host upgrade. A hook on the command channel picks out the upgrade command and starts
 * a thread that takes the Host offline and later brings it back, while the hook's own return value
 * settles at once what becomes of the request. Settings and the thread list are shared under
 * fMutex; the flags and counters are atomics.
 */
#include "host_upgrade.h"

namespace xvmpeer {

HostUpgrade::HostUpgrade(TestHost& host, HostLogon& logon, HostCommandChannel& commands)
    : fHost(host)
    , fLogon(logon)
{
    commands.setCommandHook(
        [this](const HostChannel& channel, const HostCommand& command) -> std::optional<HostCommandChannel::Behaviour> {
            // The command number is matched as decimal text, "27", in the last string; nullopt
            // passes on any other command.
            if (command.strings.isEmpty() || command.strings.last() != QString::number(Command))
                return std::nullopt;
            ++fCommands;
            Reply reply;
            {
                std::lock_guard lock(fMutex);
                reply = fReply;
                // fStop is tested under the mutex that stop() holds to set it, so no thread can
                // join the list after stop() has emptied it and be left unjoined.
                if (!fStop)
                    fThreads.emplace_back([this, id = channel.runtimeId] { restart(id); });
            }
            return reply == Reply::Drop ? HostCommandChannel::Behaviour::Drop : HostCommandChannel::Behaviour::Answer;
        });
}

HostUpgrade::~HostUpgrade()
{
    stop();
}

void HostUpgrade::stop()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(fMutex);
        fStop = true;
        threads.swap(fThreads);
    }
    // Joined without the lock: restart() takes fMutex to copy its settings, so a join under it
    // could deadlock.
    for (std::thread& t : threads)
        t.join();
}

void HostUpgrade::setReply(Reply reply)
{
    std::lock_guard lock(fMutex);
    fReply = reply;
}

void HostUpgrade::setRestart(int offlineAfterMs, int offlineForMs)
{
    std::lock_guard lock(fMutex);
    fOfflineAfterMs = offlineAfterMs;
    fOfflineForMs = offlineForMs;
}

void HostUpgrade::setBuildAfter(qint32 build, const QString& text, qint32 clientOs)
{
    std::lock_guard lock(fMutex);
    fBuild = build;
    fText = text;
    fClientOs = clientOs;
}

void HostUpgrade::restart(const QString& runtimeId)
{
    int after = 0;
    int offlineFor = 0;
    qint32 build = 0;
    QString text;
    qint32 os = 1;
    {
        std::lock_guard lock(fMutex);
        after = fOfflineAfterMs;
        offlineFor = fOfflineForMs;
        build = fBuild;
        text = fText;
        os = fClientOs;
    }
    if (after < 0)
        return;
    pauseUnlessStopped(fStop, after);
    if (fStop)
        return;
    // The installer stops the Host: its logons go with it.
    fOffline = true;
    fHost.setOffline(true);
    fHost.removeSession(runtimeId);
    if (offlineFor < 0)
        return;
    pauseUnlessStopped(fStop, offlineFor);
    if (fStop)
        return;
    // Set before connections are taken again, so that nobody meets the old document after the
    // restart. A build of 0 keeps the old one.
    if (build > 0)
        fLogon.setHostVersion(HostLogon::versionXml(build, 0, text, 8, os), QStringLiteral("02:00:00:00:00:27"));
    fHost.setOffline(false);
    fOffline = false;
    ++fRestarts;
}

} // namespace xvmpeer
