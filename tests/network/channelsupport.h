#pragma once

// What the channel tests share: the event log caught in memory, a loopback
// port that refuses connections, a connection record bound to a logon
// session whose key both the viewer and the test Host hold, and a channel
// opened the way a worker thread opens one.

#include "core/universallog.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TConnection;
class TTransportContext;

namespace xvmtest {

// Becomes GlobalViewer::Log while it lives.
class LogCapture : public TUniversalLog
{
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void log(QString text, TLogLevel level) override;
    QStringList lines() const;
    // The level of the first line that contains the text; none when no line does.
    std::optional<TLogLevel> levelOf(const QString& text) const;
    bool has(const QString& text) const { return levelOf(text).has_value(); }
    int count(const QString& text) const;
    void clear();

private:
    mutable QMutex fMutex;
    QList<QPair<QString, TLogLevel>> fLines;
    TUniversalLog* fPrevious = nullptr;
};

// A loopback port on which nothing listens (a connect is refused).
quint16 closedPort();

// A logon session: a fresh 32-byte key registered with the encryption
// service; removed again when the object goes.
struct Session
{
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    QByteArray key;
    quint32 handle = 0;
};

// A connection to the Host at 127.0.0.1:port, logged on under the session,
// whose Host speaks protocol `protocol` (version 70910).
std::unique_ptr<TConnection> makeConnection(quint16 port, const Session& session, int protocol = 8);

// A channel opened as a worker thread opens it, through the context manager
// in GlobalViewer::ContextManager.
struct OpenedChannel
{
    std::shared_ptr<TTransportContext> ctx;
    bool ok = false;
};
OpenedChannel openChannel(TConnection& connection, int mode, bool check = true);

} // namespace xvmtest

// How a failed comparison of levelOf shows the level (found by argument-dependent lookup).
char* toString(const std::optional<TLogLevel>& level);
