// Drag and drop onto the file manager's panes against the test Host
// (offscreen; drops delivered as QDropEvents, since a real drag runs its own
// modal loop): pane to pane both ways, a pane onto itself, files, folders,
// web links and mixtures from outside, a pane at the computer root, and the
// local copies that would overwrite or swallow their own sources.

#include "ftpformfixture.h"
#include "ftpformpanes.h"
#include "ftptestsupport.h"
#include "seamfixture.h"
#include "testdata.h"

#include "filetransfer/ftplocalcopy.h"
#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ui/ftpcopyform.h"
#include "filetransfer/ui/ftpform.h"
#include "filetransfer/ui/ftpsortproxy.h"
#include "filetransfer/ui/ftptreeview.h"

#include "widgets/apptheme.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <sys/stat.h>

using xvmtest::FtpHostFixture;
using xvmtest::rowsOf;
using xvmtest::select;
using xvmtest::taskKinds;
using xvmtest::touch;
using xvmtest::SeamFixture;

namespace {

// Upper bound in milliseconds, given to the fixture and to the polling checks below. Those checks
// go on as soon as their condition holds, so the full 20 seconds are spent only when a test fails.
constexpr int kWaitMs = 20000;
// Navigating a pane to this path puts it at the computer root, where there is no folder to copy
// into.
const QString kComputer = QStringLiteral(":COMPUTER:");

// Enters the view as a drag of `data` proposing `proposed`, then drops
// there; whether the view accepted the drag, and with which action.
struct TDropResult
{
    bool entered = false;
    bool dropped = false;
    // Read from the drop event after delivery. It says something about the view's choice only when
    // `dropped` is true.
    Qt::DropAction action = Qt::IgnoreAction;
};

// The enter event has to go first: QApplication hands a drop to the widget that accepted the enter
// before it. After a refused enter the drop reaches no widget and `dropped` stays false. `data`
// remains the caller's and can be used for several drops.
TDropResult dragAndDrop(QTreeView* view, QMimeData& data, Qt::DropAction proposed = Qt::CopyAction)
{
    TDropResult result;
    // Item views receive drags on their viewport, so the position is in viewport coordinates and
    // both events are sent there.
    const QPoint at = view->viewport()->rect().center();
    // All three actions are offered, so a result of CopyAction after a proposed MoveAction is the
    // view's own choice and not a limit set by the drag.
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setDropAction(proposed);
    QApplication::sendEvent(view->viewport(), &enter);
    result.entered = enter.isAccepted();
    QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(proposed);
    QApplication::sendEvent(view->viewport(), &drop);
    result.dropped = drop.isAccepted();
    result.action = drop.dropAction();
    return result;
}

// Local files have to come in as file URLs (QUrl::fromLocalFile). The caller owns the returned
// object; the tests wrap it in a unique_ptr.
QMimeData* urlData(const QList<QUrl>& urls)
{
    auto* data = new QMimeData();
    data->setUrls(urls);
    return data;
}

} // namespace

// Each test lays out files, opens a window, sends it a synthetic drop and then checks three
// places: the files on disk, the questions recorded by fSeam, and the Host's records, which gain
// one entry for each upload or download.
class TstFtpFormDrop : public xvmtest::FtpFormTest
{
    Q_OBJECT

public:
    TstFtpFormDrop() : FtpFormTest(kWaitMs) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test calls a slot ending in _data first and then runs the test of the same name once for
    // each row, with init() and cleanup() around every row.
    void paneToPane_data();
    void paneToPane();
    void paneOntoItself();
    void fromOutsideToLocal();
    void fromOutsideToRemote();
    void ontoTheComputerRoot_data();
    void ontoTheComputerRoot();
    void ontoItsOwnFolder_data();
    void ontoItsOwnFolder();
    void theRootIsRefused_data();
    void theRootIsRefused();
    void whatTheListingSkipsIsNotCopied_data();
    void whatTheListingSkipsIsNotCopied();

private:
    // The window, its remote pane on the Host's folder.
    TFtpForm* open();

