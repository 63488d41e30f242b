/*
 * Runs one file operation in a progress dialog, from its start to its end report. The constructor
 * only queues start(), which launches a local copy thread or creates a channel task and polls
 * readiness() until pollStart() can hand over the selection. From then on onTick() moves progress
 * and log lines from the worker to the widgets. There are two endings: onTaskFinished() sets
 * finished and emits completed(), while a close before that sets fClosed and emits stopped(). The
 * end-report code checks a QPointer after a signal or message box, because either may lead to the
 * dialog's deletion.
 */
#include "ftpcopyform.h"

#include "ftpcopyformui.h"
#include "ftpwait.h"

#include "filetransfer/ftplocalcopy.h"
#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ftptaskviewer.h"

#include "core/tickcount.h"
#include "core/uiseam.h"
#include "core/universallog.h"
#include "widgets/modal.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// LocalCopy does not get here from start(), which returns before the call; its case shares the
// download result.
unsigned int taskKindOf(TFtpCopyForm::Action action)
{
    switch (action) {
    case TFtpCopyForm::Upload: return FtpProtocol::TaskUpload;
    case TFtpCopyForm::Delete: return FtpProtocol::TaskDeleteRemote;
    case TFtpCopyForm::Download:
    case TFtpCopyForm::LocalCopy: break;
    }
    return FtpProtocol::TaskDownload;
}

// The range goes first because QProgressBar ignores a value outside it. A maximum of 0 gives the
// range 0 to 0, which Qt draws as a busy indicator.
void setBar(QProgressBar* bar, int maximum, int value)
{
    if (bar->maximum() != maximum || bar->minimum() != 0)
        bar->setRange(0, maximum);
    bar->setValue(value);
}

// Whole percent, rounded down and clamped before the narrowing to int: 50 of 200 gives 25, and 300
// of 200 gives 100. An unknown or empty whole gives 0 instead of a division by zero.
int percent(qint64 part, qint64 whole)
{
    if (whole < 1)
        return 0;
    return int(std::clamp<qint64>(part * 100 / whole, 0, 100));
}

} // namespace

TFtpCopyForm::TFtpCopyForm(const QString& id, const QString& target, const QString& source, Action chosen,
                           TMyFtpFileHeader& items, TMyFileTransferConfig* transferConfig, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui_TFtpCopyForm>()),
      action(chosen),
      connectionId(id),
      targetFolder(target),
      sourceFolder(source),
      widgetUi(this)
{
    if (transferConfig)
        config.assign(*transferConfig);
    selection.assign(items);
    ui->setupUi(this);
    switch (action) {
    case Download: setWindowTitle(tr("Downloading files")); break;
    case Upload: setWindowTitle(tr("Uploading files")); break;
    case Delete: setWindowTitle(tr("Deleting files")); break;
    case LocalCopy: break;
    }
    ui->pbCurrent->setRange(0, 100);
    ui->pbCurrent->setValue(0);
    // Busy until the first tick brings real numbers.
    ui->pbTotal->setRange(0, 0);
    // With an ignored width hint a long path cannot widen the window; showElided() cuts the text
    // to the width the layout gives.
    for (QLabel* label : {ui->lbFrom, ui->lbTo}) {
        label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
        label->setMinimumWidth(0);
    }
    connect(ui->btnCancel, &QPushButton::clicked, this, &QWidget::close);
    timer = new QTimer(this);
    timer->setInterval(TickMs);
    connect(timer, &QTimer::timeout, this, &TFtpCopyForm::onTick);
    // Runs from the event loop, so the creator can connect to completed() and stopped() before
    // anything starts.
    QTimer::singleShot(0, this, &TFtpCopyForm::start);
}

TFtpCopyForm::~TFtpCopyForm()
{
    if (task) {
        // Taken out first: a wait running under this call sees the task gone.
        std::unique_ptr<TMyFtpTaskViewer> stopping = std::move(task);
        stopping->stopTask();
    }
}

