// The main window's context menus, status-bar area, sign-in widget and the
// deletion of connections and folders.

#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "addressbook/addressbooklist.h"
#include "addressbook/connection.h"
#include "addressbook/group.h"
#include "addressbook/ui/addressbookuicontroller.h"
#include "addressbook/ui/abstandarditemmodel.h"
#include "widgets/appglobals.h"
#include "widgets/modal.h"
#include "session/connectionmanager.h"
#include "syncserver/syncserverviewercontext.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QToolBar>
#include <QToolButton>

#include <initializer_list>

namespace {

// Fills a menu with the actions in order; a null entry is a separator.
void fillMenu(QMenu& menu, std::initializer_list<QAction*> actions)
{
    // Clearing first lets a menu be filled again without doubled entries. Qt deletes only actions
    // the menu itself owns, here the separators; the form's actions are merely taken out.
    menu.clear();
    for (QAction* action : actions) {
        if (action)
            menu.addAction(action);
        else
            menu.addSeparator();
    }
}

// A warning that does not block, deleted when it closes.
void showAddressBookError(QWidget* fallbackParent, const QString& text)
{
    // The main form is preferred as the parent, with the caller's widget standing in while there
    // is none. The box is on the heap because showing it does not wait for its closing.
    QWidget* parent = GlobalViewer::AppMainForm ? GlobalViewer::AppMainForm : fallbackParent;
    auto* box = new QMessageBox(QMessageBox::Warning, MainWindow::tr("Address book error."), text, QMessageBox::Ok,
                                parent);
    Modal::show(box);
}

// Accepts null, which counts as no folder.
bool isFolder(const TGroup* group)
{
    return group && group->fKind == TGroup::KindFolder;
}

} // namespace

// ---- context menus

void MainWindow::initContextMenu()
{
    // Takes the member pointer by reference: the first call creates the menu and stores it, later
    // calls return the same one. A repeated initContextMenu therefore refills the menus instead of
    // adding new ones.
    const auto make = [this](QMenu*& menu, const char* name) {
        if (!menu) {
            menu = new QMenu(this);
            menu->setObjectName(QString::fromLatin1(name));
        }
        return menu;
    };
    // The menus share the form's actions, so an action disabled by updateItemActions is grey in
    // each menu that holds it.
    fillMenu(*make(fConnectionMenu, "connectionMenu"),
             {ui->actModeFullControl, ui->actModeViewOnly, ui->actModeFileTransfer, ui->actModePower,
              ui->actModeTerminal, ui->actModeTextMessage, nullptr, ui->actLogon, ui->actLogoff, ui->actWakeOnLan,
              nullptr, ui->actUpdateHosts, nullptr, ui->actDeleteItem, ui->actRenameItem, nullptr,
              ui->actConnectionProperties});
    fillMenu(*make(fFolderMenu, "folderMenu"),
             {ui->actDeleteItem, ui->actRenameItem, nullptr, ui->actConnectionProperties});
    fillMenu(*make(fEmptyAreaMenu, "emptyAreaMenu"), {ui->actAddConnection, ui->actAddFolder});
    fillMenu(*make(fGroupMenu, "groupMenu"), {ui->actAddConnection, ui->actAddFolder, nullptr, ui->actDeleteItem,
                                              ui->actRenameItem, nullptr, ui->actAddressBookList});
    // A root row stands for a whole book, so its menu offers the address-book manager but neither
    // Delete nor Rename.
    fillMenu(*make(fBookMenu, "bookMenu"), {ui->actAddConnection, ui->actAddFolder, nullptr, ui->actAddressBookList});

    // Must be read before the next line, which sets the pointer. It keeps the header from being
    // connected twice, which would run the handler twice for one request.
    const bool firstTime = fHeaderMenu == nullptr;
    make(fHeaderMenu, "headerMenu");
    initContextMenuItemsHeader();
    if (!firstTime)
        return;
    QHeaderView* header = ui->tvConnections->header();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this, [this, header](const QPoint& pos) {
        // Columns can be hidden or shown by other means than this menu, such as a restored header
        // layout, so the check marks are brought up to date before each opening.
        initContextMenuItemsHeader();
        fHeaderMenu->popup(header->mapToGlobal(pos));
    });
}

