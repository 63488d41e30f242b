/*
 * Answers folder listings, single-entry queries and block reads for remote clipboard files over a
 * file-transfer channel opened on an existing connection. A request runs through exchange, which
 * holds fRequestLock throughout, reuses the current link or starts one, posts the request into the
 * task's fields and sleeps on `changed`. The link's own thread opens the channel and runs the
 * task, whose processor matches an answer to the pending request and wakes the waiter. The task's
 * lock guards the request and reply fields, fLinkLock the current and retired links. An ended link
 * is dropped, then joined or detached later by reap.
 */
#include "clipboardremotefiles.h"

#include "clipboardftptask.h"
#include "clipboardlimits.h"

#include "addressbook/connection.h"
#include "core/globalviewer.h"
#include "core/tickcount.h"
#include "core/version.h"
#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ftprecords.h"
#include "network/iohandler.h"
#include "network/transportcontext.h"
#include "session/channelopener.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <thread>

using namespace FtpProtocol;

namespace {

qint64 nowMs()
{
    return TTickCount::getTickCount();
}

// The task of a clipboard channel works as the logged-on user.
constexpr unsigned int ClipboardTaskKind = TaskDownload;

} // namespace

// ---- task

TClipboardFtpTask::TClipboardFtpTask(qint64 idleMs)
    : TMyFtpTaskBase(ClipboardTaskKind), requestIdleMs(idleMs), idleLimitMs(idleMs)
{
    taskConfig->user_access = TMyFileTransferConfig::AccessLoggedOnUser;
    maxInputBytes = TClipboardLimits::maxLinkInputBytes();
    logPrefix = QStringLiteral("Clipboard files");
    // One request at a time, each waiting for its answer.
    sendOnCallersThread = true;
}

TClipboardFtpTask::~TClipboardFtpTask() = default;

// Needs hostVersion, which runLink sets before it starts the handler. The idle clock restarts
// here, so time spent connecting does not count as idleness.
void TClipboardFtpTask::postInitMessage()
{
    TMyFtpTaskBase::postInitMessage();
    lastActivityMs = nowMs();
    useEnvelope = hostVersion >= FirstVersionWithEnvelope;
    sendInitMessage();
}

// A stop closes the channel at once, while idleness closes it only with no request pending.
// idleClosed is set under the same lock under which exchange posts, so a request either sees the
// link as closed and takes a new one, or its pendingCode keeps the link open.
void TClipboardFtpTask::checkNeedClose()
{
    if (stopRequested) {
        closeRequested = true;
        return;
    }
    QMutexLocker locker(&lock);
    if (pendingCode == 0 && nowMs() - lastActivityMs > idleLimitMs) {
        idleClosed = true;
        closeRequested = true;
        changed.wakeAll();
    }
}

// The base class handles a message first, and one it rejects neither counts as activity nor
// reaches the pending request.
bool TClipboardFtpTask::processor(unsigned int code, const QByteArray& data)
{
    const bool result = TMyFtpTaskBase::processor(code, data);
    if (!result)
        return false;
    lastActivityMs = nowMs();
    switch (code) {
    case CodeInit: {
        QMutexLocker locker(&lock);
        ready = true;
        changed.wakeAll();
        break;
    }
    case CodeError: {
        QMutexLocker locker(&lock);
        // An error is not matched by key or kind: it fails whichever request is pending and is
        // ignored when there is none.
        if (pendingCode != 0) {
            replied = true;
            replyOk = false;
            pendingCode = 0;
            changed.wakeAll();
        }
        break;
    }
    case CodeFolderContent:
    case CodeDownloadStart:
        handleListing(code, data);
        break;
    case CodeBlock:
        handleBlock(data);
        break;
    case CodeEnd:
        close();
        break;
    default:
        break;
    }
    return result;
}