    // Plays the folder of another program that files are dragged from. The directory is the same
    // for the whole run; init() empties it before each row.
    QTemporaryDir fOutside;
};

void TstFtpFormDrop::initTestCase()
{
    setUpHome();
}

// Rows of one test reuse the same file names, so leftovers such as pipes, links or copied files
// would make a later row fail or pass wrongly.
void TstFtpFormDrop::init()
{
    for (const QString& folder : {home(), fOutside.path()}) {
        // Symbolic links are removed as links and not followed, so the `self` link that
        // ontoItsOwnFolder() leaves in the home folder does not lead the removal round in a
        // circle.
        QDir(folder).removeRecursively();
        // The removal takes the folder itself away too, so it is made again under the same path.
        QDir().mkpath(folder);
    }
    startHost();
}

void TstFtpFormDrop::cleanup()
{
    // The drag source is static and outlives the window. It is cleared before the window goes, so
    // that the next test does not start with a view from this one.
    TFtpTreeView::setDragSource(nullptr);
    stopAll();
}

TFtpForm* TstFtpFormDrop::open()
{
    // fForm is read only after the base open() has run: since C++17 the object a method is called
    // on is evaluated before the arguments.
    FtpFormTest::open()->navigate(fForm->remoteSide(), remote());
    return fForm;
}

void TstFtpFormDrop::paneToPane_data()
{
    QTest::addColumn<bool>("fromLocal");
    QTest::newRow("local onto remote") << true;
    QTest::newRow("remote onto local") << false;
}

// The source pane shows the top folder and the target pane its empty `in` folder, so no name is
// taken there and no question about replacing comes up. In the first row home()/one.txt ends up as
// remote()/in/one.txt.
void TstFtpFormDrop::paneToPane()
{
    QFETCH(bool, fromLocal);
    touch(home() + "/one.txt", "one");
    touch(home() + "/dir/two.txt", "two");
    touch(remote() + "/one.txt", "one");
    touch(remote() + "/dir/two.txt", "two");
    QDir().mkpath(home() + "/in");
    QDir().mkpath(remote() + "/in");
    TFtpForm* form = open();
    TFtpForm::TPane& source = fromLocal ? form->localSide() : form->remoteSide();
    TFtpForm::TPane& target = fromLocal ? form->remoteSide() : form->localSide();
    form->navigate(form->localSide(), fromLocal ? home() : home() + "/in");
    form->navigate(form->remoteSide(), fromLocal ? remote() + "/in" : remote());
    // The selection decides what is copied, since the drag data names no files.
    select(source, {"one.txt", "dir"});
    // Dropped onto a folder row of the target: the target's own folder
    // counts all the same.
    select(target, {});

    // The data is only a marker with the value "1". What is dragged comes from the drag source set
    // below and from that pane's selection.
    std::unique_ptr<QMimeData> data(TFtpTreeView::createDragData());
    QCOMPARE(data->formats(), QStringList{"application/x-xvm-ftp-drag"});
    QCOMPARE(data->data("application/x-xvm-ftp-drag"), QByteArray("1"));
    // A real drag would register its view itself; here no drag is started, so the test does it.
    TFtpTreeView::setDragSource(qobject_cast<TFtpTreeView*>(source.view));
    // The signal is given by its text because target.view is handled as a plain QTreeView, while
    // internalDrop belongs to TFtpTreeView.
    QSignalSpy internal(target.view, SIGNAL(internalDrop(QObject*)));
    const TDropResult result = dragAndDrop(target.view, *data, Qt::MoveAction);
    QVERIFY(result.entered);
    QVERIFY(result.dropped);
    QCOMPARE(result.action, Qt::CopyAction);
    QCOMPARE(internal.size(), 1);
    QCOMPARE(internal.first().first().value<QObject*>(), source.view);

    // The copy dialog may open after the drop event has returned, so the test polls for it before
    // waiting for the copy to end.
    QTRY_VERIFY_WITH_TIMEOUT(!form->findChildren<TFtpCopyForm*>().isEmpty(), kWaitMs);
    waitForCopyForms(form);
    const QString into = fromLocal ? remote() + "/in" : home() + "/in";
    QCOMPARE(xvmtest::readFileBytes(into + "/one.txt"), QByteArray("one"));
    QCOMPARE(xvmtest::readFileBytes(into + "/dir/two.txt"), QByteArray("two"));
    QVERIFY(rowsOf(target).contains("one.txt"));
    // A copy: the sources stay.
    QVERIFY(QFile::exists((fromLocal ? home() : remote()) + "/one.txt"));
    // The copy opens its own channel after the window's, so its record is the last one. From the
    // local pane it is an upload, from the remote pane a download.
    QCOMPARE(taskKinds(*fHost).last(), qint32(fromLocal ? FtpProtocol::TaskUpload : FtpProtocol::TaskDownload));
}

