// The file manager's operations against the test Host (offscreen, its
// questions through the seam): selections, copy and move both ways with
// their reloads and deletes, new folder, delete, rename through the name
// editor, the context menu, refresh, and closing with copy dialogs running.

#include "ftpformfixture.h"
#include "ftpformpanes.h"
#include "ftptestsupport.h"
#include "seamfixture.h"
#include "testdata.h"
#include "widgetgrab.h"

#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ftptaskviewer.h"
#include "filetransfer/ui/ftpcopyform.h"
#include "filetransfer/ui/ftpform.h"
#include "filetransfer/ui/ftpsortproxy.h"

#include "widgets/apptheme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using xvmtest::FtpHostFixture;
using xvmtest::rowsOf;
using xvmtest::select;
using xvmtest::taskKinds;
using xvmtest::touch;
using xvmtest::listings;
using xvmtest::SeamFixture;

namespace {

// Longest wait in milliseconds, used by the QTRY checks here and handed to the base fixture. The
// QTRY macros go on as soon as their condition holds, so the high value costs time only when a
// test fails.
constexpr int kWaitMs = 20000;
// Path that navigate() takes for the computer root. The data tables write an empty folder for it
// and the tests translate that to this constant.
const QString kComputer = QStringLiteral(":COMPUTER:");
// Compared as a whole with the text of the message box, so the wording here has to change together
// with the wording in the form. New folder and rename share it.
const QString kNotAName = QStringLiteral("This name cannot be used: a name may not be \".\" or \"..\" and may not "
                                         "hold \"/\", \"\\\" or a NUL character.");

// Types the name into the new-folder question (null: cancels it).
SeamFixture::Answerer folderName(const QString& name, QString* title = nullptr, QString* label = nullptr,
                                 QString* preset = nullptr)
{
    // The answerer runs later, when the question comes up, so it captures by copy. The copied
    // pointers still point at the caller's strings, which have to live until the question has been
    // answered.
    return [=](const UiSeam::TQuestion& q) {
        auto* ask = qobject_cast<QInputDialog*>(q.dialog);
        // A message box instead of the name question gets a default answer and leaves the output
        // strings untouched. The newFolder() rows at the computer root count on this.
        if (!ask)
            return UiSeam::TAnswer{};
        if (title)
            *title = ask->windowTitle();
        if (label)
            *label = ask->labelText();
        // Read before setTextValue() below, which would overwrite the proposed name.
        if (preset)
            *preset = ask->textValue();
        // Null and empty are different here: QString() cancels the dialog, while a string of
        // spaces is typed and accepted.
        if (name.isNull())
            return UiSeam::TAnswer{QDialog::Rejected, {}};
        // The name travels through the dialog's own text field; the answer itself carries just the
        // result code.
        ask->setTextValue(name);
        return UiSeam::TAnswer{QDialog::Accepted, {}};
    };
}

// Any question: "Skip all" when the box has it, else its first answer.
SeamFixture::Answerer skipAll()
{
    return [](const UiSeam::TQuestion& q) {
        if (auto* box = qobject_cast<QMessageBox*>(q.dialog)) {
            for (QAbstractButton* button : box->buttons()) {
                // The button is found by its label, so a changed label makes the answerer fall
                // through to Ok.
                if (button->text() == QLatin1String("Skip all")) {
                    // Clicking the real button lets the message box record it as its clicked
                    // button, which a bare return code would not do.
                    button->click();
                    return UiSeam::TAnswer{1, {}};
                }
            }
        }
        return UiSeam::TAnswer{QMessageBox::Ok, {}};
    };
}

// Texts of the entries that can be chosen, in menu order and without separators, so that a test
// can compare them with one list.
QStringList enabledEntries(const QMenu& menu)
{
    QStringList out;
    for (const QAction* a : menu.actions()) {
        if (!a->isSeparator() && a->isEnabled())
            out << a->text();
    }
    return out;
}

} // namespace

// Drives a real TFtpForm against the test Host. The form, the Host and the question seam are
// inherited from the fixture; init() rebuilds both file trees before each test and each data row,
// so no test depends on what another left behind. Operations are started through buttons, menu
// entries or direct calls, then checked on disk, in the rows of the panes and in what the Host
// recorded. Answers have to be queued on fSeam before the step that asks.
class TstFtpFormOps : public xvmtest::FtpFormTest
{
    Q_OBJECT

public:
    TstFtpFormOps() : FtpFormTest(kWaitMs) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonsAndSelections();
    void transfer_data();
    void transfer();
    void newFolder_data();
    void newFolder();
    void deleteSelection_data();
    void deleteSelection();
    void deletingALinkKeepsItsTarget();
    void moveDeletesOnlyWhatWasUploaded();
    void renameLocal();
    void renameRemote();
    void renameRefusesNames_data();
    void renameRefusesNames();
    void contextMenu_data();
    void contextMenu();
    void refreshKeepsHistoryAndRows();
    void closingWithCopiesRunning_data();
    void closingWithCopiesRunning();
};

void TstFtpFormOps::initTestCase()
{
    // Done once, ahead of the first init(), which already works inside home().
    setUpHome();
}

