// The file manager's close: what it leaves is put to the person first (the
// edited copies whose changes the remote computer does not have, the copies
// still running), then its state is saved and its tasks are stopped and
// joined. When the person quits, and at the program's end, what the person
// chose runs to its end within the close, and what it leaves (an upload that
// failed, a copy saved meanwhile) is said and put to the person again, as
// the window's own close does once its uploads have ended; at the end there
// is no Cancel. While the window waits to close, Edit is off and an edit
// whose download ends waits too: it is opened if the window stays, and
// not opened once the window goes (nothing would upload its saves).

#include "ftpform.h"

#include "ftpcopyform.h"
#include "ftpformui.h"
#include "ftptreeview.h"

#include "addressbook/connection.h"
#include "core/globalviewer.h"
#include "core/universallog.h"
#include "options/opts.h"
#include "session/connectionmanager.h"
#include "widgets/modal.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>

#include <limits>

void TFtpForm::logEditKept(const QString& remotePath, const QString& localCopy) const
{
    GlobalViewer::logLine(QStringLiteral("File transfer \"%1\": the changes to %2 were not uploaded; the edited copy is "
                                         "kept at %3")
                              .arg(caption(), remotePath, localCopy),
                          TLogLevel::Warning);
}

void TFtpForm::logStopped(const TFtpCopyForm& copy) const
{
    GlobalViewer::logLine(QStringLiteral("File transfer \"%1\": stopped at close: %2").arg(caption(), copy.description()),
                          TLogLevel::Warning);
}

void TFtpForm::logEditNotOpened(const QString& remotePath, const QString& localCopy) const
{
    GlobalViewer::logLine(QStringLiteral("File transfer \"%1\": %2 was not opened for editing: its download ended "
                                         "after the window's close was decided; the copy is at %3")
                              .arg(caption(), remotePath, localCopy),
                          TLogLevel::Warning);
}

bool TFtpForm::closeForQuit()
{
    if (fClosing)
        return true;
    fQuitting = true;
    const bool closed = close();
    fQuitting = false;
    return closed;
}

bool TFtpForm::settleBeforeClose()
{
    // What earlier uploads left is said before anything is asked.
    reportNotUploaded();
    const QList<QString> edits = unsavedEdits();
    const QList<TFtpCopyForm*> running = runningCopyForms();
    if (edits.isEmpty() && running.isEmpty())
        return true;
    QStringList parts;
    if (!edits.isEmpty()) {
        QStringList names;
        for (const QString& copy : edits)
            names.append(remotePathOfEdit(copy));
        parts.append(tr("These edited files have changes that the remote computer does not have yet:\n%1")
                         .arg(names.join(QLatin1Char('\n'))));
    }
    if (!running.isEmpty()) {
        QStringList names;
        for (const TFtpCopyForm* copy : running)
            names.append(copy->description());
        parts.append(tr("These copies are still running:\n%1").arg(names.join(QLatin1Char('\n'))));
    }
    if (edits.isEmpty())
        parts.append(tr("Let them finish before the window closes? With No they are stopped."));
    else if (running.isEmpty())
        parts.append(tr("Upload the changes before the window closes? With No they stay only in the edited copies."));
    else
        parts.append(tr("Upload the changes and let the copies finish before the window closes? With No the changes "
                        "stay only in the edited copies, and the copies are stopped."));
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (!fProgramEnd)
        buttons |= QMessageBox::Cancel;
    setCloseChosen(false);
    const QMessageBox::StandardButton answer =
        Modal::question(this, tr("File transfer"), parts.join(QStringLiteral("\n\n")), buttons, QMessageBox::Yes);
    // Cancel, or the box closed otherwise, keeps the window; at the
    // program's end nothing can stay open, and that counts as No.
    if (answer != QMessageBox::Yes && answer != QMessageBox::No && !fProgramEnd)
        return false;
    setCloseChosen(true);
    if (answer != QMessageBox::Yes) {
        leaveAsTheyAre();
        return true;
    }
    // The person has just said that the changes are to go to the remote
    // computer: its files are replaced without a second question. A copy
    // saved while the question was open was not named: it is asked about
    // once these have ended.
    for (const QString& copy : edits)
        uploadEditedFile(copy, true);
    if (!fProgramEnd && !fQuitting) {
        // Nothing left to wait for (the copies ended while the question was
        // open): what is left now is asked about, or the window goes.
        if (runningCopyForms().isEmpty())
            return settleBeforeClose();
        fCloseWhenSettled = true;
        return false;
    }
    // The person quits, or the program ends: the copies run to their end
    // here, questions and reports included, however long they take (each
    // dialog has its Cancel).
    const QPointer<TFtpForm> self(this);
    const FtpWait::TResult waited = FtpWait::run(
        [this, self] {
            return !self || runningCopyForms().isEmpty() ? FtpWait::Ready : FtpWait::Waiting;
        },
        std::numeric_limits<qint64>::max());
    if (!self)
        return true;
    // The wait was ended from outside (the program's main loop ends):
    // nobody is asked any more.
    if (waited != FtpWait::Ready) {
        leaveAsTheyAre();
        return true;
    }
    // What they left (an upload that failed, a copy saved meanwhile) is
    // said and put to the person again, as the window's own close does once
    // its uploads have ended.
    return settleBeforeClose();
}

