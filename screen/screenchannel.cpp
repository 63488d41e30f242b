/*
 * Reads the Host's packets one at a time and sends the viewer's in passes, the two directions of
 * an open screen channel. The reader picks a branch by packet kind, checks the length, reads and
 * where needed decrypts the body, and passes the result to the sink, the frame reader or a message
 * manager. The writer sends queued messages first, then its one-time and timed packets, then the
 * waiting input events as one compressed and encrypted block. Both sides write under the same
 * lock, since the reader answers pings and frames itself. A failure leaves an end state for the
 * caller to fetch.
 */
#include "screenchannel.h"

#include "monitorinfo.h"
#include "rendersink.h"
#include "screenlimits.h"

#include "core/compression.h"
#include "core/encryption.h"
#include "core/tickcount.h"
#include "network/iohandler.h"

#include <QMutexLocker>
#include <QtDebug>
#include <QtEndian>

using TP = TScreenProtocol;

// ---- packets and limits

QByteArray screenPacket(qint32 kind)
{
    QByteArray out(4, '\0');
    qToBigEndian<qint32>(kind, out.data());
    return out;
}

QByteArray screenPacket(qint32 kind, const QByteArray& body)
{
    // The length counts the body as it is sent, after compression and encryption. A body of 20
    // bytes gives a packet of 28 bytes with 00 00 00 14 at offset 4. The size must fit an int32.
    QByteArray out(8, '\0');
    qToBigEndian<qint32>(kind, out.data());
    qToBigEndian<qint32>(qint32(body.size()), out.data() + 4);
    out.append(body);
    return out;
}

QByteArray screenValuePacket(qint32 kind, qint32 value)
{
    // The value stands where other packets have their length, and no body follows: kind 6 with
    // value 0 is 00 00 00 06 00 00 00 00.
    QByteArray out(8, '\0');
    qToBigEndian<qint32>(kind, out.data());
    qToBigEndian<qint32>(value, out.data() + 4);
    return out;
}

namespace {

bool writeUnit(network::TIOHandlerQt& io, QRecursiveMutex& lock, const QByteArray& bytes)
{
    // Held until the write returns, so a slow write by one side also delays the other, for example
    // the reader's answer to a ping.
    QMutexLocker locker(&lock);
    return io.writeData(bytes);
}

} // namespace

// ---- reader

TScreenChannelReader::TScreenChannelReader(const TScreenChannel& channel, QRecursiveMutex& writeLock,
                                           IRenderSink& sink, TMsgManager<TMyMessage>& messages,
                                           TMsgManager<TMyMessage>& auxMessages)
    : fChannel(channel), fWriteLock(writeLock), fSink(sink), fMessages(messages), fAuxMessages(auxMessages)
{
}

TScreenChannelReader::~TScreenChannelReader() = default;

void TScreenChannelReader::setFrameReader(std::unique_ptr<IFramePayloadReader> reader)
{
    fFrameReader = std::move(reader);
}

TScreenChannelReader::TPacketResult TScreenChannelReader::fail(qint32 endState)
{
    fEndState = endState;
    return PacketFailed;
}

bool TScreenChannelReader::readLength(qint32& length)
{
    if (fChannel.io->readInt32(length, true))
        return true;
    fEndState = TP::EndInputOutput;
    return false;
}

bool TScreenChannelReader::readBody(qint32 length, qint64 limit, QByteArray& body)
{
    // Cleared first, so that a rejected or zero length leaves an empty body and not the caller's
    // old content.
    body.clear();
    if (length < 0 || length > limit) {
        // The rest of the stream can no longer be read in step with the Host.
        fEndState = TP::EndInputOutput;
        return false;
    }
    if (length == 0)
        return true;
    if (fChannel.io->readData(length, body))
        return true;
    fEndState = TP::EndInputOutput;
    return false;
}

bool TScreenChannelReader::skipBody(qint32 length)
{
    constexpr qint64 Piece = 1048576;
    QByteArray piece;
    // Reading in pieces keeps the memory use at about one piece whatever the length. For 2621440
    // bytes the pieces are 1048576, 1048576 and 524288; left then drops to -524288 and the loop
    // ends.
    for (qint64 left = length; left > 0; left -= Piece) {
        if (!fChannel.io->readData(qMin(left, Piece), piece)) {
            fEndState = TP::EndInputOutput;
            return false;
        }
    }
    return true;
}

