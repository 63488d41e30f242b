// Arbitrary bytes as a Host's answer on the remote clipboard files channel,
// handed to the link's task as its message loop does. The first byte picks
// the code (listing 40, attributes 160, block 60, error 30, end 70) and
// whether blocks are expected in the binary envelope; the request in flight
// is a block at position 4096 with key "t-1" or a request of that code.
// Checks: an answer is taken only for the request in flight, a block only
// with its key and, unless it reports an error, its position; a failed
// answer carries nothing; listings hold at most 50000 files and folders
// with sizes of 0 or more.
#include "fuzzcheck.h"
#include "clipboard/clipboardftptask.h"
#include "filetransfer/ftprecords.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const unsigned int codes[] = {40, 160, 60, 30, 70, 60, 40, 160};
    const unsigned int code = codes[data[0] & 7];
    const bool envelope = (data[0] & 8) != 0;
    const bool otherPending = (data[0] & 16) != 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    TClipboardFtpTask task;
    task.useEnvelope = envelope;
    const qint32 pending = otherPending ? 60 : qint32(code == 30 || code == 70 ? 40 : code);
    task.pendingCode = pending;
    task.requestKey = QStringLiteral("t-1");
    task.requestPosition = 4096;
    check(task.processor(code, bytes));

    if (!task.replied) {
        check(task.pendingCode == pending);
        check(task.replyEntries.isEmpty() && task.replyData.isEmpty());
        return 0;
    }
    check(task.pendingCode == 0);
    check(code == 30 || qint32(code) == pending);
    if (!task.replyOk) {
        check(task.replyEntries.isEmpty() && task.replyData.isEmpty());
        return 0;
    }
    if (code == 60) {
        TMyFtpMessageFile inEnvelope;
        inEnvelope.fBinaryEnvelope = envelope;
        TMyFtpMessageFile plain;
        const TMyFtpMessageFile* reply = &inEnvelope;
        if (!inEnvelope.unSerialize(bytes) && envelope && plain.unSerialize(bytes))
            reply = &plain;
        check(reply->file_id == QLatin1String("t-1"));
        check(reply->error == 0 && reply->position == 4096);
        check(task.replyEntries.isEmpty());
    } else {
        check(task.replyEntries.size() <= TClipboardFtpTask::MaxListingChildren);
        for (const TClipboardFileEntry& entry : task.replyEntries) {
            check(entry.size >= 0);
            check(!entry.isDir || entry.size == 0);
        }
        check(task.replyData.isEmpty());
    }
    return 0;
}
