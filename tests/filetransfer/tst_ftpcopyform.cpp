// The copy-progress dialog against the test Host (offscreen, its boxes
// through the seam): what the tick shows, the end report and completed(),
// Cancel during a question, a channel that fails or never becomes ready,
// and closing during a transfer.

#include "ftptestsupport.h"
#include "seamfixture.h"
#include "testdata.h"
#include "widgetgrab.h"

#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ftptaskviewer.h"
#include "filetransfer/ui/ftpcopyform.h"

#include "core/tickcount.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using xvmtest::FtpHostFixture;
using xvmtest::SeamFixture;

namespace {

// An upper bound in milliseconds, not a delay: the QTRY macros return as soon as their condition
// holds, so the full time is spent only when a test is about to fail.
constexpr int kWaitMs = 20000;

// A request root over files of one folder.
void selectFiles(TMyFtpFileHeader& root, const QString& folder, const QStringList& names)
{
    // Empties the root first, so it holds just the names passed in, in that order. The folder goes
    // into root.fn, which open() hands to the form as the source folder, so this has to run before
    // open().
    root.clearItems();
    root.i_k = TMyFtpFileHeader::KindRequestRoot;
    root.fn = folder;
    for (const QString& name : names) {
        auto* item = new TMyFtpFileHeader();
        item->i_k = TMyFtpFileHeader::KindFile;
        item->fn = folder + '/' + name;
        // The size is read from disk, so the file must exist by now; QFileInfo gives 0 for a
        // missing one. The kind is KindFile for whatever name is passed, including the folder
        // "dir" in localCopy().
        item->s = QFileInfo(item->fn).size();
        root.addItem(item, false);
    }
}

template <typename T>
T* child(QObject* parent, const char* name)
{
    // The search goes through the whole tree below parent and gives null when no object has both
    // the type and the name. Callers use the result at once, so the names must match the object
    // names set in the form.
    return parent->findChild<T*>(QLatin1String(name));
}

// A seam answer that clicks the button with this text in a question box.
SeamFixture::Answerer clickButton(const QString& text)
{
    // The text is captured by value because the answer runs later, when the question comes up,
    // long after this function has returned.
    return [text](const UiSeam::TQuestion& q) {
        if (auto* box = qobject_cast<QMessageBox*>(q.dialog)) {
            for (QAbstractButton* button : box->buttons()) {
                // The comparison is exact, so a changed caption or an added mnemonic "&" means no
                // button is clicked.
                if (button->text() == text)
                    button->click();
            }
        }
        // The same value goes back whether or not a button matched; only the click tells one
        // button from another.
        return UiSeam::TAnswer{1, {}};
    };
}

} // namespace

// Most tests follow one path: fill a selection, set how the Host and the seam behave, open() the
// form, then let a QTRY wait run the event loop, which is what starts the transfer. Host behaviour
// and seam answers must therefore be in place before that first wait. Tests that expect the dialog
// to close by itself set WA_DeleteOnClose and wait for fForm to become null.
class TstFtpCopyForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void titles_data();
    void titles();
    void tickShows_data();
    void tickShows();
    void successShowsNothing();
    void endReport_data();
    void endReport();
    void cancelDuringQuestion();
    void channelNotReady_data();
    void channelNotReady();
    void closingDuringTransferStops();
    void programEndEndsTheWait();
    void localCopy_data();
    void localCopy();

private:
    // Makes the form and keeps it in fForm. The raw pointer it returns dangles once a form with
    // WA_DeleteOnClose has closed, so from then on only fForm may be asked.
    TFtpCopyForm* open(TFtpCopyForm::Action action, const QString& target, TMyFtpFileHeader& selection);
    QString remote() const { return fHost->files->root(); }

    // One folder for the whole run, shared by all tests and data rows; init() empties it so that
    // no file of an earlier row causes a "Replace it?" question.
    QTemporaryDir fLocal;
    std::unique_ptr<FtpHostFixture> fHost;
    std::unique_ptr<SeamFixture> fSeam;
    // Turns null when the form is destroyed, which lets a test see the dialog delete itself and
    // lets cleanup() delete what is left without a double delete.
    QPointer<TFtpCopyForm> fForm;
};