void TstFtpFormOps::init()
{
    // Wipes what the previous test or data row left. This takes the folder itself away too, hence
    // the mkpath() that follows.
    QDir(home()).removeRecursively();
    QDir().mkpath(home());
    // The five bytes matter: tests check for size 5, both in a selection and after a rename.
    touch(home() + "/notes.txt", "12345");
    touch(home() + "/a/x/file.txt");
    // The local tree is now notes.txt, the non-empty folder a and the empty folder b. newFolder()
    // and renameRefusesNames() compare against exactly these entries, so an addition here has to
    // be carried over there.
    QDir().mkpath(home() + "/b");
    startHost();
    // With sub, these are the two entries of the remote folder that renameRefusesNames() counts.
    touch(remote() + "/b.txt", "bb");
    touch(remote() + "/sub/inner.txt");
}

void TstFtpFormOps::cleanup()
{
    stopAll();
}

void TstFtpFormOps::buttonsAndSelections()
{
    TFtpForm* form = open();
    for (const char* name : {"pbCopy", "pbMove", "pbMkDir", "pbDelete", "pbRefresh", "pbEdit"})
        QVERIFY2(form->findChild<QPushButton*>(name)->isEnabled(), name);

    // The parent entry is never part of a selection; order is kept.
    TFtpForm::TPane& local = form->localSide();
    // Three rows are selected and two come back, since the parent entry is dropped.
    select(local, {"notes.txt", "..", "a"});
    TFtpForm::TSelection selection = form->collectSelection(local);
    QCOMPARE(selection.folder, home());
    QCOMPARE(selection.paths, (QList<QString>{home() + "/notes.txt", home() + "/a"}));
    // The lists run in parallel: index 0 is the file notes.txt with kind 2, index 1 the folder a
    // with kind 3.
    QCOMPARE(selection.kinds, (QList<quint32>{2, 3}));
    QCOMPARE(selection.sizes.first(), 5);

    TMyFtpFileHeader root;
    // A stale child is put in first. fillRoot() has to replace it: the size check below expects 2,
    // and appending would give 3.
    root.addItem(new TMyFtpFileHeader(), false);
    TFtpForm::fillRoot(root, selection);
    QCOMPARE(root.i_k, quint32(TMyFtpFileHeader::KindRequestRoot));
    QCOMPARE(root.fn, home());
    QCOMPARE(root.items.size(), 2);
    QCOMPARE(root.items.at(0)->fn, home() + "/notes.txt");
    QCOMPARE(root.items.at(0)->i_k, quint32(TMyFtpFileHeader::KindFile));
    QCOMPARE(root.items.at(0)->s, 5);
    QCOMPARE(root.items.at(1)->i_k, quint32(TMyFtpFileHeader::KindFolder));

    // Drives and the computer are never selected either.
    TFtpForm::TPane& remotePane = form->remoteSide();
    // The remote pane has not been navigated yet and stands at the computer root, where "/" is a
    // drive row.
    select(remotePane, {"/"});
    QVERIFY(form->collectSelection(remotePane).isEmpty());

    // Copying with the remote pane at the computer root: told to open
    // folders first, nothing started.
    form->onCopy();
    QCOMPARE(fSeam->asked().size(), 1);
    QCOMPARE(fSeam->asked().first().title, QStringLiteral("File transfer"));
    QCOMPARE(fSeam->asked().first().text, QStringLiteral("Open a source folder and a destination folder first."));
    // The one channel is the form's own. A running copy brings a channel of its own, as the three
    // records in closingWithCopiesRunning() show.
    QCOMPARE(fHost->files->channelCount(), 1);

    // Only the parent entry selected: nothing at all.
    form->navigate(remotePane, remote());
    // Both panes now have a folder open, so the empty selection is the one thing left to stop the
    // three operations. The count of questions stays at the 1 from before.
    select(local, {".."});
    form->onCopy();
    form->onMove();
    form->onDelete();
    QCOMPARE(fSeam->asked().size(), 1);
    QVERIFY(form->findChildren<TFtpCopyForm*>().isEmpty());
}

void TstFtpFormOps::transfer_data()
{
    QTest::addColumn<bool>("fromLocal");
    QTest::addColumn<bool>("move");
    QTest::addColumn<QString>("failure"); // "", "copy", "delete"
    QTest::newRow("upload") << true << false << "";
    QTest::newRow("upload, move") << true << true << "";
    QTest::newRow("upload, move fails") << true << true << "copy";
    QTest::newRow("download") << false << false << "";
    QTest::newRow("download, move") << false << true << "";
    QTest::newRow("download, move fails") << false << true << "copy";
    // This failure is tried for a download only: there the sources lie on the Host and are deleted
    // by a Host task that the error hook can reach. The sources of an upload are local.
    QTest::newRow("download, move whose delete fails") << false << true << "delete";
}

