/*
 * Keeps a target build for Windows, Linux and macOS Hosts in the options and measures a
 * connection's reported build against it. The one-argument test reads the OS kind under the
 * connection's lock, picks the target and hands it to the two-argument test, which takes that lock
 * again for the version fields.
 */
#include "hosttargetversions.h"

#include "options/opts.h"

#include "addressbook/connection.h"
#include "core/globalconst.h"
#include "core/version.h"

namespace {

// client_os values of a Host's OS record.
constexpr qint32 OsUnknown = 0;
constexpr qint32 OsWindows = 1;
constexpr qint32 OsLinux = 4;
constexpr qint32 OsMac = 5;

} // namespace

bool THostTargetVersions::update(qint32 windowsTarget, qint32 linuxTarget, qint32 macTarget)
{
    TOpts* opts = GlobalViewer::Opt;
    if (!opts)
        return false;
    // Equal targets return before anything is written, so repeating the same values causes no
    // save.
    if (opts->host_target_windows == windowsTarget && opts->host_target_linux == linuxTarget &&
        opts->host_target_mac == macTarget)
        return false;
    opts->host_target_windows = windowsTarget;
    opts->host_target_linux = linuxTarget;
    opts->host_target_mac = macTarget;
    opts->save(false);
    return true;
}

bool THostTargetVersions::isOutdated(TConnection& connection)
{
    // Stays 0 for an OS kind without a target or when there are no options; the two-argument test
    // then falls back to XmlDocVersion.
    qint32 target = 0;
    qint32 os = OsUnknown;
    {
        TMyXmlLocker locker(&connection);
        if (connection.last_os_info)
            os = connection.last_os_info->client_os;
    }
    if (const TOpts* opts = GlobalViewer::Opt) {
        if (os == OsUnknown || os == OsWindows)
            target = opts->host_target_windows;
        else if (os == OsLinux)
            target = opts->host_target_linux;
        else if (os == OsMac)
            target = opts->host_target_mac;
    }
    return isOutdated(connection, target);
}

bool THostTargetVersions::isOutdated(TConnection& connection, qint32 target)
{
    qint32 version = 0;
    qint32 beta = 0;
    {
        TMyXmlLocker locker(&connection);
        version = connection.last_version;
        beta = connection.last_beta_version;
    }
    if (version <= 0)
        return false;
    const qint32 effective = target > 0 ? target : GlobalConst::XmlDocVersion;
    if (version < effective)
        return true;
    // Here the Host has reached its target. Beta numbers are compared only between equal builds,
    // so a Host on another build is current whatever its beta.
    if (version != GlobalConst::XmlDocVersion)
        return false;
    const TVersion* own = TVersion::current();
    TMyXmlLocker locker(own);
    return beta < own->beta_version;
}