// Qt Test calls this before each test function and again before each data row, so each row gets a
// new Host, a new seam and an empty local folder.
void TstFtpCopyForm::init()
{
    fHost = std::make_unique<FtpHostFixture>();
    fSeam = std::make_unique<SeamFixture>();
    fSeam->setPause(UiSeam::TPause::FtpTaskWait, kWaitMs);
    // removeRecursively() removes the folder itself too, so it has to be made again before a test
    // can write into it.
    QDir(fLocal.path()).removeRecursively();
    QDir().mkpath(fLocal.path());
    // Each file has its own size and pattern: f0.bin has 1000 bytes, f1.bin 1001, up to f11.bin
    // with 1011. Twelve files are needed for the longest row of endReport().
    for (int i = 0; i < 12; ++i)
        xvmtest::writeFile(remote() + "/src/f" + QString::number(i) + ".bin", xvmtest::pattern(1000 + i, i));
}

// Also runs after a failed check, when the form may still be open. The form goes first, while the
// seam and the Host it was working with still exist; deleting a null pointer does nothing, so a
// form that has closed itself is fine.
void TstFtpCopyForm::cleanup()
{
    delete fForm.data();
    fSeam.reset();
    fHost.reset();
}

TFtpCopyForm* TstFtpCopyForm::open(TFtpCopyForm::Action action, const QString& target, TMyFtpFileHeader& selection)
{
    TMyFileTransferConfig config;
    config.user_access = TMyFileTransferConfig::AccessLoggedOnUser;
    fForm = new TFtpCopyForm(fHost->connectionId(), target, selection.fn, action, selection, &config, nullptr);
    return fForm;
}

void TstFtpCopyForm::titles_data()
{
    // The number is cast to TFtpCopyForm::Action in titles(), so these rows also pin the numeric
    // values of the enum that tickShows_data() relies on.
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("title");
    QTest::newRow("download") << 0 << "Downloading files";
    QTest::newRow("upload") << 1 << "Uploading files";
    QTest::newRow("delete") << 2 << "Deleting files";
    QTest::newRow("local copy") << 3 << "Copying files";
}