// The refusal has to come at the enter already, so that neither drop signal is sent. Both are
// watched, since a pane taking its own drag for one from outside would be just as wrong.
void TstFtpFormDrop::paneOntoItself()
{
    touch(home() + "/one.txt");
    TFtpForm* form = open();
    TFtpForm::TPane& pane = form->localSide();
    form->navigate(pane, home());
    select(pane, {"one.txt"});
    std::unique_ptr<QMimeData> data(TFtpTreeView::createDragData());
    TFtpTreeView::setDragSource(qobject_cast<TFtpTreeView*>(pane.view));
    QSignalSpy internal(pane.view, SIGNAL(internalDrop(QObject*)));
    QSignalSpy external(pane.view, SIGNAL(externalDrop(QList<QUrl>)));
    const TDropResult result = dragAndDrop(pane.view, *data);
    QVERIFY(!result.entered);
    QVERIFY(!result.dropped);
    // Anything the drop had queued gets its chance to run here; without this the checks for
    // "nothing happened" could pass too early.
    QCoreApplication::processEvents();
    QCOMPARE(internal.size(), 0);
    QCOMPARE(external.size(), 0);
    QVERIFY(form->findChildren<TFtpCopyForm*>().isEmpty());
    QVERIFY(fSeam->asked().isEmpty());

    // A marked drag from no pane of this window does nothing either.
    TFtpTreeView stranger;
    TFtpTreeView::setDragSource(&stranger);
    // Whether the view accepts this drop is left open; only the lack of a copy and of a question
    // is checked.
    dragAndDrop(pane.view, *data);
    QCoreApplication::processEvents();
    QVERIFY(form->findChildren<TFtpCopyForm*>().isEmpty());
    QVERIFY(fSeam->asked().isEmpty());
}

