/*
 * Prepares the viewer's side of a channel and the means to judge it. A Session registers a random
 * key, makeConnection puts its handle into a connection record, and openChannel turns that record
 * into a transport context through the manager in GlobalViewer. So the manager has to be set
 * before openChannel, and the Session has to outlive the channels that use its key. LogCapture
 * guards its lines with a mutex, so worker threads may log while the test reads.
 */
#include "channelsupport.h"

#include "addressbook/connection.h"
#include "core/encryption.h"
#include "network/transportcontext.h"
#include "testconnections.h"

#include <QRandomGenerator>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace xvmtest {

LogCapture::LogCapture() : fPrevious(GlobalViewer::Log)
{
    GlobalViewer::Log = this;
}

LogCapture::~LogCapture()
{
    // Puts back the log found at construction, so nested captures must end in reverse order.
    GlobalViewer::Log = fPrevious;
}

void LogCapture::log(QString text, TLogLevel level)
{
    QMutexLocker lock(&fMutex);
    fLines.append({text, level});
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&fMutex);
    QStringList out;
    for (const auto& line : fLines)
        out.append(line.first);
    return out;
}

std::optional<TLogLevel> LogCapture::levelOf(const QString& text) const
{
    QMutexLocker lock(&fMutex);
    for (const auto& line : fLines)
        if (line.first.contains(text))
            return line.second;
    return std::nullopt;
}

int LogCapture::count(const QString& text) const
{
    QMutexLocker lock(&fMutex);
    int n = 0;
    for (const auto& line : fLines)
        n += line.first.contains(text) ? 1 : 0;
    return n;
}

void LogCapture::clear()
{
    QMutexLocker lock(&fMutex);
    fLines.clear();
}

quint16 closedPort()
{
    // Bound but never listening: connects to it are refused, and no other
    // socket takes the port while this process keeps it.
    static const quint16 port = [] {
        // Port 0 lets the system choose, and getsockname reads the choice back. The descriptor is
        // left open because it is what reserves the port; a failure yields 0.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return quint16(0);
        return quint16(ntohs(a.sin_port));
    }();
    return port;
}

Session::Session()
{
    TMyEncryption::Bytes bytes(32);
    for (auto& b : bytes)
        b = uint8_t(QRandomGenerator::global()->generate());
    // The same 32 bytes go two ways: the raw copy is for the test Host, the handle for the
    // viewer's side.
    key = QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    handle = TMyEncryption::addOpenSSLKey(bytes);
}

Session::~Session()
{
    TMyEncryption::removeOpenSSLKey(handle);
}

std::unique_ptr<TConnection> makeConnection(quint16 port, const Session& session, int protocol)
{
    auto c = std::make_unique<TConnection>();
    c->Caption = QStringLiteral("Test host");
    c->PeerHost = QStringLiteral("127.0.0.1");
    c->Port = port;
    c->fSessionKeyHandle = session.handle;
    c->fHostVersion->version = 70910;
    c->fHostVersion->protocol_version = protocol;
    return c;
}

OpenedChannel openChannel(TConnection& connection, int mode, bool check)
{
    OpenedChannel ch;
    ch.ctx = GlobalViewer::ContextManager->createSharedContext();
    ch.ctx->fConnection = TestConnections::shared().hold(connection);
    ch.ctx->fMode = mode;
    ch.ok = TTransportContext::makeConnection(*ch.ctx, check);
    return ch;
}

} // namespace xvmtest

// Qt Test frees the returned text with delete[], hence qstrdup in each branch. A level without a
// name here is shown as its number.
char* toString(const std::optional<TLogLevel>& level)
{
    if (!level)
        return qstrdup("no line");
    switch (*level) {
    case TLogLevel::Information:
        return qstrdup("Information");
    case TLogLevel::Warning:
        return qstrdup("Warning");
    case TLogLevel::Error:
        return qstrdup("Error");
    }
    return qstrdup(QByteArray::number(int(*level)).constData());
}
