#pragma once

// The Host's side of the command channel (mode 2) and the logoff channel
// (mode 21), installed into a TestHost as mode handlers.

#include "testhost.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>
#include <mutex>
#include <optional>

namespace xvmpeer {

struct HostCommand
{
    QString runtimeId;   // the connection the command came for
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

    // key: the session key (32 bytes) the viewer encrypts under; empty: the
    // key of the test Host's session of the channel's run-time id.
    explicit HostCommandChannel(const QByteArray& key = {}) : fKey(key) {}

    void install(TestHost& host);
    void setBehaviour(Behaviour behaviour);
    // Decides how one command is answered once its request is in (a mode of
    // the Host that acts on particular commands); nothing keeps the
    // channel's behaviour. Runs on the channel's thread.
    using CommandHook = std::function<std::optional<Behaviour>(const HostChannel& channel, const HostCommand& command)>;
    void setCommandHook(CommandHook hook);
    // The data of the reply to 26 (the Host's system-information document).
    void setSystemInformation(const QByteArray& document);
    // Answer the logoff word with a word of its own.
    void setLogoffAnswer(bool on);
    // A logoff word ends the test Host's session of the channel's run-time
    // id, as a Host's does.
    void setEndSessionOnLogoff(bool on);
    // Pauses of a logoff: before the Host reads the word (it waits in the
    // socket meanwhile), and after it ended the session, before its answer.
    void setLogoffDelays(int beforeReadMs, int beforeAnswerMs);
    // Commands: the Host works this long before its first ready word.
    void setAnswerDelay(int ms);

    QList<HostCommand> commands() const;
    // The string lists of the commands with this code, per connection, in
    // the order they came.
    QMap<QString, QList<QStringList>> commandsByConnection(const QString& code) const;
    QList<qint32> logoffWords() const;

private:
    void serveCommand(const HostChannel& channel, ByteStream& stream, const std::atomic<bool>& stop);
    void serveLogoff(const HostChannel& channel, ByteStream& stream, const std::atomic<bool>& stop);

    const QByteArray fKey;
    TestHost* fHost = nullptr;
    bool fEndSession = false;
    int fLogoffReadDelay = 0;
    int fLogoffAnswerDelay = 0;
    int fAnswerDelay = 0;
    mutable std::mutex fMutex;
    Behaviour fBehaviour = Behaviour::Answer;
    CommandHook fHook;
    QByteArray fSystemInformation;
    bool fLogoffAnswer = true;
    QList<HostCommand> fCommands;
    QList<qint32> fLogoffWords;
};

} // namespace xvmpeer
