// The render frame's input capture: the key table, mouse positions scaled
// to the Host's 0 .. 65535 in both render modes, buttons, wheel, keys on
// the character and the virtual-key path with their flags, the platform's
// key names, held modifiers released on deactivation, the window's key
// combinations and typed text, and the two event buffers.

#include "framesupport.h"
#include "inputeventtext.h"

#include "screen/ui/keymapper.h"
#include "screen/ui/renderframe.h"

#include "warningcapture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace xvmtest;
using Event = base::TMyInputEvent;

namespace {

// The argument order differs from the field order: value comes third, because x and y matter only
// for mouse events and default to 0. ev(6, 0, -120), for example, is kind 6, code 0, value -120 at
// position 0, 0.
Event ev(qint32 kind, qint32 code, qint32 value, qint32 x = 0, qint32 y = 0)
{
    Event e;
    e.kind = kind;
    e.code = code;
    e.x = x;
    e.y = y;
    e.value = value;
    return e;
}

// Compares field by field and in order, so the same events in another sequence count as different.
bool sameEvents(const QList<Event>& actual, const QList<Event>& expected)
{
    // Sizes must match before the loop, since it indexes both lists by the length of actual alone.
    if (actual.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        const Event& a = actual[i];
        const Event& e = expected[i];
        if (a.kind != e.kind || a.code != e.code || a.x != e.x || a.y != e.y || a.value != e.value)
            return false;
    }
    return true;
}

// A macro, not a function, so that a failing QVERIFY2 returns from the test itself and reports the
// test's own line. Each argument is copied into a local first and evaluated just once: takeEvents
// exchanges the frame's buffers, so a second evaluation for the failure text would show other
// events. Expected lists with several elements need parentheses around them, because the
// preprocessor splits arguments at commas inside braces.
#define COMPARE_EVENTS(actual, expected)                                                                         \
    do {                                                                                                         \
        const QList<Event> a_ = (actual);                                                                        \
        const QList<Event> e_ = (expected);                                                                      \
        QVERIFY2(sameEvents(a_, e_), qPrintable(QStringLiteral("got %1\nwanted %2").arg(xvmtest::describeEvents(a_), xvmtest::describeEvents(e_)))); \
    } while (false)

// A frame whose protected handlers a test may call directly, as the
// window's event filter does for Tab, F10 and Alt+F4.
class Frame : public TRenderFrame
{
public:
    using TRenderFrame::keyPressEvent;
    using TRenderFrame::keyReleaseEvent;
};

// One key as Qt reports it. The same stroke serves for the press and the release; a key that
// produces no character has an empty text.
struct KeyStroke
{
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    // Decides, together with key and modifiers, between the two ways a key can go out: as a
    // character (kind 13) or as a virtual key (kind 2).
    QString text;
};

} // namespace

// Lets the types travel through the test tables' QVariant cells, as QList<Event> and
// QList<KeyStroke> do in keys_data. The macro specializes a Qt template, so it has to stand at
// global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(base::TMyInputEvent)
Q_DECLARE_METATYPE(KeyStroke)

class TstRenderInput : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each data row, not just around each test function, so
    // no events, held modifiers or modes carry over from row to row.
    void init();
    void cleanup();

    // Qt Test finds a test's table by the _data suffix; renaming one of the pair without the other
    // leaves the test without its rows.
    void keyTable_data();
    void keyTable();

    void mousePositions_data();
    void mousePositions();
    void mouseButtons_data();
    void mouseButtons();
    void wheelSteps_data();
    void wheelSteps();
    void fullControlOffSendsNothing();

    void keys_data();
    void keys();
    void platformKeyNames_data();
    void platformKeyNames();
    void tabStaysWithTheFrame();
    void modifiersReleasedOnDeactivation();
    void windowsKeyCombinations();
    void typedText();
    void eventBuffers();
    void eventSignal();

private:
    // Kept out of the private slots, because Qt Test would take a slot for a test of its own.
    void press(const KeyStroke& stroke, bool pressed);

    // Built in init and dropped in cleanup, so it is valid for the whole of a test and never
    // shared between two.
    std::unique_ptr<Frame> fFrame;
};

void TstRenderInput::init()
{
    fFrame = std::make_unique<Frame>();
    // Without this switch the frame drops mouse, wheel and key input, and most expectations here
    // would meet an empty list. Tests of the switched-off state clear it themselves.
    fFrame->fFullControl = true;
}

void TstRenderInput::cleanup()
{
    fFrame.reset();
}

// Calls the handlers directly instead of sending the event. QWidget's own event handling would
// first try Tab and Backtab as focus moves, and the handler might not see them. The event is
// local, so a test that wants to know whether it was accepted must build its own.
void TstRenderInput::press(const KeyStroke& stroke, bool pressed)
{
    QKeyEvent event(pressed ? QEvent::KeyPress : QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text);
    if (pressed)
        fFrame->keyPressEvent(&event);
    else
        fFrame->keyReleaseEvent(&event);
}

