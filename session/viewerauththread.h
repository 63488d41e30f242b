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

    // The opening phase on a channel whose mode and run-time id are sent:
    // false on any read or write failure or a wrong echo.
    static bool runOpeningPhase(network::TIOHandlerQt& io, TOpeningFacts& facts);

    const QString fConnectionId;
    bool fResultLoggedOn = false;
    bool fResultHostReached = false;
    const std::unique_ptr<TMyViewerAuthQt> fAuth;

    // Pacing and time-outs; tests shorten them. A read time-out of 0 keeps
    // the socket's own (it applies to a direct channel; a relayed one gets
    // its sockets from the relay handshake).
    int fOpeningPauseMs = OpeningPauseMs;
    int fReadTimeoutMs = 0;

protected:
    void run() override;
};
