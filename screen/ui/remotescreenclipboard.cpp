// The session window's clipboard: what goes to the Host and when, and what
// is taken from it.

#include "remotescreenform.h"

#include "clipboardfilesnotice.h"
#include "renderframe.h"
#include "ui_remotescreenform.h"

#include "addressbook/connection.h"
#include "clipboard/clipboardaccess.h"
#include "clipboard/clipboarddata.h"
#include "clipboard/clipboardfilessource.h"
#include "clipboard/clipboardfilesservethread.h"
#include "clipboard/clipboardlimits.h"
#include "clipboard/clipboardmanager.h"
#include "clipboard/viewerclipboardfiles.h"
#include "core/message.h"
#include "core/version.h"
#include "core/xmlbase.h"
#include "screen/renderthread.h"
#include "session/connectionmanager.h"

#include <QClipboard>
#include <QDebug>

#include <memory>
#include <utility>

using TP = TScreenProtocol;

namespace {

QString clipboardText()
{
    QClipboard* clipboard = ClipboardAccess::appClipboard();
    return clipboard ? clipboard->text() : QString();
}

} // namespace

bool TRemoteScreenForm::sendClipboardMessage(qint32 code, const QByteArray& data)
{
    if (!fRenderThread)
        return false;
    auto* message = new TMyMessage();
    message->code = code;
    message->data = data;
    fRenderThread->fMsgManager.sendMessageAdd(message);
    return true;
}

void TRemoteScreenForm::attachClipboard(TRenderThread& thread)
{
    // Emitted on the screen thread: queued into this one.
    connect(&thread, &TRenderThread::clipboardReceived, this, &TRemoteScreenForm::applyRemoteClipboard);
    connect(&thread, &TRenderThread::hostClipboardChanged, this, &TRemoteScreenForm::onHostClipboardChanged);
    connect(&thread, &TRenderThread::clipboardFilesReceived, this, &TRemoteScreenForm::applyRemoteClipboardFiles);
    fServeThread->setTarget(&thread.fMsgManager);
    // Runs on the channel's input thread; the serve thread only queues. The
    // window outlives the screen thread, and the serve thread the window's
    // screen threads.
    TClipboardFilesServeThread* serve = fServeThread;
    thread.fFilesRequestHandler = [serve](TMyMessage* request) { serve->post(request); };

    const bool renew = fFilesAnnounced;
    fFilesAnnounced = false;
    fAnnouncePending = false;
    // Answers asked for on an earlier channel never come.
    fContentRequested = false;
    fFilesRequested = false;
    thread.start(QThread::InheritPriority);

    // An offer that stood on the lost channel is made again on this one.
    if (renew && ui->actFullControl->isChecked()) {
        if (isActiveWindow())
            announceClipboardFiles();
        else
            fAnnouncePending = true;
    }
}

void TRemoteScreenForm::startClipboardMonitor()
{
    QClipboard* clipboard = ClipboardAccess::appClipboard();
    if (!clipboard)
        return;
    fLastClipboardText = clipboard->text();
    connect(clipboard, &QClipboard::dataChanged, this, &TRemoteScreenForm::onClipboardChanged);
}

void TRemoteScreenForm::startClipboardNotice()
{
    fClipboardNotice = new TClipboardFilesNotice(this);
    fClipboardFiles->setStatusHandler([this](const TClipboardFilesStatus& status) {
        fClipboardNotice->setStatus(status);
        placeClipboardNotice();
    });
}

void TRemoteScreenForm::placeClipboardNotice()
{
    if (fClipboardNotice)
        fClipboardNotice->placeIn(ui->centralwidget->geometry());
}

void TRemoteScreenForm::onClipboardChanged()
{
    QClipboard* clipboard = ClipboardAccess::appClipboard();
    if (!fRenderThread || !ui->actFullControl->isChecked() || !clipboard)
        return;
    const QString text = clipboard->text();
    if (!text.isEmpty() && text != fLastClipboardText)
        setClipboard();
    TClipboardFilesSource::clipboardChanged();
    if (!isActiveWindow() && TClipboardFileList::hasLocalFiles(clipboard->mimeData())) {
        fAnnouncePending = true;
        return;
    }
    fAnnouncePending = false;
    announceClipboardFiles();
}

