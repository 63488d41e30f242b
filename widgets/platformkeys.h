#pragma once

#include <QtCore/qnamespace.h>

// The one place where the platform's key names differ. The render frame
// turns Qt's Control into the Host's Control key and Qt's Meta into the
// Host's Windows key. Qt on macOS names the Command key Control and the
// Control key Meta, so there Command reaches the Host as Control, which is
// what the frame was made for. Qt on Linux names the keys as they are: the
// Control key is Control and reaches the Host as Control, and the Windows
// key arrives as Super, which the frame takes as Meta.
//
// The terminal view's rules are written in macOS's names (Command arrives as
// Control, the Control key as Meta); commandAsControl gives an event's
// modifiers in those names, so that on Linux the Control key reaches the
// terminal's Control rule and the Windows key (Super) takes Command's role.
enum class TKeyNaming {
    CommandAsControl, // macOS
    PhysicalKeys      // Linux and the others
};

// A key event's key and modifiers in the frame's terms.
struct TFrameKey
{
    int key = 0;
    Qt::KeyboardModifiers modifiers;
};

class TPlatformKeys
{
public:
    // How Qt names the keys on the platform this program runs on.
    static TKeyNaming platformNaming();
    // The key and modifiers of a key event as the frame reads them.
    static TFrameKey frameKey(int qtKey, Qt::KeyboardModifiers modifiers, TKeyNaming naming);
    // An event's modifiers named as on macOS: Command as Control, the
    // Control key as Meta.
    static Qt::KeyboardModifiers commandAsControl(Qt::KeyboardModifiers modifiers, TKeyNaming naming);
};