// Turns a listing into entries. Fails with an empty list when the data cannot be read, the header
// does not report ListingOk or there are more than MaxListingChildren children, counted before any
// are skipped. Success can still mean fewer entries than children.
bool TClipboardFtpTask::entriesOf(const QByteArray& data, QList<TClipboardFileEntry>& entries)
{
    entries.clear();
    TMyFtpMessageBase message;
    if (!message.unSerialize(data))
        return false;
    TMyFtpFileHeader header;
    if (header.read(message.data) != TMyFtpFileHeader::TReadResult::Read)
        return false;
    if (header.e != TMyFtpFileHeader::ListingOk || header.items.size() > MaxListingChildren)
        return false;
    for (const TMyFtpFileHeader* child : std::as_const(header.items)) {
        const bool isFile = child->i_k == TMyFtpFileHeader::KindFile;
        const bool isDir = child->i_k == TMyFtpFileHeader::KindFolder;
        if (!isFile && !isDir)
            continue;
        // A reparse-point folder can lead to another place or back to a parent, so following it
        // could list the same folders over and over.
        if (isDir && child->win_v && (child->win_a & TMyFtpFileHeader::WinReparsePoint))
            continue;
        TClipboardFileEntry entry;
        entry.path = child->fn;
        entry.isDir = isDir;
        // Folders get size 0 and a negative file size becomes 0, so callers never see a size below
        // zero.
        entry.size = isDir ? 0 : qMax<qint64>(0, child->s);
        entry.mtime = child->dt_w;
        entries.append(entry);
    }
    return true;
}

// Matches an answer by its code alone, which works because exchange drops the link whenever it
// gives up on a listing: a task is never given another listing while an old answer may still come.
void TClipboardFtpTask::handleListing(unsigned int code, const QByteArray& data)
{
    {
        QMutexLocker locker(&lock);
        if (pendingCode != qint32(code))
            return;
    }
    // Parsed outside the lock: a large listing must not hold up wake().
    QList<TClipboardFileEntry> entries;
    const bool ok = entriesOf(data, entries);
    QMutexLocker locker(&lock);
    // Checked again because the waiter may have given up, clearing pendingCode, while the listing
    // was parsed.
    if (pendingCode != qint32(code))
        return;
    replyEntries = ok ? std::move(entries) : QList<TClipboardFileEntry>();
    replyOk = ok;
    replied = true;
    pendingCode = 0;
    changed.wakeAll();
}

// Reads the block in the envelope form when the host supports it and falls back to the plain form
// when that fails.
void TClipboardFtpTask::handleBlock(const QByteArray& data)
{
    TMyFtpMessageFile inEnvelope;
    inEnvelope.fBinaryEnvelope = useEnvelope;
    TMyFtpMessageFile plain;
    const TMyFtpMessageFile* reply = &inEnvelope;
    if (!inEnvelope.unSerialize(data) && useEnvelope && plain.unSerialize(data))
        reply = &plain;
    QMutexLocker locker(&lock);
    // A block must carry the key of the request and, unless it reports an error, its position.
    // After a cancelled read at 131072 and a new one at 262144 with the same key, the late block
    // for 131072 is ignored instead of being returned as the data for 262144.
    if (pendingCode != CodeBlock || reply->file_id != requestKey ||
        (reply->error == ErrorNone && reply->position != requestPosition))
        return;
    // The bytes lie in the attachment or in the data field, depending on the form in which the
    // message was read.
    if (reply->error == ErrorNone)
        replyData = reply->fBinaryEnvelope ? reply->fAttachment : reply->data;
    replyOk = reply->error == ErrorNone;
    replied = true;
    pendingCode = 0;
    changed.wakeAll();
}

// ---- link

struct TViewerClipboardRemoteFiles::TLink
{
    explicit TLink(qint64 idleMs) : task(idleMs) {}

    TClipboardFtpTask task;
    // Must be joined or detached before the link is destroyed, since destroying a joinable
    // std::thread ends the process; reap does one or the other.
    std::thread thread;
    // Start of the time allowed for becoming ready, shared by all requests that wait for this
    // link.
    qint64 createdMs = 0;
    // The link thread while it runs (guarded by the task's lock): stopping
    // it aborts the channel's sockets wherever the thread waits.
    QThread* runner = nullptr;
};

