#pragma once

// The file manager of one connection: the local computer in the left pane,
// the remote computer in the right one, each a TFtpPane (ftppane.h) that
// shows one folder as a sortable list with its own back and forward
// history, a drive list, a path field and a menu of special folders, and
// remembers which item was current in the folders it left; paths follow
// TFtpPaths (ftppaths.h). The local pane reads the local file tree; the
// remote pane asks the Host for each listing through one browse task, which
// the window owns from construction to close, and waits for its answer
// while it keeps processing events (at most UiSeam::TPause::FtpTaskWait for
// readiness and again for the answer).
//
// The class's body is in six files, one for each part:
//   ftpform.cpp           set-up, listing, navigation and history, drives,
//                         the active pane, the browse task and its waits
//   ftpformops.cpp        file operations (copy, move, new folder, delete,
//                         rename, the context menu, refresh) and the copy
//                         dialogs they open
//   ftpformedit.cpp       editing remote files through local copies
//   ftpformdrop.cpp       drag and drop onto the panes
//   ftpformbookmarks.cpp  the Bookmarks menu
//   ftpformclose.cpp      closing (edits not uploaded, copies still running,
//                         the program's end, the person's quit) and the
//                         saved state
// The public members are grouped below under their file's name.
//
// GUI thread only.

#include "ftppane.h"
#include "ftpwait.h"
#include "ftpwidgetui.h"

#include "filetransfer/ftprecords.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QUrl>

#include <memory>
#include <utility>

class QComboBox;
class QPoint;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QStandardItemModel;
class QToolButton;
class QTreeView;
class TFtpCopyForm;
class TFtpSortProxy;
class TMyFtpTaskViewer;
class TWindowRegistry;
class Ui_TFtpForm;

class TFtpForm : public QMainWindow
{
    Q_OBJECT

public:
    // Data of a listing row's name item.
    using TRole = TFtpPane::TRole;
    using enum TFtpPane::TRole;

    enum TConnStatus { Connecting = 0, Connected = 1, NotResponding = 2, ConnectionLost = 3 };

    using TPane = TFtpPane;

    // The selected files and folders of one pane, in the view's selection
    // order; drives, the computer and the parent entry are never part of it.
    struct TSelection
    {
        QString folder; // the pane's path when it was taken
        QList<QString> paths;
        QList<quint32> kinds; // TMyFtpFileHeader::KindFile or KindFolder
        QList<qint64> sizes;
        // An upload replaces the files that are there without asking (the
        // person has said so already).
        bool replace = false;

        bool isEmpty() const { return paths.isEmpty(); }
    };

    // A remote file being edited through a local copy.
    struct TEditFile
    {
        QString remoteFolder; // the remote folder it is uploaded back into
        qint64 modified = 0;  // the copy's last seen modification time, ms since the epoch
        bool uploading = false;   // an upload of it runs
        bool notUploaded = false; // its last upload did not complete: the Host keeps the old content
    };

    // Remote files larger than this are not edited.
    static constexpr qint64 EditSizeLimit = 52428800; // 50 MiB

    // Opens the main action "file transfer" for a logged-on connection.
    static void install(TWindowRegistry& registry);

    TFtpForm(const QString& connectionId, QWidget* parent);
    ~TFtpForm() override;

    // ---- closing (ftpformclose.cpp)
    // Closes the window as the person's quit from the main window does: as
    // its Close, with a Cancel that keeps the window (and so the program)
    // open, but what the person chose (uploads, copies let finish) runs to
    // its end before this returns, so that the quit can go on; what that
    // leaves (an upload that failed, said first; a copy saved meanwhile) is
    // put to the person again before it returns. Once the
    // program's main loop has ended (QCoreApplication::aboutToQuit) this is
    // the program's end: the question has no Cancel, and the window closes
    // whatever the answer. True when the window is closed. GUI thread, not
    // while an event loop is being told to exit (QCoreApplication::exit()
    // ends the waits for the copies).
    bool closeForQuit();

