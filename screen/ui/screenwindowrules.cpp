/*
 * Calculations for the remote-screen window that take plain values and return plain values, so
 * they need no widget and no order of calls. The caller passes in sizes, scroll positions or an
 * end state and applies the result itself. The one thing kept between calls is the constant table
 * of key combinations.
 */
#include "screenwindowrules.h"

#include "screen/screenprotocol.h"

#include <cmath>

namespace TScreenWindowRules {

TAfterEnd afterSessionEnd(int endState, bool loggedOn)
{
    switch (endState) {
    case TScreenProtocol::EndInputOutput:
        return loggedOn ? TAfterEnd::Reconnect : TAfterEnd::Close;
    case TScreenProtocol::EndLogon:
        return TAfterEnd::LogOnAgain;
    default:
        return TAfterEnd::CloseAfterQuietLogon;
    }
}

QSize stretchedFrameSize(QSize view, QSize hostScreen, bool constProportions)
{
    const int width = view.width();
    const int height = view.height();
    if (!constProportions || hostScreen.width() <= 0 || hostScreen.height() <= 0 || height <= 0)
        return QSize(width, height);
    // The wider of view and Host screen decides which side is kept. For a 1920 x 1080 Host (ratio
    // about 1.78), a 1000 x 500 view keeps its height and becomes 889 x 500, while an 800 x 800
    // view keeps its width and becomes 800 x 450.
    const float ratio = float(hostScreen.width()) / float(hostScreen.height());
    if (float(width) / float(height) > ratio)
        return QSize(int(std::lround(float(height) * ratio)), height);
    return QSize(width, int(std::lround(float(width) / ratio)));
}

QSize boundedFrameSize(QSize frame, QSize maxClient)
{
    if (frame.width() <= maxClient.width() && frame.height() <= maxClient.height())
        return QSize(-1, -1);
    // Each side is bounded on its own, so proportions may change: a 1000 x 500 frame in an 800 x
    // 600 area gives 800 x 500.
    const QSize bounded(std::min(frame.width(), maxClient.width()), std::min(frame.height(), maxClient.height()));
    if (bounded.width() < 0 || bounded.height() < 0)
        return QSize(-1, -1);
    return bounded;
}

int scrolledValue(int at, int extent, int value, int minimum, int maximum)
{
    if (minimum != 0 || maximum == 0)
        return value;
    // The outer fifth at either end scrolls: with an extent of 500 the band is 100, so positions
    // above 400 go forward and those below 100 go back.
    const int band = extent / 5;
    if (at > extent - band && value < maximum)
        value += ScrollStepPixels;
    if (at < band && value > 0)
        value -= ScrollStepPixels;
    return value;
}

const QList<TKeyCombination>& keyCombinations()
{
    // Virtual keys: Alt 0x12, Tab 0x09, Control 0x11, Escape 0x1B, the
    // Windows key 0x5B, Shift 0x10, F4 0x73, Print Screen 0x2C.
    static const QList<TKeyCombination> combinations{
        {QLatin1String("Alt+Tab"), {0x12, 0x09}},
        {QLatin1String("Ctrl+Esc"), {0x11, 0x1B}},
        {QLatin1String("Win"), {0x5B}},
        {QLatin1String("Win+D"), {0x5B, 0x44}},
        {QLatin1String("Win+E"), {0x5B, 0x45}},
        {QLatin1String("Win+L"), {0x5B, 0x4C}},
        {QLatin1String("Alt+F4"), {0x12, 0x73}},
        {QLatin1String("Ctrl+Shift+Esc"), {0x11, 0x10, 0x1B}},
        {QLatin1String("PrintScreen"), {0x2C}},
    };
    return combinations;
}

} // namespace TScreenWindowRules
