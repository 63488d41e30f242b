// The download: the Host expands the selection and sends the totals; then
// the task works through the list, creating local folders and asking for
// their content, and fetching each file block by block, one request at a
// time. Where a local file is replaced, each request carries the digest of
// the local bytes, so the Host sends only the blocks that differ.

#include "ftplocalfs.h"
#include "ftpprotocol.h"
#include "ftptaskviewer.h"

#include <QDir>
#include <QFile>

using namespace FtpProtocol;

// Both bases end in a separator, which localPathOf() relies on when it cuts the source base off an
// item's name. A Host older than FirstVersionWithDownloadStart is asked for the totals at once; a
// newer one first returns the expanded list, and processDownload() then asks for the totals.
void TMyFtpTaskViewer::download(TMyFtpFileHeader* selection, const QString& localFolder)
{
    if (!takeSelection(selection))
        return;
    targetBase = includeTrailingSeparator(localFolder);
    sourceBase = includeTrailingSeparator(selection->fn);
    auto* start = new TMyFtpMessageBase();
    start->code = hostVersion < FirstVersionWithDownloadStart ? CodeSummary : CodeDownloadStart;
    workList->serialize(start->data);
    sendMessage(start);
}

void TMyFtpTaskViewer::gotoNextDownload()
{
    if (nextItem())
        doDownload();
    else
        postEnd();
}

// Maps an item's remote name to a path under targetBase, and sets `path` only on success. With the
// source base C:\Data\, the item C:\Data\sub\a.txt leaves sub\a.txt, which is checked part by part
// with both kinds of slash as separators. A part that is empty, is a dot name, holds a NUL or
// starts like a drive ("D:") refuses the whole item.
bool TMyFtpTaskViewer::localPathOf(const TMyFtpFileHeader& item, QString& path) const
{
    // The Host names the item; only a path below the selection's folder,
    // made of plain names, may lead to a local path, and that path must lie
    // in the target folder.
    if (sourceBase.isEmpty() || !item.fn.startsWith(sourceBase))
        return false;
    const QString relative = item.fn.mid(sourceBase.size());
    QStringList parts = QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    // A folder's name may end in a separator, which leaves empty parts at the end. One part always
    // stays, so an item equal to the base itself is still refused as empty.
    while (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast();
    for (const QString& part : std::as_const(parts)) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..") ||
            part.contains(QChar(0)) || (part.size() >= 2 && part.at(1) == QLatin1Char(':') && part.at(0).isLetter()))
            return false;
    }
    const QString local = TMyFtpFileHeader::normalizeIncomingPath(targetBase + relative);
    const QString base = QDir::cleanPath(targetBase);
    const QString clean = QDir::cleanPath(local);
    // The slash added to the base keeps a sibling out: with the base /home/dl, the path
    // /home/dl2/x has the same beginning but not /home/dl/. The root already ends in a slash and
    // gets no second one.
    if (!clean.startsWith(base == QLatin1String("/") ? base : base + QLatin1Char('/')) || clean == base)
        return false;
    path = local;
    return true;
}

// Gives up the current file. It is removed from the disk only if this download created it; a file
// that was there before stays, with whatever blocks were already replaced.
void TMyFtpTaskViewer::discardLocalFile()
{
    fDigests.drop();
    const QString path = currentFilePath.isEmpty() ? localPath : currentFilePath;
    closeCurrentFile();
    if (localFileCreated && !path.isEmpty() && FtpLocalFs::exists(path))
        FtpLocalFs::removeFile(path);
}

// Waits for the block being written. On false the file has been given up and the next item already
// started, so the caller must return at once and touch neither the item nor the file.
bool TMyFtpTaskViewer::settleDownloadWrite()
{
    if (fileWriter.settle())
        return true;
    // A full disk or a failing device: the file is not what the Host sent,
    // so it is not kept.
    log(tr("Unable to write file: %1").arg(localPath), TLogLevel::Error);
    if (currentItem)
        addFileException(excludeTrailingSeparator(currentItem->fn));
    discardLocalFile();
    gotoNextDownload();
    return false;
}

