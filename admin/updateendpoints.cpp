/*
 * Keeps one process-wide set of service addresses behind a mutex. The first call of current fills
 * it from the settings unless setCurrent came earlier; later calls return a copy of the same set,
 * so changing the environment variable after that has no effect.
 */
#include "updateendpoints.h"

#include "core/globalconst.h"

#include <QMutex>
#include <QMutexLocker>

#include <optional>

namespace {

QMutex& endpointsMutex()
{
    static QMutex mutex;
    return mutex;
}

std::optional<TUpdateEndpoints>& stored()
{
    static std::optional<TUpdateEndpoints> endpoints;
    return endpoints;
}

} // namespace

TUpdateEndpoints TUpdateEndpoints::current()
{
    QMutexLocker locker(&endpointsMutex());
    // fromSettings runs with the mutex held, and a QMutex is not recursive, so it must not call
    // current or setCurrent.
    if (!stored())
        stored() = fromSettings();
    return *stored();
}

void TUpdateEndpoints::setCurrent(const TUpdateEndpoints& endpoints)
{
    QMutexLocker locker(&endpointsMutex());
    stored() = endpoints;
}

TUpdateEndpoints TUpdateEndpoints::fromSettings()
{
    const QString host = qEnvironmentVariable("XVM_UPDATE_HOST").trimmed();
    if (host.isEmpty()) {
        TUpdateEndpoints endpoints;
        endpoints.upgradeIni = QUrl(GlobalConst::UpdateCfgUrl);
        endpoints.announcements = QUrl(GlobalConst::NotificationUrl);
        return endpoints;
    }
    return onServer(QUrl(QStringLiteral("https://") + host));
}

TUpdateEndpoints TUpdateEndpoints::onServer(const QUrl& base, int timeoutMs)
{
    TUpdateEndpoints endpoints;
    endpoints.upgradeIni = base.resolved(QUrl(QStringLiteral("/upgrade.ini")));
    endpoints.announcements = base.resolved(QUrl(QStringLiteral("/announce/")));
    endpoints.timeoutMs = timeoutMs;
    return endpoints;
}