void TstFtpFormDrop::fromOutsideToLocal()
{
    const QString out = fOutside.path();
    touch(out + "/plain.txt", "new");
    touch(out + "/folder/.hidden", "hidden");
    touch(out + "/folder/deep/inner.txt", "inner");
    touch(out + "/other/second.txt", "second");
    QDir().mkpath(home() + "/in");
    // Holds other content than the dropped file of the same name, so the check for "new" below
    // proves that it was replaced.
    touch(home() + "/in/plain.txt", "old");
    TFtpForm* form = open();
    TFtpForm::TPane& pane = form->localSide();
    form->navigate(pane, home() + "/in");

    // A web link alone does nothing.
    std::unique_ptr<QMimeData> link(urlData({QUrl("https://example.invalid/page.html")}));
    dragAndDrop(pane.view, *link);
    QCoreApplication::processEvents();
    // The folder still holds just the file put there beforehand, so the link left no file behind.
    QCOMPARE(QDir(home() + "/in").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"plain.txt"});

    // Files and folders from two places mixed with a link: the local ones are
    // copied, a file of the same name replaced, hidden entries included.
    std::unique_ptr<QMimeData> data(urlData({QUrl::fromLocalFile(out + "/plain.txt"), QUrl("https://example.invalid/"),
                                             QUrl::fromLocalFile(out + "/folder"),
                                             QUrl::fromLocalFile(out + "/other/second.txt")}));
    const TDropResult result = dragAndDrop(pane.view, *data, Qt::MoveAction);
    QVERIFY(result.entered);
    QVERIFY(result.dropped);
    QCOMPARE(result.action, Qt::CopyAction);
    // The pane showed only plain.txt before, so a row named `folder` also proves that it was
    // listed again after the copy.
    QTRY_VERIFY_WITH_TIMEOUT(rowsOf(pane).contains("folder"), kWaitMs);
    QCOMPARE(xvmtest::readFileBytes(home() + "/in/plain.txt"), QByteArray("new"));
    QCOMPARE(xvmtest::readFileBytes(home() + "/in/folder/.hidden"), QByteArray("hidden"));
    QCOMPARE(xvmtest::readFileBytes(home() + "/in/folder/deep/inner.txt"), QByteArray("inner"));
    // The item lands directly in the pane's folder under its own name; its parent folder `other`
    // is not recreated.
    QCOMPARE(xvmtest::readFileBytes(home() + "/in/second.txt"), QByteArray("second"));
    // Copied, not moved.
    QVERIFY(QFile::exists(out + "/folder/deep/inner.txt"));
    QVERIFY(fSeam->asked().isEmpty());
    // The one record is the window's own channel: a copy from local to local does not involve the
    // Host.
    QCOMPARE(fHost->files->records().size(), 1);
}

void TstFtpFormDrop::fromOutsideToRemote()
{
    const QString out = fOutside.path();
    touch(out + "/a/one.txt", "one");
    touch(out + "/a/folder/inner.txt", "inner");
    touch(out + "/b/two.txt", "two");
    TFtpForm* form = open();
    TFtpForm::TPane& pane = form->remoteSide();
    QDir().mkpath(remote() + "/in");
    form->navigate(pane, remote() + "/in");
    // Counted once the window is open and the pane has its folder, so that the sums below grow by
    // the drops' uploads alone.
    const int channels = fHost->files->records().size();

    // Files and a folder of one folder, and a link: one upload of the local
    // ones, and the pane listed again.
    std::unique_ptr<QMimeData> data(urlData({QUrl::fromLocalFile(out + "/a/one.txt"),
                                             QUrl::fromLocalFile(out + "/a/folder"),
                                             QUrl("ftp://example.invalid/x")}));
    QVERIFY(dragAndDrop(pane.view, *data).dropped);
    QTRY_VERIFY_WITH_TIMEOUT(!form->findChildren<TFtpCopyForm*>().isEmpty(), kWaitMs);
    QCOMPARE(form->findChildren<TFtpCopyForm*>().first()->operation(), TFtpCopyForm::Upload);
    waitForCopyForms(form);
    // One more channel for a file and a folder together: the items share one upload, and listing
    // the pane again uses the channel already open.
    QCOMPARE(fHost->files->records().size(), channels + 1);
    QCOMPARE(taskKinds(*fHost).last(), qint32(FtpProtocol::TaskUpload));
    QCOMPARE(xvmtest::readFileBytes(remote() + "/in/one.txt"), QByteArray("one"));
    QCOMPARE(xvmtest::readFileBytes(remote() + "/in/folder/inner.txt"), QByteArray("inner"));
    QVERIFY(rowsOf(pane).contains("one.txt"));
    QVERIFY(fSeam->asked().isEmpty());

    // From two folders, a file and a folder each: one upload, every item
    // under its own name in the pane's folder, and the pane listed again.
    touch(out + "/a/three.txt", "three");
    touch(out + "/b/inner/four.txt", "four");
    std::unique_ptr<QMimeData> mixed(
        urlData({QUrl::fromLocalFile(out + "/a/three.txt"), QUrl::fromLocalFile(out + "/b/two.txt"),
                 QUrl::fromLocalFile(out + "/b/inner")}));
    QVERIFY(dragAndDrop(pane.view, *mixed).dropped);
    QTRY_VERIFY_WITH_TIMEOUT(!form->findChildren<TFtpCopyForm*>().isEmpty(), kWaitMs);
    waitForCopyForms(form);
    // Still one upload per drop, although the items come from two folders: the first drop and this
    // one make two.
    QCOMPARE(fHost->files->records().size(), channels + 2);
    QCOMPARE(xvmtest::readFileBytes(remote() + "/in/three.txt"), QByteArray("three"));
    QCOMPARE(xvmtest::readFileBytes(remote() + "/in/two.txt"), QByteArray("two"));
    QCOMPARE(xvmtest::readFileBytes(remote() + "/in/inner/four.txt"), QByteArray("four"));
    QVERIFY(rowsOf(pane).contains("three.txt") && rowsOf(pane).contains("two.txt"));
    QVERIFY(fSeam->asked().isEmpty());
}

