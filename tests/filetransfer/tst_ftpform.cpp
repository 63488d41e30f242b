// The file-manager window against the test Host (offscreen, questions and
// warnings through the seam): opening, the two panes' navigation and
// history, going up, sorting, the drive lists, selection memory, the access
// mode, the theme, a Host that stops answering, closing during a wait,
// hostile listings, the Refresh key and the saved state.

#include "ftpformfixture.h"
#include "ftpformpanes.h"
#include "ftptestsupport.h"
#include "seamfixture.h"
#include "widgetgrab.h"

#include "filetransfer/ftplimits.h"
#include "filetransfer/ftptaskviewer.h"
#include "filetransfer/ui/ftpform.h"
#include "filetransfer/ui/ftpsortproxy.h"

#include "options/opts.h"
#include "widgets/apptheme.h"
#include "widgets/pluginpaths.h"
#include "widgets/windowregistry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

using xvmpeer::HostFileHeader;
using xvmtest::FtpHostFixture;
using xvmtest::rowsOf;
using xvmtest::listings;
using xvmtest::SeamFixture;
using xvmtest::touch;

namespace {

// The constructor hands this to the base fixture. Tests whose result depends on the length of a
// task wait set their own with setPause, from 300 ms up to 600000 ms.
constexpr int kLongWaitMs = 20000;
// The path a pane holds while it shows the drives. The path field stays empty for it and the
// history menus show it as "My Computer". A hostile listing also sends this text as a file name.
const QString kComputer = QStringLiteral(":COMPUTER:");

// Searches the proxy, not the source model, so the index can be given straight to the view and
// follows the current sort order. The match is exact, including case. With no match the index is
// invalid, and the path or name check after the call is what then fails.
QModelIndex rowNamed(const TFtpForm::TPane& pane, const QString& name)
{
    for (int row = 0; row < pane.proxy->rowCount(); ++row) {
        if (pane.proxy->index(row, 0).data().toString() == name)
            return pane.proxy->index(row, 0);
    }
    return {};
}

// The current index may lie in another column, so the name is read from column 0 of the same row.
// Without a current row the result is an empty string.
QString currentName(const TFtpForm::TPane& pane)
{
    return pane.view->currentIndex().siblingAtColumn(0).data().toString();
}

// Keeps the order of the actions, so one comparison checks both what a menu holds and how it is
// ordered.
QStringList texts(const QList<QAction*>& actions)
{
    QStringList out;
    for (const QAction* a : actions)
        out << a->text();
    return out;
}

// Collects the text of everything the seam has recorded so far. Nothing is cleared between steps,
// so the count grows within a test: the failed channel test expects one entry after opening and
// two after the next load.
QStringList warnings(const SeamFixture& seam)
{
    QStringList out;
    for (const auto& asked : seam.asked())
        out << asked.text;
    return out;
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each test and around
// each row of a _data slot. The tests open a window with open() and drive its panes directly;
// fHost gives the remote side's view of what happened and fSeam the messages the user would have
// seen.
class TstFtpForm : public xvmtest::FtpFormTest
{
    Q_OBJECT

public:
    TstFtpForm() : FtpFormTest(kLongWaitMs) {}
    // Before the application exists: the program's own SVG icon engine
    // draws the icons, as in the viewer, so they follow the theme.
    static void initMain() { pluginpaths::hideInstalledIconEngines(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnHomeAndComputer();
    void startsInLastFolders();
    void registersTheFileTransferMode();
    void localHistory();
    void historyMenusAndSteps();
    void goingUpSelectsTheFolderLeft();
    void sorting_data();
    void sorting();
    void drives();
    void accessDenied();
    void accessModeRestartsTheTask();
    void themeRepaintsStatusAndIcons();
    void pictures();
    void silentHost_data();
    void silentHost();
    void secondRemoteLoadIsRefusedDuringAWait();
    void closingDuringAWaitEndsTheTask();
    void failedChannelEndsTheWait_data();
    void failedChannelEndsTheWait();
    void modeChosenDuringAWait();
    void programEndEndsAWait();
    void hostileListings_data();
    void hostileListings();
    void refreshKeyFiresOnce();
    void closingSavesTheState();

};

// Runs once, so this home folder is shared by all the tests: one that changes it must put it back,
// as historyMenusAndSteps does with a/x. The five bytes of notes.txt are the "5 bytes" expected in
// the status bar.
void TstFtpForm::initTestCase()
{
    setUpHome();
    QDir().mkpath(fHome.path() + "/a/x");
    QDir().mkpath(fHome.path() + "/b");
    touch(fHome.path() + "/a/x/file.txt");
    touch(fHome.path() + "/notes.txt", "12345");
}

// Gives each test a new Host and the same remote tree: b.txt with two bytes, and sub with the
// folder deeper and two files.
void TstFtpForm::init()
{
    startHost();
    {
        // The caption becomes part of the window title and of the log lines the tests look up, so
        // it has to be set before a window opens. The inner scope releases the connection's lock
        // straight after the change.
        TMyXmlLocker lock(fHost->connection.get());
        fHost->connection->Caption = "Test PC";
    }
    touch(remote() + "/b.txt", "bb");
    touch(remote() + "/sub/inner.txt");
    touch(remote() + "/sub/more.txt");
    QDir().mkpath(remote() + "/sub/deeper");
}

// Qt Test calls this after a failed test too, so a lowered item limit or the dark theme does not
// leak into the next test.
void TstFtpForm::cleanup()
{
    stopAll();
    TFtpLimits::reset();
    TAppTheme::instance()->setMode(TAppTheme::Light);
}

void TstFtpForm::opensOnHomeAndComputer()
{
    TFtpForm* form = open();
    QCOMPARE(form->windowTitle(), QStringLiteral("Test PC - File transfer"));
    QCOMPARE(fHost->log->levelOf("File transfer \"Test PC\": opened"), TLogLevel::Information);
    QCOMPARE(form->localSide().path, fHome.path());
    // The parent entry comes first, then the folders, then the files. The status text below counts
    // only notes.txt, since folders are not files.
    QCOMPARE(rowsOf(form->localSide()), (QStringList{"..", "a", "b", "notes.txt"}));
    QCOMPARE(form->localSide().statusLabel->text(), QStringLiteral("1 file(s), 5 bytes"));
    QCOMPARE(form->remoteSide().path, kComputer);
    QCOMPARE(rowsOf(form->remoteSide()), QStringList{"/"});
    // The pane's path is the computer marker, but the field meant for typing shows nothing.
    QVERIFY(form->remoteSide().pathEdit->text().isEmpty());
    QCOMPARE(form->remoteSide().driveCombo->count(), 1);
    QVERIFY(!form->remoteSide().backButton->isEnabled());
    QVERIFY(!form->remoteSide().forwardButton->isEnabled());
    QCOMPARE(form->connectionStatus(), TFtpForm::Connected);
    auto* status = form->findChild<QLabel*>("connStatusLabel");
    QCOMPARE(status->text(), QStringLiteral("Connected"));
    // This is the light theme's colour; themeRepaintsStatusAndIcons expects a different one for
    // the same text.
    QCOMPARE(status->styleSheet(), QStringLiteral("QLabel{color:#008000;}"));
    QCOMPARE(form->currentPane(), &form->localSide());
    // The browse task runs as the logged-on user.
    QCOMPARE(fHost->files->records().first().taskKind, 4);
    // A user access of 1 stands for the mode chosen at the start. After actionAccessSystem the
    // Host records 0 instead.
    QCOMPARE(fHost->files->records().first().userAccess, 1);
    // Every command of the window is there.
    QVERIFY(form->findChild<QPushButton*>("pbEdit")->isEnabled());
    QVERIFY(form->findChild<QPushButton*>("pbCopy")->isEnabled());
    QVERIFY(form->findChild<QAction*>("actionAddBookmark")->isEnabled());
    QVERIFY(form->findChild<QAction*>("actionManageBookmarks")->isEnabled());
}

void TstFtpForm::startsInLastFolders()
{
    {
        // The window takes its start folders from the connection while it opens, so they must be
        // stored before open().
        TMyXmlLocker lock(fHost->connection.get());
        fHost->connection->ftp_last_local = fHome.path() + "/a";
        fHost->connection->ftp_last_remote = remote() + "/sub";
    }
    TFtpForm* form = open();
    QCOMPARE(form->localSide().path, fHome.path() + "/a");
    QCOMPARE(form->remoteSide().path, remote() + "/sub");
    QCOMPARE(rowsOf(form->remoteSide()), (QStringList{"..", "deeper", "inner.txt", "more.txt"}));
    // Loading the start folder is not a navigation step, so there is nothing to go back to.
    QVERIFY(form->remoteSide().backHistory.isEmpty());
    QVERIFY(!form->remoteSide().backButton->isEnabled());
    // Ends the first window before a second one is opened on the same connection with other start
    // folders.
    delete form;

    // A local folder that is gone: the home folder.
    {
        TMyXmlLocker lock(fHost->connection.get());
        fHost->connection->ftp_last_local = fHome.path() + "/gone";
    }
    form = open();
    QCOMPARE(form->localSide().path, fHome.path());
    // Falling back to the home folder is silent: no message reaches the seam.
    QVERIFY(fSeam->asked().isEmpty());
}

void TstFtpForm::registersTheFileTransferMode()
{
    TWindowRegistry registry;
    QVERIFY(!registry.hasMainAction(TMainAction::FileTransfer));
    TFtpForm::install(registry);
    QVERIFY(registry.hasMainAction(TMainAction::FileTransfer));
    QVERIFY(registry.openMainAction(TMainAction::FileTransfer, *fHost->connection));
    TFtpForm* form = nullptr;
    // openMainAction does not hand back the window, so it is looked up among the application's
    // top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<TFtpForm*>(w))
            form = f;
    }
    QVERIFY(form);
    // This window was not made by open(), so the fixture's pointer to it is set by hand.
    fForm = form;
    QVERIFY(form->isVisible());
    QCOMPARE(form->connectionId, fHost->connectionId());
}

void TstFtpForm::localHistory()
{
    TFtpForm* form = open();
    TFtpForm::TPane& pane = form->localSide();
    const QString home = fHome.path();
    form->navigate(pane, home + "/a");
    form->navigate(pane, home + "/a/x");
    // The list holds the folders left, newest last: leaving home and then a gives home, a. The
    // folder now shown is not in it.
    QCOMPARE(pane.backHistory, (QList<QString>{home, home + "/a"}));
    QVERIFY(pane.backButton->isEnabled());
    // The folder already shown adds nothing.
    form->navigate(pane, home + "/a/x");
    QCOMPARE(pane.backHistory.size(), 2);

    pane.backButton->click();
    QCOMPARE(pane.path, home + "/a");
    // Going back takes a from the end of the back list and puts the folder just left, a/x, on the
    // forward list.
    QCOMPARE(pane.forwardHistory, QList<QString>{home + "/a/x"});
    QVERIFY(pane.forwardButton->isEnabled());

    // A failed navigation warns once and keeps both lists.
    form->navigate(pane, home + "/missing");
    QCOMPARE(warnings(*fSeam), QStringList{"Cannot open the folder:\n" + home + "/missing"});
    QCOMPARE(fSeam->asked().first().title, QStringLiteral("File transfer"));
    QCOMPARE(pane.path, home + "/a");
    QCOMPARE(pane.backHistory, QList<QString>{home});
    QCOMPARE(pane.forwardHistory, QList<QString>{home + "/a/x"});

    // The path field is trimmed.
    pane.pathEdit->setText("  " + home + "/b  ");
    // Raises the signal directly, so the field needs neither the focus nor a visible window.
    QMetaObject::invokeMethod(pane.pathEdit, "returnPressed");
    QCOMPARE(pane.path, home + "/b");
    // Opening a new folder drops the forward list. The failed attempt above left it alone, so it
    // is cleared by a load that succeeds, not by the attempt.
    QVERIFY(pane.forwardHistory.isEmpty());

    // An empty path shows the local drives and leaves the path empty.
    form->navigate(pane, QString());
    // The local pane reaches its drive list in two ways: an empty path stays empty, while the
    // computer marker is kept as the path, as historyMenusAndSteps shows.
    QVERIFY(pane.path.isEmpty());
    QCOMPARE(rowsOf(pane), (QStringList{"/", home}));
}

void TstFtpForm::historyMenusAndSteps()
{
    TFtpForm* form = open();
    TFtpForm::TPane& pane = form->localSide();
    const QString home = fHome.path();
    form->navigate(pane, kComputer);
    form->navigate(pane, home);
    form->navigate(pane, home + "/a");
    form->navigate(pane, home + "/a/x");
    // Home is listed twice. Only a step to the folder already shown is skipped; earlier visits are
    // not merged.
    QCOMPARE(pane.backHistory, (QList<QString>{home, kComputer, home, home + "/a"}));

    // The menu is filled when it is about to show, so the signal has to come before its actions
    // are read.
    emit pane.backMenu->aboutToShow();
    // The menu runs from the newest folder to the oldest, the reverse of the list.
    QCOMPARE(texts(pane.backMenu->actions()), (QStringList{home + "/a", home, "My Computer", home}));
    // An action's data is the number of steps back, counted from 1, so the entry at index 2
    // carries 3.
    QCOMPARE(pane.backMenu->actions().at(2)->data().toInt(), 3);

    // More steps than the list: nothing.
    auto* tooFar = new QAction(pane.backMenu);
    // The back list has four entries, so five steps reach past its start. The action has the menu
    // as its parent but is not added to it, so the menu's own entries keep their positions.
    tooFar->setData(5);
    emit pane.backMenu->triggered(tooFar);
    QCOMPARE(pane.path, home + "/a/x");

    // Three steps at once.
    emit pane.backMenu->triggered(pane.backMenu->actions().at(2));
    QCOMPARE(pane.path, kComputer);
    QCOMPARE(pane.backHistory, QList<QString>{home});
    // Three steps from a/x pass a and home and end at the computer. The folders passed move over
    // in that order, so the nearest step forward, home, is last and comes first in the forward
    // menu.
    QCOMPARE(pane.forwardHistory, (QList<QString>{home + "/a/x", home + "/a", home}));
    emit pane.forwardMenu->aboutToShow();
    QCOMPARE(texts(pane.forwardMenu->actions()), (QStringList{home, home + "/a", home + "/a/x"}));

    // A target that fails to load puts both lists back.
    QVERIFY(QDir(home + "/a/x").removeRecursively());
    // The third forward entry is a/x, which has just been removed. The steps are taken before the
    // load is known to fail, so both lists must come back exactly as they were.
    emit pane.forwardMenu->triggered(pane.forwardMenu->actions().at(2));
    QCOMPARE(pane.path, kComputer);
    QCOMPARE(pane.backHistory, QList<QString>{home});
    QCOMPARE(pane.forwardHistory, (QList<QString>{home + "/a/x", home + "/a", home}));
    // The home folder is made once for all the tests, so the removed part is built again.
    QDir().mkpath(home + "/a/x");
    touch(home + "/a/x/file.txt");
}

void TstFtpForm::goingUpSelectsTheFolderLeft()
{
    TFtpForm* form = open();
    TFtpForm::TPane& pane = form->remoteSide();
    form->navigate(pane, remote());
    QCOMPARE(rowsOf(pane), (QStringList{"..", "sub", "b.txt"}));
    emit pane.view->activated(rowNamed(pane, "sub"));
    QCOMPARE(pane.path, remote() + "/sub");
    // Makes an item other than the first current before leaving, so the later check cannot pass by
    // default.
    pane.view->setCurrentIndex(rowNamed(pane, "more.txt"));

    // Up by the parent entry: the folder left is current and selected.
    emit pane.view->activated(rowNamed(pane, ".."));
    QCOMPARE(pane.path, remote());
    QCOMPARE(currentName(pane), QStringLiteral("sub"));
    // Exactly one row: a selection made earlier must not remain beside the folder left.
    QCOMPARE(pane.view->selectionModel()->selectedRows().size(), 1);

    // Back into the folder: the item current there before is current again.
    pane.backButton->click();
    QCOMPARE(pane.path, remote() + "/sub");
    QCOMPARE(currentName(pane), QStringLiteral("more.txt"));
    QCOMPARE(pane.statusLabel->text(), QStringLiteral("2 file(s), 2 bytes"));

    // Selecting shows the selection in the status bar.
    QFocusEvent focus(QEvent::FocusIn);
    // The window is not shown in this test, so it cannot gain the focus by itself. The event is
    // sent to the view to make this pane the current one.
    QApplication::sendEvent(pane.view, &focus);
    QCOMPARE(form->currentPane(), &pane);
    pane.view->selectAll();
    // The pane has four rows, but the parent entry does not count. The folder deeper counts as an
    // item and adds no bytes, so the 2 bytes are those of the two files.
    QCOMPARE(form->findChild<QLabel*>("selectionLabel")->text(), QStringLiteral("Selected: 3, 2 bytes"));
}

void TstFtpForm::sorting_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("rows");
    // Files: a.txt 10 B at 100, B.doc 10 B at 50, c 5 B at 200.
    QTest::newRow("name up") << 0 << int(Qt::AscendingOrder) << QStringList{"..", "b", "C", "a.txt", "B.doc", "c"};
    // Descending order reverses the names inside each group only: the parent entry stays on top
    // and the folders stay above the files. Upper and lower case are ignored, so b comes before C
    // when ascending.
    QTest::newRow("name down") << 0 << int(Qt::DescendingOrder) << QStringList{"..", "C", "b", "c", "B.doc", "a.txt"};
    // a.txt and B.doc both have 10 bytes, so the name decides between them. In the descending row
    // below, that tie is reversed as well. The folders have equal sizes and also fall back to
    // their names.
    QTest::newRow("size up") << 1 << int(Qt::AscendingOrder) << QStringList{"..", "b", "C", "c", "a.txt", "B.doc"};
    QTest::newRow("size down") << 1 << int(Qt::DescendingOrder) << QStringList{"..", "C", "b", "B.doc", "a.txt", "c"};
    // Compares the type texts: "DOC file", "File", "TXT file".
    QTest::newRow("type up") << 2 << int(Qt::AscendingOrder) << QStringList{"..", "b", "C", "B.doc", "c", "a.txt"};
    QTest::newRow("type down") << 2 << int(Qt::DescendingOrder) << QStringList{"..", "C", "b", "a.txt", "c", "B.doc"};
    QTest::newRow("modified up") << 3 << int(Qt::AscendingOrder) << QStringList{"..", "b", "C", "B.doc", "a.txt", "c"};
    QTest::newRow("modified down") << 3 << int(Qt::DescendingOrder)
                                   << QStringList{"..", "C", "b", "c", "a.txt", "B.doc"};
}

// Tests the sort proxy on its own with a small hand-made model, without a window or a Host. The
// rows use kind 2 for files, 3 for folders and 6 for the parent entry.
void TstFtpForm::sorting()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, rows);
    QStandardItemModel model(0, 4);
    const auto add = [&](const QString& name, int kind, qint64 size, qint64 time, const QString& type) {
        auto* item = new QStandardItem(name);
        // The sort needs the numbers from the roles, not the shown text: as text "10" would come
        // before "5", and "100" and "200" before "50". The expected rows put 5 before 10 and 50
        // before 100.
        item->setData(kind, TFtpForm::KindRole);
        item->setData(size, TFtpForm::SizeRole);
        item->setData(time, TFtpForm::TimeRole);
        model.appendRow({item, new QStandardItem(size ? QString::number(size) : QString()), new QStandardItem(type),
                         new QStandardItem(QString::number(time))});
    };
    // The rows go in unsorted, with the parent entry in the middle, so no expected order matches
    // the order of insertion.
    add("c", 2, 5, 200, "File");
    add("C", 3, 0, 10, "File folder");
    add("a.txt", 2, 10, 100, "TXT file");
    add("..", 6, 0, 0, "");
    add("B.doc", 2, 10, 50, "DOC file");
    add("b", 3, 0, 10, "File folder");
    TFtpSortProxy proxy;
    proxy.setSourceModel(&model);
    proxy.sort(column, Qt::SortOrder(order));
    QStringList shown;
    for (int row = 0; row < proxy.rowCount(); ++row)
        shown << proxy.index(row, 0).data().toString();
    QCOMPARE(shown, rows);
}

