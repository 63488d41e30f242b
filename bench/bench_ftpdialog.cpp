// The copy dialog's cost: a 1 GiB file of bytes that do not compress
// downloaded over loopback from the test Host in the same process, once
// through the copy dialog (shown offscreen, its 200 ms tick reading the
// progress and the log) and once by a task alone, alternately, each to a new
// file. Each case is timed from the task's creation to its end, channel
// set-up included on both sides.
//
// Reference, measured in the same run: the task alone. The closing ratio is
// the best dialog run against the best task run (goal: at least 0.95).
#include "benchsupport.h"

#include "ftptestsupport.h"
#include "seamfixture.h"

#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ftptaskviewer.h"
#include "filetransfer/ui/ftpcopyform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

// 1 GiB, or XVM_BENCH_FTP_MIB mebibytes.
const qint64 kFileBytes = qEnvironmentVariableIsSet("XVM_BENCH_FTP_MIB")
                              ? qint64(qEnvironmentVariableIntValue("XVM_BENCH_FTP_MIB")) << 20
                              : qint64(1) << 30;
constexpr int kRounds = 2;

void selectFile(TMyFtpFileHeader& selection, const QString& folder, const QString& name)
{
    selection.clearItems();
    selection.i_k = TMyFtpFileHeader::KindRequestRoot;
    selection.fn = folder;
    auto* item = new TMyFtpFileHeader();
    item->i_k = TMyFtpFileHeader::KindFile;
    item->fn = folder + QLatin1Char('/') + name;
    item->s = QFileInfo(item->fn).size();
    selection.addItem(item, false);
}

void pump()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(2);
}

// The download by a task alone; seconds, or -1 when it failed.
double byTask(xvmtest::FtpHostFixture& host, TMyFtpFileHeader& selection, const QString& target)
{
    xvmtest::ScriptedUi ui;
    ui.answerAlways(ftpui::AnswerReplaceAll);
    QElapsedTimer timer;
    timer.start();
    TMyFtpTaskViewer task(FtpProtocol::TaskDownload, host.connectionId(), nullptr, &ui);
    bool finished = false;
    task.onFinished = [&](TMyFtpTaskBase*) { finished = true; };
    task.startTask();
    while (!task.initDone && !task.closeRequested && timer.elapsed() < 15000)
        pump();
    if (!task.initDone)
        return -1;
    task.download(&selection, target);
    while (!finished && timer.elapsed() < 600000)
        pump();
    const double seconds = timer.nsecsElapsed() / 1e9;
    return finished && task.closedByPeer && task.getErrorCount() == 0 ? seconds : -1;
}

// The download through a copy dialog; seconds, or -1 when it failed.
double byDialog(xvmtest::FtpHostFixture& host, TMyFtpFileHeader& selection, const QString& target)
{
    QElapsedTimer timer;
    timer.start();
    auto* form = new TFtpCopyForm(host.connectionId(), target, selection.fn, TFtpCopyForm::Download, selection,
                                  nullptr, nullptr);
    form->setAttribute(Qt::WA_DeleteOnClose);
    int result = -1;
    QObject::connect(form, &TFtpCopyForm::completed, form, [&result](bool ok) { result = ok ? 1 : 0; });
    form->show();
    // It hides itself once it has reported; nothing here runs the deletion
    // that its close posts.
    const QPointer<TFtpCopyForm> alive(form);
    while (alive && alive->isVisible() && timer.elapsed() < 600000)
        pump();
    const double seconds = timer.nsecsElapsed() / 1e9;
    delete alive.data();
    return result == 1 ? seconds : -1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    xvmbench::printMachineNote();
    // Boxes are answered unseen; the dialog waits for its channel as long as
    // in the program.
    xvmtest::SeamFixture seam;
    seam.setPause(UiSeam::TPause::FtpTaskWait, 15000);
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    const QString hostRoot = work.path() + QStringLiteral("/host");
    const QString target = work.path() + QStringLiteral("/local");
    const QString name = QStringLiteral("big.bin");
    std::printf("making a file of %lld bytes...\n", static_cast<long long>(kFileBytes));
    std::fflush(stdout);
    if (!xvmbench::writeRandomFile(hostRoot + "/src/" + name, kFileBytes)) {
        std::fprintf(stderr, "bench_ftp-dialog: cannot make the test file\n");
        return 1;
    }
    QDir().mkpath(target);

    xvmtest::FtpHostFixture host;
    host.files->setRoot(hostRoot);
    TMyFtpFileHeader selection;
    selectFile(selection, hostRoot + "/src", name);

    double bestTask = 0;
    double bestDialog = 0;
    bool failed = false;
    for (int round = 1; round <= kRounds; ++round) {
        for (const bool dialog : {false, true}) {
            QFile::remove(target + "/" + name);
            const double seconds = dialog ? byDialog(host, selection, target) : byTask(host, selection, target);
            const bool ok = seconds > 0 && QFileInfo(target + "/" + name).size() == kFileBytes;
            const char* what = dialog ? "through the copy dialog" : "by the task alone";
            if (!ok) {
                failed = true;
                std::printf("round %d, download %s: FAILED\n", round, what);
                continue;
            }
            const double mbs = kFileBytes / seconds / 1e6;
            std::printf("round %d, download %s: %.0f MB/s (%.2f s)\n", round, what, mbs, seconds);
            std::fflush(stdout);
            double& best = dialog ? bestDialog : bestTask;
            best = qMax(best, mbs);
        }
    }
    QFile::remove(target + "/" + name);
    xvmbench::printRatio(QStringLiteral("ftp-dialog"), bestDialog, bestTask, QStringLiteral("MB/s"));
    return failed ? 1 : 0;
}
