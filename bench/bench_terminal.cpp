// Throughput of terminal output: `cat` of a 16 MiB text file in the test
// Host's real shell, through the terminal channel (loopback, encrypted,
// zlib), the task thread with flow control and the surface, fed as the
// window feeds it (the flow-control counters included), until the line
// after the file has reached the surface. References measured in the same
// run: `cat` of the same file into a local pseudo-terminal read by a plain
// loop, and a tight vterm_input_write loop (80 x 24, screen layer) on the
// bytes the pseudo-terminal gives. The ratio is against the slower of the
// two. The test Host compresses at zlib level 1: what it costs is the
// Host's, not the viewer's.
//
// Where the time goes: the surface runs on the GUI thread and is the
// slowest stage; most of it is libvterm's own work (with a scrollback,
// libvterm reads every cell of each line that leaves the screen), the
// copy into the scrollback a few per cent. Reading the data messages was
// the other slow stage (the XML reader took about 16 MiB/s) until large
// data fields were read from the bytes. The surface's rate in processor
// time is printed beside the run: on a busy machine the GUI thread waits
// for a processor beside the Host's shell, its pseudo-terminal and the
// transport's threads, which a quiet machine runs side by side.
//
// Built a second time as bench_terminal-view (XVM_BENCH_TERMINAL_VIEW):
// the same `cat` through the channel and the task into a terminal view
// shown on the (offscreen) screen, painting as it does in the window,
// against the same `cat` into a surface without a view, in the same run.

#include "benchsupport.h"

#include "terminal/terminalsurface.h"
#include "terminal/terminaltask.h"
#ifdef XVM_BENCH_TERMINAL_VIEW
#include "terminal/ui/terminalview.h"

#include <QApplication>
#include <QTest>
#endif

#include "host_terminal.h"
#include "terminalhost.h"

#include <vterm.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace xvmbench;

