#pragma once

// The terminal channel (mode 9): one shell session of the remote computer.
// Every message is a TMyMessage in its XML record form, carried by the
// stream transport under a transport code equal to the message's code.
//
//   code  direction        meaning                    fields
//   10    viewer -> Host   start the shell session    string_param shell id, int_32_param user context;
//                                                     context 2 only: string_param_2 OS user,
//                                                     string_param_3 OS password
//   10    Host -> viewer   the session has started
//   20    both             terminal data              data (at most 65536 bytes per message from the viewer)
//   30    viewer -> Host   stop the session
//   30    Host -> viewer   the session has ended
//   40    viewer -> Host   terminal size              int_32_param columns, int_param rows (each >= 1)
//   50    Host -> viewer   capabilities               int_32_param flags, int_param flow-control flags,
//                                                     string_param shell ids, string_param_2 labels (";"),
//                                                     string_param_3 the user logged on at the remote computer
//   60    viewer -> Host   flow-control acknowledgement  int_param bytes consumed since the previous one
//
// Codes 20 and 50 are parsed and used only when the parsed code equals the
// transport code; of 10 and 30 only the transport code counts; other codes
// are ignored.

#include <QString>
#include <QStringList>

class QByteArray;
class TMyMessage;

class TTerminalProtocol
{
public:
    enum TCode : int {
        CodeStart = 10,
        CodeData = 20,
        CodeStop = 30,
        CodeSize = 40,
        CodeCapabilities = 50,
        CodeAcknowledge = 60
    };
    // User contexts of message 10.
    enum TUserContext : int {
        ContextSystem = 0,
        ContextCurrentUser = 1,
        ContextOsAccount = 2
    };
    // Capability flags of message 50 (the only bits read).
    static constexpr qint32 CapUserLoggedOn = 2;
    static constexpr qint32 CapOsAccount = 4;
    // Flow-control flags of message 50 (the only bit read).
    static constexpr qint64 FlowSupported = 2;
    // Largest data payload of one message 20 from the viewer.
    static constexpr qsizetype MaxDataBytes = 65536;

    // The parsed message 50.
    struct TCapabilities
    {
        qint32 flags = 1;
        qint64 flowFlags = 0;
        QStringList shells;
        QStringList labels; // index-aligned with shells; may be longer
        QString currentUser;
    };

    static const QString ListSeparator;   // ";"
    static const QString ShellCmd;        // "cmd.exe"
    static const QString ShellPowerShell; // "powershell.exe"
    static const QString ShellDefault;    // "default"

    // Bounds on what a Host's message 50 may make the viewer keep (build
    // settings): the largest payload that is parsed at all (a larger one is
    // dropped as unparsable), the most shells kept (further ones, and labels
    // beyond that count, are dropped), and the longest shell id, label or
    // user name in characters (a longer id is dropped with its label, as it
    // could not be passed back unchanged; a longer label or user name is cut).
    static qint64 maxCapabilitiesBytes();
    static int maxShells();
    static int maxShellText();

    // Message 10: code, shell and context; only for context 2 also the OS
    // user name and password, which otherwise never leave the viewer.
    static void fillStartSession(TMyMessage& message, const QString& shell, int context, const QString& userName,
                                 const QString& password);
    // False, and `capabilities` untouched, when the message is not a 50.
    static bool parseCapabilities(const TMyMessage& message, TCapabilities& capabilities);
    // A shell that is never offered: the last path component, lower-cased,
    // is "screen" or "tmux".
    static bool isHiddenShell(const QString& shell);
    // The message of `code` read from a transport payload; false when the
    // payload does not parse into a message of that code.
    static bool readMessage(int code, const QByteArray& payload, TMyMessage& message);
};
