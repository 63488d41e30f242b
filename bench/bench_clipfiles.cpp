// Clipboard files over loopback, both ways, through a session window
// against the test Host in the same process: 100 MiB of files (one large
// file and many small ones in nested folders) that do not compress.
//
// Host to here: the Host's file list arrives on the screen channel, and the
// window's receiver fetches every file over the clipboard-file link into
// its placeholders; timed from the Host's change notice to the links on the
// clipboard (every byte on disk). Here to Host: the files are copied here
// and offered, and the Host reads them through code-11 requests (the
// folder listings one at a time, then 1 MiB reads with several outstanding,
// as an efficient Host does); timed from the first request to the last byte.
//
// References, measured in the same run: the file manager's download of the
// same files from the same test Host (the figure of `bench/run ftp`), and a
// plain loopback copy of the same bytes through one socket. The closing
// ratio is the slower direction against the download.
//
// Small files: a Host list of 3,000 small files, once as the folder above
// them and once file by file, timed from the Host's change notice until its
// links are on the clipboard, against
// `cp -r` of the same tree plus one loopback round trip per file (the one
// request the link has outstanding at a time costs at least that), both
// measured in the same run; the goal is ten times `cp -r` plus those round
// trips. XVM_BENCH_CLIP_ONLY=small runs this case alone (for profiling).
//
// Where a small file's time goes (stage stamps on a machine with a load of
// about 24 on 8 cores; a quiet machine takes a fraction of each wait): the
// viewer serialises its block request (QDom and gzip, ~30 us), its
// transport's writer wakes (~55 us) and packs, encrypts and writes (~45 us);
// the test Host reads, decodes and answers (~130 us, about as much as the
// viewer spends on the request and the answer together); the viewer's
// reader wakes (~95 us), the link's loop wakes and parses the answer
// (~75 us), and the file is opened, written, closed and timed (~60 us).
// The filling thread serialising its request itself (not the loop) and a
// first fill that does not truncate its empty placeholder (ext4 writes out
// a file truncated to nothing at its close) took about 0.6 ms off each
// file at that load.
#include "benchsupport.h"

#include "ftptestsupport.h"
#include "peerio.h"
#include "seamfixture.h"
#include "windowfixture.h"

#include "addressbook/connection.h"
#include "clipboard/clipboardfiles.h"
#include "clipboard/clipboardplaceholders.h"
#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ftptaskviewer.h"
#include "screen/screenprotocol.h"
#include "screen/ui/remotescreenform.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <deque>
#include <cstdio>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr qint64 kLargeBytes = 80 * 1048576;
constexpr int kFolders = 8;
constexpr int kSubfolders = 5;
constexpr int kFilesEach = 16;
constexpr qint64 kSmallBytes = 32768; // 8 * 5 * 16 * 32 KiB = 20 MiB
constexpr qint64 kTotalBytes = kLargeBytes + kFolders * kSubfolders * kFilesEach * kSmallBytes;
constexpr int kWaitMs = 600000;
// The small files: kSmallFolders folders of kSmallFiles files each.
constexpr int kSmallFolders = 30;
constexpr int kSmallFiles = 100;
constexpr qint64 kTinyBytes = 2048;

using TP = TScreenProtocol;