bool TScreenChannelReader::decrypt(QByteArray& body)
{
    // Packets may be empty; an empty body was never encrypted.
    if (body.isEmpty() || TMyEncryptionQt::decryptData(fChannel.keyHandle, body))
        return true;
    fEndState = TP::EndEncryption;
    return false;
}

TScreenChannelReader::TPacketResult TScreenChannelReader::readPacket()
{
    qint32 kind = 0;
    if (!fChannel.io->readInt32(kind, true))
        return fail(TP::EndInputOutput);

    switch (kind) {
    case TP::HostFrame:
        return readFramePacket();
    case TP::HostEnd:
        return HostEnded;
    // The content is not used, but it has to be read: otherwise the next call would take its first
    // four bytes for a packet kind.
    case TP::HostDiscard: {
        qint32 length = 0;
        QByteArray body;
        if (!readLength(length) || !readBody(length, TScreenChannelLimits::maxPacketBytes(), body))
            return PacketFailed;
        return PacketHandled;
    }
    // This packet has no body. A message is made up for it so that it reaches the screen thread
    // through the same list as received ones, and processRspMsg() turns it into a signal there.
    case TP::HostClipboardChanged: {
        auto* message = new TMyMessage();
        message->code = TP::MsgHostClipboardChanged;
        fMessages.receiveMessageAdd(message);
        return PacketHandled;
    }
    case TP::HostMonitorList:
        return readMonitorList();
    case TP::HostPing:
        // Written directly by the reading side instead of being queued for the writer, so the
        // answer does not wait for the next pass.
        if (!writeUnit(*fChannel.io, fWriteLock, screenPacket(TP::ViewerPong)))
            return fail(TP::EndInputOutput);
        return PacketHandled;
    case TP::HostMessage:
        return readMessage(false);
    case TP::HostAuxMessage:
        return readMessage(true);
    default:
        // Kinds without a body, and kinds this viewer does not know.
        return PacketHandled;
    }
}

TScreenChannelReader::TPacketResult TScreenChannelReader::readFramePacket()
{
    qint32 length = 0;
    if (!readLength(length))
        return PacketFailed;
    // The acknowledgement goes out before the payload is read and decoded. The length is tested
    // first so that none is sent for an empty frame or for a length that readBody() is about to
    // reject.
    if (length > 0 && length <= TScreenChannelLimits::maxPacketBytes() &&
        TP::hostWantsFrameAck(fChannel.hostVersion) &&
        !writeUnit(*fChannel.io, fWriteLock, screenPacket(TP::ViewerPong)))
        return fail(TP::EndInputOutput);
    QByteArray payload;
    // The order of the tests matters: decryption runs only on a body that was read completely.
    if (!readBody(length, TScreenChannelLimits::maxPacketBytes(), payload) || !decrypt(payload))
        return PacketFailed;
    return processFramesData(payload) ? PacketHandled : PacketFailed;
}

bool TScreenChannelReader::processFramesData(QByteArray& payload)
{
    if (payload.isEmpty() || !fFrameReader)
        return true;
    // The frame reader reports its result as an end state, which is kept here so that a bad frame
    // ends the session the same way as a failed read.
    const qint32 endState = fFrameReader->readFrames(payload);
    if (endState == TP::EndNone)
        return true;
    fEndState = endState;
    return false;
}

TScreenChannelReader::TPacketResult TScreenChannelReader::readMonitorList()
{
    qint32 length = 0;
    QByteArray body;
    // The body is read before the Host's version is looked at, so the stream stays in step even
    // when the list is then ignored.
    if (!readLength(length) || !readBody(length, TScreenChannelLimits::maxMonitorListBytes(), body))
        return PacketFailed;
    // Older Hosts send the list in a form this viewer does not read.
    if (!TP::hostEncryptsDocuments(fChannel.hostVersion))
        return PacketHandled;
    if (!decrypt(body))
        return PacketFailed;
    TXmlMonitorInfoList list;
    list.unSerialize(body);
    fSink.updateMonitorInfo(list);
    return PacketHandled;
}