void TstFtpForm::drives()
{
    // Serves as drive D: of the Host. It is removed when the test function returns, so it lasts
    // through every load made here.
    QTemporaryDir second;
    touch(second.path() + "/d.txt");
    // The remote pane shows the drives as soon as it opens, so they must be set before open().
    fHost->files->setDrives({{'C', remote()}, {'D', second.path()}});
    TFtpForm* form = open();
    TFtpForm::TPane& pane = form->remoteSide();
    QCOMPARE(rowsOf(pane), (QStringList{"C:\\", "D:\\"}));
    QCOMPARE(pane.driveCombo->count(), 2);
    QCOMPARE(pane.driveCombo->itemData(1).toString(), QStringLiteral("D:\\"));

    pane.pathEdit->setText("c:\\sub\\");
    QMetaObject::invokeMethod(pane.pathEdit, "returnPressed");
    QCOMPARE(pane.path, QStringLiteral("C:\\sub"));
    QCOMPARE(pane.pathEdit->text(), QStringLiteral("C:\\sub"));
    QCOMPARE(pane.driveCombo->currentIndex(), 0);

    // Choosing a drive opens it.
    pane.driveCombo->setCurrentIndex(1);
    QCOMPARE(pane.path, QStringLiteral("D:\\"));
    QCOMPARE(rowsOf(pane), (QStringList{"..", "d.txt"}));
    // Choosing a drive counts as a normal step, so the folder left is added to the history.
    QCOMPARE(pane.backHistory, (QList<QString>{kComputer, "C:\\sub"}));

    // Up from C:\sub opens C:\, from C:\ the computer.
    form->navigate(pane, "C:\\sub");
    emit pane.view->activated(rowNamed(pane, ".."));
    // A drive's root keeps its closing backslash, unlike the folders below it.
    QCOMPARE(pane.path, QStringLiteral("C:\\"));
    QCOMPARE(currentName(pane), QStringLiteral("sub"));
    emit pane.view->activated(rowNamed(pane, ".."));
    QCOMPARE(pane.path, kComputer);

    // The local list: "/" comes before the home folder and is the first
    // prefix of it.
    TFtpForm::TPane& local = form->localSide();
    QCOMPARE(local.driveCombo->itemText(0), QStringLiteral("/"));
    QCOMPARE(local.driveCombo->itemText(1), fHome.path());
    QCOMPARE(local.driveCombo->currentIndex(), 0);
}

