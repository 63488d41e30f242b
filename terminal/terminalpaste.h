#pragma once

#include <QString>

// What a paste may send to the remote shell. Pasted text is text, never
// keys: a control character inside it would act in the shell as if typed
// (Control+C, Escape sequences), and the end-of-paste marker ESC [ 2 0 1 ~
// would end the shell's bracketed paste early and run the rest as commands.
// So a paste keeps tab, CR and LF and loses every other control character
// (C0, DEL and C1: Unicode's category Cc); without ESC and C1's CSI the
// bracketed-paste markers cannot occur in it. Typed keys never come here.
class TTerminalPaste
{
public:
    static QString clean(const QString& text);
};
