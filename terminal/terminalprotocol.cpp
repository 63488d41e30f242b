#include "terminalprotocol.h"

#include "buildsettings.h"

#include "core/message.h"

const QString TTerminalProtocol::ListSeparator = QStringLiteral(";");
const QString TTerminalProtocol::ShellCmd = QStringLiteral("cmd.exe");
const QString TTerminalProtocol::ShellPowerShell = QStringLiteral("powershell.exe");
const QString TTerminalProtocol::ShellDefault = QStringLiteral("default");

qint64 TTerminalProtocol::maxCapabilitiesBytes()
{
    return XVM_TERMINAL_MAX_CAPABILITIES_BYTES;
}

int TTerminalProtocol::maxShells()
{
    return XVM_TERMINAL_MAX_SHELLS;
}

int TTerminalProtocol::maxShellText()
{
    return XVM_TERMINAL_MAX_SHELL_TEXT;
}

void TTerminalProtocol::fillStartSession(TMyMessage& message, const QString& shell, int context,
                                         const QString& userName, const QString& password)
{
    message.code = CodeStart;
    message.string_param = shell;
    message.int_32_param = context;
    if (context == ContextOsAccount) {
        message.string_param_2 = userName;
        message.string_param_3 = password;
    }
}

namespace {

// At most `max` UTF-16 units, never half a surrogate pair.
void cutText(QString& text, int max)
{
    if (text.size() <= max)
        return;
    text.truncate(max);
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
}

} // namespace

bool TTerminalProtocol::parseCapabilities(const TMyMessage& message, TCapabilities& capabilities)
{
    if (message.code != CodeCapabilities)
        return false;
    TCapabilities parsed;
    parsed.flags = message.int_32_param;
    parsed.flowFlags = message.int_param;
    parsed.shells = message.string_param.split(ListSeparator, Qt::SkipEmptyParts);
    // An empty label text gives as many empty labels as there are shells
    // (none for none), not one empty label.
    if (!message.string_param_2.isEmpty())
        parsed.labels = message.string_param_2.split(ListSeparator, Qt::KeepEmptyParts);
    while (parsed.labels.size() < parsed.shells.size())
        parsed.labels.append(QString());

    // From the last to the first, so that the indices still to visit keep
    // their place. An id too long to keep goes the same way as a hidden one.
    const int maxText = maxShellText();
    for (qsizetype i = parsed.shells.size() - 1; i >= 0; --i) {
        if (isHiddenShell(parsed.shells.at(i)) || parsed.shells.at(i).size() > maxText) {
            parsed.shells.removeAt(i);
            parsed.labels.removeAt(i);
        }
    }
    const int maxCount = maxShells();
    if (parsed.shells.size() > maxCount)
        parsed.shells.resize(maxCount);
    if (parsed.labels.size() > maxCount)
        parsed.labels.resize(maxCount);
    for (QString& label : parsed.labels)
        cutText(label, maxText);
    parsed.currentUser = message.string_param_3;
    cutText(parsed.currentUser, maxText);
    capabilities = std::move(parsed);
    return true;
}

bool TTerminalProtocol::isHiddenShell(const QString& shell)
{
    const qsizetype slash = shell.lastIndexOf(QLatin1Char('/'));
    const QString name = (slash < 0 ? shell : shell.mid(slash + 1)).toLower();
    return name == QLatin1String("screen") || name == QLatin1String("tmux");
}

bool TTerminalProtocol::readMessage(int code, const QByteArray& payload, TMyMessage& message)
{
    if (code == CodeCapabilities && payload.size() > maxCapabilitiesBytes())
        return false;
    message.unSerialize(payload);
    return message.code == code;
}
