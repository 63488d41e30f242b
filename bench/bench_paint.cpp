// Stretch painting of the render frame: a 1920 x 1080 back image holding
// the synthetic desktop painted scaled into a 1280 x 720 frame (its
// paintEvent, smooth scaling, into an image the size of the widget),
// against QImage::scaled to the same size with smooth transformation in the
// same run. Rounds of many paints alternate between the two, as the shared
// machine is noisy; each side is the median of its rounds.
//
// The frame keeps its scaled picture until the back image changes, so each
// measured paint follows a change: a 16 x 16 tile drawn into the picture
// (its cost counts on the frame's side), as in a session, where every change
// of the Host's screen repaints the whole stretched widget. A paint of an
// unchanged picture (the remote cursor moved, part of the widget exposed)
// is printed too.
//
// Where the time went: QPainter's smooth transformation, at every paint,
// takes more than twice the processor time of libyuv's bilinear scaler,
// which the frame now uses, in bands on several threads, once per change.

#include "benchsupport.h"

#include "screen/ui/renderframe.h"

#include "syntheticdesktop.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace xvmbench;

namespace {

constexpr int kSourceWidth = 1920;
constexpr int kSourceHeight = 1080;
constexpr int kWidgetWidth = 1280;
constexpr int kWidgetHeight = 720;
constexpr int kPaintsPerRound = 40;
constexpr int kRounds = 11;

double seconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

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
    printMachineNote();

    const xvmpeer::SyntheticDesktop desktop(kSourceWidth, kSourceHeight);
    const std::vector<uint8_t> pixels = desktop.frame(0);
    QImage picture(pixels.data(), kSourceWidth, kSourceHeight, kSourceWidth * 4, QImage::Format_ARGB32);
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    TRenderFrame frame;
    frame.setHostScreenWidth(kSourceWidth);
    frame.setHostScreenHeight(kSourceHeight);
    frame.changeHostDesktopSettings();
    frame.renderIt(picture, QRect(0, 0, kSourceWidth, kSourceHeight));
    frame.setRenderMode(TRenderFrame::RenderStretch);
    frame.resize(kWidgetWidth, kWidgetHeight);
    QCoreApplication::processEvents(); // the first picture ends the busy indicator
    if (!frame.firstFrameShown()) {
        std::fprintf(stderr, "paint: the frame did not take its first picture\n");
        return 1;
    }

    QImage target(kWidgetWidth, kWidgetHeight, QImage::Format_ARGB32_Premultiplied);
    QImage scaled;
    // A corner of the picture itself, so that the picture stays the desktop.
    QImage tile = picture.copy(0, 0, 16, 16);
    const auto paint = [&] {
        for (int i = 0; i < kPaintsPerRound; ++i) {
            frame.renderIt(tile, QRect(0, 0, 16, 16));
            frame.render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
        }
    };
    const auto repaint = [&] {
        for (int i = 0; i < kPaintsPerRound; ++i)
            frame.render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
    };
    const auto scale = [&] {
        for (int i = 0; i < kPaintsPerRound; ++i)
            scaled = picture.scaled(kWidgetWidth, kWidgetHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    paint();
    scale();
    repaint();
    std::vector<double> paintRounds;
    std::vector<double> scaleRounds;
    std::vector<double> repaintRounds;
    for (int round = 0; round < kRounds; ++round) {
        paintRounds.push_back(seconds(paint));
        scaleRounds.push_back(seconds(scale));
        repaintRounds.push_back(seconds(repaint));
        // The repaint requests of the tiles; the frame is not shown, so they
        // paint nothing.
        QCoreApplication::processEvents();
    }
    const double paintSeconds = median(paintRounds);
    const double scaleSeconds = median(scaleRounds);
    const double repaintSeconds = median(repaintRounds);

    // Both pictures must show the same desktop.
    qint64 difference = 0;
    for (int y = 0; y < kWidgetHeight; y += 7) {
        for (int x = 0; x < kWidgetWidth; x += 7) {
            const QRgb a = target.pixel(x, y);
            const QRgb b = scaled.pixel(x, y);
            difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        }
    }
    const double samples = double(kWidgetWidth / 7 + 1) * (kWidgetHeight / 7 + 1) * 3;
    const double paintsPerSecond = kPaintsPerRound / paintSeconds;
    const double scalesPerSecond = kPaintsPerRound / scaleSeconds;
    std::printf("stretch paint 1920x1080 -> 1280x720, the picture changed before each: %.2f ms (%.0f per s)\n",
                paintSeconds * 1000 / kPaintsPerRound, paintsPerSecond);
    std::printf("QImage::scaled, smooth:             %.2f ms (%.0f per s)\n", scaleSeconds * 1000 / kPaintsPerRound,
                scalesPerSecond);
    std::printf("stretch paint of an unchanged picture: %.2f ms (%.0f per s)\n",
                repaintSeconds * 1000 / kPaintsPerRound, kPaintsPerRound / repaintSeconds);
    std::printf("mean difference between the two pictures: %.2f of 255\n", double(difference) / samples);
    printRatio(QStringLiteral("paint"), paintsPerSecond, scalesPerSecond, QStringLiteral("pictures per s"));
    return 0;
}
