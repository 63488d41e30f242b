/*
 * Fetches the upgrade INI and answers two questions from it: the Host build to upgrade to, and
 * whether a newer viewer exists. readHostTargetVersion and checkVersion share the path
 * downloadConfig, parseIni, rememberHostTargets, and then read their own section. The Host targets
 * are therefore handled even when the key the caller wants turns out to be missing.
 */
#include "upgradeini.h"

#include "hosttargetversions.h"
#include "httpsget.h"
#include "updateendpoints.h"

#include "addressbook/connection.h"
#include "buildsettings.h"
#include "core/globalconst.h"
#include "core/universallog.h"
#include "session/connectionmanager.h"

namespace {

const QString General = QStringLiteral("general");
const QString Linux = QStringLiteral("linux");
const QString Mac = QStringLiteral("mac");
const QString Version = QStringLiteral("version");

} // namespace

bool TUpgradeIni::downloadConfig(QByteArray& out)
{
    const TUpdateEndpoints endpoints = TUpdateEndpoints::current();
    return THttpsGet::get(endpoints.upgradeIni, endpoints.timeoutMs, XVM_MAX_WEB_FILE_BYTES, out) ==
           THttpsGet::TOutcome::Ok;
}

TIniFile::TSections TUpgradeIni::parseIni(const QByteArray& bytes)
{
    // The section constants are lower case, so a file that writes [General] is found only because
    // of this folding.
    return TIniFile::parse(bytes, TIniFile::TSectionNames::LowerCase);
}

void TUpgradeIni::rememberHostTargets(const TIniFile::TSections& ini)
{
    const qint32 windowsTarget = TIniFile::number(ini, General, Version).value_or(0);
    if (windowsTarget <= 0)
        return;
    // A missing Linux or macOS number is passed on as 0 and does not keep the Windows target from
    // being stored.
    const qint32 linuxTarget = TIniFile::number(ini, Linux, Version).value_or(0);
    const qint32 macTarget = TIniFile::number(ini, Mac, Version).value_or(0);
    // A false result ends the method here, which spares redrawing every row after a download that
    // brought nothing new.
    if (!THostTargetVersions::update(windowsTarget, linuxTarget, macTarget))
        return;
    // Every row's "Update required" column follows the new targets: the
    // address-book trees redraw the rows the manager announces.
    if (TConnectionManager* manager = GlobalViewer::ConnectionManager) {
        for (TConnection* connection : manager->allConnections())
            manager->doConnectionViewUpdate(connection->fRuntimeId);
    }
}

bool TUpgradeIni::readHostTargetVersion(int& build, QString& text)
{
    // Cleared before the download, so a failure leaves 0 and an empty text rather than the
    // caller's old values.
    build = 0;
    text.clear();
    QByteArray bytes;
    if (!downloadConfig(bytes) || bytes.isEmpty())
        return false;
    const TIniFile::TSections ini = parseIni(bytes);
    rememberHostTargets(ini);
    const std::optional<qint32> general = TIniFile::number(ini, General, Version);
    if (general && *general > 0) {
        build = *general;
        text = TIniFile::value(ini, General, QStringLiteral("text_version"));
        return true;
    }
    // Reached for a missing number and for one not above 0: a version of -5 comes out as -5, a
    // missing one as 0.
    build = general.value_or(0);
    GlobalViewer::logLine(QStringLiteral("Update Hosts: no [general] version in %1")
                              .arg(TUpdateEndpoints::current().upgradeIni.toString()),
                          TLogLevel::Warning);
    return false;
}

int TUpgradeIni::checkVersion(QString& pageUrl)
{
    pageUrl.clear();
    QByteArray bytes;
    // A failed download and an empty file get different results here, while readHostTargetVersion
    // returns false for both.
    if (!downloadConfig(bytes))
        return NotDownloaded;
    if (bytes.isEmpty())
        return NoUsableVersion;
    const TIniFile::TSections ini = parseIni(bytes);
    rememberHostTargets(ini);
    const std::optional<qint32> newest = TIniFile::number(ini, Mac, Version);
    if (!newest) {
        GlobalViewer::logLine(QStringLiteral("Update check: no [%1] section with version in %2")
                                  .arg(Mac, TUpdateEndpoints::current().upgradeIni.toString()),
                              TLogLevel::Warning);
        return NoUsableVersion;
    }
    pageUrl = TIniFile::value(ini, Mac, QStringLiteral("page_url"));
    // The comparison is strict: against a viewer of build 100, 101 is new and 100 is not. pageUrl
    // is filled in both cases.
    return *newest > GlobalConst::XmlDocVersion ? NewVersionAvailable : NoNewVersion;
}