// Body of the link's thread. It works on the link and a copy of the id alone, so it can go on
// after the source object is gone. stopRequested is tested between the steps because each may take
// long.
void TViewerClipboardRemoteFiles::runLink(const std::shared_ptr<TLink>& link, const QString& connectionId)
{
    TClipboardFtpTask& task = link->task;
    {
        QMutexLocker locker(&task.lock);
        link->runner = QThread::currentThread();
    }
    {
        const TConnectionHold connection =
            GlobalViewer::FindConnectionById ? GlobalViewer::FindConnectionById(connectionId) : TConnectionHold();
        if (connection && !task.stopRequested) {
            {
                TMyXmlLocker xmlLock(connection.get());
                task.useZstd = connection->fHostVersion && connection->fHostVersion->isZstdSupported();
            }
            std::optional<TOpenChannel> channel = SessionChannels::openChannel(connection, ChannelMode);
            if (channel && channel->fIo && !task.stopRequested) {
                task.hostVersion = channel->fHostVersionNumber;
                if (task.preInitExchange(*channel->fIo, channel->fKeyHandle, channel->fHostVersionNumber) &&
                    !task.stopRequested)
                    task.handler(*channel->fIo, channel->fKeyHandle);
            }
            // The channel and its context go before the link counts as ended.
        }
    }
    QMutexLocker locker(&task.lock);
    // Cleared under the lock before the thread ends, so dropLink cannot hand a dead thread to
    // stopThread. finished is set on every path, also when no connection or channel was found, so
    // a waiter learns of it.
    link->runner = nullptr;
    task.finished = true;
    task.changed.wakeAll();
}

// ---- source

TViewerClipboardRemoteFiles::TViewerClipboardRemoteFiles(const QString& id, const TClipboardRemoteTimings& timings)
    : connectionId(id),
      sessionTag(QString::number(QRandomGenerator::global()->generate(), 16)),
      fTimings(timings)
{
}

TViewerClipboardRemoteFiles::~TViewerClipboardRemoteFiles()
{
    close();
}

// The message is built by a function because exchange may need a second one for its second
// attempt.
IClipboardRemoteFiles::TResult TViewerClipboardRemoteFiles::listDirectory(const QString& path,
                                                                          QList<TClipboardFileEntry>& out,
                                                                          const std::atomic<bool>& cancel)
{
    out.clear();
    const auto make = [path]() -> TMyFtpMessageBase* {
        TMyFtpFileHeader folder;
        folder.i_k = TMyFtpFileHeader::KindFolder;
        folder.fn = path;
        auto* message = new TMyFtpMessageBase();
        message->code = CodeFolderContent;
        folder.serialize(message->data);
        return message;
    };
    return exchange(CodeFolderContent, QString(), 0, make, cancel, &out, nullptr);
}

// Asks for the entry as a download of one item. The request marks it as a file whatever it is;
// isDir comes from the answer. `out` is left alone on failure.
IClipboardRemoteFiles::TResult TViewerClipboardRemoteFiles::statEntry(const QString& path, TClipboardFileEntry& out,
                                                                      const std::atomic<bool>& cancel)
{
    const auto make = [path]() -> TMyFtpMessageBase* {
        TMyFtpFileHeader root;
        root.i_k = TMyFtpFileHeader::KindRequestRoot;
        auto* child = new TMyFtpFileHeader();
        child->i_k = TMyFtpFileHeader::KindFile;
        child->fn = path;
        root.addItem(child, false);
        auto* message = new TMyFtpMessageBase();
        message->code = CodeDownloadStart;
        root.serialize(message->data);
        return message;
    };
    QList<TClipboardFileEntry> entries;
    const TResult result = exchange(CodeDownloadStart, QString(), 0, make, cancel, &entries, nullptr);
    if (result != ResultOk)
        return result;
    // An entry that entriesOf skips, such as a reparse-point folder, leaves the list empty and so
    // fails here.
    if (entries.size() != 1)
        return ResultFailed;
    out = entries.first();
    out.path = path;
    return ResultOk;
}