void TstFtpForm::accessDenied()
{
    const QString denied = remote() + "/sub";
    // Code 20 is the request for a folder listing. The hook gives error 100 for this one folder
    // and 0, no error, for everything else, so the parent folder can still be read.
    fHost->files->setErrorHook([denied](qint32 code, const QString& p) { return code == 20 && p == denied ? 100u : 0u; });
    TFtpForm* form = open();
    TFtpForm::TPane& pane = form->remoteSide();
    form->navigate(pane, remote());
    form->navigate(pane, denied);
    QCOMPARE(pane.path, remote());
    QCOMPARE(rowsOf(pane), (QStringList{"..", "sub", "b.txt"}));
    // A denied folder concerns that folder alone: the pane keeps its old path and rows, and the
    // connection still counts as good.
    QCOMPARE(form->connectionStatus(), TFtpForm::Connected);
    QCOMPARE(fHost->log->levelOf("File transfer \"Test PC\": access denied on the remote computer: " + denied),
             TLogLevel::Warning);
    QCOMPARE(warnings(*fSeam).size(), 1);
    // Only the start of the message is compared; the advice that follows "On a Mac" is left open.
    QVERIFY(warnings(*fSeam).first().startsWith("The remote computer denied access to the folder:\n" + denied +
                                                "\n\nOn a Mac"));
}

