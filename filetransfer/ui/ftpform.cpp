/*
 * Runs the two-pane file manager window: the left pane lists this computer, the right one the
 * remote computer through a browse task. Steps to a folder go through navigate() or goToHistory(),
 * which call doLoadLocal() or doLoadRemote() and change the history only on success. A remote load
 * waits in a loop that still handles events, so a click, a change of access mode or a close can
 * arrive in the middle of it. remoteLoading, fRootLoadPending, fDeleteAfterLoad and
 * fTaskGeneration keep such events from disturbing the load that waits.
 */
#include "ftpform.h"

#include "ftpcopyform.h"
#include "ftpformui.h"
#include "ftpnamedelegate.h"
#include "ftppane.h"
#include "ftppaths.h"
#include "ftpsortproxy.h"
#include "ftptreeview.h"

#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ftpspecialfolders.h"
#include "filetransfer/ftptaskviewer.h"

#include "addressbook/connection.h"
#include "core/globalviewer.h"
#include "core/uiseam.h"
#include "core/universallog.h"
#include "options/opts.h"
#include "widgets/appglobals.h"
#include "widgets/apptheme.h"
#include "widgets/modal.h"
#include "widgets/windowregistry.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace {

// The grey is partly transparent, so the window's own colour shows through the hover and pressed
// states.
const QString kNavButtonStyle = QStringLiteral(
    "QToolButton {  background-color: transparent;  border: none;  border-radius: 6px;  padding: 5px;}"
    "QToolButton:hover {  background-color: rgba(128, 128, 128, 0.20);}"
    "QToolButton:pressed {  background-color: rgba(128, 128, 128, 0.35);}");
// The drop-down part of the buttons with a history or special-folder menu:
// without a rule of its own the style sheet leaves it unpainted (black).
const QString kNavMenuButtonStyle = QStringLiteral(
    "QToolButton::menu-button {  border: none;  background-color: transparent;  width: 12px;}");

const QString& computerToken()
{
    return TMyFtpFileHeader::Special_Folder_Computer;
}

// Two decimals in the person's locale, in steps of 1024: 3,670,016 bytes are shown as 3.50 MB.
QString formattedSize(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 2, QLocale::DataSizeTraditionalFormat);
}

// How the status label shows each connection state.
struct TStatusLook
{
    // The source text, marked for translation in the form's context. setConnStatus() translates it
    // on each call.
    const char* text;
    TAppTheme::TRole role;
};

TStatusLook statusLook(TFtpForm::TConnStatus status)
{
    switch (status) {
    case TFtpForm::Connecting: return {QT_TRANSLATE_NOOP("TFtpForm", "Connecting…"), TAppTheme::StatusIdle};
    case TFtpForm::Connected: return {QT_TRANSLATE_NOOP("TFtpForm", "Connected"), TAppTheme::StatusOk};
    case TFtpForm::NotResponding:
        return {QT_TRANSLATE_NOOP("TFtpForm", "Remote not responding"), TAppTheme::StatusWarning};
    case TFtpForm::ConnectionLost:
        return {QT_TRANSLATE_NOOP("TFtpForm", "Connection lost"), TAppTheme::StatusError};
    }
    return {"", TAppTheme::StatusIdle};
}

} // namespace

// ---- registration

void TFtpForm::install(TWindowRegistry& registry)
{
    // The connection is locked only while its id is copied, not while the window is built. The
    // window is not kept here, because it deletes itself when closed.
    registry.registerMainAction(TMainAction::FileTransfer, {{}, [](TConnection& connection) {
                                                                QString id;
                                                                {
                                                                    TMyXmlLocker lock(&connection);
                                                                    id = connection.fRuntimeId;
                                                                }
                                                                auto* form = new TFtpForm(id, GlobalViewer::AppMainForm);
                                                                form->show();
                                                            }});
}

// ---- construction