// Reads at most `length` bytes at `offset`. A shorter answer is still ResultOk, so callers must
// look at the size of `out`.
IClipboardRemoteFiles::TResult TViewerClipboardRemoteFiles::readChunk(const QString& path, quint64 readId,
                                                                      qint64 offset, int length, QByteArray& out,
                                                                      const std::atomic<bool>& cancel)
{
    out.clear();
    // With the tag 1a2b, read 7 gets the key 1a2b-7. The random tag keeps equal read ids of
    // different source objects apart.
    const QString key = sessionTag + QLatin1Char('-') + QString::number(readId);
    const auto make = [path, key, offset, length]() -> TMyFtpMessageBase* {
        auto* message = new TMyFtpMessageFile();
        message->code = CodeBlock;
        message->size = length;
        message->position = offset;
        message->file_id = key;
        message->file_name = path;
        return message;
    };
    const TResult result = exchange(CodeBlock, key, offset, make, cancel, nullptr, &out);
    // An answer longer than asked for is cut, so the caller gets no bytes beyond its range.
    if (result == ResultOk && length >= 0 && out.size() > length)
        out.truncate(length);
    return result;
}

bool TViewerClipboardRemoteFiles::readsPastEnd() const
{
    return false;
}

// The returned reference keeps the link alive after fLinkLock is released, even when the link is
// dropped meanwhile.
std::shared_ptr<TViewerClipboardRemoteFiles::TLink> TViewerClipboardRemoteFiles::currentLink()
{
    QMutexLocker locker(&fLinkLock);
    return fLink;
}

bool TViewerClipboardRemoteFiles::hasLink() const
{
    QMutexLocker locker(&fLinkLock);
    return fLink != nullptr;
}

// Makes a waiting exchange look at its cancel flag and fClosed at once instead of at the end of
// its wait of up to 100 ms.
void TViewerClipboardRemoteFiles::wake()
{
    const std::shared_ptr<TLink> link = currentLink();
    if (!link)
        return;
    QMutexLocker locker(&link->task.lock);
    link->task.changed.wakeAll();
}

// Replaces the idle limit of the present link only; the next request posted on it sets
// fTimings.idleMs again.
void TViewerClipboardRemoteFiles::handlesClosed()
{
    const std::shared_ptr<TLink> link = currentLink();
    if (!link)
        return;
    QMutexLocker locker(&link->task.lock);
    link->task.idleLimitMs = fTimings.handlesClosedIdleMs;
}

// Called with fRequestLock held, so two requests cannot each start a link. The thread holds its
// own reference to the link.
std::shared_ptr<TViewerClipboardRemoteFiles::TLink> TViewerClipboardRemoteFiles::newLink()
{
    auto link = std::make_shared<TLink>(fTimings.idleMs);
    link->createdMs = nowMs();
    link->task.lastActivityMs = link->createdMs;
    link->thread = std::thread([link, id = connectionId] { runLink(link, id); });
    QMutexLocker locker(&fLinkLock);
    fLink = link;
    return link;
}

// Takes the task's lock itself, so a caller must release it first or deadlock. fRequestLock must
// be held, which also keeps a link from being retired twice.
void TViewerClipboardRemoteFiles::dropLink(const std::shared_ptr<TLink>& link)
{
    if (!link)
        return;
    // Set before looking at runner: a thread that has not registered yet finds the flag at its
    // first test, and one that has is aborted through stopThread.
    link->task.stopRequested = true;
    {
        QMutexLocker locker(&link->task.lock);
        // Aborts a connect, a set-up or a pre-init exchange that hangs.
        if (link->runner && GlobalViewer::ContextManager)
            GlobalViewer::ContextManager->stopThread(*link->runner);
        link->task.changed.wakeAll();
    }
    {
        QMutexLocker locker(&fLinkLock);
        if (fLink == link)
            fLink.reset();
        fRetiredLinks.push_back(link);
    }
    reap(0);
}

