/*
 * Builds the two-pane file manager window: a splitter with a local and a remote side, a row of
 * buttons below, a menu bar and a status bar. setupUi creates the widgets, stores them in the
 * members and names them, then calls retranslateUi, which sets the texts and shortcuts. That order
 * matters, as retranslateUi uses the members without null checks. Apart from Exit, no signal is
 * connected here, so the window's own code has to wire up the buttons and actions.
 */
#include "ftpformui.h"

#include "ftptreeview.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A flat, table-like list: no branch decorations and no expanding. Whole-row selection matters
// beyond looks, since the pane operations ask for selected rows and a row with only some cells
// selected would not be among them.
TFtpTreeView* makeList(QWidget* parent, const char* name)
{
    auto* view = new TFtpTreeView(parent);
    view->setObjectName(QLatin1String(name));
    view->setAlternatingRowColors(true);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setRootIsDecorated(false);
    // Lets the view measure one row and use that height for all, which keeps long folders quick.
    // It holds only while every row really has the same height.
    view->setUniformRowHeights(true);
    view->setItemsExpandable(false);
    view->setAllColumnsShowFocus(true);
    // Leaves the last column at its own width, so a narrow set of columns may end before the edge
    // of the view.
    view->header()->setStretchLastSection(false);
    return view;
}

QToolButton* makeToolButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QPushButton* makeButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

