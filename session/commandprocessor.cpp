/*
 * Sends one command to a Host from a worker thread and brings the answer back to the connection it
 * concerns. sendMessage notes the session key, builds the request and starts the thread; run opens
 * the channel, and runExchange compresses, encrypts, sends and polls. When the thread ends,
 * finishedHandler parses the plain reply in the calling thread and processor stores its effect.
 * The session key is compared twice, before sending and before applying, so that a command does
 * not cross into another session.
 */
#include "commandprocessor.h"

#include "addressbook/connection.h"
#include "core/commonutils.h"
#include "core/compression.h"
#include "core/encryption.h"
#include "core/globalviewer.h"
#include "core/tickcount.h"
#include "core/xmlbase.h"
#include "network/iohandler.h"

#include <QtEndian>

TCommandProcessorThread::TCommandProcessorThread(const QString& connectionId, const QByteArray& request)
    : fConnectionId(connectionId)
    , fRequest(request)
{
}

QByteArray TCommandProcessorThread::buildRequest(int code, const QString& s1, const QString& s2,
                                                 const QString& s3, const QString& s4,
                                                 const QList<QString>* extra, const QByteArray* data)
{
    QList<QString> list{s1, s2, s3, s4};
    // Only trailing empty strings go; an inner one keeps its place, so "a", "", "c", "" becomes
    // "a", "", "c". The trimming comes before extra is appended, so empty strings in extra
    // survive.
    while (!list.isEmpty() && list.last().isEmpty())
        list.removeLast();
    if (extra)
        list.append(*extra);
    list.append(QString::number(code));

    const QByteArray text = TCommonUtils::saveTextAsStringListUtf16(list);
    QByteArray request(4, '\0');
    // The prefix counts the encoded list's bytes, neither itself nor the data behind it: after a
    // 40-byte list the data starts at byte 44.
    qToLittleEndian<qint32>(static_cast<qint32>(text.size()), request.data());
    request.append(text);
    if (data)
        request.append(*data);
    return request;
}

