#pragma once

#include "network/iohandler.h"

namespace network {

// A byte stream over two in-memory buffers: reads take bytes from the input
// given to it, writes are collected. It never waits: a read that asks for more
// bytes than are left fails and, like a socket, leaves the stream
// disconnected. Tests and fuzz targets run protocol code on it against canned
// peer bytes.
class TMemoryIOHandler final : public TIOHandlerQt
{
public:
    explicit TMemoryIOHandler(QByteArray input = {}, QString peer = QStringLiteral("127.0.0.1"));
    ~TMemoryIOHandler() = default;

    bool readData(qint64 n, QByteArray& out) override;
    bool writeData(const QByteArray& data) override;
    bool connected() override { return fConnected; }
    bool checkForDataOnSource(int ms) override;
    QString peerIp() override { return fPeer; }

    void appendInput(const QByteArray& bytes) { fInput.append(bytes); }
    qsizetype inputLeft() const { return fInput.size() - fReadPos; }
    const QByteArray& written() const { return fWritten; }
    void clearWritten() { fWritten.clear(); }
    // Writes beyond this many bytes in total fail (negative: no limit).
    void setWriteLimit(qint64 bytes) { fWriteLimit = bytes; }
    void close() { fConnected = false; }

private:
    QByteArray fInput;
    qsizetype fReadPos = 0;
    QByteArray fWritten;
    QString fPeer;
    qint64 fWriteLimit = -1;
    bool fConnected = true;
};

} // namespace network