bool waitFor(const std::function<bool()>& done, int timeoutMs = kWaitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// The large file and the tree "tree/dN/sM/fK.bin".
bool makeFiles(const QString& root)
{
    if (!xvmbench::writeRandomFile(root + "/large.bin", kLargeBytes))
        return false;
    const QByteArray small = xvmbench::randomBytes(kSmallBytes, 7);
    for (int d = 0; d < kFolders; ++d)
        for (int s = 0; s < kSubfolders; ++s) {
            const QString folder = QStringLiteral("%1/tree/d%2/s%3").arg(root).arg(d).arg(s);
            QDir().mkpath(folder);
            for (int f = 0; f < kFilesEach; ++f) {
                QFile file(QStringLiteral("%1/f%2.bin").arg(folder).arg(f));
                if (!file.open(QIODevice::WriteOnly) || file.write(small) != small.size())
                    return false;
            }
        }
    return true;
}

// Every file below `root`, with its size: what a copy must hold.
qint64 bytesBelow(const QString& root, int* files = nullptr)
{
    qint64 total = 0;
    int count = 0;
    QDirIterator it(root, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        total += QFileInfo(it.next()).size();
        ++count;
    }
    if (files)
        *files = count;
    return total;
}

// The file manager's download of the large file and the tree; seconds, or
// -1 when it failed.
double downloadOnce(const QString& hostRoot, const QString& target)
{
    xvmtest::FtpHostFixture host;
    host.files->setRoot(hostRoot);
    TMyFtpFileHeader selection;
    selection.i_k = TMyFtpFileHeader::KindRequestRoot;
    selection.fn = hostRoot;
    auto* large = new TMyFtpFileHeader();
    large->i_k = TMyFtpFileHeader::KindFile;
    large->fn = hostRoot + "/large.bin";
    large->s = kLargeBytes;
    selection.addItem(large, false);
    auto* tree = new TMyFtpFileHeader();
    tree->i_k = TMyFtpFileHeader::KindFolder;
    tree->fn = hostRoot + "/tree";
    selection.addItem(tree, false);

    xvmtest::ScriptedUi ui;
    ui.answerAlways(ftpui::AnswerReplaceAll);
    TMyFtpTaskViewer task(FtpProtocol::TaskDownload, host.connectionId(), nullptr, &ui);
    bool finished = false;
    task.onFinished = [&](TMyFtpTaskBase*) { finished = true; };
    task.startTask();
    if (!waitFor([&] { return task.initDone || task.closeRequested; }, 15000) || !task.initDone)
        return -1;
    QElapsedTimer timer;
    timer.start();
    task.download(&selection, target);
    if (!waitFor([&] { return finished; }))
        return -1;
    const double seconds = timer.nsecsElapsed() / 1e9;
    return task.getErrorCount() == 0 ? seconds : -1;
}

// The same bytes through one loopback socket, 1 MiB writes; seconds.
double socketOnce()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return -1;
    const quint16 port = server.serverPort();
    std::thread writer([port] {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(10000))
            return;
        const QByteArray block = xvmbench::randomBytes(1048576, 3);
        for (qint64 sent = 0; sent < kTotalBytes; sent += block.size()) {
            socket.write(block);
            while (socket.bytesToWrite() > 4 * 1048576)
                socket.waitForBytesWritten(1000);
        }
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(1000)) {
        }
        socket.disconnectFromHost();
        if (socket.state() != QAbstractSocket::UnconnectedState)
            socket.waitForDisconnected(10000);
    });
    QElapsedTimer timer;
    timer.start();
    qint64 received = 0;
    if (server.waitForNewConnection(10000)) {
        QTcpSocket* socket = server.nextPendingConnection();
        while (received < kTotalBytes && socket->waitForReadyRead(10000))
            received += socket->readAll().size();
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    writer.join();
    return received == kTotalBytes ? seconds : -1;
}