std::optional<TCommandProcessorThread::TReply> TCommandProcessorThread::parseReply(const QByteArray& reply)
{
    if (reply.size() < 4)
        return std::nullopt;
    const qint32 length = qFromLittleEndian<qint32>(reply.constData());
    // Comparing with size - 4 cannot overflow, as 4 + length could. In a 10-byte reply a length of
    // 6 passes and leaves no data; 7 is refused.
    if (length <= 0 || length > reply.size() - 4)
        return std::nullopt;

    QList<QString> list = TCommonUtils::parseStringListUtf16(reply.mid(4, length));
    if (list.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int code = list.last().toInt(&ok);
    if (!ok || code == 0)
        return std::nullopt;
    list.removeLast();

    TReply result;
    result.code = code;
    result.strings = list;
    result.data = reply.mid(4 + length);
    return result;
}

// Without a lookup function or a matching connection it returns silently and done is not called.
// extra and data are read before it returns, so the caller may free them afterwards. The calling
// thread needs a running event loop, or the finished handler does not run.
void TCommandProcessorThread::sendMessage(const QString& connectionId, TCommandCode code, const QString& s1,
                                          const QString& s2, const QString& s3, const QString& s4,
                                          QList<QString>* extra, QByteArray* data,
                                          std::function<void(TCommandProcessorThread&)> done)
{
    if (!GlobalViewer::FindConnectionById)
        return;
    quint32 sessionKey = 0;
    {
        const TConnectionHold connection = GlobalViewer::FindConnectionById(connectionId);
        if (!connection)
            return;
        TMyXmlLocker lock(connection.get());
        sessionKey = connection->fSessionKeyHandle;
    }

    auto* thread = new TCommandProcessorThread(connectionId,
                                                buildRequest(qint32(code), s1, s2, s3, s4, extra, data));
    thread->fSessionKey = sessionKey;
    // The context object lives in the calling thread, so the handler runs there.
    auto* context = new QObject;
    QObject::connect(thread, &QThread::finished, context, [thread, context, done = std::move(done)]() {
        // Applied first, so that done finds the reply's effect already in the connection. done
        // also runs after a failed command and has to look at the flags.
        finishedHandler(*thread);
        if (done)
            done(*thread);
        thread->deleteLater();
        context->deleteLater();
        --sRunning;
    });
    ++sRunning;
    thread->start(QThread::InheritPriority);
}

void TCommandProcessorThread::finishedHandler(TCommandProcessorThread& thread)
{
    if (thread.fFailed || !thread.fReplyReceived)
        return;
    const std::optional<TReply> reply = parseReply(thread.fReply);
    if (!reply || !GlobalViewer::FindConnectionById)
        return;
    const TConnectionHold connection = GlobalViewer::FindConnectionById(thread.fConnectionId);
    if (!connection)
        return;
    {
        // A later session of the connection does not hear of it.
        TMyXmlLocker lock(connection.get());
        if (!thread.fSessionKey || connection->fSessionKeyHandle != *thread.fSessionKey)
            return;
    }
    processor(*connection, reply->code, reply->strings, reply->data);
}

void TCommandProcessorThread::processor(TConnection& connection, int code, const QList<QString>& strings,
                                        const QByteArray& data)
{
    Q_UNUSED(strings);
    switch (TCommandCode(code)) {
    case TCommandCode::SystemInformation: {
        QString runtimeId;
        {
            TMyXmlLocker lock(&connection);
            connection.fSystemInformation.unSerialize(data);
            runtimeId = connection.fRuntimeId;
        }
        // Called after the lock is released, with a copied id, so that the callback does not run
        // inside this record lock.
        if (GlobalViewer::NotifyConnectionViewUpdate)
            GlobalViewer::NotifyConnectionViewUpdate(runtimeId);
        break;
    }
    case TCommandCode::KeepAlive: {
        TMyXmlLocker lock(&connection);
        connection.fMissedKeepAlives = 0;
        break;
    }
    default: break;
    }
}

void TCommandProcessorThread::run()
{
    if (!GlobalViewer::FindConnectionById)
        return;
    // Held until the command ends: the channel set-up reads the record across
    // the connect and the security check.
    const TConnectionHold connection = GlobalViewer::FindConnectionById(fConnectionId);
    if (!connection)
        return;
    if (!fSessionKey) {
        TMyXmlLocker lock(connection.get());
        fSessionKey = connection->fSessionKeyHandle;
    }
    const std::optional<TOpenChannel> channel = SessionChannels::openChannel(connection, ChannelMode);
    if (!channel || !channel->fIo)
        return;
    // Checked under another session's key: not this command's channel.
    if (channel->fKeyHandle != *fSessionKey)
        return;
    runExchange(*channel->fIo, channel->fKeyHandle, channel->fHostVersionNumber, channel->fClose);
}

void TCommandProcessorThread::runExchange(network::TIOHandlerQt& io, quint32 keyHandle,
                                          qint32 hostVersionNumber, const std::function<void()>& closeChannel)
{
    QByteArray payload;
    if (!TMyZLibCompressor::gzipCompress(fRequest, payload, -1))
        return;
    if (!TMyEncryptionQt::encryptData(keyHandle, payload))
        return;
    if (!io.writeInt32(static_cast<int>(payload.size()), true) || !io.writeData(payload))
        return;
    // From here on a failure no longer means that the Host did not get the command; sending it
    // again may have it carried out twice.
    fSent = true;

    const qint64 start = TTickCount::getTickCount();
    for (;;) {
        int ready = 0;
        if (!io.readInt32(ready, true))
            return;
        if (ready == 0) {
            if (isInterruptionRequested())
                return;
            // The limit is tested only after a zero word, so it does not cut short a read that
            // blocks. With the defaults, 120000 ms at 100 ms a pause gives about 1200 polls at
            // most.
            if (TTickCount::getTickCount() - start <= fAnswerWaitMs) {
                QThread::msleep(PollIntervalMs);
                continue;
            }
            if (closeChannel)
                closeChannel();
            return;
        }

        int result = 0;
        if (!io.readInt32(result, true))
            return;
        // An answer without a body: the command counts as not failed, yet finishedHandler has
        // nothing to parse. The loop is left by break, so the closing word below can still be
        // sent.
        if (result == -1) {
            fReplyReceived = false;
            fFailed = false;
            break;
        }

        int length = 0;
        if (!io.readInt32(length, true) || length <= 0 || length > MaxReplyBytes)
            return;
        QByteArray blob;
        if (!io.readData(length, blob) || blob.size() != length)
            return;
        if (!TMyEncryptionQt::decryptData(keyHandle, blob))
            return;
        QByteArray plain;
        if (!TMyZLibCompressor::gzipDecompress(blob, plain) || plain.isEmpty())
            return;
        // Stored only once every step has succeeded; an earlier return leaves fFailed as it was,
        // which is true in a new thread.
        fReply = plain;
        fReplyReceived = true;
        fFailed = false;
        break;
    }

    // Version 70179 itself gets no closing word, 70180 does. The write's result is ignored because
    // the flags are already settled.
    if (hostVersionNumber > FinalWordMinHostVersion)
        io.writeInt32(0, true);
}
