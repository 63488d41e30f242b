#pragma once

#include "viewerauthqt.h"

#include <QString>
#include <QThread>

#include <memory>

namespace network {
class TIOHandlerQt;
}

// One logon attempt: opens a channel of mode 3 to the Host, runs the plain
// opening phase (product phrase, echo, Host facts, protocol number) and,
// unless the Host reports that this viewer's session is still logged on,
// hands the socket to the TLS logon dialogue (fAuth). The orchestration
// reads the results after `finished`.
//
// The connection is held (by the dialogue) from the construction until the
// orchestration has handled the end of the logon. A connection deleted or
// reloaded away while the logon runs ends it as a failure, never as logged
// on.
class TViewerAuthThread : public QThread
{
    Q_OBJECT

public:
    static constexpr qint32 PhraseRequest = 1;
    static constexpr qint32 Echo = 777;
    static constexpr qint32 FirstTlsHostVersion = 6;
    static constexpr int OpeningPauseMs = 500;

    // What the Host reported in the opening phase.
    struct TOpeningFacts
    {
        qint32 hostVersion = 0;
        qint32 hostProtocol = 0;
        qint32 loggedOn = 0;
    };

    TViewerAuthThread(const QString& connectionId, TMyViewerAuthCredentials* credentials);
    ~TViewerAuthThread() override;

    // Ends the logon from any thread within moments: the dialogue stops at
    // its next cycle, and the channel's socket is aborted whatever step it
    // waits in (connect, opening phase, TLS handshake, a turn of the Host).
    // The thread then ends by itself; waiting for it takes no longer.
    void stop();

    // The opening phase on a channel whose mode and run-time id are sent:
    // false on any read or write failure or a wrong echo.
    static bool runOpeningPhase(network::TIOHandlerQt& io, TOpeningFacts& facts);

    // The connection is gone: the result becomes a failure and a session key
    // the logon left in the record is forgotten. Run on the logon thread when
    // it sees the removal, and on the user-interface thread after `finished`
    // when the orchestration no longer finds the connection.
    void endForRemovedConnection();

    const QString fConnectionId;
    // The place of this logon among the logons and logoffs of its
    // connection (TLogonSequence), given when it starts; 0 when started
    // without the manager.
    quint64 fGeneration = 0;
    // Its ticket in that line while it waits for its turn, and whether it
    // was taken out of the line before it started (it never runs then).
    quint64 fTicket = 0;
    bool fWithdrawn = false;
    bool fResultLoggedOn = false;
    bool fResultHostReached = false;
    const std::unique_ptr<TMyViewerAuthQt> fAuth;

    // Pacing and time-outs; tests shorten them. The opening pause is the
    // seam's (UiSeam::TPause::LogonOpening, OpeningPauseMs in the program).
    // A read time-out of 0 keeps the socket's own (it applies to a direct
    // channel; a relayed one gets its sockets from the relay handshake).
    int fOpeningPauseMs;
    int fReadTimeoutMs = 0;

protected:
    void run() override;

private:
    void runLogon();
};