TScreenChannelReader::TPacketResult TScreenChannelReader::readMessage(bool aux)
{
    qint32 length = 0;
    if (!readLength(length))
        return PacketFailed;
    if (length <= 0)
        return PacketHandled;
    // Dropped rather than ending the session: a Host that sends it again
    // would otherwise make the window reconnect over and over.
    if (length > TScreenChannelLimits::maxPacketBytes()) {
        // The bytes must still leave the stream, or the next packet kind would be read from the
        // middle of this message.
        if (!skipBody(length))
            return PacketFailed;
        qWarning("Screen channel: a message of %d bytes from the Host is longer than %lld bytes; it was dropped",
                 int(length), static_cast<long long>(TScreenChannelLimits::maxPacketBytes()));
        return PacketHandled;
    }
    QByteArray body;
    if (!readBody(length, TScreenChannelLimits::maxPacketBytes(), body))
        return PacketFailed;
    // Auxiliary messages are decrypted for every Host version, the others only when the Host
    // encrypts its documents.
    const bool encrypted = aux || TP::hostEncryptsDocuments(fChannel.hostVersion);
    if (encrypted && !decrypt(body))
        return PacketFailed;
    // A message that does not parse is still handed on, with what it holds.
    auto message = std::make_unique<TMyMessage>();
    message->unSerialize(body);
    // Clipboard traffic in the clear could come from anyone on the path: it
    // would write the local clipboard or read the offered files.
    if (!encrypted && TP::isClipboardMessage(message->code))
        return PacketHandled;
    // Exactly one receiver takes over the message. The auxiliary test comes first, so a files
    // request that arrives in an auxiliary packet goes to the auxiliary list and not to the
    // handler.
    if (aux) {
        fAuxMessages.receiveMessageAdd(message.release());
    } else if (message->code == TP::MsgClipboardFilesRequest && fFilesRequestHandler) {
        fFilesRequestHandler(message.release());
    } else {
        fMessages.receiveMessageAdd(message.release());
    }
    return PacketHandled;
}

// ---- writer

TScreenChannelWriter::TScreenChannelWriter(const TScreenChannel& channel, QRecursiveMutex& writeLock,
                                           IRenderSink& sink, TMsgManager<TMyMessage>& messages,
                                           TMsgManager<TMyMessage>& auxMessages, bool useZstd)
    : fChannel(channel),
      fWriteLock(writeLock),
      fSink(sink),
      fMessages(messages),
      fAuxMessages(auxMessages),
      fUseZstd(useZstd),
      fLastKeepAlive(TTickCount::getTickCount()),
      fLastProbe(fLastKeepAlive)
{
}

TScreenChannelWriter::TPassResult TScreenChannelWriter::fail(qint32 endState)
{
    fEndState = endState;
    return PassFailed;
}

bool TScreenChannelWriter::writePacket(const QByteArray& bytes)
{
    if (writeUnit(*fChannel.io, fWriteLock, bytes))
        return true;
    fEndState = TP::EndInputOutput;
    return false;
}

bool TScreenChannelWriter::sendMessages(TMsgManager<TMyMessage>& manager, qint32 kind)
{
    const bool hostTakesMessages = TP::hostTakesMessages(fChannel.hostVersion);
    // For a Host that takes no messages the queue is still emptied and its messages deleted, so
    // that they, the probes included, do not pile up.
    while (manager.isMessagesToSend()) {
        std::unique_ptr<TMyMessage> message(manager.sendMessageGet());
        if (!message || !hostTakesMessages)
            continue;
        QByteArray body;
        message->serialize(body);
        // Encrypts in place, so the length that screenPacket() writes below is that of the
        // encrypted body.
        if (!TMyEncryptionQt::encryptData(fChannel.keyHandle, body)) {
            fEndState = TP::EndEncryption;
            return false;
        }
        if (!writePacket(screenPacket(kind, body)))
            return false;
    }
    return true;
}