void TstFtpCopyForm::titles()
{
    QFETCH(int, action);
    QFETCH(QString, title);
    TMyFtpFileHeader selection;
    selectFiles(selection, remote() + "/src", {"f0.bin"});
    // This form lives on the stack and is not put in fForm, so cleanup() does not touch it. It is
    // neither shown nor given a config.
    TFtpCopyForm form(fHost->connectionId(), fLocal.path(), selection.fn, TFtpCopyForm::Action(action), selection,
                      nullptr, nullptr);
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(form.size(), QSize(470, 200));
    QCOMPARE(child<QLabel>(&form, "lbFrom")->text(), QStringLiteral("From:"));
    QCOMPARE(child<QLabel>(&form, "lbSpeed")->text(), QStringLiteral("Speed: -"));
    // A QProgressBar whose minimum and maximum are both 0 shows a busy indicator: the total is
    // unknown until the first tick.
    QCOMPARE(child<QProgressBar>(&form, "pbTotal")->maximum(), 0);
    QCOMPARE(child<QProgressBar>(&form, "pbCurrent")->maximum(), 100);
    // With the Ignored policy the label's size hint does not count in the layout, so a long path
    // cannot widen the dialog.
    QCOMPARE(child<QLabel>(&form, "lbFrom")->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    // Nothing starts before the event loop runs.
    QVERIFY(!form.currentTask());
}

void TstFtpCopyForm::tickShows_data()
{
    // The numbers are those of titles_data(): 0 download, 1 upload, 2 delete.
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("preparing");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("items");
    QTest::addColumn<qint64>("index");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("pos");
    QTest::addColumn<QString>("fromTip");
    QTest::addColumn<QString>("toTip");
    QTest::addColumn<int>("currentMax"); // 0: busy
    QTest::addColumn<int>("currentValue");
    QTest::addColumn<int>("totalValue");
    QTest::addColumn<QString>("speed");
    // Speeds: the start lies ahead of the clock, so no time has passed.
    QTest::newRow("delete, first of 4") << 2 << false << 0ll << 0ll << 4ll << 0ll << 0ll << 0ll << "Deleting: /srv/a"
                                        << "" << 0 << 0 << 25 << "1 of 4 (25%)";
    // The index counts from 0 and the text from 1: index 3 of 4 items shows as "4 of 4", and 4 *
    // 100 / 4 fills the bar. A delete is measured in items, so its byte fields stay 0 and the
    // current bar stays busy.
    QTest::newRow("delete, last of 4") << 2 << false << 0ll << 0ll << 4ll << 3ll << 0ll << 0ll << "Deleting: /srv/d"
                                       << "" << 0 << 0 << 100 << "4 of 4 (100%)";
    // Index 5 of 2 items would come to 300%. The percentage and the bar are held at 100, while the
    // "6 of 2" text keeps the raw numbers.
    QTest::newRow("delete, index past the count") << 2 << false << 0ll << 0ll << 2ll << 5ll << 0ll << 0ll
                                                  << "Deleting: /srv/d" << "" << 0 << 0 << 100 << "6 of 2 (100%)";
    // While the totals are still being gathered the current bar is busy, the total bar stands at 0
    // and the speed line leaves out the "n of m" part.
    QTest::newRow("copy, totals not there") << 0 << true << 0ll << 0ll << 0ll << 0ll << 0ll << 0ll << "From: /srv/a"
                                            << "To: /home/a" << 0 << 0 << 0 << "Speed: 0 bytes/s";
    // The current file is at 1000 of 2000 bytes, so 50; all files together are at 1000 of 4000, so
    // 25. Index 1 shows as "2 of 3".
    QTest::newRow("copy, halfway") << 0 << false << 4000ll << 1000ll << 3ll << 1ll << 2000ll << 1000ll
                                   << "From: /srv/b" << "To: /home/b" << 100 << 50 << 25
                                   << "Speed: 0 bytes/s   —   2 of 3";
    // A size of 0 must not lead to a division by zero or to a busy bar: the current bar keeps its
    // maximum of 100 and stands at 0, while the total is 4000 of 4000, so 100.
    QTest::newRow("copy, empty file") << 1 << false << 4000ll << 4000ll << 1ll << 0ll << 0ll << 0ll
                                      << "From: /home/e" << "To: /srv/e" << 100 << 0 << 100
                                      << "Speed: 0 bytes/s   —   1 of 1";
}

void TstFtpCopyForm::tickShows()
{
    QFETCH(int, action);
    QFETCH(bool, preparing);
    QFETCH(qint64, total);
    QFETCH(qint64, done);
    QFETCH(qint64, items);
    QFETCH(qint64, index);
    QFETCH(qint64, size);
    QFETCH(qint64, pos);
    QFETCH(QString, fromTip);
    QFETCH(QString, toTip);
    QFETCH(int, currentMax);
    QFETCH(int, currentValue);
    QFETCH(int, totalValue);
    QFETCH(QString, speed);
    // The Host does not answer the first request: the task is ready and
    // idle, and only the test writes its progress.
    TMyFtpFileHeader selection;
    // An upload reads from the local side, so it needs a file there and the remote root as its
    // target; the other actions select from the Host's files. In each branch the silent request
    // code is set before open(), so that the first request already goes unanswered.
    if (action == TFtpCopyForm::Upload) {
        xvmtest::writeFile(fLocal.path() + "/up.bin", "abc");
        selectFiles(selection, fLocal.path(), {"up.bin"});
        fHost->files->setNoAnswer(FtpProtocol::CodeUploadStart);
    } else {
        selectFiles(selection, remote() + "/src", {"f0.bin"});
        fHost->files->setNoAnswer(action == TFtpCopyForm::Delete ? FtpProtocol::CodeDeleteFile
                                                                 : FtpProtocol::CodeDownloadStart);
    }
    TFtpCopyForm* form = open(TFtpCopyForm::Action(action), action == 1 ? remote() : fLocal.path(), selection);
    // The task does not exist until the event loop has run, so the pointer is tested before
    // initDone is read.
    QTRY_VERIFY_WITH_TIMEOUT(form->currentTask() && form->currentTask()->initDone, kWaitMs);
    {
        TMyFtpProgress& p = *form->currentTask()->progress;
        // The fields change under one hold of the mutex, so whoever takes the same mutex sees
        // either the old set or the new one. The block ends the hold before onTick() is called.
        QMutexLocker lock(&p.mutex);
        // Cuts the label off the expected tip: in "From: /srv/a" the space is at 5, so mid(6)
        // gives "/srv/a". For an empty tip indexOf() gives -1, and mid(0) of an empty string stays
        // empty.
        p.from = fromTip.mid(fromTip.indexOf(' ') + 1);
        p.to = toTip.mid(toTip.indexOf(' ') + 1);
        p.totalBytes = total;
        p.doneBytes = done;
        p.itemCount = items;
        p.currentIndex = index;
        p.currentSize = size;
        p.currentPos = pos;
        p.preparing = preparing;
        // A start 600000 ticks ahead of now stays in the future for the whole row, so the speed
        // comes out as 0 however slow the machine is.
        p.startTick = TTickCount::getTickCount() + 600000;
    }
    // Called directly, with no event loop in between, so the widgets are compared with just the
    // values written above.
    form->onTick();
    QCOMPARE(child<QLabel>(form, "lbFrom")->toolTip(), fromTip);
    QCOMPARE(child<QLabel>(form, "lbTo")->toolTip(), toTip);
    if (toTip.isEmpty())
        QVERIFY(child<QLabel>(form, "lbTo")->text().isEmpty());
    auto* current = child<QProgressBar>(form, "pbCurrent");
    auto* totalBar = child<QProgressBar>(form, "pbTotal");
    QCOMPARE(current->maximum(), currentMax);
    // A busy bar has no meaningful value, so the row's currentValue counts only when the maximum
    // is above 0.
    if (currentMax > 0)
        QCOMPARE(current->value(), currentValue);
    // The maximum was 0 when the form was made; after a tick it is 100, even in the row that is
    // still preparing.
    QCOMPARE(totalBar->maximum(), 100);
    QCOMPARE(totalBar->value(), totalValue);
    QCOMPARE(child<QLabel>(form, "lbSpeed")->text(), speed);

    // Time passed: a speed other than 0.
    if (action != TFtpCopyForm::Delete) {
        {
            TMyFtpProgress& p = *form->currentTask()->progress;
            QMutexLocker lock(&p.mutex);
            p.doneBytes = 50 * 1024 * 1024;
            // With ticks in milliseconds this is 50 MB in 10 seconds, about 5 MB/s. More ticks may
            // pass before onTick() reads the clock, so only the unit is checked, not the number.
            p.startTick = TTickCount::getTickCount() - 10000;
        }
        form->onTick();
        const QString shown = child<QLabel>(form, "lbSpeed")->text();
        QVERIFY2(shown.startsWith("Speed: ") && shown.contains(" MB/s"), qPrintable(shown));
    }
}

void TstFtpCopyForm::successShowsNothing()
{
    TMyFtpFileHeader selection;
    selectFiles(selection, remote() + "/src", {"f0.bin", "f1.bin"});
    TFtpCopyForm* form = open(TFtpCopyForm::Download, fLocal.path(), selection);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    // Connected before the event loop runs, so no signal can be missed. The spy keeps what it
    // recorded after the form is gone, which is why it can be read below.
    QSignalSpy completed(form, &TFtpCopyForm::completed);
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    QCOMPARE(completed.count(), 1);
    QCOMPARE(completed.first().first().toBool(), true);
    QVERIFY(fSeam->asked().isEmpty());
    // init() gives f1.bin 1000 + 1 bytes, so 1001 means the second file arrived whole.
    QCOMPARE(QFileInfo(fLocal.path() + "/f1.bin").size(), 1001);
    // Information lines stay out of the event log.
    QVERIFY(!fHost->log->has("File transfer: Downloading file"));
}

void TstFtpCopyForm::endReport_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("skip");
    // The number of lines expected in the box, apart from the "…": ten at most, with the "…" added
    // only when there are more. Ten files is the edge where the list is full but nothing is left
    // out.
    QTest::addColumn<int>("listed");
    QTest::addColumn<bool>("more");
    QTest::newRow("one skipped") << 1 << true << 1 << false;
    QTest::newRow("ten not found") << 10 << false << 10 << false;
    QTest::newRow("twelve not found") << 12 << false << 10 << true;
}

