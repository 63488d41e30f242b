#pragma once

// The two halves of the screen channel after the opening exchange, free of
// threads so that they can be driven and fuzzed on in-memory bytes:
// TScreenChannelReader reads and handles one Host packet at a time,
// TScreenChannelWriter sends the viewer's packets one pass at a time. The
// input and output threads only loop over them.
//
// Both write whole packets (kind, length and body in one write) under the
// channel's write lock, so viewer packets never interleave on the wire.

#include "framepayload.h"
#include "screenprotocol.h"

#include "core/message.h"
#include "network/msgmanager.h"

#include <QByteArray>
#include <QRecursiveMutex>

#include <functional>
#include <memory>

class IRenderSink;

namespace network {
class TIOHandlerQt;
}

// The open channel as its threads see it: the byte stream, the session-key
// handle its packets are encrypted under and the Host's version number.
struct TScreenChannel
{
    network::TIOHandlerQt* io = nullptr;
    quint32 keyHandle = 0;
    qint32 hostVersion = 0;
};

class TScreenChannelReader
{
public:
    enum TPacketResult {
        PacketHandled, // go on with the next packet
        HostEnded,     // kind 5: the Host ends the session
        PacketFailed   // endState() says why
    };

    TScreenChannelReader(const TScreenChannel& channel, QRecursiveMutex& writeLock, IRenderSink& sink,
                         TMsgManager<TMyMessage>& messages, TMsgManager<TMyMessage>& auxMessages);
    ~TScreenChannelReader();
    TScreenChannelReader(const TScreenChannelReader&) = delete;
    TScreenChannelReader& operator=(const TScreenChannelReader&) = delete;

    // Receives the Host's code-11 messages and takes them over; without one
    // they go to the message manager like the others.
    void setFilesRequestHandler(std::function<void(TMyMessage*)> handler) { fFilesRequestHandler = std::move(handler); }
    // Null: frame payloads are read, decrypted and dropped.
    void setFrameReader(std::unique_ptr<IFramePayloadReader> reader);

    // Reads one packet and acts on it. A length below 0 or above its limit
    // cannot be followed and fails as a read (end state 6); only a message
    // longer than the packet limit is read in pieces and dropped, with a
    // warning, and the session goes on.
    TPacketResult readPacket();
    // The decrypted payload of one frame packet; false when the session must
    // end (the end state is then set). An empty payload is accepted as is.
    bool processFramesData(QByteArray& payload);

    qint32 endState() const { return fEndState; }

private:
    TPacketResult fail(qint32 endState);
    // Reads an int32 big-endian length; false (end state 6) on a failed read.
    bool readLength(qint32& length);
    // Reads a body of `length` bytes, 0 <= length <= limit; false with end
    // state 6 otherwise or on a failed read.
    bool readBody(qint32 length, qint64 limit, QByteArray& body);
    // Reads `length` bytes a piece at a time and drops them; false with end
    // state 6 on a failed read.
    bool skipBody(qint32 length);
    // Decrypts in place; an empty body stays empty. False: end state 8.
    bool decrypt(QByteArray& body);
    TPacketResult readFramePacket();
    TPacketResult readMonitorList();
    TPacketResult readMessage(bool aux);

    TScreenChannel fChannel;
    QRecursiveMutex& fWriteLock;
    IRenderSink& fSink;
    TMsgManager<TMyMessage>& fMessages;
    TMsgManager<TMyMessage>& fAuxMessages;
    std::function<void(TMyMessage*)> fFilesRequestHandler;
    std::unique_ptr<IFramePayloadReader> fFrameReader;
    qint32 fEndState = TScreenProtocol::EndNone;
};

class TScreenChannelWriter
{
public:
    static constexpr qint64 KeepAliveIntervalMs = 2000;
    static constexpr qint64 ProbeIntervalMs = 10000;

    enum TPassResult {
        PassIdle,   // no input events were waiting; the caller pauses briefly
        PassEvents, // an event block went out; the next pass may follow at once
        PassFailed  // endState() says why
    };

    // Compresses one event block; false when it could not. Replaceable so
    // that a failed compression can be tested.
    using TCompressor = std::function<bool(const QByteArray& block, QByteArray& packed)>;

    // The keep-alive and probe clocks start here (TTickCount).
    TScreenChannelWriter(const TScreenChannel& channel, QRecursiveMutex& writeLock, IRenderSink& sink,
                         TMsgManager<TMyMessage>& messages, TMsgManager<TMyMessage>& auxMessages, bool useZstd);
    TScreenChannelWriter(const TScreenChannelWriter&) = delete;
    TScreenChannelWriter& operator=(const TScreenChannelWriter&) = delete;

    // Empty: zstd at level 3 or a zlib stream, as the channel decided.
    void setCompressor(TCompressor compressor) { fCompressor = std::move(compressor); }

    // One pass: queued messages (second manager, then first), the kind-6
    // packet once, a keep-alive when due, then the waiting input events as
    // one block, or a throughput probe queued when none waited and one is due.
    TPassResult runPass();

    qint32 endState() const { return fEndState; }
    bool sessionValueSent() const { return fSessionValueSent; }

    // The plain block of the events, 20 bytes each, in list order.
    static QByteArray eventBlock(const QList<base::TMyInputEvent*>& events);
    // zstd at level 3 or a zlib stream at the default level; false on
    // failure, also for an empty zstd result.
    static bool compressBlock(const QByteArray& block, bool useZstd, QByteArray& packed);

private:
    bool sendMessages(TMsgManager<TMyMessage>& manager, qint32 kind);
    bool writePacket(const QByteArray& bytes);
    TPassResult fail(qint32 endState);

    TScreenChannel fChannel;
    QRecursiveMutex& fWriteLock;
    IRenderSink& fSink;
    TMsgManager<TMyMessage>& fMessages;
    TMsgManager<TMyMessage>& fAuxMessages;
    const bool fUseZstd;
    TCompressor fCompressor;
    qint64 fLastKeepAlive = 0;
    qint64 fLastProbe = 0;
    bool fSessionValueSent = false;
    qint32 fEndState = TScreenProtocol::EndNone;
};

// A viewer packet as it goes on the wire: the int32 big-endian kind, and
// for packets with a body its int32 big-endian length and the body.
QByteArray screenPacket(qint32 kind);
QByteArray screenPacket(qint32 kind, const QByteArray& body);
// The kind and an int32 big-endian value (kind 6).
QByteArray screenValuePacket(qint32 kind, qint32 value);