TFtpForm::TFtpForm(const QString& id, QWidget* parent)
    : QMainWindow(parent), connectionId(id), ui(std::make_unique<Ui_TFtpForm>()), taskUi(this)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("%1 - File transfer").arg(caption()));
    GlobalViewer::logLine(QStringLiteral("File transfer \"%1\": opened").arg(caption()), TLogLevel::Information);

    // Opt may be null, and an empty geometry means none was stored; in both cases the default size
    // stays.
    if (TOpts* opts = GlobalViewer::Opt) {
        TMyXmlLocker lock(opts);
        if (!opts->ftp_form_geometry.isEmpty())
            restoreGeometry(opts->ftp_form_geometry);
    }

    connStatusLabel = new QLabel(this);
    connStatusLabel->setObjectName(QStringLiteral("connStatusLabel"));
    selectionLabel = new QLabel(this);
    selectionLabel->setObjectName(QStringLiteral("selectionLabel"));
    statusBar()->addWidget(connStatusLabel);
    statusBar()->addPermanentWidget(selectionLabel);
    // Setting the same status again rebuilds its style sheet with the new theme's colour.
    connect(TAppTheme::instance(), &TAppTheme::changed, this, [this] {
        setConnStatus(connStatus);
        // The title's colour and the hidden selection's colours are the
        // theme's of the moment.
        if (activePane)
            updateActivePaneIndicator();
    });

    // Once the main loop has returned, a close is the program's end.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { fProgramEnd = true; });

    // Set directly, not through setUserAccessMode(), because there is no browse task to restart
    // yet.
    config.user_access = TMyFileTransferConfig::AccessLoggedOnUser;
    auto* accessGroup = new QActionGroup(this);
    accessGroup->setExclusive(true);
    accessGroup->addAction(ui->actionAccessCurrentUser);
    accessGroup->addAction(ui->actionAccessSystem);
    // setChecked() does not emit triggered(), so ticking the default here cannot count as the
    // person's choice.
    ui->actionAccessCurrentUser->setChecked(true);

    setupPane(localPane, true, ui->twLeft, ui->cmbLeftDrive, ui->leLeftPath, ui->tbLeftBack, ui->tbLeftForward,
              ui->tbLeftRoot, ui->lbLeftStatus);
    setupPane(remotePane, false, ui->twRight, ui->cmbRightDrive, ui->leRightPath, ui->tbRightBack,
              ui->tbRightForward, ui->tbRightRoot, ui->lbRightStatus);

    // Restored after setupPane(), whose default column widths and sort order would otherwise
    // replace the saved ones.
    if (TOpts* opts = GlobalViewer::Opt) {
        TMyXmlLocker lock(opts);
        if (!opts->ftp_header_left.isEmpty())
            ui->twLeft->header()->restoreState(opts->ftp_header_left);
        if (!opts->ftp_header_right.isEmpty())
            ui->twRight->header()->restoreState(opts->ftp_header_right);
    }

    {
        // The local drive list is filled once here. The remote one comes with the first listing
        // that contains drives, in showRemoteListing().
        TMyFtpFileHeader computer;
        computer.fn = computerToken();
        TMyFtpFileHeader::fillDrives(&computer);
        QMutexLocker lock(&computer.itemsMutex);
        fillDriveCombo(localPane, computer.items);
    }

    connect(ui->pbRefresh, &QPushButton::clicked, this, &TFtpForm::onRefresh);
    connect(ui->actionRefresh, &QAction::triggered, this, &TFtpForm::onRefresh);
    connect(ui->actionAccessCurrentUser, &QAction::triggered, this,
            [this] { setUserAccessMode(TMyFileTransferConfig::AccessLoggedOnUser); });
    connect(ui->actionAccessSystem, &QAction::triggered, this,
            [this] { setUserAccessMode(TMyFileTransferConfig::AccessSystem); });
    connect(ui->pbCopy, &QPushButton::clicked, this, &TFtpForm::onCopy);
    connect(ui->pbMove, &QPushButton::clicked, this, &TFtpForm::onMove);
    connect(ui->pbMkDir, &QPushButton::clicked, this, &TFtpForm::onNewFolder);
    connect(ui->pbDelete, &QPushButton::clicked, this, &TFtpForm::onDelete);
    connect(ui->pbEdit, &QPushButton::clicked, this, &TFtpForm::onEdit);
    connect(ui->menuBookmarks, &QMenu::aboutToShow, this, &TFtpForm::buildBookmarksMenu);
    connect(ui->actionAddBookmark, &QAction::triggered, this, &TFtpForm::onAddBookmark);
    connect(ui->actionManageBookmarks, &QAction::triggered, this, &TFtpForm::onManageBookmarks);

    // A pane is active before the first load, so the title marking and the selection count have
    // one to refer to.
    setActivePane(localPane);
    for (TPane* pane : {&localPane, &remotePane}) {
        pane->view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(pane->view, &QWidget::customContextMenuRequested, this,
                [this, pane](const QPoint& position) { showContextMenu(*pane, position); });
    }

    // Both paths are copied under the lock, which is then released, so the connection is not held
    // locked during the loads below.
    QString lastLocal;
    QString lastRemote;
    if (GlobalViewer::FindConnectionById) {
        if (const TConnectionHold connection = GlobalViewer::FindConnectionById(connectionId)) {
            TMyXmlLocker lock(connection.get());
            lastLocal = connection->ftp_last_local;
            lastRemote = connection->ftp_last_remote;
        }
    }
    // A remembered folder that no longer exists would open the window with a warning, so the home
    // folder takes its place.
    const QString localStart =
        TFtpPaths::isComputerRoot(lastLocal) || (!lastLocal.isEmpty() && QFileInfo(lastLocal).isDir())
            ? lastLocal
            : QDir::homePath();
    navigate(localPane, localStart);

    // The task must exist before the remote pane navigates, because remoteBrowse() fails at once
    // without one. The navigation then waits here for the connection and the first listing.
    startBrowseTask();
    navigate(remotePane, computerToken());
    // Only once the computer root came: a channel that failed has said so.
    if (TFtpPaths::isComputerRoot(remotePane.path) && !lastRemote.isEmpty() && !TFtpPaths::isComputerRoot(lastRemote))
        navigate(remotePane, lastRemote);
    // Going from the computer root to the remembered folder is part of opening the window. Without
    // this, Back would be enabled before the person had gone anywhere.
    remotePane.backHistory.clear();
    remotePane.forwardHistory.clear();
    remotePane.updateHistoryButtons();
}