void TstFtpForm::accessModeRestartsTheTask()
{
    TFtpForm* form = open();
    TFtpForm::TPane& pane = form->remoteSide();
    form->navigate(pane, remote());
    form->navigate(pane, remote() + "/sub");
    QVERIFY(pane.backButton->isEnabled());
    // Kept for comparing addresses only; it is not used again once the task has been replaced.
    TMyFtpTaskViewer* first = form->task();
    auto* current = form->findChild<QAction*>("actionAccessCurrentUser");
    auto* system = form->findChild<QAction*>("actionAccessSystem");

    // The mode already chosen does nothing.
    current->trigger();
    QCOMPARE(form->task(), first);
    QCOMPARE(fHost->files->channelCount(), 1);

    system->trigger();
    QVERIFY(system->isChecked());
    QCOMPARE(form->transferConfig().user_access, 0);
    // The new mode needs a task of its own, so a second channel opens: the last record is the new
    // task and the first the old one.
    QCOMPARE(fHost->files->channelCount(), 2);
    QCOMPARE(fHost->files->records().last().userAccess, 0);
    // The old channel closes in its own time, so its record is polled.
    QTRY_VERIFY_WITH_TIMEOUT(fHost->files->records().first().closed, 10000);
    // The pane starts again at the computer with empty histories, because the folders visited
    // belong to the former account.
    QCOMPARE(pane.path, kComputer);
    QVERIFY(pane.backHistory.isEmpty() && pane.forwardHistory.isEmpty());
    QVERIFY(!pane.backButton->isEnabled());
    QCOMPARE(form->connectionStatus(), TFtpForm::Connected);
}