void TstFtpFormOps::transfer()
{
    QFETCH(bool, fromLocal);
    QFETCH(bool, move);
    QFETCH(QString, failure);
    touch(home() + "/up/one.txt", "one");
    touch(home() + "/up/dir/two.txt", "two");
    QDir().mkpath(home() + "/in");
    touch(remote() + "/down/one.txt", "one");
    touch(remote() + "/down/dir/two.txt", "two");
    QDir().mkpath(remote() + "/in");
    // The two trees mirror each other, so one body serves both directions, with source and target
    // swapped by fromLocal.
    const QString sourceFolder = fromLocal ? home() + "/up" : remote() + "/down";
    const QString targetFolder = fromLocal ? remote() + "/in" : home() + "/in";

    TFtpForm* form = open();
    TFtpForm::TPane& source = fromLocal ? form->localSide() : form->remoteSide();
    TFtpForm::TPane& target = fromLocal ? form->remoteSide() : form->localSide();
    form->navigate(source, sourceFolder);
    form->navigate(target, targetFolder);
    select(source, {"one.txt", "dir"});
    QFocusEvent focus(QEvent::FocusIn);
    // Copy and move act on the current pane. The focus event is sent directly to the view, so the
    // test does not depend on the window really getting the focus.
    QApplication::sendEvent(source.view, &focus);
    QCOMPARE(form->currentPane(), &source);

    if (failure == "copy") {
        // Every file fails to open on the Host; the person skips them all.
        const qint32 code = fromLocal ? FtpProtocol::CodeOffer : FtpProtocol::CodeBlock;
        // The hook is asked with the code of a request: a non-zero result makes that request fail,
        // 0 lets it through. An upload is hit at its offer, a download at its block request.
        fHost->files->setErrorHook([code](qint32 c, const QString&) { return c == code ? 20u : 0u; });
    } else if (failure == "delete") {
        // Only the file delete fails here, so the download before it still succeeds and the move
        // stops halfway.
        fHost->files->setErrorHook([](qint32 c, const QString&) { return c == FtpProtocol::CodeDeleteFile ? 60u : 0u; });
    }
    // Queued before the click that starts the copy. skipAll() fits whatever question comes, so the
    // answers need not be matched to particular questions.
    for (int i = 0; i < 4; ++i)
        fSeam->answerNext(skipAll());
    // Counted after both panes have been navigated, so that the difference at the end comes from
    // the transfer alone.
    const int listingsBefore = listings(*fHost);

    if (move)
        form->findChild<QPushButton*>("pbMove")->click();
    else
        form->findChild<QPushButton*>("pbCopy")->click();
    // The disk, row and task checks below hold only once the copy windows are done.
    waitForCopyForms(form);

    const bool copied = failure != "copy";
    QCOMPARE(QFile::exists(targetFolder + "/one.txt"), copied);
    QCOMPARE(QFile::exists(targetFolder + "/dir/two.txt"), copied);
    if (copied)
        QVERIFY(rowsOf(target).contains("one.txt"));
    // Sources go only after a copy that succeeded, and only with a move.
    const bool sourcesGone = move && failure.isEmpty();
    // When the delete of a moved download fails, copied is true but sourcesGone is false: the
    // files then exist on both sides and the source rows stay.
    QCOMPARE(QFile::exists(sourceFolder + "/one.txt"), !sourcesGone);
    QCOMPARE(QFile::exists(sourceFolder + "/dir/two.txt"), !sourcesGone);
    QCOMPARE(rowsOf(source).contains("one.txt"), !sourcesGone);

    // A remote delete ran only for a remote move whose copy succeeded.
    const bool deleteRan = move && !fromLocal && copied;
    QCOMPARE(taskKinds(*fHost).contains(FtpProtocol::TaskDeleteRemote), deleteRan);
    // The order of the tasks counts: a remote move must end with its delete, after the download. A
    // copy whose files all failed still leaves its upload or download task as the last one.
    QCOMPARE(taskKinds(*fHost).last(), qint32(deleteRan ? FtpProtocol::TaskDeleteRemote
                                                        : (fromLocal ? FtpProtocol::TaskUpload
                                                                     : FtpProtocol::TaskDownload)));
    // The remote pane is listed again after a copy into it, and after a
    // remote move's delete whatever its result; never after a failed copy.
    int expectedListings = listingsBefore;
    // An upload adds one listing, a plain download none, a download with move one. The two
    // conditions exclude each other, since deleteRan needs a remote source, so the total never
    // grows by more than 1.
    if (fromLocal && copied)
        expectedListings += 1;
    if (deleteRan)
        expectedListings += 1;
    QCOMPARE(listings(*fHost), expectedListings);
}