// Host to here; seconds, or -1.
double hostToHere(xvmtest::WindowFixture& fixture, xvmtest::WindowHost& host, const QString& hostRoot,
                  qint64& landed)
{
    TConnection* connection = fixture.addConnection(host.port());
    fixture.logOnDirectly(*connection, host.host());
    host.screen().setClipboardFiles(
        xvmpeer::HostScreen::clipboardFileList({hostRoot + "/large.bin", hostRoot + "/tree"}));
    QPointer<TRemoteScreenForm> form = fixture.openWindow(*connection, true);
    if (!waitFor([&] { return host.screen().sessionsOpened() > 0; }, 20000))
        return -1;
    QGuiApplication::clipboard()->clear();
    QElapsedTimer timer;
    timer.start();
    host.screen().sendClipboardChanged();
    const bool linked = waitFor([] {
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        return mime && mime->hasUrls();
    });
    const double seconds = timer.nsecsElapsed() / 1e9;
    landed = 0;
    if (linked) {
        for (const QUrl& url : QGuiApplication::clipboard()->mimeData()->urls()) {
            const QFileInfo info(url.toLocalFile());
            landed += info.isDir() ? bytesBelow(info.filePath()) : info.size();
        }
    }
    delete form;
    TClipboardPlaceholders::instance().shutdown();
    return linked ? seconds : -1;
}

// Lists one offered entry as a Host does before it copies: "L" for a
// folder, down to every file below it. False on any answer other than done.
bool hostLists(xvmpeer::HostScreen& screen, const TClipboardFileEntry& entry, QList<TClipboardFileEntry>& files)
{
    if (!entry.isDir) {
        files.append(entry);
        return true;
    }
    xvmpeer::WireMessage answer;
    if (!screen.takeClipboardAnswer(screen.requestClipboardFile("L", entry.path), answer, 60000) ||
        answer.intParam != 0)
        return false;
    TClipboardFileList listing;
    listing.unSerialize(answer.data, 1 << 20, 1 << 30);
    for (const TClipboardFileEntry& child : listing.entries)
        if (!hostLists(screen, child, files))
            return false;
    return true;
}

// Reads the listed files as an efficient Host does: "R" in 1 MiB parts,
// with several requests outstanding (the window queues them and answers
// one after the other); a file ends at its listed size or at a short
// answer. False on any answer other than done.
bool hostReads(xvmpeer::HostScreen& screen, const QList<TClipboardFileEntry>& files, qint64& bytes)
{
    constexpr int kOutstanding = 8;
    constexpr qint64 kPart = 1048576;
    struct Pending
    {
        qint32 id;
        int file;
    };
    std::deque<Pending> pending;
    QList<qint64> next(files.size(), 0);
    QList<bool> ended(files.size(), false);
    int file = 0;
    const auto issue = [&] {
        while (int(pending.size()) < kOutstanding && file < files.size()) {
            if (ended[file] || next[file] >= std::max<qint64>(files[file].size, 1)) {
                ++file;
                continue;
            }
            pending.push_back({screen.requestClipboardFile("R", files[file].path, next[file], kPart), file});
            next[file] += kPart;
        }
    };
    issue();
    while (!pending.empty()) {
        const Pending oldest = pending.front();
        pending.pop_front();
        xvmpeer::WireMessage answer;
        if (!screen.takeClipboardAnswer(oldest.id, answer, 60000) || answer.intParam != 0)
            return false;
        bytes += answer.attachment.size();
        if (answer.attachment.size() < kPart)
            ended[oldest.file] = true;
        issue();
    }
    return true;
}

