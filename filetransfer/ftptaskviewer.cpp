/*
 * Runs one file operation against a Host (download, upload, remote delete or browse) on a worker
 * thread of its own. startTask() creates the worker, which opens the channel, makes the pre-init
 * exchange and enters the base's message loop; processor() then passes each message on by task
 * kind. The work list is filled once by takeSelection(), grows through insertListing() and is
 * walked with setCurrentToFirst() and nextItem(), under its itemsMutex. stopTask() has to end the
 * worker before the task's members go away, since the worker uses them through a plain pointer.
 */
#include "ftptaskviewer.h"

#include "ftplimits.h"
#include "ftpprotocol.h"

#include "addressbook/connection.h"
#include "core/encryption.h"
#include "core/globalviewer.h"
#include "core/tickcount.h"
#include "core/version.h"
#include "network/iohandler.h"
#include "network/transportcontext.h"
#include "session/channelopener.h"

#include <QCoreApplication>

using namespace FtpProtocol;

TMyFtpProgress::TMyFtpProgress()
{
    startTick = TTickCount::getTickCount();
}

// Copies the values while holding the mutex, so a reader gets a set that belongs together as long
// as writers change them under the same mutex, as startTask() does.
TMyFtpProgressValues TMyFtpProgress::snapshot() const
{
    QMutexLocker lock(&mutex);
    return *this;
}

// ---- worker

TMyFtpWorkThread::TMyFtpWorkThread(const QString& connectionId, TMyFtpTaskViewer* task)
    : fConnectionId(connectionId), fTask(task)
{
}

void TMyFtpWorkThread::run()
{
    QThread::currentThread()->setObjectName(QStringLiteral("TMyFtpWorkThread"));
    if (!fTask || !GlobalViewer::FindConnectionById)
        return;
    // Held for as long as the channel lives: the set-up reads the record
    // across the connect and the security check.
    const TConnectionHold connection = GlobalViewer::FindConnectionById(fConnectionId);
    if (!connection)
        return;
    const std::optional<TOpenChannel> channel = SessionChannels::openChannel(connection, ChannelMode);
    if (!channel || !channel->fIo || isInterruptionRequested() || fTask->closeRequested)
        return;
    // Set before the exchange and the loop: preMessageHandler() decides by this version whether
    // there is an exchange at all, and postInitMessage() derives binaryChunks from it.
    fTask->hostVersion = channel->fHostVersionNumber;
    if (!fTask->preMessageHandler(*channel->fIo, channel->fKeyHandle))
        return;
    if (isInterruptionRequested() || fTask->closeRequested)
        return;
    fTask->handler(*channel->fIo, channel->fKeyHandle);
}

// ---- task

TMyFtpTaskViewer::TMyFtpTaskViewer(unsigned int kind, const QString& connectionId, TMyFileTransferConfig* config,
                                   IFtpTaskUi* taskUi)
    : TMyFtpTaskBase(kind),
      connectionId(connectionId),
      progress(std::make_unique<TMyFtpProgress>()),
      preInitReply(std::make_unique<TMyFtpMessageBase>()),
      listing(std::make_unique<TMyFtpFileHeader>()),
      newDirReply(std::make_unique<TMyFtpMessageFile>()),
      ui(taskUi),
      workList(std::make_unique<TMyFtpFileHeader>()),
      summary(std::make_unique<TMyFtpMessageSummary>()),
      fFinishedTarget(std::make_shared<std::atomic<TMyFtpTaskViewer*>>(this))
{
    // The settings are carried over as serialised bytes, so the task does not hold on to the
    // caller's object. If serialising fails, the configuration made by the base constructor stays.
    if (config) {
        QByteArray bytes;
        if (config->serialize(bytes))
            taskConfig->unSerialize(bytes);
    }
    workList->i_k = TMyFtpFileHeader::KindRequestRoot;
}

TMyFtpTaskViewer::~TMyFtpTaskViewer()
{
    // The worker must be gone first: it may still be using the current file, which the next call
    // closes.
    stopTask();
    closeCurrentFile();
}

