#pragma once

// The file manager of one connection: the local computer in the left pane,
// the remote computer in the right one. Each pane shows one folder as a
// sortable list with its own back and forward history, a drive list, a path
// field and a menu of special folders, and remembers which item was current
// in the folders it left. The local pane reads the local file tree; the
// remote pane asks the Host for each listing through one browse task, which
// the window owns from construction to close, and waits for its answer
// while it keeps processing events (at most UiSeam::TPause::FtpTaskWait for
// readiness and again for the answer).
//
// GUI thread only.

#include "ftpwidgetui.h"

#include "filetransfer/ftprecords.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPalette>
#include <QString>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QStandardItemModel;
class QToolButton;
class QTreeView;
class TFtpSortProxy;
class TMyFtpTaskViewer;
class TWindowRegistry;
class Ui_TFtpForm;

class TFtpForm : public QMainWindow
{
    Q_OBJECT

public:
    // Data of a listing row's name item.
    enum TRole : int {
        PathRole = Qt::UserRole + 1, // "fn"
        KindRole = Qt::UserRole + 2, // "i_k"
        SizeRole = Qt::UserRole + 3, // "s", 64-bit
        TimeRole = Qt::UserRole + 4  // "dt_w", seconds since the epoch
    };

    enum TConnStatus { Connecting = 0, Connected = 1, NotResponding = 2, ConnectionLost = 3 };

    struct TPane
    {
        bool isLocal = false;
        QTreeView* view = nullptr;
        QComboBox* driveCombo = nullptr;
        QLineEdit* pathEdit = nullptr;
        QToolButton* backButton = nullptr;
        QToolButton* forwardButton = nullptr;
        QToolButton* rootButton = nullptr;
        QLabel* statusLabel = nullptr;
        QStandardItemModel* model = nullptr;
        TFtpSortProxy* proxy = nullptr;
        QMenu* specialMenu = nullptr;
        QString path;
        bool updatingDrives = false;
        QList<QString> backHistory;
        QList<QString> forwardHistory;
        QMenu* backMenu = nullptr;
        QMenu* forwardMenu = nullptr;
        QPalette basePalette;
        QHash<QString, QString> selectionMemory;
    };

    // Opens the main action "file transfer" for a logged-on connection.
    static void install(TWindowRegistry& registry);

    TFtpForm(const QString& connectionId, QWidget* parent);
    ~TFtpForm() override;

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

    // Path helpers, alike for slash and drive-letter paths.
    // The parent folder; the computer root above "/" and a drive root.
    static QString parentPathOf(const QString& path);
    // The last part of a path; a drive root keeps its backslash.
    static QString baseNameOf(const QString& path);
    // Trailing "/" and "\" removed while longer than one character, a
    // three-character drive root such as C:\ kept.
    static QString withoutTrailingSeparators(const QString& path);

    TPane& localSide() { return localPane; }
    TPane& remoteSide() { return remotePane; }
    TPane* currentPane() const { return activePane; }
    TConnStatus connectionStatus() const { return connStatus; }
    TMyFtpTaskViewer* task() const { return browseTask.get(); }
    const TMyFileTransferConfig& transferConfig() const { return config; }

    const QString connectionId;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupPane(TPane& pane, bool isLocal, QTreeView* view, QComboBox* drives, QLineEdit* pathEdit,
                   QToolButton* back, QToolButton* forward, QToolButton* root, QLabel* status);
    void setNavigationIcons(TPane& pane);
    void populateModel(TPane& pane, const QList<TMyFtpFileHeader*>& entries);
    void updateStatus(TPane& pane, qint64 files, qint64 bytes);
    bool remoteBrowse(const QString& path);
    // Polls `ready` until it is true, the task goes or closes, or the wait
    // ends; true when ready.
    bool waitForTask(const std::function<bool()>& ready);
    void updateHistoryButtons(TPane& pane);
    void goToHistory(TPane& pane, bool back, int steps);
    void buildHistoryMenu(TPane& pane, bool back);
    void activate(TPane& pane, const QModelIndex& index);
    void goUp(TPane& pane);
    void pathEntered(TPane& pane);
    void fillDriveCombo(TPane& pane, const QList<TMyFtpFileHeader*>& entries);
    void selectDriveInCombo(TPane& pane, const QString& path);
    void driveChanged(TPane& pane, int index);
    QString currentItemPath(TPane& pane) const;
    void rememberSelection(TPane& pane);
    void restoreSelection(TPane& pane, const QString& previous);
    void selectByPath(TPane& pane, const QString& path);
    void setActivePane(TPane& pane);
    void updateActivePaneIndicator();
    void setSelectionVisible(TPane& pane, bool visible);
    void updateSelectionStatus();
    void startBrowseTask();
    void stopBrowseTask();
    void setConnStatus(TConnStatus status);
    void setUserAccessMode(qint32 mode);
    void buildSpecialFoldersMenu(TPane& pane);
    void goSpecialFolder(TPane& pane, const QString& token);
    void onRefresh();
    void saveFtpState();
    QString caption() const;
    void warn(const QString& text);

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
    mutable QHash<int, QIcon> fIcons;
    // Closed while a remote load waited: the window is deleted once that
    // load has returned, not by an event its wait processes.
    bool fDeleteAfterLoad = false;
};
