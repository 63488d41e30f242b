#pragma once

#include "inifile.h"

#include <QByteArray>
#include <QString>

// The upgrade INI of the maker's update server: whether a newer viewer
// exists, which page offers it, and the Host build that counts as current
// per Host OS. Sections and keys read:
//   [general] version      target build of Windows Hosts and Hosts of an
//                          unknown OS; the Host upgrade's target
//   [general] text_version its display form
//   [linux] version        target build of Linux Hosts
//   [mac] version          the newest viewer, and the target of macOS Hosts
//   [mac] page_url         the page that offers the newer viewer
// Every download, whatever it is for, also stores the Host targets
// (THostTargetVersions). GUI thread only: the download waits in a local
// event loop of at most TUpdateEndpoints::timeoutMs.
class TUpgradeIni
{
public:
    // checkVersion's results.
    enum TCheckResult {
        NoNewVersion = 0,
        NewVersionAvailable = 10,
        NotDownloaded = 20,
        NoUsableVersion = 30 // empty file, or no number in [mac] version
    };

    // The upgrade INI into `out` (cleared first); false when it did not
    // arrive (network, TLS or HTTP failure, refused redirect, larger than
    // XVM_MAX_WEB_FILE_BYTES, no answer in time).
    static bool downloadConfig(QByteArray& out);
    // Section names lower-cased.
    static TIniFile::TSections parseIni(const QByteArray& bytes);
    // Stores the three Host targets when [general] version is above 0 (else
    // nothing); when they changed, every connection row is redrawn.
    static void rememberHostTargets(const TIniFile::TSections& ini);
    // The Host upgrade's target: downloads, stores the Host targets, and
    // gives [general] version and text_version. False when the download
    // failed or was empty, or when [general] version is no number above 0
    // (logged; `build` then holds the number read, or 0).
    static bool readHostTargetVersion(int& build, QString& text);
    // Whether a newer viewer exists (TCheckResult); `pageUrl` receives
    // [mac] page_url when [mac] version is a number, else stays empty.
    static int checkVersion(QString& pageUrl);
};