void Ui_TFtpForm::setupUi(QMainWindow* window)
{
    window->setObjectName(QStringLiteral("TFtpForm"));
    window->resize(640, 420);

    // The window owns the actions, so they live as long as it does. They are made before the
    // menus, which are filled with them further down.
    const auto action = [window](const char* name, bool checkable = false) {
        auto* a = new QAction(window);
        a->setObjectName(QLatin1String(name));
        a->setCheckable(checkable);
        return a;
    };
    actionRefresh = action("actionRefresh");
    actionExit = action("actionExit");
    // The two access modes are checkable but share no action group here, so checking one does not
    // uncheck the other by itself.
    actionAccessCurrentUser = action("actionAccessCurrentUser", true);
    actionAccessSystem = action("actionAccessSystem", true);
    actionAddBookmark = action("actionAddBookmark");
    actionManageBookmarks = action("actionManageBookmarks");

    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    loMain = new QVBoxLayout(centralwidget);
    loMain->setObjectName(QStringLiteral("loMain"));

    splitter = new QSplitter(Qt::Horizontal, centralwidget);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Dragging the handle can shrink a side to its minimum size but not hide it.
    splitter->setChildrenCollapsible(false);

    // Builds one side and writes the new widgets through the references into the members. Both
    // sides get the same structure and differ only in object names, so a change made here reaches
    // both.
    const auto side = [this](QWidget*& widget, QVBoxLayout*& layout, QLabel*& title, QHBoxLayout*& pathRow,
                             QToolButton*& back, QToolButton*& forward, QToolButton*& root, QComboBox*& drives,
                             QLineEdit*& path, TFtpTreeView*& list, QLabel*& status, bool left) {
        widget = new QWidget(splitter);
        widget->setObjectName(left ? QStringLiteral("wLeft") : QStringLiteral("wRight"));
        layout = new QVBoxLayout(widget);
        layout->setObjectName(left ? QStringLiteral("loLeft") : QStringLiteral("loRight"));
        // The main layout already leaves a margin round the splitter; a second one would indent
        // the panes against the buttons below.
        layout->setContentsMargins(0, 0, 0, 0);
        title = new QLabel(widget);
        title->setObjectName(left ? QStringLiteral("lbLeftTitle") : QStringLiteral("lbRightTitle"));
        layout->addWidget(title);
        pathRow = new QHBoxLayout();
        pathRow->setObjectName(left ? QStringLiteral("loLeftPath") : QStringLiteral("loRightPath"));
        back = makeToolButton(widget, left ? "tbLeftBack" : "tbRightBack");
        forward = makeToolButton(widget, left ? "tbLeftForward" : "tbRightForward");
        root = makeToolButton(widget, left ? "tbLeftRoot" : "tbRightRoot");
        drives = new QComboBox(widget);
        drives->setObjectName(left ? QStringLiteral("cmbLeftDrive") : QStringLiteral("cmbRightDrive"));
        drives->setMinimumWidth(80);
        // The drive box grows no wider than its size hint, so spare width in the row goes to the
        // path field.
        drives->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        path = new QLineEdit(widget);
        path->setObjectName(left ? QStringLiteral("leLeftPath") : QStringLiteral("leRightPath"));
        pathRow->addWidget(back);
        pathRow->addWidget(forward);
        pathRow->addWidget(root);
        pathRow->addWidget(drives);
        pathRow->addWidget(path);
        layout->addLayout(pathRow);
        list = makeList(widget, left ? "twLeft" : "twRight");
        layout->addWidget(list);
        status = new QLabel(widget);
        status->setObjectName(left ? QStringLiteral("lbLeftStatus") : QStringLiteral("lbRightStatus"));
        layout->addWidget(status);
        // Appends the side to the splitter, so the order of the two calls below puts the left side
        // on the left.
        splitter->addWidget(widget);
    };
    side(wLeft, loLeft, lbLeftTitle, loLeftPath, tbLeftBack, tbLeftForward, tbLeftRoot, cmbLeftDrive, leLeftPath,
         twLeft, lbLeftStatus, true);
    side(wRight, loRight, lbRightTitle, loRightPath, tbRightBack, tbRightForward, tbRightRoot, cmbRightDrive,
         leRightPath, twRight, lbRightStatus, false);
    loMain->addWidget(splitter);

    lineButtons = new QFrame(centralwidget);
    lineButtons->setObjectName(QStringLiteral("lineButtons"));
    lineButtons->setFrameShape(QFrame::HLine);
    lineButtons->setFrameShadow(QFrame::Sunken);
    loMain->addWidget(lineButtons);

    loButtons = new QHBoxLayout();
    loButtons->setObjectName(QStringLiteral("loButtons"));
    pbRefresh = makeButton(centralwidget, "pbRefresh");
    pbEdit = makeButton(centralwidget, "pbEdit");
    pbCopy = makeButton(centralwidget, "pbCopy");
    pbMove = makeButton(centralwidget, "pbMove");
    pbMkDir = makeButton(centralwidget, "pbMkDir");
    pbDelete = makeButton(centralwidget, "pbDelete");
    // The order in this list is the order on screen, from left to right.
    for (QPushButton* button : {pbRefresh, pbEdit, pbCopy, pbMove, pbMkDir, pbDelete})
        loButtons->addWidget(button);
    loMain->addLayout(loButtons);
    window->setCentralWidget(centralwidget);

    menubar = new QMenuBar(window);
    menubar->setObjectName(QStringLiteral("menubar"));
    menuFiles = new QMenu(menubar);
    menuFiles->setObjectName(QStringLiteral("menuFiles"));
    menuMode = new QMenu(menubar);
    menuMode->setObjectName(QStringLiteral("menuMode"));
    menuBookmarks = new QMenu(menubar);
    menuBookmarks->setObjectName(QStringLiteral("menuBookmarks"));
    window->setMenuBar(menubar);
    menubar->addAction(menuFiles->menuAction());
    menubar->addAction(menuMode->menuAction());
    menubar->addAction(menuBookmarks->menuAction());
    // The shortcuts set later depend on this: a QAction's key fires only if the action belongs to
    // a widget, here a menu in the window's menu bar.
    menuFiles->addAction(actionRefresh);
    menuFiles->addSeparator();
    menuFiles->addAction(actionExit);
    menuMode->addAction(actionAccessCurrentUser);
    menuMode->addAction(actionAccessSystem);
    menuBookmarks->addAction(actionAddBookmark);
    menuBookmarks->addAction(actionManageBookmarks);

    statusbar = new QStatusBar(window);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    window->setStatusBar(statusbar);

    // Last of the building steps, once every member it touches exists.
    retranslateUi(window);
    // Exit goes through close(), so the window's close handling runs just as it does for the title
    // bar button.
    QObject::connect(actionExit, &QAction::triggered, window, &QWidget::close);
}

