// File transfer over loopback: the viewer's task against the test Host in
// the same process, a 1 GiB file of bytes that do not compress downloaded
// and uploaded, to a new and to an identical copy, with the blocks in the
// binary envelope (a Host of today: zstd transport) and in the XML form (a
// Host older than 70250: zlib transport, the block inside the compressed
// record as Base64). Each case is one copy of the whole file, timed from the
// request to the end of the task.
//
// References, measured in the same run: `scp` of the same file both ways
// through an sshd that this program starts on loopback with keys made at
// run time, and the slower of `openssl speed -evp aes-256-cbc` (one thread)
// and `openssl speed md5`, each on 1 MiB buffers (a copy to a new file
// encrypts every byte on one side and decrypts it on the other; a copy to
// an identical file digests every byte on both sides). Printed: new copies
// against scp in the same direction, identical copies against MD5, the
// older form's new copies in MB/s, and the slowest case against
// min(AES, MD5); the closing ratio is the slower direction of a new copy
// against scp.
//
// Where the time goes. One block request or offer is outstanding at a time,
// so every step of a block is on its path:
// - Download, new copy, 512 KiB blocks: the viewer's request, the Host's
//   read and answer (its four 128 KiB pieces compressed and encrypted side
//   by side), the viewer's decoding of the pieces as they come, and the
//   next request. The block just received is written while the next
//   request travels (a write into fresh page-cache pages varies from 0.1 to
//   1.5 ms a block on this machine).
// - Upload, new copy: two round trips a block, the offer with its digest
//   and the block data. The digest and the bytes of the next block are read
//   while the current block travels. Once the Host has asked for a block's
//   data, the next block's data message is prepared while its offer
//   travels: the writer's sealers compress and encrypt its four pieces side
//   by side (AES-256-CBC, about 0.2 ms a piece, is the longest step), and
//   the sealed pieces are written the moment the Host asks for the block
//   (this took 0.5 to 0.9 ms off each block on a busy machine). The Host
//   queues the writes of up to four blocks behind its answers. The rest is
//   the parsing of each record and thread wake-ups (the writer, the Host's
//   reader, the viewer's reader), 0.05 to 1 ms each on a busy machine.
// - Every compressed record (each request, offer and answer) used to set up
//   a zlib stream (75 us) and QDom compiled a regular expression for every
//   document it wrote; both are gone.
// - Identical copies digest 2 MiB blocks on both sides, each side two
//   blocks ahead on two threads: each side digests faster than one MD5
//   thread; the round trip of each block and the threads' wake-ups are
//   what is left.
// - The XML form: the block travels as Base64 inside a stored record on a
//   stored zlib transport (deflate ran at 20 to 70 MB/s here; only stored
//   blocks keep up), Base64 through OpenSSL's coder. What is left is passes
//   over the 700 KB of text: Adler-32 of each zlib stream (about 0.5 ms a
//   block in zlib 1.2.13), copies, and AES on the transport.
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
    double scpDown = 0;
    double scpUp = 0;
    if (!only.isEmpty() && only != QLatin1String("scp")) {
    } else if (sshd.start()) {
        QFile::remove(localRoot + "/down/" + name);
        QFile::remove(hostRoot + "/up/" + name);
        const double down = sshd.copy(QStringLiteral("127.0.0.1:") + hostRoot + "/src/" + name,
                                      localRoot + "/down/" + name);
        const double up = sshd.copy(localRoot + "/src/" + name, QStringLiteral("127.0.0.1:") + hostRoot + "/up/" + name);
        const auto report = [&](const char* what, double seconds, const QString& result) {
            if (seconds > 0 && fingerprint(result) == expected) {
                std::printf("scp %s: %.0f MB/s (%.2f s)\n", what, kFileBytes / seconds / 1e6, seconds);
                return kFileBytes / seconds / 1e6;
            }
            std::printf("scp %s: FAILED\n", what);
            return 0.0;
        };
        scpDown = report("download", down, localRoot + "/down/" + name);
        scpUp = report("upload", up, hostRoot + "/up/" + name);
    } else {
        std::printf("scp: sshd could not be started on loopback\n");
    }

    const double aes = opensslSpeed({"-evp", "aes-256-cbc"});
    const double md5 = opensslSpeed({"md5"});
    std::printf("openssl aes-256-cbc, one thread: %.0f MB/s; md5: %.0f MB/s\n", aes, md5);
    const auto speedOf = [&](const QString& what) {
        for (const Case& c : cases) {
            if (c.name == what)
                return c.mbs;
        }
        return 0.0;
    };
    const QString today = QStringLiteral(" (envelope, zstd)");
    const QString older = QStringLiteral(" (XML form, zlib)");
    // Each goal on a line of its own: new copies against scp in the same
    // direction (at least 1), identical copies against MD5 (at least 0.9),
    // the older Hosts' new copies in MB/s (at least 100).
    const double newDown = speedOf(QStringLiteral("download, new copy") + today);
    const double newUp = speedOf(QStringLiteral("upload, new copy") + today);
    const auto ratio = [](double ours, double reference) { return reference > 0 ? ours / reference : 0.0; };
    if (scpDown > 0 && scpUp > 0)
        std::printf("new copy against scp: download %.2f, upload %.2f\n", ratio(newDown, scpDown),
                    ratio(newUp, scpUp));
    std::printf("identical copy against md5: download %.2f, upload %.2f\n",
                ratio(speedOf(QStringLiteral("download, identical copy") + today), md5),
                ratio(speedOf(QStringLiteral("upload, identical copy") + today), md5));
    std::printf("older Hosts, new copy: download %.0f MB/s, upload %.0f MB/s\n",
                speedOf(QStringLiteral("download, new copy") + older), speedOf(QStringLiteral("upload, new copy") + older));
    double worst = 0;
    for (const Case& c : cases) {
        if (c.current && (worst == 0 || c.mbs < worst))
            worst = c.mbs;
    }
    std::printf("slowest case of today's Hosts against min(aes, md5): ratio %.2f (%.0f / %.0f MB/s)\n",
                ratio(worst, qMin(aes, md5)), worst, qMin(aes, md5));
    xvmbench::printMachineNote();
    // The closing ratio: the slower direction of a new copy against scp in
    // that direction; without scp, the slowest case against min(aes, md5).
    if (scpDown > 0 && scpUp > 0 && newDown > 0 && newUp > 0) {
        const bool downSlower = ratio(newDown, scpDown) <= ratio(newUp, scpUp);
        xvmbench::printRatio(QStringLiteral("ftp"), downSlower ? newDown : newUp, downSlower ? scpDown : scpUp,
                             QStringLiteral("MB/s"));
    } else {
        xvmbench::printRatio(QStringLiteral("ftp"), worst, qMin(aes, md5), QStringLiteral("MB/s"));
    }
    return failed ? 1 : 0;
}
