#pragma once

#include <QByteArray>
#include <QThread>

#include <memory>

class TMyMessage;
class TVersion;
class TSyncServerConnect;

namespace network {
class TSocketStopper;
class TTCPSocket;
class TIOHandlerQt;
} // namespace network

// The worker of one connected address-book server account: it opens a plain
// TCP connection, exchanges version records (each a message in its XML form
// behind a little-endian 64-bit length), reads the server's start word,
// runs the TLS batch transport as its client and then, every 150 ms, moves
// received frames into the account's input queue and the account's output
// queue into the transport, until the connection ends. It reports only
// through the account: errorCode 70 (no TCP connection), 60 (a server of
// version 69159 or lower) and 80 (a failed exchange, a transport that
// failed or stopped early, an input queue past its bounds, a sign-in not
// accepted in time), the queues, the certificate the server presented and
// the server's version.
//
// Created, started and deleted on the GUI thread by the account, which
// outlives it.
class TSyncServerConnectThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int PumpIntervalMs = 150;
    static constexpr int StartPollMs = 10;
    static constexpr qint32 VersionKind = 6;

    explicit TSyncServerConnectThread(TSyncServerConnect& account);
    ~TSyncServerConnectThread() override;

    // Stops the thread's socket from any thread: a connect, read, write or
    // handshake in progress returns at once, and every later one fails.
    void stopSocket();

    // The version message this viewer sends, in its XML form.
    static QByteArray versionMessage();
    // Reads the server's version reply: a 64-bit little-endian length within
    // 1..1048576, then that many bytes. `failed` tells a failed read or a
    // length out of range (errorCode 80) from bytes that arrived.
    static bool readVersionReply(network::TIOHandlerQt& io, QByteArray& reply, bool& failed);
    // The server's version record from the reply's bytes: message 1 with a
    // version record in its data. False when the reply is anything else.
    static bool parseVersionReply(const QByteArray& reply, TVersion& version);
    // A received frame as a message (both message forms); bytes that do not
    // parse give a message of code 0.
    static TMyMessage* parseFrame(const QByteArray& frame);

protected:
    void run() override;
    void runOpenSSLProcessor(network::TTCPSocket& socket);

private:
    // The sign-in has taken longer than TSyncServerLimits::signInLimitMs(),
    // not counting a certificate prompt.
    bool signInOverdue();

    TSyncServerConnect& fAccount;
    const std::shared_ptr<network::TSocketStopper> fStopper;
    qint64 fSignInClock = 0;
};