TFtpForm::~TFtpForm()
{
    fCloseWhenSettled = false;
    if (!fClosing) {
        // Gone without its close (its parent went first): nobody can be
        // asked, so the event log says what is left.
        fClosing = true;
        leaveAsTheyAre();
        releaseHeldEdits();
    }
    closeCopyForms();
    reportNotUploaded();
    stopBrowseTask();
}

// Falls back to the id when the connection cannot be found or has no caption, so titles and log
// lines always name something.
QString TFtpForm::caption() const
{
    if (GlobalViewer::FindConnectionById) {
        if (const TConnectionHold connection = GlobalViewer::FindConnectionById(connectionId)) {
            TMyXmlLocker lock(connection.get());
            if (!connection->Caption.isEmpty())
                return connection->Caption;
        }
    }
    return connectionId;
}

// Blocks until the box is closed while events go on, so callers release the listing's lock first.
void TFtpForm::warn(const QString& text)
{
    Modal::message(this, QMessageBox::Warning, tr("File transfer"), text, QMessageBox::Ok);
}

// The lambdas below keep a reference to the pane, so it must live as long as the window; localPane
// and remotePane are members and do. The order counts as well: the view has no selection model to
// connect to before it has been given the proxy.
void TFtpForm::setupPane(TPane& pane, bool isLocal, QTreeView* view, QComboBox* drives, QLineEdit* pathEdit,
                         QToolButton* back, QToolButton* forward, QToolButton* root, QLabel* status)
{
    pane.isLocal = isLocal;
    pane.view = view;
    pane.driveCombo = drives;
    pane.pathEdit = pathEdit;
    pane.backButton = back;
    pane.forwardButton = forward;
    pane.rootButton = root;
    pane.statusLabel = status;
    pane.basePalette = view->palette();

    pane.model = new QStandardItemModel(0, 4, this);
    pane.model->setHorizontalHeaderLabels({tr("Name"), tr("Size"), tr("Type"), tr("Modified")});
    // The view talks to the proxy throughout. populateModel() changes only the proxy's source, so
    // the view's selection model and the connection made to it below stay valid.
    pane.proxy = new TFtpSortProxy(this);
    pane.proxy->setSourceModel(pane.model);
    view->setModel(pane.proxy);
    view->setSortingEnabled(true);
    view->sortByColumn(0, Qt::AscendingOrder);
    // No click or key starts an edit by itself; a double click activates the row, and editing
    // starts only when code asks for it.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setItemDelegateForColumn(0, new TFtpNameDelegate(this, view));

    view->setDragEnabled(true);
    view->setAcceptDrops(true);
    view->setDropIndicatorShown(true);
    view->setDragDropMode(QAbstractItemView::DragDrop);
    view->setDefaultDropAction(Qt::CopyAction);
    // Only this view type has the two drop signals; any other tree is left without drop handling.
    if (auto* tree = qobject_cast<TFtpTreeView*>(view)) {
        // Queued: the drop has ended, and the program the items came from
        // runs on, before a local copy blocks this window.
        connect(tree, &TFtpTreeView::internalDrop, this,
                [this, &pane](QObject* source) { onInternalDrop(pane, source); }, Qt::QueuedConnection);
        connect(tree, &TFtpTreeView::externalDrop, this,
                [this, &pane](const QList<QUrl>& urls) { onExternalDrop(pane, urls); }, Qt::QueuedConnection);
    }

    QHeaderView* header = view->header();
    // The Modified column takes the remaining width, so only the three before it get a size.
    header->setStretchLastSection(true);
    header->resizeSection(0, 220);
    header->resizeSection(1, 90);
    header->resizeSection(2, 110);

    pane.setNavigationIcons();
    // The icons are set again for each theme.
    connect(TAppTheme::instance(), &TAppTheme::changed, this, [&pane] { pane.setNavigationIcons(); });
    root->setIcon(QIcon(QStringLiteral(":/images/my-computer.svg")));
    back->setEnabled(false);
    forward->setEnabled(false);
    for (QToolButton* button : {back, forward, root})
        button->setStyleSheet(kNavButtonStyle + kNavMenuButtonStyle);

    pane.backMenu = new QMenu(this);
    pane.forwardMenu = new QMenu(this);
    pane.specialMenu = new QMenu(this);
    back->setMenu(pane.backMenu);
    forward->setMenu(pane.forwardMenu);
    root->setMenu(pane.specialMenu);
    // The button itself goes one step, or to the root; its arrow opens the menu.
    for (QToolButton* button : {back, forward, root})
        button->setPopupMode(QToolButton::MenuButtonPopup);

    // The menus are filled when they open, so a history change need not update them.
    connect(pane.backMenu, &QMenu::aboutToShow, this, [this, &pane] { buildHistoryMenu(pane, true); });
    connect(pane.forwardMenu, &QMenu::aboutToShow, this, [this, &pane] { buildHistoryMenu(pane, false); });
    // Each action carries its number of steps, as buildHistoryMenu() stored it.
    connect(pane.backMenu, &QMenu::triggered, this,
            [this, &pane](QAction* action) { goToHistory(pane, true, action->data().toInt()); });
    connect(pane.forwardMenu, &QMenu::triggered, this,
            [this, &pane](QAction* action) { goToHistory(pane, false, action->data().toInt()); });
    connect(pane.specialMenu, &QMenu::aboutToShow, this, [this, &pane] { buildSpecialFoldersMenu(pane); });
    connect(pane.specialMenu, &QMenu::triggered, this,
            [this, &pane](QAction* action) { goSpecialFolder(pane, action->data().toString()); });
    connect(view, &QTreeView::activated, this, [this, &pane](const QModelIndex& index) { activate(pane, index); });
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { updateSelectionStatus(); });
    connect(back, &QToolButton::clicked, this, [this, &pane] { goToHistory(pane, true, 1); });
    connect(forward, &QToolButton::clicked, this, [this, &pane] { goToHistory(pane, false, 1); });
    connect(root, &QToolButton::clicked, this, [this, &pane] {
        setActivePane(pane);
        navigate(pane, computerToken());
    });
    // Emitted for changes made by code as well; driveChanged() sorts those out by updatingDrives.
    connect(drives, &QComboBox::currentIndexChanged, this, [this, &pane](int index) { driveChanged(pane, index); });
    connect(pathEdit, &QLineEdit::returnPressed, this, [this, &pane] { pathEntered(pane); });

    // eventFilter() learns from these widgets' focus events which pane is in use.
    for (QWidget* widget : std::initializer_list<QWidget*>{view, pathEdit, drives, back, forward, root})
        widget->installEventFilter(this);
}