// waitMs is one allowance for all retired links together: with 1000, a first link that takes 800
// leaves 200 for the second. With 0, ended threads are joined and the others go back on the list;
// otherwise threads still running at the limit are detached.
void TViewerClipboardRemoteFiles::reap(qint64 waitMs)
{
    std::vector<std::shared_ptr<TLink>> links;
    {
        QMutexLocker locker(&fLinkLock);
        // Taken out of the shared list so that the waiting below does not hold fLinkLock.
        links.swap(fRetiredLinks);
    }
    QElapsedTimer timer;
    timer.start();
    for (const std::shared_ptr<TLink>& link : links) {
        bool finished = false;
        for (;;) {
            {
                QMutexLocker locker(&link->task.lock);
                finished = link->task.finished;
            }
            if (finished || timer.elapsed() >= waitMs)
                break;
            QThread::msleep(20);
        }
        if (finished) {
            if (link->thread.joinable())
                link->thread.join();
        } else if (waitMs > 0) {
            // The thread ends by itself once its loop sees the stop; its own
            // reference keeps the link alive until then.
            if (link->thread.joinable())
                link->thread.detach();
        } else {
            QMutexLocker locker(&fLinkLock);
            fRetiredLinks.push_back(link);
        }
    }
}

void TViewerClipboardRemoteFiles::close()
{
    // Set before waiting for fRequestLock, so a running exchange sees it and lets go; otherwise
    // closing could last until that request's time limit. A second call, as from the destructor,
    // finds no link to drop.
    fClosed = true;
    wake();
    QMutexLocker request(&fRequestLock);
    dropLink(currentLink());
    reap(fTimings.closeReapMs);
}

