#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "admin/notificationmanager.h"
#include "admin/ui/notificationview.h"
#include "addressbook/ui/addressbookuicontroller.h"
#include "addressbook/ui/connectioncolumns.h"
#include "app/mainactions.h"
#include "app/workwindows.h"
#include "widgets/appglobals.h"
#include "widgets/apptheme.h"
#include "addressbook/ui/damagedbooks.h"
#include "app/globalobjects.h"
#include "options/opts.h"
#include "widgets/modal.h"
#include "core/globalconst.h"
#include "core/globalviewer.h"
#include "core/tickcount.h"
#include "core/uiseam.h"
#include "core/version.h"
#include "core/viewerbackup.h"
#include "core/viewerlog.h"
#include "screen/ui/remotescreenform.h"
#include "session/checkidstate.h"
#include "session/connectionmanager.h"
#include "settings/optionsvalues.h"
#include "syncserver/syncserverviewercontext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QMutexLocker>
#include <QProcess>
#include <QPushButton>
#include <QShowEvent>
#include <QSysInfo>
#include <QWindow>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

const char* const MainWindow::QuitWhenShownVariable = "XVM_VIEWER_QUIT_WHEN_SHOWN";

namespace {

// The offset of local time from UTC as "+hh:mm" or "-hh:mm".
QString utcOffsetText(const QDateTime& local)
{
    const int seconds = local.offsetFromUtc();
    const int magnitude = std::abs(seconds);
    return QStringLiteral("%1%2:%3")
        .arg(seconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(magnitude / 3600, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 3600 / 60, 2, 10, QLatin1Char('0'));
}

void logLine(const QString& text, TLogLevel level)
{
    if (GlobalViewer::Log)
        GlobalViewer::Log->log(text, level);
}

bool quitWhenShown()
{
    return qEnvironmentVariable(MainWindow::QuitWhenShownVariable) == QLatin1String("1");
}

void say(const char* line)
{
    std::fputs(line, stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

// Calls `exposed` once, queued, when the window system first exposes the
// window: the window paints its first picture while it handles that expose,
// so the call comes after the picture.
class TExposeWatch : public QObject
{
public:
    TExposeWatch(QWindow& window, std::function<void()> exposed, QObject* parent)
        : QObject(parent), fExposed(std::move(exposed))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (fExposed && event->type() == QEvent::Expose && window && window->isExposed()) {
            window->removeEventFilter(this);
            QMetaObject::invokeMethod(parent(), std::exchange(fExposed, nullptr), Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> fExposed;
};

} // namespace

MainWindow::MainWindow(QWidget* parent, TStart start)
    : QMainWindow(parent)
    , fModeGroup(nullptr)
    , fStartInstance([](const QString& program) { return QProcess::startDetached(program, {}); })
    , ui(new Ui_MainWindow)
{
    const bool booksNow = start == TStart::Complete;
    setUpForm();
    startGlobalObjects();
    loadOptions();
    bindTrees(booksNow);
    startTimers();
    buildMenus();
    if (booksNow)
        showStartFolder();
    buildRegisteredActions();
    restoreWindowState();
    bindItemActions();
    if (booksNow) {
        checkIdStates();
        fBooksLoaded = true;
    }
    connectServerAccounts();
    startAnnouncements();
    acceptLanguage();
}

void MainWindow::setUpForm()
{
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/images/main-green-256.svg")));
    // The list view serves the address-book controller as its list of books;
    // it is never shown.
    ui->lwConnections->hide();
}

void MainWindow::startGlobalObjects()
{
    GlobalViewer::initGlobalViewer();
    GlobalViewer::installWindowLibraries(fWindows);
    registerOwnMenuEntries();

    // What peers learn of this program with its version record.
    if (TVersion* version = TVersion::current()) {
        TMyXmlLocker locker(version);
        version->kind = 2;
        version->module = 1;
    }
}

void MainWindow::loadOptions()
{
    GlobalViewer::ConfigPath = GlobalViewer::DefaultConfigDir();
    TOptBase::fDefaultFileName = GlobalViewer::ConfigPath + TOpts::OptionsFileName;
    // One options object per window; tests build several windows in turn.
    delete std::exchange(GlobalViewer::Opt, new TOpts());
    TOpts* opts = GlobalViewer::Opt;
    opts->load();
    GlobalViewer::ConnectionManager->setOptions(opts);

    GlobalViewer::ViewerLog->init(GlobalViewer::ConfigPath);
    configEventLog();
    const QDateTime now = TTickCount::currentDateTime();
    logLine(QStringLiteral("Viewer started. Version: %1 (%2). OS: %3, %4. Qt %5. Time zone: UTC%6")
                .arg(GlobalConst::VersionText, QString::number(GlobalConst::XmlDocVersion),
                     QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture(),
                     QString::fromLatin1(qVersion()), utcOffsetText(now)),
            TLogLevel::Information);
    configBackup();
}

void MainWindow::bindTrees(bool booksNow)
{
    TConnectionManager* manager = GlobalViewer::ConnectionManager;
    {
        TOpts* opts = GlobalViewer::Opt;
        TMyXmlLocker locker(opts);
        manager->setAddressBookList(opts->address_book_list);
    }
    if (booksNow)
        manager->loadAddressBooks();

    fController = new TAddressBookUiController(*manager, *ui->lwConnections, *ui->tvConnections, *ui->tvGroups);
    if (!booksNow)
        fController->startWhenBooksLoaded();
    GlobalViewer::AddressBookUiController = fController;
    fMainActions = new TMainActions(*manager, *fController, fWindows, this);
    fMainActions->setCheckedModeSource([this] { return getCheckedModeAction(); });
    fController->initItemsTreeHeader();
    ui->tvConnections->sortByColumn(0, Qt::AscendingOrder);
}

void MainWindow::startTimers()
{
    fSaveOptionsTimer.setInterval(SaveOptionsIntervalMs);
    connect(&fSaveOptionsTimer, &QTimer::timeout, this, &MainWindow::timerSaveOptionsHandler);
    fSaveOptionsTimer.start();
    fProcessorTimer.setInterval(ProcessorIntervalMs);
    connect(&fProcessorTimer, &QTimer::timeout, this, &MainWindow::timerProcessorHandler);
    fProcessorTimer.start();
}

void MainWindow::buildMenus()
{
    initContextMenu();
    initStatusBar();
    initSignInInfo();
}

void MainWindow::showStartFolder()
{
    fController->syncGroupsTree();
    fController->gotoGroup(fController->currentGroupId());
}

void MainWindow::buildRegisteredActions()
{
    initModeActions();
    initRegisteredMenuEntries();
    updateRegisteredActions();
    connect(&fWindows, &TWindowRegistry::changed, this, &MainWindow::updateRegisteredActions);
}

void MainWindow::restoreWindowState()
{
    loadMyState();
    {
        TOpts* opts = GlobalViewer::Opt;
        TMyXmlLocker locker(opts);
        if (opts->state_main_window.isEmpty())
            ui->dwLog->hide();
    }
    ui->teLog->attach(GlobalViewer::ViewerLog);
}

void MainWindow::bindItemActions()
{
    // The rename and delete shortcuts act in whichever tree has the focus.
    ui->tvConnections->addAction(ui->actRenameItem);
    ui->tvConnections->addAction(ui->actDeleteItem);
    ui->tvGroups->addAction(ui->actRenameItem);
    ui->tvGroups->addAction(ui->actDeleteItem);
    // Their enabled state follows both selections and the focus (a model
    // reset clears a selection without a signal of its own).
    for (QTreeView* tree : {static_cast<QTreeView*>(ui->tvConnections), static_cast<QTreeView*>(ui->tvGroups)}) {
        connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MainWindow::updateItemActions);
        connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this, &MainWindow::updateItemActions);
        connect(tree->model(), &QAbstractItemModel::modelReset, this, &MainWindow::updateItemActions);
    }
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::updateItemActions);
    updateItemActions();
}

void MainWindow::connectServerAccounts()
{
    // The accounts of the address-book servers and the remembered sign-in,
    // written back when the window closes. The sign-in widget follows every
    // start, acceptance and end of a sign-in, and each of them puts the
    // list into the options for their next write (a certificate pinned by
    // an accepted sign-in is kept however the program ends); one second
    // after start-up the remembered sign-in is repeated when the person
    // chose that.
    TSyncServerConnectContextOfViewer* servers = GlobalViewer::ServerConnectContext;
    servers->clearServers();
    GlobalViewer::Opt->readKeptRecord(*servers);
    servers->disconnectHook = [this](TSyncServerConnect&) { updateSignInInfo(); };
    servers->signInChangedHook = [this, servers] {
        updateSignInInfo();
        if (TOpts* live = GlobalViewer::Opt) {
            TMyXmlLocker locker(live);
            live->storeKeptRecord(*servers);
            live->save(false);
        }
    };
    updateSignInInfo();
    QTimer::singleShot(UiSeam::pauseMs(UiSeam::TPause::AutoSignIn), this, [] {
        if (GlobalViewer::ServerConnectContext)
            GlobalViewer::ServerConnectContext->autoSignIn();
    });
}

void MainWindow::startAnnouncements()
{
    // The stored list now, the panel at the first show and at every change
    // of the theme, the first synchronisation a few seconds after start-up
    // unless it is turned off.
    TMyNotificationManager* notifications = GlobalViewer::NotificationManager;
    fNotificationView = std::make_unique<TNotificationView>(*this, [this] { return notificationsPanel(); });
    notifications->setView(fNotificationView.get());
    notifications->setLanguageSource(&TNotificationView::languageLcid);
    notifications->loadFromOptions();
    connect(TAppTheme::instance(), &TAppTheme::changed, this, [] {
        if (GlobalViewer::NotificationManager)
            GlobalViewer::NotificationManager->syncFormUI();
    });
    bool autoRetrieve = false;
    {
        TOpts* opts = GlobalViewer::Opt;
        TMyXmlLocker locker(opts);
        autoRetrieve = !opts->notifications_disable_auto_retrieve;
    }
    if (autoRetrieve)
        notifications->threadedDownloadFromCloudAndSync(AnnouncementsDelayMs);
}

MainWindow::~MainWindow()
{
    // Delete and Rename stop following the trees and the focus, which
    // change while the window's parts go.
    disconnect(qApp, &QApplication::focusChanged, this, &MainWindow::updateItemActions);
    for (QTreeView* tree : {static_cast<QTreeView*>(ui->tvConnections), static_cast<QTreeView*>(ui->tvGroups)}) {
        tree->selectionModel()->disconnect(this);
        tree->model()->disconnect(this);
    }
    fSaveOptionsTimer.stop();
    // Announcement downloads still under way end here, before the options
    // they write go; the panel goes with the window.
    if (TMyNotificationManager* notifications = GlobalViewer::NotificationManager) {
        notifications->stopDownloads();
        notifications->setView(nullptr);
    }
    if (!fWrittenAtEnd)
        writeAtEnd();
    if (fEndsProgram && fController)
        fController->leaveItemsToProcessEnd();
    TOpts* opts = GlobalViewer::Opt;
    {
        TMyXmlLocker locker(opts);
        delete std::exchange(fMainActions, nullptr);
        delete std::exchange(fController, nullptr);
        if (TSyncServerConnectContextOfViewer* servers = GlobalViewer::ServerConnectContext) {
            servers->disconnectHook = nullptr;
            servers->signInChangedHook = nullptr;
        }
    }
    GlobalViewer::AppMainForm = nullptr;
    delete ui;
}

void MainWindow::endProgram()
{
    fEndsProgram = true;
    // One grace for everything that tells a Host goodbye: the logoffs on
    // their way and the terminal sessions being stopped.
    const QDeadlineTimer grace(TConnectionManager::QuitLogoffGraceMs);
    // File managers and terminals still open end through their own close
    // (their state is written below); their tasks are stopped.
    TWorkWindows::endWindows();
    // Session windows end here, each with its screen thread, before the
    // objects those threads use.
    TRemoteScreenForm::deleteAll();
    // Logoffs still on their way (those windows may have started some) get
    // the grace to tell their Hosts; then they are stopped.
    if (TConnectionManager* manager = GlobalViewer::ConnectionManager)
        manager->stopLogoffs(int(grace.remainingTime()));
    TWorkWindows::endTasks(grace);
    // Nothing writes the options after this: no timer, no announcement
    // download.
    fSaveOptionsTimer.stop();
    if (TMyNotificationManager* notifications = GlobalViewer::NotificationManager)
        notifications->stopDownloads();
    if (!fWrittenAtEnd)
        writeAtEnd();
}

void MainWindow::writeAtEnd()
{
    fWrittenAtEnd = true;
    TOpts* opts = GlobalViewer::Opt;
    TConnectionManager* manager = GlobalViewer::ConnectionManager;
    TMyXmlLocker locker(opts);
    // Every edit was marked and is written by the saver moments after it;
    // what is still marked is written now. Books nothing changed are not
    // written again.
    QStringList notWritten;
    if (!manager->saveChangedAddressBooks(&notWritten))
        logLine(QStringLiteral("Address books not written (their write failed): %1")
                    .arg(notWritten.join(QStringLiteral(", "))),
                TLogLevel::Error);
    manager->getAddressBookList(opts->address_book_list);
    saveMyState();
    if (fController)
        fController->storeCurrentGroup();
    if (TSyncServerConnectContextOfViewer* servers = GlobalViewer::ServerConnectContext)
        opts->storeKeptRecord(*servers);
    opts->save(true);
}

void MainWindow::configEventLog()
{
    TOptionsValues::applyEventLog();
}

void MainWindow::configBackup()
{
    TOptionsValues::applyBackup();
}

void MainWindow::acceptLanguage()
{
    setWindowTitle(GlobalConst::AppNameViewer + QStringLiteral(" [") + GlobalConst::VersionText +
                   QLatin1Char(']'));
}

QWidget* MainWindow::notificationsPanel() const
{
    return ui->pnNotifications;
}

void MainWindow::initModeActions()
{
    fModeGroup.setExclusive(true);
    const std::pair<QAction*, TMainAction> modes[] = {
        {ui->actCheckModeFullControl, TMainAction::FullControl},
        {ui->actCheckModeViewOnly, TMainAction::ViewOnly},
        {ui->actCheckModeFileTransfer, TMainAction::FileTransfer},
        {ui->actCheckModePower, TMainAction::Power},
        {ui->actCheckModeTextMessage, TMainAction::TextMessage},
        {ui->actCheckModeTerminal, TMainAction::Terminal},
    };
    for (const auto& [action, code] : modes) {
        action->setData(int(code));
        fModeGroup.addAction(action);
    }
    ui->actCheckModeFullControl->setChecked(true);
}

void MainWindow::updateRegisteredActions()
{
    const std::pair<TMainAction, std::array<QAction*, 2>> modes[] = {
        {TMainAction::FullControl, {ui->actModeFullControl, ui->actCheckModeFullControl}},
        {TMainAction::ViewOnly, {ui->actModeViewOnly, ui->actCheckModeViewOnly}},
        {TMainAction::FileTransfer, {ui->actModeFileTransfer, ui->actCheckModeFileTransfer}},
        {TMainAction::Power, {ui->actModePower, ui->actCheckModePower}},
        {TMainAction::Terminal, {ui->actModeTerminal, ui->actCheckModeTerminal}},
        {TMainAction::TextMessage, {ui->actModeTextMessage, ui->actCheckModeTextMessage}},
    };
    for (const auto& [code, actions] : modes) {
        for (QAction* action : actions)
            action->setEnabled(fWindows.hasMainAction(code));
    }
    ui->actConnectionProperties->setEnabled(fWindows.hasPropertiesDialog());
    ui->actDefConnectionProperties->setEnabled(fWindows.hasPropertiesDialog());
    for (const auto& [entry, action] : registeredMenuEntries())
        action->setEnabled(fWindows.hasMenuEntry(entry));
}

QList<std::pair<TWindowRegistry::TMenuEntry, QAction*>> MainWindow::registeredMenuEntries() const
{
    using E = TWindowRegistry::TMenuEntry;
    return {
        {E::ResetPanelLayout, ui->actResetViewSettings}, {E::ServerManager, ui->actAbServerManager},
        {E::UpdateHosts, ui->actUpdateHosts},            {E::Options, ui->actOptions},
        {E::OnlineHelp, ui->actOnlineHelp},              {E::LicenseAgreement, ui->actLicAgreement},
        {E::CheckForUpdates, ui->actCheckUpdates},       {E::About, ui->actAbout},
        {E::SignIn, ui->actSrvSignIn},                   {E::SignOut, ui->actSrvSignOut},
    };
}

void MainWindow::registerOwnMenuEntries()
{
    fWindows.registerMenuEntry(TWindowRegistry::TMenuEntry::OnlineHelp, [] {
        QDesktopServices::openUrl(QUrl(GlobalConst::LinkOnlineHelp, QUrl::TolerantMode));
    });
    fWindows.registerMenuEntry(TWindowRegistry::TMenuEntry::ResetPanelLayout, [this] { resetPanelLayout(); });
}

void MainWindow::resetPanelLayout()
{
    if (Modal::question(this, tr("Confirm restart"), tr("Restart application to reset panel layout. Continue?"),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    // Their state goes into what is written below.
    if (!TWorkWindows::closeAll())
        return;
    fResetLayout = true;
    // The new instance reads the options and the books as it starts: they
    // are complete on disk before it runs, and this instance writes nothing
    // after it (no announcement download is left to change the options).
    fSaveOptionsTimer.stop();
    if (TMyNotificationManager* notifications = GlobalViewer::NotificationManager)
        notifications->stopDownloads();
    writeAtEnd();
    // A failure to start is not reported: the layout is reset at the next
    // start anyway.
    if (fStartInstance)
        fStartInstance(QCoreApplication::applicationFilePath());
    QCoreApplication::exit(0);
}

void MainWindow::initRegisteredMenuEntries()
{
    for (const auto& [entry, action] : registeredMenuEntries())
        connect(action, &QAction::triggered, this, [this, entry = entry] { fWindows.openMenuEntry(entry); });
}

TMainAction MainWindow::getCheckedModeAction() const
{
    const QAction* checked = fModeGroup.checkedAction();
    return checked ? TMainAction(checked->data().toInt()) : TMainAction::None;
}

void MainWindow::loadMyState()
{
    TOpts* opts = GlobalViewer::Opt;
    TMyXmlLocker locker(opts);
    restoreGeometry(opts->geometry_main_window);
    restoreState(opts->state_main_window, 0);
    // Without columns the header has nothing to restore.
    if (ui->tvConnections->model() && ui->tvConnections->model()->columnCount() > 0) {
        QHeaderView* header = ui->tvConnections->header();
        header->restoreState(opts->state_items_header);
        // The saved widths fit the language they were saved in; the texts
        // of the language chosen since may need more.
        ConnectionColumns::widenToTexts(*ui->tvConnections);
        // The last column fills the width again after the restore.
        header->setStretchLastSection(false);
        header->setStretchLastSection(true);
    }
    // A mode whose window is not registered cannot be checked.
    for (QAction* action : fModeGroup.actions()) {
        if (action->isEnabled() && action->data().toInt() == opts->checked_mode) {
            action->setChecked(true);
            break;
        }
    }
}

void MainWindow::saveMyState()
{
    TOpts* opts = GlobalViewer::Opt;
    TMyXmlLocker locker(opts);
    if (fResetLayout) {
        opts->state_main_window.clear();
        opts->geometry_main_window.clear();
        return;
    }
    opts->state_main_window = saveState(0);
    opts->geometry_main_window = saveGeometry();
    // A header without columns (no controller) holds no layout: the saved
    // one stays.
    if (ui->tvConnections->model() && ui->tvConnections->model()->columnCount() > 0)
        opts->state_items_header = ui->tvConnections->header()->saveState();
    opts->checked_mode = qint32(getCheckedModeAction());
}

void MainWindow::timerSaveOptionsHandler()
{
    TOpts* opts = GlobalViewer::Opt;
    if (opts && opts->fDeferredSave && opts->fSavePending)
        opts->save(true);
}

void MainWindow::timerProcessorHandler()
{
    const TConnectionPolling::TDue due = fPolling.due(TTickCount::getTickCount());
    if (due.keepAlive) {
        doKeepAlive();
        checkIdStates();
    }
    if (due.systemInformation)
        doSystemInfoUpdate();
}

void MainWindow::doKeepAlive()
{
    TConnectionManager* manager = GlobalViewer::ConnectionManager;
    // The address-book controller redraws the rows of connectionViewUpdated.
    for (const QString& id : TConnectionPolling::keepAlive(*manager, fSendCommand))
        manager->doConnectionViewUpdate(id);
}

void MainWindow::doSystemInfoUpdate()
{
    TConnectionPolling::systemInformation(fController->getConnections(), fSendCommand);
}

void MainWindow::checkIdStates()
{
    TCheckIDStateThread::checkIdConnectionsState(*GlobalViewer::ConnectionManager, *fController,
                                                 SLOT(checkIdStateThreadFinishedHandler()), true);
}

void MainWindow::on_actShowNavigation_triggered()
{
    ui->dwStruct->show();
}

void MainWindow::on_actShowEventLog_triggered()
{
    ui->dwLog->show();
    ui->dwLog->raise();
}

void MainWindow::on_actExit_triggered()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The file managers and terminals close first, as their own Close
    // does; one that stays open keeps the program running. Closing one
    // also ends a wait of its for a Host, which would otherwise hold the
    // main loop after the quit.
    if (!TWorkWindows::closeAll()) {
        event->ignore();
        return;
    }
    logLine(QStringLiteral("Closing."), TLogLevel::Information);
    QCoreApplication::exit(0);
    QMainWindow::closeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (fShownOnce)
        return;
    fShownOnce = true;
    // The announcement panel is filled here, once the window is on screen.
    QTimer::singleShot(0, this, [] {
        if (GlobalViewer::NotificationManager)
            GlobalViewer::NotificationManager->syncFormUI();
    });
    if (!fBooksLoaded) {
        loadBooksAfterFirstPicture();
        return;
    }
    if (quitWhenShown())
        QTimer::singleShot(0, this, [] { say("xvm-viewer: main window shown"); });
    booksShown();
}

void MainWindow::loadBooksAfterFirstPicture()
{
    const auto load = [this] {
        if (fBooksLoaded)
            return;
        if (quitWhenShown())
            say("xvm-viewer: main window shown");
        loadBooks();
    };
    fFirstPictureTimer.setSingleShot(true);
    fFirstPictureTimer.setInterval(FirstPictureWaitMs);
    connect(&fFirstPictureTimer, &QTimer::timeout, this, load);
    fFirstPictureTimer.start();
    QWindow* window = windowHandle();
    if (window && window->isExposed())
        QMetaObject::invokeMethod(this, load, Qt::QueuedConnection);
    else if (window)
        fFirstPictureWatch = new TExposeWatch(*window, load, this);
}

void MainWindow::loadBooks()
{
    fFirstPictureTimer.stop();
    delete std::exchange(fFirstPictureWatch, nullptr);
    // The controller follows the load: it chooses the start folder and
    // fills both trees.
    GlobalViewer::ConnectionManager->loadAddressBooks();
    fBooksLoaded = true;
    checkIdStates();
    if (fShownOnce)
        booksShown();
}

void MainWindow::booksShown()
{
    QTimer::singleShot(0, this, &MainWindow::showDamagedBooks);
    if (quitWhenShown()) {
        QTimer::singleShot(0, this, [] {
            say("xvm-viewer: address books shown");
            QCoreApplication::exit(0);
        });
    }
}

void MainWindow::showDamagedBooks()
{
    for (const TDamagedBooks::TBook& book : TDamagedBooks::list(*GlobalViewer::ConnectionManager)) {
        auto* box = new QMessageBox(QMessageBox::Warning, tr("Damaged address book"),
                                    tr("The address book \"%1\" could not be loaded: its file and the backup copy "
                                       "of the file are damaged.\n\nFile: %2\n\nKeep it aside to leave the file as "
                                       "it is: the book stays empty and is not saved until its file can be read "
                                       "again. Or replace it with an empty book: the damaged file is kept next to "
                                       "it under another name.")
                                        .arg(book.caption, QDir::toNativeSeparators(book.fileName)),
                                    QMessageBox::NoButton, this);
        // The caption and the path come from files: never read as rich text.
        box->setTextFormat(Qt::PlainText);
        box->setObjectName(QStringLiteral("damagedBook_") + book.id);
        box->setWindowModality(Qt::WindowModal);
        QPushButton* keep = box->addButton(tr("Keep aside"), QMessageBox::RejectRole);
        QPushButton* replace = box->addButton(tr("Replace with an empty book"), QMessageBox::DestructiveRole);
        keep->setObjectName(QStringLiteral("btnKeepAside"));
        replace->setObjectName(QStringLiteral("btnReplace"));
        box->setDefaultButton(keep);
        const QString id = book.id;
        const QString caption = book.caption;
        connect(replace, &QPushButton::clicked, this, [this, id, caption] {
            const QString aside = TDamagedBooks::replaceWithEmpty(*GlobalViewer::ConnectionManager, id);
            if (aside.isEmpty()) {
                auto* failed = new QMessageBox(QMessageBox::Warning, tr("Damaged address book"),
                                               tr("The damaged file of the address book \"%1\" could not be "
                                                  "moved aside. Nothing was changed.")
                                                   .arg(caption),
                                               QMessageBox::Ok, this);
                failed->setTextFormat(Qt::PlainText);
                failed->setObjectName(QStringLiteral("damagedBookNotReplaced"));
                Modal::show(failed);
                return;
            }
            logLine(QStringLiteral("Address book \"%1\" replaced with an empty book; the damaged file is kept as "
                                   "\"%2\".")
                        .arg(caption, QDir::toNativeSeparators(aside)),
                    TLogLevel::Warning);
            // Its root row no longer says it is damaged.
            if (fController)
                fController->syncGroupsTree();
        });
        Modal::show(box);
    }
}
