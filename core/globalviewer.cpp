#include "globalviewer.h"

#include "commonutils.h"
#include "privatefiles.h"

#include <QDir>
#include <QStandardPaths>

namespace GlobalViewer {

QString ConfigPath;

std::function<TConnectionHold(const QString& id)> FindConnectionById;
std::function<void(const QString& id)> NotifyConnectionViewUpdate;
std::function<void(const QString& id)> NotifyAuthorizationLost;
std::function<TLoggedOnServerInfo()> GetLoggedOnServerInfo;
std::function<QString(int key)> TakeServerAuthPhrase;

QString DefaultConfigDir()
{
    QString dir = qEnvironmentVariable("XVM_VIEWER_CONFIG_DIR").trimmed();
    if (!dir.isEmpty()) {
        // For the owner only, also when it exists. A folder that cannot be
        // made is still used; writing there fails later.
        PrivateFiles::makeFolder(dir, dir);
    } else {
        dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    }
    return TCommonUtils::includeTrailingPathDelimiter(dir);
}

} // namespace GlobalViewer