// ---- listing

QString TFtpForm::displayName(const TMyFtpFileHeader& entry)
{
    // A drive keeps its whole path, because that is its name; files and folders show only the last
    // part.
    switch (entry.i_k) {
    case TMyFtpFileHeader::KindDrive: return entry.fn;
    case TMyFtpFileHeader::KindComputer: return tr("My Computer");
    case TMyFtpFileHeader::KindParent: return QStringLiteral("..");
    default: return TFtpPaths::baseNameOf(entry.fn);
    }
}

QIcon TFtpForm::iconFor(const TMyFtpFileHeader& entry) const
{
    QStyle::StandardPixmap pixmap;
    switch (entry.i_k) {
    case TMyFtpFileHeader::KindFile: pixmap = QStyle::SP_FileIcon; break;
    case TMyFtpFileHeader::KindFolder: pixmap = QStyle::SP_DirIcon; break;
    case TMyFtpFileHeader::KindDrive: pixmap = QStyle::SP_DriveHDIcon; break;
    case TMyFtpFileHeader::KindComputer: pixmap = QStyle::SP_ComputerIcon; break;
    case TMyFtpFileHeader::KindParent: pixmap = QStyle::SP_FileDialogToParent; break;
    // Returns before pixmap is read, since no case has set it for this kind.
    default: return {};
    }
    // One icon per kind, shared by every row: a style makes a new icon with
    // pixmaps of its own on each call.
    QIcon& icon = fIcons[pixmap];
    if (icon.isNull())
        icon = style()->standardIcon(pixmap);
    return icon;
}

QString TFtpForm::typeName(const TMyFtpFileHeader& entry)
{
    switch (entry.i_k) {
    case TMyFtpFileHeader::KindFile: {
        const QString name = TFtpPaths::baseNameOf(entry.fn);
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // A dot at the very start or end is no extension: ".profile" and "name." are plain files,
        // while "archive.tar.gz" becomes "GZ file".
        if (dot <= 0 || dot == name.size() - 1)
            return tr("File");
        return tr("%1 file").arg(name.mid(dot + 1).toUpper());
    }
    case TMyFtpFileHeader::KindFolder: return tr("File folder");
    case TMyFtpFileHeader::KindDrive: return tr("Drive");
    default: return {};
    }
}