void TFtpCopyForm::start()
{
    // Nothing starts twice, and nothing starts when the window was closed before the zero-time
    // timer fired.
    if (task || localCopy || fClosed)
        return;
    if (action == LocalCopy) {
        QStringList sources;
        {
            // The names are copied under the lock, so the copy thread works on its own list and
            // not on the selection.
            QMutexLocker lock(&selection.itemsMutex);
            for (const TMyFtpFileHeader* item : std::as_const(selection.items))
                sources.append(item->fn);
        }
        localCopy = std::make_unique<TFtpLocalCopy>(sources, targetFolder);
        // QThread emits finished() from the worker thread; the queued connection brings the report
        // to the GUI thread.
        connect(localCopy.get(), &QThread::finished, this, &TFtpCopyForm::onTaskFinished, Qt::QueuedConnection);
        localCopy->start();
        timer->start();
        return;
    }
    // The task gets pointers to config and widgetUi. Both are declared before task in the class,
    // so they are destroyed after it; keep that order.
    task = std::make_unique<TMyFtpTaskViewer>(taskKindOf(action), connectionId, &config, &widgetUi);
    // Queued: the report and the close run after the task's own end
    // notification has returned, and not at all once the window is gone.
    task->onFinished = [this](TMyFtpTaskBase*) {
        QMetaObject::invokeMethod(this, &TFtpCopyForm::onTaskFinished, Qt::QueuedConnection);
    };
    task->startTask();

    // Set before the first pollStart(), which returns at once while this is false.
    fStarting = true;
    fStartWaited.start();
    fStartPoll = new QTimer(this);
    fStartPoll->setInterval(FtpWait::PollMs);
    connect(fStartPoll, &QTimer::timeout, this, &TFtpCopyForm::pollStart);
    fStartPoll->start();
    // Polled once right away, so a task that is already ready does not wait for the first timer
    // interval.
    pollStart();
}

// The order of the tests decides the result. A closed or finished dialog is Gone whatever the task
// says, and initDone comes before the worker and time checks, so a task that became ready just as
// the limit passed still counts as Ready.
FtpWait::TResult TFtpCopyForm::readiness() const
{
    if (!task || task->closeRequested || finished || fClosed)
        return FtpWait::Gone;
    if (task->initDone)
        return FtpWait::Ready;
    if (!task->workerRunning())
        return FtpWait::Ended;
    if (fStartWaited.elapsed() > UiSeam::pauseMs(UiSeam::TPause::FtpTaskWait))
        return FtpWait::TimedOut;
    return FtpWait::Waiting;
}

void TFtpCopyForm::pollStart()
{
    if (!fStarting)
        return;
    const FtpWait::TResult waited = readiness();
    if (waited == FtpWait::Waiting)
        return;
    // The wait is over with any result but Waiting. The flag and timer are cleared first because
    // the message box below runs an event loop in which another poll could arrive.
    fStarting = false;
    fStartPoll->stop();
    // Closed during the wait, by the person or with the owner, or the end
    // report ran already.
    if (fClosed)
        return;
    if (waited == FtpWait::Ready && !finished) {
        if (action == Upload)
            task->upload(&selection, targetFolder);
        else if (action == Download)
            task->download(&selection, targetFolder);
        else
            task->deleteRemote(&selection);
        timer->start();
        return;
    }
    // The worker ended before it was ready: its end is reported now
    // (completed(false)) rather than after the message below.
    const QPointer<TFtpCopyForm> self(this);
    // The queued call from onFinished may still come after this one; it then finds finished set
    // and returns.
    if (waited == FtpWait::Ended)
        onTaskFinished();
    if (!self)
        return;
    // Not ready in time, or the channel failed before it was: one message
    // for both (the failure itself is in the event log).
    Modal::message(this, QMessageBox::Warning, windowTitle(),
                   tr("Could not establish the file transfer connection."), QMessageBox::Ok);
    // After a timeout finished is still false, so this close stops the task and emits stopped().
    // After a failed channel completed(false) has already gone out, and the close emits nothing
    // more.
    if (self)
        close();
}

