#pragma once

#include <QtGlobal>

// What an address-book server can make the viewer keep, and how long a
// sign-in may take. The defaults are the build settings named at each
// bound; tests lower them to reach them with little traffic and little
// waiting.
class TSyncServerLimits
{
public:
    // Messages received from one server that wait for the dispatcher at
    // most, by count and by the sum of their frame sizes; a server that
    // sends more before they are handled ends its connection with error 80
    // (XVM_SYNC_MAX_INPUT_MESSAGES, XVM_SYNC_MAX_INPUT_BYTES).
    static qsizetype maxInputMessages();
    static qint64 maxInputBytes();
    // Authentication phrases kept at most, the oldest going first, and the
    // longest one kept, a longer one being dropped
    // (XVM_SYNC_MAX_AUTH_PHRASES, XVM_SYNC_MAX_AUTH_PHRASE_CHARS).
    static qsizetype maxAuthPhrases();
    static qsizetype maxAuthPhraseChars();
    // From the start of a connect thread to an accepted login, without the
    // time the person spends on a certificate prompt; longer ends the
    // connection as a failed exchange, 80 (XVM_SYNC_SIGN_IN_LIMIT_MS).
    static int signInLimitMs();
    // The longest version reply the connect thread reads: 1 MiB, no build
    // setting.
    static qint64 maxVersionReplyBytes();

    static void setMaxInputMessages(qsizetype count);
    static void setMaxInputBytes(qint64 bytes);
    static void setMaxAuthPhrases(qsizetype count);
    static void setMaxAuthPhraseChars(qsizetype chars);
    static void setSignInLimitMs(int ms);
    // Back to the build settings.
    static void reset();
};