    // ---- navigation (ftpform.cpp)
    // Loads the path into the pane and records the folder left in its
    // history.
    void navigate(TPane& pane, const QString& path);
    // Load a path without history; true on success.
    bool doLoadLocal(const QString& path);
    bool doLoadRemote(const QString& path);

    // Shows a listing the browse task received in the remote pane (the
    // caller holds the task's listingMutex): its entries, its drives, its
    // folder as the pane's path; the status becomes "Connected".
    void showRemoteListing(TMyFtpFileHeader& listing);

    // ---- file operations (ftpformops.cpp)
    // Both panes loaded again, the local one first; no history.
    void onRefresh();
    // The buttons: copy, move, new folder and delete on the active pane.
    void onCopy();
    void onMove();
    void onNewFolder();
    void onDelete();
    // Copies or moves the source pane's selection into the destination
    // pane's folder through a copy dialog; the panes are loaded again when
    // it succeeds, and a move then deletes its sources.
    void startTransfer(TPane& source, TPane& destination, bool move);
    // Asks for a name and creates that folder in the pane's folder.
    void newFolder(TPane& pane);
    // Creates a remote folder through the browse task; true once the Host
    // answered (a refusal is reported by the task).
    bool remoteNewDir(const QString& path);
    // Asks, then deletes the pane's selection.
    void deleteSelection(TPane& pane);
    // Opens the name editor on the first selected file or folder.
    void renameSelection(TPane& pane);
    // The name editor's text for a row (TFtpNameDelegate): the rename runs
    // once the editor has closed.
    void commitRename(const QModelIndex& index, const QString& text);
    void performRename(TPane& pane, const QString& oldPath, quint32 kind, const QString& text);
    // The pane's context menu at a point of its view's viewport.
    void showContextMenu(TPane& pane, const QPoint& position);
    // That menu, built and not shown; its entries run their operations once
    // the menu has closed.
    QMenu* buildContextMenu(TPane& pane, QWidget* parent);

    // ---- editing (ftpformedit.cpp)
    // "Edit" on the active pane.
    void onEdit();
    // Opens the pane's one selected file with the program the system
    // associates with it; a remote file through a local copy in a folder of
    // its own in the temporary folder, recorded in editedFiles().
    void editSelection(TPane& pane);
    // Every recorded copy changed since it was last seen is uploaded; copies
    // that are gone leave the table. Runs when the window becomes active.
    void checkEditedFiles();
    // replace: the remote file is replaced without the "already exists"
    // question (the person chose to upload the changes as the window closes).
    void uploadEditedFile(const QString& localPath, bool replace = false);
    // Local copy -> what it was made of.
    const QHash<QString, TEditFile>& editedFiles() const { return editFiles; }
    // The local copies whose changes the remote computer does not have (the
    // copy changed since it was last seen, or its last upload did not
    // complete), none of them being uploaded now.
    QList<QString> unsavedEdits() const;

    // ---- drag and drop (ftpformdrop.cpp)
    // A pane drag from the view `source` was dropped onto the pane: a copy.
    void onInternalDrop(TPane& pane, QObject* source);
    // URLs from another program were dropped onto the pane: its local files
    // and folders are copied into the pane's folder through a copy dialog;
    // what is neither (a pipe, a device, a broken link) and, on the local
    // pane, what would land on or inside itself, is refused with a message.
    void onExternalDrop(TPane& pane, const QList<QUrl>& urls);
    void copyExternalToLocal(const QList<QString>& paths, TPane& pane);
    void uploadExternalToRemote(const QList<QString>& paths, TPane& pane);

    // ---- bookmarks (ftpformbookmarks.cpp)
    // The Bookmarks menu built from the stored list.
    void buildBookmarksMenu();
    // Bookmarks the active pane's folder after asking for a title.
    void onAddBookmark();
    void onManageBookmarks();