void TstFtpForm::themeRepaintsStatusAndIcons()
{
    TFtpForm* form = open();
    auto* status = form->findChild<QLabel*>("connStatusLabel");
    // An icon's cache key changes when the button is given a newly drawn icon, so it shows the
    // repaint without comparing pixels.
    const qint64 lightBack = form->localSide().backButton->icon().cacheKey();
    QSignalSpy changed(TAppTheme::instance(), &TAppTheme::changed);
    TAppTheme::instance()->setMode(TAppTheme::Dark);
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(status->text(), QStringLiteral("Connected"));
    QCOMPARE(status->styleSheet(), QStringLiteral("QLabel{color:#6ccb5f;}"));
    QVERIFY(form->localSide().backButton->icon().cacheKey() != lightBack);
    QVERIFY(form->remoteSide().forwardButton->icon().cacheKey() != lightBack);
    QCOMPARE(form->connectionStatus(), TFtpForm::Connected);
    // The active pane's title and the other pane's hidden selection take
    // the dark colours too.
    QCOMPARE(form->findChild<QLabel*>("lbLeftTitle")->styleSheet(),
             QStringLiteral("QLabel{font-weight:bold; color:#60cdff;}"));
    const QPalette inactive = form->remoteSide().view->palette();
    // Asks the application for the colours of this kind of view. The view's own palette has been
    // altered by the pane, so it cannot serve as the reference.
    const QColor darkBase = QApplication::palette(form->remoteSide().view).color(QPalette::Active, QPalette::Base);
    QVERIFY(darkBase.lightness() < 128);
    // A highlight equal to the background makes the selection of the pane not in use invisible,
    // while the rows stay selected. Both colour groups are set, so this does not depend on whether
    // the window is active.
    QCOMPARE(inactive.color(QPalette::Active, QPalette::Highlight), darkBase);
    QCOMPARE(inactive.color(QPalette::Inactive, QPalette::Highlight), darkBase);
}