// The text is fitted to the width of the moment; onTick() calls this again each time, so the
// labels follow a resized window.
void TFtpCopyForm::showElided(QLabel* label, const QString& text)
{
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width()));
    label->setToolTip(text);
}

void TFtpCopyForm::onTick()
{
    if (!task && !localCopy)
        return;
    drainTaskLog();
    // One snapshot serves the whole tick, so the figures shown together belong to the same moment.
    const TMyFtpProgressValues v = localCopy ? localCopy->progress->snapshot() : task->progress->snapshot();
    const auto& [from, to, totalBytes, doneBytes, itemCount, currentSize, currentPos, currentIndex, startTick,
                 preparing] = v;

    if (action == Delete) {
        // A delete is measured in items, not bytes. currentIndex counts from 0: index 1 of 4 items
        // shows "2 of 4 (50%)". A negative index, before the first item, shows 0%.
        const int pct = itemCount > 0 && currentIndex >= 0 ? percent(currentIndex + 1, itemCount) : 0;
        showElided(ui->lbFrom, tr("Deleting: %1").arg(from));
        ui->lbTo->clear();
        ui->lbTo->setToolTip(QString());
        setBar(ui->pbTotal, 100, pct);
        setBar(ui->pbCurrent, 0, 0);
        ui->lbSpeed->setText(tr("%1 of %2 (%3%)").arg(currentIndex + 1).arg(itemCount).arg(pct));
        return;
    }

    showElided(ui->lbFrom, tr("From: %1").arg(from));
    showElided(ui->lbTo, tr("To: %1").arg(to));
    const qint64 elapsed = TTickCount::getTickCount() - startTick;
    // The average since startTick, with the elapsed time in milliseconds: 5,000,000 bytes in 2000
    // ms give 2,500,000 bytes per second. At zero elapsed time the speed is 0.
    const qint64 speed = elapsed > 0 ? doneBytes * 1000 / elapsed : 0;
    // While the worker is preparing there is no file position to show, so the bar is busy.
    if (preparing)
        setBar(ui->pbCurrent, 0, 0);
    else
        setBar(ui->pbCurrent, 100, percent(currentPos, currentSize));
    setBar(ui->pbTotal, 100, percent(doneBytes, totalBytes));
    QString text =
        tr("Speed: %1/s").arg(QLocale().formattedDataSize(qMax<qint64>(0, speed), 2, QLocale::DataSizeTraditionalFormat));
    if (itemCount > 0)
        text += tr("   —   %1 of %2").arg(currentIndex + 1).arg(itemCount);
    ui->lbSpeed->setText(text);
}

void TFtpCopyForm::drainTaskLog()
{
    if (!task && !localCopy)
        return;
    for (const auto& [text, level] : localCopy ? localCopy->drainLog() : task->drainLog()) {
        if (level <= TLogLevel::Information)
            continue;
        GlobalViewer::logLine(QStringLiteral("File transfer: %1").arg(text), level);
        errorLines.append(text);
    }
}