// ---------------------------------------------------------------- key table

void TstRenderInput::keyTable_data()
{
    // Each row gives a Qt key, whether it came from the keypad, and the expected virtual-key code,
    // where 0 means that the key has none.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<uint>("code");
    QTest::newRow("A") << int(Qt::Key_A) << false << 0x41u;
    QTest::newRow("Z") << int(Qt::Key_Z) << false << 0x5Au;
    QTest::newRow("F1") << int(Qt::Key_F1) << false << 0x70u;
    QTest::newRow("F24") << int(Qt::Key_F24) << false << 0x87u;
    QTest::newRow("Home") << int(Qt::Key_Home) << false << 0x24u;
    QTest::newRow("Down") << int(Qt::Key_Down) << false << 0x28u;
    QTest::newRow("Help") << int(Qt::Key_Help) << false << 0x2Fu;
    QTest::newRow("Cancel") << int(Qt::Key_Cancel) << false << 0x03u;
    QTest::newRow("Mode switch") << int(Qt::Key_Mode_switch) << false << 0x1Fu;
    QTest::newRow("Menu") << int(Qt::Key_Menu) << false << 0x5Du;
    QTest::newRow("Sleep") << int(Qt::Key_Sleep) << false << 0x5Fu;
    QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << false << 0x90u;
    QTest::newRow("Touroku") << int(Qt::Key_Touroku) << false << 0x94u;
    QTest::newRow("Favorites") << int(Qt::Key_Favorites) << false << 0xABu;
    QTest::newRow("Volume up") << int(Qt::Key_VolumeUp) << false << 0xAFu;
    QTest::newRow("Media play") << int(Qt::Key_MediaPlay) << false << 0xB3u;
    QTest::newRow("Launch 1") << int(Qt::Key_Launch1) << false << 0xB7u;
    QTest::newRow("Semicolon") << int(Qt::Key_Semicolon) << false << 0xBAu;
    QTest::newRow("Quote left") << int(Qt::Key_QuoteLeft) << false << 0xC0u;
    QTest::newRow("Apostrophe") << int(Qt::Key_Apostrophe) << false << 0xDEu;
    QTest::newRow("Zoom") << int(Qt::Key_Zoom) << false << 0xFBu;
    // Keys listed more than once resolve to the lowest code.
    QTest::newRow("Shift") << int(Qt::Key_Shift) << false << 0x10u;
    QTest::newRow("Control") << int(Qt::Key_Control) << false << 0x11u;
    QTest::newRow("Alt") << int(Qt::Key_Alt) << false << 0x12u;
    QTest::newRow("Meta") << int(Qt::Key_Meta) << false << 0x5Bu;
    QTest::newRow("Clear") << int(Qt::Key_Clear) << false << 0x0Cu;
    // A keypad digit gets the code of the digit itself, 0x35 being '5'. The keypad flag changes
    // the code for the operator keys and the period below, not for this one.
    QTest::newRow("5 on the keypad") << int(Qt::Key_5) << true << 0x35u;
    // The keypad's own codes only for keys of the keypad.
    QTest::newRow("minus") << int(Qt::Key_Minus) << false << 0xBDu;
    QTest::newRow("minus on the keypad") << int(Qt::Key_Minus) << true << 0x6Du;
    QTest::newRow("period on the keypad") << int(Qt::Key_Period) << true << 0x6Eu;
    QTest::newRow("slash") << int(Qt::Key_Slash) << false << 0xBFu;
    QTest::newRow("slash on the keypad") << int(Qt::Key_Slash) << true << 0x6Fu;
    // Plus and asterisk have a code only on the keypad. Off it the lookup gives 0 instead of
    // falling back to the keypad's code.
    QTest::newRow("plus") << int(Qt::Key_Plus) << false << 0u;
    QTest::newRow("plus on the keypad") << int(Qt::Key_Plus) << true << 0x6Bu;
    QTest::newRow("asterisk") << int(Qt::Key_Asterisk) << false << 0u;
    QTest::newRow("asterisk on the keypad") << int(Qt::Key_Asterisk) << true << 0x6Au;
    // No code at all.
    QTest::newRow("Enter") << int(Qt::Key_Enter) << false << 0u;
    QTest::newRow("Backtab") << int(Qt::Key_Backtab) << false << 0u;
    QTest::newRow("AltGr") << int(Qt::Key_AltGr) << false << 0u;
    QTest::newRow("unknown") << int(Qt::Key_unknown) << false << 0u;
    // Key value 0 is not the same as a key without a code: the lookup returns 0x92 for it, while
    // Key_unknown gives 0.
    QTest::newRow("key value 0") << 0 << false << 0x92u;
}