// A local folder moved to the remote pane holds a link to a folder, which
// the upload leaves out: the move deletes what was uploaded and keeps the
// link, with the folder that holds it; a selected link goes as a link.
void TstFtpFormOps::moveDeletesOnlyWhatWasUploaded()
{
    touch(home() + "/up/m/file.txt", "file");
    touch(home() + "/up/m/deep/inner.txt", "inner");
    touch(home() + "/elsewhere/kept.txt", "kept");
    // The same folder is linked twice: once inside the selected folder m, where the upload skips
    // it, and once as a selected entry of its own.
    QVERIFY(QFile::link(home() + "/elsewhere", home() + "/up/m/link"));
    QVERIFY(QFile::link(home() + "/elsewhere", home() + "/up/toplink"));
    QDir().mkpath(remote() + "/in");
    TFtpForm* form = open();
    form->navigate(form->localSide(), home() + "/up");
    form->navigate(form->remoteSide(), remote() + "/in");
    select(form->localSide(), {"m", "toplink"});
    // The last argument asks for a move. The call names both panes, so no focus event is needed
    // here.
    form->startTransfer(form->localSide(), form->remoteSide(), true);
    waitForCopyForms(form);
    QCOMPARE(xvmtest::readFileBytes(remote() + "/in/m/file.txt"), QByteArray("file"));
    QCOMPARE(xvmtest::readFileBytes(remote() + "/in/m/deep/inner.txt"), QByteArray("inner"));
    QVERIFY(!QFileInfo::exists(remote() + "/in/m/link"));
    // The selected link arrives on the Host as a folder with the content of its target.
    QCOMPARE(xvmtest::readFileBytes(remote() + "/in/toplink/kept.txt"), QByteArray("kept"));

    QVERIFY(!QFileInfo::exists(home() + "/up/m/file.txt"));
    QVERIFY(!QFileInfo::exists(home() + "/up/m/deep"));
    // isSymLink() looks at the link itself, whereas exists() follows it to the target.
    QVERIFY(QFileInfo(home() + "/up/m/link").isSymLink());
    // Both checks are needed: exists() is also false for a link whose target is gone, so it alone
    // could not show that the link was removed.
    QVERIFY(!QFileInfo(home() + "/up/toplink").isSymLink());
    QVERIFY(!QFileInfo::exists(home() + "/up/toplink"));
    // Neither link may lead the delete into the folder it points to.
    QCOMPARE(xvmtest::readFileBytes(home() + "/elsewhere/kept.txt"), QByteArray("kept"));
    // m is still listed because it holds the link that was left out; toplink is gone.
    QCOMPARE(rowsOf(form->localSide()), (QStringList{"..", "m"}));
}

void TstFtpFormOps::newFolder_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("folder"); // "" for the computer root
    QTest::addColumn<QString>("typed");  // null: cancelled
    QTest::addColumn<QString>("created");
    QTest::addColumn<QString>("message");
    // Spaces around the name are cut off, while the one inside it stays.
    QTest::newRow("local") << true << "HOME" << "  Made here " << "Made here" << "";
    // Nothing is left after trimming, which counts as no name: no folder and no message.
    QTest::newRow("local, spaces only") << true << "HOME" << "   " << "" << "";
    QTest::newRow("local, cancelled") << true << "HOME" << QString() << "" << "";
    // The folder a comes from init(), so the creation itself fails although the name is allowed.
    QTest::newRow("local, exists") << true << "HOME" << "a" << "" << "Unable to create the folder.";
    QTest::newRow("local, computer root") << true << "" << "x" << "" << "Open a folder first.";
    QTest::newRow("remote drive folder") << false << "C:\\Data" << "New one" << "C:\\Data\\New one" << "";
    // The drive root already ends in a backslash, so the joined path must not get a second one.
    QTest::newRow("remote drive root") << false << "C:\\" << "Top" << "C:\\Top" << "";
    QTest::newRow("remote, computer root") << false << "" << "x" << "" << "Open a folder first.";
    // Names that would leave the folder, or be cut short.
    QTest::newRow("local, slashes") << true << "HOME" << "x/../../y" << "" << kNotAName;
    QTest::newRow("local, dot dot") << true << "HOME" << ".." << "" << kNotAName;
    // Put together from pieces, because a plain C string literal would end at the NUL and the test
    // would type just "a".
    QTest::newRow("local, NUL") << true << "HOME" << QString("a") + QChar(0) + "b" << "" << kNotAName;
    QTest::newRow("remote, backslash") << false << "C:\\Data" << "..\\up" << "" << kNotAName;
    QTest::newRow("remote, dot") << false << "C:\\Data" << "." << "" << kNotAName;
    QTest::newRow("remote, slash") << false << "C:\\Data" << "a/b" << "" << kNotAName;
}