void TFtpCopyForm::onTaskFinished()
{
    // A window closed meanwhile has stopped its task: it reports nothing.
    if (finished || fClosed)
        return;
    // Set before anything is emitted or shown, so a second end notification returns above and the
    // final close() does not emit stopped().
    finished = true;
    timer->stop();
    // Picks up what the worker logged after the last tick; otherwise the report could miss the
    // last errors.
    drainTaskLog();
    const bool cancelled = localCopy ? localCopy->stopped() : task && task->cancelled;
    // A local copy succeeds when it has no errors and was not stopped. A channel task must also
    // have been closed by its peer, so one whose worker merely ended does not count as a success.
    const bool success = localCopy ? localCopy->errorCount() == 0 && !cancelled
                                   : task && task->closedByPeer && task->getErrorCount() == 0 && !cancelled;
    if (task && !task->initDone) {
        // The channel failed before it was ready: start() says so once and
        // closes the window, instead of a report of errors followed by that
        // message.
        emit completed(false);
        return;
    }
    const QPointer<TFtpCopyForm> self(this);
    emit completed(success);
    if (!self)
        return;
    // A cancelled operation closes without a report. Otherwise the first ReportLines errors are
    // listed: with 12 errors, 10 lines and an ellipsis.
    if (!success && !cancelled) {
        QString text = tr("The file transfer finished with errors.");
        if (!errorLines.isEmpty()) {
            text += QStringLiteral("\n\n") + errorLines.mid(0, ReportLines).join(QLatin1Char('\n'));
            if (errorLines.size() > ReportLines)
                text += QStringLiteral("\n…");
        }
        Modal::message(this, QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok);
        if (!self)
            return;
    }
    close();
}

// Lists up to three names, then an ellipsis when there are more, holding the selection's lock
// throughout.
QString TFtpCopyForm::description() const
{
    QStringList names;
    QMutexLocker lock(&selection.itemsMutex);
    for (const TMyFtpFileHeader* item : std::as_const(selection.items)) {
        if (names.size() == 3) {
            names.append(QStringLiteral("…"));
            break;
        }
        const QString path = TMyFtpTaskViewer::excludeTrailingSeparator(item->fn);
        // Takes what follows the last separator of either style: in "C:\docs\a.txt" it is at index
        // 7, so the name starts at 8. With no separator both searches give -1 and the whole text
        // stays.
        names.append(path.mid(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1));
    }
    return QStringLiteral("%1: %2").arg(windowTitle(), names.join(QStringLiteral(", ")));
}

// Runs twice in an ordinary close, because QDialog::closeEvent() calls reject() on a visible
// dialog. Reading the flags before setting fClosed makes only the first call emit stopped().
void TFtpCopyForm::stopForClose()
{
    const bool stopping = !fClosed && !finished;
    fClosed = true;
    timer->stop();
    if (fStarting) {
        fStarting = false;
        fStartPoll->stop();
    }
    stopWork();
    if (stopping)
        emit stopped();
}

void TFtpCopyForm::stopWork()
{
    if (localCopy) {
        // Stops within one block of a file.
        localCopy->stop();
        return;
    }
    if (!task)
        return;
    if (widgetUi.questionOpen()) {
        // Closed from inside the open question's own loop: its worker waits
        // for that box, and the box returns only after this call has. The
        // question is closed now and the task stopped once the box is gone.
        task->close();
        widgetUi.cancelPendingQuestion();
        // Qt reads this attribute after closeEvent() returns and would then delete the dialog
        // while the question still needs it. The deletion is moved to finishStop().
        if (testAttribute(Qt::WA_DeleteOnClose)) {
            setAttribute(Qt::WA_DeleteOnClose, false);
            fDeleteAfterStop = true;
        }
        // The second pass of the same close comes here too; the flag keeps it to one finishStop()
        // timer.
        if (!fStopPending) {
            fStopPending = true;
            QTimer::singleShot(0, this, &TFtpCopyForm::finishStop);
        }
        return;
    }
    task->stopTask();
}

void TFtpCopyForm::finishStop()
{
    // Looks again every 10 ms until the question's box has returned, and only then stops the task
    // and deletes the dialog.
    if (widgetUi.questionOpen()) {
        QTimer::singleShot(10, this, &TFtpCopyForm::finishStop);
        return;
    }
    fStopPending = false;
    if (task)
        task->stopTask();
    if (fDeleteAfterStop)
        deleteLater();
}

void TFtpCopyForm::closeEvent(QCloseEvent* event)
{
    // The work is stopped before the base class hides the dialog and Qt goes on to delete it.
    stopForClose();
    QDialog::closeEvent(event);
}

void TFtpCopyForm::reject()
{
    stopForClose();
    QDialog::reject();
}