namespace {

constexpr qsizetype kFileBytes = 16 * 1024 * 1024;
constexpr int kRuns = 3;
constexpr int kTimeoutMs = 120000;
// The line printed after the file; the shell's echo of the command shows
// it with an escape instead.
const QByteArray kMarker = "XVM-DONE";
const QByteArray kCommandTail = "; printf '\\130VM-DONE\\n'\r";

// Lines of 10 to 79 characters, like logs and source code.
QByteArray textFile(qsizetype size)
{
    QByteArray text;
    text.reserve(size + 100);
    quint32 x = 12345;
    int line = 0;
    while (text.size() < size) {
        x = x * 1103515245u + 12345u;
        const int length = 10 + int((x >> 16) % 70);
        for (int i = 0; i < length; ++i)
            text.append(char(i % 9 == 8 ? ' ' : 'a' + (line + i) % 26));
        text.append('\n');
        ++line;
    }
    text.truncate(size);
    text.back() = '\n';
    return text;
}

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

#ifndef XVM_BENCH_TERMINAL_VIEW
// `cat` of the file into a local pseudo-terminal, read until it closes;
// the bytes read, or empty on failure.
QByteArray catIntoPty(const QString& file, double* seconds)
{
    const QByteArray path = file.toLocal8Bit();
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 24;
    QElapsedTimer timer;
    timer.start();
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, &size);
    if (child < 0)
        return {};
    if (child == 0) {
        execl("/bin/cat", "cat", path.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    QByteArray out;
    out.reserve(kFileBytes * 11 / 10);
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n > 0)
            out.append(buffer, n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    *seconds = timer.nsecsElapsed() / 1e9;
    close(master);
    int status = 0;
    waitpid(child, &status, 0);
    return out;
}

double vtermLoop(const QByteArray& bytes)
{
    return medianSeconds(
        [&] {
            VTerm* vt = vterm_new(24, 80);
            vterm_set_utf8(vt, 1);
            VTermScreen* screen = vterm_obtain_screen(vt);
            vterm_screen_reset(screen, 1);
            for (qsizetype at = 0; at < bytes.size(); at += 65536)
                vterm_input_write(vt, bytes.constData() + at, size_t(std::min<qsizetype>(65536, bytes.size() - at)));
            vterm_free(vt);
        },
        kRuns);
}

// The surface alone, fed in pieces of the size the test Host's reads of
// its pseudo-terminal give.
double surfaceLoop(const QByteArray& bytes, qsizetype piece)
{
    return medianSeconds(
        [&] {
            TTerminalSurface surface(24, 80);
            for (qsizetype at = 0; at < bytes.size(); at += piece)
                surface.dataFromHost(bytes.mid(at, piece));
        },
        kRuns);
}
#endif

// The channel, task and surface against the test Host's shell.
class Terminal
{
public:
    // Feeds `surface` (a view's), or a surface of its own.
    explicit Terminal(TTerminalSurface* surface = nullptr)
        : fOwnSurface(surface ? nullptr : std::make_unique<TTerminalSurface>(24, 80))
        , fSurface(surface ? *surface : *fOwnSurface)
    {
        fListening = fHost.isListening();
        xvmpeer::HostTerminal& hostTerminal = fHost.terminal();
        hostTerminal.setShell(xvmpeer::HostTerminal::Shell::Real);
        hostTerminal.setZlibLevel(1);
        hostTerminal.setOutputChunk(65536);

        fTask = std::make_unique<TTerminalTaskViewer>(fHost.connectionId());
        fTask->setRequestedShell(QStringLiteral("sh"));
        fTask->setInitialSize(fSurface.columns(), fSurface.rows());
        fTask->flowControl = true;
        // As the window feeds the surface.
        QObject::connect(fTask.get(), &TTerminalTaskViewer::dataReceived, &fSurface, [this](const QByteArray& bytes) {
            const qint64 cpuBefore = threadCpuNs();
            fSurface.dataFromHost(bytes);
            fFeedCpuNs += threadCpuNs() - cpuBefore;
            fTask->pendingBytes -= bytes.size();
            fTask->consumedBytes += bytes.size();
            fReceived += bytes.size();
            fTail += bytes;
            if (fTail.contains(kMarker + "\r\n"))
                fDone = true;
            fTail = fTail.right(kMarker.size() + 2);
        });
        QObject::connect(&fSurface, &TTerminalSurface::outputReady, fTask.get(), &TTerminalTaskViewer::write);
    }
    ~Terminal()
    {
        fTask->shutdown();
        fTask->wait();
    }

    bool open()
    {
        if (!fListening)
            return false;
        fTask->start();
        return waitFor([this] { return fTask->state() == TTerminalTaskViewer::StateRunning && fReceived > 0; });
    }

    // Runs the command and waits for the marker line.
    bool run(const QByteArray& command)
    {
        fDone = false;
        fTail.clear();
        fTask->write(command + kCommandTail);
        return waitFor([this] { return fDone; });
    }

    qint64 received() const { return fReceived; }
    qint64 feedCpuNs() const { return fFeedCpuNs; }
    int scrollback() const { return fSurface.scrollbackCount(); }

private:
    bool waitFor(const std::function<bool()>& condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > kTimeoutMs || fTask->isFinished())
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        return true;
    }

    xvmtest::TerminalHost fHost;
    std::unique_ptr<TTerminalSurface> fOwnSurface;
    TTerminalSurface& fSurface;
    std::unique_ptr<TTerminalTaskViewer> fTask;
    bool fListening = false;
    bool fDone = false;
    qint64 fReceived = 0;
    qint64 fFeedCpuNs = 0;
    QByteArray fTail;
};


// Opens a session and times the `cat`: MiB/s, or 0 on failure.
double catRate(Terminal& terminal, const QString& path, const char* what)
{
    if (!terminal.open()) {
        std::fprintf(stderr, "bench_terminal: no session with the test Host\n");
        return 0;
    }
    const QByteArray command = "cat " + path.toLocal8Bit();
    bool ok = true;
    const qint64 before = terminal.received();
    const double seconds = medianSeconds([&] { ok = ok && terminal.run(command); }, kRuns);
    if (!ok) {
        std::fprintf(stderr, "bench_terminal: the cat did not come through\n");
        return 0;
    }
    const double perRun = double(terminal.received() - before) / (kRuns + 1);
    const double mib = kFileBytes / (1024.0 * 1024.0);
    std::printf("%s: %.1f MiB/s (%.0f bytes a run, scrollback %d lines)\n", what, mib / seconds, perRun,
                terminal.scrollback());
    // What the GUI thread's own processor time allows, without the time the
    // machine gives to other threads.
    std::printf("  the surface in that run: %.1f MiB/s of its thread's processor time\n",
                perRun * (kRuns + 1) / (1024.0 * 1024.0) / (terminal.feedCpuNs() / 1e9));
    return mib / seconds;
}

bool writeTextFile(const QTemporaryDir& dir, const QString& path)
{
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(textFile(kFileBytes)) != kFileBytes) {
        std::fprintf(stderr, "bench_terminal: cannot write the text file\n");
        return false;
    }
    return true;
}

} // namespace

