// File transfer over loopback: the viewer's task against the test Host in
// the same process, a 1 GiB file of bytes that do not compress downloaded
// and uploaded, to a new and to an identical copy, with the blocks in the
// binary envelope (a Host of today: zstd transport) and in the XML form (a
// Host older than 70250: zlib transport, the block inside the compressed
// record as Base64). Each case is one copy of the whole file, timed from the
// request to the end of the task.
//
// Reference, measured in the same run: the slower of `openssl speed -evp
// aes-256-cbc` (one thread) and `openssl speed md5`, each on 1 MiB buffers:
// a copy to a new file encrypts every byte on one side and decrypts it on
// the other, a copy to an identical file digests every byte on both sides.
// The closing ratio is that of the slowest case against a Host of today;
// the older form is printed case by case. For comparison, `scp` copies the
// same file both ways through an sshd that this program starts on loopback
// with keys made at run time.
//
// Where the time goes (256 MiB, load about 2, a shared virtual machine):
// a copy to a new file moves each 512 KiB block in turn, one request or
// offer outstanding at a time, so every step of a block is on its path.
// - Upload, new copy, about 3.4 ms a block: the offer and its short answer
//   take about 1.1 ms (four threads wake in turn: the viewer's writer, the
//   Host, the viewer's reader and the task's worker; waking a thread is
//   dear on this machine: perf sched showed 0.13 to 0.4 ms from wake-up to
//   running; the worker now looks for the answer up to 2 ms before it
//   sleeps, which took 10 to 30 % off both new-copy cases), the block data
//   and its answer about 1.9 ms (the viewer seals its four pieces on three
//   threads; the Host decrypts and decodes them on one, about 0.4 ms, and
//   writes the block behind its answer), and the next offer about 0.45 ms
//   (its digest, computed ahead, and the XML records of the answers and the
//   offer).
// - Download, new copy: the Host answers a block in about 0.8 ms (its
//   pieces encrypted side by side; 1.9 ms one after the other); the viewer
//   writes each block into a new file, and pages taken fresh for the page
//   cache are slow here (a `dd` of 1 GiB into a new file: 340 MB/s to
//   5.7 GB/s from one run to the next).
// - Identical copies digest 2 MiB blocks on both sides, each side one
//   block ahead: MD5's speed bounds them.
// - The XML form moves each block as Base64 inside a zlib-compressed record
//   on a zlib transport, many times slower (not profiled; printed, not part
//   of the ratio).
#include "benchsupport.h"

#include "ftptestsupport.h"
#include "peerio.h"

#include "filetransfer/ftpprotocol.h"
#include "filetransfer/ftptaskviewer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

// 1 GiB, or XVM_BENCH_FTP_MIB mebibytes (for profiling one case).
const qint64 kFileBytes = qEnvironmentVariableIsSet("XVM_BENCH_FTP_MIB")
                              ? qint64(qEnvironmentVariableIntValue("XVM_BENCH_FTP_MIB")) << 20
                              : qint64(1) << 30;

// The digest of the first, a middle and the last MiB, and the size: enough to
// tell a wrong copy from a right one without reading it all.
QByteArray fingerprint(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (const qint64 at : {qint64(0), f.size() / 2, f.size() - 1024 * 1024}) {
        f.seek(qMax<qint64>(0, at));
        hash.addData(f.read(1024 * 1024));
    }
    return hash.result().toHex() + ':' + QByteArray::number(f.size());
}

std::unique_ptr<TMyFtpFileHeader> selectionOf(const QString& folder, const QString& name)
{
    auto selection = std::make_unique<TMyFtpFileHeader>();
    selection->i_k = TMyFtpFileHeader::KindRequestRoot;
    selection->fn = folder;
    auto* item = new TMyFtpFileHeader();
    item->i_k = TMyFtpFileHeader::KindFile;
    item->fn = folder + QLatin1Char('/') + name;
    item->s = QFileInfo(item->fn).size();
    selection->addItem(item, false);
    return selection;
}