// The window as a person sees it, a local folder on the left and a folder
// of a remote Windows-style drive on the right, in the light and the dark
// theme; saved as pictures with XVM_TEST_GRAB_DIR.
void TstFtpForm::pictures()
{
    // A folder of its own, so the sample files do not appear in the shared home folder that other
    // tests compare row by row.
    QTemporaryDir local;
    touch(local.path() + "/Quarterly report 2026 (final, reviewed by the board).ods", QByteArray(48213, 'x'));
    touch(local.path() + "/notes.txt", "12345");
    touch(local.path() + "/photos/holiday.jpg");
    touch(local.path() + "/.hidden");
    touch(remote() + "/Program Files/Tools/tool.exe", QByteArray(1200000, 'x'));
    touch(remote() + "/Users/Public/Documents/readme.txt");
    touch(remote() + "/pagefile.sys", QByteArray(70000, 'x'));
    QTemporaryDir second;
    touch(second.path() + "/backup.zip");
    fHost->files->setDrives({{'C', remote()}, {'D', second.path()}});

    TFtpForm* form = open();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    xvmtest::grabForViewing(*form, QStringLiteral("file-manager-first-size"));
    // The drive list is opened only when pictures are wanted. An open popup is a window of its
    // own, so the screen is grabbed instead of the form.
    if (xvmtest::grabsWanted()) {
        QComboBox* drives = form->localSide().driveCombo;
        drives->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(drives->view()->window()));
        QTest::qWait(200); // drawn
        xvmtest::grabScreenForViewing(QStringLiteral("file-manager-drive-list"));
        drives->hidePopup();
    }
    form->resize(1100, 640);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->navigate(form->localSide(), local.path());
    form->navigate(form->remoteSide(), "C:\\");
    // Hidden files are listed too, and names sort without regard to case. On the remote side, sub
    // and b.txt come from init().
    QCOMPARE(rowsOf(form->localSide()), (QStringList{"..", "photos", ".hidden", "notes.txt",
                                                     "Quarterly report 2026 (final, reviewed by the board).ods"}));
    QCOMPARE(rowsOf(form->remoteSide()),
             (QStringList{"..", "Program Files", "sub", "Users", "b.txt", "pagefile.sys"}));
    form->remoteSide().view->setCurrentIndex(rowNamed(form->remoteSide(), "Program Files"));
    form->remoteSide().view->setFocus();

    QSignalSpy changed(TAppTheme::instance(), &TAppTheme::changed);
    for (TAppTheme::TMode theme : {TAppTheme::Light, TAppTheme::Dark}) {
        if (TAppTheme::instance()->mode() != theme) {
            TAppTheme::instance()->setMode(theme);
            // Starting from the light theme, only the dark pass changes the mode, so the spy must
            // have seen exactly one change.
            QTRY_COMPARE(changed.count(), 1);
        }
        QCOMPARE(TAppTheme::instance()->isDark(), theme == TAppTheme::Dark);
        xvmtest::grabForViewing(*form, theme == TAppTheme::Light ? QStringLiteral("file-manager-light")
                                                                 : QStringLiteral("file-manager-dark"));
    }
}

void TstFtpForm::silentHost_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("logLine");
    // The code picks the branch in silentHost: with 180 the task does not become ready at all,
    // with 20 it is ready but a listing goes unanswered.
    QTest::newRow("never ready") << 180 << "Could not establish the file transfer connection."
                                 << "File transfer \"Test PC\": could not establish the connection";
    QTest::newRow("no listing") << 20 << "The remote computer did not respond."
                                << "File transfer \"Test PC\": the remote computer did not respond";
}

void TstFtpForm::silentHost()
{
    QFETCH(int, code);
    QFETCH(QString, warning);
    QFETCH(QString, logLine);
    TFtpForm* form = nullptr;
    // The order differs on purpose. A task that does not become ready must be arranged before
    // open(), which waits for it. A missing listing is arranged after open(), because the window
    // needs its first listing. The wait is cut to 300 ms so that it runs out quickly.
    if (code == 180) {
        fHost->files->setPreInit(xvmpeer::HostFileTransfer::PreInit::NoReply);
        fSeam->setPause(UiSeam::TPause::FtpTaskWait, 300);
        form = open();
    } else {
        form = open();
        fHost->files->setNoAnswer(20);
        fSeam->setPause(UiSeam::TPause::FtpTaskWait, 300);
        form->navigate(form->remoteSide(), remote());
    }
    QCOMPARE(form->connectionStatus(), TFtpForm::NotResponding);
    QCOMPARE(form->findChild<QLabel*>("connStatusLabel")->text(), QStringLiteral("Remote not responding"));
    QCOMPARE(fHost->log->levelOf(logLine), TLogLevel::Warning);
    QVERIFY(warnings(*fSeam).contains(warning));
    // The remote view is disabled during a wait, so it has to be enabled again when the wait ends
    // without an answer.
    QVERIFY(form->remoteSide().view->isEnabled());
    // The window stays usable.
    form->navigate(form->localSide(), fHome.path() + "/b");
    QCOMPARE(form->localSide().path, fHome.path() + "/b");
}

void TstFtpForm::secondRemoteLoadIsRefusedDuringAWait()
{
    TFtpForm* form = open();
    fHost->files->setNoAnswer(20);
    fSeam->setPause(UiSeam::TPause::FtpTaskWait, 2000);
    // Remains -1 if the timer did not run during the wait, which tells that case apart from a
    // refused load (0) and an accepted one (1).
    int nested = -1;
    bool viewEnabledDuringWait = true;
    // doLoadRemote returns only when its wait is over but lets events through, so this timer runs
    // inside the call below. 100 ms lies well within the 2000 ms wait.
    QTimer::singleShot(100, form, [&] {
        viewEnabledDuringWait = form->remoteSide().view->isEnabled();
        nested = form->doLoadRemote(remote() + "/sub") ? 1 : 0;
    });
    QVERIFY(!form->doLoadRemote(remote()));
    QCOMPARE(nested, 0);
    QVERIFY(!viewEnabledDuringWait);
    // The refused load sent nothing to the Host; otherwise there would be three requests.
    QCOMPARE(listings(*fHost), 2); // the computer root at the start, and the one waited for
}

