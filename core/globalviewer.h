#pragma once

#include "connectionhold.h"

#include <QString>

#include <functional>

// The configuration folder and the hooks through which the transport, logon
// and channel code reaches the application's objects without depending on
// them. The application fills the hooks once while its main window is built,
// before any connection work starts; afterwards they are only read.
namespace GlobalViewer {

// What the address-book server context reports on its signed-in account.
struct TLoggedOnServerInfo
{
    bool loggedOn = false;
    QString sid;
    bool forceCustomServerSec = false;
    QString loginData;
};

// "XVM_VIEWER_CONFIG_DIR" (trimmed, created when missing, for the owner only)
// or the per-user application data folder, always with a trailing "/". The
// per-user folder is made (for the owner only) by the first file written
// there.
QString DefaultConfigDir();

// The folder of the options file, the address books and the backups; empty
// until the main window sets it from DefaultConfigDir().
extern QString ConfigPath;

// Hooks: empty until filled. A caller tests a hook before calling it unless
// the application always fills it.

// The connection with that run-time id, held (see TConnectionHold); an empty
// hold when none is listed. Any thread; the only way a worker thread gets a
// connection record.
extern std::function<TConnectionHold(const QString& id)> FindConnectionById;
extern std::function<void(const QString& id)> NotifyConnectionViewUpdate;
extern std::function<void(const QString& id)> NotifyAuthorizationLost;
extern std::function<TLoggedOnServerInfo()> GetLoggedOnServerInfo;
extern std::function<QString(int key)> TakeServerAuthPhrase;

} // namespace GlobalViewer
