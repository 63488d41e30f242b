#pragma once

#include <QtGlobal>

// The commands the viewer sends a logged-on Host on the command channel
// (TCommandProcessorThread, mode 2). The code goes as the last string of the
// request, and a Host's reply carries the code of the command it answers;
// the numbers are the Host's and never change.
enum class TCommandCode : qint32 {
    KeepAlive = 5,          // no strings; its answer tells the Host is still there
    PowerControl = 12,      // the power action, then "1" or "0" for safe mode
    TextMessage = 16,       // the message's lines, then "user (host)"
    SystemInformation = 26, // no strings; answered with the system-information record
    UpgradeHost = 27,       // no strings; the Host upgrades itself
};