void TstFtpForm::closingDuringAWaitEndsTheTask()
{
    TFtpForm* form = open();
    form->show();
    fHost->files->setNoAnswer(20);
    // Longer than the test may run: only the close ends this wait.
    fSeam->setPause(UiSeam::TPause::FtpTaskWait, 600000);
    QTimer::singleShot(200, form, [form] { form->close(); });
    // The load returns false after the close. The form still exists at this point, so it can be
    // asked for its task, which is already gone.
    QVERIFY(!form->doLoadRemote(remote()));
    QVERIFY(!form->task());
    QVERIFY(fSeam->asked().isEmpty());
    QCOMPARE(fHost->log->levelOf("File transfer \"Test PC\": closed"), TLogLevel::Information);
    // The window is deleted later from the event loop, so its pointer is polled until it clears.
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(fHost->files->records().first().closed, 10000);
}

void TstFtpForm::failedChannelEndsTheWait_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("Host not running") << false;
    QTest::newRow("connection refused") << true;
}

// The channel fails at once: the wait ends when the worker has ended, with
// one warning, however long the waits may be; later loads fail at once too.
void TstFtpForm::failedChannelEndsTheWait()
{
    QFETCH(bool, refused);
    if (refused) {
        TMyXmlLocker lock(fHost->connection.get());
        fHost->connection->Port = xvmtest::closedPort();
    } else {
        // Two ways to fail: here the Host is offline, in the other row the port refuses the
        // connection. The expected outcome is the same.
        fHost->host->setOffline(true);
    }
    {
        TMyXmlLocker lock(fHost->connection.get());
        // With a last folder stored, opening has a remote folder to restore. The failure must
        // still give one warning, and neither that folder nor the computer may appear as the path.
        fHost->connection->ftp_last_remote = remote() + "/sub";
    }
    // Longer than the test may run: only the end of the worker ends it.
    fSeam->setPause(UiSeam::TPause::FtpTaskWait, 600000);
    TFtpForm* form = open();
    QCOMPARE(warnings(*fSeam), QStringList{"Could not establish the file transfer connection."});
    QCOMPARE(fHost->log->count("File transfer \"Test PC\": could not establish the connection"), 1);
    // A channel that has ended counts as lost, while a Host that merely stays silent counts as not
    // responding, as in silentHost.
    QCOMPARE(form->connectionStatus(), TFtpForm::ConnectionLost);
    QVERIFY(form->remoteSide().path.isEmpty());
    QVERIFY(form->remoteSide().view->isEnabled());

    form->navigate(form->remoteSide(), remote());
    QCOMPARE(warnings(*fSeam).size(), 2);
    QVERIFY(form->remoteSide().path.isEmpty());
}

// "Mode" chosen while a listing is awaited: the new account's computer root
// is shown, and the listing left waiting says nothing.
void TstFtpForm::modeChosenDuringAWait()
{
    TFtpForm* form = open();
    form->show();
    fHost->files->setNoAnswer(20);
    fSeam->setPause(UiSeam::TPause::FtpTaskWait, 600000);
    auto* system = form->findChild<QAction*>("actionAccessSystem");
    QTimer::singleShot(200, form, [this, system] {
        // Answers are switched on again before the mode changes, because the new task needs a
        // listing of its own to show the computer.
        fHost->files->setNoAnswer(0);
        system->trigger();
    });
    // Returns once the mode change has ended the wait, so the checks below see the new task's
    // state. The folder asked for here must not replace it.
    form->navigate(form->remoteSide(), remote());
    QCOMPARE(form->transferConfig().user_access, 0);
    QCOMPARE(fHost->files->records().last().userAccess, 0);
    QCOMPARE(form->remoteSide().path, kComputer);
    QCOMPARE(rowsOf(form->remoteSide()), QStringList{"/"});
    QVERIFY(form->remoteSide().backHistory.isEmpty());
    QCOMPARE(form->connectionStatus(), TFtpForm::Connected);
    QVERIFY(fSeam->asked().isEmpty());
    QVERIFY(!fHost->log->has("did not respond"));
    QVERIFY(form->remoteSide().view->isEnabled());
}

// The end of the program (QCoreApplication::exit) during a wait ends it at
// once, without a word: the main loop does not stay behind it.
void TstFtpForm::programEndEndsAWait()
{
    TFtpForm* form = open();
    fHost->files->setNoAnswer(20);
    fSeam->setPause(UiSeam::TPause::FtpTaskWait, 600000);
    int loaded = -1;
    // Starts the load from inside exec(), so its wait is nested in the main loop as in the running
    // program. The exit at 300 ms then arrives while that wait is going on.
    QTimer::singleShot(0, form, [&] { loaded = form->doLoadRemote(remote()) ? 1 : 0; });
    QTimer::singleShot(300, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    // exec() can return only after the nested load has returned, so the result is already set
    // here: 0 for not loaded, -1 if it had not run.
    QCOMPARE(loaded, 0);
    QVERIFY(fSeam->asked().isEmpty());
    QCOMPARE(form->remoteSide().path, kComputer);
    QVERIFY(form->remoteSide().view->isEnabled());
}

void TstFtpForm::hostileListings_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("rows");
    // A row count of -1 means the whole listing must be refused.
    QTest::newRow("too many headers") << "many" << -1;
    // Seven items are sent: six files and a folder. With the parent entry that would make eight
    // rows, so one item is expected to be left out.
    QTest::newRow("odd names") << "odd" << 7;
    // 5000 added files, the three items already in sub and the parent entry.
    QTest::newRow("large") << "large" << 5004;
}