    // ---- selections (ftpformops.cpp)
    TSelection collectSelection(const TPane& pane) const;
    // The header becomes a request root for the selection: "fn" its folder,
    // one child per item.
    static void fillRoot(TMyFtpFileHeader& header, const TSelection& selection);
    // Deletes local files, and folders with their content; failures are left
    // for the next listing to show.
    static void deleteLocalPaths(const QList<QString>& paths);
    // The local half of a move: deletes of the moved items (`paths`) what
    // the upload reported as copied (`uploaded`: files stored whole, folders
    // made). A link is deleted as a link; a folder loses what was copied of
    // it, and goes itself once empty, so that what the upload left out (a
    // link to a folder, a skipped file) stays where it was.
    static void deleteMovedPaths(const QList<QString>& paths, const QStringList& uploaded);

    // ---- the window's parts
    TPane& localSide() { return localPane; }
    TPane& remoteSide() { return remotePane; }
    TPane* currentPane() const { return activePane; }
    TConnStatus connectionStatus() const { return connStatus; }
    TMyFtpTaskViewer* task() const { return browseTask.get(); }
    const TMyFileTransferConfig& transferConfig() const { return config; }

    const QString connectionId;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Becoming the active window again uploads the edited copies that
    // changed.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupPane(TPane& pane, bool isLocal, QTreeView* view, QComboBox* drives, QLineEdit* pathEdit,
                   QToolButton* back, QToolButton* forward, QToolButton* root, QLabel* status);
    void populateModel(TPane& pane, const QList<TMyFtpFileHeader*>& entries);
    void updateStatus(TPane& pane, qint64 files, qint64 bytes);
    bool remoteBrowse(const QString& path);
    // Waits until `ready` is true; ends early when the browse task is
    // stopped or replaced (Gone), its worker ends (Ended) or the program
    // ends (Quit), else after UiSeam::TPause::FtpTaskWait (TimedOut).
    FtpWait::TResult waitForTask(const std::function<bool()>& ready);
    // How a remote load's wait ended: true when the load goes on; else the
    // status, the event log and a warning say what happened (when there is
    // something to say). forAnswer: the wait was for the answer, not for the
    // channel.
    bool remoteWaitEnded(FtpWait::TResult result, bool forAnswer);
    void goToHistory(TPane& pane, bool back, int steps);
    void buildHistoryMenu(TPane& pane, bool back);
    void activate(TPane& pane, const QModelIndex& index);
    void goUp(TPane& pane);
    void pathEntered(TPane& pane);
    void fillDriveCombo(TPane& pane, const QList<TMyFtpFileHeader*>& entries);
    void driveChanged(TPane& pane, int index);
    void setActivePane(TPane& pane);
    void updateActivePaneIndicator();
    void updateSelectionStatus();
    void startBrowseTask();
    void stopBrowseTask();
    void setConnStatus(TConnStatus status);
    void setUserAccessMode(qint32 mode);
    void buildSpecialFoldersMenu(TPane& pane);
    void goSpecialFolder(TPane& pane, const QString& token);
    void saveFtpState();
    // Loads the pane's folder again (no history).
    void reloadPane(TPane& pane);
    TPane& otherPane(TPane& pane) { return &pane == &localPane ? remotePane : localPane; }
    // A copy dialog of this window, shown; it deletes itself when closed.
    TFtpCopyForm* openCopyForm(int action, const QString& targetFolder, const TSelection& selection);
    // Closes every copy dialog of the window: their tasks stop, and they
    // report nothing.
    void closeCopyForms();
    // Copy dialogs of the window still at work.
    QList<TFtpCopyForm*> runningCopyForms() const;
    // Before the window closes: unsaved edits and copies still running are
    // put to the person, with their names (upload and finish, close now, or
    // at the program's end no Cancel). When the person quits, and at the
    // program's end, what Yes chose runs to its end here, and what is left
    // then (an upload that failed, said first; a copy saved meanwhile) is put
    // again. True: close now; false: the window stays open (cancelled, or
    // closing once the uploads have ended, when it is asked again).
    bool settleBeforeClose();
    // A copy dialog has ended: the window closes once the last one has, when
    // the person chose to let them finish.
    void copyFormEnded();
    // After the close's No (or at the program's end), what is left is named
    // in the event log: the edited copies not uploaded, the copies stopped.
    void leaveAsTheyAre();
    // The person has answered the close's question with Yes or No (or not
    // yet): Edit is off while the window waits to close.
    void setCloseChosen(bool chosen);
    // The download of an edit has ended: the copy is recorded and opened
    // with its program. While the close's question is open, or the window
    // waits for what the answer chose, it waits too: it is opened if the
    // window stays (Cancel), and once the window closes it is not opened
    // (nothing would upload its saves) and the event log says so.
    void editDownloaded(const QString& localCopy, const QString& remoteFolder);
    // The downloads that waited for the close, once it is decided.
    void releaseHeldEdits();
    // An upload of an edited copy did not complete: the remote file keeps its
    // old content, which the person is told (logged only while closing).
    void editNotUploaded(const QString& localCopy, const QString& remoteFolder);
    // The uploads that did not complete and have not been said yet, said
    // now: moments after their dialog has gone, or before the close asks or
    // ends, whichever comes first.
    void reportNotUploaded();
    // The remote path of an edited copy, for the person.
    QString remotePathOfEdit(const QString& localCopy) const;
    static QString remotePathOfEdit(const QString& remoteFolder, const QString& localCopy);
    // Event-log lines of what a close leaves: changes not uploaded, an edit
    // not opened, and a copy stopped.
    void logEditKept(const QString& remotePath, const QString& localCopy) const;
    void logEditNotOpened(const QString& remotePath, const QString& localCopy) const;
    void logStopped(const TFtpCopyForm& copy) const;
    QString caption() const;
    void warn(const QString& text);
    // A name typed for a rename or a new folder that is not a plain name.
    void refuseName();

    static QString displayName(const TMyFtpFileHeader& entry);
    QIcon iconFor(const TMyFtpFileHeader& entry) const;
    static QString typeName(const TMyFtpFileHeader& entry);

    std::unique_ptr<Ui_TFtpForm> ui;
    TMyFileTransferConfig config;
    TFtpWidgetUi taskUi;
    std::unique_ptr<TMyFtpTaskViewer> browseTask;
    bool remoteLoading = false;
    TPane localPane;
    TPane remotePane;
    TPane* activePane = &localPane;
    QLabel* connStatusLabel = nullptr;
    QLabel* selectionLabel = nullptr;
    TConnStatus connStatus = Connecting;
    QHash<QString, TEditFile> editFiles;
    mutable QHash<int, QIcon> fIcons;
    // Closed while a remote load waited: the window is deleted once that
    // load has returned, not by an event its wait processes.
    bool fDeleteAfterLoad = false;
    // Counts the browse tasks started: a wait sees its task replaced.
    quint64 fTaskGeneration = 0;
    // The access mode changed while a remote load waited: the computer root
    // of the new task is loaded once that load has returned.
    bool fRootLoadPending = false;
    // The close is under way (the questions are behind it).
    bool fClosing = false;
    // The close's question is open (or its chosen uploads are waited for).
    bool fAsking = false;
    // The person has answered the close's question with Yes or No (or the
    // program ends): the window goes once what was chosen has ended, unless
    // the question put again then is answered Cancel.
    bool fCloseChosen = false;
    // Edits whose download ended while the close's question was open or the
    // window waited to close: local copy -> remote folder, in the order they
    // ended.
    QList<std::pair<QString, QString>> fHeldEdits;
    // Uploads of edited copies that did not complete, not said yet: local
    // copy -> remote folder.
    QList<std::pair<QString, QString>> fUnreported;
    // The program ends: questions have no Cancel, chosen uploads are waited
    // for within the close.
    bool fProgramEnd = false;
    // The person quits: questions keep their Cancel, chosen uploads are
    // waited for within the close.
    bool fQuitting = false;
    // The person chose to upload and let the copies finish: the window
    // closes once the last copy dialog has ended.
    bool fCloseWhenSettled = false;
};
