#pragma once

#include <QString>
#include <QThread>

// Tells a Host on a channel of its own (mode 21) that this viewer's logon
// there is over. A logoff ends one session, the one it was made for: it
// carries that session's key, and tells the Host nothing when the connection
// has another key by the time the channel is open (the logon it meant to end
// is gone already, and a later one is not its to end).
class TLogoffThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int ChannelMode = 21;
    static constexpr qint32 AnswerMinHostVersion = 68001;

    // The session of the connection as the thread starts.
    explicit TLogoffThread(const QString& runtimeId);
    // The session with that key (a key handle, see TConnection).
    TLogoffThread(const QString& runtimeId, quint32 sessionKey);

    // Ends the logoff from any thread within moments: its channel is aborted
    // whatever step it waits in (set-up, the word, the Host's answer), and a
    // channel it opens later is refused. The thread then ends by itself.
    void stop();

    QString fConnectionId;
    // 0: the connection's key when the thread starts.
    quint32 fSessionKey = 0;
    // The logoff word went out to the Host.
    bool fSent = false;

protected:
    void run() override;
};