void TstFtpCopyForm::endReport()
{
    QFETCH(int, files);
    QFETCH(bool, skip);
    QFETCH(int, listed);
    QFETCH(bool, more);
    QStringList names;
    for (int i = 0; i < files; ++i)
        names << "f" + QString::number(i) + ".bin";
    TMyFtpFileHeader selection;
    selectFiles(selection, remote() + "/src", names);
    // An older f0.bin in the target folder brings up the replace question. Its answer is queued
    // before the one for the report, because that is the order in which the two boxes appear.
    if (skip) {
        xvmtest::writeFile(fLocal.path() + "/f0.bin", "old");
        fSeam->answerNext(clickButton("Skip"));
    } else {
        // The hook returns 10 for code 60 and 0 for the others, which the dialog reports as
        // "File/directory not found" for each file.
        fHost->files->setErrorHook([](qint32 code, const QString&) { return code == 60 ? 10u : 0u; });
    }
    QString report;
    // Captures report by reference, so it must be called before this function returns; the wait
    // for the form to close below sees to that.
    fSeam->answerNext([&report](const UiSeam::TQuestion& q) {
        report = q.text;
        if (auto* box = qobject_cast<QMessageBox*>(q.dialog)) {
            // For looking at under Xvfb (XVM_TEST_GRAB_DIR).
            box->show();
            xvmtest::grabForViewing(*box, "ftp-copy-end-report");
            box->hide();
        }
        return UiSeam::TAnswer{QMessageBox::Ok, {}};
    });
    TFtpCopyForm* form = open(TFtpCopyForm::Download, fLocal.path(), selection);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    QSignalSpy completed(form, &TFtpCopyForm::completed);
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    QCOMPARE(completed.count(), 1);
    QCOMPARE(completed.first().first().toBool(), false);
    const auto asked = fSeam->asked();
    QCOMPARE(asked.last().title, QStringLiteral("Downloading files"));
    QStringList lines = report.split('\n');
    QCOMPARE(lines.takeFirst(), QStringLiteral("The file transfer finished with errors."));
    QCOMPARE(lines.takeFirst(), QString());
    // The "…" is taken off first, as the heading and the blank line were, so that the size check
    // counts only the file lines.
    if (more)
        QCOMPARE(lines.takeLast(), QStringLiteral("…"));
    QCOMPARE(lines.size(), listed);
    if (skip) {
        QCOMPARE(lines.first(), "Skipped: " + remote() + "/src/f0.bin");
        QCOMPARE(fHost->log->levelOf("File transfer: Skipped: " + remote() + "/src/f0.bin"), TLogLevel::Warning);
        // Still the 3 bytes of "old": Skip left the local file as it was.
        QCOMPARE(QFile(fLocal.path() + "/f0.bin").size(), 3);
    } else {
        QCOMPARE(lines.first(), "File/directory not found: " + remote() + "/src/f0.bin");
        QCOMPARE(lines.last(), "File/directory not found: " + remote() + "/src/f" + QString::number(listed - 1) +
                                   ".bin");
        // The limit of ten is for the box only: with twelve files the box ends at f9.bin, but the
        // log has all twelve lines.
        QCOMPARE(fHost->log->count("File transfer: File/directory not found: "), files);
    }
}