void TstRenderInput::keyTable()
{
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(uint, code);
    // The table has one entry for each code from 0 to 255. The lookup goes the other way, from the
    // Qt key to the code.
    QCOMPARE(TKeyMapper::KeyTbl.size(), 256);
    QCOMPARE(TKeyMapper::qtKeyToWinVirtualKey(unsigned(key), keypad), code);
}

// ---------------------------------------------------------------- mouse

void TstRenderInput::mousePositions_data()
{
    // A position is rounded to a whole pixel, limited to 0 .. side - 1, then scaled as pixel *
    // 65535 / side with the fraction dropped. The last pixel therefore stays below 65535: with a
    // side of 640, 639 * 65535 / 640 gives 65432.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPoint>("host");
    // Normal mode: the back image (1024 x 768) gives the scale.
    QTest::newRow("normal: last pixel, rounded") << 1 << QSize(600, 400) << QPointF(1023.6, 767.2)
                                                 << QPoint(65471, 65449);
    // x is limited to 0, and y is 5 * 65535 / 768 = 426.7, cut to 426. The widget's 600 x 400
    // plays no part in this mode.
    QTest::newRow("normal: left of the picture") << 1 << QSize(600, 400) << QPointF(-3, 5) << QPoint(0, 426);
    QTest::newRow("normal: top-left corner") << 1 << QSize(600, 400) << QPointF(0, 0) << QPoint(0, 0);
    // The widget is larger than the picture here, so the pointer can be inside the widget and
    // still off the picture. 1100 and 800 are limited to 1023 and 767, which gives the same result
    // as the last pixel.
    QTest::newRow("normal: beyond the picture") << 1 << QSize(1200, 900) << QPointF(1100, 800)
                                                << QPoint(65471, 65449);
    // 511.5 becomes 512 and 382.5 becomes 383. Only y shows plainly that the half went up: 383 *
    // 65535 / 768 is 32682, while 382 would give 32596.
    QTest::newRow("normal: half a pixel rounds up") << 1 << QSize(600, 400) << QPointF(511.5, 382.5)
                                                    << QPoint(32767, 32682);
    QTest::newRow("normal: below zero rounds away") << 1 << QSize(600, 400) << QPointF(-0.5, 0.49)
                                                    << QPoint(0, 0);
    // Stretch mode: the widget gives the scale.
    QTest::newRow("stretch: bottom-right corner") << 2 << QSize(640, 480) << QPointF(639, 479)
                                                  << QPoint(65432, 65398);
    // 320 * 65535 / 640 is 32767.5 and the half is dropped, so the centre of an even side is
    // 32767, not 32768.
    QTest::newRow("stretch: centre") << 2 << QSize(640, 480) << QPointF(320, 240) << QPoint(32767, 32767);
    // The limit is applied after the rounding: 639.7 rounds to 640, one past the last pixel, and
    // is brought back to 639.
    QTest::newRow("stretch: top-right corner") << 2 << QSize(640, 480) << QPointF(639.7, -0.2)
                                               << QPoint(65432, 0);
    QTest::newRow("stretch: outside") << 2 << QSize(640, 480) << QPointF(5000, -5000) << QPoint(65432, 0);
    // Mode 0 scales by the widget as stretch mode does: 99 * 65535 / 100 is 64879.65, cut to
    // 64879.
    QTest::newRow("no mode: the widget") << 0 << QSize(100, 100) << QPointF(50, 99) << QPoint(32767, 64879);
    // A side below 2 counts as 1.
    QTest::newRow("stretch: one pixel wide") << 2 << QSize(1, 50) << QPointF(0.4, 49) << QPoint(0, 64224);
}

void TstRenderInput::mousePositions()
{
    QFETCH(int, mode);
    QFETCH(QSize, widget);
    QFETCH(QPointF, position);
    QFETCH(QPoint, host);
    // Mode and size have to be set before the event is sent, since the position is scaled when the
    // event is handled. The frame is never shown; a hidden widget takes its new size all the same.
    fFrame->setRenderMode(mode);
    fFrame->resize(widget);
    QMouseEvent move(QEvent::MouseMove, position, fFrame->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(fFrame.get(), &move);
    // Comparing the whole list also proves that one move makes exactly one event, even when the
    // pointer is outside the picture.
    COMPARE_EVENTS(takeEvents(*fFrame), QList<Event>{ev(1, 0, 0x8001, host.x(), host.y())});
}

void TstRenderInput::mouseButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("down");
    QTest::addColumn<int>("up");
    QTest::newRow("left") << int(Qt::LeftButton) << 0x8002 << 0x8004;
    QTest::newRow("right") << int(Qt::RightButton) << 0x8008 << 0x8010;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0x8020 << 0x8040;
    // The buttons beyond the first three have no bit of their own. Press and release both carry
    // just 0x8000, the bit that all mouse values here share, so an event still goes out but names
    // no button.
    QTest::newRow("back") << int(Qt::BackButton) << 0x8000 << 0x8000;
    QTest::newRow("forward") << int(Qt::ForwardButton) << 0x8000 << 0x8000;
    QTest::newRow("extra 4") << int(Qt::ExtraButton4) << 0x8000 << 0x8000;
}

