#pragma once

#include <QByteArray>

#include <memory>

namespace network {
class TTCPSocket;
}
class TOpenSSLMsgTransportThread;

// Where the logon dialogue takes the Host's messages from and puts its own:
// the TLS batch transport on the channel's socket (tests put a Host played
// from memory there).
class IAuthMessageChannel
{
public:
    virtual ~IAuthMessageChannel() = default;

    virtual void start() = 0;
    // False once the channel has ended (closed, failed or stopped).
    virtual bool isRunning() = 0;
    // True once the handshake and the protocol number are done.
    virtual bool isInitialized() = 0;
    // PEM of the Host's certificate; empty before the handshake.
    virtual QByteArray realCertificate() = 0;
    // The oldest received message; false, with `message` empty, when none.
    virtual bool readMsg(QByteArray& message) = 0;
    // Queued for the next own turn.
    virtual void sendMsg(const QByteArray& message) = 0;
    // 0 while no failure happened; the transport's error code otherwise.
    virtual int errorCode() = 0;
    // Ends the channel and waits for it; messages not yet sent are dropped.
    virtual void stop() = 0;
};

// The TLS batch transport on a connected socket, as the TLS client that
// sends the first turn. The socket stays with the caller.
class TTlsAuthChannel final : public IAuthMessageChannel
{
public:
    explicit TTlsAuthChannel(network::TTCPSocket& socket);
    ~TTlsAuthChannel() override;
    TTlsAuthChannel(const TTlsAuthChannel&) = delete;
    TTlsAuthChannel& operator=(const TTlsAuthChannel&) = delete;

    void start() override;
    bool isRunning() override;
    bool isInitialized() override;
    QByteArray realCertificate() override;
    bool readMsg(QByteArray& message) override;
    void sendMsg(const QByteArray& message) override;
    int errorCode() override;
    void stop() override;

private:
    std::unique_ptr<TOpenSSLMsgTransportThread> fTransport;
};
