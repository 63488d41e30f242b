#pragma once

#include "socketstopper.h"
#include "tcpsocket.h"

#include "core/connectionhold.h"

#include <QList>
#include <QRecursiveMutex>
#include <QString>

#include <memory>

class QThread;

// One channel of the viewer to a Host: the socket, a hold on the connection
// record it belongs to and the channel mode, and after set-up the session-key
// handle and the Host's version number that the channel's protocol needs.
// The context holds its connection itself, so the record outlives the
// channel whatever the address books do meanwhile: the worker gives it a
// duplicate of its own hold (TConnectionHold::duplicate).
//
// makeConnection opens the channel: directly (through the connection's proxy
// when it has one) or through the Internet-ID relay, then the preamble, and
// with the check on, the mode, the run-time id, the session query and the
// security check under the session key. It ends when the socket is ready for
// the channel's own first byte.
//
// A context belongs to the worker thread of its channel and is not shared;
// only abort() may be called from another thread.
//
// internetConnection, the relay handshake, is defined in internetrelay.cpp
// with the rest of the Internet-ID relay; everything else in
// transportcontext.cpp.
class TTransportContext
{
public:
    // Channel modes, sent right after the preamble.
    enum TMode : qint32 {
        ModeScreen = 1,
        ModeCommands = 2,
        ModeLogon = 3,
        ModeFileTransferOld = 5,
        ModeTerminal = 9,
        ModeLogoff = 21,
        ModeDirectProbe = 22,
        ModeFileTransfer = 23
    };

    static constexpr qint32 PreambleStart = 8;
    static constexpr qint32 PreambleDirect = 2;
    static constexpr qint32 PreambleRelay = 3;
    static constexpr int DirectConnectTimeoutMs = 5000;

    TTransportContext();
    virtual ~TTransportContext();
    TTransportContext(const TTransportContext&) = delete;
    TTransportContext& operator=(const TTransportContext&) = delete;

    // True when the socket is connected, the preamble sent and, with
    // checkSecurity, authConnection succeeded. Every failure is logged.
    static bool makeConnection(TTransportContext& ctx, bool checkSecurity);
    // Mode and run-time id line; except for the logon, the session query and
    // the security check.
    static bool authConnection(TTransportContext& ctx);
    // authConnection's exchange on any byte stream, without a context: the
    // mode and the run-time id line, then (unless the mode is the logon's)
    // the session query when askSession, and the security check under the
    // key. authorizationLost as in fAuthorizationLost. Any thread.
    static bool authExchange(network::TIOHandlerQt& io, qint32 mode, const QString& runtimeId, bool askSession,
                             quint32 keyHandle, bool& authorizationLost);
    // The Internet-ID relay handshake, ending with the relay preamble on a
    // relayed or direct socket (internetrelay.cpp).
    static bool internetConnection(TTransportContext& ctx);

    // Replaces the socket by a new, unconnected one; the old one closes.
    void reCreateSocket();
    // Replaces the socket by the given one (for other time-outs).
    void setSocket(std::unique_ptr<network::TTCPSocket> socket);

    // Stops the channel from any thread: its socket, and every socket the
    // channel opens from now on (a new route, the relay, its probes), is
    // aborted, so that a worker blocked in a connect, a handshake, a read or
    // a write returns at once.
    void abort();
    bool aborted() const;
    // The group every socket of this channel belongs to.
    const std::shared_ptr<network::TSocketStopper>& stopper() const { return fStopper; }
    // The thread that created the context.
    QThread* ownerThread() const { return fOwnerThread; }

    // Name of a mode in the log lines of makeConnection.
    static QString modeName(qint32 mode);

    std::unique_ptr<network::TTCPSocket> fSocket;
    qint32 fMode = 0;
    TConnectionHold fConnection;
    quint32 fKeyHandle = 0;
    qint32 fHostVersionNumber = 0;
    // True from the start of the session part of authConnection until the
    // security check has passed: a failed makeConnection with this set means
    // that the Host no longer accepts the logon session.
    bool fAuthorizationLost = false;

private:
    friend class TTransportContextManager;
    const std::shared_ptr<network::TSocketStopper> fStopper;
    QThread* fOwnerThread = nullptr;
};

// The live contexts of the process. Contexts are created and deleted on the
// worker threads of their channels; the list is guarded by its own mutex,
// which is held only while the list itself is read or changed: a context is
// taken out of the list under it and closed and deleted after it is
// released, so that a slow close holds up no other channel.
class TTransportContextManager
{
public:
    TTransportContextManager();
    // Frees the list, not the contexts still listed.
    virtual ~TTransportContextManager();
    TTransportContextManager(const TTransportContextManager&) = delete;
    TTransportContextManager& operator=(const TTransportContextManager&) = delete;

    TTransportContext* createContext();
    // False for null or a context that is not listed (nothing changes then);
    // otherwise unlists and deletes it.
    bool deleteContext(TTransportContext* ctx);

    // A new context whose last owner's release deletes it through this
    // manager. The manager must outlive the owners.
    std::shared_ptr<TTransportContext> createSharedContext();

    int contextCount() const;
    bool isListed(const TTransportContext* ctx) const;

    // Stops a channel worker from any thread, within moments: requests the
    // thread's interruption and aborts every context it created, and every
    // one it creates from now on, so that whatever network step it is
    // blocked in returns at once. The thread still ends by itself; a caller
    // that waits for it waits no longer than that. Later workers that open
    // their channels through contexts are stopped the same way.
    void stopThread(QThread& thread);

private:
    std::unique_ptr<QRecursiveMutex> fMutex;
    QList<TTransportContext*> fContexts;
};

// The connection's proxy applied to the context's socket; its description
// ("SOCKS5 10.0.0.5:1080"), or empty when the channel goes without one.
QString applyProxy(TTransportContext& ctx);
// " (proxy: <reason>)" after a connect that failed in the proxy, else empty.
QString proxyErrorSuffix(TTransportContext& ctx);

namespace GlobalViewer {
// The process's context manager; created at start-up, never deleted.
extern TTransportContextManager* ContextManager;
} // namespace GlobalViewer