void TstFtpFormOps::newFolder()
{
    QFETCH(bool, local);
    QFETCH(QString, folder);
    QFETCH(QString, typed);
    QFETCH(QString, created);
    QFETCH(QString, message);
    // Maps drive C to the remote folder, so C:\Data in the table is the Data folder made on the
    // next line.
    fHost->files->setDrives({{'C', remote()}});
    QDir().mkpath(remote() + "/Data");
    TFtpForm* form = open();
    TFtpForm::TPane& pane = local ? form->localSide() : form->remoteSide();
    // Turns the placeholders of the table into paths: empty is the computer root, HOME the local
    // folder, anything else is taken as written.
    form->navigate(pane, folder.isEmpty() ? kComputer : folder == "HOME" ? home() : folder);
    QString title;
    QString label;
    QString preset;
    // Queued for the computer root rows as well, where a message box comes instead and
    // folderName() gives its default answer.
    fSeam->answerNext(folderName(typed, &title, &label, &preset));
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(pane.view, &focus);
    form->findChild<QPushButton*>("pbMkDir")->click();

    const auto asked = fSeam->asked();
    // Without an open folder the name is never asked for: the message is the single question, and
    // title, label and preset stay unset.
    if (message == "Open a folder first.") {
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().title, QStringLiteral("File transfer"));
        QCOMPARE(asked.first().text, message);
        return;
    }
    QCOMPARE(title, QStringLiteral("New folder"));
    QCOMPARE(label, QStringLiteral("Folder name:"));
    QCOMPARE(preset, QStringLiteral("New folder"));
    QStringList texts;
    // Index 0 is the name question itself; what follows has to be exactly the expected message, or
    // nothing.
    for (int i = 1; i < asked.size(); ++i)
        texts << asked.at(i).text;
    QCOMPARE(texts, message.isEmpty() ? QStringList() : QStringList{message});
    if (local) {
        if (!created.isEmpty()) {
            QVERIFY(QFileInfo(home() + "/" + created).isDir());
            QVERIFY(rowsOf(pane).contains(created));
        }
        // The whole folder list is compared, not just the new name, so a refused or cancelled row
        // also shows that nothing extra appeared in home().
        QStringList folders{"a", "b"};
        if (!created.isEmpty())
            folders << created;
        QStringList found = QDir(home()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Both lists are sorted because the created name was appended at the end, while the
        // directory listing has an order of its own.
        folders.sort();
        found.sort();
        QCOMPARE(found, folders);
        return;
    }
    // Stays null when no new-folder message reached the Host, and a null string compares equal to
    // the empty created of the refused rows.
    QString requested;
    for (const auto& m : fHost->files->records().value(0).received) {
        if (m.code == FtpProtocol::CodeNewFolder)
            requested = m.fileName;
    }
    QCOMPARE(requested, created);
    if (created.isEmpty())
        return;
    // The row shows the last part only: in "C:\Data\New one" the last backslash is at index 7, so
    // the name starts at 8 and is "New one".
    const QString name = created.mid(created.lastIndexOf('\\') + 1);
    QVERIFY(rowsOf(pane).contains(name));
}

void TstFtpFormOps::deleteSelection_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("local, yes") << true << int(QMessageBox::Yes) << true;
    QTest::newRow("local, no") << true << int(QMessageBox::No) << false;
    // 0 matches neither button, and anything but Yes has to keep the files.
    QTest::newRow("local, escape") << true << 0 << false;
    QTest::newRow("remote, yes") << false << int(QMessageBox::Yes) << true;
    QTest::newRow("remote, no") << false << int(QMessageBox::No) << false;
}

void TstFtpFormOps::deleteSelection()
{
    QFETCH(bool, local);
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    const QString folder = local ? home() : remote();
    touch(folder + "/c.txt");
    // d is never selected, so d/e.txt shows that the delete keeps to the selection.
    touch(folder + "/d/e.txt");
    TFtpForm* form = open();
    TFtpForm::TPane& pane = local ? form->localSide() : form->remoteSide();
    form->navigate(pane, folder);
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(pane.view, &focus);
    // With c.txt four rows are selected, but the parent entry does not count, so the question
    // speaks of 3 items.
    const QStringList names = local ? QStringList{"notes.txt", "a", ".."} : QStringList{"b.txt", "sub", ".."};
    select(pane, names + QStringList{"c.txt"});
    QString defaultButton;
    // The default button has to be read inside the answerer, while the box is known to exist. No
    // as default keeps a stray Return from deleting anything.
    fSeam->answerNext([answer, &defaultButton](const UiSeam::TQuestion& q) {
        auto* box = qobject_cast<QMessageBox*>(q.dialog);
        if (box && box->defaultButton())
            defaultButton = box->defaultButton()->text();
        return UiSeam::TAnswer{answer, {}};
    });
    const int listingsBefore = listings(*fHost);
    form->findChild<QPushButton*>("pbDelete")->click();
    QCOMPARE(fSeam->asked().first().title, QStringLiteral("Delete"));
    QCOMPARE(fSeam->asked().first().text, QStringLiteral("Delete 3 selected item(s)?"));
    QCOMPARE(defaultButton, QStringLiteral("&No"));
    waitForCopyForms(form);
    for (const QString& name : {names.at(0), names.at(1), QString("c.txt")}) {
        QCOMPARE(QFileInfo::exists(folder + "/" + name), !deleted);
        QCOMPARE(rowsOf(pane).contains(name), !deleted);
    }
    QVERIFY(QFile::exists(folder + "/d/e.txt"));
    // A confirmed remote delete costs one listing for the whole selection, not one per item; a
    // refused one costs none.
    if (!local)
        QCOMPARE(listings(*fHost), listingsBefore + (deleted ? 1 : 0));
    // Still just the confirmation: the delete raised no error message.
    QCOMPARE(fSeam->asked().size(), 1);
}

void TstFtpFormOps::deletingALinkKeepsItsTarget()
{
    // A link to a folder goes, not what that folder holds.
    QTemporaryDir outside;
    touch(outside.path() + "/keep.txt");
    QVERIFY(QFile::link(outside.path(), home() + "/link"));
    touch(home() + "/gone/inner/deep.txt");
    // Called without a form. The list mixes a link, a filled folder, a file and a path that does
    // not exist, which must do no harm.
    TFtpForm::deleteLocalPaths({home() + "/link", home() + "/gone", home() + "/notes.txt", home() + "/missing"});
    // Asks about the link itself; the next check asks about the file behind it.
    QVERIFY(!QFileInfo(home() + "/link").isSymLink());
    QVERIFY(QFile::exists(outside.path() + "/keep.txt"));
    QVERIFY(!QFileInfo::exists(home() + "/gone"));
    QVERIFY(!QFileInfo::exists(home() + "/notes.txt"));
}

