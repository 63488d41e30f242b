/*
 * Defines the shared constants, which are filled during static initialisation: some from literals,
 * some from build-setting macros, the web addresses through two small helpers and the key by
 * decoding hex text. The order of static initialisation between source files is not fixed, so
 * another file's static initialiser must not read them.
 */
#include "globalconst.h"

#include "buildsettings.h"

namespace {

// Two hex digits make one byte, so a 32-byte key takes 64 digits; fromHex skips other characters.
std::vector<uint8_t> keyFromHex(const char* hexText)
{
    const QByteArray raw = QByteArray::fromHex(QByteArray(hexText));
    return std::vector<uint8_t>(raw.begin(), raw.end());
}

// Nothing is put between host and path, so the path must bring its own leading "/".
QString siteUrl(const char* path)
{
    return QStringLiteral("https://") + QLatin1String(XVM_SITE_HOST) + QLatin1String(path);
}

QString updateUrl(const char* path)
{
    return QStringLiteral("https://") + QLatin1String(XVM_UPDATE_HOST) + QLatin1String(path);
}

} // namespace

namespace GlobalConst {

const QString VersionText = QStringLiteral("2.1.2.0");
const QString sTrue = QStringLiteral("true");
const QString sFalse = QStringLiteral("false");
const QString VerAbbr = QStringLiteral("VTL");
const QString AppNameViewer = QStringLiteral("Vantrel Viewer");
const QString IdServerAddress = QStringLiteral(XVM_ID_SERVER_ADDRESS);
const QString EulaResPath = QStringLiteral(":/other/other/eula_vtl.txt");
const QString InternetIdHelpUrl = siteUrl("/support/kb/what-is-an-internet-id-connection/");
const QString LinkOnlineHelp = siteUrl("/support/");
const QString MainSiteUrl = siteUrl("/");
const QString UpdateHostsHelpUrl = siteUrl("/support/docs/");
const QString SiteUrlTitle = QStringLiteral(XVM_SITE_HOST);
const QString UpdateCfgUrl = updateUrl("/upgrade.ini");
const QString NotificationUrl = updateUrl("/announce/");
const std::vector<uint8_t> SimpleCryptKey = keyFromHex(XVM_SIMPLE_CRYPT_KEY_HEX);
const QString R_AUTH_TEST_PHRASE = QStringLiteral(XVM_AUTH_TEST_PHRASE);

} // namespace GlobalConst
