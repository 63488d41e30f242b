/*
 * Shared groundwork of the benchmarks: it times code, runs outside tools, makes test data and
 * prints results in one form. The data generators use fixed seeds, so repeated runs work on the
 * same bytes. Failures of tools and files come back as empty or false results, which the caller
 * must check. The functions share no state, so they can be called in whatever order a benchmark
 * needs.
 */
#include "benchsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/resource.h>

namespace xvmbench {

// Calls fn runs + 1 times in all, so fn must bear repeating, and what its last call leaves behind
// stays for the caller. The middle of the sorted times is taken: index 2 of 5, or the upper of the
// two middle ones for an even count. runs must be at least 1, or there is no element to return.
double medianSeconds(const std::function<void()>& fn, int runs)
{
    fn();
    std::vector<double> times;
    times.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        fn();
        times.push_back(t.nsecsElapsed() / 1e9);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QByteArray runTool(const QString& program, const QStringList& args, int timeoutMs)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // Waiting also collects the output, so a talkative program does not stall on a full pipe.
    // After a timeout, QProcess's destructor kills the program.
    if (!p.waitForStarted() || !p.waitForFinished(timeoutMs))
        return {};
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAll();
}

QByteArray typicalCorpus(qsizetype size)
{
    static const char* const kText =
        "<?xml version='1.0'?>\n<zarn_message version=\"70910\">\n <code>26</code>\n"
        " <string_param>C:\\Users\\Administrator\\Documents\\report-2026.docx</string_param>\n"
        " <int_param>1048576</int_param>\n</zarn_message>\n"
        "The quick brown fox jumps over the lazy dog while the remote desktop repaints.\n";
    QByteArray out;
    out.reserve(size);
    QRandomGenerator rng(7);
    quint32 row = 0;
    while (out.size() < size) {
        // Rows 0, 3, 6 and so on are text; the two between are bitmap rows of 256 pixels, 1024
        // bytes each.
        if (row % 3 == 0) {
            out.append(kText);
        } else {
            // A bitmap row: runs of a few colours with a little noise, as a desktop has.
            const quint32 colour = 0xFF000000u | (rng.generate() & 0x00E0E0E0u);
            for (int px = 0; px < 256; ++px) {
                // Each 64 pixels are 48 of the row's colour and then 16 white, four times per row.
                quint32 c = (px % 64 < 48) ? colour : 0xFFFFFFFFu;
                // About one pixel in 16 has the low four bits of its colour channels disturbed;
                // the mask leaves alpha alone.
                if (rng.bounded(16) == 0)
                    c ^= rng.generate() & 0x000F0F0Fu;
                out.append(reinterpret_cast<const char*>(&c), 4);
            }
        }
        ++row;
    }
    // The last row usually overshoots, as rows are appended whole.
    out.truncate(size);
    return out;
}

QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray out(size, Qt::Uninitialized);
    QRandomGenerator rng(seed);
    rng.fillRange(reinterpret_cast<quint32*>(out.data()), size / 4);
    // fillRange writes whole 32-bit words, so up to three bytes remain: for size 10 it fills 8,
    // and this loop sets bytes 8 and 9.
    for (qsizetype i = size / 4 * 4; i < size; ++i)
        out[i] = char(rng.generate());
    return out;
}

bool writeRandomFile(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    constexpr qint64 chunk = 16 * 1024 * 1024;
    for (qint64 done = 0; done < size; done += chunk) {
        // Each chunk has its own seed, or the file would repeat every 16 MiB. 40 MiB is written as
        // 16, 16 and 8 MiB with seeds 11, 12 and 13. A failed write leaves the partial file in
        // place.
        const QByteArray bytes = randomBytes(qMin(chunk, size - done), quint32(done / chunk) + 11);
        if (f.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

QStringList typicalLogTexts(int count)
{
    static const char* const kTemplates[] = {
        "Logon \"%1\": success",
        "Session \"%1\" (full control): opened",
        "Session \"%1\": closed",
        "Qt [qt.network.ssl]: The remote host closed the connection (%1)",
        "Wake-on-LAN: magic packet -> \"%1\" (00:1A:2B:3C:4D:5E)",
        "File transfer \"%1\": 12 files, 48213 KB copied",
    };
    QStringList texts;
    texts.reserve(count);
    // The 6 here must match the number of templates. As 6 and 97 share no factor, texts repeat
    // only after 582 lines; i = 98 gives the closed session of Office PC 1.
    for (int i = 0; i < count; ++i)
        texts.append(QString::fromLatin1(kTemplates[i % 6]).arg(QStringLiteral("Office PC %1").arg(i % 97)));
    return texts;
}

void printRatio(const QString& name, double ours, double reference, const QString& unit)
{
    // A reference of zero or less gives ratio 0 instead of a division by zero.
    const double ratio = reference > 0 ? ours / reference : 0.0;
    std::printf("%s: ratio %.2f (ours %.1f, reference %.1f, %s)\n", qPrintable(name), ratio, ours, reference,
                qPrintable(unit));
    std::fflush(stdout);
}

double peakMemoryMiB()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB. It is a high-water mark, so it does not fall when memory is
    // freed.
    return usage.ru_maxrss / 1024.0;
}

void printMachineNote()
{
    double load[1] = {-1};
    if (getloadavg(load, 1) != 1) {
        std::printf("machine: load average unknown\n");
        return;
    }
    // The limit of 1 applies to the whole machine's load; the core count is only printed beside
    // it.
    std::printf("machine: load average %.2f over the last minute on %d cores, %s\n", load[0],
                QThread::idealThreadCount(), load[0] < 1 ? "quiet" : "not quiet (quiet is a load under 1)");
    std::fflush(stdout);
}

} // namespace xvmbench
