#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// Constants shared by all source files. Keys, phrases and server addresses
// are build settings (see cmake/Settings.cmake), never literals here.
namespace GlobalConst {

extern const QString VersionText;   // "2.1.2.0"
extern const QString sTrue;         // "true"
extern const QString sFalse;        // "false"
extern const QString VerAbbr;       // "VTL"
extern const QString AppNameViewer; // "Vantrel Viewer"
extern const QString IdServerAddress;
extern const QString EulaResPath;
extern const QString InternetIdHelpUrl;
extern const QString LinkOnlineHelp;
extern const QString MainSiteUrl;
extern const QString UpdateHostsHelpUrl;
extern const QString SiteUrlTitle;
extern const QString UpdateCfgUrl;
extern const QString NotificationUrl;
// Key of the stored-password encryption (32 bytes).
extern const std::vector<uint8_t> SimpleCryptKey;
// Test phrase of the channel security check (13 characters).
extern const QString R_AUTH_TEST_PHRASE;

// Version number written into every record document and sent to peers.
constexpr int32_t XmlDocVersion = 70910;

} // namespace GlobalConst
