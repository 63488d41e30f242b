#pragma once

// The test Internet-ID server and hub, on loopback only. It reads the
// viewer's hello, answers with the two replies, and then either redirects the
// viewer to a hub (another instance of this class on another loopback address
// and the same port), refuses it, or relays its bytes to the relay listener
// of a test Host that registered under the requested ID. Every hello is
// recorded for the tests.

#include "peerio.h"
#include "peerthreads.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace xvmpeer {

struct IdHello
{
    qint32 code = -1;
    QString peerId;
    QString pinHash;
    QString secret;
    QString viewerId;      // the element "id" of the version record in the hello
    QByteArray version;    // that record's document
    quint16 localPort = 0; // the port the hello arrived on
    QString outcome;       // "relay", "redirect", "refused", "no host", ...
};

class TestIdServer
{
public:
    enum class Fault {
        None,
        CloseAfterFirstReply, // the second reply never comes
        FirstReplyTooLong,    // declares 2 MiB for the first reply
        SecondReplyTooLong,   // declares 2 MiB for the second reply
        Silent                // reads the hello and never answers
    };

    TestIdServer();
    ~TestIdServer();
    TestIdServer(const TestIdServer&) = delete;
    TestIdServer& operator=(const TestIdServer&) = delete;

    // May be called more than once (the server's own port and the fallback).
    bool listen(const QByteArray& address, quint16 port = 0);
    // Port of the i-th listener.
    quint16 port(int i = 0) const;
    void start();
    void stop();

    // A Host reachable through this server. An empty PIN lets any hello in;
    // otherwise the hello must carry its hash.
    void addHost(const QString& id, const QByteArray& relayAddress, quint16 relayPort, const QString& pin = {});
    // Every hello is redirected to this hub (empty: no redirect).
    void setRedirect(const QString& hub);
    // The relay reply names no hub but this extra address for the probes.
    void setExtraCandidate(const QString& address);
    void setFault(Fault fault) { fFault = fault; }

    QList<IdHello> hellos() const;
    int helloCount() const;
    int relaysStarted() const { return fRelays; }
    int openConnections() const { return fOpen; }
    void clearRecords();

private:
    struct HostEntry
    {
        QByteArray address;
        quint16 port = 0;
        QString pin;
    };

    void serve(int fd, quint16 localPort);
    void relay(PlainStream& viewer, const HostEntry& host);

    std::vector<std::unique_ptr<Listener>> fListeners;
    PeerThreads fThreads;

    mutable std::mutex fMutex; // settings and records
    std::map<QString, HostEntry> fHosts;
    QString fRedirect;
    QString fExtraCandidate;
    QList<IdHello> fHellos;

    std::atomic<Fault> fFault{Fault::None};
    std::atomic<int> fRelays{0};
    std::atomic<int> fOpen{0};
};

} // namespace xvmpeer
