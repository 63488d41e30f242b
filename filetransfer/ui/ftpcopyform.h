#pragma once

// The small window that runs one download, upload or delete and shows its
// progress: the current item, the current file's and the whole operation's
// progress, the speed and the item count. It owns the task and its question
// interface; it starts the task by itself once it is constructed, reads the
// task's progress and log every 200 ms, reports the errors the task logged
// when it ends and emits completed(). Closing it stops the task; a stopped
// task reports nothing.
//
// GUI thread only. The creator shows it without making it modal and lets it
// delete itself when closed.

#include "ftpwait.h"
#include "ftpwidgetui.h"

#include "filetransfer/ftprecords.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QStringList>

#include <memory>

class QCloseEvent;
class QLabel;
class QTimer;
class TFtpLocalCopy;
class TMyFtpTaskViewer;
class Ui_TFtpCopyForm;

class TFtpCopyForm : public QDialog
{
    Q_OBJECT

public:
    // LocalCopy: files and folders of other programs into a local folder
    // (TFtpLocalCopy), with no channel.
    enum Action { Download = 0, Upload = 1, Delete = 2, LocalCopy = 3 };

    // The tick that reads the task's progress and log.
    static constexpr int TickMs = 200;
    // Error lines listed in the end report; more are shown as "…".
    static constexpr int ReportLines = 10;

    // targetFolder: download and local copy: the local folder; upload: the
    // remote folder; delete: unused. selection: a request root whose "fn" is sourceFolder
    // and whose children are the items (copied). config: copied; null takes
    // the defaults.
    TFtpCopyForm(const QString& connectionId, const QString& targetFolder, const QString& sourceFolder,
                 Action action, TMyFtpFileHeader& selection, TMyFileTransferConfig* config, QWidget* parent);
    ~TFtpCopyForm() override;

    Action operation() const { return action; }
    // The running task, or null before the start and for a local copy.
    TMyFtpTaskViewer* currentTask() const { return task.get(); }
    // Errors the task logged so far (warnings and errors).
    const QStringList& errors() const { return errorLines; }
    // What the dialog does, for a list shown to the person: its title and
    // the names of its first items ("Uploading files: doc.txt").
    QString description() const;
    // Closed, or ended: nothing more will happen.
    bool isOver() const { return finished || fClosed; }

    // Creates and starts the task; once it is ready (within
    // UiSeam::TPause::FtpTaskWait) it gets the operation. A local copy starts
    // at once. Run once, from a zero-time timer after construction. The wait
    // for readiness is a timer, not an event loop of its own: a loop that
    // runs meanwhile (the file manager waiting at its close for this very
    // copy) does not hold it up.
    void start();
    // The tick: the task's log and progress onto the widgets.
    void onTick();
    // Takes the task's log: warnings and errors go to the event log
    // and to errors().
    void drainTaskLog();
    // The task's worker has ended: emits completed() and reports errors.
    void onTaskFinished();

signals:
    // The task ended: true only when it ended normally, without errors and
    // without being cancelled. Not emitted when the window is closed first.
    void completed(bool success);
    // The window was closed before its task ended (the person's Cancel, or
    // the owner): the task was stopped; completed() does not follow.
    void stopped();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape stops the task as closing does.
    void reject() override;

private:
    // How the wait for the task's readiness stands.
    FtpWait::TResult readiness() const;
    // The readiness timer: once the wait has ended, the operation is given
    // to the task, or the failure is reported.
    void pollStart();
    // The window closes: the tick stops and the task is stopped.
    void stopForClose();
    void stopWork();
    // The stop of a window closed while a question was open, once the
    // question's box has returned.
    void finishStop();
    // The label shows the text elided in the middle to its width, and the
    // whole text as its tool tip.
    static void showElided(QLabel* label, const QString& text);

    std::unique_ptr<Ui_TFtpCopyForm> ui;
    const Action action;
    const QString connectionId;
    const QString targetFolder;
    const QString sourceFolder;
    TMyFileTransferConfig config;
    TMyFtpFileHeader selection;
    TFtpWidgetUi widgetUi;
    std::unique_ptr<TMyFtpTaskViewer> task;
    std::unique_ptr<TFtpLocalCopy> localCopy;
    QTimer* timer = nullptr;
    bool finished = false;
    QStringList errorLines;
    // The task is waited for to become ready, by fStartPoll since
    // fStartWaited began.
    bool fStarting = false;
    QTimer* fStartPoll = nullptr;
    QElapsedTimer fStartWaited;
    // Closed by the person or the owner (not by the end report).
    bool fClosed = false;
    // Closed while a question was open: deleted once the task has stopped.
    bool fDeleteAfterStop = false;
    bool fStopPending = false;
};