void TstFtpForm::hostileListings()
{
    QFETCH(QString, kind);
    QFETCH(int, rows);
    // The limit lies between the two long listings: 5003 items pass, 7003 do not. cleanup() puts
    // the limit back.
    TFtpLimits::setMaxItems(6000);
    const QString target = remote() + "/sub";
    fHost->files->setListingHook([kind, target](HostFileHeader& listing) {
        // Changes only the listing of sub, so the computer list at the start and the last listing
        // of the test stay normal.
        if (listing.fn != target)
            return;
        if (kind == "many" || kind == "large") {
            for (int i = 0; i < (kind == "many" ? 7000 : 5000); ++i) {
                HostFileHeader h;
                h.fn = target + "/f" + QString::number(i);
                h.kind = 2;
                h.size = i;
                listing.items.append(h);
            }
        } else {
            listing.items.clear();
            // The names are a path that climbs upwards, the computer marker, 3000 characters,
            // control characters, a right-to-left override that changes how the name is displayed,
            // and an empty name. All carry a negative size and time.
            for (const QString& name : {QString("../../etc"), QString(":COMPUTER:"), QString(3000, 'n'),
                                        QString("tab\tand\nnewline"), QString("\u202Egnp.exe"), QString()}) {
                HostFileHeader h;
                h.fn = name;
                h.kind = 2;
                h.size = -5;
                h.modified = -1;
                listing.items.append(h);
            }
            HostFileHeader folder;
            folder.fn = "weird\\";
            // A kind other than those the rest of the tests use, on a name that ends in a
            // backslash.
            folder.kind = 99;
            listing.items.append(folder);
        }
    });
    TFtpForm* form = open();
    form->navigate(form->remoteSide(), target);
    if (rows < 0) {
        // Refused: the pane stays where it was, the person is told.
        QCOMPARE(form->remoteSide().path, kComputer);
        QCOMPARE(rowsOf(form->remoteSide()), QStringList{"/"});
        QCOMPARE(warnings(*fSeam), QStringList{"The remote computer sent a folder listing that could not be read."});
        QCOMPARE(fHost->log->levelOf("File transfer \"Test PC\": the remote computer sent a listing that could not "
                                     "be read"),
                 TLogLevel::Warning);
    } else {
        QCOMPARE(form->remoteSide().path, target);
        QCOMPARE(form->remoteSide().proxy->rowCount(), rows);
    }
    // The channel stays open and the next listing is shown.
    form->navigate(form->remoteSide(), remote());
    // Refusing a listing must not break the task: a normal folder loads afterwards over the same
    // connection.
    QCOMPARE(rowsOf(form->remoteSide()), (QStringList{"..", "sub", "b.txt"}));
}

void TstFtpForm::refreshKeyFiresOnce()
{
    TFtpForm* form = open();
    auto* action = form->findChild<QAction*>("actionRefresh");
    auto* button = form->findChild<QPushButton*>("pbRefresh");
    // The key belongs to the action alone, and the button merely names it in its text. If both
    // held F2, Qt would find the key ambiguous and the action would not trigger.
    QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F2));
    QVERIFY(button->shortcut().isEmpty());
    QCOMPARE(button->text(), QStringLiteral("F2 Refresh"));
    form->show();
    // A shortcut works only in the active window, so the test waits for activation before pressing
    // the key.
    QApplication::setActiveWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(form));
    QSignalSpy triggered(action, &QAction::triggered);
    // Counts the listing requests the first channel has received. value(0) gives an empty record
    // if there is none, so the count is then 0.
    const auto listings = [this] {
        int n = 0;
        for (const auto& m : fHost->files->records().value(0).received)
            n += m.code == 20 ? 1 : 0;
        return n;
    };
    const int before = listings();
    QTest::keyClick(form, Qt::Key_F2);
    QCOMPARE(triggered.count(), 1);
    // The refresh has reached the Host by the time the key press returns, so no polling is needed.
    QCOMPARE(listings(), before + 1);
    // The button refreshes as well.
    button->click();
    QCOMPARE(listings(), before + 2);
}

void TstFtpForm::closingSavesTheState()
{
    TOpts opts;
    // The window stores its layout in these options when it closes. They must be in place before
    // open() and outlast both windows.
    GlobalViewer::Opt = &opts;
    TFtpForm* form = open();
    form->show();
    form->navigate(form->remoteSide(), remote());
    // An unusual width, so finding it again in the next window shows that it was restored and is
    // not a default.
    form->findChild<QTreeView*>("twRight")->header()->resizeSection(0, 333);
    form->close();
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), 10000);
    QVERIFY(!opts.ftp_form_geometry.isEmpty());
    QVERIFY(!opts.ftp_header_left.isEmpty());
    QVERIFY(!opts.ftp_header_right.isEmpty());

    // The next window takes them back.
    form = open();
    QCOMPARE(form->findChild<QTreeView*>("twRight")->header()->sectionSize(0), 333);
    // The window goes while the options are still in place. The global pointer is cleared after
    // it, because opts ends with this function.
    delete form;
    GlobalViewer::Opt = nullptr;
}

// Calls initMain() before it creates the application. The moc file follows because the test class
// is declared in this source file and not in a header.
QTEST_MAIN(TstFtpForm)
#include "tst_ftpform.moc"