// Replaces the pane's rows with the entries. The caller holds the lock of the list they come from;
// the rows copy what they need, so the list may go afterwards.
void TFtpForm::populateModel(TPane& pane, const QList<TMyFtpFileHeader*>& entries)
{
    // The proxy lets go of the model while the rows go in: it sorts once
    // when it takes the model back, not once per row. The header keeps its
    // sections across.
    const QByteArray headerState = pane.view->header()->saveState();
    pane.proxy->setSourceModel(nullptr);
    pane.model->removeRows(0, pane.model->rowCount());
    qint64 files = 0;
    qint64 bytes = 0;
    const QLocale locale;
    for (const TMyFtpFileHeader* entry : entries) {
        if (!entry)
            continue;
        const bool isFile = entry->i_k == TMyFtpFileHeader::KindFile;
        const bool isFolder = entry->i_k == TMyFtpFileHeader::KindFolder;
        auto* name = new QStandardItem(iconFor(*entry), displayName(*entry));
        // Only files and folders can be renamed in place, not drives or the ".." row.
        name->setEditable(isFile || isFolder);
        // The raw values sit on the first column only, so activate() and updateSelectionStatus()
        // read them from column 0.
        name->setData(entry->fn, PathRole);
        name->setData(int(entry->i_k), KindRole);
        name->setData(entry->s, SizeRole);
        name->setData(entry->dt_w, TimeRole);
        auto* size = new QStandardItem();
        size->setEditable(false);
        // Folders keep an empty size cell and add nothing to the totals.
        if (isFile) {
            size->setText(locale.formattedDataSize(entry->s, 2, QLocale::DataSizeTraditionalFormat));
            size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ++files;
            bytes += entry->s;
        }
        auto* type = new QStandardItem(typeName(*entry));
        type->setEditable(false);
        auto* modified = new QStandardItem();
        modified->setEditable(false);
        // The time is in seconds since 1970; 0 or less leaves the cell empty.
        if ((isFile || isFolder) && entry->dt_w > 0)
            modified->setText(locale.toString(QDateTime::fromSecsSinceEpoch(entry->dt_w), QLocale::ShortFormat));
        pane.model->appendRow({name, size, type, modified});
    }
    // The header state can be put back only once the columns exist again, and the sort then uses
    // the column and order it brought back.
    pane.proxy->setSourceModel(pane.model);
    pane.view->header()->restoreState(headerState);
    pane.proxy->sort(pane.view->header()->sortIndicatorSection(), pane.view->header()->sortIndicatorOrder());
    updateStatus(pane, files, bytes);
}

// The count is capped at the largest int, because the plural form of tr() takes an int.
void TFtpForm::updateStatus(TPane& pane, qint64 files, qint64 bytes)
{
    //: %n counts the files, %1 is their total size ("3.5 MB")
    pane.statusLabel->setText(tr("%n file(s), %1", nullptr, int(std::min<qint64>(files, std::numeric_limits<int>::max()))).arg(formattedSize(bytes)));
}

// ---- loading

bool TFtpForm::doLoadLocal(const QString& path)
{
    // The folder is listed before the pane is touched, so a failure leaves the rows, path and
    // selection as they were.
    TMyFtpFileHeader node;
    node.fn = path;
    if (!TMyFtpFileHeader::listPath(&node)) {
        warn(tr("Cannot open the folder:\n%1").arg(path));
        return false;
    }
    // Must come while the pane still has its old rows and path, because both are replaced below.
    localPane.rememberSelection();
    const QString previous = localPane.path;
    localPane.path = path;
    // The computer root has no path a person could type, so the field is left empty.
    localPane.pathEdit->setText(TFtpPaths::isComputerRoot(path) ? QString() : path);
    {
        QMutexLocker lock(&node.itemsMutex);
        populateModel(localPane, node.items);
    }
    localPane.selectDrive(path);
    localPane.restoreSelection(previous);
    return true;
}

bool TFtpForm::doLoadRemote(const QString& path)
{
    // The wait below handles events, so a second request can arrive while the first is running. It
    // is refused, as both would use the same task and pane.
    if (remoteLoading)
        return false;
    remoteLoading = true;
    remotePane.rememberSelection();
    const QString previous = remotePane.path;
    // A disabled view takes no clicks or keys on rows that are about to be replaced.
    remotePane.view->setEnabled(false);
    const bool loaded = remoteBrowse(path);
    remotePane.view->setEnabled(true);
    if (loaded)
        remotePane.restoreSelection(previous);
    remoteLoading = false;
    // The window was to go while this load still needed its members. It is deleted from the event
    // loop, after the calls on the stack have returned.
    if (fDeleteAfterLoad) {
        deleteLater();
        return loaded;
    }
    // The access mode changed during the wait. remoteLoading is already false here, or the nested
    // call would be refused, and the flag is cleared first so that it runs only once. The result
    // stays that of the first request, so the caller adds no history entry for the root load.
    if (fRootLoadPending) {
        fRootLoadPending = false;
        doLoadRemote(computerToken());
        remotePane.updateHistoryButtons();
    }
    return loaded;
}

FtpWait::TResult TFtpForm::waitForTask(const std::function<bool()>& ready)
{
    // Tells this task from a successor. If the access mode changes during the wait,
    // startBrowseTask() raises the number from, say, 1 to 2, and the old wait ends as Gone instead
    // of taking the new task's flags for its own.
    const quint64 generation = fTaskGeneration;
    const QPointer<TFtpForm> self(this);
    return FtpWait::run(
        [this, self, generation, &ready] {
            // The window is checked before its members are read. Readiness is then tested before
            // the worker, so a reply that came just before the worker ended is still used.
            if (!self || !browseTask || fTaskGeneration != generation || browseTask->closeRequested)
                return FtpWait::Gone;
            if (ready())
                return FtpWait::Ready;
            if (!browseTask->workerRunning())
                return FtpWait::Ended;
            return FtpWait::Waiting;
        },
        UiSeam::pauseMs(UiSeam::TPause::FtpTaskWait));
}