// Takes the current item one step further: creates a folder and asks for its content, or opens a
// file, asks for its next block or completes it. It runs again after each block; an open
// currentFile means the item is under way, so the path check and the questions are passed over. No
// offset is stored apart: the next block starts where the file, or the pending write, ends up.
void TMyFtpTaskViewer::doDownload()
{
    if (workList->items.isEmpty() || targetBase.isEmpty() || sourceBase.isEmpty())
        return;
    if (!currentItem)
        setCurrentToFirst();
    TMyFtpFileHeader* item = currentItem;
    if (item->i_k != TMyFtpFileHeader::KindFile && item->i_k != TMyFtpFileHeader::KindFolder) {
        failTask(tr("The Host sent an item that is neither a file nor a folder: %1").arg(item->fn));
        return;
    }

    if (!currentFile) {
        QString target;
        if (!localPathOf(*item, target)) {
            log(tr("The Host named a path outside the selection, skipped: %1").arg(item->fn), TLogLevel::Error);
            addFileException(excludeTrailingSeparator(item->fn));
            gotoNextDownload();
            return;
        }
        localPath = target;
    }

    if (item->i_k == TMyFtpFileHeader::KindFolder) {
        if (!FtpLocalFs::isFolder(localPath)) {
            if (FtpLocalFs::makeFolders(localPath)) {
                log(tr("Directory created: %1").arg(localPath), TLogLevel::Information);
            } else {
                incErrorCount();
                log(tr("Unable to create directory: %1").arg(localPath), TLogLevel::Error);
                addFileException(excludeTrailingSeparator(item->fn));
                gotoNextDownload();
                return;
            }
        }
        TMyFtpFileHeader attributes;
        attributes.assign(*item);
        attributes.fn = localPath;
        attributes.applyAttrs();
        auto* request = new TMyFtpMessageBase();
        request->code = CodeFolderContent;
        item->serialize(request->data);
        sendMessage(request);
        QMutexLocker lock(&progress->mutex);
        progress->from = item->fn;
        progress->to = localPath;
        progress->currentIndex = fCurrentIndex;
        progress->currentSize = 0;
        progress->currentPos = 0;
        return;
    }

    if (!currentFile) {
        log(tr("Downloading file %1 -> %2").arg(item->fn, localPath), TLogLevel::Information);
        localFileCreated = true;
        std::unique_ptr<QFile> file;
        if (FtpLocalFs::exists(localPath)) {
            qint32 answer = existsAnswer;
            if (answer != ftpui::AnswerReplaceAll && answer != ftpui::AnswerSkipAll) {
                answer = ask(tr("Question"), tr("File \"%1\" already exists. Replace it?").arg(localPath),
                             ftpui::DialogFileExists);
                if (answer == ftpui::AnswerCancel)
                    return;
                if (answer == ftpui::AnswerReplaceAll || answer == ftpui::AnswerSkipAll)
                    existsAnswer = answer;
            }
            if (answer == ftpui::AnswerSkip || answer == ftpui::AnswerSkipAll) {
                {
                    QMutexLocker lock(&progress->mutex);
                    // Skipped bytes count as done, so that the total can still be reached.
                    progress->doneBytes += item->s;
                }
                incErrorCount();
                log(tr("Skipped: %1").arg(item->fn), TLogLevel::Warning);
                gotoNextDownload();
                return;
            }
            localFileCreated = false;
            log(tr("File will be rewritten: %1").arg(localPath), TLogLevel::Information);
            FtpLocalFs::setQtPermissions(localPath, 0x6600);
            // Opened without Truncate: the old bytes must survive, because their digests are what
            // the requests offer to the Host.
            file = FtpLocalFs::openFile(localPath, QIODevice::ReadWrite);
        } else {
            file = FtpLocalFs::openFile(localPath, QIODevice::ReadWrite | QIODevice::Truncate);
        }
        if (!file) {
            log(tr("Unable to create file: %1").arg(localPath), TLogLevel::Error);
            // The same stored answer serves the Host's ErrorCannotOpen, so "skip all" given in one
            // place silences both questions.
            qint32 answer = errorAnswer;
            if (answer != ftpui::AnswerSkipAll) {
                answer = ask(tr("Question"), tr("Unable to replace file: %1").arg(localPath), ftpui::DialogError);
                if (answer == ftpui::AnswerCancel)
                    return;
                if (answer == ftpui::AnswerSkipAll)
                    errorAnswer = answer;
            }
            if (answer == ftpui::AnswerSkip || answer == ftpui::AnswerSkipAll) {
                {
                    QMutexLocker lock(&progress->mutex);
                    progress->doneBytes += item->s;
                }
                incErrorCount();
                addFileException(excludeTrailingSeparator(item->fn));
                log(tr("Skipped: %1").arg(item->fn), TLogLevel::Warning);
                gotoNextDownload();
            } else {
                doDownload();
            }
            return;
        }
        currentFile = std::move(file);
        currentFilePath = localPath;
        fFirstRequest = true;
    }

    // While the block before is written, the file is not touched unless its
    // bytes are needed here.
    const qint64 pos = fileWriter.pending() ? fileWriter.endPosition() : currentFile->pos();
    if (pos < item->s) {
        const qint64 block = blockSize(item->s, pos);
        auto* request = new TMyFtpMessageFile();
        request->code = CodeBlock;
        request->size = block;
        request->position = pos;
        // Only a block lying wholly inside the local file can be compared. If the local file has
        // 100 bytes and blocks are 64, the block at 0 carries a digest, while the one at 64 would
        // end at 128 and is requested without one. While a write is pending, the length comes from
        // the writer, not from the file.
        const bool compare = pos + block <= (fileWriter.pending() ? fileWriter.endSize() : currentFile->size());
        // The digest reads the file, so the helper thread must be done with it first. On failure
        // the request was never sent and still belongs to this method.
        if (compare && !settleDownloadWrite()) {
            delete request;
            return;
        }
        if (compare)
            request->hash = blockDigest(pos, block);
        request->file_id = item->id;
        // Later requests for the same file are recognised by file_id alone.
        if (fFirstRequest)
            request->file_name = item->fn;
        fFirstRequest = false;
        sendMessage(request);
        // While the Host compares this block, the next one is digested here.
        if (compare)
            prefetchNextDigest(pos, block, item->s);
        return;
    }

    // Complete: a replaced longer file ends at the remote size.
    if (!settleDownloadWrite())
        return;
    // A 300-byte file replaced by one of 250 is cut at 250. An empty remote file comes straight
    // here with pos 0, without any block request.
    if (!currentFile->resize(pos)) {
        log(tr("Unable to write file: %1").arg(localPath), TLogLevel::Error);
        addFileException(excludeTrailingSeparator(item->fn));
        discardLocalFile();
        gotoNextDownload();
        return;
    }
    log(tr("Download completed"), TLogLevel::Information);
    TMyFtpFileHeader attributes;
    attributes.assign(*item);
    attributes.fn = localPath;
    // This moves currentItem on and may overwrite localPath, which is why the attributes were
    // copied, with their path, beforehand.
    gotoNextDownload();
    attributes.applyAttrs();
}