void TstFtpCopyForm::cancelDuringQuestion()
{
    // The question is a real box here: the dialog's Cancel is pressed while
    // it is open.
    fSeam.reset();
    xvmtest::writeFile(fLocal.path() + "/f0.bin", "old");
    TMyFtpFileHeader selection;
    selectFiles(selection, remote() + "/src", {"f0.bin", "f1.bin"});
    TFtpCopyForm* form = open(TFtpCopyForm::Download, fLocal.path(), selection);
    form->show();
    QSignalSpy completed(form, &TFtpCopyForm::completed);
    bool sawQuestion = false;
    QTimer press;
    // The timer keeps firing while the box is open, because a modal box runs an event loop of its
    // own; a call placed after the wait would come too late to press Cancel.
    press.setInterval(20);
    connect(&press, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || sawQuestion)
            return;
        // Set before the check below, since a failing QCOMPARE only leaves the lambda; otherwise
        // each later timeout would run the check again.
        sawQuestion = true;
        QCOMPARE(box->text(), "File \"" + fLocal.path() + "/f0.bin\" already exists. Replace it?");
        child<QPushButton>(form, "btnCancel")->click();
    });
    press.start();
    // This form has no WA_DeleteOnClose, so it is only hidden after Cancel and its task can still
    // be examined below.
    QTRY_VERIFY_WITH_TIMEOUT(sawQuestion && !form->isVisible(), kWaitMs);
    press.stop();
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY_WITH_TIMEOUT(fHost->files->records().first().closed, kWaitMs);
    // A report would come through the event loop.
    QCoreApplication::processEvents();
    QCOMPARE(completed.count(), 0);
    QVERIFY(form->currentTask()->cancelled);
    // f1.bin comes after the file in question, so its absence shows that the copy did not go on
    // after Cancel.
    QVERIFY(!QFile::exists(fLocal.path() + "/f1.bin"));
}

