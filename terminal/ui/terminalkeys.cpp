/*
 * Decides from a key code, its modifiers and its text what a key press does, with no state kept
 * between calls. Command is handled first and ends the decision, then the keys libvterm has names
 * for are tried, and what is left becomes characters. Control goes by the key code, unless Option
 * is held too and the layout has produced a printable text. A result still of kind Ignore leaves
 * the event to the window.
 */
#include "terminalkeys.h"

namespace {

constexpr Qt::KeyboardModifier Command = Qt::ControlModifier;
constexpr Qt::KeyboardModifier Control = Qt::MetaModifier;
constexpr Qt::KeyboardModifier Option = Qt::AltModifier;

bool isLetter(int key)
{
    // Qt's letter codes are the capital ASCII letters whatever the state of Shift, so the callers
    // work out the case themselves.
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

bool isDigit(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9;
}

TTerminalKeyAction characters(unsigned int codePoint, VTermModifier modifiers)
{
    TTerminalKeyAction action;
    action.kind = TTerminalKeyAction::Characters;
    action.codePoints.append(codePoint);
    action.modifiers = modifiers;
    return action;
}

// Control held: letters, digits and the keys of the control characters go
// out with the ctrl modifier (and alt with Option); anything else is left.
TTerminalKeyAction controlRule(int key, Qt::KeyboardModifiers modifiers)
{
    unsigned int codePoint = 0;
    // Key_C becomes 'c' (99), and the ctrl modifier makes libvterm send 99 & 0x1f, the byte 3. The
    // range from BracketLeft to QuoteLeft covers the codes 0x5b to 0x60.
    if (isLetter(key))
        codePoint = unsigned(key - Qt::Key_A + 'a');
    else if (isDigit(key) || key == Qt::Key_Space || key == Qt::Key_Slash || key == Qt::Key_Question
             || key == Qt::Key_At || (key >= Qt::Key_BracketLeft && key <= Qt::Key_QuoteLeft))
        codePoint = unsigned(key);
    else
        return {};
    int vtermModifiers = VTERM_MOD_CTRL;
    if (modifiers & Option)
        vtermModifiers |= VTERM_MOD_ALT;
    return characters(codePoint, VTermModifier(vtermModifiers));
}

} // namespace

// Command has no counterpart here, as action() has dealt with it before this call; specialKey()
// reads the keypad flag itself.
VTermModifier TTerminalKeys::vtermModifiers(Qt::KeyboardModifiers modifiers)
{
    int result = VTERM_MOD_NONE;
    if (modifiers & Qt::ShiftModifier)
        result |= VTERM_MOD_SHIFT;
    if (modifiers & Option)
        result |= VTERM_MOD_ALT;
    if (modifiers & Control)
        result |= VTERM_MOD_CTRL;
    return VTermModifier(result);
}

bool TTerminalKeys::specialKey(int key, Qt::KeyboardModifiers modifiers, VTermKey& out)
{
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) {
        out = VTermKey(VTERM_KEY_FUNCTION(key - Qt::Key_F1 + 1));
        return true;
    }
    const bool keypad = modifiers & Qt::KeypadModifier;
    switch (key) {
    case Qt::Key_Escape: out = VTERM_KEY_ESCAPE; return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: out = VTERM_KEY_TAB; return true;
    case Qt::Key_Backspace: out = VTERM_KEY_BACKSPACE; return true;
    case Qt::Key_Return: out = keypad ? VTERM_KEY_KP_ENTER : VTERM_KEY_ENTER; return true;
    case Qt::Key_Enter: out = VTERM_KEY_KP_ENTER; return true;
    case Qt::Key_Insert: out = VTERM_KEY_INS; return true;
    case Qt::Key_Delete: out = VTERM_KEY_DEL; return true;
    case Qt::Key_Home: out = VTERM_KEY_HOME; return true;
    case Qt::Key_End: out = VTERM_KEY_END; return true;
    case Qt::Key_Left: out = VTERM_KEY_LEFT; return true;
    case Qt::Key_Up: out = VTERM_KEY_UP; return true;
    case Qt::Key_Right: out = VTERM_KEY_RIGHT; return true;
    case Qt::Key_Down: out = VTERM_KEY_DOWN; return true;
    case Qt::Key_PageUp: out = VTERM_KEY_PAGEUP; return true;
    case Qt::Key_PageDown: out = VTERM_KEY_PAGEDOWN; return true;
    default: break;
    }
    // The keys below also exist on the main keyboard; without the keypad flag a 7 or a plus has to
    // stay an ordinary character.
    if (!keypad)
        return false;
    if (isDigit(key)) {
        out = VTermKey(VTERM_KEY_KP_0 + (key - Qt::Key_0));
        return true;
    }
    switch (key) {
    case Qt::Key_Asterisk: out = VTERM_KEY_KP_MULT; return true;
    case Qt::Key_Plus: out = VTERM_KEY_KP_PLUS; return true;
    case Qt::Key_Comma:
    case Qt::Key_Period: out = VTERM_KEY_KP_PERIOD; return true;
    case Qt::Key_Minus: out = VTERM_KEY_KP_MINUS; return true;
    case Qt::Key_Slash: out = VTERM_KEY_KP_DIVIDE; return true;
    case Qt::Key_Equal: out = VTERM_KEY_KP_EQUAL; return true;
    default: return false;
    }
}

