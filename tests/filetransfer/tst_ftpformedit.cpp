// Editing remote files from the file manager against the test Host
// (offscreen, what is opened captured by a URL handler): the size limit,
// the temporary copy and its folder, uploads on activation only after a
// change, the reload only while the pane still shows the folder, copies that
// are gone, what is not edited, and the close (and the program's end) with
// an edited copy not uploaded or an edit's download still running.

#include "ftpformfixture.h"
#include "ftpformpanes.h"
#include "ftptestsupport.h"
#include "seamfixture.h"
#include "testdata.h"

#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ftptaskviewer.h"
#include "filetransfer/ui/ftpcopyform.h"
#include "filetransfer/ui/ftpform.h"
#include "filetransfer/ui/ftpsortproxy.h"

#include "widgets/apptheme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <memory>

using xvmtest::FtpHostFixture;
using xvmtest::select;
using xvmtest::listings;
using xvmtest::SeamFixture;

namespace {

constexpr int kWaitMs = 30000;

// What the system was asked to open.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

int tasksOf(const FtpHostFixture& host, qint32 kind)
{
    int n = 0;
    for (const auto& r : host.files->records())
        n += r.taskKind == kind ? 1 : 0;
    return n;
}

// A save by the editing program: new content and a later time.
void saveCopy(const QString& path, const QByteArray& bytes, int secondsLater)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(secondsLater), QFileDevice::FileModificationTime));
}

// The upload's question about the file that is there: "Replace".
SeamFixture::Answerer replace()
{
    return [](const UiSeam::TQuestion& q) {
        if (auto* box = qobject_cast<QMessageBox*>(q.dialog)) {
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == QLatin1String("Replace")) {
                    button->click();
                    return UiSeam::TAnswer{1, {}};
                }
            }
        }
        return UiSeam::TAnswer{};
    };
}

// The close's question: answered with `result`; the buttons it offered.
SeamFixture::Answerer closeAnswer(int result, QMessageBox::StandardButtons* offered)
{
    return [result, offered](const UiSeam::TQuestion& q) {
        if (auto* box = qobject_cast<QMessageBox*>(q.dialog))
            *offered = box->standardButtons();
        return UiSeam::TAnswer{result, {}};
    };
}

// The upload's question about the file that is there, or a question of the
// copy: the button with this text.
SeamFixture::Answerer click(const QString& text)
{
    return [text](const UiSeam::TQuestion& q) {
        if (auto* box = qobject_cast<QMessageBox*>(q.dialog)) {
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == text) {
                    button->click();
                    return UiSeam::TAnswer{1, {}};
                }
            }
        }
        return UiSeam::TAnswer{QMessageBox::Ok, {}};
    };
}

const QString kUnsaved = QStringLiteral("These edited files have changes that the remote computer does not have yet:\n%1"
                                        "\n\nUpload the changes before the window closes? With No they stay only in "
                                        "the edited copies.");
const QString kRunning = QStringLiteral("These copies are still running:\n%1\n\nLet them finish before the window "
                                        "closes? With No they are stopped.");
// The event-log line of an edit whose download ended once the close was
// decided: the remote file, the copy.
const QString kNotOpened = QStringLiteral("File transfer \"Test host\": %1 was not opened for editing: its download "
                                          "ended after the window's close was decided; the copy is at %2");

} // namespace

class TstFtpFormEdit : public xvmtest::FtpFormTest
{
    Q_OBJECT

public:
    TstFtpFormEdit() : FtpFormTest(kWaitMs) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void sizeLimit_data();
    void sizeLimit();
    void editAndUpload();
    void uploadOnActivation();
    void notEdited_data();
    void notEdited();
    void localFile();
    void noProgramSaysSo_data();
    void noProgramSaysSo();
    void closingWithUnsavedEdits_data();
    void closingWithUnsavedEdits();
    void closeCancelledAfterFailedUpload();
    void quitUploadsFirst_data();
    void quitUploadsFirst();
    void refusedUploadSaysSo_data();
    void refusedUploadSaysSo();

private:
    // The window, its remote pane on the Host's folder and focused.
    TFtpForm* open();
    // The remote pane is the active one.
    static void focusRemote(TFtpForm* form);
    // Edits the remote file through the button; the local copy opened.
    QString editRemote(TFtpForm* form, const QString& name);
    // The same, without waiting for the download.
    static void startEdit(TFtpForm* form, const QString& name);
    // The one edit's download ended and was not opened: its copy holds
    // `bytes`, and the event log names the remote file and the copy.
    void verifyNotOpened(const QString& name, const QByteArray& bytes) const;
    QStringList editFolders() const
    {
        return QDir(fTemp.path()).entryList({"xvm_edit_*"}, QDir::Dirs);
    }

    QTemporaryDir fTemp;
    OpenedUrls fOpened;
};