// Drives the download by the Host's answers: the expanded list leads to a request for the totals,
// the totals to the first doDownload(), and from then on each folder listing or block leads to the
// next request.
bool TMyFtpTaskViewer::processDownload(unsigned int code, const QByteArray& data)
{
    switch (code) {
    case CodeDownloadStart: {
        TMyFtpMessageBase answer;
        answer.unSerialize(data);
        if (answer.code != CodeDownloadStart)
            return unexpectedReply(code);
        TMyFtpFileHeader::TReadResult result;
        {
            QMutexLocker lock(&workList->itemsMutex);
            // Clearing the list deletes the headers that fDepth and currentItem point to, so all
            // are reset under the same lock before the new list is read.
            workList->clearItems();
            fDepth.clear();
            currentItem = nullptr;
            fCurrentIndex = -1;
            result = workList->read(answer.data);
        }
        if (result == TMyFtpFileHeader::TReadResult::TooManyItems)
            return failTask(boundText(workList->fn));
        auto* totals = new TMyFtpMessageBase();
        totals->code = CodeSummary;
        workList->serialize(totals->data);
        sendMessage(totals);
        return true;
    }
    case CodeSummary: {
        summary->unSerialize(data);
        {
            QMutexLocker lock(&progress->mutex);
            progress->totalBytes = summary->size;
            progress->itemCount = summary->file_count + summary->dir_count;
            progress->preparing = false;
        }
        doDownload();
        return true;
    }
    case CodeFolderContent: {
        TMyFtpMessageBase answer;
        answer.unSerialize(data);
        if (answer.code != CodeFolderContent)
            return unexpectedReply(code);
        TMyFtpFileHeader listing;
        if (listing.read(answer.data) == TMyFtpFileHeader::TReadResult::TooManyItems ||
            !insertListing(currentItem, listing))
            return failTask(boundText(currentItem ? currentItem->fn : QString()));
        // The listing now stands behind its folder, so the next item is the folder's first child,
        // if it has one.
        gotoNextDownload();
        return true;
    }
    case CodeBlock:
        return processBlockReply(data);
    default:
        return true;
    }
}

