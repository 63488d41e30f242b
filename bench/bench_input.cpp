// Input latency of a remote-screen session: from a synthetic mouse move on
// the render frame to the moment the test Host has read, decrypted,
// decompressed and decoded its event, through the real screen thread and
// its output thread over loopback; against a plain TCP ping-pong of one
// 20-byte event over loopback in the same run. Median and 99th percentile
// of each; the ratio compares the medians of the moves at random moments and
// of the back-to-back ping-pong (above 1: lower latency than the plain round
// trip).
//
// The moves come at random moments, 0 to 2 ms after the previous one has
// arrived, as a user's moves do, and also each right after the previous one
// arrived, when the output thread has just found no events and waits for
// the next. The ping-pong runs back to back and paced like the moves: a
// paced event finds both ends asleep, as a move finds the output thread and
// the Host, and a wake-up from sleep costs more than the round trip itself.
//
// Where the time went: the output thread slept 1 ms after every pass that
// found no events, so a move waited for the rest of that pause (the whole
// of it right after the previous move arrived). An added event now ends the
// wait; what is left is the pass itself and the two wake-ups.

#include "benchsupport.h"

#include "screen/renderthread.h"
#include "screen/ui/renderframe.h"

#include "peerio.h"
#include "screenhost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using namespace xvmbench;

namespace {

constexpr int kWarmUp = 200;
constexpr int kSamples = 3000;
constexpr int kTimeoutMs = 5000;

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Percentiles
{
    double median = 0;
    double p99 = 0;
};

Percentiles percentiles(std::vector<double> samples)
{
    if (samples.empty())
        return {};
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples[std::min(samples.size() - 1, samples.size() * 99 / 100)]};
}

struct FrameSamples
{
    std::vector<double> paced;       // moves at random moments
    std::vector<double> backToBack;  // each move right after the previous arrived
};

// Microseconds from each mouse move to its arrival at the Host.
FrameSamples frameToHost()
{
    FrameSamples samples;
    std::atomic<int> arrived{0};
    std::atomic<qint64> arrivedAt{0};
    xvmtest::ScreenHost host;
    if (!host.isListening())
        return samples;
    xvmpeer::HostScreen& screen = host.screen();
    screen.setEventObserver([&](const xvmpeer::ViewerInputEvent&) {
        arrivedAt = nowNs();
        ++arrived;
    });

    {
        TRenderFrame frame;
        frame.setRenderMode(TRenderFrame::RenderStretch);
        frame.resize(1280, 720);
        frame.fFullControl = true;
        TRenderThread thread(host.connectionId(), &frame);
        thread.start();
        QElapsedTimer waited;
        waited.start();
        while ((!thread.fSessionStarted || screen.sessionValues().isEmpty()) && waited.elapsed() < kTimeoutMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));

        QRandomGenerator random(17);
        const auto measure = [&](bool paced, std::vector<double>& out) {
            for (int i = 0; i < kWarmUp + kSamples && thread.fSessionStarted; ++i) {
                if (paced)
                    std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(2000)));
                const QPointF at(i % 1280, i % 720);
                QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                const int before = arrived;
                const qint64 sent = nowNs();
                QCoreApplication::sendEvent(&frame, &move);
                while (arrived == before && nowNs() - sent < qint64(kTimeoutMs) * 1000000)
                    std::this_thread::yield();
                if (arrived == before)
                    return;
                if (i >= kWarmUp)
                    out.push_back(double(arrivedAt - sent) / 1000.0);
            }
        };
        measure(true, samples.paced);
        measure(false, samples.backToBack);
        thread.requestStop();
        thread.wait();
    }
    return samples;
}

// Microseconds for one 20-byte event to go to an echoing thread and back
// over a plain loopback TCP connection; paced: each after a random pause of
// 0 to 2 ms, as the paced mouse moves are (both threads then wake from
// sleep for each event, as the output thread and the Host do).
std::vector<double> plainPingPong(bool paced)
{
    xvmpeer::Listener listener;
    if (!listener.listen())
        return {};
    const int client = xvmpeer::connectTcp("127.0.0.1", listener.port(), kTimeoutMs);
    const int server = listener.acceptFd(kTimeoutMs);
    if (client < 0 || server < 0)
        return {};
    xvmpeer::PlainStream a(client), b(server);
    std::thread echo([&b] {
        char buf[20];
        while (b.readExact(buf, sizeof buf, kTimeoutMs) && b.writeAll(buf, sizeof buf, kTimeoutMs)) {
        }
    });
    std::vector<double> samples;
    char buf[20] = {};
    QRandomGenerator random(17);
    for (int i = 0; i < kWarmUp + kSamples; ++i) {
        if (paced)
            std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(2000)));
        const qint64 sent = nowNs();
        if (!a.writeAll(buf, sizeof buf, kTimeoutMs) || !a.readExact(buf, sizeof buf, kTimeoutMs))
            break;
        if (i >= kWarmUp)
            samples.push_back(double(nowNs() - sent) / 1000.0);
    }
    a.abort();
    echo.join();
    return samples;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    printMachineNote();

    const FrameSamples ours = frameToHost();
    const std::vector<double> plain = plainPingPong(false);
    const std::vector<double> plainPaced = plainPingPong(true);
    if (ours.paced.size() < size_t(kSamples) || ours.backToBack.size() < size_t(kSamples) ||
        plain.size() < size_t(kSamples) || plainPaced.size() < size_t(kSamples)) {
        std::fprintf(stderr, "input: the session or the ping-pong ended early\n");
        return 1;
    }
    const Percentiles o = percentiles(ours.paced);
    const Percentiles b = percentiles(ours.backToBack);
    const Percentiles p = percentiles(plain);
    const Percentiles pp = percentiles(plainPaced);
    std::printf("mouse move on the frame to the Host, right after the previous arrived: median %.1f us, "
                "99th percentile %.1f us\n",
                b.median, b.p99);
    std::printf("mouse move on the frame to the Host, at random moments: median %.1f us, 99th percentile %.1f us "
                "(%zu moves)\n",
                o.median, o.p99, ours.paced.size());
    std::printf("plain loopback ping-pong of 20 bytes: median %.1f us, 99th percentile %.1f us\n", p.median, p.p99);
    std::printf("plain loopback ping-pong of 20 bytes, at random moments: median %.1f us, 99th percentile %.1f us\n",
                pp.median, pp.p99);
    printRatio(QStringLiteral("input"), 1000.0 / o.median, 1000.0 / p.median,
               QStringLiteral("per ms of median latency"));
    return 0;
}