QString TMyFtpTaskViewer::tr(const char* text)
{
    return QCoreApplication::translate("TMyFtpTaskViewer", text);
}

void TMyFtpTaskViewer::startTask()
{
    // A finished worker also counts here: workThread stays set until stopTask() resets it.
    if (workThread)
        return;
    {
        QMutexLocker lock(&progress->mutex);
        progress->preparing = true;
        progress->startTick = TTickCount::getTickCount();
    }
    if (!GlobalViewer::FindConnectionById)
        return;
    {
        const TConnectionHold connection = GlobalViewer::FindConnectionById(connectionId);
        if (!connection)
            return;
        // The record is locked while its host version is read. useZstd has to be settled before
        // the worker starts, because handler() passes it to the transport once, before the loop.
        TMyXmlLocker lock(connection.get());
        useZstd = connection->fHostVersion && connection->fHostVersion->isZstdSupported();
    }
    workThread = std::make_unique<TMyFtpWorkThread>(connectionId, this);
    QObject* context = ui ? ui->uiContext() : nullptr;
    if (context) {
        // The slot runs in the context object's thread. It holds the shared target instead of the
        // task, so a notification already queued when stopTask() clears the target finds null and
        // does not touch a deleted task.
        fFinishedConnection = QObject::connect(workThread.get(), &QThread::finished, context,
                                               [target = fFinishedTarget] {
                                                   if (TMyFtpTaskViewer* task = target->load())
                                                       task->fileOperationFinished();
                                               });
    }
    workThread->start(QThread::InheritPriority);
}

