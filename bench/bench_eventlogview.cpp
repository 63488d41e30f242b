// The connection log's view under load: 100,000 entries logged from four
// threads at once into an attached view (the event log on, no day files),
// against QPlainTextEdit::appendPlainText of the same lines handed over the
// same way (one queued call per line from the same four threads). Reports
// the time until the last line is shown, the longest pause of the GUI
// thread's event loop meanwhile (a 0 ms timer's largest gap), and that the
// document stays at its 2000-line cap.
#include "benchsupport.h"

#include "core/viewerlog.h"
#include "settings/ui/eventlogview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kThreads = 4;
constexpr int kPerThread = 25000;
constexpr int kTotal = kThreads * kPerThread;

TLogLevel levelOf(int i)
{
    return i % 11 == 0 ? TLogLevel::Error : (i % 7 == 0 ? TLogLevel::Warning : TLogLevel::Information);
}

// Counts the deliveries to the GUI thread and watches its event loop.
class TDrain : public QObject
{
    Q_OBJECT

public:
    std::atomic<int> delivered{0};
    qint64 longestGapNs = 0;

    // Runs `produce` on four threads and the event loop until `total`
    // deliveries arrived; the seconds that took.
    double run(const std::function<void(int thread)>& produce)
    {
        delivered = 0;
        longestGapNs = 0;
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        QTimer beat;
        beat.setInterval(0);
        connect(&beat, &QTimer::timeout, this, [&] {
            const qint64 now = clock.nsecsElapsed();
            longestGapNs = std::max(longestGapNs, now - last);
            last = now;
            if (delivered.load() >= kTotal)
                QCoreApplication::exit(0);
        });
        beat.start();
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back(QThread::create([&produce, t] { produce(t); }));
            threads.back()->start();
        }
        QCoreApplication::exec();
        const double seconds = clock.nsecsElapsed() / 1e9;
        beat.stop();
        for (auto& thread : threads)
            thread->wait();
        return seconds;
    }

public slots:
    void count() { ++delivered; }
};

// The reference's producer side: one queued signal per line.
class TLineSource : public QObject
{
    Q_OBJECT

signals:
    void line(const QString& text);
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    xvmbench::printMachineNote();
    const QStringList texts = xvmbench::typicalLogTexts(kPerThread);
    constexpr int kRuns = 5;

    // Ours: the event log and its view.
    TViewerLog log;
    log.applyOptions(true, true, false);
    TEventLogView view;
    view.resize(900, 300);
    view.show();
    view.attach(&log);
    TDrain drain;
    QObject::connect(&log, &TViewerLog::entryAdded, &drain, &TDrain::count);
    std::vector<double> ours, oursGaps;
    int oursBlocks = 0;
    for (int run = 0; run <= kRuns; ++run) {
        const double seconds = drain.run([&](int t) {
            for (int i = 0; i < kPerThread; ++i)
                log.log(texts[i], levelOf(i + t));
        });
        oursBlocks = view.document()->blockCount();
        if (run == 0)
            continue; // warm-up
        ours.push_back(seconds);
        oursGaps.push_back(drain.longestGapNs / 1e6);
    }
    const double oursPeak = xvmbench::peakMemoryMiB();

    // Reference: QPlainTextEdit::appendPlainText of the same formatted
    // lines, each handed over by a queued signal from the same threads.
    QPlainTextEdit reference;
    reference.setReadOnly(true);
    reference.setLineWrapMode(QPlainTextEdit::NoWrap);
    reference.setMaximumBlockCount(2000);
    reference.resize(900, 300);
    reference.show();
    TLineSource source;
    QObject::connect(&source, &TLineSource::line, &reference, &QPlainTextEdit::appendPlainText);
    QObject::connect(&source, &TLineSource::line, &drain, &TDrain::count);
    std::vector<double> refs, refGaps;
    for (int run = 0; run <= kRuns; ++run) {
        const double seconds = drain.run([&](int t) {
            for (int i = 0; i < kPerThread; ++i) {
                const TViewerLog::TEntry entry{QDateTime::currentDateTime(), levelOf(i + t), texts[i]};
                emit source.line(TViewerLog::formatLine(entry));
            }
        });
        if (run == 0)
            continue;
        refs.push_back(seconds);
        refGaps.push_back(drain.longestGapNs / 1e6);
    }

    const double oursSeconds = median(ours);
    const double refSeconds = median(refs);
    std::printf("view: %d entries from %d threads in %.3f s (%.0f entries/s), longest GUI pause %.1f ms "
                "(median of %d runs), document %d lines, peak memory %.1f MiB\n",
                kTotal, kThreads, oursSeconds, kTotal / oursSeconds, median(oursGaps), kRuns, oursBlocks,
                oursPeak);
    std::printf("appendPlainText: %d lines from %d threads in %.3f s (%.0f lines/s), longest GUI pause %.1f ms, "
                "document %d lines, peak memory %.1f MiB\n",
                kTotal, kThreads, refSeconds, kTotal / refSeconds, median(refGaps), reference.blockCount(),
                xvmbench::peakMemoryMiB());
    std::printf("goal: at least 0.8 of the reference's rate; document within 2000 lines: %s\n",
                oursBlocks <= 2000 ? "yes" : "NO");
    xvmbench::printRatio(QStringLiteral("eventlog-view"), kTotal / oursSeconds, kTotal / refSeconds,
                         QStringLiteral("entries/s"));
    return oursBlocks <= 2000 ? 0 : 1;
}

#include "bench_eventlogview.moc"