void TstFtpFormEdit::initTestCase()
{
    setUpHome();
    qputenv("TMPDIR", QFile::encodeName(fTemp.path()));
    QCOMPARE(QDir::tempPath(), fTemp.path());
    QDesktopServices::setUrlHandler("file", &fOpened, "open");
}

void TstFtpFormEdit::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler("file");
}

void TstFtpFormEdit::init()
{
    fOpened.urls.clear();
    startHost();
    xvmtest::writeFile(remote() + "/doc.txt", "original");
    xvmtest::writeFile(remote() + "/other.txt", "other");
    QDir().mkpath(remote() + "/sub");
}

void TstFtpFormEdit::cleanup()
{
    stopAll();
    for (const QString& folder : editFolders())
        QDir(fTemp.filePath(folder)).removeRecursively();
}

TFtpForm* TstFtpFormEdit::open()
{
    FtpFormTest::open()->navigate(fForm->remoteSide(), remote());
    focusRemote(fForm);
    return fForm;
}

void TstFtpFormEdit::focusRemote(TFtpForm* form)
{
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(form->remoteSide().view, &focus);
}

void TstFtpFormEdit::startEdit(TFtpForm* form, const QString& name)
{
    select(form->remoteSide(), {name});
    form->findChild<QPushButton*>("pbEdit")->click();
}

void TstFtpFormEdit::verifyNotOpened(const QString& name, const QByteArray& bytes) const
{
    const QStringList copies = editFolders();
    QCOMPARE(copies.size(), 1);
    const QString copy = fTemp.filePath(copies.first() + "/" + name);
    QCOMPARE(xvmtest::readFileBytes(copy), bytes);
    QCOMPARE(fHost->log->levelOf(kNotOpened.arg(remote() + "/" + name, copy)), TLogLevel::Warning);
}

QString TstFtpFormEdit::editRemote(TFtpForm* form, const QString& name)
{
    const qsizetype before = fOpened.urls.size();
    startEdit(form, name);
    waitForCopyForms(form);
    if (fOpened.urls.size() != before + 1)
        return {};
    return fOpened.urls.last().toLocalFile();
}

void TstFtpFormEdit::sizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("edited");
    QTest::newRow("at the limit") << qint64(52428800) << true;
    QTest::newRow("one byte over") << qint64(52428801) << false;
}

void TstFtpFormEdit::sizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, edited);
    {
        QFile big(remote() + "/big.bin");
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(size));
    }
    TFtpForm* form = open();
    const QString local = editRemote(form, "big.bin");
    if (edited) {
        QVERIFY(fSeam->asked().isEmpty());
        QCOMPARE(QFileInfo(local).size(), size);
        QCOMPARE(form->editedFiles().size(), 1);
        return;
    }
    QVERIFY(local.isEmpty());
    QCOMPARE(fSeam->asked().size(), 1);
    QCOMPARE(fSeam->asked().first().title, QStringLiteral("Edit"));
    const QLocale locale;
    QCOMPARE(fSeam->asked().first().text,
             QStringLiteral("The file is too large to edit (%1).\nThe edit size limit is %2.")
                 .arg(locale.formattedDataSize(size, 2, QLocale::DataSizeTraditionalFormat),
                      locale.formattedDataSize(52428800, 2, QLocale::DataSizeTraditionalFormat)));
    QCOMPARE(tasksOf(*fHost, FtpProtocol::TaskDownload), 0);
    QVERIFY(editFolders().isEmpty());
    QVERIFY(form->editedFiles().isEmpty());
}

