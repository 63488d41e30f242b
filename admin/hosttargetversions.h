#pragma once

#include <QtGlobal>

class TConnection;

// The Host build that counts as current for each Host operating system, kept
// in the options ("host_target_windows", "host_target_linux",
// "host_target_mac"), and the test whether a connection's Host is older. The
// address-book tree shows and sorts its "Update required" column by it; the
// Host upgrade uses it too. The options are read and written without their
// lock, on the GUI thread only.
class THostTargetVersions
{
public:
    // Stores the three targets; true when one of them differed. Nothing is
    // stored without an options object. A change is saved deferred.
    static bool update(qint32 windowsTarget, qint32 linuxTarget, qint32 macTarget);

    // The Host test against the target of the connection's OS kind: Windows
    // and an unknown OS take the Windows target, Linux and macOS their own,
    // other kinds none.
    static bool isOutdated(TConnection& connection);
    // The same test against a given target (0 or less: this viewer's build).
    // A Host that never reported its build is not outdated; one whose build
    // equals this viewer's is outdated when its beta build is older.
    static bool isOutdated(TConnection& connection, qint32 target);
};