QByteArray TScreenChannelWriter::eventBlock(const QList<base::TMyInputEvent*>& events)
{
    QByteArray block;
    // Three events reserve 60 bytes. Null entries are skipped, so the block can turn out shorter
    // than reserved.
    block.reserve(events.size() * base::TMyInputEvent::Size);
    for (const base::TMyInputEvent* event : events) {
        if (event)
            event->appendTo(block);
    }
    return block;
}

bool TScreenChannelWriter::compressBlock(const QByteArray& block, bool useZstd, QByteArray& packed)
{
    if (useZstd) {
        // An empty frame is no frame: the Host could not read it.
        return TZstdCompressionQt::compressData(block, TP::ZstdLevel, packed) && !packed.isEmpty();
    }
    return TMyZLibCompressor::gzipCompress(block, packed, TP::ZlibLevel);
}

TScreenChannelWriter::TPassResult TScreenChannelWriter::runPass()
{
    // A failure on the auxiliary queue ends the pass before the main queue is touched.
    if (!sendMessages(fAuxMessages, TP::ViewerAuxMessage) || !sendMessages(fMessages, TP::ViewerMessage))
        return PassFailed;

    if (!fSessionValueSent) {
        if (!writePacket(screenValuePacket(TP::ViewerSessionValue, 0)))
            return PassFailed;
        // Set only once the write has succeeded, so sessionValueSent() never reports a packet that
        // failed.
        fSessionValueSent = true;
    }

    // One reading of the clock serves the whole pass: the keep-alive, the probe interval and the
    // time stamp inside the probe.
    const qint64 now = TTickCount::getTickCount();
    // The comparison is strict: with the last keep-alive at 10000, none is sent at 12000 but one
    // is at 12001. It does not depend on input events, so keep-alives continue while events flow.
    if (now - fLastKeepAlive > KeepAliveIntervalMs) {
        if (!writePacket(screenPacket(TP::ViewerKeepAlive)))
            return PassFailed;
        fLastKeepAlive = now;
    }

    // New events go to the other buffer from here on; the events of the
    // buffer made current now were sent in an earlier pass.
    QList<base::TMyInputEvent*>* events = nullptr;
    {
        QMutexLocker locker(fSink.eventLocker());
        // The mask keeps the index at 0 or 1, and the exclusive or gives the other one. With
        // buffer 0 current, this pass sends 0 and makes 1 current; the next pass sends 1, then
        // clears 0 and makes it current again.
        const unsigned char sending = fSink.currentEventBuffer() & 1u;
        const unsigned char next = sending ^ 1u;
        fSink.setCurrentEventBuffer(next);
        fSink.clearEventBuffer(next);
        // The list is used below without the lock. This works because new events now go to the
        // other buffer, and this one is cleared only by a later pass on the same thread.
        events = fSink.getInputEvents(sending);
    }

    if (!events || events->isEmpty()) {
        // The probe is only queued here; sendMessages() sends it in the next pass. Its int_param
        // holds the time of this pass, from which processRspMsg() works out the throughput when
        // the probe comes back. The clock starts in the constructor, so the first probe is due
        // more than 10 seconds after that.
        if (now - fLastProbe > ProbeIntervalMs) {
            auto* probe = new TMyMessage();
            probe->code = TP::MsgThroughputProbe;
            probe->int_param = now;
            fMessages.sendMessageAdd(probe);
            fLastProbe = now;
        }
        return PassIdle;
    }

    const QByteArray block = eventBlock(*events);
    QByteArray body;
    // Compression has to come before encryption, as encrypted bytes hardly shrink. A compressor
    // that was set replaces the built-in choice completely, and fUseZstd then has no effect.
    const bool packed = fCompressor ? fCompressor(block, body) : compressBlock(block, fUseZstd, body);
    if (!packed)
        return fail(TP::EndCompression);
    if (!TMyEncryptionQt::encryptData(fChannel.keyHandle, body))
        return fail(TP::EndEncryption);
    if (!writePacket(screenPacket(TP::ViewerInputEvents, body)))
        return PassFailed;
    // The events just sent still belong to the sink and stay in their buffer until the next pass
    // clears it.
    return PassEvents;
}
