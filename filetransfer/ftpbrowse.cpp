// The browse task's requests and answers: folder listings (20), rename (150)
// and new folders (170). The file manager sends one request at a time and
// polls replyReceived for its answer.

#include "ftpprotocol.h"
#include "ftptaskviewer.h"

using namespace FtpProtocol;

void TMyFtpTaskViewer::browsePath(const QString& path, TMyFileTransferConfig* config)
{
    replyReceived = false;
    if (closeRequested)
        return;
    if (config) {
        QByteArray bytes;
        if (config->serialize(bytes))
            taskConfig->unSerialize(bytes);
    }
    auto* request = new TMyFtpMessageBase();
    request->code = CodeList;
    request->string_param = path;
    taskConfig->serialize(request->data);
    sendMessage(request);
}

void TMyFtpTaskViewer::rename(TMyFtpFileHeader* item, const QString& newName)
{
    if (!item || taskKind != TaskBrowse)
        return;
    auto* request = new TMyFtpMessageFile();
    request->code = CodeRename;
    request->file_id = item->id;
    item->serialize(request->data);
    request->string_param = item->fn;
    request->file_name = newName;
    sendMessage(request);
}

void TMyFtpTaskViewer::newDir(const QString& path)
{
    if (taskKind != TaskBrowse || closeRequested)
        return;
    replyReceived = false;
    auto* request = new TMyFtpMessageFile();
    request->code = CodeNewFolder;
    request->file_name = path;
    sendMessage(request);
}

bool TMyFtpTaskViewer::processBrowse(unsigned int code, const QByteArray& data)
{
    if (code == CodeList) {
        TMyFtpMessageBase answer;
        answer.unSerialize(data);
        {
            QMutexLocker lock(&listingMutex);
            listing->clearItems();
            // A document that does not parse, or holds more headers than
            // the bound, leaves the header without children.
            listingUnreadable = listing->read(answer.data) != TMyFtpFileHeader::TReadResult::Read;
        }
        replyReceived = true;
    } else if (code == CodeNewFolder) {
        TMyFtpMessageFile answer;
        answer.unSerialize(data);
        {
            TMyXmlLocker lock(newDirReply.get());
            newDirReply->unSerialize(data);
        }
        replyReceived = true;
        if (answer.error != ErrorNone && ui && !closeRequested)
            ui->showInfo(tr("Error"), tr("Unable to create folder."));
    }
    return true;
}
