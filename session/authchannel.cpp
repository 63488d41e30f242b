/*
 * Adapts the TLS transport thread to the message channel interface by forwarding calls to one
 * thread object that it owns. The thread is created with the channel but runs only after start(),
 * and stop() ends it.
 */
#include "authchannel.h"

#include "network/openssltransport.h"
#include "network/tcpsocket.h"

TTlsAuthChannel::TTlsAuthChannel(network::TTCPSocket& socket)
    : fTransport(std::make_unique<TOpenSSLMsgTransportThread>(socket, false, QByteArray(), QByteArray()))
{
}

TTlsAuthChannel::~TTlsAuthChannel()
{
    // A QThread must not be destroyed while it runs, so it is ended before the member goes.
    stop();
}

void TTlsAuthChannel::start()
{
    // A finished QThread could be started again; this check makes the channel good for one run.
    if (fTransport && !fTransport->isRunning() && !fTransport->isFinished())
        fTransport->start(QThread::InheritPriority);
}

bool TTlsAuthChannel::isRunning()
{
    return fTransport && fTransport->isRunning();
}

bool TTlsAuthChannel::isInitialized()
{
    return fTransport && fTransport->fInitialized;
}

QByteArray TTlsAuthChannel::realCertificate()
{
    return fTransport ? fTransport->realCertificate() : QByteArray();
}

bool TTlsAuthChannel::readMsg(QByteArray& message)
{
    if (!fTransport) {
        message.clear();
        return false;
    }
    return fTransport->readMsg(message);
}

void TTlsAuthChannel::sendMsg(const QByteArray& message)
{
    if (fTransport)
        fTransport->sendMsg(message);
}

int TTlsAuthChannel::errorCode()
{
    return fTransport ? int(fTransport->fErrorCode) : 0;
}

void TTlsAuthChannel::stop()
{
    if (!fTransport)
        return;
    // The request only sets a flag; wait() then blocks until the thread has returned.
    fTransport->requestInterruption();
    fTransport->wait();
}