void TstFtpFormOps::renameLocal()
{
    TFtpForm* form = open();
    TFtpForm::TPane& pane = form->localSide();

    // Only files and folders open the editor.
    select(pane, {".."});
    form->renameSelection(pane);
    // Looks for the line edit of the name editor, which an item view places inside its viewport.
    QVERIFY(!pane.view->viewport()->findChild<QLineEdit*>());

    select(pane, {"notes.txt", "a"});
    form->renameSelection(pane);
    // With two rows selected the editor opens on notes.txt, the first name given to select().
    QCOMPARE(pane.view->currentIndex().data().toString(), QStringLiteral("notes.txt"));
    auto* editor = pane.view->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("notes.txt"));
    editor->setText("  renamed.txt ");
    // Return commits the editor, and the rename then cuts the spaces off the typed name.
    QTest::keyClick(editor, Qt::Key_Return);
    // The model keeps the old name until the pane is listed again.
    QVERIFY(rowsOf(pane).contains("notes.txt"));
    // The rename and the new listing come from the event loop, after the key press has returned;
    // that is why the old name was still there just before.
    QTRY_VERIFY_WITH_TIMEOUT(rowsOf(pane).contains("renamed.txt"), kWaitMs);
    QVERIFY(!rowsOf(pane).contains("notes.txt"));
    // The size of the original notes.txt: the file was renamed, not made anew.
    QCOMPARE(QFile(home() + "/renamed.txt").size(), 5);

    // The same name, also with spaces around it, does nothing.
    form->performRename(pane, home() + "/renamed.txt", 2, "renamed.txt");
    form->performRename(pane, home() + "/renamed.txt", 2, "  renamed.txt  ");
    form->performRename(pane, home() + "/renamed.txt", 2, "   ");
    // Not a file or folder: nothing.
    form->performRename(pane, home() + "/renamed.txt", 6, "other");
    // Covers the four calls above together: none of them raised a message.
    QVERIFY(fSeam->asked().isEmpty());
    QVERIFY(QFile::exists(home() + "/renamed.txt"));

    // A rename that fails is reported (a file onto a folder).
    form->performRename(pane, home() + "/renamed.txt", 2, "a");
    // The folder a from init() is in the way, so the rename fails on disk and not at the check of
    // the name.
    QCOMPARE(fSeam->asked().size(), 1);
    QCOMPARE(fSeam->asked().first().text, QStringLiteral("Unable to rename."));
}

void TstFtpFormOps::renameRemote()
{
    TFtpForm* form = open();
    TFtpForm::TPane& pane = form->remoteSide();
    form->navigate(pane, remote());
    select(pane, {"sub"});
    form->renameSelection(pane);
    auto* editor = pane.view->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText("folder");
    QTest::keyClick(editor, Qt::Key_Return);
    // The Host has to answer and the pane has to be listed again before the new name shows.
    QTRY_VERIFY_WITH_TIMEOUT(rowsOf(pane).contains("folder"), kWaitMs);
    // The content came along, so the folder itself was renamed.
    QVERIFY(QFile::exists(remote() + "/folder/inner.txt"));
    QVERIFY(fSeam->asked().isEmpty());
    bool sent = false;
    // The rename message carries the bare new name, not a full path.
    for (const auto& m : fHost->files->records().value(0).received)
        sent = sent || (m.code == FtpProtocol::CodeRename && m.fileName == "folder");
    QVERIFY(sent);
}

void TstFtpFormOps::renameRefusesNames_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("typed");
    for (const bool local : {true, false}) {
        const char* side = local ? "local" : "remote";
        QTest::addRow("%s, ..", side) << local << "..";
        // Spaces are cut off before the check, so this is refused just like a plain dot.
        QTest::addRow("%s, .", side) << local << " . ";
        QTest::addRow("%s, slash", side) << local << "../notes";
        QTest::addRow("%s, backslash", side) << local << "a\\b";
        QTest::addRow("%s, NUL", side) << local << QString("a") + QChar(0) + "b";
    }
}