// Here to Host; seconds, or -1.
double hereToHost(xvmtest::WindowFixture& fixture, xvmtest::WindowHost& host, const QString& localRoot,
                  qint64& read)
{
    TConnection* connection = fixture.addConnection(host.port());
    fixture.logOnDirectly(*connection, host.host());
    QPointer<TRemoteScreenForm> form = fixture.openWindow(*connection, true);
    if (!waitFor([&] { return host.screen().sessionsOpened() > 0; }, 20000))
        return -1;
    auto* mime = new QMimeData();
    mime->setUrls({QUrl::fromLocalFile(localRoot + "/large.bin"), QUrl::fromLocalFile(localRoot + "/tree")});
    QGuiApplication::clipboard()->setMimeData(mime);
    form->on_actSetClipboard_triggered();
    xvmpeer::WireMessage offerMessage;
    const auto offered = [&] {
        for (const auto& [kind, message] : host.screen().messages())
            if (kind == 13 && message.code == TP::MsgClipboardFilesAnnounce && !message.data.isEmpty()) {
                offerMessage = message;
                return true;
            }
        return false;
    };
    if (!waitFor(offered, 20000))
        return -1;
    TClipboardFileList offer;
    offer.unSerialize(offerMessage.data, 4096, 1 << 20);
    read = 0;
    QElapsedTimer timer;
    timer.start();
    std::atomic<bool> ok{true};
    std::atomic<bool> finished{false};
    std::atomic<qint64> bytes{0};
    // The Host waits for each answer on its own thread; this one keeps the
    // window's events going meanwhile.
    std::thread reader([&] {
        qint64 total = 0;
        QList<TClipboardFileEntry> files;
        for (const TClipboardFileEntry& entry : offer.entries)
            if (!hostLists(host.screen(), entry, files)) {
                ok = false;
                break;
            }
        if (ok && !hostReads(host.screen(), files, total))
            ok = false;
        bytes = total;
        finished = true;
    });
    waitFor([&] { return finished.load(); });
    const double seconds = timer.nsecsElapsed() / 1e9;
    reader.join();
    read = bytes;
    delete form;
    return ok && read == kTotalBytes ? seconds : -1;
}

// The tree of small files, "small/dN/fK.txt".
bool makeSmallFiles(const QString& root)
{
    for (int d = 0; d < kSmallFolders; ++d) {
        const QString folder = QStringLiteral("%1/small/d%2").arg(root).arg(d);
        QDir().mkpath(folder);
        for (int f = 0; f < kSmallFiles; ++f) {
            const QByteArray bytes = xvmbench::randomBytes(kTinyBytes, quint32(d * kSmallFiles + f + 11));
            QFile file(QStringLiteral("%1/f%2.txt").arg(folder).arg(f));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return false;
        }
    }
    return true;
}

// `cp -r` of the small tree into a new folder; seconds, or -1.
double copyTreeOnce(const QString& source, const QString& target)
{
    QDir(target).removeRecursively();
    QElapsedTimer timer;
    timer.start();
    QProcess cp;
    cp.start(QStringLiteral("cp"), {QStringLiteral("-r"), source, target});
    if (!cp.waitForFinished(kWaitMs) || cp.exitStatus() != QProcess::NormalExit || cp.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

// The median time of one small message there and back through a loopback
// socket; seconds, or -1.
double roundTripOnce()
{
    constexpr int kTrips = 2000;
    // The echo side lives on its thread: the server, and the socket it makes
    // for the connection as its child, belong to the thread that accepts.
    std::promise<quint16> listening;
    std::future<quint16> portOf = listening.get_future();
    std::thread echo([&listening] {
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHost)) {
            listening.set_value(0);
            return;
        }
        listening.set_value(server.serverPort());
        // Answers each byte with a byte.
        if (!server.waitForNewConnection(10000))
            return;
        QTcpSocket* socket = server.nextPendingConnection();
        for (int i = 0; i < kTrips; ++i) {
            if (socket->bytesAvailable() == 0 && !socket->waitForReadyRead(10000))
                return;
            socket->read(1);
            socket->write("b", 1);
            socket->waitForBytesWritten(10000);
        }
        socket->waitForDisconnected(10000);
    });
    const quint16 port = portOf.get();
    if (port == 0) {
        echo.join();
        return -1;
    }
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    std::vector<double> trips;
    if (socket.waitForConnected(10000)) {
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        for (int i = 0; i < kTrips; ++i) {
            QElapsedTimer timer;
            timer.start();
            socket.write("a", 1);
            socket.waitForBytesWritten(10000);
            if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(10000))
                break;
            socket.read(1);
            trips.push_back(timer.nsecsElapsed() / 1e9);
        }
        socket.disconnectFromHost();
    }
    echo.join();
    if (trips.size() != size_t(kTrips))
        return -1;
    std::sort(trips.begin(), trips.end());
    return trips[trips.size() / 2];
}

