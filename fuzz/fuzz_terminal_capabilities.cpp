// A terminal Host's capability message (50) as the transport hands its
// payload over: read, then parsed into the shell lists.
// Checks: what is kept stays within the bounds; no shell that is never
// offered is kept; every shell has its label.
#include "fuzzcheck.h"
#include "terminal/terminalprotocol.h"

#include "core/message.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using TP = TTerminalProtocol;
    const QByteArray payload = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    TMyMessage message;
    if (!TP::readMessage(TP::CodeCapabilities, payload, message))
        return 0;
    check(qint64(size) <= TP::maxCapabilitiesBytes());
    TP::TCapabilities capabilities;
    check(TP::parseCapabilities(message, capabilities));
    check(capabilities.shells.size() <= TP::maxShells());
    check(capabilities.labels.size() <= TP::maxShells());
    check(capabilities.labels.size() >= capabilities.shells.size());
    check(capabilities.currentUser.size() <= TP::maxShellText());
    for (const QString& shell : capabilities.shells) {
        check(!shell.isEmpty() && shell.size() <= TP::maxShellText());
        check(!TP::isHiddenShell(shell));
        check(!shell.contains(TP::ListSeparator));
    }
    for (const QString& label : capabilities.labels)
        check(label.size() <= TP::maxShellText());
    return 0;
}