void MainWindow::initContextMenuItemsHeader()
{
    if (!fHeaderMenu)
        return;
    QHeaderView* header = ui->tvConnections->header();
    if (fHeaderMenu->actions().isEmpty()) {
        // The loop ends only through the break below. A model with 3 columns gives entries for 0,
        // 1 and 2 and stops at 3; without a model no column entry is made.
        for (int column = 0;; ++column) {
            // The model and its columns are read afresh at each step.
            const QAbstractItemModel* model = ui->tvConnections->model();
            if (!model || column >= model->columnCount())
                break;
            QAction* action =
                fHeaderMenu->addAction(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
            // The column number marks a column entry. The separator and the reset entry carry no
            // data, which is how the loop at the end tells them apart.
            action->setData(column);
            action->setCheckable(true);
            action->setChecked(true);
            if (column == 0) {
                // The first column is always shown.
                action->setEnabled(false);
                continue;
            }
            // The signal is triggered, not toggled: it follows a person's choice but not
            // setChecked, so updating the check marks below never changes the columns.
            connect(action, &QAction::triggered, this,
                    [this, column](bool checked) { ui->tvConnections->header()->setSectionHidden(column, !checked); });
        }
        fHeaderMenu->addSeparator();
        QAction* reset = fHeaderMenu->addAction(tr("Reset settings"));
        reset->setObjectName(QStringLiteral("actResetItemsHeader"));
        connect(reset, &QAction::triggered, this, [this] {
            // The order counts: the model is emptied, its columns are set up again, the rows are
            // filled in, and the sorting comes last so that it applies to the new rows.
            fController->itemsModel().clear();
            fController->initItemsTreeHeader();
            fController->syncItemsTree();
            ui->tvConnections->sortByColumn(0, Qt::AscendingOrder);
        });
    }
    for (QAction* action : fHeaderMenu->actions()) {
        bool isNumber = false;
        const int column = action->data().toInt(&isNumber);
        // Column 0 keeps its fixed mark. The upper bound matters when the header has fewer columns
        // than the menu was built with: with 5 entries and 3 sections, the entries 3 and 4 are
        // left as they are.
        if (isNumber && column > 0 && column < header->count())
            action->setChecked(!header->isSectionHidden(column));
    }
}

// A connection in the selection decides before any folder does, so one connection selected with
// two folders opens the connection menu. A selection with neither, such as the up row alone, gets
// the menu of the empty area.
QMenu* MainWindow::itemsContextMenu()
{
    if (!fController->getSelectedConnections().isEmpty())
        return fConnectionMenu;
    for (const TGroup* group : fController->getSelectedGroups()) {
        if (isFolder(group))
            return fFolderMenu;
    }
    return fEmptyAreaMenu;
}

QMenu* MainWindow::groupsContextMenu()
{
    const QList<TGroup*> groups = fController->getSelectedGroupGroups();
    if (groups.isEmpty())
        return nullptr;
    // The first selected group alone decides between the book's and the group's menu.
    return groups.first()->fKind == TGroup::KindRoot ? fBookMenu : fGroupMenu;
}

void MainWindow::on_tvConnections_customContextMenuRequested(const QPoint& pos)
{
    // Qt reports the position of a request on an item view in the coordinates of its viewport, so
    // the viewport does the mapping; the tree's own mapping would be off by the header's height.
    if (QMenu* menu = itemsContextMenu())
        menu->exec(ui->tvConnections->viewport()->mapToGlobal(pos));
}

void MainWindow::on_tvGroups_customContextMenuRequested(const QPoint& pos)
{
    if (QMenu* menu = groupsContextMenu())
        menu->exec(ui->tvGroups->viewport()->mapToGlobal(pos));
}

// ---- status bar and sign-in widget

void MainWindow::initStatusBar()
{
    if (fStatusBarReady)
        return;
    fStatusBarReady = true;
    fStatusWidget = new QWidget(this);
    fStatusWidget->setObjectName(QStringLiteral("statusArea"));
    auto* layout = new QHBoxLayout(fStatusWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    fStatusLabel = new QLabel(tr("Test text"), fStatusWidget);
    fStatusLabel->setObjectName(QStringLiteral("statusLabel"));
    layout->addWidget(fStatusLabel);
    fBusyBar = new QProgressBar(fStatusWidget);
    fBusyBar->setObjectName(QStringLiteral("busyBar"));
    // A range from 0 to 0 makes Qt show a moving busy indicator instead of a percentage.
    fBusyBar->setRange(0, 0);
    fBusyBar->setStyleSheet(QStringLiteral("QProgressBar::chunk { margin: 0px; }"));
    fBusyBar->setMinimumWidth(200);
    fBusyBar->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(fBusyBar, 0, Qt::AlignRight);
    ui->statusBar->addPermanentWidget(fStatusWidget);
    fStatusWidget->show();
    // The label stays hidden until updateSignInInfo has given it the text of a running sign-in.
    fStatusLabel->hide();
    // The label and the bar do not handle mouse presses, so Qt passes these on to the area, where
    // the filter sees them: a click on either counts as a click on the area.
    fStatusWidget->installEventFilter(this);
}

// Places three items behind a spacer: the sign-in action, the account button and the action for a
// sign-in under way. All start hidden, and updateSignInInfo then shows exactly one of them.
void MainWindow::initSignInInfo()
{
    if (fSignInUserButton)
        return;
    QToolBar* bar = ui->mainToolBar;
    // What follows stands at the right end of the toolbar.
    auto* spacer = new QWidget(bar);
    spacer->setObjectName(QStringLiteral("signInSpacer"));
    // The expanding width takes up the free room of the toolbar and so pushes the later items to
    // its right end.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bar->addWidget(spacer)->setObjectName(QStringLiteral("signInSpacerAction"));
    bar->addAction(ui->actSrvSignIn);
    ui->actSrvSignIn->setVisible(false);
    fSignInUserButton = new QToolButton(bar);
    fSignInUserButton->setObjectName(QStringLiteral("signInUserButton"));
    fSignInUserButton->setText(tr("Username"));
    fSignInUserButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    fSignInUserButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    auto* menu = new QMenu(fSignInUserButton);
    menu->addAction(ui->actSrvSignOut);
    fSignInUserButton->setMenu(menu);
    // A press opens the menu at once; the button has no action of its own.
    fSignInUserButton->setPopupMode(QToolButton::InstantPopup);
    // A widget in a toolbar is shown and hidden through the action returned here, not through the
    // widget itself, so the action is kept in a member.
    fSignInUserAction = bar->addWidget(fSignInUserButton);
    fSignInUserAction->setObjectName(QStringLiteral("signInUserAction"));
    fSignInUserAction->setVisible(false);
    bar->addAction(ui->actSrvSignInProcess);
    ui->actSrvSignInProcess->setVisible(false);
    // "Signing in..." stops the pending reconnects; a sign-in under way goes
    // on.
    connect(ui->actSrvSignInProcess, &QAction::triggered, this, [] {
        if (GlobalViewer::ServerConnectContext)
            GlobalViewer::ServerConnectContext->stopReConnection();
    });
}

// Builds its widgets when they are not there yet, so it needs no earlier call. It sets the state
// of all the items each time and does not depend on what was shown before.
void MainWindow::updateSignInInfo()
{
    initStatusBar();
    initSignInInfo();
    TSyncServerConnectContextOfViewer* context = GlobalViewer::ServerConnectContext;
    TSyncServerConnect* signedIn = context ? context->getLoggedOnServer() : nullptr;
    // A sign-in under way is looked for only when no server is signed in. A server that is found
    // but no longer authorized therefore leaves this null and leads to the last branch, which
    // offers signing in again.
    TSyncServerConnect* signingIn = context && !signedIn ? context->getConnectedServer() : nullptr;
    bool busy = false;
    if (signedIn && signedIn->authorized) {
        QString text;
        {
            // The texts are copied under the lock, and the widgets are changed after it is
            // released.
            TMyXmlLocker locker(signedIn);
            text = signedIn->login;
            // The server's name is added only when there are several to tell apart: "user" with
            // one server, "user [Office]" with two.
            if (context->serverCount() >= 2)
                text += QStringLiteral(" [") + signedIn->caption + QLatin1Char(']');
        }
        fSignInUserAction->setText(text);
        fSignInUserButton->setText(text);
        ui->actSrvSignInProcess->setVisible(false);
        ui->actSrvSignIn->setVisible(false);
        fSignInUserAction->setVisible(true);
    } else if (signingIn) {
        QString caption;
        {
            TMyXmlLocker locker(signingIn);
            caption = signingIn->caption;
        }
        fSignInUserAction->setVisible(false);
        ui->actSrvSignIn->setVisible(false);
        ui->actSrvSignInProcess->setVisible(true);
        fStatusLabel->setText(tr("Signing in on %1").arg(caption));
        busy = true;
    } else {
        // No account signed in, or the one found lost its sign-in meanwhile.
        fSignInUserAction->setVisible(false);
        ui->actSrvSignInProcess->setVisible(false);
        ui->actSrvSignIn->setVisible(true);
    }
    // Only the signing-in branch sets the flag, so the label and the bar disappear in both other
    // states.
    fStatusLabel->setVisible(busy);
    fBusyBar->setVisible(busy);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fStatusWidget && fStatusWidget && event->type() == QEvent::MouseButtonPress) {
        if (GlobalViewer::ServerConnectContext)
            GlobalViewer::ServerConnectContext->stopReConnection();
        // The press is used up here; other events, and those of other objects, go on to the base
        // class.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- deleting

void MainWindow::doDeleteItems(QList<TConnection*>& connections, QList<TGroup*>& groups)
{
    TConnectionManager& manager = fController->manager();

    // Everything needed later is read now: the question below runs an event
    // loop, during which the records may change or go.
    struct TItem
    {
        QString runtimeId;
        bool readOnly;
    };
    QList<TItem> connectionItems;
    for (TConnection* connection : std::as_const(connections)) {
        TMyXmlLocker locker(connection);
        connectionItems.append({connection->fRuntimeId, connection->fReadOnly});
    }
    // Only folders: a book's root row stands for the whole book, which the
    // address-book manager deletes, and the up row for no record.
    QList<TItem> folderItems;
    for (TGroup* group : std::as_const(groups)) {
        if (!isFolder(group))
            continue;
        TMyXmlLocker locker(group);
        folderItems.append({group->fRuntimeId, group->fReadOnly});
    }
    // Reached with nothing left when only root or up rows were selected: no question is asked
    // then.
    if (connectionItems.isEmpty() && folderItems.isEmpty())
        return;

    if (Modal::question(this, tr("Confirm delete"), tr("Are you sure you want to delete selected item(s)?"),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;

    // A read-only item anywhere refuses the whole deletion, also one
    // further down a folder (a synchronised book's read-only content is not
    // deleted through its parent folder).
    bool readOnly = false;
    QStringList connectionIds;
    QStringList folderIds;
    for (const TItem& item : std::as_const(connectionItems)) {
        connectionIds.append(item.runtimeId);
        readOnly = readOnly || item.readOnly;
    }
    for (const TItem& item : std::as_const(folderItems)) {
        folderIds.append(item.runtimeId);
        // The search through a folder's content runs after the question and so sees its present
        // state. It is skipped once something read-only has been found, since one such item
        // already refuses the whole deletion.
        readOnly = readOnly || item.readOnly || manager.hasGroupReadOnlyObjects(item.runtimeId);
    }
    if (readOnly) {
        showAddressBookError(this, tr("Cannot perform action. Access denied."));
        return;
    }

    // The servers of synchronised books learn of it; a book whose server is
    // not reachable keeps the local deletion and says so.
    const bool posted = manager.deleteItems(connectionIds, folderIds);
    // The items tree is refreshed whether or not the servers were reached, because the local
    // deletion stands in both cases. The groups tree shows no connections and needs this only when
    // folders went.
    fController->syncItemsTree();
    if (!folderItems.isEmpty())
        fController->syncGroupsTree();
    if (!posted)
        showAddressBookError(this, tr("The sync server is inaccessible, offline or access denied."));
}

void MainWindow::updateItemActions()
{
    // Without a controller there is no selection to judge, and the actions keep their present
    // state.
    if (!fController)
        return;
    const bool groupsTree = itemActionsInGroupsTree();
    ui->actDeleteItem->setEnabled(fController->canDeleteSelected(groupsTree));
    ui->actRenameItem->setEnabled(fController->canRenameSelected(groupsTree));
}

bool MainWindow::itemActionsInGroupsTree() const
{
    // The comparison is with the tree itself: when the focus is on a child widget of it, or
    // nowhere, the items tree is the one acted on.
    return QApplication::focusWidget() == ui->tvGroups;
}

void MainWindow::on_actDeleteItem_triggered()
{
    QList<TConnection*> connections;
    QList<TGroup*> groups;
    // The groups tree has no connections to give, so that list stays empty. Root rows may be among
    // its groups here; doDeleteItems leaves them out.
    if (itemActionsInGroupsTree()) {
        groups = fController->getSelectedGroupGroups();
    } else {
        connections = fController->getSelectedConnections();
        groups = fController->getSelectedGroups();
    }
    doDeleteItems(connections, groups);
}

// Chooses the tree by the same test as updateItemActions, so the action works on the selection it
// was enabled for. It only starts the editing in place.
void MainWindow::on_actRenameItem_triggered()
{
    if (itemActionsInGroupsTree())
        fController->editSelectedGroup();
    else
        fController->editSelectedItem();
}