// A Host list of `paths` until its links are on the clipboard; seconds, or
// -1. `landed` counts the files below the links; `fromList` is the part
// after the Host answered the request for its list (the notice and the
// list each wait up to 200 ms for the screen thread's message round).
double smallFilesToHere(xvmtest::WindowFixture& fixture, xvmtest::WindowHost& host, const QStringList& paths,
                        int& landed, double& fromList)
{
    TConnection* connection = fixture.addConnection(host.port());
    fixture.logOnDirectly(*connection, host.host());
    host.screen().setClipboardFiles(xvmpeer::HostScreen::clipboardFileList(paths));
    QPointer<TRemoteScreenForm> form = fixture.openWindow(*connection, true);
    if (!waitFor([&] { return host.screen().sessionsOpened() > 0; }, 20000))
        return -1;
    QGuiApplication::clipboard()->clear();
    const int answered = host.screen().clipboardRequestsAnswered();
    QElapsedTimer timer;
    timer.start();
    qint64 listedNs = -1;
    host.screen().sendClipboardChanged();
    const bool linked = waitFor([&] {
        // Requests 6 and 9 are answered in that order.
        if (listedNs < 0 && host.screen().clipboardRequestsAnswered() >= answered + 2)
            listedNs = timer.nsecsElapsed();
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        return mime && mime->hasUrls();
    });
    const double seconds = timer.nsecsElapsed() / 1e9;
    fromList = listedNs < 0 ? -1 : seconds - listedNs / 1e9;
    landed = 0;
    qint64 bytes = 0;
    if (linked) {
        for (const QUrl& url : QGuiApplication::clipboard()->mimeData()->urls()) {
            const QFileInfo info(url.toLocalFile());
            int below = 0;
            bytes += info.isDir() ? bytesBelow(info.filePath(), &below) : info.size();
            landed += info.isDir() ? below : 1;
        }
    }
    delete form;
    TClipboardPlaceholders::instance().shutdown();
    return linked && bytes == qint64(landed) * kTinyBytes ? seconds : -1;
}

