#pragma once

// The Host's side of the command channel (mode 2) and the logoff channel
// (mode 21), installed into a TestHost as mode handlers.

#include "testhost.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <mutex>

namespace xvmpeer {

struct HostCommand
{
    QStringList strings; // the request's list, code last
    QByteArray data;
    bool finalWord = false; // the viewer's closing 0 arrived
};

class HostCommandChannel
{
public:
    enum class Behaviour {
        Answer, // 5 and 26 get a reply with their code, others no reply data
        Stall,  // keeps saying "not yet" until the viewer goes; a logoff gets no answer
                // while the channel lasts
        Drop,   // closes once the request is in
        Silent  // takes the request (or the logoff word), then says nothing
                // while the channel lasts
    };

    // key: the session key (32 bytes) the viewer encrypts under.
    explicit HostCommandChannel(const QByteArray& key) : fKey(key) {}

    void install(TestHost& host);
    // Each channel under the key of its own logon session (the Host's
    // sessions, as its logon side hands them out) instead of the one key.
    void useSessionKeys(bool on) { fSessionKeys = on; }
    void setBehaviour(Behaviour behaviour);
    // The data of the reply to 26 (the Host's system-information document).
    void setSystemInformation(const QByteArray& document);
    // Answer the logoff word with a word of its own.
    void setLogoffAnswer(bool on);

    QList<HostCommand> commands() const;
    QList<qint32> logoffWords() const;

private:
    void serveCommand(ByteStream& stream, const std::atomic<bool>& stop, const QByteArray& key);
    void serveLogoff(ByteStream& stream, const std::atomic<bool>& stop);

    const QByteArray fKey;
    std::atomic<bool> fSessionKeys{false};
    mutable std::mutex fMutex;
    Behaviour fBehaviour = Behaviour::Answer;
    QByteArray fSystemInformation;
    bool fLogoffAnswer = true;
    QList<HostCommand> fCommands;
    QList<qint32> fLogoffWords;
};

} // namespace xvmpeer