// Turns the end of a wait into yes or no, and tells the person about a failure. forAnswer chooses
// between the wording for a connection never made and for one that went silent or was lost.
bool TFtpForm::remoteWaitEnded(FtpWait::TResult result, bool forAnswer)
{
    if (result == FtpWait::Ready)
        return true;
    // The window closes, the access mode changed, or the program ends:
    // nothing to tell.
    if (result != FtpWait::Ended && result != FtpWait::TimedOut)
        return false;
    // Ended: the channel failed (refused, unreachable, the set-up) or was
    // lost, and nothing will come.
    const bool ended = result == FtpWait::Ended;
    // The status changes before the message box blocks, so the window shows it behind the box.
    setConnStatus(ended ? ConnectionLost : NotResponding);
    QString line;
    QString text;
    if (!forAnswer) {
        line = QStringLiteral("could not establish the connection");
        text = tr("Could not establish the file transfer connection.");
    } else if (ended) {
        line = QStringLiteral("the connection to the remote computer was lost");
        text = tr("The connection to the remote computer was lost.");
    } else {
        line = QStringLiteral("the remote computer did not respond");
        text = tr("The remote computer did not respond.");
    }
    GlobalViewer::logLine(QStringLiteral("File transfer \"%1\": %2").arg(caption(), line), TLogLevel::Warning);
    warn(text);
    return false;
}

// Waits twice: for the channel to be ready, then for the answer to this request. A refused or
// unreadable answer returns false and leaves the pane's rows and path alone.
bool TFtpForm::remoteBrowse(const QString& path)
{
    if (!browseTask || !remoteWaitEnded(waitForTask([this] { return bool(browseTask->initDone); }), false))
        return false;
    browseTask->browsePath(path, &config);
    if (!remoteWaitEnded(waitForTask([this] { return bool(browseTask->replyReceived); }), true))
        return false;

    // The listing belongs to the task, so it is read under its lock. The error branches release
    // the lock before the message box; otherwise it would stay locked for as long as the box is
    // open.
    QMutexLocker lock(&browseTask->listingMutex);
    TMyFtpFileHeader& listing = *browseTask->listing;
    if (browseTask->listingUnreadable) {
        // Shown as it is, it would be an empty computer root.
        lock.unlock();
        setConnStatus(Connected);
        GlobalViewer::logLine(
            QStringLiteral("File transfer \"%1\": the remote computer sent a listing that could not be read")
                .arg(caption()),
            TLogLevel::Warning);
        warn(tr("The remote computer sent a folder listing that could not be read."));
        return false;
    }
    if (listing.e == TMyFtpFileHeader::ListingAccessDenied) {
        // The folder name is copied out while the lock is still held.
        const QString folder = TFtpPaths::withoutTrailingSeparators(listing.fn);
        lock.unlock();
        // The remote computer did answer, so the connection counts as working although the folder
        // was refused.
        setConnStatus(Connected);
        GlobalViewer::logLine(
            QStringLiteral("File transfer \"%1\": access denied on the remote computer: %2").arg(caption(), folder),
            TLogLevel::Warning);
        warn(tr("The remote computer denied access to the folder:\n%1\n\nOn a Mac, allow the Host or Agent to access "
                "files: click its icon in the menu bar and choose System access.")
                 .arg(folder));
        return false;
    }
    showRemoteListing(listing);
    return true;
}

// Called with the task's listing lock held; the lock on the items is taken on top of it.
void TFtpForm::showRemoteListing(TMyFtpFileHeader& listing)
{
    // The path comes from the reply and not from the request, because a request may be a
    // special-folder token that only the remote computer can turn into a path.
    const QString folder = TFtpPaths::withoutTrailingSeparators(listing.fn);
    {
        QMutexLocker itemsLock(&listing.itemsMutex);
        populateModel(remotePane, listing.items);
        // Only a listing with drives refills the combo box. One of an ordinary folder would empty
        // it.
        const bool drives = std::any_of(listing.items.cbegin(), listing.items.cend(), [](const TMyFtpFileHeader* e) {
            return e && e->i_k == TMyFtpFileHeader::KindDrive;
        });
        if (drives)
            fillDriveCombo(remotePane, listing.items);
    }
    // A reply without a folder name is the computer root.
    remotePane.path = folder.isEmpty() ? computerToken() : folder;
    remotePane.pathEdit->setText(TFtpPaths::isComputerRoot(remotePane.path) ? QString() : remotePane.path);
    remotePane.selectDrive(remotePane.path);
    setConnStatus(Connected);
}

// ---- navigation and history

void TFtpForm::navigate(TPane& pane, const QString& path)
{
    // Compares with the path the load really set, which may differ from the one asked for. A
    // failed load, the first load or a reload of the same folder adds nothing to the history; a
    // real move also drops the forward list.
    const QString old = pane.path;
    const bool loaded = pane.isLocal ? doLoadLocal(path) : doLoadRemote(path);
    if (loaded && !old.isEmpty() && old != pane.path) {
        pane.backHistory.append(old);
        pane.forwardHistory.clear();
    }
    pane.updateHistoryButtons();
}

