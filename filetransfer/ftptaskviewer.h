#pragma once

// The viewer's side of one job on the file-transfer channel of a Host:
// downloading, uploading or deleting a selection, or browsing remote folders.
// Each task owns one channel of its own (mode 23), run by its own worker
// thread TMyFtpWorkThread, on which the message loop of TMyFtpTaskBase runs.
//
// Threads: construction, startTask, the operations (they only queue
// messages), stopTask, the destructor and fileOperationFinished belong to
// the GUI thread (the thread of the IFtpTaskUi's context). The pre-init
// exchange, postInitMessage, processor and every handler, with the local
// file reads and writes, run on the worker. `progress` is written by the
// worker and read by the owner, each time under its mutex; the other members
// are the worker's once an operation has started.

#include "ftprecords.h"
#include "ftptaskbase.h"
#include "ftptaskui.h"

#include <QHash>
#include <QMetaObject>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

namespace network {
class TIOHandlerQt;
}

class TMyFtpTaskViewer;

// Progress of a copy or delete, written by the worker and copied out by the
// copy dialog, always under `mutex`.
struct TMyFtpProgress
{
    TMyFtpProgress();

    mutable QRecursiveMutex mutex;
    QString from;
    QString to;
    qint64 totalBytes = 0;
    qint64 doneBytes = 0;
    qint64 itemCount = 0;
    qint64 currentSize = 0;
    qint64 currentPos = 0;
    qint64 currentIndex = 0;
    qint64 startTick = 0;
    bool preparing = false;
};

// The worker of one task: opens the channel, runs the pre-init exchange and
// then the task's message loop.
class TMyFtpWorkThread : public QThread
{
    Q_OBJECT

public:
    TMyFtpWorkThread(const QString& connectionId, TMyFtpTaskViewer* task);

protected:
    void run() override;

private:
    const QString fConnectionId;
    TMyFtpTaskViewer* const fTask;
};

class TMyFtpTaskViewer : public TMyFtpTaskBase
{
public:
    // config and ui may be null; ui is not owned and must outlive the task.
    TMyFtpTaskViewer(unsigned int kind, const QString& connectionId, TMyFileTransferConfig* config, IFtpTaskUi* ui);

    bool processor(unsigned int code, const QByteArray& data) override;
    void postInitMessage() override;
    // GUI thread, through the worker's end notification.
    void fileOperationFinished() override;
    ~TMyFtpTaskViewer() override;

    // Starts the worker; nothing when one exists or the connection is not
    // listed.
    void startTask();
    // Closes the task and waits for its worker; a stopped task never reports
    // its end. From the GUI thread it goes on processing events and closes an
    // open question while it waits, so a worker blocked in a question ends.
    // The channel is aborted wherever it is (connect, set-up, pre-init
    // exchange), so the wait is short.
    void stopTask();

    // The exception set: paths (compared without case and trailing
    // separators) that a copy skipped or a delete leaves out.
    void addFileException(const QString& path);
    bool isFileException(const QString& path) const;

    // Path helpers.
    // "/" appended, or "\" for a path that has backslashes and no slash;
    // empty stays empty.
    static QString includeTrailingSeparator(const QString& path);
    static QString excludeTrailingSeparator(const QString& path);
    // The first occurrence of `part` (case-sensitive) removed.
    static QString removeFirstOccurrence(const QString& path, const QString& part);

    // The exchange on the raw socket before the message transport starts
    // (Hosts from 70810 on); false when it fails.
    bool preMessageHandler(network::TIOHandlerQt& io, unsigned int keyHandle);

    const QString connectionId;
    const std::unique_ptr<TMyFtpProgress> progress;
    const std::unique_ptr<TMyFtpMessageBase> preInitReply;
    std::atomic<qint32> hostVersion{0};

protected:
    // Asks through `ui`; without one, or while closing, AnswerCancel. A
    // Cancel answer cancels and closes the task.
    qint32 ask(const QString& title, const QString& text, ftpui::TFtpDialogKind kind);
    // The task's texts, translated in the context "TMyFtpTaskViewer".
    static QString tr(const char* text);

    // The next entry of the work list becomes current; false at its end.
    bool nextItem();
    // Queues the end of the operation (code 70 with the task kind).
    void postEnd();
    // The block for the rest of a file from `position` on.
    qint64 blockSize(qint64 fileSize, qint64 position) const;
    // The index of an entry in the work list, -1 when it is not there.
    qint64 indexOf(const TMyFtpFileHeader* item) const;

    IFtpTaskUi* const ui;
    std::unique_ptr<TMyFtpWorkThread> workThread;
    QSet<QString> exceptions;
    bool localFileCreated = false;

    // Copy and delete: a request root whose items are the operation's
    // entries in work order, extended in place when a folder is expanded.
    const std::unique_ptr<TMyFtpFileHeader> workList;
    TMyFtpFileHeader* currentItem = nullptr;
    QString localPath;
    QString remotePath;
    QString targetBase;
    QString sourceBase;
    const std::unique_ptr<TMyFtpMessageSummary> summary;
    qint32 existsAnswer = 0;
    qint32 errorAnswer = 0;
    qint32 folderErrorAnswer = 0;
    qint32 sourceErrorAnswer = 0;
    qint32 deleteErrorAnswer = 0;
    bool secondPass = false;
    qint32 processedCount = 0;
    bool smallBlocks = false;
    bool dataSent = false;
    bool binaryChunks = false;

private:
    QMetaObject::Connection fFinishedConnection;
    // Cleared by stopTask: an end notification already on its way finds no
    // task then.
    std::shared_ptr<std::atomic<TMyFtpTaskViewer*>> fFinishedTarget;
};
