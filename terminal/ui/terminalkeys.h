#pragma once

// What a key press in the terminal view does, decided without a widget: a
// local action of the viewer (copy, paste, zoom), a key or characters for
// the remote shell through the surface, or nothing (the key is left to the
// window's menus and shortcuts).
//
// The rules name the keys as Qt on macOS does: Command is the control
// modifier, the Control key the meta modifier, Option the alt modifier, and
// arrow and keypad keys carry the keypad modifier. TPlatformKeys
// (widgets/platformkeys.h) turns an event's modifiers into these names
// on every platform; on Linux the Control key then reaches the Control
// rule (Control+C sends the byte 3) and the Windows key takes Command's
// role.

#include <vterm.h>

#include <QList>
#include <QString>
#include <QtCore/qnamespace.h>

struct TTerminalKeyAction
{
    enum TKind {
        Ignore,     // not handled: the event goes on to the window
        Copy,
        Paste,
        ZoomIn,
        ZoomOut,
        ZoomReset,
        SpecialKey, // the surface's keyPress(key, modifiers)
        Text,       // the surface's sendText(text), without modifiers
        Characters  // the surface's keyUnichar(c, modifiers) for each code point
    };
    TKind kind = Ignore;
    VTermKey key = VTERM_KEY_NONE;
    VTermModifier modifiers = VTERM_MOD_NONE;
    QString text;
    QList<unsigned int> codePoints;

    // Bytes go to the Host: the view scrolls to the bottom and clears its
    // selection first.
    bool sendsToHost() const { return kind == SpecialKey || kind == Text || kind == Characters; }
};

class TTerminalKeys
{
public:
    // libvterm's modifier of an event: Shift, Option (alt) and Control (ctrl).
    static VTermModifier vtermModifiers(Qt::KeyboardModifiers modifiers);
    // A key libvterm knows by name: the function keys, and the editing,
    // cursor and keypad keys.
    static bool specialKey(int key, Qt::KeyboardModifiers modifiers, VTermKey& out);
    // What a key press does; `modifiers` in macOS's names.
    static TTerminalKeyAction action(int key, Qt::KeyboardModifiers modifiers, const QString& text);
};