// Moves several steps at once, with the nearest entry last in each list. Going back 2 from C with
// the back list A, B puts C and then B on the forward list and opens A, so Forward leads to B
// first and then to C.
void TFtpForm::goToHistory(TPane& pane, bool back, int steps)
{
    setActivePane(pane);
    QList<QString>& chosen = back ? pane.backHistory : pane.forwardHistory;
    QList<QString>& opposite = back ? pane.forwardHistory : pane.backHistory;
    if (steps < 1 || steps > chosen.size())
        return;
    // Kept to undo the moves below when the folder cannot be opened.
    const QList<QString> savedBack = pane.backHistory;
    const QList<QString> savedForward = pane.forwardHistory;
    QString cur = pane.path;
    for (int i = 0; i < steps; ++i) {
        opposite.append(cur);
        cur = chosen.takeLast();
    }
    // Loads directly, because navigate() would add an entry and clear the forward list.
    const bool loaded = pane.isLocal ? doLoadLocal(cur) : doLoadRemote(cur);
    if (!loaded) {
        pane.backHistory = savedBack;
        pane.forwardHistory = savedForward;
    }
    pane.updateHistoryButtons();
}

void TFtpForm::buildHistoryMenu(TPane& pane, bool back)
{
    QMenu* menu = back ? pane.backMenu : pane.forwardMenu;
    const QList<QString>& list = back ? pane.backHistory : pane.forwardHistory;
    menu->clear();
    // Newest first. The stored number is the count of steps: in a list of 3, index 2 gives 1 and
    // index 0 gives 3.
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        const QString& entry = list.at(i);
        QAction* action =
            menu->addAction(entry.isEmpty() || TFtpPaths::isComputerRoot(entry) ? tr("My Computer") : entry);
        action->setData(int(list.size() - i));
    }
}

void TFtpForm::activate(TPane& pane, const QModelIndex& index)
{
    // Any column can be activated, but only the first one carries the path and kind. Activating a
    // file does nothing here.
    const QModelIndex name = index.siblingAtColumn(0);
    const int kind = name.data(KindRole).toInt();
    const QString path = name.data(PathRole).toString();
    if (kind == TMyFtpFileHeader::KindFolder || kind == TMyFtpFileHeader::KindDrive)
        navigate(pane, path);
    else if (kind == TMyFtpFileHeader::KindParent)
        goUp(pane);
}

void TFtpForm::goUp(TPane& pane)
{
    if (TFtpPaths::isFolder(pane.path))
        navigate(pane, TFtpPaths::parentPathOf(pane.path));
}

void TFtpForm::pathEntered(TPane& pane)
{
    navigate(pane, pane.pathEdit->text().trimmed());
}

// ---- drives

void TFtpForm::fillDriveCombo(TPane& pane, const QList<TMyFtpFileHeader*>& entries)
{
    // Clearing and filling the combo box changes its current index. Without the flag,
    // driveChanged() would take that for a choice and navigate.
    pane.updatingDrives = true;
    pane.driveCombo->clear();
    for (const TMyFtpFileHeader* entry : entries) {
        if (entry && entry->i_k == TMyFtpFileHeader::KindDrive)
            pane.driveCombo->addItem(iconFor(*entry), entry->fn, entry->fn);
    }
    pane.updatingDrives = false;
}

void TFtpForm::driveChanged(TPane& pane, int index)
{
    // The index is -1 when nothing is selected, such as after a clear.
    if (pane.updatingDrives || index < 0)
        return;
    const QString drive = pane.driveCombo->itemData(index).toString();
    if (!drive.isEmpty())
        navigate(pane, drive);
}

// ---- active pane