// Sets texts and shortcuts only and creates nothing, so it can run again after a change of
// language. Doing so also puts both status lines back to zero files until something writes them
// anew.
void Ui_TFtpForm::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(tr("File transfer"));
    actionRefresh->setText(tr("Refresh"));
    // The key passes through tr() as well, so a translation may choose another one. The button
    // captions spell out their keys as separate texts, which then have to be translated to match.
    actionRefresh->setShortcut(QKeySequence(tr("F2")));
    actionExit->setText(tr("Exit"));
    actionExit->setShortcut(QKeySequence(tr("Ctrl+Q")));
    actionAccessCurrentUser->setText(tr("Run as current user"));
    actionAccessCurrentUser->setToolTip(tr("Access the remote file system under the logged-on user account"));
    actionAccessSystem->setText(tr("Run as system"));
    actionAccessSystem->setToolTip(tr("Access the remote file system under the SYSTEM account"));
    actionAddBookmark->setText(tr("Add current folder..."));
    actionManageBookmarks->setText(tr("Manage bookmarks..."));
    lbLeftTitle->setText(tr("Local computer"));
    lbRightTitle->setText(tr("Remote computer"));
    for (QToolButton* b : {tbLeftBack, tbRightBack}) {
        b->setText(tr("<"));
        b->setToolTip(tr("Back"));
    }
    for (QToolButton* b : {tbLeftForward, tbRightForward}) {
        b->setText(tr(">"));
        b->setToolTip(tr("Forward"));
    }
    for (QToolButton* b : {tbLeftRoot, tbRightRoot}) {
        b->setText(tr("/"));
        b->setToolTip(tr("Go to root (My Computer)"));
    }
    leLeftPath->setPlaceholderText(tr("Path"));
    leRightPath->setPlaceholderText(tr("Path"));
    // Two steps: tr() fills %n with 0 and leaves %1 for the size that arg() puts in. In English
    // this gives "0 file(s), 0 bytes".
    const QString noFiles =
        tr("%n file(s), %1", nullptr, 0).arg(QLocale().formattedDataSize(0, 2, QLocale::DataSizeTraditionalFormat));
    lbLeftStatus->setText(noFiles);
    lbRightStatus->setText(noFiles);
    // The Refresh action carries F2 for the window; a second F2 on the
    // button would make the key ambiguous, and Qt would fire neither.
    pbRefresh->setText(tr("F2 Refresh"));
    pbEdit->setText(tr("F4 Edit"));
    // The shortcut has to follow the text: setText() on a button replaces the shortcut with the
    // one marked by "&" in the text, or clears it if there is none. The same holds for the buttons
    // below.
    pbEdit->setShortcut(QKeySequence(tr("F4")));
    pbCopy->setText(tr("F5 Copy"));
    pbCopy->setShortcut(QKeySequence(tr("F5")));
    pbMove->setText(tr("F6 Move"));
    pbMove->setShortcut(QKeySequence(tr("F6")));
    pbMkDir->setText(tr("F7 NewFolder"));
    pbMkDir->setShortcut(QKeySequence(tr("F7")));
    pbDelete->setText(tr("F8 Delete"));
    pbDelete->setShortcut(QKeySequence(tr("F8")));
    menuFiles->setTitle(tr("Files"));
    menuMode->setTitle(tr("Mode"));
    menuBookmarks->setTitle(tr("Bookmarks"));
}
