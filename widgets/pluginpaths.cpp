/*
 * Replaces plugin folders that contain icon engines with temporary folders that link to their
 * other subfolders. The search list is gathered first, then each folder is kept or mirrored in its
 * original order. Qt gets the new list in one step at the end, and only if a folder was mirrored.
 */
#include "pluginpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace {

QStringList defaultPluginPaths()
{
    QStringList paths;
    const QByteArray extra = qgetenv("QT_PLUGIN_PATH");
    if (!extra.isEmpty()) {
        const QStringList parts = QString::fromLocal8Bit(extra).split(QDir::listSeparator(), Qt::SkipEmptyParts);
        for (const QString& part : parts)
            paths << QDir(part).canonicalPath();
    }
    paths << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    // canonicalPath() gives an empty string for a folder that does not exist, so such entries drop
    // out here.
    paths.removeAll(QString());
    paths.removeDuplicates();
    return paths;
}

bool hasIconEngines(const QString& pluginPath)
{
    const QDir engines(pluginPath + QLatin1String("/iconengines"));
    return engines.exists() && !engines.entryList(QDir::Files).isEmpty();
}

} // namespace

bool pluginpaths::hideInstalledIconEngines()
{
    // A private folder (mode 0700, random name) for the lifetime of the
    // process; nobody else can place plugins into it.
    static std::unique_ptr<QTemporaryDir> mirrorRoot;

    const QStringList paths = defaultPluginPaths();
    QStringList result;
    bool mirrored = false;
    for (const QString& path : paths) {
        if (!hasIconEngines(path)) {
            result << path;
            continue;
        }
        if (!mirrorRoot) {
            mirrorRoot = std::make_unique<QTemporaryDir>();
            if (!mirrorRoot->isValid())
                return false;
        }
        // result grows by one per path, so its size is a fresh name each time: after one folder
        // that was kept, the mirror is named 1.
        const QString mirror = mirrorRoot->filePath(QString::number(result.size()));
        if (!QDir().mkpath(mirror))
            return false;
        const QStringList kinds = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& kind : kinds) {
            if (kind == QLatin1String("iconengines"))
                continue;
            QFile::link(path + QLatin1Char('/') + kind, mirror + QLatin1Char('/') + kind);
        }
        result << mirror;
        mirrored = true;
    }
    // The early returns above leave Qt's paths untouched, since only this call changes them.
    if (mirrored)
        QCoreApplication::setLibraryPaths(result);
    return mirrored;
}