void TstFtpFormEdit::editAndUpload()
{
    TFtpForm* form = open();
    const QString local = editRemote(form, "doc.txt");
    QVERIFY(!local.isEmpty());
    QCOMPARE(xvmtest::readFileBytes(local), QByteArray("original"));
    QCOMPARE(QFileInfo(local).fileName(), QStringLiteral("doc.txt"));
    // A folder of its own, made for this edit, for this user only.
    const QFileInfo folder(QFileInfo(local).absolutePath());
    QCOMPARE(folder.absolutePath(), fTemp.path());
    QVERIFY(folder.fileName().startsWith("xvm_edit_"));
    QCOMPARE(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                     QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
             QFileDevice::Permissions());
    QCOMPARE(form->editedFiles().value(local).remoteFolder, remote());
    QCOMPARE(form->editedFiles().value(local).modified, QFileInfo(local).lastModified().toMSecsSinceEpoch());

    // Nothing changed: nothing uploaded.
    form->checkEditedFiles();
    QCOMPARE(tasksOf(*fHost, FtpProtocol::TaskUpload), 0);

    // Saved twice before coming back: one upload, and the pane that still
    // shows the folder is listed again.
    saveCopy(local, "first", 10);
    saveCopy(local, "edited", 20);
    int before = listings(*fHost);
    fSeam->answerNext(replace());
    form->checkEditedFiles();
    form->checkEditedFiles();
    waitForCopyForms(form);
    QCOMPARE(tasksOf(*fHost, FtpProtocol::TaskUpload), 1);
    QCOMPARE(xvmtest::readFileBytes(remote() + "/doc.txt"), QByteArray("edited"));
    QCOMPARE(listings(*fHost), before + 1);

    // Editing the same file again: a second, independent copy.
    const QString second = editRemote(form, "doc.txt");
    QVERIFY(!second.isEmpty());
    QVERIFY(second != local);
    QCOMPARE(form->editedFiles().size(), 2);

    // The pane has moved on: uploaded, but that folder is not listed.
    form->navigate(form->remoteSide(), remote() + "/sub");
    saveCopy(local, "later", 30);
    before = listings(*fHost);
    fSeam->answerNext(replace());
    form->checkEditedFiles();
    waitForCopyForms(form);
    QCOMPARE(tasksOf(*fHost, FtpProtocol::TaskUpload), 2);
    QCOMPARE(xvmtest::readFileBytes(remote() + "/doc.txt"), QByteArray("later"));
    QCOMPARE(listings(*fHost), before);

    // A copy the person deleted leaves the table, without a message.
    QVERIFY(QFile::remove(second));
    form->checkEditedFiles();
    QCOMPARE(form->editedFiles().keys(), QList<QString>{local});
    QCOMPARE(tasksOf(*fHost, FtpProtocol::TaskUpload), 2);
    // The only questions were the upload's, one per upload.
    QCOMPARE(fSeam->asked().size(), 2);
    for (const auto& asked : fSeam->asked())
        QVERIFY2(asked.text.endsWith(QStringLiteral("/doc.txt\" already exists. Replace it?")), qPrintable(asked.text));
}

void TstFtpFormEdit::uploadOnActivation()
{
    TFtpForm* form = open();
    form->show();
    const QString local = editRemote(form, "other.txt");
    QVERIFY(!local.isEmpty());
    saveCopy(local, "changed", 10);
    fSeam->answerNext(replace());
    // Another window takes the focus, then the file manager has it again.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(elsewhere.isActiveWindow(), kWaitMs);
    form->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(tasksOf(*fHost, FtpProtocol::TaskUpload) == 1, kWaitMs);
    waitForCopyForms(form);
    QCOMPARE(xvmtest::readFileBytes(remote() + "/other.txt"), QByteArray("changed"));
}

void TstFtpFormEdit::notEdited_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QString>("path"); // the row's path, when set
    QTest::addColumn<QString>("message");
    const QString badName = QStringLiteral("This file cannot be edited: its name is not a plain file name.");
    QTest::newRow("two files") << QStringList{"doc.txt", "other.txt"} << QString() << QString();
    QTest::newRow("a folder") << QStringList{"sub"} << QString() << QString();
    QTest::newRow("the parent entry") << QStringList{".."} << QString() << QString();
    QTest::newRow("nothing") << QStringList() << QString() << QString();
    QTest::newRow("name ..") << QStringList{"doc.txt"} << "/srv/.." << badName;
    QTest::newRow("name .") << QStringList{"doc.txt"} << "/srv/." << badName;
    QTest::newRow("empty name") << QStringList{"doc.txt"} << "" << badName;
    QTest::newRow("drive root") << QStringList{"doc.txt"} << "C:\\" << badName;
}