// One copy by one task; the seconds it took, or -1 when it did not succeed.
double copyOnce(xvmtest::FtpHostFixture& host, unsigned int kind, TMyFtpFileHeader& selection,
                const QString& target)
{
    xvmtest::ScriptedUi ui;
    ui.answerAlways(ftpui::AnswerReplaceAll);
    TMyFtpTaskViewer task(kind, host.connectionId(), nullptr, &ui);
    bool finished = false;
    task.onFinished = [&](TMyFtpTaskBase*) { finished = true; };
    task.startTask();
    QElapsedTimer wait;
    wait.start();
    while (!task.initDone && !task.closeRequested && wait.elapsed() < 15000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    if (!task.initDone)
        return -1;
    QElapsedTimer timer;
    timer.start();
    if (kind == FtpProtocol::TaskDownload)
        task.download(&selection, target);
    else
        task.upload(&selection, target);
    while (!finished && timer.elapsed() < 600000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    const bool ok = finished && task.closedByPeer && task.getErrorCount() == 0;
    return ok ? seconds : -1;
}

// Runs a program to its end; true when it ended well.
bool runOk(const QString& program, const QStringList& args, int timeoutMs = 600000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    return p.waitForStarted() && p.waitForFinished(timeoutMs) && p.exitStatus() == QProcess::NormalExit &&
           p.exitCode() == 0;
}

double opensslSpeed(const QStringList& algorithm)
{
    QStringList args{"speed", "-elapsed", "-mr", "-seconds", "3", "-bytes", "1048576"};
    args += algorithm;
    const QByteArray out = xvmbench::runTool(QStringLiteral("openssl"), args);
    double result = 0;
    for (const QByteArray& line : out.split('\n')) {
        if (!line.startsWith("+F:"))
            continue;
        const QList<QByteArray> fields = line.trimmed().split(':');
        if (fields.size() >= 4)
            result = fields.last().toDouble();
    }
    return result / 1e6;
}

// An sshd on a free loopback port with a host key and a client key made at
// run time, for this user only; stopped when the object goes.
class LoopbackSshd
{
public:
    explicit LoopbackSshd(const QString& folder) : fFolder(folder) {}
    ~LoopbackSshd()
    {
        if (fSshd.state() != QProcess::NotRunning) {
            fSshd.terminate();
            if (!fSshd.waitForFinished(5000))
                fSshd.kill();
            fSshd.waitForFinished(5000);
        }
    }

    bool start()
    {
        const QString sshd = QStringLiteral("/usr/sbin/sshd");
        if (!QFileInfo::exists(sshd))
            return false;
        QDir().mkpath(fFolder);
        for (const char* key : {"host_key", "client_key"}) {
            if (!runOk(QStringLiteral("ssh-keygen"), {"-q", "-t", "ed25519", "-N", "", "-f", fFolder + "/" + key}))
                return false;
        }
        QFile::copy(fFolder + "/client_key.pub", fFolder + "/authorized_keys");
        QDir().mkpath(QStringLiteral("/run/sshd"));
        // A free port: bound once and let go.
        {
            xvmpeer::Listener probe;
            if (!probe.listen("127.0.0.1", 0))
                return false;
            fPort = probe.port();
        }
        QFile config(fFolder + "/sshd_config");
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write(QStringLiteral("ListenAddress 127.0.0.1\nPort %1\nHostKey %2/host_key\n"
                                    "AuthorizedKeysFile %2/authorized_keys\nPidFile %2/sshd.pid\n"
                                    "StrictModes no\nUsePAM no\nPermitRootLogin prohibit-password\n"
                                    "PasswordAuthentication no\nKbdInteractiveAuthentication no\n"
                                    "Subsystem sftp internal-sftp\n")
                         .arg(fPort)
                         .arg(fFolder)
                         .toUtf8());
        config.close();
        fSshd.setProcessChannelMode(QProcess::MergedChannels);
        fSshd.start(sshd, {"-D", "-e", "-f", fFolder + "/sshd_config"});
        if (!fSshd.waitForStarted(5000))
            return false;
        // Ready once a client gets through.
        for (int i = 0; i < 50; ++i) {
            const QStringList args = QStringList{"-p", QString::number(fPort)} + options() + QStringList{"127.0.0.1", "true"};
            if (runOk(QStringLiteral("ssh"), args, 10000))
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    // Seconds for one scp of `from` to `to` ("host:" in front of a remote path).
    double copy(const QString& from, const QString& to)
    {
        const QStringList args = QStringList{"-q", "-P", QString::number(fPort)} + options() + QStringList{from, to};
        QElapsedTimer timer;
        timer.start();
        if (!runOk(QStringLiteral("scp"), args))
            return -1;
        return timer.nsecsElapsed() / 1e9;
    }

private:
    QStringList options() const
    {
        return {"-i", fFolder + "/client_key", "-o", "StrictHostKeyChecking=no", "-o",
                "UserKnownHostsFile=/dev/null", "-o", "BatchMode=yes", "-o", "LogLevel=ERROR"};
    }

    const QString fFolder;
    quint16 fPort = 0;
    QProcess fSshd;
};

struct Case
{
    QString name;
    double mbs = 0;
    bool current = false;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    xvmbench::printMachineNote();
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    const QString hostRoot = work.path() + QStringLiteral("/host");
    const QString localRoot = work.path() + QStringLiteral("/local");
    const QString name = QStringLiteral("big.bin");
    std::printf("making a file of %lld bytes...\n", static_cast<long long>(kFileBytes));
    std::fflush(stdout);
    QDir().mkpath(localRoot + "/src");
    if (!xvmbench::writeRandomFile(hostRoot + "/src/" + name, kFileBytes) || !QFile::copy(hostRoot + "/src/" + name, localRoot + "/src/" + name)) {
        std::fprintf(stderr, "bench_ftp: cannot make the test file\n");
        return 1;
    }
    const QByteArray expected = fingerprint(hostRoot + "/src/" + name);
    QDir().mkpath(localRoot + "/down");
    QDir().mkpath(hostRoot + "/up");

    xvmtest::FtpHostFixture host;
    host.files->setRoot(hostRoot);
    const auto download = selectionOf(hostRoot + "/src", name);
    const auto upload = selectionOf(localRoot + "/src", name);

    QList<Case> cases;
    bool failed = false;
    // XVM_BENCH_FTP_ONLY=70910, 70249 or scp runs one part.
    const QString only = qEnvironmentVariable("XVM_BENCH_FTP_ONLY");
    for (const qint32 version : {70910, 70249}) {
        if (!only.isEmpty() && only != QString::number(version))
            continue;
        const bool current = version >= FtpProtocol::FirstVersionWithEnvelope;
        const QString form = current ? QStringLiteral("envelope, zstd") : QStringLiteral("XML form, zlib");
        host.setVersion(version);
        QFile::remove(localRoot + "/down/" + name);
        QFile::remove(hostRoot + "/up/" + name);
        const struct
        {
            const char* what;
            unsigned int kind;
            TMyFtpFileHeader* selection;
            QString target;
            QString result;
        } runs[] = {
            {"download, new copy", FtpProtocol::TaskDownload, download.get(), localRoot + "/down",
             localRoot + "/down/" + name},
            {"download, identical copy", FtpProtocol::TaskDownload, download.get(), localRoot + "/down",
             localRoot + "/down/" + name},
            {"upload, new copy", FtpProtocol::TaskUpload, upload.get(), hostRoot + "/up", hostRoot + "/up/" + name},
            {"upload, identical copy", FtpProtocol::TaskUpload, upload.get(), hostRoot + "/up",
             hostRoot + "/up/" + name},
        };
        // XVM_BENCH_FTP_CASE=upload (any part of a case's name) runs those
        // cases only, for profiling one.
        const QString onlyCase = qEnvironmentVariable("XVM_BENCH_FTP_CASE");
        for (const auto& r : runs) {
            if (!onlyCase.isEmpty() && !QString::fromLatin1(r.what).contains(onlyCase))
                continue;
            const double seconds = copyOnce(host, r.kind, *r.selection, r.target);
            Case c{QStringLiteral("%1 (%2)").arg(QLatin1String(r.what), form), 0, current};
            if (seconds > 0 && fingerprint(r.result) == expected) {
                c.mbs = kFileBytes / seconds / 1e6;
                std::printf("%s: %.0f MB/s (%.2f s)\n", qPrintable(c.name), c.mbs, seconds);
            } else {
                failed = true;
                std::printf("%s: FAILED\n", qPrintable(c.name));
            }
            std::fflush(stdout);
            cases.append(c);
        }
    }

    LoopbackSshd sshd(work.path() + QStringLiteral("/ssh"));
    if (!only.isEmpty() && only != QLatin1String("scp")) {
    } else if (sshd.start()) {
        QFile::remove(localRoot + "/down/" + name);
        QFile::remove(hostRoot + "/up/" + name);
        const double down = sshd.copy(QStringLiteral("127.0.0.1:") + hostRoot + "/src/" + name,
                                      localRoot + "/down/" + name);
        const double up = sshd.copy(localRoot + "/src/" + name, QStringLiteral("127.0.0.1:") + hostRoot + "/up/" + name);
        const auto report = [&](const char* what, double seconds, const QString& result) {
            if (seconds > 0 && fingerprint(result) == expected)
                std::printf("scp %s: %.0f MB/s (%.2f s)\n", what, kFileBytes / seconds / 1e6, seconds);
            else
                std::printf("scp %s: FAILED\n", what);
        };
        report("download", down, localRoot + "/down/" + name);
        report("upload", up, hostRoot + "/up/" + name);
    } else {
        std::printf("scp: sshd could not be started on loopback\n");
    }

    const double aes = opensslSpeed({"-evp", "aes-256-cbc"});
    const double md5 = opensslSpeed({"md5"});
    std::printf("openssl aes-256-cbc, one thread: %.0f MB/s; md5: %.0f MB/s\n", aes, md5);
    const double reference = qMin(aes, md5);
    double worst = 0;
    for (const Case& c : cases) {
        if (c.current && (worst == 0 || c.mbs < worst))
            worst = c.mbs;
    }
    xvmbench::printRatio(QStringLiteral("ftp"), worst, reference, QStringLiteral("MB/s"));
    return failed ? 1 : 0;
}