bool TFtpForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only watches: the event goes on to the base class, so the widgets still get their focus as
    // usual.
    if (event->type() == QEvent::FocusIn) {
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            if (ui->wLeft->isAncestorOf(widget))
                setActivePane(localPane);
            else if (ui->wRight->isAncestorOf(widget))
                setActivePane(remotePane);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFtpForm::setActivePane(TPane& pane)
{
    activePane = &pane;
    updateActivePaneIndicator();
}

void TFtpForm::updateActivePaneIndicator()
{
    const bool leftActive = activePane == &localPane;
    // The accent colour rather than the palette's highlight: the dark
    // palette's highlight is a selection background, too dark for text on
    // the window.
    const QString active = QStringLiteral("QLabel{font-weight:bold; color:%1;}")
                               .arg(TAppTheme::instance()->colorName(TAppTheme::Accent));
    const QString inactive = QStringLiteral("QLabel{font-weight:normal;}");
    ui->lbLeftTitle->setStyleSheet(leftActive ? active : inactive);
    ui->lbRightTitle->setStyleSheet(leftActive ? inactive : active);
    // Both views may keep selected rows, but only the active pane's are shown, so it is plain
    // which ones a command will use.
    localPane.setSelectionVisible(leftActive);
    remotePane.setSelectionVisible(!leftActive);
    updateSelectionStatus();
}

// Counts the selected files and folders of the active pane, with sizes from files only: a folder
// and a 2048-byte file give a count of 2 and 2048 bytes. Drives and the ".." row are left out, and
// with nothing to count the label is cleared.
void TFtpForm::updateSelectionStatus()
{
    if (!activePane || !activePane->view->selectionModel())
        return;
    qint64 count = 0;
    qint64 bytes = 0;
    // One index per selected row, from the column that holds the roles.
    const QModelIndexList rows = activePane->view->selectionModel()->selectedRows(0);
    for (const QModelIndex& index : rows) {
        const int kind = index.data(KindRole).toInt();
        if (kind == TMyFtpFileHeader::KindFile) {
            ++count;
            bytes += index.data(SizeRole).toLongLong();
        } else if (kind == TMyFtpFileHeader::KindFolder) {
            ++count;
        }
    }
    if (count > 0)
        selectionLabel->setText(tr("Selected: %n, %1", nullptr, int(std::min<qint64>(count, std::numeric_limits<int>::max()))).arg(formattedSize(bytes)));
    else
        selectionLabel->clear();
}

// ---- browse task, status and access mode

void TFtpForm::startBrowseTask()
{
    // One browse task at a time; a change of access mode stops the old one first.
    if (browseTask)
        return;
    browseTask = std::make_unique<TMyFtpTaskViewer>(FtpProtocol::TaskBrowse, connectionId, &config, &taskUi);
    // Raised with each new task, which ends the waits that belong to an earlier one.
    ++fTaskGeneration;
    browseTask->onFinished = [this](TMyFtpTaskBase*) { setConnStatus(ConnectionLost); };
    browseTask->startTask();
    setConnStatus(Connecting);
}

void TFtpForm::stopBrowseTask()
{
    if (!browseTask)
        return;
    // Taken out first: a wait running under this call (a close during a
    // remote load) sees the task gone.
    std::unique_ptr<TMyFtpTaskViewer> task = std::move(browseTask);
    task->stopTask();
}

void TFtpForm::setConnStatus(TConnStatus status)
{
    connStatus = status;
    const TStatusLook look = statusLook(status);
    // The text is looked up at run time, which works because statusLook() marks its literals for
    // translation.
    connStatusLabel->setText(tr(look.text));
    connStatusLabel->setStyleSheet(
        QStringLiteral("QLabel{color:%1;}").arg(TAppTheme::instance()->colorName(look.role)));
}

void TFtpForm::setUserAccessMode(qint32 mode)
{
    // Choosing the mode already ticked still triggers its action; without this test the connection
    // would restart for nothing.
    if (config.user_access == mode)
        return;
    // Changed before the restart, so the new task starts with the new mode in the config it is
    // given.
    config.user_access = mode;
    stopBrowseTask();
    startBrowseTask();
    // The new task begins at its computer root with an empty history.
    remotePane.backHistory.clear();
    remotePane.forwardHistory.clear();
    if (remoteLoading) {
        // Chosen while a load waited for the old task (the choice came
        // through that wait's events): the waiting load ends without a word
        // once it sees its task replaced, and the root of the new one is
        // loaded after it.
        fRootLoadPending = true;
        remotePane.updateHistoryButtons();
        return;
    }
    // Not navigate(), which would put the folder from the former mode back into the history.
    doLoadRemote(computerToken());
    remotePane.updateHistoryButtons();
}

// ---- special folders

void TFtpForm::buildSpecialFoldersMenu(TPane& pane)
{
    // Holds pointers to the token strings, so each token is read when the menu opens. The texts
    // are marked here and translated when they are added.
    static const std::pair<const QString*, const char*> entries[] = {
        {&TMyFtpFileHeader::Special_Folder_Computer, QT_TRANSLATE_NOOP("TFtpForm", "My Computer")},
        {&TMyFtpFileHeader::Special_Folder_User_Documents, QT_TRANSLATE_NOOP("TFtpForm", "Documents")},
        {&TMyFtpFileHeader::Special_Folder_User_Desktop, QT_TRANSLATE_NOOP("TFtpForm", "Desktop")},
        {&TMyFtpFileHeader::Special_Folder_Common_Desktop, QT_TRANSLATE_NOOP("TFtpForm", "Common Desktop")},
        {&TMyFtpFileHeader::Special_Folder_Program_Data, QT_TRANSLATE_NOOP("TFtpForm", "Program Data")},
    };
    pane.specialMenu->clear();
    for (const auto& [token, text] : entries) {
        // On this computer a folder that cannot be resolved is left out of the menu. The remote
        // pane lists them all, because their paths are not known here.
        if (pane.isLocal && !TFtpPaths::isComputerRoot(*token) &&
            TFtpSpecialFolders::resolve(*token, nullptr).isEmpty())
            continue;
        QAction* action = pane.specialMenu->addAction(tr(text));
        action->setData(*token);
    }
}

void TFtpForm::goSpecialFolder(TPane& pane, const QString& token)
{
    setActivePane(pane);
    // The remote pane sends the token as it is and lets the other computer resolve it. The
    // computer root needs no resolving on either side.
    if (TFtpPaths::isComputerRoot(token) || !pane.isLocal) {
        navigate(pane, token);
        return;
    }
    const QString path = TFtpPaths::withoutTrailingSeparators(TFtpSpecialFolders::resolve(token, nullptr));
    // A folder that no longer resolves leaves the pane where it is.
    if (!path.isEmpty())
        navigate(pane, path);
}