void TstFtpFormEdit::notEdited()
{
    QFETCH(QStringList, selection);
    QFETCH(QString, path);
    QFETCH(QString, message);
    TFtpForm* form = open();
    TFtpForm::TPane& pane = form->remoteSide();
    select(pane, selection);
    if (!path.isNull()) {
        // A Host that names a file so.
        const QModelIndex row = pane.proxy->mapToSource(pane.view->selectionModel()->selectedRows().first());
        pane.model->itemFromIndex(row)->setData(path, TFtpForm::PathRole);
    }
    std::unique_ptr<QMenu> menu(form->buildContextMenu(pane, nullptr));
    bool editEnabled = false;
    for (const QAction* a : menu->actions())
        editEnabled = editEnabled || (a->text() == "Edit" && a->isEnabled());
    QCOMPARE(editEnabled, selection.size() == 1 && selection.first() == "doc.txt");
    form->editSelection(pane);
    waitForCopyForms(form);
    QCOMPARE(fSeam->asked().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(fSeam->asked().first().text, message);
    QVERIFY(fOpened.urls.isEmpty());
    QVERIFY(editFolders().isEmpty());
    QCOMPARE(tasksOf(*fHost, FtpProtocol::TaskDownload), 0);
}

void TstFtpFormEdit::localFile()
{
    xvmtest::writeFile(fHome.path() + "/local.txt", "here");
    TFtpForm* form = open();
    form->navigate(form->localSide(), fHome.path());
    select(form->localSide(), {"local.txt"});
    // From the context menu: opened where it is, nothing copied or recorded.
    std::unique_ptr<QMenu> menu(form->buildContextMenu(form->localSide(), nullptr));
    for (QAction* a : menu->actions()) {
        if (a->text() == "Edit")
            a->trigger();
    }
    QTRY_COMPARE_WITH_TIMEOUT(fOpened.urls.size(), 1, kWaitMs);
    QCOMPARE(fOpened.urls.first(), QUrl::fromLocalFile(fHome.path() + "/local.txt"));
    QVERIFY(form->editedFiles().isEmpty());
    QVERIFY(editFolders().isEmpty());
    QVERIFY(form->findChildren<TFtpCopyForm*>().isEmpty());
}

void TstFtpFormEdit::noProgramSaysSo_data()
{
    QTest::addColumn<bool>("local");
    QTest::newRow("local") << true;
    QTest::newRow("remote") << false;
}

// No program is associated with the file (none to open it with here: no
// handler and nothing on the PATH): "Edit" says so; a remote copy stays
// recorded, and is uploaded when it changes.
void TstFtpFormEdit::noProgramSaysSo()
{
    QFETCH(bool, local);
    QTemporaryDir emptyPath;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(emptyPath.path()));
    QDesktopServices::unsetUrlHandler("file");
    const auto restore = qScopeGuard([this, path] {
        qputenv("PATH", path);
        QDesktopServices::setUrlHandler("file", &fOpened, "open");
    });
    xvmtest::writeFile(fHome.path() + "/local.txt", "here");
    TFtpForm* form = open();
    TFtpForm::TPane& pane = local ? form->localSide() : form->remoteSide();
    if (local)
        form->navigate(pane, fHome.path());
    select(pane, {local ? "local.txt" : "doc.txt"});
    form->editSelection(pane);
    waitForCopyForms(form);
    QTRY_COMPARE_WITH_TIMEOUT(fSeam->asked().size(), 1, kWaitMs);
    QCOMPARE(fSeam->asked().first().title, QStringLiteral("Edit"));
    const QString text = fSeam->asked().first().text;
    QVERIFY2(text.startsWith(QStringLiteral("No program is associated with \"%1\": it cannot be opened.")
                                 .arg(local ? "local.txt" : "doc.txt")),
             qPrintable(text));
    if (local) {
        QVERIFY(form->editedFiles().isEmpty());
        return;
    }
    QCOMPARE(form->editedFiles().size(), 1);
    const QString copy = form->editedFiles().keys().first();
    QVERIFY(text.endsWith(QStringLiteral("The copy is at %1; changes saved there are uploaded when this window "
                                         "becomes active again.")
                              .arg(copy)));
    saveCopy(copy, "saved elsewhere", 10);
    fSeam->answerNext(replace());
    form->checkEditedFiles();
    waitForCopyForms(form);
    QCOMPARE(xvmtest::readFileBytes(remote() + "/doc.txt"), QByteArray("saved elsewhere"));
}

void TstFtpFormEdit::closingWithUnsavedEdits_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("answer");
    // A copy saved after the last look.
    QTest::newRow("edited: Yes uploads it") << "edited" << int(QMessageBox::Yes);
    QTest::newRow("edited: No closes without") << "edited" << int(QMessageBox::No);
    QTest::newRow("edited: Cancel stays open") << "edited" << int(QMessageBox::Cancel);
    // "Edit" chosen just before the close: its download still runs.
    QTest::newRow("downloading: Yes lets it finish") << "downloading" << int(QMessageBox::Yes);
    // The download ends while the question is open.
    QTest::newRow("downloaded while asked: Yes") << "asked" << int(QMessageBox::Yes);
    QTest::newRow("downloaded while asked: No") << "asked" << int(QMessageBox::No);
    QTest::newRow("downloaded while asked: Cancel") << "asked" << int(QMessageBox::Cancel);
}