void TMyFtpTaskViewer::stopTask()
{
    close();
    if (!workThread)
        return;
    QObject::disconnect(fFinishedConnection);
    fFinishedTarget->store(nullptr);
    workThread->requestInterruption();
    // Aborts the channel's sockets wherever the worker is: connecting, in
    // the set-up or the pre-init exchange, or in the transport.
    if (GlobalViewer::ContextManager)
        GlobalViewer::ContextManager->stopThread(*workThread);
    const bool mainThread = QCoreApplication::instance() &&
                            QThread::currentThread() == QCoreApplication::instance()->thread();
    // A stop nested in the events processed here may end the wait first.
    while (workThread && !workThread->wait(50)) {
        // Outside the main thread there are no GUI events to serve, so the loop only goes on
        // waiting in steps of 50 ms.
        if (!mainThread)
            continue;
        // The worker may be blocked in askUser() or showInfo(), waiting for this very thread.
        // Closing the question and processing events lets it return; a plain wait would leave both
        // threads waiting for each other.
        if (ui)
            ui->cancelPendingQuestion();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    workThread.reset();
}

bool TMyFtpTaskViewer::workerRunning() const
{
    return workThread && !workThread->isFinished();
}

void TMyFtpTaskViewer::fileOperationFinished()
{
    // Closed before the base calls onFinished, so that the callback finds the local file released.
    closeCurrentFile();
    currentItem = nullptr;
    TMyFtpTaskBase::fileOperationFinished();
}

bool TMyFtpTaskViewer::preMessageHandler(network::TIOHandlerQt& io, unsigned int keyHandle)
{
    return preInitExchange(io, keyHandle, hostVersion, preInitReply.get());
}

void TMyFtpTaskViewer::postInitMessage()
{
    TMyFtpTaskBase::postInitMessage();
    binaryChunks = hostVersion >= FirstVersionWithEnvelope;
    sendInitMessage();
}

bool TMyFtpTaskViewer::processor(unsigned int code, const QByteArray& data)
{
    if (!TMyFtpTaskBase::processor(code, data))
        return false;
    if (code == CodeEnd) {
        // Set before close(), so that code which sees closeRequested after an end message can
        // already tell that the Host ended the channel. Returning true does not keep the loop
        // going, as it checks closeRequested after each message.
        closedByPeer = true;
        close();
        return true;
    }
    if (code == CodeInit)
        initDone = true;
    switch (taskKind) {
    case TaskDownload:
        return processDownload(code, data);
    case TaskUpload:
        return processUpload(code, data);
    case TaskDeleteRemote:
        return processDeleteRemote(code, data);
    case TaskBrowse:
        return processBrowse(code, data);
    default:
        return true;
    }
}

// ---- shared helpers of the operations

qint32 TMyFtpTaskViewer::ask(const QString& title, const QString& text, ftpui::TFtpDialogKind kind)
{
    // Without a UI, or once a close is requested, nobody is asked and the answer is Cancel, which
    // also marks the task as cancelled and closes it.
    qint32 answer = ftpui::AnswerCancel;
    if (ui && !closeRequested)
        answer = ui->askUser(title, text, kind);
    if (answer == ftpui::AnswerCancel) {
        cancelled = true;
        close();
    }
    return answer;
}

// Drops the block data, digests, file and paths of the item just left, then moves on by one.
// fCurrentIndex is only a hint: if the list no longer holds currentItem there, the item is
// searched for. With items A, B, C and B current at 1, the next is C at 2; a further call finds 3
// >= 3 and returns false, leaving C current. Without a current item it returns false too.
bool TMyFtpTaskViewer::nextItem()
{
    dropBlockData();
    fDigests.drop();
    closeCurrentFile();
    localPath.clear();
    remotePath.clear();
    QMutexLocker lock(&workList->itemsMutex);
    const QList<TMyFtpFileHeader*>& items = workList->items;
    qsizetype at = fCurrentIndex;
    if (!currentItem || at < 0 || at >= items.size() || items.at(at) != currentItem)
        at = currentItem ? items.indexOf(currentItem) : -1;
    if (at < 0 || at + 1 >= items.size())
        return false;
    fCurrentIndex = at + 1;
    currentItem = items.at(fCurrentIndex);
    return true;
}

bool TMyFtpTaskViewer::takeSelection(TMyFtpFileHeader* selection)
{
    if (!selection)
        return false;
    QMutexLocker lock(&workList->itemsMutex);
    QMutexLocker selectionLock(&selection->itemsMutex);
    // Only an empty work list accepts a selection, so a second call cannot replace items that
    // currentItem or fDepth point to.
    if (!workList->items.isEmpty() || selection->items.isEmpty())
        return false;
    workList->assign(*selection);
    workList->i_k = TMyFtpFileHeader::KindRequestRoot;
    return true;
}

void TMyFtpTaskViewer::setCurrentToFirst()
{
    QMutexLocker lock(&workList->itemsMutex);
    currentItem = workList->items.isEmpty() ? nullptr : workList->items.first();
    fCurrentIndex = currentItem ? 0 : -1;
}

QString TMyFtpTaskViewer::blockDigest(qint64 position, qint64 size)
{
    if (!currentFile)
        return {};
    return fDigests.digest(*currentFile, currentFilePath, position, size);
}

// Queues digests for the blocks after the given one, up to Ahead of them. If blocks were 100
// bytes, with position 200, size 100 and 650 bytes held of a larger file, the ranges would start
// at 300, 400 and 500; the one at 600 would end at 700, past the held bytes, and ends the search.
void TMyFtpTaskViewer::prefetchNextDigest(qint64 position, qint64 size, qint64 fileSize)
{
    if (!currentFile)
        return;
    // Only bytes the local file holds already.
    const qint64 held = currentFile->size();
    QList<TFtpBlockDigest::TRange> next;
    qint64 at = position + size;
    while (next.size() < TFtpBlockDigest::Ahead) {
        const qint64 block = blockSize(fileSize, at);
        if (block <= 0 || at + block > held)
            break;
        next.append({at, block});
        at += block;
    }
    fDigests.prefetch(currentFilePath, next);
}

bool TMyFtpTaskViewer::insertListing(TMyFtpFileHeader* after, const TMyFtpFileHeader& listing)
{
    QMutexLocker lock(&workList->itemsMutex);
    QMutexLocker listingLock(&listing.itemsMutex);
    // Items without an entry count as depth 0, so the entries of a selected folder get 1, those of
    // its subfolder 2. Both bounds are checked before anything is inserted, so a refusal leaves
    // the list unchanged.
    const int depth = fDepth.value(after, 0) + 1;
    const qsizetype count = listing.items.size();
    if (depth > TFtpLimits::maxDepth() || workList->items.size() + count > TFtpLimits::maxItems())
        return false;
    const qsizetype at = workList->items.indexOf(after);
    // Worked out before the insertion, counting on the new items landing right behind `after`, or
    // at the end if it is not in the list. With `after` at 4 and three entries, items 5 to 7 get
    // the depth.
    const qsizetype first = at < 0 ? workList->items.size() : at + 1;
    workList->copyAndInsertItems(after, listing);
    for (qsizetype i = first; i < first + count && i < workList->items.size(); ++i)
        fDepth.insert(workList->items.at(i), depth);
    return true;
}

// Returns false in every case, so that a message handler can return its result directly and
// thereby end the loop.
bool TMyFtpTaskViewer::failTask(const QString& text)
{
    log(text, TLogLevel::Error);
    close();
    return false;
}

bool TMyFtpTaskViewer::unexpectedReply(unsigned int code)
{
    return failTask(tr("Unexpected answer %1 from the Host").arg(code));
}

QString TMyFtpTaskViewer::boundText(const QString& folder) const
{
    return tr("Too many entries or folder levels below %1 (at most %2 entries and %3 levels)")
        .arg(folder)
        .arg(TFtpLimits::maxItems())
        .arg(TFtpLimits::maxDepth());
}

// The message normally just joins the send queue, so a close() before the loop's next send round
// leaves it unsent.
void TMyFtpTaskViewer::postEnd()
{
    auto* end = new TMyFtpMessageBase();
    end->code = CodeEnd;
    end->int_32_param = qint32(taskKind);
    sendMessage(end);
}

// Gives 0 at or past the end of the file, which prefetchNextDigest() takes as its stop.
qint64 TMyFtpTaskViewer::blockSize(qint64 fileSize, qint64 position) const
{
    const qint64 rest = qMax<qint64>(0, fileSize - position);
    return qMin(rest, smallBlocks ? SmallBlockBytes : LargeBlockBytes);
}

QString TMyFtpTaskViewer::includeTrailingSeparator(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        return path;
    // A backslash is added only when the path uses no other separator: "C:\a" becomes "C:\a\",
    // while "C:" and "C:\a/b" get a "/". An empty path stays empty, as it would otherwise turn
    // into the root.
    if (path.contains(QLatin1Char('\\')) && !path.contains(QLatin1Char('/')))
        return path + QLatin1Char('\\');
    return path + QLatin1Char('/');
}

// Strips every separator at the end, so "a//" gives "a", "C:\" gives "C:" and "/" gives an empty
// string.
QString TMyFtpTaskViewer::excludeTrailingSeparator(const QString& path)
{
    qsizetype n = path.size();
    while (n > 0 && (path.at(n - 1) == QLatin1Char('/') || path.at(n - 1) == QLatin1Char('\\')))
        --n;
    return path.left(n);
}

// The part may lie anywhere, not just at the start, and later occurrences stay: "a/" taken from
// "/a/b/a/c" leaves "/b/a/c".
QString TMyFtpTaskViewer::removeFirstOccurrence(const QString& path, const QString& part)
{
    if (part.isEmpty())
        return path;
    const qsizetype at = path.indexOf(part, 0, Qt::CaseSensitive);
    if (at < 0)
        return path;
    QString out = path;
    out.remove(at, part.size());
    return out;
}

void TMyFtpTaskViewer::addFileException(const QString& path)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return;
    // Lower-cased and without trailing separators, so "C:\Temp\" is later found as "c:\temp". The
    // two kinds of separator are not unified: "C:/Temp" is a different entry.
    exceptions.insert(excludeTrailingSeparator(trimmed.toLower()));
}

// Compares whole paths: a file below a listed folder does not count as an exception itself.
bool TMyFtpTaskViewer::isFileException(const QString& path) const
{
    return exceptions.contains(excludeTrailingSeparator(path.toLower()));
}