// Rename refuses a name that is not a plain name, on both sides, with a
// message: nothing is renamed, and nothing goes to the Host.
void TstFtpFormOps::renameRefusesNames()
{
    QFETCH(bool, local);
    QFETCH(QString, typed);
    TFtpForm* form = open();
    TFtpForm::TPane& pane = local ? form->localSide() : form->remoteSide();
    form->navigate(pane, local ? home() : remote());
    const QString old = (local ? home() : remote()) + (local ? "/notes.txt" : "/b.txt");
    const QStringList before = rowsOf(pane);
    // Skips the name editor and hands over the typed text directly, with 2 as the kind of a file.
    form->performRename(pane, old, 2, typed);
    QCOMPARE(fSeam->asked().size(), 1);
    QCOMPARE(fSeam->asked().first().text, kNotAName);
    QVERIFY(QFile::exists(old));
    QCOMPARE(rowsOf(pane), before);
    // The refusal has to happen in the form, before any request is sent.
    for (const auto& m : fHost->files->records().value(0).received)
        QVERIFY(m.code != FtpProtocol::CodeRename);
    // Hidden entries are counted too, so a stray dot name would show. Locally these are notes.txt,
    // a and b, remotely b.txt and sub.
    QCOMPARE(QDir(local ? home() : remote()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
             local ? 3 : 2);
}

void TstFtpFormOps::contextMenu_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("folder"); // "" for the computer root
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QStringList>("enabled");
    QTest::newRow("local, nothing selected") << true << "HOME" << QStringList() << QStringList{"New folder"};
    QTest::newRow("local, a file") << true << "HOME" << QStringList{"notes.txt"}
                                   << QStringList{"Copy", "Move", "Edit", "Rename", "New folder", "Delete"};
    // The parent entry counts as no selection, so the menu equals the one with nothing selected.
    QTest::newRow("local, parent entry") << true << "HOME" << QStringList{".."} << QStringList{"New folder"};
    QTest::newRow("remote, computer root") << false << "" << QStringList{"/"} << QStringList();
    // A folder lacks Edit, which the local file has.
    QTest::newRow("remote, a folder") << false << "ROOT" << QStringList{"sub"}
                                      << QStringList{"Copy", "Move", "Rename", "New folder", "Delete"};
}

void TstFtpFormOps::contextMenu()
{
    QFETCH(bool, local);
    QFETCH(QString, folder);
    QFETCH(QStringList, selection);
    QFETCH(QStringList, enabled);
    TFtpForm* form = open();
    TFtpForm::TPane& pane = local ? form->localSide() : form->remoteSide();
    form->navigate(pane, folder.isEmpty() ? kComputer : folder == "HOME" ? home() : remote());
    select(pane, selection);
    // Built without a parent, so the unique_ptr is the sole owner and deletes it at the end of the
    // test.
    std::unique_ptr<QMenu> menu(form->buildContextMenu(pane, nullptr));
    QStringList texts;
    // Separators become "|", so that one comparison covers the texts, their order and the
    // grouping.
    for (const QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    QCOMPARE(texts, (QStringList{"Copy", "Move", "|", "Edit", "Rename", "New folder", "|", "Delete"}));
    QCOMPARE(enabledEntries(*menu), enabled);

    // An entry runs its operation on this pane once the menu has closed.
    if (enabled.contains("New folder")) {
        fSeam->answerNext(folderName("From menu"));
        for (QAction* a : menu->actions()) {
            if (a->text() == "New folder")
                a->trigger();
        }
        // trigger() must only schedule the operation: the folder is not there yet and appears once
        // the event loop runs.
        QVERIFY(!rowsOf(pane).contains("From menu"));
        QTRY_VERIFY_WITH_TIMEOUT(rowsOf(pane).contains("From menu"), kWaitMs);
    }

    // Opening the menu makes its pane active.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Selected again, since the new folder has caused the pane to be listed anew.
    select(pane, selection);
    form->showContextMenu(pane, QPoint(40, 30));
    QCOMPARE(form->currentPane(), &pane);
    // The menu is opened without blocking, so the test goes on and waits until it is the active
    // popup.
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu*>(QApplication::activePopupWidget()), kWaitMs);
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // For looking at under Xvfb (XVM_TEST_GRAB_DIR).
    xvmtest::grabScreenForViewing(QStringLiteral("ftp-context-menu-") + QTest::currentDataTag());
    // Goes null when the menu is destroyed, which shows that a closed menu does not linger.
    QPointer<QMenu> guard(shown);
    shown->close();
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), kWaitMs);
}

void TstFtpFormOps::refreshKeepsHistoryAndRows()
{
    TFtpForm* form = open();
    // Going into a and back gives the local pane a back history, which the refresh must neither
    // extend nor clear.
    form->navigate(form->localSide(), home() + "/a");
    form->navigate(form->localSide(), home());
    form->navigate(form->remoteSide(), remote());
    select(form->localSide(), {"notes.txt"});
    // The current row is set apart from the selection, as it is what the test looks for after the
    // refresh.
    form->localSide().view->setCurrentIndex(form->localSide().view->selectionModel()->selectedRows().first());
    select(form->remoteSide(), {"b.txt"});
    form->remoteSide().view->setCurrentIndex(form->remoteSide().view->selectionModel()->selectedRows().first());
    // Made behind the form's back, so they can show up only through a new listing.
    touch(home() + "/new.txt");
    touch(remote() + "/new.txt");
    // Copies taken before the refresh, to compare with the lists afterwards.
    const auto localBack = form->localSide().backHistory;
    const auto remoteBack = form->remoteSide().backHistory;
    form->onRefresh();
    // Checked without a wait: both panes are already listed again when onRefresh() returns.
    QVERIFY(rowsOf(form->localSide()).contains("new.txt"));
    QVERIFY(rowsOf(form->remoteSide()).contains("new.txt"));
    QCOMPARE(form->localSide().backHistory, localBack);
    QCOMPARE(form->remoteSide().backHistory, remoteBack);
    QCOMPARE(form->localSide().view->currentIndex().data().toString(), QStringLiteral("notes.txt"));
    QCOMPARE(form->remoteSide().view->currentIndex().data().toString(), QStringLiteral("b.txt"));
}