void TstFtpFormDrop::ontoTheComputerRoot_data()
{
    QTest::addColumn<bool>("local");
    QTest::newRow("local") << true;
    QTest::newRow("remote") << false;
}

void TstFtpFormDrop::ontoTheComputerRoot()
{
    QFETCH(bool, local);
    touch(fOutside.path() + "/plain.txt");
    touch(home() + "/one.txt");
    TFtpForm* form = open();
    TFtpForm::TPane& pane = local ? form->localSide() : form->remoteSide();
    form->navigate(form->localSide(), home());
    // In the local row this moves the same pane on from the home folder; in the remote row the
    // local pane stays there.
    form->navigate(pane, kComputer);

    std::unique_ptr<QMimeData> data(urlData({QUrl::fromLocalFile(fOutside.path() + "/plain.txt")}));
    dragAndDrop(pane.view, *data);
    QTRY_COMPARE_WITH_TIMEOUT(fSeam->asked().size(), 1, kWaitMs);
    QCOMPARE(fSeam->asked().first().title, QStringLiteral("File transfer"));
    QCOMPARE(fSeam->asked().first().text, QStringLiteral("Open a folder first."));

    // A pane drag onto the pane at the computer root, or from it.
    TFtpForm::TPane& other = local ? form->remoteSide() : form->localSide();
    // The pane at the other end has to show a real folder, so that the refusal is due to the pane
    // at the computer root alone.
    if (!local)
        form->navigate(other, home());
    else
        form->navigate(other, remote());
    select(other, {"one.txt"});
    std::unique_ptr<QMimeData> marked(TFtpTreeView::createDragData());
    TFtpTreeView::setDragSource(qobject_cast<TFtpTreeView*>(other.view));
    dragAndDrop(pane.view, *marked);
    // asked() keeps the earlier question, so the second message brings the count to 2.
    QTRY_COMPARE_WITH_TIMEOUT(fSeam->asked().size(), 2, kWaitMs);
    QCOMPARE(fSeam->asked().last().text, QStringLiteral("Open a source folder and a destination folder first."));
    QVERIFY(form->findChildren<TFtpCopyForm*>().isEmpty());
}