// Handles one block answer and, unless the task stops, sends the next request through
// doDownload(). An answer that does not parse in the binary form is read again in the plain form,
// where the bytes are in `data` instead of the attachment.
bool TMyFtpTaskViewer::processBlockReply(const QByteArray& data)
{
    TMyFtpMessageFile reply;
    reply.fBinaryEnvelope = binaryChunks;
    if (!reply.unSerialize(data) && binaryChunks) {
        TMyFtpMessageFile plain;
        plain.unSerialize(data);
        reply.fBinaryEnvelope = false;
        reply.assign(plain);
    }
    if (reply.code != CodeBlock || reply.file_id.isEmpty() || !currentFile || !currentItem ||
        reply.file_id != currentItem->id)
        return unexpectedReply(CodeBlock);
    TMyFtpFileHeader* item = currentItem;
    // The block before was written while this answer came; one that could
    // not be written ends the file here, whatever this answer brings.
    if (!settleDownloadWrite())
        return true;

    switch (reply.error) {
    case ErrorNone: {
        const qint64 localSize = currentFile->size();
        // A block may start at the end of the file, which appends to it, but not beyond, which
        // would leave a hole. The size can be relied on because the write before was settled
        // above.
        if (reply.position < 0 || reply.size < 0 || localSize < reply.position || !currentFile->seek(reply.position))
            return unexpectedReply(CodeBlock);
        qint64 n = 0;
        if (!reply.hash.isEmpty()) {
            smallBlocks = false;
            // A digest in the answer means that the local bytes already match and none were sent.
            // Seeking past the block is what moves the download on; otherwise doDownload() would
            // ask for the same one again.
            if (reply.position + reply.size > localSize || !currentFile->seek(reply.position + reply.size))
                return unexpectedReply(CodeBlock);
            n = reply.size;
        } else {
            smallBlocks = true;
            fDigests.drop();
            // Written behind, while the next request travels; a failure
            // shows at the next answer, or when the file completes.
            QByteArray bytes = std::move(reply.fBinaryEnvelope ? reply.fAttachment : reply.data);
            // Read before the bytes are moved into write().
            n = bytes.size();
            fileWriter.write(*currentFile, reply.position, std::move(bytes));
        }
        {
            QMutexLocker lock(&progress->mutex);
            progress->from = item->fn;
            progress->to = localPath;
            progress->currentIndex = fCurrentIndex;
            progress->currentSize = item->s;
            // The helper thread may be moving the file's own position now, so a pending write
            // reports where it will end: 64 bytes at 128 give 192.
            progress->currentPos = fileWriter.pending() ? fileWriter.endPosition() : currentFile->pos();
            progress->doneBytes += n;
        }
        doDownload();
        return true;
    }
    case ErrorNotFound:
        incErrorCount();
        log(tr("File/directory not found: %1").arg(item->fn), TLogLevel::Warning);
        discardLocalFile();
        gotoNextDownload();
        return true;
    case ErrorCannotOpen: {
        qint32 answer = errorAnswer;
        if (answer != ftpui::AnswerSkipAll) {
            answer = ask(tr("Warning"), tr("Unable to open file: %1").arg(item->fn), ftpui::DialogError);
            if (answer == ftpui::AnswerSkipAll)
                errorAnswer = answer;
        }
        // Retry drops the local file and starts the item over. An answer that is neither retry nor
        // a skip cancels the whole task, not just this file.
        if (answer == ftpui::AnswerRetry) {
            discardLocalFile();
            doDownload();
        } else if (answer == ftpui::AnswerSkip || answer == ftpui::AnswerSkipAll) {
            incErrorCount();
            log(tr("Skipped: %1").arg(item->fn), TLogLevel::Warning);
            addFileException(item->fn);
            discardLocalFile();
            gotoNextDownload();
        } else {
            cancelled = true;
            close();
        }
        return true;
    }
    case ErrorSkipped:
        incErrorCount();
        log(tr("Skipped: %1").arg(item->fn), TLogLevel::Warning);
        discardLocalFile();
        gotoNextDownload();
        return true;
    default:
        return failTask(tr("The Host answered with an unknown error %1: %2").arg(reply.error).arg(item->fn));
    }
}