double mbs(double seconds)
{
    return seconds > 0 ? kTotalBytes / seconds / 1e6 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    xvmbench::printMachineNote();
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(work.path() + "/cache"));
    const QString hostRoot = work.path() + "/host";
    const QString localRoot = work.path() + "/local";
    bool failed = false;
    {
        if (!makeSmallFiles(hostRoot)) {
            std::fprintf(stderr, "bench_clipfiles: cannot make the files\n");
            return 1;
        }
        constexpr int kCount = kSmallFolders * kSmallFiles;
        const double trip = roundTripOnce();
        double cp = -1;
        for (int i = 0; i < 3; ++i) {
            const double once = copyTreeOnce(hostRoot + "/small", work.path() + "/cp-small");
            if (once > 0 && (cp < 0 || once < cp))
                cp = once;
        }
        std::printf("%d small files (%lld bytes each): loopback round trip %.1f us, cp -r %.3f s\n", kCount,
                    static_cast<long long>(kTinyBytes), trip * 1e6, cp);
        // The Host's list names the folder above them, or every file.
        QStringList everyFile;
        for (int d = 0; d < kSmallFolders; ++d)
            for (int f = 0; f < kSmallFiles; ++f)
                everyFile.append(QStringLiteral("%1/small/d%2/f%3.txt").arg(hostRoot).arg(d).arg(f));
        const std::pair<const char*, QStringList> layouts[] = {{"in folders", {hostRoot + "/small"}},
                                                               {"at the top level", everyFile}};
        xvmtest::WindowFixture fixture;
        for (const auto& [layout, paths] : layouts) {
            int landed = 0;
            double toHere = -1;
            double fromList = -1;
            {
                xvmtest::WindowHost host;
                host.files().setRoot(hostRoot);
                toHere = smallFilesToHere(fixture, host, paths, landed, fromList);
            }
            fixture.settle();
            if (toHere < 0 || landed != kCount || trip < 0 || cp < 0) {
                std::printf("small files %s, Host to here: FAILED (%d files)\n", layout, landed);
                failed = true;
            } else {
                const double goal = 10 * cp + kCount * trip;
                std::printf("small files %s, Host to here: %.3f s (%.2f ms per file), %.3f s of it from the Host's "
                            "list; goal 10 x cp -r + %d round trips = %.3f s; ratio %.2f, from the list %.2f (goal "
                            ">= 1)\n",
                            layout, toHere, toHere * 1e3 / kCount, fromList, kCount, goal, goal / toHere,
                            fromList > 0 ? goal / fromList : 0.0);
            }
            std::fflush(stdout);
        }
        if (qEnvironmentVariable("XVM_BENCH_CLIP_ONLY") == QLatin1String("small"))
            return failed ? 1 : 0;
    }
    std::printf("making %lld bytes of files...\n", static_cast<long long>(kTotalBytes));
    std::fflush(stdout);
    if (!makeFiles(hostRoot) || !makeFiles(localRoot)) {
        std::fprintf(stderr, "bench_clipfiles: cannot make the files\n");
        return 1;
    }
    int files = 0;
    bytesBelow(localRoot, &files);
    std::printf("%d files, %d folders\n", files, 1 + kFolders * (1 + kSubfolders));
    const double socket = socketOnce();
    std::printf("loopback socket: %.0f MB/s\n", mbs(socket));
    QDir().mkpath(work.path() + "/down");
    const double download = downloadOnce(hostRoot, work.path() + "/down");
    if (download < 0 || bytesBelow(work.path() + "/down") != kTotalBytes) {
        std::printf("file manager download: FAILED\n");
        failed = true;
    } else {
        std::printf("file manager download: %.0f MB/s (%.2f s)\n", mbs(download), download);
    }
    std::fflush(stdout);

    double toHere = -1;
    double toHost = -1;
    {
        xvmtest::WindowFixture fixture;
        {
            xvmtest::WindowHost host;
            host.files().setRoot(hostRoot);
            qint64 landed = 0;
            toHere = hostToHere(fixture, host, hostRoot, landed);
            if (toHere < 0 || landed != kTotalBytes) {
                std::printf("Host to here: FAILED (%lld bytes)\n", static_cast<long long>(landed));
                failed = true;
                toHere = -1;
            } else {
                std::printf("Host to here: %.0f MB/s (%.2f s)\n", mbs(toHere), toHere);
            }
            std::fflush(stdout);
        }
        {
            xvmtest::WindowHost host;
            qint64 read = 0;
            toHost = hereToHost(fixture, host, localRoot, read);
            if (toHost < 0) {
                std::printf("here to Host: FAILED (%lld bytes)\n", static_cast<long long>(read));
                failed = true;
            } else {
                std::printf("here to Host: %.0f MB/s (%.2f s)\n", mbs(toHost), toHost);
            }
            std::fflush(stdout);
        }
        fixture.settle();
    }

    if (socket > 0) {
        std::printf("against the loopback socket: Host to here %.2f, here to Host %.2f\n",
                    toHere > 0 ? socket / toHere : 0.0, toHost > 0 ? socket / toHost : 0.0);
    }
    if (download > 0) {
        std::printf("against the download (goal 0.8): Host to here %.2f, here to Host %.2f\n",
                    toHere > 0 ? download / toHere : 0.0, toHost > 0 ? download / toHost : 0.0);
    }
    const double slower = (toHere > 0 && toHost > 0) ? std::min(mbs(toHere), mbs(toHost)) : 0;
    xvmbench::printRatio(QStringLiteral("clip-files"), slower, mbs(download), QStringLiteral("MB/s"));
    return failed ? 1 : 0;
}
