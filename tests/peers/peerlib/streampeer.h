#pragma once

// The Host's side of the stream transport, for tests and for trying the
// viewer by hand. A reader thread decodes the viewer's blocks, a writer
// thread sends what the test queues plus keep-alives; the test can make the
// peer go silent, stop reading, change keys, and send oversized, malformed or
// cut-off blocks.

#include "peerio.h"
#include "streamframing.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace xvmpeer {

class StreamPeer
{
public:
    StreamPeer();
    ~StreamPeer();
    StreamPeer(const StreamPeer&) = delete;
    StreamPeer& operator=(const StreamPeer&) = delete;

    // Listens on loopback; start() then accepts one connection in the
    // background and serves it.
    bool listen(const QByteArray& address = "127.0.0.1", quint16 port = 0);
    quint16 port() const { return fListener.port(); }
    void start();
    // Serves an already connected descriptor (the peer owns it from now on).
    void serve(int fd);

    bool isConnected() const { return fConnected; }
    // The viewer closed the connection, or it failed.
    bool connectionClosed() const { return fClosed; }

    // Settings; each applies to blocks encoded or decoded after the call.
    void setPacking(Packing packing);
    // Key of the blocks this peer sends; empty: not encrypted.
    void setSendKey(const QByteArray& key);
    // Keys tried in turn on each received block; empty list: not encrypted.
    void setReceiveKeys(const QList<QByteArray>& keys);
    // Keep-alive after this much idle time; 0: never (a silent peer).
    void setKeepAliveInterval(int ms) { fKeepAliveMs = ms; }
    // false: stop reading from the socket (a stalled peer).
    void setReading(bool on);
    // Sends every received message straight back.
    void setEcho(bool on) { fEcho = on; }
    // false: count received messages without keeping them (long runs).
    void setKeepReceived(bool on) { fKeepReceived = on; }
    // Called on the reader thread for every received message.
    void setObserver(std::function<void(const PeerMessage&)> observer);

    // Outgoing, written in order by the writer thread.
    void send(qint32 code, const QByteArray& payload);
    // All messages in one block.
    void sendBatch(const QList<PeerMessage>& messages);
    // Exactly these bytes.
    void sendRaw(const QByteArray& bytes);
    // Closes the connection once everything queued before has been written.
    void closeAfterQueued();
    // Once everything queued before has been written, ends this side's
    // sending (no more blocks or keep-alives) and goes on reading.
    void finishSending();
    // Closes the connection at once.
    void closeNow();
    // Bytes queued but not yet written.
    qint64 pendingBytes() const;
    qint64 bytesWritten() const { return fBytesWritten; }

    // Incoming.
    QList<PeerMessage> takeReceived();
    int receivedCount() const;
    int blocksReceived() const { return fBlocks; }
    // Every message received so far, also those not kept.
    qint64 messagesReceived() const { return fMessages; }
    qint64 payloadBytesReceived() const { return fPayloadBytes; }
    int keepAlivesReceived() const { return fKeepAlives; }
    // Index into the receive keys that opened the last block; -1 unencrypted
    // or none yet.
    int lastKeyIndex() const { return fLastKeyIndex; }
    // Empty while the viewer's bytes made sense; otherwise what was wrong.
    QString protocolError() const;

private:
    struct Item
    {
        QByteArray bytes;
        bool close = false;
        bool finishSending = false;
    };

    void runConnection(int fd);
    void readerLoop();
    void writerLoop();
    void enqueue(Item item);
    void fail(const QString& why);
    QByteArray packNow(const QByteArray& batch);

    Listener fListener;
    std::unique_ptr<PlainStream> fStream;
    std::thread fMainThread;
    std::thread fWriterThread;
    std::atomic<bool> fStop{false};
    std::atomic<bool> fConnected{false};
    std::atomic<bool> fClosed{false};

    mutable std::mutex fMutex; // settings, queue, received list, error
    std::condition_variable fWake;
    std::deque<Item> fQueue;
    qint64 fQueuedBytes = 0;
    Packing fPacking = Packing::Zlib;
    QByteArray fSendKey;
    QList<QByteArray> fReceiveKeys;
    std::function<void(const PeerMessage&)> fObserver;
    QList<PeerMessage> fReceived;
    QString fError;

    std::atomic<int> fKeepAliveMs{2000};
    std::atomic<bool> fReading{true};
    std::atomic<bool> fEcho{false};
    std::atomic<bool> fKeepReceived{true};
    std::atomic<qint64> fMessages{0};
    std::atomic<qint64> fPayloadBytes{0};
    std::atomic<qint64> fBytesWritten{0};
    std::atomic<int> fBlocks{0};
    std::atomic<int> fKeepAlives{0};
    std::atomic<int> fLastKeyIndex{-1};
};

} // namespace xvmpeer