void TstFtpCopyForm::channelNotReady_data()
{
    QTest::addColumn<int>("preInit");
    QTest::addColumn<int>("completedCount");
    // The channel ends before it is ready: completed(false) once, and one
    // box, not a report of errors before it.
    QTest::newRow("set-up fails") << int(xvmpeer::HostFileTransfer::PreInit::BadCiphertext) << 1;
    // The Host never answers: the wait ends, the box, no completed().
    QTest::newRow("never ready") << int(xvmpeer::HostFileTransfer::PreInit::NoReply) << 0;
}

void TstFtpCopyForm::channelNotReady()
{
    QFETCH(int, preInit);
    QFETCH(int, completedCount);
    fHost->files->setPreInit(xvmpeer::HostFileTransfer::PreInit(preInit));
    // Replaces the 20 seconds of init(): the row in which the Host never answers has to sit out
    // this whole pause before the box appears.
    fSeam->setPause(UiSeam::TPause::FtpTaskWait, 500);
    TMyFtpFileHeader selection;
    selectFiles(selection, remote() + "/src", {"f0.bin"});
    TFtpCopyForm* form = open(TFtpCopyForm::Download, fLocal.path(), selection);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    QSignalSpy completed(form, &TFtpCopyForm::completed);
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    QCOMPARE(completed.count(), completedCount);
    if (completedCount)
        QCOMPARE(completed.first().first().toBool(), false);
    const auto asked = fSeam->asked();
    // Exactly one box in both rows; a second one would mean the end report was shown as well.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().title, QStringLiteral("Downloading files"));
    QCOMPARE(asked.first().text, QStringLiteral("Could not establish the file transfer connection."));
    QTRY_VERIFY_WITH_TIMEOUT(fHost->released(), kWaitMs);
}

void TstFtpCopyForm::closingDuringTransferStops()
{
    // Every answer of the Host comes late: the copy is still running when
    // the window is closed.
    fHost->files->setReplyDelay(100);
    QStringList names;
    for (int i = 0; i < 6; ++i) {
        names << "big" + QString::number(i) + ".bin";
        // Six files of 1 MiB each, which together with the delayed answers leaves plenty still to
        // copy when the window is closed.
        xvmtest::writeFile(remote() + "/big/" + names.last(), xvmtest::pattern(1 << 20, i));
    }
    TMyFtpFileHeader selection;
    selectFiles(selection, remote() + "/big", names);
    TFtpCopyForm* form = open(TFtpCopyForm::Download, fLocal.path(), selection);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    QSignalSpy completed(form, &TFtpCopyForm::completed);
    // Waits for the second file, not the first: by then big0.bin has been dealt with, so the total
    // bar must be above 0.
    QTRY_VERIFY_WITH_TIMEOUT(child<QLabel>(form, "lbFrom")->toolTip().endsWith("/big1.bin"), kWaitMs);
    QVERIFY(child<QLabel>(form, "lbSpeed")->text().contains(" of 6"));
    QVERIFY(child<QProgressBar>(form, "pbTotal")->value() > 0);
    // For looking at under Xvfb (XVM_TEST_GRAB_DIR): the dialog mid-way.
    xvmtest::grabForViewing(*form, "ftp-copy-running");
    form->close();
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    // The form is gone before the Host has necessarily seen the channel close, so this needs a
    // wait of its own.
    QTRY_VERIFY_WITH_TIMEOUT(fHost->files->records().first().closed, kWaitMs);
    QVERIFY(fHost->released());
    QCOMPARE(completed.count(), 0);
    QVERIFY(fSeam->asked().isEmpty());
    // The last file of the selection must not exist, or the copy would have run to its end.
    QVERIFY(!QFile::exists(fLocal.path() + "/big5.bin"));
}

