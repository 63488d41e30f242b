// The upload: the Host confirms the target folder and the task totals the
// selection locally; then it works through the list, asking the Host to
// create each folder (and listing the folder's local content into the list)
// and offering each file block by block with the digest of the local bytes,
// so that the Host asks for the bytes only where its copy differs.

#include "ftplocalfs.h"
#include "ftpprotocol.h"
#include "ftptaskviewer.h"

#include <QFile>

#include <utility>

using namespace FtpProtocol;

// Only queues the start message. The selection is totalled and the first item begun when the
// Host's answer with the same code reaches processUpload. takeSelection comes first because it
// refuses an empty selection or a second operation, and targetBase and sourceBase must then stay
// untouched.
void TMyFtpTaskViewer::upload(TMyFtpFileHeader* selection, const QString& remoteFolder)
{
    if (!takeSelection(selection))
        return;
    // The separator matters because remotePathOf joins targetBase and an item's name without
    // adding one: "/home/a" becomes "/home/a/", so "/tmp/x.txt" goes to "/home/a/x.txt".
    targetBase = includeTrailingSeparator(remoteFolder);
    sourceBase = includeTrailingSeparator(selection->fn);
    auto* start = new TMyFtpMessageBase();
    start->code = CodeUploadStart;
    start->string_param = targetBase;
    sendMessage(start);
}

// Called whenever an item is finished or given up. It runs doUpload at once, on the same call, so
// one handler may pass several items that are skipped without a question before a message goes
// out.
void TMyFtpTaskViewer::gotoNextUpload()
{
    if (nextItem())
        doUpload();
    else
        postEnd();
}

