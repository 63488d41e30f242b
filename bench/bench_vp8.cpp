// Decoding and conversion of a desktop-like VP8 clip through the viewer's
// decoder into a frame buffer, against libvpx's own decoder (vpxdec
// --noblit, which neither converts nor writes the pictures) with the same
// thread count on the same file in the same run.
//
// The clip: 90 frames of 1920 x 1080 from the synthetic desktop (static
// windows, rows of text-like detail, one moving window), encoded by vpxenc
// in real-time mode with one key frame. Each delta frame converts the
// rectangles the desktop changed, as a Host reports them.
#include "benchsupport.h"
#include "screen/screenframe.h"
#include "screen/vpxdecoder.h"

#include "syntheticdesktop.h"
#include "videofiles.h"
#include "vp8encoder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <list>

using namespace xvmbench;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFrames = 90;
constexpr int kRounds = 11;

bool makeClip(const QTemporaryDir& dir, const xvmpeer::SyntheticDesktop& desktop, QString& ivf)
{
    const QString y4m = dir.filePath(QStringLiteral("desktop.y4m"));
    ivf = dir.filePath(QStringLiteral("desktop.ivf"));
    QFile raw(y4m);
    if (!raw.open(QIODevice::WriteOnly) || raw.write(xvmpeer::y4mHeader(kWidth, kHeight)) < 0)
        return false;
    std::vector<uint8_t> bgra;
    for (int n = 0; n < kFrames; ++n) {
        desktop.render(n, bgra);
        const std::vector<uint8_t> i420 = xvmpeer::bgraToI420(bgra.data(), kWidth, kHeight, kWidth * 4);
        if (raw.write(xvmpeer::y4mFrameMarker()) < 0 ||
            raw.write(reinterpret_cast<const char*>(i420.data()), qint64(i420.size())) != qint64(i420.size()))
            return false;
    }
    raw.close();
    const QByteArray out = runTool(QStringLiteral("vpxenc"),
                                   {QStringLiteral("--codec=vp8"), QStringLiteral("--ivf"), QStringLiteral("--rt"),
                                    QStringLiteral("--cpu-used=8"), QStringLiteral("--threads=3"),
                                    QStringLiteral("--end-usage=cbr"), QStringLiteral("--target-bitrate=4000"),
                                    QStringLiteral("--kf-max-dist=999"), QStringLiteral("--quiet"),
                                    QStringLiteral("-o"), ivf, y4m});
    QFile::remove(y4m);
    return QFile::exists(ivf);
}

// vpxdec's own decoding time of the whole clip, in seconds; < 0 when its
// summary cannot be read.
double vpxdecSeconds(const QString& ivf, int threads)
{
    const QString out = QString::fromUtf8(runTool(
        QStringLiteral("vpxdec"),
        {QStringLiteral("--noblit"), QStringLiteral("--summary"), QStringLiteral("--threads=%1").arg(threads), ivf}));
    const auto m = QRegularExpression(QStringLiteral("(\\d+) decoded frames/\\d+ showed frames in (\\d+) us")).match(out);
    if (!m.hasMatch() || m.captured(1).toInt() != kFrames) {
        std::fprintf(stderr, "could not read vpxdec's summary:\n%s\n", qPrintable(out));
        return -1;
    }
    return m.captured(2).toDouble() / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main()
{
    const xvmpeer::SyntheticDesktop desktop(kWidth, kHeight);
    QTemporaryDir dir;
    QString ivf;
    std::vector<std::vector<uint8_t>> frames;
    QFile clipFile;
    if (!makeClip(dir, desktop, ivf) || (clipFile.setFileName(ivf), !clipFile.open(QIODevice::ReadOnly)) ||
        !xvmpeer::readIvfFrames(clipFile.readAll(), frames) || int(frames.size()) != kFrames) {
        std::fprintf(stderr, "vpxenc did not make the clip\n");
        return 1;
    }
    std::vector<std::list<TRect>> changed;
    qint64 clipBytes = 0;
    for (int n = 0; n < kFrames; ++n) {
        std::list<TRect> rects;
        for (const xvmpeer::PixelRect& r : desktop.changedRects(xvmpeer::isVp8KeyFrame(frames[size_t(n)]) ? 0 : n))
            rects.push_back({r.left, r.top, r.right, r.bottom});
        changed.push_back(std::move(rects));
        clipBytes += qint64(frames[size_t(n)].size());
    }

    // As the render frame drives them: one buffer and one decoder, a new
    // buffer and codec context on every key frame.
    TScreenFrame frame({kWidth, kHeight}, 4);
    TVpxDecoder decoder(false, 0);
    bool ok = true;
    const auto play = [&](bool convert) {
        for (int n = 0; n < kFrames; ++n) {
            if (xvmpeer::isVp8KeyFrame(frames[size_t(n)])) {
                frame.initFrame({kWidth, kHeight}, 4);
                decoder.fNeedInit = true;
            }
            std::list<TRect> rects = convert ? changed[size_t(n)] : std::list<TRect>{};
            ok = decoder.decode(frames[size_t(n)], frame.fPixels.data(), frame.bounds(), 4, rects) && ok;
        }
    };
    const auto timed = [&](bool convert) {
        QElapsedTimer t;
        t.start();
        play(convert);
        return t.nsecsElapsed() / 1e9;
    };

    const int threads = TVpxDecoder::threadCount();
    play(true);
    if (vpxdecSeconds(ivf, threads) < 0 || !ok) {
        std::fprintf(stderr, "the clip does not decode\n");
        return 1;
    }
    // Rounds alternate between the two, so load from elsewhere on the
    // machine falls on both alike.
    std::vector<double> ours, oursDecodeOnly, reference;
    for (int i = 0; i < kRounds; ++i) {
        ours.push_back(timed(true));
        reference.push_back(vpxdecSeconds(ivf, threads));
        oursDecodeOnly.push_back(timed(false));
    }
    if (!ok) {
        std::fprintf(stderr, "decoding failed\n");
        return 1;
    }
    const double tOurs = median(ours), tRef = median(reference), tDecode = median(oursDecodeOnly);
    std::printf("clip: %d frames of %d x %d, %.1f KiB, one key frame; %d decoder threads\n", kFrames, kWidth,
                kHeight, double(clipBytes) / 1024.0, threads);
    std::printf("ours, decode and convert the changed rectangles: %.1f frames/s (%.2f ms/frame)\n", kFrames / tOurs,
                1000 * tOurs / kFrames);
    std::printf("ours, decode only:                             %.1f frames/s\n", kFrames / tDecode);
    std::printf("vpxdec --noblit:                               %.1f frames/s\n", kFrames / tRef);
    printRatio(QStringLiteral("vp8"), kFrames / tOurs, kFrames / tRef, QStringLiteral("frames/s"));
    return 0;
}