void TstFtpFormDrop::ontoItsOwnFolder_data()
{
    QTest::addColumn<QString>("dropped"); // relative to the home folder
    QTest::addColumn<QString>("shown");   // the pane's folder, relative too
    QTest::newRow("a file onto its folder") << "one.txt" << "";
    QTest::newRow("a folder onto its folder") << "dir" << "";
    QTest::newRow("a folder into itself") << "dir" << "dir";
    QTest::newRow("a folder into its subfolder") << "dir" << "dir/sub";
    // The pane's path is then home()/self, which differs as text from the file's folder but is the
    // same folder on disk. Comparing path strings would miss it.
    QTest::newRow("through a link to its folder") << "one.txt" << "self";
    // However the dropped path is spelled.
    QTest::newRow("a folder with a trailing slash") << "dir/" << "dir";
    QTest::newRow("a folder as its dot") << "dir/." << "dir/sub";
    QTest::newRow("a folder with doubled slashes") << "dir//" << "dir";
    // The dropped path leads back to `dir`, and the pane shows `dir/sub` within it, so this is
    // again a folder into its subfolder.
    QTest::newRow("a folder through .. ") << "dir/sub/.." << "dir/sub";
}

void TstFtpFormDrop::ontoItsOwnFolder()
{
    QFETCH(QString, dropped);
    QFETCH(QString, shown);
    touch(home() + "/one.txt", "keep me");
    touch(home() + "/dir/sub/inner.txt", "inner");
    touch(home() + "/two.txt", "two");
    QVERIFY(QFile::link(home(), home() + "/self"));
    TFtpForm* form = open();
    TFtpForm::TPane& pane = form->localSide();
    form->navigate(pane, shown.isEmpty() ? home() : home() + "/" + shown);

    // Refused with a message; another item of the same drop is copied.
    std::unique_ptr<QMimeData> data(
        urlData({QUrl::fromLocalFile(home() + "/" + dropped), QUrl::fromLocalFile(fOutside.path() + "/none")}));
    // The URL above holds just the path, so the file need only exist by the time of the drop.
    touch(fOutside.path() + "/none", "other");
    dragAndDrop(pane.view, *data);
    QTRY_COMPARE_WITH_TIMEOUT(fSeam->asked().size(), 1, kWaitMs);
    // The message names the tidy path, however the dropped one was spelled: for "dir/sub/.." that
    // is home()/dir.
    const QString plain = QDir::cleanPath(home() + "/" + dropped);
    QVERIFY2(fSeam->asked().first().text.contains(plain), qPrintable(fSeam->asked().first().text));
    waitForCopyForms(form);
    // Opening a file for writing over itself would empty it before it was read, so the old content
    // shows that no such copy was begun.
    QCOMPARE(xvmtest::readFileBytes(home() + "/one.txt"), QByteArray("keep me"));
    QCOMPARE(xvmtest::readFileBytes(home() + "/dir/sub/inner.txt"), QByteArray("inner"));
    // These are the places where `dir` would turn up if it were copied into itself or into its
    // subfolder.
    QVERIFY(!QFileInfo::exists(home() + "/dir/dir"));
    QVERIFY(!QFileInfo::exists(home() + "/dir/sub/dir"));
    QVERIFY(QFile::exists(pane.path + "/none"));

    // Where the copy would have gone: `dir` dropped on a pane showing dir/sub gives dir/sub/dir,
    // and one.txt through the link gives self/one.txt, the very same file.
    const QString target = pane.path + "/" + QFileInfo(plain).fileName();
    QVERIFY(TFtpLocalCopy::isSameOrInside(home() + "/" + dropped, target));
    // The copy function is called directly with the untidied path: it has to refuse by itself,
    // without relying on the window's check before it.
    QVERIFY(!TFtpLocalCopy::copyTree(home() + "/" + dropped, target));
}

void TstFtpFormDrop::theRootIsRefused_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("dropped");
    for (const bool local : {true, false}) {
        // Four spellings on two panes make eight rows. "/tmp/.." names the root only once the ".."
        // is resolved.
        for (const char* spelling : {"/", "//", "/.", "/tmp/.."})
            QTest::addRow("%s, %s", local ? "local" : "remote", spelling) << local << QString::fromLatin1(spelling);
    }
}