void TFtpForm::leaveAsTheyAre()
{
    // Taken now: a copy saved while the question was open is left too. A
    // copy dialog that ended meanwhile has gone by now.
    for (const QString& copy : unsavedEdits())
        logEditKept(remotePathOfEdit(copy), copy);
    for (const TFtpCopyForm* copy : runningCopyForms())
        logStopped(*copy);
}

void TFtpForm::setCloseChosen(bool chosen)
{
    fCloseChosen = chosen;
    // An edit started now would never be uploaded.
    ui->pbEdit->setEnabled(!chosen);
}

void TFtpForm::saveFtpState()
{
    if (GlobalViewer::ConnectionManager) {
        const QString local = localPane.path;
        const QString remote = remotePane.path;
        GlobalViewer::ConnectionManager->editConnection(connectionId, [local, remote](TConnection& c) {
            if (c.ftp_last_local == local && c.ftp_last_remote == remote)
                return false;
            c.ftp_last_local = local;
            c.ftp_last_remote = remote;
            return true;
        });
    }
    if (TOpts* opts = GlobalViewer::Opt) {
        {
            TMyXmlLocker lock(opts);
            opts->ftp_form_geometry = saveGeometry();
            opts->ftp_header_left = ui->twLeft->header()->saveState();
            opts->ftp_header_right = ui->twRight->header()->saveState();
        }
        opts->save(false);
    }
}

void TFtpForm::closeEvent(QCloseEvent* event)
{
    if (!fClosing) {
        // A second close while the question is open waits for its answer.
        if (fAsking) {
            event->ignore();
            return;
        }
        fCloseWhenSettled = false;
        fAsking = true;
        const bool settled = settleBeforeClose();
        fAsking = false;
        if (!settled) {
            // Cancel: the edits downloaded meanwhile are opened. After Yes
            // the window waits for the uploads and they wait with it.
            if (!fCloseChosen)
                releaseHeldEdits();
            event->ignore();
            return;
        }
    }
    fClosing = true;
    releaseHeldEdits();
    GlobalViewer::logLine(QStringLiteral("File transfer \"%1\": closed").arg(caption()), TLogLevel::Information);
    saveFtpState();
    closeCopyForms();
    // Uploads stopped just now, and any report not yet made: logged while
    // the window is still there.
    reportNotUploaded();
    stopBrowseTask();
    if (remoteLoading && testAttribute(Qt::WA_DeleteOnClose)) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        fDeleteAfterLoad = true;
    }
    QMainWindow::closeEvent(event);
}
