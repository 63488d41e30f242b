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
//
// TMyFtpTaskViewer's body is in five files, one for each job:
//   ftptaskviewer.cpp  the task's life (start, stop, the worker, the
//                      pre-init exchange), the message dispatch and what
//                      the jobs share (the work list, the bounds, failures)
//   ftpdownload.cpp    the download (download and its handlers)
//   ftpupload.cpp      the upload (upload, uploadedPaths and the handlers)
//   ftpdelete.cpp      the remote delete (deleteRemote and its handlers)
//   ftpbrowse.cpp      browsing: listings, rename, new folders
// The jobs' handlers are grouped below under their file's name.

#include "ftpblockdigest.h"
#include "ftprecords.h"
#include "ftptaskbase.h"
#include "ftptaskui.h"

#include <QHash>
#include <QMetaObject>
#include <QMutex>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>

namespace network {
class TIOHandlerQt;
}

class TMyFtpTaskViewer;

// The figures of a copy or delete's progress.
struct TMyFtpProgressValues
{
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

// Progress of a copy or delete, written by the worker and copied out by the
// copy dialog, always under `mutex`.
struct TMyFtpProgress : TMyFtpProgressValues
{
    TMyFtpProgress();

    // A copy of the figures taken under the lock.
    TMyFtpProgressValues snapshot() const;

    mutable QRecursiveMutex mutex;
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
    // The worker was started and has not ended: answers may still come.
    bool workerRunning() const;

    // The operations, called from the GUI thread once the task is ready; each
    // only queues messages, and a task runs one of them.
    // Copies the selection (a request root whose "fn" is the remote folder
    // the items were chosen in) into the local folder.
    void download(TMyFtpFileHeader* selection, const QString& localFolder);
    // Copies the selection (a request root whose "fn" is the local folder
    // the items were chosen in) into the remote folder.
    void upload(TMyFtpFileHeader* selection, const QString& remoteFolder);
    // Deletes the selected remote files and folders, those in the exception
    // set left out.
    void deleteRemote(TMyFtpFileHeader* selection);
    // Upload: the local paths of the files the Host has stored whole and of
    // the folders it has made, in that order; what was skipped or left out
    // (links to folders) is not among them. Any thread.
    QStringList uploadedPaths() const;

    // Browse (kind 4, ftpbrowse.cpp). One request at a time: the owner
    // clears nothing itself, it polls replyReceived and then reads the
    // answer (`listing` under listingMutex, or newDirReply).
    // Lists a remote folder (a path or a special-folder token); `config`,
    // when given, becomes the task's configuration first.
    void browsePath(const QString& path, TMyFileTransferConfig* config);
    // Renames an item of the current listing; the Host's answer is not
    // read (the owner lists the folder again).
    void rename(TMyFtpFileHeader* item, const QString& newName);
    // Creates a remote folder.
    void newDir(const QString& path);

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

    // Browse: set when the answer to the last listing or new-folder request
    // was handled.
    std::atomic<bool> replyReceived{false};
    // The last listing: the listed folder's header as the Host sent it.
    mutable QRecursiveMutex listingMutex;
    const std::unique_ptr<TMyFtpFileHeader> listing;
    // The last listing answer could not be read (not well formed, or more
    // headers than the bound): `listing` is then empty. Under listingMutex.
    bool listingUnreadable = false;
    // The last new-folder answer (written by the worker before
    // replyReceived is set).
    const std::unique_ptr<TMyFtpMessageFile> newDirReply;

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
    // The selection becomes the work list (a request root); false when it is
    // none or empty, or when an operation was started already.
    bool takeSelection(TMyFtpFileHeader* selection);
    // The first entry of the work list becomes current.
    void setCurrentToFirst();
    // The digest of the current file's bytes [position, position + size),
    // as lower-case hex; the file's position is left where it was.
    QString blockDigest(qint64 position, qint64 size);
    // Starts computing ahead the digests of the blocks after [position,
    // position + size) of the current file, as large as the block size says,
    // as far as the file holds them; `fileSize` is the size the blocks are
    // cut from.
    void prefetchNextDigest(qint64 position, qint64 size, qint64 fileSize);
    // Inserts copies of the listing's items behind `after`, one folder level
    // deeper; false when the work list would pass its bounds.
    bool insertListing(TMyFtpFileHeader* after, const TMyFtpFileHeader& listing);
    // Logs the text as an error and ends the channel; false, for a handler
    // to return.
    bool failTask(const QString& text);
    // An answer that does not fit the request in work: logged, and the
    // channel ends. False.
    bool unexpectedReply(unsigned int code);
    // The line of a listing that passes the bounds of the work list.
    QString boundText(const QString& folder) const;