#ifdef XVM_BENCH_TERMINAL_VIEW

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

int main(int argc, char** argv)
{
    // The view paints into the offscreen platform's backing store, as into
    // a window's; the updates are handled as the window's event loop does.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    printMachineNote();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.txt"));
    if (!writeTextFile(dir, path))
        return 1;

    double surfaceRate = 0;
    {
        Terminal terminal;
        surfaceRate = catRate(terminal, path, "channel, task and surface (no view)");
    }
    double viewRate = 0;
    {
        TTerminalView view;
        view.resize(view.sizeHint());
        view.show();
        if (!QTest::qWaitForWindowExposed(&view)) {
            std::fprintf(stderr, "bench_terminal-view: the view is not shown\n");
            return 1;
        }
        view.applyGridSize();
        std::printf("view: %d x %d cells of %.1f x %d pixels\n", view.surface()->columns(), view.surface()->rows(),
                    view.cellWidth(), view.cellHeight());
        PaintCounter counter;
        view.viewport()->installEventFilter(&counter);
        Terminal terminal(view.surface());
        viewRate = catRate(terminal, path, "channel, task and the view painting");
        std::printf("  the view painted %d times\n", counter.paints);
    }
    if (surfaceRate <= 0 || viewRate <= 0)
        return 1;
    printRatio(QStringLiteral("terminal-view"), viewRate, surfaceRate, QStringLiteral("MiB/s"));
    return 0;
}

#else

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    printMachineNote();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.txt"));
    if (!writeTextFile(dir, path))
        return 1;
    const double mib = kFileBytes / (1024.0 * 1024.0);

    // Reference: the local pseudo-terminal.
    QByteArray ptyBytes;
    std::vector<double> ptyTimes;
    for (int i = 0; i <= kRuns; ++i) {
        double seconds = 0;
        ptyBytes = catIntoPty(path, &seconds);
        if (ptyBytes.size() < kFileBytes) {
            std::fprintf(stderr, "bench_terminal: cat into a pseudo-terminal failed\n");
            return 1;
        }
        if (i > 0)
            ptyTimes.push_back(seconds);
    }
    std::sort(ptyTimes.begin(), ptyTimes.end());
    const double ptyRate = mib / ptyTimes[ptyTimes.size() / 2];
    std::printf("cat into a local pseudo-terminal: %.1f MiB/s (%lld bytes read)\n", ptyRate,
                static_cast<long long>(ptyBytes.size()));

    // Reference: libvterm on its own, on the same bytes.
    const double vtermRate = mib / vtermLoop(ptyBytes);
    std::printf("vterm_input_write loop: %.1f MiB/s\n", vtermRate);

    std::printf("the surface alone, in pieces of 4096 bytes: %.1f MiB/s\n", mib / surfaceLoop(ptyBytes, 4096));

    // Ours.
    Terminal terminal;
    const double oursRate = catRate(terminal, path, "channel, task and surface");
    if (oursRate <= 0)
        return 1;
    const double reference = std::min(ptyRate, vtermRate);
    std::printf("slower reference: %s\n", ptyRate < vtermRate ? "the pseudo-terminal" : "libvterm");
    printRatio(QStringLiteral("terminal"), oursRate, reference, QStringLiteral("MiB/s"));
    return 0;
}

#endif