void TRemoteScreenForm::setClipboard()
{
    QClipboard* clipboard = ClipboardAccess::appClipboard();
    if (!fRenderThread || !clipboard)
        return;
    // Files are offered, never sent as content.
    if (TClipboardFileList::hasLocalFiles(clipboard->mimeData()))
        return;

    // The Host's version decides the HTML form; a copy, so that no lock of
    // the connection is held while the clipboard is read.
    std::unique_ptr<TVersion> hostVersion;
    if (TConnection* c = connection()) {
        TMyXmlLocker lock(c);
        if (c->fHostVersion) {
            QByteArray record;
            c->fHostVersion->serialize(record);
            hostVersion = std::make_unique<TVersion>();
            hostVersion->unSerialize(record);
        }
    }
    TClipboardDataXml content;
    if (!TClipboardManager::getClipboardContent(content, hostVersion.get()) || content.isEmpty())
        return;
    QByteArray document;
    content.serialize(document);
    if (document.size() > MaxClipboardBytes)
        return;
    fLastClipboardText = clipboard->text();
    sendClipboardMessage(TP::MsgClipboardSet, document);
}

void TRemoteScreenForm::announceClipboardFiles()
{
    if (!fRenderThread)
        return;
    fAnnouncePending = false;
    QByteArray text;
    int generationId = 0;
    if (TClipboardFilesSource::buildAnnounce(text, generationId)) {
        fServeThread->noteAnnounce(generationId);
        fFilesAnnounced = true;
        sendClipboardMessage(TP::MsgClipboardFilesAnnounce, text);
    } else if (fFilesAnnounced) {
        fFilesAnnounced = false;
        sendClipboardMessage(TP::MsgClipboardFilesAnnounce);
    }
}

void TRemoteScreenForm::onHostClipboardChanged()
{
    if (!fRenderThread || !ui->actFullControl->isChecked())
        return;
    sendClipboardMessage(TP::MsgClipboardContent);
    sendClipboardMessage(TP::MsgClipboardFileList);
}

void TRemoteScreenForm::applyRemoteClipboard(const QByteArray& data)
{
    // Taken while full control is on, or as the answer "Get remote
    // clipboard" waits for; never unasked in view only.
    if (!ui->actFullControl->isChecked() && !fContentRequested)
        return;
    fContentRequested = false;
    // Not read at all: even read lean it would cost twice its size.
    if (data.size() > TClipboardLimits::maxReceiveBytes()) {
        qWarning().noquote() << QStringLiteral("Clipboard: the content from the other side holds %1 bytes, more than "
                                               "the %2 bytes taken; it is not put into the clipboard")
                                    .arg(data.size())
                                    .arg(TClipboardLimits::maxReceiveBytes());
        return;
    }

    TClipboardDataXml content;
    content.unSerialize(data);
    if (content.isEmpty())
        return;
    // Every window knows the text before the clipboard changes, so that the
    // change finds it known and sends it back to no Host; the clipboard
    // shares that one copy of it.
    const QString text = TClipboardManager::textOf(content);
    if (!text.isEmpty()) {
        for (TRemoteScreenForm* form : std::as_const(fScreenForms))
            form->fLastClipboardText = text;
    }
    if (!TClipboardManager::sameTextAsClipboard(content))
        TClipboardManager::setClipboardContent(content, text);
    if (ClipboardAccess::appClipboard()) {
        const QString now = clipboardText();
        for (TRemoteScreenForm* form : std::as_const(fScreenForms))
            form->fLastClipboardText = now;
    }
}

void TRemoteScreenForm::applyRemoteClipboardFiles(const QByteArray& data)
{
    if (!ui->actFullControl->isChecked() && !fFilesRequested)
        return;
    fFilesRequested = false;

    fRemoteFiles.unSerialize(data, MaxRemoteFileEntries, MaxRemoteFileListBytes);
    qInfo().noquote() << "Remote clipboard files:" << fRemoteFiles.entries.size();
    fClipboardFiles->apply(fRemoteFiles);
}

void TRemoteScreenForm::on_actGetClipboard_triggered()
{
    if (!sendClipboardMessage(TP::MsgClipboardContent))
        return;
    sendClipboardMessage(TP::MsgClipboardFileList);
    fContentRequested = true;
    fFilesRequested = true;
}

void TRemoteScreenForm::on_actSetClipboard_triggered()
{
    setClipboard();
    announceClipboardFiles();
}

void TRemoteScreenForm::on_actSendClipboardAsKeystrokes_triggered()
{
    if (!fRenderFrame)
        return;
    const QString text = clipboardText();
    if (text.isEmpty() || text.size() > MaxKeystrokeUnits)
        return;
    fRenderFrame->sendKeystrokes(text);
}