// Runs one request to its end. Only a link that ends before answering leads to the second attempt;
// a refusal, a timeout or a link that never became ready fails at once.
IClipboardRemoteFiles::TResult TViewerClipboardRemoteFiles::exchange(qint32 code, const QString& key,
                                                                     qint64 position,
                                                                     const TMessageMaker& makeMessage,
                                                                     const std::atomic<bool>& cancel,
                                                                     QList<TClipboardFileEntry>* outEntries,
                                                                     QByteArray* outData)
{
    QElapsedTimer lockTimer;
    lockTimer.start();
    // Tried in short steps so that a request queued behind a slow one still notices cancel and
    // close.
    while (!fRequestLock.tryLock(50)) {
        if (cancel)
            return ResultCancelled;
        if (fClosed)
            return ResultFailed;
        if (lockTimer.elapsed() > fTimings.requestLockLimitMs)
            return ResultFailed;
    }
    const struct TUnlock
    {
        QMutex& mutex;
        ~TUnlock() { mutex.unlock(); }
    } request{fRequestLock};

    for (int attempt = 1; attempt <= 2; ++attempt) {
        if (cancel)
            return ResultCancelled;
        if (fClosed)
            return ResultFailed;

        std::shared_ptr<TLink> link = currentLink();
        if (link) {
            bool ended = false;
            {
                QMutexLocker locker(&link->task.lock);
                ended = link->task.finished || link->task.idleClosed || link->task.stopRequested;
            }
            // A link that ended since the last request, for instance by idling, is replaced
            // without counting as a failure.
            if (ended) {
                dropLink(link);
                link.reset();
            }
        }
        if (!link) {
            // After a link failed to become ready, no new one is tried for a while: with a pause
            // of 5000, a failure at 60000 makes requests fail until 65000. Zero means no failure
            // so far.
            if (fLastFailureMs != 0 && nowMs() - fLastFailureMs < fTimings.failurePauseMs)
                return ResultFailed;
            if (!GlobalViewer::FindConnectionById || !GlobalViewer::FindConnectionById(connectionId))
                return ResultFailed;
            link = newLink();
        }
        TClipboardFtpTask& task = link->task;

        // Waiting for the link to be ready.
        {
            // Counted from the link's creation, not from this request. With a limit of 20000, a
            // link made at 1000 leaves a request arriving at 15000 another 6000.
            const qint64 deadline = link->createdMs + fTimings.readyLimitMs;
            QMutexLocker locker(&task.lock);
            for (;;) {
                if (task.ready && !task.finished && !task.idleClosed)
                    break;
                // The link is kept, so the next request can use the set-up already under way.
                if (cancel)
                    return ResultCancelled;
                if (fClosed) {
                    locker.unlock();
                    dropLink(link);
                    return ResultFailed;
                }
                const qint64 now = nowMs();
                if (task.finished || task.idleClosed || task.stopRequested || now >= deadline) {
                    locker.unlock();
                    // At least 1, because 0 stands for no failure.
                    fLastFailureMs = qMax<qint64>(1, nowMs());
                    dropLink(link);
                    return ResultFailed;
                }
                task.changed.wait(&task.lock, QDeadlineTimer(qMin<qint64>(100, deadline - now)));
            }
        }

        // Posting the request.
        {
            QMutexLocker locker(&task.lock);
            // The lock was released after the wait above, so the link may have ended since.
            if (task.finished || task.idleClosed || task.stopRequested) {
                locker.unlock();
                dropLink(link);
                continue;
            }
            // Everything is set before the message is sent, because the answer may arrive before
            // sendMessage returns. A pendingCode other than 0 also keeps checkNeedClose from
            // closing the link as idle.
            task.pendingCode = code;
            task.requestKey = key;
            task.requestPosition = position;
            task.replied = false;
            task.replyOk = false;
            task.replyEntries.clear();
            task.replyData.clear();
            task.lastActivityMs = nowMs();
            task.idleLimitMs = fTimings.idleMs;
        }
        // Sent without the task's lock, which the handlers need to store an answer.
        task.sendMessage(makeMessage());

        // Waiting for the answer.
        QElapsedTimer answerTimer;
        answerTimer.start();
        QMutexLocker locker(&task.lock);
        for (;;) {
            // Tested first, so an answer that has arrived is delivered even when cancel or close
            // came at the same time.
            if (task.replied) {
                if (outEntries)
                    *outEntries = std::move(task.replyEntries);
                if (outData)
                    *outData = std::move(task.replyData);
                task.replyEntries.clear();
                task.replyData.clear();
                return task.replyOk ? ResultOk : ResultFailed;
            }
            if (cancel) {
                // With no code pending, the handlers ignore an answer that still arrives.
                task.pendingCode = 0;
                locker.unlock();
                // A late block answer is told apart by its key and position;
                // the channel of another request goes.
                if (code != CodeBlock)
                    dropLink(link);
                return ResultCancelled;
            }
            if (fClosed) {
                task.pendingCode = 0;
                locker.unlock();
                dropLink(link);
                return ResultFailed;
            }
            // The channel ended without an answer; the first time, the loop repeats the request on
            // a new link.
            if (task.finished) {
                task.pendingCode = 0;
                locker.unlock();
                dropLink(link);
                break;
            }
            const qint64 elapsed = answerTimer.elapsed();
            if (elapsed >= fTimings.answerLimitMs) {
                task.pendingCode = 0;
                locker.unlock();
                dropLink(link);
                return ResultFailed;
            }
            // Waits for the time left, but between 1 and 100 ms: with a limit of 30000 and 29950
            // gone, 50. The short steps are needed because a cancel flag can change without a
            // wake.
            task.changed.wait(&task.lock, QDeadlineTimer(qBound(qint64(1), fTimings.answerLimitMs - elapsed, qint64(100))));
        }
    }
    // Reached when both attempts lost their link.
    return ResultFailed;
}