// The end of the program (QCoreApplication::exit) while the dialog waits
// for its channel: the wait ends at once, without a message; the program's
// end closes the window.
void TstFtpCopyForm::programEndEndsTheWait()
{
    fHost->files->setPreInit(xvmpeer::HostFileTransfer::PreInit::NoReply);
    // Far longer than kWaitMs, so the wait cannot run out by itself during the test and only the
    // exit below can end it.
    fSeam->setPause(UiSeam::TPause::FtpTaskWait, 600000);
    TMyFtpFileHeader selection;
    selectFiles(selection, remote() + "/src", {"f0.bin"});
    TFtpCopyForm* form = open(TFtpCopyForm::Download, fLocal.path(), selection);
    QSignalSpy completed(form, &TFtpCopyForm::completed);
    // The delay gives the form time to make its task and start waiting, so that the exit arrives
    // in the middle of the wait.
    QTimer::singleShot(300, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    // A task that exists but is not ready shows that the wait had begun and was broken off, not
    // that it had never started.
    QVERIFY(form->currentTask());
    QVERIFY(!form->currentTask()->initDone);
    QVERIFY(fSeam->asked().isEmpty());
    QCOMPARE(completed.count(), 0);
    // Nothing closes the form here, so it is deleted by hand; this also sets fForm to null, and
    // cleanup() then has nothing to delete.
    delete form;
    QTRY_VERIFY_WITH_TIMEOUT(fHost->released(), kWaitMs);
}

void TstFtpCopyForm::localCopy_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("copied") << false;
    QTest::newRow("a folder that cannot be made") << true;
}

// Files of other programs into a local folder: no channel, the copy on a
// thread of its own, the same end report.
void TstFtpCopyForm::localCopy()
{
    QFETCH(bool, fails);
    QTemporaryDir source;
    xvmtest::writeFile(source.path() + "/one.bin", xvmtest::pattern(3000, 1));
    xvmtest::writeFile(source.path() + "/dir/two.bin", xvmtest::pattern(2000, 2));
    TMyFtpFileHeader selection;
    // One plain file and one folder, so the copy also has to go down into "dir" to reach two.bin.
    selectFiles(selection, source.path(), {"one.bin", "dir"});
    // A file already holds the name "dir" in the target, so a folder of that name cannot be made
    // there.
    if (fails)
        xvmtest::writeFile(fLocal.path() + "/dir", "a file where the folder goes");
    QString report;
    // Queued for both rows. In the row that succeeds it stays unused, which the empty asked()
    // below confirms.
    fSeam->answerNext([&report](const UiSeam::TQuestion& q) {
        report = q.text;
        return UiSeam::TAnswer{QMessageBox::Ok, {}};
    });
    TFtpCopyForm* form = open(TFtpCopyForm::LocalCopy, fLocal.path(), selection);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    QSignalSpy completed(form, &TFtpCopyForm::completed);
    QTRY_VERIFY_WITH_TIMEOUT(fForm.isNull(), kWaitMs);
    QCOMPARE(completed.count(), 1);
    QCOMPARE(completed.first().first().toBool(), !fails);
    // Checked in both rows: the folder that fails does not keep one.bin from being copied.
    QCOMPARE(xvmtest::readFileBytes(fLocal.path() + "/one.bin"), xvmtest::pattern(3000, 1));
    // The form was given the connection as usual, yet no channel may be opened for a local copy.
    QCOMPARE(fHost->files->channelCount(), 0);
    if (!fails) {
        QCOMPARE(xvmtest::readFileBytes(fLocal.path() + "/dir/two.bin"), xvmtest::pattern(2000, 2));
        QVERIFY(fSeam->asked().isEmpty());
        return;
    }
    QCOMPARE(report, "The file transfer finished with errors.\n\nUnable to create the folder " + fLocal.path() + "/dir");
    QCOMPARE(fHost->log->levelOf("File transfer: Unable to create the folder " + fLocal.path() + "/dir"),
             TLogLevel::Error);
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it
// for the signals, slots and test functions to link.
QTEST_MAIN(TstFtpCopyForm)
#include "tst_ftpcopyform.moc"
