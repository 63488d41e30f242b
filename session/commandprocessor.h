#pragma once

#include "channelopener.h"
#include "commandcode.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <optional>

class TConnection;

namespace network {
class TIOHandlerQt;
}

// One command to a logged-on Host on a channel of its own (mode 2): one
// encrypted request, at most one reply. A command belongs to the session
// during which it was sent and never reports into a later one.
class TCommandProcessorThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int ChannelMode = 2;
    static constexpr int DefaultAnswerWaitMs = 120000;
    static constexpr int PollIntervalMs = 100;
    static constexpr qint32 FinalWordMinHostVersion = 70179;
    // Upper bound of an encrypted reply; a Host's answers are records of a
    // few kilobytes.
    static constexpr qint32 MaxReplyBytes = 64 * 1024 * 1024;

    struct TReply
    {
        int code = 0;
        QList<QString> strings;
        QByteArray data;
    };

    TCommandProcessorThread(const QString& connectionId, const QByteArray& request);

    static void sendMessage(const QString& connectionId, TCommandCode code, const QString& s1, const QString& s2,
                            const QString& s3, const QString& s4, QList<QString>* extra, QByteArray* data,
                            std::function<void(TCommandProcessorThread&)> done);
    // Commands started by sendMessage whose finished handler has not run yet.
    static int running() { return sRunning.load(); }

    // Plaintext request: length-prefixed UTF-16 string list, then the data.
    // The codes are numbers here, as on the wire.
    static QByteArray buildRequest(int code, const QString& s1, const QString& s2, const QString& s3,
                                   const QString& s4, const QList<QString>* extra, const QByteArray* data);
    // Plaintext reply back into its code, strings (code removed) and data;
    // nothing when it is malformed or its code is not a non-zero number.
    static std::optional<TReply> parseReply(const QByteArray& reply);

    static void finishedHandler(TCommandProcessorThread& thread);
    // A reply's effect on the connection: the system information (26) is
    // stored, a keep-alive's answer (5) clears the missed keep-alives; other
    // codes change nothing.
    static void processor(TConnection& connection, int code, const QList<QString>& strings,
                          const QByteArray& data);

    // The exchange after the channel set-up: request, wait for the answer,
    // reply, closing word. Updates the three flags and fReply.
    void runExchange(network::TIOHandlerQt& io, quint32 keyHandle, qint32 hostVersionNumber,
                     const std::function<void()>& closeChannel = {});

    // Longest wait for the Host's ready word; tests shorten it.
    void setAnswerWaitMs(int ms) { fAnswerWaitMs = ms; }

    QString fConnectionId;
    // The session the command belongs to (the connection's key when it was
    // sent; a thread made without sendMessage takes the key as it starts):
    // it goes out only on a channel checked under that key, and its reply
    // reaches the connection only while that session lasts.
    std::optional<quint32> fSessionKey;
    QByteArray fRequest;
    QByteArray fReply;
    bool fReplyReceived = false;
    bool fFailed = true;
    bool fSent = false;

protected:
    void run() override;

private:
    static inline std::atomic<int> sRunning{0};
    int fAnswerWaitMs = DefaultAnswerWaitMs;
};