// Closing asks about an edited copy saved after the last look, or an edit's
// download still running, naming it. Yes uploads the copy over the remote
// file without asking again, or lets the download end, and closes once that
// has ended; No closes with the change left in the copy (said in the event
// log); Cancel stays open. A download that ends once the close is decided
// opens nothing (the window that would upload the saves is going) and the
// event log names the file; one that ends while the question is open waits
// for the answer.
void TstFtpFormEdit::closingWithUnsavedEdits()
{
    QFETCH(QString, what);
    QFETCH(int, answer);
    TFtpForm* form = open();
    form->show();
    QString local;
    if (what == "edited") {
        local = editRemote(form, "doc.txt");
        QVERIFY(!local.isEmpty());
        // Nothing changed yet: closing would ask nothing.
        QVERIFY(form->unsavedEdits().isEmpty());
        saveCopy(local, "changed", 10);
        QCOMPARE(form->unsavedEdits(), QList<QString>{local});
    } else {
        startEdit(form, "doc.txt");
    }
    QMessageBox::StandardButtons offered;
    qsizetype openedWhileAsked = -1;
    if (what == "asked") {
        // The person reads the question while the download ends.
        fSeam->answerNext([this, form, answer, &offered, &openedWhileAsked](const UiSeam::TQuestion& q) {
            if (auto* box = qobject_cast<QMessageBox*>(q.dialog))
                offered = box->standardButtons();
            const bool ended = QTest::qWaitFor(
                [form] {
                    const auto copies = form->findChildren<TFtpCopyForm*>();
                    return std::all_of(copies.begin(), copies.end(), [](const TFtpCopyForm* c) { return c->isOver(); });
                },
                kWaitMs);
            // -1: the download never ended.
            openedWhileAsked = ended ? fOpened.urls.size() : -1;
            return UiSeam::TAnswer{answer, {}};
        });
    } else {
        fSeam->answerNext(closeAnswer(answer, &offered));
    }
    form->close();
    QVERIFY(!fSeam->asked().isEmpty());
    if (what == "edited")
        QCOMPARE(fSeam->asked().first().text, kUnsaved.arg(remote() + "/doc.txt"));
    else
        QCOMPARE(fSeam->asked().first().text, kRunning.arg("Downloading files: doc.txt"));
    QCOMPARE(offered, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (what == "asked")
        QCOMPARE(openedWhileAsked, qsizetype(0));
    if (answer == QMessageBox::Cancel) {
        QVERIFY(!fForm.isNull());
        QCOMPARE(xvmtest::readFileBytes(remote() + "/doc.txt"), QByteArray("original"));
        if (what == "asked") {
            // Kept open: the edit goes on as if nothing had been asked.
            QTRY_COMPARE_WITH_TIMEOUT(fOpened.urls.size(), 1, kWaitMs);
            QCOMPARE(form->editedFiles().keys(), QList<QString>{fOpened.urls.first().toLocalFile()});
        } else {
            QVERIFY(form->findChildren<TFtpCopyForm*>().isEmpty());
        }
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    // The only question was the close's.
    QCOMPARE(fSeam->asked().size(), 1);
    if (what != "edited") {
        QVERIFY(fOpened.urls.isEmpty());
        QCOMPARE(tasksOf(*fHost, FtpProtocol::TaskUpload), 0);
        verifyNotOpened("doc.txt", "original");
        if (QTest::currentTestFailed())
            return;
        // It ended, before the answer or after a Yes: nothing was stopped.
        QVERIFY(!fHost->log->has("stopped at close"));
        return;
    }
    const QString kept = QStringLiteral("File transfer \"Test host\": the changes to %1/doc.txt were not uploaded; "
                                        "the edited copy is kept at %2")
                             .arg(remote(), local);
    if (answer == QMessageBox::Yes) {
        QCOMPARE(xvmtest::readFileBytes(remote() + "/doc.txt"), QByteArray("changed"));
        QCOMPARE(tasksOf(*fHost, FtpProtocol::TaskUpload), 1);
        QVERIFY(!fHost->log->has(kept));
        return;
    }
    QCOMPARE(xvmtest::readFileBytes(remote() + "/doc.txt"), QByteArray("original"));
    QCOMPARE(tasksOf(*fHost, FtpProtocol::TaskUpload), 0);
    QCOMPARE(fHost->log->levelOf(kept), TLogLevel::Warning);
    QCOMPARE(xvmtest::readFileBytes(local), QByteArray("changed"));
}

// The close's Yes keeps the window open while the uploads run: meanwhile
// Edit is off (an edit downloaded now could not be uploaded), and an edit
// whose download ended while the question was open waits. An upload that
// fails is said, and the question is put again; Cancel keeps the window,
// Edit is on again, and the edit that waited is opened.
void TstFtpFormEdit::closeCancelledAfterFailedUpload()
{
    TFtpForm* form = open();
    form->show();
    const QString local = editRemote(form, "doc.txt");
    QVERIFY(!local.isEmpty());
    saveCopy(local, "changed", 10);
    // The Host answers the upload's offer with an error the viewer does not
    // know: the upload fails.
    fHost->files->setErrorHook([](qint32 code, const QString& path) -> quint32 {
        return code == FtpProtocol::CodeOffer && path.endsWith("/doc.txt") ? 99u : 0u;
    });
    // The window shown meanwhile gave the focus to its first pane.
    focusRemote(form);
    startEdit(form, "other.txt");
    auto* editButton = form->findChild<QPushButton*>("pbEdit");
    const auto editOffered = [form, editButton] {
        select(form->remoteSide(), {"other.txt"});
        std::unique_ptr<QMenu> menu(form->buildContextMenu(form->remoteSide(), nullptr));
        bool inMenu = false;
        for (const QAction* a : menu->actions())
            inMenu = inMenu || (a->objectName() == "actEdit" && a->isEnabled());
        return std::pair{editButton->isEnabled(), inMenu};
    };
    // The person reads the question while the download ends.
    fSeam->answerNext([form](const UiSeam::TQuestion&) {
        (void)QTest::qWaitFor(
            [form] {
                const auto copies = form->findChildren<TFtpCopyForm*>();
                return std::all_of(copies.begin(), copies.end(), [](const TFtpCopyForm* c) { return c->isOver(); });
            },
            kWaitMs);
        return UiSeam::TAnswer{QMessageBox::Yes, {}};
    });
    // The failed upload's report, while the close waits.
    std::pair<bool, bool> offeredWhileWaiting{true, true};
    fSeam->answerNext([&offeredWhileWaiting, editOffered](const UiSeam::TQuestion&) {
        offeredWhileWaiting = editOffered();
        return UiSeam::TAnswer{QMessageBox::Ok, {}};
    });
    fSeam->answerNext(QMessageBox::Ok);
    fSeam->answerNext(QMessageBox::Cancel);
    form->close();
    QTRY_COMPARE_WITH_TIMEOUT(fSeam->asked().size(), 4, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(fOpened.urls.size(), 2, kWaitMs);
    QVERIFY(!fForm.isNull());
    QVERIFY(form->isVisible());
    const auto asked = fSeam->asked();
    QVERIFY2(asked.at(1).text.startsWith("The file transfer finished with errors."), qPrintable(asked.at(1).text));
    QCOMPARE(asked.at(2).text, QStringLiteral("The changes to %1/doc.txt were not uploaded: the file on the remote "
                                              "computer keeps its old content.\nYour edited copy is at %2.")
                                   .arg(remote(), local));
    QCOMPARE(asked.at(3).text, kUnsaved.arg(remote() + "/doc.txt"));
    QCOMPARE(offeredWhileWaiting, std::pair(false, false));
    QCOMPARE(editOffered(), std::pair(true, true));
    // The edit that waited is open and recorded, as if nothing had been asked.
    const QString waited = fOpened.urls.last().toLocalFile();
    QCOMPARE(QFileInfo(waited).fileName(), QStringLiteral("other.txt"));
    QCOMPARE(xvmtest::readFileBytes(waited), QByteArray("other"));
    QVERIFY(form->editedFiles().contains(waited));
    QVERIFY(!fHost->log->has("was not opened for editing"));
    QCOMPARE(xvmtest::readFileBytes(remote() + "/doc.txt"), QByteArray("original"));
}

void TstFtpFormEdit::quitUploadsFirst_data()
{
    QTest::addColumn<bool>("programEnd");
    // edited: a copy saved after the last look; downloading: "Edit" chosen
    // just before; connecting: the same while the edit's dialog still waits
    // for its channel (the quit comes from inside that wait); saved while
    // asked: a second copy saved while the question is open; saved while
    // uploading: the copy saved again once its upload has read it;
    // unreachable: the Host opens no channel any more, so the upload never
    // starts; uploading: the upload of a change still waits for its
    // channel.
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("answer");
    // The answer when the question is put again about what is left (0: it
    // must not be).
    QTest::addColumn<int>("again");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArray>("onHost");
    const QByteArray saved("at the quit");
    const QByteArray original("original");
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    const int cancel = QMessageBox::Cancel;
    QTest::newRow("quit, edited: Yes uploads, then closes") << false << "edited" << yes << 0 << true << saved;
    QTest::newRow("quit, edited: No closes, the Host keeps its content")
        << false << "edited" << no << 0 << true << original;
    QTest::newRow("quit, edited: Cancel keeps the window and the quit")
        << false << "edited" << cancel << 0 << false << original;
    QTest::newRow("quit, downloading: Yes lets it end, opens nothing")
        << false << "downloading" << yes << 0 << true << original;
    QTest::newRow("quit, connecting: Yes lets it end, opens nothing")
        << false << "connecting" << yes << 0 << true << original;
    QTest::newRow("program end, edited: Yes uploads, then closes") << true << "edited" << yes << 0 << true << saved;
    QTest::newRow("program end, downloading: Yes lets it end, opens nothing")
        << true << "downloading" << yes << 0 << true << original;
    QTest::newRow("quit, saved while asked: Yes, asked about it, Yes uploads it too")
        << false << "saved while asked" << yes << yes << true << saved;
    QTest::newRow("program end, saved while asked: No logs both copies")
        << true << "saved while asked" << no << 0 << true << original;
    QTest::newRow("quit, saved while uploading: asked again, Yes uploads the later save")
        << false << "saved while uploading" << yes << yes << true << QByteArray("saved while uploading");
    QTest::newRow("program end, saved while uploading: asked again, No logs it")
        << true << "saved while uploading" << yes << no << true << saved;
    QTest::newRow("quit, unreachable: the failure is said, asked again, No closes")
        << false << "unreachable" << yes << no << true << original;
    QTest::newRow("quit, unreachable: the failure is said, asked again, Cancel keeps the window")
        << false << "unreachable" << yes << cancel << false << original;
    QTest::newRow("program end, unreachable: the failure is said, asked again, No closes")
        << true << "unreachable" << yes << no << true << original;
    QTest::newRow("quit, uploading: No stops it, the copy is named")
        << false << "uploading" << no << 0 << true << original;
}

// The person quits from the main window: the question keeps its Cancel, and
// what Yes chose (the upload of the copy, without a second question, or the
// end of an edit's download) is done before the close returns, so that the
// quit can go on without the window; also when the quit comes while the
// edit's dialog waits for its channel. What is left once that has ended (a
// copy saved meanwhile, an upload that failed, said first) is put to the
// person again before the close returns; a copy left behind is named in
// the event log. At the program's end (once its main loop has ended) the
// same close has no Cancel.
void TstFtpFormEdit::quitUploadsFirst()
{
    QFETCH(bool, programEnd);
    QFETCH(QString, what);
    QFETCH(int, answer);
    QFETCH(int, again);
    QFETCH(bool, closed);
    QFETCH(QByteArray, onHost);
    TFtpForm* form = open();
    form->show();
    if (programEnd) {
        // The program's main loop runs and is told to end.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCOMPARE(QApplication::exec(), 0);
        // The window shown in the loop gave the focus to its first pane.
        focusRemote(form);
    }
    const bool downloads = what == "downloading" || what == "connecting";
    QString local;
    QString other;
    if (!downloads) {
        local = editRemote(form, "doc.txt");
        QVERIFY(!local.isEmpty());
        if (what == "saved while asked") {
            // The window shown meanwhile gave the focus to its first pane.
            focusRemote(form);
            other = editRemote(form, "other.txt");
            QVERIFY(!other.isEmpty());
        }
        saveCopy(local, "at the quit", 10);
        if (what == "uploading") {
            // The Host answers the upload's channel late.
            fHost->files->setSetupDelay(1000);
            form->checkEditedFiles();
        }
    } else {
        // The Host answers the edit's channel late.
        if (what == "connecting")
            fHost->files->setSetupDelay(1000);
        startEdit(form, "doc.txt");
    }
    if (what == "saved while uploading") {
        // Saved once the Host has the upload's bytes, before the upload ends
        // (on the Host's thread).
        const auto once = std::make_shared<std::atomic<bool>>(false);
        fHost->files->setErrorHook([local, once](qint32 code, const QString& path) -> quint32 {
            if (code == FtpProtocol::CodeFileDone && path.endsWith("/doc.txt") && !once->exchange(true)) {
                QFile file(local);
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                    file.write("saved while uploading");
                    file.setFileTime(QDateTime::currentDateTime().addSecs(20), QFileDevice::FileModificationTime);
                }
            }
            return 0;
        });
    }
    if (what == "unreachable") {
        fHost->files->setPreInit(xvmpeer::HostFileTransfer::PreInit::NoReply);
        fSeam->setPause(UiSeam::TPause::FtpTaskWait, 300);
    }
    const qsizetype opened = fOpened.urls.size();
    QMessageBox::StandardButtons offered;
    if (what == "saved while asked") {
        fSeam->answerNext([other, answer, &offered](const UiSeam::TQuestion& q) {
            if (auto* box = qobject_cast<QMessageBox*>(q.dialog))
                offered = box->standardButtons();
            saveCopy(other, "saved while asked", 20);
            return UiSeam::TAnswer{answer, {}};
        });
    } else {
        fSeam->answerNext(closeAnswer(answer, &offered));
    }
    // The copy dialog's failure and the window's word on it: closed.
    if (what == "unreachable") {
        fSeam->answerNext(QMessageBox::Ok);
        fSeam->answerNext(QMessageBox::Ok);
    }
    if (again != 0)
        fSeam->answerNext(again);
    if (what == "connecting") {
        // The quit arrives while the dialog waits for its channel; should
        // the quit's wait hold that wait up, the person gives up on the
        // copy after a while (its Cancel), which the checks below see.
        bool returned = false;
        QTimer::singleShot(200, form, [form, &returned] {
            QVERIFY(form->findChild<TFtpCopyForm*>()->currentTask());
            QVERIFY(!form->findChild<TFtpCopyForm*>()->currentTask()->initDone);
            QVERIFY(form->closeForQuit());
            returned = true;
        });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, form, [form] {
            for (TFtpCopyForm* copy : form->findChildren<TFtpCopyForm*>())
                copy->close();
        });
        giveUp.start(kWaitMs / 3);
        QTRY_VERIFY_WITH_TIMEOUT(returned, kWaitMs);
        QVERIFY(giveUp.isActive());
    } else {
        QCOMPARE(form->closeForQuit(), closed);
        QCOMPARE(form->isVisible(), !closed);
        if (closed) {
            // Everything ended within the close: no task, no copy at work.
            QVERIFY(!form->task());
            for (const TFtpCopyForm* copy : form->findChildren<TFtpCopyForm*>())
                QVERIFY(copy->isOver());
        }
    }
    // Checked as the close returns, before any other event runs: the
    // program goes on ending from here.
    QCOMPARE(offered, programEnd ? QMessageBox::Yes | QMessageBox::No
                                 : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const auto asked = fSeam->asked();
    QStringList texts;
    for (const auto& a : asked)
        texts << a.text;
    QStringList expected{downloads              ? kRunning.arg("Downloading files: doc.txt")
                         : what == "uploading" ? kRunning.arg("Uploading files: doc.txt")
                                               : kUnsaved.arg(remote() + "/doc.txt")};
    if (what == "unreachable") {
        expected << QStringLiteral("Could not establish the file transfer connection.")
                 << QStringLiteral("The changes to %1/doc.txt were not uploaded: the file on the remote computer keeps "
                                   "its old content.\nYour edited copy is at %2.")
                        .arg(remote(), local);
    }
    if (again != 0)
        expected << kUnsaved.arg(remote() + (what == "saved while asked" ? "/other.txt" : "/doc.txt"));
    QCOMPARE(texts, expected);
    QCOMPARE(xvmtest::readFileBytes(remote() + "/doc.txt"), onHost);
    const QString kept = QStringLiteral("File transfer \"Test host\": the changes to %1 were not uploaded; the edited "
                                        "copy is kept at %2");
    if (what == "saved while asked") {
        QCOMPARE(xvmtest::readFileBytes(remote() + "/other.txt"),
                 QByteArray(answer == QMessageBox::Yes ? "saved while asked" : "other"));
        if (answer == QMessageBox::No) {
            QCOMPARE(fHost->log->levelOf(kept.arg(remote() + "/doc.txt", local)), TLogLevel::Warning);
            QCOMPARE(fHost->log->levelOf(kept.arg(remote() + "/other.txt", other)), TLogLevel::Warning);
        }
    }
    if ((what == "saved while uploading" || what == "unreachable") && again == QMessageBox::No)
        QCOMPARE(fHost->log->levelOf(kept.arg(remote() + "/doc.txt", local)), TLogLevel::Warning);
    if (what == "uploading")
        QCOMPARE(fHost->log->levelOf(kept.arg(remote() + "/doc.txt", local)), TLogLevel::Warning);
    if (!closed)
        return;
    if (downloads) {
        QCOMPARE(fOpened.urls.size(), opened);
        verifyNotOpened("doc.txt", "original");
        if (QTest::currentTestFailed())
            return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(fHost->released(), kWaitMs);
}

void TstFtpFormEdit::refusedUploadSaysSo_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("skipped") << "Skip";
    QTest::newRow("cancelled in the question") << "Cancel";
    QTest::newRow("the copy dialog closed") << "close";
}

// An upload of an edit that does not complete tells which file kept its old
// content, and where the changes are; the copy counts as unsaved at close.
void TstFtpFormEdit::refusedUploadSaysSo()
{
    QFETCH(QString, how);
    TFtpForm* form = open();
    form->show();
    const QString local = editRemote(form, "doc.txt");
    QVERIFY(!local.isEmpty());
    saveCopy(local, "refused", 10);
    if (how == "close") {
        // Held at the question about the file that is there; the person
        // closes the dialog instead.
        fSeam->answerNext([form](const UiSeam::TQuestion&) {
            for (TFtpCopyForm* copy : form->findChildren<TFtpCopyForm*>())
                copy->close();
            return UiSeam::TAnswer{};
        });
    } else {
        fSeam->answerNext(click(how));
        // The copy dialog's report of a skipped file.
        if (how == "Skip")
            fSeam->answerNext(QMessageBox::Ok);
    }
    form->checkEditedFiles();
    waitForCopyForms(form);
    const QString told = QStringLiteral("The changes to %1/doc.txt were not uploaded: the file on the remote computer "
                                        "keeps its old content.\nYour edited copy is at %2.")
                             .arg(remote(), local);
    const auto toldAt = [this, &told] {
        const auto asked = fSeam->asked();
        for (qsizetype i = 0; i < asked.size(); ++i) {
            if (asked.at(i).text == told)
                return i;
        }
        return qsizetype(-1);
    };
    QTRY_VERIFY_WITH_TIMEOUT(toldAt() >= 0, kWaitMs);
    QCOMPARE(fSeam->asked().at(toldAt()).title, QStringLiteral("Edit"));
    QCOMPARE(xvmtest::readFileBytes(remote() + "/doc.txt"), QByteArray("original"));
    QVERIFY(form->editedFiles().value(local).notUploaded);
    // Still unsaved: the close names it.
    QCOMPARE(form->unsavedEdits(), QList<QString>{local});
    const int asked = fSeam->asked().size();
    QMessageBox::StandardButtons offered;
    fSeam->answerNext(closeAnswer(QMessageBox::No, &offered));
    form->close();
    QCOMPARE(fSeam->asked().size(), asked + 1);
    QCOMPARE(fSeam->asked().last().text, kUnsaved.arg(remote() + "/doc.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
}

QTEST_MAIN(TstFtpFormEdit)
#include "tst_ftpformedit.moc"