void TstFtpFormOps::closingWithCopiesRunning_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("stop them") << int(QMessageBox::No);
    QTest::newRow("let them finish") << int(QMessageBox::Yes);
    QTest::newRow("cancel") << int(QMessageBox::Cancel);
}

// Closing with two downloads running asks first, naming them: No stops them
// (the event log keeps what was stopped), Yes lets them finish and then
// closes, Cancel keeps the window.
void TstFtpFormOps::closingWithCopiesRunning()
{
    QFETCH(int, answer);
    for (int i = 0; i < 6; ++i)
        touch(remote() + "/many/f" + QString::number(i) + ".bin", xvmtest::pattern(2000, i));
    // Slows the Host's replies down so that both copies are still running when the window is
    // closed.
    fHost->files->setReplyDelay(50);
    TFtpForm* form = open();
    form->show();
    form->navigate(form->remoteSide(), remote() + "/many");
    // Takes in the parent entry as well, which the selection leaves out.
    form->remoteSide().view->selectAll();
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(form->remoteSide().view, &focus);
    QDir().mkpath(home() + "/one");
    QDir().mkpath(home() + "/two");
    form->navigate(form->localSide(), home() + "/one");
    form->onCopy();
    // The local pane moves on while the first copy runs. That copy must keep its target, one,
    // while the second goes to two.
    form->navigate(form->localSide(), home() + "/two");
    form->onCopy();
    QCOMPARE(form->findChildren<TFtpCopyForm*>().size(), 2);
    QList<QSignalSpy*> spies;
    for (TFtpCopyForm* copy : form->findChildren<TFtpCopyForm*>())
        spies << new QSignalSpy(copy, &TFtpCopyForm::completed);
    // QVERIFY and QCOMPARE leave the function on failure, so the spies are freed by a guard and
    // not at the end.
    const auto cleanup = qScopeGuard([&spies] { qDeleteAll(spies); });
    // f1.bin in both folders shows that each copy is well under way, with the later files still to
    // come.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home() + "/one/f1.bin") && QFile::exists(home() + "/two/f1.bin"), kWaitMs);

    QMessageBox::StandardButtons offered;
    fSeam->answerNext([answer, &offered](const UiSeam::TQuestion& q) {
        if (auto* box = qobject_cast<QMessageBox*>(q.dialog))
            offered = box->standardButtons();
        return UiSeam::TAnswer{answer, {}};
    });
    form->close();
    QCOMPARE(fSeam->asked().size(), 1);
    QCOMPARE(fSeam->asked().first().title, QStringLiteral("File transfer"));
    // Each running copy gets a line with its first three names; the other three of the six files
    // are cut to an ellipsis.
    QCOMPARE(fSeam->asked().first().text,
             QStringLiteral("These copies are still running:\n"
                            "Downloading files: f0.bin, f1.bin, f2.bin, …\n"
                            "Downloading files: f0.bin, f1.bin, f2.bin, …\n\n"
                            "Let them finish before the window closes? With No they are stopped."));
    QCOMPARE(offered, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

    if (answer == QMessageBox::Cancel) {
        // The window and its task must survive, and both copies run on to their end with one
        // completed signal each.
        QVERIFY(!fForm.isNull());
        QVERIFY(form->task());
        waitForCopyForms(form);
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->count(), 1);
        QVERIFY(QFile::exists(home() + "/one/f5.bin") && QFile::exists(home() + "/two/f5.bin"));
        return;
    }
    if (answer == QMessageBox::Yes) {
        // Open until both have finished; then it closes by itself.
        QVERIFY(!fForm.isNull());
        // Nobody closes the window a second time: it goes away once both copies have finished.
        QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->count(), 1);
        QVERIFY(QFile::exists(home() + "/one/f5.bin") && QFile::exists(home() + "/two/f5.bin"));
        QVERIFY(!fHost->log->has("stopped at close"));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    const auto records = fHost->files->records();
    // One channel of the form and one for each of the two copies.
    QCOMPARE(records.size(), 3);
    // The Host may notice the closed channels a little later. The macro evaluates the lambda anew
    // on each try, so it fetches fresh records; the copy taken above would never change.
    QTRY_VERIFY_WITH_TIMEOUT(
        [this] {
            for (const auto& r : fHost->files->records()) {
                if (!r.closed)
                    return false;
            }
            return true;
        }(),
        kWaitMs);
    QVERIFY(fHost->released());
    // A stopped copy does not report completion.
    for (QSignalSpy* spy : spies)
        QCOMPARE(spy->count(), 0);
    // The last of the six files was never reached, so the copies really stopped early.
    QVERIFY(!QFile::exists(home() + "/one/f5.bin"));
    // One log entry for each stopped copy. Both loaded the same files, so the text is the same and
    // is counted twice.
    QCOMPARE(fHost->log->count("File transfer \"Test host\": stopped at close: Downloading files: f0.bin, f1.bin, "
                               "f2.bin, …"),
             2);
}

// The test class is declared in this source file and not in a header, so its moc file has to be
// included below for Q_OBJECT and the private slots to work.
QTEST_MAIN(TstFtpFormOps)
#include "tst_ftpformops.moc"