TTerminalKeyAction TTerminalKeys::action(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    TTerminalKeyAction action;
    // Command: the viewer's own keys; anything else is the menus'.
    if (modifiers & Command) {
        switch (key) {
        case Qt::Key_C: action.kind = TTerminalKeyAction::Copy; break;
        case Qt::Key_V: action.kind = TTerminalKeyAction::Paste; break;
        case Qt::Key_Plus:
        case Qt::Key_Equal: action.kind = TTerminalKeyAction::ZoomIn; break;
        case Qt::Key_Minus: action.kind = TTerminalKeyAction::ZoomOut; break;
        case Qt::Key_0: action.kind = TTerminalKeyAction::ZoomReset; break;
        default: break;
        }
        // Reached for an unmatched key too, with kind still Ignore, so a Command shortcut never
        // types a character into the remote shell.
        return action;
    }

    const VTermModifier eventModifiers = vtermModifiers(modifiers);
    VTermKey special = VTERM_KEY_NONE;
    if (specialKey(key, modifiers, special)) {
        action.kind = TTerminalKeyAction::SpecialKey;
        action.key = special;
        // Qt reports Shift+Tab as Backtab; Shift is added so that the key goes out as a shifted
        // Tab even if the event lacks the flag.
        action.modifiers = key == Qt::Key_Backtab ? VTermModifier(eventModifiers | VTERM_MOD_SHIFT) : eventModifiers;
        return action;
    }

    const bool control = modifiers & Control;
    const bool option = modifiers & Option;
    if (!text.isEmpty()) {
        // Both modifiers with a printable text mean that the layout used them to make a character,
        // such as @. It goes out as plain text, since ctrl and alt would alter it. A control
        // character in the text falls through to the Control rule.
        if (option && control && text.at(0).isPrint()) {
            action.kind = TTerminalKeyAction::Text;
            action.text = text;
            return action;
        }
        if (control)
            return controlRule(key, modifiers);
        action.kind = TTerminalKeyAction::Characters;
        action.modifiers = option ? VTERM_MOD_ALT : VTERM_MOD_NONE;
        // toUcs4() joins a surrogate pair into one code point, so an emoji is one entry and not
        // two. Shift isn't passed on, because the text already has the right case.
        for (const char32_t codePoint : text.toUcs4())
            if (codePoint != 0)
                action.codePoints.append(unsigned(codePoint));
        return action;
    }
    if (control)
        return controlRule(key, modifiers);
    // Option with no text: the character is rebuilt from the key, so Option+Shift+B gives 'B' and
    // Option+B gives 'b', each with alt. Space and codes above 126 stay unhandled.
    if (option) {
        unsigned int codePoint = 0;
        if (isLetter(key))
            codePoint = unsigned(key - Qt::Key_A + ((modifiers & Qt::ShiftModifier) ? 'A' : 'a'));
        else if (key >= 1 && key <= 126 && key != Qt::Key_Space)
            codePoint = unsigned(key);
        if (codePoint != 0)
            return characters(codePoint, VTERM_MOD_ALT);
    }
    return action;
}