void TstRenderInput::mouseButtons()
{
    QFETCH(int, button);
    QFETCH(int, down);
    QFETCH(int, up);
    fFrame->setRenderMode(2);
    fFrame->resize(200, 100);
    // The three mouse events below differ in the buttons argument: it lists what is down after the
    // event, so it holds the button for a press and is empty for the release.
    const auto b = Qt::MouseButton(button);
    // The middle of a 200 x 100 widget, which scales to 32767 on both sides: 100 * 65535 / 200 and
    // 50 * 65535 / 100 are both 32767.5.
    const QPointF at(100, 50);
    QMouseEvent press(QEvent::MouseButtonPress, at, fFrame->mapToGlobal(at), b, b, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, fFrame->mapToGlobal(at), b, Qt::NoButton, Qt::NoModifier);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, fFrame->mapToGlobal(at), b, b, Qt::NoModifier);
    QCoreApplication::sendEvent(fFrame.get(), &press);
    QCoreApplication::sendEvent(fFrame.get(), &release);
    // A double click reaches the Host as a second press.
    QCoreApplication::sendEvent(fFrame.get(), &twice);
    // Qt reports a double click as press, release, double click, release. The second release
    // completes that sequence, so the Host gets two full clicks.
    QCoreApplication::sendEvent(fFrame.get(), &release);
    COMPARE_EVENTS(takeEvents(*fFrame), (QList<Event>{ev(1, 0, down, 32767, 32767), ev(1, 0, up, 32767, 32767),
                                                      ev(1, 0, down, 32767, 32767), ev(1, 0, up, 32767, 32767)}));
    // The events go on to the window's view, which may act on them as well.
    QVERIFY(!press.isAccepted());
}

// The value is the vertical angle as Qt gives it, not a count of notches, so a fine step of 15 is
// kept instead of being rounded away to 0.
void TstRenderInput::wheelSteps_data()
{
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<int>("value");
    QTest::newRow("one notch away") << QPoint(0, 120) << 120;
    QTest::newRow("two notches back") << QPoint(0, -240) << -240;
    QTest::newRow("fine step") << QPoint(0, 15) << 15;
    // A purely sideways turn is not swallowed: it still makes an event, with the value 0.
    QTest::newRow("sideways only") << QPoint(120, 0) << 0;
    QTest::newRow("both") << QPoint(-120, 360) << 360;
}

void TstRenderInput::wheelSteps()
{
    QFETCH(QPoint, angle);
    QFETCH(int, value);
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(fFrame.get(), &wheel);
    // Wheel events carry no position: x and y stay 0 although the pointer is at 5, 5.
    COMPARE_EVENTS(takeEvents(*fFrame), QList<Event>{ev(6, 0, value)});
}

// One of each kind of user input, plus a key combination and the SAS sequence, goes in with the
// switch off. Screen refreshes and typed text are left out, as they ignore the switch.
void TstRenderInput::fullControlOffSendsNothing()
{
    fFrame->fFullControl = false;
    fFrame->resize(200, 100);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(fFrame.get(), &move);
    QCoreApplication::sendEvent(fFrame.get(), &press);
    QCoreApplication::sendEvent(fFrame.get(), &wheel);
    QCoreApplication::sendEvent(fFrame.get(), &key);
    // Called directly, because QWidget may use a sent Tab to move the focus before the handler
    // sees it.
    fFrame->keyPressEvent(&tab);
    fFrame->sendKeyCombination({0x11, 0x1B});
    fFrame->sendSasSequence();
    QVERIFY(takeEvents(*fFrame).isEmpty());
    // The keys reach the window unchanged.
    QVERIFY(!key.isAccepted());
    // The switch makes the difference for Tab: with full control on, the frame accepts it and the
    // window does not get it.
    QVERIFY(!tab.isAccepted());
}

// ---------------------------------------------------------------- keys

