// The remote delete, in two passes: the first deletes every file and lists
// every folder, inserting the folder's content right behind it; the second
// deletes the folders in the reverse order of the list, so that each goes
// after the folders inside it.

#include "ftpprotocol.h"
#include "ftptaskviewer.h"

#include <algorithm>

using namespace FtpProtocol;

// Starts the first pass with the entries the user has not excluded; an excluded one leaves the
// list here, so no request is made for it. The walk runs from the end because takeAt() shifts the
// entries behind the one removed.
void TMyFtpTaskViewer::deleteRemote(TMyFtpFileHeader* selection)
{
    if (!takeSelection(selection))
        return;
    processedCount = 0;
    qsizetype count = 0;
    {
        QMutexLocker lock(&workList->itemsMutex);
        for (qsizetype i = workList->items.size() - 1; i >= 0; --i) {
            if (isFileException(workList->items.at(i)->fn))
                delete workList->items.takeAt(i);
        }
        count = workList->items.size();
    }
    {
        QMutexLocker lock(&progress->mutex);
        progress->itemCount = count;
        progress->preparing = false;
    }
    secondPass = false;
    doDeleteRemote();
}

// Sends one request for the current item and returns; processDeleteRemote() carries on when the
// answer arrives. A folder is asked about twice, for its content in the first pass and for its
// deletion in the second. Without a current item the list starts from its head, which is how
// moveOnDelete() begins the second pass.
void TMyFtpTaskViewer::doDeleteRemote()
{
    if (workList->items.isEmpty())
        return;
    if (!currentItem)
        setCurrentToFirst();
    const TMyFtpFileHeader* item = currentItem;
    qint32 code = 0;
    if (item->i_k == TMyFtpFileHeader::KindFile) {
        if (secondPass)
            return;
        code = CodeDeleteFile;
    } else if (item->i_k == TMyFtpFileHeader::KindFolder) {
        code = secondPass ? CodeDeleteFolder : CodeFolderContent;
    } else {
        failTask(tr("The Host sent an item that is neither a file nor a folder: %1").arg(item->fn));
        return;
    }
    auto* request = new TMyFtpMessageFile();
    request->code = code;
    request->file_id = item->id;
    request->file_name = item->fn;
    deleteRequest = code;
    sendMessage(request);
}

// Goes to the next item, or at the end of the first pass turns the list round for the second.
// Content stands behind its folder, so A, A/f, A/B, A/B/g becomes A, A/B once the files are out,
// and A/B, A when reversed: the inner folder goes first. A list without folders ends the task
// after one pass.
void TMyFtpTaskViewer::moveOnDelete()
{
    if (nextItem()) {
        doDeleteRemote();
        return;
    }
    if (!secondPass) {
        bool folders = false;
        {
            QMutexLocker lock(&workList->itemsMutex);
            for (qsizetype i = workList->items.size() - 1; i >= 0; --i) {
                TMyFtpFileHeader* entry = workList->items.at(i);
                if (entry->i_k == TMyFtpFileHeader::KindFile) {
                    // fDepth is keyed by the pointer, so the entry leaves it before the header is
                    // deleted.
                    fDepth.remove(entry);
                    delete workList->items.takeAt(i);
                }
            }
            folders = !workList->items.isEmpty();
            std::reverse(workList->items.begin(), workList->items.end());
            // The old pointer may name a header just deleted, and the index belongs to the order
            // before the reversal.
            currentItem = nullptr;
            fCurrentIndex = -1;
        }
        if (folders) {
            secondPass = true;
            doDeleteRemote();
            return;
        }
    }
    postEnd();
}

bool TMyFtpTaskViewer::processDeleteRemote(unsigned int code, const QByteArray& data)
{
    if (code != CodeFolderContent && code != CodeDeleteFile && code != CodeDeleteFolder)
        return true;
    TMyFtpMessageFile answer;
    answer.unSerialize(data);
    // The answer must be the one to the request in flight: a listing taken
    // for a folder being deleted, or a delete for one being listed, would
    // leave the passes with nothing more to ask.
    if (answer.code != qint32(code) || qint32(code) != deleteRequest || !currentItem || answer.file_id.isEmpty() ||
        answer.file_id != currentItem->id)
        return unexpectedReply(code);

    if (code == CodeFolderContent) {
        TMyFtpFileHeader listing;
        if (listing.read(answer.data) == TMyFtpFileHeader::TReadResult::TooManyItems)
            return failTask(boundText(currentItem->fn));
        for (qsizetype i = listing.items.size() - 1; i >= 0; --i) {
            if (isFileException(listing.items.at(i)->fn))
                delete listing.items.takeAt(i);
        }
        // Must come before moveOnDelete(), so that the next item is the folder's first child and
        // not its sibling.
        if (!insertListing(currentItem, listing))
            return failTask(boundText(currentItem->fn));
        {
            QMutexLocker lock(&progress->mutex);
            progress->itemCount = workList->items.size();
            progress->preparing = true;
        }
        moveOnDelete();
        return true;
    }

    {
        QMutexLocker lock(&progress->mutex);
        progress->from = answer.file_name;
        // processedCount advances with delete answers only, not with listings, so it lags behind
        // the position in the list while folders are being expanded.
        progress->currentIndex = processedCount;
        progress->preparing = false;
    }
    switch (answer.error) {
    case ErrorNone:
        ++processedCount;
        log(tr("File/directory deleted: %1").arg(answer.file_name), TLogLevel::Information);
        moveOnDelete();
        return true;
    case ErrorNotFound:
        ++processedCount;
        incErrorCount();
        log(tr("File/directory not found: %1").arg(answer.file_name), TLogLevel::Warning);
        moveOnDelete();
        return true;
    case ErrorNotDeleted: {
        // A stored "skip all" answers in place of the dialog. Retry sends the same request again,
        // since currentItem has not moved; cancel sends nothing more from here. Either kind of
        // skip counts the item as processed and as an error.
        qint32 reply = deleteErrorAnswer;
        if (reply != ftpui::AnswerSkipAll) {
            reply = ask(tr("Warning"), tr("File/directory was not deleted: %1").arg(answer.file_name),
                        ftpui::DialogError);
            if (reply == ftpui::AnswerCancel)
                return true;
            if (reply == ftpui::AnswerRetry) {
                doDeleteRemote();
                return true;
            }
            if (reply == ftpui::AnswerSkipAll)
                deleteErrorAnswer = reply;
        }
        ++processedCount;
        incErrorCount();
        log(tr("File/directory was not deleted: %1").arg(answer.file_name), TLogLevel::Warning);
        moveOnDelete();
        return true;
    }
    default:
        return failTask(tr("The Host answered with an unknown error %1: %2").arg(answer.error).arg(answer.file_name));
    }
}
