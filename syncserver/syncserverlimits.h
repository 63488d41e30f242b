#pragma once

#include <QtGlobal>

// What an address-book server can make the viewer keep, and how long a
// sign-in may take. The defaults come from the build settings; tests lower
// them to reach them with little traffic and little waiting.
class TSyncServerLimits
{
public:
    // Messages received from one server that wait for the dispatcher at
    // most, by count and by the sum of their frame sizes; a server that
    // sends more before they are handled ends its connection (error 80).
    static qsizetype maxInputMessages();
    static qint64 maxInputBytes();
    // Authentication phrases kept at most (the oldest goes first), and the
    // longest one kept (a longer one is dropped).
    static qsizetype maxAuthPhrases();
    static qsizetype maxAuthPhraseChars();
    // From the start of a connect thread to an accepted login, without the
    // time the person spends on a certificate prompt; longer ends the
    // connection as a failed exchange (80).
    static int signInLimitMs();

    static void setMaxInputMessages(qsizetype count);
    static void setMaxInputBytes(qint64 bytes);
    static void setMaxAuthPhrases(qsizetype count);
    static void setMaxAuthPhraseChars(qsizetype chars);
    static void setSignInLimitMs(int ms);
    // Back to the build settings.
    static void reset();

    // The longest version reply the connect thread reads.
    static constexpr qint64 MaxVersionReplyBytes = 0x100000;
};