// Looks the parent folder up by the entry's "p_id". This relies on doUpload having recorded the
// folder before its content was listed into the work list. With "/src/docs" made as
// "/home/a/docs", its entry "/src/docs/a.txt" becomes "/home/a/docs/a.txt".
QString TMyFtpTaskViewer::remotePathOf(const TMyFtpFileHeader& item) const
{
    // An entry of a folder this upload listed: inside that folder.
    const auto folder = fRemoteFolders.constFind(item.p_id);
    if (folder != fRemoteFolders.constEnd()) {
        // Without a slash lastIndexOf gives -1, so mid starts at 0 and the whole text is the name.
        const QString name = item.fn.mid(item.fn.lastIndexOf(QLatin1Char('/')) + 1);
        return folder->endsWith(QLatin1Char('/')) || folder->endsWith(QLatin1Char('\\'))
                   ? *folder + name
                   : *folder + QLatin1Char('/') + name;
    }
    // A selected item goes under its own name, also one of another folder
    // than the selection's (a drop from several folders), whose local path
    // would otherwise be taken for a path below the target.
    const QString path = excludeTrailingSeparator(item.fn);
    // The trailing separator had to go first: for "/src/docs/" the text behind the last slash
    // would be empty, and the item would be given the target folder's own path.
    return targetBase + path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QStringList TMyFtpTaskViewer::uploadedPaths() const
{
    // The worker appends while the owner reads. The list returned is a copy made under the lock,
    // so later appends do not show in it.
    QMutexLocker lock(&fUploadedMutex);
    return fUploaded;
}

// One step of the upload: it sends at most one request for the current item and returns, and the
// Host's answer brings control back here or on to the next item. What to send follows from the
// state: a folder is created, a file is opened if it is not open yet, then offered from its
// current position, and reported done once nothing is left.
void TMyFtpTaskViewer::doUpload()
{
    if (workList->items.isEmpty() || sourceBase.isEmpty() || targetBase.isEmpty())
        return;
    if (!currentItem)
        setCurrentToFirst();
    TMyFtpFileHeader* item = currentItem;
    if (item->i_k != TMyFtpFileHeader::KindFile && item->i_k != TMyFtpFileHeader::KindFolder) {
        failTask(tr("The selection holds an item that is neither a file nor a folder: %1").arg(item->fn));
        return;
    }

    if (item->i_k == TMyFtpFileHeader::KindFolder) {
        remotePath = remotePathOf(*item);
        // Recorded before the Host has answered, which does no harm: entries that look it up are
        // listed only after the folder was made, and a retry stores the same path again.
        fRemoteFolders.insert(item->id, remotePath);
        TMyFtpFileHeader remote;
        // The remote path goes into a copy, because the entry in the work list must keep its local
        // path: the folder is listed from it afterwards, and uploadedPaths reports it.
        remote.assign(*item);
        remote.fn = remotePath;
        auto* request = new TMyFtpMessageBase();
        request->code = CodeMakeFolder;
        remote.serialize(request->data);
        sendMessage(request);
        QMutexLocker lock(&progress->mutex);
        progress->from = item->fn;
        progress->to = remotePath;
        progress->currentIndex = fCurrentIndex;
        progress->currentSize = 0;
        progress->currentPos = 0;
        return;
    }

    // The file stays open from one call to the next, and its position marks how far the upload has
    // come. It is opened at the item's first step, and again after a retry has closed it.
    if (!currentFile) {
        remotePath = remotePathOf(*item);
        log(tr("Uploading file %1 -> %2").arg(item->fn, remotePath), TLogLevel::Information);
        std::unique_ptr<QFile> file = FtpLocalFs::openFile(item->fn, QIODevice::ReadOnly);
        if (!file) {
            qint32 answer = sourceErrorAnswer;
            if (answer != ftpui::AnswerSkipAll) {
                answer = ask(tr("Warning"), tr("Unable to open file: %1").arg(item->fn), ftpui::DialogError);
                // ask has already cancelled and closed the task, so there is nothing left to do
                // here.
                if (answer == ftpui::AnswerCancel)
                    return;
                if (answer == ftpui::AnswerSkipAll)
                    sourceErrorAnswer = answer;
            }
            if (answer == ftpui::AnswerSkip || answer == ftpui::AnswerSkipAll)
                skipUploadItem(item->fn);
            else
                doUpload();
            return;
        }
        currentFile = std::move(file);
        currentFilePath = item->fn;
    }

    const qint64 pos = currentFile->pos();
    const qint64 size = currentFile->size();
    // An empty file is at its end from the start, so the second condition gets it offered once;
    // dataSent then lets the next call fall through to the done message. A file of 10 bytes at
    // position 10 meets neither condition and is done.
    if (pos < size || (pos == size && size == 0 && !dataSent)) {
        const qint64 block = blockSize(size, pos);
        auto* offer = new TMyFtpMessageFile();
        offer->code = CodeOffer;
        // Taking the digest does not move the file. Only the answer's handler moves it past the
        // block, so calling doUpload again before that, as after a Replace, offers the same block
        // once more.
        offer->hash = blockDigest(pos, block);
        offer->size = block;
        offer->file_id = item->id;
        offer->position = pos;
        // The name goes with the first block only; the later offers are tied to the file by
        // file_id.
        if (pos == 0)
            offer->file_name = remotePath;
        // The consent is kept in the item, so that a Replace given for this one file also covers
        // the offers of its later blocks.
        if (existsAnswer == ftpui::AnswerReplaceAll || item->ovwr) {
            offer->int_32_param = 1;
            item->ovwr = true;
        }
        sendMessage(offer);
        // While the Host compares this block, the next one is digested here.
        prefetchNextDigest(pos, block, size);
        // The Host asked for the bytes of the block before; it likely asks
        // for these too, and then they go out at once.
        if (smallBlocks)
            prepareBlockData(pos, block);
        return;
    }

    // Reached with the position at the end of the file, and for an empty file once dataSent is
    // set. The file counts as uploaded only when the Host answers this message.
    auto* done = new TMyFtpMessageFile();
    done->code = CodeFileDone;
    done->file_id = item->id;
    done->file_name = remotePath;
    TMyFtpFileHeader remote;
    remote.assign(*item);
    remote.fn = remotePath;
    remote.serialize(done->data);
    sendMessage(done);
}

// Needs a current item, whose id ties the bytes to the file. The size is read before the bytes are
// moved into the message, as it could not be relied on afterwards.
TMyFtpMessageFile* TMyFtpTaskViewer::blockDataMessage(qint64 position, QByteArray bytes) const
{
    auto* block = new TMyFtpMessageFile();
    block->code = CodeBlockData;
    block->fBinaryEnvelope = binaryChunks;
    block->file_id = currentItem->id;
    block->size = bytes.size();
    block->position = position;
    if (binaryChunks)
        block->fAttachment = std::move(bytes);
    else
        block->data = std::move(bytes);
    return block;
}

void TMyFtpTaskViewer::prepareBlockData(qint64 position, qint64 size)
{
    dropBlockData();
    QByteArray bytes;
    // Without the digest's bytes nothing is made ready and fPreparedData stays 0; the answer's
    // handler then gets the bytes itself if the Host wants them.
    if (!currentItem || !fDigests.takeBytes(currentFilePath, position, size, bytes))
        return;
    fPreparedData = prepareMessage(blockDataMessage(position, std::move(bytes)));
    // Kept to compare with the block the Host asks for: the prepared message fits that position
    // and size only.
    fPreparedAt = position;
    fPreparedSize = size;
}

void TMyFtpTaskViewer::dropBlockData()
{
    // The member is zeroed as its value is handed over, so the same message cannot be dropped
    // twice.
    dropPrepared(std::exchange(fPreparedData, 0));
}

// Gives up the current item. Its size is added to the bytes done because the total included it.
// `name` serves the log only and may be the Host's path; the exception set gets the local one.
// gotoNextUpload comes last, since it changes currentItem.
void TMyFtpTaskViewer::skipUploadItem(const QString& name)
{
    {
        QMutexLocker lock(&progress->mutex);
        progress->doneBytes += currentItem->s;
    }
    incErrorCount();
    addFileException(excludeTrailingSeparator(currentItem->fn));
    log(tr("Skipped: %1").arg(name), TLogLevel::Warning);
    gotoNextUpload();
}

bool TMyFtpTaskViewer::processUpload(unsigned int code, const QByteArray& data)
{
    switch (code) {
    case CodeUploadStart: {
        TMyFtpMessageBase answer;
        answer.unSerialize(data);
        if (answer.code != CodeUploadStart)
            return unexpectedReply(code);
        if (answer.string_param.isEmpty()) {
            log(tr("Directory not found: %1").arg(targetBase), TLogLevel::Error);
            close();
            return true;
        }
        // The folders are filled in a copy. The work list must keep just the selected items, since
        // each folder's content is inserted there when the Host has made that folder.
        TMyFtpFileHeader totals;
        totals.assign(*workList);
        for (TMyFtpFileHeader* item : std::as_const(totals.items)) {
            if (item->i_k == TMyFtpFileHeader::KindFolder)
                item->searchAndFillContent(true);
        }
        totals.getSummary(*summary);
        {
            // The lock ends before doUpload, which may wait in a question; the copy dialog must be
            // able to read the figures meanwhile.
            QMutexLocker lock(&progress->mutex);
            progress->totalBytes = summary->size;
            progress->itemCount = summary->file_count + summary->dir_count;
            progress->preparing = false;
        }
        doUpload();
        return true;
    }
    case CodeOffer:
    case CodeBlockData:
    case CodeFileDone:
    case CodeMakeFolder:
        return processUploadAnswer(code, data);
    default:
        return true;
    }
}

bool TMyFtpTaskViewer::processUploadAnswer(unsigned int code, const QByteArray& data)
{
    TMyFtpMessageFile answer;
    answer.unSerialize(data);
    // One request is under way at a time, always for currentItem, so an answer with another id, or
    // with none, cannot belong to it and ends the channel.
    if (answer.code != qint32(code) || !currentItem || answer.file_id.isEmpty() || answer.file_id != currentItem->id)
        return unexpectedReply(code);
    TMyFtpFileHeader* item = currentItem;

    if (code == CodeBlockData) {
        // The position was already moved behind the block when its bytes were sent, so doUpload
        // continues from there; the flag itself only decides for an empty file.
        dataSent = true;
        doUpload();
        return true;
    }
    if (code == CodeFileDone) {
        log(tr("Upload completed"), TLogLevel::Information);
        {
            QMutexLocker lock(&fUploadedMutex);
            fUploaded.append(item->fn);
        }
        // Left set, it would make a following empty file look finished, and that file would never
        // be offered.
        dataSent = false;
        gotoNextUpload();
        return true;
    }
    if (code == CodeMakeFolder) {
        if (answer.error == ErrorNone) {
            log(tr("Directory created: %1").arg(answer.file_name), TLogLevel::Information);
            {
                QMutexLocker lock(&fUploadedMutex);
                fUploaded.append(item->fn);
            }
            TMyFtpFileHeader listing;
            listing.assign(*item);
            listing.clearItems();
            // Lists this one folder level. Subfolders become entries of the work list and are
            // created and listed in their turn.
            listing.searchAndFillContent(false);
            // Links to folders are left out, as the totals leave them out:
            // followed, a link back up the tree would upload it again at
            // every level.
            for (qsizetype i = listing.items.size() - 1; i >= 0; --i) {
                const TMyFtpFileHeader* entry = listing.items.at(i);
                if (entry->i_k == TMyFtpFileHeader::KindFolder && entry->win_v &&
                    (entry->win_a & TMyFtpFileHeader::WinReparsePoint)) {
                    log(tr("Link to a folder skipped: %1").arg(entry->fn), TLogLevel::Warning);
                    // Walking backwards keeps the indexes valid: taking entry 2 of 4 moves the
                    // former entry 3 to place 2, and that one was already looked at. takeAt only
                    // removes the pointer, so the entry is deleted here.
                    delete listing.items.takeAt(i);
                }
            }
            // The entries must be in place before gotoNextUpload, which then finds the folder's
            // first entry next, or the item after the folder when it is empty.
            if (!insertListing(item, listing))
                return failTask(boundText(item->fn));
            gotoNextUpload();
            return true;
        }
        qint32 reply = folderErrorAnswer;
        if (reply != ftpui::AnswerSkipAll) {
            reply = ask(tr("Warning"), tr("Unable to create directory: %1").arg(answer.file_name), ftpui::DialogError);
            if (reply == ftpui::AnswerCancel)
                return true;
            if (reply == ftpui::AnswerSkipAll)
                folderErrorAnswer = reply;
        }
        // A skipped folder was never listed, so its whole content is left out with it.
        if (reply == ftpui::AnswerSkip || reply == ftpui::AnswerSkipAll) {
            incErrorCount();
            log(tr("Skipped: %1").arg(answer.file_name), TLogLevel::Warning);
            addFileException(excludeTrailingSeparator(item->fn));
            gotoNextUpload();
        } else {
            doUpload();
        }
        return true;
    }

    // The answer to an offer. The data made ready for the offer goes out
    // when the Host asks for exactly that block.
    const quint64 prepared = std::exchange(fPreparedData, 0);
    // Every part has to match. If the offer was 4096 bytes at 8192 and the Host asks for 4096 at
    // 4096, the prepared message holds the wrong bytes; it is dropped and the block is fetched
    // below.
    const bool dataReady = prepared != 0 && answer.error == ErrorNone && answer.hash.isEmpty() &&
                           answer.position == fPreparedAt && answer.size == fPreparedSize;
    if (!dataReady)
        dropPrepared(prepared);
    switch (answer.error) {
    case ErrorNone: {
        if (!currentFile || answer.position < 0 || answer.size < 0 ||
            currentFile->size() < answer.position + answer.size)
            return unexpectedReply(code);
        // A digest in the answer means that the Host's copy of the block is the same. No bytes are
        // sent and no acknowledgement will come, so the next step starts right here.
        if (!answer.hash.isEmpty()) {
            smallBlocks = false;
            currentFile->seek(answer.position + answer.size);
            // An empty file the Host already has identical is complete:
            // without this it would be offered again for ever, as only an
            // acknowledged data block lets an empty file complete.
            if (currentFile->size() == 0)
                dataSent = true;
            updateUploadProgress(answer.size);
            doUpload();
            return true;
        }
        // Set before the prefetch below, which cuts the next block by it; it also makes doUpload
        // prepare the data along with the next offer.
        smallBlocks = true;
        if (dataReady) {
            // The prepared message goes out without the file being read, so the position has to be
            // moved past the block by hand.
            if (!currentFile->seek(answer.position + answer.size))
                return unexpectedReply(code);
            sendPrepared(prepared);
        } else {
            // The bytes were read for the offer's digest, while the block
            // before travelled.
            QByteArray bytes;
            if (fDigests.takeBytes(currentFilePath, answer.position, answer.size, bytes)) {
                if (!currentFile->seek(answer.position + bytes.size()))
                    return unexpectedReply(code);
            } else {
                if (!currentFile->seek(answer.position))
                    return unexpectedReply(code);
                // Reading moves the position past the block, as the explicit seeks do on the other
                // paths.
                bytes = currentFile->read(answer.size);
            }
            // Fewer bytes come when the file shrank after it was offered. The Host asked for an
            // exact size, so the file is given up instead of sending a short block.
            if (bytes.size() != answer.size) {
                log(tr("Unable to read file: %1").arg(item->fn), TLogLevel::Error);
                addFileException(excludeTrailingSeparator(item->fn));
                gotoNextUpload();
                return true;
            }
            sendMessage(blockDataMessage(answer.position, std::move(bytes)));
        }
        // The next offer is of the small size: digested while these bytes
        // travel.
        prefetchNextDigest(answer.position, answer.size, currentFile->size());
        // Counted when sent. Unlike after a matching block, doUpload is not called: the next offer
        // waits for the Host's answer to the data.
        updateUploadProgress(answer.size);
        return true;
    }
    case ErrorExists: {
        qint32 reply = existsAnswer;
        if (reply != ftpui::AnswerReplaceAll && reply != ftpui::AnswerSkipAll) {
            reply = ask(tr("Question"), tr("File \"%1\" already exists. Replace it?").arg(answer.file_name),
                        ftpui::DialogFileExists);
            if (reply == ftpui::AnswerReplaceAll || reply == ftpui::AnswerSkipAll)
                existsAnswer = reply;
        }
        if (reply == ftpui::AnswerReplace || reply == ftpui::AnswerReplaceAll) {
            // The file has not moved since the offer, so doUpload repeats the same block, now with
            // the overwrite flag.
            item->ovwr = true;
            doUpload();
        } else if (reply == ftpui::AnswerSkip || reply == ftpui::AnswerSkipAll) {
            {
                QMutexLocker lock(&progress->mutex);
                progress->doneBytes += item->s;
            }
            incErrorCount();
            log(tr("Skipped: %1").arg(answer.file_name), TLogLevel::Warning);
            gotoNextUpload();
        } else {
            cancelled = true;
            close();
        }
        return true;
    }
    case ErrorCannotOpen: {
        qint32 reply = errorAnswer;
        if (reply != ftpui::AnswerSkipAll) {
            reply = ask(tr("Warning"), tr("Unable to open file: %1").arg(answer.file_name), ftpui::DialogError);
            if (reply == ftpui::AnswerSkipAll)
                errorAnswer = reply;
        }
        if (reply == ftpui::AnswerRetry) {
            // With the local file closed, doUpload opens it again and starts at position 0, so the
            // remote name is sent again too.
            closeCurrentFile();
            item->ovwr = true;
            doUpload();
        } else if (reply == ftpui::AnswerSkip || reply == ftpui::AnswerSkipAll) {
            skipUploadItem(answer.file_name);
        } else {
            cancelled = true;
            close();
        }
        return true;
    }
    default:
        return failTask(tr("The Host answered with an unknown error %1: %2").arg(answer.error).arg(remotePath));
    }
}

// To be called after the file was moved past the block, as currentPos is read from it. If the
// first 40 bytes of a 100-byte file match, doneBytes grows by 40 and currentPos is 40, though
// nothing was sent.
void TMyFtpTaskViewer::updateUploadProgress(qint64 bytes)
{
    QMutexLocker lock(&progress->mutex);
    progress->from = currentItem->fn;
    progress->to = remotePath;
    progress->currentIndex = fCurrentIndex;
    progress->doneBytes += bytes;
    progress->currentSize = currentFile ? currentFile->size() : 0;
    progress->currentPos = currentFile ? currentFile->pos() : 0;
}