void TstRenderInput::keys_data()
{
    // In the expected events, kind 13 is a character with its UTF-16 unit as code, and kind 2 is a
    // virtual key. The value is built from bits: 2 marks the release, 1 an extended key and 4 a
    // character. A letter thus goes down with 4 and up with 6, Delete with 1 and 3.
    QTest::addColumn<QList<KeyStroke>>("strokes"); // pressed in order, released in reverse order
    QTest::addColumn<QList<Event>>("expected");
    const auto KP = Qt::KeypadModifier;
    const auto CTRL = Qt::ControlModifier;
    QTest::newRow("letter a") << QList<KeyStroke>{{Qt::Key_A, {}, QStringLiteral("a")}}
                              << QList<Event>{ev(13, 'a', 4), ev(13, 'a', 6)};
    QTest::newRow("capital A") << QList<KeyStroke>{{Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A")}}
                               << QList<Event>{ev(13, 'A', 4), ev(13, 'A', 6)};
    // Only the first UTF-16 unit of the text is sent: 0xE9 for the é, and nothing for the
    // exclamation mark. The unknown Qt key does not matter, since the character path needs no
    // virtual-key code.
    QTest::newRow("first unit of a longer text") << QList<KeyStroke>{{Qt::Key_unknown, {}, QStringLiteral("é!")}}
                                                 << QList<Event>{ev(13, 0xE9, 4), ev(13, 0xE9, 6)};
    QTest::newRow("Ctrl+A") << QList<KeyStroke>{{Qt::Key_Control, CTRL, QString()},
                                                {Qt::Key_A, CTRL, QStringLiteral("\x01")}}
                            << QList<Event>{ev(2, 0x11, 0), ev(2, 0x41, 0), ev(2, 0x41, 2), ev(2, 0x11, 2)};
    // The text is a plain printable f, yet the key goes as virtual key 0x46. Alt being held
    // decides this, not the text; sent as a character, the letter would lose its meaning as a
    // shortcut.
    QTest::newRow("Alt+F") << QList<KeyStroke>{{Qt::Key_Alt, Qt::AltModifier, QString()},
                                               {Qt::Key_F, Qt::AltModifier, QStringLiteral("f")}}
                           << QList<Event>{ev(2, 0x12, 0), ev(2, 0x46, 0), ev(2, 0x46, 2), ev(2, 0x12, 2)};
    // Keys with text that still go as virtual keys.
    QTest::newRow("Space") << QList<KeyStroke>{{Qt::Key_Space, {}, QStringLiteral(" ")}}
                           << QList<Event>{ev(2, 0x20, 0), ev(2, 0x20, 2)};
    QTest::newRow("Return") << QList<KeyStroke>{{Qt::Key_Return, {}, QStringLiteral("\r")}}
                            << QList<Event>{ev(2, 0x0D, 0), ev(2, 0x0D, 2)};
    QTest::newRow("Escape") << QList<KeyStroke>{{Qt::Key_Escape, {}, QStringLiteral("\x1b")}}
                            << QList<Event>{ev(2, 0x1B, 0), ev(2, 0x1B, 2)};
    QTest::newRow("Backspace") << QList<KeyStroke>{{Qt::Key_Backspace, {}, QStringLiteral("\b")}}
                               << QList<Event>{ev(2, 0x08, 0), ev(2, 0x08, 2)};
    QTest::newRow("Delete") << QList<KeyStroke>{{Qt::Key_Delete, {}, QStringLiteral("\x7f")}}
                            << QList<Event>{ev(2, 0x2E, 1), ev(2, 0x2E, 3)};
    // Extended keys, but not from the keypad; the keypad Enter is one.
    QTest::newRow("Left") << QList<KeyStroke>{{Qt::Key_Left, {}, QString()}}
                          << QList<Event>{ev(2, 0x25, 1), ev(2, 0x25, 3)};
    QTest::newRow("Page Down") << QList<KeyStroke>{{Qt::Key_PageDown, {}, QString()}}
                               << QList<Event>{ev(2, 0x22, 1), ev(2, 0x22, 3)};
    QTest::newRow("keypad Up") << QList<KeyStroke>{{Qt::Key_Up, KP, QString()}}
                               << QList<Event>{ev(2, 0x26, 0), ev(2, 0x26, 2)};
    // The key table has no code for Key_Enter, so the frame itself has to turn it into Return's
    // 0x0D. The extended bit then tells it apart from the main Return key, which goes with 0 and
    // 2.
    QTest::newRow("keypad Enter") << QList<KeyStroke>{{Qt::Key_Enter, KP, QStringLiteral("\r")}}
                                  << QList<Event>{ev(2, 0x0D, 1), ev(2, 0x0D, 3)};
    // Without Ctrl, Alt or Meta, a keypad digit is typed like any other character.
    QTest::newRow("keypad 7 as a character") << QList<KeyStroke>{{Qt::Key_7, KP, QStringLiteral("7")}}
                                             << QList<Event>{ev(13, '7', 4), ev(13, '7', 6)};
    // No Control stroke comes first here: the modifier flag on the event is enough to choose the
    // virtual-key path. The keypad flag then selects 0x6D instead of 0xBD, the code of the main
    // minus key.
    QTest::newRow("keypad minus with Ctrl") << QList<KeyStroke>{{Qt::Key_Minus, KP | CTRL, QStringLiteral("-")}}
                                            << QList<Event>{ev(2, 0x6D, 0), ev(2, 0x6D, 2)};
    QTest::newRow("F5") << QList<KeyStroke>{{Qt::Key_F5, {}, QString()}}
                        << QList<Event>{ev(2, 0x74, 0), ev(2, 0x74, 2)};
    // A key without a code is not sent.
    QTest::newRow("AltGr") << QList<KeyStroke>{{Qt::Key_AltGr, {}, QString()}} << QList<Event>{};
    QTest::newRow("Backtab") << QList<KeyStroke>{{Qt::Key_Backtab, Qt::ShiftModifier, QString()}}
                             << QList<Event>{};
}

void TstRenderInput::keys()
{
    QFETCH(QList<KeyStroke>, strokes);
    QFETCH(QList<Event>, expected);
    // Has to exist before the first stroke, or the warning for a key without a code would be
    // missed.
    WarningCapture capture;
    for (const KeyStroke& stroke : strokes)
        press(stroke, true);
    // The modifier is pressed first and released last, as a user does it. Letting go of Control
    // before the letter would give another event order.
    for (auto it = strokes.crbegin(); it != strokes.crend(); ++it)
        press(*it, false);
    COMPARE_EVENTS(takeEvents(*fFrame), expected);
    // Rows that expect no events must still leave a trace: the warning names the Qt key in
    // decimal. Rows with events do not look at the messages.
    if (expected.isEmpty())
        QCOMPARE(capture.messages.first(),
                 QStringLiteral("TRenderFrame: no VK for Qt key %1").arg(strokes.first().key));
    // Every modifier pressed was released again.
    QVERIFY(fFrame->heldModifiers().isEmpty());
}

void TstRenderInput::platformKeyNames_data()
{
    // How each platform's Qt names a physical key, and what the Host gets.
    QTest::addColumn<int>("naming");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<uint>("hostKey");
    const int mac = int(TKeyNaming::CommandAsControl);
    const int linux = int(TKeyNaming::PhysicalKeys);
    const int CTRL = int(Qt::ControlModifier);
    const int META = int(Qt::MetaModifier);
    // The naming is set in each row instead of taken from the platform the test runs on, so both
    // namings are tested everywhere. On macOS Qt reports the Command key as Control, which is why
    // Command reaches the Host as 0x11 and the physical Control key as 0x5B.
    QTest::newRow("macOS: Command") << mac << int(Qt::Key_Control) << CTRL << 0x11u;
    QTest::newRow("macOS: Control") << mac << int(Qt::Key_Meta) << META << 0x5Bu;
    QTest::newRow("macOS: Option") << mac << int(Qt::Key_Alt) << int(Qt::AltModifier) << 0x12u;
    QTest::newRow("Linux: Control") << linux << int(Qt::Key_Control) << CTRL << 0x11u;
    QTest::newRow("Linux: left Windows key") << linux << int(Qt::Key_Super_L) << META << 0x5Bu;
    // Both Windows keys and Meta arrive as 0x5B, so the Host cannot tell the right one from the
    // left.
    QTest::newRow("Linux: right Windows key") << linux << int(Qt::Key_Super_R) << META << 0x5Bu;
    QTest::newRow("Linux: Meta") << linux << int(Qt::Key_Meta) << META << 0x5Bu;
    QTest::newRow("Linux: Alt") << linux << int(Qt::Key_Alt) << int(Qt::AltModifier) << 0x12u;
}

void TstRenderInput::platformKeyNames()
{
    QFETCH(int, naming);
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(uint, hostKey);
    fFrame->setKeyNaming(TKeyNaming(naming));
    const auto mods = Qt::KeyboardModifiers(modifiers);
    // The modifier alone, then with C held: both go as virtual keys.
    press({qtKey, mods, QString()}, true);
    // The held set stores the codes sent to the Host, not Qt's keys. That way the key-up sent
    // later matches the key-down whatever the naming.
    QCOMPARE(fFrame->heldModifiers(), QSet<unsigned int>{hostKey});
    press({Qt::Key_C, mods, QStringLiteral("c")}, true);
    press({Qt::Key_C, mods, QStringLiteral("c")}, false);
    // The release comes without modifier flags, so the frame must recognise it by its key. If it
    // relied on the flags, the modifier would stay in the held set.
    press({qtKey, {}, QString()}, false);
    COMPARE_EVENTS(takeEvents(*fFrame), (QList<Event>{ev(2, qint32(hostKey), 0), ev(2, 0x43, 0), ev(2, 0x43, 2),
                                                      ev(2, qint32(hostKey), 2)}));
    QVERIFY(fFrame->heldModifiers().isEmpty());
}

void TstRenderInput::tabStaysWithTheFrame()
{
    // Tab is sent and taken; other keys go on to the window as well.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QKeyEvent tabUp(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier, QString());
    fFrame->keyPressEvent(&tab);
    fFrame->keyReleaseEvent(&tabUp);
    fFrame->keyPressEvent(&f10);
    QVERIFY(tab.isAccepted());
    QVERIFY(!f10.isAccepted());
    // processKeyEvent returns whether the key should go on to the window: false for Tab, which the
    // frame keeps, and true for a null event, which is passed over. The call with Tab still sends
    // a key-down, the last event in the list below; the null event adds none.
    QVERIFY(!fFrame->processKeyEvent(&tab, true));
    QVERIFY(fFrame->processKeyEvent(nullptr, true));
    COMPARE_EVENTS(takeEvents(*fFrame),
                   (QList<Event>{ev(2, 0x09, 0), ev(2, 0x09, 2), ev(2, 0x79, 0), ev(2, 0x09, 0)}));
}

void TstRenderInput::modifiersReleasedOnDeactivation()
{
    // Control and Shift held while the user switches to another window.
    press({Qt::Key_Control, Qt::ControlModifier, QString()}, true);
    press({Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier, QString()}, true);
    press({Qt::Key_Alt, Qt::AltModifier, QString()}, true);
    press({Qt::Key_Alt, {}, QString()}, false);
    // Alt was released before the switch, so it is no longer in the set and must not get a second
    // key-up.
    QCOMPARE(fFrame->heldModifiers(), (QSet<unsigned int>{0x10, 0x11}));
    // Drops the four events made by the strokes, so that the next comparison sees only the key-ups
    // from the release.
    takeEvents(*fFrame);

    fFrame->releaseHeldModifiers();
    // Shift comes before Control although Control was pressed first: the key-ups here follow the
    // codes, not the order of pressing.
    COMPARE_EVENTS(takeEvents(*fFrame), (QList<Event>{ev(2, 0x10, 2), ev(2, 0x11, 2)}));
    QVERIFY(fFrame->heldModifiers().isEmpty());
    // The first call emptied the set, so a second deactivation sends no repeated key-ups.
    fFrame->releaseHeldModifiers();
    QVERIFY(takeEvents(*fFrame).isEmpty());

    // Without full control nothing is released, and the set stays.
    fFrame->trackModifier(0x5C, true);
    // 0x41 is the letter A, not a modifier, so it is not tracked. The check at the end finds only
    // 0x5C.
    fFrame->trackModifier(0x41, true);
    fFrame->fFullControl = false;
    fFrame->releaseHeldModifiers();
    QVERIFY(takeEvents(*fFrame).isEmpty());
    QCOMPARE(fFrame->heldModifiers(), QSet<unsigned int>{0x5C});
}

void TstRenderInput::windowsKeyCombinations()
{
    // All keys go down in the order given and come up in reverse, so the modifier encloses the
    // other key: 0x5B down, 0x4C down, 0x4C up, 0x5B up.
    fFrame->sendKeyCombination({0x5B, 0x4C});
    fFrame->sendKeyCombination({0x11, 0x10, 0x1B});
    // The SAS sequence is a single event of kind 8, not a series of key strokes. The refresh that
    // follows is likewise a single event, of kind 4.
    fFrame->sendSasSequence();
    fFrame->updateRemoteScreen();
    COMPARE_EVENTS(takeEvents(*fFrame),
                   (QList<Event>{ev(2, 0x5B, 0), ev(2, 0x4C, 0), ev(2, 0x4C, 2), ev(2, 0x5B, 2), ev(2, 0x11, 0),
                                 ev(2, 0x10, 0), ev(2, 0x1B, 0), ev(2, 0x1B, 2), ev(2, 0x10, 2), ev(2, 0x11, 2),
                                 ev(8, 0, 0), ev(4, 0, 0)}));
    // Combinations do not count as held modifiers.
    QVERIFY(fFrame->heldModifiers().isEmpty());
    // A refresh goes out whatever the full-control switch says.
    fFrame->fFullControl = false;
    fFrame->updateRemoteScreen();
    COMPARE_EVENTS(takeEvents(*fFrame), QList<Event>{ev(4, 0, 0)});
}

void TstRenderInput::typedText()
{
    // Without regard to full control; a character outside the Basic
    // Multilingual Plane goes as its two surrogate units.
    fFrame->fFullControl = false;
    // U+1F600 minus 0x10000 is 0xF600. Its upper ten bits, 0x3D, give 0xD83D, and its lower ten,
    // 0x200, give 0xDE00. Each unit goes down and up before the next one begins.
    fFrame->sendKeystrokes(QStringLiteral("a") + QString::fromUcs4(U"\U0001F600"));
    COMPARE_EVENTS(takeEvents(*fFrame), (QList<Event>{ev(13, 'a', 4), ev(13, 'a', 6), ev(13, 0xD83D, 4),
                                                      ev(13, 0xD83D, 6), ev(13, 0xDE00, 4), ev(13, 0xDE00, 6)}));
    fFrame->sendKeystrokes(QString());
    QVERIFY(takeEvents(*fFrame).isEmpty());
}

void TstRenderInput::eventBuffers()
{
    TRenderFrame& frame = *fFrame;
    QVERIFY(frame.eventLocker());
    QCOMPARE(int(frame.currentEventBuffer()), 0);
    // A null event is ignored; the refresh after it is the only event in the buffer.
    frame.addEvent(nullptr);
    frame.updateRemoteScreen();
    QCOMPARE(frame.getInputEvents(0)->size(), 1);

    // The exchange: new events go to the other buffer; the sent ones stay
    // until the exchange after, which clears them.
    QCOMPARE(takeEvents(frame).size(), 1);
    QCOMPARE(int(frame.currentEventBuffer()), 1);
    frame.sendSasSequence();
    QCOMPARE(frame.getInputEvents(0)->size(), 1);
    QCOMPARE(frame.getInputEvents(1)->size(), 1);
    // This second exchange sends buffer 1 and clears buffer 0, whose event had been kept since the
    // first one.
    COMPARE_EVENTS(takeEvents(frame), QList<Event>{ev(8, 0, 0)});
    QVERIFY(frame.getInputEvents(0)->isEmpty());

    // Other indexes: no buffer, nothing cleared, an added event deleted.
    QVERIFY(!frame.getInputEvents(2));
    // The index 7 must not be folded onto a real buffer: the sent event in buffer 1 is still there
    // afterwards.
    frame.clearEventBuffer(7);
    QCOMPARE(frame.getInputEvents(1)->size(), 1);
    frame.setCurrentEventBuffer(2);
    frame.updateRemoteScreen();
    // The 1 is the event already sent from buffer 1. The refresh made while the index was 2 went
    // into neither buffer.
    QCOMPARE(frame.getInputEvents(0)->size() + frame.getInputEvents(1)->size(), 1);
    frame.setCurrentEventBuffer(1);
    // Events still held are deleted with the frame (the sanitizer build
    // checks for leaks).
    frame.updateRemoteScreen();
}

// The output thread's wait for events: over at once while the buffer new
// events go to holds one, ended by an event made while it waits, and over
// after its time-out when none comes; events taken for sending do not count.
void TstRenderInput::eventSignal()
{
    // Longer than any wait of this test; only an event ends such a wait.
    constexpr int kLongWaitMs = 60000;
    TRenderFrame& frame = *fFrame;
    QVERIFY(!frame.waitForInputEvent(1));
    frame.updateRemoteScreen();
    // An event made before the wait begins counts as well, so nothing is lost between a look at
    // the buffer and the wait. The wait does not take the event: takeEvents still finds it.
    QVERIFY(frame.waitForInputEvent(1));
    QCOMPARE(takeEvents(frame).size(), 1);
    // The event just taken is still stored in the other buffer. If the wait looked at both
    // buffers, it would return at once, and an output thread would spin without anything to send.
    QVERIFY(!frame.waitForInputEvent(1));

    // The waiter sets its flag just before it waits, so a round's event may come shortly before
    // the wait or during it. Repeating gives both orders a chance, and both must end in a result
    // of 1.
    for (int round = 0; round < 20; ++round) {
        std::atomic<bool> waiting{false};
        // -1 means that the wait has not returned, which keeps a wait still running apart from one
        // that timed out with 0.
        std::atomic<int> result{-1};
        std::thread waiter([&] {
            waiting = true;
            result = frame.waitForInputEvent(kLongWaitMs) ? 1 : 0;
        });
        // Joined however the round ends; a wait that no event ends takes
        // its whole time-out.
        const auto join = qScopeGuard([&] { waiter.join(); });
        QTRY_VERIFY(waiting.load());
        frame.updateRemoteScreen();
        // QTRY_COMPARE gives up after its own default of five seconds, long before the minute of
        // the wait. A 1 within that time can therefore come only from the event.
        QTRY_COMPARE(result.load(), 1);
        // Empties the current buffer for the next round; an event left in it would end the next
        // wait before its own event was made.
        QCOMPARE(takeEvents(frame).size(), 1);
    }
}

// Sets up the application object before the tests run. The frame is a widget, and Qt does not
// allow a widget to be created without one.
QTEST_MAIN(TstRenderInput)
#include "tst_renderinput.moc"
