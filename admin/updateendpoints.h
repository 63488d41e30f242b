#pragma once

#include <QUrl>

// Where the viewer's web services are reached: the upgrade INI, the base of
// the announcement files, and how long one download may take. Process-wide;
// read on any thread. The update server's host is the build setting
// XVM_UPDATE_HOST, which the environment variable of the same name replaces
// at run time (a host name, or host:port); tests point everything at their
// own web server on loopback with setCurrent.
struct TUpdateEndpoints
{
    static constexpr int DefaultTimeoutMs = 15000;

    QUrl upgradeIni;     // https://<update host>/upgrade.ini
    QUrl announcements;  // https://<update host>/announce/ (file names are appended)
    int timeoutMs = DefaultTimeoutMs;

    static TUpdateEndpoints current();
    static void setCurrent(const TUpdateEndpoints& endpoints);
    // The program's values: the update host of the build setting or the
    // environment, and DefaultTimeoutMs.
    static TUpdateEndpoints fromSettings();
    // Both addresses on one server, e.g. "https://127.0.0.1:4433".
    static TUpdateEndpoints onServer(const QUrl& base, int timeoutMs = DefaultTimeoutMs);
};
