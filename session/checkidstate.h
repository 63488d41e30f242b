#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QThread>

#include <atomic>
#include <map>
#include <set>

class TMyMessage;
class TMsgTransportThread;
class TConnection;
class TConnectionManager;
class QObject;

namespace network {
class TIOHandlerQt;
}

// Asks one Internet-ID server for the online state of a set of IDs.
class TCheckIDStateThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int DefaultPort = 5655;
    static constexpr int FallbackPort = 443;
    static constexpr int AnswerWaitMs = 20000;
    static constexpr int PollIntervalMs = 100;
    static constexpr qint64 MaxHelloReplyBytes = 1048576;
    static constexpr int StateMessageCode = 10;

    struct TMyIdServer
    {
        QString fServerAddress;
        qint32 fServerPort = 0;
        QString fProxySettings;
        std::set<QString> fIds;
        bool fIsDefaultServer = false;

        void addId(const QString& id);
    };

    TCheckIDStateThread(TMyIdServer& server, bool flag);

    // Starts one check thread per Internet-ID server of the manager's
    // connections, without waiting for them. Each thread's finished() runs
    // the receiver's slot (given with SLOT()), queued on the receiver's
    // thread; the slot applies the answer with applyStates and deletes the
    // thread later (the thread deletes itself later as well, so that it goes
    // when the receiver is gone). Every call starts fresh threads. The
    // default server is the relay's (TRelayEndpoints).
    static void checkIdConnectionsState(TConnectionManager& manager, QObject& receiver, const char* finishedSlot,
                                        bool flag);

    // The answer of a finished thread applied to the connections of its
    // server that are neither logged on nor logging on: fHostReached becomes
    // true for the state "1" and false for any other non-empty state; IDs the
    // answer does not name keep their flag. Returns the run-time ids of the
    // connections whose flag changed (to be redrawn). Nothing changes without
    // an answer. User-interface thread.
    static QList<QString> applyStates(TConnectionManager& manager, const TCheckIDStateThread& thread);

    // Groups the Internet-ID connections by server, one entry per server
    // address (case ignored; the first connection fixes the port).
    static QList<TMyIdServer> groupByServer(const QList<TConnection*>& connections);

    // "ID=state" lines of a state answer; entries that do not split into
    // exactly two parts at "=" are skipped, a repeated ID keeps its last value.
    static std::map<QString, QString> parseStates(const QByteArray& data);

    void processMsg(TMyMessage& message, TMsgTransportThread& transport);

    // Port of the first attempt.
    int firstPort() const;
    // Longest wait for the answer after the request; tests shorten it.
    void setAnswerWaitMs(int ms) { fAnswerWaitMs = ms; }
    // The same for threads created from now on (checkIdConnectionsState).
    static void setDefaultAnswerWaitMs(int ms) { sDefaultAnswerWaitMs = ms; }

    TMyIdServer fIdServer;
    bool fAnswered = false;
    std::map<QString, QString> fStates;
    bool fFlag = false;

protected:
    void run() override;

private:
    // Hello frame and the server's reply to it, before the transport starts.
    static bool sendHello(network::TIOHandlerQt& io);

    static inline std::atomic<int> sDefaultAnswerWaitMs{AnswerWaitMs};
    int fAnswerWaitMs = sDefaultAnswerWaitMs;
};