    // Download (ftpdownload.cpp).
    bool processDownload(unsigned int code, const QByteArray& data);
    bool processBlockReply(const QByteArray& data);
    void doDownload();
    void gotoNextDownload();
    // The local path of an item the Host named; false for a path that is
    // not a plain path below the selection's folder or leads out of the
    // target folder.
    bool localPathOf(const TMyFtpFileHeader& item, QString& path) const;
    // Closes the local file, and deletes it when this task created it.
    void discardLocalFile();
    // Waits for the block written behind; when it could not be written, the
    // file is given up (logged, left out, deleted when this task made it),
    // the download goes on with the next item, and the result is false.
    bool settleDownloadWrite();

    // Upload (ftpupload.cpp).
    bool processUpload(unsigned int code, const QByteArray& data);
    bool processUploadAnswer(unsigned int code, const QByteArray& data);
    void doUpload();
    void gotoNextUpload();
    QString remotePathOf(const TMyFtpFileHeader& item) const;
    // The block data message (120) of the current item with these bytes.
    TMyFtpMessageFile* blockDataMessage(qint64 position, QByteArray bytes) const;
    // Makes the data of the block just offered ready while the offer
    // travels, from the bytes its digest was taken of.
    void prepareBlockData(qint64 position, qint64 size);
    // Forgets the data made ready, if any.
    void dropBlockData();
    void skipUploadItem(const QString& name);
    void updateUploadProgress(qint64 bytes);

    // Browse (ftpbrowse.cpp): always true, a browse channel stays open
    // whatever the Host sends.
    bool processBrowse(unsigned int code, const QByteArray& data);

    // Remote delete (ftpdelete.cpp).
    bool processDeleteRemote(unsigned int code, const QByteArray& data);
    void doDeleteRemote();
    void moveOnDelete();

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
    // The delete's request in flight (40, 130 or 140): only an answer of
    // that code is taken.
    qint32 deleteRequest = 0;
    bool secondPass = false;
    qint32 processedCount = 0;
    bool smallBlocks = false;
    bool dataSent = false;
    bool binaryChunks = false;

private:
    // The index of currentItem in the work list, -1 with none.
    qsizetype fCurrentIndex = -1;
    // Folder levels below the selection of the work list's entries (the
    // selection's own are not listed: 0).
    QHash<const TMyFtpFileHeader*, int> fDepth;
    // The next block request is the first since the local file was opened.
    bool fFirstRequest = false;
    // Upload: the remote path of each folder made, by the folder's "id"
    // (the "p_id" of the entries listed from it).
    QHash<QString, QString> fRemoteFolders;
    mutable QMutex fUploadedMutex;
    QStringList fUploaded; // under fUploadedMutex
    TFtpBlockDigest fDigests;
    // Upload: the data of the block last offered, made ready ahead (0: none),
    // and that block.
    quint64 fPreparedData = 0;
    qint64 fPreparedAt = -1;
    qint64 fPreparedSize = -1;
    QMetaObject::Connection fFinishedConnection;
    // Cleared by stopTask: an end notification already on its way finds no
    // task then.
    std::shared_ptr<std::atomic<TMyFtpTaskViewer*>> fFinishedTarget;
};