// "/" holds every folder: refused on both panes, however it is spelled, and
// the other items of the drop are copied.
void TstFtpFormDrop::theRootIsRefused()
{
    QFETCH(bool, local);
    QFETCH(QString, dropped);
    touch(fOutside.path() + "/plain.txt", "plain");
    TFtpForm* form = open();
    TFtpForm::TPane& pane = local ? form->localSide() : form->remoteSide();
    QDir().mkpath(home() + "/in");
    QDir().mkpath(remote() + "/in");
    form->navigate(pane, local ? home() + "/in" : remote() + "/in");
    std::unique_ptr<QMimeData> data(
        urlData({QUrl::fromLocalFile(dropped), QUrl::fromLocalFile(fOutside.path() + "/plain.txt")}));
    dragAndDrop(pane.view, *data);
    QTRY_COMPARE_WITH_TIMEOUT(fSeam->asked().size(), 1, kWaitMs);
    QCOMPARE(fSeam->asked().first().text, QStringLiteral("The whole file system (\"/\") is not copied."));
    waitForCopyForms(form);
    const QString in = local ? home() + "/in" : remote() + "/in";
    // The exact list shows both halves: the other item arrived, and nothing from the root came
    // with it.
    QCOMPARE(QDir(in).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"plain.txt"});
}

// A drop holding a named pipe, a broken link and a link to a pipe: what the
// listing leaves out is left out (opening the pipe would wait for ever), on
// both panes; items dropped as such are named in a message.
void TstFtpFormDrop::whatTheListingSkipsIsNotCopied_data()
{
    QTest::addColumn<bool>("local");
    QTest::newRow("local") << true;
    QTest::newRow("remote") << false;
}

void TstFtpFormDrop::whatTheListingSkipsIsNotCopied()
{
    QFETCH(bool, local);
    const QString out = fOutside.path();
    touch(out + "/tree/file.txt", "file");
    // The pipes have no writer, so opening one for reading would block. A result of 0 means that
    // the pipe was made; otherwise the test would prove nothing.
    QCOMPARE(::mkfifo(QFile::encodeName(out + "/tree/pipe").constData(), 0600), 0);
    QCOMPARE(::mkfifo(QFile::encodeName(out + "/pipe").constData(), 0600), 0);
    QVERIFY(QFile::link(out + "/tree/pipe", out + "/tree/to-pipe"));
    // `gone` is not created anywhere in this test, so the link points to nothing.
    QVERIFY(QFile::link(out + "/gone", out + "/tree/broken"));
    TFtpForm* form = open();
    TFtpForm::TPane& pane = local ? form->localSide() : form->remoteSide();
    QDir().mkpath(home() + "/in");
    QDir().mkpath(remote() + "/in");
    form->navigate(pane, local ? home() + "/in" : remote() + "/in");
    std::unique_ptr<QMimeData> data(urlData({QUrl::fromLocalFile(out + "/tree"), QUrl::fromLocalFile(out + "/pipe")}));
    dragAndDrop(pane.view, *data);
    QTRY_COMPARE_WITH_TIMEOUT(fSeam->asked().size(), 1, kWaitMs);
    // Only the pipe dropped by itself is named. The pipe and the two links inside `tree` are left
    // out without a word, and there is one message for the whole drop.
    QCOMPARE(fSeam->asked().first().text, "Not copied, as they are neither files nor folders:\n" + out + "/pipe");
    waitForCopyForms(form);
    const QString in = local ? home() + "/in" : remote() + "/in";
    // QDir leaves out pipes and broken links unless QDir::System is given; without it a wrongly
    // copied one would go unnoticed here.
    QCOMPARE(QDir(in).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList{"tree"});
    QCOMPARE(QDir(in + "/tree").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{"file.txt"});
    QCOMPARE(xvmtest::readFileBytes(in + "/tree/file.txt"), QByteArray("file"));
    QTRY_VERIFY_WITH_TIMEOUT(rowsOf(pane).contains("tree"), kWaitMs);
}

// Supplies main() with the QApplication that the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TstFtpFormDrop)
#include "tst_ftpformdrop.moc"
