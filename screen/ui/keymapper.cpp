/*
 * Builds a 256-entry table from Windows virtual-key codes to Qt keys and searches it the other
 * way, from Qt key to code. The table is worked out at compile time, in runs of neighbouring
 * codes, then copied into the list that the lookup walks from code 0 upwards.
 */
#include "keymapper.h"

#include <array>

namespace {

constexpr unsigned int KeypadFirst = 0x60;
constexpr unsigned int KeypadLast = 0x6F;

using TKeyTable = std::array<unsigned int, 256>;

constexpr void fill(TKeyTable& table, unsigned int first, std::initializer_list<unsigned int> keys)
{
    for (unsigned int key : keys)
        table[first++] = key;
}

constexpr void fillRange(TKeyTable& table, unsigned int first, unsigned int last, unsigned int firstKey)
{
    for (unsigned int code = first; code <= last; ++code)
        table[code] = firstKey + (code - first);
}

constexpr TKeyTable makeTable()
{
    TKeyTable t{};
    // Gaps then match no real key. Looking up Key_unknown itself hits entry 0 and so also answers
    // 0.
    for (auto& entry : t)
        entry = Qt::Key_unknown;
    t[0x03] = Qt::Key_Cancel;
    fill(t, 0x08, {Qt::Key_Backspace, Qt::Key_Tab});
    fill(t, 0x0C, {Qt::Key_Clear, Qt::Key_Return});
    fill(t, 0x10, {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Pause, Qt::Key_CapsLock});
    t[0x1B] = Qt::Key_Escape;
    t[0x1F] = Qt::Key_Mode_switch;
    t[0x20] = Qt::Key_Space;
    fill(t, 0x21, {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home, Qt::Key_Left, Qt::Key_Up,
                   Qt::Key_Right, Qt::Key_Down});
    fill(t, 0x29, {Qt::Key_Select, Qt::Key_Printer, Qt::Key_Execute, Qt::Key_Print, Qt::Key_Insert,
                   Qt::Key_Delete, Qt::Key_Help});
    fillRange(t, 0x30, 0x39, Qt::Key_0);
    fillRange(t, 0x41, 0x5A, Qt::Key_A);
    fill(t, 0x5B, {Qt::Key_Meta, Qt::Key_Meta, Qt::Key_Menu});
    t[0x5F] = Qt::Key_Sleep;
    fillRange(t, 0x60, 0x69, Qt::Key_0);
    fill(t, 0x6A, {Qt::Key_Asterisk, Qt::Key_Plus});
    fill(t, 0x6D, {Qt::Key_Minus, Qt::Key_Period, Qt::Key_Slash});
    // Relies on the Qt values being consecutive: code 0x7B is 11 past 0x70 and becomes Key_F1 +
    // 11, which is F12.
    fillRange(t, 0x70, 0x87, Qt::Key_F1);
    fill(t, 0x90, {Qt::Key_NumLock, Qt::Key_ScrollLock, 0, Qt::Key_Massyo, Qt::Key_Touroku, 0, 0});
    // Shift, Control and Alt already stand at 0x10 to 0x12, so the lookup never returns these
    // codes; they matter only when the table is read by code.
    fill(t, 0xA0, {Qt::Key_Shift, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Alt});
    fill(t, 0xA6, {Qt::Key_Back, Qt::Key_Forward, Qt::Key_Refresh, Qt::Key_Stop, Qt::Key_Search,
                   Qt::Key_Favorites, Qt::Key_HomePage});
    fill(t, 0xAD, {Qt::Key_VolumeMute, Qt::Key_VolumeDown, Qt::Key_VolumeUp});
    fill(t, 0xB0, {Qt::Key_MediaNext, Qt::Key_MediaPrevious, Qt::Key_MediaStop, Qt::Key_MediaPlay});
    fill(t, 0xB4, {Qt::Key_LaunchMail, Qt::Key_LaunchMedia, Qt::Key_Launch0, Qt::Key_Launch1});
    fill(t, 0xBA, {Qt::Key_Semicolon, Qt::Key_Equal, Qt::Key_Comma, Qt::Key_Minus, Qt::Key_Period, Qt::Key_Slash,
                   Qt::Key_QuoteLeft});
    fill(t, 0xDB, {Qt::Key_BracketLeft, Qt::Key_Backslash, Qt::Key_BracketRight, Qt::Key_Apostrophe, 0});
    fill(t, 0xFA, {Qt::Key_Play, Qt::Key_Zoom});
    fill(t, 0xFE, {Qt::Key_Clear, 0});
    return t;
}

// Being constexpr, a run that passed the end of the table would fail to compile.
constexpr TKeyTable KeyTable = makeTable();

} // namespace

const QList<unsigned int> TKeyMapper::KeyTbl(KeyTable.begin(), KeyTable.end());

unsigned int TKeyMapper::qtKeyToWinVirtualKey(unsigned int qtKey, bool keypad)
{
    if (KeyTbl.isEmpty())
        return 0;
    for (unsigned int code = 0; code < unsigned(KeyTbl.size()); ++code) {
        // Minus stands at 0x6D and 0xBD: with the keypad flag the scan stops at 0x6D, without it
        // that range is skipped and 0xBD is found.
        if (!keypad && code >= KeypadFirst && code <= KeypadLast)
            continue;
        if (KeyTbl[code] == qtKey)
            return code;
    }
    return 0;
}
