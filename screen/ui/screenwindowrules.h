#pragma once

#include <QList>
#include <QSize>
#include <QString>

// The decisions of the remote-screen window that need no widget: what
// follows the end of a screen thread, the size of the view in each mode,
// one step of the advanced scroll and the key combinations of its menu.
// TRemoteScreenForm applies them; they are tested on their own.
namespace TScreenWindowRules {

// What the window does when a screen thread has ended on its own.
enum class TAfterEnd {
    Reconnect,            // the connection was lost while logged on: banner, next attempt later
    LogOnAgain,           // the Host no longer takes the logon: one logon, banner, next attempt later
    Close,                // lost while not logged on: close soon
    CloseAfterQuietLogon  // anything else: a logon without window or follow-up, then close soon
};

// By the thread's end state (TScreenProtocol::TEndState) and the
// connection's logged-on flag.
TAfterEnd afterSessionEnd(int endState, bool loggedOn);

// The render frame's size in stretch view: the whole view, or with constant
// proportions the largest size of the Host screen's proportions that fits it,
// rounded to whole pixels (halves away from zero). A Host screen of no size
// yet has no proportions: the whole view.
QSize stretchedFrameSize(QSize view, QSize hostScreen, bool constProportions);

// The window's preferred size in normal view: the frame's size bounded by
// the largest client area, when the frame does not fit that area; otherwise
// (and when a bounded side would be negative) an invalid size.
QSize boundedFrameSize(QSize frame, QSize maxClient);

// One step of the advanced scroll along one axis: the pointer at `at` of a
// scroll area `extent` pixels long, whose bar has this range and value. The
// bar's new value; the same value when nothing scrolls.
int scrolledValue(int at, int extent, int value, int minimum, int maximum);
// Pixels per step.
constexpr int ScrollStepPixels = 7;

// A key combination of the "Send keys" menu: its text and the Host's
// virtual-key codes, pressed in this order and released in reverse.
struct TKeyCombination
{
    QString text;
    QList<unsigned int> virtualKeys;
};
// The table, built once.
const QList<TKeyCombination>& keyCombinations();

} // namespace TScreenWindowRules
